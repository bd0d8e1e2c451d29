#pragma once
// What the graph pages share: the direction of a slope in degrees, the distance between two
// typed values, and the pen's position read back after a primitive.
#include <QPointF>

namespace zv {

// The direction of the point (x, y) seen from the origin, in degrees from -180 to 180
// (anticlockwise from the positive x direction). A direction that is a whole number of degrees
// comes out whole (equal legs give exactly 45), so the angle text shows no stray decimals.
// (0, 0) gives 0; callers that must tell it apart check the legs first.
double SlopeDegrees(double y, double x);

// How far apart two typed values are, exact to the places they were typed with: the doubles'
// difference rounded to them (1300.5 to 1333.333 is 32.833, where the doubles differ by
// 32.833000000000084), so that a working goes on from the figure it writes.
double TypedDistance(double from, double to);

// Where the last primitive left the pen on OutputBox (in the units that primitive leaves it in),
// where a page reads a drawn tip or corner back; (0, 0) with no OutputBox.
QPointF PenPosition();

}  // namespace zv
