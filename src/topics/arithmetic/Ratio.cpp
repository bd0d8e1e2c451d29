/*
 * Binds this window's three parts and its quantity to the pages that RatioPages draws.
 */
#include "topics/arithmetic/Ratio.h"

#include "framework/SharedState.h"

namespace zv {

Ratio::Ratio() : RatioPages(QStringLiteral("Ratio"), Slot, {148, 520}) { createInputs(4); }

const SubTopicTable& Ratio::SubTopics() const {
  // Static because the caller receives a reference; it is built on the first call.
  static const SubTopicTable table =
      RatioTable(&Ratio::ValueA, &Ratio::ValueB, &Ratio::ValueC, &Ratio::QuantityX);
  return table;
}

void Ratio::WorkedExample(int32_t subTopic) { DrawRatioPage(subTopic, ValueA, ValueB, ValueC, QuantityX); }

}  // namespace zv
