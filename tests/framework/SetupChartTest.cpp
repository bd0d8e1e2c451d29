#include "framework/SetupChart.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "SampleTopic.h"
#include "framework/Plotform.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/StepFailure.h"
#include "support/RecordingPaintDevice.h"

using namespace zv;

namespace {

// A table of rows + 1 rows: empty column 0, label column 1, then one value per series.
std::vector<std::vector<QVariant>> table(int rows, int series, const QString& label = QString()) {
  std::vector<std::vector<QVariant>> data;
  for (int r = 0; r <= rows; ++r) {
    std::vector<QVariant> row{QVariant(), label.isEmpty() ? QString::number(r - rows / 2) : label};
    for (int s = 1; s <= series; ++s) row.emplace_back(r * s);
    data.push_back(row);
  }
  return data;
}

// The texts a chart prints.
QStringList paintedTexts(const ChartPicture& chart) {
  zvtest::RecordingPaintDevice device;
  QPainter painter(&device);
  chart.paint(painter, QRectF(0, 0, 4000, 2500));
  painter.end();
  return device.recorded().texts;
}

class SetupChartTest : public zvtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ForgetChart();
    CurrentForm = &Form<Plotform>();
  }
  void TearDown() override {
    ForgetChart();
    FrameworkTest::TearDown();
  }
  ChartControl& chart() { return *Form<Plotform>().MSChart1; }
};

TEST_F(SetupChartTest, LabelSpacingFollowsTheRowCount) {
  const struct {
    int16_t rows;
    int spacing;
  } cases[] = {{0, 1}, {20, 1}, {21, 2}, {25, 2}, {35, 4}, {200, 20}, {360, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    SetupChart(table(c.rows, 2), {0, 12, 9, 0}, c.rows, 3, "x", "y");
    const ChartControl::CategoryScale scale = chart().categoryScale();
    EXPECT_FALSE(scale.autoScale) << c.rows;
    EXPECT_EQ(scale.divisionsPerLabel, c.spacing) << c.rows;
    EXPECT_EQ(scale.divisionsPerTick, c.spacing) << c.rows;
    EXPECT_TRUE(scale.labelTick) << c.rows;
    EXPECT_EQ(chart().rowCount(), c.rows + 1) << c.rows;  // one chart row per table row
  }
}

TEST_F(SetupChartTest, FillsDataTitlesAndPaletteColoursKeepingOtherCodes) {
  const QColor before(10, 20, 30);
  for (int s = 1; s <= 4; ++s) chart().setSeriesColour(s, before);
  // Codes 7, 8, 10, 11, 13, 14, negatives and codes above 15 have no colour of their own.
  SetupChart(table(4, 3), {99, 6, 8, 0}, 4, 3, "Weeks", "Data");
  EXPECT_EQ(chart().seriesPen(1).colour, QColor(132, 134, 51));
  EXPECT_EQ(chart().seriesPen(2).colour, before);
  EXPECT_EQ(chart().seriesPen(3).colour, QColor(0, 0, 0));
  EXPECT_EQ(chart().axisTitle(0), "Weeks");
  EXPECT_EQ(chart().axisTitle(1), "Data");
  EXPECT_EQ(chart().rowLabel(1), "-2");
  EXPECT_EQ(chart().rowLabel(5), "2");
  EXPECT_DOUBLE_EQ(chart().value(3, 2), 2 * 2);  // series 2 is column 3 of the table

  for (int32_t code : {7, 8, 10, 11, 13, 14, -1, 16}) EXPECT_FALSE(ChartSeriesColour(code)) << code;
  EXPECT_EQ(ChartSeriesColour(9), QColor(38, 53, 242));
  EXPECT_EQ(ChartSeriesColour(12), QColor(255, 0, 0));
}

TEST_F(SetupChartTest, KeepsTheChartForPrintingWithoutTouchingTheClipboard) {
  ClipboardSetText(QStringLiteral("the learner's text"));
  // Every row labelled alike: the chart still draws.
  SetupChart(table(30, 2, QStringLiteral("Q1")), {0, 1, 2, 0}, 30, 3, "Quarters", "Data");
  EXPECT_EQ(chart().rowLabel(1), "Q1");
  EXPECT_EQ(chart().rowLabel(31), "Q1");
  EXPECT_FALSE(LastChart().isNull());
  EXPECT_EQ(LastChart().size(), chart().size());
  EXPECT_EQ(ClipboardText(), "the learner's text");
  // Kept as it was filled: a later change to the chart is not printed with it.
  chart().setAxisTitle(0, QStringLiteral("Later"));
  const QStringList printed = paintedTexts(LastChart());
  EXPECT_TRUE(printed.contains(QStringLiteral("Quarters"))) << printed.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(printed.contains(QStringLiteral("Later")));

  // Asked for, the copy is the learner's result.
  SetupChart(table(3, 2), {0, 1, 2, 0}, 3, 3, "Quarters", "Data", ChartCopy::ToClipboard);
  EXPECT_EQ(ClipboardImage().convertToFormat(QImage::Format_RGB32),
            chart().image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(SetupChartTest, StopsAtTheFirstRefusedStep) {
  // Too few colour codes: the titles are set, the data is not loaded.
  chart().setChartData(table(2, 1));
  EXPECT_THROW(SetupChart(table(5, 2), {0, 1}, 5, 3, "x", "y"), StepFailed);
  EXPECT_EQ(chart().axisTitle(0), "x");
  EXPECT_EQ(chart().rowCount(), 5);
  EXPECT_TRUE(LastChart().isNull());

  // A window without a chart.
  CurrentForm = &Form<zvtest::SampleTopic>();
  EXPECT_THROW(SetupChart(table(2, 1), {0, 1, 0}, 2, 2, "x", "y"), StepFailed);
}

}  // namespace
