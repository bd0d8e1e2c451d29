#include "framework/PrintTopic.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "framework/CopyToClipboard.h"
#include "framework/PageReading.h"
#include "framework/PictureBox.h"
#include "framework/Printing.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/ChartControl.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int GraphingSlot = 73;
constexpr int TwipsPerInch = 1440;
constexpr int NotesIndent = 20;
constexpr int LineStep = 200;
constexpr int ParagraphStep = 400;
constexpr int NotesX = 600;
// The most a page's drawing is wide in print: a topic's page, which an A4 sheet holds whole right
// of the margin at x 600.
constexpr int PrintedDrawingWidth = 10650;
constexpr int EditorChartHeight = 9000;  // the most a graph editor's printed chart is high

// Image pixels to a page pixel for a drawing printed as an image: 384 to the inch.
constexpr double DrawingImageScale = 4;
constexpr int PageDotsPerMeter = 3780;  // a page pixel: 96 to the inch

int16_t advance(int16_t y, int step) { return toInt16(static_cast<double>(y) + step); }

QString withoutTrailingBlanks(QString line) {
  int end = line.size();
  while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
  line.truncate(end);
  return line;
}

// The graph editor's three expressions under their captions, as the editor shows them.
void printEquations(PrintPage& page, const FormWindow& editor, int16_t& y) {
  page.setFontSize(9);
  for (int i = 0; i < 3; ++i) {
    const auto* caption = editor.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
    const auto* box = editor.findChild<QLineEdit*>(QStringLiteral("EquationTextBox(%1)").arg(i));
    if (!caption || !box) continue;
    page.printText(NotesX, y, caption->text() + QStringLiteral("  ") + box->text());
    y = advance(y, LineStep);
  }
}

// The twips a chart `size` pixels big takes in `room`: scaled alike both ways, as large as fits.
QSize chartPlace(const QSize& size, const QSize& room) {
  if (size.isEmpty()) return room;
  return size.scaled(room, Qt::KeepAspectRatio);
}

bool isGraphEditor(const FormWindow* form) { return FormName(form) == QLatin1String("GraphEditor"); }

}  // namespace

bool ShowsChart(const FormWindow* form) {
  // The graph editor while its chart shows (its flag DummyTrig1 0).
  if (isGraphEditor(form)) {
    const QVariant flag = form->property("DummyTrig1");
    return flag.isValid() && flag.toInt() == 0;
  }
  if (FormName(form) != QLatin1String("Graphing")) return false;
  const int32_t sub = SubTopic[GraphingSlot];
  return sub >= 2 && sub <= 6;
}

void PaintDrawing(QPainter& painter, const PictureDrawing& drawing, const QRectF& place) {
  if (drawing.pixelSize.isEmpty()) return;
  if (drawing.drawsOver()) {
    painter.save();
    painter.translate(place.topLeft());
    painter.scale(place.width() / drawing.pixelSize.width(), place.height() / drawing.pixelSize.height());
    // What stands past the picture's edges is not seen on the screen, and is not printed either: a
    // text wholly past an edge is left out (a clip would still leave it in the document's text).
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(drawing.pixelSize)), Qt::IntersectClip);
    PictureDrawing shown = drawing;
    shown.log.erase(std::remove_if(shown.log.begin(), shown.log.end(),
                                   [&](const DrawCall& call) {
                                     return call.kind == DrawKind::Text &&
                                            !OnThePage(call, QSizeF(drawing.pixelSize));
                                   }),
                    shown.log.end());
    ReplayDrawing(painter, shown);
    painter.restore();
    return;
  }
  QImage image(drawing.pixelSize * DrawingImageScale, QImage::Format_RGB32);
  image.setDotsPerMeterX(PageDotsPerMeter);
  image.setDotsPerMeterY(PageDotsPerMeter);
  image.setDevicePixelRatio(DrawingImageScale);
  {
    QPainter onImage(&image);
    ReplayDrawing(onImage, drawing);
  }
  painter.drawImage(place, image);
}

void PrintPage::setFont(const QString& name, double points, bool bold, bool italic) {
  fontName_ = name;
  fontSize_ = points;
  bold_ = bold;
  italic_ = italic;
}

void PrintPage::setFontSize(double points) { fontSize_ = points; }

void PrintPage::printText(int x, int y, const QString& text) {
  PrintItem item;
  item.kind = PrintItem::Kind::Text;
  item.x = x;
  item.y = y;
  item.text = text;
  item.fontName = fontName_;
  item.fontSize = fontSize_;
  item.bold = bold_;
  item.italic = italic_;
  items_.push_back(std::move(item));
}

void PrintPage::paintChart(const ChartPicture& chart, int x, int y, int width, int height) {
  PrintItem item;
  item.kind = PrintItem::Kind::Chart;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.chart = chart;
  items_.push_back(std::move(item));
}

void PrintPage::paintDrawing(const PictureDrawing& drawing, int x, int y, int maxWidth) {
  PrintItem item;
  item.kind = PrintItem::Kind::Drawing;
  item.x = x;
  item.y = y;
  item.width = pixelsToTwips(drawing.pixelSize.width());
  item.height = pixelsToTwips(drawing.pixelSize.height());
  if (maxWidth > 0 && item.width > maxWidth) {
    item.height = static_cast<int>(std::lround(static_cast<double>(item.height) * maxWidth / item.width));
    item.width = maxWidth;
  }
  item.drawing = drawing;
  items_.push_back(std::move(item));
}

QStringList PrintPage::texts() const {
  QStringList texts;
  for (const PrintItem& item : items_)
    if (item.kind == PrintItem::Kind::Text) texts << item.text;
  return texts;
}

bool PrintPage::paint(QPagedPaintDevice& device) const {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  paintItems(painter, device);
  return painter.end();
}

void PrintPage::paintItems(QPainter& painter, QPaintDevice& device) const {
  const double sx = static_cast<double>(device.logicalDpiX()) / TwipsPerInch;
  const double sy = static_cast<double>(device.logicalDpiY()) / TwipsPerInch;
  painter.setPen(Qt::black);
  for (const PrintItem& item : items_) {
    const QPointF at(item.x * sx, item.y * sy);
    if (item.kind == PrintItem::Kind::Text) {
      QFont font(item.fontName);
      font.setPointSizeF(item.fontSize);
      font.setBold(item.bold);
      font.setItalic(item.italic);
      painter.setFont(font);
      // The position is the text's top-left corner; QPainter draws on the baseline.
      const QFontMetricsF metrics(painter.font(), &device);
      painter.drawText(at + QPointF(0, metrics.ascent()), item.text);
      continue;
    }
    const QRectF place(at, QSizeF(item.width * sx, item.height * sy));
    if (item.kind == PrintItem::Kind::Drawing) {
      PaintDrawing(painter, item.drawing, place);
    } else {
      painter.save();  // the chart leaves the painter's pen and font as they were
      item.chart.paint(painter, place);
      painter.restore();
    }
  }
}

bool PaintPages(const std::vector<PrintPage>& pages, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) {
      painter.end();
      return false;
    }
    pages[i].paintItems(painter, device);
  }
  return painter.end();
}

QString PrintNotice() { return QStringLiteral("Printed from Zalvetta, the mathematics tutor."); }

PrintPage LayOutTopicPage() {
  FormWindow* form = CurrentForm.get();
  if (!form) failStep(RunError::InvalidCall);
  PrintPage page;
  page.title = form->caption();
  page.setFont(QStringLiteral("Verdana"), 12, false, false);
  page.printText(1000, 650, form->caption());
  page.setFontSize(7);
  page.printText(8000, 950, PrintNotice());

  int16_t y = 1150;
  const bool editor = isGraphEditor(form);
  if (ShowsChart(form)) {
    // The chart as the window shows it (drawn again for printing, for a topic window).
    const ChartPicture chart = WindowChart(form).picture();
    const PictureBox* box = Form<Printing>().Picture1;
    // The editor prints no notes: its chart may take the page's height below it.
    const QSize room(pixelsToTwips(box->width()), editor ? EditorChartHeight : pixelsToTwips(box->height()));
    const QSize place = chartPlace(chart.size(), room);
    page.paintChart(chart, 600, y, place.width(), place.height());
    y = editor ? advance(y, place.height() + ParagraphStep) : int16_t{6500};
  } else {
    // A page wider than the paper takes (the statistics editor's chart) is scaled down to it, and
    // what follows starts below it.
    page.paintDrawing(WindowPicture(form, QStringLiteral("Picture1")).picture().drawing(), 600, y,
                      PrintedDrawingWidth);
    y = advance(y, std::max(8000 - y, page.items().back().height + LineStep));
  }

  // The notes are a topic's; the editor's graphs are told by their expressions.
  if (editor) {
    printEquations(page, *form, y);
    return page;
  }
  for (const QString* text : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
    PrintWrapped(page, *text, 100, y);

  if (CalcAvailable)
    page.paintDrawing(WindowPicture(form, QStringLiteral("Calcbox")).picture().drawing(), 600, y);
  // A topic that offers a chart prints the one last filled, when there is one.
  if (GraphAvailable && !LastChart().isNull()) page.paintChart(LastChart(), 6500, 13000, 4200, 2568);
  return page;
}

void PrintTopic() {
  PrintPage page;
  const bool laidOut = Procedure([&] { page = LayOutTopicPage(); });
  PrintLaidOutPage(laidOut ? &page : nullptr);
}

void PrintLaidOutPage(const PrintPage* page) {
  PrintResult result = PrintResult::Failed;
  if (page) {
    result =
        PrintOnDefaultPrinter([page](QPagedPaintDevice& device) { return page->paint(device); }, page->title);
  }
  if (result == PrintResult::Failed) {
    // The message shows the normal pointer even while the print command holds the hourglass.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    MsgBox(QStringLiteral("There was a problem printing to your printer."), MbOkOnly);
    QGuiApplication::restoreOverrideCursor();
  }
}

QString TakePrintLine(QString& text, int32_t maxChars) {
  // The last blank at a position (from 1) below maxChars.
  const int cut = static_cast<int>(text.lastIndexOf(QLatin1Char(' '), maxChars - 2));
  QString line;
  if (cut >= 0) {
    line = withoutTrailingBlanks(text.left(cut));
    text = text.mid(cut + 1);
  } else {
    // No blank to cut at: the word is broken at the longest line.
    line = text.left(maxChars - 1);
    text = text.mid(maxChars - 1);
  }
  return line;
}

void PrintWrapped(PrintPage& page, const QString& text, int32_t maxChars, int16_t& y) {
  if (maxChars < 2) failStep(RunError::InvalidCall);
  page.setFontSize(9);
  QString rest = QString(NotesIndent, QLatin1Char(' ')) + text;
  while (rest.size() >= maxChars) {
    page.printText(NotesX, y, TakePrintLine(rest, maxChars));
    y = advance(y, LineStep);
  }
  page.printText(NotesX, y, rest);
  y = advance(y, ParagraphStep);
}

}  // namespace zv
