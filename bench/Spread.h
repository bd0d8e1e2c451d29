#pragma once
// The lowest, median and highest of a benchmark's timings or ratios.
#include <algorithm>
#include <vector>

namespace zvbench {

struct Spread {
  double min = -1, median = -1, max = -1;  // -1 each when there were none
};

inline Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.back()};
}

}  // namespace zvbench
