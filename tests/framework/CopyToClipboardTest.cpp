#include "framework/CopyToClipboard.h"

#include <gtest/gtest.h>

#include <memory>

#include "SampleTopic.h"
#include "framework/Plotform.h"
#include "framework/SubText.h"
#include "framework/Theory.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/StepFailure.h"

using namespace zv;
using zvtest::SampleSlot;
using zvtest::SampleTopic;

namespace {

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The graph topic: its chart sub-topics show a chart over the page.
class GraphingTopic : public TopicWindow {
 public:
  GraphingTopic() : TopicWindow(QStringLiteral("Graphing"), QStringLiteral("GRAPHING"), 73) { createChart(); }

 protected:
  void WorkedExample(int32_t subTopic) override {
    OutputBox->printLine(QStringLiteral("page %1").arg(subTopic));
    MSChart1->setChartData({{{}, "-1", 1.0}, {{}, "0", 0.0}, {{}, "1", 1.0}});
  }
};

// A window reached only by name: the graph editor with its chart, page and flag.
class GraphEditorStandIn : public FormWindow {
 public:
  GraphEditorStandIn() {
    setObjectName(QStringLiteral("GraphEditor"));
    auto* page = new PictureBox(this, QSize(200, 100));
    page->setObjectName(QStringLiteral("Picture1"));
    page->picture().printLine(QStringLiteral("edit panel"));
    auto* chart = new ChartControl(this);
    chart->setObjectName(QStringLiteral("MSChart1"));
    chart->resize(300, 200);
    chart->setChartData({{{}, "a", 1.0}, {{}, "b", 2.0}});
  }
};

class CopyToClipboardTest : public zvtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ParagraphBreak = QStringLiteral("\n\n");
    ClipboardSetText(QStringLiteral("before"));
  }
};

TEST_F(CopyToClipboardTest, EachSourceCopiesItsOwnItemAndSelectsThePageAgain) {
  SubTopic[SampleSlot] = 1;  // a sub-topic with a calculation page
  SampleTopic& window = Form<SampleTopic>();
  Theory& notes = Form<Theory>();
  TheoryText1 = QStringLiteral("Notes.");
  notes.Form_Activate();
  Form<SubText>().SubTextLabel->setText(QStringLiteral("Sub text."));
  Plotform& plot = Form<Plotform>();
  plot.MSChart1->setChartData({{{}, "x", 3.0}, {{}, "y", 4.0}});
  CurrentForm = &window;

  const QString heading = window.caption() + "\n\n\n";
  struct Case {
    int32_t source;
    QImage image;  // null: a text (or nothing) is expected
    QString text;
  };
  const Case cases[] = {
      // A page: its image and, beside it, its texts.
      {0, window.Picture1->picture().image(), PageTextInReadingOrder(window.Picture1->picture())},
      {1, window.Calcbox->picture().image(), PageTextInReadingOrder(window.Calcbox->picture())},
      {2, {}, heading + "Notes.\n\n\n\n\n\n"},
      // The chart: its image and, beside it, what it shows.
      {3, plot.MSChart1->image(),
       "x from x to y\ny from 3 to 4\nlowest y = 3 at x = x\nhighest y = 4 at x = y\n"},
      {4, {}, heading + "Sub text."},
      {9, {}, {}},  // nothing copied, but the clipboard is cleared
  };
  EXPECT_EQ(cases[0].text, "n = 3\n");
  EXPECT_EQ(cases[1].text, "calc n = 3\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    CopySource = c.source;
    OutputBox = nullptr;
    CopyToClipboard();
    EXPECT_EQ(CopySource, 0) << c.source;
    EXPECT_EQ(ClipboardText(), c.text) << c.source;
    if (c.image.isNull()) {
      EXPECT_TRUE(ClipboardImage().isNull()) << c.source;
    } else {
      EXPECT_EQ(rgb(ClipboardImage()), rgb(c.image)) << c.source;
    }
  }
  // The page copy leaves the output on the current window's page.
  CopySource = 0;
  CopyToClipboard();
  EXPECT_EQ(OutputBox, &window.Picture1->picture());
}

TEST_F(CopyToClipboardTest, GraphWindowsCopyTheirChartWhileItShows) {
  GraphingTopic& graphing = Form<GraphingTopic>();
  for (int32_t sub = 0; sub <= 9; ++sub) {
    SubTopic[73] = sub;
    graphing.results();
    CurrentForm = &graphing;
    CopyToClipboard();
    const bool chart = sub >= 2 && sub <= 6;
    const QImage expected = chart ? graphing.MSChart1->image() : graphing.Picture1->picture().image();
    EXPECT_EQ(rgb(ClipboardImage()), rgb(expected)) << sub;
  }

  GraphEditorStandIn& editor = Form<GraphEditorStandIn>();
  for (int flag : {0, 1}) {
    editor.setProperty("DummyTrig1", flag);
    CurrentForm = &editor;
    CopyToClipboard();
    const QImage expected = flag == 0 ? editor.findChild<ChartControl*>()->image()
                                      : editor.findChild<PictureBox*>()->picture().image();
    EXPECT_EQ(rgb(ClipboardImage()), rgb(expected)) << flag;
  }
}

TEST_F(CopyToClipboardTest, AFailedCopyKeepsTheSourceAndLeavesTheClipboardCleared) {
  zvtest::NamedWindow& other = Form<zvtest::NamedWindow>();  // no calculation page
  CurrentForm = &other;
  CopySource = 1;
  EXPECT_THROW(CopyToClipboard(), StepFailed);
  EXPECT_EQ(CopySource, 1);
  EXPECT_TRUE(ClipboardText().isEmpty());
  EXPECT_TRUE(ClipboardImage().isNull());
}

// Texts on a page-sized picture at (x, y) in points of `size` (x below 0: printed on where the last
// ended): a page's texts as its log holds them.
struct PlacedText {
  double x, y;
  double size;
  const char* text;
};
std::unique_ptr<Picture> textsAt(const std::vector<PlacedText>& texts) {
  auto picture = std::make_unique<Picture>(QSize(701, 420));
  picture->setScale(701, 420);
  picture->cls();
  for (const PlacedText& t : texts) {
    picture->setFontSize(t.size);
    if (t.x >= 0) {
      picture->setCurrentX(static_cast<float>(t.x));
      picture->setCurrentY(static_cast<float>(t.y));
    }
    picture->printText(QString::fromUtf8(t.text));
  }
  return picture;
}

TEST(PageTextTest, RowsTopToBottomTextsLeftToRight) {
  struct Case {
    const char* name;
    std::vector<PlacedText> texts;
    QString expected;
  };
  const Case cases[] = {
      {"apart", {{200, 40, 9, "= 2.75"}, {20, 40, 9, "Check."}}, "Check. = 2.75\n"},
      // Printed on where the last ended: no blank between.
      {"printed on", {{20, 40, 9, "11"}, {-1, 0, 9, "\u00F7"}, {-1, 0, 9, "4"}}, "11\u00F74\n"},
      {"stacked fraction", {{20, 40, 9, "3"}, {20, 60, 9, "4"}, {40, 50, 9, "= 0.75"}}, "3\n= 0.75\n4\n"},
      // A smaller text raised at its base's end is its power, not a digit after it.
      {"power beside its base",
       {{20, 44, 9, "x"}, {28, 40, 6, "2"}, {100, 200, 9, "next"}},
       "x\u00B2\nnext\n"},
      {"blank texts left out", {{20, 40, 9, "   "}, {20, 100, 9, "only"}}, "only\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageTextInReadingOrder(*textsAt(c.texts)), c.expected);
  }
}

}  // namespace
