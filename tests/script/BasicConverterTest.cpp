#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/BasicConverter.h"
#include "script/ScriptRunner.h"
#include "support/CaseName.h"

using zv::script::convertInputLine;
using zv::script::convertLetLine;
using zv::script::convertPrintLine;
using zv::script::convertProgram;

namespace {

std::string crlf(const std::string& lfText) {
  std::string out;
  for (char c : lfText) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(BasicConverter, WorkedExampleByteForByte) {
  const std::string program = crlf(
      "REM Calculations.\n"
      "START\n"
      "INPUT Amount, AMOUNT\n"
      "LET PERCENTAGE = (DISCOUNT/AMOUNT) * 100\n"
      "PRINT  \"Percentage saved =  \" & PERCENTAGE &  \"% \"\n"
      "FINISH");
  const std::string expected = crlf(
      "REM Calculations.\n"
      " Sub Main()\n"
      "  AMOUNT = InputBox(\"Amount\")\n"
      " PERCENTAGE =  (DISCOUNT/AMOUNT) * 100\n"
      " SHOW  \"Percentage saved =  \" & PERCENTAGE &  \"% \"\n"
      " End Sub\n");
  EXPECT_EQ(convertProgram(program), expected);
}

struct LineCase {
  const char* name;
  std::string (*rewrite)(const std::string&);
  const char* in;
  const char* out;
};

class LineRewrite : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRewrite, GivesTheDocumentedText) {
  const LineCase& c = GetParam();
  EXPECT_EQ(c.rewrite(c.in), c.out) << c.in;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LineRewrite,
    ::testing::Values(
        LineCase{"PrintName", convertPrintLine, "PRINT SUM", "SHOW SUM"},
        LineCase{"PrintSum", convertPrintLine, "PRINT A+B", "SHOW A + 0 +B"},
        LineCase{"PrintAlone", convertPrintLine, "PRINT", "SHOW PRINT"},
        LineCase{"PrintMinus", convertPrintLine, "PRINT A-B", "SHOW A-B"},
        LineCase{"PrintInComment", convertPrintLine, "REM PRINT here", "SHOW PRINT here"},
        LineCase{"PrintQuotedPlusKept", convertPrintLine, "PRINT \"2+2\" & A+B", "SHOW \"2+2\" & A + 0 +B"},
        // The sign of a number's exponent is part of the number; a name or an &H number before
        // an E is added to.
        LineCase{"PrintExponentSignKept", convertPrintLine, "PRINT 1E+5 + A1E+2 + .5e+1",
                 "SHOW 1E+5  + 0 + A1E + 0 +2  + 0 + .5e+1"},
        LineCase{"LetExponentSignKept", convertLetLine, "LET X = 2.5E+3+&H1E+1",
                 "X =  2.5E+3 + 0 +&H1E + 0 +1"},
        LineCase{"LetSum", convertLetLine, "LET SUM = A + B", "SUM =  A  + 0 + B"},
        LineCase{"LetNumber", convertLetLine, "LET A = 12", "A =  12"},
        LineCase{"LetNoBlankBeforeEquals", convertLetLine, "LET X=5", " = 5"},
        LineCase{"LetWithoutOperator", convertLetLine, "  REM DELETE this  ", "REM DELETE this"},
        LineCase{"LetQuotedPlusKept", convertLetLine, "LET T = \"a+b\" + C", "T =  \"a+b\"  + 0 + C"},
        LineCase{"InputVariableKeepsBlank", convertInputLine, "INPUT Amount, AMOUNT",
                 " AMOUNT = InputBox(\"Amount\")"},
        LineCase{"InputMessageKeepsBlanks", convertInputLine, "INPUT  Choose Equation  , EQUATION",
                 " EQUATION = InputBox(\" Choose Equation  \")"},
        LineCase{"InputWithoutBlank", convertInputLine, "INPUT", "INPUT"},
        LineCase{"InputWithoutComma", convertInputLine, "INPUT A", "INPUT A"}),
    zv::test::CaseName());

struct ProgramCase {
  const char* name;
  const char* program;  // "\n" stands for CR LF
  const char* script;
};

class ProgramConversion : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramConversion, GivesTheDocumentedScript) {
  const ProgramCase& c = GetParam();
  EXPECT_EQ(convertProgram(crlf(c.program)), crlf(c.script));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProgramConversion,
    ::testing::Values(
        ProgramCase{"Empty", "", ""}, ProgramCase{"BlanksOnly", "   ", ""},
        ProgramCase{"ScriptUnchanged", "Sub Main()\nPRINT 1\nSTART\n  ", "Sub Main()\nPRINT 1\nSTART\n  "},
        // A statement's first word counts in any case; START and FINISH only alone, so that
        // names that begin like the words stay names.
        ProgramCase{"FirstWordsInAnyCase", "start\nPrint 1\ninput a, b\nLet x = 2\nFinish",
                    "Sub Main()\n SHOW 1\n  b = InputBox(\"a\")\n x =  2\n End Sub\n"},
        ProgramCase{"NamesLikeTheWordsStay", "start = 5\nPrinter = 2\nLetter = start",
                    "start = 5\n Printer = 2\n Letter = start\n"},
        // The statements of a line are its pieces between colons outside quoted text.
        ProgramCase{"StatementsAfterColons", "FOR i = 1 TO 9: PRINT i: NEXT\nx = 1:print x+1",
                    "FOR i = 1 TO 9: SHOW i: NEXT\n x = 1:SHOW x + 0 +1\n"},
        ProgramCase{"ColonInQuotedTextKept", "PRINT \"a: b\": PRINT 2", "SHOW \"a: b\": SHOW 2\n"},
        // A one-line If: the statements after THEN and ELSE are rewritten as on lines of their
        // own; its condition, and an If that opens a block, stay as written.
        ProgramCase{"OneLineIf", "IF A = 1 THEN PRINT \"one\" ELSE LET B = A+1\nIf A Then print A: PRINT 2",
                    "IF A = 1 THEN SHOW \"one\" ELSE B =  A + 0 +1\n If A Then SHOW A: SHOW 2\n"},
        ProgramCase{"OneLineIfInput", "IF X = \"THEN ELSE\" THEN INPUT Again, X",
                    "IF X = \"THEN ELSE\" THEN  X = InputBox(\"Again\")\n"},
        ProgramCase{"BlockIfStays", "IF A = 1 THEN  \nELSE\nEND IF", "IF A = 1 THEN  \n ELSE\n END IF\n"},
        // A word inside a quoted text is the program's message, not a statement.
        ProgramCase{
            "WordsInQuotedTextStay",
            "START\nPRINT \"Please INPUT a number, then LET it be\"\nA = \"FINISH\"\nFINISH",
            "Sub Main()\n SHOW \"Please INPUT a number, then LET it be\"\n A = \"FINISH\"\n End Sub\n"},
        ProgramCase{"StartAnywhere", "REM START HERE", "Sub Main()\n"},
        ProgramCase{"StartAndPrintEndsAsPrint", "START PRINT X", "SHOW PRINT X\n"},
        ProgramCase{"CommentWithInputAndComma", "REM INPUT a, b", " b = InputBox(\"INPUT a\")\n"},
        ProgramCase{"PrintThenLetAgain", "PRINT LET A = 1", " LET  =  1\n"},
        ProgramCase{"LinesKeepTheirBlanks", "START\n  X = 1  \nFINISH", "Sub Main()\n   X = 1  \n End Sub\n"},
        ProgramCase{"LoneCarriageReturnDoesNotSplit", "A = 1\rB\nC", "A = 1\rB\n C\n"}),
    zv::test::CaseName());

TEST(BasicConverter, KeepsOneLinePerProgramLine) {
  const std::string program = crlf("START\n\nPRINT 1\n\n\nFINISH");
  const std::string script = convertProgram(program);
  std::size_t lines = 0;
  for (std::size_t p = script.find("\r\n"); p != std::string::npos; p = script.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 6u);  // the trimmed program has six lines
  EXPECT_EQ(script.substr(script.size() - 2), "\r\n");
}

// A BASIC file saved with LF line ends runs as the same file with CR LF, its errors on the
// line they are on.
TEST(BasicConverter, RunnerReadsLfLineEndsAsCrLf) {
  for (const char* program : {"START\nPRINT 1\nFINISH\n", "START\r\nPRINT 1\r\nFINISH\r\n"}) {
    SCOPED_TRACE(program);
    zv::script::RunOptions options;
    options.basic = true;
    std::ostringstream out, err;
    EXPECT_EQ(zv::script::runProgram(program, options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "1\n");
  }
  zv::script::RunOptions options;
  options.basic = true;
  std::ostringstream out, err;
  EXPECT_EQ(zv::script::runProgram("START\nPRINT 1\nLET A = 1 2\nFINISH\n", options, out, err), 1);
  EXPECT_NE(err.str().find("(line 3,"), std::string::npos) << err.str();
}

// Lines of BASIC as a book writes them run: words in any case, several statements on a line.
TEST(BasicConverter, RunsBookLines) {
  for (const char* program : {"START\nFOR i = 1 TO 3: PRINT i: NEXT\nFINISH\n",
                              "START\nFor i = 1 To 3\n  Print i\nNext\nFINISH\n"}) {
    SCOPED_TRACE(program);
    zv::script::RunOptions options;
    options.basic = true;
    std::ostringstream out, err;
    EXPECT_EQ(zv::script::runProgram(program, options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "1\n2\n3\n");
  }
}

// A program file in UTF-8 or in Windows-1252 runs alike: each accented letter is one character,
// changes case, and comes out in UTF-8.
TEST(BasicConverter, FileKeepsAccentedLettersAsOneCharacterEach) {
  for (const char* program : {"START\nPRINT UCASE(\"\xC3\xA9l\xC3\xA8ve\") & LEN(\"\xC3\xA9\")\nFINISH\n",
                              "START\nPRINT UCASE(\"\xE9l\xE8ve\") & LEN(\"\xE9\")\nFINISH\n"}) {
    SCOPED_TRACE(program);
    zv::script::RunOptions options;
    options.basic = true;
    options.fileText = true;
    std::ostringstream out, err;
    EXPECT_EQ(zv::script::runProgram(program, options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "\xC3\x89L\xC3\x88VE1\n");
  }
}

// EXIT DO in a WHILE inside a DO leaves the DO, as in the script language.
TEST(BasicConverter, ExitDoInsideWhileLeavesTheDo) {
  zv::script::RunOptions options;
  options.basic = true;
  options.timeoutMs = 5000;
  std::ostringstream out, err;
  EXPECT_EQ(zv::script::runProgram("START\nLET N = 0\nDO\nWHILE TRUE\nLET N = N + 1\nIF N = 3 THEN EXIT "
                                   "DO\nWEND\nLOOP\nPRINT N\nFINISH\n",
                                   options, out, err),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "3\n");
}

}  // namespace
