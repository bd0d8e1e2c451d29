// The statistics editor driven as the learner drives it: chart types and row counts, cells typed
// through the input window, the notes, and each chart read back from the page's draw log.
#include <QComboBox>
#include <cmath>

#include "editors/EditorLayout.h"
#include "editors/StatsCharts.h"
#include "editors/StatsEditor.h"
#include "framework/CalcForm.h"
#include "framework/DrawState.h"
#include "framework/InputForm.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/WindowTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::StatsEditor;

constexpr double kPi = 3.14159265358979323846;

class StatsEditorTest : public zv::test::WindowTest<StatsEditor> {
 protected:
  static const std::vector<DrawCall>& log() { return show().Picture1->picture().log(); }
  static QStringList texts() { return show().Picture1->picture().texts(); }
  // The texts whose right edge stands at x (the vertical scale's labels), top to bottom.
  static QStringList rightAlignedAt(double x) {
    QStringList found;
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Text && std::abs(c.x + c.textWidth - x) < 0.5) found.push_back(c.text);
    return found;
  }
  static std::vector<const DrawCall*> calls(DrawKind kind) {
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : log())
      if (c.kind == kind) found.push_back(&c);
    return found;
  }
  // The light blue dots on the points of a polygon.
  static std::vector<const DrawCall*> dots() {
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Circle && std::abs(c.radius - 3) < 1e-9) found.push_back(&c);
    return found;
  }
  static const DrawCall* textStarting(const QString& start) {
    for (const DrawCall& c : log())
      if (c.kind == DrawKind::Text && c.text.startsWith(start)) return &c;
    return nullptr;
  }
  static void typeFrequencies(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
      typeInto(QStringLiteral("Freq(%1)").arg(i), QString::number(values[i]));
  }
  static bool shown(const QString& name) { return !show().findChild<QWidget*>(name)->isHidden(); }
  static void expectNoNumberFaults() {
    for (const QString& text : texts()) {
      SCOPED_TRACE(text.toStdString());
      EXPECT_FALSE(text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan")) ||
                   text.contains(QLatin1String("Error")));
    }
  }
};

TEST_F(StatsEditorTest, OpensOnTheFrequencyPolygonWithThirteenRows) {
  StatsEditor& w = show();
  EXPECT_EQ(w.caption(), "STATISTICS EDITOR:   Frequency Polygon.");
  EXPECT_EQ(controlText("SSPanel2"), w.caption());
  EXPECT_EQ(w.Combo1->currentText(), "Frequency Polygon.");
  EXPECT_EQ(w.Combo2->currentText(), "4");
  EXPECT_EQ(zv::SubTopic[126], 0);
  EXPECT_EQ(w.widthTwips(), 14235);
  EXPECT_EQ(w.heightTwips(), 10665);
  EXPECT_TRUE(shown("Freq(12)"));
  EXPECT_FALSE(shown("Freq(13)"));
  EXPECT_FALSE(shown("Values1(0)"));
  EXPECT_FALSE(!w.Label9->isHidden());
  EXPECT_EQ(controlText("Label2"), "Data(x)       Freq.(f)");
  for (int i = 0; i < 16; ++i) {
    const int f = controlText(QStringLiteral("Freq(%1)").arg(i)).toInt();
    EXPECT_TRUE(f >= 1 && f <= 10) << i;
  }
  EXPECT_EQ(texts().filter(QStringLiteral("Data Values x")).size(), 1);
}

TEST_F(StatsEditorTest, FrequencyPolygonScaleAndPoints) {
  show();
  choose("Combo2", 0);  // "4": rows 0 to 4
  EXPECT_FALSE(shown("Freq(5)"));
  typeFrequencies({3, 7, 2, 5, 1});
  EXPECT_EQ(controlText("Freq(1)"), "7");
  EXPECT_EQ(rightAlignedAt(40), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  const std::vector<const DrawCall*> points = dots();
  ASSERT_EQ(points.size(), 5u);
  const double xs[] = {50, 170, 290, 410, 530}, fs[] = {3, 7, 2, 5, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(points[i]->x, xs[i], 1e-9);
    EXPECT_NEAR(points[i]->y, 400 - fs[i] * 37, 1e-6);
  }
  int segments = 0;
  for (const DrawCall* line : calls(DrawKind::Line))
    if (line->colour == QColor(255, 0, 0) && line->x2 != line->x) ++segments;
  EXPECT_EQ(segments, 4);
}

TEST_F(StatsEditorTest, AFrequencyPastTheSixteenBitRangeKeepsTheOldValue) {
  show();
  choose("Combo2", 0);
  typeFrequencies({3, 7, 2, 5, 1});
  typeInto("Freq(1)", "40000");
  EXPECT_EQ(controlText("Freq(1)"), "7");
  EXPECT_EQ(show().RowFrequency[1], 7);
  EXPECT_EQ(dots().size(), 5u);
  EXPECT_NEAR(dots()[1]->y, 400 - 7 * 37, 1e-6);
  // The largest frequency there is: the scale rounds it up in 32 bits.
  typeInto("Freq(0)", "32767");
  EXPECT_EQ(rightAlignedAt(40)[10], "32770");
  expectNoNumberFaults();
}

TEST_F(StatsEditorTest, CellsAskThroughTheInputWindowWithTheirPrompts) {
  show();
  choose("Combo1", 4);
  const struct {
    const char* cell;
    const char* prompt;
  } cases[] = {{"Values(2)", "Value (2)"}, {"Values1(5)", "Value to (5)"}, {"Freq(3)", "Frequency (3)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    click(c.cell);
    auto* input = zv::WindowRegistry::instance().find<zv::InputForm>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Input_Value_Box->title(), c.prompt);
    EXPECT_EQ(zv::PendingInputKey(), "Positive Integer No.");
  }
}

TEST_F(StatsEditorTest, NotesShowAndHide) {
  StatsEditor& w = show();
  click("Toolbar1(1)");
  EXPECT_TRUE(!w.Label9->isHidden());
  EXPECT_TRUE(controlText("Label9").contains(QLatin1String("frequency polygon")));
  EXPECT_TRUE(texts().isEmpty());
  click("Toolbar1(2)");
  EXPECT_FALSE(!w.Label9->isHidden());
  EXPECT_FALSE(texts().isEmpty());

  choose("Combo1", 6);
  click("Toolbar1(1)");
  EXPECT_TRUE(controlText("Label9").contains(QLatin1String("Pie charts")));
  typeInto("Freq(2)", "4");
  EXPECT_FALSE(!w.Label9->isHidden());
}

TEST_F(StatsEditorTest, ChartTypeAndRowCount) {
  StatsEditor& w = show();
  choose("Combo2", 5);  // "9"
  EXPECT_TRUE(shown("Freq(9)"));
  EXPECT_FALSE(shown("Freq(10)"));
  typeInto("Freq(3)", "12");
  choose("Combo2", 11);  // "15": the rows that reappear keep their values
  const QString kept = controlText("Freq(3)");
  EXPECT_EQ(kept, "12");
  choose("Combo2", 0);
  choose("Combo2", 11);
  EXPECT_EQ(controlText("Freq(3)"), "12");

  choose("Combo1", 1);
  EXPECT_EQ(w.caption(), "STATISTICS EDITOR:   Frequency Polygon (Grouped Data).");
  EXPECT_EQ(w.LastRow, 12);
  EXPECT_EQ(w.Combo2->currentText(), "15");
  EXPECT_TRUE(shown("Values1(12)"));
  EXPECT_FALSE(shown("Values1(13)"));
  EXPECT_EQ(controlText("Values(1)"), "6");
  EXPECT_EQ(controlText("Values1(1)"), "10");
  EXPECT_FALSE(w.Values(1).isEnabled());
  EXPECT_TRUE(w.Values1(0).isEnabled());
  EXPECT_TRUE(texts().contains("6-10"));

  choose("Combo1", 2);
  EXPECT_EQ(controlText("Values(2)"), "MAR 07");
  EXPECT_FALSE(shown("Values1(0)"));
  EXPECT_TRUE(texts().contains("MAR 07"));

  choose("Combo1", 5);
  EXPECT_TRUE(shown("Freq(15)"));
  EXPECT_FALSE(w.Combo2->isEnabled());
  EXPECT_EQ(zv::SubTopic[126], 5);
}

TEST_F(StatsEditorTest, ChartsAreDrawnAtZoomZeroAndTheZoomReturns) {
  StatsEditor& w = show();
  zv::Zoom = 2;
  zv::OutputBox = nullptr;
  zv::OriginX = 5;
  click("Toolbar1(2)");
  EXPECT_EQ(zv::Zoom, 2);
  // The chart's redraw leaves the page as the output, in the editor's origin and scale.
  EXPECT_EQ(zv::OutputBox, &w.Picture1->picture());
  EXPECT_EQ(zv::OriginX, 0);
  EXPECT_FLOAT_EQ(zv::ScaleY, 1.0f);
  const DrawCall* title = textStarting(QStringLiteral("Data Values x"));
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->fontSize, 9);
}

TEST_F(StatsEditorTest, EqualClassesFillFromRowZero) {
  show();
  choose("Combo1", 3);
  typeInto("Values1(0)", "10");
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(controlText(QStringLiteral("Values(%1)").arg(i)), QString::number(1 + 10 * i)) << i;
    EXPECT_EQ(controlText(QStringLiteral("Values1(%1)").arg(i)), QString::number(10 + 10 * i)) << i;
  }
  // Rows past the last in use keep their captions.
  EXPECT_EQ(controlText("Values(13)"), "66");
  // The last label closes the base line: x1 of the last row plus the width.
  EXPECT_TRUE(texts().contains("130"));
  EXPECT_TRUE(texts().contains("Frequency of class interval"));

  typeInto("Values1(0)", "1");  // x2 = x1: plain frequencies, no fraction
  EXPECT_EQ(controlText("Values(2)"), "3");
  EXPECT_FALSE(texts().contains("Frequency of class interval"));
}

TEST_F(StatsEditorTest, UnequalClassesDefaultTable) {
  show();
  choose("Combo1", 4);
  // Every default class is at least two values wide (x2 above x1).
  for (int i = 0; i < 16; ++i)
    EXPECT_GT(controlText(QStringLiteral("Values1(%1)").arg(i)).toInt(),
              controlText(QStringLiteral("Values(%1)").arg(i)).toInt())
        << i;
  EXPECT_EQ(rightAlignedAt(40)[10], "40");
  std::vector<double> densities, widths;
  for (const DrawCall* box : calls(DrawKind::FilledBox)) {
    densities.push_back(std::round((box->y - box->y2) / (330.0 / 40)));
    widths.push_back(box->x2 - box->x);
  }
  EXPECT_EQ(densities, (std::vector<double>{5, 12, 2, 14, 6, 8, 4, 6, 24, 38, 10, 17, 17}));
  ASSERT_EQ(widths.size(), 13u);
  EXPECT_NEAR(widths[0], 480.0 * 12 / 55, 1e-3);
  EXPECT_NEAR(calls(DrawKind::FilledBox).back()->x2, 530, 1e-3);
}

TEST_F(StatsEditorTest, EveryChartTypeIsReadable) {
  StatsEditor& w = show();
  for (int type = 0; type < 7; ++type) {  // the bar chart's wide label cells come before type 3
    SCOPED_TRACE(type);
    choose("Combo1", type);
    EXPECT_TRUE(zv::test::ControlsReadable(w));
    EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  }
  // Classes one value wide typed by the learner: a label with no room is left out.
  choose("Combo1", 4);
  typeInto("Values1(1)", "14");
  typeInto("Values(2)", "15");
  typeInto("Values1(2)", "15");
  EXPECT_TRUE(zv::test::PageTextsApart(w.Picture1->picture()));
  EXPECT_TRUE(texts().contains("14"));
  EXPECT_EQ(calls(DrawKind::FilledBox).size(), 13u);
}

TEST_F(StatsEditorTest, UnequalClassOfNoWidthGetsNoBar) {
  show();
  choose("Combo1", 4);
  typeInto("Values1(1)", "12");  // x2 below x1 = 14
  const std::vector<const DrawCall*> bars = calls(DrawKind::FilledBox);
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_NEAR(bars[0]->x2 - bars[0]->x, 480.0 * 12 / 53, 1e-3);
  EXPECT_NEAR(bars.back()->x2, 530, 1e-3);
  expectNoNumberFaults();
}

TEST_F(StatsEditorTest, CumulativeDefaultData) {
  show();
  choose("Combo1", 5);
  const QStringList page = texts();
  const QStringList running = {"2",   "25",   "30",   "44",   "66",   "126",  "313",  "617",
                               "902", "1058", "1136", "1172", "1190", "1197", "1201", "1202"};
  for (const QString& total : running) EXPECT_TRUE(page.contains(total)) << total.toStdString();
  EXPECT_TRUE(page.contains("Lower Quartile =33.5"));
  EXPECT_TRUE(page.contains("Median =38.5"));
  EXPECT_TRUE(page.contains("Upper Quartile =43.5"));
  EXPECT_TRUE(page.contains("Lowest value = 1"));
  EXPECT_TRUE(page.contains("Highest value = 80"));
  const std::vector<const DrawCall*> boxes = calls(DrawKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0]->x, 272.15, 0.01);
  EXPECT_NEAR(boxes[0]->x2, 327.85, 0.01);
  typeInto("Values1(0)", "10");
  EXPECT_EQ(controlText("Values(1)"), "11");
  EXPECT_EQ(controlText("Values1(15)"), "160");
  EXPECT_TRUE(texts().contains("Lower Quartile =66"));
  EXPECT_TRUE(texts().contains("Median =76"));
  EXPECT_TRUE(texts().contains("Upper Quartile =86"));
}

TEST_F(StatsEditorTest, CumulativeLabelsFollowThePointsAndAllZeroLeavesOutTheBoxPlot) {
  show();
  choose("Combo1", 5);
  // The label of half the total stands at the height of half the total.
  const DrawCall* half = nullptr;
  for (const DrawCall& c : log())
    if (c.kind == DrawKind::Text && std::abs(c.x + c.textWidth - 45) < 0.5 && c.text == "601") half = &c;
  ASSERT_NE(half, nullptr);
  EXPECT_NEAR(half->y, 395 - 35 * 5, 1e-6);
  for (int i = 0; i < 16; ++i) typeInto(QStringLiteral("Freq(%1)").arg(i), "0");
  EXPECT_TRUE(calls(DrawKind::Box).empty());
  EXPECT_EQ(textStarting(QStringLiteral("Median")), nullptr);
  EXPECT_EQ(dots().size(), 16u);
  EXPECT_TRUE(texts().contains("Lowest value = 1"));
  expectNoNumberFaults();
}

TEST_F(StatsEditorTest, CumulativeQuartilesOfOneAndTwoObservationsLieAmongThem) {
  show();
  choose("Combo1", 5);
  for (int i = 0; i < 16; ++i) typeInto(QStringLiteral("Freq(%1)").arg(i), i == 3 ? "1" : "0");
  // The one observation is 16 + 2.5 (class 16-20).
  for (const char* line : {"Lower Quartile =18.5", "Median =18.5", "Upper Quartile =18.5"})
    EXPECT_TRUE(texts().contains(line)) << line;
  typeInto("Freq(5)", "1");  // and 26 + 2.5
  for (const char* line : {"Lower Quartile =18.5", "Median =18.5", "Upper Quartile =28.5"})
    EXPECT_TRUE(texts().contains(line)) << line;
  expectNoNumberFaults();
}

TEST_F(StatsEditorTest, PieOfThirteenEqualRows) {
  show();
  choose("Combo1", 6);
  typeFrequencies(std::vector<int>(13, 1));
  std::vector<long> ends;
  for (const DrawCall* wedge : calls(DrawKind::Pie)) ends.push_back(std::lround(wedge->end * 180 / kPi));
  EXPECT_EQ(ends, (std::vector<long>{29, 57, 85, 113, 141, 169, 197, 225, 253, 281, 309, 337, 360}));
  EXPECT_TRUE(texts().contains("JAN 07"));
  EXPECT_EQ(calls(DrawKind::Circle).size(), 1u);
}

TEST_F(StatsEditorTest, ReopeningMakesNewDefaults) {
  show();
  choose("Combo1", 4);
  zv::WindowRegistry::instance().unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  StatsEditor& w = show();
  EXPECT_EQ(w.ChartType, 0);
  EXPECT_EQ(controlText("Values(3)"), "3");
}

// What the charts compute, without the window.
struct ScaleCase {
  const char* name;
  std::vector<int32_t> frequencies;
  int32_t top;
};

class RoundedScaleTopTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoundedScaleTopTest, RisesToTheNextTen) {
  EXPECT_EQ(zv::RoundedScaleTop(GetParam().frequencies), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(StatsCharts, RoundedScaleTopTest,
                         ::testing::Values(ScaleCase{"Seven", {3, 7, 2}, 10}, ScaleCase{"Ten", {10}, 10},
                                           ScaleCase{"Eleven", {11, 2}, 20}, ScaleCase{"Tens", {110}, 110},
                                           ScaleCase{"AllZero", {0, 0}, 0},
                                           ScaleCase{"Largest", {32767}, 32770}),
                         zv::test::CaseName());

TEST(StatsChartsTest, DensitiesRoundHalvesToEven) {
  const std::vector<zv::DensityBar> bars =
      zv::UnequalDensities({{1, 2, 7}, {1, 2, 47}, {1, 5, 7}, {5, 3, 9}, {1, 0.5, 3}});
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[0].density, 4);   // 3.5
  EXPECT_EQ(bars[1].density, 24);  // 23.5
  EXPECT_EQ(bars[2].density, 1);   // 1.4
  EXPECT_FALSE(bars[3].density);   // x2 below x1
  EXPECT_EQ(bars[4].density, 6);   // width 0.5
}

TEST(StatsChartsTest, FiveNumbersOfGroupedData) {
  // Ten observations take numbers 2 (2.5), 5 and 8 (7.5).
  std::vector<zv::ClassRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({10.0 * i, 10.0 * i + 9, 1});
  const std::optional<zv::FiveNumbers> five = zv::GroupedFiveNumbers(rows, 5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->lowest, 5);
  EXPECT_EQ(five->lowerQuartile, 15);
  EXPECT_EQ(five->median, 45);
  EXPECT_EQ(five->upperQuartile, 75);
  EXPECT_EQ(five->highest, 95);
  EXPECT_FALSE(zv::GroupedFiveNumbers({{1, 5, 0}}, 2.5));
  // One or two observations: no quartile stands below the first.
  const std::optional<zv::FiveNumbers> one = zv::GroupedFiveNumbers({{1, 5, 0}, {6, 10, 1}}, 2.5);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->lowerQuartile, 8.5);
  EXPECT_EQ(one->median, 8.5);
  const std::optional<zv::FiveNumbers> two = zv::GroupedFiveNumbers({{1, 5, 1}, {6, 10, 1}}, 2.5);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->lowerQuartile, 3.5);
  EXPECT_EQ(two->median, 3.5);
  EXPECT_EQ(two->upperQuartile, 8.5);
  // Counts past the 16-bit range.
  const std::optional<zv::FiveNumbers> big = zv::GroupedFiveNumbers({{1, 5, 32767}, {6, 10, 32767}}, 2.5);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->count, 65534);
  EXPECT_EQ(big->highest, 8.5);
}

TEST(StatsChartsTest, PieOfAllZeroAndOfLargeTotals) {
  const std::vector<zv::PieWedge> empty = zv::PieWedges({0, 0, 0});
  EXPECT_EQ(empty[0].end, 1);
  EXPECT_EQ(empty[1].end, 1);
  const std::vector<zv::PieWedge> large = zv::PieWedges({32767, 32767});
  EXPECT_EQ(large[0].end, 181);
  EXPECT_EQ(large[1].end, 360);
}

TEST_F(StatsEditorTest, KeepsItsSize) {
  EXPECT_TRUE(zv::test::SizeKept(show(), zv::StatsEditor::FixedWidth, zv::StatsEditor::FixedHeight));
}

TEST_F(StatsEditorTest, ACellPutsTheCalculationsAwayAndLeavesTheChartWindow) {
  show();
  zv::Form<zv::CalcForm>().showWindow();
  zv::Form<zv::Plotform>().showWindow();
  click("Freq(0)");
  EXPECT_FALSE(zv::Form<zv::CalcForm>().isShown());
  EXPECT_TRUE(zv::Form<zv::Plotform>().isShown());
}

}  // namespace
