#include "framework/VectorMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/LabelPlacer.h"
#include "framework/TextPrimitives.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace zv {
namespace {

class VectorMarksTest : public test::OutputPageTest {
 protected:
  std::vector<DrawCall> lines() const { return pic.calls(DrawKind::Line); }
  std::vector<DrawCall> texts() const { return pic.calls(DrawKind::Text); }
};

double lineLength(const DrawCall& c) { return std::hypot(c.x2 - c.x, c.y2 - c.y); }

// A vector at 90 degrees on a page scaled by 1.28: the shaft is true on the picture, and the
// pen is left differently with and without the head (callers allow for both).
TEST_F(VectorMarksTest, VectorAtNinetyDegreesWithAndWithoutHead) {
  ScaleY = 1.28f;
  DrawVector(0, 100, 200, 50, 90, 4, 0);
  auto l = lines();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_NEAR(l[0].x, 100, 1e-3);
  EXPECT_NEAR(l[0].y, 256, 1e-3);
  EXPECT_NEAR(l[0].x2, 100, 1e-3);
  EXPECT_NEAR(l[0].y2, 206, 1e-3);
  EXPECT_EQ(l[0].colour, QColor(128, 0, 0));
  EXPECT_FLOAT_EQ(pic.currentX(), 100);
  EXPECT_FLOAT_EQ(pic.currentY(), 160.9375f);  // 206 / 1.28

  pic.cls();
  DrawVector(0, 100, 200, 50, 90, 4, -1);
  l = lines();
  ASSERT_EQ(l.size(), 42u);  // shaft and 41 head lines
  for (std::size_t i = 1; i < l.size(); ++i) {
    // From the tip (161 logical, 206.08 picture) back downward: the arrow points up.
    EXPECT_NEAR(l[i].x, 100, 1e-3) << i;
    EXPECT_NEAR(l[i].y, 161 * 1.28, 1e-3) << i;
    EXPECT_NEAR(lineLength(l[i]), 9, 1e-3) << i;
    EXPECT_GT(l[i].y2, l[i].y + 8) << i;
    EXPECT_EQ(l[i].colour, QColor(128, 0, 0));
  }
  EXPECT_NEAR(l[1].x2 - l[1].x, 9 * std::cos(250 * M_PI / 180), 1e-3);    // first at 250 degrees
  EXPECT_NEAR(l[41].x2 - l[41].x, 9 * std::cos(290 * M_PI / 180), 1e-3);  // last at 290
  EXPECT_FLOAT_EQ(pic.currentX(), 100);
  EXPECT_FLOAT_EQ(pic.currentY(), 125.78125f);  // 161 / 1.28
}

TEST_F(VectorMarksTest, NegativeLengthPointsBackAndHeadFollows) {
  OriginX = 20;
  DrawVector(0, 200, 100, -50, 0, 0, 1);
  const auto l = lines();
  ASSERT_EQ(l.size(), 42u);
  EXPECT_NEAR(l[0].x2, 170, 1e-3);  // 200 + 20 - 50
  for (std::size_t i = 1; i < l.size(); ++i) {
    EXPECT_NEAR(l[i].x, 170, 1e-3);       // logical tip 150 plus the origin again
    EXPECT_GT(l[i].x2, l[i].x + 8) << i;  // head lines run back to the right
  }
  EXPECT_FLOAT_EQ(pic.currentX(), 150);  // logical x with the head
}

TEST_F(VectorMarksTest, LabelledVectorPlacesLabelByAngle) {
  struct Case {
    float angle;
    int dx, dy;  // label position against the tip: left edge, centre or right edge
    int where;   // 0 left edge at tip + dx, 1 centred on tip + dx, 2 right edge at tip + dx
  } cases[] = {
      {0, 5, -8, 0}, {45, 5, -10, 0}, {90, 0, -15, 1}, {135, -5, -10, 2}, {270, 0, 5, 1}, {300, 5, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    pic.cls();
    int16_t bold = 0;
    DrawLabelledVector(0, 300, 200, 60, c.angle, 2, 0, QStringLiteral("F"), bold);
    const float theta = c.angle * 0.017453292f;
    const int tx = static_cast<int>(std::nearbyint(300 + 60 * std::cos(theta)));
    const int ty = static_cast<int>(std::nearbyint(static_cast<float>(200 - 60 * std::sin(theta))));
    EXPECT_FLOAT_EQ(pic.currentX(), tx) << c.angle;
    EXPECT_FLOAT_EQ(pic.currentY(), ty) << c.angle;
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u) << c.angle;
    const double width = t[0].x2 - t[0].x;
    const double left = c.where == 0   ? tx + c.dx
                        : c.where == 1 ? tx + c.dx - std::nearbyint(width) / 2.0
                                       : tx + c.dx - std::nearbyint(width);
    EXPECT_NEAR(t[0].x, left, 1e-3) << c.angle;
    EXPECT_DOUBLE_EQ(t[0].y, ty + c.dy) << c.angle;
    EXPECT_DOUBLE_EQ(t[0].fontSize, 9);
    if (c.where != 1) {
      EXPECT_EQ(bold, std::nearbyint(width)) << c.angle;  // width handed back
    }
  }
}

TEST_F(VectorMarksTest, LabelledVectorColours) {
  // A colour number above 32767 draws shaft and head in that colour, not black.
  DrawLabelledVector(0, 100, 100, 40, 0, 40000, -1, QStringLiteral("v"), 0);
  const QColor packed = ColourFromNumber(40000);
  for (const DrawCall& l : lines()) EXPECT_EQ(l.colour, packed);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].colour, packed);

  // Style 20: a bright-white band of width 10; the label keeps the colour given.
  pic.cls();
  DrawLabelledVector(20, 100, 100, 40, 0, 12, 0, QStringLiteral("v"), 0);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].colour, QColor(255, 255, 255));
  EXPECT_EQ(lines()[0].width, 10);
  EXPECT_EQ(texts()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(pic.drawWidth(), 1);
}

TEST_F(VectorMarksTest, ArrowheadAtPenPosition) {
  OriginX = 50;
  ScaleY = 2;
  pic.setCurrentX(80);
  pic.setCurrentY(90);
  DrawArrowhead(0, 7, 6);
  auto l = lines();
  ASSERT_EQ(l.size(), 21u);
  for (const DrawCall& c : l) {
    EXPECT_NEAR(c.x, 80, 1e-4);  // neither origin nor scale
    EXPECT_NEAR(c.y, 90, 1e-4);
    EXPECT_NEAR(lineLength(c), 9, 1e-3);
    EXPECT_EQ(c.colour, QColor(192, 192, 192));  // console light grey
  }
  EXPECT_NEAR(l[10].x2, 71, 1e-3);  // the middle line at 180 degrees
  EXPECT_FLOAT_EQ(pic.currentX(), 80);
  EXPECT_FLOAT_EQ(pic.currentY(), 90);

  pic.cls();
  DrawArrowhead(90, 99, 6);  // outside the console colours: black
  l = lines();
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(l[0].colour, QColor(0, 0, 0));
}

// A width mark: two segments around the label's gap and wedges at the ends.
TEST_F(VectorMarksTest, WidthMarkSegmentsLabelAndHeads) {
  OriginX = 30;
  const QString label = QStringLiteral("5cm");
  DrawWidthMark(100, 200, 50, 1, label, -1, -1);
  const int w = SubSupWidth(label, 8, 0);
  const int f = static_cast<int>(std::nearbyint(50 - w / 2.0));

  const auto l = lines();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_DOUBLE_EQ(l[0].x, 130);
  EXPECT_DOUBLE_EQ(l[0].x2, 130 + f);
  EXPECT_DOUBLE_EQ(l[0].y, 200);
  EXPECT_DOUBLE_EQ(l[1].x, 130 + f + w + 4);
  EXPECT_DOUBLE_EQ(l[1].x2, 130 + 2 * f + w + 2);
  EXPECT_EQ(l[1].colour, QColor(0, 0, 128));

  const auto t = texts();
  ASSERT_EQ(t.size(), 1u);  // measured without printing off the page
  EXPECT_EQ(t[0].text, label);
  EXPECT_DOUBLE_EQ(t[0].x, 130 + f + 2);
  EXPECT_DOUBLE_EQ(t[0].y, 194);
  EXPECT_EQ(t[0].colour, QColor(0, 0, 128));

  const auto heads = pic.calls(DrawKind::Pie);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_DOUBLE_EQ(heads[0].x, 130);  // tip at the left end
  EXPECT_DOUBLE_EQ(heads[1].x, 130 + 2 * f + w + 2);
  EXPECT_DOUBLE_EQ(heads[0].radius, 5);
  EXPECT_FLOAT_EQ(pic.currentX(), 100 + 2 * f + w + 2);  // logical x of the last wedge
}

TEST_F(VectorMarksTest, HeightMarkSegmentsAndLabelPlaces) {
  const QString label = QStringLiteral("h");
  for (int16_t place : {int16_t(-1), int16_t(0)}) {
    pic.cls();
    Zoom = 2;
    DrawHeightMark(100, 300, 40, 12, place, label, -1, -1);
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(l[0].y, 300);
    EXPECT_DOUBLE_EQ(l[0].y2, 260);
    EXPECT_DOUBLE_EQ(l[1].y, 245);
    EXPECT_DOUBLE_EQ(l[1].y2, 205);
    EXPECT_FLOAT_EQ(pic.currentY(), 205);  // the top end

    const auto heads = pic.calls(DrawKind::Pie);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_DOUBLE_EQ(heads[0].y, 205);  // top head first, tip pointing up
    EXPECT_DOUBLE_EQ(heads[1].y, 300);
    EXPECT_DOUBLE_EQ(heads[0].radius, 7);

    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].y, 247);
    EXPECT_DOUBLE_EQ(t[0].fontSize, 11);
    if (place == -1) {
      Picture probe(QSize(10, 10));
      probe.setScale(10, 10);
      probe.setFontName(QStringLiteral("Verdana"));
      probe.setFontSize(11);  // Zoom + 9
      const double w = std::nearbyint(probe.textWidth(label));
      EXPECT_DOUBLE_EQ(t[0].x, std::nearbyint(100 - w / 2.0));
    } else {
      EXPECT_DOUBLE_EQ(t[0].x, 100);
    }
  }
}

// Whether the segment runs within the box, sampled finely.
bool Crosses(QPointF a, QPointF b, const QRectF& box) {
  for (int i = 0; i <= 400; ++i)
    if (box.contains(a + (b - a) * (i / 400.0))) return true;
  return false;
}

QPointF Along(QPointF from, double degrees, double length) {
  const double r = degrees * M_PI / 180;
  return from + QPointF(std::cos(r), -std::sin(r)) * length;
}

// A label in an angle stands within it, clear of both arms and of its arc (wholly inside or
// wholly beyond it, measured on the picture), at any width of angle and on a stretched page;
// an angle too narrow to hold it within the arms' reach has no place.
TEST(AngleLabelCentreTest, LabelClearOfArmsAndArc) {
  const QPointF vertex(200, 200);
  const QSizeF size(10, 12);
  for (const double scaleY : {1.0, 1.28}) {
    for (const double from : {0.0, 40.0, 200.0}) {
      for (const double sweep : {20.0, 45.0, 90.0, 150.0, 300.0}) {
        const std::optional<QPointF> centre =
            AngleLabelCentre(vertex, from, from + sweep, size, {30, 200}, scaleY);
        ASSERT_TRUE(centre.has_value()) << scaleY << " " << from << " " << sweep;
        const QRectF box(*centre - QPointF(5, 6), size);
        EXPECT_FALSE(Crosses(vertex, Along(vertex, from, 200), box)) << scaleY << " " << from << " " << sweep;
        EXPECT_FALSE(Crosses(vertex, Along(vertex, from + sweep, 200), box))
            << scaleY << " " << from << " " << sweep;
        std::vector<double> distances;
        for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
          distances.push_back(std::hypot(corner.x() - vertex.x(), (corner.y() - vertex.y()) * scaleY));
        const double nearest =
            std::hypot(std::clamp(vertex.x(), box.left(), box.right()) - vertex.x(),
                       (std::clamp(vertex.y(), box.top(), box.bottom()) - vertex.y()) * scaleY);
        EXPECT_TRUE(*std::max_element(distances.begin(), distances.end()) < 30 || nearest > 30)
            << scaleY << " " << from << " " << sweep;
        const QPointF off = *centre - vertex;
        const double direction = std::fmod(std::atan2(-off.y(), off.x()) * 180 / M_PI - from + 720, 360);
        EXPECT_LT(direction, sweep) << scaleY << " " << from << " " << sweep;
      }
    }
  }
  EXPECT_FALSE(AngleLabelCentre(vertex, 0, 3, size, {30, 100}).has_value());
}

// A label near a point goes in the preferred direction where that is clear, else in the nearest
// clear direction, then further out; never across a line, over a text taken or past its room.
TEST(ClearLabelCentreTest, NearestClearPlace) {
  const QPointF point(100, 100);
  const QSizeF size(20, 10);
  const QRectF room(0, 0, 300, 300);
  EXPECT_EQ(ClearLabelCentre(point, size, 20, 0, {}, room), QPointF(120, 100));
  // A line straight through the preferred place turns the label to the nearest clear direction.
  const std::vector<QLineF> wall = {{118, 80, 118, 120}};
  const std::optional<QPointF> turned = ClearLabelCentre(point, size, 20, 0, wall, room);
  ASSERT_TRUE(turned.has_value());
  EXPECT_NEAR(std::hypot(turned->x() - 100, turned->y() - 100), 20, 1e-9);
  EXPECT_FALSE(Crosses(wall[0].p1(), wall[0].p2(), QRectF(*turned - QPointF(12, 7), QSizeF(24, 14))));
  // A text taken on the right, and the room's edge on the left, leave only up or down.
  const std::optional<QPointF> free =
      ClearLabelCentre(point, size, 20, 0, {}, QRectF(95, 0, 200, 300), {QRectF(105, 80, 60, 40)});
  ASSERT_TRUE(free.has_value());
  EXPECT_FALSE(QRectF(*free - QPointF(12, 7), QSizeF(24, 14)).intersects(QRectF(105, 80, 60, 40)));
  EXPECT_TRUE(QRectF(95, 0, 200, 300).contains(QRectF(*free - QPointF(12, 7), QSizeF(24, 14))));
  // Boxed in on every side.
  const std::vector<QLineF> box = ArcLines(point, 15, 0, 0);
  EXPECT_FALSE(ClearLabelCentre(point, size, 5, 0, box, QRectF(85, 85, 30, 30)).has_value());
}

// A text's box as the picture logged it, in logical units.
QRectF TextBox(const DrawCall& t) {
  return QRectF(QPointF(t.x - OriginX, t.y / ScaleY), QPointF(t.x2 - OriginX, t.y2 / ScaleY));
}

// Whether a logged line (picture units) runs into a box (logical units).
bool LineMeets(const DrawCall& l, const QRectF& box) {
  return Crosses(QPointF(l.x - OriginX, l.y / ScaleY), QPointF(l.x2 - OriginX, l.y2 / ScaleY), box);
}

// The mark rule: a mark holds its label between its segments where each is 10 long; a shorter
// one is drawn whole with the label on the side asked for, clear of every segment and head, on a
// ground of the page's colour where asked; a label that fits is unchanged by the side asked for.
TEST_F(VectorMarksTest, MarkTooShortForItsLabelHasItBeside) {
  struct Case {
    const char* name;
    bool width;
    double half;
    MarkAside aside;
    bool beside;  // expected
  } cases[] = {
      {"long width", true, 60, MarkAside::Below, false},
      {"short width above", true, 12, MarkAside::Above, true},
      {"short width below", true, 12, MarkAside::Below, true},
      {"short width left", true, 12, MarkAside::Left, true},
      {"short width right", true, 0, MarkAside::Right, true},
      {"long height", false, 30, MarkAside::Left, false},
      {"short height right", false, 6, MarkAside::Right, true},
      {"short height left", false, 9.5, MarkAside::Left, true},
      {"short height above", false, 0, MarkAside::Above, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const float scaleY : {1.0f, 1.25f}) {
      pic.cls();
      ScaleY = scaleY;
      OriginX = 15;
      const MarkLabel label{QStringLiteral("height 12cm"), c.aside, true};
      if (c.width)
        DrawWidthMark(200, 150, static_cast<int16_t>(c.half), 4, label, -1, -1);
      else
        DrawHeightMark(200, 150, static_cast<float>(c.half), 4, -1, label, -1, -1);
      const auto t = texts();
      ASSERT_EQ(t.size(), 1u);
      const QRectF box = TextBox(t[0]);
      const auto segments = lines();
      ASSERT_EQ(segments.size(), 2u);
      EXPECT_EQ(segments[0].colour, t[0].colour);
      bool meets = false;
      for (const DrawCall& l : segments) meets = meets || LineMeets(l, box.adjusted(1, 1, -1, -1));
      EXPECT_FALSE(meets);
      // Heads: each wedge's tip and arc, sampled.
      const auto heads = pic.calls(DrawKind::Pie);
      ASSERT_EQ(heads.size(), 2u);
      for (const DrawCall& h : heads) {
        const QPointF tip(h.x - OriginX, h.y / ScaleY);
        for (int i = 0; i <= 20 && c.beside; ++i) {
          const double end = h.end < h.start ? h.end + 2 * M_PI : h.end;  // anticlockwise past 0
          const double r = h.start + (end - h.start) * i / 20;
          const QPointF rim(tip.x() + h.radius * std::cos(r), tip.y() - h.radius * std::sin(r) / ScaleY);
          EXPECT_FALSE(Crosses(tip, rim, box.adjusted(1, 1, -1, -1))) << i;
        }
      }
      // Where the label stands: in the gap (on the mark's line) or on its side.
      const QPointF mid = c.width ? QPointF(200 + c.half, 150) : QPointF(200, 150 - c.half - 7.5);
      if (!c.beside) {
        EXPECT_TRUE(box.contains(QPointF(mid.x(), c.width ? 150 : box.center().y())));
      } else if (c.aside == MarkAside::Above) {
        EXPECT_LT(box.bottom(), c.width ? 150 : 150 - 2 * c.half - 15);
      } else if (c.aside == MarkAside::Below) {
        EXPECT_GT(box.top(), 150);
      } else if (c.aside == MarkAside::Left) {
        EXPECT_LT(box.right(), 200);
      } else {
        EXPECT_GT(box.left(), c.width ? 200 + 2 * c.half : 200);
      }
      // The ground lies under the label, in the page's colour, drawn before it.
      const auto grounds = pic.calls(DrawKind::FilledBox);
      ASSERT_EQ(grounds.size(), 1u);
      EXPECT_EQ(grounds[0].fillColour, pic.backColor());
      const QRectF ground = TextBox(grounds[0]).normalized();
      EXPECT_TRUE(ground.adjusted(-1, -1, 1, 1).contains(box.adjusted(0, 0, 0, -1)));
    }
  }
}

// A height mark whose label would stand outside the picture's 16-bit range has no label and no
// ground: the label never falls back to the page's top-left corner.
TEST_F(VectorMarksTest, HeightMarkLabelPastTheRangeIsLeftOut) {
  struct Case {
    const char* name;
    float x, y, half;
    bool rule;  // the MarkLabel form (with a ground), else the plain one
  } cases[] = {
      {"right of the range", 40000, 100, 30, false},
      {"above the range", 100, -40000, 30, false},
      {"short mark right of the range", 40000, 100, 5, true},
      {"largest half height", 100, 100, 3.402823E+38f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    if (c.rule)
      DrawHeightMark(c.x, c.y, c.half, 4, 0, MarkLabel{QStringLiteral("h"), MarkAside::Right, true}, -1, -1);
    else
      DrawHeightMark(c.x, c.y, c.half, 4, 0, QStringLiteral("h"), -1, -1);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(pic.calls(DrawKind::FilledBox).empty());
  }
}

// An angle's arc is the angle: a sweep of under a degree from the direction 0 stays a sliver,
// not the whole circle a start of 0 would draw; equal ends draw nothing; a whole turn the circle.
TEST_F(VectorMarksTest, AngleArcKeepsItsSweep) {
  DrawAngleArc({100, 100}, 30, 4, 0, 0.43);
  auto arcs = pic.calls(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_GT(arcs[0].start, 0);
  EXPECT_NEAR(arcs[0].end - arcs[0].start, 0.43 * M_PI / 180, 1e-4);
  pic.cls();
  DrawAngleArc({100, 100}, 30, 4, -30, 30);
  arcs = pic.calls(DrawKind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].start, 330 * M_PI / 180, 1e-4);
  EXPECT_NEAR(arcs[0].end, 30 * M_PI / 180, 1e-4);
  pic.cls();
  DrawAngleArc({100, 100}, 30, 4, 45, 45);
  DrawAngleArc({100, 100}, 30, 4, 45, 45 + 360);
  EXPECT_TRUE(pic.calls(DrawKind::Arc).empty());
  EXPECT_EQ(pic.calls(DrawKind::Circle).size(), 1u);
}

// A corner's label: inside a corner wide enough, on its bisector and clear of both arms; beside
// the vertex, across from the corner or where asked, clear of the vertex, in a narrow one.
TEST_F(VectorMarksTest, CornerLabelInsideOrBeside) {
  const QPointF v(200, 200);
  const QSizeF size = LabelSize(QStringLiteral("b"));
  const QPointF wide = CornerLabelCentre(v, 0, 90, size, {30, 60});
  EXPECT_GT(wide.x(), v.x());
  EXPECT_LT(wide.y(), v.y());
  EXPECT_NEAR(wide.x() - v.x(), v.y() - wide.y(), 1.0);  // on the bisector
  const QPointF narrow = CornerLabelCentre(v, 0, 4, size, {30, 60});
  EXPECT_LT(narrow.x(), v.x());  // across the vertex
  const QRectF box(narrow - QPointF(size.width() / 2, size.height() / 2), size);
  EXPECT_FALSE(box.contains(v));
  CornerPlace below{30, 60};
  below.aside = 270;
  const QPointF under = CornerLabelCentre(v, 0, 4, size, below);
  EXPECT_NEAR(under.x(), v.x(), 1e-9);
  EXPECT_GT(under.y() - size.height() / 2, v.y());
  // The mark draws its arc and the label where the rule puts it.
  DrawAngleMark(v, 30, 4, 0, 90, QStringLiteral("b"), 2);
  ASSERT_EQ(pic.calls(DrawKind::Arc).size(), 1u);
  const auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(TextBox(t[0]).center().x(), wide.x(), 1.0);
}

// A corner's label no further out than `farthest`: half the shorter of a figure's two sides keeps
// it short of the next corner's; short of room there, it stands beside the vertex, across from
// the corner.
TEST_F(VectorMarksTest, CornerLabelStopsAtItsFarthest) {
  const auto place = [](double arc, double reach, std::optional<double> farthest) {
    CornerPlace p{arc, reach};
    p.farthest = farthest;
    return p;
  };
  struct Case {
    const char* name;
    double from, to;
    CornerPlace place;
    double direction;          // of the label's middle from the vertex
    double nearest, furthest;  // how far the middle stands from the vertex
  };
  const Case cases[] = {
      {"BeyondTheArcAsFarAsTheArmsReach", 0, 60, place(24, 40, std::nullopt), 30, 26, 40},
      {"StoppedAtHalfTheShorterSide", 0, 60, place(24, 40, 20.0), 210, 0, 20},
      {"WithinHalfTheShorterSide", 0, 90, place(0, 40, 20.0), 45, 0, 20},
  };
  const QPointF v(200, 200);
  const QSizeF size = LabelSize(QStringLiteral("a"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPointF off = CornerLabelCentre(v, c.from, c.to, size, c.place) - v;
    const double direction = std::atan2(-off.y(), off.x()) * 180 / M_PI;
    const double apart = std::fmod(std::fabs(direction - c.direction), 360.0);
    EXPECT_LT(std::min(apart, 360 - apart), 1.0) << direction;
    const double distance = std::hypot(off.x(), off.y());
    EXPECT_GE(distance, c.nearest);
    EXPECT_LE(distance, c.furthest);
  }
}

// Given a placer, a corner's label keeps clear of what the page holds as well as of the arms: a
// text on the bisector moves it further out or turns it towards an arm, still inside the corner; a
// corner too narrow for it has it just past its opening on the bisector, where that is clear,
// within the placer's part of the page and no further than its farthest, else beside the vertex
// across from the corner, clear of the texts there.
TEST_F(VectorMarksTest, CornerLabelKeepsClearOfThePlacersTexts) {
  struct Case {
    const char* name;
    double to;     // the corner runs from 0 to this
    QPoint text;   // where a text of the page stands (none: nothing printed)
    double right;  // where the placer's part of the page ends
    std::optional<double> farthest;
    double direction;  // of the label's middle from the vertex, within `turned` either way
    double turned;
    double nearest, furthest;  // how far the middle stands from the vertex
  };
  const QPointF v(200, 200);
  const QSizeF size = LabelSize(QStringLiteral("ab"));
  const double reach = 60, past = reach + std::hypot(size.width() / 2 + 2, size.height() / 2 + 2);
  const Case cases[] = {
      {"InsideClearOfATextOnTheBisector", 90, {202, 186}, 400, {}, 45, 44, 0, reach},
      {"PastTheOpeningOfANarrowCorner", 4, {}, 400, {}, 2, 0.1, reach, past},
      {"BesideTheVertexWhereTheOpeningIsTaken", 4, {262, 195}, 400, {}, 182, 0.1, 17, 19},
      {"BesideTheVertexWhereThePageEnds", 4, {}, 265, {}, 182, 0.1, 17, 19},
      {"BesideTheVertexWhereTheOpeningIsPastItsFarthest", 4, {}, 400, 50.0, 182, 0.1, 17, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    OriginX = 0;
    ScaleY = 1;
    if (!c.text.isNull())
      PrintText(static_cast<int16_t>(c.text.x()), static_cast<int16_t>(c.text.y()), QStringLiteral("here"), 0,
                8, Regular);
    const LabelPlacer names(QRectF(0, 0, c.right, 400));
    CornerPlace place{0, reach};
    place.away = 18;
    place.farthest = c.farthest;
    const QPointF at = CornerLabelCentre(v, 0, c.to, size, place, &names);
    const QPointF off = at - v;
    const double direction = std::atan2(-off.y(), off.x()) * 180 / M_PI;
    const double apart = std::fmod(std::fabs(direction - c.direction) + 360, 360.0);
    EXPECT_LE(std::min(apart, 360 - apart), c.turned) << direction;
    const double distance = std::hypot(off.x(), off.y());
    EXPECT_GE(distance, c.nearest);
    EXPECT_LE(distance, c.furthest);
    const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
    EXPECT_TRUE(names.isClear(box));
    EXPECT_FALSE(SegmentMeetsBox(v, v + Towards(0) * reach, box));
    EXPECT_FALSE(SegmentMeetsBox(v, v + Towards(c.to) * reach, box));
  }
}

// The placer keeps clear of what the page has already printed, read from the picture, with no
// word from the page; and of the labels it placed before.
TEST_F(VectorMarksTest, PlacerKeepsClearOfDrawnTexts) {
  OriginX = 20;
  ScaleY = 1.25f;
  PrintText(210, 195, QStringLiteral("already here"), 0, 8, 1);
  LabelPlacer names(QRectF(0, 0, 400, 300));
  names.place({200, 200}, 0, 20, QStringLiteral("name"), 0);
  const auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_FALSE(TextBox(t[0]).intersects(TextBox(t[1])));
}

// The placer reads the page's lines from the picture as it reads its texts, on a picture moved by
// OriginX and scaled by ScaleY: a line, a box's sides, a filled box's, a circle and an arc drawn
// through the place asked for move the label off it; a text's ground (a patch of the picture's
// own colour), a line drawn before the place the placer reads from, and a line drawn in a style
// that leaves nothing do not.
TEST_F(VectorMarksTest, PlacerReadsTheLinesDrawn) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    bool moved;
  };
  // The label's place asked for has its middle at (220, 200).
  const Case cases[] = {
      {"Line", [] { DrawLine(0, 222, 150, -1, 222, 250, 0, BoxKind::Line); }, true},
      {"BoxSide", [] { DrawLine(0, 222, 150, -1, 300, 250, 0, BoxKind::Outline); }, true},
      {"FilledBoxSide", [] { DrawLine(0, 222, 150, -1, 300, 250, 8, BoxKind::Filled); }, true},
      {"Circle", [] { DrawCircle(0, 220, 200, 5, 0, 0, 0, 1.0f); }, true},
      {"Arc", [] { DrawCircle(0, 220, 200, 5, 0, 0.5f, 2.5f, 1.0f); }, true},
      {"ArcRadius", [] { DrawCircle(0, 220, 150, 80, 0, -4.71f, 4.8f, 1.0f); }, true},
      {"TextGround", [] { DrawLine(0, 222, 150, -1, 300, 250, 15, BoxKind::Filled); }, false},
      {"NothingDrawn", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    OriginX = 20;
    ScaleY = 1.25f;
    c.draw();
    LabelPlacer names(QRectF(0, 0, 400, 300));
    names.place({200, 200}, 0, 20, QStringLiteral("name"), 0);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    const QPointF middle(t[0].x - OriginX + LabelSize(t[0].text).width() / 2,
                         t[0].y / ScaleY + LabelSize(t[0].text).height() / 2);
    EXPECT_EQ(QLineF(middle, QPointF(220, 200)).length() > 2, c.moved);
  }
  // A grid drawn before the place the placer reads from is no line to it; a line not drawn is.
  pic.cls();
  DrawLine(0, 222, 150, -1, 222, 250, 0, BoxKind::Line);
  LabelPlacer overGrid(QRectF(0, 0, 400, 300), 2.0, DrawLogSize());
  overGrid.place({200, 200}, 0, 20, QStringLiteral("name"), 0);
  ASSERT_EQ(texts().size(), 1u);
  const double half = LabelSize(QStringLiteral("name")).width() / 2;
  EXPECT_NEAR(texts()[0].x - OriginX + half, 220, 1.0);
  overGrid.addLines({{QPointF(240, 50), QPointF(240, 150)}});
  overGrid.place({200, 100}, 0, 40, QStringLiteral("name"), 0);
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_GT(std::fabs(texts()[1].x - OriginX + half - 240), 2.0);
}

// A page asks the placer whether a place of its own is clear, and where a label sliding along its
// row first is: a text (by the gap) or a line on the way stops it, a line drawn before the place
// the placer reads from does not, and the placer's part of the page ends the way.
TEST_F(VectorMarksTest, PlacerTellsWhereAPlaceIsClear) {
  OriginX = 20;
  ScaleY = 1.25f;
  PrintText(100, 100, QStringLiteral("here"), 0, 8, Regular);
  const QSizeF here = LabelSize(QStringLiteral("here"));
  DrawLine(0, 200, 80, -1, 200, 130, 0, BoxKind::Line);
  const LabelPlacer placer(QRectF(0, 0, 300, 300), 2.0);
  const QRectF onText(90, 100, 20, 10), pastText(100 + here.width() + 2.5, 100, 20, 10);
  EXPECT_FALSE(placer.isClear(onText));
  EXPECT_TRUE(placer.isClear(pastText));
  EXPECT_FALSE(placer.isClear(pastText.translated(-1, 0))) << "within the gap";

  const std::optional<QRectF> slid = placer.clearAlong(onText, {1, 0});
  ASSERT_TRUE(slid.has_value());
  EXPECT_NEAR(slid->left(), 100 + here.width() + 2, 1.0);
  EXPECT_EQ(placer.clearAlong(pastText, {1, 0}), pastText) << "a clear place stays";
  // A line stops it too; past it the way can run out of the placer's part of the page.
  const QRectF onLine(185, 100, 20, 10);
  const std::optional<QRectF> pastLine = placer.clearAlong(onLine, {1, 0});
  ASSERT_TRUE(pastLine.has_value());
  EXPECT_GT(pastLine->left(), 202);
  EXPECT_FALSE(LabelPlacer(QRectF(0, 0, 215, 300)).clearAlong(onLine, {1, 0}).has_value());
  EXPECT_TRUE(LabelPlacer(QRectF(0, 0, 300, 300), 2.0, DrawLogSize()).isClear(QRectF(190, 100, 20, 10)))
      << "the line drawn before the place the placer reads from";
}

// Labels placed one after another keep clear of each other: two at the same point and direction
// are drawn apart, each with the middle of its box where it was placed.
TEST_F(VectorMarksTest, PlacedLabelsKeepApart) {
  LabelPlacer names(QRectF(0, 0, 400, 400));
  names.place({200, 200}, 0, 20, QStringLiteral("first"), 0);
  names.place({200, 200}, 0, 20, QStringLiteral("second"), 0);
  const auto t = texts();
  ASSERT_EQ(t.size(), 2u);
  const QRectF a(t[0].x, t[0].y, LabelSize(t[0].text).width(), LabelSize(t[0].text).height());
  const QRectF b(t[1].x, t[1].y, LabelSize(t[1].text).width(), LabelSize(t[1].text).height());
  EXPECT_FALSE(a.intersects(b));
  EXPECT_NEAR(a.center().x(), 200 + 20, 1.0);
  EXPECT_NEAR(a.center().y(), 200, 1.0);
}

}  // namespace
}  // namespace zv
