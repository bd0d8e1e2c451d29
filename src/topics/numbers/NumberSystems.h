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
  double ValueA = 63.2;
  double ValueB = 51.723;
  double ValueC = 0.0;
  // The division's dividend, a whole number kept exactly (up to 999999999).
  int32_t Dividend = 45656;
  double ValueX = 23.6;
  double ValueY = 13.5;
  int16_t CountView = 0;
  double FirstTerm = 0.0;
  double CommonDifference = 0.0;
  int16_t TermCount = 0;
  double Temperature = 53.0;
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
