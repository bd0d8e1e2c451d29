' Functions with several arguments, called nested as arguments.
Function Mix(a, b, t)
  Mix = a + (b - a) * t
End Function
Function Clamp(v, lo, hi)
  If v < lo Then
    Clamp = lo
  ElseIf v > hi Then
    Clamp = hi
  Else
    Clamp = v
  End If
End Function
s = 0
For i = 1 To 300000
  s = s + Clamp(Mix(i, i * 2, 0.5), 10, Mix(1000, 5000, 0.25))
Next
