' Top-level code with global variables, as a learner writes it.
total = 0
count = 0
x = 1.5
For i = 1 To 1000000
  x = x * 1.000001
  If i Mod 3 = 0 Then total = total + i Else count = count + 1
Next
