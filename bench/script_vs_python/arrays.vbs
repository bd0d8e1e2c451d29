' Fill an array and sum it.
Dim a(1000000)
For i = 0 To 1000000
  a(i) = i * 3
Next
t = 0
For i = 0 To 1000000
  t = t + a(i)
Next
