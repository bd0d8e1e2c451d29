/*
 * Builds the phasor and each circuit symbol from runs of primitive calls that paint on shared
 * drawing state. A symbol first turns its value into text, then draws leads, body and outline at
 * fixed offsets from its anchor, and last its name and value through the small print helpers.
 * Later paint covers earlier paint, so the order of fills and outlines matters. The inductor and
 * the arrowhead also depend on the pen position that the call before them leaves. Text or a place
 * that cannot be formed leaves out that text alone.
 */
#include "topics/waves_complex/CircuitSymbols.h"

#include <cmath>
#include <optional>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The smallest value drawn as a polarised capacitor.
constexpr double kPolarisedFrom = 0.000001;
constexpr int32_t kBlack = 0, kGrey = 8, kWhite = 15;
constexpr int16_t kSymbolTextSize = 7;

// A symbol's value text; empty for a value of exactly 0 or one that cannot be shown.
template <typename Formatter>
QString valueText(double value, Formatter formatter) {
  // Only exact 0 is blanked; a tiny value still gets its text. A formatter that fails gives the
  // same empty string, which the print helpers below skip.
  if (value == 0.0) return QString();
  return Derive<QString>([&] { return formatter(value); }).value_or(QString());
}

// The resistor body's fill: grey and black bodies are drawn in the light face colour.
int32_t resistorFill(int32_t colour) { return colour == kBlack || colour == kGrey ? 7 : colour; }

// A name with its possible sub/sup markup, centred on x with its top at y.
void printNameCentred(double x, int16_t y, const QString& name, int32_t colour) {
  // The width must be measured at the size and weight used for printing, or the name sits off
  // centre.
  const int16_t width = SubSupWidth(name, kSymbolTextSize, Regular);
  if (const std::optional<int16_t> left = Derive<int16_t>([&] { return toInt16(x - width / 2.0); }))
    PrintSubSup(*left, y, name, colour, kSymbolTextSize, Regular);
}

void printValueCentred(int16_t x, int16_t y, const QString& text, int32_t colour) {
  if (!text.isEmpty()) PrintTextCentred(x, y, text, colour, kSymbolTextSize, Regular);
}

void printAt(int16_t x, int16_t y, const QString& text, int32_t colour) {
  if (!text.isEmpty()) PrintText(x, y, text, colour, kSymbolTextSize, Regular);
}

// A phasor's label in brackets; a negative value's text is already in them ("(-2.6)").
QString bracketed(const QString& label) {
  // Both ends are tested, so "+j5.4" becomes "(+j5.4)" while "(-2.6)" stays as it is.
  return label.startsWith(QLatin1Char('(')) && label.endsWith(QLatin1Char(')'))
             ? label
             : QStringLiteral("(") + label + QStringLiteral(")");
}

// A plate cleared to white and outlined, the hollow plate of a polarised capacitor.
void hollowPlate(double x, double y, double width, double height, int32_t colour) {
  // The white fill wipes out any lead under the plate and must come before the outline, which it
  // would otherwise cover.
  DrawBox(x, y, width, height, kWhite, BoxKind::Filled);
  DrawBox(x, y, width, height, colour, BoxKind::Outline);
}

// Shifts the pen sideways for the relative drawing that follows; without an OutputBox nothing
// happens.
void movePen(double dx) {
  if (OutputBox != nullptr) OutputBox->setCurrentX(OutputBox->currentX() + dx);
}

}  // namespace

void DrawPhasor(int16_t x, int16_t y, double scale, double length, double angle, const QString& realLabel,
                const QString& imaginaryLabel, int32_t colour) {
  // The sine of 90 - angle is the cosine of the angle, so h is the horizontal part and v the
  // vertical. Length 6.2 at 45 degrees and scale 16.13 gives h = 70.7 and v = 70.7 / ScaleY. v is
  // subtracted from y because y grows down the page.
  const double h = SinDegrees(90.0 - angle) * length * scale;
  const double v = CosDegrees(90.0 - angle) * length / ScaleY * scale;
  DrawLine(0, x, y, 0, h, -v, colour, QString());
  // A negative length flips h and v, so the line already points the other way: length -5 at 30
  // degrees runs towards 210, and the head has to follow.
  const double headAngle = length < 0 ? angle + 180.0 : angle;
  // No position is passed: the head lands where the line just drawn ended, so nothing may be drawn
  // between the two calls.
  DrawArrowhead(headAngle, colour, 7);
  DrawLine(2, x + h, y, 0, 0, -v, kGrey, QString());
  // A label whose place leaves the 16-bit range is left out.
  if (const std::optional<int16_t> realX =
          Derive<int16_t>([&] { return toInt16(static_cast<double>(x) + h + 2.0); }))
    PrintText(*realX, y, bracketed(realLabel), colour, 8, Regular);
  DrawLine(2, x, y - v, 0, h, 0, kGrey, QString());
  if (const std::optional<int16_t> imaginaryY =
          Derive<int16_t>([&] { return toInt16(static_cast<double>(y) - v); }))
    PrintText(static_cast<int16_t>(x + 2), *imaginaryY, bracketed(imaginaryLabel), colour, 8, Regular);
}

void DrawCapacitorAcross(int16_t x, int16_t y, const QString& label, int32_t colour, double farads,
                         int16_t polarity) {
  // Only the plates change to grey; name and value keep the colour given.
  const int32_t plate = colour == kBlack ? kGrey : colour;
  // Clears the gap between the plates, x + 22 to x + 32, and has to precede them because it
  // overlaps both.
  DrawBox(x + 22, y - 7, 10, 15, kWhite, BoxKind::Filled);
  const QString value = valueText(farads, [](double f) { return CapacitanceText(f); });
  // The leads cover x to x + 19 and x + 32 to x + 51, and the plates fill x + 19 to x + 23 and x +
  // 28 to x + 32.
  DrawLine(0, x, y, 0, 19, 0, kBlack, QString());
  DrawLine(0, x + 32, y, 0, 19, 0, kBlack, QString());
  const double left = x + 19, right = x + 28, top = y - 7;
  // Exactly 1 µF is not below the limit and is drawn polarised; 0 counts as unpolarised.
  if (farads < kPolarisedFrom) {
    DrawBox(left, top, 4, 15, plate, BoxKind::Filled);
    DrawBox(right, top, 4, 15, plate, BoxKind::Filled);
  } else if (polarity != 0) {
    hollowPlate(left, top, 4, 15, plate);
    DrawBox(right, top, 4, 15, plate, BoxKind::Filled);
    PrintText(static_cast<int16_t>(x + 10), static_cast<int16_t>(y - 10), QStringLiteral("+"), kBlack,
              kSymbolTextSize, Regular);
  } else {
    DrawBox(left, top, 4, 15, plate, BoxKind::Filled);
    hollowPlate(right, top, 4, 15, plate);
    PrintText(static_cast<int16_t>(x + 37), static_cast<int16_t>(y - 10), QStringLiteral("+"), kBlack,
              kSymbolTextSize, Regular);
  }
  printNameCentred(x + 27.0, static_cast<int16_t>(y - 20), QStringLiteral("C") + label, colour);
  printValueCentred(static_cast<int16_t>(x + 27), static_cast<int16_t>(y + 10), value, colour);
}

void DrawInductor(int16_t x, int16_t y, QString& label, int32_t colour, double henries) {
  const QString value = valueText(henries, [](double h) { return InductanceText(h); });
  // Text that cannot be read as a number counts as 0, so it is blanked too. This has to happen
  // before the name is built further down.
  const double leading = Derive<double>([&] { return Val(label); }).value_or(0.0);
  if (leading == 0.0) label.clear();
  DrawLine(0, x, y, 0, 15, 0, kBlack, QString());
  // The lead leaves the pen at x + 15. Going back 8 and then on 16 for each turn puts the centres
  // at x + 23, x + 39 and x + 55; with radius 8 the first arc starts at the lead's end.
  movePen(-8);
  for (int turn = 0; turn < 3; ++turn)
    DrawCircle(-6, 16, 0, 8, colour, 1.0 * RadiansPerDegree, 185.0 * RadiansPerDegree, 1.0);
  // From the last centre, x + 55, this reaches x + 64, where the closing lead of 12 ends the
  // symbol at x + 76.
  movePen(9);
  DrawLine(-2, 0, 0, 0, 12, 0, kBlack, QString());
  printNameCentred(x + 40.0, static_cast<int16_t>(y - 17), QStringLiteral("L") + label, colour);
  printValueCentred(static_cast<int16_t>(x + 40), y, value, colour);
}

void DrawResistor(int16_t x, int16_t y, const QString& label, int32_t colour, double ohms) {
  const QString value = valueText(ohms, [](double r) { return TypedUnitText(ResistanceText, r); });
  DrawLine(0, x, y, 0, 14, 0, kBlack, QString());
  // The fill goes first so that the grey outline stays visible, also round a body filled in colour
  // 7.
  DrawBox(x + 14, y - 6, 42, 12, resistorFill(colour), BoxKind::Filled);
  DrawBox(x + 14, y - 6, 42, 12, kGrey, BoxKind::Outline);
  DrawLine(0, x + 57, y, 0, 13, 0, kBlack, QString());
  printNameCentred(x + 37.0, static_cast<int16_t>(y - 18), QStringLiteral("R") + label, colour);
  printValueCentred(static_cast<int16_t>(x + 37), static_cast<int16_t>(y + 7), value, colour);
}

void DrawCapacitor(int16_t x, int16_t y, const QString& label, int32_t colour, double farads) {
  const QString value = valueText(farads, [](double f) { return TypedUnitText(CapacitanceText, f); });
  // Half the plate width of 20, which centres the plates on the lead.
  const double left = x - 10;
  if (farads < kPolarisedFrom) {
    DrawLine(0, x, y, 0, 0, 23, kBlack, QString());
    DrawLine(0, x, y + 33, 0, 0, 23, kBlack, QString());
    DrawBox(left, y + 22, 20, 4, colour, BoxKind::Filled);
    DrawBox(left, y + 30, 20, 4, colour, BoxKind::Filled);
  } else {
    // One unit shorter than the lead of the unpolarised form, so it ends at the hollow plate's
    // upper edge.
    DrawLine(0, x, y, 0, 0, 22, kBlack, QString());
    DrawLine(0, x, y + 33, 0, 0, 23, kBlack, QString());
    hollowPlate(left, y + 22, 20, 4, colour);
    DrawBox(left, y + 30, 20, 4, colour, BoxKind::Filled);
    PrintText(static_cast<int16_t>(x + 5), static_cast<int16_t>(y + 12), QStringLiteral("+"), colour,
              kSymbolTextSize, Regular);
  }
  printAt(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 20), QStringLiteral("C") + label, colour);
  printAt(static_cast<int16_t>(x + 15), static_cast<int16_t>(y + 28), value, colour);
}

void DrawResistorUpright(int16_t x, int16_t y, const QString& label, int32_t colour, double ohms) {
  const QString value = valueText(ohms, [](double r) { return TypedUnitText(ResistanceText, r); });
  // Lead 12, body 32 and lead 12 add up to the 56 units; a change to one part must move those
  // below it.
  DrawLine(0, x, y, 0, 0, 12, kBlack, QString());
  DrawBox(x - 8, y + 12, 16, 32, resistorFill(colour), BoxKind::Filled);
  DrawBox(x - 8, y + 12, 16, 32, kGrey, BoxKind::Outline);
  DrawLine(0, x, y + 44, 0, 0, 12, kBlack, QString());
  printAt(static_cast<int16_t>(x + 11), static_cast<int16_t>(y + 16), QStringLiteral("R") + label, colour);
  printAt(static_cast<int16_t>(x + 11), static_cast<int16_t>(y + 26), value, colour);
}

}  // namespace zv
