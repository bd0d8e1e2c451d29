#include "topics/arithmetic/Ratio.h"

#include "framework/SharedState.h"

namespace zv {

namespace {

// The code page 1252 multiply sign (the same code point in Unicode).
const QString kTimes = QString(QChar(0x00D7));

}  // namespace

Ratio::Ratio() : RatioPages(QStringLiteral("Ratio"), Slot, {148, 520}) { createInputs(4); }

const SubTopicTable& Ratio::SubTopics() const {
  static const SubTopicTable table =
      RatioTable(&Ratio::ValueA, &Ratio::ValueB, &Ratio::ValueC, &Ratio::QuantityX);
  return table;
}

void Ratio::WorkedExample(int32_t subTopic) { DrawRatioPage(subTopic, ValueA, ValueB, ValueC, QuantityX); }

}  // namespace zv
