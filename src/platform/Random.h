#pragma once
// The program's one random generator, shared by every window and the script engine.
#include <cstdint>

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

}  // namespace zv
