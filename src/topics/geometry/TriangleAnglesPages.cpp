#include "topics/geometry/TriangleAnglesPages.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

enum SubTopicIndex : int32_t {
  kInterior = 0,
  kCongruent = 1,
  kQuadrilateral = 2,
  kExterior = 3,
  kOctagonal = 4,
  kLocus = 5,
  kEnlargement = 6,
  kNegativeScale = 7,
};

constexpr int16_t OctagonMin = 50, OctagonMax = 200, OctagonStep = 10;
constexpr int16_t ScaleMin = 1, ScaleMax = 5;
constexpr int16_t ArcRadius = 30;

// A distance's name stands in its mark's gap where that is clear of the figure, else above the
// mark at the nearest clear place along it.
void DistanceMarkClearOf(const LabelPlacer& labels, double from, double length, const QString& name) {
  const int16_t half = CInt(length / 2.0 - 1);
  const QSizeF size = LabelSize(name);
  const QRectF inGap(from + half + 1 - size.width() / 2, 200 - 6, size.width(), size.height());
  if (labels.isClear(inGap)) {
    DrawWidthMark(static_cast<float>(from), 200, half, 6, name, FlagTrue, FlagTrue);
    return;
  }
  const QRectF above = inGap.translated(0, -inGap.bottom() + 200 - 3);
  std::optional<QRectF> place;
  for (const QPointF step : {QPointF(2, 0), QPointF(-2, 0)}) {
    const std::optional<QRectF> clear = labels.clearAlong(above, step);
    if (clear && (!place || std::fabs(clear->x() - above.x()) < std::fabs(place->x() - above.x())))
      place = clear;
  }
  DrawWidthMark(static_cast<float>(from), 200, half, 6, QString(), FlagTrue, FlagTrue);
  const QPointF at = place.value_or(above).topLeft();
  PrintText(static_cast<int16_t>(std::lround(at.x())), static_cast<int16_t>(std::lround(at.y())), name, 6, 8,
            Regular);
}

double ToDegrees(double radians) { return radians / RadiansPerDegree; }

void Line(QPointF from, QPointF to, int32_t colour, int16_t style = 0) {
  DrawLine(style, static_cast<float>(from.x()), static_cast<float>(from.y()), -1, static_cast<float>(to.x()),
           static_cast<float>(to.y()), colour, BoxKind::Line);
}

// A text at a point taken to whole units (a half to even).
void TextAt(double x, double y, const QString& text, int32_t colour, int16_t size, int16_t bold) {
  const std::optional<int16_t> px = Derive<int16_t>([&] { return CInt(x); });
  const std::optional<int16_t> py = Derive<int16_t>([&] { return CInt(y); });
  if (px && py) PrintText(*px, *py, text, colour, size, bold);
}

QString WithDegrees(const QString& text) { return text + DegreeSign(); }

QString AngleLine(const char* name, int16_t angle) {
  return WithDegrees(QLatin1String(name) + ValueText(angle));
}

// A worked angle written to the whole degree: "angle b ≈ 81°" for 81.2, "angle b = 90°" for 90.
QString RoundedAngleLine(const char* name, int16_t shown, double worked) {
  return WithDegrees(QLatin1String(name) + ResultSign(worked, ValueText(shown)) + ValueText(shown));
}

// A worked length written to the whole centimetre, after "≈" where that rounds it.
QString RoundedSideLine(const char* name, double worked) {
  const QString shown = ValueText(Round(worked, 0));
  return QLatin1String(name) + ResultSign(worked, shown) + shown;
}

// The aeroplane of the locus object: a small drawing of our own on its 32 x 32 picture.
void DrawAeroplane(Picture& picture) {
  const QColor body(0, 0, 128), trim(0, 128, 192);
  picture.setScale(32, 32);
  picture.cls();
  picture.filledBox(4, 14, 27, 17, body);        // fuselage
  picture.circle(27, 15.5, 2, body);             // nose
  picture.filledBox(13, 3, 17, 28, trim);        // wings
  picture.filledBox(3, 9, 6, 22, trim);          // tail
  picture.filledBox(22, 14, 24, 17, Qt::white);  // cockpit window
  picture.setLogging(false);
}

// The corners of a triangle, each with its letter, and the sides, each with its number: both
// kinds of name in their colours.
struct TriangleNames {
  std::array<QPointF, 3> corners;
  std::array<const char*, 3> letters;
  std::array<int32_t, 3> letterColours;
  std::array<std::pair<int, int>, 3> sides;  // the corners each side joins
  std::array<const char*, 3> numbers;
  std::array<int32_t, 3> numberColours;
};

// An angle's letter within its angle at `vertex` (anticlockwise from `from` to `to` degrees): on its
// bisector, or turned off it by up to half the angle in steps of 5 degrees (a guide may run along
// the bisector), at the first distance from `distance` out to five times it where the letter
// stands within the figure clear of the lines and texts `names` holds; so it stays inside its
// angle, beyond the arc where the angle is too narrow to hold it nearer. Where no such place is
// clear (an angle too narrow for it), where the placer puts it.
void PlaceAngleLetter(LabelPlacer& names, const QPolygonF& figure, QPointF vertex, double from, double to,
                      double distance, const QString& letter, int32_t colour) {
  const QSizeF size = LabelSize(letter);
  const double half = SweepAnticlockwise(from, to) / 2, bisector = from + half;
  for (double d = distance; d <= 5 * distance; d += 2)
    for (double turn = 0; turn < half; turn += 5)
      for (const double side : {1.0, -1.0}) {
        const QPointF centre = vertex + Towards(bisector + side * turn) * d;
        const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (figure.containsPoint(centre, Qt::OddEvenFill) && names.isClear(box)) {
          PrintTextAround(centre, letter, colour);
          return;
        }
      }
  names.place(vertex, bisector, distance, letter, colour);
}

// Each angle's letter within it, on its bisector inside or beyond its arc; each side's number
// outside the triangle beside the side's middle; all clear of the lines and texts `names` holds.
void NameTriangle(LabelPlacer& names, const TriangleNames& t) {
  const QPointF middle = (t.corners[0] + t.corners[1] + t.corners[2]) / 3;
  const QPolygonF figure({t.corners[0], t.corners[1], t.corners[2]});
  for (int i = 0; i < 3; ++i) {
    const QPointF v = t.corners[i];
    double from = DirectionTo(v, t.corners[(i + 1) % 3]), to = DirectionTo(v, t.corners[(i + 2) % 3]);
    if (DegreesInTurn(to - from) > 180) std::swap(from, to);
    PlaceAngleLetter(names, figure, v, from, to, 16, QLatin1String(t.letters[i]), t.letterColours[i]);
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF a = t.corners[t.sides[i].first], b = t.corners[t.sides[i].second];
    const QPointF half = (a + b) / 2;
    names.place(half, DirectionTo(middle, half), 10, QLatin1String(t.numbers[i]), t.numberColours[i]);
  }
}

// An angle's arc at its vertex, anticlockwise from `from` to `to`, and the letter naming it.
struct NamedArc {
  QPointF vertex;
  double from, to;
  int32_t colour;
  const char* letter;  // none: the arc is not named
  int32_t letterColour;
  double radius = ArcRadius;
};

// The arc at `vertex` anticlockwise from the side towards `from` to the side towards `to`: its ends
// lie on the sides as drawn, whatever the angle's whole-degree figure rounds.
NamedArc CornerArc(QPointF vertex, QPointF from, QPointF to, int32_t colour, const char* letter = nullptr,
                   int32_t letterColour = 0, double radius = ArcRadius) {
  return {vertex, DirectionTo(vertex, from), DirectionTo(vertex, to), colour, letter, letterColour, radius};
}

// The arcs drawn (the names' placer reads them from the draw log).
void DrawNamedArcs(const std::vector<NamedArc>& arcs) {
  for (const NamedArc& arc : arcs) DrawAngleArc(arc.vertex, arc.radius, arc.colour, arc.from, arc.to);
}

// Each arc's letter on its bisector within `figure` (as NameTriangle), from 16 from the vertex on
// (nearer in an arc drawn smaller than ArcRadius), clear of the lines and texts `names` holds.
void NameArcs(LabelPlacer& names, const QPolygonF& figure, const std::vector<NamedArc>& arcs) {
  for (const NamedArc& arc : arcs)
    if (arc.letter != nullptr)
      PlaceAngleLetter(names, figure, arc.vertex, arc.from, arc.to, 16 * arc.radius / ArcRadius,
                       QLatin1String(arc.letter), arc.letterColour);
}

// How far a point stands from the segment from a to b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  const QPointF foot = a + ab * t;
  return std::hypot(p.x() - foot.x(), p.y() - foot.y());
}

// The arc at corner i of a figure whose corners (logical units) run round in order: ArcRadius, or
// within half of each of its two sides (the arcs at a side's ends stay apart, as its letters do)
// and within half of its distance from each other side (it crosses none), all measured on the
// picture, as the arc's radius is.
double CornerArcRadius(const std::vector<QPointF>& corners, std::size_t i) {
  const std::size_t n = corners.size();
  const auto onPicture = [&](std::size_t k) {
    return QPointF(corners[k % n].x(), corners[k % n].y() * ScaleY);
  };
  double radius = ArcRadius;
  for (std::size_t k = 0; k < n; ++k) {
    const QPointF a = onPicture(k), b = onPicture(k + 1);
    const bool adjacent = k == i || (k + 1) % n == i;
    const double room =
        adjacent ? std::hypot(b.x() - a.x(), b.y() - a.y()) : DistanceToSegment(onPicture(i), a, b);
    radius = std::min(radius, room / 2);
  }
  return radius;
}
}  // namespace

// --- The figures ---

std::optional<TriangleShape> ShapeTriangle(TriangleLayout layout, double side1, double side2, int16_t a) {
  TriangleShape t;
  t.side1 = side1;
  t.side2 = side2;
  t.a = a;
  const double total = layout == TriangleLayout::Congruent ? side1 + side2 + a : side1 + side2;
  t.k = (layout == TriangleLayout::Congruent ? 320.0 : 300.0) / total;
  t.s1 = side1 * t.k;
  t.s2 = side2 * t.k;
  switch (layout) {
    case TriangleLayout::Interior:
      t.p = {200, 200};
      break;
    case TriangleLayout::Congruent:
      t.p = {static_cast<double>(CInt(276 - t.s1)), 195};
      break;
    case TriangleLayout::Exterior:
      t.p = {200, 230};
      break;
  }
  t.q = {t.p.x() + t.s1, t.p.y()};
  t.across = CosDegrees(a) * t.s2;
  t.height = std::sqrt(std::max(0.0, t.s2 * t.s2 - t.across * t.across));
  t.r = {t.p.x() + t.across, t.p.y() - t.height};
  const double beyond = t.s1 - t.across;  // from the apex's foot to Q
  t.s3 = std::sqrt(beyond * beyond + t.height * t.height);
  t.exactC = beyond == 0 ? 90.0 : ToDegrees(std::atan(t.height / beyond));
  t.c = beyond == 0 ? int16_t{90} : CInt(t.exactC);
  t.b = static_cast<int16_t>(180 - (t.a + t.c));
  if (t.a < 0 || t.b < 0 || t.c < 0) return std::nullopt;
  return t;
}

double QuadrilateralShape::side4() const { return std::sqrt(run * run + rise * rise) / scale; }

std::optional<QuadrilateralShape> ShapeQuadrilateral(double s1, double s2, double s3, int16_t a, int16_t b) {
  QuadrilateralShape q;
  q.drawn1 = s1;
  q.drawn2 = s2;
  q.drawn3 = s3;
  q.angleA = a;
  q.angleB = b;
  q.scale = 400.0 / (std::fabs(s1) + std::fabs(s2) + std::fabs(s3));
  q.s1 = s1 * q.scale;
  q.s2 = s2 * q.scale;
  q.s3 = s3 * q.scale;
  if (a > 90 || b > 90) return std::nullopt;
  q.g = q.s2 * CosDegrees(a);
  q.j = std::sqrt(std::max(0.0, q.s2 * q.s2 - q.g * q.g));
  q.b = {200 + q.g, 220 - q.j};
  q.theta = a + b - 180;
  q.k = q.s3 * SinDegrees(q.theta);
  q.h = std::sqrt(std::max(0.0, q.s3 * q.s3 - q.k * q.k));
  q.c = {q.b.x() + q.h, q.b.y() - q.k};
  q.rise = q.j - std::fabs(q.k);
  // C below the base, or on it (where the angle at D has no value), is drawn again.
  if (q.rise <= 0) return std::nullopt;
  q.run = q.s1 - (q.h + q.g);
  q.exactD = 90 - ToDegrees(std::atan(q.run / q.rise));
  q.exactC = 180 - (q.exactD + q.theta);
  q.angleD = CInt(q.exactD);
  q.angleC = CInt(180 - (q.angleD + q.theta));
  if (q.angleC > 170) return std::nullopt;
  return q;
}

// --- The window ---

TriangleAnglesPages::TriangleAnglesPages(const QString& name, int16_t slot, TriangleAnglesEdition edition)
    : TopicWindow(name, QStringLiteral("TRIANGLE ANGLES"), slot), edition_(std::move(edition)) {
  createTriggers(3);
  Picture2 = new PictureBox(Picture1, QSize(32, 32));
  Picture2->setDraggable(true);
  DrawAeroplane(Picture2->picture());
  Picture2->hide();
  nameControls({{Picture2, "Picture2"}});
}

const SubTopicTable& TriangleAnglesPages::SubTopics() const {
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  constexpr int16_t withCalc = tools | ToolCalculations;
  const QStringList newAngles = {QStringLiteral("New Angles")};
  const QStringList scale = {QStringLiteral("Scale UP"), QStringLiteral("Scale DOWN")};
  static const SubTopicTable table = {{
      {withCalc, newAngles, {}},
      {tools, newAngles, {}},
      {withCalc, newAngles, {}},
      {withCalc, newAngles, {}},
      {withCalc, {QStringLiteral("Maximise"), QStringLiteral("Minimise")}, {}},
      {tools, {}, {}},
      {tools, scale, {}},
      {withCalc, scale, {}, 75},  // the negative scale factor's page lies 75 further right
  }};
  return table;
}

void TriangleAnglesPages::SetDefaults() {
  TopicWindow::SetDefaults();
  OctagonSize = 100;
  LocusX = 300;
  ScaleFactor = 3;
}

void TriangleAnglesPages::SetUpSubTopic(int32_t subTopic) {
  // The older edition hides every button first, so a sub-topic beyond the table shows none.
  if (edition_.hidesButtonsFirst) ShowTriggers(*this, false, false, false);
  TopicWindow::SetUpSubTopic(subTopic);
  Picture2->hide();
  if (subTopic != kLocus) return;
  objectLeft_ = 45;
  objectTop_ = edition_.objectSetUpTop;
  Picture2->show();
  placeObject();
}

void TriangleAnglesPages::placeObject() {
  const QPointF at = Picture1->toPixels({objectLeft_, objectTop_});
  // A place beyond what a widget can stand at leaves the object where it was.
  const auto within = [](double v) { return std::isfinite(v) && std::fabs(v) <= 32767; };
  if (within(at.x()) && within(at.y()))
    Picture2->move(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
}

void TriangleAnglesPages::Trigger_Click(int16_t index) {
  CurrentForm = this;
  const int32_t subTopic = currentSubTopic();
  if (subTopic == kOctagonal && index == 0)
    OctagonSize = std::min<int16_t>(OctagonSize + OctagonStep, OctagonMax);
  if (subTopic == kOctagonal && index == 1)
    OctagonSize = std::max<int16_t>(OctagonSize - OctagonStep, OctagonMin);
  if ((subTopic == kEnlargement || subTopic == kNegativeScale) && index == 0)
    ScaleFactor = std::min<int16_t>(ScaleFactor + 1, ScaleMax);
  if ((subTopic == kEnlargement || subTopic == kNegativeScale) && index == 1)
    ScaleFactor = std::max<int16_t>(ScaleFactor - 1, ScaleMin);
  results();
}

void TriangleAnglesPages::Picture1_DragDrop(QWidget* source, float x, float) {
  if (source == Picture2 && currentSubTopic() == kLocus) {
    LocusX = x;
    objectLeft_ = x;
    placeObject();
  }
  results();
}

void TriangleAnglesPages::WorkedExample(int32_t subTopic) {
  // Only the locus page has a tip on the page.
  Picture1->picture().setToolTipText(QString());
  switch (subTopic) {
    case kInterior:
      InteriorAnglesPage();
      break;
    case kCongruent:
      CongruentTrianglesPage();
      break;
    case kQuadrilateral:
      QuadrilateralPage();
      break;
    case kExterior:
      ExteriorAnglesPage();
      break;
    case kOctagonal:
      OctagonalAnglesPage();
      break;
    case kLocus:
      LocusPage();
      break;
    case kEnlargement:
      EnlargementPage();
      break;
    case kNegativeScale:
      NegativeScaleFactorPage();
      break;
    default:
      break;
  }
}

// --- Random figures ---

TriangleShape TriangleAnglesPages::randomTriangle(TriangleLayout layout) const {
  const int16_t aMax = layout == TriangleLayout::Exterior ? 90 : 180;
  // Every attempt seeds from the clock, which mixes into the generator's running state, so
  // attempts within one tick still draw new values.
  for (;;) {
    // Whole lengths, drawn as the page writes them.
    Randomize();
    const double side1 = Int(Rnd() * 200.0 + 100.0);
    const double side2 = Int(Rnd() * 200.0 + 100.0);
    Randomize();
    int16_t a = CInt(Rnd() * 125.0 + 25.0);
    if (a < 1 || a > aMax) a = 60;
    if (const std::optional<TriangleShape> t = ShapeTriangle(layout, side1, side2, a)) return *t;
  }
}

QuadrilateralShape TriangleAnglesPages::randomQuadrilateral() const {
  for (;;) {
    // Whole lengths, drawn as the page writes them.
    Randomize();
    const double s1 = Int(100.0 + 200.0 * Rnd());
    const double s2 = Int(100.0 + 200.0 * Rnd());
    const double s3 = Int(100.0 + 200.0 * Rnd());
    Randomize();
    const int16_t a = CInt(60.0 + 90.0 * Rnd());
    Randomize();
    const int16_t b = CInt(60.0 + 145.0 * Rnd());
    if (const std::optional<QuadrilateralShape> q = ShapeQuadrilateral(s1, s2, s3, a, b)) return *q;
  }
}

// --- Triangles ---

void TriangleAnglesPages::drawMarkedTriangle(const TriangleShape& t, const TriangleColours& colours) const {
  DrawNamedArcs({CornerArc(t.p, t.q, t.r, colours.angleA), CornerArc(t.q, t.r, t.p, colours.angleC),
                 CornerArc(t.r, t.p, t.q, colours.angleB)});
  Line(t.p, t.q, colours.side1);
  Line(t.p, t.r, colours.side2);
  Line(t.r, t.q, colours.side3);
}

void TriangleAnglesPages::InteriorAnglesPage() {
  setPageCaption(QStringLiteral("Triangle Interior Angles."));
  Calcbox->setHeightPx(edition_.interiorCalcHeight);
  setTriggerCaption(0, QStringLiteral("New Angles"));
  const TriangleShape t = randomTriangle(TriangleLayout::Interior);
  const double right = t.q.x();

  PrintText(520, 240, QStringLiteral("Side 1. = ") + ValueText(Int(t.side1)) + QStringLiteral("cm"), 4, 8,
            Bold);
  PrintText(520, 270, QStringLiteral("Side 2. = ") + ValueText(Int(t.side2)) + QStringLiteral("cm"), 4, 8,
            Bold);
  PrintText(520, 300, RoundedSideLine("Side 3.", t.side3()) + QStringLiteral("cm"), 4, 8, Bold);
  PrintText(520, 50, AngleLine("angle a = ", t.a), 9, 8, Bold);
  PrintText(520, 80, RoundedAngleLine("angle b", t.b, 180 - t.a - t.exactC), 12, 8, Bold);
  PrintText(520, 110, RoundedAngleLine("angle c", t.c, t.exactC), 5, 8, Bold);

  // Guides through the corners, under the triangle.
  const double top = t.r.y(), above = std::max(top - 20, 0.0);  // the guides stop at the page's top
  const std::vector<QLineF> guides = {{200, above, 200, 220},
                                      {right, above, right, 220},
                                      {t.r.x(), above, t.r.x(), 220},
                                      {150, top, right + 50, top},
                                      {t.r.x() - 50, 200, right + 50, 200},
                                      {t.r.x() - 50, top, right + 50, top}};
  for (const QLineF& guide : guides) Line(guide.p1(), guide.p2(), 8, 2);
  drawMarkedTriangle(t, {9, 12, 5, 4, 4, 4});
  // The names keep clear of the triangle, the guides and the values on the right.
  LabelPlacer names(QRectF(5, 5, 505, 320));
  NameTriangle(
      names,
      {{t.p, t.r, t.q}, {"a", "b", "c"}, {9, 12, 5}, {{{0, 2}, {0, 1}, {1, 2}}}, {"1", "2", "3"}, {4, 4, 4}});
  PrintText(50, 340, WithDegrees(QStringLiteral("3 sided polygon angles added = 180")), 1, 10, Bold);

  beginCalcPage();
  PrintText(10, 25,
            WithDegrees(QStringLiteral("angles a + b + c = ") + ValueText(t.a) + QStringLiteral(" + ") +
                        ValueText(t.b) + QStringLiteral(" + ") + ValueText(t.c) + QStringLiteral(" = ") +
                        ValueText(t.a + t.b + t.c)),
            9, 8, Regular);
}

void TriangleAnglesPages::CongruentTrianglesPage() {
  setPageCaption(QStringLiteral("Congruent Triangles."));
  setTriggerCaption(0, QStringLiteral("New Angles"));
  const TriangleShape t = randomTriangle(TriangleLayout::Congruent);

  PrintText(520, 240, QStringLiteral("Side 1. = ") + ValueText(Int(t.side1)), 1, 8, Bold);
  PrintText(520, 270, QStringLiteral("Side 2. = ") + ValueText(Int(t.side2)), 4, 8, Bold);
  PrintText(520, 300, RoundedSideLine("Side 3.", t.side3()), 5, 8, Bold);
  // The angles in degrees, as the other triangle pages write them.
  PrintText(520, 50, AngleLine("angle a = ", t.a), 9, 8, Bold);
  PrintText(520, 80, RoundedAngleLine("angle b", t.b, 180 - t.a - t.exactC), 12, 8, Bold);
  PrintText(520, 110, RoundedAngleLine("angle c", t.c, t.exactC), 2, 8, Bold);
  drawMarkedTriangle(t, {9, 12, 2, 1, 4, 5});

  // Triangle B: A reflected in the vertical through its right base vertex.
  const double x1 = CInt(t.s1 + 276);
  const QPointF p2(x1, 195), q2(x1 - t.s1, 195), r2(x1 - t.across, 195 - t.height);
  Line(p2, q2, 1);
  Line(p2, r2, 4);
  Line(r2, q2, 5);
  DrawNamedArcs({CornerArc(p2, r2, q2, 9), CornerArc(q2, p2, r2, 2), CornerArc(r2, q2, p2, 12)});

  PrintText(175, 210, QStringLiteral("A"), 1, 10, Bold);
  PrintText(375, 210, QStringLiteral("B"), 1, 10, Bold);
  for (const int16_t y : {214, 217, 220}) DrawLine(0, 270, y, 0, 10, 0, 1, BoxKind::Line);
  // The names of both triangles keep clear of both figures, of A, B and the sign between them,
  // and of the values on the right.
  LabelPlacer names(QRectF(5, 5, 505, 305));
  NameTriangle(
      names,
      {{t.p, t.r, t.q}, {"a", "b", "c"}, {9, 12, 2}, {{{0, 2}, {0, 1}, {1, 2}}}, {"1", "2", "3"}, {1, 4, 5}});
  NameTriangle(
      names,
      {{p2, r2, q2}, {"a", "b", "c"}, {9, 12, 2}, {{{0, 2}, {0, 1}, {1, 2}}}, {"1", "2", "3"}, {1, 4, 5}});
  PrintText(50, 320, QStringLiteral("Triangles with the same size and shape."), 4, 8, Bold);
  // "A is congruent (≡) to B", the sign drawn as three short lines; read as the words say it, "A is
  // congruent to B" (it was read with an empty bracket, "A is congruent ( ) to B").
  const std::size_t sentence = OutputBox ? OutputBox->log().size() : 0;
  int16_t width = Bold;
  PrintText(48, 360, QStringLiteral("A is congruent ("), 4, 8, width);
  const int16_t signX = static_cast<int16_t>(48 + width + 5);
  for (const int16_t y : {365, 368, 371}) DrawLine(0, signX, y, 0, 10, 0, 4, BoxKind::Line);
  PrintText(static_cast<int16_t>(signX + 10 + 5), 360, QStringLiteral(") to B"), 4, 8, Bold);
  if (OutputBox) MarkPiece(*OutputBox, sentence, QStringLiteral("A is congruent to B"));

  beginCalcPage();
}

void TriangleAnglesPages::ExteriorAnglesPage() {
  setPageCaption(QStringLiteral("Exterior Angles."));
  Calcbox->setHeightPx(167);
  setTriggerCaption(0, QStringLiteral("New Angles"));
  const TriangleShape t = randomTriangle(TriangleLayout::Exterior);
  const int16_t a = t.a, b = t.b, c = t.c;

  PrintText(edition_.exteriorHeadX, 30, QStringLiteral("Internal."), 12, 8, Bold);
  PrintText(580, 30, QStringLiteral("External."), 1, 8, Bold);
  PrintText(520, 50, QStringLiteral("a."), 2, 8, Bold);
  PrintText(520, 80, QStringLiteral("b."), 2, 8, Bold);
  PrintText(520, 110, QStringLiteral("c."), 2, 8, Bold);
  int16_t y = 50;
  for (const int16_t angle : {a, b, c}) {
    PrintText(540, y, WithDegrees(ValueText(angle)), 12, 8, Bold);
    PrintText(580, y, WithDegrees(ValueText(180 - angle)), 1, 8, Bold);
    y = static_cast<int16_t>(y + 30);
  }

  // The side through the apex runs on past it, to the page's top at most.
  const double through = std::min((t.s2 + 50) * 1.05, t.p.y() / SinDegrees(a));
  // Each external angle lies between a side and the side before it drawn on past the corner.
  const QPointF leftOfP(150, t.p.y()), rightOfQ(250 + t.s1, t.p.y()), beyondR = t.r + (t.r - t.p);
  const std::vector<NamedArc> arcs = {
      CornerArc(t.p, t.q, t.r, 12, "a", 2), CornerArc(t.p, t.r, leftOfP, 1),
      CornerArc(t.q, t.r, t.p, 12, "c", 2), CornerArc(t.q, rightOfQ, t.r, 1),
      CornerArc(t.r, t.p, t.q, 12, "b", 2), CornerArc(t.r, t.q, beyondR, 1),
  };
  DrawNamedArcs(arcs);

  Line({150, 230}, {250 + t.s1, 230}, 5);
  Line(t.r, t.q, 5);
  DrawAngledLine(200, 230, through, a, 5, QString());
  PrintText(50, 280, QStringLiteral("In each case when an external angle is "), 3, 8, Bold);
  PrintText(50, 300, WithDegrees(QStringLiteral("added to an internal angle = 180")), 3, 8, Bold);
  PrintText(50, 330, WithDegrees(QStringLiteral("Total internal angles = 180")), 12, 8, Bold);
  PrintText(50, 360, WithDegrees(QStringLiteral("Total external angles = 360")), 1, 8, Bold);
  // Each internal angle's letter inside its corner, within its arc or just beyond it.
  const CornerPlace place{ArcRadius, std::min({t.s1, t.s2, t.s3})};
  for (const NamedArc& arc : arcs)
    if (arc.letter != nullptr)
      PrintCornerLabel(arc.vertex, arc.from, arc.to, QLatin1String(arc.letter), arc.letterColour, place);

  beginCalcPage();
  const QString plus = QStringLiteral(" + ");
  // Each internal angle with its external angle: the two, not the angle, make 180.
  const char* names[] = {"a + external a = ", "b + external b = ", "c + external c = "};
  y = 25;
  int i = 0;
  for (const int16_t angle : {a, b, c}) {
    PrintText(10, y,
              WithDegrees(QLatin1String(names[i++]) + ValueText(angle) + plus + ValueText(180 - angle) +
                          QStringLiteral(" = 180")),
              9, 8, Regular);
    y = static_cast<int16_t>(y + 25);
  }
  PrintText(10, 100,
            WithDegrees(QStringLiteral("Sum of Internal angles. = ") + ValueText(a) + plus + ValueText(b) +
                        plus + ValueText(c) + QStringLiteral(" = 180")),
            9, 8, Regular);
  PrintText(10, 125,
            WithDegrees(QStringLiteral("Sum of External angles. = ") + ValueText(180 - a) + plus +
                        ValueText(180 - b) + plus + ValueText(180 - c) + QStringLiteral(" = 360")),
            9, 8, Regular);
}

void TriangleAnglesPages::DrawAngledLine(int16_t x, int16_t y, double length, int16_t angle, int32_t colour,
                                         const QString& label) {
  double dx = length * CosDegrees(angle), dy = -(length * SinDegrees(angle));
  if (angle == 90) dx = 0, dy = -length;
  if (angle == 270) dx = 0, dy = length;
  DrawLine(0, x, y, 0, static_cast<float>(dx), static_cast<float>(dy), colour, BoxKind::Line);
  if (!label.isEmpty()) TextAt(x + dx + 10, y + dy - 8, label, colour, 8, Bold);
}

// --- The quadrilateral ---

void TriangleAnglesPages::QuadrilateralPage() {
  setPageCaption(QStringLiteral("Quadrilateral Interior Angles."));
  Calcbox->setHeightPx(edition_.quadrilateralCalcHeight);
  setTriggerCaption(0, QStringLiteral("New Angles"));
  const QuadrilateralShape q = randomQuadrilateral();
  drawQuadrilateral(q);

  beginCalcPage();
  const QString plus = QStringLiteral(" + ");
  PrintText(10, 25,
            WithDegrees(QStringLiteral("angles a + b + c + d = ") + ValueText(q.angleA) + plus +
                        ValueText(q.angleB) + plus + ValueText(q.angleC) + plus + ValueText(q.angleD) +
                        QStringLiteral(" = ") + ValueText(q.angleA + q.angleB + q.angleC + q.angleD)),
            9, 8, Regular);
}

void TriangleAnglesPages::drawQuadrilateral(const QuadrilateralShape& q) const {
  const QPointF a(200, 220), d(200 + q.s1, 220);
  const auto sides = [&] {
    Line(a, d, 1);
    Line(a, q.b, 1);
    Line(q.b, q.c, 1);
    Line(q.c, d, 1);
  };
  sides();
  const auto side = [](const char* name, double length, int16_t y) {
    PrintText(520, y, RoundedSideLine(name, length) + QStringLiteral("cm"), 1, 8, Bold);
  };
  // The values down the right, read as one list: "Side 4." shares its row with the rule on the left.
  const std::size_t values = OutputBox ? OutputBox->log().size() : 0;
  side("Side 1.", q.drawn1, 240);
  side("Side 2.", q.drawn2, 270);
  side("Side 3.", q.drawn3, 300);
  side("Side 4.", q.side4(), 330);
  PrintText(520, 50, AngleLine("angle a = ", q.angleA), 5, 8, Bold);
  PrintText(520, 80, AngleLine("angle b = ", q.angleB), 2, 8, Bold);
  PrintText(520, 110, RoundedAngleLine("angle c", q.angleC, q.exactC), 12, 8, Bold);
  PrintText(520, 140, RoundedAngleLine("angle d", q.angleD, q.exactD), 9, 8, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, values);
  PrintText(50, 320, WithDegrees(QStringLiteral("4 sided polygon angles added = 360")), 6, 10, Bold);
  // The names keep clear of the sides, the arcs, the guides and the values on the right.
  const std::array<QPointF, 4> corners = {a, q.b, q.c, d};
  LabelPlacer names(QRectF(5, 5, 505, 310));
  const std::vector<QPointF> round(corners.begin(), corners.end());
  const std::vector<NamedArc> arcs = {CornerArc(a, d, q.b, 5, "a", 5, CornerArcRadius(round, 0)),
                                      CornerArc(q.b, a, q.c, 2, "b", 2, CornerArcRadius(round, 1)),
                                      CornerArc(q.c, q.b, d, 12, "c", 12, CornerArcRadius(round, 2)),
                                      CornerArc(d, q.c, a, 9, "d", 9, CornerArcRadius(round, 3))};
  DrawNamedArcs(arcs);

  // Guides through the corners: verticals from 20 above B to the base, horizontals across.
  const double top = q.b.y() - 20, left = 150, right = 250 + q.s1;
  Line({a.x(), top}, {a.x(), 220}, 8, 3);
  Line({left, q.b.y()}, {right, q.b.y()}, 8, 3);
  Line({q.b.x(), top}, {q.b.x(), 220}, 8, 3);
  Line({left, q.b.y()}, {right, q.b.y()}, 8, 3);
  Line({q.c.x(), top}, {q.c.x(), 220}, 8, 3);
  Line({d.x(), top}, {d.x(), 220}, 8, 3);
  Line({left, 220}, {right, 220}, 8, 3);
  Line({left, q.c.y()}, {right, q.c.y()}, 8, 3);
  sides();

  NameArcs(names, QPolygonF({a, q.b, q.c, d}), arcs);
  // Each side's number beside its middle, away from the figure's middle.
  const QPointF middle = (a + q.b + q.c + d) / 4;
  const char* numbers[] = {"1", "2", "3", "4"};
  const std::array<std::pair<int, int>, 4> sideEnds = {{{0, 3}, {0, 1}, {1, 2}, {2, 3}}};
  for (std::size_t i = 0; i < sideEnds.size(); ++i) {
    const QPointF half = (corners[sideEnds[i].first] + corners[sideEnds[i].second]) / 2;
    names.place(half, DirectionTo(middle, half), 10, QLatin1String(numbers[i]), 1);
  }
}

// --- The octagon ---

void TriangleAnglesPages::OctagonalAnglesPage() {
  setPageCaption(QStringLiteral("Octagonal Angles."));
  Calcbox->setHeightPx(edition_.octagonCalcHeight);
  // The octagon stands between the page's top and the notes under it: a size larger than that
  // room draws the whole figure, its triangle apart too, at the largest size the room holds, its
  // centre lowered to the room's middle.
  constexpr int roomTop = 5, roomBottom = 265;
  const int s = std::min<int>(OctagonSize, (roomBottom - roomTop) / 2);
  const int d = CInt(s * 0.707);
  const QPointF c(200, std::max(125, roomTop + s));
  const QPointF n = c + QPointF(0, -s), ne = c + QPointF(d, -d), e = c + QPointF(s, 0),
                se = c + QPointF(d, d), so = c + QPointF(0, s), sw = c + QPointF(-d, d),
                w = c + QPointF(-s, 0), nw = c + QPointF(-d, -d);

  DrawLine(0, static_cast<float>(w.x()), static_cast<float>(c.y()), 0, static_cast<float>(2 * s), 0, 0,
           BoxKind::Line);
  DrawLine(0, 200, static_cast<float>(n.y()), 0, 0, static_cast<float>(2 * s), 0, BoxKind::Line);
  for (const QPointF& spoke : {QPointF(d, d), QPointF(d, -d), QPointF(-d, d), QPointF(-d, -d)})
    DrawLine(0, 200, static_cast<float>(c.y()), 0, static_cast<float>(spoke.x()),
             static_cast<float>(spoke.y()), 0, BoxKind::Line);
  Line(n, ne, 0);
  Line(n, nw, 0);
  Line(so, se, 0);
  Line(so, sw, 0);
  Line(w, nw, 0);
  Line(w, sw, 0);
  Line(e, se, 0);
  Line(e, ne, 0);
  const struct {
    const char* name;
    int dx, dy;
  } names[] = {{"a", 5, -25},  {"h", -10, -25}, {"d", 5, 15}, {"e", -10, 15},
               {"b", 15, -13}, {"g", -20, -15}, {"c", 15, 2}, {"f", -20, 2}};
  for (const auto& name : names)
    TextAt(c.x() + name.dx, c.y() + name.dy, QLatin1String(name.name), 1, 8, Regular);
  DrawNamedArcs({CornerArc(se, e, so, 6, nullptr, 0, d / 3.0)});
  TextAt(se.x() + 1, se.y() + 1, QStringLiteral("Internal angle."), 6, 8, Regular);

  // One of the eight centre triangles, drawn apart.
  const QPointF t(380, 250), p(380 + s, 250), q(380 + d, 250 - d);
  DrawLine(0, 380, 250, 0, static_cast<float>(s), 0, 12, BoxKind::Line);
  DrawLine(0, 380, 250, 0, static_cast<float>(d), static_cast<float>(-d), 12, BoxKind::Line);
  DrawNamedArcs({CornerArc(t, p, q, 1, nullptr, 0, s / 5.0), CornerArc(p, q, t, 6, nullptr, 0, s / 5.0),
                 CornerArc(q, t, p, 6, nullptr, 0, s / 5.0)});
  Line(p, q, 2);
  DrawLine(2, 380, 250, 0, static_cast<float>(s * 0.85), static_cast<float>(-(s * 0.35)), 8, BoxKind::Line);

  PrintText(50, 280, WithDegrees(QStringLiteral("Each octagon internal angle = 135")), 6, 8, Bold);
  PrintText(50, 310, WithDegrees(QStringLiteral("Sum of internal angles = 1080")), 4, 8, Bold);
  PrintText(50, 340, WithDegrees(QStringLiteral("Each angle = a ... h = 45")), 1, 8, Bold);
  PrintText(50, 370, QStringLiteral("The angles remain the same irrespective of object size."), 4, 8, Bold);

  beginCalcPage();
  const QString deg = DegreeSign();
  PrintText(10, 25,
            QStringLiteral("Octagon interior angles = 135") + deg + edition_.octagonTimes +
                QStringLiteral("8 sides = 1080") + deg,
            9, 8, Regular);
  PrintText(10, 50,
            QStringLiteral("Sum of angles a...h = 45") + deg + Times() + QStringLiteral("8 = 360") + deg, 9,
            8, Regular);
  PrintText(10, 75,
            QStringLiteral("Other triangle internal angles = 135") + deg + DividedBy() +
                QStringLiteral("2 = 67.5") + deg,
            9, 8, Regular);
  PrintText(10, 100,
            QStringLiteral("Sum of internal angles = 67.5") + deg + QLatin1Char(' ') + MultiplySign() +
                QStringLiteral("  2  + 45") + deg + QStringLiteral(" = 180") + deg,
            9, 8, Regular);
}

// --- The locus ---

void TriangleAnglesPages::LocusPage() {
  setPageCaption(QStringLiteral("Locus or Loci."));
  Picture1->picture().setToolTipText(QStringLiteral("Drag the object in the direction of travel."));
  const double x = LocusX;
  DrawDot3(200, 50, 12);
  DrawDot3(200, 200, 12);
  PrintText(197, 30, QStringLiteral("A"), 12, 8, Bold);
  PrintText(197, 210, QStringLiteral("B"), 12, 8, Bold);
  if (edition_.objectPageTop) objectTop_ = *edition_.objectPageTop;
  // The object keeps its place in the page's units whatever the page's size.
  placeObject();

  // The locus runs to the object; left of its start it is drawn in the page's white.
  Line({150, 125}, {x + 20, 125}, x > 150 ? 12 : 15);
  PrintText(20, edition_.locusDirectionY, QStringLiteral("Direction of travel << >>"), 12, 8, Bold);
  std::vector<QLineF> lines = {{200, 55, x + 16, 120}, {200, 195, x + 16, 130}};
  for (const double end : {150.0, 200.0, 350.0}) {
    lines.emplace_back(200, 55, end, 125);
    lines.emplace_back(200, 195, end, 125);
  }
  Line(lines[0].p1(), lines[0].p2(), 9, 3);
  Line(lines[1].p1(), lines[1].p2(), 9, 3);
  for (std::size_t i = 2; i < lines.size(); ++i) Line(lines[i].p1(), lines[i].p2(), 8, 3);
  // The locus's name stands above its line, clear of the lines to A and B.
  LabelPlacer names(QRectF(5, 45, 495, 200));
  names.place({(150 + x + 20) / 2, 125}, 90, 10, QStringLiteral("Locus"), 12);
  PrintParagraph(20, 315, 20,
                 {QStringLiteral("Actual or imaginary line drawn when moving an"),
                  QStringLiteral("object equidistant between two fixed points."),
                  QStringLiteral("Lines A and B have equal lengths at any "),
                  QStringLiteral("point along the object path.")},
                 6, 8, Bold);
  beginCalcPage();
}

// --- Enlargement ---

namespace {

// A staircase of five steps of 10, seen at an angle: the receding edges and back face, the
// front face, and the edges along the steps.
const QString StaircaseMacro =
    QStringLiteral(" M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5") +
    QStringLiteral(" U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50") +
    QStringLiteral(" u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5") +
    QStringLiteral(" R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5");

}  // namespace

void TriangleAnglesPages::EnlargementPage() {
  setPageCaption(QStringLiteral("Enlargement."));
  setTriggerCaption(0, QStringLiteral("Scale UP"));
  setTriggerCaption(1, QStringLiteral("Scale DOWN"));
  const int k = ScaleFactor;
  const QPointF o(100, 120), i(240, 50);
  // The factor is read by itself: at 2 it was read on a row with the image's name ("Image. Scale
  // factor = 2").
  const std::size_t factor = OutputBox ? OutputBox->log().size() : 0;
  PrintText(450, 20, QStringLiteral("Scale factor = ") + ValueText(k), 4, 10, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, factor);
  PrintText(50, 100, QStringLiteral("Object."), 1, 8, Bold);
  PrintText(190, 30, QStringLiteral("Image."), 2, 8, Bold);
  DrawMacro(90, 125, QStringLiteral("C1") + StaircaseMacro);
  DrawMacro(240, 50, QStringLiteral("s") + IntText(k) + StaircaseMacro);

  // Each line joins a corner of the object to the same corner of the image.
  const struct {
    QPointF from;
    QPointF to;  // on the image, before scaling by k
  } joins[] = {{o, {0, 0}},
               {o + QPointF(50, 50), {50, 50}},
               {{o.x() - 10, o.y() + 55}, {0, 50}},
               {o + QPointF(10, 0), {10, 0}},
               {o + QPointF(10, 10), {10, 10}},
               {o + QPointF(20, 10), {20, 10}},
               {o + QPointF(20, 20), {20, 20}},
               {o + QPointF(30, 30), {30, 30}},
               {o + QPointF(30, 20), {30, 20}},
               {o + QPointF(40, 30), {40, 30}},
               {o + QPointF(40, 40), {40, 40}},
               {o + QPointF(50, 40), {50, 40}}};
  for (const auto& join : joins) Line(join.from, i + join.to * k, edition_.joinColour, 2);

  // The sizes stand beside the middles of the front faces' left and bottom edges, clear of the
  // joining lines and of both staircases (the object's front face 50 across from (90, 125), the
  // image's k times as large from (240, 50), each with its steps' depth of 10 across and 5 up).
  // The joining lines leave narrow gaps: a size's box keeps no more than clear of them.
  LabelPlacer sizes(QRectF(5, 45, 600, 265), 0);
  sizes.avoid(QRectF(90, 115, 60, 60));
  sizes.avoid(QRectF(240, 50 - 5 * k, 60 * k, 55 * k));
  const QString size = ValueText(50 * k);
  sizes.place({90, 150}, 180, 12, QStringLiteral("50"), 3);
  sizes.place({115, 175}, 270, 10, QStringLiteral("50"), 3);
  sizes.place({240, 50 + 25.0 * k}, 180, 16, size, 3);
  sizes.place({240 + 25.0 * k, 50 + 50.0 * k}, 270, 10, size, 3);
  PrintParagraph(
      330, 320, 15,
      {QStringLiteral("Multiplies all lengths by the same scale factor."),
       QStringLiteral("Scale factors greater than 1 result in enlargement"), QStringLiteral("of the image.")},
      4, 8, Bold);
  beginCalcPage();
}

void TriangleAnglesPages::NegativeScaleFactorPage() {
  setPageCaption(QStringLiteral("Negative Scale Factor."));
  Calcbox->setHeightPx(edition_.negativeCalcHeight);
  setTriggerCaption(0, QStringLiteral("Scale UP"));
  setTriggerCaption(1, QStringLiteral("Scale DOWN"));
  const int k = ScaleFactor;
  const QPointF o(125, 150), i(375, 150);
  // The centre of enlargement divides the 250 between object and image in the ratio 1 : k. The
  // distances keep two decimals, so that d2 over d1 is k or within a hair of it (188 over 62 is
  // 3.03, 187.50 over 62.50 is 3; 166.67 over 83.33 is 2.0001, written "≈ -2").
  const double d1 = Round(250.0 / (k + 1), 2);
  const double d2 = 250 - d1;

  // The object's name stands above its width, 60, which stands above it; its height, the T's
  // 60 from the bar's top to the stem's foot, stands left of it.
  PrintText(75, 85, QStringLiteral("Object."), 1, 8, Bold);
  PrintText(120, 105, QStringLiteral("60"), 1, 8, Regular);
  PrintText(75, 150, QStringLiteral("60"), 1, 8, Regular);
  DrawCircle(0, 125, 150, 10, 1, 0, 0, 0);
  DrawCircle(0, 375, 150, static_cast<float>(10 * k), 12, 0, 0, 0);
  for (const QPointF& v : {QPointF(-30, -30), QPointF(30, -30), QPointF(-30, -20), QPointF(30, -20),
                           QPointF(-20, 30), QPointF(20, 30), QPointF(0, -10), QPointF(0, 10)})
    Line(o + v, i - v * k, edition_.joinColour, 2);
  DrawMacro(125, 150, QStringLiteral("C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
  DrawMacro(
      375, 150,
      QStringLiteral("c12 s") + IntText(k) + QStringLiteral("BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
  Line(o, {o.x(), 200}, 3, 2);
  Line(i, {i.x(), 200}, 3, 2);
  Line({o.x() + d1, o.y() - 50}, {o.x() + d1, 200}, 5, 2);

  // The larger the image, the more of the page it and its rays cross: each label keeps its place
  // where that is clear of them, else moves along from it to the first place that is. The image's
  // name stands in it; the others keep out of its bar and its stem.
  const QRectF page(-70, 5, 680, 300);
  LabelPlacer inImage(page, 0), labels(page, 0);
  labels.avoid(QRectF(375 - 30.0 * k, 150 + 20.0 * k, 60.0 * k, 10.0 * k));
  labels.avoid(QRectF(375 - 20.0 * k, 150 - 30.0 * k, 40.0 * k, 50.0 * k));
  const auto printClear = [](const LabelPlacer& placer, QPointF at, QPointF step, const QString& text,
                             int32_t colour, int16_t bold) {
    const QRectF box(at, LabelSize(text, 8, bold));
    const QPointF to = placer.clearAlong(box, step).value_or(box).topLeft();
    PrintText(static_cast<int16_t>(std::lround(to.x())), static_cast<int16_t>(std::lround(to.y())), text,
              colour, 8, bold);
  };
  printClear(labels, {300, 20}, {-5, 0}, QStringLiteral("Scale factor = ") + ValueText(-k), 4, Bold);
  printClear(inImage, {325, 100}, {0, -3}, QStringLiteral("Image."), 12, Bold);
  printClear(labels, {370, 150 + 31.0 * k}, {3, 0}, ValueText(60 * k), 12, Regular);
  printClear(labels, {375 + 21.0 * k, 150 - 5.0 * k}, {3, 0}, ValueText(60 * k), 12, Regular);

  DistanceMarkClearOf(labels, 125, d1, QStringLiteral("d1"));
  DistanceMarkClearOf(labels, 125 + d1, i.x() - (o.x() + d1), QStringLiteral("d2"));
  PrintText(20, 245, QStringLiteral("Distance d1 = ") + ValueText(d1) + edition_.distanceUnit, 6, 8, Regular);
  PrintText(20, 260, QStringLiteral("Distance d2 = ") + ValueText(d2) + edition_.distanceUnit, 6, 8, Regular);
  PrintParagraph(50, 320, 15,
                 {QStringLiteral("A negative scale factor results in an inverted"),
                  QStringLiteral("image about a centre between object and image.")},
                 6, 8, Bold);
  // The distances and the sizes are lengths: the scale factor is minus their quotient, as the
  // calculation page works it (it was written "= d2/d1", 3 where the factor is -3).
  int16_t end = Bold;
  PrintFraction(50, 370, 8, QStringLiteral("Scale factor = -"), 6, FlagFalse, QStringLiteral("d2"),
                QStringLiteral("d1"), end);
  PrintFraction(static_cast<int16_t>(end + 10), 370, 8, QStringLiteral(" or -"), 6, FlagFalse,
                QStringLiteral("image size"), QStringLiteral("object size"), Bold);

  beginCalcPage();
  end = Regular;
  PrintFraction(10, 30, 8, QStringLiteral("Scale factor = -"), 9, 0, ValueText(d2), ValueText(d1), end);
  PrintText(static_cast<int16_t>(end + 10), 30,
            ResultSign(d2 / d1, ValueText(k)) + QStringLiteral("-") + ValueText(k), 9, 8, Regular);
}

}  // namespace zv
