#include "topics/algebra/AlgebraRules.h"

#include <vector>

#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"

namespace zv {

AlgebraRules::AlgebraRules()
    : AlgebraRulesPages(QStringLiteral("AlgebraRules"), QStringLiteral("ALGEBRA"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& AlgebraRules::SubTopics() const {
  static const SubTopicTable table = {std::vector<SubTopicRow>(
      RuleCount,
      RulesRow(&AlgebraRules::a, &AlgebraRules::b, QStringLiteral("Equation Editor"), Magnitude()))};
  return table;
}

void AlgebraRules::WorkedExample(int32_t lastRuleShown) {
  // The working shows in the drawing the Calculations command makes; TopicWindow then clears it.
  AlgebraRulesPage(a, b, lastRuleShown, ShowWorking != FlagFalse);
}

void AlgebraRules::TakeInput(int32_t subTopic, int16_t index, double value) {
  AlgebraRulesPages::TakeInput(subTopic, index, value);
  // Until the window is next activated a print leaves out the (empty) calculations page.
  CalcAvailable = FlagFalse;
}

void AlgebraRules::FillTheory(int32_t) { AlgebraRulesPages::FillTheory(0); }

void AlgebraRules::Trigger_Click(int16_t index) {
  if (index == 1) {
    ShowEquationEditor();
    return;
  }
  if (index != 0) return;
  SubTopic[Slot] = NextRule(SubTopic[Slot]);
  CalcAvailable = FlagFalse;
  results();
}

}  // namespace zv
