#pragma once
// The first algebra window: the perimeter and area of a rectangle as expressions, an equation as
// a balance, the twelve algebra rules, the order of operations, solving addition, subtraction,
// multiplication and division equations, combining like terms, and an equation with the
// variable on both sides.
#include <cstdint>

#include "topics/algebra/AlgebraRulesPages.h"

namespace zv {

class Algebra0 : public AlgebraRulesPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 137;

  Algebra0();

  void Proc_1() override;
  void results() override;
  // "Algebra Editor" opens the algebra editor, "Next Example" shows one more rule, "New Values"
  // draws the page again on new random values.
  void Trigger_Click(int16_t index) override;

  // Example values; every Proc_1 restores the current sub-topic's defaults.
  double WidthA = 100;  // centimetres
  double HeightB = 75;
  double N1 = 5, N2 = 10, N3 = 4, N4 = 6, N5 = 5, N6 = 10, N7 = 4, N8 = 6;
  double a = 1.3;
  double b = 2.8;
  // The last of the twelve rules shown, less one; kept while the window is open.
  int16_t LastRuleShown = 0;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  bool ShowsWorkingInPlace() const override { return true; }

 private:
  void SimplestOfAlgebraPage();
  void BalancingEquationPage();
  void OrderOfOperationsPage();
  void SolvingAdditionSubtractionPage();
  void SolvingMultiplicationDivisionPage();
  void CombiningLikeTermsPage();
  void ComplexEquationsPage();
  // A weight hanging from a chain whose top link is 35 units above y, labelled in white; as wide
  // as its label needs.
  void DrawWeight(int16_t x, int16_t y, const QString& label);
  // The page's empty calculations page, of the given base height.
  void emptyCalcPage(int16_t height);

  // Whether the rules page shows its working: taken from the shared ShowWorking when a redraw
  // starts with it set, and kept through value changes and resizes until "Next Example" or
  // the end of Proc_1.
  bool workingShown_ = false;
};

}  // namespace zv
