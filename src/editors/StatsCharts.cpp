#include "editors/StatsCharts.h"

#include <algorithm>
#include <cmath>

namespace zv {

int32_t RoundedScaleTop(const std::vector<int32_t>& frequencies) {
  int32_t top = 0;
  for (int32_t f : frequencies) top = f > top ? f : top;
  while (top % 10 != 0) ++top;
  return top;
}

double ScaleStepAtLeast(double least) {
  if (!(least > 0)) return 0;
  double power = std::pow(10.0, std::floor(std::log10(least)));
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0})
      // A hair of slack: 0.3 / 3 is a double a little above 0.1 and takes 0.1 all the same.
      if (m * power >= least * (1 - 1e-12)) return m * power;
    power *= 10;
  }
}

double ClassWidth(const ClassRow& row) { return row.to - row.from + 1; }

std::vector<DensityBar> UnequalDensities(const std::vector<ClassRow>& rows) {
  std::vector<DensityBar> bars;
  const ClassRow* before = nullptr;  // the last class with a bar
  for (const ClassRow& row : rows) {
    DensityBar bar;
    bar.width = ClassWidth(row);
    if (bar.width > 0) {
      bar.density = row.frequency / bar.width;
      if (before) bar.gapBefore = std::max(0.0, row.from - before->to - 1);
      before = &row;
    }
    bars.push_back(bar);
  }
  return bars;
}

namespace {

// The value of the polygon at `height` (0 < height <= the total), read along its segments.
PolygonReading ReadPolygon(const CumulativePolygon& polygon, double height) {
  const std::vector<double>& x = polygon.boundaries;
  const std::vector<int64_t>& c = polygon.running;
  std::size_t k = 1;
  while (k + 1 < c.size() && static_cast<double>(c[k]) < height) ++k;
  PolygonReading reading;
  if (static_cast<double>(c[k]) == height) {
    std::size_t last = k;
    while (last + 1 < c.size() && c[last + 1] == c[k]) ++last;
    reading.value = (x[k] + x[last]) / 2;
    reading.position = (static_cast<double>(k) + static_cast<double>(last)) / 2;
    reading.flat = last > k;
    reading.flatFrom = x[k];
    reading.flatTo = x[last];
    return reading;
  }
  const double below = static_cast<double>(c[k - 1]);
  const double share = (height - below) / (static_cast<double>(c[k]) - below);
  reading.value = x[k - 1] + share * (x[k] - x[k - 1]);
  reading.position = static_cast<double>(k - 1) + share;
  return reading;
}

}  // namespace

CumulativePolygon CumulativeFrequencyPolygon(const std::vector<ClassRow>& rows) {
  CumulativePolygon polygon;
  if (rows.empty()) return polygon;
  // The gap after class i, to the next class's x1; the last class has the gap before it.
  const auto gapAfter = [&rows](std::size_t i) {
    if (rows.size() == 1) return 1.0;
    const std::size_t from = std::min(i, rows.size() - 2);
    return rows[from + 1].from - rows[from].to;
  };
  polygon.boundaries.push_back(rows[0].from - gapAfter(0) / 2);
  polygon.running.push_back(0);
  bool any = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int32_t f = std::max(rows[i].frequency, 0);
    polygon.count += f;
    polygon.boundaries.push_back(rows[i].to + gapAfter(i) / 2);
    polygon.running.push_back(polygon.count);
    if (f == 0) continue;
    if (!any) polygon.lowest = rows[i].from;
    polygon.highest = rows[i].to;
    any = true;
  }
  if (polygon.count == 0) return polygon;
  const double n = static_cast<double>(polygon.count);
  polygon.lowerQuartile = ReadPolygon(polygon, n / 4);
  polygon.median = ReadPolygon(polygon, n / 2);
  polygon.upperQuartile = ReadPolygon(polygon, 3 * n / 4);
  return polygon;
}

std::vector<PieWedge> PieWedges(const std::vector<int32_t>& frequencies) {
  int64_t total = 0;
  for (int32_t f : frequencies) total += std::max(f, 0);
  std::vector<PieWedge> wedges;
  int64_t before = 0;
  for (int32_t f : frequencies) {
    const int64_t share = std::max(f, 0);
    PieWedge wedge;
    // Each edge from the running total, so that no rounding gathers along the way.
    const double start = total == 0 ? 0 : 360.0 * static_cast<double>(before) / static_cast<double>(total);
    before += share;
    wedge.end = total == 0 ? 0 : 360.0 * static_cast<double>(before) / static_cast<double>(total);
    // The first edge drawn at 0.001 degrees, or halfway along a first wedge thinner than that
    // (past its end it would sweep the whole circle).
    wedge.start = wedges.empty() ? std::min(0.001, wedge.end / 2) : start;
    wedge.direction = (start + wedge.end) / 2;
    wedges.push_back(wedge);
  }
  return wedges;
}

}  // namespace zv
