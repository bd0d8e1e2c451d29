#pragma once
// What the graph pages share: the direction of a slope in degrees, and the pen's position read
// back after a primitive.
#include <QPointF>

namespace zv {

// The direction of the point (x, y) seen from the origin, in degrees from -180 to 180
// (anticlockwise from the positive x direction). A direction that is a whole number of degrees
// comes out whole (equal legs give exactly 45), so the angle text shows no stray decimals.
// (0, 0) gives 0; callers that must tell it apart check the legs first.
double SlopeDegrees(double y, double x);

// Where the last primitive left the pen on OutputBox (in the units that primitive leaves it in),
// where a page reads a drawn tip or corner back; (0, 0) with no OutputBox.
QPointF PenPosition();

}  // namespace zv
