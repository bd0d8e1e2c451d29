#pragma once
// The topic window for signed binary numbers, binary coded decimal, binary addition,
// subtraction by twos complement and floating-point binary numbers.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class BinaryArithmetic : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 90;

  BinaryArithmetic();

  // Example values; Proc_1 restores the defaults of the sub-topic table.
  double SignedDecimal = -56.125;
  double SignedInteger = -87;
  double BcdNumber = 45679;
  double FirstNumber = 251;
  double SecondNumber = 37;
  double MantissaValue = 233.678;
  double ExponentValue = 9;

 protected:
  const SubTopicTable& SubTopics() const override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void SignAndMagnitudePage();
  void OnesComplementNumbersPage();
  void TwosComplementNumbersPage();
  void DecimalToBcdPage();
  void BinaryAdditionPage();
  void BinarySubtractionPage();
  void FloatingPointBinaryNumbersPage();
};

}  // namespace zv
