#pragma once
// What the mensuration pages share while they draw: degrees to radians, whole page units, the
// pen position read back from OutputBox and a filled circle.
#include <QString>
#include <cstdint>
#include <optional>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"
#include "topics/mensuration/Mensuration.h"

namespace zv::mensuration {

// Degrees in radians, for the arcs the pages draw.
inline double Radians(double degrees) { return degrees * RadiansPerDegree; }

// A page position rounded to a whole unit (a half to even); nothing outside the 16-bit range.
inline std::optional<int16_t> Whole(double value) {
  return Derive<int16_t>([&] { return value; });
}

// The pen position of OutputBox, in picture units.
struct PenPoint {
  double x = 0, y = 0;
};
inline PenPoint PenPosition() {
  return OutputBox ? PenPoint{OutputBox->currentX(), OutputBox->currentY()} : PenPoint{};
}

// A whole circle filled in a colour through the picture's fill state, which is left transparent.
inline void FilledCircle(double x, double y, double radius, int32_t colour) {
  if (OutputBox == nullptr) return;
  OutputBox->setFillColor(ColourFromNumber(colour));
  OutputBox->setFillStyle(kFillSolid);
  DrawCircle(0, x, y, radius, colour, 0, 0, 1.0);
  OutputBox->setFillStyle(kFillTransparent);
}

}  // namespace zv::mensuration
