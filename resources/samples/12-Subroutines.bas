REM Calling Subroutines.

START

CALL SecondSub

CALL FirstSub

CALL ThirdSub(WhichDay)

PRINT  "Day =  " & WhichDay

FINISH

REM End of main program block and beginning of subprograms

SUB FirstSub

PRINT  "The Month is September. "

END SUB

REM Second subprogram.

SUB SecondSub

PRINT  "The Day is Monday. "

END SUB

REM Third Subprogram.

SUB ThirdSub (DayOfWeek)

LET DayOfWeek = 3 

END SUB 
