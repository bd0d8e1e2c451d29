# Word frequencies kept in two parallel lists, found by a linear search.
def work():
    text = ""
    for i in range(3000):
        text = text + "the cat sat on the mat and the dog sat on the log while a bird sang in the old tree by the river where fish swim under a small wooden bridge near green hills and quiet farms "
    words = text.strip().split(" ")
    names = [None] * 101
    counts = [0] * 101
    used = 0
    for w in words:
        found = -1
        for k in range(used):
            if names[k] == w:
                found = k
                break
        if found < 0:
            names[used] = w
            counts[used] = 1
            used = used + 1
        else:
            counts[found] = counts[found] + 1
    return counts[0]
