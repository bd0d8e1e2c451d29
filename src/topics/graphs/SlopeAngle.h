#pragma once
// The direction of a slope in degrees, as the graph pages state it.
namespace zv {

// The direction of the point (x, y) seen from the origin, in degrees from -180 to 180
// (anticlockwise from the positive x direction). A direction that is a whole number of degrees
// comes out whole (equal legs give exactly 45), so the angle text shows no stray decimals.
// (0, 0) gives 0; callers that must tell it apart check the legs first.
double SlopeDegrees(double y, double x);

}  // namespace zv
