// The slope and translation window driven as a learner drives it: gradients of elevation and
// depression, coordinates and the slope of a line, and a box translated and reflected.
#include "topics/graphs/SlopeTranslation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Degrees.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::SlopeTranslation;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

class SlopeTranslationTest : public zv::test::TopicWindowTest<SlopeTranslation> {
 protected:
  static std::vector<DrawCall> arcs(const SlopeTranslation& w) {
    return w.Picture1->picture().calls(DrawKind::Arc);
  }
};

TEST_F(SlopeTranslationTest, TheContentsTreeOpensEachSubTopicWithItsInputsAndTools) {
  zv::RegisterWindow<SlopeTranslation>(QStringLiteral("SlopeTranslation"));
  struct Case {
    int node;
    QString title;
    QStringList buttons, labels, keys;
    int16_t tools;
  };
  const QString len = "Length.", dec = "Decimal No.", integer = "Integer No.",
                positive = "Positive Integer No.";
  const QStringList box = {"Start x", "Start y", "Box width", "Box height"};
  const QStringList boxLabels = {"(-9)", "(-7)", "4", "2"};
  const Case cases[] = {
      {203,
       "Positive Gradient or Elevation.",
       {"distance AB", "distance BC"},
       {"20cm", "15cm"},
       {len, len},
       15},
      {204,
       "Negative Gradient or Depression.",
       {"distance AB", "distance BC"},
       {"20cm", "15cm"},
       {len, len},
       15},
      {205, "X-Y Coordinates.", {"Horizontal x1", "Vertical y1"}, {"5", "(-6)"}, {dec, dec}, 7},
      {206,
       "The Slope of a Line.",
       {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
       {"5", "(-6)", "(-3)", "6"},
       {dec, dec, dec, dec},
       15},
      {207,
       "Translation.",
       box + QStringList{"Translated x1", "Translated y1"},
       boxLabels + QStringList{"(-3)", "6"},
       {integer, integer, positive, positive, integer, integer},
       7},
      {208, "Reflection.", box, boxLabels, {integer, integer, positive, positive}, 7},
  };
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    index.TreeView1_NodeClick(index.Node(c.node));
    auto* w = zv::WindowRegistry::instance().find<SlopeTranslation>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "SLOPE and TRANSLATION:   " + c.title);
    EXPECT_EQ(zv::ToolbarFlags[SlopeTranslation::Slot], c.tools);
    zv::test::ExpectInputPairs(*w, c.buttons, c.labels, c.keys);
    w->TheoryButton();
    EXPECT_FALSE(zv::TheoryText3.isEmpty());
  }
}

TEST_F(SlopeTranslationTest, TypedValuesAreHeldToTheirLimits) {
  const zv::test::LimitCase cases[] = {
      {"PointBeyondTheGrid", 2, 0, "20", "12", true},
      {"PointBelowTheGrid", 3, 3, "-20", "(-12)", true},
      {"WidthAbove5", 4, 2, "7", "5", true},
      {"TranslationBeyond8", 4, 4, "9", "8", true},
      // A corner too big for a whole number keeps the box where it was, and says why.
      {"TooBigForAWholeNumber", 4, 0, "40000", "(-9)", true,
       "Your input value is out of range and must be less than or equal to 32767"},
  };
  for (const zv::test::LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunLimitCase<SlopeTranslation>(c);
  }
  // Values the keys cannot type, entered whole: a distance or a width with a minus sign, or a
  // corner with a half, is refused with the box's message and the value kept (they were taken as
  // the magnitude, or rounded to the even neighbour, without a word).
  struct Entered {
    const char* name;
    int32_t subTopic;
    int16_t index;
    QString text;
    double SlopeTranslation::*value;
    int16_t SlopeTranslation::*whole;
    double stored;
  };
  const Entered entered[] = {
      {"NegativeDistanceRefused", 0, 0, "-40", &SlopeTranslation::DistanceAB, nullptr, 20},
      {"NegativeWidthRefused", 4, 2, "-3", nullptr, &SlopeTranslation::BoxWidth, 4},
  };
  for (const Entered& e : entered) {
    SCOPED_TRACE(e.name);
    SlopeTranslation& w = open(e.subTopic);
    zv::MessageBoxRecorder boxes;
    zv::test::EnterValue(w, e.index, e.text);
    EXPECT_EQ(e.value ? w.*e.value : w.*e.whole, e.stored);
    EXPECT_EQ(boxes.calls().size(), 1u);
  }
  SlopeTranslation& w = open(0);
  // Every opening restores the defaults: x2 changed in the slope page is -3 again in translation.
  open(3);
  type(w, 2, "10");
  open(4);
  EXPECT_EQ(w.InputLabel(4).caption(), "(-3)");
}

TEST_F(SlopeTranslationTest, TheGradientPagesWorkTheSlopeAndItsAngle) {
  const QString tan = "Angle of slope (elevation) = tan";
  const zv::test::PageCase cases[] = {
      {"ElevationDefaults",
       0,
       {},
       {"distance AB = 20cm", "height BC = 15cm", "A", "distance", "B", "height", "C", "\u00F8",
        "Positive Gradient n = +0.75", "Gradient =", "height BC", "distance AB", tan, "-1",
        "(Gradient) ≈ 36.87" + kDeg, "Example.", "distance = 100m", "height = 30m"},
       {"Gradient =", "15", "20", "= 0.75", tan, "-1", "(", "15", "20", ") ≈ 36.87" + kDeg}},
      {"EqualLegsMakeExactly45",
       0,
       {{0, "1"}, {1, "1"}},
       {"Positive Gradient n = +1", "(Gradient) = 45" + kDeg}},
      {"LengthsInMetres", 0, {{0, "150"}}, {"distance AB = 1.50m"}},
      {"DepressionFromTheGivenLengths",
       1,
       {{0, "50"}, {1, "75"}},
       {"Negative gradient = (-1.50)", "Gradient = -(", "height BC", "distance AB", ")",
        "Angle of slope = tan", "-1", "Gradient ≈ -56.31" + kDeg, "distance = 50m", "height = 75m"},
       {"Gradient = -(", "75", "50", ") = (-1.50)", "Angle of slope (depression) = tan", "-1", "(-", "75",
        "50", ") ≈ -56.31" + kDeg}},
      // The angle is the inverse tangent of the lengths' quotient: of the gradient's figure 0.33 it
      // read 18.43 degrees, which is tan⁻¹ of a third.
      {"ElevationOfAThird",
       0,
       {{0, "30"}, {1, "10"}},
       {"Positive Gradient n ≈ +0.33"},
       {"≈ 0.33", tan, "-1", "(", "10", "30", ") ≈ 18.43" + kDeg},
       {"(0.33)"}},
      {"DepressionOfAThird",
       1,
       {{0, "30"}, {1, "10"}},
       {"Negative gradient ≈ (-0.33)"},
       {") ≈ (-0.33)", "Angle of slope (depression) = tan", "-1", "(-", "10", "30", ") ≈ -18.43" + kDeg},
       {"(-0.33) = -18"}},
      // A quotient is "=" its figure only where the figure times AB is BC: 2.31 over
      // 7.00000000000001 is 0.329999999999999953..., which a double cannot tell from 0.33.
      {"GradientOfFifteenFiguresIsOnlyRounded",
       0,
       {{0, "7.00000000000001"}, {1, "2.31"}},
       {"Positive Gradient n ≈ +0.33"},
       {"2.31", "7.00000000000001", "≈ 0.33"},
       {"= 0.33", "= +0.33"}},
      {"DepressionOfFifteenFiguresIsOnlyRounded",
       1,
       {{0, "7.00000000000001"}, {1, "2.31"}},
       {"Negative gradient ≈ (-0.33)"},
       {") ≈ (-0.33)"},
       {"= (-0.33)"}},
      // tan⁻¹ of a quotient of decimals is irrational in degrees but at 0, 45 and 90: the angle of
      // 0.349101298564352 over 20 is 1.0000000000000009 degrees, and of a hair over a long base
      // 4.6 × 10⁻²⁸ degrees, neither of them a whole angle (the working's, too long for its row,
      // on a line of its own).
      {"AnAngleNextToAWholeDegreeIsOnlyRounded",
       0,
       {{1, "0.349101298564352"}},
       {"(Gradient) ≈ 1" + kDeg},
       {") ≈ 1" + kDeg},
       {"= 1" + kDeg}},
      {"AHairOverALongBaseIsNoAngleOf0",
       1,
       {{0, "123456789012345"}, {1, "0.000000000000001"}},
       {"Gradient ≈ -4.640958 × 10⁻²⁸" + kDeg},
       {")", "≈ -4.640958 × 10⁻²⁸" + kDeg},
       {"0" + kDeg}},
      // Lengths typed with a third decimal are worked as typed.
      {"LengthsAsTyped", 0, {{0, "20.125"}, {1, "15.5"}}, {}, {"Gradient =", "15.50", "20.125", "≈ 0.77"}},
      // A vertical slope has no gradient (a division by 0): it is said in words, with no number
      // and no inverse tangent of one; the angle is a right angle.
      {"ElevationVertical",
       0,
       {{0, "0"}},
       {"Vertical slope: no gradient.", "Angle of slope (elevation) = 90" + kDeg},
       {"Gradient: the distance AB is 0, and a division by 0 has no value.",
        "A vertical slope has no gradient; its angle is 90" + kDeg + "."},
       {"n = +", "= +", "(+)", "+0", " 0" + kDeg}},
      {"DepressionVertical",
       1,
       {{0, "0"}},
       {"Vertical slope: no gradient.", "Angle of slope = -90" + kDeg},
       {"Gradient: the distance AB is 0, and a division by 0 has no value.",
        "A vertical slope has no gradient; its angle is -90" + kDeg + "."},
       {"gradient = -", ") = -", "- =", " 0" + kDeg}},
      // A run all but 0 under a rise past the number range: a gradient too large to write, not
      // a vertical slope.
      {"GradientPastTheNumberRange",
       0,
       {{0, "0.0000001"}, {1, "340000000000000000000000000000000000000"}},
       {"Gradient: too large to write."},
       {"Gradient: too large to write."},
       {"Vertical", "n = +", "= +"}},
      // No legs at all: no slope and no angle.
      {"NoLegs",
       0,
       {{0, "0"}, {1, "0"}},
       {"No slope: no gradient.", "Angle of slope (elevation): none"},
       {"Gradient: the distance AB and the height BC are 0.", "There is no slope: no gradient and no angle."},
       {"= +", kDeg}},
      // A gradient of 0 is neither positive nor negative (it was "+0" and "negative").
      {"Level", 0, {{1, "0"}}, {"Level slope: gradient n = 0.", "(Gradient) = 0" + kDeg}, {}, {"Positive"}},
      {"LevelDepression", 1, {{1, "0"}}, {"Level slope: gradient n = 0."}, {}, {"Negative gradient"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<SlopeTranslation>(c);
    const SlopeTranslation& w = *zv::WindowRegistry::instance().find<SlopeTranslation>();
    const zv::Picture& calc = w.Calcbox->picture();
    EXPECT_EQ(zv::test::FitFindings(calc, QRectF(QPointF(0, 0), QSizeF(calc.pixelSize())))
                  .filter(QStringLiteral("the working")),
              QStringList());
    // The angle's arc at A, except where there is no angle or it is 0 degrees or a hair over it.
    const std::vector<DrawCall> arc = arcs(w);
    const QString name(c.name);
    EXPECT_EQ(arc.size(), name == "NoLegs" || name.startsWith("Level") || name.startsWith("AHair") ? 0u : 1u);
  }
  // The arc of a vertical elevation runs from 1 degree to 90, of a vertical depression from 270 to 0.
  SlopeTranslation& w = open(0);
  type(w, 0, "0");
  ASSERT_EQ(arcs(w).size(), 1u);
  EXPECT_NEAR(arcs(w)[0].end, zv::Pi / 2, 1e-6);
  open(1);
  type(w, 0, "0");
  ASSERT_EQ(arcs(w).size(), 1u);
  EXPECT_NEAR(arcs(w)[0].start, 3 * zv::Pi / 2, 1e-6);
}

// A long base makes a shallow slope: the angle's mark stays an arc within the angle, the rise's
// mark keeps its heads off its label, and the corner letters keep apart.
TEST_F(SlopeTranslationTest, AShallowSlopeKeepsItsAngleMarkAndItsLabelsApart) {
  struct Case {
    const char* name;
    int page;
    QString distance;
  };
  const Case cases[] = {
      {"Elevation800", 0, "800"},
      {"Elevation2000", 0, "2000"},
      {"Depression2000", 1, "2000"},
      {"ElevationWidest", 0, QStringLiteral("1") + QString(39, QLatin1Char('0'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlopeTranslation& w = open(c.page);
    zv::MessageBoxRecorder boxes;  // the widest is held to the single range
    type(w, 0, c.distance);
    const zv::Picture& page = w.Picture1->picture();
    const double angle = std::atan2(15.0, std::min(c.distance.toDouble(), 3.402823e38));
    EXPECT_TRUE(page.calls(DrawKind::Circle).empty());
    for (const DrawCall& arc : arcs(w)) {
      EXPECT_GT(zv::test::ArcSweep(arc), 0);
      EXPECT_LE(zv::test::ArcSweep(arc), angle + 1e-6);
    }
    const DrawCall height = textCall(w, "height");
    for (const DrawCall& head : page.calls(DrawKind::Pie)) {
      const QRectF reach(head.x - head.radius, head.y - head.radius, 2 * head.radius, 2 * head.radius);
      EXPECT_FALSE(reach.intersects(zv::test::TextBox(height))) << head.x << " " << head.y;
    }
    for (const DrawCall& line : page.calls(DrawKind::Line)) {
      if (line.colour == zv::ConsoleColour(9)) {
        EXPECT_TRUE(zv::test::LineMissesText(line, height));
      }
    }
    EXPECT_TRUE(zv::test::TextsApart(textCall(w, "B"), textCall(w, "C"), 1));
  }
}

TEST_F(SlopeTranslationTest, ABoxTypedAtTheGridsEdgeStandsOnThePageWithItsLabelsApart) {
  struct Case {
    const char* name;
    int page, input;
    QString value;
  };
  const Case cases[] = {
      {"TranslatedAboveTheGrid", 4, 1, "12"},   // the red box at row 18
      {"TranslatedLeftOfTheGrid", 4, 4, "-8"},  // the red box at column -17
      {"ReflectedBelowTheGrid", 5, 1, "-12"},
      {"ReflectedAcrossTheYAxis", 5, 0, "-1"},  // the box meets its image
      {"ReflectedAcrossTheXAxis", 5, 1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlopeTranslation& w = open(c.page);
    type(w, c.input, c.value);
    const zv::Picture& page = w.Picture1->picture();
    const QRectF within = QRectF(QPointF(0, 0), QSizeF(page.pixelSize())).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const DrawKind kind : {DrawKind::Line, DrawKind::Box, DrawKind::FilledBox})
      for (const DrawCall& shape : page.calls(kind)) {
        EXPECT_TRUE(within.contains(QPointF(shape.px, shape.py))) << shape.px << "," << shape.py;
        EXPECT_TRUE(within.contains(QPointF(shape.px2, shape.py2))) << shape.px2 << "," << shape.py2;
      }
    const std::vector<DrawCall> texts = page.calls(DrawKind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_TRUE(zv::test::TextsApart(texts[i], texts[j]));
  }
}

// The height's mark beside the rise BC spans it, its ends level with B and C (it ran 3 past C
// on the elevation and on the depression stood 5 below C and 2 short of B).
TEST_F(SlopeTranslationTest, TheHeightMarkSpansTheRise) {
  const struct {
    const char* name;
    int page;
    const char *distance, *height;
  } cases[] = {{"Elevation", 0, "20", "15"},
               {"Depression", 1, "20", "15"},
               {"Elevation, decimals", 0, "12.345", "7.125"},
               {"Depression, steep", 1, "5", "40"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SlopeTranslation& w = open(c.page);
    type(w, 0, QString::fromLatin1(c.distance));
    type(w, 1, QString::fromLatin1(c.height));
    std::vector<DrawCall> upright;
    for (const DrawCall& line : w.Picture1->picture().calls(DrawKind::Line))
      if (line.x == line.x2 && line.y != line.y2) upright.push_back(line);
    ASSERT_FALSE(upright.empty());
    // The mark stands furthest right, 20 right of the rise.
    double markX = upright.front().x;
    for (const DrawCall& line : upright) markX = std::max(markX, line.x);
    double riseTop = 1e9, riseFoot = -1e9, markTop = 1e9, markFoot = -1e9;
    for (const DrawCall& line : upright) {
      double& top = line.x == markX ? markTop : riseTop;
      double& foot = line.x == markX ? markFoot : riseFoot;
      if (line.x != markX && line.x != markX - 20) continue;
      top = std::min({top, line.y, line.y2});
      foot = std::max({foot, line.y, line.y2});
    }
    EXPECT_NEAR(markTop, riseTop, 0.5);
    EXPECT_NEAR(markFoot, riseFoot, 0.5);
  }
}

TEST_F(SlopeTranslationTest, TheLegsOfTheTriangleAddUpTo400) {
  // AB 20 and BC 15 draw AB 228.57 across from A (350, 200) and BC 171.43 picture units up.
  SlopeTranslation& w = open(0);
  const std::vector<DrawCall> lines = w.Picture1->picture().calls(DrawKind::Line);
  const auto in = [&](int32_t colour) {
    for (const DrawCall& c : lines)
      if (c.colour == zv::ConsoleColour(colour)) return c;
    ADD_FAILURE() << "no line in colour " << colour;
    return DrawCall{};
  };
  const DrawCall base = in(5), rise = in(9);
  EXPECT_NEAR(base.x2 - base.x, 400.0 * 20 / 35, 0.01);
  EXPECT_NEAR(rise.y - rise.y2, 400.0 * 15 / 35, 0.01);
  EXPECT_NEAR(base.y, 200 * 1.28, 0.01);
}

TEST_F(SlopeTranslationTest, ThePointsAndTheSlopeOfTheirLine) {
  const zv::test::PageCase cases[] = {
      {"CoordinatesDefaults",
       2,
       {},
       {"x = 5", "y = (-6)", "B", "A", "C", "D", "5,(-6)",
        "Any location can be specified by just two coordinates, each positive, negative or 0."}},
      // A coordinate typed with a third decimal is written as typed (1.125 was written "1.13"),
      // and a point on an axis has a coordinate of 0, neither positive nor negative.
      {"CoordinatesAsTyped",
       2,
       {{0, "1.125"}, {1, "0"}},
       {"x = 1.125", "y = 0", "1.125,0",
        "Any location can be specified by just two coordinates, each positive, negative or 0."},
       {},
       {"1.13", "positive or negative coordinates"}},
      {"SlopeDefaults",
       3,
       {},
       {"x1 = 5", "y1 = (-6)", "x2 = (-3)", "y2 = 6", "5,(-6)", "(-3),6", "Slope of line = -1.50",
        "Slope is found from the vertical to horizontal relationship.",
        // The distances have no sign; the slope's is said with them ("-1.50" beside a formula of
        // distances alone).
        "Slope = distances y1 to y2 \u00F7 x1 to x2, negative where the line falls left to right."},
       {"Vertical distance = 6 to (-6) = 12", "Horizontal distance = (-3) to 5 = 8", "Slope = -", "12", "8",
        "= -1.50"}},
      // A vertical line runs no distance across: it has no slope, said in words on both pages.
      {"VerticalUp",
       3,
       {{0, "3"}, {1, "4"}, {2, "3"}, {3, "10"}},
       {"Vertical line: no slope."},
       {"Vertical distance = 10 to 4 = 6", "Horizontal distance = 3 to 3 = 0",
        "Slope: the horizontal distance is 0, and a division by 0 has no value.",
        "A vertical line has no slope."},
       {"Slope of line =", "Slope = +", "+6"}},
      {"VerticalDown",
       3,
       {{0, "2.5"}, {1, "0"}, {2, "2.5"}, {3, "-5"}},
       {"Vertical line: no slope."},
       {"A vertical line has no slope."},
       {"Slope of line =", "Slope = -", "= -5"}},
      {"OnePoint",
       3,
       {{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}},
       {"No line: one point."},
       {"Horizontal distance = 1 to 1 = 0", "The two points are one point: they give no line, and no slope."},
       {"Slope of line =", "Slope = +", "Slope = -", "Vertical line"}},
      // A level line's slope is 0, with no sign whichever way the points are typed ("= -0").
      {"LevelRight",
       3,
       {{0, "-4"}, {1, "3"}, {2, "6"}, {3, "3"}},
       {"Slope of line = 0"},
       {"Slope =", "0", "10", "= 0"},
       {"+0", "-0", "Slope = +", "Slope = -"}},
      {"LevelLeft",
       3,
       {{0, "6"}, {1, "3"}, {2, "-4"}, {3, "3"}},
       {"Slope of line = 0"},
       {"Slope =", "0", "10", "= 0"},
       {"+0", "-0", "Slope = +", "Slope = -"}},
      {"AThird", 3, {{0, "1"}, {1, "1"}, {2, "4"}, {3, "2"}}, {"Slope of line ≈ +0.33"}},
      // 2.31 over 7.00000000000001 only rounds to 0.33, though its double matches it.
      {"ASlopeOfFifteenFiguresIsOnlyRounded",
       3,
       {{0, "0"}, {1, "0"}, {2, "7.00000000000001"}, {3, "2.31"}},
       {"Slope of line ≈ +0.33"},
       {"Slope = +", "2.31", "7.00000000000001", "≈ +0.33"},
       {"= +0.33"}},
      // Coordinates typed with a third decimal are worked as typed: "Slope = -(3.88 / 0.13)" gave
      // -31, which is -29.85.
      {"DistancesAsTyped",
       3,
       {{1, "2.125"}, {2, "4.875"}},
       {"y1 = 2.125", "x2 = 4.875", "Slope of line = -31"},
       {"Vertical distance = 6 to 2.125 = 3.875", "Horizontal distance = 4.875 to 5 = 0.125", "Slope = -",
        "3.875", "0.125", "= -31"},
       {"3.88", "0.13"}},
      // Each point's label on the grid writes its coordinates as typed ("1.23,(-2.35)" rounded them),
      // a long one kept on the page clear of the values.
      {"PointLabelsAsTyped",
       3,
       {{0, "1.234"}, {1, "-2.345"}, {2, "3.456"}, {3, "-4.567"}},
       {"1.234,(-2.345)", "3.456,(-4.567)"},
       {},
       {"1.23,", "3.46,"}},
      {"LongPointLabelsOnThePage",
       3,
       {{0, "11.2345678"}, {1, "11.3456789"}, {2, "11.4567891"}, {3, "-11.5678912"}},
       {"11.2345678,11.3456789", "11.4567891,(-11.5678912)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<SlopeTranslation>(c);
    const zv::Picture& calc = zv::WindowRegistry::instance().find<SlopeTranslation>()->Calcbox->picture();
    EXPECT_EQ(zv::test::FitFindings(calc, QRectF(QPointF(0, 0), QSizeF(calc.pixelSize())))
                  .filter(QStringLiteral("the working")),
              QStringList());
    const zv::Picture& page = zv::WindowRegistry::instance().find<SlopeTranslation>()->Picture1->picture();
    EXPECT_EQ(zv::test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize()))), QStringList());
  }
  // The default point stands at picture (396, 238.53), drawn 40 to the right.
  SlopeTranslation& w = open(2);
  const std::vector<DrawCall> dots = w.Picture1->picture().calls(DrawKind::Circle);
  bool found = false;
  for (const DrawCall& d : dots) found = found || (d.x == 396 && std::abs(d.y - 238.53) < 0.7);
  EXPECT_TRUE(found);
}

TEST_F(SlopeTranslationTest, TheBoxIsTranslatedAndReflectedOnTheGrid) {
  const zv::test::PageCase cases[] = {
      {"TranslationDefaults",
       4,
       {},
       {"Start position x = (-9)", "Start position y = (-7)", "Box height = 2", "Box width = 4",
        "Translated amount x1 = (-3)", "Translated amount y1 = 6", "Translated Position  x + x1 = (-12)",
        "Translated Position  y + y1 = (-1)", "(-9),(-7)", "(-12),(-1)",
        "All the points are translated to other points",
        "Where \u00B1x and \u00B1y indicate x and y positions on a grid."}},
      {"TranslationByNothing", 4, {{4, "0"}, {5, "0"}}, {"(-9),(-7)", "(-9),(-7)"}},
      {"ReflectionDefaults",
       5,
       {},
       {"(-9),(-7)", "+y - (-y) Mirror line = 9,(-7)", "(-x) - x Mirror line = (-9),7", "9,(-7)", "(-9),7",
        "Reflection is a mirror image of object or shape.",
        "Axes \u00B1x and \u00B1y form the mirror lines."}},
      {"ReflectionFromTheAxis", 5, {{0, "0"}}, {"0,(-7)", "0,(-7)", "0,7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<SlopeTranslation>(c);
  }
  // The blue box covers grid x -9 to -5 from the start corner; the red one lies 3 left.
  SlopeTranslation& w = open(4);
  std::vector<DrawCall> boxes = w.Picture1->picture().calls(DrawKind::FilledBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_DOUBLE_EQ(boxes[0].x, 196 - 9 * 12);
  EXPECT_DOUBLE_EQ(boxes[0].x2 - boxes[0].x, 48);
  EXPECT_DOUBLE_EQ(boxes[1].x, 196 - 12 * 12);
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y, 24, 0.01);
  // A redraw keeps the start corner as typed.
  open(5);
  type(w, 0, "3");
  w.results();
  EXPECT_EQ(w.StartX, 3);
  EXPECT_EQ(w.InputLabel(0).caption(), "3");
}

// Each image's label stands at the corner whose coordinates it writes, the start corner's mirror
// image marked by its cross: the top-right corner of the image in the y axis, the lower-left one of
// the image in the x axis (they stood at each image's top-left corner, "(-9),7" at (-9, 9)).
TEST_F(SlopeTranslationTest, EachReflectionsLabelStandsAtTheCornerItNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QString start, inY, inX;  // the labels of the start corner and of the images in the y and x axes
  };
  const Case cases[] = {
      {"Defaults", {}, "(-9),(-7)", "9,(-7)", "(-9),7"},
      {"LargeBox", {{2, "5"}, {3, "5"}}, "(-9),(-7)", "9,(-7)", "(-9),7"},
      {"NarrowBoxNearTheYAxis", {{0, "-2"}, {2, "1"}}, "(-2),(-7)", "2,(-7)", "(-2),7"},
      {"AboveTheXAxis", {{0, "3"}, {1, "10"}}, "3,10", "(-3),10", "3,(-10)"},
      {"AcrossTheYAxis", {{0, "-1"}}, "(-1),(-7)", "1,(-7)", "(-1),7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlopeTranslation& w = open(5);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    const auto image = [&](int32_t colour) {
      for (const DrawCall& box : w.Picture1->picture().calls(DrawKind::Box))
        if (box.colour == zv::ConsoleColour(colour))
          return QRectF(QPointF(box.x, box.y), QPointF(box.x2, box.y2)).normalized();
      ADD_FAILURE() << "no image in colour " << colour;
      return QRectF();
    };
    const struct {
      QRectF box;
      QString label;
      QPointF named;
    } images[] = {{image(12), c.inY, image(12).topRight()}, {image(2), c.inX, image(2).bottomLeft()}};
    // The start corner's label, beside a box too narrow for it, kept off the images (it ran over
    // the image in the y axis and its cross).
    const QRectF start = zv::test::TextBox(textCall(w, c.start));
    for (const auto& im : images)
      EXPECT_FALSE(start.intersects(im.box.adjusted(-6, -6, 6, 6))) << im.label.toStdString();
    for (const auto& im : images) {
      SCOPED_TRACE(im.label.toStdString());
      const QRectF label = zv::test::TextBox(textCall(w, im.label));
      const auto reach = [&](QPointF corner) {
        return std::hypot(std::max({label.left() - corner.x(), 0.0, corner.x() - label.right()}),
                          std::max({label.top() - corner.y(), 0.0, corner.y() - label.bottom()}));
      };
      for (const QPointF corner :
           {im.box.topLeft(), im.box.topRight(), im.box.bottomLeft(), im.box.bottomRight()})
        if (corner != im.named) EXPECT_LE(reach(im.named), reach(corner)) << corner.x() << "," << corner.y();
    }
  }
}

TEST_F(SlopeTranslationTest, EachBoxLabelFitsItsBoxOrStandsBesideIt) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QString start, moved;  // the labels of the blue and the red box
  };
  const Case cases[] = {
      {"Defaults", {}, "(-9),(-7)", "(-12),(-1)"},
      {"TwoDigitsEachWay",
       {{0, "-12"}, {1, "-12"}, {2, "5"}, {4, "2"}, {5, "2"}},
       "(-12),(-12)",
       "(-10),(-10)"},
      {"ANarrowBox", {{2, "1"}}, "(-9),(-7)", "(-12),(-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlopeTranslation& w = open(4);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    // The blue and the red box; a label's ground is in the page's colour.
    std::vector<DrawCall> boxes;
    for (const DrawCall& box : w.Picture1->picture().calls(DrawKind::FilledBox))
      if (box.colour != w.Picture1->picture().backColor()) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 2u);
    const QString labels[] = {c.start, c.moved};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(labels[i].toStdString());
      const QRectF label = zv::test::TextBox(textCall(w, labels[i]));
      const double left = std::min(boxes[i].x, boxes[i].x2), right = std::max(boxes[i].x, boxes[i].x2);
      const bool within = label.left() >= left && label.right() <= right;
      EXPECT_TRUE(within || label.left() >= right)
          << label.left() << " " << label.right() << " box " << left << " " << right;
    }
  }
}

TEST_F(SlopeTranslationTest, ExtremeValuesNeverBreakAPage) {
  zv::test::CheckExtremeValues<SlopeTranslation>(6);
}

// A base much shorter than the rise has the rise BC running through the angle at A: the angle's
// symbol stands out along its line past BC, on neither BC nor the slope.
TEST_F(SlopeTranslationTest, TheAngleSymbolStandsClearOfAShortBasesRise) {
  for (const int32_t subTopic : {0, 1}) {
    SCOPED_TRACE(subTopic);
    SlopeTranslation& w = zv::test::OpenTyped<SlopeTranslation>({"ShortBase", subTopic, {{0, "0.35"}}});
    EXPECT_TRUE(zv::test::NoLineThrough(w.Picture1->picture(), zv::AngleLetter()));
  }
}
}  // namespace
