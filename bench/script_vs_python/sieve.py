# Sieve of Eratosthenes over a large array.
def work():
    n = 2000000
    flags = [False] * (n + 1)
    for i in range(2, n + 1):
        flags[i] = True
    for i in range(2, int(n ** 0.5) + 1):
        if flags[i]:
            for j in range(i * i, n + 1, i):
                flags[j] = False
    count = 0
    for i in range(2, n + 1):
        if flags[i]:
            count = count + 1
    return count
