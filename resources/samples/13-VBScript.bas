REM Example of VBScript programming.

Sub Main()

Dim RATE_OF_TAX

RATE_OF_TAX = .25

Sales = 266

MyName = InputBox("My Name is!")

Tax = Taxes(Sales, Rate_Of_Tax)

SHOW MyName

SHOW Tax

End Sub

REM -----------------------------------------------------

Function Taxes(Sales,Rate_Of_Tax)

    Taxes = Sales * RATE_OF_TAX

End Function

REM -----------------------------------------------------

REM Note When scripting, Sub Main() must always be the first line and End Sub is equivalent to our START and FINISH lines.

REM Functions and sub programmes are listed below the main program block.

REM note the use of the SHOW Statement to print to the lower screen pane.

REM Note how to use the InputBox function in VBScript.

REM In this example two arguments are passed to the Taxes function where the function name is used to return the amount of tax. 

REM Adding of lines of one character i.e. ----------------- to your code can make programs much easier to read by breaking up large blocks of text.
