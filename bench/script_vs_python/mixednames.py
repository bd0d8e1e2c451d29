# Procedures mixing globals the top-level code makes with undeclared names of their own.
total = 0
count = 0


def tally(n):
    global total, count
    k = n % 1000
    part = (k * k) % 10
    total = total + part
    if part > 4:
        count = count + 1


def scaled(n):
    f = total / 1000
    return n * f + count


def work():
    global total, count
    total = 0
    count = 0
    s = 0
    for i in range(1, 200001):
        tally(i)
        if i % 4 == 0:
            s = s + scaled(i)
    return s
