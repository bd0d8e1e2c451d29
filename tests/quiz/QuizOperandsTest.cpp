// The quiz's operands: drawn around their nominal values, rounded to what their texts show, or
// handed in through the seam.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Runtime.h"
#include "quiz/QuizOperands.h"
#include "quiz/QuizTestSupport.h"

namespace {

using namespace zv::quiz;

// Checks how a quiz operand gets its value and text from a key, a nominal value and an optional
// chosen value. A usable chosen value replaces the random draw, and both paths end in a value that
// agrees with the printed text. The last tests cover the queue of preset values and the random
// binary digit.
class QuizOperandsTest : public zv::test::FixedRandomTest {};

TEST_F(QuizOperandsTest, AChosenValueIsRoundedAndWrittenByItsKey) {
  struct Case {
    const char* name;
    QString key;
    double chosen;
    double value;
    QString text;
  };
  // The key decides the rounding: 23.99 is cut to 23 as an integer, while 12.346 rounds to 12.35
  // as a length. A negative length is the one row where text and value part: it prints (-5)cm but
  // counts as 0.
  const Case cases[] = {
      {"IntegerTakesTheWholePart", IntegerKey, 23.99, 23, "23"},
      {"DecimalTwoDecimals", DecimalKey, 25.634, 25.63, "25.63"},
      {"DecimalWholeWithoutDecimals", DecimalKey, 12, 12, "12"},
      {"LengthEndsInCm", LengthKey, 12.346, 12.35, "12.35cm"},
      {"LengthStaysInCmPastAMetre", LengthKey, 140, 140, "140cm"},
      {"AngleWithDecimals", AngleKey, 22.5, 22.5, "22.50°"},
      {"WholeAngleHasALeadingBlank", AngleKey, 45, 45, " 45°"},
      {"NegativeAngleKeepsItsSign", PhaseKey, -30, -30, "-30°"},
      {"NegativeLengthReadsZero", LengthKey, -5, 0, "(-5)cm"},
      {"UnknownKeyKeepsTheValue", QStringLiteral("Colour."), 7.5, 7.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The nominal 1000 is far from each chosen value, so a random draw could not pass for one.
    const Operand o = RandomiseOperand(c.key, 1000, c.chosen);
    EXPECT_DOUBLE_EQ(o.value, c.value);
    EXPECT_EQ(o.text, c.text);
  }
}

TEST_F(QuizOperandsTest, DrawsBetweenHalfAndOneAndAHalfTimesTheNominal) {
  // Both start outside the expected 15 to 44, so the first draw replaces them.
  double lowest = 1e9, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    const Operand whole = RandomiseOperand(IntegerKey, 30);
    ASSERT_EQ(whole.value, std::floor(whole.value));
    ASSERT_FALSE(whole.text.contains('.'));
    lowest = std::min(lowest, whole.value);
    highest = std::max(highest, whole.value);

    const Operand length = RandomiseOperand(LengthKey, 25.63);
    ASSERT_GE(length.value, 12.815);
    ASSERT_LT(length.value, 38.45);
    ASSERT_TRUE(length.text.endsWith("cm")) << length.text.toStdString();
    // The value is what its text shows: at most two decimals.
    ASSERT_DOUBLE_EQ(length.value, zv::Val(length.text));
    // The tolerance is needed because two-decimal values are seldom exact in binary.
    ASSERT_NEAR(length.value * 100, std::round(length.value * 100), 1e-6);
  }
  EXPECT_EQ(lowest, 15);
  // One and a half times 30 is 45, but the upper end is excluded, so the largest whole number is
  // 44.
  EXPECT_EQ(highest, 44);
}

TEST_F(QuizOperandsTest, TheSameSeedDrawsTheSameOperand) {
  seedRandom(9);
  const Operand first = RandomiseOperand(DecimalKey, 1000);
  // Seeding again restarts the sequence; otherwise the second draw would continue from the first.
  seedRandom(9);
  EXPECT_EQ(RandomiseOperand(DecimalKey, 1000).text, first.text);
}

TEST_F(QuizOperandsTest, AChosenValueBeyondTheSingleRangeIsDrawnInstead) {
  // 1e39 is finite as a double but exceeds the largest float, about 3.4e38.
  for (const double v : {1e39, std::numeric_limits<double>::infinity(), std::nan("")}) {
    SCOPED_TRACE(v);
    const Operand o = RandomiseOperand(IntegerKey, 30, v);
    EXPECT_GE(o.value, 15);
    EXPECT_LE(o.value, 44);
  }
}

TEST_F(QuizOperandsTest, ASourceHandsOutItsValuesInOrderThenNothing) {
  OperandSource source({25, 35});
  EXPECT_EQ(source.next(), 25);
  EXPECT_EQ(source.next(), 35);
  EXPECT_EQ(source.next(), std::nullopt);
  EXPECT_EQ(OperandSource().next(), std::nullopt);
}

TEST_F(QuizOperandsTest, RandomBinaryDigitIsEachDigitAboutHalfTheTime) {
  int ones = 0;
  for (int i = 0; i < 2000; ++i) {
    const QString d = RandomBinaryDigit();
    ASSERT_TRUE(d == "0" || d == "1");
    ones += d == "1";
  }
  // The standard deviation is about 22, so 120 allows over five of them.
  EXPECT_NEAR(ones, 1000, 120);
}

}  // namespace
