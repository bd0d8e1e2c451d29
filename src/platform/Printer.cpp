#include "platform/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zv {

namespace {
QString& pdfOutput() {
  static QString path;
  return path;
}
}  // namespace

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
  if (!pdfOutput().isEmpty()) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfOutput());
    return printer;
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) return nullptr;
  return printer;
}

void setPrinterPdfOutput(const QString& path) { pdfOutput() = path; }

}  // namespace zv
