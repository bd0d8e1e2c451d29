#include "topics/mensuration/SurfaceAreaSymmetry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExampleColumn.h"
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
#include "platform/StepFailure.h"
#include "topics/mensuration/Mensuration.h"
#include "topics/mensuration/MensurationPage.h"
#include "topics/mensuration/SolidDrawings.h"

namespace zv {

using namespace mensuration;

namespace {

// One side of a cutting plane: to an absolute point, or by a step.
struct Leg {
  template <typename X, typename Y>
  Leg(bool toPoint, X px, Y py) : to(toPoint), x(static_cast<double>(px)), y(static_cast<double>(py)) {}
  bool to;
  double x, y;
};

// A closed cutting plane from (x, y): the first leg from there, the others from the pen.
void drawPlane(int32_t colour, double x, double y, std::initializer_list<Leg> legs) {
  bool first = true;
  for (const Leg& leg : legs) {
    if (first)
      DrawLine(0, x, y, leg.to ? -1 : 0, leg.x, leg.y, colour, QString());
    else
      DrawLine(leg.to ? -3 : -2, 0, 0, 0, leg.x, leg.y, colour, QString());
    first = false;
  }
}

void cutLabels(int16_t ax, int16_t ay, int16_t bx, int16_t by, int32_t colour) {
  PrintText(ax, ay, QStringLiteral("A"), colour, 8, Regular);
  PrintText(bx, by, QStringLiteral("B"), colour, 8, Regular);
}

}  // namespace

SurfaceAreaSymmetry::SurfaceAreaSymmetry()
    : TopicWindow(QStringLiteral("SurfaceAreaSymmetry"), QStringLiteral("SURFACE AREA and SYMMETRY"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& SurfaceAreaSymmetry::SubTopics() const {
  using W = SurfaceAreaSymmetry;
  const QString length = QStringLiteral("Length.");
  constexpr int16_t worked = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr int16_t drawing = ToolPrint | ToolCopy | ToolNotes;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const InputRow diameter = {"Diameter", &W::Diameter, 75, length, LabelForm::Length, Magnitude()};
  // The pages' own origin: 75 for the first four, 0 for the two solids. The four drawings take
  // no values and show no input panel.
  constexpr int16_t origin = 75;
  static const SubTopicTable table = {
      {
          {worked,
           editor,
           {{"Slant height", &W::SlantHeight, 100, length, LabelForm::Length, Magnitude()}, diameter},
           origin},
          {worked, editor, {diameter}, origin},
          {drawing, {}, {}, origin, InputPanel::None},
          {drawing, {}, {}, origin, InputPanel::None},
          {drawing, {}, {}, 0, InputPanel::None},
          {drawing, {}, {}, 0, InputPanel::None},
      },
      DefaultsScope::EverySubTopic,
      KeyPassing::Directly,
  };
  return table;
}

void SurfaceAreaSymmetry::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      SurfaceAreaOfAConePage();
      break;
    case 1:
      SphereSurfaceAreaPage();
      break;
    case 2:
      LinesOfSymmetryPage();
      break;
    case 3:
      PlanesOfSymmetryPage();
      break;
    case 4:
      PyramidPage();
      break;
    case 5:
      CubePage();
      break;
    default:
      break;
  }
}

// --- Cone and sphere ---

namespace {

// The cone page's formulas and examples.
void drawConeFormulas() {
  const int16_t end = PrintFractionEnd(-25, 250, 8, QStringLiteral("Sector angle ") + AngleLetter(), 12, true,
                                       QStringLiteral("Radius"), QStringLiteral("Slant height"), true);
  if (const auto x = Whole(end + 10)) PrintText(*x, 250, Times() + QStringLiteral("360"), 12, 8, Bold);
  PrintText(-25, 300,
            QStringLiteral("Curved Surface Area = pi") + Times() + QStringLiteral("Radius") + Times() +
                QStringLiteral("Slant height"),
            9, 8, Bold);
  PrintText(-25, 275, QStringLiteral("Area of Base = pi") + Times() + QStringLiteral("r") + SquaredSign(), 5,
            8, Bold);
  ExampleHeading(465, 240, QStringLiteral("Example."));
  ExampleLine(465, 260, QStringLiteral("slant height (a) = 13cm"));
  ExampleLine(465, 275, QStringLiteral("diameter (d) = 7cm"));
  ExampleLine(465, 290, QStringLiteral("pi (c) = 3.142"));
  ExampleHeading(-60, 10, QStringLiteral("Equation Editor."));
  ExampleLine(50, 10,
              QStringLiteral("(c") + Times() + QStringLiteral("(d / 2)^2) + (c") + Times() +
                  QStringLiteral("(d / 2)") + Times() + QStringLiteral("a)"));
}

// The cone on its apex with its base's diameter and slant height marked; the drawn slant height
// is returned for the sector laid flat at the same scale.
double drawCone(double radius, double slant) {
  // The cone stands on its apex at (400, 230); drawn slant and radius together span 150 units,
  // the base's radius at most 60: wider, a flat cone's base ran over the texts left and below it.
  constexpr double widestBase = 60;
  const double k = Derive([&] {
                     const double fit = FitScale(150, radius, slant);
                     return CappedFitScale(fit, widestBase, radius);
                   }).value_or(0.0);
  const double r = radius * k, l = k * slant, top = 230 - l;
  DrawCircle(0, 400, top, r, 5, 0, 0, 0.25);
  DrawLine(2, 400 - r, top, 0, 0, -r / 2, 8, QString());
  DrawLine(2, 400 + r, top, 0, 0, -r / 2, 8, QString());
  DrawLine(0, 400, 230, -1, 400 - r, top, 9, QString());
  DrawLine(0, 400, 230, -1, 400 + r, top, 9, QString());
  // A base too narrow to hold "d" in its mark has the letter above the mark.
  if (const auto half = Whole(r - 1))
    DrawWidthMark(400 - r, top - r / 2, *half, 4, MarkLabel{QStringLiteral("d"), MarkAside::Above}, -1, -1);
  // "slant height" ends left of the slant side drawn 5 units out, at 60% of the cone's height; where
  // the base's ellipse reaches down to it (a flat cone), left of the base.
  const double labelTop = 230 - l * 0.6;
  const bool flat = top * ScaleY + r * 0.25 + 2 > labelTop * ScaleY;
  if (const auto x = Whole(flat ? 400 - r - 8 : 395 - r * 0.6 - 8), y = Whole(labelTop); x && y)
    PrintTextRight(*x, *y, QStringLiteral("slant height"), 2, 8, Regular);
  DrawLine(0, 395, 230, -1, 395 - r, top, 2, QString());
  return l;
}

// Where the cone's curved surface laid flat stands: its centre, its drawn radius and the row of
// its slant-height mark. It stands at (120, 135) at the cone's scale where it keeps clear of the
// texts round it; a sector that would reach into them (a wide one reaching down into the rows
// below, or round into "Shape of cone") moves, then shrinks, until it is clear: whole, its angle
// and its mark kept.
struct SectorPlace {
  double cx = 120, cy = 135, radius = 0, markY = 145;
};

SectorPlace placeSector(double drawnSlant, double angle, const QRectF& label) {
  // The sector's outline on a circle of radius 1 (y up), every 5 degrees and at its ends.
  const auto onCircle = [](double degrees) {
    const QPointF step = Towards(degrees);
    return QPointF(step.x(), -step.y());
  };
  std::vector<QPointF> outline = {QPointF(0, 0)};
  for (double a = 0; a < angle; a += 5) outline.push_back(onCircle(a));
  outline.push_back(onCircle(angle));
  double lowest = 0;
  for (const QPointF& p : outline) lowest = std::min(lowest, p.y());
  const double yScale = ScaleY > 0 ? ScaleY : 1.0;
  const auto clear = [&](const SectorPlace& at) {
    const auto y = [&](double unitY) { return at.cy - at.radius * unitY / yScale; };
    for (const QPointF& p : outline) {
      const QPointF point(at.cx + at.radius * p.x(), y(p.y()));
      if (point.y() < 23 || point.x() > 290 || point.x() < -65 || label.contains(point)) return false;
    }
    // The mark and its label under the sector, above the results from y 157.
    return at.markY + 9 <= 157 && !label.intersects(QRectF(at.cx, at.markY - 9, at.radius, 18));
  };
  SectorPlace place;
  for (double radius = drawnSlant; radius >= drawnSlant * 0.2; radius *= 0.95) {
    place.radius = radius;
    for (double dy = 0; dy <= 110; dy += 5)
      for (double dx = 0; dx <= 170; dx += 5)
        for (const double sx : {1.0, -1.0}) {
          place.cx = 120 + sx * dx;
          place.cy = 135 - dy;
          place.markY = place.cy - radius * lowest / yScale + 10;
          if (clear(place)) return place;
        }
  }
  return {120, 135, drawnSlant, 145};
}

}  // namespace

void SurfaceAreaSymmetry::SurfaceAreaOfAConePage() {
  setPageCaption(QStringLiteral("Surface Area of a Cone."));
  Calcbox->setHeightPx(148);
  const double slant = SlantHeight;
  // Half a diameter within the single range, and each area on its own: one past the largest number
  // a page writes is said in words, the others written.
  const double radius = Diameter / 2.0;
  const ConeAreas areas{Derive([&] { return ConeCurvedArea(radius, slant); }),
                        Derive([&] { return CircleArea(radius); }),
                        Derive([&] { return ConeSurface(Diameter, slant).total; })};
  // The sector angle divides by the slant height: without one there is no sector to show. A
  // slant height not longer than the radius makes no cone, so no sector either.
  const bool possible = slant > radius;
  const std::optional<double> sector =
      possible ? Derive([&] { return ConeSectorAngle(radius, slant); }) : std::nullopt;
  const bool hasSector = sector.has_value();
  const double sectorAngle = sector.value_or(0.0);

  PrintParagraph(-50, 130, 10, {QStringLiteral("Shape of cone"), QStringLiteral("when folded flat.")}, 9, 7,
                 Regular);
  PrintText(300, 20, QStringLiteral("Diameter = ") + TypedLengthText(Diameter), 5, 8, Bold);
  PrintText(300, 35, QStringLiteral("Radius = ") + TypedLengthText(radius), 4, 8, Bold);
  PrintText(300, 50, QStringLiteral("Slant height = ") + TypedLengthText(slant), 2, 8, Bold);

  // No cone is drawn where none can be made: drawn flat, its base ran through the message.
  const double l = possible ? drawCone(radius, slant) : 0.0;

  // The curved surface laid flat: a sector of the cone's slant height and the sector angle, clear
  // of "Shape of cone" and the results.
  const QSizeF labelSize = LabelSize(QStringLiteral("when folded flat."), 7);
  const QString slantText = TypedLengthText(slant);
  const SectorPlace at =
      placeSector(l, sectorAngle, QRectF(-52, 128, labelSize.width() + 4, 2 * labelSize.height() + 6));
  const double r = at.radius;
  if (possible) DrawLine(0, at.cx, at.cy, 0, r, 0, 9, QString());
  // The arc starts just past 0 (0 draws it whole); a sector no wider than that start is its edge
  // alone: its arc would run round the whole circle to reach its end.
  constexpr double arcStart = 0.0001;
  if (hasSector && sectorAngle > arcStart) {
    DrawCircle(0, at.cx, at.cy, r, 9, -Radians(arcStart), -Radians(sectorAngle), 0.0);
    if (sectorAngle >= 1.0) DrawCircle(0, at.cx, at.cy, r * 0.3, 12, Radians(1), Radians(sectorAngle), 0.0);
  }
  if (const auto half = Whole(r / 2); half && possible)
    // On a ground of its own: a long slant height's label reaches over the sector's edge.
    DrawWidthMark(at.cx, at.markY, *half, 2, MarkLabel{slantText, MarkAside::Below, true}, -1, -1);

  if (hasSector)
    PrintText(-25, 160, QStringLiteral("Sector angle") + UnitResult(AngleText, sectorAngle), 12, 8, Bold);
  if (!possible)
    PrintText(-25, 160, QStringLiteral("No cone: the slant height must be longer than the radius."), 12, 8,
              Bold);
  // Where there is no cone it has no curved or total surface: its base, a circle, has an area.
  const QString noCone = QStringLiteral(": none, as there is no cone.");
  const auto result = [](const std::optional<double>& area) {
    return area ? QStringLiteral(" ") + UnitResult(AreaText, Irrational{*area})
                : QStringLiteral(": too large to write.");
  };
  PrintText(-25, 180, QStringLiteral("Curved Surface Area") + (possible ? result(areas.curved) : noCone), 9,
            8, Bold);
  PrintText(-25, 200, QStringLiteral("base area") + result(areas.base), 5, 8, Bold);
  PrintText(-25, 220, QStringLiteral("Total Surface Area") + (possible ? result(areas.total) : noCone), 1, 8,
            Bold);
  drawConeFormulas();

  beginCalcPage();
  coneSurfaceWorking(areas, radius, slant, possible, sector);
}

// The cone's working: the sector angle, the two areas with π and their total.
void SurfaceAreaSymmetry::coneSurfaceWorking(const ConeAreas& areas, double radius, double slant,
                                             bool possible, std::optional<double> sectorAngle) {
  const bool hasSector = sectorAngle.has_value();
  const QString noCone = QStringLiteral(": none, as there is no cone.");
  // An area's sign and worked figure, or that it is too large to write: a multiple of π, which the
  // figures only round.
  const auto worked = [](const std::optional<double>& area) {
    return area ? ResultSign(Irrational{*area}) + WorkedAreaText(Irrational{*area})
                : QStringLiteral(" is too large to write.");
  };
  if (hasSector) {
    const int16_t calcEnd = PrintFractionEnd(10, 15, 8, QStringLiteral("Sector angle ") + AngleLetter(), 9,
                                             true, TypedValueText(radius), TypedValueText(slant), false);
    if (const auto x = Whole(calcEnd + 10))
      CalcLine(*x, 15, Times() + QStringLiteral("360") + UnitResult(AngleText, *sectorAngle));
  }
  // A line too long for the page goes on a row lower, and the lines after it with it.
  int16_t y = CalcLineWithinPage(10, 40,
                                 possible ? QStringLiteral("Curved Surface Area = \u03C0") + Times() +
                                                TypedValueText(radius) + Times() + TypedValueText(slant) +
                                                worked(areas.curved)
                                          : QStringLiteral("Curved Surface Area") + noCone);
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral("Area of Base = \u03C0") + Times() +
                             PoweredText(TypedValueText(radius)) + SquaredSign() + worked(areas.base));
  if (!possible) {
    CalcLine(10, static_cast<int16_t>(y + 25), QStringLiteral("Total Surface Area") + noCone);
    return;
  }
  CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                     // The two areas as worked, with π: their two-decimal figures would not add up to it.
                     QStringLiteral("Total Surface Area = \u03C0") + Times() +
                         PoweredText(TypedValueText(radius)) + SquaredSign() + QStringLiteral(" + \u03C0") +
                         Times() + TypedValueText(radius) + Times() + TypedValueText(slant) +
                         worked(areas.total));
}

// The sphere with its equator, radius and diameter's mark, the same size whatever the diameter.
void SurfaceAreaSymmetry::drawSphereFigure() {
  FilledCircle(400, 135, 75, 11);
  // The equator: its hidden half in 13 dashes of 5 degrees, its front half whole.
  for (int a = 0; a <= 180; a += 15)
    DrawCircle(0, 400, 135, 75, 9, a == 0 ? 0.0001 : Radians(a), Radians(a + 5), 0.25);
  DrawCircle(0, 400, 135, 75, 9, Radians(180), 0, 0.25);
  DrawVector(0, 400, 135, 75, 45, 4, -1);
  // Above the radius and within the sphere, ending left of its tip: right of the tip the label
  // would run across the diameter's guide line. DrawVector leaves the pen's y at the tip's
  // logical y divided by ScaleY once more.
  if (OutputBox) {
    const auto x = Whole(OutputBox->currentX() - 10), y = Whole(OutputBox->currentY() * ScaleY - 10 / ScaleY);
    if (x && y) PrintTextRight(*x, *y, QStringLiteral("Radius."), 2, 8, Regular);
  }
  const double z = 2 * Zoom, rise = 75 * 1.25;
  if (const auto half = Whole(75 + z))
    DrawWidthMark(325 - z, 135 - rise, *half, 4, QStringLiteral("d"), -1, -1);
  DrawLine(0, 325 - z, 135, 0, 0, -rise, 5, QString());
  DrawLine(0, 475 + z, 135, 0, 0, -rise, 5, QString());
}

void SurfaceAreaSymmetry::SphereSurfaceAreaPage() {
  setPageCaption(QStringLiteral("Sphere Surface Area."));
  Calcbox->setHeightPx(148);
  const std::optional<double> radius = Derive([&] { return Diameter / 2.0; });
  const std::optional<double> area = Derive([&] { return SphereSurfaceArea(Diameter); });
  PrintText(20, 40, QStringLiteral("Sphere diameter = ") + TypedLengthText(Diameter), 5, 8, Bold);
  if (radius) PrintText(20, 70, QStringLiteral("Sphere radius = ") + TypedLengthText(*radius), 2, 8, Bold);
  // An area past the largest number a page writes is said in words.
  PrintText(20, 100,
            QStringLiteral("Surface Area") +
                (area ? UnitResult(AreaText, Irrational{*area}) : QStringLiteral(": too large to write.")),
            1, 8, Bold);

  // The sphere is drawn the same size whatever the diameter; of diameter 0 it is a point.
  if (Diameter == 0)
    PrintNoFigure(400, 135, QStringLiteral("sphere"));
  else
    drawSphereFigure();

  PrintText(20, 290,
            QStringLiteral("Surface Area = 4") + Times() + QStringLiteral("pi") + Times() +
                QStringLiteral("r") + SquaredSign(),
            1, 8, Bold);
  ExampleHeading(-60, 155, QStringLiteral("Example."));
  ExampleLine(-60, 175, QStringLiteral("diameter (d) = 12.5cm"));
  ExampleLine(-60, 190, QStringLiteral("pi (c) = 3.142"));
  ExampleHeading(-60, 210, QStringLiteral("Equation Editor."));
  ExampleLine(-60, 230,
              QStringLiteral("4") + Times() + QStringLiteral("c") + Times() + QStringLiteral("(d / 2)^2"));

  beginCalcPage();
  if (!radius) return;
  CalcLineWithinPage(10, 25,
                     QStringLiteral("Surface Area = 4") + Times() + QStringLiteral("\u03C0") + Times() +
                         PoweredText(TypedValueText(*radius)) + SquaredSign() +
                         (area ? ResultSign(Irrational{*area}) + WorkedAreaText(Irrational{*area})
                               : QStringLiteral(" is too large to write.")));
}

// --- Symmetry drawings ---

void SurfaceAreaSymmetry::LinesOfSymmetryPage() {
  setPageCaption(QStringLiteral("Lines of Symmetry."));
  DrawMacro(50, 95, QStringLiteral("c2 M-10,-30 M+100,20 U50 R60 D50 R10 D10 "));
  DrawMacro(50, 95, QStringLiteral("c2 M-10,+30 M+100,-20 D50 R60 U50 R10 U10"));
  PrintText(12, 90, QStringLiteral("X"), 1, 8, Bold);
  PrintText(240, 90, QStringLiteral("X"), 1, 8, Bold);
  PrintParagraph(100, 25, 120, {QStringLiteral("Y"), QStringLiteral("Y'")}, 4, 8, Bold);
  DrawLine(2, 30, 95, -1, 230, 95, 8, QString());

  DrawLine(0, 400, 70, -1, 460, 210, 10, BoxKind::Filled);
  FilledCircle(430, 140, 50, 12);
  PrintText(312, 135, QStringLiteral("X"), 5, 8, Bold);
  PrintText(540, 135, QStringLiteral("X"), 5, 8, Bold);
  PrintParagraph(380, 70, 120, {QStringLiteral("Y"), QStringLiteral("Y'")}, 6, 8, Bold);
  DrawLine(3, 330, 140, -1, 530, 140, 8, QString());

  PrintParagraph(
      20, 240, 20,
      {QStringLiteral("A two dimensional shape where one half"),
       QStringLiteral("is exactly mirrored on the other side"),
       QStringLiteral("of the line of symmetry X - X."), QStringLiteral("Y' is the mirror image of Y.")},
      5, 8, Bold);
}

void SurfaceAreaSymmetry::PlanesOfSymmetryPage() {
  setPageCaption(QStringLiteral("Planes of Symmetry."));
  // A tube cut by a horizontal plane.
  DrawCircle(2, 125, 100, 80, 13, 0, 0, 0.3);
  DrawCircle(2, 125, 100, 60, 13, 0, 0, 0.3);
  DrawTubeEnd(125, 50, 0);
  DrawTubeEnd(125, 150, 0);
  for (const double x : {65.0, 45.0, 185.0, 205.0}) DrawLine(0, x, 50, -1, x, 150, 0, QString());
  PrintText(30, 60, QStringLiteral("A"), 1, 10, Bold);
  PrintText(210, 130, QStringLiteral("B"), 1, 10, Bold);

  // A tube cut by a vertical plane seen edge-on.
  DrawTubeEnd(385, 50, 0);
  DrawTubeEnd(385, 150, 0);
  const auto dottedBy = [](double x, double y) { DrawLine(2, x, y, 0, 0, 100, 12, QString()); };
  const auto dottedTo = [](double x, double y, double x2, double y2) {
    DrawLine(2, x, y, -1, x2, y2, 12, QString());
  };
  dottedBy(350, 62);
  dottedBy(340, 67);
  dottedTo(350, 62, 340, 70);
  dottedTo(350, 162, 340, 170);
  dottedBy(420, 37);
  dottedBy(430, 32);
  dottedTo(420, 37, 430, 32);
  dottedTo(420, 137, 430, 132);
  DrawLine(0, 305, 50, 0, 0, 100, 0, QString());
  DrawLine(0, 465, 50, 0, 0, 100, 0, QString());
  PrintText(350, 40, QStringLiteral("A"), 1, 10, Bold);
  PrintText(400, 145, QStringLiteral("B"), 1, 10, Bold);

  PrintParagraph(20, 260, 20,
                 {QStringLiteral("A three dimensional shape where one half of the object"),
                  QStringLiteral("is exactly the same as the other half.")},
                 12, 8, Bold);
}

void SurfaceAreaSymmetry::tallPage() {
  // The pyramid's and the cube's explanations end near y 360, which ScaleY 1.28 takes past the
  // page's 420 units: the page holds 480, and the drawing is fitted into the same picture.
  // Choosing another sub-topic lays the page out again at its usual height.
  Picture1->setScaleHeight(480);
}

void SurfaceAreaSymmetry::PyramidPage() {
  setPageCaption(QStringLiteral("Pyramid."));
  tallPage();
  // Through the middle of the front and back edges.
  PyramidCorners c = DrawWirePyramid(190, 80);
  drawPlane(5, 190, 80,
            {{true, c.frontLeft + 50.0, c.frontY}, {true, c.backLeft + 50.0, c.backY}, {true, 190, 80}});
  cutLabels(160, 140, 202, 140, 5);
  // The two diagonals.
  c = DrawWirePyramid(290, 165);
  drawPlane(9, 290, 165, {{true, c.backLeft, c.backY}, {true, c.frontRight, c.frontY}, {true, 290, 165}});
  cutLabels(260, 225, 320, 205, 9);
  c = DrawWirePyramid(380, 70);
  drawPlane(2, 380, 70, {{true, c.frontLeft, c.frontY}, {true, c.backRight, c.backY}, {true, 380, 70}});
  cutLabels(395, 134, 340, 95, 2);
  // Through the middle of the left and right base edges.
  c = DrawWirePyramid(450, 210);
  drawPlane(12, 450, 210, {{true, c.frontLeft + 17.0, c.frontY - 10.0}, {false, 100, 0}, {true, 450, 210}});
  cutLabels(420, 275, 490, 250, 12);

  PrintParagraph(20, 320, 15,
                 {QStringLiteral("A three dimensional shape where line of cut produces"),
                  QStringLiteral("two objects with exactly the same shape."),
                  QStringLiteral("With this complex object there is more than one plane of symmetry.")},
                 4, 8, Bold);
}

void SurfaceAreaSymmetry::CubePage() {
  setPageCaption(QStringLiteral("Cube."));
  tallPage();
  DrawWireCube(140, 90);
  drawPlane(12, 140, 90, {{false, 67, 20}, {false, 0, 75}, {true, 140, 165}, {true, 140, 90}});
  cutLabels(120, 160, 220, 130, 12);
  DrawWireCube(295, 45);
  drawPlane(5, 262, 65, {{false, 133, -20}, {false, 0, 75}, {true, 262, 140}, {true, 262, 65}});
  cutLabels(300, 47, 335, 130, 5);
  DrawWireCube(260, 215);
  drawPlane(4, 310, 215, {{false, 0, 75}, {false, -33, 20}, {false, 0, -75}, {true, 310, 215}});
  cutLabels(250, 260, 330, 260, 4);
  DrawWireCube(475, 95);
  drawPlane(2, 458, 105, {{false, 100, 0}, {false, 0, 75}, {false, -100, 0}, {true, 458, 105}});
  cutLabels(510, 95, 500, 180, 2);
  DrawWireCube(525, 240);
  drawPlane(6, 525, 278, {{false, 100, 0}, {false, -33, 20}, {false, -100, 0}, {true, 525, 278}});
  cutLabels(550, 263, 570, 303, 6);

  // The text rises with the zoom so that its larger type stays on the page.
  if (const auto y = Whole(345 - 4 * Zoom))
    PrintText(20, *y, QStringLiteral("A three dimensional object where one half is"), 1, 8, Bold);
  if (const auto y = Whole(360 - 4 * Zoom))
    PrintText(20, *y, QStringLiteral("exactly the same size and shape as the other."), 1, 8, Bold);
}

}  // namespace zv
