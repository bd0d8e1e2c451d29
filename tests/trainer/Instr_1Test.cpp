// The Instr_1 window driven as a learner drives it: an instruction opened, a row of its op-code
// table clicked, values typed into the input window and the instruction run, the displays read
// back from the draw log.
#include "trainer/Instr_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/DrawState.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::Instr_1;
using zv::test::NoNumberFaults;

constexpr int16_t Operand = 0, Register1 = 1, SelectAddr = 3, Contents = 4;

class Instr_1Test : public zv::test::TopicWindowTest<Instr_1> {
 protected:
  // The last text drawn with its top left at the page point (x, y) (OriginX 30, ScaleY 1.28),
  // from log entry `from` on.
  static std::optional<DrawCall> textAt(Instr_1& w, int x, int y, std::size_t from = 0) {
    std::optional<DrawCall> found;
    const std::vector<DrawCall>& log = w.Picture1->picture().log();
    for (std::size_t i = from; i < log.size(); ++i)
      if (const DrawCall& c = log[i]; c.kind == DrawKind::Text && std::fabs(c.x - (x + 30)) < 0.5 &&
                                      std::fabs(c.y - std::nearbyint(y * 1.28)) < 0.5)
        found = c;
    return found;
  }
  static QString shown(Instr_1& w, int x, int y, std::size_t from = 0) {
    const std::optional<DrawCall> c = textAt(w, x, y, from);
    return c ? c->text : QStringLiteral("<none>");
  }
  // The flag cells N, V, B, D, I, Z, C as the page shows them.
  static QString flags(Instr_1& w) {
    QString s;
    for (int x : {268, 288, 328, 348, 368, 388, 408}) s += shown(w, x + 5, 137);
    return s;
  }
  static void clickRow(Instr_1& w, int row) {
    w.Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 100, static_cast<float>((211.5 + 10 * row) * 1.28));
  }
  // The selected row's inverted band.
  static std::optional<DrawCall> highlight(Instr_1& w) {
    std::optional<DrawCall> found;
    for (const DrawCall& c : w.Picture1->picture().log())
      if (c.drawMode == zv::kNotXorPen) found = c;
    return found;
  }
  static QStringList visibleButtons(Instr_1& w) {
    QStringList out;
    for (int16_t i = 0; i < 5; ++i)
      if (!w.SelectButton(i).isHidden()) out << w.SelectButton(i).text();
    return out;
  }
};

TEST_F(Instr_1Test, FirstOpeningShowsLdaAndTheResetProcessor) {
  Instr_1& w = open(0);
  EXPECT_EQ(w.caption(), "INSTRUCTION SET 1:   LDA Load the Accumulator.");
  EXPECT_EQ(zv::TableIndex, 1);
  EXPECT_EQ(shown(w, 80, 23 + 14), "05h");   // A
  EXPECT_EQ(shown(w, 80, 82 + 14), "04h");   // X
  EXPECT_EQ(shown(w, 80, 141 + 14), "04h");  // Y
  EXPECT_EQ(shown(w, 40, 23 + 30), "Decimal = 5");
  EXPECT_EQ(flags(w), "0000000");
  EXPECT_EQ(shown(w, 313, 137), "0");
  EXPECT_EQ(shown(w, 310, 44), "0000h");
  EXPECT_EQ(shown(w, 6, 305), "addr(0504h) = 56h : LDA = C2h : addr(1234h).");
  EXPECT_EQ(visibleButtons(w), QStringList({"addr", "Select Addr.", "Addr. Contents"}));
  EXPECT_EQ(w.Trigger(0).text(), "LDA");
  EXPECT_EQ(zv::ToolbarFlags[Instr_1::Slot], 7);
  EXPECT_EQ(w.Picture1->toolTip(), "Click mouse over instruction Op-Code.");
  const std::optional<DrawCall> band = highlight(w);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->kind, DrawKind::FilledBox);
  EXPECT_NEAR(band->y, 218 * 1.28, 0.01);
  EXPECT_TRUE(NoNumberFaults(w));
}

TEST_F(Instr_1Test, EveryInstructionHasItsPageAndButton) {
  const char* const mnemonics[] = {"LDA", "STA", "ADC", "AND", "ORA", "EOR",
                                   "CMP", "SBC", "LDX", "LDY", "STX", "STY"};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(mnemonics[i]);
    Instr_1& w = open(i);
    EXPECT_TRUE(w.caption().startsWith(QStringLiteral("INSTRUCTION SET 1:   ") + mnemonics[i] + " "));
    EXPECT_EQ(w.Trigger(0).text(), mnemonics[i]);
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_EQ(shown(w, 40, 217), mnemonics[i]);  // row 1 of the table
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(Instr_1Test, ClickedRowsMoveOffEmptyRows) {
  struct Case {
    const char* name;
    int subTopic, clicked, selected;
    QString opCode;
    QStringList buttons;
  };
  const Case cases[] = {
      {"StaImmediate", 1, 3, 4, "9D", {"addr, X", "LDX ??h", "Select Addr.", "Addr. Contents"}},
      {"StxAbsoluteX", 10, 4, 8, "96", {"zpage, Y", "LDX data", "LDY ??h", "Select Addr.", "Addr. Contents"}},
      {"LdyIndirectY", 9, 7, 8, "B4", {"zpage, X", "LDX ??h", "Select Addr.", "Addr. Contents"}},
      {"AdcAbsoluteY", 2, 5, 5, "79", {"addr, Y", "LDA data", "LDY ??h", "Select Addr.", "Addr. Contents"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instr_1& w = open(c.subTopic);
    clickRow(w, c.clicked);
    EXPECT_EQ(zv::TableIndex, c.selected);
    EXPECT_EQ(shown(w, 150, 207 + 10 * c.selected), c.opCode);
    const std::optional<DrawCall> band = highlight(w);
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->y, (208 + 10 * c.selected) * 1.28, 0.01);
    EXPECT_EQ(visibleButtons(w), c.buttons);
  }
}

TEST_F(Instr_1Test, ThirdButtonGoesWithARowThatNeedsNone) {
  Instr_1& w = open(2);
  clickRow(w, 5);
  EXPECT_FALSE(w.InputLabel(2).isHidden());
  clickRow(w, 1);
  EXPECT_EQ(visibleButtons(w), QStringList({"addr", "LDA data", "Select Addr.", "Addr. Contents"}));
  EXPECT_TRUE(w.InputLabel(2).isHidden());
  EXPECT_FALSE(w.InputLabel(SelectAddr).isHidden());
}

TEST_F(Instr_1Test, ClicksOutsideTheTableDoNothing) {
  Instr_1& w = open(0);
  clickRow(w, 2);
  ASSERT_EQ(zv::TableIndex, 2);
  const std::size_t drawn = w.Picture1->picture().log().size();
  w.Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 31, 285);
  w.Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 457, 285);
  EXPECT_EQ(zv::TableIndex, 2);
  EXPECT_EQ(w.Picture1->picture().log().size(), drawn);
  w.Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 31.99f, 277.76f);
  EXPECT_EQ(zv::TableIndex, 2);
  w.Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 32, 277.76f);
  EXPECT_EQ(zv::TableIndex, 1);
}

TEST_F(Instr_1Test, MemoryWindowFollowsTheSelectedAddress) {
  Instr_1& w = open(0);
  type(w, SelectAddr, "500");
  EXPECT_EQ(w.InputLabel(SelectAddr).caption(), "0500h");
  EXPECT_EQ(shown(w, 520, 50), "04F6");
  EXPECT_EQ(shown(w, 520, 50 + 11 * 21), "050B");
  const std::optional<DrawCall> cell = textAt(w, 570, 50 + 11 * 10);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->text, "34h");
  EXPECT_EQ(cell->colour, zv::ColourFromNumber(11));
  EXPECT_EQ(textAt(w, 570, 50 + 11 * 9)->colour, zv::ColourFromNumber(14));
  EXPECT_EQ(shown(w, 310, 44), "0000h");  // a selected address is no program step

  type(w, Contents, "7");
  EXPECT_EQ(shown(w, 570, 50 + 11 * 10), "07h");

  type(w, SelectAddr, "2710");
  EXPECT_EQ(shown(w, 570, 50 + 11 * 10), "00h");
  EXPECT_EQ(shown(w, 520, 50 + 11 * 11), "2711");
  EXPECT_EQ(shown(w, 570, 50 + 11 * 11), "<none>");  // no cell beyond 2710h

  type(w, SelectAddr, "12345");
  EXPECT_EQ(w.InputLabel(SelectAddr).caption(), "2345h");
  EXPECT_EQ(shown(w, 520, 50 + 11 * 10), "2345");
  EXPECT_TRUE(NoNumberFaults(w));
}

TEST_F(Instr_1Test, OperandsAdvanceTheProgramCounter) {
  Instr_1& w = open(0);
  type(w, Operand, "0504");
  EXPECT_EQ(w.InputLabel(Operand).caption(), "0504h");
  EXPECT_EQ(shown(w, 310, 44), "0003h");
  type(w, Operand, "0504");
  EXPECT_EQ(shown(w, 310, 44), "0006h");
  EXPECT_EQ(shown(w, 263, 60), "Decimal = 6");
  EXPECT_EQ(shown(w, 520, 50 + 11 * 10), "0504");
  w.Trigger_Click(0);
  EXPECT_EQ(shown(w, 80, 23 + 14), "56h");
  EXPECT_EQ(shown(w, 310, 44), "0006h");  // running is no entry
}

// The counter is sixteen bits wide, as the addresses it steps through: past FFFFh it starts
// again at 0000h, and its box writes one value in hexadecimal, decimal and binary.
TEST_F(Instr_1Test, ProgramCounterWrapsAtSixteenBits) {
  Instr_1& w = open(0);
  w.Cpu.ProgramCounter = 0xFFFE;
  type(w, Operand, "0504");  // three bytes: FFFEh + 3
  EXPECT_EQ(w.Cpu.ProgramCounter, 1);
  EXPECT_EQ(shown(w, 310, 44), "0001h");
  EXPECT_EQ(shown(w, 263, 60), "Decimal = 1");
  bool binaryShown = false;
  for (const DrawCall& c : w.Picture1->picture().log())
    binaryShown = binaryShown || (c.kind == DrawKind::Text && c.text == "0000000000000001");
  EXPECT_TRUE(binaryShown);
  EXPECT_TRUE(NoNumberFaults(w));
}

TEST_F(Instr_1Test, IndexedModesReachThePresetCells) {
  struct Case {
    const char* name;
    int row;
    QString index;  // typed into the index register button
    QString operand, loaded;
  };
  const Case cases[] = {
      {"IndirectX", 6, "06", "90", "34h"},
      {"IndirectY", 7, "04", "90", "56h"},
      {"ZeroPageX", 8, "20", "F0", "AAh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instr_1& w = open(0);
    clickRow(w, c.row);
    type(w, Register1, c.index);
    type(w, Operand, c.operand);
    w.Trigger_Click(0);
    EXPECT_EQ(shown(w, 80, 23 + 14), c.loaded);
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(Instr_1Test, CarryLastsThroughARedraw) {
  Instr_1& w = open(2);      // ADC
  type(w, Register1, "FF");  // "LDA data"
  EXPECT_EQ(shown(w, 80, 23 + 14), "FFh");
  EXPECT_EQ(shown(w, 310, 44), "0002h");
  clickRow(w, 3);
  type(w, Operand, "1");
  EXPECT_EQ(w.InputLabel(Operand).caption(), "01h");
  w.Trigger_Click(0);
  EXPECT_EQ(shown(w, 80, 23 + 14), "00h");
  EXPECT_EQ(flags(w), "0000011");  // the accumulator reads 00h: Z with C
  w.results();                     // a resize, print or copy
  EXPECT_EQ(flags(w), "0000011");
  w.Trigger_Click(0);
  EXPECT_EQ(shown(w, 80, 23 + 14), "02h");
  EXPECT_EQ(flags(w), "0000000");
}

// The status register is read and copied as two lines, its labels and then each flag once,
// in the order of the labels.
TEST_F(Instr_1Test, TheStatusRegisterReadsEachFlagOnce) {
  Instr_1& w = open(2);      // ADC
  type(w, Register1, "FF");  // "LDA data"
  clickRow(w, 3);
  type(w, Operand, "1");
  w.Trigger_Click(0);  // FFh + 01h: A 00h, Z and C
  const QStringList lines = zv::PageLines(w.Picture1->picture());
  const qsizetype labels = lines.indexOf(QStringLiteral("N V _ B D I Z C"));
  ASSERT_GE(labels, 0) << lines.join(QLatin1Char('\n')).toStdString();
  ASSERT_LT(labels + 1, lines.size());
  EXPECT_EQ(lines[labels + 1], "0 0 0 0 0 0 1 1");
  EXPECT_FALSE(lines.contains(QStringLiteral("0")) || lines.contains(QStringLiteral("1")))
      << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Instr_1Test, CompareSetsFlagsAndLeavesTheAccumulator) {
  Instr_1& w = open(6);
  clickRow(w, 3);
  type(w, Register1, "90");
  type(w, Operand, "05");
  w.Trigger_Click(0);
  EXPECT_EQ(flags(w), "1000001");  // 90h - 05h = 8Bh: N, and C; a load or compare sets no V
  w.results();
  EXPECT_EQ(shown(w, 80, 23 + 14), "90h");
  EXPECT_EQ(flags(w), "1000001");
}

TEST_F(Instr_1Test, IndexRegisterEntryAppliesTheIndexRule) {
  Instr_1& w = open(8);  // LDX
  clickRow(w, 8);
  EXPECT_EQ(visibleButtons(w), QStringList({"zpage, Y", "LDY ??h", "Select Addr.", "Addr. Contents"}));
  type(w, Register1, "0");
  EXPECT_EQ(shown(w, 80, 141 + 14), "00h");
  EXPECT_EQ(flags(w), "0000010");
  EXPECT_EQ(shown(w, 310, 44), "0000h");
}

TEST_F(Instr_1Test, StoreWritesTheCell) {
  Instr_1& w = open(1);      // STA
  type(w, Register1, "3C");  // "LDA data"
  type(w, Operand, "0300");
  w.Trigger_Click(0);
  EXPECT_EQ(shown(w, 570, 50 + 11 * 10), "3Ch");
  EXPECT_EQ(w.Cpu.cell(0x300), "3C");
}

TEST_F(Instr_1Test, TextsPastTheKeyFilterNeverFail) {
  Instr_1& w = open(0);
  // A minus the address box cannot take is refused with its message; the rest never fail.
  zv::MessageBoxRecorder boxes;
  zv::test::EnterValue(w, SelectAddr, "-1.5e9");
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  zv::test::EnterValue(w, Contents, "zz");
  zv::test::EnterValue(w, Operand, "99999999999");
  w.Trigger_Click(0);
  w.results();
  EXPECT_TRUE(NoNumberFaults(w));
  EXPECT_EQ(w.Cpu.RegA.size(), 2);
}

TEST_F(Instr_1Test, NotesFollowTheInstruction) {
  Instr_1& w = open(6);
  w.TheoryButton();
  EXPECT_EQ(zv::TheoryText2, "This instruction does not update the accumulator.");
  Instr_1& x = open(5);
  x.TheoryButton();
  EXPECT_TRUE(zv::TheoryText3.endsWith(QStringLiteral("register contents. ")));
  EXPECT_TRUE(zv::TheoryText4.isEmpty());
}

// The learner's clicks by control name: the value buttons, the input window's keypad and OK,
// and the run button, with what the learner sees on them.
TEST_F(Instr_1Test, ControlsByNameDoWhatTheLearnersClicksDo) {
  Instr_1& w = open(0);
  EXPECT_TRUE(typeInto("SelectButton(0)", "0504"));
  EXPECT_EQ(controlText("InputLabel(0)"), "0504h");
  EXPECT_EQ(shown(w, 310, 44), "0003h");
  EXPECT_EQ(controlText("Trigger(0)"), "LDA");
  EXPECT_TRUE(click("Trigger(0)"));
  EXPECT_EQ(shown(w, 80, 23 + 14), "56h");

  EXPECT_TRUE(click("SelectButton(3)"));
  EXPECT_EQ(controlText("InputForm.Heading"), "HEX.");
  for (const char* key :
       {"InputForm.Digits(5)", "InputForm.Digits(0)", "InputForm.Digits(0)", "InputForm.OK"})
    EXPECT_TRUE(click(key));
  EXPECT_EQ(controlText("InputLabel(3)"), "0500h");
  EXPECT_EQ(shown(w, 520, 50), "04F6");
}

// Every text of the trainer stands inside the box it is written in: the description lines, the
// op-code table's heading and rows, the register and memory displays.
TEST_F(Instr_1Test, EveryTextFitsItsBox) {
  for (int32_t subTopic = 0; subTopic < 12; ++subTopic) {
    Instr_1& w = open(subTopic);
    for (int row = 1; row <= 8; ++row) {
      clickRow(w, row);
      const std::vector<DrawCall>& log = w.Picture1->picture().log();
      for (const DrawCall& text : log) {
        if (text.kind != DrawKind::Text) continue;
        // The innermost box around the text's top left.
        const DrawCall* box = nullptr;
        for (const DrawCall& c : log) {
          if (c.kind != DrawKind::Box && c.kind != DrawKind::FilledBox) continue;
          const double left = std::min(c.x, c.x2), right = std::max(c.x, c.x2);
          const double top = std::min(c.y, c.y2), bottom = std::max(c.y, c.y2);
          if (text.x < left || text.x > right || text.y < top || text.y > bottom) continue;
          if (!box || (right - left) * (bottom - top) < std::fabs((box->x2 - box->x) * (box->y2 - box->y)))
            box = &c;
        }
        if (!box) continue;
        EXPECT_LE(text.x + text.textWidth, std::max(box->x, box->x2) + 0.5)
            << w.caption().toStdString() << ", row " << row << ": " << text.text.toStdString();
      }
    }
  }
}

// Every entry and every run redraws the page, which then holds that one drawing, however many
// the learner makes.
TEST_F(Instr_1Test, ThePageHoldsOneDrawingAfterManyClicks) {
  Instr_1& w = open(2);  // ADC
  w.Trigger_Click(0);
  const std::size_t once = w.Picture1->picture().log().size();
  for (int i = 0; i < 100; ++i) w.Trigger_Click(0);
  EXPECT_EQ(w.Picture1->picture().log().size(), once);
  type(w, SelectAddr, "500");
  const std::size_t entered = w.Picture1->picture().log().size();
  for (int i = 0; i < 10; ++i) type(w, SelectAddr, "500");
  EXPECT_EQ(w.Picture1->picture().log().size(), entered);
}

// An effective address past FFFFh (a base plus an index) is shown whole, with no cell beside
// it, so the learner sees why nothing answers.
TEST_F(Instr_1Test, AnAddressPastFFFFIsShownWhole) {
  Instr_1& w = open(0);
  clickRow(w, 4);  // addr, X
  type(w, Register1, "20");
  type(w, Operand, "FFF0");
  w.Trigger_Click(0);
  EXPECT_EQ(w.Cpu.EffectiveAddress, 0x10010);
  EXPECT_EQ(shown(w, 520, 50 + 11 * 10), "10010");
  EXPECT_EQ(shown(w, 570, 50 + 11 * 10), "<none>");
  EXPECT_EQ(shown(w, 520, 50 + 11 * 11), "10011");
  EXPECT_TRUE(NoNumberFaults(w));
}

}  // namespace
