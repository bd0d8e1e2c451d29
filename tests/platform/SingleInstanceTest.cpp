#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <thread>

#include "platform/SingleInstance.h"
#include "support/CaseName.h"
#include "support/LockAge.h"

namespace {

using Answer = zv::SingleInstance::Answer;

TEST(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  QTemporaryDir dir;
  {
    zv::SingleInstance first(QStringLiteral("zalvetta.lock"), dir.path());
    EXPECT_TRUE(first.acquired());
    zv::SingleInstance second(QStringLiteral("zalvetta.lock"), dir.path());
    EXPECT_FALSE(second.acquired());
  }
  zv::SingleInstance third(QStringLiteral("zalvetta.lock"), dir.path());
  EXPECT_TRUE(third.acquired());
}

TEST(SingleInstanceTest, LockLeftByACrashedCopyDoesNotBlock) {
  QTemporaryDir dir;
  // A lock file naming a process that no longer exists, as a crash leaves it.
  QFile stale(dir.filePath(QStringLiteral("zalvetta.lock")));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  const QString content = QStringLiteral("999999\n%1\n%2\n")
                              .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName());
  stale.write(content.toUtf8());
  stale.close();
  zv::SingleInstance next(QStringLiteral("zalvetta.lock"), dir.path());
  EXPECT_TRUE(next.acquired());
}

struct LaterStartCase {
  const char* name;
  bool listens;       // the running copy answers later starts
  bool comesForward;  // its window comes forward (the window manager may refuse)
  bool socketLeft;    // a copy that crashed left its socket behind
  zv::SingleInstance::Answer answer;
  bool deepFolder = false;  // the lock's folder is too deep for a socket's path beside it
};

class LaterStart : public ::testing::TestWithParam<LaterStartCase> {};

// The later start learns whether the running copy's window came forward; only then is it done.
TEST_P(LaterStart, LearnsWhetherTheRunningCopyCameForward) {
  const LaterStartCase& c = GetParam();
  QTemporaryDir top;
  // A socket's path holds at most 107 bytes.
  const QString folder = c.deepFolder ? top.filePath(QString(120, QLatin1Char('d'))) : top.path();
  ASSERT_TRUE(QDir().mkpath(folder));
  if (c.socketLeft) {
    QFile left(QDir(folder).filePath(QStringLiteral("zalvetta.socket")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  }
  zv::SingleInstance running(QStringLiteral("zalvetta.lock"), folder);
  ASSERT_TRUE(running.acquired());
  ASSERT_TRUE(zv::test::startedLongAgo(QDir(folder).filePath(QStringLiteral("zalvetta.lock"))));
  int asked = 0;
  if (c.listens) running.answerLaterStarts([&asked] { ++asked; }, [&c] { return c.comesForward; });
  const zv::SingleInstance later(QStringLiteral("zalvetta.lock"), folder);
  ASSERT_FALSE(later.acquired());
  // The later start waits in a thread of its own while the running copy answers from its loop.
  std::future<Answer> answer =
      std::async(std::launch::async, [&later] { return later.bringRunningCopyForward(); });
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();
  EXPECT_EQ(answer.get(), c.answer);
  EXPECT_EQ(asked, c.listens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    SingleInstanceTest, LaterStart,
    ::testing::Values(LaterStartCase{"InFront", true, true, false, Answer::InFront},
                      LaterStartCase{"InFrontPastALeftSocket", true, true, true, Answer::InFront},
                      LaterStartCase{"RefusedByTheWindowManager", true, false, false, Answer::Refused},
                      LaterStartCase{"NobodyListens", false, false, false, Answer::NoAnswer},
                      LaterStartCase{"NobodyListensPastALeftSocket", false, false, true, Answer::NoAnswer},
                      LaterStartCase{"InFrontFromAFolderTooDeepForASocket", true, true, false,
                                     Answer::InFront, true}),
    zv::test::CaseName());

// A copy whose loop never runs: the connection is taken by the system but nobody answers. The
// later start gives up and says so rather than waiting on it.
TEST(SingleInstanceTest, ACopyThatHangsIsNoAnswer) {
  QTemporaryDir dir;
  zv::SingleInstance running(QStringLiteral("zalvetta.lock"), dir.path());
  ASSERT_TRUE(running.acquired());
  ASSERT_TRUE(zv::test::startedLongAgo(dir.filePath(QStringLiteral("zalvetta.lock"))));
  running.answerLaterStarts([] {}, [] { return true; });
  const zv::SingleInstance later(QStringLiteral("zalvetta.lock"), dir.path());
  EXPECT_EQ(later.bringRunningCopyForward(), Answer::NoAnswer);  // no events processed meanwhile
}

// Two starts at the same moment: the later one finds the lock taken before the first copy
// listens, and asks before the first copy's loop runs (it is still building its windows). It
// waits for the first copy rather than calling it hung, and learns that it came forward.
TEST(SingleInstanceTest, ACopyStillStartingIsWaitedFor) {
  QTemporaryDir dir;
  zv::SingleInstance running(QStringLiteral("zalvetta.lock"), dir.path());
  ASSERT_TRUE(running.acquired());
  const zv::SingleInstance later(QStringLiteral("zalvetta.lock"), dir.path());
  std::future<Answer> answer =
      std::async(std::launch::async, [&later] { return later.bringRunningCopyForward(); });
  // Past the second a copy long started is given, the running copy listens, then its loop runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int asked = 0;
  running.answerLaterStarts([&asked] { ++asked; }, [] { return true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();
  EXPECT_EQ(answer.get(), Answer::InFront);
  EXPECT_EQ(asked, 1);
}

// One copy per display: the screens of one X display share it, other displays have their own.
TEST(SingleInstanceTest, DisplayKeys) {
  struct Case {
    const char* platform;
    const char* display;
    const char* key;
  };
  for (const Case& c :
       {Case{"xcb", ":0", "xcb-:0"}, Case{"xcb", ":0.1", "xcb-:0"}, Case{"xcb", "unix:0.0", "xcb-:0"},
        Case{"xcb", ":1", "xcb-:1"}, Case{"xcb", "localhost:10.0", "xcb-localhost:10"},
        Case{"xcb", "host.example.org:2", "xcb-host.example.org:2"},
        Case{"xcb", "/tmp/launch-x/org.x:0", "xcb-_tmp_launch-x_org.x:0"},
        Case{"wayland", "", "wayland-wayland-0"}, Case{"wayland", "wayland-1", "wayland-wayland-1"},
        Case{"offscreen", "", "offscreen"}})
    EXPECT_EQ(zv::displayKey(QString::fromLatin1(c.platform), QString::fromLatin1(c.display)),
              QString::fromLatin1(c.key))
        << c.platform << " " << c.display;
  const QString zero = zv::displayKey(QStringLiteral("xcb"), QStringLiteral(":0"));
  EXPECT_NE(
      QStringLiteral("zalvetta-%1.lock").arg(zero),
      QStringLiteral("zalvetta-%1.lock").arg(zv::displayKey(QStringLiteral("xcb"), QStringLiteral(":1"))));
}

// Without XDG_RUNTIME_DIR the lock's folder is the user's own under the cache folder; one that
// was left open to others is closed first.
TEST(SingleInstanceTest, WithoutARuntimeFolderTheLockFolderIsPrivate) {
  QTemporaryDir cache;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
  ASSERT_TRUE(QDir().mkpath(cache.filePath(QStringLiteral("zalvetta"))));
  QFile::setPermissions(cache.filePath(QStringLiteral("zalvetta")), QFile::ReadOwner | QFile::WriteOwner |
                                                                        QFile::ExeOwner | QFile::ReadOther |
                                                                        QFile::ExeOther);
  const QString folder = zv::lockFolder();
  if (runtime.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", runtime);
  if (cacheHome.isNull())
    qunsetenv("XDG_CACHE_HOME");
  else
    qputenv("XDG_CACHE_HOME", cacheHome);
  ASSERT_TRUE(folder.startsWith(cache.filePath(QStringLiteral("zalvetta/run-")))) << folder.toStdString();
  const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  for (const QString& path : {folder, cache.filePath(QStringLiteral("zalvetta"))})
    EXPECT_EQ(QFileInfo(path).permissions() & (owner | others), owner) << path.toStdString();
  zv::SingleInstance first(QStringLiteral("zalvetta.lock"), folder);
  EXPECT_TRUE(first.acquired());
  EXPECT_FALSE(zv::SingleInstance(QStringLiteral("zalvetta.lock"), folder).acquired());
}

// A runtime folder of another user's (as `su` leaves XDG_RUNTIME_DIR) is not the lock's folder:
// its owner could take or fake the lock. The user's own fallback folder is used instead.
TEST(SingleInstanceTest, AnotherUsersRuntimeFolderIsNotUsed) {
  QTemporaryDir cache;
  QTemporaryDir foreign;
  QString runtime = foreign.path();
  // As root, a folder given to another user; otherwise one of root's.
  if (::geteuid() == 0)
    ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
  else
    runtime = QStringLiteral("/");
  ASSERT_NE(QFileInfo(runtime).ownerId(), ::geteuid());
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
  const QString folder = zv::lockFolder();
  const bool ownAccepted = zv::isOwnRuntimeFolder(cache.path());
  savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);
  savedCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", savedCache);
  EXPECT_TRUE(folder.startsWith(cache.filePath(QStringLiteral("zalvetta/run-")))) << folder.toStdString();
  EXPECT_TRUE(ownAccepted);
}

}  // namespace
