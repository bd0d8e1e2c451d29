REM Mathematical Operators.

START

LET A = 12
LET B = 6

A = A * B 

LET SUM = A + B
LET MULT = A * B
LET DIV = A / B
LET SUBT = A-B

PRINT SUM &    "    " & MULT &    "    " & DIV &    "    " & SUBT &  "  " & A

FINISH

 
REM Shown are a number of combinations using mathematical operators. You might like to include some additional lines where the mathematical combinations of variables A and B are much more complex i.e. (A + B * C) / 25

REM Note the LET Statement is optional, but can make the program easier to read. 
