// The money sums of the percentages and personal-finance pages, as tables of named cases.
#include "topics/arithmetic/MoneySums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/StepFailure.h"
#include "support/CaseName.h"

namespace zv {
namespace {

ExactDecimal E(double typed) { return ExactDecimal::Of(typed); }

// An amount within the single range is held exactly; one past it fails.
TEST(MoneyWithinSingle, HoldsAnyAmountOfTheSingleRangeExactly) {
  // 1000 less seven years' depreciation at 91.05% left -2.7E-15 in a double.
  const ExactDecimal left =
      E(1000) - E(910.5) - E(81.4898) - E(7.2933) - E(0.6527) - E(0.0585) - E(0.0052) - E(0.0005);
  EXPECT_EQ(MoneyWithinSingle(left).Sign(), 0);
  EXPECT_EQ(MoneyWithinSingle(E(3e38)), E(3e38));
  EXPECT_FALSE(Step([] { MoneyWithinSingle(E(4e38)); }));
  EXPECT_FALSE(Step([] { MoneyWithinSingle(E(-3e38) * E(2)); }));
}

struct PenceCase {
  const char* name;
  ExactDecimal amount;
  const char* pence;
};

// A line of pay in pence: its decimal digits rounded, a half away from zero, at any size.
TEST(Pence, RoundsAnAmountToThePenny) {
  const PenceCase cases[] = {
      {"overtime below a half", E(5) * E(1.25) * E(9.99), "62.44"},        // 62.4375
      {"overtime at a half and more", E(3) * E(1.75) * E(9.99), "52.45"},  // 52.4475
      {"a half written in decimal", E(2.675), "2.68"},                     // 2.67499999... in binary
      {"a negative half", E(-2.675), "-2.68"},
      {"whole pounds", E(221.25), "221.25"},
      // 999999970000000.299999999: a double holds 999999970000000.25.
      {"past fifteen figures, to the penny", E(99999.999) * E(99999.999) * E(99999.999),
       "999999970000000.30"},
  };
  for (const PenceCase& c : cases)
    EXPECT_EQ(Pence(c.amount).Digits(2), QString::fromLatin1(c.pence)) << c.name;
  EXPECT_FALSE(Step([] { Pence(E(4e38)); }));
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
    EXPECT_EQ(table.years[i].opening.Digits(), E(c.openings[i]).Digits());
    if (i < c.changes.size()) {
      ASSERT_TRUE(table.years[i].change.has_value());
      EXPECT_EQ(table.years[i].change->Digits(), E(c.changes[i]).Digits());
    } else {
      EXPECT_FALSE(table.years[i].change.has_value());
    }
  }
  EXPECT_EQ(table.closing.Digits(), E(c.closing).Digits());
  EXPECT_EQ(table.complete, c.complete);
  if (c.complete) {
    EXPECT_EQ(table.change, E(c.closing) - E(c.start));
  }
}

INSTANTIATE_TEST_SUITE_P(
    MoneySums, YearByYearTest,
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
        // A start typed with three decimals is money from its first year
        // on: 1000.125 + 171.27 is paid as 1171.40, not carried as 1171.395.
        YearCase{"TypedStartDecimals",
                 1000.125,
                 17.125,
                 3,
                 false,
                 {1000.125, 1171.4, 1372},
                 {171.27, 200.6, 234.96},
                 1606.96,
                 true},
        // All of 99999.999 is 100000.00 in pence: the value left is nothing,
        // not £-0.001.
        YearCase{"TypedStartDepreciatedWhole", 99999.999, 100, 2, true, {99999.999, 0}, {100000, 0}, 0, true},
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
        YearCase{"EndsPastTheSingleRange", 1e38, 300, 3, false, {1e38}, {3e38}, 1e38, false}),
    test::CaseName());

// Past a double's digits every row stays exact to the penny: 999999999.99 at 399.999% for 8 years
// ends at 390618750039843.64, which a double's working misses by pennies.
TEST(YearByYear, StaysExactToThePennyPastADoublesDigits) {
  const MoneyTable table = YearByYear(999999999.99, 399.999, 8, false);
  ASSERT_TRUE(table.complete);
  EXPECT_EQ(table.closing.Digits(2), QStringLiteral("390618750039843.64"));
  EXPECT_EQ(table.change.Digits(2), QStringLiteral("390617750039843.65"));
  for (std::size_t i = 0; i + 1 < table.years.size(); ++i)
    EXPECT_EQ(table.years[i].opening + *table.years[i].change, table.years[i + 1].opening) << i;
}

TEST(SplitTaxableIncome, EveryPoundOfTheTaxableIncomeIsTaxedOnce) {
  struct Case {
    double taxable, band, lower, higher;
  };
  const Case cases[] = {
      {9632, 9200, 9200, 432},  // the defaults: the whole band, then the rest
      {9200, 9200, 9200, 0},   {7232, 9200, 7232, 0}, {0.01, 9200, 0.01, 0}, {-1168, 9200, 0, 0},
      {0, 9200, 0, 0},         {5000, 0, 0, 5000},  // no lower band: all at the higher rate
      {0.3, 0.3, 0.3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    const TaxBands bands = SplitTaxableIncome(E(c.taxable), E(c.band));
    EXPECT_EQ(bands.lowerTaxed, E(c.lower));
    EXPECT_EQ(bands.higherTaxed, E(c.higher));
    if (c.taxable > 0) {
      EXPECT_EQ(bands.lowerTaxed + bands.higherTaxed, E(c.taxable));
    }
  }
  EXPECT_FALSE(Step([] { SplitTaxableIncome(E(3e38), E(-3e38)); }));
}

}  // namespace
}  // namespace zv
