#pragma once
// The personal finance window: salary and weekly wage, VAT, hire purchase, simple interest,
// currency conversion and a two-band income tax, each worked as lines of text with the
// same steps on the calculations page.
#include "framework/TopicWindow.h"

namespace zv {

class PersonalFinance : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 116;

  PersonalFinance();

  // Wages and salaries (sub-topic 0).
  double Salary = 17500;
  double Deductions = 230.67;
  double BasicHours = 37.5;
  double HourlyRate = 5.9;
  double StdOvertimeHours = 7;
  double StdOvertimeRate = 1.5;
  double HighOvertimeHours = 5;
  double HighOvertimeRate = 2;
  // VAT (sub-topic 1); the page sets VatAmount and TotalCost.
  double ProductCost = 125.3;
  double VatRate = 17.5;
  double VatAmount = 0;
  double TotalCost = 0;
  // Hire purchase (sub-topic 2).
  double CashPrice = 1475;
  double DepositPercent = 12.5;
  double Repayment = 86.33;
  double Months = 24;
  // Simple interest (sub-topic 3).
  double Principal = 15000;
  double Rate = 4.5;
  double Years = 8;
  // Currency conversion (sub-topic 4).
  double Sterling = 250;
  double ExchangeRate = 1.6;
  // Income tax (sub-topic 5); the page sets AnnualIncome.
  double Income = 1200;
  double Allowances = 4768;
  double LowTaxRate = 23;
  double LowTaxBand = 9200;
  double HighTaxRate = 40;
  double AnnualIncome = 0;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0; }

 private:
  void WagesPage();
  void VatPage();
  void HirePurchasePage();
  void SimpleInterestPage();
  void CurrencyPage();
  void IncomeTaxPage();

  struct WageSums;
  void drawWagesCalcPage(const WageSums& s);
  struct TaxSums;
  void drawIncomeTaxCalcPage(const TaxSums& s);
};

}  // namespace zv
