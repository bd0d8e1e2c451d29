#pragma once
// The powers and indices window: the powers of a number (a negative index as a stacked
// fraction), fractional indices as roots, multiplying and dividing powers of one base by adding
// and subtracting their indices, and multiplying and dividing four numbers given as base and
// index.
#include <QString>
#include <cstdint>
#include <optional>

#include "framework/DrawState.h"
#include "framework/TopicWindow.h"

namespace zv {

// The expanded power: t repeated n times joined by " × " ("7 × 7 × 7" for "7" and 3); t alone
// when n is 0 or 1.
QString ProductText(const QString& t, int n);

class PowersIndices : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 70;

  PowersIndices();

  // Trigger(0) opens the equation editor; Trigger(1) (sub-topic 4) switches the pairs between
  // the indices and the bases and sets the sub-topic up again.
  void Trigger_Click(int16_t index) override;

  // Whether the pairs of sub-topic 4 edit the bases (true) or the indices. Kept for the whole
  // run, also while the window is closed; only Trigger(1) changes it.
  static inline int16_t EditBases = FlagFalse;

  // Example values; every Proc_1 restores these defaults.
  double BaseNumber = 7;
  int16_t Index1 = 4;
  int16_t Index2 = 2;
  int16_t Index3 = 5;
  int16_t Index4 = -3;
  double BaseN1 = 3;
  double BaseN2 = 5;
  double BaseN3 = 8;
  double BaseN4 = 6;

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void WorkedExample(int32_t subTopic) override;

 private:
  struct IndexMarks;

  void PowersOfNumberPage();
  void FractionalIndicesPage();
  void MultiplyingIndicesPage();
  void DividingIndicesPage();
  void IndexNumberProductsPage();
  // The multiplying and dividing pages: one routine, the places where they differ in `marks`.
  void drawIndexRule(const IndexMarks& marks);
  // "= b" raised to the sum of the indices, its expansion and its value (where the page shows one).
  void printIndexedPower(const IndexMarks& marks, const QString& base, int sum,
                         const std::optional<double>& value);
  // The base's text, also written into the first value label so that it shows the base in use.
  QString showBase();
};

}  // namespace zv
