#pragma once
// The older algebra rules window: the twelve rules of Algebra0's "Algebra Rules" page on a page
// of its own, one more per "Next Example", their working shown for the one drawing that the
// Calculations command asks for. No tree node opens it.
#include <cstdint>

#include "topics/algebra/AlgebraRulesPages.h"

namespace zv {

class AlgebraRules : public AlgebraRulesPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 66;

  AlgebraRules();

  // "Next Example" shows one more rule; the second button opens the equation editor.
  void Trigger_Click(int16_t index) override;

  // The values, set when the window loads and kept until it is loaded again; a typed value is
  // taken as its magnitude.
  double a = 1.3;
  double b = 2.8;

 protected:
  // The window's entry of SubTopic counts the rules shown (less one) and outlives the window; the
  // table has the one row for every count.
  const SubTopicTable& SubTopics() const override;
  void StartValues() override { TopicWindow::SetDefaults(); }
  void SetDefaults() override {}
  void WorkedExample(int32_t lastRuleShown) override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;
  void FillTheory(int32_t subTopic) override;
  bool ShowsWorkingInPlace() const override { return true; }
};

}  // namespace zv
