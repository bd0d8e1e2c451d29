#include "topics/arithmetic/Ratio.h"

#include "framework/SharedState.h"

namespace zv {

namespace {

// Code page 1252 signs (the same code points in Unicode).
const QString kTimes = QString(QChar(0x00D7));
const QString kDivide = QString(QChar(0x00F7));

}  // namespace

Ratio::Ratio() : RatioPages(QStringLiteral("Ratio"), Slot, {148, 520}) { createInputs(4); }

const SubTopicTable& Ratio::SubTopics() const {
  static const SubTopicTable table =
      RatioTable(&Ratio::ValueA, &Ratio::ValueB, &Ratio::ValueC, &Ratio::QuantityX);
  return table;
}

void Ratio::WorkedExample(int32_t subTopic) { DrawRatioPage(subTopic, ValueA, ValueB, ValueC, QuantityX); }

void Ratio::FillTheory(int32_t subTopic) {
  if (subTopic == 0) {
    TheoryText1 = QStringLiteral(
        "A ratio is measure of the relationship between the fractional parts of a whole. It is a way of "
        "comparing "
        "quantities. If the ingredients of a cake are all doubled and their ratio remains the same it's "
        "reasonable "
        "to expect the weight of the cake to double.");
    TheoryText2 = QStringLiteral(
        "To convert numbers expressed as a ratio, first add them together and write as fractions. This "
        "makes the "
        "actual values more meaningful. The sum of the fractions will always equal one or the whole.");
    TheoryText3 =
        QStringLiteral(
            "In electronics a length of cable may be cut in the ratio 7 : 5, or the currents in the two "
            "branches of a divider circuit may be in the ratio 4 : 5. With 20mA flowing in the smaller "
            "branch, 20 ") +
        kDivide + QStringLiteral(" 4 = 5mA. Therefore, 5mA ") + kTimes +
        QStringLiteral(" 5 = 25mA in the other branch. Total current = 20mA + 25mA = 45mA.");
    TheoryText4 = QStringLiteral(
        "Ratios are particularly applicable to the logarithmic change between two levels of sound or power "
        "output.");
  } else if (subTopic == 1) {
    TheoryText1 = QStringLiteral(
        "125 items are to be shared among three people in the ratio 5 : 8 : 10. Can they be divided "
        "evenly, how many "
        "does each person receive, and if the items cannot be split, how many are left over?");
    TheoryText2 = QStringLiteral(
        "To complete this second part, add the whole numbers and subtract from the total number of items. "
        "In this "
        "case it would be just one left over.");
    TheoryText3 = QStringLiteral(
        "To calculate, write the quantity as a fraction of the parts to be distributed and multiply by the "
        "ratios. "
        "Using this example there is no way of avoiding the decimal parts, but it serves to illustrate the "
        "accuracy "
        "of the calculation.");
  }
}

}  // namespace zv
