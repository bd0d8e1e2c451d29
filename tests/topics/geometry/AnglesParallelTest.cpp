// The angles and parallels window: the slider each sub-topic sets, the redraw on every move of
// it, the angle names and the three diagrams on two parallels.
#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include <cmath>
#include <vector>

#include "framework/Degrees.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "support/TestSigns.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/AnglesParallel.h"

namespace {

using zv::AnglesParallel;

using namespace zv::test::signs;

class AnglesParallelTest : public zv::test::TopicWindowTest<AnglesParallel> {
 protected:
  // A horizontal line from (50, y) to (600, y): one of the two parallels.
  static bool hasParallelAt(const AnglesParallel& window, double y) {
    for (const zv::DrawCall& c : window.Picture1->picture().calls(zv::DrawKind::Line))
      if (c.x == 50 && c.x2 == 600 && c.y == y && c.y2 == y) return true;
    return false;
  }
};

TEST_F(AnglesParallelTest, TheContentsTreeOpensTheChosenSubTopic) {
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(46));
  auto* window = zv::WindowRegistry::instance().find<AnglesParallel>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(zv::SubTopic[AnglesParallel::Slot], 4);
  EXPECT_EQ(window->caption(), QStringLiteral("ANGLES AND PARALLELS:   Supplementary Angles."));
  EXPECT_EQ(zv::ToolbarFlags[AnglesParallel::Slot], zv::ToolPrint | zv::ToolCopy);
}

TEST_F(AnglesParallelTest, EachSubTopicSetsTheSliderAndSaysItsRange) {
  struct Case {
    int32_t subTopic;
    int min, max, value;
    QString label;
    QString first;
  };
  const Case cases[] = {
      {0, 0, 360, 45, "Adjust angle between 0" + kDeg + " and 360" + kDeg, "Angle shown is  45" + kDeg},
      {1, 20, 75, 48, "Adjust angle 'a' between 20" + kDeg + " and 75" + kDeg,
       "Opposite angles 'a' = 48" + kDeg},
      {2, 10, 90, 50, "Decrease angle 'a' from 170" + kDeg + " to 90" + kDeg,
       "Alternate angles 'a' = 130" + kDeg},
      {3, 10, 90, 50, "Increase angle 'a' from 10" + kDeg + " to 90" + kDeg,
       "Corresponding angles 'a' = 50" + kDeg},
      {4, 10, 90, 50, "Adjust angle 'a' between 170" + kDeg + " and 90" + kDeg, "Angle 'a' = 130" + kDeg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    AnglesParallel& window = open(c.subTopic);
    // A value the learner set before is replaced by the sub-topic's own.
    slide("Slider1", c.min + 1);
    window.Proc_1();
    EXPECT_EQ(window.Slider1->minimum(), c.min);
    EXPECT_EQ(window.Slider1->maximum(), c.max);
    EXPECT_EQ(window.Slider1->value(), c.value);
    EXPECT_EQ(controlText("Label1"), c.label);
    EXPECT_TRUE(zv::test::InOrder(pageTexts(window), {c.first}));
    EXPECT_EQ(window.Picture1->toolTip(), "Drag or click slider pointer to adjust angles.");
  }
}

TEST_F(AnglesParallelTest, VerticallyOppositeAnglesFollowTheSlider) {
  AnglesParallel& window = open(1);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(window),
                                {"Opposite angles 'a' = 48" + kDeg, "Opposite angles 'b' = 132" + kDeg}));
  ASSERT_TRUE(slide("Slider1", 70));
  EXPECT_TRUE(zv::test::InOrder(pageTexts(window),
                                {"Opposite angles 'a' = 70" + kDeg, "Opposite angles 'b' = 110" + kDeg}));
}

TEST_F(AnglesParallelTest, AngleNamesByTheAngle) {
  struct Case {
    int angle;
    QStringList lines;
  };
  const Case cases[] = {
      {0, {"0" + kDeg + " is no turn at all: a zero angle."}},
      {1, {"An 'acute angle' is less than 90" + kDeg}},
      {90, {"A 'right angle' is equal to 90" + kDeg}},
      {91, {"An 'obtuse angle' is more than 90" + kDeg, "but less than 180" + kDeg}},
      {180, {"180" + kDeg + " is a straight line."}},
      {359, {"A 'reflex angle' is more than 180" + kDeg, "but less than 360" + kDeg}},
      // A whole turn is not the same amount of turn as none.
      {360, {"360" + kDeg + " is a whole turn, back to where it began."}},
  };
  AnglesParallel& window = open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ASSERT_TRUE(slide("Slider1", c.angle));
    const QStringList texts = pageTexts(window);
    EXPECT_TRUE(zv::test::InOrder(texts, c.lines));
    EXPECT_EQ(texts.contains("but less than 180" + kDeg) || texts.contains("but less than 360" + kDeg),
              c.lines.size() == 2);
    // The angle's sector is drawn for every angle but 0.
    EXPECT_EQ(window.Picture1->picture().calls(zv::DrawKind::Pie).empty(), c.angle == 0);
  }
}

// Read aloud as the page probe shows the window, the sentence naming the angle and the angle shown
// are lines of their own: on the row of the disc's "90°" they were read run together ("An 'acute
// angle' is less than 90° 90° Angle shown is  45°"). The disc's labels are read in turn round it,
// before the notes under it (90° and 180° came before the notes, 270° after them and 0° last).
TEST_F(AnglesParallelTest, AngleNamesAreReadAsLinesOfTheirOwn) {
  const struct {
    const char* slider;
    QStringList lines;
  } cases[] = {
      {"Slider1=45", {"An 'acute angle' is less than 90" + kDeg, "Angle shown is  45" + kDeg}},
      {"Slider1=170",
       {"An 'obtuse angle' is more than 90" + kDeg, "but less than 180" + kDeg,
        "Angle shown is  170" + kDeg}},
      {"Slider1=0", {"0" + kDeg + " is no turn at all: a zero angle.", "Angle shown is  0" + kDeg}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slider);
    const QStringList lines = zv::test::ProbeReading({"--node", "42", "--slide", c.slider});
    for (const QString& line : c.lines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in " << lines.join('|').toStdString();
    EXPECT_TRUE(zv::test::InOrder(
        lines, {"0" + kDeg, "90" + kDeg, "180" + kDeg, "270" + kDeg, "An angle is an amount of turn."}));
  }
}

TEST_F(AnglesParallelTest, TheParallelsCrossTheTransversal80UnitsFromTheCentre) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int angle;
    double upperY, lowerY;
  };
  const Case cases[] = {
      {"AlternateUpright", 2, 90, 120, 280},
      {"CorrespondingUpright", 3, 90, 120, 280},
      {"SupplementaryUpright", 4, 90, 120, 280},
      {"AlternateShallow", 2, 10, 186, 214},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnglesParallel& window = open(c.subTopic);
    ASSERT_TRUE(slide("Slider1", c.angle));
    EXPECT_TRUE(hasParallelAt(window, c.upperY));
    EXPECT_TRUE(hasParallelAt(window, c.lowerY));
  }
  // At 10 degrees the upper label stands beside P1 = (419, 186): just under it, within the angle of
  // 170 degrees below the parallel.
  const zv::DrawCall label = textCall(zv::Form<AnglesParallel>(), "a");
  EXPECT_NEAR((label.x + label.x2) / 2, 419, 3);
  EXPECT_GT(label.y, 186);
  EXPECT_LT(label.y, 186 + 30);
}

// Every arc spans the angle the page writes for it, from one drawn line to the other: it starts
// on the parallel (0 or 180 degrees) or on the transversal (the slider's angle, or 180 more).
TEST_F(AnglesParallelTest, EveryArcSpansTheAngleItMarks) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int angle;
    std::vector<double> sweeps;  // degrees, in drawing order
  };
  const Case cases[] = {
      {"VerticallyOpposite", 1, 48, {48, 48, 132, 132}},
      {"VerticallyOppositeSteep", 1, 75, {75, 75, 105, 105}},
      {"Alternate", 2, 50, {130, 130}},
      {"Corresponding", 3, 30, {30, 30}},
      {"Supplementary", 4, 50, {130, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnglesParallel& window = open(c.subTopic);
    ASSERT_TRUE(slide("Slider1", c.angle));
    const std::vector<zv::DrawCall> arcs = window.Picture1->picture().calls(zv::DrawKind::Arc);
    ASSERT_EQ(arcs.size(), c.sweeps.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      SCOPED_TRACE(i);
      const double start = arcs[i].start / zv::RadiansPerDegree, end = arcs[i].end / zv::RadiansPerDegree;
      EXPECT_NEAR(std::fmod(end - start + 360.0, 360.0), c.sweeps[i], 0.01);
      bool onALine = false;
      for (const double line : {0.0, 180.0, c.angle + 0.0, c.angle + 180.0})
        onALine = onALine || std::fabs(start - line) < 0.01;
      EXPECT_TRUE(onALine) << start;
    }
  }
}

// Each arc has its letter inside the angle it marks, and no line runs through a letter: at 20
// degrees the transversal crossed both a's of the vertically opposite angles, and at 10 the
// corresponding angles' a's stood above the transversal, in the angles of 170.
TEST_F(AnglesParallelTest, EachAnglesLetterStandsInsideItClearOfTheLines) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int angle;
  };
  const Case cases[] = {
      {"OppositeNarrow", 1, 20},      {"OppositeWide", 1, 75},        {"AlternateNarrow", 2, 10},
      {"AlternateUpright", 2, 90},    {"CorrespondingNarrow", 3, 10}, {"CorrespondingUpright", 3, 90},
      {"SupplementaryNarrow", 4, 10}, {"Supplementary", 4, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnglesParallel& window = open(c.subTopic);
    ASSERT_TRUE(slide("Slider1", c.angle));
    const zv::Picture& page = window.Picture1->picture();
    std::vector<QRectF> letters;
    for (const zv::DrawCall& t : page.calls(zv::DrawKind::Text))
      if (t.text == "a" || t.text == "b") letters.emplace_back(QPointF(t.x, t.y), QPointF(t.x2, t.y2));
    const std::vector<zv::DrawCall> arcs = page.calls(zv::DrawKind::Arc);
    ASSERT_EQ(letters.size(), arcs.size());
    for (const zv::DrawCall& arc : arcs) {
      SCOPED_TRACE(testing::Message()
                   << "arc at (" << arc.x << ", " << arc.y << ") from " << arc.start / zv::RadiansPerDegree);
      const double sweep = std::fmod(arc.end - arc.start + 2 * zv::Pi, 2 * zv::Pi);
      bool named = false;
      for (const QRectF& letter : letters) {
        const double turn = std::atan2(arc.y - letter.center().y(), letter.center().x() - arc.x) - arc.start;
        named = named || std::fmod(turn + 4 * zv::Pi, 2 * zv::Pi) < sweep;
      }
      EXPECT_TRUE(named);
    }
    for (const zv::DrawCall& line : page.calls(zv::DrawKind::Line)) {
      const QLineF l(line.x, line.y, line.x2, line.y2);
      for (const QRectF& box : letters) {
        const QRectF letter = box.adjusted(1, 1, -1, -1);  // a line along its edge leaves it clear
        const QLineF edges[] = {{letter.topLeft(), letter.topRight()},
                                {letter.topRight(), letter.bottomRight()},
                                {letter.bottomRight(), letter.bottomLeft()},
                                {letter.bottomLeft(), letter.topLeft()}};
        for (const QLineF& edge : edges)
          EXPECT_NE(l.intersects(edge, nullptr), QLineF::BoundedIntersection)
              << "a line from (" << line.x << ", " << line.y << ") runs through the letter at (" << letter.x()
              << ", " << letter.y() << ")";
      }
    }
  }
}

TEST_F(AnglesParallelTest, SupplementaryAnglesMakeAStraightLine) {
  AnglesParallel& window = open(4);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(window), {"Angle 'a' = 130" + kDeg, "Angle 'b' = 50" + kDeg}));
  window.TheoryButton();
  EXPECT_TRUE(zv::TheoryText1.isEmpty());
}

}  // namespace
