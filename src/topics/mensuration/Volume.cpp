#include "topics/mensuration/Volume.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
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
#include "topics/mensuration/Mensuration.h"
#include "topics/mensuration/MensurationPage.h"

namespace zv {

using namespace mensuration;

namespace {

// Values and formula lines: size 9, bold.
void valueLine(int16_t x, int16_t y, const QString& text, int32_t colour) {
  PrintText(x, y, text, colour, 9, Bold);
}
// A calculation line at a position that may be missing.
void calcLine(std::optional<int16_t> x, int16_t y, const QString& text) {
  if (x) CalcLine(*x, y, text);
}

// A solid's cross-section as the volume's working writes it: its exact area (from the typed base)
// with every decimal, where that fits the row, so that the volume holds as written; else its
// rounded figure, and `exactTerm` false: the volume is then only about the product written
// (98.7654321098765² is 9754.61057985062399..., written 9754.61057985062 after "=").
QString sectionTerm(const ExactDecimal& exact, double section, bool& exactTerm) {
  const QString digits = ValueText(exact);
  exactTerm = digits.size() <= 20;
  return exactTerm ? digits : ValueText(section);
}
QString volumeSign(bool exactTerm) {
  return exactTerm ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

}  // namespace

Volume::Volume() : TopicWindow(QStringLiteral("Volume"), QStringLiteral("VOLUME"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Volume::SubTopics() const {
  using W = Volume;
  const QString length = QStringLiteral("Length.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const auto row = [&](const QString& caption, double W::*value, double defaultValue) {
    return InputRow{caption, value, defaultValue, length, LabelForm::Length, MagnitudeAtMost(99)};
  };
  static const SubTopicTable table = {
      {
          {tools, editor, {row("radius", &W::Radius, 2.5), row("length", &W::SolidLength, 4)}},
          {tools, editor, {row("base/height", &W::BaseSide, 5), row("length", &W::SolidLength, 4)}},
          {tools, editor, {row("base", &W::BaseSide, 5), row("height", &W::VerticalHeight, 10)}},
          {tools, editor, {row("radius", &W::Radius, 2.5), row("height", &W::VerticalHeight, 10)}},
          {tools, editor, {row("Diameter", &W::Diameter, 75)}},
      },
      DefaultsScope::EverySubTopic,
      KeyPassing::Directly,
  };
  return table;
}

void Volume::WorkedExample(int32_t subTopic) {
  // The cylinder is drawn at ScaleY 1.28, the others at 1.0.
  if (subTopic != 0) ScaleY = 1.0;
  switch (subTopic) {
    case 0:
      CylinderVolumePage();
      break;
    case 1:
      TriangularPrismVolumePage();
      break;
    case 2:
      PyramidVolumePage();
      break;
    case 3:
      ConeVolumePage();
      break;
    case 4:
      SphereVolumePage();
      break;
    default:
      break;
  }
}

void Volume::CylinderVolumePage() {
  setPageCaption(QStringLiteral("Cylinder Volume."));
  Calcbox->setHeightPx(148);
  const double r = Radius, length = SolidLength;
  const std::optional<SolidVolume> v = Derive<SolidVolume>([&] { return CylinderVolume(r, length); });
  valueLine(50, 40, QStringLiteral("radius = ") + TypedLengthText(r), 1);
  valueLine(50, 60, QStringLiteral("length = ") + TypedLengthText(length), 4);
  if (v) {
    valueLine(50, 80, QStringLiteral("End area") + UnitResult(AreaText, Irrational{v->section}), 9);
    valueLine(50, 100, QStringLiteral("Volume") + UnitResult(VolumeText, Irrational{v->volume}), 12);
  }

  // Radius and length span 150 page units together; the length is divided by ScaleY, which the
  // drawing multiplies back, so both are drawn to the same scale.
  constexpr double x0 = 450, y0 = 200;
  const double k = Derive([&] { return FitScale(150, r, length); }).value_or(0.0);
  const double drawnR = k * r, h = k * length / ScaleY;
  // Every length 0 (the scale 0): no cylinder, said in words.
  if (k == 0) PrintNoFigure(450, 150, QStringLiteral("cylinder"));
  if (k > 0) {
    DrawLine(0, x0 - drawnR, y0, 0, 0, -h, 8, QString());
    DrawLine(0, x0 + drawnR, y0, 0, 0, -h, 8, QString());
    DrawCircle(0, x0, y0, drawnR, 8, 0, 0, 0.5);
    DrawCircle(0, x0, y0 - h, drawnR, 8, 0, 0, 0.5);
    // White gaps dash the base's back half; an arc from 0 starts just above it (0 draws it whole).
    for (int a = 0; a <= 180; a += 10)
      DrawCircle(0, x0, y0, drawnR, 15, a == 0 ? 0.0001 : Radians(a), Radians(a + 5), 0.5);
    DrawCircle(0, x0, y0 - 2, drawnR, 8, Radians(180), Radians(360), 0.5);
    // The radius's arrow runs within the top from its middle, 15 units short of its rim. An arrow
    // shorter than 20 units leaves no room by its tip for the label clear of the rim and the length
    // mark: the label then stands left of the top, and an arrow under 5 units is left out.
    const std::optional<int16_t> top = Whole(y0 - h), arrow = Whole(drawnR - 15);
    const bool labelByTip = arrow && *arrow >= 20;
    if (top && arrow && *arrow >= 5) {
      DrawVector(0, static_cast<int16_t>(x0), *top, *arrow, 30, 1, -1);
      // DrawVector leaves the pen's y at the tip's page y divided by ScaleY once more: it is
      // multiplied back, so the label stands 10 page units above the tip.
      const PenPoint tip = PenPosition();
      const auto tx = Whole(tip.x), y = Whole(tip.y * ScaleY - 10);
      if (tx && y && labelByTip)
        PrintText(static_cast<int16_t>(*tx + 10), *y, QStringLiteral("radius"), 9, 8, Regular);
    }
    if (const auto x = Whole(x0 - drawnR - 6), y = Whole(y0 - h - 7 / ScaleY); x && y && !labelByTip)
      PrintTextRight(*x, *y, QStringLiteral("radius"), 9, 8, Regular);
    // The mark spans the length, its two segments and the 15 between them; a mark too short for
    // its label has the label to its right.
    DrawHeightMark(x0 + drawnR + 10, y0, std::max(0.0, (h - 15) / 2), 4, 0,
                   MarkLabel{QStringLiteral("length"), MarkAside::Right}, -1, -1);
  }

  valueLine(20, 260, QStringLiteral("Volume is the space occupied by a solid."), 6);
  valueLine(20, 278,
            QStringLiteral("End area =  pi  ") + MultiplySign() + QStringLiteral(" R") + SquaredSign(), 9);
  valueLine(20, 296, QStringLiteral("Volume = End Area") + Times() + QStringLiteral("length"), 12);
  ExampleHeading(20, 140, QStringLiteral("Example."));
  ExampleLine(20, 160, QStringLiteral("radius (a) = 15cm"));
  ExampleLine(20, 175, QStringLiteral("length (b) = 12cm"));
  ExampleLine(20, 190, QStringLiteral("pi (c) = 3.142"));
  ExampleHeading(20, 210, QStringLiteral("Equation Editor."));
  ExampleLine(20, 230,
              QStringLiteral("c") + Times() + QStringLiteral("a ^2") + Times() + QStringLiteral("b"));

  beginCalcPage();
  if (!v) return;
  calcLine(10, 25,
           QStringLiteral("End Area = \u03C0") + Times() + PoweredText(TypedValueText(r)) + SquaredSign() +
               ResultSign(Irrational{v->section}) + WorkedAreaText(Irrational{v->section}));
  calcLine(10, 50,
           // From π and the values, not the end area's two decimals, so that the line holds as written.
           QStringLiteral("Volume = \u03C0") + Times() + PoweredText(TypedValueText(r)) + SquaredSign() +
               Times() + TypedValueText(length) + UnitResult(VolumeText, Irrational{v->volume}));
}

void Volume::TriangularPrismVolumePage() {
  setPageCaption(QStringLiteral("Triangular Prism Volume."));
  Calcbox->setHeightPx(148);
  const double b = BaseSide, length = SolidLength;
  const std::optional<SolidVolume> v = Derive<SolidVolume>([&] { return PrismVolume(b, length); });
  valueLine(30, 40, QStringLiteral("base = ") + TypedLengthText(b), 1);
  valueLine(30, 60, QStringLiteral("height = ") + TypedLengthText(b), 2);
  valueLine(30, 80, QStringLiteral("length = ") + TypedLengthText(length), 4);
  if (v) {
    valueLine(30, 100, QStringLiteral("End Area") + UnitResult(AreaText, v->section), 9);
    valueLine(30, 120, QStringLiteral("Volume") + UnitResult(VolumeText, v->volume), 6);
  }

  // The end triangle has its right angle at A, its apex T above A and its third corner C; the
  // length recedes up and to the right by (l, -l / 5).
  constexpr double x0 = 350, y0 = 250;
  const double k = Derive([&] { return FitScale(250, b, length); }).value_or(0.0);
  const double s = k * b, l = k * length;
  const double cx = x0 + s / 1.5, cy = y0 + s / 5;
  // Every length 0 (the scale 0): no prism, said in words.
  if (k == 0) PrintNoFigure(420, 200, QStringLiteral("prism"));
  if (k > 0) {
    for (const double y : {y0 - s, y0}) DrawLine(0, x0, y, 0, l, -l / 5, 0, QString());
    DrawLine(0, cx, cy, 0, l, -l / 5, 0, QString());
    DrawLine(0, x0, y0, 0, 0, -s, 0, QString());
    PenPoint p = PenPosition();
    DrawLine(0, p.x, p.y, -1, cx, cy, 0, QString());
    p = PenPosition();
    const std::optional<int16_t> cxWhole = Whole(p.x), cyWhole = Whole(p.y);
    DrawLine(0, p.x, p.y, -1, x0, y0, 0, QString());
    DrawLine(0, x0 + l, y0 - l / 5, 0, 0, -s, 0, QString());
    p = PenPosition();
    DrawLine(0, p.x, p.y, -1, cx + l, cy - l / 5, 0, QString());
    p = PenPosition();
    DrawLine(0, p.x, p.y, -1, x0 + l, y0 - l / 5, 0, QString());
    if (const auto y = Whole(y0 - s / 2))
      PrintText(static_cast<int16_t>(x0 - 40), *y, QStringLiteral("height"), 2, 8, Regular);
    if (const auto x = Whole(x0 + s / 5), y = Whole(s / 10); x && y)
      PrintText(*x, static_cast<int16_t>(y0 + 5 + *y), QStringLiteral("base"), 1, 8, Regular);
    if (const auto dx = Whole(l / 3); dx && cxWhole && cyWhole)
      PrintText(static_cast<int16_t>(*cxWhole + *dx), *cyWhole, QStringLiteral("length"), 4, 8, Regular);
  }

  valueLine(20, 295, QStringLiteral("Space occupied by a solid."), 5);
  PrintFraction(20, 335, 9, QStringLiteral("End area"), 9, FlagTrue,
                QStringLiteral("base") + Times() + QStringLiteral("height"), QStringLiteral("2"), Bold);
  valueLine(20, 370, QStringLiteral("Volume = End Area") + Times() + QStringLiteral("length"), 6);
  ExampleColumn(20, 155, {QStringLiteral("base/height (x) = 15cm"), QStringLiteral("length (y) = 15cm")}, 220,
                {QStringLiteral("(x^2 / 2)") + Times() + QStringLiteral("y")});

  beginCalcPage();
  if (!v) return;
  const int16_t end =
      PrintFractionEnd(10, 25, 8, QStringLiteral("End Area"), 9, true,
                       TypedValueText(b) + Times() + TypedValueText(b), QStringLiteral("2"), false);
  calcLine(Whole(end + 5), 25, ResultSign(v->section) + WorkedAreaText(v->section));
  // The end area exact (half a square of the typed base), so that the volume holds as written.
  bool exactTerm = true;
  const QString section =
      sectionTerm(ExactDecimal::Of(b) * ExactDecimal::Of(b) * ExactDecimal::Of(0.5), v->section, exactTerm);
  calcLine(10, 50,
           QStringLiteral("Volume") + volumeSign(exactTerm) + section + Times() + TypedValueText(length) +
               UnitResult(VolumeText, v->volume));
}

void Volume::PyramidVolumePage() {
  setPageCaption(QStringLiteral("Pyramid Volume."));
  Calcbox->setHeightPx(148);
  const double b = BaseSide, height = VerticalHeight;
  const std::optional<SolidVolume> v = Derive<SolidVolume>([&] { return PyramidVolume(b, height); });
  valueLine(30, 40, QStringLiteral("base = ") + TypedLengthText(b), 1);
  valueLine(30, 60, QStringLiteral("vertical height = ") + TypedLengthText(height), 12);
  if (v) valueLine(30, 80, QStringLiteral("Volume") + UnitResult(VolumeText, v->volume), 5);

  // Oblique view with the apex at P0; hidden edges dotted. Corners are read back from the pen.
  constexpr double x0 = 450, y0 = 50;
  // The base's side is drawn at most 200 units long, so that the height mark and its label,
  // right of the back right corner, stay on the page.
  constexpr double longestBase = 200;
  const double k = Derive([&] {
                     const double fit = FitScale(280, b, height);
                     return CappedFitScale(fit, longestBase, b);
                   }).value_or(0.0);
  // Every length 0 (the scale 0): no pyramid, said in words.
  if (k == 0) PrintNoFigure(420, 150, QStringLiteral("pyramid"));
  if (k > 0) {
    const double s = k * b, h = k * height;
    DrawLine(0, x0, y0, 0, -0.66 * s, h, 0, QString());
    PenPoint p1 = PenPosition();
    p1 = {static_cast<double>(Whole(p1.x).value_or(0)), static_cast<double>(Whole(p1.y).value_or(0))};
    DrawLine(-2, 0, 0, 0, s, 0, 0, QString());
    const PenPoint p2 = PenPosition();
    DrawLine(-3, 0, 0, 0, x0, y0, 0, QString());
    DrawLine(2, p1.x, p1.y, 0, 0.33 * s, -0.2 * s, 0, QString());
    const PenPoint p4 = PenPosition();
    DrawLine(2, p4.x, p4.y, 0, s, 0, 0, QString());
    const PenPoint p3 = PenPosition();
    DrawLine(-3, 0, 0, 0, p2.x, p1.y, 0, QString());
    DrawLine(2, x0, y0, -1, p4.x, p4.y, 0, QString());
    DrawLine(0, x0, y0, -1, p3.x, p4.y, 0, QString());
    // A mark too short for its label has the label beside it: "base" left of the base's mark,
    // "vertical height" right of the height's, halfway up.
    const QString baseLabel = QStringLiteral("base"), heightLabel = QStringLiteral("vertical height");
    if (const auto half = Whole(s / 2 - 2))
      DrawWidthMark(p1.x, y0 + h + 10, *half, 1, MarkLabel{baseLabel, MarkAside::Left}, -1, -1);
    // The height mark stands right of the back right corner, the figure's rightmost point, so that
    // no edge runs through its label; it spans the height from the base's front edge to the apex's
    // level, its two segments and the 15 between them.
    const double markX = p3.x + 10;
    DrawHeightMark(markX, y0 + h, std::max(0.0, (h - 15) / 2), 12, 0,
                   MarkLabel{heightLabel, MarkAside::Right}, -1, -1);
  }

  valueLine(20, 335, QStringLiteral("Volume is the space occupied by a solid pyramid."), 5);
  const int16_t end = PrintFractionEnd(20, 370, 9, QStringLiteral("Volume"), 5, true, QStringLiteral("1"),
                                       QStringLiteral("3"), true);
  if (const auto x = Whole(end + 10))
    valueLine(*x, 370,
              MultiplySign() + QStringLiteral(" base area") + Times() + QStringLiteral("vertical height"), 5);
  ExampleColumn(20, 155, {QStringLiteral("base (x) = 12cm"), QStringLiteral("height (y) = 20cm")}, 220,
                {QStringLiteral("x^2") + Times() + QStringLiteral("y / 3")});

  beginCalcPage();
  if (!v) return;
  // The base area exact (the square of the typed base), so that the volume holds as written.
  bool exactTerm = true;
  const QString section = sectionTerm(ExactDecimal::Of(b) * ExactDecimal::Of(b), v->section, exactTerm);
  const int16_t calcEnd = PrintFractionEnd(
      10, 25, 8, exactTerm ? QStringLiteral("Volume") : QStringLiteral("Volume ") + AboutEqualSign(), 9,
      exactTerm, QStringLiteral("1"), QStringLiteral("3"), false);
  calcLine(Whole(calcEnd + 10), 25,
           MultiplySign() + QLatin1Char(' ') + section + Times() + TypedValueText(height) +
               UnitResult(VolumeText, v->volume));
}

void Volume::ConeVolumePage() {
  setPageCaption(QStringLiteral("Cone Volume."));
  Calcbox->setHeightPx(148);
  const double r = Radius, height = VerticalHeight;
  const std::optional<SolidVolume> v = Derive<SolidVolume>([&] { return ConeVolume(r, height); });
  valueLine(30, 40, QStringLiteral("base radius = ") + TypedLengthText(r), 1);
  valueLine(30, 60, QStringLiteral("vertical height = ") + TypedLengthText(height), 12);
  if (v) {
    valueLine(30, 80, QStringLiteral("base area") + UnitResult(AreaText, Irrational{v->section}), 6);
    valueLine(30, 100, QStringLiteral("Volume") + UnitResult(VolumeText, Irrational{v->volume}), 9);
  }

  constexpr double x0 = 450, y0 = 275;
  // The base's ellipse is at most 95 units across its radius, whatever the cone's shape: wider, it
  // ran over the texts left of it and put the height mark's label past the page.
  constexpr double widestBase = 95;
  const double k = Derive([&] {
                     const double fit = FitScale(220, r, height);
                     return CappedFitScale(fit, widestBase, r);
                   }).value_or(0.0);
  // Every length 0 (the scale 0): no cone, said in words.
  if (k == 0) PrintNoFigure(450, 180, QStringLiteral("cone"));
  if (k > 0) {
    const double drawnR = k * r, h = k * height;
    DrawCircle(0, x0, y0, drawnR, 0, Radians(180), Radians(360), 0.5);
    DrawCircle(2, x0, y0, drawnR, 8, Radians(1), Radians(180), 0.5);
    DrawCircle(0, x0, y0, drawnR, 0, Radians(180), 0, 0.5);
    DrawLine(0, x0 - drawnR, y0, -1, x0, y0 - h, 0, QString());
    DrawLine(0, x0 + drawnR, y0, -1, x0 - 1, y0 - h, 0, QString());
    DrawLine(0, x0, y0, 0, -drawnR, 0, 1, QString());
    if (const auto x = Whole(PenPosition().x + 2)) DrawWedgeRight(*x, static_cast<int16_t>(y0), 1, 7);
    if (const auto x = Whole(x0 - drawnR - 5))
      PrintTextRight(*x, static_cast<int16_t>(y0 - 5), QStringLiteral("radius."), 1, 8, Regular);
    // The mark spans the height, its two segments and the 15 between them (never below the base);
    // a mark too short for its label has the label to its right.
    DrawHeightMark(x0 + drawnR + 10, y0, std::max(0.0, (h - 15) / 2), 12, 0,
                   MarkLabel{QStringLiteral("vertical height"), MarkAside::Right}, -1, -1);
    DrawLine(2, x0 + drawnR + 10, y0 - h, 0, -drawnR, 0, 8, QString());
  }

  valueLine(20, 295, QStringLiteral("Volume is the space occupied by a solid cone."), 8);
  valueLine(20, 335,
            QStringLiteral("base area = pi") + Times() + QStringLiteral("base radius") + SquaredSign(), 6);
  PrintFraction(20, 375, 9, QStringLiteral("Volume = base area") + Times(), 9, 0,
                QStringLiteral("vertical height"), QStringLiteral("3"), Bold);
  ExampleColumn(20, 155,
                {QStringLiteral("radius (a) = 6cm"), QStringLiteral("height (b) = 9cm"),
                 QStringLiteral("pi (c) = 3.142")},
                240,
                {QStringLiteral("c") + Times() + QStringLiteral("a^2") + Times() + QStringLiteral("b / 3")});

  beginCalcPage();
  if (!v) return;
  calcLine(10, 25,
           QStringLiteral("base area = \u03C0") + Times() + PoweredText(TypedValueText(r)) + SquaredSign() +
               ResultSign(Irrational{v->section}) + WorkedAreaText(Irrational{v->section}));
  const int16_t end = PrintFractionEnd(
      10, 50, 8,
      // With π, not the base area's two decimals, so that the line holds as written.
      QStringLiteral("Volume = \u03C0") + Times() + PoweredText(TypedValueText(r)) + SquaredSign() + Times(),
      9, false, TypedValueText(height), QStringLiteral("3"), false);
  calcLine(Whole(end + 10), 50, UnitResult(VolumeText, Irrational{v->volume}));
}

// The sphere, its radius and its diameter's mark, the same size whatever the diameter.
void Volume::drawSphereFigure(double x0, double y0, double d) {
  FilledCircle(x0, y0, 75, 14);
  DrawCircle(2, x0, y0, 75, 9, 0, 0, 0.25);
  DrawVector(0, static_cast<int16_t>(x0), static_cast<int16_t>(y0), 75, 45, 4, -1);
  // Above the radius and within the sphere, ending left of its tip: right of the tip the label
  // would run across the diameter's guide line.
  const PenPoint tip = PenPosition();
  if (const auto x = Whole(tip.x - 10), y = Whole(tip.y - 10); x && y)
    PrintTextRight(*x, *y, QStringLiteral("radius."), 2, 8, Regular);
  DrawWidthMark(x0 - 75, y0 - 75 * 1.25, 74, 4, TypedLengthText(d), -1, -1);
  DrawLine(0, x0 - 75, y0, 0, 0, -75 * 1.25, 5, QString());
  DrawLine(0, x0 + 75, y0, 0, 0, -75 * 1.25, 5, QString());
}

void Volume::SphereVolumePage() {
  setPageCaption(QStringLiteral("Sphere Volume."));
  Calcbox->setHeightPx(148);
  const double d = Diameter;
  const std::optional<SolidVolume> v = Derive<SolidVolume>([&] { return SphereVolume(d); });
  valueLine(20, 40, QStringLiteral("sphere diameter = ") + TypedLengthText(d), 5);
  if (v) {
    valueLine(20, 70, QStringLiteral("sphere radius = ") + TypedLengthText(v->section), 4);
    valueLine(20, 100, QStringLiteral("Volume") + UnitResult(VolumeText, Irrational{v->volume}), 1);
  }

  // The sphere is drawn the same size whatever the diameter; of diameter 0 it is a point.
  constexpr double x0 = 500, y0 = 165;
  if (d == 0)
    PrintNoFigure(x0, y0, QStringLiteral("sphere"));
  else
    drawSphereFigure(x0, y0, d);

  valueLine(20, 310, QStringLiteral("Volume is the space occupied by a solid sphere."), 9);
  const int16_t end = PrintFractionEnd(20, 345, 9, QStringLiteral("Volume"), 6, true, QStringLiteral("4"),
                                       QStringLiteral("3"), true);
  if (const auto x = Whole(end + 10))
    valueLine(*x, 345,
              MultiplySign() + QStringLiteral(" pi") + Times() + QStringLiteral("radius") + CubedSign(), 6);
  ExampleColumn(
      20, 155, {QStringLiteral("diameter (d) = 25cm"), QStringLiteral("pi (c) = 3.142")}, 220,
      {QStringLiteral("4 / 3") + Times() + QStringLiteral("c") + Times() + QStringLiteral("(d / 2) ^3")});

  beginCalcPage();
  if (!v) return;
  const int16_t calcEnd = PrintFractionEnd(20, 25, 8, QStringLiteral("Volume"), 9, true, QStringLiteral("4"),
                                           QStringLiteral("3"), false);
  calcLine(Whole(calcEnd + 10), 25,
           MultiplySign() + QStringLiteral(" \u03C0") + Times() + PoweredText(TypedValueText(v->section)) +
               CubedSign() + UnitResult(VolumeText, Irrational{v->volume}));
}

}  // namespace zv
