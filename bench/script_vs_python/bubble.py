# Bubble sort over a list of pseudo-random numbers.
def work():
    n = 1500
    a = [0] * n
    seed = 12345
    for i in range(n):
        seed = (seed * 1103 + 12345) % 65536
        a[i] = seed
    for i in range(n - 1):
        for j in range(n - 1 - i):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    return a[0]
