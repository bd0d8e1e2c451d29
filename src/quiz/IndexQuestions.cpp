// Numbers raised to whole indices (type 21): two powers multiplied over two divided.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// One of the four given numbers: its base and index, its name and colour, and where it stands.
struct PowerTerm {
  Operand base, index;
  const char* name;
  int32_t colour;
  int16_t x, y;
  double value() const { return std::pow(base.value, index.value); }
};

// A base in bold at size 10 and its index at size 8, raised by 2, both in the term's colour.
void PrintPower(std::optional<double> x, int16_t y, const PowerTerm& term) {
  TextAt(x, y, term.base.text, term.colour, 10, true);
  TextAt(AfterPen(1), y - 2, term.index.text, term.colour);
}

// One line of the expression at y: a power, the operator and the other power; returns its end.
double PrintPowerLine(int16_t y, const PowerTerm& left, const QString& sign, const PowerTerm& right) {
  PrintPower(100, y, left);
  TextAt(AfterPen(10), y, sign, 15, 10, true);
  PrintPower(AfterPen(10), y, right);
  return std::nearbyint(PenX());
}

}  // namespace

void StandardFormQuestion(QuestionBuilder& q) {
  std::array<PowerTerm, 4> terms{{{{}, {}, "n1", 12, 25, 10},
                                  {{}, {}, "n2", 11, 160, 10},
                                  {{}, {}, "n3", 14, 25, 30},
                                  {{}, {}, "n4", 10, 160, 30}}};
  for (PowerTerm& term : terms) {
    term.base = q.operand(DecimalKey, 10);
    term.index = q.operand(IntegerKey, 5);
  }
  const PowerTerm &n1 = terms[0], &n2 = terms[1], &n3 = terms[2], &n4 = terms[3];
  const std::optional<double> p1 = Worked([&] { return n1.value(); }),
                              p2 = Worked([&] { return n2.value(); });
  const std::optional<double> p3 = Worked([&] { return n3.value(); }),
                              p4 = Worked([&] { return n4.value(); });
  const std::optional<double> numerator = WorkedFrom([&] { return *p1 * *p2; }, p1, p2);
  const std::optional<double> denominator = WorkedFrom([&] { return checkedDiv(*p3, *p4); }, p3, p4);
  const std::optional<double> answer =
      WorkedFrom([&] { return checkedDiv(*numerator, *denominator); }, numerator, denominator);

  Draw3dLine(60, 15, 2);
  Draw3dLine(160, 15, 2);
  for (const PowerTerm& term : terms) {
    PrintText(term.x, term.y, QString::fromLatin1(term.name), term.colour, 8, Bold);
    TextAt(AfterPen(10), term.y, QStringLiteral(" = ") + term.base.text, term.colour, 8, true);
    TextAt(AfterPen(1), term.y - 2, term.index.text, term.colour);
  }
  // The fraction bar spans the longer of the two lines, both starting at x 100.
  const double numeratorEnd = PrintPowerLine(80, n1, MultiplySign() + QStringLiteral(" "), n2);
  const double end = std::max(numeratorEnd, PrintPowerLine(100, n3, DivideSign(), n4));
  DrawLine(0, 100, 98, 0, static_cast<float>(end - 100), 0, 15, QString());

  q.onCalc();
  if (p1 && p2 && p3 && p4)
    FractionAt(10, 30, 8, QString(), 15, true, ValueText(*p1) + Times() + ValueText(*p2),
               ValueText(*p3) + DividedBy() + ValueText(*p4));
  if (numerator && denominator)
    FractionAt(10, 70, 8, QString(), 15, true, ValueText(*numerator), ValueText(*denominator));
  const QString answerText = q.answerChoices(DecimalKey, answer, QStringLiteral("Result"));
  if (answer) PrintText(10, 100, QStringLiteral(" = ") + answerText, 15, 8, Regular);

  q.onPage();
  q.questionText(
      QStringLiteral("From the given base numbers and index values calculate the result. Where n1 = ") +
      n1.base.text + QStringLiteral(" index = ") + n1.index.text + QStringLiteral(", n2 = ") + n2.base.text +
      QStringLiteral(" index = ") + n2.index.text + QStringLiteral(", n3 = ") + n3.base.text +
      QStringLiteral(" index = ") + n3.index.text + QStringLiteral(" and  n4 = ") + n4.base.text +
      QStringLiteral(" index = ") + n4.index.text + QStringLiteral("."));
}

}  // namespace zv::quiz
