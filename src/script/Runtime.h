#pragma once
// The engine's inside: resolved tree nodes, procedures, frames and the run-time state.
// Names are resolved to slots while parsing; evaluation never looks a name up by text
// except for members of objects whose identity is known only at run time.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "script/ScriptError.h"
#include "script/ScriptObject.h"
#include "script/Value.h"

namespace zv::script {

struct Engine;

// What a procedure's run (or the top level's) keeps besides its variables.
struct Frame {
  bool resumeNext = false;
};

struct Ctx {
  Engine& eng;
  Frame* frame;
  Value** slots = nullptr;   // parameters: each points at storage or at a caller's variable
  Value* storage = nullptr;  // parameters passed by value, the function result, locals
  Value* globals = nullptr;  // the engine's global variables
};

enum class Flow : uint8_t { Normal, ExitFor, ExitDo, ExitProc };

// Where a fast form reads an operand without a call through its node (see Nodes.h): a
// variable in one of its three stores, a literal's value, or an array element found in place;
// None when the operand is evaluated through its node. None is the zero value, so that a kind
// never set reads as None, never as a variable.
enum class Operand : int8_t { None = 0, Local, Param, Global, Literal, Element };
inline bool isVariable(Operand kind) {
  return kind == Operand::Local || kind == Operand::Param || kind == Operand::Global;
}

struct Expr {
  int line = 0;
  int column = 0;
  int depth = 1;                     // height of the subtree, bounded by the parser
  bool literal = false;              // a number or text literal (decides text-number comparisons)
  bool concat = false;               // a Binary "&": chains of them are joined in one step
  bool readsInPlace = false;         // overrides read: a variable, an element or a literal
  Operand variable = Operand::None;  // a variable node's kind: Local, Param or Global
  virtual ~Expr() = default;
  virtual Value eval(Ctx& ctx) const = 0;
  // The variable this expression names, for by-reference passing; nullptr otherwise.
  virtual Value* location(Ctx&) const { return nullptr; }
  virtual void assign(Ctx&, Value) const { raise(err::IllegalAssignment); }
  virtual bool isElement() const { return false; }
  // The value as a condition: Empty and Null are false.
  virtual bool test(Ctx& ctx) const;
  // The value read in place when it is a variable, an element or a literal; else evaluated
  // into `tmp`. The reference is valid until the caller runs code that may change variables.
  virtual const Value& read(Ctx& ctx, Value& tmp) const {
    tmp = eval(ctx);
    return tmp;
  }
  // Evaluating it runs no code that could change a variable (no calls).
  virtual bool pure() const { return false; }
};
using ExprPtr = std::unique_ptr<Expr>;

struct Stmt {
  int line = 0;
  int column = 0;
  virtual ~Stmt() = default;
  virtual Flow exec(Ctx& ctx) const = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

// Locates an error at the statement that raised it; true when On Error Resume Next goes on.
bool recoverAt(ScriptException& e, const Stmt& s, Ctx& ctx);
// Raises an error located at a statement (memory exhausted outside the budget's counting).
[[noreturn]] void failAt(int number, const Stmt& s);

// Runs statements in order; inline, since every block and every call goes through it.
[[gnu::always_inline]] inline Flow execBlock(const Block& block, Ctx& ctx) {
  for (const auto& s : block) {
    try {
      const Flow f = s->exec(ctx);
      if (f != Flow::Normal) return f;
    } catch (ScriptException& e) {
      if (!recoverAt(e, *s, ctx)) throw;
    } catch (const std::bad_alloc&) {
      failAt(err::OutOfMemory, *s);
    }
  }
  return Flow::Normal;
}

// The Err object: the last trapped error.
class ErrObject : public ScriptObject {
 public:
  std::string typeName() const override { return "ErrObject"; }
  int memberIndex(std::string_view lowerName) const override;
  Value invoke(int member, std::vector<Value>& args) override;
  bool assign(int member, const Value& value) override;
  ScriptErrorInfo info;
  void clear() { info = ScriptErrorInfo(); }
};

struct AddedObject {
  std::string name;  // lower case
  ScriptObject* object;
  bool globalMembers;
  Value value;
};

// Global variables in one block, read by slot like locals. The block grows (and moves) only
// while a text is parsed, never while code runs, so the addresses that calls hold for
// by-reference arguments stay valid for the whole run. A slot may exist before its global
// does: a global is made by its declaration or when top-level code first names it, and only
// then do procedures find it (see FoundName).
class GlobalStore {
 public:
  static constexpr std::size_t kMaxGlobals = std::size_t{1} << 20;
  GlobalStore() = default;
  ~GlobalStore();
  GlobalStore(const GlobalStore&) = delete;
  GlobalStore& operator=(const GlobalStore&) = delete;
  Value& operator[](std::size_t i) { return cells_[i]; }
  Value* data() { return cells_; }
  std::size_t size() const { return size_; }
  void emplace_back();          // throws 7 past kMaxGlobals
  void resize(std::size_t n) {  // shrinks only
    for (std::size_t i = n; i < size_; ++i) cells_[i].clear();
    if (n < size_) {
      size_ = n;
      made_.resize(n);
    }
  }
  bool made(std::size_t i) const { return made_[i] != 0; }
  void setMade(std::size_t i, bool made) { made_[i] = made ? 1 : 0; }

 private:
  Value* cells_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::vector<uint8_t> made_;  // one per slot
};

// Marks the globals of `slots` made: top-level code has named them.
inline void makeGlobals(GlobalStore& globals, const std::vector<int>& slots) {
  for (const int g : slots) globals.setMade(static_cast<std::size_t>(g), true);
}

// An undeclared name a procedure uses: read through the call's slot `slot` (as a parameter is),
// which each call points at the global `global` when the top-level code has made it, else at
// the call's own variable (storage[slot]). Only top-level code makes a global, and none runs
// while a call does, so what a call finds as it starts holds for the whole call.
struct FoundName {
  int slot;
  int global;
};

struct Proc {
  std::string name;
  int line = 0;  // of its Sub or Function line
  bool isFunction = false;
  std::vector<uint8_t> byRef;  // one per parameter: 1 by reference, 0 by value
  int slotCount = 0;           // parameters, then the function result, then locals
  int resultSlot = -1;
  std::vector<FoundName> found;  // its undeclared names, pointed by each call (pointFound)
  Block body;
};

// Points the slots of a call's undeclared names: at the global made by then, else at its own.
inline void pointFound(const Proc& p, const GlobalStore& globals, Value** slots, Value* storage,
                       Value* cells) {
  for (const FoundName& f : p.found) {
    const auto g = static_cast<std::size_t>(f.global);
    slots[f.slot] = globals.made(g) ? &cells[g] : &storage[f.slot];
  }
}

struct Engine {
  Engine();
  ~Engine();

  // Names and slots.
  GlobalStore globals;
  std::unordered_map<std::string, int> globalIndex;  // the names top-level code knows
  // Slots kept for the undeclared names of procedures that no top-level code has named yet;
  // the top level's first use of such a name takes its slot over.
  std::unordered_map<std::string, int> reservedGlobals;
  std::unordered_set<std::string> globalConstants;  // names no assignment may change
  std::vector<std::shared_ptr<Proc>> procs;         // a slot stays empty until its procedure is added
  std::unordered_map<std::string, int> procIndex;
  std::vector<AddedObject> objects;
  bool optionExplicit = false;
  // Whether the parser builds the fast forms (Nodes.h) or only the general forms they stand
  // for; off only to check that both give the same results.
  bool fastForms = true;
  // Mathematics' rules (the expression editors): a power binds tighter than a leading sign and
  // stacked powers work from the top, -2^2 = -4 and 2^3^2 = 512; a comparison takes its numbers
  // at the fifteen digits the editors show, 0.1 + 0.2 = 0.3 is True. Off (the language's rules,
  // programs) a sign binds first, powers work left to right and numbers compare exactly.
  bool mathsRules = false;

  // Call stack of values.
  static constexpr std::size_t kStackSlots = 1u << 15;
  static constexpr int kMaxDepth = 2000;
  static constexpr std::ptrdiff_t kMaxNativeStack = 3 << 20;  // bytes of machine stack for nested calls
  // Allocated by the first call, zeroed by the system (a zeroed value is Empty), so that only
  // the pages calls reach take memory or time. Frames leave their slots Empty.
  struct FreeSlots {
    void operator()(void* p) const { std::free(p); }
  };
  std::unique_ptr<Value[], FreeSlots> stack;
  void allocateStack();
  std::unique_ptr<Value*[], FreeSlots> slotStack;
  std::size_t sp = 0;
  int depth = 0;
  const char* nativeBase = nullptr;

  // Time limit and stop request. A watchdog thread raises `interrupt` when the deadline
  // passes, so the check on loop back-edges, calls and inside long built-ins is one load.
  std::chrono::steady_clock::time_point deadline;
  bool hasDeadline = false;
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> interrupt{false};
  // The deadline the watchdog will raise `interrupt` at (steady clock ticks), 0 when it is not
  // armed for this engine. It stays armed between runs: a run whose deadline is not before it
  // needs no arming, and a raise before the run's own deadline only arms it again.
  std::atomic<std::chrono::steady_clock::rep> armedAt{0};
  // The host's polls: zero, or how often a run calls host->poll(), and when it does next.
  std::chrono::steady_clock::duration pollEvery{};
  std::chrono::steady_clock::time_point nextPoll;
  // Whether the watchdog raises `interrupt` for this run, and when: the deadline or the next
  // poll, whichever comes first.
  bool watched() const { return hasDeadline || pollEvery.count() > 0; }
  std::chrono::steady_clock::time_point wakeAt() const {
    if (pollEvery.count() > 0 && (!hasDeadline || nextPoll < deadline)) return nextPoll;
    return deadline;
  }
  void checkpoint() {
    if (interrupt.load(std::memory_order_relaxed)) slowCheckpoint();
  }
  void slowCheckpoint();
  // For the slices of one long operation: the clock is read too, so that the stop does not
  // wait for the watchdog thread to be scheduled.
  void checkpointNow();

  ScriptHost* host = nullptr;
  ErrObject errObject;
  Value errValue;
  uint32_t rndSeed = 0x50000;

  Frame globalFrame;
};

// Raises a fatal error if the machine stack or the call depth are exhausted.
void checkNativeStack(Engine& eng);

// Built-in functions: lookup by lower-case name, argument counts and the call.
struct BuiltinInfo {
  int id;
  int minArgs;
  int maxArgs;
};
bool findBuiltin(const std::string& lowerName, BuiltinInfo& info);
// A built-in's arguments, read only: each is the caller's variable itself or a value made for
// the call. A text argument given as a number is converted into `own`, never in the variable.
class BuiltinArgs {
 public:
  BuiltinArgs(const Value** at, Value* own) : at_(at), own_(own) {}
  // With room for kRoomMax values not yet made: a value is made there only for an argument
  // that is evaluated (hold) or converted.
  static constexpr std::size_t kRoomMax = 8;
  struct Room {
    alignas(Value) unsigned char bytes[kRoomMax * sizeof(Value)];
  };
  BuiltinArgs(const Value** at, Room& room)
      : at_(at), own_(reinterpret_cast<Value*>(room.bytes)), lazy_(true) {}
  ~BuiltinArgs() {
    for (std::size_t i = 0; made_ != 0; ++i, made_ >>= 1)
      if (made_ & 1u) own_[i].~Value();
  }
  BuiltinArgs(const BuiltinArgs&) = delete;
  BuiltinArgs& operator=(const BuiltinArgs&) = delete;
  const Value& operator[](std::size_t i) const { return *at_[i]; }
  const std::string& text(std::size_t i) {
    if (at_[i]->isString()) return at_[i]->str();
    return convertedText(i);
  }
  // With a Room: keeps argument i's evaluated value there, for the caller to point at.
  const Value* hold(std::size_t i, Value v) {
    made_ |= 1u << i;
    return new (&own_[i]) Value(std::move(v));
  }

 private:
  const std::string& convertedText(std::size_t i);
  const Value** at_;
  Value* own_;  // without a Room: one per argument, Empty where an argument is borrowed
  bool lazy_ = false;
  unsigned made_ = 0;  // with a Room: the values made in it, one bit each
};
Value callBuiltin(int id, Engine& eng, BuiltinArgs& args, std::size_t count);
// The function of a built-in that may be called directly, skipping callBuiltin's dispatch;
// nullptr for the others.
using BuiltinFn = Value (*)(Engine& eng, BuiltinArgs& args, std::size_t count);
BuiltinFn directBuiltin(int id);
// The fast form of a built-in: the call with its arguments where they are, when each has the
// type the built-in takes without conversion (a text, a whole number) and a value that raises
// no error. False when it does not apply (`out` untouched); the full built-in then runs.
using BuiltinFastFn = bool (*)(Engine& eng, const Value* const* at, std::size_t count, Value& out);
BuiltinFastFn fastBuiltin(int id);
// Built-ins that hand control to the host (MsgBox, CreateObject, ...).
bool builtinCallsHost(int id);
// Conversion functions (CInt, CStr, ...): their result may not be thrown away by Call.
bool isConversionBuiltin(int id);

// Arms the watchdog for the engine's deadline while alive, and makes the engine the one
// checkRunLimit() looks at on this thread.
class DeadlineWatch {
 public:
  explicit DeadlineWatch(Engine& eng);
  ~DeadlineWatch();
  DeadlineWatch(const DeadlineWatch&) = delete;
  DeadlineWatch& operator=(const DeadlineWatch&) = delete;

 private:
  Engine* outer_;
};
// Pauses the time limit while the host shows a dialog: the deadline moves on by the time the
// dialog was open, so a learner slow to answer an InputBox does not time the script out.
class HostDialogPause {
 public:
  explicit HostDialogPause(Engine& eng);
  ~HostDialogPause();
  HostDialogPause(const HostDialogPause&) = delete;
  HostDialogPause& operator=(const HostDialogPause&) = delete;

 private:
  Engine& eng_;
  std::chrono::steady_clock::time_point start_;
};
// The language's named constants (vbCrLf, vbTab, ...).
bool findConstant(const std::string& lowerName, Value& value);

}  // namespace zv::script
