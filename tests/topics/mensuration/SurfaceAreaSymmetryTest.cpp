// The Surface Area and Symmetry window driven as a learner drives it: the cone and sphere worked
// with typed values, the four symmetry drawings read back from the draw log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <tuple>

#include "framework/DrawState.h"
#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "topics/mensuration/MensurationTestSupport.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::SurfaceAreaSymmetry;
using zv::test::HasTextWith;
using zv::test::NoNumberFaults;
using zv::test::TextWith;

constexpr int kFirstNode = 122;  // "Surface Area of a Cone"

class SurfaceAreaSymmetryTest : public zv::test::MensurationWindowTest<SurfaceAreaSymmetry, kFirstNode> {};

TEST_F(SurfaceAreaSymmetryTest, EachNodeOpensItsSubTopicWithItsPanelAndToolbar) {
  struct Case {
    QString page;
    int mask;
    QStringList buttons, labels;
  };
  const Case cases[] = {
      {"Surface Area of a Cone.", 15, {"Slant height", "Diameter"}, {"1m", "75cm"}},
      {"Sphere Surface Area.", 15, {"Diameter"}, {"75cm"}},
      {"Lines of Symmetry.", 7, {}, {}},
      {"Planes of Symmetry.", 7, {}, {}},
      {"Pyramid.", 7, {}, {}},
      {"Cube.", 7, {}, {}},
  };
  for (int s = 0; s < 6; ++s) {
    const Case& c = cases[s];
    SCOPED_TRACE(c.page.toStdString());
    SurfaceAreaSymmetry& window = open(s);
    EXPECT_EQ(window.caption(), "SURFACE AREA and SYMMETRY:   " + c.page);
    EXPECT_EQ(zv::ToolbarFlags[SurfaceAreaSymmetry::Slot], c.mask);
    const bool inputs = !c.buttons.isEmpty();
    EXPECT_EQ(window.Panel3D1->isHidden(), !inputs);
    EXPECT_EQ(window.SSPanel1->isHidden(), !inputs);
    EXPECT_EQ(window.Trigger(0).isHidden(), !inputs);
    if (inputs) {
      EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    }
    // The page is taller without the input panel; the pyramid and the cube hold more still.
    EXPECT_EQ(window.Picture1->scaleHeight(), inputs ? 405 : s >= 4 ? 480 : 420);
    zv::test::ExpectInputPairs(window, c.buttons, c.labels);
    if (!inputs) {
      EXPECT_TRUE(calc(window).texts().isEmpty());
    }
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(SurfaceAreaSymmetryTest, ValueButtonsPassLengthAndLeaveInputTypeAlone) {
  SurfaceAreaSymmetry& window = open(0);
  zv::InputType = QStringLiteral("Positive Angle.");
  window.SelectButton(1).click();
  auto* form = zv::WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->key(), "Length.");
  EXPECT_EQ(zv::InputType, "Positive Angle.");
  form->Cancel->click();
}

TEST_F(SurfaceAreaSymmetryTest, ConeAndSphereResults) {
  struct Case {
    const char* name;
    int subTopic;
    QStringList typed;  // per value button; "" keeps the default
    QStringList page, calc;
  };
  const Case cases[] = {
      {"ConeDefaults",
       0,
       {},
       {"Radius = 37.50cm", "Sector angle = 135°", "Curved Surface Area  ≈ 1.18m²", "base area  ≈ 4417.86cm²",
        "Total Surface Area  ≈ 1.62m²"},
       {"360 = 135°", "Area of Base = π × 37.50²", "≈ 4417.86cm²"}},
      {"ConeOfItsOwnExample",
       0,
       {"13", "7"},
       {"Sector angle ≈ 96.92°", "Curved Surface Area  ≈ 142.94cm²", "base area  ≈ 38.48cm²"},
       // The curved surface's working is named as such: the total is a line of its own.
       {"360 ≈ 96.92°", "Curved Surface Area = π × "}},
      {"SphereDefault",
       1,
       {},
       {"Sphere radius = 37.50cm", "Surface Area ≈ 1.77m²"},
       {"37.50² ≈ 17671.46cm² ≈ 1.77m²"}},
      // π written as π: "4 × 3.142 × 1250² = 19634954.08" holds for π, not for the 3.142 written.
      {"SphereWithPi", 1, {"2500"}, {}, {"Surface Area = 4 × π × 1250² ≈ 19634954.08cm² ≈ 1963.50m²"}},
      // A radius written a × 10ⁿ is squared in brackets: "π × 1 × 10¹⁶²" read as 10 to the 162.
      {"ConeOfPowersOfTen",
       0,
       {"30000000000000000", "20000000000000000"},
       {},
       {"Area of Base = π × (1 × 10¹⁶)² ≈",
        "Total Surface Area = π × (1 × 10¹⁶)² + π × 1 × 10¹⁶ × 3 × 10¹⁶"}},
      // An area past the largest number written is said in words on both pages, the others
      // written (every result was left out, the cone too, and the calculations page stood empty).
      {"ConeOfTheLongestSlant",
       0,
       {"340282300000000000000000000000000000000"},
       {"Radius = 37.50cm", "Curved Surface Area: too large to write.", "base area  ≈ 4417.86cm²",
        "Total Surface Area: too large to write."},
       {"Sector angle", "× 360 ≈ 3.967294 × 10⁻³⁵°", "Curved Surface Area = π × 37.50",
        "× 3.402823 × 10³⁸ is too large to write.", "Area of Base = π × 37.50² ≈ 4417.86cm²",
        "Total Surface Area = π × 37.50² + π × 37.50"}},
      {"SphereOfTheLargestDiameter",
       1,
       {"340282300000000000000000000000000000000"},
       {"Sphere radius = 1.701412 × 10³³km", "Surface Area: too large to write."},
       {"Surface Area = 4 × π × (1.701412 × 10³⁸)² is too large to write."}},
      // A diameter of 0 is a point, not a sphere drawn full size.
      {"SphereOfDiameterZero", 1, {"0"}, {"there is no sphere to draw", "Surface Area = 0cm²"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceAreaSymmetry& window = open(c.subTopic);
    for (int i = 0; i < c.typed.size(); ++i) type(window, static_cast<int16_t>(i), c.typed[i]);
    for (const QString& t : c.page) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.calc) EXPECT_TRUE(HasTextWith(calc(window), t)) << t.toStdString();
  }
}

TEST_F(SurfaceAreaSymmetryTest, ConePageStandsOnItsOwnOrigin) {
  SurfaceAreaSymmetry& window = open(0);
  // OriginX 75 and ScaleY 1.28: "Equation Editor." at logical (-60, 10) lands at (15, 12.8).
  const DrawCall heading = TextWith(page(window), QStringLiteral("Equation Editor."));
  EXPECT_EQ(heading.x, 15);
  EXPECT_NEAR(heading.y, 12.8, 0.5);
  EXPECT_EQ(zv::OriginX, 0);  // restored after the page
}

TEST_F(SurfaceAreaSymmetryTest, ZeroSlantHeightLeavesTheSectorAngleOut) {
  SurfaceAreaSymmetry& window = open(0);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("0"));
  EXPECT_EQ(window.SlantHeight, 0.0);
  EXPECT_TRUE(boxes.calls().empty());
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("Sector angle =")));
  EXPECT_FALSE(HasTextWith(calc(window), QStringLiteral("360 =")));
  // No slant height makes no cone: it has no curved surface to measure.
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Curved Surface Area: none, as there is no cone.")));
  EXPECT_TRUE(NoNumberFaults(window));
  // Both zero: a base of area 0, and still no cone.
  type(window, 1, QStringLiteral("0"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("base area  = 0cm²")));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Total Surface Area: none, as there is no cone.")));
  EXPECT_TRUE(NoNumberFaults(window));
}

TEST_F(SurfaceAreaSymmetryTest, SectorArcsFollowTheAngle) {
  // A zero diameter gives a sector of 0°: no arc and no angle mark (either would be a whole circle).
  SurfaceAreaSymmetry& window = open(0);
  type(window, 1, QStringLiteral("0"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Sector angle = 0°")));
  const auto sectorShapes = [&] {
    int n = 0;
    for (DrawKind kind : {DrawKind::Arc, DrawKind::Pie, DrawKind::Circle, DrawKind::Ellipse})
      for (const DrawCall& c : page(window).calls(kind))
        if (c.x == 120 + 75 && c.radius > 6) ++n;  // not the dimension mark's wedge heads
    return n;
  };
  EXPECT_EQ(sectorShapes(), 0);
  // A slant shorter than the radius makes no cone: no sector, no angle.
  type(window, 1, QStringLiteral("100"));
  type(window, 0, QStringLiteral("10"));
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("Sector angle = ")));
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("Sector angle ≈ ")));
  EXPECT_EQ(sectorShapes(), 0);
  // A slant so long that the angle is narrower than the arc's first step: the sector is its edge
  // alone (its arc swept the whole circle the other way round).
  type(window, 0, QStringLiteral("10000000000000000000"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Sector angle = 1.8 × 10⁻¹⁵°")));
  EXPECT_EQ(sectorShapes(), 0);
  EXPECT_TRUE(NoNumberFaults(window));
}

// A length is never negative: one put past the keys is refused with the box's message (it was taken
// as its magnitude without a word).
TEST_F(SurfaceAreaSymmetryTest, NegativeEntriesAreRefusedWithAMessage) {
  SurfaceAreaSymmetry& window = open(1);
  zv::MessageBoxRecorder boxes;
  zv::test::EnterValue(window, 0, QStringLiteral("-20"));
  EXPECT_EQ(window.Diameter, 75.0);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            "This value cannot be negative: a number with a minus sign cannot be taken.");
  open(1);
  EXPECT_EQ(window.Diameter, 75.0);
}

TEST_F(SurfaceAreaSymmetryTest, FirstPyramidCornersAndItsCuttingPlane) {
  SurfaceAreaSymmetry& window = open(4);
  // Lines are logged in picture units: x as is (OriginX 0), y times 1.28.
  const std::vector<DrawCall> lines = page(window).calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 11u);
  const auto corner = [](const DrawCall& c) { return QPointF(c.x2, c.y2 / 1.28); };
  const auto near = [](QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
  };
  EXPECT_TRUE(near(corner(lines[0]), {124, 155}));  // front-left
  EXPECT_TRUE(near(corner(lines[1]), {224, 155}));  // front-right
  EXPECT_TRUE(near(corner(lines[3]), {157, 135}));  // back-left
  EXPECT_TRUE(near(corner(lines[4]), {257, 135}));  // back-right
  // The plane: from the apex to the middles of the front and back edges, and back.
  EXPECT_TRUE(near(QPointF(lines[8].x, lines[8].y / 1.28), {190, 80}));
  EXPECT_TRUE(near(corner(lines[8]), {174, 155}));
  EXPECT_TRUE(near(corner(lines[9]), {207, 135}));
  EXPECT_TRUE(near(corner(lines[10]), {190, 80}));
  EXPECT_EQ(lines[8].colour, zv::ColourFromNumber(5));
}

TEST_F(SurfaceAreaSymmetryTest, CubeTextRisesWithTheZoom) {
  for (const auto& [zoom, first, second] : {std::tuple{0.0, 345, 360}, std::tuple{2.0, 337, 352}}) {
    SCOPED_TRACE(zoom);
    zv::Zoom = zoom;
    SurfaceAreaSymmetry& window = open(5);
    const DrawCall a = TextWith(page(window), QStringLiteral("A three dimensional object"));
    const DrawCall b = TextWith(page(window), QStringLiteral("exactly the same size"));
    // Texts land at the rounded picture y.
    EXPECT_EQ(a.y, std::nearbyint(first * 1.28));
    EXPECT_EQ(b.y, std::nearbyint(second * 1.28));
    EXPECT_TRUE(calc(window).texts().isEmpty());
  }
}

TEST_F(SurfaceAreaSymmetryTest, SymmetryPagesIgnoreTheExampleValues) {
  SurfaceAreaSymmetry& window = open(2);
  const QStringList before = page(window).texts();
  const size_t shapes = page(window).calls(DrawKind::Line).size();
  window.Diameter = 0;
  window.SlantHeight = 3;
  window.results();
  EXPECT_EQ(page(window).texts(), before);
  EXPECT_EQ(page(window).calls(DrawKind::Line).size(), shapes);
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Y' is the mirror image of Y.")));
  SurfaceAreaSymmetry& planes = open(3);
  EXPECT_TRUE(HasTextWith(page(planes), QStringLiteral("is exactly the same as the other half.")));
}

TEST_F(SurfaceAreaSymmetryTest, NotesComeFromTheNotesFile) {
  const int paragraphs[] = {3, 3, 2, 2, 2, 2};
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    SurfaceAreaSymmetry& window = open(s);
    window.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[s]) << i;
  }
}

// The pyramid's and the cube's drawings and explanations stand whole on the page, at zoom 0 and
// zoomed.
TEST_F(SurfaceAreaSymmetryTest, PyramidAndCubePagesHoldWhatTheyDraw) {
  for (double zoom : {0.0, 2.0}) {
    for (int subTopic : {4, 5}) {
      SCOPED_TRACE(testing::Message() << "sub-topic " << subTopic << ", zoom " << zoom);
      zv::Zoom = zoom;
      SurfaceAreaSymmetry& window = open(subTopic);
      const zv::Picture& picture = page(window);
      const double bottom = picture.scaleHeight();
      for (const DrawCall& c : picture.calls(DrawKind::Text))
        EXPECT_LE(c.y + picture.textHeight(), bottom) << c.text.toStdString();
      for (const DrawCall& c : picture.calls(DrawKind::Line)) EXPECT_LE(std::max(c.y, c.y2), bottom);
      // The next sub-topic has the usual page again.
      SurfaceAreaSymmetry& lines = open(2);
      EXPECT_EQ(page(lines).scaleHeight(), 420);
    }
  }
}

// A slant height not longer than the radius makes no cone: the page says so and draws no cone,
// sector or sector angle, and gives no curved or total surface area of it (it gave a slant height
// of 10 and a radius of 37.5 "Curved Surface Area = 1178.10cm²"); its base's area stays.
TEST_F(SurfaceAreaSymmetryTest, AnImpossibleConeShowsNoSector) {
  SurfaceAreaSymmetry& window = open(0);
  type(window, 0, QStringLiteral("10"));  // slant height 10, radius 37.5
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("the slant height must be longer than the radius")));
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("Sector angle = ")));
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("Sector angle ≈ ")));
  for (const DrawCall& c : page(window).calls(DrawKind::Circle))
    EXPECT_FALSE(c.x == 195 && std::abs(c.y - 135 * 1.28) < 0.5) << "a sector at (120, 135)";
  for (const zv::Picture* p : {&page(window), &calc(window)}) {
    EXPECT_TRUE(HasTextWith(*p, QStringLiteral("Curved Surface Area: none, as there is no cone.")));
    EXPECT_TRUE(HasTextWith(*p, QStringLiteral("Total Surface Area: none, as there is no cone.")));
  }
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("Area of Base = π × 37.50² ≈ 4417.86cm²")));
  EXPECT_FALSE(HasTextWith(calc(window), QStringLiteral("360 = ")));
  EXPECT_FALSE(HasTextWith(calc(window), QStringLiteral("360 ≈ ")));
  // Nor a cone: one drawn flat had its base's mark through the message.
  for (const char* slant : {"10", "20"}) {
    SCOPED_TRACE(slant);
    type(window, 0, QString::fromLatin1(slant));
    const zv::Picture& p = page(window);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
  // Longer than the radius, the cone and its sector are back.
  type(window, 0, QStringLiteral("40"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Sector angle ")));
  EXPECT_FALSE(HasTextWith(page(window), QStringLiteral("must be longer")));
}

// The cone's surface laid flat keeps clear of "Shape of cone" and of the results at any angle a
// cone can have: a wide sector moves, then shrinks, whole: its arcs share one centre with the
// radius it starts from, at one scale.
TEST_F(SurfaceAreaSymmetryTest, TheFlattenedConeKeepsClearOfTheTextsAtAnyAngle) {
  struct Case {
    const char *name, *slant, *diameter;
  };
  const Case cases[] = {{"Defaults", "100", "75"},   {"HalfTurn", "100", "100"},
                        {"Wide", "60", "75"},        {"ThreeQuarters", "50", "75"},
                        {"NearlyWhole", "40", "75"}, {"AlmostFlat", "100", "199"}};
  const QColor sectorColour = zv::ColourFromNumber(9), innerColour = zv::ColourFromNumber(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceAreaSymmetry& window = open(0);
    type(window, 0, QString::fromLatin1(c.slant));
    type(window, 1, QString::fromLatin1(c.diameter));
    const zv::Picture& p = page(window);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
    std::optional<DrawCall> outer, inner;
    for (const DrawCall& call : p.calls(DrawKind::Pie))
      if (call.colour == sectorColour) outer = call;
    for (const DrawCall& call : p.calls(DrawKind::Arc))
      if (call.colour == innerColour) inner = call;
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(QPointF(inner->x, inner->y), QPointF(outer->x, outer->y));
    EXPECT_NEAR(inner->radius, outer->radius * 0.3, 1e-3);
    bool startRadius = false;
    for (const DrawCall& line : p.calls(DrawKind::Line))
      startRadius |= line.colour == sectorColour && line.x == outer->x && line.y == outer->y &&
                     std::abs(line.x2 - line.x - outer->radius) < 1e-3 && line.y2 == line.y;
    EXPECT_TRUE(startRadius);
  }
}

}  // namespace
