#pragma once
// The topic window for conversions between decimal, binary, octal and hexadecimal numbers,
// whole and with fractional parts.
#include <QString>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class BinaryNumbers : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 89;

  BinaryNumbers();

  // Example values; Proc_1 restores the defaults.
  float IntegerValue = 125;
  QString ByteDigits = QStringLiteral("11011011");
  float DecimalValue = 25.479f;
  float MixedBinaryValue = 1101.101f;
  float OctalValue = 127.521f;
  QString HexNumber = QStringLiteral("AA23.16");

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  QString InputTypeFor(int32_t subTopic, int16_t index) const override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void SimpleDecimalToBinaryPage();
  void SimpleBinaryToDecimalPage();
  void DecimalToBinaryPage();
  void BinaryToDecimalPage();
  void DecimalToOctalPage();
  void OctalToDecimalPage();
  void DecimalToHexadecimalPage();
  void HexadecimalToDecimalPage();
  // The octal and hexadecimal pages differ in their group size, table and wording.
  void drawByGroups(bool hexadecimal);
  // The three place-weight pages differ in their base, number text and layout.
  struct PlaceWeights;
  void drawByPlaceWeights(const PlaceWeights& style, const QString& number);
  // The text of the value label, where it is not the table's.
  QString labelText(int32_t subTopic) const;
  // Shows the value in use in the value label (the learner's typed text was longer or cut).
  void showStoredValue(int32_t subTopic);
};

}  // namespace zv
