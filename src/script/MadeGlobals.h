#pragma once
// The globals that top-level code has certainly made at the point being parsed.
//
// Top-level code makes a global where it first names it (see MakeGlobalsAfter in Nodes.h). The
// globals named since the last take wait for the next one: a call (made before it starts), a
// condition or loop header, or the statement's end. A taken global is certain for the code that
// can only run after it, and needs no making there.
//
// One rule for code that may be skipped at run time (a block, a condition or case value after
// the first, a loop's foot, a statement that may stop part way): it is parsed under a Skippable,
// and what it takes is certain only until the Skippable ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv::script {

class MadeGlobals {
 public:
  // A global named where it may not exist yet.
  void name(int slot) {
    if (!certain(slot) && std::find(named_.begin(), named_.end(), slot) == named_.end())
      named_.push_back(slot);
  }
  bool waiting() const { return !named_.empty(); }
  // The waiting globals, in order, certain from here on.
  std::vector<int> take() {
    std::vector<int> taken;
    taken.swap(named_);
    for (const int g : taken) {
      const auto at = static_cast<std::size_t>(g);
      if (certain_.size() <= at) certain_.resize(at + 1);
      certain_[at] = 1;
      log_.push_back(g);
    }
    return taken;
  }
  // The waiting globals handed back without a take (a loop's counter, named before its bounds).
  std::vector<int> setAside() {
    std::vector<int> waiting;
    waiting.swap(named_);
    return waiting;
  }
  void dropWaiting() { named_.clear(); }
  bool certain(int slot) const {
    return static_cast<std::size_t>(slot) < certain_.size() && certain_[static_cast<std::size_t>(slot)];
  }
  // Calls of procedures in top-level code parsed so far.
  int calls() const { return calls_; }
  void countCall() { ++calls_; }

  class Skippable {
   public:
    explicit Skippable(MadeGlobals& made) : made_(made), mark_(made.log_.size()) {}
    ~Skippable() {
      for (; made_.log_.size() > mark_; made_.log_.pop_back())
        made_.certain_[static_cast<std::size_t>(made_.log_.back())] = 0;
    }
    Skippable(const Skippable&) = delete;
    Skippable& operator=(const Skippable&) = delete;

   private:
    MadeGlobals& made_;
    std::size_t mark_;
  };

 private:
  std::vector<int> named_;
  std::vector<uint8_t> certain_;  // by slot
  std::vector<int> log_;          // the slots made certain, in order
  int calls_ = 0;
};

}  // namespace zv::script
