/*
 * Draws six pages of number rules: signs, identities, inverses and inequalities, worked with the
 * values the user typed. WorkedExample picks the page, and the pages share four members, so a
 * value held for one page is also what another one reads. Several pages measure their longest text
 * first, choose a size and a start from it, and then print each line with its answer directly
 * after it, since the answer is placed from the pen. AnswersShown decides whether results or
 * placeholders appear, and on the inequalities page whether the number line is drawn.
 */
#include "topics/powers_rules/MathematicalRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/powers_rules/RuleWindow.h"

namespace zv {

namespace {

// An answer stands this far after the text it completes.
constexpr double AnswerGap = 10;

// The answer after the text just drawn on line y.
void printAnswer(int16_t y, const QString& text, int32_t colour, int16_t size = 10) {
  // The start is read from the pen, so this must directly follow the print of the text it
  // completes; another print in between would move the answer.
  PrintText(PenXAfter(AnswerGap), y, text, colour, size, Bold);
}

// Where a rule page's value (from x 300) and its two lines with their answer (the answer AnswerGap
// after each line) stand: at size 10 from x 200, smaller at most to 5 and, where even that passes
// the page's edge, further left, at most to 20. A long typed value ("0.000…012", written with
// every decimal) ran the answers past the edge.
struct RuleLayout {
  // One size and one start serve both lines, so they stay aligned even when just one of them is
  // long.
  int16_t valueSize, lineSize, lineX;
};
// The answer must be the text that will really be printed, because its width counts towards the
// fit. A page can therefore get another size when its answers are shown than when they are hidden.
RuleLayout ruleLayout(const QString& value, const QString& line1, const QString& line2,
                      const QString& answer) {
  const auto width = [&](int16_t points) {
    return std::max(SubSupWidth(line1, points, Bold), SubSupWidth(line2, points, Bold)) + AnswerGap +
           SubSupWidth(answer, points, Bold);
  };
  const int16_t lineSize = FittingSize(width, PageRight() - 200, 10, 5);
  // The start is the page's right edge less the width at the chosen size, held between 20 and 200.
  // If the edge were at 640, a width of 300 would give 340 and be held at 200, and a width of 500
  // would start at 140.
  return {FittingSize(value, PageRight() - 300, 10, 5, Bold), lineSize,
          static_cast<int16_t>(std::clamp(PageRight() - width(lineSize), 20.0, 200.0))};
}

// A reciprocal as the page writes it, at 7 significant digits: in plain digits from 10⁻⁹ to below
// 10¹⁵, else in standard form; a negative one in brackets. `written` gets the value written.
QString reciprocalText(double reciprocal, double& written) {
  // The value must not be 0, since the logarithm of 0 is not finite and could not be turned into a
  // power. The caller passes a reciprocal that was successfully derived.
  const double magnitude = std::fabs(reciprocal);
  const int power = static_cast<int>(std::floor(std::log10(magnitude)));
  if (magnitude >= 1e-9 && magnitude < 1e15) {
    // Seven significant digits need 6 - power decimals. For 1 / 82 = 0.01219512195 the power is
    // -2, so 8 decimals are kept: 0.01219512. From 10⁷ upwards the count would turn negative, and
    // the clamp holds it at 0.
    written = Round(reciprocal, std::clamp(6 - power, 0, 15));
    return TypedValueText(written);
  }
  // The value is scaled to one digit before the point, rounded to 6 decimals and scaled back,
  // which again leaves 7 significant digits. The reciprocal of 3 × 10¹⁵ has the power -16 and
  // becomes 3.333333 × 10⁻¹⁶.
  written = Round(reciprocal / std::pow(10.0, power), 6) * std::pow(10.0, power);
  const QString text = SignificantText(written, 7);
  return reciprocal < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// A figure in standard form in brackets where it is a factor or divisor: "(3.402823 × 10³⁸)".
QString factorText(const QString& figure) {
  // A multiply sign inside the figure marks standard form. A figure that already opens with a
  // bracket, such as a negative one from reciprocalText, is left alone so that it does not get a
  // second pair.
  return figure.contains(MultiplySign()) && !figure.startsWith(QLatin1Char('('))
             ? QLatin1Char('(') + figure + QLatin1Char(')')
             : figure;
}

}  // namespace

// Returns four finished statements about the two values, and the page prints them in this order.
// For 5 and 3 they are "5 > 3 is TRUE", "5 < 3 is FALSE", "5 >= 3 is TRUE" and "5 <= 3 is FALSE".
// The three conditions exclude one another, so one list at most is filled in; values that cannot
// be ordered (NaN) give an empty list.
QStringList InequalityStatements(double v1, double v2) {
  const QString a = TypedValueText(v1), b = TypedValueText(v2);
  // The lambda does not test the relation itself: the caller states whether it holds, so each flag
  // below must agree with the condition of its own line.
  const auto line = [&](const char* op, bool holds) {
    return a + QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ') + b +
           (holds ? QStringLiteral(" is TRUE") : QStringLiteral(" is FALSE"));
  };
  QStringList lines;
  if (v1 < v2) lines = {line("<", true), line(">", false), line("<=", true), line(">=", false)};
  if (v1 > v2) lines = {line(">", true), line("<", false), line(">=", true), line("<=", false)};
  // For equal values the two strict relations are false and the two that allow equality are true.
  if (v1 == v2) lines = {line(">", false), line("<", false), line(">=", true), line("<=", true)};
  return lines;
}

MathematicalRules::MathematicalRules()
    : RuleWindow(QStringLiteral("MathematicalRules"), QStringLiteral("MATHEMATICAL RULES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

// The rows stand in the order of the cases in WorkedExample. Rows 0 and 5 share NumberA and
// NumberB, rows 1 and 3 share RealX, and rows 2 and 4 share RealN, and the rows that share a
// member repeat the same number for it. Just the last row sets a limit, 100, which is also where
// the scale of the number line ends.
const SubTopicTable& MathematicalRules::SubTopics() const {
  using M = MathematicalRules;
  const QString integer = QStringLiteral("Integer No."), decimal = QStringLiteral("Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  // Built once, on the first call, so the reference returned stays valid afterwards.
  static const SubTopicTable table = {{
      {tools, editor, {{"Number a", &M::NumberA, 25, integer}, {"Number b", &M::NumberB, -30, integer}}},
      {tools, editor, {{"Real Number", &M::RealX, 86.2, decimal}}},
      {tools, editor, {{"Real Number", &M::RealN, -256.35, decimal}}},
      {tools, editor, {{"Value x", &M::RealX, 86.2, decimal}}},
      {tools, editor, {{"Value n", &M::RealN, -256.35, decimal}}},
      {tools,
       editor,
       {{"Number v1", &M::NumberA, 25, decimal, LabelForm::Value, AtMost(100)},
        {"Number v2", &M::NumberB, -30, decimal, LabelForm::Value, AtMost(100)}}},
  }};
  return table;
}

// The tool tip is set before the page is chosen, so it is the same for all sub-topics. A number
// outside 0 to 5 sets it and draws no page.
void MathematicalRules::WorkedExample(int32_t subTopic) {
  Picture1->picture().setToolTipText(QStringLiteral("Click Calculations tool bar button for result."));
  switch (subTopic) {
    case 0:
      SignRulesPage();
      break;
    case 1:
      AdditionIdentityPage();
      break;
    case 2:
      MultiplicationIdentityPage();
      break;
    case 3:
      AdditiveInversePage();
      break;
    case 4:
      MultiplicativeInversePage();
      break;
    case 5:
      InequalitiesPage();
      break;
    default:
      break;
  }
}

void MathematicalRules::SignRulesPage() {
  setPageCaption(QStringLiteral("Sign Rules."));
  // Both results are derived before anything is drawn. With 25 and -30 the product is -750 and the
  // quotient about -0.83, so both show the rule of unlike signs.
  const std::optional<double> product = Derive([this] { return multiplySingle(NumberA, NumberB); });
  const std::optional<double> quotient = Derive([this] { return checkedDivWithinSingle(NumberA, NumberB); });
  const QString a = TypedValueText(NumberA), b = TypedValueText(NumberB);

  DrawDivider(60, 5);
  DrawDivider(200, 5);
  PrintParagraph(350, 10, 20, {QStringLiteral("Number a = ") + a, QStringLiteral("Number b = ") + b}, 1, 10,
                 Bold);
  PrintText(200, 80, AnswerWorking(a + Times() + b + QStringLiteral(" = "), product), 9, 10, Bold);
  printAnswer(80, AnswerText(product), 13);
  PrintText(200, 130, AnswerWorking(a + DividedBy() + b + QStringLiteral(" = "), quotient), 2, 10, Bold);
  // Only the quotient can meet a zero divisor, so the flag is passed here and not for the product.
  printAnswer(130, AnswerText(quotient, QStringLiteral("?"), NumberB == 0), 13);

  PrintText(20, 235, QStringLiteral("Multiplying          Dividing"), 12, 8, Bold);
  // Prints one row of the table: the same pair of signs multiplied and divided, with the one
  // outcome that holds for both.
  const auto rule = [&](int16_t y, const char* first, const char* second, const char* result) {
    const QString f = QLatin1String(first), s = QLatin1String(second);
    PrintText(20, y,
              f + Times() + s + QStringLiteral("   and  ") + f + DividedBy() + s +
                  QStringLiteral("   result ") + QLatin1String(result),
              12, 8, Bold);
  };
  rule(250, "(+a)", "(+b)", "positive");
  rule(265, "(-a)", "(-b)", "positive");
  rule(280, "(+a)", "(-b)", "negative");
  rule(295, "(-a)", "(+b)", "negative");
  ExampleHeading(520, 260, QStringLiteral("Example."));
  ExampleLine(520, 280, QStringLiteral("a = (-55) : b = (-63)"));
}

void MathematicalRules::AdditionIdentityPage() {
  setPageCaption(QStringLiteral("Identity Law for Addition."));
  const QString x = TypedValueText(RealX);
  // The sum is x itself, as typed: rounded it read -12.345 + 0 = -12.35.
  const QString answer = QStringLiteral(" = ") + (AnswersShown() ? x : QStringLiteral("x"));
  // For 86.2 the lines read "86.2 + 0" and " 0 + 86.2", each followed by " = 86.2", or by " = x"
  // while the answers are hidden.
  const QString value = QStringLiteral("Real number x = ") + x, line1 = x + QStringLiteral(" + 0"),
                line2 = QStringLiteral(" 0 + ") + x;
  // Both lines are measured together with the answer before the first print, because they share
  // one size and one start.
  const RuleLayout layout = ruleLayout(value, line1, line2, answer);
  DrawDivider(60, 14);
  DrawDivider(200, 14);
  PrintText(300, 30, value, 5, layout.valueSize, Bold);
  PrintText(layout.lineX, 80, line1, 6, layout.lineSize, Bold);
  printAnswer(80, answer, 12, layout.lineSize);
  PrintText(layout.lineX, 120, line2, 4, layout.lineSize, Bold);
  printAnswer(120, answer, 12, layout.lineSize);
  PrintParagraph(20, 250, 20,
                 {QStringLiteral("An identity leaves any number unchanged"),
                  QStringLiteral("when combined with it."), QStringLiteral("Identity = 0")},
                 9, 8, Bold);
  ExampleHeading(420, 260, QStringLiteral("Examples."));
  ExampleLine(420, 280, QStringLiteral("Numbers = 45.63, 12.96, (-4.5)"));
}

void MathematicalRules::MultiplicationIdentityPage() {
  setPageCaption(QStringLiteral("Identity Multiplication Law."));
  const QString n = TypedValueText(RealN);
  // The product is n itself, as typed.
  const QString answer = QStringLiteral(" = ") + (AnswersShown() ? n : QStringLiteral("n"));
  // The value and both orders of the product are built first, since ruleLayout needs the complete
  // texts to measure them.
  const QString value = QStringLiteral("Real number n = ") + n, line1 = n + Times() + QStringLiteral("1"),
                line2 = QStringLiteral("1") + Times() + n;
  const RuleLayout layout = ruleLayout(value, line1, line2, answer);
  DrawDivider(60, 11);
  DrawDivider(200, 11);
  PrintText(300, 30, value, 6, layout.valueSize, Bold);
  PrintText(layout.lineX, 80, line1, 4, layout.lineSize, Bold);
  printAnswer(80, answer, 9, layout.lineSize);
  PrintText(layout.lineX, 120, line2, 12, layout.lineSize, Bold);
  printAnswer(120, answer, 9, layout.lineSize);
  PrintParagraph(20, 250, 15,
                 {QStringLiteral("A real number n multiplied by 1"), QStringLiteral("leaves n unchanged."),
                  QStringLiteral("n") + Times() + QStringLiteral("1 = n"),
                  QStringLiteral("1") + Times() + QStringLiteral("n = n")},
                 2, 8, Bold);
  ExampleHeading(420, 260, QStringLiteral("Examples."));
  ExampleLine(420, 280, QStringLiteral("Numbers = 125.96, 5, 145"));
}

void MathematicalRules::AdditiveInversePage() {
  setPageCaption(QStringLiteral("Inverse Addition."));
  // The inverse is written from the negated value, so a negative x gives a positive inverse.
  const QString x = TypedValueText(RealX), minusX = TypedValueText(-RealX);
  // The sum of a value and its inverse is 0 whatever the value: a fixed text.
  const QString answer = QStringLiteral(" = ") + (AnswersShown() ? QStringLiteral("0") : QStringLiteral("?"));
  // The two lines hold the same two terms in opposite order, to show that the order does not
  // change the sum.
  const QString value = QStringLiteral("Value x = ") + x, line1 = x + QStringLiteral(" + ") + minusX,
                line2 = minusX + QStringLiteral(" + ") + x;
  const RuleLayout layout = ruleLayout(value, line1, line2, answer);
  DrawDivider(60, 13);
  DrawDivider(200, 13);
  PrintText(300, 30, value, 1, layout.valueSize, Bold);
  PrintText(layout.lineX, 80, line1, 12, layout.lineSize, Bold);
  printAnswer(80, answer, 5, layout.lineSize);
  PrintText(layout.lineX, 120, line2, 2, layout.lineSize, Bold);
  printAnswer(120, answer, 5, layout.lineSize);
  PrintParagraph(
      20, 250, 15,
      {QStringLiteral("The value x will be cancelled when"), QStringLiteral("added to its inverse (-x)."),
       QStringLiteral("x + (-x) = 0"), QStringLiteral("(-x) + x = 0")},
      6, 8, Bold);
  ExampleHeading(420, 260, QStringLiteral("Examples."));
  ExampleLine(420, 280, QStringLiteral("Numbers = 18.56, 5.6, 99"));
}

void MathematicalRules::MultiplicativeInversePage() {
  setPageCaption(QStringLiteral("Inverse Multiplication."));
  // Left empty when the division fails, as it does for n = 0. The answer and the explanation below
  // both depend on whether it has a value.
  const std::optional<double> reciprocal = Derive([this] { return checkedDivWithinSingle(1, RealN); });
  const QString n = TypedValueText(RealN);
  // A value times its reciprocal is 1; 0 has no reciprocal, so no product either.
  const QString answer =
      AnswerText(reciprocal ? std::optional<double>(1) : std::nullopt, QStringLiteral("?"), RealN == 0);
  // The value and the product with its answer at 10, smaller where a long typed value would take
  // them past the page's edge.
  const QString value = QStringLiteral("Value n = ") + n, prefix = factorText(n) + Times();
  // This page does not use ruleLayout, because its product holds a fraction, which FractionWidth
  // has to measure. The value starts at x 350 and the product at x 150, so each is fitted to its
  // own room.
  const int16_t valueSize = FittingSize(value, PageRight() - 350, 10, 5, Bold);
  const int16_t size = FittingSize(
      [&](int16_t points) {
        return FractionWidth(points, prefix, FlagFalse, QStringLiteral("1"), n, Bold) + AnswerGap +
               SubSupWidth(QStringLiteral(" = ") + answer, points, Bold);
      },
      PageRight() - 150, 10, 5);
  DrawDivider(60, 3);
  DrawDivider(200, 3);
  PrintText(350, 10, value, 5, valueSize, Bold);
  PrintFraction(150, 90, size, prefix, 12, FlagFalse, QStringLiteral("1"), n, Bold);
  // The answer is set at the fraction's size, the same one that was used to measure the two
  // together.
  printAnswer(90, QStringLiteral(" = ") + answer, 9, size);
  // Where the reciprocal exists, its value and the check are printed. The other branch explains n
  // = 0; a division that failed for another reason prints neither.
  if (AnswersShown() && reciprocal) {
    // The reciprocal is 1 ÷ n, written to enough digits that n times it is 1 where it is exact and
    // within a millionth of 1 where it is rounded ("≈" then on both lines).
    double written = 0;
    // This call fills in the rounded value, which the test for exactness needs, so it must come
    // first.
    const QString r = reciprocalText(*reciprocal, written);
    // A product has at most as many decimals as its two factors together, so rounding there
    // removes binary noise but not a real difference. For n = 0.0025 the reciprocal is 400 and the
    // product, at 4 decimals, is 1: "=". For n = 82 the rounded 0.01219512 gives 0.99999984 at 8
    // decimals, so "≈" is written.
    const bool exact = Round(RealN * written, std::min(TypedPlaces(RealN) + TypedPlaces(written), 15)) == 1;
    const QString sign =
        exact ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
    // Both lines take the same sign, since a rounded reciprocal also makes the product
    // approximate.
    PrintParagraph(20, 150, 20,
                   {QStringLiteral("Reciprocal of n = 1") + DividedBy() + factorText(n) + sign + r,
                    factorText(n) + Times() + factorText(r) + sign + QStringLiteral("1")},
                   6, 8, Bold);
  } else if (AnswersShown() && RealN == 0) {
    PrintText(20, 150, QStringLiteral("0 has no reciprocal: ") + DivisionByZeroWords() + QLatin1Char('.'), 6,
              8, Bold);
  }
  PrintParagraph(
      20, 250, 15,
      {QStringLiteral("The multiplicative inverse of (n) is"), QStringLiteral("the reciprocal of (n).")}, 2,
      8, Bold);
  PrintFraction(20, 290, 8, QStringLiteral("n") + Times(), 2, FlagFalse, QStringLiteral("1"),
                QStringLiteral("n"), Bold);
  printAnswer(290, QStringLiteral(" = 1"), 2, 8);
  ExampleHeading(420, 260, QStringLiteral("Examples."));
  ExampleLine(420, 280, QStringLiteral("Numbers = 0.0025, 16.6, 82"));
}

void MathematicalRules::InequalitiesPage() {
  setPageCaption(QStringLiteral("Inequalities."));
  constexpr int16_t valuesX = 450;
  PrintText(valuesX, 10, QStringLiteral("Value v1 = ") + TypedValueText(NumberA), 1, 10, Bold);
  PrintText(valuesX, 30, QStringLiteral("Value v2 = ") + TypedValueText(NumberB), 4, 10, Bold);
  PrintText(420, 300, QStringLiteral("Select calculations to show the 'number line'."), 8, 8, Regular);
  // The statements appear whether or not the answers are shown; only the number line waits for
  // them.
  const QStringList statements = InequalityStatements(NumberA, NumberB);
  // The statements start further left (to 20) where the longest would reach the values.
  int16_t widest = 0;
  for (const QString& statement : statements) widest = std::max(widest, SubSupWidth(statement, 10, Bold));
  // The start leaves 10 free before the values at x 450 and is held between 20 and 150. A widest
  // statement of 290 still starts at 150, and one of 350 moves to 90.
  const auto x = static_cast<int16_t>(std::clamp(valuesX - 10 - widest, 20, 150));
  const int32_t colours[] = {9, 4, 2, 5};
  // The second limit keeps the index within the four colours. An empty list prints nothing.
  for (int i = 0; i < statements.size() && i < 4; ++i)
    PrintText(x, static_cast<int16_t>(30 + 20 * i), statements[i], colours[i], 10, Bold);
  if (AnswersShown()) drawNumberLine();
  PrintText(20, 240, QStringLiteral("Where one value is greater or less than another value."), 6, 8, Bold);
  PrintText(20, 255, QStringLiteral("v1 > v2   v1 greater than v2."), 9, 8, Bold);
  PrintText(20, 270, QStringLiteral("v1 < v2   v1 less than v2."), 4, 8, Bold);
  PrintText(20, 285, QStringLiteral("v1 >= v2  v1 greater than or equal to v2."), 2, 8, Bold);
  PrintText(20, 300, QStringLiteral("v1 <= v2  v1 less than or equal to v2."), 5, 8, Bold);
  ExampleHeading(490, 260, QStringLiteral("Example."));
  ExampleLine(490, 280, QStringLiteral("v1 = (-55) : v2 = (-63)"));
}

void MathematicalRules::drawNumberLine() {
  DrawLine(0, 30, 187, 0, 620, 0, 0, BoxKind::Line);
  PrintText(30, 190, QStringLiteral("More Negative."), 8, 8, Regular);
  PrintText(570, 190, QStringLiteral("More Positive."), 8, 8, Regular);
  PrintText(550, 205, QStringLiteral("Number Line."), 8, 8, Bold, LineUnderline);
  // Writes the scale from -100 to 100 in steps of 20, with labels 60 apart. That is 3 units of x
  // for each unit of value, the same factor the markers use, so the two must change together.
  for (int k = 0; k <= 10; ++k)
    PrintText(static_cast<int16_t>(25 + 60 * k), 175, ValueText(static_cast<double>(-100 + 20 * k)), 8, 8,
              Regular);
  // A value maps to x 3v + 328 (its label starts 23 further left, and ends on the page); a value
  // whose label would lie beyond the 16-bit coordinates gets no marker. v1's marker rises through
  // the row of v2's label: where it would strike that label through, the label stands beside the
  // marker, on v2's side where the page has room.
  const double v1 = NumberA, v1Marker = 3.0 * v1 + 328;
  // Draws the label and the vertical marker for one value. The marker stays at the value's true
  // place even when its label is moved to fit the page or to clear the other marker.
  const auto marker = [v1, v1Marker](double v, const QString& label, int16_t labelY, int16_t lineTop,
                                     int32_t colour, bool clearOfV1) {
    // The result is empty when the label's x does not fit in 16 bits, and the value is then
    // skipped before anything is drawn.
    const std::optional<int16_t> at = Derive<int16_t>([v] { return 3.0 * v + 305; });
    if (!at) return;
    const double width = SubSupWidth(label, 8, Bold);
    double x = std::min<double>(*at, PageRight() - width);
    // The margin of 3 counts a near miss as a strike too. With v1 = 25 the marker stands at 403,
    // and for v2 = 30 the label starts at 395, so it would be struck.
    if (clearOfV1 && v1Marker > x - 3 && v1Marker < x + width + 3) {
      const double right = v1Marker + 4, left = v1Marker - 4 - width;
      const bool rightFits = FitsOnRow(width, right);
      // With v1 = 25, a label 40 wide moves to 407 for v2 = 30, and to 359 for v2 = 20. The left
      // side also serves when the right has no room, and the right when the left would pass the
      // page's start.
      x = (v >= v1 && rightFits) || left < 0 ? right : left;
    }
    PrintText(static_cast<int16_t>(std::lround(x)), labelY, label, colour, 8, Bold);
    // The marker runs from lineTop down to y 175, the row of the scale's labels, so its height is
    // the difference: 40 for v1 and 20 for v2.
    DrawLine(0, 3.0 * v + 328, lineTop, 0, 0, static_cast<double>(175 - lineTop), colour, BoxKind::Line);
  };
  // The label of v1, at y 120, lies above the top of v2's marker at 155 and needs no clearing. The
  // label of v2, at y 140, lies in the span of v1's marker, so only that call asks for it.
  marker(NumberA, QStringLiteral("v1 = ") + TypedValueText(NumberA), 120, 135, 1, false);
  marker(NumberB, QStringLiteral("v2 = ") + TypedValueText(NumberB), 140, 155, 4, true);
}

}  // namespace zv
