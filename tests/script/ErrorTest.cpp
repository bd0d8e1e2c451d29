// Errors: the language's numbers and texts, where they happen, and what a failure leaves.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/CaseName.h"

namespace {

using zv::script::ScriptControl;
using zv::script::ScriptException;
using zv::script::testing::EngineWithOutput;

// One failing script with the error record it must leave. Lines and columns count from 1, leading
// blanks included: in LogOfZero the failing statement follows two blanks on the second line, hence
// 2 and 3.
struct ErrorCase {
  // Not read by the test body, whose failure messages print the script instead.
  const char* name;
  // Added as top-level text; a Sub Main in it is run afterwards, which is how ErrorInsideCalledSub
  // reaches its division.
  const char* code;
  // The language's own error number, for syntax errors and run-time errors alike.
  int number;
  // Compared as a whole, so a change of wording or letter case in a message fails the row.
  const char* description;
  // For an error inside a procedure this is the line in that procedure, not the line of the call:
  // ErrorInsideCalledSub expects 3, where Inner divides, and not 6, where Main calls it.
  int line;
  // For the run-time rows, the column where the failing statement begins, not that of the faulty
  // operand. For the syntax rows, the place where reading the text could not go on, which may be
  // one past its last character.
  int column;
};

// Holds no state: each row builds its own engine in the test body, so no variable or error carries
// over from one row to the next. Both lists of rows below share it.
class ErrorNumber : public ::testing::TestWithParam<ErrorCase> {};

// Syntax errors and run-time errors take the same path, because run() both adds the text and
// executes it. What is checked is the record the engine keeps after the throw, not the content of
// the exception.
TEST_P(ErrorNumber, CarriesNumberTextAndPosition) {
  const ErrorCase& c = GetParam();
  EngineWithOutput e;
  e.engine.setTimeout(0);  // no time limit: a case ends by its own end or error, however slow the machine
  // An EXPECT and not an ASSERT: if nothing is thrown, the checks below still run and report what
  // the engine holds.
  EXPECT_THROW(e.run(c.code), ScriptException) << c.code;
  // Read before any further call on the engine, since a later success resets the record, as
  // SuccessClearsTheError shows.
  const auto& err = e.engine.error();
  EXPECT_EQ(err.number, c.number) << c.code;
  EXPECT_EQ(err.description, c.description) << c.code;
  EXPECT_EQ(err.line, c.line) << c.code;
  EXPECT_EQ(err.column, c.column) << c.code;
}

// Errors raised while the script runs. Near neighbours keep similar failures apart: 1 / 0 is error
// 11 but 0 / 0 is 6. With a bound of 2, a(i + 1) fails with 9 when i is 2, as index 3 is out of
// range, but with 6 when i is 2147483647, because the sum overflows before any index is checked.
INSTANTIATE_TEST_SUITE_P(
    RunTime, ErrorNumber,
    ::testing::Values(
        ErrorCase{"SqrOfNegative", "x = Sqr(-1)", 5, "Invalid procedure call or argument", 1, 1},
        ErrorCase{"LogOfZero", "x = 1\n  x = Log(0)", 5, "Invalid procedure call or argument", 2, 3},
        ErrorCase{"PowerOfNegativeToFraction", "x = (-8) ^ (1 / 3)", 5, "Invalid procedure call or argument",
                  1, 1},
        ErrorCase{"MidFromZero", "x = Mid(\"a\", 0)", 5, "Invalid procedure call or argument", 1, 1},
        ErrorCase{"ChrBeyondRange", "x = Chr(300)", 5, "Invalid procedure call or argument", 1, 1},
        ErrorCase{"DoubleOverflow", "x = 1E308 * 10", 6, "Overflow", 1, 1},
        ErrorCase{"ExpOverflow", "x = Exp(1000)", 6, "Overflow", 1, 1},
        ErrorCase{"ZeroOverZero", "x = 0 / 0", 6, "Overflow", 1, 1},
        ErrorCase{"CIntOverflow", "x = CInt(40000)", 6, "Overflow", 1, 1},
        ErrorCase{"CLngOverflow", "x = CLng(1E10)", 6, "Overflow", 1, 1},
        ErrorCase{"ArrayTooLarge", "Dim a(100000000)", 7, "Out of memory", 1, 1},
        ErrorCase{"StoreBeyondBound", "Dim a(2)\na(3) = 1", 9, "Subscript out of range", 2, 1},
        ErrorCase{"ReadBelowBound", "Dim a(2)\nx = a(-1)", 9, "Subscript out of range", 2, 1},
        ErrorCase{"SecondIndexBeyondItsBound", "Dim a(2, 2)\ni = 0: j = 5\nx = a(i, j)", 9,
                  "Subscript out of range", 3, 1},
        ErrorCase{"StoreSecondIndexBeyondItsBound", "Dim a(1, 1)\ni = 0: j = 2\na(i, j) = 1", 9,
                  "Subscript out of range", 3, 1},
        ErrorCase{"IndexPlusOneBeyondBound", "Dim a(2)\ni = 2\nx = a(i + 1)", 9, "Subscript out of range", 3,
                  1},
        ErrorCase{"IndexPlusOneOverflows", "Dim a(2)\ni = 2147483647\nx = a(i + 1)", 6, "Overflow", 3, 1},
        ErrorCase{"ReadEmptyArray", "Dim g()\nx = g()", 9, "Subscript out of range", 2, 1},
        ErrorCase{"StoreInEmptyArray", "Dim g()\ng() = 1", 9, "Subscript out of range", 2, 1},
        ErrorCase{"TooManySubscripts", "Dim a(1)\nx = a(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)", 9,
                  "Subscript out of range", 2, 1},
        ErrorCase{"TooManySubscriptsAsArgument",
                  "Sub S(v)\nEnd Sub\nDim a(1)\nS a(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)", 9,
                  "Subscript out of range", 4, 1},
        ErrorCase{"DivideByZero", "x = 1 / 0", 11, "Division by zero", 1, 1},
        ErrorCase{"IntegerDivideByZero", "x = 5 \\ 0", 11, "Division by zero", 1, 1},
        ErrorCase{"ModByZero", "x = 5 Mod 0", 11, "Division by zero", 1, 1},
        ErrorCase{"ZeroToNegativePower", "x = 0 ^ -1", 11, "Division by zero", 1, 1},
        ErrorCase{"TextTimesNumber", "x = \"abc\" * 2", 13, "Type mismatch", 1, 1},
        ErrorCase{"NumberIndexed", "x = 5\nx(1) = 2", 13, "Type mismatch", 2, 1},
        ErrorCase{"TextTooLarge", "x = Space(100000000)", 14, "Out of string space", 1, 1},
        ErrorCase{"EndlessRecursion", "Function F(n)\n  F = F(n + 1)\nEnd Function\nx = F(1)", 28,
                  "Out of stack space", 2, 3},
        ErrorCase{"CallOfMissingSub", "Call Nope()", 35, "Sub or Function not defined", 1, 1},
        ErrorCase{"MissingSubStatement", "Nope 1, 2", 35, "Sub or Function not defined", 1, 1},
        ErrorCase{"CStrOfNull", "x = CStr(Null)", 94, "Invalid use of Null", 1, 1},
        ErrorCase{"PropertyOfNonObject", "x = y.z", 424, "Object required", 1, 1},
        ErrorCase{"CreateObject", "Set o = CreateObject(\"Any.Thing\")", 429,
                  "ActiveX component can't create object", 1, 1},
        ErrorCase{"GetObject", "x = GetObject(\"c:\\\\x\")", 429, "ActiveX component can't create object", 1,
                  1},
        ErrorCase{"MissingMethod", "Output.Nope", 438, "Object doesn't support this property or method", 1,
                  1},
        ErrorCase{"TooManyFunctionArguments", "x = Len(1, 2)", 450,
                  "Wrong number of arguments or invalid property assignment", 1, 1},
        ErrorCase{"TooManySubArguments", "Sub S(a)\nEnd Sub\nS 1, 2", 450,
                  "Wrong number of arguments or invalid property assignment", 3, 1},
        ErrorCase{"ForEachOverNumber", "For Each v In 5\nNext", 451, "Object not a collection", 1, 1},
        ErrorCase{"UndeclaredUnderOptionExplicit", "Option Explicit\nDim a\na = 1\nb = 2", 500,
                  "Variable is undefined", 4, 1},
        ErrorCase{"AssignToSub", "Sub S()\nEnd Sub\nS = 1", 501, "Illegal assignment", 3, 1},
        ErrorCase{"ErrorInsideCalledSub",
                  "Sub Inner()\n  x = 1\n  y = 1 / 0\nEnd Sub\nSub Main()\n  Inner\nEnd Sub", 11,
                  "Division by zero", 3, 3}),
    zv::test::CaseName());

// Errors found while the text is read. MissingBracket has ten characters and expects column 11,
// just past the end. In MissingEndIf the final line break opens an empty third line, so the
// position is 3, 1. An unterminated string is placed at its opening quote, column 5, and not where
// the text runs out.
INSTANTIATE_TEST_SUITE_P(
    Compile, ErrorNumber,
    ::testing::Values(
        ErrorCase{"MissingBracket", "x = (1 + 2", 1006, "Expected ')'", 1, 11},
        ErrorCase{"MissingEndIf", "If x Then\n  x = 1\n", 1014, "Expected 'End'", 3, 1},
        ErrorCase{"MissingExpression", "x = ", 1023, "Expected expression", 1, 5},
        ErrorCase{"MissingTo", "For i = 1 5\nNext", 1013, "Expected 'To'", 1, 11},
        ErrorCase{"UnterminatedString", "x = \"abc", 1033, "Unterminated string constant", 1, 5},
        ErrorCase{"InvalidCharacter", "x = 1 $", 1032, "Invalid character", 1, 7},
        ErrorCase{"ExitOutsideLoop", "Exit For", 1039, "Invalid 'exit' statement", 1, 1},
        ErrorCase{"TextAfterStatement", "If x Then y = 1 z", 1025, "Expected end of statement", 1, 17},
        ErrorCase{"MissingLoop", "Do\nx = 1", 1019, "Expected 'Loop'", 2, 6},
        ErrorCase{"MissingParameterName", "Sub Main(\nEnd Sub", 1010, "Expected identifier", 1, 10},
        ErrorCase{"TextNotAStatement", "Programming Pane.", 1010, "Expected identifier", 1, 18},
        ErrorCase{"TwoOperators", "x = 1 +* 2", 1023, "Expected expression", 1, 8},
        ErrorCase{"MissingCase", "Select x\nEnd Select", 1021, "Expected 'Case'", 1, 8}),
    zv::test::CaseName());

// Adding a text is all or nothing: an error on its last line must also undo the complete
// procedures before it.
TEST(Errors, SyntaxErrorAddsNothing) {
  ScriptControl engine;
  engine.addCode("Function F()\n F = 1\nEnd Function");
  // Both functions here are well formed, and the unclosed bracket comes after them. An engine that
  // took over procedures as it read them would already have replaced F and added G.
  EXPECT_THROW(engine.addCode("Function F()\n F = 2\nEnd Function\nFunction G()\nEnd Function\nx = (1"),
               ScriptException);
  // 1006 is the missing ')', which shows that the text was refused for its syntax and not for
  // defining F a second time.
  EXPECT_EQ(engine.error().number, 1006);
  // The first F still answers; a result of 2 would mean the refused text had replaced it.
  EXPECT_EQ(engine.run("F").toString(), "1");
  EXPECT_FALSE(engine.hasProcedure("G"));
}

// A top-level Const stays one for the texts added after it, and one that a syntax error took
// back leaves its name free.
TEST(Errors, ConstTakesNoAssignmentInLaterTexts) {
  ScriptControl engine;
  engine.addCode("Const c = 5");
  // The Const comes from an earlier addCode and the assignment from executeStatement, so the
  // engine has to remember between calls that the name is a constant.
  EXPECT_THROW(engine.executeStatement("c = 6"), ScriptException);
  EXPECT_EQ(engine.error().number, 501);
  EXPECT_EQ(engine.error().description, "Illegal assignment");
  // The Const itself is valid; the open bracket on the next line makes the whole text fail, and d
  // must go with it.
  EXPECT_THROW(engine.addCode("Const d = 1\nx = (1"), ScriptException);
  // Would fail with 501, like c above, if d were still held as a constant.
  EXPECT_NO_THROW(engine.executeStatement("d = 2"));
  // Checks both names at once: "&" joins the values as text, so 5 and 2 give "52". A c changed by
  // the refused assignment would give "62".
  EXPECT_EQ(engine.eval("c & d").toString(), "52");
}

// The same engine serves both calls, because the point is that the second wipes what the first
// left.
TEST(Errors, SuccessClearsTheError) {
  ScriptControl engine;
  EXPECT_THROW(engine.eval("1 / 0"), ScriptException);
  EXPECT_EQ(engine.error().number, 11);
  EXPECT_EQ(engine.eval("1 + 1").toString(), "2");
  // Zero stands for no error, so a host can read the record after a call without having to know
  // whether that call failed.
  EXPECT_EQ(engine.error().number, 0);
}

// Calls the engine directly, since EngineWithOutput::run asks hasProcedure first and would skip a
// missing Main without an error. The number is the one a script gets for calling an unknown Sub.
TEST(Errors, RunOfMissingProcedure) {
  ScriptControl engine;
  EXPECT_THROW(engine.run("Main"), ScriptException);
  EXPECT_EQ(engine.error().number, 35);
}

// The second Show fails while its argument is worked out, before the method is called, so it adds
// no line. The first has already stored its line in the fixture, where the throw does not touch
// it.
TEST(Errors, OutputBeforeTheErrorStays) {
  EngineWithOutput e;
  EXPECT_THROW(e.run("Sub Main()\n Show 1\n Show 1 / 0\nEnd Sub"), ScriptException);
  EXPECT_EQ(e.joined(), "1");
  EXPECT_EQ(e.engine.error().line, 3);
  // One blank stands before Show, so the statement begins at column 2.
  EXPECT_EQ(e.engine.error().column, 2);
}

}  // namespace
