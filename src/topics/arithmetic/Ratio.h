#pragma once
// The older ratio topic window: a ratio of three parts as a bar and as fractions of the
// whole, and a quantity divided in that ratio.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class Ratio : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 61;
  Ratio();

  // Example values; every Proc_1 restores their defaults.
  float ValueA = 25;
  float ValueB = 12;
  float ValueC = 5;
  float QuantityX = 500;

 protected:
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  QString InputTypeFor(int32_t subTopic, int16_t index) const override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  void RatioOfParts();
  void ProportionalDivision();
};

}  // namespace zv
