# A counted loop with arithmetic.
def work():
    s = 0
    for i in range(1, 3000001):
        s = s + i * 2 % 7 - i // 3 + 1
    return s
