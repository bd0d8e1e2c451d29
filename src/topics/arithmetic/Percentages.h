#pragma once
// The percentages topic window: conversions between decimals and percentages, one measurement
// as a percentage of another, percentage change and error, compound interest, appreciation,
// depreciation and the product of reliability factors.
#include <cstdint>

#include "framework/TopicWindow.h"
#include "topics/arithmetic/MoneySums.h"

namespace zv {

class Percentages : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 60;
  Percentages();

  // Example values; every Proc_1 restores their defaults.
  double ConvertValue = 14.0625;
  double Measure1 = 12.56;
  double Measure2 = 13.0;
  double Amount = 24.69;
  double ChangePercent = 16.5;
  double ActualValue = 13.59;
  double CorrectValue = 13.5;
  double StartValue = 1000.0;
  double RatePercent = 5.5;
  double Years = 5.0;
  double MonitorFactor = 0.8;
  double BaseUnitFactor = 0.95;
  double KeyboardFactor = 0.75;
  double PrinterFactor = 0.89;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  // The table's store, then the interest pages' hold on the principal and the rate.
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  void DecimalToPercentagePage();
  void PercentageToDecimalPage();
  void MeasurementPercentagePage();
  void PercentageChangePage();
  void PercentageErrorPage();
  void CompoundInterestPage();
  void AppreciationPage();
  void DepreciationPage();
  void ProductOfPercentagesPage();
  // The year-by-year table and calculation page shared by appreciation and depreciation.
  void drawValueChange(bool appreciation);
  // Holds the principal or the rate just typed so that no amount of the interest pages can
  // leave MoneyLimit over the longest period (8 years).
  void limitMoneyGrowth(int32_t subTopic, int16_t index);
};

}  // namespace zv
