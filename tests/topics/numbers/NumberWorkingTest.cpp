// The working behind the number-systems pages, without a window: tables of named cases.
#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"
#include "topics/numbers/NumberWorking.h"

namespace {

using namespace zv;

// Checks the written working for column addition, column subtraction, long multiplication and long
// division, together with temperature conversion and the splitting of a decimal into digits.
// Addition, subtraction and division each pair a struct of inputs and expected working with a
// parameterised fixture, so a new case is one more row in the table passed to the instantiation.
// Multiplication, temperature and digit splitting are plain tests that hold their expected values
// locally. The tests share no state, so they can run in any order.
struct CarryCase {
  const char* name;
  QStringList numbers;
  // One character longer than the longest number, with the units column last. For 56 + 125 + 1000
  // the units make 11, so the 1 stands above the tens: "00010".
  QString carries;
};

class Carries : public ::testing::TestWithParam<CarryCase> {};

TEST_P(Carries, AreWrittenUnderTheColumnToTheLeft) {
  EXPECT_EQ(AdditionCarries(GetParam().numbers), GetParam().carries);
}

INSTANTIATE_TEST_SUITE_P(
    NumberWorking, Carries,
    ::testing::Values(CarryCase{"NoCarry", {"1234567", "654321", "100"}, "00000000"},
                      CarryCase{"UnitsCarryOne", {"56", "125", "1000"}, "00010"},
                      // The leftmost column's carry is shown by the total.
                      CarryCase{"EveryColumnCarriesTwo", {"9999999", "9999999", "9999999"}, "02222220"},
                      CarryCase{"OneDigitEach", {"9", "9", "9"}, "00"},
                      CarryCase{"CarryRipples", {"95", "5", "0"}, "010"}),
    zv::test::CaseName());

struct BorrowCase {
  const char* name;
  // The difference is an input, not a checked result, so a new row must give the correct one,
  // written with a leading space like the others.
  QString upper, lower, difference;
  // Each mark is the rewritten upper digit, then its column counted from 0 at the units. In 2700 -
  // 132 the units become 10, the tens 9 and the hundreds 6.
  std::vector<BorrowMark> marks;
};

class Borrows : public ::testing::TestWithParam<BorrowCase> {};

TEST_P(Borrows, MarkEveryColumnThatTookPart) {
  const BorrowCase& c = GetParam();
  EXPECT_EQ(SubtractionBorrows(c.upper, c.lower, c.difference), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    NumberWorking, Borrows,
    ::testing::Values(BorrowCase{"Default", "2700", "132", " 2568", {{10, 0}, {9, 1}, {6, 2}}},
                      // The leading 1 lends and stands for 0: not marked.
                      BorrowCase{"ThousandLessNineNineNine", "1000", "999", " 1", {{10, 0}, {9, 1}, {9, 2}}},
                      // A middle 1 that lends stands for the 0 written under it: marked.
                      BorrowCase{"MiddleOneLendsToZero", "2105", "9", " 2096", {{15, 0}, {9, 1}, {0, 2}}},
                      BorrowCase{"EqualNumbers", "4321", "4321", " 0", {}},
                      BorrowCase{"NoBorrow", "5427", "1215", " 4212", {}}),
    zv::test::CaseName());

TEST(NumberWorking, LongMultiplicationRowsCarryTheirPlaceValues) {
  const std::vector<MultiplicationRow> rows = LongMultiplicationRows(2527, 1234);
  // Stops the test on a wrong count, because the loop below indexes four rows.
  ASSERT_EQ(rows.size(), 4u);
  const int32_t partials[] = {2527000, 505400, 75810, 10108};
  const int32_t places[] = {1000, 200, 30, 4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].partial, partials[i]);
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].placeValue, places[i]);
    // Rows run from the multiplier's highest digit down, so the place value's trailing zeros fall
    // from 3 to 0.
    EXPECT_EQ(rows[static_cast<std::size_t>(i)].zeros, 3 - i);
  }
  // A zero digit gives a row of 0; a multiplier of 0 the single row 0.
  EXPECT_EQ(LongMultiplicationRows(12, 101)[1].partial, 0);
  ASSERT_EQ(LongMultiplicationRows(9999, 0).size(), 1u);
  EXPECT_EQ(LongMultiplicationRows(9999, 0)[0].partial, 0);
}

struct DivisionCase {
  const char* name;
  int32_t dividend, divisor;
  // Each step is the partial dividend, its quotient and the remainder. For 45656 by 17, 45 gives 2
  // remainder 11, then bringing down the 6 makes 116.
  std::vector<DivisionStep> steps;
};

class LongDivision : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(LongDivision, WorksDigitByDigit) {
  const DivisionCase& c = GetParam();
  // Compares whole lists, so a missing, extra or reordered step fails, and a divisor of 0 must
  // give an empty list.
  EXPECT_EQ(LongDivisionSteps(c.dividend, c.divisor), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    NumberWorking, LongDivision,
    ::testing::Values(
        DivisionCase{"Default", 45656, 17, {{45, 2, 11}, {116, 6, 14}, {145, 8, 9}, {96, 5, 11}}},
        // 17 / 17 is exactly 1, which does not qualify: the first partial dividend is 173.
        DivisionCase{"RatioOfOneDoesNotQualify", 1734, 17, {{173, 10, 3}, {34, 2, 0}}},
        DivisionCase{"AllDigitsInTheFirstStep", 45, 17, {{45, 2, 11}}},
        DivisionCase{"DividendBelowDivisor", 5, 17, {{5, 0, 5}}},
        DivisionCase{"DividendEqualsDivisor", 17, 17, {{17, 1, 0}}},
        DivisionCase{"ZeroDigitsBroughtDown", 1005, 5, {{10, 2, 0}, {0, 0, 0}, {5, 1, 0}}},
        DivisionCase{"NineDigits",
                     999999999,
                     99,
                     {{999, 10, 9}, {99, 1, 0}, {9, 0, 9}, {99, 1, 0}, {9, 0, 9}, {99, 1, 0}, {9, 0, 9}}},
        DivisionCase{"ZeroDivisor", 45656, 0, {}}),
    zv::test::CaseName());

TEST(NumberWorking, TemperatureAndDecimalDigits) {
  struct Case {
    double degrees;
    // True when the input is Celsius: 53 becomes 53 * 9 / 5 + 32 = 127.4. False converts from
    // Fahrenheit.
    bool celsius;
    double expected;
  };
  const Case temperatures[] = {{53, false, (53.0 - 32) * 5 / 9},
                               {53, true, 127.4},
                               {100, true, 212},
                               {0, true, 32},
                               {212, false, 100},
                               {-40, false, -40}};
  for (const Case& t : temperatures) {
    SCOPED_TRACE(t.degrees);
    // Allows for floating-point rounding, since values such as 127.4 have no exact binary form.
    EXPECT_DOUBLE_EQ(ConvertTemperature(t.degrees, t.celsius), t.expected);
  }

  struct DigitsCase {
    double value;
    // A leading space, then the digits without the point or any zeros before the first significant
    // digit.
    QString digits;
    // Counts the digits after the point, so 0.000001 is " 1" with 6 places.
    int places;
  };
  // Every digit typed: past seven significant digits and below 0.0001 too.
  const DigitsCase digits[] = {
      {63.2, " 632", 1}, {51.723, " 51723", 3},         {0.5, " 5", 1},     {0.25, " 25", 2}, {7, " 7", 0},
      {100, " 100", 0},  {12.3456789, " 123456789", 7}, {0.000001, " 1", 6}};
  for (const DigitsCase& d : digits) {
    SCOPED_TRACE(d.value);
    const DecimalDigits split = SplitDecimalDigits(d.value);
    EXPECT_EQ(split.digits, d.digits);
    EXPECT_EQ(split.places, d.places);
  }
}

}  // namespace
