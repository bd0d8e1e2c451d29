#pragma once
// The printer the program prints to: the desktop's default printer, or, in tests and tools, a PDF file.
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace zv {

// A printer ready for a document, or null when there is none to print to
// (no printer installed and no PDF file chosen). The caller ends or abandons the document.
std::unique_ptr<QPrinter> OpenDefaultPrinter();
// Prints one document on that printer: false when there is none or `paint` fails (the
// document is then abandoned).
bool PrintOnDefaultPrinter(const std::function<bool(QPagedPaintDevice&)>& paint);

// While set, OpenDefaultPrinter() writes a PDF file at this path instead of using a printer.
void setPrinterPdfOutput(const QString& path);  // "" restores the real printer

}  // namespace zv
