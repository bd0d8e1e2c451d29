#pragma once
// The simulated 8-bit processor of the instruction-set trainer: registers and memory cells held
// as the hexadecimal texts the learner sees, seven status flags holding 1 or 0, the effective
// address, program counter and last operand; the entries that feed it and the twelve
// instructions that run on it. The flag rules are applied here, by the entry or instruction
// that changes a register; drawing the processor never changes it.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "trainer/OpCodeTable.h"

namespace zv {

// The value of a text read as a hexadecimal number, blanks around it removed and letters of
// either case: the digit k places from the right counts digit * 16^k. A character that is not a
// hexadecimal digit counts as 0; the empty text gives 0. Only the last eight digits count, read
// as a 32-bit two's complement pattern ("FFFFFFFE" gives -2), so it never overflows.
int32_t HexValue(const QString& text);

// The upper-case hexadecimal digits of a value, without leading zeros ("0" for 0).
QString HexDigitsOf(int64_t value);

// A typed entry in its field: "0000" put in front and the last `digits` characters kept
// ("5" gives "05", "12345" gives "2345" for four digits).
QString FieldText(const QString& typed, int digits);

class Processor {
 public:
  // Cells for the addresses 0 to 10000 (0000h to 2710h).
  static constexpr int32_t MemoryCells = 10001;

  Processor();

  QString RegA, RegX, RegY;
  int32_t FlagN = 0, FlagV = 0, FlagB = 0, FlagD = 0, FlagI = 0, FlagZ = 0, FlagC = 0;
  int32_t EffectiveAddress = 0;
  int32_t ProgramCounter = 0;  // 0000h to FFFFh: entries advance it and it wraps
  QString Operand;

  // What a new program starts from: flags 0, program counter 0, A "05", X "04", Y "04", every
  // cell "00" and then the preset cells. The effective address and the operand are kept.
  void Reset();

  // The text of a cell; nullopt for an address without a cell.
  std::optional<QString> cell(int64_t address) const;
  // Writes a cell (padded with blanks or cut to two characters); false, and nothing written,
  // for an address without a cell.
  bool setCell(int64_t address, const QString& text);

  // --- Entries: each takes the typed text ---
  void Enter(Entry entry, const QString& typed);

  // --- Instructions ---
  // Runs the instruction in the addressing mode of op-code table row `row`. A row that the
  // instruction does not offer changes nothing; an effective address without a cell skips the
  // instruction (registers and flags as they were). The program counter is left alone.
  void Execute(Instruction instruction, int row);

  // The flag rules, as the instructions they model set them. A load or a logic result (LDA,
  // AND, ORA, EOR, the typed accumulator) puts its low byte in A and sets Z when that byte is 0
  // and N to its bit 7; C and V keep what the last sum left. A sum (ADC: a + m + C) or a
  // difference (SBC: a - m - C, C the borrow) also sets C when it leaves 0 to 255 and V when,
  // read as signed bytes, it leaves -128 to 127. The index rule: a value above 255 becomes "00";
  // Z when the value is 0, N := bit 7. The compare rule works a - b as SBC would without
  // keeping it: Z when a = b, C when a >= b, N := bit 7 of the low byte of a - b.
  void LoadAccumulator(int64_t value);
  void ArithmeticRule(int64_t result, int64_t signedResult);
  void IndexRule(QString& reg);
  void CompareRule(int64_t a, int64_t b);

 private:
  std::vector<QString> memory_;
  // The 16-bit pointer stored at p (low byte first); nullopt when a cell is missing.
  std::optional<int32_t> pointerAt(int64_t p) const;
  void advance(int32_t bytes);
};

}  // namespace zv
