#pragma once
// The ratio window: three quantities as a ratio a : b : c (a bar divided in proportion and
// the fractions of the whole), and a quantity divided into shares in that ratio.
#include "framework/TopicWindow.h"

namespace zv {

class RatioMaths : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 134;

  RatioMaths();

  // The example values, whole numbers of 0 or more (typed values are taken as absolute).
  float a = 25;
  float b = 12;
  float c = 5;
  float Quantity = 500;

 protected:
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  QString InputTypeFor(int32_t subTopic, int16_t index) const override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  void RatioPage();
  void ProportionalDivisionPage();
};

}  // namespace zv
