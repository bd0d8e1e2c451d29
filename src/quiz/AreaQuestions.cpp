// Area questions: a parallelogram (type 5), a triangle from a side and its angle (type 6) and the
// whole surface of a cylinder (type 7).
#include <QString>
#include <algorithm>
#include <cmath>

#include "framework/AreaRules.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// A line of the worked solution, `working = result`, from x 10 at y: on one line where it ends
// within the solution's width, else with " = result" on a line of its own below, so that a long
// value moves down rather than past the edge. Returns the y of the next line.
// `worked`: the value the result's first figure writes, for its sign ("≈" where the figure rounds it).
double WorkingLine(double y, const QString& working, double worked, const QString& result) {
  constexpr double left = 10, step = 25, wrapStep = 20;
  const QString sign = ResultSign(worked);
  const QString whole = working + sign + result;
  // A pixel or two for the ink that may stand past the last character's advance.
  const double room = OutputBox ? OutputBox->scaleWidth() - 2 : 0;
  if (FitsOnRow(whole, 8, Regular, left, room)) {
    TextAt(left, y, whole, 15);
    return y + step;
  }
  TextAt(left, y, working, 15);
  TextAt(left + 20, y + wrapStep, sign.mid(1) + result, 15);
  return y + wrapStep + step;
}

}  // namespace

void ParallelogramAreaQuestion(QuestionBuilder& q) {
  const Operand angle = q.operand(AngleKey, 45);
  const Operand base = q.operand(LengthKey, 100);
  const Operand height = q.operand(LengthKey, 50);
  const double theta = Radians(angle.value), b = base.value, h = height.value;

  PrintText(20, 20, QStringLiteral("base = ") + base.text, 14, 8, Bold);
  PrintText(20, 35, QStringLiteral("height = ") + height.text, 11, 8, Bold);
  const std::optional<double> area = Worked([&] { return b * h; });

  // The slant side's extents are taken whole for the scale, so that base and extents span 300;
  // the height at most 105 units, so that the top side stays below the values written above it.
  // Its rise is divided by ScaleY, so that the figure is drawn to one scale at its slant angle.
  const std::optional<double> slant = Worked([&] { return checkedDiv(h, std::sin(theta)); });
  const std::optional<double> m = WorkedFrom(
      [&] {
        const double ox = CLng(std::cos(theta) * *slant);
        const double oy = CLng(std::sqrt(*slant * *slant - ox * ox));
        return std::fmin(checkedDiv(300, b + ox + oy), h > 0 ? 105 * ScaleY / h : HUGE_VAL);
      },
      slant);
  if (m) {
    const double bx = b * *m, s = *slant * *m;
    const double sx = std::cos(theta) * s, sy = std::sqrt(std::fabs(s * s - sx * sx)) / ScaleY;
    DrawLine(0, 100, 160, 0, bx, 0, 15, QString());
    DrawLine(0, 100, 160, 0, sx, -sy, 15, QString());
    // The slant side's top end, taken whole; the scale keeps it on the page.
    const double left = std::nearbyint(PenX()), top = std::nearbyint(PenY() / ScaleY);
    DrawLine(0, left, top, 0, bx, 0, 15, QString());
    const double right = PenX(), rightTop = PenY() / ScaleY;
    DrawLine(-3, 0, 0, 0, 100 + bx, 160, 15, QString());
    // The dotted rectangle round it: out to x 100 and down at the left, down and back at the right.
    DrawLine(2, left, top, -1, 100, top, 13, QString());
    DrawLine(2, 100, top, -1, 100, 160, 13, QString());
    DrawLine(2, right, rightTop, -1, right, 160, 13, QString());
    DrawLine(2, right, 160, -1, 100 + bx, 160, 13, QString());
    // The base's mark spans the base: a width mark runs 2 × half + 2 units.
    if (const std::optional<int16_t> half = Coordinate(bx / 2 - 1))
      DrawWidthMark(100, 175, *half, 14, MarkLabel{QStringLiteral("base"), MarkAside::Left}, FlagTrue,
                    FlagTrue);
    // Left of the dotted side at x 100, so that its centred label stands clear of it.
    DrawHeightMark(75, 160, static_cast<float>((160 - rightTop - 15) / 2), 11, -1,
                   MarkLabel{QStringLiteral("height"), MarkAside::Left}, FlagTrue, FlagTrue);
  }
  q.answerChoices(AreaKey, area, QStringLiteral("Area"));
  PrintText(20, 185, QStringLiteral("Area = base") + Times() + QStringLiteral("height"), 15, 8, Regular);
  q.questionText(QStringLiteral("A parallelogram has a base length of ") + base.text +
                 QStringLiteral(" and a vertical height of ") + height.text +
                 QStringLiteral(". Two of the sides have a slant angle of ") + angle.text +
                 QStringLiteral(". Calculate the parallelogram area."));

  q.onCalc();
  if (area)
    WorkedLine(25, QStringLiteral("Area = ") + ValueText(b) + Times() + ValueText(h), *area,
               WorkedAreaText(*area));
}

void TriangleAreaQuestion(QuestionBuilder& q) {
  const Operand angle = q.operand(AngleKey, 45);
  const Operand base = q.operand(LengthKey, 100);
  const Operand side = q.operand(LengthKey, 50);
  const double theta = Radians(angle.value), b = base.value, s = side.value;

  PrintText(30, 20, QStringLiteral("base = ") + base.text, 10, 8, Regular);
  PrintText(30, 40, QStringLiteral("side = ") + side.text, 12, 8, Regular);
  PrintText(30, 60, QStringLiteral("angle ") + AngleLetter() + QStringLiteral(" = ") + angle.text, 13, 8,
            Regular);
  const std::optional<double> height = Worked([&] { return std::sin(theta) * s; });
  const std::optional<double> area = WorkedFrom([&] { return b * *height / 2; }, height);

  // The side and the base meet at (100, 140); side's extents and base span 180 units.
  const std::optional<double> m = Worked([&] {
    const double ox = std::cos(theta) * s;
    const double oy = std::sqrt(std::fabs(s * s - ox * ox));
    return checkedDiv(180, ox + oy + b);
  });
  if (m) {
    const double bx = b * *m;
    if (const std::optional<int16_t> length = Coordinate(s * *m))
      DrawVector(0, 100, 140, *length, static_cast<float>(angle.value), 12, 0);
    const float apexX = PenX(), apexY = PenY();
    DrawLine(0, 100, 140, 0, bx, 0, 10, QString());
    DrawLine(0, apexX, apexY, -1, 100 + bx, 140, 14, QString());
  }
  DrawCircle(0, 100, 140, 30, 13, ArcAngle(1), static_cast<float>(theta), 0.0f);
  // The angle's letter within the angle, clear of both sides and the arc: the side rises at the
  // angle on the picture, so at a flatter one in the page's units.
  if (m)
    PrintCornerLabel({100, 140}, 0, std::atan2(std::sin(theta) / ScaleY, std::cos(theta)) * 180 / PiValue,
                     AngleLetter(), 13, {30, std::fmin(std::fabs(s), std::fabs(b)) * *m});
  // Two sides enclose at most half their product, at a right angle: no answer offered is more (sides
  // of 115.54cm and 35.58cm, at most 2055.46cm², offered 2692.17cm²).
  PossibleRange possible;
  if (b > 0 && s > 0) possible = {0, b * s / 2};
  const QString answer = q.answerChoices(AreaKey, area, QStringLiteral("Triangle Area"), {}, possible);
  PrintTriangleAreaRule(20, 165, 190, QStringLiteral("side"), 15, 15, Regular);
  q.questionText(
      QStringLiteral("Calculate the area occupied by a triangle with the following dimensions. Length of "
                     "one side = ") +
      side.text + QStringLiteral(". base = ") + base.text + QStringLiteral(" and an angle ") + AngleLetter() +
      QStringLiteral(" of ") + angle.text + QStringLiteral("."));

  q.onCalc();
  if (!height || !area) return;
  const QString heightText = LengthText(*height);
  PrintText(10, 25,
            QStringLiteral("height = Sin(") + ValueText(angle.value) + DegreeSign() + QStringLiteral(")") +
                Times() + ValueText(s) + UnitResultSign(*height, QStringLiteral("cm"), heightText) +
                heightText,
            15, 8, Regular);
  // The height to eight decimals, the digits the area is worked from: "≈" where they round it,
  // and where the answer's figure rounds the area.
  const QString heightDigits = NumberText(*height, FlagFalse);
  const std::optional<double> end =
      FractionAt(10, 60, 8, QStringLiteral("Area") + ResultSign(*height, heightDigits), 15, false,
                 ValueText(b) + Times() + heightDigits, QStringLiteral("2"));
  if (end)
    TextAt(*end + 10, 60, UnitResultSign(*area, QStringLiteral("cm") + SquaredSign(), answer) + answer, 15);
}

void CylinderSurfaceAreaQuestion(QuestionBuilder& q) {
  const Operand length = q.operand(LengthKey, 25);
  const Operand radius = q.operand(LengthKey, 20);
  const double l = length.value, r = radius.value;

  PrintText(20, 40, QStringLiteral("radius = ") + radius.text, 12, 8, Regular);
  PrintText(20, 60, QStringLiteral("length = ") + length.text, 10, 8, Regular);
  const std::optional<double> end = Worked([&] { return r * r * PiValue; });
  const std::optional<double> curved = Worked([&] { return 2 * PiValue * r * l; });
  const std::optional<double> total = WorkedFrom([&] { return 2 * *end + *curved; }, end, curved);

  // Standing on its end at (250, 130); radius and length span 100 units, the length divided by
  // ScaleY so that both are drawn to one scale.
  if (const std::optional<double> k = Worked([&] { return checkedDiv(100, std::fabs(r) + std::fabs(l)); })) {
    const double rr = r * *k, hh = l * *k / ScaleY;
    const auto R = static_cast<float>(rr);
    DrawLine(0, 250 - rr, 130, 0, 2 * rr, -hh, 11, QStringLiteral("BF"));
    DrawLine(0, 250 - rr, 130, 0, 2 * rr, -hh, 8, QStringLiteral("B"));
    FillSolid(11);
    DrawCircle(-3, 250, 130, R, 11, 0, 0, 0.5f);
    DrawCircle(2, 250, 130, R, 11, ArcAngle(1), ArcAngle(180), 0.5f);
    DrawCircle(-3, 250, static_cast<float>(130 - hh), R, 11, 0, 0, 0.5f);
    FillNone();
    DrawCircle(2, 250, static_cast<float>(130 - hh), R + 5, 14, 0, 0, 0.5f);
    DrawLine(0, 250, 130, 0, -rr, 0, 12, QString());
    if (const std::optional<int16_t> left = Coordinate(250 - rr)) {
      DrawWedgeRight(*left, 130, 12, 6);
      TextAt(*left - 45, 125, QStringLiteral("Radius"), 12);
    }
    TextAt(217, 130 - (hh + rr * 0.5) - 15, QStringLiteral("Circumference"), 14);
    // The mark spans the length drawn: its two segments and the 15 between them.
    DrawHeightMark(static_cast<float>(250 + rr + 14), 130, static_cast<float>(std::max(0.0, (hh - 15) / 2)),
                   10, 0, MarkLabel{QStringLiteral("length"), MarkAside::Right}, FlagTrue, FlagTrue);
  }
  q.answerChoices(AreaKey, total, QStringLiteral("Surface Area."));
  PrintText(20, 160, QStringLiteral("End area = \u03C0") + Times() + QStringLiteral("R") + SquaredSign(), 15,
            8, Regular);
  PrintText(20, 175, QStringLiteral("Curved surface = circumference") + Times() + QStringLiteral("length"),
            15, 8, Regular);
  PrintText(
      20, 190,
      QStringLiteral("Total surface area = Curved surface + end surface") + Times() + QStringLiteral("2"), 15,
      8, Regular);
  q.questionText(QStringLiteral("Find the total surface area of a cylinder with a radius of ") + radius.text +
                 QStringLiteral(" and length of ") + length.text + QStringLiteral("."));

  q.onCalc();
  if (!total) return;
  const QString pi = QStringLiteral("\u03C0");  // the working uses π, not its first digits
  PrintText(10, 25,
            QStringLiteral("End = ") + pi + Times() + PoweredText(ValueText(r)) + SquaredSign() +
                ResultSign(*end) + ValueText(*end) + QStringLiteral("cm") + SquaredSign(),
            15, 8, Regular);
  const double next = WorkingLine(
      50, QStringLiteral("Curved = 2") + Times() + pi + Times() + ValueText(r) + Times() + ValueText(l),
      *curved, WorkedAreaText(*curved));
  WorkingLine(next,
              // The two areas as worked, with π: their two-decimal figures would not add up to it.
              QStringLiteral("Total surface = 2") + pi + Times() + ValueText(r) + Times() + ValueText(l) +
                  QStringLiteral(" + 2") + pi + Times() + PoweredText(ValueText(r)) + SquaredSign(),
              *total, WorkedAreaText(*total));
}

}  // namespace zv::quiz
