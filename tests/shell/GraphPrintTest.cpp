// The graphs print and copy: on the graph topic's chart pages and in the graph editor the main
// window offers Print and Copy Page; the printout carries the chart as texts and lines, not as an
// image, the copy the chart's image; the printed chart is the one on screen scaled whole; drawing
// a topic's graph leaves the clipboard alone; the chart's axis texts grow with the page, scaled up
// or maximised.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "framework/PrintTopic.h"
#include "framework/SharedState.h"
#include "framework/WindowRegistration.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "shell/MathsTreeIndex.h"
#include "support/PdfTools.h"
#include "support/PostedEvents.h"
#include "support/RecordingPaintDevice.h"
#include "topics/graphs/Graphing.h"

namespace {

using zv::Graphing;

// The graph topic's first sub-topic's node; its chart pages are sub-topics 2 to 6.
constexpr int FirstGraphingNode = 192;

class GraphPrintTest : public zvtest::StartedMainWindowTest {
 protected:
  void SetUp() override {
    StartedMainWindowTest::SetUp();
    zv::setPrinterPdfOutput(pdf_);
  }
  void TearDown() override {
    zv::setPrinterPdfOutput(QString());
    StartedMainWindowTest::TearDown();
  }
  static Graphing* openGraphing(int subTopic) {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(FirstGraphingNode + subTopic));
    QCoreApplication::processEvents();
    return qobject_cast<Graphing*>(zv::CurrentForm.peek());
  }
  // The main window's toolbar command (1 print, 2 copy, 7 Scale Up), as the learner chooses it.
  QAction& command(int button) const { return *main_->ToolbarButtons[static_cast<std::size_t>(button - 1)]; }
  // What the printout says, its words run together as pdftotext reads them.
  QString printed() {
    QFile::remove(pdf_);
    command(1).trigger();
    QCoreApplication::processEvents();
    return zv::test::PdfText(pdf_);
  }

  QTemporaryDir dir_;
  const QString pdf_ = dir_.filePath(QStringLiteral("graph.pdf"));
};

// The size of each text of a chart drawn at its own size, in points (96 to the inch).
std::vector<std::pair<QString, double>> ChartTextSizes(const zv::ChartControl& chart) {
  const zv::ChartPicture picture = chart.picture();
  zvtest::RecordingPaintDevice device(96);
  {
    QPainter painter(&device);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
  std::vector<std::pair<QString, double>> sizes;
  const zvtest::PaintRecord& record = device.recorded();
  for (qsizetype i = 0; i < record.texts.size(); ++i)
    sizes.emplace_back(record.texts[i], record.textPoints[static_cast<std::size_t>(i)]);
  return sizes;
}

// What the outlines cover.
QRectF OutlineBounds(const std::vector<QPolygonF>& outlines) {
  QRectF bounds;
  for (const QPolygonF& outline : outlines) bounds |= outline.boundingRect();
  return bounds;
}

double TextSize(const zv::ChartControl& chart, const QString& text) {
  for (const auto& [shown, points] : ChartTextSizes(chart))
    if (shown.simplified() == text.simplified()) return points;
  ADD_FAILURE() << "the chart shows no " << text.toStdString();
  return 0;
}

TEST_F(GraphPrintTest, EachChartPagePrintsItsChartAsTextAndLinesAndCopiesItsImage) {
  for (int subTopic = 2; subTopic <= 6; ++subTopic) {
    SCOPED_TRACE(subTopic);
    zv::ClipboardClear();
    Graphing* window = openGraphing(subTopic);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->MSChart1->isVisible());
    // Drawing the graph (opening it, maximising it) leaves the clipboard as it was.
    window->subWindow()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(zv::ClipboardImage().isNull());
    window->subWindow()->showNormal();
    QCoreApplication::processEvents();

    ASSERT_TRUE(command(1).isEnabled());
    ASSERT_TRUE(command(2).isEnabled());
    const QString title = window->MSChart1->axisTitle(0);
    ASSERT_FALSE(title.isEmpty());
    const QString text = printed();
    EXPECT_TRUE(text.simplified().contains(window->caption().simplified())) << text.toStdString();
    // The axis's title and its first and last labels stand on the paper as text.
    EXPECT_TRUE(zv::test::PdfText(pdf_).simplified().contains(title.simplified())) << text.toStdString();
    const zv::ChartControl& chart = *window->MSChart1;
    for (const QString& label : {chart.rowLabel(1).trimmed(), chart.rowLabel(chart.rowCount()).trimmed()})
      EXPECT_TRUE(text.contains(label)) << label.toStdString();
    EXPECT_TRUE(zv::test::PdfImages(pdf_).empty());

    command(2).trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(zv::ClipboardImage().isNull());
  }
}

TEST_F(GraphPrintTest, TheGraphEditorPrintsItsChartAndExpressionsAndCopiesTheChart) {
  zv::ClipboardClear();
  main_->carryOut(zv::CommandId::GraphEditor);
  QCoreApplication::processEvents();
  auto* editor = zv::WindowRegistry::instance().find<zv::GraphEditor>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(zv::CurrentForm.peek(), editor);
  // The editor puts its graphs on the clipboard each time it works them out.
  EXPECT_FALSE(zv::ClipboardImage().isNull());
  ASSERT_TRUE(command(1).isEnabled());
  ASSERT_TRUE(command(2).isEnabled());
  const QString text = printed().simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Range x = x1 to x2"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Equation No. 3. -a * x^2 + b * x + c"))) << text.toStdString();
  EXPECT_TRUE(zv::test::PdfImages(pdf_).empty());
  const QSize size = editor->size();
  zv::ClipboardClear();
  command(2).trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(zv::ClipboardImage().isNull());
  EXPECT_EQ(editor->size(), size);  // printed and copied as it stands

  // The keypad's page has nothing drawn: the page commands wait for the graphs to show again.
  const QAction* save = main_->findChild<QAction*>(QStringLiteral("SavePageAs"));
  ASSERT_NE(save, nullptr);
  for (const bool keypad : {true, false}) {
    editor->Examples->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->Frame->isVisible(), keypad);
    EXPECT_EQ(command(1).isEnabled(), !keypad);
    EXPECT_EQ(command(2).isEnabled(), !keypad);
    EXPECT_EQ(save->isEnabled(), !keypad);
  }
}

// The statistics editor's chart is a page like a topic's: Print (Ctrl+P), Save Page As and Copy
// Page act on it while it shows, and not while its notes cover it.
TEST_F(GraphPrintTest, TheStatisticsEditorPrintsSavesAndCopiesItsChart) {
  main_->carryOut(zv::CommandId::StatsEditor);
  QCoreApplication::processEvents();
  auto* editor = zv::WindowRegistry::instance().find<zv::StatsEditor>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(zv::CurrentForm.peek(), editor);
  const QAction* save = main_->findChild<QAction*>(QStringLiteral("SavePageAs"));
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(command(1).isEnabled());
  ASSERT_TRUE(command(2).isEnabled());
  EXPECT_TRUE(save->isEnabled());
  EXPECT_EQ(command(1).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  const QString text = printed().simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Frequency Polygon."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Data Values"))) << text.toStdString();
  // The chart fills the page: no notes are printed over it.
  EXPECT_FALSE(text.contains(QStringLiteral("frequency polygon charts"))) << text.toStdString();
  // What the screen does not show is not printed: the bar chart's scale label for 11, past the
  // chart's top (its frequencies are 1 to 10, so its scale runs to 10).
  editor->Combo1->setCurrentIndex(2);
  emit editor->Combo1->activated(2);
  QCoreApplication::processEvents();
  const QStringList bars = printed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  EXPECT_TRUE(bars.contains(QStringLiteral("10"))) << bars.join(' ').toStdString();
  EXPECT_FALSE(bars.contains(QStringLiteral("11"))) << bars.join(' ').toStdString();
  // The cumulative chart prints whole: its numbers at the right and its axis at the foot.
  editor->Combo1->setCurrentIndex(5);
  emit editor->Combo1->activated(5);
  QCoreApplication::processEvents();
  const QString cumulative = printed().simplified();
  for (const char* whole :
       {"Upper Quartile \u2248 45.49", "Lower Quartile \u2248 35.17", "80.5", "Class boundaries"})
    EXPECT_TRUE(cumulative.contains(QString::fromUtf8(whole))) << whole << ": " << cumulative.toStdString();
  editor->Combo1->setCurrentIndex(0);
  emit editor->Combo1->activated(0);
  QCoreApplication::processEvents();
  zv::ClipboardClear();
  command(2).trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(zv::ClipboardImage().isNull());

  for (const int page : {1, 2}) {  // the notes, then the chart again
    editor->Toolbar1->actions().at(page - 1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(command(1).isEnabled(), page == 2);
    EXPECT_EQ(command(2).isEnabled(), page == 2);
    EXPECT_EQ(save->isEnabled(), page == 2);
  }
  editor->subWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(command(1).isEnabled());
}

// Closed by its close button with only the start-up windows behind it, the editor takes its page
// commands with it: Print, Copy Page and Save Page As have no page left to act on.
TEST_F(GraphPrintTest, ClosingTheGraphEditorTurnsItsPageCommandsOff) {
  main_->carryOut(zv::CommandId::GraphEditor);
  QCoreApplication::processEvents();
  auto* editor = zv::WindowRegistry::instance().find<zv::GraphEditor>();
  ASSERT_NE(editor, nullptr);
  const QAction* save = main_->findChild<QAction*>(QStringLiteral("SavePageAs"));
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(command(1).isEnabled());
  ASSERT_TRUE(save->isEnabled());

  editor->subWindow()->close();
  QCoreApplication::processEvents();
  zv::test::RunPostedEvents();
  ASSERT_EQ(zv::WindowRegistry::instance().find<zv::GraphEditor>(), nullptr);
  EXPECT_FALSE(command(1).isEnabled());
  EXPECT_FALSE(command(2).isEnabled());
  EXPECT_FALSE(save->isEnabled());
}

// Printed, the chart is the one on screen scaled alike both ways: each point of its lines where the
// screen's is, scaled about one corner by the same factor across and down, with the same texts.
TEST_F(GraphPrintTest, ThePrintedChartIsTheChartOnScreenScaledWhole) {
  const struct {
    const char* name;
    std::function<zv::ChartControl*()> open;
  } cases[] = {
      {"straight line page",
       [] {
         Graphing* window = openGraphing(3);
         return window ? window->MSChart1 : nullptr;
       }},
      {"graph editor",
       [this] {
         main_->carryOut(zv::CommandId::GraphEditor);
         QCoreApplication::processEvents();
         auto* editor = zv::WindowRegistry::instance().find<zv::GraphEditor>();
         return editor ? editor->MSChart1 : nullptr;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::ChartControl* chart = c.open();
    ASSERT_NE(chart, nullptr);
    const zv::ChartPicture picture = chart->picture();
    zvtest::RecordingPaintDevice screen(96);
    {
      QPainter painter(&screen);
      picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    }
    zvtest::RecordingPaintDevice paper;
    {
      QPainter painter(&paper);
      zv::LayOutTopicPage().paintItems(painter, paper);
    }
    for (const QString& text : screen.recorded().texts)
      EXPECT_TRUE(paper.recorded().texts.contains(text)) << text.toStdString();

    // Every line, axis, tick and curve where the screen's is, scaled about one corner by one factor.
    const std::vector<QPolygonF>& shown = screen.recorded().outlines;
    const std::vector<QPolygonF>& printed = paper.recorded().outlines;
    ASSERT_GT(shown.size(), 20u);
    ASSERT_EQ(printed.size(), shown.size());
    const QRectF from = OutlineBounds(shown), to = OutlineBounds(printed);
    const double scale = to.width() / from.width();
    EXPECT_NEAR(to.height() / from.height(), scale, 0.002 * scale);
    const double tolerance = 0.002 * scale * from.height();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ASSERT_EQ(printed[i].size(), shown[i].size()) << i;
      for (qsizetype p = 0; p < shown[i].size(); ++p) {
        const QPointF expected = to.topLeft() + (shown[i][p] - from.topLeft()) * scale;
        EXPECT_NEAR(printed[i][p].x(), expected.x(), tolerance) << i << " " << p;
        EXPECT_NEAR(printed[i][p].y(), expected.y(), tolerance) << i << " " << p;
      }
    }
  }
}

TEST_F(GraphPrintTest, TheChartsAxisTextsGrowWithThePage) {
  Graphing* window = openGraphing(4);
  ASSERT_NE(window, nullptr);
  const QString title = window->MSChart1->axisTitle(0);
  const double first = TextSize(*window->MSChart1, title);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(command(7).isEnabled());
  command(7).trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(zv::Zoom, 2);
  // As the page's texts: a size-8 text is 9 points at the first step, 11 at the next.
  const double scaled = TextSize(*window->MSChart1, title);
  EXPECT_NEAR(scaled / first, 11.0 / 9.0, 0.01);
  window->subWindow()->showMaximized();
  QCoreApplication::processEvents();
  const double magnification = window->Picture1->magnification();
  ASSERT_GT(magnification, 1.1);
  EXPECT_NEAR(TextSize(*window->MSChart1, title) / scaled, magnification, 0.01);
  window->subWindow()->showNormal();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(TextSize(*window->MSChart1, title), scaled);
}

}  // namespace
