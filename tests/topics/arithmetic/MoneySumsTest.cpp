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
  bool subtract;
  std::vector<double> openings, changes;
  double closing;
  bool complete;
};

class YearByYearTest : public ::testing::TestWithParam<YearCase> {};

// Each year's change is rounded to the penny and the next year starts from the row as written.
TEST_P(YearByYearTest, AddsEachYearsChangeInPence) {
  const YearCase& c = GetParam();
  const MoneyTable table = YearByYear(c.start, c.rate, c.years, c.subtract);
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
  if (c.complete) {
    EXPECT_NEAR(table.change, c.closing - c.start, 1e-9 * (1 + std::fabs(c.closing)));
  }
}

INSTANTIATE_TEST_SUITE_P(MoneySums, YearByYearTest,
                         ::testing::Values(
                             // 1055 x 5.5% = 58.025 is paid as 58.03, and 1113.03 x 5.5% = 61.21665 as 61.22.
                             YearCase{"CompoundInterest",
                                      1000,
                                      5.5,
                                      3,
                                      false,
                                      {1000, 1055, 1113.03},
                                      {55, 58.03, 61.22},
                                      1174.25,
                                      true},
                             YearCase{"Appreciation",
                                      1250,
                                      12.5,
                                      4,
                                      false,
                                      {1250, 1406.25, 1582.03, 1779.78},
                                      {156.25, 175.78, 197.75, 222.47},
                                      2002.25,
                                      true},
                             YearCase{"Depreciation", 1000, 10, 2, true, {1000, 900}, {100, 90}, 810, true},
                             YearCase{"NoYears", 250, 5, 0, false, {}, {}, 250, true},
                             // A start typed with three decimals keeps them in every row.
                             YearCase{"TypedStartDecimals",
                                      1000.125,
                                      17.125,
                                      3,
                                      false,
                                      {1000.125, 1171.395, 1371.995},
                                      {171.27, 200.6, 234.95},
                                      1606.945,
                                      true},
                             // The last pennies go: the value is 0, not a double's residue.
                             YearCase{"DepreciatedToNothing",
                                      1000,
                                      91.05,
                                      7,
                                      true,
                                      {1000, 89.5, 8.01, 0.72, 0.06, 0.01, 0},
                                      {910.5, 81.49, 7.29, 0.66, 0.05, 0.01, 0},
                                      0,
                                      true},
                             // The second year's amount passes the single range: the table ends there.
                             YearCase{
                                 "EndsPastTheSingleRange", 1e38, 300, 3, false, {1e38}, {3e38}, 1e38, false}),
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
