/*
 * Checks the conversions between numbers and text, and the rounding of numbers, against fixed
 * expected results. The larger tests walk a table of inputs and compare each result exactly, so a
 * change in a single digit, blank or sign shows up. Calls that must fail go through failureOf,
 * which turns the thrown StepFailed into a RunError that can be compared like a value. Reading and
 * writing are tied together: texts in the × 10 form that the writers produce are also fed to Val.
 * The tests share no state and can run in any order.
 */
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/StepFailure.h"

namespace zv {
namespace {

// The failure a call raises, or nothing when it completes.
template <typename F>
std::optional<RunError> failureOf(F&& call) {
  // Only StepFailed is caught. Any other exception leaves this helper and fails the test by
  // itself, so it can't pass for an expected error.
  try {
    call();
  } catch (const StepFailed& failed) {
    return failed.error();
  }
  // An empty optional is unequal to every RunError, so a call that wrongly completes fails the
  // comparison at the caller.
  return std::nullopt;
}

// ---- Val -------------------------------------------------------------------------------

TEST(Trim, RemovesOnlyTheBlanksAtEitherEnd) {
  EXPECT_EQ(zv::Trim(QStringLiteral("  a b  ")), "a b");
  // Only the space character counts as a blank here: the outer spaces go, while the tab and line
  // breaks stay. QString::trimmed() would strip those too and so can't stand in for it.
  EXPECT_EQ(zv::Trim(QStringLiteral(" \t\r\n ")), "\t\r\n");
  EXPECT_EQ(zv::Trim(QStringLiteral("   ")), "");
}

TEST(Val, ReadsTheLeadingNumberAndIgnoresTheRest) {
  // Val takes the longest start of the text that forms a number, after leading blanks or tabs, and
  // gives 0 when there is none. An exponent counts only with digits behind it: "1e-x" stops after
  // the 1, and "3 × 10" without a raised digit is 3, while "3 × 10²x" is 300. A value too small
  // for a double, such as "1e-999", becomes 0 without a failure.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {".", 0},
      {"-", 0},
      {"+", 0},
      {"(-3)", 0},
      {"abc", 0},
      {"&H10", 0},
      {"E5", 0},
      {"12", 12},
      {"  12abc", 12},
      {"\t7", 7},
      {"-3.5", -3.5},
      {"+2", 2},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5},
      {"00012", 12},
      {"1.2.3", 1.2},
      {"1 2", 1},
      {"3x4", 3},
      {"1.5E3", 1500},
      {"2e-2", 0.02},
      {"1E+2kg", 100},
      {"1.5E", 1.5},
      {"1e+", 1},
      {"1e-x", 1},
      {"-0", 0},
      {"0.000125", 0.000125},
      {"1e-999", 0},
      {"4.7k", 4.7},
      {"1E-05", 1e-5},
      {"1.797e308", 1.797e308},
      {"12345678901234567890", 12345678901234567890.0},
      // Standard form as the number texts write it reads back as the number it writes.
      {"2.143347 × 10⁻⁵", 2.143347e-5},
      {"-6.4 × 10¹⁶", -6.4e16},
      {"1 × 10⁰", 1},
      {"3 × 10", 3},
      {"3 × 10²x", 300},
  };
  // The comparison is exact, so Val has to give the same double as the compiler does for the
  // literal. The "-0" row passes with either sign of zero, as the two compare equal.
  for (const auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Val, NumbersBeyondTheDoubleRangeFailWithOverflow) {
  // 1.8e308 lies just above the largest double, about 1.797e308. The last text has an exponent too
  // big even for a 64-bit integer, so an exponent counter that wrapped round would give a wrong
  // number instead of the failure.
  for (const char* text : {"1e999", "-1e999", "1.8e308", "1e99999999999999999999"})
    EXPECT_EQ(failureOf([&] { Val(QString::fromUtf8(text)); }), RunError::Overflow) << text;
}

TEST(Val, SurvivesTenThousandCharacters) {
  const QString ones(10000, QLatin1Char('1'));
  EXPECT_EQ(failureOf([&] { Val(ones); }), RunError::Overflow);  // 1.1E+9999

  // The 5 stands at decimal place 10001, far below the smallest double, so the result is 0.
  const QString tinyText = QStringLiteral("0.") + QString(10000, QLatin1Char('0')) + QLatin1Char('5');
  EXPECT_EQ(Val(tinyText), 0.0);

  // Here the 5 stands at decimal place 10000 and the exponent moves it back by as many places.
  // Whether a number is in range can be judged only once the digits' position and the exponent are
  // combined; judging the digits first would give 0.
  const QString fitting = QStringLiteral("0.") + QString(9999, QLatin1Char('0')) + QStringLiteral("5e10000");
  EXPECT_DOUBLE_EQ(Val(fitting), 5.0);  // the exponent brings the far digit back

  EXPECT_EQ(Val(QString(10000, QLatin1Char('x'))), 0.0);
  EXPECT_EQ(Val(QString(10000, QLatin1Char(' '))), 0.0);
  EXPECT_DOUBLE_EQ(Val(QStringLiteral("2.") + QString(9998, QLatin1Char('5'))), 2.5555555555555554);
}

// ---- Plain and signed texts --------------------------------------------------------------

struct SingleCase {
  float value;
  const char* plain;
  // Holds a blank where a minus would stand and leaves out the zero before the decimal point: 0.4
  // gives " .4" and -0.25 gives "-.25".
  const char* signedText;
};

TEST(NumberText, SingleShowsAtMostSevenDigitsAndExponentFormOutsideItsRange) {
  // Trailing zeros are dropped and negative zero loses its sign. The last row shows that the
  // digits are not simply the exact value cut to seven: the smallest single is about 1.401298e-45,
  // but the one digit of 1 × 10⁻⁴⁵ is enough to identify it.
  const SingleCase cases[] = {
      {3.0f, "3", " 3"},
      {0.4f, "0.4", " .4"},
      {2.5f, "2.5", " 2.5"},
      {-0.25f, "-0.25", "-.25"},
      {0.0f, "0", " 0"},
      {-0.0f, "0", " 0"},
      {-7.0f, "-7", "-7"},
      {63.2f, "63.2", " 63.2"},
      {51.723f, "51.723", " 51.723"},
      {4417.8647f, "4417.865", " 4417.865"},  // 4417.86474609375 to seven digits
      {1.0f / 3.0f, "0.3333333", " .3333333"},
      {0.1f, "0.1", " .1"},
      {0.0001f, "0.0001", " .0001"},  // the smallest fixed form
      {0.00012345f, "0.00012345", " .00012345"},
      {0.00009f, "9 × 10⁻⁵", " 9 × 10⁻⁵"},
      {1e-5f, "1 × 10⁻⁵", " 1 × 10⁻⁵"},
      {9999999.0f, "9999999", " 9999999"},  // the largest fixed form
      {1e7f, "1 × 10⁷", " 1 × 10⁷"},
      {12345678.0f, "1.234568 × 10⁷", " 1.234568 × 10⁷"},
      {-1.5e20f, "-1.5 × 10²⁰", "-1.5 × 10²⁰"},
      {1.5e-20f, "1.5 × 10⁻²⁰", " 1.5 × 10⁻²⁰"},
      {std::numeric_limits<float>::max(), "3.402823 × 10³⁸", " 3.402823 × 10³⁸"},
      {std::numeric_limits<float>::denorm_min(), "1 × 10⁻⁴⁵", " 1 × 10⁻⁴⁵"},
  };
  for (const auto& c : cases) {
    // Rows can share a plain text, as 0.0f and -0.0f both give "0", so the index is what tells
    // which one failed.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    EXPECT_EQ(PlainText(c.value), QString::fromUtf8(c.plain)) << c.plain;
    EXPECT_EQ(SignedText(c.value), QString::fromUtf8(c.signedText)) << c.plain;
  }
}

TEST(NumberText, DoubleShowsAtMostFifteenDigits) {
  // Fifteen digits hide the binary remainder: 0.1 + 0.2 is 0.30000000000000004 as a double but
  // shows as 0.3. Unlike the smallest single, the smallest double is written with its full fifteen
  // digits.
  const struct {
    double value;
    const char* plain;
    const char* signedText;
  } cases[] = {
      {0.1 + 0.2, "0.3", " .3"},
      {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
      {-0.5, "-0.5", "-.5"},
      {0.0001, "0.0001", " .0001"},
      {1e-5, "1 × 10⁻⁵", " 1 × 10⁻⁵"},
      {12345678.0, "12345678", " 12345678"},
      {63.2, "63.2", " 63.2"},
      {999999999999999.0, "999999999999999", " 999999999999999"},  // the largest fixed form
      {1e15, "1 × 10¹⁵", " 1 × 10¹⁵"},
      {9999999999999999.0, "1 × 10¹⁶", " 1 × 10¹⁶"},  // rounds up to a new digit
      {9007199254740992.0, "9.00719925474099 × 10¹⁵", " 9.00719925474099 × 10¹⁵"},
      {-1e300, "-1 × 10³⁰⁰", "-1 × 10³⁰⁰"},
      {5e-324, "4.94065645841247 × 10⁻³²⁴", " 4.94065645841247 × 10⁻³²⁴"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    EXPECT_EQ(PlainText(c.value), QString::fromUtf8(c.plain)) << c.plain;
    EXPECT_EQ(SignedText(c.value), QString::fromUtf8(c.signedText)) << c.plain;
  }
}

// A double shown in seven significant digits rounds its own decimal digits, not a single's:
// 2.0000005 (a single would be 2.000000476...) rounds up, and a carry can reach the exponent form.
TEST(NumberText, SingleFormOfADoubleRoundsItsDecimalDigitsToSeven) {
  // The choice between fixed and exponent form follows the rounding. 9999999.5 is itself below
  // 10⁷, but seven digits carry it to 10000000, so it gets the exponent form; 9999999.4 rounds
  // down and stays fixed.
  const struct {
    double value;
    const char* plain;
    const char* signedText;
  } cases[] = {
      {1.0 / 3.0, "0.3333333", " .3333333"},
      {70.0 / 6.0, "11.66667", " 11.66667"},
      {4.0 / 9.0, "0.4444444", " .4444444"},
      {std::sqrt(286.0), "16.91153", " 16.91153"},  // the single's own text would be 16.91154
      {2.5, "2.5", " 2.5"},
      {-1.75, "-1.75", "-1.75"},
      {0.12345675, "0.1234568", " .1234568"},  // a half of the decimal goes away from zero
      {2.0000005, "2.000001", " 2.000001"},
      {1.00000049, "1", " 1"},
      {-12345678.9, "-1.234568 × 10⁷", "-1.234568 × 10⁷"},
      {9999999.4, "9999999", " 9999999"},
      {9999999.5, "1 × 10⁷", " 1 × 10⁷"},
      {0.000015, "1.5 × 10⁻⁵", " 1.5 × 10⁻⁵"},
      {1.234567891e-6, "1.234568 × 10⁻⁶", " 1.234568 × 10⁻⁶"},
      {0.0, "0", " 0"},
      {-0.0, "0", " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    EXPECT_EQ(SingleText(c.value), QString::fromUtf8(c.plain)) << c.plain;
    EXPECT_EQ(SingleSignedText(c.value), QString::fromUtf8(c.signedText)) << c.plain;
  }
  EXPECT_EQ(failureOf([] { SingleText(std::numeric_limits<double>::quiet_NaN()); }), RunError::Overflow);
}

TEST(NumberText, IntegersKeepAllTheirDigits) {
  EXPECT_EQ(PlainText(42), QStringLiteral("42"));
  EXPECT_EQ(SignedText(42), QStringLiteral(" 42"));
  EXPECT_EQ(SignedText(int16_t{-7}), QStringLiteral("-7"));
  EXPECT_EQ(SignedText(0u), QStringLiteral(" 0"));
  // This value needs more than 32 bits, so narrowing it on the way to text would change its
  // digits.
  EXPECT_EQ(PlainText(int64_t{-9000000000}), QStringLiteral("-9000000000"));
  EXPECT_EQ(PlainText(123456789), QStringLiteral("123456789"));  // no exponent, unlike a single
  EXPECT_EQ(FormatPattern(5, QStringLiteral("0.00")), QStringLiteral("5.00"));
}

TEST(NumberText, NonFiniteValuesFailWithOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(failureOf([&] { PlainText(inf); }), RunError::Overflow);
  // A NaN as a single, so that the refusal is checked for singles as well as for doubles.
  EXPECT_EQ(failureOf([&] { SignedText(std::nanf("")); }), RunError::Overflow);
  EXPECT_EQ(failureOf([&] { FormatPattern(-inf, QStringLiteral("0.00")); }), RunError::Overflow);
}

// A single needs up to nine digits to be told apart from its neighbours; where seven serve,
// the text reads back as the same single.
TEST(NumberText, PlainTextReadsBackWhenSevenDigitsSuffice) {
  for (const float v : {0.3f, 63.2f, 1e-5f, 9999999.0f, 0.007f, 3048284.0f, -2.675f}) {
    // Val returns a double, and the double 0.3 differs from 0.3f, so the result must be narrowed
    // before comparing. The signed texts on the next line also need Val to skip the leading blank
    // and to accept ".3" without a zero.
    EXPECT_EQ(static_cast<float>(Val(PlainText(v))), v) << PlainText(v).toStdString();
    EXPECT_EQ(static_cast<float>(Val(SignedText(v))), v) << SignedText(v).toStdString();
  }
}

// ---- Pattern formatting --------------------------------------------------------------------

TEST(FormatPattern, DoubleRoundsItsFifteenDigitsHalvesAwayFromZero) {
  // The value is first taken to fifteen digits and then rounded as a decimal. The double 1.005
  // lies slightly below the half, but its fifteen digits read 1.00500000000000, so it becomes
  // 1.01. In a pattern, 0 is a digit that is always written and # one that appears only when
  // needed: 0.996 under "#.0#" rounds to 1.00 and drops the last zero. "Scientific" is matched in
  // either case, and a carry moves its exponent: 9.995 becomes 10.00 and is written 1.00 × 10¹.
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2.5, "0.00", "2.50"},
      {2.996, "0.00", "3.00"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
      {99.995, "0.00", "100.00"},
      {-0.001, "0.00", "0.00"},  // no minus before a text of zeros
      {0.0, "0.00", "0.00"},
      {1e-300, "0.00", "0.00"},
      {0.5, "#0.00", "0.50"},
      {1234.5, "#0.00", "1234.50"},
      {5.5, "#00.00", "05.50"},
      {-5.5, "#00.00", "-05.50"},
      {123.456, "#00.00", "123.46"},
      {2.5, "0.0#######", "2.5"},
      {0.125, "0.0#######", "0.125"},
      {3.0, "0.0#######", "3.0"},
      {2.0 / 3.0, "0.0#######", "0.66666667"},
      {1e-9, "0.0#######", "0.0"},
      {-1.75, "0.0#######", "-1.75"},
      {0.5, "#.0#", ".5"},
      {3.5, "#.0#", "3.5"},
      {2.0, "#.0#", "2.0"},
      {-2.0, "#.0#", "-2.0"},
      {0.0, "#.0#", ".0"},
      {3.14159, "#.0#", "3.14"},
      {0.996, "#.0#", "1.0"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.4, "0", "0"},
      {0.5, "0", "1"},
      {1.25, "0.0", "1.3"},
      {0.0625, "0.000", "0.063"},
      {5.0, "0000", "0005"},
      {12345.0, "0000", "12345"},
      {1e20, "0", "100000000000000000000"},
      {1234.5, "Scientific", "1.23 × 10³"},
      {0.0, "Scientific", "0.00 × 10⁰"},
      {0.045, "Scientific", "4.50 × 10⁻²"},
      {-12345.0, "scientific", "-1.23 × 10⁴"},
      {9.995, "Scientific", "1.00 × 10¹"},
      {1.5e300, "Scientific", "1.50 × 10³⁰⁰"},
      {1.5e-300, "Scientific", "1.50 × 10⁻³⁰⁰"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPattern(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
        << c.value << " " << c.pattern;
}

TEST(FormatPattern, SingleRoundsItsExactValueOrItsSevenDigitText) {
  // The argument's type changes the text: 2.675f under "0.00" gives 2.67, while the double 2.675
  // gives 2.68. The pattern matters as well: 3048284.25f keeps its .25 under "0.00", but under the
  // long pattern it is first cut to seven digits, 3048284, and shows as 3048284.0.
  const struct {
    float value;
    const char* pattern;
    const char* text;
  } cases[] = {
      // Patterns of up to three decimals: the single's exact binary value.
      {3048284.25f, "0.00", "3048284.25"},
      {4417.8647f, "0.00", "4417.86"},
      {4417.8647f, "#0.00", "4417.86"},
      {0.125f, "0.00", "0.13"},
      {2.675f, "0.00", "2.67"},  // 2.67499995...
      {-0.834f, "0.00", "-0.83"},
      {-5.5f, "#00.00", "-05.50"},
      {0.1f, "#.0#", ".1"},
      {2.5f, "0", "3"},
      {1234.5f, "Scientific", "1.23 × 10³"},
      {-0.045f, "Scientific", "-4.50 × 10⁻²"},
      // Longer patterns: at most seven significant digits, never binary noise.
      {63.2f, "0.0#######", "63.2"},
      {25.479f, "0.0#######", "25.479"},
      {51.723f, "0.0#######", "51.723"},
      {-63.2f, "0.0#######", "-63.2"},
      {3048284.25f, "0.0#######", "3048284.0"},
      {1.0f / 3.0f, "0.0#######", "0.3333333"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPattern(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
        << c.value << " " << c.pattern;
}

TEST(FormatPattern, UnknownPatternsFailWithInvalidCall) {
  // An unknown pattern fails instead of falling back to a default form, even when it resembles an
  // accepted one: "0.0#0" asks for a required digit after an optional one, and "0,000.00" for
  // grouped thousands.
  for (const char* pattern : {"", "abc", "0.0#0", "0,000.00", "Currency"})
    EXPECT_EQ(failureOf([&] { FormatPattern(1.5, QString::fromUtf8(pattern)); }), RunError::InvalidCall)
        << pattern;
}

// ---- Whole numbers ----------------------------------------------------------------------------

TEST(WholeNumbers, CIntAndCLngRoundHalvesToEvenAndFailOutsideTheirRange) {
  // The range applies to the rounded value. 32767.4 rounds to 32767 and fits, and -32768.5 goes to
  // the even -32768 and fits too.
  const struct {
    double value;
    int16_t result;
  } ints[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},       {-3.5, -4},
              {0.5, 0}, {1.4999, 1}, {32767.4, 32767}, {-32768.5, -32768}};
  for (const auto& c : ints) EXPECT_EQ(CInt(c.value), c.result) << c.value;
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(CLng(40000.5), 40000);

  // 32767.5 goes to the even 32768, one too many. NaN is false in every ordered comparison, so a
  // range check has to be written so that it fails as well. The check must also precede the
  // conversion, because casting an out-of-range double to an integer is undefined in C++.
  for (const double v : {32767.5, -32768.6, 1e10, std::nan("")})
    EXPECT_EQ(failureOf([&] { CInt(v); }), RunError::Overflow) << v;
  for (const double v : {2147483647.5, -2147483649.0, 1e300})
    EXPECT_EQ(failureOf([&] { CLng(v); }), RunError::Overflow) << v;
}

TEST(WholeNumbers, IntFloorsAndFixTruncates) {
  // The two differ only for negative fractions: -2.5 gives -3 from Int and -2 from Fix. The 1e20
  // row exceeds a 64-bit integer, so neither can go through one.
  const struct {
    double value, intResult, fixResult;
  } cases[] = {{2.7, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {5, 5, 5}, {1e20, 1e20, 1e20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    EXPECT_EQ(Int(c.value), c.intResult) << c.value;
    EXPECT_EQ(Fix(c.value), c.fixResult) << c.value;
  }
  EXPECT_EQ(failureOf([] { Int(std::numeric_limits<double>::infinity()); }), RunError::Overflow);
}

TEST(WholeNumbers, RoundHalvesToEvenOnTheDecimalDigits) {
  // Ties are judged on the decimal digits and go to the even neighbour: 0.125 gives 0.12, but
  // 0.135 gives 0.14. So 1.005 becomes 1.0 here, where FormatPattern writes 1.01. Asking for more
  // digits than the value has, as in the last row, leaves it unchanged.
  const struct {
    double value;
    int digits;
    double result;
  } cases[] = {
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {0.5, 0, 0},
      {1.5, 0, 2},
      {0.4, 0, 0},
      {0.125, 2, 0.12},
      {0.135, 2, 0.14},
      {2.675, 2, 2.68},
      {1.005, 2, 1.0},
      {1234.5678, 2, 1234.57},
      {-1.2345, 3, -1.234},
      {0.0004, 3, 0},
      {1e300, 2, 1e300},
      {0.123456, 20, 0.123456},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.value, c.digits), c.result) << c.value << " " << c.digits;
  // A negative digit count is an error of the call, not of the number, so it is InvalidCall and
  // not Overflow.
  EXPECT_EQ(failureOf([] { Round(1.5, -1); }), RunError::InvalidCall);
}

}  // namespace
}  // namespace zv
