// The trainer's processor model: entries and instructions as tables of named cases, run on a
// fresh processor (A 05h, X 04h, Y 04h, flags 0, the preset cells).
#include "trainer/Processor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using zv::Entry;
using zv::HexValue;
using zv::Instruction;
using zv::Processor;

// A character that is no hexadecimal digit keeps its place but counts zero, so "G1" is 0 * 16 + 1.
// Eight digits fill the 32-bit result, which is signed: "FFFFFFFE" comes back as -2, so a long
// text can yield a negative address.
TEST(HexValueTest, ReadsHexadecimalTextsAndNeverFails) {
  struct Case {
    const char* name;
    QString text;
    int32_t value;
  };
  const Case cases[] = {
      {"Empty", "", 0},
      {"BlanksAndLowerCase", "  1a ", 26},
      {"FourDigits", "FFFF", 65535},
      {"LeadingZeros", "0500", 1280},
      {"NonDigitCountsZero", "G1", 1},
      {"OnlyLastEightDigitsCount", "123456789", 0x23456789},
      {"TwosComplement", "FFFFFFFE", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HexValue(c.text), c.value);
  }
}

// Too long a text loses its leading digits and is not limited to the largest value: "12345" in
// four digits becomes "2345", the remainder after 10000h.
TEST(HexValueTest, FieldTextPadsAndKeepsTheLastDigits) {
  EXPECT_EQ(zv::FieldText("5", 2), "05");
  EXPECT_EQ(zv::FieldText("5", 4), "0005");
  EXPECT_EQ(zv::FieldText("12345", 4), "2345");
  EXPECT_EQ(zv::FieldText("ABC", 2), "BC");
}

// One step of a case: an entry of a typed text, or an instruction run in a row.
struct Action {
  // Chooses which members count: true uses instruction and row, false uses entry and text.
  bool run;
  Entry entry;
  QString text;
  Instruction instruction;
  int row;
};
// The instruction and row given here are fillers that play() does not read for an entry.
Action enter(Entry entry, const QString& text) { return {false, entry, text, Instruction::LDA, 0}; }
// The entry and the empty text are fillers that play() does not read for a run.
Action run(Instruction instruction, int row) { return {true, Entry::AddrAbsolute, {}, instruction, row}; }

// The defaults are the registers and flags of a fresh processor. Cases fill the members by
// position, so the flags must be written in the order N, V, Z, C, which is not the order of the
// page.
struct Expected {
  QString a = "05", x = "04", y = "04";
  int32_t n = 0, v = 0, z = 0, c = 0;
};

struct Case {
  const char* name;
  std::vector<Action> actions;
  Expected expected;
  // Left empty by cases that make no claim about the address; check() then skips the comparison.
  std::optional<int32_t> effectiveAddress = std::nullopt;
};

// Runs the actions in order on one processor, so registers, flags, operand and address carry over
// from step to step. An index register has to be typed before the operand that uses it, because
// the effective address is worked out when the operand is entered.
void play(Processor& cpu, const std::vector<Action>& actions) {
  for (const Action& a : actions) {
    if (a.run)
      cpu.Execute(a.instruction, a.row);
    else
      cpu.Enter(a.entry, a.text);
  }
}

// Compares the state after the last action only. The expectations do not stop at the first
// failure, so one run reports every register and flag that differs.
void check(const Processor& cpu, const Case& c) {
  EXPECT_EQ(cpu.RegA, c.expected.a);
  EXPECT_EQ(cpu.RegX, c.expected.x);
  EXPECT_EQ(cpu.RegY, c.expected.y);
  EXPECT_EQ(cpu.FlagN, c.expected.n);
  EXPECT_EQ(cpu.FlagV, c.expected.v);
  EXPECT_EQ(cpu.FlagZ, c.expected.z);
  EXPECT_EQ(cpu.FlagC, c.expected.c);
  // No case here is expected to set B, D or I, so Expected has no members for them and one sum
  // covers all three.
  EXPECT_EQ(cpu.FlagB + cpu.FlagD + cpu.FlagI, 0);
  if (c.effectiveAddress) {
    EXPECT_EQ(cpu.EffectiveAddress, *c.effectiveAddress);
  }
}

// Data sets the operand byte that a later immediate instruction takes. LoadA writes the
// accumulator straight away and sets Z and N by it.
constexpr Entry Data = Entry::ReadOperandByte, LoadA = Entry::LoadAccumulatorImmediate;
constexpr int Imm = zv::RowImmediate;

// Flags in the expected values may stem from an earlier step. In StaLeavesTheFlags, FFh + 01h sets
// Z and C, typing 40h clears Z, and the store leaves both alone, so only C remains. In
// AbsoluteXBeyondMemory, N comes from typing FFh into X, since the load itself is skipped.
TEST(ProcessorTest, InstructionsAndTheirFlags) {
  using I = Instruction;
  // The indirect cases rest on the preset cells. For IndirectX, 90h + 06h = 96h; cells 0096h and
  // 0097h hold 00h and 05h, low byte first, so the address is 0500h and its cell gives 34h. For
  // IndirectY, 0090h and 0091h give 0500h, and Y adds 4: cell 0504h holds 56h.
  const Case cases[] = {
      // A load sets Z and N from the byte; overflow belongs to sums and differences alone.
      {"LdaImmediate80", {enter(Data, "80"), run(I::LDA, Imm)}, {"80", "04", "04", 1, 0, 0, 0}},
      {"LdaImmediateC0", {enter(Data, "C0"), run(I::LDA, Imm)}, {"C0", "04", "04", 1, 0, 0, 0}},
      {"LdaImmediate00", {enter(Data, "00"), run(I::LDA, Imm)}, {"00", "04", "04", 0, 0, 1, 0}},
      {"LdaImmediateBeforeAnyOperandLoads00", {run(I::LDA, Imm)}, {"00", "04", "04", 0, 0, 1, 0}},
      // The data is one byte, the last two digits of an address typed last: a load sets no carry.
      {"LdaImmediateTakesTheDataByteOfAFourDigitOperand",
       {enter(Entry::AddrAbsolute, "1234"), run(I::LDA, Imm)},
       {"34", "04", "04", 0, 0, 0, 0}},
      {"LdaLeavesCarryAndOverflow",
       {enter(LoadA, "80"), enter(Data, "80"), run(I::ADC, Imm), enter(Data, "40"), run(I::LDA, Imm)},
       {"40", "04", "04", 0, 1, 0, 1}},
      // The accumulator shows 00h, so Z is set; the ninth bit went to C.
      {"AdcCarriesOut",
       {enter(LoadA, "FF"), enter(Data, "01"), run(I::ADC, Imm)},
       {"00", "04", "04", 0, 0, 1, 1}},
      {"AdcAddsTheCarry",
       {enter(LoadA, "FF"), enter(Data, "01"), run(I::ADC, Imm), run(I::ADC, Imm)},
       {"02", "04", "04", 0, 0, 0, 0}},
      // Signed: -128 + -128 = -256, beyond a byte: V as well as C.
      {"AdcOfTwoNegativesOverflowsToZero",
       {enter(LoadA, "80"), enter(Data, "80"), run(I::ADC, Imm)},
       {"00", "04", "04", 0, 1, 1, 1}},
      // 80 + 80 = 160: the byte A0h reads -96, so V; no carry out of bit 7.
      {"AdcOfTwoPositivesOverflows",
       {enter(LoadA, "50"), enter(Data, "50"), run(I::ADC, Imm)},
       {"A0", "04", "04", 1, 1, 0, 0}},
      // 80 + -48 = 32: a carry out, but the signed sum fits.
      {"AdcOfMixedSignsCarriesWithoutOverflow",
       {enter(LoadA, "50"), enter(Data, "D0"), run(I::ADC, Imm)},
       {"20", "04", "04", 0, 0, 0, 1}},
      // 127 + 0 + the carry: 128 is past the largest signed byte.
      {"AdcCarryInOverflows",
       {enter(LoadA, "FF"), enter(Data, "01"), run(I::ADC, Imm), enter(LoadA, "7F"), enter(Data, "00"),
        run(I::ADC, Imm)},
       {"80", "04", "04", 1, 1, 0, 0}},
      {"SbcBorrows", {enter(Data, "07"), run(I::SBC, Imm)}, {"FE", "04", "04", 1, 0, 0, 1}},
      {"SbcSubtractsTheBorrow",
       {enter(Data, "07"), run(I::SBC, Imm), enter(Data, "00"), run(I::SBC, Imm)},
       {"FD", "04", "04", 1, 0, 0, 0}},
      {"SbcToZero", {enter(Data, "05"), run(I::SBC, Imm)}, {"00", "04", "04", 0, 0, 1, 0}},
      // -128 - 1 = -129: the byte 7Fh reads +127, so V; no borrow.
      {"SbcOverflowsBelowMinus128",
       {enter(LoadA, "80"), enter(Data, "01"), run(I::SBC, Imm)},
       {"7F", "04", "04", 0, 1, 0, 0}},
      // 80 - -80 = 160: a borrow (50h is below B0h) and V.
      {"SbcOfPositiveLessNegativeOverflows",
       {enter(LoadA, "50"), enter(Data, "B0"), run(I::SBC, Imm)},
       {"A0", "04", "04", 1, 1, 0, 1}},
      {"AndWithCell",
       {enter(LoadA, "04"), enter(Entry::SelectAddress, "0300"), enter(Entry::StoreMemory, "07"),
        run(I::AND, 1)},
       {"04", "04", "04", 0, 0, 0, 0}},
      {"OraWithCell",
       {enter(LoadA, "04"), enter(Entry::SelectAddress, "0300"), enter(Entry::StoreMemory, "07"),
        run(I::ORA, 1)},
       {"07", "04", "04", 0, 0, 0, 0}},
      {"EorWithCell",
       {enter(LoadA, "04"), enter(Entry::SelectAddress, "0300"), enter(Entry::StoreMemory, "07"),
        run(I::EOR, 1)},
       {"03", "04", "04", 0, 0, 0, 0}},
      // N is bit 7 of the difference's byte: 05h - 07h is FEh.
      {"CmpSmallerSetsN", {enter(Data, "07"), run(I::CMP, Imm)}, {"05", "04", "04", 1, 0, 0, 0}},
      // 05h - 90h is 75h: bit 7 clear, though the magnitude 8Bh has it set.
      {"CmpFarSmallerLeavesNClear", {enter(Data, "90"), run(I::CMP, Imm)}, {"05", "04", "04", 0, 0, 0, 0}},
      {"CmpLargerSetsCarryAndN",
       {enter(LoadA, "90"), enter(Data, "05"), run(I::CMP, Imm)},
       {"90", "04", "04", 1, 0, 0, 1}},
      {"CmpEqual", {enter(Data, "05"), run(I::CMP, Imm)}, {"05", "04", "04", 0, 0, 1, 1}},
      {"CmpKeepsV",
       {enter(LoadA, "7F"), enter(Data, "01"), run(I::ADC, Imm), enter(Data, "80"), run(I::CMP, Imm)},
       {"80", "04", "04", 0, 1, 1, 1}},
      {"LdxZero", {enter(Data, "00"), run(I::LDX, Imm)}, {"05", "00", "04", 0, 0, 1, 0}},
      {"LdyNegative", {enter(Data, "F0"), run(I::LDY, Imm)}, {"05", "04", "F0", 1, 0, 0, 0}},
      {"LdxLeavesCarry",
       {enter(LoadA, "FF"), enter(Data, "01"), run(I::ADC, Imm), enter(Data, "22"), run(I::LDX, Imm)},
       {"00", "22", "04", 0, 0, 0, 1}},
      {"LdxImmediateTakesTheDataByteOfAFourDigitOperand",
       {enter(Entry::AddrAbsolute, "1234"), run(I::LDX, Imm)},
       {"05", "34", "04", 0, 0, 0, 0}},
      {"TypedXAppliesTheIndexRule", {enter(Entry::LoadX, "80")}, {"05", "80", "04", 1, 0, 0, 0}},
      {"TypedASetsZAndN", {enter(LoadA, "C0")}, {"C0", "04", "04", 1, 0, 0, 0}},
      // A store copies the accumulator and tests nothing.
      {"StaLeavesTheFlags",
       {enter(LoadA, "FF"), enter(Data, "01"), run(I::ADC, Imm), enter(LoadA, "40"), run(I::STA, 2)},
       {"40", "04", "04", 0, 0, 0, 1}},
      // Row 6: X 06h, operand 90h, the pointer at 0096h/0097h.
      {"IndirectX",
       {enter(Entry::LoadX, "06"), enter(Entry::AddrIndirectX, "90"), run(I::LDA, 6)},
       {"34", "06", "04", 0, 0, 0, 0},
       0x500},
      // Row 7: operand 90h, the pointer at 0090h/0091h, + Y 04h.
      {"IndirectY",
       {enter(Entry::AddrIndirectY, "90"), run(I::LDA, 7)},
       {"56", "04", "04", 0, 0, 0, 0},
       0x504},
      // Row 8: X 20h + F0h wraps to 10h.
      {"ZeroPageXWraps",
       {enter(Entry::LoadX, "20"), enter(Entry::AddrZeroPageX, "F0"), run(I::LDA, 8)},
       {"AA", "20", "04", 1, 0, 0, 0},
       0x10},
      {"ZeroPageYForLdx",
       {enter(Entry::LoadY, "0C"), enter(Entry::AddrZeroPageY, "04"), run(I::LDX, 8)},
       {"05", "AA", "0C", 1, 0, 0, 0},
       0x10},
      // Row 4: FFFFh + FFh lies beyond memory; the load is skipped.
      {"AbsoluteXBeyondMemory",
       {enter(Entry::LoadX, "FF"), enter(Entry::AddrAbsoluteX, "FFFF"), run(I::LDA, 4)},
       {"05", "FF", "04", 1, 0, 0, 0},
       0x100FE},
      {"CmpBeyondMemoryKeepsFlags",
       {enter(Entry::LoadX, "FF"), enter(Entry::AddrAbsoluteX, "FFFF"), run(I::CMP, 4)},
       {"05", "FF", "04", 1, 0, 0, 0},
       0x100FE},
      {"AbsoluteY",
       {enter(Entry::AddrAbsoluteY, "04FC"), run(I::LDA, 5)},
       {"34", "04", "04", 0, 0, 0, 0},
       0x500},
      {"AddressKeepsLastFourDigits",
       {enter(Entry::AddrAbsolute, "12345"), run(I::LDA, 1)},
       {"00", "04", "04", 0, 0, 1, 0},
       0x2345},
      {"RowNotOfferedChangesNothing", {enter(Data, "80"), run(I::LDX, 4)}, {"05", "04", "04", 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new processor for each case, so that memory, carry and operand left by one case cannot
    // reach the next.
    Processor cpu;
    play(cpu, c.actions);
    check(cpu, c);
  }
}

// Reset() restores registers, flags, program counter and preset cells, but keeps the effective
// address and the operand, so a maintainer must not expect a fresh processor after it.
TEST(ProcessorTest, ResetAndPresets) {
  Processor cpu;
  // Sets the effective address that the next entry writes to, and moves the program counter to 3
  // so that the reset has something to undo.
  cpu.Enter(Entry::AddrAbsolute, "0500");
  // Overwrites a preset cell: 0500h holds 77h until the reset brings back 34h.
  cpu.Enter(Entry::StoreMemory, "77");
  // Bit 7 of 80h sets N, which makes the later check of FlagN meaningful.
  cpu.Enter(Entry::LoadX, "80");
  cpu.Reset();
  EXPECT_EQ(cpu.RegA, "05");
  EXPECT_EQ(cpu.RegX, "04");
  EXPECT_EQ(cpu.FlagN, 0);
  EXPECT_EQ(cpu.ProgramCounter, 0);
  EXPECT_EQ(cpu.EffectiveAddress, 0x500);  // kept
  EXPECT_EQ(cpu.Operand, "0500");          // kept
  // Cell 0011h is no preset; it stands for ordinary memory, which reads 00h.
  const std::pair<int, const char*> presets[] = {{0x10, "AA"},  {0x91, "05"},   {0x97, "05"}, {0x500, "34"},
                                                 {0x504, "56"}, {0x1234, "AB"}, {0x11, "00"}};
  for (const auto& [address, content] : presets) {
    SCOPED_TRACE(address);
    EXPECT_EQ(cpu.cell(address), QString::fromLatin1(content));
  }
}

// 2710h is the last cell. Beyond it a write is dropped and cell() gives nullopt, without an error
// and without memory growing.
TEST(ProcessorTest, MemoryEndsAt2710h) {
  Processor cpu;
  cpu.Enter(Entry::SelectAddress, "2710");
  cpu.Enter(Entry::StoreMemory, "7F");
  EXPECT_EQ(cpu.cell(0x2710), "7F");
  // Row 1 reads at the effective address, which the selected address has already set, so no
  // operand needs to be typed first.
  cpu.Execute(Instruction::LDA, 1);
  EXPECT_EQ(cpu.RegA, "7F");

  cpu.Enter(Entry::SelectAddress, "2711");
  cpu.Enter(Entry::StoreMemory, "12");
  EXPECT_EQ(cpu.cell(0x2711), std::nullopt);
  // Both stores still aim at 2711h. The checks after them show that neither creates the cell.
  cpu.Execute(Instruction::STA, 1);
  cpu.Execute(Instruction::STX, 1);
  EXPECT_EQ(cpu.cell(0x2711), std::nullopt);
  // A negative address is answered like one past the end. HexValue can produce one from eight
  // digits.
  EXPECT_EQ(cpu.cell(-1), std::nullopt);
}

// A store in a row the instruction does not offer must leave memory alone. A, X and Y start at
// 05h, 04h and 04h, all different from the 00h in the cell, so a stray write would be seen.
TEST(ProcessorTest, StoresOnlyInOfferedRows) {
  Processor cpu;
  cpu.Enter(Entry::SelectAddress, "0300");
  cpu.Execute(Instruction::STA, zv::RowImmediate);  // STA has no immediate mode
  cpu.Execute(Instruction::STX, zv::RowAbsoluteX);
  cpu.Execute(Instruction::STY, zv::RowIndirectY);
  EXPECT_EQ(cpu.cell(0x300), "00");
  // The same address in an offered row does take the 04h of Y, which shows that the earlier 00h
  // was not due to a wrong address.
  cpu.Execute(Instruction::STY, 1);
  EXPECT_EQ(cpu.cell(0x300), "04");
}

// With no operand text, an immediate instruction falls back on the cell at the effective address
// and also keeps its content as the new operand.
TEST(ProcessorTest, EmptyImmediateOperandTakesTheCell) {
  Processor cpu;
  cpu.Enter(Entry::SelectAddress, "0010");
  // Emptied directly so that ADC finds no data byte to add.
  cpu.Operand.clear();
  cpu.Execute(Instruction::ADC, zv::RowImmediate);
  // 05h + AAh = AFh, with AAh taken from the preset cell 0010h.
  EXPECT_EQ(cpu.RegA, "AF");
  EXPECT_EQ(cpu.Operand, "AA");
}

// The sum of operand and X is used whole: FFh + FFh = 1FEh, so the pointer is read from 01FEh and
// 01FFh, not from 00FEh. Row 8 differs, where 20h + F0h wraps to 10h.
TEST(ProcessorTest, PointerOfIndirectXIsNotWrapped) {
  Processor cpu;
  // The pointer must be in memory before the operand is entered, since Enter() already follows it;
  // nothing is executed in this test. The low byte comes first, so 34h and 12h make 1234h.
  cpu.setCell(0x1FE, "34");
  cpu.setCell(0x1FF, "12");
  cpu.Enter(Entry::LoadX, "FF");
  cpu.Enter(Entry::AddrIndirectX, "FF");
  EXPECT_EQ(cpu.EffectiveAddress, 0x1234);
}

// The counter moves by the length of the instruction that an entry stands for: three bytes for an
// absolute address, two for a zero page address, a data byte or an accumulator load. Two absolute
// entries make 3 + 3 = 6. Typing an index register, selecting an address or filling a cell adds
// nothing, and neither does running.
TEST(ProcessorTest, ProgramCounterCountsEntries) {
  struct Case {
    const char* name;
    std::vector<Action> actions;
    int32_t counter;
  };
  const Case cases[] = {
      {"AbsoluteTwice", {enter(Entry::AddrAbsolute, "0504"), enter(Entry::AddrAbsolute, "0504")}, 6},
      {"ZeroPageAndImmediate", {enter(Entry::AddrZeroPage, "10"), enter(Data, "01")}, 4},
      {"Accumulator", {enter(LoadA, "01")}, 2},
      {"IndexRegistersAndAddressLeaveIt",
       {enter(Entry::LoadX, "01"), enter(Entry::LoadY, "01"), enter(Entry::SelectAddress, "0500"),
        enter(Entry::StoreMemory, "01")},
       0},
      {"ExecutingLeavesIt", {enter(Data, "01"), run(Instruction::LDA, Imm), run(Instruction::ADC, Imm)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Processor cpu;
    // The cases that run instructions do so after the entry, so a counter that also moved in
    // Execute() would end above 2.
    play(cpu, c.actions);
    EXPECT_EQ(cpu.ProgramCounter, c.counter);
  }
}

}  // namespace
