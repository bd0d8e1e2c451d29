#include "topics/arithmetic/PersonalFinance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

using Value = float PersonalFinance::*;

const QString kMoney = QStringLiteral("Money.");
const QString kPositiveDecimal = QStringLiteral("Positive Decimal No.");
const QString kInteger = QStringLiteral("Integer No.");

// One input pair of a sub-topic.
struct InputPair {
  const char* caption;
  Value value;
  float defaultValue;
  const QString& key;
  bool moneyLabel;  // the default's label in money form
  bool percentage;  // limited to 100
};

const std::array<std::vector<InputPair>, 6> Inputs = {{
    {
        {"Salary", &PersonalFinance::Salary, 17500.0f, kMoney, true, false},
        {"Deductions", &PersonalFinance::Deductions, 230.67f, kPositiveDecimal, true, false},
        {"Basic hrs.", &PersonalFinance::BasicHours, 37.5f, kPositiveDecimal, false, false},
        {"Hourly rate", &PersonalFinance::HourlyRate, 5.9f, kMoney, true, false},
        {"Std OT hrs.", &PersonalFinance::StdOvertimeHours, 7.0f, kPositiveDecimal, false, false},
        {"Std OT rate", &PersonalFinance::StdOvertimeRate, 1.5f, kPositiveDecimal, false, false},
        {"High OT hrs.", &PersonalFinance::HighOvertimeHours, 5.0f, kPositiveDecimal, false, false},
        {"High OT rate", &PersonalFinance::HighOvertimeRate, 2.0f, kPositiveDecimal, false, false},
    },
    {
        {"Product Cost", &PersonalFinance::ProductCost, 125.3f, kMoney, true, false},
        {"VAT Rate %", &PersonalFinance::VatRate, 17.5f, kPositiveDecimal, false, true},
    },
    {
        {"Cash Price", &PersonalFinance::CashPrice, 1475.0f, kMoney, true, false},
        {"Deposit %", &PersonalFinance::DepositPercent, 12.5f, kPositiveDecimal, false, true},
        {"Repayment", &PersonalFinance::Repayment, 86.33f, kMoney, true, false},
        {"Months", &PersonalFinance::Months, 24.0f, kInteger, false, false},
    },
    {
        {"Principal", &PersonalFinance::Principal, 15000.0f, kMoney, true, false},
        {"Rate %", &PersonalFinance::Rate, 4.5f, kPositiveDecimal, false, true},
        {"Years", &PersonalFinance::Years, 8.0f, kInteger, false, false},
    },
    {
        {"\xA3 Sterling", &PersonalFinance::Sterling, 250.0f, kMoney, true, false},
        {"Exch. Rate", &PersonalFinance::ExchangeRate, 1.6f, kPositiveDecimal, false, false},
    },
    {
        {"Income ", &PersonalFinance::Income, 1200.0f, kMoney, true, false},
        {"Allowances", &PersonalFinance::Allowances, 4768.0f, kMoney, true, false},
        {"Low tax %", &PersonalFinance::LowTaxRate, 23.0f, kPositiveDecimal, false, true},
        {"Low tax band", &PersonalFinance::LowTaxBand, 9200.0f, kMoney, true, false},
        {"High tax %", &PersonalFinance::HighTaxRate, 40.0f, kPositiveDecimal, false, true},
    },
}};

const InputPair* FindInput(int32_t subTopic, int16_t index) {
  if (subTopic < 0 || subTopic >= static_cast<int32_t>(Inputs.size())) return nullptr;
  const auto& pairs = Inputs[static_cast<std::size_t>(subTopic)];
  if (index < 0 || index >= static_cast<int16_t>(pairs.size())) return nullptr;
  return &pairs[static_cast<std::size_t>(index)];
}

// [v]£: a pound sign and two decimals; empty for exactly 0.
QString Money(float v) { return MoneyText(v); }
// [v]n: two decimals, whole numbers without.
QString Shown(float v) { return NumberText(v, FlagTrue); }
// [v]f.
QString Fv(float v) { return FormatValue(v); }

// The number a value text stands for: "7.13" is 7.13 and a bracketed negative "(-2)" is -2.
float ShownNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.startsWith(QStringLiteral("(-")) && t.endsWith(QLatin1Char(')')))
    return checkedSingle(-Val(t.mid(2, t.size() - 3)));
  return checkedSingle(Val(t));
}

// A derived value, stored in single precision; a computation that fails (an overflow) is
// skipped and leaves 0, and the page goes on.
template <typename F>
float Derive(F&& compute) {
  float value = 0;
  Step([&] { value = checkedSingle(compute()); });
  return value;
}

// An overtime pay: money, or "0.00" for none.
QString PayText(float pay) { return pay == 0.0f ? QStringLiteral("0.00") : Money(pay); }

// A calculations-page line: size 8, not bold, colour 9.
void CalcLine(int16_t x, int16_t y, const QString& text) { PrintText(x, y, text, 9, 8, 0); }

}  // namespace

PersonalFinance::PersonalFinance()
    : TopicWindow(QStringLiteral("PersonalFinance"), QStringLiteral("PERSONAL FINANCE"), Slot) {
  createInputs(8);
  // Eight pairs side by side across the input panel.
  for (int i = 0; i < 8; ++i) {
    const int left = twipsToPixels(50 + 1310 * i), width = twipsToPixels(1310);
    QPushButton& button = SelectButton(static_cast<int16_t>(i));
    button.setGeometry(left, button.y(), width, button.height());
    CaptionLabel& label = InputLabel(static_cast<int16_t>(i));
    label.setGeometry(left, label.y(), width, label.height());
  }
}

PersonalFinance::TaxBands PersonalFinance::SplitTaxableIncome(float taxableIncome, float allowances,
                                                              float lowTaxBand) {
  TaxBands bands;
  const float lowerWidth = checkedSingle(static_cast<double>(lowTaxBand) - allowances);
  bands.lowerTaxed = std::max(0.0f, std::min(taxableIncome, lowerWidth));
  bands.higherTaxed = std::max(0.0f, checkedSingle(static_cast<double>(taxableIncome) - lowTaxBand));
  return bands;
}

void PersonalFinance::SetDefaults() {
  const int32_t subTopic = currentSubTopic();
  for (int16_t i = 0; const InputPair* input = FindInput(subTopic, i); ++i)
    this->*(input->value) = input->defaultValue;
}

void PersonalFinance::SetUpSubTopic(int32_t subTopic) {
  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = FlagTrue;
  GraphAvailable = FlagFalse;
  OriginX = 0;
  int16_t last = -1;
  for (int16_t i = 0; const InputPair* input = FindInput(subTopic, i); ++i) {
    const float v = this->*(input->value);
    setInputPair(i, QString::fromLatin1(input->caption), input->moneyLabel ? Money(v) : Shown(v));
    last = i;
  }
  if (last >= 0) LastInputIndex = last;
}

QString PersonalFinance::InputTypeFor(int32_t subTopic, int16_t index) const {
  const InputPair* input = FindInput(subTopic, index);
  return input ? input->key : QString();
}

void PersonalFinance::TakeInput(int32_t subTopic, int16_t index, double value) {
  const InputPair* input = FindInput(subTopic, index);
  if (input == nullptr) return;
  float& target = this->*(input->value);
  StoreInput(target, value);
  if (input->percentage) LimitInputValue(target, 100, LimitAtMost);
}

void PersonalFinance::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      WagesPage();
      break;
    case 1:
      VatPage();
      break;
    case 2:
      HirePurchasePage();
      break;
    case 3:
      SimpleInterestPage();
      break;
    case 4:
      CurrencyPage();
      break;
    case 5:
      IncomeTaxPage();
      break;
    default:
      break;
  }
}

void PersonalFinance::WagesPage() {
  setPageCaption(QStringLiteral("Wages and Salaries."));
  Calcbox->setHeightPx(234);

  const float grossMonthly = Derive([&] { return static_cast<double>(Salary) / 12.0; });
  const float netMonthly = Derive([&] { return static_cast<double>(Salary) / 12.0 - Deductions; });
  const float normalWage = Derive([&] { return static_cast<double>(BasicHours) * HourlyRate; });
  // Overtime is paid on the hours as the page shows them (7.126 is shown and paid as 7.13).
  const QString stdHours = Shown(StdOvertimeHours), highHours = Shown(HighOvertimeHours);
  const float stdPay =
      Derive([&] { return static_cast<double>(ShownNumber(stdHours)) * StdOvertimeRate * HourlyRate; });
  const float highPay =
      Derive([&] { return static_cast<double>(ShownNumber(highHours)) * HighOvertimeRate * HourlyRate; });
  const float totalWage = Derive([&] { return static_cast<double>(normalWage) + stdPay + highPay; });
  const QString x = MultiplySign();

  PrintText(50, 20, QStringLiteral("Annual Salary = ") + Money(Salary), 9, 8, 1);
  PrintFraction(50, 50, 8, QStringLiteral("Gross monthy income"), 9, FlagTrue,
                QStringLiteral("Annual Salary"), QStringLiteral("12"), 1);
  PrintText(PenXAfter(10), 50, QStringLiteral(" = ") + Money(grossMonthly), 9, 8, 1);
  PrintText(50, 80,
            QStringLiteral("Net monthly income = Gross monthly Income - deductions = ") + Money(netMonthly),
            9, 8, 1);
  DrawDivider(110, 6);
  PrintText(50, 130, QStringLiteral("No. hours in a basic working week = ") + Shown(BasicHours), 12, 8, 1);
  PrintText(50, 150, QStringLiteral("Normal hourly rate = ") + Money(HourlyRate), 12, 8, 1);
  PrintText(50, 170, QStringLiteral("No. hours overtime @ standard overtime rate = ") + stdHours, 2, 8, 1);
  PrintText(50, 190, QStringLiteral("Standard overtime rate = ") + x + Shown(StdOvertimeRate), 2, 8, 1);
  PrintText(50, 210, QStringLiteral("No. hours overtime @ higher overtime rate = ") + highHours, 5, 8, 1);
  PrintText(50, 230, QStringLiteral("Higher overtime rate = ") + x + Shown(HighOvertimeRate), 5, 8, 1);
  PrintTextRight(580, 270,
                 QStringLiteral("Normal weekly wage = basic Hours ") + x +
                     QStringLiteral(" normal hourly rate = ") + Money(normalWage),
                 12, 7, 1);
  PrintTextRight(580, 290,
                 QStringLiteral("Overtime at std. rate = standard overtime rate ") + x +
                     QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate = ") +
                     PayText(stdPay),
                 2, 7, 1);
  PrintTextRight(580, 310,
                 QStringLiteral("Overtime at higher rate = higher overtime rate ") + x +
                     QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate = ") +
                     PayText(highPay),
                 5, 7, 1);
  int16_t totalWidth = 1;
  PrintTextRight(580, 335, Money(totalWage), 1, 7, totalWidth);
  PrintTextRight(static_cast<int16_t>(575 - totalWidth), 335, QStringLiteral("Total wage for week = "), 1, 7,
                 1);
  // A rule over the total, as wide as the total.
  DrawLine(12, 580, 330, 0, -totalWidth, 0, 1, QString());
  PrintText(
      50, 380,
      QStringLiteral("Excluding deductions made for National Insurance, Income Tax etc, by the employer."), 0,
      7, 0);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Gross monthy income"), 9, FlagTrue, Fv(Salary),
                QStringLiteral("12"), 0);
  CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + Money(grossMonthly));
  CalcLine(10, 50,
           QStringLiteral("Nett monthly income = ") + Fv(grossMonthly) + QStringLiteral(" - ") +
               Fv(Deductions) + QStringLiteral(" = ") + Money(netMonthly));
  DrawLine(0, 10, 80, 0, 400, 0, 9, QString());
  CalcLine(10, 100,
           QStringLiteral("Normal weekly wage = ") + Shown(BasicHours) + " " + x + " " + Money(HourlyRate) +
               QStringLiteral(" = ") + Money(normalWage));
  CalcLine(10, 125,
           QStringLiteral("Overtime pay at standard rate = ") + Shown(StdOvertimeRate) + " " + x + " " +
               stdHours + " " + x + " " + Money(HourlyRate) + QStringLiteral(" = ") + PayText(stdPay));
  CalcLine(10, 150,
           QStringLiteral("Overtime pay at higher rate = ") + Shown(HighOvertimeRate) + " " + x + " " +
               highHours + " " + x + " " + Money(HourlyRate) + QStringLiteral(" = ") + PayText(highPay));
  CalcLine(10, 175,
           QStringLiteral("Total wage for week = ") + Fv(normalWage) + QStringLiteral(" + ") + Fv(stdPay) +
               QStringLiteral(" + ") + Fv(highPay) + QStringLiteral(" = ") + Money(totalWage));
}

void PersonalFinance::VatPage() {
  setPageCaption(QStringLiteral("VAT (Value Added Tax)."));
  Calcbox->setHeightPx(100);

  VatAmount = Derive([&] { return static_cast<double>(ProductCost) / 100.0 * VatRate; });
  TotalCost = Derive([&] { return static_cast<double>(ProductCost) + VatAmount; });
  const QString x = MultiplySign();

  DrawDivider(25, 11);
  PrintText(50, 50, QStringLiteral("Cost of product or service = ") + Money(ProductCost), 1, 8, 1);
  PrintText(50, 75, QStringLiteral("VAT is charged at ") + Shown(VatRate) + QStringLiteral("%"), 12, 8, 1);
  DrawDivider(115, 11);
  PrintFraction(50, 180, 8, QStringLiteral("Amount of VAT to be added"), 9, FlagTrue,
                QStringLiteral("Cost of product or service"), QStringLiteral("100"), 1);
  PrintText(PenXAfter(10), 180, x + QStringLiteral(" VAT rate"), 9, 8, 1);
  PrintText(212, 220, QStringLiteral("VAT = ") + Money(VatAmount), 9, 8, 1);
  PrintText(50, 260, QStringLiteral("Total cost = Cost of product or service + VAT = ") + Money(TotalCost), 2,
            8, 1);
  DrawDivider(330, 11);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Amount of VAT to be added"), 9, FlagTrue, Fv(ProductCost),
                QStringLiteral("100"), 0);
  CalcLine(PenXAfter(10), 25, x + " " + Fv(VatRate) + QStringLiteral(" = ") + Money(VatAmount));
  CalcLine(10, 60,
           QStringLiteral("Total cost = ") + Fv(ProductCost) + QStringLiteral(" + ") + Fv(VatAmount) +
               QStringLiteral(" = ") + Money(TotalCost));
}

void PersonalFinance::HirePurchasePage() {
  setPageCaption(QStringLiteral("Hire Purchase and Credit."));
  Calcbox->setHeightPx(167);

  const float deposit = Derive([&] { return static_cast<double>(CashPrice) / 100.0 * DepositPercent; });
  const float repaymentTotal = Derive([&] { return static_cast<double>(Months) * Repayment; });
  const float creditPrice = Derive([&] { return static_cast<double>(deposit) + repaymentTotal; });
  const float saving = Derive([&] { return static_cast<double>(creditPrice) - CashPrice; });
  const QString x = MultiplySign();

  DrawDivider(25, 14);
  PrintText(50, 50, QStringLiteral("Cash Price of product = ") + Money(CashPrice), 4, 8, 1);
  PrintText(50, 75, QStringLiteral("Percentage Deposit = ") + Shown(DepositPercent) + QStringLiteral("%"), 5,
            8, 1);
  PrintText(50, 100, QStringLiteral("Monthly Repayment = ") + Money(Repayment), 6, 8, 1);
  PrintText(50, 125, QStringLiteral("No. of Monthly Repayments = ") + Shown(Months), 3, 8, 1);
  DrawDivider(160, 14);
  PrintFraction(50, 200, 10, QStringLiteral("Deposit"), 9, FlagTrue, QStringLiteral("cash price of product"),
                QStringLiteral("100"), 1);
  PrintText(PenXAfter(10), 200, x + QStringLiteral(" percentage deposit = ") + Money(deposit), 9, 10, 1);
  PrintText(50, 240,
            QStringLiteral("Total of repayments = No. months ") + x + QStringLiteral(" repayment = ") +
                Money(repaymentTotal),
            2, 10, 1);
  PrintText(50, 280, QStringLiteral("Credit price = deposit + total of repayments = ") + Money(creditPrice),
            12, 10, 1);
  PrintText(50, 320, QStringLiteral("Saving for cash payment = credit price - cash price = ") + Money(saving),
            1, 10, 1);
  DrawDivider(360, 14);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Deposit"), 9, FlagTrue, Fv(CashPrice), QStringLiteral("100"), 0);
  CalcLine(PenXAfter(10), 25, x + " " + Fv(DepositPercent) + QStringLiteral(" = ") + Money(deposit));
  CalcLine(10, 50,
           QStringLiteral("Total of repayments = ") + Fv(Months) + " " + x + " " + Fv(Repayment) +
               QStringLiteral(" = ") + Money(repaymentTotal));
  CalcLine(10, 75,
           QStringLiteral("Credit price = ") + Fv(deposit) + QStringLiteral(" + ") + Fv(repaymentTotal) +
               QStringLiteral(" = ") + Money(creditPrice));
  CalcLine(10, 100,
           QStringLiteral("Saving for cash payment = ") + Fv(creditPrice) + QStringLiteral(" - ") +
               Fv(CashPrice) + QStringLiteral(" = ") + Money(saving));
}

void PersonalFinance::SimpleInterestPage() {
  setPageCaption(QStringLiteral("Simple Interest."));
  Calcbox->setHeightPx(100);

  // The years as the page shows them; a negative number of years reads back as negative.
  const QString years = Shown(Years);
  const float interest = Derive([&] {
    return static_cast<double>(ShownNumber(years)) * (static_cast<double>(Principal) * Rate) / 100.0;
  });
  const float endValue = Derive([&] { return static_cast<double>(interest) + Principal; });
  const QString x = MultiplySign();

  DrawDivider(25, 13);
  PrintText(50, 50, QStringLiteral("Amount Invested (Principal) = ") + Money(Principal), 1, 8, 1);
  PrintText(50, 75, QStringLiteral("Interest per annum (Rate) = ") + Shown(Rate) + QStringLiteral("%"), 2, 8,
            1);
  PrintText(50, 100, QStringLiteral("Period of Investment (Years) = ") + years, 3, 8, 1);
  DrawDivider(125, 13);
  PrintFraction(100, 180, 10, QStringLiteral("Simple Interest"), 12, FlagTrue,
                QStringLiteral("Principal ") + x + QStringLiteral(" Rate ") + x + QStringLiteral(" Years"),
                QStringLiteral("100"), 1);
  PrintText(PenXAfter(10), 180, QStringLiteral(" = ") + Money(interest), 12, 10, 1);
  PrintText(100, 240,
            QStringLiteral("End of year ") + years + QStringLiteral(". = principal + simple interest = ") +
                Money(endValue),
            5, 10, 1);
  DrawDivider(295, 13);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Simple Interest"), 9, FlagTrue,
                Fv(Principal) + " " + x + " " + Fv(Rate) + " " + x + " " + Fv(Years), QStringLiteral("100"),
                0);
  CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + Money(interest));
  CalcLine(10, 60,
           QStringLiteral("End of year ") + years + QStringLiteral(". = ") + Fv(Principal) +
               QStringLiteral(" + ") + Fv(interest) + QStringLiteral(" = ") + Money(endValue));
}

void PersonalFinance::CurrencyPage() {
  setPageCaption(QStringLiteral("Foreign Currency Conversion."));
  Calcbox->setHeightPx(100);

  const float dollars = Derive([&] { return static_cast<double>(Sterling) * ExchangeRate; });
  const QString x = MultiplySign();

  DrawDivider(25, 10);
  PrintText(50, 50, QStringLiteral("Currency in Sterling = ") + Money(Sterling), 3, 8, 1);
  PrintText(50, 75, QStringLiteral("US dollar exchange rate ") + Shown(ExchangeRate), 9, 8, 1);
  DrawDivider(115, 10);
  PrintText(
      100, 150,
      QStringLiteral("US Dollars = Sterling ") + x + QStringLiteral(" exchange rate = $") + Shown(dollars), 4,
      10, 1);
  DrawDivider(250, 10);
  // The check shows the division back and, as its result, the amount the page started from.
  PrintFraction(50, 300, 8, QStringLiteral("Check from US dollars back to sterling"), 0, FlagTrue,
                QStringLiteral("$") + Fv(dollars), Fv(ExchangeRate), 0);
  PrintText(PenXAfter(10), 300, QStringLiteral(" = ") + Money(Sterling), 0, 8, 0);

  beginCalcPage();
  CalcLine(10, 25,
           QStringLiteral("US Dollars = ") + Fv(Sterling) + " " + x + " " + Fv(ExchangeRate) +
               QStringLiteral(" = $") + Shown(dollars));
}

void PersonalFinance::IncomeTaxPage() {
  setPageCaption(QStringLiteral("Income Tax."));
  Calcbox->setHeightPx(200);

  AnnualIncome = Derive([&] { return static_cast<double>(Income) * 12.0; });
  const float taxableIncome = Derive([&] { return static_cast<double>(AnnualIncome) - Allowances; });
  // Each band taxes only the part of the taxable income that falls in it, so that no tax is
  // ever negative.
  TaxBands bands;
  Step([&] { bands = SplitTaxableIncome(taxableIncome, Allowances, LowTaxBand); });
  const float lowerTax = Derive([&] { return static_cast<double>(bands.lowerTaxed) / 100.0 * LowTaxRate; });
  const float higherTax =
      Derive([&] { return static_cast<double>(bands.higherTaxed) / 100.0 * HighTaxRate; });
  const float totalTax = Derive([&] { return static_cast<double>(lowerTax) + higherTax; });
  const QString x = MultiplySign();
  const QString lowRate = Shown(LowTaxRate), highRate = Shown(HighTaxRate);

  DrawDivider(10, 7);
  PrintText(50, 20, QStringLiteral("Monthly Income = ") + Money(Income), 4, 8, 1);
  PrintText(50, 50, QStringLiteral("Personal Tax Allowance = ") + Money(Allowances), 3, 8, 1);
  PrintText(50, 80, QStringLiteral("Lower Tax Rate = ") + lowRate + QStringLiteral("%"), 9, 8, 1);
  PrintText(50, 110, QStringLiteral("Lower Tax Band = ") + Money(LowTaxBand), 9, 8, 1);
  PrintText(50, 140, QStringLiteral("Higher Tax Rate = ") + highRate + QStringLiteral("%"), 6, 8, 1);
  DrawDivider(165, 7);
  PrintText(
      70, 190,
      QStringLiteral("Annual income = monthly income ") + x + QStringLiteral(" 12 = ") + Money(AnnualIncome),
      5, 8, 1);
  PrintText(70, 220,
            QStringLiteral("Taxable income = annual income - personal allowance = ") + Money(taxableIncome),
            1, 8, 1);
  PrintFraction(70, 250, 8, QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), 12, FlagTrue,
                QStringLiteral("lower tax band - personal allowances"), QStringLiteral("100"), 1);
  PrintText(PenXAfter(10), 250, x + QStringLiteral(" lower tax rate = ") + Money(lowerTax), 12, 8, 1);
  PrintFraction(70, 290, 8, QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), 2, FlagTrue,
                QStringLiteral("taxable income - lower tax band"), QStringLiteral("100"), 1);
  PrintText(PenXAfter(10), 290, x + QStringLiteral(" Higher tax rate = ") + Money(higherTax), 2, 8, 1);
  PrintText(70, 320,
            QStringLiteral("Tax payable per annum = tax @ ") + lowRate + QStringLiteral("% + tax @ ") +
                highRate + QStringLiteral("% = ") + Money(totalTax),
            0, 8, 1);
  DrawDivider(360, 7);

  beginCalcPage();
  CalcLine(10, 25,
           QStringLiteral("Annual income = ") + Fv(Income) + " " + x + QStringLiteral(" 12 = ") +
               Money(AnnualIncome));
  CalcLine(10, 50,
           QStringLiteral("Taxable income = ") + Fv(AnnualIncome) + QStringLiteral(" -  ") + Fv(Allowances) +
               QStringLiteral(" = ") + Money(taxableIncome));
  // Where a band taxes less than its formula's stretch, the amount actually taxed is shown.
  const float lowerStretch = Derive([&] { return static_cast<double>(LowTaxBand) - Allowances; });
  const float higherStretch = Derive([&] { return static_cast<double>(taxableIncome) - LowTaxBand; });
  const QString lowerTaxed = bands.lowerTaxed == lowerStretch
                                 ? Fv(LowTaxBand) + QStringLiteral(" - ") + Fv(Allowances)
                                 : Fv(bands.lowerTaxed);
  const QString higherTaxed = bands.higherTaxed == higherStretch
                                  ? Fv(taxableIncome) + QStringLiteral(" - ") + Fv(LowTaxBand)
                                  : Fv(bands.higherTaxed);
  PrintFraction(10, 85, 8, QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), 9, FlagTrue, lowerTaxed,
                QStringLiteral("100"), 0);
  CalcLine(PenXAfter(10), 85, x + " " + Fv(LowTaxRate) + QStringLiteral(" = ") + Money(lowerTax));
  PrintFraction(10, 120, 8, QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), 9, FlagTrue,
                higherTaxed, QStringLiteral("100"), 0);
  CalcLine(PenXAfter(10), 120, x + " " + Fv(HighTaxRate) + QStringLiteral(" = ") + Money(higherTax));
  CalcLine(10, 150,
           QStringLiteral("Tax payable per annum = ") + Fv(lowerTax) + QStringLiteral(" + ") + Fv(higherTax) +
               QStringLiteral(" = ") + Money(totalTax));
}

}  // namespace zv
