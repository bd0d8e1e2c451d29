// The triangle ratios window: its input pairs and limits, the pages of its eight sub-topics with
// their calculation pages, the right triangle and the tangent figure, and the values it keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "framework/Degrees.h"
#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/TriangleRatios.h"

namespace {

using zv::TriangleRatios;
using zv::test::PageCase;

using namespace zv::test::signs;

class TriangleRatiosTest : public zv::test::TopicWindowTest<TriangleRatios> {};

bool HasLine(const zv::Picture& picture, double x1, double y1, double x2, double y2) {
  for (const zv::DrawCall& c : picture.calls(zv::DrawKind::Line))
    if (std::fabs(c.x - x1) < 0.5 && std::fabs(c.y - y1) < 0.5 && std::fabs(c.x2 - x2) < 0.5 &&
        std::fabs(c.y2 - y2) < 0.5)
      return true;
  return false;
}

TEST_F(TriangleRatiosTest, TheContentsTreeOpensTheChosenSubTopic) {
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(55));
  auto* window = zv::WindowRegistry::instance().find<TriangleRatios>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(zv::SubTopic[TriangleRatios::Slot], 7);
  EXPECT_EQ(window->caption(), QStringLiteral("TRIANGLE RATIOS:   Tangent Properties."));
}

TEST_F(TriangleRatiosTest, EachSubTopicShowsTwoPairsTheEditorButtonAndItsTools) {
  struct Case {
    int32_t subTopic;
    QStringList buttons, labels;
  };
  const QString length = "Length.", angle = "Positive Angle.", x = "angle " + kAngle;
  const Case cases[] = {
      {0, {"opposite", "adjacent"}, {"3cm", "4cm"}},   {1, {"opposite", "hypotenuse"}, {"3cm", "5cm"}},
      {2, {"adjacent", "hypotenuse"}, {"4cm", "5cm"}}, {3, {"opposite", "adjacent"}, {"3cm", "4cm"}},
      {4, {"hypotenuse", x}, {"5cm", " 60" + kDeg}},   {5, {"hypotenuse", x}, {"5cm", " 60" + kDeg}},
      {6, {"adjacent", x}, {"4cm", " 60" + kDeg}},     {7, {"Radius", x}, {"80cm", " 60" + kDeg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    TriangleRatios& window = open(c.subTopic);
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, {length, c.subTopic < 4 ? length : angle});
    EXPECT_FALSE(window.Trigger(0).isHidden());
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(window.Trigger(1).isHidden());
    EXPECT_EQ(zv::ToolbarFlags[TriangleRatios::Slot],
              zv::ToolPrint | zv::ToolCopy | zv::ToolNotes | zv::ToolCalculations);
  }
}

TEST_F(TriangleRatiosTest, PagesWorkTheDefaultsAndTypedValues) {
  const QString sine = "Sin (60) ", third = "Third angle";
  const PageCase cases[] = {
      {"PythagorasDefaults",
       0,
       {},
       {"opposite = 3cm", "adjacent = 4cm", "hypotenuse = 5cm"},
       {"a" + kSquared + " = 5" + kSquared + " - 4" + kSquared + " = 9",
        "b" + kSquared + " = 5" + kSquared + " - 3" + kSquared + " = 16",
        "c" + kSquared + " = 3" + kSquared + " + 4" + kSquared + " = 25", "= 3", "= 4", "= 5"}},
      {"PythagorasPastTheSingleRange",
       0,
       {{0, "3e38"}, {1, "3e38"}},
       {},
       {},
       {"hypotenuse = ", "c" + kSquared + " = 3"}},
      {"PythagorasWithNoSides", 0, {{0, "0"}, {1, "0"}}, {"hypotenuse = 0cm"}, {"= 0"}},
      // The root of 29 written to two decimals is about it, on the page and in the working.
      {"PythagorasOfARoundedHypotenuse",
       0,
       {{0, "2"}, {1, "5"}},
       {"hypotenuse \u2248 5.39cm"},
       {"\u2248 2", "\u2248 5", "\u2248 5.39"},
       {"hypotenuse = "}},
      // A rounded angle, ratio or side is about its figure, not equal to it.
      {"SineDefaults",
       1,
       {},
       {"angle " + kAngle + " \u2248 36.87" + kDeg},
       {"= 0.60", "\u2248 36.87" + kDeg}},
      {"SineUpright", 1, {{0, "5"}}, {"hypotenuse", "opposite", "angle " + kAngle + " = 90" + kDeg}, {"= 1"}},
      {"SineOfATypedOpposite", 1, {{0, "2"}}, {"opposite = 2cm"}},
      {"CosineDefaults", 2, {}, {"adjacent = 4cm", "angle " + kAngle + " \u2248 36.87" + kDeg}, {"= 0.80"}},
      // A ratio past a double's digits only rounds to its figure: 3 over 99.9999999999999 is
      // 0.03000000000000003 (it wrote "= 0.03"), 3 over 999999999999999 not the 15-place figure.
      {"SineOfAFifteenFigureHypotenuse", 1, {{1, "99.9999999999999"}}, {}, {"\u2248 0.03"}},
      {"SineOfAHugeHypotenuse", 1, {{1, "999999999999999"}}, {}, {"\u2248 0.000000000000003"}},
      {"CosineOfAFifteenFigureHypotenuse", 2, {{1, "99.9999999999999"}}, {}, {"\u2248 0.04"}},
      {"CosineWithNoSides", 2, {{0, "0"}, {1, "0"}}, {"adjacent = 0cm", "hypotenuse = 0cm"}, {}, {kDeg}},
      {"TangentDefaults",
       3,
       {},
       {"angle " + kAngle + " \u2248 36.87" + kDeg},
       {") \u2248 36.87" + kDeg, third + " \u2248 180 - (36.87 + 90) = 53.13"}},
      {"TangentUpright", 3, {{1, "0"}}, {"angle " + kAngle + " = 90" + kDeg}},
      {"TangentWithNoSides", 3, {{0, "0"}, {1, "0"}}, {}, {}, {kDeg, third}},
      {"OppositeBySin",
       4,
       {},
       {"opposite \u2248 4.33cm"},
       {sine + "\u2248 0.866025", sine + kTimes + " 5 \u2248 4.33cm"},
       {".866025403784439"}},
      // The angle a blank after its "=" ("angle = 60°" wrote the whole angle's own blank too).
      {"OppositeBySinWritesTheAngle", 4, {}, {"angle = 60" + kDeg}},
      {"AdjacentByCosWritesTheAngle", 5, {}, {"angle = 60" + kDeg}},
      {"OppositeByTanWritesTheAngle", 6, {}, {"angle = 60" + kDeg}},
      {"OppositeBySinAt30", 4, {{1, "30"}}, {"opposite = 2.50cm"}, {"Sin (30) = 0.50"}},
      // A ratio too small for six decimals is in standard form, never "≈ 0".
      {"OppositeBySinOfAHairlineAngle",
       4,
       {{1, "0.00001"}},
       {},
       {"Sin (0.00001) \u2248 1.745329 \u00D7 10\u207B\u2077"}},
      {"AdjacentByCosOfAHairBelowARightAngle",
       5,
       {{0, "999999999999999"}, {1, "89.9999999999999"}},
       {},
       {"Cos (89.9999999999999) \u2248 1.745329 \u00D7 10\u207B\u00B9\u2075"}},
      {"AdjacentByCos", 5, {}, {"adjacent = 2.50cm"}, {"Cos (60) " + kTimes + " 5 = 2.50cm"}},
      // A sine or cosine but 0, 1/2 and 1 is irrational: so is the side, though the double of
      // Sin 89.9999999999999 reads back 1 (it wrote "= 1" and "opposite = 5cm").
      {"OppositeBySinJustShortOf90",
       4,
       {{1, "89.9999999999999"}},
       {"opposite \u2248 5cm"},
       {"Sin (89.9999999999999) \u2248 1", "Sin (89.9999999999999) " + kTimes + " 5 \u2248 5cm"}},
      // Half a typed hypotenuse with every digit it holds (it wrote "= 50cm" and "= 5000000000km").
      {"AdjacentByCosOfAFifteenFigureHypotenuse",
       5,
       {{0, "99.9999999999999"}},
       {"adjacent = 49.99999999999995cm"},
       {"Cos (60) " + kTimes + " 99.9999999999999 = 49.99999999999995cm"}},
      {"AdjacentByCosOfAHugeHypotenuse",
       5,
       {{0, "999999999999999"}},
       {"adjacent = 4999999999.999995km"},
       {"Cos (60) " + kTimes + " 999999999999999 = 499999999999999.5cm", "= 4999999999.999995km"}},
      {"AdjacentByCosAt90", 5, {{1, "90"}}, {"hypotenuse", "adjacent", "adjacent = 0cm"}},
      {"OppositeByTan", 6, {}, {"opposite \u2248 6.93cm"}, {"Tan (60) " + kTimes + " 4 \u2248 6.93cm"}},
      // Tan 90° has no value: said in words, where the side and the working were left blank.
      {"OppositeByTanAt90HasNoSide",
       6,
       {{1, "90"}},
       {"opposite: none, Tan 90" + kDeg + " has no value."},
       {"Tan (90): a division by 0 has no value."},
       {"opposite = 3", "Tan (90) ="}},
      {"TangentPropertiesDefaults",
       7,
       {},
       {kAngle + " = 60" + kDeg, "a = 30" + kDeg, "Radius = 80cm", "d = 1.60m"},
       {"= 160cm = 1.60m"}},
      {"TangentPropertiesPastTheSingleRange", 7, {{0, "3e38"}}, {"a = 30" + kDeg}, {"Sin(30)"}, {"d = "}},
      {"TangentPropertiesRadius", 7, {{0, "100"}}, {"d = 2m"}, {"100", "Sin(30)", "= 200cm = 2m"}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zv::test::RunPageCase<TriangleRatios>(c).empty());
  }
}

// Each line of working holds for the figures it writes, at values where it once did not: a
// hypotenuse written with the digits its legs' squares need, a ratio with the digits its inverse
// needs, typed values as typed and the angle typed kept as typed.
TEST_F(TriangleRatiosTest, WorkingHoldsForTheFiguresItWrites) {
  const QString sq = kSquared;
  const PageCase cases[] = {
      // 5.19² - 4² is 10.94; 5.186² - 4² is 10.894596, about the 10.89 of 3.3².
      {"PythagorasOfAnIrrationalHypotenuse",
       0,
       {{0, "3.3"}},
       {"hypotenuse \u2248 5.19cm"},
       {"a" + sq + " \u2248 5.186" + sq + " - 4" + sq + " \u2248 10.89",
        "b" + sq + " \u2248 5.186" + sq + " - 3.30" + sq + " \u2248 16",
        "c" + sq + " = 3.30" + sq + " + 4" + sq + " = 26.89", "\u2248 3.30", "\u2248 4", "\u2248 5.19"}},
      // The hypotenuse to the decimals of the leg typed with more: at two it was 100000 beside a
      // leg of 99999.999, and 12.35 for a hypotenuse of 12.345. The squares there have sixteen
      // digits (99999.999² is 9999999800.000001): the fifteen written only round them.
      {"PythagorasOfTheLargestLeg",
       0,
       {{0, "99999.999"}},
       {"opposite = 999.99999m", "hypotenuse \u2248 999.99999m"},
       {"a" + sq + " = 99999.99908" + sq + " - 4" + sq + " \u2248 9999999800",
        "c" + sq + " = 99999.999" + sq + " + 4" + sq + " \u2248 9999999816", "\u2248 99999.999", "\u2248 4",
        "\u2248 99999.999"},
       {"100000", "1000m", "= 9999999800", "= 9999999816"}},
      {"PythagorasOfOneLeg",
       0,
       {{0, "12.345"}, {1, "0"}},
       {"hypotenuse = 12.345cm"},
       {"c" + sq + " = 12.345" + sq + " + 0" + sq + " = 152.399025", "= 12.345"},
       {"12.35"}},
      // No fifteen digits of c² hold the 16 of the other leg; a leg in standard form is squared
      // in brackets, not raised to 10 to the 382; its square, rounded, after "≈" (it was "=").
      {"PythagorasAtTheSingleRangesEnd",
       0,
       {{0, "3.402823e+38"}},
       {},
       {"a" + sq + " = c" + sq + " - 4" + sq + " \u2248 1.15792 × 10⁷⁷",
        "b" + sq + " = c" + sq + " - (3.402823 × 10³⁸)" + sq + " = 16",
        "c" + sq + " = (3.402823 × 10³⁸)" + sq + " + 4" + sq + " \u2248 1.15792 × 10⁷⁷"}},
      // The root of 99999999999² + 0.001² is 99999999999 and 5 × 10⁻¹⁸: the page wrote "=" where
      // its working wrote "≈".
      {"PythagorasOfAHairlineLeg",
       0,
       {{0, "99999999999"}, {1, "0.001"}},
       {"hypotenuse \u2248 999999.99999km"},
       {"\u2248 99999999999"},
       {"hypotenuse = "}},
      // 90 - 5.729578 × 10⁻¹³ is 89.9999999999994270422: the 16 digits written only round it.
      {"TangentOfAHairlineAngle",
       3,
       {{0, "0.001"}, {1, "99999999999"}},
       {},
       {"Third angle \u2248 180 - (5.729578 × 10⁻¹³ + 90) \u2248 89.99999999999943"},
       {"+ 90) = "}},
      // Sin^-1(0.67) is 42.07°.
      {"SineOfTwoThirds", 1, {{0, "2"}, {1, "3"}}, {}, {"\u2248 0.6667", "(0.6667)", "\u2248 41.81" + kDeg}},
      {"CosineOfTwoThirds",
       2,
       {{0, "2"}, {1, "3"}},
       {},
       {"\u2248 0.6667", "(0.6667)", "\u2248 48.19" + kDeg}},
      // tan^-1(1.13 / 4) is 15.78°.
      {"TangentOfAThirdDecimal", 3, {{0, "1.125"}}, {}, {"1.125", "4", ") \u2248 15.71" + kDeg}},
      {"OppositeBySinAtAThirdDecimal",
       4,
       {{1, "45.125"}},
       {},
       {"Sin (45.125) \u2248 0.708648", "Sin (45.125) " + kTimes + " 5 \u2248 3.54cm"}},
      // 100.13 × Cos 30 is 86.7151.
      {"AdjacentByCosOfAThirdDecimal",
       5,
       {{0, "100.125"}, {1, "30"}},
       {},
       {"Cos (30) " + kTimes + " 100.125 \u2248 86.71cm"}},
      {"OppositeByTanAtAThirdDecimal",
       6,
       {{1, "45.125"}},
       {},
       {"Tan (45.125) " + kTimes + " 4 \u2248 4.02cm"}},
      // 80.13 over Sin 30 is 160.26.
      {"TangentPropertiesOfAThirdDecimal",
       7,
       {{0, "80.125"}},
       {},
       {"80.125", "Sin(30)", "= 160.25cm \u2248 1.60m"}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zv::test::RunPageCase<TriangleRatios>(c).empty());
  }
}

// With no adjacent side the tangent's ratio divides by zero: said in words, the inverse and the
// third angle left out, and no fraction half written.
TEST_F(TriangleRatiosTest, TangentWithNoAdjacentSaysTheRatioHasNoValue) {
  struct Case {
    const char* name;
    const char* opposite;
    QStringList calc;
  };
  const QString from = "From trigonometric tables or using calculator.";
  const Case cases[] = {
      {"Upright",
       "3",
       {from, "Tan " + kAngle + " = 3 " + kDivide + " 0: a division by 0 has no value.",
        "The opposite side stands upright: angle " + kAngle + " = 90" + kDeg}},
      {"NoSides", "0", {from, "Tan " + kAngle + " = 0 " + kDivide + " 0: a division by 0 has no value."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangleRatios& window = open(3);
    type(window, 0, QString::fromLatin1(c.opposite));
    type(window, 1, "0");
    EXPECT_EQ(calcTexts(window), c.calc);
    EXPECT_TRUE(window.Calcbox->picture().calls(zv::DrawKind::Line).empty()) << "a fraction bar";
  }
}

// Sides of 0 and results past the largest number: the page says so in words, where it claimed a
// right angle for no triangle, called Tan 89.999° valueless, or left a result blank.
TEST_F(TriangleRatiosTest, NoTriangleAndResultsTooLargeAreSaidInWords) {
  const QString none = "With lengths of 0 there is no triangle to draw.";
  const QString noValue = ": a division by 0 has no value.",
                largest = "340282300000000000000000000000000000000";
  const PageCase cases[] = {
      {"SineWithNoSides", 1, {{0, "0"}, {1, "0"}}, {none}, {noValue}, {kDeg}},
      {"CosineWithNoSides", 2, {{0, "0"}, {1, "0"}}, {none}, {noValue}, {kDeg}},
      {"TangentWithNoSides", 3, {{0, "0"}, {1, "0"}}, {none}},
      {"OppositeBySinOfNoHypotenuse", 4, {{0, "0"}}, {"opposite = 0cm", none}},
      {"AdjacentByCosOfNoHypotenuse", 5, {{0, "0"}}, {"adjacent = 0cm", none}},
      {"OppositeByTanOfNoAdjacent", 6, {{0, "0"}}, {"opposite = 0cm", none}},
      {"OppositeByTanPastTheLargest",
       6,
       {{0, largest}, {1, "89.999"}},
       {"opposite: too large to write."},
       {"Tan (89.999) \u2248 57295.779507",
        "Tan (89.999) " + kTimes + " 3.402823 × 10³⁸ is too large to write."},
       {"has no value"}},
      {"PythagorasPastTheLargest",
       0,
       {{0, largest}, {1, largest}},
       {"hypotenuse: too large to write."},
       {"c = the root of a" + kSquared + " + b" + kSquared + " is too large to write."}},
      {"TangentPropertiesPastTheLargest",
       7,
       {{0, largest}},
       {"d: too large to write."},
       {"is too large to write."}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zv::test::RunPageCase<TriangleRatios>(c).empty());
  }
}

// A right angle stands the hypotenuse upright on every page (the cosine of an adjacent side of 0
// drew nothing and said nothing); with no sides there is no line at all (a hypotenuse of 0 was
// drawn 100 units long).
TEST_F(TriangleRatiosTest, UprightFigureOnlyWhereTheHypotenuseHasALength) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    bool upright;
  };
  const Case cases[] = {
      {"SineOfAnUprightSide", 1, {{0, "5"}}, true},
      {"SineWithNoSides", 1, {{0, "0"}, {1, "0"}}, false},
      {"CosineOfNoAdjacent", 2, {{0, "0"}}, true},
      {"CosineWithNoSides", 2, {{0, "0"}, {1, "0"}}, false},
      {"OppositeBySinAt90", 4, {{1, "90"}}, true},
      {"AdjacentByCosAt90", 5, {{1, "90"}}, true},
      {"AdjacentByCosOfNoHypotenuse", 5, {{0, "0"}}, false},
      {"TangentOfNoAdjacent", 3, {{1, "0"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangleRatios& window = zv::test::OpenTyped<TriangleRatios>({c.name, c.subTopic, c.typed});
    EXPECT_EQ(HasLine(window.Picture1->picture(), 150, 200, 150, 100), c.upright);
  }
}

TEST_F(TriangleRatiosTest, BoundsClampTypedValuesWithTheRangeMessage) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int16_t index;
    QString typed, label, message;
  };
  const QString restricted = "Your input value is out of range and has been restricted to ";
  const Case cases[] = {
      {"OppositeAtMostHypotenuse", 1, 0, "7", "5cm", restricted + "5cm"},
      {"HypotenuseAtLeastOpposite", 1, 1, "2", "3cm",
       "Your input value is out of range and must be greater than or equal to 3cm"},
      {"AdjacentAtMostHypotenuse", 2, 0, "9", "5cm", restricted + "5cm"},
      {"AngleAtMost90", 4, 1, "120", " 90" + kDeg, restricted + " 90" + kDeg},
      {"AngleAtMost75", 7, 1, "80", " 75" + kDeg, restricted + " 75" + kDeg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangleRatios& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    type(window, c.index, c.typed);
    EXPECT_EQ(window.InputLabel(c.index).caption(), c.label);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, c.message);
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  }
}

TEST_F(TriangleRatiosTest, ComputedValuesLastWhileTheSubTopicStaysOpen) {
  TriangleRatios& window = open(5);
  EXPECT_DOUBLE_EQ(window.Adjacent, 2.5);
  EXPECT_NEAR(window.Opposite, 4.330127, 1e-6);
  EXPECT_NEAR(window.AngleX, 60, 1e-9);
  const QStringList before = pageTexts(window);
  window.results();
  EXPECT_EQ(pageTexts(window), before);
  // Another sub-topic starts from the defaults again.
  open(0);
  EXPECT_DOUBLE_EQ(window.Opposite, 3);
  EXPECT_DOUBLE_EQ(window.Adjacent, 4);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(window), {"hypotenuse = 5cm"}));
}

TEST_F(TriangleRatiosTest, TheRightTriangleSpans350UnitsWithItsAngleMarked) {
  TriangleRatios& window = open(1);
  const zv::Picture& page = window.Picture1->picture();
  EXPECT_TRUE(HasLine(page, 250, 260, 450, 260));  // adjacent
  EXPECT_TRUE(HasLine(page, 450, 260, 450, 110));  // opposite
  EXPECT_TRUE(HasLine(page, 450, 110, 250, 260));  // hypotenuse
  const auto arcs = page.calls(zv::DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].radius, 200.0 / 3, 1e-4);
  EXPECT_NEAR(arcs[0].end, std::atan(0.75), 1e-6);
  // Scaling both legs keeps the picture.
  type(window, 1, "50");
  type(window, 0, "30");
  EXPECT_TRUE(HasLine(window.Picture1->picture(), 450, 260, 450, 110));
}

// A side at the largest value: the triangle stays on the page (it rose 90 units past its top
// on "Cosine") and its angle's arc is the angle, not the whole circle a tiny angle drew.
TEST_F(TriangleRatiosTest, ALongSideKeepsTheTriangleOnThePageAndItsArcTheAngle) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int16_t index;
  };
  const Case cases[] = {
      {"SineLongHypotenuse", 1, 1},  {"CosineLongHypotenuse", 2, 1},
      {"TangentLongOpposite", 3, 0}, {"TangentLongAdjacent", 3, 1},
      {"Defaults", 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangleRatios& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    if (c.index >= 0) type(window, c.index, "3.402823E+38");
    const zv::Picture& page = window.Picture1->picture();
    for (const zv::DrawCall& line : page.calls(zv::DrawKind::Line)) {
      EXPECT_GE(std::fmin(line.y, line.y2), 0);
      EXPECT_LE(std::fmax(line.x, line.x2), 702);
    }
    for (const zv::DrawCall& arc : page.calls(zv::DrawKind::Arc))
      EXPECT_NEAR(zv::test::ArcSweep(arc), window.AngleX * zv::RadiansPerDegree, 0.01);
  }
}

TEST_F(TriangleRatiosTest, TangentsTouchTheCircleAtTheDefaultAngle) {
  TriangleRatios& window = open(7);
  const zv::Picture& page = window.Picture1->picture();
  // The guides from the two tangent points, then the tangents from their ends to C at (310, 150).
  bool upper = false, lower = false;
  for (const zv::DrawCall& c : page.calls(zv::DrawKind::Line)) {
    upper = upper || (c.x == 190 && c.y == 81);
    lower = lower || (c.x == 190 && c.y == 219);
  }
  EXPECT_TRUE(upper);
  EXPECT_TRUE(lower);
  EXPECT_EQ(textCall(window, "C").x, 330);
  // The radius changes the numbers, never the picture.
  const auto lines = page.calls(zv::DrawKind::Line).size();
  type(window, 0, "250");
  EXPECT_EQ(window.Picture1->picture().calls(zv::DrawKind::Line).size(), lines);
  EXPECT_EQ(textCall(window, "C").x, 330);
}

// The formula for d is Radius over Sin(a), with no full stop inside it ("Radius." before).
TEST_F(TriangleRatiosTest, TheTangentDistanceFormulaHasNoStrayFullStop) {
  TriangleRatios& window = open(7);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(window), {"d", "Radius", "Sin(a)"}));
  EXPECT_FALSE(pageTexts(window).contains("Radius."));
}

// Tangent Properties at a narrow angle: the arcs at X are the angle, not a whole circle, and the
// angles' names keep clear of the arcs at both ends of X-C.
TEST_F(TriangleRatiosTest, TangentPropertiesAtANarrowAngleFits) {
  for (const char* angle : {"0.5", "1", "5", "20", "40"}) {
    SCOPED_TRACE(angle);
    TriangleRatios& window = open(7);
    type(window, 1, angle);
    EXPECT_TRUE(zv::test::Fits(window.Picture1->picture()));
  }
}

TEST_F(TriangleRatiosTest, TheEditorButtonOpensTheEditorAndLeavesThePage) {
  int opened = 0;
  zv::WindowHooks hooks = zv::SetWindowHooks({});
  hooks.showEquationEditor = [&] { ++opened; };
  zv::SetWindowHooks(hooks);
  TriangleRatios& window = open(3);
  const QStringList before = pageTexts(window);
  window.Trigger(0).click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(pageTexts(window), before);
}

TEST_F(TriangleRatiosTest, NotesFollowTheSubTopic) {
  TriangleRatios& window = open(2);
  window.TheoryButton();
  EXPECT_TRUE(zv::TheoryText1.startsWith("In trigonometry"));
  EXPECT_TRUE(zv::TheoryText1.endsWith("angle " + kAngle + "."));
  EXPECT_TRUE(zv::TheoryText4.contains("90" + kDeg));
  open(0).TheoryButton();
  EXPECT_EQ(zv::TheoryText2, "Any side length can be found by transposing the formula.");
  EXPECT_TRUE(zv::TheoryText3.isEmpty());
}

// With both legs 0 the Pythagorean page says there is no triangle instead of piling the three
// squares' names on one point; with a hypotenuse past the number range its name stands off the
// hypotenuse, not on it.
TEST_F(TriangleRatiosTest, PythagorasWithoutAFigureOrAHypotenuseKeepsItsNamesClear) {
  TriangleRatios& none = zv::test::OpenTyped<TriangleRatios>({"NoSides", 0, {{0, "0"}, {1, "0"}}});
  const QStringList texts = pageTexts(none);
  EXPECT_TRUE(texts.contains(QStringLiteral("With lengths of 0 there is no triangle to draw.")));
  for (const char* name : {"opposite", "adjacent", "hypotenuse"})
    EXPECT_FALSE(texts.contains(QLatin1String(name)));
  TriangleRatios& longest =
      zv::test::OpenTyped<TriangleRatios>({"Largest", 0, {{0, "3.402823e+38"}, {1, "3.402823e+38"}}});
  EXPECT_TRUE(zv::test::NoLineThrough(longest.Picture1->picture(), QStringLiteral("hypotenuse")));
}

// The forms of the theorem are read as they stand, never with a side's name set level with them:
// the large square of an adjacent side of 5 or 7.125 put "adjacent" beside "a =", read "adjacent
// a = √(c² - b²)", though a is the opposite side.
TEST_F(TriangleRatiosTest, PythagorasFormsAreReadApartFromTheSidesNames) {
  const QString root = QStringLiteral("\u221A");
  const QStringList forms = {"a = " + root + "(c" + kSquared + " - b" + kSquared + ")",
                             "b = " + root + "(c" + kSquared + " - a" + kSquared + ")",
                             "c = " + root + "(a" + kSquared + " + b" + kSquared + ")"};
  for (const auto& [opposite, adjacent] : {std::pair{"3", "4"}, {"5", "5"}, {"12.345", "7.125"}}) {
    SCOPED_TRACE(adjacent);
    const QStringList lines =
        zv::test::ProbeReading({"--node", "48", "--type", QStringLiteral("0=") + opposite, "--type",
                                QStringLiteral("1=") + adjacent});
    EXPECT_TRUE(zv::test::InOrder(lines, forms));
    EXPECT_TRUE(lines.contains(QStringLiteral("adjacent"))) << lines.join(QLatin1Char('\n')).toStdString();
  }
}
}  // namespace
