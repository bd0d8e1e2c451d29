#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace zv {

SingleInstance::SingleInstance(const QString& lockName, const QString& folder) {
  QString dir = folder;
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  QDir().mkpath(dir);
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(lockName));
  // tryLock() checks the owning process id on this host: a lock whose owner died is taken over.
  acquired_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

}  // namespace zv
