#include "platform/Printer.h"

#include <QApplication>
#include <QPrinter>

#include "platform/ChartPrintModule.h"
#include "platform/Dialogs.h"

namespace zv {

namespace {
QString& pdfOutput() {
  static QString path;
  return path;
}
bool& noDefaultPrinter() {
  static bool none = false;
  return none;
}
}  // namespace

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
  const ChartPrintModule* module = chartPrintModule();
  if (!module || (noDefaultPrinter() && pdfOutput().isEmpty())) return nullptr;
  return std::unique_ptr<QPrinter>(module->openPrinter(pdfOutput()));
}

PrintResult PrintOnDefaultPrinter(const std::function<bool(QPagedPaintDevice&)>& paint,
                                  const QString& title) {
  const ChartPrintModule* module = chartPrintModule();
  if (!module) return PrintResult::Failed;
  // Without a default printer the learner picks one, or a PDF file, in the standard dialog.
  const auto choose = [](QPrinter& printer) {
    // The dialog shows the normal pointer even while the print command holds the hourglass.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool chosen = ShowPrintDialog(printer);
    QGuiApplication::restoreOverrideCursor();
    return chosen;
  };
  return module->printDocument(pdfOutput(), !noDefaultPrinter(), title, choose, paint);
}

PrintResult PrintWithDialog(const std::function<bool(QPagedPaintDevice&)>& paint, const QString& title) {
  const ChartPrintModule* module = chartPrintModule();
  if (!module) return PrintResult::Failed;
  bool cancelled = false;
  // The dialog is shown on whichever printer the module opened, the default one included.
  const auto dialogThenPaint = [&](QPagedPaintDevice& device) {
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool chosen = ShowPrintDialog(static_cast<QPrinter&>(device));
    QGuiApplication::restoreOverrideCursor();
    if (!chosen) {
      cancelled = true;
      return true;  // nothing painted: no page reaches the printer
    }
    return paint(device);
  };
  const PrintResult result = module->printDocument(
      pdfOutput(), !noDefaultPrinter(), title, [](QPrinter&) { return true; }, dialogThenPaint);
  return cancelled ? PrintResult::Cancelled : result;
}

void setPrinterPdfOutput(const QString& path) { pdfOutput() = path; }

void setNoDefaultPrinter(bool none) { noDefaultPrinter() = none; }

}  // namespace zv
