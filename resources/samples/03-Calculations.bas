REM Calculations.

START

INPUT Amount, AMOUNT 

INPUT Discount, DISCOUNT 

LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100

PRINT  "Percentage saved =  " & PERCENTAGE &  "% "

FINISH

REM A simple program with two inputs and program line to calculate a percentage. Before printing out the result.

REM When using the INPUT function the 'user message' i.e. 'Amount' or 'Discount' should not be enclosed by quotation marks as required in a print statement. 
