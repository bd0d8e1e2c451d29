// The Area window driven as a learner drives it: a contents node clicked, values typed in the
// input window, the pages read back from the pictures' draw logs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/InputForm.h"
#include "framework/LabelPlacer.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/mensuration/AreaOccupied.h"
#include "topics/mensuration/MensurationTestSupport.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"

namespace {

using zv::AreaOccupied;
using zv::DrawCall;
using zv::DrawKind;
using zv::test::HasTextWith;
using zv::test::NoNumberFaults;
using zv::test::TextWith;

constexpr int kFirstNode = 115;  // "Parallelogram"

class AreaOccupiedTest : public zv::test::MensurationWindowTest<AreaOccupied, kFirstNode> {};

TEST_F(AreaOccupiedTest, EachNodeOpensItsSubTopicWithItsInputsAndToolbar) {
  struct Case {
    QString page;
    QStringList buttons, labels, keys;
  };
  const QString len = QStringLiteral("Length."), ang = QStringLiteral("Positive Angle.");
  const Case cases[] = {
      {"Parallelogram Area.", {"base", "slant height", "angle a"}, {"28cm", "14cm", " 60°"}, {len, len, ang}},
      {"Trapezium Area.",
       {"base", "height", "top", "angle a"},
       {"28cm", "19cm", "13cm", " 60°"},
       {len, len, len, ang}},
      {"Triangle Area.", {"base", "side 1.", "angle \u00F8"}, {"28cm", "14cm", " 60°"}, {len, len, ang}},
      {"Annulus Area.", {"radius Ra", "radius Rb"}, {"33cm", "22cm"}, {len, len}},
      {"Cylinder Surface Area.", {"radius", "length"}, {"10cm", "15cm"}, {len, len}},
      {"Pyramid Net and Surface Area.", {"base side", "height"}, {"28cm", "43cm"}, {len, len}},
  };
  for (int s = 0; s < 6; ++s) {
    const Case& c = cases[s];
    SCOPED_TRACE(c.page.toStdString());
    AreaOccupied& window = open(s);
    EXPECT_EQ(zv::SubTopic[AreaOccupied::Slot], s);
    EXPECT_EQ(window.caption(), "AREA:   " + c.page);
    EXPECT_EQ(zv::ToolbarFlags[AreaOccupied::Slot], 15);
    EXPECT_FALSE(window.Trigger(0).isHidden());
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(window.Trigger(1).isHidden());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(window.SelectButton(i).isHidden(), i >= c.buttons.size()) << i;
      if (i >= c.buttons.size()) continue;
      EXPECT_EQ(window.SelectButton(i).text(), c.buttons[i]);
      EXPECT_EQ(window.InputLabel(i).caption(), c.labels[i]);
      window.SelectButton(i).click();
      auto* form = zv::WindowRegistry::instance().find<zv::InputForm>();
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->key(), c.keys[i]);
      EXPECT_EQ(zv::InputType, c.keys[i]);  // this window makes the key the pending InputType
      form->Cancel->click();
      zv::test::RunPostedEvents();
    }
    EXPECT_FALSE(calc(window).texts().isEmpty());
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(AreaOccupiedTest, DefaultPagesShowTheirResults) {
  struct Case {
    const char* name;
    int subTopic;
    QStringList page, calc;
  };
  const Case cases[] = {
      {"Parallelogram",
       0,
       // (Angle d stood a blank further from its "=" than angle b.)
       {"≈ 12.12cm", "Area ≈ 339.48cm²", "angle b = 120°", "angle d = 120°"},
       // The height as worked, Sin(60) × 14: its double's digits 12.124355652982143 are not it.
       {"Area = 28 × Sin(60) × 14 ≈ 339.48cm²"}},
      {"Trapezium",
       1,
       {"Area = 389.50cm²", "angle c ≈ 101.98°", "angle d ≈ 78.02°"},
       {"Area = (28 + 13) × 0.5 × 19 = 389.50cm²"}},
      {"Triangle",
       2,
       {"height ≈ 12.12cm", "Area ≈ 169.74cm²"},
       {"height = Sin(60) × 14 ≈ 12.12cm", "28 × Sin(60) × 14", "≈ 169.74cm²"}},
      {"Annulus",
       3,
       {"Area within A ≈ 3421.19cm²", "Area within B ≈ 1520.53cm²", "Annulus area ≈ 1900.66cm²"},
       {"Area within A = π × 33² ≈ 3421.19cm²"}},
      {"Cylinder",
       4,
       {"End Area ≈ 314.16cm²", "Curved area ≈ 942.48cm²", "Total surface area ≈ 1570.80cm²"},
       {"Total surface area = 2 × π × 10 × 15 + (π × 10² × 2) ≈ 1570.80cm²"}},
      {"PyramidNet",
       5,
       {"base side = 28cm", "triangle height = 43cm", "Area base = 784cm²",
        "Area of triangle a, b, c or d = 602cm²", "Surface area = 3192cm²"},
       {"Surface area = 784 + (602 × 4) = 3192cm²"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(c.subTopic);
    for (const QString& t : c.page) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.calc) EXPECT_TRUE(HasTextWith(calc(window), t)) << t.toStdString();
  }
}

// Each line of working holds for the figures it writes, where the areas written to two decimals
// had been worked on unrounded: "28 × 12.23 / 2 = 171.26", "3504.64 - 1520.53 = 1984.10" and
// "791.02 + (611.72 × 4) = 3237.89" were false.
TEST_F(AreaOccupiedTest, WorkingHoldsForTheFiguresItWrites) {
  struct Case {
    const char* name;
    int subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QString line;
  };
  const Case cases[] = {
      {"TriangleHeightAsWorked", 2, {{1, "14.125"}}, "28 × Sin(60) × 14.125"},
      {"AnnulusFromTheRadii", 3, {{0, "33.4"}}, "Annulus area = π × 33.40² - π × 22² ≈ 1984.10cm²"},
      {"PyramidNetAreasExact",
       5,
       {{0, "28.125"}, {1, "43.5"}},
       "Surface area = 791.015625 + (611.71875 × 4) ≈ 3237.89cm²"},
      // Worked with π, the total is 125663702373.6806: its figure was written after "=".
      {"CylinderTotalWithPi", 4, {{0, "99999.999"}, {1, "99999.997"}}, "≈ 125663702373.68cm²"},
      // π × 5004807.362² is 78690916675665.98 as a double, whose figure reads back as that very
      // double: it was written "= 78690916675666cm²", yet π has no end.
      {"CylinderEndAreaWithPi", 4, {{0, "5004807.362"}, {1, "1"}}, "² ≈ 78690916675666cm²"},
      // (99999.999 + 99999.993) × 0.5 × 99999.997 is 9999999300.000012, past a double's digits.
      {"TrapeziumPastTheDoublesDigits",
       1,
       {{0, "99999.999"}, {1, "99999.997"}, {2, "99999.993"}},
       "≈ 9999999300cm² ≈ 999999.93m²"},
      // At a right angle the height is the side typed: 99999.999 × 99999.997 is 9999999600.000003.
      {"ParallelogramAtARightAngle",
       0,
       {{0, "99999.999"}, {1, "99999.997"}, {2, "90"}},
       "Area = 99999.999 × 99999.997 ≈ 9999999600cm²"},
      {"TriangleAtARightAngle", 2, {{0, "99999.999"}, {1, "99999.997"}, {2, "90"}}, "≈ 4999999800cm²"},
      // Sin(71) and Sin(37) are no decimals: heights and areas whose figures read back as their
      // doubles were written after "=".
      {"ParallelogramHeightWithASine",
       0,
       {{0, "1"}, {1, "741389889599"}, {2, "71"}},
       "Sin(71) × 741389889599 ≈ 700997912377.38cm"},
      {"TriangleAreaWithASine", 2, {{0, "2"}, {1, "98199256064"}, {2, "37"}}, "≈ 59097787561.67cm²"},
      {"ParallelogramHeightAtThirty", 0, {{2, "30"}}, "Sin(30) × 14 = 7cm"},
      // Sin(89.9999999999999) is 1 in a double, yet no decimal: the height was "= 14cm" and the
      // area's working wrote the side for the height, "(28 × 14)/2 = 196cm²".
      {"TriangleJustShortOfARightAngle", 2, {{2, "89.9999999999999"}}, "28 × Sin(89.9999999999999) × 14"},
      {"TriangleHeightJustShortOfARightAngle",
       2,
       {{2, "89.9999999999999"}},
       "height = Sin(89.9999999999999) × 14 ≈ 14cm"},
      {"ParallelogramJustShortOfARightAngle",
       0,
       {{2, "89.9999999999999"}},
       "Area = 28 × Sin(89.9999999999999) × 14 ≈ 392cm²"},
      // A height of fifteen typed figures is 9999999999.99999km, which "10000000000km" rounds.
      {"TriangleHeightOfFifteenFigures",
       2,
       {{1, "999999999999999"}, {2, "90"}},
       "Sin(90) × 999999999999999 = 999999999999999cm ≈ 10000000000km"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(window, index, text);
    const zv::Picture& p = calc(window);
    EXPECT_TRUE(HasTextWith(p, c.line)) << p.texts().join(" | ").toStdString();
    EXPECT_EQ(zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())))
                  .filter(QStringLiteral("the working")),
              QStringList());
  }
}

// The pyramid net's areas are signed from the areas worked exactly from the typed lengths: a double
// holds fifteen digits, and 99999.999² (9999999800.000001) was written "= 9999999800cm²", its sum
// "9999999800 + (49.9999995 × 4) = 10000000000cm²". An area that is exact keeps its "=", at any size.
TEST_F(AreaOccupiedTest, PyramidNetAreasAreSignedFromTheExactAreas) {
  struct Case {
    const char* name;
    const char *side, *height;
    std::vector<QString> page, calc;
  };
  const Case cases[] = {
      {"PastTheDoublesDigits",
       "99999.999",
       "0.001",
       {"Area base ≈ 999999.98m²", "Area of triangle a, b, c or d ≈ 50cm²", "Surface area ≈ 1000000m²"},
       {"Area base = 99999.999 × 99999.999 ≈ 9999999800cm²", "≈ 999999.98m²",
        "Surface area = 9999999800.000001 + (49.9999995 × 4)", "≈ 10000000000cm² ≈ 1000000m²"}},
      {"FiveDigitSides",
       "99999",
       "99999",
       {"Area base ≈ 999980m²", "Area of triangle a, b, c or d ≈ 499990m²", "Surface area ≈ 2999940m²"},
       {"Area base = 99999 × 99999 = 9999800001cm² ≈ 999980m²", "(99999 ÷ 2) × 99999 = 4999900000.50cm²",
        "≈ 499990m²", "Surface area = 9999800001 + (4999900000.50 × 4)", "= 29999400003cm² ≈ 2999940m²"}},
      {"ThreeDecimals",
       "12.345",
       "6.789",
       {"Area base ≈ 152.40cm²", "Area of triangle a, b, c or d ≈ 41.91cm²", "Surface area ≈ 320.02cm²"},
       {"Surface area = 152.399025 + (41.9051025 × 4) ≈ 320.02cm²"}},
      {"SmallestExact",
       "0.0001",
       "0.0003",
       {"Area base = 1 × 10⁻⁸cm²", "Surface area = 7 × 10⁻⁸cm²"},
       {"Surface area = 0.00000001 + (0.000000015 × 4) = 7 × 10⁻⁸cm²"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(5);
    type(window, 0, c.side);
    type(window, 1, c.height);
    for (const QString& t : c.page) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.calc)
      EXPECT_TRUE(HasTextWith(calc(window), t)) << t.toStdString() << "\n"
                                                << calc(window).texts().join(" | ").toStdString();
  }
}

TEST_F(AreaOccupiedTest, TriangleApexAndHeightKeptUntilTheNextSetUp) {
  AreaOccupied& window = open(2);
  // Side 2 runs from the apex to the base's right end (225 + 250, 260).
  const QColor side2 = zv::ColourFromNumber(6);
  bool found = false;
  for (const DrawCall& c : page(window).calls(DrawKind::Line)) {
    if (c.colour != side2 || c.x2 != 475 || c.y2 != 260) continue;
    found = true;
    EXPECT_NEAR(c.x, 287.5, 1.0);
    EXPECT_NEAR(c.y, 151.8, 1.0);
  }
  EXPECT_TRUE(found);
  EXPECT_NEAR(window.ShapeHeight, 12.124, 0.001);
  open(1);
  EXPECT_EQ(window.ShapeHeight, 19.0);
  open(5);
  EXPECT_EQ(window.ShapeHeight, 43.0);
}

TEST_F(AreaOccupiedTest, ParallelogramScaleAndRectangleAtNinetyDegrees) {
  AreaOccupied& window = open(0);
  // The base is drawn 400 / 47.12 of the centimetres: about 237.7 units, from (270, 240).
  const std::vector<DrawCall> lines = page(window).calls(DrawKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].x, 270);
  EXPECT_NEAR(lines[0].x2 - lines[0].x, 237.7, 0.1);
  type(window, 2, QStringLiteral("90"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("= 14cm")));
  // The left side stands upright: no horizontal run.
  const std::vector<DrawCall> upright = page(window).calls(DrawKind::Line);
  EXPECT_NEAR(upright[1].x2, 270, 0.01);
  type(window, 0, QStringLiteral("200"));
  type(window, 1, QStringLiteral("100"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Area = 2m²")));
}

// --- Typed values and their range rules ---

// A typed value and the value its rule stores.
struct RuledValue : zv::test::LimitCase {
  double stored;
};
void PrintTo(const RuledValue& c, std::ostream* os) { *os << c.name; }

class AreaOccupiedLimits : public AreaOccupiedTest, public ::testing::WithParamInterface<RuledValue> {};

double valueOf(const AreaOccupied& w, int subTopic, int16_t index) {
  if (subTopic == 3) return index == 0 ? w.OuterRadius : w.InnerRadius;
  return w.ShapeAngle;
}

TEST_P(AreaOccupiedLimits, StoresTheRuledValue) {
  const RuledValue& c = GetParam();
  const AreaOccupied& window = zv::test::RunLimitCase<AreaOccupied>(c, open);
  EXPECT_EQ(valueOf(window, c.subTopic, c.index), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Rules, AreaOccupiedLimits,
                         ::testing::Values(RuledValue{{"ParallelogramAbove90", 0, 2, "100", "", true}, 90},
                                           RuledValue{{"ParallelogramBelow30", 0, 2, "20", "", true}, 30},
                                           RuledValue{{"TrapeziumAbove170", 1, 3, "175", "", true}, 170},
                                           RuledValue{{"TrapeziumBelow30", 1, 3, "10", "", true}, 30},
                                           RuledValue{{"TriangleAbove90", 2, 2, "120", "", true}, 90},
                                           RuledValue{{"TriangleTenStays", 2, 2, "10", "", false}, 10},
                                           // An angle is taken as typed, never rounded.
                                           RuledValue{{"TriangleHalfDown", 2, 2, "44.5", "", false}, 44.5},
                                           RuledValue{{"TriangleHalfUp", 2, 2, "45.5", "", false}, 45.5},
                                           RuledValue{{"ParallelogramDecimal", 0, 2, "45.5", "", false},
                                                      45.5},
                                           RuledValue{{"TrapeziumDecimal", 1, 3, "44.5", "", false}, 44.5},
                                           RuledValue{{"OuterBelowInner", 3, 0, "10", "", true}, 22},
                                           RuledValue{{"InnerAboveOuter", 3, 1, "40", "", true}, 33},
                                           RuledValue{{"InnerBelowOuterStays", 3, 1, "30", "", false}, 30}),
                         zv::test::CaseName());

// A decimal angle is drawn, written and worked as typed on the three pages that take an angle (it
// was rounded, a half to even: 45.5 worked as 46 and 44.5 as 44, without a word; then 45.125
// written and worked as 45.13, its supplement 134.875 as 134.88).
TEST_F(AreaOccupiedTest, ADecimalAngleIsWorkedAsTyped) {
  const struct {
    const char* page;
    int subTopic;
    int16_t index;
    const char* typed;
    QStringList texts;
    QStringList calc;
  } cases[] = {
      {"Parallelogram", 0, 2, "45.5", {"angle a = 45.50\u00B0", "angle b = 134.50\u00B0"}, {"Sin(45.50)"}},
      {"Trapezium", 1, 3, "44.5", {"angle a = 44.50\u00B0", "angle b = 135.50\u00B0"}, {}},
      {"Triangle", 2, 2, "45.5", {"angle " + zv::AngleLetter() + " = 45.50\u00B0"}, {"Sin(45.50)"}},
      {"Parallelogram, three decimals",
       0,
       2,
       "45.125",
       {"angle a = 45.125\u00B0", "angle b = 134.875\u00B0", "angle c = 45.125\u00B0",
        "angle d = 134.875\u00B0"},
       {"Sin(45.125)"}},
      {"Trapezium, three decimals",
       1,
       3,
       "44.125",
       {"angle a = 44.125\u00B0", "angle b = 135.875\u00B0"},
       {}},
      {"Triangle, three decimals",
       2,
       2,
       "45.125",
       {"angle " + zv::AngleLetter() + " = 45.125\u00B0"},
       {"Sin(45.125)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    AreaOccupied& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    type(window, c.index, QString::fromLatin1(c.typed));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(window.ShapeAngle, QString::fromLatin1(c.typed).toDouble());
    EXPECT_TRUE(zv::test::InOrder(pageTexts(window), c.texts));
    for (const QString& part : c.calc) {
      bool worked = false;
      for (const QString& t : calcTexts(window)) worked = worked || t.contains(part);
      EXPECT_TRUE(worked) << part.toStdString();
    }
    // No text writes the angle rounded.
    bool found = false;
    for (const QString& t : pageTexts(window) + calcTexts(window))
      found = found || t.contains(QStringLiteral("46\u00B0")) || t.contains(QStringLiteral("44\u00B0"));
    EXPECT_FALSE(found);
  }
}

TEST_F(AreaOccupiedTest, OuterRadiusLimitRewritesItsLabel) {
  AreaOccupied& window = open(3);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("10"));
  EXPECT_EQ(window.InputLabel(0).caption(), "22cm");
  // Equal radii leave no ring.
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Annulus area = 0cm²")));
}

TEST_F(AreaOccupiedTest, ProcOneRestoresTheDefaults) {
  AreaOccupied& window = open(0);
  type(window, 0, QStringLiteral("40"));
  type(window, 2, QStringLiteral("45"));
  open(0);
  EXPECT_EQ(window.ShapeBase, 28.0);
  EXPECT_EQ(window.ShapeAngle, 60);
  EXPECT_EQ(window.InputLabel(0).caption(), "28cm");
}

// --- Zero lengths: zero results, the figure shrunk to its anchor, no failed number shown ---

TEST_F(AreaOccupiedTest, ZeroLengthsShowZeroResults) {
  struct Case {
    const char* name;
    int subTopic;
    std::vector<int16_t> zeroed;
    QStringList shown, absent;
  };
  const Case cases[] = {
      {"Parallelogram", 0, {0, 1}, {"Area = 0cm²", "= 0cm"}, {}},
      // No height: the right-hand angles have no slope to be taken from.
      {"TrapeziumNoHeight", 1, {1}, {"Area = 0cm²", "angle a = 60°"}, {"angle c", "angle d"}},
      {"TrapeziumAllZero", 1, {0, 1, 2}, {"Area = 0cm²"}, {"angle c"}},
      {"TriangleNoBase", 2, {0}, {"Area = 0cm²", "height ≈ 12.12cm"}, {}},
      {"TriangleNoAngle", 2, {2}, {"Area = 0cm²", "height = 0cm"}, {}},
      {"Annulus", 3, {1, 0}, {"Annulus area = 0cm²"}, {}},
      {"Cylinder", 4, {0, 1}, {"Total surface area = 0cm²"}, {}},
      {"PyramidNoHeight", 5, {1}, {"Area of triangle a, b, c or d = 0cm²", "Surface area = 784cm²"}, {}},
      {"PyramidAllZero", 5, {0, 1}, {"Surface area = 0cm²"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;  // the annulus tells that Ra is held at Rb
    for (int16_t i : c.zeroed) type(window, i, QStringLiteral("0"));
    for (const QString& t : c.shown) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.absent) EXPECT_FALSE(HasTextWith(page(window), t)) << t.toStdString();
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(AreaOccupiedTest, CylinderBodyIsAtMostOneHundredFiftyEllipses) {
  AreaOccupied& window = open(4);
  type(window, 0, QStringLiteral("0.001"));
  type(window, 1, QStringLiteral("100"));
  // The body's ellipses plus the bottom (style -2) and the top (-3), all in colour 11.
  int filled = 0;
  const QColor cyan = zv::ColourFromNumber(11);
  for (const DrawCall& c : page(window).calls(DrawKind::Ellipse))
    if (c.fillColour == cyan && c.fillStyle == zv::kFillSolid) ++filled;
  EXPECT_GE(filled, 140);
  EXPECT_LE(filled, 152);
}

TEST_F(AreaOccupiedTest, LargeValuesShowMetresOnThePageAndCentimetresInTheCalculation) {
  AreaOccupied& window = open(4);
  type(window, 0, QStringLiteral("100"));
  type(window, 1, QStringLiteral("100"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("End Area ≈ 3.14m²")));
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("≈ 31415.93cm²")));
  AreaOccupied& net = open(5);
  type(net, 0, QStringLiteral("150"));
  type(net, 1, QStringLiteral("200"));
  EXPECT_TRUE(HasTextWith(page(net), QStringLiteral("Surface area = 8.25m²")));
  // The working's figures are in centimetres: its result too, then in metres.
  EXPECT_TRUE(HasTextWith(calc(net), QStringLiteral("22500 + (15000 × 4) = 82500cm² = 8.25m²")));
  EXPECT_TRUE(HasTextWith(calc(net), QStringLiteral("Area base = 150 × 150 = 22500cm² = 2.25m²")));
  // At the largest lengths the total is the true sum, 2999999994000000003cm², not its seven-digit
  // text "3E+18" read back (300000000000000m²).
  type(net, 0, QStringLiteral("999999999"));
  type(net, 1, QStringLiteral("999999999"));
  // Its metres, 299999999400000.0003, are rounded.
  EXPECT_TRUE(HasTextWith(page(net), QStringLiteral("Surface area ≈ 299999999400000m²")));
  EXPECT_TRUE(HasTextWith(calc(net), QStringLiteral("≈ 299999999400000m²")));
}

// The cylinder's calculation lines go on a row lower where they would pass the page, the lines
// after them with them: at a radius of 40000 the total surface area's line was cut at the right.
// The length's mark spans the cylinder's body, foot to top: its two segments and the gap between
// them (it ran 15 units past the top).
TEST_F(AreaOccupiedTest, CylinderLengthMarkSpansTheLength) {
  const struct { const char *radius, *length; } cases[] = {{"10", "15"}, {"12.345", "12.345"}, {"3", "40"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    AreaOccupied& window = open(4);
    type(window, 0, QString::fromLatin1(c.radius));
    type(window, 1, QString::fromLatin1(c.length));
    const zv::Picture& p = window.Picture1->picture();
    double top = 1e9, foot = -1e9, right = -1e9;
    for (const DrawCall& e : p.calls(DrawKind::Ellipse)) {
      top = std::min(top, e.y);
      foot = std::max(foot, e.y);
      right = std::max(right, e.x + e.radius);
    }
    double markTop = 1e9, markFoot = -1e9;
    for (const DrawCall& line : p.calls(DrawKind::Line))
      if (line.x == line.x2 && line.x > right) {
        markTop = std::min({markTop, line.y, line.y2});
        markFoot = std::max({markFoot, line.y, line.y2});
      }
    EXPECT_NEAR(markFoot, foot, 0.5);
    EXPECT_NEAR(markTop, top, 0.5);
  }
}

TEST_F(AreaOccupiedTest, CylinderCalculationLinesStayOnThePage) {
  const std::pair<int16_t, const char*> cases[] = {{0, "1005686.64m²"}, {1, "251.39m²"}};
  for (const auto& [input, total] : cases) {
    SCOPED_TRACE(input);
    AreaOccupied& window = open(4);
    type(window, input, QStringLiteral("40000"));
    const zv::Picture& p = calc(window);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
    for (const DrawCall& text : p.calls(DrawKind::Text))
      EXPECT_LE(zv::test::InkBox(text).right(), p.pixelSize().width()) << text.text.toStdString();
    // The total's line, whole: its answer shown, below the lines before it.
    const DrawCall answer = TextWith(p, QString::fromUtf8(total));
    EXPECT_GT(answer.y, TextWith(p, QStringLiteral("Curved area = ")).y);
    EXPECT_GT(answer.y, TextWith(p, QStringLiteral("Total surface area = ")).y - 1);
  }
}

TEST_F(AreaOccupiedTest, NotesComeFromTheNotesFile) {
  const int paragraphs[] = {4, 3, 4, 2, 3, 2};
  for (int s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    AreaOccupied& window = open(s);
    window.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[s]) << i;
  }
  open(0).TheoryButton();
  EXPECT_TRUE(zv::TheoryText4.endsWith(QStringLiteral("can be ignored. ")));  // its trailing blank kept
}

// A base too large to hold: the area is said in words, on its own lines; the base and the height
// stay.
// The message writes the held base as number texts do, not as 39 digits.
TEST_F(AreaOccupiedTest, ABaseTooLargeTakesOnlyTheAreaLines) {
  AreaOccupied& window = open(0);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("1") + QString(39, QLatin1Char('0')));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to 3.402823 × 10³³km"));
  // The held length reads the same in its label, its message and on the page.
  EXPECT_EQ(window.InputLabel(0).caption(), "3.402823 × 10³³km");
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("base = 3.402823 × 10³³km")));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("height = Sin(a)")));
  for (const QString& text : page(window).texts()) {  // only the formula and the example remain
    if (text.startsWith(QStringLiteral("Area = "))) {
      EXPECT_TRUE(text.startsWith(QStringLiteral("Area = base")) ||
                  text.startsWith(QStringLiteral("Area = x")))
          << text.toStdString();
    }
  }
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("height = Sin(60)")));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Area: too large to write.")));
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("is too large to write.")));
  EXPECT_TRUE(NoNumberFaults(window));
}

// --- The trapezium's figure fitted whole ---

// The trapezium's corners, read from its four sides drawn last over the figure in colour 8:
// bottom-left to bottom-right, bottom-left to top-left, top-left to top-right, top-right down.
struct Corners {
  QPointF bl, br, tl, tr;
};
Corners TrapeziumCorners(const zv::Picture& page) {
  std::vector<DrawCall> sides;
  for (const DrawCall& c : page.calls(DrawKind::Line))
    if (c.colour == zv::ColourFromNumber(8)) sides.push_back(c);
  if (sides.size() < 4) {
    ADD_FAILURE() << "no trapezium";
    return {};
  }
  const DrawCall* s = &sides[sides.size() - 4];
  return {{s[0].x, s[0].y}, {s[0].x2, s[0].y2}, {s[1].x2, s[1].y2}, {s[2].x2, s[2].y2}};
}

// The direction from p to q on the page, degrees anticlockwise from 3 o'clock, and how far two
// directions lie apart.
double Direction(QPointF p, QPointF q) { return std::atan2(p.y() - q.y(), q.x() - p.x()) * 180 / M_PI; }
double DegreesApart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

// The corner arc in `colour`: an arc (never a whole circle) centred on `corner`, shorter in radius
// than either side it stands between, running from the side towards `from` to the side towards `to`.
void ExpectCornerArc(const zv::Picture& page, int32_t colour, QPointF corner, QPointF from, QPointF to) {
  SCOPED_TRACE(colour);
  for (const DrawCall& c : page.calls(DrawKind::Circle))
    EXPECT_NE(c.colour, zv::ColourFromNumber(colour)) << "a whole circle at (" << c.x << ", " << c.y << ")";
  int found = 0;
  for (const DrawCall& c : page.calls(DrawKind::Arc)) {
    if (c.colour != zv::ColourFromNumber(colour) || c.y > 300) continue;  // not the samples below
    ++found;
    EXPECT_NEAR(c.x, corner.x(), 0.5);
    EXPECT_NEAR(c.y, corner.y(), 0.5);
    EXPECT_LT(c.radius, std::min(QLineF(corner, from).length(), QLineF(corner, to).length()));
    EXPECT_LT(DegreesApart(std::fabs(c.start) * 180 / M_PI, Direction(corner, from)), 1.5);
    EXPECT_LT(DegreesApart(std::fabs(c.end) * 180 / M_PI, Direction(corner, to)), 1.5);
  }
  EXPECT_EQ(found, 1);
}

// The angle the page writes after "angle d", read back from its text; none where the figure has no
// height to take it from.
std::optional<double> WrittenAngleD(const zv::Picture& page) {
  for (const QString& t : page.texts())
    if (t.startsWith(QStringLiteral("angle d")))
      return t.mid(t.indexOf(QLatin1Char(' '), 8)).remove(zv::DegreeSign()).trimmed().toDouble();
  return std::nullopt;
}

// The trapezium is drawn to one scale, fitted whole: its base, top and height in the proportions
// typed, angle a and angle d as written, however far apart its lengths lie (a short top and
// height were drawn at a readable least, so that at a = 170, base 28, height 19, top 13 the drawn
// angle d was 9.51° for the 8.80° written). A side too short to see stays short; the letters and
// names stand clear of the figure and of each other, and an arc stands at each corner with sides.
TEST_F(AreaOccupiedTest, TrapeziumIsDrawnToOneScaleFittedWhole) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
  };
  const QString largest = QStringLiteral("3.402823 × 10³⁸");
  const Case cases[] = {
      {"Defaults", {}},
      {"MostObtuse", {{3, "170"}}},
      {"MostAcute", {{3, "30"}}},
      {"LongBase", {{0, "99999"}}},
      {"LargestBase", {{0, largest}}},
      {"TallHeight", {{1, "99999"}}},
      {"TinyHeight", {{1, "0.00000000000000000000000000000000000001"}}},
      {"LongTop", {{2, "99999"}}},
      {"TallOnAShortBase", {{0, "10"}, {1, "100"}, {2, "10"}}},
      {"LongTopOnAShortBase", {{0, "10"}, {2, "100"}}},
      {"ObtuseTallOnAShortBase", {{0, "10"}, {1, "100"}, {2, "10"}, {3, "120"}}},
      {"LargestAtTheMostObtuse", {{0, largest}, {1, largest}, {2, largest}, {3, "170"}}},
      {"SmallestAtTheMostAcute", {{0, "0.001"}, {1, "0.001"}, {2, "0.001"}, {3, "30"}}},
      {"ThreeDecimals", {{0, "12.345"}, {1, "12.345"}, {2, "12.345"}, {3, "12.345"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(1);
    zv::MessageBoxRecorder boxes;
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(window, index, text);
    const zv::Picture& p = page(window);
    const Corners q = TrapeziumCorners(p);
    const double base = q.br.x() - q.bl.x(), top = q.tr.x() - q.tl.x(), height = q.bl.y() - q.tl.y();
    // Within its space: right of "height", short of the examples at x 530, below the values.
    EXPECT_GE(std::min(q.bl.x(), q.tl.x()), 239.5);
    EXPECT_LE(std::max(q.br.x(), q.tr.x()), 520.5);
    EXPECT_GE(q.tl.y(), 69.5);
    // One scale: the longest length drawn sets it, each other length drawn at it.
    const double k =
        std::max({base, top, height}) / std::max({window.ShapeBase, window.ShapeTop, window.ShapeHeight});
    EXPECT_NEAR(base, k * window.ShapeBase, 0.01 + 1e-4 * base);
    EXPECT_NEAR(top, k * window.ShapeTop, 0.01 + 1e-4 * top);
    EXPECT_NEAR(height, k * window.ShapeHeight, 0.01 + 1e-4 * height);
    // The angles drawn are the angles written, where the sides are long enough to measure.
    const double left = QLineF(q.bl, q.tl).length(), right = QLineF(q.br, q.tr).length();
    if (left >= 20) EXPECT_NEAR(Direction(q.bl, q.tl), window.ShapeAngle, 0.1);
    const std::optional<double> d = WrittenAngleD(p);
    if (right >= 20 && d) EXPECT_NEAR(180 - Direction(q.br, q.tr), *d, 0.1);
    if (std::min({left, right, base, top}) >= 40) {
      ExpectCornerArc(p, 1, q.bl, q.br, q.tl);
      ExpectCornerArc(p, 2, q.tl, q.bl, q.tr);
      ExpectCornerArc(p, 12, q.tr, q.tl, q.br);
      ExpectCornerArc(p, 5, q.br, q.tr, q.bl);
    }
    EXPECT_TRUE(zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize()))).isEmpty())
        << zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())))
               .join(QStringLiteral("\n"))
               .toStdString();
    // Each corner letter clear of every other text: at a = 170 "d" beside its narrow corner stood
    // half a unit before the example "Area = (x + b) × 0.5 × y" and read "dArea".
    const std::vector<DrawCall> texts = p.calls(DrawKind::Text);
    for (const DrawCall& letter : texts) {
      if (letter.text.size() != 1 || !QStringLiteral("abcd").contains(letter.text)) continue;
      for (const DrawCall& other : texts)
        if (&other != &letter)
          EXPECT_TRUE(zv::test::TextsApart(letter, other, 1)) << letter.text.toStdString();
    }
  }
}

// With no top the trapezium's top corners are one point: "c" and "b" stand side by side in the
// corner below it, placed by the corner rule clear of both arcs there and of the sides.
TEST_F(AreaOccupiedTest, TrapeziumWithoutTopHasItsTopLettersInTheCorner) {
  AreaOccupied& window = open(1);
  zv::test::TypeOrEnter(window, 2, QStringLiteral("0"));
  const zv::Picture& p = page(window);
  const Corners q = TrapeziumCorners(p);
  ASSERT_NEAR(q.tl.x(), q.tr.x(), 0.5);
  const DrawCall* c = nullptr;
  const DrawCall* b = nullptr;
  const std::vector<DrawCall> texts = p.calls(DrawKind::Text);
  for (const DrawCall& t : texts) {
    if (t.text == QLatin1String("c") && t.colour == zv::ColourFromNumber(12)) c = &t;
    if (t.text == QLatin1String("b") && t.colour == zv::ColourFromNumber(2)) b = &t;
  }
  ASSERT_TRUE(c && b);
  EXPECT_LT(c->x2, b->x) << "c left of b";
  for (const DrawCall* letter : {c, b}) {
    SCOPED_TRACE(letter->text.toStdString());
    const QRectF box(QPointF(letter->x, letter->y), QPointF(letter->x2, letter->y2));
    EXPECT_GT(box.top(), q.tl.y()) << "below the point";
    // Each arc at the point passes clear of the letter's box, by 2 units at least.
    for (const DrawCall& arc : p.calls(DrawKind::Arc)) {
      if (std::hypot(arc.x - q.tl.x(), arc.y - q.tl.y()) > 0.5) continue;
      const double nx = std::clamp(q.tl.x(), box.left(), box.right()) - q.tl.x(),
                   ny = std::clamp(q.tl.y(), box.top(), box.bottom()) - q.tl.y();
      EXPECT_GE(std::hypot(nx, ny), arc.radius + 2);
    }
    for (const QLineF& side : {QLineF(q.tl, q.bl), QLineF(q.tr, q.br)})
      EXPECT_FALSE(zv::SegmentMeetsBox(side.p1(), side.p2(), box));
  }
}

// At the most obtuse angle a the figure's right corner stands at x 520, 10 units short of the
// examples: "d", set below and right of it, stood 2 units from the editor's line and was read
// with it ("a base dArea = (x + b) × 0.5 × y"). The corner letters keep 3 units clear of the
// examples' column, and the editor's line is read on its own.
TEST_F(AreaOccupiedTest, TrapeziumLettersKeepClearOfTheExamples) {
  for (const char* angle : {"170", "160", "60"}) {
    SCOPED_TRACE(angle);
    AreaOccupied& window = open(1);
    zv::test::TypeOrEnter(window, 3, QString::fromLatin1(angle));
    const zv::Picture& p = page(window);
    std::vector<QRectF> examples, letters;
    for (const DrawCall& t : p.calls(DrawKind::Text)) {
      const QRectF box(QPointF(t.x, t.y), QPointF(t.x2, t.y2));
      if (t.x >= 529.5 && t.y < 300) examples.push_back(box);
      if (t.text.size() == 1 && QStringLiteral("abcd").contains(t.text) && t.y < 300) letters.push_back(box);
    }
    ASSERT_EQ(letters.size(), 4u);
    ASSERT_FALSE(examples.empty());
    for (const QRectF& letter : letters)
      for (const QRectF& example : examples)
        EXPECT_FALSE(letter.adjusted(-3, -3, 3, 3).intersects(example))
            << "letter at " << letter.x() << ", " << letter.y() << " by example at " << example.y();
    const QStringList lines = zv::PageLines(p);
    EXPECT_TRUE(lines.contains(QStringLiteral("Area = (x + b) × 0.5 × y")))
        << lines.join(QStringLiteral(" | ")).toStdString();
  }
}

// A pyramid net's letter stands in its triangle where the triangle halfway out holds it with its
// margins (a base side of 11 beside a height of 43), else beside it (a base side of 4); either way
// clear of the net's lines and of every text.
TEST_F(AreaOccupiedTest, PyramidNetLettersInTheirTrianglesOrBeside) {
  for (const char* base : {"4", "11", "28"}) {
    SCOPED_TRACE(base);
    AreaOccupied& window = open(5);
    zv::test::TypeOrEnter(window, 0, QString::fromLatin1(base));
    const zv::Picture& p = page(window);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
}

// Each folded triangle's sides stay drawn from the base to the apex: no line in the page's own
// colour is drawn over them afterwards. A triangle far narrower than it is high has its sides on
// its middle line, and the pen's move in white up half that line (for the letter) rubbed out their
// lower halves: the triangles stood apart from the base (base 12.345, height 99999).
TEST_F(AreaOccupiedTest, PyramidNetTrianglesAreNotRubbedOut) {
  const std::pair<const char*, const char*> cases[] = {{"28", "43"}, {"12.345", "99999"}, {"0.001", "43"}};
  for (const auto& [base, height] : cases) {
    SCOPED_TRACE(std::string(base) + " by " + height);
    AreaOccupied& window = open(5);
    zv::test::TypeOrEnter(window, 0, QString::fromLatin1(base));
    zv::test::TypeOrEnter(window, 1, QString::fromLatin1(height));
    const std::vector<DrawCall> lines = page(window).calls(DrawKind::Line);
    const QColor back = zv::ColourFromNumber(15);
    int sides = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].colour != zv::ColourFromNumber(0)) continue;
      ++sides;
      const QLineF side(lines[i].x, lines[i].y, lines[i].x2, lines[i].y2);
      const QPointF along = (side.p2() - side.p1()) / side.length();
      const auto across = [&](QPointF p) {
        const QPointF d = p - side.p1();
        return std::fabs(d.x() * along.y() - d.y() * along.x());
      };
      const auto at = [&](QPointF p) { return QPointF::dotProduct(p - side.p1(), along); };
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        if (lines[j].colour != back) continue;
        const QPointF a(lines[j].x, lines[j].y), b(lines[j].x2, lines[j].y2);
        const double overlap =
            std::min(std::max(at(a), at(b)), side.length()) - std::max(std::min(at(a), at(b)), 0.0);
        EXPECT_FALSE(across(a) < 0.5 && across(b) < 0.5 && overlap > 1)
            << "side from (" << side.x1() << ", " << side.y1() << ") rubbed out over " << overlap;
      }
    }
    EXPECT_EQ(sides, 8);
  }
}

// A parallelogram long and low, or tall and narrow, keeps its corner letters apart and clear of
// the other corners' arcs: at base 280 "a" was printed on "b", at base 2.8 on "d".
TEST_F(AreaOccupiedTest, ParallelogramLettersKeepApartWhateverItsShape) {
  const QString largest = QStringLiteral("3.402823 × 10³⁸");
  const std::pair<const char*, std::vector<std::pair<int16_t, QString>>> cases[] = {
      {"LongBase", {{0, "280"}}},
      {"ShortBase", {{0, "2.8"}}},
      {"LongSlant", {{1, "140"}}},
      {"ShortSlant", {{1, "1.4"}}},
      {"ShortBaseSteep", {{0, "2.8"}, {2, "90"}}},
      {"LongBaseShallow", {{0, "280"}, {2, "30"}}},
      {"LargestBase", {{0, largest}}},
      {"LargestSlant", {{1, largest}}},
  };
  for (const auto& [name, typed] : cases) {
    SCOPED_TRACE(name);
    AreaOccupied& window = open(0);
    zv::MessageBoxRecorder boxes;
    for (const auto& [index, text] : typed) zv::test::TypeOrEnter(window, index, text);
    const zv::Picture& p = page(window);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
}

// Each corner letter of the parallelogram on `p` stands within `reach` of its corner and clear of
// every other text. The corners from the figure's first lines: the base, from BL to BR; the left
// side, to TL; the top, to TR.
void ExpectLettersByTheirCornersAndClear(const zv::Picture& p, double reach) {
  const std::vector<DrawCall> lines = p.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  const std::pair<QString, QPointF> corners[] = {{"a", {lines[0].px, lines[0].py}},
                                                 {"b", {lines[1].px2, lines[1].py2}},
                                                 {"c", {lines[2].px2, lines[2].py2}},
                                                 {"d", {lines[0].px2, lines[0].py2}}};
  for (const auto& [letter, corner] : corners) {
    SCOPED_TRACE(letter.toStdString());
    const DrawCall said = zv::test::TextCall(p, letter);
    EXPECT_LT(QLineF(zv::test::InkBox(said).center(), corner).length(), reach);
    for (const DrawCall& other : p.calls(DrawKind::Text)) {
      if (other.text != letter) {
        EXPECT_TRUE(zv::test::TextsApart(said, other, 1)) << other.text.toStdString();
      }
    }
  }
}

// A parallelogram far taller than its base keeps each corner letter by its corner and clear of
// every other text: with the slant ten times the base "base" and "d" read "based".
TEST_F(AreaOccupiedTest, ParallelogramLettersKeepClearOfThePageTexts) {
  const std::pair<const char*, std::vector<std::pair<int16_t, QString>>> cases[] = {
      {"SlantTenTimesTheBase", {{0, "5"}, {1, "50"}}},
      {"SlantAHundredTimesTheBase", {{0, "1"}, {1, "100"}}},
      {"SteepSlantTenTimesTheBase", {{0, "5"}, {1, "50"}, {2, "80"}}},
  };
  for (const auto& [name, typed] : cases) {
    SCOPED_TRACE(name);
    AreaOccupied& window = open(0);
    for (const auto& [index, text] : typed) zv::test::TypeOrEnter(window, index, text);
    ExpectLettersByTheirCornersAndClear(page(window), 25);
  }
}

// A parallelogram far longer than it is high keeps each corner letter by its corner and clear of
// every text, and its arcs and lines clear of them: at base 99999, where the drawn side is under
// a unit, "b" stood beyond a full-sized arc on "Area decreases as a rectangle becomes a rhomboid".
TEST_F(AreaOccupiedTest, FlatParallelogramLettersKeepClearOfThePageTexts) {
  const std::pair<const char*, std::vector<std::pair<int16_t, QString>>> cases[] = {
      {"BaseTwoThousandEightHundred", {{0, "2800"}}},
      {"BaseTwentyThousandShallow", {{0, "20000"}, {2, "30"}}},
      {"BaseNinetyNineThousand", {{0, "99999"}}},
      {"BaseNinetyNineThousandSquare", {{0, "99999"}, {2, "90"}}},
      {"LargestBase", {{0, "3.402823E+38"}}},
      // At ordinary values the figure is as flat: "a" beside its corner touched or overprinted
      // "height".
      {"BaseTwentyTwoSlantOneShallow", {{0, "22"}, {1, "1"}, {2, "30"}}},
      {"BaseFourHundred", {{0, "400"}}},
      {"BaseSevenHundred", {{0, "700"}}},
      {"BaseOneThousand", {{0, "1000"}}},
  };
  for (const auto& [name, typed] : cases) {
    SCOPED_TRACE(name);
    AreaOccupied& window = open(0);
    for (const auto& [index, text] : typed) zv::test::TypeOrEnter(window, index, text);
    const zv::Picture& p = page(window);
    // A 30 degree corner holds its letter further along its bisector, clear of both lines.
    ExpectLettersByTheirCornersAndClear(p, 45);
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
}

// A length far below the others (1E-38) draws its figure as a length of 0 does: the other lengths
// keep their scale. The scale's cap for that length passed the single range, and the figure
// fell to a point.
TEST_F(AreaOccupiedTest, ATinyLengthDrawsTheFigureAsNoLengthDoes) {
  using zv::test::OpenNode;
  struct Case {
    const char* name;
    std::function<zv::TopicWindow&()> open;
    int16_t input;
  } cases[] = {
      {"ParallelogramSlantHeight", [] { return std::ref<zv::TopicWindow>(OpenNode<AreaOccupied>(115)); }, 1},
      {"CylinderRadius", [] { return std::ref<zv::TopicWindow>(OpenNode<AreaOccupied>(119)); }, 0},
      {"PyramidNetBase", [] { return std::ref<zv::TopicWindow>(OpenNode<AreaOccupied>(120)); }, 0},
      {"ConeSurfaceDiameter",
       [] { return std::ref<zv::TopicWindow>(OpenNode<zv::SurfaceAreaSymmetry>(122)); }, 1},
  };
  // The box round every line and box on the page (left, right, top, bottom), and how many of the
  // lines are longer than a unit: a figure fallen to a point leaves its lines as points.
  const auto extent = [](const zv::Picture& p) {
    std::vector<double> xs, ys;
    double longLines = 0;
    for (const DrawKind kind : {DrawKind::Line, DrawKind::Box, DrawKind::FilledBox})
      for (const DrawCall& c : p.calls(kind)) {
        xs.insert(xs.end(), {c.x, c.x2});
        ys.insert(ys.end(), {c.y, c.y2});
        if (std::hypot(c.x2 - c.x, c.y2 - c.y) > 1) ++longLines;
      }
    if (xs.empty()) return std::vector<double>(5, 0.0);
    return std::vector<double>{
        *std::min_element(xs.begin(), xs.end()), *std::max_element(xs.begin(), xs.end()),
        *std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end()), longLines};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zv::TopicWindow& window = c.open();
    type(window, c.input, QStringLiteral("0"));
    const std::vector<double> none = extent(window.Picture1->picture());
    type(window, c.input, QStringLiteral("0.00000000000000000000000000000000000001"));
    const std::vector<double> tiny = extent(window.Picture1->picture());
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(tiny[i], none[i], 1.0) << i;
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// "side 1." stands above the height formula however short side 1 is drawn: at base 0 (no scale)
// or 99999 (side 1 a point) it stood on the formula's "× side 1.".
TEST_F(AreaOccupiedTest, TriangleSideLabelKeepsClearOfTheFormula) {
  for (const QString& base : {QStringLiteral("0"), QStringLiteral("99999"), QStringLiteral("28")}) {
    SCOPED_TRACE(base.toStdString());
    AreaOccupied& window = open(2);
    type(window, 0, base);
    const DrawCall label = textCall(window, QStringLiteral("side 1."));
    const DrawCall formula = TextWith(page(window), zv::Times() + QStringLiteral("side 1."));
    EXPECT_TRUE(zv::test::TextsApart(label, formula, 1));
  }
}

// The annulus's circles keep the radii's proportion and stay on the page: with the inner radius a
// tenth of the outer or less, the outer circle reached past the page's top.
TEST_F(AreaOccupiedTest, AnnulusCirclesStayOnThePageInProportion) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
  };
  const Case cases[] = {
      {"Defaults", {}},
      {"SmallInner", {{1, "2.2"}}},
      {"NoInner", {{1, "0"}}},
      {"LargeOuter", {{0, "1000"}}},
      {"LargestOuter", {{0, "3.402823E+38"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(3);
    zv::MessageBoxRecorder boxes;
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(window, index, text);
    const std::vector<DrawCall> circles = page(window).calls(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    const DrawCall &outer = circles[0], &inner = circles[1];
    EXPECT_GE(outer.py - outer.radius * page(window).pixelSize().height() / page(window).scaleHeight(), 0);
    EXPECT_NEAR(inner.radius * window.OuterRadius, outer.radius * window.InnerRadius,
                0.01 * window.OuterRadius);
  }
}

// --- The triangle's figure fitted whole ---

// The triangle as drawn, in the page's units, read from the figure above the samples (y 290 and
// below): side 1 (colour 1) from corner A to the apex, the base (colour 2), side 2 (colour 6) and
// the heads of the height mark (colour 5); and, in pixels, every line of the figure (a box's and an
// arc's as the diagonal of where it draws).
struct DrawnTriangle {
  QLineF side1, base, side2;
  double markTop = 1e9, markFoot = -1e9;
  std::vector<QLineF> figure;
};
DrawnTriangle TriangleAsDrawn(const zv::Picture& p) {
  DrawnTriangle t;
  for (const DrawCall& c : p.log()) {
    if (std::min(c.y, c.y2) >= 290 || c.kind == DrawKind::Text) continue;
    const QLineF line(c.x, c.y, c.x2, c.y2);
    if (c.kind == DrawKind::Arc || c.kind == DrawKind::Circle || c.kind == DrawKind::Pie) {
      const QRectF drawn =
          zv::test::FigureBox(zv::test::RoundFigure(c, p.pixelSize().width() / p.scaleWidth()));
      t.figure.emplace_back(drawn.topLeft(), drawn.bottomRight());
      if (c.kind == DrawKind::Pie && c.colour == zv::ColourFromNumber(5)) {
        t.markTop = std::min(t.markTop, c.y);
        t.markFoot = std::max(t.markFoot, c.y);
      }
      continue;
    }
    if (c.kind != DrawKind::Line && c.kind != DrawKind::Box) continue;
    t.figure.emplace_back(c.px, c.py, c.px2, c.py2);
    if (c.kind != DrawKind::Line) continue;
    if (c.colour == zv::ColourFromNumber(1)) t.side1 = line;
    if (c.colour == zv::ColourFromNumber(2)) t.base = line;
    if (c.colour == zv::ColourFromNumber(6)) t.side2 = line;
  }
  return t;
}

// Whatever its lengths, the triangle is drawn whole in the room below the examples: at base 3.4
// and side 1 14 its apex stood at y -631 and its sides ran through both example columns. Its
// shape stays true (side 1 to the base as typed, the angle at A as typed), its base 250 long where
// that fits, side 2 from the apex to the base's end and the height mark from the base to the apex.
TEST_F(AreaOccupiedTest, TriangleIsFittedWholeAndTrue) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    bool fullBase;
  };
  const QString largest = QStringLiteral("3.402823 × 10³⁸");
  const Case cases[] = {
      {"Defaults", {}, true},
      {"ShortBase", {{0, "3.4"}}, false},
      {"BaseTenSideTwenty", {{0, "10"}, {1, "20"}}, false},
      {"SteepLongSide", {{0, "7"}, {1, "100"}, {2, "89"}}, false},
      {"LongSideRightAngle", {{0, "0.5"}, {1, "1000"}, {2, "90"}}, false},
      {"LongSideFlat", {{1, "1000"}, {2, "1"}}, false},
      {"NoAngle", {{2, "0"}}, true},
      {"LongBase", {{0, "1000"}}, true},
      {"NoBase", {{0, "0"}}, false},
      {"LargestBase", {{0, largest}}, true},
      {"LargestSide", {{1, largest}}, false},
      {"LowOnALongBase", {{0, "280"}}, true},
      {"ShortSide", {{1, "1.4"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(2);
    zv::MessageBoxRecorder boxes;
    for (const auto& [index, text] : c.typed) zv::test::TypeOrEnter(window, index, text);
    const zv::Picture& p = page(window);
    const DrawnTriangle t = TriangleAsDrawn(p);
    const QRectF shown(QPointF(0, 0), QSizeF(p.pixelSize()));
    for (const QLineF& drawn : t.figure) {
      for (const QPointF end : {drawn.p1(), drawn.p2()})
        EXPECT_TRUE(end.x() >= -0.5 && end.y() >= -0.5 && end.x() <= shown.right() + 0.5 &&
                    end.y() <= shown.bottom() + 0.5)
            << end.x() << ", " << end.y();
      for (const DrawCall& text : p.calls(DrawKind::Text)) {
        if (text.colour == zv::ColourFromNumber(8)) {  // the example columns
          EXPECT_EQ(zv::test::LengthWithin(drawn, zv::test::InkBox(text)), 0) << text.text.toStdString();
        }
      }
    }
    const QPointF a = t.base.p1(), apex = t.side1.p2();
    EXPECT_EQ(t.side1.p1(), a);
    if (c.fullBase) {
      EXPECT_NEAR(t.base.length(), 250, 0.01);
    }
    // Side 1 is drawn a whole number of units long: true to a unit, measured on the longer side.
    const double longer = std::max(window.ShapeBase, window.ShapeSide);
    EXPECT_NEAR(t.side1.length() * window.ShapeBase / longer, t.base.length() * window.ShapeSide / longer,
                0.75);
    if (t.side1.length() >= 1) {
      EXPECT_NEAR(Direction(a, apex), window.ShapeAngle, 0.5);
    }
    EXPECT_LT(QLineF(t.side2.p1(), apex).length(), 0.75);
    EXPECT_EQ(t.side2.p2(), t.base.p2());
    EXPECT_NEAR(t.markFoot, a.y(), 0.5);
    EXPECT_NEAR(t.markTop, apex.y(), 0.75);
    const QStringList findings = zv::test::FitFindings(p, shown);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
}

// The trapezium's angles c and d, from its slope, are written rounded to two decimals as every
// angle is: 66.95 degrees was cut to "66°".
TEST_F(AreaOccupiedTest, TrapeziumAnglesAreRoundedNotCut) {
  const zv::test::PageCase cases[] = {
      {"Acute",
       1,
       {{3, "70"}},
       // The angle sums two statements apart, not one chain "180° c + d".
       {"angle a = 70°", "angle b = 110°", "angle c ≈ 113.05°", "angle d ≈ 66.95°",
        "a + b = 180° :  c + d = 180°"}},
      {"Right",
       1,
       {{2, "28"}, {3, "90"}},
       {"angle a = 90°", "angle b = 90°", "angle c = 90°", "angle d = 90°"}},
      {"ObtuseD", 1, {{2, "40"}, {3, "80"}}, {"angle c ≈ 51.07°", "angle d ≈ 128.93°"}},
      // A side so long that the angles' doubles reach 0 and 180: a trapezium with a height has
      // neither ("= 0°" and "= 180°" were written).
      {"LongestBase", 1, {{0, "3.402823 × 10³⁸"}}, {"angle c ≈ 180°", "angle d ≈ 0°"}},
      {"LongestTop", 1, {{2, "3.402823 × 10³⁸"}}, {"angle c ≈ 0°", "angle d ≈ 180°"}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& w = zv::test::OpenTyped<AreaOccupied>(c);
    EXPECT_TRUE(zv::test::InOrder(zv::test::PageTexts(w), c.page));
  }
}

// A trapezium whose area passes the largest number a page writes says so on both pages: the area
// was left out without a word and the calculations page stood empty.
TEST_F(AreaOccupiedTest, AnAreaPastTheRangeIsSaidInWords) {
  const QString largest = QStringLiteral("3.402823 × 10³⁸");
  const zv::test::PageCase cases[] = {
      {"Trapezium",
       1,
       {{0, largest}, {1, largest}, {2, largest}},
       {"Area: too large to write."},
       {"Area = (3.402823 × 10³⁸ + 3.402823 × 10³⁸) × 0.5", "× 3.402823 × 10³⁸ is too large to write."}},
      {"Parallelogram",
       0,
       {{0, largest}, {1, largest}},
       {"Area: too large to write."},
       {"Area = 3.402823 × 10³⁸ × Sin(60)", "× 3.402823 × 10³⁸ is too large to write."}},
      {"Triangle",
       2,
       {{0, largest}, {1, largest}},
       {"Area: too large to write."},
       {"Area is too large to write."}},
      // The annulus, the cylinder and the net left out every area, the one that could be written
      // too, and their calculations page stood empty.
      {"Annulus",
       3,
       {{0, largest}},
       {"Area within A: too large to write.", "Area within B ≈ 1520.53cm²",
        "Annulus area: too large to write."},
       {"Area within A = π × (3.402823 × 10³⁸)² is too large to write.",
        "Area within B = π × 22² ≈ 1520.53cm²",
        "Annulus area = π × (3.402823 × 10³⁸)² - π × 22² is too large to write."}},
      {"CylinderLength",
       4,
       {{1, largest}},
       {"End Area ≈ 314.16cm²", "Curved area: too large to write.",
        "Total surface area: too large to write."},
       {"End Area = π × 10² ≈ 314.16cm²", "Curved area = 2 × π × 10 × 3.402823 × 10³⁸ is too large to write.",
        "Total surface area = 2 × π × 10 × 3.402823 × 10³⁸ + (π × 10²", "× 2) is too large to write."}},
      {"PyramidNetSide",
       5,
       {{0, "100000000000000000000"}},
       {"Area base: too large to write.", "Area of triangle a, b, c or d = 2.15 × 10¹⁷m²",
        "Surface area: too large to write."},
       {"Area base = 1 × 10²⁰ × 1 × 10²⁰ is too large to write.",
        "Area triangle a, b, c or d = (1 × 10²⁰ ÷ 2) × 43 = 2.15 × 10²¹cm²", "= 2.15 × 10¹⁷m²",
        "Surface area is too large to write."}},
      // (The triangle's words under the shorter name of its rule, clear of the net.)
      {"PyramidNetHeight",
       5,
       {{1, largest}},
       {"Area base = 784cm²", "Triangle area: too large to write.", "Surface area: too large to write."},
       {"Area base = 28 × 28 = 784cm²", "Area triangle a, b, c or d = (28 ÷ 2)",
        "× 3.402823 × 10³⁸ is too large to write.", "Surface area is too large to write."}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<AreaOccupied>(c);
  }
}

// A radius written a × 10ⁿ is squared in brackets in the working: the cylinder's end area read
// "π × 1 × 10¹⁶²", 10 to the 162.
TEST_F(AreaOccupiedTest, ARadiusInPowersOfTenIsSquaredInBrackets) {
  const zv::test::PageCase cases[] = {
      {"Cylinder",
       4,
       {{0, "10000000000000000"}},
       {"End Area ≈ 3.141593 × 10²⁸m²"},
       {"End Area = π × (1 × 10¹⁶)² ≈ 3.141593 × 10³²cm²"}},
      {"Annulus",
       3,
       {{0, "20000000000000000"}, {1, "10000000000000000"}},
       {"Annulus area ≈ 9.424778 × 10²⁸m²"},
       {"Area within A = π × (2 × 10¹⁶)² ≈ 1.256637 × 10³³cm²",
        "Area within B = π × (1 × 10¹⁶)² ≈ 3.141593 × 10³²cm²"}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::RunPageCase<AreaOccupied>(c);
  }
}

// With every length 0 a figure is a point: the page says in words that there is none to draw
// instead of piling its letters and names on one another, a sentence read by itself (the
// trapezium's ran on into the example level with it, "... to draw. base (x) = 56cm").
TEST_F(AreaOccupiedTest, AFigureOfLengthsZeroIsSaidInWords) {
  const zv::test::PageCase cases[] = {
      {"Parallelogram", 0, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no parallelogram to draw."}},
      {"Trapezium", 1, {{0, "0"}, {1, "0"}, {2, "0"}}, {"With lengths of 0 there is no trapezium to draw."}},
      {"Triangle", 2, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no triangle to draw."}},
      {"Cylinder", 4, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no cylinder to draw."}},
      {"PyramidNet", 5, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no net to draw."}},
      // (The annulus drew two circles of radius 0, their arrowheads and A and B on one point.)
      {"Annulus", 3, {{1, "0"}, {0, "0"}}, {"With lengths of 0 there is no annulus to draw."}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& w = zv::test::OpenTyped<AreaOccupied>(c);
    const QStringList texts = zv::test::PageTexts(w);
    EXPECT_TRUE(texts.contains(c.page.front()));
    EXPECT_TRUE(zv::PageLines(w.Picture1->picture()).contains(c.page.front()));
    for (const char* letter : {"a", "b", "c", "d", "A", "B", "base", "height", "top", "side 1.", "radius",
                               "circumference", "length"})
      EXPECT_FALSE(texts.contains(QLatin1String(letter))) << letter;
  }
}

// A pyramid net of a low height has its folded triangles flat against the base: the letter of the
// one folded up stands clear of its sides.
TEST_F(AreaOccupiedTest, ALowPyramidNetsLetterStandsClearOfItsTriangle) {
  AreaOccupied& w = zv::test::OpenTyped<AreaOccupied>({"LowHeight", 5, {{1, "0.35"}}});
  EXPECT_TRUE(zv::test::NoLineThrough(w.Picture1->picture(), QStringLiteral("a")));
}
}  // namespace
