#include "trainer/Processor.h"

#include <cstdlib>

namespace zv {

namespace {

struct Preset {
  const char* address;
  const char* content;
};
// 0090h/0091h and 0096h/0097h hold the pointer 0500h of the indirect examples.
constexpr Preset Presets[] = {{"0", "00"},  {"10", "AA"},  {"90", "00"},  {"91", "05"},  {"96", "00"},
                              {"97", "05"}, {"500", "34"}, {"504", "56"}, {"1234", "AB"}};

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return 0;
}

// A register's value as its byte text: two upper-case digits.
QString byteText(int64_t value) { return FieldText(HexDigitsOf(value & 0xFF), 2); }

}  // namespace

int32_t HexValue(const QString& text) {
  const QString digits = text.trimmed();
  uint32_t value = 0;
  for (QChar c : digits) value = (value << 4) | static_cast<uint32_t>(hexDigit(c));
  return static_cast<int32_t>(value);
}

QString HexDigitsOf(int64_t value) { return QString::number(value, 16).toUpper(); }

QString FieldText(const QString& typed, int digits) {
  return (QStringLiteral("0000") + typed.trimmed()).right(digits);
}

Processor::Processor() : memory_(MemoryCells) { Reset(); }

void Processor::Reset() {
  FlagN = FlagV = FlagB = FlagD = FlagI = FlagZ = FlagC = 0;
  ProgramCounter = 0;
  RegA = QStringLiteral("05");
  RegX = QStringLiteral("04");
  RegY = QStringLiteral("04");
  for (QString& c : memory_) c = QStringLiteral("00");
  for (const Preset& p : Presets)
    setCell(HexValue(QString::fromLatin1(p.address)), QString::fromLatin1(p.content));
}

std::optional<QString> Processor::cell(int64_t address) const {
  if (address < 0 || address >= MemoryCells) return std::nullopt;
  return memory_[static_cast<std::size_t>(address)];
}

bool Processor::setCell(int64_t address, const QString& text) {
  if (address < 0 || address >= MemoryCells) return false;
  memory_[static_cast<std::size_t>(address)] = text.left(2).leftJustified(2, QLatin1Char(' '));
  return true;
}

std::optional<int32_t> Processor::pointerAt(int64_t p) const {
  const std::optional<QString> low = cell(p), high = cell(p + 1);
  if (!low || !high) return std::nullopt;
  return HexValue(*high + *low);
}

void Processor::advance(int32_t bytes) {
  // The counter wraps at 32 bits rather than overflowing.
  ProgramCounter = static_cast<int32_t>(static_cast<uint32_t>(ProgramCounter) + static_cast<uint32_t>(bytes));
}

void Processor::AccumulatorRule(int64_t result) {
  FlagC = result > 255 || result < 0 ? 1 : 0;
  FlagZ = result == 0 ? 1 : 0;
  const int64_t byte = result & 0xFF;
  RegA = byteText(byte);
  FlagN = static_cast<int32_t>((byte >> 7) & 1);
  FlagV = static_cast<int32_t>(((byte >> 7) ^ (byte >> 6)) & 1);
}

void Processor::IndexRule(QString& reg) {
  int64_t value = HexValue(reg);
  if (value > 255 || value < 0) value = 0;
  reg = byteText(value);
  FlagZ = value == 0 ? 1 : 0;
  FlagN = static_cast<int32_t>((value >> 7) & 1);
}

void Processor::CompareRule(int64_t a, int64_t b) {
  const int64_t magnitude = std::llabs(a - b);
  FlagZ = a == b ? 1 : 0;
  FlagC = a >= b ? 1 : 0;
  FlagN = static_cast<int32_t>((magnitude >> 7) & 1);
}

void Processor::Enter(Entry entry, const QString& typed) {
  const QString word = FieldText(typed, 4), byte = FieldText(typed, 2);
  switch (entry) {
    case Entry::AddrAbsolute:
      Operand = word;
      EffectiveAddress = HexValue(Operand);
      advance(3);
      break;
    case Entry::AddrZeroPage:
      Operand = byte;
      EffectiveAddress = HexValue(Operand);
      advance(2);
      break;
    case Entry::ReadOperandByte:
      Operand = byte;
      advance(2);
      break;
    case Entry::AddrAbsoluteX:
    case Entry::AddrAbsoluteY:
      Operand = word;
      EffectiveAddress = HexValue(entry == Entry::AddrAbsoluteX ? RegX : RegY) + HexValue(Operand);
      advance(3);
      break;
    case Entry::AddrIndirectX:
      Operand = byte;
      // The pointer's address is a plain sum (up to 1FEh), not wrapped into the zero page.
      if (const auto pointer = pointerAt(int64_t{HexValue(RegX)} + HexValue(Operand)))
        EffectiveAddress = *pointer;
      advance(2);
      break;
    case Entry::AddrIndirectY:
      Operand = byte;
      if (const auto pointer = pointerAt(HexValue(Operand))) EffectiveAddress = *pointer + HexValue(RegY);
      advance(2);
      break;
    case Entry::AddrZeroPageX:
    case Entry::AddrZeroPageY:
      Operand = byte;
      EffectiveAddress = (HexValue(entry == Entry::AddrZeroPageX ? RegX : RegY) + HexValue(Operand)) & 0xFF;
      advance(2);
      break;
    case Entry::LoadAccumulatorImmediate:
      AccumulatorRule(HexValue(byte));
      advance(2);
      break;
    case Entry::LoadX:
      RegX = byte;
      IndexRule(RegX);
      break;
    case Entry::LoadY:
      RegY = byte;
      IndexRule(RegY);
      break;
    case Entry::SelectAddress:
      Operand = word;
      EffectiveAddress = HexValue(Operand);
      break;
    case Entry::StoreMemory:
      setCell(EffectiveAddress, byte);
      break;
  }
}

void Processor::Execute(Instruction instruction, int row) {
  if (!HasRow(instruction, row)) return;
  const bool immediate = row == RowImmediate;
  const std::optional<QString> memory = cell(EffectiveAddress);
  // The second value of an arithmetic or logic step: the operand, or the cell when the operand
  // is empty (an empty immediate operand then takes the cell's text).
  const auto source = [&]() -> std::optional<QString> {
    if (!immediate) return memory;
    if (Operand.isEmpty()) {
      if (!memory) return std::nullopt;
      Operand = *memory;
    }
    return Operand;
  };
  const int64_t a = HexValue(RegA);
  switch (instruction) {
    case Instruction::LDA:
      if (immediate) {
        AccumulatorRule(HexValue(Operand));
      } else if (memory) {
        AccumulatorRule(HexValue(*memory));
      }
      break;
    case Instruction::STA:
      if (setCell(EffectiveAddress, RegA)) AccumulatorRule(a);
      break;
    case Instruction::ADC:
      if (const auto m = source()) AccumulatorRule(a + HexValue(*m) + FlagC);
      break;
    case Instruction::SBC:
      if (const auto m = source()) AccumulatorRule(a - HexValue(*m) - FlagC);
      break;
    case Instruction::AND:
      if (const auto m = source()) AccumulatorRule(a & HexValue(*m));
      break;
    case Instruction::ORA:
      if (const auto m = source()) AccumulatorRule(a | HexValue(*m));
      break;
    case Instruction::EOR:
      if (const auto m = source()) AccumulatorRule(a ^ HexValue(*m));
      break;
    case Instruction::CMP:
      if (immediate) {
        CompareRule(a, HexValue(Operand));
      } else if (memory) {
        CompareRule(a, HexValue(*memory));
      }
      break;
    case Instruction::LDX:
    case Instruction::LDY: {
      QString& reg = instruction == Instruction::LDX ? RegX : RegY;
      if (immediate) {
        reg = Operand;
      } else if (memory) {
        reg = *memory;
      } else {
        break;
      }
      IndexRule(reg);
      break;
    }
    case Instruction::STX:
      setCell(EffectiveAddress, RegX);
      break;
    case Instruction::STY:
      setCell(EffectiveAddress, RegY);
      break;
  }
}

}  // namespace zv
