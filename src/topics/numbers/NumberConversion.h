#pragma once
// The topic window for number conversion: rounding to decimal places and significant figures,
// exponent form, and standard form to and from ordinary numbers.
#include <QString>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class NumberConversion : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 52;

  NumberConversion();

  // Example values; Proc_1 restores the defaults.
  double DecimalNumber = 1.2345;
  int16_t PlacesOrIndex = 3;  // decimal places, significant figures or the index
  QString ExponentNumber = QStringLiteral("123E-2");
  double StandardBase = 2.123456;
  double OrdinaryNumber = 129.85;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  bool ClearsCalcboxFirst() const override { return false; }

 private:
  void RoundingNumbersPage();
  void SignificantFiguresPage();
  void ExponentToOrdinaryFormPage();
  void StandardFormToOrdinaryFormPage();
  void OrdinaryToStandardFormPage();
  // A page's message box, when the learner's action caused it.
  void tell(const QString& text, const QString& title);
};

}  // namespace zv
