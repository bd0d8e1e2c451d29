// Numbers in base 2, 8 and 16 taken apart by place weights, as tables of named cases.
#include "topics/binary/BaseDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Runtime.h"
#include "support/CaseName.h"

namespace {

struct WeighCase {
  const char* name;
  QString number;
  int base;
  QString integerDigits, fractionDigits;
  std::vector<double> integerTerms, fractionTerms;
  double integerSum;
  double fractionSum;
  QString sum, fraction, joined;  // the pages' texts of the sums
};

class WeighNumberTest : public ::testing::TestWithParam<WeighCase> {};

TEST_P(WeighNumberTest, WeighsEachDigitByItsPlace) {
  const WeighCase& c = GetParam();
  const zv::WeighedNumber w = zv::WeighNumber(c.number, c.base);
  EXPECT_EQ(w.integerDigits, c.integerDigits);
  EXPECT_EQ(w.fractionDigits, c.fractionDigits);
  EXPECT_EQ(w.hasPoint, c.number.contains(QLatin1Char('.')));
  EXPECT_EQ(w.integerTerms, c.integerTerms);
  EXPECT_EQ(w.fractionTerms, c.fractionTerms);
  EXPECT_DOUBLE_EQ(w.integerSum, c.integerSum);
  EXPECT_DOUBLE_EQ(w.fractionSum, c.fractionSum);
  const zv::WeighedSums t = zv::SumTexts(w, c.base);
  EXPECT_EQ(t.integer, c.sum);
  EXPECT_EQ(t.fraction, c.fraction);
  EXPECT_EQ(t.joined, c.joined);
}

INSTANTIATE_TEST_SUITE_P(
    BaseDigits, WeighNumberTest,
    ::testing::Values(
        WeighCase{"Binary",
                  "1101.101",
                  2,
                  "1101",
                  "101",
                  {1, 0, 4, 8},
                  {0.5, 0, 0.125},
                  13,
                  0.625,
                  "13",
                  "0.625",
                  ".625"},
        WeighCase{"BinaryWhole", "11", 2, "11", "", {1, 2}, {}, 3, 0, "3", "0", ""},
        WeighCase{"BinaryPointFirst", ".1", 2, "0", "1", {0}, {0.5}, 0, 0.5, "0", "0.5", ".5"},
        // A digit that base 2 does not hold is worth nothing after the point.
        WeighCase{"BinaryStrayDigit", "1.2", 2, "1", "2", {1}, {0}, 1, 0, "1", "0", ""},
        WeighCase{"Octal",
                  "127.52",
                  8,
                  "127",
                  "52",
                  {7, 16, 64},
                  {0.625, 0.03125},
                  87,
                  0.65625,
                  "87",
                  "0.65625",
                  ".65625"},
        WeighCase{"OctalEightIsNoDigitAfterThePoint", "1.8", 8, "1", "8", {1}, {0}, 1, 0, "1", "0", ""},
        // Base 16 weighs three digits after the point at most.
        WeighCase{"Hexadecimal",
                  "AA23.1600",
                  16,
                  "AA23",
                  "160",
                  {3, 32, 2560, 40960},
                  {0.0625, 0.0234375, 0},
                  43555,
                  0.0859375,
                  "43555",
                  "0.0859375",
                  ".0859375"},
        WeighCase{
            "HexadecimalLetters", "F.F", 16, "F", "F", {15}, {0.9375}, 15, 0.9375, "15", "0.9375", ".9375"}),
    zv::test::CaseName());

TEST(BaseDigits, FifteenHexadecimalDigitsKeepEveryDigit) {
  // 9FFFFFFFFFFFFFF is 9 x 16^14 + 16^14 - 1: past a double's 53 bits, within 64.
  const zv::WeighedNumber w = zv::WeighNumber(QStringLiteral("9FFFFFFFFFFFFFF"), 16);
  ASSERT_EQ(w.integerTerms.size(), 15u);
  EXPECT_EQ(zv::WholeDigits(w.integerTerms.back()), "648518346341351424");
  EXPECT_EQ(zv::WholeDigits(w.integerTerms[13]), "67553994410557440");   // F x 16^13
  EXPECT_EQ(zv::WholeDigits(72057594037927936.0), "72057594037927936");  // 16^14
  ASSERT_TRUE(w.exactIntegerSum.has_value());
  EXPECT_EQ(*w.exactIntegerSum, 0x9FFFFFFFFFFFFFFLL);
  EXPECT_EQ(zv::SumTexts(w, 16).integer, "720575940379279359");
  // Octal digits past 64 bits are added as doubles, at 7 digits.
  const zv::WeighedNumber huge = zv::WeighNumber(QString(30, QLatin1Char('7')), 8);
  EXPECT_FALSE(huge.exactIntegerSum.has_value());
  EXPECT_EQ(zv::SumTexts(huge, 8).integer, zv::SingleText(huge.integerSum));
}

// A weight or term standing alone has no blank before it and its 0 before the point.
TEST(BaseDigits, PlainDigitsHaveTheirZeroBeforeThePoint) {
  EXPECT_EQ(zv::PlainDigits(0.5, false), "0.5");
  EXPECT_EQ(zv::PlainDigits(-0.25, false), "-0.25");
  EXPECT_EQ(zv::PlainDigits(std::ldexp(1.0, -14), false), "0.00006103515625");  // no exponent form
  EXPECT_EQ(zv::PlainDigits(1.0 / 3, true), "0.3333333");
  EXPECT_EQ(zv::PlainDigits(40960, false), "40960");
}

TEST(BaseDigits, DigitValues) {
  EXPECT_EQ(zv::IntegerDigitValue(QLatin1Char('C'), 16), 12);
  EXPECT_EQ(zv::IntegerDigitValue(QLatin1Char('C'), 8), 0);  // no letter digits below base 16
  EXPECT_EQ(zv::IntegerDigitValue(QLatin1Char('7'), 8), 7);
  EXPECT_EQ(zv::FractionDigitValue(QLatin1Char('9'), 16), 9);
  EXPECT_EQ(zv::FractionDigitValue(QLatin1Char('9'), 8), 0);
  EXPECT_EQ(zv::FractionDigitValue(QLatin1Char('0'), 2), 0);
}

}  // namespace
