/*
 * Paints the processor's state as coloured boxes at fixed page positions, with the op-code table
 * of one instruction beneath them. The register boxes share one helper that turns the register's
 * hex text into a decimal and then a binary line, while the flag cells go through a table that
 * ties a flag to its place and its processor field. DrawCpuState sets the page origin that the
 * coordinates rely on, so it comes before the memory window and the table. Boxes are filled before
 * their text and dividers, because a later fill would cover them. The processor is passed as const
 * throughout, so drawing cannot change it.
 */
#include "trainer/CpuDisplays.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "topics/binary/BinaryStrings.h"

namespace zv {

namespace {

// The op-code table's width: its last column, "Address Mode", ends inside it.
constexpr float TableWidth = 440;

// A filled box on a black shadow, outlined in the border colour.
void shadowedBox(float x, float y, float width, float height, int32_t fill, int32_t border) {
  DrawBox(x, y, width, height, fill, BoxKind::FilledShadowed);
  DrawBox(x, y, width, height, border, BoxKind::Outline);
}

void filledBox(float x, float y, float width, float height, int32_t fill, int32_t border) {
  DrawBox(x, y, width, height, fill, BoxKind::Filled);
  DrawBox(x, y, width, height, border, BoxKind::Outline);
}

// "Binary = " and, 10 units after it, the digits.
void binaryLine(int16_t x, int16_t y, const QString& digits, int32_t colour, int16_t size) {
  // The variable goes in as the style Regular and comes back as the printed width, which places
  // the digits. It therefore has to be set afresh before the call and read only after it.
  int16_t width = Regular;
  PrintText(x, y, QStringLiteral("Binary = "), colour, size, width);
  PrintTextMarked(static_cast<int16_t>(x + width + 10), y, digits, colour, size, Regular, LinePlain);
}

struct RegisterBox {
  int16_t top;
  int32_t fill, text;
  const char* title;
};

constexpr RegisterBox AccumulatorBox = {23, 14, 4, "Accumulator."};
constexpr RegisterBox XRegisterBox = {82, 11, 12, "X Index Register."};
constexpr RegisterBox YRegisterBox = {141, 10, 2, "Y Index Register."};

// The box's top edge positions all four text lines, so moving a box means changing only its
// RegisterBox entry. The border and the text share one colour.
void drawRegister(const RegisterBox& box, const QString& value) {
  shadowedBox(30, box.top, 180, 55, box.fill, box.text);
  PrintText(40, static_cast<int16_t>(box.top + 3), QString::fromLatin1(box.title), box.text, 8, Regular);
  PrintText(80, static_cast<int16_t>(box.top + 14), value + QLatin1Char('h'), box.text, 10, Bold);
  // The decimal text is both printed and handed on as the source of the binary line: a register
  // holding C2 gives 194, and 194 gives 11000010.
  const QString decimal = IntText(HexValue(value));
  PrintText(40, static_cast<int16_t>(box.top + 30), QStringLiteral("Decimal = ") + decimal, box.text, 8,
            Regular);
  binaryLine(40, static_cast<int16_t>(box.top + 40), BinaryText(decimal, 8), box.text, 8);
}

// Each flag's cell in the status register's value row and the processor's flag it shows, in
// the order of Flag.
struct FlagCell {
  int16_t x, width;
  int32_t Processor::*value;
};
// DrawFlag indexes this array with the Flag value itself, so the entries must stay in the enum's
// order. The cells step by 20 from 268 but skip 308, the column whose 0 DrawStatusRegister prints
// itself. The last cell is 23 wide so that it ends at 431, the right edge of the row (268 + 163).
constexpr std::array<FlagCell, 7> FlagCells = {{{268, 20, &Processor::FlagN},
                                                {288, 20, &Processor::FlagV},
                                                {328, 20, &Processor::FlagB},
                                                {348, 20, &Processor::FlagD},
                                                {368, 20, &Processor::FlagI},
                                                {388, 20, &Processor::FlagZ},
                                                {408, 23, &Processor::FlagC}}};

// The status register's label or value row: the box and its seven dividers.
void statusRow(int16_t y) {
  filledBox(268, y, 163, 18, 13, 5);
  for (int16_t x = 288; x <= 408; x = static_cast<int16_t>(x + 20))
    DrawLine(0, x, y, 0, 0, 18, 5, BoxKind::Line);
}

}  // namespace

void DrawAccumulator(const Processor& cpu) {
  drawRegister(AccumulatorBox, cpu.RegA);
  for (Flag f : {Flag::C, Flag::Z, Flag::V, Flag::N}) DrawFlag(cpu, f);
}

void DrawXRegister(const Processor& cpu) {
  drawRegister(XRegisterBox, cpu.RegX);
  for (Flag f : {Flag::Z, Flag::N}) DrawFlag(cpu, f);
}

void DrawYRegister(const Processor& cpu) {
  drawRegister(YRegisterBox, cpu.RegY);
  for (Flag f : {Flag::Z, Flag::N}) DrawFlag(cpu, f);
}

// The cell is refilled before its digit is printed, so a 1 that becomes 0 leaves no trace of the
// old digit. The height and the top at 136 match the value row of the status register, so a single
// flag can be redrawn without the rest of that box. A field value other than 0 shows as 1.
void DrawFlag(const Processor& cpu, Flag flag) {
  const FlagCell& cell = FlagCells[static_cast<std::size_t>(flag)];
  filledBox(cell.x, 136, cell.width, 18, 13, 5);
  PrintText(static_cast<int16_t>(cell.x + 5), 137,
            (cpu.*cell.value) != 0 ? QStringLiteral("1") : QStringLiteral("0"), 11, 8, Bold);
}

// The shadowed box comes first, then the label row at 116 and the value row at 136, and last the
// flag cells, which lie on top of the value row. Drawn earlier, the cells would be covered by the
// row's fill.
void DrawStatusRegister(const Processor& cpu) {
  shadowedBox(260, 100, 180, 60, 13, 5);
  PrintText(270, 102, QStringLiteral("Status Register."), 5, 8, Regular);
  statusRow(116);
  static const char* const labels[] = {"N", "V", "_", "B", "D", "I", "Z", "C"};
  static const int16_t lefts[] = {272, 292, 312, 332, 352, 376, 392, 413};
  for (int i = 0; i < 8; ++i) PrintText(lefts[i], 117, QString::fromLatin1(labels[i]), 14, 8, Bold);
  statusRow(136);
  // The column labelled "_" has no Flag and no processor field behind it, so its digit is fixed
  // here and DrawFlag leaves it alone.
  PrintText(313, 137, QStringLiteral("0"), 5, 8, Bold);
  for (Flag f : {Flag::N, Flag::V, Flag::B, Flag::D, Flag::I, Flag::Z, Flag::C}) DrawFlag(cpu, f);
}

void DrawProgramCounter(const Processor& cpu) {
  // One unsigned copy of the counter feeds the hex, decimal and binary lines, so the three agree.
  // A counter of 0600h reads 1536 in decimal.
  const auto counter = static_cast<uint32_t>(cpu.ProgramCounter);
  shadowedBox(260, 30, 180, 55, 12, 5);
  PrintText(270, 33, QStringLiteral("Program Counter."), 15, 8, Regular);
  PrintText(310, 44, FieldText(HexDigitsOf(counter), 4) + QLatin1Char('h'), 15, 10, Bold);
  const QString decimal = QString::number(counter);
  PrintText(263, 60, QStringLiteral("Decimal = ") + decimal, 15, 7, Regular);
  binaryLine(263, 70, BinaryText(decimal, 16), 15, 7);
}

void DrawMemory(const Processor& cpu) {
  shadowedBox(505, 10, 110, 283, 9, 1);
  DrawLine(0, 565, 50, -1, 565, 290, 1, BoxKind::Line);
  // The lines fall at 50, 61 and so on to 281, which makes 22 of them, one at the top of each text
  // row written below. The spacing of 11 and the row count have to change together with the loop
  // that prints the rows.
  for (int16_t y = 50; y <= 281; y = static_cast<int16_t>(y + 11))
    DrawLine(0, 505, y, 0, 105, 0, 1, BoxKind::Line);
  PrintText(515, 12, QStringLiteral("Random Access"), 15, 8, Regular);
  PrintText(533, 22, QStringLiteral("Memory."), 15, 8, Regular);
  PrintText(510, 36, QStringLiteral("Address."), 15, 8, Regular);
  PrintText(565, 36, QStringLiteral("Content."), 15, 8, Regular);
  // Up to address 15 the window starts at 0 and the highlight moves down through it; beyond that
  // the effective address stays in the eleventh row with ten addresses above it. Address 15 is
  // thus drawn at 50 + 11 * 15 = 215, while address 16 gives a first address of 6 and lands at
  // 160. The 64-bit arithmetic keeps the additions below from overflowing.
  const int64_t first = cpu.EffectiveAddress <= 15 ? 0 : int64_t{cpu.EffectiveAddress} - 10;
  for (int k = 0; k < 22; ++k) {
    const int64_t address = first + k;
    const auto y = static_cast<int16_t>(50 + 11 * k);
    const int32_t colour = address == cpu.EffectiveAddress ? 11 : 14;
    // An address past FFFFh (a base plus an index) shows all its digits, not its last four.
    const QString hex = HexDigitsOf(address);
    PrintText(520, y, hex.size() > 4 ? hex : FieldText(hex, 4), colour, 8, Regular);
    // An address without a cell shows no content.
    if (const std::optional<QString> content = cpu.cell(address)) {
      // Spaces are dropped and the rest is padded to two digits from the left: "5" becomes "005"
      // and then "05", and an empty cell text shows as "00".
      const QString digits = QString(*content).remove(QLatin1Char(' '));
      PrintText(570, y, (QStringLiteral("00") + digits).right(2) + QLatin1Char('h'), colour, 8, Regular);
    }
  }
}

void DrawCpuState(const Processor& cpu) {
  // The boxes drawn below use coordinates relative to this origin, so it has to be set before the
  // first of them.
  OriginX = TrainerOriginX;
  // The status register draws every flag cell once; the register boxes' own cells would lie
  // under it and be read and copied twice.
  drawRegister(XRegisterBox, cpu.RegX);
  drawRegister(YRegisterBox, cpu.RegY);
  drawRegister(AccumulatorBox, cpu.RegA);
  DrawStatusRegister(cpu);
  DrawProgramCounter(cpu);
}

void AddressModeExample(int row) {
  // The white band is filled again each time, which wipes the previous mode's caption before the
  // new one is written.
  DrawLine(0, 5, 305, -1, 640, 334, 15, BoxKind::Filled);
  PrintText(6, 305, AddressModeCaption(row), 1, 8, Regular);
}

void DrawOpCodeTable(Instruction instruction, int row) {
  const InstructionInfo& info = Info(instruction);
  const QString mnemonic = QString::fromLatin1(info.mnemonic);
  // Both description lines start at 230, in a box as wide as the longer one needs.
  const QString line1 = QString::fromLatin1(info.line1), line2 = QString::fromLatin1(info.line2);
  // The text starts 5 units inside the box, so the 12 added to the width leaves 7 on the right.
  // The box is never narrower than 230, which holds for lines up to 218 wide.
  const int16_t longest = std::max(SubSupWidth(line1, 8, Regular), SubSupWidth(line2, 8, Regular));
  shadowedBox(225, 165, std::max(230.0f, longest + 12.0f), 25, 0, 15);
  PrintText(230, 167, line1, 15, 8, Regular);
  PrintText(230, 177, line2, 15, 8, Regular);

  // The table, its heading written column by column over the rows' own columns.
  shadowedBox(30, 200, TableWidth, 100, 5, 14);
  DrawLine(0, 30, 215, 0, TableWidth, 0, 14, BoxKind::Line);
  static const std::pair<int16_t, const char*> headings[] = {
      {40, "Mnemonic"}, {110, "OP Code (Byte 1)"}, {235, "Byte 2."}, {295, "Byte 3."}, {370, "Address Mode"}};
  for (const auto& [x, heading] : headings) PrintText(x, 202, QString::fromLatin1(heading), 14, 8, Regular);
  for (int j = 1; j <= TableRows; ++j) {
    if (!HasRow(instruction, j)) continue;
    // The height depends on the row number alone, from 217 for row 1 to 287 for row 8, so a
    // missing mode leaves a gap and the others keep their places. RowAt uses the same 207 + 10 *
    // row to find the row under a click.
    const auto y = static_cast<int16_t>(207 + 10 * j);
    // The default covers the zero-page and indirect rows, which take a single operand byte and so
    // leave the third byte blank. Only the absolute rows replace it with a low and a high byte, in
    // that order.
    QString byte2 = QStringLiteral("zpage"), byte3;
    if (j == RowAbsolute || j == RowAbsoluteX || j == RowAbsoluteY) {
      byte2 = QStringLiteral("Low");
      byte3 = QStringLiteral("High");
    } else if (j == RowImmediate) {
      byte2 = QStringLiteral("data");
    }
    PrintText(40, y, mnemonic, 14, 8, Regular);
    PrintText(70, y, OperandLabel(instruction, j), 14, 8, Regular);
    PrintText(150, y, OpCode(instruction, j), 14, 8, Regular);
    PrintText(235, y, byte2, 14, 8, Regular);
    if (!byte3.isEmpty()) PrintText(295, y, byte3, 14, 8, Regular);
    PrintText(370, y, ModeName(instruction, j), 14, 8, Regular);
  }

  AddressModeExample(row);
  // The selected row is inverted: NOT (pen XOR picture).
  if (OutputBox) OutputBox->setDrawMode(kNotXorPen);
  // The bar starts one unit below the row's text position, so row 1 is covered from 218 to 228. It
  // must come after the row texts, since it inverts what is already on the picture.
  DrawBox(32, static_cast<float>(208 + 10 * row), TableWidth - 3, 10, 13, BoxKind::Filled);
  // The copy mode is put back at once; otherwise whatever is drawn next would be combined with the
  // picture instead of replacing it.
  if (OutputBox) OutputBox->setDrawMode(kCopyPen);
}

}  // namespace zv
