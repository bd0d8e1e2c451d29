/*
 * Turns lengths, angles and half-lengths into lines, wedges and labels on OutputBox. The two
 * vector functions share a shaft and a head helper, and the pen position that DrawLine leaves
 * behind is how the tip gets from one to the other, so it is read before anything else is drawn.
 * The width and height marks each come in a plain and a MarkLabel form, which meet in one helper
 * that does the drawing. Those helpers use OutputBox unchecked, so their callers return first when
 * it is null. Work that can fail on range or division mostly runs inside Step, which lets the
 * remaining steps go on with the values set so far.
 */
#include "framework/VectorMarks.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int16_t kHeadLength = 9;
constexpr int16_t kLabelSize = 8;

// The shaft of a vector: a line by (length cos, length sin) in picture units, its vertical part
// handed to DrawLine divided by ScaleY, which multiplies it back.
void drawShaft(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour) {
  // Each part is computed in its own Step, so if one fails it stays 0 and the line is still drawn
  // with the other. The vertical part is negated for DrawLine because y grows downwards while
  // angle 90 points up.
  const float theta = angle * RadiansPerDegree;
  double dx = 0;
  double dy = 0;
  Step([&] { dx = checkedResult(length * std::cos(theta)); });
  Step([&] { dy = checkedDiv(length * std::sin(theta), ScaleY); });
  Step([&] { DrawLine(style, x, y, 0, checkedSingle(dx), checkedSingle(-dy), colour, QString()); });
}

// A head of 41 lines, 9 units long, back from the logical tip (tx, ty) at the whole-degree
// directions angle + 160 .. angle + 200 (turned round for a negative length).
void drawHead(int16_t tx, int16_t ty, int16_t length, float angle, int32_t colour) {
  // A shaft of negative length runs opposite to its angle, so the head turns by half a circle with
  // it. For angle 90 and a positive length, i = 160 gives 250 degrees: dx is about -3.1 and the
  // vertical part about 8.5 downwards before the division by ScaleY, that is, back from a tip that
  // points up.
  const int turn = length < 0 ? 180 : 0;
  for (int i = 160; i <= 200; ++i) {
    Step([&] {
      const int32_t degrees = toInt32(static_cast<float>(angle + static_cast<float>(i))) + turn;
      const float phi = static_cast<float>(degrees) * RadiansPerDegree;
      const float dx = checkedSingle(kHeadLength * std::cos(phi));
      const float dy = checkedSingle(checkedDiv(-kHeadLength * std::sin(phi), ScaleY));
      DrawLine(0, tx, ty, 0, dx, dy, colour, QString());
    });
  }
}

}  // namespace

void DrawVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                int16_t arrow) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  SetPenColor(colour);
  drawShaft(style, x, y, length, angle, colour);
  int16_t tx = 0;
  int16_t ty = 0;
  // The tip is read from the pen now, because the head's own lines move it. These are picture
  // units; a coordinate outside the 16-bit range leaves its 0 in place.
  Step([&] { tx = toInt16(p->currentX()); });
  Step([&] { ty = toInt16(p->currentY()); });
  if (arrow != 0) {
    // drawHead hands the tip to DrawLine, which applies OriginX and ScaleY itself, so both are
    // taken off first. With OriginX 100, ScaleY 2 and the shaft ending at picture (150, 80), the
    // head starts at (50, 40) and the pen ends at (50, 20); without a head the pen ends at (150,
    // 40).
    Step([&] { tx = toInt16(static_cast<float>(p->currentX() - static_cast<float>(OriginX))); });
    Step([&] { ty = toInt16(checkedDivSingle(p->currentY(), ScaleY)); });
    drawHead(tx, ty, length, angle, colour);
  }
  // Without the head: the tip's picture x and logical y; with it the y is divided once more.
  Step([&] {
    const float penY = checkedDivSingle(static_cast<float>(ty), ScaleY);
    p->setCurrentX(tx);
    p->setCurrentY(penY);
  });
}

void DrawLabelledVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                        int16_t arrow, const QString& label, int16_t& bold) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  SetPenColor(colour);
  // Style 20 is a broad white band; any other style draws in the colour given, whatever its size.
  const int32_t drawColour = style == 20 ? 15 : colour;
  drawShaft(style, x, y, length, angle, drawColour);
  int16_t tx = 0;
  int16_t ty = 0;
  // Unlike DrawVector, the tip is made logical whether or not there is a head, since the label is
  // placed from it too.
  Step([&] { tx = toInt16(static_cast<float>(p->currentX() - static_cast<float>(OriginX))); });
  Step([&] { ty = toInt16(checkedDivSingle(p->currentY(), ScaleY)); });
  if (arrow != 0) drawHead(tx, ty, length, angle, drawColour);

  // The tests compare the angle as given, without reducing it to one turn, and their order
  // matters: above 270 must come before above 90. An angle of 135 reaches the above-90 branch and
  // its text is placed from 5 units left of the tip; 300 puts it 5 right and 5 below. If an offset
  // leaves the 16-bit range, as 32765 + 5 does, the label is skipped and the pen is still set
  // below.
  Step([&] {
    const int32_t lx = tx;
    const int32_t ly = ty;
    if (angle == 0.0f) {
      PrintText(toInt16(lx + 5), toInt16(ly - 8), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle == 90.0f) {
      PrintTextCentred(tx, toInt16(ly - 15), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle == 270.0f) {
      PrintTextCentred(tx, toInt16(ly + 5), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle > 270.0f) {
      PrintText(toInt16(lx + 5), toInt16(ly + 5), label, colour, kLabelSize, bold, LinePlain);
    } else if (angle > 90.0f) {
      PrintTextRight(toInt16(lx - 5), toInt16(ly - 10), label, colour, kLabelSize, bold);
    } else {
      PrintText(toInt16(lx + 5), toInt16(ly - 10), label, colour, kLabelSize, bold, LinePlain);
    }
  });
  p->setCurrentX(tx);
  p->setCurrentY(ty);
}

void DrawArrowhead(float angle, int32_t colour, int16_t size) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  // The start is saved because it is both the common origin of the lines and the position to
  // restore at the end.
  const float px = p->currentX();
  const float py = p->currentY();
  const QColor pen = ConsoleColour(colour);
  const double length = int32_t{size} + 3;
  float phi = angle + 160.0f;
  // The direction advances in the loop header, so a line that fails does not shift the ones after
  // it. Twenty-one steps of 2 run from angle + 160 to angle + 200 inclusive.
  for (int i = 0; i < 21; ++i, phi += 2.0f) {
    Step([&] {
      const float radians = phi * RadiansPerDegree;
      p->line(px, py, checkedSingle(px + length * std::cos(radians)),
              checkedSingle(py - length * std::sin(radians)), pen);
    });
  }
  p->setCurrentX(px);
  p->setCurrentY(py);
}

namespace {

// A width mark with its label (or none) in the gap, its ground first where asked for.
void widthMarkHolding(float x, float y, int16_t halfLength, int32_t colour, const QString& label, bool ground,
                      int16_t leftHead, int16_t rightHead) {
  Picture* p = OutputBox;
  // The label's width, measured as PrintSubSup prints it, without drawing it off the page.
  const int16_t w = SubSupWidth(label, kLabelSize, 0);
  int16_t f = 0;
  // What is left of the half-length once half the label is taken off is the first segment. With
  // halfLength 40 and a label 20 wide, f is 30: the line runs from x to x + 30, the label starts
  // at x + 32, and the second line runs from x + 54 for 28 units to x + 82, which is rightEnd. A
  // label wider than the mark makes f negative and the segments run backwards, which the MarkLabel
  // form avoids by moving the label aside.
  Step([&] { f = toInt16(halfLength - w / 2.0); });
  const float rightEnd = x + 2.0f * f + w + 2.0f;
  // The ground goes down first, at the label's own place, so that it covers neither the segments
  // nor the text.
  if (ground && !label.isEmpty()) DrawTextGround(f + x + 2.0f, y - 6.0f, label, kLabelSize, 0);
  DrawLine(0, x, y, 0, f, 0, colour, QString());
  Step([&] {
    PrintSubSup(toInt16(static_cast<float>(f + x + 2.0f)), toInt16(static_cast<float>(y - 6.0f)), label,
                colour, kLabelSize, 0);
  });
  DrawLine(0, x + f + w + 4.0f, y, 0, static_cast<float>(f - 2), 0, colour, QString());
  if (leftHead != 0) Step([&] { DrawWedgeRight(toInt16(x), toInt16(y), colour, 5); });
  if (rightHead != 0) Step([&] { DrawWedgeLeft(toInt16(rightEnd), toInt16(y), colour, 5); });
  p->setCurrentX(p->currentX() - static_cast<float>(OriginX));
}

// A height mark with its label in its gap where `holds`, else beside it.
void heightMarkWith(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const MarkLabel& label, bool holds, int16_t bottomHead, int16_t topHead);

// A mark's label with its top-left at (x, y), on its ground where asked for.
void printMarkLabel(double x, double y, const MarkLabel& label, int32_t colour) {
  Step([&] {
    // Rounding once here gives the ground and the text the same corner. If either coordinate is
    // out of range, both are left out.
    const int16_t left = toInt16(std::nearbyint(x)), top = toInt16(std::nearbyint(y));
    if (label.ground) DrawTextGround(left, top, label.text, kLabelSize, 0);
    PrintSubSup(left, top, label.text, colour, kLabelSize, 0);
  });
}

}  // namespace

void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const QString& label,
                   int16_t leftHead, int16_t rightHead) {
  if (OutputBox == nullptr) return;
  widthMarkHolding(x, y, halfLength, colour, label, false, leftHead, rightHead);
}

void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const MarkLabel& label,
                   int16_t leftHead, int16_t rightHead) {
  Picture* p = OutputBox;
  if (p == nullptr) return;
  const QSizeF size = label.text.isEmpty() ? QSizeF() : LabelSize(label.text, kLabelSize, 0);
  // Half the label is taken from the half-length to get the room for one segment. At halfLength 30
  // a label 40 wide leaves 10 and is held; one 42 wide leaves 9 and goes beside the mark.
  if (halfLength - size.width() / 2 >= MarkSegmentRoom || label.text.isEmpty()) {
    widthMarkHolding(x, y, halfLength, colour, label.text, label.ground, leftHead, rightHead);
    return;
  }
  // An empty text draws the mark at its full length, and the pen position it leaves is saved so
  // that printing the label afterwards does not change what the caller reads back.
  widthMarkHolding(x, y, halfLength, colour, QString(), false, leftHead, rightHead);
  const float penX = p->currentX(), penY = p->currentY();
  // With no label the mark ends at x + 2 * halfLength + 2, hence the extra 1 in its middle.
  const double middle = x + halfLength + 1.0, rightEnd = x + 2.0 * halfLength + 2.0;
  switch (label.aside) {
    case MarkAside::Above:
      printMarkLabel(middle - size.width() / 2, y - 3 - size.height(), label, colour);
      break;
    case MarkAside::Below:
      printMarkLabel(middle - size.width() / 2, y + 4, label, colour);
      break;
    case MarkAside::Left:
      printMarkLabel(x - 6 - size.width(), y - 6, label, colour);
      break;
    case MarkAside::Right:
      printMarkLabel(rightEnd + 6, y - 6, label, colour);
      break;
  }
  p->setCurrentX(penX);
  p->setCurrentY(penY);
}

void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const QString& label, int16_t bottomHead, int16_t topHead) {
  if (OutputBox == nullptr) return;
  heightMarkWith(x, y, halfHeight, colour, labelPlace, MarkLabel{label}, true, bottomHead, topHead);
}

namespace {

// Where a height mark's label stands in its gap: its top-left in logical units.
QPointF heightLabelInGap(float x, float y, float halfHeight, int16_t labelPlace, const QString& label) {
  Picture* p = OutputBox;
  // The gap reaches from y - halfHeight up to y - halfHeight - 15, so the label's top lies 2 units
  // below the upper segment.
  const double top = y - (halfHeight + 13.0f);
  if (labelPlace != -1) return {x, top};
  // Centring needs the text's width, and measuring it changes the font set on OutputBox, which is
  // not put back. If the width is out of range, w stays 0 and the label starts at x.
  p->setFontName(QStringLiteral("Verdana"));
  p->setFontSize(Zoom + 9.0f);
  p->setFontBold(false);
  p->setFontItalic(false);
  double w = 0;
  Step([&] { w = toInt16(p->textWidth(label)); });
  return {x - w / 2.0, top};
}

// Where a height mark too short for its label has it, by the side it asks for.
QPointF heightLabelBeside(float x, float y, float halfHeight, MarkAside aside, QSizeF size) {
  // For y = 100 and halfHeight 5 the gap label's top is at 82 and the mark's upper end at 75.
  const double gapTop = y - (halfHeight + 13.0), topEnd = y - 2.0 * halfHeight - 15.0;
  switch (aside) {
    case MarkAside::Left:
      return {x - HeightMarkLabelClear - size.width(), gapTop};
    case MarkAside::Above:
      return {x - size.width() / 2, topEnd - 4 - size.height()};
    case MarkAside::Below:
      return {x - size.width() / 2, y + 4.0};
    case MarkAside::Right:
      break;
  }
  return {x + HeightMarkLabelClear, gapTop};
}

}  // namespace

QRectF HeightMarkLabelBox(float x, float y, float halfHeight, int16_t labelPlace, const MarkLabel& label) {
  if (OutputBox == nullptr || label.text.isEmpty()) return {};
  const QSizeF size = LabelSize(label.text, kLabelSize, 0);
  // This must choose between the two places exactly as DrawHeightMark does, or the box will not
  // match the drawn label. The corner is not rounded here, whereas drawing rounds it to whole
  // units.
  const QPointF at = halfHeight >= MarkSegmentRoom
                         ? heightLabelInGap(x, y, halfHeight, labelPlace, label.text)
                         : heightLabelBeside(x, y, halfHeight, label.aside, size);
  return {at, size};
}

void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const MarkLabel& label, int16_t bottomHead, int16_t topHead) {
  if (OutputBox == nullptr) return;
  // The label's own size plays no part in this choice, unlike in a width mark: the gap is a fixed
  // 15 units, so the segments keep their length whatever the text.
  heightMarkWith(x, y, halfHeight, colour, labelPlace, label,
                 halfHeight >= MarkSegmentRoom || label.text.isEmpty(), bottomHead, topHead);
}

namespace {

void heightMarkWith(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const MarkLabel& label, bool holds, int16_t bottomHead, int16_t topHead) {
  Picture* p = OutputBox;
  const float h = halfHeight;
  const QPointF at = holds ? heightLabelInGap(x, y, h, labelPlace, label.text)
                           : heightLabelBeside(x, y, h, label.aside, LabelSize(label.text, kLabelSize, 0));
  // Rounded as the label is printed, so that the ground lies under it; a place past the 16-bit
  // range has neither.
  double left = 0, top = 0;
  const bool placed = Step([&] {
    left = toInt16(holds ? at.x() : std::nearbyint(at.x()));
    top = toInt16(holds ? at.y() : std::nearbyint(at.y()));
  });
  // A held label's ground is drawn before the segments so that it cannot wipe out their ends next
  // to the gap; a label beside the mark gets its ground after the mark, just before its text.
  if (placed && label.ground && holds && !label.text.isEmpty())
    DrawTextGround(left, top, label.text, kLabelSize, 0);
  // With y = 100 and h = 20 the segments run from 100 to 80 and from 65 to 45, and the top wedge
  // is placed at 45.
  DrawLine(0, x, y, 0, 0, -h, colour, QString());
  DrawLine(0, x, y - (h + 15.0f), 0, 0, -h, colour, QString());
  // Taken straight after the upper segment, while the pen is at the mark's top, and restored last
  // because callers rely on that y. The pen's x is not restored.
  const float topY = p->currentY();
  if (topHead != 0) Step([&] { DrawWedgeDown(toInt16(x), toInt16(y - 2.0f * h - 15.0f), colour, 7); });
  if (bottomHead != 0) Step([&] { DrawWedgeUp(toInt16(x), toInt16(y), colour, 7); });
  if (placed && label.ground && !holds) DrawTextGround(left, top, label.text, kLabelSize, 0);
  if (placed) Step([&] { PrintSubSup(toInt16(left), toInt16(top), label.text, colour, kLabelSize, 0); });
  p->setCurrentY(topY);
}

}  // namespace

void DrawAngleArc(QPointF vertex, double radius, int32_t colour, double from, double to, int16_t style) {
  // A start of exactly 0 draws the whole circle: a hair past it draws the arc.
  constexpr double JustPastZero = 0.0001;
  const double sweep = to - from;
  // Judged on the raw difference, because reducing the ends to one turn loses it: 30 to 390 is a
  // whole circle, yet both ends reduce to 30. Two zero angles then ask DrawCircle for the full
  // circle.
  const bool whole = std::fabs(sweep) >= 360.0;
  double start = DegreesInTurn(from);
  const double end = DegreesInTurn(to);
  // A NaN angle makes every comparison false, so the isfinite test is what stops it.
  if (!whole && (SweepAnticlockwise(from, to) < 0.001 || !std::isfinite(sweep))) return;
  if (start == 0) start = JustPastZero;
  const float a = whole ? 0.0f : static_cast<float>(start * RadiansPerDegree);
  const float b = whole ? 0.0f : static_cast<float>(end * RadiansPerDegree);
  DrawCircle(style, static_cast<float>(vertex.x()), static_cast<float>(vertex.y()),
             static_cast<float>(std::fabs(radius)), colour, a, b, 0);
}

void DrawAngleMark(QPointF vertex, double radius, int32_t colour, double from, double to,
                   const QString& label, int32_t labelColour, CornerPlace place) {
  DrawAngleArc(vertex, radius, colour, from, to);
  // The place is the function's own copy, so the caller's is untouched; the absolute value matches
  // the radius DrawAngleArc draws. The label is printed even when the arc is left out.
  place.arc = std::fabs(radius);
  PrintCornerLabel(vertex, from, to, label, labelColour, place);
}

}  // namespace zv
