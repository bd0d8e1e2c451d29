#pragma once
// The ratio window: three quantities as a ratio a : b : c (a bar divided in proportion and
// the fractions of the whole), and a quantity divided into shares in that ratio. Its pages
// are RatioPages', with an equation editor button.
#include "topics/arithmetic/RatioPages.h"

namespace zv {

class RatioMaths : public RatioPages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 134;

  RatioMaths();

  // The example values, whole numbers of 0 or more (typed values are taken as absolute).
  double a = 25;
  double b = 12;
  double c = 5;
  double Quantity = 500;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
};

}  // namespace zv
