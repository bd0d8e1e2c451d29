#pragma once
// The chart filler: loads a table into the chart (MSChart1) of CurrentForm, colours its series,
// titles its axes and spaces its category labels. The framework keeps the finished chart
// (LastChart) for printing, so filling a chart never touches the learner's clipboard unless the
// caller asks for it.
#include <QColor>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

class ChartControl;
class ChartPicture;
class FormWindow;
class PictureBox;

// Whether SetupChart also puts the finished chart on the system clipboard.
enum class ChartCopy { KeepOnly, ToClipboard };

// data: rows + 1 rows of columns + 1 cells; column 0 empty, column 1 the row label, column c
// (2 to columns) series c - 1. colours: element c (1 to columns) the colour code of series c.
// Fails with StepFailed at the first refused step (no chart on CurrentForm, a negative count,
// a colour index outside `colours`); what was set before stays.
void SetupChart(const std::vector<std::vector<QVariant>>& data, const std::vector<int16_t>& colours,
                int16_t rows, int16_t columns, const QString& xTitle, const QString& yTitle,
                ChartCopy copy = ChartCopy::KeepOnly);

// The series colour of a colour code, or none for a code that leaves the series as it is.
std::optional<QColor> ChartSeriesColour(int32_t code);

// Labels on every d-th category: 1, or CInt(rows / 10) above 20 rows, 90 for 360 rows.
int16_t CategoryLabelSpacing(int32_t rowCount);

// The chart control a window carries as MSChart1 (topic windows, the chart window, or a
// child ChartControl named "MSChart1"); fails (error 5) when there is none.
ChartControl& WindowChart(FormWindow* window);

// Sets the chart's axis texts at the points of the page's size-8 texts (9 and the zoom step),
// magnified as the page is shown: a chart standing on `page` reads as the page's own texts.
void SizeChartTextToPage(ChartControl& chart, const PictureBox& page);

// The chart SetupChart filled last, as it was then (null before the first), and forgetting it.
const ChartPicture& LastChart();
void ForgetChart();

}  // namespace zv
