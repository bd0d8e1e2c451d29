' Procedures mixing globals the top-level code makes with undeclared names of their own.
total = 0
count = 0
Sub Tally(n)
  k = n Mod 1000
  part = (k * k) Mod 10
  total = total + part
  If part > 4 Then count = count + 1
End Sub
Function Scaled(n)
  f = total / 1000
  Scaled = n * f + count
End Function
s = 0
For i = 1 To 200000
  Tally i
  If i Mod 4 = 0 Then s = s + Scaled(i)
Next
