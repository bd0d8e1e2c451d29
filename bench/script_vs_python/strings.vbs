' String building, one piece at a time.
s = ""
For i = 1 To 300000
  s = s & "x" & (i Mod 10)
Next
n = Len(s)
