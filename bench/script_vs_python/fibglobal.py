# A recursive function that counts its calls in a global variable.
calls = 0


def fib(n):
    global calls
    calls = calls + 1
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def work():
    global calls
    calls = 0
    return fib(27)
