#pragma once
// The topic window for conversions between decimal, binary, octal and hexadecimal numbers,
// whole and with fractional parts.
#include <QString>
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"

namespace zv {

struct WeighedNumber;
struct WeighedSums;

class BinaryNumbers : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 89;

  BinaryNumbers();

  // Example values; Proc_1 restores the defaults.
  double IntegerValue = 125;
  QString ByteDigits = QStringLiteral("11011011");
  double DecimalValue = 25.479;
  double MixedBinaryValue = 1101.101;
  double OctalValue = 127.521;
  QString HexNumber = QStringLiteral("AA23.16");

 protected:
  const SubTopicTable& SubTopics() const override;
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
  // The table of digits and their bit groups beside the working.
  void drawGroupsTable(bool hexadecimal);
  // The three place-weight pages draw their own main page and share the calculation page,
  // which differs in the base, its name and column widths.
  struct PlaceWeights;
  // Sets the calculation page's height and takes the number apart into its place weights;
  // empty where its whole part's sum is past the double range.
  struct Weighing;
  std::optional<Weighing> weighPlaces(const PlaceWeights& style, const QString& number);
  void drawWeightingCalc(const PlaceWeights& style, const WeighedNumber& number, const WeighedSums& sums);
  // Whether the places stand side by side in columns within the calculation page, each weight
  // clear of the next column.
  static bool placeColumnsFit(const PlaceWeights& style, const WeighedNumber& number);
  // The places side by side, a column each; or, where they do not fit, a row each.
  void drawWeightingColumns(const PlaceWeights& style, const WeighedNumber& number, const WeighedSums& sums);
  void drawWeightingRows(const PlaceWeights& style, const WeighedNumber& number, const WeighedSums& sums);
};

}  // namespace zv
