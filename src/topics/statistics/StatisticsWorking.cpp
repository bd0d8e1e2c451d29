/*
 * Does the arithmetic behind a set of statistics exercises: frequency tables, pie charts, standard
 * deviation, normal areas, grouped classes, box plots, correlation, moving averages and trend
 * lines. The functions are free and share no state: each takes its data as arguments and returns a
 * new result. Some results fit as input to others: counts go into the frequency summary, class
 * bounds into class counting and the box plot, and trend deviations into the seasonal factors.
 * Several steps round on the way and carry on with the rounded figure, so the order of rounding is
 * part of the result.
 */
#include "topics/statistics/StatisticsWorking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/NumberText.h"
#include "platform/Runtime.h"

namespace zv {

// Values outside 0 to 9 are skipped, so the counts can add up to less than the number of values.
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
  // Needs the final best, hence a second pass: the modes come out in ascending order, and the last
  // of them equals s.mode.
  for (int16_t v = 0; v <= 9; ++v)
    if (frequencies[static_cast<std::size_t>(v)] == best) s.modes.push_back(v);
  // An empty table divides by 1 instead of 0 and gives a mean of 0.
  s.mean = static_cast<double>(s.sumXF) / (s.sumF == 0 ? 1 : s.sumF);
  // The rule of thumb mode = 3 median - 2 mean, solved for the median: mean 4 and mode 7 give (8 +
  // 7) / 3 = 5.
  s.medianEstimate = (2.0 * s.mean + s.mode) / 3.0;
  return s;
}

QString ModesText(const std::vector<int16_t>& modes) {
  QString text;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    // The last gap takes "and", earlier ones a comma: "2, 5 and 7".
    if (i > 0) text += i + 1 == modes.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
    text += ValueText(modes[i]);
  }
  return text;
}

std::optional<double> SliceFactor(int32_t total) {
  if (total == 0) return std::nullopt;
  return 360.0 / total;
}

std::vector<PieSlice> PieSlices(const std::vector<int16_t>& values) {
  const int32_t total = std::accumulate(values.begin(), values.end(), 0);
  std::vector<PieSlice> slices;
  if (total == 0) return slices;
  // Each slice from where the one before ends, at its true angle: the angles add up to the whole
  // turn, so the last closes the circle at 360 with nothing cut.
  int32_t before = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    PieSlice s;
    // The value times 360 is whole, so one division gives the angle as near as a double can.
    s.angle = values[i] * 360.0 / total;
    // Worked from the running whole total, not by adding up angles, so rounding errors don't build
    // up and a slice starts exactly where its neighbour ends. Values 1, 1, 2 start at 0, 90 and
    // 180.
    s.start = before * 360.0 / total;
    before += values[i];
    s.end = before * 360.0 / total;
    s.arcStart = i == 0 ? 0.001 : s.start;
    slices.push_back(s);
  }
  return slices;
}

std::optional<ReducedFraction> LowestTerms(int32_t numerator, int32_t denominator) {
  const int32_t g = std::gcd(numerator, denominator);
  // The gcd is 0 only when both numbers are 0.
  if (g == 0) return std::nullopt;
  const ReducedFraction r{numerator / g, denominator / g};
  // Empty means there is nothing to reduce: 6/8 gives 3/4, but 3/4 gives nothing. 0/5 gives
  // nothing either, as its numerator stays 0.
  if (r.numerator == numerator || r.denominator == denominator) return std::nullopt;
  return r;
}

std::optional<DeviationWorking> WorkDeviations(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  DeviationWorking w;
  const auto count = static_cast<double>(values.size());
  for (const double v : values) w.total += v;
  w.mean = Round(w.total / count, 2);
  for (const double v : values) {
    // Taken from the rounded mean, so the later columns follow from the figures before them: 1, 2,
    // 2 has mean 1.67 and deviations -0.67, 0.33, 0.33.
    const double deviation = Round(v - w.mean, 2);
    w.deviations.push_back(deviation);
    w.squares.push_back(deviation * deviation);
    w.sumOfSquares += deviation * deviation;
  }
  w.variance = w.sumOfSquares / count;
  w.deviation = std::sqrt(w.variance);
  return w;
}

TailLookup LookUpTail(double p) {
  TailLookup t;
  // Written as a negation so that NaN is turned away along with negatives.
  if (!(p >= 0)) return t;
  const double position = 10 * p;
  // One row per tenth: 1.96 falls in row 19. From 3.1 on the row keeps its initial value, and the
  // test also keeps huge or infinite positions out of the cast.
  if (position < 31) t.row = static_cast<int>(std::floor(position));
  // The standard normal's area from 0 to P is erf(P / sqrt 2) / 2.
  t.area = Round(0.5 * std::erf(p / std::sqrt(2.0)), 4);
  // Built on the rounded area: 1.96 gives area 0.475, tail 0.025 and 95 percent.
  t.tail = 0.5 - t.area;
  t.percent = t.area * 2 * 100;
  return t;
}

std::optional<double> StandardScore(double tolerance, double count, double deviation) {
  if (deviation == 0 || count < 0) return std::nullopt;
  // The score is worked on as the page shows it, to two decimals.
  return Round(tolerance * std::sqrt(count) / deviation, 2);
}

// Unlike WorkDeviations this keeps the mean unrounded, so the two can differ slightly on the same
// values. Both divide by the count, not by one less.
std::optional<SpreadOfValues> SpreadOf(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  SpreadOfValues s;
  for (const double v : values) s.mean += v;
  s.mean /= static_cast<double>(values.size());
  for (const double v : values) s.sumOfSquares += (v - s.mean) * (v - s.mean);
  s.deviation = std::sqrt(s.sumOfSquares / static_cast<double>(values.size()));
  return s;
}

ClassBounds ClassesOfRange(int rangeMax) {
  ClassBounds c;
  const int range = std::max(rangeMax, 0);
  // From a range of 10 on a tenth of it is at least 1, so the rounded bounds climb.
  const int count = std::min(range + 1, 10);
  for (int i = 1; i <= count; ++i) {
    // Below 10 each whole number is its own class. Otherwise the bound is i tenths of the range,
    // rounded half up in whole numbers: range 25 gives 3, 5, 8 and finally 25.
    const int upper = range < 10 ? i - 1 : (2 * i * range + 10) / 20;
    // Must run before the new upper bound is pushed: it reads the previous one, which leaves no
    // gap or overlap between classes.
    c.lower.push_back(static_cast<int16_t>(c.upper.empty() ? 0 : c.upper.back() + 1));
    c.upper.push_back(static_cast<int16_t>(upper));
  }
  return c;
}

// A value outside all the classes is not counted.
std::vector<int32_t> CountInClasses(const std::vector<int16_t>& values, const ClassBounds& classes) {
  std::vector<int32_t> counts(classes.upper.size(), 0);
  for (const int16_t v : values)
    for (std::size_t j = 0; j < counts.size(); ++j)
      if (classes.lower[j] <= v && v <= classes.upper[j]) ++counts[j];
  return counts;
}

std::vector<int32_t> ShapeIntoBell(const std::vector<int32_t>& counts, int32_t total) {
  const std::size_t k = counts.size();
  std::vector<int64_t> weighted(k);
  int64_t sum = 0;
  for (std::size_t j = 0; j < k; ++j) {
    // The weight grows towards the middle from both ends: 1, 2, 3, 2, 1 for five classes.
    weighted[j] = static_cast<int64_t>(counts[j]) * static_cast<int64_t>(std::min(j + 1, k - j));
    sum += weighted[j];
  }
  std::vector<int32_t> shaped(k, 0);
  if (sum == 0) return shaped;
  // Whole shares, then the units the rounding down left to the largest remainders.
  std::vector<int64_t> remainders(k);
  int64_t given = 0;
  for (std::size_t j = 0; j < k; ++j) {
    shaped[j] = static_cast<int32_t>(weighted[j] * total / sum);
    remainders[j] = weighted[j] * total % sum;
    given += shaped[j];
  }
  std::vector<std::size_t> order(k);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so equal remainders favour the earlier class: counts 1, 1, 1 with total 10 get 2, 5,
  // 2, and the unit left over makes it 3, 5, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t i = 0; given < total; ++i, ++given) ++shaped[order[i]];
  return shaped;
}

std::array<int16_t, 5> BoxPlotOfClasses(const ClassBounds& classes, const std::vector<int32_t>& frequencies) {
  std::array<int16_t, 5> five{};
  const std::size_t k = std::min(frequencies.size(), classes.upper.size());
  int64_t total = 0;
  for (std::size_t j = 0; j < k; ++j) total += frequencies[j];
  // Also guarantees the two searches below a non-zero frequency to stop at.
  if (total == 0) return five;
  std::size_t first = 0, last = k - 1;
  while (frequencies[first] == 0) ++first;
  while (frequencies[last] == 0) --last;
  five[0] = classes.lower[first];
  five[4] = classes.upper[last];
  for (std::size_t q = 1; q <= 3; ++q) {
    const double target = static_cast<double>(total) * static_cast<double>(q) / 4;
    double x0 = 0, c0 = 0;
    for (std::size_t j = 0; j < k; ++j) {
      const double c1 = c0 + frequencies[j], x1 = classes.upper[j];
      if (c1 >= target && frequencies[j] > 0) {
        // Interpolates within the class that reaches the target, from the previous upper bound,
        // and rounds half up. Uppers 3, 5, 8 with frequencies 2, 4, 2 give quartiles 3, 4 and 5.
        // The frequency test above keeps the divisor from being 0.
        five[q] = static_cast<int16_t>(std::floor(x0 + (target - c0) / (c1 - c0) * (x1 - x0) + 0.5));
        break;
      }
      x0 = x1;
      c0 = c1;
    }
  }
  return five;
}

std::optional<std::array<int16_t, 5>> BoxPlotPositions(const std::array<int16_t, 5>& values) {
  int32_t sum = 0;
  for (const int16_t v : values) sum += v;
  if (sum == 0) return std::nullopt;
  // Scales the five values so that together they make about 1100: 0, 3, 4, 5, 8 become 0, 165,
  // 220, 275, 440.
  const double scale = 1100.0 / sum;
  std::array<int16_t, 5> positions{};
  for (std::size_t i = 0; i < 5; ++i) positions[i] = CInt(values[i] * scale);
  return positions;
}

double EvenActualValue(double lower, double upper, double r) { return lower + (upper - lower) * r; }

// The added 1 gives each whole number an equal share of r, which must stay below 1: from 1 to 6, r
// = 0.5 gives 4, while r = 1 would give 7.
double EvenWholeValue(double lower, double upper, double r) {
  return std::floor(lower + (upper + 1 - lower) * r);
}

QString SignedWholeText(double value) {
  if (value == 0) return QStringLiteral("0");  // -0.25 rounds to nought, which has no sign
  return value >= 0 ? QStringLiteral("+") + ValueText(value) : QStringLiteral("-") + ValueText(-value);
}

CorrelationSums Correlate(const std::vector<double>& x, const std::vector<double>& y) {
  CorrelationSums s;
  // Values without a partner in the other list are ignored.
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    s.sumX += x[i];
    s.sumY += y[i];
    s.sumX2 += x[i] * x[i];
    s.sumY2 += y[i] * y[i];
    s.sumXY += x[i] * y[i];
    s.sumXplusY += x[i] + y[i];
    s.sumXplusY2 += (x[i] + y[i]) * (x[i] + y[i]);
  }
  const auto count = static_cast<double>(n);
  const double spread = (s.sumX2 * count - s.sumX * s.sumX) * (s.sumY2 * count - s.sumY * s.sumY);
  // When either list is constant the spread is 0 and r keeps its initial value. For 1, 2, 3
  // against 2, 4, 6 it is 12 / sqrt(144) = 1.
  if (spread > 0) s.r = (s.sumXY * count - s.sumX * s.sumY) / std::sqrt(spread);
  return s;
}

MovingWindows MoveWindows(const std::vector<double>& weekly, int points) {
  MovingWindows m;
  m.sums.assign(weekly.size(), 0);
  m.averageSeries = weekly;
  const int weeks = static_cast<int>(weekly.size()) - 1;
  if (points < 1) return m;
  // Windows start at index 1, so entry 0 enters no sum. An empty list makes weeks -1 and the loop
  // never runs.
  for (int w = points; w <= weeks; ++w) {
    double total = 0;
    for (int k = w - points + 1; k <= w; ++k) total += weekly[static_cast<std::size_t>(k)];
    m.sums[static_cast<std::size_t>(w)] = total;
    // The sum is stored at the window's last week, the average at its middle: three points ending
    // at week 3 land on week 2. Weeks that receive no average keep their own figure.
    const int at = w - points / 2;
    if (at >= 0) m.averageSeries[static_cast<std::size_t>(at)] = total / points;
  }
  return m;
}

std::optional<TrendFit> FitTrend(const std::vector<double>& quarterly) {
  // A single point would make the slope's divisor 0.
  if (quarterly.size() < 2) return std::nullopt;
  TrendFit t;
  const auto n = static_cast<double>(quarterly.size());
  for (std::size_t i = 0; i < quarterly.size(); ++i) {
    const auto x = static_cast<double>(i);
    t.sumY += quarterly[i];
    t.sumXY += x * quarterly[i];
    t.sumX += x;
    t.sumX2 += x * x;
  }
  t.m = Round((n * t.sumXY - t.sumX * t.sumY) / (n * t.sumX2 - t.sumX * t.sumX), 2);
  // Uses the slope already rounded, so the intercept belongs to the line as stated.
  t.c = Round((t.sumY - t.m * t.sumX) / n, 2);
  // Data, m and c have two decimals, so trend and deviation have two as well: rounded to them,
  // a deviation that is truly 0 is 0, not the binary arithmetic's leftover.
  for (std::size_t i = 0; i < quarterly.size(); ++i) {
    t.trend.push_back(Round(t.m * static_cast<double>(i) + t.c, 2));
    t.deviations.push_back(Round(quarterly[i] - t.trend.back(), 2));
  }
  return t;
}

SeasonalFactors FactorsOfSeasons(const std::vector<double>& deviations) {
  SeasonalFactors s;
  std::array<double, 4> totals{};
  std::array<int, 4> counts{};
  for (std::size_t i = 0; i < deviations.size(); ++i) {
    // The position alone decides the season, so the list must run quarter by quarter without gaps.
    totals[i % 4] += deviations[i];
    ++counts[i % 4];
  }
  // Rounds up to count a part year as a row: 9 deviations take 3.
  s.yearRows = static_cast<int>((deviations.size() + 3) / 4);
  // A total of two-decimal deviations has two decimals: rounded to them, one that cancels is 0.
  for (std::size_t q = 0; q < 4; ++q)
    if (counts[q] > 0) s.factors[q] = Round(totals[q], 2) / counts[q];
  return s;
}

}  // namespace zv
