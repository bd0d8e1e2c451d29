#include "topics/geometry/TriangleRatios.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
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
#include "topics/geometry/CircleFigures.h"

namespace zv {

namespace {

// The colours of the three sides, on the triangle and in the texts that give their values.
constexpr int32_t OppositeColour = 12;
constexpr int32_t AdjacentColour = 2;
constexpr int32_t HypotenuseColour = 9;

// A side's value at the page's top left, its size brought down where it would reach the
// triangle's corner at x 250 (a value in standard form is wide).
void PrintSideValue(int16_t y, const QString& text, int32_t colour) {
  PrintText(30, y, text, colour, FittingSize(text, 250 - 5 - 30, 8, 6, Bold), Bold);
}

// The angle whose tangent is a / b, in degrees; empty for b = 0.
std::optional<double> AngleOfLegs(double a, double b) {
  return Derive([&] { return std::atan(checkedDiv(a, b)) / RadiansPerDegree; });
}

// The third side of a right triangle: the root of the difference of two squares, empty when the
// difference is negative (a leg longer than the hypotenuse).
std::optional<double> LegFrom(double hypotenuse, double leg) {
  return Derive([&] {
    const double square = hypotenuse * hypotenuse - leg * leg;
    if (square < 0.0) failStep(RunError::InvalidCall);
    return std::sqrt(square);
  });
}

// The ratio written with the fewest decimals, two at least, from which `inverse` (in radians)
// gives the angle as `angle` writes it: Sin^-1 of a rounded 0.67 is 42.07°, not the 41.81° of
// the sides typed. A ratio too small for fifteen decimals takes the fewest significant digits,
// seven at least, in standard form.
QString RatioGivingAngle(double ratio, double (*inverse)(double), const QString& angle) {
  const auto gives = [&](double written) { return AngleText(inverse(written) / RadiansPerDegree) == angle; };
  for (int places = 2; places <= 15; ++places)
    if (gives(Round(ratio, places))) return TypedValueText(Round(ratio, places));
  for (int digits = 7; digits <= 15; ++digits) {
    const QString written = SignificantText(ratio, digits);
    if (gives(Val(written))) return written;
  }
  return ValueText(ratio);
}

// The sign before an angle written by AngleText: "≈" where its two decimals round it.
QString AngleSign(double degrees) { return ResultSign(degrees, AngleText(degrees)); }

// That sign and the angle a blank after it ("angle ø = 45°", not the whole angle's own " 45°").
QString AngleResult(double degrees) { return AngleSign(degrees) + AngleText(degrees).trimmed(); }

// A value past the largest a page writes (about 3.4E+38), said in words.
const QString TooLargeToWrite = QStringLiteral("too large to write");

// Where the triangle stands on the trigonometry pages, for the words that say there is none.
constexpr double NoTriangleX = 425, NoTriangleY = 180;

// A line of the grey example column, given by its height.
struct ExampleRow {
  int16_t y;
  QString text;
};

// The sign before a ratio's figure, from the sides typed: 3 over 99.9999999999999 is
// 0.03000000000000003, which a double reads back as the 0.03 written.
QString RatioSign(double side, double over, const QString& figure) {
  return ExactQuotientSign(ExactDecimal::Of(side), ExactDecimal::Of(over), figure);
}

// A side worked from a typed side and a sine, cosine or tangent, after its sign: about its figures
// where the ratio is irrational, every digit it holds where it is exactly 0, \u00BD or 1.
QString workedSide(double side, bool irrational, bool exact) {
  if (irrational) return ResultSign(Irrational{side}) + WorkedLengthText(Irrational{side});
  if (exact) return QStringLiteral(" = ") + ExactLengthText(side);
  return ResultSign(side, WorkedLengthText(side)) + WorkedLengthText(side);
}

// After a ratio of two sides of 0: it has no value.
QString NoRatioText() { return QStringLiteral(": ") + DivisionByZeroWords() + '.'; }

void DrawExampleRows(int16_t x, const std::vector<ExampleRow>& rows) {
  for (const ExampleRow& row : rows) {
    if (row.text == QLatin1String("Example.") || row.text == QLatin1String("Equation Editor."))
      ExampleHeading(x, row.y, row.text);
    else
      ExampleLine(x, row.y, row.text);
  }
}

}  // namespace

TriangleRatios::TriangleRatios()
    : TopicWindow(QStringLiteral("TriangleRatios"), QStringLiteral("TRIANGLE RATIOS"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& TriangleRatios::SubTopics() const {
  using T = TriangleRatios;
  const QString length = QStringLiteral("Length."), angle = QStringLiteral("Positive Angle.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr LabelForm Length = LabelForm::Length, Angled = LabelForm::Angle;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const QString angleX = QStringLiteral("angle ") + AngleLetter();
  const InputRow opposite = {"opposite", &T::Opposite, 3, length, Length, Magnitude()};
  const InputRow adjacent = {"adjacent", &T::Adjacent, 4, length, Length, Magnitude()};
  const InputRow hypotenuse = {"hypotenuse", &T::Hypotenuse, 5, length, Length, Magnitude()};
  const InputRow angleUpTo90 = {angleX, &T::AngleX, 60, angle, Angled, MagnitudeAtMost(90)};
  static const SubTopicTable table = {{
      {tools, editor, {opposite, adjacent}},
      {tools,
       editor,
       {{"opposite", &T::Opposite, 3, length, Length, Magnitude(AtMostOf(&T::Hypotenuse))},
        {"hypotenuse", &T::Hypotenuse, 5, length, Length, Magnitude(AtLeastOf(&T::Opposite))}}},
      {tools,
       editor,
       {{"adjacent", &T::Adjacent, 4, length, Length, Magnitude(AtMostOf(&T::Hypotenuse))},
        {"hypotenuse", &T::Hypotenuse, 5, length, Length, Magnitude(AtLeastOf(&T::Adjacent))}}},
      {tools, editor, {opposite, adjacent}},
      {tools, editor, {hypotenuse, angleUpTo90}},
      {tools, editor, {hypotenuse, angleUpTo90}},
      {tools, editor, {adjacent, angleUpTo90}},
      {tools,
       editor,
       {{"Radius", &T::Radius, 80, length, Length, Magnitude()},
        {angleX, &T::AngleX, 60, angle, Angled, MagnitudeAtMost(75)}}},
  }};
  return table;
}

void TriangleRatios::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      PythagoreanTheoremPage();
      break;
    case 1:
      SinePage();
      break;
    case 2:
      CosinePage();
      break;
    case 3:
      TangentPage();
      break;
    case 4:
      FindLengthOfOppositeSideUsingSinPage();
      break;
    case 5:
      FindLengthOfAdjacentSideUsingCosPage();
      break;
    case 6:
      FindLengthOfOppositeSideUsingTanPage();
      break;
    case 7:
      TangentPropertiesPage();
      break;
    default:
      break;
  }
}

bool TriangleRatios::setAngleFromLegs() {
  if (const std::optional<double> angle = AngleOfLegs(Opposite, Adjacent)) {
    AngleX = *angle;
    return true;
  }
  if (Opposite == 0.0) return false;
  AngleX = 90;
  return true;
}

// --- The right triangle ---

void TriangleRatios::DrawRightTriangle(int32_t colour) {
  const double a = Opposite, b = Adjacent;
  const std::optional<double> angle = AngleOfLegs(a, b);
  if (!angle) return;
  AngleX = *angle;
  // The legs together measure 350 units, the opposite side at most 240 so that the triangle's
  // top and the hypotenuse's names stay on the page below the values.
  const double k =
      std::fmin(350.0 / (std::fabs(b) + std::fabs(a)), a == 0.0 ? HUGE_VAL : 240.0 / std::fabs(a));
  const double w = k * b, h = k * a;

  DrawLine(0, 250, 260, 0, static_cast<float>(w), 0, AdjacentColour, BoxKind::Line);
  DrawLine(0, static_cast<float>(250 + w), 260, 0, 0, static_cast<float>(-h), OppositeColour, BoxKind::Line);
  DrawLine(0, static_cast<float>(250 + w), static_cast<float>(260 - h), -1, 250, 260, HypotenuseColour,
           BoxKind::Line);

  const QString x = AngleLetter();
  const int16_t right = WholeUnit(250 + w + 5), middle = WholeUnit(250 + w / 2);
  PrintText(right, WholeUnit(260 - h / 2 - 6), QStringLiteral("side opposite"), OppositeColour, 8, Regular);
  PrintText(right, WholeUnit(260 - h / 2 + 6), QStringLiteral("angle ") + x, OppositeColour, 8, Regular);
  PrintTextCentred(middle, 265, QStringLiteral("side adjacent"), AdjacentColour, 8, Regular);
  PrintTextCentred(middle, 277, QStringLiteral("to angle ") + x, AdjacentColour, 8, Regular);
  // The hypotenuse's names stand above it, outside the triangle: their bottom right corner a few
  // units off the middle of the hypotenuse, square to it, so the line rising to the right keeps
  // clear of them at every slope.
  const double length = std::hypot(w, h);
  const QPointF corner(250 + w / 2 - 4 * h / length, 260 - h / 2 - 4 * w / length);
  PrintTextRight(WholeUnit(corner.x()), WholeUnit(corner.y() - 27), QStringLiteral("hypotenuse"),
                 HypotenuseColour, 8, Regular);
  PrintTextRight(WholeUnit(corner.x()), WholeUnit(corner.y() - 15), QStringLiteral("longest side"),
                 HypotenuseColour, 8, Regular);

  // The angle sign stands within the angle, clear of its sides and its arc; an angle too narrow
  // for it has it just left of the corner.
  const float arc = static_cast<float>(w / 3);
  PrintCornerLabel({250, 260}, 0, AngleX, x, colour, {AngleX == 0.0 ? 0.0 : arc, w, 180.0});
  DrawAngleArc({250, 260}, arc, colour, 0, AngleX);
}

void TriangleRatios::drawUprightFigure(int16_t hypotenuseY, const QString& sideName, int16_t sideY,
                                       int32_t sideColour) {
  // The names stand right of the line.
  DrawLine(0, 150, 200, 0, 0, -100, HypotenuseColour, BoxKind::Line);
  PrintText(155, hypotenuseY, QStringLiteral("hypotenuse"), HypotenuseColour, 8, Regular);
  PrintText(155, sideY, sideName, sideColour, 8, Regular);
}

// --- Pythagoras ---

namespace {

// The three forms of the theorem, the side names and the examples.
void drawPythagorasFormulas() {
  const QString sq = SquaredSign();
  // Each set of three forms is read as a block of its own: the adjacent side's name, level with
  // "a =" where its square is large, was read as "adjacent a = ...", though a is the opposite side.
  const auto readApart = [](std::size_t from) {
    if (OutputBox) MarkReadApart(*OutputBox, from);
  };
  const std::size_t squares = DrawLogSize();
  PrintText(550, 40, QStringLiteral("a") + sq + QStringLiteral(" = c") + sq + QStringLiteral(" - b") + sq,
            OppositeColour, 10, Bold);
  PrintText(550, 60, QStringLiteral("b") + sq + QStringLiteral(" = c") + sq + QStringLiteral(" - a") + sq,
            AdjacentColour, 10, Bold);
  PrintText(550, 80, QStringLiteral("c") + sq + QStringLiteral(" = a") + sq + QStringLiteral(" + b") + sq,
            HypotenuseColour, 10, Bold);
  readApart(squares);
  const std::size_t roots = DrawLogSize();
  PrintRoot(550, 230, 10, QStringLiteral("a"), OppositeColour, FlagTrue,
            QStringLiteral("c") + sq + QStringLiteral(" - b") + sq, Bold);
  PrintRoot(550, 270, 10, QStringLiteral("b"), AdjacentColour, FlagTrue,
            QStringLiteral("c") + sq + QStringLiteral(" - a") + sq, Bold);
  PrintRoot(550, 310, 10, QStringLiteral("c"), HypotenuseColour, FlagTrue,
            QStringLiteral("a") + sq + QStringLiteral(" + b") + sq, Bold);
  readApart(roots);
  PrintText(150, 380, QStringLiteral("a = opposite"), OppositeColour, 8, Bold);
  PrintText(250, 380, QStringLiteral("b = adjacent"), AdjacentColour, 8, Bold);
  PrintText(350, 380, QStringLiteral("c = hypotenuse"), HypotenuseColour, 8, Bold);
  ExampleColumn(25, 220, {QStringLiteral("a = 1.25cm : b = 2.6cm")}, 265, {QStringLiteral("Sqr(a^2 + b^2)")});
}

// The squares on the three sides of the triangle of legs a and b, hypotenuse c, at the angle x,
// each with its side's name; the values printed at the top left end at `valuesRight`.
void drawPythagorasSquares(double a, double b, double c, double angleX, double valuesRight) {
  // The three sides together measure 300 units, the adjacent side at most 130 so that its
  // square ends above the paragraph; with no sides the figure is a point.
  double k = std::fmin(
      Derive([&] { return checkedDiv(300.0, std::fabs(b) + std::fabs(a) + std::fabs(c)); }).value_or(0),
      Derive([&] { return checkedDiv(130.0, std::fabs(b)); }).value_or(HUGE_VAL));
  // The square on the hypotenuse lies on its far side from the triangle, up and left of the
  // right angle's corner (its corners r and q, taken from the triangle's left corner); the figure
  // moves right where that square would reach the values at the top left, above y 85, and shrinks
  // where moving it would take it into the formulas at x 550.
  const auto leftAbove = [](QPointF p1, QPointF p2, double y) {
    if (p1.y() > y && p2.y() > y) return HUGE_VAL;
    if (p1.y() <= y && p2.y() <= y) return std::fmin(p1.x(), p2.x());
    const QPointF high = p1.y() <= y ? p1 : p2, low = p1.y() <= y ? p2 : p1;
    return std::fmin(high.x(), low.x() + (high.x() - low.x()) * (low.y() - y) / (low.y() - high.y()));
  };
  const double valuesClear = std::fmax(165.0, valuesRight + 6);
  double wb = 0, ha = 0, hc = 0, x0 = 220;
  for (int shrink = 0; shrink < 20; ++shrink, k *= 0.9) {
    wb = k * b, ha = k * a, hc = k * c;
    const QPointF rCorner(-ha, 200 - wb), qCorner(wb - ha, 200 - ha - wb);
    const double squareLeft =
        std::fmin(leftAbove(rCorner, qCorner, 85), leftAbove(rCorner, QPointF(0, 200), 85));
    x0 = std::fmax(220.0, valuesClear - squareLeft);
    if (x0 + wb + ha <= 545) break;
  }

  DrawBox(static_cast<float>(x0), 200, static_cast<float>(wb), static_cast<float>(wb), AdjacentColour,
          BoxKind::Outline);
  DrawBox(static_cast<float>(x0 + wb), 200, static_cast<float>(ha), static_cast<float>(-ha), OppositeColour,
          BoxKind::Outline);
  DrawLine(0, static_cast<float>(x0 + wb), 200, 0, 0, static_cast<float>(-ha), OppositeColour, BoxKind::Line);
  const int16_t left = WholeUnit(x0, 220);
  const PagePoint top{WholeUnit(x0 + wb, 220), WholeUnit(200 - ha, 200)};
  DrawLine(0, top.x, top.y, -1, left, 200, HypotenuseColour, BoxKind::Line);
  const int16_t side = WholeUnit(hc);
  const PagePoint q = DrawVectorTo(0, top, side, angleX + 90, HypotenuseColour);
  const PagePoint r = DrawVectorTo(0, left, 200, side, angleX + 90, HypotenuseColour);
  DrawLine(0, r.x, r.y, -1, q.x, q.y, HypotenuseColour, BoxKind::Line);

  // Each side's name stands in the middle of its square, or beside a square too small to hold it.
  const auto printInside = [](const LabelFit& fit, double middleY, const QString& name, int32_t colour) {
    PrintTextAround({fit.at + LabelSize(name).width() / 2, middleY}, name, colour);
  };
  const QString opposite = QStringLiteral("opposite"), adjacent = QStringLiteral("adjacent"),
                hypotenuseName = QStringLiteral("hypotenuse");
  if (const LabelFit fit = LabelInsideOrBeside(opposite, {x0 + wb, ha, LabelCentred}); fit.inside)
    printInside(fit, 200 - ha / 2, opposite, OppositeColour);
  else
    PrintText(WholeUnit(x0 + wb + ha + 5), WholeUnit(200 - ha / 2 - 7), opposite, OppositeColour, 8, Regular);
  if (const LabelFit fit = LabelInsideOrBeside(adjacent, {x0, wb, LabelCentred}); fit.inside)
    printInside(fit, 200 + wb / 2, adjacent, AdjacentColour);
  else
    PrintTextCentred(WholeUnit(x0 + wb / 2), WholeUnit(200 + wb + 5), adjacent, AdjacentColour, 8, Regular);
  if (side != 0) {
    PrintTextAround({(top.x + left + q.x + r.x) / 4.0, (top.y + 200 + q.y + r.y) / 4.0}, hypotenuseName,
                    HypotenuseColour);
    return;
  }
  // No square on a hypotenuse without a value: its name stands off the middle of the line, on the
  // side away from the triangle.
  const double run = top.x - left, rise = 200.0 - top.y, length = std::hypot(run, rise);
  const QPointF out = length > 0 ? QPointF(-rise / length, -run / length) : QPointF(0, -1);
  const QSizeF label = LabelSize(hypotenuseName);
  const double off = label.width() / 2 * std::fabs(out.x()) + label.height() / 2 * std::fabs(out.y()) + 4;
  PrintTextAround(QPointF((top.x + left) / 2.0, (top.y + 200) / 2.0) + off * out, hypotenuseName,
                  HypotenuseColour);
}

// A side's square with every decimal the side was typed with gives it.
double ExactSquare(double side) { return Round(side * side, std::min(2 * TypedPlaces(side), 15)); }

// The hypotenuse c of legs a and b as the working squares it: with the fewest decimals, two at
// least, at which c² less either leg's square gives the other's as written (5.19² - 4² is
// 10.94, not the 10.89 of 3.3²); none where no written c does (a leg of 3.4E+38 beside one of
// 4: fifteen digits of c² hold nothing of 16).
std::optional<double> HypotenuseForWorking(double a, double b, double c) {
  const auto holds = [](long double c2, double leg, double other) {
    const double square = ExactSquare(other);
    const long double halfUnit = 0.5L * std::pow(10.0L, -TypedPlaces(square));
    return std::fabs(c2 - static_cast<long double>(leg) * leg - square) <= halfUnit;
  };
  for (int places = 2; places <= 15; ++places) {
    const long double written = Round(c, places);
    if (holds(written * written, b, a) && holds(written * written, a, b)) return Round(c, places);
  }
  return std::nullopt;
}

// The hypotenuse as its value line and its root's row write it: to two decimals, or to as many as
// the leg typed with more (at two, legs of 99999.999 and 4 gave 100000, and 12.345 and 0 gave 12.35).
double HypotenuseShown(double a, double b, double c) {
  return Round(c, std::min(std::max({2, TypedPlaces(a), TypedPlaces(b)}), 15));
}

// The sign before the hypotenuse as written: " = " only where its square is the legs' squares'
// sum exactly. A double's root cannot tell 99999999999 from the root of 99999999999² + 0.001².
QString HypotenuseSign(double a, double b, double c) {
  const ExactDecimal ea = ExactDecimal::Of(a), eb = ExactDecimal::Of(b),
                     shown = ExactDecimal::Of(HypotenuseShown(a, b, c));
  return shown * shown == ea * ea + eb * eb ? QStringLiteral(" = ")
                                            : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

// The calculations page: the three squares and the three roots.
void drawPythagorasWorking(double a, double b, double c) {
  const QString sq = SquaredSign();
  const QString fa = TypedValueText(a), fb = TypedValueText(b);
  // A leg or c squared in standard form stands in brackets: "(3.4 × 10³⁸)²".
  const QString pa = PoweredText(fa), pb = PoweredText(fb);
  // Where no figure of c gives a leg back, the legs' rows keep the letter c.
  const std::optional<double> worked = HypotenuseForWorking(a, b, c);
  const QString fc = TypedValueText(HypotenuseShown(a, b, c)),
                cInLegs = PoweredText(worked ? TypedValueText(*worked) : QStringLiteral("c"));
  // Each square after "=" where its figure is the square itself, after "≈" where it only rounds
  // it (a leg of 3.402823 × 10³⁸, or of 99999.999, whose square 9999999800.000001 fifteen digits
  // write as 9999999800): each row's sign is worked exactly from the figures it writes.
  const ExactDecimal ea = ExactDecimal::Of(a), eb = ExactDecimal::Of(b), sa = ea * ea, sb = eb * eb;
  const QString a2 = TypedValueText(ExactSquare(a)), b2 = TypedValueText(ExactSquare(b)),
                c2 = TypedValueText(Round(ExactSquare(a) + ExactSquare(b), 15));
  // A rounded c in the legs' rows makes each of them "≈": 5.186² - 4² is 10.894596, not 3.3².
  const ExactDecimal cw = worked ? ExactDecimal::Of(*worked) : ExactDecimal(),
                     cSquare = worked ? cw * cw : sa + sb, a2Worked = cSquare - sb, b2Worked = cSquare - sa;
  const QString cSign = worked ? ResultSign(c, TypedValueText(*worked)) : QStringLiteral(" = ");
  const QString equal = QStringLiteral(" = "), about = QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
  CalcLine(10, 15,
           QStringLiteral("a") + sq + cSign + cInLegs + sq + QStringLiteral(" - ") + pb + sq +
               ExactResultSign(a2Worked, a2) + a2);
  CalcLine(10, 40,
           QStringLiteral("b") + sq + cSign + cInLegs + sq + QStringLiteral(" - ") + pa + sq +
               ExactResultSign(b2Worked, b2) + b2);
  CalcLine(10, 65,
           QStringLiteral("c") + sq + QStringLiteral(" = ") + pa + sq + QStringLiteral(" + ") + pb + sq +
               ExactResultSign(sa + sb, c2) + c2);
  const auto rootRow = [&](int16_t y, const QString& name, const QString& radicand, const QString& result,
                           const QString& sign = QStringLiteral(" = ")) {
    PrintRoot(10, y, 8, name, 9, FlagTrue, radicand, Regular);
    CalcLine(PenXAfter(10), y, sign + result);
  };
  // A leg is the root of its row's working only where its square is that working exactly.
  rootRow(90, QStringLiteral("a"), cInLegs + sq + QStringLiteral(" - ") + pb + sq, fa,
          a2Worked == sa ? equal : about);
  rootRow(115, QStringLiteral("b"), cInLegs + sq + QStringLiteral(" - ") + pa + sq, fb,
          b2Worked == sb ? equal : about);
  // c is rounded where the root has more decimals than it is written with.
  rootRow(140, QStringLiteral("c"), pa + sq + QStringLiteral(" + ") + pb + sq, fc, HypotenuseSign(a, b, c));
}

}  // namespace

void TriangleRatios::PythagoreanTheoremPage() {
  setPageCaption(QStringLiteral("Pythagorean Theorem."));
  Calcbox->setHeightPx(200);
  const double a = Opposite, b = Adjacent;

  const QString values[] = {QStringLiteral("opposite = ") + TypedLengthText(a),
                            QStringLiteral("adjacent = ") + TypedLengthText(b)};
  PrintText(30, 25, values[0], OppositeColour, 8, Bold);
  PrintText(30, 45, values[1], AdjacentColour, 8, Bold);
  double valuesRight =
      30 + std::fmax(LabelSize(values[0], 8, Bold).width(), LabelSize(values[1], 8, Bold).width());
  // A hypotenuse past the single range is said in words, its working left out.
  const std::optional<double> hypotenuse = Derive([&] { return std::sqrt(a * a + b * b); });
  if (hypotenuse) Hypotenuse = *hypotenuse;
  const QString value = hypotenuse ? QStringLiteral("hypotenuse") + HypotenuseSign(a, b, Hypotenuse) +
                                         TypedLengthText(HypotenuseShown(a, b, Hypotenuse))
                                   : QStringLiteral("hypotenuse: ") + TooLargeToWrite + '.';
  PrintText(30, 65, value, HypotenuseColour, 8, Bold);
  valuesRight = std::fmax(valuesRight, 30 + LabelSize(value, 8, Bold).width());
  const double c = hypotenuse.value_or(0);

  setAngleFromLegs();
  if (a == 0 && b == 0)
    PrintNoFigure(300, 150, QStringLiteral("triangle"));
  else
    drawPythagorasSquares(a, b, c, AngleX, valuesRight);
  PrintParagraph(20, 340, 15,
                 {QStringLiteral("The square on the hypotenuse equals the"),
                  QStringLiteral("sum of the squares of the other two sides.")},
                 0, 8, Regular);

  drawPythagorasFormulas();

  beginCalcPage();
  if (hypotenuse)
    drawPythagorasWorking(a, b, c);
  else
    CalcLine(10, 15,
             QStringLiteral("c = the root of a") + SquaredSign() + QStringLiteral(" + b") + SquaredSign() +
                 QStringLiteral(" is ") + TooLargeToWrite + '.');
}

// --- The angle from two sides ---

// What the sine, cosine and tangent pages draw after the triangle: the angle line, the ratio
// (none on "Tangent"), its inverse and the example column.
struct TriangleRatios::AngleFromSides {
  int32_t colour;
  QString ratioPrefix;  // empty: no ratio
  QString inversePrefix;
  QString numerator;
  QString denominator;
  std::vector<ExampleRow> example;
};

void TriangleRatios::drawAngleFromSides(const AngleFromSides& page, bool hasAngle) {
  if (hasAngle)
    PrintText(30, 70, QStringLiteral("angle ") + AngleLetter() + AngleResult(AngleX), page.colour, 8, Bold);
  if (!page.ratioPrefix.isEmpty())
    PrintFraction(460, 320, 8, page.ratioPrefix, page.colour, FlagTrue, page.numerator, page.denominator,
                  Bold);
  PrintFraction(460, 370, 8, page.inversePrefix, page.colour, FlagFalse, page.numerator, page.denominator,
                Bold);
  PrintText(PenXAfter(10), 370, QStringLiteral(")"), page.colour, 8, Bold);
  DrawExampleRows(25, page.example);
}

void TriangleRatios::SinePage() {
  setPageCaption(QStringLiteral("Sine"));
  Calcbox->setHeightPx(148);
  const double a = Opposite, c = Hypotenuse;
  const QString x = AngleLetter();
  PrintSideValue(30, QStringLiteral("opposite = ") + TypedLengthText(a), OppositeColour);
  PrintSideValue(50, QStringLiteral("hypotenuse = ") + TypedLengthText(c), HypotenuseColour);
  if (const std::optional<double> b = LegFrom(c, a)) Adjacent = *b;
  DrawRightTriangle(5);
  // With no sides there is no triangle and no angle.
  const bool noSides = a == 0.0 && c == 0.0;
  if (noSides) {
    PrintNoFigure(NoTriangleX, NoTriangleY, QStringLiteral("triangle"));
  } else if (Adjacent == 0.0) {
    // The opposite side stands upright on the hypotenuse: the angle is a right angle.
    AngleX = 90;
    drawUprightFigure(130, QStringLiteral("opposite"), 150, OppositeColour);
  }
  drawAngleFromSides(
      {5,
       QStringLiteral("Sin ") + x,
       QStringLiteral("angle ") + x + QStringLiteral(" = Sinsup(-1)("),
       QStringLiteral("opposite"),
       QStringLiteral("hypotenuse"),
       {{220, QStringLiteral("Example.")},
        {240, QStringLiteral("opposite (a) = 5.6cm")},
        {260, QStringLiteral("hypotenuse (c) = 8.95cm")},
        {285, QStringLiteral("Equation Editor.")},
        {305, QStringLiteral("adjacent (b) = Sqr(c^2 - a^2)")},
        {325, QStringLiteral("Angle = Atn(a / b) ") + MultiplySign() + QStringLiteral(" 57.3")}}},
      !noSides);

  beginCalcPage();
  const std::optional<double> ratio = Derive([&] { return checkedDiv(a, c); });
  const auto arcsine = [](double r) { return std::asin(r); };
  const QString ratioText = ratio ? RatioGivingAngle(*ratio, arcsine, AngleText(AngleX)) : QString();
  PrintFraction(10, 25, 8, QStringLiteral("Sin ") + x, 9, FlagTrue, TypedValueText(a), TypedValueText(c),
                Regular);
  CalcLine(PenXAfter(10), 25, ratio ? RatioSign(a, c, ratioText) + ratioText : NoRatioText());
  CalcLine(10, 50, QStringLiteral("From trigonometric tables or using calculator."));
  if (ratio) {
    PrintSubSup(10, 75, QStringLiteral("angle ") + x + QStringLiteral(" = Sinsup(-1)(") + ratioText + ")", 9,
                8, Regular);
    CalcLine(PenXAfter(10), 75, AngleResult(AngleX));
  }
}

void TriangleRatios::CosinePage() {
  setPageCaption(QStringLiteral("Cosine"));
  Calcbox->setHeightPx(148);
  const double b = Adjacent, c = Hypotenuse;
  const QString x = AngleLetter();
  PrintSideValue(30, QStringLiteral("adjacent = ") + TypedLengthText(b), AdjacentColour);
  PrintSideValue(50, QStringLiteral("hypotenuse = ") + TypedLengthText(c), HypotenuseColour);
  if (const std::optional<double> a = LegFrom(c, b)) Opposite = *a;
  DrawRightTriangle(6);
  const bool hasAngle = setAngleFromLegs();
  // Without an adjacent side the opposite side is the hypotenuse, standing upright (as on "Sin");
  // without either, there is no triangle.
  if (b == 0.0 && c == 0.0)
    PrintNoFigure(NoTriangleX, NoTriangleY, QStringLiteral("triangle"));
  else if (b == 0.0)
    drawUprightFigure(130, QStringLiteral("opposite"), 150, OppositeColour);
  drawAngleFromSides(
      {6,
       QStringLiteral("Cos ") + x,
       QStringLiteral("angle ") + x + QStringLiteral(" = Cossup(-1)("),
       QStringLiteral("adjacent"),
       QStringLiteral("hypotenuse"),
       {{220, QStringLiteral("Example.")},
        {240, QStringLiteral("adjacent (b) = 27cm")},
        {260, QStringLiteral("hypotenuse (c) = 45cm")},
        {285, QStringLiteral("Equation Editor.")},
        {305, QStringLiteral("opposite (a) = Sqr(c^2 - b^2)")},
        {325, QStringLiteral("Angle = Atn(a / b) ") + MultiplySign() + QStringLiteral(" 57.3")}}},
      hasAngle);

  beginCalcPage();
  const std::optional<double> ratio = Derive([&] { return checkedDiv(b, c); });
  const auto arccosine = [](double r) { return std::acos(r); };
  const QString ratioText = ratio ? RatioGivingAngle(*ratio, arccosine, AngleText(AngleX)) : QString();
  PrintFraction(10, 25, 8, QStringLiteral("Cos ") + x, 9, FlagTrue, TypedValueText(b), TypedValueText(c),
                Regular);
  CalcLine(PenXAfter(10), 25, ratio ? RatioSign(b, c, ratioText) + ratioText : NoRatioText());
  CalcLine(10, 50, QStringLiteral("From trigonometric tables or using calculator."));
  if (ratio && hasAngle) {
    PrintSubSup(10, 75, QStringLiteral("angle ") + x + QStringLiteral(" = Cossup(-1)(") + ratioText + ")", 9,
                8, Regular);
    CalcLine(PenXAfter(10), 75, AngleResult(AngleX));
  }
}

void TriangleRatios::TangentPage() {
  setPageCaption(QStringLiteral("Tangent"));
  Calcbox->setHeightPx(148);
  const double a = Opposite, b = Adjacent;
  const QString x = AngleLetter();
  PrintSideValue(30, QStringLiteral("opposite = ") + TypedLengthText(a), OppositeColour);
  PrintSideValue(50, QStringLiteral("adjacent = ") + TypedLengthText(b), AdjacentColour);
  if (const std::optional<double> c = Derive([&] { return std::sqrt(b * b + a * a); })) Hypotenuse = *c;
  DrawRightTriangle(3);
  const bool hasAngle = setAngleFromLegs();
  // Without an adjacent side the opposite side stands upright on the hypotenuse, or, without
  // either, there is no triangle.
  if (b == 0.0) {
    if (a == 0.0)
      PrintNoFigure(NoTriangleX, NoTriangleY, QStringLiteral("triangle"));
    else
      drawUprightFigure(130, QStringLiteral("opposite"), 150, OppositeColour);
  }
  drawAngleFromSides(
      {3,
       {},
       QStringLiteral("angle ") + x + QStringLiteral(" = tansup(-1)("),
       QStringLiteral("opposite"),
       QStringLiteral("adjacent"),
       {{220, QStringLiteral("Example.")},
        {240, QStringLiteral("opposite (a) = 5m")},
        {260, QStringLiteral("adjacent (b) = 7.5m")},
        {285, QStringLiteral("Equation Editor.")},
        {305, QStringLiteral("Angle = Atn(a / b) ") + MultiplySign() + QStringLiteral(" 57.3")}}},
      hasAngle);

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("From trigonometric tables or using calculator."));
  // Without an adjacent side the ratio a / b has no value: said in words, the third angle left
  // out.
  if (!AngleOfLegs(a, b)) {
    CalcLine(10, 50,
             QStringLiteral("Tan ") + x + QStringLiteral(" = ") + TypedValueText(a) + DividedBy() +
                 QStringLiteral("0") + NoRatioText());
    if (hasAngle)
      CalcLine(
          10, 75,
          QStringLiteral("The opposite side stands upright: angle ") + x + UnitResult(AngleText, AngleX));
    return;
  }
  PrintFraction(10, 50, 8, QStringLiteral("angle ") + x + QStringLiteral(" = tansup(-1) ("), 9, FlagFalse,
                TypedValueText(a), TypedValueText(b), Regular);
  CalcLine(PenXAfter(10), 50, QStringLiteral(")") + AngleResult(AngleX));
  // The third angle from the angle as written.
  const QString angleText = ValueText(AngleX);
  const double writtenAngle = ShownNumber(angleText);
  // Worked from the angle as written: "≈" where that figure rounds the angle, and before a third
  // angle whose exact decimal (90 less a hairline angle's 19 decimals) the double cannot write.
  const QString thirdText = TypedValueText(Round(180 - (writtenAngle + 90), TypedPlaces(writtenAngle)));
  CalcLine(10, 75,
           QStringLiteral("Third angle") + ResultSign(AngleX, angleText) + QStringLiteral("180 - (") +
               angleText + QStringLiteral(" + 90)") +
               ExactResultSign(ExactDecimal::Whole(90) - ExactDecimal::Of(writtenAngle), thirdText) +
               thirdText);
}

// --- A side from an angle ---

// The data of one side-from-an-angle page: the given side, the side found, the rule, the example
// and the trigonometric function with its value at the angle.
struct TriangleRatios::SideFromAngle {
  QString givenName;  // "hypotenuse" or "adjacent"
  double given;
  double angle;        // as typed (drawing the triangle works AngleX again from its sides)
  int32_t colour;      // of the angle
  QString resultName;  // "opposite" or "adjacent"
  std::optional<double> result;
  int32_t resultColour;
  QString rule;
  QString exampleSide;   // "hypotenuse (c) = 50cm"
  QString exampleAngle;  // "angle (x) = 25°"
  QString expression;
  QString function;  // "Sin", "Cos", "Tan"
  double (*valueAt)(double degrees);
};

void TriangleRatios::drawSideFromAngle(const SideFromAngle& page) {
  // A ratio with no value (Tan 90°, a division by 0) leaves no side to find, and a side past the
  // largest number cannot be written: each said in words.
  const QString fx = TypedValueText(page.angle);
  const std::optional<double> value = Derive<double>([&] { return page.valueAt(page.angle); });
  // A sine or cosine is a decimal only at 0, \u00BD and 1 (SineIsDecimal): any other, and the side
  // it gives, is only rounded by its figures, though the double reads back "1" (Sin 89.9999999999999).
  // At those the side is the typed one, half of it or 0, written with every digit it holds
  // (Cos 60 \u00D7 99.9999999999999 is 49.99999999999995cm, not the 50cm a double's figure said).
  const bool sineOrCosine = page.function != QStringLiteral("Tan");
  const bool irrational =
      sineOrCosine && !SineIsDecimal(page.function == QStringLiteral("Sin") ? page.angle : 90.0 - page.angle);
  const bool exact = sineOrCosine && !irrational;
  if (page.result)
    PrintText(30, 70,
              page.resultName + (irrational ? UnitResult(LengthText, Irrational{*page.result})
                                 : exact    ? QStringLiteral(" = ") + TypedLengthText(*page.result)
                                            : UnitResult(LengthText, *page.result)),
              page.resultColour, 8, Bold);
  else if (value)
    PrintText(30, 70, page.resultName + QStringLiteral(": ") + TooLargeToWrite + QLatin1Char('.'),
              page.resultColour, 8, Bold);
  else
    PrintText(30, 70,
              page.resultName + QStringLiteral(": none, ") + page.function + QLatin1Char(' ') + fx +
                  DegreeSign() + QStringLiteral(" has no value."),
              page.resultColour, 8, Bold);
  if (page.result && page.given == 0.0) {
    PrintNoFigure(NoTriangleX, NoTriangleY, QStringLiteral("triangle"));
  } else if (page.result) {
    DrawRightTriangle(page.colour);
    // The triangle works its angle from its sides; the angle typed stays as typed.
    AngleX = page.angle;
  }
  PrintText(420, 340, page.rule, page.resultColour, 8, Bold);
  DrawExampleRows(25, {{220, QStringLiteral("Example.")},
                       {240, page.exampleSide},
                       {260, page.exampleAngle},
                       {285, QStringLiteral("Equation Editor.")},
                       {305, page.expression}});

  beginCalcPage();
  // The ratio to six decimals with its leading 0 ("0.866025", not " .866025403784439"), "≈"
  // where that rounds it; one too small for six decimals in standard form, never "≈ 0" (the cosine
  // of 89.9999999999999° is 1.745329 × 10⁻¹⁵).
  const auto ratioText = [](double ratio) {
    const double rounded = Round(ratio, 6);
    return rounded == 0 && ratio != 0 ? ValueText(ratio) : TypedValueText(rounded);
  };
  const QString valueText = value ? ratioText(*value) : QString();
  if (value)
    CalcLine(10, 25,
             page.function + QStringLiteral(" (") + fx + QStringLiteral(")") +
                 (irrational ? ResultSign(Irrational{*value}, valueText) : ResultSign(*value, valueText)) +
                 valueText);
  else
    CalcLine(10, 25,
             page.function + QStringLiteral(" (") + fx + QStringLiteral("): ") + DivisionByZeroWords() + '.');
  if (value)
    CalcLineWithinPage(10, 60,
                       page.function + QStringLiteral(" (") + fx + QStringLiteral(") ") + MultiplySign() +
                           QStringLiteral(" ") + TypedValueText(page.given) +
                           (page.result ? workedSide(*page.result, irrational, exact)
                                        : QStringLiteral(" is ") + TooLargeToWrite + QLatin1Char('.')));
}

void TriangleRatios::FindLengthOfOppositeSideUsingSinPage() {
  setPageCaption(QStringLiteral("Find Length of Opposite Side using Sin."));
  Calcbox->setHeightPx(148);
  const double c = Hypotenuse, x = AngleX;
  PrintSideValue(30, QStringLiteral("hypotenuse = ") + TypedLengthText(c), HypotenuseColour);
  PrintText(30, 50, QStringLiteral("angle = ") + TypedAngleText(x).trimmed(), 5, 8, Bold);
  const std::optional<double> a = Derive([&] { return c * SinDegrees(x); });
  if (a) {
    Opposite = *a;
    // c cos x: the difference of the squares is never below 0.
    Adjacent = std::sqrt(std::fmax(0.0, c * c - *a * *a));
    // At 90 degrees the opposite side stands upright on the hypotenuse.
    if (c != 0.0 && Adjacent == 0.0) drawUprightFigure(130, QStringLiteral("opposite"), 150, OppositeColour);
  }
  const QString angle = AngleLetter();
  drawSideFromAngle({QStringLiteral("hypotenuse"), c, x, 5, QStringLiteral("opposite"), a, OppositeColour,
                     QStringLiteral("opposite = Sin ") + angle + QStringLiteral(" ") + MultiplySign() +
                         QStringLiteral(" hypotenuse"),
                     QStringLiteral("hypotenuse (c) = 50cm"), QStringLiteral("angle (x) = 25") + DegreeSign(),
                     QStringLiteral("Opposite (a) = Sin(x / 57.3) ") + MultiplySign() + QStringLiteral(" c"),
                     QStringLiteral("Sin"), &SinDegrees});
}

void TriangleRatios::FindLengthOfAdjacentSideUsingCosPage() {
  setPageCaption(QStringLiteral("Find Length of Adjacent Side using Cos."));
  Calcbox->setHeightPx(148);
  const double c = Hypotenuse, x = AngleX;
  PrintSideValue(30, QStringLiteral("hypotenuse = ") + TypedLengthText(c), HypotenuseColour);
  PrintText(30, 50, QStringLiteral("angle = ") + TypedAngleText(x).trimmed(), 6, 8, Bold);
  const std::optional<double> b = Derive([&] { return c * CosDegrees(x); });
  if (b) {
    Adjacent = *b;
    Opposite = std::sqrt(std::fmax(0.0, c * c - *b * *b));
    if (*b != 0.0) {
      AngleX = std::atan(Opposite / *b) / RadiansPerDegree;
    } else {
      AngleX = 90;
      // A hypotenuse of 0 has no figure (said below); at 90 degrees it stands upright.
      if (c != 0.0) drawUprightFigure(150, QStringLiteral("adjacent"), 205, AdjacentColour);
    }
  }
  const QString angle = AngleLetter();
  drawSideFromAngle({QStringLiteral("hypotenuse"), c, x, 6, QStringLiteral("adjacent"), b, AdjacentColour,
                     QStringLiteral("adjacent = Cos ") + angle + QStringLiteral(" ") + MultiplySign() +
                         QStringLiteral(" hypotenuse"),
                     QStringLiteral("hypotenuse (c) = 1.3cm"),
                     QStringLiteral("angle (x) = 15") + DegreeSign(),
                     QStringLiteral("adjacent (b) = Cos(x / 57.3) ") + MultiplySign() + QStringLiteral(" c"),
                     QStringLiteral("Cos"), &CosDegrees});
}

void TriangleRatios::FindLengthOfOppositeSideUsingTanPage() {
  setPageCaption(QStringLiteral("Find Length of Opposite side using Tan."));
  Calcbox->setHeightPx(148);
  const double b = Adjacent, x = AngleX;
  PrintSideValue(30, QStringLiteral("adjacent = ") + TypedLengthText(b), HypotenuseColour);
  PrintText(30, 50, QStringLiteral("angle = ") + TypedAngleText(x).trimmed(), 3, 8, Bold);
  // At 90 degrees the tangent has no value: the side, the triangle and the sums are left out.
  const std::optional<double> a = Derive([&] { return b * TanDegrees(x); });
  if (a) Opposite = *a;
  const QString angle = AngleLetter();
  drawSideFromAngle({QStringLiteral("adjacent"), b, x, 3, QStringLiteral("opposite"), a, OppositeColour,
                     QStringLiteral("opposite = Tan ") + angle + QStringLiteral(" ") + MultiplySign() +
                         QStringLiteral(" adjacent"),
                     QStringLiteral("adjacent (b) = 45cm"), QStringLiteral("angle (x) = 75") + DegreeSign(),
                     QStringLiteral("Opposite (a) = Tan(x / 57.3) ") + MultiplySign() + QStringLiteral(" b"),
                     QStringLiteral("Tan"), &TanDegrees});
}

// --- Tangent properties ---

namespace {

// The two tangents from C to the circle of the drawn radius about X at (150, 150), D from it, the
// radii to the points of contact, the angles x at X and a at C named, and the mark of d.
void drawTangentFigure(double D, int16_t DrawnRadius, double angle, const QString& x) {
  DrawLine(0, 150, 150, 0, static_cast<float>(D), 0, 8, BoxKind::Line);
  const int16_t cx = WholeUnit(150 + D, 150);
  const PagePoint centre{150, 150};
  const PagePoint t1 = DrawVectorTo(0, centre, DrawnRadius, angle, 2);
  const PagePoint p1 = DrawVectorTo(0, t1, static_cast<int16_t>(DrawnRadius / 2), angle + 90, 15);
  const float mark = DrawnRadius / 3.0f;
  DrawAngleArc({150, 150}, mark, 4, 0, angle);
  DrawArcDegrees(0, cx, 150, mark, 1, 90 + angle, 180);
  const PagePoint t2 = DrawVectorTo(0, centre, DrawnRadius, -angle, 2);
  const PagePoint p2 = DrawVectorTo(0, t2, static_cast<int16_t>(DrawnRadius / 2), 270 - angle, 0);
  DrawAngleArc({150, 150}, mark, 4, 360 - angle, 0);
  DrawArcDegrees(0, cx, 152, mark, 1, 180, 270 - angle);
  // Each angle's name stands within it, clear of its sides and arc and short of the arcs at the
  // other end of X-C; an angle too narrow for it has its name just beyond its outer side.
  // At C, the name also stays short of the radius to the tangent point, which closes the corner
  // at D cos(a) / cos(a / 2) along its bisector.
  const double a = 90 - angle, shortOfRadius = D * CosDegrees(a) / CosDegrees(a / 2) - 12;
  const auto angleName = [&](QPointF vertex, double from, double to, double outside, const QString& name,
                             int32_t colour, double farthest) {
    CornerPlace place{mark, static_cast<double>(DrawnRadius), outside};
    place.away = 38;
    place.farthest = std::max(0.0, std::min(D - mark - 12, farthest));
    PrintCornerLabel(vertex, from, to, name, colour, place);
  };
  const QPointF cPoint(cx, 150);
  if (angle != 0.0) {
    angleName({150, 150}, 0, angle, angle + 20, QStringLiteral("+") + x, 4, D);
    angleName({150, 150}, 360 - angle, 360, -angle - 20, QStringLiteral("-") + x, 4, D);
  } else {
    angleName({150, 150}, 0, 0.001, 20, QStringLiteral("+") + x, 4, D);
    angleName({150, 150}, 359.999, 360, -20, QStringLiteral("-") + x, 4, D);
  }
  angleName(cPoint, 90 + angle, 180, 70 + angle, QStringLiteral("+ a"), 1, shortOfRadius);
  angleName(cPoint + QPointF(0, 2), 180, 270 - angle, 290 - angle, QStringLiteral("- a"), 1, shortOfRadius);
  DrawLine(2, 150, 153, 0, 0, 100, 8, BoxKind::Line);
  DrawLine(2, cx, 153, 0, 0, 100, 8, BoxKind::Line);
  DrawWidthMark(150, 253, WholeUnit(D / 2 - 1), 12, MarkLabel{QStringLiteral("d"), MarkAside::Below}, 1, 1);
  DrawLine(0, p1.x, p1.y, -1, static_cast<float>(150 + D), 150, 5, BoxKind::Line);
  DrawLine(0, p2.x, p2.y, -1, static_cast<float>(150 + D), 150, 5, BoxKind::Line);
  PrintText(130, 140, QStringLiteral("X"), 9, 10, Bold);
  PrintText(static_cast<int16_t>(cx + 20), 140, QStringLiteral("C"), 9, 10, Bold);
}

}  // namespace

void TriangleRatios::TangentPropertiesPage() {
  setPageCaption(QStringLiteral("Tangent Properties."));
  Calcbox->setHeightPx(148);
  // a with the decimals the angle was typed with (90 - 60.125 is 29.875, not its double's tail).
  const double r = Radius, angle = AngleX, a = Round(90 - angle, std::min(TypedPlaces(angle), 15));
  const QString x = AngleLetter(), deg = DegreeSign();
  // The circle is drawn with a radius of 80 units, smaller where C would stand more than 240 from the
  // centre and run into the values on the right. The angle is held at 75 degrees or less, so
  // the sine of a is never 0.
  const auto DrawnRadius =
      static_cast<int16_t>(std::lround(std::fmin(80.0, 240.0 * std::fabs(SinDegrees(a)))));

  DrawCircle(0, 150, 150, DrawnRadius, 3, 0, 0, 1.0f);
  PrintText(420, 20, x + QStringLiteral(" = ") + TypedValueText(angle) + deg, 4, 8, Bold);
  PrintText(420, 40, QStringLiteral("a = ") + TypedValueText(a) + deg, 1, 8, Bold);
  PrintText(420, 230, QStringLiteral("Radius = ") + TypedLengthText(r), 2, 8, Bold);
  const std::optional<double> drawn = Derive([&] { return checkedDiv(DrawnRadius, SinDegrees(a)); });
  const std::optional<double> d = Derive([&] { return checkedDiv(r, SinDegrees(a)); });
  if (d) Hypotenuse = *d;
  PrintText(
      420, 255,
      d ? QStringLiteral("d") + UnitResult(LengthText, *d) : QStringLiteral("d: ") + TooLargeToWrite + '.',
      12, 8, Bold);
  if (drawn) drawTangentFigure(*drawn, DrawnRadius, angle, x);
  PrintParagraph(20, 345, 15,
                 {QStringLiteral("Two tangent lines are drawn from point C"),
                  QStringLiteral("The angles and line lengths either side of"),
                  QStringLiteral("line X to C will always be equal.")},
                 5, 8, Bold);
  PrintText(420, 80, QStringLiteral("Increasing angle ") + x, 4, 8, Regular);
  PrintText(420, 95, QStringLiteral("also increases d."), 4, 8, Regular);
  PrintText(420, 305, QStringLiteral("angle ") + x + QStringLiteral(" + angle a = 90") + deg, 4, 8, Bold);
  PrintText(420, 280, QStringLiteral("a = 90 - ") + x, 1, 8, Bold);
  PrintFraction(420, 340, 8, QStringLiteral("d"), 4, FlagTrue, QStringLiteral("Radius"),
                QStringLiteral("Sin(a)"), Bold);
  PrintText(525, 130, QStringLiteral("Example."), 8, 7, Regular, LineUnderline);
  PrintText(525, 150, QStringLiteral("Radius (b) = 100cm"), 8, 7, Regular);
  PrintText(525, 170, QStringLiteral("angle (a) = 45") + deg, 8, 7, Regular);
  PrintText(525, 195, QStringLiteral("Equation Editor."), 8, 7, Regular, LineUnderline);
  PrintText(525, 215, QStringLiteral("distance (d) = b / Sin(a / 57.3)"), 8, 7, Regular);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("d"), 9, FlagTrue, TypedValueText(r),
                QStringLiteral("Sin(") + TypedValueText(a) + QStringLiteral(")"), Regular);
  CalcLine(PenXAfter(10), 25,
           d ? ResultSign(*d) + WorkedLengthText(*d) : QStringLiteral(" is ") + TooLargeToWrite + '.');
}

}  // namespace zv
