// The vectors window driven as a learner drives it: the bearings worked from three typed
// points, and the parallelogram of two vectors with its resultant.
#include "topics/graphs/Vectors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::Vectors;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

// The width of a size-8 name on the page (drawn 9 points, Verdana), in pixels.
double nameWidth(const QString& text) {
  zv::Picture probe(QSize(10, 10));
  probe.setScale(10, 10);
  probe.setFontName(QStringLiteral("Verdana"));
  probe.setFontSize(9);
  return probe.textWidth(text);
}

class VectorsTest : public zv::test::TopicWindowTest<Vectors> {
 protected:
  // The lines drawn in console colour `colour` on the page.
  static std::vector<DrawCall> linesIn(const Vectors& w, int32_t colour) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
      if (c.colour == zv::ConsoleColour(colour)) out.push_back(c);
    return out;
  }
};

TEST_F(VectorsTest, TheContentsTreeOpensEachSubTopicWithItsInputsAndTools) {
  zv::RegisterWindow<Vectors>(QStringLiteral("Vectors"));
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(88));
  auto* w = zv::WindowRegistry::instance().find<Vectors>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), "VECTORS:   Bearings.");
  EXPECT_EQ(zv::ToolbarFlags[Vectors::Slot], 15);
  const QString integer = "Integer No.";
  zv::test::ExpectInputPairs(*w, {"A (x, )", "A (  ,y)", "B (x, )", "B (  ,y)", "C (x, )", "C (  ,y)"},
                             {"(-80)", "(-70)", "100", "55", "(-170)", "(-20)"},
                             {integer, integer, integer, integer, integer, integer});

  index.TreeView1_NodeClick(index.Node(89));
  EXPECT_EQ(w->caption(), "VECTORS:   Vector Parallelogram.");
  EXPECT_EQ(zv::ToolbarFlags[Vectors::Slot], 7);  // no calculations page
  zv::test::ExpectInputPairs(*w, {"Line O to A", "angle O'A", "Line O to B", "angle O'B"},
                             {"1m", " 56" + kDeg, "75cm", "-85" + kDeg},
                             {"Length.", "Angle.", "Length.", "Angle."});
  for (int32_t sub : {0, 1}) {
    open(sub).TheoryButton();
    EXPECT_FALSE(zv::TheoryText3.isEmpty());
    EXPECT_TRUE(zv::TheoryText4.isEmpty());
  }
}

TEST_F(VectorsTest, TypedValuesAreHeldToTheirLimits) {
  const zv::test::LimitCase cases[] = {
      {"AcrossBeyond240", 0, 0, "250", "240", true},
      {"DownBeyond120", 0, 3, "-130", "(-120)", true},
      // A value too big for a whole number keeps the point where it was, and its label says so.
      {"TooBigForAWholeNumber", 0, 2, "40000", "100", true,
       "Your input value is out of range and must be less than or equal to 32767"},
  };
  for (const zv::test::LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunLimitCase<Vectors>(c);
  }
  // A length entered with a minus sign (the keys type none) is refused with the box's message (it
  // was taken as its magnitude without a word).
  Vectors& w = open(1);
  zv::MessageBoxRecorder boxes;
  zv::test::EnterValue(w, 0, "-50");
  EXPECT_EQ(w.LengthOA, 100);
  EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(VectorsTest, TheBearingsAddTheStepsAsColumnVectors) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList page, calc;
  };
  const Case cases[] = {
      // The sum of A to B and B to C is A to C, named as the steps are ("C to A is  =" before).
      {"Defaults",
       {},
       {"A  x = -80 , y = -70", "B  x = +100 , y = +55", "C  x = -170 , y = -20"},
       {"Start A.  x = (-80):  y = (-70)", "AB ≈ 219 miles", "BC ≈ 280 miles", "+180", "+125", "+", "-270",
        "-75", "=", "-90", "+50", "AC =", "(-90)" + kSquared + " + 50" + kSquared, "≈ 103 miles",
        "Note. AX to BX = 180 : BX to CX = -270", "also. AY to BY = 125 : BY to CY = -75"}},
      {"AOnB",
       {{0, "100"}, {1, "55"}},
       {"A  x = +100 , y = +55"},
       {"AB = 0 miles", "+0", "+0", "+", "-270", "-75"}},
      // One mile is singular ("AB = 1 miles" before).
      {"OneMileApart", {{0, "99"}, {1, "55"}}, {"A  x = +99 , y = +55"}, {"AB = 1 mile", "BC ≈ 280 miles"}},
      {"AtTheLimits",
       {{0, "-240"}, {1, "-120"}, {2, "240"}, {3, "120"}},
       {"A  x = -240 , y = -120", "B  x = +240 , y = +120"},
       {"AB ≈ 537 miles", "+480", "+240"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vectors& w = open(0);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    EXPECT_TRUE(InOrder(pageTexts(w), c.page));
    EXPECT_TRUE(InOrder(calcTexts(w), c.calc));
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // The map's white box holds the points at the limits, y growing up the page as on ordinary axes:
  // (±240, ±120) lie at (50 or 530, 255 or 15), drawn 60 to the right; the scale reads 120 at the top.
  Vectors& w = open(0);
  zv::test::TypeOrEnter(w, 0, "-240");
  zv::test::TypeOrEnter(w, 1, "-120");
  const std::vector<DrawCall> ab = linesIn(w, 12);
  ASSERT_EQ(ab.size(), 1u);
  EXPECT_DOUBLE_EQ(ab[0].x, 110);
  EXPECT_DOUBLE_EQ(ab[0].y, 255);
  EXPECT_DOUBLE_EQ(textCall(w, "120").y, 10);
  EXPECT_DOUBLE_EQ(textCall(w, "-120").y, 250);
}

// Each figure of the map's scale across stands centred under the point it numbers, as those up
// the side stand level with theirs: placed by its left edge at 0.99 of its value, "-180" stood
// under x = -170 and "-240" 11 units right of the map's edge.
TEST_F(VectorsTest, TheScaleAcrossNumbersThePointsBelowIt) {
  Vectors& w = open(0);
  double axis = 0;  // the upright axis through x = 0, on the picture
  for (const DrawCall& line : linesIn(w, 13))
    if (line.x == line.x2) axis = line.x;
  ASSERT_GT(axis, 0);
  int figures = 0;
  for (const DrawCall& text : w.Picture1->picture().calls(DrawKind::Text)) {
    if (text.y != 268) continue;
    SCOPED_TRACE(text.text.toStdString());
    ++figures;
    EXPECT_NEAR((text.x + text.x2) / 2, axis + text.text.toInt(), 1.0);
  }
  EXPECT_EQ(figures, 17);  // -240 to 240 in steps of 30
}

// The page works the bearing of A from C, clockwise from north, with y growing northwards as on
// ordinary axes: it named "the bearing" as the distance from C to A and gave no angle, and then
// worked it on a y axis that grew down the page (A (-80, -70) from C (-170, -20), south-east,
// was "60.95°").
TEST_F(VectorsTest, TheBearingOfAFromCIsWorkedClockwiseFromNorth) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;  // A's x and y (0, 1), then C's (4, 5)
    QString bearing, working;
  };
  const QString bearingOf = "Bearing of A from C = ";
  const Case cases[] = {
      // From C (-170, -20) to A (-80, -70): 90 east, 50 south. The sentence says "about" before a
      // rounded bearing, as the working writes "≈" (it said "is 119.05°" of 119.0546...°).
      {"SouthEast", {}, "about 119.05" + kDeg, "≈ 180" + kDeg + " - 60.95" + kDeg + " = 119.05" + kDeg},
      {"NorthEast", {{1, "30"}}, "about 60.95" + kDeg, "(90 " + kDivide + " 50) ≈ 60.95" + kDeg},
      // A bearing its figure states exactly takes no "about".
      {"NorthEastExact", {{0, "-120"}, {1, "30"}}, "45" + kDeg, "(50 " + kDivide + " 50) = 45" + kDeg},
      {"SouthWest",
       {{0, "-240"}},
       "about 234.46" + kDeg,
       "≈ 180" + kDeg + " + 54.46" + kDeg + " = 234.46" + kDeg},
      {"NorthWest",
       {{0, "-200"}, {1, "30"}},
       "about 329.04" + kDeg,
       "≈ 360" + kDeg + " - 30.96" + kDeg + " = 329.04" + kDeg},
      {"DueEast", {{1, "-20"}}, "90" + kDeg, "due east = 90" + kDeg},
      // The issue's own point: A (100, -50) from C (0, 0) lies east and south.
      {"EastSouthEast",
       {{0, "100"}, {1, "-50"}, {4, "0"}, {5, "0"}},
       "about 116.57" + kDeg,
       "≈ 180" + kDeg + " - 63.43" + kDeg + " = 116.57" + kDeg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vectors& w = open(0);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    EXPECT_TRUE(pageTexts(w).contains("The bearing of A from C is " + c.bearing + ", clockwise from north."))
        << pageTexts(w).join(" | ").toStdString();
    EXPECT_TRUE(zv::test::NoTextContains(pageTexts(w), {"distance from C to A"}));
    const QStringList calc = calcTexts(w);
    EXPECT_TRUE(std::any_of(calc.begin(), calc.end(), [&](const QString& t) {
      return t.endsWith(c.working);
    })) << calc.join(" | ").toStdString();
    EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
    EXPECT_TRUE(NoNumberFaults(w));
  }
  Vectors& w = open(0);
  zv::test::TypeOrEnter(w, 0, "-170");
  zv::test::TypeOrEnter(w, 1, "-20");
  EXPECT_TRUE(pageTexts(w).contains("C and A are one point: there is no bearing from C to A."));
  EXPECT_TRUE(calcTexts(w).contains("C and A are one point: no bearing."));
}

TEST_F(VectorsTest, AColumnVectorCentresItsNarrowerEntry) {
  Vectors& w = open(0);
  // A at the centre and B at (-125, 5): the first vector is -125 over +5.
  for (int16_t i = 0; i < 2; ++i) zv::test::TypeOrEnter(w, i, "0");
  zv::test::TypeOrEnter(w, 2, "-125");
  zv::test::TypeOrEnter(w, 3, "5");
  const zv::Picture& calc = w.Calcbox->picture();
  const DrawCall top = zv::test::TextCall(calc, "-125"), bottom = zv::test::TextCall(calc, "+5");
  EXPECT_LT(top.y, bottom.y);
  EXPECT_NEAR(top.x + top.textWidth / 2, bottom.x + bottom.textWidth / 2, 1.5);
  // Its brackets are arcs of radius 60 either side of the entries.
  int arcs = 0;
  for (const DrawCall& c : calc.calls(DrawKind::Arc)) arcs += c.radius == 60 ? 1 : 0;
  EXPECT_EQ(arcs, 6);
}

TEST_F(VectorsTest, TheParallelogramClosesOnTheResultantsTrueDirection) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QString resultant, phase;
  };
  const QString noPhase = "Phase: none, the resultant has no length.";
  const Case cases[] = {
      // A rounded phase is about its figure; one along a typed angle is that angle as typed
      // (it was "Phase = 12.35°" for 12.345°).
      {"Defaults", {}, "Resultant line ≈ 62.99cm", "Phase \u2248 7.47" + kDeg},
      {"SamePhaseAtAThirdDecimal",
       {{1, "12.345"}, {3, "12.345"}},
       "Resultant line = 1.75m",
       "Phase = 12.345" + kDeg},
      {"SamePhaseAdds",
       {{0, "2.5"}, {1, "12"}, {2, "3.5"}, {3, "12"}},
       "Resultant line = 6cm",
       "Phase = 12" + kDeg},
      // Both at 120 degrees: the resultant points that way, not the opposite way.
      {"LeftHalf", {{1, "120"}, {3, "120"}}, "Resultant line = 1.75m", "Phase = 120" + kDeg},
      // A resultant of 0 has no direction (it was given 0°, and 90° with 3.55E-15cm left over).
      {"EqualAndOpposite", {{0, "75"}, {1, "0"}, {3, "180"}}, "Resultant line = 0cm", noPhase},
      {"EqualAndOppositeAtAThirdDecimal",
       {{0, "75"}, {1, "12.345"}, {3, "-167.655"}},
       "Resultant line = 0cm",
       noPhase},
      {"NoLengths", {{0, "0"}, {2, "0"}}, "Resultant line = 0cm", noPhase},
      // A resultant past the single range is still worked, and written in standard form.
      {"LengthsAtTheTopOfTheRange",
       {{0, "340000000000000000000000000000000000000"},
        {2, "340000000000000000000000000000000000000"},
        {3, "56"}},
       "Resultant line ≈ 6.8 × 10³³km",
       "Phase = 56" + kDeg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vectors& w = open(1);
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(w, index, text);
    textCall(w, c.resultant);
    textCall(w, c.phase);
    // The dotted far sides run from the two tips to the resultant's tip.
    const std::vector<DrawCall> sides = linesIn(w, 6);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_DOUBLE_EQ(sides[0].x2, sides[1].x2);
    EXPECT_DOUBLE_EQ(sides[0].y2, sides[1].y2);
    // The resultant's name stands by its tip, clear of it: its box within three times the
    // first distance tried (12 beyond the tip plus half its width), not over the tip.
    const DrawCall label = textCall(w, "Resultant line.");
    const QRectF box(label.x, label.y, nameWidth(label.text), 12);
    const QPointF tip(sides[0].x2, sides[0].y2);
    EXPECT_FALSE(box.contains(tip));
    EXPECT_LT(std::hypot(box.center().x() - tip.x(), box.center().y() - tip.y()), 3 * (12 + box.width() / 2));
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // Defaults: none of the three arrows is longer than 115, so O to A, the longest, is 115 long.
  // Where nothing is in the way each name has its middle 12 beyond the tip, plus half its width,
  // along its arrow.
  Vectors& w = open(1);
  const struct {
    const char* name;
    int32_t colour;
    double degrees;
  } names[] = {{"O to A.", 12, 56}, {"Resultant line.", 9, 7.47}};  // O to B.'s way is barred by -90°
  for (const auto& n : names) {
    SCOPED_TRACE(n.name);
    const DrawCall shaft = linesIn(w, n.colour).front();
    if (n.colour == 12) {
      EXPECT_NEAR(std::hypot(shaft.x2 - shaft.x, shaft.y2 - shaft.y), 115, 1);
    }
    const DrawCall label = textCall(w, n.name);
    const double width = nameWidth(label.text), reach = 12 + width / 2, r = n.degrees * M_PI / 180;
    EXPECT_NEAR(label.x + width / 2, shaft.x2 + reach * std::cos(r), 3);
    EXPECT_NEAR(label.y + 7, shaft.y2 - reach * std::sin(r), 3);
  }
}

TEST_F(VectorsTest, ADroppedControlMovesOnlyWhenItsValueIsZero) {
  Vectors& w = open(0);
  type(w, 0, "0");
  zv::CaptionLabel& zero = w.InputLabel(0);
  zv::CaptionLabel& other = w.InputLabel(1);  // "(-70)"
  const QPoint otherAt = other.pos();
  w.Picture1->picture().cls();
  ASSERT_TRUE(drop("InputLabel(0)", 100, 50));
  ASSERT_TRUE(drop("InputLabel(1)", 100, 50));
  const QPoint target = w.Picture1->mapToGlobal(w.Picture1->toPixels(QPointF(100, 50)).toPoint());
  EXPECT_EQ(zero.mapToGlobal(QPoint(0, 0)), target);
  EXPECT_EQ(other.pos(), otherAt);
  // Each drop redraws the page.
  textCall(w, "Scale in miles from centre.");
}

TEST_F(VectorsTest, TheLearnerDragsAValueLabelOfNoughtOntoThePage) {
  Vectors& w = open(0);
  type(w, 0, "0");
  // Mouse events as the window system delivers them to the label the button went down on.
  const auto send = [](QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(to.mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&to, &event);
  };
  // Press on the label, move past the drag distance, let go at (x, y) of the page.
  const auto drag = [&](QWidget& label, QPoint release, bool move = true) {
    const QPoint grip(5, 5);
    send(label, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    if (move) send(label, QEvent::MouseMove, grip + QPoint(0, -30), Qt::NoButton, Qt::LeftButton);
    send(label, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
  };
  const auto onPage = [&](QWidget& label, double x, double y) {
    return label.mapFromGlobal(w.Picture1->mapToGlobal(w.Picture1->toPixels(QPointF(x, y)).toPoint()));
  };
  zv::CaptionLabel& zero = w.InputLabel(0);
  zv::CaptionLabel& other = w.InputLabel(1);  // "(-70)"
  const QPoint zeroAt = zero.pos(), otherAt = other.pos();

  // A click without a move, and a drag let go over the input panel, drop nothing.
  w.Picture1->picture().cls();
  drag(zero, onPage(zero, 100, 50), false);
  drag(zero, QPoint(zero.width() + 20, 5));
  EXPECT_EQ(zero.pos(), zeroAt);
  EXPECT_TRUE(w.Picture1->picture().texts().isEmpty());

  // A label showing another value is dropped but stays; the page is redrawn.
  drag(other, onPage(other, 100, 50));
  EXPECT_EQ(other.pos(), otherAt);
  textCall(w, "Scale in miles from centre.");

  // The label of nought lies on the page where it was let go, and is seen there.
  w.Picture1->picture().cls();
  drag(zero, onPage(zero, 100, 50));
  const QPoint target = w.Picture1->mapToGlobal(w.Picture1->toPixels(QPointF(100, 50)).toPoint());
  EXPECT_EQ(zero.mapToGlobal(QPoint(0, 0)), target);
  EXPECT_TRUE(zero.isVisible());
  EXPECT_FALSE(zero.visibleRegion().isEmpty());
  EXPECT_EQ(zero.caption(), "0");
  textCall(w, "Scale in miles from centre.");
  // Dragged again from the page, it moves on.
  drag(zero, onPage(zero, 300, 120));
  EXPECT_EQ(zero.mapToGlobal(QPoint(0, 0)),
            w.Picture1->mapToGlobal(w.Picture1->toPixels(QPointF(300, 120)).toPoint()));
}

// Two near-level vectors have their names one above and one below a side of the parallelogram,
// which is dotted: read aloud, each name is a line of its own, not the fraction "(O to A.)/(O to
// B.)" a solid bar between them would make.
TEST_F(VectorsTest, NamesAboutADottedSideAreNotReadAsAFraction) {
  const QStringList lines = zv::test::ProbeReading({"--node", "89", "--type", "1=0.1", "--type", "3=-0.2"});
  EXPECT_TRUE(lines.contains(QStringLiteral("O to A."))) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("O to B.")));
  EXPECT_TRUE(lines.filter(QStringLiteral("/(O to B.)")).isEmpty());
}

TEST_F(VectorsTest, ExtremeValuesNeverBreakAPage) { zv::test::CheckExtremeValues<Vectors>(2); }

}  // namespace
