#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "platform/SingleInstance.h"
#include "support/CaseName.h"

namespace {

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
};

class LaterStart : public ::testing::TestWithParam<LaterStartCase> {};

// The later start learns whether the running copy's window came forward; only then is it done.
TEST_P(LaterStart, LearnsWhetherTheRunningCopyCameForward) {
  const LaterStartCase& c = GetParam();
  QTemporaryDir dir;
  if (c.socketLeft) {
    QFile left(dir.filePath(QStringLiteral("zalvetta.socket")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  }
  zv::SingleInstance running(QStringLiteral("zalvetta.lock"), dir.path());
  ASSERT_TRUE(running.acquired());
  int asked = 0;
  if (c.listens) running.answerLaterStarts([&asked] { ++asked; }, [&c] { return c.comesForward; });
  const zv::SingleInstance later(QStringLiteral("zalvetta.lock"), dir.path());
  ASSERT_FALSE(later.acquired());
  // The later start waits in a thread of its own while the running copy answers from its loop.
  std::future<bool> answer =
      std::async(std::launch::async, [&later] { return later.bringRunningCopyForward(); });
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();
  EXPECT_EQ(answer.get(), c.listens && c.comesForward);
  EXPECT_EQ(asked, c.listens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SingleInstanceTest, LaterStart,
                         ::testing::Values(LaterStartCase{"InFront", true, true, false},
                                           LaterStartCase{"InFrontPastALeftSocket", true, true, true},
                                           LaterStartCase{"RefusedByTheWindowManager", true, false, false},
                                           LaterStartCase{"NobodyListens", false, false, false}),
                         zv::test::CaseName());

}  // namespace
