#include "framework/ToolbarCommands.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "SampleTopic.h"
#include "framework/CalcForm.h"
#include "framework/Plotform.h"
#include "framework/Theory.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

using namespace zv;
using zvtest::SampleTopic;

namespace {

// Records the zoom and window size at every page drawn.
class ProbeTopic : public SampleTopic {
 public:
  ProbeTopic() : SampleTopic(QStringLiteral("ProbeTopic"), 12) {}
  struct Draw {
    float zoom;
    int width, height;
  };
  std::vector<Draw> draws;

 protected:
  void WorkedExample(int32_t subTopic) override {
    draws.push_back({Zoom, widthTwips(), heightTwips()});
    SampleTopic::WorkedExample(subTopic);
  }
};

// Rule windows redraw with their working in place.
class LawsTopic : public SampleTopic {
 public:
  LawsTopic() : SampleTopic(QStringLiteral("Laws"), 13) { workingInPlace = true; }
};
class Algebra0Topic : public SampleTopic {
 public:
  Algebra0Topic() : SampleTopic(QStringLiteral("Algebra0"), 14) { workingInPlace = true; }
};

// Topic windows live in a main window tall enough for a few Scale Ups.
class ToolbarCommandsTest : public zvtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    main_.setCentralWidget(area_);
    main_.resize(1400, 1000);  // 15000 twips high: Scale Up applies up to 11250
    WindowRegistry::instance().setMdiArea(area_);
    main_.show();
    ParagraphBreak = QStringLiteral("\n\n");
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    WindowRegistry::instance().setMdiArea(nullptr);
    setPrinterPdfOutput(QString());
  }

  QMainWindow main_;
  QMdiArea* area_ = new QMdiArea;
};

TEST_F(ToolbarCommandsTest, ScaleUpGrowsStepByStepUntilRefusedAndScaleDownRestores) {
  SampleTopic& window = Form<SampleTopic>();
  int width = window.widthTwips(), height = window.heightTwips();
  ASSERT_EQ(width, 10875);
  ASSERT_EQ(height, 8055);

  // Zoom runs 0, 2, 3: each step 20% wider, 18% taller (to the pixel), at the top-left corner.
  for (float zoom : {2.0f, 3.0f}) {
    ToolbarCommand(zv::CommandId::ScaleUp);
    EXPECT_EQ(Zoom, zoom);
    EXPECT_NEAR(window.widthTwips(), width * 1.2, TwipsPerPixel);
    EXPECT_NEAR(window.heightTwips(), height * 1.18, TwipsPerPixel);
    EXPECT_EQ(window.leftTwips(), 0);
    EXPECT_EQ(window.topTwips(), 0);
    EXPECT_EQ(SavedWidth, window.widthTwips());
    EXPECT_EQ(SavedHeight, window.heightTwips());
    width = window.widthTwips();
    height = window.heightTwips();
  }
  // The page is 4 units taller per zoom step while the input panel shows; the window is laid
  // out as its size changes, before the zoom rises.
  EXPECT_DOUBLE_EQ(window.Picture1->scaleHeight(), 405 + 4 * 2);

  // Grow past three quarters of the main window's height; the next Scale Up is refused.
  while (window.heightTwips() <= 0.75 * MainWindowSizeTwips().height())
    ToolbarCommand(zv::CommandId::ScaleUp);
  const float zoom = Zoom;
  const QSize size(window.widthTwips(), window.heightTwips());
  SavedWidth = 1234;
  ToolbarCommand(zv::CommandId::ScaleUp);
  EXPECT_EQ(Zoom, zoom);
  EXPECT_EQ(QSize(window.widthTwips(), window.heightTwips()), size);
  EXPECT_EQ(SavedWidth, 1234);  // a refused Scale Up stores nothing

  ToolbarCommand(zv::CommandId::ScaleDown);
  EXPECT_EQ(Zoom, 0);
  EXPECT_EQ(window.widthTwips(), 10875);
  EXPECT_EQ(window.heightTwips(), 8055);
  EXPECT_EQ(SavedWidth, 10875);
  EXPECT_EQ(SavedHeight, 8055);
  EXPECT_EQ(window.Calcbox->height(), 346);
  EXPECT_DOUBLE_EQ(window.Calcbox->scaleWidth(), 417);
  EXPECT_DOUBLE_EQ(window.Calcbox->scaleHeight(), 346);
  EXPECT_DOUBLE_EQ(window.Picture1->scaleHeight(), 405);
}

TEST_F(ToolbarCommandsTest, PrintAtZoomThreeLaysOutAtZoomZeroAndRestores) {
  QTemporaryDir dir;
  setPrinterPdfOutput(dir.filePath(QStringLiteral("topic.pdf")));
  ProbeTopic& window = Form<ProbeTopic>();
  ToolbarCommand(zv::CommandId::ScaleUp);
  ToolbarCommand(zv::CommandId::ScaleUp);
  ASSERT_EQ(Zoom, 3);
  const QSize zoomed(window.widthTwips(), window.heightTwips());
  window.draws.clear();

  ToolbarCommand(zv::CommandId::Print);
  ASSERT_FALSE(window.draws.empty());
  // The page printed is drawn at the default size with zoom 0 ...
  bool printedLayout = false;
  for (const auto& draw : window.draws)
    printedLayout |= draw.zoom == 0 && draw.width == 10875 && draw.height == 8055;
  EXPECT_TRUE(printedLayout);
  // ... and the window ends as it was.
  const auto& last = window.draws.back();
  EXPECT_EQ(last.zoom, 3);
  EXPECT_EQ(QSize(last.width, last.height), zoomed);
  EXPECT_EQ(Zoom, 3);
  EXPECT_EQ(QSize(window.widthTwips(), window.heightTwips()), zoomed);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("topic.pdf"))));
}

// A frame the learner dragged larger stays so through Copy and Print (the page is still output
// at the default size), and the print dialog shows over the window as the learner left it.
TEST_F(ToolbarCommandsTest, CopyAndPrintLeaveAWindowTheLearnerResizedAsItWas) {
  ProbeTopic& window = Form<ProbeTopic>();
  window.showWindow();
  QMdiSubWindow* frame = window.subWindow();
  ASSERT_NE(frame, nullptr);
  frame->resize(frame->width() + 150, frame->height() + 40);
  QCoreApplication::processEvents();
  const QSize dragged(window.widthTwips(), window.heightTwips());
  ASSERT_NE(dragged, QSize(10875, 8055));

  ToolbarCommand(zv::CommandId::CopyPage);
  EXPECT_EQ(QSize(window.widthTwips(), window.heightTwips()), dragged);

  QSize atDialog;
  setPrintDialogResponder([&](QPrinter&) {
    atDialog = QSize(window.widthTwips(), window.heightTwips());
    return false;  // cancelled
  });
  window.draws.clear();
  ToolbarCommand(zv::CommandId::Print);
  setPrintDialogResponder({});
  EXPECT_EQ(atDialog, dragged);
  EXPECT_EQ(QSize(window.widthTwips(), window.heightTwips()), dragged);
  bool printedLayout = false;
  for (const auto& draw : window.draws) printedLayout |= draw.width == 10875 && draw.height == 8055;
  EXPECT_TRUE(printedLayout);
}

TEST_F(ToolbarCommandsTest, CopyAfterTheNotesWindowCopiesTheNotesThenThePage) {
  SampleTopic& window = Form<SampleTopic>();
  ClipboardSetText(QStringLiteral("the learner's own text"));
  ToolbarCommand(zv::CommandId::Notes);
  Theory& notes = Form<Theory>();
  EXPECT_TRUE(notes.isShown());
  EXPECT_EQ(notes.caption(), window.caption());
  // Shown, the notes window becomes active: it holds the current notes and selects itself.
  EXPECT_EQ(notes.Theorylabel->text(), "First notes.\n\n\n\nThird notes.\n\n");
  ASSERT_EQ(CopySource, 2);

  ToolbarCommand(zv::CommandId::CopyPage);
  EXPECT_EQ(ClipboardText(), window.caption() + "\n\n\nFirst notes.\n\n\n\nThird notes.\n\n");
  EXPECT_EQ(CopySource, 0);

  ToolbarCommand(zv::CommandId::CopyPage);
  const QImage copied = ClipboardImage();
  // The page's texts beside its image, the copy's notice first on a line of its own.
  EXPECT_EQ(ClipboardText(), QStringLiteral("\u00A9 Zalvetta\na = 2.5\n"));
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), window.Picture1->picture().image().size());
  // The notice drawn for the copy is gone from the page on screen.
  EXPECT_EQ(window.Picture1->picture().texts(), QStringList({"a = 2.5"}));
  EXPECT_NE(copied.convertToFormat(QImage::Format_RGB32),
            window.Picture1->picture().image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ToolbarCommandsTest, CalculationsRedrawRuleWindowsInPlaceAndShowTheCalculationsOtherwise) {
  struct Case {
    std::function<SampleTopic&()> open;
    QStringList events;  // what command 4 runs on the window
    bool calcShown;
  };
  const Case cases[] = {
      {[]() -> SampleTopic& { return Form<LawsTopic>(); }, {"setup:0", "draw:0"}, false},
      {[]() -> SampleTopic& { return Form<Algebra0Topic>(); }, {"draw:0"}, false},
      {[]() -> SampleTopic& { return Form<SampleTopic>(); }, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    SampleTopic& window = c.open();
    Step([] { Form<CalcForm>().hideWindow(); });
    window.events.clear();
    window.workingSeen.clear();
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_EQ(window.events, c.events) << window.objectName().toStdString();
    for (bool seen : window.workingSeen) EXPECT_TRUE(seen) << window.objectName().toStdString();
    EXPECT_EQ(ShowWorking, FlagFalse);
    EXPECT_EQ(Form<CalcForm>().isShown(), c.calcShown) << window.objectName().toStdString();
    // The rule windows' redraw closes the calculations window; the others get its caption.
    if (c.calcShown) {
      EXPECT_EQ(Form<CalcForm>().caption(), window.caption());
    }
    WindowRegistry::instance().unload(&window);
  }
}

TEST_F(ToolbarCommandsTest, GraphShowsTheChartWindowAndStoresTheSize) {
  SampleTopic& window = Form<SampleTopic>();
  SavedWidth = SavedHeight = 0;
  ToolbarCommand(zv::CommandId::Graph);
  EXPECT_TRUE(Form<Plotform>().isShown());
  EXPECT_EQ(SavedWidth, window.widthTwips());
  EXPECT_EQ(SavedHeight, window.heightTwips());
}

TEST_F(ToolbarCommandsTest, ScalingLeavesNonTopicWindowsAlone) {
  Form<SampleTopic>();
  ToolbarCommand(zv::CommandId::ScaleUp);
  RegisterWindow<zvtest::NamedWindow>(QStringLiteral("GraphEditor"));
  zvtest::NamedWindow& editor = Form<zvtest::NamedWindow>();
  CurrentForm = &editor;
  const QSize size(editor.widthTwips(), editor.heightTwips());
  ToolbarCommand(zv::CommandId::ScaleDown);
  EXPECT_EQ(Zoom, 2);
  EXPECT_EQ(QSize(editor.widthTwips(), editor.heightTwips()), size);
}

}  // namespace
