#include "platform/Random.h"

#include <cstring>

#include "platform/Clock.h"

namespace zv {

namespace {

// splitmix64: a 64-bit state stepped by a fixed odd constant and scrambled on output.
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

uint64_t scramble(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

struct Generator {
  uint64_t state = 0x853C49E6748FEA9Bull;
  float last = 0.0f;
  RandomTapeScope* tape = nullptr;
};

Generator& generator() {
  static Generator g;
  return g;
}

float draw() {
  Generator& g = generator();
  g.state += kGolden;
  // The top 24 bits: every value k / 2^24 is exact in a float and below 1.
  return static_cast<float>(scramble(g.state) >> 40) * (1.0f / 16777216.0f);
}

float next(Generator& g) {
  g.last = g.tape ? g.tape->take(draw) : draw();
  return g.last;
}

}  // namespace

RandomTapeScope::RandomTapeScope(RandomTape& tape, bool replaying)
    : tape_(tape), replaying_(replaying), previous_(generator().tape) {
  if (!replaying_) tape_.values_.clear();  // a recording starts its tape anew
  generator().tape = this;
}

RandomTapeScope::~RandomTapeScope() { generator().tape = previous_; }

float RandomTapeScope::take(float (*drawn)()) {
  if (replaying_ && at_ < tape_.values_.size()) return tape_.values_[at_++];
  const float value = drawn();
  tape_.values_.push_back(value);
  at_ = tape_.values_.size();
  return value;
}

float Rnd() { return next(generator()); }

float Rnd(double argument) {
  Generator& g = generator();
  if (argument > 0.0 || argument != argument) return next(g);
  if (argument == 0.0) return g.last;
  uint64_t bits = 0;
  std::memcpy(&bits, &argument, sizeof bits);
  g.state = scramble(bits);
  return next(g);
}

void Randomize() {
  Generator& g = generator();
  if (g.tape && g.tape->replays()) return;  // the numbers replayed were drawn after the same mixing
  const auto clock = static_cast<uint64_t>(Now().toMSecsSinceEpoch());
  // The old state takes part, so the same clock reading never gives the same state twice.
  g.state = scramble(g.state ^ scramble(clock + kGolden));
}

void SeedRandomForTests(uint64_t seed) {
  Generator& g = generator();
  g.state = seed;
  g.last = 0.0f;
}

}  // namespace zv
