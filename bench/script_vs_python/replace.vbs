' Replace and InStr on short texts built in a loop.
total = 0
For i = 1 To 150000
  s = "item " & i & ": red, green, blue; red again"
  s = Replace(s, "red", "crimson")
  p = InStr(s, "blue")
  q = InStr(p, s, ";")
  total = total + p + q + Len(s)
Next
