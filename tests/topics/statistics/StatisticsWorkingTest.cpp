// The working behind the data-analysis pages, without a window: tables of named cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "framework/NumberText.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "support/CaseName.h"
#include "support/WindowTestSupport.h"
#include "topics/statistics/StatisticsWorking.h"

namespace {

using namespace zv;

// --- Frequencies and averages ---

struct AverageCase {
  const char* name;
  std::array<int16_t, 10> counts;
  int32_t sumF, sumXF;
  int16_t mode;
  double mean, medianEstimate;
  const char* modes;
};

class Averages : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Averages, FollowFromTheCounts) {
  const AverageCase& c = GetParam();
  const FrequencySummary s = SummariseFrequencies(c.counts);
  EXPECT_EQ(s.sumX, 45);
  EXPECT_EQ(s.sumF, c.sumF);
  EXPECT_EQ(s.sumXF, c.sumXF);
  EXPECT_EQ(s.mode, c.mode);
  EXPECT_EQ(ModesText(s.modes), c.modes);
  EXPECT_DOUBLE_EQ(s.mean, c.mean);
  EXPECT_DOUBLE_EQ(s.medianEstimate, c.medianEstimate);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsWorking, Averages,
    ::testing::Values(
        // 3 and 7 share the highest count: both are modes; the larger one is held as the mode.
        AverageCase{"TieOfThreeAndSevenGivesBoth",
                    {10, 10, 10, 12, 10, 10, 10, 12, 8, 8},
                    100,
                    436,
                    7,
                    4.36,
                    (2 * 4.36 + 7) / 3,
                    "3 and 7"},
        AverageCase{"ThreeShareTheHighestCount",
                    {12, 10, 10, 12, 10, 10, 10, 12, 6, 8},
                    100,
                    420,
                    7,
                    4.2,
                    (2 * 4.2 + 7) / 3,
                    "0, 3 and 7"},
        AverageCase{"OneHighestCount",
                    {5, 5, 5, 5, 40, 10, 10, 10, 5, 5},
                    100,
                    455,
                    4,
                    4.55,
                    (2 * 4.55 + 4) / 3,
                    "4"},
        // No values at all: the count is taken as 1, so the mean is 0, never a division by zero.
        AverageCase{
            "NoValues", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 9, 0, 3, "0, 1, 2, 3, 4, 5, 6, 7, 8 and 9"}),
    zv::test::CaseName());

class StatisticsWorking : public test::WorldTest {};

TEST_F(StatisticsWorking, HundredRandomValuesGiveFrequenciesAddingToHundred) {
  seedRandom(41);
  for (int set = 0; set < 20; ++set) {
    SCOPED_TRACE(set);
    std::vector<int16_t> values;
    for (int i = 0; i < 100; ++i) values.push_back(CInt(9 * static_cast<double>(Rnd())));
    const std::array<int16_t, 10> counts = CountFrequencies(values);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 100);
  }
  // Values outside 0 to 9 are not counted.
  const std::array<int16_t, 10> counts = CountFrequencies({-1, 0, 9, 10, 9});
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[9], 2);
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 3);
}

// --- Pie slices ---

struct PieCase {
  const char* name;
  std::vector<int16_t> values;
  std::vector<double> ends;
  QString factorText;
};

class Pie : public ::testing::TestWithParam<PieCase> {};

// Each slice starts where the one before ends, from 0, and is drawn at its own angle: none is
// cut to fit, none lost to rounding, and the last closes the circle at 360.
TEST_P(Pie, SlicesFollowOneAnotherAtTheirTrueAnglesAndCloseTheCircle) {
  const PieCase& c = GetParam();
  const std::vector<PieSlice> slices = PieSlices(c.values);
  ASSERT_EQ(slices.size(), c.values.size());
  for (std::size_t i = 0; i < slices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(slices[i].start, i == 0 ? 0 : slices[i - 1].end);
    EXPECT_NEAR(slices[i].end - slices[i].start, slices[i].angle, 1e-9);
    EXPECT_NEAR(slices[i].end, c.ends[i], 1e-9);
    EXPECT_GT(slices[i].end, slices[i].arcStart);  // every slice has an arc to draw
  }
  EXPECT_EQ(slices.back().end, 360);
  const int32_t total = std::accumulate(c.values.begin(), c.values.end(), 0);
  ASSERT_TRUE(SliceFactor(total).has_value());
  EXPECT_EQ(ValueText(*SliceFactor(total)), c.factorText);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsWorking, Pie,
    ::testing::Values(PieCase{"HundredAndNineOnes",
                              {100, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                              {330.27522935779814, 333.57798165137615, 336.8807339449541, 340.1834862385321,
                               343.48623853211006, 346.7889908256881, 350.091743119266, 353.39449541284404,
                               356.697247706422, 360},
                              "3.30"},
                      PieCase{"TenEqualValues",
                              {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                              {36, 72, 108, 144, 180, 216, 252, 288, 324, 360},
                              "0.36"},
                      PieCase{"HalvesStayHalves",
                              {25, 25, 25, 25, 25, 25, 25, 25, 100, 100},
                              {22.5, 45, 67.5, 90, 112.5, 135, 157.5, 180, 270, 360},
                              "0.90"},
                      // A last slice of 1 in 458 (0.79 degrees) is drawn, not rounded away.
                      PieCase{"ASmallLastSlice",
                              {87, 39, 18, 64, 61, 55, 13, 46, 74, 1},
                              {68.38427947598254, 99.03930131004367, 113.1877729257642, 163.4934497816594,
                               211.4410480349345, 254.6724890829694, 264.8908296943231, 301.0480349344978,
                               359.2139737991266, 360},
                              "0.79"}),
    zv::test::CaseName());

TEST_F(StatisticsWorking, SliceAnglesAreTrueForTheValues) {
  // 55 of 550 is exactly 36 degrees, which a factor rounded to a single or a double could miss.
  const std::vector<PieSlice> slices = PieSlices({55, 495});
  EXPECT_EQ(Int(slices[0].angle), 36);
  EXPECT_EQ(Int(slices[1].angle), 324);
  EXPECT_TRUE(PieSlices({}).empty());
  EXPECT_FALSE(SliceFactor(0).has_value());
}

// --- Lowest terms ---

struct TermsCase {
  const char* name;
  int32_t numerator;
  std::optional<ReducedFraction> reduced;
};

class Terms : public ::testing::TestWithParam<TermsCase> {};

TEST_P(Terms, ReduceOnlyWhereBothPartsChange) {
  EXPECT_EQ(LowestTerms(GetParam().numerator, 8), GetParam().reduced);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsWorking, Terms,
    ::testing::Values(TermsCase{"Zero", 0, std::nullopt}, TermsCase{"One", 1, std::nullopt},
                      TermsCase{"Two", 2, ReducedFraction{1, 4}}, TermsCase{"Three", 3, std::nullopt},
                      TermsCase{"Four", 4, ReducedFraction{1, 2}}, TermsCase{"Five", 5, std::nullopt},
                      TermsCase{"Six", 6, ReducedFraction{3, 4}}, TermsCase{"Seven", 7, std::nullopt},
                      TermsCase{"Eight", 8, ReducedFraction{1, 1}}),
    zv::test::CaseName());

TEST_F(StatisticsWorking, LowestTermsOfNothingOverNothingIsNothing) {
  EXPECT_FALSE(LowestTerms(0, 0).has_value());
}

// --- Standard deviation ---

TEST(Deviations, WorkTheTwelveNumbersStepByStep) {
  const auto w = WorkDeviations({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 10});
  ASSERT_TRUE(w);
  EXPECT_EQ(ValueText(w->total), "66");
  EXPECT_EQ(ValueText(w->mean), "5.50");
  EXPECT_EQ(ValueText(w->deviations.front()), "(-4.50)");
  EXPECT_EQ(ValueText(w->deviations[9]), "4.50");
  EXPECT_DOUBLE_EQ(w->sumOfSquares, 123);
  EXPECT_DOUBLE_EQ(w->variance, 10.25);
  EXPECT_EQ(PlainText(Round(w->deviation, 2)), "3.2");
}

TEST(Deviations, OfEqualNumbersAreNoughtAndOfNoNumbersAbsent) {
  const auto w = WorkDeviations(std::vector<double>(12, 7));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->sumOfSquares, 0);
  EXPECT_EQ(w->deviation, 0);
  // The mean to two decimals: 5.58 from 7 gives 1.42, whose square shows as 2.02.
  const auto m = WorkDeviations({7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10});
  ASSERT_TRUE(m);
  EXPECT_EQ(ValueText(m->mean), "5.58");
  EXPECT_EQ(ValueText(m->deviations.front()), "1.42");
  EXPECT_EQ(ValueText(m->squares.front()), "2.02");
  EXPECT_FALSE(WorkDeviations({}));
}

// --- Sampling ---

struct TailCase {
  const char* name;
  double p;
  int row;  // -1: none
  const char* area;
  const char* percent;
};

class TailLookups : public ::testing::TestWithParam<TailCase> {};

// The table is read at the P written, to two decimals, not at its tenths row: at 1.54 the area is
// 0.4382 (87.64 %), where the row of 1.5 gave 0.4332.
TEST_P(TailLookups, ReadTheTableAtThePWritten) {
  const TailCase& c = GetParam();
  const TailLookup t = LookUpTail(c.p);
  if (c.row < 0) {
    EXPECT_FALSE(t.row);
  } else {
    ASSERT_TRUE(t.row);
    EXPECT_EQ(*t.row, c.row);
  }
  EXPECT_EQ(PlainText(t.area), c.area);
  EXPECT_EQ(ValueText(t.percent), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Sampling, TailLookups,
                         ::testing::Values(TailCase{"OnePointFiveFour", 1.54, 15, "0.4382", "87.64"},
                                           TailCase{"OnePointFive", 1.5, 15, "0.4332", "86.64"},
                                           TailCase{"OnePointThreeSeven", 1.37, 13, "0.4147", "82.94"},
                                           TailCase{"One", 1, 10, "0.3413", "68.26"},
                                           TailCase{"NearlyNought", 0.05, 0, "0.0199", "3.98"},
                                           TailCase{"Three", 3, 30, "0.4987", "99.74"},
                                           // Past the table's rows the area goes on: it was
                                           // left blank.
                                           TailCase{"ThreePointOne", 3.1, -1, "0.499", "99.80"},
                                           TailCase{"Five", 5, -1, "0.5", "100"}),
                         zv::test::CaseName());

TEST(Sampling, EqualSalesGiveNoScore) {
  const auto spread = SpreadOf(std::vector<double>(8, 4));
  ASSERT_TRUE(spread);
  EXPECT_EQ(spread->deviation, 0);
  EXPECT_FALSE(StandardScore(0.8, 8, spread->deviation));
  const auto other = SpreadOf({2, 4, 4, 4, 5, 5, 7, 9});
  ASSERT_TRUE(other);
  EXPECT_DOUBLE_EQ(other->mean, 5);
  EXPECT_DOUBLE_EQ(other->deviation, 2);
  EXPECT_DOUBLE_EQ(*StandardScore(1, 16, 2), 2);
  EXPECT_EQ(ValueText(std::sqrt(24.0)), "4.90");
}

// --- Classes of the cumulative frequency ---

// Every whole value of 0 to the range lies in exactly one class: the first starts at 0, each
// next one past the bound before, and the last ends at the range.
struct ClassCase {
  const char* name;
  int range;
  std::vector<int16_t> lower, upper;  // empty: only the cover of the range is checked
};

class ClassesOfARange : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassesOfARange, HoldEveryValueOnce) {
  const ClassCase& k = GetParam();
  const ClassBounds c = ClassesOfRange(k.range);
  if (!k.lower.empty()) {
    EXPECT_EQ(c.lower, k.lower);
    EXPECT_EQ(c.upper, k.upper);
  }
  ASSERT_EQ(c.lower.size(), c.upper.size());
  ASSERT_EQ(c.upper.size(), static_cast<std::size_t>(std::min(k.range + 1, 10)));
  std::vector<int16_t> everyValue;
  for (int v = 0; v <= k.range; ++v) everyValue.push_back(static_cast<int16_t>(v));
  const std::vector<int32_t> counts = CountInClasses(everyValue, c);
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), k.range + 1);
  for (const int32_t n : counts) EXPECT_GE(n, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassesOfARange,
    ::testing::Values(
        ClassCase{"Range480",
                  480,
                  {0, 49, 97, 145, 193, 241, 289, 337, 385, 433},
                  {48, 96, 144, 192, 240, 288, 336, 384, 432, 480}},
        ClassCase{"Range12", 12, {0, 2, 3, 5, 6, 7, 8, 9, 11, 12}, {1, 2, 4, 5, 6, 7, 8, 10, 11, 12}},
        ClassCase{
            "Range37", 37, {0, 5, 8, 12, 16, 20, 23, 27, 31, 34}, {4, 7, 11, 15, 19, 22, 26, 30, 33, 37}},
        ClassCase{"Range999", 999, {}, {}}, ClassCase{"Range20", 20, {}, {}},
        ClassCase{"Range10", 10, {}, {}},
        ClassCase{"Range9", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        ClassCase{"Range1", 1, {0, 1}, {0, 1}}, ClassCase{"Range0", 0, {0}, {0}}),
    zv::test::CaseName());

// The counts shaped into a bell add up to exactly the total asked for, whatever remainders the
// shares leave.
struct BellCase {
  const char* name;
  std::vector<int32_t> counts;
  std::vector<int32_t> shaped;  // empty: only the total is checked
};

class ShapedIntoABell : public ::testing::TestWithParam<BellCase> {};

TEST_P(ShapedIntoABell, AddsUpToTheTotal) {
  const BellCase& k = GetParam();
  const std::vector<int32_t> shaped = ShapeIntoBell(k.counts, 1000);
  if (!k.shaped.empty()) {
    EXPECT_EQ(shaped, k.shaped);
  }
  const bool none = std::all_of(k.counts.begin(), k.counts.end(), [](int32_t n) { return n == 0; });
  EXPECT_EQ(std::accumulate(shaped.begin(), shaped.end(), 0), none ? 0 : 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ShapedIntoABell,
    ::testing::Values(BellCase{"EvenTen",
                               {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                               {33, 67, 100, 133, 167, 167, 133, 100, 67, 33}},
                      // Classes of a range of 12, one or two values wide.
                      BellCase{"Range12", {42, 77, 153, 74, 82, 74, 76, 173, 86, 41}, {}},
                      BellCase{"Uneven", {97, 101, 99, 103, 100, 98, 102, 99, 101, 100}, {}},
                      BellCase{"TwoClasses", {500, 500}, {500, 500}}, BellCase{"OneClass", {1000}, {1000}},
                      BellCase{"ThreeClasses", {333, 334, 333}, {}},
                      BellCase{
                          "NoneCounted", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    zv::test::CaseName());

TEST(BoxPlot, ScalesTheFiveValuesTo1100AndSkipsANoughtSum) {
  const auto p = BoxPlotPositions({0, 120, 240, 360, 480});
  ASSERT_TRUE(p);
  EXPECT_EQ((*p)[2], 220);
  EXPECT_EQ((*p)[4], 440);
  EXPECT_FALSE(BoxPlotPositions({0, 0, 0, 0, 0}));
}

// --- Even distribution ---

struct EvenCase {
  const char* name;
  double r;
  const char* actual;  // formula A, worked to a whole number
  const char* whole;   // formula B
};

class EvenValues : public ::testing::TestWithParam<EvenCase> {};

TEST_P(EvenValues, OfTheDefaultRangeShowAsSignedWholeNumbers) {
  const EvenCase& c = GetParam();
  EXPECT_EQ(SignedWholeText(CInt(Round(EvenActualValue(-25, 50, c.r), 2))), c.actual);
  EXPECT_EQ(SignedWholeText(EvenWholeValue(-25, 50, c.r)), c.whole);
}

INSTANTIATE_TEST_SUITE_P(EvenDistribution, EvenValues,
                         ::testing::Values(EvenCase{"Half", 0.5, "+12", "+13"},
                                           EvenCase{"Quarter", 0.25, "-6", "-6"},
                                           EvenCase{"Nought", 0, "-25", "-25"},
                                           EvenCase{"NearlyOne", 0.99, "+49", "+50"},
                                           EvenCase{"ThirtyThreePercent", 0.3334, "0", "0"}),
                         zv::test::CaseName());

// --- Correlation ---

TEST(Correlation, TotalsAllPairsAndKeepsTheSignOfR) {
  const CorrelationSums rising = Correlate({1, 2, 3, 4}, {2, 4, 6, 8});
  EXPECT_EQ(rising.sumX, 10);
  EXPECT_EQ(rising.sumY2, 120);
  EXPECT_EQ(rising.sumXY, 60);
  EXPECT_EQ(rising.sumXplusY, 30);
  EXPECT_EQ(rising.sumXplusY2, 270);
  // The check the page prints: SUM(X²) + SUM(Y²) + 2 SUM(XY) = SUM((X + Y)²).
  EXPECT_EQ(rising.sumX2 + rising.sumY2 + 2 * rising.sumXY, rising.sumXplusY2);
  ASSERT_TRUE(rising.r);
  EXPECT_DOUBLE_EQ(*rising.r, 1);
  // Pairs that fall together correlate at -1, not 0.
  const CorrelationSums falling = Correlate({1, 2, 3, 4}, {8, 6, 4, 2});
  ASSERT_TRUE(falling.r);
  EXPECT_DOUBLE_EQ(*falling.r, -1);
  const CorrelationSums loose = Correlate({1, 2, 3, 4}, {4, 1, 3, 2});
  ASSERT_TRUE(loose.r);
  EXPECT_DOUBLE_EQ(*loose.r, -0.4);
  EXPECT_FALSE(Correlate({3, 3, 3}, {1, 2, 3}).r);
}

// --- Moving average ---

TEST(MovingAverage, WindowsSumTheirWeeksAndTheAveragesLandOnTheirCentreWeek) {
  std::vector<double> weekly(21);
  for (int w = 0; w <= 20; ++w) weekly[static_cast<std::size_t>(w)] = w;
  const MovingWindows odd = MoveWindows(weekly, 5);
  EXPECT_EQ(odd.sums[4], 0);
  EXPECT_EQ(odd.sums[5], 1 + 2 + 3 + 4 + 5);
  EXPECT_EQ(odd.sums[20], 16 + 17 + 18 + 19 + 20);
  // Squares, so that an average differs from its centre week's data: the window round week k
  // averages k * k + 2. Every week from the first centre (3) to the last (18) holds an average,
  // the weeks outside keep their data.
  std::vector<double> squares(21);
  for (int w = 0; w <= 20; ++w) squares[static_cast<std::size_t>(w)] = w * w;
  const MovingWindows centred = MoveWindows(squares, 5);
  for (int k = 0; k <= 20; ++k)
    EXPECT_DOUBLE_EQ(centred.averageSeries[static_cast<std::size_t>(k)],
                     k >= 3 && k <= 18 ? k * k + 2 : k * k)
        << k;
  // An even window sets every index from 3 to 17.
  const MovingWindows even = MoveWindows(weekly, 6);
  for (int k = 3; k <= 17; ++k)
    EXPECT_DOUBLE_EQ(even.averageSeries[static_cast<std::size_t>(k)], k + 0.5) << k;
  // Sixty weeks (weeks retyped past fifty) are as sound as fifty.
  const MovingWindows long_ = MoveWindows(std::vector<double>(61, 2), 50);
  EXPECT_EQ(long_.sums[60], 100);
}

// --- Seasonality ---

TEST(Seasonality, TwelveQuartersTotalTheirNumbersAndFitTheTrend) {
  std::vector<double> y;
  for (int i = 0; i < 12; ++i) y.push_back(2 * i + 1);
  const auto t = FitTrend(y);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->sumX, 66);
  EXPECT_EQ(t->sumX2, 506);
  EXPECT_EQ(t->m, 2);
  EXPECT_EQ(t->c, 1);
  for (const double d : t->deviations) EXPECT_NEAR(d, 0, 1e-12);
  EXPECT_FALSE(FitTrend({1}));
}

// Each quarter's average is its total over the values it holds: a short last year leaves the
// quarters it did not reach one value fewer.
TEST(Seasonality, EachFactorIsTheAverageOfItsQuartersValues) {
  struct Case {
    const char* name;
    std::vector<double> deviations;
    int yearRows;
    std::array<double, 4> factors;
  };
  const Case cases[] = {
      {"SixQuarters", {1, 2, 3, 4, 5, 6}, 2, {3, 4, 3, 4}},
      {"OneYear", {1, -2, 3, 4}, 1, {1, -2, 3, 4}},
      // Nine quarters: the second quarter holds -0.78 and 0.76, the fourth 0.79 and 1.58.
      {"NineQuarters", {0.1, -0.78, 0.3, 0.79, 0.2, 0.76, 0.14, 1.58, 0.6}, 3, {0.3, -0.01, 0.22, 1.185}},
      {"SixteenQuarters", std::vector<double>(16, 1), 4, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SeasonalFactors f = FactorsOfSeasons(c.deviations);
    EXPECT_EQ(f.yearRows, c.yearRows);
    for (std::size_t q = 0; q < 4; ++q) EXPECT_NEAR(f.factors[q], c.factors[q], 1e-12) << q;
  }
}

// Data on a line of two-decimal slope and constant lies on its trend: every trend value is that
// two-decimal value and every deviation exactly 0, not a leftover of the binary arithmetic
// ("-4.440892E-16"), whatever the slope, constant and number of quarters.
struct OnLineCase {
  const char* name;
  double m, c;
  int quarters;
};

class DataOnItsTrend : public ::testing::TestWithParam<OnLineCase> {};

TEST_P(DataOnItsTrend, DeviatesByExactlyNothing) {
  const OnLineCase& k = GetParam();
  std::vector<double> y;
  for (int i = 0; i < k.quarters; ++i) y.push_back(Round(k.m * i + k.c, 2));
  const auto t = FitTrend(y);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->m, k.m);
  ASSERT_EQ(t->c, k.c);
  for (int i = 0; i < k.quarters; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t->trend[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
    EXPECT_EQ(t->deviations[static_cast<std::size_t>(i)], 0.0);
    EXPECT_EQ(ValueText(t->deviations[static_cast<std::size_t>(i)]), "0");
  }
  for (const double f : FactorsOfSeasons(t->deviations).factors) EXPECT_EQ(ValueText(f), "0");
}

INSTANTIATE_TEST_SUITE_P(Seasonality, DataOnItsTrend,
                         ::testing::Values(OnLineCase{"Rising", 0.07, 0.21, 8},
                                           OnLineCase{"Falling", -0.13, 2.01, 12},
                                           OnLineCase{"FourQuarters", 0.1, 0.2, 4},
                                           OnLineCase{"Sixteen", 0.03, 0.57, 16}),
                         zv::test::CaseName());

// A quarter whose deviations cancel out has a correction factor of exactly 0 (0.1 + 0.2 - 0.3
// leaves 5.6E-17 in binary arithmetic).
TEST(Seasonality, DeviationsThatCancelGiveAFactorOfNought) {
  const SeasonalFactors f = FactorsOfSeasons({0.1, 0.25, 0, 0, 0.2, -0.05, 0, 0, -0.3, -0.2, 0, 0});
  EXPECT_EQ(f.factors[0], 0.0);
  EXPECT_EQ(f.factors[1], 0.0);
  EXPECT_EQ(ValueText(f.factors[0]), "0");
}

}  // namespace
