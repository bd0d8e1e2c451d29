#include "topics/mensuration/Mensuration.h"

#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

double square(float x) { return static_cast<double>(x) * x; }

}  // namespace

float CircleArea(float radius) { return checkedSingle(square(radius) * Pi); }

float ParallelogramHeight(float slantHeight, float angleDegrees) {
  return checkedSingle(std::sin(angleDegrees * RadiansPerDegree) * slantHeight);
}

ParallelogramValues Parallelogram(float base, float slantHeight, float angleDegrees) {
  const float height = ParallelogramHeight(slantHeight, angleDegrees);
  return {height, checkedSingle(static_cast<double>(height) * base)};
}

float TrapeziumArea(float base, float top, float height) {
  const float sum = checkedSingle(static_cast<double>(base) + top);
  return checkedSingle(static_cast<double>(checkedSingle(sum * 0.5)) * height);
}

TriangleValues Triangle(float base, float side, float angleDegrees) {
  const float height = checkedSingle(std::sin(angleDegrees * RadiansPerDegree) * side);
  return {height, checkedSingle(static_cast<double>(base) * height / 2.0)};
}

AnnulusValues Annulus(float outerRadius, float innerRadius) {
  const float outer = CircleArea(outerRadius);
  const float inner = CircleArea(innerRadius);
  return {outer, inner, checkedSingle(static_cast<double>(outer) - inner)};
}

CylinderSurfaceValues CylinderSurface(float radius, float length) {
  const float end = CircleArea(radius);
  const float curved = checkedSingle(static_cast<double>(checkedSingle(radius * 6.2831855)) * length);
  return {end, curved, checkedSingle(static_cast<double>(end) * 2.0 + curved)};
}

PyramidNetValues PyramidNet(float side, float height) {
  const float base = checkedSingle(square(side));
  const float triangle = checkedSingle(static_cast<double>(checkedSingle(side / 2.0)) * height);
  // The total is written to two decimals and read back, so it carries that text's rounding.
  const float sum = checkedSingle(square(side) + side / 2.0 * height * 4.0);
  return {base, triangle, checkedSingle(Val(ValueText(sum)))};
}

ConeSurfaceValues ConeSurface(float diameter, float slantHeight) {
  ConeSurfaceValues v{};
  v.radius = checkedSingle(diameter / 2.0);
  if (slantHeight != 0.0f)
    v.sectorAngle = checkedSingle(static_cast<double>(checkedDivSingle(v.radius, slantHeight)) * 360.0);
  v.curved =
      checkedSingle(static_cast<double>(checkedSingle(static_cast<double>(Pi) * v.radius)) * slantHeight);
  v.base = CircleArea(v.radius);
  v.total = checkedSingle(static_cast<double>(v.base) + v.curved);
  return v;
}

float SphereSurfaceArea(float diameter) {
  const float radius = checkedSingle(diameter / 2.0);
  return checkedSingle(square(radius) * static_cast<double>(4.0f * Pi));
}

SolidVolume CylinderVolume(float radius, float length) {
  const float end = CircleArea(radius);
  return {end, checkedSingle(static_cast<double>(end) * length)};
}

SolidVolume PrismVolume(float baseSide, float length) {
  const float end = checkedSingle(square(baseSide) / 2.0);
  return {end, checkedSingle(static_cast<double>(end) * length)};
}

SolidVolume PyramidVolume(float baseSide, float height) {
  const float base = checkedSingle(square(baseSide));
  return {base, checkedSingle(static_cast<double>(checkedSingle(height / 3.0)) * base)};
}

SolidVolume ConeVolume(float radius, float height) {
  const float base = CircleArea(radius);
  return {base, checkedSingle(static_cast<double>(checkedSingle(height / 3.0)) * base)};
}

SolidVolume SphereVolume(float diameter) {
  const float radius = checkedSingle(diameter / 2.0);
  const double cube = static_cast<double>(radius) * radius * radius;
  return {radius, checkedSingle(cube * (4.0 / 3.0 * static_cast<double>(Pi)))};
}

float FitScale(float span, float a, float b, float c) {
  const double total = static_cast<double>(std::fabs(a)) + std::fabs(b) + std::fabs(c);
  if (total == 0.0) return 0.0f;
  return checkedSingle(span / total);
}

}  // namespace zv
