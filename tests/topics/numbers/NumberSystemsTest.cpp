// The NumberSystems window driven as a learner drives it: a sub-topic chosen, values typed in
// the input window, buttons pressed, the pages read back from the pictures' draw logs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/numbers/NumberSystems.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::NumberSystems;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

const QString kRestricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString kGreater =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");
const QString kLess = QStringLiteral("Your input value is out of range and must be less than or equal to ");
const QString kZeroDivisor = QStringLiteral("Dividing by zero has resulted in an error.");

class NumberSystemsTest : public zv::test::TopicWindowTest<NumberSystems> {
 protected:
  static std::vector<DrawCall> textCalls(const zv::Picture& picture) { return picture.calls(DrawKind::Text); }
};

// The texts drawn with their top at logical y (scaled by 1.28 on the page), left to right.
QStringList TextsAtY(const zv::Picture& picture, int y) {
  QStringList out;
  const double py = std::nearbyint(y * 1.28);
  for (const DrawCall& c : picture.calls(DrawKind::Text))
    if (c.y == py) out << c.text;
  return out;
}

// --- Setting up ---

TEST_F(NumberSystemsTest, EachSubTopicShowsItsValuesTriggersAndToolbar) {
  struct Case {
    int subTopic;
    QString caption;
    QStringList buttons;
    QStringList labels;
    QString key;  // of value button 0
    QStringList triggers;
    bool calculations;
  };
  const QString integer = "Positive Integer No.", decimal = "Decimal No.", positive = "Positive Decimal No.";
  const QStringList editor = {"Equation Editor"};
  const QString title = "NUMBER SYSTEMS:   ";
  const Case cases[] = {
      {0,
       title + "Addition.",
       {"Value a", "Value b", "Value c"},
       {"1234567", "654321", "100"},
       integer,
       editor,
       true},
      {1, title + "Subtraction.", {"Value a", "Value b"}, {"2700", "132"}, integer, editor, true},
      {2, title + "Multiplication.", {"Value a", "Value b"}, {"2527", "1234"}, integer, editor, true},
      {3, title + "Division.", {"Value a", "Value b"}, {"17", "45656"}, integer, editor, true},
      {4, title + "Units, Tens, Hundreds etc.", {}, {}, "", {"Decimal Parts"}, false},
      {5, title + "Further Addition.", {"Value x", "Value y"}, {"23.60", "13.50"}, decimal, editor, false},
      {6, title + "Further Subtraction.", {"Value x", "Value y"}, {"23.60", "13.50"}, decimal, editor, false},
      {7,
       title + "Further Multiplication.",
       {"Value a", "Value b"},
       {"63.2", "51.723"},
       positive,
       editor,
       false},
      {8, title + "Further Division.", {"Value a", "Value b"}, {"63.2", "51.723"}, positive, editor, false},
      {9,
       title + "Directed Numbers.",
       {"Value x", "Value y"},
       {"63.20", "51.723"},
       decimal,
       {"Equation Editor", "Add"},
       false},
      {10,
       "Finding Next Number in a Sequence.",
       {"First Term", "Difference", "No. Terms"},
       {"(-7)", "3", "5"},
       decimal,
       {},
       false},
      {11,
       title + "Temperature Conversion Application.",
       {"Temp. " + kDeg + "F"},
       {"53" + kDeg + "F"},
       "Temperature F.",
       {"Equation Editor", "Temp. " + kDeg + "C"},
       false},
      {12, title + "Matrices Addition.", {}, {}, "", {"Next Set?"}, true},
      {13, title + "Matrices Multiplication.", {}, {}, "", {"Next Set?"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    NumberSystems& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), c.caption);
    zv::test::ExpectInputPairs(window, c.buttons, c.labels);
    if (!c.buttons.isEmpty()) {
      EXPECT_EQ(zv::test::ButtonKey(window, 0), c.key);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(window.Trigger(i).isHidden(), i >= c.triggers.size()) << i;
      if (i < c.triggers.size()) {
        EXPECT_EQ(window.Trigger(i).text(), c.triggers[i]);
      }
    }
    EXPECT_EQ(zv::ToolbarFlags[NumberSystems::Slot], c.calculations ? 15 : 7);
    EXPECT_EQ(calcTexts(window).isEmpty(), !c.calculations || c.subTopic == 11);
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(NumberSystemsTest, ContentsNodesThreeToSixteenOpenTheSubTopics) {
  for (int node = 3; node <= 16; ++node) {
    SCOPED_TRACE(node);
    zv::SubTopic[NumberSystems::Slot] = node - 3;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("NumberSystems"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    EXPECT_TRUE(window->caption().startsWith(node == 13 ? "Finding Next" : "NUMBER SYSTEMS:   "));
  }
}

TEST_F(NumberSystemsTest, NotesFollowTheSubTopic) {
  const int paragraphs[] = {4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 3, 4, 4};
  for (int k = 0; k < 14; ++k) {
    SCOPED_TRACE(k);
    NumberSystems& window = open(k);
    window.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[k]) << i;
  }
  open(10).TheoryButton();
  EXPECT_TRUE(zv::TheoryText1.contains("i.e. 5 " + kTimes + " 5 " + kTimes + " 5. Triangular"));
  open(9).TheoryButton();
  EXPECT_TRUE(zv::TheoryText3.endsWith("read x - y. "));  // trailing blank kept
}

// --- Pages ---

using zv::test::PageCase;

class Pages : public NumberSystemsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Pages, ShowTheWorkedExample) { zv::test::RunPageCase<NumberSystems>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    NumberSystems, Pages,
    ::testing::Values(
        PageCase{"AdditionDefault",
                 0,
                 {},
                 {"Value a = 1234567", "Value b = 654321", "Value c = 100", "Place Value.", "Examples."},
                 {"1234567 + 654321 + 100 = 1888988"},
                 {},
                 {}},
        PageCase{"SubtractionDefault",
                 1,
                 {},
                 {"-", "10", "9", "6", "Typical applications."},
                 {"2700 - 132 = 2568"},
                 {},
                 {}},
        PageCase{"MultiplicationDefault",
                 2,
                 {},
                 {"[ 2527000 = 2527 " + kTimes + " 1000 ] No. zeros r.h.s  3",
                  "[ 505400 = 2527 " + kTimes + " 200 ] No. zeros r.h.s  2",
                  "[ 75810 = 2527 " + kTimes + " 30 ] No. zeros r.h.s  1",
                  "[ 10108 = 2527 " + kTimes + " 4 ] No. zeros r.h.s  0", "[Sum of 4 rows above.]"},
                 {"2527 " + kTimes + " 1234 = 3118318"},
                 {},
                 {}},
        PageCase{"MultiplierWithZeroDigit",
                 2,
                 {{1, "101"}},
                 {"[ 0 = 2527 " + kTimes + " 0 ] No. zeros r.h.s  1"},
                 {"2527 " + kTimes + " 101 = 255227"},
                 {},
                 {}},
        // A one-digit multiplier gives one row.
        PageCase{"OneDigitMultiplier",
                 2,
                 {{1, "7"}},
                 {"[ 17689 = 2527 " + kTimes + " 7 ] No. zeros r.h.s  0", "[Sum of 1 row above.]"},
                 {"2527 " + kTimes + " 7 = 17689"},
                 {},
                 {}},
        PageCase{"DivisionDefault",
                 3,
                 {},
                 {"45656", "2685", "remainder 11", "17", "17", "45", "11", "2",
                  "45 " + kDivide + " 17 = 2 remainder 11", "116 " + kDivide + " 17 = 6 remainder 14",
                  "145 " + kDivide + " 17 = 8 remainder 9", "96 " + kDivide + " 17 = 5 remainder 11",
                  "Examples.", "b / a"},
                 {"45656 " + kDivide + " 17 ≈ 2685.65"},
                 {},
                 {}},
        PageCase{"DivisionRatioOfOne",
                 3,
                 {{1, "1734"}},
                 {"173", "3", "4", "0", "10", "2", "173 " + kDivide + " 17 = 10 remainder 3",
                  "34 " + kDivide + " 17 = 2 remainder 0"},
                 {"1734 " + kDivide + " 17 = 102"},
                 {},
                 {}},
        PageCase{"DividendBelowDivisor",
                 3,
                 {{1, "5"}},
                 {"remainder 5", "5 " + kDivide + " 17 = 0 remainder 5"},
                 {"5 " + kDivide + " 17 ≈ 0.29"},
                 {},
                 {}},
        // The dividend is kept exact, not as the nearest single (123456792).
        PageCase{"NineDigitDividendExact",
                 3,
                 {{1, "123456789"}},
                 {"123456789", "7262164", "remainder 1"},
                 {"123456789 " + kDivide + " 17 ≈ 7262164.06"},
                 {"123456792"},
                 {}},
        // The calculation page stood blank.
        PageCase{"ZeroDivisor",
                 3,
                 {{0, "0"}},
                 {"45656", "0", "45656", kZeroDivisor, "Examples."},
                 {"45656 " + kDivide + " 0: a division by 0 has no value."},
                 {"remainder 0", "2685"},
                 {}},
        PageCase{"FurtherAdditionDefault",
                 5,
                 {},
                 {"Value x = 23.60", "Value y = 13.50", "Sum = 23.60 + 13.50", "= 37.10", "x", "y", "x + y"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherAdditionCancelling",
                 5,
                 {{0, "5.25"}, {1, "-5.25"}},
                 {"Sum = 5.25 + (-5.25)", "= 0"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherAdditionBothZero", 5, {{0, "0"}, {1, "0"}}, {"Sum = 0 + 0", "= 0"}, {}, {}, {}},
        // Third decimals as typed: "Sum = 1.13 + 2.13", "= 3.25" held only for the digits not shown.
        PageCase{"FurtherAdditionOfThirdDecimals",
                 5,
                 {{0, "1.125"}, {1, "2.125"}},
                 {"Value x = 1.125", "Value y = 2.125", "Sum = 1.125 + 2.125", "= 3.25"},
                 {},
                 {"1.13", "2.13"},
                 {}},
        // Past fifteen digits the figures only round the sum: 10¹⁸ + 0.01 is not 10¹⁸; two such
        // figures that add up exactly keep "=".
        PageCase{"FurtherAdditionPastFifteenDigits",
                 5,
                 {{0, "1000000000000000000"}, {1, "0.01"}},
                 {"Sum = 1 × 10¹⁸ + 0.01", "≈ 1 × 10¹⁸"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherAdditionOfTwoLargeFigures",
                 5,
                 {{0, "100000000000000000000"}, {1, "100000000000000000000"}},
                 {"Sum = 1 × 10²⁰ + 1 × 10²⁰", "= 2 × 10²⁰"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherSubtractionPastFifteenDigits",
                 6,
                 {{0, "1000000000000000000"}, {1, "0.01"}},
                 {"Sum = 1 × 10¹⁸ - 0.01", "≈ 1 × 10¹⁸", "Check   1 × 10¹⁸ + 0.01 ≈ 1 × 10¹⁸"},
                 {},
                 {"0.01 = "},
                 {}},
        PageCase{
            "FurtherSubtractionDefault",
            6,
            {},
            {"Sum = 23.60 - 13.50", "= 10.10", "Check   10.10 + 13.50 = 23.60", "23.60", "13.50", "10.10"},
            {},
            {},
            {}},
        PageCase{"FurtherSubtractionNegative",
                 6,
                 {{0, "-2"}, {1, "3"}},
                 {"Sum = (-2) - 3", "= (-5)", "Check   (-5) + 3 = (-2)"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherMultiplicationDefault",
                 7,
                 {},
                 {"Check.", "a = 632    ( 1, decimal place)", "b = 51723    ( 3, decimal places)",
                  "Multiply 632 " + kTimes + " 51723 = 32688936", "Value a. = 63.2",
                  "63.2 " + kTimes + " 51.723 = 3268.8936", "(-63.2) " + kTimes + " (-51.723) = 3268.8936",
                  "63.2 " + kTimes + " (-51.723) = (-3268.8936)", "Rules for Multiplication."},
                 {},
                 {},
                 {}},
        PageCase{"FurtherMultiplicationHalves",
                 7,
                 {{0, "0.5"}, {1, "0.25"}},
                 {"a = 5    ( 1, decimal place)", "b = 25    ( 2, decimal places)",
                  "Multiply 5 " + kTimes + " 25 = 125", "Insert decimal point = 0.125"},
                 {},
                 {},
                 {}},
        // The check multiplies the digits as typed, not their seven-digit text (1234568 x 15 gave
        // 18518520, then "Insert decimal point = 18.51851835"), and a value below 0.0001 has one.
        PageCase{"FurtherMultiplicationCheckOfEveryTypedDigit",
                 7,
                 {{0, "12.3456789"}, {1, "1.5"}},
                 {"a = 123456789    ( 7, decimal places)",
                  "Multiply 123456789 " + kTimes + " 15 = 1851851835", "Insert decimal point = 18.51851835"},
                 {},
                 {"1234568"},
                 {}},
        PageCase{"FurtherMultiplicationCheckOfAMillionth",
                 7,
                 {{0, "0.000001"}, {1, "0.5"}},
                 {"a = 1    ( 6, decimal places)", "Multiply 1 " + kTimes + " 5 = 5",
                  "Insert decimal point = 0.0000005"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherMultiplicationWhole",
                 7,
                 {{0, "4"}},
                 {"4 " + kTimes + " 51.723 = 206.892"},
                 {},
                 {"Check."},
                 {}},
        // 99.9999999999999 x 0.00000000000001 is 9.99999999999999 x 10⁻¹³: the 1 x 10⁻¹² written
        // rounds it, though a double's product lies within its last digits' rounding of it.
        PageCase{"FurtherMultiplicationRoundedInTheFifteenthFigure",
                 7,
                 {{0, "99.9999999999999"}, {1, "0.00000000000001"}},
                 {"Insert decimal point ≈ 1 " + kTimes + " 10\u207B\u00B9\u00B2",
                  "99.9999999999999 " + kTimes + " 0.00000000000001 ≈ 1 " + kTimes + " 10\u207B\u00B9\u00B2"},
                 {},
                 {"= 1 " + kTimes},
                 {}},
        PageCase{"FurtherDivisionDefault",
                 8,
                 {},
                 {"Simplified method.", "Value a = 63.2", "Value b = 51.723", "63.2 " + kDivide,
                  "Answer c ≈ 1.22189355", "Check   1.22189355 " + kTimes + " 51.723 = 63.20000008665",
                  "Put another way, 51.723 can be divided into 63.2   ' 1'   times leaving a remainder of   "
                  "'11.477'.",
                  "Rules for Division."},
                 {},
                 {},
                 {}},
        // A value typed past eight decimals is written as typed, not rounded or in standard form.
        PageCase{"FurtherDivisionByATinyValueAsTyped",
                 8,
                 {{1, "0.000000001"}},
                 {"Value a = 63.2", "Value b = 0.000000001"},
                 {},
                 {"10\u207B\u2079"},
                 {}},
        // A product past eight decimals is written rounded, after "≈" on every row and in the check.
        PageCase{"FurtherMultiplicationPastEightDecimals",
                 7,
                 {{0, "1.23456"}, {1, "1.23456"}},
                 {"Multiply 123456 " + kTimes + " 123456 = 15241383936", "Insert decimal point ≈ 1.52413839",
                  "1.23456 " + kTimes + " 1.23456 ≈ 1.52413839",
                  "(-1.23456) " + kTimes + " 1.23456 ≈ (-1.52413839)"},
                 {},
                 {"1.23456 = 1.52413839"},
                 {}},
        PageCase{"FurtherMultiplicationOfANineDecimalValueAsTyped",
                 7,
                 {{0, "0.123456789"}},
                 {"Value a. = 0.123456789"},
                 {},
                 {"0.12345679"},
                 {}},
        // The check is worked with the answer as written ("Check 1.71428571 × 7 = 12" was not).
        PageCase{"FurtherDivisionCheckedAsWritten",
                 8,
                 {{0, "12"}, {1, "7"}},
                 {"Answer c ≈ 1.71428571", "Check   1.71428571 " + kTimes + " 7 = 11.99999997"},
                 {},
                 {"7 = 12"},
                 {}},
        // The check's product worked exactly: 5.11920005 x 12.3456789 is 63.200000042163945, more
        // digits than the figure holds; 1 x 10⁻³⁰ was written "= 0" (rounded to fifteen places).
        // A b of 10⁻³⁰ has no simplified method: 10³⁰ is past a whole number's digits.
        PageCase{"FurtherDivisionCheckPastFifteenDigits",
                 8,
                 {{1, "12.3456789"}},
                 {"Check   5.11920005 " + kTimes + " 12.3456789 ≈ 63.20000004216394"},
                 {},
                 {"12.3456789 = 63.2"},
                 {}},
        PageCase{
            "FurtherDivisionCheckOfATinyProduct",
            8,
            {{0, "0.000000000000000000000000000001"}, {1, "0.000000000000000000000000000001"}},
            {"Check   1 " + kTimes + " 0.000000000000000000000000000001 = 0.000000000000000000000000000001"},
            {},
            {"Simplified method."},
            {}},
        PageCase{"FurtherDivisionSimplifiedByAMillion",
                 8,
                 {{1, "0.000001"}},
                 {"Simplified method.", "Check   63200000 " + kTimes + " 0.000001 = 63.20"},
                 {},
                 {},
                 {}},
        PageCase{"FurtherDivisionWhole",
                 8,
                 {{0, "10"}, {1, "4"}},
                 {"Answer c = 2.5", "Check   2.5 " + kTimes + " 4 = 10",
                  "Put another way, 4 can be divided into 10   ' 2'   times leaving a remainder of   '2'."},
                 {},
                 {"Simplified method."},
                 {}},
        // 0.3 / 0.1 is 2.999... in binary: 3 whole times, nothing left over.
        PageCase{
            "FurtherDivisionWholeInDecimals",
            8,
            {{0, "0.3"}, {1, "0.1"}},
            {"Answer c = 3",
             "Put another way, 0.1 can be divided into 0.3   ' 3'   times leaving a remainder of   '0'."},
            {},
            {},
            {}},
        // 99.9999999999999 / 100 is 0.999999999999999, and 999.999999999999 / 1 is not 1000: the
        // figures round the quotients, and the simplified method's numerator keeps every digit.
        PageCase{"FurtherDivisionRoundedInTheFifteenthFigure",
                 8,
                 {{0, "99.9999999999999"}, {1, "100"}},
                 {"Answer c ≈ 1.0", "Check   1.0 " + kTimes + " 100 = 100"},
                 {},
                 {"= 1.0"},
                 {}},
        // A quotient past the page's range is no division by zero.
        PageCase{"FurtherDivisionPastTheRangeIsNoDivisionByZero",
                 8,
                 {{1, "0.000000000000000000000000000000000000001"}},
                 {"Value b = 0.000000000000000000000000000000000000001", "Answer c: too large to work."},
                 {},
                 {"Dividing by zero"},
                 {}},
        PageCase{"FurtherDivisionSimplifiedKeepsEveryDigit",
                 8,
                 {{0, "99.9999999999999"}, {1, "0.1"}},
                 {"999.999999999999", "≈ 1000.0", "Answer c ≈ 1000.0"},
                 {},
                 {"= 1000.0"},
                 {}},
        PageCase{"DirectedDefault",
                 9,
                 {},
                 {"x = +63.20", "y = +51.723", "Subtraction", "Answer = +63.20 - +51.723 = +11.477",
                  "Answer = 11.477", "Number Line."},
                 {},
                 {},
                 {}},
        PageCase{
            "DirectedAddition", 9, {}, {"Addition", "Answer = +63.20 + +51.723 = +114.923"}, {}, {}, {1}},
        PageCase{
            "DirectedNegative", 9, {{0, "-30"}, {1, "20"}}, {"Answer = (-30) - +20 = (-50)"}, {}, {}, {}},
        // Values and answer as typed and held: 12.35 - 51.72 is not the (-39.38) of 12.345 - 51.723.
        PageCase{"DirectedThreeDecimals",
                 9,
                 {{0, "12.345"}},
                 {"x = +12.345", "Answer = +12.345 - +51.723 = (-39.378)", "Answer = (-39.378)"},
                 {},
                 {"12.35", "39.38"},
                 {}},
        // 99.9999999999999 - (-0.000000000000001) is 99.999999999999901: the figure rounds it.
        PageCase{"DirectedRoundedInTheFifteenthFigure",
                 9,
                 {{0, "99.9999999999999"}, {1, "-0.000000000000001"}},
                 {"≈ +99.9999999999999", "Answer ≈ 99.9999999999999"},
                 {},
                 {"Answer = 99.9999999999999"},
                 {}},
        PageCase{"SequenceDefault",
                 10,
                 {},
                 {"First Term = (-7)", "Common Difference = 3", "No. of Terms = 5", "(-7)", "(-7) + 3 = (-4)",
                  "(-4)", "(-1)", "2", "5", "...", "Sum of the terms = (-5)"},
                 {},
                 {"5 + 3 = 8"},
                 {}},
        // The row of terms as typed, as the sums under it.
        PageCase{"SequenceThreeDecimals",
                 10,
                 {{0, "12.345"}},
                 {"12.345", "12.345 + 3 = 15.345", "15.345", "24.345", "Sum of the terms = 91.725"},
                 {},
                 {"12.35", "15.35"},
                 {}},
        // A difference of 0.125 as typed: "0.13 + 0.13 = 0.25" held for no figure it wrote.
        PageCase{"SequenceOfEighths",
                 10,
                 {{0, "0.125"}, {1, "0.125"}},
                 {"First Term = 0.125", "Common Difference = 0.125", "0.125 + 0.125 = 0.25",
                  "0.25 + 0.125 = 0.375"},
                 {},
                 {"0.13", "0.38"},
                 {}},
        // -99.9999999999999 + 0.000000000000001 is -99.999999999999899, and the three terms' sum
        // -299.999999999999697: the figures round them (the sum was written "= (-300)").
        PageCase{"SequenceRoundedInTheFifteenthFigure",
                 10,
                 {{0, "-99.9999999999999"}, {1, "0.000000000000001"}, {2, "3"}},
                 {"(-99.9999999999999) + 0.000000000000001 ≈ (-99.9999999999999)",
                  "Sum of the terms ≈ (-299.9999999999997)"},
                 {},
                 {"0.000000000000001 = ", "(-300)"},
                 {}},
        PageCase{"TemperatureDefault",
                 11,
                 {},
                 {"Input", "Temp.", "Subtract", "11.67" + kDeg + "C", "100" + kDeg + "C", "212" + kDeg + "F",
                  "0" + kDeg + "C", "32" + kDeg + "F", "≈ 11.67" + kDeg + "C"},
                 {},
                 {},
                 {}},
        PageCase{
            "TemperatureCelsius", 11, {}, {"127.40" + kDeg + "F", "+ 32 = 127.40" + kDeg + "F"}, {}, {}, {1}},
        PageCase{"TemperatureFreezing", 11, {{0, "32"}}, {"0" + kDeg + "C", "= 0" + kDeg + "C"}, {}, {}, {}},
        // (12.345 - 32) × 5/9 is -10.919444...: two decimals round it.
        PageCase{
            "TemperatureRounded", 11, {{0, "12.345"}}, {"≈ (-10.92)" + kDeg + "C"}, {}, {"= (-10.92)"}, {}},
        // The 32 is taken off before the product, as the flowchart does it.
        PageCase{"TemperatureFormulaBracketsTheSubtraction",
                 11,
                 {},
                 {kDeg + "C = (" + kDeg + "F - 32) " + kTimes},
                 {},
                 {kDeg + "F - 32 " + kTimes},
                 {}}),
    zv::test::CaseName());

// 99.9999999999999°C is 211.99999999999982°F, within a double's rounding of the 212.00 written;
// 100°C is 212°F exactly.
TEST_F(NumberSystemsTest, ATemperatureConversionTakesEqualsOnlyForItsExactFigure) {
  NumberSystems& window = open(11);
  window.Trigger(1).click();
  const struct {
    const char* typed;
    QString result;
  } cases[] = {{"99.9999999999999", "+ 32 ≈ 212.00" + kDeg + "F"}, {"100", "+ 32 = 212" + kDeg + "F"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type(window, 0, c.typed);
    EXPECT_TRUE(pageTexts(window).contains(c.result)) << pageTexts(window).join(" | ").toStdString();
  }
}

TEST_F(NumberSystemsTest, ColumnAdditionWritesCarriesUnderTheAnswer) {
  NumberSystems& window = open(0);
  // No carries in the default: nothing is written at the carries' height.
  EXPECT_TRUE(TextsAtY(window.Picture1->picture(), 119).isEmpty());

  type(window, 0, "56");
  type(window, 1, "125");
  type(window, 2, "1000");
  const std::vector<DrawCall> texts = textCalls(window.Picture1->picture());
  std::vector<DrawCall> carries;
  for (const DrawCall& c : texts)
    if (c.y == std::nearbyint(119 * 1.28)) carries.push_back(c);
  ASSERT_EQ(carries.size(), 1u);
  EXPECT_EQ(carries[0].text, "1");
  EXPECT_EQ(carries[0].x, 230);
  EXPECT_TRUE(InOrder(calcTexts(window), {"56 + 125 + 1000 = 1181"}));
  // The table holds the digits under their place values: units of 1000 at x 620.
  EXPECT_EQ(TextsAtY(window.Picture1->picture(), 282), QStringList({"0", "0", "0", "1"}));
}

TEST_F(NumberSystemsTest, SubtractionMarksTheBorrowingColumns) {
  NumberSystems& window = open(1);
  const std::vector<DrawCall> marks = [&] {
    std::vector<DrawCall> out;
    for (const DrawCall& c : textCalls(window.Picture1->picture()))
      if (c.y == std::nearbyint(60 * 1.28)) out.push_back(c);
    return out;
  }();
  ASSERT_EQ(marks.size(), 3u);
  const QString values[] = {"10", "9", "6"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(marks[static_cast<std::size_t>(i)].text, values[i]);
    EXPECT_EQ(marks[static_cast<std::size_t>(i)].colour, zv::ColourFromNumber(12));
  }
  // One stroke through each marked digit, 18 units apart.
  std::vector<double> strokes;
  for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(12)) strokes.push_back(c.x);
  EXPECT_EQ(strokes, (std::vector<double>{362, 344, 326}));
}

TEST_F(NumberSystemsTest, DivisionQuotientDigitsStandAboveTheBroughtDownDigits) {
  NumberSystems& window = open(3);
  EXPECT_EQ(TextsAtY(window.Picture1->picture(), 30), QStringList({"2", "6", "8", "5"}));
  type(window, 1, "1734");
  EXPECT_EQ(TextsAtY(window.Picture1->picture(), 30), QStringList({"10", "2"}));
}

// The summary's answer over the bracket's rule is not read as a fraction of the dividend under it
// ("17 2685/45656"): the answer is read, then the divisor and dividend, as the working is.
TEST_F(NumberSystemsTest, DivisionSummaryAnswerIsNotReadAsAFraction) {
  NumberSystems& window = open(3);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const qsizetype answer = lines.indexOf(QStringLiteral("2685 remainder 11"));
  ASSERT_GE(answer, 0) << lines.join(" | ").toStdString();
  ASSERT_LT(answer + 1, lines.size());
  EXPECT_EQ(lines[answer + 1], QStringLiteral("17 45656"));
  EXPECT_TRUE(lines.filter(QStringLiteral("/45656")).isEmpty()) << lines.join(" | ").toStdString();
}

// The further multiplication and division pages read both values before the four sign rows, then
// the answer: read by their places, each value stood among the rows level with it.
TEST_F(NumberSystemsTest, FurtherProductAndQuotientReadTheValuesBeforeTheRows) {
  const struct {
    const char* name;
    int subTopic;
    QStringList lines;
  } cases[] = {
      {"Multiplication",
       7,
       {"Value a. = 63.2", "Value b. = 51.723", "63.2 " + kTimes + " 51.723 = 3268.8936",
        "(-63.2) " + kTimes + " 51.723 = (-3268.8936)"}},
      {"Division",
       8,
       {"Value a = 63.2", "Value b = 51.723",
        "63.2 " + kDivide + " 51.723 ≈ 1.22189355 ....or.... 63.2/51.723 ≈ 1.22189355",
        "(-63.2) " + kDivide + " 51.723 ≈ (-1.22189355) ....or.... (-63.2)/51.723 ≈ (-1.22189355)",
        "Answer c ≈ 1.22189355 Check   1.22189355 " + kTimes + " 51.723 = 63.20000008665"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(c.subTopic);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    EXPECT_TRUE(InOrder(lines, c.lines)) << lines.join(" | ").toStdString();
  }
}

// The long multiplication is read row by row, each row with its note: the notes were read before
// the working whose rows they tell of.
TEST_F(NumberSystemsTest, MultiplicationWorkingIsReadRowByRowWithItsNotes) {
  NumberSystems& window = open(2);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_TRUE(InOrder(
      lines,
      {"2527", kTimes + " 1234", "2527000 [ 2527000 = 2527 " + kTimes + " 1000 ] No. zeros r.h.s  3",
       "10108 [ 10108 = 2527 " + kTimes + " 4 ] No. zeros r.h.s  0", "3118318 [Sum of 4 rows above.]"}))
      << lines.join(" | ").toStdString();
}

// The working row's remainders, small and raised before the next digit, are read as remainders:
// read by their places they were powers ("17 45¹¹6¹⁴5⁹6¹¹").
TEST_F(NumberSystemsTest, DivisionWorkingIsReadWithItsRemainders) {
  NumberSystems& window = open(3);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_TRUE(
      lines.contains(QStringLiteral("17 45 remainder 11, 6 remainder 14, 5 remainder 9, 6 remainder 11")))
      << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines.filter(QStringLiteral("\u00B9\u00B9")).isEmpty()) << lines.join(" | ").toStdString();
}

// The sequence page's two lists of examples are each read whole: read by rows, one ran on into the
// other ("A.  3, 6, 9, 12, 15 ... Square    1, 4, 9, 16, 25, ...").
TEST_F(NumberSystemsTest, SequenceExampleListsAreReadApart) {
  NumberSystems& window = open(10);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const QStringList lists[] = {
      {"Arithmetic Sequences.", "A.  3, 6, 9, 12, 15 ...", "B.  9, 5, 1, (-3),(-7) ..."},
      {"Known sequences of numbers.", "Square    1, 4, 9, 16, 25, ..."}};
  for (const QStringList& list : lists) {
    const qsizetype first = lines.indexOf(list.front());
    ASSERT_GE(first, 0) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.mid(first, list.size()), list) << lines.join(" | ").toStdString();
  }
}

// The "=" between the matrices is read before the resultant matrix: it was read onto the table's
// caption far across its row ("= Matrix identifiers (rows, columns)").
TEST_F(NumberSystemsTest, TheMatricesEqualsSignIsReadBeforeTheResultantMatrix) {
  NumberSystems& window = open(13);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const qsizetype equals = lines.indexOf(QStringLiteral("="));
  ASSERT_GE(equals, 0) << lines.join(" | ").toStdString();
  ASSERT_LT(equals + 1, lines.size());
  EXPECT_EQ(lines[equals + 1], QStringLiteral("Resultant Matrix"));
  EXPECT_TRUE(lines.filter(QStringLiteral("= Matrix identifiers")).isEmpty())
      << lines.join(" | ").toStdString();
}

// A conversion's result on the line under its formula is read straight after it: it was read
// onto the display's "Output" beside it ("Output + 32 = (-459.67)°F"), or after the display's
// "Temp." and figure.
TEST_F(NumberSystemsTest, AWrappedConversionResultIsReadAfterItsFormula) {
  struct Case {
    const char* name;
    bool celsius;
    QString typed, formula, result;
  };
  const Case cases[] = {
      {"AbsoluteZeroCelsius", true, "-273.15", kDeg + "F = " + kDeg + "C " + kTimes + " 9/5",
       "+ 32 = (-459.67)" + kDeg + "F"},
      {"AbsoluteZeroFahrenheit", false, "-459.67", kDeg + "C = (" + kDeg + "F - 32) " + kTimes + " 5/9",
       "= (-273.15)" + kDeg + "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(11);
    if (window.CelsiusMode != c.celsius) window.Trigger(1).click();
    type(window, 0, c.typed);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    const qsizetype formula = lines.indexOf(c.formula);
    ASSERT_GE(formula, 0) << lines.join(" | ").toStdString();
    ASSERT_LT(formula + 1, lines.size());
    EXPECT_EQ(lines[formula + 1], c.result) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("Output ")).isEmpty()) << lines.join(" | ").toStdString();
  }
}

// Each shop's table is read whole, row by row: Shop 2's rows were read with the totals' beside
// them ("Shop 2. Mon Tues Wed Total Mon Tues Wed", "B 1 1 8 = B 2 1 10").
TEST_F(NumberSystemsTest, EachSalesTableIsReadByItself) {
  NumberSystems& window = open(12);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const QString all = lines.join(" | ");
  for (const char* heading : {"Shop 1. Mon Tues Wed", "Shop 2. Mon Tues Wed", "Total Mon Tues Wed"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(heading))) << heading << ": " << all.toStdString();
  // A row of a table, its letter and three figures, is a line of its own.
  for (const QString& line : lines)
    if (line.startsWith(QLatin1String("A ")) || line.startsWith(QLatin1String("B ")) ||
        line.startsWith(QLatin1String("C ")))
      EXPECT_EQ(line.split(QLatin1Char(' ')).size(), 4) << line.toStdString() << ": " << all.toStdString();
}

TEST_F(NumberSystemsTest, ZeroDivisorShowsTheBracketNumbersAndMessageOnly) {
  NumberSystems& window = open(3);
  type(window, 0, "0");
  const QStringList page = pageTexts(window);
  EXPECT_TRUE(page.contains(kZeroDivisor));
  EXPECT_TRUE(TextsAtY(window.Picture1->picture(), 30).isEmpty());  // no quotient digit
  // The calculation page says why there is no quotient (it stood blank).
  EXPECT_EQ(calcTexts(window), QStringList({"45656 " + kDivide + " 0: a division by 0 has no value."}));
  EXPECT_TRUE(NoNumberFaults(window));
}

TEST_F(NumberSystemsTest, DividendOfNineDigitsPassesAndLabelsExactly) {
  NumberSystems& window = open(3);
  zv::MessageBoxRecorder boxes;
  type(window, 1, "999999999");
  EXPECT_TRUE(boxes.calls().empty());
  EXPECT_EQ(window.Dividend, 999999999);
  EXPECT_EQ(window.InputLabel(1).caption(), "999999999");

  zv::test::EnterValue(window, 1, "1234567890");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, kRestricted + "999999999");
  EXPECT_EQ(window.InputLabel(1).caption(), "999999999");
}

TEST_F(NumberSystemsTest, FurtherDivisionByZeroShowsTheValuesAndItsMessageOnly) {
  NumberSystems& window = open(8);
  type(window, 1, "0");
  EXPECT_EQ(pageTexts(window), QStringList({"Value a = 63.2", "Value b = 0", kZeroDivisor}));
}

// A long value keeps the whole check on the page, moved left from its place, and a bar ending left
// of zero has its label left of its end, clear of the lines dropped there.
TEST_F(NumberSystemsTest, FurtherSubtractionOfALongValueStaysOnThePage) {
  struct Case {
    const char* name;
    int16_t index;
    QString typed, check;
  };
  const QString most = QStringLiteral("340282300000000000000000000000000000000");
  const Case cases[] = {
      // The figures only round the sums: "≈".
      {"XMostNegative", 0, "-" + most, "Check   (-3.402823 × 10³⁸) + 13.50 ≈ (-3.402823 × 10³⁸)"},
      {"YLargest", 1, most, "Check   (-3.402823 × 10³⁸) + 3.402823 × 10³⁸ ≈ 23.60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(6);
    zv::test::TypeOrEnter(window, c.index, c.typed);
    EXPECT_TRUE(pageTexts(window).contains(c.check));
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
}

TEST_F(NumberSystemsTest, DirectedNumbersModeLastsWhileTheWindowIsOpen) {
  NumberSystems& window = open(9);
  EXPECT_EQ(window.Trigger(1).text(), "Add");
  window.Trigger(1).click();
  EXPECT_EQ(window.Trigger(1).text(), "Subtract");
  open(0);
  NumberSystems& again = open(9);
  EXPECT_TRUE(InOrder(pageTexts(again), {"Answer = +63.20 + +51.723 = +114.923"}));

  // Closing the window forgets it.
  zv::WindowRegistry::instance().unloadAll();
  zv::test::RunPostedEvents();
  NumberSystems& reopened = open(9);
  EXPECT_FALSE(reopened.AddMode);
  EXPECT_EQ(reopened.Trigger(1).text(), "Add");
}

TEST_F(NumberSystemsTest, DirectedNumbersBothZeroDrawNoBars) {
  NumberSystems& window = open(9);
  const auto filled = [&] { return window.Picture1->picture().calls(DrawKind::FilledBox).size(); };
  const std::size_t withBars = filled();
  type(window, 0, "0");
  type(window, 1, "0");
  EXPECT_EQ(filled(), withBars - 3);  // the legend's squares remain
  EXPECT_TRUE(InOrder(pageTexts(window), {"x = 0", "y = 0", "Answer = 0 - 0 = 0", "Number Line."}));
  EXPECT_TRUE(NoNumberFaults(window));
}

// The number line's mark for x stands under the middle of the label of its value: the labels
// started where the marks put their values, so a bracketed negative stood half its width to the
// right, and y = -51.72 was marked under the middle of "(-60)".
TEST_F(NumberSystemsTest, DirectedNumberLineMarksStandUnderTheirLabels) {
  NumberSystems& window = open(9);
  for (int v : {-100, -60, 0, 40, 100}) {
    SCOPED_TRACE(v);
    const QString text = zv::ValueText(static_cast<double>(v));
    type(window, 0, QString::number(v));
    // The line's label is the last text of its kind (the bars' axis has a "0" of its own).
    const DrawCall* label = findText(window, text);
    for (int nth = 1; findText(window, text, nth) != nullptr; ++nth) label = findText(window, text, nth);
    ASSERT_NE(label, nullptr);
    std::vector<double> marks;
    for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Line))
      if (c.colour == zv::ColourFromNumber(1) && c.x == c.x2) marks.push_back(c.x);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0], label->x + label->textWidth / 2, 1.0);
  }
}

// A bar's name stands in the bar, white and its ink within the bar, where the bar holds the name's
// height with its margins; a shorter bar has it above in the bar's colour. On the page scaled by
// 1.28, x = 3.8 makes a bar 17 units high, which holds it.
TEST_F(NumberSystemsTest, FurtherAdditionBarHoldsItsNameWhereItsHeightAllows) {
  struct Case {
    const char* name;
    const char* x;
    bool inside;
  };
  const Case cases[] = {
      {"ShortBar", "3", false}, {"BarJustHoldingItsName", "3.8", true}, {"TallBar", "10", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(5);
    type(window, 0, QString::fromLatin1(c.x));
    const zv::Picture& p = window.Picture1->picture();
    const std::vector<DrawCall> bars = p.calls(DrawKind::FilledBox);
    const auto bar = std::find_if(bars.begin(), bars.end(), [](const DrawCall& b) { return b.x == 300; });
    ASSERT_NE(bar, bars.end());
    const QRectF barBox = QRectF(QPointF(bar->px, bar->py), QPointF(bar->px2, bar->py2)).normalized();
    const DrawCall name = zv::test::TextCall(p, QStringLiteral("x"));
    const QRectF ink = zv::test::InkBox(name);
    EXPECT_EQ(name.colour == QColor(Qt::white), c.inside);
    if (c.inside)
      EXPECT_TRUE(barBox.contains(ink)) << "ink " << ink.top() << " bar " << barBox.top();
    else
      EXPECT_LE(ink.bottom(), barBox.top());
  }
}

TEST_F(NumberSystemsTest, SequenceTermsStandEightyApart) {
  NumberSystems& window = open(10);
  std::vector<double> xs;
  for (const DrawCall& c : textCalls(window.Picture1->picture()))
    if (c.y == std::nearbyint(90 * 1.28)) xs.push_back(c.x);
  EXPECT_EQ(xs, (std::vector<double>{90, 170, 250, 330, 410, 490}));
  const QStringList steps = TextsAtY(window.Picture1->picture(), 131);
  EXPECT_EQ(steps, QStringList({"(-7) + 3 = (-4)"}));
  EXPECT_EQ(TextsAtY(window.Picture1->picture(), 164), QStringList({"2 + 3 = 5"}));

  // Eight terms close up, evenly, so that the row and its "..." stay within the page.
  type(window, 2, "8");
  xs.clear();
  for (const DrawCall& c : textCalls(window.Picture1->picture()))
    if (c.y == std::nearbyint(90 * 1.28)) xs.push_back(c.x);
  ASSERT_EQ(xs.size(), 9u);
  for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1.0) << i;
  EXPECT_LT(xs[1] - xs[0], 80);
  EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
}

// The flowchart's texts stay clear of its lines and symbols in either scale, the longest result
// (below freezing in Fahrenheit, boiling in Celsius) included.
TEST_F(NumberSystemsTest, TemperatureFlowchartFitsInEitherScale) {
  NumberSystems& window = open(11);
  for (const char* fahrenheit : {"53", "-212"}) {
    SCOPED_TRACE(fahrenheit);
    type(window, 0, QString::fromLatin1(fahrenheit));
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
  window.Trigger(1).click();
  for (const char* celsius : {"0", "100"}) {
    SCOPED_TRACE(celsius);
    type(window, 0, QString::fromLatin1(celsius));
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
  window.Trigger(1).click();
}

// The thermometer's scale reaches every temperature the input takes, and the red column stands
// on its foot and ends at the temperature read between its marks.
TEST_F(NumberSystemsTest, TheThermometerColumnEndsAtTheTemperatureOnItsScale) {
  struct Case {
    const char* name;
    bool celsius;
    QString typed;
    double degreesC;
  };
  const Case cases[] = {
      {"FahrenheitDefault", false, "53", (53 - 32) * 5 / 9.0},
      {"FahrenheitBoiling", false, "212", 100},
      {"FahrenheitBelowFreezing", false, "-10", (-10 - 32) * 5 / 9.0},
      {"FahrenheitMinus212", false, "-212", (-212 - 32) * 5 / 9.0},
      {"FahrenheitAbsoluteZero", false, "-459.67", -273.15},
      {"CelsiusFreezing", true, "0", 0},
      {"CelsiusFortyBelow", true, "-40", -40},
      {"CelsiusAbsoluteZero", true, "-273.15", -273.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(11);
    if (window.CelsiusMode != c.celsius) window.Trigger(1).click();
    zv::MessageBoxRecorder boxes;
    type(window, 0, c.typed);
    EXPECT_TRUE(boxes.calls().empty());
    const zv::Picture& page = window.Picture1->picture();
    // The marks across the thermometer's stem, top down, each with its Celsius value beside it.
    std::vector<double> markYs, column;
    for (const DrawCall& line : page.calls(DrawKind::Line)) {
      if (line.x > 500 && line.x2 - line.x == 25 && line.y == line.y2) markYs.push_back(line.y);
      if (line.colour == zv::ConsoleColour(12) && line.width > 1)
        column = {std::min(line.y, line.y2), std::max(line.y, line.y2)};
    }
    std::vector<double> marks;
    for (const DrawCall& text : page.calls(DrawKind::Text))
      if (text.x > 500 && text.text.endsWith(kDeg + "C")) marks.push_back(text.text.chopped(2).toDouble());
    ASSERT_EQ(marks.size(), markYs.size());
    ASSERT_GE(marks.size(), 2u);
    ASSERT_EQ(column.size(), 2u);
    EXPECT_LE(marks.back(), c.degreesC);
    EXPECT_GE(marks.front(), c.degreesC);
    // No mark stands for a temperature below absolute zero.
    EXPECT_GE(marks.back(), -273.15);
    EXPECT_NEAR(column[1], markYs.back(), 0.5);
    const double perDegree = (markYs.back() - markYs.front()) / (marks.front() - marks.back());
    EXPECT_NEAR(column[0], markYs.front() + (marks.front() - c.degreesC) * perDegree, 0.5);
    EXPECT_TRUE(zv::test::Fits(page));
  }
}

TEST_F(NumberSystemsTest, TemperatureScaleSwitchRestoresFiftyThree) {
  NumberSystems& window = open(11);
  type(window, 0, "100");
  window.Trigger(1).click();
  EXPECT_TRUE(window.CelsiusMode);
  EXPECT_EQ(window.Temperature, 53.0);
  EXPECT_EQ(window.SelectButton(0).text(), "Temp. " + kDeg + "C");
  EXPECT_EQ(window.InputLabel(0).caption(), "53" + kDeg + "C");
  EXPECT_EQ(window.Trigger(1).text(), "Temp. " + kDeg + "F");
}

// --- Limits ---

TEST_F(NumberSystemsTest, TypedValuesAreHeldToTheirLimits) {
  struct Case {
    const char* name;
    int subTopic;
    bool celsius;
    int index;
    QString typed;
    double expected;
    QString label;
    QString message;  // empty: no message box
  };
  const Case cases[] = {
      {"AUnderB", 1, false, 0, "100", 132, "132", kGreater + "132"},
      {"BOverA", 1, false, 1, "5000", 2700, "2700", kRestricted + "2700"},
      {"AddendTooLarge", 0, false, 0, "12345678", 9999999, "9999999", kRestricted + "9999999"},
      {"DivisorTooLarge", 3, false, 0, "100", 99, "99", kRestricted + "99"},
      {"TwelveTerms", 10, false, 2, "12", 8, "8", kRestricted + "8"},
      {"OneTerm", 10, false, 2, "1", 2, "2",
       "Your input value is out of range and must be greater than or equal to 2"},
      // Beyond the 16-bit field: the count in use stays, and the learner is told why.
      {"FortyThousandTerms", 10, false, 2, "40000", 5, "5",
       "Your input value is out of range and must be less than or equal to 32767"},
      // A temperature exists down to absolute zero: below freezing it is taken as typed (it was
      // held at 0 degrees C without a word, and every degree F from -31 to 31 was refused).
      {"CelsiusNegative", 11, true, 0, "-5", -5, "(-5)" + kDeg + "C", ""},
      {"CelsiusFortyBelow", 11, true, 0, "-40", -40, "(-40)" + kDeg + "C", ""},
      {"CelsiusFarBelow", 11, true, 0, "-150", -150, "(-150)" + kDeg + "C", ""},
      {"CelsiusBelowAbsoluteZero", 11, true, 0, "-300", -273.15, "(-273.15)" + kDeg + "C",
       kGreater + "(-273.15)" + kDeg + "C"},
      {"CelsiusTooHot", 11, true, 0, "150", 100, "100" + kDeg + "C", kLess + "100" + kDeg + "C"},
      {"FahrenheitZero", 11, false, 0, "0", 0, "0" + kDeg + "F", ""},
      {"FahrenheitBelowFreezing", 11, false, 0, "10", 10, "10" + kDeg + "F", ""},
      {"FahrenheitMinusThirty", 11, false, 0, "-31", -31, "(-31)" + kDeg + "F", ""},
      {"FahrenheitBelowAbsoluteZero", 11, false, 0, "-500", -459.67, "(-459.67)" + kDeg + "F",
       kGreater + "(-459.67)" + kDeg + "F"},
      {"FahrenheitTooHot", 11, false, 0, "300", 212, "212" + kDeg + "F", kLess + "212" + kDeg + "F"},
      {"DirectedTooLarge", 9, false, 0, "150", 100, "100", kRestricted + "100"},
      {"SignedSumUnlimited", 5, false, 0, "-1234.5", -1234.5, "(-1234.5)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& window = open(c.subTopic);
    if (window.CelsiusMode != c.celsius) window.Trigger(1).click();
    zv::MessageBoxRecorder boxes;
    type(window, static_cast<int16_t>(c.index), c.typed);
    const double value = c.subTopic == 10   ? window.TermCount
                         : c.subTopic == 11 ? window.Temperature
                         : c.subTopic == 5  ? window.ValueX
                         : c.index == 0     ? window.ValueA
                                            : window.ValueB;
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(window.InputLabel(c.index).caption(), c.label);
    ASSERT_EQ(boxes.calls().size(), c.message.isEmpty() ? 0u : 1u);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(boxes.calls()[0].text, c.message);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    }
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// --- Random pages ---

TEST_F(NumberSystemsTest, CountButtonStepsThroughTheFourViews) {
  NumberSystems& window = open(4);
  struct View {
    QString caption, nextButton, firstText;
  };
  const View views[] = {
      {"NUMBER SYSTEMS:   Decimal Parts.", "Positive Integer", "Decimal Parts (tenths)"},
      {"NUMBER SYSTEMS:   Counting in Positive Integers.", "Neg. Integer", "0"},
      {"NUMBER SYSTEMS:   Counting in Negative Integers.", "Units, Tens etc", "0"},
      {"NUMBER SYSTEMS:   Units, Tens, Hundreds etc.", "Decimal Parts", "Units."},
  };
  EXPECT_EQ(window.Trigger(0).text(), "Decimal Parts");
  for (const View& v : views) {
    SCOPED_TRACE(v.caption.toStdString());
    window.Trigger(0).click();
    EXPECT_EQ(window.caption(), v.caption);
    EXPECT_EQ(window.Trigger(0).text(), v.nextButton);
    EXPECT_TRUE(pageTexts(window).contains(v.firstText));
    EXPECT_TRUE(pageTexts(window).contains("Negative Integers -1,  -2,  -3,  -4,  ......-n"));
  }
  // The tenth tenth is 1 and the tenth hundredth .1.
  window.Trigger(0).click();
  const QStringList tenths = TextsAtY(window.Picture1->picture(), 140);
  EXPECT_EQ(tenths, QStringList({"1", ".1", ".01"}));
}

// The place-value tables are read row by row, in the order of their columns: the Tens and
// Hundreds columns were read before the Units and Thousands ones, and the hundredths heading ran
// into the thousandths one ("(hundredths)Decimal Parts").
TEST_F(NumberSystemsTest, PlaceValueTablesAreReadRowByRow) {
  NumberSystems& window = open(4);
  const QStringList lines[] = {zv::PageLines(window.Picture1->picture()),
                               (window.Trigger(0).click(), zv::PageLines(window.Picture1->picture()))};
  const QString expected[][2] = {
      {"Units. Tens. Hundreds. Thousands.", "10 100 1000 10000"},
      {"Decimal Parts (tenths) Decimal Parts (hundredths) Decimal Parts (thousandths)", ".2 .02 .002"},
  };
  for (int view = 0; view < 2; ++view) {
    SCOPED_TRACE(view);
    for (const QString& line : expected[view])
      EXPECT_TRUE(lines[view].contains(line)) << lines[view].join(" | ").toStdString();
  }
}

// The addition page's place-value table is read whole, its headings from the left before the digits
// under them: read by rows, "Tens Units" came after the digits, and a zero's row before them.
TEST_F(NumberSystemsTest, AdditionPlaceValueTableIsReadHeadingsFirst) {
  NumberSystems& window = open(0);
  const QString headings = "Millions, Hundred Thousands, Ten Thousands, Thousands, Hundreds, Tens, Units";
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_TRUE(InOrder(lines, {"Place Value.", headings, "1 2 3 4 5 6 7", "6 5 4 3 2 1", "1 0 0"}))
      << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines.filter(QStringLiteral("Tens Units")).isEmpty()) << lines.join(" | ").toStdString();
}

TEST_F(NumberSystemsTest, CountingLinesAreMultiplesOfTheirStep) {
  NumberSystems& window = open(4);
  window.Trigger(0).click();
  for (int view = 2; view <= 3; ++view) {
    SCOPED_TRACE(view);
    window.Trigger(0).click();
    const QStringList line = TextsAtY(window.Picture1->picture(), 90);
    ASSERT_EQ(line.size(), 9);
    EXPECT_EQ(line[0], "0");
    const QString first = line[1].mid(2);  // ", 7" or ", (-7)"
    const int step = view == 2 ? first.toInt() : first.mid(2, first.size() - 3).toInt();
    ASSERT_GE(step, 1);
    ASSERT_LE(step, 9);
    // The step as the line above names it, one blank after "=".
    const QString n = QString::number(step);
    EXPECT_TRUE(pageTexts(window).contains(view == 2 ? "Integer count value = " + n
                                                     : "Integer Count value = (-" + n + ")"));
    for (int i = 1; i <= 8; ++i) {
      const QString value = QString::number(i * step);
      EXPECT_EQ(line[i], view == 2 ? ", " + value : ", (-" + value + ")") << i;
    }
  }
}

// The entries of a matrix page drawn in `colour` between x from and x to at logical y.
QStringList EntriesAt(const zv::Picture& picture, int32_t colour, double from, double to, int y) {
  QStringList out;
  for (const DrawCall& c : picture.calls(DrawKind::Text))
    if (c.colour == zv::ColourFromNumber(colour) && c.x >= from && c.x < to &&
        c.y == std::nearbyint(y * 1.28))
      out << c.text;
  return out;
}

TEST_F(NumberSystemsTest, MatrixSumEqualsAPlusBInAllThreePlaces) {
  seedRandom(7);
  NumberSystems& window = open(12);
  const zv::Picture& page = window.Picture1->picture();
  QStringList diagonal;
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const int y = 195 - 23 + 16 * r;
    const QStringList a = EntriesAt(page, 12, 150, 260, y), b = EntriesAt(page, 9, 300, 410, y),
                      c = EntriesAt(page, 4, 455, 570, y);
    const int tableY = 30 + 5 + 20 * (r + 1);
    const QStringList ta = EntriesAt(page, 0, 60 + 40, 60 + 175, tableY),
                      tb = EntriesAt(page, 0, 260 + 40, 260 + 175, tableY),
                      tc = EntriesAt(page, 0, 460 + 40, 460 + 175, tableY);
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(b.size(), 3);
    ASSERT_EQ(c.size(), 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(a[k].toInt(), 0);
      EXPECT_LE(a[k].toInt(), 8);
      EXPECT_EQ(c[k].toInt(), a[k].toInt() + b[k].toInt()) << k;
    }
    EXPECT_EQ(ta, a);
    EXPECT_EQ(tb, b);
    EXPECT_EQ(tc, c);
    diagonal << a[r] + " + " + b[r] + " = " + c[r];
  }
  const QStringList calc = calcTexts(window);
  EXPECT_EQ(calc, QStringList({"For example, adding:", "Top left matrix positions.  " + diagonal[0],
                               "Middle matrix positions.    " + diagonal[1],
                               "Lower right matrix positions.    " + diagonal[2]}));
  EXPECT_EQ(window.Trigger(0).text(), "Next Set?");
}

TEST_F(NumberSystemsTest, MatrixProductMatchesItsWorking) {
  seedRandom(11);
  NumberSystems& window = open(13);
  const zv::Picture& page = window.Picture1->picture();
  const QStringList calc = calcTexts(window);
  ASSERT_EQ(calc.size(), 10);
  for (int i = 0; i < 3; ++i) {
    const QStringList products = EntriesAt(page, 2, 240, 400, 37 + 16 * i);
    ASSERT_EQ(products.size(), 3) << i;
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(QString("%1,%2").arg(i).arg(j).toStdString());
      // "a x b + c x d": the working printed at the same row and column.
      const QStringList parts = calc[3 * i + j].split(' ');
      ASSERT_EQ(parts.size(), 7);
      EXPECT_EQ(products[j].toInt(),
                parts[0].toInt() * parts[2].toInt() + parts[4].toInt() * parts[6].toInt());
    }
  }
  EXPECT_EQ(calc.last(), "Showing how the resulting matrix figures are calculated.");
  // A (3 by 2) times B (2 by 3): the rule says columns of A against rows of B, and fits the page.
  EXPECT_TRUE(pageTexts(window).contains(
      "A and B can be multiplied as the number of columns in A equals the number of rows in B."));
  EXPECT_TRUE(zv::test::TextsWithinWidth(page));
}

TEST_F(NumberSystemsTest, EveryRedrawDrawsNewMatrices) {
  seedRandom(3);
  NumberSystems& window = open(12);
  const QStringList first = calcTexts(window);
  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    window.Trigger(0).click();
    changed = calcTexts(window) != first;
  }
  EXPECT_TRUE(changed);
}

// Long values keep every text within the page: the values and sum of Further Subtraction, the
// decimal-places check of Further Multiplication, the four sign rows and the check of Further
// Division, the values of a sequence (each ran past the page's right edge).
TEST_F(NumberSystemsTest, LongValuesKeepEveryTextWithinThePage) {
  const zv::test::PageCase cases[] = {
      {"SubtractionLargest", 6, {{0, "3.402823e+38"}, {1, "3.402823e+38"}}},
      {"SubtractionMostNegative", 6, {{0, "-3.402823e+38"}, {1, "-3.402823e+38"}}},
      {"MultiplicationLongDecimals", 7, {{0, "98.7654321"}, {1, "98.7654321"}}},
      {"DivisionBySmallDecimal", 8, {{1, "0.0123456789"}}},
      {"DivisionOfSmallDecimal", 8, {{0, "0.0123456789"}}},
      {"SequenceNegativeDifference", 10, {{1, "-12.5"}}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& w = zv::test::OpenTyped<NumberSystems>(c);
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Picture1->picture()));
  }
}

// On Further Subtraction no bar's pale guide line runs through another bar's value: a label a
// later bar's line would cross stands on the other side of its bar's end.
TEST_F(NumberSystemsTest, NoGuideLineCrossesABarsValue) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList labels;
  };
  const Case cases[] = {
      {"XJustShorterThanY", {{0, "12"}}, {"12", "13.50", "(-1.50)"}},
      {"XWithADecimal", {{0, "12.5"}}, {"12.50", "13.50", "(-1)"}},
      {"NegativeY", {{1, "-7"}}, {"23.60", "(-7)", "30.60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSystems& w = zv::test::OpenTyped<NumberSystems>({c.name, 6, c.typed});
    for (const QString& label : c.labels) EXPECT_TRUE(zv::test::NoLineThrough(w.Picture1->picture(), label));
  }
}

}  // namespace
