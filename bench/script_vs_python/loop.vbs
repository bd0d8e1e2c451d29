' A counted loop with arithmetic.
s = 0
For i = 1 To 3000000
  s = s + i * 2 Mod 7 - i \ 3 + 1
Next
