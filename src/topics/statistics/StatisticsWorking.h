#pragma once
// The working of the data-analysis pages as plain functions: the frequencies of a data set of
// the values 0 to 9 with their mean, mode and median estimate, the angles of a pie chart's
// slices, and a fraction in lowest terms. No drawing happens here.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// How many of `values` equal each of 0 to 9; other values are not counted.
std::array<int16_t, 10> CountFrequencies(const std::vector<int16_t>& values);

// What the frequency page works from the counts of the values 0 to 9.
struct FrequencySummary {
  int32_t sumX = 0;           // 0 + 1 + ... + 9, always 45
  int32_t sumF = 0;           // the number of values
  int32_t sumXF = 0;          // the sum of value x count
  double mean = 0;            // sumXF / sumF, a count of 0 taken as 1
  int16_t mode = 0;           // the value counted most often; of a tie, the largest
  double medianEstimate = 0;  // (2 x mean + mode) / 3
};
FrequencySummary SummariseFrequencies(const std::array<int16_t, 10>& frequencies);

// The middle of 100 sorted values: the average of the 50th and 51st (1-based).
double MiddleOfHundred(const std::vector<int16_t>& sorted);

// One slice of a pie chart of whole values, in degrees anticlockwise from the positive x axis.
struct PieSlice {
  double angle = 0;     // value x 360 / total
  int16_t start = 0;    // where it begins (the first slice: 1)
  double arcStart = 0;  // where its arc is drawn from (the first slice: 0.001)
  int16_t end = 0;      // where it ends, to the nearest degree (a half to even)
};

// The slices of `values` (each 1 to 100, at most ten of them), laid one after the other from 1
// degree: each ends at the nearest whole degree after its start plus its angle, none runs past
// 360 and the last one closes the circle at 360. Empty when the values add up to 0.
std::vector<PieSlice> PieSlices(const std::vector<int16_t>& values);

// 360 / total, the factor that turns a value into its slice angle; empty for a total of 0.
std::optional<double> SliceFactor(int32_t total);

// A fraction in lowest terms.
struct ReducedFraction {
  int32_t numerator = 0;
  int32_t denominator = 1;
  bool operator==(const ReducedFraction& o) const {
    return numerator == o.numerator && denominator == o.denominator;
  }
};

// numerator / denominator divided by their greatest common divisor, when that changes both
// parts: 2/8 gives 1/4 and 8/8 gives 1/1, while 3/8 and 0/8 give nothing.
std::optional<ReducedFraction> LowestTerms(int32_t numerator, int32_t denominator);

}  // namespace zv
