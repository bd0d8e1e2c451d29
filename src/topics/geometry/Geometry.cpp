#include "topics/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/LabelPlacer.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

// Every construction's calculation page is cleared and sized to this base height.
constexpr int16_t CalcHeight = 148;
// The start of an arc that would begin at exactly 0 degrees.
constexpr double JustAboveZero = 0.0001;
// Room for an arm's label beyond its tip, in logical units: a label above the tip rises up to
// 15 (an upright arm's), one below it starts 5 under the tip and is one line high.
constexpr double LabelAbove = 15;
constexpr double LabelBelow = 16;
// The first height clear of the heading at y 30 of the angle constructions.
constexpr double BelowHeading = 41;
// How far the labels of a construction's base line reach on the side away from the angle.
constexpr double BaseLineLabels = 20;

QString StepCaption(int step) { return QStringLiteral("Step %1.").arg(step); }

// A text with the degree sign after it.
QString Degrees(const QString& text) { return text + DegreeSign(); }

float Radians(double degrees) { return static_cast<float>(degrees * RadiansPerDegree); }

// Whether the parts drawn from `vertex` at `scale` of their length keep out of `block` (the list
// of steps), in logical units. A tip's label counts as a box from 25 left of the tip to 50 right
// of it and LabelAbove above it to LabelBelow below it.
bool ClearOf(const QRectF& block, QPointF vertex, const std::vector<Geometry::Part>& parts, double scale,
             bool mirrored, double scaleY) {
  for (const Geometry::Part& part : parts) {
    const double rise = part.length * scale * SinDegrees(part.degrees) / scaleY;
    const QPointF tip(vertex.x() + part.length * scale * CosDegrees(part.degrees),
                      vertex.y() + (mirrored ? rise : -rise));
    for (int i = 0; i <= 50; ++i)
      if (block.contains(vertex + (tip - vertex) * (i / 50.0))) return false;
    if (part.labelled && block.intersects(QRectF(QPointF(tip.x() - 25, tip.y() - LabelAbove),
                                                 QPointF(tip.x() + 50, tip.y() + LabelBelow))))
      return false;
  }
  return true;
}

}  // namespace

// The step mechanism every construction shares. Made before any step is drawn: StepIndex wraps
// to 0 at the construction's number of steps and the button names step 2. Step 1 is always
// drawn; step k when the whole construction is shown or StepIndex has reached k - 1. A step's
// block that is drawn names the step the next click adds ("Step 1." after the last step).
class Geometry::Steps {
 public:
  Steps(Geometry& window, int16_t count) : window_(window), count_(count) {
    if (window_.StepIndex >= count_ || window_.StepIndex < 0) window_.StepIndex = 0;
    window_.setTriggerCaption(0, StepCaption(2));
  }

  // Whether step k is drawn; the button is left as it is (a panel that does not lead).
  bool shown(int k) const { return k <= 1 || !window_.Stepping || window_.StepIndex >= k - 1; }

  // Whether step k is drawn; when it is, the button names the step after it.
  bool begin(int k) {
    if (!shown(k)) return false;
    window_.setTriggerCaption(0, StepCaption(k >= count_ ? 1 : k + 1));
    return true;
  }

 private:
  Geometry& window_;
  int16_t count_;
};

Geometry::Geometry() : TopicWindow(QStringLiteral("Geometry"), QStringLiteral("GEOMETRY"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Geometry::SubTopics() const {
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QStringList stepButton = {StepCaption(1)};
  const SubTopicRow plain = {tools, stepButton, {}};
  const SubTopicRow angle = {tools,
                             stepButton,
                             {{QStringLiteral("Angle ") + AngleLetter(), &Geometry::Angle, 50,
                               QStringLiteral("Angle."), LabelForm::Angle, AtMost(90).then(AtLeast(10))}}};
  static const SubTopicTable table = {{plain, plain, plain, angle, angle, plain, angle, plain, plain}};
  return table;
}

void Geometry::SetDefaults() {
  TopicWindow::SetDefaults();
  StepIndex = 0;
  Stepping = false;
}

void Geometry::TakeInput(int32_t subTopic, int16_t index, double value) {
  TopicWindow::TakeInput(subTopic, index, value);
  const InputRow* input = SubTopics().input(subTopic, index);
  if (input != nullptr && std::isfinite(value) && value != std::nearbyint(value))
    ShowInLabel(InputLabel(index), input->labelText(*this));
}

void Geometry::Trigger_Click(int16_t) {
  CurrentForm = this;
  ++StepIndex;
  if (!Stepping) {
    Stepping = true;
    StepIndex = 0;
  }
  results();
}

void Geometry::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      BisectingALinePage();
      break;
    case 1:
      PerpendicularLinePage();
      break;
    case 2:
      DividingLongerLengthsPage();
      break;
    case 3:
      BisectingAnAnglePage();
      break;
    case 4:
      CentreOfRhombusPage();
      break;
    case 5:
      CentreOfACirclePage();
      break;
    case 6:
      RepeatingAnAnglePage();
      break;
    case 7:
      FixedAngles30And60Page();
      break;
    case 8:
      FixedAngles90And45Page();
      break;
    default:
      break;
  }
}

// --- Drawing helpers ---

bool Geometry::mirrored() const {
  const bool onAngle = currentSubTopic() == 3 || currentSubTopic() == 4 || currentSubTopic() == 6;
  return onAngle && Angle < 0;
}

double Geometry::direction(double degrees) const {
  // Within 0 to 360, so that a mirrored arm's label stands below its tip.
  return mirrored() ? DegreesInTurn(-degrees) : degrees;
}

int16_t Geometry::baseLine(int16_t usual, double rise, double near, double top) const {
  if (OutputBox == nullptr) return usual;
  const double above = mirrored() ? near : rise + LabelAbove;
  const double below = mirrored() ? rise + LabelBelow : near;
  const double highest = std::ceil(top + above);
  const double lowest = std::floor(OutputBox->scaleHeight() / ScaleY - below);
  return static_cast<int16_t>(std::min(std::max(static_cast<double>(usual), highest), lowest));
}

std::pair<int16_t, double> Geometry::fitBelowSteps(const QRectF& steps, double x, int16_t usual, double rise,
                                                   const std::vector<Part>& parts) const {
  const int16_t line = baseLine(usual, rise, BaseLineLabels, BelowHeading);
  if (OutputBox == nullptr || ClearOf(steps, QPointF(x, line), parts, 1.0, mirrored(), ScaleY))
    return {line, 1.0};
  const double foot = OutputBox->scaleHeight() / ScaleY;
  const double room = foot - steps.bottom() - BaseLineLabels - (mirrored() ? LabelBelow : LabelAbove);
  const double scale = rise > 0 ? std::clamp(room / rise, 0.0, 1.0) : 1.0;
  return {baseLine(usual, rise * scale, BaseLineLabels, steps.bottom()), scale};
}

void Geometry::arc(QPoint centre, double radius, int32_t colour, double from, double to,
                   int16_t style) const {
  double start = DegreesInTurn(mirrored() ? -to : from);
  const double end = DegreesInTurn(mirrored() ? -from : to);
  if (start == 0) start = JustAboveZero;
  DrawCircle(style, static_cast<float>(centre.x()), static_cast<float>(centre.y()),
             static_cast<float>(std::fabs(radius)), colour, Radians(start), Radians(end), 0);
}

QPoint Geometry::arm(int16_t style, QPoint from, int16_t length, double degrees, int32_t colour,
                     int16_t arrow, const QString& label, int16_t bold) const {
  DrawLabelledVector(style, static_cast<int16_t>(from.x()), static_cast<int16_t>(from.y()), length,
                     static_cast<float>(direction(degrees)), colour, arrow, label, bold);
  // The pen holds the tip in whole logical units.
  return {static_cast<int>(std::lround(OutputBox->currentX())),
          static_cast<int>(std::lround(OutputBox->currentY()))};
}

void Geometry::markAngle(QPoint v, double reach) const {
  // The symbol stands in the corner between the base line and the bisector (or diagonal) the
  // construction draws, no further out than 75; an angle too narrow for that has it just beyond
  // the arm, past the arc.
  CornerPlace place{40, reach};
  place.size = 10;
  place.bold = Bold;
  place.farthest = 75;
  place.aside = direction(PageDirection(std::abs(Angle) + 15, ScaleY));
  place.away = 48;
  const double bisector = direction(PageDirection(std::abs(Angle) / 2.0, ScaleY));
  PrintCornerLabel(v, mirrored() ? bisector : 0, mirrored() ? 0 : bisector, AngleLetter(), 1, place);
  arc(v, 40, 1, 0.001, std::abs(Angle), 2);
}

void Geometry::besideArm(QPoint point, double towards, const QString& label, int32_t colour,
                         int16_t bold) const {
  // The label's middle stands 12 units from the point in the direction `towards`.
  constexpr double away = 12;
  const double across = CosDegrees(towards) * away;
  const double up = (mirrored() ? -1 : 1) * SinDegrees(towards) * away;
  PrintText(static_cast<int16_t>(std::lround(point.x() + across - 5)),
            static_cast<int16_t>(std::lround(point.y() - up - 6)), label, colour, 8, bold);
}

void Geometry::markBisection(int16_t x1, int16_t x2, int16_t y, const QString& text, int32_t colour) const {
  DrawLine(0, x2, y - 13, 0, 0, 25, 12, BoxKind::Line);
  DrawLine(0, x1, y - 13, 0, 0, 25, 12, BoxKind::Line);
  DrawDot2(x2, y, 12);
  DrawDot2(x1, y, 12);
  DrawLine(0, x1 + 25, y - 38, 0, 0, 75, 1, BoxKind::Line);
  PrintText(static_cast<int16_t>(x2 + 5), static_cast<int16_t>(y + 20), text, colour, 8, Regular);
  arc({x1, y}, 35, 12, 30, 55);
  arc({x2, y}, 35, 12, 125, 150);
  arc({x1, y}, 35, 12, 305, 330);
  arc({x2, y}, 35, 12, 210, 240);
}

void Geometry::endConstruction() { beginCalcPage(); }

// --- The constructions on a straight line ---

void Geometry::BisectingALinePage() {
  setPageCaption(QStringLiteral("Bisecting a Line at Right Angles."));
  Calcbox->setHeightPx(CalcHeight);
  const QPoint m(330, 150);
  constexpr int16_t radius = 140;  // 0.7 of the base length 200
  DrawDot3(15, 260, 2);
  DrawDot3(15, 275, 2);
  PrintText(30, 253, QStringLiteral("Compasses point,"), 8, 8, Regular);
  PrintText(30, 268, QStringLiteral("i.e. centre of radius."), 8, 8, Regular);
  Steps steps(*this, 3);
  PrintText(30, 285, QStringLiteral("Line lengths are unimportant."), 8, 8, Regular);
  PrintText(30, 300, QStringLiteral("Choose any convenient radius to scribe the arcs."), 8, 8, Regular);

  PrintText(20, 30, QStringLiteral("Steps to bisect line A-B"), 1, 8, Bold, LineUnderline);
  PrintText(20, 50, QStringLiteral("1. Draw the line to be bisected."), 1, 8, Regular);
  const QPoint b(m.x() + 100, m.y()), a(m.x() - 100, m.y());
  DrawLine(0, m.x(), m.y(), 0, 100, 0, 0, BoxKind::Line);
  DrawDot3(b.x(), b.y(), 2);
  PrintText(b.x(), 155, QStringLiteral("B"), 2, 8, Regular);
  DrawLine(0, m.x(), m.y(), 0, -100, 0, 0, BoxKind::Line);
  DrawDot3(a.x(), a.y(), 2);
  PrintText(a.x() - 5, 155, QStringLiteral("A"), 2, 8, Regular);

  if (steps.begin(2)) {
    PrintText(20, 65, QStringLiteral("2. Scribe arcs from A and B."), 1, 8, Regular);
    arm(2, a, radius, 45, 6, 0, QString(), Regular);
    arm(2, b, radius, 135, 6, 0, QString(), Regular);
    arm(2, a, radius, 315, 6, 0, QString(), Regular);
    arm(2, b, radius, 225, 6, 0, QString(), Regular);
    arc(a, radius, 12, 40, 50);
    arc(b, radius, 12, 130, 140);
    arc(a, radius, 12, 310, 320);
    arc(b, radius, 12, 220, 230);
  }
  if (steps.begin(3)) {
    PrintText(20, 80, QStringLiteral("3. Draw line J-K."), 1, 8, Regular);
    PrintTextCentred(330, 25, QStringLiteral("J"), 1, 8, Bold);
    PrintTextCentred(330, 265, QStringLiteral("K"), 1, 8, Bold);
    DrawLine(0, 330, 260, 0, 0, -220, 1, BoxKind::Line);
    DrawLine(0, m.x(), m.y(), 0, 12, 10, 9, BoxKind::Outline);
  }
  endConstruction();
}

void Geometry::PerpendicularLinePage() {
  setPageCaption(QStringLiteral("Construct a Perpendicular Line."));
  Calcbox->setHeightPx(CalcHeight);
  const QPoint m(330, 150);
  constexpr int16_t radius = 140;
  PrintText(20, 30, QStringLiteral("Steps to construct Perpendicular."), 1, 8, Bold, LineUnderline);
  PrintText(20, 50, QStringLiteral("1. Draw the Line X-Y."), 1, 8, Regular);
  Steps steps(*this, 5);

  DrawLine(0, m.x(), m.y(), 0, 150, 0, 0, BoxKind::Line);
  PrintText(480, 155, QStringLiteral("Y"), 2, 8, Bold);
  DrawLine(0, m.x(), m.y(), 0, -150, 0, 0, BoxKind::Line);
  PrintText(175, 155, QStringLiteral("X"), 2, 8, Bold);

  const QPoint p(330, 74), a(230, 150), b(430, 150), c(330, 226);
  if (steps.begin(2)) {
    PrintText(20, 65, QStringLiteral("2. Choose compass point P."), 1, 8, Regular);
    PrintText(340, 65, QStringLiteral("P"), 9, 8, Bold);
    DrawDot3(p.x(), p.y(), 9);
  }
  if (steps.begin(3)) {
    PrintText(20, 80, QStringLiteral("3. Draw two arcs A and B."), 1, 8, Regular);
    DrawLine(2, p.x(), p.y(), -1, a.x(), a.y(), 6, BoxKind::Line);
    DrawLine(2, p.x(), p.y(), -1, b.x(), b.y(), 6, BoxKind::Line);
    arc(p, radius, 12, 215, 235);
    arc(p, radius, 12, 305, 325);
    DrawDot3(a.x(), a.y(), 12);
    PrintText(a.x(), 155, QStringLiteral("A"), 12, 8, Bold);
    DrawDot3(b.x(), b.y(), 12);
    PrintText(b.x(), 155, QStringLiteral("B"), 12, 8, Bold);
  }
  if (steps.begin(4)) {
    PrintText(20, 95, QStringLiteral("4. Draw two further arcs point C."), 1, 8, Regular);
    DrawLine(2, c.x(), c.y(), -1, a.x(), a.y(), 6, BoxKind::Line);
    DrawLine(2, c.x(), c.y(), -1, b.x(), b.y(), 6, BoxKind::Line);
    arc(a, radius, 6, 305, 325);
    arc(b, radius, 6, 215, 235);
    PrintText(340, 222, QStringLiteral("C"), 6, 8, Bold);
    DrawDot3(c.x(), c.y(), 6);
  }
  if (steps.begin(5)) {
    PrintText(20, 110, QStringLiteral("5. From C to P, construct perpendicular."), 1, 8, Regular);
    DrawLine(0, m.x(), m.y(), 0, 0, -110, 1, BoxKind::Line);
    DrawLine(0, m.x(), m.y(), 0, 12, -10, 8, BoxKind::Outline);
    DrawLine(2, m.x(), m.y(), 0, 0, 110, 6, BoxKind::Line);
  }
  endConstruction();
}

// --- Three ways to find the middle of a long distance ---

void Geometry::DividingLongerLengthsPage() {
  setPageCaption(QStringLiteral("Dividing Longer Lengths or Distances."));
  Calcbox->setHeightPx(CalcHeight);
  DrawLine(0, 250, 20, 0, 0, 280, 6, BoxKind::Line);
  DrawLine(0, 250, 140, 0, 420, 0, 6, BoxKind::Line);
  Steps steps(*this, 4);

  // The wall, measured with a stick from the top and from the bottom.
  PrintText(20, 15, QStringLiteral("1. Inside vertical."), 0, 8, Bold);
  PrintText(130, 27, QStringLiteral("A"), 9, 8, Bold);
  PrintText(130, 290, QStringLiteral("B"), 9, 8, Bold);
  DrawLine(0, 50, 40, 0, 125, 0, 8, BoxKind::Line);
  DrawLine(0, 50, 290, 0, 125, 0, 8, BoxKind::Line);
  DrawLine(0, 130, 40, 0, 3, 250, 9, BoxKind::Filled);
  if (steps.shown(2)) {
    DrawLine(0, 100, 40, 0, 3, 135, 11, BoxKind::Filled);
    DrawLine(2, 100, 175, 0, 100, 0, 8, BoxKind::Line);
  }
  if (steps.shown(3)) {
    DrawLine(0, 110, 290, 0, 3, -135, 13, BoxKind::Filled);
    DrawLine(2, 110, 155, 0, 90, 0, 8, BoxKind::Line);
    PrintText(180, 158, QStringLiteral("Overlap"), 8, 8, Regular);
  }

  // The running track, measured with a rope from either end.
  PrintText(420, 115, QStringLiteral("2. Sports Field Running Track."), 0, 8, Bold);
  DrawLine(0, 300, 20, 0, 0, 55, 6, BoxKind::Line);
  DrawLine(0, 650, 20, 0, 0, 55, 6, BoxKind::Line);
  DrawLine(0, 300, 48, 0, 350, 0, 0, BoxKind::Line);
  if (steps.shown(2)) {
    arm(2, {650, 48}, 200, 190, 9, 0, QStringLiteral("A"), Bold);
    arc({650, 48}, 200, 12, 170, 190);
    PrintText(345, 15, QStringLiteral("Rope lines."), 9, 8, Regular);
    DrawDot3(650, 48, 9);
  }
  if (steps.shown(3)) {
    arm(2, {300, 48}, 200, 10, 9, 0, QStringLiteral("B"), Bold);
    arc({300, 48}, 200, 12, 350, 10);
    DrawDot3(300, 48, 9);
    PrintText(455, 88, QStringLiteral("Overlap"), 8, 8, Regular);
  }

  // Subdividing, which leads the step button.
  PrintText(560, 285, QStringLiteral("3. Subdividing."), 0, 8, Bold);
  DrawLine(0, 300, 160, 0, 0, 125, 6, BoxKind::Line);
  DrawLine(0, 650, 160, 0, 0, 55, 6, BoxKind::Line);
  DrawLine(0, 300, 188, 0, 350, 0, 0, BoxKind::Line);
  if (steps.begin(2)) arm(0, {650, 180}, 200, 180, 9, FlagTrue, QStringLiteral("A"), Bold);
  if (steps.begin(3)) {
    arm(0, {300, 170}, 200, 0, 9, FlagTrue, QStringLiteral("B"), Bold);
    markBisection(450, 500, 238, QStringLiteral("Bisect distance A-B"), 9);
  }
  if (steps.begin(4)) {
    arm(0, {300, 220}, 115, 0, 5, FlagTrue, QStringLiteral("D"), Bold);
    arm(0, {475, 230}, 110, 180, 5, FlagTrue, QStringLiteral("C"), Bold);
    markBisection(365, 415, 278, QStringLiteral("Further bisect C-D"), 5);
  }
  endConstruction();
}

// --- The constructions on the typed angle ---

void Geometry::BisectingAnAnglePage() {
  setPageCaption(QStringLiteral("Bisecting an Angle."));
  Calcbox->setHeightPx(CalcHeight);
  Steps steps(*this, 4);
  const double theta = std::abs(Angle);
  // The figure's furthest tip is that of the arm O-X or of the bisector O-C; the labels of O, Y
  // and B and the angle's symbol stand the other side of the base line. Where the figure would
  // run into the list of steps it stands below the list, shrunk to the room left.
  const double rise = std::max(300 * SinDegrees(theta), 450 * SinDegrees(theta / 2)) / ScaleY;
  const std::vector<Part> parts = {{300, theta, true}, {450, theta / 2, true}, {300, 0, true}};
  const auto [line, scale] = fitBelowSteps(QRectF(0, 0, 300, 125), 150, 275, rise, parts);
  const auto length = static_cast<int16_t>(std::lround(300 * scale));
  // One setting of the compasses, scaled with the figure: from O to A and B, halfway along the
  // arms, and again from A and B, so that the arcs from A and B cross on the bisector.
  const auto radius = static_cast<int16_t>(length / 2);
  const QPoint o(150, line);
  markAngle(o, length);
  PrintText(20, 30, Degrees(QStringLiteral("Steps to bisect an angle of ") + SignedText(Angle)), 1, 8, Bold,
            LineUnderline);
  PrintText(20, 50, QStringLiteral("1. Draw the lines for the angle to be bisected."), 1, 8, Regular);

  DrawDot3(o.x(), o.y(), 9);
  PrintText(o.x() - 15, o.y() - 5, QStringLiteral("O"), 9, 8, Bold);
  const QPoint x = arm(0, o, length, theta, 8, 0, Degrees(QStringLiteral("X ") + SignedText(Angle)), Bold);
  DrawDot3(x.x(), x.y(), 12);
  const QPoint y = arm(0, o, length, 0, 8, 0, QStringLiteral("Y"), Bold);
  DrawDot3(y.x(), y.y(), 12);

  QPoint a, b;
  if (steps.begin(2)) {
    PrintText(20, 70, QStringLiteral("2. Scribe arcs from O to cut the arms at A and B."), 1, 8, Regular);
    // A and B lie halfway along their arms, where the arcs cross them: their labels stand off the
    // arms outside the angle, clear of the arcs.
    a = arm(0, o, radius, theta, 5, 0, QString(), Bold);
    DrawDot3(a.x(), a.y(), 5);
    besideArm(a, theta + 50, QStringLiteral("A"), 5);
    b = arm(0, o, radius, 0, 5, 0, QString(), Bold);
    DrawDot3(b.x(), b.y(), 5);
    besideArm(b, 320, QStringLiteral("B"), 5);
    arc(o, radius, 12, theta - 10, theta + 10);
    arc(o, radius, 12, 350, 10);
  }
  if (steps.begin(3)) {
    PrintText(20, 90, QStringLiteral("3. From points A and B scribe two further arcs."), 1, 8, Regular);
    arc(a, radius, 9, 350, 10);
    arc(b, radius, 9, theta - 10, theta + 10);
  }
  if (steps.begin(4)) {
    PrintText(20, 110, QStringLiteral("4. Draw line O - C through intersection."), 1, 8, Regular);
    const QPoint c = arm(0, o, length * 3 / 2, theta / 2, 1, 0,
                         Degrees(QStringLiteral("C ") + SignedText(Angle / 2.0)), Bold);
    DrawDot3(c.x(), c.y(), 1);
    arm(2, a, radius, 0, 6, 0, QString(), Regular);
    arm(2, b, radius, theta, 6, 0, QString(), Regular);
  }
  endConstruction();
}

void Geometry::CentreOfRhombusPage() {
  setPageCaption(QStringLiteral("Finding the Centre of Rhombus."));
  Calcbox->setHeightPx(CalcHeight);
  const double theta = std::abs(Angle);
  // B and C lie furthest from A-D; the labels of A and D and the angle's symbol stand the other
  // side. Where the figure would run into the list of steps it stands below it, shrunk to fit.
  const std::vector<Part> parts = {{225, theta, true}, {450 * CosDegrees(theta / 2), theta / 2, true}};
  const auto [line, scale] =
      fitBelowSteps(QRectF(0, 0, 180, 80), 150, 250, 225 * SinDegrees(theta) / ScaleY, parts);
  const auto side = static_cast<int16_t>(std::lround(225 * scale));
  const QPoint a(150, line);
  PrintText(20, 30, QStringLiteral("Steps to find centre."), 1, 8, Bold, LineUnderline);
  PrintText(20, 50, QStringLiteral("1. Construct the Rhombus."), 1, 8, Regular);
  markAngle(a, side);
  Steps steps(*this, 2);

  DrawDot3(a.x(), a.y(), 9);
  PrintText(a.x() - 15, a.y() - 5, QStringLiteral("A"), 0, 8, Regular);
  const QPoint b = arm(0, a, side, theta, 0, 0, QStringLiteral("B"), Regular);
  DrawDot3(b.x(), b.y(), 9);
  // The side D-C leaves D upwards: D's label stands outside the figure, beside the base line.
  const QPoint d = arm(0, a, side, 0, 0, 0, QString(), Regular);
  DrawDot3(d.x(), d.y(), 9);
  besideArm(d, 270, QStringLiteral("D"), 0, Regular);
  if (steps.shown(2)) DrawLine(1, b.x(), b.y(), -1, d.x(), d.y(), 12, BoxKind::Line);
  const QPoint c = arm(0, b, side, 0, 0, 0, QStringLiteral("C"), Regular);
  DrawDot3(c.x(), c.y(), 9);
  arm(0, d, side, theta, 0, 0, QString(), Regular);

  if (steps.begin(2)) {
    PrintText(20, 65, QStringLiteral("2. Connect the diagonals."), 1, 8, Regular);
    DrawLine(1, a.x(), a.y(), -1, c.x(), c.y(), 12, BoxKind::Line);
  }
  endConstruction();
}

void Geometry::RepeatingAnAnglePage() {
  setPageCaption(QStringLiteral("Repeating an angle."));
  Calcbox->setHeightPx(CalcHeight);
  const double theta = std::abs(Angle);
  constexpr int16_t r = 75, copyArm = 150;
  // The copy's line C-D: the arm J-K or the arc about J (a quarter turn at its height) reaches
  // furthest from it; the labels of C, D, J and Q stand up to 16 units the other side of it (above
  // it when mirrored, clear of the copy); the figure keeps below the list of steps, which ends at
  // y 131.
  const double reach = std::max(copyArm * SinDegrees(theta), static_cast<double>(r));
  const int16_t line = baseLine(270, reach / ScaleY, 16, 131);
  const int16_t labelY = static_cast<int16_t>(mirrored() ? line - 15 : line + 5);
  const QPoint o(50, 150), j(350, line), q(425, line);
  // The chord X-Y of the arc at O, and the direction from Q to R on the copy.
  const double chord = 2.0 * r * SinDegrees(theta / 2.0);
  const double phi = CInt(180.0 - (90.0 - theta / 2.0));
  // One blank between "of" and the angle, whatever its sign.
  PrintText(320, 10, Degrees(QStringLiteral("Steps to copy an angle of ") + SignedText(Angle).trimmed()), 1,
            8, Bold, LineUnderline);
  PrintText(320, 30, QStringLiteral("1. Draw the lines for the angle to be copied A-O-B."), 1, 8, Regular);
  Steps steps(*this, 7);

  arm(0, o, 150, theta / 2.0, 0, 0, QStringLiteral("A"), Bold);
  arm(0, o, 150, -theta / 2.0, 0, 0, QStringLiteral("B"), Bold);
  PrintText(35, 145, QStringLiteral("O"), 0, 8, Bold);
  arc(o, 20, 9, 360.0 - theta / 2.0, theta / 2.0);

  QPoint x, y;
  if (steps.begin(2)) {
    PrintText(320, 45, QStringLiteral("2. Draw an arc to determine points X and Y."), 1, 8, Regular);
    // X and Y stand left of their points, clear of the arms: above the upper point and below the
    // lower one, whichever of them the mirror puts there.
    x = arm(0, o, r, theta / 2.0, 0, 0, QString(), Regular);
    y = arm(0, o, r, 360.0 - theta / 2.0, 0, 0, QString(), Regular);
    const QPoint& upper = x.y() <= y.y() ? x : y;
    const QPoint& lower = x.y() <= y.y() ? y : x;
    PrintText(upper.x() - 10, upper.y() - 16, &upper == &x ? QStringLiteral("X") : QStringLiteral("Y"), 9, 8,
              Bold);
    PrintText(lower.x() - 10, lower.y() + 5, &lower == &x ? QStringLiteral("X") : QStringLiteral("Y"), 9, 8,
              Bold);
    DrawDot3(x.x(), x.y(), 12);
    DrawDot3(y.x(), y.y(), 12);
    arc(o, r, 12, 360.0 - theta / 2.0, theta / 2.0);
  }
  if (steps.begin(3)) {
    PrintText(320, 60, QStringLiteral("3. Draw line C to D."), 1, 8, Regular);
    DrawLine(0, 250, line, -1, 650, line, 0, BoxKind::Line);
    PrintText(250, labelY, QStringLiteral("C"), 9, 8, Bold);
    PrintText(650, labelY, QStringLiteral("D"), 9, 8, Bold);
  }
  if (steps.begin(4)) {
    PrintText(320, 75, QStringLiteral("4. Repeat the O,X radius centred on J, beginning at Q."), 1, 8,
              Regular);
    arc(j, r, 12, JustAboveZero, 120);
    PrintText(350, labelY, QStringLiteral("J"), 2, 8, Bold);
    DrawDot3(q.x(), q.y(), 12);
    DrawDot3(j.x(), j.y(), 2);
    arm(2, j, r, theta / 2.0, 8, FlagTrue, QString(), Regular);
  }
  if (steps.begin(5)) {
    PrintText(320, 90, QStringLiteral("5. Using compasses copy the distance X to Y."), 1, 8, Regular);
    DrawLine(2, x.x(), x.y(), -1, y.x(), y.y(), 6, BoxKind::Line);
    PrintText(425, labelY, QStringLiteral("Q"), 12, 8, Bold);
  }
  if (steps.begin(6)) {
    PrintText(320, 105, QStringLiteral("6. Draw arc using distance X to Y to cut radius at R."), 1, 8,
              Regular);
    // R stands beyond the tip, where the arc that cuts the radius does not run.
    const QPoint tip = arm(2, q, CInt(chord), phi, 8, 0, QString(), Bold);
    besideArm(tip, phi, QStringLiteral("R"), 8);
    arc(q, chord, 12, phi - 10, phi + 10);
  }
  if (steps.begin(7)) {
    PrintText(320, 120, QStringLiteral("7. Draw line J,K to reproduce original angle."), 1, 8, Regular);
    arm(0, j, copyArm, theta, 9, 0, QStringLiteral("K"), Bold);
  }
  endConstruction();
}

// --- The fixed angles ---

void Geometry::CentreOfACirclePage() {
  setPageCaption(QStringLiteral("Finding the Centre of a Circle."));
  Calcbox->setHeightPx(CalcHeight);
  Steps steps(*this, 3);
  // Vertical sizes that must come out true on the picture are divided by ScaleY.
  const double half = 100.0 / ScaleY;
  PrintText(20, 30, QStringLiteral("Steps to find centre."), 1, 8, Bold, LineUnderline);
  PrintText(20, 50, QStringLiteral("1. Draw the circle."), 1, 8, Regular);
  DrawCircle(-3, 425, 150, 100, 14, 0, 0, 0);
  if (steps.begin(2)) {
    PrintText(20, 65, QStringLiteral("2. Construct a box around the circle."), 1, 8, Regular);
    DrawLine(0, 325, static_cast<float>(150 - half), 0, 200, static_cast<float>(2 * half), 6,
             BoxKind::Outline);
  }
  if (steps.begin(3)) {
    PrintText(20, 80, QStringLiteral("3. Connect the corners to form diagonals."), 1, 8, Regular);
    DrawLine(1, 325, static_cast<float>(150 + half), -1, 525, static_cast<float>(150 - half), 12,
             BoxKind::Line);
    DrawLine(1, 525, static_cast<float>(150 + half), -1, 325, static_cast<float>(150 - half), 12,
             BoxKind::Line);
  }

  // The other method, always complete: the bisector of a right angle whose arms touch the circle.
  DrawCircle(0, 100, static_cast<float>(280 - half / 2), 50, 8, 0, 0, 0);
  DrawLine(0, 50, 280, 0, 0, static_cast<float>(-half), 9, BoxKind::Line);
  DrawLine(0, 50, 280, 0, 100, 0, 9, BoxKind::Line);
  DrawVector(0, 50, 280, 150, 45, 12, 0);
  DrawDot2(50, 280, 12);
  DrawVector(0, 250, 241, 180, 160, 6, 0);
  DrawVector(0, 250, 241, 180, 199, 6, 0);
  DrawDot2(250, 241, 6);
  DrawLine(0, 250, 241, 0, -180, 0, 2, BoxKind::Line);
  PrintText(50, 295, QStringLiteral("Bisecting angles method."), 0, 8, Regular, LineUnderline);
  endConstruction();
}

void Geometry::FixedAngles30And60Page() {
  setPageCaption(QStringLiteral("Draw Fixed Angles of 30") + DegreeSign() + QStringLiteral(" and 60") +
                 DegreeSign() + QStringLiteral("."));
  Calcbox->setHeightPx(CalcHeight);
  const QPoint p(325, 275), q(475, 275), d(400, 275);
  constexpr int16_t length = 300, r = 150;
  // The chord of 60 degrees equals the radius: P, Q and R form an equilateral triangle.
  const int16_t chord = CInt(2.0 * r * SinDegrees(30));
  const double phi = 120;
  PrintText(30, 10,
            Degrees(QStringLiteral("Steps to construct 30")) + Degrees(QStringLiteral(" and 60")) +
                QStringLiteral(" angles."),
            1, 8, Bold, LineUnderline);
  PrintText(30, 30, QStringLiteral("1. Begin with a base line A - B."), 1, 8, Regular);
  Steps steps(*this, 7);

  DrawLine(0, 225, 275, 0, 400, 0, 0, BoxKind::Line);
  PrintText(225, 280, QStringLiteral("A"), 9, 8, Bold);
  PrintText(625, 280, QStringLiteral("B"), 9, 8, Bold);
  QPoint c;
  if (steps.begin(2)) {
    PrintText(30, 45, QStringLiteral("2. Draw suitable radius centred on P beginning at Q."), 1, 8, Regular);
    arc(p, r, 12, JustAboveZero, 120);
    DrawDot3(p.x(), p.y(), 5);
    PrintText(325, 280, QStringLiteral("P"), 5, 8, Bold);
    DrawDot3(q.x(), q.y(), 12);
    PrintText(475, 280, QStringLiteral("Q"), 12, 8, Bold);
  }
  if (steps.begin(3)) {
    PrintText(30, 60, QStringLiteral("3. Scribe an arc of same radius from Q."), 1, 8, Regular);
    const QPoint rr = arm(2, q, chord, phi, 6, 0, QString(), Regular);
    DrawDot3(rr.x(), rr.y(), 12);
    PrintText(rr.x() - 10, rr.y() - 20, QStringLiteral("R"), 12, 8, Bold);
    arc(q, chord, 12, phi - 10, phi + 10);
  }
  if (steps.begin(4)) {
    PrintText(30, 75, Degrees(QStringLiteral("4. Construct 60")) + QStringLiteral(" line P-R."), 1, 8,
              Regular);
    arm(0, p, length * 3 / 4, 60, 9, 0, Degrees(QStringLiteral("60")), Regular);
  }
  if (steps.begin(5)) {
    PrintText(30, 90, QStringLiteral("5. Draw arcs C,D from point P."), 1, 8, Regular);
    arc(p, r / 2, 2, 50, 70);
    c = arm(2, p, r / 2, 60, 9, 0, QString(), Regular);
    arc(p, r / 2, 2, 350, 10);
    DrawDot3(c.x(), c.y(), 2);
    DrawDot3(d.x(), d.y(), 2);
    PrintText(c.x() - 10, c.y() - 20, QStringLiteral("C"), 2, 8, Bold);
    PrintText(400, 280, QStringLiteral("D"), 2, 8, Bold);
  }
  if (steps.begin(6)) {
    PrintText(30, 105, QStringLiteral("6. Scribe arcs at point E from C and D."), 1, 8, Regular);
    arm(2, c, r, 15, 6, 0, QString(), Regular);
    arc(c, r, 12, 5, 25);
    const QPoint e = arm(2, d, r, 45, 6, 0, QString(), Regular);
    arc(d, r, 12, 35, 55);
    DrawDot3(e.x(), e.y(), 2);
    PrintText(e.x() + 10, e.y() - 20, QStringLiteral("E"), 2, 8, Bold);
  }
  if (steps.begin(7)) {
    PrintText(30, 120,
              Degrees(QStringLiteral("7. Join points P and E to bisect 60")) + QStringLiteral(" angle."), 1,
              8, Regular);
    arm(0, p, length, 30, 2, 0, Degrees(QStringLiteral("30")), Regular);
  }
  endConstruction();
}

void Geometry::FixedAngles90And45Page() {
  setPageCaption(QStringLiteral("Draw Fixed Angles of 90") + DegreeSign() + QStringLiteral(" and 45") +
                 DegreeSign() + QStringLiteral("."));
  Calcbox->setHeightPx(CalcHeight);
  const QPoint p(170, 275), q(320, 275);
  constexpr int16_t length = 300, r = 150;
  // A above P and B right of it, each `across` from P on the picture: the arcs C meet at 45 degrees.
  const double across = r * ScaleY;
  const QPoint a(p.x(), p.y() - r), b(p.x() + CInt(across), p.y());
  const double chord = 2.0 * r * SinDegrees(30);
  const int16_t step = CInt(chord);
  // The step texts of this construction are one size smaller than the heading.
  const auto stepText = [](int16_t y, const QString& text) { PrintText(430, y, text, 1, 7, Regular); };
  PrintText(430, 10,
            Degrees(QStringLiteral("Steps to construct 45")) + Degrees(QStringLiteral(" and 90")) +
                QStringLiteral(" angles."),
            1, 8, Bold, LineUnderline);
  stepText(30, QStringLiteral("1. Begin with a base line J - K."));
  Steps steps(*this, 8);

  DrawLine(0, 70, 275, 0, 400, 0, 0, BoxKind::Line);
  PrintText(70, 280, QStringLiteral("J"), 9, 8, Bold);
  PrintText(470, 280, QStringLiteral("K"), 9, 8, Bold);
  QPoint e, f;
  if (steps.begin(2)) {
    stepText(45, QStringLiteral("2. Draw suitable radius centred on P from Q."));
    arc(p, r, 12, JustAboveZero, 180);
    DrawDot3(p.x(), p.y(), 2);
    PrintText(170, 280, QStringLiteral("P"), 2, 8, Bold);
    DrawDot3(q.x(), q.y(), 12);
    PrintText(320, 280, QStringLiteral("Q"), 12, 8, Bold);
  }
  if (steps.begin(3)) {
    stepText(60, QStringLiteral("3. With same radius scribe arcs E and F."));
    e = arm(2, q, step, 120, 6, 0, QString(), Regular);
    arc(q, chord, 12, 115, 125);
    DrawLine(2, e.x(), e.y(), 0, -step, 0, 6, BoxKind::Line);
    f = QPoint(e.x() - step, e.y());
    arc(e, chord, 12, 175, 185);
    DrawDot3(e.x(), e.y(), 12);
    DrawDot3(f.x(), f.y(), 12);
    PrintText(e.x(), e.y() - 20, QStringLiteral("E"), 12, 8, Bold);
    PrintText(f.x(), f.y() - 20, QStringLiteral("F"), 12, 8, Bold);
  }
  if (steps.begin(4)) {
    stepText(75, QStringLiteral("4. Construct intersect G from points E and F."));
    arm(2, f, step, 60, 6, 0, QString(), Regular);
    arc(f, chord, 12, 55, 65);
    const QPoint g = arm(2, e, step, 120, 6, 0, QString(), Regular);
    arc(e, chord, 12, 115, 125);
    PrintText(g.x() + 10, g.y() - 20, QStringLiteral("G"), 12, 8, Bold);
  }
  if (steps.begin(5)) {
    stepText(90, Degrees(QStringLiteral("5. Draw 90")) + QStringLiteral(" angle, from P through G."));
    arm(0, p, length, 90, 9, 0, Degrees(QStringLiteral("90")), Regular);
  }
  if (steps.begin(6)) {
    stepText(105, QStringLiteral("6. Scribe arcs A and B from point P."));
    arc(p, across, 2, 85, 95);
    arc(p, across, 2, 355, 5);
    DrawDot3(a.x(), a.y(), 2);
    DrawDot3(b.x(), b.y(), 2);
    PrintText(180, 128, QStringLiteral("A"), 2, 8, Bold);
    PrintText(b.x() + 2, 280, QStringLiteral("B"), 2, 8, Bold);
  }
  if (steps.begin(7)) {
    stepText(120, QStringLiteral("7. Scribe arcs C from points A and B."));
    DrawLine(2, a.x(), a.y(), 0, static_cast<float>(across), 0, 6, BoxKind::Line);
    arc(a, across, 6, 355, 5);
    DrawLine(2, b.x(), b.y(), 0, 0, -r, 6, BoxKind::Line);
    PrintText(370, 100, QStringLiteral("C"), 6, 8, Bold);
    arc(b, across, 6, 85, 95);
  }
  if (steps.begin(8)) {
    stepText(135, Degrees(QStringLiteral("8. Draw 45")) + QStringLiteral(" angle, from P through C."));
    arm(0, p, length, 45, 2, 0, Degrees(QStringLiteral("45")), Regular);
  }
  endConstruction();
}

}  // namespace zv
