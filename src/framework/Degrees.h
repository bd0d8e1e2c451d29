#pragma once
// Pi, degrees to radians, and the sine, cosine and tangent of an angle in degrees.
//
// The angle is reduced in degrees first (exactly), so whole multiples of 90 degrees give
// exactly 0, 1 or -1 and no page shows the residue of a zero ("6.1E-17"); a sine or cosine of
// a half is exactly a half.
//
// Directions on a page are degrees anticlockwise from the positive x direction, 90 pointing up
// the page (whose y grows downwards).
#include <QPointF>

namespace zv {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;

double SinDegrees(double degrees);
double CosDegrees(double degrees);
// sin / cos; at an odd multiple of 90 degrees the cosine is exactly 0 and the quotient is
// infinite, for the caller's checked division or Derive to refuse.
double TanDegrees(double degrees);

// Whether the sine of an angle typed in degrees (a decimal: a rational number of degrees) is a
// decimal itself: only 0, ½ and 1 and their negatives are, at 0, 30, 90, 150, 180, 210, 270 and
// 330 degrees within the turn, where SinDegrees gives them exactly. Any other is irrational, and
// so is a length it multiplies (but 0): its figures only round it. The sine's double cannot tell:
// Sin(89.9999999999999) is 1 to its last digit.
bool SineIsDecimal(double degrees);

// The same direction within one turn: 0 <= result < 360.
double DegreesInTurn(double degrees);
// How far a turn anticlockwise from `from` reaches `to`: 0 <= result < 360.
double SweepAnticlockwise(double from, double to);
// The direction halfway round anticlockwise from `from` to `to`.
double HalfwayAnticlockwise(double from, double to);
// The direction from one page point to another (0 <= result < 360); 0 for the same point.
double DirectionTo(QPointF from, QPointF to);
// A step of length 1 in a direction, in page units (its y negative going up).
QPointF Towards(double degrees);
// A direction drawn true on a picture whose heights are `scaleY` times the page's, as a direction
// in the page's units: where a label is placed along it.
double PageDirection(double degrees, double scaleY);

}  // namespace zv
