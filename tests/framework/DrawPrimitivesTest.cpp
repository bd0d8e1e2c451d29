#include "framework/DrawPrimitives.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstdint>
#include <vector>

#include "framework/DrawState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kLightRed(255, 0, 0);

// A page-sized picture as the output surface, with the origin and scale each test sets.
class DrawPrimitivesTest : public test::OutputPageTest {
 protected:
  // The pen is at rest: solid, width 1, fill transparent, black.
  void expectRest() const {
    EXPECT_EQ(pic.drawStyle(), kSolid);
    EXPECT_EQ(pic.drawWidth(), 1);
    EXPECT_EQ(pic.fillStyle(), kFillTransparent);
    EXPECT_EQ(pic.foreColor(), kBlack);
  }

  const DrawCall& only() const {
    EXPECT_EQ(pic.log().size(), 1u);
    return pic.log().back();
  }
};

void expectPoints(const DrawCall& call, float x1, float y1, float x2, float y2) {
  EXPECT_FLOAT_EQ(static_cast<float>(call.x), x1);
  EXPECT_FLOAT_EQ(static_cast<float>(call.y), y1);
  EXPECT_FLOAT_EQ(static_cast<float>(call.x2), x2);
  EXPECT_FLOAT_EQ(static_cast<float>(call.y2), y2);
}

TEST_F(DrawPrimitivesTest, ColourNumbersBecomePenColours) {
  const struct {
    int32_t number;
    QColor colour;
  } cases[] = {
      {0, kBlack},
      {12, kLightRed},
      {7, SystemColour(15)},                   // button face, not console white
      {16, QColor(16, 0, 0)},                  // packed, not a console colour
      {0x00FF8040, QColor(0x40, 0x80, 0xFF)},  // red in the lowest byte
      {static_cast<int32_t>(0x8000000Fu), SystemColour(15)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    SetPenColor(c.number);
    EXPECT_EQ(pic.foreColor(), c.colour) << c.number;
  }
}

// The point is plotted where it is asked for, whatever the origin and scale, and the next item
// starts from it; SetPenX moves only the pen's x.
TEST_F(DrawPrimitivesTest, PlotPointAndSetPenXMoveThePen) {
  OriginX = 50;
  ScaleY = 1.28f;
  PlotPoint(200, 124 * ScaleY, 15);
  const DrawCall& point = only();
  EXPECT_EQ(point.kind, DrawKind::Point);
  EXPECT_DOUBLE_EQ(point.x, 200);
  EXPECT_FLOAT_EQ(static_cast<float>(point.y), 124 * 1.28f);
  EXPECT_EQ(point.colour, ColourFromNumber(15));
  EXPECT_FLOAT_EQ(pic.currentX(), 200);
  SetPenX(250);
  EXPECT_FLOAT_EQ(pic.currentX(), 250);
  EXPECT_EQ(pic.log().size(), 1u);
  PlotPoint(40000, 0, 15);  // beyond 16 bits: skipped
  SetPenX(-40000);
  EXPECT_EQ(pic.log().size(), 1u);
  EXPECT_FLOAT_EQ(pic.currentX(), 250);
  OutputBox = nullptr;
  PlotPoint(1, 1, 0);
  SetPenX(1);
}

TEST_F(DrawPrimitivesTest, LineStylesWidthsAndReset) {
  DrawLine(12, 10, 10, 0, 50, 0, 12, QString());
  EXPECT_EQ(only().kind, DrawKind::Line);
  EXPECT_EQ(only().width, 2);
  EXPECT_EQ(only().style, kSolid);
  EXPECT_EQ(only().colour, kLightRed);
  expectRest();

  pic.clearLog();
  DrawLine(2, 10, 10, 0, 50, 0, 1, QString());
  EXPECT_EQ(only().style, kDot);
  EXPECT_EQ(only().width, 1);
  expectRest();
}

TEST_F(DrawPrimitivesTest, AbsoluteEndPointIsShiftedAndScaled) {
  OriginX = 30;
  ScaleY = 1.28f;
  DrawLine(0, 10, 20, -1, 10, 290, 0, QString());
  expectPoints(only(), 40, 20 * 1.28f, 40, 290 * 1.28f);
  EXPECT_FLOAT_EQ(pic.currentX(), 40);
  EXPECT_FLOAT_EQ(pic.currentY(), 290 * 1.28f);
}

TEST_F(DrawPrimitivesTest, BoxOptions) {
  // "B" is an outline only: the fill is transparent at rest, also after a filled disc.
  DrawCircle(-2, 300, 300, 10, 9, 0, 0, 1.0f);
  EXPECT_EQ(pic.fillStyle(), kFillTransparent);
  pic.clearLog();
  DrawLine(3, 10, 20, 0, 30, 40, 4, QStringLiteral("B"));
  EXPECT_EQ(only().kind, DrawKind::Box);
  EXPECT_EQ(only().fillStyle, kFillTransparent);
  EXPECT_EQ(only().style, kDashDot);
  expectPoints(only(), 10, 20, 40, 60);

  // "BFS": a black shadow 2 units down and right, then the box in the pen colour.
  pic.clearLog();
  DrawLine(0, 100, 50, 0, 40, 20, 12, QStringLiteral("BFS"));
  ASSERT_EQ(pic.log().size(), 2u);
  EXPECT_EQ(pic.log()[0].kind, DrawKind::FilledBox);
  EXPECT_EQ(pic.log()[0].colour, kBlack);
  expectPoints(pic.log()[0], 102, 52, 142, 72);
  EXPECT_EQ(pic.log()[1].kind, DrawKind::FilledBox);
  EXPECT_EQ(pic.log()[1].colour, kLightRed);
  expectPoints(pic.log()[1], 100, 50, 140, 70);
  EXPECT_FLOAT_EQ(pic.currentX(), 140);
  EXPECT_FLOAT_EQ(pic.currentY(), 70);
  expectRest();

  // "BS": the same shadow under an outline.
  pic.clearLog();
  DrawLine(0, 100, 50, 0, 40, 20, 12, QStringLiteral("BS"));
  ASSERT_EQ(pic.log().size(), 2u);
  EXPECT_EQ(pic.log()[0].kind, DrawKind::FilledBox);
  EXPECT_EQ(pic.log()[1].kind, DrawKind::Box);
  EXPECT_EQ(pic.log()[1].colour, kLightRed);
  expectPoints(pic.log()[1], 100, 50, 140, 70);
}

TEST_F(DrawPrimitivesTest, CallsThatDrawNothingStillReset) {
  const struct {
    int16_t style;
    int16_t endMode;
    const char* options;
  } cases[] = {
      {0, 0, "X"},
      {0, -1, "BFS"},  // shadows only for a relative second point
      {0, -1, "BS"},
      {7, 0, ""},  // no such pen pattern
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.clearLog();
    pic.setDrawWidth(4);
    pic.setFillStyle(kFillSolid);
    DrawLine(c.style, 10, 10, c.endMode, 20, 20, 12, QString::fromLatin1(c.options));
    EXPECT_TRUE(pic.log().empty()) << c.options;
    expectRest();
  }
}

TEST_F(DrawPrimitivesTest, ContinuationStylesDrawFromThePenAndKeepTheColour) {
  OriginX = 10;
  ScaleY = 2;
  pic.setCurrentX(50);
  pic.setCurrentY(60);
  DrawLine(-2, 999, 999, 0, 5, 10, 12, QString());  // by (5, 10 * 2)
  expectPoints(pic.log().back(), 50, 60, 55, 80);
  DrawLine(-3, 999, 999, 0, 100, 50, 12, QString());  // to (100 + 10, 50 * 2)
  expectPoints(pic.log().back(), 55, 80, 110, 100);
  EXPECT_EQ(pic.foreColor(), kLightRed);
}

TEST_F(DrawPrimitivesTest, LineXYCountsUpward) {
  ScaleY = 1.28f;
  const int16_t x = 10, y = 100, dx = 20, dy = 10;
  const int32_t colour = 2;
  DrawLineXY(x, y, dx, dy, colour);
  expectPoints(only(), 10, 100 * 1.28f, 30, 100 * 1.28f - 10 * 1.28f);
  EXPECT_EQ(only().style, kSolid);
}

TEST_F(DrawPrimitivesTest, CircleWholeOrArcByStartAngle) {
  DrawCircle(0, 100, 100, 20, 1, 0, 3.14f, 1.0f);
  EXPECT_EQ(only().kind, DrawKind::Circle);  // start 0: the whole circle whatever the end
  expectRest();
  pic.clearLog();
  DrawCircle(0, 100, 100, 20, 1, 0.1f, 3.14f, 1.0f);
  EXPECT_EQ(only().kind, DrawKind::Arc);
  EXPECT_FLOAT_EQ(static_cast<float>(only().start), 0.1f);
}

TEST_F(DrawPrimitivesTest, CircleAspectZeroIsWrittenBack) {
  float aspect = 0;
  const float start = 0, end = 0;
  DrawCircle(0, 100, 100, 20, 1, start, end, aspect);
  EXPECT_EQ(aspect, 1.0f);
  EXPECT_EQ(only().kind, DrawKind::Circle);
  EXPECT_EQ(only().aspect, 1.0);
}

TEST_F(DrawPrimitivesTest, CircleStylesAndPenAfterwards) {
  OriginX = 20;
  ScaleY = 2;
  DrawCircle(12, 100, 50, 20, 4, 0, 0, 1.0f);
  EXPECT_EQ(only().width, 2);
  EXPECT_EQ(pic.drawWidth(), 2);  // the width is left as set
  EXPECT_FLOAT_EQ(pic.currentX(), 120);
  EXPECT_FLOAT_EQ(pic.currentY(), 100);

  // -3: a filled disc, then its outline in black; the pen colour stays.
  pic.clearLog();
  DrawCircle(-3, 100, 50, 20, 12, 0, 0, 1.0f);
  ASSERT_EQ(pic.log().size(), 2u);
  EXPECT_EQ(pic.log()[0].fillStyle, kFillSolid);
  EXPECT_EQ(pic.log()[0].fillColour, kLightRed);
  EXPECT_EQ(pic.log()[1].colour, kBlack);
  EXPECT_EQ(pic.log()[1].fillStyle, kFillTransparent);
  EXPECT_EQ(pic.foreColor(), kLightRed);
  EXPECT_EQ(pic.fillStyle(), kFillTransparent);

  // -6: width 2, centre the pen position moved by x (no origin) and y * ScaleY.
  pic.clearLog();
  pic.setCurrentX(50);
  pic.setCurrentY(60);
  DrawCircle(-6, 10, 5, 30, 2, 0.5f, 1.5f, 1.0f);
  EXPECT_EQ(only().kind, DrawKind::Arc);
  EXPECT_EQ(only().width, 2);
  EXPECT_FLOAT_EQ(static_cast<float>(only().x), 60);
  EXPECT_FLOAT_EQ(static_cast<float>(only().y), 70);
  EXPECT_EQ(pic.drawWidth(), 1);
}

TEST_F(DrawPrimitivesTest, WedgesAreFilledSectorsWithTheirTipAtThePoint) {
  OriginX = 20;
  ScaleY = 1.28f;
  const struct {
    void (*draw)(int16_t, int16_t, const int32_t&, const int16_t&);
    float start, end;
  } cases[] = {
      {DrawWedgeRight, 5.934119f, 0.34906584f},
      {DrawWedgeLeft, 2.7925267f, 3.4906585f},
      {DrawWedgeUp, 1.2217305f, 1.9198622f},
      {DrawWedgeDown, 4.363323f, 5.061455f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.clearLog();
    c.draw(200, 100, 9, 7);
    EXPECT_EQ(only().kind, DrawKind::Pie);
    EXPECT_FLOAT_EQ(static_cast<float>(only().x), 220);
    EXPECT_FLOAT_EQ(static_cast<float>(only().y), 100 * 1.28f);
    EXPECT_EQ(only().radius, 7);
    EXPECT_FLOAT_EQ(static_cast<float>(only().start), c.start);
    EXPECT_FLOAT_EQ(static_cast<float>(only().end), c.end);
    EXPECT_EQ(only().fillStyle, kFillSolid);
    EXPECT_EQ(pic.fillStyle(), kFillTransparent);
  }
  // DrawWedge spans the angle to 45 degrees more and leaves the angle alone.
  pic.clearLog();
  const float angle = 90;
  DrawWedge(200, 100, angle, 9, 7);
  EXPECT_FLOAT_EQ(static_cast<float>(only().start), 90 * 0.017453292f);
  EXPECT_FLOAT_EQ(static_cast<float>(only().end), 135 * 0.017453292f);

  pic.clearLog();
  DrawDot3(10, 10, 4);
  EXPECT_EQ(only().kind, DrawKind::Circle);
  EXPECT_EQ(only().radius, 3);
}

TEST_F(DrawPrimitivesTest, NothingFailsToTheCaller) {
  // A coordinate outside 16 bits skips the call.
  ScaleY = 1000;
  DrawLine(0, 10, 100, 0, 5, 5, 1, QString());
  DrawCircle(0, 10, 100, 5, 1, 0, 0, 1.0f);
  DrawCircle(-4, 10, 100, 5, 1, 0, 1, 1.0f);
  EXPECT_TRUE(pic.log().empty());
  ScaleY = 1;
  // An angle beyond one turn fails inside the surface: DrawCircle skips that step.
  DrawCircle(0, 10, 10, 5, 1, 9.0f, 10.0f, 1.0f);
  EXPECT_TRUE(pic.log().empty());
  expectRest();
  // No output picture: nothing happens.
  OutputBox = nullptr;
  DrawLine(0, 1, 1, 0, 5, 5, 1, QStringLiteral("BFS"));
  DrawCircle(-3, 1, 1, 5, 1, 0, 0, 1.0f);
  DrawWedgeLeft(1, 1, 1, 5);
  SetPenColor(3);
  EXPECT_TRUE(pic.log().empty());
}

}  // namespace
}  // namespace zv
