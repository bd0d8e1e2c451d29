/*
 * Drives the TriangleAngles window through its sub-topics and checks what each page draws, hides
 * and stores. Every test gets its window from open, acts on it through drop, click or a direct
 * call, then reads back the recorded texts, control positions or shared notes strings.
 */
#include <gtest/gtest.h>

#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "support/TestSigns.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/TriangleAngles.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

// The older edition: the same pages with its own placings, colours and texts.
class TriangleAnglesTest : public test::TopicWindowTest<TriangleAngles> {
 protected:
  void SetUp() override {
    TopicWindowTest::SetUp();
    // A fixed seed, set before a test opens its page, makes any random draws repeat from run to
    // run.
    seedRandom(56);
  }
  // Converts Picture2's position into Picture1's units, so it can be compared with drop
  // coordinates.
  static double objectTop(TriangleAngles& w) { return w.Picture1->toUnits(w.Picture2->pos()).y(); }
};

TEST_F(TriangleAnglesTest, LocusObjectStandsAcrossTheLocusAfterEveryDrop) {
  TriangleAngles& w = open(5);
  EXPECT_FALSE(w.Picture2->isHidden());
  EXPECT_NEAR(objectTop(w), 105, 1.0);
  EXPECT_EQ(textCall(w, "Direction of travel << >>").y, 250);  // below the figure
  for (const double x : {410.0, 200.0, 60.0}) {
    SCOPED_TRACE(x);
    // Every drop is made at y 300, yet the top must return to 105: only x is taken from the drop.
    ASSERT_TRUE(drop(QStringLiteral("Picture2"), x, 300));
    EXPECT_DOUBLE_EQ(w.LocusX, x);
    EXPECT_NEAR(objectTop(w), 105, 1.0);
    EXPECT_NEAR(w.Picture1->toUnits(w.Picture2->pos()).x(), x, 1.0);
  }
}

TEST_F(TriangleAnglesTest, ItsOwnTextsAndPlacings) {
  TriangleAngles& w = open(4);
  EXPECT_EQ(calcTexts(w).first(), "Octagon interior angles = 135" + kDeg + "  *  8 sides = 1080" + kDeg);
  EXPECT_FALSE(w.Trigger(0).isHidden());
  EXPECT_FALSE(w.Trigger(1).isHidden());
  click(QStringLiteral("Trigger(1)"));
  EXPECT_EQ(w.OctagonSize, 90);

  open(7);
  EXPECT_TRUE(pageTexts(w).contains("Distance d1 = 62.50"));
  EXPECT_TRUE(pageTexts(w).contains("Distance d2 = 187.50"));
  EXPECT_EQ(w.Calcbox->baseHeight(), 148);

  open(3);
  EXPECT_EQ(textCall(w, "Internal.").x, 520);

  open(6);
  // The image's height stands left of the image's left edge at 240, between the joining lines.
  EXPECT_LT(textCall(w, "150").x + 20, 240);

  // Outside the table every button is hidden and nothing is drawn.
  SubTopic[TriangleAngles::Slot] = 9;
  // The index is written directly, so the page must be redrawn by hand before its state is read.
  w.Proc_1();
  for (int16_t i = 0; i < 3; ++i) EXPECT_TRUE(w.Trigger(i).isHidden());
  EXPECT_TRUE(pageTexts(w).isEmpty());
}

TEST_F(TriangleAnglesTest, NotesAddParagraphsOnElectronics) {
  struct Case {
    int subTopic;
    int paragraphs;
  };
  for (const Case c : {Case{0, 4}, Case{1, 3}, Case{2, 4}, Case{3, 2}, Case{7, 2}}) {
    SCOPED_TRACE(c.subTopic);
    TriangleAngles& w = open(c.subTopic);
    w.TheoryButton();
    const QStringList notes = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    // In Qt a null QString equals an empty one, so count finds the unused paragraphs: two empty of
    // four leaves 2, as sub-topic 3 expects.
    EXPECT_EQ(static_cast<int>(notes.size() - notes.count(QString())), c.paragraphs);
  }
  open(0).TheoryButton();
  EXPECT_TRUE(TheoryText3.startsWith(
      "In electronics angles are usually based on those around a right angle triangle."));
  EXPECT_TRUE(TheoryText3.endsWith("will still  = 180" + kDeg + "."));
}

}  // namespace
