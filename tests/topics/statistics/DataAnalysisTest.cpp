// The data-analysis window driven as a learner drives it: the window frame of all thirteen
// sub-topics, the frequency, pie-chart and probability pages on a fixed random sequence, the
// pointer game and the limits of the typed values.
#include <gtest/gtest.h>

#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "framework/Plotform.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/ChartTexts.h"
#include "pagefit/PageFit.h"
#include "platform/Charset.h"
#include "platform/ChartControl.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/StatisticsWorking.h"

namespace {

using zv::DataAnalysis;
using zv::DrawCall;
using zv::DrawKind;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

// The world's fixed clock and a random sequence of this file's seed: the pages that re-seed from
// the clock then give the same page on every run.
class DataAnalysisTest : public zv::test::TopicWindowTest<DataAnalysis> {
 protected:
  void SetUp() override {
    TopicWindowTest::SetUp();
    seedRandom(41);
  }

  // Picture y of a logical row on the page.
  static double pageY(int y) { return std::nearbyint(y * 1.28); }
  // The texts of a row at logical y on a picture drawn at `scale`, as drawn: the row's texts
  // and the numerators and denominators of its fractions.
  static QStringList rowTexts(const zv::Picture& picture, int y, double scale = 1.28, double band = 12) {
    const double at = std::nearbyint(y * scale);
    QStringList out;
    for (const DrawCall& c : picture.calls(DrawKind::Text))
      if (c.y >= at - band && c.y <= at + band) out << c.text;
    return out;
  }
};

// The findings of the page check that a line of working on the calculations page does not hold.
QStringList WorkingFaults(const DataAnalysis& window) {
  const zv::Picture& calc = window.Calcbox->picture();
  return zv::test::FitFindings(calc, QRectF(QPointF(0, 0), QSizeF(calc.pixelSize())))
      .filter(QStringLiteral("the working"));
}

// --- The window frame ---

TEST_F(DataAnalysisTest, EachSubTopicSetsItsCaptionButtonsInputsAndToolbar) {
  struct Case {
    int subTopic;
    QString heading;
    QStringList triggers;
    QStringList buttons, labels, keys;
  };
  const QString integer = "Positive Integer No.";
  const Case cases[] = {
      {0, "Frequency Distribution.", {"Random Values", "Calculate Median"}, {}, {}, {}},
      {1, "Standard Deviation.", {"Random Values"}, {}, {}, {}},
      {2, "Pie Chart.", {"Random Values"}, {}, {}, {}},
      {3, "Probability Tree.", {"Toss Coins", "One Coin"}, {}, {}, {}},
      {4, "Probability Addition Law.", {"Pointer", "New Balls"}, {}, {}, {}},
      {5,
       "Probability Multiplication Law.",
       {"Throw Dice", "Reset Score"},
       {"No. Dice 1-6", "Dice Value"},
       {"2", "?"},
       {integer, integer}},
      {6, "Quartiles.", {"Arrange values"}, {"Min range", "Max range"}, {"25", "480"}, {integer, integer}},
      {7, "Cumulative Frequency, Box Plot.", {"New Values"}, {"Select Range"}, {"480"}, {integer}},
      {8,
       "Continuous Even Distribution.",
       {"Random Values", "Rounded Values"},
       {"Lower Value", "Upper Value"},
       {"(-25)", "50"},
       {"Integer No.", "Integer No."}},
      {9,
       "Sampling Theory.",
       {"New Values"},
       {"No. Values", "Tolerance"},
       {"24", "0.80"},
       {integer, "Positive Decimal No."}},
      {10, "Correlation Analysis.", {"New Values", "Show Scatter"}, {"No. Values"}, {"5"}, {integer}},
      {11, "Moving Average.", {"New Values"}, {"Weeks", "No points"}, {"20", "5"}, {integer, integer}},
      {12, "Seasonality.", {"Random Values"}, {"No. Quarters"}, {"12"}, {integer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    DataAnalysis& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "DATA ANALYSIS:   " + c.heading);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto index = static_cast<int16_t>(i);
      EXPECT_EQ(window.Trigger(index).isHidden(), i >= c.triggers.size());
      if (i < c.triggers.size()) {
        EXPECT_EQ(window.Trigger(index).text(), c.triggers[i]);
      }
    }
    QStringList labels = c.labels;
    // The dice value is drawn at random on opening: 1 to 6.
    if (c.subTopic == 5) {
      EXPECT_GE(window.DiceValue, 1);
      EXPECT_LE(window.DiceValue, 6);
      labels[1] = QString::number(window.DiceValue);
    }
    zv::test::ExpectInputPairs(window, c.buttons, labels, c.keys);
    // Print, copy, notes and calculations everywhere; the graph only with the chart pages.
    EXPECT_EQ(zv::ToolbarFlags[DataAnalysis::Slot], c.subTopic >= 11 ? 31 : 15);
    window.TheoryButton();
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
    EXPECT_FALSE(zv::TheoryText3.isEmpty());
    EXPECT_EQ(zv::TheoryText4.isEmpty(), c.subTopic == 2);
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(DataAnalysisTest, ButtonsOfThePagesToComeKeepTheirState) {
  DataAnalysis& window = open(6);
  EXPECT_TRUE(window.NewQuartileData);
  window.Trigger(0).click();
  EXPECT_FALSE(window.NewQuartileData);
  // Opening the even distribution deals new fractions; its first button deals again, its
  // second switches the form shown, which opening leaves as it was.
  open(8);
  const auto fractions = window.EvenFractions;
  EXPECT_NE(fractions[1], 0.0);
  window.Trigger(0).click();
  EXPECT_NE(window.EvenFractions, fractions);
  window.Trigger(1).click();
  EXPECT_TRUE(window.ShowRounded);
  open(8);
  EXPECT_TRUE(window.ShowRounded);
  // The correlation pairs: i + 0 to 10 to two decimals, new on the first button; the second
  // shows or clears the scatter diagram.
  open(10);
  const auto pairs = window.ValuesX;
  for (int i = 1; i <= 24; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(pairs[static_cast<std::size_t>(i)], i);
    EXPECT_LE(pairs[static_cast<std::size_t>(i)], i + 10);
    EXPECT_EQ(pairs[static_cast<std::size_t>(i)], zv::Round(pairs[static_cast<std::size_t>(i)], 2));
  }
  window.Trigger(0).click();
  EXPECT_NE(window.ValuesX, pairs);
  window.Trigger(1).click();
  EXPECT_TRUE(window.ShowScatter);
  open(10);
  EXPECT_FALSE(window.ShowScatter);
}

TEST_F(DataAnalysisTest, OpeningAnySubTopicClosesTheChartWindowAndAClickHidesIt) {
  for (int subTopic : {0, 4, 11, 12}) {
    SCOPED_TRACE(subTopic);
    zv::Plotform& shown = zv::Form<zv::Plotform>();
    shown.showWindow();
    open(subTopic);
    // The chart pages fill a fresh chart window, which stays hidden until the graph is asked for.
    auto* chart = zv::WindowRegistry::instance().find<zv::Plotform>();
    if (subTopic < 11) {
      EXPECT_EQ(chart, nullptr);
    } else {
      ASSERT_NE(chart, nullptr);
      EXPECT_FALSE(chart->isShown());
    }
    zv::WindowRegistry::instance().unload<zv::Plotform>();
  }
  DataAnalysis& window = open(3);
  window.Picture1_Click();
  EXPECT_EQ(zv::WindowRegistry::instance().find<zv::Plotform>(), nullptr);  // not created to be hidden
  zv::Plotform& chart = zv::Form<zv::Plotform>();
  chart.showWindow();
  window.Picture1_Click();
  EXPECT_FALSE(chart.isShown());
}

TEST_F(DataAnalysisTest, AFixedSeedReproducesEveryRandomPage) {
  for (int subTopic : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    SCOPED_TRACE(subTopic);
    // Each time a fresh window: loading it draws the correlation pairs from the sequence too.
    seedRandom(7);
    const QStringList first = pageTexts(open(subTopic));
    zv::WindowRegistry::instance().unload<DataAnalysis>();
    seedRandom(7);
    EXPECT_EQ(pageTexts(open(subTopic)), first);
    zv::WindowRegistry::instance().unload<DataAnalysis>();
  }
}

// --- Typed values and their limits ---

TEST_F(DataAnalysisTest, TypedValuesAreHeldToTheirRanges) {
  const QString restricted = "Your input value is out of range and has been restricted to ";
  const QString greater = "Your input value is out of range and must be greater than or equal to ";
  const zv::test::LimitCase cases[] = {
      {"NineDiceBecomeSix", 5, 0, "9", "6", true, restricted + "6"},
      // No dice, or no dice value, is held at one and told (it became one without a word).
      {"NoDiceBecomeOne", 5, 0, "0", "1", true, greater + "1"},
      {"DiceValueNineBecomesSix", 5, 1, "9", "6", true, restricted + "6"},
      {"DiceValueNoneBecomesOne", 5, 1, "0", "1", true, greater + "1"},
      {"MinRangeHeldToMaxRange", 6, 0, "500", "480", true, restricted + "480"},
      {"MaxRangeHeldTo999", 7, 0, "1200", "999", true, restricted + "999"},
      // The range's top is never below its foot: held at it and told (the page swapped the two
      // without a word).
      {"MaxRangeHeldToMinRange", 6, 1, "10", "25", true, greater + "25"},
      {"LowerValueHeldTo50", 8, 0, "-70", "(-50)", true, restricted + "(-50)"},
      // The even distribution's upper value is never below its lower: held at it and told (-30
      // was taken, "Upper Value = (-30)" under "Lower Value = (-25)").
      {"UpperValueHeldAtLower", 8, 1, "-30", "(-25)", true, greater + "(-25)"},
      {"LowerValueUpToUpper", 8, 0, "50", "50", false},
      // The label writes the tolerance held as the working does.
      {"ToleranceRaisedToPointThree", 9, 1, "0.1", "0.30", true, greater + "0.3"},
      {"ToleranceLoweredToOne", 9, 1, "3", "1", true, restricted + "1"},
      {"TooFewValuesRaisedToFive", 10, 0, "2", "5", true, greater + "5"},
      {"WeeksRaisedToPointsAndTen", 11, 0, "12", "15", true, greater + "15"},
      {"PointsLoweredToWeeks", 11, 1, "60", "20", true, restricted + "20"},
      {"QuartersRaisedToFour", 12, 0, "2", "4", true, greater + "4"},
  };
  for (const zv::test::LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunLimitCase<DataAnalysis>(c);
  }
}

TEST_F(DataAnalysisTest, WeeksPastFiftyBelowThePointsAndTenGiveTwoMessages) {
  DataAnalysis& window = open(11);
  type(window, 0, "50");
  type(window, 1, "45");
  zv::MessageBoxRecorder boxes;
  type(window, 0, "60");
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to 50");
  EXPECT_EQ(boxes.calls()[1].text,
            "Your input value is out of range and must be greater than or equal to 55");
  EXPECT_EQ(window.WeekCount, 55);
  EXPECT_EQ(window.InputLabel(0).caption(), "55");
}

TEST_F(DataAnalysisTest, ADiceValuePastSixteenBitsKeepsTheOldValueAndShowsIt) {
  DataAnalysis& window = open(5);
  type(window, 1, "4");
  zv::MessageBoxRecorder boxes;
  zv::test::EnterValue(window, 1, "40000");
  EXPECT_EQ(window.DiceValue, 4);
  EXPECT_EQ(window.InputLabel(1).caption(), "4");
  ASSERT_EQ(boxes.calls().size(), 1u);  // told, not kept silently
  EXPECT_EQ(boxes.calls()[0].text,
            "Your input value is out of range and must be less than or equal to 32767");
  // The task says what is thrown on how many dice (it read "of 2, 4's.").
  EXPECT_TRUE(InOrder(pageTexts(window),
                      {"Calculate the probability of 4 on each of 2 dice, or any other single number."}));
  type(window, 0, "1");
  EXPECT_TRUE(
      InOrder(pageTexts(window), {"Calculate the probability of 4 on 1 die, or any other single number."}));
  // The longest task, six dice of six, stands on the page.
  type(window, 0, "6");
  type(window, 1, "6");
  EXPECT_TRUE(
      findText(window, "Calculate the probability of 6 on each of 6 dice, or any other single number."));
  const zv::Picture& page = window.Picture1->picture();
  EXPECT_EQ(zv::test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize()))).filter("Calculate"),
            QStringList());
}

// --- Frequency distribution ---

TEST_F(DataAnalysisTest, FrequencyPageShowsAFreshHundredValuesAndTheirAverages) {
  DataAnalysis& window = open(0);
  const zv::Picture& page = window.Picture1->picture();
  // The band's frequencies (colour 10, row 220) add up to 100 and match the data.
  int sum = 0;
  std::array<int, 10> counted{};
  for (int i = 1; i <= 100; ++i)
    ++counted[static_cast<std::size_t>(window.DataValues[static_cast<std::size_t>(i)])];
  const QStringList band = rowTexts(page, 220);
  ASSERT_EQ(band.size(), 11);  // the heading and ten counts
  for (int v = 0; v <= 9; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(band[v + 1].toInt(), counted[static_cast<std::size_t>(v)]);
    sum += band[v + 1].toInt();
  }
  EXPECT_EQ(sum, 100);
  // The mean's line is the true quotient of the two sums it shows.
  const QStringList meanRow = rowTexts(page, 250);
  ASSERT_TRUE(InOrder(meanRow, {"Mean ="}));
  int sumXF = 0;
  for (int v = 0; v <= 9; ++v) sumXF += v * counted[static_cast<std::size_t>(v)];
  EXPECT_TRUE(InOrder(meanRow, {QString::number(sumXF), "100", "= " + zv::SingleText(sumXF / 100.0)}));
  // Opening again deals a new set.
  const auto first = window.DataValues;
  open(0);
  EXPECT_NE(window.DataValues, first);
  EXPECT_TRUE(NoNumberFaults(window));
}

// A chart drawn on the page is read as a teacher reads it: its title, the scale's name, the scale
// from the top down, the values along the base and their name (the scale's name was read on the
// row of one of its figures: "Frequency (f) 10", "n 0"); the frequency page's table and mean
// formula one blank between their words ("Frequency  (f)", "Mean  =", "x1  \u00D7").
TEST_F(DataAnalysisTest, AChartOnThePageIsReadTitleScaleThenBase) {
  QStringList even = {"20 Random Data Values", "n"};
  for (int v = 50; v >= -50; v -= 5) even << zv::ValueText(v);
  even << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"
       << "Values";
  const struct {
    const char* name;
    int subTopic;
    QStringList chart;
  } pages[] = {{"frequency",
                0,
                {"Random Data Values 0 - 9", "Frequency (f)", "20", "18", "16", "14", "12", "10", "8", "6",
                 "4", "2", "0", "0 1 2 3 4 5 6 7 8 9", "Values (x)"}},
               {"even distribution", 8, even}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    DataAnalysis& window = open(page.subTopic);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    const qsizetype from = lines.indexOf(page.chart.first());
    EXPECT_EQ(lines.mid(from, page.chart.size()).join(" | ").toStdString(),
              page.chart.join(" | ").toStdString());
    if (page.subTopic != 0) continue;
    for (const QString& line : lines) EXPECT_FALSE(line.contains("  ")) << line.toStdString();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
      return l.startsWith("Mean = (Sum (x1 \u00D7 f1) + (x2 \u00D7 f2) + ... etc.)/(Sum f1 + f2 + ... etc.)");
    })) << lines.join(" | ").toStdString();
  }
}

// Each average is read as its definition, then its value: they stand on one row, and were read
// as one line ("... etc.) Mean = 434/100 = 4.34").
TEST_F(DataAnalysisTest, TheAveragesAreReadEachDefinitionThenItsValue) {
  DataAnalysis& window = open(0);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const qsizetype from =
      lines.indexOf("Mean = (Sum (x1 \u00D7 f1) + (x2 \u00D7 f2) + ... etc.)/(Sum f1 + f2 + ... etc.)");
  ASSERT_GE(from, 0) << lines.join(" | ").toStdString();
  ASSERT_LE(from + 6, lines.size());
  const QStringList expected = {"^Mean = \\d+/100 = [\\d.]+$", "^Median = Middle value of a set\\.$",
                                "^Median = [\\d.]+$", "^Mode = Most frequently occurring number\\.$",
                                "^Mode = [\\d ,and]+$"};
  for (qsizetype k = 0; k < expected.size(); ++k)
    EXPECT_TRUE(QRegularExpression(expected[k]).match(lines[from + 1 + k]).hasMatch())
        << lines[from + 1 + k].toStdString();
}

TEST_F(DataAnalysisTest, SecondButtonStepsTheCalculationsThroughMeanMedianAndMode) {
  DataAnalysis& window = open(0);
  const QStringList captions = {"Calculate Median", "Calculate Mode", "Calculate Mean", "Calculate Median"};
  const QStringList headings = {"Arithmetic Mean.", "Median: the middle of the sorted data.", "Mode.",
                                "Arithmetic Mean."};
  for (int press = 0; press < 4; ++press) {
    SCOPED_TRACE(press);
    EXPECT_EQ(window.Trigger(1).text(), captions[press]);
    EXPECT_EQ(calcTexts(window).value(0), headings[press]);
    window.Trigger(1).click();
  }
  // The median page's middle values are those of the sorted data.
  ASSERT_EQ(window.Stage, 2);
  const int a = window.DataValues[50], b = window.DataValues[51];
  EXPECT_TRUE(std::is_sorted(window.DataValues.begin() + 1, window.DataValues.begin() + 101));
  EXPECT_TRUE(
      InOrder(calcTexts(window), {"Middle values: " + QString::number(a) + " and " + QString::number(b),
                                  "Median = " + zv::PlainText((a + b) / 2.0)}));
  // The page states the same median, the middle value it defines (it wrote the estimate from the
  // mean and the mode, (2 x mean + mode) / 3, beside "Median = Middle value of a set.").
  EXPECT_TRUE(InOrder(pageTexts(window),
                      {"Median = Middle value of a set.", "Median = " + zv::PlainText((a + b) / 2.0)}));
}

// The median's working and the sorted data beside it are read each whole: the middle values were
// read on one line with the grid's first row ("Middle values: 5 and 5 0 1 2 3 4 5 6 6 8 8").
TEST_F(DataAnalysisTest, TheMediansWorkingIsReadApartFromTheSortedData) {
  DataAnalysis& window = open(0);
  window.Trigger(1).click();
  ASSERT_EQ(window.Stage, 2);
  const int a = window.DataValues[50], b = window.DataValues[51];
  const QString middle = QStringLiteral("Middle values: %1 and %2").arg(a).arg(b);
  const QStringList lines = zv::PageLines(window.Calcbox->picture());
  EXPECT_TRUE(lines.contains(middle)) << lines.join(" | ").toStdString();
  // The sorted data, whole, after the middle values it holds and before their average.
  QStringList lastRow;
  for (int c = 0; c <= 9; ++c)
    lastRow << QString::number(window.DataValues[static_cast<std::size_t>(10 * c + 10)]);
  EXPECT_TRUE(
      InOrder(lines, {middle, "Sorted Data.", lastRow.join(' '), "Median = " + zv::PlainText((a + b) / 2.0)}))
      << lines.join(" | ").toStdString();
}

// The mean's table is read row by row down to its totals: the last row over the totals' rules was
// read as three fractions ("9/45 9/100 81/455").
TEST_F(DataAnalysisTest, TheMeansTableReadsItsTotalsAsARowOfTheirOwn) {
  DataAnalysis& window = open(0);
  const QStringList lines = zv::PageLines(window.Calcbox->picture());
  int sumF = 0, sumXF = 0;
  for (int v = 0; v <= 9; ++v) {
    sumF += window.Frequencies[static_cast<std::size_t>(v)];
    sumXF += v * window.Frequencies[static_cast<std::size_t>(v)];
  }
  const int f9 = window.Frequencies[9];
  EXPECT_TRUE(InOrder(lines, {QStringLiteral("9 %1 %2").arg(f9).arg(9 * f9),
                              QStringLiteral("45 %1 %2").arg(sumF).arg(sumXF)}))
      << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines.filter(QStringLiteral("9/45")).isEmpty());
}

// The mode the page states is a value of the greatest frequency in its own table, on the page and
// in the working alike, whatever values are drawn.
TEST_F(DataAnalysisTest, TheStatedModeHasTheGreatestFrequency) {
  DataAnalysis& window = open(0);
  window.Trigger(1).click();
  window.Trigger(1).click();  // to the mode's working
  ASSERT_EQ(calcTexts(window).value(0), "Mode.");
  int ties = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    window.Trigger(0).click();
    ASSERT_EQ(calcTexts(window).value(0), "Mode.");
    std::map<int, int> frequency;  // value -> its frequency, as the working's table writes them
    for (int v = 0; v <= 9; ++v) {
      const QStringList row = rowTexts(window.Calcbox->picture(), 12 * (v + 1) + 52, 1.0, 0);
      ASSERT_EQ(row.size(), 2) << v;
      frequency[row[0].toInt()] = row[1].toInt();
    }
    int most = 0;
    for (const auto& [value, f] : frequency) most = std::max(most, f);
    const QStringList calc = calcTexts(window);
    const auto stated =
        std::find_if(calc.begin(), calc.end(), [](const QString& t) { return t.startsWith("Mode = "); });
    ASSERT_NE(stated, calc.end());
    // Every value of the highest frequency is stated, and only those: of a tie, "Mode = 6" left
    // out the 1 that occurred as often.
    QStringList modes = stated->mid(7).split(QRegularExpression(", | and "));
    QStringList expected;
    for (const auto& [value, f] : frequency)
      if (f == most) expected << QString::number(value);
    EXPECT_EQ(modes, expected) << stated->toStdString();
    ties += expected.size() > 1 ? 1 : 0;
    EXPECT_TRUE(pageTexts(window).contains(*stated));
  }
  EXPECT_GT(ties, 0);
}

// The median's estimate from the mode stands on one mode: with two it has none to put in, and
// says so rather than using the larger.
TEST_F(DataAnalysisTest, TheMediansEstimateNeedsOneMode) {
  DataAnalysis& window = open(0);
  window.Frequencies = {10, 14, 10, 10, 10, 10, 14, 8, 8, 6, 0};
  window.Trigger(1).click();  // to the median's working
  ASSERT_EQ(calcTexts(window).value(0), "Median: the middle of the sorted data.");
  EXPECT_TRUE(calcTexts(window).contains("No estimate: the data has more than one mode (1 and 6)."))
      << calcTexts(window).join(" | ").toStdString();
  EXPECT_TRUE(findText(window, "Mode = 1 and 6"));
  window.Frequencies = {10, 14, 10, 10, 10, 10, 15, 8, 8, 5, 0};
  window.Trigger(1).click();
  window.Trigger(1).click();
  window.Trigger(1).click();  // round to the median again
  ASSERT_EQ(calcTexts(window).value(0), "Median: the middle of the sorted data.");
  EXPECT_TRUE(InOrder(calcTexts(window), {"6 + (2 " + kTimes + " 4.09)", "3", "\u2248 4.73"}))
      << calcTexts(window).join(" | ").toStdString();
}

// The estimate (mode + 2 x mean) / 3 is written to two decimals after "≈" where that only rounds
// it (14.18 / 3 above was written "= 4.73"), and after "=" where it is its value.
TEST_F(DataAnalysisTest, TheMediansEstimateIsEqualOnlyWhereItIsExact) {
  DataAnalysis& window = open(0);
  window.Frequencies = {9, 10, 10, 10, 10, 10, 15, 8, 8, 10, 0};  // mean 4.5, mode 6
  window.Trigger(1).click();                                      // to the median's working
  ASSERT_EQ(calcTexts(window).value(0), "Median: the middle of the sorted data.");
  EXPECT_TRUE(InOrder(calcTexts(window), {"6 + (2 " + kTimes + " 4.5)", "3", "= 5"}))
      << calcTexts(window).join(" | ").toStdString();
}

// --- Pie chart ---

TEST_F(DataAnalysisTest, PieChartLegendAndWorkingShowEachValuesAngle) {
  DataAnalysis& window = open(2);
  const QStringList page = pageTexts(window);
  ASSERT_TRUE(page.value(0).startsWith("Total values = "));
  const int total = page[0].mid(15).toInt();
  const QStringList calc = calcTexts(window);
  int listed = 0;
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const QStringList row = rowTexts(window.Calcbox->picture(), 13 * i + 60, 1.0, 0);
    ASSERT_EQ(row.size(), 3);
    const int value = row[0].toInt();
    listed += value;
    // Each value's angle rounded to the whole degree (half up), not cut down.
    EXPECT_EQ(row[2], QString::number((value * 720 + total) / (2 * total)) + kDeg);
  }
  EXPECT_EQ(listed, total);
  // Ten filled slices, the last ending at 360 degrees.
  const auto slices = window.Picture1->picture().calls(DrawKind::Pie);
  ASSERT_EQ(slices.size(), 10u);
  EXPECT_FLOAT_EQ(static_cast<float>(slices.back().end), 360 * 0.017453292f);
  // Every redraw is a new chart.
  window.Trigger(0).click();
  EXPECT_NE(pageTexts(window), page);
  EXPECT_TRUE(NoNumberFaults(window));
}

// A slice angle written to the whole degree is about its angle, not equal to it ("ø = 67°" for
// 67.32°), in the legend and the working; the slice factor too; and where the rounded angles add
// to 361° the working says they are rounded, and what they add to.
TEST_F(DataAnalysisTest, PieChartWritesItsRoundedAnglesAsRounded) {
  const QString about = QString(" ") + QChar(0x2248) + " ";
  for (const uint64_t seed : {1, 2, 3, 10}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(2);
    const QStringList page = pageTexts(window);
    const int total = page.value(0).mid(15).toInt();
    ASSERT_GT(total, 0);
    int sum = 0;
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE(i);
      const QStringList row = rowTexts(window.Calcbox->picture(), 13 * i + 60, 1.0, 0);
      ASSERT_EQ(row.size(), 3);
      const double factor = row[1].section(' ', 1, 1).toDouble();  // "× 0.7347 = "
      const double worked = row[0].toInt() * factor;
      const bool whole = std::fabs(worked - std::round(worked)) < 1e-9;
      EXPECT_EQ(row[1].endsWith(QChar(0x2248)), !whole) << row[1].toStdString();
      sum += row[2].chopped(1).toInt();
      // The legend's angle of the same value: about where the true angle is not whole.
      const double angle = row[0].toInt() * 360.0 / total;
      const bool angleWhole = std::fabs(angle - std::round(angle)) < 1e-9;
      const QString legend = zv::AngleLetter() + (angleWhole ? QString(" = ") : about) + row[2];
      EXPECT_TRUE(page.contains(legend)) << legend.toStdString();
    }
    const bool factorWhole = (36000 % total) == 0;  // 360 / total to two decimals
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const QString& t) {
      return t.startsWith("Slice factor" + (factorWhole ? QString(" = ") : about));
    }));
    const QString said = "they add to " + QString::number(sum) + kDeg +
                         (sum == 360 ? QString(".") : ", the slices to 360" + kDeg + ".");
    EXPECT_TRUE(InOrder(calcTexts(window), {"The angles are rounded to the whole degree:", said}))
        << calcTexts(window).join(" | ").toStdString();
    EXPECT_TRUE(zv::test::Fits(window.Calcbox->picture()));
    EXPECT_EQ(WorkingFaults(window), QStringList());
  }
}

// Each slice is drawn at its true angle from where the one before ends, from 0: the first was
// drawn a degree wide of its angle, the last cut to fit and a 1° slice left out (seed 10). The
// slice labels keep apart ("2°" printed over "6°" for 7 and 2 side by side), and each legend value
// apart from its angle ("100" ran into the angle's letter).
TEST_F(DataAnalysisTest, PieSlicesAreDrawnAtTheirAnglesWithTheirLabelsApart) {
  for (const uint64_t seed : {1, 10, 23, 57}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(2);
    std::vector<int> values;
    for (int i = 1; i <= 10; ++i)
      values.push_back(rowTexts(window.Calcbox->picture(), 13 * i + 60, 1.0, 0).value(0).toInt());
    const int total = std::accumulate(values.begin(), values.end(), 0);
    const zv::Picture& page = window.Picture1->picture();
    const auto slices = page.calls(DrawKind::Pie);
    ASSERT_EQ(slices.size(), 10u);
    double start = 0;
    for (std::size_t i = 0; i < 10; ++i) {
      const double end = start + values[i] * 360.0 / total;
      EXPECT_NEAR(slices[i].start / zv::RadiansPerDegree, i == 0 ? 0.001 : start, 1e-3) << i;
      EXPECT_NEAR(slices[i].end / zv::RadiansPerDegree, end, 1e-3) << i;
      start = end;
    }
    std::vector<DrawCall> labels, legend;
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (c.y < pageY(250)) (c.x > 300 && c.text.endsWith(kDeg) ? labels : legend).push_back(c);
    ASSERT_EQ(labels.size(), 10u);
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_TRUE(zv::test::TextsApart(labels[i], labels[j]))
            << labels[i].text.toStdString() << " " << labels[j].text.toStdString();
    for (std::size_t i = 0; i < legend.size(); ++i)
      for (std::size_t j = i + 1; j < legend.size(); ++j)
        EXPECT_TRUE(zv::test::TextsApart(legend[i], legend[j]))
            << legend[i].text.toStdString() << " " << legend[j].text.toStdString();
    EXPECT_TRUE(zv::test::Fits(page));
  }
}

// A label moved on along its slice's line to clear its neighbour stays on the page, apart from the
// others: two narrow slices at the top put the second's label above the page's top ("5°" at y -6).
TEST_F(DataAnalysisTest, PieSliceLabelsStayOnThePageAndApart) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    const zv::Picture& page = open(2).Picture1->picture();
    std::vector<DrawCall> labels;
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (c.x > 300 && c.y < pageY(250) && c.text.endsWith(kDeg)) labels.push_back(c);
    ASSERT_EQ(labels.size(), 10u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_GE(labels[i].y, 0) << labels[i].text.toStdString();
      EXPECT_LE(labels[i].x + labels[i].textWidth, page.scaleWidth()) << labels[i].text.toStdString();
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_TRUE(zv::test::TextsApart(labels[i], labels[j]))
            << labels[i].text.toStdString() << " " << labels[j].text.toStdString();
    }
  }
}

// Each legend line reads on the white page: its value and angle in a colour of strong contrast
// (as the slice labels are), beside the box in its slice's colour; the light colours of the
// seventh and tenth slices stay in their boxes.
// The angles round the pie are read slice by slice, in the legend's order, after the legend and
// before the working under them (they were read as they stood round the pie, some between the
// working's lines); each row of the working one blank either side of its sign.
TEST_F(DataAnalysisTest, ThePiesAnglesAreReadSliceBySliceAfterTheLegend) {
  static const QRegularExpression legend(QStringLiteral("^\\d+ \u00F8 [=\u2248] (\\d+\u00B0)$"));
  for (const uint64_t seed : {1, 3}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(2);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    ASSERT_GE(lines.size(), 22);
    QStringList angles;
    for (const QString& line : lines.mid(1, 10)) angles << legend.match(line).captured(1);
    EXPECT_EQ(lines.mid(11, 10).join(" | ").toStdString(), angles.join(" | ").toStdString())
        << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines[21].startsWith("Total values = ")) << lines.join(" | ").toStdString();
    for (const QString& line : zv::PageLines(window.Calcbox->picture()))
      EXPECT_FALSE(line.contains("  ")) << line.toStdString();
  }
}

TEST_F(DataAnalysisTest, EveryLegendLineIsReadableBesideItsSlicesColour) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  DataAnalysis& window = open(2);
  const zv::Picture& page = window.Picture1->picture();
  const double white = luminance(page.backColor());
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const double y = pageY(15 * i);
    int boxes = 0, texts = 0;
    for (const DrawCall& c : page.calls(DrawKind::FilledBox))
      if (std::abs(c.y - y) < 1 && c.x < 100) {
        EXPECT_EQ(c.colour, zv::ColourFromNumber(i));
        ++boxes;
      }
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (std::abs(c.y - y) < 1 && c.x < 200) {
        ++texts;
        EXPECT_GE((white + 0.05) / (luminance(c.colour) + 0.05), 4.5) << c.text.toStdString();
      }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(texts, 2);
  }
}

// --- Probability tree ---

// Exactly two heads of three coins is H H T, H T H or T H H, 3/8 (it read ".25 + .25 = .5"), and
// 0.5, 0.25 and 0.125 are the chances of heads in a row, not of one, two or three heads; each
// chance is written with its nought before the point, as the page writes them (".125" before).
TEST_F(DataAnalysisTest, TheTreesChancesAreTrueForTheHeadsTheyName) {
  DataAnalysis& window = open(3);
  const QStringList calc = calcTexts(window);
  EXPECT_TRUE(InOrder(calc, {"One Head, with three coins = 0.125 + 0.125 + 0.125 = 0.375",
                             "Two Heads, with three coins = 0.125 + 0.125 + 0.125 = 0.375"}));
  EXPECT_TRUE(zv::test::NoTextContains(calc, {".25 + .25"}));
  EXPECT_TRUE(findText(window, "heads in a row is 0.5, 0.25 and 0.125."));
}

TEST_F(DataAnalysisTest, TreeButtonStepsThroughOneTwoAndThreeCoins) {
  DataAnalysis& window = open(3);
  EXPECT_EQ(window.Trigger(1).text(), "One Coin");
  EXPECT_TRUE(InOrder(pageTexts(window), {"Combinations = 8"}));
  struct Step {
    QString caption, heading;
    int coins;  // tossed coins and fork coins
  };
  const Step steps[] = {{"Two Coins", "Combinations = 2", 1 + 2},
                        {"Three Coins", "Combinations = 4", 2 + 6},
                        {"One Coin", "Combinations = 8", 3 + 14}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption.toStdString());
    window.Trigger(1).click();
    EXPECT_EQ(window.Trigger(1).text(), s.caption);
    EXPECT_TRUE(InOrder(pageTexts(window), {s.heading}));
    int coins = 0;
    for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Circle))
      if (c.fillColour == zv::ColourFromNumber(14) && c.fillStyle == zv::kFillSolid) ++coins;
    EXPECT_EQ(coins, s.coins);
  }
  EXPECT_EQ(calcTexts(window).value(0), "One Head, with three coins = 0.125 + 0.125 + 0.125 = 0.375");
  EXPECT_EQ(calcTexts(window).value(2),
            "Three Heads, with three coins = 0.5 " + kTimes + " 0.5 " + kTimes + " 0.5 = 0.125");
}

TEST_F(DataAnalysisTest, EachLevelsChanceShowsItsBarBetweenItsFigures) {
  // At every zoom the 1 stands above the bar and the count below it, neither over it.
  const QColor grey = zv::ColourFromNumber(8);
  for (int zoom = 0; zoom <= 4; ++zoom) {
    SCOPED_TRACE(zoom);
    zv::Zoom = static_cast<float>(zoom);
    DataAnalysis& window = open(3);
    const zv::Picture& page = window.Picture1->picture();
    int bars = 0;
    for (const DrawCall& bar : page.calls(DrawKind::Line)) {
      if (bar.colour != grey || bar.y != bar.y2 || std::fabs(bar.x2 - bar.x - 10) > 0.5) continue;
      ++bars;
      std::optional<DrawCall> one, count;
      for (const DrawCall& text : page.calls(DrawKind::Text)) {
        if (text.colour != grey || text.x < bar.x || text.x > bar.x2) continue;
        if (text.text == "1") one = text;
        if (text.text == "2" || text.text == "4" || text.text == "8") count = text;
      }
      ASSERT_TRUE(one && count);
      EXPECT_LE(zv::test::TextBox(*one).bottom(), bar.y);
      EXPECT_GE(zv::test::TextBox(*count).top(), bar.y);
    }
    EXPECT_EQ(bars, 3);
  }
  zv::Zoom = 0;
}

// A reader hears the tree level by level: the coin tossed, the chance of each outcome so far,
// then each branch top to bottom, its chance before its outcome; the outcomes after the tree (its
// halves and faces were read scrambled across the levels).
TEST_F(DataAnalysisTest, TheTreeIsReadLevelByLevelEachBranchsChanceThenItsOutcome) {
  DataAnalysis& window = open(3);
  const QString half = zv::OneHalfSign();
  const char* const coins[] = {"1st", "2nd", "3rd"};
  const QStringList outcomes[] = {{"H", "T"},
                                  {"H H", "H T", "T H", "T T"},
                                  {"H H H", "H H T", "H T H", "H T T", "T H H", "T H T", "T T H", "T T T"}};
  for (int stage : {3, 1, 2}) {
    SCOPED_TRACE(stage);
    QStringList expected;
    for (int level = 1; level <= stage; ++level) {
      expected << QStringLiteral("%1 Coin. ?").arg(coins[level - 1])
               << QStringLiteral("1/%1").arg(1 << level);
      for (int fork = 0; fork < 1 << (level - 1); ++fork) expected << half + " H" << half + " T";
    }
    expected << QStringLiteral("Combinations = %1").arg(1 << stage) << outcomes[stage - 1];
    QStringList lines = zv::PageLines(window.Picture1->picture()).mid(0, expected.size());
    // The tossed coin's face is a new throw on every redraw.
    for (QString& line : lines) line.replace(QRegularExpression(" Coin\\. [HT]$"), " Coin. ?");
    EXPECT_EQ(lines.join(" | ").toStdString(), expected.join(" | ").toStdString());
    window.Trigger(1).click();
  }
}

// --- Addition law and the pointer game ---

TEST_F(DataAnalysisTest, TwoRedBallsReadTwoEighthsAQuarter) {
  // A deal with two red balls, found along the fixed sequence.
  DataAnalysis* window = nullptr;
  for (uint64_t seed = 1; seed < 200; ++seed) {
    seedRandom(seed);
    window = &open(4);
    if (window->RedBallCount == 2) break;
  }
  ASSERT_EQ(window->RedBallCount, 2);
  EXPECT_EQ(std::accumulate(window->BallColour.begin(), window->BallColour.end(), 0), 2);
  const zv::Picture& page = window->Picture1->picture();
  EXPECT_EQ(rowTexts(page, 15), QStringList({"Probability.", "2", "8", "=", "1", "4", "= 0.25"}));
  EXPECT_TRUE(InOrder(calcTexts(*window), {"Probability of selecting a red ball =", "1", "8", "+", "1", "8",
                                           "=", "2", "8", "= 0.25"}));
}

// Every deal's sum of eighths ends on the calculation page, going on in a row below where it
// would not (five red balls ran "= 0.625" past it): deals of 1 to 8 red balls along the sequence.
TEST_F(DataAnalysisTest, EveryDealsSumOfEighthsEndsOnTheCalculationPage) {
  std::vector<bool> dealt(9, false);
  for (uint64_t seed = 1; seed < 400 && std::count(dealt.begin() + 1, dealt.end(), false) > 0; ++seed) {
    seedRandom(seed);
    DataAnalysis& window = open(4);
    const int red = window.RedBallCount;
    if (dealt[red]) continue;
    dealt[red] = true;
    SCOPED_TRACE(red);
    EXPECT_TRUE(zv::test::Fits(window.Calcbox->picture()));
    // Each eighth's 8 and the sum's (whose numerator is an 8 too at eight red balls).
    EXPECT_EQ(calcTexts(window).count("8"), red + (red == 8 ? 2 : 1));
    EXPECT_TRUE(calcTexts(window).contains("= " + QString::number(red / 8.0)));
  }
  EXPECT_GE(std::count(dealt.begin() + 5, dealt.end(), true), 1);  // a long sum was met
}

TEST_F(DataAnalysisTest, ASpinScoresAHitAndShowsTheScoreInLowestTerms) {
  DataAnalysis& window = open(4);
  window.BallColour.fill(1);
  window.PointerScore = 3;
  window.SpinCount = 7;
  // Another window's drawing left other settings behind: the spin draws on the page regardless.
  zv::OutputBox = &window.Calcbox->picture();
  zv::OriginX = 77;
  zv::ScaleY = 1.0f;
  window.Trigger(0).click();
  EXPECT_EQ(window.PointerScore, 4);
  const zv::Picture& page = window.Picture1->picture();
  const DrawCall hit = textCall(window, "Hit.");
  EXPECT_EQ(hit.x, 20);
  EXPECT_EQ(hit.y, pageY(13 * 8 + 15));
  EXPECT_EQ(rowTexts(page, 230), QStringList({"Actual Score =", "4", "8", "=", "1", "2", "= 0.5"}));
  EXPECT_EQ(zv::OriginX, 77);  // put back as it was
  // The ninth spin draws nothing and only offers "New Balls"; "New Balls" hides itself again.
  window.Trigger(1).setHidden(true);
  const std::size_t drawn = page.log().size();
  window.Trigger(0).click();
  EXPECT_EQ(page.log().size(), drawn);
  EXPECT_EQ(window.SpinCount, 8);
  EXPECT_FALSE(window.Trigger(1).isHidden());
  window.Trigger(1).click();
  EXPECT_TRUE(window.Trigger(1).isHidden());
  EXPECT_EQ(window.SpinCount, 0);
  EXPECT_EQ(window.PointerScore, 0);
}

// Each spin boxes out the score and writes the new one in its place: Copy and a screen reader get
// the score shown, not every score written before it.
TEST_F(DataAnalysisTest, ThePageReadsOnlyTheScoreItShows) {
  DataAnalysis& window = open(4);
  window.BallColour.fill(1);
  for (int spin = 0; spin < 3; ++spin) window.Trigger(0).click();
  ASSERT_EQ(window.PointerScore, 3);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_EQ(lines.filter("Actual Score").join(QLatin1Char('|')).toStdString(), "Actual Score = 3/8 = 0.375");
}

TEST_F(DataAnalysisTest, TheGameOutlivesOpeningAgainAndAScoreOfNothingReadsNothing) {
  DataAnalysis& window = open(4);
  window.BallColour.fill(0);
  window.Trigger(0).click();
  EXPECT_EQ(window.SpinCount, 1);
  EXPECT_EQ(window.PointerSegment, 2);  // a new game's first spin points at 0 degrees
  EXPECT_EQ(rowTexts(window.Picture1->picture(), 230), QStringList({"Actual Score =", "0", "8", "= 0"}));
  open(0);
  open(4);
  EXPECT_EQ(window.SpinCount, 1);
}

// --- Multiplication law ---

TEST_F(DataAnalysisTest, EveryRedrawIsAThrowAndResetShowsAnEmptyTray) {
  DataAnalysis& window = open(5);
  EXPECT_TRUE(InOrder(pageTexts(window), {"Throws = 1"}));
  window.Trigger(0).click();
  window.Trigger(0).click();
  EXPECT_EQ(window.DiceThrows, 3);
  const QString ratio = zv::SingleText(static_cast<double>(window.DiceSuccesses) / 3);
  const QString sign = window.DiceSuccesses % 3 == 0 ? "= " : "\u2248 ";
  EXPECT_TRUE(InOrder(pageTexts(window), {"Throws = 3", "Actual =", sign + ratio}));
  window.Trigger(1).click();
  EXPECT_TRUE(InOrder(pageTexts(window), {"Throws = 0", "Success = 0", "= 0"}));
  // The empty tray holds no dice.
  for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::FilledBox))
    EXPECT_NE(c.colour, zv::ColourFromNumber(11));
  window.Trigger(0).click();
  EXPECT_TRUE(InOrder(pageTexts(window), {"Throws = 1"}));
  // Two dice: 1/6 x 1/6 = 1/36 on the calculations page.
  EXPECT_TRUE(InOrder(calcTexts(window), {"1", "6", kTimes, "1", "6", "=", "1", "36"}));
}

// The share of throws that succeeded is written as a decimal: after "=" where that is the
// share, after "≈" where its digits only round it (1 in 3 was "= 0.3333333").
TEST_F(DataAnalysisTest, TheDiceScoreIsEqualOnlyWhereItsDecimalIsExact) {
  DataAnalysis& window = open(5);
  type(window, 0, "1");
  int rounded = 0, exact = 0;
  for (int k = 0; k < 40; ++k) {
    window.Trigger(0).click();
    const int hits = window.DiceSuccesses, throws = window.DiceThrows;
    SCOPED_TRACE(std::to_string(hits) + " of " + std::to_string(throws));
    // A share is a decimal of few digits where its lowest denominator has no factor but 2 and 5.
    int denominator = throws / std::gcd(hits, throws);
    for (const int f : {2, 5})
      while (denominator % f == 0) denominator /= f;
    const bool equal = denominator == 1;
    const QString sign = equal ? "= " : "\u2248 ";
    EXPECT_TRUE(pageTexts(window).contains(sign + zv::SingleText(static_cast<double>(hits) / throws)))
        << pageTexts(window).join(" | ").toStdString();
    (equal ? exact : rounded) += 1;
  }
  EXPECT_GT(rounded, 0);
  EXPECT_GT(exact, 0);
}

TEST_F(DataAnalysisTest, OneDieStandsAtFiftyAndSixAtTheirPlaces) {
  DataAnalysis& window = open(5);
  // The body's middle box of each die starts 5 units left of its x (x + 15 - 20), 100 right.
  const auto bodyLefts = [&window] {
    std::vector<double> lefts;
    for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::FilledBox))
      if (c.colour == zv::ColourFromNumber(11) && c.y2 - c.y > 60) lefts.push_back(c.x - 100 + 5);
    return lefts;
  };
  type(window, 0, "1");
  EXPECT_EQ(bodyLefts(), std::vector<double>({50}));
  type(window, 0, "6");
  EXPECT_EQ(bodyLefts(), std::vector<double>({25, 100, 175, 250, 323, 396}));
  EXPECT_TRUE(InOrder(calcTexts(window), {"=", "1", "46656"}));
  EXPECT_EQ(window.DiceThrows, 1);  // a new number of dice starts the count again
}

// --- Standard deviation ---

// The seven steps are read one after another, then the curve's labels: "Normal Distribution
// Curve", "Y" and the bands "\u00B11\u03C3" were read in among them.
TEST_F(DataAnalysisTest, StandardDeviationsStepsAreReadTogetherApartFromTheCurvesLabels) {
  DataAnalysis& window = open(1);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const qsizetype first = lines.indexOf(QStringLiteral("1. SUM(X) Sum values."));
  ASSERT_GE(first, 0) << lines.join(" | ").toStdString();
  ASSERT_LT(first + 7, lines.size());
  for (int step = 2; step <= 7; ++step)
    EXPECT_TRUE(lines[first + step - 1].startsWith(QString::number(step) + ". "))
        << lines.join(" | ").toStdString();
  EXPECT_EQ(lines[first + 7], QStringLiteral("Normal Distribution Curve"));
}

TEST_F(DataAnalysisTest, StandardDeviationWorksTheTwelveNumbersThePageShows) {
  DataAnalysis& window = open(1);
  const zv::Picture& page = window.Picture1->picture();
  for (const QString label : {"1", "2", "3"}) EXPECT_TRUE(findText(window, "\u00B1" + label + "\u03C3"));
  EXPECT_TRUE(findText(window, "Normal Distribution Curve"));
  // The twelve numbers, each 1 to 10, as the working lists them and the page shows them.
  const QStringList calc = calcTexts(window);
  ASSERT_EQ(calc.first(), "1. Total Values");
  std::vector<double> numbers;
  for (int i = 1; i <= 12; ++i) {
    numbers.push_back(calc[i].toDouble());
    EXPECT_EQ(rowTexts(page, 10 * ((i - 1) % 3 + 1) + 270, 1.28, 2).count(calc[i]) >= 1, true) << i;
  }
  for (const double n : numbers) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10);
  }
  const auto w = zv::WorkDeviations(numbers);
  ASSERT_TRUE(w);
  EXPECT_TRUE(calc.contains("Total = " + zv::SingleText(w->total)));
  // Each result after "=" where its figure is the value worked, after "≈" where it only rounds
  // it: the mean of the total over 12, the variance of the total of squares written, its root.
  const double variance = zv::Round(w->sumOfSquares, 2) / 12;
  const std::pair<double, double> results[] = {{w->total / 12, w->mean},
                                               {variance, zv::Round(w->variance, 2)},
                                               {std::sqrt(variance), zv::Round(w->deviation, 2)}};
  for (const auto& [worked, shown] : results) {
    const QString sign = std::fabs(worked - shown) < 1e-12 ? "= " : "\u2248 ";
    EXPECT_TRUE(calc.contains(sign + zv::SingleText(shown))) << worked;
  }
  EXPECT_TRUE(NoNumberFaults(window));
  // The curve: a hundred segments in colour 12 meeting at the peak.
  int curve = 0;
  for (const DrawCall& c : page.calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(12)) ++curve;
  EXPECT_GE(curve, 100);
}

// The working is read step by step, each step's heading then its lines (the second step was read
// after the sixth, where it stands on the page), and the random values in the order they are
// worked in (they were read across the columns they stand in).
TEST_F(DataAnalysisTest, StandardDeviationIsReadStepByStepItsValuesInTheirOrder) {
  DataAnalysis& window = open(1);
  const QStringList calc = zv::PageLines(window.Calcbox->picture());
  const QStringList values = calc.mid(1, 12);
  const char* const steps[] = {"1. Total Values",      "2. Find mean", "3. Deviations",
                               "4. Deviations\u00B2",  "5. Totaled",   "6. Variance",
                               "7. Standard Deviation"};
  const qsizetype lines[] = {0, 14, 16, 29, 42, 44, 46};  // where each step's heading is read
  for (std::size_t k = 0; k < std::size(steps); ++k)
    EXPECT_EQ(calc.indexOf(steps[k]), lines[k]) << calc.join(" | ").toStdString();
  EXPECT_TRUE(calc.value(13).startsWith("Total = ")) << calc.join(" | ").toStdString();
  EXPECT_TRUE(calc.value(15).startsWith("Mean = ")) << calc.join(" | ").toStdString();
  EXPECT_TRUE(calc.value(17).startsWith(values.first() + " - ")) << calc.join(" | ").toStdString();

  const QStringList page = zv::PageLines(window.Picture1->picture());
  const qsizetype heading = page.indexOf("Random Data Values.");
  ASSERT_GE(heading, 0);
  EXPECT_EQ(page.mid(heading + 1, 12).join(" | ").toStdString(), values.join(" | ").toStdString());
  EXPECT_TRUE(page.contains("2. SUM(X)/N = M Mean.")) << page.join(" | ").toStdString();
}

// The squares stand with the four decimals a two-decimal deviation's square holds, so that the
// column adds up to the total under it, to the total's two decimals: at two decimals twelve squares
// such as 4.33 and 15.37 added up to 86.96 under a total of 86.92. The total is "=" their sum only
// where it is that exactly, "≈" where its two decimals round it (86.9168 was "Total = 86.92").
TEST_F(DataAnalysisTest, StandardDeviationsSquaresAddUpToTheTotalWritten) {
  int rounded = 0;
  for (const uint64_t seed : {1, 2, 3, 41}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(1);
    const QStringList calc = calcTexts(window);
    const int heading = static_cast<int>(calc.indexOf("4. Deviations\u00B2"));
    const int totalled = static_cast<int>(calc.indexOf("5. Totaled"));
    ASSERT_GE(heading, 0);
    ASSERT_EQ(totalled, heading + 13) << calc.join(" | ").toStdString();
    // In ten-thousandths, exactly, then to the hundredths of the total.
    long long sum = 0;
    for (int i = heading + 1; i < totalled; ++i) {
      EXPECT_LE(calc[i].section('.', 1).size(), 4) << calc[i].toStdString();
      sum += std::llround(calc[i].toDouble() * 10000);
    }
    const QString total = calc[totalled + 1];
    const bool equal = total.startsWith("Total = ");
    ASSERT_TRUE(equal || total.startsWith("Total \u2248 ")) << total.toStdString();
    const long long written = std::llround(total.mid(8).toDouble() * 10000);
    EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(written), 50) << calc.join(" | ").toStdString();
    EXPECT_EQ(equal, sum == written) << total.toStdString();
    rounded += equal ? 0 : 1;
    EXPECT_EQ(WorkingFaults(window), QStringList());
  }
  EXPECT_GT(rounded, 0);
}

// Each span marked ±nσ reaches n standard deviations of the curve (14 of its 3-unit steps) either
// side of the curve's peak: drawn 36, 74 and 120 units to a side, the spans were not as 1 : 2 : 3.
TEST_F(DataAnalysisTest, TheSigmaSpansReachTheirDeviationsOfTheCurve) {
  DataAnalysis& window = open(1);
  const zv::Picture& page = window.Picture1->picture();
  std::optional<DrawCall> peak;
  for (const DrawCall& c : page.calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(12) && (!peak || c.y2 < peak->y2)) peak = c;
  ASSERT_TRUE(peak);
  const double sigma = 42;
  const std::array<int, 3> colours = {9, 6, 3};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    double from = 1e9, to = -1e9;
    for (const DrawCall& c : page.calls(DrawKind::Line))
      if (c.colour == zv::ColourFromNumber(colours[static_cast<std::size_t>(n - 1)]) && c.y == c.y2) {
        from = std::min({from, c.x, c.x2});
        to = std::max({to, c.x, c.x2});
      }
    // Within the unit the label's width rounds the mark's line to.
    EXPECT_NEAR(from, peak->x2 - n * sigma, 1.01);
    EXPECT_NEAR(to, peak->x2 + n * sigma, 1.01);
  }
}

// --- Quartiles ---

TEST_F(DataAnalysisTest, QuartileStepsAlternateUnderTheButtonAndSwitchTheCalculationsButton) {
  DataAnalysis& window = open(6);
  // Opening draws the data step of a new data set.
  EXPECT_EQ(window.Trigger(0).text(), "Arrange values");
  EXPECT_FALSE(zv::CommandAvailable(zv::CommandId::Calculations));
  EXPECT_TRUE(findText(window, "Data sorted into descending order."));
  const auto data = window.DataValues;
  for (int i = 0; i < 48; ++i) {
    EXPECT_GE(data[static_cast<std::size_t>(i)], 25);
    EXPECT_LT(data[static_cast<std::size_t>(i)], 480);
    if (i > 0) {
      EXPECT_LE(data[static_cast<std::size_t>(i)], data[static_cast<std::size_t>(i - 1)]);
    }
  }
  window.Trigger(0).click();
  EXPECT_EQ(window.Trigger(0).text(), "Random values");
  EXPECT_TRUE(zv::CommandAvailable(zv::CommandId::Calculations));
  EXPECT_EQ(window.DataValues, data);  // the quartiles of the same values
  EXPECT_FALSE(findText(window, "Data sorted into descending order."));
  // Four groups of 12 values (quarters, not quartiles), and the three quartiles between them: each
  // midway between the last value of one group and the first of the next, with the range between
  // the upper and the lower (it read "inter-quartile range 469 to 344" and gave no quartile).
  for (const QString label :
       {"Upper quarter.", "Upper middle quarter.", "Lower middle quarter.", "Lower quarter."})
    EXPECT_TRUE(findText(window, label));
  const auto q = [&](std::size_t k) { return (data[12 * k - 1] + data[12 * k]) / 2.0; };
  const auto text = [](double v) { return QString::number(v); };
  const auto n = [&](std::size_t i) { return QString::number(data[i]); };
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_TRUE(findText(window, QStringLiteral("Q%1 = ").arg(4 - k) + text(q(k)))) << k;
  EXPECT_TRUE(InOrder(
      calcTexts(window),
      {"Upper quarter " + n(0) + " to " + n(11), "Lower quarter " + n(36) + " to " + n(47),
       "Upper quartile Q3 = (" + n(11) + " + " + n(12) + ") " + kDivide + " 2 = " + text(q(1)),
       "Median Q2 = (" + n(23) + " + " + n(24) + ") " + kDivide + " 2 = " + text(q(2)),
       "Lower quartile Q1 = (" + n(35) + " + " + n(36) + ") " + kDivide + " 2 = " + text(q(3)),
       "Inter-quartile range = Q3 - Q1 = " + text(q(1)) + " - " + text(q(3)) + " = " + text(q(1) - q(3))}))
      << calcTexts(window).join(" | ").toStdString();
  EXPECT_TRUE(zv::test::NoTextContains(pageTexts(window), {"four equal parts", "lower number end"}));
  EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  EXPECT_TRUE(zv::test::Fits(window.Calcbox->picture()));
  EXPECT_TRUE(NoNumberFaults(window));
  window.Trigger(0).click();
  EXPECT_EQ(window.Trigger(0).text(), "Arrange values");
  EXPECT_FALSE(zv::CommandAvailable(zv::CommandId::Calculations));
}

// The values the quartiles come from are read as the columns they stand in, each under its
// heading, top to bottom: the sorted data from the largest down, each quarter after its name (they
// were read row by row across the columns, mixing the quarters).
TEST_F(DataAnalysisTest, TheQuartilesValuesAreReadColumnByColumnUnderTheirHeadings) {
  DataAnalysis& window = open(6);
  const auto data = window.DataValues;
  const auto values = [&](std::size_t from, std::size_t count) {
    QStringList out;
    for (std::size_t i = from; i < from + count; ++i) out << QString::number(data[i]);
    return out;
  };
  // The heading and the `count` lines read after it, written on one line.
  const auto after = [](const QStringList& lines, const QString& heading, qsizetype count) {
    return lines.mid(lines.indexOf(heading), count + 1).join(" | ").toStdString();
  };
  QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_EQ(after(lines, "Data sorted into descending order.", 48),
            (QStringList{"Data sorted into descending order."} + values(0, 48)).join(" | ").toStdString());
  // The random values under their heading, all 48 of them, a value to a line.
  const qsizetype heading = lines.indexOf("Random data values. Range 25 to 480.");
  QStringList random = lines.mid(heading + 1, 48);
  std::sort(random.begin(), random.end());
  QStringList sorted = values(0, 48);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(random.join(" | ").toStdString(), sorted.join(" | ").toStdString());

  window.Trigger(0).click();
  lines = zv::PageLines(window.Picture1->picture());
  QStringList expected = {"Largest value."};
  const char* const quarters[] = {"Upper quarter.", "Upper middle quarter.", "Lower middle quarter.",
                                  "Lower quarter."};
  for (std::size_t g = 0; g < 4; ++g) expected << quarters[g] << values(12 * g, 12);
  expected << "Smallest value.";
  EXPECT_EQ(after(lines, "Largest value.", expected.size() - 1), expected.join(" | ").toStdString());
  EXPECT_EQ(lines.indexOf("Largest value."), 1) << lines.join(" | ").toStdString();
}

// A maximum below the minimum is held at the minimum and told, the minimum as typed (the page
// exchanged the two without a word).
TEST_F(DataAnalysisTest, AMaximumBelowTheMinimumIsHeldAtItWithAWord) {
  DataAnalysis& window = open(6);
  zv::MessageBoxRecorder boxes;
  type(window, 1, "10");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            "Your input value is out of range and must be greater than or equal to 25");
  EXPECT_EQ(window.RangeMin, 25);
  EXPECT_EQ(window.RangeMax, 25);
  EXPECT_EQ(window.InputLabel(0).caption(), "25");
  EXPECT_EQ(window.InputLabel(1).caption(), "25");
  EXPECT_TRUE(findText(window, "Random data values. Range 25 to 25."));
}

// --- Cumulative frequency ---

TEST_F(DataAnalysisTest, CumulativeFrequencyListsTheClassesAndEndsOnTheShapedTotal) {
  DataAnalysis& window = open(7);
  const QStringList calc = calcTexts(window);
  // A class one blank either side of "to" (it read "0  to 48").
  EXPECT_TRUE(InOrder(
      calc, {"Class Interval.", "Frequency.", "Cumulative Frequency.", "0 to", "48", "433 to", "480"}));
  EXPECT_EQ(window.CumulativeFrequency[10], 1000);
  EXPECT_EQ(calc.last(), "1000");
  EXPECT_TRUE(findText(window, "Total of 1000 random values between 0 and 480"));
  EXPECT_TRUE(NoNumberFaults(window));
}

// As a learner picks a range: every value of 0 to the range lies in exactly one class of the
// table, the frequencies add up to the thousand values the page states, and the polygon climbs
// over the classes' bounds to that total, which labels the top of its axis.
TEST_F(DataAnalysisTest, CumulativeClassesHoldEveryValueOnceAndAddUpToTheValuesStated) {
  for (const int range : {0, 1, 5, 9, 12, 20, 37, 480, 999})
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(testing::Message() << "range " << range << ", seed " << seed);
      seedRandom(seed);
      DataAnalysis& window = open(7);
      type(window, 0, QString::number(range));
      int next = 0, total = 0, classes = 0;
      for (int i = 1; i <= 10; ++i) {
        const QStringList row = rowTexts(window.Calcbox->picture(), 12 * i + 35, 1.0, 2);
        if (row.isEmpty()) break;
        ASSERT_EQ(row.size(), 7) << row.join('|').toStdString();
        EXPECT_EQ(row[0], QString::number(next) + " to");
        const int upper = row[1].toInt();
        EXPECT_GE(upper, next);
        next = upper + 1;
        total += row[2].toInt();
        EXPECT_EQ(row[6], QString::number(total));
        ++classes;
      }
      EXPECT_EQ(next, range + 1);
      EXPECT_EQ(total, 1000);
      EXPECT_TRUE(findText(window, "Total of 1000 random values between 0 and " + QString::number(range)));
      // The polygon: one line a class, rising left to right, the last to the range's end at
      // the height of the total's label.
      const zv::Picture& page = window.Picture1->picture();
      std::vector<DrawCall> points;
      for (const DrawCall& c : page.calls(DrawKind::Line))
        if (c.colour == zv::ColourFromNumber(12) || c.colour == zv::ColourFromNumber(13)) points.push_back(c);
      ASSERT_EQ(static_cast<int>(points.size()), classes);
      for (std::size_t j = 1; j < points.size(); ++j) {
        EXPECT_GT(points[j].x2, points[j - 1].x2);
        EXPECT_LE(points[j].y2, points[j - 1].y2);
      }
      const DrawCall* label = findText(window, "1000");
      ASSERT_NE(label, nullptr);
      EXPECT_GT(points.back().y2, label->y);
      EXPECT_LT(points.back().y2, label->y + 14);
      EXPECT_LE(label->x + label->textWidth, points.front().x);
      if (range != 999) {
        EXPECT_FALSE(findText(window, "999"));
      }
      EXPECT_TRUE(zv::test::Fits(page));
      EXPECT_TRUE(NoNumberFaults(window));
    }
}

// The box plot and the polygon above it show the same thousand values: each quartile and the
// median stand where the polygon reaches a quarter, a half and three quarters of them, and the
// ends at the ends of the classes. The plot drew the values before they were shaped into the
// classes' bell (lower quartile 120 where the polygon reached 250 at about 160).
TEST_F(DataAnalysisTest, TheBoxPlotsQuartilesLieOnTheCumulativePolygon) {
  for (const char* range : {"480", "999", "37", "7"})
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "range " << range << ", seed " << seed);
      seedRandom(seed);
      DataAnalysis& window = open(7);
      type(window, 0, range);
      // The polygon: (0, 0), then each class's (upper bound, cumulative frequency).
      std::vector<std::pair<double, double>> polygon = {{0, 0}};
      int classes = 0;
      for (int j = 1; j <= 10 && window.CumulativeFrequency[static_cast<std::size_t>(j)] > 0; ++j) {
        classes = j;
        polygon.emplace_back(window.ClassUpper[static_cast<std::size_t>(j)],
                             window.CumulativeFrequency[static_cast<std::size_t>(j)]);
      }
      const auto reached = [&](double value) {  // the polygon's height at a value
        double height = 0;
        for (std::size_t i = 1; i < polygon.size(); ++i) {
          const auto [x0, c0] = polygon[i - 1];
          const auto [x1, c1] = polygon[i];
          if (value >= x1)
            height = c1;
          else if (value > x0)
            height = std::max(height, c0 + (c1 - c0) * (value - x0) / (x1 - x0));
        }
        return height;
      };
      const auto shown = [&](const char* words) {
        for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Text))
          if (c.text.startsWith(words)) return c.text.section(' ', -1).toDouble();
        ADD_FAILURE() << words;
        return -1.0;
      };
      const std::array<const char*, 3> quartiles = {"Lower Quartile ", "Median ", "Upper Quartile "};
      for (std::size_t q = 0; q < 3; ++q) {
        const double v = shown(quartiles[q]), target = 250.0 * static_cast<double>(q + 1);
        EXPECT_LE(reached(v - 0.5), target) << quartiles[q] << v;
        EXPECT_GE(reached(v + 0.5), target) << quartiles[q] << v;
      }
      EXPECT_EQ(shown("Lowest value "), window.ClassLower[1]);
      EXPECT_EQ(shown("Highest value "), window.ClassUpper[static_cast<std::size_t>(classes)]);
    }
}

// The box plot is read from its lowest value to its highest, after what the values are (its
// quartiles' labels were read before the median's and the ends' as they stand on two rows), at
// the default range and at the range's limits.
TEST_F(DataAnalysisTest, TheBoxPlotIsReadFromTheLowestValueToTheHighest) {
  DataAnalysis& window = open(7);
  static const QRegularExpression label(
      QStringLiteral("^(Lowest value|Lower Quartile|Median|Upper Quartile|Highest value) "));
  for (const char* range : {"480", "0", "999"}) {
    SCOPED_TRACE(range);
    type(window, 0, range);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    const qsizetype from = lines.indexOf("Box Plot diagram");
    ASSERT_GT(from, 0) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines[from - 1].startsWith("Total of 1000 random values between 0 and "))
        << lines.join(" | ").toStdString();
    QStringList read;
    for (const QString& line : lines.mid(from + 1, 5)) read << label.match(line).captured(1);
    EXPECT_EQ(read.join(" | ").toStdString(),
              "Lowest value | Lower Quartile | Median | Upper Quartile | Highest value");
  }
}

// The grey grid of further random values behind the cumulative page is read after the page's own
// texts, a row at a time (read where it stands, it came first), at the default range and its ends.
TEST_F(DataAnalysisTest, TheCumulativePageReadsItsBackgroundGridLast) {
  DataAnalysis& window = open(7);
  static const QRegularExpression gridRow(QStringLiteral("^\\d+( \\d+){6}$"));
  for (const char* range : {"480", "0", "999"}) {
    SCOPED_TRACE(range);
    type(window, 0, range);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    ASSERT_GT(lines.size(), 20);
    EXPECT_TRUE(lines.first().startsWith("Total of 1000 random values between 0 and "))
        << lines.join(" | ").toStdString();
    EXPECT_LT(lines.indexOf("Cumulative Frequency Polygon."), lines.size() - 20);
    for (qsizetype k = 0; k < lines.size(); ++k)
      EXPECT_EQ(gridRow.match(lines[k]).hasMatch(), k >= lines.size() - 20)
          << k << " " << lines[k].toStdString();
  }
}

TEST_F(DataAnalysisTest, ARangeOfNoughtDrawsABoxPlotOfNoughtsAndOneClass) {
  DataAnalysis& window = open(7);
  type(window, 0, "0");
  for (const QString label :
       {"Lowest value 0", "Lower Quartile 0", "Median 0", "Upper Quartile 0", "Highest value 0"})
    EXPECT_TRUE(findText(window, label));
  EXPECT_TRUE(InOrder(calcTexts(window), {"0 to", "0", "1000"}));
  EXPECT_TRUE(NoNumberFaults(window));
}

// Over a narrow range most of the thousand values are equal, so that the five values' scale
// grows large: the box plot still stands whole on the page and its five labels apart, down to a
// range of 1 and 0 (every line at one point).
TEST_F(DataAnalysisTest, TheBoxPlotOfANarrowRangeStandsOnThePageWithItsLabelsApart) {
  static const QRegularExpression boxLabel(
      R"(^(Lowest value|Lower Quartile|Median|Upper Quartile|Highest value) \d+$)");
  for (const char* range : {"0", "1", "2", "3", "5", "480", "999"})
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "range " << range << ", seed " << seed);
      seedRandom(seed);
      DataAnalysis& window = open(7);
      type(window, 0, range);
      const zv::Picture& page = window.Picture1->picture();
      std::vector<DrawCall> labels;
      for (const DrawCall& c : page.calls(DrawKind::Text))
        if (boxLabel.match(c.text).hasMatch()) labels.push_back(c);
      ASSERT_EQ(labels.size(), 5u);
      EXPECT_TRUE(zv::test::Fits(page));
      // Shrunk or not, the plot is true to the values: the box, the ticks at the ends and the
      // median's line stand in the values' proportions.
      std::vector<double> ticks;
      for (const DrawCall& c : page.calls(DrawKind::Line))
        if (c.colour == zv::ColourFromNumber(8) && c.x == c.x2 && std::abs(c.y2 - c.y) > 45)
          ticks.push_back(c.x);
      const auto box = page.calls(DrawKind::Box);
      ASSERT_EQ(ticks.size(), 3u);  // the lowest's, the median's, the highest's
      ASSERT_EQ(box.size(), 1u);
      std::array<double, 5> v{};
      for (std::size_t k = 0; k < 5; ++k) v[k] = labels[k].text.section(' ', -1).toDouble();
      if (v[4] == v[0]) continue;
      const double span = ticks[2] - ticks[0];
      EXPECT_NEAR((std::min(box[0].x, box[0].x2) - ticks[0]) / span, (v[1] - v[0]) / (v[4] - v[0]), 0.02);
      EXPECT_NEAR((std::max(box[0].x, box[0].x2) - ticks[0]) / span, (v[3] - v[0]) / (v[4] - v[0]), 0.02);
      EXPECT_NEAR((ticks[1] - ticks[0]) / span, (v[2] - v[0]) / (v[4] - v[0]), 0.02);
    }
}

// A range entered with a fraction, past the keys that type whole numbers, is worked as the whole
// number it rounds to, as its values are: the thousand values reach it and no further, the page
// states it, the classes end at it, and it labels the axis' end, where the polygon's last point
// stands. The fraction is shown nowhere (a long one ran off the panel over the grid's numbers).
TEST_F(DataAnalysisTest, ARangeEnteredWithAFractionIsWorkedAsTheWholeNumberItRoundsTo) {
  struct Case {
    const char* typed;
    int whole;
    const char* fraction;  // what of the typed fraction no text may show
  };
  const Case cases[] = {
      {"98.7654321", 99, "98.7"},
      {"0.0123456789", 0, "0.01"},
      {"12.5", 12, "12.5"},  // a half to even
      {"479.6", 480, "479.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DataAnalysis& window = open(7);
    zv::test::EnterValue(window, 0, c.typed);
    const QString whole = QString::number(c.whole);
    EXPECT_TRUE(findText(window, "Total of 1000 random values between 0 and " + whole));
    for (const QString& text : pageTexts(window) + calcTexts(window))
      EXPECT_FALSE(text.contains(c.fraction)) << text.toStdString();
    EXPECT_LE(*std::max_element(window.DataValues.begin() + 1, window.DataValues.end()), c.whole);
    EXPECT_TRUE(InOrder(calcTexts(window), {whole, "1000"}));
    EXPECT_EQ(window.ClassUpper[static_cast<std::size_t>(std::min(c.whole + 1, 10))], c.whole);

    const zv::Picture& page = window.Picture1->picture();
    const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
    const DrawCall* axis = nullptr;  // the axis of values: black, level, 200 units long
    for (const DrawCall& l : lines)
      if (axis == nullptr && l.colour == zv::ColourFromNumber(0) && l.y == l.y2 && l.x2 - l.x == 200)
        axis = &l;
    ASSERT_NE(axis, nullptr);
    // The labels under the axis: "0" at its start, the range last, ending within the panel.
    std::vector<DrawCall> labels;
    for (const DrawCall& t : page.calls(DrawKind::Text))
      if (std::abs(t.y - 197 * 1.28) < 2) labels.push_back(t);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "0");
    EXPECT_EQ(labels[1].text, whole);
    EXPECT_GT(labels[1].x, labels[0].x + labels[0].textWidth);
    double panelRight = std::numeric_limits<double>::max();  // the panel and its shadow, 300 wide
    for (const DrawCall& b : page.calls(DrawKind::Box))
      if (std::abs(std::abs(b.x2 - b.x) - 300) < 1) panelRight = std::min(panelRight, std::max(b.x, b.x2));
    EXPECT_LE(labels[1].x + labels[1].textWidth, panelRight - 2);
    if (c.whole > 0) {
      std::vector<DrawCall> points;
      for (const DrawCall& l : lines)
        if (l.colour == zv::ColourFromNumber(12) || l.colour == zv::ColourFromNumber(13)) points.push_back(l);
      ASSERT_FALSE(points.empty());
      EXPECT_DOUBLE_EQ(points.back().x2, axis->x2);
    }
    EXPECT_TRUE(zv::test::Fits(page));
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// --- Sampling ---

TEST_F(DataAnalysisTest, SamplingShowsTheShopsAndTheTableRowOfItsScore) {
  DataAnalysis& window = open(9);
  EXPECT_EQ(rowTexts(window.Picture1->picture(), 142), QStringList{"more ..."});
  EXPECT_TRUE(findText(window, "No shops sampled = 24"));
  EXPECT_TRUE(findText(window, "tolerance = 0.80 item(s)"));
  std::vector<double> sales;
  for (int k = 1; k <= 24; ++k) sales.push_back(window.Sales[static_cast<std::size_t>(k)]);
  const auto spread = zv::SpreadOf(sales);
  ASSERT_TRUE(spread);
  // P is worked from the deviation's two decimals, the figure its working divides by.
  const double deviationWritten = std::round(spread->deviation * 100) / 100;
  const auto score = zv::StandardScore(0.8, 24, deviationWritten);
  ASSERT_TRUE(score);
  const zv::TailLookup tail = zv::LookUpTail(*score);
  const QString percent = tail.row ? zv::ValueText(tail.percent) + "%" : QString();
  EXPECT_TRUE(findText(window, "Probability (fractional area under curve) = " + percent));
  EXPECT_TRUE(calcTexts(window).contains("Probability of sample same as population. = " + percent));
  // The deviation and P after "≈" where the figures written only round them.
  const auto about = [](double value) {
    return zv::ValueText(value).toDouble() == value ? QStringLiteral("= ") : QStringLiteral("\u2248 ");
  };
  EXPECT_TRUE(calcTexts(window).contains(about(spread->deviation) + zv::ValueText(spread->deviation)));
  // P is the quotient rounded to two decimals: the sign is the quotient's.
  EXPECT_TRUE(
      calcTexts(window).contains(about(0.8 * std::sqrt(24.0) / deviationWritten) + zv::ValueText(*score)));
  EXPECT_TRUE(NoNumberFaults(window));

  type(window, 0, "7");
  EXPECT_FALSE(findText(window, "more ..."));
  EXPECT_TRUE(findText(window, "Shop No."));
  EXPECT_EQ(window.Sales[8], 0);
}

// The normal table is read at the P the page writes: at 1.54 the page worked the row of 1.5
// ("2 × 0.4332 × 100 = 86.64"), where the area at 1.54 is 0.4382 (87.64 %).
// The tolerance's label writes the value as the working does ("0.3" in the label beside
// "tolerance = 0.30 item(s)" before).
// Read as the program lays the page out (the page probe in a clean world), each shop's number
// stands a word apart from "Shop No.", and its sales from "Sold": the tenth was read "Shop No.10",
// and a shop's 11 sales (seed 1, shop 5) "Sold11", the two touching on the page.
class DataAnalysisReadingTest : public zv::test::WorldTest {};

TEST_F(DataAnalysisReadingTest, EveryShopIsReadWithItsNumberAsAWord) {
  for (const char* seed : {"3", "1"}) {
    const QStringList lines = zv::test::ProbeReading({"--node", "233", "--seed", seed});
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Shop No\\. %1 Sold \\d+$").arg(k))).size(),
                1)
          << "seed " << seed << ", shop " << k << ": " << lines.join(" | ").toStdString();
  }
}

TEST_F(DataAnalysisTest, SamplingWritesTheToleranceOneWayInItsLabelAndItsWorking) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"0.3", "0.30"}, {"0.45", "0.45"}, {"0.375", "0.375"}, {"1", "1"}};
  DataAnalysis& window = open(9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type(window, 1, c.typed);
    EXPECT_EQ(window.InputLabel(1).caption(), c.written);
    EXPECT_TRUE(findText(window, QStringLiteral("tolerance = %1 item(s)").arg(c.written)));
    // The mean of the 24 shops' sales after "≈" where its two decimals round it (it took "=").
    std::vector<double> sales;
    for (int k = 1; k <= 24; ++k) sales.push_back(window.Sales[static_cast<std::size_t>(k)]);
    const auto spread = zv::SpreadOf(sales);
    ASSERT_TRUE(spread);
    const QString mean = zv::ValueText(spread->mean);
    const QString sign = mean.toDouble() == spread->mean ? QStringLiteral("= ") : QStringLiteral("\u2248 ");
    EXPECT_TRUE(findText(window, "average sales " + sign + mean + " " + zv::PlusMinusSign() + c.written))
        << pageTexts(window).join(" | ").toStdString();
  }
}

TEST_F(DataAnalysisTest, SamplingReadsTheTableAtThePWritten) {
  int between = 0;  // scores that lie between two tenths
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(9);
    type(window, 0, "12");
    const QStringList calc = calcTexts(window);
    const auto scoreAt =
        std::find_if(calc.begin(), calc.end(), [](const QString& t) { return t.startsWith("P "); });
    ASSERT_NE(scoreAt, calc.end());
    const QString scoreText = calc[static_cast<int>(scoreAt - calc.begin()) + 3];
    ASSERT_TRUE(scoreText.startsWith("= ") || scoreText.startsWith("\u2248 ")) << scoreText.toStdString();
    const double p = scoreText.mid(2).toDouble();
    if (p >= 3.1) continue;
    between += std::fmod(p * 10, 1) != 0 ? 1 : 0;
    const double area = std::round(0.5 * std::erf(p / std::sqrt(2.0)) * 1e4) / 1e4;
    EXPECT_TRUE(calc.contains("Using table data for 'P' = 2 " + kTimes + " " + zv::PlainText(area) + " " +
                              kTimes + " 100 = " + zv::ValueText(area * 200)))
        << calc.join(" | ").toStdString();
    EXPECT_TRUE(
        calc.contains("Probability of sample same as population. = " + zv::ValueText(area * 200) + "%"));
  }
  EXPECT_GT(between, 0);
}

// P is worked from √N itself and the deviation's two decimals as the line above writes them: from
// √12 written 3.46 its line did not hold for the figures it wrote, and the deviation was divided
// by with 16 decimals ("(0.80 × √24)/2.791044706835696").
TEST_F(DataAnalysisTest, SamplingWorksPFromTheFiguresItWrites) {
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(9);
    type(window, 0, "12");
    EXPECT_TRUE(calcTexts(window).contains("0.80 " + kTimes + " \u221A12"))
        << calcTexts(window).join(" | ").toStdString();
    EXPECT_EQ(WorkingFaults(window), QStringList());
    // The score written to two decimals follows "=" only where the quotient is that exactly (it
    // wrote "= 1.54" for 1.5405...).
    const QStringList lines = zv::PageLines(window.Calcbox->picture());
    static const QRegularExpression pLine(
        QStringLiteral("^P (=|\u2248) \\(0\\.80 \u00D7 \u221A12\\)/([0-9.]+) (=|\u2248) ([0-9.]+)$"));
    const auto line =
        std::find_if(lines.begin(), lines.end(), [](const QString& l) { return pLine.match(l).hasMatch(); });
    ASSERT_NE(line, lines.end()) << lines.join(" | ").toStdString();
    const QRegularExpressionMatch m = pLine.match(*line);
    // The denominator is the deviation the line above writes, and P takes "≈" where that rounds.
    std::vector<double> sales;
    for (int k = 1; k <= 12; ++k) sales.push_back(window.Sales[static_cast<std::size_t>(k)]);
    const auto spread = zv::SpreadOf(sales);
    ASSERT_TRUE(spread);
    EXPECT_EQ(m.captured(2), zv::ValueText(spread->deviation)) << line->toStdString();
    const bool deviationExact = m.captured(2).toDouble() == spread->deviation;
    EXPECT_EQ(m.captured(1).toStdString(), deviationExact ? "=" : "\u2248") << line->toStdString();
    const double quotient = 0.8 * std::sqrt(12.0) / m.captured(2).toDouble();
    const bool exact = std::fabs(quotient - m.captured(4).toDouble()) < 1e-12;
    EXPECT_EQ(m.captured(3).toStdString(), exact ? "=" : "\u2248") << line->toStdString();
    EXPECT_EQ(zv::ValueText(quotient), m.captured(4)) << line->toStdString();
  }
}

// A count of shops entered with a half (past the keys, which type whole numbers) samples the
// whole number of shops it rounds to, and the working divides by that number, not by the half.
TEST_F(DataAnalysisTest, SamplingWorksWithTheWholeNumberOfShopsDrawn) {
  DataAnalysis& window = open(9);
  zv::test::EnterValue(window, 0, "12.5");
  EXPECT_NE(window.Sales[12], 0);
  EXPECT_EQ(window.Sales[13], 0);
  EXPECT_TRUE(findText(window, "No shops sampled = 12"));
  const QStringList calc = calcTexts(window);
  EXPECT_TRUE(calc.contains("12")) << calc.join(" | ").toStdString();
  EXPECT_TRUE(std::any_of(calc.begin(), calc.end(), [](const QString& t) { return t.endsWith(" \u221A12"); }))
      << calc.join(" | ").toStdString();
  for (const QString& text : pageTexts(window) + calc)
    EXPECT_FALSE(text.contains("12.5")) << text.toStdString();
}

TEST_F(DataAnalysisTest, EqualSalesFindNoTableRowRatherThanNoChance) {
  DataAnalysis& window = open(9);
  type(window, 0, "5");
  // This seed, at this moment, gives five shops that each sold 8.
  fixClock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
  seedRandom(359);
  window.Trigger(0).click();
  for (int k = 1; k <= 5; ++k) ASSERT_EQ(window.Sales[static_cast<std::size_t>(k)], 8) << k;
  for (const QString& text : pageTexts(window) + calcTexts(window))
    EXPECT_FALSE(text.contains("0%")) << text.toStdString();
  // With no spread P is tolerance x √N over 0, which is no number: said in words, and no table
  // line claims 2 × 0.5 × 100 = 100 for it.
  EXPECT_TRUE(findText(window, "Probability (fractional area under curve) = none found: P cannot be worked"));
  const QStringList calc = calcTexts(window);
  EXPECT_TRUE(calc.contains("P cannot be worked: every shop sold the same, so the deviation is 0."))
      << calc.join(" | ").toStdString();
  EXPECT_TRUE(calc.contains("Probability of sample same as population. = none found: P cannot be worked"));
  EXPECT_FALSE(calc.contains("P =") || calc.contains("P \u2248"));
  for (const QString& text : calc) EXPECT_FALSE(text.startsWith("Using table data")) << text.toStdString();
  // The whole area under the curve is blue.
  for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Line))
    EXPECT_NE(c.colour, zv::ColourFromNumber(2));
  EXPECT_TRUE(NoNumberFaults(window));
}

// The area shaded blue reaches P standard deviations of the curve (14 of its 3-unit steps) either
// side of the middle, the area whose chance the page gives: at 50/30 steps a tenth of P it
// reached 1.19 deviations at a P of 1.
TEST_F(DataAnalysisTest, SamplingShadesTheAreaWithinPDeviations) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(9);
    const QStringList calc = calcTexts(window);
    const auto scoreAt =
        std::find_if(calc.begin(), calc.end(), [](const QString& t) { return t.startsWith("P "); });
    ASSERT_NE(scoreAt, calc.end());
    const double p = calc[static_cast<int>(scoreAt - calc.begin()) + 3].mid(2).toDouble();
    ASSERT_GT(p, 0);
    const double middle = 378 + 30, reach = 42 * p;
    int blue = 0, green = 0;
    for (const DrawCall& c : window.Picture1->picture().calls(DrawKind::Line)) {
      if (c.width <= 1 || c.x != c.x2) continue;  // the strokes that fill the area
      const double away = std::fabs(c.x - middle);
      if (c.colour == zv::ColourFromNumber(9)) {
        ++blue;
        EXPECT_LE(away, reach) << c.x;
      } else if (c.colour == zv::ColourFromNumber(2)) {
        ++green;
        EXPECT_GT(away, reach - 3) << c.x;
      }
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(green, 0);
  }
}

// --- Even distribution ---

TEST_F(DataAnalysisTest, EvenDistributionWorksTheMarkedFormulaAndPlotsTheOther) {
  DataAnalysis& window = open(8);
  window.EvenFractions[1] = 0.5;
  window.Trigger(1).click();
  window.Trigger(1).click();  // back to the actual values, the same fractions
  EXPECT_EQ(window.Trigger(1).text(), "Rounded Values");
  EXPECT_TRUE(findText(window, "Lower Value = (-25)"));
  const QStringList actual = calcTexts(window);
  // 12.5 rounded to the nearest whole number: about, not equal.
  EXPECT_TRUE(InOrder(actual, {"(50 - (-25)) " + kTimes + " 0.5 + (-25)", "≈", "+12"}));
  window.Trigger(1).click();
  EXPECT_EQ(window.Trigger(1).text(), "Actual Values");
  EXPECT_TRUE(InOrder(calcTexts(window), {"Int((50 + 1 - (-25)) " + kTimes + " 0.5 + (-25))", "=", "+13"}));
  // Twenty dots: formula B in colour 12 beside the first line's marker, formula A in colour 9.
  int blue = 0;
  for (const DrawCall& c : window.Picture1->picture().log())
    if (c.kind != DrawKind::Text && c.colour == zv::ColourFromNumber(9)) ++blue;
  EXPECT_GE(blue, 20);
  EXPECT_TRUE(NoNumberFaults(window));
}

// The values are whole numbers: the "+ 1" of the rounded-down formula reaches the upper value
// only from a whole lower one. A decimal is refused with the box's message, not worked rounded
// down (12.345 gave n = 12, below the range, and "(12.345 - 12.345) x 0.39 + 12.345 = +12").
TEST_F(DataAnalysisTest, EvenDistributionRefusesADecimalRangeWithTheBoxMessage) {
  DataAnalysis& window = open(8);
  for (const int box : {0, 1}) {
    SCOPED_TRACE(box);
    zv::MessageBoxRecorder boxes;
    type(window, static_cast<int16_t>(box), "12.345");
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              "This value is a whole number: a number with a decimal point cannot be taken.");
  }
  EXPECT_EQ(window.LowerValue, -25);
  EXPECT_EQ(window.UpperValue, 50);
  for (const QString& text : pageTexts(window) + calcTexts(window))
    EXPECT_FALSE(text.contains("12.345")) << text.toStdString();
  type(window, 0, "-7");  // a whole negative is taken as typed
  EXPECT_TRUE(findText(window, "Lower Value = (-7)"));
  EXPECT_EQ(WorkingFaults(window), QStringList());
}

// The lower value is never above the upper: held at it and told, the page worked from 10 to 10
// (40 to -10 was taken, "Lower Value = 40", and the rounded formula left -10 out).
TEST_F(DataAnalysisTest, EvenDistributionKeepsItsLowerValueAtOrBelowTheUpper) {
  DataAnalysis& window = open(8);
  zv::MessageBoxRecorder boxes;
  type(window, 1, "10");
  EXPECT_TRUE(boxes.calls().empty());
  type(window, 0, "40");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and must be less than or equal to 10");
  EXPECT_EQ(window.LowerValue, 10);
  EXPECT_EQ(window.InputLabel(0).caption(), "10");
  EXPECT_TRUE(findText(window, "Lower Value = 10"));
  EXPECT_TRUE(findText(window, "Upper Value = 10"));
}

// Each row is worked from the fraction it writes, its actual value rounded once: a fraction of
// 0.4349 written 0.43 gave +8 (from 7.62, where 75 × 0.43 - 25 is 7.25), and 38.5028 rounded
// first to 38.50 gave +38.
TEST_F(DataAnalysisTest, EvenDistributionRowsHoldForTheFractionsTheyWrite) {
  DataAnalysis& window = open(8);
  ASSERT_FALSE(window.ShowRounded);
  window.EvenFractions[1] = 0.4349;
  window.EvenFractions[2] = 0.77;
  type(window, 0, "-25");
  EXPECT_TRUE(InOrder(calcTexts(window), {"(50 - (-25)) " + kTimes + " 0.43 + (-25)", "≈", "+7"}));
  EXPECT_EQ(WorkingFaults(window), QStringList());
  type(window, 0, "1");  // 1 + 49 x 0.77 is 38.73
  EXPECT_TRUE(InOrder(calcTexts(window), {"(50 - 1) " + kTimes + " 0.77 + 1", "≈", "+39"}));
  EXPECT_EQ(WorkingFaults(window), QStringList());
  window.Trigger(1).click();
  type(window, 0, "-25");
  EXPECT_TRUE(InOrder(calcTexts(window), {"Int((50 + 1 - (-25)) " + kTimes + " 0.43 + (-25))", "=", "+7"}));
  EXPECT_EQ(WorkingFaults(window), QStringList());
}

// A fraction of 0.997 is cut to 0.99, not rounded to 1: at 1 the rounded-down formula gave 51,
// past the upper value 50 it claims to reach, and the actual one the upper value it never reaches.
TEST_F(DataAnalysisTest, EvenDistributionFractionsStayBelowOne) {
  DataAnalysis& window = open(8);
  ASSERT_FALSE(window.ShowRounded);
  window.EvenFractions[1] = 0.997;
  window.EvenFractions[2] = 0.29f;  // a single's 0.29 lies a hair below it
  type(window, 0, "-25");
  EXPECT_TRUE(InOrder(calcTexts(window), {"(50 - (-25)) " + kTimes + " 0.99 + (-25)", "≈", "+49"}))
      << calcTexts(window).join(" | ").toStdString();
  EXPECT_TRUE(InOrder(calcTexts(window), {"(50 - (-25)) " + kTimes + " 0.29 + (-25)", "≈", "-3"}));
  window.Trigger(1).click();
  EXPECT_TRUE(InOrder(calcTexts(window), {"Int((50 + 1 - (-25)) " + kTimes + " 0.99 + (-25))", "=", "+50"}));
  for (const QString& text : calcTexts(window)) EXPECT_NE(text, "+51");
  EXPECT_EQ(WorkingFaults(window), QStringList());
}

// A result of nought has no sign, whether it is rounded from -0.26 or exact: the page wrote
// "(1 - (-1) ) × 0.37 + (-1) ≈ +0".
TEST_F(DataAnalysisTest, EvenDistributionWritesANoughtResultWithoutASign) {
  DataAnalysis& window = open(8);
  ASSERT_FALSE(window.ShowRounded);
  window.EvenFractions[1] = 0.37;
  window.EvenFractions[2] = 0.5;
  window.EvenFractions[3] = 0.13;
  type(window, 0, "-1");
  type(window, 1, "1");
  const QString sum = "(1 - (-1)) " + kTimes + " %1 + (-1)";
  EXPECT_TRUE(InOrder(calcTexts(window),
                      {sum.arg("0.37"), "≈", "0", sum.arg("0.5"), "=", "0", sum.arg("0.13"), "≈", "-1"}))
      << calcTexts(window).join(" | ").toStdString();
  window.Trigger(1).click();
  const QString whole = "Int((1 + 1 - (-1)) " + kTimes + " %1 + (-1))";
  EXPECT_TRUE(InOrder(calcTexts(window), {whole.arg("0.37"), "=", "0", whole.arg("0.5"), "=", "0",
                                          whole.arg("0.13"), "=", "-1"}))
      << calcTexts(window).join(" | ").toStdString();
  for (const bool rounded : {true, false}) {
    if (window.ShowRounded != rounded) window.Trigger(1).click();
    for (const QString& text : calcTexts(window)) {
      EXPECT_NE(text, "+0");
      EXPECT_NE(text, "-0");
    }
  }
  EXPECT_EQ(WorkingFaults(window), QStringList());
}

// Whatever the length of each row's sum (a fraction of two decimals beside one of one or none,
// an upper value of 1), the "=" signs stand in one column and the results in one column on one
// right edge, each clear of its row's "=" and each its row worked out, in both states of the page.
TEST_F(DataAnalysisTest, EvenDistributionResultsStandInOneColumnWhateverTheirSumsLength) {
  struct Row {
    std::size_t i;
    double r;
    const char* actual;   // (1 - (-25)) x r + (-25) to the nearest whole number
    const char* rounded;  // Int((1 + 1 - (-25)) x r + (-25)), the whole number at or below it
  };
  const Row rows[] = {
      {1, 0.53, "-11", "-11"}, {2, 0.5, "-12", "-12"}, {3, 0, "-25", "-25"},
      {4, 0.2, "-20", "-20"},  {5, 0.99, "+1", "+1"},  {6, 0.1, "-22", "-23"},
  };
  DataAnalysis& window = open(8);
  type(window, 1, "1");
  for (std::size_t i = 1; i <= 20; ++i) window.EvenFractions[i] = 0.37 + 0.031 * static_cast<double>(i);
  for (const Row& row : rows) window.EvenFractions[row.i] = row.r;
  static const QRegularExpression result(R"(^([+-]\d+|0)$)");
  for (const bool rounded : {true, false}) {
    SCOPED_TRACE(rounded ? "rounded values" : "actual values");
    window.Trigger(1).click();  // redrawn with the same fractions
    ASSERT_EQ(window.ShowRounded, rounded);
    const zv::Picture& calc = window.Calcbox->picture();
    const std::vector<DrawCall> texts = calc.calls(DrawKind::Text);
    std::map<int, const DrawCall*> results, equals;
    for (const DrawCall& t : texts) {
      const int y = static_cast<int>(std::lround(t.y));
      if (result.match(t.text).hasMatch()) results[y] = &t;
      if (t.text == "=" || t.text == "\u2248") equals[y] = &t;
    }
    ASSERT_EQ(results.size(), 20u);
    ASSERT_EQ(equals.size(), 20u);
    const double right = results.begin()->second->x + results.begin()->second->textWidth;
    for (const auto& [y, t] : results) {
      SCOPED_TRACE(y);
      EXPECT_NEAR(t->x + t->textWidth, right, 0.5) << t->text.toStdString();
      ASSERT_TRUE(equals.count(y));
      EXPECT_NEAR(equals[y]->x, equals.begin()->second->x, 0.5);
      EXPECT_GE(t->x, equals[y]->x + equals[y]->textWidth + 10);
    }
    for (const Row& row : rows)
      EXPECT_EQ(results[static_cast<int>(15 * row.i + 5)]->text, rounded ? row.rounded : row.actual) << row.r;
    EXPECT_TRUE(zv::test::Fits(calc));
  }
}

// The tables of data write a value below 1 with its nought ("0.5", "-0.03"; they wrote ".5",
// "-.03") and a value after "=" one blank from it (the forecast read "=  1.47").
TEST_F(DataAnalysisTest, TheTablesOfDataWriteTheNoughtBeforeThePoint) {
  static const QRegularExpression bare(QStringLiteral("(^|[\\s(=-])\\.[0-9]"));
  static const QRegularExpression belowOne(QStringLiteral("(^|[^0-9])-?0\\.[0-9]"));
  for (const int subTopic : {10, 11, 12}) {
    int small = 0;  // values below 1 written
    for (const uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << ", seed " << seed);
      seedRandom(seed);
      DataAnalysis& window = open(subTopic);
      for (const QString& text : pageTexts(window) + calcTexts(window)) {
        EXPECT_FALSE(bare.match(text).hasMatch()) << text.toStdString();
        EXPECT_FALSE(text.contains("=  ")) << text.toStdString();
        if (belowOne.match(text).hasMatch()) ++small;
      }
    }
    EXPECT_GT(small, 0) << "sub-topic " << subTopic;
  }
}

// --- Correlation ---

// Pairs that fall together have r = -1: the page wrote a negative r as 0.
TEST_F(DataAnalysisTest, CorrelationTotalsAllPairsAndShowsANegativeRWithItsSign) {
  DataAnalysis& window = open(10);
  for (int i = 1; i <= 24; ++i) {
    window.ValuesX[static_cast<std::size_t>(i)] = i;
    window.ValuesY[static_cast<std::size_t>(i)] = 30 - i;
  }
  type(window, 0, "11");
  EXPECT_TRUE(findText(window, "more ..."));
  EXPECT_TRUE(findText(window, "J"));
  EXPECT_FALSE(findText(window, "K"));
  EXPECT_TRUE(findText(window, "66"));  // SUM(X) of the eleven pairs
  EXPECT_TRUE(calcTexts(window).contains("= (-1)")) << calcTexts(window).join(" | ").toStdString();
  EXPECT_FALSE(calcTexts(window).contains("= 0"));
  EXPECT_TRUE(findText(window, "= (-1)"));
  EXPECT_TRUE(calcTexts(window).contains("SUM(X + Y) = 66 + 264 = 330"));
  EXPECT_FALSE(findText(window, "Clear Scatter"));
  window.Trigger(1).click();
  EXPECT_EQ(window.Trigger(1).text(), "Clear Scatter");
  // Every pair plotted.
  const zv::Picture& page = window.Picture1->picture();
  int dots = 0;
  for (const DrawCall& c : page.log())
    if (c.kind != DrawKind::Text && c.colour == zv::ColourFromNumber(12)) ++dots;
  EXPECT_GE(dots, 11);
  window.Trigger(1).click();
  EXPECT_EQ(window.Trigger(1).text(), "Show Scatter");
  EXPECT_TRUE(NoNumberFaults(window));
}

// The totals are written with the four decimals they hold: at two, "59.61 + 3695.61 + (2 × 417.61)"
// gave 4590.45, which is 4590.44.
TEST_F(DataAnalysisTest, CorrelationWorksFromTheTotalsItWrites) {
  DataAnalysis& window = open(10);
  for (int i = 1; i <= 24; ++i) {
    window.ValuesX[static_cast<std::size_t>(i)] = i + 0.15;
    window.ValuesY[static_cast<std::size_t>(i)] = 30.15 - i;
  }
  type(window, 0, "5");
  EXPECT_TRUE(calcTexts(window).contains("SUM((X + Y)²) = 59.6125 + 3695.6125 + (2 " + kTimes +
                                         " 417.6125) = 4590.45"))
      << calcTexts(window).join(" | ").toStdString();
  EXPECT_EQ(WorkingFaults(window), QStringList());
  // A total of squares has four decimals, all written: "= 862.53" was written for 862.5336.
  for (int i = 1; i <= 24; ++i) {
    window.ValuesX[static_cast<std::size_t>(i)] = i + 0.13;
    window.ValuesY[static_cast<std::size_t>(i)] = 2 * i + 0.21;
  }
  type(window, 0, "6");
  EXPECT_TRUE(calcTexts(window).contains("SUM((X + Y)²) = 96.5614 + 381.9046 + (2 " + kTimes +
                                         " 192.0338) = 862.5336"))
      << calcTexts(window).join(" | ").toStdString();
}

// The coefficient's root stands over the denominator alone, and so it is read: "a/√(b)", the
// fraction's bar the root's (it was read "√(a/b)", which is not r); r after "≈" where its two
// decimals round it (50 / √2800 is 0.9449...).
TEST_F(DataAnalysisTest, CorrelationReadsTheRootOverTheDenominatorAndRoundsWithAbout) {
  DataAnalysis& window = open(10);
  const double ys[] = {1, 1, 2, 3, 5};
  for (int i = 1; i <= 5; ++i) {
    window.ValuesX[static_cast<std::size_t>(i)] = i;
    window.ValuesY[static_cast<std::size_t>(i)] = ys[i - 1];
  }
  type(window, 0, "5");
  const QStringList lines = zv::PageLines(window.Calcbox->picture());
  const QString first = lines.value(0);
  EXPECT_TRUE(first.startsWith("r = ((5 " + kTimes + " 46) - ( 15 " + kTimes + " 12))/\u221A("))
      << first.toStdString();
  EXPECT_TRUE(first.endsWith(") \u2248 0.94")) << first.toStdString();
}

// The check and the notes say what is true: "SUM(X)²" reads (ΣX)², which with (ΣY)² and 2ΣXY
// does not make Σ(X + Y)² (225 + 400 + 140 is not 285 here), and r = 0 means no line fits, not
// that the values are random.
// The notes beside the formula are read whole, the sum sign with its words, apart from the
// formula and the check whose rows they stand beside (the check read "Check. r = 0: no linear
// relationship.", the formula ended "r is the correlation coefficient"), at every zoom.
TEST_F(DataAnalysisTest, CorrelationsNotesAreReadWholeApartFromTheFormula) {
  for (const int zoom : {0, 1, 2, 3}) {
    SCOPED_TRACE(zoom);
    zv::Zoom = static_cast<float>(zoom);
    DataAnalysis& window = open(10);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    const QStringList notes = {
        "\u03A3 Sum of values", "N = No. pairs of observations", "r is the correlation coefficient",
        "r = 1 or -1: an exact linear relationship,", "r = 0: no linear relationship."};
    const qsizetype from = lines.indexOf(notes.first());
    ASSERT_GE(from, 0) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.mid(from, notes.size()).join(" | ").toStdString(), notes.join(" | ").toStdString());
    EXPECT_TRUE(lines.contains("Check.")) << lines.join(" | ").toStdString();
    const auto formula =
        std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("r = (("); });
    ASSERT_NE(formula, lines.end());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("[=\u2248] \\(?-?[0-9.]+\\)?$")).match(*formula).hasMatch())
        << formula->toStdString();
  }
  zv::Zoom = 0;
}

TEST_F(DataAnalysisTest, CorrelationsCheckAndNotesAreTrue) {
  DataAnalysis& window = open(10);
  for (int i = 1; i <= 24; ++i) {
    window.ValuesX[static_cast<std::size_t>(i)] = i;
    window.ValuesY[static_cast<std::size_t>(i)] = i + 1;
  }
  type(window, 0, "5");
  EXPECT_TRUE(findText(window, "SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X²) + SUM(Y²) + 2 " + kTimes +
                                   " SUM(X " + kTimes + " Y) = SUM((X + Y)²)"));
  EXPECT_TRUE(findText(window, "r = 1 or -1: an exact linear relationship,"));
  EXPECT_TRUE(findText(window, "r = 0: no linear relationship."));
  for (const QString& text : pageTexts(window)) EXPECT_FALSE(text.contains("random")) << text.toStdString();
  const QStringList calc = calcTexts(window);
  EXPECT_TRUE(calc.contains("SUM(X + Y) = 15 + 20 = 35")) << calc.join(" | ").toStdString();
  EXPECT_TRUE(calc.contains("SUM((X + Y)²) = 55 + 90 + (2 " + kTimes + " 70) = 285"));
  EXPECT_TRUE(calc.contains("= 1"));
}

// The scatter's points stand on the scales its labels give: 16 units for 3 of Y up from the X
// axis, as for X 24 units for 3. At 5 units a unit of Y a Y of 0 stood above the axis.
TEST_F(DataAnalysisTest, ScatterPointsStandOnTheAxesScales) {
  DataAnalysis& window = open(10);
  const std::array<std::pair<double, double>, 5> pairs = {{{3, 0}, {6, 30}, {9, 15}, {12, 3}, {15, 33}}};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    window.ValuesX[i + 1] = pairs[i].first;
    window.ValuesY[i + 1] = pairs[i].second;
  }
  type(window, 0, "5");
  window.Trigger(1).click();
  const zv::Picture& page = window.Picture1->picture();
  // The X axis: the black line 300 units long under the points.
  std::optional<double> axisY;
  for (const DrawCall& c : page.calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(0) && c.y == c.y2 && std::fabs(c.x2 - c.x - 300) < 0.5) axisY = c.y;
  ASSERT_TRUE(axisY);
  std::vector<double> dotYs;
  for (const DrawCall& c : page.calls(DrawKind::Circle))
    if (c.colour == zv::ColourFromNumber(12)) dotYs.push_back(c.y);
  ASSERT_EQ(dotYs.size(), pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i)
    EXPECT_NEAR(dotYs[i], *axisY - std::nearbyint(16 * pairs[i].second / 3) * 1.28, 0.01) << pairs[i].second;
}

// With the scatter diagram shown the pairs' table is still read whole, its totals after its rows,
// and the diagram's scales after it: they were read between the rows and the totals.
TEST_F(DataAnalysisTest, TheScatterIsReadAfterThePairsTable) {
  DataAnalysis& window = open(10);
  window.Trigger(1).click();
  ASSERT_EQ(window.Trigger(1).text(), "Clear Scatter");
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  // The totals: the sum sign, then figures.
  const auto totals = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.size() > 2 && line[0] == QChar(0x03A3) && line[2].isDigit();
  });
  ASSERT_NE(totals, lines.end()) << lines.join(" | ").toStdString();
  const qsizetype at = totals - lines.begin();
  EXPECT_TRUE(lines.value(at - 1).startsWith("E ")) << lines.join(" | ").toStdString();
  EXPECT_GT(lines.indexOf("X"), at) << lines.join(" | ").toStdString();
}

// --- Moving average and seasonality: the chart window ---

// The mark over the first window of weeks ("5 weeks") is read after the table, not between two
// of its rows, with the table in one column and in two.
TEST_F(DataAnalysisTest, TheMovingAveragesMarkIsReadAfterItsTable) {
  DataAnalysis& window = open(11);
  for (const auto& [weeks, points] : {std::pair{"20", "5"}, std::pair{"50", "12"}}) {
    SCOPED_TRACE(weeks);
    type(window, 1, points);
    type(window, 0, weeks);
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    const qsizetype mark = lines.indexOf(QStringLiteral("%1 weeks").arg(points));
    ASSERT_GT(mark, 0) << lines.join(" | ").toStdString();
    for (const QString& line : lines.mid(mark + 1))
      EXPECT_FALSE(line.front().isDigit() || line.startsWith("Week ")) << lines.join(" | ").toStdString();
  }
}

TEST_F(DataAnalysisTest, MovingAverageFillsTheChartWindowWithWeeksAndAverages) {
  DataAnalysis& window = open(11);
  zv::Plotform& chart = zv::Form<zv::Plotform>();
  EXPECT_TRUE(InOrder(chart.Picture1->picture().texts(), {"Weekly data", "Moving average"}));
  zv::ChartControl& control = zv::WindowChart(&chart);
  EXPECT_EQ(control.rowCount(), 21);
  EXPECT_EQ(control.axisTitle(0), "Weeks");
  EXPECT_EQ(control.axisTitle(1), "Data");
  EXPECT_EQ(control.seriesPen(1).colour, *zv::ChartSeriesColour(1));
  EXPECT_EQ(control.seriesPen(2).colour, *zv::ChartSeriesColour(2));
  EXPECT_EQ(zv::CurrentForm.get(), &window);
  EXPECT_TRUE(findText(window, "Example."));
  EXPECT_TRUE(NoNumberFaults(window));
}

TEST_F(DataAnalysisTest, EveryWeekLabelOfTheChartIsShownWhole) {
  // The labels the chart window shows under its x axis, as drawn.
  const auto shownLabels = [] {
    return zv::test::ShownChartTexts(zv::WindowChart(&zv::Form<zv::Plotform>()));
  };
  DataAnalysis& window = open(11);
  const QStringList atDefault = shownLabels();
  EXPECT_TRUE(atDefault.contains("10") && atDefault.contains("20")) << atDefault.join(' ').toStdString();
  for (const char* weeks : {"15", "17", "19", "20", "21", "35", "50"}) {
    SCOPED_TRACE(weeks);
    type(window, 0, weeks);
    const QStringList shown = shownLabels();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains("...")) << shown.join(' ').toStdString();
  }
}

TEST_F(DataAnalysisTest, WeeksRetypedWithFiftyPointsBecomeSixtyAndDraw) {
  DataAnalysis& window = open(11);
  type(window, 0, "50");
  type(window, 1, "50");
  zv::MessageBoxRecorder boxes;
  type(window, 0, "50");
  EXPECT_EQ(window.WeekCount, 60);
  EXPECT_EQ(zv::WindowChart(&zv::Form<zv::Plotform>()).rowCount(), 61);
  EXPECT_TRUE(findText(window, "60"));
  EXPECT_TRUE(NoNumberFaults(window));
}

// Past 24 weeks the table continues in a second column: every week's number is drawn once, whole
// (its ink) on the page, however many weeks and points (60 weeks after the points reached 50).
TEST_F(DataAnalysisTest, EveryWeekOfTheMovingAverageTableStandsOnThePage) {
  struct Case {
    std::vector<std::pair<int16_t, const char*>> typed;
    int weeks;
  };
  const Case cases[] = {{{{0, "24"}}, 24},
                        {{{0, "25"}}, 25},
                        {{{0, "50"}}, 50},
                        {{{0, "50"}, {1, "30"}}, 50},
                        {{{0, "50"}, {1, "50"}, {0, "50"}}, 60}};
  const QColor weekColour = zv::ColourFromNumber(9);
  zv::MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    DataAnalysis& window = open(11);
    for (const auto& [input, text] : c.typed) type(window, input, text);
    SCOPED_TRACE(c.weeks);
    ASSERT_EQ(window.WeekCount, c.weeks);
    const zv::Picture& page = window.Picture1->picture();
    const QRectF shown = QRectF(QPointF(0, 0), QSizeF(page.pixelSize())).adjusted(-0.5, -0.5, 0.5, 0.5);
    std::vector<int> drawn(static_cast<std::size_t>(c.weeks) + 1, 0);
    for (const zv::DrawCall& call : page.calls(zv::DrawKind::Text)) {
      bool number = false;
      const int week = call.text.toInt(&number);
      if (!number || call.colour != weekColour || week < 1 || week > c.weeks) continue;
      ++drawn[static_cast<std::size_t>(week)];
      EXPECT_TRUE(shown.contains(zv::test::InkBox(call))) << week;
    }
    for (int week = 1; week <= c.weeks; ++week) EXPECT_EQ(drawn[static_cast<std::size_t>(week)], 1) << week;
  }
}

// Each window's average stands in the row of the week at the window's centre (half a window,
// rounded down, before its end): level with that week, in that week's column, and so on down
// both columns without a gap; the chart plots it at that week too.
TEST_F(DataAnalysisTest, EachMovingAverageStandsInItsWeeksRow) {
  struct Case {
    const char *name, *weeks, *points;
  };
  const Case cases[] = {{"fifty weeks, five points", "50", "5"},
                        {"twenty weeks, five points", "20", "5"},
                        {"fifty weeks, six points", "50", "6"},
                        {"thirty-one weeks, twenty points", "31", "20"}};
  const QColor weekColour = zv::ColourFromNumber(9), averageColour = zv::ColourFromNumber(2);
  zv::MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataAnalysis& window = open(11);
    type(window, 0, c.weeks);
    type(window, 1, c.points);
    const int weeks = QString(c.weeks).toInt(), points = QString(c.points).toInt();
    ASSERT_EQ(window.PointCount, points);
    ASSERT_EQ(window.WeekCount, weeks);
    std::vector<std::optional<zv::DrawCall>> weekCalls(static_cast<std::size_t>(weeks) + 1);
    std::vector<zv::DrawCall> averages;
    for (const zv::DrawCall& call : window.Picture1->picture().calls(zv::DrawKind::Text)) {
      bool number = false;
      const double value = call.text.toDouble(&number);
      if (number && call.colour == weekColour && value >= 1 && value <= weeks)
        weekCalls[static_cast<std::size_t>(value)] = call;
      if (number && call.colour == averageColour) averages.push_back(call);
    }
    ASSERT_EQ(static_cast<int>(averages.size()), weeks - points + 1);
    const zv::ChartControl& chart = zv::WindowChart(&zv::Form<zv::Plotform>());
    for (int end = points; end <= weeks; ++end) {
      const int centre = end - points / 2;
      SCOPED_TRACE(centre);
      const zv::DrawCall& average = averages[static_cast<std::size_t>(end - points)];
      ASSERT_TRUE(weekCalls[static_cast<std::size_t>(centre)]);
      const zv::DrawCall& week = *weekCalls[static_cast<std::size_t>(centre)];
      EXPECT_NEAR(average.y, week.y, 0.5);
      EXPECT_GT(average.x, week.x2);
      EXPECT_LT(average.x2 - week.x2, 250);  // the same column
      // The chart's moving-average line passes through the same week (chart row = week + 1).
      EXPECT_NEAR(chart.value(centre + 1, 2), average.text.toDouble(), 0.0051);
    }
  }
}

// The worked sum of one week reads the same beside one column and two: beside two, where it is
// broken into short lines, each "=" begins its line, so that no line ends in "=".
TEST_F(DataAnalysisTest, TheWorkedSumOfAWeekBreaksBeforeItsEquals) {
  const QColor exampleColour = zv::ColourFromNumber(6);
  static const QRegularExpression sum(
      R"(^Sum for week (\d+) = Sum for wk\.(\d+) \+ \(Data wk\. (\d+) - Data wk\. (\d+)\) = \S+$)");
  for (const char* weeks : {"20", "50"}) {
    SCOPED_TRACE(testing::Message() << weeks << " weeks");
    DataAnalysis& window = open(11);
    type(window, 0, weeks);
    QStringList lines;
    for (const DrawCall& call : window.Picture1->picture().calls(DrawKind::Text))
      if (call.colour == exampleColour && call.text != "Example.") lines << call.text.trimmed();
    ASSERT_GE(lines.size(), 3);
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith('=')) << line.toStdString();
    const QRegularExpressionMatch read = sum.match(lines.join(' ').simplified());
    ASSERT_TRUE(read.hasMatch()) << lines.join(" | ").toStdString();
    EXPECT_EQ(read.captured(2).toInt(), read.captured(1).toInt() - 1);
    EXPECT_EQ(read.captured(3), read.captured(1));
  }
}

// Each worked week has a window before it: its sum follows from that window's sum and two weeks
// of the table, and the line's arithmetic is true. With as many points as weeks there is one
// window only: its sum is worked from its own weeks, and no week 0 (which the table has not)
// enters the working.
TEST_F(DataAnalysisTest, TheWorkedSumOfAWeekIsTrueAndUsesOnlyTheTablesWeeks) {
  static const QRegularExpression following(R"(^Sum for week (\d+) = (\S+) \+ \((\S+) - (\S+)\) = (\S+)$)");
  const auto tableData = [](const zv::Picture& page, int week) {
    const QColor weekColour = zv::ColourFromNumber(9), dataColour = zv::ColourFromNumber(1);
    std::optional<double> y, data;
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (c.colour == weekColour && c.text == QString::number(week)) y = c.y;
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (y && c.colour == dataColour && c.y == *y) data = c.text.toDouble();
    return data;
  };
  zv::MessageBoxRecorder boxes;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(11);
    type(window, 1, "19");  // twenty weeks, nineteen points: two windows
    const QStringList calc = calcTexts(window);
    ASSERT_EQ(calc.size(), 1);
    const QRegularExpressionMatch line = following.match(calc[0]);
    ASSERT_TRUE(line.hasMatch()) << calc[0].toStdString();
    const int week = line.captured(1).toInt();
    EXPECT_EQ(week, 20);
    const double before = line.captured(2).toDouble(), in = line.captured(3).toDouble(),
                 out = line.captured(4).toDouble(), sum = line.captured(5).toDouble();
    EXPECT_NEAR(before + (in - out), sum, 0.0051) << calc[0].toStdString();
    EXPECT_EQ(tableData(window.Picture1->picture(), week), in);
    EXPECT_EQ(tableData(window.Picture1->picture(), week - 19), out);
  }
  DataAnalysis& window = open(11);
  type(window, 1, "20");
  const QStringList calc = calcTexts(window);
  const QString line = calc.join(' ');
  ASSERT_TRUE(line.startsWith("Sum for week 20 = ")) << line.toStdString();
  const QStringList terms = line.mid(18).split(" = ");
  ASSERT_EQ(terms.size(), 2) << line.toStdString();
  const QStringList weeks = terms[0].split(" + ");
  ASSERT_EQ(weeks.size(), 20) << line.toStdString();
  double total = 0;
  for (int w = 1; w <= 20; ++w) {
    EXPECT_EQ(tableData(window.Picture1->picture(), w), weeks[w - 1].toDouble()) << w;
    total += weeks[w - 1].toDouble();
  }
  EXPECT_NEAR(total, terms[1].toDouble(), 0.0051);
  EXPECT_TRUE(NoNumberFaults(window));
}

// A deviation or a seasonal factor whose true value is 0 shows as 0, with the two decimals at
// most of the rest of its table, never as a leftover of the binary arithmetic
// ("(-4.440892E-16)") running into its neighbour; so on every page of random data that
// subtracts averages.
TEST_F(DataAnalysisTest, NoPageOfRandomDataShowsALeftoverForANought) {
  static const QRegularExpression exponent(R"(\dE[-+]\d)");
  static const QRegularExpression twoDecimals(R"(^(\(-)?\d+(\.\d\d?)?\)?$)");
  zv::MessageBoxRecorder boxes;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(12);
    for (const char* quarters : {"12", "8", "4"}) {
      SCOPED_TRACE(quarters);
      if (QString(quarters) != "12") type(window, 0, quarters);
      // The deviations stand in the rows of their years, 2000 to 2003.
      const auto calc = window.Calcbox->picture().calls(DrawKind::Text);
      std::vector<double> yearRows;
      for (const DrawCall& c : calc)
        if (c.text.startsWith("200")) yearRows.push_back(c.y);
      EXPECT_FALSE(yearRows.empty());
      for (const DrawCall& c : calc) {
        EXPECT_FALSE(exponent.match(c.text).hasMatch()) << c.text.toStdString();
        if (!c.text.startsWith("200") && std::find(yearRows.begin(), yearRows.end(), c.y) != yearRows.end()) {
          EXPECT_TRUE(twoDecimals.match(c.text).hasMatch()) << c.text.toStdString();
        }
      }
      for (const QString& text : pageTexts(window))
        EXPECT_FALSE(exponent.match(text).hasMatch()) << text.toStdString();
    }
    if (seed > 5) continue;
    for (const int32_t subTopic : {1, 11}) {
      DataAnalysis& other = open(subTopic);
      for (const QString& text : pageTexts(other) + calcTexts(other))
        EXPECT_FALSE(exponent.match(text).hasMatch()) << subTopic << ": " << text.toStdString();
    }
  }
}

TEST_F(DataAnalysisTest, SeasonalityChartsDeviationsAndTrendByQuarterOfTheYear) {
  DataAnalysis& window = open(12);
  type(window, 0, "6");
  zv::Plotform& chart = zv::Form<zv::Plotform>();
  EXPECT_TRUE(InOrder(chart.Picture1->picture().texts(), {"Trend line", "Deviations"}));
  zv::ChartControl& control = zv::WindowChart(&chart);
  ASSERT_EQ(control.rowCount(), 6);
  const QStringList labels = {" 1", " 2", " 3", " 4", " 1", " 2"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(control.rowLabel(r + 1), labels[r]) << r;
  EXPECT_EQ(control.axisTitle(0), "Quarters");
  EXPECT_EQ(control.seriesPen(1).colour, *zv::ChartSeriesColour(6));
  EXPECT_EQ(control.seriesPen(2).colour, *zv::ChartSeriesColour(3));
  // Two year rows: 2000 and 2001, the factors below them.
  const QStringList calc = calcTexts(window);
  EXPECT_TRUE(InOrder(calc, {"2000", "2001", "Qrt. Avg.", "(seasonal correction factors)"}));
  EXPECT_FALSE(calc.contains("2002"));
  EXPECT_EQ(rowTexts(window.Calcbox->picture(), 215, 1.0, 2).first(), "Qrt. Avg.");
  EXPECT_TRUE(NoNumberFaults(window));
}

// Each quarter's average on the calculations page is the average of the deviations written
// in its column, all four to three decimals, whether or not the last year is whole.
// The quarterly table is read row by row, each year on the row of its first quarter (the years
// were read after the rows), under the headings and over the totals.
TEST_F(DataAnalysisTest, EachYearIsReadWithItsFirstQuarter) {
  DataAnalysis& window = open(12);
  for (const int quarters : {4, 12, 16}) {
    SCOPED_TRACE(quarters);
    type(window, 0, QString::number(quarters));
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    ASSERT_GT(lines.size(), quarters + 1);
    EXPECT_TRUE(lines[0].startsWith("Year Qtr. Data 'Y' Quarters 'X'")) << lines.join(" | ").toStdString();
    for (int q = 0; q < quarters; ++q) {
      const QString start = (q % 4 == 0 ? QStringLiteral("200%1 ").arg(q / 4) : QString()) +
                            QStringLiteral("%1 ").arg(q % 4 + 1);
      EXPECT_TRUE(lines[q + 1].startsWith(start)) << q << " " << lines[q + 1].toStdString();
    }
    EXPECT_TRUE(lines[quarters + 1].startsWith(QStringLiteral("\u03A3 ")))
        << lines[quarters + 1].toStdString();
  }
}

// The calculations page's table of deviations is read a year at a time too, each year with its
// deviations and the averages with their name: the years and "Qrt. Avg." were read after all the
// figures.
TEST_F(DataAnalysisTest, EachYearsDeviationsAreReadWithTheYear) {
  DataAnalysis& window = open(12);
  type(window, 0, "6");
  const QStringList lines = zv::PageLines(window.Calcbox->picture());
  const qsizetype head = lines.indexOf("Qrt.1 Qrt.2 Qrt.3 Qrt.4");
  ASSERT_GE(head, 0) << lines.join(" | ").toStdString();
  const QString rows[] = {lines.value(head + 1), lines.value(head + 2), lines.value(head + 3)};
  EXPECT_TRUE(rows[0].startsWith("2000 ") && rows[0].split(' ').size() == 5) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("2001 ") && rows[1].split(' ').size() == 3) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("Qrt. Avg. ") && rows[2].split(' ').size() == 6) << rows[2].toStdString();
}

TEST_F(DataAnalysisTest, SeasonalAveragesAreTheAveragesOfTheirColumns) {
  for (const int quarters : {4, 5, 6, 7, 9, 12, 13, 16})
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(testing::Message() << quarters << " quarters, seed " << seed);
      seedRandom(seed);
      DataAnalysis& window = open(12);
      type(window, 0, QString::number(quarters));
      const zv::Picture& calc = window.Calcbox->picture();
      const int years = (quarters + 3) / 4;
      std::array<long long, 4> hundredths{};
      std::array<int, 4> counts{};
      for (int year = 0; year < years; ++year) {
        const QStringList row = rowTexts(calc, 15 * year + 180, 1.0, 2);
        ASSERT_GE(row.size(), 2);
        EXPECT_EQ(row[0], "200" + QString::number(year));
        for (int q = 0; q + 1 < row.size(); ++q) {
          hundredths[static_cast<std::size_t>(q)] += std::llround(zv::ShownNumber(row[q + 1]) * 100);
          ++counts[static_cast<std::size_t>(q)];
        }
      }
      const QStringList averages = rowTexts(calc, 15 * (years - 1) + 200, 1.0, 2);
      ASSERT_EQ(averages.size(), 5);
      EXPECT_EQ(averages[0], "Qrt. Avg.");
      for (std::size_t q = 0; q < 4; ++q) {
        // The average in thousandths, a half away from nought.
        const long long tenfold = hundredths[q] * 10, n = counts[q];
        const long long thousandths = (tenfold >= 0 ? tenfold + n / 2 : tenfold - n / 2) / n;
        const QString digits =
            QString::asprintf("%lld.%03lld", std::llabs(thousandths) / 1000, std::llabs(thousandths) % 1000);
        EXPECT_EQ(averages[static_cast<int>(q) + 1], thousandths < 0 ? "(-" + digits + ")" : digits) << q;
      }
    }
}

// The slope m and the intercept c after "=" only where the figures written are the values their
// fractions make, after "≈" where they round them (m = -58.8 / 1716 was written "= (-0.03)").
TEST_F(DataAnalysisTest, TheTrendsSlopeAndInterceptSayWhenTheyAreRounded) {
  const QRegularExpression mLine(QStringLiteral(
      "^m = \\(\\(12 \u00D7 ([\\d.]+) \\) - \\( 66 \u00D7 ([\\d.]+) \\)\\)/\\(\\(12 \u00D7 506\\) - "
      "66\u00B2\\) ([=\u2248]) (\\S+)$"));
  const QRegularExpression cLine(
      QStringLiteral("^c = \\(([\\d.]+) - \\((\\S+) \u00D7 66\\)\\)/12 ([=\u2248]) (\\S+)$"));
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    seedRandom(seed);
    DataAnalysis& window = open(12);
    const QStringList lines = zv::PageLines(window.Calcbox->picture());
    const QString joined = lines.join(" | ");
    const QRegularExpressionMatch m = mLine.match(lines.value(0));
    const QRegularExpressionMatch c = cLine.match(lines.value(1));
    ASSERT_TRUE(m.hasMatch() && c.hasMatch()) << joined.toStdString();
    const double sumXY = m.captured(1).toDouble(), sumY = m.captured(2).toDouble();
    const double slope = (12 * sumXY - 66 * sumY) / (12 * 506 - 66 * 66);
    const double mShown = zv::ShownNumber(m.captured(4)), cShown = zv::ShownNumber(c.captured(4));
    EXPECT_EQ(m.captured(3), std::fabs(slope - mShown) < 1e-9 ? "=" : "\u2248") << joined.toStdString();
    const double intercept = (sumY - mShown * 66) / 12;
    EXPECT_EQ(c.captured(3), std::fabs(intercept - cShown) < 1e-9 ? "=" : "\u2248") << joined.toStdString();
  }
}

TEST_F(DataAnalysisTest, TwelveQuartersTotalSixtySixAndFiveHundredAndSix) {
  DataAnalysis& window = open(12);
  // The trend line's formula and the forecast on its row are read as two statements, not one chain.
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  EXPECT_TRUE(lines.contains("Trend line 't' = mx + c")) << lines.join(" | ").toStdString();
  EXPECT_TRUE(findText(window, "66"));
  EXPECT_TRUE(findText(window, "506"));
  EXPECT_TRUE(InOrder(pageTexts(window), {"2000", "2001", "2002"}));
}

// A correlation's r too long for its row after the fraction stands under it, within the page.
TEST_F(DataAnalysisTest, TheCorrelationsResultStaysWithinTheCalculationPage) {
  DataAnalysis& w = zv::test::OpenTyped<DataAnalysis>({"TwelveAndAHalf", 10, {{0, "12.5"}}});
  EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
}
}  // namespace
