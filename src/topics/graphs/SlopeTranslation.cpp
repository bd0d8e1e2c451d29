#include "topics/graphs/SlopeTranslation.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/graphs/GraphPages.h"

namespace zv {

namespace {

float F(double value) { return static_cast<float>(value); }

// The page y of grid row v: `square` picture units a row above the row y0 of v = 0.
double GridRow(double y0, double v, double square = 12) {
  return y0 - square * v / static_cast<double>(ScaleY);
}

// How many squares each side of the axes hold every one of `corners`: 12 at least.
int GridReach(std::initializer_list<double> corners) {
  double reach = 12;
  for (const double c : corners) reach = std::max(reach, std::fabs(c));
  return static_cast<int>(std::ceil(reach));
}

// A cross of two strokes 10 units long in colour 13 centred at (x, y); the vertical stroke
// starts at `top`.
void DrawCross(double x, double y, double top) {
  DrawLine(0, F(x - 5), F(y), 0, 10, 0, 13, BoxKind::Line);
  DrawLine(0, F(x), F(top), 0, 0, 10, 13, BoxKind::Line);
}

// Where a corner's label goes and how: on its filled box, flush with its left side, where
// LabelInsideOrBeside holds it there (from size 8 down to 6); a box too narrow even for that has
// the label beside it, and a box with no height the label at its corner, each on its ground in the
// box's colour. The label keeps within the page's top and left edges.
struct BoxLabel {
  QRectF place;  // page units
  int16_t size = 8;
  bool onBox = false;
};

BoxLabel PlaceBoxLabel(double left, double top, double boxWidth, double boxHeight, const QString& text) {
  const LabelFit fit = boxHeight > 0 ? LabelInsideOrBeside(text, {left, boxWidth}, 8, 6) : LabelFit{};
  BoxLabel label{QRectF(), fit.size, fit.inside};
  const double x = fit.inside ? fit.at : boxHeight <= 0 ? left : left + boxWidth + 3;
  const double width = SubSupWidth(text, label.size, Regular);
  const double height = OutputBox ? OutputBox->textHeight(text) / ScaleY : 10.0;
  label.place = QRectF(std::max(x, 2.0 - OriginX), std::max(top, 2.0), width, height);
  // Moved in from the page's edge it no longer stands on its box.
  if (label.place.topLeft() != QPointF(x, top)) label.onBox = false;
  return label;
}

void PrintBoxLabel(const BoxLabel& label, const QString& text, int32_t colour, int32_t boxColour) {
  // A box between whole units has its label moved right into it, not out over its edge.
  const auto x = CInt(std::ceil(label.place.left())), y = CInt(label.place.top());
  if (label.onBox)
    PrintText(x, y, text, colour, label.size, Regular);
  else
    PrintTextOnGround(x, y, text, boxColour, label.size, Regular);
}

// The rise's dimension mark beside the rise at x, between the page y's `b` (B) and `c` (C). A rise
// with room for the heads and the label in its gap has the usual mark, its ends at B's and C's
// levels (its two segments and the 15 between them span the rise); a shorter one has its heads
// outside, pointing in at B's and C's levels, and the label beside it at mid-rise.
void DrawRiseMark(double x, double b, double c, int32_t colour) {
  const QString label = QStringLiteral("height");
  const double top = std::min(b, c), bottom = std::max(b, c), rise = bottom - top;
  constexpr int16_t head = 7;
  constexpr double stem = 12, gap = 15;
  if (rise >= 2 * head + gap) {
    DrawHeightMark(F(x), F(bottom), F((rise - gap) / 2), colour, 0, label, FlagTrue, FlagTrue);
    return;
  }
  DrawLine(0, F(x), F(top), 0, 0, F(rise), colour, BoxKind::Line);
  DrawLine(0, F(x), F(top - stem), 0, 0, F(stem), colour, BoxKind::Line);
  DrawLine(0, F(x), F(bottom), 0, 0, F(stem), colour, BoxKind::Line);
  DrawWedgeUp(CInt(x), CInt(top), colour, head);
  DrawWedgeDown(CInt(x), CInt(bottom), colour, head);
  const QSizeF size = LabelSize(label);
  PrintSubSup(CInt(x + head + 3), CInt((top + bottom) / 2 - size.height() / 2), label, colour, 8, Regular);
}

// What the gradient line says where the gradient has no figure: past the number range (a run all
// but 0) it is too large to write; a vertical slope (a run of 0) has none, a division by 0.
QString GradientInWords(double run, bool hasAngle) {
  if (run != 0) return QStringLiteral("Gradient: too large to write.");
  return hasAngle ? QStringLiteral("Vertical slope: no gradient.") : QStringLiteral("No slope: no gradient.");
}

}  // namespace

// What the elevation and depression pages draw differently; the triangle and its working are one.
struct SlopeTranslation::SlopePage {
  QString title;
  bool down;  // the slope falls from A: the gradient and the angle are negative
  int32_t distanceColour, heightColour;
  int16_t y0;  // where A stands
  int32_t baseColour, riseColour, slopeColour;
  QString gradientText;  // what the gradient line says before the number
  QString slopeNote;     // the second line of the explanation
  int32_t noteColour;
  QString angleText;  // the angle line before its value
  int32_t angleColour;
  QString exampleDistance, exampleHeight;
};

SlopeTranslation::SlopeTranslation()
    : TopicWindow(QStringLiteral("SlopeTranslation"), QStringLiteral("SLOPE and TRANSLATION"), Slot) {
  createInputs(6);
}

const SubTopicTable& SlopeTranslation::SubTopics() const {
  using S = SlopeTranslation;
  const QString length = QStringLiteral("Length."), decimal = QStringLiteral("Decimal No."),
                integer = QStringLiteral("Integer No."), positive = QStringLiteral("Positive Integer No.");
  constexpr LabelForm Value = LabelForm::Value;
  constexpr int16_t withCalc = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr int16_t withoutCalc = ToolPrint | ToolCopy | ToolNotes;
  const std::vector<InputRow> slope = {
      {"distance AB", &S::DistanceAB, 20, length, LabelForm::Length, Magnitude()},
      {"distance BC", &S::HeightBC, 15, length, LabelForm::Length, Magnitude()},
  };
  const InputRow x1 = {"Horizontal x1", &S::PointX1, 5, decimal, Value, AtMost(12)};
  const InputRow y1 = {"Vertical y1", &S::PointY1, -6, decimal, Value, AtMost(12)};
  // Whole numbers too big for 16 bits keep the box as it was.
  const std::vector<InputRow> box = {
      {"Start x", &S::StartX, -9, integer, Value, KeepOld(AtMost(12))},
      {"Start y", &S::StartY, -7, integer, Value, KeepOld(AtMost(12))},
      {"Box width", &S::BoxWidth, 4, positive, Value, KeepOld(Magnitude(AtMost(5)))},
      {"Box height", &S::BoxHeight, 2, positive, Value, KeepOld(Magnitude(AtMost(5)))},
  };
  std::vector<InputRow> translation = box;
  translation.push_back({"Translated x1", &S::PointX2, -3, integer, Value, AtMost(8)});
  translation.push_back({"Translated y1", &S::PointY2, 6, integer, Value, AtMost(8)});
  static const SubTopicTable table = {{
      {withCalc, {}, slope},
      {withCalc, {}, slope},
      {withoutCalc, {}, {x1, y1}, 40},
      {withCalc,
       {},
       {x1,
        y1,
        {"Horizontal x2", &S::PointX2, -3, decimal, Value, AtMost(12)},
        {"Vertical y2", &S::PointY2, 6, decimal, Value, AtMost(12)}}},
      {withoutCalc, {}, translation},
      {withoutCalc, {}, box},
  }};
  return table;
}

void SlopeTranslation::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      PositiveGradientPage();
      break;
    case 1:
      NegativeGradientPage();
      break;
    case 2:
      CoordinatesPage();
      break;
    case 3:
      LineSlopePage();
      break;
    case 4:
      TranslationPage();
      break;
    case 5:
      ReflectionPage();
      break;
    default:
      break;
  }
}

// --- Elevation and depression ---

void SlopeTranslation::PositiveGradientPage() {
  drawSlope({QStringLiteral("Positive Gradient or Elevation."), false, 12, 9, 200, 5, 9, 2,
             QStringLiteral("Positive Gradient n = +"),
             QStringLiteral("A positive gradient or elevation slopes upwards."), 2,
             QStringLiteral("Angle of slope (elevation) = tansup(-1)(Gradient)"), 4,
             QStringLiteral("distance = 100m"), QStringLiteral("height = 30m")});
}

void SlopeTranslation::NegativeGradientPage() {
  drawSlope({QStringLiteral("Negative Gradient or Depression."), true, 1, 3, 110, 1, 3, 12,
             QStringLiteral("Negative gradient = "),
             QStringLiteral("A negative gradient or depression slopes downwards."), 12,
             QStringLiteral("Angle of slope = tansup(-1)Gradient"), 5, QStringLiteral("distance = 50m"),
             QStringLiteral("height = 75m")});
}

namespace {

// The angle at A (x0, y0) between the base, drawn w long, and the slope: its arc, anticlockwise
// from AB (below AB for a depression), and its symbol placed by the corner rule. A base shorter
// than the symbol's place in the angle has the rise through it: the symbol moves out along its
// line from A to just past the rise.
void drawSlopeAngle(int16_t x0, int16_t y0, double w, double angleDegrees, bool down) {
  const double magnitude = std::max(std::fabs(angleDegrees), 1e-6);
  const double from = down ? -magnitude : 0, to = down ? 0 : magnitude;
  const QPointF vertex(x0, y0);
  DrawAngleArc(vertex, 40, 6, from, to);
  const CornerPlace place{40, 60, down ? 270.0 : 90.0, 8, Regular, 14};
  const QSizeF symbol = LabelSize(AngleLetter(), place.size, place.bold);
  QPointF at = CornerLabelCentre(vertex, from, to, symbol, place);
  const double rise = x0 + w, clear = rise + 2 + symbol.width() / 2;
  if (at.x() > x0 && std::fabs(at.x() - rise) < clear - rise)
    at = vertex + (at - vertex) * ((clear - x0) / (at.x() - x0));
  PrintTextAround(at, AngleLetter(), 6, place.size, place.bold);
}

// The slope's angle at A, the sign times tan⁻¹(BC / AB) (none without legs), and its text after
// its sign: the figure only rounds it but at 0, 45 and 90 degrees, as tan⁻¹ of any other quotient
// of decimals is irrational in degrees.
struct SlopeAngle {
  std::optional<double> degrees;
  QString text;
};
SlopeAngle slopeAngle(double ab, double bc, double sign) {
  if (ab == 0 && bc == 0) return {};
  const double degrees = sign * TypedSlopeDegrees(bc, ab);
  return {degrees, SlopeIsDecimal(bc, ab) ? UnitResult(AngleText, degrees)
                                          : UnitResult(AngleText, Irrational{degrees})};
}

}  // namespace

void SlopeTranslation::drawSlope(const SlopePage& page) {
  setPageCaption(page.title);
  Calcbox->setHeightPx(148);
  const double ab = DistanceAB, bc = HeightBC, sign = page.down ? -1 : 1;
  // A vertical slope (AB 0) has no gradient, a division by 0: the page says so in words, its
  // angle is a right angle. With BC 0 too there is no slope and no angle.
  const std::optional<double> n = Derive([&] { return checkedDivWithinSingle(bc, ab); });
  const QString gradient = n ? ValueText(sign * *n) : QString();
  const auto [angle, angleValue] = slopeAngle(ab, bc, sign);
  // The two legs together are 400 long, whatever the lengths typed, unless a leg would then run
  // past the room the page has for it (260 across; 230 up from A, or 150 down to the notes).
  double k = Derive<double>([&] { return checkedDiv(400, std::fabs(ab) + std::fabs(bc)); }).value_or(0.0);
  const double roomUp = page.down ? 150 : 230;
  if (std::fabs(ab) * k > 260) k = 260 / std::fabs(ab);
  if (std::fabs(bc) * k > roomUp) k = roomUp / std::fabs(bc);
  const double w = k * ab, h = k * bc, scale = ScaleY;
  const int16_t x0 = 350, y0 = page.y0;

  PrintText(30, 30, QStringLiteral("distance AB = ") + TypedLengthText(ab), page.distanceColour, 10, Bold);
  PrintText(30, 50, QStringLiteral("height BC = ") + TypedLengthText(bc), page.heightColour, 10, Bold);
  PrintText(x0 - 15, y0 - 10, QStringLiteral("A"), 4, 8, Bold);
  DrawLine(0, x0, y0, 0, F(w), 0, page.baseColour, BoxKind::Line);
  // A base too short for its label has the label beside the mark, on the side away from the slope.
  const int16_t markY = y0 + (page.down ? -10 : 10);
  DrawWidthMark(x0, markY, CInt(w / 2), 4,
                MarkLabel{QStringLiteral("distance"), page.down ? MarkAside::Above : MarkAside::Below},
                FlagTrue, FlagTrue);
  // B above its corner and C below its own; where a short rise would stack them, each stands
  // outside the rise, clear of the other.
  const double letterHeight = LabelSize(QStringLiteral("B"), 8, Bold).height(), outside = letterHeight + 2;
  const bool stacked = h / scale < 10 + letterHeight;
  // On an elevation a base shorter than the angle's arc would put B inside the angle: it goes under.
  const bool under = !page.down && (stacked || std::fabs(w) < 40);
  const double by = page.down ? (stacked ? y0 - outside : y0 - 10.0) : under ? y0 + 2.0 : y0 - 10.0;
  PrintText(CInt(x0 + w + 7), CInt(by), QStringLiteral("B"), 4, 8, Bold);
  DrawLine(0, F(x0 + w), y0, 0, 0, F((page.down ? h : -h) / scale), page.riseColour, BoxKind::Line);
  const QPointF c = PenPosition();  // C, in picture units
  const double cy = c.y() / scale;
  DrawRiseMark(c.x() + 20, y0, cy, 9);
  DrawLine(0, F(c.x()), F(cy), -1, x0, y0, page.slopeColour, BoxKind::Line);
  const double letterCy = !stacked ? cy : page.down ? cy + 2 : cy - outside;
  PrintText(CInt(c.x() + 7), CInt(letterCy), QStringLiteral("C"), 4, 8, Bold);
  if (angle) {
    // The arc at A from AB to AC (below AB for a depression), the angle symbol in it; an angle
    // too narrow for the symbol has it over A (under A for a depression), clear of A's name.
    // A level slope's angle of 0 is taken as a hair's width, not as a whole turn.
    drawSlopeAngle(x0, y0, w, *angle, page.down);
  }
  // A level slope's gradient of 0 is neither positive nor negative.
  const QString gradientLine =
      !n        ? GradientInWords(ab, angle.has_value())
      : *n == 0 ? QStringLiteral("Level slope: gradient n = 0.")
                : QString(page.gradientText)
                          .replace(QStringLiteral(" = "), ExactQuotientSign(ExactDecimal::Of(sign * bc),
                                                                            ExactDecimal::Of(ab), gradient)) +
                      gradient;
  // The line ends short of the triangle, whose rise stands at A when the base is short.
  PrintText(30, 70, gradientLine, page.down ? 12 : 2, FittingSize(gradientLine, x0 - 10 - 30, 10, 6, Bold),
            Bold);
  PrintParagraph(20, 235, 15,
                 {QStringLiteral("Gradient is the slope of line (AC) expressed as n."), page.slopeNote},
                 page.noteColour, 8, Bold);
  if (page.down) {
    PrintFraction(20, 275, 8, QStringLiteral("Gradient = -("), 12, 0, QStringLiteral("height BC"),
                  QStringLiteral("distance AB"), Bold);
    PrintText(PenXAfter(5), 275, QStringLiteral(")"), 12, 8, Bold);
  } else {
    PrintFraction(20, 280, 8, QStringLiteral("Gradient"), 2, FlagTrue, QStringLiteral("height BC"),
                  QStringLiteral("distance AB"), Bold);
  }
  // Without a gradient the angle is no inverse tangent of one.
  const QString angleLine = n ? page.angleText + angleValue
                              : page.angleText.left(page.angleText.indexOf(QLatin1Char('='))).trimmed() +
                                    (angle ? angleValue : QStringLiteral(": none"));
  PrintSubSup(20, 300, angleLine, page.angleColour, 8, Bold);
  PrintText(25, 110, QStringLiteral("Example."), 8, 8, Regular, LineUnderline);
  PrintParagraph(25, 130, 15, {page.exampleDistance, page.exampleHeight}, 8, 8, Regular);

  drawSlopeCalc(page, gradient, angleValue);
}

void SlopeTranslation::drawSlopeCalc(const SlopePage& page, const QString& gradient, const QString& angle) {
  beginCalcPage();
  const QString ab = TypedValueText(DistanceAB), bc = TypedValueText(HeightBC);
  if (gradient.isEmpty()) {
    // No number for a gradient that has none (a division by 0) or is past the number range.
    if (DistanceAB != 0) {
      CalcLine(10, 25, QStringLiteral("Gradient: too large to write."));
      CalcLine(10, 50, QStringLiteral("Angle of slope") + angle);
    } else if (angle.isEmpty()) {
      CalcLine(10, 25, QStringLiteral("Gradient: the distance AB and the height BC are 0."));
      CalcLine(10, 50, QStringLiteral("There is no slope: no gradient and no angle."));
    } else {
      CalcLine(10, 25,
               QStringLiteral("Gradient: ") + DivisionByZeroWords(QStringLiteral("the distance AB")) + '.');
      CalcLine(10, 50,
               QStringLiteral("A vertical slope has no gradient; its angle is ") + angle.mid(3).trimmed() +
                   QLatin1Char('.'));
    }
    return;
  }
  // The angle is the inverse tangent of the lengths' quotient, not of the gradient's rounded figure;
  // "≈" before a gradient its two decimals round (10 / 30).
  const QString gradientSign = ExactQuotientSign(ExactDecimal::Of((page.down ? -1.0 : 1.0) * HeightBC),
                                                 ExactDecimal::Of(DistanceAB), gradient);
  if (page.down) {
    PrintFraction(10, 25, 8, QStringLiteral("Gradient = -("), 9, 0, bc, ab, Regular);
    PrintText(PenXAfter(5), 25, QStringLiteral(")") + gradientSign + gradient, 9, 8, Regular);
    PrintFraction(10, 65, 8, QStringLiteral("Angle of slope (depression) = tansup(-1)(-"), 9, 0, bc, ab,
                  Regular);
  } else {
    PrintFraction(10, 25, 8, QStringLiteral("Gradient"), 9, FlagTrue, bc, ab, Regular);
    PrintText(PenXAfter(10), 25, gradientSign.mid(1) + gradient, 9, 8, Regular);
    PrintFraction(10, 65, 8, QStringLiteral("Angle of slope (elevation) = tansup(-1)("), 9, 0, bc, ab,
                  Regular);
  }
  // An angle too long for the row (a hair's, in standard form) on a line of its own under it.
  const bool fits = FitsOnRow(QStringLiteral(")") + angle, 8, Regular, PenXAfter(5));
  PrintText(PenXAfter(5), 65, fits ? QStringLiteral(")") + angle : QStringLiteral(")"), 9, 8, Regular);
  if (!fits) CalcLine(30, 90, angle.trimmed());
}

// --- The coordinate grid and its pages ---

void SlopeTranslation::DrawCoordinateGrid(int16_t left, int reach) {
  // Divided by ScaleY, so that every square is as high as it is wide on the picture.
  const double scale = ScaleY, square = 144.0 / reach;
  for (int k = 0; k <= 2 * reach; ++k)
    DrawLine(0, F(left + 1 + square * k), 18, 0, 0, F(288 / scale), 7, BoxKind::Line);
  for (int k = 0; k <= 2 * reach; ++k)
    DrawLine(0, left, F((10 + square * k) / scale + 10), 0, 288, 0, 7, BoxKind::Line);
  DrawLine(0, F(left + 145), 15, 0, 0, F(298 / scale), 8, BoxKind::Line);
  DrawLine(0, F(left - 2), F(167 / scale), 0, 295, 0, 8, BoxKind::Line);
  PrintText(static_cast<int16_t>(left + 145), 3, QStringLiteral("+y"), 4, 8, Regular);
  PrintText(static_cast<int16_t>(left + 145), 248, QStringLiteral("-y"), 4, 8, Regular);
  PrintText(static_cast<int16_t>(left - 18), 125, QStringLiteral("-x"), 1, 8, Regular);
  PrintText(static_cast<int16_t>(left + 297), 125, QStringLiteral("+x"), 1, 8, Regular);
}

void SlopeTranslation::CoordinatesPage() {
  setPageCaption(QStringLiteral("X-Y Coordinates."));
  DrawCoordinateGrid(150);
  const QString xText = TypedValueText(PointX1), yText = TypedValueText(PointY1);
  PrintText(490, 30, QStringLiteral("x = ") + xText, 1, 10, Bold);
  PrintText(490, 60, QStringLiteral("y = ") + yText, 4, 10, Bold);
  const double dx = 12 * PointX1, dy = 12 * PointY1 / static_cast<double>(ScaleY);
  const std::size_t guidesFrom = DrawLogSize();  // the point's guides over the grid
  DrawLine(2, 296, F(130.1 - dy), 0, F(dx), 0, 1, BoxKind::Line);
  DrawLine(2, F(296 + dx), F(130.1), 0, 0, F(-dy), 1, BoxKind::Line);
  DrawDot2(CInt(296 + dx), CInt(130.1 - dy), 12);
  // The quadrants A to D, anticlockwise from the upper right.
  PrintText(130, 15, QStringLiteral("B"), 8, 12, Bold, LineUnderline);
  PrintText(450, 15, QStringLiteral("A"), 8, 12, Bold, LineUnderline);
  PrintText(130, 225, QStringLiteral("C"), 8, 12, Bold, LineUnderline);
  PrintText(450, 225, QStringLiteral("D"), 8, 12, Bold, LineUnderline);
  // The point's label on its ground above and right of it, or the nearest place clear of the
  // quadrants' names and of its guides.
  const QPointF point(296 + dx, 130.1 - dy);
  const QString label = xText + QLatin1Char(',') + yText;
  const QSizeF box = LabelSize(label, 8, Regular);
  const QPointF offset(5 + box.width() / 2, -10 + box.height() / 2);
  LabelPlacer names(QRectF(5, 0, 480, 290), 2.0, guidesFrom);
  names.placeOnGround(point, DirectionTo(point, point + offset), std::hypot(offset.x(), offset.y()), label,
                      12, 8, Regular);
  PrintText(
      20, 295,
      QStringLiteral("Any location can be specified by just two coordinates, each positive, negative or 0."),
      12, 8, Bold);
}

void SlopeTranslation::LineSlopePage() {
  setPageCaption(QStringLiteral("The Slope of a Line."));
  Calcbox->setHeightPx(148);
  DrawCoordinateGrid(150);
  const double x1 = PointX1, y1 = PointY1, x2 = PointX2, y2 = PointY2;
  const QString x1Text = TypedValueText(x1), y1Text = TypedValueText(y1), x2Text = TypedValueText(x2),
                y2Text = TypedValueText(y2);
  PrintText(490, 10, QStringLiteral("x1 = ") + x1Text, 2, 10, Bold);
  PrintText(490, 35, QStringLiteral("y1 = ") + y1Text, 2, 10, Bold);
  PrintText(490, 60, QStringLiteral("x2 = ") + x2Text, 1, 10, Bold);
  PrintText(490, 85, QStringLiteral("y2 = ") + y2Text, 1, 10, Bold);
  // The sign of (y2 - y1) / (x2 - x1), an unchanged coordinate counting as an increase. A
  // vertical line runs no distance across: the division has no value, and the page says so.
  const bool up = y2 >= y1, right = x2 >= x1;
  // A level line's slope is 0, neither positive nor negative: it has no sign.
  const QString sign = y2 == y1 ? QString() : up == right ? QStringLiteral("+") : QStringLiteral("-");
  // The distances exact to the places typed, so that the slope is worked from them as written.
  const ExactDecimal dv = TypedSpan(y1, y2), dh = TypedSpan(x1, x2);
  const bool vertical = x2 == x1, onePoint = vertical && y2 == y1;
  const QString slope = vertical ? QString() : ValueText(dv.ToDouble() / dh.ToDouble());
  // "≈" before a slope its figure only rounds (1 / 3, and 2.31 / 7.00000000000001).
  const QString slopeSign = vertical ? QString() : ExactQuotientSign(dv, dh, slope);
  const auto gx = [](double u) { return 296 + 12 * u; };
  const auto gy = [](double v) { return GridRow(130.1, v); };
  // The line first, each point's label on its ground over it, its figures as typed: above and right
  // of its point, or below where the point stands at the grid's top; where that place is taken by
  // another text or passes the page (a long typed decimal), at the nearest place clear of them.
  DrawLine(0, F(gx(x1)), F(gy(y1)), -1, F(gx(x2)), F(gy(y2)), 12, BoxKind::Line);
  LabelPlacer labels(QRectF(0, 0, PageRight(), 340), 2.0, DrawLogSize());
  const auto pointLabel = [&](double x, double y, const QString& text, int32_t colour) {
    const QSizeF box = LabelSize(text, 8, Regular);
    const double top = gy(y) - 10 < 15 ? gy(y) + 3 : gy(y) - 10;
    const QPointF point(gx(x), gy(y)), centre(gx(x) + 5 + box.width() / 2, top + box.height() / 2);
    labels.placeOnGround(point, DirectionTo(point, centre), QLineF(point, centre).length(), text, colour, 8,
                         Regular);
  };
  pointLabel(x1, y1, x1Text + QLatin1Char(',') + y1Text, 2);
  pointLabel(x2, y2, x2Text + QLatin1Char(',') + y2Text, 1);
  if (onePoint)
    PrintText(430, 275, QStringLiteral("No line: one point."), 12, 10, Bold);
  else if (vertical)
    PrintText(430, 275, QStringLiteral("Vertical line: no slope."), 12, 10, Bold);
  else
    PrintText(430, 275, QStringLiteral("Slope of line") + slopeSign + sign + slope, 12, 10, Bold);
  PrintText(20, 280, QStringLiteral("Slope is found from the vertical to horizontal relationship."), 6, 8,
            Bold);
  // The distances have no sign: the slope's is said with them.
  PrintText(20, 295,
            QStringLiteral("Slope = distances y1 to y2 ") + DivideSign() +
                QStringLiteral(" x1 to x2, negative where the line falls left to right."),
            6, 8, Bold);

  beginCalcPage();
  CalcLine(10, 25,
           QStringLiteral("Vertical distance = ") + y2Text + QStringLiteral(" to ") + y1Text +
               QStringLiteral(" = ") + ValueText(dv));
  CalcLine(10, 50,
           QStringLiteral("Horizontal distance = ") + x2Text + QStringLiteral(" to ") + x1Text +
               QStringLiteral(" = ") + ValueText(dh));
  if (onePoint) {
    CalcLine(10, 75, QStringLiteral("The two points are one point: they give no line, and no slope."));
  } else if (vertical) {
    CalcLine(
        10, 75,
        QStringLiteral("Slope: ") + DivisionByZeroWords(QStringLiteral("the horizontal distance")) + '.');
    CalcLine(10, 100, QStringLiteral("A vertical line has no slope."));
  } else {
    PrintFraction(10, 75, 8, QStringLiteral("Slope = ") + sign, 9, 0, ValueText(dv), ValueText(dh), Regular);
    CalcLine(PenXAfter(10), 75, slopeSign + sign + slope);
  }
}

// --- Translation and reflection ---

std::size_t SlopeTranslation::drawStartBox(double y0, int32_t sizeColour, bool labelLater, int reach) {
  // A box typed past the grid's edge widens the grid, so that every box stands on it whole.
  Square = 144.0 / reach;
  DrawCoordinateGrid(50, reach);
  const std::size_t figureFrom = DrawLogSize();
  const QString sx = ValueText(StartX), sy = ValueText(StartY);
  PrintText(410, 20, QStringLiteral("Start position x = ") + sx, 9, 8, Bold);
  PrintText(410, 40, QStringLiteral("Start position y = ") + sy, 9, 8, Bold);
  PrintText(410, 60, QStringLiteral("Box height = ") + ValueText(BoxHeight), sizeColour, 8, Bold);
  PrintText(410, 80, QStringLiteral("Box width = ") + ValueText(BoxWidth), sizeColour, 8, Bold);
  const double x = 196 + Square * StartX, y = GridRow(y0, StartY, Square), scale = ScaleY;
  DrawLine(0, F(x), F(y), 0, F(Square * BoxWidth), F(Square * BoxHeight / scale), 9, BoxKind::Filled);
  const QPointF corner = PenPosition();  // the box's lower-right corner, picture units
  DrawCross(x, y, y - 5);
  // The translation page writes the label after its translated box, over it.
  const QString label = sx + QLatin1Char(',') + sy;
  if (!labelLater)
    PrintBoxLabel(PlaceBoxLabel(corner.x() - Square * BoxWidth, (corner.y() - Square * BoxHeight) / scale,
                                Square * BoxWidth, Square * BoxHeight, label),
                  label, 14, 9);
  return figureFrom;
}

void SlopeTranslation::TranslationPage() {
  setPageCaption(QStringLiteral("Translation."));
  drawStartBox(130.1, 4, true,
               GridReach({StartX + PointX2, StartX + PointX2 + BoxWidth, StartY + PointY2,
                          StartY + PointY2 - BoxHeight, StartX + BoxWidth + 0.0, StartY - BoxHeight + 0.0}));
  const double tx = PointX2, ty = PointY2, nx = StartX + tx, ny = StartY + ty;
  PrintText(410, 100, QStringLiteral("Translated amount x1") + ResultSign(tx) + ValueText(tx), 12, 8, Bold);
  PrintText(410, 120, QStringLiteral("Translated amount y1") + ResultSign(ty) + ValueText(ty), 12, 8, Bold);
  const double x = 196 + Square * StartX + Square * tx, y = GridRow(130.1, ny, Square);
  DrawLine(0, F(x), F(y), 0, F(Square * BoxWidth), F(Square * BoxHeight / static_cast<double>(ScaleY)), 4,
           BoxKind::Filled);
  DrawCross(x, y, y - 5);
  PrintText(410, 140, QStringLiteral("Translated Position  x + x1") + ResultSign(nx) + ValueText(nx), 2, 8,
            Bold);
  PrintText(410, 160, QStringLiteral("Translated Position  y + y1") + ResultSign(ny) + ValueText(ny), 2, 8,
            Bold);
  // The start box's label over the translated box; the translated label above its box where the
  // two would meet.
  const QString start = ValueText(StartX) + QLatin1Char(',') + ValueText(StartY),
                moved = ValueText(nx) + QLatin1Char(',') + ValueText(ny);
  BoxLabel startAt = PlaceBoxLabel(196 + Square * StartX, GridRow(130.1, StartY, Square), Square * BoxWidth,
                                   Square * BoxHeight, start);
  BoxLabel movedAt = PlaceBoxLabel(x, y, Square * BoxWidth, Square * BoxHeight, moved);
  if (movedAt.place.intersects(startAt.place))
    movedAt = PlaceBoxLabel(x, y - 12, Square * BoxWidth, 0, moved);
  // Where the translated box reaches the start box's label, the label stands on its ground.
  const QRectF movedBox(x, y, Square * BoxWidth, Square * BoxHeight / static_cast<double>(ScaleY));
  if (movedBox.adjusted(-1, -1, 1, 1).intersects(startAt.place)) startAt.onBox = false;
  PrintBoxLabel(startAt, start, 14, 9);
  PrintBoxLabel(movedAt, moved, 14, 4);
  PrintParagraph(350, 260, 14,
                 {QStringLiteral("All the points are translated to other points"),
                  QStringLiteral("in the same direction by the same amount."),
                  QStringLiteral("Where ") + PlusMinusSign() + QStringLiteral("x and ") + PlusMinusSign() +
                      QStringLiteral("y indicate x and y positions on a grid."),
                  QStringLiteral("Blue box is the original. Red translated position.")},
                 6, 7, Bold);
}

void SlopeTranslation::ReflectionPage() {
  setPageCaption(QStringLiteral("Reflection."));
  // A box across an axis meets its image, and a label too wide for its box stands beside it, where
  // an image may be: then the start corner's label too is set clear of the boxes.
  const bool meets = 2 * StartX + BoxWidth > -BoxWidth && 2 * StartX + BoxWidth < BoxWidth;
  const bool meetsX = 2 * StartY - BoxHeight > -BoxHeight && 2 * StartY - BoxHeight < BoxHeight;
  const int reach =
      GridReach({StartX + 0.0, StartX + BoxWidth + 0.0, StartY + 0.0, StartY - BoxHeight + 0.0});
  const double square = 144.0 / reach;
  const bool beside =
      !PlaceBoxLabel(196 + square * StartX, GridRow(130, StartY, square), square * BoxWidth,
                     square * BoxHeight, ValueText(StartX) + QLatin1Char(',') + ValueText(StartY))
           .onBox;
  const bool placed = meets || meetsX || beside;
  const std::size_t figureFrom = drawStartBox(130, 5, placed, reach);
  const double scale = ScaleY, width = Square * BoxWidth, height = Square * BoxHeight / scale;
  const int32_t mirrorX = -StartX;
  const QString sx = ValueText(StartX), sy = ValueText(StartY), my = ValueText(-static_cast<int32_t>(StartY));
  const QString mirrorLabel = ValueText(mirrorX) + QLatin1Char(',') + sy,
                flipLabel = sx + QLatin1Char(',') + my;
  // The image in the y axis: its top-right corner is the start corner's mirror image.
  const double mx = 196 + Square * mirrorX, y = GridRow(130, StartY, Square);
  DrawLine(2, F(mx - width), F(y), 0, F(width), F(height), 12, BoxKind::Outline);
  DrawCross(mx, y, y - 5);
  PrintText(410, 100, QStringLiteral("+y - (-y) Mirror line = ") + mirrorLabel, 12, 8, Bold);
  // The image in the x axis, reaching up from the mirrored start row.
  const double x = 196 + Square * StartX, my0 = GridRow(130, -StartY, Square);
  DrawLine(2, F(x), F(my0 - height), 0, F(width), F(height), 2, BoxKind::Outline);
  DrawCross(x, my0, my0 - 3);
  PrintText(410, 120, QStringLiteral("(-x) - x Mirror line = ") + flipLabel, 2, 8, Bold);
  // Each image's label beside its cross, the corner whose coordinates it writes (the start
  // corner's mirror image: the top-right corner of the image in the y axis, the lower-left of the
  // one in the x axis), clear of the boxes and their crosses, over the grid; the start corner's
  // too where a box meets its image.
  LabelPlacer names(QRectF(2, 2, 336, 320), 2.0, figureFrom);
  if (placed) names.placeOnGround({x, y}, 135, 16, sx + QLatin1Char(',') + sy, 9);
  names.placeOnGround({mx, y}, 45, 16, mirrorLabel, 12);
  names.placeOnGround({x, my0}, 225, 16, flipLabel, 2);
  PrintParagraph(350, 280, 15,
                 {QStringLiteral("Reflection is a mirror image of object or shape."),
                  QStringLiteral("Axes ") + PlusMinusSign() + QStringLiteral("x and ") + PlusMinusSign() +
                      QStringLiteral("y form the mirror lines.")},
                 4, 8, Bold);
}

}  // namespace zv
