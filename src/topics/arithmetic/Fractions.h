#pragma once
// The topic window for common fractions: decimals as proper, improper and mixed fractions,
// the four operations on two fractions, and fractions as decimals and percentages.
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"

namespace zv {

class Fractions : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 62;

  Fractions();

  // Example values; Proc_1 restores the defaults of the sub-topic table.
  double DecimalValue = 1.25;
  int16_t Numerator1 = 2;
  int16_t Denominator1 = 5;
  int16_t Numerator2 = 1;
  int16_t Denominator2 = 8;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;
  bool ClearsCalcboxFirst() const override { return false; }

 private:
  void ProperAndImproperFractionsPage();
  void MixedNumbersPage();
  void AdditionOfFractionsPage();
  void SubtractionOfFractionsPage();
  void MultiplicationOfFractionsPage();
  void DivisionOfFractionsPage();
  void FractionsToDecimalsPage();
  void FractionsToPercentagesPage();
  // The addition and subtraction pages differ only in their sign, colours and wording.
  void drawSumOrDifference(bool subtract);
  // Row 230: both fractions as pies and, when there is one, "=" and the result over `lcm` as a
  // pie. Returns where the row ends.
  int16_t drawPieRow(const QString& op, std::optional<int64_t> result, int64_t lcm);
  // "n1 = ", "d1 = ", "n2 = ", "d2 = " with the values, 20 apart from y = top. Returns the right
  // end of the widest.
  int16_t showValueLines(int16_t left, int16_t top, int32_t colour);
};

}  // namespace zv
