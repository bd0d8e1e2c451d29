#pragma once
// Ages a one-copy lock, so that a later start meets a copy that has been running for a while.
#include <QDateTime>
#include <QFile>
#include <QString>

namespace zv::test {

// Dates the lock at `path` a minute back, as a copy that started long ago left it: a later start
// then gives it less than a second to answer, where it waits a while for a copy still starting.
inline bool startedLongAgo(const QString& path) {
  QFile lock(path);
  return lock.open(QIODevice::ReadOnly) &&
         lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

}  // namespace zv::test
