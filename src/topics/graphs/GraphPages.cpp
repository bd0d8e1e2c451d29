/*
 * Works out directions and distances from pairs of typed values. Angles come from atan2, with or
 * without snapping to a whole degree; span and distance both build on one exact decimal
 * subtraction, so rounding to a double happens once, at the end.
 */
#include "topics/graphs/GraphPages.h"

#include <cmath>

#include "framework/Degrees.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace zv {

double SlopeDegrees(double y, double x) {
  const double degrees = std::atan2(y, x) / RadiansPerDegree;
  const double whole = std::nearbyint(degrees);
  // atan2 and the conversion are each within an ulp or two of the true direction.
  return std::fabs(degrees - whole) < 1e-9 ? whole : degrees;
}

// Exact comparison is enough, as legs typed alike hold the same double; (0, 0) also passes.
bool SlopeIsDecimal(double y, double x) { return y == 0 || x == 0 || std::fabs(y) == std::fabs(x); }

double TypedSlopeDegrees(double y, double x) {
  // Legs 3 up and 4 across fail the test, so their 36.87 degrees skips the snapping.
  return SlopeIsDecimal(y, x) ? SlopeDegrees(y, x) : std::atan2(y, x) / RadiansPerDegree;
}

ExactDecimal TypedDifference(double from, double to) { return ExactDecimal::Of(to) - ExactDecimal::Of(from); }

ExactDecimal TypedSpan(double from, double to) {
  const ExactDecimal difference = TypedDifference(from, to);
  return difference.Sign() < 0 ? -difference : difference;
}

double TypedDistance(double from, double to) { return TypedSpan(from, to).ToDouble(); }

QPointF PenPosition() {
  return OutputBox ? QPointF(OutputBox->currentX(), OutputBox->currentY()) : QPointF();
}

}  // namespace zv
