/*
 * Gives the real time unless a test has stored a function, which each call then asks instead.
 */
#include "platform/Clock.h"

namespace zv {

namespace {
std::function<QDateTime()>& testClock() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime Now() { return testClock() ? testClock()() : QDateTime::currentDateTime(); }

void setClockForTests(std::function<QDateTime()> clock) { testClock() = std::move(clock); }

}  // namespace zv
