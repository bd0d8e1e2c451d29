// Closing the real main window with the workbench open: a changed program is asked about before
// anything is unloaded, a running program is stopped first and then asked about, and a Cancel
// keeps every window and the program.
#include <QCoreApplication>
#include <QTimer>
#include <optional>

#include "MainWindowFixture.h"
#include "framework/SharedState.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/SponsorWebSite.h"
#include "support/CaseName.h"
#include "workbench/Programming.h"

namespace {

using zv::Programming;
using zv::WindowRegistry;

const QString Question = QStringLiteral("Do you want to save your existing program?");

struct CloseCase {
  const char* name;
  bool running;  // RUN is pressed on an endless program and the main window closed while it runs
  int answer;    // to the save question
  bool closes;   // the main window and every window in it go
};

class MainWindowClose : public zvtest::StartedMainWindowTest,
                        public ::testing::WithParamInterface<CloseCase> {
 protected:
  void TearDown() override {
    boxes_.reset();
    StartedMainWindowTest::TearDown();
  }
  // The workbench and the windows of the main window's start-up are still there.
  static bool kept(const Programming* w) {
    const WindowRegistry& registry = WindowRegistry::instance();
    return registry.find<Programming>() == w && registry.find<zv::MathsTreeIndex>() &&
           registry.find<zv::SponsorWebSite>();
  }
  std::optional<zv::MessageBoxRecorder> boxes_;
};

TEST_P(MainWindowClose, AsksTheWorkbenchFirstAndKeepsEverythingUnlessTheProgramMayGo) {
  const CloseCase& c = GetParam();
  const QString program = QStringLiteral("START\r\nPRINT 1\r\nDO\r\nLOOP\r\nFINISH");
  main_->editor_Click(10);  // Editors > BASIC Programming
  Programming* w = WindowRegistry::instance().find<Programming>();
  ASSERT_NE(w, nullptr);
  w->Program->setText(program);
  boxes_.emplace();
  boxes_->queueAnswer(c.answer);

  if (c.running) {
    w->engine().setTimeout(5000);  // the close, not the time limit, ends the run
    bool keptWhileRunning = false;
    QTimer::singleShot(100, w, [&] {
      main_->close();
      // Nothing is unloaded and nothing asked while the program still runs.
      keptWhileRunning = main_->isVisible() && kept(w) && boxes_->calls().empty();
    });
    w->RunButton->click();
    EXPECT_TRUE(keptWhileRunning);
    EXPECT_EQ(w->RunProg->text(), "\r\n1\r\nProgram stopped.");
    EXPECT_TRUE(boxes_->calls().empty());  // the question comes once the run has ended
    QCoreApplication::processEvents();
  } else {
    main_->close();
  }

  ASSERT_EQ(boxes_->calls().size(), 1u);
  EXPECT_EQ(boxes_->calls()[0].text, Question);
  EXPECT_EQ(main_->isVisible(), !c.closes);
  if (c.closes) {
    EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
  } else {
    ASSERT_TRUE(kept(w));
    EXPECT_EQ(w->Program->text(), program);
    EXPECT_TRUE(w->RunButton->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(Workbench, MainWindowClose,
                         ::testing::Values(CloseCase{"IdleCancel", false, zv::MbResultCancel, false},
                                           CloseCase{"IdleNo", false, zv::MbResultNo, true},
                                           CloseCase{"RunningCancel", true, zv::MbResultCancel, false},
                                           CloseCase{"RunningNo", true, zv::MbResultNo, true}),
                         zv::test::CaseName());

}  // namespace
