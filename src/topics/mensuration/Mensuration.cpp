/*
 * Works areas and volumes of plane shapes and solids as pure functions of their arguments, with no
 * state kept between calls. Results pass through checkedWithinSingle, which fails the statement
 * rather than returning, so a struct comes back complete or not at all. The solids build on
 * CircleArea or a squared side and carry the checked partial result into the next step.
 */
#include "topics/mensuration/Mensuration.h"

#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Not checked itself: a square past the single range fails only at the caller's check. The sign of
// x is lost.
double square(double x) { return static_cast<double>(x) * x; }

}  // namespace

double CircleArea(double radius) { return checkedWithinSingle(square(radius) * Pi); }

double ParallelogramHeight(double slantHeight, double angleDegrees) {
  return checkedWithinSingle(SinDegrees(angleDegrees) * slantHeight);
}

// Slant height 8 at 30 degrees gives height 4, and base 10 then gives area 40. If the area fails,
// the height is lost with it.
ParallelogramValues Parallelogram(double base, double slantHeight, double angleDegrees) {
  const double height = ParallelogramHeight(slantHeight, angleDegrees);
  return {height, checkedWithinSingle(static_cast<double>(height) * base)};
}

double TrapeziumArea(double base, double top, double height) {
  // The sum is checked before it is halved, so it can fail even where the halved value would fit.
  // Sides 6 and 4 with height 5 give 10, 5, then 25.
  const double sum = checkedWithinSingle(static_cast<double>(base) + top);
  return checkedWithinSingle(static_cast<double>(checkedWithinSingle(sum * 0.5)) * height);
}

TriangleValues Triangle(double base, double side, double angleDegrees) {
  const double height = checkedWithinSingle(SinDegrees(angleDegrees) * side);
  return {height, checkedWithinSingle(static_cast<double>(base) * height / 2.0)};
}

AnnulusValues Annulus(double outerRadius, double innerRadius) {
  const double outer = CircleArea(outerRadius);
  const double inner = CircleArea(innerRadius);
  // Radii 5 and 3 give 25pi - 9pi, about 50.27. The ring is positive only while the outer radius
  // is the larger.
  return {outer, inner, checkedWithinSingle(static_cast<double>(outer) - inner)};
}

double CylinderCurvedArea(double radius, double length) {
  return checkedWithinSingle(radius * (2.0 * Pi) * length);
}

CylinderSurfaceValues CylinderSurface(double radius, double length) {
  const double end = CircleArea(radius);
  const double curved = CylinderCurvedArea(radius, length);
  return {end, curved, checkedWithinSingle(static_cast<double>(end) * 2.0 + curved)};
}

double PyramidNetBase(double side) { return checkedWithinSingle(square(side)); }

double PyramidNetTriangle(double side, double height) {
  return checkedWithinSingle(static_cast<double>(checkedWithinSingle(side / 2.0)) * height);
}

// Side 6 and height 5 give base 36, triangle 15 and surface 36 + 4 × 15 = 96.
PyramidNetValues PyramidNet(double side, double height) {
  const double base = PyramidNetBase(side);
  const double triangle = PyramidNetTriangle(side, height);
  // The total itself, not its text read back: past fifteen digits that text keeps only seven.
  return {base, triangle, checkedWithinSingle(square(side) + side / 2.0 * height * 4.0)};
}

double ConeSectorAngle(double radius, double slantHeight) {
  // The ratio is checked before it is scaled: radius 3.5 and slant 13 give about 0.269, then about
  // 96.9 degrees.
  return checkedWithinSingle(static_cast<double>(checkedDivWithinSingle(radius, slantHeight)) * 360.0);
}

double ConeCurvedArea(double radius, double slantHeight) {
  return checkedWithinSingle(static_cast<double>(checkedWithinSingle(static_cast<double>(Pi) * radius)) *
                             slantHeight);
}

ConeSurfaceValues ConeSurface(double diameter, double slantHeight) {
  ConeSurfaceValues v{};
  v.radius = checkedWithinSingle(diameter / 2.0);
  // A slant of 0 would fail the division and lose the areas too; skipping it leaves sectorAngle
  // empty, curved 0 and total equal to base.
  if (slantHeight != 0.0) v.sectorAngle = ConeSectorAngle(v.radius, slantHeight);
  v.curved = ConeCurvedArea(v.radius, slantHeight);
  v.base = CircleArea(v.radius);
  v.total = checkedWithinSingle(static_cast<double>(v.base) + v.curved);
  return v;
}

double SphereSurfaceArea(double diameter) {
  const double radius = checkedWithinSingle(diameter / 2.0);
  return checkedWithinSingle(square(radius) * static_cast<double>(4.0 * Pi));
}

SolidVolume CylinderVolume(double radius, double length) {
  const double end = CircleArea(radius);
  return {end, checkedWithinSingle(static_cast<double>(end) * length)};
}

SolidVolume PrismVolume(double baseSide, double length) {
  const double end = checkedWithinSingle(square(baseSide) / 2.0);
  return {end, checkedWithinSingle(static_cast<double>(end) * length)};
}

SolidVolume PyramidVolume(double baseSide, double height) {
  const double base = checkedWithinSingle(square(baseSide));
  // The height is divided by 3 before the base multiplies it: side 6 and height 10 give 36 × 3.33,
  // about 120.
  return {base, checkedWithinSingle(static_cast<double>(checkedWithinSingle(height / 3.0)) * base)};
}

SolidVolume ConeVolume(double radius, double height) {
  const double base = CircleArea(radius);
  return {base, checkedWithinSingle(static_cast<double>(checkedWithinSingle(height / 3.0)) * base)};
}

SolidVolume SphereVolume(double diameter) {
  const double radius = checkedWithinSingle(diameter / 2.0);
  // The cube is left unchecked until the volume is formed. Diameter 6 gives radius 3, cube 27 and
  // volume 36pi, about 113.1.
  const double cube = static_cast<double>(radius) * radius * radius;
  return {radius, checkedWithinSingle(cube * (4.0 / 3.0 * static_cast<double>(Pi)))};
}

}  // namespace zv
