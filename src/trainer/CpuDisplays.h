#pragma once
// The trainer page's displays of the simulated processor, drawn on OutputBox in the page's
// coordinates (OriginX 30, ScaleY 1.28): the accumulator and index registers, the status
// register and its flag cells, the program counter, the memory window around the effective
// address, the op-code table and the addressing mode's worked example. Each display redraws its
// own box in place and only reads the processor.
#include <cstdint>

#include "trainer/OpCodeTable.h"
#include "trainer/Processor.h"

namespace zv {

// The page's origin and vertical scale.
constexpr int16_t TrainerOriginX = 30;
constexpr float TrainerScaleY = 1.28f;

enum class Flag { N, V, B, D, I, Z, C };

// Each register box redraws the flag cells its rule sets: the accumulator C, Z, V and N, an
// index register Z and N.
void DrawAccumulator(const Processor& cpu);
void DrawXRegister(const Processor& cpu);
void DrawYRegister(const Processor& cpu);
void DrawStatusRegister(const Processor& cpu);
void DrawFlag(const Processor& cpu, Flag flag);
void DrawProgramCounter(const Processor& cpu);
void DrawMemory(const Processor& cpu);
// OriginX := 30, then the X, Y, accumulator, status and program-counter displays.
void DrawCpuState(const Processor& cpu);

// The worked example caption of a mode, on its white band.
void AddressModeExample(int row);
// The description box and op-code table of the instruction with `row` selected (already moved
// off empty rows): the rows, the mode's example and the selected row inverted in the not-XOR
// draw mode.
void DrawOpCodeTable(Instruction instruction, int row);

}  // namespace zv
