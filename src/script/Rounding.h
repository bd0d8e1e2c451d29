#pragma once
#include <cmath>

namespace zv::script {

// The whole number nearest d, a half going to the even one, whatever direction the processor
// rounds in: std::nearbyint follows that direction, which the editors change to see how far a
// result's last digits hold.
inline double roundHalfEven(double d) {
  const double nearest = std::round(d);  // a half away from 0
  if (std::fabs(d - std::trunc(d)) != 0.5) return nearest;
  return 2.0 * std::round(d / 2.0);
}

}  // namespace zv::script
