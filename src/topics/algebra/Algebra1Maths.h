#pragma once
// The first algebra window: combining like and unlike terms, changing the signs when brackets
// are removed, transposing the formula for the area of a rectangle, and adding and subtracting
// terms in four fixed expressions. Every page has a calculations page with the values put in.
#include <cstdint>

#include "topics/algebra/Algebra1Pages.h"

namespace zv {

class Algebra1Maths : public Algebra1Pages {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 133;

  Algebra1Maths();

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void LikeTermsPage();
  void UnlikeTermsPage();
  void ChangingSignsPage();
};

}  // namespace zv
