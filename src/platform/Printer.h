#pragma once
// The printer the program prints to: the desktop's default printer, the one the learner picks in
// the print dialog when there is no default, or, in tests and tools, a PDF file.
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace zv {

// A printer ready for a document, or null when there is none to print to
// (no printer installed and no PDF file chosen). The caller ends or abandons the document.
std::unique_ptr<QPrinter> OpenDefaultPrinter();

enum class PrintResult { Printed, Cancelled, Failed };
// Prints one document on the default printer. Without one, the print dialog (Dialogs.h) lets
// the learner choose a printer or a PDF file; Cancel there prints nothing (Cancelled). Failed
// when no printer could be opened or `paint` fails (the document is then abandoned). `title` names
// the document (a PDF's title).
PrintResult PrintOnDefaultPrinter(const std::function<bool(QPagedPaintDevice&)>& paint,
                                  const QString& title = QString());

// Shows the print dialog on the default printer (or, without one, on a printer the learner
// picks there) and then prints one document named `title` on it. Cancelled when the learner
// cancels the dialog; Failed when no printer could be opened or `paint` fails.
PrintResult PrintWithDialog(const std::function<bool(QPagedPaintDevice&)>& paint,
                            const QString& title = QString());

// While set, OpenDefaultPrinter() writes a PDF file at this path instead of using a printer.
void setPrinterPdfOutput(const QString& path);  // "" restores the real printer
// While set, the desktop's default printer is not looked for, as on a machine without one.
void setNoDefaultPrinter(bool none);

}  // namespace zv
