#include "platform/ChartControl.h"

#include <QLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ChartPrintModule.h"
#include "platform/Clipboard.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

const double Empty = std::numeric_limits<double>::quiet_NaN();

// Colours of series that the pages leave as they are.
const QColor DefaultColours[] = {QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 160, 0),
                                 QColor(255, 160, 0), QColor(160, 0, 160), QColor(0, 160, 160)};

Qt::PenStyle qtPenStyle(int style) {
  switch (style) {
    case ChartControl::PenNull:
      return Qt::NoPen;
    case ChartControl::PenDashed:
      return Qt::DashLine;
    case ChartControl::PenDotted:
      return Qt::DotLine;
    case ChartControl::PenDashDot:
      return Qt::DashDotLine;
    case ChartControl::PenDashDotDot:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

bool isBar(int type) { return type == ChartControl::Bar2d || type == ChartControl::Bar3d; }
bool isArea(int type) { return type == ChartControl::Area2d || type == ChartControl::Area3d; }

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  touch();
}

ChartControl::~ChartControl() = default;

// The chart view is made when the chart is first drawn: a chart never shown costs nothing.
// Null when the chart module cannot be loaded.
QWidget* ChartControl::view() {
  if (!view_) {
    const ChartPrintModule* module = chartPrintModule();
    if (!module) return nullptr;
    view_ = module->makeChartView(this);
    layout()->addWidget(view_);
    // Made while the chart is in view: placed and shown at once, as if it had been there.
    if (isVisible()) {
      layout()->activate();
      view_->show();
    }
  }
  return view_;
}

void ChartControl::touch() {
  dirty_ = true;
  if (refreshQueued_ || !isVisible()) return;  // a hidden chart is drawn when shown
  refreshQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        refreshQueued_ = false;
        if (dirty_ && isVisible()) refresh();
      },
      Qt::QueuedConnection);
}

void ChartControl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (dirty_) refresh();
}

void ChartControl::setRowCount(int rows) {
  if (rows < 0 || rows > 32767) failStep(RunError::InvalidCall);
  labels_.resize(static_cast<std::size_t>(rows));
  for (auto& column : values_) column.resize(static_cast<std::size_t>(rows), Empty);
  row_ = std::clamp(row_, 1, std::max(1, rows));
  breaks_.clear();
  touch();
}

void ChartControl::setFunctionGraph(bool on) {
  functionGraph_ = on;
  touch();
}

void ChartControl::breakAfterRow() {
  cell(row_, column_);  // fails outside the grid
  breaks_.emplace(column_, row_);
  touch();
}

void ChartControl::setColumnCount(int columns) {
  if (columns < 0 || columns > 32767) failStep(RunError::InvalidCall);
  columns_ = columns;
  values_.resize(static_cast<std::size_t>(columns), std::vector<double>(labels_.size(), Empty));
  column_ = std::clamp(column_, 1, std::max(1, columns));
  touch();
}

void ChartControl::setRow(int row) {
  if (row < 1 || row > rowCount()) failStep(RunError::InvalidCall);
  row_ = row;
}

void ChartControl::setColumn(int column) {
  if (column < 1 || column > columns_) failStep(RunError::InvalidCall);
  column_ = column;
}

double& ChartControl::cell(int row, int column) {
  if (row < 1 || row > rowCount() || column < 1 || column > columns_) failStep(RunError::InvalidCall);
  return values_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

double ChartControl::value(int row, int column) const {
  if (row < 1 || row > rowCount() || column < 1 || column > columns_) return Empty;
  return values_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

QString ChartControl::data() const {
  const double v = value(row_, column_);
  return std::isnan(v) ? QString() : QString::number(v, 'g', 15);
}

void ChartControl::setData(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) failStep(RunError::TypeMismatch);
  setDataValue(v);
}

void ChartControl::setDataValue(double v) {
  if (!std::isfinite(v)) failStep(RunError::TypeMismatch);
  cell(row_, column_) = v;
  touch();
}

QString ChartControl::rowLabel() const { return rowLabel(row_); }

QString ChartControl::rowLabel(int row) const {
  if (row < 1 || row > rowCount()) return {};
  return labels_[static_cast<std::size_t>(row - 1)];
}

void ChartControl::setRowLabel(const QString& label) {
  if (row_ < 1 || row_ > rowCount()) failStep(RunError::InvalidCall);
  labels_[static_cast<std::size_t>(row_ - 1)] = label;
  touch();
}

void ChartControl::setChartData(const std::vector<std::vector<QVariant>>& table) {
  std::size_t width = 0;
  for (const auto& row : table) width = std::max(width, row.size());
  const int series = width > 2 ? static_cast<int>(width) - 2 : 0;
  labels_.assign(table.size(), QString());
  values_.assign(static_cast<std::size_t>(series), std::vector<double>(table.size(), Empty));
  columns_ = series;
  for (std::size_t r = 0; r < table.size(); ++r) {
    const auto& row = table[r];
    if (row.size() > 1) labels_[r] = row[1].toString();
    for (int s = 0; s < series; ++s) {
      const std::size_t c = static_cast<std::size_t>(s) + 2;
      if (c >= row.size() || !row[c].isValid() || row[c].isNull()) continue;
      bool ok = false;
      const double v = row[c].toDouble(&ok);
      if (ok && std::isfinite(v)) values_[static_cast<std::size_t>(s)][r] = v;
    }
  }
  row_ = 1;
  column_ = 1;
  touch();
}

QString ChartControl::axisTitle(int axis) const {
  if (axis < 0 || axis > 1) failStep(RunError::InvalidCall);
  return titles_[axis];
}

void ChartControl::setAxisTitle(int axis, const QString& title) {
  if (axis < 0 || axis > 1) failStep(RunError::InvalidCall);
  titles_[axis] = title;
  touch();
}

void ChartControl::checkSeries(int series) const {
  if (series < 1 || series > 32767) failStep(RunError::InvalidCall);
}

ChartControl::Pen ChartControl::seriesPen(int series) const {
  checkSeries(series);
  auto it = pens_.find(series);
  if (it != pens_.end()) return it->second;
  Pen pen;
  pen.colour = DefaultColours[(series - 1) % static_cast<int>(std::size(DefaultColours))];
  return pen;
}

void ChartControl::setSeriesColour(int series, const QColor& colour) {
  Pen pen = seriesPen(series);
  pen.colour = colour;
  pens_[series] = pen;
  touch();
}

void ChartControl::setSeriesPenStyle(int series, int style) {
  if (style < PenNull || style > PenDashDotDot) failStep(RunError::InvalidCall);
  Pen pen = seriesPen(series);
  pen.style = style;
  pens_[series] = pen;
  touch();
}

void ChartControl::setSeriesPenWidth(int series, double width) {
  if (!std::isfinite(width) || width < 0) failStep(RunError::InvalidCall);
  Pen pen = seriesPen(series);
  pen.width = width;
  pens_[series] = pen;
  touch();
}

ChartControl::StatisticLine ChartControl::statisticLine(int series) const {
  checkSeries(series);
  auto it = statistics_.find(series);
  return it == statistics_.end() ? StatisticLine{} : it->second;
}

void ChartControl::setStatisticFlags(int series, int flags) {
  checkSeries(series);
  if (flags < 0 || flags > 31) failStep(RunError::InvalidCall);
  statistics_[series].flags = flags;
  touch();
}

void ChartControl::setStatisticColour(int series, const QColor& colour) {
  checkSeries(series);
  statistics_[series].colour = colour;
  touch();
}

void ChartControl::setStatisticStyle(int series, int statistic, int style) {
  checkSeries(series);
  if (style < PenNull || style > PenDashDotDot) failStep(RunError::InvalidCall);
  statistics_[series].styles[statistic] = style;
  touch();
}

void ChartControl::setCategoryScale(const CategoryScale& scale) {
  if (scale.divisionsPerLabel < 1 || scale.divisionsPerTick < 1) failStep(RunError::InvalidCall);
  scale_ = scale;
  touch();
}

int ChartControl::labelSpacing() const {
  if (!scale_.autoScale) return scale_.divisionsPerLabel;
  return std::max(1, (rowCount() + 9) / 10);
}

void ChartControl::setChartType(int type) {
  static const int known[] = {Bar3d,  Bar2d,  Line3d,        Line2d,        Area3d, Area2d,
                              Step3d, Step2d, Combination3d, Combination2d, Pie2d,  XY2d};
  if (std::find(std::begin(known), std::end(known), type) == std::end(known)) failStep(RunError::InvalidCall);
  chartType_ = type;
  touch();
}

void ChartControl::setTextPoints(double points) {
  if (!std::isfinite(points) || points < 0) failStep(RunError::InvalidCall);
  if (points == textPoints_) return;
  textPoints_ = points;
  touch();
}

// The size the chart is drawn at: its view's, or, before the view has one, the control's (at least
// 320 by 240).
QSize ChartControl::drawnSize() const {
  if (view_ && !view_->size().isEmpty()) return view_->size();
  return size().expandedTo(QSize(320, 240));
}

QImage ChartControl::image() {
  QWidget* chartView = view();
  if (!chartView) return {};
  if (chartView->size().isEmpty()) chartView->resize(drawnSize());
  // A view that was never painted gives its chart its room only when first grabbed, and the axis
  // labels are fitted to that room: drawn once more after it, every copy shows the same chart.
  // Grabbed at this size before, the view has its room already.
  refresh();
  if (chartView->size() != grabbedSize_) {
    chartView->grab();
    refresh();
  }
  grabbedSize_ = chartView->size();
  return chartView->grab().toImage();
}

void ChartControl::editCopy() { ClipboardSetImage(image()); }

ChartPicture ChartControl::picture() const {
  ChartPicture picture;
  picture.drawing_ = std::make_shared<const ChartDrawing>(drawing());
  picture.size_ = drawnSize();
  return picture;
}

void ChartPicture::paint(QPainter& painter, const QRectF& target) const {
  const ChartPrintModule* module = chartPrintModule();
  if (isNull() || !module || size_.isEmpty() || target.isEmpty()) return;
  const int width = size_.width();
  const QSize room(width,
                   std::max(1, static_cast<int>(std::lround(width * target.height() / target.width()))));
  module->paintChart(*drawing_, room, painter, target);
}

void ChartControl::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

namespace {

// The range of the values a chart shows, widened by each value and statistic line.
struct ValueRange {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  // Values outside these take no part (a function graph's far values).
  double lowestKept = -std::numeric_limits<double>::infinity();
  double highestKept = std::numeric_limits<double>::infinity();
  void widen(double v) {
    if (v < lowestKept || v > highestKept) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// The values a function graph's axis keeps: those within ten times the spread of the middle 96%
// of its values beyond that middle. A pole's few huge values fall outside; the steady growth of
// a curve such as Exp(x) stays within but for its last points. With fewer than 20 values all
// are kept.
void keepTheBulk(const std::vector<std::vector<double>>& columns, int rows, ValueRange& range) {
  std::vector<double> values;
  for (const auto& column : columns)
    for (int r = 0; r < rows; ++r)
      if (!std::isnan(column[static_cast<std::size_t>(r)]))
        values.push_back(column[static_cast<std::size_t>(r)]);
  if (values.size() < 20) return;
  std::sort(values.begin(), values.end());
  const std::size_t tail = values.size() / 50;
  const double low = values[tail];
  const double high = values[values.size() - 1 - tail];
  const double spread = high - low;
  range.lowestKept = low - 10 * spread;
  range.highestKept = high + 10 * spread;
}

// The sums over a series' written cells that its statistic lines come from.
struct SeriesSums {
  double n = 0, sum = 0, sumX = 0, sumXX = 0, sumXY = 0;
  // The mean and the sum of squared deviations from it, kept as each value comes (Welford): the sum
  // of squares less n times the mean squared lost every digit of a spread small beside the values
  // (1E12 + x drew its standard deviation lines on the mean).
  double mean = 0, squaredDeviations = 0;
  double minimum = std::numeric_limits<double>::infinity(), maximum = -minimum;
};

// Series s (from 1) of the chart as the module draws it: a bar set, or a line or area through
// its written cells.
ChartDrawing::Item seriesItem(const std::vector<double>& column, int s, int rows, bool bars, int chartType,
                              const ChartControl::Pen& pen) {
  ChartDrawing::Item series;
  series.name = QString::number(s);
  series.colour = pen.colour;
  if (bars) {
    series.kind = ChartDrawing::Item::Bars;
    for (double v : column) series.heights.push_back(std::isnan(v) ? 0.0 : v);
  } else {
    series.kind = isArea(chartType) ? ChartDrawing::Item::Area : ChartDrawing::Item::Line;
    series.pen = QPen(pen.colour, pen.width, qtPenStyle(pen.style));
    for (int r = 0; r < rows; ++r)
      if (!std::isnan(column[static_cast<std::size_t>(r)]))
        series.points.emplace_back(r, column[static_cast<std::size_t>(r)]);
  }
  return series;
}

// A function graph's line cut into the pieces drawn between its empty cells and marked breaks
// ((column, row) pairs, rows from 1).
std::vector<ChartDrawing::Item> brokenAtGaps(const ChartDrawing::Item& line,
                                             const std::vector<double>& column, int s,
                                             const std::set<std::pair<int, int>>& breaks) {
  std::vector<ChartDrawing::Item> pieces;
  ChartDrawing::Item piece = line;
  piece.points.clear();
  const auto endPiece = [&] {
    if (!piece.points.empty()) pieces.push_back(piece);
    piece.points.clear();
  };
  for (std::size_t r = 0; r < column.size(); ++r) {
    if (std::isnan(column[r])) {
      endPiece();
      continue;
    }
    piece.points.emplace_back(static_cast<double>(r), column[r]);
    if (breaks.count({s, static_cast<int>(r) + 1}) != 0) endPiece();
  }
  endPiece();
  return pieces;
}

SeriesSums sumSeries(const std::vector<double>& column, int rows, ValueRange& range) {
  SeriesSums sums;
  for (int r = 0; r < rows; ++r) {
    const double v = column[static_cast<std::size_t>(r)];
    if (std::isnan(v)) continue;
    range.widen(v);
    sums.n += 1;
    sums.sum += v;
    const double before = v - sums.mean;
    sums.mean += before / sums.n;
    sums.squaredDeviations += before * (v - sums.mean);
    sums.sumX += r;
    sums.sumXX += static_cast<double>(r) * r;
    sums.sumXY += r * v;
    sums.minimum = std::min(sums.minimum, v);
    sums.maximum = std::max(sums.maximum, v);
  }
  return sums;
}

// The statistic lines `wanted` asks for over a series with these sums (n > 0), in `colour`.
void addStatisticLines(ChartDrawing& drawing, const ChartControl::StatisticLine& wanted, const QColor& colour,
                       const SeriesSums& sums, int rows, ValueRange& range) {
  auto addLine = [&](int flag, double y0, double y1) {
    ChartDrawing::Item line;
    line.kind = ChartDrawing::Item::Statistic;
    auto style = wanted.styles.find(flag);
    line.pen =
        QPen(colour, 1, qtPenStyle(style == wanted.styles.end() ? ChartControl::PenSolid : style->second));
    line.points = {QPointF(0, y0), QPointF(std::max(0, rows - 1), y1)};
    drawing.items.push_back(std::move(line));
    range.widen(y0);
    range.widen(y1);
  };
  const double n = sums.n;
  const double mean = sums.sum / n;
  if (wanted.flags & ChartControl::StatMinimum)
    addLine(ChartControl::StatMinimum, sums.minimum, sums.minimum);
  if (wanted.flags & ChartControl::StatMaximum)
    addLine(ChartControl::StatMaximum, sums.maximum, sums.maximum);
  if (wanted.flags & ChartControl::StatMean) addLine(ChartControl::StatMean, mean, mean);
  if (wanted.flags & ChartControl::StatStdDev) {
    const double sd = std::sqrt(std::max(0.0, sums.squaredDeviations / n));
    addLine(ChartControl::StatStdDev, mean + sd, mean + sd);
    addLine(ChartControl::StatStdDev, mean - sd, mean - sd);
  }
  if (wanted.flags & ChartControl::StatTrend) {
    const double denominator = n * sums.sumXX - sums.sumX * sums.sumX;
    const double slope = denominator == 0 ? 0 : (n * sums.sumXY - sums.sumX * sums.sum) / denominator;
    const double intercept = (sums.sum - slope * sums.sumX) / n;
    addLine(ChartControl::StatTrend, intercept, intercept + slope * std::max(0, rows - 1));
  }
}

// Category labels every `spacing` rows; labels must be unique on the axis.
void addCategories(ChartDrawing& drawing, const std::vector<QString>& labels, int rows, int spacing) {
  QStringList used;
  for (int r = 0; r < rows; r += spacing) {
    QString label = labels[static_cast<std::size_t>(r)];
    while (used.contains(label)) label += QChar(0x200B);
    used.append(label);
    drawing.categories.emplace_back(label, r);
  }
}

}  // namespace

ChartDrawing ChartControl::drawing() const {
  ChartDrawing drawing;
  const int rows = rowCount();
  const bool bars = isBar(chartType_);
  drawing.bars = bars;
  drawing.xTitle = titles_[0];
  drawing.yTitle = titles_[1];
  drawing.textPoints = textPoints_;

  ValueRange range;
  if (functionGraph_) keepTheBulk(values_, rows, range);
  for (int s = 1; s <= columns_; ++s) {
    const Pen pen = seriesPen(s);
    const std::vector<double>& column = values_[static_cast<std::size_t>(s - 1)];
    ChartDrawing::Item series = seriesItem(column, s, rows, bars, chartType_, pen);
    if (functionGraph_ && series.kind == ChartDrawing::Item::Line) {
      for (ChartDrawing::Item& piece : brokenAtGaps(series, column, s, breaks_))
        drawing.items.push_back(piece);
    } else {
      drawing.items.push_back(std::move(series));
    }
    // The statistic lines that the series asks for, over its written cells.
    const SeriesSums sums = sumSeries(column, rows, range);
    auto stats = statistics_.find(s);
    if (stats == statistics_.end() || stats->second.flags == 0 || sums.n == 0 || rows == 0) continue;
    const StatisticLine& wanted = stats->second;
    addStatisticLines(drawing, wanted, wanted.colour.isValid() ? wanted.colour : pen.colour, sums, rows,
                      range);
  }

  addCategories(drawing, labels_, rows, labelSpacing());
  drawing.xLow = bars ? -0.5 : 0;
  drawing.xHigh = bars ? rows - 0.5 : std::max(1, rows - 1);
  if (range.low > range.high) {
    range.low = 0;
    range.high = 1;
  } else if (range.low == range.high) {
    // A level line stands mid-chart. Far from 0 the margin grows with it: 1 either side of 4 ×
    // 10³⁰ is no span at all in a double, and every tick of it named the same number.
    const double margin = std::max(1.0, std::fabs(range.low) / 1000);
    range.low -= margin;
    range.high += margin;
  }
  drawing.yLow = range.low;
  drawing.yHigh = range.high;
  drawing.yTickText = [](double value) { return SingleText(value); };
  return drawing;
}

void ChartControl::refresh() {
  dirty_ = false;
  QWidget* chartView = view();
  if (!chartView) return;
  chartPrintModule()->drawChart(chartView, drawing());
}

}  // namespace zv
