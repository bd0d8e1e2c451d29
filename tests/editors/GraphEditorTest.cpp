// The graph editor driven as the learner drives it: the single-x values, the sweep into the
// chart, samples, clear toggles, pages, the keypad's line editing, and the failures.
#include <atomic>
#include <chrono>
#include <cmath>

#include "editors/CountingClock.h"
#include "editors/EditorLayout.h"
#include "editors/GraphEditor.h"
#include "framework/CalcForm.h"
#include "framework/CopyToClipboard.h"
#include "framework/PageAccessible.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "pagefit/ChartTexts.h"
#include "pagefit/PageReadingRule.h"
#include "platform/ChartPrintModule.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "script/Value.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::GraphEditor;

class GraphEditorTest : public zv::test::WindowTest<GraphEditor> {
 protected:
  void resetWorld() override {
    WindowTest::resetWorld();
    zv::ResetGraphEditorState();
  }
  static QStringList values() {
    return {controlText("Label4(0)"), controlText("Label4(1)"), controlText("Label4(2)")};
  }
  static zv::ChartControl& chart() { return *show().MSChart1; }
  static void keys(std::initializer_list<int> indexes) {
    for (int k : indexes) click(QStringLiteral("Digits(%1)").arg(k));
  }
  // The pieces the chart draws series s as, each its rows (from 0) in order.
  static std::vector<std::vector<double>> pieces(int s) {
    std::vector<std::vector<double>> found;
    const zv::ChartDrawing drawn = chart().drawing();
    for (const zv::ChartDrawing::Item& item : drawn.items) {
      if (item.kind != zv::ChartDrawing::Item::Line || item.name != QString::number(s)) continue;
      found.emplace_back();
      for (const QPointF& p : item.points) found.back().push_back(p.x());
    }
    return found;
  }
  // Whether some piece of series s joins row r to row r + 1.
  static bool joins(int s, double r) {
    for (const std::vector<double>& piece : pieces(s))
      for (std::size_t i = 0; i + 1 < piece.size(); ++i)
        if (piece[i] == r && piece[i + 1] == r + 1) return true;
    return false;
  }
  // Plots one expression alone as line 1.
  static void plotAlone(const QString& expression) {
    setText("EquationTextBox(0)", expression);
    setText("EquationTextBox(1)", "");
    setText("EquationTextBox(2)", "");
    click("ReFreshButton");
  }
};

TEST_F(GraphEditorTest, ASignBeforeAPowerAppliesToThePower) {
  GraphEditor& w = show();
  plotAlone("-x^2");
  EXPECT_EQ(controlText("Label4(0)"), " = -100");  // x = 10
  EXPECT_DOUBLE_EQ(w.MSChart1->value(111, 1), -100);
  EXPECT_DOUBLE_EQ(w.MSChart1->value(1, 1), -10000);
  EXPECT_EQ(controlText("Label4(1)"), "");  // an empty line has no result
}

// The line breaks where the function has no value and where it jumps across a pole; a root is
// crossed by the line.
TEST_F(GraphEditorTest, TheLineBreaksAtAPoleAndCrossesARoot) {
  GraphEditor& w = show();
  typeInto("SelectButton(7)", "-10");
  typeInto("SelectButton(8)", "10");
  plotAlone("1 / x");
  // Rows from 0: x = -10 is row 0, x = 0 row 10, where 1/x has no value.
  EXPECT_TRUE(std::isnan(w.MSChart1->value(11, 1)));
  EXPECT_EQ(pieces(1).size(), 2u);
  EXPECT_FALSE(joins(1, 9));
  plotAlone("x - 0.5");  // changes sign between 0 and 1 without a pole
  EXPECT_EQ(pieces(1).size(), 1u);
  EXPECT_TRUE(joins(1, 10));

  // Tan jumps from about 8600 at 90 degrees to -57 at 91 with no point at the pole.
  choose("Combo2", 5);
  plotAlone("Tan(x / r)");
  EXPECT_GT(w.MSChart1->value(91, 1), 8000);
  EXPECT_LT(w.MSChart1->value(92, 1), -50);
  EXPECT_FALSE(joins(1, 90));
  EXPECT_FALSE(joins(1, 270));
  EXPECT_TRUE(joins(1, 89));
  EXPECT_EQ(pieces(1).size(), 3u);

  // A root near 0 is crossed: halving towards it, x = 3.90625 × 10⁻⁵ was sent to the engine in
  // that form, which it cannot read, and the point taken for a pole broke the line there.
  typeInto("SelectButton(7)", "-10");
  typeInto("SelectButton(8)", "10");
  click("Check1");  // x from -1 to 1 in steps of 0.01: x = 0 is row 100
  plotAlone("x - 0.000001");
  EXPECT_TRUE(joins(1, 100));
  EXPECT_EQ(pieces(1).size(), 1u);
}

// A pole where the function keeps its sign between two grid points (1/(x - 0.5)² is 4 at 0 and
// at 1) breaks the line there; a smooth hump between two points does not.
TEST_F(GraphEditorTest, TheLineBreaksAtAPoleWithoutAChangeOfSign) {
  show();
  typeInto("SelectButton(7)", "-10");
  typeInto("SelectButton(8)", "10");
  const struct {
    const char* expression;
    bool joined;  // row 10 (x = 0) to row 11 (x = 1)
  } cases[] = {{"1 / (x - 0.5)^2", false},
               {"1 / (x - 0.3)^2", false},
               {"-1 / Abs(x - 0.8)", false},
               {"1 / ((x - 0.5)^2 + 1)", true},
               {"Sin(3 * x)", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    plotAlone(QString::fromLatin1(c.expression));
    EXPECT_EQ(joins(1, 10), c.joined);
    EXPECT_TRUE(joins(1, 9));
    EXPECT_TRUE(joins(1, 11));
  }
}

// A point whose value comes out too near 0 for the engine to hold its digits has none on the
// chart, as the value beside the line has none: 1E-320 * x was plotted, and read as
// 9.999889 × 10⁻³¹⁹ at x = 100.
TEST_F(GraphEditorTest, APointTooNearZeroForItsDigitsIsNotPlotted) {
  GraphEditor& w = show();
  messageBoxes();
  plotAlone("1E-320 * x");
  EXPECT_EQ(controlText("Label4(0)"), " = No result");
  EXPECT_TRUE(std::isnan(w.MSChart1->value(201, 1)));  // x = 100
  plotAlone("Exp(x * 8)");
  EXPECT_TRUE(std::isnan(w.MSChart1->value(12, 1)));  // x = -89: e⁻⁷¹² is below the full doubles
  EXPECT_NEAR(w.MSChart1->value(13, 1) / std::exp(-704.0), 1, 1e-12);  // x = -88
}

// An expression with no value at the single x but values over part of the range is plotted
// where it has them, and the one message says where it has none and why.
TEST_F(GraphEditorTest, AnExpressionWithoutValueAtTheSingleXIsPlottedWhereItHasOne) {
  GraphEditor& w = show();
  messageBoxes();
  plotAlone("Log(x - 20)");  // x = 10, the range -100 to 100
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Please re-check your entry for Expression No. 1\nAt x = 10: It takes the logarithm of 0 or of a "
            "negative number, which has no value. The chart shows it where it has a value.");
  EXPECT_TRUE(std::isnan(w.MSChart1->value(121, 1)));            // x = 20
  EXPECT_NEAR(w.MSChart1->value(131, 1), std::log(10.0), 1e-9);  // x = 30
  EXPECT_EQ(controlText("Label4(0)"), " = No result");
  // Redrawn for a statistic or a range by tenths, with the line and x as they were: not said again.
  choose("Combo1", 1);
  click("Check1");
  click("Check1");
  EXPECT_EQ(messageBoxes().calls().size(), 1u);
  // At another x without value it is said there; at an x with a value nothing is said.
  typeInto("SelectButton(6)", "5");
  ASSERT_EQ(messageBoxes().calls().size(), 2u);
  EXPECT_TRUE(messageBoxes().calls()[1].text.contains("At x = 5:"));
  typeInto("SelectButton(6)", "30");
  EXPECT_EQ(messageBoxes().calls().size(), 2u);
  typeInto("SelectButton(6)", "10");
  EXPECT_EQ(messageBoxes().calls().size(), 3u);
}

// The message says what is wrong with a line and what the chart shows of it: an expression
// written wrongly or with a name that does not exist fails at every x, so nothing of it is drawn
// and it is said once for the line, not for each x; one without value at the single x only is
// drawn where it has values, and said again at another x without value.
TEST_F(GraphEditorTest, TheMessageForAFailingLineSaysWhetherTheChartShowsIt) {
  GraphEditor& w = show();
  const struct {
    const char* expression;
    const char* message;  // after "Please re-check your entry for Expression No. 1\n"
    bool drawn;           // some point of the line is on the chart
  } cases[] = {
      {"x +",
       "A term is missing, after a sign or within brackets. It cannot be worked at any x, so the chart does "
       "not show it.",
       false},
      {"Foo(x)",
       "It uses a name that is no function, or a text where a number is needed. It cannot be worked at any "
       "x, so the chart does not show it.",
       false},
      {"2x",
       "A sign is missing between two terms: a product is written with *, as 2 * x, not 2x. It cannot be "
       "worked at any x, so the chart does not show it.",
       false},
      {"(x + 1", "A closing bracket is missing. It cannot be worked at any x, so the chart does not show it.",
       false},
      {"Sqr(x, 2)",
       "Sqr takes 1 value in its brackets, but Sqr(x, 2) gives it 2. It cannot be worked at any x, so the "
       "chart does not show it.",
       false},
      // A variable called as a function fails at every x: said once, not again at each x.
      {"x(2)",
       "x is a value, not a function, so x(2) cannot be worked: a product is written with *, as x * (2). It "
       "cannot be worked at any x, so the chart does not show it.",
       false},
      {"k(x + 5)",
       "At x = 10: It reads an element that an array does not have: an index past the array's ends, or more "
       "indices than the array has. The chart shows it where it has a value.",
       true},
      {"Log(x - 20)",
       "At x = 10: It takes the logarithm of 0 or of a negative number, which has no value. The chart shows "
       "it where it has a value.",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    typeInto("SelectButton(6)", "10");
    const std::size_t before = messageBoxes().calls().size();
    plotAlone(QString::fromLatin1(c.expression));
    ASSERT_EQ(messageBoxes().calls().size(), before + 1);
    EXPECT_EQ(messageBoxes().calls().back().text.toStdString(),
              std::string("Please re-check your entry for Expression No. 1\n") + c.message);
    EXPECT_EQ(controlText("Label4(0)"), " = No result");
    bool drawn = false;
    for (int row = 1; row <= w.MSChart1->rowCount(); ++row)
      drawn = drawn || !std::isnan(w.MSChart1->value(row, 1));
    EXPECT_EQ(drawn, c.drawn);
    typeInto("SelectButton(6)", "5");
    EXPECT_EQ(messageBoxes().calls().size(), before + (c.drawn ? 2 : 1));
  }
}

// The huge values beside a pole run off the chart rather than set its scale; the curve's own
// values stay on it.
TEST_F(GraphEditorTest, AFewHugeValuesDoNotSetTheScale) {
  GraphEditor& w = show();
  choose("Combo2", 5);  // 0 to 360 degrees
  plotAlone("Tan(x / r)");
  zv::ChartDrawing drawn = w.MSChart1->drawing();
  EXPECT_LT(drawn.yHigh, 100);
  EXPECT_GT(drawn.yHigh, 56);  // Tan(89 / 57.3), 56.9, stays on the chart
  EXPECT_GT(drawn.yLow, -100);

  typeInto("SelectButton(7)", "-100");
  typeInto("SelectButton(8)", "100");
  click("Check1");  // x / 10: -10 to 10 in hundredths
  plotAlone("1 / (x - 2)");
  EXPECT_NEAR(w.MSChart1->value(1200, 1), -100, 1e-9);  // x = 1.99
  EXPECT_NEAR(w.MSChart1->value(1202, 1), 100, 1e-9);   // x = 2.01
  EXPECT_FALSE(joins(1, 1199));
  EXPECT_FALSE(joins(1, 1200));
  drawn = w.MSChart1->drawing();
  EXPECT_LT(drawn.yHigh, 100);
  EXPECT_GT(drawn.yHigh, 2.5);

  // A curve that grows steadily keeps every point on the chart.
  click("Check1");
  typeInto("SelectButton(7)", "-10");
  typeInto("SelectButton(8)", "10");
  plotAlone("x^3");
  drawn = w.MSChart1->drawing();
  EXPECT_DOUBLE_EQ(drawn.yHigh, 1000);
  EXPECT_DOUBLE_EQ(drawn.yLow, -1000);
}

// A scale far from 1 is labelled in standard form: in the chart library's plain digits with a
// decimal ("10000000000000000000000.0") its labels ran past their room and showed as "...", and
// a level line far from 0 got a span of 2, no span at all in a double, and no labels.
TEST_F(GraphEditorTest, AYScaleFarFromOneIsLabelledInStandardForm) {
  show();
  QCoreApplication::processEvents();  // laid out as shown: the chart's view fills its room
  const struct {
    const char* expression;
    const char* label;  // one of the y axis's labels
  } cases[] = {
      {"x * 1E20", "1 × 10²²"},   // -10²² to 10²²
      {"x^3 * 1E-8", "0.0100"},   // -0.01 to 0.01: the library's own digits
      {"a * 1E30", "-4 × 10³⁰"},  // a level line at -4 × 10³⁰
      {"5", "5.00"},              // a level line at 5, from 4 to 6 as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    plotAlone(QString::fromLatin1(c.expression));
    QStringList shown;
    for (const QString& text : zv::test::ShownChartTexts(chart())) shown << text.trimmed();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.label))) << shown.join(" | ").toStdString();
    for (const QString& text : shown)
      EXPECT_FALSE(text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026))) << text.toStdString();
  }
}

TEST_F(GraphEditorTest, OpensWithTheDefaultsEvaluatedAndPlotted) {
  GraphEditor& w = show();
  // The Gaussian's figure only rounds its value: "≈".
  EXPECT_EQ(values(), QStringList({" =  2560", " \u2248  36824.6267231697", " =  456"}));
  EXPECT_EQ(controlText("InputLabel(7)"), "(-100)");
  zv::ChartControl& c = *w.MSChart1;
  EXPECT_EQ(c.rowCount(), 201);  // both ends of the range
  EXPECT_EQ(c.categoryScale().divisionsPerLabel, 20);
  EXPECT_FALSE(c.categoryScale().autoScale);
  EXPECT_EQ(c.axisTitle(0), "Range x = x1 to x2");
  EXPECT_EQ(c.rowLabel(1), "-100");
  EXPECT_EQ(c.rowLabel(201), " 100");
  // Row 111 is x = 10: series 1 is k(5) * x * q(2).
  EXPECT_DOUBLE_EQ(c.value(111, 1), 2560);
  EXPECT_DOUBLE_EQ(c.value(111, 3), 456);
  EXPECT_EQ(controlText("Examples"), "Edit");
  EXPECT_TRUE(w.MSChart1->isVisible());
  EXPECT_FALSE(w.Frame->isVisible());
  EXPECT_EQ(w.property("DummyTrig1").toInt(), 0);
}

// The chart is read, and copied, as what the editor shows: the chart's title, each expression
// with its value at the single x and the values it reads, then the ranges and key points of each
// line (a curve's root said between the rows it lies between, not where a straight line through
// them would meet 0), at the defaults and with an expression of a power and a fraction typed; the reading
// passes the reading rule of every page (PageReadingRule.h).
TEST_F(GraphEditorTest, TheChartReadsItsExpressionsWithTheirValuesRangesAndKeyPoints) {
  GraphEditor& w = show();
  const auto expectReads = [&](const QStringList& inOrder, const char* spoken) {
    const QStringList written = zv::WrittenPageLines(w.MSChart1);
    const QStringList heard = zv::SpokenPageLines(w.MSChart1);
    EXPECT_TRUE(zv::test::InOrder(written, inOrder)) << written.join('|').toStdString();
    EXPECT_TRUE(heard.contains(QString::fromUtf8(spoken))) << heard.join('|').toStdString();
    const QStringList findings = zv::test::ChartReadingFindings(*w.MSChart1, written, heard);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    zv::CurrentForm = &w;
    zv::CopyToClipboard();
    EXPECT_EQ(zv::ClipboardText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), written);
  };
  expectReads(
      {"Range x = x1 to x2", "Line 1: y = k(5) * (x * q(2))", "Line 1: at x = 10, y = 2560",
       "Line 3: y = -a * x^2 + b * x + c", "Line 3: at x = 10, y = 456", "a = -4", "b = 6", "d = 25",
       "k(5) = 32", "q(2) = 8", "pi = 3.142", "x from -100 to 100", "Line 1: at x = 0, y = 0",
       "Line 3: y = 0 at x = -2", "Line 3: y = 0 between x = 0 and x = 1", "Line 3: lowest y = -6 at x = -1"},
      "Line 2: y = (1 over Sqr(2 * pi * d to the power 2)) * Exp(-(x to the power 2) over (2 * d to the "
      "power 2)) * 2.5E6");
  setText("EquationTextBox(2)", "x^2 / 4 + 3/2");
  click("ReFreshButton");
  expectReads({"Line 3: y = x^2 / 4 + 3/2", "Line 3: at x = 10, y = 26.5", "Line 3: at x = 0, y = 1.50",
               "Line 3: highest y = 2501.50 at x = -100"},
              "Line 3: y = x to the power 2 over 4 + 3 over 2");
  // An expression typed since the chart was drawn is not the chart's until "y =": the chart was read
  // as "x^3"'s with the values of the line before.
  setText("EquationTextBox(2)", "x^3");
  expectReads({"Line 3: y = x^2 / 4 + 3/2", "Line 3: at x = 10, y = 26.5"},
              "Line 3: y = x to the power 2 over 4 + 3 over 2");
}

// The chart's key points are read after "=" only where their figures are the values: the bell
// curve's 39891.6419... at x = 0 and 13.3821... at x = -100 after "≈", as is a straight line's root
// at x = 1/3; -6, 2501.5 and a root at x = 1/2 after "=".
TEST_F(GraphEditorTest, TheChartReadsARoundedKeyPointAfterAboutEqual) {
  GraphEditor& w = show();
  const struct {
    const char* expression;  // "": the defaults
    std::vector<const char*> lines;
  } cases[] = {
      {"",
       {"Line 2: at x = 0, y \u2248 39891.64", "Line 2: lowest y \u2248 13.38 at x = -100",
        "Line 2: highest y \u2248 39891.64 at x = 0", "Line 3: lowest y = -6 at x = -1"}},
      {"x^2 / 4 + 3/2", {"at x = 0, y = 1.50", "highest y = 2501.50 at x = -100"}},
      {"3 * x - 1", {"y = 0 at x \u2248 0.33", "at x = 0, y = -1"}},
      {"2 * x - 1", {"y = 0 at x = 0.50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    if (*c.expression != 0) plotAlone(QString::fromLatin1(c.expression));
    const QStringList written = zv::WrittenPageLines(w.MSChart1);
    for (const char* line : c.lines)
      EXPECT_TRUE(written.contains(QString::fromUtf8(line)))
          << line << ": " << written.join('|').toStdString();
  }
}

// Format y writes two decimals, after "=" only where they are the value (36824.6267... is about
// 36824.63, 1E-8 about 0.00), and a value past fifteen whole digits in standard form, not in
// digits it does not hold; the chart's reading says the same.
TEST_F(GraphEditorTest, FormatYAndRangeByTen) {
  GraphEditor& w = show();
  click("Check2");
  EXPECT_EQ(values().join('|').toStdString(), " = 2560.00| \u2248 36824.63| = 456.00");
  setText("EquationTextBox(0)", "x / 3");
  setText("EquationTextBox(1)", "x * 1E-9");
  setText("EquationTextBox(2)", "x * 1.234E20");
  click("ReFreshButton");
  EXPECT_EQ(values().join('|').toStdString(), " \u2248 3.33| \u2248 0.00| = 1.234 \u00D7 10\u00B2\u00B9");
  EXPECT_TRUE(zv::WrittenPageLines(w.MSChart1).contains("Line 1: at x = 10, y \u2248 3.33"))
      << zv::WrittenPageLines(w.MSChart1).join('|').toStdString();
  click("Check1");
  EXPECT_EQ(w.MSChart1->rowCount(), 2001);
  EXPECT_EQ(w.MSChart1->categoryScale().divisionsPerLabel, 200);
  EXPECT_EQ(w.MSChart1->rowLabel(1), "-10");
  EXPECT_EQ(w.MSChart1->rowLabel(2), "-9.99");
}

TEST_F(GraphEditorTest, SamplesSetTheirRangeAndExpressions) {
  GraphEditor& w = show();
  choose("Combo2", 8);
  EXPECT_EQ(w.MSChart1->rowCount(), 721);
  EXPECT_EQ(w.MSChart1->categoryScale().divisionsPerLabel, 72);
  // The curves shifted by 45 degrees: Sin(46 / 57.3) and Sin(-44 / 57.3) at x = 1.
  EXPECT_EQ(values(), QStringList({" \u2248  .0174511210939224", " \u2248  .719298720596809",
                                   " \u2248 -.694617680811134"}));
  EXPECT_EQ(w.MSChart1->rowLabel(721), " 360");
  EXPECT_EQ(controlText("InputLabel(7)"), "-360");

  choose("Combo2", 5);
  EXPECT_EQ(w.MSChart1->rowCount(), 361);
  EXPECT_EQ(w.MSChart1->categoryScale().divisionsPerLabel, 36);
  EXPECT_EQ(controlText("Label4(0)"), " \u2248  .999999993306926");
  EXPECT_EQ(controlText("EquationTextBox(1)"), "");

  // Ticking "Range x/10" first: the sample unticks it.
  click("Check1");
  choose("Combo2", 8);
  EXPECT_FALSE(w.Check1->isChecked());
  EXPECT_EQ(w.MSChart1->rowCount(), 721);
}

TEST_F(GraphEditorTest, AFailingSingleXNamesTheExpressionAndShowsNoResultThere) {
  GraphEditor& w = show();
  messageBoxes();
  setText("EquationTextBox(0)", "Sqr(x)");
  typeInto("SelectButton(6)", "-5");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text.toStdString(),
            "Please re-check your entry for Expression No. 1\nAt x = (-5): It takes the square root of a "
            "negative number, which has no value. The chart shows it where it has a value.");
  EXPECT_EQ(messageBoxes().calls()[0].title, "Expression evaluation error.");
  EXPECT_EQ(controlText("Label4(0)"), " = No result");
  EXPECT_EQ(controlText("Label4(2)"), " =  66");   // the others are worked at x = -5
  EXPECT_DOUBLE_EQ(w.MSChart1->value(105, 1), 2);  // the line is plotted where it has values

  // At x 10 the sweep leaves the points Sqr cannot give empty rather than keep old values.
  typeInto("SelectButton(6)", "10");
  EXPECT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_TRUE(std::isnan(w.MSChart1->value(1, 1)));
  EXPECT_TRUE(std::isnan(w.MSChart1->value(100, 1)));
  EXPECT_DOUBLE_EQ(w.MSChart1->value(101, 1), 0);
  EXPECT_DOUBLE_EQ(w.MSChart1->value(105, 1), 2);
}

// The range's ends are held within -1000 to 1000, and an end that would reverse the range is
// refused with a message that says which end to type first, the chart kept (x2 below x1 was taken
// and drew an empty chart; swapped, it would draw a range the learner did not type).
TEST_F(GraphEditorTest, RangeEntriesAreClampedAndAReversedRangeIsRefused) {
  GraphEditor& w = show();
  typeInto("SelectButton(8)", "-99");  // x2 = x1 + 1: both points
  EXPECT_EQ(w.MSChart1->rowCount(), 2);
  EXPECT_EQ(w.MSChart1->rowLabel(2), "-99");
  EXPECT_EQ(w.MSChart1->categoryScale().divisionsPerLabel, 1);
  EXPECT_EQ(w.MSChart1->rowLabel(1), "-100");

  const struct {
    const char* button;
    const char* typed;
    const char* message;
  } reversed[] = {
      {"SelectButton(8)", "-200",
       "x2 cannot be less than x1 (-100): the range runs from x1 up to x2. To move it below -100, type x1 "
       "first."},
      {"SelectButton(7)", "5",
       "x1 cannot be more than x2 (-99): the range runs from x1 up to x2. To move it above -99, type x2 "
       "first."},
  };
  for (const auto& r : reversed) {
    SCOPED_TRACE(r.typed);
    messageBoxes().clear();
    typeInto(r.button, r.typed);
    ASSERT_EQ(messageBoxes().calls().size(), 1u);
    EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
    EXPECT_EQ(messageBoxes().calls()[0].text.toStdString(), r.message);
    EXPECT_EQ(w.RangeX1, -100);
    EXPECT_EQ(w.RangeX2, -99);
    EXPECT_EQ(controlText("InputLabel(7)"), "(-100)");
    EXPECT_EQ(controlText("InputLabel(8)"), "(-99)");
    EXPECT_EQ(w.MSChart1->rowCount(), 2);
  }

  // Past 32 bits: one message, naming the limit the window keeps.
  messageBoxes().clear();
  typeInto("SelectButton(8)", "99999999999");
  EXPECT_EQ(w.RangeX2, 1000);
  EXPECT_EQ(controlText("InputLabel(8)"), "1000");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Your input value is out of range and has been restricted to 1000");
  EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
  EXPECT_EQ(w.MSChart1->rowCount(), 1101);
}

TEST_F(GraphEditorTest, ALinesScriptShowsOneBoxForOneClickAndACancelledBoxEndsItsSweep) {
  GraphEditor& w = show();
  messageBoxes();
  setText("EquationTextBox(0)", "MsgBox(\"Plot it\")");
  click("ReFreshButton");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text, "Plot it");
  EXPECT_DOUBLE_EQ(w.MSChart1->value(1, 1), 1);  // every point answered as the first box was
  EXPECT_DOUBLE_EQ(w.MSChart1->value(201, 1), 1);

  setText("EquationTextBox(0)", "k(5) * (x * q(2))");
  setText("EquationTextBox(2)", "x + MsgBox(\"Go on?\", 1)");
  messageBoxes().clear();
  messageBoxes().queueAnswer(zv::MbResultCancel);
  click("ReFreshButton");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(controlText("Label4(2)"), " =  12");
  EXPECT_TRUE(std::isnan(w.MSChart1->value(1, 3)));
  EXPECT_TRUE(std::isnan(w.MSChart1->value(201, 3)));
  EXPECT_DOUBLE_EQ(w.MSChart1->value(111, 1), 2560);  // the other lines are plotted
  EXPECT_EQ(w.MSChart1->rowLabel(201), " 100");
}

TEST_F(GraphEditorTest, OneTimeLimitCoversTheWholeClick) {
  GraphEditor& w = show();
  zv::test::CountingClock clock;
  setText("EquationTextBox(2)", "Abs(x) * 40000");
  messageBoxes();
  // The whole click's length, under a limit it does not reach.
  w.ScriptControl1.setTimeout(3600000);
  clock.reset();
  click("ReFreshButton");
  const long long whole = clock.count();
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_DOUBLE_EQ(w.MSChart1->value(201, 3), 4000000);
  // Five sixths of it: each evaluation alone keeps well within that, all of them together not.
  const int limit = static_cast<int>(whole * 5 / 6);
  w.ScriptControl1.setTimeout(limit);
  click("ReFreshButton");
  EXPECT_EQ(controlText("Label4(2)"), " =  400000");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_TRUE(messageBoxes().calls()[0].text.startsWith("Please re-check your entry for Expression No. 3\n"));
  // The sweep of the line stopped where the limit ran out: its last points stay empty, the
  // lines before it are whole and the row labels are all written.
  EXPECT_TRUE(std::isnan(w.MSChart1->value(201, 3)));
  EXPECT_DOUBLE_EQ(w.MSChart1->value(1, 3), 4000000);
  EXPECT_DOUBLE_EQ(w.MSChart1->value(201, 1), 32 * 100 * 8);
  EXPECT_EQ(w.MSChart1->rowLabel(201), " 100");
  EXPECT_EQ(w.ScriptControl1.timeout(), limit);  // the engine's own limit is kept
}

// A variable or an array value typed past what a value holds is held at the end of the single
// range and told, as a topic's box tells it; it was worked held without a word.
TEST_F(GraphEditorTest, AValuePastTheSingleRangeIsToldHeld) {
  show();
  for (const char* button : {"SelectButton(0)", "SelectButton(9)"}) {
    SCOPED_TRACE(button);
    messageBoxes().clear();
    typeInto(button, "999999999999999" + QString(30, QLatin1Char('0')));
    ASSERT_EQ(messageBoxes().calls().size(), 1u);
    EXPECT_EQ(messageBoxes().calls()[0].text,
              "Your input value is out of range and has been restricted to 3.402823 × 10³⁸");
  }
  EXPECT_EQ(controlText("InputLabel(9)"), "3.402823 × 10³⁸");
}

TEST_F(GraphEditorTest, ArraySumsCountEnteredSigns) {
  show();
  setText("EquationTextBox(0)", "g");
  setText("EquationTextBox(1)", "h");
  typeInto("SelectButton(9)", "-5");
  EXPECT_EQ(controlText("InputLabel(9)"), "(-5)");
  EXPECT_EQ(controlText("Label4(0)"), " =  98");
  EXPECT_EQ(controlText("Label4(1)"), " =  4.7");
  // A sum near 0 is the sum of the values typed: its text "1 × 10⁻⁵" was refused as a syntax
  // error, and g kept its former value.
  messageBoxes().clear();
  typeInto("SelectButton(9)", "-102.99999");
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_EQ(controlText("Label4(0)"), " =  1 × 10⁻⁵");
}

TEST_F(GraphEditorTest, StatisticChoiceDrawsALinePerSeries) {
  GraphEditor& w = show();
  choose("Combo1", 3);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(w.MSChart1->statisticLine(s).flags, 4);
  EXPECT_EQ(w.MSChart1->statisticLine(2).colour, QColor(0, 255, 0));
  EXPECT_EQ(w.MSChart1->statisticLine(1).styles.at(4), zv::ChartControl::PenDotted);
  choose("Combo1", 0);
  EXPECT_EQ(w.MSChart1->statisticLine(1).flags, 0);
}

// The standard deviation lines stand one deviation either side of the mean however far the values
// are from 0: x from -100 to 100 has a deviation of sqrt((201^2 - 1) / 12), about 58.02, and so
// has x + 1E12 (worked as the sum of squares less n times the mean squared, its lines fell on the
// mean).
TEST_F(GraphEditorTest, StandardDeviationLinesStandADeviationFromTheMean) {
  show();
  choose("Combo1", 4);
  const double deviation = std::sqrt((201.0 * 201.0 - 1) / 12);
  const struct {
    const char* expression;
    double mean;
  } cases[] = {{"x", 0}, {"x + 1E12", 1e12}, {"1E9 - x", 1e9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    plotAlone(QString::fromLatin1(c.expression));
    std::vector<double> levels;
    for (const zv::ChartDrawing::Item& item : chart().drawing().items)
      if (item.kind == zv::ChartDrawing::Item::Statistic) levels.push_back(item.points.front().y());
    ASSERT_EQ(levels.size(), 2u);
    std::sort(levels.begin(), levels.end());
    EXPECT_NEAR(levels[0], c.mean - deviation, 1e-3);
    EXPECT_NEAR(levels[1], c.mean + deviation, 1e-3);
  }
}

TEST_F(GraphEditorTest, ClearTogglesAlternateWithoutEvaluating) {
  GraphEditor& w = show();
  click("Clear(1)");
  EXPECT_EQ(controlText("Clear(1)"), "Default Values");
  EXPECT_EQ(controlText("InputLabel(8)"), "0");
  EXPECT_EQ(controlText("Label4(0)"), " =  2560");  // nothing evaluated
  messageBoxes();
  click("ReFreshButton");  // d = 0 makes the bell curve divide by zero
  EXPECT_EQ(values(), QStringList({" =  0", " = No result", " =  0"}));
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_TRUE(messageBoxes().calls()[0].text.startsWith("Please re-check your entry for Expression No. 2\n"));
  EXPECT_EQ(w.MSChart1->rowCount(), 201);  // the range stays
  click("Clear(1)");
  EXPECT_EQ(controlText("Clear(1)"), "Clear Values");
  click("Clear(0)");
  EXPECT_EQ(controlText("EquationTextBox(2)"), "");
  EXPECT_EQ(controlText("Clear(0)"), "Default Equat.");
  click("Clear(0)");
  click("ReFreshButton");
  // The Gaussian's figure only rounds its value: "≈".
  EXPECT_EQ(values(), QStringList({" =  2560", " \u2248  36824.6267231697", " =  456"}));
}

TEST_F(GraphEditorTest, PagesAndTheCopyFlag) {
  GraphEditor& w = show();
  click("Examples");
  EXPECT_EQ(controlText("Examples"), "Graphs");
  EXPECT_TRUE(w.Frame->isVisible());
  EXPECT_FALSE(w.MSChart1->isVisible());
  EXPECT_EQ(w.property("DummyTrig1").toInt(), -1);
  click("Toolbar1(2)");
  EXPECT_TRUE(w.MSChart1->isVisible());
  EXPECT_EQ(w.property("DummyTrig1").toInt(), 0);
  EXPECT_EQ(controlText("Examples"), "Graphs");
  click("Toolbar1(1)");  // Notes leaves the flag alone
  EXPECT_FALSE(w.MSChart1->isVisible());
  EXPECT_TRUE(w.Label9->isVisible());
  EXPECT_EQ(w.property("DummyTrig1").toInt(), 0);
  EXPECT_TRUE(w.Label9->text().startsWith(
      "Example expressions to illustrate use of operators and functions only.\r\n"));
  EXPECT_TRUE(w.Label9->text().contains("Mod    +    -\r\n\r\nTo plot 360"));
  EXPECT_TRUE(w.Label9->text().contains("results immediately updated.\r\n\nStatistical"));
}

TEST_F(GraphEditorTest, EveryControlIsReadableOnEachPage) {
  GraphEditor& w = show();
  EXPECT_TRUE(zv::test::ControlsReadable(w));
  click("Examples");  // the keypad
  EXPECT_TRUE(zv::test::ControlsReadable(w));
  click("Toolbar1(1)");  // the notes
  EXPECT_TRUE(zv::test::ControlsReadable(w));
  click("Examples");
  EXPECT_TRUE(zv::test::ControlsReadable(w));
}

TEST_F(GraphEditorTest, KeypadEditsALineAndMovesItBack) {
  GraphEditor& w = show();
  click("Examples");
  keys({2, 58, 46, 5});
  EXPECT_EQ(controlText("TextInputBox"), "2E-5");
  keys({53, 2, 45, 3});
  EXPECT_EQ(controlText("TextInputBox"), "2 + 3");
  keys({53, 7, 51, 2});
  EXPECT_EQ(controlText("TextInputBox"), "7Mod2");

  keys({56});
  EXPECT_EQ(controlText("TextInputBox"), "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6");
  EXPECT_EQ(controlText("Label6"), "Equation No. 2.");
  EXPECT_EQ(controlText("MoveTo"), "Move to Equ. 2.");
  keys({53, 1});
  click("MoveTo");
  EXPECT_EQ(controlText("EquationTextBox(1)"), "1");
  EXPECT_EQ(controlText("Label6"), "Select Graph Expression to Edit.");

  // Cut and Paste on the line.
  keys({53});
  setText("TextInputBox", "abcdef");
  keys({59});  // Paste before any Cut inserts nothing
  EXPECT_EQ(controlText("TextInputBox"), "abcdef");
  select("TextInputBox", 2, 2);
  keys({52});
  EXPECT_EQ(controlText("TextInputBox"), "abef");
  EXPECT_EQ(zv::ClipboardText(), "cd");
  select("TextInputBox", 2, 0);
  keys({59});
  EXPECT_EQ(controlText("TextInputBox"), "abcdef");
  EXPECT_EQ(w.TextInputBox->cursorPosition(), 4);
}

TEST_F(GraphEditorTest, KeypadStateAndTheCopyFlagOutliveClosing) {
  show();
  click("Examples");
  keys({55, 53, 4, 2});
  click("Clear(0)");
  show().requestClose();
  zv::test::RunPostedEvents();
  GraphEditor& again = show();
  // Loading shows the chart whatever the kept flag says; the next Examples click toggles it.
  EXPECT_EQ(again.property("DummyTrig1").toInt(), -1);
  EXPECT_EQ(controlText("Examples"), "Edit");
  EXPECT_TRUE(again.MSChart1->isVisible());
  click("Examples");
  EXPECT_EQ(again.property("DummyTrig1").toInt(), 0);
  EXPECT_EQ(controlText("Clear(0)"), "Clear Equations");  // the form's caption, the toggle kept
  click("Clear(0)");
  EXPECT_EQ(controlText("Clear(0)"), "Clear Equations");
  EXPECT_EQ(controlText("EquationTextBox(0)"), "k(5) * (x * q(2))");
}

TEST_F(GraphEditorTest, KeepsItsSize) {
  EXPECT_TRUE(zv::test::SizeKept(show(), zv::GraphEditor::FixedWidth, zv::GraphEditor::FixedHeight));
}

TEST_F(GraphEditorTest, AValueButtonPutsTheCalculationsAndTheChartAwayAndKeepsTheNotes) {
  show();
  zv::Form<zv::CalcForm>().showWindow();
  zv::Form<zv::Plotform>().showWindow();
  zv::Form<zv::Theory>().showWindow();
  click("SelectButton(0)");
  EXPECT_FALSE(zv::Form<zv::CalcForm>().isShown());
  EXPECT_FALSE(zv::Form<zv::Plotform>().isShown());
  EXPECT_TRUE(zv::Form<zv::Theory>().isShown());
}

}  // namespace
