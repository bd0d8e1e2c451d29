// The figures the question pages share, drawn on their own: the rules and the right-angled
// triangle.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "quiz/QuizPage.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;

class QuizPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zv::ResetDrawState();
    zv::OutputBox = &page;
    zv::ScaleY = 1.28f;
  }
  void TearDown() override { zv::ResetDrawState(); }
  zv::Picture page{QSize(385, 273)};
};

TEST_F(QuizPageTest, Draw3dLineIsARuleOfTheGivenWidthThenThePenIsThinAgain) {
  zv::quiz::Draw3dLine(50, 13, 2);
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x, 30);
  EXPECT_EQ(lines[0].x2, 340);
  EXPECT_NEAR(lines[0].y, 64, 1e-4);
  EXPECT_EQ(lines[0].width, 2);
  EXPECT_EQ(lines[0].colour, zv::ColourFromNumber(13));
  EXPECT_EQ(page.drawWidth(), 1);
}

TEST_F(QuizPageTest, TheRightTriangleMarksItsAngle) {
  zv::quiz::DrawRightTriangle(30, 40, 14);
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  // 250 units hold the two short sides: the adjacent 40 * 250 / 70 long from (150, 150).
  EXPECT_EQ(lines[0].x, 150);
  EXPECT_NEAR(lines[0].x2, 150 + 40 * 250.0 / 70, 1e-3);
  EXPECT_NEAR(lines[1].y - lines[1].y2, 30 * 250.0 / 70 * 1.28, 1e-3);
  EXPECT_EQ(lines[2].x2, 150);
  const std::vector<DrawCall> arcs = page.calls(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  const double theta = std::atan(30.0 / 40.0);
  EXPECT_NEAR(arcs[0].end, theta + 2 * M_PI / 180, 1e-5);
  EXPECT_NEAR(arcs[0].radius, 40 * 250.0 / 70 / 3, 1e-3);
}

TEST(ComplexPartText, IsTheJNotationOfAPart) {
  EXPECT_EQ(zv::JNotationText(-2, 0), "(-2.0)");
  EXPECT_EQ(zv::JNotationText(0.25f, -1), "+j.25");
}

}  // namespace
