#pragma once
// The instruction-set trainer: one instruction of the simulated 8-bit processor per page, with
// its op-code table, the register, status, program-counter and memory displays and the worked
// example of the selected addressing mode. The learner picks a mode by clicking its row, types
// operands, registers, an address and its contents, and runs the instruction with Trigger(0).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "framework/TopicWindow.h"
#include "trainer/OpCodeTable.h"
#include "trainer/Processor.h"

namespace zv {

class Instr_1 : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 102;

  Instr_1();

  void SelectButton_Click(int16_t index) override;
  // Runs the instruction shown in the selected mode and redraws the page.
  void Trigger_Click(int16_t index) override;
  // A click on a row of the op-code table selects its mode and redraws the page.
  void Picture1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y) override;

  // The simulated processor; Proc_1 resets it, a redraw only reads it.
  Processor Cpu;

  // Captions of SelectButton(0) to (2); the pairs with a caption are shown, the others hidden.
  void SetRegisterButtons(const QStringList& captions);

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  QString InputTypeFor(int32_t subTopic, int16_t index) const override;
  void WorkedExample(int32_t subTopic) override;
  // Feeds the typed digits to the processor; the page is then redrawn from it.
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  // The page of an instruction: the processor's displays and its op-code table.
  void InstructionPage(Instruction instruction);
};

}  // namespace zv
