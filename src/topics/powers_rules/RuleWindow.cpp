/*
 * Builds an answer's text and the working before it, both gated by the shared ShowWorking flag.
 */
#include "topics/powers_rules/RuleWindow.h"

#include "framework/NumberText.h"
#include "framework/SharedState.h"

namespace zv {

bool AnswersShown() { return ShowWorking != FlagFalse; }

QString AnswerText(const std::optional<double>& answer, const QString& placeholder, bool divisionByZero) {
  // Tested first, so that a failed answer stays hidden too.
  if (!AnswersShown()) return placeholder;
  if (answer) return ValueText(*answer);
  return divisionByZero ? QStringLiteral("none: ") + DivisionByZeroWords() + '.' : NonFiniteText;
}

QString AnswerWorking(const QString& working, const std::optional<double>& answer) {
  if (!AnswersShown() || !answer) return working;
  const QString shown = ValueText(*answer);
  // ResultLine picks the sign with the answer in place; chopping the answer's length leaves only
  // the working.
  return ResultLine(working, *answer, shown).chopped(shown.size());
}

}  // namespace zv
