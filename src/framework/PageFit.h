#pragma once
// Fitting a page's figure and texts to the picture: the page's right edge, the scale a figure
// is drawn at, the size a text fits a room at, a label inside a shape or beside it. Lengths are logical units
// (OriginX taken off, heights before ScaleY).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace zv {

// How far right a text may end on OutputBox: 10 units in from its right side (690 without one).
double PageRight();

// The drawing scale that makes the lengths' magnitudes add up to `span` page units; 0 when
// they are all 0 (the figure then shrinks to its anchor). Fails past the single range.
double FitScale(double span, double a, double b, double c = 0.0);

// `fit`, lowered where needed so that `length` drawn at it takes at most `span`; a length of 0
// leaves it as it is.
double CappedFitScale(double fit, double span, double length);

// The scale that shrinks `length` into `room`: 1 where it fits, never above 1 nor below 0.
double ShrinkToFit(double room, double length);

// The one rule for a text that must fit a room: the largest size from `largest` down to `smallest`,
// `step` at a time, at which `width(size)` (logical units) is at most `room`; `smallest` where
// none is.
int16_t FittingSize(double room, int16_t largest, int16_t smallest,
                    const std::function<double(int16_t)>& width, int16_t step = 1);
// The same for a text as PrintText draws it, or for the widest of several texts.
int16_t FittingSize(const QString& text, double room, int16_t largest, int16_t smallest, int16_t bold = 0);
int16_t FittingSize(const QStringList& texts, double room, int16_t largest, int16_t smallest,
                    int16_t bold = 0);

// How far a label set inside a shape keeps from the shape's sides, each side.
constexpr double LabelInsideMargin = 3;

// Where a shape's label goes and at what size (LabelInsideOrBeside).
struct LabelFit {
  int16_t size = 8;
  bool inside = false;
};

// The one rule for a label inside a shape or beside it: inside where, at a size from `largest`
// down to `smallest`, the text and LabelInsideMargin each side fit the shape's `room` across (the
// largest such size); else beside the shape at `largest`.
LabelFit LabelInsideOrBeside(const QString& text, double room, int16_t largest = 8, int16_t smallest = 8,
                             int16_t bold = 0);

// A line of working from (x, y) as CalcLine writes it; where a row would run past PageRight(), the
// rest goes on a next row `step` lower at x, from the " = " or " + " where the row breaks (a
// term longer than the page stays whole on its row). Returns the y of the last row.
int16_t CalcLineWithinPage(int16_t x, int16_t y, const QString& text, int16_t step = 15);

}  // namespace zv
