#pragma once
// The areas and volumes that the mensuration pages work, in single precision as the pages show
// them. A square or cube is taken in double precision before the product is stored. A result
// beyond the single range fails the statement (RunError::Overflow), for the page's Derive.
#include <cstdint>
#include <optional>

namespace zv {

// r² × pi.
float CircleArea(float radius);

struct ParallelogramValues {
  float height;  // sin(a) × slant height
  float area;    // height × base
};
ParallelogramValues Parallelogram(float base, float slantHeight, float angleDegrees);
// The height alone, which does not fail with the area.
float ParallelogramHeight(float slantHeight, float angleDegrees);

// (base + top) × 0.5 × height.
float TrapeziumArea(float base, float top, float height);

struct TriangleValues {
  float height;  // sin(angle) × side
  float area;    // base × height / 2
};
TriangleValues Triangle(float base, float side, float angleDegrees);

struct AnnulusValues {
  float outer;  // area within the outer circle
  float inner;  // area within the hole
  float ring;   // outer - inner
};
AnnulusValues Annulus(float outerRadius, float innerRadius);

struct CylinderSurfaceValues {
  float end;     // r² × pi
  float curved;  // r × 2pi × length
  float total;   // end × 2 + curved
};
CylinderSurfaceValues CylinderSurface(float radius, float length);

struct PyramidNetValues {
  float base;      // side²
  float triangle;  // side / 2 × height
  float surface;   // base + 4 triangles, carrying the rounding of its two-decimal text
};
PyramidNetValues PyramidNet(float side, float height);

struct ConeSurfaceValues {
  float radius;                      // diameter / 2
  std::optional<float> sectorAngle;  // radius / slant × 360 degrees; none for a slant of 0
  float curved;                      // pi × radius × slant
  float base;                        // radius² × pi
  float total;                       // base + curved
};
ConeSurfaceValues ConeSurface(float diameter, float slantHeight);

// radius² × 4pi.
float SphereSurfaceArea(float diameter);

struct SolidVolume {
  float section;  // the end or base area (the sphere: its radius)
  float volume;
};
SolidVolume CylinderVolume(float radius, float length);   // r² × pi, × length
SolidVolume PrismVolume(float baseSide, float length);    // b² / 2, × length
SolidVolume PyramidVolume(float baseSide, float height);  // b², × height / 3
SolidVolume ConeVolume(float radius, float height);       // r² × pi, × height / 3
SolidVolume SphereVolume(float diameter);                 // r = d / 2; r³ × 4/3 pi

// The drawing scale that makes the lengths' magnitudes add up to `span` page units; 0 when
// they are all 0 (the figure then shrinks to its anchor).
float FitScale(float span, float a, float b, float c = 0.0f);

}  // namespace zv
