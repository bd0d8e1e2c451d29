' A recursive function that counts its calls in a global variable.
calls = 0
Function Fib(n)
  calls = calls + 1
  If n < 2 Then
    Fib = n
  Else
    Fib = Fib(n - 1) + Fib(n - 2)
  End If
End Function
r = Fib(27)
