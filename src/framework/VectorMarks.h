#pragma once
// Lines given by a length and a direction (forces, bearings, phasors), arrowheads, and the
// dimension marks of measured figures: a line with a gap holding the measurement.
//
// All draw on OutputBox with OriginX and ScaleY applied as DrawLine does. Angles are degrees,
// anticlockwise from the positive x direction (90 points up). None of these raises an error
// to its caller: a failing step is skipped and the rest still runs.
#include <QPointF>
#include <QRectF>
#include <QString>

#include "framework/LabelPlacer.h"

#include <cstdint>

namespace zv {

// A line of `length` picture units from (x, y) at `angle`, its vertical part divided by ScaleY
// so that the angle and length are true on the picture; a negative length points the other
// way. A non-zero `arrow` adds a head of 41 lines, 9 units long, at the tip.
// The pen is left at (tip x, tip y / ScaleY) where tip is rounded: without the head the tip's
// picture x and logical y; with the head the tip's logical x and its logical y divided by
// ScaleY once more. Callers read these back and allow for each case.
void DrawVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                int16_t arrow);

// DrawVector with a size-8 label placed by the angle beside the tip. Style 20 draws a
// bright-white line of pen width 10. The label takes the given colour. The label's width
// comes back through `bold` where PrintText/PrintTextRight places it (not for 90 and 270,
// which are centred). The pen is left at the tip in logical units.
void DrawLabelledVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle, int32_t colour,
                        int16_t arrow, const QString& label, int16_t& bold);
inline void DrawLabelledVector(int16_t style, int16_t x, int16_t y, int16_t length, float angle,
                               int32_t colour, int16_t arrow, const QString& label, int16_t&& bold) {
  DrawLabelledVector(style, x, y, length, angle, colour, arrow, label, bold);
}

// 21 lines of size + 3 picture units from the pen position, at angle + 160 to angle + 200
// degrees in steps of 2, in console colour `colour` (7 is light grey here; outside 0..15:
// black). OriginX and ScaleY do not apply; the pen position is kept.
void DrawArrowhead(float angle, int32_t colour, int16_t size);

// A horizontal dimension mark from (x, y) spanning about 2 * halfLength: a segment, the
// size-8 label in a gap, a second segment; wedge heads at the ends whose flags are non-zero.
// The label stands in the gap however short the mark; the MarkLabel form below places it by rule.
// Afterwards the pen's x is logical (OriginX taken off), its y in picture units.
void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const QString& label,
                   int16_t leftHead, int16_t rightHead);

// A vertical dimension mark up from (x, y): two segments of halfHeight with a 15-unit gap;
// the size-8 label at y - halfHeight - 13, centred on x for labelPlace -1, else starting at
// x; wedge heads at the bottom and top where flagged. The label stands in the gap however short
// the mark; the MarkLabel form below places it by rule. The pen's y is left at the top end's picture y.
void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const QString& label, int16_t bottomHead, int16_t topHead);

// Where a mark's label stands when the mark is too short to hold it between its segments.
enum class MarkAside { Above, Below, Left, Right };

// A dimension mark's label: its text, where it goes from a mark too short for it, and whether it
// stands on a ground of the page's colour (a label over a grid or a figure drawn before the mark).
struct MarkLabel {
  QString text;
  MarkAside aside = MarkAside::Above;
  bool ground = false;
};

// The one rule for a dimension mark's label: the mark holds it between its two segments where
// each segment is at least MarkSegmentRoom long (room for its head); a shorter mark is drawn whole
// with the label beside it, on the side the label asks for:
//   a width mark: Above or Below centred on the mark, 3 and 4 clear of it; Left or Right level with it,
//     6 clear of its ends;
//   a height mark: Left or Right of it, 8 clear, level with its gap; Above or Below, centred, 4
//     clear of its top or its foot.
constexpr double MarkSegmentRoom = 10;
// How far beside a height mark a label it cannot hold stands (Left or Right).
constexpr double HeightMarkLabelClear = 8;

// DrawWidthMark with the label placed by the rule.
void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const MarkLabel& label,
                   int16_t leftHead, int16_t rightHead);
// DrawHeightMark with the label placed by the rule.
void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const MarkLabel& label, int16_t bottomHead, int16_t topHead);
// The box (logical units) that DrawHeightMark with these arguments gives its label: in the gap, or
// beside the mark on the label's side; empty without OutputBox or a text.
QRectF HeightMarkLabelBox(float x, float y, float halfHeight, int16_t labelPlace, const MarkLabel& label);

// An angle's arc at `vertex` (logical units), radius in picture units, anticlockwise from `from`
// to `to` degrees, in DrawCircle's `style` (0: solid, width 1). An arc of no width is left out
// (its equal ends would draw a whole circle), and one beginning at the direction 0 begins a hair
// past it (a start of 0 draws a whole circle too). The pen is left at the vertex.
void DrawAngleArc(QPointF vertex, double radius, int32_t colour, double from, double to, int16_t style = 0);

// An angle's mark: its arc (DrawAngleArc) and its label placed by the corner rule
// (PrintCornerLabel, `place.arc` taken as the arc's radius).
void DrawAngleMark(QPointF vertex, double radius, int32_t colour, double from, double to,
                   const QString& label, int32_t labelColour, CornerPlace place = {});

}  // namespace zv
