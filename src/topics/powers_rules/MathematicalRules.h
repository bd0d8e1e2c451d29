#pragma once
// The topic window for the rules of signed arithmetic: the sign rules of multiplication and
// division, the identities and inverses of addition and multiplication, and inequalities on a
// number line. Its answers show only in the redraw that the Calculations command asks for.
#include <QStringList>
#include <cstdint>

#include "topics/powers_rules/RuleWindow.h"

namespace zv {

// The four statements of the inequalities page, top to bottom, comparing the stored values
// (not their texts) by three tests in turn, exactly one of which holds.
QStringList InequalityStatements(double v1, double v2);

class MathematicalRules : public RuleWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 69;

  MathematicalRules();

  // Example values, set when the window loads and shared by the sub-topics: a and b are also
  // v1 and v2 of the inequalities, x and n serve two pages each.
  double NumberA = 25;
  double NumberB = -30;
  double RealX = 86.2;
  double RealN = -256.35;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void SignRulesPage();
  void AdditionIdentityPage();
  void MultiplicationIdentityPage();
  void AdditiveInversePage();
  void MultiplicativeInversePage();
  void InequalitiesPage();
  // The number line from -100 to 100 with the markers of v1 and v2.
  void drawNumberLine();
};

}  // namespace zv
