// The chart and print module (ChartPrintModule.h): the only code that uses the chart and print
// libraries. Loaded by the program on first use, never linked into it.
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QValueAxis>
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

void drawChart(QWidget* widget, const ChartDrawing& drawing) {
  auto* view = static_cast<QChartView*>(widget);
  auto* chart = new QChart();
  chart->legend()->hide();

  auto* xAxis = new QCategoryAxis();
  xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  xAxis->setTitleText(drawing.xTitle);
  auto* yAxis = new QValueAxis();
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

  for (const auto& [label, at] : drawing.categories) xAxis->append(label, at);
  xAxis->setRange(drawing.xLow, drawing.xHigh);
  yAxis->setRange(drawing.yLow, drawing.yHigh);
  yAxis->applyNiceNumbers();

  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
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

const ChartPrintModule kModule = {makeChartView, drawChart, openPrinter, printDocument, execPrintDialog};

}  // namespace

}  // namespace zv

extern "C" Q_DECL_EXPORT const zv::ChartPrintModule* zvChartPrintModule() { return &zv::kModule; }
