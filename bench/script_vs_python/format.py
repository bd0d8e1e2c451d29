# Formatting lines of text from numbers.
def work():
    n = 0
    for i in range(1, 100001):
        line = "Item " + str(i).rjust(5, "0") + ": " + format(i * 1.25, ",.2f") + " " + "ok".upper()
        n = n + len(line)
    return n
