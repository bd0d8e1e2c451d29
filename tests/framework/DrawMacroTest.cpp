#include "framework/DrawMacro.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "pagefit/PageFit.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

const QColor kBlack(0, 0, 0);

struct Segment {
  float x1, y1, x2, y2;
};

class DrawMacroTest : public test::OutputPageTest {
 protected:
  std::vector<DrawCall> lines() const { return pic.calls(DrawKind::Line); }

  void expectSegments(const std::vector<Segment>& expected) const {
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_FLOAT_EQ(static_cast<float>(drawn[i].x), expected[i].x1) << "line " << i;
      EXPECT_FLOAT_EQ(static_cast<float>(drawn[i].y), expected[i].y1) << "line " << i;
      EXPECT_FLOAT_EQ(static_cast<float>(drawn[i].x2), expected[i].x2) << "line " << i;
      EXPECT_FLOAT_EQ(static_cast<float>(drawn[i].y2), expected[i].y2) << "line " << i;
    }
  }

  void expectRest() const {
    EXPECT_EQ(pic.drawStyle(), kSolid);
    EXPECT_EQ(pic.drawWidth(), 1);
    EXPECT_EQ(pic.foreColor(), kBlack);
  }
};

TEST_F(DrawMacroTest, StepsAreScaledAndThePenEndsAtTheFinalLogicalY) {
  ScaleY = 1.28f;
  pic.setDrawWidth(3);
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
  const float top = 30 * 1.28f;
  const float bottom = top + 370 * 1.28f;
  expectSegments({{50, top, 50, bottom}, {50, bottom, 530, bottom}});
  EXPECT_NEAR(bottom, 512.0f, 1e-3);
  EXPECT_EQ(lines()[0].width, 3);  // the picture's width as it was
  EXPECT_FLOAT_EQ(pic.currentX(), 530);
  EXPECT_NEAR(pic.currentY(), 400.0f, 1e-3);
  expectRest();
}

TEST_F(DrawMacroTest, ReadingRules) {
  ScaleY = 2;
  const struct {
    const char* macro;
    std::vector<Segment> segments;
  } cases[] = {
      // Upper case works like lower case; "b" moves without drawing.
      {"C6 R85 BD50 L85", {{10, 20, 95, 20}, {95, 120, 10, 120}}},
      // "n" draws without moving: the line after it starts from the point before it.
      {"d10 nd45 r5", {{10, 20, 10, 40}, {10, 40, 10, 130}, {10, 40, 15, 40}}},
      // A scale set directly before a prefix: s 2, then a move of 60 left and 60 down.
      {"c12 s2bl30 bd30 r60", {{-50, 140, 70, 140}}},
      // Signs, commas and pairs.
      {"m+1,-3", {{10, 20, 11, 14}}},
      {"M+100,-20 D50", {{10, 20, 110, -20}, {110, -20, 110, 80}}},
      {"d190, r300", {{10, 20, 10, 400}, {10, 400, 310, 400}}},
      {"e5 f5 g5 u5", {{10, 20, 15, 10}, {15, 10, 20, 20}, {20, 20, 15, 30}, {15, 30, 15, 20}}},
      {"r1.5 r-.5", {{10, 20, 11.5f, 20}, {11.5f, 20, 11, 20}}},
      // Malformed input never fails: no digits read 0, a pair without a comma steps (p, 0).
      {"rx m7 zz", {{10, 20, 10, 20}, {10, 20, 17, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.macro);
    pic.clearLog();
    DrawMacro(10, 10, QString::fromLatin1(c.macro));
    expectSegments(c.segments);
    expectRest();
  }
}

TEST_F(DrawMacroTest, ColourAndWidthCommands) {
  DrawMacro(0, 0, QStringLiteral("c12w2 r10 c7 w4 d5"));
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(lines()[0].width, 2);
  EXPECT_EQ(lines()[1].width, 4);
  expectRest();

  // Without "c" the pen colour left by a filled disc is used.
  pic.clearLog();
  DrawCircle(-2, 100, 100, 5, 9, 0, 0, 1.0f);
  DrawMacro(0, 0, QStringLiteral("r10"));
  EXPECT_EQ(lines().back().colour, QColor(0, 0, 255));
}

TEST_F(DrawMacroTest, EmptyAndUnusualTexts) {
  ScaleY = 2;
  pic.setCurrentX(77);
  pic.setDrawWidth(3);
  DrawMacro(10, 15, QString());
  EXPECT_TRUE(lines().empty());
  EXPECT_FLOAT_EQ(pic.currentX(), 77);  // nothing drawn: x unchanged
  EXPECT_FLOAT_EQ(pic.currentY(), 15);
  expectRest();

  // Numbers too large for a setting skip that command; a zero ScaleY leaves y alone.
  DrawMacro(0, 0, QStringLiteral("c99999999999 s99999999999 w99999999 r5"));
  EXPECT_EQ(lines().size(), 1u);
  ScaleY = 0;
  DrawMacro(0, 0, QStringLiteral("d5 r5"));
  EXPECT_EQ(lines().size(), 3u);
  // A step that leaves 16 bits is not drawn; the next one still is.
  ScaleY = 1;
  pic.clearLog();
  DrawMacro(0, 0, QStringLiteral("r40000 bl40000 d5"));
  expectSegments({{0, 0, 0, 5}});
  OutputBox = nullptr;
  DrawMacro(0, 0, QStringLiteral("r5"));
}

TEST_F(DrawMacroTest, DividerStartsAtPictureX30) {
  OriginX = 100;
  ScaleY = 1.28f;
  const int16_t y = 50;
  const int32_t colour = 12;
  DrawDivider(y, colour);
  expectSegments({{30, 50 * 1.28f, 670, 50 * 1.28f}});
  EXPECT_EQ(lines()[0].width, 3);
  EXPECT_EQ(lines()[0].colour, QColor(255, 0, 0));
  EXPECT_FLOAT_EQ(pic.currentY(), 50);
  expectRest();
}

TEST_F(DrawMacroTest, PointerOutlineAndWidthByZoom) {
  ScaleY = 2;
  const struct {
    float zoom;
    int width;
  } cases[] = {{0, 1}, {2, 2}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    Zoom = c.zoom;
    pic.clearLog();
    DrawPointer(100, 50, 4);
    // (0,0) (-1,-2) (-8,-2) (-3,3) (-8,8) (-1,8) (0,5), y doubled, from picture (100, 100).
    expectSegments({{100, 100, 99, 96},
                    {99, 96, 92, 96},
                    {92, 96, 97, 106},
                    {97, 106, 92, 116},
                    {92, 116, 99, 116},
                    {99, 116, 100, 110}});
    EXPECT_EQ(lines()[0].width, c.width) << c.zoom;
    const auto pointer = pic.log();
    pic.clearLog();
    DrawSigma(100, 50, 4);
    ASSERT_EQ(pic.log().size(), pointer.size());
  }
}

TEST_F(DrawMacroTest, BracketWithLabels) {
  ScaleY = 1;
  const int16_t x = 100, y = 50, n = 10, bold = -1;
  const int32_t colour = 2;
  DrawBracketLabels(x, y, n, colour, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), bold);
  // The brace: 20 + 2n down, its point 10 right and 10 + n below the start.
  expectSegments({{100, 50, 105, 55},
                  {105, 55, 105, 65},
                  {105, 65, 110, 70},
                  {110, 70, 105, 75},
                  {105, 75, 105, 85},
                  {105, 85, 100, 90}});
  EXPECT_EQ(pic.texts(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  const auto texts = pic.calls(DrawKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_FLOAT_EQ(static_cast<float>(texts[0].x), 117);
  EXPECT_FLOAT_EQ(static_cast<float>(texts[0].y), 50);
  EXPECT_FLOAT_EQ(static_cast<float>(texts[1].y), 64);
  EXPECT_FLOAT_EQ(static_cast<float>(texts[2].y), 78);
  EXPECT_TRUE(texts[0].bold);
  EXPECT_EQ(bold, -1);
}

TEST_F(DrawMacroTest, FormulaTriangleMarksTheUnknown) {
  const QString top = QStringLiteral("M"), left = QStringLiteral("D"), right = QStringLiteral("V");
  const int16_t x = 300, y = 100, c1 = 12, c2 = 9, c3 = 2;
  for (const float scale : {1.0f, 1.28f}) {
    ScaleY = scale;
    for (int16_t unknown : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
      SCOPED_TRACE(testing::Message() << "ScaleY " << scale << " unknown " << unknown);
      pic.cls();
      DrawFormulaTriangle(x, y, top, left, right, c1, c2, c3, unknown);
      // Triangle (three sides) and bar (two halves), width 2.
      ASSERT_EQ(lines().size(), 5u);
      EXPECT_EQ(lines()[0].width, 2);
      EXPECT_FLOAT_EQ(static_cast<float>(lines()[3].y), 145 * scale);
      EXPECT_EQ(pic.texts(), (QStringList{QString(QChar(215)), top, left, right}));
      // No letter lies under a line or the disc, nor reaches past another.
      EXPECT_TRUE(test::Fits(pic));
      const auto discs = pic.calls(DrawKind::Circle);
      if (unknown == 3) {
        EXPECT_TRUE(discs.empty());
        continue;
      }
      // The disc is the ground of the unknown's letter: drawn first, centred on its ink.
      ASSERT_EQ(discs.size(), 1u);
      EXPECT_EQ(discs[0].fillColour, QColor(255, 255, 0));
      EXPECT_EQ(pic.log()[1].kind, DrawKind::Circle);
      const auto texts = pic.calls(DrawKind::Text);
      const QRectF ink = test::InkBox(texts[static_cast<std::size_t>(unknown) + 1]);
      EXPECT_NEAR(discs[0].px, ink.center().x(), 1.5);
      EXPECT_NEAR(discs[0].py, ink.center().y(), 1.5);
    }
  }
  expectRest();
}

}  // namespace
}  // namespace zv
