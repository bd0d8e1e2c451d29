#pragma once
// Lines given by a length and a direction (forces, bearings, phasors), arrowheads, and the
// dimension marks of measured figures: a line with a gap holding the measurement.
//
// All draw on OutputBox with OriginX and ScaleY applied as DrawLine does. Angles are degrees,
// anticlockwise from the positive x direction (90 points up). None of these raises an error
// to its caller: a failing step is skipped and the rest still runs.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
// Afterwards the pen's x is logical (OriginX taken off), its y in picture units.
void DrawWidthMark(float x, float y, int16_t halfLength, int32_t colour, const QString& label,
                   int16_t leftHead, int16_t rightHead);

// A vertical dimension mark up from (x, y): two segments of halfHeight with a 15-unit gap;
// the size-8 label at y - halfHeight - 13, centred on x for labelPlace -1, else starting at
// x; wedge heads at the bottom and top where flagged. The pen's y is left at the top end's
// picture y.
void DrawHeightMark(float x, float y, float halfHeight, int32_t colour, int16_t labelPlace,
                    const QString& label, int16_t bottomHead, int16_t topHead);

// The box a size-`size` label takes as PrintText draws it, in logical units: its width and one
// line's height. Empty without OutputBox.
QSizeF LabelSize(const QString& text, int16_t size = 8, int16_t bold = 0);

// PrintText with the middle of the label's box at `centre` (logical units, taken to whole units).
void PrintTextAround(QPointF centre, const QString& text, int32_t colour, int16_t size = 8, int16_t bold = 0);

// Where the middle of a label of `size` (logical units) stands inside the angle at `vertex` that
// runs anticlockwise from the direction `from` to `to` (degrees, 90 up the page, in logical
// units): on the angle's bisector, clear of both arms (each `reach` long) by `gap`, and clear of
// the angle's arc of radius `arc` (picture units, as DrawCircle takes it; 0 for none), within the
// arc where the label has room there, else beyond it. Empty where the angle is too narrow to
// hold the label within `reach`. `scaleY` is the picture's ScaleY, which makes the arc's
// logical height arc / scaleY.
std::optional<QPointF> AngleLabelCentre(QPointF vertex, double from, double to, QSizeF size, double arc,
                                        double reach, double scaleY = 1.0, double gap = 2.0);

// Where the middle of a label of `size` (logical units) stands near `point`, its box kept `gap`
// clear of each of `lines` and of each box in `taken`, and wholly within `within`: `distance`
// from the point in the direction `preferred` (degrees, 90 up the page) or in the nearest
// direction to it that is clear, trying every 15 degrees either way, then the same at 1.5, 2,
// 2.5 and 3 times the distance. Empty where no place is clear.
std::optional<QPointF> ClearLabelCentre(QPointF point, QSizeF size, double distance, double preferred,
                                        const std::vector<QLineF>& lines, const QRectF& within,
                                        const std::vector<QRectF>& taken = {}, double gap = 2.0);

// The outline of an arc as DrawCircle draws it, as short lines for ClearLabelCentre: the centre
// in logical units, the radius in picture units, from `from` to `to` degrees anticlockwise
// (equal ends: the whole circle); its heights divided by the picture's `scaleY`.
std::vector<QLineF> ArcLines(QPointF centre, double radius, double from, double to, double scaleY = 1.0);

// Labels placed one after another by ClearLabelCentre, clear of a figure's lines, of each other
// and of the texts taken before them, within a part of the page (logical units).
class LabelPlacer {
 public:
  // `gap`: how far each label's box (its line's full height) keeps from the lines and boxes.
  LabelPlacer(std::vector<QLineF> lines, const QRectF& within, double gap = 2.0)
      : lines_(std::move(lines)), within_(within), gap_(gap) {}

  void addLines(const std::vector<QLineF>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }
  // A text drawn elsewhere with its top-left at (x, y), or a box, that the labels keep clear of.
  void take(double x, double y, const QString& text, int16_t size = 8, int16_t bold = 0);
  void take(const QRectF& box) { taken_.push_back(box); }
  // Prints `text` with its middle where ClearLabelCentre puts it for the point, the preferred
  // direction and distance; where no place is clear, at the preferred place.
  void place(QPointF point, double towards, double distance, const QString& text, int32_t colour,
             int16_t size = 8, int16_t bold = 0);

 private:
  std::vector<QLineF> lines_;
  QRectF within_;
  double gap_;
  std::vector<QRectF> taken_;
};

}  // namespace zv
