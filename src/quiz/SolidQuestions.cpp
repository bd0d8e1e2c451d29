// Solid questions: the surface of a sphere (type 8), the volume of a cylinder (type 9) and the
// volume of a square-based pyramid (type 10).
#include <QString>
#include <algorithm>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

void SphereSurfaceAreaQuestion(QuestionBuilder& q) {
  const Operand diameter = q.operand(LengthKey, 50);
  const double d = diameter.value, r = d / 2;
  // The radius with every decimal half the diameter has (19.185cm), as the working squares it.
  const QString dText = LengthText(d), rText = TypedLengthText(r);

  PrintText(20, 40, QStringLiteral("Sphere diameter = ") + dText, 13, 8, Regular);
  PrintText(20, 70, QStringLiteral("Sphere radius = ") + rText, 14, 8, Regular);
  const std::optional<double> area = Worked([&] { return 4 * PiValue * r * r; });

  // The sphere is drawn with radius 75 whatever its size: a filled disc, its equator dashed at the
  // back and solid at the front, a radius and the diameter's mark above it. Its labels are read
  // apart, never on the radius's line beside them.
  const std::size_t figure = OutputBox ? OutputBox->log().size() : 0;
  FillSolid(9);
  DrawCircle(0, 270, 115, 75, 9, 0, 0, 0.0f);
  FillNone();
  // An arc that starts at 0 would be the whole ellipse: the first dash starts just above it.
  for (int a = 0; a <= 180; a += 15)
    DrawCircle(0, 270, 115, 75, 11, a == 0 ? 0.0001f : ArcAngle(a), ArcAngle(a + 5), 0.25f);
  DrawCircle(0, 270, 115, 75, 11, ArcAngle(180), 0, 0.25f);
  DrawVector(0, 270, 115, 75, 45, 14, FlagTrue);
  // Above the radius and within the disc, left of its tip: right of the tip the label would run
  // across the diameter's guide line at x 345.
  TextAt(267, 67, QStringLiteral("Radius."), 14);
  DrawWidthMark(195, 21.25f, 74, 13, QStringLiteral("d"), FlagTrue, FlagTrue);
  DrawLine(0, 195, 115, 0, 0, -93.75f, 13, QString());
  DrawLine(0, 345, 115, 0, 0, -93.75f, 13, QString());
  if (OutputBox) MarkReadApart(*OutputBox, figure);
  q.answerChoices(AreaKey, area, QStringLiteral("Surface Area"));
  PrintText(20, 190,
            QStringLiteral("Surface Area = 4") + Times() + QStringLiteral("\u03C0") + Times() +
                QStringLiteral("r") + SquaredSign(),
            15, 8, Regular);
  q.questionText(QStringLiteral("Calculate the surface area of a sphere with a diameter of ") + dText +
                 QStringLiteral("."));

  q.onCalc();
  if (area)
    WorkedLine(25,
               QStringLiteral("Surface Area = 4") + Times() + QStringLiteral("\u03C0") + Times() +
                   PoweredText(TypedValueText(r)) + SquaredSign(),
               *area, WorkedAreaText(*area));
}

void CylinderVolumeQuestion(QuestionBuilder& q) {
  const Operand length = q.operand(LengthKey, 25);
  const Operand radius = q.operand(LengthKey, 20);
  const double l = length.value, r = radius.value;

  PrintText(50, 40, QStringLiteral("radius = ") + radius.text, 11, 8, Regular);
  PrintText(50, 60, QStringLiteral("length = ") + length.text, 14, 8, Regular);
  const std::optional<double> end = Worked([&] { return r * r * PiValue; });
  const std::optional<double> volume = WorkedFrom([&] { return l * *end; }, end);

  // Upright, the bottom face centred at (250, 125); radius and length span 100 units, the length
  // divided by ScaleY so that both are drawn to one scale.
  if (const std::optional<double> k = Worked([&] { return checkedDiv(100, std::fabs(r) + std::fabs(l)); })) {
    const double rr = r * *k, hh = l * *k / ScaleY;
    const auto R = static_cast<float>(rr);
    DrawCircle(0, 250, 125, R, 15, ArcAngle(180), ArcAngle(1), 0.5f);
    DrawCircle(0, 250, static_cast<float>(125 - hh), R, 15, 0, 0, 0.5f);
    DrawLine(0, 250 - rr, 125, 0, 0, -hh, 15, QString());
    DrawLine(0, 250 + rr, 125, 0, 0, -hh, 15, QString());
    DrawCircle(2, 250, 125, R, 15, ArcAngle(1), ArcAngle(180), 0.5f);
    const std::optional<int16_t> top = Coordinate(125 - hh), arrow = Coordinate((rr - 5) / ScaleY);
    if (top && arrow) {
      DrawVector(0, 250, *top, *arrow, 30, 11, FlagTrue);
      TextAt(AfterPen(10), PenY() - 10.0, QStringLiteral("Radius"), 11);
    }
    // The mark spans the length drawn: its two segments and the 15 between them.
    DrawHeightMark(static_cast<float>(250 + rr + 10), 125, static_cast<float>(std::max(0.0, (hh - 15) / 2)),
                   14, 0, MarkLabel{QStringLiteral("Length"), MarkAside::Right}, FlagTrue, FlagTrue);
  }
  const QString answer = q.answerChoices(VolumeKey, volume, QStringLiteral("Volume"));
  PrintText(20, 170, QStringLiteral("End area = \u03C0") + Times() + QStringLiteral("R") + SquaredSign(), 15,
            8, Regular);
  PrintText(20, 190, QStringLiteral("Volume = End Area") + Times() + QStringLiteral("length"), 15, 8,
            Regular);
  q.questionText(QStringLiteral("A cylinder has a radius of ") + radius.text +
                 QStringLiteral(" and a length of ") + length.text +
                 QStringLiteral(". Calculate its volume."));

  q.onCalc();
  if (!volume) return;
  // Worked in cm², as the radius is written; an end of 10000cm² on goes on in m² below.
  const QString endArea = WorkedAreaText(*end);
  WorkedLine(25, QStringLiteral("End Area = \u03C0") + Times() + PoweredText(ValueText(r)) + SquaredSign(),
             *end, endArea);
  PrintText(10, endArea.contains(QLatin1String(" = ")) ? 60 : 50,
            // From π and the values, not the end area's two decimals, so that the line holds as written.
            QStringLiteral("Volume = \u03C0") + Times() + PoweredText(ValueText(r)) + SquaredSign() +
                Times() + ValueText(l) + UnitResultSign(*volume, QStringLiteral("cm") + CubedSign(), answer) +
                answer,
            15, 8, Regular);
}

void PyramidVolumeQuestion(QuestionBuilder& q) {
  const Operand height = q.operand(LengthKey, 25);
  const Operand base = q.operand(LengthKey, 20);
  const double h = height.value, b = base.value;
  const QString bText = LengthText(b), hText = LengthText(h);
  const std::optional<double> baseArea = Worked([&] { return b * b; });
  const std::optional<double> volume = WorkedFrom([&] { return h / 3 * *baseArea; }, baseArea);

  PrintText(20, 20, QStringLiteral("base = ") + bText, 11, 8, Regular);
  PrintText(20, 40, QStringLiteral("vertical height = ") + hText, 12, 8, Regular);

  // The apex at (220, 30); base side and height span 200 units, the height at most 125 units of
  // the page so that the base and its mark stay above the formula. The height is divided by
  // ScaleY, so that the apex stands above the front edge at the scale of the base. Each corner is
  // read back from the pen where the edge that reached it ended.
  // The height mark's label stands right of the base's right corner (at 220 + 0.67 of the side), so
  // the side is at most what leaves it room inside the picture.
  const QString markText = QStringLiteral("vertical height");
  const double labelWidth = SubSupWidth(markText, 8, 0);
  if (const std::optional<double> k = Worked([&] {
        return std::fmin(std::fmin(checkedDiv(200, std::fabs(b) + std::fabs(h)),
                                   h != 0 ? 125 * ScaleY / std::fabs(h) : HUGE_VAL),
                         b != 0 ? (PageRight() - 228 - labelWidth) / 0.67 / std::fabs(b) : HUGE_VAL);
      })) {
    const double bb = b * *k, hh = h * *k / ScaleY;
    DrawLine(0, 220, 30, 0, static_cast<float>(-0.66 * bb), hh, 15, QString());
    // The front left corner, taken whole; the scale keeps it on the page.
    const std::optional<int16_t> p1x = Coordinate(PenX()), p1y = Coordinate(PenY() / ScaleY);
    if (p1x && p1y) {
      DrawLine(-2, 0, 0, 0, bb, 0, 15, QString());
      const float f2x = PenX();
      DrawLine(-3, 0, 0, 0, 220, 30, 15, QString());
      DrawLine(0, *p1x, *p1y, 0, static_cast<float>(0.33 * bb), static_cast<float>(-0.2 * bb), 15, QString());
      const float k1x = PenX(), k1y = PenY() / ScaleY;
      DrawLine(-2, 0, 0, 0, bb, 0, 15, QString());
      const float k2x = PenX();
      DrawLine(-3, 0, 0, 0, f2x, *p1y, 15, QString());
      DrawLine(0, 220, 30, -1, k1x, k1y, 15, QString());
      DrawLine(0, 220, 30, -1, k2x, k1y, 15, QString());
      if (const std::optional<int16_t> half = Coordinate(bb / 2 - 2))
        DrawWidthMark(*p1x, static_cast<float>(30 + hh + 10), *half, 11,
                      MarkLabel{QStringLiteral("base"), MarkAside::Below}, FlagTrue, FlagTrue);
      // The mark spans the height drawn, from the front edge's level to the apex's: its two
      // segments and the 15 between them. Its label, centred on it (above it where the mark is too
      // short to hold it), stands clear of the right corner, so that it crosses no edge.
      const double markX = std::max(*p1x + bb + 65, k2x + 8 + labelWidth / 2);
      DrawHeightMark(static_cast<float>(markX), static_cast<float>(30 + hh),
                     static_cast<float>(std::max(0.0, (hh - 15) / 2)), 12, -1,
                     MarkLabel{markText, MarkAside::Above}, FlagTrue, FlagTrue);
    }
  }
  const QString answer = q.answerChoices(VolumeKey, volume, QStringLiteral("Volume"));
  const std::optional<double> end =
      FractionAt(20, 185, 8, QStringLiteral("Volume"), 15, true, QStringLiteral("1"), QStringLiteral("3"));
  if (end)
    TextAt(*end + 10, 185,
           MultiplySign() + QStringLiteral(" base area") + Times() + QStringLiteral("vertical height"), 15);
  q.questionText(QStringLiteral("A pyramid has a base which measures ") + bText + Times() + bText +
                 QStringLiteral(" and a vertical height of ") + hText +
                 QStringLiteral(". Calculate the volume occupied by the object."));

  q.onCalc();
  if (!volume) return;
  const std::optional<double> calcEnd =
      FractionAt(10, 25, 8, QStringLiteral("Volume"), 15, true, QStringLiteral("1"), QStringLiteral("3"));
  if (calcEnd)
    TextAt(*calcEnd + 10, 25,
           // The base area exact, the square of the base as written, so that the line holds.
           MultiplySign() + QStringLiteral(" ") +
               TypedValueText(Round(*baseArea, std::min(2 * TypedPlaces(b), 15))) + Times() + ValueText(h) +
               UnitResultSign(*volume, QStringLiteral("cm") + CubedSign(), answer) + answer,
           15);
}

}  // namespace zv::quiz
