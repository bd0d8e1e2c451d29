// The Fractions window driven as a learner drives it: a sub-topic chosen, values typed in the
// input window, the pages read back from the picture's draw log.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Clipboard.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/OutputPageTest.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/FractionDrawing.h"
#include "topics/arithmetic/Fractions.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::Fractions;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

// Said where the second fraction of a subtraction is the larger: the difference, negative, exists.
const QString kPositiveOnly = QStringLiteral("This page draws only a positive difference.");
QString NegativeDifferenceLine(const QString& difference) {
  return QStringLiteral("The difference is negative: ") + difference + QLatin1Char('.');
}
// Said where a fraction's denominator is 0, in place of the working that would divide by it.
const QString kOverZero = QStringLiteral("A denominator is 0, and a division by 0 has no value.");

class FractionsTest : public zv::test::TopicWindowTest<Fractions> {
 protected:
  static void typeAll(Fractions& window, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      type(window, static_cast<int16_t>(i), QString::number(values[i]));
  }

  static std::vector<DrawCall> calls(const Fractions& window, DrawKind kind) {
    return window.Picture1->picture().calls(kind);
  }
};

// `expected` appear in `actual` one after another.
::testing::AssertionResult Contiguous(const QStringList& actual, const QStringList& expected) {
  for (int i = 0; i + expected.size() <= actual.size(); ++i)
    if (actual.mid(i, expected.size()) == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no run " << expected.join(QStringLiteral(" | ")).toStdString()
                                       << " in: " << actual.join(QStringLiteral(" | ")).toStdString();
}

QColor Colour(int32_t number) { return zv::ColourFromNumber(number); }

// --- Setting up ---

TEST_F(FractionsTest, EachSubTopicShowsItsValueButtonsTriggerAndToolbar) {
  struct Case {
    int subTopic;
    QString page;
    QStringList buttons;
    QStringList labels;
  };
  const Case cases[] = {
      {0, "Proper and Improper Fractions.", {"Decimal No."}, {"1.25"}},
      {1, "Mixed Numbers.", {"Decimal No."}, {"1.25"}},
      {2, "Addition of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
      {3, "Subtraction of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
      {4, "Multiplication of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
      {5, "Division of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
      {6, "Fractions to Decimals.", {"n", "d"}, {"2", "5"}},
      {7, "Fractions to Percentages.", {"n", "d"}, {"2", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    Fractions& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "FRACTIONS:   " + c.page);
    // Each value button opens the input window with the value's key.
    const QString key = c.subTopic < 2 ? "Positive Decimal No." : "Positive Integer No.";
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, QStringList(c.buttons.size(), key));
    EXPECT_EQ(zv::ToolbarFlags[Fractions::Slot], 7);  // print, copy, notes
    EXPECT_FALSE(window.Trigger(0).isHidden());
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(window.Trigger(1).isHidden());
    EXPECT_TRUE(window.Trigger(2).isHidden());
    EXPECT_TRUE(calcTexts(window).isEmpty());  // no calculations page
  }
}

TEST_F(FractionsTest, ContentsTreeNodesOpenTheirSubTopics) {
  // Nodes 79 to 86 are the window's eight sub-topics.
  for (int node = 79; node <= 86; ++node) {
    SCOPED_TRACE(node);
    zv::SubTopic[Fractions::Slot] = node - 79;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("Fractions"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    EXPECT_TRUE(zv::CurrentForm.is(window));
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("FRACTIONS:   "))) << node;
  }
}

// --- Typed values ---

TEST_F(FractionsTest, TypedValueLastsThroughRedrawsUntilTheSubTopicIsChosenAgain) {
  Fractions& window = open(3);
  type(window, 1, QStringLiteral("7"));
  EXPECT_EQ(window.Denominator1, 7);
  EXPECT_EQ(window.InputLabel(1).caption(), "7");
  EXPECT_TRUE(pageTexts(window).contains("d1 = 7"));
  window.Form_Resize();
  EXPECT_EQ(window.Denominator1, 7);
  EXPECT_TRUE(pageTexts(window).contains("d1 = 7"));

  open(2);
  EXPECT_EQ(window.Denominator1, 5);
  EXPECT_EQ(window.InputLabel(1).caption(), "5");
  EXPECT_TRUE(pageTexts(window).contains("d1 = 5"));
}

TEST_F(FractionsTest, TypedWholeNumberBeyondSixteenBitsIsHeldAndTheLearnerTold) {
  Fractions& window = open(6);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("40000"));
  EXPECT_EQ(window.Numerator1, 32767);
  EXPECT_EQ(window.InputLabel(0).caption(), "32767");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_TRUE(InOrder(pageTexts(window), {"32767", "5", "= 32767 \u00F7 5", "=  6553.4"}));
}

// --- Conversion pages ---

using zv::test::PageCase;

class ConversionPages : public FractionsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ConversionPages, ShowTheWorkedExample) { zv::test::RunPageCase<Fractions>(GetParam()); }

using namespace zv::test::signs;

INSTANTIATE_TEST_SUITE_P(
    Fractions, ConversionPages,
    ::testing::Values(
        PageCase{"ImproperFractionFromTheDefault",
                 0,
                 {},
                 {"Decimal Number = 1.25", "Expressed as an Improper Fraction", "125", "100",
                  "To simplify fraction Numerator and Denominator divided by 25",
                  "As a simplified Improper Fraction", "5", "4", "Check. 5" + kSpacedDivide + "4 = 1.25",
                  "Examples.", "Decimal Number = 0.25 : 4.625",
                  "Proper Fraction: Numerator less than Denominator.",
                  "Improper Fraction: Numerator equal to or greater than Denominator."},
                 {},
                 {}},
        PageCase{"ProperFraction",
                 0,
                 {{0, "0.25"}},
                 {"Decimal Number = 0.25", "Expressed as a Proper Fraction =", "25", "100",
                  "To simplify fraction Numerator and Denominator are divided by 25",
                  "As a simplified Proper Fraction =", "1", "4", "Check. 1" + kSpacedDivide + "4 = 0.25"},
                 {},
                 {}},
        PageCase{"ImproperFractionSimplifiedBy125",
                 0,
                 {{0, "1.375"}},
                 {"1375", "1000", "To simplify fraction Numerator and Denominator divided by 125", "11", "8",
                  "Check. 11" + kSpacedDivide + "8 = 1.375"},
                 {},
                 {}},
        // The greatest common divisor, however large: 3125/100000 is 1/32.
        PageCase{"LargeCommonDivisor",
                 0,
                 {{0, "0.03125"}},
                 {"3125", "100000", "To simplify fraction Numerator and Denominator are divided by 3125", "1",
                  "32", "Check. 1" + kSpacedDivide + "32 = 0.03125"},
                 {},
                 {"160"}},
        // A fraction already in its lowest terms shows no simplification.
        PageCase{"AlreadyInLowestTerms",
                 0,
                 {{0, "0.7"}},
                 {"Expressed as a Proper Fraction =", "7", "10", "Check. 7" + kSpacedDivide + "10 = 0.7"},
                 {},
                 {"As a simplified Proper Fraction ="}},
        PageCase{"MixedNumberFromTheDefault",
                 1,
                 {},
                 {"Decimal Number = 1.25", "Expressed as a Mixed Number   1", "25", "100",
                  "To simplify fraction Numerator and Denominator are divided by 25",
                  "As a simplified Mixed Number   1", "1", "4"},
                 {},
                 {}},
        PageCase{"MixedNumberSimplifiedBy125",
                 1,
                 {{0, "4.625"}},
                 {"Decimal Number = 4.625", "Expressed as a Mixed Number   4", "625", "1000",
                  "To simplify fraction Numerator and Denominator are divided by 125",
                  "As a simplified Mixed Number   4", "5", "8", "Numbers with whole and fractional parts.",
                  "Fractions are simplified by finding the Highest",
                  "Common Factor of the numerator and the denominator.", "See topic Highest Common Factor.",
                  "Example.", "Decimal Number = 4.625"},
                 {},
                 {"See topic Lowest Common Multiple."}},
        PageCase{"NoMixedNumberBelowOne",
                 1,
                 {{0, "0.75"}},
                 {"Decimal Number = 0.75", "0.75 will not produce a Mixed Number.",
                  "Numbers with whole and fractional parts."},
                 {},
                 {"Expressed as a Mixed Number   0"}},
        PageCase{"FractionToDecimal",
                 6,
                 {},
                 {"2", "5", "2", "5", "= 2" + kSpacedDivide + "5", "=  .4", "n", "d",
                  "Divide the denominator into the numerator.", "Examples.", "13", "15", ",", "34", "10",
                  "Equation Editor.", "1 / 12 or 24 / 6"},
                 {},
                 {}},
        PageCase{"FractionToPercentage",
                 7,
                 {},
                 {"2", "5", "\u00D7 100%", "=  (2" + kSpacedDivide + "5) \u00D7 100%", "= 40%", "n", "d",
                  "\u00D7 100%", "Divide n by d and multiply by 100.", "Example.", "7", "8",
                  "Equation Editor.", "1 / 4 or 5 / 64"},
                 {},
                 {}},
        // A fraction over 0 has no decimal and no percentage: the page says so, not a blank.
        PageCase{"FractionOverZeroToDecimal",
                 6,
                 {{1, "0"}},
                 {"= 2" + kSpacedDivide + "0", "= none: a division by 0 has no value."},
                 {},
                 {}},
        PageCase{"FractionOverZeroToPercentage",
                 7,
                 {{1, "0"}},
                 {"=  (2" + kSpacedDivide + "0) \u00D7 100%", "= none: a division by 0 has no value."},
                 {},
                 {}}),
    zv::test::CaseName());

// Whole numbers end the page after one line.
TEST_F(FractionsTest, WholeDecimalValueEndsThePage) {
  struct Case {
    int subTopic;
    QString typed;
    QStringList page;
  };
  const Case cases[] = {{0, "3", {"Decimal Number = 3", "3 is a Whole Number"}},
                        {1, "2", {"Decimal Number = 2", "2 is a Whole Number"}},
                        {0, "0", {"Decimal Number = 0", "0 is a Whole Number"}},
                        // held at the largest value, shown in exponent form: still a whole number
                        {1,
                         QStringLiteral("1") + QString(39, QChar('0')),
                         {"Decimal Number = 3.402823 × 10³⁸", "3.402823 × 10³⁸ is a Whole Number"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Fractions& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;  // the held value is told
    type(window, 0, c.typed);
    EXPECT_EQ(pageTexts(window), c.page) << c.typed.toStdString();
    const DrawCall line = textCall(window, c.page[1]);
    EXPECT_EQ(line.x, 80);
    EXPECT_EQ(line.colour, Colour(c.subTopic == 0 ? 2 : 12));
  }
}

// A decimal shown in exponent form below 1E-04 is a proper fraction of its digits, never whole.
TEST_F(FractionsTest, ATinyDecimalIsAProperFraction) {
  Fractions& window = open(0);
  type(window, 0, "0.0000000000000001");
  EXPECT_TRUE(InOrder(pageTexts(window),
                      {"Decimal Number = 1 × 10⁻¹⁶", "Expressed as a Proper Fraction =", "1",
                       "10000000000000000", "Check. 1" + zv::DividedBy() + "10000000000000000 = 1 × 10⁻¹⁶"}));
  EXPECT_FALSE(findText(window, "1 × 10⁻¹⁶ is a Whole Number"));
}

TEST_F(FractionsTest, FractionToDecimalAndPercentageRows) {
  struct Case {
    int subTopic;
    int n, d;
    QString row;
  };
  const Case cases[] = {{6, 7, 4, "=  1.75"},
                        {6, 1, 8, "=  .125"},
                        // Seven digits and two decimals round 5/7 and 1/3.
                        {6, 5, 7, "\u2248  .7142857"},
                        {7, 1, 8, "= 12.50%"},
                        {7, 1, 3, "\u2248 33.33%"},
                        {7, 2, 5, "= 40%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.toStdString());
    Fractions& window = open(c.subTopic);
    typeAll(window, {c.n, c.d});
    EXPECT_TRUE(pageTexts(window).contains(c.row));
  }
  // 7/4: the pie shows the whole part 1 and then 3 of 4 parts; the fraction row keeps 7/4.
  Fractions& window = open(6);
  typeAll(window, {7, 4});
  EXPECT_TRUE(InOrder(pageTexts(window), {"1", "3", "4", "7", "4", "= 7" + kSpacedDivide + "4"}));
}

TEST_F(FractionsTest, ZeroDenominatorLeavesOutThePieAndTheQuotient) {
  for (int subTopic : {6, 7}) {
    SCOPED_TRACE(subTopic);
    Fractions& window = open(subTopic);
    type(window, 1, QStringLiteral("0"));
    const QStringList shown = pageTexts(window);
    EXPECT_TRUE(NoNumberFaults(shown));
    EXPECT_TRUE(calls(window, DrawKind::Pie).empty());
    EXPECT_TRUE(calls(window, DrawKind::Circle).empty());
    // The result's row is left out whole: no "=" (nor "= %") with nothing after it.
    EXPECT_FALSE(shown.contains(QStringLiteral("=")));
    EXPECT_FALSE(shown.contains(QStringLiteral("= %")));
    EXPECT_TRUE(shown.contains(subTopic == 6 ? QStringLiteral("Divide the denominator into the numerator.")
                                             : QStringLiteral("Divide n by d and multiply by 100.")));
  }
}

// --- Arithmetic pages ---

struct ArithmeticCase {
  const char* name;
  int subTopic;
  std::vector<int> values;  // n1, d1, n2, d2 typed ({} keeps the defaults)
  QStringList inOrder;
  QStringList absent;
};

class ArithmeticPages : public FractionsTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(ArithmeticPages, ShowTheWorkedExample) {
  const ArithmeticCase& c = GetParam();
  Fractions& window = open(c.subTopic);
  typeAll(window, c.values);
  const QStringList shown = pageTexts(window);
  EXPECT_TRUE(InOrder(shown, c.inOrder));
  for (const QString& a : c.absent) EXPECT_FALSE(shown.contains(a)) << a.toStdString();
  EXPECT_TRUE(NoNumberFaults(shown));
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, ArithmeticPages,
    ::testing::Values(ArithmeticCase{"AdditionDefault",
                                     2,
                                     {},
                                     {"2",
                                      "5",
                                      "+",
                                      "1",
                                      "8",
                                      "Find LCM of 5 and 8.",
                                      "16",
                                      "40",
                                      "+",
                                      "5",
                                      "40",
                                      "n1 = n1" + kSpacedTimes + "8 : n2 = n2" + kSpacedTimes + "5",
                                      "=",
                                      "21",
                                      "40",
                                      "2",
                                      "5",
                                      "+",
                                      "1",
                                      "8",
                                      "=",
                                      "21",
                                      "40",
                                      "n1 = 2",
                                      "d1 = 5",
                                      "n2 = 1",
                                      "d2 = 8",
                                      "n1",
                                      "d1",
                                      "+",
                                      "n2",
                                      "d2",
                                      "n = numerator : d = denominator.",
                                      "See topic Lowest Common Multiple.",
                                      "Note. To add fractions denominators must be the same.",
                                      "Examples.",
                                      "7",
                                      "8",
                                      "+",
                                      "1",
                                      "4",
                                      ":",
                                      "23",
                                      "5",
                                      "+",
                                      "5",
                                      "16",
                                      "+",
                                      "2",
                                      "32",
                                      "Equation Editor.",
                                      "(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"},
                                     {"Numerator and Denominator both"}},
                      ArithmeticCase{
                          "AdditionOfHalves",
                          2,
                          {1, 2, 1, 2},
                          {"1", "2", "1", "2", "n1 = n1" + kSpacedTimes + "1 : n2 = n2" + kSpacedTimes + "1",
                           "=", "2", "2", "= 1"},
                          {"Find LCM of 2 and 2."}},
                      ArithmeticCase{"AdditionSimplifiedToAMixedNumber",
                                     2,
                                     {3, 4, 3, 4},
                                     {"=", "6", "4", "= 1", "2", "4", "Numerator and Denominator both",
                                      "divided by 2", "= 1", "1", "2"},
                                     {}},
                      // Whole only when it is one: 3/1 + 1/250 is 751/250, a mixed number.
                      ArithmeticCase{"AdditionWholeOnlyWhenExact",
                                     2,
                                     {3, 1, 1, 250},
                                     {"750", "250", "1", "250", "=", "751", "250", "= 3", "1", "250"},
                                     {}},
                      // The true lowest common multiple, beyond 100 multiples of either denominator.
                      ArithmeticCase{"AdditionLcmBeyondAHundredMultiples",
                                     2,
                                     {1, 101, 1, 103},
                                     {"Find LCM of 101 and 103.", "103", "10403", "101", "10403",
                                      "n1 = n1" + kSpacedTimes + "103 :", "n2 = n2" + kSpacedTimes + "101",
                                      "=", "204", "10403"},
                                     {"10100"}},
                      ArithmeticCase{"SubtractionDefault",
                                     3,
                                     {},
                                     {"find LCM of 5 and 8.", "16", "40", "-", "5", "40", "=", "11", "40",
                                      "Note. To subtract fractions denominators must be the same.",
                                      "Example.", "3", "5", "-", "1", "8", "(3 / 5) - (1 / 8)"},
                                     {"Numerator and Denominator both"}},
                      ArithmeticCase{"SubtractionToZero", 3, {1, 4, 1, 4}, {"=", "0", "4", "= 0"}, {}},
                      ArithmeticCase{"MultiplicationDefault",
                                     4,
                                     {},
                                     {"n1 = 2",
                                      "d1 = 5",
                                      "n2 = 1",
                                      "d2 = 8",
                                      "2",
                                      "5",
                                      "\u00D7",
                                      "1",
                                      "8",
                                      "=",
                                      "2" + kSpacedTimes + "1",
                                      "5" + kSpacedTimes + "8",
                                      "=",
                                      "2",
                                      "40",
                                      "=",
                                      "2",
                                      "40",
                                      "Numerator and Denominator both",
                                      "divided by 2",
                                      "=",
                                      "1",
                                      "20",
                                      "Graphical representation of multiplying fractions.",
                                      "Step 1.",
                                      "Step 2.",
                                      "n1",
                                      "d1",
                                      "\u00D7",
                                      "n2",
                                      "d2",
                                      "=",
                                      "n1" + kSpacedTimes + "n2",
                                      "d1" + kSpacedTimes + "d2",
                                      "n = numerator : d = denominator.",
                                      "Example.",
                                      "9",
                                      "15",
                                      "\u00D7",
                                      "8",
                                      "2",
                                      "(9 / 15)" + kSpacedTimes + "(8 / 2)"},
                                     {}},
                      ArithmeticCase{"DivisionDefault",
                                     5,
                                     {},
                                     {"Explanation of fractions division.",
                                      "How many",
                                      "1",
                                      "8",
                                      "parts are there in",
                                      "2",
                                      "5",
                                      "of a whole?",
                                      "2",
                                      "5",
                                      "\u00F7",
                                      "1",
                                      "8",
                                      "=",
                                      "2" + kSpacedTimes + "8",
                                      "5" + kSpacedTimes + "1",
                                      "=",
                                      "16",
                                      "5",
                                      "= 3",
                                      "1",
                                      "5",
                                      "Ans. 3.20",
                                      "Step 1.",
                                      "Step 2.",
                                      "n1",
                                      "d1",
                                      "\u00F7",
                                      "n2",
                                      "d2",
                                      "=",
                                      "n1" + kSpacedTimes + "d2",
                                      "d1" + kSpacedTimes + "n2",
                                      "Invert n2, d2 and multiply.",
                                      "Example.",
                                      "25",
                                      "12",
                                      "\u00F7",
                                      "1",
                                      "6",
                                      "(25 / 12)" + kSpacedDivide + "(1 / 6)"},
                                     {"Numerator and Denominator both"}},
                      // A zero denominator: no common denominator, no result, no pie for that fraction; the
                      // page says why in words (it was left blank, and named an "LCM of 5 and 0").
                      ArithmeticCase{"AdditionZeroDenominator",
                                     2,
                                     {2, 5, 1, 0},
                                     {"2", "5", "+", "1", "0", kOverZero, "n2 = 1", "d2 = 0", "n1"},
                                     {"3", "=", "Find LCM of 5 and 0."}},
                      ArithmeticCase{"AdditionFirstDenominatorZero",
                                     2,
                                     {1, 0, 1, 8},
                                     {"1", "0", "+", "1", "8", kOverZero, "n1 = 1", "d1 = 0"},
                                     {"=", "Find LCM of 0 and 8."}},
                      // A fraction over 0 has no product: 1/0 x 0/8 is not "0/0", 2/0 x 1/8 not "2/0".
                      ArithmeticCase{"MultiplicationZeroDenominator",
                                     4,
                                     {2, 0, 1, 8},
                                     {"2", "0", "\u00D7", "1", "8", kOverZero, "Step 1."},
                                     {"2" + kSpacedTimes + "1", "0" + kSpacedTimes + "8",
                                      "Numerator and Denominator both"}},
                      ArithmeticCase{"MultiplicationZeroOverZeroDenominator",
                                     4,
                                     {1, 0, 0, 8},
                                     {"1", "0", "\u00D7", "0", "8", kOverZero, "Step 1."},
                                     {"1" + kSpacedTimes + "0", "0" + kSpacedTimes + "8"}},
                      // Dividing by a zero fraction, or with a denominator of 0, is a division by zero: no
                      // inverted product, no result, answer or question, and the words that say why.
                      ArithmeticCase{"DivisionByAZeroFraction",
                                     5,
                                     {2, 5, 0, 8},
                                     {"n2 = 0", "2", "5", "\u00F7", "0", "8",
                                      "0/8 is 0, and a division by 0 has no value.", "Step 1.", "Step 2."},
                                     {"2" + kSpacedTimes + "8", "16", "= 0", "Ans. 3.20"}},
                      ArithmeticCase{"DivisionByAFractionOverZero",
                                     5,
                                     {2, 5, 1, 0},
                                     {"d2 = 0", "2", "5", "\u00F7", "1", "0", kOverZero, "Step 1.", "Step 2.",
                                      "Invert n2, d2 and multiply."},
                                     {"2" + kSpacedTimes + "0", "5" + kSpacedTimes + "1", "= 0", "Ans. 0"}},
                      ArithmeticCase{"DivisionOfAFractionOverZero",
                                     5,
                                     {2, 0, 1, 8},
                                     {"d1 = 0", "2", "0", "\u00F7", "1", "8", kOverZero, "Step 1."},
                                     {"2" + kSpacedTimes + "8", "0" + kSpacedTimes + "1", "16"}}),
    zv::test::CaseName());

// The answer to "How many ... parts" is the quotient to two decimals: "≈" where they only round
// it (14/15 is no 0.93). Too long for the question's line, it stands under its end clear of the
// fractions, smaller where it needs (at 2/5 ÷ 32767/8 it ran into the denominator 5).
TEST_F(FractionsTest, TheDivisionsAnswerIsSaidToBeRoundedWhereItIs) {
  const struct {
    std::vector<int> values;
    QString answer;
  } cases[] = {
      {{2, 5, 1, 8}, "Ans. 3.20"},
      {{7, 3, 5, 2}, "Ans. \u2248 0.93"},
      {{1, 3, 1, 1}, "Ans. \u2248 0.33"},
      {{1, 32767, 32767, 1}, "Ans. \u2248 9.313794 \u00D7 10\u207B\u00B9\u2070"},
      {{2, 5, 32767, 8}, "Ans. \u2248 9.765923 \u00D7 10\u207B\u2075"},
      {{0, 5, 1, 8}, "Ans. 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    Fractions& window = open(5);
    typeAll(window, c.values);
    EXPECT_TRUE(pageTexts(window).contains(c.answer)) << pageTexts(window).join(" | ").toStdString();
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
}

// The question "How many n2/d2 parts are there in n1/d1 of a whole?" is asked only where it has an
// answer: a fraction over 0 is no number, and no count of parts of 0 makes a whole.
TEST_F(FractionsTest, TheDivisionsQuestionIsAskedOnlyWhereItHasAnAnswer) {
  const struct {
    std::vector<int> values;
    bool asked;
  } cases[] = {{{2, 5, 1, 8}, true},  {{0, 5, 1, 8}, true},  {{2, 0, 1, 8}, false},
               {{2, 5, 1, 0}, false}, {{2, 5, 0, 8}, false}, {{0, 0, 0, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.values[0] << "/" << c.values[1] << " / " << c.values[2] << "/"
                                    << c.values[3]);
    Fractions& window = open(5);
    typeAll(window, c.values);
    const QStringList shown = pageTexts(window);
    for (const char* piece :
         {"Explanation of fractions division.", "How many", "parts are there in", "of a whole?"})
      EXPECT_EQ(shown.contains(QLatin1String(piece)), c.asked) << piece;
  }
}

// The largest and zero values on every fraction page: exact results, no fault shown.
TEST_F(FractionsTest, ExtremeValuesStayExact) {
  const std::vector<int> extremes[] = {{32767, 32767, 32767, 32766}, {32767, 1, 1, 32767}, {0, 0, 0, 0}};
  for (int subTopic = 2; subTopic <= 7; ++subTopic) {
    for (const std::vector<int>& values : extremes) {
      SCOPED_TRACE(testing::Message() << subTopic << ": " << values[0] << "/" << values[1] << ", "
                                      << values[2] << "/" << values[3]);
      Fractions& window = open(subTopic);
      zv::MessageBoxRecorder boxes;  // subtraction may refuse some of them
      typeAll(window, subTopic >= 6 ? std::vector<int>(values.begin(), values.begin() + 2) : values);
      EXPECT_TRUE(NoNumberFaults(pageTexts(window)));
    }
  }
  // 32767/32767 + 32767/32766 = 2 1/32766 exactly, over the common denominator 1073643522.
  Fractions& window = open(2);
  typeAll(window, {32767, 32767, 32767, 32766});
  EXPECT_TRUE(InOrder(pageTexts(window),
                      {"1073643522", "1073643522", "1073676289", "1073643522", "=", "2147319811",
                       "1073643522", "= 2", "32767", "1073643522", "divided by 32767", "= 2", "1", "32766"}));
  open(4);
  typeAll(window, {32767, 1, 1, 32767});
  EXPECT_TRUE(InOrder(pageTexts(window), {"=", "32767", "32767", "= 1"}));
}

TEST_F(FractionsTest, ArithmeticRowsStandWhereTheyBelong) {
  Fractions& window = open(2);
  const DrawCall lcm = textCall(window, QStringLiteral("Find LCM of 5 and 8."));
  EXPECT_EQ(lcm.x, 20);
  EXPECT_EQ(lcm.y, std::round(88 * 1.28));
  EXPECT_EQ(lcm.colour, Colour(1));
  const DrawCall result = textCall(window, QStringLiteral("21"));
  EXPECT_EQ(result.colour, Colour(12));
  // Three pies, the result pie in colour 4 showing 21 of 40 parts.
  const std::vector<DrawCall> discs = calls(window, DrawKind::Circle);
  ASSERT_EQ(discs.size(), 3u);
  EXPECT_EQ(discs[0].colour, Colour(1));
  EXPECT_EQ(discs[2].colour, Colour(4));
  EXPECT_EQ(discs[0].x, 85);
  const std::vector<DrawCall> pies = calls(window, DrawKind::Pie);
  ASSERT_EQ(pies.size(), 3u);
  EXPECT_NEAR(pies[2].start, 21.0 / 40 * 360 * 0.017453292, 1e-5);

  // 751/250 lies within 0.005 of 3 but is no whole number: it shows as the mixed number 3 1/250.
  typeAll(window, {3, 1, 1, 250});
  EXPECT_TRUE(Contiguous(pageTexts(window), {"= 3", "1", "250"}));
  EXPECT_NEAR(textCall(window, QStringLiteral("= 3")).y, 155 * 1.28, 1);

  // Multiplication: five boxes 50 wide, the first two in colour 13; a product bar 12.5 wide, the
  // product 1/20 of the strip's 250.
  open(4);
  std::vector<DrawCall> strip;
  for (const DrawCall& c : calls(window, DrawKind::FilledBox))
    if (std::fabs(c.y - 190 * 1.28) < 0.01) strip.push_back(c);
  ASSERT_EQ(strip.size(), 5u);
  for (size_t i = 0; i < strip.size(); ++i) {
    EXPECT_NEAR(strip[i].x2 - strip[i].x, 50, 0.01);
    EXPECT_EQ(strip[i].colour == Colour(13) || strip[i].fillColour == Colour(13), i < 2) << i;
  }
  bool bar = false;
  for (const DrawCall& c : calls(window, DrawKind::FilledBox))
    bar |= c.x == 31 && std::fabs((c.x2 - c.x) - 12.5) < 0.01;
  EXPECT_TRUE(bar);

  // At d1 = 32767 the boxes are thinner than a unit: the strip is the coloured run and the rest,
  // still 250 long with n1/d1 of it coloured, not 32767 slivers (which took seconds to draw).
  typeAll(window, {2, 32767, 1, 8});
  strip.clear();
  for (const DrawCall& c : calls(window, DrawKind::FilledBox))
    if (std::fabs(c.y - 190 * 1.28) < 0.01) strip.push_back(c);
  ASSERT_EQ(strip.size(), 2u);
  EXPECT_TRUE(strip[0].colour == Colour(13) || strip[0].fillColour == Colour(13));
  EXPECT_NEAR(strip[0].x2 - strip[0].x, 250.0 * 2 / 32767, 1e-6);
  EXPECT_NEAR(strip[1].x, strip[0].x2, 1e-6);
  EXPECT_NEAR(strip[1].x2, 280, 1e-6);
}

// The picture row shows both fractions and their result as pies, however many digits the whole
// parts take: it never ends in "=", and every text of it stands on the page.
TEST_F(FractionsTest, ThePictureRowEndsInTheResultPieAtEveryWholePart) {
  struct Case {
    const char* name;
    int subTopic;
    std::vector<int> values;
    QStringList result;  // the result pie's whole part, numerator and denominator
  };
  const Case cases[] = {
      {"three digits", 2, {999, 5, 1, 8}, {"199", "37", "40"}},
      {"four digits", 2, {9999, 5, 1, 8}, {"1999", "37", "40"}},
      {"the limit", 2, {32767, 5, 1, 8}, {"6553", "21", "40"}},
      {"the limit, whole", 2, {32767, 1, 32767, 1}, {"65534", "0", "1"}},
      {"the limit, widest", 2, {32767, 2, 32765, 32766}, {"16384", "16382", "32766"}},
      {"subtraction at the limit", 3, {32767, 5, 1, 8}, {"6553", "11", "40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions& window = open(c.subTopic);
    typeAll(window, c.values);
    const zv::Picture& page = window.Picture1->picture();
    ASSERT_EQ(calls(window, DrawKind::Circle).size(), 3u);
    const QRectF shown = QRectF(QPointF(0, 0), QSizeF(page.pixelSize())).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList row;
    for (const DrawCall& text : page.calls(DrawKind::Text)) {
      if (text.y < 200 * 1.28 || text.y > 245 * 1.28 || text.text.contains(" = ")) continue;  // not n1 = ...
      row << text.text;
      EXPECT_TRUE(shown.contains(zv::test::InkBox(text))) << text.text.toStdString();
    }
    ASSERT_FALSE(row.isEmpty());
    EXPECT_NE(row.last(), "=");
    EXPECT_TRUE(Contiguous(row, QStringList{"="} + c.result));
  }
}

// A part of a pie narrower than a degree is no sector (drawn, its ends would meet or its rest
// would run the whole way round): the pie is the other part's disc with the narrow part a
// hairline from the centre along 0 degrees, so that 1/1073643522 never shows as a whole.
TEST_F(FractionsTest, APieWithAPartNarrowerThanADegreeShowsItAsAHairline) {
  struct Case {
    const char* name;
    int subTopic;
    std::vector<int> values;
    std::size_t pie;  // which pie of the page
    int32_t disc, hairline;
  };
  const Case cases[] = {
      {"a difference of 1/1073643522", 3, {1, 32766, 1, 32767}, 2, 7, 4},
      {"1/32767 as a decimal", 6, {1, 32767}, 0, 7, 9},
      {"1/32767 as a percentage", 7, {1, 32767}, 0, 7, 2},
      {"a sum 5/163835 short of a whole", 2, {32766, 32767, 0, 5}, 2, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions& window = open(c.subTopic);
    // Typed from the last, so that no difference on the way is negative.
    for (auto i = static_cast<int16_t>(c.values.size() - 1); i >= 0; --i)
      type(window, i, QString::number(c.values[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(zv::test::WholeArcFindings(window.Picture1->picture()).isEmpty());
    const std::vector<DrawCall> discs = calls(window, DrawKind::Circle);
    ASSERT_GT(discs.size(), c.pie);
    const DrawCall& disc = discs[c.pie];
    EXPECT_EQ(disc.colour, Colour(c.disc));
    const std::vector<DrawCall> lines = calls(window, DrawKind::Line);
    const bool hairline = std::any_of(lines.begin(), lines.end(), [&](const DrawCall& line) {
      return line.colour == Colour(c.hairline) && line.x == disc.x && line.y == disc.y &&
             line.x2 == disc.x + disc.radius && line.y2 == disc.y;
    });
    EXPECT_TRUE(hairline);
  }
}

// The key to the strip's colours (three boxes and the brace over n2 and d2) stands right of the
// values n1 to d2, as a whole, however many digits they have.
TEST_F(FractionsTest, TheMultiplicationKeyStandsRightOfTheValues) {
  Fractions& window = open(4);
  const auto keyLeft = [&] {
    double left = 1e9;
    for (const DrawCall& box : calls(window, DrawKind::FilledBox))
      if (box.y > 230 * 1.28) left = std::min(left, box.px);
    for (const DrawCall& line : calls(window, DrawKind::Line))
      if (line.y > 230 * 1.28 && line.colour == Colour(2)) left = std::min({left, line.px, line.px2});
    return left;
  };
  const double atDefaults = keyLeft();
  typeAll(window, {32767, 32767, 32767, 32767});
  const double moved = keyLeft();
  std::vector<double> boxes;
  for (const DrawCall& box : calls(window, DrawKind::FilledBox))
    if (box.y > 230 * 1.28) boxes.push_back(box.px);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [&](double x) { return x == boxes[0]; }));
  EXPECT_GT(moved, atDefaults);
  for (const char* name : {"n1 = 32767", "d1 = 32767", "n2 = 32767", "d2 = 32767"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(zv::test::InkBox(textCall(window, QString::fromLatin1(name))).right(), moved);
  }
}

// The product bar over the strip of d1 boxes is n1/d1 of n2/d2 of the strip's 250 units, in the
// strip of boxes and in the one-run strip of more than 250 parts alike.
TEST_F(FractionsTest, TheProductBarIsTheProductsShareOfTheStrip) {
  struct Case {
    const char* name;
    std::vector<int> values;  // n1, d1, n2, d2
    double product;
  };
  const Case cases[] = {
      {"the defaults", {2, 5, 1, 8}, 2.0 / 40},
      {"three quarters of a half", {3, 4, 1, 2}, 3.0 / 8},
      {"one whole", {1, 1, 1, 1}, 1},
      {"the whole first fraction", {5, 5, 3, 4}, 3.0 / 4},
      {"more than 250 parts", {2, 300, 1, 2}, 2.0 / 600},
      {"half of 300 parts", {150, 300, 2, 3}, 1.0 / 3},
  };
  Fractions& window = open(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typeAll(window, c.values);
    std::vector<DrawCall> bars;
    for (const DrawCall& box : calls(window, DrawKind::FilledBox))
      if (std::fabs(box.y - 191 * 1.28) < 0.01) bars.push_back(box);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0].colour == Colour(2) || bars[0].fillColour == Colour(2));
    EXPECT_EQ(bars[0].x, 31);
    EXPECT_NEAR(bars[0].x2 - bars[0].x, 250 * c.product, 1e-3);
  }
}

// A product above 1 is drawn true against a strip of whole units side by side, each d1 boxes,
// as many as the larger of n1/d1 and the product reaches, all within the page's dividers (30 to
// 670): 7/5 x 3/2 drew a bar of 527 on a strip of 250, 9/4 x 5/3 ran off the page.
TEST_F(FractionsTest, AProductAboveOneIsDrawnTrueAgainstWholeUnits) {
  struct Case {
    const char* name;
    std::vector<int> values;  // n1, d1, n2, d2
    int units;
  };
  const Case cases[] = {
      {"a proper product", {2, 5, 1, 8}, 1},
      {"seven fifths of three halves", {7, 5, 3, 2}, 3},
      {"nine quarters of five thirds", {9, 4, 5, 3}, 4},
      {"an improper first fraction, product below it", {5, 2, 1, 3}, 3},
      {"a product of exactly two", {4, 2, 1, 1}, 2},
  };
  Fractions& window = open(4);
  const double dividersEnd = 670;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typeAll(window, c.values);
    const double n1 = c.values[0], d1 = c.values[1], n2 = c.values[2], d2 = c.values[3];
    const auto on = [](const DrawCall& box, double y) { return std::fabs(box.y - y * 1.28) < 0.01; };
    double left = 1e9, right = -1e9, coloured = 0, barRight = 0;
    int boxes = 0, unitOutlines = 0;
    for (const DrawCall& box : calls(window, DrawKind::FilledBox)) {
      if (on(box, 190)) {
        left = std::min(left, box.x);
        right = std::max(right, box.x2);
        ++boxes;
        if (box.colour == Colour(13) || box.fillColour == Colour(13)) coloured += box.x2 - box.x;
      } else if (on(box, 191)) {
        barRight = box.x2;
      }
    }
    for (const DrawCall& box : calls(window, DrawKind::Box))
      if (on(box, 190) && box.colour == Colour(0)) ++unitOutlines;
    EXPECT_EQ(std::max(unitOutlines, 1), c.units);
    EXPECT_EQ(boxes, c.units * c.values[1]);
    EXPECT_NEAR(left, 30, 1e-3);
    EXPECT_LE(right, dividersEnd + 1e-3);
    EXPECT_LE(barRight, dividersEnd + 1);
    const double unit = (right - left) / c.units;
    EXPECT_LE(unit, 250 + 1e-3);
    EXPECT_NEAR(coloured, unit * n1 / d1, 1e-3);
    EXPECT_NEAR(barRight - 31, unit * n1 / d1 * n2 / d2, 1e-3);
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
}

// --- The subtraction error ---

TEST_F(FractionsTest, SubtractingALargerFractionTellsTheLearnerOncePerEntry) {
  Fractions& window = open(3);
  zv::MessageBoxRecorder boxes;
  // 2/5 - 1/8 becomes 1/8 - 2/5; only the entries that make the second fraction larger err.
  type(window, 0, QStringLiteral("1"));  // 1/5 - 1/8
  type(window, 1, QStringLiteral("8"));  // 1/8 - 1/8
  EXPECT_TRUE(boxes.calls().empty());
  type(window, 2, QStringLiteral("2"));  // 1/8 - 2/8
  type(window, 3, QStringLiteral("5"));  // 1/8 - 2/5
  ASSERT_EQ(boxes.calls().size(), 2u);
  // The difference is negative, not incalculable ("The values input have produced an error and
  // cannot be calculated."): said with its value, and that the page draws only a positive one.
  const QString differences[] = {"-1/8", "-11/40"};
  for (std::size_t i = 0; i < 2; ++i) {
    const zv::MessageBoxCall& call = boxes.calls()[i];
    EXPECT_EQ(call.title, "Negative difference.");
    EXPECT_TRUE(call.text.startsWith("The second fraction is larger than the first. " +
                                     NegativeDifferenceLine(differences[i])))
        << call.text.toStdString();
    EXPECT_TRUE(call.text.endsWith("This page works and draws only a positive difference."));
    EXPECT_FALSE(call.text.contains("cannot be calculated"));
    EXPECT_EQ(call.style, zv::MbOkOnly);
  }
  const QStringList shown = pageTexts(window);
  // No result row, mixed number or result pie (nor the "=" before it); the rest of the page is drawn.
  EXPECT_TRUE(Contiguous(
      shown, {NegativeDifferenceLine("-11/40"), kPositiveOnly, "1", "8", "-", "2", "5", "n1 = 1", "d1 = 8",
              "n2 = 2", "d2 = 5", "n1", "d1", "-", "n2", "d2", "n = numerator : d = denominator."}));
  const DrawCall error = textCall(window, NegativeDifferenceLine("-11/40"));
  EXPECT_EQ(error.x, 200);
  EXPECT_EQ(error.colour, Colour(6));
  EXPECT_EQ(calls(window, DrawKind::Circle).size(), 2u);

  // Repaints redraw the page silently.
  window.Form_Resize();
  window.results();
  EXPECT_EQ(boxes.calls().size(), 2u);
  EXPECT_TRUE(pageTexts(window).contains(NegativeDifferenceLine("-11/40")));

  // Choosing the sub-topic again starts from 2/5 - 1/8: no error.
  open(3);
  EXPECT_EQ(boxes.calls().size(), 2u);
  EXPECT_TRUE(pageTexts(window).contains("11"));
}

// The negative difference in lowest terms, a whole number without "/1".
TEST_F(FractionsTest, ANegativeDifferenceIsWrittenInLowestTerms) {
  const struct {
    const char* name;
    std::vector<int> values;  // n1, d1, n2, d2
    QString difference;
  } cases[] = {{"Reduced", {1, 6, 5, 6}, "-2/3"},
               {"Whole", {1, 4, 5, 4}, "-1"},
               {"FromZero", {0, 3, 2, 6}, "-1/3"},
               {"LargestValues", {1, 32767, 32766, 32767}, "-32765/32767"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions& window = open(3);
    zv::MessageBoxRecorder boxes;
    typeAll(window, c.values);
    EXPECT_TRUE(InOrder(pageTexts(window), {NegativeDifferenceLine(c.difference), kPositiveOnly}));
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// An entry gets one answer: a value held at 32767 that would make the difference negative is
// refused with the one message that says why, not held with a message and then failed with
// another. A held value that can be worked is held and used.
TEST_F(FractionsTest, AHeldEntryIsEitherUsedOrRefusedWithOneMessage) {
  const struct {
    const char* name;
    int16_t index;
    const char* typed;
    int16_t expected;  // the value the page works with
    const char* title;
  } cases[] = {{"d1 held, difference negative", 1, "40000", 5, "Negative difference."},
               {"n2 held, difference negative", 2, "40000", 1, "Negative difference."},
               {"n1 held, worked", 0, "40000", 32767, "Input range limited."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions& window = open(3);
    zv::MessageBoxRecorder boxes;
    type(window, c.index, QString::fromLatin1(c.typed));
    const int16_t values[] = {window.Numerator1, window.Denominator1, window.Numerator2, window.Denominator2};
    EXPECT_EQ(values[c.index], c.expected);
    EXPECT_EQ(window.InputLabel(c.index).caption(), QString::number(c.expected));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, c.title);
    EXPECT_TRUE(zv::test::NoTextContains(pageTexts(window), {"difference is negative"}));
  }
}

// --- The pie ---

class FractionPieTest : public zv::test::OutputPageTest {
 protected:
  FractionPieTest() : OutputPageTestOf(QSize(600, 300)) {}
};

TEST_F(FractionPieTest, ThreeQuartersShowsTheFractionSectorSpokesAndText) {
  zv::DrawFractionPie(100, 100, 3, 4, 9, 7);
  const auto discs = pic.calls(DrawKind::Circle);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].colour, Colour(9));
  EXPECT_EQ(discs[0].x, 135);
  EXPECT_EQ(discs[0].radius, 20);
  const auto pies = pic.calls(DrawKind::Pie);
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_EQ(pies[0].colour, Colour(7));
  EXPECT_NEAR(pies[0].start, 270 * 0.017453292, 1e-5);
  EXPECT_NEAR(pies[0].end, 0.0001 * 0.017453292, 1e-9);
  EXPECT_EQ(pic.calls(DrawKind::Line).size(), 5u);  // 0, 90, 180, 270, 360 degrees
  EXPECT_EQ(pic.texts(), QStringList({"3", "4"}));
  // The fraction stands right of the rim, clear of the spokes; the pen waits after its bar.
  for (const DrawCall& text : pic.calls(DrawKind::Text))
    EXPECT_GT(text.x, 135 + 20) << text.text.toStdString();
  const auto bars = pic.calls(DrawKind::FilledBox);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_GT(bars[0].x, 135 + 20);
  EXPECT_EQ(zv::PenXAfter(), std::round(std::max(bars[0].x, bars[0].x2)));
}

TEST_F(FractionPieTest, ImproperAndWholeFractions) {
  struct Case {
    int16_t n, d;
    QStringList texts;
    int32_t discColour;
  };
  const Case cases[] = {
      {8, 4, {"2", "0", "4"}, 7},  // whole part 2, the disc all in the rest colour
      {4, 4, {"4", "4"}, 9},       // no whole part, the disc all in the fraction colour
      {5, 4, {"1", "1", "4"}, 9},
      {0, 3, {"0", "3"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << "/" << c.d);
    pic.clearLog();
    zv::DrawFractionPie(100, 100, c.n, c.d, 9, 7);
    EXPECT_EQ(pic.texts(), c.texts) << c.n << "/" << c.d;
    const auto discs = pic.calls(DrawKind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].colour, Colour(c.discColour)) << c.n << "/" << c.d;
  }
  // The whole part moves the pie right by its width.
  pic.clearLog();
  zv::DrawFractionPie(100, 100, 5, 4, 9, 7);
  const DrawCall whole = pic.calls(DrawKind::Text)[0];
  EXPECT_EQ(whole.x, 110);
  EXPECT_NEAR(pic.calls(DrawKind::Circle)[0].x, std::round(whole.x2) - 10 + 35, 1);
}

TEST_F(FractionPieTest, DegenerateDenominatorsNeverDivideByZeroOrLoop) {
  zv::DrawFractionPie(100, 100, 3, 0, 9, 7);
  EXPECT_TRUE(pic.log().empty());
  EXPECT_EQ(zv::PenXAfter(), 140);  // the next item keeps its place

  // Spokes (grey lines) stand at least one unit apart at the rim (radius 20), or are not drawn: 143 parts
  // give spokes 3 degrees apart (1.05 units), 144 would give them 2 degrees apart (0.70).
  struct Case {
    int16_t d;
    size_t spokes;
  };
  const Case cases[] = {{4, 5}, {143, 121}, {144, 0}, {360, 0}, {719, 0}, {720, 0}, {32767, 0}, {-4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    pic.clearLog();
    zv::DrawFractionPie(100, 100, 1, c.d, 9, 7);
    const auto lines = pic.calls(DrawKind::Line);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const DrawCall& l) { return l.colour == Colour(8); }),
        static_cast<std::ptrdiff_t>(c.spokes))
        << c.d;
  }
}

// --- Notes ---

TEST_F(FractionsTest, NotesFollowTheSubTopic) {
  struct Case {
    int subTopic;
    QString first;  // "" when told by content only
    bool fourth;
  };
  const Case cases[] = {
      {0, "", true},
      {1, "A mixed number comprises both a whole or integer part and a decimal or fractional part.", true},
      {2, "", true},
      {3,
       "As for addition the denominators of fractions to be subtracted must be adjusted to the same value.",
       false},
      {4, "", true},
      {5, "Dividing fractions is the inverse of multiplying.", true},
      {6, "Simply divide the fraction numerator by the denominator.", false},
      {7, "Percentages are fractions or ratios expressed another way.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    Fractions& window = open(c.subTopic);
    window.TheoryButton();
    if (!c.first.isEmpty()) {
      EXPECT_EQ(zv::TheoryText1, c.first);
    }
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
    EXPECT_FALSE(zv::TheoryText2.isEmpty());
    EXPECT_FALSE(zv::TheoryText3.isEmpty());
    EXPECT_EQ(zv::TheoryText4.isEmpty(), !c.fourth) << c.subTopic;
  }
  Fractions& window = open(2);
  window.TheoryButton();
  EXPECT_TRUE(zv::TheoryText2.startsWith(
      "Find the lowest common denominator (LCM) of d1 and d2. A start will be to multiply d1 \u00D7"));
  open(5).TheoryButton();
  EXPECT_EQ(zv::TheoryText4, "Multiply and simplify as necessary.");
}

// --- Print and copy ---

TEST_F(FractionsTest, PrintAndCopyAPageWithoutRepeatingTheInputError) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("fractions.pdf"));
  zv::setPrinterPdfOutput(pdf);
  Fractions& window = open(3);
  zv::MessageBoxRecorder boxes;
  type(window, 2, QStringLiteral("3"));  // 2/5 - 3/8: fine
  type(window, 3, QStringLiteral("4"));  // 2/5 - 3/4: the error
  ASSERT_EQ(boxes.calls().size(), 1u);

  zv::ToolbarCommand(zv::CommandId::Print);
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_GT(QFile(pdf).size(), 0);

  zv::ToolbarCommand(zv::CommandId::CopyPage);
  const QImage copied = zv::ClipboardImage();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), window.Picture1->picture().image().size());

  EXPECT_EQ(boxes.calls().size(), 1u);  // neither print nor copy told the learner again
  EXPECT_TRUE(pageTexts(window).contains(NegativeDifferenceLine("-7/20")));
  zv::setPrinterPdfOutput(QString());
}

// Read aloud, a fraction set within a sentence stays in it, and a note ending in a figure is
// never run into the fraction level with it far to its right ("× 1 7/3", a mixed number). A pie's
// whole part is read with its fraction, so that the row of pies reads as the sum it draws (not
// "1/3 + 1", "2/3 = 3" with the whole parts on lines of their own), and the multipliers' note
// set on two lines is read apart from the row beside it.
TEST_F(FractionsTest, FractionsAreReadWithinTheirLines) {
  struct Case {
    QStringList arguments;
    QStringList lines;  // read one after another
  };
  const Case cases[] = {
      {{"--node", "84"}, {"How many 1/8 parts are there in 2/5 of a whole? Ans. 3.20"}},
      {{"--node", "81", "--type", "0=7", "--type", "1=3", "--type", "2=2", "--type", "3=3"},
       {"7/3 + 2/3", "7/3 + 2/3", "n1 = n1 \u00D7 1 : n2 = n2 \u00D7 1", "= 9/3"}},
      {{"--node", "81", "--type", "0=4", "--type", "1=3", "--type", "2=5", "--type", "3=3"},
       {"1 1/3 + 1 2/3 = 3 0/3"}},
      {{"--node", "82", "--type", "0=7", "--type", "1=3", "--type", "2=1", "--type", "3=3"},
       {"2 1/3 - 1/3 = 2 0/3"}},
      {{"--node", "85", "--type", "0=32767", "--type", "1=3"}, {"10922 1/3"}},
      {{"--node", "81", "--type", "0=32767", "--type", "1=32766", "--type", "2=32767", "--type", "3=32765"},
       {"n1 = n1 \u00D7 32765 :", "n2 = n2 \u00D7 32766"}},
      // Long values carry the working up to the examples and the row of pies up to the values: each
      // is still read on its own.
      {{"--node", "81", "--type", "0=32767", "--type", "1=32766", "--type", "2=32767", "--type", "3=32765"},
       {"1073610755/1073577990 + 1073643522/1073577990", "Find LCM of 32766 and 32765."}},
      {{"--node", "81", "--type", "0=32767", "--type", "1=32766", "--type", "2=32767", "--type", "3=32765"},
       {"1 1/32766 + 1 2/32765 = 2 98297/1073577990", "n1 = 32767"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_TRUE(Contiguous(zv::test::ProbeReading(c.arguments), c.lines));
  }
}

}  // namespace
