// The shapes the engine builds fast forms for (Nodes.h), with the values and kinds at their
// edges: each row also runs with the fast forms off and must show the same.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

// Checks that reading operands in place, stepping variables and appending to them keep the
// language's order of evaluation, kinds and errors. Results are joined without blanks: with x = 7,
// VarLitEachOperator gives 5, 21, 3.5, 3, 3 and 49, hence "5213.53349". Rows with calls fix when a
// variable is read: x + Bump() takes 5 before the call makes x 15, giving 6, while Bump() + y
// reads y afterwards, giving 1 + 15 = 16. Rows that share a text or an array prove that a write in
// place leaves the other holder unchanged. Each run has a fresh engine, so rows can reuse names
// freely.
ZV_CONFORMANCE_TABLE(
    FastForms,
    // A variable and a literal, a variable and a variable, a value and a variable
    C{"VarLitIntegerBecomesLong", "n = 32767\nShow TypeName(n + 1) & (n + 1)", "Long32768"},
    C{"VarLitTextNumber", "s = \"4\"\nShow s + 1", "5"},
    C{"VarLitEachOperator", "x = 7\nShow x - 2 & x * 3 & x / 2 & x \\ 2 & x Mod 4 & x ^ 2", "5213.53349"},
    C{"VarLitNegativeMod", "i = -7\nShow i Mod 3", "-1"},
    C{"VarLitDivideByZero", "i = 7\nShow i \\ 0", "error 11@2"},
    C{"VarLitNull", "n = Null\nShow IsNull(n + 1)", "True"},
    C{"VarLitDoubleOverflow", "d = 1E308\nShow d * 10", "error 6@2"},
    C{"VarLitJoin", "s = \"ab\"\nShow s & \"c\" & 1", "abc1"},
    C{"VarVarEachOperator", "a = 17: b = 5\nShow a + b & a - b & a * b & a / b & a \\ b & a Mod b & b ^ 2",
      "2212853.43225"},
    C{"VarVarDoubleAndInteger", "a = 2.5: b = 4\nShow a * b & \" \" & b - a", "10 1.5"},
    C{"ValueThenVar", "a = 3: b = 4\nShow (a + 1) * b & \" \" & Abs(-2) - b", "16 -2"},
    C{"VarThenCallChangingIt",
      "Dim x\nFunction Bump()\n x = x + 10\n Bump = 1\nEnd Function\nx = 5\nShow x + Bump()\nShow x", "6|15"},
    C{"CallThenVarItChanged",
      "Dim y\nFunction Bump()\n y = y + 10\n Bump = 1\nEnd Function\ny = 5\nShow Bump() + y", "16"},
    C{"ParameterByReference", "Sub P(ByRef v)\n v = v + 1\n Show v * v\nEnd Sub\nn = 3\nP n\nShow n", "16|4"},
    // Comparisons read in place
    C{"CompareVarWhole", "n = 5\nIf n < 7 Then Show 1\nn = 7.5\nIf n < 7 Then Show 2 Else Show 3", "1|3"},
    C{"CompareVarText",
      "c = \"b\"\nIf c = \"b\" Then Show 1\nIf c > \"a\" Then Show 2\nIf c <> \"bb\" Then Show 3", "1|2|3"},
    C{"CompareComputedWhole",
      "s = \"abc\"\nIf InStr(s, \"c\") > 2 Then Show 1\nIf Len(s) * 1.5 = 4 Then Show 2 Else Show 3", "1|3"},
    C{"CompareElements",
      "Dim a(3)\na(0) = 3: a(1) = 1: a(2) = \"x\": a(3) = \"y\"\nj = 0: k = 2\n"
      "If a(j) > a(j + 1) Then Show 1\nIf a(k) < a(k + 1) Then Show 2\nIf a(j) = 3 Then Show 3",
      "1|2|3"},
    C{"CompareDoubles", "x = 0.5: y = 1\nIf x < y Then Show 1\nIf y >= x Then Show 2", "1|2"},
    C{"CompareNull", "n = Null\nIf n = 1 Then Show 1 Else Show 2\nShow IsNull(n = 1)", "2|True"},
    C{"IfElseIfChain", "x = 2\nIf x = 1 Then\n Show 1\nElseIf x = 2 Then\n Show 2\nElse\n Show 3\nEnd If",
      "2"},
    // Built-ins with their arguments read in place
    C{"FastBuiltins",
      "s = \"hello\"\nShow Mid(s, 2, 3) & Left(s, 2) & Right(s, 1) & Len(s) & Asc(s) & InStr(s, \"l\")",
      "ellheo51043"},
    C{"FastBuiltinsOnNumbers", "n = 12345\nShow Mid(n, 2, 2) & Len(n)", "235"},
    C{"FastMidStartZero", "s = \"ab\"\ni = 0\nShow Mid(s, i)", "error 5@3"},
    C{"FastWithArgumentEvaluated", "i = 7\nShow Right(\"000\" & i, 3)", "007"},
    C{"ArgumentChangedByLaterCall",
      "Dim s\nFunction F()\n s = \"zz\"\n F = 1\nEnd Function\ns = \"abc\"\nShow Mid(s, F())", "abc"},
    // Elements found in place
    C{"ElementsByVariableIndex",
      "Dim a(4)\nFor i = 0 To 4\n a(i) = i * i\nNext\ns = 0\nFor i = 1 To 4\n s = s + a(i - 1)\nNext\nShow s",
      "14"},
    C{"ElementsOfTwoDimensions",
      "Dim m(2, 3)\nFor i = 0 To 2\n For j = 0 To 3\n  m(i, j) = i * 10 + j\n Next\nNext\ni = 2: j = 1\n"
      "Show m(i, j) & \" \" & m(j, i)",
      "21 12"},
    C{"ElementPastTheEnd", "Dim a(2)\ni = 2\nShow a(i + 1)", "error 9@3"},
    C{"ElementByTextIndex", "Dim a(2)\na(1) = 5\ni = \"1\"\nShow a(i)", "5"},
    C{"ElementWithTooFewIndices", "Dim m(1, 1)\ni = 0\nShow m(i)", "error 9@3"},
    // Assignments
    C{"StepIntegerBecomesLong", "n = 32767\nn = n + 1\nShow TypeName(n) & n", "Long32768"},
    C{"StepText", "s = \"4\"\ns = s + 1\nShow TypeName(s) & s", "Double5"},
    C{"StepDoubleAndLong", "d = 1.5\nd = d - 1\nn = 100000\nn = n - 1\nShow d & TypeName(n) & n",
      "0.5Long99999"},
    C{"CopyArrayIsItsOwn", "a = Array(1, 2)\nb = a\nb(0) = 9\nShow a(0) & b(0)", "19"},
    C{"CopyValue", "x = \"t\"\ny = x\nx = \"u\"\nShow y", "t"},
    C{"ElementCells", "Dim f(2)\nf(1) = False\nf(2) = 7\nShow TypeName(f(1)) & f(2) & TypeName(f(0))",
      "Boolean7Empty"},
    C{"ElementValues", "Dim a(1)\ni = 1\na(i) = 2.5\na(i - 1) = \"x\"\nShow a(0) & a(1)", "x2.5"},
    C{"ElementOfSharedArray", "Dim a(1)\na(0) = 1\nb = a\ni = 0\nb(i) = 5\nShow a(0) & b(0)", "15"},
    C{"AppendInPlace", "s = \"a\"\nFor i = 1 To 3\n s = s & i & \",\"\nNext\nShow s", "a1,2,3,"},
    C{"AppendToSharedText", "s = \"a\"\nt = s\ns = s & \"b\"\nShow t & s", "aab"},
    C{"AppendNull", "s = Null\ns = s & Null\nShow IsNull(s)", "True"},
    // The append takes its pieces as the chain does: the variable's value before any piece runs,
    // then each piece evaluated and checked before the next; a failure leaves the variable as it was.
    C{"AppendCallChangingIt", "Dim s\nFunction F\n s = 2\nEnd Function\ns = 1\ns = s & F\nShow s", "1"},
    C{"AppendCallAppendingToIt",
      "Dim s\nFunction F()\n s = s & \"f\"\n F = \"r\"\nEnd Function\ns = \"a\"\ns = s & F() & F()\nShow s",
      "arr"},
    C{"AppendPieceFails", "On Error Resume Next\ns = 1 & 2\ns = s & 3 & Array()\nShow s", "12"},
    C{"AppendToArrayFailsAfterThePiece",
      "Function F()\n Show \"ran\"\nEnd Function\ns = Array()\nOn Error Resume Next\ns = s & F()\nShow "
      "Err.Number",
      "ran|13"},
    C{"AppendFailingPieceStopsTheRest",
      "Function F()\n Show \"ran\"\nEnd Function\ns = \"a\"\nOn Error Resume Next\ns = s & Array() & F() & "
      "(1 \\ 0)\n"
      "Show Err.Number & s",
      "13a"},
    C{"AppendPieceReadsIt", "s = \"ab\"\ns = s & \"x\" & s\nShow s", "abxab"},
    C{"AppendToParameterAlias",
      "Sub P(ByRef p, ByRef q)\n p = p & q & \"x\"\nEnd Sub\ns = \"ab\"\nP s, s\nShow s", "ababx"},
    C{"AppendNumbersAndKinds", "s = \"<\"\ns = s & 1.5 & True & Empty & Null & -7\nShow s", "<1.5True-7"},
    C{"LocalAndGlobal", "Sub Main()\n Dim v\n v = 3\n g = v * 2\n Show g\nEnd Sub", "6"});

}  // namespace
