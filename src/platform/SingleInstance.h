#pragma once
// Refuses a second running copy of the program. The lock lives in the user's runtime folder;
// a lock left by a copy that crashed is stale and does not block the next start. The copy that
// holds the lock listens beside it, so that a second start can ask it to bring its window forward.
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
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

  // For the copy holding the lock: answers each later start by calling bringForward, then tells
  // it whether isInFront turned true within a second (a window manager may refuse the request).
  void answerLaterStarts(std::function<void()> bringForward, std::function<bool()> isInFront);

  // For a later start: asks the running copy to bring its window forward; true when it did.
  bool bringRunningCopyForward() const;

 private:
  void answer(QLocalSocket* socket);

  QString serverPath_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> bringForward_;
  std::function<bool()> isInFront_;
  bool acquired_ = false;
};

}  // namespace zv
