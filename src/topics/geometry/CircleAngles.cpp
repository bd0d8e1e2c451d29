#include "topics/geometry/CircleAngles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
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
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/geometry/CircleFigures.h"

namespace zv {

namespace {

// Every random number of this window is drawn right after mixing the clock into the generator.
double FreshRnd() {
  Randomize();
  return Rnd();
}

// The four direction labels round a circle, each the number and the degree sign. They are read
// in turn round the circle, a line each, never on a row with a name set level with one of them
// ("90° Start angle." where the start angle is 50°).
void ScaleLabels(const std::array<PagePoint, 4>& at, int32_t colour) {
  const std::array<const char*, 4> names = {"0", "90", "180", "270"};
  for (std::size_t i = 0; i < at.size(); ++i)
    DrawReadLine(
        [&] {
          PrintText(at[i].x, at[i].y, QString::fromLatin1(names[i]) + DegreeSign(), colour, 8, Regular);
        },
        i == 0);
}

// The four direction labels each set just beyond `reach` (picture units) from `centre` (logical
// units) in its own direction: a tangent of length r at any contact point runs no further than
// r times root 2 from the centre, so labels there stay clear of it wherever it touches.
void ScaleLabelsBeyond(QPointF centre, double reach, int32_t colour) {
  const std::array<const char*, 4> names = {"0", "90", "180", "270"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString text = QString::fromLatin1(names[i]) + DegreeSign();
    const QSizeF size = LabelSize(text);
    const double along = (i % 2 == 0 ? size.width() : size.height() * ScaleY) / 2 + reach + 3;
    const QPointF step = Towards(90.0 * static_cast<double>(i)) * along;
    PrintTextAround(centre + QPointF(step.x(), step.y() / ScaleY), text, colour);
  }
}

// The picture's fill colour made solid for the next figure; FillOff makes it transparent again.
void FillSolid(int32_t colour) {
  if (OutputBox == nullptr) return;
  OutputBox->setFillColor(ColourFromNumber(colour));
  OutputBox->setFillStyle(kFillSolid);
}
void FillOff() {
  if (OutputBox != nullptr) OutputBox->setFillStyle(kFillTransparent);
}

// A random sector's or segment's angle, a whole number of degrees as drawn, and the rest of the
// turn, so that the two make 360.
struct ShownAngles {
  double minor, major;
};
ShownAngles MinorAndMajor(double angle) { return {angle, 360 - angle}; }

// "<name> is acute." and the like: the kind of an angle of 0 to 360 degrees, 90 a right angle and
// 180 a straight one (neither acute nor obtuse).
QString AngleKindSentence(const QString& name, double angle) {
  const QString kind = angle == 0     ? QStringLiteral("zero")
                       : angle < 90   ? QStringLiteral("acute")
                       : angle == 90  ? QStringLiteral("a right angle")
                       : angle < 180  ? QStringLiteral("obtuse")
                       : angle == 180 ? QStringLiteral("a straight angle")
                       : angle < 360  ? QStringLiteral("reflex")
                                      : QStringLiteral("a whole turn");
  return name + QStringLiteral(" is ") + kind + QLatin1Char('.');
}

// An angle drawn true on the picture from `from` anticlockwise to `to` (degrees), its shorter side
// `side` long on the picture.
struct DrawnAngle {
  double from, to, side;
};

// An angle's name inside the angle at `vertex` by the corner-label rule, clear of the lines, the
// arcs and the other texts `names` reads from the page, no further out than the angle's shorter
// side reaches (80 at most); an angle of no size, or one too narrow to hold it, has it across the
// vertex from the angle where `names` finds room, and a whole turn at the first clear place round
// the vertex.
void NameInsideAngle(LabelPlacer& names, QPointF vertex, const DrawnAngle& angle, const QString& text,
                     int32_t colour) {
  const double f = PageDirection(angle.from, ScaleY), t = PageDirection(angle.to, ScaleY);
  if (angle.from == angle.to) {
    names.place(vertex, f + 180, 18, text, colour);
    return;
  }
  // The logical length of a side `angle.side` long on the picture in the direction given (one
  // upright is ScaleY times shorter there): the arms run at least the shorter of the two.
  const auto logical = [&](double degrees) {
    return angle.side * std::hypot(CosDegrees(degrees), SinDegrees(degrees) / ScaleY);
  };
  CornerPlace place{0, std::min(logical(angle.from), logical(angle.to))};
  place.farthest = std::min(80.0, angle.side / ScaleY);
  place.away = 18;
  PrintCornerLabel(vertex, f, t, text, colour, place, &names);
}

// A page point as a point for placing names.
QPointF PointOf(PagePoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

CircleAngles::CircleAngles()
    : TopicWindow(QStringLiteral("CircleAngles"), QStringLiteral("CIRCLE ANGLES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& CircleAngles::SubTopics() const {
  using C = CircleAngles;
  const QString length = QStringLiteral("Length."), angle = QStringLiteral("Positive Angle.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes, calc = tools | ToolCalculations;
  constexpr LabelForm Length = LabelForm::Length, Angled = LabelForm::Angle;
  const QStringList editor = {QStringLiteral("Equation Editor")}, next = {QStringLiteral("Next Example")};
  const InputRow start = {"Start angle", &C::StartAngle, 50, angle, Angled, Magnitude()};
  const InputRow end = {"End angle", &C::EndAngle, 285, angle, Angled, Magnitude()};
  static const SubTopicTable table = {{
      {calc, editor, {{"Diameter", &C::CircleDiameter, 264, length, Length, Magnitude()}}},
      {calc, editor, {{"Radius", &C::CircleRadius, 55, length, Length, Magnitude()}}},
      {calc,
       editor,
       {{"Radius", &C::ChordRadius, 25, length, Length, Magnitude()},
        {"Angle", &C::ChordAngle, 35, angle, Angled, MagnitudeAtMost(180)}}},
      {tools, next, {}},
      {tools, next, {}},
      {calc, next, {}},
      {tools, next, {}},
      {calc, next, {}},
      {calc, next, {}},
      {calc, {}, {{"angle a", &C::AngleA, 48, angle, Angled, Magnitude(Below(90))}}},
      {calc, {}, {start, end}},
      {calc, {}, {start, end}},
      {calc,
       editor,
       {{"Position A", &C::PositionA, 35, angle, Angled, Magnitude()},
        {"Position B", &C::PositionB, 105, angle, Angled, Magnitude()},
        {"Position C", &C::PositionC, 173, angle, Angled, Magnitude()},
        {"Position D", &C::PositionD, 264, angle, Angled, Magnitude()}}},
  }};
  return table;
}

void CircleAngles::Trigger_Click(int16_t index) {
  const int32_t subTopic = currentSubTopic();
  if (subTopic <= 2 || subTopic == 12)
    TopicWindow::Trigger_Click(index);
  else
    results();
}

void CircleAngles::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      RadiusOfACirclePage();
      break;
    case 1:
      CircleAreaPage();
      break;
    case 2:
      ChordOfACirclePage();
      break;
    case 3:
      TangentOfACirclePage();
      break;
    case 4:
      ArcOfACirclePage();
      break;
    case 5:
      LengthOfAnArcPage();
      break;
    case 6:
      SegmentOfACirclePage();
      break;
    case 7:
      AreaOfASegmentPage();
      break;
    case 8:
      SectorAreaPage();
      break;
    case 9:
      CircleTheoremPage();
      break;
    case 10:
      CircumferenceAnglePage();
      break;
    case 11:
      SubtendedAnglePage();
      break;
    case 12:
      CyclicQuadrilateralsPage();
      break;
    default:
      break;
  }
}

// --- Radius, area, chord and tangent ---

void CircleAngles::RadiusOfACirclePage() {
  setPageCaption(QStringLiteral("Radius of a Circle."));
  Calcbox->setHeightPx(148);
  const double d = CircleDiameter;
  const double theta = Int(FreshRnd() * 360);
  DrawFilledCircle(500, 150, 100, 9, 9);
  DrawVector(0, 500, 150, 100, static_cast<float>(theta), 10, 1);
  DrawVector(0, 500, 150, 100, static_cast<float>(theta + 180), 10, 1);
  DrawVector(0, 500, 150, 100, static_cast<float>(theta + 30), 12, 1);

  PrintText(50, 40, QStringLiteral("Diameter = ") + TypedLengthText(d), 2, 8, Bold);
  // Half the diameter with every decimal it holds, as the working writes it.
  PrintText(50, 60, QStringLiteral("Radius = ") + TypedLengthText(d / 2), 12, 8, Bold);
  PrintParagraph(20, 255, 15,
                 {QStringLiteral("Diameter is a line drawn across a circle"),
                  QStringLiteral("which passes through the centre.")},
                 6, 8, Bold);
  PrintFraction(20, 295, 8, QStringLiteral("Radius"), 12, FlagTrue, QStringLiteral("Diameter"),
                QStringLiteral("2"), Bold);
  ExampleColumn(20, 140, {QStringLiteral("Diameter (d) = 25m")}, 185, {QStringLiteral("d / 2")});

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Radius"), 9, FlagTrue, TypedValueText(d), QStringLiteral("2"),
                Regular);
  CalcLineWithinPage(PenXAfter(10), 25, QStringLiteral(" = ") + ExactLengthText(d / 2));
}

void CircleAngles::CircleAreaPage() {
  setPageCaption(QStringLiteral("Circle Area."));
  Calcbox->setHeightPx(148);
  const double r = CircleRadius;
  DrawFilledCircle(500, 125, 100, 1, 1);
  const double theta = Int(FreshRnd() * 360);
  DrawVector(0, 500, 125, 100, static_cast<float>(theta), 12, 1);
  DrawVector(0, 500, 125, 100, static_cast<float>(theta + 180), 12, 1);

  const std::optional<double> area = Derive([&] { return r * r * Pi; });
  const QString x = MultiplySign(), sq = SquaredSign();
  PrintText(50, 40, QStringLiteral("Radius = ") + TypedLengthText(r), 9, 8, Bold);
  // A diameter or an area past the largest number a page writes is said in words.
  const QString tooLarge = QStringLiteral(": too large to write.");
  const std::optional<double> d = Derive([&] { return 2 * r; });
  PrintText(50, 60, QStringLiteral("Diameter") + (d ? QStringLiteral(" = ") + TypedLengthText(*d) : tooLarge),
            12, 8, Bold);
  // π and an area it multiplies (but 0) have no end: their figures are rounded.
  const QString areaSign = area ? ResultSign(Irrational{*area}) : QString();
  PrintText(50, 80, QStringLiteral("\u03C0 \u2248 ") + SingleText(Pi), 2, 8, Bold);
  PrintText(50, 100, QStringLiteral("Area") + (area ? areaSign + AreaText(*area) : tooLarge), 6, 8, Bold);
  PrintParagraph(20, 235, 15,
                 {QStringLiteral("Radius is the distance from the circle centre"),
                  QStringLiteral("to any point on the circumference.")},
                 9, 8, Bold);
  PrintParagraph(20, 265, 15,
                 {QStringLiteral("Diameter is a line across a circle which passes"),
                  QStringLiteral("through the centre.")},
                 12, 8, Bold);
  PrintText(20, 295,
            QStringLiteral("Area = \u03C0 ") + x + QStringLiteral(" r") + sq +
                QStringLiteral("  or \u03C0 ") + x + QStringLiteral(" (d ") + x + QStringLiteral(" .5)") + sq,
            6, 8, Bold);
  ExampleHeading(420, 225, QStringLiteral("Example."));
  ExampleLine(420, 245, QStringLiteral("Radius (x) = 23cm"));
  ExampleHeading(420, 260, QStringLiteral("Equation Editor."));
  ExampleLine(420, 280, QStringLiteral("pi (a) = 3.142"));
  ExampleLine(420, 295, QStringLiteral("a ") + x + QStringLiteral(" x ^2"));

  beginCalcPage();
  CalcLine(10, 25,
           QStringLiteral("Area = \u03C0") + Times() + TypedValueText(r) + Times() + TypedValueText(r));
  CalcLineWithinPage(
      PenXAfter(10), 25,
      area ? areaSign + WorkedAreaText(Irrational{*area}) : QStringLiteral(" is too large to write."));
}

void CircleAngles::ChordOfACirclePage() {
  setPageCaption(QStringLiteral("Chord of a Circle."));
  Calcbox->setHeightPx(148);
  const double r = ChordRadius, angle = ChordAngle;
  const QString x = MultiplySign(), sign = AngleLetter();
  const std::optional<double> chord = Derive([&] { return 2 * r * SinDegrees(angle / 2); });
  // The sine of half the angle is no decimal but at 0, ½ and 1: the chord's figures then only round
  // it. At those it is the typed radius, twice it or 0, written with every digit it holds
  // (1999999999999998cm for a radius of 999999999999999cm, where 2 × 10¹⁵ only rounds it).
  const bool irrational = !SineIsDecimal(angle / 2);

  PrintText(20, 30, QStringLiteral("Radius = ") + TypedLengthText(r), 12, 8, Bold);
  DrawFilledCircle(500, 150, 100, 3, 3);
  const PagePoint first = DrawVectorTo(2, 500, 150, 100, angle, 11);
  const PagePoint second = DrawVectorTo(2, 500, 150, 100, 0, 11);
  DrawLine(12, first.x, first.y, -1, second.x, second.y, 13, BoxKind::Line);
  PrintText(20, 50, QStringLiteral("angle ") + sign + QStringLiteral(" = ") + TypedAngleText(angle).trimmed(),
            9, 8, Bold);
  PrintText(20, 230,
            chord ? QStringLiteral("Length of chord") +
                        (irrational ? UnitResult(LengthText, Irrational{*chord})
                                    : QStringLiteral(" = ") + TypedLengthText(*chord))
                  : QStringLiteral("Length of chord: too large to write."),
            5, 8, Bold);
  // The angle's letter inside the angle between the two radii, clear of them and of the chord; an
  // angle too narrow for it has it across the centre.
  LabelPlacer names(QRectF(300, 2, 395, 235));
  NameInsideAngle(names, {500, 150}, {0, angle, 100}, sign, 11);

  PrintText(20, 265, QStringLiteral("Length of Chord = Sin("), 5, 8, Bold);
  PrintFraction(PenXAfter(-1), 265, 8, QString(), 5, FlagFalse, sign, QStringLiteral("2"), Bold);
  PrintText(PenXAfter(5), 265,
            QStringLiteral(") ") + x + QStringLiteral(" Radius ") + x + QStringLiteral(" 2"), 5, 8, Bold);
  PrintParagraph(20, 285, 15,
                 {QStringLiteral("A line drawn across any two points of a circle, the"),
                  QStringLiteral("length of which is usually less than the diameter.")},
                 6, 8, Bold);
  ExampleHeading(20, 110, QStringLiteral("Example."));
  ExampleLine(20, 130, QStringLiteral("Radius (a) = 1.5cm"));
  ExampleLine(20, 145, QStringLiteral("angle (b) = 42.5") + DegreeSign());
  ExampleHeading(20, 160, QStringLiteral("Equation Editor."));
  ExampleLine(20, 180,
              QStringLiteral("Sin((b / 57.3) / 2 ) ") + x + QStringLiteral(" a ") + x + QStringLiteral(" 2"));

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("Length of Chord = Sin("));
  PrintFraction(PenXAfter(-1), 25, 8, QString(), 9, FlagFalse, TypedValueText(angle), QStringLiteral("2"),
                Regular);
  CalcLineWithinPage(
      PenXAfter(5), 25,
      QStringLiteral(")") + Times() + TypedValueText(r) + QStringLiteral(" ") + x +
          (chord ? QStringLiteral(" 2") +
                       (irrational ? ResultSign(Irrational{*chord}) + WorkedLengthText(Irrational{*chord})
                                   : QStringLiteral(" = ") + ExactLengthText(*chord))
                 : QStringLiteral(" 2 is too large to write.")));
}

void CircleAngles::TangentOfACirclePage() {
  setPageCaption(QStringLiteral("Tangent of a Circle."));
  Calcbox->setHeightPx(148);
  CircleRadius = 100;
  constexpr int16_t R = 100;
  ScaleLabelsBeyond({450, 140}, R * std::sqrt(2.0), 5);
  DrawFilledCircle(450, 140, R, 0, 11);
  const double t = Int(FreshRnd() * 360);
  PrintText(20, 50, QStringLiteral("Contact point. ") + SingleText(t) + DegreeSign(), 12, 8, Bold);
  const PagePoint contact = DrawVectorTo(12, 450, 140, R, t, 9);
  DrawVector(12, contact.x, contact.y, R, static_cast<float>(t + 90), 12, 0);
  DrawVector(12, contact.x, contact.y, R, static_cast<float>(t - 90), 12, 0);
  PrintText(20, 260, QStringLiteral("A line drawn which touches one point on the circle."), 12, 8, Bold);
  // Only the line at 90 degrees to the tangent at the contact point passes through the centre.
  PrintParagraph(20, 275, 15,
                 {QStringLiteral("A line drawn at 90") + DegreeSign() +
                      QStringLiteral(" to it at the contact point (the radius)"),
                  QStringLiteral("will pass through the centre of the circle.")},
                 9, 8, Bold);
  beginCalcPage();
}

// --- Arcs ---

void CircleAngles::ArcOfACirclePage() {
  setPageCaption(QStringLiteral("Arc of a Circle."));
  Calcbox->setHeightPx(148);
  ScaleLabels({{{560, 130}, {440, 45}, {320, 125}, {440, 223}}}, 5);
  // An arc of 0 degrees is no arc, and its "major arc" of 360 the whole circle: it is drawn again.
  double a1 = 0, a2 = 0;
  do {
    a1 = Int(FreshRnd() * 359);
    a2 = std::fmin(Int(FreshRnd() * 180 + a1), 359.0);
  } while (a2 == a1);
  PrintText(20, 50, QStringLiteral("Minor arc angle ") + SingleText(a2 - a1) + DegreeSign(), 12, 8, Bold);
  PrintText(20, 70, QStringLiteral("Major arc angle ") + SingleText(360 - (a2 - a1)) + DegreeSign(), 2, 8,
            Bold);
  DrawCircle(-2, 450, 140, 100, 11, 0, 0, 1.0f);
  DrawArcDegrees(2, 450, 140, 100, 1, a1, a2, true);
  DrawCircle(13, 450, 140, 100, 2, 0, 0, 1.0f);
  DrawArcDegrees(13, 450, 140, 100, 12, a1, a2);
  const QString deg = DegreeSign();
  PrintText(20, 245, QStringLiteral("Minor arc is less than 180") + deg, 12, 8, Bold);
  PrintText(20, 260, QStringLiteral("Major arc is greater than 180") + deg, 2, 8, Bold);
  PrintParagraph(20, 275, 15,
                 {QStringLiteral("Minor arc + Major arc = 360") + deg,
                  QStringLiteral("Semicircle is an arc of 180") + deg},
                 6, 8, Bold);
  beginCalcPage();
}

void CircleAngles::LengthOfAnArcPage() {
  setPageCaption(QStringLiteral("Length of an Arc."));
  Calcbox->setHeightPx(148);
  const double r = Int(FreshRnd() * 50 + 100);
  DrawCircle(12, 450, 150, static_cast<float>(r), 3, 0, 0, 1.0f);
  // An arc that would start past 359 degrees cannot end after its start: it is drawn again.
  double a1 = 0, a2 = 0;
  do {
    a1 = FreshRnd() * 360;
    a2 = std::fmin(FreshRnd() * 180 + a1, 359.0);
  } while (a1 > 359);
  // The arc is drawn at the angle written, the nearest whole degree, at least 1.
  const double angle = std::max(1.0, static_cast<double>(CInt(a2 - a1)));
  a2 = a1 + angle;
  const QString sign = AngleLetter(), x = MultiplySign();
  PrintText(20, 50, QStringLiteral("Arc angle ") + sign + UnitResult(AngleText, angle), 9, 8, Bold);
  PrintText(20, 75, QStringLiteral("Radius") + UnitResult(LengthText, r), 5, 8, Bold);
  DrawArcDegrees(2, 450, 150, static_cast<float>(r), 12, a1, a2, true);
  DrawArcDegrees(12, 450, 150, static_cast<float>(r), 12, a1, a2);
  // The angle's letter inside the angle it names, clear of the radii at its ends.
  PrintCornerLabel({450, 150}, a1, a2, sign, 12, CornerPlace{0, r});
  const double circumference = 2 * Pi * r, length = angle / 360 * 2 * Pi * r;
  PrintText(20, 100, QStringLiteral("Circumference") + UnitResult(LengthText, Irrational{circumference}), 3,
            8, Bold);
  PrintText(20, 120, QStringLiteral("Arc length") + UnitResult(LengthText, Irrational{length}), 12, 8, Bold);
  PrintText(20, 260,
            QStringLiteral("Circumference = 2 ") + x + QStringLiteral(" \u03C0 ") + x +
                QStringLiteral(" r, where r is the radius."),
            3, 8, Bold);
  PrintFraction(20, 290, 8, QStringLiteral("Arc Length"), 12, FlagTrue, QStringLiteral("angle ") + sign,
                QStringLiteral("360"), Bold);
  PrintText(PenXAfter(10), 290,
            x + QStringLiteral(" 2 ") + x + QStringLiteral(" \u03C0 ") + x + QStringLiteral(" r"), 12, 8,
            Bold);

  beginCalcPage();
  PrintFraction(10, 30, 8, QStringLiteral("Arc length"), 9, FlagTrue, SingleText(angle),
                QStringLiteral("360"), Regular);
  CalcLineWithinPage(PenXAfter(10), 30,
                     x + QStringLiteral(" 2 ") + x + QStringLiteral(" \u03C0") + Times() + SingleText(r) +
                         ResultSign(Irrational{length}) + WorkedLengthText(Irrational{length}));
}

// --- Segments and sectors ---

CircleAngles::Sector CircleAngles::RandomSector(double leastAngle) {
  // Each attempt passes more often than not, so the loop ends after a few.
  Sector s{};
  do {
    s.radius = FreshRnd() * 50 + 100;
    CircleRadius = s.radius;
    s.start = FreshRnd() * 330;
    s.end = std::fmin(FreshRnd() * 170 + s.start - 10, 359.0);
  } while (s.end - s.start < leastAngle);
  // The angle is taken to the nearest whole degree, and the sector drawn at it, so that the
  // figure is the angle the page writes.
  s.end = s.start + CInt(s.end - s.start);
  return s;
}

void CircleAngles::SegmentOfACirclePage() {
  setPageCaption(QStringLiteral("Segment of a Circle."));
  Calcbox->setHeightPx(148);
  const Sector s = RandomSector(40);
  const PagePoint centre{450, 150};
  const int16_t radius = WholeUnit(s.radius);
  DrawCircle(-2, centre.x, centre.y, static_cast<float>(s.radius), 3, 0, 0, 1.0f);
  const PagePoint p1 = DrawVectorTo(0, centre, radius, s.start, 3);
  const PagePoint p2 = DrawVectorTo(0, centre, radius, s.end, 3);
  DrawLine(12, p1.x, p1.y, -1, p2.x, p2.y, 15, BoxKind::Line);
  DrawArcDegrees(0, centre.x, centre.y, static_cast<float>(s.radius), 2, s.start, s.end);
  // The radii to the major segment's name on the major arc and to the minor's on the middle of
  // the minor arc.
  const double majorAt = (2 * s.end + s.start) / 2, minorAt = s.start + (s.end - s.start) / 2;
  const PagePoint major = DrawVectorTo(0, centre, radius, majorAt, 3);
  const PagePoint minor = DrawVectorTo(0, centre, radius, minorAt, 3);
  const ShownAngles shown = MinorAndMajor(CInt(s.end - s.start));
  const QString minorLine = QStringLiteral("Minor segment angle ") + SingleText(shown.minor) + DegreeSign(),
                majorLine = QStringLiteral("Major segment angle ") + SingleText(shown.major) + DegreeSign();
  PrintText(20, 50, minorLine, 12, 8, Bold);
  PrintText(20, 75, majorLine, 2, 8, Bold);

  // The names stand outside the circle beyond their points, clear of it and of the texts.
  LabelPlacer names(QRectF(5, 2, 690, 235));
  names.place(PointOf(p1), PageDirection(s.start, ScaleY), 12, QStringLiteral("A"), 1, 8, Bold);
  names.place(PointOf(p2), PageDirection(s.end, ScaleY), 12, QStringLiteral("B"), 1, 8, Bold);
  const QString majorName = QStringLiteral("Major segment"), minorName = QStringLiteral("Minor segment");
  names.place(PointOf(major), PageDirection(majorAt, ScaleY), LabelSize(majorName, 8, Bold).width() / 2 + 6,
              majorName, 10, 8, Bold);
  names.place(PointOf(minor), PageDirection(minorAt, ScaleY), LabelSize(minorName, 8, Bold).width() / 2 + 6,
              minorName, 12, 8, Bold);
  PrintParagraph(
      20, 245, 15,
      {QStringLiteral("Minor segment is an area enclosed"), QStringLiteral("by a minor arc and a chord.")},
      12, 8, Bold);
  PrintText(20, 275, QStringLiteral("Major segment is the remainder of the circle area."), 2, 8, Bold);
  PrintText(20, 290, QStringLiteral("Major + minor segments = total circle area."), 6, 8, Bold);
  beginCalcPage();
}

void CircleAngles::AreaOfASegmentPage() {
  setPageCaption(QStringLiteral("Area of a Segment."));
  Calcbox->setHeightPx(167);
  const Sector s = RandomSector(40);
  const PagePoint centre{450, 150};
  DrawFilledCircle(centre.x, centre.y, static_cast<float>(s.radius), 7, 7);
  FillSolid(3);
  DrawArcDegrees(0, centre.x, centre.y, static_cast<float>(s.radius), 3, s.start, s.end, true);
  FillOff();
  const int16_t radius = WholeUnit(s.radius);
  const PagePoint p1 = DrawVectorTo(13, centre, radius, s.start, 3);
  const PagePoint p2 = DrawVectorTo(13, centre, radius, s.end, 3);
  DrawLine(13, p1.x, p1.y, -1, p2.x, p2.y, 4, BoxKind::Line);

  // The sums use a whole radius of 10 to 14 cm while the drawing keeps its own.
  const double angle = CInt(s.end - s.start);
  const double r = Int(s.radius / 10);
  CircleRadius = r;
  const double sector = r * r * (angle / 360 * Pi);
  const double triangle = r * r * (SinDegrees(angle) * 0.5);
  const double segment = sector - triangle;
  const QString sign = AngleLetter(), x = MultiplySign(), sq = SquaredSign();
  PrintText(20, 25,
            QStringLiteral("Radius") + ResultSign(r, SingleText(r)) + SingleText(r) + QStringLiteral("cm"), 4,
            8, Bold);
  PrintText(20, 50,
            QStringLiteral("Minor Segment angle ") + sign + ResultSign(angle, SingleText(angle)) +
                SingleText(angle) + DegreeSign(),
            12, 8, Bold);
  PrintText(20, 75, QStringLiteral("Sector Area") + UnitResult(AreaText, Irrational{sector}), 3, 8, Bold);
  PrintText(20, 100, QStringLiteral("Triangle Area") + UnitResult(AreaText, triangle), 4, 8, Bold);
  PrintText(20, 125, QStringLiteral("Segment Area") + UnitResult(AreaText, segment), 1, 8, Bold);
  PrintText(20, 215, QStringLiteral("a. Calculate minor sector area."), 3, 8, Bold);
  PrintText(20, 235, QStringLiteral("b. Find area of isosceles triangle."), 4, 8, Bold);
  PrintText(20, 255, QStringLiteral("c. Subtract triangle area from minor sector area."), 6, 8, Bold);
  // One blank before the fraction's " = ", and the rule's "×" clear of its "360", as on the sector page.
  PrintFraction(20, 275, 8, QStringLiteral("Sector Area"), 3, FlagTrue, sign, QStringLiteral("360"), Bold);
  PrintText(PenXAfter(10), 275, x + QStringLiteral(" \u03C0 ") + x + QStringLiteral(" r") + sq, 3, 8, Bold);
  PrintText(20, 300,
            QStringLiteral("Triangle area = Sin(") + sign + QStringLiteral(") ") + x +
                QStringLiteral(" .5 ") + x + QStringLiteral(" r") + sq,
            4, 8, Bold);

  beginCalcPage();
  PrintFraction(10, 30, 8, QStringLiteral("Sector Area"), 9, FlagTrue, SingleText(angle),
                QStringLiteral("360"), Regular);
  CalcLineWithinPage(PenXAfter(10), 30,
                     Times() + QStringLiteral("\u03C0") + Times() + PoweredText(SingleText(r)) + sq +
                         ResultSign(Irrational{sector}) + WorkedAreaText(Irrational{sector}));
  CalcLineWithinPage(10, 60,
                     QStringLiteral("Triangle Area = Sin (") + SingleText(angle) + QStringLiteral(") ") + x +
                         QStringLiteral(" .5 ") + x + QStringLiteral(" ") + PoweredText(SingleText(r)) + sq +
                         ResultSign(triangle) + WorkedAreaText(triangle));
  // The difference of the two areas as written: "≈" before it where either figure rounds its area,
  // and before the result where that rounds the difference.
  const QString sectorText = SingleText(sector), triangleText = SingleText(triangle);
  const bool written = ResultSign(Irrational{sector}, sectorText) == QStringLiteral(" = ") &&
                       ResultSign(triangle, triangleText) == QStringLiteral(" = ");
  const long double difference =
      static_cast<long double>(ShownNumber(sectorText)) - static_cast<long double>(ShownNumber(triangleText));
  CalcLineWithinPage(
      10, 90,
      QStringLiteral("Segment Area") +
          (written ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ')) +
          sectorText + QStringLiteral(" - ") + triangleText + ResultSign(difference, ValueText(segment)) +
          WorkedAreaText(segment));
}

void CircleAngles::SectorAreaPage() {
  setPageCaption(QStringLiteral("Sector Area."));
  Calcbox->setHeightPx(250);
  const Sector s = RandomSector(10);
  // The radius as the page writes it, so that the areas are worked from the figure written.
  const double R = Round(s.radius, 2), d = CInt(s.end - s.start);
  // The circle stands far enough right that the longest explanation below it stays clear.
  DrawFilledCircle(545, 150, static_cast<float>(R), 10, 10);
  FillSolid(12);
  DrawCircle(-4, 545, 150, static_cast<float>(R), 12, static_cast<float>(s.start * RadiansPerDegree),
             static_cast<float>(s.end * RadiansPerDegree), 1.0f);
  FillOff();

  const double total = R * R * Pi, sector = R * R * (d / 360 * Pi);
  const QString sign = AngleLetter(), x = MultiplySign(), sq = SquaredSign();
  // The radius in the unit its text picks with both its decimals: "1.2676m", the figure worked from.
  PrintText(20, 30, QStringLiteral("Radius = ") + TypedLengthText(R), 1, 8, Bold);
  const ShownAngles shown = MinorAndMajor(d);
  PrintText(20, 50, QStringLiteral("Minor sector angle ") + SingleText(shown.minor) + DegreeSign(), 12, 8,
            Bold);
  PrintText(20, 70, QStringLiteral("Major sector angle ") + SingleText(shown.major) + DegreeSign(), 2, 8,
            Bold);
  PrintText(20, 90, QStringLiteral("Total Circle Area") + UnitResult(AreaText, Irrational{total}), 8, 8,
            Bold);
  PrintText(20, 110, QStringLiteral("Sector Area") + UnitResult(AreaText, Irrational{sector}), 12, 8, Bold);
  PrintText(20, 220, QStringLiteral("Minor sector, area enclosed from the centre to minor arc."), 12, 8,
            Bold);
  PrintText(20, 235, QStringLiteral("Major sector is the remainder of the circle area."), 2, 8, Bold);
  PrintText(20, 250, QStringLiteral("Major + minor sectors = total circle area."), 8, 8, Bold);
  PrintText(20, 270, QStringLiteral("Total circle area = \u03C0 ") + x + QStringLiteral(" r") + sq, 8, 8,
            Bold);
  PrintFraction(20, 290, 8, QStringLiteral("Sector Area"), 12, FlagTrue, sign, QStringLiteral("360"), Bold);
  PrintText(PenXAfter(10), 290, x + QStringLiteral(" \u03C0 ") + x + QStringLiteral(" r") + sq, 12, 8, Bold);

  // Sized like every other calculation page, so that both lines show.
  beginCalcPage();
  CalcLineWithinPage(10, 25,
                     QStringLiteral("Total Circle Area = \u03C0 ") + x + QStringLiteral(" ") + ValueText(R) +
                         sq + ResultSign(Irrational{total}) + WorkedAreaText(Irrational{total}));
  PrintFraction(10, 60, 8, QStringLiteral("Sector Area"), 9, FlagTrue, SingleText(d), QStringLiteral("360"),
                Regular);
  CalcLineWithinPage(PenXAfter(10), 60,
                     Times() + QStringLiteral("\u03C0") + Times() + PoweredText(ValueText(R)) + sq +
                         ResultSign(Irrational{sector}) + WorkedAreaText(Irrational{sector}));
}

// --- The circle theorems ---

namespace {

// The values written down the left from log entry `from` on, read as one list: read by rows they
// ran on into the figure's names beside them ("angle a =  48° A b°").
void readValuesApart(std::size_t from) {
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

// A position at 0 or 360 degrees is the vertex on the circumference itself: no chord runs from it,
// so there is no angle at the vertex to give (read as the angle for one arc or the other, 0 and
// 360 gave two angles for one point).
bool OnTheVertex(double start, double end) { return std::fmod(start, 360) == 0 || std::fmod(end, 360) == 0; }
QString OnTheVertexSentence() {
  return QStringLiteral("A position at 0") + DegreeSign() + QStringLiteral(" or 360") + DegreeSign() +
         QStringLiteral(" is the vertex:");
}
QString NoCircumferenceAngle() { return QStringLiteral("no chord from it, so no circumference angle."); }

}  // namespace

void CircleAngles::CircleTheoremPage() {
  setPageCaption(QStringLiteral("Circle Theorem."));
  Calcbox->setHeightPx(148);
  // c with the decimals a was typed with: 90 - 89.999 is 0.001, not a double a little off it.
  const double a = AngleA, c = Round(90 - a, std::min(TypedPlaces(a), 15));
  const QString deg = DegreeSign();
  DrawCircle(-2, 500, 135, 100, 14, 0, 0, 1.0f);
  DrawCircle(0, 500, 135, 100, 0, 0, 0, 1.0f);
  DrawLine(0, 400, 60, 0, 0, 150, 6, BoxKind::Line);
  PrintText(385, 45, QStringLiteral("A"), 6, 8, Bold);
  PrintText(385, 205, QStringLiteral("B"), 6, 8, Bold);
  DrawLine(0, 400, 135, -1, 600, 135, 1, BoxKind::Line);
  // The first side ends on the circle: it is as long as the diameter times the cosine of a.
  const PagePoint p = DrawVectorTo(0, 400, 135, WholeUnit(200 * CosDegrees(a)), a, 1);
  DrawLine(0, p.x, p.y, -1, 600, 135, 1, BoxKind::Line);
  DrawArcDegrees(0, 400, 135, 30, 12, 0, a);
  if (a != 0) {
    DrawArcDegrees(0, 600, 135, 30, 5, 90 + a, 180);
    DrawArcDegrees(0, p.x, p.y, 30, 9, a + 180, a + 270);
  }
  DrawArcDegrees(0, 400, 135, 30, 3, a, 90);

  // At a = 0 the chord is the diameter: the triangle, and its angles b and c, do not exist.
  const bool triangle = a != 0;
  const std::size_t values = DrawLogSize();
  PrintText(20, 50, QStringLiteral("angle a = ") + TypedAngleText(a).trimmed(), 12, 8, Bold);
  if (triangle) {
    PrintText(20, 75, QStringLiteral("angle b = 90") + deg, 9, 8, Bold);
    PrintText(20, 100, QStringLiteral("angle c") + ResultSign(c, SingleText(c)) + SingleText(c) + deg, 5, 8,
              Bold);
  } else {
    PrintText(20, 75, QStringLiteral("The chord is the diameter: there is"), 9, 8, Bold);
    PrintText(20, 100, QStringLiteral("no triangle, so no angle b or c."), 5, 8, Bold);
  }
  PrintText(20, 125, QStringLiteral("angle = 'a") + ResultSign(c, SingleText(c)) + SingleText(c) + deg, 3, 8,
            Bold);
  readValuesApart(values);
  // Each angle's name stands inside the angle it names, clear of the circle, the lines and the
  // other names.
  const QPointF left(400, 135), right(600, 135), top(p.x, p.y);
  LabelPlacer names(QRectF(300, 2, 395, 235));
  // Each name keeps within the shorter of its angle's sides: the first side, the second (200 sin a),
  // the diameter and the tangent's upper half (75).
  const double first = 200 * CosDegrees(a), second = 200 * SinDegrees(a);
  NameInsideAngle(names, left, {0, a, first}, QStringLiteral("a") + deg, 12);
  if (triangle) {
    NameInsideAngle(names, top, {a + 180, a + 270, std::min(first, second)}, QStringLiteral("b") + deg, 9);
    NameInsideAngle(names, right, {90 + a, 180, second}, QStringLiteral("c") + deg, 5);
  }
  NameInsideAngle(names, left, {a, 90, std::min<double>(first, 75 * ScaleY)}, QStringLiteral("'a") + deg, 3);
  PrintText(20, 245, QStringLiteral("The angles formed from a triangle drawn within a circle."), 6, 8, Bold);
  PrintText(20, 260, QStringLiteral("The diameter of the circle is the triangle hypotenuse."), 1, 8, Bold);
  PrintText(20, 275, QStringLiteral("Angle b always 90") + deg, 9, 8, Bold);
  PrintParagraph(20, 290, 15,
                 {QStringLiteral("Angle a can be found from line A - B (tangent)"),
                  QStringLiteral("drawn 90") + deg + QStringLiteral(" to hypotenuse (diameter).")},
                 12, 8, Bold);

  beginCalcPage();
  // a as typed and c with every decimal it holds: seven digits wrote 89.9999999999999 as 90, and
  // "90 - 90" for a c of 1 × 10⁻¹³.
  CalcLine(10, 25,
           QStringLiteral("angle 'a = 90 - ") + TypedValueText(a) + ResultSign(c, TypedValueText(c)) +
               TypedValueText(c) + deg);
}

// The disc and scale of the circumference and subtended angle pages.
struct CircleAngles::AngleDisc {
  int16_t radius;
  int32_t colour;
  double factor;  // the axes' half length over the radius
  int16_t trim;   // taken off both ends of the vertical axis
  // The scale labels' offsets: "0°" right of the axis, "90°" above it, "180°" left of it.
  int16_t zeroRight, zeroY, ninetyAbove, hundredEightyLeft;
};

CircleAngles::AngleRange CircleAngles::drawAngleDisc(const AngleDisc& disc) {
  CircleRadius = disc.radius;
  DrawFilledCircle(500, 135, disc.radius, 0, disc.colour);
  if (OutputBox != nullptr) OutputBox->setFillColor(ColourFromNumber(0));
  const double h = disc.radius * disc.factor / ScaleY;
  DrawLine(0, static_cast<float>(500 - h), 135, 0, static_cast<float>(2 * h), 0, 11, BoxKind::Line);
  DrawLine(0, 500, static_cast<float>(135 - h + disc.trim), 0, 0, static_cast<float>(2 * h - 2 * disc.trim),
           11, BoxKind::Line);
  const std::array<PagePoint, 4> scale = {{{WholeUnit(500 + h + disc.zeroRight), disc.zeroY},
                                           {495, WholeUnit(135 - h - disc.ninetyAbove)},
                                           {WholeUnit(500 - h - disc.hundredEightyLeft), 130},
                                           {490, WholeUnit(135 + h)}}};
  ScaleLabels(scale, 1);
  // The page works the two positions in increasing order. The typed values stay as the labels
  // show them, so that a later entry of either one starts from what the learner typed.
  AngleRange range{std::fmin(StartAngle, EndAngle), std::fmax(StartAngle, EndAngle),
                   LabelPlacer(QRectF(5, 2, 690, 248)), DrawLogSize()};
  // Each position as typed: seven digits rounded 50.1234567 to 50.12346 without a word.
  const QString startText = QStringLiteral("Start angle ") + TypedValueText(range.start) + DegreeSign();
  const QString endText = QStringLiteral("End angle ") + TypedValueText(range.end) + DegreeSign();
  PrintText(20, 50, startText, 4, 8, Bold);
  PrintText(20, 75, endText, 2, 8, Bold);
  return range;
}

void CircleAngles::CircumferenceAnglePage() {
  setPageCaption(QStringLiteral("Circumference Angle."));
  Calcbox->setHeightPx(148);
  constexpr int16_t r = 115;
  AngleRange range = drawAngleDisc({r, 10, 1.05, 5, 25, 130, 10, 50});
  // The angle with every decimal the typed positions give its half: (359.999 - 359.998) / 2 is
  // 0.0005, not a double a little off it.
  const int places = std::min(std::max(TypedPlaces(range.start), TypedPlaces(range.end)), 14);
  const double s = range.start, e = range.end, angle = Round(Round(e - s, places) / 2, places + 1);
  const PagePoint centre{500, 135};
  const PagePoint v = DrawVectorTo(0, centre, r, 0, 12);
  const PagePoint start = DrawVectorTo(0, centre, r, s, 12);
  DrawLine(0, v.x, v.y, -1, start.x, start.y, 4, BoxKind::Line);
  const PagePoint end = DrawVectorTo(0, centre, r, e, 12);
  DrawLine(0, v.x, v.y, -1, end.x, end.y, 4, BoxKind::Line);
  const bool onVertex = OnTheVertex(s, e);
  const QString noAngle = NoCircumferenceAngle();
  // The chords from the vertex run at 90 + s / 2 and 90 + e / 2 degrees.
  if (!onVertex) DrawArcDegrees(0, v.x, v.y, 30, 4, 90 + s / 2, 90 + e / 2);
  const QString kind =
      onVertex ? OnTheVertexSentence() : AngleKindSentence(QStringLiteral("Circumference angle"), angle);
  const QString angleLine = onVertex
                                ? noAngle
                                : QStringLiteral("angle ") + AngleLetter() +
                                      ResultSign(angle, SingleText(angle)) + SingleText(angle) + DegreeSign();
  PrintText(20, 115, kind, 1, 8, Bold);
  PrintText(20, 145, angleLine, 1, 8, Bold);
  readValuesApart(range.valuesFrom);

  // The names stand clear of the disc, its lines and the texts (the placer reads them from the
  // page): each position's name beyond its point on the circle, the angle's sign within the angle
  // at the vertex.
  LabelPlacer& names = range.names;
  const QPointF vertex(v.x, v.y);
  // The chords from the vertex are 2r sin(s / 2) and 2r sin(e / 2) long.
  if (!onVertex)
    NameInsideAngle(names, vertex,
                    {90 + s / 2, 90 + e / 2, 2 * r * std::min(SinDegrees(s / 2), SinDegrees(e / 2))},
                    AngleLetter(), 1);
  const QString startName = QStringLiteral("Start angle."), endName = QStringLiteral("End angle.");
  names.place(PointOf(start), PageDirection(s, ScaleY), LabelSize(startName).width() / 2 + 6, startName, 4);
  names.place(PointOf(end), PageDirection(e, ScaleY), LabelSize(endName).width() / 2 + 6, endName, 2);
  PrintParagraph(20, 255, 15,
                 {QStringLiteral("The vertex of the angles is positioned on"),
                  QStringLiteral("the circumference of the circle.")},
                 6, 8, Bold);
  PrintParagraph(
      20, 285, 15,
      {QStringLiteral("Acute angles are < 90") + DegreeSign(),
       QStringLiteral("Obtuse angles are > 90") + DegreeSign() + QStringLiteral(" and < 180") + DegreeSign()},
      1, 8, Bold);

  beginCalcPage();
  if (onVertex) {
    CalcLine(10, 25, kind);
    CalcLine(10, 45, noAngle);
    return;
  }
  PrintFraction(10, 25, 8, QStringLiteral("Circumference angle"), 9, FlagTrue,
                TypedValueText(e) + QStringLiteral(" - ") + TypedValueText(s), QStringLiteral("2"), Regular);
  CalcLine(PenXAfter(10), 25, ResultSign(angle, SingleText(angle)) + SingleText(angle) + DegreeSign());
}

void CircleAngles::SubtendedAnglePage() {
  setPageCaption(QStringLiteral("Subtended Angle."));
  Calcbox->setHeightPx(148);
  constexpr int16_t r = 100;
  AngleRange range = drawAngleDisc({r, 14, 1.2, 15, 15, 125, 0, 35});
  // The angle and its half with every decimal the typed positions give them: the half is doubled
  // as written.
  const int places = std::min(std::max(TypedPlaces(range.start), TypedPlaces(range.end)), 14);
  const double s = range.start, e = range.end, angle = Round(e - s, places);
  // The half is the angle's double halved, exactly: rounded to a decimal more it lost a sixteenth
  // digit ((359.999999999999 - 0.375) / 2 is 179.8124999999995, written "= 179.812499999999").
  const QString angleText = TypedValueText(angle), halfText = TypedValueText(angle / 2);
  const QString size = QStringLiteral("Subtended angle = ") + angleText + DegreeSign();
  PrintText(20, 100, size, 12, 8, Bold);
  const QString kind = AngleKindSentence(QStringLiteral("Subtended angle"), angle);
  PrintText(20, 125, kind, 12, 8, Bold);
  // The angle at the centre stands on the arc from start to end; the circumference angle is half
  // of it only at a vertex off that arc's ends.
  const bool onVertex = OnTheVertex(s, e);
  if (onVertex) {
    PrintText(20, 155, OnTheVertexSentence(), 12, 8, Bold);
    PrintText(20, 180, NoCircumferenceAngle(), 12, 8, Bold);
  }
  readValuesApart(range.valuesFrom);
  const PagePoint centre{500, 135};
  const PagePoint v = DrawVectorTo(0, centre, r, 0, 11);
  const PagePoint start = VectorTip(centre.x, centre.y, r, s), end = VectorTip(centre.x, centre.y, r, e);
  DrawLine(0, v.x, v.y, -1, start.x, start.y, 4, BoxKind::Line);
  DrawLine(0, v.x, v.y, -1, end.x, end.y, 4, BoxKind::Line);
  DrawVector(0, centre.x, centre.y, r, static_cast<float>(s), 3, 0);
  DrawVector(0, centre.x, centre.y, r, static_cast<float>(e), 3, 0);
  DrawArcDegrees(0, centre.x, centre.y, 30, 12, s, e);

  // The names stand clear of the disc, its lines and the texts (the placer reads them from the
  // page): each position's name beyond its point on the circle, the angle's sign within the angle
  // at the centre.
  LabelPlacer& names = range.names;
  const QPointF at(centre.x, centre.y), startPoint(start.x, start.y), endPoint(end.x, end.y);
  NameInsideAngle(names, at, {s, e, r}, AngleLetter(), 12);
  const QString startName = QStringLiteral("Start angle."), endName = QStringLiteral("End angle.");
  names.place(startPoint, PageDirection(s, ScaleY), LabelSize(startName).width() / 2 + 6, startName, 4);
  names.place(endPoint, PageDirection(e, ScaleY), LabelSize(endName).width() / 2 + 6, endName, 2);
  PrintParagraph(20, 270, 15,
                 {QStringLiteral("The subtended angle is found by joining "),
                  QStringLiteral("the start and end angles to the circle centre."),
                  QStringLiteral("Subtended angle is twice the circumference angle.")},
                 12, 8, Bold);

  beginCalcPage();
  if (onVertex) {
    CalcLine(10, 25, OnTheVertexSentence());
    CalcLine(10, 45, NoCircumferenceAngle());
    CalcLine(10, 80,
             QStringLiteral("Subtended angle = ") + TypedValueText(e) + QStringLiteral(" - ") +
                 TypedValueText(s) + QStringLiteral(" = ") + angleText + DegreeSign());
    return;
  }
  PrintFraction(10, 25, 8, QStringLiteral("Circumference angle"), 9, FlagTrue,
                TypedValueText(e) + QStringLiteral(" - ") + TypedValueText(s), QStringLiteral("2"), Regular);
  CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + halfText + DegreeSign());
  CalcLine(10, 60,
           QStringLiteral("Subtended angle = ") + halfText + Times() + QStringLiteral("2 = ") + angleText +
               DegreeSign());
}

namespace {

// A side of a cyclic quadrilateral: the chord of the arc between its two points.
struct Chord {
  const char* name;
  double arc;
  double length;
};

// The calculations page: each side's length from its arc.
void drawChordWorking(const std::array<Chord, 4>& sides) {
  const QString x = MultiplySign();
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const auto y = static_cast<int16_t>(25 + 35 * i);
    PrintFraction(
        10, y, 8,
        QStringLiteral("Distance ") + QString::fromLatin1(sides[i].name) + QStringLiteral(" = Sin("), 9,
        FlagFalse, TypedValueText(sides[i].arc), QStringLiteral("2"), Regular);
    // A sine that is no decimal gives a chord its figures only round, even one whose double is a
    // whole 200 (Sin(89.9999999999995)).
    const double length = sides[i].length;
    const QString result = SineIsDecimal(sides[i].arc / 2)
                               ? ResultSign(length) + WorkedLengthText(length)
                               : ResultSign(Irrational{length}) + WorkedLengthText(Irrational{length});
    CalcLineWithinPage(
        PenXAfter(5), y,
        QStringLiteral(") ") + x + QStringLiteral(" 100 ") + x + QStringLiteral(" 2") + result);
  }
}

// How four points at `positions` (degrees) stand round a circle: two or more at one place, in
// order round it (either way), or out of order, so that two of the sides ABCD joins cross.
enum class PointOrder { SharedPoint, InOrder, Crossed };
PointOrder OrderRoundTheCircle(const std::array<double, 4>& positions) {
  std::array<double, 4> at{};
  for (std::size_t i = 0; i < at.size(); ++i) {
    at[i] = std::fmod(positions[i], 360.0);
    if (at[i] < 0) at[i] += 360;
  }
  for (std::size_t i = 0; i < at.size(); ++i)
    for (std::size_t j = i + 1; j < at.size(); ++j)
      if (at[i] == at[j]) return PointOrder::SharedPoint;
  // The arcs from each point anticlockwise to the next make one turn in order, three in order the
  // other way round, and two where the sides cross.
  double turns = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const double arc = at[(i + 1) % at.size()] - at[i];
    turns += arc < 0 ? arc + 360 : arc;
  }
  return std::lround(turns / 360) == 2 ? PointOrder::Crossed : PointOrder::InOrder;
}

// What the page says of the opposite angles: that they add up to 180 degrees holds only for a
// quadrilateral whose corners stand in order round the circle.
QStringList OppositeAnglesSentences(const std::array<double, 4>& positions) {
  const QString deg = DegreeSign();
  switch (OrderRoundTheCircle(positions)) {
    case PointOrder::SharedPoint:
      return {QStringLiteral("Two positions are one point: there is no"),
              QStringLiteral("quadrilateral, so no opposite angles.")};
    case PointOrder::Crossed:
      return {QStringLiteral("The points are not in order round the circle: two sides"),
              QStringLiteral("cross, and opposite angles need not add up to 180") + deg + QLatin1Char('.')};
    case PointOrder::InOrder:
      break;
  }
  return {QStringLiteral("Angles at A and C add up to 180") + deg,
          QStringLiteral("Angles at B and D add up to 180") + deg};
}

}  // namespace

void CircleAngles::CyclicQuadrilateralsPage() {
  setPageCaption(QStringLiteral("Cyclic Quadrilaterals."));
  Calcbox->setHeightPx(200);
  constexpr int16_t R = 100;
  const PagePoint centre{500, 135};
  DrawFilledCircle(centre.x, centre.y, R, 4, 11);
  ScaleLabels({{{610, 130}, {495, 45}, {370, 130}, {490, 220}}}, 9);

  const std::array<double, 4> positions = {PositionA, PositionB, PositionC, PositionD};
  const std::array<const char*, 4> letters = {"A", "B", "C", "D"};
  const std::array<int32_t, 4> letterColours = {12, 2, 9, 4};
  std::array<PagePoint, 4> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = DrawVectorTo(0, centre, R, positions[i], 11, true);
    if (i > 0) DrawLine(0, points[i - 1].x, points[i - 1].y, -1, points[i].x, points[i].y, 4, BoxKind::Line);
  }
  DrawLine(0, points[3].x, points[3].y, -1, points[0].x, points[0].y, 4, BoxKind::Line);
  // Each point's letter stands outside the circle beyond it, clear of the circle, the scale and
  // the other letters.
  LabelPlacer names(QRectF(300, 2, 395, 250));
  for (std::size_t i = 0; i < points.size(); ++i)
    names.place(PointOf(points[i]), PageDirection(positions[i], ScaleY), 10, QString::fromLatin1(letters[i]),
                letterColours[i], 8, Bold);

  // Each side is the chord of the arc between its two points, whichever way round they were
  // typed: the difference is taken as its magnitude (the chord of d and of -d is the same), with
  // the decimals the positions were typed with (the arc from 2.05 to 32.05 is 30, not the
  // 29.999... of their doubles). The chord is the length of that arc's chord, not cut to a whole
  // number: its working writes it.
  const auto side = [&](const char* name, double from, double to) {
    const int places = std::min(std::max(TypedPlaces(from), TypedPlaces(to)), 15);
    const double arc = Round(std::fabs(to - from), places);
    return Chord{name, arc, 2 * R * SinDegrees(arc / 2)};
  };
  const std::array<Chord, 4> sides = {
      side("A to B", PositionA, PositionB), side("B to C", PositionB, PositionC),
      side("C to D", PositionC, PositionD), side("D to A", PositionA, PositionD)};
  for (std::size_t i = 0; i < sides.size(); ++i)
    PrintText(20, static_cast<int16_t>(160 + 15 * i),
              QStringLiteral("Distance ") + QString::fromLatin1(sides[i].name) + QStringLiteral(" ") +
                  LengthText(sides[i].length),
              8, 8, Regular);
  const QString x = MultiplySign();
  PrintFraction(20, 230, 8, QStringLiteral("Distance A to B = Sin("), 0, FlagFalse, QStringLiteral("B to A"),
                QStringLiteral("2"), Regular);
  PrintText(PenXAfter(5), 230,
            QStringLiteral(") ") + x + QStringLiteral(" Radius ") + x + QStringLiteral(" 2"), 0, 8, Regular);
  PrintText(20, 20, QStringLiteral("Circle Radius") + UnitResult(LengthText, R), 8, 8, Bold);
  const std::array<int32_t, 4> positionColours = {12, 2, 9, 5};
  for (std::size_t i = 0; i < positions.size(); ++i)
    PrintText(20, static_cast<int16_t>(40 + 20 * i),
              QStringLiteral("Position ") + QString::fromLatin1(letters[i]) + QStringLiteral(" = ") +
                  TypedValueText(positions[i]) + DegreeSign(),
              positionColours[i], 8, Bold);
  PrintText(20, 255, QStringLiteral("A quadrilateral drawn inside a circle."), 4, 8, Bold);
  PrintParagraph(20, 270, 15, OppositeAnglesSentences(positions), 6, 8, Bold);
  PrintText(20, 300, QStringLiteral("The angles input are positions on the circle."), 1, 8, Bold);

  beginCalcPage();
  drawChordWorking(sides);
}

}  // namespace zv
