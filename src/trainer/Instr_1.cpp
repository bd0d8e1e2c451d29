/*
 * Runs one trainer page per instruction by passing input to the processor and drawing the page
 * again from its state. Typed digits reach the processor through TakeInput, a trigger click
 * executes the instruction in the selected mode, and a click on the table changes TableIndex. The
 * last two call results() for the redraw. InstructionPage sets the origin and scale, draws the
 * displays, settles the selected row and then captions the buttons, and TakeInput later reads
 * those captions to decide which register a value is for.
 */
#include "trainer/Instr_1.h"

#include "framework/DrawState.h"
#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "trainer/CpuDisplays.h"

namespace zv {

namespace {

// Pairs 0 to 2 change their captions with the instruction and row, while pairs 3 and 4 keep the
// captions given in the constructor.
constexpr int16_t InputPairs = 5, SelectAddressButton = 3, ContentsButton = 4;

}  // namespace

Instr_1::Instr_1() : TopicWindow(QStringLiteral("Instr_1"), QStringLiteral("INSTRUCTION SET 1"), Slot) {
  createInputs(InputPairs);
  createTriggers(1);
  SelectButton(SelectAddressButton).setText(QStringLiteral("Select Addr."));
  SelectButton(ContentsButton).setText(QStringLiteral("Addr. Contents"));
}

const SubTopicTable& Instr_1::SubTopics() const {
  // The table is built once, on the first call, in the order of the Instruction values.
  // InstructionAt relies on that order when it turns a sub-topic number back into an instruction.
  static const SubTopicTable table = [] {
    SubTopicTable t;
    for (int i = 0; i < InstructionCount; ++i)
      t.subTopics.push_back({ToolPrint | ToolCopy | ToolNotes,
                             {QString::fromLatin1(Info(static_cast<Instruction>(i)).mnemonic)},
                             {}});
    return t;
  }();
  return table;
}

void Instr_1::SetDefaults() {
  TableIndex = 1;
  Cpu.Reset();
}

void Instr_1::SetUpSubTopic(int32_t subTopic) {
  TopicWindow::SetUpSubTopic(subTopic);
  // All five pairs show at first; the op-code table then hides the register buttons it does
  // not need.
  LastInputIndex = InputPairs - 1;
}

QString Instr_1::InputTypeFor(int32_t, int16_t) const { return QStringLiteral("HEX."); }

void Instr_1::WorkedExample(int32_t subTopic) {
  if (const std::optional<Instruction> instruction = InstructionAt(subTopic)) InstructionPage(*instruction);
}

void Instr_1::InstructionPage(Instruction instruction) {
  OriginX = TrainerOriginX;
  ScaleY = TrainerScaleY;
  OutputBox->setToolTipText(QStringLiteral("Click mouse over instruction Op-Code."));
  setPageCaption(QString::fromLatin1(Info(instruction).captionName));
  DrawCpuState(Cpu);
  DrawMemory(Cpu);
  const int row = SelectRow(instruction, TableIndex);
  // The settled row is stored back, so that a later entry, run or click works with the row shown
  // as selected and not with an empty one.
  TableIndex = row;
  DrawOpCodeTable(instruction, row);
  SetRegisterButtons(RegisterButtons(instruction, row));
  // "Select Addr." and "Addr. Contents" are always offered.
  for (int16_t i : {SelectAddressButton, ContentsButton}) {
    SelectButton(i).show();
    InputLabel(i).show();
  }
}

void Instr_1::SetRegisterButtons(const QStringList& captions) {
  int16_t shown = 0;
  for (int16_t i = 0; i < 3; ++i) {
    const QString caption = i < captions.size() ? captions[i] : QString();
    SelectButton(i).setText(caption);
    if (!caption.isEmpty()) shown = static_cast<int16_t>(i + 1);
  }
  // This is the index of the last captioned button: two captions give 1, and an empty list gives
  // -1.
  LastInputIndex = static_cast<int16_t>(shown - 1);
  ShowInputs(*this, 3);
}

void Instr_1::SelectButton_Click(int16_t index) {
  // The digit count depends on both the button and the selected row, and is set before the base
  // class handles the click.
  HexDigits = EntryDigits(index, TableIndex);
  ShowInLabel(InputLabel(index), QString());
  TopicWindow::SelectButton_Click(index);
}

void Instr_1::TakeInput(int32_t subTopic, int16_t index, double value) {
  TopicWindow::TakeInput(subTopic, index, value);
  const std::optional<Instruction> instruction = InstructionAt(subTopic);
  if (!instruction) return;
  // The processor takes the typed digits themselves. Every change redraws the whole page from
  // the processor, so the page holds one drawing of it however many entries and runs the learner
  // makes.
  const QString typed = InputValueText();
  // Pair 0 is the operand, whose meaning follows the selected row. Pairs 3 and 4 have fixed
  // meanings, and the remaining pairs are told apart by the caption they carry at that moment.
  if (index == 0) {
    Cpu.Enter(OperandEntry(*instruction, TableIndex), typed);
  } else if (index == SelectAddressButton || index == ContentsButton) {
    Cpu.Enter(index == SelectAddressButton ? Entry::SelectAddress : Entry::StoreMemory, typed);
  } else if (const std::optional<Entry> entry = RegisterEntry(SelectButton(index).text())) {
    Cpu.Enter(*entry, typed);
  }
}

void Instr_1::Trigger_Click(int16_t) {
  const std::optional<Instruction> instruction = InstructionAt(currentSubTopic());
  if (!instruction) return;
  Cpu.Execute(*instruction, TableIndex);
  results();
}

void Instr_1::Picture1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) {
  // The hit test takes the scale in force at the click. A click between two rows returns the
  // current row, so the page is simply redrawn with the same selection.
  const std::optional<int32_t> row = RowAt(x, y, ScaleY, TableIndex);
  if (!row) return;
  TableIndex = *row;
  results();
}

}  // namespace zv
