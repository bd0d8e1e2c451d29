#pragma once
// Printing a topic: one page with the current window's caption, a notice line, its page
// picture (or, for the graph topic's chart pages, its chart), the four notes paragraphs
// word-wrapped, its calculation page when it offers one and its chart when it offers one.
// The graph editor prints its chart and, in place of notes, its three expressions.
//
// The page is first laid out as a list of items in twips from the top-left of the printable
// area, and only then painted: a failure while laying it out never starts a document, so no
// partial page reaches the printer. Printing never reads or clears the clipboard; a chart shown
// in place of the page is the window's own, in its own proportions; the chart a topic offers
// beside its page is the one the chart filler kept (SetupChart.h); each is drawn again on the
// printer.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/ChartControl.h"
#include "platform/Picture.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QRectF;

namespace zv {

class FormWindow;

// One item of a printed page. Positions and sizes in twips.
struct PrintItem {
  // A page's drawing or a chart, each drawn again on the printer.
  enum class Kind { Text, Drawing, Chart };
  Kind kind = Kind::Text;
  int x = 0, y = 0;
  int width = 0, height = 0;  // drawings and charts: the size drawn
  QString text;
  QString fontName;
  double fontSize = 0;
  bool bold = false, italic = false;
  PictureDrawing drawing;
  ChartPicture chart;
};

// A page being laid out, with a printer's font state.
class PrintPage {
 public:
  void setFont(const QString& name, double points, bool bold, bool italic);
  void setFontSize(double points);
  // Text with its top-left at (x, y), in the current font.
  void printText(int x, int y, const QString& text);
  // A page's drawing at (x, y), a page pixel to 15 twips: its shapes and texts drawn on the
  // printer, or, for a drawing in modes that read the picture, an image of it at 384 to the inch.
  // A drawing wider than `maxWidth` twips (when given) is drawn scaled down whole to that width.
  void paintDrawing(const PictureDrawing& drawing, int x, int y, int maxWidth = 0);
  // A chart at (x, y), width by height: its lines, areas and texts drawn on the printer, the chart
  // scaled whole (ChartPicture::paint).
  void paintChart(const ChartPicture& chart, int x, int y, int width, int height);

  const std::vector<PrintItem>& items() const { return items_; }
  QStringList texts() const;

  // Paints the page on a printer as one page. False when painting could not start or finish.
  bool paint(QPagedPaintDevice& device) const;
  // The document's title: the window's caption.
  QString title;
  // Paints the items on a painter that is painting on `device`.
  void paintItems(QPainter& painter, QPaintDevice& device) const;

 private:
  std::vector<PrintItem> items_;
  QString fontName_ = QStringLiteral("Verdana");
  double fontSize_ = 10;
  bool bold_ = false, italic_ = false;
};

// Whether the window shows a chart in place of its page: the graph topic's chart sub-topics, and
// the graph editor while its chart shows.
bool ShowsChart(const FormWindow* form);

// Draws a page's drawing into `place` on `painter`: its shapes and texts drawn again on the device,
// or, for a drawing in modes that read the picture, an image of it at 384 to the inch.
void PaintDrawing(QPainter& painter, const PictureDrawing& drawing, const QRectF& place);

// The notice line printed under the caption.
QString PrintNotice();

// Lays out the page of CurrentForm. Fails with StepFailed (no current window, a window
// without Picture1, a page past the 16-bit twips range).
PrintPage LayOutTopicPage();

// Prints the page of CurrentForm on the default printer. Any failure (no printer, a page that
// cannot be laid out or painted) prints nothing and tells the learner "There was a problem
// printing to your printer."; PrintTopic itself always returns normally.
void PrintTopic();
// Prints a page laid out earlier (none: its layout failed), as PrintTopic does, so that a window
// laid out for printing can be restored before the print dialog shows.
void PrintLaidOutPage(const PrintPage* page);

// Paints pages as one document, each on a page of its own. False when painting could not
// start, a new page could not be begun, or painting could not finish.
bool PaintPages(const std::vector<PrintPage>& pages, QPagedPaintDevice& device);

// Takes the next printed line off the front of `text` (at least maxChars long, maxChars at
// least 2): the characters before its last blank before position maxChars, trailing blanks
// dropped, with that blank; or, when there is no such blank, its first maxChars - 1
// characters. What follows the cut stays in text.
QString TakePrintLine(QString& text, int32_t maxChars);

// One notes paragraph in 9-point type: indented by 20 blanks, lines of at most maxChars - 1
// characters cut at the last blank before position maxChars (trailing blanks dropped), each
// at x 600, 200 twips apart; y is the first line's y on entry and the next paragraph's (400
// below the last line) on return. A stretch with no such blank is cut hard at maxChars - 1.
// Fails (error 6) when y would leave the 16-bit range; maxChars below 2 fails (error 5).
void PrintWrapped(PrintPage& page, const QString& text, int32_t maxChars, int16_t& y);

}  // namespace zv
