#pragma once
// The areas and volumes that the mensuration pages work, in double precision with a full-precision
// pi. A result beyond the single range fails the statement (RunError::Overflow), for the page's
// Derive.
#include <cstdint>
#include <optional>

#include "framework/PageFit.h"

namespace zv {

// r² × pi.
double CircleArea(double radius);

struct ParallelogramValues {
  double height;  // sin(a) × slant height
  double area;    // height × base
};
ParallelogramValues Parallelogram(double base, double slantHeight, double angleDegrees);
// The height alone, which does not fail with the area.
double ParallelogramHeight(double slantHeight, double angleDegrees);

// (base + top) × 0.5 × height.
double TrapeziumArea(double base, double top, double height);

struct TriangleValues {
  double height;  // sin(angle) × side
  double area;    // base × height / 2
};
TriangleValues Triangle(double base, double side, double angleDegrees);

struct AnnulusValues {
  double outer;  // area within the outer circle
  double inner;  // area within the hole
  double ring;   // outer - inner
};
AnnulusValues Annulus(double outerRadius, double innerRadius);

// r × 2pi × length.
double CylinderCurvedArea(double radius, double length);

struct CylinderSurfaceValues {
  double end;     // r² × pi
  double curved;  // r × 2pi × length
  double total;   // end × 2 + curved
};
CylinderSurfaceValues CylinderSurface(double radius, double length);

// side², the net's base.
double PyramidNetBase(double side);
// side / 2 × height, each of its triangles.
double PyramidNetTriangle(double side, double height);

struct PyramidNetValues {
  double base;      // side²
  double triangle;  // side / 2 × height
  double surface;   // base + 4 triangles
};
PyramidNetValues PyramidNet(double side, double height);

// radius / slant × 360 degrees; it fails for a slant of 0.
double ConeSectorAngle(double radius, double slantHeight);
// pi × radius × slant.
double ConeCurvedArea(double radius, double slantHeight);

struct ConeSurfaceValues {
  double radius;                      // diameter / 2
  std::optional<double> sectorAngle;  // radius / slant × 360 degrees; none for a slant of 0
  double curved;                      // pi × radius × slant
  double base;                        // radius² × pi
  double total;                       // base + curved
};
ConeSurfaceValues ConeSurface(double diameter, double slantHeight);
// The cone's areas each on its own, as a page writes them: none for one past the single range.
struct ConeAreas {
  std::optional<double> curved, base, total;
};

// radius² × 4pi.
double SphereSurfaceArea(double diameter);

struct SolidVolume {
  double section;  // the end or base area (the sphere: its radius)
  double volume;
};
SolidVolume CylinderVolume(double radius, double length);   // r² × pi, × length
SolidVolume PrismVolume(double baseSide, double length);    // b² / 2, × length
SolidVolume PyramidVolume(double baseSide, double height);  // b², × height / 3
SolidVolume ConeVolume(double radius, double height);       // r² × pi, × height / 3
SolidVolume SphereVolume(double diameter);                  // r = d / 2; r³ × 4/3 pi

}  // namespace zv
