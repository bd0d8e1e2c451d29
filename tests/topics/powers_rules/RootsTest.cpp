// The roots window driven as a learner drives it: square roots with their check, the root of a
// product and the cube root with its drawn cube, read back from the draw logs.
#include <gtest/gtest.h>

#include "framework/DrawState.h"
#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/powers_rules/PowersPageChecks.h"
#include "topics/powers_rules/Roots.h"

namespace {

using zv::Roots;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

class RootsTest : public zv::test::TopicWindowTest<Roots> {};

TEST_F(RootsTest, EachSubTopicShowsItsPairsKeysAndToolbar) {
  struct Case {
    int subTopic;
    QString heading;
    QStringList buttons, labels;
    QString key;
    int mask;
  };
  const Case cases[] = {
      {0, "Square Roots.", {"Number"}, {"2.54"}, "Positive Decimal No.", 15},
      {1,
       "Square Root of a Product.",
       {"Value a", "Value b", "Value c"},
       {"5", "2.30", "9.40"},
       "Positive Decimal No.",
       15},
      {2, "Cube Roots.", {"Number"}, {"2.54cm" + kCubed}, "Cubed.", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    Roots& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "ROOTS:   " + c.heading);
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, QStringList(c.buttons.size(), c.key));
    EXPECT_EQ(zv::ToolbarFlags[Roots::Slot], c.mask);
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(window.Trigger(1).isHidden());
    window.TheoryButton();
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
    EXPECT_EQ(zv::TheoryText4, "");
  }
}

// A square root on a real-number page has no negative number: its minus key is told, not dropped
// (-3 typed worked the square root of 3 without a word), and the number in use stays.
TEST_F(RootsTest, ASquareRootsMinusKeyIsToldNotDropped) {
  Roots& window = open(0);
  zv::MessageBoxRecorder boxes;
  window.SelectButton_Click(0);
  zv::InputForm* form = zv::WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(form, nullptr);
  int16_t minus = '-';
  form->InputValue_KeyPress(minus);
  // Told, and kept in the box so that the value is refused with it on OK.
  EXPECT_EQ(form->InputValue->text(), "-");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_EQ(boxes.calls()[0].text,
            "This value cannot be negative: a number with a minus sign cannot be taken.");
  form->Cancel_Click();
  zv::test::RunPostedEvents();
  EXPECT_EQ(window.RootNumber, 2.54);
}

using zv::test::PageCase;

class RootsPages : public RootsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RootsPages, ShowTheWorkedExampleAndItsCalculations) {
  const PageCase& c = GetParam();
  zv::test::RunPageCase<Roots>(c);
  if (c.calc.isEmpty()) {
    EXPECT_TRUE(calcTexts(zv::Form<Roots>()).isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roots, RootsPages,
    ::testing::Values(
        PageCase{"SquareDefaults",
                 0,
                 {},
                 // The root rounded to seven digits: "≈", not "=".
                 // The root names itself: a bare "= \u221A2.54" under the number equated the two.
                 {"Number ...  2.54", "Square root =", "2.54", "Square root \u2248  1.593738", "N =", "n",
                  "when N\u00B2 = n", "Example.", "5.196 ≈", "27", "Equation Editor.", "Sqr(27)"},
                 {"Check.", "1.59373775" + kSpacedTimes + "1.59373775 \u2248 2.54"}},
        // A square that gives the number back exactly is equal to it.
        PageCase{
            "SquareOfZero", 0, {{0, "0"}}, {"Square root =  0"}, {"Check.", "0" + kSpacedTimes + "0 = 0"}},
        PageCase{"SquareOfSixPointTwoFive",
                 0,
                 {{0, "6.25"}},
                 {"Square root =  2.5"},
                 {"Check.", "2.5" + kSpacedTimes + "2.5 = 6.25"}},
        PageCase{"SquareOfTwo",
                 0,
                 {{0, "2"}},
                 {"Square root \u2248  1.414214"},
                 {"1.41421356" + kSpacedTimes + "1.41421356 \u2248 2"}},
        // 9999.99995 squared is 99999999.0000000025: the check is worked in decimals, where a
        // double cannot tell it from 99999999 (it wrote "=").
        PageCase{"SquareCheckPastADoublesDigits",
                 0,
                 {{0, "99999999"}},
                 {"Square root \u2248  10000"},
                 {"Check.", "9999.99995" + kSpacedTimes + "9999.99995 \u2248 99999999"}},
        // Fifteen digits typed: no root's figure squares back to within their last place, and the
        // check takes the root's fifteen digits, written as digits (it wrote "... × 10⁰").
        PageCase{"SquareCheckOfFifteenTypedDigits",
                 0,
                 {{0, "7.12345678901234"}},
                 {"Square root \u2248  2.66898"},
                 {"Check.", "2.66898047745058" + kSpacedTimes + "2.66898047745058 \u2248 7.12345678901234"}},
        // Past the key filter: a negative number has no square root, and its lines are left out.
        // A square root's number is never negative: one put past the keys is refused (the page
        // worked "Number ... (-4)"), the number in use worked.
        PageCase{"SquareOfNegative",
                 0,
                 {{0, "-4"}},
                 {"Number ...  2.54", "when N\u00B2 = n"},
                 {"Check.", "1.59373775" + kSpacedTimes + "1.59373775 \u2248 2.54"},
                 {"(-4)"}},
        PageCase{"ProductDefaults",
                 1,
                 {},
                 {"a = 5", "b = 2.30", "c = 9.40", "5" + kSpacedTimes + "2.30" + kSpacedTimes + "9.40", "=",
                  "5", "\u00D7", "2.30", "\u00D7", "9.40", "\u2248 10.40", "a \u00D7 b \u00D7 c",
                  "a = 25 : b = 12 : c = 56", "Sqr(a)" + kSpacedTimes + "Sqr(b)" + kSpacedTimes + "Sqr(c)"},
                 {"5" + kSpacedTimes + "2.30" + kSpacedTimes + "9.40", "=", "108.10", "\u2248 10.40"}},
        // Eight decimals of the root square to 3.402821E+38.
        PageCase{"SquareOfTheLargestSingle",
                 0,
                 {{0, "3.402823e38"}},
                 {},
                 {"Check.", "1.8446742 × 10¹⁹" + kSpacedTimes + "1.8446742 × 10¹⁹ \u2248 3.402823 × 10³⁸"}},
        PageCase{"ProductWithZero", 1, {{1, "0"}}, {"b = 0", "= 0"}, {"= 0"}},
        // The root of the product written: the square root of 0.003 is 0.055.
        PageCase{"ProductOfSmallDecimals",
                 1,
                 {{0, "0.15"}, {1, "0.15"}, {2, "0.15"}},
                 {},
                 {"0.15" + kSpacedTimes + "0.15" + kSpacedTimes + "0.15", "=", "0.003375", "\u2248 0.058"}},
        // The product under the root with every decimal the factors give it: a double's working
        // wrote 999999970000000 for 999999970000000.299999999.
        PageCase{"ProductPastADoublesDigits",
                 1,
                 {{0, "99999.999"}, {1, "99999.999"}, {2, "99999.999"}},
                 {},
                 {"=", "999999970000000.299999999", "\u2248 31622776.13"}},
        // 999999970000000299999999 has no whole root: 999999985000 squared falls short of it by
        // 74999999, which the root's double cannot show (it wrote "= 999999985000").
        PageCase{"ProductWithNoWholeRoot",
                 1,
                 {{0, "99999999"}, {1, "99999999"}, {2, "99999999"}},
                 {"\u2248 999999985000"},
                 {"=", "999999970000000299999999", "\u2248 999999985000"},
                 {"= 999999985000"}},
        // The root of 10²⁷ is 31622776601683.793...: a double holds fifteen of its digits, so the
        // page writes one decimal, not two of which the last is the double's noise ("...683.80").
        PageCase{"ProductOfFourteenWholeDigits",
                 1,
                 {{0, "1000000000"}, {1, "1000000000"}, {2, "1000000000"}},
                 {"\u2248 31622776601683.8"},
                 {"1 × 10²⁷", "\u2248 31622776601683.8"}},
        PageCase{"CubeDefaults",
                 2,
                 {},
                 {"Cube number = 2.54cm" + kCubed, "2.54", "3",
                  "1.36440899" + kSpacedTimes + "1.36440899" + kSpacedTimes + "1.36440899", "3", "1.36cm",
                  "Side ≈ 1.36cm", "Example.", "64", "3", "4 \u00D7 4 \u00D7 4", "= 4", "64 ^(1 / 3)"},
                 {}},
        // The number as typed; the root with the digits whose cube rounds to that number, "≈" before
        // their product (2.31116187 cubed is 12.3449999...), "=" where the cube is the number.
        // The working names the side it works out, so that it never reads on from "Side ≈ 2.31cm".
        PageCase{"CubeOfThreeDecimals",
                 2,
                 {{0, "12.345"}},
                 {"Cube number = 12.345cm" + kCubed, "Side =", "12.345", "\u2248",
                  "2.31116187" + kSpacedTimes + "2.31116187" + kSpacedTimes + "2.31116187"},
                 {}},
        PageCase{"CubeOf27",
                 2,
                 {{0, "27"}},
                 {"27", "=", "3" + kSpacedTimes + "3" + kSpacedTimes + "3", "Side = 3cm"},
                 {},
                 {"\u2248"}},
        PageCase{"CubeOf1000", 2, {{0, "1000"}}, {"Cube number = 1000cm" + kCubed, "Side = 10cm"}, {}},
        PageCase{
            "CubeOfAMillion", 2, {{0, "1000000"}}, {"Cube number = 1000000cm" + kCubed, "Side = 1m"}, {}},
        // A root that is no decimal is only rounded by its length, whatever the double reads back:
        // the side of 999999999999999cm³ is 999.9999999999997m (it wrote "Side = 1000m").
        PageCase{"CubeJustShortOfAThousandMetres",
                 2,
                 {{0, "999999999999999"}},
                 {"Side ≈ 1000m"},
                 {},
                 {"Side = 1000m"}}),
    zv::test::CaseName());

TEST_F(RootsTest, TheCubeIsSquareOnThePictureAndItsThreeMarksCarryTheSide) {
  for (double zoom : {0.0, 2.0}) {
    SCOPED_TRACE(zoom);
    zv::Zoom = zoom;
    Roots& window = open(2);
    const zv::Picture& page = window.Picture1->picture();
    const std::vector<zv::DrawCall> boxes = page.calls(zv::DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x, 100);
    EXPECT_NEAR(boxes[0].y, 84, 1e-3);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 200);
    EXPECT_NEAR(boxes[0].y2, 184, 1e-3);
    // The back top edge runs from the end of the top-left receding edge.
    bool backEdge = false;
    for (const zv::DrawCall& line : page.calls(zv::DrawKind::Line))
      if (std::abs(line.x - 133.33) < 0.01 && std::abs(line.x2 - 233.33) < 0.01 &&
          std::abs(line.y - 50.67) < 0.01)
        backEdge = true;
    EXPECT_TRUE(backEdge);
    // The receding edge's label, the height mark and the width mark, then the side line.
    EXPECT_EQ(pageTexts(window).count("1.36cm"), 3);
    EXPECT_TRUE(pageTexts(window).contains("Side ≈ 1.36cm"));
    // Each label clear of the cube's edges and of the arrows it does not end.
    EXPECT_TRUE(zv::test::Fits(page));
  }
  zv::Zoom = 0;
}

// A cube number of 0 has sides of 0: no cube is drawn, and the page says so (it drew a whole cube
// with its three marks reading "0cm").
TEST_F(RootsTest, ACubeOfNoVolumeIsSaidNotDrawn) {
  Roots& window = open(2);
  type(window, 0, QStringLiteral("0"));
  const zv::Picture& page = window.Picture1->picture();
  EXPECT_TRUE(page.calls(zv::DrawKind::Box).empty());
  EXPECT_FALSE(pageTexts(window).contains(QStringLiteral("0cm")));
  EXPECT_TRUE(pageTexts(window).contains(QStringLiteral("With lengths of 0 there is no cube to draw.")));
  EXPECT_TRUE(pageTexts(window).contains(QStringLiteral("Side = 0cm")));
  EXPECT_TRUE(zv::test::Fits(page));
}

// a, b and c at the largest a box takes: the values and the row of roots end on the page.
TEST_F(RootsTest, TheLargestProductStaysOnThePage) {
  Roots& window = open(1);
  {
    zv::MessageBoxRecorder heldAtTheLargest;
    for (int16_t index : {0, 1, 2}) type(window, index, QStringLiteral("1") + QString(39, QLatin1Char('0')));
  }
  EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  EXPECT_TRUE(zv::test::Fits(window.Calcbox->picture()));
}

TEST_F(RootsTest, ChoosingASubTopicAgainRestoresTheDefaults) {
  Roots& window = open(1);
  type(window, 0, QStringLiteral("16"));
  EXPECT_EQ(window.FactorA, 16.0);
  open(0);
  open(1);
  EXPECT_EQ(window.FactorA, 5.0);
  EXPECT_DOUBLE_EQ(window.FactorB, 2.3);
  EXPECT_DOUBLE_EQ(window.FactorC, 9.4);
  EXPECT_EQ(window.InputLabel(0).caption(), "5");
}

}  // namespace
