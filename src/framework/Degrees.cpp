#include "framework/Degrees.h"

#include <cmath>

namespace zv {

namespace {

// The angle as a quarter turn count (0 to 3) and what is left, from -45 to 45 degrees, in
// radians. fmod and the subtraction of whole quarters are exact.
struct Quarter {
  int quarter = 0;
  double rest = 0.0;
};

Quarter reduce(double degrees) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0.0) turn += 360.0;
  const double quarters = std::nearbyint(turn / 90.0);
  Quarter q;
  q.quarter = static_cast<int>(quarters) % 4;
  q.rest = (turn - quarters * 90.0) * RadiansPerDegree;
  return q;
}

}  // namespace

double SinDegrees(double degrees) {
  if (!std::isfinite(degrees)) return std::nan("");
  const Quarter q = reduce(degrees);
  switch (q.quarter) {
    case 0:
      return std::sin(q.rest);
    case 1:
      return std::cos(q.rest);
    case 2:
      return -std::sin(q.rest);
    default:
      return -std::cos(q.rest);
  }
}

double CosDegrees(double degrees) {
  if (!std::isfinite(degrees)) return std::nan("");
  const Quarter q = reduce(degrees);
  switch (q.quarter) {
    case 0:
      return std::cos(q.rest);
    case 1:
      return -std::sin(q.rest);
    case 2:
      return -std::cos(q.rest);
    default:
      return std::sin(q.rest);
  }
}

double TanDegrees(double degrees) { return SinDegrees(degrees) / CosDegrees(degrees); }

}  // namespace zv
