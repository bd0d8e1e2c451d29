#include "framework/Degrees.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <initializer_list>

#include "framework/NumberText.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

// The angle as a quarter turn count (0 to 3) and what is left, from -45 to 45 degrees, in
// radians. fmod and the subtraction of whole quarters are exact.
struct Quarter {
  int quarter = 0;
  double rest = 0.0;
  double restDegrees = 0.0;
};

// The decimal places of an angle typed as a decimal, its shortest digits fifteen significant
// figures at most; -1 for any other (a worked angle's seventeen digits).
int typedDecimalPlaces(double degrees) {
  const QString digits = QString::number(std::fabs(degrees), 'e', QLocale::FloatingPointShortest);
  const qsizetype e = digits.indexOf(QLatin1Char('e'));
  const qsizetype significant = (e < 0 ? digits.size() : e) - (digits.contains(QLatin1Char('.')) ? 1 : 0);
  return significant <= 15 ? TypedPlaces(degrees) : -1;
}

Quarter reduce(double degrees) {
  // Within a turn either way, and the rest to the nearest quarter (a half to even), both exact; a
  // turn is not added to a negative angle, where it would round a hair below 0 to 360.
  const double turn = std::fmod(degrees, 360.0);
  Quarter q;
  q.restDegrees = std::remainder(turn, 90.0);
  q.quarter = (static_cast<int>(std::nearbyint((turn - q.restDegrees) / 90.0)) % 4 + 4) % 4;
  // A typed angle's rest is the decimal it leaves, to the places typed: 359.999999999999 is
  // 1 × 10⁻¹² short of a turn, where its double is 1.0232 × 10⁻¹² short (a sine 2% out).
  const int places = typedDecimalPlaces(degrees);
  if (places > 0 && places <= 15) q.restDegrees = Round(q.restDegrees, places);
  q.rest = q.restDegrees * RadiansPerDegree;
  return q;
}

// The sine of the rest: exactly a half at 30 degrees either way (the double nearest 30 degrees
// in radians has a sine just below 0.5, which a page that takes the whole part of a length
// worked from it would show one short).
double sinOfRest(const Quarter& q) {
  if (q.restDegrees == 30.0) return 0.5;
  if (q.restDegrees == -30.0) return -0.5;
  return std::sin(q.rest);
}

}  // namespace

double SinDegrees(double degrees) {
  if (!std::isfinite(degrees)) return std::nan("");
  const Quarter q = reduce(degrees);
  switch (q.quarter) {
    case 0:
      return sinOfRest(q);
    case 1:
      return std::cos(q.rest);
    case 2:
      return -sinOfRest(q);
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
      return -sinOfRest(q);
    case 2:
      return -std::cos(q.rest);
    default:
      return sinOfRest(q);
  }
}

double TanDegrees(double degrees) { return SinDegrees(degrees) / CosDegrees(degrees); }

bool SineIsDecimal(double degrees) {
  // Only a whole multiple of 30 can be one of them; DegreesInTurn takes a hair below 0 as 0.
  if (std::fmod(degrees, 30.0) != 0) return false;
  const double turn = DegreesInTurn(degrees);
  for (const double at : {0.0, 30.0, 90.0, 150.0, 180.0, 210.0, 270.0, 330.0})
    if (turn == at) return true;
  return false;
}

double DegreesInTurn(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  // A tiny negative angle adds up to exactly 360, which is 0 again.
  return d < 0.0 && d + 360.0 < 360.0 ? d + 360.0 : (d < 0.0 ? 0.0 : d);
}

double SweepAnticlockwise(double from, double to) { return DegreesInTurn(to - from); }

double HalfwayAnticlockwise(double from, double to) { return from + SweepAnticlockwise(from, to) / 2; }

double DirectionTo(QPointF from, QPointF to) {
  return DegreesInTurn(std::atan2(from.y() - to.y(), to.x() - from.x()) / RadiansPerDegree);
}

QPointF Towards(double degrees) { return {CosDegrees(degrees), -SinDegrees(degrees)}; }

double PageDirection(double degrees, double scaleY) {
  return std::atan2(SinDegrees(degrees) / scaleY, CosDegrees(degrees)) / RadiansPerDegree;
}

}  // namespace zv
