#pragma once
// What the graph pages share: the direction of a slope in degrees, the distance between two
// typed values and the sign before their quotient's figure, and the pen's position read back
// after a primitive.
#include <QPointF>
#include <QString>

#include "framework/ExactDecimal.h"

namespace zv {

// The direction of the point (x, y) seen from the origin, in degrees from -180 to 180
// (anticlockwise from the positive x direction). A direction that is a whole number of degrees
// comes out whole (equal legs give exactly 45), so the angle text shows no stray decimals.
// (0, 0) gives 0; callers that must tell it apart check the legs first.
double SlopeDegrees(double y, double x);

// Whether the direction of legs typed as decimals is a decimal number of degrees itself: only
// along an axis (a leg of 0) or across them at 45 degrees (legs of one size); tan⁻¹ of any other
// quotient of decimals is irrational in degrees, and its figure only rounds it.
bool SlopeIsDecimal(double y, double x);

// The direction of typed legs as SlopeDegrees gives it, but whole only where SlopeIsDecimal:
// 0.349101298564352 up over 20 across is 1.0000000000000009 degrees, not the 1 SlopeDegrees
// takes it for, and 0.000000000000001 over 123456789012345 is no angle of 0.
double TypedSlopeDegrees(double y, double x);

// The difference to - from of two typed values, worked exactly from the decimals typed: 0 to
// 7.00000000000001 is that, not the 7 fifteen digits make of it, and 0.000000000000001 to 12 is
// 11.999999999999999, which no double holds. Its figure is ValueText (ExactDecimal.h).
ExactDecimal TypedDifference(double from, double to);

// How far apart two typed values are, exactly: the size of TypedDifference.
ExactDecimal TypedSpan(double from, double to);

// How far apart two typed values are: the nearest double to the size of their difference (1300.5
// to 1333.333 is 32.833, where the doubles differ by 32.833000000000084), for the pages to draw
// and divide by.
double TypedDistance(double from, double to);

// Where the last primitive left the pen on OutputBox (in the units that primitive leaves it in),
// where a page reads a drawn tip or corner back; (0, 0) with no OutputBox.
QPointF PenPosition();

}  // namespace zv
