' A function whose working names are undeclared: each call's own variables.
Function Spread3(a, b, c)
  lo = a
  If b < lo Then lo = b
  If c < lo Then lo = c
  hi = a
  If b > hi Then hi = b
  If c > hi Then hi = c
  md = a + b + c - lo - hi
  Spread3 = (hi - lo) + md / 2
End Function
t = 0
For i = 1 To 200000
  t = t + Spread3(i Mod 7, i Mod 11, i Mod 13)
Next
