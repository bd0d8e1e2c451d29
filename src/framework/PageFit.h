#pragma once
// Fitting a page's figure and texts to the picture: the page's right edge, the scale a figure
// is drawn at, the size a text fits a room at, a label inside a shape or beside it. Lengths are logical units
// (OriginX taken off, heights before ScaleY).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <limits>

namespace zv {

// How far right a text may end on OutputBox: 10 units in from its right side (690 without one).
double PageRight();

// The one rule for a text that stands on a row if it fits, else goes elsewhere (the next row, a
// smaller size): whether `width` (logical units) from `from` ends at `right` or before it, by
// default the page's right edge.
bool FitsOnRow(double width, double from, double right = PageRight());
// The same for a text as SubSupWidth measures it at the size and weight given.
bool FitsOnRow(const QString& text, int16_t size, int16_t bold, double from, double right = PageRight());

// The drawing scale that makes the lengths' magnitudes add up to `span` page units; 0 when
// they are all 0 (the figure then shrinks to its anchor). Fails past the single range.
double FitScale(double span, double a, double b, double c = 0.0);

// `fit`, lowered where needed so that `length` drawn at it takes at most `span`; a length of 0
// leaves it as it is.
double CappedFitScale(double fit, double span, double length);

// The scale that shrinks `length` into `room`: 1 where it fits, never above 1 nor below 0.
double ShrinkToFit(double room, double length);

// How many points a step of FittingSize goes down: a type of its own, so that a bold flag passed
// where a step is meant (or a step where a bold flag is) does not compile.
struct SizeStep {
  int16_t points = 1;
};

// The one rule for a text that must fit a room: the largest size from `largest` down to `smallest`,
// `step` at a time, at which `width(size)` (logical units) is at most `room`; `smallest` where
// none is. Every form takes what is measured first, then the room, the largest and the smallest
// size.
int16_t FittingSize(const std::function<double(int16_t)>& width, double room, int16_t largest,
                    int16_t smallest, SizeStep step = {});
// The same for a text as PrintText draws it, or for the widest of several texts.
int16_t FittingSize(const QString& text, double room, int16_t largest, int16_t smallest, int16_t bold = 0);
int16_t FittingSize(const QStringList& texts, double room, int16_t largest, int16_t smallest,
                    int16_t bold = 0);

// How far a label set inside a shape keeps from the shape's sides, each side.
constexpr double LabelInsideMargin = 3;

// The inset (ShapeRoom) that always puts a label in the middle of its shape.
constexpr double LabelCentred = std::numeric_limits<double>::infinity();

// The room a shape has for its label: across the page from its left side `from`, `length` long
// (the label's width must fit), or up the page from its top (`upright`: the label's height must
// fit); `inset` is how far in from that side the label stands, or in the middle where the shape
// is narrower than the label and the inset each side (0: flush with the side).
struct ShapeRoom {
  double from = 0;
  double length = 0;
  double inset = 0;
  bool upright = false;
};

// Where a shape's label goes and at what size (LabelInsideOrBeside).
struct LabelFit {
  int16_t size = 8;
  bool inside = false;
  double at = 0;  // inside: the label's left (its top, for an upright room)
};

// The one rule for a label inside a shape or beside it: inside where, at a size from `largest`
// down to `smallest`, the text and LabelInsideMargin each side fit the shape's room (the largest
// such size), standing `inset` in from the room's start or in its middle; else beside the shape at
// `largest`, where the page puts it.
LabelFit LabelInsideOrBeside(const QString& text, const ShapeRoom& shape, int16_t largest = 8,
                             int16_t smallest = 8, int16_t bold = 0);

// Where every length of a figure is 0 there is no figure to draw, only a point with its labels
// on one another: the page says so in its place, centred on x at y ("With lengths of 0 there is no
// triangle to draw."), a sentence read by itself.
void PrintNoFigure(double x, double y, const QString& figure);

// The rows a line of working from x takes on the page: where a row would run past PageRight(), the
// rest goes on a next row from the " = ", " + " or " × " where the row breaks (a term longer than
// the page stays whole on its row, as does a number in standard form). Measured, not drawn: a page sizes its
// calculation box by it.
QStringList CalcRowsWithinPage(int16_t x, const QString& text);

// A sentence broken between its words into lines each at most `room` wide at the size and weight
// given (a word wider than the room stands whole on a line of its own).
QStringList LinesWithinRoom(const QString& text, double room, int16_t size, int16_t bold);

// A line of working from (x, y) as CalcLine writes it, in the rows CalcRowsWithinPage gives, each
// `step` lower than the one before at x. Returns the y of the last row.
int16_t CalcLineWithinPage(int16_t x, int16_t y, const QString& text, int16_t step = 15);

}  // namespace zv
