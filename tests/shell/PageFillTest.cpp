// A topic's page in the real main window as the learner makes room for it: maximised or dragged
// larger, the page is drawn again magnified to fill the window, its draw log and inputs as they
// were; restored, it comes back. Printed, the page is drawn again on the printer (its texts as
// text, a drawing in XOR modes as an image at the printer's resolution); copied, its texts go
// beside its image.
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "MainWindowFixture.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/TopicWindow.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "shell/MathsTreeIndex.h"
#include "support/PdfTools.h"
#include "topics/arithmetic/Fractions.h"
#include "trainer/Instr_1.h"

namespace {

using zv::DrawCall;
using zv::Form;
using zv::Fractions;

constexpr int ProperAndImproperFractionsNode = 79;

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
  zv::ToolbarCommand(7);
  const QSize scaledUp = window.Picture1->picture().pixelSize();
  const QStringList drawnScaledUp = logLines(window.Picture1->picture());
  zv::ToolbarCommand(6);
  const QSize normal = window.Picture1->picture().pixelSize();

  window.subWindow()->showMaximized();
  QCoreApplication::processEvents();
  zv::ToolbarCommand(7);
  EXPECT_EQ(zv::Zoom, 2);
  EXPECT_TRUE(window.subWindow()->isMaximized());
  EXPECT_EQ(window.Picture1->picture().pixelSize(), scaledUp);
  EXPECT_EQ(logLines(window.Picture1->picture()), drawnScaledUp);
  const QSize room = pageRoom(window);
  EXPECT_TRUE(std::abs(window.Picture1->width() - room.width()) <= 1 ||
              std::abs(window.Picture1->height() - room.height()) <= 1);

  zv::ToolbarCommand(6);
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

  zv::ToolbarCommand(1);
  EXPECT_TRUE(zv::test::PdfText(pdf).contains(check));
  EXPECT_EQ(zv::test::PdfTitle(pdf), window.caption());
  EXPECT_TRUE(zv::test::PdfImages(pdf).empty());  // no picture of the page: it is drawn

  zv::ToolbarCommand(2);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasImage());
  const QStringList rows = copied->text().split(QLatin1Char('\n'));
  EXPECT_TRUE(rows.contains(check));
  // In reading order: the decimal's row before its check's.
  EXPECT_LT(rows.indexOf(QStringLiteral("Decimal Number = 2.75")), rows.indexOf(check));
}

TEST_F(PageFillTest, TheTrainersInvertedRowPrintsAsAPictureAtThePrintersResolution) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("trainer.pdf"));
  zv::setPrinterPdfOutput(pdf);
  zv::Instr_1& trainer = zv::test::OpenTopic<zv::Instr_1>(0);
  ASSERT_FALSE(trainer.Picture1->picture().drawing().drawsOver());  // it draws in an XOR mode
  zv::ToolbarCommand(1);
  const std::vector<zv::test::PdfImage> images = zv::test::PdfImages(pdf);
  ASSERT_FALSE(images.empty());
  for (const zv::test::PdfImage& image : images) {
    EXPECT_GE(image.xPpi, 300);
    EXPECT_GE(image.yPpi, 300);
  }
}

}  // namespace
