// What a second start remembers of the first: the main window's size, place and state and the
// scale step, and nothing else; a damaged, unwritable or outdated settings file starts as a
// first start, in view and without a word.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <random>

#include "ContentsNodes.h"
#include "framework/Commands.h"
#include "framework/Copy_right.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/Dialogs.h"
#include "platform/Remembered.h"
#include "shell/MDIForm1.h"
#include "shell/MainWindowMemory.h"
#include "shell/MathsTreeIndex.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/Fractions.h"

namespace {

using zv::Form;
using zv::WindowRegistry;
using zvtest::AdditionOfFractionsNode;

// The settings of one test in a folder of its own.
class OwnSettings {
 public:
  explicit OwnSettings(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  }
  ~OwnSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  OwnSettings(const OwnSettings&) = delete;
  OwnSettings& operator=(const OwnSettings&) = delete;
};

// What the program says while it runs: every warning, the offscreen platform's own apart.
class Said {
 public:
  Said() {
    said_ = &lines_;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
      if (!text.startsWith(QLatin1String("This plugin does not support"))) *said_ << text;
    });
  }
  ~Said() { qInstallMessageHandler(previous_); }
  Said(const Said&) = delete;
  Said& operator=(const Said&) = delete;
  const QStringList& lines() const { return lines_; }

 private:
  static inline QStringList* said_ = nullptr;
  QStringList lines_;
  QtMessageHandler previous_ = nullptr;
};

class RememberedStateTest : public zv::test::TopicTest {
 protected:
  // The program's start-up, placing the main window itself.
  zv::MDIForm1& start() {
    resetWorld();  // a new process
    zv::InstallInputWindow();
    zv::HelperWindowCount = 3;
    main_ = std::make_unique<zv::MDIForm1>();
    main_->LockFolder = lockDir_.path();
    EXPECT_TRUE(main_->MDIForm_Load());
    QCoreApplication::processEvents();
    return *main_;
  }
  void close() {
    main_->close();
    main_.reset();
  }
  void TearDown() override {
    main_.reset();
    TopicTest::TearDown();
  }
  zv::Fractions& openAddition() {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(AdditionOfFractionsNode));
    auto* window = WindowRegistry::instance().find<zv::Fractions>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // A first start: maximised on the screen, in view, the topics at their first size.
  void expectFirstStart(const zv::MDIForm1& main) {
    EXPECT_TRUE(main.isMaximized());
    ASSERT_NE(main.screen(), nullptr);
    EXPECT_TRUE(main.screen()->availableGeometry().contains(main.frameGeometry()));
    EXPECT_EQ(zv::Zoom, 0);
    EXPECT_EQ(zv::SavedWidth, 0);
  }

  QTemporaryDir lockDir_;
  QTemporaryDir settingsDir_;
  std::unique_ptr<zv::MDIForm1> main_;
};

// Moved, sized or maximised, and a topic scaled up: the second start comes back as it was left,
// with no topic reopened.
TEST_F(RememberedStateTest, ASecondStartComesBackAsLeft) {
  const OwnSettings settings(settingsDir_.path());
  // A place wholly on the screen, frame included (a larger one comes back within it).
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  const QRect place = QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(
      zv::FrameAllowance + QMargins(20, 10, 30, 40));
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "in its place");
    zv::MDIForm1& first = start();
    first.showNormal();
    first.setGeometry(place);
    if (maximised) first.showMaximized();
    QCoreApplication::processEvents();
    zv::Fractions& window = openAddition();
    // Made smaller by its frame, so that a step up fits this main window.
    window.subWindow()->resize(window.subWindow()->size() * 2 / 3);
    QCoreApplication::processEvents();
    first.carryOut(zv::CommandId::ScaleUp);
    ASSERT_EQ(zv::Zoom, 2);
    const QSize scaled(window.widthTwips(), window.heightTwips());
    close();

    zv::MDIForm1& second = start();
    EXPECT_EQ(second.isMaximized(), maximised);
    EXPECT_EQ(second.normalGeometry(), place);
    EXPECT_EQ(zv::CurrentForm.peek(), nullptr);  // the first screen, no topic
    EXPECT_EQ(zv::Zoom, 2);
    zv::Fractions& again = openAddition();
    EXPECT_EQ(QSize(again.widthTwips(), again.heightTwips()), scaled);
    second.carryOut(zv::CommandId::ScaleDown);  // back to the first size, for the next pass
    close();
  }
}

// A frame the learner dragged belongs to its window: Copy or Print on it, the window closed, the
// next topic still opens at the size every topic has, and so does the next start.
TEST_F(RememberedStateTest, ADraggedFrameStaysWithItsWindowThroughCopyAndPrint) {
  const OwnSettings settings(settingsDir_.path());
  constexpr int StandardDeviationNode = 225;
  constexpr int CircleAreaNode = 102;
  const auto openNode = [](int node) -> zv::TopicWindow& {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    auto* window = dynamic_cast<zv::TopicWindow*>(zv::CurrentForm.get());
    EXPECT_NE(window, nullptr);
    return *window;
  };
  zv::setPrintDialogResponder([](QPrinter&) { return false; });  // the print dialog cancelled
  const auto restorePrinter = qScopeGuard([] { zv::setPrintDialogResponder({}); });
  for (const zv::CommandId command : {zv::CommandId::CopyPage, zv::CommandId::Print}) {
    SCOPED_TRACE(zv::CommandRowOf(command).caption);
    zv::MDIForm1& main = start();
    zv::TopicWindow& window = openNode(StandardDeviationNode);
    const QSize everyTopic(window.widthTwips(), window.heightTwips());
    const QSize laidOut = window.laidOutSize();
    window.subWindow()->resize(window.subWindow()->size() + QSize(100, 40));  // the learner's drag
    QCoreApplication::processEvents();
    const QSize dragged(window.widthTwips(), window.heightTwips());
    ASSERT_NE(dragged, everyTopic);

    main.Commands->action(command)->trigger();
    QCoreApplication::processEvents();
    // The window keeps the learner's frame over the layout it had.
    EXPECT_EQ(QSize(window.widthTwips(), window.heightTwips()), dragged);
    EXPECT_EQ(window.laidOutSize(), laidOut);
    window.subWindow()->close();
    QCoreApplication::processEvents();

    const zv::TopicWindow& next = openNode(CircleAreaNode);
    EXPECT_EQ(QSize(next.widthTwips(), next.heightTwips()), everyTopic);
    close();
    EXPECT_EQ(zv::RememberedInt(QStringLiteral("View/topicWidth")), everyTopic.width());
    EXPECT_EQ(zv::RememberedInt(QStringLiteral("View/topicHeight")), everyTopic.height());
  }
}

// A place left on a larger screen (1800x1000 where the screen is smaller) comes back wholly on the
// screen it opens on; a first start's window, brought back from maximised, is smaller than the
// screen, its title bar in view.
TEST_F(RememberedStateTest, AWindowComesBackWhollyOnItsScreenAndSmallerThanIt) {
  const OwnSettings settings(settingsDir_.path());
  const auto expectWhollyOnScreen = [](const zv::MDIForm1& main) {
    ASSERT_NE(main.screen(), nullptr);
    const QRect available = main.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(main.frameGeometry()));
    EXPECT_GE(main.geometry().top(), available.top() + zv::FrameAllowance.top());
    EXPECT_LT(main.width(), available.width());
    EXPECT_LT(main.height(), available.height());
  };
  zv::MDIForm1& first = start();
  expectFirstStart(first);
  first.showNormal();
  QCoreApplication::processEvents();
  EXPECT_FALSE(first.isMaximized());
  expectWhollyOnScreen(first);
  close();

  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().width(), 1800);
  zv::Remember(QStringLiteral("MainWindow/geometry"), QRect(0, 0, 1800, 1000));
  zv::Remember(QStringLiteral("MainWindow/maximised"), false);
  zv::MDIForm1& second = start();
  EXPECT_FALSE(second.isMaximized());
  expectWhollyOnScreen(second);
}

// A settings file of random bytes, one that cannot be written, or a place on a screen that is
// gone: the program starts as a first start, in view, says nothing, and starts so again.
TEST_F(RememberedStateTest, ADamagedUnwritableOrOutdatedFileStartsClean) {
  QTemporaryDir dir;
  QFile notAFolder(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  const struct {
    const char* name;
    QString folder;
    std::function<void()> prepare;
  } cases[] = {
      {"random bytes", dir.filePath(QStringLiteral("random")),
       [] {
         std::mt19937 random(75);
         QByteArray bytes(4096, '\0');
         for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
         const QString path = QSettings().fileName();
         ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(bytes);
       }},
      {"unwritable", notAFolder.fileName() + QStringLiteral("/config"), {}},
      {"a screen that is gone", dir.filePath(QStringLiteral("gone")),
       [] {
         zv::Remember(QStringLiteral("MainWindow/geometry"), QRect(30000, 20000, 1000, 740));
         zv::Remember(QStringLiteral("MainWindow/maximised"), false);
       }},
      {"a topic larger than the screen", dir.filePath(QStringLiteral("large")),
       [] {
         zv::Remember(QStringLiteral("View/zoom"), 3);
         zv::Remember(QStringLiteral("View/topicWidth"), 30000);
         zv::Remember(QStringLiteral("View/topicHeight"), 30000);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnSettings settings(c.folder);
    if (c.prepare) c.prepare();
    const Said said;
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      expectFirstStart(start());
      close();
    }
    EXPECT_TRUE(said.lines().isEmpty()) << said.lines().join('\n').toStdString();
  }
}

// The program itself, started with a home it cannot write to, or with a settings file of random
// bytes: it starts and ends, and says nothing on standard error but its first-frame report.
TEST_F(RememberedStateTest, TheProgramStartsQuietlyWithAnUnwritableHomeOrADamagedFile) {
  QTemporaryDir dir;
  QFile notAFolder(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  const QString damagedHome = dir.filePath(QStringLiteral("home"));
  const QString conf = damagedHome + QStringLiteral("/.qttest/config/Zalvetta/Zalvetta.conf");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(conf).path()));
  QFile file(conf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  std::mt19937 random(76);
  for (int i = 0; i < 4096; ++i) file.putChar(static_cast<char>(random() & 0xFF));
  file.close();
  const struct {
    const char* name;
    QString home;
  } homes[] = {{"unwritable home", notAFolder.fileName() + QStringLiteral("/home")},
               {"damaged settings file", damagedHome}};
  for (const auto& home : homes) {
    SCOPED_TRACE(home.name);
    QTemporaryDir runtime;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), home.home);
    env.insert(QStringLiteral("ZV_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZV_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted());
    if (!program.waitForFinished(60000)) {
      program.kill();
      program.waitForFinished();
      FAIL() << "still running after a minute";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList said =
        QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    EXPECT_TRUE(said.first().startsWith(QLatin1String("shown after"))) << said.first().toStdString();
  }
}

// The folders the file dialogs start in: a missing or damaged entry reads as none, and Save Page
// As remembers a folder only once the page has been saved in it.
TEST_F(RememberedStateTest, ALastFolderIsNoneWhereDamagedAndRememberedOnlyAfterASave) {
  const OwnSettings settings(settingsDir_.path());
  using zv::LastFolder;
  const QString key = QStringLiteral("Page/SaveFolder");
  const struct {
    const char* name;
    QVariant value;
  } damaged[] = {{"missing", QVariant()},
                 {"a number", QVariant(5)},
                 {"a list", QVariant(QStringList{QDir::tempPath()})},
                 {"a relative path", QVariant(QStringLiteral("pages"))},
                 {"empty", QVariant(QString())},
                 {"longer than any path", QVariant(QLatin1Char('/') + QString(5000, QLatin1Char('a')))}};
  for (const auto& entry : damaged) {
    SCOPED_TRACE(entry.name);
    QSettings().remove(key);
    if (entry.value.isValid()) zv::Remember(key, entry.value);
    EXPECT_FALSE(zv::RememberedFolder(LastFolder::SavedPages).has_value());
  }

  QTemporaryDir saved;
  start();
  openAddition();
  QStringList asked;
  QString answer;
  zv::setFileDialogResponder([&](const zv::FileDialogCall& call) {
    asked << call.folder;
    return answer;
  });
  const auto restoreDialog = qScopeGuard([] { zv::setFileDialogResponder({}); });
  QAction* save = main_->findChild<QAction*>(QStringLiteral("SavePageAs"));
  ASSERT_NE(save, nullptr);
  answer = saved.filePath(QStringLiteral("page.pdf"));
  save->trigger();
  EXPECT_EQ(zv::RememberedFolder(LastFolder::SavedPages), saved.path());
  // A folder that is not there: the page cannot be saved, and the folder saved in last stays.
  const zv::MessageBoxRecorder boxes;
  answer = saved.filePath(QStringLiteral("gone/page.pdf"));
  save->trigger();
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_TRUE(boxes.calls()[0].text.startsWith(QLatin1String("The page could not be saved")));
  EXPECT_EQ(zv::RememberedFolder(LastFolder::SavedPages), saved.path());
  answer.clear();  // cancelled
  save->trigger();
  ASSERT_EQ(asked.size(), 3);
  EXPECT_NE(asked[0], saved.path());  // none remembered: the dialog's own start
  EXPECT_EQ(asked.mid(1), QStringList({saved.path(), saved.path()}));
  EXPECT_EQ(zv::RememberedFolder(LastFolder::SavedPages), saved.path());
}

}  // namespace
