// The Area window driven as a learner drives it: a contents node clicked, values typed in the
// input window, the pages read back from the pictures' draw logs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "topics/PageCases.h"
#include "topics/mensuration/AreaOccupied.h"
#include "topics/mensuration/MensurationTestSupport.h"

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
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
       {"= 12.12cm", "Area = 339.48cm²", "angle b =  120°"},
       {"Area = 28 × 12.12 = 339.48cm²"}},
      {"Trapezium",
       1,
       {"Area = 389.50cm²", "angle c =  102°", "angle d =  78°"},
       {"Area = (28 + 13) × 0.5 × 19 = 389.50cm²"}},
      {"Triangle",
       2,
       {"height = 12.12cm", "Area = 169.74cm²"},
       {"height = Sin(60) × 14 = 12.12cm", "= 169.74cm²"}},
      {"Annulus",
       3,
       {"Area within A = 3421.19cm²", "Area within B = 1520.53cm²", "Annulus area = 1900.66cm²"},
       {"Area within A = 3.14 × 33² = 3421.19cm²"}},
      {"Cylinder",
       4,
       {"End Area = 314.16cm²", "Curved area = 942.48cm²", "Total surface area = 1570.80cm²"},
       {"Total surface area = 942.48 + (314.16 × 2) = 1570.80cm²"}},
      {"PyramidNet",
       5,
       {"Area base = 784cm²", "Area of triangle a, b, c or d = 602cm²", "Surface area = 3192cm²"},
       {"Surface area = 784 + (602 × 4) = 3192cm²"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaOccupied& window = open(c.subTopic);
    for (const QString& t : c.page) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.calc) EXPECT_TRUE(HasTextWith(calc(window), t)) << t.toStdString();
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
                                           RuledValue{{"HalfDownToEven", 2, 2, "44.5", "", false}, 44},
                                           RuledValue{{"HalfUpToEven", 2, 2, "45.5", "", false}, 46},
                                           RuledValue{{"OuterBelowInner", 3, 0, "10", "", true}, 22},
                                           RuledValue{{"InnerAboveOuter", 3, 1, "40", "", true}, 33},
                                           RuledValue{{"InnerBelowOuterStays", 3, 1, "30", "", false}, 30}),
                         zv::test::CaseName());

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
      {"TrapeziumNoHeight", 1, {1}, {"Area = 0cm²", "angle a =  60°"}, {"angle c", "angle d"}},
      {"TrapeziumAllZero", 1, {0, 1, 2}, {"Area = 0cm²"}, {"angle c"}},
      {"TriangleNoBase", 2, {0}, {"Area = 0cm²", "height = 12.12cm"}, {}},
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
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("End Area = 3.14m²")));
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("= 31415.93cm²")));
  AreaOccupied& net = open(5);
  type(net, 0, QStringLiteral("150"));
  type(net, 1, QStringLiteral("200"));
  EXPECT_TRUE(HasTextWith(page(net), QStringLiteral("Surface area = 8.25m²")));
  EXPECT_TRUE(HasTextWith(calc(net), QStringLiteral("22500 + (15000 × 4) = 8.25m²")));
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

// A base too large to hold: the area goes, with only its own lines; the base and the height stay.
// The message writes the held base as number texts do, not as 39 digits.
TEST_F(AreaOccupiedTest, ABaseTooLargeTakesOnlyTheAreaLines) {
  AreaOccupied& window = open(0);
  zv::MessageBoxRecorder boxes;
  type(window, 0, QString(40, QLatin1Char('9')));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to 3.402823E+33km"));
  // The held length reads the same in its label, its message and on the page.
  EXPECT_EQ(window.InputLabel(0).caption(), "3.402823E+33km");
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("base = 3.402823E+33km")));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("height = Sin(a)")));
  for (const QString& text : page(window).texts()) {  // only the formula and the example remain
    if (text.startsWith(QStringLiteral("Area = "))) {
      EXPECT_TRUE(text.startsWith(QStringLiteral("Area = base")) ||
                  text.startsWith(QStringLiteral("Area = x")))
          << text.toStdString();
    }
  }
  EXPECT_TRUE(HasTextWith(calc(window), QStringLiteral("height = Sin(60)")));
  EXPECT_FALSE(HasTextWith(calc(window), QStringLiteral("Area = ")));
  EXPECT_TRUE(NoNumberFaults(window));
}

}  // namespace
