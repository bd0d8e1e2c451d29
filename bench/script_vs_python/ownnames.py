# A function whose working names are undeclared: each call's own variables.
def spread3(a, b, c):
    lo = a
    if b < lo:
        lo = b
    if c < lo:
        lo = c
    hi = a
    if b > hi:
        hi = b
    if c > hi:
        hi = c
    md = a + b + c - lo - hi
    return (hi - lo) + md / 2


def work():
    t = 0
    for i in range(1, 200001):
        t = t + spread3(i % 7, i % 11, i % 13)
    return t
