/*
 * Pairs the rows of FormulaAndTermsRows with a switch that draws the page for the row's index, so
 * case 0 belongs to the first row and the two orders must stay in step.
 */
#include "topics/algebra/Algebra1.h"

namespace zv {

Algebra1::Algebra1() : Algebra1Pages(QStringLiteral("Algebra1"), Slot, {148, false}) {}

const SubTopicTable& Algebra1::SubTopics() const {
  static const SubTopicTable table = {FormulaAndTermsRows()};
  return table;
}

void Algebra1::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      FormulaTransformationPage();
      break;
    case 1:
      AdditionPage();
      break;
    case 2:
      SubtractionPage();
      break;
    case 3:
      AdditionSubtractionPage();
      break;
    case 4:
      SubtractionAdditionPage();
      break;
    default:
      break;
  }
}

}  // namespace zv
