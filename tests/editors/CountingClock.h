#pragma once
// A clock for the engine's time limit that moves on a millisecond each time it is read, an hour
// ahead of the steady clock (the watchdog never wakes): how long an action takes is the count of
// its reads, whatever the machine's speed. It runs while a CountingClock lives.
#include <atomic>
#include <chrono>

#include "script/Value.h"

namespace zv::test {

class CountingClock {
 public:
  CountingClock() {
    start() = std::chrono::steady_clock::now() + std::chrono::hours(1);
    reads() = 0;
    script::setRunClock(now);
  }
  ~CountingClock() { script::setRunClock(nullptr); }
  CountingClock(const CountingClock&) = delete;
  CountingClock& operator=(const CountingClock&) = delete;

  // The reads so far; reset() counts from 0 again.
  long long count() const { return reads(); }
  void reset() { reads() = 0; }

 private:
  static std::atomic<long long>& reads() {
    static std::atomic<long long> value{0};
    return value;
  }
  static std::chrono::steady_clock::time_point& start() {
    static std::chrono::steady_clock::time_point value;
    return value;
  }
  static std::chrono::steady_clock::time_point now() {
    return start() + std::chrono::milliseconds(++reads());
  }
};

}  // namespace zv::test
