#pragma once
// Pi, degrees to radians, and the sine, cosine and tangent of an angle in degrees.
//
// The angle is reduced in degrees first (exactly), so whole multiples of 90 degrees give
// exactly 0, 1 or -1 and no page shows the residue of a zero ("6.1E-17"); a sine or cosine of
// a half is exactly a half.
namespace zv {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;

double SinDegrees(double degrees);
double CosDegrees(double degrees);
// sin / cos; at an odd multiple of 90 degrees the cosine is exactly 0 and the quotient is
// infinite, for the caller's checked division or Derive to refuse.
double TanDegrees(double degrees);

}  // namespace zv
