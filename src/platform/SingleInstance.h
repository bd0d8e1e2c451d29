#pragma once
// Refuses a second running copy of the program on the same display. The lock lives in the user's
// runtime folder: a file locked by the running copy, which the system unlocks when that copy ends
// in any way, so that a copy that crashed does not block the next start.
// The copy that holds the lock listens beside it, so that a second start can ask it to bring its
// window forward.
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace zv {

// The lock's file name for the display this process shows its windows on, such as
// "zalvetta-xcb-:0.lock": one copy runs per user and display. Call after the application exists.
QString displayLockName();

// The key of a display as the platform and its display variable name it: the screen number of
// an X display is dropped (":0.0" is ":0"), as is the "unix" host of a local one.
QString displayKey(const QString& platform, const QString& display);

// True for a runtime folder (XDG_RUNTIME_DIR) that is a folder the user owns.
bool isOwnRuntimeFolder(const QString& path);

// The folder the lock lives in: the user's runtime folder (XDG_RUNTIME_DIR) where it is the
// user's own; without one (or with another user's, as `su` leaves it), a
// folder of the user's own under the cache folder, one per host, made with owner-only access.
// Empty where no such folder can be had safely.
QString lockFolder();

class SingleInstance {
 public:
  // What a later start learned from the running copy.
  enum class Answer {
    InFront,   // its window, with any dialog it shows, came forward
    Refused,   // it answered, but its window could not come forward (the window manager refused)
    NoAnswer,  // it did not answer in time: it hangs, or cannot be reached
  };

  // lockName: file name of the lock inside the folder (default: lockFolder(); tests pass their own).
  explicit SingleInstance(const QString& lockName, const QString& folder = QString());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process holds the lock: no other copy is running.
  bool acquired() const { return acquired_; }

  // For the copy holding the lock: answers each later start at once, then calls bringForward and
  // tells it whether isInFront turned true within a second (a window manager may refuse).
  void answerLaterStarts(std::function<void()> bringForward, std::function<bool()> isInFront);

  // For a later start: asks the running copy to bring its window forward. A copy that took its
  // lock within the last ten seconds may still be starting, and is waited for until then; an
  // older one has less than a second to answer.
  Answer bringRunningCopyForward() const;

 private:
  void answer(QLocalSocket* socket);

  QString lockPath_;
  QString serverPath_;
  int lockFd_ = -1;  // the lock file, locked while this copy runs
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> bringForward_;
  std::function<bool()> isInFront_;
  bool acquired_ = false;
};

}  // namespace zv
