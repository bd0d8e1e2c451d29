START
REM Title Array.

DIM MyArray (25)

For j = 1 to 25

MyArray(j) = 5 * j

PRINT  "Array Position  " & CSTR(j) &  "  Times 5 =  " & MyArray(j)

Next 

FINISH

REM An array is a list of consecutive memory locations that can be accessed through indexing. Your array has to be first dimensioned or allocated memory space. Here it's twenty-six locations, 0 to 25, of which the program uses 1 to 25. J is a counter variable, but could be given almost any name e.g. 'Count'. 

REM For each trip around the For Next loop the value is calculated for the value of j multiplied by 5 (this could be any reasonable number) and the result is stored in the array at the location identified by j.

REM The array position for j is then read and printed as a list.  

REM Note the use of CSTR. This is a function which converts a numerical variable (j) to a string before concatenating (&) with the printed message stating 'Array Position ...'.


 
