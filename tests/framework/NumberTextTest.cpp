#include "framework/NumberText.h"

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
  float value;
  const char* expected;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ValueText, BandsHalvesAndSigns) {
  const ValueCase cases[] = {
      // Whole numbers, and two-decimal texts that end in ".00", lose their decimals.
      {2, "2"},
      {100, "100"},
      {2.996f, "3"},
      {99.999f, "100"},
      {1.004f, "1"},
      // Two decimals, a half away from zero.
      {2.5f, "2.50"},
      {12.3456f, "12.35"},
      {0.5f, "0.50"},
      {0.125f, "0.13"},
      {0.1f, "0.10"},
      {0.099f, "0.10"},  // its two-decimal text already reads 0.1
      // Below 0.1: three decimals, a half to even, trailing zeros dropped.
      {0.094f, "0.094"},
      {0.05f, "0.05"},
      {0.0625f, "0.062"},
      {0.09375f, "0.094"},
      {0.003f, "0.003"},
      {0.0005f, "0.001"},
      // Rounding to three decimals gives 0: the value's plain text.
      {0.0004f, "0.0004"},
      {0.00004f, "4E-05"},
      {0, "0"},
      {-0.0f, "0"},
      // Negative values in brackets, by the same bands.
      {-3, "(-3)"},
      {-0.25f, "(-0.25)"},
      {-0.094f, "(-0.094)"},
      {-0.5f, "(-0.50)"},
      {-0.00004f, "(-4E-05)"},
      // Large whole values keep all their digits.
      {12345678, "12345678"},
      {1e10f, "10000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u8(ValueText(c.value)), std::string(c.expected)) << c.value;
    // A value held in double precision follows the same bands.
    EXPECT_EQ(u8(ValueText(static_cast<double>(c.value))), std::string(c.expected)) << c.value;
  }
}

TEST(ValueText, DoubleRoundsItsOwnDigits) {
  // Half of a shown 57.87 is 28.935: held as a single it would read 28.93.
  EXPECT_EQ(u8(ValueText(57.87 / 2)), "28.94");
  EXPECT_EQ(u8(ValueText(std::sqrt(1850.0))), "43.01");
  EXPECT_EQ(u8(ValueText(1e-9)), "1E-09");
  EXPECT_EQ(u8(ValueText(-std::numeric_limits<double>::infinity())), u8(NonFiniteText));
}

TEST(NumberText, DecimalsByFlagAndBrackets) {
  const struct {
    float value;
    int16_t twoDecimals;
    const char* expected;
  } cases[] = {
      {2.5f, 0, "2.5"},       {0.125f, 0, "0.125"},           {3, 0, "3"},        {-1.75f, 0, "(-1.75)"},
      {63.2f, 0, "63.2"},  // the single's own digits, not its binary tail
      {51.723f, 0, "51.723"}, {0.123456789f, 0, "0.1234568"}, {2.5f, -1, "2.50"}, {0.125f, -1, "0.13"},
      {-3, -1, "(-3)"},       {-0.834f, 1, "(-0.83)"},        {25, -1, "25"},     {0, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text = QStringLiteral("old");
    NumberText(c.value, text, c.twoDecimals);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value << " flag " << c.twoDecimals;
  }
}

TEST(AngleText, WholeAnglesKeepTheSignedBlank) {
  const ValueCase cases[] = {
      {45, " 45°"},      {-30, "-30°"},        {0, " 0°"},      {-0.0f, " 0°"},
      {45.5f, "45.50°"}, {-12.25f, "-12.25°"}, {0.5f, "0.50°"}, {360, " 360°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text;
    AngleText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
  }
}

TEST(MoneyText, PoundsWithTwoDecimalsAndEmptyForZero) {
  const ValueCase cases[] = {
      {0, ""},          {-0.0f, ""},           {0.5f, "£0.50"}, {12.5f, "£12.50"},
      {0.75f, "£0.75"}, {1234.5f, "£1234.50"}, {-5, "£-5.00"},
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
      {1234.5f, "1.23E+03"},   {0, "0.00E+00"},     {0.045f, "4.50E-02"},
      {-1234.5f, "-1.23E+03"}, {1e20f, "1.00E+20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text;
    ScientificText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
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
    float value;
    int16_t withJ;
    const char* expected;
  };
  const Case cases[] = {
      {"NegativeRealBelowOne", -0.5f, 0, "(-.5)"},
      {"HundredImaginary", 100, -1, "+j100.0"},
      {"TinyImaginaryRoundsToZero", 0.004f, -1, "+j.0"},
      {"PositiveImaginary", 5.4f, -1, "+j5.4"},
      {"NegativeImaginary", -2.5f, -1, "-j2.5"},
      {"ZeroImaginaryIsPositive", 0, -1, "+j.0"},
      {"PositiveReal", 6.2f, 0, "6.2"},
      {"NegativeReal", -2.6f, 0, "(-2.6)"},
      {"ZeroReal", 0, 0, ".0"},
      {"TwoDecimalsAtMost", 4.3841f, 0, "4.38"},
      {"NoLeadingZero", 0.667f, 0, ".67"},
      {"WholeKeepsOneDecimal", 45, 0, "45.0"},
      {"NegativeTooSmallToShowIsPositive", -2e-7f, 0, ".0"},
      {"NegativeImaginaryTooSmallToShow", -0.004f, -1, "+j.0"},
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
      {"Small", " 1.5E-05", " .000015"},
      {"SmallNegative", "-1.5E-05", "-.000015"},
      {"SmallWithoutPoint", " 1E-05", " .00001"},
      {"ElevenPlacesWithoutPoint", " 1E-11", " .00000000001"},
      {"Large", "-1.234568E+07", "-12345680"},
      {"LargeWithoutBlank", "1.111111E+07", "11111110"},
      {"PointInsideTheDigits", "1.5E+01", "15"},
      {"LargeWithFraction", " 1.2345678901E+05", " 123456.78901"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(WithoutExponent(QString::fromLatin1(c.text))), std::string(c.plain));
  }
  // The signed text of a number, written out.
  EXPECT_EQ(u8(SignedDigits(1.5e-5f)), " .000015");
  EXPECT_EQ(u8(SignedDigits(-1.234568e7f)), "-12345680");
  EXPECT_EQ(u8(SignedDigits(1e20)), " 100000000000000000000");
}

TEST(NumberTexts, NonFiniteValuesShowTheFixedText) {
  for (const float v : {kInf, -kInf, kNaN}) {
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

}  // namespace
}  // namespace zv
