// The circle angles window: its input pairs, buttons and limits, the pages on typed values, the
// random pages (a new figure when asked for, within its bounds) and the arcs from typed angles.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "framework/Degrees.h"
#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/CircleAngles.h"

namespace {

using zv::CircleAngles;
using zv::test::PageCase;

using namespace zv::test::signs;

class CircleAnglesTest : public zv::test::TopicWindowTest<CircleAngles> {
 protected:
  void SetUp() override {
    zv::test::TopicWindowTest<CircleAngles>::SetUp();
    // The world's fixed clock, and this file's sequence: the random pages draw the same figures
    // on every run.
    seedRandom(5);
  }
  // The number in the first page text that starts with `prefix`; NaN when there is none.
  static double shownNumber(const QStringList& texts, const QString& prefix) {
    for (const QString& t : texts)
      if (t.startsWith(prefix)) return t.mid(prefix.size()).remove(kDeg).toDouble();
    ADD_FAILURE() << "no text starting \"" << prefix.toStdString() << "\"";
    return std::nan("");
  }
  // The arc drawn about the picture point (x, y) in `colour`.
  static const zv::DrawCall* arcAt(const zv::Picture& page, double x, double y, int32_t colour) {
    for (const zv::DrawCall& c : page.log())
      if (c.kind == zv::DrawKind::Arc && std::fabs(c.x - x) < 0.5 && std::fabs(c.y - y) < 0.5 &&
          c.colour == zv::ColourFromNumber(colour))
        return &c;
    return nullptr;
  }
};

TEST_F(CircleAnglesTest, TheContentsTreeOpensTheChosenSubTopic) {
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(113));
  auto* window = zv::WindowRegistry::instance().find<CircleAngles>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(zv::SubTopic[CircleAngles::Slot], 12);
  EXPECT_EQ(window->caption(), QStringLiteral("CIRCLE ANGLES:   Cyclic Quadrilaterals."));
}

TEST_F(CircleAnglesTest, EachSubTopicShowsItsPairsButtonAndTools) {
  struct Case {
    int32_t subTopic;
    QStringList buttons, labels;
    QString trigger;  // empty: hidden
    bool calc;
  };
  const QString editor = "Equation Editor", next = "Next Example";
  const Case cases[] = {
      {0, {"Diameter"}, {"2.64m"}, editor, true},
      {1, {"Radius"}, {"55cm"}, editor, true},
      {2, {"Radius", "Angle"}, {"25cm", " 35" + kDeg}, editor, true},
      {3, {}, {}, next, false},
      {4, {}, {}, next, false},
      {5, {}, {}, next, true},
      {6, {}, {}, next, false},
      {7, {}, {}, next, true},
      {8, {}, {}, next, true},
      {9, {"angle a"}, {" 48" + kDeg}, {}, true},
      {10, {"Start angle", "End angle"}, {" 50" + kDeg, " 285" + kDeg}, {}, true},
      {11, {"Start angle", "End angle"}, {" 50" + kDeg, " 285" + kDeg}, {}, true},
      {12,
       {"Position A", "Position B", "Position C", "Position D"},
       {" 35" + kDeg, " 105" + kDeg, " 173" + kDeg, " 264" + kDeg},
       editor,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    CircleAngles& window = open(c.subTopic);
    QStringList keys;
    for (int i = 0; i < c.buttons.size(); ++i)
      keys << ((c.subTopic <= 1 || (c.subTopic == 2 && i == 0)) ? "Length." : "Positive Angle.");
    zv::test::ExpectInputPairs(window, c.buttons, c.labels, keys);
    EXPECT_EQ(window.Trigger(0).isHidden(), c.trigger.isEmpty());
    if (!c.trigger.isEmpty()) {
      EXPECT_EQ(window.Trigger(0).text(), c.trigger);
    }
    EXPECT_EQ(zv::ToolbarFlags[CircleAngles::Slot],
              zv::ToolPrint | zv::ToolCopy | zv::ToolNotes | (c.calc ? zv::ToolCalculations : 0));
  }
}

TEST_F(CircleAnglesTest, PagesWorkTheDefaultsAndTypedValues) {
  const QString distance = "Distance ";
  const PageCase cases[] = {
      {"Radius", 0, {}, {"Diameter = 2.64m", "Radius = 1.32m"}, {"264", "2", "= 132cm = 1.32m"}},
      // Half a typed diameter with every decimal it holds, on its line as in the working.
      {"RadiusOfAThirdDecimal",
       0,
       {{0, "12.345"}},
       {"Diameter = 12.345cm", "Radius = 6.1725cm"},
       {"12.345", "2", "= 6.1725cm"},
       {"6.17cm"}},
      // The largest diameter as typed, not in its seven-digit form 100000.
      {"RadiusOfTheLargestDiameter",
       0,
       {{0, "99999.999"}},
       {"Diameter = 999.99999m", "Radius = 499.999995m"},
       {"99999.999", "2", "= 49999.9995cm = 499.999995m"},
       {"100000", "500m"}},
      // Half a diameter of fifteen figures holds a sixteenth, which was rounded off after "=" (the
      // radius "= 5000000000km").
      {"RadiusOfFifteenFigures",
       0,
       {{0, "999999999999999"}},
       {"Radius = 4999999999.999995km"},
       {"999999999999999", "2", "= 499999999999999.5cm", "= 4999999999.999995km"},
       {"5000000000km"}},
      {"DiameterOfFifteenFigures", 1, {{0, "999999999999999"}}, {"Diameter = 19999999999.99998km"}},
      {"DiameterOfTheLargestRadius",
       1,
       {{0, "99999.999"}},
       {"Radius = 999.99999m", "Diameter = 1.99999998km"}},
      // π and the area it gives are rounded: "≈", not "=" ("pi = 3.141593").
      {"CircleArea",
       1,
       {},
       {"Radius = 55cm", "Diameter = 1.10m", "\u03C0 \u2248 3.141593", "Area \u2248 9503.32cm" + kSquared},
       {"Area = \u03C0 " + kTimes + " 55 " + kTimes + " 55", "\u2248 9503.32cm" + kSquared},
       {"pi = ", "Area = 9503.32"}},
      {"CircleAreaOfNoRadius", 1, {{0, "0"}}, {"Area = 0cm" + kSquared}},
      // The notes beside the figures read as sentences ("a line across circle", "Semi circle").
      {"CircleAreaNotes", 1, {}, {"Diameter is a line across a circle which passes"}, {}, {"across circle"}},
      {"ArcNotes", 4, {}, {"Semicircle is an arc of 180" + kDeg}, {}, {"Semi circle"}},
      // Past the largest number the diameter and the area are said in words, not left out.
      {"CircleAreaPastTheSingleRange",
       1,
       {{0, "3e38"}},
       {"Diameter: too large to write.", "\u03C0 \u2248 3.141593", "Area: too large to write."},
       {"is too large to write."},
       {"Diameter = ", "m" + kSquared}},
      {"CircleAreaInSquareMetres", 1, {{0, "60"}}, {"Area \u2248 1.13m" + kSquared}},
      // A radius of nine digits is worked as typed (it was written 12345680).
      {"CircleAreaOfNineDigits",
       1,
       {{0, "12345678.9"}},
       {},
       {"Area = \u03C0 " + kTimes + " 12345678.90 " + kTimes + " 12345678.90"}},
      {"Chord",
       2,
       {},
       {"Radius = 25cm", "angle " + kAngle + " = 35" + kDeg, "Length of chord ≈ 15.04cm",
        "length of which is usually less than the diameter."},
       {"35", "2", ")" + kSpacedTimes + "25" + kSpacedTimes + "2 ≈ 15.04cm"}},
      {"ChordOfTheLargestRadius",
       2,
       {{0, "99999.999"}, {1, "12.345"}},
       {},
       {"12.345", "2", ")" + kSpacedTimes + "99999.999" + kSpacedTimes + "2 ≈ 21504.44cm"},
       {"100000"}},
      {"ChordOfSixtyIsTheRadius", 2, {{1, "60"}}, {"Length of chord = 25cm"}},
      // Sin(44.5) is no decimal: the chord's figure, which reads back as its double, was written
      // after "=".
      {"ChordOfAnIrrationalSine",
       2,
       {{0, "784058638563"}, {1, "89"}},
       {"Length of chord ≈ 10991079.27km"},
       {")" + kSpacedTimes + "784058638563" + kSpacedTimes + "2", "≈ 1099107927046.27cm"},
       {"= 1099107927046.27cm"}},
      // Past the largest number the chord is said in words, not left out.
      {"ChordPastTheSingleRange",
       2,
       {{0, "340282300000000000000000000000000000000"}, {1, "90"}},
       {"Length of chord: too large to write."},
       {")" + kSpacedTimes + "3.402823 × 10³⁸", "× 2 is too large to write."}},
      {"ChordOfAStraightAngle", 2, {{1, "180"}}, {"Length of chord = 50cm"}},
      // Twice a fifteen-figure radius holds a sixteenth figure: 2 × 10¹⁵cm and 20000000000km
      // only round it.
      {"ChordOfAStraightAngleOfFifteenFigures",
       2,
       {{0, "999999999999999"}, {1, "180"}},
       {"Length of chord = 19999999999.99998km"},
       {")" + kSpacedTimes + "999999999999999" + kSpacedTimes + "2", "= 19999999999.99998km"},
       {"2 × 10¹⁵cm", "= 20000000000km"}},
      // Sin(89.9999999999995) is 1 in a double, yet no decimal: the chord was "= 50cm".
      {"ChordJustShortOfAStraightAngle",
       2,
       {{1, "179.999999999999"}},
       {"Length of chord ≈ 50cm"},
       {")" + kSpacedTimes + "25" + kSpacedTimes + "2 ≈ 50cm"},
       {"= 50cm"}},
      {"CircleTheorem",
       9,
       {},
       {"angle a = 48" + kDeg, "angle b = 90" + kDeg, "angle c = 42" + kDeg, "angle = 'a = 42" + kDeg},
       {"angle 'a = 90 - 48 = 42" + kDeg}},
      {"CircleTheoremHalfDegree", 9, {{0, "47.5"}}, {"angle a = 47.50" + kDeg, "angle c = 42.5" + kDeg}},
      // 90 - 89.999 is 0.001 to the typed decimals, after "=" (a double a little off it took "≈").
      {"CircleTheoremThreeDecimals",
       9,
       {{0, "89.999"}},
       {"angle c = 0.001" + kDeg, "angle = 'a = 0.001" + kDeg},
       {"angle 'a = 90 - 89.999 = 0.001" + kDeg},
       {"≈"}},
      // The working writes a as typed and c with all its decimals: seven digits made them "90 - 90"
      // and "90 - 12.34568 ≈ 77.65432".
      {"CircleTheoremFifteenFigures",
       9,
       {{0, "89.9999999999999"}},
       {"angle a = 89.9999999999999" + kDeg},
       {"angle 'a = 90 - 89.9999999999999 = 0.0000000000001" + kDeg}},
      {"CircleTheoremNineFigures",
       9,
       {{0, "12.3456789"}},
       {},
       {"angle 'a = 90 - 12.3456789 = 77.6543211" + kDeg}},
      // At 0 the chord is the diameter: no triangle, and no angle b of 90 or c of 90 given it.
      {"CircleTheoremNoTriangleAtZero",
       9,
       {{0, "0"}},
       {"angle a = 0" + kDeg, "The chord is the diameter: there is", "no triangle, so no angle b or c.",
        "angle = 'a = 90" + kDeg},
       {"angle 'a = 90 - 0 = 90" + kDeg},
       {"angle b = ", "angle c = "}},
      {"CircumferenceAngle",
       10,
       {},
       {"Start angle 50" + kDeg, "End angle 285" + kDeg, "Circumference angle is obtuse.",
        "angle " + kAngle + " = 117.5" + kDeg},
       {"285 - 50", "2", "= 117.5" + kDeg}},
      // 90 degrees is a right angle, 180 a straight one: neither acute nor obtuse, as they were named.
      {"CircumferenceRightAngle", 10, {{1, "230"}}, {"Circumference angle is a right angle."}, {}, {"acute"}},
      {"CircumferenceAcute", 10, {{1, "200"}}, {"Circumference angle is acute."}},
      // A position at 0 or 360 is the vertex itself: no chord, so no angle (it was 142.5 and 180).
      {"CircumferenceStartOnTheVertex",
       10,
       {{0, "0"}},
       {"A position at 0" + kDeg + " or 360" + kDeg + " is the vertex:",
        "no chord from it, so no circumference angle."},
       {"A position at 0" + kDeg + " or 360" + kDeg + " is the vertex:",
        "no chord from it, so no circumference angle."},
       {"142.5", "obtuse"}},
      {"CircumferenceEndOnTheVertex",
       10,
       {{0, "0"}, {1, "360"}},
       {"no chord from it, so no circumference angle."},
       {},
       {"angle " + kAngle + " = 180", "straight"}},
      // (359.999 - 359.998) / 2 is 0.0005, after "=" as on the subtended angle's page.
      {"CircumferenceOfThreeDecimals",
       10,
       {{0, "359.998"}, {1, "359.999"}},
       {"angle " + kAngle + " = 0.0005" + kDeg},
       {"359.999 - 359.998", "= 0.0005" + kDeg},
       {"≈"}},
      {"StartAfterEndIsExchanged",
       10,
       {{0, "300"}},
       {"Start angle 285" + kDeg, "End angle 300" + kDeg, "angle " + kAngle + " = 7.5" + kDeg}},
      // The typed start of 290 is kept as typed: the next entry works from 290 and 55.7.
      {"ExchangeKeepsWhatWasTyped",
       10,
       {{0, "290"}, {1, "55.7"}},
       {"Start angle 55.70" + kDeg, "End angle 290" + kDeg, "angle " + kAngle + " = 117.15" + kDeg}},
      {"SubtendedAngle",
       11,
       {},
       {"Subtended angle = 235" + kDeg, "Subtended angle is reflex."},
       {"= 117.50" + kDeg, "Subtended angle = 117.50 " + kTimes + " 2 = 235" + kDeg}},
      // The half with every decimal it has: 117.4383 × 2 is 234.8766, not 234.8765.
      {"SubtendedOfSevenDecimals",
       11,
       {{0, "50.1234567"}},
       {"Start angle 50.1234567" + kDeg, "Subtended angle = 234.8765433" + kDeg},
       {"285 - 50.1234567", "= 117.43827165" + kDeg,
        "Subtended angle = 117.43827165 " + kTimes + " 2 = 234.8765433" + kDeg},
       {"50.12346"}},
      // A position is written as typed, on the page and in the working (it was rounded to 50.12346).
      {"CircumferenceOfSevenDecimals",
       10,
       {{0, "50.1234567"}},
       {"Start angle 50.1234567" + kDeg, "angle " + kAngle + " ≈ 117.4383" + kDeg},
       {"285 - 50.1234567", "≈ 117.4383" + kDeg},
       {"50.12346"}},
      {"SubtendedStraight", 11, {{1, "230"}}, {"Subtended angle is a straight angle."}, {}, {"obtuse"}},
      {"SubtendedRight", 11, {{1, "140"}}, {"Subtended angle is a right angle."}, {}, {"acute"}},
      {"SubtendedObtuse", 11, {{1, "141"}}, {"Subtended angle is obtuse."}},
      {"SubtendedZero", 11, {{1, "50"}}, {"Subtended angle is zero."}, {}, {"acute"}},
      // A position at 0 or 360 is the vertex: the angle at the centre stands, but there is no
      // circumference angle to double (one point gave 50 typed as 0 and 130 typed as 360).
      {"SubtendedStartOnTheVertex",
       11,
       {{0, "0"}, {1, "100"}},
       {"Subtended angle = 100" + kDeg, "A position at 0" + kDeg + " or 360" + kDeg + " is the vertex:",
        "no chord from it, so no circumference angle."},
       {"A position at 0" + kDeg + " or 360" + kDeg + " is the vertex:",
        "no chord from it, so no circumference angle.", "Subtended angle = 100 - 0 = 100" + kDeg},
       {"= 50"}},
      {"SubtendedEndOnTheVertex",
       11,
       {{0, "100"}, {1, "360"}},
       {"Subtended angle = 260" + kDeg, "no chord from it, so no circumference angle."},
       {"Subtended angle = 360 - 100 = 260" + kDeg},
       {"= 130"}},
      // The half of a fifteen-figure angle holds sixteen: rounded, it was "= 179.812499999999°", whose
      // double is not 359.624999999999.
      {"SubtendedHalfOfFifteenFigures",
       11,
       {{0, "0.375"}, {1, "359.999999999999"}},
       {"Subtended angle = 359.624999999999" + kDeg},
       {"359.999999999999 - 0.375", "2", "= 179.8124999999995" + kDeg,
        "Subtended angle = 179.8124999999995 " + kTimes + " 2 = 359.624999999999" + kDeg}},
      {"CyclicQuadrilateral",
       12,
       {},
       {distance + "A to B 1.15m", distance + "B to C 1.12m", distance + "C to D 1.43m",
        distance + "D to A 1.82m", "Circle Radius = 1m",
        // Opposite angles add up to 180: neither is 180, as "Angles formed at A and C = 180" read.
        "Angles at A and C add up to 180" + kDeg, "Angles at B and D add up to 180" + kDeg},
       // The chord as its working gives it: Sin(35) × 100 × 2 is 114.72, not the 114 below it.
       {"70", ") " + kTimes + " 100 " + kTimes + " 2 ≈ 114.72cm ≈ 1.15m", "68", "91", "229",
        ") " + kTimes + " 100 " + kTimes + " 2 ≈ 181.99cm ≈ 1.82m"}},
      {"CyclicQuadrilateralOfDecimalPositions",
       12,
       {{0, "35.5"}},
       {distance + "A to B 1.14m"},
       {"69.50", ") " + kTimes + " 100 " + kTimes + " 2 ≈ 114cm ≈ 1.14m"}},
      {"CyclicQuadrilateralOutOfOrder",
       12,
       {{0, "264"}, {1, "173"}, {2, "105"}, {3, "35"}},
       {distance + "A to B 1.43m", distance + "B to C 1.12m", distance + "C to D 1.15m",
        distance + "D to A 1.82m"},
       {"91", "68", "70", "229"},
       {"(-"}},
      // Sin(89.9999999999995) is 1 in a double, yet no decimal: the side was "= 200cm = 2m"; a sine
      // of ½ gives its chord exactly.
      {"CyclicSideOfAnIrrationalSine",
       12,
       {{0, "0"}, {1, "179.999999999999"}, {2, "240"}, {3, "300"}},
       {},
       {") " + kTimes + " 100 " + kTimes + " 2 ≈ 200cm",
        ") " + kTimes + " 100 " + kTimes + " 2 = 100cm = 1m"},
       {"= 200cm"}},
      // Only the line at 90 degrees to the tangent at its contact point passes through the
      // centre ("A line drawn at 90° will pass through the centre", of any line at 90° to it).
      {"TangentPerpendicularAtTheContactPoint",
       3,
       {},
       {"A line drawn which touches one point on the circle.",
        "A line drawn at 90" + kDeg + " to it at the contact point (the radius)",
        "will pass through the centre of the circle."}},
      // A position is written as typed (12.345 was written "12.35"), as its side's working uses it.
      {"CyclicPositionAsTyped",
       12,
       {{0, "12.345"}},
       {"Position A = 12.345" + kDeg, "Position B = 105" + kDeg, "Angles at A and C add up to 180" + kDeg},
       {"92.655"},
       {"12.35" + kDeg}},
      // Opposite angles add up to 180 only where the corners stand in order round the circle: out
      // of order two sides cross (here the angles at A and C make 91, at B and D 70), and where two
      // positions are one point there is no quadrilateral.
      {"CyclicCornersInOrderAcrossZero",
       12,
       {{0, "300"}, {1, "10"}, {2, "100"}, {3, "200"}},
       {"Angles at A and C add up to 180" + kDeg, "Angles at B and D add up to 180" + kDeg}},
      {"CyclicSidesCross",
       12,
       {{1, "173"}, {2, "105"}},
       {"The points are not in order round the circle: two sides",
        "cross, and opposite angles need not add up to 180" + kDeg + "."},
       {},
       {"Angles at A and C", "Angles at B and D"}},
      {"CyclicTwoPositionsOnePoint",
       12,
       {{0, "0"}, {1, "360"}},
       {"Two positions are one point: there is no", "quadrilateral, so no opposite angles."},
       {},
       {"Angles at A and C", "Angles at B and D"}},
      {"CyclicAllAtOnePoint",
       12,
       {{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}},
       {"Distance A to B 0cm", "Two positions are one point: there is no"},
       {},
       {"Angles at"}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(zv::test::RunPageCase<CircleAngles>(c).empty());
  }
}

TEST_F(CircleAnglesTest, BoundsAndMagnitudesOfTypedAngles) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int16_t index;
    QString typed, shown, message;  // shown: the value as the page then shows it; message empty: none
    QString title = "Input range limited.";
  };
  const QString restricted = "Your input value is out of range and has been restricted to ";
  const Case cases[] = {
      {"ChordAngleAtMost180", 2, 1, "200", "angle " + kAngle + " = 180" + kDeg, restricted + " 180" + kDeg},
      // Angle a is below 90°: 90 or more is refused and the angle in use kept; 89.25 is taken as
      // typed (it was held at 89).
      {"AngleABelow90", 9, 0, "95", "angle a = 48" + kDeg,
       "Your input value is out of range and must be less than 90" + kDeg + " in size."},
      {"AngleAAtNinetyRefused", 9, 0, "90", "angle a = 48" + kDeg,
       "Your input value is out of range and must be less than 90" + kDeg + " in size."},
      {"AngleAJustBelow90", 9, 0, "89.25", "angle a = 89.25" + kDeg, ""},
      // A chord's angle is a size: a negative one is refused with the box's message, the angle in
      // use kept (-30 was taken as 30 without a word).
      {"NegativeChordAngleRefused", 2, 1, "-30", "angle " + kAngle + " = 35" + kDeg,
       "This value cannot be negative: a number with a minus sign cannot be taken."},
      // Past a whole turn an angle is held at it, with a word (it was held silently).
      {"EndAngleHeldAtAWholeTurn", 10, 1, "400", "End angle 360" + kDeg,
       "An angle of more than 360" + kDeg + " has been adjusted to 360" + kDeg + "." + zv::ParagraphBreak +
           "See CHANGING VALUES in 'Additional Information' from Window Menu.",
       "Input changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircleAngles& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    zv::test::TypeOrEnter(window, c.index, c.typed);
    EXPECT_TRUE(zv::test::InOrder(pageTexts(window), {c.shown}));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].text, c.message);
      EXPECT_EQ(boxes.calls()[0].title, c.title);
    }
  }
}

TEST_F(CircleAnglesTest, RandomPagesKeepTheirBounds) {
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    const QStringList segment = pageTexts(open(6));
    const double minor = shownNumber(segment, "Minor segment angle ");
    EXPECT_GE(minor, 40);
    EXPECT_LT(minor, 160);
    EXPECT_EQ(minor + shownNumber(segment, "Major segment angle "), 360);

    CircleAngles& sectorWindow = open(8);
    const QStringList sector = pageTexts(sectorWindow);
    // The sector's own angle, a whole number of degrees, is the numerator of the calculation page
    // and the minor angle the page writes, with the rest of the turn beside it (the page wrote
    // 157.98 on one and "157°/203°" on the other).
    const QStringList calc = calcTexts(sectorWindow);
    const int at = calc.indexOf("Sector Area =");
    ASSERT_GE(at, 0);
    const double d = calc[at + 1].toDouble();
    EXPECT_GE(d, 10);
    EXPECT_LT(d, 160);
    EXPECT_EQ(d, std::floor(d));
    EXPECT_EQ(shownNumber(sector, "Minor sector angle "), d);
    EXPECT_EQ(shownNumber(sector, "Major sector angle "), 360 - d);
    EXPECT_EQ(shownNumber(sector, "Minor sector angle ") + shownNumber(sector, "Major sector angle "), 360);

    const QStringList arc = pageTexts(open(4));
    EXPECT_EQ(shownNumber(arc, "Minor arc angle ") + shownNumber(arc, "Major arc angle "), 360);
    EXPECT_TRUE(zv::test::NoNumberFaults(pageTexts(open(5)) + calcTexts(open(7))));
  }
}

// Each random figure is drawn at the angle it writes, the nearest whole degree: the arc was drawn
// at 5.79° and written "5°", the sector and segments cut to whole degrees on the page and drawn
// at their fractions.
TEST_F(CircleAnglesTest, EachRandomFigureIsDrawnAtTheAngleItWrites) {
  // The arc's sweep in degrees (a negative angle marks a drawn radius, its size the angle).
  const auto sweep = [](const zv::DrawCall& c) {
    const double degrees = (std::fabs(c.end) - std::fabs(c.start)) / zv::RadiansPerDegree;
    return degrees < 0 ? degrees + 360 : degrees;
  };
  const auto drawnIn = [](const CircleAngles& w, zv::DrawKind kind, int32_t colour) {
    for (const zv::DrawCall& c : w.Picture1->picture().calls(kind))
      if (c.colour == zv::ColourFromNumber(colour)) return c;
    ADD_FAILURE() << "nothing drawn in colour " << colour;
    return zv::DrawCall{};
  };
  for (int run = 0; run < 12; ++run) {
    SCOPED_TRACE(run);
    CircleAngles& arc = open(5);
    EXPECT_NEAR(sweep(drawnIn(arc, zv::DrawKind::Arc, 12)),
                shownNumber(pageTexts(arc), "Arc angle " + kAngle + " = "), 0.01);
    CircleAngles& segment = open(6);
    EXPECT_NEAR(sweep(drawnIn(segment, zv::DrawKind::Arc, 2)),
                shownNumber(pageTexts(segment), "Minor segment angle "), 0.01);
    CircleAngles& sector = open(8);
    EXPECT_NEAR(sweep(drawnIn(sector, zv::DrawKind::Pie, 12)),
                shownNumber(pageTexts(sector), "Minor sector angle "), 0.01);
    // Each radius is written "Radius = ..." (it ran "Radius.12cm." together).
    for (const int32_t page : {5, 7, 8}) {
      const QStringList texts = pageTexts(open(page));
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith("Radius = ");
      })) << page;
    }
  }
}

// A random arc of no degrees is drawn again: this sequence drew none, written "Minor arc angle 0°"
// beside a "major arc" of 360°, the whole circle.
TEST_F(CircleAnglesTest, ARandomArcIsNeverOfNoDegrees) {
  seedRandom(188);
  CircleAngles& arc = open(4);
  const double minor = shownNumber(pageTexts(arc), "Minor arc angle ");
  EXPECT_GE(minor, 1);
  EXPECT_LT(minor, 180);
  EXPECT_EQ(shownNumber(pageTexts(arc), "Major arc angle "), 360 - minor);
  EXPECT_NE(arcAt(arc.Picture1->picture(), 450, 179.2, 12), nullptr);  // the minor arc, drawn
}

// A random page draws a new figure when the learner asks for one ("Next Example", opening the page
// again); a redraw (a resize, print or copy) draws the same figure.
TEST_F(CircleAnglesTest, ARandomPageDrawsANewFigureOnlyWhenAskedForOne) {
  const auto ends = [](const CircleAngles& window) {
    std::vector<double> drawn;
    for (const zv::DrawCall& c : window.Picture1->picture().log()) drawn.push_back(c.x2 + c.end);
    return drawn;
  };
  for (const int32_t subTopic : {0, 1, 5, 6, 7, 8}) {
    SCOPED_TRACE(subTopic);
    CircleAngles& window = open(subTopic);
    const std::vector<double> figure = ends(window);
    EXPECT_FALSE(figure.empty());
    window.Form_Resize();
    EXPECT_EQ(ends(window), figure);
    if (subTopic >= 3) {
      window.Trigger(0).click();  // "Next Example"
      EXPECT_NE(ends(window), figure);
    }
    // Opened again, it draws a new figure; a figure of few whole-degree angles may come again by
    // chance, so one of three openings is enough.
    bool newFigure = false;
    for (int i = 0; i < 3 && !newFigure; ++i) newFigure = ends(open(subTopic)) != figure;
    EXPECT_TRUE(newFigure);
  }
}

TEST_F(CircleAnglesTest, TheEditorButtonLeavesARandomPageAsItWas) {
  int opened = 0;
  zv::WindowHooks hooks = zv::SetWindowHooks({});
  hooks.showEquationEditor = [&] { ++opened; };
  zv::SetWindowHooks(hooks);
  CircleAngles& window = open(1);
  const auto lines = window.Picture1->picture().calls(zv::DrawKind::Line);
  window.Trigger(0).click();
  EXPECT_EQ(opened, 1);
  const auto again = window.Picture1->picture().calls(zv::DrawKind::Line);
  ASSERT_EQ(again.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(again[i].x2, lines[i].x2);
}

TEST_F(CircleAnglesTest, ArcsFromTypedAnglesAtZeroStartAtOneDegree) {
  const double oneDegree = 0.017453292;
  CircleAngles& theorem = open(9);
  type(theorem, 0, "0");
  // The angle 'a between the first side and the tangent, about L = (400, 135 x 1.28).
  const zv::DrawCall* tangentArc = arcAt(theorem.Picture1->picture(), 400, 172.8, 3);
  ASSERT_NE(tangentArc, nullptr);
  EXPECT_NEAR(tangentArc->start, oneDegree, 1e-6);
  EXPECT_NEAR(tangentArc->end, zv::Pi / 2, 1e-6);

  CircleAngles& subtended = open(11);
  type(subtended, 0, "0");
  const zv::DrawCall* centreArc = arcAt(subtended.Picture1->picture(), 500, 172.8, 12);
  ASSERT_NE(centreArc, nullptr);
  EXPECT_NEAR(centreArc->start, oneDegree, 1e-6);
  // Equal positions mark no angle at all (never a whole circle).
  type(subtended, 0, "285");
  EXPECT_EQ(arcAt(subtended.Picture1->picture(), 500, 172.8, 12), nullptr);
}

// The chord's angle is named inside it, between the two radii: "ø" stood left of the centre, in
// the rest of the turn.
TEST_F(CircleAnglesTest, TheChordsAngleIsNamedInsideIt) {
  for (const double angle : {35.0, 90.0, 150.0}) {
    SCOPED_TRACE(angle);
    CircleAngles& w = open(2);
    type(w, 1, QString::number(angle));
    const zv::DrawCall name = textCall(w, kAngle);
    const double towards =
        zv::DirectionTo(QPointF(500, 150 * 1.28), QPointF((name.x + name.x2) / 2, (name.y + name.y2) / 2));
    EXPECT_LT(towards, angle);
  }
}

// The angle of each disc page is named inside it: at the vertex on the circle between the chords
// from it, at the centre between the radii. "ø" stood beyond the vertex, outside the circle, and
// beside the centre on the other side of a radius.
TEST_F(CircleAnglesTest, TheAngleOnTheDiscIsNamedInsideIt) {
  const struct {
    int32_t subTopic;
    double start, end;
  } cases[] = {{10, 50, 285}, {10, 100, 200}, {10, 20, 340}, {11, 100, 200}, {11, 20, 60}, {11, 200, 230}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1: %2 to %3").arg(c.subTopic).arg(c.start).arg(c.end).toStdString());
    CircleAngles& w = open(c.subTopic);
    type(w, 0, QString::number(c.start));
    type(w, 1, QString::number(c.end));
    // The circumference angle's vertex at 0 degrees on the circle of radius 115 about
    // (500, 135 x 1.28), its chords running at 90 + s / 2 and 90 + e / 2 degrees; the subtended
    // angle's at the centre, its radii at s and e.
    const bool onCircle = c.subTopic == 10;
    const QPointF vertex(onCircle ? 615 : 500, 135 * 1.28);
    const double from = onCircle ? 90 + c.start / 2 : c.start, to = onCircle ? 90 + c.end / 2 : c.end;
    const zv::DrawCall name = textCall(w, kAngle);
    const double towards = zv::DirectionTo(vertex, QPointF((name.x + name.x2) / 2, (name.y + name.y2) / 2));
    EXPECT_GT(towards, from);
    EXPECT_LT(towards, to);
  }
}

// Each angle of the circle theorem is named inside the angle it names: "a°" and "c°" stood under
// the diameter, beside the angles above it, and "b°" outside the triangle.
TEST_F(CircleAnglesTest, EachTheoremAngleIsNamedInsideIt) {
  for (const double a : {30.0, 48.0, 60.0}) {
    SCOPED_TRACE(a);
    CircleAngles& w = open(9);
    type(w, 0, QString::number(a));
    // The corners on the picture (y down): the diameter's ends and the right angle on the circle.
    const double cy = 135 * 1.28, cosA = zv::CosDegrees(a), sinA = zv::SinDegrees(a);
    const QPointF left(400, cy), right(600, cy), top(400 + 200 * cosA * cosA, cy - 200 * sinA * cosA);
    const struct {
      QString name;
      QPointF vertex;
      double from, to;
    } angles[] = {{"a" + kDeg, left, 0, a},
                  {"'a" + kDeg, left, a, 90},
                  {"b" + kDeg, top, a + 180, a + 270},
                  {"c" + kDeg, right, 90 + a, 180}};
    for (const auto& angle : angles) {
      SCOPED_TRACE(angle.name.toStdString());
      const zv::DrawCall name = textCall(w, angle.name);
      const QPointF middle((name.x + name.x2) / 2, (name.y + name.y2) / 2);
      const double towards = zv::DirectionTo(angle.vertex, middle);
      EXPECT_LT(zv::SweepAnticlockwise(angle.from, towards), zv::SweepAnticlockwise(angle.from, angle.to))
          << towards;
    }
  }
}

// The random radius is worked as the page writes it, to two decimals: π × R² at the R written
// gives the area written.
TEST_F(CircleAnglesTest, TheSectorAreaIsWorkedFromTheRadiusWritten) {
  static const QRegularExpression total(
      QStringLiteral("^Total Circle Area = \u03C0 \u00D7 (\\d+(?:\\.\\d\\d)?)\u00B2 \u2248 "
                     "(\\d+(?:\\.\\d\\d)?)cm\u00B2"));
  for (int draw = 0; draw < 5; ++draw) {
    CircleAngles& window = open(8);
    const QRegularExpressionMatch m = total.match(calcTexts(window).value(0));
    ASSERT_TRUE(m.hasMatch()) << calcTexts(window).value(0).toStdString();
    const double radius = m.captured(1).toDouble();
    EXPECT_NEAR(m.captured(2).toDouble(), zv::Pi * radius * radius, 0.005 + 1e-9);
  }
}

TEST_F(CircleAnglesTest, TheSectorCalculationPageIsSizedForBothLines) {
  CircleAngles& window = open(8);
  EXPECT_GE(window.Calcbox->picture().scaleHeight(), 100);
  EXPECT_TRUE(zv::test::InOrder(calcTexts(window), {"Sector Area ="}));
  EXPECT_TRUE(calcTexts(window).first().startsWith("Total Circle Area = \u03C0 " + kTimes));
}

// Read aloud as the page probe shows the window, the values down the left of the circle theorem
// pages are lines of their own: read by rows they ran on into the figure's names beside them
// ("angle a = 48° A b°", "Subtended angle is reflex. 180° ø").
TEST_F(CircleAnglesTest, TheValuesBesideTheDiscAreReadAsLinesOfTheirOwn) {
  const struct {
    const char* node;
    QStringList lines;
  } cases[] = {
      {"110",
       {"angle a = 48" + kDeg, "angle b = 90" + kDeg, "angle c = 42" + kDeg, "angle = 'a = 42" + kDeg}},
      {"111", {"Start angle 50" + kDeg, "End angle 285" + kDeg, "Circumference angle is obtuse."}},
      {"112",
       {"Start angle 50" + kDeg, "End angle 285" + kDeg, "Subtended angle = 235" + kDeg,
        "Subtended angle is reflex."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    const QStringList lines = zv::test::ProbeReading({"--node", c.node});
    for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
  }
}

// The disc's direction labels are read in turn round it, a line each, and each position's name by
// itself: on the 90° label's row it was read "90° Start angle." where the start angle is 50°.
TEST_F(CircleAnglesTest, TheDiscsLabelsAreReadInTurnAndThePositionsNamesByThemselves) {
  for (const char* node : {"111", "112"}) {
    SCOPED_TRACE(node);
    const QStringList lines = zv::test::ProbeReading({"--node", node});
    EXPECT_TRUE(zv::test::InOrder(lines, {"0" + kDeg, "90" + kDeg, "180" + kDeg, "270" + kDeg}))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains("Start angle.") && lines.contains("End angle."))
        << lines.join(QLatin1Char('\n')).toStdString();
  }
}

// The segment area's sector rule and working have one blank before "=" ("Sector Area  =" had two),
// and the rule's "× π × r²" stands clear of the fraction's "360", as on the sector page.
TEST_F(CircleAnglesTest, TheSegmentsSectorRuleIsSetAsTheSectorPagesIs) {
  CircleAngles& w = open(7);
  EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("Sector Area =")));
  EXPECT_TRUE(calcTexts(w).contains(QStringLiteral("Sector Area =")));
  const zv::DrawCall* over = zv::test::FindText(w.Picture1->picture(), QStringLiteral("360"));
  const zv::DrawCall* rest =
      zv::test::FindText(w.Picture1->picture(), kTimes + " " + kPiSign + " " + kTimes + " r" + kSquared);
  ASSERT_TRUE(over && rest);
  EXPECT_GE(rest->x - over->x2, 8);
}

// The rules beside the figures write π as their workings do, never the word "pi" ("Area = pi × r²");
// the editor's example keeps "pi (a) = 3.142", the name it is typed under.
TEST_F(CircleAnglesTest, TheRulesWritePiAsTheWorkingsDo) {
  const QString x = kSpacedTimes, pi = kPiSign;
  const struct {
    const char* name;
    int32_t subTopic;
    QString rule;
  } cases[] = {
      {"CircleArea", 1, "Area = " + pi + x + "r" + kSquared + "  or " + pi + x + "(d" + x + ".5)" + kSquared},
      {"Circumference", 5, "Circumference = 2" + x + pi + x + "r, where r is the radius."},
      {"ArcLength", 5, kTimes + " 2" + x + pi + x + "r"},
      {"SegmentsSector", 7, kTimes + " " + pi + x + "r" + kSquared},
      {"TotalCircleArea", 8, "Total circle area = " + pi + x + "r" + kSquared},
      {"Sector", 8, kTimes + " " + pi + x + "r" + kSquared},
  };
  static const QRegularExpression word(QStringLiteral("\\bpi\\b(?! \\(a\\) = )"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList texts = pageTexts(open(c.subTopic));
    EXPECT_TRUE(texts.contains(c.rule)) << texts.join(" | ").toStdString();
    for (const QString& t : texts) EXPECT_FALSE(t.contains(word)) << t.toStdString();
  }
}

TEST_F(CircleAnglesTest, NotesFollowTheSubTopic) {
  open(8).TheoryButton();
  EXPECT_EQ(zv::TheoryText2,
            "First find what fraction of the whole circle area the sector occupies by dividing the angle " +
                kAngle + "  by 360.");
  open(10).TheoryButton();
  EXPECT_TRUE(zv::TheoryText2.startsWith(" Input your angles"));
  EXPECT_TRUE(zv::TheoryText3.isEmpty());
}

}  // namespace
