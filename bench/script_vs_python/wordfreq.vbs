' Word frequencies kept in two parallel arrays, found by a linear search.
text = ""
For i = 1 To 3000
  text = text & "the cat sat on the mat and the dog sat on the log while a bird sang in the old tree by the river where fish swim under a small wooden bridge near green hills and quiet farms "
Next
words = Split(Trim(text), " ")
Dim names(100), counts(100)
used = 0
For Each w In words
  found = -1
  For k = 0 To used - 1
    If names(k) = w Then
      found = k
      Exit For
    End If
  Next
  If found < 0 Then
    names(used) = w
    counts(used) = 1
    used = used + 1
  Else
    counts(found) = counts(found) + 1
  End If
Next
