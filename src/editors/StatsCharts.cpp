#include "editors/StatsCharts.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// The nearest whole number, a half to the even neighbour (the default rounding mode).
double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace

int32_t RoundedScaleTop(const std::vector<int32_t>& frequencies) {
  int32_t top = 0;
  for (int32_t f : frequencies) top = f > top ? f : top;
  while (top % 10 != 0) ++top;
  return top;
}

std::vector<DensityBar> UnequalDensities(const std::vector<ClassRow>& rows) {
  std::vector<DensityBar> bars;
  for (const ClassRow& row : rows) {
    DensityBar bar;
    bar.width = row.to - row.from + 1;
    if (bar.width > 0) {
      const double density = RoundHalfEven(row.frequency / bar.width);
      if (std::isfinite(density) && std::fabs(density) <= 2147483647.0)
        bar.density = static_cast<int32_t>(density);
    }
    bars.push_back(bar);
  }
  return bars;
}

std::optional<FiveNumbers> GroupedFiveNumbers(const std::vector<ClassRow>& rows, double half) {
  int32_t n = 0;
  for (const ClassRow& row : rows) n += row.frequency > 0 ? row.frequency : 0;
  if (n == 0) return std::nullopt;
  // Observation number k (1-based) lies in the first class whose running total reaches k; a
  // quartile of one or two observations rounds to position 0, which is the first.
  const auto observation = [&](int32_t k) -> double {
    k = std::max<int32_t>(k, 1);
    int32_t seen = 0;
    for (const ClassRow& row : rows) {
      seen += row.frequency > 0 ? row.frequency : 0;
      if (seen >= k) return row.from + half;
    }
    return 0;
  };
  FiveNumbers five;
  five.count = n;
  five.lowest = observation(1);
  five.lowerQuartile = observation(static_cast<int32_t>(RoundHalfEven(0.25 * n)));
  five.median = observation(static_cast<int32_t>(RoundHalfEven(0.5 * n)));
  five.upperQuartile = observation(static_cast<int32_t>(RoundHalfEven(0.75 * n)));
  five.highest = observation(n);
  return five;
}

std::vector<PieWedge> PieWedges(const std::vector<int32_t>& frequencies) {
  int64_t total = 0;
  for (int32_t f : frequencies) total += f;
  if (total == 0) total = 1;
  const double degreesPer = 360.0 / static_cast<double>(total);
  std::vector<PieWedge> wedges;
  double angle = 1;
  bool first = true;
  for (int32_t f : frequencies) {
    const double sweep = f * degreesPer;
    PieWedge wedge;
    wedge.start = first ? 0.001 : angle;
    wedge.direction = angle + sweep / 2;
    const double end = RoundHalfEven(angle + sweep);
    wedge.end = static_cast<int32_t>(end > 360 ? 360 : end);
    wedges.push_back(wedge);
    angle = wedge.end;
    first = false;
  }
  return wedges;
}

}  // namespace zv
