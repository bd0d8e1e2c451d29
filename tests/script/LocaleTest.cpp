// The language's numbers are written with a point whatever the C library's locale: text to
// number (CDbl, CInt, CSng, IsNumeric, InputBox answers, arithmetic on texts) and number to text
// (CStr, concatenation, Show, FormatNumber) give the same results in a comma locale as in C.
#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "script/ScriptRunner.h"
#include "support/CaseName.h"
#include "support/CommaLocale.h"

namespace {

using zv::script::testing::EngineWithOutput;

struct LocaleCase {
  const char* name;
  const char* code;
  std::deque<std::string> answers;  // InputBox answers
  const char* shown;                // the lines shown, joined by "|"
};

class NumbersInEveryLocale : public ::testing::TestWithParam<LocaleCase> {
 protected:
  static std::string run(const LocaleCase& c) {
    EngineWithOutput e;
    e.host.answers = c.answers;
    return e.run(c.code);
  }
};

TEST_P(NumbersInEveryLocale, GiveTheSameResultInACommaLocale) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(run(c), c.shown) << "in the C library's own locale";
  zv::test::CommaLocale comma;
  ZV_NEED_COMMA_LOCALE(comma);
  EXPECT_EQ(run(c), c.shown) << "in de_DE.UTF-8";
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, NumbersInEveryLocale,
    ::testing::Values(
        LocaleCase{"CDbl", "Output.Show CDbl(\"3.5\")\nOutput.Show CDbl(\" -2.5E+1 \")", {}, "3.5|-25"},
        LocaleCase{"CIntRoundsTheFraction", "Output.Show CInt(\"3.7\")", {}, "4"},
        LocaleCase{"CSng", "Output.Show CSng(\"0.1\") * 3", {}, "0.3"},
        LocaleCase{"IsNumericAgreesWithTheValue",
                   "Output.Show IsNumeric(\"2.5\") & \" \" & CDbl(\"2.5\") & \" \" & IsNumeric(\"2,5\")",
                   {},
                   "True 2.5 False"},
        LocaleCase{"InputBoxAnswer", "Output.Show InputBox(\"x\") * 2", {"2.5"}, "5"},
        LocaleCase{
            "TextInArithmetic", "Output.Show \"1.5\" + 2.25\nOutput.Show \"0.5\" < 0.75", {}, "3.75|True"},
        LocaleCase{"NumberToText",
                   "Output.Show CStr(3.75) & \"|\" & (1.5 & \"\") & \"|\" & 1 / 8",
                   {},
                   "3.75|1.5|0.125"},
        // Halfway cases go through the 15-digit reading.
        LocaleCase{"FormatNumber",
                   "Output.Show FormatNumber(1.005, 2)\nOutput.Show FormatNumber(1234.5678, 3)",
                   {},
                   "1.01|1,234.568"},
        // Beyond the double range a text is no number; below it, it reads as 0.
        LocaleCase{
            "RangeEdges",
            "Output.Show IsNumeric(\"100000e305\") & \" \" & IsNumeric(\"1.5E+308\")\n"
            "Output.Show CDbl(\"0.0001e-321\") & \" \" & CDbl(\"12345D-330\") & \" \" & CDbl(\"+1e-3\")",
            {},
            "False True|0 0 0.001"}),
    zv::test::CaseName());

// The workbench's own pattern: two INPUT answers with fractions, added.
TEST(NumbersInEveryLocale, ABasicProgramAddsTypedFractionsInACommaLocale) {
  zv::test::CommaLocale comma;
  ZV_NEED_COMMA_LOCALE(comma);
  zv::script::RunOptions options;
  options.basic = true;
  options.answers = {"1.5", "2.25"};
  std::ostringstream out, err;
  EXPECT_EQ(
      zv::script::runProgram("START\r\nINPUT First Number, A\r\nINPUT Second Number, B\r\nLET S = A + B\r\n"
                             "PRINT S\r\nFINISH\r\n",
                             options, out, err),
      0)
      << err.str();
  EXPECT_EQ(out.str(), "3.75\n");
}

}  // namespace
