#pragma once
// The trainer's instructions and their op-code tables (the 6502 encodings): one row per
// addressing mode, numbered 1 to 8; which rows an instruction offers, how a selection skips the
// empty ones, the input buttons an instruction needs in a row, what the operand entry of a row
// does, the worked example caption of a mode and the row a click on the page falls on.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace zv {

// In SubTopic order.
enum class Instruction { LDA, STA, ADC, AND, ORA, EOR, CMP, SBC, LDX, LDY, STX, STY };
constexpr int InstructionCount = 12;
constexpr int TableRows = 8;

// The rows (addressing modes).
enum : int {
  RowAbsolute = 1,
  RowZeroPage = 2,
  RowImmediate = 3,
  RowAbsoluteX = 4,
  RowAbsoluteY = 5,
  RowIndirectX = 6,
  RowIndirectY = 7,
  RowZeroPageIndexed = 8,  // Zero Page, X; Zero Page, Y for LDX and STX
};

struct InstructionInfo {
  const char* mnemonic;     // "LDA", the Trigger(0) caption
  const char* captionName;  // "LDA Load the Accumulator."
  const char* line1;        // the two description lines of the table
  const char* line2;
  std::array<const char*, TableRows> opCodes;  // rows 1 to 8; "" where the mode is missing
};

// The instruction of sub-topic `subTopic`; nullopt outside 0 to 11.
std::optional<Instruction> InstructionAt(int32_t subTopic);
const InstructionInfo& Info(Instruction instruction);

// The op code of a row ("" for a row the instruction lacks or a row outside 1 to 8).
QString OpCode(Instruction instruction, int row);
bool HasRow(Instruction instruction, int row);
// The operand label ("addr", "zpage, X") and mode name ("Absolute") of a row.
QString OperandLabel(Instruction instruction, int row);
QString ModeName(Instruction instruction, int row);

// The selected row: from `tableIndex` on, an empty row passes the selection to the next, after
// row 8 (or a value outside 1 to 8) to row 1. Every instruction has row 1.
int SelectRow(Instruction instruction, int32_t tableIndex);

// The captions of SelectButton(0) to (2) for the instruction and row, the non-empty first.
QStringList RegisterButtons(Instruction instruction, int row);

// What a typed value does.
enum class Entry {
  AddrAbsolute,
  AddrZeroPage,
  ReadOperandByte,
  AddrAbsoluteX,
  AddrAbsoluteY,
  AddrIndirectX,
  AddrIndirectY,
  AddrZeroPageX,
  AddrZeroPageY,
  LoadAccumulatorImmediate,
  LoadX,
  LoadY,
  SelectAddress,
  StoreMemory,
};
// The entry of SelectButton(0) in a row (rows outside 1 to 8 are taken as row 1).
Entry OperandEntry(Instruction instruction, int row);
// The entry of a register button caption ("LDA data", "LDX ??h", ...); nullopt for others.
std::optional<Entry> RegisterEntry(const QString& caption);
// The digits the input window shows for SelectButton(index) in a row: 4 for an address
// ("Select Addr." and the absolute rows' operand), 2 for a byte.
int32_t EntryDigits(int16_t index, int row);

// The worked example caption of a mode.
QString AddressModeCaption(int row);

// The row hit test of a click at (x, y) in the page's picture units, ScaleY being `scaleY` at
// the click: nullopt outside the table (nothing happens); otherwise the row under the pointer,
// or `current` for a click between two rows.
std::optional<int32_t> RowAt(float x, float y, float scaleY, int32_t current);

}  // namespace zv
