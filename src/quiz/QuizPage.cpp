#include "quiz/QuizPage.h"

#include <QRegularExpression>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Runtime.h"

namespace zv::quiz {

std::optional<int16_t> Coordinate(std::optional<double> value) {
  if (!value) return std::nullopt;
  return Derive<int16_t>([&] { return toInt16(*value); });
}

double LengthAsShown(double cm) {
  return Derive<double>([&] {
           QString text = LengthText(cm);
           double unit = 1;
           if (text.endsWith(QLatin1String("km"))) {
             unit = 1e5;
             text.chop(2);
           } else if (text.endsWith(QLatin1String("cm"))) {
             text.chop(2);
           } else if (text.endsWith(QLatin1Char('m'))) {
             unit = 1e2;
             text.chop(1);
           }
           return checkedWithinSingle(ShownNumber(text) * unit);
         })
      .value_or(cm);
}

float PenX() { return OutputBox ? OutputBox->currentX() : 0.0f; }
float PenY() { return OutputBox ? OutputBox->currentY() : 0.0f; }

qsizetype SecondUnitCut(const QString& worked) {
  static const QRegularExpression sign(QStringLiteral(" [=\u2248] "));
  return worked.indexOf(sign);
}

void WorkedLine(int16_t y, const QString& working, double value, const QString& worked) {
  const qsizetype cut = SecondUnitCut(worked);
  PrintText(10, y, working + ResultSign(value) + worked.left(cut), 15, 8, Regular);
  if (cut >= 0) PrintText(10, static_cast<int16_t>(y + 15), worked.mid(cut + 1), 15, 8, Regular);
}

int16_t TextAt(std::optional<double> x, std::optional<double> y, const QString& text, int32_t colour,
               int16_t size, bool bold) {
  int16_t width = bold ? Bold : Regular;
  const std::optional<int16_t> px = Coordinate(x), py = Coordinate(y);
  if (px && py) PrintText(*px, *py, text, colour, size, width);
  return width;
}

std::optional<double> FractionAt(std::optional<double> x, double y, int16_t size, const QString& prefix,
                                 int32_t colour, bool withEquals, const QString& numerator,
                                 const QString& denominator, bool bold) {
  const std::optional<int16_t> px = Coordinate(x), py = Coordinate(y);
  if (!px || !py) return std::nullopt;
  int16_t at = bold ? Bold : Regular;
  PrintFraction(*px, *py, size, prefix, colour, withEquals ? FlagTrue : FlagFalse, numerator, denominator,
                at);
  return PenX();
}

void FillSolid(int32_t colour) {
  if (!OutputBox) return;
  OutputBox->setFillColor(ColourFromNumber(colour));
  OutputBox->setFillStyle(kFillSolid);
}

void FillNone() {
  if (OutputBox) OutputBox->setFillStyle(kFillTransparent);
}

void Draw3dLine(int16_t y, int32_t colour, int16_t width) {
  // DrawLine sets the pen's width from its style: 10 + width draws the rule `width` broad.
  DrawLine(static_cast<int16_t>(width > 1 ? 10 + width : 0), 30, y, 0, 310, 0, colour, QString());
  if (OutputBox) OutputBox->setDrawWidth(1);
}

void TextAboveSlope(double x1, double y1, double x2, double y2, const QString& text, int32_t colour) {
  const double w = x2 - x1, h = y1 - y2, length = std::hypot(w, h);
  if (!(length > 0)) return;
  const QSizeF box = LabelSize(text);
  const double right = (x1 + x2) / 2 - 4 * h / length, bottom = (y1 + y2) / 2 - 4 * w / length;
  TextAt(right - box.width(), bottom - box.height(), text, colour);
}

double ScaleClearOfValues(double x0, double y0, double opposite, double adjacent, double k) {
  const double o = std::fabs(opposite), a = std::fabs(adjacent) * k;
  if (!OutputBox || !(o > 0)) return k;
  // Each text's bottom in page units, 3 units of room below it, against the height of the
  // hypotenuse (or the top) where the text ends: a text it would reach keeps the whole triangle
  // below it.
  double scale = k;
  for (const DrawCall& text : OutputBox->calls(DrawKind::Text)) {
    const double clear = text.y / ScaleY + LabelSize(text.text).height() + 3;
    const double reach = std::fmin(text.x + text.textWidth + 2, x0 + a) - x0;
    if (reach > 0 && clear < y0 && reach * o * k / (a * ScaleY) > y0 - clear)
      scale = std::fmin(scale, (y0 - clear) * ScaleY / o);
  }
  return scale;
}

void DrawRightTriangle(double opposite, double adjacent, int32_t colour) {
  const double o = opposite, a = adjacent;
  const std::optional<double> theta = Worked([&] { return std::atan(checkedDiv(o, a)) * 180.0 / PiValue; });
  // The opposite is divided by ScaleY, so that both sides are drawn to one scale and the
  // hypotenuse meets the angle's arc; it stands at most 132 units high.
  const std::optional<double> k = Worked([&] {
    return std::fmin(
        checkedDiv(250, std::fabs(o) + std::fabs(a)),
        std::fmin(o == 0 ? HUGE_VAL : 132 * ScaleY / std::fabs(o), a == 0 ? HUGE_VAL : 170 / std::fabs(a)));
  });
  if (!k) return;
  constexpr double x0 = 150, y0 = 150;
  const double scale = ScaleClearOfValues(x0, y0, o, a, *k);
  const double ax = a * scale, oy = o * scale / ScaleY;
  DrawLine(0, x0, y0, 0, ax, 0, 2, QString());
  DrawLine(0, x0 + ax, y0, 0, 0, -oy, 12, QString());
  DrawLine(0, PenX(), PenY() / ScaleY, -1, x0, y0, 11, QString());
  // The labels are read together, the sides then the angle, before the formulas below them.
  DrawReadLine([&] { TextAt(x0 + ax + 5, y0 - oy / 2, QStringLiteral("opposite"), 12); }, true);
  DrawReadLine([&] { TextAt(ax / 2 + x0, 155, QStringLiteral("adjacent"), 10); });
  DrawReadLine([&] { TextAboveSlope(x0, y0, x0 + ax, y0 - oy, QStringLiteral("hypotenuse"), 11); });
  if (!theta) return;
  // The angle's mark stands within the angle, clear of its sides and arc; an angle too narrow
  // for it has it just left of the corner.
  DrawReadLine([&] {
    // The hypotenuse rises at the angle on the picture, so at a flatter one in the page's units.
    const double flatter = std::atan2(oy, ax) * 180 / PiValue;
    PrintCornerLabel({x0, y0}, 0, flatter, AngleLetter(), colour, {*theta != 0 ? ax / 3 : 0, ax, 180.0});
  });
  if (*theta != 0)
    DrawCircle(0, x0, y0, static_cast<float>(ax / 3), colour, ArcAngle(1), ArcAngle(*theta + 2), 0.0f);
}

void DrawWaveSketch(int16_t x, int16_t y, double amplitude, double offset, int mode, int32_t colour) {
  DrawLine(0, x, y, 0, 90, 0, 0, QString());
  DrawLine(0, x + 45, y - 50, 0, 0, 100, 0, QString());
  TextAt(x - 14, y - 2, QStringLiteral("0") + DegreeSign(), 15);
  TextAt(x + 87, y - 12, QStringLiteral("360") + DegreeSign(), 15);
  offset = offset / 2 + 1;
  if (mode < 1 || mode > 4) return;
  const bool cosine = mode >= 3;
  const double sign = mode == 2 || mode == 4 ? -1.0 : 1.0;
  auto level = [&](int step) {
    const double angle = Radians(step * 4.0);
    return y - sign * amplitude * (cosine ? std::cos(angle) : std::sin(angle));
  };
  const double x0 = x + offset;
  if (cosine) DrawLine(0, x0, y, -1, x0, level(0), 15, QString());
  for (int step = 0; step < 90; ++step)
    DrawLine(0, x0 + step, level(step), -1, x0 + step + 1, level(step + 1), colour, QString());
}

}  // namespace zv::quiz
