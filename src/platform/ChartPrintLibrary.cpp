// The chart and print module (ChartPrintModule.h): the only code that uses the chart and print
// libraries. Loaded by the program on first use, never linked into it.
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ChartPrintModule.h"

namespace zv {

namespace {

QWidget* makeChartView(QWidget* parent) {
  auto* view = new QChartView(new QChart(), parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  return view;
}

// Whether the chart shows one of the axis's labels cut short: the chart library ends a text it
// shortens to fit its room with an ellipsis.
bool showsCutLabel(const QChart& chart, QCategoryAxis& axis) {
  if (chart.scene() == nullptr) return false;
  const QStringList labels = axis.categoriesLabels();
  for (const QGraphicsItem* item : chart.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible()) continue;
    QString shown = text->toPlainText();
    if (shown.endsWith(QLatin1String("...")))
      shown.chop(3);
    else if (shown.endsWith(QChar(0x2026)))
      shown.chop(1);
    else
      continue;
    if (std::any_of(labels.begin(), labels.end(), [&](const QString& l) { return l.startsWith(shown); }))
      return true;
  }
  return false;
}

// The smallest size the category labels are set in.
constexpr double SmallestLabelPoints = 6;

// Category labels too wide for their room would show cut short: they are set a point smaller at a
// time, down to SmallestLabelPoints, until each shows whole.
void fitCategoryLabels(QChart& chart, QCategoryAxis& axis) {
  chart.layout()->activate();
  QFont font = axis.labelsFont();
  while (showsCutLabel(chart, axis) && font.pointSizeF() - 1 >= SmallestLabelPoints) {
    font.setPointSizeF(font.pointSizeF() - 1);
    axis.setLabelsFont(font);
    chart.layout()->invalidate();
    chart.layout()->activate();
  }
}

// The y axis. The chart library writes a tick in plain digits with a decimal more than its step
// needs: on a scale to 10²² its labels ("10000000000000000000000.0") ran past their room and showed
// cut short to "...", and at small steps they run to more zeros than a reader counts. There each
// tick the library's nice numbers place is labelled by the drawing's yTickText instead, in
// standard form.
QValueAxis* makeYAxis(const ChartDrawing& drawing) {
  QValueAxis nice;
  nice.setRange(drawing.yLow, drawing.yHigh);
  nice.applyNiceNumbers();
  const double low = nice.min(), high = nice.max();
  const int ticks = nice.tickCount();
  const double step = ticks > 1 ? (high - low) / (ticks - 1) : 0;
  const bool longDigits = std::max(std::fabs(low), std::fabs(high)) >= 1e7 || (step > 0 && step < 1e-4);
  if (!drawing.yTickText || !longDigits || !(step > 0)) {
    auto* axis = new QValueAxis();
    axis->setRange(drawing.yLow, drawing.yHigh);
    axis->applyNiceNumbers();
    return axis;
  }
  auto* axis = new QCategoryAxis();
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setStartValue(low);
  for (int k = 0; k < ticks; ++k) {
    // The tick at 0 is 0, not the few units of the last place that k steps from `low` leave.
    const double at = k == ticks - 1 ? high : low + k * step;
    axis->append(drawing.yTickText(std::fabs(at) < step * 1e-9 ? 0.0 : at), at);
  }
  axis->setRange(low, high);
  return axis;
}

// A chart built from a drawing, with the category axis whose labels are fitted to its room.
struct BuiltChart {
  QChart* chart = nullptr;
  QCategoryAxis* xAxis = nullptr;
};

BuiltChart buildChart(const ChartDrawing& drawing) {
  auto* chart = new QChart();
  chart->legend()->hide();

  auto* xAxis = new QCategoryAxis();
  xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  xAxis->setTitleText(drawing.xTitle);
  QValueAxis* yAxis = makeYAxis(drawing);
  yAxis->setTitleText(drawing.yTitle);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);

  auto addOnAxes = [&](QAbstractSeries* series) {
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
  };
  QBarSeries* barSeries = drawing.bars ? new QBarSeries() : nullptr;
  for (const ChartDrawing::Item& item : drawing.items) {
    if (item.kind == ChartDrawing::Item::Bars) {
      if (!barSeries) continue;
      auto* set = new QBarSet(item.name);
      set->setColor(item.colour);
      for (double height : item.heights) set->append(height);
      barSeries->append(set);
      continue;
    }
    auto* line = new QLineSeries();
    line->setPen(item.pen);
    for (const QPointF& point : item.points) line->append(point);
    if (item.kind == ChartDrawing::Item::Area) {
      auto* area = new QAreaSeries(line);
      line->setParent(area);  // the area series does not own its line
      area->setColor(item.colour);
      area->setPen(item.pen);
      addOnAxes(area);
    } else {
      addOnAxes(line);
    }
  }
  if (barSeries) addOnAxes(barSeries);

  if (drawing.textPoints > 0) {
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis), static_cast<QAbstractAxis*>(yAxis)}) {
      QFont labels = axis->labelsFont();
      labels.setPointSizeF(drawing.textPoints);
      axis->setLabelsFont(labels);
      QFont title = axis->titleFont();
      title.setPointSizeF(drawing.textPoints);
      axis->setTitleFont(title);
    }
  }
  for (const auto& [label, at] : drawing.categories) xAxis->append(label, at);
  xAxis->setRange(drawing.xLow, drawing.xHigh);
  return {chart, xAxis};
}

void drawChart(QWidget* widget, const ChartDrawing& drawing) {
  auto* view = static_cast<QChartView*>(widget);
  const BuiltChart built = buildChart(drawing);
  QChart* old = view->chart();
  view->setChart(built.chart);
  delete old;
  fitCategoryLabels(*built.chart, *built.xAxis);
}

// The chart is laid out in `room` as a view of that size lays it out, and its scene is drawn on the
// painter: its lines, areas and texts reach the device as such, however fine its resolution.
void paintChart(const ChartDrawing& drawing, const QSize& room, QPainter& painter, const QRectF& target) {
  if (room.isEmpty() || target.isEmpty()) return;
  QGraphicsScene scene;
  const BuiltChart built = buildChart(drawing);
  scene.addItem(built.chart);  // the scene owns the chart
  built.chart->resize(room);
  fitCategoryLabels(*built.chart, *built.xAxis);
  const QRectF source(QPointF(0, 0), QSizeF(room));
  scene.setSceneRect(source);
  scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}

QPrinter* openPrinter(const QString& pdfPath) {
  if (!pdfPath.isEmpty()) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    return printer.release();
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) return nullptr;
  return printer.release();
}

PrintResult printDocument(const QString& pdfPath, bool lookForDefault, const QString& title,
                          const std::function<bool(QPrinter&)>& choose,
                          const std::function<bool(QPagedPaintDevice&)>& paint) {
  std::unique_ptr<QPrinter> printer(pdfPath.isEmpty() && !lookForDefault ? nullptr : openPrinter(pdfPath));
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!choose(*printer)) return PrintResult::Cancelled;
  }
  printer->setDocName(title);
  if (paint(*printer)) return PrintResult::Printed;
  printer->abort();
  return PrintResult::Failed;
}

bool execPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool writeSvg(const QString& path, const QString& title, const QSize& size,
              const std::function<void(QPainter&)>& paint) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setTitle(title);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(96);
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  paint(painter);
  // The generator writes the file as the painter ends; a file that cannot be opened is not there.
  return painter.end() && QFileInfo(path).size() > 0;
}

const ChartPrintModule kModule = {makeChartView, drawChart,       paintChart, openPrinter,
                                  printDocument, execPrintDialog, writeSvg};

}  // namespace

}  // namespace zv

extern "C" Q_DECL_EXPORT const zv::ChartPrintModule* zvChartPrintModule() { return &zv::kModule; }
