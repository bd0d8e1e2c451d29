REM Inequalities.

START

LET A = 4

LET B = 5

IF A >=B   THEN

PRINT   "A is Greater than or equal to B "

ELSE 

PRINT  "B is Greater than A "

END IF


FINISH
