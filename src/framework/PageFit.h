#pragma once
// Fitting a page's figure and texts to the picture: the page's right edge and the scale a figure
// is drawn at. Lengths are logical units (OriginX taken off, heights before ScaleY).
#include <QString>

#include <cstdint>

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

// A line of working from (x, y) as CalcLine writes it; where a row would run past PageRight(), the
// rest goes on a next row `step` lower at x, from the " = " or " + " where the row breaks (a
// term longer than the page stays whole on its row). Returns the y of the last row.
int16_t CalcLineWithinPage(int16_t x, int16_t y, const QString& text, int16_t step = 15);

}  // namespace zv
