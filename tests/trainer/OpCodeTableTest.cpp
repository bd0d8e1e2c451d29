// The op-code tables: which rows each instruction offers, how a selection moves off empty rows,
// the input buttons of a row, what an operand entry does and where a click lands.
#include "trainer/OpCodeTable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "trainer/Processor.h"

namespace {

using zv::Instruction;

// Joins the eight codes of an instruction into one string, so a failed comparison prints the whole
// row of codes at once. Position in the string is the row number: the third entry of STA is "--"
// because OpCode(STA, 3) returns an empty text.
TEST(OpCodeTableTest, OpCodesOfThe6502) {
  struct Case {
    const char* name;
    Instruction instruction;
    QString codes;  // rows 1 to 8, "--" for a missing mode
  };
  const Case cases[] = {
      {"LDA", Instruction::LDA, "AD A5 A9 BD B9 A1 B1 B5"},
      {"STA", Instruction::STA, "8D 85 -- 9D 99 81 91 95"},
      {"SBC", Instruction::SBC, "ED E5 E9 FD F9 E1 F1 F5"},
      {"LDX", Instruction::LDX, "AE A6 A2 -- BE -- -- B6"},
      {"LDY", Instruction::LDY, "AC A4 A0 BC -- -- -- B4"},
      {"STX", Instruction::STX, "8E 86 -- -- -- -- -- 96"},
      {"STY", Instruction::STY, "8C 84 -- -- -- -- -- 94"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList codes;
    for (int row = 1; row <= 8; ++row) {
      const QString code = zv::OpCode(c.instruction, row);
      // The placeholder keeps eight columns in the joined text. An empty code left as it is would
      // only show as two spaces side by side.
      codes << (code.isEmpty() ? QStringLiteral("--") : code);
    }
    EXPECT_EQ(codes.join(' '), c.codes);
  }
  // Row numbers just outside 1 to 8 give the same empty text as a missing mode, while instruction
  // numbers just outside 0 to 11 give nullopt.
  EXPECT_EQ(zv::OpCode(Instruction::LDA, 0), "");
  EXPECT_EQ(zv::OpCode(Instruction::LDA, 9), "");
  EXPECT_EQ(zv::InstructionAt(12), std::nullopt);
  EXPECT_EQ(zv::InstructionAt(-1), std::nullopt);
}

// Label, mode name and entry have to agree for a row: the entry decides which index register is
// added to the operand, the other two only tell the learner. LDX and STX take Y in row 8, while
// LDY and STY take X.
TEST(OpCodeTableTest, RowEightIndexesByYForLdxAndStx) {
  EXPECT_EQ(zv::OperandLabel(Instruction::LDX, 8), "zpage, Y");
  EXPECT_EQ(zv::ModeName(Instruction::STX, 8), "Zero Page, Y");
  EXPECT_EQ(zv::ModeName(Instruction::LDY, 8), "Zero Page, X");
  EXPECT_EQ(zv::OperandEntry(Instruction::LDX, 8), zv::Entry::AddrZeroPageY);
  EXPECT_EQ(zv::OperandEntry(Instruction::STX, 8), zv::Entry::AddrZeroPageY);
  EXPECT_EQ(zv::OperandEntry(Instruction::STY, 8), zv::Entry::AddrZeroPageX);
  EXPECT_EQ(zv::OperandEntry(Instruction::LDA, 6), zv::Entry::AddrIndirectX);
}

// An empty row passes the selection down the table to the next offered one: for STX, row 4 is
// empty, as are 5, 6 and 7, so it lands on 8. Row numbers 0 and 9 go to row 1 instead.
TEST(OpCodeTableTest, SelectionSkipsEmptyRows) {
  struct Case {
    const char* name;
    Instruction instruction;
    int32_t clicked, selected;
  };
  const Case cases[] = {
      {"StaImmediateMovesToAbsoluteX", Instruction::STA, 3, 4},
      {"StxAbsoluteXRunsToRow8", Instruction::STX, 4, 8},
      {"LdyRow5", Instruction::LDY, 5, 8},
      {"LdyRow7", Instruction::LDY, 7, 8},
      {"LdxRow6", Instruction::LDX, 6, 8},
      {"OfferedRowStays", Instruction::LDA, 6, 6},
      {"OutOfRangeRestartsAtRow1", Instruction::LDA, 9, 1},
      {"ZeroRestartsAtRow1", Instruction::STY, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zv::SelectRow(c.instruction, c.clicked), c.selected);
  }
}

// The operand button comes first, then the button that loads the register the instruction works
// on, then the index register. Order matters, since the window addresses its buttons by position.
TEST(OpCodeTableTest, InputButtonsByInstructionAndRow) {
  struct Case {
    const char* name;
    Instruction instruction;
    int row;
    QStringList captions;
  };
  const Case cases[] = {
      {"LdaAbsolute", Instruction::LDA, 1, {"addr"}},
      {"LdaIndirectX", Instruction::LDA, 6, {"(zpage, X)", "LDX ??h"}},
      {"LdaIndirectY", Instruction::LDA, 7, {"(zpage), Y", "LDY ??h"}},
      {"StaZeroPage", Instruction::STA, 2, {"zpage", "LDA data"}},
      {"StaAbsoluteX", Instruction::STA, 4, {"addr, X", "LDX ??h"}},
      {"AdcImmediate", Instruction::ADC, 3, {"data", "LDA data"}},
      {"AdcAbsoluteY", Instruction::ADC, 5, {"addr, Y", "LDA data", "LDY ??h"}},
      {"CmpZeroPageX", Instruction::CMP, 8, {"zpage, X", "LDA data", "LDX ??h"}},
      {"LdxZeroPageY", Instruction::LDX, 8, {"zpage, Y", "LDY ??h"}},
      {"LdxAbsoluteY", Instruction::LDX, 5, {"addr, Y", "LDY ??h"}},
      {"LdyAbsoluteX", Instruction::LDY, 4, {"addr, X", "LDX ??h"}},
      {"StxAbsolute", Instruction::STX, 1, {"addr", "LDX data"}},
      {"StxZeroPageY", Instruction::STX, 8, {"zpage, Y", "LDX data", "LDY ??h"}},
      {"StyZeroPageX", Instruction::STY, 8, {"zpage, X", "LDY data", "LDX ??h"}},
      {"EmptyRow", Instruction::LDY, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zv::RegisterButtons(c.instruction, c.row), c.captions);
  }
  // The caption itself is the key to the entry, so a reworded button needs the same change here.
  // An operand caption such as "addr" gives nullopt because its entry comes from OperandEntry.
  EXPECT_EQ(zv::RegisterEntry("LDX ??h"), zv::Entry::LoadX);
  EXPECT_EQ(zv::RegisterEntry("LDY data"), zv::Entry::LoadY);
  EXPECT_EQ(zv::RegisterEntry("LDA data"), zv::Entry::LoadAccumulatorImmediate);
  EXPECT_EQ(zv::RegisterEntry("addr"), std::nullopt);
}

// The first argument is the button, the second the row. Button 3 takes four digits even in row 2,
// a zero page row; button 0 takes four in the absolute rows 1, 4 and 5.
TEST(OpCodeTableTest, EntryDigits) {
  EXPECT_EQ(zv::EntryDigits(3, 2), 4);  // "Select Addr."
  EXPECT_EQ(zv::EntryDigits(0, 1), 4);
  EXPECT_EQ(zv::EntryDigits(0, 4), 4);
  EXPECT_EQ(zv::EntryDigits(0, 5), 4);
  EXPECT_EQ(zv::EntryDigits(0, 6), 2);
  EXPECT_EQ(zv::EntryDigits(1, 1), 2);
  EXPECT_EQ(zv::EntryDigits(4, 1), 2);
}

// Points are in scaled pixels: row 1 starts at 217 * 1.28 = 277.76, and rows follow every 10
// units. The table's edges belong to it, so x = 32 and x = 456 both hit.
TEST(OpCodeTableTest, RowHitTest) {
  struct Case {
    const char* name;
    float x, y;
    std::optional<int32_t> row;
  };
  const Case cases[] = {
      {"LeftOfTable", 31, 285, std::nullopt},
      {"RightOfTable", 457, 285, std::nullopt},
      {"AboveTable", 100, 277.7f, std::nullopt},
      {"BelowTable", 100, 380.2f, std::nullopt},
      {"TopEdgeOfRow1", 32, 277.76f, 1},
      {"RightEdge", 456, 285, 1},
      {"Row3", 100, 310, 3},
      {"Row8Bottom", 100, 376.32f, 8},
      {"GapBetweenRows1And2", 100, 290, 5},
      {"GapBelowRow8", 100, 379.5f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is the row to fall back on. A click between rows, such as y = 290 (226.6
    // unscaled), returns that 5, whereas a click outside the table returns nullopt.
    EXPECT_EQ(zv::RowAt(c.x, c.y, 1.28f, 5), c.row);
  }
}

// Every cell a mode's worked example names holds, on a fresh processor, the value the example
// gives it: the learner checks the example against the memory display.
TEST(OpCodeTableTest, WorkedExamplesAgreeWithThePresetCells) {
  const zv::Processor cpu;
  // Captures the address and its content: "addr(0504h) = 56h" gives 0504 and 56. An address
  // without "= ..h" after it is not matched.
  const QRegularExpression cellValue(QStringLiteral("addr\\(([0-9A-F]{4})h?\\) = ([0-9A-F]{2})h"));
  for (int row = 1; row <= zv::TableRows; ++row) {
    SCOPED_TRACE(row);
    const QString caption = zv::AddressModeCaption(row);
    for (auto m = cellValue.globalMatch(caption); m.hasNext();) {
      const QRegularExpressionMatch match = m.next();
      // cell() gives nullopt for an address beyond memory, which equals no text, so such an
      // example fails here.
      EXPECT_EQ(cpu.cell(zv::HexValue(match.captured(1))), match.captured(2)) << caption.toStdString();
    }
  }
}

}  // namespace
