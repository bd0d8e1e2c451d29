# String building, one piece at a time.
def work():
    s = ""
    for i in range(1, 300001):
        s += "x" + str(i % 10)
    return len(s)
