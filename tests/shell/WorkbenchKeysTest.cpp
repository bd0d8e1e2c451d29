// The BASIC workbench from the keyboard, in the real main window: its notes hold the keys while
// they show, and every command of its bar has a mnemonic and its standard keys, none of them
// taken from the main window's menus.
#include <QApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>

#include "MainWindowFixture.h"
#include "framework/Copy_right.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/WindowRegistry.h"
#include "workbench/Programming.h"

namespace {

using zv::Programming;
using zv::WindowRegistry;

class WorkbenchKeysTest : public zvtest::StartedMainWindowTest {
 protected:
  void SetUp() override {
    StartedMainWindowTest::SetUp();
    WindowRegistry::instance().unload<zv::Copy_right>();  // the splash
    main_->activateWindow();
    main_->carryOut(zv::CommandId::Workbench);  // Editors > BASIC Programming
    workbench_ = WindowRegistry::instance().find<Programming>();
    ASSERT_NE(workbench_, nullptr);
    workbench_->Program->setText(QStringLiteral("FINISH"));
    workbench_->Program->moveCursor(QTextCursor::End);
    workbench_->Program->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), workbench_->Program);
  }
  void TearDown() override {
    zv::setPrintDialogResponder([](QPrinter&) { return false; });
    zv::setNoDefaultPrinter(false);
    zv::setFileDialogResponder({});
    StartedMainWindowTest::TearDown();
  }
  // The key as the learner presses it, wherever the keyboard is in the main window.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : main_.get(), static_cast<Qt::Key>(key), modifiers);
    if (!text.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), text);
    QCoreApplication::processEvents();
  }
  // A button's mnemonic presses it as a click does, released a moment later: waits for `done`.
  void pressFor(const std::function<bool()>& done, int key, Qt::KeyboardModifiers modifiers) {
    press(key, modifiers);
    static_cast<void>(QTest::qWaitFor(done, 5000));  // the caller checks `done`
  }
  bool notesShown() const { return workbench_->Label1->isVisible() && !workbench_->Program->isVisible(); }

  Programming* workbench_ = nullptr;
};

// F1 or Notes shows the notes over both panes: what is typed then changes nothing of the program,
// and Escape goes back to it as it was, the caret where it stood.
TEST_F(WorkbenchKeysTest, TheNotesHoldTheKeysAndEscapeGoesBackToTheProgram) {
  for (const int opener : {int(Qt::Key_F1), int(Qt::Key_N)}) {
    SCOPED_TRACE(opener == Qt::Key_F1 ? "F1" : "Alt+N");
    pressFor([this] { return notesShown(); }, opener,
             opener == Qt::Key_F1 ? Qt::NoModifier : Qt::AltModifier);
    ASSERT_TRUE(notesShown());
    press(Qt::Key_Backspace);
    press(Qt::Key_Delete);
    press(Qt::Key_X, Qt::NoModifier, QStringLiteral("yz"));
    press(Qt::Key_Return);
    EXPECT_EQ(workbench_->Program->text(), QStringLiteral("FINISH"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(notesShown());
    EXPECT_EQ(QApplication::focusWidget(), workbench_->Program);
    press(Qt::Key_Exclam);
    EXPECT_EQ(workbench_->Program->text(), QStringLiteral("FINISH!"));
    press(Qt::Key_Backspace);
  }
}

// A statement or function button pressed while the notes show puts its text in the program in
// view, never in the hidden one.
TEST_F(WorkbenchKeysTest, AButtonThatWritesIntoTheProgramShowsItFirst) {
  press(Qt::Key_F1);
  ASSERT_TRUE(notesShown());
  workbench_->Functions(0).click();
  EXPECT_FALSE(notesShown());
  EXPECT_NE(workbench_->Program->text(), QStringLiteral("FINISH"));
}

// Each command of the bar by its mnemonic and by its standard key.
TEST_F(WorkbenchKeysTest, EveryCommandOfTheBarHasItsKeys) {
  QStringList fileDialogs;
  zv::setFileDialogResponder([&](const zv::FileDialogCall& call) {
    fileDialogs << call.title;
    return QString();
  });
  int printDialogs = 0;
  zv::setNoDefaultPrinter(true);
  zv::setPrintDialogResponder([&](QPrinter&) {
    ++printDialogs;
    return false;
  });
  zv::MessageBoxRecorder boxes;
  boxes.queueAnswer(zv::MbResultNo);  // Open asks about the program in the pane
  boxes.queueAnswer(zv::MbResultNo);
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool()> done;
  } keys[] = {
      {"open", Qt::Key_O, Qt::ControlModifier, [&] { return fileDialogs == QStringList{"Open"}; }},
      {"open by its letter", Qt::Key_O, Qt::AltModifier, [&] { return fileDialogs.size() == 2; }},
      {"save as", Qt::Key_S, Qt::ControlModifier, [&] { return fileDialogs.last() == "Save As"; }},
      {"save as by its letter", Qt::Key_A, Qt::AltModifier, [&] { return fileDialogs.size() == 4; }},
      {"print the program", Qt::Key_P, Qt::ControlModifier, [&] { return printDialogs == 1; }},
      {"print the program by its letter", Qt::Key_G, Qt::AltModifier, [&] { return printDialogs == 2; }},
      {"print the run", Qt::Key_R, Qt::AltModifier, [&] { return printDialogs == 3; }},
      {"notes", Qt::Key_N, Qt::AltModifier, [&] { return notesShown(); }},
      {"the program again", Qt::Key_M, Qt::AltModifier, [&] { return !notesShown(); }},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    pressFor(k.done, k.key, k.modifiers);
    EXPECT_TRUE(k.done());
  }

  // Copy, cut and paste by their letters, while the keyboard is off the pane (in the pane its
  // own keys are the text box's).
  workbench_->Program->setText(QStringLiteral("PRINT 1"));
  workbench_->Program->selectAll();
  workbench_->RunButton->setFocus();
  pressFor([this] { return !workbench_->ClipText.isEmpty(); }, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(workbench_->ClipText, QStringLiteral("PRINT 1"));
  pressFor([this] { return workbench_->Program->text().isEmpty(); }, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(workbench_->Program->text(), QString());
  pressFor([this] { return !workbench_->Program->text().isEmpty(); }, Qt::Key_T, Qt::AltModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(workbench_->Program->text(), QStringLiteral("PRINT 1PRINT 1"));
}

// No letter is taken twice within the main window while the workbench is in front: a letter
// taken twice would give neither command.
TEST_F(WorkbenchKeysTest, NoMnemonicIsTakenTwice) {
  std::map<QString, QString> taken;  // mnemonic -> the caption that takes it
  const auto take = [&](const QString& caption) {
    const QString key = QKeySequence::mnemonic(caption).toString();
    if (key.isEmpty()) return;
    EXPECT_EQ(taken.count(key), 0u) << caption.toStdString() << " and " << taken[key].toStdString();
    taken[key] = caption;
  };
  for (QAction* menu : main_->menuBar()->actions()) take(menu->text());
  QStringList commands;
  for (QAction* command : workbench_->Toolbar1->actions())
    if (auto* button = qobject_cast<QToolButton*>(workbench_->Toolbar1->widgetForAction(command)))
      commands << button->text();
  commands << workbench_->FileButton->text();
  for (const QString& caption : commands) {
    EXPECT_FALSE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();
    take(caption);
  }
  EXPECT_EQ(commands.size(), 10);  // the nine commands of the bar and File
}

}  // namespace
