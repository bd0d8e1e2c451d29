' Select Case dispatch in a loop.
a = 0: b = 0: c = 0: d = 0
For i = 1 To 1000000
  Select Case i Mod 7
    Case 0
      a = a + 1
    Case 1, 2
      b = b + 2
    Case 3
      c = c + 3
    Case Else
      d = d + 1
  End Select
Next
