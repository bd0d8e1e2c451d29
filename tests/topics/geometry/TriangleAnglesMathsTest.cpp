#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "pagefit/PageFit.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "support/TestSigns.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/TriangleAnglesMaths.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

class TriangleAnglesMathsTest : public test::TopicWindowTest<TriangleAnglesMaths> {
 protected:
  void SetUp() override {
    TopicWindowTest::SetUp();
    // Random figures repeat from a fixed sequence and the world's fixed clock.
    seedRandom(39);
  }

  // The whole numbers of the first text on `texts` that matches `pattern` (its captures).
  static std::vector<int> numbers(const QStringList& texts, const QString& pattern) {
    const QRegularExpression re(pattern);
    for (const QString& t : texts) {
      const QRegularExpressionMatch m = re.match(t);
      if (!m.hasMatch()) continue;
      std::vector<int> out;
      for (int i = 1; i <= m.lastCapturedIndex(); ++i) out.push_back(m.captured(i).toInt());
      return out;
    }
    ADD_FAILURE() << "no text matches " << pattern.toStdString();
    return {};
  }
  // Whether the page was drawn anew since `mark` was put on it.
  static void markPage(TriangleAnglesMaths& w) { w.Picture1->picture().printText(QStringLiteral("#mark")); }
  static bool redrawn(TriangleAnglesMaths& w) { return !pageTexts(w).contains(QStringLiteral("#mark")); }
  static const DrawCall* lineFrom(TriangleAnglesMaths& w, double x, double y) {
    for (const DrawCall& c : w.Picture1->picture().log())
      if (c.kind == DrawKind::Line && std::fabs(c.x - x) < 0.01 && std::fabs(c.y - y) < 0.01) return &c;
    return nullptr;
  }
};

TEST_F(TriangleAnglesMathsTest, SetUpOfEachSubTopic) {
  struct Case {
    const char* name;
    int subTopic;
    const char* caption;
    int flags;
    QStringList buttons;
  };
  const Case cases[] = {
      {"Interior", 0, "Triangle Interior Angles.", 15, {"New Angles"}},
      {"Congruent", 1, "Congruent Triangles.", 7, {"New Angles"}},
      {"Quadrilateral", 2, "Quadrilateral Interior Angles.", 15, {"New Angles"}},
      {"Exterior", 3, "Exterior Angles.", 15, {"New Angles"}},
      {"Octagonal", 4, "Octagonal Angles.", 15, {"Maximise", "Minimise"}},
      {"Locus", 5, "Locus or Loci.", 7, {}},
      {"Enlargement", 6, "Enlargement.", 7, {"Scale UP", "Scale DOWN"}},
      {"NegativeScaleFactor", 7, "Negative Scale Factor.", 15, {"Scale UP", "Scale DOWN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriangleAnglesMaths& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), "TRIANGLE ANGLES:   " + QString::fromLatin1(c.caption));
    EXPECT_EQ(ToolbarFlags[TriangleAnglesMaths::Slot], c.flags);
    EXPECT_TRUE(w.SelectButton.empty());
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(w.Trigger(static_cast<int16_t>(i)).isHidden(), i >= c.buttons.size());
      if (i < c.buttons.size()) {
        EXPECT_EQ(w.Trigger(static_cast<int16_t>(i)).text(), c.buttons[i]);
      }
    }
    EXPECT_EQ(w.Picture2->isHidden(), c.subTopic != 5);
    EXPECT_EQ(w.Picture1->picture().toolTipText().isEmpty(), c.subTopic != 5);
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

TEST_F(TriangleAnglesMathsTest, RandomTrianglesHaveNoNegativeAngleAndAddUpTo180) {
  for (const int subTopic : {0, 1, 3}) {
    SCOPED_TRACE(subTopic);
    TriangleAnglesMaths& w = open(subTopic);
    std::set<std::vector<int>> seen;
    for (int draw = 0; draw < 25; ++draw) {
      SCOPED_TRACE(draw);
      // The exterior page lists its angles in a table; its calculations add them.
      const std::vector<int> angles =
          subTopic == 3
              ? numbers(calcTexts(w),
                        QStringLiteral("^Sum of Internal angles\\. = (\\d+) \\+ (\\d+) \\+ (\\d+) = 180"))
              : std::vector<int>{numbers(pageTexts(w), QStringLiteral("^angle a = (\\d+)"))[0],
                                 numbers(pageTexts(w), QStringLiteral("^angle b [=≈] (\\d+)"))[0],
                                 numbers(pageTexts(w), QStringLiteral("^angle c [=≈] (\\d+)"))[0]};
      ASSERT_EQ(angles.size(), 3u);
      const int a = angles[0], b = angles[1], c = angles[2];
      EXPECT_GE(std::min({a, b, c}), 0);
      EXPECT_EQ(a + b + c, 180);
      if (subTopic == 3) {
        EXPECT_GE(a, 25);
        EXPECT_LE(a, 90);
        // The angle and its external angle make 180, not the angle itself.
        EXPECT_TRUE(calcTexts(w).contains(
            QStringLiteral("c + external c = %1 + %2 = 180").arg(c).arg(180 - c) + kDeg));
        EXPECT_FALSE(calcTexts(w).contains(QStringLiteral("a = %1 + %2 = 180").arg(a).arg(180 - a) + kDeg));
      }
      if (subTopic != 3) {
        // Each angle in degrees (the congruent triangles' were bare numbers).
        EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("angle b = %1").arg(b) + kDeg) ||
                    pageTexts(w).contains(QStringLiteral("angle b ≈ %1").arg(b) + kDeg));
      }
      if (subTopic == 0) {
        const std::vector<int> sum = numbers(
            calcTexts(w), "^angles a \\+ b \\+ c = (\\d+) \\+ (\\d+) \\+ (\\d+) = (\\d+)" + kDeg + "$");
        EXPECT_EQ(sum, std::vector<int>({a, b, c, 180}));
      }
      seen.insert({a, b, c});
      click(QStringLiteral("Trigger(0)"));  // "New Angles"
    }
    EXPECT_GT(seen.size(), 5u);  // each redraw a new triangle
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

TEST_F(TriangleAnglesMathsTest, QuadrilateralsKeepTheirBoundsAndAddUpTo360) {
  TriangleAnglesMaths& w = open(2);
  for (int draw = 0; draw < 20; ++draw) {
    SCOPED_TRACE(draw);
    const std::vector<int> q =
        numbers(calcTexts(w),
                "^angles a \\+ b \\+ c \\+ d = (\\d+) \\+ (\\d+) \\+ (\\d+) \\+ (\\d+) = (\\d+)" + kDeg);
    ASSERT_EQ(q.size(), 5u);
    EXPECT_GE(q[0], 60);
    EXPECT_LE(q[0], 90);
    EXPECT_GE(q[1], 60);
    EXPECT_LE(q[1], 90);
    EXPECT_LE(q[2], 170);
    EXPECT_EQ(q[0] + q[1] + q[2] + q[3], 360);
    EXPECT_EQ(q[4], 360);
    EXPECT_EQ(numbers(pageTexts(w), "^angle c [=≈] (\\d+)" + kDeg)[0], q[2]);
    // The three random sides are whole numbers from 100 to 299.
    for (const char* side : {"^Side 1\\. = (\\d+)cm", "^Side 2\\. = (\\d+)cm", "^Side 3\\. = (\\d+)cm"}) {
      const int length = numbers(pageTexts(w), QString::fromLatin1(side))[0];
      EXPECT_GE(length, 100);
      EXPECT_LE(length, 299);
    }
    click(QStringLiteral("Trigger(0)"));
  }
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// Read aloud as the page probe shows the window, the quadrilateral's values down the right are one
// list and its rule a line of its own: "Side 4." shares the rule's row and was read run on into it
// ("4 sided polygon angles added = 360° Side 4. ≈ 72cm").
TEST_F(TriangleAnglesMathsTest, TheQuadrilateralsRuleIsReadAsALineOfItsOwn) {
  for (const char* seed : {"1", "2", "39"}) {
    SCOPED_TRACE(seed);
    const QStringList lines = test::ProbeReading({"--node", "59", "--seed", seed});
    EXPECT_TRUE(lines.contains("4 sided polygon angles added = 360" + kDeg)) << lines.join('|').toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Side 4\\. ≈ \\d+cm$"))).size(), 1);
  }
}

// The congruence sentence is read whole: its sign is three drawn lines, and it was read with an
// empty bracket ("A is congruent ( ) to B").
TEST_F(TriangleAnglesMathsTest, TheCongruenceSentenceIsReadWhole) {
  const QStringList lines = test::ProbeReading({"--node", "58"});
  EXPECT_TRUE(lines.contains("A is congruent to B")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.filter("( )").isEmpty());
}

// The sides written are the sides drawn, to one scale: the random sides whole numbers drawn at
// their length (they were drawn at 212.9 and written as 212), the side they close written to the
// nearest centimetre after "≈" (it was "=" for 142.62 written 143).
TEST_F(TriangleAnglesMathsTest, TheSidesWrittenAreTheSidesDrawn) {
  const struct {
    const char* name;
    int subTopic, sides;
  } pages[] = {{"Interior", 0, 3}, {"Quadrilateral", 2, 4}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    TriangleAnglesMaths& w = open(page.subTopic);
    for (int draw = 0; draw < 10; ++draw) {
      SCOPED_TRACE(draw);
      std::vector<double> written, drawn;
      QColor colour;
      for (int i = 1; i <= page.sides; ++i) {
        const QString pattern = QStringLiteral("^Side %1\\. [=≈] (\\d+)cm").arg(i);
        written.push_back(numbers(pageTexts(w), pattern)[0]);
        if (i == 1) colour = textCall(w, QStringLiteral("Side 1. = %1cm").arg(written[0])).colour;
      }
      for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
        if (c.colour == colour && c.style == 0 && static_cast<int>(drawn.size()) < page.sides)
          drawn.push_back(std::hypot(c.x2 - c.x, c.y2 - c.y));
      ASSERT_EQ(static_cast<int>(drawn.size()), page.sides);
      const double scale = drawn[0] / written[0];
      for (int i = 1; i < page.sides; ++i) {
        SCOPED_TRACE(i + 1);
        const bool closing = i == page.sides - 1;
        EXPECT_NEAR(drawn[i] / scale, written[i], closing ? 0.5 : 0.01);
        // The random sides are whole; the closing one is whole only by chance.
        const bool whole = !closing || std::fabs(drawn[i] / scale - written[i]) < 1e-3;
        EXPECT_TRUE(pageTexts(w).contains(
            QStringLiteral("Side %1. %2 %3cm").arg(i + 1).arg(whole ? "=" : "≈").arg(written[i])));
      }
      click(QStringLiteral("Trigger(0)"));
    }
  }
}

// Each corner's arc keeps within its corner: the arcs at a side's two ends stay apart and no arc
// crosses a side that does not meet its corner, however short a side comes out (a 76, b 82, c 53,
// d 149 with side 4 of 37cm had the arcs at c and d cross each other and side 3).
TEST_F(TriangleAnglesMathsTest, QuadrilateralArcsKeepWithinTheirCorners) {
  TriangleAnglesMaths& w = open(2);
  const auto pointDistance = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
  const auto segmentDistance = [&](QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return pointDistance(p, a + ab * t);
  };
  int shortSides = 0;
  for (int draw = 0; draw < 150; ++draw) {
    SCOPED_TRACE(draw);
    const zv::Picture& p = w.Picture1->picture();
    const double perUnit = p.pixelSize().width() / p.scaleWidth();
    // The sides A-D, A-B, B-C and C-D as first drawn; the corners round: A, B, C, D.
    const std::vector<DrawCall> lines = p.calls(DrawKind::Line);
    ASSERT_GE(lines.size(), 4u);
    const std::vector<QPointF> corners = {{lines[0].px, lines[0].py},
                                          {lines[2].px, lines[2].py},
                                          {lines[2].px2, lines[2].py2},
                                          {lines[0].px2, lines[0].py2}};
    const std::vector<DrawCall> arcs = p.calls(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_LT(pointDistance({arcs[i].px, arcs[i].py}, corners[i]), 0.5) << i;
      const double r = arcs[i].radius * perUnit, next = arcs[(i + 1) % 4].radius * perUnit;
      const double side = pointDistance(corners[i], corners[(i + 1) % 4]);
      if (side < 2 * 30 * perUnit) ++shortSides;  // too short for two arcs of the full 30
      EXPECT_LE(r + next, side + 0.5) << "the arcs at corners " << i << " and " << (i + 1) % 4;
      for (std::size_t k = 0; k < 4; ++k) {
        if (k == i || (k + 1) % 4 == i) continue;
        EXPECT_LE(r, segmentDistance(corners[i], corners[k], corners[(k + 1) % 4]) + 0.5)
            << "the arc at corner " << i << " and side " << k;
      }
    }
    click(QStringLiteral("Trigger(0)"));
  }
  EXPECT_GT(shortSides, 0);  // a side too short for two full arcs was drawn
}

// Every arc marks the angle between two lines drawn from its corner: each of its ends lies along
// a line that starts, ends or passes at the arc's centre (an arc from 1 degree where the side
// lies at 0, or to a whole degree where the side lies at 147.33, misses it).
TEST_F(TriangleAnglesMathsTest, EveryArcEndsOnALineThroughItsCorner) {
  const auto onALine = [](const zv::Picture& page, const DrawCall& arc, double radians) {
    const double wanted = radians / RadiansPerDegree;
    for (const DrawCall& line : page.calls(DrawKind::Line)) {
      const QPointF centre(arc.x, arc.y), from(line.x, line.y), to(line.x2, line.y2);
      const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
      if (length < 1) continue;
      // The centre's distance off the line and its place along it, from `from` (0) to `to` (1).
      const QPointF along = (to - from) / length, off = centre - from;
      const double across = std::fabs(off.x() * along.y() - off.y() * along.x());
      const double at = QPointF::dotProduct(off, along) / length;
      if (across > 0.01 || at < -0.001 || at > 1.001) continue;
      for (const double direction : {DirectionTo(centre, from), DirectionTo(centre, to)}) {
        const double apart = std::fabs(std::remainder(direction - wanted, 360.0));
        if (apart < 0.01) return true;
      }
    }
    return false;
  };
  const int subTopics[] = {0, 1, 2, 3, 4};
  for (const int subTopic : subTopics) {
    TriangleAnglesMaths& w = open(subTopic);
    for (int draw = 0; draw < 20; ++draw) {
      SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << ", draw " << draw);
      const zv::Picture& page = w.Picture1->picture();
      const std::vector<DrawCall> arcs = page.calls(DrawKind::Arc);
      ASSERT_FALSE(arcs.empty());
      for (const DrawCall& arc : arcs) {
        EXPECT_TRUE(onALine(page, arc, arc.start))
            << "arc at (" << arc.x << ", " << arc.y << ") from " << arc.start / RadiansPerDegree;
        EXPECT_TRUE(onALine(page, arc, arc.end))
            << "arc at (" << arc.x << ", " << arc.y << ") to " << arc.end / RadiansPerDegree;
      }
      // A new figure: new angles, or the octagon a size smaller.
      click(subTopic == 4 ? QStringLiteral("Trigger(1)") : QStringLiteral("Trigger(0)"));
    }
  }
}

// Each angle's letter stands inside its angle, near the corner: on the congruent triangles the
// c's stood above and below their shared corner, outside both angles c, and a letter whose
// bisector crossed a guide was moved round outside its angle. An angle too narrow to hold its
// letter near the corner (below 30 degrees, where the next corner's arc may take its room) may have
// it beside the corner instead. (A random quadrilateral's corner may stand too near a side for
// any letter inside, so only the triangles.)
TEST_F(TriangleAnglesMathsTest, EachAnglesLetterStandsInsideItsAngle) {
  const QStringList names = {"a", "b", "c"};
  for (const int subTopic : {0, 1}) {
    TriangleAnglesMaths& w = open(subTopic);
    for (int draw = 0; draw < 25; ++draw) {
      SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << ", draw " << draw);
      const zv::Picture& page = w.Picture1->picture();
      for (const DrawCall& arc : page.calls(DrawKind::Arc)) {
        const double sweep = std::fmod(arc.end - arc.start + 2 * Pi, 2 * Pi);
        if (sweep < 30 * RadiansPerDegree) continue;
        bool named = false;
        for (const DrawCall& text : page.calls(DrawKind::Text)) {
          if (!names.contains(text.text) || text.colour != arc.colour) continue;
          const QPointF centre((text.x + text.x2) / 2, (text.y + text.y2) / 2);
          const double turn = std::atan2(arc.y - centre.y(), centre.x() - arc.x) - arc.start;
          named = named || (std::hypot(centre.x() - arc.x, centre.y() - arc.y) < 80 &&
                            std::fmod(turn + 4 * Pi, 2 * Pi) < sweep);
        }
        EXPECT_TRUE(named) << "the arc at (" << arc.x << ", " << arc.y << ") from "
                           << arc.start / RadiansPerDegree << " degrees";
      }
      click(QStringLiteral("Trigger(0)"));
    }
  }
}

TEST_F(TriangleAnglesMathsTest, FiguresFromGivenSidesAndAngles) {
  const std::optional<TriangleShape> even = ShapeTriangle(TriangleLayout::Interior, 150, 150, 60);
  ASSERT_TRUE(even);
  EXPECT_DOUBLE_EQ(even->s1, 150);
  EXPECT_EQ(even->c, 60);
  EXPECT_EQ(even->b, 60);

  const std::optional<TriangleShape> pair = ShapeTriangle(TriangleLayout::Congruent, 110, 150, 60);
  ASSERT_TRUE(pair);
  EXPECT_DOUBLE_EQ(pair->p.x(), 166);
  EXPECT_EQ(pair->c, 75);
  EXPECT_EQ(pair->b, 45);
  EXPECT_EQ(static_cast<int>(pair->side3()), 134);

  const std::optional<TriangleShape> upright = ShapeTriangle(TriangleLayout::Exterior, 150, 150, 90);
  ASSERT_TRUE(upright);
  EXPECT_DOUBLE_EQ(upright->r.x(), 200);  // the apex straight above P
  EXPECT_EQ(upright->c + upright->b, 90);

  // The apex exactly above Q: the angle at Q is a right angle (no division by zero).
  const std::optional<TriangleShape> aboveQ = ShapeTriangle(TriangleLayout::Interior, 0, 150, 90);
  ASSERT_TRUE(aboveQ);
  EXPECT_EQ(aboveQ->c, 90);
  EXPECT_EQ(aboveQ->b, 0);
  // The apex right of Q would make the angle at Q obtuse: the triangle is drawn again.
  EXPECT_FALSE(ShapeTriangle(TriangleLayout::Interior, 100, 280, 30));

  // a = b = 90: BC level.
  const std::optional<QuadrilateralShape> square = ShapeQuadrilateral(100, 100, 100, 90, 90);
  ASSERT_TRUE(square);
  EXPECT_EQ(square->angleC, 90);
  EXPECT_EQ(square->angleD, 90);
  EXPECT_FALSE(ShapeQuadrilateral(100, 100, 100, 95, 80));  // a above 90
  EXPECT_FALSE(ShapeQuadrilateral(100, 100, 300, 60, 60));  // C below the base
}

TEST_F(TriangleAnglesMathsTest, OctagonSizeStaysWithin50To200) {
  TriangleAnglesMaths& w = open(4);
  const QStringList calc = calcTexts(w);
  EXPECT_EQ(calc.first(),
            "Octagon interior angles = 135" + kDeg + "  " + MultiplySign() + " 8 sides = 1080" + kDeg);
  EXPECT_TRUE(
      calc.contains("Other triangle internal angles = 135" + kDeg + " " + DivideSign() + " 2 = 67.5" + kDeg));
  for (int i = 0; i < 10; ++i) click(QStringLiteral("Trigger(0)"));
  EXPECT_EQ(w.OctagonSize, 200);
  markPage(w);
  click(QStringLiteral("Trigger(0)"));
  EXPECT_EQ(w.OctagonSize, 200);
  EXPECT_TRUE(redrawn(w));
  EXPECT_EQ(calcTexts(w), calc);  // every text the same for every size
  for (int i = 0; i < 20; ++i) click(QStringLiteral("Trigger(1)"));
  EXPECT_EQ(w.OctagonSize, 50);
  // Another sub-topic and back starts again from the defaults.
  open(6);
  click(QStringLiteral("Trigger(1)"));
  EXPECT_EQ(w.ScaleFactor, 2);
  open(4);
  EXPECT_EQ(w.OctagonSize, 100);
  EXPECT_EQ(w.ScaleFactor, 3);
}

// Every size the buttons reach keeps the octagon on the page and clear of the notes under it:
// a size the room holds is drawn as it is, a larger one at the largest the room holds.
TEST_F(TriangleAnglesMathsTest, TheOctagonFitsThePageAtEverySize) {
  TriangleAnglesMaths& w = open(4);
  for (int i = 0; i < 5; ++i) click(QStringLiteral("Trigger(1)"));
  for (int size = 50; size <= 200; size += 10) {
    SCOPED_TRACE(size);
    ASSERT_EQ(w.OctagonSize, size);
    const Picture& page = w.Picture1->picture();
    EXPECT_TRUE(test::Fits(page));
    const int drawn = std::min(size, 130);
    // The horizontal diameter, 2 x the size drawn, from W.
    const auto diameter = std::find_if(page.log().begin(), page.log().end(), [&](const DrawCall& c) {
      return c.kind == DrawKind::Line && c.y == c.y2 && c.x2 - c.x == 2 * drawn;
    });
    ASSERT_NE(diameter, page.log().end());
    EXPECT_DOUBLE_EQ(diameter->x, 200 - drawn);
    EXPECT_GE(diameter->y - drawn, 5);  // N on the page
    EXPECT_LT(diameter->y + drawn, textCall(w, "Each octagon internal angle = 135" + kDeg).y);  // S above
    click(QStringLiteral("Trigger(0)"));
  }
}

TEST_F(TriangleAnglesMathsTest, NegativeScaleFactorDividesTheDistanceAsOneToK) {
  TriangleAnglesMaths& w = open(7);
  EXPECT_TRUE(pageTexts(w).contains("Scale factor = (-3)"));
  // The rule under the figure is minus the quotient of the lengths, as the calculation works it
  // ("Scale factor = d2/d1" was 3 for a factor of -3).
  EXPECT_TRUE(
      test::InOrder(pageTexts(w), {"Scale factor = -", "d2", "d1", "or -", "image size", "object size"}));
  // d2 over d1 is the scale factor as written: 187.50 over 62.50, not 188 over 62 (3.03).
  EXPECT_TRUE(test::InOrder(calcTexts(w), {"187.50", "62.50", "= -3"}));
  EXPECT_EQ(textCall(w, "Distance d1 = 62.50 cm").x, 20 + 75);  // the page lies 75 further right
  // The centre of enlargement lies between object and image, not on the object.
  EXPECT_TRUE(pageTexts(w).contains("image about a centre between object and image."));
  click(QStringLiteral("Trigger(1)"));
  click(QStringLiteral("Trigger(1)"));
  click(QStringLiteral("Trigger(1)"));  // held at 1
  // "=" only where the two written distances divide to k exactly: 166.67 over 83.33 is 2.0001,
  // 208.33 over 41.67 is 4.9995.
  const struct {
    const char *d1, *d2, *sign;
  } distances[] = {{"125", "125", "= -1"},
                   {"83.33", "166.67", "\u2248 -2"},
                   {"62.50", "187.50", "= -3"},
                   {"50", "200", "= -4"},
                   {"41.67", "208.33", "\u2248 -5"}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w.ScaleFactor, k);
    const QStringList texts = pageTexts(w);
    const QString d1 = QString::fromLatin1(distances[k - 1].d1),
                  d2 = QString::fromLatin1(distances[k - 1].d2);
    EXPECT_TRUE(texts.contains("Distance d1 = " + d1 + " cm"));
    EXPECT_TRUE(texts.contains("Distance d2 = " + d2 + " cm"));
    EXPECT_NEAR(d2.toDouble() / d1.toDouble(), k, 0.005);
    EXPECT_TRUE(test::InOrder(calcTexts(w), {d2, d1, QString::fromUtf8(distances[k - 1].sign)}));
    EXPECT_TRUE(texts.contains(ValueText(60 * k)));
    click(QStringLiteral("Trigger(0)"));
  }
  EXPECT_EQ(w.ScaleFactor, 5);  // held at 5
}

// At every scale factor the rays still run through the centre of enlargement to an image k times
// as far from it, and no label lies under a ray or the image.
TEST_F(TriangleAnglesMathsTest, NegativeScaleFactorLabelsStandClearOfTheRaysAtEveryFactor) {
  TriangleAnglesMaths& w = open(7);
  for (int i = 0; i < 2; ++i) click(QStringLiteral("Trigger(1)"));
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(w.ScaleFactor, k);
    const Picture& page = w.Picture1->picture();
    const QPointF centre(75 + 125 + 250.0 / (k + 1), 150);
    int rays = 0;
    for (const DrawCall& c : page.calls(DrawKind::Line)) {
      if (c.style != kDot || c.x == c.x2) continue;
      ++rays;
      const QPointF from(c.x, c.y), to(c.x2, c.y2);
      EXPECT_NEAR(QLineF(centre, to).length(), k * QLineF(from, centre).length(), 0.01);
      EXPECT_NEAR(QLineF(from, centre).length() + QLineF(centre, to).length(), QLineF(from, to).length(),
                  0.01);
    }
    EXPECT_EQ(rays, 8);
    QStringList findings = test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize())));
    // The mark of d1, shortest at the largest factor, is left out here.
    findings.removeIf([](const QString& f) { return f.contains(QStringLiteral("nearest text, \"d1\"")); });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    click(QStringLiteral("Trigger(0)"));
  }
}

// The object's and the image's sizes written beside them are the sizes of the T drawn in their
// colour: its width and its height, 60 and 60 times k (not a height of 80 on a T 60 high).
TEST_F(TriangleAnglesMathsTest, NegativeScaleFactorWritesTheSizesItDraws) {
  TriangleAnglesMaths& w = open(7);
  for (int i = 0; i < 2; ++i) click(QStringLiteral("Trigger(1)"));
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(w.ScaleFactor, k);
    const Picture& page = w.Picture1->picture();
    for (const char* name : {"Object.", "Image."}) {
      SCOPED_TRACE(name);
      const QColor colour = textCall(w, QString::fromLatin1(name)).colour;
      QRectF drawn;
      for (const DrawCall& c : page.calls(DrawKind::Line))
        if (c.style != kDot && c.colour == colour)
          drawn |= QRectF(QPointF(c.x, c.y), QPointF(c.x2, c.y2)).normalized();
      std::multiset<double> written;
      for (const DrawCall& c : page.calls(DrawKind::Text)) {
        bool number = false;
        const double value = c.text.toDouble(&number);
        if (number && c.colour == colour) written.insert(value);
      }
      EXPECT_EQ(written, (std::multiset<double>{drawn.width(), drawn.height()}));
    }
    click(QStringLiteral("Trigger(0)"));
  }
}

TEST_F(TriangleAnglesMathsTest, EnlargementScalesTheImage) {
  TriangleAnglesMaths& w = open(6);
  EXPECT_TRUE(pageTexts(w).contains("Scale factor = 3"));
  EXPECT_EQ(pageTexts(w).count("150"), 2);
  // The dotted joining line from the object's front bottom-left corner ends at the image's.
  std::optional<DrawCall> join;
  for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line))
    if (c.style == kDot && c.x == 90 && c.y == 175) join = c;
  ASSERT_TRUE(join);
  EXPECT_DOUBLE_EQ(join->x2, 240);
  EXPECT_DOUBLE_EQ(join->y2, 50 + 150);
  EXPECT_TRUE(calcTexts(w).isEmpty());
}

// The scale factor is read as a line of its own at every factor: at 2 it was read on a row with
// the image's name ("Image. Scale factor = 2").
TEST_F(TriangleAnglesMathsTest, EnlargementReadsItsScaleFactorByItself) {
  for (const auto& [trigger, line] : {std::pair{"1", "Scale factor = 2"}, {"0", "Scale factor = 4"}}) {
    SCOPED_TRACE(line);
    const QStringList lines = test::ProbeReading({"--node", "63", "--trigger", trigger});
    EXPECT_TRUE(lines.contains(QLatin1String(line))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Image."))) << lines.join('|').toStdString();
  }
}

TEST_F(TriangleAnglesMathsTest, DroppedObjectMovesTheLocus) {
  TriangleAnglesMaths& w = open(5);
  EXPECT_NEAR(w.objectPosition().x(), 45, 1e-9);
  EXPECT_NEAR(w.objectPosition().y(), 85, 1e-9);
  // The object shows its aeroplane: a dark body across its middle on a white ground.
  EXPECT_EQ(w.Picture2->size(), QSize(32, 32));
  EXPECT_EQ(w.Picture2->picture().point(9, 15), QColor(0, 0, 128));
  EXPECT_EQ(w.Picture2->picture().point(1, 1), QColor(Qt::white));
  const DrawCall* locus = lineFrom(w, 150, 125);
  ASSERT_NE(locus, nullptr);
  EXPECT_DOUBLE_EQ(locus->x2, 320);
  const double nameBefore = textCall(w, "Locus").x;

  ASSERT_TRUE(drop(QStringLiteral("Picture2"), 410, 100));
  EXPECT_DOUBLE_EQ(w.LocusX, 410);
  locus = lineFrom(w, 150, 125);
  ASSERT_NE(locus, nullptr);
  EXPECT_DOUBLE_EQ(locus->x2, 430);
  // The locus's name moves along with it, standing above the line within its length.
  const DrawCall name = textCall(w, "Locus");
  EXPECT_GT(name.x, nameBefore);
  EXPECT_GT(name.x, 150);
  EXPECT_LT(name.x, 430);
  EXPECT_LT(name.y, 125 - 10);
  // The object's left edge stands at the drop, its top unchanged, in the page's units.
  const QPointF at = w.Picture1->toUnits(w.Picture2->pos());
  EXPECT_NEAR(at.x(), 410, 1.0);
  EXPECT_NEAR(at.y(), 85, 1.0);

  // Any other control, or another sub-topic, only redraws.
  markPage(w);
  ASSERT_TRUE(drop(QStringLiteral("Trigger(0)"), 200, 100));
  EXPECT_DOUBLE_EQ(w.LocusX, 410);
  EXPECT_TRUE(redrawn(w));
  open(4);
  markPage(w);
  ASSERT_TRUE(drop(QStringLiteral("Picture2"), 250, 100));
  EXPECT_DOUBLE_EQ(w.LocusX, 300);
  EXPECT_TRUE(redrawn(w));

  // Left of the locus's start the line is drawn in the page's white.
  open(5);
  ASSERT_TRUE(drop(QStringLiteral("Picture2"), 150, 100));
  EXPECT_EQ(lineFrom(w, 150, 125)->colour, QColor(Qt::white));
  ASSERT_TRUE(drop(QStringLiteral("Picture2"), 151, 100));
  EXPECT_NE(lineFrom(w, 150, 125)->colour, QColor(Qt::white));
}

// Copied, a random page is drawn again with the figure it shows: the copy is what the learner sees.
TEST_F(TriangleAnglesMathsTest, CopyingARandomSubTopicKeepsItsFigure) {
  TriangleAnglesMaths& w = open(0);
  const QStringList before = pageTexts(w);
  ToolbarCommand(zv::CommandId::CopyPage);  // copy: the page is drawn again first
  EXPECT_EQ(pageTexts(w), before);
}

TEST_F(TriangleAnglesMathsTest, Notes) {
  TriangleAnglesMaths& w = open(7);
  w.TheoryButton();
  EXPECT_EQ(TheoryText1, "Apply a negative scale factor and the image turns upside down.");
  EXPECT_TRUE(TheoryText2.startsWith("The scale factor can be found in one of two ways."));
  EXPECT_TRUE(TheoryText2.contains("Dividing the distance d2 by d1"));
  EXPECT_TRUE(TheoryText3.isEmpty());
  open(0);
  w.TheoryButton();
  EXPECT_TRUE(TheoryText2.startsWith(
      "There will be three internal angles formed, the sum of which will always equal 180" + kDeg + "."));
}

}  // namespace
