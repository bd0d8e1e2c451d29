' Sieve of Eratosthenes over a large array.
n = 2000000
ReDim flags(n)
For i = 2 To n
  flags(i) = True
Next
For i = 2 To Int(Sqr(n))
  If flags(i) Then
    For j = i * i To n Step i
      flags(j) = False
    Next
  End If
Next
count = 0
For i = 2 To n
  If flags(i) Then count = count + 1
Next
