/*
 * Draws seven worked pages on solving an equation for x: four use the typed N1 and Result, three
 * use random numbers. WorkedExample picks the page by sub-topic index, in the order of the rows
 * that SubTopics returns. The arithmetic sits in free functions apart from the drawing:
 * SimpleAnswerText serves the typed pages, and the three Solve functions turn one set of random
 * values into the texts and numbers a page prints. Pages are drawn from top to bottom, and many
 * pieces take their x from where the last one ended, so the order of the print calls is part of
 * the layout.
 */
#include "topics/algebra/LinearEquations.h"

#include <cmath>
#include <cstddef>
#include <numeric>

#include "framework/DrawMacro.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

int16_t drawOneToNine() { return static_cast<int16_t>(std::floor(Rnd() * 9.0) + 1); }

// A note beside a worked line: colour 0, size 8, not bold.
void Note(int16_t x, int16_t y, const QString& text) { PrintText(x, y, text, 0, 8, Regular); }

// The two note lines that end every random equation page.
void MoveNote(int16_t y1, int16_t y2) {
  // The second row's position goes in as a row step: 265 and 285 give 20, 280 and 295 give 15.
  PrintParagraph(20, y1, static_cast<int16_t>(y2 - y1),
                 {QStringLiteral("Move number or variable to other side "),
                  QStringLiteral("of equals (=) and change sign.")},
                 0, 8, Regular);
}

// The heading of the random equation pages.
void RandomHeading() {
  PrintText(80, 10, QStringLiteral("Using random variable values. Find x"), 8, 10, Bold);
}

// The example column of the simple equation pages.
void SimpleExample(const QString& value, const QString& expression) {
  ExampleColumn(490, 235, {value}, 275, {expression});
}

}  // namespace

// All four numbers are drawn at every call, even where a page uses fewer. Nothing is kept between
// calls, so a page that wants one set throughout must hold on to the returned struct.
LinearRandomValues DrawRandomValues() {
  Randomize();
  LinearRandomValues v;
  v.n1 = drawOneToNine();
  v.n2 = drawOneToNine();
  v.n3 = drawOneToNine();
  v.n4 = drawOneToNine();
  return v;
}

// Rearranges the equation of sub-topics 0 to 3 for x. With n1 = 5 and result = 2 the answers are 2
// / 5 = 0.4, 2 - 5 = -3, 2 + 5 = 7 and 2 × 5 = 10. Only the division goes through Derive and so
// may come back empty; the other three have an answer for every pair of inputs, and an index
// outside 0 to 3 has none.
std::optional<QString> SimpleAnswerText(int32_t subTopic, int16_t n1, int16_t result) {
  switch (subTopic) {
    case 0:
      return Derive<QString>([&] { return ValueText(checkedDiv(result, n1)); });
    // Worked in 32 bits: the sum, difference or product of two 16-bit numbers always fits.
    case 1:
      return ValueText(int32_t{result} - n1);
    case 2:
      return ValueText(int32_t{result} + n1);
    case 3:
      // The largest product, -32768 × -32768 = 1073741824, is still below the 32-bit limit of
      // 2147483647.
      return ValueText(int32_t{result} * n1);
    default:
      return std::nullopt;
  }
}

// Gathers x on the left and the numbers on the right: (n1 - n3)x = -n2 - n4. For 7, 3, 2, 5 that
// is 5x = -8, so x = -1.6. Empty unless n1 > n3, which rules out both a zero divisor and a
// negative coefficient. With numbers from 1 to 9 the sum lies between -18 and -2, so x is always
// negative.
std::optional<Equation5Working> SolveEquation5(const LinearRandomValues& v) {
  const int coefficient = v.n1 - v.n3;
  if (coefficient <= 0) return std::nullopt;
  const int sum = -v.n2 - v.n4;
  const double x = static_cast<double>(sum) / coefficient;
  // Filled by position, so the order here must follow the struct's members. The sum goes in twice,
  // in two text forms, and swapping those would still compile.
  return Equation5Working{ValueText(coefficient), PlainText(sum), ValueText(sum), ValueText(x), x};
}

// Works backwards: n4 is taken as the solution x, and the equation's n3 is calculated from it, not
// taken from v.n3. For n1 = 2, n2 = 3, n4 = 5, n3 is 10 - 5 / 3, shown as 8.33; P is 8.33 × 3 =
// 24.99, Q is 6 and Q - 1 is 5. Q - 1 is the page's last divisor, hence no working for Q = 1.
std::optional<Equation6Working> SolveEquation6(const LinearRandomValues& v) {
  const int q = v.n1 * v.n2;
  if (q == 1) return std::nullopt;
  const double x = v.n4;
  Equation6Working w;
  w.n3 = ValueText(v.n1 * x - x / v.n2);
  // P from n3 as the page shows it, so that every line holds for the numbers it shows.
  w.p = ValueText(ShownNumber(w.n3) * v.n2);
  w.q = ValueText(q);
  w.qLessOne = ValueText(q - 1);
  w.x = v.n4;
  return w;
}

// Multiplies x / n1 = n2 / n3 by m, the least common multiple of n1 and n3, to get ax = b. For 4,
// 5, 6: m = 12, a = 3, b = 12 × 5 / 6 = 10 and x = 3.33. As m is a multiple of both denominators,
// a and b are whole numbers. n1 and n3 must not be 0.
Equation7Working SolveEquation7(const LinearRandomValues& v) {
  const double m = std::lcm(v.n1, v.n3);
  const double a = m / v.n1, b = m * v.n2 / v.n3;
  return {ValueText(m), ValueText(a), ValueText(b), ValueText(b / a), b / a};
}

// Two inputs for Number n1 and Result, and two triggers for the random rows, which have the most
// buttons; a longer row in SubTopics needs these counts raised with it.
LinearEquations::LinearEquations()
    : TopicWindow(QStringLiteral("LinearEquations"), QStringLiteral("LINEAR EQUATIONS"), Slot) {
  createInputs(2);
  createTriggers(2);
}

const SubTopicTable& LinearEquations::SubTopics() const {
  using L = LinearEquations;
  const QString integer = QStringLiteral("Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  // A value beyond 16 bits keeps the one in use, and the label shows it again.
  const SubTopicRow simple = {tools,
                              {QStringLiteral("Equation Editor")},
                              {
                                  {"Number n1", &L::N1, 5, integer, LabelForm::Value, KeepOld(NoLimit())},
                                  {"Result", &L::Result, 2, integer, LabelForm::Value, KeepOld(NoLimit())},
                              }};
  // Drawn 60 units right.
  const SubTopicRow random = {
      tools, {QStringLiteral("Equation Editor"), QStringLiteral("New Values")}, {}, 60};
  // A row's position is its sub-topic index and must match the cases in WorkedExample: 0 to 3
  // typed, 4 to 6 random. Being static, the table is built at the first call only, so the
  // reference returned stays valid.
  static const SubTopicTable table = {{simple, simple, simple, simple, random, random, random}};
  return table;
}

// Cases 4 to 6 draw fresh numbers whenever they run, so calling this again for the same sub-topic
// shows another equation. An index outside 0 to 6 draws nothing.
void LinearEquations::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      LinearEquation1Page();
      break;
    case 1:
      LinearEquation2Page();
      break;
    case 2:
      LinearEquation3Page();
      break;
    case 3:
      LinearEquation4Page();
      break;
    case 4:
      LinearEquation5Page();
      break;
    case 5:
      LinearEquation6Page();
      break;
    case 6:
      LinearEquation7Page();
      break;
    default:
      break;
  }
}

// Button 1 exists only on the random rows. No numbers are stored or cleared here, since those
// pages draw their own as they are drawn.
void LinearEquations::Trigger_Click(int16_t index) {
  if (index == 0) TopicWindow::Trigger_Click(index);
  if (index == 1) results();  // new random values
}

// --- Simple equations ---

void LinearEquations::PrintEquationHeader(QString& n1Text, QString& resultText) {
  // Both texts are set before anything is printed and handed back, so the caller's later rows use
  // the same wording as this heading. Callers must run this before they use either string.
  n1Text = ValueText(N1);
  resultText = ValueText(Result);
  PrintText(50, 15, QStringLiteral("If "), 8, 10, Bold);
  PrintText(PenXAfter(10), 15, QStringLiteral("n1 = ") + n1Text, 1, 10, Bold);
  PrintText(PenXAfter(10), 15, QStringLiteral("and the "), 8, 10, Bold);
  PrintText(PenXAfter(10), 15, QStringLiteral("Result = ") + resultText, 1, 10, Bold);
  PrintText(PenXAfter(10), 15, QStringLiteral("determine value of x"), 8, 10, Bold);
}

void LinearEquations::LinearEquation1Page() {
  setPageCaption(QStringLiteral("Simple Linear Equation. n1x"));
  QString n1, r;
  PrintEquationHeader(n1, r);
  // Kept optional, unlike on the other typed pages, because a quotient may have no value; the
  // answer row is then left out.
  const std::optional<QString> x = SimpleAnswerText(0, N1, Result);
  DrawDivider(40, 5);
  DrawDivider(220, 5);
  PrintText(140, 55, n1 + QStringLiteral("x = ") + r, 12, 10, Bold);
  if (N1 == 0) {
    // Nothing can be divided by 0: the page says what 0x = Result means instead.
    PrintParagraph(
        140, 90, 20,
        {QStringLiteral("0x is 0 for every x, and ") + DivisionByZeroWords() + '.',
         Result == 0 ? QStringLiteral("0 = 0: every value of x satisfies the equation.")
                     : QStringLiteral("0 is not ") + r + QStringLiteral(": no value of x satisfies it.")},
        2, 9, Bold);
  } else {
    // Starts where the equation at row 55 ended, so nothing may be printed between the two.
    Note(PenXAfter(10), 55, QStringLiteral("divide each side by ") + n1);
    // Each side divided: n1x/n1 = Result/n1, a statement of its own. Begun with "=", the row went
    // on from n1x = Result above, as if Result were n1x/n1.
    PrintFraction(140, 90, 10, QString(), 5, 0, n1 + QStringLiteral("x"), n1, Bold);
    PrintFraction(PenXAfter(10), 90, 10, QString(), 9, FlagTrue, r, n1, Bold);
    Note(PenXAfter(10), 93, QStringLiteral("Cancel ") + n1 + QStringLiteral("s"));
    PrintFraction(140, 125, 10, QStringLiteral("x"), 2, FlagTrue, r, n1, Bold);
    // The exact quotient goes along with its written form, so that a rounded answer such as 0.33
    // for 1 / 3 can be told from an exact one. Without the cast, 2 / 5 would be divided as
    // integers and give 0.
    if (x)
      PrintText(140, 155, ResultLine(QStringLiteral("x = "), static_cast<double>(Result) / N1, *x), 4, 10,
                Bold);
  }
  PrintText(20, 260, QStringLiteral("Equation 1. n1x = Result"), 12, 8, Bold);
  PrintText(20, 285, QStringLiteral("x is the only unknown variable."), 4, 8, Bold);
  SimpleExample(QStringLiteral("n1 (a) = 55 : x = ?"),
                QStringLiteral("a") + Times() + QStringLiteral("x = result"));
}

// Shared by x + n1 and x - n1, which differ in signs, wording and colours. For n1 = 5 and Result =
// 2 the first reads x + 5 = 2, then x + 5 - 5 = 2 - 5, then x = -3. The empty fallback for the
// answer isn't reached for sub-topics 1 and 2, which always have a value.
void LinearEquations::drawMoveAcrossPage(const MoveAcrossPage& page) {
  QString n1, r;
  PrintEquationHeader(n1, r);
  const QString x = SimpleAnswerText(page.subTopic, N1, Result).value_or(QString());
  DrawDivider(40, page.ruleColour);
  DrawDivider(220, page.ruleColour);
  PrintText(140, 55, QStringLiteral("x") + page.sign + n1 + QStringLiteral(" = ") + r, page.equationColour,
            10, Bold);
  Note(PenXAfter(10), 55, page.notePrefix + n1 + page.noteSuffix);
  PrintText(140, 90,
            QStringLiteral("x") + page.sign + n1 + page.opposite + n1 + QStringLiteral(" = ") + r +
                page.opposite + n1,
            page.stepColour, 10, Bold);
  PrintText(140, 130, QStringLiteral("x = ") + x, page.answerColour, 10, Bold);
  PrintText(20, 260, page.footer, page.equationColour, 8, Bold);
  PrintText(20, 285, page.remark, page.remarkColour, 8, Bold);
  SimpleExample(page.example, page.expression);
}

void LinearEquations::LinearEquation2Page() {
  setPageCaption(QStringLiteral("Simple Linear Equation. x + n1"));
  // The leading 1 selects result - n1 in SimpleAnswerText and has to agree with the two signs
  // after it; otherwise the answer would not follow from the steps above it.
  drawMoveAcrossPage({1, QStringLiteral(" + "), QStringLiteral(" - "), 6, 9, 6, 2,
                      QStringLiteral("subtract "), QStringLiteral(" from each side of equals sign."),
                      QStringLiteral("Equation 2. x + n1 = Result"),
                      QStringLiteral("There is only one unknown variable."), 4,
                      QStringLiteral("n1 (a) = 256 : x = ?"), QStringLiteral("x + a = result")});
}

void LinearEquations::LinearEquation3Page() {
  setPageCaption(QStringLiteral("Simple Linear Equation. x - n1"));
  // The leading 2 selects result + n1, the inverse of the minus sign in the equation: x - 5 = 2
  // gives x = 7.
  drawMoveAcrossPage({2, QStringLiteral(" - "), QStringLiteral(" + "), 3, 4, 5, 6, QStringLiteral("add "),
                      QStringLiteral(" to each side."), QStringLiteral("Equation 3. x - n1 = Result"),
                      QStringLiteral("x is equal to n1 added to the result."), 2,
                      QStringLiteral("n1 (a) = 7 : x = ?"), QStringLiteral("x - a = result")});
}

void LinearEquations::LinearEquation4Page() {
  setPageCaption(QStringLiteral("Simple Linear Equation. x ") + DivideSign() + QStringLiteral(" n1"));
  QString n1, r;
  PrintEquationHeader(n1, r);
  // The product exists for n1 = 0 too, so an empty text can't signal that case; the page has to
  // test N1 itself before showing x.
  const QString x = SimpleAnswerText(3, N1, Result).value_or(QString());
  DrawDivider(40, 4);
  DrawDivider(220, 4);
  PrintFraction(140, 55, 10, QString(), 6, 0, QStringLiteral("x"), n1, Bold);
  PrintText(PenXAfter(10), 55, QStringLiteral(" = ") + r, 6, 10, Bold);
  if (N1 == 0) {
    // x over 0 has no value for any x, so no x gives the result: no x = 0 from "0 x Result".
    PrintParagraph(
        140, 90, 20,
        {QStringLiteral("x ") + DivideSign() + QStringLiteral(" 0: ") + DivisionByZeroWords() + ',',
         QStringLiteral("so no value of x satisfies the equation.")},
        5, 9, Bold);
  } else {
    Note(PenXAfter(10), 55, QStringLiteral("multiply each side by ") + n1);
    PrintFraction(140, 90, 10, QString(), 12, 0, QStringLiteral("x"), n1, Bold);
    PrintText(PenXAfter(10), 90, Times() + n1 + QStringLiteral(" = ") + r + Times() + n1, 12, 10, Bold);
    Note(PenXAfter(10), 90, QStringLiteral("cancel ") + n1 + QStringLiteral("s"));
    PrintText(150, 140, QStringLiteral("x = ") + x, 5, 10, Bold);
  }
  PrintFraction(20, 260, 8, QStringLiteral("Equation 4.   "), 6, 0, QStringLiteral("x"), QStringLiteral("n1"),
                Bold);
  PrintText(PenXAfter(10), 260, QStringLiteral(" = Result"), 6, 8, Bold);
  PrintText(20, 285, QStringLiteral("Same as n1") + Times() + QStringLiteral("Result."), 3, 8, Bold);
  SimpleExample(QStringLiteral("n1 (a) = 23 : x = ?"), QStringLiteral("x / a = result"));
}

// --- Random equations ---

void LinearEquations::LinearEquation5Page() {
  setPageCaption(QStringLiteral("Solving Linear Equation.  n1x + n2 = n3x - n4"));
  // Numbers are drawn until n1 > n3, so that the coefficient n1 - n3 is positive.
  LinearRandomValues v;
  std::optional<Equation5Working> w;
  // Of the 81 equally likely pairs of n1 and n3, 36 have n1 > n3, so a set is accepted after 2.25
  // draws on average.
  do {
    v = DrawRandomValues();
    w = SolveEquation5(v);
  } while (!w);
  const QString r1 = ValueText(v.n1), r2 = ValueText(v.n2), r3 = ValueText(v.n3), r4 = ValueText(v.n4);

  DrawDivider(40, 11);
  DrawDivider(220, 11);
  RandomHeading();
  PrintText(410, 240, QStringLiteral("n1 = ") + r1, 12, 8, Bold);
  PrintText(410, 255, QStringLiteral("n2 = ") + r2, 12, 8, Bold);
  PrintText(410, 270, QStringLiteral("n3 = ") + r3, 12, 8, Bold);
  PrintText(410, 285, QStringLiteral("n4 = ") + r4, 12, 8, Bold);
  PrintText(140, 50,
            r1 + QStringLiteral("x + ") + r2 + QStringLiteral(" = ") + r3 + QStringLiteral("x - ") + r4, 1,
            10, Bold);
  // Taken from the end of the first equation and shared by the notes below it, so it must be
  // computed right after that print. The next equation is longer by two brackets and a minus sign,
  // "7x - 2x = (-3) - 5" after "7x + 3 = 2x - 5", and uses up part of the gap.
  const int16_t notes = static_cast<int16_t>(PenXAfter(20) + 10);
  Note(notes, 45, QStringLiteral("move ") + r3 + QStringLiteral("x to L.H.S., change sign."));
  Note(notes, 55, QStringLiteral("move ") + r2 + QStringLiteral(" to R.H.S., change sign."));
  PrintText(140, 90,
            r1 + QStringLiteral("x - ") + r3 + QStringLiteral("x = (-") + r2 + QStringLiteral(") - ") + r4, 4,
            10, Bold);
  Note(notes, 91, QStringLiteral("subtract for each side."));
  PrintText(140, 130, w->coefficient + QStringLiteral("x = ") + w->bracketedSum, 2, 10, Bold);
  Note(notes, 131, QStringLiteral("divide ") + w->sum + QStringLiteral(" by ") + w->coefficient);
  PrintText(140, 170, ResultLine(QStringLiteral("x = "), w->x, w->answer), 5, 10, Bold);
  PrintText(20, 245, QStringLiteral("Equation 5.   n1x + n2 = n3x - n4"), 1, 8, Bold);
  MoveNote(265, 285);
}

void LinearEquations::LinearEquation6Page() {
  setPageCaption(QStringLiteral("Solving Linear Equation.  n1x - x ") + DivideSign() +
                 QStringLiteral(" n2 = n3"));
  // n1 = n2 = 1 gives 0x = 0, which every x satisfies: such numbers are drawn again.
  LinearRandomValues v;
  std::optional<Equation6Working> w;
  do {
    v = DrawRandomValues();
    w = SolveEquation6(v);
  } while (!w);
  // Here x is the text of the multiplication sign; the unknown appears as the literal "x", and its
  // value is w->x.
  const QString r1 = ValueText(v.n1), r2 = ValueText(v.n2), x = Times();

  DrawDivider(30, 13);
  DrawDivider(250, 13);
  RandomHeading();
  PrintText(410, 265, QStringLiteral("n1 = ") + r1, 4, 8, Bold);
  PrintText(410, 280, QStringLiteral("n2 = ") + r2, 4, 8, Bold);
  // The calculated right-hand side, such as 8.33, not the random v.n3.
  PrintText(410, 295, QStringLiteral("n3 = ") + w->n3, 4, 8, Bold);
  PrintFraction(100, 45, 10, r1 + QStringLiteral("x - "), 9, 0, QStringLiteral("x"), r2, Bold);
  PrintText(PenXAfter(10), 45, QStringLiteral(" = ") + w->n3, 9, 10, Bold);
  Note(PenXAfter(10), 50, QStringLiteral("Multiply each side by ") + r2);
  PrintFraction(100, 80, 10, r2 + x + QStringLiteral("(") + r1 + QStringLiteral("x -"), 5, 0,
                QStringLiteral("x"), r2, Bold);
  PrintText(PenXAfter(5), 80, QStringLiteral(") = ") + w->n3 + x + r2, 5, 10, Bold);
  Note(PenXAfter(10), 82, QStringLiteral("Calculate each side."));
  // Multiplying by n2 turns n1x into Qx and leaves x / n2 as n2x / n2, ready to cancel: 6x - 3x /
  // 3 = 24.99 for the numbers 2, 3 and 5.
  PrintFraction(100, 120, 10, w->q + QStringLiteral("x -"), 6, 0, r2 + QStringLiteral("x"), r2, Bold);
  PrintText(PenXAfter(5), 120, QStringLiteral(" = ") + w->p, 6, 10, Bold);
  Note(PenXAfter(15), 120, QStringLiteral("Cancel above and below the line."));
  PrintText(100, 155, w->q + QStringLiteral("x - x = ") + w->qLessOne + QStringLiteral("x = ") + w->p, 2, 10,
            Bold);
  PrintFraction(100, 190, 10, QStringLiteral("x"), 12, FlagTrue, w->p, w->qLessOne, Bold);
  // n3 written to two decimals leaves P / (Q - 1) only near the x the numbers were drawn from.
  const long double shownX = static_cast<long double>(ShownNumber(w->p)) / ShownNumber(w->qLessOne);
  // The sign is judged from the quotient of the numbers on the page against the whole x: 24.99 / 5
  // is 4.998, not quite 5, while n1 = 2, n2 = 2, x = 5 gives 15 / 3, exactly 5.
  PrintText(PenXAfter(5), 190, ResultSign(shownX, PlainText(w->x)) + PlainText(w->x), 12, 10, Bold);
  PrintText(20, 260, QStringLiteral("Equation 6.   n1x - (x ") + DivideSign() + QStringLiteral(" n2) = n3"),
            9, 8, Bold);
  MoveNote(280, 295);
}

void LinearEquations::LinearEquation7Page() {
  setPageCaption(QStringLiteral("Solving Linear Equation.  x ") + DivideSign() + QStringLiteral(" n1 = n2 ") +
                 DivideSign() + QStringLiteral(" n3"));
  // No redraw is needed: with n1, n2 and n3 from 1 to 9, every set has a solution.
  const LinearRandomValues v = DrawRandomValues();
  const Equation7Working w = SolveEquation7(v);
  const QString r1 = ValueText(v.n1), r2 = ValueText(v.n2), r3 = ValueText(v.n3);

  DrawDivider(30, 14);
  DrawDivider(220, 14);
  RandomHeading();
  PrintText(410, 240, QStringLiteral("n1 = ") + r1, 5, 8, Bold);
  PrintText(410, 255, QStringLiteral("n2 = ") + r2, 5, 8, Bold);
  PrintText(410, 270, QStringLiteral("n3 = ") + r3, 5, 8, Bold);
  // The working to its answer, then the check beside it, each read whole.
  const std::size_t workingFrom = OutputBox ? OutputBox->log().size() : 0;
  PrintFraction(140, 50, 10, QString(), 12, 0, QStringLiteral("x"), r1, Bold);
  PrintFraction(PenXAfter(10), 50, 10, QString(), 12, FlagTrue, r2, r3, Bold);
  PrintFraction(140, 90, 10, QString(), 9, 0, w.multiplier + QStringLiteral("x"), r1, Bold);
  PrintFraction(PenXAfter(10), 90, 10, QString(), 6, FlagTrue, w.multiplier + Times() + r2, r3, Bold);
  // Beside the second line's end, level with the first line.
  Note(PenXAfter(10), 52, QStringLiteral("Multiply by LCM of ") + r1 + QStringLiteral(" and ") + r3);
  PrintText(145, 130, w.a + QStringLiteral("x = ") + w.b, 2, 10, Bold);
  Note(PenXAfter(10), 132, QStringLiteral("Divide ") + w.b + QStringLiteral(" by ") + w.a);
  PrintText(145, 170, ResultLine(QStringLiteral("x = "), w.x, w.answer), 4, 10, Bold);
  // Must come after the last row of the working and before the first of the check, so that the
  // check's rows are not marked with it.
  if (OutputBox) MarkReadApart(*OutputBox, workingFrom);

  const std::size_t checkFrom = OutputBox ? OutputBox->log().size() : 0;
  PrintText(430, 125, QStringLiteral("Check."), 1, 8, Regular, LineUnderline);
  PrintFraction(425, 150, 8, QString(), 1, 0, QStringLiteral("x"), r1, Regular);
  PrintFraction(PenXAfter(10), 150, 8, QString(), 1, FlagTrue, r2, r3, Regular);
  // Reaches x by another route, n2 × n1 / n3: 5 × 4 / 6 = 3.33, the same as b / a = 10 / 3,
  // because the multiple m cancels out.
  PrintFraction(430, 175, 8, QStringLiteral("x"), 1, FlagTrue, ValueText(v.n2) + Times() + ValueText(v.n1),
                ValueText(v.n3), Regular);
  // Prints the answer of the working again; it is not calculated anew from the fraction above.
  PrintText(430, 195, ResultSign(w.x, w.answer) + w.answer, 1, 8, Regular);
  if (OutputBox) MarkReadApart(*OutputBox, checkFrom);
  PrintText(20, 245,
            QStringLiteral("Equation 7.   x ") + DivideSign() + QStringLiteral(" n1 = n2 ") + DivideSign() +
                QStringLiteral(" n3"),
            12, 8, Bold);
  MoveNote(265, 285);
}

}  // namespace zv
