// A dialog stands in front of the main window whichever window was active before it showed, none
// included (as right after another box closed): the real box shown, with no responder answering.
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "MainWindowFixture.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "workbench/Programming.h"

namespace {

// Each case pairs a way of raising a box with the window that is active beforehand. The test sets
// that window up, starts a polling timer and then makes the call that raises the box. While the
// box is up the timer finds it, notes its parents in seen_ and rejects it, which lets the call
// return. The checks on seen_ come straight after the call, so the timer has to be running before
// it.
enum class Seam { MsgBox, MsgBoxOrClose, InputDialog, SaveQuestion };
enum class ActiveBefore { MainWindow, OtherWindow, None };

struct OwnerCase {
  const char* name;
  Seam seam;
  ActiveBefore active;
};

// What the box that showed was.
struct BoxSeen {
  bool shown = false;
  // A QPointer turns null if the parent is destroyed, so the later comparison cannot meet a
  // dangling pointer.
  QPointer<QWidget> parent;
  bool transientForMain = false;
};

class DialogOwner : public zvtest::RealBoxesTest<>, public ::testing::WithParamInterface<OwnerCase> {
 protected:
  // The other window is activated in each case, so the main window has to win activation back
  // rather than just keep it. The final assertion only leaves this method; the caller must check
  // for the failure itself.
  void activate(ActiveBefore active) {
    other_.setWindowTitle(QStringLiteral("Other"));
    other_.show();
    other_.activateWindow();
    QCoreApplication::processEvents();
    if (active == ActiveBefore::MainWindow) main_->activateWindow();
    if (active == ActiveBefore::None) other_.hide();
    QCoreApplication::processEvents();
    QWidget* expected = active == ActiveBefore::MainWindow    ? main_.get()
                        : active == ActiveBefore::OtherWindow ? &other_
                                                              : nullptr;
    ASSERT_EQ(QApplication::activeWindow(), expected);
  }
  // Looks at the message box or input box once it shows, then closes it.
  void watchForTheBox() {
    auto* watch = new QTimer(main_.get());
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(top);
        // Hidden dialogs may be among the top-level widgets, and other kinds of dialog may be
        // open; neither is the box looked for.
        if (!box || !box->isVisible() ||
            !(qobject_cast<QMessageBox*>(box) || qobject_cast<QInputDialog*>(box)))
          continue;
        seen_.shown = true;
        seen_.parent = box->parentWidget();
        // The widget parent is Qt's ownership; the transient parent is what a window manager goes
        // by to keep the box in front, so both are noted.
        seen_.transientForMain = box->windowHandle()->transientParent() == main_->windowHandle();
        // Stopped before the box is rejected, so that no later tick overwrites what was seen.
        watch->stop();
        box->reject();
        return;
      }
    });
    watch->start(10);
  }
  QWidget other_;
  BoxSeen seen_;
};

TEST_P(DialogOwner, TheBoxIsTheMainWindowsDialog) {
  const OwnerCase& c = GetParam();
  zv::Programming* workbench = nullptr;
  if (c.seam == Seam::SaveQuestion) {
    // The workbench opens before activate(), as opening it later could change which window is
    // active.
    main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
    workbench = zv::WindowRegistry::instance().find<zv::Programming>();
    ASSERT_NE(workbench, nullptr);
    workbench->Program->setText(QStringLiteral("START\r\nShow 1\r\nFINISH"));
  }
  ASSERT_NO_FATAL_FAILURE(activate(c.active));
  watchForTheBox();
  switch (c.seam) {
    case Seam::MsgBox:
      zv::MsgBox(QStringLiteral("Input range limited."), zv::MbOkOnly | zv::MbExclamation);
      break;
    case Seam::MsgBoxOrClose:
      zv::MsgBoxOrClose(QStringLiteral("Close?"), zv::MbYesNo);
      break;
    case Seam::InputDialog:
      zv::InputDialog(QStringLiteral("A number"));
      break;
    case Seam::SaveQuestion:
      workbench->Commands->action(zv::CommandId::OpenProgram)
          ->trigger();  // Open, the program unsaved: the save question first
      break;
  }
  ASSERT_TRUE(seen_.shown);
  // A box that took the active window as its parent would give other_ or null here in the cases
  // where the main window is not active.
  EXPECT_EQ(seen_.parent.data(), main_.get());
  EXPECT_TRUE(seen_.transientForMain);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, DialogOwner,
    ::testing::Values(OwnerCase{"MsgBoxMainWindowActive", Seam::MsgBox, ActiveBefore::MainWindow},
                      OwnerCase{"MsgBoxOtherActive", Seam::MsgBox, ActiveBefore::OtherWindow},
                      OwnerCase{"MsgBoxNoneActive", Seam::MsgBox, ActiveBefore::None},
                      OwnerCase{"MsgBoxOrCloseNoneActive", Seam::MsgBoxOrClose, ActiveBefore::None},
                      OwnerCase{"InputDialogOtherActive", Seam::InputDialog, ActiveBefore::OtherWindow},
                      OwnerCase{"InputDialogNoneActive", Seam::InputDialog, ActiveBefore::None},
                      OwnerCase{"SaveQuestionOtherActive", Seam::SaveQuestion, ActiveBefore::OtherWindow},
                      OwnerCase{"SaveQuestionNoneActive", Seam::SaveQuestion, ActiveBefore::None}),
    zv::test::CaseName());

}  // namespace
