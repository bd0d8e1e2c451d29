START

J = 0

DO  UNTIL  J = 24

PRINT "The value of  " & CSTR(J) & " Squared = " & CSTR(J  ^ 2) 

J = J + 2

LOOP

FINISH
 
REM Take care with DO LOOPS to ensure you have a valid exit or else they will try to run forever.

REM Note two is added to J for each time around the loop. If you test J for say twenty-five the loop will never exit until an error occurs.
