REM Calling Functions.

START

INPUT An index value, I

PRINT   "Function returned    " & Result(I)

FINISH

REM ---------------------------------------------------------

FUNCTION Result(INDEX)

SELECT CASE INDEX

CASE 1

Result =    "Index called is 1.  "

CASE 2

Result =    "Index called is 2.  "

CASE 3

Result = (15.25 / 2.6) * 12.5

END SELECT

END FUNCTION 

REM ---------------------------------------------------------

REM Input a value from 1 to 3 into a variable named INDEX. This is passed to the function Result() as a single argument.

REM Within Result() the received  argument INDEX will output either a string for CASES 1 and 2 or the result of a simple calculation for an input of three. Any other value is simply passed over.
