# Numbers written as text: rounding and conversion.
def work():
    n = 0
    for i in range(1, 200001):
        x = i / 7
        t = str(round(x, 3))
        n = n + len(t)
    return n
