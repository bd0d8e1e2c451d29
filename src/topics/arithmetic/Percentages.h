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

  // The most the three money pages take, each one limit whatever the others hold: a principal
  // (or initial cost) whose box shows every figure of it, and a yearly rate at which eight years
  // of that principal stay below fifteen figures, where every penny of it is written.
  static constexpr double LargestPrincipal = 1e9;
  static constexpr double LargestRate = 400;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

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
};

}  // namespace zv
