#include "topics/geometry/CircleFigures.h"

#include <cmath>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/VectorMarks.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

void DrawArcDegrees(float style, float x, float y, float radius, int32_t colour, double fromDegrees,
                    double toDegrees, bool withRadii) {
  // An angle of no size has no arc (DrawCircle would draw the whole circle for equal ends), nor
  // has one from the direction 0 that ends before the one degree it starts at.
  if (toDegrees == fromDegrees) return;
  if (fromDegrees == 0.0 && toDegrees > 0.0 && toDegrees <= 1.0) return;
  const double from = fromDegrees == 0.0 ? 1.0 : fromDegrees;
  const float sign = withRadii ? -1.0f : 1.0f;
  const float start = sign * static_cast<float>(from * RadiansPerDegree);
  const float end = sign * static_cast<float>(toDegrees * RadiansPerDegree);
  DrawCircle(style, x, y, radius, colour, start, end, 1.0f);
}

void DrawFilledCircle(float x, float y, float radius, int32_t outlineColour, int32_t fillColour) {
  if (OutputBox == nullptr) return;
  OutputBox->setFillColor(ColourFromNumber(fillColour));
  OutputBox->setFillStyle(kFillSolid);
  DrawCircle(0, x, y, radius, outlineColour, 0, 0, 1.0f);
  OutputBox->setFillStyle(kFillTransparent);
}

PagePoint DrawVectorTo(int16_t style, int16_t x, int16_t y, int16_t length, double angleDegrees,
                       int32_t colour, bool arrow) {
  PagePoint tip{x, y};
  DrawVector(style, x, y, length, static_cast<float>(angleDegrees), colour, arrow ? 1 : 0);
  if (OutputBox == nullptr) return tip;
  // Without the head the pen's x is the picture x, with it the logical x.
  const double penX = OutputBox->currentX(), penY = OutputBox->currentY();
  if (const std::optional<int16_t> tipX =
          Derive<int16_t>([&] { return toInt16(arrow ? penX : penX - OriginX); }))
    tip.x = *tipX;
  if (const std::optional<int16_t> tipY =
          Derive<int16_t>([&] { return toInt16(arrow ? penY * ScaleY : penY); }))
    tip.y = *tipY;
  return tip;
}

PagePoint VectorTip(int16_t x, int16_t y, int16_t length, double angleDegrees) {
  PagePoint tip{x, y};
  // As DrawVector reaches it: the picture point made whole, its y taken back to logical units.
  const double pictureY = std::nearbyint(y * static_cast<double>(ScaleY) - length * SinDegrees(angleDegrees));
  tip.x = WholeUnit(x + length * CosDegrees(angleDegrees), x);
  tip.y = WholeUnit(pictureY / ScaleY, y);
  return tip;
}

int16_t WholeUnit(double value, int16_t fallback) {
  return Derive<int16_t>([&] { return value; }).value_or(fallback);
}

}  // namespace zv
