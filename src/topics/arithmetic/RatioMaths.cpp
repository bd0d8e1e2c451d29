#include "topics/arithmetic/RatioMaths.h"

#include "framework/SharedState.h"

namespace zv {

RatioMaths::RatioMaths() : RatioPages(QStringLiteral("RatioMaths"), Slot, {134, 500}) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& RatioMaths::SubTopics() const {
  static const SubTopicTable table =
      RatioTable(&RatioMaths::a, &RatioMaths::b, &RatioMaths::c, &RatioMaths::Quantity);
  return table;
}

void RatioMaths::WorkedExample(int32_t subTopic) { DrawRatioPage(subTopic, a, b, c, Quantity); }

}  // namespace zv
