#include "platform/Printer.h"

#include <QPrinter>

#include "platform/ChartPrintModule.h"

namespace zv {

namespace {
QString& pdfOutput() {
  static QString path;
  return path;
}
}  // namespace

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
  const ChartPrintModule* module = chartPrintModule();
  return std::unique_ptr<QPrinter>(module ? module->openPrinter(pdfOutput()) : nullptr);
}

bool PrintOnDefaultPrinter(const std::function<bool(QPagedPaintDevice&)>& paint) {
  const ChartPrintModule* module = chartPrintModule();
  return module && module->printDocument(pdfOutput(), paint);
}

void setPrinterPdfOutput(const QString& path) { pdfOutput() = path; }

}  // namespace zv
