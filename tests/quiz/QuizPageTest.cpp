// The figures the question pages share, drawn on their own: the rules, the right-angled triangle,
// and the wave sketch, phasor, polar form, complex axes and tolerance dimension that no question
// draws yet.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "quiz/PhasorDrawings.h"
#include "quiz/QuizPage.h"
#include "support/OutputPageTest.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;

// The question page's size, drawn at the topic pages' ScaleY.
class QuizPageTest : public zv::test::OutputPageTest {
 protected:
  QuizPageTest() : OutputPageTestOf(QSize(385, 273)) { zv::ScaleY = 1.28f; }
};

TEST_F(QuizPageTest, Draw3dLineIsARuleOfTheGivenWidthThenThePenIsThinAgain) {
  zv::quiz::Draw3dLine(50, 13, 2);
  const std::vector<DrawCall> lines = pic.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x, 30);
  EXPECT_EQ(lines[0].x2, 340);
  EXPECT_NEAR(lines[0].y, 64, 1e-4);
  EXPECT_EQ(lines[0].width, 2);
  EXPECT_EQ(lines[0].colour, zv::ColourFromNumber(13));
  EXPECT_EQ(pic.drawWidth(), 1);
}

TEST_F(QuizPageTest, TheRightTriangleMarksItsAngle) {
  zv::quiz::DrawRightTriangle(30, 40, 14);
  const std::vector<DrawCall> lines = pic.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  // 250 units hold the two short sides: the adjacent 40 * 250 / 70 long from (150, 150).
  EXPECT_EQ(lines[0].x, 150);
  EXPECT_NEAR(lines[0].x2, 150 + 40 * 250.0 / 70, 1e-3);
  // The opposite on the picture at the adjacent's scale, so that the hypotenuse rises at the
  // angle its arc marks (stretched by ScaleY it rose at 43.8 degrees, not 36.9).
  EXPECT_NEAR(lines[1].y - lines[1].y2, 30 * 250.0 / 70, 1e-3);
  EXPECT_EQ(lines[2].x2, 150);
  const std::vector<DrawCall> arcs = pic.calls(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  const double theta = std::atan(30.0 / 40.0);
  EXPECT_NEAR(std::atan2(lines[2].y2 - lines[2].y, lines[2].x - lines[2].x2), theta, 1e-4);
  EXPECT_NEAR(arcs[0].end, theta + 2 * M_PI / 180, 1e-5);
  EXPECT_NEAR(arcs[0].radius, 40 * 250.0 / 70 / 3, 1e-3);
}

TEST_F(QuizPageTest, TheWaveSketchDrawsOneCycleOfItsMode) {
  struct Case {
    const char* name;
    int mode;
    double firstLevel, quarterLevel;  // the curve's height above the axis at 0 and at 90 degrees
    int whiteLines;
  };
  const Case cases[] = {{"Sine", 1, 0, 20, 0},
                        {"NegativeSine", 2, 0, -20, 0},
                        {"Cosine", 3, 20, 0, 1},
                        {"NegativeCosine", 4, -20, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    zv::quiz::DrawWaveSketch(100, 100, 20, 8, c.mode, 12);
    EXPECT_EQ(pic.texts(), (QStringList{"0°", "360°"}));
    std::vector<DrawCall> curve;
    int white = 0;
    for (const DrawCall& line : pic.calls(DrawKind::Line)) {
      if (line.colour == zv::ColourFromNumber(12)) curve.push_back(line);
      if (line.colour == zv::ColourFromNumber(15)) ++white;
    }
    ASSERT_EQ(curve.size(), 90u);
    EXPECT_EQ(white, c.whiteLines);
    EXPECT_EQ(curve.front().x, 105);  // offset 8 / 2 + 1 units right of x
    EXPECT_NEAR(100 * 1.28 - curve.front().y, c.firstLevel * 1.28, 1e-3);
    EXPECT_NEAR(100 * 1.28 - curve[22].y2 * 1.0, c.quarterLevel * 1.28, 1.0);
    EXPECT_EQ(curve.back().x2, 195);
  }
  pic.cls();
  zv::quiz::DrawWaveSketch(100, 100, 20, 8, 5, 12);
  EXPECT_EQ(pic.calls(DrawKind::Line).size(), 2u);  // the axes alone
}

TEST_F(QuizPageTest, APhasorWithItsDottedProjections) {
  zv::quiz::DrawPhasorWithProjections(100, 150, 2, 30, 30, "V", 12);
  const std::vector<DrawCall> lines = pic.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  const double h = std::cos(M_PI / 6) * 60, v = std::sin(M_PI / 6) * 60;
  EXPECT_NEAR(lines[0].x2 - lines[0].x, h, 1e-3);
  EXPECT_NEAR(lines[0].y - lines[0].y2, v * 1.28, 1e-3);
  EXPECT_EQ(lines[0].colour, zv::ColourFromNumber(12));
  EXPECT_NEAR(lines[1].x, 100 + h, 1e-3);  // down from the tip to the axis
  EXPECT_EQ(lines[1].colour, zv::ColourFromNumber(7));
  EXPECT_NEAR(lines[2].y, (150 - v) * 1.28, 1e-3);  // across from the y axis
  EXPECT_NEAR(lines[2].x2, 100 + h, 1e-3);
  EXPECT_EQ(pic.texts(), QStringList{"V"});
}

TEST_F(QuizPageTest, PolarFormWithItsAngleSign) {
  int16_t bold = 0;
  zv::quiz::PrintPolarForm(20, 40, "12.345", 36.871, 15, bold);
  EXPECT_EQ(pic.texts(), (QStringList{"Polar form = 12.35", "36.87°"}));
  // A magnitude beyond the number range leaves its text out, not "inf".
  zv::Picture other{QSize(385, 273)};
  zv::OutputBox = &other;
  int16_t regular = 0;
  zv::quiz::PrintPolarForm(20, 40, "1e400", 1e300, 15, regular);
  EXPECT_TRUE(other.texts().isEmpty());
  zv::OutputBox = &pic;
  EXPECT_GT(bold, 0);  // the drawn width
  const DrawCall first = zv::test::TextCall(pic, "Polar form = 12.35");
  const DrawCall angle = zv::test::TextCall(pic, "36.87°");
  EXPECT_NEAR(angle.x, first.x + first.textWidth + 10, 1.0);
  EXPECT_FALSE(angle.bold);
  EXPECT_EQ(pic.calls(DrawKind::Line).size(), 2u);
}

TEST_F(QuizPageTest, ComplexAxesAndTheirLabels) {
  zv::quiz::DrawComplexAxes();
  EXPECT_EQ(pic.texts(), (QStringList{"+j", "-j", "-r", "+r"}));
  const std::vector<DrawCall> lines = pic.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x, 75);
  EXPECT_EQ(lines[0].x2, 325);
  EXPECT_NEAR(lines[1].y2 - lines[1].y, 160 * 1.28, 1e-3);
}

TEST_F(QuizPageTest, AToleranceDimensionBetweenTwoTicks) {
  zv::quiz::DrawToleranceDimension(50, 100, 80, 14, 0.5);
  EXPECT_EQ(pic.texts(), QStringList{"±0.5"});
  const std::vector<DrawCall> lines = pic.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front().x, 50);  // the first tick
  EXPECT_EQ(lines.front().colour, zv::ColourFromNumber(0));
  EXPECT_EQ(lines.back().colour, zv::ColourFromNumber(0));  // the second tick
  EXPECT_GT(lines.back().x, 50 + 80 + 14);
  EXPECT_EQ(pic.calls(DrawKind::Circle).size(), 1u);
}

TEST(ComplexPartText, IsTheJNotationOfAPart) {
  EXPECT_EQ(zv::JNotationText(-2, 0), "(-2.0)");
  EXPECT_EQ(zv::JNotationText(0.25f, -1), "+j.25");
}

}  // namespace
