# Top-level code with global variables, as a learner writes it.
def work():
    global total, count, x, i
    total = 0
    count = 0
    x = 1.5
    for i in range(1, 1000001):
        x = x * 1.000001
        if i % 3 == 0:
            total = total + i
        else:
            count = count + 1
    return total
