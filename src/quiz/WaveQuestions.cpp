// Angle and waveform questions: the instantaneous value on a sine curve (type 26) and a phase
// angle in radians (type 27).
#include <QString>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// The axes and grid of one cycle from the origin (80, 100), half a unit a degree.
void DrawSineAxes() {
  DrawLine(0, 80, 100, 0, 225, 0, 8, QString());
  PrintText(310, 93, QStringLiteral("x"), 8, 8, Regular);
  DrawLine(0, 80, 175, 0, 0, -150, 8, QString());
  PrintText(82, 25, QStringLiteral("+y"), 8, 8, Regular);
  PrintText(82, 165, QStringLiteral("-y"), 8, 8, Regular);
  DrawLine(3, 125, 100, 0, 0, -75, 8, QString());
  DrawLine(3, 170, 25, 0, 0, 150, 8, QString());
  DrawLine(3, 215, 100, 0, 0, 75, 8, QString());
  DrawLine(3, 260, 100, 0, 0, 75, 8, QString());
  // 180 stands right of the quarter line that crosses the axis there. The five are read as one
  // line from 0 to 360, though 270 and 360 stand higher than the others.
  const struct {
    int16_t x, y;
    const char* degrees;
  } labels[] = {{82, 100, "0"}, {115, 100, "90"}, {172, 100, "180"}, {205, 88, "270"}, {250, 88, "360"}};
  DrawReadLine([&] {
    for (const auto& label : labels)
      PrintText(label.x, label.y, QString::fromLatin1(label.degrees) + DegreeSign(), 11, 8, Regular);
  });
}

}  // namespace

void SineCurveQuestion(QuestionBuilder& q) {
  const Operand amplitude = q.operand(LengthKey, 25);
  const Operand phase = q.operand(PhaseKey, 45);
  const double a = amplitude.value, theta = phase.value;
  const double v = std::sin(Radians(theta)) * a;
  // The scale at which amplitude and value span 100 units.
  const std::optional<double> k = Worked([&] { return checkedDiv(100, std::fabs(a) + std::fabs(v)); });

  DrawSineAxes();
  PrintText(200, 10, QStringLiteral("Peak amplitude = ") + amplitude.text, 12, 8, Regular);
  PrintText(200, 30, QStringLiteral("angle ") + AngleLetter() + QStringLiteral(" = ") + phase.text, 10, 8,
            Regular);
  // The value is in the amplitude's unit, and so are its answers; none is offered beyond the peak.
  q.answerChoices(LengthKey, v, QStringLiteral("Value @ ") + phase.text + QStringLiteral(" "), {},
                  {-std::fabs(a), std::fabs(a)});
  if (k) {
    const double height = a * *k, marker = v * *k;
    // One cycle in 90 segments of 4 degrees, upwards where the sine is positive.
    double x0 = 80, y0 = 100;
    for (int i = 1; i <= 90; ++i) {
      const double x1 = 80 + 2 * i, y1 = 100 + std::sin(-Radians(4.0 * i)) * height;
      DrawLine(0, static_cast<float>(x0), static_cast<float>(y0), -1, static_cast<float>(x1),
               static_cast<float>(y1), 12, QString());
      x0 = x1;
      y0 = y1;
    }
    // Dotted up from the axis to the curve at the angle, then across to the y axis.
    DrawLine(2, static_cast<float>(80 + theta / 2), 100, 0, 0, static_cast<float>(-marker), 10, QString());
    DrawLine(2, PenX(), PenY() / ScaleY, 0, static_cast<float>(-theta / 2), 0, 10, QString());
  }
  PrintText(20, 190,
            QStringLiteral("Instantaneous value of y = sin(") + AngleLetter() + QStringLiteral(")") +
                Times() + QStringLiteral("peak amplitude."),
            15, 8, Regular);
  q.questionText(QStringLiteral("Calculate the instantaneous value on the sine waveform at ") + phase.text +
                 QStringLiteral(" when the peak amplitude is ") + amplitude.text + QStringLiteral("."));

  q.onCalc();
  PrintText(10, 25,
            QStringLiteral(" = Sin(") + ValueText(theta) + DegreeSign() + QStringLiteral(")") + Times() +
                ValueText(a),
            15, 8, Regular);
  // The sine to eight decimals: at two, 0.71 x 25 would be 17.75, not the 17.68 below.
  // "≈" where those digits round the sine, and where the figure written rounds the value.
  const double sine = std::sin(Radians(theta));
  const QString sineText = NumberText(sine, FlagFalse);
  PrintText(10, 50, ResultSign(sine, sineText) + sineText + Times() + ValueText(a), 15, 8, Regular);
  // In the amplitude's unit, then in the answers' where that is larger.
  PrintText(10, 75, ResultSign(v) + WorkedLengthText(v), 15, 8, Regular);
}

void DegreesToRadiansQuestion(QuestionBuilder& q) {
  const Operand angle = q.operand(PhaseKey, 180);
  const double theta = angle.value;
  const QString degreesText = AngleText(static_cast<float>(theta));
  // With π itself: 57.3 for 180 / π would mark 90.82° as 1.58 radians, where it is 1.59.
  const double radians = theta * PiValue / 180;

  // A disc hatched in yellow, its quarters labelled: read apart, so that the label under it is
  // never read on the formula's line beside it.
  const std::size_t figure = OutputBox ? OutputBox->log().size() : 0;
  if (OutputBox) {
    OutputBox->setFillColor(ColourFromNumber(14));
    OutputBox->setFillStyle(kFillDiagonalCross);
  }
  DrawCircle(0, 200, 100, 100, 0, 0, 0, 0.0f);
  PrintText(310, 90, QStringLiteral("0 or 360") + DegreeSign(), 15, 8, Regular);
  PrintText(195, 5, QStringLiteral("90") + DegreeSign(), 15, 8, Regular);
  PrintText(70, 90, QStringLiteral("180") + DegreeSign(), 15, 8, Regular);
  PrintText(190, 185, QStringLiteral("270") + DegreeSign(), 15, 8, Regular);
  PrintText(260, 20, QStringLiteral("Degrees = ") + degreesText, 12, 8, Regular);
  // The angle's sector from 0 anticlockwise, closed by both radii (negative angles) and filled.
  FillSolid(12);
  DrawCircle(0, 200, 100, 100, 12, static_cast<float>(-0.00001 * Radians(1)), ArcAngle(-theta), 1.0f);
  DrawLine(0, 200, 100, 0, 100, 0, 0, QString());
  FillNone();
  DrawLine(0, 95, 100, -1, 305, 100, 0, QString());
  DrawLine(0, 200, 18, -1, 200, 184, 0, QString());
  if (OutputBox) MarkReadApart(*OutputBox, figure);
  const QString answer = q.answerChoices(DecimalKey, radians, QStringLiteral("Radians"));
  FractionAt(20, 185, 8, QStringLiteral("Radians "), 15, true,
             QStringLiteral("Degrees") + Times() + QStringLiteral("\u03C0"), QStringLiteral("180"));
  q.questionText(
      QStringLiteral("Phase angles are frequently measured in radians. Calculate the equivalent ") +
      degreesText + QStringLiteral(" angle in radians."));

  q.onCalc();
  FractionAt(10, 25, 8, QStringLiteral("Radians "), 15, true,
             ValueText(theta) + Times() + QStringLiteral("\u03C0"), QStringLiteral("180"));
  TextAt(AfterPen(10), 25, ResultSign(radians, answer).mid(1) + answer, 15);
}

}  // namespace zv::quiz
