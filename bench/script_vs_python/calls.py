# Functions with several arguments, called nested as arguments.
def mix(a, b, t):
    return a + (b - a) * t


def clamp(v, lo, hi):
    if v < lo:
        return lo
    elif v > hi:
        return hi
    else:
        return v


def work():
    s = 0
    for i in range(1, 300001):
        s = s + clamp(mix(i, i * 2, 0.5), 10, mix(1000, 5000, 0.25))
    return s
