#pragma once
// What the event loop does between two of the learner's actions, for tests that run none.
#include <QCoreApplication>
#include <QEvent>

namespace zv::test {

// Destroys the windows closed since the last call, then delivers every other posted event, as
// the running program's loop would. Delivering the deletions alone left each delivered entry in
// the thread's posted-event list, which only a delivery of every event clears: over a sweep the
// list grew by thousands of entries, and each widget destroyed scanned it whole.
inline void RunPostedEvents() {
  // At no loop level a deletion is delivered only when asked for by its type.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
}

}  // namespace zv::test
