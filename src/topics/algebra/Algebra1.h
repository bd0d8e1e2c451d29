#pragma once
// The older form of the first algebra window, which nothing in the program opens: the formula
// transformation page (without the cancel strokes on its calculations page) and the four pages
// of addition and subtraction of terms, with taller calculations pages.
#include <cstdint>

#include "topics/algebra/Algebra1Pages.h"

namespace zv {

class Algebra1 : public Algebra1Pages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 67;

  Algebra1();

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
};

}  // namespace zv
