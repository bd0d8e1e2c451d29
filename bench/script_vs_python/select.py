# Case dispatch in a loop.
def work():
    a = b = c = d = 0
    for i in range(1, 1000001):
        k = i % 7
        if k == 0:
            a = a + 1
        elif k == 1 or k == 2:
            b = b + 2
        elif k == 3:
            c = c + 3
        else:
            d = d + 1
    return a + b + c + d
