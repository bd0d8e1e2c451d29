#pragma once
// The Algebra Rules page, drawn by both windows that show it (Algebra0's sub-topic 2 and the
// older AlgebraRules): twelve pieces of algebraic shorthand revealed one per "Next Example",
// each followed by its working with the values of a and b put in when the working is asked
// for. The windows differ in their caption, in where they keep the count of rules shown, in
// how long the working stays, in whether a typed value is taken as its magnitude and in their
// second button; the page takes what it draws as arguments.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "framework/SubTopicTable.h"
#include "framework/TopicWindow.h"

namespace zv {

// The worked-out values of rules 3 to 12 for a and b, at the index of their rule, empty where
// there is none (rules 1 and 2, a result beyond the single range, the
// fourth root of a negative a).
std::array<std::optional<double>, 13> RuleResults(double a, double b);

class AlgebraRulesPages : public TopicWindow {
  Q_OBJECT

 public:
  using TopicWindow::TopicWindow;

  static constexpr int16_t RuleCount = 12;

 protected:
  // The page's sub-topic row: "Variable a" and "Variable b" ("Decimal No."), the calculations
  // command available, and the buttons "Next Example" and `editor`.
  static SubTopicRow RulesRow(InputField a, InputField b, const QString& editor, InputLimit limit);

  // The last rule shown after "Next Example": one more, and the first alone again after all twelve.
  static int16_t NextRule(int32_t lastRuleShown);

  // Rules 1 to lastRuleShown + 1 with the definitions and the values; with `working` each rule
  // followed by its working.
  void AlgebraRulesPage(double a, double b, int32_t lastRuleShown, bool working);
};

}  // namespace zv
