#include "framework/PageFit.h"

#include <algorithm>
#include <cmath>

#include "framework/DrawState.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

double PageRight() { return OutputBox != nullptr ? OutputBox->scaleWidth() - OriginX - 10 : 690; }

double FitScale(double span, double a, double b, double c) {
  const double total = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (total == 0.0) return 0.0;
  return checkedWithinSingle(span / total);
}

double CappedFitScale(double fit, double span, double length) {
  // A length that fits at `fit` leaves it, however tiny: its own scale may pass the single range.
  if (length == 0.0 || std::fabs(length) * fit <= span) return fit;
  return std::min(fit, FitScale(span, length, 0.0));
}

double ShrinkToFit(double room, double length) {
  return length > 0 ? std::clamp(room / length, 0.0, 1.0) : 1.0;
}

}  // namespace zv
