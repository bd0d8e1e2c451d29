#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <type_traits>
#include <utility>

#include "framework/LabelPlacer.h"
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
  EXPECT_EQ(FittingSize(width, width(9), 10, 6, SizeStep{2}), 8);
  EXPECT_EQ(FittingSize(width, width(6) - 1, 10, 6, SizeStep{2}), 6);
  EXPECT_EQ(FittingSize(width, width(6) - 1, 9, 6, SizeStep{2}), 6) << "9, 7, then the floor of 6";
}

// A call with its arguments in another order, or a bold flag where the step goes, does not compile.
template <typename... Args>
auto fittingSizeTakes(int, Args... args) -> decltype(FittingSize(args...), std::true_type{});
template <typename... Args>
std::false_type fittingSizeTakes(long, Args...);
template <typename... Args>
constexpr bool FittingSizeTakes = decltype(fittingSizeTakes(0, std::declval<Args>()...))::value;

using WidthAt = std::function<double(int16_t)>;
static_assert(FittingSizeTakes<WidthAt, double, int16_t, int16_t, SizeStep>);
static_assert(!FittingSizeTakes<double, int16_t, int16_t, WidthAt>, "the room before what is measured");
static_assert(!FittingSizeTakes<double, int16_t, int16_t, WidthAt, int16_t>);
static_assert(!FittingSizeTakes<WidthAt, double, int16_t, int16_t, int16_t>, "a bold flag as the step");
static_assert(!FittingSizeTakes<QString, double, int16_t, int16_t, SizeStep>, "a step as the bold flag");
static_assert(!FittingSizeTakes<double, QString, int16_t, int16_t>, "the room before the text");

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
  const LabelFit fit = LabelInsideOrBeside(Text, {0, c.room.units()}, c.largest, c.smallest);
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

struct PlaceCase {
  const char* name;
  double more;  // the shape's room past the text's width at size 8
  double inset;
  double expectedLeft;  // from the shape's left side, at x 100
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LabelInsidePlaceTest : public test::OutputPageTestOf<::testing::TestWithParam<PlaceCase>> {};

// Inside, the label stands its inset in from the shape's side, or in the middle where the shape is
// narrower than the text and the inset each side: flush with the side, a few units in, centred.
TEST_P(LabelInsidePlaceTest, InsetElseInTheMiddle) {
  const PlaceCase& c = GetParam();
  const double width = SubSupWidth(Text, 8, Regular);
  const LabelFit fit = LabelInsideOrBeside(Text, {100, width + c.more, c.inset});
  ASSERT_TRUE(fit.inside);
  EXPECT_DOUBLE_EQ(fit.at, 100 + c.expectedLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, LabelInsidePlaceTest,
    ::testing::Values(PlaceCase{"FlushLeft", 40, 0, 0}, PlaceCase{"InsetInAWideShape", 40, 5, 5},
                      PlaceCase{"InsetPastTheMiddleCentres", 7, 5, 3.5},
                      PlaceCase{"Centred", 40, LabelCentred, 20},
                      PlaceCase{"CentredWithJustItsMargins", Margins, LabelCentred, LabelInsideMargin}),
    test::CaseName());

// An upright room holds the label's height, and places its top; the label's width does not count.
TEST_F(TextFitTest, UprightRoomHoldsTheLabelsHeight) {
  const QSizeF label = LabelSize(Text);
  ASSERT_GT(label.width(), label.height() + 2 * Margins);
  const LabelFit fits = LabelInsideOrBeside(Text, {50, label.height() + Margins, LabelCentred, true});
  EXPECT_TRUE(fits.inside);
  EXPECT_DOUBLE_EQ(fits.at, 50 + LabelInsideMargin);
  EXPECT_FALSE(LabelInsideOrBeside(Text, {50, label.height() + Margins - 1, LabelCentred, true}).inside);
}

}  // namespace
}  // namespace zv
