// Exact decimals: money worked to the penny past a double's fifteen or sixteen digits.
#include "framework/ExactDecimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/StepFailure.h"

namespace zv {
namespace {

// E goes through ExactDecimal::Of, so E(0.1) is the decimal 0.1 itself and not the binary fraction
// nearest to it. The expected digits below rest on that.
ExactDecimal E(double typed) { return ExactDecimal::Of(typed); }

TEST(ExactDecimal, HoldsATypedValueAsItsDecimalReads) {
  struct Case {
    double typed;
    const char* digits;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {17.125, "17.125"},
      {-2.5, "-2.5"},
      {1000, "1000"},
      {99999.999, "99999.999"},
      {1e-30,
       "0."
       "000000000000000000000000000001"},
      {3.4e38,
       "34"
       "0000000000000000000000000000000000000"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(E(c.typed).Digits(), QString::fromLatin1(c.digits));
    EXPECT_EQ(E(c.typed).ToDouble(), c.typed);
  }
  // An infinity has no digits to hold, so making one must fail the step. Step gives false for a
  // step that failed.
  EXPECT_FALSE(Step([] { E(std::numeric_limits<double>::infinity()); }));
}

TEST(ExactDecimal, WorksSumsProductsAndQuotientsExactly) {
  // A week's overtime at 99999.999 hours, rate and pay: 17 figures, past a double's.
  const ExactDecimal cube = E(99999.999) * E(99999.999) * E(99999.999);
  // Each factor has three decimals, so the cube has nine: 24 figures in all, none of them rounded.
  EXPECT_EQ(cube.Digits(), QStringLiteral("999999970000000.299999999"));
  // Digits(2) writes two places, ".30". Digits() alone ends at the last figure that isn't zero, as
  // "0.3" does below.
  EXPECT_EQ(cube.Rounded(2).Digits(2), QStringLiteral("999999970000000.30"));
  EXPECT_EQ((E(0.1) + E(0.2)).Digits(), QStringLiteral("0.3"));
  EXPECT_EQ((E(1055) - E(1113.03)).Digits(), QStringLiteral("-58.03"));
  EXPECT_EQ((E(-1.5) * E(-2)).Digits(), QStringLiteral("3"));
  // Shifted moves the decimal point by powers of ten, filling with zeros on either side: 5.5 by -2
  // is 0.055 and 1.25 by 3 is 1250.
  EXPECT_EQ(E(5.5).Shifted(-2).Digits(), QStringLiteral("0.055"));
  EXPECT_EQ(E(1.25).Shifted(3).Digits(), QStringLiteral("1250"));
  EXPECT_TRUE(E(2.5) == E(2.50));
  EXPECT_TRUE(E(-3) < E(0.01));
  EXPECT_EQ((E(7) - E(7)).Sign(), 0);
}

TEST(ExactDecimal, RoundsAHalfAwayFromZero) {
  struct Case {
    const char* name;
    ExactDecimal value;
    const char* pence;
  };
  // The half is judged on the decimal digits. The double nearest 2.675 lies a little below it and
  // would round to 2.67, while the decimal is a true half and goes to 2.68. 9.995 carries through
  // every figure to 10.00.
  const Case cases[] = {
      {"below a half", E(62.4375), "62.44"},   {"a half in decimal", E(2.675), "2.68"},
      {"a negative half", E(-2.675), "-2.68"}, {"just below a half", E(0.004999), "0.00"},
      {"a carry", E(9.995), "10.00"},          {"already pence", E(221.25), "221.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.Rounded(2).Digits(2), QString::fromLatin1(c.pence)) << c.name;
  // A quotient to the penny: 17500 / 12 = 1458.333..., 0.05 / 2 = 0.025 up, -0.05 / 2 away from zero.
  const ExactDecimal twelve = ExactDecimal::Whole(12);
  EXPECT_EQ(E(17500).DividedBy(twelve, 2).Digits(2), QStringLiteral("1458.33"));
  EXPECT_EQ(E(0.05).DividedBy(ExactDecimal::Whole(2), 2).Digits(2), QStringLiteral("0.03"));
  EXPECT_EQ(E(-0.05).DividedBy(ExactDecimal::Whole(2), 2).Digits(2), QStringLiteral("-0.03"));
  // The quotient is 10²³, a whole number that a double cannot hold exactly.
  EXPECT_EQ(E(1e20).DividedBy(E(0.001), 0).Digits(), QStringLiteral("1"
                                                                    "00000000000000000000000"));
  // A default-constructed divisor must fail the step, so no quotient comes back.
  EXPECT_FALSE(Step([] { E(1).DividedBy(ExactDecimal(), 2); }));
}

TEST(ExactDecimal, WritesMoneyWithEveryDigit) {
  const ExactDecimal overtime = (E(99999.999) * E(99999.999) * E(99999.999)).Rounded(2);
  // Twice 999999970000000.30 is 1999999940000000.60, and 9999999800 more makes
  // 2000009939999800.60: eighteen figures, every one written.
  EXPECT_EQ(MoneyText(E(9999999800) + overtime + overtime), QStringLiteral("\u00A32000009939999800.60"));
  EXPECT_EQ(MoneyText(E(12.5)), QStringLiteral("\u00A312.50"));
  EXPECT_EQ(MoneyText(E(-5)), QStringLiteral("\u00A3-5.00"));
  // Two places are the least that money shows, not the most: a third decimal is kept, not rounded
  // away.
  EXPECT_EQ(MoneyText(E(1227.655)), QStringLiteral("\u00A31227.655"));
  EXPECT_EQ(ValueText(E(9999999800)), QStringLiteral("9999999800"));
  EXPECT_EQ(ValueText(E(217.5)), QStringLiteral("217.50"));
  // ValueText puts a negative in brackets, while MoneyText above writes its minus after the pound
  // sign.
  EXPECT_EQ(ValueText(E(-5.25)), QStringLiteral("(-5.25)"));
  EXPECT_EQ(ValueText(E(0.055)), QStringLiteral("0.055"));
}

// A line ending in an exact value: its "=" kept only where the figure written is that value.
TEST(ExactDecimal, AValueLineIsEqualOnlyToItsExactFigure) {
  struct Case {
    const char* name;
    const char* prefix;
    ExactDecimal value;
    const char* line;  // nullptr: no line
  };
  // The first product is exactly -19999999600.000002, so the figure written without its last
  // decimals takes the ≈ sign. 0.125 written as 0.13 does too. A prefix with no "=" is left as it
  // is, and 10³⁹ is past the largest single, so it gets no line.
  const Case cases[] = {
      {"a product a double rounds", " = ", ExactDecimal::Whole(2) * E(99999.999) * E(-99999.999),
       " \u2248 (-19999999600)"},
      {"an exact figure", "= ", E(2.5), "= 2.50"},
      {"rounded to the figure", "a = ", E(0.125), "a \u2248 0.13"},
      {"no sign to turn", "Total ", E(1.005), "Total 1.01"},
      {"past the single range", " = ", E(1e38) * E(10), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QString> line = ExactValueLine(QString::fromUtf8(c.prefix), c.value);
    if (c.line)
      EXPECT_EQ(line, QString::fromUtf8(c.line));
    else
      EXPECT_FALSE(line.has_value());
  }
}

// A quotient's figure takes "=" only where it times the divisor is the dividend exactly: a double
// holds 2.31/7.00000000000001 as near to 0.33 as 0.33 itself is.
TEST(ExactDecimal, AQuotientIsEqualOnlyToItsExactFigure) {
  // The check multiplies back: 2.50 × 3 is 7.5, so "=" stands, but 0.33 × 3 is 0.99 and not 1. The
  // figure is read as it is written, so brackets have to count as a minus and "8.1 × 10⁻³⁰" as a
  // number.
  const struct {
    double dividend, divisor;
    const char* figure;
    bool equal;
  } cases[] = {
      {2.31, 7.00000000000001, "0.33", false},
      {7.5, 3, "2.50", true},
      {-3, 2, "(-1.50)", true},
      {1, 3, "0.33", false},
      {-1, 8, "-0.125", true},
      {1, 0.1, "10", true},
      {99.9999999999999, 100, "1.0", false},
      {8.1e-29, 10, "8.1 \u00d7 10\u207b\u00b3\u2070", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    EXPECT_EQ(ExactQuotientSign(E(c.dividend), E(c.divisor), QString::fromUtf8(c.figure)),
              c.equal ? QStringLiteral(" = ") : QStringLiteral(" \u2248 "));
  }
}

}  // namespace
}  // namespace zv
