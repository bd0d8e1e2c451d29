' Scanning a text character by character with Mid and Asc.
s = ""
For i = 1 To 4000
  s = s & "The quick brown fox jumps over the lazy dog. "
Next
vowels = 0
words = 0
sum = 0
For i = 1 To Len(s)
  c = Mid(s, i, 1)
  If c = " " Then words = words + 1
  If InStr("aeiou", c) > 0 Then vowels = vowels + 1
  sum = sum + Asc(c)
Next
