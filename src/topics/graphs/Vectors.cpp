#include "topics/graphs/Vectors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ControlDriver.h"
#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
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

// A number with "+" before it when it is not negative, as column vectors and point labels
// show it: "+180", "-75", "+0".
QString WithSign(double value) { return (value < 0 ? QString() : QStringLiteral("+")) + PlainText(value); }

// A whole number of miles: "1 mile", "219 miles".
QString MilesText(int32_t miles) {
  return PlainText(miles) + (miles == 1 ? QStringLiteral(" mile") : QStringLiteral(" miles"));
}

// The length of a step of whole miles, to the nearest mile.
int32_t StepLength(int32_t dx, int32_t dy) {
  return CLng(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// A step's length after its sign: " = 5 miles" where the root is whole, " ≈ 219 miles" where the
// nearest mile rounds it.
QString StepLengthResult(int32_t dx, int32_t dy) {
  const int32_t miles = StepLength(dx, dy);
  return ResultSign(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy),
                    ValueText(miles)) +
         MilesText(miles);
}

}  // namespace

Vectors::Vectors() : TopicWindow(QStringLiteral("Vectors"), QStringLiteral("VECTORS"), Slot) {
  createInputs(6);
  // The value labels can be dragged onto the page with the mouse.
  for (CaptionLabel* label : InputLabel) {
    label->setCursor(Qt::OpenHandCursor);
    label->installEventFilter(this);
  }
}

bool Vectors::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<CaptionLabel*>(watched);
  const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                     event->type() == QEvent::MouseButtonRelease;
  if (label == nullptr || !mouse) return TopicWindow::eventFilter(watched, event);
  const auto* press = static_cast<QMouseEvent*>(event);
  const QPoint at = press->position().toPoint();
  if (event->type() == QEvent::MouseButtonPress && press->button() == Qt::LeftButton) {
    dragFrom_ = at;
    dragging_ = false;
  } else if (event->type() == QEvent::MouseMove && (press->buttons() & Qt::LeftButton) && dragFrom_) {
    if (!dragging_ && (at - *dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      label->setCursor(Qt::ClosedHandCursor);
    }
  } else if (event->type() == QEvent::MouseButtonRelease && press->button() == Qt::LeftButton && dragFrom_) {
    const bool dropped = dragging_;
    dragFrom_.reset();
    dragging_ = false;
    label->setCursor(Qt::OpenHandCursor);
    // Released over the page (or over a control already lying on it): a drop there.
    const QPoint global = label->mapToGlobal(at);
    QWidget* under = childAt(mapFromGlobal(global));
    if (dropped && under != nullptr && (under == Picture1 || Picture1->isAncestorOf(under)))
      Picture1->dropControl(label, Picture1->toUnits(Picture1->mapFromGlobal(global)));
  }
  return TopicWindow::eventFilter(watched, event);
}

const SubTopicTable& Vectors::SubTopics() const {
  using V = Vectors;
  const QString integer = QStringLiteral("Integer No."), length = QStringLiteral("Length."),
                angle = QStringLiteral("Angle.");
  constexpr LabelForm Value = LabelForm::Value;
  // A typed coordinate too big for a whole number keeps the point where it was.
  const InputLimit across = KeepOld(AtMost(240)), down = KeepOld(AtMost(120));
  static const SubTopicTable table = {{
      {ToolPrint | ToolCopy | ToolNotes | ToolCalculations,
       {},
       {{"A (x, )", &V::PointAX, -80, integer, Value, across},
        {"A (  ,y)", &V::PointAY, -70, integer, Value, down},
        {"B (x, )", &V::PointBX, 100, integer, Value, across},
        {"B (  ,y)", &V::PointBY, 55, integer, Value, down},
        {"C (x, )", &V::PointCX, -170, integer, Value, across},
        {"C (  ,y)", &V::PointCY, -20, integer, Value, down}},
       60},
      {ToolPrint | ToolCopy | ToolNotes,
       {},
       {{"Line O to A", &V::LengthOA, 100, length, LabelForm::Length, Magnitude()},
        {"angle O'A", &V::AngleOA, 56, angle, LabelForm::Angle},
        {"Line O to B", &V::LengthOB, 75, length, LabelForm::Length, Magnitude()},
        {"angle O'B", &V::AngleOB, -85, angle, LabelForm::Angle}},
       60},
  }};
  return table;
}

void Vectors::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      BearingsPage();
      break;
    case 1:
      VectorParallelogramPage();
      break;
    default:
      break;
  }
}

void Vectors::Picture1_DragDrop(QWidget* source, float x, float y) {
  // The dropped control's value is the number it shows; one that shows none, or no number,
  // stays where it is.
  QString shown;
  bool isNumber = false;
  const double value =
      source != nullptr && ControlShowsText(source, &shown) ? shown.trimmed().toDouble(&isNumber) : 1;
  if (isNumber && value == 0) {
    // It lies on the page from then on: within the input panel it would be hidden past its edge.
    if (source->parentWidget() != Picture1 && source != Picture1) {
      const bool wasShown = source->isVisible();
      source->setParent(Picture1);
      source->setVisible(wasShown);
      source->raise();
    }
    source->move(Picture1->toPixels(QPointF(x, y)).toPoint());
  }
  results();
}

// --- Bearings ---

namespace {

// The map on its shadow, its axes through the centre and its scales in miles.
void drawBearingsMap() {
  DrawLine(0, 45, 15, -1, 545, 265, 8, BoxKind::Filled);
  DrawLine(0, 40, 10, -1, 540, 260, 15, BoxKind::Filled);
  DrawLine(0, 40, 10, -1, 540, 260, 13, BoxKind::Outline);
  DrawLine(0, 40, 135, -1, 540, 135, 13, BoxKind::Line);
  DrawLine(0, 290, 10, -1, 290, 260, 13, BoxKind::Line);
  // y grows up the page, as on ordinary axes: 120 at the top. Each figure across stands centred
  // under the point it numbers.
  for (int i = -120; i <= 120; i += 20)
    PrintTextRight(35, static_cast<int16_t>(130 - i), PlainText(i), 8, 7, Regular);
  for (int i = -240; i <= 240; i += 30)
    PrintTextCentred(static_cast<int16_t>(290 + i), 268, PlainText(i), 8, 7, Regular);
  PrintText(200, 285, QStringLiteral("Scale in miles from centre."), 1, 8, Bold);
}

// The bearing of A from C, clockwise from north, worked from the steps east and north (the map's
// y grows northwards, up the page): the working's lines, the bearing's text and whether its two
// decimals round the angle, or none where the two points are one.
struct Bearing {
  QString working, more, bearing;  // `more`: the working's second line, where it has one
  bool rounded = false;
};
std::optional<Bearing> BearingFrom(int32_t east, int32_t north) {
  if (east == 0 && north == 0) return std::nullopt;
  const QString deg = DegreeSign();
  const auto bearingText = [&](double degrees) { return ValueText(degrees) + deg; };
  if (north == 0) {
    const double due = east > 0 ? 90 : 270;
    return Bearing{
        (east > 0 ? QStringLiteral("due east = ") : QStringLiteral("due west = ")) + bearingText(due),
        QString(), bearingText(due), false};
  }
  const double angle = std::atan(std::fabs(static_cast<double>(east) / north)) / RadiansPerDegree;
  const QString arcTan = QStringLiteral("tansup(-1)(") + ValueText(std::abs(east)) + QStringLiteral(" ") +
                         DivideSign() + QStringLiteral(" ") + ValueText(std::abs(north)) +
                         QStringLiteral(")");
  const QString shown = ValueText(Round(angle, 2));
  // North-east: the angle itself; south-east 180 less it; south-west 180 more; north-west 360 less.
  const double base = north > 0 ? (east >= 0 ? 0 : 360) : 180;
  const bool less = (north > 0) != (east >= 0);
  if (base == 0)
    return Bearing{arcTan + ResultSign(angle) + bearingText(angle), QString(), bearingText(angle),
                   ResultSign(angle) != QStringLiteral(" = ")};
  const double bearing = less ? base - Round(angle, 2) : base + Round(angle, 2);
  const QString sign = less ? QStringLiteral(" - ") : QStringLiteral(" + ");
  // The second line goes on from the first: "≈" where the angle's two decimals round it.
  return Bearing{ValueText(base) + deg + sign + arcTan,
                 ResultSign(angle, shown).trimmed() + QLatin1Char(' ') + ValueText(base) + deg + sign +
                     shown + deg + QStringLiteral(" = ") + bearingText(bearing),
                 bearingText(bearing), ResultSign(angle, shown) != QStringLiteral(" = ")};
}

void drawBearingsNotes(const std::optional<Bearing>& bearing) {
  PrintText(-50, 320, QStringLiteral("Vectors have both magnitude (distance) and direction."), 6, 8, Bold);
  PrintText(-50, 340, QStringLiteral("A bearing can be found by plotting three points. A, B, C."), 2, 8,
            Bold);
  PrintText(-50, 360,
            // "about" before a bearing its two decimals round, as "≈" stands before it in the working.
            bearing ? QStringLiteral("The bearing of A from C is ") +
                          (bearing->rounded ? QStringLiteral("about ") : QString()) + bearing->bearing +
                          QStringLiteral(", clockwise from north.")
                    : QStringLiteral("C and A are one point: there is no bearing from C to A."),
            2, 8, Bold);
  PrintText(-50, 380,
            QStringLiteral("Represented as a Matrix for the calculations, then x is top row, y bottom row."),
            6, 8, Bold);
}

}  // namespace

void Vectors::BearingsPage() {
  setPageCaption(QStringLiteral("Bearings."));
  Calcbox->setHeightPx(285);
  // Steps between the points in whole miles; the map puts (x, y) at (290 + x, 135 - y).
  const int32_t abx = PointBX - PointAX, aby = PointBY - PointAY, bcx = PointCX - PointBX,
                bcy = PointCY - PointBY, acx = PointCX - PointAX, acy = PointCY - PointAY;
  const auto mapX = [](int16_t x) { return static_cast<float>(290 + x); };
  const auto mapY = [](int16_t y) { return static_cast<float>(135 - y); };

  drawBearingsMap();

  struct Corner {
    const char* letter;
    int16_t x, y;
    int32_t colour;
  };
  const Corner corners[] = {
      {"A", PointAX, PointAY, 12}, {"B", PointBX, PointBY, 5}, {"C", PointCX, PointCY, 2}};
  for (int i = 0; i < 3; ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % 3];
    DrawLine(0, mapX(from.x), mapY(from.y), -1, mapX(to.x), mapY(to.y), from.colour, BoxKind::Line);
  }
  // Each corner's letter stands outside the triangle, on the far side of the corner from the
  // other two points, clear of the sides, the axes, the map's edge and shadow, and the letters
  // placed before it.
  const auto pointOf = [&](int i) { return QPointF(mapX(corners[i % 3].x), mapY(corners[i % 3].y)); };
  LabelPlacer letters(QRectF(40, 10, 500, 250));
  for (int i = 0; i < 3; ++i) {
    const Corner& c = corners[i];
    const QPointF others = (pointOf(i + 1) + pointOf(i + 2)) / 2;
    const double away = others == pointOf(i) ? 315.0 : DirectionTo(others, pointOf(i));
    letters.place(pointOf(i), away, 10, QLatin1String(c.letter), c.colour, 8, Bold);
  }
  for (int i = 0; i < 3; ++i) {
    const Corner& c = corners[i];
    PrintText(475, static_cast<int16_t>(300 + 20 * i),
              QLatin1String(c.letter) + QStringLiteral("  x = ") + WithSign(c.x) + QStringLiteral(" , y = ") +
                  WithSign(c.y),
              c.colour, 8, Bold);
  }
  // From C to A: east is x growing, north is y growing.
  const std::optional<Bearing> bearing = BearingFrom(-acx, -acy);
  drawBearingsNotes(bearing);

  beginCalcPage();
  CalcLine(
      10, 5,
      QStringLiteral("Start A.  x = ") + ValueText(PointAX) + QStringLiteral(":  y = ") + ValueText(PointAY));
  DrawVector(0, 10, 28, 30, 0, 9, FlagTrue);
  CalcLine(10, 35, QStringLiteral("AB") + StepLengthResult(abx, aby));
  DrawVector(0, 10, 58, 30, 0, 9, FlagTrue);
  CalcLine(10, 65, QStringLiteral("BC") + StepLengthResult(bcx, bcy));
  // A to B plus B to C is A to C; each sign goes where the vector before it left the pen.
  PrintColumnVector(30, 100, 8, 9, abx, aby, Regular);
  PrintText(PenXAfter(), 100, QStringLiteral(" + "), 9, 8, Regular);
  PrintColumnVector(PenXAfter(10), 100, 8, 9, bcx, bcy, Regular);
  PrintText(PenXAfter(), 100, QStringLiteral(" = "), 9, 8, Regular);
  PrintColumnVector(PenXAfter(10), 100, 8, 9, acx, acy, Regular);
  // A negative step is squared in brackets: -90² is -8100, (-90)² the 8100 the root takes.
  const auto squared = [](double step) {
    const QString text = PlainText(step);
    return (step < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text) + SquaredSign();
  };
  // The sum is the vector from A to C, named as the steps above it are (AB, BC).
  PrintRoot(10, 155, 8, QStringLiteral("AC"), 9, FlagTrue,
            squared(acx) + QStringLiteral(" + ") + squared(acy), Regular);
  CalcLine(PenXAfter(10), 155, StepLengthResult(acx, acy));
  CalcLine(10, 185,
           QStringLiteral("Note. AX to BX = ") + PlainText(abx) + QStringLiteral(" : BX to CX = ") +
               PlainText(bcx));
  CalcLine(10, 205,
           QStringLiteral("also. AY to BY = ") + PlainText(aby) + QStringLiteral(" : BY to CY = ") +
               PlainText(bcy));
  PrintSubSup(10, 235,
              bearing ? QStringLiteral("Bearing of A from C = ") + bearing->working
                      : QStringLiteral("C and A are one point: no bearing."),
              9, 8, Regular);
  if (bearing && !bearing->more.isEmpty()) CalcLine(120, 260, bearing->more);
}

int16_t Vectors::PrintColumnVector(int16_t x, int16_t y, int16_t size, int32_t colour, double top,
                                   double bottom, int16_t bold) {
  Picture* box = OutputBox;
  if (box == nullptr) return x;
  const QString topText = WithSign(top), bottomText = WithSign(bottom);
  // Measured one point smaller than PrintText draws.
  box->setFontName(QStringLiteral("Verdana"));
  box->setFontSize(std::max(1.0, static_cast<double>(size) + std::nearbyint(Zoom)));
  box->setFontBold(bold != 0);
  box->setFontItalic(false);
  const int wTop = CInt(box->textWidth(topText)), wBottom = CInt(box->textWidth(bottomText));
  const int h = CInt(box->textHeight(QStringLiteral("0")));
  const int yc = CInt(y + h / 2.0);
  // A bold vector starts one unit further left.
  const int s = CInt(h / 2.0 + (bold != 0 ? -1 : 0));
  const int topOffset = wTop > wBottom ? 0 : CInt((wBottom - wTop) / 2.0);
  const int bottomOffset = wTop > wBottom ? CInt((wTop - wBottom) / 2.0) : 0;
  PrintText(static_cast<int16_t>(x + s + topOffset), static_cast<int16_t>(yc - h), topText, colour, size,
            bold);
  PrintText(static_cast<int16_t>(x + s + bottomOffset), static_cast<int16_t>(yc), bottomText, colour, size,
            bold);
  // The brackets are arcs of radius 60: the closing one about 40 right of the entries' start,
  // the opening one just left of x.
  const auto radians = [](double degrees) { return static_cast<float>(degrees * RadiansPerDegree); };
  DrawCircle(0, static_cast<float>(x + s - 20), static_cast<float>(yc), 60, colour, radians(340), radians(20),
             1);
  DrawCircle(0, static_cast<float>(x + 55), static_cast<float>(yc), 60, colour, radians(160), radians(200),
             1);
  return static_cast<int16_t>(x + s + std::max(wTop, wBottom));
}

// --- Vector parallelogram ---

namespace {

// The parallelogram's values, one a row from y 200 in a column at x 420, moved left where the
// longest would pass the page's edge.
void printValueColumn(const std::vector<std::pair<QString, int32_t>>& values) {
  double widest = 0;
  for (const auto& value : values) widest = std::fmax(widest, LabelSize(value.first, 8, Bold).width());
  const auto column = static_cast<int16_t>(std::floor(std::fmin(420.0, PageRight() - widest)));
  int16_t y = 200;
  for (const auto& [text, colour] : values) {
    PrintText(column, y, text, colour, 8, Bold);
    y = static_cast<int16_t>(y + 20);
  }
}

// The resultant's phase: a typed angle it lies along written as typed ("Phase = 12.345°", not
// 12.35°), else its figure after "=" where that is the worked angle and "≈" where rounded.
QString phaseLine(double phase, double angleA, double angleB) {
  for (const double typed : {angleA, angleB})
    if (std::fabs(phase - typed) <= 1e-9 * std::fmax(1.0, std::fabs(typed)))
      return QStringLiteral("Phase = ") + TypedAngleText(typed).trimmed();
  return QStringLiteral("Phase") + ResultSign(phase, AngleText(phase)) + AngleText(phase);
}

}  // namespace

void Vectors::VectorParallelogramPage() {
  setPageCaption(QStringLiteral("Vector Parallelogram."));
  // The resultant of the two vectors; its phase is its true direction, -180 to 180 degrees.
  // Equal and opposite vectors leave a resultant of 0 (not the rounding left of their sines,
  // 3.55E-15 at 12.345° and -167.655°), which has no direction.
  const double sx = LengthOA * CosDegrees(AngleOA) + LengthOB * CosDegrees(AngleOB);
  const double sy = LengthOA * SinDegrees(AngleOA) + LengthOB * SinDegrees(AngleOB);
  const double rounding = 1e-12 * (std::fabs(LengthOA) + std::fabs(LengthOB));
  const double resultant = std::hypot(sx, sy) <= rounding ? 0.0 : std::hypot(sx, sy);
  const double phase = resultant == 0.0 ? 0.0 : SlopeDegrees(sy, sx);
  // Page units per unit of length, so that the three arrows together are 300 long and none is
  // longer than 115, within the axes and clear of their labels; with no length at all the arrows
  // have none.
  const double longest = std::fmax(std::fmax(std::fabs(LengthOA), std::fabs(LengthOB)), resultant);
  const double scale =
      std::fmin(Derive<double>([&] {
                  return checkedDiv(300, std::fabs(LengthOA) + std::fabs(LengthOB) + resultant);
                }).value_or(0.0),
                Derive<double>([&] { return checkedDiv(115, longest); }).value_or(0.0));
  const auto arrowLength = [scale](double length) {
    return Derive<int16_t>([&] { return toInt16(std::nearbyint(scale * length)); }).value_or(0);
  };

  DrawLine(0, 100, 145, 0, 250, 0, 0, BoxKind::Line);
  DrawLine(0, 225, 25, 0, 0, 240, 0, BoxKind::Line);
  const QString degree = DegreeSign();
  PrintText(215, 10, QStringLiteral("+90") + degree, 0, 8, Regular);
  PrintText(355, 139, QStringLiteral("0") + degree, 0, 8, Regular);
  PrintText(75, 129, QStringLiteral("180") + degree, 0, 8, Regular);
  PrintText(215, 270, QStringLiteral("-90") + degree, 0, 8, Regular);
  printValueColumn({{QStringLiteral("O to A = ") + TypedLengthText(LengthOA), 12},
                    {QStringLiteral("O'A angle = ") + TypedAngleText(AngleOA).trimmed(), 12},
                    {QStringLiteral("O to B = ") + TypedLengthText(LengthOB), 5},
                    {QStringLiteral("O'B angle = ") + TypedAngleText(AngleOB).trimmed(), 5},
                    {QStringLiteral("Resultant line") + UnitResult(LengthText, resultant), 9},
                    {resultant == 0.0 ? QStringLiteral("Phase: none, the resultant has no length.")
                                      : phaseLine(phase, AngleOA, AngleOB),
                     9}});

  struct Arrow {
    double length, angle;
    int32_t colour;
    const char* label;
  };
  const Arrow arrows[] = {{LengthOA, AngleOA, 12, "O to A."},
                          {LengthOB, AngleOB, 5, "O to B."},
                          {resultant, phase, 9, "Resultant line."}};
  QPointF tips[3];
  for (int i = 0; i < 3; ++i) {
    const Arrow& a = arrows[i];
    DrawVector(0, 225, 145, arrowLength(a.length), static_cast<float>(a.angle), a.colour, FlagTrue);
    tips[i] = PenPosition();
  }
  // The far sides of the parallelogram meet at the resultant's tip.
  for (int i = 0; i < 2; ++i)
    DrawLine(2, static_cast<float>(tips[i].x()), static_cast<float>(tips[i].y()), -1,
             static_cast<float>(tips[2].x()), static_cast<float>(tips[2].y()), 6, BoxKind::Line);

  PrintParagraph(-50, 335, 20,
                 {QStringLiteral("The bearing length and angle"),
                  QStringLiteral("may be found by drawing a parallelogram."),
                  QStringLiteral("Positive (+) angles are shown anti-clockwise Negative (-) clockwise.")},
                 3, 8, Bold);
  PrintText(20, 175, QStringLiteral("Example."), 8, 8, Regular, LineUnderline);
  PrintParagraph(20, 195, 20,
                 {QStringLiteral("Line O to A 25cm"), QStringLiteral("angle O'A  45") + degree,
                  QStringLiteral("Line O to B 25cm"), QStringLiteral("angle O'B  -45") + degree},
                 8, 8, Regular);

  // The names stand clear of the axes, the arrows, the parallelogram and the texts round them:
  // O beside the origin, each arrow's name beyond its tip.
  const QPointF origin(225, 145);
  LabelPlacer names(QRectF(-55, 0, 690, 330));
  names.place(origin, 135, 10, QStringLiteral("O"), 1);
  for (int i = 0; i < 3; ++i) {
    const QString name = QLatin1String(arrows[i].label);
    const double towards = arrowLength(arrows[i].length) == 0 ? 45.0 : arrows[i].angle;
    names.place(tips[i], towards, 12 + LabelSize(name).width() / 2, name, arrows[i].colour);
  }
}

}  // namespace zv
