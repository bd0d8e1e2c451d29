' Formatting lines of text from numbers.
n = 0
For i = 1 To 100000
  line = "Item " & Right("0000" & i, 5) & ": " & FormatNumber(i * 1.25, 2) & " " & UCase("ok")
  n = n + Len(line)
Next
