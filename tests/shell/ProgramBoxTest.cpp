// A running program's boxes in the real main window, as the learner meets them: Stop stands apart
// from the program's own buttons, a minimised box comes back with the main window, the box takes
// the keys again whenever the main window becomes active, and once it closes the keys go back to
// the workbench. The workbench's line keyboard opens beside it, clear of RUN and STOP.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <vector>

#include "MainWindowFixture.h"
#include "ProgramBoxes.h"
#include "framework/ControlDriver.h"
#include "platform/WindowRegistry.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "workbench/InputTextForm.h"
#include "workbench/Programming.h"

namespace {

using zv::Programming;
using zvtest::InputBoxLoop;
using zvtest::MsgBoxLoop;
using zvtest::onEveryBox;
using zvtest::stopTheBox;

// A program that shows a message box with the button set `style` for ever.
QString msgBoxLoop(int style) {
  return QStringLiteral("START\r\nDo: MsgBox \"hi\", %1: Loop\r\nFINISH").arg(style);
}

class ProgramBoxTest : public zvtest::RealBoxesTest<> {
 protected:
  void SetUp() override {
    RealBoxesTest::SetUp();
    main_->activateWindow();
    main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
    workbench_ = zv::WindowRegistry::instance().find<Programming>();
    ASSERT_NE(workbench_, nullptr);
    workbench_->engine().setTimeout(60000);  // the boxes, not the time limit, end the run
  }
  // Runs `program`, calling `atTheBox` at its first box, which is then stopped if it still shows.
  void runToTheBox(const QString& program, const std::function<void(QDialog&)>& atTheBox) {
    workbench_->Program->setText(program);
    bool seen = false;
    onEveryBox(*workbench_, [&](QDialog& box) {
      if (!seen) atTheBox(box);
      seen = true;
      if (box.isVisible()) stopTheBox(box);
    });
    workbench_->RunButton->click();
    ASSERT_TRUE(seen);
    ASSERT_TRUE(workbench_->RunProg->text().endsWith("Program stopped."));
  }
  // Lets the window system's answers to what was asked arrive (an activation asks for another).
  static void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // `window` is the active window and the widget that takes the keys lies in it.
  static bool keysGoTo(const QWidget& window) {
    const QWidget* focus = QApplication::focusWidget();
    return QApplication::activeWindow() == &window && focus && focus->window() == &window;
  }
  Programming* workbench_ = nullptr;
};

// --- Stop stands apart ---

struct ButtonsCase {
  const char* name;
  QString program;
  int programButtons;  // the buttons the program asked for
};

class ProgramBoxButtons : public ProgramBoxTest, public ::testing::WithParamInterface<ButtonsCase> {};

// A box is a dialog of its own size with a title and a close button alone (a window manager
// gives it no minimise or maximise button, nor a frame to drag larger), and at that size Stop
// stands well apart, on the left, from every button of the program.
TEST_P(ProgramBoxButtons, StopStandsApartLeftOfEveryButtonOfTheProgram) {
  const ButtonsCase& c = GetParam();
  std::vector<QPushButton*> program;
  int stopRight = 0;
  int apart = 0;
  Qt::WindowFlags flags;
  bool fixedSize = false;
  runToTheBox(c.program, [&](QDialog& box) {
    flags = box.windowFlags();
    fixedSize = box.minimumSize() == box.maximumSize() && box.size() == box.minimumSize();
    apart = 2 * box.fontMetrics().height();
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
      const int left = button->mapTo(&box, QPoint(0, 0)).x();
      if (button->objectName() == QStringLiteral("Stop"))
        stopRight = left + button->width();
      else if (button->isVisible())
        program.push_back(button);
    }
    for (QPushButton* button : program) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_LE(stopRight + apart, button->mapTo(&box, QPoint(0, 0)).x());
    }
  });
  EXPECT_EQ(static_cast<int>(program.size()), c.programButtons);
  EXPECT_GT(stopRight, 0);
  EXPECT_TRUE(fixedSize);
  for (const Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
    EXPECT_TRUE(flags.testFlag(hint)) << hint;
  for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
}

INSTANTIATE_TEST_SUITE_P(Workbench, ProgramBoxButtons,
                         ::testing::Values(ButtonsCase{"InputBox", InputBoxLoop, 2},
                                           ButtonsCase{"OkOnly", msgBoxLoop(0), 1},
                                           ButtonsCase{"OkCancel", msgBoxLoop(1), 2},
                                           ButtonsCase{"AbortRetryIgnore", msgBoxLoop(2), 3},
                                           ButtonsCase{"YesNoCancel", msgBoxLoop(3), 3},
                                           ButtonsCase{"YesNo", msgBoxLoop(4), 2},
                                           ButtonsCase{"RetryCancel", msgBoxLoop(5), 2}),
                         zv::test::CaseName());

// --- Escape ---

// Escape in a program's input box is its Cancel, as closing the box is: the program gets "" and
// goes on. In a message box, Stop is the only answer the program did not ask for.
struct EscapeCase {
  const char* name;
  QString program;
  QString shown;  // the run pane once the run has ended
};

class ProgramBoxEscape : public ProgramBoxTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ProgramBoxEscape, AnswersAsTheBoxsClose) {
  const EscapeCase& c = GetParam();
  workbench_->Program->setText(c.program);
  int boxes = 0;
  onEveryBox(*workbench_, [&](QDialog& box) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &box) return;  // not yet given the keys
    ++boxes;
    if (auto* typing = box.findChild<QLineEdit*>()) typing->setText(QStringLiteral("typed"));
    QTest::keyClick(focus, Qt::Key_Escape);
  });
  workbench_->RunButton->click();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(workbench_->RunProg->text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, ProgramBoxEscape,
    ::testing::Values(
        EscapeCase{
            "InputBoxIsCancel",
            QStringLiteral("START\r\nx = InputBox(\"n\", \"t\", \"d\")\r\nPRINT \"[\" & x & \"]\"\r\nFINISH"),
            QStringLiteral("\r\n[]")},
        EscapeCase{"MsgBoxIsStop", QStringLiteral("START\r\nMsgBox \"hi\", 1\r\nPRINT \"on\"\r\nFINISH"),
                   QStringLiteral("Program stopped.")}),
    zv::test::CaseName());

// --- Nothing done to a box hides the program ---

struct MinimiseCase {
  const char* name;
  QString program;
  bool mainWindowToo;  // the window manager minimises the box's main window with it
};

class ProgramBoxMinimise : public ProgramBoxTest, public ::testing::WithParamInterface<MinimiseCase> {};

TEST_P(ProgramBoxMinimise, ComesBackAtOnceWithTheMainWindow) {
  const MinimiseCase& c = GetParam();
  bool backInFront = false;
  runToTheBox(c.program, [&](QDialog& box) {
    if (c.mainWindowToo) main_->showMinimized();
    box.showMinimized();
    settle();
    backInFront =
        box.isVisible() && !box.isMinimized() && main_->isVisible() && !main_->isMinimized() && keysGoTo(box);
  });
  EXPECT_TRUE(backInFront);
}

INSTANTIATE_TEST_SUITE_P(Workbench, ProgramBoxMinimise,
                         ::testing::Values(MinimiseCase{"InputBoxAlone", InputBoxLoop, false},
                                           MinimiseCase{"MsgBoxWithTheMainWindow", MsgBoxLoop, true}),
                         zv::test::CaseName());

// --- Where the keys go ---

// A click on the main window's title bar, Alt+Tab and a restore from the task bar all make the
// main window active, while the box still waits.
TEST_F(ProgramBoxTest, TheBoxTakesTheKeysAgainWhenTheMainWindowBecomesActive) {
  QString typed;
  bool boxHasTheKeys = false;
  runToTheBox(InputBoxLoop, [&](QDialog& box) {
    main_->activateWindow();
    settle();
    boxHasTheKeys = keysGoTo(box);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    if (QWidget* focus = QApplication::focusWidget()) QCoreApplication::sendEvent(focus, &key);
    typed = box.findChild<QLineEdit*>()->text();
  });
  EXPECT_TRUE(boxHasTheKeys);
  EXPECT_EQ(typed, "z");
}

struct AfterCase {
  const char* name;
  QString program;  // asks once, then ends
};

class ProgramBoxClosed : public ProgramBoxTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(ProgramBoxClosed, GivesTheKeysBackToTheWorkbench) {
  const AfterCase& c = GetParam();
  workbench_->Program->setText(c.program);
  onEveryBox(*workbench_, [](QDialog& box) {
    QPushButton* ok = nullptr;
    for (QPushButton* button : box.findChildren<QPushButton*>())
      if (button->text().remove(QLatin1Char('&')) == QStringLiteral("OK")) ok = button;
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  workbench_->RunButton->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(workbench_->RunProg->text().endsWith("done")) << workbench_->RunProg->text().toStdString();
  EXPECT_TRUE(keysGoTo(*main_));
  EXPECT_TRUE(workbench_->isAncestorOf(QApplication::focusWidget()));
}

// RUN clicked takes the keys, and STOP while the program runs; STOP is disabled once the run has
// ended, after the program's box (and the box of an error it then met) closed, and the keys go
// back to RUN: left on STOP, they reached no control of the workbench at all.
TEST_P(ProgramBoxClosed, AfterARunStartedByAClickTheKeysAreOnRunAgain) {
  onEveryBox(*workbench_, [](QDialog& box) {
    for (QPushButton* button : box.findChildren<QPushButton*>())
      if (button->text().remove(QLatin1Char('&')) == QStringLiteral("OK")) button->click();
  });
  for (const QString& ending : {QStringLiteral("FINISH"), QStringLiteral("y = 1 / 0\r\nFINISH")}) {
    SCOPED_TRACE(ending.toStdString());
    workbench_->Program->setText(QString(GetParam().program).replace(QStringLiteral("FINISH"), ending));
    workbench_->RunButton->setFocus(Qt::MouseFocusReason);  // as the click gives it
    settle();
    workbench_->RunButton->click();
    settle();
    EXPECT_TRUE(workbench_->RunProg->text().endsWith("done")) << workbench_->RunProg->text().toStdString();
    EXPECT_TRUE(keysGoTo(*main_));
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, workbench_->RunButton) << (focus ? focus->metaObject()->className() : "no widget");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, ProgramBoxClosed,
    ::testing::Values(
        AfterCase{"InputBox", QStringLiteral("START\r\nx = InputBox(\"n\")\r\nPRINT \"done\"\r\nFINISH")},
        AfterCase{"MsgBox", QStringLiteral("START\r\nMsgBox \"hi\"\r\nPRINT \"done\"\r\nFINISH")}),
    zv::test::CaseName());

}  // namespace

// --- The line keyboard's place ---

TEST_F(ProgramBoxTest, TheLineKeyboardOpensBesideTheWorkbenchClearOfRunAndStop) {
  auto globalRect = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
  for (const char* button :
       {"StateMents(0)", "StateMents(1)"}) {  // INPUT, then PRINT once INPUT's has closed
    SCOPED_TRACE(button);
    ASSERT_EQ(zv::ControlDriver(workbench_).click(QString::fromLatin1(button)), QString());
    auto* keyboard = zv::WindowRegistry::instance().find<zv::InputTextForm>();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->isVisible());
    const QRect place = keyboard->frameGeometry();
    EXPECT_FALSE(place.intersects(globalRect(*workbench_->RunButton)));
    EXPECT_FALSE(place.intersects(globalRect(*workbench_->StopButton)));
    // Touching or over the workbench's frame, and wholly on the screen.
    EXPECT_TRUE(
        place.intersects(workbench_->frame()
                             ->frameGeometry()
                             .translated(workbench_->frame()->parentWidget()->mapToGlobal(QPoint(0, 0)))
                             .adjusted(-1, -1, 1, 1)));
    EXPECT_TRUE(main_->screen()->availableGeometry().contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " on "
        << main_->screen()->availableGeometry().width() << "x"
        << main_->screen()->availableGeometry().height();
    keyboard->Cancel->click();
    zv::test::RunPostedEvents();
  }
}
