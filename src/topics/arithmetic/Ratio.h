#pragma once
// The older ratio topic window: a ratio of three parts as a bar and as fractions of the
// whole, and a quantity divided in that ratio. Its pages are RatioPages'; it has no extra
// buttons.
#include <cstdint>

#include "topics/arithmetic/RatioPages.h"

namespace zv {

class Ratio : public RatioPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 61;
  Ratio();

  // Example values; every Proc_1 restores their defaults.
  double ValueA = 25;
  double ValueB = 12;
  double ValueC = 5;
  double QuantityX = 500;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
};

}  // namespace zv
