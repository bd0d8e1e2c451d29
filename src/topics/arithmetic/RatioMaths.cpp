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

void RatioMaths::FillTheory(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      TheoryText1 = QStringLiteral(
          "A ratio measures the relationship between the fractional parts of a whole: it is a way of "
          "comparing "
          "quantities. If every ingredient of a cake is doubled, the ingredients stay in the same ratio and "
          "the cake "
          "can be expected to weigh twice as much.");
      TheoryText2 = QStringLiteral(
          "To read a ratio, add its numbers together and write each number as a fraction of that total. The "
          "fractions always add up to one, the whole.");
      TheoryText3 = QStringLiteral(
          "A ratio can often be made clearer by cancelling. In 15 : 25 : 35 each number is divisible by 5, "
          "so it "
          "becomes 3 : 5 : 7, and the relationship between the parts is unchanged.");
      break;
    case 1:
      TheoryText1 = QStringLiteral(
          "A problem: 125 items are to be shared between three people in the ratio 5 : 8 : 10. Can they be "
          "shared "
          "evenly, or must some items be broken up? How much does each person receive, and how many are left "
          "over "
          "if the items cannot be split?");
      TheoryText2 = QStringLiteral(
          "For the second part, add together the whole numbers of the three shares and subtract that sum "
          "from the "
          "number of items. Here one item is left over.");
      TheoryText3 = QStringLiteral(
          "To calculate, write the quantity as a fraction of the total number of parts and multiply it by "
          "each "
          "number of the ratio. Here the decimals cannot be avoided, which shows how exact the calculation "
          "is.");
      break;
    default:
      break;
  }
}

}  // namespace zv
