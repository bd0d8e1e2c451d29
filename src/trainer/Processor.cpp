/*
 * Simulates a byte-wide processor whose registers and cells are kept as hexadecimal text: HexValue
 * makes numbers from it for each step, and results go back as two-digit text. Enter turns typed
 * text into an operand, an effective address or a register value, and Execute works on the state
 * those entries left, so the address or operand has to be entered before the instruction runs.
 * Loads, sums, logic and compares pass through shared flag rules, while stores change only a cell.
 */
#include "trainer/Processor.h"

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
  // Short text is padded on the right, so "5" is stored as "5 "; HexValue trims the blank and
  // still reads 5.
  memory_[static_cast<std::size_t>(address)] = text.left(2).leftJustified(2, QLatin1Char(' '));
  return true;
}

std::optional<int32_t> Processor::pointerAt(int64_t p) const {
  const std::optional<QString> low = cell(p), high = cell(p + 1);
  if (!low || !high) return std::nullopt;
  // Joining the texts puts the high byte's digits in front, which multiplies it by 256: "00" at
  // 0090h and "05" at 0091h give "0500", or 1280.
  return HexValue(*high + *low);
}

void Processor::advance(int32_t bytes) {
  // The counter is sixteen bits wide, as the addresses it steps through: past FFFFh it starts
  // again at 0000h, so its hexadecimal, decimal and binary lines show one value.
  ProgramCounter =
      static_cast<int32_t>((static_cast<uint32_t>(ProgramCounter) + static_cast<uint32_t>(bytes)) & 0xFFFFu);
}

// Masking comes first, so Z and N describe the byte kept and not the full result: 100h gives "00"
// with Z 1, and -1 gives "FF" with N 1.
void Processor::LoadAccumulator(int64_t value) {
  const int64_t byte = value & 0xFF;
  RegA = byteText(byte);
  FlagZ = byte == 0 ? 1 : 0;
  FlagN = static_cast<int32_t>((byte >> 7) & 1);
}

// The result decides C and the separate signed result decides V: 7Fh + 01h gives 128 in both, so C
// is 0, V is 1 and A becomes "80" with N 1.
void Processor::ArithmeticRule(int64_t result, int64_t signedResult) {
  FlagC = result > 255 || result < 0 ? 1 : 0;
  FlagV = signedResult > 127 || signedResult < -128 ? 1 : 0;
  LoadAccumulator(result);
}

void Processor::IndexRule(QString& reg) {
  int64_t value = HexValue(reg);
  if (value > 255 || value < 0) value = 0;
  reg = byteText(value);
  FlagZ = value == 0 ? 1 : 0;
  FlagN = static_cast<int32_t>((value >> 7) & 1);
}

void Processor::CompareRule(int64_t a, int64_t b) {
  FlagZ = a == b ? 1 : 0;
  FlagC = a >= b ? 1 : 0;
  // With a 05h and b 06h the difference is -1, low byte FFh, so N is 1 while Z and C are 0.
  FlagN = static_cast<int32_t>(((a - b) >> 7) & 1);
}

// Entries that supply an instruction's operand move the counter by its length, the op-code byte
// plus one or two operand bytes; LoadX, LoadY, SelectAddress and StoreMemory leave it where it is.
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
    // With X "04" and "92" typed, the pointer is read at 96h and gives 0500h.
    case Entry::AddrIndirectX:
      Operand = byte;
      // The pointer's address is a plain sum (up to 1FEh), not wrapped into the zero page.
      if (const auto pointer = pointerAt(int64_t{HexValue(RegX)} + HexValue(Operand)))
        EffectiveAddress = *pointer;
      advance(2);
      break;
    case Entry::AddrIndirectY:
      Operand = byte;
      // Y is added after the pointer is fetched, not before as X is: "90" typed with Y "04" gives
      // 0500h + 4 = 0504h.
      if (const auto pointer = pointerAt(HexValue(Operand))) EffectiveAddress = *pointer + HexValue(RegY);
      advance(2);
      break;
    case Entry::AddrZeroPageX:
    case Entry::AddrZeroPageY:
      Operand = byte;
      // The mask keeps the address in the zero page: F0h + 20h is 110h and wraps to 10h.
      EffectiveAddress = (HexValue(entry == Entry::AddrZeroPageX ? RegX : RegY) + HexValue(Operand)) & 0xFF;
      advance(2);
      break;
    case Entry::LoadAccumulatorImmediate:
      LoadAccumulator(HexValue(byte));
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
  // The byte an instruction works with: the cell, or in the immediate row the operand's data
  // byte (its last two digits: an address typed last leaves four).
  const std::optional<int64_t> cellValue = memory ? std::optional<int64_t>(HexValue(*memory)) : std::nullopt;
  const std::optional<int64_t> data =
      immediate ? std::optional<int64_t>(HexValue(Operand) & 0xFF) : cellValue;
  // The second value of an arithmetic or logic step; an empty immediate operand takes the cell's
  // text.
  const auto source = [&]() -> std::optional<int64_t> {
    // This step overwrites Operand, so the lambda is run only by the chosen case and is not worked
    // out up front.
    if (immediate && Operand.isEmpty()) {
      if (!memory) return std::nullopt;
      Operand = *memory;
      return cellValue;
    }
    return data;
  };
  const int64_t a = HexValue(RegA);
  // A byte read as a signed number: 80h to FFh are -128 to -1.
  const auto signedByte = [](int64_t v) { return v >= 128 ? v - 256 : v; };
  switch (instruction) {
    case Instruction::LDA:
      if (data) LoadAccumulator(*data);
      break;
    case Instruction::STA:
      setCell(EffectiveAddress, RegA);
      break;
    case Instruction::ADC:
      // C is read into both sums before ArithmeticRule replaces it. F0h + 20h with C 0 is 110h: A
      // "10", C 1, and V 0 as -16 + 32 fits a signed byte.
      if (const auto m = source()) ArithmeticRule(a + *m + FlagC, signedByte(a) + signedByte(*m) + FlagC);
      break;
    case Instruction::SBC:
      // 05h - 06h with C 0 is -1: A "FF" and C 1, the borrow the next SBC subtracts.
      if (const auto m = source()) ArithmeticRule(a - *m - FlagC, signedByte(a) - signedByte(*m) - FlagC);
      break;
    case Instruction::AND:
      if (const auto m = source()) LoadAccumulator(a & *m);
      break;
    case Instruction::ORA:
      if (const auto m = source()) LoadAccumulator(a | *m);
      break;
    case Instruction::EOR:
      if (const auto m = source()) LoadAccumulator(a ^ *m);
      break;
    case Instruction::CMP:
      if (data) CompareRule(a, *data);
      break;
    case Instruction::LDX:
    case Instruction::LDY: {
      QString& reg = instruction == Instruction::LDX ? RegX : RegY;
      if (!data) break;
      reg = byteText(*data);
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
