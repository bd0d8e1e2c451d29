// The NumberConversion window driven as a learner drives it, and the digit work of its pages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/NumberRounding.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::NumberConversion;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

const QString kTimes10 = kTimes + "  10";
const QString kDivide10 = kDivide + " 10";

class NumberConversionTest : public zv::test::TopicWindowTest<NumberConversion> {};

// --- Setting up ---

TEST_F(NumberConversionTest, EachSubTopicShowsItsValuesKeysAndTrigger) {
  struct Case {
    int subTopic;
    QString page;
    QStringList buttons, labels, keys;
  };
  const Case cases[] = {
      {0,
       "Rounding Numbers.",
       {"Number", "Decimal Places"},
       {"1.2345", "3"},
       {"Decimal No.", "Positive Integer No."}},
      {1,
       "Significant Figures.",
       {"Number", "Significant Figs"},
       {"1.2345", "3"},
       {"Decimal No.", "Positive Integer No."}},
      {2, "Exponent To Ordinary Form.", {"Exponent Form"}, {"123E-2"}, {"Exponent No."}},
      {3,
       "Standard Form or Index (SI) To Ordinary Form.",
       {"Base Number", "Index"},
       {"2.123456", "3"},
       {"Decimal No.", "Integer No."}},
      {4,
       "Ordinary to Standard Form or Index (SI).",
       {"Ordinary Form"},
       {"129.85"},
       {"Positive Decimal No."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    NumberConversion& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "NUMBER CONVERSION:   " + c.page);
    EXPECT_EQ(zv::ToolbarFlags[NumberConversion::Slot], 7);
    EXPECT_EQ(window.Trigger(0).isHidden(), c.subTopic != 2 && c.subTopic != 3);
    if (!window.Trigger(0).isHidden()) {
      EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    }
    EXPECT_TRUE(window.Trigger(1).isHidden());
    EXPECT_TRUE(window.Trigger(2).isHidden());
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, c.keys);
  }
}

TEST_F(NumberConversionTest, ContentsNodesOpenTheSubTopicsWithTheirDefaults) {
  zv::RegisterWindows();
  for (int node = 18; node <= 22; ++node) {
    SCOPED_TRACE(node);
    zv::SubTopic[NumberConversion::Slot] = node - 18;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("NumberConversion"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("NUMBER CONVERSION:   ")));
  }
  NumberConversion& window = open(0);
  type(window, 1, QStringLiteral("4"));
  open(1);
  EXPECT_EQ(window.InputLabel(1).caption(), "3");
  EXPECT_EQ(window.PlacesOrIndex, 3);
}

TEST_F(NumberConversionTest, NotesOfEachSubTopic) {
  const int paragraphs[] = {4, 4, 3, 4, 4, 0};
  const QString* texts[] = {&zv::TheoryText1, &zv::TheoryText2, &zv::TheoryText3, &zv::TheoryText4};
  for (int subTopic = 0; subTopic < 6; ++subTopic) {
    SCOPED_TRACE(subTopic);
    open(subTopic).TheoryButton();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->isEmpty(), i >= paragraphs[subTopic]) << i;
  }
  open(1).TheoryButton();
  EXPECT_TRUE(zv::TheoryText4.contains(QStringLiteral("0.120 \u00B1 0.0005")));
}

// --- Pages ---

using zv::test::PageCase;

class NumberConversionPages : public NumberConversionTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(NumberConversionPages, ShowTheWorkedExample) { zv::test::RunPageCase<NumberConversion>(GetParam()); }

QString rounded(int places, const QString& result) {
  return "Rounded to  " + QString::number(places) +
         (places == 1 ? " Decimal Place = " : " Decimal Places = ") + result;
}
QString corrected(int figures, const QString& result) {
  return "Number corrected to " + QString::number(figures) +
         (figures == 1 ? " significant figure = " : " significant figures = ") + result;
}

INSTANTIATE_TEST_SUITE_P(
    NumberConversion, NumberConversionPages,
    ::testing::Values(
        PageCase{"RoundingDefault",
                 0,
                 {},
                 {"Number to be Rounded.... 1.2345", "No decimal places selected  3", rounded(3, "1.235"),
                  "Fractional part of decimal number rounded to n decimal places.", "Example.",
                  "Decimal Number = 1.99567", "to 3 decimal places."},
                 {},
                 {}},
        PageCase{"RoundingUp", 0, {{0, "1.99567"}}, {rounded(3, "1.996")}, {}, {}},
        // A discarded 5 rounds up, as the page works it: the rule says so.
        PageCase{"RoundingRuleStatesAFiveRoundsUp",
                 0,
                 {{0, "1.25"}, {1, "1"}},
                 {rounded(1, "1.3"), "If discarded figure >= 5 previous figure increased by one."},
                 {},
                 {}},
        PageCase{"RoundingAHalfOfTheDecimal", 0, {{0, "2.675"}, {1, "2"}}, {rounded(2, "2.68")}, {}, {}},
        PageCase{"RoundingAHalfAtTheThirdPlace", 0, {{0, "1.0005"}}, {rounded(3, "1.001")}, {}, {}},
        PageCase{"RoundingToEveryPlace", 0, {{1, "4"}}, {rounded(4, "1.2345")}, {}, {}},
        // A rounding that carries keeps the places asked for, its zeros written.
        PageCase{
            "RoundingCarriesToAWholeTwoPlaces", 0, {{0, "1.995"}, {1, "2"}}, {rounded(2, "2.00")}, {}, {}},
        PageCase{"RoundingCarriesPastThePoint", 0, {{0, "0.9999"}, {1, "2"}}, {rounded(2, "1.00")}, {}, {}},
        PageCase{"RoundingCarriesToAHundred", 0, {{0, "99.95"}, {1, "1"}}, {rounded(1, "100.0")}, {}, {}},
        PageCase{
            "RoundingCarriesToTenThreePlaces", 0, {{0, "9.9995"}, {1, "3"}}, {rounded(3, "10.000")}, {}, {}},
        PageCase{"RoundingToAPlaceEndingInZero", 0, {{0, "2.4031"}, {1, "2"}}, {rounded(2, "2.40")}, {}, {}},
        PageCase{"RoundingBelowOneTenThousandth",
                 0,
                 {{0, ".000015"}, {1, "5"}},  // A half of the fifth place goes up.
                 {"Number to be Rounded.... .000015", rounded(5, ".00002")},
                 {},
                 {"E-"}},
        // 0 is worked as typed (it was worked as 1.123456): a whole number, which the page says.
        PageCase{"ZeroIsWorkedAsTyped", 0, {{0, "0"}}, {"Number to be Rounded.... 0"}, {}, {"1.123456"}},
        // A negative number is rounded as typed, a half away from zero (its minus was dropped).
        PageCase{"RoundingANegativeNumber",
                 0,
                 {{0, "-2.675"}, {1, "2"}},
                 {"Number to be Rounded....-2.675", rounded(2, "-2.68")},
                 {},
                 {}},
        PageCase{"RoundingToNoPlaces", 0, {{1, "0"}}, {rounded(0, "1")}, {}, {}},
        PageCase{"SignificantFiguresDefault",
                 1,
                 {},
                 {"Decimal Number.... 1.2345", "No significant figures selected  3",
                  "Possible range of values 1.23445 to 1.23455", corrected(3, "1.23"),
                  "The first significant figure is the", "Example.", "Decimal Number = 6842.561",
                  "to 5 significant figures."},
                 {},
                 {}},
        PageCase{"FiveFiguresOfAThousands",
                 1,
                 {{0, "6842.561"}, {1, "5"}},
                 {"Possible range of values 6842.5605 to 6842.5615", corrected(5, "6842.6")},
                 {},
                 {}},
        PageCase{"WholeNumberKeepsItsPlaces",
                 1,
                 {{0, "6842"}, {1, "2"}},
                 {"Possible range of values 6841.5 to 6842.5", corrected(2, "6800")},
                 {},
                 {}},
        PageCase{"LeadingZerosAreNotCounted", 1, {{0, ".0012345"}}, {corrected(3, ".00123")}, {}, {}},
        PageCase{"OneFigureOfAHundredth", 1, {{0, ".05"}, {1, "1"}}, {corrected(1, ".05")}, {}, {}},
        // The figures asked for are written, a zero among them too: 7 to 2 figures is 7.0 as 0.995
        // to 2 is 1.0.
        PageCase{"SignificantZeroIsWritten", 1, {{0, "2.5"}}, {corrected(3, "2.50")}, {}, {}},
        PageCase{"WholeNumberGainsItsFigures", 1, {{0, "7"}, {1, "2"}}, {corrected(2, "7.0")}, {}, {}},
        PageCase{"ARoundedCarryKeepsItsFigures", 1, {{0, "0.995"}, {1, "2"}}, {corrected(2, "1.0")}, {}, {}},
        PageCase{"RoundingUpInTheMiddle", 1, {{0, "10.05"}}, {corrected(3, "10.1")}, {}, {}},
        PageCase{"CarryOutOfTheLeadingFigure", 1, {{0, "9.96"}, {1, "2"}}, {corrected(2, "10")}, {}, {}},
        PageCase{"CarryOfAHundred", 1, {{0, "99.5"}, {1, "2"}}, {corrected(2, "100")}, {}, {}},
        PageCase{"CarryOfAWholeNumber", 1, {{0, "999"}, {1, "2"}}, {corrected(2, "1000")}, {}, {}},
        PageCase{"Zero", 1, {{0, "0"}}, {"Possible range of values -.5 to .5", corrected(3, "0")}, {}, {}},
        // Zeros are written to every figure asked for, past the fifteen a value holds too.
        PageCase{"MoreFiguresThanTheNumberHas",
                 1,
                 {{1, "45"}},
                 {corrected(45, QStringLiteral("1.2345") + QString(40, QLatin1Char('0')))},
                 {},
                 {}},
        PageCase{"TenMillionsInPlainDigits",
                 1,
                 {{0, "12345678"}},
                 {"Decimal Number.... 12345678", corrected(3, "12300000")},
                 {},
                 {"E+"}},
        // Past fifteen whole digits the range and the result keep their digits: at seven figures
        // the range's ends were written alike and three figures as one ("1 × 10²⁰").
        PageCase{"TwentyOneFiguresKeepTheirRange",
                 1,
                 {{0, "100000000000000000000"}},
                 {"Possible range of values 99999999999999999999.5 to 100000000000000000000.5",
                  corrected(3, "100000000000000000000")},
                 {},
                 {"10\u00B2\u2070 to"}},
        // Ends too long for the page in plain digits are written in standard form, every figure
        // kept; where even that is too long, as the number and the half unit either side of it.
        PageCase{"TheSmallestRangeInStandardForm",
                 1,
                 {{0, "0.00000000000000000000000000000000000000000001"}, {1, "45"}},
                 {"Possible range of values 5 \u00D7 10\u207B\u2074\u2075 to 1.5 \u00D7 10\u207B\u2074\u2074",
                  corrected(45, "1." + QString(44, QLatin1Char('0')) + " \u00D7 10\u207B\u2074\u2074")},
                 {},
                 {}},
        PageCase{"TheLargestRangeAsTheNumberAndItsHalfUnit",
                 1,
                 {{0, "340282300000000000000000000000000000000"}, {1, "2"}},
                 {"Possible range of values 340282300000000000000000000000000000000 \u00B1 .5",
                  corrected(2, "340000000000000000000000000000000000000")},
                 {},
                 {}},
        PageCase{"ExponentDefault",
                 2,
                 {},
                 {"Number in Exponent Form. 123E-2", "Ordinary = 1.23",
                  "Conversion of number from Exponent to Ordinary form.", "Format of Exponent Values.",
                  "12.3E+6", "55E4.", "55E-4.", "-6.5E5.", "6.5E-5."},
                 {},
                 {}},
        PageCase{"ExponentMillions",
                 2,
                 {{0, "12.3E+6"}},
                 {"Number in Exponent Form. 12.3E+6", "Ordinary = 12300000"},
                 {},
                 {}},
        PageCase{"ExponentNegativePower", 2, {{0, "55E-4"}}, {"Ordinary = .0055"}, {}, {}},
        PageCase{"ExponentNegativeNumber", 2, {{0, "-6.5E5"}}, {"Ordinary = -650000"}, {}, {}},
        PageCase{"ExponentFormBelowOneTenThousandth", 2, {{0, "6.5E-5"}}, {"Ordinary = .000065"}, {}, {}},
        PageCase{"ExponentLowerLimit", 2, {{0, "1E-11"}}, {"Ordinary = .00000000001"}, {}, {}},
        PageCase{"StandardFormDefault",
                 3,
                 {},
                 {"Number in Standard Form = 2.123456 \u00D7 10", "3", "Index = 3", "Number = 2.123456",
                  kTimes10, kTimes10, kTimes10, "Ordinary form = 2123.456",
                  "Conversion of number from Standard to Ordinary form.", "Example.", "Decimal Number = 4.3",
                  "index 4.", "Equation Editor.", "4.3 \u00D7 10^4"},
                 {},
                 {kDivide10}},
        PageCase{"StandardFormNegativeIndex",
                 3,
                 {{0, "4.3"}, {1, "-2"}},
                 {"(-2)", "Index = (-2)", "Number = 4.3", kDivide10, kDivide10, "Ordinary form = .043"},
                 {},
                 {kTimes10}},
        PageCase{"StandardFormIndexZero",
                 3,
                 {{0, "4.3"}, {1, "0"}},
                 {"Ordinary form = 4.3"},
                 {},
                 {kTimes10, kDivide10}},
        PageCase{"StandardFormSmallResult", 3, {{0, "4.3"}, {1, "-5"}}, {"Ordinary form = .000043"}, {}, {}},
        // A result in ordinary form is written in its digits, whatever the index.
        PageCase{"StandardFormIndexMinusFive", 3, {{1, "-5"}}, {"Ordinary form = .00002123456"}, {}, {"E-"}},
        PageCase{
            "StandardFormIndexMinusNine", 3, {{1, "-9"}}, {"Ordinary form = .000000002123456"}, {}, {"E-"}},
        // 0 is not in standard form: refused, the page kept as it was (it was worked as 0).
        PageCase{"StandardFormZeroBase",
                 3,
                 {{0, "0"}},
                 {"Number in Standard Form = 2.123456 \u00D7 10", "Ordinary form = 2123.456"},
                 {},
                 {"Ordinary form = 0"}},
        // A whole base is standard form: 7 × 10³ (it was refused as "not in standard form").
        PageCase{"StandardFormWholeBase",
                 3,
                 {{0, "7"}},
                 {"Number in Standard Form = 7 \u00D7 10", "Ordinary form = 7000"},
                 {},
                 {"not in standard form"}},
        // A base below 10 is taken as typed (9.95 was held at 9.9).
        PageCase{"StandardFormLimits",
                 3,
                 {{0, "9.95"}, {1, "-12"}},
                 {"Number in Standard Form = 9.95 \u00D7 10", "Index = (-9)", "Ordinary form = .00000000995"},
                 {},
                 {"9.9 \u00D7"}},
        PageCase{
            "OrdinaryDefault",
            4,
            {},
            {"Number in Ordinary Form.  129.85", "Standard Form. 1.2985 \u00D7 10", "2",
             "Multiplying by a negative index is the", "= 1.2985", "\u00D7  10", "\u00D7  10", "Note: 10",
             "0", "= 1 and 10", "1", "= 10", "Example.", "Decimal Numbers = 46256.25  :  0.2356"},
            {},
            {}},
        PageCase{
            "OrdinaryThousands", 4, {{0, "46256.25"}}, {"Standard Form. 4.625625 \u00D7 10", "4"}, {}, {}},
        PageCase{"OrdinaryBelowOne",
                 4,
                 {{0, "0.2356"}},
                 {"Standard Form. 2.356 \u00D7 10", "-1", "= 2.356", kDivide10},
                 {},
                 {}},
        // Eight figures typed stay eight (a single's seven wrote 99999.999 as 100000, 1 × 10⁵).
        PageCase{"OrdinaryOfEightFigures",
                 4,
                 {{0, "99999.999"}},
                 {"Number in Ordinary Form.  99999.999", "Standard Form. 9.9999999 \u00D7 10", "4"},
                 {},
                 {"100000"}},
        // The number is written in ordinary form, however small or large (a billionth was
        // written 1 × 10⁻⁹ under "Number in Ordinary Form.").
        PageCase{"OrdinaryOfABillionth",
                 4,
                 {{0, "0.000000001"}},
                 {"Number in Ordinary Form.  .000000001", "-9"},
                 {},
                 {"10\u207B\u2079"}},
        PageCase{"OrdinaryOfTwentyOneFigures",
                 4,
                 {{0, "100000000000000000000"}},
                 {"Number in Ordinary Form.  100000000000000000000", "20"},
                 {},
                 {"10\u00B2\u2070"}},
        PageCase{"OrdinaryOneFigure", 4, {{0, "5"}}, {"Standard Form. 5 \u00D7 10", "0"}, {}, {"= 5"}},
        PageCase{"OrdinaryTen", 4, {{0, "10"}}, {"Standard Form. 1 \u00D7 10", "1", "= 1"}, {}, {}},
        // 0 has no standard form, said in words (it was worked as 1.23456).
        PageCase{"OrdinaryZeroHasNoStandardForm",
                 4,
                 {{0, "0"}},
                 {"Number in Ordinary Form.  0", "0 has no standard form: 0 \u00D7 10 to any index is 0."},
                 {},
                 {"1.23456"}}),
    zv::test::CaseName());

TEST_F(NumberConversionTest, WorkingLinesStartWhereTheIndexSaysAndInTheirColour) {
  NumberConversion& window = open(3);
  EXPECT_DOUBLE_EQ(textCall(window, "Number = 2.123456").x, 190);
  zv::test::EnterValue(window, 1, QStringLiteral("-2"));
  EXPECT_DOUBLE_EQ(textCall(window, "Number = 2.123456").x, 170);
  // The longest rows stay within the page, shrinking a step where they must.
  const double fullSize = textCall(window, "Number = 2.123456").fontSize;
  for (const char* index : {"-9", "9"}) {
    SCOPED_TRACE(index);
    zv::test::EnterValue(window, 1, QString::fromLatin1(index));
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
  EXPECT_LT(textCall(window, "Number = 2.123456").fontSize, fullSize);
  open(4);
  type(window, 0, QStringLiteral("0.2356"));
  EXPECT_EQ(textCall(window, "= 2.356").colour, zv::ColourFromNumber(4));
  type(window, 0, QStringLiteral("46256.25"));
  EXPECT_EQ(textCall(window, "= 4.625625").colour, zv::ColourFromNumber(1));
  EXPECT_EQ(window.OrdinaryNumber, 46256.25);
  type(window, 0, QStringLiteral("0"));
  EXPECT_EQ(window.OrdinaryNumber, 0.0);
  EXPECT_EQ(window.InputLabel(0).caption(), "0");
  type(window, 0, QStringLiteral("99999.999"));
  EXPECT_EQ(window.InputLabel(0).caption(), "99999.999");  // not its seven figures, 100000
}

// --- Messages ---

TEST_F(NumberConversionTest, RoundingErrorsAreToldOnceAndEndThePage) {
  NumberConversion& window = open(0);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("6"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Rounding error.");
  EXPECT_EQ(boxes.calls()[0].text,
            "Error. You have either input an integer or whole number,\nor your number is too large.");
  EXPECT_EQ(boxes.calls()[0].style, zv::MbOkOnly | zv::MbInformation);
  EXPECT_EQ(pageTexts(window), QStringList{"Number to be Rounded.... 6"});
  window.Form_Resize();
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(pageTexts(window), QStringList{"Number to be Rounded.... 6"});

  type(window, 0, QStringLiteral("1.2345"));
  type(window, 1, QStringLiteral("5"));
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[1].text, "Error. You have selected too many decimal places.");
  EXPECT_EQ(pageTexts(window),
            (QStringList{"Number to be Rounded.... 1.2345", "No decimal places selected  5"}));
  window.Form_Resize();
  EXPECT_EQ(boxes.calls().size(), 2u);

  type(window, 1, QStringLiteral("40000"));  // beyond 16 bits: the places in use stay
  EXPECT_EQ(window.PlacesOrIndex, 5);
  EXPECT_EQ(window.InputLabel(1).caption(), "5");
}

// Rounding to no places is rounding to a whole number: worked without a message.
TEST_F(NumberConversionTest, RoundingToNoPlacesIsWorkedWithoutAMessage) {
  NumberConversion& window = open(0);
  zv::MessageBoxRecorder boxes;
  type(window, 1, QStringLiteral("0"));
  EXPECT_TRUE(InOrder(pageTexts(window), {rounded(0, "1")}));
  type(window, 0, QStringLiteral("-2.675"));
  EXPECT_TRUE(InOrder(pageTexts(window), {"Number to be Rounded....-2.675", rounded(0, "-3")}));
  EXPECT_TRUE(boxes.calls().empty());
}

// A number has one significant figure at the least: 0 figures is held at 1 and told (it was
// taken, and wrote "corrected to 0 significant figures = 0" for 1.2345).
TEST_F(NumberConversionTest, SignificantFiguresAreAtLeastOne) {
  NumberConversion& window = open(1);
  zv::MessageBoxRecorder boxes;
  type(window, 1, QStringLiteral("0"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and must be greater than or equal to 1");
  EXPECT_EQ(window.PlacesOrIndex, 1);
  EXPECT_TRUE(InOrder(pageTexts(window), {corrected(1, "1")}));
  type(window, 0, QStringLiteral("-1.2345"));
  EXPECT_TRUE(InOrder(pageTexts(window), {corrected(1, "-1")}));
}

// A number is corrected to as many figures as the box takes, zeros added past its own (7 to 20
// figures stopped at 7.00000000000000, fifteen figures); past the most the row writes, the count is
// held and told.
TEST_F(NumberConversionTest, SignificantFiguresAreWrittenToAnyCountTheBoxTakes) {
  NumberConversion& window = open(1);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("7"));
  type(window, 1, QStringLiteral("20"));
  EXPECT_TRUE(InOrder(pageTexts(window), {corrected(20, "7.0000000000000000000")}));
  type(window, 1, QStringLiteral("45"));
  EXPECT_TRUE(
      InOrder(pageTexts(window), {corrected(45, QStringLiteral("7.") + QString(44, QLatin1Char('0')))}));
  EXPECT_TRUE(boxes.calls().empty());
  type(window, 1, QStringLiteral("46"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and must be less than or equal to 45");
  EXPECT_EQ(window.PlacesOrIndex, 45);
}

// A base in standard form is from 1 to below 10 in size: any other base is refused with the box's
// message, the base in use and the page kept (0 and 0.5 were told "Format error." and then worked
// as 0; 12.5 was held at 9.9); a whole base and either end's neighbour inside are taken as typed.
// The range and the result, written in all their digits, stay on the page at the largest and the
// smallest numbers and the most figures.
TEST_F(NumberConversionTest, TheLongestRangesAndResultsStayOnThePage) {
  for (const char* number :
       {"340282300000000000000000000000000000000", "0.00000000000000000000000000000000000000000001",
        "-340282300000000000000000000000000000000"}) {
    for (const char* figures : {"2", "45"}) {
      SCOPED_TRACE(std::string(number) + " " + figures);
      NumberConversion& window = open(1);
      zv::test::EnterValue(window, 0, QString::fromLatin1(number));
      zv::test::EnterValue(window, 1, QString::fromLatin1(figures));
      EXPECT_EQ(pageTexts(window).filter(QStringLiteral("Possible range of values ")).size(), 1);
      EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
    }
  }
}

TEST_F(NumberConversionTest, ABaseOutsideOneToTenIsRefusedAndThePageKept) {
  const QString below = "Your input value is out of range and must be greater than or equal to 1 in size.";
  const QString above = "Your input value is out of range and must be less than 10 in size.";
  struct Case {
    const char* typed;
    QString message;  // "" where the base is taken
    QString page;     // the page's standard form line afterwards
  } cases[] = {
      {"0", below, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"0.5", below, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"-0.25", below, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"10", above, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"12.5", above, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"-10", above, "Number in Standard Form = 2.123456 \u00D7 10"},
      {"1", "", "Number in Standard Form = 1 \u00D7 10"},
      {"-1.5", "", "Number in Standard Form = -1.5 \u00D7 10"},
      {"7", "", "Number in Standard Form = 7 \u00D7 10"},
      {"9.95", "", "Number in Standard Form = 9.95 \u00D7 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NumberConversion& window = open(3);
    zv::MessageBoxRecorder boxes;
    zv::test::TypeOrEnter(window, 0, QString::fromLatin1(c.typed));
    ASSERT_EQ(boxes.calls().size(), c.message.isEmpty() ? 0u : 1u);
    const bool refused = !c.message.isEmpty();
    if (refused) {
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text, c.message);
    }
    EXPECT_EQ(window.StandardBase, refused ? 2.123456 : zv::ReadInputValue(QString::fromLatin1(c.typed)));
    if (refused) EXPECT_EQ(window.InputLabel(0).caption(), "2.123456");
    EXPECT_TRUE(InOrder(pageTexts(window), {c.page}));
  }
}

TEST_F(NumberConversionTest, ExponentTextsAreCheckedBeforeTheyAreTaken) {
  NumberConversion& window = open(2);
  zv::MessageBoxRecorder boxes;
  const QStringList page = pageTexts(window);

  // Ordinary form: refused, nothing redrawn, the text and label in use kept.
  window.Picture1->picture().clearLog();
  type(window, 0, QStringLiteral("4500"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, "Number input in Ordinary Form.");
  EXPECT_EQ(boxes.calls()[0].title, "Incorrect input");
  EXPECT_TRUE(window.Picture1->picture().log().empty());
  EXPECT_EQ(window.ExponentNumber, "123E-2");
  EXPECT_EQ(window.InputLabel(0).caption(), "123E-2");
  window.Form_Resize();
  EXPECT_EQ(pageTexts(window), page);

  // Two exponent marks, or one without digits on both sides: the format message under the
  // application's title ("1.5E" was worked as 1.5 and "E5" as 0).
  for (const char* typed : {"4E5E2", "1.5E", "E5"}) {
    SCOPED_TRACE(typed);
    boxes.clear();
    type(window, 0, QString::fromLatin1(typed));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "Error. Exponent number format incorrect.");
    EXPECT_EQ(boxes.calls()[0].title, QCoreApplication::applicationName());
    EXPECT_EQ(window.ExponentNumber, "123E-2");
    EXPECT_EQ(pageTexts(window), page);
  }
  boxes.clear();

  // Too large: held at 10^11, taken in exponent form as the message writes it, and used; one
  // message, not a second one refusing the held value.
  for (const char* typed : {"2E15", "1E30"}) {
    SCOPED_TRACE(typed);
    const std::size_t before = boxes.calls().size();
    type(window, 0, QString::fromLatin1(typed));
    ASSERT_EQ(boxes.calls().size(), before + 1);
    EXPECT_EQ(boxes.calls().back().title, "Input range limited.");
    EXPECT_EQ(boxes.calls().back().text,
              "Your input value is out of range and has been restricted to 1.00 × 10¹¹");
    EXPECT_EQ(window.ExponentNumber, "1.00 × 10¹¹");
    EXPECT_EQ(window.InputLabel(0).caption(), "1.00 × 10¹¹");
    EXPECT_TRUE(
        InOrder(pageTexts(window), {"Number in Exponent Form. 1.00 × 10¹¹", "Ordinary = 100000000000"}));
  }

  // Zero: raised to 10^-11 and taken.
  type(window, 0, QStringLiteral("0E0"));
  ASSERT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(boxes.calls()[2].title, "Input range limited.");
  EXPECT_EQ(window.ExponentNumber, "1 × 10⁻¹¹");
  EXPECT_EQ(window.InputLabel(0).caption(), "1 × 10⁻¹¹");
  EXPECT_TRUE(InOrder(pageTexts(window), {"Number in Exponent Form. 1 × 10⁻¹¹", "Ordinary = .00000000001"}));

  // Taken as typed.
  type(window, 0, QStringLiteral("4.5E3"));
  EXPECT_EQ(boxes.calls().size(), 3u);
  EXPECT_EQ(window.InputLabel(0).caption(), "4.5E3");
  EXPECT_TRUE(InOrder(pageTexts(window), {"Number in Exponent Form. 4.5E3", "Ordinary = 4500"}));

  // A lower-case e is no exponent mark.
  zv::test::EnterValue(window, 0, QStringLiteral("4.5e3"));
  ASSERT_EQ(boxes.calls().size(), 4u);
  EXPECT_EQ(boxes.calls()[3].text, "Number input in Ordinary Form.");
  EXPECT_EQ(window.ExponentNumber, "4.5E3");
}

TEST_F(NumberConversionTest, ExtremeValuesNeverShowFaults) {
  zv::MessageBoxRecorder boxes;
  const char* values[] = {"0", "1E30", "3E38", "1E-30", "1E-44", "-2.5", "99999999"};
  for (int subTopic = 0; subTopic < 5; ++subTopic) {
    for (const char* value : values) {
      SCOPED_TRACE(std::to_string(subTopic) + " " + value);
      NumberConversion& window = open(subTopic);
      zv::test::EnterValue(window, 0, QString::fromLatin1(value));
      EXPECT_TRUE(NoNumberFaults(window));
      if (subTopic == 2) continue;
      if (subTopic != 4) zv::test::EnterValue(window, 1, QStringLiteral("45"));
      EXPECT_TRUE(NoNumberFaults(window));
    }
  }
}

// --- The digit work ---

struct StandardCase {
  const char* name;
  QString plain;
  QString base;
  int index;
};

class StandardFormOf : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardFormOf, BaseAndIndex) {
  const zv::StandardForm s = zv::ToStandardForm(GetParam().plain);
  EXPECT_EQ(s.base, GetParam().base);
  EXPECT_EQ(s.index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(NumberConversion, StandardFormOf,
                         ::testing::Values(StandardCase{"Hundreds", "129.85", "1.2985", 2},
                                           StandardCase{"One", "1", "1", 0},
                                           StandardCase{"Tenth", "0.2356", "2.356", -1},
                                           StandardCase{"Negative", "-5", "-5", 0},
                                           StandardCase{"Huge", "3.402823 × 10³⁸", "3.402823", 38}),
                         zv::test::CaseName());

// The rounding pages round the decimal the learner typed, a half away from zero, whatever its
// nearest double lies just below.
TEST(NumberRounding, RoundsTheDecimalDigitsAHalfAwayFromZero) {
  const struct {
    const char* name;
    double value;
    int places;
    double expected;
  } cases[] = {
      {"HalfBelowInBinary", 2.675, 2, 2.68},
      {"ThirdPlace", 1.0005, 3, 1.001},
      {"HalfOfAnEighth", 0.125, 2, 0.13},
      {"NotAHalf", 1.2344, 3, 1.234},
      {"NegativeHalf", -2.675, 2, -2.68},
      {"WholeUnits", 2.5, 0, 3},
      {"Tens", 1234.5, -1, 1230},
      {"CarriesOver", 9.9995, 3, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zv::RoundToPlaces(c.value, c.places), c.expected);
  }
}

TEST(NumberRounding, CorrectsToFiguresOnTheDecimalDigits) {
  const struct {
    const char* name;
    double number;
    int figures;
    const char* result;
  } cases[] = {
      {"HalfAtTheThirdFigure", 10.05, 3, "10.1"},
      {"HalfBelowInBinary", 2.675, 3, "2.68"},
      {"WholeTens", 6842.561, 2, "6800"},
      {"LeadingZerosNotCounted", 0.0012345, 3, ".00123"},
      {"NegativeHalf", -10.05, 3, "-10.1"},
      // A zero that is one of the figures is written; a carry's extra 0 after the point is not.
      {"ZeroFigureAfterPoint", 1.2045, 3, "1.20"},
      {"ZeroFigureBeforeTheDrop", 10.004, 3, "10.0"},
      {"CarryIntoLeadingZero", 0.0996, 2, ".10"},
      {"CarryToOne", 0.996, 2, "1.0"},
      {"CarryAddsAWholeFigure", 9.996, 3, "10.0"},
      {"CarryToTen", 9.96, 2, "10"},
      {"WholeCarry", 999, 2, "1000"},
      // Zeros are added to as many figures as asked for, past the fifteen a double holds too.
      {"SevenToTwenty", 7, 20, "7.0000000000000000000"},
      {"DecimalToSixteen", 1.2345, 16, "1.234500000000000"},
      {"BelowOneToTwenty", 0.05, 20, ".050000000000000000000"},
      {"WholeToEighteen", 12345, 18, "12345.0000000000000"},
      {"NegativeToTwenty", -7, 20, "-7.0000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zv::CorrectToFigures(c.number, c.figures).result, QString::fromLatin1(c.result));
  }
}

// The range is half a unit of the number's last written figure either side, to every digit:
// worked in doubles, 1234567890.12345's range began at the number itself.
TEST(NumberRounding, TheRangeIsHalfTheLastFigureEitherSide) {
  const struct {
    const char* name;
    double number;
    const char* low;
    const char* high;
  } cases[] = {
      {"Default", 1.2345, "1.23445", "1.23455"},
      {"TenFiguresAndFiveDecimals", 1234567890.12345, "1234567890.123445", "1234567890.123455"},
      {"FifteenWholeFigures", 123456789012345, "123456789012344.5", "123456789012345.5"},
      {"FifteenDecimals", 0.123456789012345, ".1234567890123445", ".1234567890123455"},
      {"WholeNumber", 6842, "6841.5", "6842.5"},
      {"Zero", 0, "-.5", ".5"},
      {"NegativeTurnsRound", -12.345, "-12.3455", "-12.3445"},
      {"BelowOne", 0.000000001, ".0000000005", ".0000000015"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::FiguresCorrection corrected = zv::CorrectToFigures(c.number, 3);
    EXPECT_EQ(corrected.low, QString::fromLatin1(c.low));
    EXPECT_EQ(corrected.high, QString::fromLatin1(c.high));
  }
}

}  // namespace
