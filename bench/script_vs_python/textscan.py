# Scanning a text character by character.
def work():
    s = ""
    for i in range(4000):
        s = s + "The quick brown fox jumps over the lazy dog. "
    vowels = 0
    words = 0
    total = 0
    for i in range(len(s)):
        c = s[i]
        if c == " ":
            words = words + 1
        if c in "aeiou":
            vowels = vowels + 1
        total = total + ord(c)
    return total
