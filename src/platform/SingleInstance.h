#pragma once
// Refuses a second running copy of the program. The lock lives in the user's runtime folder;
// a lock left by a copy that crashed is stale and does not block the next start.
#include <QString>
#include <memory>

class QLockFile;

namespace zv {

class SingleInstance {
 public:
  // lockName: file name of the lock inside the runtime folder (tests pass their own folder).
  explicit SingleInstance(const QString& lockName, const QString& folder = QString());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process holds the lock: no other copy is running.
  bool acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace zv
