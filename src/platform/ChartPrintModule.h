#pragma once
// Charts and printing live in a module of their own (ChartPrintLibrary.cpp), loaded the first
// time a chart is drawn or a printer is opened, so that the program starts without loading the
// chart and print libraries and what they pull in. Callers use ChartControl, Printer.h and
// Dialogs.h; only those reach the module.
#include <QColor>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Printer.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace zv {

// What a chart draws, worked out from a chart control's data.
struct ChartDrawing {
  struct Item {
    enum Kind { Bars, Line, Area, Statistic } kind = Line;
    QPen pen;
    QColor colour;
    QString name;                 // the series' number (from 1) of a bar set, line or area
    std::vector<QPointF> points;  // of a line, an area's edge or a statistic line
    std::vector<double> heights;  // of a bar set
  };
  std::vector<Item> items;  // in drawing order
  bool bars = false;        // the bar sets are drawn as one series, after the rest
  QString xTitle;
  QString yTitle;
  std::vector<std::pair<QString, double>> categories;  // x axis labels and their places
  double xLow = 0, xHigh = 1;
  double yLow = 0, yHigh = 1;
  double textPoints = 0;  // the axis texts' size; 0 leaves the chart library's own
  // The text of a y axis tick where the chart library's plain digits would run long (a scale past
  // seven whole figures, or stepping by less than 10⁻⁴): the number in standard form. None: the
  // library's own digits throughout.
  std::function<QString(double)> yTickText;
};

// The module's functions.
struct ChartPrintModule {
  QWidget* (*makeChartView)(QWidget* parent);
  void (*drawChart)(QWidget* view, const ChartDrawing& drawing);
  // Draws a chart laid out in `room` (pixels, as a view of that size shows it) into `target` on
  // `painter`, stretched to fill it; its lines, areas and texts are drawn as such on the device.
  void (*paintChart)(const ChartDrawing& drawing, const QSize& room, QPainter& painter, const QRectF& target);
  // A printer for a document: a PDF file when pdfPath is set, else the default printer;
  // null when there is none.
  QPrinter* (*openPrinter)(const QString& pdfPath);
  // Prints one document named `title` on such a printer; without one (or when the default
  // printer is not to be looked for) on the printer that `choose` sets up, Cancelled when it
  // declines. Failed when `paint` fails (the document is then abandoned).
  PrintResult (*printDocument)(const QString& pdfPath, bool lookForDefault, const QString& title,
                               const std::function<bool(QPrinter&)>& choose,
                               const std::function<bool(QPagedPaintDevice&)>& paint);
  bool (*execPrintDialog)(QPrinter& printer, QWidget* parent);
  // Writes what `paint` draws on a picture `size` pixels big (96 to the inch) as an SVG file titled
  // `title`: shapes as vectors, texts as text. False when the file could not be written.
  bool (*writeSvg)(const QString& path, const QString& title, const QSize& size,
                   const std::function<void(QPainter&)>& paint);
};

// The module, loaded on first use; null when it cannot be loaded (a warning says why).
const ChartPrintModule* chartPrintModule();

}  // namespace zv
