// The language's statements: scope, declarations, blocks, loops, arrays and error handling.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

ZV_CONFORMANCE_TABLE(
    Statements,
    // Dim and Const
    C{"DimIsProcedureWide", "x = 1\nSub P()\n x = False\n Dim x\nEnd Sub\nP\nShow x", "1"},
    C{"ConstKnownBeforeItsLine", "Show c\nConst c = 5", "5"},
    C{"ConstInBlockNotTaken", "If False Then\n Const k = 3\nEnd If\nShow k", "3"},
    C{"ConstInProcedureKnownEarlier", "Sub Main()\n Show k\n Const k = \"a\"\nEnd Sub", "a"},
    C{"PublicAndPrivateConst", "Public Const A = 1\nPrivate Const B = 2\nShow A + B", "3"},
    // A Const takes no assignment, wherever it stands; a local name of its own hides it.
    C{"ConstJoinedTo", "Const c = 5\nc = c & \"x\"\nShow c", "error 501@2"},
    C{"ConstAddedTo", "Const c = 5\nOn Error Resume Next\nc = c + 1\nShow Err.Number & \" \" & c", "501 5"},
    C{"ConstAssignedBeforeItsLine", "c = 1\nConst c = 2", "error 501@1"},
    C{"PublicConstElement", "Public Const c = 5\nc(0) = 1", "error 501@2"},
    C{"ConstInProcedure", "Sub Main()\n Const k = 1\n k = 2\nEnd Sub", "error 501@3"},
    C{"ConstSeenFromProcedure", "Const k = 1\nSub Main()\n k = 2\nEnd Sub", "error 501@3"},
    C{"ConstCounted", "Const c = 1\nShow 0\nFor c = 1 To 2\nNext", "error 501@3"},
    C{"ConstCountedOver", "Const c = 1\nShow 0\nFor Each c In Array(2)\nNext", "0|error 501@3"},
    C{"LocalHidesConst", "Const k = 1\nSub Main()\n Dim k\n k = 2\n Show k & k\nEnd Sub\nShow k", "1|22"},
    // Passed ByRef, a Const goes as a copy: the procedure's change stays in the procedure.
    C{"ConstPassedByRef", "Const c = 5\nSub P(ByRef x)\n x = x + 1\n Show x\nEnd Sub\nP c\nShow c", "6|5"},
    C{"LocalConstPassedByRef",
      "Function F(x)\n x = 9: F = x\nEnd Function\nSub Main()\n Const k = 3\n Show F(k) & k\nEnd Sub", "93"},
    // A Const is found wherever it stands: after Then or Else, after a procedure on one line.
    C{"ConstAfterThenAtTopLevel", "c = 2\nIf True Then Const c = 1\nShow c", "error 501@1"},
    C{"ConstAfterElseAtTopLevel", "c = 2\nIf False Then Show 0 Else Const c = 1\nShow c", "error 501@1"},
    C{"ConstAfterThenInProcedure", "Sub Main()\n c = 2\n If True Then Const c = 1\nEnd Sub", "error 501@2"},
    C{"ConstAfterOneLineSub", "Sub P() x = 1 End Sub\nc = 2\nConst c = 1\nShow c", "error 501@2"},
    C{"OneLineSubTakesNoLaterConst", "Sub P() Show k End Sub\nConst k = 3\nP", "3"},
    // A name is declared once in its scope.
    C{"ConstThenDim", "Const c = 5\nDim c(3)\nShow c", "error 1041@2"},
    C{"DimThenConst", "Dim c\nConst c = 1", "error 1041@2"},
    C{"ConstTwice", "Const c = 1\nConst c = 2\nShow c", "error 1041@2"},
    C{"ConstTwiceInOneStatement", "Const c = 1, c = 2", "error 1041@1"},
    C{"ConstTwiceInBlocks", "If True Then\n Const c = 1\nElse\n Const c = 2\nEnd If", "error 1041@4"},
    C{"DimTwice", "Dim a\nPublic a", "error 1041@2"},
    C{"ConstNamedAsParameter", "Sub P(a)\n Const a = 1\nEnd Sub", "error 1041@2"},
    C{"DimNamedAsParameter", "Function F(a)\n If a Then Dim a\nEnd Function", "error 1041@2"},
    C{"ConstTwiceInProcedure", "Sub P()\n Const k = 1\n If True Then Const k = 2\nEnd Sub", "error 1041@3"},
    C{"SameNameInEachScope", "Const k = 1\nSub P(a)\n Const k = 2\n Show a & k\nEnd Sub\nDim a\nP 3\nShow k",
      "32|1"},
    // A procedure's undeclared name is looked up when its statement runs: the call's own variable
    // if the call has made one, else the global if the top-level code has made it by then, else a
    // new variable of the call. Wherever the procedure is written.
    C{"GlobalAssignedBelowProcedure", "Sub P()\n Show \"in P: \" & total\nEnd Sub\ntotal = 5\nP", "in P: 5"},
    C{"GlobalChangedByProcedureAbove", "Sub P()\n total = total + 1\nEnd Sub\ntotal = 5\nP\nShow total", "6"},
    // Made where the statement that names it runs: not by a condition or a Case value that never ran.
    C{"GlobalAfterLoopLeftBeforeItsCondition",
      "Sub P()\n Show \"[\" & q & \"]\"\nEnd Sub\nDo : Exit Do : Loop Until q > 0\nq = 5\nP", "[5]"},
    C{"CounterAfterLoopLeftBeforeItsCondition",
      "Sub P()\n Show k\nEnd Sub\nDo\n Exit Do\nLoop While k > 0\nFor k = 1 To 2 : Next\nP", "3"},
    C{"EachAfterLoopLeftBeforeItsCondition",
      "Sub P()\n Show w\nEnd Sub\nDo : Exit Do : Loop While w\nFor Each w In Array(1, 2) : Next\nP", "2"},
    C{"GlobalInCaseValueAfterTheMatch",
      "Sub P()\n Show q\nEnd Sub\nSelect Case 1\n Case 1, q\n  q = 7\n  P\nEnd Select", "7"},
    C{"GlobalAssignedInOneLineIf", "Sub P() Show t End Sub\nIf True Then t = 3\nP", "3"},
    C{"GlobalCounterBelowProcedure", "Sub P()\n Show i\nEnd Sub\nFor i = 1 To 2\n P\nNext", "1|2"},
    C{"GlobalSetBelowProcedure", "Sub P()\n Show IsObject(o)\nEnd Sub\nSet o = Nothing\nP", "True"},
    C{"GlobalArrayBelowProcedure", "Function F()\n F = d(1)\nEnd Function\nd = Array(4, 5)\nShow F()", "5"},
    C{"GlobalArrayFilledByProcedureAbove", "Sub P()\n d(0) = 7\nEnd Sub\nd = Array(4)\nP\nShow d(0)", "7"},
    C{"ProcedureKeepsItsOwnName", "Sub P()\n y = 4\nEnd Sub\nP\nShow \"[\" & y & \"]\"", "[]"},
    C{"OwnNameWhenTheGlobalIsMadeLater", "Sub P()\n y = 4\nEnd Sub\nP\nShow \"[\" & y & \"]\"\ny = 1", "[]"},
    C{"RecursionOwnNamesAbove",
      "Function Fib(n)\n If n < 2 Then\n  Fib = n\n Else\n  a = Fib(n - 1)\n  b = Fib(n - 2)\n  Fib = a + b\n"
      " End If\nEnd Function\na = Fib(10)\nShow a",
      "55"},
    C{"RecursionOwnNamesBelow",
      "a = Fib(10)\nShow a\nFunction Fib(n)\n If n < 2 Then\n  Fib = n\n Else\n  a = Fib(n - 1)\n"
      "  b = Fib(n - 2)\n  Fib = a + b\n End If\nEnd Function",
      "55"},
    C{"RecursionDigitSum",
      "Function SumDigits(n)\n If n < 10 Then\n  SumDigits = n\n Else\n  d = n Mod 10\n"
      "  SumDigits = SumDigits(n \\ 10) + d\n End If\nEnd Function\nd = SumDigits(1234)\nShow d",
      "10"},
    C{"NestedCountersOwnEach",
      "Sub Row()\n For i = 1 To 2 : Next\nEnd Sub\nSub Grid()\n For i = 1 To 5 : Row : Next\nEnd Sub\nGrid\n"
      "Show \"done\"\ni = 0",
      "done"},
    C{"EachCounterOwnEach",
      "Sub Outer()\n For Each w In Array(\"a\", \"b\")\n  Inner\n  Show w\n Next\nEnd Sub\nSub Inner()\n"
      " For Each w In Array(\"x\")\n Next\nEnd Sub\nOuter\nw = \"\"",
      "a|b"},
    C{"TimesTableThenTopLevelCounter",
      "Sub Row(ByVal n)\n s = \"\"\n For i = 1 To 3\n  s = s & n * i & \" \"\n Next\n Show s\nEnd Sub\n"
      "Sub Table()\n For i = 1 To 3\n  Row i\n Next\nEnd Sub\nTable\nFor i = 1 To 2\n Show i\nNext",
      "1 2 3 |2 4 6 |3 6 9 |1|2"},
    C{"GlobalAndOwnInOneCall",
      "Sub P()\n total = total + n\n n = 7\nEnd Sub\ntotal = 1\nP\nP\nShow total & \"[\" & n & \"]\"\nn = 0",
      "1[]"},
    C{"CountOwnEachCall", "Sub Tally()\n n = n + 1\n Show n\nEnd Sub\nTally\nTally\nn = 100", "1|1"},
    C{"TwoProceduresOwnTemporary",
      "Function Twice(x)\n tmp = x * 2\n Twice = tmp\nEnd Function\nFunction AddBoth(x)\n tmp = x\n"
      " y = Twice(x)\n AddBoth = tmp + y\nEnd Function\nShow AddBoth(3)\ntmp = 0",
      "9"},
    C{"GlobalMadeBetweenCalls", "Sub Bump()\n c = c + 1\n Show c\nEnd Sub\nBump\nBump\nc = 10\nBump\nShow c",
      "1|1|11|11"},
    C{"OwnThenGlobalMadeLater",
      "Sub P()\n x = 5\n Show x\nEnd Sub\nP\nShow \"[\" & x & \"]\"\nx = 1\nP\nShow x", "5|[]|5|5"},
    C{"ReDimOwnArray",
      "Function Squares(n)\n ReDim q(n)\n For j = 0 To n : q(j) = j * j : Next\n Squares = q(n)\nEnd "
      "Function\n"
      "Show Squares(3)\nShow IsEmpty(q)\nq = 1",
      "9|True"},
    C{"SetOwnObject",
      "Sub Keep()\n Set o = Nothing\n Show IsObject(o)\nEnd Sub\nKeep\nShow IsObject(o)\nSet o = Nothing",
      "True|False"},
    // An array may have up to 60 dimensions.
    C{"TwelveDimensions",
      "ReDim a(1,1,1,1,1,1,1,1,1,1,1,2)\na(1,1,1,1,1,1,1,1,1,1,1,2) = 5\nShow UBound(a, 12) & "
      "a(1,1,1,1,1,1,1,1,1,1,1,2)",
      "25"},
    C{"SixtyDimensions",
      "Dim "
      "b(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
      "0,0,0,0,0,0,0,0,0,0)\nShow UBound(b, 60)",
      "0"},
    // Set takes an object or Nothing; any other value is refused (424) and nothing is assigned.
    C{"SetOfANumber", "x = 1\nSet x = 5\nShow x", "error 424@2"},
    C{"SetOfAnElementToText", "Dim a(1)\nSet a(0) = \"t\"", "error 424@2"},
    C{"SetOfNothingAndOfAnObject", "Set x = Nothing\nSet y = x\nShow (y Is Nothing) & TypeName(y)",
      "TrueNothing"},
    C{"SetOfANumberResumed", "On Error Resume Next\nx = 1\nSet x = 5\nShow Err.Number & \" \" & x", "424 1"},
    C{"ReadOfNameNothingMade",
      "Sub SetZ()\n z = 5\nEnd Sub\nFunction Peek()\n Peek = TypeName(z)\nEnd Function\nSetZ\nShow Peek()\nz "
      "= 3\n"
      "Show Peek()",
      "Empty|Integer"},
    // A procedure written again replaces the earlier, a Function after a Sub too; no variable of
    // the top level shares a procedure's name.
    C{"ProcedureTwiceLaterRuns", "P\nSub P()\n Show 1\nEnd Sub\nSub P()\n Show 2\nEnd Sub", "2"},
    C{"FunctionAfterSubReplacesIt", "Sub P()\n Show 1\nEnd Sub\nFunction P()\n P = 3\nEnd Function\nShow P()",
      "3"},
    C{"ReDimBesideProcedure", "Sub P()\n Show 1\nEnd Sub\nReDim P(2)\nP", "error 1041@4"},
    C{"ReDimBeforeProcedure", "ReDim P(2)\nSub P()\n Show 1\nEnd Sub\nP", "error 1041@1"},
    C{"DimBesideProcedure", "Dim P\nSub P()\n Show 1\nEnd Sub\nP", "error 1041@2"},
    C{"ProcedureBesideDim", "Sub P()\n Show 1\nEnd Sub\nShow 2\nDim P\nP", "error 1041@5"},
    C{"ConstBesideProcedure", "Function F()\nEnd Function\nConst F = 1", "error 1041@3"},
    // Exit names the procedure it stands in.
    C{"ExitSubInFunction", "Function F()\n Exit Sub\nEnd Function", "error 1039@2"},
    C{"ExitFunctionInSub", "Sub P()\n If True Then Exit Function\nEnd Sub", "error 1039@2"},
    C{"ExitPropertyInSub", "Sub P()\n Exit Property\nEnd Sub", "error 1039@2"},
    C{"ExitSubAtTopLevel", "Exit Sub", "error 1039@1"},
    C{"ExitEachInItsOwn",
      "Function F()\n F = 1: Exit Function: F = 2\nEnd Function\nSub P()\n Show F(): Exit Sub: Show 3\nEnd "
      "Sub\nP",
      "1"},
    // Refused before anything runs: a Const of anything but a literal, a counter after Next, a jump.
    C{"ConstOfExpression", "Show 1\nConst X = 2 * 3.14159", "error 1045@2"},
    C{"ConstOfConstant", "Show 1\nConst A = 1\nConst B = A", "error 1045@3"},
    C{"ConstOfIntrinsicConstant", "Show 1\nConst NL = vbCrLf", "error 1045@2"},
    C{"ConstOfSignedLiterals", "Const X = -(2.5), Y = \"a\", Z = Null, W = +True\nShow X & Y & IsNull(Z) & W",
      "-2.5aTrueTrue"},
    C{"NextWithCounter", "Show 1\nFor i = 1 To 2\nNext i", "error 1025@3"},
    C{"GoToStatement", "Show 1\nIf False Then GoTo 10", "error 1002@2"},
    C{"KeywordStepAsName", "Dim step\nstep = 2\nFor i = 1 To 5 Step step\n Show i\nNext", "1|3|5"},
    // Indexing what a call or an element gives
    C{"IndexSplitResult", "s = \"a;b\"\nShow Split(s, \";\")(1)", "b"},
    C{"IndexFunctionResult", "Function F()\n F = Array(4, 5)\nEnd Function\nShow F()(1)", "5"},
    C{"IndexElementArray", "a = Array(Array(1, 2), Array(3, 4))\nShow a(1)(0)", "3"},
    C{"AssignElementArrayElement", "a = Array(Array(1, 2), Array(3, 4))\na(1)(0) = 9\nShow a(1)(0) & a(0)(0)",
      "91"},
    // If, Sub and Function forms
    C{"OneLineIfElseWithEndIf", "If 1 > 2 Then Show 1 Else Show 2 End If", "2"},
    C{"OneLineIfWithEndIf", "If True Then Show 3 End If", "3"},
    C{"SubInsideBlock", "If True Then\n Sub P()\n  Show 7\n End Sub\nEnd If\nP", "7"},
    C{"SubOnOneLine", "Sub P(): Show 8: End Sub\nP", "8"},
    C{"FunctionOnOneLine", "Function F(x): F = x * 2: End Function\nShow F(4)", "8"},
    // A conversion called as a statement fails as its argument would, else because its result is lost.
    C{"CallConversionThrownAway", "Call CInt(1)", "error 458@1"},
    C{"CallConversionOfEmptyText", "Call CDbl(\"\")", "error 13@1"},
    C{"CallConversionOverflow", "Call CByte(\"258\")", "error 6@1"},
    C{"ConversionStatementOfNull", "Show 1\nCStr(Null)", "1|error 94@2"},
    // A statement and the block's end on one line
    C{"ElseStatementThenEndIf", "c = False\nIf c Then\n x = 1\nElse x = 3 End If\nShow x", "3"},
    C{"ElseColonStatementThenEndIf", "c = False\nIf c Then\n x = 1\nElse:x = 3 End If\nShow x", "3"},
    C{"ElseTwoStatementsThenEndIf", "c = False\nIf c Then\n x = 1\nElse x = 3:y = 4 End If\nShow x & y",
      "34"},
    C{"ElseIfStatementThenEndIf", "c = True\nIf False Then\n x = 1\nElseIf c Then x = 3 End If\nShow x", "3"},
    C{"SubBodyOnItsLine", "Sub S() x = True: Show x End Sub\nS", "True"},
    C{"FunctionBodyOnItsLine", "Function F() x = True: F = x End Function\nShow F()", "True"},
    C{"CallThenEndSubWithoutBlank",
      "Sub Ok(a, b)\n Show a & b\nEnd Sub\nSub T()\n x = 1\n Call Ok(x = 1, \"...\")End Sub\nT", "True..."},
    // A callee in brackets
    C{"CallBracketedNameBracketedArgument",
      "Sub S(a)\n a = 5\n Show \"s\"\nEnd Sub\nx = 1\ncall (((S))) ((x))\nShow x", "s|1"},
    C{"CallBracketedName", "Sub S(a)\n a = 5\nEnd Sub\nx = 1\ncall (((S))) (x)\nShow x", "5"},
    C{"BracketedFunctionCalled", "Function F(a)\n F = a * 2\nEnd Function\ny = (F)(3)\nShow y", "6"},
    C{"BracketedArrayIndexed", "x = Array(7, 8)\ny = ((x))(1)\nShow y", "8"},
    C{"VariableAsStatement", "x = 1\nx", "error 13@2"},
    // For and For Each
    C{"ForEachTwoDimensionsFirstIndexFastest",
      "Dim a(1, 2)\nFor i = 0 To 1\n For j = 0 To 2\n  a(i, j) = i & j\n Next\nNext\n"
      "For Each v In a\n s = s & v & \" \"\nNext\nShow s",
      "00 10 01 11 02 12 "},
    C{"ForBoundsFailUnderResumeNext",
      "On Error Resume Next\nFor i = 1 To Null\n Show i\nNext\nShow Err.Number", "92"},
    C{"SelectCaseTextAgainstNumber", "Select Case 3\n Case \"test\"\n Show 1\n Case 3\n Show 2\nEnd Select",
      "2"},
    // Under On Error Resume Next a failing condition resumes at the statement after it: the first
    // of the block it guards; at the foot of a loop, the statement after the loop.
    C{"IfConditionFailsResumesInThen",
      "On Error Resume Next\nIf 1 / 0 > 1 Then\n Show \"inside\"\nElse\n Show \"else\"\nEnd If\nShow \"out\"",
      "inside|out"},
    C{"ElseIfConditionFailsResumesInItsBlock",
      "On Error Resume Next\nIf False Then\n Show 1\nElseIf 1 / 0 Then\n Show 2\nElse\n Show 3\nEnd If\n"
      "Show Err.Number",
      "2|11"},
    C{"OneLineIfConditionFails", "On Error Resume Next\nIf 1 / 0 Then Show \"a\" Else Show \"b\"\nShow \"c\"",
      "a|c"},
    C{"SelectSubjectFailsResumesInFirstCase",
      "On Error Resume Next\nSelect Case 1 / 0\n Case 1\n  Show \"one\"\n Case 2\n  Show \"two\"\nEnd "
      "Select\n"
      "Show \"after\"",
      "one|after"},
    C{"DoWhileConditionFailsResumesInBody",
      "On Error Resume Next\nn = 0\nDo While 1 / 0 > 1\n n = n + 1\n Show \"in \" & n\n If n = 2 Then Exit "
      "Do\n"
      "Loop\nShow \"after \" & n",
      "in 1|in 2|after 2"},
    C{"WhileConditionFailsResumesInBody",
      "On Error Resume Next\nn = 0\nWhile n < 3 And 1 / (n - 1) <> 0\n n = n + 1\n Show \"in \" & n\nWend\n"
      "Show \"after \" & n",
      "in 1|in 2|in 3|after 3"},
    C{"LoopUntilConditionFailsLeavesTheLoop",
      "On Error Resume Next\nn = 0\nDo\n n = n + 1\nLoop Until 1 / 0\nShow n & \" \" & Err.Number", "1 11"},
    C{"ProcedureConditionFailsUnderItsResumeNext",
      "Sub P()\n On Error Resume Next\n If CInt(\"x\") Then Show \"then\"\n Show Err.Number\nEnd Sub\nP",
      "then|13"},
    // Exit Do leaves the Do around a While...Wend, not the While alone.
    C{"ExitDoInsideWhileLeavesTheDo",
      "n = 0\nDo\n While True\n  n = n + 1\n  If n = 3 Then Exit Do\n Wend\n Show \"never\"\nLoop\nShow n",
      "3"},
    C{"ExitDoInWhileWithoutDo", "While True\n Exit Do\nWend", "error 1039@2"},
    // A statement that calls a procedure takes its arguments in parentheses only after Call, or
    // one argument alone, which then goes as a copy.
    C{"SubCalledWithParentheses", "Sub ShowSum(a, b)\n Show a + b\nEnd Sub\nShow 1\nShowSum(2, 3)",
      "error 1044@5"},
    C{"SwapCalledWithParentheses",
      "Sub Swap(a, b)\n t = a: a = b: b = t\nEnd Sub\nx = 1: y = 2\nSwap(x, y)\nShow x & y", "error 1044@5"},
    C{"FunctionAsStatementWithParentheses", "Function F(a, b)\n F = a\nEnd Function\nF(1, 2)",
      "error 1044@4"},
    C{"MethodCalledWithParentheses", "Output.Show(1, 2)", "error 1044@1"},
    C{"SubCalledWithCall", "Sub ShowSum(a, b)\n Show a + b\nEnd Sub\nCall ShowSum(2, 3)\nShowSum 4, 5",
      "5|9"},
    C{"OneArgumentInParenthesesGoesAsCopy",
      "Sub Bump(n)\n n = n + 1\nEnd Sub\nk = 1\nBump (k)\nShow k\nBump k\nShow k", "1|2"},
    // A failed top-level statement makes only the names it reached.
    C{"FailedStatementLeavesUnreachedNameUnmade",
      "Sub P()\n y = \"p\"\nEnd Sub\nOn Error Resume Next\nShow CInt(\"abc\") & y\nP\nShow \"[\" & y & \"]\"",
      "[]"},
    C{"FailedAssignmentLeavesItsNameUnmade",
      "Sub P()\n z = \"p\"\nEnd Sub\nOn Error Resume Next\nz = CInt(\"abc\")\nP\nShow \"[\" & z & \"]\"",
      "[]"},
    C{"NameInFailedConditionMadeInItsBlock",
      "Sub P()\n Show \"[\" & w & \"]\"\nEnd Sub\nOn Error Resume Next\nIf CInt(\"a\") + w Then\n w = 5\n "
      "P\nEnd If",
      "[5]"},
    C{"FailedStatementMakesTheNameItReached",
      "Sub P()\n t = \"q\"\nEnd Sub\nOn Error Resume Next\nShow t & CInt(\"abc\")\nP\nShow \"[\" & t & \"]\"",
      "[q]"},
    C{"FailedConditionMakesTheNameItReached",
      "Sub P()\n t = \"q\"\nEnd Sub\nOn Error Resume Next\nIf t > CInt(\"abc\") Then\n Show \"in\"\nEnd "
      "If\nP\n"
      "Show \"[\" & t & \"]\"",
      "in|[q]"},
    C{"ArgumentStillByReferenceUnderResumeNext",
      "Sub Bump(n)\n n = n + 1\nEnd Sub\nOn Error Resume Next\nk = 1\nBump k\nCall Bump(k)\nShow k", "3"},
    C{"NameMadeByLaterStatementAfterFailure",
      "Sub P()\n Show \"[\" & y & \"]\"\nEnd Sub\nOn Error Resume Next\nShow CInt(\"abc\") & y\nP\ny = 2\nP",
      "[]|[2]"},
    // ReDim and Erase
    C{"ReDimOfFixedArray", "Dim a(3)\nReDim a(5)", "error 10@2"},
    C{"ReDimPreserveFirstDimension", "ReDim a(2, 2)\nReDim Preserve a(3, 2)", "error 9@2"},
    C{"ReDimPreserveLastDimension",
      "ReDim a(2, 2)\na(1, 1) = 5\nReDim Preserve a(2, 4)\nShow a(1, 1) & UBound(a, 2)", "54"},
    C{"EraseFixedArrayEmptiesElements", "Dim a(2)\na(1) = 5\nErase a\nShow IsEmpty(a(1)) & UBound(a)",
      "True2"},
    C{"EraseDynamicArrayFreesIt", "ReDim a(2)\nErase a\nOn Error Resume Next\nx = UBound(a)\nShow Err.Number",
      "9"},
    // Err
    C{"ErrSourceOfRuntimeError", "On Error Resume Next\nx = 1 / 0\nShow Err.Source",
      "Microsoft VBScript runtime error"},
    C{"ErrRaiseKeepsItsArguments",
      "On Error Resume Next\nErr.Raise 1000, \"Mine\", \"Bad\", \"h.hlp\", 7\n"
      "Show Err.Number & Err.Source & Err.Description & Err.HelpFile & Err.HelpContext",
      "1000MineBadh.hlp7"},
    C{"ErrRaiseAnyNumber",
      "On Error Resume Next\nErr.Raise -1\nShow Err.Number\nErr.Raise &H8000\nShow Err.Number\n"
      "Err.Raise &H80040001\nShow Err.Number",
      "-1|-32768|-2147221503"},
    // A system error code is the language's number.
    C{"ErrRaiseSystemCode",
      "On Error Resume Next\nErr.Raise &H8007000E\nShow Err.Number & \" \" & Err.Description\nErr.Clear\n"
      "Err.Raise &H800A000D\nShow Err.Number & \" \" & Err.Description",
      "7 Out of memory|13 Type mismatch"},
    C{"ErrRaiseZeroIsInvalid", "Err.Raise 0", "error 5@1"},
    C{"ErrRaisePast65535IsInvalid", "x = 1\nErr.Raise &H10000&", "error 5@2"},
    C{"ErrRaiseKeepsWhatErrHolds",
      "On Error Resume Next\nErr.Raise 1000, \"Mine\", \"Bad\"\nErr.Raise 5\nShow Err.Number & Err.Source & "
      "Err.Description\n"
      "Err.Clear\nErr.Raise 5\nShow Err.Source & \"|\" & Err.Description",
      "5MineBad|Microsoft VBScript runtime error|Invalid procedure call or argument"},
    C{"ErrRaiseKeepsSetProperties",
      "On Error Resume Next\nErr.Raise &H10000&\nShow Err.Number\nErr.Source = \"S\"\nErr.Description = "
      "\"D\"\n"
      "Err.Raise 5\nShow Err.Source & Err.Description",
      "5|SD"},
    C{"ReDimBeyondMemory",
      "On Error Resume Next\nReDim a(100000000)\nShow Err.Number & \" \" & Err.Description",
      "7 Out of memory"});

}  // namespace
