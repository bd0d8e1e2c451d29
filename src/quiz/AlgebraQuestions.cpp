// Algebra questions: the distributive law (type 17), simplifying and evaluating fixed formulas
// (types 18 to 20), removing brackets (type 22), factorising (type 23) and solving a linear
// equation (type 24).
#include <QString>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

const QString Result = QStringLiteral("Result");

// A line break in a question text.
QString lineBreak() { return QStringLiteral("\n"); }

// Texts at x 10, one per y, in white at size 8: the lines of a worked solution. An empty text
// (a value that could not be worked) is left out.
struct WorkedLine {
  // Filled from braced lists, where only a constant that fits may narrow to int16_t; a y held in
  // an int variable would not compile.
  int16_t y;
  QString text;
};
// Every y is fixed by the caller, so a line left out leaves a gap and the lines below it keep
// their places.
void PrintWorkedLines(std::initializer_list<WorkedLine> lines) {
  for (const WorkedLine& line : lines)
    if (!line.text.isEmpty()) PrintText(10, line.y, line.text, 15, 8, Regular);
}

// " = " (or " ≈ " where the text rounds the answer) and the answer's text, or nothing when the
// answer could not be worked.
QString equalsAnswer(const std::optional<double>& answer, const QString& text) {
  // The sign is picked by comparing the exact answer with the text that will be shown. With no
  // answer the empty string makes PrintWorkedLines skip the line, so callers need no test of their
  // own.
  return answer ? ResultSign(*answer, text) + text : QString();
}

}  // namespace

// Works (b + c)a once and shows it as the end of both expansions. With a = 2, b = 3 and c = 4 the
// first reads 2 x (3 + 4) = 2 x 3 + 2 x 4 = 14, and the second has the factors the other way round
// with the same 14.
void DistributiveLawQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(DecimalKey, 25);
  const Operand b = q.operand(DecimalKey, 50);
  const Operand c = q.operand(DecimalKey, 75);
  // The worked solution writes the operands from their values through ValueText, while the page
  // and the question text use each operand's own text.
  const QString fa = ValueText(a.value), fb = ValueText(b.value), fc = ValueText(c.value);
  const std::optional<double> answer = Worked([&] { return (b.value + c.value) * a.value; });

  PrintText(50, 20, QStringLiteral("Variable a = ") + a.text, 11, 8, Regular);
  PrintText(50, 40, QStringLiteral("Variable b = ") + b.text, 11, 8, Regular);
  PrintText(50, 60, QStringLiteral("Variable c = ") + c.text, 11, 8, Regular);
  PrintText(30, 80, QStringLiteral("Multiplication and Addition."), 13, 8, Bold);
  Draw3dLine(95, 13, 2);
  PrintText(20, 115, QStringLiteral("a(b + c) = ab + ac"), 12, 8, Regular);
  PrintText(20, 135, QStringLiteral("(b + c)a = ba + ca"), 14, 8, Regular);

  // What is printed from here to onPage() belongs to the worked solution, with y counted from the
  // top again: y 30 here does not clash with the variables printed at 20 to 60 above.
  q.onCalc();
  // Called before the lines are printed because it returns the answer's text, which both
  // expansions end with. The solution and the choices so show the same rounding.
  const QString answerText = q.answerChoices(DecimalKey, answer, DecimalKey);
  PrintWorkedLines(
      {{30, fa + Times() + QStringLiteral("(") + fb + QStringLiteral(" + ") + fc + QStringLiteral(")")},
       {50, QStringLiteral(" = ") + fa + Times() + fb + QStringLiteral(" + ") + fa + Times() + fc},
       {70, equalsAnswer(answer, answerText)},
       {100, QStringLiteral("(") + fb + QStringLiteral(" + ") + fc + QStringLiteral(")") + Times() + fa},
       {120, QStringLiteral(" = ") + fb + Times() + fa + QStringLiteral(" + ") + fc + Times() + fa},
       {140, equalsAnswer(answer, answerText)}});

  // Back to the page before the rule and the question text are written. Each question function
  // here calls questionText() on the page's side, either before onCalc() or after a return like
  // this one.
  q.onPage();
  PrintText(20, 175, QStringLiteral("Numbers inside the brackets are multiplied"), 15, 8, Regular);
  PrintText(20, 190, QStringLiteral("by the number outside the brackets."), 15, 8, Regular);
  q.questionText(QStringLiteral("Find the result of the given formula by applying the following values to "
                                "variables a, b and c.") +
                 lineBreak() + QStringLiteral("a = ") + a.text + QStringLiteral(" : b = ") + b.text +
                 QStringLiteral(" : c = ") + c.text + QStringLiteral("."));
}

// Simplifies 8a + b + 4b to 8a + 5b, and the answer is worked from that shorter form. With a = 2
// and b = 3 it is 16 + 15 = 31. The solution shows the steps first in letters (y 25 to 65), then
// with the numbers put in (y 110 to 150).
void AlgebraAdditionQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(DecimalKey, 25);
  const Operand b = q.operand(DecimalKey, 50);
  const std::optional<double> answer = Worked([&] { return a.value * 8 + b.value * 5; });

  Draw3dLine(60, 12, 2);
  Draw3dLine(160, 12, 2);
  PrintText(20, 20, QStringLiteral("Variable a = ") + a.text, 14, 8, Regular);
  PrintText(20, 40, QStringLiteral("Variable b = ") + b.text, 14, 8, Regular);
  PrintText(100, 80, QStringLiteral("8a + b + 4b"), 13, 10, Bold);
  // The returned text is not kept here; the solution's last line formats the answer itself.
  q.answerChoices(DecimalKey, answer, Result);
  q.questionText(
      QStringLiteral("Simplify the formula shown and apply the following values to variables a and b "
                     "to find the result.") +
      lineBreak() + QStringLiteral("a = ") + a.text + QStringLiteral(" : b = ") + b.text +
      QStringLiteral("."));

  // Everything for the page is already done above, so this function ends on the solution's side
  // without going back to the page.
  q.onCalc();
  const QString x = MultiplySign();
  PrintWorkedLines(
      {{25, QStringLiteral(" = (8 ") + x + QStringLiteral(" a) + (1 ") + x + QStringLiteral(" b) + (4 ") + x +
                QStringLiteral(" b)")},
       {45, QStringLiteral("= (8 ") + x + QStringLiteral(" a) + (1 + 4)b")},
       {65, QStringLiteral("= 8a + 5b")},
       {110, QStringLiteral(" = (8 ") + x + QStringLiteral(" ") + a.text + QStringLiteral(") + (1 ") + x +
                 QStringLiteral(" ") + b.text + QStringLiteral(") + (4 ") + x + QStringLiteral(" ") + b.text +
                 QStringLiteral(")")},
       {130, QStringLiteral(" = (8 ") + x + QStringLiteral(" ") + a.text + QStringLiteral(") + (1 + 4) ") +
                 x + QStringLiteral(" ") + b.text},
       {150, QStringLiteral(" = 8 ") + x + QStringLiteral(" ") + a.text + QStringLiteral(" + 5 ") + x +
                 QStringLiteral(" ") + b.text}});
  // Kept apart from the list above because the text is made from *answer, which may be read only
  // when there is one. The steps before it are printed either way.
  if (answer) PrintWorkedLines({{170, ResultSign(*answer) + ValueText(*answer)}});
}

// Gathers the two terms in a, so 7a - 2b + 4a becomes 11a - 2b. With a = 3 and b = 5 the answer is
// 21 - 10 + 12 = 23, the same as 33 - 10. It falls below zero once 2b is more than 11a.
void AlgebraSubtractionQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(DecimalKey, 12);
  const Operand b = q.operand(DecimalKey, 14);
  // Worked term by term as the formula on the page is written, not from the simplified 11a - 2b
  // that the solution arrives at.
  const std::optional<double> answer = Worked([&] { return a.value * 7 - b.value * 2 + a.value * 4; });

  Draw3dLine(60, 13, 2);
  Draw3dLine(160, 13, 2);
  PrintText(20, 20, QStringLiteral("Variable a = ") + a.text, 12, 8, Regular);
  PrintText(20, 40, QStringLiteral("Variable b = ") + b.text, 12, 8, Regular);
  PrintText(135, 80, QStringLiteral("7a - 2b + 4a"), 14, 10, Bold);

  q.onCalc();
  const QString x = MultiplySign();
  PrintWorkedLines(
      {{25, QStringLiteral(" = (7 ") + x + QStringLiteral(" a) - (2 ") + x + QStringLiteral(" b) + (4 ") + x +
                QStringLiteral(" a)")},
       {45, QStringLiteral("= (7 + 4)a - 2b")},
       {65, QStringLiteral("= 11a - 2b")},
       {95, QStringLiteral(" = (7 ") + x + QStringLiteral(" ") + a.text + QStringLiteral(") - (2 ") + x +
                QStringLiteral(" ") + b.text + QStringLiteral(") + (4 ") + x + QStringLiteral(" ") + a.text +
                QStringLiteral(")")},
       {115, QStringLiteral("= (7 + 4) ") + x + QStringLiteral(" ") + a.text + QStringLiteral(" - 2 ") + x +
                 QStringLiteral(" ") + b.text},
       {135, QStringLiteral("= 11 ") + x + QStringLiteral(" ") + a.text + QStringLiteral(" - 2 ") + x +
                 QStringLiteral(" ") + b.text}});
  // The answer's line follows the six steps as a seventh, 20 below the last of them, and is
  // printed only when there is an answer to read.
  if (answer) PrintWorkedLines({{155, ResultSign(*answer) + ValueText(*answer)}});

  q.onPage();
  q.answerChoices(DecimalKey, answer, Result);
  q.questionText(QStringLiteral("Simplify the formula and insert the values a = ") + a.text +
                 QStringLiteral(" and b = ") + b.text + QStringLiteral(" to find the result."));
}

// Multiplies 3ab/4c by 6a²c/5ab. b, c and one a cancel, which leaves 18a²/20 = 9a²/10, so the
// answer depends on a alone: a = 10 gives 90. b and c are still drawn and shown, as the learner
// has to find out that they drop out.
void AlgebraMultiplicationQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(DecimalKey, 25);
  const Operand b = q.operand(DecimalKey, 50);
  const Operand c = q.operand(DecimalKey, 100);
  const std::optional<double> answer = Worked([&] { return std::pow(a.value, 2) * 9 / 10; });

  Draw3dLine(80, 15, 2);
  Draw3dLine(160, 15, 2);
  PrintText(20, 20, QStringLiteral("Variable a = ") + a.text, 10, 8, Regular);
  PrintText(20, 40, QStringLiteral("Variable b = ") + b.text, 10, 8, Regular);
  PrintText(20, 60, QStringLiteral("Variable c = ") + c.text, 10, 8, Regular);
  FractionAt(100, 110, 10, QString(), 14, false, QStringLiteral("3ab"), QStringLiteral("4c"), true);
  // Placed from where the first fraction left the pen, so it must be drawn straight after it;
  // anything drawn between the two would move it.
  FractionAt(AfterPen(10), 110, 10, Times(), 14, false,
             QStringLiteral("6a") + SquaredSign() + QStringLiteral("c"), QStringLiteral("5ab"), true);

  q.onCalc();
  const QString x = Times();
  // The rows of the solution, top to bottom: both fractions written out as factors, the same after
  // cancelling, their product 18 x a x a over 20, that halved to 9a² over 10, and last the number
  // put in for a. The row at y 160 has to stay last, because the result is added at the pen after
  // the loop.
  const struct {
    int16_t y;
    // An empty numerator2 marks a row with a single fraction.
    QString numerator, denominator, numerator2, denominator2;
  } lines[] = {
      {25, QStringLiteral("3") + x + QStringLiteral("a") + x + QStringLiteral("b"),
       QStringLiteral("4") + x + QStringLiteral("c"),
       QStringLiteral("6") + x + QStringLiteral("a") + x + QStringLiteral("a") + x + QStringLiteral("c"),
       QStringLiteral("5") + x + QStringLiteral("a") + x + QStringLiteral("b")},
      {60, QStringLiteral("3") + x + QStringLiteral("a"), QStringLiteral("4"),
       QStringLiteral("6") + x + QStringLiteral("a"), QStringLiteral("5")},
      {90,
       QStringLiteral("18") + x + QStringLiteral("a") + x + QStringLiteral("a"),
       QStringLiteral("20"),
       {},
       {}},
      {125, QStringLiteral("9") + x + QStringLiteral("a") + SquaredSign(), QStringLiteral("10"), {}, {}},
      {160, QStringLiteral("9") + x + a.text + SquaredSign(), QStringLiteral("10"), {}, {}},
  };
  for (const auto& line : lines) {
    FractionAt(10, line.y, 8, QString(), 15, true, line.numerator, line.denominator);
    // The second fraction follows the pen left by the first, with the times sign in front of it;
    // the three single-fraction rows skip this.
    if (!line.numerator2.isEmpty())
      FractionAt(AfterPen(10), line.y, 8, Times(), 15, false, line.numerator2, line.denominator2);
  }
  // The last line keeps two decimals, while the answers drop ".00" from a whole number.
  if (answer) {
    const QString text = FormatPattern(*answer, QStringLiteral("0.00"));
    // The sign comes with a space before it, which mid(1) takes off, as AfterPen(10) already
    // leaves the gap after the fraction. The sign is chosen against the two-decimal text printed
    // here, not against the text of the answer choices.
    TextAt(AfterPen(10), 160, ResultSign(*answer, text).mid(1) + text, 15);
  }

  q.onPage();
  q.answerChoices(DecimalKey, answer, Result);
  q.questionText(QStringLiteral("Simplify the formula and insert the values a = ") + a.text +
                 QStringLiteral(", b = ") + b.text + QStringLiteral(" and c = ") + c.text +
                 QStringLiteral(" to find the result."));
}

// Multiplies out 8a(a + c) + 5c(a - c) to 8a² + 13ac - 5c². With a = 2 and c = 3 that is 32 + 78 -
// 45 = 65, and the brackets as written give 80 - 15 = 65 too. A change to the formula has to be
// made in the answer, the bold text and the solution's steps alike.
void RemovingBracketsQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(IntegerKey, 25);
  const Operand c = q.operand(IntegerKey, 12);
  const std::optional<double> answer =
      Worked([&] { return (13 * c.value * a.value + a.value * a.value * 8) - c.value * c.value * 5; });

  Draw3dLine(50, 12, 2);
  Draw3dLine(150, 12, 2);
  PrintText(50, 15, QStringLiteral("a = ") + a.text, 13, 8, Regular);
  PrintText(50, 30, QStringLiteral("c = ") + c.text, 13, 8, Regular);
  PrintText(20, 70, QStringLiteral("8a(a + c) + 5c(a - c)"), 14, 8, Bold);
  // Kept for the last line of the solution, so that it shows the answer as the choices do.
  const QString answerText = q.answerChoices(DecimalKey, answer, Result);
  q.questionText(QStringLiteral("First simplify the formula by multiplying out the brackets and insert ") +
                 a.text + QStringLiteral(" for variable a and ") + c.text +
                 QStringLiteral(" for variable c."));

  q.onCalc();
  const QString x = Times(), sq = SquaredSign();
  // The first line has the brackets multiplied out, the second joins 8ac and 5ca into 13ca, and
  // the third puts the numbers in, with each square written as a product.
  PrintWorkedLines({{30, QStringLiteral("= 8ac + 8a") + sq + QStringLiteral(" + 5ca - 5c") + sq},
                    {50, QStringLiteral("= 13ca + 8a") + sq + QStringLiteral(" - 5c") + sq},
                    {70, QStringLiteral("= 13") + x + c.text + x + a.text + QStringLiteral(" + 8") + x +
                             a.text + x + a.text + QStringLiteral(" - 5") + x + c.text + x + c.text}});
  PrintWorkedLines({{90, equalsAnswer(answer, answerText)}});
}

// Takes the common factor 2 out of 2a + 4b - 8c, giving 2(a + 2b - 4c). With a = 3, b = 5 and c =
// 1 both forms give 18: 6 + 20 - 8, and 2 x 9.
void FactorisingQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(IntegerKey, 25);
  const Operand b = q.operand(IntegerKey, 7);
  const Operand c = q.operand(IntegerKey, 4);
  const std::optional<double> answer = Worked([&] { return (a.value * 2 + b.value * 4) - c.value * 8; });

  Draw3dLine(65, 11, 2);
  Draw3dLine(160, 11, 2);
  PrintText(50, 15, QStringLiteral("a = ") + a.text, 14, 8, Regular);
  PrintText(50, 30, QStringLiteral("b = ") + b.text, 14, 8, Regular);
  PrintText(50, 45, QStringLiteral("c = ") + c.text, 14, 8, Regular);
  PrintText(130, 80, QStringLiteral("2a + 4b - 8c"), 12, 10, Bold);

  q.onCalc();
  const QString x = Times();
  // The numbers go into the formula as it stands first; then comes the factorised form in letters,
  // and then the same with numbers.
  PrintWorkedLines({{30, QStringLiteral("= 2") + x + a.text + QStringLiteral(" + 4") + x + b.text +
                             QStringLiteral(" - 8") + x + c.text},
                    {50, QStringLiteral("= 2(a + 2b - 4c)")},
                    {70, QStringLiteral("= 2") + x + QStringLiteral("(") + a.text + QStringLiteral(" + 2") +
                             x + b.text + QStringLiteral(" - 4") + x + c.text + QStringLiteral(")")}});
  // Has to come before the next line, which prints the text it returns.
  const QString answerText = q.answerChoices(DecimalKey, answer, Result);
  PrintWorkedLines({{90, equalsAnswer(answer, answerText)}});

  q.onPage();
  // Taking the common factor out into brackets is factorising; expanding takes brackets away.
  q.questionText(QStringLiteral("Factorise the formula with the use of brackets and insert values ") +
                 a.text + QStringLiteral(", ") + b.text + QStringLiteral(" and ") + c.text +
                 QStringLiteral(" respectively for variables a, b and c."));
}

// Works backwards: x is drawn first, e is worked from it, and the learner is given e and asked for
// x. With a = 5, b = 7 and x = 3, e is 15 - 3/7, written 14.57. The solution then finds x from
// 14.57 x 7 = 101.99 and 101.99/34, about 2.9997, which it shows as "≈ 3".
void LinearEquationQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(IntegerKey, 5);
  const Operand b = q.operand(IntegerKey, 7);
  const Operand x = q.operand(IntegerKey, 3);
  // e = a x - x / b; multiplied by b both sides read a b x - x = e b.
  const std::optional<double> e = Worked([&] { return a.value * x.value - checkedDiv(x.value, b.value); });
  // The working goes on from e as the question writes it (14.57 x 7 is 101.99, not 102), so x
  // comes out as the written e gives it, the answer to two decimals.
  const std::optional<double> eb = WorkedFrom([&] { return ShownNumber(ValueText(*e)) * b.value; }, e);
  // The factor of x once both sides are multiplied by b. The x taken away then leaves ab - 1, so
  // 35 and 34 for a = 5 and b = 7.
  const double ab = a.value * b.value;
  // x = e b / (a b - 1): the line is left out when a b - 1 is 0.
  const std::optional<double> solved = WorkedFrom([&] { return checkedDiv(*eb, ab - 1); }, eb);
  // The text of the x that was drawn, not of the one solved from the rounded e.
  const QString xText = ValueText(x.value);

  Draw3dLine(30, 13, 2);
  Draw3dLine(150, 13, 2);
  // Draws the whole left side: "ax -" goes in front of the fraction x over b, and the next line
  // carries on from the pen with the value of e.
  FractionAt(100, 45, 10, a.text + QStringLiteral("x  - "), 11, false, QStringLiteral("x"), b.text, true);
  if (e) TextAt(AfterPen(10), 45, QStringLiteral(" = ") + ValueText(*e), 11, 10, true);

  q.onCalc();
  // Every line below prints e or e b, so both must be there before either is read. The last line
  // has its own test, as a b - 1 can be 0 (a and b both 1) while e and e b are fine.
  if (e && eb) {
    const QString fb = ValueText(b.value), fab = ValueText(ab), feb = ValueText(*eb);
    // Both sides times b. The bracket opened here is closed by the text that follows the fraction:
    // 7 x (5x - x/7) = 14.57 x 7.
    FractionAt(10, 30, 8, fb + Times() + QStringLiteral("(") + ValueText(a.value) + QStringLiteral("x -"), 15,
               false, QStringLiteral("x"), fb);
    TextAt(AfterPen(5), 30, QStringLiteral(") = ") + ValueText(*e) + Times() + fb, 15);
    // The bracket multiplied out: 35x - 7x/7 = 101.99. The fraction is left unreduced so that the
    // next line can show it becoming plain x.
    FractionAt(10, 60, 8, fab + QStringLiteral("x -"), 15, false, fb + QStringLiteral("x"), fb);
    TextAt(AfterPen(5), 60, QStringLiteral(" = ") + feb, 15);
    // Gathers the terms in x on one line: 35x - x = 34x = 101.99.
    PrintText(10, 90, fab + QStringLiteral("x - x = ") + ValueText(ab - 1) + QStringLiteral("x = ") + feb, 15,
              8, Regular);
    if (solved) {
      FractionAt(10, 120, 8, QStringLiteral("x"), 15, true, feb, ValueText(ab - 1));
      // The e written rounds the formula's value, so the x worked from it is only near the x
      // the question was made from (140.04/35 is 4.0011): "≈" unless it is that x exactly.
      TextAt(AfterPen(5), 120, ResultSign(*solved, xText) + xText, 15);
    }
  }

  q.onPage();
  // The right answer is the x drawn at the start, not the solved one, so the choices are built on
  // 3 and not on 2.9997. It needs no e, unlike the question text below.
  q.answerChoices(DecimalKey, x.value, Result);
  if (e)
    q.questionText(QStringLiteral("The resulting value of the given formula is ") + ValueText(*e) +
                   QStringLiteral(". Find the value of x."));
}

}  // namespace zv::quiz
