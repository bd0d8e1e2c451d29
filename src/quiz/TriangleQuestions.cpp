// Right-triangle questions: the hypotenuse by Pythagoras (type 2), the angle from its sine
// (type 3) and the adjacent side from the angle's cosine (type 4).
#include <QString>
#include <algorithm>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

void PythagoreanTheoremQuestion(QuestionBuilder& q) {
  const Operand opposite = q.operand(LengthKey, 25);
  const Operand adjacent = q.operand(LengthKey, 35);
  const double o = opposite.value, a = adjacent.value;

  PrintText(30, 25, QStringLiteral("opposite = ") + opposite.text, 12, 8, Regular);
  PrintText(30, 40, QStringLiteral("adjacent = ") + adjacent.text, 10, 8, Regular);
  const std::optional<double> o2 = Worked([&] { return o * o; }), a2 = Worked([&] { return a * a; });
  const std::optional<double> h2 = WorkedFrom([&] { return *o2 + *a2; }, o2, a2);
  const std::optional<double> h = WorkedFrom([&] { return std::sqrt(*h2); }, h2);

  // The right angle at the bottom right: the opposite side and the hypotenuse span 250 units. The
  // opposite is divided by ScaleY, so that both sides are drawn to one scale.
  if (const std::optional<double> k = WorkedFrom([&] { return checkedDiv(250, std::fabs(o) + *h); }, h)) {
    const double scale = ScaleClearOfValues(130, 150, o, a, *k);
    const double ax = a * scale, oy = o * scale / ScaleY;
    DrawLine(0, 130, 150, 0, ax, 0, 10, QString());
    DrawLine(0, 130 + ax, 150, 0, 0, -oy, 12, QString());
    const std::optional<int16_t> topX = Coordinate(PenX()), topY = Coordinate(PenY() / ScaleY);
    if (topX && topY) DrawLine(0, *topX, *topY, -1, 130, 150, 11, QString());
    TextAt(130 + ax + 5, 150 - oy / 2, QStringLiteral("opposite"), 12);
    TextAt(130 + ax / 2, 155, QStringLiteral("adjacent"), 10);
    TextAboveSlope(130, 150, 130 + ax, 150 - oy, QStringLiteral("hypotenuse"), 11);
  }
  // The hypotenuse is longer than either other side: no answer offered is as short.
  q.answerChoices(LengthKey, h, QStringLiteral("Hypotenuse"), {}, {std::max(std::fabs(o), std::fabs(a))});
  PrintRoot(20, 165, 8, QStringLiteral("c"), 15, FlagTrue,
            QStringLiteral("a") + SquaredSign() + QStringLiteral(" + b") + SquaredSign(), Regular);
  PrintText(20, 195, QStringLiteral("c = hypotenuse : a = opposite : b = adjacent."), 15, 8, Regular);
  q.questionText(QStringLiteral("For a right angle triangle where the adjacent is ") + adjacent.text +
                 QStringLiteral(" and the opposite is ") + opposite.text +
                 QStringLiteral(". Calculate the length of the hypotenuse."));

  q.onCalc();
  if (!h) return;
  // The hypotenuse by its letter: 43.01² is 1849.86, not 35² + 25². The squares of sides of two
  // decimals have four, all written, so that they add up as written.
  const QString h2Text = NumberText(*h2, FlagFalse);
  PrintText(10, 25,
            QStringLiteral("c") + SquaredSign() + QStringLiteral(" = ") + PoweredText(ValueText(a)) +
                SquaredSign() + QStringLiteral(" + ") + PoweredText(ValueText(o)) + SquaredSign(),
            15, 8, Regular);
  PrintText(10, 50,
            h2Text + QStringLiteral(" = ") + NumberText(*a2, FlagFalse) + QStringLiteral(" + ") +
                NumberText(*o2, FlagFalse),
            15, 8, Regular);
  // The root of the sum written, then the hypotenuse: "≈" where its two decimals round the root.
  PrintRoot(10, 75, 8, QString(), 15, FlagFalse, h2Text, Regular);
  TextAt(AfterPen(10), 75, ResultSign(*h).mid(1) + ValueText(*h), 15);
}

void AngleUsingSineQuestion(QuestionBuilder& q) {
  Operand opposite = q.operand(LengthKey, 25);
  Operand hypotenuse = q.operand(LengthKey, 50);
  while (!(opposite.value < hypotenuse.value)) {
    q.clearPage();
    opposite = q.operand(LengthKey, 25);
    hypotenuse = q.operand(LengthKey, 50);
  }
  const double o = opposite.value, h = hypotenuse.value;

  PrintText(30, 30, QStringLiteral("opposite = ") + opposite.text, 12, 8, Regular);
  PrintText(30, 50, QStringLiteral("hypotenuse = ") + hypotenuse.text, 11, 8, Regular);
  const std::optional<double> a = Worked([&] { return std::sqrt(h * h - o * o); });
  if (a) DrawRightTriangle(o, *a, 15);
  const std::optional<double> angle =
      WorkedFrom([&] { return std::atan(checkedDiv(o, *a)) * 180.0 / PiValue; }, a);
  // The angle beside the right angle is acute: no answer offered reaches 90°.
  const QString answer =
      q.answerChoices(AngleKey, angle, QStringLiteral("Angle ") + AngleLetter(), {}, {0, 90});
  PrintFraction(10, 160, 8, QStringLiteral("Sin ") + AngleLetter(), 15, FlagTrue, QStringLiteral("opposite"),
                QStringLiteral("hypotenuse"), Regular);
  const std::optional<double> end =
      FractionAt(10, 190, 8, QStringLiteral("Angle ") + AngleLetter() + QStringLiteral(" = Sinsup(-1)("), 15,
                 false, QStringLiteral("opposite"), QStringLiteral("hypotenuse"));
  if (end) TextAt(*end + 10, 190, QStringLiteral(")"), 15);
  q.questionText(QStringLiteral("Given the values of hypotenuse = ") + hypotenuse.text +
                 QStringLiteral(" and opposite = ") + opposite.text +
                 QStringLiteral(" for two sides of a right angle triangle. Calculate the angle ") +
                 AngleLetter() + QStringLiteral("."));

  q.onCalc();
  const std::optional<double> sine = Worked([&] { return checkedDiv(o, h); });
  if (!sine) return;
  const std::optional<double> sineEnd =
      FractionAt(10, 25, 8, QStringLiteral("Sin ") + AngleLetter(), 15, true, ValueText(o), ValueText(h));
  // The sine to eight decimals, the digits the angle is worked from: Sin^-1 of a sine cut to 0.54
  // is 32.68 degrees, not the 32.34 of 0.535.
  const QString sineText = NumberText(*sine, FlagFalse);
  if (sineEnd) TextAt(*sineEnd + 10, 25, ResultSign(*sine, sineText) + sineText, 15);
  PrintText(10, 50, QStringLiteral("From trigonometric tables or using calculator."), 15, 8, Regular);
  PrintSubSup(10, 75,
              QStringLiteral("angle ") + AngleLetter() + QStringLiteral(" = Sinsup(-1)(") + sineText +
                  QStringLiteral(")"),
              15, 8, Regular);
  if (angle) TextAt(AfterPen(10), 75, UnitResultSign(*angle, DegreeSign(), answer) + answer, 15);
}

void AdjacentUsingCosQuestion(QuestionBuilder& q) {
  const Operand hypotenuse = q.operand(LengthKey, 100);
  const Operand angle = q.operand(AngleKey, 45);
  const double h = hypotenuse.value;

  PrintText(30, 30, QStringLiteral("hypotenuse = ") + hypotenuse.text, 11, 8, Regular);
  PrintText(30, 50, QStringLiteral("Angle = ") + angle.text, 14, 8, Regular);
  const std::optional<double> a = Worked([&] { return h * std::cos(Radians(angle.value)); });
  const std::optional<double> o = WorkedFrom([&] { return std::sqrt(checkedResult(h * h - *a * *a)); }, a);
  if (a && o) DrawRightTriangle(*o, *a, 14);
  // The adjacent side is shorter than the hypotenuse: no answer offered reaches its length.
  q.answerChoices(LengthKey, a, QStringLiteral("Adjacent"), {}, {0, h});
  PrintText(20, 190,
            QStringLiteral("adjacent = Cos ") + AngleLetter() + QStringLiteral(" ") + MultiplySign() +
                QStringLiteral(" hypotenuse."),
            15, 8, Regular);
  q.questionText(
      QStringLiteral("Given that the angle ") + AngleLetter() +
      QStringLiteral(" for a right angle triangle is ") + angle.text +
      QStringLiteral(" and the length of the hypotenuse is ") + hypotenuse.text +
      QStringLiteral(". Calculate the length of the adjacent side using the Cos scientific function."));

  q.onCalc();
  if (a)
    WorkedLine(25,
               QStringLiteral("Cos (") + ValueText(angle.value) + DegreeSign() + QStringLiteral(")") +
                   Times() + ValueText(h),
               *a, WorkedLengthText(*a));
}

}  // namespace zv::quiz
