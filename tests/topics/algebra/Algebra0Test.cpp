// The Algebra0 window through its pages as the learner sees them: every sub-topic's defaults,
// the balance, the solved equations, the rules revealed one at a time with their working, and
// the random pages.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "editors/AlgebraEditor.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/Algebra0.h"

using namespace zv;

// Texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace zv::test::signs;

class Algebra0Test : public test::TopicWindowTest<Algebra0> {
 protected:
  // The texts drawn on the page's line at logical y, left to right, joined by a blank.
  static QString lineAt(const Algebra0& w, int y) {
    std::vector<DrawCall> row;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.y == std::nearbyint(y * 1.28) && c.x < 701) row.push_back(c);
    std::stable_sort(row.begin(), row.end(), [](const DrawCall& l, const DrawCall& r) { return l.x < r.x; });
    QStringList texts;
    for (const DrawCall& c : row) texts << c.text;
    return texts.join(QLatin1Char(' '));
  }
  // The page's texts in a colour number.
  static QStringList textsIn(const Algebra0& w, int32_t colour) {
    QStringList out;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.colour == ColourFromNumber(colour)) out << c.text;
    return out;
  }
  // The working of the rules page (light red, size 8).
  static QStringList working(const Algebra0& w) { return textsIn(w, 12); }
  static int rulesShown(const Algebra0& w) { return static_cast<int>(textsIn(w, 9).size()); }
};

// --- Every sub-topic as it opens ---

struct DefaultsCase {
  const char* name;
  int subTopic;
  const char* caption;
  QStringList buttons;
  QStringList labels;
  QString key;
  QStringList triggers;
  int16_t tools;
  QStringList texts;                           // drawn on the page, whole
  std::vector<std::pair<int, QString>> lines;  // a line's y and how it starts
};
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.name; }

class Algebra0Defaults : public Algebra0Test, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(Algebra0Defaults, ShowTheSubTopicsValuesButtonsAndPage) {
  const DefaultsCase& c = GetParam();
  Algebra0& w = open(c.subTopic);
  EXPECT_EQ(w.caption(), QStringLiteral("ALGEBRA 0:   ") + c.caption);
  QStringList keys;
  for (int i = 0; i < c.buttons.size(); ++i) keys << c.key;
  test::ExpectInputPairs(w, c.buttons, c.labels, keys);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.Trigger(static_cast<int16_t>(i)).isHidden(), i >= c.triggers.size());
    if (i < c.triggers.size()) {
      EXPECT_EQ(w.Trigger(static_cast<int16_t>(i)).text(), c.triggers[i]);
    }
  }
  EXPECT_EQ(ToolbarFlags[Algebra0::Slot], c.tools);
  const QStringList texts = pageTexts(w);
  for (const QString& t : c.texts) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  for (const auto& [y, start] : c.lines)
    EXPECT_TRUE(lineAt(w, y).startsWith(start)) << lineAt(w, y).toStdString();
  EXPECT_TRUE(calcTexts(w).isEmpty());
  EXPECT_TRUE(test::NoNumberFaults(w));
  // The notes fill all four paragraphs.
  w.TheoryButton();
  EXPECT_FALSE(TheoryText4.isEmpty());
}

constexpr int16_t kTools = ToolPrint | ToolCopy | ToolNotes;
const QStringList kEditor = {"Algebra Editor"};
const QStringList kNewValues = {"New Values", "Algebra Editor"};

INSTANTIATE_TEST_SUITE_P(
    Algebra0, Algebra0Defaults,
    ::testing::Values(
        DefaultsCase{"SimplestOfAlgebra",
                     0,
                     "Simplest of Algebra.",
                     {"Width [a]", "Height [b]"},
                     {"1m", "75cm"},
                     "Length.",
                     kEditor,
                     kTools,
                     {"c = 3.50m", QStringLiteral("d = 7500cm\u00B2"), "a = 1m", "b = 75cm",
                      "100 + 75 + 100 + 75", "2" + kSpacedTimes + "100 + 2" + kSpacedTimes + "75",
                      "2" + kSpacedTimes + "(100 + 75)", "100" + kSpacedTimes + "75"},
                     {}},
        DefaultsCase{"BalancingAnEquation",
                     1,
                     "Balancing an Equation.",
                     {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"},
                     {"5", "10", "4", "6", "5", "10", "4", "6"},
                     "Decimal No.",
                     kEditor,
                     kTools,
                     {"5" + kSpacedTimes + "(10 + 4)", "Algebra Editor."},
                     {{250, "Result ≈ 11.66667"}, {240, "Result ≈ 11.66667"}}},
        DefaultsCase{"AlgebraRules",
                     2,
                     "Algebra Rules.",
                     {"Variable a", "Variable b"},
                     {"1.30", "2.80"},
                     "Decimal No.",
                     {"Next Example", "Algebra Editor"},
                     kTools | ToolCalculations,
                     {"Variable a = 1.30", "Variable b = 2.80", "1.)", "a = 1" + kSpacedTimes + "a = 1a",
                      "Numbers are constants or fixed amounts."},
                     {}},
        DefaultsCase{"OrderOfOperations",
                     3,
                     "Order of Operations.",
                     {},
                     {},
                     "",
                     kNewValues,
                     kTools,
                     {"Answer.", "Parentheses ( ) or Brackets [ ]."},
                     {}},
        DefaultsCase{"AdditionAndSubtraction",
                     4,
                     "Solving Addition and Subtraction Equations.",
                     {"N1", "N2"},
                     {"5", "10"},
                     "Decimal No.",
                     kEditor,
                     kTools,
                     {"N1 = 5", "N2 = 10", "Subtract 10 from each side."},
                     {{25, "5 = 10 + a"},
                      {50, "5 - 10 = 10 + a - 10"},
                      {75, "5 - 10 = a + 10 - 10"},
                      {100, "(-5) = a"},
                      {125, "a = (-5)"},
                      {200, "a - 5 = 10"},
                      {225, "a - 5 + 5 = 10 + 5"},
                      {250, "a = 10 + 5"},
                      {275, "a = 15"}}},
        DefaultsCase{"MultiplicationAndDivision",
                     5,
                     "Solving Multiplication and Division Equations.",
                     {"N1", "N2"},
                     {"2", "30"},
                     "Decimal No.",
                     kEditor,
                     kTools,
                     {"Divide each side by 2"},
                     {{25, "2a = 30"}, {90, "a = 15 Answer."}, {190, "= 30"}, {250, "a = 60 Answer."}}},
        DefaultsCase{"CombiningLikeTerms",
                     6,
                     "Simplify an Expression by Combining Like Terms.",
                     {},
                     {},
                     "",
                     kNewValues,
                     kTools,
                     {"Add and Subtract Coefficients", "Add and Subtract Like Terms"},
                     {}},
        DefaultsCase{"ComplexEquations",
                     7,
                     "Solving more Complex Equations.",
                     {"N1", "N2", "N3", "N4", "N5", "N6"},
                     {"16", "4", "3", "3", "23", "3"},
                     "Integer No.",
                     kEditor,
                     kTools,
                     {"N6 = 3"},
                     {{15, "16" + kSpacedTimes + "a + 4" + kSpacedTimes + "(3" + kSpacedTimes +
                               "a + 3) = 23 + 3" + kSpacedTimes + "a"},
                      {115, "28" + kSpacedTimes + "a = 11 + 3" + kSpacedTimes + "a"},
                      {165, "25" + kSpacedTimes + "a = 11"},
                      {235, "a = 0.44"}}}),
    test::CaseName());

// --- Simplest of Algebra ---

TEST_F(Algebra0Test, TheRectangleFollowsItsValues) {
  Algebra0& w = open(0);
  type(w, 0, "200");
  EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("d = 1.50m\u00B2")));
  EXPECT_TRUE(pageTexts(w).contains("c = 5.50m"));
  EXPECT_TRUE(pageTexts(w).contains("a = 2m"));
  // Sides of three decimals: the area's two decimals round 12.345 x 12.345 = 152.399025.
  type(w, 0, "12.345");
  type(w, 1, "12.345");
  EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("d \u2248 152.40cm\u00B2")));
  EXPECT_TRUE(pageTexts(w).contains("c = 49.38cm"));
  // The area of the longest sides, 9999999800.000001cm², is only rounded by the 999999.98m² written.
  type(w, 0, "99999.999");
  type(w, 1, "99999.999");
  EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("d \u2248 999999.98m\u00B2")));
  // No width and height at all: no rectangle and no marks, the texts still there, and words in the
  // rectangle's place.
  type(w, 0, "0");
  type(w, 1, "0");
  EXPECT_TRUE(w.Picture1->picture().calls(DrawKind::FilledBox).empty());
  EXPECT_TRUE(pageTexts(w).contains("c = 0cm"));
  EXPECT_FALSE(pageTexts(w).contains("a = 0cm"));
  EXPECT_TRUE(pageTexts(w).contains("With lengths of 0 there is no rectangle to draw."));
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// A height far below the width (1E-38), or none, leaves a flat rectangle as wide as the page gives
// it (250 units); the largest height is drawn no taller than 170 (x 0.75 on the picture).
TEST_F(Algebra0Test, AnyHeightKeepsTheRectangleWhole) {
  struct Case {
    const char* name;
    const char* typed;
    double width, height;  // the filled box, logical units
  } cases[] = {
      {"no height", "0", 250, 0},
      {"tiny height", "0.00000000000000000000000000000000000001", 250, 0},
      {"largest height", "340282300000000000000000000000000000000", 0, 127.5},
  };
  Algebra0& w = open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(w, 1, c.typed);
    const auto boxes = w.Picture1->picture().calls(DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(std::fabs(boxes[0].x2 - boxes[0].x), c.width, 1.0);
    EXPECT_NEAR(std::fabs(boxes[0].y2 - boxes[0].y) / 1.28, c.height, 1.0);
    EXPECT_TRUE(pageTexts(w).contains("a = 1m"));
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

// --- Balancing an Equation ---

TEST_F(Algebra0Test, TheBeamTiltsToTheHeavierSide) {
  Algebra0& w = open(1);
  // The weights' labels (white): right then left, both level at first.
  const auto weights = [&w] {
    std::vector<DrawCall> out;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.colour == ColourFromNumber(15)) out.push_back(c);
    return out;
  };
  // The sign between the two expressions: "=" only where they balance.
  const auto relation = [&w] {
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.text == "=" || c.text == "<" || c.text == ">") return c.text;
    return QString();
  };
  ASSERT_EQ(weights().size(), 2u);
  EXPECT_EQ(weights()[0].text, "11.67");
  EXPECT_EQ(weights()[1].text, "11.67");
  EXPECT_EQ(weights()[0].y, weights()[1].y);
  EXPECT_EQ(relation(), "=");

  type(w, 0, "7");
  type(w, 3, "7");
  EXPECT_EQ(lineAt(w, 250), "10 + 4 = 14");
  EXPECT_TRUE(pageTexts(w).contains("N1 and N4 cancel above and below the line."));
  EXPECT_TRUE(pageTexts(w).contains("Brackets no longer necessary."));
  ASSERT_EQ(weights().size(), 2u);
  EXPECT_EQ(weights()[1].text, "14");
  EXPECT_GT(weights()[1].y, weights()[0].y);  // the left end is down
  EXPECT_EQ(relation(), ">");
  type(w, 4, "7");
  type(w, 7, "7");
  type(w, 5, "20");
  EXPECT_EQ(relation(), "<");
  type(w, 5, "10");
  EXPECT_EQ(relation(), "=");
  type(w, 4, "5");
  type(w, 7, "6");

  // A zero divisor: no beam, no weights, no left result; the pivot and the right side stay.
  type(w, 3, "0");
  EXPECT_TRUE(weights().empty());
  EXPECT_TRUE(w.Picture1->picture().calls(DrawKind::Ellipse).empty());
  EXPECT_EQ(lineAt(w, 250), "Result: none, a division by 0.");
  EXPECT_EQ(lineAt(w, 240), "Result ≈ 11.66667");  // 35/3
  EXPECT_EQ(relation(), "");
  EXPECT_FALSE(w.Picture1->picture().calls(DrawKind::Circle).empty());
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// Where a side cancels its factor and divisor, the sum left in its bracket ends on the page however
// long its figures, and the sign between the sides stands between the pans, within the page, with
// every value at either end of its range and at a long decimal.
TEST_F(Algebra0Test, TheBalancesTextsAndSignStayOnThePage) {
  for (const QString& value : {QStringLiteral("98.7654321"), QStringLiteral("3.402823e+38"),
                               QStringLiteral("-3.402823e+38"), QStringLiteral("0.35")}) {
    SCOPED_TRACE(value.toStdString());
    Algebra0& w = open(1);
    {
      MessageBoxRecorder held;
      for (int16_t input = 0; input < 8; ++input) test::TypeOrEnter(w, input, value);
    }
    const Picture& page = w.Picture1->picture();
    EXPECT_TRUE(test::TextsWithinWidth(page));
    // The weights' labels (white) mark the pans' middles.
    std::vector<double> pans;
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (c.colour == ColourFromNumber(15)) pans.push_back(test::TextBox(c).center().x());
    for (const DrawCall& c : page.calls(DrawKind::Text))
      if (c.text == "=" || c.text == "<" || c.text == ">") {
        ASSERT_EQ(pans.size(), 2u);
        EXPECT_GT(test::TextBox(c).left(), std::min(pans[0], pans[1]));
        EXPECT_LT(test::TextBox(c).right(), std::max(pans[0], pans[1]));
      }
  }
}

// --- Solving equations ---

// Read aloud, each side of the balance is read whole, its result after its own fraction: the
// result of the side that stands higher was read first, and a long left side ran into the sign and
// the right side.
TEST_F(Algebra0Test, EachSideOfTheBalanceIsReadWithItsResult) {
  const QString x = kSpacedTimes;
  const struct {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList lines;
  } cases[] = {
      {"LeftSideLonger",
       {{0, "-5"}, {1, "-10"}},
       {"Expression 1. ((-5)" + x + "((-10) + 4))/6", "Result = 5", "<",
        "Expression 2. (5" + x + "(10 + 4))/6", "Result \u2248 11.66667"}},
      {"LeftSideOverZero",
       {{3, "0"}},
       {"Expression 1. (5" + x + "(10 + 4))/0", "Result: none, a division by 0.",
        "Expression 2. (5" + x + "(10 + 4))/6", "Result \u2248 11.66667"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra0& w = open(1);
    for (const auto& [input, value] : c.typed) type(w, input, value);
    const QStringList lines = PageLines(w.Picture1->picture());
    EXPECT_TRUE(test::InOrder(lines, c.lines)) << lines.join('\n').toStdString();
  }
}

// A coefficient of 0 is never divided by: the page says what 0a = N2 means ("Divide each side by
// 0" and a division section's "a = 0" were written before), and every a or none solves it.
TEST_F(Algebra0Test, AZeroCoefficientIsSaidInWordsAndNeverDividedBy) {
  Algebra0& w = open(5);
  type(w, 0, "0");
  EXPECT_EQ(lineAt(w, 60), "No value of a satisfies it.");
  EXPECT_TRUE(pageTexts(w).contains("0a is 0 for every a, and a division by 0 has no value."));
  EXPECT_TRUE(pageTexts(w).contains("a \u00F7 0: a division by 0 has no value."));
  EXPECT_EQ(lineAt(w, 225), "No value of a satisfies it.");
  EXPECT_TRUE(pageTexts(w).filter("by 0 and cancel").isEmpty());
  EXPECT_FALSE(pageTexts(w).contains("Divide each side by 0"));
  EXPECT_FALSE(pageTexts(w).contains("Multiply each side by 0"));
  EXPECT_TRUE(pageTexts(w).filter("Answer.").isEmpty());
  EXPECT_TRUE(test::NoNumberFaults(w));
  type(w, 1, "0");
  EXPECT_EQ(lineAt(w, 60), "0 = 0: every value of a satisfies it.");

  // 3a + 0(3a + 3) = 23 + 3a: 0a = 23.
  Algebra0& c = open(7);
  type(c, 0, "3");
  type(c, 1, "0");
  EXPECT_EQ(lineAt(c, 200), "No value of a satisfies it.");
  EXPECT_FALSE(pageTexts(c).contains("Divide each side by 0"));
  EXPECT_TRUE(pageTexts(c).filter("Best answer").isEmpty());
  // Nor does its note claim that one value of a satisfies both sides.
  EXPECT_TRUE(pageTexts(c).contains("for TRUE or FALSE with any value for [a]."));
  EXPECT_TRUE(pageTexts(c).filter("only one value").isEmpty());
  EXPECT_TRUE(test::NoNumberFaults(c));
  type(c, 1, "4");
  EXPECT_TRUE(pageTexts(c).contains("for TRUE or FALSE as only one value for [a] will satisfy both sides."));
}

// The complex equation's answer has its 0 before the point, and "≈" where its decimals only
// round the quotient: 11 ÷ 24 was written "a = .4583333".
TEST_F(Algebra0Test, TheComplexAnswerIsEqualOnlyWhereItIsExact) {
  const std::pair<const char*, const char*> cases[] = {
      {"3", "a = 0.44"}, {"4", "a ≈ 0.45833333"}, {"-4", "a = 0.34375"}, {"53", "a = (-0.44)"}};
  for (const auto& [n6, answer] : cases) {
    SCOPED_TRACE(n6);
    Algebra0& w = open(7);
    type(w, 5, n6);
    EXPECT_TRUE(lineAt(w, 235).startsWith(answer)) << lineAt(w, 235).toStdString();
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

// Fractions are measured without drawing and drawn to end on their column.
TEST_F(Algebra0Test, FractionsEndOnTheirColumn) {
  Algebra0& w = open(5);
  type(w, 0, "12345.5");
  const auto barsEndingAt = [&w](double y, double end) {
    int n = 0;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
      if (std::abs(c.y - y) < 20 && std::abs(std::max(c.x, c.x2) - end) < 1.0) ++n;
    return n;
  };
  EXPECT_EQ(barsEndingAt(60 * 1.28, 200), 1);
  EXPECT_EQ(barsEndingAt(190 * 1.28, 200), 1);
}

TEST_F(Algebra0Test, ValuesBeyondTheSingleRangeLeaveTheirResultsOut) {
  Algebra0& w = open(7);
  type(w, 1, "100000000000000000000");
  type(w, 2, "100000000000000000000");
  EXPECT_EQ(lineAt(w, 40), "");
  EXPECT_TRUE(lineAt(w, 15).startsWith("16"));
  EXPECT_TRUE(test::NoNumberFaults(w));

  Algebra0& b = open(1);
  type(b, 1, "100000000000000000000");
  type(b, 0, "100000000000000000000");
  EXPECT_EQ(lineAt(b, 250), "");
  EXPECT_TRUE(test::NoNumberFaults(b));
}

// The largest value a box takes, on the pages that write it out: every text stays on the page
// and clear of the others.
TEST_F(Algebra0Test, TheLargestValuesStayOnThePageAndApart) {
  const QString largest = QStringLiteral("1") + QString(39, QLatin1Char('0')),
                smallest = QLatin1Char('-') + largest;
  const struct {
    const char* name;
    int subTopic;
    std::vector<int16_t> inputs;  // each given the value
    QString value;
  } cases[] = {
      {"TallRectangle", 0, {1}, largest},
      {"WideLeftExpression", 1, {0}, smallest},
      {"WideRightExpression", 1, {4}, largest},
      {"RulesVariable", 2, {0}, smallest},
      {"AdditionColumn", 4, {0}, smallest},
      // Both values at an end: the rows and their notes a size smaller, within the page.
      {"AdditionBothLargest", 4, {0, 1}, largest},
      {"AdditionBothSmallest", 4, {0, 1}, smallest},
      {"MultiplicationNotes", 5, {0}, smallest},
      {"ComplexAlone", 7, {2}, largest},
      {"ComplexWorkingLongN1", 7, {0}, smallest},
      {"ComplexWorkingLongN6", 7, {5}, smallest},
      {"ComplexWorkingLongN5AndN6", 7, {4, 5}, smallest},
      // Fifteen-figure steps: the note on dividing stands left of the fractions, whole (it ran a
      // word a line off the page and over the answer).
      {"ComplexWorkingLongCoefficient", 7, {2, 3}, QStringLiteral("99999999999999")},
      // Every value at an end: no working, the equation alone a size smaller.
      {"ComplexAloneAllLargest", 7, {0, 1, 2, 3, 4, 5}, largest},
      {"ComplexAloneAllSmallest", 7, {0, 1, 2, 3, 4, 5}, smallest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra0& w = open(c.subTopic);
    {
      MessageBoxRecorder heldAtTheLargest;
      for (const int16_t input : c.inputs) type(w, input, c.value);
    }
    const std::vector<DrawCall> texts = w.Picture1->picture().calls(DrawKind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const QRectF box = test::TextBox(texts[i]);
      EXPECT_TRUE(box.left() >= 0 && box.right() <= w.Picture1->width()) << texts[i].text.toStdString();
      for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_TRUE(test::TextsApart(texts[i], texts[j]));
    }
  }
}

// --- The rules ---

TEST_F(Algebra0Test, RulesAreRevealedOneAtATimeAndTheCountIsKept) {
  Algebra0& w = open(2);
  EXPECT_EQ(rulesShown(w), 1);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  EXPECT_EQ(rulesShown(w), 12);
  EXPECT_EQ(textCall(w, "10.)").x, 10);
  w.Trigger(0).click();
  EXPECT_EQ(rulesShown(w), 1);
  for (int click = 1; click <= 4; ++click) w.Trigger(0).click();
  type(w, 0, "2");
  open(0);
  open(2);
  EXPECT_EQ(rulesShown(w), 5);
  EXPECT_EQ(w.InputLabel(0).caption(), "1.30");
}

TEST_F(Algebra0Test, TheCalculationsCommandAddsTheWorkingUntilNextExample) {
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  EXPECT_TRUE(working(w).isEmpty());
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_EQ(ShowWorking, FlagFalse);
  QStringList shown = working(w);
  // Rules 1 and 2 in two parts; rule 12 in two rows, its value on the page (it ran past the
  // page's edge, "= 18.20" cut off).
  ASSERT_EQ(shown.size(), 15);
  EXPECT_EQ(shown[0], "= 1" + kSpacedTimes + "1.30");
  EXPECT_EQ(shown[1], "= 1.30");
  EXPECT_EQ(shown[9], "= 3" + kSpacedTimes + "1.30" + kSpacedTimes + "2.80" + kSpacedTimes + "2.80 ≈ 30.58");
  EXPECT_EQ(shown[10], "≈ 1.07");
  const DrawCall rule12 = textCall(w, shown[13]);
  EXPECT_EQ(rule12.x, 270);
  EXPECT_EQ(rule12.y, std::nearbyint(275 * 1.28));
  EXPECT_TRUE(shown.last().endsWith("= 18.20"));
  EXPECT_LE(test::TextBox(textCall(w, shown.last())).right(), w.Picture1->width());
  EXPECT_EQ((shown[13] + shown[14]).count("1.30" + kSpacedTimes + "2.80"), 5);

  // A changed value and a resize keep it; the shared flag is clear after each redraw.
  type(w, 0, "2");
  EXPECT_EQ(ShowWorking, FlagFalse);
  w.Form_Resize();
  shown = working(w);
  ASSERT_EQ(shown.size(), 14);
  EXPECT_EQ(shown[3], "= -2");
  // "Next Example" takes it away, and shows all twelve rules once more from the first.
  w.Trigger(0).click();
  EXPECT_TRUE(working(w).isEmpty());
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_EQ(working(w).size(), 2);
  // Opening a sub-topic draws it once more, then it is gone.
  open(2);
  w.Form_Resize();
  EXPECT_TRUE(working(w).isEmpty());
  EXPECT_EQ(ShowWorking, FlagFalse);
}

// The values stand off the rows of the rules' working, each row read as one line: with a chain
// read whole, rule 2's row once read "-a = -1 × a = -1a = -1 × 1.30 = -1.30 Variable b = 2.80".
TEST_F(Algebra0Test, TheValuesStandOffTheRulesRows) {
  const test::WholeChainsRead chains;
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) {
    SCOPED_TRACE(click);
    w.Trigger(0).click();
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(test::Fits(w.Picture1->picture()));
  }
}

// Read aloud, the subtraction heading leads straight into its rows, and the values beside the last
// rows come after them (they were read between the heading and its first row).
TEST_F(Algebra0Test, TheSubtractionRowsAreReadUnderTheirHeading) {
  const QString largest = QStringLiteral("1") + QString(39, QLatin1Char('0'));
  const struct {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QString lastRow, n1;
  } cases[] = {
      {"Defaults", {}, "a = 15", "N1 = 5"},
      {"Decimals", {{0, "12.345"}, {1, "2.125"}}, "a = 14.47", "N1 = 12.345"},
      // Long values move the rows right and the values lower.
      {"BothLargest",
       {{0, largest}, {1, largest}},
       "a = 3.402823 × 10³⁸ + 3.402823 × 10³⁸ Add R.H.S.",
       "N1 = 3.402823 × 10³⁸"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra0& w = open(4);
    {
      MessageBoxRecorder heldAtTheLargest;
      for (const auto& [input, value] : c.typed) type(w, input, value);
    }
    const QStringList lines = PageLines(w.Picture1->picture());
    const qsizetype heading = lines.indexOf("Subtraction");
    ASSERT_GE(heading, 0) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.value(heading + 1).startsWith("a - ")) << lines.join('\n').toStdString();
    EXPECT_TRUE(test::InOrder(lines.mid(heading), {c.lastRow, c.n1})) << lines.join('\n').toStdString();
  }
}

TEST_F(Algebra0Test, ANegativeAHasNoFourthRoot) {
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  type(w, 0, "-1.3");
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(w).contains("Variable a = (-1.30)"));
  // Said in words where its value would stand (the line was left blank).
  EXPECT_EQ(working(w).size(), 15);
  EXPECT_EQ(working(w)[10], ": a is negative, and a negative number has no real fourth root.");
  EXPECT_FALSE(working(w).contains("= 1.07"));
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// A rule's value stands after "=" only where its two decimals are the value; where they round it,
// after "≈" (1.3 to the 4th is 2.8561, not "= 2.86"). Half of a is 0.5 of it, not ".5".
TEST_F(Algebra0Test, RulesValuesAreEqualOnlyWhereTheyAreExact) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
    QStringList endings;  // of the rules' working, in order
  };
  const QString x = kSpacedTimes;
  const Case cases[] = {
      {"Defaults",
       "1.3",
       "2.8",
       {"= 0.5" + x + "1.30 = 0.65", "= 1.30" + x + "2.80 = 3.64", "1.30 ≈ 2.86", "1.30 = 1.69",
        "2.80 ≈ 30.58", "≈ 1.07", "= 2.60", "1.30² = 5.07"}},
      {"NegativeWithThreeDecimals",
       "-2.125",
       "3",
       {"= 0.5" + x + "(-2.125) ≈ (-1.06)", "(-2.125)" + x + "3 ≈ (-6.38)", "(-2.125) ≈ 20.39",
        "(-2.125) ≈ 4.52", "(-2.125) ≈ 18.06", "3 ≈ (-57.38)", "= (-4.25)", "(-2.125)² ≈ 13.55"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra0& w = open(2);
    for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
    type(w, 0, c.a);
    type(w, 1, c.b);
    ToolbarCommand(zv::CommandId::Calculations);
    const QStringList shown = working(w);
    int from = 0;
    for (const QString& ending : c.endings) {
      const auto at = std::find_if(shown.begin() + from, shown.end(),
                                   [&](const QString& t) { return t.endsWith(ending); });
      ASSERT_NE(at, shown.end()) << ending.toStdString() << " in " << shown.join(" | ").toStdString();
      from = static_cast<int>(at - shown.begin()) + 1;
    }
    for (const QString& t : pageTexts(w)) EXPECT_FALSE(t.contains(" .5")) << t.toStdString();
  }
}

// Rule 2 ends in the value of -a: "-1 × 0 = 0" and "-1 × (-7) = 7" (they ended "= -0" and
// "= -(-7)"); a positive a keeps its "-" before it.
TEST_F(Algebra0Test, RuleTwoEndsInTheValueOfMinusA) {
  const QString x = kSpacedTimes;
  const std::pair<const char*, QStringList> cases[] = {
      {"0", {"= -1" + x + "0", "= 0"}},
      {"-7", {"= -1" + x + "(-7)", "= 7"}},
      {"12.345", {"= -1" + x + "12.345", "= -12.345"}},
  };
  for (const auto& [a, ends] : cases) {
    SCOPED_TRACE(a);
    Algebra0& w = open(2);
    w.Trigger(0).click();
    type(w, 0, a);
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(test::InOrder(working(w), ends));
  }
}

// The working of values with brackets and three decimals ends on the page (rules 8 and 12 ran
// past its right edge at -12.345 and -0.001).
TEST_F(Algebra0Test, TheRulesWorkingEndsOnThePage) {
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  type(w, 0, "-12.345");
  type(w, 1, "-0.001");
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(working(w).last().endsWith("≈ 0.062"));
  for (const DrawCall& t : w.Picture1->picture().calls(DrawKind::Text)) {
    EXPECT_LE(test::TextBox(t).right(), w.Picture1->width()) << t.text.toStdString();
  }
  // Rule 8's working goes on in a second row.
  EXPECT_TRUE(test::InOrder(
      working(w), {"= 3" + kSpacedTimes + "(-12.345)" + kSpacedTimes + "(-0.001)" + kSpacedTimes + "(-0.001)",
                   "= (-3.7035 × 10⁻⁵)"}))
      << working(w).join(" | ").toStdString();
}

// Read aloud, a rule is read as it is set: rule 5's small 4 is its power, and a rule's working is
// read after it however many rows it takes, never with the rule or the note its last row stands
// level with (rule 8's "≈ 3 × 10³³" was read after rule 9's fourth root, rule 12's rows after the
// notes).
TEST_F(Algebra0Test, TheRulesAreReadAsTheyAreSet) {
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  type(w, 0, "99999999999");
  type(w, 1, "99999999999");
  ToolbarCommand(zv::CommandId::Calculations);
  const QStringList lines = PageLines(w.Picture1->picture());
  const QString all = lines.join('\n'), x = kSpacedTimes, v = QStringLiteral("99999999999");
  const auto lineStarting = [&](const QString& start) {
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
    return at == lines.end() ? QString() : *at;
  };
  EXPECT_TRUE(lineStarting("5.)").startsWith("5.) a\u2074 = a" + x + "a" + x + "a" + x + "a = " + v))
      << all.toStdString();
  EXPECT_EQ(lineStarting("8.)"), "8.) 3ab\u00B2 = 3" + x + "ab\u00B2 = ab\u00B2 + ab\u00B2 + ab\u00B2 = 3" +
                                     x + "a" + x + "b" + x + "b = 3" + x + v + x + v + x + v +
                                     " \u2248 3 \u00D7 10\u00B3\u00B3");
  EXPECT_TRUE(lines.contains("9.) a^\u00BC = \u221Ca \u2248 562.34")) << all.toStdString();
  EXPECT_TRUE(lineStarting("12.)").endsWith(v + x + v + " \u2248 5 \u00D7 10\u00B2\u00B2"))
      << all.toStdString();
  EXPECT_TRUE(lines.contains("Numbers are constants or fixed amounts.")) << all.toStdString();
}

// Read aloud, the perimeter's working and the area's are read each whole, not row by row across
// the page where the perimeter's hints reach close to the area.
TEST_F(Algebra0Test, ThePerimeterAndTheAreaAreReadApart) {
  Algebra0& w = open(0);
  type(w, 0, "12.345");
  type(w, 1, "7.5");
  const QStringList lines = PageLines(w.Picture1->picture());
  const QString x = kSpacedTimes;
  EXPECT_TRUE(test::InOrder(
      lines, {"Perimeter (c)", "c = 2(a + b) 2" + x + "(12.345 + 7.50)", "c = 39.69cm", "Area (d)",
              "d = a" + x + "b 12.345" + x + "7.50", "d = ab", "d \u2248 92.59cm\u00B2"}))
      << lines.join('\n').toStdString();
}

// A rule whose value passes the single range says so after its working, not a blank line.
TEST_F(Algebra0Test, ARuleValuePastTheSingleRangeIsSaidInWords) {
  Algebra0& w = open(2);
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  // A value in standard form is bracketed as a factor.
  const QString shown = "(1 × 10²⁰)";
  type(w, 0, "100000000000000000000");
  type(w, 1, "200000000000000000000");
  ToolbarCommand(zv::CommandId::Calculations);
  const QStringList shownWorking = working(w);
  const QString x = kSpacedTimes;
  const struct {
    const char* rule;
    QString line;
  } cases[] = {
      {"ab", "= " + shown + x + "(2 × 10²⁰), too large to write."},
      {"FourthPower", "= " + shown + x + shown + x + shown + x + shown + ", too large to write."},
      {"Square", "= " + shown + x + shown + ", too large to write."},
      {"TwiceSquared", "= 2" + x + "2" + x + shown + x + shown + ", too large to write."},
      // A value in standard form bracketed under its square ("1 × 10²⁰²" reads as ten to the 202).
      {"ThreeSquares", "= " + shown + "² + " + shown + "²"},
      {"ThreeSquaresGoesOn", "+ " + shown + "², too large to write."},
      // Those within the range keep their value.
      {"Half", "= 0.5" + x + shown + " = 5 × 10¹⁹"},
      {"FourthRoot", "= 100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_TRUE(shownWorking.contains(c.line)) << shownWorking.join(" | ").toStdString();
  }
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// --- The buttons ---

TEST_F(Algebra0Test, AlgebraEditorButtonsOpenTheAlgebraEditor) {
  // The program as it starts: the main window registers the windows and installs the hooks.
  QTemporaryDir lockDir;
  auto main = std::make_unique<MDIForm1>();
  main->LockFolder = lockDir.path();
  main->resize(1024, 768);
  ASSERT_TRUE(main->MDIForm_Load());
  const struct {
    int subTopic;
    const char* button;
  } buttons[] = {{0, "Trigger(0)"}, {1, "Trigger(0)"}, {2, "Trigger(1)"}, {3, "Trigger(1)"},
                 {4, "Trigger(0)"}, {5, "Trigger(0)"}, {6, "Trigger(1)"}, {7, "Trigger(0)"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.subTopic);
    Algebra0& topic = open(b.subTopic);
    topic.bringToFront();
    ASSERT_EQ(controlText(b.button), "Algebra Editor");
    click(b.button);
    auto* editor = WindowRegistry::instance().find<AlgebraEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isShown());
    EXPECT_EQ(main->MdiArea->subWindowList(QMdiArea::StackingOrder).last(), editor->subWindow());
    EXPECT_TRUE(topic.isShown());  // the topic stays open behind it
  }
  main.reset();
}

// --- The random pages ---

// New Values draws a new example; a redraw the learner did not ask for (a repaint, a layout) shows
// the same one again.
TEST_F(Algebra0Test, RandomPagesDrawNewValuesWhenAskedAndKeepThemOnARedraw) {
  for (int sub : {3, 6}) {
    SCOPED_TRACE(sub);
    Algebra0& w = open(sub);
    seedRandom(9);
    w.Trigger(0).click();
    const QStringList first = pageTexts(w);
    w.Trigger(0).click();
    const QStringList next = pageTexts(w);
    EXPECT_NE(next, first);
    w.Form_Resize();
    EXPECT_EQ(pageTexts(w), next);
    seedRandom(9);
    w.Trigger(0).click();
    EXPECT_EQ(pageTexts(w), first);  // one seed, one page
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

// A value typed with a third decimal is written as typed wherever the page works with it, so that
// each sum holds for the figures it shows ("12.35 + 12.35 = 24.69" did not); the perimeter's
// letters are the page's own a and b.
class Algebra0TypedValues : public Algebra0Test, public ::testing::WithParamInterface<test::PageCase> {};

TEST_P(Algebra0TypedValues, AreWrittenAsTyped) { test::RunPageCase<Algebra0>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Algebra0, Algebra0TypedValues,
    ::testing::Values(
        test::PageCase{
            "SimplestOfAlgebra",
            0,
            {{0, "12.345"}, {1, "0.125"}},
            {"c = a + b + a + b", "12.345 + 0.125 + 12.345 + 0.125", "c = 2a + 2b",
             "2" + kSpacedTimes + "12.345 + 2" + kSpacedTimes + "0.125", "c = 2(a + b)",
             "2" + kSpacedTimes + "(12.345 + 0.125)", "c = 24.94cm", "12.345" + kSpacedTimes + "0.125"},
            {},
            {"12.35 + 0.13", "2w"}},
        test::PageCase{"BalancingAnEquation",
                       1,
                       {{0, "1.125"}, {1, "2.125"}, {2, "3.125"}, {3, "1.125"}},
                       {"1.125" + kSpacedTimes + "(2.125 + 3.125)", "2.125 + 3.125 = 5.25"},
                       {},
                       {"1.13", "2.13", "3.13"}},
        // 10 ÷ 3 is rounded; 10 × 3 is 30.
        test::PageCase{
            "SolvingWithARoundedQuotient", 5, {{0, "3"}, {1, "10"}}, {"≈ 3.33", "= 30"}, {}, {"= 3.33"}},
        test::PageCase{"BalancingTheLargestSum",
                       1,
                       {{0, "999999999"}, {1, "999999999"}, {2, "999999999"}, {3, "999999999"}},
                       {"999999999 + 999999999 = 1999999998"},
                       {},
                       {"E+"}},
        // A sum past a double's fifteen digits with every digit, not "= 2 × 10¹⁵"; one too long for
        // its side even then after "≈".
        test::PageCase{"BalancingASixteenDigitSum",
                       1,
                       {{0, "999999999999999"},
                        {1, "999999999999999"},
                        {2, "999999999999999"},
                        {3, "999999999999999"},
                        {4, "-999999999999999"},
                        {5, "-999999999999999"},
                        {6, "-999999999999999"},
                        {7, "-999999999999999"}},
                       {"999999999999999 + 999999999999999 = 1999999999999998",
                        "(-999999999999999) + (-999999999999999) ≈ (-2" + kSpacedTimes + "10¹⁵)"},
                       {},
                       {"= 2" + kSpacedTimes, "= (-2" + kSpacedTimes}},
        // A result of eight whole digits with every digit, not "1E+07".
        test::PageCase{"BalancingAnEightDigitResult",
                       1,
                       {{0, "1000"}, {1, "10000"}, {2, "0"}, {3, "1"}},
                       {"Result = 10000000"},
                       {},
                       {"E+"}},
        // "=" only for the exact quotient: a double held 99999.999 × (99999.999 + 0) ÷ 1,
        // 9999999800.000001, as the 9999999800 written.
        test::PageCase{"BalancingALongProductRounds",
                       1,
                       {{0, "99999.999"}, {1, "99999.999"}, {2, "0"}, {3, "1"}},
                       {"Result ≈ 9999999800"},
                       {},
                       {"Result = 9999999800"}},
        test::PageCase{"BalancingAnExactDecimalQuotient",
                       1,
                       {{0, "7.125"}, {1, "0.375"}, {2, "-3"}, {3, "2.5"}},
                       {"Result = -7.48125"},
                       {},
                       {"Result ≈ -7.48125"}},
        test::PageCase{"SolvingAdditionAndSubtraction",
                       4,
                       {{0, "12.345"}, {1, "2.125"}},
                       {"Subtract 2.125 from each side.", "2.125 + a - 2.125", "a + 2.125 - 2.125", "10.22",
                        "Add 12.345 to each side.", "2.125 + 12.345", "14.47"},
                       {},
                       {"12.35", "2.13"}},
        // A difference or sum of typed values is written exactly: -2.125 - 7.5 is -9.625, not "(-9.63)".
        test::PageCase{"SolvingAdditionAndSubtractionExactly",
                       4,
                       {{0, "-2.125"}, {1, "7.5"}},
                       {"(-2.125) - 7.50 =", "(-9.625) =", "(-9.625)", "7.50 + (-2.125)", "5.375"},
                       {},
                       {"9.63", "5.38"}},
        // At the largest single (a value past it is held there) the difference and the sum are
        // still worked (a rounding to fifteen digits carried them past the range, and the answer
        // rows were left out), each after "≈" since seven digits only round them.
        test::PageCase{
            "SolvingAdditionAndSubtractionAtTheLargestSingle",
            4,
            {{0, "-340282350000000000000000000000000000000"}, {1, "10"}},
            {"(-3.402823 × 10³⁸) \u2248", "a \u2248", "(-3.402823 × 10³⁸)", "a \u2248", "(-3.402823 × 10³⁸)"},
            {}},
        // A figure a double cannot part from the value is no equal of it: 10³⁸ - 10 is worked as
        // 10³⁸, written after "≈"; 10³⁸ + 10 likewise.
        test::PageCase{"SolvingAdditionAndSubtractionPastADoublesDigits",
                       4,
                       {{0, "-100000000000000000000000000000000000000"}, {1, "10"}},
                       {"(-1 × 10³⁸) - 10 =", "(-1 × 10³⁸) \u2248", "a \u2248", "(-1 × 10³⁸)", "a \u2248",
                        "(-1 × 10³⁸)"},
                       {}},
        // Products past a double's fifteen digits are worked and written exactly: 3 × 999999999999999
        // was written 3 × 10¹⁵, and each line after it held only for rounded figures.
        test::PageCase{
            "ComplexProductsPastFifteenDigits",
            7,
            {{1, "3"}, {2, "999999999999999"}, {3, "999999999999999"}},
            {"16" + kSpacedTimes + "a + 2999999999999997" + kSpacedTimes + "a + 2999999999999997 =",
             "3000000000000013" + kSpacedTimes + "a =", "(-2999999999999974) + 3" + kSpacedTimes + "a",
             "3000000000000010" + kSpacedTimes + "a =", "a ≈"},
            {},
            {"10¹⁵"}},
        // Steps of thirty digits cannot stand exactly on the page: the equation stands alone rather
        // than worked in figures that only round its steps (1 × 10³⁰).
        test::PageCase{"ComplexThirtyDigitStepsLeaveTheWorkingOut",
                       7,
                       {{0, "999999999999999"},
                        {1, "999999999999999"},
                        {2, "999999999999999"},
                        {3, "999999999999999"},
                        {4, "999999999999999"},
                        {5, "999999999999999"}},
                       {"999999999999999" + kSpacedTimes + "a + 999999999999999" + kSpacedTimes +
                        "(999999999999999" + kSpacedTimes + "a + 999999999999999) ="},
                       {},
                       {"10³⁰", "10²⁹", "Multiply out"}},
        test::PageCase{"SolvingMultiplicationAndDivision",
                       5,
                       {{0, "12.345"}, {1, "2"}},
                       {"12.345a", "Divide each side by 12.345", "Multiply each side by 12.345",
                        "Cancel 12.345 L.H.S. and multiply R.H.S. by 12.345"},
                       {},
                       {"12.35"}}),
    test::CaseName());

TEST_F(Algebra0Test, OrderOfOperationsHighlightsOneStepALine) {
  Algebra0& w = open(3);
  EXPECT_EQ(textsIn(w, 12).size(), 8);
  EXPECT_EQ(textsIn(w, 9).size(), 9);  // a note for every line
  EXPECT_EQ(textCall(w, "Answer.").y, std::nearbyint(240 * 1.28));
}

}  // namespace

// The notes read as English: each page's sentence as it should be, and never its misspelling.
TEST_F(Algebra0Test, NotesAreSpelledRight) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QString right, wrong;
  };
  const Case cases[] = {
      {"LeftCancels", 1, {{0, "7"}, {3, "7"}}, "N1 and N4 cancel above and below the line.", "nad"},
      {"RightCancels", 1, {{4, "7"}, {7, "7"}}, "N5 and N8 cancel above and below the line.", "nad"},
      {"OrderOfOperations", 3, {}, "Parentheses ( ) or Brackets [ ].", "Parenthesis"},
      {"LikeTerms", 6, {}, "negative values are enclosed in brackets.", "valuea"},
      // The sides' abbreviations end in their full stop, as "R.H.S." beside them does.
      {"DivideNote", 5, {}, "Cancel 2 L.H.S. and divide R.H.S. by 2", "L.H.S and"},
      {"ComplexNote", 7, {}, "Add L.H.S. coefficients for a.", "L.H.S coeff"},
      {"OrderOfOperationsNote", 3, {}, "Working left to right calculate first parenthesis.", "Working Left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra0& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    const QString page = pageTexts(w).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(c.right)) << page.toStdString();
    EXPECT_FALSE(page.contains(c.wrong));
  }
}
