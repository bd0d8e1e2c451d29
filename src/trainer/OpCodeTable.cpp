/*
 * Holds the fixed data of the instructions and answers questions about a pair of instruction and
 * table row. Rows count from 1 while the arrays count from 0, so lookups check the row and then
 * subtract 1. An empty op code is the single mark of a missing mode: HasRow tests for it, and
 * SelectRow and RegisterButtons build on HasRow. The captions made by RegisterButtons are later
 * read back by RegisterEntry, which ties the wording in the two together. Apart from the constant
 * tables there is no state.
 */
#include "trainer/OpCodeTable.h"

namespace zv {

namespace {

// Info indexes this array with the Instruction value, so the entries must stay in the enum's
// order. The op codes within an entry follow the row numbers, and a mode the instruction lacks
// needs its "" to keep the later codes in their rows.
const std::array<InstructionInfo, InstructionCount> Instructions = {{
    {"LDA",
     "LDA Load the Accumulator.",
     "LDA. Data replaces previous",
     "accumulator contents.",
     {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}},
    {"STA",
     "STA Store Accumulator in Memory.",
     "STA. Stores the accumulator",
     "contents at selected address.",
     {"8D", "85", "", "9D", "99", "81", "91", "95"}},
    {"ADC",
     "ADC Add with Carry.",
     "ADC. Adds content of specified",
     "address to Accumulator with carry",
     {"6D", "65", "69", "7D", "79", "61", "71", "75"}},
    {"AND",
     "AND Logical AND.",
     "AND. Logical AND accumulator",
     "and specified data or address.",
     {"2D", "25", "29", "3D", "39", "21", "31", "35"}},
    {"ORA",
     "ORA Inclusive OR with Accumulator.",
     "ORA. Logical OR accumulator",
     "and specified data or address.",
     {"0D", "05", "09", "1D", "19", "01", "11", "15"}},
    {"EOR",
     "EOR Exclusive OR.",
     "EOR. Logical Exclusive OR accum",
     "and specified data or address.",
     {"4D", "45", "49", "5D", "59", "41", "51", "55"}},
    {"CMP",
     "CMP Compare Accumulator.",
     "CMP. Compares accumulator with",
     "specified data, sets flags.",
     {"CD", "C5", "C9", "DD", "D9", "C1", "D1", "D5"}},
    {"SBC",
     "SBC Subtract with Carry.",
     "SBC. Subtracts content of specified",
     "address from accum with borrow.",
     {"ED", "E5", "E9", "FD", "F9", "E1", "F1", "F5"}},
    {"LDX",
     "LDX Load the X Register.",
     "LDX. Data replaces previous",
     "X Register contents.",
     {"AE", "A6", "A2", "", "BE", "", "", "B6"}},
    {"LDY",
     "LDY Load the Y Register.",
     "LDY. Data replaces previous",
     "Y Register contents.",
     {"AC", "A4", "A0", "BC", "", "", "", "B4"}},
    {"STX",
     "STX Store X in Memory.",
     "STX. Stores the X Register",
     "contents at selected address.",
     {"8E", "86", "", "", "", "", "", "96"}},
    {"STY",
     "STY Store Y in Memory.",
     "STY. Stores the Y Register",
     "contents at selected address.",
     {"8C", "84", "", "", "", "", "", "94"}},
}};

// The last entry here and in Modes is the X form. OperandLabel and ModeName replace it for the two
// instructions that index by Y.
const std::array<const char*, TableRows> Labels = {"addr",    "zpage",      "data",       "addr, X",
                                                   "addr, Y", "(zpage, X)", "(zpage), Y", "zpage, X"};
const std::array<const char*, TableRows> Modes = {"Absolute",      "Zero page",   "Immediate",
                                                  "Absolute, X",   "Absolute, Y", "(Indirect, X)",
                                                  "(Indirect), Y", "Zero Page, X"};

// One caption per row, shared by all instructions. In the row 4 example the base 0500h plus the
// index 04h gives 0504h; in row 8, F0h plus 20h is 110h, which wraps within the zero page to 10h.
const std::array<const char*, TableRows> Examples = {
    "addr(0504h) = 56h : LDA = C2h : addr(1234h).",
    "addr(0010) = AAh : zpage(10h) : LDA = C2h.",
    "data = BCh.",
    "addr(0504h) = 56h : LDX = 04h : addr,X = 0500h.",
    "addr(0500h) = 34h : LDY = 04h : LDA = 7Ah : addr,Y = 0500h.",
    "addr(0096h) = 00h : addr(0097h) = 05h : addr(0500h) = 34h : LDX = 06h. : (zpage,X) = 90h.",
    "addr(0090h) = 00h : addr(0091h) = 05h : addr(0504h) = 56h : LDY = 04h. : (zpage),Y = 90h.",
    "addr(0010h) = AAh : LDX = 20h : LDY = 20h : zpage,X = F0h.",
};

bool validRow(int row) { return row >= 1 && row <= TableRows; }

// Row 8 of LDX and STX indexes by Y.
bool indexesByY(Instruction instruction) {
  return instruction == Instruction::LDX || instruction == Instruction::STX;
}

// These instructions combine or compare the accumulator with the operand, so its starting value
// matters and RegisterButtons offers a button for it in every mode they have.
bool isArithmetic(Instruction instruction) {
  switch (instruction) {
    case Instruction::ADC:
    case Instruction::AND:
    case Instruction::ORA:
    case Instruction::EOR:
    case Instruction::CMP:
    case Instruction::SBC:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Instruction> InstructionAt(int32_t subTopic) {
  // The range is checked before the cast because Info indexes its array without a check of its
  // own.
  if (subTopic < 0 || subTopic >= InstructionCount) return std::nullopt;
  return static_cast<Instruction>(subTopic);
}

const InstructionInfo& Info(Instruction instruction) {
  return Instructions[static_cast<std::size_t>(instruction)];
}

QString OpCode(Instruction instruction, int row) {
  if (!validRow(row)) return QString();
  return QString::fromLatin1(Info(instruction).opCodes[static_cast<std::size_t>(row - 1)]);
}

bool HasRow(Instruction instruction, int row) { return !OpCode(instruction, row).isEmpty(); }

QString OperandLabel(Instruction instruction, int row) {
  if (!validRow(row)) return QString();
  if (row == RowZeroPageIndexed && indexesByY(instruction)) return QStringLiteral("zpage, Y");
  return QString::fromLatin1(Labels[static_cast<std::size_t>(row - 1)]);
}

QString ModeName(Instruction instruction, int row) {
  if (!validRow(row)) return QString();
  if (row == RowZeroPageIndexed && indexesByY(instruction)) return QStringLiteral("Zero Page, Y");
  return QString::fromLatin1(Modes[static_cast<std::size_t>(row - 1)]);
}

// An unusable index starts the search at row 1, and the step from row 8 back to 1 lets it wrap.
// STX with index 3 passes over rows 3 to 7 and stops at 8. The loop ends because every instruction
// has an op code in row 1; an entry without any op code would make it run forever.
int SelectRow(Instruction instruction, int32_t tableIndex) {
  int k = validRow(tableIndex) ? tableIndex : 1;
  while (!HasRow(instruction, k)) k = k == TableRows ? 1 : k + 1;
  return k;
}

QStringList RegisterButtons(Instruction instruction, int row) {
  if (!HasRow(instruction, row)) return {};
  QStringList captions = {OperandLabel(instruction, row)};
  // This relies on the row numbering: rows 4 to 8 all use an index register, and rows 1 to 3 use
  // none.
  const bool indexed = row >= RowAbsoluteX;
  // The register the instruction stores or works on, where it has a button.
  if (isArithmetic(instruction) || (instruction == Instruction::STA && !indexed))
    captions << QStringLiteral("LDA data");
  if (instruction == Instruction::STX) captions << QStringLiteral("LDX data");
  if (instruction == Instruction::STY) captions << QStringLiteral("LDY data");
  // The index register the mode adds.
  if (indexed) {
    const bool byY =
        row == RowAbsoluteY || row == RowIndirectY || (row == RowZeroPageIndexed && indexesByY(instruction));
    captions << (byY ? QStringLiteral("LDY ??h") : QStringLiteral("LDX ??h"));
  }
  return captions;
}

Entry OperandEntry(Instruction instruction, int row) {
  switch (row) {
    case RowZeroPage:
      return Entry::AddrZeroPage;
    case RowImmediate:
      return Entry::ReadOperandByte;
    case RowAbsoluteX:
      return Entry::AddrAbsoluteX;
    case RowAbsoluteY:
      return Entry::AddrAbsoluteY;
    case RowIndirectX:
      return Entry::AddrIndirectX;
    case RowIndirectY:
      return Entry::AddrIndirectY;
    case RowZeroPageIndexed:
      // Row 8 is the only row whose entry depends on the instruction, by the same test that
      // selects its label and mode name.
      return indexesByY(instruction) ? Entry::AddrZeroPageY : Entry::AddrZeroPageX;
    default:
      return Entry::AddrAbsolute;
  }
}

std::optional<Entry> RegisterEntry(const QString& caption) {
  if (caption == QLatin1String("LDA data")) return Entry::LoadAccumulatorImmediate;
  if (caption == QLatin1String("LDX data") || caption == QLatin1String("LDX ??h")) return Entry::LoadX;
  if (caption == QLatin1String("LDY data") || caption == QLatin1String("LDY ??h")) return Entry::LoadY;
  return std::nullopt;
}

int32_t EntryDigits(int16_t index, int row) {
  const bool absolute = row == RowAbsolute || row == RowAbsoluteX || row == RowAbsoluteY;
  // In row 4 the operand (index 0) takes 4 digits and the registers beside it take 2; index 3
  // takes 4 in any row.
  return index == 3 || (index == 0 && absolute) ? 4 : 2;
}

QString AddressModeCaption(int row) {
  if (!validRow(row)) return QString();
  return QString::fromLatin1(Examples[static_cast<std::size_t>(row - 1)]);
}

std::optional<int32_t> RowAt(float x, float y, float scaleY, int32_t current) {
  // Writing the test as a negated "inside" also turns away a coordinate that is not a number,
  // since its comparisons are false.
  if (!(x >= 32 && x <= 456 && y >= 217 * scaleY && y <= 297 * scaleY)) return std::nullopt;
  constexpr float PageScaleY = 1.28f;
  for (int32_t k = 1; k <= TableRows; ++k) {
    // Row 1's top edge is the single-precision constant 277.76.
    const float top = k == 1 ? 277.76f : static_cast<float>(207 + 10 * k) * PageScaleY;
    // A row covers 9 of its 10 units, which leaves a narrow gap before the next one. Row 1 ends at
    // 226 * 1.28 = 289.28 and row 2 runs from 290.56 to 302.08, so a click at 300 selects row 2
    // and one at 290 falls through to the current row.
    const float bottom = static_cast<float>(216 + 10 * k) * PageScaleY;
    // The row is returned even if the instruction has no op code there; SelectRow moves the
    // selection on when the page is drawn.
    if (y >= top && y <= bottom) return k;
  }
  return current;
}

}  // namespace zv
