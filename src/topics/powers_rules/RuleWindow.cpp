#include "topics/powers_rules/RuleWindow.h"

#include "framework/NumberText.h"
#include "framework/SharedState.h"

namespace zv {

bool AnswersShown() { return ShowWorking != FlagFalse; }

QString AnswerText(const std::optional<double>& answer, const QString& placeholder) {
  if (!AnswersShown()) return placeholder;
  return answer ? ValueText(*answer) : NonFiniteText;
}

}  // namespace zv
