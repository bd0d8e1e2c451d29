#pragma once
// The working of the data-analysis pages as plain functions: the frequencies of a data set of
// the values 0 to 9 with their mean, mode and median estimate, the angles of a pie chart's
// slices, and a fraction in lowest terms. No drawing happens here.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// How many of `values` equal each of 0 to 9; other values are not counted.
std::array<int16_t, 10> CountFrequencies(const std::vector<int16_t>& values);

// What the frequency page works from the counts of the values 0 to 9.
struct FrequencySummary {
  int32_t sumX = 0;            // 0 + 1 + ... + 9, always 45
  int32_t sumF = 0;            // the number of values
  int32_t sumXF = 0;           // the sum of value x count
  double mean = 0;             // sumXF / sumF, a count of 0 taken as 1
  int16_t mode = 0;            // the value counted most often; of a tie, the largest
  std::vector<int16_t> modes;  // every value counted most often, smallest first
  double medianEstimate = 0;   // (2 x mean + mode) / 3
};
FrequencySummary SummariseFrequencies(const std::array<int16_t, 10>& frequencies);

// The modes as a list: "6", "1 and 6", "1, 4 and 6".
QString ModesText(const std::vector<int16_t>& modes);

// One slice of a pie chart of whole values, in degrees anticlockwise from the positive x axis.
struct PieSlice {
  double angle = 0;     // value x 360 / total
  double start = 0;     // where it begins: the values before it x 360 / total (the first: 0)
  double arcStart = 0;  // where its arc is drawn from (the first slice: 0.001, as 0 draws no edge)
  double end = 0;       // start + angle; the last slice's end is 360
};

// The slices of `values` (each 1 to 100, at most ten of them), laid one after the other from 0
// degrees, each at its true angle, the last closing the circle at 360. Empty when the values add
// up to 0.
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

// The standard-deviation working of a data set, step by step as the page shows it.
struct DeviationWorking {
  double total = 0;
  double mean = 0;                 // total / count to two decimals
  std::vector<double> deviations;  // each value minus the mean, to two decimals
  std::vector<double> squares;     // each deviation squared
  double sumOfSquares = 0;
  double variance = 0;   // sumOfSquares / count (the population variance)
  double deviation = 0;  // the square root of the variance
};
// Empty for no values.
std::optional<DeviationWorking> WorkDeviations(const std::vector<double>& values);

// What the sampling page reads from a standard score P: the normal table's area from the mean to
// P, at the P written (two decimals), as a table of P to two decimals gives it, to four decimals,
// also past the table's last row.
struct TailLookup {
  std::optional<int> row;  // the tenths row of P, the whole part of 10 x P, when it is 0 to 30
  double area = 0.5;       // the area from 0 to P, to four decimals; 0.5 for no P (negative)
  double tail = 0;         // 0.5 - area, the upper tail past P
  double percent = 0;      // 2 x area x 100, the chance that sample and population agree
};
TailLookup LookUpTail(double p);

// The standard score of a sample: tolerance x sqrt(count) / standard deviation, to the two
// decimals the page shows. Empty for a deviation of 0 (all values equal).
std::optional<double> StandardScore(double tolerance, double count, double deviation);

// The mean of the values and the population standard deviation about it.
struct SpreadOfValues {
  double mean = 0;
  double sumOfSquares = 0;
  double deviation = 0;
};
std::optional<SpreadOfValues> SpreadOf(const std::vector<double>& values);

// The classes of the whole values 0 to rangeMax, every value in exactly one: ten classes whose
// upper bounds are i x rangeMax / 10 rounded (a half up), the first from 0 and each next from one
// past the bound before (480: 0-48, 49-96, ..., 433-480); a range below 10 has a class a value
// (1: 0-0 and 1-1). A negative range counts as 0.
struct ClassBounds {
  std::vector<int16_t> lower, upper;
};
ClassBounds ClassesOfRange(int rangeMax);

// How many values lie in each class.
std::vector<int32_t> CountInClasses(const std::vector<int16_t>& values, const ClassBounds& classes);

// The counts shaped into a bell and shared out to exactly `total`: class i of k weighs
// min(i, k + 1 - i) (ten classes 1, 2, 3, 4, 5, 5, 4, 3, 2, 1), each class gets its share of
// count x weight, rounded down, and the units left over go to the largest remainders (of equal
// remainders, the lower class). All counts 0: all 0.
std::vector<int32_t> ShapeIntoBell(const std::vector<int32_t>& counts, int32_t total);

// The box plot's five values as the cumulative frequency polygon of the classes gives them: the
// lowest class's lower bound with values in it and the highest's upper bound, and the quartiles
// and the median read off the polygon through (0, 0) and each class's (upper bound, cumulative
// frequency) at a quarter, a half and three quarters of the total, each to the whole value.
std::array<int16_t, 5> BoxPlotOfClasses(const ClassBounds& classes, const std::vector<int32_t>& frequencies);

// The box plot's five positions (lowest, lower quartile, median, upper quartile, highest):
// each value times 1100 / the sum of the five, rounded. Empty when the five add up to 0.
std::optional<std::array<int16_t, 5>> BoxPlotPositions(const std::array<int16_t, 5>& values);

// The two formulas of the even distribution for a random fraction r (0 <= r < 1): A, the
// actual value lower + (upper - lower) x r, and B, the whole value lower + (upper + 1 - lower)
// x r rounded down, which reaches both ends.
double EvenActualValue(double lower, double upper, double r);
double EvenWholeValue(double lower, double upper, double r);
// A worked whole result with its sign: "+12", "-6"; nought, rounded or exact, takes none: "0".
QString SignedWholeText(double value);

// The totals of the first n pairs and the product-moment correlation coefficient from them.
struct CorrelationSums {
  double sumX = 0, sumY = 0, sumX2 = 0, sumY2 = 0, sumXY = 0, sumXplusY = 0, sumXplusY2 = 0;
  // r, from -1 to 1 with its sign; empty when the product under the root is not positive (all
  // X or all Y equal).
  std::optional<double> r;
};
CorrelationSums Correlate(const std::vector<double>& x, const std::vector<double>& y);

// The moving windows of `points` weeks over weekly data (elements 0 to W, week 0 unused).
struct MovingWindows {
  // sums[w]: the sum of the window ending with week w (points to W); 0 for the weeks before.
  std::vector<double> sums;
  // The data with each window's average written over it at the week at the window's centre
  // (half a window, rounded down, before its end), the row the table prints it in: the weeks
  // before the first centre and after the last keep their data.
  std::vector<double> averageSeries;
};
MovingWindows MoveWindows(const std::vector<double>& weekly, int points);

// The trend line t = m x + c fitted to quarterly data Y(0 .. n - 1) against X = 0 .. n - 1,
// m and c each to two decimals (m to two decimals enters c), and the trend and the deviations
// Y - t, each to the two decimals that data, m and c give them.
struct TrendFit {
  double sumX = 0, sumY = 0, sumX2 = 0, sumXY = 0;
  double m = 0, c = 0;
  std::vector<double> trend, deviations;
};
// Empty for fewer than two quarters (no slope).
std::optional<TrendFit> FitTrend(const std::vector<double>& quarterly);

// The seasonal correction factors: the deviations laid out four to a year row, and each
// quarter's average, its total over the number of values it holds (a quarter the short last year
// did not reach has one value fewer).
struct SeasonalFactors {
  int yearRows = 0;
  std::array<double, 4> factors{};
};
SeasonalFactors FactorsOfSeasons(const std::vector<double>& deviations);

}  // namespace zv
