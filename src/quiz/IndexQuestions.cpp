// Numbers in standard form (type 21): two multiplied over two divided.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/AnswerChoices.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// One of the four given numbers in standard form, m × 10 to the index: its mantissa and index,
// its name and colour, and where it stands.
struct PowerTerm {
  Operand mantissa, index;
  const char* name;
  int32_t colour;
  int16_t x, y;
  QString tenText() const { return mantissa.text + Times() + QStringLiteral("10"); }
  // "6 × 10⁶": the number on one line, its index raised.
  QString written() const { return tenText() + RaisedIndex(static_cast<int>(index.value)); }
};

// A number "(m × 10" in bold at size 10, its index at size 8 raised by 2, and ")", all in the
// term's colour.
void PrintPower(std::optional<double> x, int16_t y, const PowerTerm& term) {
  TextAt(x, y, QStringLiteral("(") + term.tenText(), term.colour, 10, true);
  TextAt(AfterPen(1), y - 2, term.index.text, term.colour);
  TextAt(AfterPen(1), y, QStringLiteral(")"), term.colour, 10, true);
}

// One line of the expression at y: a number, the operator and the other number; returns its end.
double PrintPowerLine(int16_t y, const PowerTerm& left, const QString& sign, const PowerTerm& right) {
  PrintPower(100, y, left);
  TextAt(AfterPen(10), y, sign, 15, 10, true);
  PrintPower(AfterPen(10), y, right);
  return std::nearbyint(PenX());
}

// The divisor's mantissa is one that ends every quotient's decimals (2, 4, 5 or 8), so that each
// line of the working is exact: a drawn 3, 6 or 7 takes the nearest of them.
double EndingDivisor(double drawn) {
  static constexpr double kNearest[] = {2, 2, 2, 4, 4, 5, 5, 8, 8, 8};
  return kNearest[std::clamp(static_cast<int>(drawn), 0, 9)];
}

}  // namespace

void StandardFormQuestion(QuestionBuilder& q) {
  std::array<PowerTerm, 4> terms{{{{}, {}, "n1", 12, 25, 10},
                                  {{}, {}, "n2", 11, 160, 10},
                                  {{}, {}, "n3", 14, 25, 30},
                                  {{}, {}, "n4", 10, 160, 30}}};
  // Mantissas and indices are whole numbers from 2 to 7 (5 when not drawn), so that a learner can
  // work every line: (n1 × n2) / (n3 ÷ n4) = (m1 × m2 × m4 ÷ m3) × 10 to (i1 + i2 + i4 - i3).
  for (PowerTerm& term : terms) {
    term.mantissa = q.operand(IntegerKey, 5);
    term.index = q.operand(IntegerKey, 5);
  }
  terms[2].mantissa.value = EndingDivisor(terms[2].mantissa.value);
  terms[2].mantissa.text = PlainText(terms[2].mantissa.value);
  const PowerTerm &n1 = terms[0], &n2 = terms[1], &n3 = terms[2], &n4 = terms[3];
  const double mantissas = n1.mantissa.value * n2.mantissa.value * n4.mantissa.value / n3.mantissa.value;
  const double power = n1.index.value + n2.index.value + n4.index.value - n3.index.value;
  const std::optional<double> answer = Worked([&] { return mantissas * std::pow(10.0, power); });

  Draw3dLine(60, 15, 2);
  Draw3dLine(160, 15, 2);
  // Each number is read on a line of its own: two side by side ran on as one false chain,
  // "n1 = 6 × 10⁶ n2 = 3 × 10⁶".
  for (const PowerTerm& term : terms) {
    DrawReadLine([&] {
      PrintText(term.x, term.y, QString::fromLatin1(term.name), term.colour, 8, Bold);
      TextAt(AfterPen(10), term.y, QStringLiteral(" = ") + term.tenText(), term.colour, 8, true);
      // The index a point smaller than its 10, so that it reads as its power, not as a third digit.
      TextAt(AfterPen(1), term.y - 2, term.index.text, term.colour, 7);
    });
  }
  // The fraction bar spans the longer of the two lines, both starting at x 100. The fraction is
  // read as one, numerator over denominator: its two lines read apart lost the division.
  const std::size_t fraction = OutputBox ? OutputBox->log().size() : 0;
  const double numeratorEnd = PrintPowerLine(80, n1, MultiplySign(), n2);
  const double end = std::max(numeratorEnd, PrintPowerLine(100, n3, DivideSign(), n4));
  DrawLine(0, 100, 98, 0, static_cast<float>(end - 100), 0, 15, QString());
  const auto bracketed = [](const PowerTerm& term) {
    return QStringLiteral("(") + term.written() + QStringLiteral(")");
  };
  if (OutputBox)
    MarkPiece(*OutputBox, fraction,
              OneTerm(bracketed(n1) + Times() + bracketed(n2)) + QLatin1Char('/') +
                  OneTerm(bracketed(n3) + DividedBy() + bracketed(n4)));

  // The working: the mantissas together, the indices together, then the result in standard form.
  q.onCalc();
  const QString indexSum = n1.index.text + QStringLiteral(" + ") + n2.index.text + QStringLiteral(" + ") +
                           n4.index.text + QStringLiteral(" - ") + n3.index.text;
  PrintSubSup(10, 30,
              QStringLiteral("= (") + n1.mantissa.text + Times() + n2.mantissa.text + Times() +
                  n4.mantissa.text + DividedBy() + n3.mantissa.text + QStringLiteral(")") + Times() +
                  QStringLiteral("10sup(") + indexSum + QStringLiteral(")"),
              15, 8, Regular);
  const QString answerText = q.answerChoices(StandardFormKey, answer, QStringLiteral("Result"));
  // A product of mantissas already from 1 to 10 is the result itself: it is written once, as the
  // answer choice writes it.
  const bool standardAlready = std::fabs(mantissas) >= 1 && std::fabs(mantissas) < 10;
  if (!standardAlready || !answer)
    PrintSubSup(10, 50,
                QStringLiteral("= ") + PlainText(mantissas) + Times() + QStringLiteral("10sup(") +
                    PlainText(power) + QStringLiteral(")"),
                15, 8, Regular);
  if (answer) PrintText(10, standardAlready ? 50 : 70, QStringLiteral("= ") + answerText, 15, 8, Regular);

  q.onPage();
  const auto given = [](const PowerTerm& term) {
    return QString::fromLatin1(term.name) + QStringLiteral(" = ") + term.written();
  };
  q.questionText(QStringLiteral("Calculate (n1 ") + MultiplySign() + QStringLiteral(" n2) / (n3 ") +
                 DivideSign() + QStringLiteral(" n4) and give the result in standard form, where ") +
                 given(n1) + QStringLiteral(", ") + given(n2) + QStringLiteral(", ") + given(n3) +
                 QStringLiteral(" and ") + given(n4) + QStringLiteral("."));
}

}  // namespace zv::quiz
