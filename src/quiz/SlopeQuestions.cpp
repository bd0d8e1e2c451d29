// Questions on a drawn figure: the area of a minor sector of a circle (type 16) and the gradient
// of a slope (type 25).
#include <QString>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

void SectorAreaQuestion(QuestionBuilder& q) {
  // The radius and both angles are drawn here, each after seeding from the clock, until the sector
  // spans 10 degrees or more; an end past 359 degrees is cut to 359.
  double r = 0, s = 0, e = 0;
  do {
    Randomize();
    r = q.drawn(50, 40);
    Randomize();
    s = q.drawn(0, 330);
    Randomize();
    e = q.drawn(s - 10, 170);
    if (e > 359) e = 359;
  } while (!(e - s >= 10));
  // The angle shown and worked is whole and the radius is worked as the question states it (to
  // two decimals), so that the answer marked right is the sum of the numbers the learner reads.
  r = ShownNumber(ValueText(r));
  const double angle = Int(e - s);
  const std::optional<double> area = Worked([&] { return r * r * (angle / 360 * PiValue); });

  FillSolid(10);
  DrawCircle(0, 250, 100, static_cast<float>(r), 10, 0, 0, 0.0f);
  FillSolid(12);
  // The pie spans the whole angle the page writes, not the drawn end's fraction of a degree more.
  DrawCircle(-4, 250, 100, static_cast<float>(r), 12, ArcAngle(s), ArcAngle(s + angle), 0.0f);
  FillNone();
  PrintText(20, 20, QStringLiteral("Radius.") + LengthText(r), 11, 8, Regular);
  PrintText(20, 40, QStringLiteral("Minor sector angle.") + ValueText(angle) + DegreeSign(), 12, 8, Regular);
  // A minor sector is less than half the disc: no answer offered is half of it or more (151° of a
  // 69.41cm radius offered 9522.69cm², beyond the half disc's 7567.70cm²).
  q.answerChoices(AreaKey, area, QStringLiteral("Sector Area"), {}, {0, r * r * PiValue / 2});
  FractionAt(20, 185, 8, QStringLiteral("Sector Area"), 15, true,
             QStringLiteral("Minor sector ") + AngleLetter(), QStringLiteral("360"));
  TextAt(AfterPen(10), 185,
         MultiplySign() + QStringLiteral(" \u03C0 ") + MultiplySign() + QStringLiteral(" r") + SquaredSign(),
         15);
  q.questionText(QStringLiteral("Calculate the area of the minor sector when the radius of the circle is ") +
                 LengthText(r) + QStringLiteral("."));

  q.onCalc();
  FractionAt(10, 30, 8, QStringLiteral("Sector Area"), 15, true, ValueText(angle), ValueText(360));
  if (area) {
    // Worked in cm², as the radius is written; an area from 10000cm² on goes on in m² below.
    const QString worked = WorkedAreaText(*area);
    const qsizetype cut = SecondUnitCut(worked);
    TextAt(AfterPen(10), 30,
           Times() + QStringLiteral("\u03C0") + Times() + PoweredText(ValueText(r)) + SquaredSign() +
               ResultSign(*area) + worked.left(cut),
           15);
    if (cut >= 0) PrintText(10, 60, worked.mid(cut + 1), 15, 8, Regular);
  }
}

void GradientQuestion(QuestionBuilder& q) {
  // The distances are worked as the question states them: a distance of a metre or more is shown
  // in metres to two decimals, so to the whole centimetre.
  const double ab = LengthAsShown(q.operand(LengthKey, 100).value);
  const double bc = LengthAsShown(q.operand(LengthKey, 50).value);
  const QString abText = LengthText(ab), bcText = LengthText(bc);
  const std::optional<double> gradient = Worked([&] { return checkedDiv(bc, ab); });
  const QString gradientText = gradient ? ValueText(*gradient) : QString();
  // The slope's angle in degrees, and the scale at which its three sides are 350 units long.
  const std::optional<double> theta =
      WorkedFrom([&] { return std::atan(*gradient) * 180 / PiValue; }, gradient);
  const double hypotenuse = std::sqrt(ab * ab + bc * bc);
  const std::optional<double> k =
      Worked([&] { return checkedDiv(350, std::fabs(ab) + std::fabs(bc) + hypotenuse); });

  PrintText(30, 30, QStringLiteral("distance AB = ") + abText, 12, 8, Regular);
  PrintText(30, 50, QStringLiteral("distance BC = ") + bcText, 11, 8, Regular);
  if (k && theta) {
    // The rise is divided by ScaleY, so that it is drawn to the same scale as the run.
    const double run = ab * *k, rise = bc * *k / ScaleY;
    // The triangle's letters are read apart, never around the gradient's formula below them.
    const std::size_t figure = OutputBox ? OutputBox->log().size() : 0;
    PrintText(135, 150, QStringLiteral("A"), 14, 8, Regular);
    DrawLine(0, 150, 160, 0, static_cast<float>(run), 0, 12, QString());
    TextAt(150 + run + 7, 150, QStringLiteral("B"), 14);
    DrawLine(0, static_cast<float>(150 + run), 160, 0, 0, static_cast<float>(-rise), 11, QString());
    const double cx = PenX(), cy = PenY() / ScaleY;
    DrawLine(0, static_cast<float>(cx), static_cast<float>(cy), -1, 150, 160, 10, QString());
    TextAt(cx + 7, cy, QStringLiteral("C"), 14);
    DrawCircle(0, 150, 160, 40, 13, ArcAngle(1), ArcAngle(*theta), 0.0f);
    // The angle's letter within the angle, clear of both sides and the arc: at a shallow slope
    // beyond the arc, where the sides are far enough apart to hold it.
    PrintCornerLabel({150, 160}, 0, std::atan2(rise, run) * 180 / PiValue, AngleLetter(), 13, {40, run});
    if (OutputBox) MarkReadApart(*OutputBox, figure);
  }
  q.answerChoices(DecimalKey, gradient, QStringLiteral("Gradient"));
  FractionAt(20, 180, 8, QStringLiteral("Gradient"), 15, true, QStringLiteral("distance BC"),
             QStringLiteral("distance AB"));
  q.questionText(
      QStringLiteral("The gradient of a slope is a measurement of the incline when the level reached is ") +
      bcText + QStringLiteral(" over a distance of ") + abText + QStringLiteral(". Calculate the gradient."));

  q.onCalc();
  // Both distances in centimetres, with their unit: a distance the question writes in metres
  // ("1.25m") would otherwise stand in the working as a bare "125".
  FractionAt(10, 25, 8, QStringLiteral("Gradient"), 15, true, ValueText(bc) + QStringLiteral("cm"),
             ValueText(ab) + QStringLiteral("cm"));
  if (gradient) TextAt(AfterPen(10), 25, ResultSign(*gradient, gradientText).mid(1) + gradientText, 15);
}

}  // namespace zv::quiz
