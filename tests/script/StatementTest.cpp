// Statements and procedures: each program shows lines that reveal the semantics.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/CaseName.h"

namespace {

using zv::script::ScriptException;
using zv::script::testing::EngineWithOutput;

// Runs short script programs through the engine and compares what they show with an expected
// string, one program to a test. The rows below are grouped by subject and all go through the same
// parameterised test body, so a new rule of the language needs only a new row. Each run has its
// own engine. A script error that the program does not trap ends the run and fails the row with
// the error's number, text and position, while a program that traps its errors shows their numbers
// as ordinary output to be compared.
struct ProgramCase {
  // The rows keep to letters and digits here and repeat no name within a suite, because googletest
  // accepts only letters, digits and underscores in a generated test name and rejects duplicates
  // inside one instantiation.
  const char* name;
  // The script text, where "\n" ends a script line and a colon parts statements on one line.
  // Adjacent C++ literals join with nothing between them, so a piece may break off in the middle
  // of a statement, but a "\n" left out at a real line end would fuse two script lines. Statements
  // outside procedures run by themselves, and a Sub Main runs although nothing in the text calls
  // it.
  const char* code;
  // A bar may also be shown by the program itself, and the string does not tell the two apart. In
  // TextBuiltinsOnVariables the part "23|||lo" is one shown line: Mid(s, big) and Mid(s, n, z) are
  // both empty between the bars the script writes. Lines removed by Clear do not count:
  // OutputMembers shows 1 and 2, clears, shows 3, and expects just "3".
  const char* shown;  // lines joined by "|"
};

// Holds no state of its own; it exists to tie the parameter type to the test. The six
// instantiations share it, and googletest puts the instantiation's prefix before the suite name,
// so each prefix must differ while a row name could recur under another prefix.
class Program : public ::testing::TestWithParam<ProgramCase> {};

// The one body behind all the suites. A row passes only if the whole output matches, so a missing
// line, an extra line, a changed order or a different number format fails it as surely as a wrong
// value.
TEST_P(Program, ShowsTheExpectedLines) {
  // A reference is enough: googletest keeps the parameter alive while the test runs, and its
  // members point to string literals, which last as long as the program.
  const ProgramCase& c = GetParam();
  // Made afresh for each row because the programs reuse short names and some rely on a variable
  // that has not been set. DoExit, for one, counts n up from Empty and expects 5; an n left at 5
  // by another program would become 6 at the first step, leave the loop and show 6.
  EngineWithOutput e;
  // Only script errors are caught here. Errors under On Error Resume Next are dealt with inside
  // the script and do not arrive, so the rows that provoke them on purpose still reach the
  // comparison.
  try {
    // The run happens inside the assertion's argument. If it throws, no comparison is made and
    // control passes to the handler, so lines shown before the error are not part of the failure
    // message.
    EXPECT_EQ(e.run(c.code), c.shown);
  } catch (const ScriptException& ex) {
    // Gives the position as line:column, which is what leads to the failing statement when a whole
    // program is packed into one string.
    FAIL() << "error " << ex.info.number << " " << ex.info.description << " at " << ex.info.line << ":"
           << ex.info.column;
  }
}

// In ByRefByDefault, Inc a raises a to 2; the parentheses in Inc (a) make the argument an
// expression, so the change goes to a temporary and a stays 2; Call Inc(a) has only the call's own
// parentheses and gives 3. Fact(20) is 2432902008176640000, beyond a 32-bit whole number, so it is
// shown as a real in exponent form. A name assigned without Dim inside a procedure belongs to that
// procedure, whereas a script-level Dim is shared even when it stands below the procedure that
// uses it.
INSTANTIATE_TEST_SUITE_P(
    Procedures, Program,
    ::testing::Values(
        ProgramCase{
            "ByRefByDefault",
            "Sub Inc(x)\n x = x + 1\nEnd Sub\nSub Main()\n a = 1\n Inc a\n Show a\n Inc (a)\n Show a\n"
            " Call Inc(a)\n Show a\nEnd Sub",
            "2|2|3"},
        ProgramCase{"ByValCopies",
                    "Sub S(ByVal x)\n x = 9\nEnd Sub\nSub Main()\n a = 1: S a: Show a\nEnd Sub", "1"},
        ProgramCase{"ArrayElementByRef",
                    "Sub Inc(x)\n x = x + 1\nEnd Sub\nSub Main()\n Dim b(2)\n Inc b(1)\n Inc b(1)\n Show "
                    "b(1)\nEnd Sub",
                    "2"},
        ProgramCase{"CalledBeforeItsText",
                    "Sub Main()\n Show Twice (4)\nEnd Sub\nFunction Twice(n)\n Twice = 2 * n\nEnd Function",
                    "8"},
        ProgramCase{"Recursion",
                    "Function Fact(n)\n If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)\nEnd Function\n"
                    "Sub Main(): Show Fact(20): End Sub",
                    "2.43290200817664E+18"},
        ProgramCase{"FunctionWithoutResultIsEmpty",
                    "Function F()\nEnd Function\nSub Main(): Show TypeName(F()): End Sub", "Empty"},
        ProgramCase{"ExitSubAndFunction",
                    "Function F()\n F = 1\n Exit Function\n F = 2\nEnd Function\nSub Main()\n Show F\n Exit "
                    "Sub\n Show 3\n"
                    "End Sub",
                    "1"},
        ProgramCase{"ImplicitVariablesAreLocal",
                    "Sub A()\n v = 5\nEnd Sub\nSub Main()\n A\n Show TypeName(v)\nEnd Sub", "Empty"},
        ProgramCase{"GlobalsAreShared", "Dim g\nSub A()\n g = 5\nEnd Sub\nSub Main()\n A\n Show g\nEnd Sub",
                    "5"},
        ProgramCase{"GlobalDeclaredAfterUse",
                    "Sub A()\n g = 7\nEnd Sub\nDim g\nSub Main(): A: Show g: End Sub", "7"},
        ProgramCase{"OutputMembers", "Sub Main()\n Output.Show 1\n Show 2\n Clear\n Output.Show (3)\nEnd Sub",
                    "3"},
        ProgramCase{"TopLevelRunsOnAdd", "x = 4\nShow x * 2", "8"}),
    zv::test::CaseName());

// Built-ins read variables in place: a text made from a number must not reach the variable,
// and an argument evaluated later that changes an earlier variable must not be seen.
INSTANTIATE_TEST_SUITE_P(
    BuiltinArguments, Program,
    ::testing::Values(
        ProgramCase{"NumberGlobalStaysNumber",
                    "x = 65\nShow Len(x) & Asc(x) & Left(x, 1) & InStr(x, 5)\n"
                    "Show TypeName(x)",
                    "25462|Integer"},
        ProgramCase{"LocalAndByRefParameterStayNumbers",
                    "Sub T(p)\n Dim q: q = 7\n Show Mid(p, 1) & Len(q) & TypeName(p) & TypeName(q)\nEnd Sub\n"
                    "Sub Main(): n = 12: T n: Show TypeName(n): End Sub",
                    "121IntegerInteger|Integer"},
        ProgramCase{"LaterArgumentChangesVariable",
                    "Dim s\nFunction F()\n s = \"xyz\"\n F = 2\nEnd Function\ns = \"abc\"\n"
                    "Show Mid(s, F(), 1)\nShow s",
                    "b|xyz"},
        ProgramCase{"ArrayKeepsItsArguments", "a = 1: b = \"t\"\nv = Array(a, b)\nShow a & b & v(0) & v(1)",
                    "1t1t"},
        ProgramCase{"ShortResults",
                    "Show Mid(\"abc\", 2, 1) & Chr(65) & Left(\"xy\", 1) & Right(\"xy\", 1) & Trim(\" q \")\n"
                    "Show Len(Mid(\"abc\", 3, 5)) & TypeName(Mid(\"abc\", 4)) & Len(Left(\"ab\", 0))",
                    "bAxyq|1String0"},
        // Texts and whole numbers in variables take the built-ins' fast forms; other kinds
        // (a real start, a number as the text, Null) must give what the full built-ins give.
        ProgramCase{
            "TextBuiltinsOnVariables",
            "s = \"hello\": n = 2: d = 2.5: t = 123: z = 0: big = 40000\n"
            "Show Mid(s, n, 2) & \"|\" & Mid(s, d) & \"|\" & Mid(t, n) & \"|\" & Mid(s, big) & \"|\" & "
            "Mid(s, n, z) & \"|\" & Mid(s, 4, big)\n"
            "Show Left(s, n) & \"|\" & Right(s, big) & \"|\" & Left(s, z) & \"|\" & Right(t, n) & \"|\" & "
            "Left(s, d)\n"
            "Show InStr(s, \"l\") & InStr(n + 2, s, \"l\") & InStr(big, s, \"l\") & InStr(s, \"\") & "
            "InStr(n, s, \"\") & InStr(t, 2) & InStr(d, s, \"l\") & InStr(s, \"lo\") & InStr(s, \"L\")\n"
            "Show Asc(s) & \" \" & Asc(t) & \" \" & Len(s) & Len(t) & Len(big)\n"
            "u = Null: Show IsNull(Mid(u, 1)) & IsNull(InStr(u, \"a\")) & IsNull(Left(u, 1)) & "
            "IsNull(Len(u))",
            "el|ello|23|||lo|he|hello||23|he|340122340|104 49 535|TrueTrueTrueTrue"},
        ProgramCase{"TextBuiltinErrorsOnVariables",
                    "On Error Resume Next\ns = \"abc\": e = \"\": m = -1: z = 0\n"
                    "x = Mid(s, z): Show Err.Number: Err.Clear\n"
                    "x = Mid(s, 1, m): Show Err.Number: Err.Clear\n"
                    "x = Left(s, m): Show Err.Number: Err.Clear\n"
                    "x = Asc(e): Show Err.Number: Err.Clear\n"
                    "x = InStr(z, s, \"a\"): Show Err.Number: Err.Clear\n"
                    "x = Mid(s & s, z): Show Err.Number: Err.Clear",
                    "5|5|5|5|5|5"},
        ProgramCase{"TextBuiltinsOnComputedArguments",
                    "Show Mid(12345 + 1, 2, 2) & \"|\" & Right(\"0000\" & 7, 5) & \"|\" & InStr(1 + 1, "
                    "\"hello\", \"l\") & "
                    "\"|\" & Len(3 * 4) & \"|\" & IsNull(Left(Null + 1, 1)) & \"|\" & Asc(Chr(66) & \"x\")",
                    "23|00007|3|2|True|66"},
        ProgramCase{"VariableLeftOfACall",
                    "Dim x\nFunction F()\n x = 10\n F = 5\nEnd Function\n"
                    "x = 1: Show x + F(): Show x - F() & \" \" & x * F()\n"
                    "s = \"ab\": n = 3: Show s + Mid(s, 1, 1) & \" \" & n + Len(s) & \" \" & n / Len(s)\n"
                    "y = 4: z = 6: y = y + z: Show y",
                    "6|5 50|aba 5 1.5|10"},
        // Literal stores go straight into compact cells; elements are tested in their cells.
        ProgramCase{
            "ConstantStoresAndElementConditions",
            "Dim a(8)\na(0) = True: a(1) = False: a(2) = 0: a(3) = 5: a(4) = 2.5: a(5) = 0.0: "
            "a(7) = -1\nb = a: a(3) = Null\n"
            "For i = 0 To 8\n If b(i) Then r = r & \"T\" Else r = r & \"F\"\nNext\nShow r\n"
            "Show IsNull(a(3)) & b(3) & TypeName(b(4)) & TypeName(b(0))\n"
            "c = b: b(3) = 7: Show c(3) & b(3)\n"
            "b(6) = \"x\": b(8) = \"\": b(1) = 1\n"
            "For i = 0 To 8\n If i <> 6 And i <> 8 Then If b(i) Then q = q & \"T\" Else q = q & \"F\"\n"
            "Next\nShow q & b(6)",
            "TFFTTFFTF|True5DoubleBoolean|57|TTFTTFTx"},
        ProgramCase{"OperandsInPlaceCompared",
                    "Dim a(3): a(0) = 5: a(1) = \"5\": a(2) = Null: a(3) = 2.5\nx = 5: t = \"abc\"\n"
                    "If a(0) = x Then r = r & \"1\"\n"
                    "If a(1) = t Then r = r & \"X\" Else r = r & \"2\"\n"
                    "If a(0) < a(3) Then r = r & \"X\" Else r = r & \"3\"\n"
                    "If a(2) = a(0) Then r = r & \"X\" Else r = r & \"4\"\n"
                    "If t > x Then r = r & \"5\"\n"
                    "If a(1) = a(0) Then r = r & \"X\" Else r = r & \"6\"\n"
                    "If a(1) > a(0) Then r = r & \"7\"\n"
                    "Show r",
                    "1234567"},
        ProgramCase{"ComputedValueAgainstLiteral",
                    "s = \"hello\": n = 7\n"
                    "If InStr(s, \"z\") > 0 Then Show \"found\" Else Show \"none\"\n"
                    "If Len(s) = 5 Then Show \"five\"\n"
                    "If n Mod 3 = 1 Then Show \"one over\"\n"
                    "If n / 2 > 3.4 Then Show \"real\"\n"
                    "If Mid(s, 1, 1) = \"h\" Then Show \"h\"\n"
                    "If Null + 1 > 0 Then Show \"null true\" Else Show \"null false\"",
                    "none|five|one over|real|h|null false"}),
    zv::test::CaseName());

// A For counter keeps the value that ended the loop: from 10 by -4 the body sees 10, 6 and 2, then
// -2 is below 1 and is what the last Show prints. Exit For leaves the counter where it was, at 3.
// In OneLineIf both statements before Else belong to Then, so "big" and "!" appear together.
// SelectCaseTextAgainstNumberLiteral matches the text "2" with the literal 2; between two
// variables the outcome differs, as OperandsInPlaceCompared finds "5" unequal to 5 and greater
// than it.
INSTANTIATE_TEST_SUITE_P(
    ControlFlow, Program,
    ::testing::Values(
        ProgramCase{"IfElseIf",
                    "For Each v In Array(1, 2, 3)\n If v = 1 Then\n  Show \"one\"\n ElseIf v = 2 Then\n  "
                    "Show \"two\"\n"
                    " Else\n  Show \"many\"\n End If\nNext",
                    "one|two|many"},
        ProgramCase{"OneLineIf",
                    "x = 3\nIf x > 2 Then Show \"big\": Show \"!\" Else Show \"small\"\nIf x < 2 Then Show 0",
                    "big|!"},
        ProgramCase{
            "SelectCase",
            "For i = 1 To 4\n Select Case i\n  Case 1, 2\n   Show \"a\" & i\n  Case 3\n   Show \"b\"\n"
            "  Case Else\n   Show \"c\"\n End Select\nNext",
            "a1|a2|b|c"},
        ProgramCase{"SelectCaseTextAgainstNumberLiteral",
                    "Select Case \"2\"\n Case 1: Show 1\n Case 2: Show 2\nEnd Select", "2"},
        ProgramCase{"ForStep", "For i = 10 To 1 Step -4: Show i: Next\nShow i", "10|6|2|-2"},
        ProgramCase{"ForFractionalStep", "For x = 0 To 1 Step 0.5: Show x: Next", "0|0.5|1"},
        ProgramCase{"ForExit", "For i = 1 To 10\n If i = 3 Then Exit For\nNext\nShow i", "3"},
        ProgramCase{"ForEachArray", "a = Array(\"x\", \"y\")\nFor Each v In a: Show v: Next", "x|y"},
        ProgramCase{
            "DoUntilAndLoopWhile",
            "j = 0\nDo Until j = 6\n j = j + 2\nLoop\nShow j\nDo\n j = j - 1\nLoop While j > 3\nShow j",
            "6|3"},
        ProgramCase{"DoExit", "Do\n n = n + 1\n If n > 4 Then Exit Do\nLoop\nShow n", "5"},
        ProgramCase{"WhileWend", "While k < 3\n k = k + 1\nWend\nShow k", "3"},
        ProgramCase{"ColonsAndContinuation", "a = 1: b = _\n  2: Show a + _\n b", "3"}),
    zv::test::CaseName());

// Bounds are inclusive, so Dim a(6) has elements 0 to 6. An index that is not whole is rounded, a
// half going to the even number: with h = 1.5, a(h - 1) reads a(0). ComparisonReadsLeftBeforeCall
// takes a(0) as 1 before Bump stores 5, hence True and then 5. The Append rows guard joining in
// place: the text must not change under another variable that holds it, under the literal it came
// from, or while the right side still reads it, so "ab" in s & "-" & s gives "ab-ab".
INSTANTIATE_TEST_SUITE_P(
    Data, Program,
    ::testing::Values(
        ProgramCase{"DimArrayBounds", "Dim a(6)\nShow UBound(a)\na(6) = 1\nShow a(6) + a(0)", "6|1"},
        ProgramCase{"TwoDimensions", "Dim m(2, 3)\nm(2, 3) = 7\nShow m(2, 3) & UBound(m, 2)", "73"},
        ProgramCase{"ReDimPreserve",
                    "Dim a()\nReDim a(2)\na(1) = 5\nReDim Preserve a(4)\nShow a(1) & UBound(a)\n"
                    "ReDim a(1)\nShow TypeName(a(1))",
                    "54|Empty"},
        ProgramCase{
            "ElementsByVariablesAndOffsets",
            "Dim a(3), m(1, 2)\nFor i = 0 To 3: a(i) = i * 10: Next\ni = 1: j = 2\n"
            "m(i, j) = a(i + 2) - a(i - 1)\nh = 1.5\nShow m(i, j) & \" \" & a(h - 1) & \" \" & a(j + 1)",
            "30 0 30"},
        ProgramCase{"ComparisonReadsLeftBeforeCall",
                    "Function Bump()\n a(0) = 5\n Bump = 1\nEnd Function\nDim a(0)\na(0) = 1\n"
                    "Show (a(0) = Bump()) & a(0)",
                    "True5"},
        ProgramCase{
            "TextComparisons",
            "a = \"ab\": b = \"abc\"\nShow (a < b) & (a = b) & (b > a) & (\"b\" > \"a\") & (a <> \"ab\")",
            "TrueFalseTrueTrueFalse"},
        ProgramCase{"ArraysCopyOnAssignment", "Dim a(1)\na(0) = 1\nb = a\nb(0) = 2\nShow a(0) & b(0)", "12"},
        ProgramCase{"AppendDoesNotTouchCopies", "s = \"ab\"\nt = s\ns = s & \"c\"\nShow t & \"/\" & s",
                    "ab/abc"},
        ProgramCase{"AppendToItself", "s = \"ab\"\ns = s & s\nShow s", "abab"},
        ProgramCase{"AppendChainReadsItselfFirst", "s = \"ab\"\ns = s & \"-\" & s\nShow s", "ab-ab"},
        ProgramCase{"AppendThroughByRefParameter",
                    "Sub P(x)\n x = x & \"!\"\nEnd Sub\na = \"hi\"\nb = a\nP a\nShow a & b", "hi!hi"},
        ProgramCase{"LoopCounterIsAByRefParameter",
                    "Sub Count(k)\n For k = 1 To 3: Next\nEnd Sub\nCount n\nShow n", "4"},
        ProgramCase{"AppendNumbersAndEmpty", "s = s & 1\ns = s & Empty & 2.5\nShow s", "12.5"},
        ProgramCase{"AppendWholeNumbersOfEveryWidth",
                    "s = \"x\"\ns = s & -32768 & 2147483647 & CLng(-7) & True\nShow s",
                    "x-327682147483647-7True"},
        // The variable holds the literal's own text: the literal is not appended to in place.
        ProgramCase{"AppendTheLiteralItHolds",
                    "For i = 1 To 2\n s = \"ab\"\n s = s & \"ab\"\nNext\nShow s & \"/\" & \"ab\"", "abab/ab"},
        ProgramCase{
            "AppendLongChain",
            "s = \"<\"\ns = s & 1 & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 & 10 & 11 & 12 & 13 & 14 & 15 & 16 & 17 & "
            "\">\"\nShow s",
            "<1234567891011121314151617>"},
        ProgramCase{"Const", "Const MAXCOUNT = 3, NAME = \"n\"\nShow MAXCOUNT & NAME", "3n"},
        ProgramCase{"NamesIgnoreCase", "Dim Abc\nABC = 1\nabc = abc + 1\nShow aBc", "2"},
        ProgramCase{"SetAssignsObjects", "Set o = Output\no.Show \"via o\"\nShow TypeName(o)",
                    "via o|ProgramClass"}),
    zv::test::CaseName());

// Operands read where they are must still see the values the language's order gives: the left
// operand before a call on the right that changes it.
INSTANTIATE_TEST_SUITE_P(
    Operands, Program,
    ::testing::Values(
        ProgramCase{"LeftReadBeforeACallThatChangesIt",
                    "Dim x\nFunction Bump()\n x = x + 10: Bump = 1\nEnd Function\n"
                    "x = 1\nShow x + Bump()\nShow x - Bump()\nShow (x) * Bump()\nShow x",
                    "2|10|21|31"},
        ProgramCase{"VariableCopiedIntoVariable",
                    "Sub SetTo(p, q)\n p = q\nEnd Sub\nFunction Same(v)\n Same = v\nEnd Function\n"
                    "a = Array(1, 2): b = a: b(0) = 9: Show a(0) & b(0)\n"
                    "s = \"x\": s = s: Show s & TypeName(s)\nn = 5: SetTo m, n: Show m\nShow Same(2.5)",
                    "19|xString|5|2.5"},
        ProgramCase{"ByRefParameterChangedOnTheRight",
                    "Function F(a)\n a = a + 1: F = a\nEnd Function\nn = 1\nShow n + F(n)\nShow n", "3|2"},
        ProgramCase{"LocalsParametersGlobalsAndLiterals",
                    "g = 3\nFunction G2(p)\n Dim l: l = 7\n"
                    " G2 = l - p & \",\" & p * g & \",\" & 2 ^ p & \",\" & 100 \\ p & \",\" & l Mod p & "
                    "\",\" & g / p\n"
                    "End Function\nShow G2(2)",
                    "5,6,4,50,1,1.5"},
        ProgramCase{
            "MixedNumbersCompared",
            "Function Clamp(v, lo, hi)\n If v < lo Then\n Clamp = lo\n ElseIf v > hi Then\n Clamp = hi\n"
            " Else\n Clamp = v\n End If\nEnd Function\nk = 3\nd = 3.0\n"
            "Show Clamp(2.5, 3, 9) & \" \" & Clamp(9.5, 3, 9) & \" \" & Clamp(4.5, 3, 9)\n"
            "Show (d = k) & \" \" & (d < k) & \" \" & (k >= d) & \" \" & (0.5 > k)\n"
            "If d <> k Then Show \"differ\" Else Show \"same\"",
            "3 9 4.5|True False True False|same"}),
    zv::test::CaseName());

// Trapping resumes in the procedure that set it. Bad has no trap of its own, so its 1 / 0 ends
// Bad, its Show is skipped, and the script goes on after the call with Err.Number still 11. Err
// holds the last error until it is cleared or replaced: 11 from the division, 0 after Err.Clear,
// then 5 from Sqr(-1), where Show Err without a member prints the number. Err.Raise takes the
// number first and the description third, which gives "1000mine" without the source text.
INSTANTIATE_TEST_SUITE_P(
    Errors, Program,
    ::testing::Values(
        ProgramCase{"ResumeNextAndErr",
                    "On Error Resume Next\nx = 1 / 0\nShow Err.Number & \" \" & Err.Description\nErr.Clear\n"
                    "Show Err.Number\ny = Sqr(-1)\nShow Err\nShow \"still here\"",
                    "11 Division by zero|0|5|still here"},
        ProgramCase{
            "ResumeNextSkipsFailingCall",
            "Sub Bad()\n x = 1 / 0\n Show \"not shown\"\nEnd Sub\nOn Error Resume Next\nBad\nShow Err.Number",
            "11"},
        ProgramCase{
            "ErrRaise",
            "On Error Resume Next\nErr.Raise 1000, \"src\", \"mine\"\nShow Err.Number & Err.Description",
            "1000mine"},
        ProgramCase{"GotoZeroStopsTrapping", "On Error Resume Next\nOn Error GoTo 0\nShow Err.Number", "0"}),
    zv::test::CaseName());

}  // namespace
