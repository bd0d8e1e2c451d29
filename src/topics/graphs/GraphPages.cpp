#include "topics/graphs/GraphPages.h"

#include <algorithm>
#include <cmath>

#include "framework/Degrees.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace zv {

double SlopeDegrees(double y, double x) {
  const double degrees = std::atan2(y, x) / RadiansPerDegree;
  const double whole = std::nearbyint(degrees);
  // atan2 and the conversion are each within an ulp or two of the true direction.
  return std::fabs(degrees - whole) < 1e-9 ? whole : degrees;
}

double TypedDistance(double from, double to) {
  return Round(std::fabs(to - from), std::min(std::max(TypedPlaces(from), TypedPlaces(to)), 15));
}

QPointF PenPosition() {
  return OutputBox ? QPointF(OutputBox->currentX(), OutputBox->currentY()) : QPointF();
}

}  // namespace zv
