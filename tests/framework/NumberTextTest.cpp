#include "framework/NumberText.h"

#include "platform/Runtime.h"
#include "platform/StepFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zv {
namespace {

// Texts compared as UTF-8, so that a failure prints them readably.
std::string u8(const QString& text) { return text.toStdString(); }

struct ValueCase {
  double value;
  const char* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ValueText, BandsHalvesAndSigns) {
  const ValueCase cases[] = {
      // Whole numbers, and two-decimal texts that end in ".00", lose their decimals.
      {2, "2"},
      {100, "100"},
      {2.996, "3"},
      {99.999, "100"},
      {1.004, "1"},
      // Two decimals, a half away from zero.
      {2.5, "2.50"},
      {12.3456, "12.35"},
      {0.5, "0.50"},
      {0.125, "0.13"},
      {0.1, "0.10"},
      {0.099, "0.10"},  // its two-decimal text already reads 0.1
      // Below 0.1: three decimals, a half to even, trailing zeros dropped.
      {0.094, "0.094"},
      {0.05, "0.05"},
      {0.0625, "0.062"},
      {0.09375, "0.094"},
      {0.003, "0.003"},
      {0.0005, "0.0005"},  // a half of the third decimal goes to the even 0: the value itself
      // Rounding to three decimals gives 0: the value's plain text.
      {0.0004, "0.0004"},
      {0.00004, "4 × 10⁻⁵"},
      {0, "0"},
      {-0.0, "0"},
      // Negative values in brackets, by the same bands.
      {-3, "(-3)"},
      {-0.25, "(-0.25)"},
      {-0.094, "(-0.094)"},
      {-0.5, "(-0.50)"},
      {-0.00004, "(-4 × 10⁻⁵)"},
      // Large whole values keep all their digits.
      {12345678, "12345678"},
      {1e10, "10000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u8(ValueText(c.value)), std::string(c.expected)) << c.value;
    // A value held in double precision follows the same bands.
    EXPECT_EQ(u8(ValueText(static_cast<double>(c.value))), std::string(c.expected)) << c.value;
  }
}

// A typed value keeps every decimal it was typed with; up to two, it reads as ValueText writes it.
TEST(TypedValueText, EveryTypedDecimalKept) {
  const ValueCase cases[] = {
      {17.5, "17.50"},
      {4, "4"},
      {0.05, "0.05"},
      {17.125, "17.125"},
      {4.125, "4.125"},
      {20.125, "20.125"},
      {40.375, "40.375"},
      {0.0625, "0.0625"},
      {0.0005, "0.0005"},
      {0.00004, "0.00004"},
      {99.9999, "99.9999"},
      {123456.123456, "123456.123456"},
      {-2.5, "(-2.50)"},
      {-3.125, "(-3.125)"},
      {1e20, "1 × 10²⁰"},
      {kInf, "Error"},
      // Sixteen figures with two decimals: as typed, not 12345678901234.6 at fifteen.
      {12345678901234.56, "12345678901234.56"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(TypedValueText(c.value)), std::string(c.expected)) << c.value;
  EXPECT_EQ(u8(TypedMoneyText(12345678901234.56)), "\u00A312345678901234.56");
  EXPECT_EQ(u8(TypedMoneyText(17.5)), "\u00A317.50");
}

// Past fifteen whole digits a number reads in the exponent form of a single, as its input label
// writes it, not as 39 digits of which all but fifteen are padding; up to fifteen every digit stays.
TEST(NumberTexts, PastFifteenWholeDigitsInExponentForm) {
  const double held = std::numeric_limits<float>::max();
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"single range", ValueText(held), "3.402823 × 10³⁸"},
      {"single range negative", ValueText(-held), "(-3.402823 × 10³⁸)"},
      {"sixteen digits", ValueText(1e15), "1 × 10¹⁵"},
      {"twenty-one digits", ValueText(1e20), "1 × 10²⁰"},
      {"below the single range", ValueText(3.4e38), "3.4 × 10³⁸"},
      {"rounds up to sixteen digits", ValueText(999999999999999.6), "1 × 10¹⁵"},
      {"fifteen digits", ValueText(999999999999999.0), "999999999999999"},
      {"more decimals", NumberText(held, 0), "3.402823 × 10³⁸"},
      {"more decimals negative", NumberText(-1e20, 0), "(-1 × 10²⁰)"},
      {"money", MoneyText(3e37), "£3 × 10³⁷"},
      {"money of fifteen digits", MoneyText(123456789012345.0), "£123456789012345.00"},
      {"two decimals", TwoDecimalsText(held), "3.402823 × 10³⁸"},
      {"two decimals negative", TwoDecimalsText(-1e20), "-1 × 10²⁰"},
      {"two decimals of fifteen digits", TwoDecimalsText(-123456789012345.0), "-123456789012345.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(c.text), u8(QString::fromUtf8(c.expected)));
  }
}

// A double holds fifteen significant digits: a value of fourteen whole digits is written with one
// decimal and one of fifteen with none, not with two decimals of which the last is noise.
TEST(ValueText, DecimalsOnlyWhereFifteenDigitsReach) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1234567890123.456, "1234567890123.46"},  // thirteen whole digits: two decimals
      {std::sqrt(1e27), "31622776601683.8"},    // 31622776601683.793...
      {-12345678901234.56, "(-12345678901234.6)"}, {12345678901234.0, "12345678901234"},
      {123456789012345.67, "123456789012346"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(u8(ValueText(c.value)), c.expected);
  }
}

TEST(ValueText, DoubleRoundsItsOwnDigits) {
  // Half of a shown 57.87 is 28.935: held as a single it would read 28.93.
  EXPECT_EQ(u8(ValueText(57.87 / 2)), "28.94");
  EXPECT_EQ(u8(ValueText(std::sqrt(1850.0))), "43.01");
  EXPECT_EQ(u8(ValueText(1e-9)), "1 × 10⁻⁹");
  EXPECT_EQ(u8(ValueText(-std::numeric_limits<double>::infinity())), u8(NonFiniteText));
}

TEST(NumberText, DecimalsByFlagAndBrackets) {
  const struct {
    double value;
    int16_t twoDecimals;
    const char* expected;
  } cases[] = {
      {2.5, 0, "2.5"},       {0.125, 0, "0.125"},
      {3, 0, "3"},           {-1.75, 0, "(-1.75)"},
      {63.2, 0, "63.2"},  // the single's own digits, not its binary tail
      {51.723, 0, "51.723"}, {0.123456789, 0, "0.12345679"},
      {2.5, -1, "2.50"},     {0.125, -1, "0.13"},
      {-3, -1, "(-3)"},      {-0.834, 1, "(-0.83)"},
      {25, -1, "25"},        {0, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text = QStringLiteral("old");
    NumberText(c.value, text, c.twoDecimals);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value << " flag " << c.twoDecimals;
  }
}

TEST(ShownNumber, ReadsBackWhatAValueTextShowsBracketedNegativesIncluded) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"7.13", 7.13}, {"(-2)", -2}, {"(-0.83)", -0.83}, {" 2.35 ", 2.35}, {"0", 0}, {"(4)", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ShownNumber(QString::fromUtf8(c.text)), c.expected);
  }
  // A text past the single range is refused as a single value would be.
  EXPECT_THROW(ShownNumber(QStringLiteral("1 × 10³⁹")), StepFailed);
  EXPECT_THROW(ShownNumber(QStringLiteral("(-1 × 10³⁹)")), StepFailed);
}

// Whole parts of values worked from typed decimals are taken of the decimals, not of the double
// just below them; a value truly below a whole number keeps the whole number below.
TEST(WholePartAsShown, CutsTheDecimalsTheValueStates) {
  const struct {
    const char* name;
    double value, expected;
  } cases[] = {
      {"difference of decimals", 32.05 - 2.05, 30},
      {"product of decimals", 0.57 * 100, 57},
      {"chord of a sixth of a turn", 200 * std::sin(30 * 3.14159265358979323846 / 180), 100},
      {"truly below", 99.9999, 99},
      {"negative", -2.5, -3},
      {"whole", 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WholePartAsShown(c.value), c.expected);
  }
  EXPECT_THROW(WholePartAsShown(INFINITY), StepFailed);
}

// Held as doubles, the texts show the true digits of a value worked from typed decimals, and a
// value that is not zero never shows as zero inside a sum.
TEST(NumberTexts, ShowTheDoublesDigitsAndNeverANonZeroAsZero) {
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"product to eight decimals", NumberText(44.1623 * 51.723, 0), "2284.2066429"},
      {"quotient to eight decimals", NumberText(1.0 / 3.0, 0), "0.33333333"},
      {"quotient of typed decimals", NumberText(100 / 0.001, 0), "100000"},
      {"whole in its decimal digits", NumberText(0.1 * 3 * 100, 0), "30"},
      {"whole angle in its decimal digits", AngleText(0.1 * 3 * 100), " 30°"},
      {"power with two decimals", ValueText(1.4 * 1.4 * 1.4 * 1.4 * 1.4), "5.38"},
      {"two decimals of a half", ValueText(2.675), "2.68"},
      {"tiny value in exponent form", NumberText(0.000000001, 0), "1 × 10⁻⁹"},
      {"tiny negative value", NumberText(-0.000000001, 0), "(-1 × 10⁻⁹)"},
      {"tiny value by ValueText", ValueText(0.000000001), "1 × 10⁻⁹"},
      {"tiny value at seven digits", ValueText(1.0 / 3.0 * 1e-6), "3.333333 × 10⁻⁷"},
      {"small angle", AngleText(0.001), "0.001°"},
      {"tiny angle", AngleText(0.00001), "1 × 10⁻⁵°"},
      {"zero stays zero", NumberText(0.0, 0), "0"},
      {"money of a half penny", MoneyText(51.975), "£51.98"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(c.text), std::string(c.expected));
  }
}

TEST(AngleText, WholeAnglesKeepTheSignedBlank) {
  const ValueCase cases[] = {
      {45, " 45°"},     {-30, "-30°"},       {0, " 0°"},     {-0.0, " 0°"},
      {45.5, "45.50°"}, {-12.25, "-12.25°"}, {0.5, "0.50°"}, {360, " 360°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text;
    AngleText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
  }
}

// A result of no money at all still reads as money: a line never ends in its "=".
TEST(MoneyText, PoundsWithTwoDecimalsZeroIncluded) {
  const ValueCase cases[] = {
      {0, "£0.00"},    {-0.0, "£0.00"},      {0.5, "£0.50"}, {12.5, "£12.50"},
      {0.75, "£0.75"}, {1234.5, "£1234.50"}, {-5, "£-5.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text = QStringLiteral("old");
    MoneyText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
  }
}

TEST(ScientificText, TwoDecimalsAndSignedExponent) {
  const ValueCase cases[] = {
      {1234.5, "1.23 × 10³"},   {0, "0.00 × 10⁰"},     {0.045, "4.50 × 10⁻²"},
      {-1234.5, "-1.23 × 10³"}, {1e20, "1.00 × 10²⁰"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text;
    ScientificText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
  }
}

// Standard form only where the digits need a power of ten: from 1 to 10 the digits stand alone.
TEST(SignificantText, PowerOfTenOnlyOutsideOneToTen) {
  const struct {
    double value;
    int digits;
    const char* expected;
  } cases[] = {
      {1.8446744073709552e19, 7, "1.844674 × 10¹⁹"},
      {-2.5e-7, 7, "-2.5 × 10⁻⁷"},
      {0.35136418288201, 7, "3.513642 × 10⁻¹"},
      {2.6689804774505825, 15, "2.66898047745058"},
      {-9.5, 7, "-9.5"},
      {1, 7, "1"},
      {10, 7, "1 × 10¹"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    EXPECT_EQ(u8(SignificantText(c.value, c.digits)), std::string(c.expected)) << c.value;
  }
}

TEST(IntText, DigitsWithoutBlank) {
  const struct {
    int32_t value;
    const char* expected;
  } cases[] = {
      {0, "0"}, {-22, "-22"}, {640, "640"}, {12345678, "12345678"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(u8(IntText(c.value)), std::string(c.expected)) << c.value;
}

TEST(JNotationText, RealAndImaginaryPartsByTheirSignAndPattern) {
  struct Case {
    const char* name;
    double value;
    int16_t withJ;
    const char* expected;
  };
  const Case cases[] = {
      {"NegativeRealBelowOne", -0.5, 0, "(-.5)"},
      {"HundredImaginary", 100, -1, "+j100.0"},
      {"TinyImaginaryRoundsToZero", 0.004, -1, "+j.0"},
      {"PositiveImaginary", 5.4, -1, "+j5.4"},
      {"NegativeImaginary", -2.5, -1, "-j2.5"},
      {"ZeroImaginaryIsPositive", 0, -1, "+j.0"},
      {"PositiveReal", 6.2, 0, "6.2"},
      {"NegativeReal", -2.6, 0, "(-2.6)"},
      {"ZeroReal", 0, 0, ".0"},
      {"TwoDecimalsAtMost", 4.3841, 0, "4.38"},
      {"NoLeadingZero", 0.667, 0, ".67"},
      {"WholeKeepsOneDecimal", 45, 0, "45.0"},
      {"NegativeTooSmallToShowIsPositive", -2e-7, 0, ".0"},
      {"NegativeImaginaryTooSmallToShow", -0.004, -1, "+j.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(JNotationText(c.value, c.withJ)), std::string(c.expected));
  }
  // Another flag leaves the text as it was.
  QString text = QStringLiteral("kept");
  JNotationText(3, text, 1);
  EXPECT_EQ(u8(text), "kept");
  EXPECT_EQ(u8(JNotationText(kInf, -1)), u8(NonFiniteText));
}

TEST(WithoutExponent, ExponentFormWrittenOutKeepingWhatStandsInFront) {
  struct Case {
    const char* name;
    const char* text;
    const char* plain;
  };
  const Case cases[] = {
      {"Plain", " 1.2345", " 1.2345"},
      {"NoExponentKeepsItsText", " 56.125", " 56.125"},
      {"Small", " 1.5 × 10⁻⁵", " .000015"},
      {"SmallNegative", "-1.5 × 10⁻⁵", "-.000015"},
      {"SmallWithoutPoint", " 1 × 10⁻⁵", " .00001"},
      {"ElevenPlacesWithoutPoint", " 1 × 10⁻¹¹", " .00000000001"},
      {"Large", "-1.234568 × 10⁷", "-12345680"},
      {"LargeWithoutBlank", "1.111111 × 10⁷", "11111110"},
      {"PointInsideTheDigits", "1.5 × 10¹", "15"},
      {"LargeWithFraction", " 1.2345678901 × 10⁵", " 123456.78901"},
      {"TypedWithAnE", "-1.5E-05", "-.000015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(WithoutExponent(QString::fromUtf8(c.text))), std::string(c.plain));
  }
  // The signed text of a number, written out.
  EXPECT_EQ(u8(SignedDigits(1.5e-5)), " .000015");
  EXPECT_EQ(u8(SignedDigits(-1.234568e7)), "-12345680");
  EXPECT_EQ(u8(SignedDigits(1e20)), " 100000000000000000000");
}

TEST(OrdinaryFormText, ShortestDigitsWrittenOutWithThePointMoved) {
  struct Case {
    const char* name;
    double value;
    int shift;
    const char* text;
  };
  const Case cases[] = {
      {"IndexMinusFive", 2.123456, -5, " .00002123456"},
      {"IndexMinusNine", 9.9, -9, " .0000000099"},
      {"IndexThree", 2.123456, 3, " 2123.456"},
      {"TypedSmallValue", 6.5e-5, 0, " .000065"},
      {"LowerLimit", 1e-11, 0, " .00000000001"},
      {"Negative", -6.5e5, 0, "-650000"},
      {"NegativeSmall", -4.3, -5, "-.000043"},
      {"WholeGrowsZeros", 233.678, 9, " 233678000000"},
      {"Zero", 0, -5, " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(OrdinaryFormText(c.value, c.shift)), std::string(c.text));
  }
  // Past the places it writes out, the signed text.
  EXPECT_EQ(u8(OrdinaryFormText(1.5, -500)), u8(zv::SignedText(1.5 * std::pow(10.0, -500))));
}

TEST(NumberTexts, NonFiniteValuesShowTheFixedText) {
  for (const double v : {kInf, -kInf, kNaN}) {
    EXPECT_EQ(u8(ValueText(v)), u8(NonFiniteText));
    QString text;
    NumberText(v, text, 0);
    EXPECT_EQ(u8(text), u8(NonFiniteText));
    NumberText(v, text, -1);
    EXPECT_EQ(u8(text), u8(NonFiniteText));
    AngleText(v, text);
    EXPECT_EQ(u8(text), u8(NonFiniteText));
    MoneyText(v, text);
    EXPECT_EQ(u8(text), u8(NonFiniteText));
    ScientificText(v, text);
    EXPECT_EQ(u8(text), u8(NonFiniteText));
  }
  EXPECT_FALSE(NonFiniteText.contains(QLatin1String("inf"), Qt::CaseInsensitive));
  EXPECT_FALSE(NonFiniteText.contains(QLatin1String("nan"), Qt::CaseInsensitive));
}

// "=" stands before a figure that is the worked value, "≈" before one it only rounds to.
TEST(ResultSign, EqualsOnlyWhereTheFigureIsTheValue) {
  const QString about = QStringLiteral(" \u2248 ");
  struct Case {
    const char* name;
    long double worked;
    QString written;
    QString sign;
  };
  const Case cases[] = {
      {"a quotient written exactly", 7.5L / 3, ValueText(7.5 / 3), QStringLiteral(" = ")},
      {"a double's decimal tail", 0.1 * 3, QStringLiteral("0.30"), QStringLiteral(" = ")},
      {"a quotient rounded", 42.5L / 12.3L, ValueText(42.5 / 12.3), about},
      {"a root rounded", std::sqrt(108.1L), QStringLiteral("10.40"), about},
      {"a negative value", -2.5L, QStringLiteral("(-2.5)"), QStringLiteral(" = ")},
      {"a negative value rounded", -2.504L, QStringLiteral("(-2.50)"), about},
      {"zero", 0, QStringLiteral("0"), QStringLiteral(" = ")},
      {"standard form rounded", 3402823e32L * 3402823e32L, QStringLiteral("1.15792 \u00D7 10\u2077\u2077"),
       about},
      {"standard form exact", 1.5e20L, QStringLiteral("1.5 \u00D7 10\u00B2\u2070"), QStringLiteral(" = ")},
      // 7 to the 20th is 79792266297612001; the double holds ...000, and the figure claims it all.
      {"digits past the double's", std::pow(7.0, 20), QStringLiteral("79792266297612000"), about},
      {"sixteen digits of a fraction", 1.0L / 3, QStringLiteral("0.3333333333333333"), about},
      {"fifteen digits held", 123456789012345.0L, QStringLiteral("123456789012345"), QStringLiteral(" = ")},
      // A typed 999999999999999cm in kilometres, and 99999.9999999999 to two decimals: each is
      // within a few units of the double's last place of its figure, but its fifteenth digit was
      // typed.
      {"fifteen typed digits rounded", 999999999999999.0L / 100000, QStringLiteral("10000000000"), about},
      {"fifteen typed decimals rounded", 99999.9999999999L, QStringLiteral("100000"), about},
      {"a double's tail past fifteen digits", 0.57 * 100, QStringLiteral("57"), QStringLiteral(" = ")},
      // Worked in long double, 7 to the 20th is known to its last unit; the figure drops it.
      {"a whole power past a double's", std::pow(7.0L, 20),
       QStringLiteral("7.9792266297612 \u00D7 10\u00B9\u2076"), about},
      // Fifteen digits round 5/7 closer than a double's working error, and 12.345 to the 4th.
      {"fifteen digits of a fraction", 5.0 / 7, QStringLiteral(".714285714285714"), about},
      {"fifteen digits of a power", std::pow(12.345, 4), QStringLiteral("23225.4628209506"), about},
      // Fourteen digits of an area worked with π, 4.5 × 10⁻¹⁵ of it off: more than a double's
      // working error, so not the value.
      {"fourteen digits of a multiple of pi",
       2 * 3.14159265358979323846L * 99999.999L * (99999.997L + 99999.999L),
       QStringLiteral("125663702373.68"), about},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(ResultSign(c.worked, c.written)), u8(c.sign));
  }
}

// A multiple of π is no decimal: its figure only rounds it even where the figure's digits read
// back as its very double, as a circle of radius 5004807.362 has its area's do. 0 alone is stated.
TEST(ResultSign, AResultNoDecimalStatesIsOnlyRounded) {
  const double area = 5004807.362 * 5004807.362 * 3.14159265358979323846;
  ASSERT_EQ(u8(ValueText(area)), "78690916675666");
  EXPECT_EQ(u8(ResultSign(area)), " = ");  // the figure alone cannot tell
  const QString about = QStringLiteral(" \u2248 ");
  const struct {
    const char* name;
    QString sign;
    QString expected;
  } cases[] = {
      {"an area read back as its double", ResultSign(Irrational{area}), about},
      {"the same figure given", ResultSign(Irrational{area}, QStringLiteral("78690916675666")), about},
      {"a small multiple", ResultSign(Irrational{3.14159265358979323846 * 0.001}), about},
      {"a negative multiple", ResultSign(Irrational{-3.14159265358979323846}), about},
      {"zero", ResultSign(Irrational{0}), QStringLiteral(" = ")},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(c.sign), u8(c.expected)) << c.name;
}

// A label or working ending in "=" keeps it before the value itself and takes "≈" before a
// figure that rounds it; a line with no value stays absent.
TEST(ResultSign, LinesTurnTheirEqualsWhereTheFigureRounds) {
  struct Case {
    const char* name;
    QString prefix;
    double worked;
    QString line;
  };
  const Case cases[] = {
      {"a label, rounded", QStringLiteral("Result = "), 35.0 / 3, QStringLiteral("Result \u2248 11.67")},
      {"a label, exact", QStringLiteral("Result = "), 7.5 / 3, QStringLiteral("Result = 2.50")},
      {"working, rounded", QStringLiteral("15c = "), 15 * 12.345, QStringLiteral("15c \u2248 185.18")},
      {"a chain keeps its earlier sign", QStringLiteral("4d + 8d = 12d = "), 12 * 12.3456,
       QStringLiteral("4d + 8d = 12d \u2248 148.15")},
      {"no blank after the sign", QStringLiteral("x ="), 4.0 / 3, QStringLiteral("x \u22481.33")},
      {"a negative rounded", QStringLiteral("25 \u00F7 (-30) = "), 25.0 / -30,
       QStringLiteral("25 \u00F7 (-30) \u2248 (-0.83)")},
      {"no sign to turn", QStringLiteral("Value "), 35.0 / 3, QStringLiteral("Value 11.67")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(ResultLine(c.prefix, c.worked, ValueText(c.worked))), u8(c.line));
    EXPECT_EQ(u8(ValueLine(c.prefix, c.worked).value_or(QString())), u8(c.line));
  }
  EXPECT_FALSE(ValueLine(QStringLiteral("Result = "), std::nullopt));
}

}  // namespace
}  // namespace zv
