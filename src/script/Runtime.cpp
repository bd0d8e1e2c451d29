#include "script/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zv::script {

GlobalStore::~GlobalStore() {
  for (std::size_t i = 0; i < size_; ++i) cells_[i].~Value();
  std::free(cells_);
}

void GlobalStore::emplace_back() {
  if (size_ == kMaxGlobals) raise(err::OutOfMemory);
  if (size_ == capacity_) {
    // A value is a type and one word with no pointer into itself, so its bytes may move.
    const std::size_t grown = std::min(kMaxGlobals, std::max<std::size_t>(64, capacity_ * 2));
    void* moved = std::realloc(static_cast<void*>(cells_), grown * sizeof(Value));
    if (!moved) raise(err::OutOfMemory);
    cells_ = static_cast<Value*>(moved);
    capacity_ = grown;
  }
  made_.push_back(0);
  new (&cells_[size_]) Value();
  ++size_;
}

Engine::Engine() = default;

void Engine::allocateStack() {
  static_assert(static_cast<int>(VType::Empty) == 0, "a zeroed value is Empty");
  stack.reset(static_cast<Value*>(std::calloc(kStackSlots, sizeof(Value))));
  slotStack.reset(static_cast<Value**>(std::calloc(kStackSlots, sizeof(Value*))));
  if (!stack || !slotStack) {
    stack.reset();
    slotStack.reset();
    raise(err::OutOfMemory);
  }
}

namespace {
void disarmEngine(Engine& eng);
void armEngine(Engine& eng);
}  // namespace

// Under the watchdog's lock, so that it is not raising this engine at the same time.
Engine::~Engine() { disarmEngine(*this); }

namespace {
[[noreturn]] void endRun(int number) {
  ScriptException e(number, errorDescription(number));
  e.fatal = true;
  throw e;
}
}  // namespace

namespace {
std::atomic<RunClock> g_runClock{nullptr};
}  // namespace

void setRunClock(RunClock clock) { g_runClock = clock; }

std::chrono::steady_clock::time_point runClockNow() {
  const RunClock clock = g_runClock.load(std::memory_order_relaxed);
  return clock ? clock() : std::chrono::steady_clock::now();
}

void Engine::slowCheckpoint() {
  if (stopRequested.load(std::memory_order_relaxed)) {
    stopRequested = false;
    interrupt = false;
    endRun(err::Stopped);
  }
  const auto now = runClockNow();
  if (hasDeadline && now >= deadline) endRun(err::TimedOut);
  interrupt = false;
  if (pollEvery.count() > 0 && now >= nextPoll) {
    // The host's turn, outside the time limit; a stop it asks for ends the run here.
    if (host) host->poll();
    const auto after = runClockNow();
    deadline += after - now;
    nextPoll = after + pollEvery;
    if (stopRequested.load()) {
      stopRequested = false;
      interrupt = false;
      endRun(err::Stopped);
    }
  }
  // Raised for an earlier run's deadline, or for this run's poll: armed again for what comes next.
  if (watched()) armEngine(*this);
}

namespace {

// One thread for the process that raises each armed engine's interrupt at its deadline.
class Watchdog {
 public:
  // Never destroyed, so that an engine destroyed at exit may still disarm.
  static Watchdog& instance() {
    static Watchdog* w = new Watchdog;
    return *w;
  }
  void arm(Engine* eng, std::chrono::steady_clock::time_point at) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) {
      std::thread([this] { loop(); }).detach();
      started_ = true;
    }
    armed_[eng] = at;
    eng->armedAt = at.time_since_epoch().count();
    // The thread looks again at `wakeAt_` anyway; only an earlier deadline needs it woken, so
    // that short runs one after another do not switch threads on every run.
    if (at < wakeAt_) wake_.notify_one();
  }
  void disarm(Engine* eng) {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_.erase(eng);
    eng->armedAt = 0;
  }

 private:
  void loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      auto next = std::chrono::steady_clock::time_point::max();
      const auto now = std::chrono::steady_clock::now();
      for (auto it = armed_.begin(); it != armed_.end();) {
        if (it->second <= now) {
          // Disarmed before raised: a run that finds its engine still armed and clears the
          // raise of an earlier run (see DeadlineWatch) is raised again after.
          it->first->armedAt = 0;
          it->first->interrupt = true;
          it = armed_.erase(it);
        } else {
          next = std::min(next, it->second);
          ++it;
        }
      }
      wakeAt_ = next;
      if (next == std::chrono::steady_clock::time_point::max())
        wake_.wait(lock);
      else
        wake_.wait_until(lock, next);
      wakeAt_ = std::chrono::steady_clock::time_point::min();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::unordered_map<Engine*, std::chrono::steady_clock::time_point> armed_;
  bool started_ = false;
  // When the waiting thread looks at the deadlines next; min() while it is not waiting.
  std::chrono::steady_clock::time_point wakeAt_ = std::chrono::steady_clock::time_point::min();
};

void disarmEngine(Engine& eng) { Watchdog::instance().disarm(&eng); }
void armEngine(Engine& eng) { Watchdog::instance().arm(&eng, eng.wakeAt()); }

}  // namespace

namespace {
thread_local Engine* t_running = nullptr;  // the engine whose run this thread is in
}  // namespace

void Engine::checkpointNow() {
  if (hasDeadline && runClockNow() >= deadline) interrupt = true;
  checkpoint();
}

namespace {
thread_local std::size_t t_runLimitLooks = 0;
}

void checkRunLimit() {
  ++t_runLimitLooks;
  if (t_running) t_running->checkpointNow();
}

std::size_t runLimitLooks() { return t_runLimitLooks; }

DeadlineWatch::DeadlineWatch(Engine& eng) : outer_(t_running) {
  eng.interrupt = eng.stopRequested.load();
  if (eng.watched()) {
    // Still armed at or before this deadline from an earlier run (runs one after another): the
    // watchdog raises the engine then, and slowCheckpoint arms it again for this deadline.
    const auto armed = eng.armedAt.load();
    if (armed == 0 || armed > eng.wakeAt().time_since_epoch().count()) armEngine(eng);
  }
  t_running = &eng;
}

// The engine stays armed (see Engine::armedAt); a raise while it is idle is cleared by the next run.
DeadlineWatch::~DeadlineWatch() { t_running = outer_; }

HostDialogPause::HostDialogPause(Engine& eng) : eng_(eng), start_(runClockNow()) {
  if (eng_.watched()) Watchdog::instance().disarm(&eng_);
}

HostDialogPause::~HostDialogPause() {
  if (!eng_.watched()) return;
  eng_.deadline += runClockNow() - start_;
  eng_.interrupt = eng_.stopRequested.load();
  armEngine(eng_);
}

namespace {
enum ErrMember { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };
}

int ErrObject::memberIndex(std::string_view name) const {
  if (name == "number") return Number;
  if (name == "description") return Description;
  if (name == "source") return Source;
  if (name == "clear") return Clear;
  if (name == "raise") return Raise;
  if (name == "helpfile") return HelpFile;
  if (name == "helpcontext") return HelpContext;
  return -1;
}

namespace {

// A system error code given to Err.Raise as the language's own number: one of the language's
// facility (&H800A0000 + n) is n; a few common system codes have numbers of their own.
int32_t languageErrorNumber(int32_t number) {
  const auto code = static_cast<uint32_t>(number);
  if ((code & 0xFFFF0000u) == 0x800A0000u && (code & 0xFFFFu) != 0)
    return static_cast<int32_t>(code & 0xFFFFu);
  switch (code) {
    case 0x8007000Eu:  // out of memory
      return err::OutOfMemory;
    case 0x80070057u:  // invalid argument
      return err::InvalidCall;
    case 0x80020005u:  // type mismatch
      return err::TypeMismatch;
    case 0x8002000Au:  // overflow
      return err::Overflow;
    case 0x8002000Bu:  // index out of range
      return err::SubscriptOutOfRange;
    case 0x80020012u:  // division by zero
      return err::DivisionByZero;
    default:
      return number;
  }
}

}  // namespace

Value ErrObject::invoke(int member, std::vector<Value>& args) {
  switch (member) {
    case Number:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::longValue(info.number);
    case Description:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::string(info.description);
    case Source:
      if (!args.empty()) raise(err::WrongArguments);
      if (!info.source.empty() || !info.number) return Value::string(info.source);
      return Value::string("Microsoft VBScript runtime error");
    case Clear:
      clear();
      return Value();
    case Raise: {
      if (args.empty() || args.size() > 5) raise(err::WrongArguments);
      const int32_t number = languageErrorNumber(args[0].toLong());
      if (number == 0 || number > 65535) raise(err::InvalidCall);  // negative: vbObjectError + n
      auto given = [&args](std::size_t i) { return args.size() > i && !args[i].isEmpty(); };
      // What is not given keeps what the Err object holds until it is cleared.
      const bool held = info.number != 0;
      std::string description = given(2)                            ? args[2].toString()
                                : held && !info.description.empty() ? info.description
                                                                    : errorDescription(number);
      ScriptException e(number, std::move(description));
      if (given(1))
        e.info.source = args[1].toString();
      else if (held)
        e.info.source = info.source;
      if (given(3))
        e.info.helpFile = args[3].toString();
      else if (held)
        e.info.helpFile = info.helpFile;
      if (given(4))
        e.info.helpContext = args[4].toLong();
      else if (held)
        e.info.helpContext = info.helpContext;
      throw e;
    }
    case HelpFile:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::string(info.helpFile);
    case HelpContext:
      if (!args.empty()) raise(err::WrongArguments);
      return Value::longValue(info.helpContext);
    default:
      raise(err::NoSuchMember);
  }
}

bool ErrObject::assign(int member, const Value& value) {
  if (member == Number) {
    info.number = value.toLong();
    if (info.description.empty()) info.description = errorDescription(info.number);
    return true;
  }
  if (member == Description) {
    info.description = value.toString();
    return true;
  }
  if (member == Source) {
    info.source = value.toString();
    return true;
  }
  if (member == HelpFile) {
    info.helpFile = value.toString();
    return true;
  }
  if (member == HelpContext) {
    info.helpContext = value.toLong();
    return true;
  }
  return false;
}

void CallbackObject::addMethod(const std::string& name, Method method) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  methods_.emplace_back(std::move(lower), std::move(method));
}

int CallbackObject::memberIndex(std::string_view lowerName) const {
  for (std::size_t i = 0; i < methods_.size(); ++i)
    if (methods_[i].first == lowerName) return static_cast<int>(i);
  return -1;
}

Value CallbackObject::invoke(int member, std::vector<Value>& args) {
  if (member < 0 || static_cast<std::size_t>(member) >= methods_.size()) raise(err::NoSuchMember);
  return methods_[static_cast<std::size_t>(member)].second(args);
}

}  // namespace zv::script
