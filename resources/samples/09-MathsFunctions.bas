REM Mathematical Functions.

START

a = -5.5
n = 6
b = 56
c = 1.2
x = 10
r = 57.3

INPUT  Choose Equation  , EQUATION

SELECT CASE (EQUATION)

CASE 1

EQUAT =  5 + 8 * 9 + Abs(a)

CASE 2
    
EQUAT =  Cos(45) + Sin(b)

CASE 3
    
EQUAT =  (a + b + c) / n

CASE 4
   
EQUAT =  Sin(x / r)

CASE 5
    
EQUAT =  Int(25.63) / 5

CASE 6
        
EQUAT =  Log(32)/Log(10)

CASE 7
    
EQUAT =   a * x ^ 2

CASE 8
    
EQUAT = Tan(32) 

CASE 9

EQUAT =  Sqr(15)

END SELECT

PRINT  "Result of  Equation  " & CSTR(EQUATION) &  " =  " & CSTR(EQUAT)

FINISH

REM The equations shown have no value other than to demonstrate how functions can be used in mathematical expressions. The combinations are almost unlimited, thereby enabling some really complex formulas to be evaluated. Note in a computer all angle calculations are computed in radians and so you should use a constant of 57.3 to multiply or divide to find the result of the opposite conversion.

REM Here we use lower case variables, the choice is yours, almost any reasonable string of characters is acceptable.
