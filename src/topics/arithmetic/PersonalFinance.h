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
  float Salary = 17500;
  float Deductions = 230.67f;
  float BasicHours = 37.5f;
  float HourlyRate = 5.9f;
  float StdOvertimeHours = 7;
  float StdOvertimeRate = 1.5f;
  float HighOvertimeHours = 5;
  float HighOvertimeRate = 2;
  // VAT (sub-topic 1); the page sets VatAmount and TotalCost.
  float ProductCost = 125.3f;
  float VatRate = 17.5f;
  float VatAmount = 0;
  float TotalCost = 0;
  // Hire purchase (sub-topic 2).
  float CashPrice = 1475;
  float DepositPercent = 12.5f;
  float Repayment = 86.33f;
  float Months = 24;
  // Simple interest (sub-topic 3).
  float Principal = 15000;
  float Rate = 4.5f;
  float Years = 8;
  // Currency conversion (sub-topic 4).
  float Sterling = 250;
  float ExchangeRate = 1.6f;
  // Income tax (sub-topic 5); the page sets AnnualIncome.
  float Income = 1200;
  float Allowances = 4768;
  float LowTaxRate = 23;
  float LowTaxBand = 9200;
  float HighTaxRate = 40;
  float AnnualIncome = 0;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void WagesPage();
  void VatPage();
  void HirePurchasePage();
  void SimpleInterestPage();
  void CurrencyPage();
  void IncomeTaxPage();
};

}  // namespace zv
