# Fill an array and sum it.
def work():
    a = [0] * 1000001
    for i in range(0, 1000001):
        a[i] = i * 3
    t = 0
    for i in range(0, 1000001):
        t = t + a[i]
    return t
