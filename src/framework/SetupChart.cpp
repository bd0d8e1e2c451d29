/*
 * Fills the current window's chart from a table and keeps a picture of the result for printing.
 * SetupChart finds the control through WindowChart, sets the counts before the colours and scale
 * that read them back, loads the data, and only then takes the picture. That picture is one static
 * object which LastChart returns by reference, so the next fill or ForgetChart changes what a
 * holder of the reference sees.
 */
#include "framework/SetupChart.h"

#include <cmath>

#include "framework/PictureBox.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

ChartPicture& keptChart() {
  static ChartPicture chart;
  return chart;
}

}  // namespace

std::optional<QColor> ChartSeriesColour(int32_t code) {
  switch (code) {
    case 0:
      return QColor(0, 0, 0);
    case 1:
      return QColor(5, 13, 168);
    case 2:
      return QColor(65, 196, 57);
    case 3:
      return QColor(75, 129, 95);
    case 4:
      return QColor(137, 3, 17);
    case 5:
      return QColor(139, 48, 169);
    case 6:
      return QColor(132, 134, 51);
    case 9:
      return QColor(38, 53, 242);
    case 12:
      return QColor(255, 0, 0);
    case 15:
      return QColor(255, 255, 255);
    default:
      return std::nullopt;
  }
}

// The 360 case is tested first, since the general rule would give 36. 25 rows give 2.5 and so 2;
// 35 give 3.5 and so 4.
int16_t CategoryLabelSpacing(int32_t rowCount) {
  if (rowCount == 360) return 90;
  if (rowCount > 20) return toInt16(rowCount / 10.0);  // a half goes to the even neighbour
  return 1;
}

// A null window fails both casts and skips the search by name, so it ends in the same failure as a
// window without a chart.
ChartControl& WindowChart(FormWindow* window) {
  ChartControl* chart = nullptr;
  if (auto* topic = dynamic_cast<TopicWindow*>(window)) {
    chart = topic->MSChart1;
  } else if (auto* plot = dynamic_cast<Plotform*>(window)) {
    chart = plot->MSChart1;
  } else if (window) {
    chart = window->findChild<ChartControl*>(QStringLiteral("MSChart1"));
  }
  if (!chart) failStep(RunError::InvalidCall);
  return *chart;
}

void SetupChart(const std::vector<std::vector<QVariant>>& data, const std::vector<int16_t>& colours,
                int16_t rows, int16_t columns, const QString& xTitle, const QString& yTitle, ChartCopy copy) {
  ChartControl& chart = WindowChart(CurrentForm.get());
  chart.setRowCount(rows);
  chart.setColumnCount(columns);
  chart.setAxisTitle(0, xTitle);
  chart.setAxisTitle(1, yTitle);
  for (int c = 1; c <= chart.columnCount(); ++c) {
    // Series count from 1, so element 0 of colours is not read; a code without a colour, such as
    // 7, skips the call.
    if (const auto colour = ChartSeriesColour(checkedAt(colours, c))) chart.setSeriesColour(c, *colour);
  }
  const int16_t spacing = CategoryLabelSpacing(chart.rowCount());
  ChartControl::CategoryScale scale;
  scale.autoScale = false;
  scale.divisionsPerLabel = spacing;
  scale.divisionsPerTick = spacing;
  scale.labelTick = true;
  chart.setCategoryScale(scale);
  chart.setChartData(data);
  // Kept for printing; the clipboard only when the caller makes the copy the learner's result.
  keptChart() = chart.picture();
  if (copy == ChartCopy::ToClipboard) ClipboardSetImage(chart.image());
}

// At Zoom 0 and magnification 2 the size is 9 * 2 = 18 points; a zero, negative or non-finite
// result leaves the texts as they were.
void SizeChartTextToPage(ChartControl& chart, const PictureBox& page) {
  // Checked here, the size is one the chart takes: setting it cannot fail.
  const double points = (9 + std::nearbyint(Zoom)) * page.magnification();
  if (std::isfinite(points) && points > 0) chart.setTextPoints(points);
}

const ChartPicture& LastChart() { return keptChart(); }

void ForgetChart() { keptChart() = ChartPicture(); }

}  // namespace zv
