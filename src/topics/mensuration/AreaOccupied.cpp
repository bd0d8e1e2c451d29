#include "topics/mensuration/AreaOccupied.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/AreaRules.h"
#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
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
#include "topics/mensuration/Mensuration.h"
#include "topics/mensuration/MensurationPage.h"

namespace zv {

using namespace mensuration;

namespace {

// AreaText after its sign: from the exact area where there is one (the product of typed lengths),
// else from the worked value, which an `irrational` area (a sine's multiple) never is.
QString areaResult(double area, const std::optional<ExactDecimal>& exact, bool irrational = false) {
  if (!exact) return irrational ? UnitResult(AreaText, Irrational{area}) : UnitResult(AreaText, area);
  const QString figure = AreaText(area);
  return ExactAreaSign(*exact, figure) + figure;
}

// WorkedAreaText after its sign, each sign taken from the exact area.
QString exactAreaResult(double area, const ExactDecimal& exact) {
  const QString text = WorkedAreaText(area);
  for (const QString& between :
       {QStringLiteral(" = "), QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ')}) {
    const qsizetype at = text.indexOf(between);
    if (at < 0) continue;
    const QString first = text.left(at), second = text.mid(at + between.size());
    return ExactAreaSign(exact, first) + first + ExactAreaSign(exact, second) + second;
  }
  return ExactAreaSign(exact, text) + text;
}
QString exactAreaResult(double area, const std::optional<ExactDecimal>& exact, bool irrational = false) {
  if (exact) return exactAreaResult(area, *exact);
  return irrational ? ResultSign(Irrational{area}) + WorkedAreaText(Irrational{area})
                    : ResultSign(area) + WorkedAreaText(area);
}

// A height worked from a sine after its sign, and its working's end: an `irrational` one (the
// sine neither 0, ½ nor 1) only rounded by its figures.
QString heightResult(double height, bool irrational) {
  return irrational ? UnitResult(LengthText, Irrational{height}) : UnitResult(LengthText, height);
}
QString workedHeight(double height, bool irrational) {
  return irrational ? ResultSign(Irrational{height}) + WorkedLengthText(Irrational{height})
                    : ResultSign(height) + WorkedLengthText(height);
}

// What a page writes after an area's name where the area is past the largest number it writes,
// and what its working writes after the working.
const QString TooLargeToWrite = QStringLiteral(": too large to write.");
const QString WorkingTooLargeToWrite = QStringLiteral(" is too large to write.");

// The areas of the circle pages below are multiples of π, which their figures only round.
// An area after its name: its sign and figure, or that it is too large to write.
QString areaOrTooLarge(const std::optional<double>& area) {
  return area ? UnitResult(AreaText, Irrational{*area}) : TooLargeToWrite;
}
// The end of an area's working in square centimetres alone, or that it is too large to write.
QString areaInCmOrTooLarge(const std::optional<double>& area) {
  return area ? ResultSign(Irrational{*area}) + ValueText(*area) + QStringLiteral("cm") + SquaredSign()
              : WorkingTooLargeToWrite;
}
// The end of an area's working: its sign and worked figure, or that it is too large to write.
QString workedAreaOrTooLarge(const std::optional<double>& area) {
  return area ? ResultSign(Irrational{*area}) + WorkedAreaText(Irrational{*area}) : WorkingTooLargeToWrite;
}

// A height worked from the typed angle and side: "Sin(60) × 14".
QString heightWorking(double angle, double side) {
  return QStringLiteral("Sin(") + TypedValueText(angle) + QStringLiteral(")") + Times() +
         TypedValueText(side);
}

void text(std::optional<int16_t> x, std::optional<int16_t> y, const QString& s, int32_t colour, int16_t size,
          int16_t bold) {
  if (x && y) PrintText(*x, *y, s, colour, size, bold);
}

// An arc of radius r centred at (x, y) from `from` to `to` degrees, solid, aspect 1.
void arc(double x, double y, double r, int32_t colour, double from, double to) {
  DrawCircle(0, x, y, r, colour, Radians(from), Radians(to), 1.0);
}

// The corners of a drawn quadrilateral: bottom-left, top-left, top-right, bottom-right.
struct Quad {
  double blx, bly, tlx, tly, trx, try_, brx;
};

Quad drawQuad(double blx, double bly, double base, double top, double offS, double hS) {
  const Quad q{blx, bly, blx + offS, bly - hS, blx + offS + top, bly - hS, blx + base};
  DrawLine(0, q.blx, q.bly, 0, base, 0, 0, QString());
  DrawLine(0, q.blx, q.bly, 0, offS, -hS, 0, QString());
  DrawLine(0, q.tlx, q.tly, 0, top, 0, 0, QString());
  DrawLine(0, q.trx, q.try_, -1, q.brx, q.bly, 0, QString());
  return q;
}

void redrawQuad(const Quad& q, int32_t colour) {
  DrawLine(0, q.blx, q.bly, -1, q.brx, q.bly, colour, QString());
  DrawLine(0, q.blx, q.bly, -1, q.tlx, q.tly, colour, QString());
  DrawLine(0, q.tlx, q.tly, -1, q.trx, q.try_, colour, QString());
  DrawLine(0, q.trx, q.try_, -1, q.brx, q.bly, colour, QString());
}

// The drawn left side's run and height: S × cos(a) and √(S² − run²).
void leftSide(double s, double angle, double& offS, double& hS) {
  offS = Derive([&] { return s * CosDegrees(angle); }).value_or(0.0);
  hS = Derive([&] {
         return std::sqrt(static_cast<double>(s) * s - static_cast<double>(offS) * offS);
       }).value_or(0.0);
}

// 90 − arctan(run / rise) in degrees; cornerAngle to the two decimals an angle is written with:
// rounded, not cut to its whole part (66.95 is not 66).
std::optional<double> exactCornerAngle(double run, double rise) {
  return Derive([&] { return 90.0 - std::atan(checkedDivWithinSingle(run, rise)) / RadiansPerDegree; });
}
std::optional<double> cornerAngle(double run, double rise) {
  const std::optional<double> exact = exactCornerAngle(run, rise);
  return exact ? std::optional<double>(Round(*exact, 2)) : std::nullopt;
}

// 180 less a typed angle, written with the decimals the angle was typed with (180 - 45.125 is
// 134.875, not 134.88).
QString SupplementText(double typed) {
  return TypedAngleText(Round(180 - typed, std::min(TypedPlaces(typed), 15)));
}

// A corner's letter placed by the corner rule, its arms as long as the shorter side with a length
// (a flat figure's point has none), and it no further out than half that side: a corner's letter
// never passes the middle of a side towards the next corner's.
CornerPlace letterPlace(double arc, double side1, double side2, std::optional<double> aside = std::nullopt) {
  CornerPlace place{arc};
  place.aside = aside;
  double shorter = 0;
  for (const double side : {side1, side2})
    if (side >= 1 && (shorter == 0 || side < shorter)) shorter = side;
  if (shorter > 0) {
    place.reach = shorter;
    place.farthest = shorter / 2;
  }
  return place;
}

}  // namespace

AreaOccupied::AreaOccupied() : TopicWindow(QStringLiteral("AreaOccupied"), QStringLiteral("AREA"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& AreaOccupied::SubTopics() const {
  using W = AreaOccupied;
  const QString length = QStringLiteral("Length."), angle = QStringLiteral("Positive Angle.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const LabelForm cm = LabelForm::Length, degrees = LabelForm::Angle;
  static const SubTopicTable table = {{
      {tools,
       editor,
       {{"base", &W::ShapeBase, 28, length, cm},
        {"slant height", &W::ShapeSide, 14, length, cm},
        {"angle a", &W::ShapeAngle, 60, angle, degrees, Between(30, 90)}}},
      {tools,
       editor,
       {{"base", &W::ShapeBase, 28, length, cm},
        {"height", &W::ShapeHeight, 19, length, cm},
        {"top", &W::ShapeTop, 13, length, cm},
        {"angle a", &W::ShapeAngle, 60, angle, degrees, Between(30, 170)}}},
      {tools,
       editor,
       {{"base", &W::ShapeBase, 28, length, cm},
        {"side 1.", &W::ShapeSide, 14, length, cm},
        {QStringLiteral("angle ") + AngleLetter(), &W::ShapeAngle, 60, angle, degrees, AtMost(90)}}},
      // The outer radius is never below the inner one.
      {tools,
       editor,
       {{"radius Ra", &W::OuterRadius, 33, length, cm, AtLeastOf(&W::InnerRadius)},
        {"radius Rb", &W::InnerRadius, 22, length, cm, AtMostOf(&W::OuterRadius)}}},
      {tools,
       editor,
       {{"radius", &W::CylinderRadius, 10, length, cm}, {"length", &W::CylinderLength, 15, length, cm}}},
      {tools,
       editor,
       {{"base side", &W::ShapeBase, 28, length, cm}, {"height", &W::ShapeHeight, 43, length, cm}}},
  }};
  return table;
}

void AreaOccupied::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      ParallelogramAreaPage();
      break;
    case 1:
      TrapeziumAreaPage();
      break;
    case 2:
      TriangleAreaPage();
      break;
    case 3:
      AnnulusAreaPage();
      break;
    case 4:
      CylinderSurfaceAreaPage();
      break;
    case 5:
      PyramidNetAndSurfaceAreaPage();
      break;
    default:
      break;
  }
}

// --- Parallelogram and trapezium ---

namespace {

// The example of a figure whose height is the sine of angle a times its slanting side b: the base
// x, side b and the angle, then the equation editor's lines for the height y and the area.
void slantExample(const QString& base, const QString& sideLine, const QString& angle, const QString& area) {
  ExampleHeading(285, 5, QStringLiteral("Example."));
  ExampleLine(285, 25, QStringLiteral("base (x) ") + base);
  ExampleLine(285, 40, sideLine);
  ExampleLine(285, 55, QStringLiteral("angle (a) = ") + angle + DegreeSign());
  ExampleHeading(485, 5, QStringLiteral("Equation Editor."));
  ExampleLine(485, 25, QStringLiteral("y = Sin(a / 57.3)") + Times() + QStringLiteral("b"));
  ExampleLine(485, 45, QStringLiteral("Area = ") + area);
}

// The parallelogram page's fixed part: the four sample shapes, the rules and the examples.
void drawParallelogramExplanation() {
  // Sample shapes along y 380, named below.
  DrawLine(0, 305, 380, 0, 50, -50, 2, BoxKind::Outline);
  DrawLine(0, 380, 380, 0, 75, -50, 3, BoxKind::Outline);
  const auto slanted = [](int16_t x, int16_t angle, int16_t width, int32_t colour) {
    DrawVector(0, x, 380, 50, angle, colour, 0);
    DrawLine(-2, 0, 0, 0, width, 0, colour, QString());
    DrawVector(0, static_cast<int16_t>(x + width), 380, 50, angle, colour, 0);
    DrawLine(0, x, 380, 0, width, 0, colour, QString());
  };
  slanted(475, 45, 50, 1);
  slanted(575, 75, 75, 9);
  PrintTextCentred(330, 385, QStringLiteral("Square"), 0, 7, Regular);
  PrintTextCentred(420, 385, QStringLiteral("Rectangle"), 0, 7, Regular);
  PrintTextCentred(500, 385, QStringLiteral("Rhombus"), 0, 7, Regular);
  PrintTextCentred(612, 385, QStringLiteral("Rhomboid"), 0, 7, Regular);

  PrintParagraph(20, 225, 15,
                 {QStringLiteral("Height is also known as"), QStringLiteral("'vertical height'")}, 9, 7,
                 Regular);
  PrintText(250, 260, QStringLiteral("Area decreases as a rectangle becomes a rhomboid"), 8, 7, Regular);
  PrintParagraph(20, 285, 15,
                 {QStringLiteral("A quadrilateral with parallel opposite sides."),
                  QStringLiteral("Angles a and c are equal. Angles b and d are equal.")},
                 4, 8, Bold);
  PrintParagraph(
      20, 320, 20,
      {QStringLiteral("a + b = 180") + DegreeSign() + QStringLiteral(" :  c + d = 180") + DegreeSign(),
       QStringLiteral("a + b + c + d = 360") + DegreeSign(),
       QStringLiteral("Area = base") + Times() + QStringLiteral("height")},
      4, 8, Bold);
  slantExample(QStringLiteral("12.5cm"), QStringLiteral("slant height (b) 8cm"), QStringLiteral("85"),
               QStringLiteral("x") + Times() + QStringLiteral("y"));
}

// The parallelogram's corner letters, each within its corner by the corner rule (`place`: no
// further out than half the shorter side), so that a long thin figure keeps "a" off "b" and "d".
void drawParallelogramLetters(const Quad& q, double a, const CornerPlace& place) {
  PrintCornerLabel({q.blx, q.bly}, 0, a, QStringLiteral("a"), 3, place);
  PrintCornerLabel({q.tlx, q.tly}, 180.0 + a, 360, QStringLiteral("b"), 2, place);
  PrintCornerLabel({q.trx, q.try_}, 180, 180.0 + a, QStringLiteral("c"), 12, place);
  PrintCornerLabel({q.brx, q.bly}, a, 180, QStringLiteral("d"), 5, place);
}

// "base" centred under the base, or, where a base too short for it would put it on a bottom
// corner's letter, level with it and slid right by the placer to the first place clear of it.
void printBaseLabel(double left, double base) {
  const QString label = QStringLiteral("base");
  const QSizeF size = LabelSize(label, 8, Regular);
  const double middle = left + base / 2;
  const QRectF centred(middle - size.width() / 2, 245, size.width(), size.height());
  // A gap of 1: the text under the label stands just 1 below it.
  const std::optional<QRectF> clear = LabelPlacer(QRectF(0, 240, 690, 90), 1).clearAlong(centred, {1, 0});
  if (!clear || *clear == centred) {
    if (const auto x = Whole(middle)) PrintTextCentred(*x, 245, label, 6, 8, Regular);
  } else if (const auto x = Whole(std::ceil(clear->left()))) {
    PrintText(*x, 245, label, 6, 8, Regular);
  }
}

// Where the parallelogram's corner letters go. The arcs reach at most `arc` (10 units past a low
// figure's height, clear of the text below) and no further than the letters: half the shorter
// side, clear of the next corner's. A figure too low to hold a letter between its top and base
// has each letter in its corner outside it, clear of both lines ("a" above the top, "b" under the
// base), its side no limit and its arcs within half that side: the letters under its top then
// keep clear of the text below and "a" off "height".
CornerPlace parallelogramPlace(const Quad& q, double a, double arc) {
  const double base = q.brx - q.blx, side = std::hypot(q.tlx - q.blx, q.tly - q.bly);
  CornerPlace outside = letterPlace(std::min(arc, side / 2), base, 0.0);
  const QSizeF size = LabelSize(QStringLiteral("b"), outside.size, outside.bold);
  const QPointF aAt = CornerLabelCentre({q.blx, q.bly}, 0, a, size, outside);
  const QPointF bAt = CornerLabelCentre({q.tlx, q.tly}, 180.0 + a, 360, size, outside);
  if (aAt.y() + size.height() / 2 <= q.tly && bAt.y() - size.height() / 2 >= q.bly) return outside;
  CornerPlace corner = letterPlace(arc, base, side);
  corner.arc = std::min(corner.arc, corner.farthest.value_or(corner.arc));
  return corner;
}

// The parallelogram's corner arcs. The right-hand ones follow the drawn corners: d' from the left
// side's slope, c' = 180 − d'.
void drawParallelogramArcs(const Quad& q, double a, double arcRadius) {
  const double base = q.brx - q.blx;
  const std::optional<double> dArc = cornerAngle(q.blx - q.tlx, q.bly - q.tly);
  arc(q.blx, q.bly, arcRadius, 3, 1, a);
  arc(q.tlx, q.tly, arcRadius, 2, a + 185, 359);
  if (!dArc) return;
  // A figure with no base has its top-right corner's arc below its top as one with a base does,
  // not up through the examples above it.
  const double start = base < 1 ? 180.0 : 90.0 + std::atan(base) / RadiansPerDegree;
  arc(q.trx, q.try_, arcRadius, 12, start, start + (180.0 - *dArc) + 5.0);
  arc(q.brx, q.bly, arcRadius, 5, 180.0 - *dArc, 180);
}

// The parallelogram at x `left` on y 240, its base and slant side as drawn (a side of no length
// drawn as a point), with its arcs, dotted height, letters and the names of base and height.
void drawParallelogramFigure(double left, double base, double slant, double a) {
  double offS = 0, hS = 0;
  leftSide(slant, a, offS, hS);
  const Quad q = drawQuad(left, 240, base, base, offS, hS);
  const CornerPlace corner = parallelogramPlace(q, a, std::min(30.0, hS + 10));
  drawParallelogramArcs(q, a, corner.arc);

  DrawLine(2, left, 240, -1, left, q.try_, 13, QString());
  DrawLine(2, q.tlx, q.tly, -1, left, q.tly, 13, QString());
  DrawLine(2, q.trx, q.try_, -1, q.trx, 240, 13, QString());
  DrawLine(2, q.trx, 240, 0, -offS, 0, 13, QString());
  redrawQuad(q, 0);

  drawParallelogramLetters(q, a, corner);
  // "height" beside the dotted height halfway up, unless that puts it in a row of the working
  // left of it (y 176 to 216): then above that working where the line reaches, else below it.
  // From there it goes to the nearest place clear of the figure, its letters and the page's texts
  // (a flat figure's "a" beside its corner).
  const QString heightLabel = QStringLiteral("height");
  const QSizeF heightSize = LabelSize(heightLabel);
  double heightLabelY = 240 - hS / 2 - 7;
  if (heightLabelY + 14 > 176 && heightLabelY < 216) heightLabelY = q.tly <= 146 ? 146 : 220;
  LabelPlacer beside(QRectF(0, 0, left, 240));
  beside.place({left, heightLabelY + heightSize.height() / 2}, 180, heightSize.width() / 2 + 4, heightLabel,
               9);
  printBaseLabel(left, base);
}

}  // namespace

void AreaOccupied::ParallelogramAreaPage() {
  setPageCaption(QStringLiteral("Parallelogram Area."));
  Calcbox->setHeightPx(148);
  const double a = ShapeAngle;
  const std::optional<ParallelogramValues> v =
      Derive<ParallelogramValues>([&] { return Parallelogram(ShapeBase, ShapeSide, a); });
  // The height does not depend on the base: an area too large to hold takes only its own lines.
  const std::optional<double> height = Derive([&] { return ParallelogramHeight(ShapeSide, a); });
  const double h = height.value_or(0.0);
  // At a right angle the height is the slant height itself, and the area the product of the typed
  // lengths, worked exactly: 99999.999 × 99999.997 is 9999999600.000003, not 9999999600. Only at
  // 90 itself: the sine of 89.9999999999999 is 1 in a double, yet its height is no typed length.
  const std::optional<ExactDecimal> exactArea =
      height && a == 90 ? std::optional(ExactDecimal::Of(ShapeBase) * ExactDecimal::Of(ShapeSide))
                        : std::nullopt;
  const bool irrational = !SineIsDecimal(a);
  PrintText(20, 110, QStringLiteral("base = ") + TypedLengthText(ShapeBase), 6, 8, Bold);
  // An area past the largest number a page writes is said in words.
  PrintText(20, 130,
            QStringLiteral("Area") +
                (v ? areaResult(v->area, exactArea, irrational) : QStringLiteral(": too large to write.")),
            8, 8, Bold);
  if (height) {
    PrintParagraph(20, 180, 20,
                   {QStringLiteral("height = Sin(a)") + Times() + QStringLiteral("slant height"),
                    heightResult(h, irrational).mid(1)},
                   9, 8, Bold);
  }

  // The figure: the left side's length s = h / sin(a), all drawn lengths scaled to 400 units, the
  // height to at most 150 (higher, a short base put the top corners past the page and the sides
  // through the examples). It stands at x 270, its "height" label left of it clear of the
  // working beside it.
  constexpr double left = 270;
  const double s = Derive([&] { return checkedDivWithinSingle(h, SinDegrees(a)); }).value_or(0.0);
  const double k = Derive([&] {
                     const double fit = FitScale(400, s * CosDegrees(a), h, ShapeBase);
                     return CappedFitScale(fit, 150, h);
                   }).value_or(0.0);
  PrintText(20, 30, QStringLiteral("angle a = ") + TypedAngleText(a).trimmed(), 3, 8, Bold);
  PrintText(20, 50, QStringLiteral("angle b = ") + SupplementText(a).trimmed(), 2, 8, Bold);
  PrintText(20, 70, QStringLiteral("angle c = ") + TypedAngleText(a).trimmed(), 12, 8, Bold);
  PrintText(20, 90, QStringLiteral("angle d = ") + SupplementText(a).trimmed(), 5, 8, Bold);
  if (k > 0)
    drawParallelogramFigure(left, k * ShapeBase, k * s, a);
  else
    PrintNoFigure(470, 160, QStringLiteral("parallelogram"));
  drawParallelogramExplanation();

  beginCalcPage();
  int16_t y = 25;
  if (height)
    y = CalcLineWithinPage(
        10, y, QStringLiteral("height = ") + heightWorking(a, ShapeSide) + workedHeight(h, irrational));
  if (!height) return;
  // The height as its working writes it (the side typed, at a right angle): the digits of its
  // double ("12.124355652982143" for Sin(60) × 14) claim more than the double knows.
  CalcLineWithinPage(
      10, static_cast<int16_t>(std::max(60, y + 25)),
      QStringLiteral("Area = ") + TypedValueText(ShapeBase) + Times() +
          (exactArea ? TypedValueText(ShapeSide) : heightWorking(a, ShapeSide)) +
          (v ? exactAreaResult(v->area, exactArea, irrational) : QStringLiteral(" is too large to write.")));
}

namespace {

// The trapezium page's fixed part: the rules and the examples.
void drawTrapeziumExplanation() {
  PrintParagraph(
      20, 310, 20,
      {QStringLiteral("A quadrilateral with one pair of parallel sides."),
       // Two statements, parted as the parallelogram's are: run together they read "180° c + d".
       QStringLiteral("a + b = 180") + DegreeSign() + QStringLiteral(" :  c + d = 180") + DegreeSign(),
       QStringLiteral("a + b + c + d = 360") + DegreeSign(),
       QStringLiteral("Area = (base + top)") + Times() + QStringLiteral(".5") + Times() +
           QStringLiteral("height")},
      3, 8, Bold);
  PrintText(280, 375, QStringLiteral("The angles are unimportant for the area calculation."), 0, 8, Regular);
  // The examples are read as a column of their own: read by rows, they ran on from the letters and
  // names by the figure's right corner at an obtuse angle a ("a base d Area = (x + b) ...").
  const std::size_t examples = DrawLogSize();
  ExampleHeading(530, 145, QStringLiteral("Example."));
  ExampleLine(530, 165, QStringLiteral("base (x) = 56cm"));
  ExampleLine(530, 180, QStringLiteral("height (y) = 35cm"));
  ExampleLine(530, 195, QStringLiteral("top (b) = 23cm"));
  ExampleLine(530, 210, QStringLiteral("angle (a) = 55") + DegreeSign());
  ExampleHeading(530, 240, QStringLiteral("Equation Editor."));
  ExampleLine(
      530, 260,
      QStringLiteral("Area = (x + b)") + Times() + QStringLiteral("0.5") + Times() + QStringLiteral("y"));
  if (OutputBox) MarkReadApart(*OutputBox, examples);
}

// The trapezium as drawn: its corners, the drawn top and base, and each corner's arc radius.
struct TrapeziumFigure {
  Quad q;
  double base = 0, top = 0, hS = 0;
  double arcA = 30, arcB = 25, arcC = 25, arcD = 25;
};

// Base, top and height span 450 units; the figure, its slant counted, is at most 280 units wide
// (to x 520, short of the examples) and 180 high (below the values at the top). Its leftmost
// corner stands at x 240: the bottom-left one, or the top-left one where angle a is obtuse.
constexpr double TrapeziumLeft = 240, TrapeziumFoot = 250, TrapeziumWidth = 280, TrapeziumHeight = 180;

// The examples' column right of the figure (x 530, from "Example." at y 145 to the editor's line
// at y 260), drawn after the figure: a corner's letter keeps a few units clear of it, so that it
// neither touches nor reads as one with an example's line.
QRectF trapeziumExamples() { return QRectF(526, 140, PageRight() - 526, 135); }

// The drawn height and its slant side's run, s × cos(a) and s × sin(a), for slant side s.
struct LeftSide {
  double offS = 0, hS = 0;
};
LeftSide slantSide(double s, double a) {
  LeftSide side;
  leftSide(s, a, side.offS, side.hS);
  return side;
}

// An arc's radius at a corner: its own, or three fifths of the shorter side it stands between
// where that is shorter; a side of no length (a flat figure's) does not count.
double cornerArc(double own, double side1, double side2) {
  for (const double side : {side1, side2})
    if (side >= 1) own = std::min(own, side * 0.6);
  return own;
}

// The uniform scale of base, top and height (cm) that the page's space takes, worked on the lengths
// as fractions of the longest, so that a slant's run past the single range still counts.
double trapeziumScale(double baseCm, double topCm, double heightCm, double a) {
  const double longest = std::max({baseCm, topCm, heightCm});
  if (!(longest > 0)) return 0.0;
  const double base = baseCm / longest, top = topCm / longest, height = heightCm / longest;
  const double run = Derive([&] { return height * CosDegrees(a) / SinDegrees(a); }).value_or(0.0);
  const double wide = std::max(base, run + top) - std::min(0.0, run);
  double fit = 450 / (base + top + height);
  if (wide > 0) fit = std::min(fit, TrapeziumWidth / wide);
  if (height > 0) fit = std::min(fit, TrapeziumHeight / height);
  return fit / longest;
}

// The figure drawn to the one scale `k`, whole: a side too short to see stays as short as it is,
// its letters placed clear of it.
TrapeziumFigure drawTrapezium(double baseCm, double topCm, double heightCm, double a, double k) {
  const double base = k * baseCm, top = k * topCm;
  const double s = Derive([&] { return checkedDivWithinSingle(k * heightCm, SinDegrees(a)); }).value_or(0.0);
  const LeftSide side = slantSide(s, a);
  TrapeziumFigure f;
  f.base = base;
  f.top = top;
  f.hS = side.hS;
  f.q = drawQuad(TrapeziumLeft - std::min(0.0, side.offS), TrapeziumFoot, base, top, side.offS, side.hS);
  const double right = std::hypot(f.q.brx - f.q.trx, TrapeziumFoot - f.q.try_);
  f.arcA = cornerArc(30, base, s);
  f.arcB = cornerArc(25, s, top);
  f.arcC = cornerArc(25, top, right);
  f.arcD = cornerArc(25, right, base);
  return f;
}

// Each corner's arc, between the corner's two sides; with no height, c and d have no sides to
// take an angle between and are left out.
void drawTrapeziumArcs(const TrapeziumFigure& f, double a) {
  const Quad& q = f.q;
  arc(q.blx, q.bly, f.arcA, 1, 1, a);
  arc(q.tlx, q.tly, f.arcB, 2, a + 180, 359);
  // Below a unit of height the right side's direction is lost in the page's units: its arcs would
  // close into whole circles.
  if (f.hS < 1) return;
  arc(q.trx, q.try_, f.arcC, 12, 180, DirectionTo({q.trx, q.try_}, {q.brx, q.bly}));
  arc(q.brx, q.bly, f.arcD, 5, DirectionTo({q.brx, q.bly}, {q.trx, q.try_}), 180);
}

// The dotted height lines at either end.
void drawTrapeziumGuides(const TrapeziumFigure& f) {
  const Quad& q = f.q;
  DrawLine(2, q.tlx, q.tly, -1, q.blx, q.tly, 11, QString());
  DrawLine(2, q.blx, q.bly, -1, q.blx, q.tly, 11, QString());
  if (f.top >= f.base) {
    DrawLine(2, q.trx, q.tly, -1, q.trx, q.bly, 11, QString());
    DrawLine(2, q.brx, q.bly, -1, q.trx, q.bly, 11, QString());
  } else {
    DrawLine(2, q.trx, q.try_, -1, q.blx + f.base, q.tly, 11, QString());
    DrawLine(2, q.brx, q.bly, -1, q.blx + f.base, q.tly, 11, QString());
  }
}

// The sides' names, after the letters: each at its place, or where a figure too thin or short has
// its lines, arcs, letters or another name there, at the nearest place clear of them.
void drawTrapeziumNames(const TrapeziumFigure& f) {
  const Quad& q = f.q;
  LabelPlacer names(QRectF(0, 0, PageRight(), TrapeziumFoot + 40));
  const auto name = [&](double x, double y, bool rightAligned, double towards, const QString& text,
                        int32_t colour) {
    const QSizeF size = LabelSize(text);
    const QPointF centre(rightAligned ? x - size.width() / 2 : x, y + size.height() / 2);
    const auto wx = Whole(x), wy = Whole(y);
    if (!names.isClear(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)) || !wx || !wy)
      names.place(centre, towards, size.height(), text, colour);
    else if (rightAligned)
      PrintTextRight(*wx, *wy, text, colour, 8, Regular);
    else
      PrintTextCentred(*wx, *wy, text, colour, 8, Regular);
  };
  name(q.tlx + f.top / 2, q.tly - 15, false, 90, QStringLiteral("top"), 4);
  name(TrapeziumLeft - 4, q.bly - f.hS / 2 - 7, true, 180, QStringLiteral("height"), 6);
  name(q.blx + f.base / 2, q.bly + 5, false, 270, QStringLiteral("base"), 9);
}

// A corner's letter by the corner rule; where the figure is so thin that another of its sides runs
// through that place (an angle near 180 degrees between two sides nearly on each other), beside
// the vertex at the nearest place clear of the lines and texts drawn, looking first across the
// vertex from the corner.
void printTrapeziumLetter(const Quad& q, QPointF vertex, double from, double to, const QString& letter,
                          int32_t colour, const CornerPlace& place) {
  const QSizeF size = LabelSize(letter, place.size, place.bold);
  const QPointF centre = CornerLabelCentre(vertex, from, to, size, place);
  const QRectF ink =
      QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size).adjusted(1, 1, -1, -1);
  const QPointF corners[] = {{q.blx, q.bly}, {q.brx, q.bly}, {q.trx, q.try_}, {q.tlx, q.tly}};
  bool crossed = false;
  for (int i = 0; i < 4; ++i) crossed = crossed || SegmentMeetsBox(corners[i], corners[(i + 1) % 4], ink);
  // A side's name beside a short side may stand there too.
  for (const QRectF& text : DrawnTextBoxes()) crossed = crossed || text.intersects(ink);
  crossed = crossed || trapeziumExamples().intersects(ink);
  if (!crossed) {
    PrintTextAround(centre, letter, colour, place.size, place.bold);
    return;
  }
  const double across = from + std::fmod(to - from + 360.0, 360.0) / 2 + 180;
  LabelPlacer placer(QRectF(0, 0, PageRight(), TrapeziumFoot + 40));
  placer.avoid(trapeziumExamples());
  placer.place(vertex, across, size.height(), letter, colour, place.size, place.bold);
}

// Each corner's letter within its corner. "a" keeps below 90 degrees, clear of the dotted height
// in an obtuse corner. A flat figure has its letters above and below its ends. Without a base
// (or a top) the two bottom (or top) corners are one point, whose sides are the left and right
// sides: "a" stands between the dotted base line and the lower side, "d" left of the point; "c"
// and "b" side by side in the corner between the sides below it.
void drawTrapeziumLetters(const TrapeziumFigure& f) {
  const Quad& q = f.q;
  const QPointF bl(q.blx, q.bly), br(q.brx, q.bly), tl(q.tlx, q.tly), tr(q.trx, q.try_);
  const double left = QLineF(bl, tl).length(), right = QLineF(br, tr).length();
  const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"),
                d = QStringLiteral("d");
  if (f.hS < 1) {
    printTrapeziumLetter(q, bl, 0, 90, a, 1, letterPlace(f.arcA, f.base, 0));
    printTrapeziumLetter(q, tl, 270, 360, b, 2, letterPlace(f.arcB, f.top, 0));
    printTrapeziumLetter(q, tr, 180, 270, c, 12, letterPlace(f.arcC, f.top, 0));
    printTrapeziumLetter(q, br, 90, 180, d, 5, letterPlace(f.arcD, f.base, 0));
    return;
  }
  const bool noBase = f.base < 1, noTop = f.top < 1;
  const double toTopLeft = DirectionTo(bl, tl), toTopRight = DirectionTo(br, tr);
  const double toBottomLeft = DirectionTo(tl, bl), toBottomRight = DirectionTo(tr, br);
  printTrapeziumLetter(q, bl, 0, noBase ? std::min({toTopLeft, toTopRight, 90.0}) : std::min(toTopLeft, 90.0),
                       a, 1, letterPlace(f.arcA, f.base, left));
  if (noBase)
    printTrapeziumLetter(q, br, 150, 180, d, 5, letterPlace(f.arcD, right, 0));
  else  // A corner too narrow has its letter below the point, clear of "base" and of the examples
    // right of it (below and right, at a = 170 it ran into the example "Area = ...").
    printTrapeziumLetter(q, br, toTopRight, 180, d, 5, letterPlace(f.arcD, f.base, right, 270));
  if (noTop) {
    // "c b" placed as one label by the corner rule, each letter at its own end of it.
    const QSizeF pair = LabelSize(c + QStringLiteral(" ") + b);
    const QPointF centre = CornerLabelCentre(tl, toBottomLeft, toBottomRight, pair,
                                             letterPlace(std::max(f.arcB, f.arcC), left, right));
    const double half = pair.width() / 2;
    PrintTextAround(centre - QPointF(half - LabelSize(c).width() / 2, 0), c, 12);
    PrintTextAround(centre + QPointF(half - LabelSize(b).width() / 2, 0), b, 2);
  } else {
    printTrapeziumLetter(q, tl, toBottomLeft, 0, b, 2, letterPlace(f.arcB, left, f.top));
    // A corner too narrow has its letter above and right of the point, clear of "top" and of the
    // examples right of it.
    printTrapeziumLetter(q, tr, 180, toBottomRight, c, 12, letterPlace(f.arcC, f.top, right, 60));
  }
}

}  // namespace

void AreaOccupied::TrapeziumAreaPage() {
  setPageCaption(QStringLiteral("Trapezium Area."));
  Calcbox->setHeightPx(148);
  const double a = ShapeAngle;
  const std::optional<double> area = Derive([&] { return TrapeziumArea(ShapeBase, ShapeTop, ShapeHeight); });
  // The values along the top, each at its place or, past a long value before it, 20 units after it.
  const auto next = [](int16_t place) {
    return std::max(place, Derive<int16_t>([] { return PenXAfter(20); }).value_or(place));
  };
  PrintText(100, 10, QStringLiteral("base = ") + TypedLengthText(ShapeBase), 9, 8, Bold);
  PrintText(next(250), 10, QStringLiteral("height = ") + TypedLengthText(ShapeHeight), 6, 8, Bold);
  PrintText(next(370), 10, QStringLiteral("top = ") + TypedLengthText(ShapeTop), 4, 8, Bold);
  // The area exactly, from the lengths as typed, for the signs before its figures; an area past the
  // largest number a page writes is said in words.
  const ExactDecimal exactArea = (ExactDecimal::Of(ShapeBase) + ExactDecimal::Of(ShapeTop)) *
                                 ExactDecimal::Of(0.5) * ExactDecimal::Of(ShapeHeight);
  PrintText(420, 40,
            QStringLiteral("Area") +
                (area ? areaResult(*area, exactArea) : QStringLiteral(": too large to write.")),
            8, 8, Bold);

  const double k = trapeziumScale(ShapeBase, ShapeTop, ShapeHeight, a);
  // Every length 0 (the scale 0): no figure, said in words.
  const TrapeziumFigure figure =
      k > 0 ? drawTrapezium(ShapeBase, ShapeTop, ShapeHeight, a, k) : TrapeziumFigure{};
  // Angle d from the right side's slope at one scale; with no height there is no slope and c and
  // d are left out.
  const LeftSide side = slantSide(
      Derive([&] { return checkedDivWithinSingle(k * ShapeHeight, SinDegrees(a)); }).value_or(0.0), a);
  const std::optional<double> exactD = exactCornerAngle(k * ShapeBase - k * ShapeTop - side.offS, side.hS);
  PrintText(20, 40, QStringLiteral("angle a = ") + TypedAngleText(a).trimmed(), 1, 8, Bold);
  PrintText(20, 60, QStringLiteral("angle b = ") + SupplementText(a).trimmed(), 2, 8, Bold);
  if (exactD) {
    const double d = Round(*exactD, 2);
    // "≈" where the two decimals round the angle; c is 180 less d, so that its two decimals hold
    // exactly where d's do. A trapezium with a height has neither 0 nor 180 degrees at d: a side
    // so long that d's double reaches them is about them.
    const bool within = *exactD > 0 && *exactD < 180;
    const QString sign =
        within ? ResultSign(*exactD, AngleText(d)) : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
    PrintText(20, 80, QStringLiteral("angle c") + sign + AngleText(180.0 - d).trimmed(), 12, 8, Bold);
    PrintText(20, 100, QStringLiteral("angle d") + sign + AngleText(d).trimmed(), 5, 8, Bold);
  }
  if (k > 0) {
    drawTrapeziumArcs(figure, a);
    drawTrapeziumGuides(figure);
    redrawQuad(figure.q, 8);
    drawTrapeziumLetters(figure);
    drawTrapeziumNames(figure);
  } else {
    PrintNoFigure(355, 160, QStringLiteral("trapezium"));
  }
  drawTrapeziumExplanation();

  beginCalcPage();
  CalcLineWithinPage(
      10, 25,
      QStringLiteral("Area = (") + TypedValueText(ShapeBase) + QStringLiteral(" + ") +
          TypedValueText(ShapeTop) + QStringLiteral(")") + Times() + QStringLiteral("0.5") + Times() +
          TypedValueText(ShapeHeight) +
          (area ? exactAreaResult(*area, exactArea) : QStringLiteral(" is too large to write.")));
}

// --- Triangle ---

namespace {

// The triangle page's fixed part: the three named triangles, the rules and the examples.
void drawTriangleExplanation() {
  DrawMacro(220, 380, QStringLiteral("c5 u80 m80,80 l80 c12 br15 u15 l15"));
  PrintTextCentred(260, 383, QStringLiteral("Right angle"), 0, 7, Regular);
  DrawMacro(370, 380, QStringLiteral("c6 l30 c9 m30,-80 m30,80 c6 l30"));
  DrawCircle(0, 340, 380, 20, 12, 0.0001, Radians(65), 1.0);
  arc(400, 380, 20, 12, 115, 180);
  PrintTextCentred(370, 383, QStringLiteral("Isosceles"), 0, 7, Regular);
  DrawVector(0, 450, 380, 80, 60, 2, 0);
  DrawVector(0, 530, 380, 80, 120, 2, 0);
  DrawLine(0, 450, 380, 0, 80, 0, 2, QString());
  DrawCircle(0, 450, 380, 20, 12, 0.0001, Radians(60), 1.0);
  arc(530, 380, 20, 12, 120, 180);
  arc(490, 315, 20, 12, 235, 305);
  PrintTextCentred(490, 383, QStringLiteral("Equilateral"), 0, 7, Regular);

  PrintTriangleAreaRule(20, 245, 280, QStringLiteral("side 1."), 5, 12, Bold);
  PrintText(20, 305, QStringLiteral("angles are not important."), 12, 7, Regular);
  slantExample(QStringLiteral("45cm"), QStringLiteral("side 1. (b) 32cm"), QStringLiteral("49"),
               QStringLiteral("(x") + Times() + QStringLiteral("y) / 2"));
}

}  // namespace

namespace {

// The triangle stands on its base at y 260, corner A at x 225 (further right where an obtuse angle
// puts the apex left of A), below the examples (y 75) and left of its height mark, which stands 25
// units right of the figure with its label beside it; its base is drawn 250 units long where that
// fits.
constexpr double TriangleLeft = 225, TriangleFoot = 260, TriangleTop = 75, TriangleBase = 250;
constexpr double HeightMarkGap = 25;
const QString HeightLabel = QStringLiteral("height");

// The scale (units a centimetre) that fits the whole figure, its height mark's label counted, in
// that room; with no base, side 1 is drawn 250 long where that fits.
double triangleScale(double baseCm, double sideCm, double a) {
  const double run = sideCm * CosDegrees(a), rise = sideCm * SinDegrees(a);
  const double wide = std::max(baseCm, run) - std::min(0.0, run);
  const double room =
      PageRight() - HeightMarkGap - HeightMarkLabelClear - LabelSize(HeightLabel).width() - TriangleLeft;
  return Derive([&] {
           const double fit = FitScale(TriangleBase, baseCm > 0 ? baseCm : sideCm, 0);
           return CappedFitScale(CappedFitScale(fit, room, wide), TriangleFoot - TriangleTop, rise);
         })
      .value_or(0.0);
}

// The figure at that scale: the sides, the dotted box the height stands in, the angle's arc, the
// names and the height mark.
void drawTriangleFigure(double baseCm, double sideCm, double a) {
  const double k = triangleScale(baseCm, sideCm, a);
  if (k == 0) {  // every length 0: no triangle
    PrintNoFigure(350, 160, QStringLiteral("triangle"));
    return;
  }
  const double base = k * baseCm, side = k * sideCm;
  const double left = TriangleLeft - std::min(0.0, side * CosDegrees(a));
  const auto ax = static_cast<int16_t>(left), ay = static_cast<int16_t>(TriangleFoot);
  const int16_t halfSide = Whole(side / 2).value_or(0), fullSide = Whole(side).value_or(0);
  DrawVector(0, ax, ay, halfSide, a, 15, 0);
  const PenPoint mid = PenPosition();
  // Left of side 1's middle and of the dotted box's left edge, and no lower than y 226, its line
  // clear above the formula at y 245.
  if (const auto x = Whole(std::min(mid.x - 10, left - 4)), y = Whole(std::min(mid.y, 226.0)); x && y)
    PrintTextRight(*x, *y, QStringLiteral("side 1."), 1, 8, Regular);
  DrawVector(0, ax, ay, fullSide, a, 15, 0);
  const PenPoint apex = PenPosition();
  DrawLine(2, left, TriangleFoot, 0, base, -(TriangleFoot - apex.y), 8, BoxKind::Outline);
  DrawVector(0, ax, ay, fullSide, a, 1, 0);
  DrawLine(0, left, TriangleFoot, 0, base, 0, 2, QString());
  DrawLine(0, apex.x, apex.y, -1, left + base, TriangleFoot, 6, QString());

  // The arc starts a degree up the base; a 1 degree angle's from the base itself. Its letter stands
  // within the corner, short of the apex of a low triangle.
  const double arcFrom = a > 1 ? 1 : 0;
  DrawAngleArc({left, TriangleFoot}, 30, 4, arcFrom, a);
  // A corner too narrow for it has it above and left of A, clear of "base" below.
  PrintCornerLabel({left, TriangleFoot}, arcFrom, a, AngleLetter(), 4, letterPlace(30, base, side, 135));
  text(Whole(base / 2 + left - 20), Whole(268), QStringLiteral("base"), 2, 8, Regular);
  // A mark too short for its label has the label to its right, halfway up.
  DrawHeightMark(std::max(left + base, apex.x) + HeightMarkGap, TriangleFoot,
                 (TriangleFoot - apex.y - 15) / 2, 5, -1, MarkLabel{HeightLabel, MarkAside::Right}, -1, -1);
}

}  // namespace

void AreaOccupied::TriangleAreaPage() {
  setPageCaption(QStringLiteral("Triangle Area."));
  Calcbox->setHeightPx(148);
  const double a = ShapeAngle;
  const std::optional<TriangleValues> v =
      Derive<TriangleValues>([&] { return Triangle(ShapeBase, ShapeSide, a); });
  if (v) ShapeHeight = v->height;
  // At a right angle (90 itself, as on the parallelogram's page) the height is side 1 itself, and
  // the area half the product of the typed lengths, worked exactly.
  const std::optional<ExactDecimal> exactArea =
      v && a == 90
          ? std::optional(ExactDecimal::Of(ShapeBase) * ExactDecimal::Of(ShapeSide) * ExactDecimal::Of(0.5))
          : std::nullopt;
  const bool irrational = !SineIsDecimal(a);
  PrintText(30, 40, QStringLiteral("base = ") + TypedLengthText(ShapeBase), 2, 8, Bold);
  PrintText(30, 60, QStringLiteral("side 1. = ") + TypedLengthText(ShapeSide), 1, 8, Bold);
  PrintText(30, 80,
            QStringLiteral("angle ") + AngleLetter() + QStringLiteral(" = ") + TypedAngleText(a).trimmed(), 4,
            8, Bold);
  if (v) {
    PrintText(30, 100, QStringLiteral("height") + heightResult(v->height, irrational), 5, 8, Bold);
    PrintText(30, 120, QStringLiteral("Area") + areaResult(v->area, exactArea, irrational), 12, 8, Bold);
  } else {
    PrintText(30, 120, QStringLiteral("Area: too large to write."), 12, 8, Bold);
  }

  drawTriangleFigure(ShapeBase, ShapeSide, a);
  PrintParagraph(450, 270, 15,
                 {QStringLiteral("Height is also known as"), QStringLiteral("'vertical height'")}, 5, 7,
                 Regular);

  drawTriangleExplanation();

  beginCalcPage();
  if (!v) {
    CalcLine(10, 25, QStringLiteral("Area is too large to write."));
    return;
  }
  CalcLine(10, 25,
           QStringLiteral("height = ") + heightWorking(a, ShapeSide) + workedHeight(v->height, irrational));
  // The height as its working writes it, as on the parallelogram's page.
  const QString height = exactArea ? TypedValueText(ShapeSide) : heightWorking(a, ShapeSide);
  const int16_t end =
      PrintFractionEnd(10, 60, 8, QStringLiteral("Area"), 9, true,
                       TypedValueText(ShapeBase) + Times() + height, QStringLiteral("2"), false);
  text(Whole(end + 10), Whole(60), exactAreaResult(v->area, exactArea, irrational), 9, 8, Regular);
}

// --- Annulus and cylinder ---

namespace {

// The ring as its two circles about (400, 125), of drawn radii a and b, each radius an arrow named
// at its tip.
void drawAnnulusFigure(double drawnA, double drawnB) {
  DrawCircle(-2, 400, 125, drawnA, 10, 0, 0, 1.0);
  DrawCircle(-2, 400, 125, drawnB, 3, 0, 0, 1.0);
  DrawVector(0, 400, 125, Whole(drawnB).value_or(0), 40, 12, -1);
  const PenPoint tipB = PenPosition();
  text(Whole(tipB.x - 10), Whole(tipB.y + 10), QStringLiteral("B"), 12, 8, Regular);
  DrawVector(0, 400, 125, Whole(drawnA).value_or(0), 145, 9, -1);
  const PenPoint tipA = PenPosition();
  text(Whole(tipA.x + 1), Whole(tipA.y + 10), QStringLiteral("A"), 9, 8, Regular);
}

}  // namespace

void AreaOccupied::AnnulusAreaPage() {
  setPageCaption(QStringLiteral("Annulus Area."));
  Calcbox->setHeightPx(148);
  const double ra = OuterRadius, rb = InnerRadius;
  // Each area on its own: one past the largest number a page writes is said in words, the others
  // written.
  const std::optional<double> outer = Derive([&] { return CircleArea(ra); });
  const std::optional<double> inner = Derive([&] { return CircleArea(rb); });
  const std::optional<double> ring = Derive([&] { return Annulus(ra, rb).ring; });
  PrintText(20, 40, QStringLiteral("Outer radius Ra = ") + TypedLengthText(ra), 9, 8, Bold);
  PrintText(20, 60, QStringLiteral("Inner radius Rb = ") + TypedLengthText(rb), 12, 8, Bold);
  PrintText(20, 80, QStringLiteral("Area within A") + areaOrTooLarge(outer), 2, 8, Bold);
  PrintText(20, 100, QStringLiteral("Area within B") + areaOrTooLarge(inner), 3, 8, Bold);
  PrintText(20, 120, QStringLiteral("Annulus area") + areaOrTooLarge(ring), 8, 8, Bold);

  // The radii together span 150 units, the outer one at most 120: its circle about (400, 125)
  // keeps 5 units clear of the page's top.
  const double k = Derive([&] { return CappedFitScale(FitScale(150, ra, rb), 120, ra); }).value_or(0.0);
  const double drawnA = k * ra, drawnB = k * rb;
  // Both radii 0 (the scale 0): no annulus, said in words.
  if (k == 0) PrintNoFigure(400, 125, QStringLiteral("annulus"));
  if (k > 0) drawAnnulusFigure(drawnA, drawnB);

  PrintText(20, 300, QStringLiteral("Area bounded by two concentric circles."), 8, 8, Bold);
  PrintText(20, 320,
            QStringLiteral("Area enclosed within A = pi") + Times() + QStringLiteral("Ra") + SquaredSign(), 2,
            8, Bold);
  PrintText(20, 340,
            QStringLiteral("Area enclosed within B = pi") + Times() + QStringLiteral("Rb") + SquaredSign(), 3,
            8, Bold);
  PrintText(20, 360, QStringLiteral("Area of Annulus = Area A - Area B"), 8, 8, Bold);
  ExampleColumn(
      520, 260,
      {QStringLiteral("Ra (a) = 45cm"), QStringLiteral("Rb (b) = 25cm"), QStringLiteral("pi (c) = 3.142")},
      340,
      {QStringLiteral("(c") + Times() + QStringLiteral("a ^ 2) - (c") + Times() + QStringLiteral("b ^ 2)")});

  beginCalcPage();
  const QString pi = QStringLiteral("\u03C0");  // the working uses π, not its first digits
  // A line too long for the page goes on a row lower, and the lines after it with it.
  int16_t y =
      CalcLineWithinPage(10, 25,
                         QStringLiteral("Area within A = ") + pi + Times() + PoweredText(TypedValueText(ra)) +
                             SquaredSign() + areaInCmOrTooLarge(outer));
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral("Area within B = ") + pi + Times() + PoweredText(TypedValueText(rb)) +
                             SquaredSign() + areaInCmOrTooLarge(inner));
  CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                     // The two areas as worked, with π: their two-decimal figures would not give it.
                     QStringLiteral("Annulus area = ") + pi + Times() + PoweredText(TypedValueText(ra)) +
                         SquaredSign() + QStringLiteral(" - ") + pi + Times() +
                         PoweredText(TypedValueText(rb)) + SquaredSign() + workedAreaOrTooLarge(ring));
}

namespace {

// The cylinder of radius r and the length, with its radius, circumference and length marked.
void drawCylinderFigure(double r, double length) {
  // Radius and length together span 150 units, the radius at most 80 (wider, a short cylinder ran
  // over the texts beside and below it); the body is one filled ellipse per unit of length.
  constexpr double widestEnd = 80;
  const double k = Derive([&] {
                     const double fit = FitScale(150, r, length);
                     return CappedFitScale(fit, widestEnd, r);
                   }).value_or(0.0);
  if (k == 0) {  // every length 0: no cylinder
    PrintNoFigure(400, 175, QStringLiteral("cylinder"));
    return;
  }
  const double drawnR = k * r, drawnL = k * length / ScaleY;
  for (int i = 1; i <= 150 && static_cast<double>(i) <= drawnL; ++i)
    DrawCircle(-2, 400, static_cast<double>(250 - i), drawnR, 11, 0, 0, 0.5);
  DrawCircle(-2, 400, 250, drawnR, 11, 0, 0, 0.5);
  DrawCircle(-3, 400, 250 - drawnL, drawnR, 11, 0, 0, 0.5);
  DrawCircle(0, 400, 250, drawnR, 8, Radians(180), Radians(360), 0.5);
  DrawCircle(2, 400, 250, drawnR, 8, Radians(1), Radians(180), 0.5);
  DrawCircle(2, 400, 250 - drawnL, drawnR + 5, 4, 0, 0, 0.5);
  DrawLine(0, 400, 250, 0, -drawnR, 0, 12, QString());
  if (const auto x = Whole(400 - drawnR)) DrawWedgeRight(*x, 250, 12, 5);
  text(Whole(PenPosition().x - 45), Whole(245), QStringLiteral("radius"), 12, 8, Regular);
  // Above the top, and above the length mark's head where a narrow top leaves it higher.
  if (const auto y = Whole(250 - drawnL - std::max(drawnR * 0.5, 22.0) - 20))
    PrintTextCentred(400, *y, QStringLiteral("circumference"), 4, 8, Regular);
  // The mark spans the length, its two segments and the 15 between them; a mark too short for its
  // label has the label to its right.
  DrawHeightMark(400 + drawnR + 14, 250, std::max(0.0, (drawnL - 15) / 2), 9, 0,
                 MarkLabel{QStringLiteral("length"), MarkAside::Right}, -1, -1);
}

}  // namespace

void AreaOccupied::CylinderSurfaceAreaPage() {
  setPageCaption(QStringLiteral("Cylinder Surface Area."));
  Calcbox->setHeightPx(148);
  const double r = CylinderRadius, length = CylinderLength;
  // Each area on its own: one past the largest number a page writes is said in words, the others
  // written.
  const std::optional<double> end = Derive([&] { return CircleArea(r); });
  const std::optional<double> curved = Derive([&] { return CylinderCurvedArea(r, length); });
  const std::optional<double> total = Derive([&] { return CylinderSurface(r, length).total; });
  PrintText(20, 40, QStringLiteral("radius = ") + TypedLengthText(r), 12, 8, Bold);
  PrintText(20, 60, QStringLiteral("length = ") + TypedLengthText(length), 9, 8, Bold);
  PrintText(20, 100, QStringLiteral("End Area") + areaOrTooLarge(end), 3, 8, Bold);
  PrintText(20, 120, QStringLiteral("Curved area") + areaOrTooLarge(curved), 6, 8, Bold);
  PrintText(20, 140, QStringLiteral("Total surface area") + areaOrTooLarge(total), 1, 8, Bold);

  drawCylinderFigure(r, length);

  PrintText(20, 290, QStringLiteral("Surface Area = outer surface including ends."), 5, 8, Bold);
  PrintText(20, 310, QStringLiteral("End area = pi") + Times() + QStringLiteral("r") + SquaredSign(), 3, 8,
            Bold);
  PrintText(
      20, 330,
      QStringLiteral("Circumference = 2") + Times() + QStringLiteral("pi") + Times() + QStringLiteral("r"), 4,
      8, Bold);
  PrintText(20, 350, QStringLiteral("Curved surface = circumference") + Times() + QStringLiteral("length"), 6,
            8, Bold);
  PrintText(
      20, 370,
      QStringLiteral("Total surface area = Curved surface + (end surface") + Times() + QStringLiteral("2)"),
      1, 8, Bold);
  ExampleHeading(520, 270, QStringLiteral("Example."));
  ExampleLine(520, 290, QStringLiteral("radius (a) = 15cm"));
  ExampleLine(520, 310, QStringLiteral("length (b) = 20cm"));
  ExampleLine(520, 330, QStringLiteral("pi (c) = 3.142"));
  ExampleHeading(450, 5, QStringLiteral("Equation Editor."));
  ExampleLine(450, 25,
              QStringLiteral("((2") + Times() + QStringLiteral("c") + Times() + QStringLiteral("a)") +
                  Times() + QStringLiteral("b) + ((c") + Times() + QStringLiteral("a ^2)") + Times() +
                  QStringLiteral("2)"));

  beginCalcPage();
  const QString pi = QStringLiteral("\u03C0");  // the working uses π, not its first digits
  // A line too long for the page goes on a row lower, and the lines after it with it.
  int16_t y =
      CalcLineWithinPage(10, 25,
                         QStringLiteral("End Area = ") + pi + Times() + PoweredText(TypedValueText(r)) +
                             SquaredSign() + areaInCmOrTooLarge(end));
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral("Curved area = 2") + Times() + pi + Times() + TypedValueText(r) +
                             Times() + TypedValueText(length) + workedAreaOrTooLarge(curved));
  CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                     // The two areas as worked, with π: their two-decimal figures would not add up to it.
                     QStringLiteral("Total surface area = 2") + Times() + pi + Times() + TypedValueText(r) +
                         Times() + TypedValueText(length) + QStringLiteral(" + (") + pi + Times() +
                         PoweredText(TypedValueText(r)) + SquaredSign() + Times() + QStringLiteral("2)") +
                         workedAreaOrTooLarge(total));
}

// --- Pyramid net ---

namespace {

// The net of the pyramid of base side b: the base and its four triangles of height h folded out,
// lettered a to d.
void drawPyramidNet(double b, double h) {
  // The net's height, a side and two triangles, spans at most 300 units, and a side at most 200,
  // so that the net stays on the page and clear of the texts left of it.
  const double k = Derive([&] {
                     const double fit = std::min(FitScale(200, b, h), FitScale(300, b, h, h));
                     return CappedFitScale(fit, 200, b);
                   }).value_or(0.0);
  const double side = k * b, rise = k * h, half = side / 2;
  if (k > 0) DrawLine(2, 400 - half, 160 - half, 0, side, side, 9, BoxKind::Outline);
  // Each triangle folds out from the middle M of a side by `rise` in direction (ux, uy); its
  // letter sits halfway out, moved by `letterDy`.
  struct Fold {
    double mx, my, ux, uy;
    QString letter;
    int16_t letterDy;
  };
  const Fold folds[] = {
      {400, 160 - half, 0, -1, QStringLiteral("a"), -5},
      {400, 160 + half, 0, 1, QStringLiteral("c"), -5},
      {400 - half, 160, -1, 0, QStringLiteral("b"), -5},
      {400 + half, 160, 1, 0, QStringLiteral("d"), -5},
  };
  for (const Fold& f : folds) {
    if (k == 0) break;
    DrawLine(0, f.mx, f.my, 0, f.ux * rise, f.uy * rise, 15, QString());
    const PenPoint apexPen = PenPosition();
    // The pen's move halfway out, in the page's colour, before the sides: drawn after them it
    // rubbed out the lower half of a triangle so narrow that its sides lie on its middle line.
    DrawLine(0, f.mx, f.my, 0, f.ux * rise / 2, f.uy * rise / 2, 15, QString());
    // Left and right apexes take their x from the pen and lie on y 160.
    const double ax = apexPen.x, ay = f.uy == 0 ? 160.0 : apexPen.y;
    const double cx = f.uy == 0 ? 0.0 : half, cy = f.uy == 0 ? half : 0.0;
    DrawLine(0, f.mx - cx, f.my - cy, -1, ax, ay, 0, QString());
    DrawLine(0, f.mx + cx, f.my + cy, -1, ax, ay, 0, QString());
    // The letter at least 12 units out, clear of the base's side, and beside the triangle where it
    // is too narrow halfway out (`half` across) to hold it: across a triangle folded up or down, up
    // the page one folded left or right.
    const bool holds = LabelInsideOrBeside(f.letter, {0, half, LabelCentred, f.uy == 0}).inside;
    const double out = std::max(rise / 2, 12.0), aside = holds ? 0.0 : half / 2 + 9;
    const auto x = Whole(f.mx + f.ux * out + (f.uy == 0 ? 0.0 : aside));
    const auto y = Whole(f.my + f.uy * out - (f.uy == 0 ? aside : 0.0));
    if (x && y) PrintTextCentred(*x, static_cast<int16_t>(*y + f.letterDy), f.letter, 9, 8, Regular);
  }
  if (k == 0) PrintNoFigure(400, 155, QStringLiteral("net"));  // every length 0: no net
}

}  // namespace

void AreaOccupied::PyramidNetAndSurfaceAreaPage() {
  setPageCaption(QStringLiteral("Pyramid Net and Surface Area."));
  Calcbox->setHeightPx(148);
  const double b = ShapeBase, h = ShapeHeight;
  // Each area on its own: one past the largest number a page writes is said in words, the others
  // written.
  const std::optional<double> base = Derive([&] { return PyramidNetBase(b); });
  const std::optional<double> triangle = Derive([&] { return PyramidNetTriangle(b, h); });
  const std::optional<double> surface = Derive([&] { return PyramidNet(b, h).surface; });
  // The height worked is each side triangle's own, as the net draws it, not the pyramid's vertical
  // height from its apex to its base.
  PrintText(20, 30, QStringLiteral("base side = ") + TypedLengthText(b), 1, 8, Bold);
  PrintText(20, 50, QStringLiteral("triangle height = ") + TypedLengthText(h), 4, 8, Bold);
  // The three areas exactly, from the lengths as typed, for the signs before their figures.
  const ExactDecimal exactSide = ExactDecimal::Of(b);
  const ExactDecimal exactBase = exactSide * exactSide;
  const ExactDecimal exactTriangle = exactSide * ExactDecimal::Of(h) * ExactDecimal::Of(0.5);
  const ExactDecimal exactSurface = exactBase + exactTriangle * ExactDecimal::Whole(4);

  const auto exactOrTooLarge = [](const std::optional<double>& area, const ExactDecimal& exact) {
    return area ? areaResult(*area, exact) : TooLargeToWrite;
  };
  PrintText(20, 180, QStringLiteral("Area base") + exactOrTooLarge(base, exactBase), 12, 8, Bold);
  // Said in words under the shorter name of its rule below: with the longer one the words ran into
  // the net.
  PrintText(20, 200,
            triangle ? QStringLiteral("Area of triangle a, b, c or d") + areaResult(*triangle, exactTriangle)
                     : QStringLiteral("Triangle area") + TooLargeToWrite,
            2, 8, Bold);
  PrintText(20, 220, QStringLiteral("Surface area") + exactOrTooLarge(surface, exactSurface), 5, 8, Bold);

  drawPyramidNet(b, h);

  PrintText(20, 330, QStringLiteral("Surface area = base area + individual triangle areas."), 5, 8, Bold);
  PrintText(20, 350, QStringLiteral("base area = base side") + SquaredSign(), 9, 8, Bold);
  PrintText(20, 370,
            QStringLiteral("Triangle area = (base side ") + DivideSign() + QStringLiteral(" 2)") + Times() +
                QStringLiteral("height"),
            2, 8, Bold);
  ExampleColumn(550, 290, {QStringLiteral("base (b) = 15cm"), QStringLiteral("height (a) = 20cm")}, 360,
                {QStringLiteral("b * b + b / 2 * a * 4")});

  beginCalcPage();
  const auto workedOrTooLarge = [](const std::optional<double>& area, const ExactDecimal& exact) {
    return area ? exactAreaResult(*area, exact) : WorkingTooLargeToWrite;
  };
  // A line too long for the page goes on a row lower, and the lines after it with it.
  int16_t y = CalcLineWithinPage(10, 15,
                                 QStringLiteral("Area base = ") + TypedValueText(b) + Times() +
                                     TypedValueText(b) + workedOrTooLarge(base, exactBase));
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral("Area triangle a, b, c or d = (") + TypedValueText(b) +
                             QLatin1Char(' ') + DivideSign() + QStringLiteral(" 2)") + Times() +
                             TypedValueText(h) + workedOrTooLarge(triangle, exactTriangle));
  // A term too large to write leaves no sum to write either.
  if (!base || !triangle) {
    CalcLine(10, static_cast<int16_t>(y + 25), QStringLiteral("Surface area") + WorkingTooLargeToWrite);
    return;
  }
  // The two areas with every digit they hold, so that their sum holds as written; one too long for
  // the row rounded, and the sum then only about them.
  bool exactTerms = true;
  const auto term = [&](double area, const ExactDecimal& exact) {
    const QString digits = ValueText(exact);
    if (digits.size() <= 20) return digits;
    exactTerms = false;
    return ValueText(area);
  };
  const QString baseTerm = term(*base, exactBase), triangleTerm = term(*triangle, exactTriangle);
  CalcLineWithinPage(
      10, static_cast<int16_t>(y + 25),
      QStringLiteral("Surface area") +
          (exactTerms ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ')) +
          baseTerm + QStringLiteral(" + (") + triangleTerm + Times() + QStringLiteral("4)") +
          workedOrTooLarge(surface, exactSurface));
}

}  // namespace zv
