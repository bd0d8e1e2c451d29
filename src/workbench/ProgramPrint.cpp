#include "workbench/ProgramPrint.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "platform/Runtime.h"

namespace zv {

namespace {

constexpr int WrapStep = 200;
constexpr int32_t WrapChars = 100;
constexpr int WrapPadding = 20;

// The printer as the printout drives it: a font size, and a position that each printed line
// moves down by its height; a line that would pass the bottom starts a new page.
class ProgramPrintout {
 public:
  std::vector<PrintPage> pages;

  ProgramPrintout() { newPage(); }

  // Prints at (x, y); y moves to the new page's top when the line does not fit. The printer's
  // position is then just below the line.
  void printAt(int x, int& y, const QString& text) {
    if (y + PrintLineHeight(size_) > ProgramPrintBottom && y > ProgramPrintPageTop) {
      newPage();
      y = ProgramPrintPageTop;
    }
    pages.back().printText(x, y, text);
    y_ = y + PrintLineHeight(size_);
  }
  void setFontSize(double points) {
    size_ = points;
    pages.back().setFontSize(points);
  }
  int position() const { return y_; }
  void moveTo(int y) { y_ = y; }

  // A body line at the printer's position.
  void printLine(QString line) {
    if (line.contains(QLatin1String("REM"))) WrapPrintLine(line, WrapChars, y_, ProgramPrintLeft);
    int y = y_;
    printAt(ProgramPrintLeft, y, line);
  }

  // Prints the front of a long comment line in pieces 200 twips apart at x, from y (a copy:
  // the caller reads the printer's position afterwards), leaving the rest, shorter than
  // maxChars, in text.
  void WrapPrintLine(QString& text, int32_t maxChars, int y, int x) {
    setFontSize(9);
    text += QString(WrapPadding, QLatin1Char(' '));
    while (text.size() >= maxChars) {
      const QString piece = TakePrintLine(text, maxChars);
      printAt(x, y, piece);
      y += WrapStep;
    }
  }

 private:
  void newPage() {
    pages.emplace_back();
    pages.back().setFont(QStringLiteral("Arial"), size_, false, false);
  }
  double size_ = 10;
  int y_ = 0;
};

}  // namespace

int PrintLineHeight(double points) { return static_cast<int>(std::lround(points * 23)); }

std::vector<PrintPage> LayOutProgramPrint(const QString& caption, const QString& text, bool runPane,
                                          const QDateTime& when) {
  ProgramPrintout out;
  int y = 650;
  out.printAt(ProgramPrintLeft, y, PrintNotice());
  y = 1250;
  out.printAt(ProgramPrintLeft, y, caption);
  const QLocale locale = QLocale::system();
  y = 1550;
  out.printAt(6500, y,
              QStringLiteral("Date: ") + locale.toString(when.date(), QLocale::ShortFormat) +
                  QStringLiteral("    Time: ") + locale.toString(when.time(), QLocale::ShortFormat));
  out.moveTo(ProgramPrintBodyTop);
  QString body = Trim(text);
  if (runPane) body += QStringLiteral("\r\n");
  for (const QString& line : body.split(QStringLiteral("\r\n"))) out.printLine(line);
  return std::move(out.pages);
}

}  // namespace zv
