// The graphing window driven as a learner drives it: a node of the contents tree, values typed
// in the input window, the ruler turned with its buttons; the pages read back from the draw
// logs and the chart from its grid.
#include "topics/graphs/Graphing.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/CalcForm.h"
#include "framework/Degrees.h"
#include "framework/NumberText.h"
#include "framework/PageAccessible.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "pagefit/ChartTexts.h"
#include "pagefit/PageFit.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::Graphing;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

class GraphingTest : public zv::test::TopicWindowTest<Graphing> {
 protected:
  // The lines drawn in console colour `colour` on the page.
  static std::vector<DrawCall> linesIn(const Graphing& w, int32_t colour) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
      if (c.colour == zv::ConsoleColour(colour)) out.push_back(c);
    return out;
  }
  // The texts of the chart's row labels and of one series, row by row.
  static QStringList rowLabels(const Graphing& w) {
    QStringList labels;
    for (int r = 1; r <= w.MSChart1->rowCount(); ++r) labels << w.MSChart1->rowLabel(r);
    return labels;
  }
};

// --- Set-up ---

TEST_F(GraphingTest, TheContentsTreeOpensEachSubTopicWithItsInputsAndTools) {
  zv::RegisterWindow<Graphing>(QStringLiteral("Graphing"));
  struct Case {
    int node;
    QString title;
    QStringList buttons, labels, keys;
    int16_t tools;
  };
  const QString pm = kPlusMinus + "   x range";
  const QString dec = "Decimal No.", whole = "Positive Integer No.", pos = "Positive Decimal No.";
  const Case cases[] = {
      {192, "Horizontal Graph: y = n.", {"Value n"}, {"(-85)"}, {dec}, 15},
      {193, "Vertical Graph: x = n.", {"Value n"}, {"35"}, {dec}, 15},
      {194, "Diagonals Graph: y = x  and  y = Nx", {"Value N", pm}, {"(-4.50)", "100"}, {dec, whole}, 15},
      {195,
       "Straight Line Graph: y = mx + c",
       {"Value m", "Value c", pm},
       {"0.45", "(-4)", "100"},
       {dec, dec, whole},
       15},
      {196,
       "Quadratic Equation Graph: y = ax" + kSquared,
       {"Value a", pm},
       {"5.60", "100"},
       {dec, whole},
       15},
      {197,
       "Quadratic Equation Graph: y = ax" + kSquared + " + bx + c",
       {"Value a", "Value b", "Value c", pm},
       {"3.20", "6", "(-4)", "100"},
       {dec, dec, dec, whole},
       15},
      {198,
       "Simultaneous Linear Equations: y = -x, y = mx + c",
       {"Value m", "Value c", pm},
       {"0.45", "(-4)", "100"},
       {dec, dec, whole},
       15},
      {199,
       "Gradient of a Point on a Curve.",
       {"Horizontal x", "Vertical y"},
       {"6.50", "(-3)"},
       {dec, dec},
       15},
      {200,
       "Gradient of a Curve.",
       {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
       {"5", "(-5)", "7.70", "(-1)"},
       {dec, dec, dec, dec},
       15},
      {201,
       "Distance / Time Graph.",
       {"Start time", "End time", "Start miles", "End miles"},
       {"1300", "1400", "125", "163"},
       {pos, pos, pos, pos},
       15},
  };
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    index.TreeView1_NodeClick(index.Node(c.node));
    auto* w = zv::WindowRegistry::instance().find<Graphing>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(zv::SubTopic[Graphing::Slot], c.node - 192);
    EXPECT_EQ(w->caption(), "GRAPHING:   " + c.title);
    // Print and copy on every page, the chart pages too; the chart shows only where it is filled.
    EXPECT_EQ(zv::ToolbarFlags[Graphing::Slot], c.tools);
    EXPECT_EQ(w->MSChart1->isVisible(), c.node >= 194 && c.node <= 198);
    EXPECT_EQ(w->UpDown1(0).isVisible(), c.node == 199);
    EXPECT_EQ(w->Label2->isVisible(), c.node == 199);
    zv::test::ExpectInputPairs(*w, c.buttons, c.labels, c.keys);
    w->TheoryButton();
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
  }
}

TEST_F(GraphingTest, TypedValuesAreHeldToTheirLimits) {
  const zv::test::LimitCase cases[] = {
      {"LevelAbove120", 0, 0, "150", "120", true},
      {"LevelBelowMinus120", 0, 0, "-150", "(-120)", true},
      {"UprightAbove400", 1, 0, "500", "400", true},
      {"RangeAbove100", 2, 1, "150", "100", true},
      {"RangeTooBigForAWholeNumberKeepsTheRange", 3, 2, "99999", "100", true,
       "Your input value is out of range and must be less than or equal to 32767"},
      {"PointBeyondTheGrid", 7, 1, "-13", "(-12)", true},
      {"EndTimeAfterTheDay", 9, 1, "2000", "1700", true},
      {"EndTimeBeforeTheDay", 9, 1, "800", "900", true},
      {"StartTimeBeforeTheDay", 9, 0, "850", "900", true},
      {"MilesBeyond240", 9, 3, "300", "240", true},
  };
  for (const zv::test::LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunLimitCase<Graphing>(c);
  }
}

TEST_F(GraphingTest, EveryOpeningRestoresTheDefaults) {
  Graphing& w = open(5);
  type(w, 0, "9");
  EXPECT_EQ(w.ValueN, 9);
  open(4);
  EXPECT_EQ(w.ValueN, 5.6);
  EXPECT_EQ(w.InputLabel(0).caption(), "5.60");
}

// --- The value grid ---

TEST_F(GraphingTest, TheLevelAndUprightLinesStandAtTheirValueOnTheGrid) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString typed;
    double x, y, x2, y2;  // the red line, picture units (the grid is drawn 60 to the right)
    QString equation;
  };
  const Case cases[] = {
      {"LevelDefault", 0, "", 110, 266, 590, 266, "y = (-85)"},
      {"LevelAtTheTop", 0, "120", 110, 20, 590, 20, "y = 120"},
      {"LevelOnTheAxis", 0, "-120", 110, 308, 590, 308, "y = (-120)"},
      {"UprightDefault", 1, "", 372, 308, 372, 18, "x = 35"},
      {"UprightOnTheLastLine", 1, "400", 591, 308, 591, 18, "x = 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(c.subTopic);
    if (!c.typed.isEmpty()) zv::test::TypeOrEnter(w, 0, c.typed);
    const std::vector<DrawCall> red = linesIn(w, 12);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_DOUBLE_EQ(red[0].x, c.x);
    EXPECT_DOUBLE_EQ(red[0].y, c.y);
    EXPECT_DOUBLE_EQ(red[0].x2, c.x2);
    EXPECT_DOUBLE_EQ(red[0].y2, c.y2);
    textCall(w, c.equation);
    const QString n = c.equation.mid(4);
    EXPECT_EQ(calcTexts(w), QStringList({"n = " + n, c.equation}));
  }
  // The scale's title stands letter by letter from y 110 down at x 10 (70 with the grid's origin).
  Graphing& w = open(0);
  const DrawCall first = textCall(w, "V"), last = textCall(w, "y");
  EXPECT_DOUBLE_EQ(first.x, 70);
  EXPECT_DOUBLE_EQ(first.y, 110);
  EXPECT_DOUBLE_EQ(last.y, 210);
}

// --- The chart pages ---

TEST_F(GraphingTest, TheChartHoldsOneRowForEveryWholeXInTheRange) {
  zv::ClipboardClear();
  Graphing& w = open(2);
  zv::ChartControl& chart = *w.MSChart1;
  ASSERT_EQ(chart.rowCount(), 201);
  EXPECT_EQ(chart.columnCount(), 2);
  EXPECT_EQ(chart.rowLabel(1), "-100");
  EXPECT_EQ(chart.rowLabel(101), " 0");
  EXPECT_EQ(chart.value(1, 1), -100);
  EXPECT_EQ(chart.value(201, 1), 100);
  EXPECT_EQ(chart.value(1, 2), 450);
  EXPECT_EQ(chart.value(201, 2), -450);
  EXPECT_EQ(chart.seriesPen(1).colour, QColor(255, 0, 0));
  EXPECT_EQ(chart.seriesPen(2).colour, QColor(38, 53, 242));
  EXPECT_EQ(chart.seriesPen(1).width, 1.0);
  EXPECT_EQ(chart.seriesPen(1).style, zv::ChartControl::PenSolid);
  EXPECT_EQ(chart.axisTitle(0), "Equation 3.    y = x  and  y = Nx");
  EXPECT_EQ(chart.axisTitle(1), "");
  EXPECT_EQ(chart.width(), static_cast<int>(0.85 * w.Picture1->width()));
  // The chart is copied by the copy command only: drawing it leaves the clipboard alone.
  EXPECT_TRUE(zv::ClipboardImage().isNull());
  EXPECT_TRUE(InOrder(calcTexts(w), {"y = x", "N = (-4.50)", "y = (-4.50) \u00D7 x"}));

  // A range of 0 charts the one row x = 0.
  type(w, 1, "0");
  EXPECT_EQ(chart.rowCount(), 1);
  EXPECT_EQ(chart.rowLabel(1), " 0");
  EXPECT_EQ(chart.value(1, 2), 0);
}

// Every label under the chart's x axis shows whole, however many the x range gives it: at a
// range of 10 the labels -10 and 10 were cut to an ellipsis.
// Each figure of the value grid's x scale stands centred under the grid line of its value, as the
// line x = n is drawn on that scale (each stood with its left edge at its line, "100" over 113).
TEST_F(GraphingTest, EachFigureOfTheValueGridsXScaleStandsUnderItsLine) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int first;      // the scale's first figure; the figures step by 100
    double origin;  // the picture x of the value 0 (the grid is drawn 60 to the right)
  };
  const Case cases[] = {{"Horizontal", 0, 0, 111}, {"Vertical", 1, -400, 351}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(c.subTopic);
    for (int v = c.first; v <= c.first + 800; v += 100) {
      SCOPED_TRACE(v);
      // The figure on the x scale's row, under the grid (the y scale has its own "0").
      const DrawCall* label = nullptr;
      for (int nth = 0; (label = findText(w, QString::number(v), nth)) != nullptr && label->y != 310; ++nth) {
      }
      ASSERT_NE(label, nullptr);
      EXPECT_NEAR((label->x + label->x2) / 2, c.origin + 0.6 * v, 0.5);
    }
  }
  // The line x = 100 stands on the grid line under which "100" stands.
  Graphing& w = open(1);
  zv::test::TypeOrEnter(w, 0, "100");
  EXPECT_DOUBLE_EQ(linesIn(w, 12).at(0).x, 351 + 60);
}

TEST_F(GraphingTest, EveryLabelOfTheChartsXAxisShowsWhole) {
  Graphing& w = open(4);
  for (const char* range : {"10", "9", "5", "20", "100"}) {
    SCOPED_TRACE(range);
    type(w, 1, range);
    const QStringList findings = zv::test::ChartFitFindings(*w.MSChart1);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    QStringList shown;
    for (const QString& text : zv::test::ShownChartTexts(*w.MSChart1)) shown << text.trimmed();
    EXPECT_TRUE(shown.contains(QStringLiteral("-") + range)) << shown.join(' ').toStdString();
    EXPECT_TRUE(shown.contains(QString::fromLatin1(range))) << shown.join(' ').toStdString();
  }
}

TEST_F(GraphingTest, AClickOnTheChartHidesTheNotesAndCalculations) {
  Graphing& w = open(3);
  zv::Form<zv::Theory>().showWindow();
  zv::Form<zv::CalcForm>().showWindow();
  emit w.MSChart1->clicked();
  EXPECT_FALSE(zv::Form<zv::Theory>().isShown());
  EXPECT_FALSE(zv::Form<zv::CalcForm>().isShown());
}

// y = n and x = n say what the line is ("All values of x will be shifted up or down" moved no
// x), and the vertical graph's x axis is titled as x, not n.
TEST_F(GraphingTest, TheLevelAndUprightLinesSayWhatTheLineIs) {
  const QStringList level = pageTexts(open(0)), upright = pageTexts(open(1));
  EXPECT_TRUE(level.contains("Every value of x has y = n: the line moves up or down with n."));
  EXPECT_TRUE(upright.contains("Every value of y has x = n: the line moves right or left with n."));
  EXPECT_TRUE(upright.contains("Values of x"));
  EXPECT_TRUE(zv::test::NoTextContains(level + upright, {"shifted", "Values of n"}));
}

// A chart's title is the equation it draws: "y = -ax²" at a = -0.5 would be y = 0.5x², the curve
// upside down.
TEST_F(GraphingTest, EachChartTitlesTheEquationItDrawsWhateverTheSign) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int16_t index;
    QString typed, title;
    QColor series1;
  };
  const Case cases[] = {
      {"LineWithZeroGradient", 3, 0, "0", "Equation 4.   y = mx + c", QColor(132, 134, 51)},
      {"LineFalling", 3, 0, "-0.5", "Equation 4.   y = mx + c", QColor(132, 134, 51)},
      {"QuadraticDownward", 4, 0, "-0.5", "Equation 5.    y = ax" + kSquared, QColor(137, 3, 17)},
      {"FullQuadraticDownward", 5, 0, "-0.5", "Equation 6.    y = ax" + kSquared + " + bx + c",
       QColor(38, 53, 242)},
      {"FullQuadratic", 5, 1, "2", "Equation 6.    y = ax" + kSquared + " + bx + c", QColor(38, 53, 242)},
      {"SimultaneousFalling", 6, 0, "-2", "Equation 7.    y = -x   :   y = mx + c", QColor(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(c.subTopic);
    zv::test::TypeOrEnter(w, c.index, c.typed);
    EXPECT_EQ(w.MSChart1->axisTitle(0), c.title);
    EXPECT_EQ(w.MSChart1->seriesPen(1).colour, c.series1);
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

// The straight line's equation with its values is written as mathematics writes it: a negative
// c subtracted ("+ (-4)" stood after the product), a gradient of 1 as x, and a gradient or a c of
// 0 left out; each value as typed.
TEST_F(GraphingTest, TheStraightLinesEquationIsWrittenWithItsSigns) {
  const zv::test::PageCase cases[] = {
      {"Defaults", 3, {}, {}, {"m = 0.45", "c = (-4)", "y = (0.45 " + kTimes + " x) - 4"}, {"+ (-4)"}},
      {"FallingAboveTheOrigin",
       3,
       {{0, "-12.345"}, {1, "2.5"}},
       {},
       {"y = (-12.345 " + kTimes + " x) + 2.50"}},
      {"GradientOne", 3, {{0, "1"}}, {}, {"y = x - 4"}, {kTimes}},
      {"GradientMinusOne", 3, {{0, "-1"}, {1, "3"}}, {}, {"y = -x + 3"}, {kTimes}},
      {"Level", 3, {{0, "0"}}, {}, {"y = -4"}, {kTimes}},
      {"ThroughTheOrigin", 3, {{1, "0"}}, {}, {"y = 0.45 " + kTimes + " x"}, {"+ 0", "- 0"}},
      {"TheXAxis", 3, {{0, "0"}, {1, "0"}}, {}, {"y = 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<Graphing>(c);
  }
}

// The chart's reading gives where the line meets each axis and its ends after "=" where the
// figure is the value and after "≈" where it only rounds it ("y = 0 at x = 8.89" for 8.888...).
TEST_F(GraphingTest, TheChartReadsItsKeyPointsWithEqualsOnlyForExactFigures) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList read;
  };
  const Case cases[] = {
      {"Defaults",
       {},
       {"at x = 0, y = -4", "y = 0 at x \u2248 8.89", "lowest y = -49 at x = -100",
        "highest y = 41 at x = 100"}},
      {"ThreeDecimals",
       {{0, "0.333"}, {1, "12.345"}},
       {"at x = 0, y \u2248 12.35", "y = 0 at x \u2248 -37.07", "lowest y \u2248 -20.96 at x = -100",
        "highest y \u2248 45.65 at x = 100"}},
      {"CrossingOnARow", {{0, "0.5"}}, {"at x = 0, y = -4", "y = 0 at x = 8", "lowest y = -54 at x = -100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(3);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    const QStringList read = zv::WrittenPageLines(w.MSChart1);
    EXPECT_TRUE(InOrder(read, c.read)) << read.join(" | ").toStdString();
  }
}

TEST_F(GraphingTest, TheQuadraticTablesStepThroughThirteenPositiveXValues) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList xs, last;  // the x column, and the table's last column
  };
  const QStringList oneToThirteen = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
  const Case cases[] = {
      {"RangeZeroStepsByOne", 4, {{1, "0"}}, oneToThirteen, {}},
      {"Range20StepsByOne", 4, {{1, "20"}}, oneToThirteen, {}},
      // x is written as it is, only the results rounded: 10.5 was written 11, beside its
      // 1 x² of 110.
      {"Range21StepsByATenth",
       4,
       {{0, "1"}, {1, "21"}},
       {"2.10", "4.20", "6.30", "8.40", "10.50", "12.60", "14.70", "16.80", "18.90", "21", "23.10", "25.20",
        "27.30"},
       {"4", "18", "40", "71", "110"}},
      // a x² is rounded, as the note under the table says: -1 x 1 is -1, -1 x 4 is -4 ...
      {"NegativeA", 4, {{0, "-1"}, {1, "3"}}, oneToThirteen, {"(-1)", "(-4)", "(-9)", "(-16)"}},
      // Rounded, not cut (0.57 is 1, 20.52 is 21); 0.57 x 100 is 57, whatever its double product.
      {"RoundsTrueProducts",
       4,
       {{0, "0.57"}, {1, "10"}},
       oneToThirteen,
       {"1", "2", "5", "9", "14", "21", "28", "36", "46", "57"}},
      {"RoundsTrueSums",
       5,
       {{0, "0.57"}, {1, "0"}, {2, "0"}, {3, "10"}},
       oneToThirteen,
       {"1", "2", "5", "9", "14", "21", "28", "36", "46", "57"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    QStringList xs, last;
    // Under the headings, row by row.
    for (const DrawCall& t : w.Calcbox->picture().calls(DrawKind::Text)) {
      if (t.y < 30) continue;
      if (t.colour == zv::ConsoleColour(12)) xs << t.text;
      const int32_t lastColour = c.subTopic == 4 ? 4 : 9;
      if (t.colour == zv::ConsoleColour(lastColour)) last << t.text;
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_TRUE(InOrder(last, c.last));
    EXPECT_TRUE(InOrder(calcTexts(w), {"Note results have been rounded to avoid overwriting.",
                                       "Only +x values are calculated."}));
  }
}

// The point where the lines meet is their point of intersection ("Point of Intersect" before).
TEST_F(GraphingTest, SimultaneousLinesMeetAtTheWorkedPointAndParallelLinesAtNone) {
  Graphing& w = open(6);
  EXPECT_TRUE(InOrder(calcTexts(w), {"Point of intersection (x , y)", "x = -", "c", "m + 1", "= -", "(-4)",
                                     "0.45 + 1", "≈ 2.76", "y = -x ≈ -2.76", "(x , y) ≈ (2.76,-2.76)"}));
  // y is a number, the point a pair: "y = -x" then "= (2.76,-2.76)" made y the point.
  EXPECT_FALSE(calcTexts(w).contains("= (2.76,-2.76)"));
  // m as typed: at -0.999 "3 over (-1) + 1 = -3000.00" was worked from a (-1) that gives no x.
  type(w, 1, "3");
  type(w, 0, "-0.999");
  EXPECT_TRUE(InOrder(calcTexts(w), {"3", "(-0.999) + 1", "= -3000.00", "y = -x = 3000.00"}))
      << calcTexts(w).join(" | ").toStdString();
  EXPECT_FALSE(calcTexts(w).contains("(-1) + 1"));
  // A point past the single range: x and y each said in words, and no point written.
  {
    zv::MessageBoxRecorder held;
    type(w, 1, QStringLiteral("34") + QString(38, QLatin1Char('0')));
    type(w, 0, "-0.9999999");
  }
  EXPECT_TRUE(InOrder(calcTexts(w), {": too large to work.", "y = -x: too large to work."}));
  for (const QString& t : calcTexts(w)) EXPECT_FALSE(t.startsWith("(x , y) =")) << t.toStdString();
  type(w, 1, "-4");
  type(w, 0, "0.45");
  ASSERT_EQ(w.MSChart1->columnCount(), 2);
  EXPECT_EQ(w.MSChart1->value(1, 2), 100);  // y = -x at x = -100

  // m = -1: the lines are parallel and meet nowhere, said in words; with c = 0 they are one line.
  struct Case {
    const char *name, *c;
    QStringList said;
  };
  const Case cases[] = {
      {"Parallel", "-4", {"The lines are parallel and do not meet:", "no point satisfies both equations."}},
      {"OneLine", "0", {"The two equations are one line, y = -x:", "every point on it satisfies both."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(w, 1, c.c);
    type(w, 0, "-1");
    const QStringList calc = calcTexts(w);
    EXPECT_TRUE(InOrder(calc, QStringList{"Point of intersection (x , y)", "x = -", "c", "m + 1",
                                          ", and m + 1 = (-1) + 1 = 0."} +
                                  c.said));
    EXPECT_EQ(calc.last(), c.said.last());
    EXPECT_TRUE(zv::test::NoTextContains(calc, {"0.00"}));
    for (const QString& t : calc) EXPECT_FALSE(t.startsWith("= (")) << t.toStdString();  // no point
    EXPECT_FALSE(calc.contains("= -"));  // no fraction of numbers over 0
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

// --- The gradient at a point ---

// The ruler's sides are read between its tips where they fall, each written to as many decimals
// as make the sides written give the gradient written, tan of the angle: at 86 degrees tips taken
// to whole units wrote 12.75, and sides of two decimals (8.48 over 0.59) would give 14.37.
TEST_F(GraphingTest, TheRulerReadsTheGradientOfItsAngleFromTheSidesWritten) {
  Graphing& w = open(7);
  EXPECT_EQ(w.Label2->text(), " 56" + kDeg);
  const QStringList page = pageTexts(w);
  EXPECT_TRUE(InOrder(page, {"y = 0.12x" + kSquared + " - 8.08", "x = 6.50", "y = (-3)", "4.75", "7.05",
                             "Gradient (ratio) =", "Vertical units", "Horizontal units", "≈ +1.48"}));
  EXPECT_TRUE(InOrder(calcTexts(w), {"Gradient =", "7.05", "4.75", "≈ +1.48"}));
  // The run mark under the triangle; the curve in 240 red segments, through its lowest point.
  const DrawCall run = textCall(w, "4.75");
  EXPECT_GT(run.y, 242);
  EXPECT_EQ(linesIn(w, 12).size(), 241u);

  struct Case {
    const char* name;
    double from;
    const char* button;
    bool up;
    QString angle, gradient;
  };
  const QString upright = ": the ruler is upright, and a division by 0 has no value.";
  const Case cases[] = {
      {"TenUpFrom355WrapsTo0", 355, "UpDown1(0)", true, " 0" + kDeg, "= 0"},
      // A level ruler's gradient is 0, neither "+0" nor "-0".
      {"OneDownFrom0WrapsTo360", 0, "UpDown1(1)", false, " 360" + kDeg, "= 0"},
      {"OneUpTo45", 44, "UpDown1(1)", true, " 45" + kDeg, "= +1"},
      {"TenDownTo225", 235, "UpDown1(0)", false, " 225" + kDeg, "= +1"},
      {"OneUpTo135", 134, "UpDown1(1)", true, " 135" + kDeg, "= -1"},
      {"SteepAt86", 85, "UpDown1(1)", true, " 86" + kDeg, "≈ +14.30"},
      {"FallingSteepAt94", 95, "UpDown1(1)", false, " 94" + kDeg, "≈ -14.30"},
      {"SteepAt89", 88, "UpDown1(1)", true, " 89" + kDeg, "≈ +57.29"},
      {"Upright90SaysSoInWords", 80, "UpDown1(0)", true, " 90" + kDeg, upright},
      {"TenUpTo180", 170, "UpDown1(0)", true, " 180" + kDeg, "= 0"},
      {"OneUpTo181", 180, "UpDown1(1)", true, " 181" + kDeg, "≈ +0.017"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.RulerAngle = c.from;
    ASSERT_TRUE(spin(c.button, c.up));
    EXPECT_EQ(w.Label2->text(), c.angle);
    const QStringList calc = calcTexts(w);
    ASSERT_GE(calc.size(), 4);
    EXPECT_EQ(calc[3], c.gradient);
    // The sides have no sign: a falling ruler's gradient is minus their quotient, said before
    // them ("Gradient = 5.90 over 6.11 ≈ -0.97" at 136 degrees).
    const bool falling = c.gradient.contains('-');
    EXPECT_EQ(calc[0], falling ? "Gradient = -" : "Gradient =");
    EXPECT_TRUE(pageTexts(w).contains(falling ? "Gradient (ratio) = -" : "Gradient (ratio) ="));
    // The sides written give the gradient written.
    if (c.gradient != upright && calc[1] != "0") {
      EXPECT_EQ(c.gradient.left(2) + QString(c.gradient.contains('-') ? "-" : "+") +
                    zv::ValueText(zv::ShownNumber(calc[1]) / zv::ShownNumber(calc[2])),
                c.gradient)
          << calc[1].toStdString() << " / " << calc[2].toStdString();
    }
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // The angle drawn is written back: 360 stays, one more step wraps.
  w.RulerAngle = 360;
  ASSERT_TRUE(spin("UpDown1(1)", true));
  EXPECT_EQ(w.RulerAngle, 0);
}

// The curve is drawn as its label reads, y = 0.12x² - 8.08 (it was drawn 0.0033 lower, as
// 0.12x² - 97/12, under the label "y = -8 + x²"), and the page gives the curve's own gradient at
// the point, 0.24x, which the ruler reads only where it lies along the curve there.
TEST_F(GraphingTest, TheCurveIsDrawnAsLabelledAndItsGradientAtThePointIsGiven) {
  Graphing& w = open(7);
  for (const DrawCall& c : linesIn(w, 12)) {
    const double x = (c.x2 - 295) / 12, y = (164 - c.y2) / 12;
    EXPECT_NEAR(y, 0.12 * x * x - 8.08, 1e-4) << x;
  }
  EXPECT_TRUE(InOrder(calcTexts(w), {"The curve's gradient at x = 6.50 is 0.24 " + kTimes + " 6.50 = 1.56.",
                                     "Turn the ruler to lie along the curve at the point to read it."}));
  struct Case {
    const char* name;
    const char *x, *y;
    QStringList calc;
  };
  const Case cases[] = {
      {"OnTheCurveLeftOfItsFoot",
       "-5",
       "-5.08",
       {"The curve's gradient at x = (-5) is 0.24 " + kTimes + " (-5) = (-1.20).",
        "Turn the ruler to lie along the curve at the point to read it."}},
      {"OffTheCurve",
       "2.125",
       "4",
       {"The curve's gradient at x = 2.125 is 0.24 " + kTimes + " 2.125 = 0.51.",
        "The point is off the curve, which passes x = 2.125 at y ≈ (-7.54)."}},
      // Worked exactly from the x typed: 0.24 × 2.08333333333333 is 0.4999999999999992, and the
      // curve passes 0.499999999999995 at -8.0500000000000006, which doubles hold as 0.50 and -8.05.
      {"AFifteenFigureX", "2.08333333333333", "4", {kTimes + " 2.08333333333333 ≈ 0.50."}},
      {"AFifteenFigureXWhereTheCurvePasses", "0.499999999999995", "4", {"≈ (-8.05)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(w, 0, c.x);
    type(w, 1, c.y);
    EXPECT_TRUE(InOrder(calcTexts(w), c.calc)) << calcTexts(w).join(" | ").toStdString();
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(GraphingTest, TheRiseAndRunLabelsKeepOffTheRulerAtEveryAngle) {
  Graphing& w = open(7);
  const QColor ruler = zv::ColourFromNumber(1), marks = zv::ColourFromNumber(9);
  for (int angle = 0; angle <= 360; ++angle) {
    SCOPED_TRACE(angle);
    w.RulerAngle = angle - 1;
    ASSERT_TRUE(spin("UpDown1(1)", true));
    const zv::Picture& page = w.Picture1->picture();
    std::vector<DrawCall> rulerLines;
    for (const DrawCall& c : page.calls(DrawKind::Line))
      if (c.colour == ruler && std::fabs(std::hypot(c.x2 - c.x, c.y2 - c.y) - 75) < 1)
        rulerLines.push_back(c);
    ASSERT_EQ(rulerLines.size(), 2u);
    int labels = 0;
    for (const DrawCall& text : page.calls(DrawKind::Text)) {
      if (text.colour != marks) continue;
      ++labels;
      for (const DrawCall& line : rulerLines) EXPECT_TRUE(zv::test::LineMissesText(line, text));
    }
    EXPECT_EQ(labels, 2);  // the run and the rise
  }
}

// At each of the grid's four corners the ruler, turned to any angle, stays whole on the page with
// its marks clear of the texts (above the gradient's fraction under the grid, under the page's top
// over it): the page breaks none of the fit rules (an upright ruler, which has no gradient, left
// out: its working ends at the sign by design). Drawn smaller, the figure stays true: the tips the
// triangle stands on lie on the ruler at 51 of its 75 units either side of the point, and their
// run and rise are the figures written, their ratio the gradient.
TEST_F(GraphingTest, TheRulerAtTheGridsCornersFitsThePageAtEveryAngle) {
  const QColor ruler = zv::ColourFromNumber(1), grey = zv::ColourFromNumber(8);
  for (const char* y : {"-12", "12"}) {
    for (const char* x : {"-12", "12"}) {
      Graphing& w = open(7);
      type(w, 0, x);
      type(w, 1, y);
      const QPointF point((QString(x).toDouble() * 12) + 295, 164 - QString(y).toDouble() * 12);
      for (int angle = 0; angle <= 360; angle += 5) {
        if (angle % 180 == 90) continue;
        SCOPED_TRACE(std::string("x ") + x + ", y " + y + " at " + std::to_string(angle));
        w.RulerAngle = angle - 1;
        ASSERT_TRUE(spin("UpDown1(1)", true));
        const zv::Picture& page = w.Picture1->picture();
        EXPECT_TRUE(zv::test::Fits(page));
        EXPECT_TRUE(NoNumberFaults(w));
        // The two half-rulers from the point; the triangle's dotted sides, up or down from the
        // tip T1 and across from the tip T2, meeting at the right angle.
        std::vector<QPointF> rulerEnds;
        std::vector<DrawCall> sides;
        for (const DrawCall& c : page.calls(DrawKind::Line)) {
          if (c.colour == ruler && QPointF(c.x, c.y) == point) rulerEnds.emplace_back(c.x2, c.y2);
          if (c.colour == grey && c.style == 2) sides.push_back(c);
        }
        ASSERT_EQ(rulerEnds.size(), 2u);
        ASSERT_EQ(sides.size(), 2u);
        const QPointF t1(sides[0].x, sides[0].y), t2(sides[1].x, sides[1].y);
        EXPECT_EQ(sides[0].x2, sides[0].x);
        EXPECT_NEAR(sides[1].x2, sides[0].x2, 1e-3);
        EXPECT_NEAR(sides[1].y2, sides[0].y2, 1e-3);
        // Each tip on its half of the ruler (taken to whole units on a ruler of full size).
        for (const QPointF& tip : {t1, t2}) {
          const QPointF& end =
              QPointF::dotProduct(tip - point, rulerEnds[0] - point) > 0 ? rulerEnds[0] : rulerEnds[1];
          const QPointF at = point + (end - point) * (51.0 / 75.0);
          EXPECT_NEAR(tip.x(), at.x(), 0.75);
          EXPECT_NEAR(tip.y(), at.y(), 0.75);
        }
        const double run = std::fabs(t1.x() - t2.x()) / 12, rise = std::fabs(t1.y() - t2.y()) / 12;
        const QStringList calc = calcTexts(w);
        ASSERT_GE(calc.size(), 4);
        EXPECT_NEAR(calc[1].toDouble(), rise, 0.005 + 1e-9);
        EXPECT_NEAR(calc[2].toDouble(), run, 0.005 + 1e-9);
        EXPECT_NEAR(calc[3].mid(3).toDouble(), rise / run, 0.005 + 1e-9);
        EXPECT_NEAR(calc[3].mid(3).toDouble(), std::fabs(zv::TanDegrees(angle)), 0.005 + 1e-9);
      }
    }
  }
}

// --- The chord and the journey ---

// The gradient is rise over run with its sign, not an angle: (1, 2) to (4, 8) has gradient 2 (it
// was given as "63.43°"), and a falling line a negative one (-1.2, given as "50.19°"). The angle
// follows as tan⁻¹ of the sides written.
TEST_F(GraphingTest, TheChordsGradientIsItsRiseOverItsRunWithItsSign) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList page, calc, absent;
  };
  const QString gradient = "Gradient of the line =", angle = "Angle of the line = tan";
  const Case cases[] = {
      {"Defaults",
       {},
       {"2.70", "4", "(5, (-5))", "(7.70, (-1))", gradient, "y2 - y1", "x2 - x1", "≈ 1.48", angle, "-1",
        " gradient ≈ 55.98" + kDeg},
       {gradient, "(-1) - (-5)", "7.70 - 5", "=", "4", "2.70", "≈ 1.48", angle, "-1", "4", "2.70",
        "≈ 55.98" + kDeg},
       {}},
      {"RisingByTwo",
       {{0, "1"}, {1, "2"}, {2, "4"}, {3, "8"}},
       {"= 2", " gradient ≈ 63.43" + kDeg},
       {"8 - 2", "4 - 1", "6", "3", "= 2", "≈ 63.43" + kDeg},
       {}},
      {"Falling",
       {{0, "1"}, {1, "2"}, {2, "4"}, {3, "-1.6"}},
       {"= (-1.20)", " gradient ≈ -50.19" + kDeg},
       {"(-1.60) - 2", "4 - 1", "(-3.60)", "3", "= (-1.20)", "≈ -50.19" + kDeg},
       {"= 50.19"}},
      {"PointsSwappedGiveTheSameGradient",
       {{0, "7.7"}, {1, "-1"}, {2, "5"}, {3, "-5"}},
       {"≈ 1.48"},
       {"(-5) - (-1)", "5 - 7.70", "(-4)", "(-2.70)", "≈ 1.48", "≈ 55.98" + kDeg},
       {}},
      {"Level", {{3, "-5"}}, {"= 0", " gradient = 0" + kDeg}, {"0", "2.70", "= 0", "= 0" + kDeg}, {}},
      // The run's mark writes the run the working divides by (it wrote 3.88 for 3.875).
      {"ThreeDecimals",
       {{2, "1.125"}},
       {"3.875", "4", "≈ (-1.03)"},
       {"1.125 - 5", "4", "(-3.875)", "≈ (-1.03)"},
       {"3.88"}},
      // The spans exact to the places typed, and "=" before the quotient only where its figure is
      // it: the run of 7.00000000000001 was rounded to 7, and 2.31 over it, 0.329999999999999953...,
      // written "= 0.33".
      {"ARunOfFifteenFigures",
       {{0, "0"}, {1, "0"}, {2, "7.00000000000001"}, {3, "2.31"}},
       {"≈ 0.33", " gradient ≈ 18.26" + kDeg},
       {"2.31 - 0", "7.00000000000001 - 0", "2.31", "7.00000000000001", "≈ 0.33", "2.31", "7.00000000000001",
        "≈ 18.26" + kDeg},
       {"= 0.33"}},
      {"ARiseOfFifteenFigures",
       {{1, "0.123456789012345"}, {3, "1"}},
       {"≈ 0.32"},
       {"1 - 0.123456789012345", "7.70 - 5", "0.876543210987655", "2.70", "≈ 0.32"},
       {"0.876543211"}},
      // tan⁻¹ of a quotient of decimals is irrational in degrees but at 0 and 45: 0.174550649282176
      // over 10 is 1.0000000000000009 degrees, no whole angle.
      {"AnAngleNextToAWholeDegree",
       {{0, "0"}, {1, "0"}, {2, "10"}, {3, "0.174550649282176"}},
       {" gradient ≈ 1" + kDeg},
       {"≈ 1" + kDeg},
       {"= 1" + kDeg}},
      {"UprightSaysSoInWords",
       {{2, "5"}},
       {": upright, and a division by 0 has no value.", "Angle of the line = 90" + kDeg + ", upright."},
       {": upright, and a division by 0 has no value.", "Angle of the line = 90" + kDeg + ", upright."},
       {"55.98", angle}},
      {"EqualPointsMakeNoLine",
       {{2, "5"}, {3, "-5"}},
       {": the points are one, so there is no line."},
       {": the points are one, so there is no line."},
       {kDeg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(8);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    const QStringList page = pageTexts(w), calc = calcTexts(w);
    EXPECT_TRUE(InOrder(page, c.page)) << page.join(" | ").toStdString();
    EXPECT_TRUE(InOrder(calc, c.calc)) << calc.join(" | ").toStdString();
    EXPECT_TRUE(zv::test::NoTextContains(page + calc, c.absent));
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(GraphingTest, APointTypedAtTheGridsEdgeKeepsItsFigureOnThePageAndItsLabelsApart) {
  struct Case {
    const char* name;
    int page;
    std::vector<std::pair<int16_t, QString>> typed;
    QString kept;  // a working that stays as it was
  };
  const Case cases[] = {
      {"RulerAtTheTopRow", 7, {{1, "12"}}, "≈ +1.48"},  // the ruler drawn smaller reads tan 56
      {"RulerAtTheTopCorner", 7, {{0, "-12"}, {1, "12"}}, "≈ +1.48"},
      // The rise's label stood on "x = 12" right of the grid.
      {"RulerAtTheTopRightCorner", 7, {{0, "12"}, {1, "12"}}, "≈ +1.48"},
      // The run's label "4.83" stood on "Vertical units" under the grid.
      {"RulerAtTheBottomRow", 7, {{1, "-12"}}, "≈ +1.48"},
      {"RulerAtTheBottomCorner", 7, {{0, "-12"}, {1, "-12"}}, "≈ +1.48"},
      {"ChordPointsCloseTogether", 8, {{1, "-0.5"}}, "(7.70, (-1))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(c.page);
    for (const auto& [index, value] : c.typed) type(w, index, value);
    const zv::Picture& page = w.Picture1->picture();
    const QRectF within = QRectF(QPointF(0, 0), QSizeF(page.pixelSize())).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const DrawKind kind : {DrawKind::Line, DrawKind::Box, DrawKind::FilledBox})
      for (const DrawCall& shape : page.calls(kind)) {
        EXPECT_TRUE(within.contains(QPointF(shape.px, shape.py))) << shape.px << "," << shape.py;
        EXPECT_TRUE(within.contains(QPointF(shape.px2, shape.py2))) << shape.px2 << "," << shape.py2;
      }
    for (const DrawKind kind : {DrawKind::Circle, DrawKind::Pie})
      for (const DrawCall& round : page.calls(kind))
        EXPECT_TRUE(within.contains(QPointF(round.px, round.py)));
    const std::vector<DrawCall> texts = page.calls(DrawKind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_TRUE(zv::test::TextsApart(texts[i], texts[j]));
    EXPECT_TRUE(pageTexts(w).contains(c.kept));
    // Each mark's label stands by its mark: within 10 units of one of the marks' lines.
    const QColor marks = zv::ColourFromNumber(9);
    for (const DrawCall& label : texts) {
      if (label.colour != marks || c.page != 7) continue;
      const QRectF box = zv::test::InkBox(label).adjusted(-10, -10, 10, 10);
      bool near = false;
      for (const DrawCall& line : page.calls(DrawKind::Line))
        near |= line.colour == marks &&
                (box.contains(QPointF(line.px, line.py)) || box.contains(QPointF(line.px2, line.py2)));
      EXPECT_TRUE(near) << label.text.toStdString();
    }
  }
  // Turned to 196 degrees at the top row, the ruler has no room over it for its marks; it stays
  // large enough that its triangle reads the gradient, tan 16 degrees.
  Graphing& turned = open(7);
  type(turned, 1, "12");
  for (int i = 0; i < 14; ++i) turned.UpDown1_UpClick(0);
  EXPECT_TRUE(pageTexts(turned).contains("≈ +0.29")) << pageTexts(turned).join(' ').toStdString();
}

// x = -c / (m + 1) and y = c / (m + 1) from m + 1 exact to the places typed, each "=" its figure
// only where the figure is the quotient: at m = -0.999999999999999 the doubles' m + 1 put the point
// at -1.235555 × 10²⁹, and a whole quotient of fourteen digits took "≈" for its two decimals.
TEST_F(GraphingTest, TheMeetingPointIsWorkedFromTheTypedValues) {
  struct Case {
    const char *name, *m, *c;
    QStringList calc;
  };
  const Case cases[] = {
      {"MNextToMinusOne",
       "-0.999999999999999",
       "123456789012345",
       {"≈ -1.234568 × 10²⁹", "y = -x ≈ 1.234568 × 10²⁹", "(x , y) ≈ (-1.234568 × 10²⁹,1.234568 × 10²⁹)"}},
      {"AWholeQuotient",
       "2",
       "-123456789012345",
       {"= 41152263004115.00", "y = -x = -41152263004115.00",
        "(x , y) = (41152263004115.00,-41152263004115.00)"}},
      {"AFifteenFigureMOnlyRoundsThePoint", "0.999999999999999", "2.66", {"≈ -1.33", "y = -x ≈ 1.33"}},
  };
  Graphing& w = open(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(w, 1, c.c);
    type(w, 0, c.m);
    EXPECT_TRUE(InOrder(calcTexts(w), c.calc)) << calcTexts(w).join(" | ").toStdString();
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(GraphingTest, TheJourneysSpeedIsItsMilesOverItsHours) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QString hours, miles, speed;
  };
  // One hour and one mile are singular ("38 miles over 1 hours" before).
  const Case cases[] = {
      {"Defaults", {}, "1 hour", "38 miles", "= 38 m.p.h."},
      {"TheWholeDay", {{0, "900"}, {1, "1700"}, {2, "0"}, {3, "240"}}, "8 hours", "240 miles", "= 30 m.p.h."},
      {"HalfAnHourIsNot30",
       {{0, "1300"}, {1, "1330"}, {2, "100"}, {3, "100"}},
       "0.30 hours",
       "0 miles",
       "= 0 m.p.h."},
      {"EndBeforeStart",
       {{0, "1500"}, {1, "1300"}, {2, "100"}, {3, "40"}},
       "2 hours",
       "60 miles",
       "= 30 m.p.h."},

      // A rise of 0 or 1 mile: its mark has no arrowheads to cover the time "1000" below it.
      {"EqualDistances", {{2, "0"}, {3, "0"}}, "1 hour", "0 miles", "= 0 m.p.h."},
      {"OneMile", {{2, "0"}, {3, "1"}}, "1 hour", "1 mile", "= 1 m.p.h."},
      // Three typed decimals: the spans as typed, so that the speed follows from them (112.66
      // miles over 0.33 hours, which is 341.39, was written before "≈ 343.12 m.p.h.").
      {"ThreeDecimals",
       {{0, "1300.5"}, {1, "1333.333"}, {2, "12.345"}, {3, "125"}},
       "0.32833 hours",
       "112.655 miles",
       "≈ 343.12 m.p.h."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphing& w = open(9);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    EXPECT_TRUE(InOrder(pageTexts(w), {"Speed =", "Distance in miles", "Time in hours", c.speed}));
    EXPECT_EQ(calcTexts(w), QStringList({"Speed =", c.miles, c.hours, c.speed}));
    const zv::Picture& page = w.Picture1->picture();
    EXPECT_EQ(zv::test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize())))
                  .filter(QStringLiteral("is covered by")),
              QStringList());
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // The scales in words, as the distance's is written ("0.2hours (12mins)" before).
  EXPECT_TRUE(InOrder(pageTexts(open(9)), {"Distance scale = 10 miles per square.",
                                           "Time scale = 0.2 hours (12 minutes) per square."}));
}

// No time passed has no speed: it was worked over a sixtieth of an hour ("Speed = 38 miles over
// 0.017 hours = 2280 m.p.h." from 1300 to 1300).
TEST_F(GraphingTest, AJourneyWithNoTimePassedHasNoSpeedAndSaysSo) {
  Graphing& w = open(9);
  zv::test::TypeOrEnter(w, 1, "1300");
  EXPECT_TRUE(
      InOrder(pageTexts(w), {"Speed =", "Distance in miles", "Time in hours", ": none, no time passed."}));
  EXPECT_EQ(calcTexts(w), QStringList({"Speed =", "38 miles", "0 hours", ": a division by 0 has no value."}));
  EXPECT_TRUE(zv::test::NoTextContains(pageTexts(w) + calcTexts(w), {"m.p.h.", "0.017"}));
  const zv::Picture& page = w.Picture1->picture();
  EXPECT_TRUE(zv::test::Fits(page));
  EXPECT_TRUE(NoNumberFaults(w));
}

TEST_F(GraphingTest, ExtremeValuesNeverBreakAPage) { zv::test::CheckExtremeValues<Graphing>(10); }

}  // namespace
