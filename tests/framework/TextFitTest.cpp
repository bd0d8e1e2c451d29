#include <gtest/gtest.h>

#include <ostream>

#include "framework/PageFit.h"
#include "framework/TextPrimitives.h"
#include "support/CaseName.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

const QString Text = QStringLiteral("Resultant line = 123.45");

// The text's width at `size` plus `more`: the rooms the cases give, measured on the test's page.
struct Room {
  int16_t size;
  double more;
  double units() const { return SubSupWidth(Text, size, Regular) + more; }
};

struct FitCase {
  const char* name;
  Room room;
  int16_t largest, smallest;
  int16_t expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FittingSizeTest : public test::OutputPageTestOf<::testing::TestWithParam<FitCase>> {};
class TextFitTest : public test::OutputPageTest {};

// The largest size whose width is within the room, never under the smallest: a room exactly the
// text's width holds it, one unit less does not.
TEST_P(FittingSizeTest, LargestSizeWithinTheRoom) {
  const FitCase& c = GetParam();
  ASSERT_LT(SubSupWidth(Text, 6, Regular), SubSupWidth(Text, 8, Regular));
  EXPECT_EQ(FittingSize(Text, c.room.units(), c.largest, c.smallest), c.expected);
  EXPECT_EQ(FittingSize(QStringList{Text}, c.room.units(), c.largest, c.smallest), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FittingSizeTest,
                         ::testing::Values(FitCase{"WideRoomKeepsLargest", {8, 40}, 8, 6, 8},
                                           FitCase{"ExactWidthFits", {8, 0}, 8, 6, 8},
                                           FitCase{"OneUnitShortStepsDown", {8, -1}, 8, 6, 7},
                                           FitCase{"TwoStepsDown", {6, 0}, 8, 6, 6},
                                           FitCase{"NothingFitsGivesSmallest", {6, -1}, 8, 6, 6},
                                           FitCase{"SmallestIsAFloor", {6, -10}, 10, 8, 8},
                                           FitCase{"LargestEqualsSmallest", {6, -1}, 8, 8, 8}),
                         test::CaseName());

// Steps of two skip the sizes between and never go under the smallest.
TEST_F(TextFitTest, FittingSizeInStepsOfTwo) {
  const auto width = [](int16_t size) { return SubSupWidth(Text, size, Regular); };
  EXPECT_EQ(FittingSize(width(9), 10, 6, width, 2), 8);
  EXPECT_EQ(FittingSize(width(6) - 1, 10, 6, width, 2), 6);
  EXPECT_EQ(FittingSize(width(6) - 1, 9, 6, width, 2), 6) << "9, 7, then the floor of 6";
}

// The widest of several texts decides.
TEST_F(TextFitTest, FittingSizeOfSeveralTextsTakesTheWidest) {
  const QString shorter = QStringLiteral("x = 1");
  EXPECT_EQ(FittingSize(QStringList{shorter, Text}, SubSupWidth(Text, 7, Regular), 8, 6), 7);
  EXPECT_EQ(FittingSize(QStringList{shorter, Text}, SubSupWidth(Text, 7, Bold), 8, 6, Bold), 7);
}

struct InsideCase {
  const char* name;
  Room room;
  int16_t largest, smallest;
  LabelFit expected;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class LabelInsideOrBesideTest : public test::OutputPageTestOf<::testing::TestWithParam<InsideCase>> {};

// Inside where the text and the margin each side fit across the shape, at the largest such size;
// beside it at the largest size otherwise.
TEST_P(LabelInsideOrBesideTest, InsideWithItsMarginElseBeside) {
  const InsideCase& c = GetParam();
  const LabelFit fit = LabelInsideOrBeside(Text, c.room.units(), c.largest, c.smallest);
  EXPECT_EQ(fit.inside, c.expected.inside);
  EXPECT_EQ(fit.size, c.expected.size);
}

constexpr double Margins = 2 * LabelInsideMargin;

INSTANTIATE_TEST_SUITE_P(
    Shapes, LabelInsideOrBesideTest,
    ::testing::Values(InsideCase{"WideShape", {8, 40}, 8, 8, {8, true}},
                      InsideCase{"MarginsJustFit", {8, Margins}, 8, 8, {8, true}},
                      InsideCase{"NoRoomForMargins", {8, Margins - 1}, 8, 8, {8, false}},
                      InsideCase{"TextAloneFitsNotInside", {8, 0}, 8, 8, {8, false}},
                      InsideCase{"SmallerSizeInside", {7, Margins}, 8, 6, {7, true}},
                      InsideCase{"SmallestInside", {6, Margins}, 8, 6, {6, true}},
                      InsideCase{"TooSmallBesideAtLargest", {6, Margins - 1}, 8, 6, {8, false}}),
    test::CaseName());

}  // namespace
}  // namespace zv
