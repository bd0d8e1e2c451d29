// The money sums of the percentages and personal-finance pages, as tables of named cases.
#include "topics/arithmetic/MoneySums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/StepFailure.h"
#include "support/CaseName.h"

namespace zv {
namespace {

TEST(CurrencyRound, KeepsFourDecimalsAndRefusesWhatItCannotCount) {
  EXPECT_DOUBLE_EQ(CurrencyRound(58.025), 58.025);
  // A half of the fourth decimal goes to the even neighbour, judged on the decimal digits
  // (1.00015 lies just below its half in binary).
  EXPECT_DOUBLE_EQ(CurrencyRound(1.00005), 1.0);
  EXPECT_DOUBLE_EQ(CurrencyRound(1.00015), 1.0002);
  EXPECT_DOUBLE_EQ(CurrencyRound(51.97505), 51.975);
  EXPECT_DOUBLE_EQ(CurrencyRound(-2.71828), -2.7183);
  EXPECT_DOUBLE_EQ(CurrencyRound(9.0e14), 9.0e14);
  EXPECT_FALSE(Step([] { CurrencyRound(1.0e15); }));
  EXPECT_FALSE(Step([] { CurrencyRound(-3.0e38); }));
}

TEST(MoneySum, KeepsFourDecimalsOfAnyAmountWithinTheSingleRange) {
  // 1000 less seven years' depreciation at 91.05% leaves -2.7E-15 in a double.
  EXPECT_EQ(MoneySum(1000.0 - 910.5 - 81.4898 - 7.2933 - 0.6527 - 0.0585 - 0.0052 - 0.0005), 0.0);
  EXPECT_EQ(MoneySum(0.1 + 0.2), 0.3);
  EXPECT_EQ(MoneySum(17500.0 / 12 - 230.67), 1227.6633);
  EXPECT_EQ(MoneySum(-2.71828), -2.7183);
  EXPECT_EQ(MoneySum(3e38), 3e38);  // beyond what CurrencyRound counts
  EXPECT_FALSE(Step([] { MoneySum(4e38); }));
}

struct PenceCase {
  const char* name;
  double amount, pence;
};

// A line of pay in pence is what its money text shows: its decimal digits rounded, a half away
// from zero.
TEST(Pence, RoundsAnAmountToThePennyItsTextShows) {
  const PenceCase cases[] = {
      {"overtime below a half", 5 * 1.25 * 9.99, 62.44},        // 62.4375
      {"overtime at a half and more", 3 * 1.75 * 9.99, 52.45},  // 52.4475
      {"a half written in decimal", 2.675, 2.68},               // 2.67499999... in binary
      {"a negative half", -2.675, -2.68},
      {"whole pounds", 221.25, 221.25},
      {"past fifteen figures, kept", 3e20, 3e20},
  };
  for (const PenceCase& c : cases) EXPECT_EQ(Pence(c.amount), c.pence) << c.name;
  EXPECT_FALSE(Step([] { Pence(4e38); }));
}

struct YearCase {
  const char* name;
  double start, rate;
  int years;
  bool roundOpening, subtract;
  std::vector<double> openings, changes;
  double closing;
  bool complete;
};

class YearByYearTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearByYearTest, AddsEachYearsRoundedChange) {
  const YearCase& c = GetParam();
  const MoneyTable table = YearByYear(c.start, c.rate, c.years, c.roundOpening, c.subtract);
  ASSERT_EQ(table.years.size(), c.openings.size());
  for (std::size_t i = 0; i < table.years.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(table.years[i].opening, c.openings[i]);
    if (i < c.changes.size()) {
      ASSERT_TRUE(table.years[i].change.has_value());
      EXPECT_DOUBLE_EQ(*table.years[i].change, c.changes[i]);
    } else {
      EXPECT_FALSE(table.years[i].change.has_value());
    }
  }
  EXPECT_DOUBLE_EQ(table.closing, c.closing);
  EXPECT_EQ(table.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    MoneySums, YearByYearTest,
    ::testing::Values(YearCase{"CompoundInterest",
                               1000,
                               5.5,
                               3,
                               true,
                               false,
                               {1000, 1055, 1113.025},
                               {55, 58.025, 61.2164},
                               1174.2414,
                               true},
                      YearCase{"Depreciation", 1000, 10, 2, false, true, {1000, 900}, {100, 90}, 810, true},
                      YearCase{"NoYears", 250, 5, 0, true, false, {}, {}, 250, true},
                      // The last year leaves -2.7E-15 in a double's working: the value is 0.
                      YearCase{"DepreciatedToNothing",
                               1000,
                               91.05,
                               7,
                               false,
                               true,
                               {1000, 89.5, 8.0102, 0.7169, 0.0642, 0.0057, 0.0005},
                               {910.5, 81.4898, 7.2933, 0.6527, 0.0585, 0.0052, 0.0005},
                               0,
                               true},
                      // The second year's change cannot be counted in ten-thousandths: the table ends there.
                      YearCase{"EndsWhereTheChangeCannotBeRounded",
                               9.0e14,
                               100,
                               3,
                               false,
                               false,
                               {9.0e14, 1.8e15},
                               {9.0e14},
                               1.8e15,
                               false}),
    test::CaseName());

TEST(SplitTaxableIncome, EveryPoundOfTheTaxableIncomeIsTaxedOnce) {
  struct Case {
    double taxable, band, lower, higher;
  };
  const Case cases[] = {
      {9632, 9200, 9200, 432},  // the defaults: the whole band, then the rest
      {9200, 9200, 9200, 0},    {7232, 9200, 7232, 0}, {0.01, 9200, 0.01, 0}, {-1168, 9200, 0, 0},
      {0, 9200, 0, 0},          {5000, 0, 0, 5000},  // no lower band: all at the higher rate
      {0.1 + 0.2, 0.3, 0.3, 0},                      // a double's residue above the band is no income
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    const TaxBands bands = SplitTaxableIncome(c.taxable, c.band);
    EXPECT_DOUBLE_EQ(bands.lowerTaxed, c.lower);
    EXPECT_DOUBLE_EQ(bands.higherTaxed, c.higher);
    if (c.taxable > 0) {
      EXPECT_DOUBLE_EQ(bands.lowerTaxed + bands.higherTaxed, c.taxable);
    }
  }
  EXPECT_FALSE(Step([] { SplitTaxableIncome(3e38, -3e38); }));
}

}  // namespace
}  // namespace zv
