REM Strings of Characters.

START

A =   "This is a string of text.  "

B =LEFT(A,4)

D =MID (A,5,12)

C =Right(A,LEN(A)-(LEN(B)+LEN(D)))

PRINT  "A  : " & A

PRINT  "B : "  & B

PRINT  "C : "  & C

PRINT  "D : "  & D

MixedMessage = B & C & D

CorrectMessage = B & D & C

PRINT  "Mixed Message =  " & MixedMessage

PRINT   "Correct Message =  " & CorrectMessage

PRINT UCASE(CorrectMessage)

PRINT LCASE(CorrectMessage) &  "Printed on  " & DATE

FINISH

REM Example shows how a string of text can be cut and reconstructed in the same way that Cut, Copy and Paste is used in a Word processing document.

REM Function Date will return the current system date on your computer. There are lots more Date and formatting functions available see below.
