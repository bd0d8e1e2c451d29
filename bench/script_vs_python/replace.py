# Replace and find on short texts built in a loop.
def work():
    total = 0
    for i in range(1, 150001):
        s = "item " + str(i) + ": red, green, blue; red again"
        s = s.replace("red", "crimson")
        p = s.find("blue") + 1
        q = s.find(";", p - 1) + 1
        total = total + p + q + len(s)
    return total
