' Numbers written as text: rounding and conversion.
n = 0
For i = 1 To 200000
  x = i / 7
  t = CStr(Round(x, 3))
  n = n + Len(t)
Next
