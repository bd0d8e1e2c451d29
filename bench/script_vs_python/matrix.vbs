' Two-dimensional arrays: a matrix product.
n = 110
Dim a(109, 109), b(109, 109), c(109, 109)
For i = 0 To n - 1
  For j = 0 To n - 1
    a(i, j) = i + j
    b(i, j) = i - j
  Next
Next
For i = 0 To n - 1
  For j = 0 To n - 1
    s = 0
    For k = 0 To n - 1
      s = s + a(i, k) * b(k, j)
    Next
    c(i, j) = s
  Next
Next
