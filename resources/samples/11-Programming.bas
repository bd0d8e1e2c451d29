REM A really simple start.

START

REM - inputs -------------------------------------------

INPUT First Number, FIRSTNO

INPUT Second Number, SECONDNO

INPUT Third Number, THIRDNO

REM - Calculates ---------------------------------------

LET SUM = FIRSTNO + SECONDNO+ THIRDNO

REM - Prints result ------------------------------------

PRINT SUM

FINISH
 
REM program creates three variables with user input, sums and prints the result.

REM Second on its own as a variable could not be used, as it's a reserved TIME function.
 
