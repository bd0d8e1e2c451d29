// Closing the real main window with the workbench open: a changed program is asked about before
// anything is unloaded, a running program is stopped first and then asked about, waiting in its
// input box or message box too, and a Cancel keeps every window and the program. A running
// program's boxes stand in front of the main window whichever window was active.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "MainWindowFixture.h"
#include "ProgramBoxes.h"
#include "framework/SharedState.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/SponsorWebSite.h"
#include "support/CaseName.h"
#include "workbench/InputTextForm.h"
#include "workbench/Programming.h"

namespace {

using zv::Programming;
using zv::WindowRegistry;
using zvtest::clickThroughItsWindow;
using zvtest::InputBoxLoop;
using zvtest::MsgBoxLoop;
using zvtest::onEveryBox;
using zvtest::shownProgramBox;
using zvtest::stopTheBox;

const QString Question = QStringLiteral("Do you want to save your existing program?");

struct CloseCase {
  const char* name;
  bool running;  // RUN is pressed on an endless program and the main window closed while it runs
  int answer;    // to the save question
  bool closes;   // the main window and every window in it go
};

class MainWindowCloseBase : public zvtest::StartedMainWindowTest {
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
  // The save question was asked once; on its answer everything went, or the workbench and the
  // windows of the start-up stayed.
  void expectAskedOnceThenClosedOrKept(bool closes, const Programming* w) {
    ASSERT_EQ(boxes_->calls().size(), 1u);
    EXPECT_EQ(boxes_->calls()[0].text, Question);
    EXPECT_EQ(main_->isVisible(), !closes);
    if (closes) {
      EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
    } else {
      ASSERT_TRUE(kept(w));
    }
  }
  std::optional<zv::MessageBoxRecorder> boxes_;
};

class MainWindowClose : public MainWindowCloseBase, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MainWindowClose, AsksTheWorkbenchFirstAndKeepsEverythingUnlessTheProgramMayGo) {
  const CloseCase& c = GetParam();
  const QString program = QStringLiteral("START\r\nPRINT 1\r\nDO\r\nLOOP\r\nFINISH");
  main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
  Programming* w = WindowRegistry::instance().find<Programming>();
  ASSERT_NE(w, nullptr);
  w->Program->setText(program);
  boxes_.emplace();
  boxes_->queueAnswer(c.answer);

  if (c.running) {
    w->engine().setTimeout(0);  // no time limit: the close alone ends the run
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

  ASSERT_NO_FATAL_FAILURE(expectAskedOnceThenClosedOrKept(c.closes, w));
  if (!c.closes) {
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

struct BoxCloseCase {
  const char* name;
  QString program;  // asks in a box for ever
  int answer;       // to the save question
  bool closes;
};

// What the learner saw while the program's box waited and the main window was closed.
struct WhileAsking {
  bool blockedByTheBox = true;  // the box holds every window's input, the main window's close included
  bool inputHeld = false;       // a key typed into the window behind the box does not reach it
  bool boxClosedWithTheWindow = false;
};

class MainWindowCloseAtProgramBox : public zvtest::RealBoxesTest<MainWindowCloseBase>,
                                    public ::testing::WithParamInterface<BoxCloseCase> {
 protected:
  void SetUp() override {
    RealBoxesTest::SetUp();
    main_->activateWindow();
    QCoreApplication::processEvents();
  }
  // Closes the main window once the box shows; the box is stopped by hand if it stays.
  void closeTheMainWindowAtTheBox(QObject& context) {
    onEveryBox(context, [this](QDialog& box) {
      if (closed_) return stopTheBox(box);
      closed_ = true;
      seen_.blockedByTheBox = QGuiApplication::modalWindow() != nullptr;
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
      QCoreApplication::sendEvent(programPane_, &key);  // a key typed into the workbench
      seen_.inputHeld = !programPane_->toPlainText().contains(QLatin1Char('z'));
      main_->close();  // the title bar's close button
      seen_.boxClosedWithTheWindow = !box.isVisible();
      if (!seen_.boxClosedWithTheWindow) stopTheBox(box);
    });
  }
  WhileAsking seen_;
  bool closed_ = false;
  QPlainTextEdit* programPane_ = nullptr;
};

TEST_P(MainWindowCloseAtProgramBox, StopsTheProgramThenAsksAsForARunningProgram) {
  const BoxCloseCase& c = GetParam();
  main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
  Programming* w = WindowRegistry::instance().find<Programming>();
  ASSERT_NE(w, nullptr);
  w->Program->setText(c.program);
  programPane_ = w->Program;
  closeTheMainWindowAtTheBox(*w);

  w->RunButton->click();
  EXPECT_FALSE(seen_.blockedByTheBox);
  EXPECT_TRUE(seen_.inputHeld);
  EXPECT_TRUE(seen_.boxClosedWithTheWindow);
  EXPECT_EQ(w->RunProg->text(), "Program stopped.");
  // The program's boxes were the real ones; the save question, once the run has ended, is
  // answered here.
  boxes_.emplace();
  boxes_->queueAnswer(c.answer);
  QCoreApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(expectAskedOnceThenClosedOrKept(c.closes, w));
  if (!c.closes) {
    EXPECT_EQ(main_->MdiArea->activeSubWindow(), w->subWindow());  // the workbench stays active
  }
}

INSTANTIATE_TEST_SUITE_P(Workbench, MainWindowCloseAtProgramBox,
                         ::testing::Values(BoxCloseCase{"Cancel", InputBoxLoop, zv::MbResultCancel, false},
                                           BoxCloseCase{"No", InputBoxLoop, zv::MbResultNo, true},
                                           BoxCloseCase{"MsgBoxCancel", MsgBoxLoop, zv::MbResultCancel,
                                                        false},
                                           BoxCloseCase{"MsgBoxNo", MsgBoxLoop, zv::MbResultNo, true}),
                         zv::test::CaseName());

// --- Where a running program's boxes stand ---

enum class ActiveBefore { MainWindow, LineKeyboard, None };
enum class EndBy { TheBoxsStop, TheWorkbenchsStop };

struct BoxPlaceCase {
  const char* name;
  QString program;
  ActiveBefore active;  // the window active when RUN is pressed
  EndBy end;
};

// What each box of the run showed.
struct BoxSeen {
  bool workbenchsDialog = false;    // a dialog of the main window (or the workbench in it), its transient
  bool offersStop = false;          // a Stop button the learner sees
  bool forwardAfterClicks = false;  // still shown and active after clicks on the main window
};

class ProgramBoxPlace : public zvtest::RealBoxesTest<>, public ::testing::WithParamInterface<BoxPlaceCase> {
 protected:
  // The window active before RUN, as the case has it.
  void activate(ActiveBefore active) {
    zv::InputTextForm& keyboard = zv::Form<zv::InputTextForm>();
    keyboard.showWindow();
    keyboard.activateWindow();
    QCoreApplication::processEvents();
    if (active == ActiveBefore::MainWindow) main_->activateWindow();
    if (active == ActiveBefore::None) keyboard.hide();
    QCoreApplication::processEvents();
    QWidget* expected = active == ActiveBefore::MainWindow     ? main_.get()
                        : active == ActiveBefore::LineKeyboard ? static_cast<QWidget*>(&keyboard)
                                                               : nullptr;
    ASSERT_EQ(QApplication::activeWindow(), expected);
  }
  // Looks at the box, clicks the main window's other parts as a window manager delivers them
  // (the main window made active first), then answers OK; at the fourth box the case's Stop.
  void lookClickAndAnswer(QDialog& box, Programming& w, EndBy end) {
    BoxSeen s;
    s.workbenchsDialog = box.parentWidget() && box.parentWidget()->window() == main_.get() &&
                         box.windowHandle()->transientParent() == main_->windowHandle();
    auto* stop = box.findChild<QPushButton*>(QStringLiteral("Stop"));
    s.offersStop = stop && stop->isVisible();
    for (QWidget* elsewhere :
         std::initializer_list<QWidget*>{w.RunProg->viewport(), w.Program->viewport(), main_->menuBar()}) {
      main_->activateWindow();
      QCoreApplication::processEvents();
      clickThroughItsWindow(*elsewhere);
      QCoreApplication::processEvents();
    }
    s.forwardAfterClicks = box.isVisible() && QApplication::activeWindow() == &box;
    seen_.push_back(s);
    if (seen_.size() < 4) {
      auto* ok = box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      ok->click();
    } else if (end == EndBy::TheWorkbenchsStop) {
      clickThroughItsWindow(*w.StopButton);
      stopEndedTheBox_ = !box.isVisible();
      if (!stopEndedTheBox_) stopTheBox(box);
    } else {
      stopTheBox(box);
    }
  }
  std::vector<BoxSeen> seen_;
  bool stopEndedTheBox_ = false;  // the workbench's STOP, clicked while the box showed, closed it
};

TEST_P(ProgramBoxPlace, EveryBoxStandsInFrontOfTheMainWindowAndItsStopOrSTOPEndsTheProgram) {
  const BoxPlaceCase& c = GetParam();
  main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
  Programming* w = WindowRegistry::instance().find<Programming>();
  ASSERT_NE(w, nullptr);
  w->Program->setText(c.program);
  w->engine().setTimeout(60000);  // the boxes, not the time limit, end the run
  ASSERT_NO_FATAL_FAILURE(activate(c.active));
  onEveryBox(*w, [&](QDialog& box) { lookClickAndAnswer(box, *w, c.end); });

  w->RunButton->click();
  ASSERT_EQ(seen_.size(), 4u);
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(seen_[i].workbenchsDialog);
    EXPECT_TRUE(seen_[i].offersStop);
    EXPECT_TRUE(seen_[i].forwardAfterClicks);
  }
  EXPECT_EQ(stopEndedTheBox_, c.end == EndBy::TheWorkbenchsStop);
  EXPECT_TRUE(w->RunProg->text().endsWith("Program stopped.")) << w->RunProg->text().toStdString();
  EXPECT_TRUE(w->RunButton->isEnabled());
  EXPECT_EQ(shownProgramBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, ProgramBoxPlace,
    ::testing::Values(
        BoxPlaceCase{"InputBoxMainWindowActive", InputBoxLoop, ActiveBefore::MainWindow,
                     EndBy::TheWorkbenchsStop},
        BoxPlaceCase{"InputBoxKeyboardActive", InputBoxLoop, ActiveBefore::LineKeyboard, EndBy::TheBoxsStop},
        BoxPlaceCase{"InputBoxNoneActive", InputBoxLoop, ActiveBefore::None, EndBy::TheWorkbenchsStop},
        BoxPlaceCase{"MsgBoxMainWindowActive", MsgBoxLoop, ActiveBefore::MainWindow, EndBy::TheBoxsStop},
        BoxPlaceCase{"MsgBoxKeyboardActive", MsgBoxLoop, ActiveBefore::LineKeyboard,
                     EndBy::TheWorkbenchsStop},
        BoxPlaceCase{"MsgBoxNoneActive", MsgBoxLoop, ActiveBefore::None, EndBy::TheBoxsStop}),
    zv::test::CaseName());

}  // namespace
