// The main window's start-up, the single-copy check, the handlers that close the auxiliary
// windows, shutdown, and the menus with their element indexes and help texts.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <future>
#include <memory>

#include "ShellFixture.h"
#include "framework/Copy_right.h"
#include "framework/HelperWindow.h"
#include "framework/InputForm.h"
#include "framework/NotesFile.h"
#include "framework/SampleTopic.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "platform/AppSetup.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "shell/MDIForm1.h"
#include "shell/SponsorWebSite.h"
#include "support/LockAge.h"

namespace zvtest {
namespace {

using zv::Form;
using zv::WindowRegistry;

// A main window that has run its start-up, with its own lock folder.
class MainWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    zv::DisableToolbar();
    main_ = std::make_unique<zv::MDIForm1>();
    main_->LockFolder = lockDir_.path();
    main_->OpenMaximised = false;
    main_->resize(1024, 768);
  }
  void TearDown() override {
    main_.reset();
    zv::DisableToolbar();
    ShellTest::TearDown();
  }
  bool startUp() { return main_->MDIForm_Load(); }
  template <typename W>
  static bool shown() {
    W* window = WindowRegistry::instance().find<W>();
    return window && window->isShown();
  }
  // The child windows in view, bottom first.
  QList<QMdiSubWindow*> stacking() const {
    QList<QMdiSubWindow*> shownWindows;
    for (QMdiSubWindow* sub : main_->MdiArea->subWindowList(QMdiArea::StackingOrder))
      if (sub->isVisible()) shownWindows << sub;
    return shownWindows;
  }
  QMdiSubWindow* topMost() const {
    const auto list = stacking();
    return list.isEmpty() ? nullptr : list.last();
  }

  QTemporaryDir lockDir_;
  std::unique_ptr<zv::MDIForm1> main_;
};

TEST_F(MainWindowTest, StartUpShowsContentsSponsorAndSplashWithNoCommandAvailable) {
  for (const zv::CommandId command : zv::MainToolbarCommands) zv::SetCommandAvailable(command, true);
  ASSERT_TRUE(startUp());
  EXPECT_EQ(zv::ProgramTitle, QStringLiteral("Zalvetta"));
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Zalvetta"));
  EXPECT_TRUE(main_->isVisible());
  EXPECT_EQ(zv::ParagraphBreak, QStringLiteral("\n\n"));
  EXPECT_FLOAT_EQ(zv::ScaleY, 1.0f);
  for (const zv::CommandId command : zv::MainToolbarCommands) EXPECT_FALSE(zv::CommandAvailable(command));

  ASSERT_TRUE(shown<zv::MathsTreeIndex>());
  EXPECT_EQ(contents().caption(), QStringLiteral("Contents : Zalvetta"));
  EXPECT_EQ(contents().NodeCount(), 283);
  EXPECT_TRUE(shown<zv::SponsorWebSite>());
  ASSERT_TRUE(shown<zv::Copy_right>());
  EXPECT_EQ(topMost(), Form<zv::Copy_right>().subWindow());  // the splash in front
  // The sponsors' page lies behind everything, the contents window in view above it.
  QCoreApplication::processEvents();
  const auto order = stacking();
  ASSERT_EQ(order.size(), 3);
  EXPECT_EQ(order.first(), Form<zv::SponsorWebSite>().subWindow());
  EXPECT_EQ(order.last(), Form<zv::Copy_right>().subWindow());
  EXPECT_TRUE(Form<zv::Copy_right>().Timer1->isActive());  // and it closes itself
  EXPECT_EQ(zv::CurrentForm.peek(), nullptr);              // no topic yet
  // 3 for the main, contents and sponsor windows, plus each auxiliary window loaded.
  int helpers = 0;
  for (zv::FormWindow* window : WindowRegistry::instance().loaded())
    if (dynamic_cast<zv::HelperWindow*>(window)) ++helpers;
  EXPECT_EQ(zv::HelperWindowCount, 3 + helpers);
}

// Keys typed while the start-up picture shows are the learner's first: the picture closes and
// they reach the contents window it stood over, the first key and every one after.
TEST_F(MainWindowTest, KeysTypedOverTheSplashReachTheContentsWindow) {
  ASSERT_TRUE(startUp());
  QCoreApplication::processEvents();
  ASSERT_TRUE(shown<zv::Copy_right>());
  zv::MathsTreeIndex& index = contents();
  index.TreeView1->setCurrentItem(index.Node(1));
  QTreeWidgetItem* below = index.TreeView1->itemBelow(index.Node(1));
  ASSERT_NE(below, nullptr);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_FALSE(index.isAncestorOf(focus));  // the splash has the keys
  QTest::keyClick(focus, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown<zv::Copy_right>());
  EXPECT_EQ(main_->MdiArea->activeSubWindow(), index.subWindow());
  EXPECT_EQ(QApplication::focusWidget(), index.TreeView1);
  EXPECT_EQ(index.TreeView1->currentItem(), below);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(index.TreeView1->currentItem(), index.TreeView1->itemBelow(below));
}

const QString AlreadyRunning = QStringLiteral("Your program is already running");
const QString DoesNotAnswer =
    QStringLiteral("Zalvetta is already running on this display but does not answer.");

// Runs `program` with `env` while this process's event loop keeps answering; false if it was
// still running after a minute (it is then killed).
bool runAnswering(QProcess& program, const QProcessEnvironment& env, const QStringList& arguments = {}) {
  program.setProcessEnvironment(env);
  QEventLoop loop;
  QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&program, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  program.start(QStringLiteral(ZV_PROGRAM_PATH), arguments);
  loop.exec();
  if (program.state() == QProcess::NotRunning) return true;
  program.kill();
  program.waitForFinished();
  return false;
}

QProcessEnvironment offscreenEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

// A copy holding the lock on this display, as a later start meets it.
enum class RunningCopy {
  Silent,   // never listens
  Hung,     // listens, but its loop never reads: the connection waits unanswered
  Refused,  // answers, but its window could not come forward
};

struct SecondCopyCase {
  const char* name;
  RunningCopy copy;
  QString text;
  QString title;
};

// A later start tells the learner once and shows nothing: the system's own box where the running
// copy answered but could not come forward, a plain message where it does not answer at all.
TEST_F(MainWindowTest, ASecondCopyIsToldOnceAndShowsNothing) {
  const SecondCopyCase cases[] = {
      {"Silent", RunningCopy::Silent, DoesNotAnswer, QStringLiteral("Zalvetta")},
      {"Hung", RunningCopy::Hung, DoesNotAnswer, QStringLiteral("Zalvetta")},
      {"Refused", RunningCopy::Refused, AlreadyRunning, QStringLiteral("Zalvetta")},
  };
  for (const SecondCopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir lockDir;
    main_->LockFolder = lockDir.path();
    zv::SingleInstance running(zv::displayLockName(), lockDir.path());
    ASSERT_TRUE(running.acquired());
    ASSERT_TRUE(zv::test::startedLongAgo(lockDir.filePath(zv::displayLockName())));
    const QString socketPath =
        lockDir.filePath(QFileInfo(zv::displayLockName()).completeBaseName() + ".socket");
    QLocalServer hung;
    std::unique_ptr<QThread> answering;
    std::promise<void> listening;
    if (c.copy == RunningCopy::Hung) {
      ASSERT_TRUE(hung.listen(socketPath));
    }
    if (c.copy == RunningCopy::Refused) {
      answering.reset(QThread::create([&socketPath, &listening] {
        QLocalServer server;
        const bool ok = server.listen(socketPath);
        listening.set_value();
        if (!ok || !server.waitForNewConnection(30000)) return;
        QLocalSocket* socket = server.nextPendingConnection();
        socket->write("here\nrefused\n");
        socket->waitForBytesWritten(5000);
        socket->waitForDisconnected(5000);
      }));
      answering->start();
      listening.get_future().wait();
    }
    zv::MessageBoxRecorder boxes;
    ::testing::internal::CaptureStderr();
    const bool started = main_->MDIForm_Load();
    ::testing::internal::GetCapturedStderr();
    if (answering) answering->wait();
    EXPECT_FALSE(started);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, c.text);
    EXPECT_EQ(boxes.calls()[0].title, c.title);
    EXPECT_EQ(boxes.calls()[0].style, zv::MbOkOnly);
    EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
    EXPECT_FALSE(main_->isVisible());
    main_ = std::make_unique<zv::MDIForm1>();
  }
}

// A later start brings the learner's open dialog forward with the window: the one in front when
// one dialog was opened from another, and none of another window's.
TEST_F(MainWindowTest, TheOpenDialogIsTheOneInFrontOfThisWindowsOwn) {
  main_->show();
  EXPECT_EQ(main_->OpenDialog(), nullptr);
  QDialog stranger;  // a modal window that names no parent of ours
  stranger.setModal(true);
  stranger.show();
  EXPECT_EQ(main_->OpenDialog(), nullptr);
  QDialog first(main_.get());
  first.setModal(true);
  first.show();
  EXPECT_EQ(main_->OpenDialog(), &first);
  QDialog second(&first);
  second.setModal(true);
  second.show();
  EXPECT_EQ(main_->OpenDialog(), &second);
  second.hide();
  EXPECT_EQ(main_->OpenDialog(), &first);
}

// Offscreen with no box answered, nobody could see or close the box: the message goes to
// standard error and start-up ends at once.
TEST_F(MainWindowTest, AnOffscreenSecondCopyReportsTheRefusalWithoutABox) {
  zv::SingleInstance running(zv::displayLockName(), lockDir_.path());
  ASSERT_TRUE(running.acquired());
  ASSERT_TRUE(zv::test::startedLongAgo(lockDir_.filePath(zv::displayLockName())));
  const zv::MessageBoxResponder previous = zv::messageBoxResponder();
  zv::setMessageBoxResponder({});
  bool boxShown = false;
  // Should a box open after all, close it so the test fails instead of hanging.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&boxShown] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      boxShown = true;
      box->close();
    }
  });
  guard.start(200);
  ::testing::internal::CaptureStderr();
  const bool started = startUp();
  const std::string err = ::testing::internal::GetCapturedStderr();
  zv::setMessageBoxResponder(previous);
  EXPECT_FALSE(started);
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(err, (DoesNotAnswer + "\n").toStdString());
  EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
  EXPECT_FALSE(main_->isVisible());
}

// The program itself, started offscreen while another copy holds the lock in its runtime folder
// and does not answer: it says so on standard error, prints nothing else, and ends.
TEST(SecondCopy, StartedOffscreenItReportsTheRefusalAndEnds) {
  QTemporaryDir runtime;
  zv::SingleInstance running(zv::displayLockName(), runtime.path());
  ASSERT_TRUE(running.acquired());
  ASSERT_TRUE(zv::test::startedLongAgo(runtime.filePath(zv::displayLockName())));
  QProcessEnvironment env = offscreenEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  QProcess program;
  ASSERT_TRUE(runAnswering(program, env)) << "the second copy was still running after a minute";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), DoesNotAnswer + "\n");
}

// A later start of the program asks the running copy to bring its window forward: the running
// window comes back from the task bar and is the active one, and the later start ends silently.
// A dialog the running copy shows comes forward with it and keeps the keys.
TEST_F(MainWindowTest, ASecondStartBringsTheRunningCopyForward) {
  ASSERT_TRUE(startUp());
  for (const bool dialogOpen : {false, true}) {
    SCOPED_TRACE(dialogOpen ? "with a dialog open" : "without a dialog");
    QDialog dialog(main_.get());
    if (dialogOpen) {
      dialog.setModal(true);
      dialog.show();
      QApplication::processEvents();
      ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    }
    main_->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(main_->isMinimized());
    QProcessEnvironment env = offscreenEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), lockDir_.path());
    QProcess program;
    ASSERT_TRUE(runAnswering(program, env)) << "the second start was still running after a minute";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    EXPECT_FALSE(main_->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), dialogOpen ? static_cast<QWidget*>(&dialog) : main_.get());
  }
}

// Without a runtime folder (XDG_RUNTIME_DIR unset) the lock goes to a folder of the user's own
// that only the user can enter, and a second start still finds the first: it brings it forward
// and ends, where it used to open a second copy.
TEST(SecondCopy, WithoutARuntimeFolderTheGuardStillHolds) {
  QTemporaryDir cache;
  QProcessEnvironment env = offscreenEnvironment();
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
  QProcess first;
  first.setProcessEnvironment(env);
  first.start(QStringLiteral(ZV_PROGRAM_PATH), {});
  ASSERT_TRUE(first.waitForStarted());
  // The first copy listens once its window is up: its socket appears in the private folder.
  QString folder;
  const QDeadlineTimer startUp(60000);
  while (folder.isEmpty() && !startUp.hasExpired() && first.state() == QProcess::Running) {
    first.waitForFinished(100);
    for (const QFileInfo& run : QDir(cache.filePath("zalvetta")).entryInfoList({"run-*"}, QDir::Dirs))
      if (!QDir(run.filePath()).entryList({"*.socket"}, QDir::System).isEmpty()) folder = run.filePath();
  }
  ASSERT_FALSE(folder.isEmpty()) << first.readAllStandardError().toStdString();
  const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(folder).permissions() & (owner | others), owner);
  QProcess second;
  const bool ended = runAnswering(second, env);
  const bool firstStillRuns = first.state() == QProcess::Running;
  first.kill();
  first.waitForFinished();
  ASSERT_TRUE(ended) << "a second copy started";
  EXPECT_TRUE(firstStillRuns);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(QString::fromLocal8Bit(second.readAllStandardError()), QString());
  EXPECT_EQ(QString::fromLocal8Bit(first.readAllStandardError()), QString());
}

// Every window carries the program's own icon: the main window and each child window's title bar.
TEST_F(MainWindowTest, EveryWindowShowsTheProgramsIcon) {
  ASSERT_TRUE(startUp());
  const QImage icon = zv::programIcon().pixmap(16, 16).toImage();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(main_->windowIcon().pixmap(16, 16).toImage(), icon);
  const QList<QMdiSubWindow*> children = main_->MdiArea->subWindowList();
  ASSERT_GE(children.size(), 3);  // contents, sponsors, splash
  for (QMdiSubWindow* child : children)
    EXPECT_EQ(child->windowIcon().pixmap(16, 16).toImage(), icon) << child->windowTitle().toStdString();
}

TEST_F(MainWindowTest, ResizingOrClickingTheMainWindowClosesSplashAndNotes) {
  ASSERT_TRUE(startUp());
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"resize", [this] { main_->resize(main_->width() - 40, main_->height() - 30); }},
      {"minimise", [this] { main_->showMinimized(); }},
      {"click",
       [this] {
         QWidget* area = main_->MdiArea->viewport();
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(area, &press);
       }},
  };
  for (const auto& [name, act] : actions) {
    SCOPED_TRACE(name);
    Form<zv::Copy_right>().showWindow();
    Form<zv::Theory>().showWindow();
    ASSERT_TRUE(shown<zv::Copy_right>());
    act();
    EXPECT_EQ(WindowRegistry::instance().find<zv::Copy_right>(), nullptr);
    EXPECT_EQ(WindowRegistry::instance().find<zv::Theory>(), nullptr);
    EXPECT_TRUE(shown<zv::MathsTreeIndex>());  // the contents window stays
    main_->showNormal();
  }
}

// The window manager maximises the main window once start-up has shown it and the splash; the
// splash shows for its time all the same, and the learner restoring the window closes it.
TEST_F(MainWindowTest, TheSplashOutlastsTheWindowManagerMaximisingTheMainWindow) {
  ASSERT_TRUE(startUp());
  ASSERT_TRUE(shown<zv::Copy_right>());
  const QSize shownSize = main_->size();
  main_->showMaximized();
  QCoreApplication::processEvents();
  ASSERT_NE(main_->size(), shownSize);
  ASSERT_TRUE(main_->isMaximized());
  EXPECT_TRUE(shown<zv::Copy_right>());
  EXPECT_TRUE(Form<zv::Copy_right>().Timer1->isActive());
  main_->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(WindowRegistry::instance().find<zv::Copy_right>(), nullptr);
}

TEST_F(MainWindowTest, ClosingTheMainWindowAbandonsAnEntryAndUnloadsEverything) {
  ASSERT_TRUE(startUp());
  zv::CaptionLabel label;
  label.setCaption(QStringLiteral("2.5"));
  zv::CurrentInput = &label;
  zv::InputForm& input = Form<zv::InputForm>();
  input.Open(QStringLiteral("Positive Decimal No."), QStringLiteral("Value a"));
  input.InputValue->insertFiltered(QStringLiteral("7"));
  main_->close();
  EXPECT_EQ(label.caption(), QStringLiteral("2.5"));  // the typed value was not taken
  EXPECT_EQ(WindowRegistry::instance().loadedCount(), 0);
}

// --- Menus ---

// A caption as shown, its mnemonic's "&" left out.
QString withoutMnemonic(QString caption) { return caption.remove(QLatin1Char('&')); }

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAtTheirElementIndexes) {
  struct Item {
    QMap<int16_t, QAction*>* array;
    int16_t index;
    const char* caption;  // "-" for a separator
  };
  const Item items[] = {
      {&main_->editor, 0, "Equation Editor"},
      {&main_->editor, 1, "-"},
      {&main_->editor, 2, "Graph Editor"},
      {&main_->editor, 3, "-"},
      {&main_->editor, 4, "Statistics Editor"},
      {&main_->editor, 5, "-"},
      {&main_->editor, 6, "Algebra Editor"},
      {&main_->editor, 7, "-"},
      {&main_->editor, 10, "BASIC Programming"},
      {&main_->CasWindows, 2, "Cascade Windows"},
      {&main_->CasWindows, 3, "-"},
      {&main_->CasWindows, 4, "About Zalvetta"},
      {&main_->CasWindows, 5, "-"},
      {&main_->CasWindows, 9, "Additional Information"},
      {&main_->CasWindows, 10, "-"},
      {&main_->CasWindows, 11, "Acknowledgement"},
      {&main_->InfoSubMenu, 2, "Selecting Topics"},
      {&main_->InfoSubMenu, 3, "Open Window List"},
      {&main_->InfoSubMenu, 4, "Changing Values"},
      {&main_->InfoSubMenu, 5, "Output Results"},
      {&main_->InfoSubMenu, 6, "Toolbox Calculations"},
      {&main_->InfoSubMenu, 7, "Closing Windows"},
      {&main_->InfoSubMenu, 8, "Printing"},
      {&main_->InfoSubMenu, 11, "Display Settings"},
      {&main_->InfoSubMenu, 12, "Overseas Users"},
      {&main_->InfoSubMenu, 13, "Disclaimer"},
  };
  EXPECT_EQ(main_->editor.size(), 9);
  EXPECT_EQ(main_->CasWindows.size(), 7);
  EXPECT_EQ(main_->InfoSubMenu.size(), 10);
  for (const Item& item : items) {
    SCOPED_TRACE(item.caption);
    QAction* action = item.array->value(item.index);
    ASSERT_NE(action, nullptr) << item.index;
    if (QLatin1String(item.caption) == QLatin1String("-"))
      EXPECT_TRUE(action->isSeparator());
    else
      EXPECT_EQ(withoutMnemonic(action->text()), QString::fromLatin1(item.caption));
  }
  // The menu bar, in order: the toolbar's commands first, Help last.
  QStringList bar;
  for (QAction* action : main_->menuBar()->actions()) bar << withoutMnemonic(action->text());
  EXPECT_EQ(bar,
            QStringList({"Page", "View", "Editors and Programming", "Contents", "Window", "<", ">", "Help"}));
  // The Window menu's own items in their order, before the list of open windows; closing the
  // window in front and ending the program after Cascade Windows.
  QList<QAction*> own = main_->WinMenu->actions().mid(0, 9);
  const QList<QAction*> order = {
      main_->CasWindows.value(2), main_->CloseWindow,          main_->ExitProgram,
      main_->CasWindows.value(3), main_->CasWindows.value(4),  main_->CasWindows.value(5),
      main_->CasWindows.value(9), main_->CasWindows.value(10), main_->CasWindows.value(11)};
  EXPECT_EQ(own, order);
}

TEST_F(MainWindowTest, HelpItemsFillTheNotesWindow) {
  ASSERT_TRUE(startUp());
  struct Help {
    int16_t index;
    const char* heading;
    int paragraphs;
  };
  const Help table[] = {{2, "SELECTING TOPICS", 2},
                        {3, "OPEN WINDOW LIST", 2},
                        {4, "CHANGING VALUES", 4},
                        {5, "OUTPUT RESULTS", 3},
                        {6, "TOOLBOX CALCULATION RESULTS", 1},
                        {7, "CLOSING WINDOWS", 1},
                        {8, "PRINTING", 4},
                        {11, "DISPLAY SETTINGS", 3},
                        {12, "OVERSEAS USERS", 2},
                        {13, "DISCLAIMER", 1}};
  // A number in E-notation ("3.402823E+38", "1.25E-05"), which no page or box writes: the help
  // wrote both where the windows show 3.402823 × 10³⁸ and 1.25 × 10⁻⁵.
  const QRegularExpression eNotation(QStringLiteral("\\d[Ee][+-]?\\d"));
  for (const Help& help : table) {
    SCOPED_TRACE(help.heading);
    main_->InfoSubMenu.value(help.index)->trigger();
    zv::Theory* notes = WindowRegistry::instance().find<zv::Theory>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isShown());
    EXPECT_EQ(notes->caption(), QString::fromLatin1(help.heading));
    const QString texts[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(texts[p].isEmpty(), p >= help.paragraphs) << p;
    for (const QString& text : texts) EXPECT_FALSE(text.contains(eNotation)) << text.toStdString();
    EXPECT_EQ(notes->Theorylabel->text(), QStringList({texts[0], texts[1], texts[2], texts[3]}).join("\n\n"));
  }
  // Exact texts where a character is easily lost.
  main_->InfoSubMenu_Click(11);
  EXPECT_EQ(
      zv::TheoryText1,
      QString::fromUtf8("Zalvetta is laid out for a screen of 1024 \xc3\x97 768 or greater; its main window "
                        "opens filling the screen."));
  main_->InfoSubMenu_Click(4);
  EXPECT_TRUE(zv::TheoryText2.contains(
      QString::fromUtf8("as large as 3.402823 \xc3\x97 10\xc2\xb3\xe2\x81\xb8 in size")));
  EXPECT_TRUE(zv::TheoryText2.contains(QStringLiteral("\"Input range limited.\"")));
  main_->InfoSubMenu_Click(5);
  EXPECT_TRUE(zv::TheoryText2.contains(QStringLiteral("the answer is 0.99, not 1.")));
  main_->InfoSubMenu_Click(13);
  EXPECT_TRUE(zv::TheoryText1.startsWith(QChar(0xa9)));
  EXPECT_TRUE(zv::TheoryText1.contains(QStringLiteral("\n\nPrograms are supplied")));

  // An index without an entry empties the paragraphs and keeps the heading.
  main_->InfoSubMenu_Click(9);
  EXPECT_EQ(Form<zv::Theory>().caption(), QStringLiteral("DISCLAIMER"));
  EXPECT_TRUE(zv::TheoryText1.isEmpty());

  // The next toolbar command refills the notes from the current topic.
  main_->InfoSubMenu_Click(8);
  SampleTopic& topic = Form<SampleTopic>();
  zv::CurrentForm = &topic;
  zv::SetCommandAvailable(zv::CommandId::Notes, true);
  main_->carryOut(zv::CommandId::Notes);
  EXPECT_EQ(zv::TheoryText1, QStringLiteral("First notes."));
  EXPECT_NE(Form<zv::Theory>().caption(), QStringLiteral("PRINTING"));
}

// The general help and the workbench's notes speak of this program on this platform: no circuits,
// no other system's settings, no vendor.
TEST_F(MainWindowTest, TheHelpSpeaksOfThisProgramAlone) {
  const QRegularExpression elsewhere(
      QStringLiteral("windows (display|control|classic)|microsoft|ohm|resistor|capacitor|inductor|"
                     "turning off your computer"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList texts;
  for (int16_t index = 2; index <= 13; ++index) {
    zv::HelpText help;
    if (!zv::HelpTextFor(index, help)) continue;
    for (const QString& paragraph : help.paragraphs) texts << paragraph;
  }
  const std::optional<zv::NotesBlock> workbench = zv::readNotes(QStringLiteral("Programming"), 0);
  ASSERT_TRUE(workbench.has_value());
  texts << workbench->paragraphs;
  ASSERT_GT(texts.size(), 20);
  for (const QString& text : texts) EXPECT_FALSE(text.contains(elsewhere)) << text.toStdString();
}

TEST_F(MainWindowTest, AboutStaysOpenAndAcknowledgementFillsTheNotes) {
  ASSERT_TRUE(startUp());
  WindowRegistry::instance().unload<zv::Copy_right>();
  main_->CasWindows.value(4)->trigger();
  ASSERT_TRUE(shown<zv::Copy_right>());
  EXPECT_FALSE(Form<zv::Copy_right>().Timer1->isActive());
  // A screen reader names the window, which has no caption, as the entry that showed it.
  for (QWidget* widget : {static_cast<QWidget*>(&Form<zv::Copy_right>()), Form<zv::Copy_right>().frame()}) {
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(QAccessible::Name), QStringLiteral("About Zalvetta"))
        << widget->metaObject()->className();
  }

  main_->CasWindows.value(11)->trigger();
  EXPECT_EQ(Form<zv::Theory>().caption(), QStringLiteral("Acknowledgement."));
  EXPECT_FALSE(zv::TheoryText1.isEmpty());
  EXPECT_FALSE(zv::TheoryText2.isEmpty());
  EXPECT_TRUE(zv::TheoryText3.isEmpty());
  EXPECT_TRUE(zv::TheoryText4.isEmpty());
  EXPECT_TRUE(shown<zv::Theory>());
}

TEST_F(MainWindowTest, EditorsMenuOpensARegisteredEditorAndPutsTheSponsorBack) {
  ASSERT_TRUE(startUp());
  zv::RegisterWindow(QStringLiteral("Programming"), zv::WindowKind::NotTopic,
                     [] { return static_cast<zv::FormWindow*>(&Form<FakeEditor>()); }, {});
  zv::NumberMode = 3;
  main_->editor.value(1)->trigger();  // a separator: nothing
  EXPECT_EQ(WindowRegistry::instance().find<FakeEditor>(), nullptr);
  main_->editor.value(10)->trigger();
  ASSERT_NE(WindowRegistry::instance().find<FakeEditor>(), nullptr);
  EXPECT_TRUE(Form<FakeEditor>().isShown());
  EXPECT_EQ(zv::NumberMode, 0);
  const auto order = stacking();
  ASSERT_FALSE(order.isEmpty());
  EXPECT_EQ(order.first(), Form<zv::SponsorWebSite>().subWindow());  // behind the others

  // Editors not built yet open nothing.
  main_->carryOut(zv::CommandId::EquationEditor);
}

TEST_F(MainWindowTest, ContentsMenuBringsTheClosedContentsWindowBack) {
  ASSERT_TRUE(startUp());
  WindowRegistry::instance().unload<zv::MathsTreeIndex>();
  main_->ContentsMenu->trigger();
  ASSERT_TRUE(shown<zv::MathsTreeIndex>());
  EXPECT_EQ(contents().NodeCount(), 283);
  const auto order = stacking();
  ASSERT_FALSE(order.isEmpty());
  EXPECT_EQ(order.first(), Form<zv::SponsorWebSite>().subWindow());

  // The Window menu lists the open windows after its own items, rebuilt each time it opens.
  for (int pass = 0; pass < 2; ++pass) {
    emit main_->WinMenu->aboutToShow();
    QStringList listed;
    for (QAction* action : main_->WinMenu->actions().mid(9)) listed << action->text();
    EXPECT_EQ(listed.filter(QStringLiteral(" Contents : Zalvetta")).size(), 1)
        << listed.join('|').toStdString();
    EXPECT_EQ(listed.size(), 1 + static_cast<int>(stacking().size()));  // a separator and one item each
  }
}

// Each toolbar button's icon shows its command: without an icon theme, our own drawn icon for
// it (a printer for print, a calculator for the calculations, magnifiers for the scale).
TEST_F(MainWindowTest, ToolbarIconsShowWhatEachCommandDoes) {
  const QString theme = QIcon::themeName();
  QIcon::setThemeName(QString());
  const char* const files[7] = {"print", "copy", "notes", "calculations", "chart", "scale-down", "scale-up"};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(files[i]);
    const QImage own(QStringLiteral(":/icons/%1.png").arg(QLatin1String(files[i])));
    ASSERT_FALSE(own.isNull());
    const QImage drawn = main_->ToolbarButtons[i]->icon().pixmap(own.size()).toImage();
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
  QIcon::setThemeName(theme);
}

}  // namespace
}  // namespace zvtest
