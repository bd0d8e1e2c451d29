#pragma once
// The program's one random generator, shared by every window and the script engine.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

// The next number of the sequence, uniform in [0, 1).
float Rnd();

// The script language's form: a negative argument gives a number fixed by the argument
// (the same argument, the same number, and the sequence goes on from there), zero repeats
// the last number, a positive argument gives the next number.
float Rnd(double argument);

// Mixes the clock into the generator's state. The state is not restarted from the clock, so
// two calls within one clock tick still lead to different sequences.
void Randomize();

// Fixes the sequence, so tests see the same numbers on every run.
void SeedRandomForTests(uint64_t seed);

// The numbers one drawing took from the generator, in order, so that drawing it again (laid out
// anew, magnified, printed) takes the same ones and shows the same example.
class RandomTape {
 public:
  bool empty() const { return values_.empty(); }

 private:
  friend class RandomTapeScope;
  std::vector<float> values_;
};

// While a recording or a replay lives, the generator works with its tape; the innermost one wins.
class RandomTapeScope {
 public:
  RandomTapeScope(const RandomTapeScope&) = delete;
  RandomTapeScope& operator=(const RandomTapeScope&) = delete;

  bool replays() const { return replaying_; }
  // The generator's next number: the tape's next one in a replay, else `draw`'s, kept on the tape.
  float take(float (*draw)());

 protected:
  RandomTapeScope(RandomTape& tape, bool replaying);
  ~RandomTapeScope();

 private:
  RandomTape& tape_;
  const bool replaying_;
  std::size_t at_ = 0;
  RandomTapeScope* previous_;
};

// While it lives, the tape (emptied first) takes every number the generator gives.
class RandomRecording : public RandomTapeScope {
 public:
  explicit RandomRecording(RandomTape& tape) : RandomTapeScope(tape, false) {}
};

// While it lives, the generator gives the tape's numbers again, in order, and Randomize leaves it
// as it is; a drawing that asks for more than the tape holds gets new numbers, which the tape
// keeps for the next time. The generator's own sequence does not move for the numbers replayed.
class RandomReplay : public RandomTapeScope {
 public:
  explicit RandomReplay(RandomTape& tape) : RandomTapeScope(tape, true) {}
};

}  // namespace zv
