// The circle angles window: its input pairs, buttons and limits, the pages on typed values, the
// random pages (new figures on every redraw, within their bounds) and the arcs from typed angles.
#include <gtest/gtest.h>

#include <QRegularExpression>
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
      {"CircleArea",
       1,
       {},
       {"Radius = 55cm", "Diameter = 1.10m", "pi = 3.141593", "Area = 9503.32cm" + kSquared},
       {"Area = 3.141593 " + kTimes + " 55 " + kTimes + " 55", "= 9503.32cm" + kSquared}},
      {"CircleAreaPastTheSingleRange",
       1,
       {{0, "3e38"}},
       {"pi = 3.141593"},
       {},
       {"Diameter = ", "m" + kSquared}},
      {"CircleAreaInSquareMetres", 1, {{0, "60"}}, {"Area = 1.13m" + kSquared}},
      {"Chord",
       2,
       {},
       {"Radius  = 25cm", "angle " + kAngle + " =  35" + kDeg, "Length of chord = 15.04cm"},
       {"35", "2", ") " + kTimes + "25 " + kTimes + " 2 = 15.04cm"}},
      {"ChordOfSixtyIsTheRadius", 2, {{1, "60"}}, {"Length of chord = 25cm"}},
      {"ChordOfNegativeAngle", 2, {{1, "-180"}}, {"Length of chord = 50cm"}},
      {"CircleTheorem",
       9,
       {},
       {"angle a =  48" + kDeg, "angle b = 90" + kDeg, "angle c = 42" + kDeg, "angle = 'a = 42" + kDeg},
       {"angle 'a = 90 - 48 = 42" + kDeg}},
      {"CircleTheoremHalfDegree", 9, {{0, "47.5"}}, {"angle a = 47.50" + kDeg, "angle c = 42.5" + kDeg}},
      {"CircumferenceAngle",
       10,
       {},
       {"Start angle 50" + kDeg, "End angle 285" + kDeg, "Circumference angle is obtuse.",
        "angle " + kAngle + " = 117.5" + kDeg},
       {"285 - 50", "2", "= 117.5" + kDeg}},
      {"CircumferenceRightAngleIsAcute", 10, {{1, "230"}}, {"Circumference angle is acute."}},
      {"StartAfterEndIsExchanged",
       10,
       {{0, "300"}},
       {"Start angle 285" + kDeg, "End angle 300" + kDeg, "angle " + kAngle + " = 7.5" + kDeg}},
      // The typed start of 290 is kept as typed: the next entry works from 290 and 55.7.
      {"ExchangeKeepsWhatWasTyped",
       10,
       {{0, "290"}, {1, "55.7"}},
       {"Start angle 55.7" + kDeg, "End angle 290" + kDeg, "angle " + kAngle + " = 117.15" + kDeg}},
      {"SubtendedAngle",
       11,
       {},
       {"Subtended angle = 235" + kDeg, "Subtended angle is reflex."},
       {"= 117.5" + kDeg, "Subtended angle = 117.5 " + kTimes + " 2 = 235" + kDeg}},
      {"SubtendedStraightIsObtuse", 11, {{1, "230"}}, {"Subtended angle is obtuse."}},
      {"SubtendedRightIsAcute", 11, {{1, "140"}}, {"Subtended angle is acute."}},
      {"CyclicQuadrilateral",
       12,
       {},
       {distance + "A to B 1.14m", distance + "B to C 1.11m", distance + "C to D 1.42m",
        distance + "D to A 1.81m", "Circle Radius = 1m"},
       {"70", ") " + kTimes + " 100 " + kTimes + " 2 = 114cm = 1.14m", "68", "91", "229",
        ") " + kTimes + " 100 " + kTimes + " 2 = 181cm = 1.81m"}},
      {"CyclicQuadrilateralOutOfOrder",
       12,
       {{0, "264"}, {1, "173"}, {2, "105"}, {3, "35"}},
       {distance + "A to B 1.42m", distance + "B to C 1.11m", distance + "C to D 1.14m",
        distance + "D to A 1.81m"},
       {"91", "68", "70", "229"},
       {"(-"}},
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
  };
  const QString restricted = "Your input value is out of range and has been restricted to ";
  const Case cases[] = {
      {"ChordAngleAtMost180", 2, 1, "200", "angle " + kAngle + " =  180" + kDeg, restricted + " 180" + kDeg},
      {"AngleAAtMost89", 9, 0, "95", "angle a =  89" + kDeg, restricted + " 89" + kDeg},
      {"NegativeChordAngleTakenPositive", 2, 1, "-30", "angle " + kAngle + " =  30" + kDeg, {}},
      {"EndAngleHeldAtAWholeTurn", 10, 1, "400", "End angle 360" + kDeg, {}},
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
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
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
    // The sector's own angle is the numerator of the calculation page; the page cuts it to whole
    // degrees and shows the rest of the turn beside it, the two making 360 as the segment's do.
    const QStringList calc = calcTexts(sectorWindow);
    const int at = calc.indexOf("Sector Area =");
    ASSERT_GE(at, 0);
    const double d = calc[at + 1].toDouble();
    EXPECT_GE(d, 10);
    EXPECT_LT(d, 160);
    EXPECT_EQ(shownNumber(sector, "Minor sector angle "), std::floor(d));
    EXPECT_EQ(shownNumber(sector, "Major sector angle "), 360 - std::floor(d));
    EXPECT_EQ(shownNumber(sector, "Minor sector angle ") + shownNumber(sector, "Major sector angle "), 360);

    const QStringList arc = pageTexts(open(4));
    EXPECT_EQ(shownNumber(arc, "Minor arc angle ") + shownNumber(arc, "Major arc angle "), 360);
    EXPECT_TRUE(zv::test::NoNumberFaults(pageTexts(open(5)) + calcTexts(open(7))));
  }
}

TEST_F(CircleAnglesTest, EveryRedrawOfARandomPageDrawsANewFigure) {
  for (const int32_t subTopic : {0, 1, 5, 6, 7, 8}) {
    SCOPED_TRACE(subTopic);
    CircleAngles& window = open(subTopic);
    const auto before = window.Picture1->picture().log().size();
    std::vector<double> ends;
    for (const zv::DrawCall& c : window.Picture1->picture().log()) ends.push_back(c.x2 + c.end);
    if (subTopic >= 3) {
      window.Trigger(0).click();  // "Next Example"
    } else {
      window.results();  // a resize, print or copy
    }
    std::vector<double> after;
    for (const zv::DrawCall& c : window.Picture1->picture().log()) after.push_back(c.x2 + c.end);
    EXPECT_GT(before, 0u);
    EXPECT_NE(after, ends);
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

TEST_F(CircleAnglesTest, TheSectorCalculationPageIsSizedForBothLines) {
  CircleAngles& window = open(8);
  EXPECT_GE(window.Calcbox->picture().scaleHeight(), 100);
  EXPECT_TRUE(zv::test::InOrder(calcTexts(window), {"Sector Area ="}));
  EXPECT_TRUE(calcTexts(window).first().startsWith("Total Circle Area = 3.142 " + kTimes));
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
