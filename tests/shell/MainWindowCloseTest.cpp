// Closing the real main window with the workbench open: a changed program is asked about before
// anything is unloaded, a running program is stopped first and then asked about, waiting in its
// input box too, and a Cancel keeps every window and the program.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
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
  // The save question was asked once; on its answer everything went, or the workbench and the
  // windows of the start-up stayed.
  void expectAskedOnceThenClosedOrKept(const CloseCase& c, const Programming* w) {
    ASSERT_EQ(boxes_->calls().size(), 1u);
    EXPECT_EQ(boxes_->calls()[0].text, Question);
    EXPECT_EQ(main_->isVisible(), !c.closes);
    if (c.closes) {
      EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
    } else {
      ASSERT_TRUE(kept(w));
    }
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

  ASSERT_NO_FATAL_FAILURE(expectAskedOnceThenClosedOrKept(c, w));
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

// The program's input box, when the real one is showing.
QDialog* shownInputBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QDialog*>(top);
    if (box && box->isVisible() && box->findChild<QPushButton*>(QStringLiteral("Stop"))) return box;
  }
  return nullptr;
}

// What the learner saw while the program's box waited and the main window was closed.
struct WhileAsking {
  bool blockedByTheBox = true;  // the box holds every window's input, the main window's close included
  bool inputHeld = false;       // a key typed into the window behind the box does not reach it
  bool boxClosedWithTheWindow = false;
};

class MainWindowCloseAtInputBox : public MainWindowClose {
 protected:
  void SetUp() override {
    MainWindowClose::SetUp();
    zv::setInputDialogResponder({});  // the real box
    main_->activateWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    zv::setInputDialogResponder(previousInput_);
    MainWindowClose::TearDown();
  }
  // Closes the main window once the box shows; the box is stopped by hand if it stays.
  void closeTheMainWindowAtTheBox(QObject& context) {
    auto* watch = new QTimer(&context);
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
      QDialog* box = shownInputBox();
      if (!box) return;
      watch->stop();
      seen_.blockedByTheBox = QGuiApplication::modalWindow() != nullptr;
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
      QCoreApplication::sendEvent(programPane_, &key);  // a key typed into the workbench
      seen_.inputHeld = !programPane_->toPlainText().contains(QLatin1Char('z'));
      main_->close();  // the title bar's close button
      seen_.boxClosedWithTheWindow = !box->isVisible();
      if (!seen_.boxClosedWithTheWindow) box->findChild<QPushButton*>(QStringLiteral("Stop"))->click();
    });
    watch->start(20);
  }
  WhileAsking seen_;
  QPlainTextEdit* programPane_ = nullptr;
  zv::InputDialogResponder previousInput_ = zv::inputDialogResponder();
};

TEST_P(MainWindowCloseAtInputBox, StopsTheProgramThenAsksAsForARunningProgram) {
  const CloseCase& c = GetParam();
  main_->editor_Click(10);  // Editors > BASIC Programming
  Programming* w = WindowRegistry::instance().find<Programming>();
  ASSERT_NE(w, nullptr);
  w->Program->setText(QStringLiteral("START\r\nDo: x = InputBox(\"n\"): Show x: Loop\r\nFINISH"));
  boxes_.emplace();
  boxes_->queueAnswer(c.answer);
  programPane_ = w->Program;
  closeTheMainWindowAtTheBox(*w);

  w->RunButton->click();
  EXPECT_FALSE(seen_.blockedByTheBox);
  EXPECT_TRUE(seen_.inputHeld);
  EXPECT_TRUE(seen_.boxClosedWithTheWindow);
  EXPECT_EQ(w->RunProg->text(), "Program stopped.");
  QCoreApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(expectAskedOnceThenClosedOrKept(c, w));
  if (!c.closes) {
    EXPECT_EQ(main_->MdiArea->activeSubWindow(), w->subWindow());  // the workbench stays active
  }
}

INSTANTIATE_TEST_SUITE_P(Workbench, MainWindowCloseAtInputBox,
                         ::testing::Values(CloseCase{"Cancel", true, zv::MbResultCancel, false},
                                           CloseCase{"No", true, zv::MbResultNo, true}),
                         zv::test::CaseName());

}  // namespace
