#include "topics/arithmetic/PersonalFinance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/arithmetic/MoneySums.h"

namespace zv {

namespace {

// An amount the page derives; empty when it cannot be formed, and the lines that use it are
// left out. A difference of amounts (or a sum that can come to nothing) is a MoneySum, so that
// an amount that comes to nothing shows as nothing, not as the residue of the double working.
using Amount = std::optional<double>;

// An overtime pay: money, or "0.00" for none.
QString PayText(double pay) { return pay == 0.0 ? QStringLiteral("0.00") : MoneyText(pay); }

// A line of working from x: `sum` then `result`; where the whole would run past the page, the
// result goes on the next line, starting under the sum's `under` characters. True when it did.
bool CalcLineWrapping(int16_t x, int16_t y, const QString& sum, const QString& result, int under) {
  if (FitsOnRow(sum + result, 8, Regular, x)) {
    CalcLine(x, y, sum + result);
    return false;
  }
  CalcLine(x, y, sum);
  CalcLine(static_cast<int16_t>(x + SubSupWidth(sum.left(under), 8, Regular)), static_cast<int16_t>(y + 20),
           result);
  return true;
}

}  // namespace

const SubTopicTable& PersonalFinance::SubTopics() const {
  using P = PersonalFinance;
  const QString money = QStringLiteral("Money."), decimal = QStringLiteral("Positive Decimal No."),
                integer = QStringLiteral("Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr LabelForm Money = LabelForm::Money, Value = LabelForm::Value;
  static const SubTopicTable table = {
      {
          {tools,
           {},
           {
               {"Salary", &P::Salary, 17500, money, Money},
               {"Deductions", &P::Deductions, 230.67, decimal, Money},
               {"Basic hrs.", &P::BasicHours, 37.5, decimal, Value},
               {"Hourly rate", &P::HourlyRate, 5.9, money, Money},
               {"Std OT hrs.", &P::StdOvertimeHours, 7, decimal, Value},
               {"Std OT rate", &P::StdOvertimeRate, 1.5, decimal, Value},
               {"High OT hrs.", &P::HighOvertimeHours, 5, decimal, Value},
               {"High OT rate", &P::HighOvertimeRate, 2, decimal, Value},
           }},
          {tools,
           {},
           {
               {"Product Cost", &P::ProductCost, 125.3, money, Money},
               {"VAT Rate %", &P::VatRate, 17.5, decimal, Value, AtMost(100)},
           }},
          {tools,
           {},
           {
               {"Cash Price", &P::CashPrice, 1475, money, Money},
               {"Deposit %", &P::DepositPercent, 12.5, decimal, Value, AtMost(100)},
               {"Repayment", &P::Repayment, 86.33, money, Money},
               {"Months", &P::Months, 24, integer, Value},
           }},
          {tools,
           {},
           {
               {"Principal", &P::Principal, 15000, money, Money},
               {"Rate %", &P::Rate, 4.5, decimal, Value, AtMost(100)},
               {"Years", &P::Years, 8, integer, Value},
           }},
          {tools,
           {},
           {
               {PoundSign() + QStringLiteral(" Sterling"), &P::Sterling, 250, money, Money},
               {"Exch. Rate", &P::ExchangeRate, 1.6, decimal, Value},
           }},
          {tools,
           {},
           {
               {"Income ", &P::Income, 1200, money, Money},
               {"Allowances", &P::Allowances, 4768, money, Money},
               {"Low tax %", &P::LowTaxRate, 23, decimal, Value, AtMost(100)},
               {"Low tax band", &P::LowTaxBand, 9200, money, Money},
               {"High tax %", &P::HighTaxRate, 40, decimal, Value, AtMost(100)},
           }},
      },
      DefaultsScope::SubTopicOnly,
  };
  return table;
}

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

// What the wages page works out: it shows each on the page, then works it on the calculations page.
struct PersonalFinance::WageSums {
  Amount grossMonthly, netMonthly, normalWage, stdPay, highPay, totalWage;
  QString stdHours, highHours;  // the overtime hours as the page shows them
};

// The wages page's calculations page.
void PersonalFinance::drawWagesCalcPage(const WageSums& s) {
  beginCalcPage();
  if (s.grossMonthly) {
    PrintFraction(10, 25, 8, QStringLiteral("Gross monthly income"), 9, FlagTrue, TypedValueText(Salary),
                  QStringLiteral("12"), Regular);
    CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + MoneyText(*s.grossMonthly));
  }
  if (s.grossMonthly && s.netMonthly)
    CalcLineWithinPage(10, 50,
                       QStringLiteral("Nett monthly income = ") + ValueText(*s.grossMonthly) +
                           QStringLiteral(" - ") + TypedValueText(Deductions) + QStringLiteral(" = ") +
                           MoneyText(*s.netMonthly));
  DrawLine(0, 10, 80, 0, 400, 0, 9, QString());
  // The weekly lines, 25 apart; one carried on over further rows moves the lines after it down.
  int16_t lastRow = 75;
  const auto weeklyLine = [&lastRow](int16_t y, const QString& text) {
    lastRow = CalcLineWithinPage(10, std::max<int16_t>(y, static_cast<int16_t>(lastRow + 25)), text);
  };
  if (s.normalWage)
    weeklyLine(100, QStringLiteral("Normal weekly wage = ") + TypedValueText(BasicHours) + Times() +
                        TypedMoneyText(HourlyRate) + QStringLiteral(" = ") + MoneyText(*s.normalWage));
  if (s.stdPay)
    weeklyLine(125, QStringLiteral("Overtime pay at standard rate = ") + TypedValueText(StdOvertimeRate) +
                        Times() + s.stdHours + Times() + TypedMoneyText(HourlyRate) + QStringLiteral(" = ") +
                        PayText(*s.stdPay));
  if (s.highPay)
    weeklyLine(150, QStringLiteral("Overtime pay at higher rate = ") + TypedValueText(HighOvertimeRate) +
                        Times() + s.highHours + Times() + TypedMoneyText(HourlyRate) + QStringLiteral(" = ") +
                        PayText(*s.highPay));
  if (s.totalWage)
    weeklyLine(175, QStringLiteral("Total wage for week = ") + ValueText(*s.normalWage) +
                        QStringLiteral(" + ") + ValueText(*s.stdPay) + QStringLiteral(" + ") +
                        ValueText(*s.highPay) + QStringLiteral(" = ") + MoneyText(*s.totalWage));
}

void PersonalFinance::WagesPage() {
  setPageCaption(QStringLiteral("Wages and Salaries."));
  Calcbox->setHeightPx(234);

  // Pay is in pence, as a payslip's: each line of pay is rounded to the penny, and the net
  // income and the week's total are worked from the lines as written.
  const Amount grossMonthly = Derive([&] { return Pence(static_cast<double>(Salary) / 12.0); });
  const Amount netMonthly = DeriveFrom([&] { return MoneySum(*grossMonthly - Deductions); }, grossMonthly);
  const Amount normalWage = Derive([&] { return Pence(static_cast<double>(BasicHours) * HourlyRate); });
  // Overtime is paid on the hours as typed, as the basic hours are (7.126 was shown and paid as 7.13).
  const QString stdHours = TypedValueText(StdOvertimeHours), highHours = TypedValueText(HighOvertimeHours);
  const Amount stdPay = Derive([&] { return Pence(ShownNumber(stdHours) * StdOvertimeRate * HourlyRate); });
  const Amount highPay =
      Derive([&] { return Pence(ShownNumber(highHours) * HighOvertimeRate * HourlyRate); });
  const Amount totalWage =
      DeriveFrom([&] { return MoneySum(*normalWage + *stdPay + *highPay); }, normalWage, stdPay, highPay);
  const QString x = MultiplySign();

  PrintText(50, 20, QStringLiteral("Annual Salary = ") + TypedMoneyText(Salary), 9, 8, Bold);
  if (grossMonthly) {
    PrintFraction(50, 50, 8, QStringLiteral("Gross monthly income"), 9, FlagTrue,
                  QStringLiteral("Annual Salary"), QStringLiteral("12"), Bold);
    PrintText(PenXAfter(10), 50, QStringLiteral(" = ") + MoneyText(*grossMonthly), 9, 8, Bold);
  }
  if (netMonthly)
    PrintText(
        50, 80,
        QStringLiteral("Net monthly income = Gross monthly Income - deductions = ") + MoneyText(*netMonthly),
        9, 8, Bold);
  DrawDivider(110, 6);
  PrintParagraph(50, 130, 20,
                 {QStringLiteral("No. hours in a basic working week = ") + TypedValueText(BasicHours),
                  QStringLiteral("Normal hourly rate = ") + TypedMoneyText(HourlyRate)},
                 12, 8, Bold);
  PrintParagraph(50, 170, 20,
                 {QStringLiteral("No. hours overtime @ standard overtime rate = ") + stdHours,
                  QStringLiteral("Standard overtime rate = ") + x + TypedValueText(StdOvertimeRate)},
                 2, 8, Bold);
  PrintParagraph(50, 210, 20,
                 {QStringLiteral("No. hours overtime @ higher overtime rate = ") + highHours,
                  QStringLiteral("Higher overtime rate = ") + x + TypedValueText(HighOvertimeRate)},
                 5, 8, Bold);
  // The lines of pay end at 580; long amounts set all three a size smaller, to start on the page.
  const QString normalLine = QStringLiteral("Normal weekly wage = basic Hours ") + x +
                             QStringLiteral(" normal hourly rate = ") + MoneyText(normalWage.value_or(0.0));
  const QString stdLine = QStringLiteral("Overtime at std. rate = standard overtime rate ") + x +
                          QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate = ") +
                          PayText(stdPay.value_or(0.0));
  const QString highLine = QStringLiteral("Overtime at higher rate = higher overtime rate ") + x +
                           QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate = ") +
                           PayText(highPay.value_or(0.0));
  const int16_t paySize = FittingSize(QStringList{normalLine, stdLine, highLine}, 580 - 10, 7, 5, Bold);
  if (normalWage) PrintTextRight(580, 270, normalLine, 12, paySize, Bold);
  if (stdPay) PrintTextRight(580, 290, stdLine, 2, paySize, Bold);
  if (highPay) PrintTextRight(580, 310, highLine, 5, paySize, Bold);
  if (totalWage) {
    int16_t totalWidth = Bold;  // bold on entry; the drawn width comes back
    PrintTextRight(580, 335, MoneyText(*totalWage), 1, 7, totalWidth);
    PrintTextRight(static_cast<int16_t>(575 - totalWidth), 335, QStringLiteral("Total wage for week = "), 1,
                   7, 1);
    // A rule over the total, as wide as the total.
    DrawLine(12, 580, 330, 0, -totalWidth, 0, 1, QString());
  }
  PrintText(
      50, 380,
      QStringLiteral("Excluding deductions made for National Insurance, Income Tax etc, by the employer."), 0,
      7, Regular);

  drawWagesCalcPage({grossMonthly, netMonthly, normalWage, stdPay, highPay, totalWage, stdHours, highHours});
}

void PersonalFinance::VatPage() {
  setPageCaption(QStringLiteral("VAT (Value Added Tax)."));
  Calcbox->setHeightPx(100);

  // The VAT is charged in pence; the total is the cost and the VAT as written.
  const Amount vat = Derive([&] { return Pence(static_cast<double>(ProductCost) / 100.0 * VatRate); });
  const Amount total = DeriveFrom([&] { return MoneySum(ProductCost + *vat); }, vat);
  VatAmount = vat.value_or(0.0);
  TotalCost = total.value_or(0.0);
  const QString x = MultiplySign();

  DrawDivider(25, 11);
  PrintText(50, 50, QStringLiteral("Cost of product or service = ") + TypedMoneyText(ProductCost), 1, 8,
            Bold);
  PrintText(50, 75, QStringLiteral("VAT is charged at ") + TypedValueText(VatRate) + QStringLiteral("%"), 12,
            8, Bold);
  DrawDivider(115, 11);
  PrintFraction(50, 180, 8, QStringLiteral("Amount of VAT to be added"), 9, FlagTrue,
                QStringLiteral("Cost of product or service"), QStringLiteral("100"), Bold);
  PrintText(PenXAfter(10), 180, x + QStringLiteral(" VAT rate"), 9, 8, Bold);
  if (vat) PrintText(212, 220, QStringLiteral("VAT = ") + MoneyText(*vat), 9, 8, Bold);
  if (total)
    PrintText(50, 260, QStringLiteral("Total cost = Cost of product or service + VAT = ") + MoneyText(*total),
              2, 8, Bold);
  DrawDivider(330, 11);

  beginCalcPage();
  bool wrapped = false;
  if (vat) {
    PrintFraction(10, 25, 8, QStringLiteral("Amount of VAT to be added"), 9, FlagTrue,
                  TypedValueText(ProductCost), QStringLiteral("100"), Regular);
    wrapped = CalcLineWrapping(PenXAfter(10), 25, x + " " + TypedValueText(VatRate),
                               QStringLiteral(" = ") + MoneyText(*vat), 0);
  }
  if (total)
    CalcLine(10, wrapped ? 70 : 60,
             QStringLiteral("Total cost = ") + TypedValueText(ProductCost) + QStringLiteral(" + ") +
                 ValueText(*vat) + QStringLiteral(" = ") + MoneyText(*total));
}

void PersonalFinance::HirePurchasePage() {
  setPageCaption(QStringLiteral("Hire Purchase and Credit."));
  Calcbox->setHeightPx(167);

  // The deposit and the repayments are paid in pence; the credit price is their sum as written.
  const Amount deposit =
      Derive([&] { return Pence(static_cast<double>(CashPrice) / 100.0 * DepositPercent); });
  const Amount repaymentTotal = Derive([&] { return Pence(static_cast<double>(Months) * Repayment); });
  const Amount creditPrice =
      DeriveFrom([&] { return MoneySum(*deposit + *repaymentTotal); }, deposit, repaymentTotal);
  const Amount saving = DeriveFrom([&] { return MoneySum(*creditPrice - CashPrice); }, creditPrice);
  const QString x = MultiplySign();

  DrawDivider(25, 14);
  PrintText(50, 50, QStringLiteral("Cash Price of product = ") + TypedMoneyText(CashPrice), 4, 8, Bold);
  PrintText(50, 75,
            QStringLiteral("Percentage Deposit = ") + TypedValueText(DepositPercent) + QStringLiteral("%"), 5,
            8, Bold);
  PrintText(50, 100, QStringLiteral("Monthly Repayment = ") + TypedMoneyText(Repayment), 6, 8, Bold);
  PrintText(50, 125, QStringLiteral("No. of Monthly Repayments = ") + TypedValueText(Months), 3, 8, Bold);
  DrawDivider(160, 14);
  if (deposit) {
    PrintFraction(50, 200, 10, QStringLiteral("Deposit"), 9, FlagTrue,
                  QStringLiteral("cash price of product"), QStringLiteral("100"), Bold);
    PrintText(PenXAfter(10), 200, x + QStringLiteral(" percentage deposit = ") + MoneyText(*deposit), 9, 10,
              Bold);
  }
  if (repaymentTotal)
    PrintText(50, 240,
              QStringLiteral("Total of repayments = No. months ") + x + QStringLiteral(" repayment = ") +
                  MoneyText(*repaymentTotal),
              2, 10, Bold);
  if (creditPrice)
    PrintText(50, 280,
              QStringLiteral("Credit price = deposit + total of repayments = ") + MoneyText(*creditPrice), 12,
              10, Bold);
  if (saving)
    PrintText(50, 320,
              QStringLiteral("Saving for cash payment = credit price - cash price = ") + MoneyText(*saving),
              1, 10, Bold);
  DrawDivider(360, 14);

  beginCalcPage();
  if (deposit) {
    PrintFraction(10, 25, 8, QStringLiteral("Deposit"), 9, FlagTrue, TypedValueText(CashPrice),
                  QStringLiteral("100"), Regular);
    CalcLine(PenXAfter(10), 25,
             x + " " + TypedValueText(DepositPercent) + QStringLiteral(" = ") + MoneyText(*deposit));
  }
  if (repaymentTotal)
    CalcLine(10, 50,
             QStringLiteral("Total of repayments = ") + TypedValueText(Months) + Times() +
                 TypedValueText(Repayment) + QStringLiteral(" = ") + MoneyText(*repaymentTotal));
  if (creditPrice)
    CalcLine(10, 75,
             QStringLiteral("Credit price = ") + ValueText(*deposit) + QStringLiteral(" + ") +
                 ValueText(*repaymentTotal) + QStringLiteral(" = ") + MoneyText(*creditPrice));
  if (saving)
    CalcLineWrapping(10, 100,
                     QStringLiteral("Saving for cash payment = ") + ValueText(*creditPrice) +
                         QStringLiteral(" - ") + TypedValueText(CashPrice),
                     QStringLiteral(" = ") + MoneyText(*saving), 23);
}

void PersonalFinance::SimpleInterestPage() {
  setPageCaption(QStringLiteral("Simple Interest."));
  Calcbox->setHeightPx(100);

  // The years as the page shows them; a negative number of years reads back as negative.
  const QString years = ValueText(Years);
  // The interest is paid in pence; the end value is the principal and the interest as written.
  const Amount interest =
      Derive([&] { return Pence(ShownNumber(years) * (static_cast<double>(Principal) * Rate) / 100.0); });
  const Amount endValue = DeriveFrom([&] { return MoneySum(*interest + Principal); }, interest);
  const QString x = MultiplySign();

  DrawDivider(25, 13);
  PrintText(50, 50, QStringLiteral("Amount Invested (Principal) = ") + TypedMoneyText(Principal), 1, 8, Bold);
  PrintText(50, 75,
            QStringLiteral("Interest per annum (Rate) = ") + TypedValueText(Rate) + QStringLiteral("%"), 2, 8,
            1);
  PrintText(50, 100, QStringLiteral("Period of Investment (Years) = ") + years, 3, 8, Bold);
  DrawDivider(125, 13);
  if (interest) {
    PrintFraction(100, 180, 10, QStringLiteral("Simple Interest"), 12, FlagTrue,
                  QStringLiteral("Principal ") + x + QStringLiteral(" Rate ") + x + QStringLiteral(" Years"),
                  QStringLiteral("100"), Bold);
    PrintText(PenXAfter(10), 180, QStringLiteral(" = ") + MoneyText(*interest), 12, 10, Bold);
  }
  if (endValue)
    PrintText(100, 240,
              QStringLiteral("End of year ") + years + QStringLiteral(". = principal + simple interest = ") +
                  MoneyText(*endValue),
              5, 10, Bold);
  DrawDivider(295, 13);

  beginCalcPage();
  if (interest) {
    PrintFraction(10, 25, 8, QStringLiteral("Simple Interest"), 9, FlagTrue,
                  TypedValueText(Principal) + Times() + TypedValueText(Rate) + Times() + ValueText(Years),
                  QStringLiteral("100"), 0);
    CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + MoneyText(*interest));
  }
  if (endValue)
    CalcLine(10, 60,
             QStringLiteral("End of year ") + years + QStringLiteral(". = ") + TypedValueText(Principal) +
                 QStringLiteral(" + ") + ValueText(*interest) + QStringLiteral(" = ") + MoneyText(*endValue));
}

void PersonalFinance::CurrencyPage() {
  setPageCaption(QStringLiteral("Foreign Currency Conversion."));
  Calcbox->setHeightPx(100);

  const Amount dollars = Derive([&] { return static_cast<double>(Sterling) * ExchangeRate; });
  const QString x = MultiplySign();

  DrawDivider(25, 10);
  PrintText(50, 50, QStringLiteral("Currency in Sterling = ") + TypedMoneyText(Sterling), 3, 8, Bold);
  PrintText(50, 75, QStringLiteral("US dollar exchange rate ") + TypedValueText(ExchangeRate), 9, 8, Bold);
  DrawDivider(115, 10);
  if (dollars)
    PrintText(100, 150,
              QStringLiteral("US Dollars = Sterling ") + x + QStringLiteral(" exchange rate = $") +
                  ValueText(*dollars),
              4, 10, Bold);
  DrawDivider(250, 10);
  // The check shows the division back and, as its result, the amount the page started from; at a
  // rate of 0 there is no way back, a division by 0 having no value.
  if (dollars && ExchangeRate == 0) {
    PrintText(50, 300,
              QStringLiteral("Check back to sterling: none, as ") +
                  DivisionByZeroWords(QStringLiteral("the rate")) + '.',
              0, 8, Regular);
  } else if (dollars) {
    // The dollars with every decimal the product holds, so that the division gives the typed
    // amount back exactly.
    const int places = std::min(TypedPlaces(Sterling) + TypedPlaces(ExchangeRate), 15);
    PrintFraction(50, 300, 8, QStringLiteral("Check from US dollars back to sterling"), 0, FlagTrue,
                  QStringLiteral("$") + TypedValueText(Round(*dollars, places)), TypedValueText(ExchangeRate),
                  Regular);
    PrintText(PenXAfter(10), 300, QStringLiteral(" = ") + TypedMoneyText(Sterling), 0, 8, Regular);
  }

  beginCalcPage();
  if (dollars)
    CalcLine(10, 25,
             QStringLiteral("US Dollars = ") + TypedValueText(Sterling) + Times() +
                 TypedValueText(ExchangeRate) + QStringLiteral(" = $") + ValueText(*dollars));
}

// What the income tax page works out: it shows each on the page, then works it on the calculations page.
struct PersonalFinance::TaxSums {
  Amount annual, taxableIncome;
  std::optional<TaxBands> bands;
  Amount lowerTax, higherTax, totalTax;
  QString lowRate, highRate;  // the two rates as the page shows them
};

// The income tax page's calculations page.
void PersonalFinance::drawIncomeTaxCalcPage(const TaxSums& s) {
  const QString x = MultiplySign();
  beginCalcPage();
  if (s.annual)
    CalcLine(10, 25,
             QStringLiteral("Annual income = ") + TypedValueText(Income) + " " + x +
                 QStringLiteral(" 12 = ") + MoneyText(*s.annual));
  // An income within the allowance leaves nothing taxable, not a negative taxable income.
  // The sentence runs on to a second row where a long allowance would pass the page.
  if (s.taxableIncome && *s.taxableIncome < 0) {
    const QStringList rows = LinesWithinRoom(
        QStringLiteral("Taxable income = ") + MoneyText(0.0) + QStringLiteral(": ") + ValueText(*s.annual) +
            QStringLiteral(" is within the allowance of ") + TypedValueText(Allowances) + QStringLiteral("."),
        PageRight() - 10, 8, Regular);
    for (qsizetype i = 0; i < rows.size(); ++i) CalcLine(10, static_cast<int16_t>(50 + 12 * i), rows[i]);
  } else if (s.taxableIncome)
    CalcLine(10, 50,
             QStringLiteral("Taxable income = ") + ValueText(*s.annual) + QStringLiteral(" -  ") +
                 TypedValueText(Allowances) + QStringLiteral(" = ") + MoneyText(*s.taxableIncome));
  // Each band's numerator is the amount it taxes; the higher band's is its formula where the
  // taxable income reaches beyond the band. A band's line too long for the page has its tax on
  // the row under it, the rows after it moved down, and the page grows by the rows added.
  struct BandLine {
    int16_t y;
    QString prefix, numerator, rate, tax;
  };
  std::vector<BandLine> lines;
  if (s.lowerTax)
    lines.push_back({85, QStringLiteral("Tax @ ") + s.lowRate + QStringLiteral("%"),
                     TypedValueText(s.bands->lowerTaxed), x + " " + TypedValueText(LowTaxRate),
                     QStringLiteral(" = ") + MoneyText(*s.lowerTax)});
  if (s.higherTax) {
    const Amount higherStretch = Derive([&] { return MoneySum(*s.taxableIncome - LowTaxBand); });
    const QString higherTaxed =
        s.bands->higherTaxed == higherStretch
            ? ValueText(*s.taxableIncome) + QStringLiteral(" - ") + TypedValueText(LowTaxBand)
            : TypedValueText(s.bands->higherTaxed);
    lines.push_back({120, QStringLiteral("Tax @ ") + s.highRate + QStringLiteral("%"), higherTaxed,
                     x + " " + TypedValueText(HighTaxRate), QStringLiteral(" = ") + MoneyText(*s.higherTax)});
  }
  const auto wraps = [](const BandLine& line) {
    return !FitsOnRow(
        FractionWidth(8, line.prefix, FlagTrue, line.numerator, QStringLiteral("100"), Regular) +
            SubSupWidth(line.rate + line.tax, 8, Regular),
        20);
  };
  const auto wrapped = static_cast<int16_t>(std::count_if(lines.begin(), lines.end(), wraps));
  if (wrapped > 0) {
    Calcbox->setHeightPx(200 + 20 * wrapped);
    SizeCalcbox();
  }
  int16_t down = 0;
  for (const BandLine& line : lines) {
    const auto y = static_cast<int16_t>(line.y + down);
    PrintFraction(10, y, 8, line.prefix, 9, FlagTrue, line.numerator, QStringLiteral("100"), Regular);
    if (CalcLineWrapping(PenXAfter(10), y, line.rate, line.tax, 0)) down = static_cast<int16_t>(down + 20);
  }
  if (s.totalTax)
    CalcLine(10, static_cast<int16_t>(150 + down),
             QStringLiteral("Tax payable per annum = ") + ValueText(*s.lowerTax) + QStringLiteral(" + ") +
                 ValueText(*s.higherTax) + QStringLiteral(" = ") + MoneyText(*s.totalTax));
}

void PersonalFinance::IncomeTaxPage() {
  setPageCaption(QStringLiteral("Income Tax."));
  Calcbox->setHeightPx(200);

  // The annual and the taxable income are in pence, as the bands tax them.
  const Amount annual = Derive([&] { return Pence(static_cast<double>(Income) * 12.0); });
  AnnualIncome = annual.value_or(0.0);
  const Amount taxableIncome = DeriveFrom([&] { return Pence(*annual - Allowances); }, annual);
  // The allowances come off the income once; each band then taxes only the part of the taxable
  // income that falls in it, so that every pound of it is taxed once and no tax is negative.
  std::optional<TaxBands> bands;
  if (taxableIncome) bands = Derive<TaxBands>([&] { return SplitTaxableIncome(*taxableIncome, LowTaxBand); });
  // Each band's tax is in pence; the tax payable is their sum as written.
  const Amount lowerTax =
      DeriveFrom([&] { return Pence(static_cast<double>(bands->lowerTaxed) / 100.0 * LowTaxRate); }, bands);
  const Amount higherTax =
      DeriveFrom([&] { return Pence(static_cast<double>(bands->higherTaxed) / 100.0 * HighTaxRate); }, bands);
  const Amount totalTax = DeriveFrom([&] { return MoneySum(*lowerTax + *higherTax); }, lowerTax, higherTax);
  const QString x = MultiplySign();
  const QString lowRate = TypedValueText(LowTaxRate), highRate = TypedValueText(HighTaxRate);

  DrawDivider(10, 7);
  PrintText(50, 20, QStringLiteral("Monthly Income = ") + TypedMoneyText(Income), 4, 8, Bold);
  PrintText(50, 50, QStringLiteral("Personal Tax Allowance = ") + TypedMoneyText(Allowances), 3, 8, Bold);
  PrintParagraph(50, 80, 30,
                 {QStringLiteral("Lower Tax Rate = ") + lowRate + QStringLiteral("%"),
                  QStringLiteral("Lower Tax Band = ") + TypedMoneyText(LowTaxBand)},
                 9, 8, Bold);
  PrintText(50, 140, QStringLiteral("Higher Tax Rate = ") + highRate + QStringLiteral("%"), 6, 8, Bold);
  DrawDivider(165, 7);
  if (annual)
    PrintText(
        70, 190,
        QStringLiteral("Annual income = monthly income ") + x + QStringLiteral(" 12 = ") + MoneyText(*annual),
        5, 8, Bold);
  if (taxableIncome)
    PrintText(70, 220,
              *taxableIncome < 0 ? QStringLiteral("Taxable income = ") + MoneyText(0.0) +
                                       QStringLiteral(": the annual income is within the personal allowance.")
                                 : QStringLiteral("Taxable income = annual income - personal allowance = ") +
                                       MoneyText(*taxableIncome),
              1, 8, Bold);
  if (lowerTax) {
    // The whole band is taxed once the taxable income reaches it, else the taxable income.
    const QString lowerStretch =
        bands->lowerTaxed == LowTaxBand ? QStringLiteral("lower tax band") : QStringLiteral("taxable income");
    PrintFraction(70, 250, 8, QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), 12, FlagTrue,
                  lowerStretch, QStringLiteral("100"), Bold);
    PrintText(PenXAfter(10), 250, x + QStringLiteral(" lower tax rate = ") + MoneyText(*lowerTax), 12, 8,
              Bold);
  }
  if (higherTax) {
    PrintFraction(70, 290, 8, QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), 2, FlagTrue,
                  QStringLiteral("taxable income - lower tax band"), QStringLiteral("100"), Bold);
    PrintText(PenXAfter(10), 290, x + QStringLiteral(" Higher tax rate = ") + MoneyText(*higherTax), 2, 8,
              Bold);
  }
  if (totalTax)
    PrintText(70, 320,
              QStringLiteral("Tax payable per annum = tax @ ") + lowRate + QStringLiteral("% + tax @ ") +
                  highRate + QStringLiteral("% = ") + MoneyText(*totalTax),
              0, 8, Bold);
  DrawDivider(360, 7);

  drawIncomeTaxCalcPage({annual, taxableIncome, bands, lowerTax, higherTax, totalTax, lowRate, highRate});
}

}  // namespace zv
