#pragma once
// The number systems topic window: column addition, subtraction, multiplication and division of
// whole numbers, place value and counting, the four operations on signed decimals, directed
// numbers, arithmetic sequences, a temperature-conversion flowchart, and matrix addition and
// multiplication.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class NumberSystems : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 51;

  NumberSystems();

  // Example values; Proc_1 restores the current sub-topic's defaults.
  float ValueA = 63.2f;
  float ValueB = 51.723f;
  float ValueC = 0.0f;
  // The division's dividend, a whole number kept exactly (up to 999999999).
  int32_t Dividend = 45656;
  float ValueX = 23.6f;
  float ValueY = 13.5f;
  int16_t CountView = 0;
  float FirstTerm = 0.0f;
  float CommonDifference = 0.0f;
  int16_t TermCount = 0;
  float Temperature = 53.0f;
  // Directed numbers show addition (true) or subtraction; the temperature is typed in Celsius
  // (true) or Fahrenheit. Both start false when the window loads and last while it is open.
  bool AddMode = false;
  bool CelsiusMode = false;

  // By sub-topic: the equation editor, the next counting view, the directed numbers' operation,
  // the temperature scale (which sets the sub-topic up again) or new matrices; then a redraw.
  void Trigger_Click(int16_t index) override;

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  // The table's store, then the limits that depend on another value or on the scale.
  void WorkedExample(int32_t subTopic) override;

 private:
  void AdditionPage();
  void SubtractionPage();
  void MultiplicationPage();
  void DivisionPage();
  void UnitsTensHundredsPage();
  void FurtherAdditionPage();
  void FurtherSubtractionPage();
  void FurtherMultiplicationPage();
  void FurtherDivisionPage();
  void DirectedNumbersPage();
  void NextNumberInASequencePage();
  void TemperatureConversionPage();
  void MatricesAdditionPage();
  void MatricesMultiplicationPage();

  // The four views of the place-value page.
  void placeValueView();
  void decimalPartsView();
  void countingView(bool down);
};

}  // namespace zv
