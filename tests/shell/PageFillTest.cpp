// A topic's page in the real main window as the learner makes room for it: maximised or dragged
// larger, the page is drawn again magnified to fill the window, its draw log and inputs as they
// were; restored, it comes back; left for another window and activated again, it is as drawn.
// Printed, the page is drawn again on the printer (its texts as text, a drawing in XOR modes as an
// image at the printer's resolution); copied, its texts go beside its image.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "editors/GraphEditor.h"
#include "framework/CopyToClipboard.h"
#include "framework/PrintTopic.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/TopicWindow.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "shell/MathsTreeIndex.h"
#include "support/PdfTools.h"
#include "support/RecordingPaintDevice.h"
#include "topics/arithmetic/Fractions.h"
#include "topics/graphs/Graphing.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"
#include "trainer/Instr_1.h"

namespace {

using zv::DrawCall;
using zv::Form;
using zv::Fractions;
using zvtest::MovingAverageNode;
using zvtest::ProperAndImproperFractionsNode;
using zvtest::StraightLineGraphNode;

constexpr int CubeNode = 127;

// How many pictures a PDF file holds, read from its bytes.
int pdfImageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(file.readAll().count("/Subtype /Image"));
}

// What a test compares of a draw log: every call's kind, points in units and pixels, and text.
QStringList logLines(const zv::Picture& picture) {
  QStringList lines;
  for (const DrawCall& c : picture.log())
    lines << QStringLiteral("%1 %2,%3 %4,%5 %6,%7 %8,%9 %10")
                 .arg(static_cast<int>(c.kind))
                 .arg(c.x)
                 .arg(c.y)
                 .arg(c.x2)
                 .arg(c.y2)
                 .arg(c.px)
                 .arg(c.py)
                 .arg(c.px2)
                 .arg(c.py2)
                 .arg(c.text);
  return lines;
}

class PageFillTest : public zvtest::StartedMainWindowTest {
 protected:
  QSize mainSize() const override { return {1600, 1000}; }
  void TearDown() override {
    zv::setPrinterPdfOutput(QString());
    StartedMainWindowTest::TearDown();
  }
  Fractions& openFractions() {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(ProperAndImproperFractionsNode));
    QCoreApplication::processEvents();
    Fractions* window = zv::WindowRegistry::instance().find<Fractions>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The room the page has: the window's inside less the margins and the input panel's band.
  static QSize pageRoom(const Fractions& window) { return {window.width() - 15, window.height() - 100}; }
};

TEST_F(PageFillTest, MaximisedThePageFillsItsWindowAndRestoredItComesBack) {
  Fractions& window = openFractions();
  zv::PictureBox& page = *window.Picture1;
  const QSize pagePixels = page.picture().pixelSize();
  const QStringList drawn = logLines(page.picture());
  const QRect button = window.SelectButton(0).geometry();
  ASSERT_EQ(page.size(), pagePixels);
  ASSERT_EQ(page.magnification(), 1);

  window.subWindow()->showMaximized();
  QCoreApplication::processEvents();
  const QSize room = pageRoom(window);
  const double magnification = page.magnification();
  EXPECT_GT(magnification, 1.5);
  // The largest magnification that fits: the binding side filled, the other within the room.
  EXPECT_LE(page.width(), room.width());
  EXPECT_LE(page.height(), room.height());
  EXPECT_TRUE(std::abs(page.width() - room.width()) <= 1 || std::abs(page.height() - room.height()) <= 1)
      << page.width() << "x" << page.height() << " in " << room.width() << "x" << room.height();
  EXPECT_NEAR(page.width(), pagePixels.width() * magnification, 1);
  EXPECT_NEAR(page.height(), pagePixels.height() * magnification, 1);
  // Drawn again at that size, not stretched: the same calls, an image of as many pixels as shown.
  EXPECT_EQ(page.picture().pixelSize(), pagePixels);
  EXPECT_EQ(logLines(page.picture()), drawn);
  EXPECT_NEAR(page.picture().image().width(), page.width() * page.devicePixelRatioF(), 1);
  EXPECT_NEAR(page.picture().image().height(), page.height() * page.devicePixelRatioF(), 1);
  // The inputs stay in their panel, which follows the page.
  EXPECT_EQ(window.Panel3D1->y(), page.height() + 20);
  EXPECT_EQ(window.SelectButton(0).geometry(), button);
  EXPECT_TRUE(window.SelectButton(0).isVisible());

  window.subWindow()->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(page.magnification(), 1);
  EXPECT_EQ(page.size(), pagePixels);
  EXPECT_EQ(logLines(page.picture()), drawn);
}

TEST_F(PageFillTest, ScaleUpAndDownKeepTheirStepsWhileTheWindowIsMaximised) {
  Fractions& window = openFractions();
  // Scaled up as a window of its own size, for comparison.
  zv::ToolbarCommand(zv::CommandId::ScaleUp);
  const QSize scaledUp = window.Picture1->picture().pixelSize();
  const QStringList drawnScaledUp = logLines(window.Picture1->picture());
  zv::ToolbarCommand(zv::CommandId::ScaleDown);
  const QSize normal = window.Picture1->picture().pixelSize();

  window.subWindow()->showMaximized();
  QCoreApplication::processEvents();
  zv::ToolbarCommand(zv::CommandId::ScaleUp);
  EXPECT_EQ(zv::Zoom, 2);
  EXPECT_TRUE(window.subWindow()->isMaximized());
  EXPECT_EQ(window.Picture1->picture().pixelSize(), scaledUp);
  EXPECT_EQ(logLines(window.Picture1->picture()), drawnScaledUp);
  const QSize room = pageRoom(window);
  EXPECT_TRUE(std::abs(window.Picture1->width() - room.width()) <= 1 ||
              std::abs(window.Picture1->height() - room.height()) <= 1);

  zv::ToolbarCommand(zv::CommandId::ScaleDown);
  EXPECT_EQ(zv::Zoom, 0);
  EXPECT_EQ(window.Picture1->picture().pixelSize(), normal);
  // Restored, the window has the size the last step gave it.
  window.subWindow()->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Picture1->magnification(), 1);
  EXPECT_EQ(window.Picture1->size(), normal);
}

TEST_F(PageFillTest, DraggingTheFrameMagnifiesThePageBothWays) {
  Fractions& window = openFractions();
  const QSize pagePixels = window.Picture1->picture().pixelSize();
  const QStringList drawn = logLines(window.Picture1->picture());
  const QSize frame = window.subWindow()->size();
  for (const double factor : {1.5, 0.8}) {
    SCOPED_TRACE(factor);
    window.subWindow()->resize(frame * factor);  // as the learner's drag does
    QCoreApplication::processEvents();
    const QSize room = pageRoom(window);
    const double expected = std::min(static_cast<double>(room.width()) / pagePixels.width(),
                                     static_cast<double>(room.height()) / pagePixels.height());
    EXPECT_NEAR(window.Picture1->magnification(), expected, 1e-9);
    EXPECT_EQ(window.Picture1->picture().pixelSize(), pagePixels);
    EXPECT_EQ(logLines(window.Picture1->picture()), drawn);
  }
}

// What a page placed on itself (the chart of a graph, the aeroplane of the locus) is magnified with
// the page: maximised, it stands on the same spot of the page at the page's magnification, and
// restored it comes back exactly, however often the window is maximised and restored.
TEST_F(PageFillTest, WhatAPagePlacedOnItMovesAndGrowsWithThePage) {
  // The learner drops the bearing's label of nought on the page, where it stays.
  const auto dropNought = [](zv::TopicWindow& window) {
    zv::test::TypeValue(window, 0, QStringLiteral("0"));
    window.Picture1->dropControl(&window.InputLabel(0), QPointF(100, 50));
  };
  const struct {
    const char* name;
    int node;
    const char* control;
    std::function<void(zv::TopicWindow&)> place;
    bool grows;  // a label keeps its size: its text is the window's, not the page's
  } cases[] = {
      {"quadratic graph's chart", 194, "MSChart1", nullptr, true},
      {"locus aeroplane", 62, "Picture2", nullptr, true},
      {"bearing's dropped label", 88, "InputLabel(0)", dropNought, false},
      {"gradient's ruler caption", 199, "Label1", nullptr, false},
  };
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    index.TreeView1_NodeClick(index.Node(c.node));
    QCoreApplication::processEvents();
    auto* window = dynamic_cast<zv::TopicWindow*>(zv::CurrentForm.get());
    ASSERT_NE(window, nullptr);
    if (c.place) c.place(*window);
    zv::PictureBox& page = *window->Picture1;
    auto* placed = page.findChild<QWidget*>(QString::fromLatin1(c.control), Qt::FindDirectChildrenOnly);
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->isVisible());
    ASSERT_EQ(page.magnification(), 1);
    const QRect atBase = placed->geometry();
    for (int round = 0; round < 3; ++round) {
      window->subWindow()->showMaximized();
      QCoreApplication::processEvents();
      const double m = page.magnification();
      ASSERT_GT(m, 1.5);
      const QRectF expected(QPointF(atBase.topLeft()) * m, QSizeF(atBase.size()) * (c.grows ? m : 1));
      const QRect shown = placed->geometry();
      EXPECT_LE(std::abs(shown.x() - expected.x()), 1);
      EXPECT_LE(std::abs(shown.y() - expected.y()), 1);
      EXPECT_LE(std::abs(shown.width() - expected.width()), 2);  // the chart: 0.85 of the rounded page
      EXPECT_LE(std::abs(shown.height() - expected.height()), 2);
      window->subWindow()->showNormal();
      QCoreApplication::processEvents();
      EXPECT_EQ(placed->geometry(), atBase);
    }
    zv::WindowRegistry::instance().unload(window);
    QCoreApplication::processEvents();
  }
}

TEST_F(PageFillTest, PrintedThePageIsTextAndShapesUnderItsCaptionAndCopiedItsTextsGoBesideItsImage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("fractions.pdf"));
  zv::setPrinterPdfOutput(pdf);
  Fractions& window = openFractions();
  zv::test::TypeValue(window, 0, QStringLiteral("2.75"));
  const QString check = QStringLiteral("Check. 11 \u00F7 4 = 2.75");
  ASSERT_TRUE(window.Picture1->picture().texts().contains(check));
  window.subWindow()->showMaximized();  // printed the same whatever the window's size
  QCoreApplication::processEvents();

  zv::ToolbarCommand(zv::CommandId::Print);
  EXPECT_TRUE(zv::test::PdfText(pdf).contains(check));
  EXPECT_EQ(zv::test::PdfTitle(pdf), window.caption());
  EXPECT_TRUE(zv::test::PdfImages(pdf).empty());  // no picture of the page: it is drawn

  zv::ToolbarCommand(zv::CommandId::CopyPage);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasImage());
  const QStringList rows = copied->text().split(QLatin1Char('\n'));
  EXPECT_TRUE(rows.contains(check));
  // In reading order: the decimal's row before its check's.
  EXPECT_LT(rows.indexOf(QStringLiteral("Decimal Number = 2.75")), rows.indexOf(check));
}

// Save Page As writes the page in front as a PDF and an SVG drawn from its log (texts as text) and
// as a PNG of the page as drawn; the dialog suggests the caption and opens in the last folder used.
// A graph's page saves its chart: drawn again in the PDF and the SVG, as shown in the PNG.
TEST_F(PageFillTest, SavedAsThePageIsAPdfAnSvgWithItsTextsAndAPngAsDrawn) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
  const auto restoreSettings = qScopeGuard([] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  });
  const struct {
    const char* name;
    std::function<zv::FormWindow*()> open;
    QString text;      // a text the page shows
    QString fileName;  // the name the dialog suggests
  } cases[] = {
      {"fractions at 2.75",
       [this] {
         Fractions& window = openFractions();
         zv::test::TypeValue(window, 0, QStringLiteral("2.75"));
         return &window;
       },
       QStringLiteral("Check. 11 \u00F7 4 = 2.75"),
       QStringLiteral("FRACTIONS - Proper and Improper Fractions.pdf")},
      {"a straight line's chart",
       [] {
         zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
         index.TreeView1_NodeClick(index.Node(StraightLineGraphNode));
         QCoreApplication::processEvents();
         return zv::WindowRegistry::instance().find<zv::Graphing>();
       },
       QStringLiteral("Equation 4."), QStringLiteral("GRAPHING - Straight Line Graph - y = mx + c.pdf")},
      {"the graph editor",
       [this] {
         main_->carryOut(zv::CommandId::GraphEditor);
         QCoreApplication::processEvents();
         return zv::WindowRegistry::instance().find<zv::GraphEditor>();
       },
       QStringLiteral("Range x = x1 to x2"), QStringLiteral("Graph Editor.pdf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zv::FormWindow* window = c.open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(zv::CurrentForm.peek(), window);
    const bool chart = zv::ShowsChart(window);
    const zv::Picture& page = zv::WindowPicture(window, QStringLiteral("Picture1")).picture();
    if (!chart) {
      ASSERT_TRUE(page.texts().contains(c.text));
    }
    QAction* save = main_->findChild<QAction*>(QStringLiteral("SavePageAs"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_TRUE(main_->PageMenu->actions().contains(save));

    std::vector<zv::FileDialogCall> asked;
    QString answer;
    zv::setFileDialogResponder([&](const zv::FileDialogCall& call) {
      asked.push_back(call);
      return answer;
    });
    const auto restoreDialog = qScopeGuard([] { zv::setFileDialogResponder({}); });
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const QString svg = dir.filePath(QStringLiteral("page.svg"));
    const QString png = dir.filePath(QStringLiteral("page.png"));
    for (const QString& path : {pdf, svg, png}) {
      QFile::remove(path);
      answer = path;
      save->trigger();
      EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, QStringLiteral("Save Page As"));
    // The caption, its colon (which other desktops refuse in a name) a dash, its full stop dropped.
    EXPECT_EQ(asked[0].name, c.fileName);
    EXPECT_EQ(asked[1].folder, dir.path());  // the folder last saved in

    EXPECT_TRUE(zv::test::PdfText(pdf).contains(c.text)) << zv::test::PdfText(pdf).toStdString();
    EXPECT_EQ(zv::test::PdfTitle(pdf), window->caption());
    EXPECT_TRUE(zv::test::PdfImages(pdf).empty());  // drawn, not a picture of the page

    // The SVG's texts are text elements, titled with the caption.
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    QStringList svgTexts;
    QString svgTitle;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("text"))
        svgTexts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
      else if (xml.name() == QLatin1String("title"))
        svgTitle = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svgTexts.filter(c.text).size() > 0) << svgTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(svgTitle, window->caption());
    const QString rendered = dir.filePath(QStringLiteral("rendered.png"));
    QFile::remove(rendered);
    zv::test::PdfToolOutput(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), rendered, svg});
    // Another program draws it, at the page's size (the file gives it in millimetres: a pixel either way).
    const QSize renderedSize = QImage(rendered).size();
    const QSize pageSize = chart ? zv::WindowChart(window).picture().size() : page.pixelSize();
    EXPECT_NEAR(renderedSize.width(), pageSize.width(), 1);
    EXPECT_NEAR(renderedSize.height(), pageSize.height(), 1);

    // The PNG is the page as drawn, pixel for pixel; a chart as shown (and as copied).
    const QImage drawn = chart ? zv::WindowChart(window).image() : page.image();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));

    // A file that cannot be written is said, not taken as saved.
    zv::MessageBoxRecorder boxes;
    answer = dir.filePath(QStringLiteral("gone/page.png"));
    save->trigger();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(boxes.calls()[0].text.startsWith(QStringLiteral("The page could not be saved")));
  }
}

// The moving average's chart, printed at the foot of its page, is drawn on the printer as lines and
// texts, as crisp as the page above it.
TEST_F(PageFillTest, TheChartAtThePagesFootPrintsAsLinesAndTexts) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("moving-average.pdf"));
  zv::setPrinterPdfOutput(pdf);
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(MovingAverageNode));
  QCoreApplication::processEvents();
  ASSERT_TRUE(zv::GraphAvailable);  // the page offers its chart
  main_->ToolbarButtons[0]->trigger();
  EXPECT_EQ(pdfImageCount(pdf), 0);

  zvtest::RecordingPaintDevice device;
  QPainter painter(&device);
  zv::LayOutTopicPage().paintItems(painter, device);
  painter.end();
  EXPECT_TRUE(device.recorded().images.empty());
  EXPECT_TRUE(device.recorded().texts.contains(QStringLiteral("Data")));  // the chart's value axis
}

TEST_F(PageFillTest, TheTrainersInvertedRowPrintsAsAPictureAtThePrintersResolution) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("trainer.pdf"));
  zv::setPrinterPdfOutput(pdf);
  zv::Instr_1& trainer = zv::test::OpenTopic<zv::Instr_1>(0);
  ASSERT_FALSE(trainer.Picture1->picture().drawing().drawsOver());  // it draws in an XOR mode
  zv::ToolbarCommand(zv::CommandId::Print);
  const std::vector<zv::test::PdfImage> images = zv::test::PdfImages(pdf);
  ASSERT_FALSE(images.empty());
  for (const zv::test::PdfImage& image : images) {
    EXPECT_GE(image.xPpi, 300);
    EXPECT_GE(image.yPpi, 300);
  }
}

TEST_F(PageFillTest, SwitchingToAnotherWindowAndBackLeavesAPageWithoutInputsAsDrawn) {
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(CubeNode));
  QCoreApplication::processEvents();
  auto* cube = zv::WindowRegistry::instance().find<zv::SurfaceAreaSymmetry>();
  ASSERT_NE(cube, nullptr);
  ASSERT_TRUE(cube->Panel3D1->isHidden());
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised);
    if (maximised) {
      cube->subWindow()->showMaximized();
      QCoreApplication::processEvents();
    }
    const QImage drawn = cube->Picture1->picture().image().copy();
    // The drawing reaches the band at the page's foot that the inputs would take (80 of 489 pixels).
    const QImage foot = drawn.copy(0, drawn.height() * 5 / 6, drawn.width(), drawn.height() / 6);
    int ink = 0;
    for (int y = 0; y < foot.height(); ++y)
      for (int x = 0; x < foot.width(); ++x)
        ink += foot.pixel(x, y) != cube->Picture1->picture().backColor().rgb();
    ASSERT_GT(ink, 0);

    QMdiArea& area = *zv::WindowRegistry::instance().mdiArea();
    Fractions& other = openFractions();
    ASSERT_EQ(area.activeSubWindow(), other.subWindow());
    area.setActiveSubWindow(cube->subWindow());
    QCoreApplication::processEvents();
    ASSERT_EQ(area.activeSubWindow(), cube->subWindow());
    EXPECT_TRUE(cube->Picture1->picture().image() == drawn) << "the page's pixels changed";
  }
}

}  // namespace
