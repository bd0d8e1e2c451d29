#include "framework/Degrees.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace {

TEST(Degrees, WholeQuarterTurnsGiveExactlyZeroAndOne) {
  const struct {
    double degrees, sine, cosine;
  } cases[] = {
      {0, 0, 1},     {90, 1, 0},  {180, 0, -1}, {270, -1, 0}, {360, 0, 1},     {-90, -1, 0},
      {-180, 0, -1}, {450, 1, 0}, {720, 0, 1},  {-270, 1, 0}, {3600090, 1, 0},  // a large angle reduces
                                                                                // exactly too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(SinDegrees(c.degrees), c.sine);
    EXPECT_EQ(CosDegrees(c.degrees), c.cosine);
  }
}

TEST(Degrees, OtherAnglesAgreeWithTheRadianFunctions) {
  for (const double d : {1.0, 30.0, 45.0, 60.0, 135.5, 200.0, 299.9, -30.0, -123.4, 1000.0}) {
    SCOPED_TRACE(d);
    const double radians = d * Pi / 180.0;
    EXPECT_NEAR(SinDegrees(d), std::sin(radians), 1e-14);
    EXPECT_NEAR(CosDegrees(d), std::cos(radians), 1e-14);
    EXPECT_NEAR(TanDegrees(d), std::tan(radians), 1e-13 * (1 + std::fabs(std::tan(radians))));
  }
}

// Sines and cosines of a half are exactly a half, so that a length worked from them and cut to
// its whole part (a chord of 60 degrees in a circle of radius 100 is 100) is not one short.
TEST(Degrees, SinesOfAHalfAreExactlyAHalf) {
  const struct {
    double degrees, sine;
  } cases[] = {{30, 0.5}, {150, 0.5}, {210, -0.5}, {330, -0.5}, {-30, -0.5}, {390, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(SinDegrees(c.degrees), c.sine);
    EXPECT_EQ(CosDegrees(90 - c.degrees), c.sine);
  }
  EXPECT_EQ(std::floor(200 * SinDegrees(30)), 100.0);
}

// An angle typed as a decimal leaves the decimal rest it is typed with: 359.999999999999 is a
// millionth of a millionth of a degree short of a turn, where the double nearest it is 2.3% more
// short, and a hair below 0 is no whole turn.
TEST(Degrees, ATypedAngleNextToAQuarterTurnKeepsItsDecimalRest) {
  const struct {
    double degrees, sine, cosine;
  } cases[] = {
      {359.999999999999, -1e-12, 1},   {89.9999999999999, 1, 1e-13},   {180.00000000001, -1e-11, -1},
      {-0.000000000000001, -1e-15, 1}, {-269.999999999999, 1, -1e-12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // The hair's sine or cosine is its size in radians, the other 1 to within a hair's square.
    const auto expect = [](double worked, double hairOrOne) {
      if (std::fabs(hairOrOne) == 1)
        EXPECT_EQ(worked, hairOrOne);
      else
        EXPECT_NEAR(worked / (hairOrOne * Pi / 180), 1, 1e-12);
    };
    expect(SinDegrees(c.degrees), c.sine);
    expect(CosDegrees(c.degrees), c.cosine);
  }
}

// A sine is a decimal only at the angles whose sine is 0, ½ or 1: one within a double's digits of
// them (Sin(89.9999999999999) is 1 in a double) is irrational.
TEST(Degrees, ASineIsADecimalOnlyAtItsAngles) {
  for (const double d : {0.0, 30.0, 90.0, 150.0, 180.0, 210.0, 270.0, 330.0, 360.0, -30.0, 450.0}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(SineIsDecimal(d));
  }
  for (const double d :
       {45.0, 60.0, 89.9999999999999, 90.0000000000001, 179.999999999999, 1e-13, -1e-15, -60.0}) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(SineIsDecimal(d));
  }
}

TEST(Degrees, TangentOfAQuarterTurnIsNotANumberToShow) {
  EXPECT_FALSE(std::isfinite(TanDegrees(90)));
  EXPECT_FALSE(std::isfinite(TanDegrees(-270)));
  EXPECT_EQ(TanDegrees(180), 0.0);
  EXPECT_TRUE(std::isnan(SinDegrees(INFINITY)));
}

}  // namespace
}  // namespace zv
