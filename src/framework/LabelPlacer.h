#pragma once
// Where a label stands on a page: measured, printed round its middle, inside a corner, or near a
// point clear of the figure and of every text the picture holds.
//
// Points and boxes are logical units (OriginX taken off, heights before ScaleY); directions are
// degrees anticlockwise, 90 up the page (framework/Degrees.h).
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv {

class LabelPlacer;

// The box a size-`size` label takes as PrintText draws it, in logical units: its width and one
// line's height. Empty without OutputBox.
QSizeF LabelSize(const QString& text, int16_t size = 8, int16_t bold = 0);

// PrintText with the middle of the label's box at `centre` (logical units, taken to whole units).
void PrintTextAround(QPointF centre, const QString& text, int32_t colour, int16_t size = 8, int16_t bold = 0);

// How a corner's label is placed (AngleLabelCentre, CornerLabelCentre, PrintCornerLabel).
struct CornerPlace {
  double arc = 0;     // the corner's arc, picture units (0: none drawn)
  double reach = 40;  // how far the corner's arms run from the vertex
  // Where the label goes from a corner too narrow to hold it; by default across the vertex from
  // the corner (the bisector turned round).
  std::optional<double> aside = std::nullopt;
  int16_t size = 8;
  int16_t bold = 0;
  // How far from the vertex a label set beside it has its middle (0: just clear of the vertex).
  double away = 0;
  // The furthest the label's middle stands from the vertex (none: as far as the arms reach, or
  // just past their ends where a placer finds room there). Half the shorter of a figure's two
  // sides keeps its letter short of the next corner's.
  std::optional<double> farthest = std::nullopt;
};

// Where the middle of a label of `size` (logical units) stands inside the angle at `vertex` that
// runs anticlockwise from the direction `from` to `to` (degrees, 90 up the page, in logical
// units): on the angle's bisector, clear of both arms (each `place.reach` long) by `gap`, and
// clear of the angle's arc of radius `place.arc` (picture units, as DrawCircle takes it; 0 for
// none), within the arc where the label has room there, else beyond it. Empty where the angle is
// too narrow to hold the label within `place.reach` (or `place.farthest`). `scaleY` is the
// picture's ScaleY, which makes the arc's logical height arc / scaleY.
std::optional<QPointF> AngleLabelCentre(QPointF vertex, double from, double to, QSizeF size,
                                        const CornerPlace& place, double scaleY = 1.0, double gap = 2.0);

// The one rule for a corner's label (a vertex letter, an angle's name or size): inside the corner
// on its bisector, within its arc where there is room, else just beyond it (AngleLabelCentre at
// the picture's ScaleY); a corner too narrow to hold it has it beside the vertex in the direction
// `aside`, its box clear of the vertex.
// With `clearOf`, the label also keeps clear of all that placer keeps its labels clear of (the
// page's lines and texts, its areas): at the first place out from the vertex, on the bisector or
// turned from it towards either arm (5 degrees at a time), that is clear of everything; short of
// one, just outside the corner's opening on its bisector, past the arms' ends, where that is clear,
// within the placer's part of the page and no further than `place.farthest` (a name too wide for a
// narrow corner stays in line with it); else at the nearest clear place to the one beside the
// vertex (LabelPlacer::place).
QPointF CornerLabelCentre(QPointF vertex, double from, double to, QSizeF size, const CornerPlace& place,
                          const LabelPlacer* clearOf = nullptr);
// Prints `text` where CornerLabelCentre puts it.
void PrintCornerLabel(QPointF vertex, double from, double to, const QString& text, int32_t colour,
                      const CornerPlace& place = {}, const LabelPlacer* clearOf = nullptr);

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

// Whether the segment from a to b runs into the box.
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box);

// The boxes of the texts OutputBox has drawn since it was last cleared, in logical units.
std::vector<QRectF> DrawnTextBoxes();

// The lines OutputBox has drawn since it was last cleared, from the `from`-th call of its draw log
// on, in logical units: each line, the sides of each box (but a patch of the picture's own colour,
// a text's ground), and the outline of each circle or arc, as ArcLines gives it.
std::vector<QLineF> DrawnLines(std::size_t from = 0);
// How many calls OutputBox's draw log holds (0 without OutputBox): where DrawnLines reads from to
// leave out what was drawn before, as a grid under the labels.
std::size_t DrawLogSize();

// Labels of a figure placed one after another by ClearLabelCentre within a part of the page,
// clear of the figure's lines and of every text already on the picture when each is placed (the
// page's own lines and texts, and the labels placed before it: the picture's draw log holds them).
class LabelPlacer {
 public:
  // `within`: the part of the page the labels stand in; `gap`: how far each label's box (its
  // line's full height) keeps from the lines, the texts and the areas; `linesFrom`: the first call
  // of the draw log whose lines count (DrawLogSize() after a grid the labels stand over on their
  // ground; 0, every line the picture holds).
  explicit LabelPlacer(const QRectF& within, double gap = 2.0, std::size_t linesFrom = 0)
      : within_(within), gap_(gap), linesFrom_(linesFrom) {}

  // Lines that are not drawn (a line's run on past its ends) the labels keep clear of.
  void addLines(const std::vector<QLineF>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }
  // An area that is neither a text nor a drawn shape's outline (a staircase drawn by a macro, a
  // part of the page kept for what is drawn later) the labels keep clear of.
  void avoid(const QRectF& area) { areas_.push_back(area); }
  // Prints `text` with its middle where ClearLabelCentre puts it for the point, the preferred
  // direction and distance; where no place is clear, at the preferred place.
  void place(QPointF point, double towards, double distance, const QString& text, int32_t colour,
             int16_t size = 8, int16_t bold = 0);
  // Whether a label's `box` keeps the gap clear of all that place keeps a label clear of: the
  // lines, every text on the picture and the areas. A page that places a label by a rule of its
  // own (a mark's label on one side or another) asks here which place is clear.
  bool isClear(const QRectF& box) const;
  // `box` moved on by `step` at a time to the first place that is clear (as isClear finds it) and
  // within the placer's part of the page: `box` itself where it is clear; empty where no place on
  // the way is. A label that keeps its row (a base's name slid along past a corner's letter).
  std::optional<QRectF> clearAlong(QRectF box, QPointF step) const;
  // Where place puts the middle of a label of `size`: the nearest clear place to the one asked
  // for, else the one asked for.
  QPointF centreFor(QPointF point, double towards, double distance, QSizeF size) const;
  // The part of the page the labels stand in.
  const QRectF& within() const { return within_; }
  // As place, the label on its ground (for a label over a grid).
  void placeOnGround(QPointF point, double towards, double distance, const QString& text, int32_t colour,
                     int16_t size = 8, int16_t bold = 0);

 private:
  // What the labels keep clear of as they are placed: the lines and the texts with the areas.
  std::pair<std::vector<QLineF>, std::vector<QRectF>> obstacles() const;

  std::vector<QLineF> lines_;
  QRectF within_;
  double gap_;
  std::size_t linesFrom_;
  std::vector<QRectF> areas_;
};

}  // namespace zv
