#pragma once
// The rule windows (MathematicalRules and Laws) and their answer gate: a page prints a
// placeholder where an answer belongs, and the answers only in the one redraw that the
// Calculations command asks for (it sets ShowWorking; TopicWindow clears it when that redraw
// has ended).
#include <QString>
#include <optional>

#include "framework/TopicWindow.h"
#include "platform/StepFailure.h"

namespace zv {

// A rule window: its values are the sub-topic table's defaults once, when it loads, and are then
// kept (choosing a sub-topic does not restore them); it shows its answers in place.
class RuleWindow : public TopicWindow {
  Q_OBJECT

 public:
  using TopicWindow::TopicWindow;

 protected:
  void StartValues() override { TopicWindow::SetDefaults(); }
  void SetDefaults() override {}
  bool ShowsWorkingInPlace() const override { return true; }
};

// Whether the redraw in progress shows the answers.
bool AnswersShown();

// What stands in an answer's place: the placeholder while the answers are hidden; otherwise the
// answer's value text (two decimals); for an answer that could not be computed, the words for a
// division by 0 where one of its divisors is 0 (divisionByZero), else NonFiniteText (a result
// past the single range).
QString AnswerText(const std::optional<double>& answer, const QString& placeholder = QStringLiteral("?"),
                   bool divisionByZero = false);
// The working before an answer, ending in "=": its sign turned to "≈" where the answer shown
// only rounds the value ("4 ÷ 3 ÷ 12 ≈ " before 0.11); as it is while the answers are hidden.
QString AnswerWorking(const QString& working, const std::optional<double>& answer);

// One step of a worked answer, computed through Derive in double precision: a result past the
// single range fails it (checkedDivWithinSingle divides).
inline double addSingle(double a, double b) { return checkedWithinSingle(static_cast<double>(a) + b); }
inline double subtractSingle(double a, double b) { return checkedWithinSingle(static_cast<double>(a) - b); }
inline double multiplySingle(double a, double b) { return checkedWithinSingle(static_cast<double>(a) * b); }

}  // namespace zv
