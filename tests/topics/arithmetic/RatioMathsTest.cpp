// The ratio window: its set-up per sub-topic, the ratio page with its divided bar and the
// proportional division page with its bars, for the defaults and typed values.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/RatioMaths.h"

namespace {

using zv::RatioMaths;

class RatioMathsTest : public zv::test::TopicWindowTest<RatioMaths> {
 protected:
  // The coloured boxes of the page (the black shadows left out).
  static std::vector<zv::DrawCall> colouredBoxes(RatioMaths& w) {
    std::vector<zv::DrawCall> out;
    for (const zv::DrawCall& c : w.Picture1->picture().calls(zv::DrawKind::FilledBox))
      if (c.colour != QColor(Qt::black)) out.push_back(c);
    return out;
  }
};

using namespace zv::test::signs;

// --- Set-up ---

TEST_F(RatioMathsTest, TheContentsTreeOpensTheWindowOnTheChosenSubTopic) {
  zv::RegisterWindow<RatioMaths>(QStringLiteral("RatioMaths"));
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(77));
  auto* window = zv::WindowRegistry::instance().find<RatioMaths>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(zv::CurrentForm.is(window));
  EXPECT_EQ(zv::SubTopic[RatioMaths::Slot], 1);
  EXPECT_EQ(window->caption(), QStringLiteral("RATIO:   Proportional Parts Quantity Division."));
}

TEST_F(RatioMathsTest, EachSubTopicShowsItsInputsTheEditorButtonAndTheSameToolbar) {
  struct Case {
    int32_t subTopic;
    QString caption;
    QStringList buttons, labels;
  };
  const Case cases[] = {
      {0, "RATIO:   Ratio.", {"Value a", "Value b", "Value c"}, {"25", "12", "5"}},
      {1,
       "RATIO:   Proportional Parts Quantity Division.",
       {"Quantity", "Value a", "Value b", "Value c"},
       {"500", "25", "12", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    RatioMaths& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), c.caption);
    for (int16_t i = 0; i < 4; ++i) {
      const bool used = i < c.buttons.size();
      EXPECT_EQ(!w.SelectButton(i).isHidden(), used) << i;
      EXPECT_EQ(!w.InputLabel(i).isHidden(), used) << i;
      if (!used) continue;
      EXPECT_EQ(w.SelectButton(i).text(), c.buttons[i]);
      EXPECT_EQ(w.InputLabel(i).caption(), c.labels[i]);
    }
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(w.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(w.Trigger(2).isHidden());
    EXPECT_EQ(zv::ToolbarFlags[RatioMaths::Slot], 15);  // print, copy, notes, calculations
    w.SelectButton_Click(0);
    EXPECT_EQ(zv::InputType, "Positive Integer No.");
    zv::test::RunPostedEvents();
  }
}

TEST_F(RatioMathsTest, TypedValuesLastOnlyUntilTheSubTopicIsSetUpAgain) {
  RatioMaths& w = open(1);
  type(w, 0, "125");
  type(w, 1, "6");
  EXPECT_EQ(pageTexts(w).at(0), "Quantity. = 125");
  EXPECT_EQ(pageTexts(w).at(1), "a. = 6 parts");
  w.results();  // a redraw keeps them
  EXPECT_EQ(pageTexts(w).at(0), "Quantity. = 125");
  // Every set-up restores all four, whatever the sub-topic.
  zv::SubTopic[RatioMaths::Slot] = 0;
  w.Proc_1();
  EXPECT_EQ(pageTexts(w).at(0), "Part a. = 25");
  EXPECT_DOUBLE_EQ(w.Quantity, 500.0);
  EXPECT_EQ(w.InputLabel(0).caption(), "25");
}

TEST_F(RatioMathsTest, NotesFillThreeParagraphsForEachSubTopic) {
  for (int32_t sub : {0, 1}) {
    SCOPED_TRACE(sub);
    RatioMaths& w = open(sub);
    w.TheoryButton();
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
    EXPECT_FALSE(zv::TheoryText2.isEmpty());
    EXPECT_FALSE(zv::TheoryText3.isEmpty());
    EXPECT_TRUE(zv::TheoryText4.isEmpty());
  }
  EXPECT_TRUE(zv::TheoryText1.contains("5 : 8 : 10"));
}

// --- Ratio page ---

TEST_F(RatioMathsTest, RatioPageWithTheDefaults) {
  RatioMaths& w = open(0);
  EXPECT_EQ(pageTexts(w), QStringList({"Part a. = 25",
                                       "Part b. = 12",
                                       "Part c. = 5",
                                       "a + b + c = 42 parts",
                                       "42 parts",
                                       "25 parts",
                                       "12 parts",
                                       "5 parts",
                                       "Ratio  25 : 12 : 5",
                                       "To find ratio between individual parts. a : b : c",
                                       "a",
                                       "a + b + c",
                                       "+",
                                       "b",
                                       "a + b + c",
                                       "+",
                                       "c",
                                       "a + b + c",
                                       "Example.",
                                       "a = 55 : b = 63 : c = 25",
                                       "Equation Editor.",
                                       "d = a + b + c",
                                       "whole = a/d + b/d + c/d"}));
  EXPECT_EQ(calcTexts(w), QStringList({"25", "42", "+", "12", "42", "+", "5", "42", "= 1"}));

  // The bar: 620 units from x 40, divided 25 : 12 : 5, in the colours of the part lines.
  const auto boxes = colouredBoxes(w);
  ASSERT_EQ(boxes.size(), 3u);
  const int colours[] = {12, 13, 2};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[i].colour, zv::ColourFromNumber(colours[i])) << i;
  EXPECT_DOUBLE_EQ(boxes[0].x, 40.0);
  EXPECT_NEAR(boxes[0].x2 - boxes[0].x, 620.0 * 25 / 42, 0.01);
  EXPECT_NEAR(boxes[1].x2 - boxes[1].x, 620.0 * 12 / 42, 0.01);
  EXPECT_NEAR(boxes[2].x2, 660.0, 0.01);

  // The fractions row: each "+" 15 units after the bar of the fraction before it.
  const auto& log = w.Picture1->picture().log();
  int plusSigns = 0;
  for (std::size_t i = 1; i < log.size(); ++i) {
    if (log[i].kind != zv::DrawKind::Text || log[i].text != "+") continue;
    const zv::DrawCall& bar = log[i - 3];  // bar, numerator, denominator, then the sign
    ASSERT_EQ(bar.kind, zv::DrawKind::Line);
    EXPECT_NEAR(log[i].x, std::max(bar.x, bar.x2) + 15, 0.5);
    ++plusSigns;
  }
  EXPECT_EQ(plusSigns, 2);

  // The ratio line is blue, the sum line grey, the example column grey and not bold.
  for (const zv::DrawCall& c : w.Picture1->picture().calls(zv::DrawKind::Text)) {
    if (c.text.startsWith("Ratio  ")) {
      EXPECT_EQ(c.colour, zv::ColourFromNumber(1));
    }
    if (c.text.startsWith("a + b + c =")) {
      EXPECT_EQ(c.colour, zv::ColourFromNumber(8));
    }
    if (c.text == "Example.") {
      EXPECT_TRUE(c.underline);
      EXPECT_FALSE(c.bold);
    }
  }
}

TEST_F(RatioMathsTest, RatioPageWithTypedValues) {
  struct Case {
    const char *a, *b, *c;
    QString sum, ratio, wholeMark;
    QStringList calc;
    int boxes;  // coloured boxes drawn
  };
  const Case cases[] = {
      {"55",
       "63",
       "25",
       "a + b + c = 143 parts",
       "Ratio  55 : 63 : 25",
       "143 parts",
       {"55", "143", "+", "63", "143", "+", "25", "143", "= 1"},
       3},
      {"7",
       "7",
       "7",
       "a + b + c = 21 parts",
       "Ratio  7 : 7 : 7",
       "21 parts",
       {"7", "21", "+", "7", "21", "+", "7", "21", "= 1"},
       3},
      // One part of nothing: its segment has no length, the others fill the bar.
      {"25",
       "0",
       "5",
       "a + b + c = 30 parts",
       "Ratio  25 : 0 : 5",
       "30 parts",
       {"25", "30", "+", "0", "30", "+", "5", "30", "= 1"},
       3},
      // One part is "1 part", not "1 parts".
      {"1",
       "0",
       "0",
       "a + b + c = 1 part",
       "Ratio  1 : 0 : 0",
       "1 part",
       {"1", "1", "+", "0", "1", "+", "0", "1", "= 1"},
       3},
      // A whole of sixteen digits is written whole (it was "1 × 10¹⁵ parts").
      {"999999999999999",
       "12",
       "5",
       "a + b + c = 1000000000000016 parts",
       "Ratio  999999999999999 : 12 : 5",
       "1000000000000016 parts",
       {"999999999999999", "1000000000000016", "+", "12", "1000000000000016", "+", "5", "1000000000000016",
        "= 1"},
       3},
      // A whole past seven digits is written whole under the bar too (it was "3 × 10⁸ parts").
      {"99999999",
       "99999999",
       "99999999",
       "a + b + c = 299999997 parts",
       "Ratio  99999999 : 99999999 : 99999999",
       "299999997 parts",
       {"99999999", "299999997", "+", "99999999", "299999997", "+", "99999999", "299999997", "= 1"},
       3},
  };
  RatioMaths& w = open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio.toStdString());
    zv::MessageBoxRecorder boxes;
    type(w, 0, c.a);
    type(w, 1, c.b);
    type(w, 2, c.c);
    EXPECT_TRUE(boxes.calls().empty());
    const QStringList texts = pageTexts(w);
    EXPECT_EQ(texts.at(3), c.sum);
    EXPECT_EQ(texts.at(4), c.wholeMark);
    EXPECT_TRUE(texts.contains(c.ratio));
    EXPECT_EQ(calcTexts(w), c.calc);
    const auto bar = colouredBoxes(w);
    ASSERT_EQ(static_cast<int>(bar.size()), c.boxes);
    EXPECT_DOUBLE_EQ(bar.front().x, 40.0);
    EXPECT_NEAR(bar.back().x2, 660.0, 0.01);
  }
  // Three equal parts: three equal segments.
  type(w, 0, "7");
  type(w, 1, "7");
  type(w, 2, "7");
  const auto bar = colouredBoxes(w);
  EXPECT_NEAR(bar[0].x2 - bar[0].x, bar[2].x2 - bar[2].x, 0.01);
}

TEST_F(RatioMathsTest, RatioPageWithNoPartsDrawsTheTextsButNoBar) {
  RatioMaths& w = open(0);
  zv::MessageBoxRecorder boxes;
  for (int16_t i = 0; i < 3; ++i) type(w, i, "0");
  EXPECT_TRUE(boxes.calls().empty());
  const QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("a + b + c = 0 parts"));
  EXPECT_TRUE(texts.contains("Ratio  0 : 0 : 0"));
  EXPECT_FALSE(texts.contains("0 parts"));  // no marks
  EXPECT_TRUE(w.Picture1->picture().calls(zv::DrawKind::FilledBox).empty());
  EXPECT_TRUE(texts.contains("whole = a/d + b/d + c/d"));
  // No whole to divide: the parts are not written as fractions of it (0/0 + 0/0 + 0/0 = 1); the
  // words say why.
  EXPECT_EQ(calcTexts(w), QStringList{"The parts add up to 0: a division by 0 has no value."});
  EXPECT_TRUE(zv::test::NoNumberFaults(texts));
}

TEST_F(RatioMathsTest, PartsTooLargeToAddUpLeaveTheBarOutButDrawTheTexts) {
  RatioMaths& w = open(0);
  w.a = 3e38;
  w.b = 3e38;
  w.results();
  const QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("To find ratio between individual parts. a : b : c"));
  EXPECT_TRUE(w.Picture1->picture().calls(zv::DrawKind::FilledBox).empty());
  EXPECT_TRUE(zv::test::NoNumberFaults(texts));
  EXPECT_TRUE(zv::test::NoNumberFaults(calcTexts(w)));
}

// Typed parts whose sum lies beyond single precision: no sum is shown (never "0 parts"), no bar
// or mark is sized from it, and neither page writes a fraction or a share of it.
TEST_F(RatioMathsTest, ASumBeyondSinglePrecisionLeavesOutEveryLineThatUsesIt) {
  const QString e38 = QStringLiteral("3") + QString(38, QChar('0'));  // 3E38, a single
  for (int32_t sub : {0, 1}) {
    SCOPED_TRACE(sub);
    RatioMaths& w = open(sub);
    const int16_t first = sub == 0 ? 0 : 1;  // the parts a, b, c
    zv::MessageBoxRecorder boxes;
    type(w, first, e38);
    type(w, static_cast<int16_t>(first + 1), e38);
    EXPECT_TRUE(boxes.calls().empty());
    const QStringList page = pageTexts(w);
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
    for (const QString& line : page) {
      EXPECT_FALSE(line.startsWith("a + b + c =")) << line.toStdString();
      EXPECT_FALSE(line.startsWith("0 ") || line == "0") << line.toStdString();
    }
    EXPECT_TRUE(colouredBoxes(w).empty());
    if (sub == 0) {  // no width marks, whose labels count parts
      for (const QString& line : page) EXPECT_FALSE(line.endsWith(" parts")) << line.toStdString();
    }
    EXPECT_TRUE(calcTexts(w).isEmpty());
    EXPECT_TRUE(page.contains(sub == 0 ? "Part c. = 5" : "c. = 5 parts"));
  }
}

// --- Proportional division page ---

TEST_F(RatioMathsTest, ProportionalDivisionPageWithTheDefaults) {
  RatioMaths& w = open(1);
  EXPECT_EQ(pageTexts(w),
            QStringList({"Quantity. = 500",
                         "a. = 25 parts",
                         "b. = 12 parts",
                         "c. = 5 parts",
                         "25 parts",
                         "12 parts",
                         "5 parts",
                         "To divide a quantity into given ratios.",
                         "Total number of parts = a + b + c",
                         "a =",
                         "Quantity",
                         "Total parts",
                         kTimes + " a",
                         "b =",
                         "Quantity",
                         "Total parts",
                         kTimes + " b",
                         "c =",
                         "Quantity",
                         "Total parts",
                         kTimes + " c",
                         "Example.",
                         "x = 125 : a = 6 : b = 12 : c = 8",
                         "Equation Editor.",
                         "d = a + b + c",
                         "y = x/d",
                         "total = y " + kTimes + " a + y " + kTimes + " b + y " + kTimes + " c"}));
  EXPECT_EQ(calcTexts(w), QStringList({"a.)", "500", "42", kTimes + " 25 ≈ 297.62", "b.)", "500", "42",
                                       kTimes + " 12 ≈ 142.86", "c.)", "500", "42", kTimes + " 5 ≈ 59.52",
                                       "Total Quantity = 297.62 + 142.86 + 59.52 = 500"}));
  // Upright bars on y 190 whose heights add up to 200 units.
  const auto bars = colouredBoxes(w);
  ASSERT_EQ(bars.size(), 3u);
  double total = 0;
  for (const auto& b : bars) total += std::fabs(b.y2 - b.y) / 1.28;
  EXPECT_NEAR(total, 200.0, 0.01);
  EXPECT_NEAR(std::fabs(bars[0].y2 - bars[0].y) / 1.28, 200.0 * 25 / 42, 0.01);
}

TEST_F(RatioMathsTest, ProportionalDivisionWithTypedValues) {
  struct Case {
    const char *quantity, *a, *b, *c;
    QStringList calc;
  };
  const Case cases[] = {
      {"125",
       "6",
       "12",
       "8",
       {"a.)", "125", "26", kTimes + " 6 ≈ 28.85", "b.)", "125", "26", kTimes + " 12 ≈ 57.69", "c.)", "125",
        "26", kTimes + " 8 ≈ 38.46", "Total Quantity = 28.85 + 57.69 + 38.46 = 125"}},
      // A share that ends within two decimals keeps "=": 100 ÷ 8 × 2 is 25.
      {"100",
       "2",
       "2",
       "4",
       {"a.)", "100", "8", kTimes + " 2 = 25", "b.)", "100", "8", kTimes + " 2 = 25", "c.)", "100", "8",
        kTimes + " 4 = 50", "Total Quantity = 25 + 25 + 50 = 100"}},
      // A share past a double's digits is told exactly: 99999999 ÷ 199999999 × 99999999 is
      // 49999999.2500000037..., not 49999999.25.
      {"99999999",
       "99999999",
       "99999999",
       "1",
       {"a.)", "99999999", "199999999", kTimes + " 99999999 ≈ 49999999.25", "b.)", "99999999", "199999999",
        kTimes + " 99999999 ≈ 49999999.25", "c.)", "99999999", "199999999", kTimes + " 1 ≈ 0.50",
        "Total Quantity = 49999999.25 + 49999999.25 + 0.50 = 99999999"}},
      // The rounded shares' total is written exactly: 500 + 6 × 10⁻¹² + 2.5 × 10⁻¹² is
      // 500.0000000000085, not the 500.000000000009 its fifteen digits round to.
      {"500",
       "999999999999999",
       "12",
       "5",
       {"a.)", "500", "1000000000000016", kTimes + " 999999999999999 ≈ 500", "b.)", "500", "1000000000000016",
        kTimes + " 12 ≈ 6 × 10⁻¹²", "c.)", "500", "1000000000000016", kTimes + " 5 ≈ 2.5 × 10⁻¹²",
        "Total Quantity = 500 + 6 × 10⁻¹² + 2.5 × 10⁻¹² = 500.0000000000085",
        "≈ 500 (the shares are rounded)"}},
      // Shares are written with two decimals, so they need not add up to the quantity shown: the
      // total says so.
      {"100",
       "1",
       "1",
       "1",
       {"a.)", "100", "3", kTimes + " 1 ≈ 33.33", "b.)", "100", "3", kTimes + " 1 ≈ 33.33", "c.)", "100", "3",
        kTimes + " 1 ≈ 33.33", "Total Quantity = 33.33 + 33.33 + 33.33 = 99.99",
        "≈ 100 (the shares are rounded)"}},
  };
  RatioMaths& w = open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    type(w, 0, c.quantity);
    type(w, 1, c.a);
    type(w, 2, c.b);
    type(w, 3, c.c);
    EXPECT_EQ(calcTexts(w), c.calc);
  }
  // A share of one part: "1 part", beside the bar and in the values.
  EXPECT_TRUE(pageTexts(w).contains("a. = 1 part")) << pageTexts(w).join('\n').toStdString();
  EXPECT_TRUE(pageTexts(w).contains("1 part"));
  EXPECT_FALSE(pageTexts(w).join('\n').contains("1 parts"));
  // Doubling the quantity changes the shares but not the bars.
  const auto before = colouredBoxes(w);
  type(w, 0, "200");
  const auto after = colouredBoxes(w);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(before[i].y2, after[i].y2, 1e-3);
  EXPECT_EQ(calcTexts(w).last(), "≈ 200 (the shares are rounded)");
}

TEST_F(RatioMathsTest, ProportionalDivisionWithNothingToShareDrawsNoBars) {
  struct Case {
    const char *quantity, *parts;
    QString last;
  };
  const Case cases[] = {
      {"0", "5", "Total Quantity = 0 + 0 + 0 = 0"},  // nothing to share: the bars cannot be sized
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last.toStdString());
    RatioMaths& w = open(1);
    zv::MessageBoxRecorder boxes;
    type(w, 0, c.quantity);
    for (int16_t i = 1; i <= 3; ++i) type(w, i, c.parts);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(w.Picture1->picture().calls(zv::DrawKind::FilledBox).empty());
    const QStringList texts = pageTexts(w);
    EXPECT_TRUE(texts.contains("Total number of parts = a + b + c"));
    EXPECT_TRUE(texts.contains("total = y " + kTimes + " a + y " + kTimes + " b + y " + kTimes + " c"));
    EXPECT_EQ(calcTexts(w).last(), c.last);
    EXPECT_TRUE(zv::test::NoNumberFaults(texts));
    EXPECT_TRUE(zv::test::NoNumberFaults(calcTexts(w)));
  }
}

// A bar's label stands on its bar's foot in the bar's light text colour; above a bar too short to
// hold it, or where no bar stands at all (nothing to share), it stands on the white page in the
// bar's own colour, beside where the bar rises.
TEST_F(RatioMathsTest, ProportionalDivisionLabelsStandOnTheirBarsOrInTheirColour) {
  struct Case {
    const char* name;
    std::vector<const char*> typed;  // quantity, a, b, c
    std::vector<bool> onBar;         // a, b, c
  };
  const Case cases[] = {
      {"defaults", {"500", "25", "12", "5"}, {true, true, true}},
      {"nothing to share", {"0", "5", "5", "5"}, {false, false, false}},
      {"one tall bar", {"500", "1000", "1", "1"}, {true, false, false}},
  };
  const QColor onBarColour = zv::ColourFromNumber(11);
  const QColor barColours[] = {zv::ColourFromNumber(12), zv::ColourFromNumber(2), zv::ColourFromNumber(5)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatioMaths& w = open(1);
    zv::MessageBoxRecorder boxes;
    for (std::size_t i = 0; i < c.typed.size(); ++i) type(w, static_cast<int16_t>(i), c.typed[i]);
    const auto bars = colouredBoxes(w);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      // "1 part", any other count "parts".
      const auto partsLabel = [](const char* t) {
        return QString::fromLatin1(t) + (QString::fromLatin1(t) == "1" ? " part" : " parts");
      };
      const QString label = partsLabel(c.typed[i + 1]);
      // Equal parts give equal labels: the i-th bar's is the next of them.
      const auto nth = static_cast<int>(std::count_if(c.typed.begin() + 1, c.typed.begin() + 1 + i,
                                                      [&](const char* t) { return label == partsLabel(t); }));
      const zv::DrawCall* found = findText(w, label, nth);
      ASSERT_NE(found, nullptr);
      const zv::DrawCall& call = *found;
      const auto bar = std::find_if(bars.begin(), bars.end(), [&](const zv::DrawCall& b) {
        return b.colour == barColours[i] || b.fillColour == barColours[i];
      });
      const bool within = bar != bars.end() && call.x >= std::min(bar->x, bar->x2) &&
                          call.x2 <= std::max(bar->x, bar->x2) && call.y >= std::min(bar->y, bar->y2) &&
                          call.y2 <= std::max(bar->y, bar->y2) + 1;
      EXPECT_EQ(within, c.onBar[i]);
      EXPECT_EQ(call.colour, c.onBar[i] ? onBarColour : barColours[i]);
    }
  }
}

// Parts too long for their labels to stand on their bars: the bars stay clear of the example
// column and under the page's top, each label stands on the white page in its bar's colour, and
// no text meets another, a bar or the page's edge, on either page (the total's working wraps).
TEST_F(RatioMathsTest, ProportionalDivisionWithLongPartsKeepsEveryLabelClear) {
  const QString big =
      QStringLiteral("340282350000000000000000000000000000000");  // held at the largest single
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList labels;  // a's, b's and c's bar labels
    bool onBars;         // all three on their bars, else all off them in their bars' colours
  };
  const Case cases[] = {
      {"a long", {{1, big}}, {"3.402823 × 10³⁸ parts", "12 parts", "5 parts"}, false},
      {"c long", {{3, big}}, {"25 parts", "12 parts", "3.402823 × 10³⁸ parts"}, false},
      {"a long, b wide",
       {{1, big}, {2, "99999"}},
       {"3.402823 × 10³⁸ parts", "99999 parts", "5 parts"},
       false},
      {"all wide",
       {{1, "999999999"}, {2, "999999999"}, {3, "999999999"}},
       {"999999999 parts", "999999999 parts", "999999999 parts"},
       false},
      {"long quantity", {{0, big}}, {"25 parts", "12 parts", "5 parts"}, true},
  };
  const QColor barColours[] = {zv::ColourFromNumber(12), zv::ColourFromNumber(2), zv::ColourFromNumber(5)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatioMaths& w = open(1);
    zv::MessageBoxRecorder boxes;
    for (const auto& [index, text] : c.typed) type(w, index, text);
    const double example = findText(w, "Example.")->x;
    for (const zv::DrawCall& bar : colouredBoxes(w)) {
      EXPECT_LT(std::max(bar.x, bar.x2), example);
      EXPECT_GE(std::min(bar.y, bar.y2), 0);
    }
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const int nth = static_cast<int>(std::count(c.labels.begin(), c.labels.begin() + i, c.labels[i]));
      const zv::DrawCall* label = findText(w, c.labels[i], nth);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->colour, c.onBars ? zv::ColourFromNumber(11) : barColours[i]);
    }
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
    EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
  }
}

// No parts at all: the shares cannot be formed, so the share and total lines are left out
// rather than claiming "Total Quantity = 0 + 0 + 0 = 500".
TEST_F(RatioMathsTest, ProportionalDivisionWithNoPartsLeavesTheSharesAndTheTotalOut) {
  RatioMaths& w = open(1);
  zv::MessageBoxRecorder boxes;
  for (int16_t i = 1; i <= 3; ++i) type(w, i, "0");
  EXPECT_TRUE(boxes.calls().empty());
  EXPECT_TRUE(w.Picture1->picture().calls(zv::DrawKind::FilledBox).empty());
  const QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Quantity. = 500"));
  EXPECT_TRUE(texts.contains("a. = 0 parts"));
  EXPECT_TRUE(texts.contains("Total number of parts = a + b + c"));
  EXPECT_EQ(calcTexts(w), QStringList{QStringLiteral("Total parts is 0, and a division by 0 has no value.")});
  EXPECT_TRUE(zv::test::NoNumberFaults(texts));
  // One part again: the shares and the total come back and add up.
  type(w, 1, "1");
  EXPECT_EQ(calcTexts(w).last(), "Total Quantity = 500 + 0 + 0 = 500");
}

}  // namespace
