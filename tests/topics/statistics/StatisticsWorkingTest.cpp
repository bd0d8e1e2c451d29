// The working behind the data-analysis pages, without a window: tables of named cases.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "framework/NumberText.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "support/CaseName.h"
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
};

class Averages : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Averages, FollowFromTheCounts) {
  const AverageCase& c = GetParam();
  const FrequencySummary s = SummariseFrequencies(c.counts);
  EXPECT_EQ(s.sumX, 45);
  EXPECT_EQ(s.sumF, c.sumF);
  EXPECT_EQ(s.sumXF, c.sumXF);
  EXPECT_EQ(s.mode, c.mode);
  EXPECT_DOUBLE_EQ(s.mean, c.mean);
  EXPECT_DOUBLE_EQ(s.medianEstimate, c.medianEstimate);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsWorking, Averages,
    ::testing::Values(
        // 3 and 7 share the highest count: the larger value is the mode and the estimate uses it.
        AverageCase{"TieOfThreeAndSevenGivesSeven",
                    {10, 10, 10, 12, 10, 10, 10, 12, 8, 8},
                    100,
                    436,
                    7,
                    4.36,
                    (2 * 4.36 + 7) / 3},
        AverageCase{
            "OneHighestCount", {5, 5, 5, 5, 40, 10, 10, 10, 5, 5}, 100, 455, 4, 4.55, (2 * 4.55 + 4) / 3},
        // No values at all: the count is taken as 1, so the mean is 0, never a division by zero.
        AverageCase{"NoValues", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 9, 0, 3}),
    zv::test::CaseName());

TEST(StatisticsWorking, HundredRandomValuesGiveFrequenciesAddingToHundred) {
  SeedRandomForTests(41);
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

TEST(StatisticsWorking, MiddleOfHundredAveragesTheFiftiethAndFiftyFirst) {
  std::vector<int16_t> sorted(100, 4);
  for (std::size_t i = 50; i < 100; ++i) sorted[i] = 5;
  EXPECT_EQ(MiddleOfHundred(sorted), 4.5);
  sorted[49] = 5;
  EXPECT_EQ(MiddleOfHundred(sorted), 5);
}

// --- Pie slices ---

struct PieCase {
  const char* name;
  std::vector<int16_t> values;
  std::vector<int16_t> ends;
  QString factorText;
};

class Pie : public ::testing::TestWithParam<PieCase> {};

TEST_P(Pie, SlicesFollowOneAnotherAndCloseTheCircle) {
  const PieCase& c = GetParam();
  const std::vector<PieSlice> slices = PieSlices(c.values);
  ASSERT_EQ(slices.size(), c.values.size());
  std::vector<int16_t> ends;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    SCOPED_TRACE(i);
    ends.push_back(slices[i].end);
    EXPECT_EQ(slices[i].start, i == 0 ? 1 : slices[i - 1].end);
    EXPECT_EQ(slices[i].arcStart, i == 0 ? 0.001 : slices[i].start);
  }
  EXPECT_EQ(ends, c.ends);
  const int32_t total = std::accumulate(c.values.begin(), c.values.end(), 0);
  ASSERT_TRUE(SliceFactor(total).has_value());
  EXPECT_EQ(ValueText(*SliceFactor(total)), c.factorText);
}

INSTANTIATE_TEST_SUITE_P(
    StatisticsWorking, Pie,
    ::testing::Values(PieCase{"HundredAndNineOnes",
                              {100, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                              {331, 334, 337, 340, 343, 346, 349, 352, 355, 360},
                              "3.30"},
                      // Each slice is 36 degrees; the last end, 361, is held at 360.
                      PieCase{"TenEqualValues",
                              {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                              {37, 73, 109, 145, 181, 217, 253, 289, 325, 360},
                              "0.36"},
                      // Halves go to the even neighbour: 1 + 22.5 ends at 24 (23.5), 24 + 22.5 at 46 (46.5).
                      PieCase{"HalvesToEven",
                              {25, 25, 25, 25, 25, 25, 25, 25, 100, 100},
                              {24, 46, 68, 90, 112, 134, 156, 178, 268, 360},
                              "0.90"},
                      PieCase{"TotalOfFiveHundredAndFifty",
                              {55, 55, 55, 55, 55, 55, 55, 55, 55, 55},
                              {37, 73, 109, 145, 181, 217, 253, 289, 325, 360},
                              "0.65"}),
    zv::test::CaseName());

TEST(StatisticsWorking, SliceAnglesAreTrueForTheValues) {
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

TEST(StatisticsWorking, LowestTermsOfNothingOverNothingIsNothing) {
  EXPECT_FALSE(LowestTerms(0, 0).has_value());
}

}  // namespace
