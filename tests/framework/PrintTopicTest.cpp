/*
 * Follows a topic's printing from a single paragraph to the finished PDF: how text is cut into
 * lines, which items the laid-out page holds, what those items paint, and what the user is told
 * when printing fails. The wrapping tests need only a PrintPage, while the others first set shared
 * state such as SubTopic, the theory texts, the offer flags and CurrentForm, then read back what
 * LayOutTopicPage or PrintTopic made of it. Where Plotform is made current for SetupChart, the
 * topic window must be made current again before the layout. The chart is shared as well, so the
 * fixture forgets it before and after each test.
 */
#include "framework/PrintTopic.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "SampleTopic.h"
#include "framework/Plotform.h"
#include "framework/Printing.h"
#include "framework/SetupChart.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepFailure.h"
#include "support/RecordingPaintDevice.h"

using namespace zv;
using zvtest::SampleSlot;
using zvtest::SampleTopic;

namespace {

const QString PrintProblem = QStringLiteral("There was a problem printing to your printer.");

// The lines PrintWrapped prints for a paragraph, and the y it hands back from 1000.
struct Wrapped {
  QStringList lines;
  // Goes into PrintWrapped by reference as the start and comes out as the place for whatever
  // follows the paragraph.
  int16_t y = 1000;
};
// Also checks the layout of each line: x 600, font size 9, and 200 twips below the line before.
Wrapped wrap(const QString& text) {
  PrintPage page;
  Wrapped result;
  PrintWrapped(page, text, 100, result.y);
  int lineY = 1000;
  for (const PrintItem& item : page.items()) {
    EXPECT_EQ(item.x, 600);
    EXPECT_EQ(item.y, lineY);
    EXPECT_EQ(item.fontSize, 9);
    lineY += 200;
    result.lines << item.text;
  }
  return result;
}

// What a chart paints into a place on a page at 1200 dpi.
zvtest::PaintRecord paintedChart(const ChartPicture& chart, const QRectF& place) {
  zvtest::RecordingPaintDevice device;
  QPainter painter(&device);
  chart.paint(painter, place);
  painter.end();
  return device.recorded();
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// Holds no blank, so the wrapper sees one word; different letters tell the words of a case apart.
QString letters(int n, char c = 'a') { return QString(n, QLatin1Char(c)); }

// Returns -1 for a file that can't be opened, which keeps a missing PDF apart from one without
// pages. The lookahead leaves out /Pages, the page tree node, which would otherwise be counted
// too. It can only find page objects that stand uncompressed in the file.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString pdf = QString::fromLatin1(file.readAll());
  return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

TEST(PrintWrappedTest, CutsAtTheLastBlankBeforeTheLimit) {
  const QString indent = blanks(20);
  // Positions below count from 1 in the indented text.
  const QString w79 = letters(39) + ' ' + letters(39, 'b');         // 79 characters: one line
  // With the indent this is 20 + 80 = 100 characters, one more than a line may hold, so the cut
  // falls at the blank at 60.
  const QString w80 = letters(39) + ' ' + letters(40, 'b');         // 80: cut at the blank
  const QString crossing = letters(70) + ' ' + letters(20, 'b');    // word runs over 100
  // Only the blank at 99 lies before the limit. The cut uses it up, and the one at 100 stays to
  // open the next line.
  const QString at99and100 = letters(78) + "  " + letters(5, 'b');  // blanks at 99 and 100
  // The cut falls at 99, and the blank at 98, now at the end of the first line, is trimmed away.
  const QString at98and99 = letters(77) + "  " + letters(5, 'b');   // blanks at 98 and 99
  // Only a line that was cut loses its trailing blanks: the empty paragraph keeps its whole
  // indent, while the long word's first line, cut at the indent's last blank, comes out empty.
  const struct {
    const char* name;
    QString text;
    QStringList lines;
  } cases[] = {
      {"empty", "", {indent}},
      {"79", w79, {indent + w79}},
      {"80", w80, {indent + letters(39), letters(40, 'b')}},
      {"crossing", crossing, {indent + letters(70), letters(20, 'b')}},
      {"99 and 100", at99and100, {indent + letters(78), ' ' + letters(5, 'b')}},
      {"98 and 99", at98and99, {indent + letters(77), letters(5, 'b')}},
      // No blank after the indent: the word is broken at 99 characters, never looping.
      {"one long word", letters(150), {"", letters(99), letters(51)}},
  };
  for (const auto& c : cases) {
    // The expectations inside wrap() don't know which case they run for, so the trace adds its
    // index to their failures.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    const Wrapped result = wrap(c.text);
    EXPECT_EQ(result.lines, c.lines) << c.name;
    // Lines are 200 apart and the last is followed by 400: three lines give 1000 + 400 + 400 =
    // 1800, and an empty paragraph still moves y on to 1400.
    EXPECT_EQ(result.y, 1000 + 200 * (c.lines.size() - 1) + 400) << c.name;
  }
}

TEST(PrintWrappedTest, FailsRatherThanLeavingTheTwipsRange) {
  PrintPage page;
  // Leaves room for four lines, at 32000 to 32600; the fifth would stand at 32800, past the 32767
  // an int16_t can hold.
  int16_t y = 32000;
  EXPECT_THROW(PrintWrapped(page, letters(2000), 100, y), StepFailed);
  y = 0;
  // A limit of 1 leaves no room for even one character, so cutting could never get to the end of
  // the text. y is back at 0, so the range can't be the cause.
  EXPECT_THROW(PrintWrapped(page, "text", 1, y), StepFailed);
}

// The graph topic: sub-topics 2 to 6 chart their graph.
class GraphingTopic : public TopicWindow {
 public:
  // The slot, 73, must match the SubTopic entry that the test sets.
  GraphingTopic() : TopicWindow(QStringLiteral("Graphing"), QStringLiteral("GRAPHING"), 73) { createChart(); }
};

class PrintTopicTest : public zvtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ForgetChart();
  }
  // Runs even when an ASSERT has ended the test early, so neither the PDF path nor the chart
  // reaches the next test.
  void TearDown() override {
    setPrinterPdfOutput(QString());
    ForgetChart();
    FrameworkTest::TearDown();
  }
  // A picture or a page's drawing at (x, y).
  static const PrintItem* pictureAt(const PrintPage& page, int x, int y) {
    for (const PrintItem& item : page.items())
      if (item.kind != PrintItem::Kind::Text && item.x == x && item.y == y) return &item;
    // Callers must check for null with ASSERT_NE before they use the item.
    return nullptr;
  }
  // A page's drawing holds its picture's log, size and back colour.
  static void expectDrawingOf(const PrintItem& item, const Picture& picture) {
    EXPECT_EQ(item.kind, PrintItem::Kind::Drawing);
    EXPECT_EQ(item.drawing.pixelSize, picture.pixelSize());
    EXPECT_EQ(QSize(item.width, item.height), picture.pixelSize() * TwipsPerPixel);
    EXPECT_EQ(item.drawing.backColour, picture.backColor());
    // Guards the indexing below. ASSERT leaves only this helper, so the calling test goes on.
    ASSERT_EQ(item.drawing.log.size(), picture.log().size());
    for (std::size_t i = 0; i < picture.log().size(); ++i)
      EXPECT_EQ(item.drawing.log[i].text, picture.log()[i].text);
  }
};

TEST_F(PrintTopicTest, LaysOutCaptionNoticePageNotesCalculationsAndChart) {
  SubTopic[SampleSlot] = 1;
  SampleTopic& window = Form<SampleTopic>();
  TheoryText1 = letters(50) + ' ' + letters(50);  // two lines
  TheoryText2 = TheoryText3 = TheoryText4 = QString();
  // Set after the window is fetched, because SampleTopic's SetUpSubTopic writes both flags itself
  // and turns GraphAvailable off.
  CalcAvailable = GraphAvailable = FlagTrue;
  CurrentForm = &Form<Plotform>();
  SetupChart({{{}, "0", 1.0}, {{}, "1", 2.0}}, {0, 12, 0}, 1, 2, "x", "y");
  CurrentForm = &window;

  const PrintPage page = LayOutTopicPage();
  const std::vector<PrintItem>& items = page.items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].text, window.caption());
  EXPECT_EQ(QPoint(items[0].x, items[0].y), QPoint(1000, 650));
  EXPECT_EQ(items[0].fontName, "Verdana");
  EXPECT_EQ(items[0].fontSize, 12);
  EXPECT_FALSE(items[0].bold);
  EXPECT_EQ(QPoint(items[1].x, items[1].y), QPoint(8000, 950));
  EXPECT_EQ(items[1].fontSize, 7);

  const PrintItem* pagePicture = pictureAt(page, 600, 1150);
  ASSERT_NE(pagePicture, nullptr);
  expectDrawingOf(*pagePicture, window.Picture1->picture());
  EXPECT_EQ(page.title, window.caption());

  // Notes from 8000: two lines, then three empty paragraphs: 8000 + 200 + 4 * 400.
  const QStringList texts = page.texts();
  // texts() leaves out the picture, so entries 0 and 1 are the caption and the notice, and the
  // notes start at 2.
  EXPECT_EQ(texts.mid(2, 2), QStringList({blanks(20) + letters(50), letters(50)}));
  // The sum is 9800: the calculations stand right below the notes, so longer notes push them down.
  const PrintItem* calc = pictureAt(page, 600, 8000 + 200 + 4 * 400);
  ASSERT_NE(calc, nullptr);
  expectDrawingOf(*calc, window.Calcbox->picture());
  const PrintItem* chart = pictureAt(page, 6500, 13000);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->kind, PrintItem::Kind::Chart);
  EXPECT_EQ(QSize(chart->width, chart->height), QSize(4200, 2568));
  // The chart's 4200 by 2568 twips at 1200 dpi, with 1440 twips to the inch. The two charts are
  // compared by the texts they paint into this same place.
  const QRectF place(0, 0, 3500, 2140);
  EXPECT_EQ(paintedChart(chart->chart, place).texts, paintedChart(LastChart(), place).texts);

  // Without those offers, neither is printed.
  CalcAvailable = GraphAvailable = FlagFalse;
  // Caption and notice, the page's picture, and five lines of notes: two from the first paragraph
  // and one for each empty one.
  EXPECT_EQ(LayOutTopicPage().items().size(), 2u + 1u + 5u);
}

TEST_F(PrintTopicTest, TheGraphTopicPrintsAChartOnlyOnItsChartPages) {
  GraphingTopic& graphing = Form<GraphingTopic>();
  CurrentForm = &graphing;
  SetupChart({{{}, "0", 1.0}, {{}, "1", 2.0}}, {0, 12, 0}, 1, 2, "x", "y");
  const QSize box = Form<Printing>().Picture1->size() * TwipsPerPixel;
  // Goes past both ends of the range 2 to 6, so a shifted boundary shows up.
  for (int32_t sub = 0; sub <= 9; ++sub) {
    SubTopic[73] = sub;
    const PrintPage page = LayOutTopicPage();
    const bool chart = sub >= 2 && sub <= 6;
    const PrintItem* top = pictureAt(page, 600, 1150);
    ASSERT_NE(top, nullptr) << sub;
    if (chart) {
      EXPECT_EQ(top->kind, PrintItem::Kind::Chart) << sub;
      EXPECT_EQ(top->chart.size(), LastChart().size()) << sub;
      // As large as the box holds, in the chart's own proportions.
      EXPECT_LE(top->width, box.width()) << sub;
      EXPECT_LE(top->height, box.height()) << sub;
      EXPECT_TRUE(top->width == box.width() || top->height == box.height()) << sub;
      const QSize shown = LastChart().size();
      // Compares the proportions by cross-multiplying, without dividing. One twip of rounding in
      // the height changes the second product by shown.width(), which is therefore the tolerance.
      EXPECT_NEAR(top->width * shown.height(), top->height * shown.width(), shown.width()) << sub;
    } else {
      expectDrawingOf(*top, graphing.Picture1->picture());
    }
    // Item 3 follows the caption, the notice and the top picture. On chart pages the notes start
    // higher up.
    EXPECT_EQ(page.items()[3].y, chart ? 6500 : 8000) << sub;  // the first notes line
  }
}

// A chart printed beside the notes is drawn on the printer: its lines, areas and texts at the
// printer's resolution (no picture of the screen), scaled alike both ways to fill its place.
TEST_F(PrintTopicTest, AChartIsPrintedAsLinesAndTextsScaledWholeIntoItsPlace) {
  SubTopic[SampleSlot] = 1;
  SampleTopic& window = Form<SampleTopic>();
  GraphAvailable = FlagTrue;
  CurrentForm = &Form<Plotform>();
  std::vector<std::vector<QVariant>> table;
  for (int week = 0; week <= 12; ++week)
    table.push_back({{}, QString::number(week), week * 1.5, 20.0 - week});
  SetupChart(table, {0, 12, 9, 0}, 12, 3, "Weeks", "Data");
  CurrentForm = &window;
  const PrintPage page = LayOutTopicPage();

  zvtest::RecordingPaintDevice device;
  QPainter painter(&device);
  page.paintItems(painter, device);
  painter.end();
  const zvtest::PaintRecord& printed = device.recorded();
  // A picture of the screen at about 96 pixels to the inch would fail here; a page without images
  // passes.
  for (const zvtest::RecordedImage& image : printed.images) {
    EXPECT_GE(image.xPpi(device.dpi()), 300);
    EXPECT_GE(image.yPpi(device.dpi()), 300);
  }
  for (const char* title : {"Weeks", "Data"})
    EXPECT_TRUE(printed.texts.contains(QLatin1String(title))) << title;

  // Alone in its place (4200 by 2568 twips at 1200 dpi), the chart reaches its edges and no further,
  // every text scaled alike across and down.
  const QRectF place(6500 * 1200 / 1440.0, 13000 * 1200 / 1440.0, 4200 * 1200 / 1440.0, 2568 * 1200 / 1440.0);
  // In device units the place starts at about (5417, 10833) and measures 3500 by 2140.
  const zvtest::PaintRecord chart = paintedChart(LastChart(), place);
  // Allows one device pixel of rounding on each side.
  EXPECT_TRUE(place.adjusted(-1, -1, 1, 1).contains(chart.bounds))
      << chart.bounds.x() << "," << chart.bounds.y();
  EXPECT_GT(chart.bounds.width(), 0.9 * place.width());
  EXPECT_GT(chart.bounds.height(), 0.9 * place.height());
  // Without any texts the loop below would check nothing and still pass.
  ASSERT_FALSE(chart.textScales.empty());
  for (const QSizeF& scale : chart.textScales) EXPECT_NEAR(scale.width() / scale.height(), 1.0, 0.01);
}

TEST_F(PrintTopicTest, PrintsOnePageWithoutTouchingTheClipboard) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("topic.pdf"));
  setPrinterPdfOutput(path);
  SubTopic[SampleSlot] = 1;
  SampleTopic& window = Form<SampleTopic>();
  window.TheoryButton();
  // Assigned after TheoryButton has run, so this is the text that stands when PrintTopic is
  // called.
  TheoryText2 = QStringLiteral(
      "A second paragraph long enough to be wrapped onto a second line of the printed "
      "page, so that the notes show how lines are cut at their last blank.");
  ClipboardSetText(QStringLiteral("the learner's text"));
  PrintTopic();
  EXPECT_EQ(pdfPageCount(path), 1);
  EXPECT_EQ(ClipboardText(), "the learner's text");
  const QByteArray keep = qgetenv("ZV_KEEP_PRINTED_PDF");  // for looking at the page by eye
  // Must run before dir goes out of scope and deletes the PDF. QFile::copy doesn't overwrite, so
  // an earlier copy has to be removed first.
  if (!keep.isEmpty()) QFile::copy(path, QString::fromLocal8Bit(keep));
}

TEST_F(PrintTopicTest, AFailureTellsTheLearnerAndPrintsNothing) {
  // Has to exist before the first PrintTopic, so that it records both messages.
  MessageBoxRecorder recorder;
  QTemporaryDir dir;
  Form<SampleTopic>();

  // A printer that cannot be written to.
  setPrinterPdfOutput(dir.filePath(QStringLiteral("missing/folder/topic.pdf")));
  PrintTopic();
  // A page that cannot be laid out.
  const QString path = dir.filePath(QStringLiteral("topic.pdf"));
  setPrinterPdfOutput(path);
  // At 99 letters a line this needs over 200 lines. From 8000 in steps of 200 they pass 32767 at
  // the 125th, so the layout fails before a file is made.
  TheoryText1 = letters(20000);
  PrintTopic();
  EXPECT_FALSE(QFile::exists(path));
  TheoryText1.clear();

  ASSERT_EQ(recorder.calls().size(), 2u);
  for (const MessageBoxCall& call : recorder.calls()) {
    EXPECT_EQ(call.text, PrintProblem);
    EXPECT_EQ(call.style, MbOkOnly);
    EXPECT_EQ(call.title, "Zalvetta");
  }
}

}  // namespace
