// The Volume window driven as a learner drives it: a contents node clicked, lengths typed in the
// input window, the pages read back from the pictures' draw logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/DrawState.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/mensuration/MensurationTestSupport.h"
#include "topics/mensuration/Volume.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::Volume;
using zv::test::HasTextWith;
using zv::test::NoNumberFaults;
using zv::test::TextWith;

constexpr int kFirstNode = 129;  // "Cylinder Volume"

class VolumeTest : public zv::test::MensurationWindowTest<Volume, kFirstNode> {};

TEST_F(VolumeTest, EachNodeOpensItsSubTopicWithItsValues) {
  struct Case {
    const char* name;
    QString caption;
    QStringList buttons, labels, page, calc;
  };
  const Case cases[] = {
      {"Cylinder",
       "Cylinder Volume.",
       {"radius", "length"},
       {"2.50cm", "4cm"},
       {"radius = 2.50cm", "End area ≈ 19.63cm²", "Volume ≈ 78.54cm³"},
       {"End Area = π × 2.50² ≈ 19.63cm²", "Volume = π × 2.50² × 4 ≈ 78.54cm³"}},
      {"Prism",
       "Triangular Prism Volume.",
       {"base/height", "length"},
       {"5cm", "4cm"},
       {"height = 5cm", "End Area = 12.50cm²", "Volume = 50cm³"},
       {"= 12.50cm²", "Volume = 12.50 × 4 = 50cm³"}},
      {"Pyramid",
       "Pyramid Volume.",
       {"base", "height"},
       {"5cm", "10cm"},
       {"vertical height = 10cm", "Volume ≈ 83.33cm³"},
       {"× 25 × 10 ≈ 83.33cm³"}},
      {"Cone",
       "Cone Volume.",
       {"radius", "height"},
       {"2.50cm", "10cm"},
       {"base area ≈ 19.63cm²", "Volume ≈ 65.45cm³"},
       {"base area = π × 2.50² ≈ 19.63cm²", "≈ 65.45cm³"}},
      {"Sphere",
       "Sphere Volume.",
       {"Diameter"},
       {"75cm"},
       {"sphere radius = 37.50cm", "Volume ≈ 220893.23cm³"},
       {"× π × 37.50³ ≈ 220893.23cm³"}},
  };
  for (int s = 0; s < 5; ++s) {
    const Case& c = cases[s];
    SCOPED_TRACE(c.name);
    Volume& window = open(s);
    EXPECT_EQ(window.caption(), "VOLUME:   " + c.caption);
    EXPECT_EQ(zv::ToolbarFlags[Volume::Slot], 15);
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_FALSE(window.Trigger(0).isHidden());
    zv::test::ExpectInputPairs(window, c.buttons, c.labels);
    for (const QString& t : c.page) EXPECT_TRUE(HasTextWith(page(window), t)) << t.toStdString();
    for (const QString& t : c.calc) EXPECT_TRUE(HasTextWith(calc(window), t)) << t.toStdString();
    EXPECT_EQ(zv::ScaleY, 1.28f);  // what results leaves
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// A base or radius far below the height (1E-38) draws the solid as one of 0 does, its height at
// full scale: the scale's cap for that length passed the single range, and the solid fell to a
// point at its foot.
TEST_F(VolumeTest, ATinyBaseDrawsTheSolidAsNoBaseDoes) {
  const struct {
    const char* name;
    int subTopic;
  } cases[] = {{"PyramidBase", 2}, {"ConeRadius", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Volume& window = open(c.subTopic);
    type(window, 0, QStringLiteral("0"));
    const std::vector<DrawCall> none = page(window).calls(DrawKind::Line);
    type(window, 0, QStringLiteral("0.00000000000000000000000000000000000001"));
    const std::vector<DrawCall> tiny = page(window).calls(DrawKind::Line);
    ASSERT_EQ(tiny.size(), none.size());
    for (std::size_t i = 0; i < tiny.size(); ++i) {
      EXPECT_NEAR(tiny[i].y, none[i].y, 1.0) << i;
      EXPECT_NEAR(tiny[i].y2, none[i].y2, 1.0) << i;
    }
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(VolumeTest, CylinderDrawsAtItsOwnScale) {
  Volume& cylinder = open(0);
  // ScaleY 1.28: the values block at logical y 40 lands at 51.2, rounded to 51.
  EXPECT_EQ(TextWith(page(cylinder), QStringLiteral("radius = ")).y, 51);
  Volume& prism = open(1);
  EXPECT_EQ(TextWith(page(prism), QStringLiteral("base = ")).y, 40);
}

TEST_F(VolumeTest, EntriesAreHeldToNinetyNineAndNeverNegative) {
  Volume& window = open(0);
  zv::InputType = QStringLiteral("Positive Angle.");
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("150"));
  EXPECT_EQ(window.Radius, 99.0);
  EXPECT_EQ(window.InputLabel(0).caption(), "99cm");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("radius = 99cm")));
  // The key goes straight to the input window; InputType keeps what it held.
  EXPECT_EQ(zv::InputType, "Positive Angle.");

  boxes.clear();
  type(window, 1, QStringLiteral("99"));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("End area ≈ 3.08m²")));
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("Volume ≈ 3048284.21cm³")));
  EXPECT_TRUE(boxes.calls().empty());

  // A negative put past the keys is refused with the box's message (it was taken as its
  // magnitude without a word).
  Volume& sphere = open(4);
  zv::test::EnterValue(sphere, 0, QStringLiteral("-20"));
  EXPECT_EQ(sphere.Diameter, 75.0);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text,
            "This value cannot be negative: a number with a minus sign cannot be taken.");
}

TEST_F(VolumeTest, ValuesAreSharedUntilTheNextSetUp) {
  Volume& window = open(0);
  type(window, 0, QStringLiteral("7"));
  window.Form_Resize();  // a redraw keeps the typed value
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("radius = 7cm")));
  open(3);
  EXPECT_EQ(window.Radius, 2.5);
  EXPECT_TRUE(HasTextWith(page(window), QStringLiteral("base radius = 2.50cm")));
}

TEST_F(VolumeTest, ZeroDimensionsShowZeroResults) {
  struct Case {
    const char* name;
    int subTopic;
    int inputs;
    QString result;
  };
  const Case cases[] = {
      {"Cylinder", 0, 2, "Volume = 0cm³"}, {"Prism", 1, 2, "Volume = 0cm³"},
      {"Pyramid", 2, 2, "Volume = 0cm³"},  {"Cone", 3, 2, "Volume = 0cm³"},
      {"Sphere", 4, 1, "Volume = 0cm³"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Volume& window = open(c.subTopic);
    for (int i = 0; i < c.inputs; ++i) type(window, static_cast<int16_t>(i), QStringLiteral("0"));
    EXPECT_TRUE(HasTextWith(page(window), c.result));
    EXPECT_FALSE(calc(window).texts().isEmpty());
    EXPECT_TRUE(NoNumberFaults(window));
  }
  // A sphere of diameter 0 is a point: no sphere drawn with a mark of 0cm, the page says so.
  Volume& sphere = open(4);
  type(sphere, 0, QStringLiteral("0"));
  EXPECT_FALSE(page(sphere).texts().contains(QStringLiteral("0cm")));
  EXPECT_TRUE(HasTextWith(page(sphere), QStringLiteral("there is no sphere to draw")));
}

TEST_F(VolumeTest, NotesComeFromTheNotesFile) {
  const int paragraphs[] = {3, 2, 2, 1, 4};
  for (int s = 0; s < 5; ++s) {
    SCOPED_TRACE(s);
    Volume& window = open(s);
    window.TheoryButton();
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[s]) << i;
  }
}

// The "radius" label stands 10 page units (12.8 picture units at ScaleY 1.28) above the tip of
// the radius arrow, whatever the radius.
TEST_F(VolumeTest, TheRadiusLabelStandsJustAboveItsArrowTip) {
  for (const char* radius : {"2.5", "50"}) {
    SCOPED_TRACE(radius);
    Volume& window = open(0);
    type(window, 0, QString::fromLatin1(radius));
    const std::vector<DrawCall> texts = page(window).calls(DrawKind::Text);
    const auto label =
        std::find_if(texts.begin(), texts.end(), [](const DrawCall& c) { return c.text == "radius"; });
    ASSERT_NE(label, texts.end());
    // The arrowhead's strokes, drawn last before the label, start at the arrow's tip.
    std::optional<QPointF> tip;
    for (const DrawCall& c : page(window).log()) {
      if (c.kind == DrawKind::Text && c.text == "radius") break;
      if (c.kind == DrawKind::Line) tip = QPointF(c.x, c.y);
    }
    ASSERT_TRUE(tip.has_value());
    EXPECT_NEAR(label->x, tip->x() + 10, 1.0);
    EXPECT_NEAR(label->y, tip->y() - 12.8, 1.5);
  }
}

// The cylinder's length mark keeps clear of its label however short the cylinder is drawn: at
// radius 99 beside a length of 4 the mark's arrow struck the "l" of "length".
TEST_F(VolumeTest, CylinderLengthMarkKeepsClearOfItsLabel) {
  for (const QString& radius : {QStringLiteral("99"), QStringLiteral("40"), QStringLiteral("2.5")}) {
    SCOPED_TRACE(radius.toStdString());
    Volume& window = open(0);
    type(window, 0, radius);
    const DrawCall label = textCall(window, QStringLiteral("length"));
    int marks = 0;
    for (const DrawCall& line : page(window).calls(DrawKind::Line)) {
      if (line.colour != zv::ColourFromNumber(4)) continue;
      ++marks;
      EXPECT_TRUE(zv::test::LineMissesText(line, label));
    }
    EXPECT_GT(marks, 0);
    const zv::Picture& p = page(window);  // nor do the mark's heads run into it
    const QStringList findings = zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QStringLiteral("\n")).toStdString();
  }
}

// The length's mark spans the cylinder's side, foot to top: its two segments and the gap between
// them (it ran past the top by 5 units).
TEST_F(VolumeTest, CylinderLengthMarkSpansTheLength) {
  const struct {
    const char *radius, *length;
  } cases[] = {{"2.5", "4"}, {"12.345", "12.345"}, {"3", "40"}, {"40", "9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Volume& window = open(0);
    type(window, 0, QString::fromLatin1(c.radius));
    type(window, 1, QString::fromLatin1(c.length));
    std::optional<double> sideTop, sideFoot, markTop, markFoot;
    const auto widen = [](std::optional<double>& top, std::optional<double>& foot, const DrawCall& line) {
      top = std::min({top.value_or(line.y), line.y, line.y2});
      foot = std::max({foot.value_or(line.y), line.y, line.y2});
    };
    for (const DrawCall& line : page(window).calls(DrawKind::Line)) {
      if (line.x != line.x2) continue;
      if (line.colour == zv::ColourFromNumber(8)) widen(sideTop, sideFoot, line);
      if (line.colour == zv::ColourFromNumber(4)) widen(markTop, markFoot, line);
    }
    ASSERT_TRUE(sideTop && markTop);
    EXPECT_NEAR(*markFoot, *sideFoot, 0.5);
    EXPECT_NEAR(*markTop, *sideTop, 0.5);
  }
}

// The pyramid's and the cone's height marks span the vertical height drawn, from the base's front
// edge to the apex's level (the pyramid's at 2.2ths of it and the gap ran past the apex of a low
// pyramid and short of a tall one's; the cone's stopped a unit short of its apex, and on a cone
// lower than 16 units ran below its base).
TEST_F(VolumeTest, HeightMarkSpansTheHeight) {
  const struct {
    const char* name;
    int subTopic;
    const char *base, *height;
    bool spans;  // false: a height shorter than the mark's gap, which only keeps off the base
  } cases[] = {
      {"Pyramid", 2, "5", "10", true},     {"PyramidLow", 2, "5", "3", true},
      {"PyramidTall", 2, "5", "40", true}, {"PyramidDecimals", 2, "5", "12.345", true},
      {"Cone", 3, "2.5", "10", true},      {"ConeDecimals", 3, "12.345", "12.345", true},
      {"ConeLow", 3, "99", "20", true},    {"ConeFlat", 3, "99", "5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Volume& window = open(c.subTopic);
    type(window, 0, QString::fromLatin1(c.base));
    type(window, 1, QString::fromLatin1(c.height));
    double apex = 1e9, front = -1e9, markTop = 1e9, markFoot = -1e9;
    for (const DrawCall& line : page(window).calls(DrawKind::Line)) {
      if (line.colour == zv::ColourFromNumber(0)) {
        apex = std::min({apex, line.y, line.y2});
        front = std::max({front, line.y, line.y2});
      } else if (line.colour == zv::ColourFromNumber(12) && line.x == line.x2) {
        markTop = std::min({markTop, line.y, line.y2});
        markFoot = std::max({markFoot, line.y, line.y2});
      }
    }
    if (c.spans) EXPECT_NEAR(markTop, apex, 0.5);
    EXPECT_NEAR(markFoot, front, 0.5);
  }
}

// A solid of lengths 0 is a point: the page says so instead of piling its names on one another.
TEST_F(VolumeTest, ASolidOfLengthsZeroIsSaidInWords) {
  const zv::test::PageCase cases[] = {
      {"Cylinder", 0, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no cylinder to draw."}},
      {"Prism", 1, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no prism to draw."}},
      {"Pyramid", 2, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no pyramid to draw."}},
      {"Cone", 3, {{0, "0"}, {1, "0"}}, {"With lengths of 0 there is no cone to draw."}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Volume& w = zv::test::OpenTyped<Volume>(c);
    const QStringList texts = zv::test::PageTexts(w);
    EXPECT_TRUE(texts.contains(c.page.front()));
    // ("vertical height" alone is also the cone formula's numerator.)
    for (const char* name : {"base", "height", "length", "radius", "radius."})
      EXPECT_FALSE(texts.contains(QLatin1String(name))) << name;
    EXPECT_LE(texts.count(QStringLiteral("vertical height")), 1);
  }
}
}  // namespace

namespace {

// The pyramid's example expression divides by 3 as its formula and its working do: with 0.33 for a
// third it gave 950.4cm³ for the example's 12cm base and 20cm height, not 960cm³.
TEST_F(VolumeTest, PyramidExampleTakesAThirdExactly) {
  Volume& window = open(2);
  const QStringList texts = zv::test::PageTexts(window);
  EXPECT_TRUE(texts.contains(QStringLiteral("x^2 × y / 3")));
  for (const QString& t : texts) EXPECT_FALSE(t.contains(QStringLiteral("0.33"))) << t.toStdString();
}

// The pyramid's volume is worked from the base area exact: written to two decimals it read
// "1/3 × 26.27 × 10 = 87.55cm³" for a base of 5.125cm, which is 87.57.
TEST_F(VolumeTest, PyramidVolumeHoldsForTheBaseAreaItWrites) {
  Volume& window = open(2);
  type(window, 0, QStringLiteral("5.125"));
  const zv::Picture& p = calc(window);
  EXPECT_TRUE(HasTextWith(p, QStringLiteral("× 26.265625 × 10 ≈ 87.55cm³")));
  EXPECT_EQ(zv::test::FitFindings(p, QRectF(QPointF(0, 0), QSizeF(p.pixelSize())))
                .filter(QStringLiteral("the working")),
            QStringList());
}

// A base of fifteen figures has a square of thirty: its area was written to fifteen digits after
// "Volume =" ("9754.61057985062", "4877.30528992531"), which rounds it. Written rounded, the volume
// is only about the product.
TEST_F(VolumeTest, AVolumeFromABaseAreaTooLongToWriteIsOnlyAboutIt) {
  const struct {
    const char* name;
    int subTopic;
    QString line;
  } cases[] = {
      {"Prism", 1, QStringLiteral("Volume ≈ 4877.31 × 4 ≈ 19509.22cm³")},
      {"Pyramid", 2, QStringLiteral("× 9754.61 × 10 ≈ 32515.37cm³")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Volume& window = open(c.subTopic);
    type(window, 0, QStringLiteral("98.7654321098765"));
    const QStringList texts = zv::test::CalcTexts(window);
    EXPECT_TRUE(texts.contains(c.line)) << texts.join(QStringLiteral(" | ")).toStdString();
    for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QStringLiteral("Volume ="))) << t.toStdString();
  }
}

}  // namespace
