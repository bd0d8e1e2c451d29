#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/SingleInstance.h"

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

}  // namespace
