#include "topics/statistics/StatisticsWorking.h"

#include <numeric>

#include "platform/Runtime.h"

namespace zv {

std::array<int16_t, 10> CountFrequencies(const std::vector<int16_t>& values) {
  std::array<int16_t, 10> counts{};
  for (const int16_t v : values)
    if (v >= 0 && v <= 9) ++counts[static_cast<std::size_t>(v)];
  return counts;
}

FrequencySummary SummariseFrequencies(const std::array<int16_t, 10>& frequencies) {
  FrequencySummary s;
  int16_t best = 0;
  for (int16_t v = 0; v <= 9; ++v) {
    const int16_t f = frequencies[static_cast<std::size_t>(v)];
    s.sumX += v;
    s.sumF += f;
    s.sumXF += v * f;
    // ">=": of several values sharing the highest count the last, the largest, wins.
    if (f >= best) {
      best = f;
      s.mode = v;
    }
  }
  s.mean = static_cast<double>(s.sumXF) / (s.sumF == 0 ? 1 : s.sumF);
  s.medianEstimate = (2.0 * s.mean + s.mode) / 3.0;
  return s;
}

double MiddleOfHundred(const std::vector<int16_t>& sorted) {
  if (sorted.size() < 51) return 0;
  return (sorted[49] + sorted[50]) / 2.0;
}

std::optional<double> SliceFactor(int32_t total) {
  if (total == 0) return std::nullopt;
  return 360.0 / total;
}

std::vector<PieSlice> PieSlices(const std::vector<int16_t>& values) {
  const int32_t total = std::accumulate(values.begin(), values.end(), 0);
  std::vector<PieSlice> slices;
  if (total == 0) return slices;
  int16_t start = 1;
  for (std::size_t i = 0; i < values.size(); ++i) {
    PieSlice s;
    // The value times 360 is whole, so one division gives the angle as near as a double can.
    s.angle = values[i] * 360.0 / total;
    s.start = start;
    s.arcStart = i == 0 ? 0.001 : start;
    const double end = CInt(start + s.angle);
    const bool last = i + 1 == values.size();
    s.end = static_cast<int16_t>((last && end < 360) || end > 360 ? 360 : end);
    slices.push_back(s);
    start = s.end;
  }
  return slices;
}

std::optional<ReducedFraction> LowestTerms(int32_t numerator, int32_t denominator) {
  const int32_t g = std::gcd(numerator, denominator);
  if (g == 0) return std::nullopt;
  const ReducedFraction r{numerator / g, denominator / g};
  if (r.numerator == numerator || r.denominator == denominator) return std::nullopt;
  return r;
}

}  // namespace zv
