#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/InputForm.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/Percentages.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

const QString kRestricted = QStringLiteral("Your input value is out of range and has been restricted to ");

class PercentagesTest : public test::TopicWindowTest<Percentages> {};

TEST_F(PercentagesTest, EachSubTopicSetsItsCaptionButtonsLabelsAndToolbarMask) {
  struct Case {
    int sub;
    const char* page;
    QStringList buttons;
    QStringList labels;
    int mask;
  };
  const Case cases[] = {
      {0, "Decimal to Percentage.", {"Decimal Value"}, {"14.0625"}, 7},
      {1, "Percentage To Decimal.", {"Percentage"}, {"14.0625"}, 7},
      {2,
       "Measurement 1 as a Percentage of Measurement 2",
       {"Measure 1.", "Measure 2."},
       {"12.56cm", "13cm"},
       7},
      {3, "Percentage Change.", {"Amount", "Change %"}, {"24.69", "16.50%"}, 7},
      {4, "Percentage Error.", {"Actual Value", "Correct Value"}, {"13.59cm", "13.50cm"}, 7},
      {5,
       "Compound Interest.",
       {"Principal " + kPound, "Interest %", "Period years"},
       {"1000", "5.50", "5"},
       15},
      {6,
       "Appreciation.",
       {"Initial Cost " + kPound, "Appreciation %", "Period years"},
       {"1000", "5.50", "5"},
       15},
      {7,
       "Depreciation.",
       {"Initial Cost " + kPound, "Depreciation %", "Period years"},
       {"1000", "5.50", "5"},
       15},
      {8,
       "Product of Percentages.",
       {"Monitor", "Base Unit", "Keyboard", "Printer"},
       {"0.80", "0.95", "0.75", "0.89"},
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    Percentages& w = open(c.sub);
    EXPECT_EQ(w.caption(), QStringLiteral("PERCENTAGES:   ") + c.page);
    EXPECT_EQ(ToolbarFlags[Percentages::Slot], c.mask);
    for (int i = 0; i < c.buttons.size(); ++i) {
      EXPECT_EQ(w.SelectButton(i).text(), c.buttons[i]);
      EXPECT_EQ(w.InputLabel(i).caption(), c.labels[i]);
      EXPECT_FALSE(w.SelectButton(i).isHidden());
    }
    for (int i = c.buttons.size(); i < 4; ++i) EXPECT_TRUE(w.SelectButton(i).isHidden());
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(w.Trigger(2).isHidden());
  }
}

TEST_F(PercentagesTest, TypedValuesAreLimitedWithTheRangeMessage) {
  struct Case {
    int sub;
    int16_t index;
    const char* typed;
    const char* key;
    double Percentages::*value;
    double expected;
    const char* message;  // empty: no message
  };
  const Case cases[] = {
      {0, 0, "300", "Positive Decimal No.", &Percentages::ConvertValue, 250, "250"},
      {0, 0, "250", "Positive Decimal No.", &Percentages::ConvertValue, 250, ""},
      {1, 0, "120", "Positive Decimal No.", &Percentages::ConvertValue, 100, "100"},
      {3, 1, "120", "Decimal No.", &Percentages::ChangePercent, 100, "100"},
      {3, 1, "-120", "Decimal No.", &Percentages::ChangePercent, -100, "(-100)"},
      {2, 0, "20", "Length.", &Percentages::Measure1, 20, ""},
      {4, 1, "7", "Length.", &Percentages::CorrectValue, 7, ""},
      {5, 2, "9", "Positive Integer No.", &Percentages::Years, 8, "8"},
      {7, 2, "3", "Positive Integer No.", &Percentages::Years, 3, ""},
      // An item cannot lose more than its whole value: a depreciation is at most 100 % (150 % was
      // taken and wrote a negative value and a total depreciation above the cost).
      {7, 1, "150", "Positive Decimal No.", &Percentages::RatePercent, 100, "100"},
      {7, 1, "100", "Positive Decimal No.", &Percentages::RatePercent, 100, ""},
      {6, 1, "150", "Positive Decimal No.", &Percentages::RatePercent, 150, ""},
      {8, 0, "1.5", "Positive Decimal No.", &Percentages::MonitorFactor, 1, "1"},
      {8, 3, "0.5", "Positive Decimal No.", &Percentages::PrinterFactor, 0.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.sub).arg(c.index).arg(c.typed).toStdString());
    Percentages& w = open(c.sub);
    MessageBoxRecorder boxes;
    w.SelectButton_Click(c.index);
    EXPECT_EQ(InputType, c.key);
    InputForm* form = WindowRegistry::instance().find<InputForm>();
    ASSERT_NE(form, nullptr);
    form->InputValue->setText(c.typed);
    form->AcceptInput();
    zv::test::RunPostedEvents();
    EXPECT_DOUBLE_EQ(w.*(c.value), c.expected);
    if (*c.message) {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, kRestricted + c.message);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(w.InputLabel(c.index).caption(), c.message);
    } else {
      EXPECT_TRUE(boxes.calls().empty());
    }
  }
}

TEST_F(PercentagesTest, TypedValueSurvivesRedrawsAndSettingUpAgainRestoresDefaults) {
  Percentages& w = open(3);
  type(w, 0, "200");
  EXPECT_TRUE(pageTexts(w).contains("Amount. = 200"));
  w.resize(w.width() + 20, w.height());
  w.results();
  EXPECT_TRUE(pageTexts(w).contains("Amount. = 200"));
  w.Proc_1();
  EXPECT_TRUE(pageTexts(w).contains("Amount. = 24.69"));
  // A change percentage keeps its sign; an amount is never negative: one put past the keys is
  // refused with the box's message (it was taken as its magnitude without a word).
  test::EnterValue(w, 1, "-10");
  EXPECT_DOUBLE_EQ(w.ChangePercent, -10);
  MessageBoxRecorder boxes;
  test::EnterValue(w, 0, "-50");
  EXPECT_DOUBLE_EQ(w.Amount, 24.69);
  EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(PercentagesTest, DecimalToPercentageWorksWholeAndFractionalParts) {
  Percentages& w = open(0);
  const QStringList texts = pageTexts(w);
  EXPECT_EQ(texts.mid(0, 4),
            QStringList({"14.0625 " + kTimes + " 100%", "0", "100%", "Made up from  1400% +  6.25%"}));
  EXPECT_TRUE(texts.contains("=  1406.25%"));
  EXPECT_TRUE(texts.contains("Whole number part. =  1400%"));
  const DrawCall* label = findText(w, "6.25%");  // drawn trimmed
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x, 50 + 60);  // fractional bar 25 long, label 25 after its start
  EXPECT_EQ(texts.last(), "% = a " + kTimes + " 100");

  struct Case {
    const char* typed;
    int cells;
    const char* fraction;
    double labelX;
    bool method;
  };
  const Case cases[] = {{"14.0625", 14, "6.25%", 110, true},
                        {"0.36", 0, "36%", 169 + 60, false},
                        {"250", 250, "0%", 25 + 60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(w, 0, c.typed);
    int cells = 0;
    for (const DrawCall& call : w.Picture1->picture().log())
      if (call.kind == DrawKind::Line && call.x == call.x2 && std::abs(call.y - 90 * 1.28) < 0.01) ++cells;
    EXPECT_EQ(cells, c.cells);
    const DrawCall* fraction = findText(w, c.fraction);
    ASSERT_NE(fraction, nullptr);
    EXPECT_DOUBLE_EQ(fraction->x, c.labelX);
    EXPECT_EQ(pageTexts(w).contains("To convert multiply decimal No. by 100."), c.method);
  }
  // 0.36: the page ends after the fractional part.
  type(w, 0, "0.36");
  EXPECT_FALSE(pageTexts(w).join('|').contains("Made up from"));
  EXPECT_EQ(pageTexts(w).last(), "36%");
  type(w, 0, "250");
  EXPECT_TRUE(pageTexts(w).contains("Whole number part. =  25000%"));

  // A decimal with more digits than seven is converted with all of them: 249.999999 was "=  25000%",
  // made up from 24900% and 99.9999%.
  const struct {
    const char* typed;
    QStringList lines;
  } longer[] = {
      {"249.999999",
       {"249.999999 " + kTimes + " 100%", "Made up from  24900% +  99.9999%", "=  24999.9999%"}},
      {"1.23456789",
       {"1.23456789 " + kTimes + " 100%", "Made up from  100% +  23.456789%", "=  123.456789%"}},
      {"0.123456789", {"0.123456789 " + kTimes + " 100%", "=  12.3456789%", "12.3456789%"}},
  };
  for (const auto& c : longer) {
    SCOPED_TRACE(c.typed);
    type(w, 0, c.typed);
    EXPECT_TRUE(test::InOrder(pageTexts(w), c.lines)) << pageTexts(w).join('|').toStdString();
  }
}

TEST_F(PercentagesTest, PercentageToDecimalDividesByAHundred) {
  Percentages& w = open(1);
  EXPECT_EQ(pageTexts(w).mid(0, 6), QStringList({"0", "1.0", "Percentage =  14.0625%",
                                                 "=  14.0625 " + kDivide + " 100", "=  .140625", ".140625"}));
  // A percentage is written as typed: with more digits than seven it keeps them all (99.999999 was
  // "Percentage = 100%"), below 1 its leading 0 (0.375 was ".375") and its digits (0.000001 was
  // "1 × 10⁻⁶").
  for (const auto& [typed, decimal] : {std::pair<QString, QString>{"12.3456789", " .123456789"},
                                       std::pair<QString, QString>{"99.999999", " .99999999"},
                                       std::pair<QString, QString>{"0.375", " .00375"},
                                       std::pair<QString, QString>{"0.000001", " 1 \u00D7 10\u207B\u2078"}}) {
    SCOPED_TRACE(typed.toStdString());
    type(w, 0, typed);
    EXPECT_EQ(pageTexts(w).mid(2, 3), QStringList({"Percentage =  " + typed + "%",
                                                   "=  " + typed + " " + kDivide + " 100", "= " + decimal}));
  }
  type(w, 0, "100");
  const DrawCall* label = findText(w, "1");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x, 445 + 60);
  // The red part fills the bar.
  bool full = false;
  for (const DrawCall& c : w.Picture1->picture().log())
    if (c.kind == DrawKind::FilledBox && c.x == 80 && std::abs(c.x2 - c.x - 420) < 0.01) full = true;
  EXPECT_TRUE(full);
}

TEST_F(PercentagesTest, MeasurementRatioTakesIncreaseOrDecreaseAndSkipsDivisionsByZero) {
  Percentages& w = open(2);
  QStringList texts = pageTexts(w);
  // 12.56 ÷ 13 × 100 is 96.6153...: the figure rounds it, and says so; 10 ÷ 8 × 100 is 125.
  EXPECT_TRUE(texts.contains("≈ 96.62%"));
  EXPECT_TRUE(texts.contains("Means measure 1. is about 96.62% of measure 2."));
  EXPECT_TRUE(texts.contains("Difference = 13 - 12.56 = 0.44"));
  EXPECT_TRUE(texts.contains(kTimes + " 100% ≈ 3.50%"));  // 0.44 ÷ 12.56
  EXPECT_TRUE(texts.contains("To find % increase, subtract the first"));

  // The difference of typed decimals keeps every decimal, and the percentage is worked from it.
  type(w, 0, "12.345");
  texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Difference = 13 - 12.345 = 0.655"));
  EXPECT_TRUE(texts.contains("0.655"));
  EXPECT_TRUE(texts.contains(kTimes + " 100% ≈ 5.31%"));

  type(w, 0, "15");  // measurement 1 above measurement 2
  texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("To find % decrease, subtract the second"));
  EXPECT_TRUE(texts.contains("Difference = 15 - 13 = 2"));
  EXPECT_TRUE(texts.contains(kTimes + " 100% ≈ 13.33%"));  // measurement 1 is the base
  EXPECT_TRUE(texts.contains("Percentage decrease ="));

  type(w, 0, "13");  // equal: increase, nothing to add
  EXPECT_TRUE(pageTexts(w).contains("Difference = 13 - 13 = 0"));
  EXPECT_TRUE(pageTexts(w).contains(kTimes + " 100% = 0%"));

  type(w, 1, "0");  // no second measurement: no ratio, and the words that say why
  texts = pageTexts(w);
  EXPECT_FALSE(texts.join('|').contains("Means measure"));
  EXPECT_TRUE(texts.contains("None: measurement 2 is 0, and a division by 0 has no value."));
  EXPECT_TRUE(texts.contains("Difference = 13 - 0 = 13"));
  EXPECT_TRUE(test::NoNumberFaults(w));

  type(w, 0, "0");  // both 0: increase case without its closing percentage
  texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Difference = 0 - 0 = 0"));
  EXPECT_FALSE(texts.join('|').contains(kTimes + " 100% = "));
  EXPECT_TRUE(texts.contains(": none, a division by 0."));
  EXPECT_TRUE(test::NoNumberFaults(w));

  // The rule under the page works measurement 1 over measurement 2, as the page does at 155 and
  // 55 (it said to put the smaller value over the larger).
  type(w, 0, "155");
  type(w, 1, "55");
  texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Means measure 1. is about 281.82% of measure 2."));
  type(w, 0, "10");
  type(w, 1, "8");
  EXPECT_TRUE(pageTexts(w).contains("= 125%"));
  EXPECT_TRUE(pageTexts(w).contains("Means measure 1. is 125% of measure 2."));
  EXPECT_TRUE(zv::test::InOrder(
      texts, {"Make numerator (R1) measurement 1.", "Denominator (R2) measurement 2 and multiply by 100.",
              "(a / b) " + kTimes + " 100"}));
  EXPECT_FALSE(texts.contains("Make numerator (R1) smaller value."));

  // The measurements are divided as typed: 0.0000001 was written in standard form, in brackets
  // ("10 ÷ (1 × 10⁻⁷)"), and 0.375 as ".375".
  type(w, 1, "0.0000001");
  EXPECT_TRUE(pageTexts(w).contains("=  ( 10 " + kDivide + "  0.0000001) " + kTimes + " 100%"))
      << pageTexts(w).join('|').toStdString();
  type(w, 0, "0.375");
  EXPECT_TRUE(pageTexts(w).contains("=  ( 0.375 " + kDivide + "  0.0000001) " + kTimes + " 100%"))
      << pageTexts(w).join('|').toStdString();
}

// At fifteen figures a double's quotient or difference reads back as a figure that only rounds
// the typed measurements' exact one: each figure is signed and written by the exact value.
TEST_F(PercentagesTest, MeasurementRatioIsExactAtFifteenFigures) {
  const struct {
    const char *m1, *m2;
    QString line;
  } cases[] = {
      // 12.56 ÷ 999999999999999 × 100 is 1.256000000000001256 × 10⁻¹².
      {"12.56", "999999999999999", "≈ 1.256 × 10⁻¹²%"},
      {"12.56", "0.123456789012345", "Difference = 12.56 - 0.123456789012345 = 12.436543210987655"},
      {"999999999999999", "12.56", "Difference = 999999999999999 - 12.56 = 999999999999986.44"},
      // 86.9999999999999 ÷ 99.9999999999999 × 100 is 87.00000000000001300...
      {"99.9999999999999", "13", kTimes + " 100% ≈ 87%"},
      {"10", "8", kTimes + " 100% = 20%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    Percentages& w = open(2);
    type(w, 0, c.m1);
    type(w, 1, c.m2);
    EXPECT_TRUE(pageTexts(w).contains(c.line)) << pageTexts(w).join('|').toStdString();
  }
}

TEST_F(PercentagesTest, PercentageChangeAndError) {
  Percentages& w = open(3);
  QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Amount. = 24.69"));
  EXPECT_TRUE(texts.contains("Percentage Change. = 16.5%"));
  EXPECT_TRUE(texts.contains("=  (16.5 " + kDivide + " 100) " + kTimes + "  24.69 = 4.07385"));
  EXPECT_TRUE(texts.contains("=  24.69 + 4.07385 =  28.76385"));
  // A decrease is typed with its minus and subtracted from the amount.
  type(w, 0, "84");
  type(w, 1, "-25");
  EXPECT_DOUBLE_EQ(w.ChangePercent, -25);
  texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Percentage Change. = (-25)%")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("=  84 - 21 =  63")) << texts.join('|').toStdString();

  Percentages& e = open(4);
  texts = pageTexts(e);
  EXPECT_TRUE(texts.contains("Actual Measurement. = 13.59cm"));
  EXPECT_TRUE(texts.contains("13.59cm - 13.50cm"));
  EXPECT_TRUE(texts.join('|').contains("Error. ≈ 0.66666667%"));  // 0.09 ÷ 13.5
  type(e, 0, "13");                                               // below the correct value: a negative error
  EXPECT_TRUE(pageTexts(e).join('|').contains("Error. ≈ (-3.7"));
  type(e, 1, "0");  // no correct value: no error figure, the words that say why, the rest drawn
  texts = pageTexts(e);
  EXPECT_FALSE(texts.join('|').contains("Error. ="));
  // Over as many lines as the page's width takes.
  EXPECT_TRUE(
      texts.join(' ').contains("None: the correct measurement is 0, and a division by 0 has no value."));
  EXPECT_TRUE(texts.contains("Correct Measurement. = 0cm"));
  EXPECT_TRUE(texts.contains("Margin of error allowed usually " + kPlusMinus + " percentage."));
  EXPECT_TRUE(test::NoNumberFaults(e));
}

// The error is signed by the typed measurements' exact quotient, which a double's cannot tell
// from the figure at fifteen figures.
TEST_F(PercentagesTest, PercentageErrorIsSignedByTheTypedMeasurements) {
  const struct {
    const char *actual, *correct;
    QString line;
  } cases[] = {
      // (13.59 - 99.9999999999999) ÷ 99.9999999999999 × 100 is -86.40999999999998...
      {"13.59", "99.9999999999999", "Error. ≈ (-86.41)%"},
      {"13.59", "89.9999999999999", "Error. ≈ (-84.9)%"},
      {"15", "12", "Error. = 25%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    Percentages& e = open(4);
    type(e, 0, c.actual);
    type(e, 1, c.correct);
    EXPECT_TRUE(pageTexts(e).contains(c.line)) << pageTexts(e).join('|').toStdString();
  }
}

// An amount is worked as typed, every digit: "4477.412" and "1.234568E+07" stood for the amounts
// whose digits the lines then worked with.
TEST_F(PercentagesTest, PercentageChangeWorksTheAmountAsTyped) {
  const struct {
    const char* name;
    QString amount;
    QStringList lines;
    QString change = "10";
  } cases[] = {
      {"FiveDecimals",
       "4477.41237",
       {"=  (10 " + kDivide + " 100) " + kTimes + " 4477.41237 = 447.741237",
        "= 4477.41237 + 447.741237 =  4925.153607"}},
      // The new amount is the sum of the terms as written: 199999 for 199998.99800001 was false.
      {"SumOfEveryFigure",
       "99999.999",
       {"=  (10 " + kDivide + " 100) " + kTimes + " 99999.999 = 9999.9999",
        "= 99999.999 + 9999.9999 =  109999.9989"}},
      {"EightDigits", "12345678", {"=  (10 " + kDivide + " 100) " + kTimes + " 12345678 = 1234567.8"}},
      // Below 1 with its leading 0, and in digits: ".375", and "1 × 10⁻⁷" for 0.0000001.
      {"BelowOne",
       "0.375",
       {"Amount. = 0.375", "=  (10 " + kDivide + " 100) " + kTimes + "  0.375 = 0.0375",
        "=  0.375 + 0.0375 =  0.4125"}},
      {"SevenDecimals",
       "0.0000001",
       {"Amount. = 0.0000001", "=  (10 " + kDivide + " 100) " + kTimes + "  0.0000001 = 0.00000001",
        "=  0.0000001 + 0.00000001 =  0.00000011"}},
      // A change with more decimals than eight is written with all of them (it wrote "= 1.52407395"
      // for 1.5240739491, and "= 99999.998" for 99999.99800000001).
      {"ChangePastEightDecimals",
       "12.345",
       {"=  (12.345678 " + kDivide + " 100) " + kTimes + "  12.345 = 1.5240739491",
        "=  12.345 + 1.5240739491 =  13.8690739491"},
       "12.345678"},
      {"ChangePastADoublesDigits",
       "99999.999",
       {"=  (99.999999 " + kDivide + " 100) " + kTimes + " 99999.999 = 99999.99800000001",
        "= 99999.999 + 99999.99800000001 =  199999.99700000001"},
       "99.999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Percentages& w = open(3);
    type(w, 0, c.amount);
    type(w, 1, c.change);
    EXPECT_TRUE(test::InOrder(pageTexts(w), c.lines)) << pageTexts(w).join('|').toStdString();
    EXPECT_TRUE(pageTexts(w).filter("E+07 ").isEmpty());
  }
}

// A result beyond single precision is no number: its line is left out, the rest of the page is
// drawn. (Typed amounts beyond the single range are held at it, with one message.)
TEST_F(PercentagesTest, AResultBeyondSinglePrecisionLeavesOutItsLine) {
  const QString e39 = QStringLiteral("1") + QString(39, QChar('0'));
  struct Case {
    const char* name;
    int subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QString kept;     // a line still shown
    QString leftOut;  // no line starts with it
    size_t messages;
  };
  const Case cases[] = {
      {"new amount", 3, {{0, e39}, {1, "100"}}, "Percentage Change. = 100%", "=  3.402823E+38 +", 1},
      {"ratio", 2, {{0, e39}, {1, "0.001"}}, "Difference = ", "Means measure 1.", 1},
      {"error", 4, {{0, e39}, {1, "0.01"}}, "Correct Measurement. = 0.01cm", "Error.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Percentages& w = open(c.subTopic);
    MessageBoxRecorder boxes;
    for (const auto& [index, text] : c.typed) type(w, index, text);
    EXPECT_EQ(boxes.calls().size(), c.messages);
    const QStringList texts = pageTexts(w);
    EXPECT_TRUE(test::NoNumberFaults(w));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
      return t.startsWith(c.kept);
    })) << c.kept.toStdString();
    for (const QString& line : texts) EXPECT_FALSE(line.startsWith(c.leftOut)) << line.toStdString();
  }
}

TEST_F(PercentagesTest, CompoundInterestWorksYearByYear) {
  Percentages& w = open(5);
  const QStringList texts = pageTexts(w);
  EXPECT_EQ(texts.mid(0, 3),
            QStringList({"Principal. = " + kPound + "1000.00", "Interest. = 5.50%", "Period = 5 years"}));
  // In pence, every amount with its two places (it wrote "£1000" and "£55" beside "£58.03"): each
  // year starts from the row before and its interest as written.
  const char* openings[] = {"1000.00", "1055.00", "1113.03", "1174.25", "1238.83"};
  const char* interest[] = {"55.00", "58.03", "61.22", "64.58", "68.14"};
  // "≈" where the penny rounds the year's interest: 1055 × 5.5% is 58.025.
  const char* signs[] = {"=", "≈", "≈", "≈", "≈"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(texts.at(3 + 2 * k), QStringLiteral("Principal year. %1.  ").arg(k + 1) + kPound + openings[k]);
    EXPECT_EQ(texts.at(4 + 2 * k), QStringLiteral("interest year. %1.  ").arg(k + 1) +
                                       QString::fromUtf8(signs[k]) + "  " + kPound + interest[k]);
  }
  EXPECT_EQ(texts.at(13), "Principal plus interest end year  5.     " + kPound + "1306.97");
  // Beside the table's end the main page says what the formula gives and why the two differ.
  const QString why =
      "The formula below gives " + kPound + "1306.96: the table rounds each year's interest to the penny.";
  EXPECT_EQ(texts.at(14), why);
  // The formula worked from the typed values, to the penny, and why it is a penny below the table.
  EXPECT_TRUE(calcTexts(w).contains("≈ " + kPound + "1306.96"));  // 1000 × 1.055⁵ is 1306.9600...6
  EXPECT_EQ(calcTexts(w).last(), "so its year-by-year value is " + kPound + "1306.97.");
  EXPECT_TRUE(calcTexts(w).contains("]"));
  EXPECT_TRUE(texts.contains("Principal (a) " + kPound + "125"));  // it was spelt "Principle"

  // No years: no rows, the closing line at y 65 names year 0.
  type(w, 2, "0");
  const DrawCall* closing = findText(w, "Principal plus interest end year  0.     " + kPound + "1000.00");
  ASSERT_NE(closing, nullptr);
  EXPECT_NEAR(closing->y, 65 * 1.28, 0.5);
  EXPECT_FALSE(pageTexts(w).join(' ').contains("The formula below")) << "the two agree at 0 years";
  EXPECT_TRUE(pageTexts(w).contains("Period = 0 years"));
  type(w, 2, "1");
  EXPECT_TRUE(pageTexts(w).contains("Period = 1 year"));  // not "1 years"
  // Eight years: the rows close up to 18 apart, so that the line under the closing one stays above
  // the rule at y 250: the last row at y 186, the closing line at y 209, the note at y 226.
  type(w, 2, "8");
  const DrawCall* last = findText(w, "Principal year. 8.  " + kPound + "1454.69");
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->y, 186 * 1.28, 0.5);
  closing = findText(w, "Principal plus interest end year  8.     " + kPound + "1534.70");
  ASSERT_NE(closing, nullptr);
  EXPECT_NEAR(closing->y, 209 * 1.28, 0.5);
  const DrawCall* note = findText(w, "The formula below gives " + kPound +
                                         "1534.69: the table rounds each year's interest to the penny.");
  ASSERT_NE(note, nullptr);
  EXPECT_NEAR(note->y, 226 * 1.28, 0.5);
  // Where the formula and the table agree there is nothing to explain, and the rows keep 20 apart.
  type(w, 1, "10");
  last = findText(w, "Principal year. 8.  " + kPound + "1948.72");
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->y, 200 * 1.28, 0.5);
  EXPECT_FALSE(pageTexts(w).join(' ').contains("The formula below"));
}

// At the largest principal, rate and period the boxes take, every amount has more figures than a
// double holds exactly (390618750039843.64 is 17): each row, each year's interest and the end are
// still exact to the penny, on both pages, and the total change is their difference.
TEST_F(PercentagesTest, MoneyPagesStayExactToThePennyAtTheirLargestValues) {
  struct Case {
    int sub;
    QStringList page, calc;
  };
  const Case cases[] = {
      {5,
       {"Principal year. 8.  " + kPound + "78123906255781.24",
        "interest year. 8.  ≈  " + kPound + "312494843784062.40",
        "Principal plus interest end year  8.     " + kPound + "390618750039843.64"},
       {"≈ " + kPound + "390618750039843.64"}},
      {6,
       {"Value year. 8.          " + kPound + "78123906255781.24",
        "Appreciation year. 8.  ≈  " + kPound + "312494843784062.40"},
       {"≈ " + kPound + "390618750039843.64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sub);
    Percentages& w = open(c.sub);
    type(w, 0, "999999999.99");
    type(w, 1, "399.999");
    type(w, 2, "8");
    const QStringList page = pageTexts(w), calc = calcTexts(w);
    for (const QString& line : c.page) EXPECT_TRUE(page.contains(line)) << line.toStdString();
    for (const QString& line : c.calc) EXPECT_TRUE(calc.contains(line)) << line.toStdString();
    EXPECT_TRUE(test::Fits(w.Picture1->picture()));
    // The total appreciation is the end less the start, to the penny.
    if (c.sub == 6) EXPECT_TRUE(page.join(' ').contains("= " + kPound + "390617750039843.65"));
  }
}

// The copy of the page and of its calculations reads the formula's power at its bracket, as the
// screen sets it, and the sign after it apart: the power was read on a line of its own above.
TEST_F(PercentagesTest, TheCopiedFormulaReadsItsPowerAtTheBracket) {
  Percentages& w = open(5);
  type(w, 2, "3");
  const QStringList page = PageLines(w.Picture1->picture()), calc = PageLines(w.Calcbox->picture());
  EXPECT_TRUE(
      page.contains("Principal after n years = Principal " + kTimes + " [ 1 + interest/100 ]^(n years)"))
      << page.join('\n').toStdString();
  EXPECT_TRUE(calc.contains("Principal after n years  =    1000 " + kTimes + " [  1 + 5.50/100 ]" + kCubed +
                            " ≈ " + kPound + "1174.24"))
      << calc.join('\n').toStdString();
  EXPECT_FALSE(calc.contains("3"));
}

TEST_F(PercentagesTest, TheInterestColumnStandsClearOfTheLongestPrincipal) {
  Percentages& w = open(5);
  {
    MessageBoxRecorder boxes;
    test::EnterValue(w, 0, "1e39");  // held at the most the page takes
  }
  std::vector<const DrawCall*> principals, interests;
  const auto calls = w.Picture1->picture().calls(DrawKind::Text);
  for (const DrawCall& c : calls) {
    if (c.text.startsWith(QStringLiteral("Principal year."))) principals.push_back(&c);
    if (c.text.startsWith(QStringLiteral("interest year."))) interests.push_back(&c);
  }
  ASSERT_EQ(principals.size(), 5u);
  ASSERT_EQ(interests.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_TRUE(test::TextsApart(*principals[k], *interests[k])) << k;
}

TEST_F(PercentagesTest, AppreciationAndDepreciationTotals) {
  Percentages& a = open(6);
  QStringList texts = pageTexts(a);
  EXPECT_TRUE(texts.contains("Value year. 1.          " + kPound + "1000.00"));
  EXPECT_TRUE(texts.contains("Appreciation year. 2.  ≈  " + kPound + "58.03"));
  EXPECT_TRUE(texts.contains("Total Appreciation = Value end of year  5.  " + kPound +
                             "1306.97 - Initial cost of " + kPound + "1000.00 = " + kPound + "306.97"));
  EXPECT_TRUE(calcTexts(a).contains("≈ " + kPound + "1306.96"));
  EXPECT_EQ(calcTexts(a).last(), "so its year-by-year value is " + kPound + "1306.97.");
  EXPECT_TRUE(calcTexts(a).contains("100 + 5.50"));
  EXPECT_EQ(a.Calcbox->picture().calls(DrawKind::Arc).size(), 2u);

  Percentages& d = open(7);
  texts = pageTexts(d);
  const char* openings[] = {"1000.00", "945.00", "893.02", "843.90", "797.49"};
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(texts.contains(QStringLiteral("Value year. %1.          ").arg(k + 1) + kPound + openings[k]))
        << openings[k];
  EXPECT_TRUE(texts.contains("Depreciation year. 1.  =  " + kPound + "55.00"));
  EXPECT_TRUE(texts.contains("Total Depreciation = Initial cost of " + kPound +
                             "1000.00 - Value end of year  5.  " + kPound + "753.63 = " + kPound + "246.37"));
  EXPECT_EQ(calcTexts(d).last(), "≈ " + kPound + "753.63");  // 1000 × 0.945⁵
  EXPECT_TRUE(calcTexts(d).contains("100 - 5.50"));

  // The total is the sum its line writes: a depreciation of a half penny (24.625) is paid as
  // 24.63, the value left is 975.37, and 1000 less it is 24.63.
  type(d, 1, "2.4625");
  type(d, 2, "1");
  EXPECT_TRUE(pageTexts(d).contains("Depreciation year. 1.  ≈  " + kPound + "24.63"));
  EXPECT_TRUE(pageTexts(d).contains("Total Depreciation = Initial cost of " + kPound +
                                    "1000.00 - Value end of year  1.  " + kPound + "975.37 = " + kPound +
                                    "24.63"))
      << pageTexts(d).join('\n').toStdString();
  EXPECT_TRUE(test::Fits(d.Picture1->picture()));
  type(d, 2, "5");
  // An item loses its whole value at most: a rate above 100% is held at 100% and told (it was taken,
  // and wrote a negative value and a total depreciation above the cost).
  MessageBoxRecorder boxes;
  type(d, 1, "150");
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(d.RatePercent, 100);
  EXPECT_TRUE(pageTexts(d).contains("Value year. 2.          " + kPound + "0.00"))
      << pageTexts(d).join('\n').toStdString();
  EXPECT_TRUE(pageTexts(d).contains("Total Depreciation = Initial cost of " + kPound +
                                    "1000.00 - Value end of year  5.  " + kPound + "0.00 = " + kPound +
                                    "1000.00"));
  EXPECT_FALSE(pageTexts(d).join('\n').contains("(-"));
  EXPECT_TRUE(test::NoNumberFaults(d));
}

// An amount a money page writes after its pound sign, in millionths of a pound.
long long millionths(const QString& text) {
  const QString amount = text.mid(text.lastIndexOf(kPound) + 1);
  const qsizetype point = amount.indexOf('.');
  const QString decimals = point < 0 ? QString() : amount.mid(point + 1);
  const long long whole = (point < 0 ? amount : amount.left(point)).toLongLong();
  return whole * 1000000 + decimals.leftJustified(6, '0').toLongLong();
}

// An amount in millionths of a pound paid to the penny, a half away from zero.
long long toPence(long long millionths) {
  const long long pennies = (std::llabs(millionths) + 5000) / 10000 * 10000;
  return millionths < 0 ? -pennies : pennies;
}

// Money is worked in pence: each year starts from the row before and its change as written (paid
// to the penny where a start typed with a third decimal gives the sum one), and the total is the
// difference of the two amounts its line writes, the sum of the changes written where the start is
// in pence. Appreciation 1250 at 12.5% once wrote 1779.79 after 1582.03 + 197.75, and a total of
// 752.26 for changes that add to 752.25; a start of £1000.125 carried its third decimal into
// every row ("£1171.395").
TEST_F(PercentagesTest, EveryYearStartsFromTheRowBeforeAsWritten) {
  struct Case {
    const char* name;
    int32_t subTopic;
    const char *start, *rate, *years;
    QString rateShown, row, total;  // the rate's header, a row and the total line's end
  };
  const Case cases[] = {
      {"CompoundInterest", 5, "2750", "3.8", "6", "Interest. = 3.80%",
       "Principal year. 5.  " + kPound + "3192.43", ""},
      {"Appreciation", 6, "1250", "12.5", "4", "Appreciation. = 12.50%",
       "Value year. 4.          " + kPound + "1779.78", " = " + kPound + "752.25"},
      {"Depreciation", 7, "1250", "12.5", "4", "Depreciation. = 12.50%",
       "Value year. 4.          " + kPound + "837.40", " = " + kPound + "517.28"},
      // A typed rate keeps every decimal it was typed with; the amounts after a start of three
      // decimals are in pence, and so is the total (1606.96 - 1000.125 is 606.835).
      {"TypedDecimals", 6, "1000.125", "17.125", "3", "Appreciation. = 17.125%",
       "Value year. 2.          " + kPound + "1171.40", " ≈ " + kPound + "606.84"},
      {"DepreciationTypedDecimals", 7, "12.345", "6.789", "5", "Depreciation. = 6.789%",
       "Value year. 2.          " + kPound + "11.51", " ≈ " + kPound + "3.66"},
      {"CompoundTypedRate", 5, "999.99", "4.125", "3", "Interest. = 4.125%",
       "Principal year. 2.  " + kPound + "1041.24", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Percentages& w = open(c.subTopic);
    type(w, 0, c.start);
    type(w, 1, c.rate);
    type(w, 2, c.years);
    const QStringList texts = pageTexts(w);
    EXPECT_TRUE(texts.contains(c.rateShown)) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(c.row)) << texts.join('\n').toStdString();
    std::vector<long long> rows, changes;
    long long closing = -1;
    QString totalLine;
    for (const QString& t : texts) {
      if (t.startsWith("Principal year.") || t.startsWith("Value year.")) rows.push_back(millionths(t));
      if (t.contains(" year.") && (t.contains("  =  ") || t.contains("  ≈  ")))
        changes.push_back(millionths(t));
      if (t.startsWith("Principal plus interest end year")) closing = millionths(t);
      if (t.startsWith("Total ") && t.contains(kPound)) totalLine = t;
    }
    const bool down = c.subTopic == 7;
    ASSERT_EQ(rows.size(), changes.size());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), millionths(kPound + c.start));
    for (std::size_t k = 1; k < rows.size(); ++k)
      EXPECT_EQ(rows[k], toPence(rows[k - 1] + (down ? -changes[k - 1] : changes[k - 1]))) << k;
    const long long last = toPence(rows.back() + (down ? -changes.back() : changes.back()));
    const bool startInPence = toPence(rows.front()) == rows.front();
    long long sum = 0;
    for (const long long change : changes) sum += change;
    if (c.subTopic == 5) {
      EXPECT_EQ(closing, last);
    } else {
      // "Total ... = Value end of year n. £v - Initial cost of £p = £t": v and t as worked.
      ASSERT_FALSE(totalLine.isEmpty());
      const QString end = totalLine.section(kPound, down ? 2 : 1, down ? 2 : 1).section(' ', 0, 0);
      EXPECT_EQ(millionths(kPound + end), last) << totalLine.toStdString();
      EXPECT_EQ(millionths(totalLine), toPence(down ? rows.front() - last : last - rows.front()))
          << totalLine.toStdString();
      if (startInPence) EXPECT_EQ(millionths(totalLine), sum) << totalLine.toStdString();
      if (!c.total.isEmpty()) {
        EXPECT_TRUE(totalLine.endsWith(c.total)) << totalLine.toStdString();
      }
    }
  }
}

// The table rounds every year to the penny and the calculation page works the formula in one
// step: where the two end values differ (1250 at 12.5% over 4 years: 2002.25 and 2002.26), the
// calculation page says why, naming the table's value; where they agree it says nothing.
TEST_F(PercentagesTest, ThePennyBetweenTheTableAndTheFormulaIsExplained) {
  struct Case {
    const char* name;
    int32_t subTopic;
    const char *start, *rate, *years;
    QString formula, table;  // the one-step value after its sign and the table's end ("": they agree)
  };
  // 1250 × 1.125⁴ is 2002.2583...: rounded to the penny; 1000 × 1.1² is 1210 exactly.
  const Case cases[] = {
      {"CompoundInterest", 5, "1250", "12.5", "4", "≈ " + kPound + "2002.26", kPound + "2002.25"},
      {"Appreciation", 6, "1250", "12.5", "4", "≈ " + kPound + "2002.26", kPound + "2002.25"},
      {"CompoundAgrees", 5, "1000", "10", "2", "= " + kPound + "1210.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Percentages& w = open(c.subTopic);
    type(w, 0, c.start);
    type(w, 1, c.rate);
    type(w, 2, c.years);
    const QStringList calc = calcTexts(w);
    EXPECT_TRUE(calc.contains(c.formula)) << calc.join('\n').toStdString();
    const QString why = "so its year-by-year value is " + c.table + ".";
    if (c.table.isEmpty()) {
      EXPECT_TRUE(calc.filter("year-by-year").isEmpty());
    } else {
      EXPECT_TRUE(calc.contains(why)) << calc.join('\n').toStdString();
      EXPECT_FALSE(pageTexts(w).filter(c.table).isEmpty());
    }
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
  }
}

// Money is worked in pence: a value the depreciations take to nothing is 0, not the residue of
// the double working (-2.743899E-15).
TEST_F(PercentagesTest, AValueDepreciatedToNothingIsZero) {
  Percentages& d = open(7);
  type(d, 0, "1000");
  type(d, 1, "91.05");
  type(d, 2, "7");
  EXPECT_TRUE(pageTexts(d).contains("Value year. 6.          " + kPound + "0.01"));
  EXPECT_TRUE(pageTexts(d).contains("Value year. 7.          " + kPound + "0.00"));
  EXPECT_TRUE(pageTexts(d).contains("Total Depreciation = Initial cost of " + kPound +
                                    "1000.00 - Value end of year  7.  " + kPound + "0.00 = " + kPound +
                                    "1000.00"));
  EXPECT_EQ(calcTexts(d).last(), "≈ " + kPound + "0.00");  // 1000 × 0.0895⁷ is 0.0000000459...
  EXPECT_TRUE(test::NoTextContains(pageTexts(d) + calcTexts(d), {"E-"}));

  // All of 99999.999 is 100000.00 in pence: what is left is nothing, not "£(-0.001)".
  type(d, 0, "99999.999");
  type(d, 1, "100");
  type(d, 2, "2");
  EXPECT_TRUE(pageTexts(d).contains("Value year. 2.          " + kPound + "0.00"))
      << pageTexts(d).join('\n').toStdString();
  EXPECT_TRUE(test::NoTextContains(pageTexts(d), {"(-"}));
}

// The principal and the rate of the money pages each have one limit, whatever the other holds,
// stated by the range message; the box shows the whole value held; and at both limits over the
// longest period every year is worked (the amounts stay within what the pages round).
TEST_F(PercentagesTest, MoneyBeyondWhatThePagesCanRoundIsLimitedWithTheRangeMessage) {
  struct Entry {
    int16_t index;
    const char* typed;
    const char* held;  // the limit the message states and the box shows
  };
  const Entry entries[] = {
      {0, "1e14", "1000000000"}, {0, "1e20", "1000000000"}, {0, "1e39", "1000000000"},
      {1, "1e20", "400"},        {0, "1e14", "1000000000"},
  };
  for (int sub : {5, 6, 7}) {
    SCOPED_TRACE(sub);
    // A depreciation's rate is at most 100 %.
    const char* const largestRate = sub == 7 ? "100" : "400";
    Percentages& w = open(sub);
    type(w, 2, "8");
    for (const Entry& e : entries) {
      SCOPED_TRACE(e.typed);
      MessageBoxRecorder boxes;
      test::EnterValue(w, e.index, e.typed);
      const QString held = e.index == 1 ? QString::fromLatin1(largestRate) : QString::fromLatin1(e.held);
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, kRestricted + held);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      const CaptionLabel& label = w.InputLabel(e.index);
      EXPECT_EQ(label.caption(), held);
      EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.caption()), label.contentsRect().width());
      EXPECT_EQ(pageTexts(w).filter("year. 8.").size(), 2);
      EXPECT_TRUE(test::NoNumberFaults(w));
    }
  }
}

TEST_F(PercentagesTest, ProductOfPercentages) {
  Percentages& w = open(8);
  QStringList texts = pageTexts(w);
  for (const char* label : {"Monitor = 0.80", "availability 80%", "Base unit = 0.95", "availability 95%",
                            "Keyboard = 0.75", "availability 75%", "Printer = 0.89", "availability 89%"})
    EXPECT_TRUE(texts.contains(label)) << label;
  EXPECT_TRUE(texts.contains("Reliability factor f =  Monitor " + kTimes + " Base unit " + kTimes +
                             " Keyboard " + kTimes + " Printer = 0.5073"));
  EXPECT_TRUE(texts.contains("% of time operational = f " + kTimes + " 100% = 50.73%"));
  EXPECT_EQ(calcTexts(w), QStringList({"Reliability factor f = 0.80 " + kTimes + " 0.95 " + kTimes +
                                           " 0.75 " + kTimes + " 0.89 = 0.5073",
                                       "% of time operational = 0.5073 " + kTimes + " 100% = 50.73%"}));
  const int drawings = static_cast<int>(w.Picture1->picture().log().size());

  for (int16_t i = 0; i < 4; ++i) type(w, i, "1");
  EXPECT_TRUE(pageTexts(w).contains("% of time operational = f " + kTimes + " 100% = 100%"));
  type(w, 2, "0");
  EXPECT_TRUE(pageTexts(w).contains("% of time operational = f " + kTimes + " 100% = 0%"));
  // The picture does not follow the values.
  EXPECT_EQ(static_cast<int>(w.Picture1->picture().log().size()), drawings);
  // A percentage its two decimals round stands after "≈" (0.014205351672 × 100% was "= 1.42%"); an
  // availability keeps every digit typed (0.12345678 was "availability 12.34568%").
  type(w, 0, "0.123");
  type(w, 1, "0.456");
  type(w, 2, "0.789");
  type(w, 3, "0.321");
  EXPECT_TRUE(pageTexts(w).contains("% of time operational = f " + kTimes + " 100% ≈ 1.42%"));
  EXPECT_EQ(calcTexts(w).last(), "% of time operational = 0.014205351672 " + kTimes + " 100% ≈ 1.42%");
  type(w, 0, "0.12345678");
  EXPECT_TRUE(pageTexts(w).contains("availability 12.345678%"));
  // Four factors of eight decimals: their labels step down a size and stay apart (they ran into
  // one another, "Keyboard = 0.12345678" over "Printer = 0.12345678").
  for (int16_t i = 1; i < 4; ++i) type(w, i, "0.12345678");
  EXPECT_TRUE(test::Fits(w.Picture1->picture()));
  // A factor or percentage its decimals round to 0 is not 0 (four factors of 0.000001 were
  // "f ≈ 0" and "0 × 100% ≈ 0%", 0.00004 was "≈ 0%").
  const struct {
    const char* name;
    std::array<const char*, 4> factors;
    QString factor, percent;
  } small[] = {
      {"TinyProduct", {"0.000001", "0.000001", "0.000001", "0.000001"}, "1 × 10⁻²⁴", "1 × 10⁻²²"},
      {"TinyPercent", {"0.00004", "1", "1", "1"}, "0.00004", "0.004"},
  };
  for (const auto& c : small) {
    SCOPED_TRACE(c.name);
    for (int16_t i = 0; i < 4; ++i) type(w, i, c.factors[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(pageTexts(w).contains("% of time operational = f " + kTimes + " 100% = " + c.percent + "%"));
    EXPECT_EQ(calcTexts(w).last(),
              "% of time operational = " + c.factor + " " + kTimes + " 100% = " + c.percent + "%");
  }
}

TEST_F(PercentagesTest, NotesPerSubTopic) {
  for (int sub : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(sub);
    Percentages& w = open(sub);
    w.TheoryButton();
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_FALSE(TheoryText3.isEmpty());
    const bool emptyFourth = sub == 1 || sub == 4 || sub == 5 || sub == 6;
    EXPECT_EQ(TheoryText4.isEmpty(), emptyFourth);
  }
  open(1).TheoryButton();
  EXPECT_EQ(TheoryText3, "To convert, simply divide the percentage by 100.");
  open(7).TheoryButton();
  EXPECT_EQ(TheoryText1, "Depreciation results in a reduction in value.");
  SubTopic[Percentages::Slot] = 9;
  Form<Percentages>().results();
  Form<Percentages>().TheoryButton();
  EXPECT_TRUE(TheoryText1.isEmpty());
  EXPECT_TRUE(pageTexts(Form<Percentages>()).isEmpty());
}

// Eight years of a value growing 400 % a year: the total's result, too long for its row, stands on
// the next one clear of the rule under the table and of the example below it. (A depreciation
// falls 100 % a year at most: its total is short.)
TEST_F(PercentagesTest, ALongTotalOverEightYearsStaysAboveTheExample) {
  {
    Percentages& w =
        test::OpenTyped<Percentages>({"FourHundredPercent", 6, {{0, "1000000000"}, {1, "400"}, {2, "8"}}});
    const Picture& page = w.Picture1->picture();
    const DrawCall* result = nullptr;
    for (const DrawCall& c : page.log())
      if (c.kind == DrawKind::Text && c.text.trimmed().startsWith(QStringLiteral("= ") + QChar(0x00A3)))
        result = &c;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(test::TextsApart(*result, textCall(w, QStringLiteral("Example over four years."))));
    for (const DrawCall& c : page.calls(DrawKind::Line)) EXPECT_TRUE(test::LineMissesText(c, *result));
  }
}
}  // namespace
