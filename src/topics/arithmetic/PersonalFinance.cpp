#include "topics/arithmetic/PersonalFinance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PictureBox.h"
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

// An amount the page derives, exactly to the penny at any size; empty when it cannot be formed,
// and the lines that use it are left out.
using Amount = std::optional<ExactDecimal>;

// A typed value as the decimal it was typed as.
ExactDecimal Typed(double value) { return ExactDecimal::Of(value); }

// An amount paid in pence from the amount worked exactly; PenceSign(worked) stands before it.
Amount InPence(const Amount& worked) {
  return DeriveFrom<ExactDecimal>([&] { return Pence(*worked); }, worked);
}

// An overtime pay: money, or "0.00" for none.
QString PayText(const ExactDecimal& pay) { return pay.Sign() == 0 ? QStringLiteral("0.00") : MoneyText(pay); }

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

// A line of the page that shows an amount: at `size`, or smaller where a long amount (money is
// written with every figure) would take it past the page's right edge; where even the smallest
// size would, it ends at the edge on a row of its own under `y`.
void PrintAmountLine(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t bold) {
  constexpr int16_t smallest = 5;
  int16_t weight = bold;
  const int16_t fitting = FittingSize(text, PageRight() - x, size, std::min(size, smallest), bold);
  if (FitsOnRow(text, fitting, bold, x))
    PrintText(x, y, text, colour, fitting, weight);
  else
    PrintTextRight(static_cast<int16_t>(PageRight()), static_cast<int16_t>(y + 15), text, colour, smallest,
                   weight);
}

// A calculation page's working after the fraction just printed at y, `lead` then `result`: on its
// row where it fits, else the result on the row under it from the left. Returns the y of the
// row the result took.
int16_t ResultAfterFraction(int16_t y, const QString& lead, const QString& result) {
  const auto x = PenXAfter(10);
  if (FitsOnRow(lead + result, 8, Regular, x)) {
    CalcLine(x, y, lead + result);
    return y;
  }
  if (!lead.isEmpty()) CalcLine(x, y, lead);
  const auto under = static_cast<int16_t>(y + 25);
  CalcLine(10, under, result);
  return under;
}

// A line of working from the left at y, `sum` then `result`: the result under the sum's first
// 23 characters where the whole passes the page, or where that is too long too, carried on over
// rows. Returns the y of its last row.
int16_t SumThenResult(int16_t y, const QString& sum, const QString& result) {
  if (FitsOnRow(sum, 8, Regular, 10) &&
      FitsOnRow(result, 8, Regular, 10 + SubSupWidth(sum.left(23), 8, Regular)))
    return static_cast<int16_t>(CalcLineWrapping(10, y, sum, result, 23) ? y + 20 : y);
  return CalcLineWithinPage(10, y, sum + result);
}

// The wages page's hours and rates, each pair in the colour of its line of pay.
void printHoursAndRates(double basicHours, double hourlyRate, const QString& stdHours, double stdRate,
                        const QString& highHours, double highRate) {
  const QString x = MultiplySign();
  PrintParagraph(50, 130, 20,
                 {QStringLiteral("No. hours in a basic working week = ") + TypedValueText(basicHours),
                  QStringLiteral("Normal hourly rate = ") + TypedMoneyText(hourlyRate)},
                 12, 8, Bold);
  PrintParagraph(50, 170, 20,
                 {QStringLiteral("No. hours overtime @ standard overtime rate = ") + stdHours,
                  QStringLiteral("Standard overtime rate = ") + x + TypedValueText(stdRate)},
                 2, 8, Bold);
  PrintParagraph(50, 210, 20,
                 {QStringLiteral("No. hours overtime @ higher overtime rate = ") + highHours,
                  QStringLiteral("Higher overtime rate = ") + x + TypedValueText(highRate)},
                 5, 8, Bold);
}

// What the higher rate taxes, as the income tax page's formula names it: the taxable income less
// the lower band, or where the taxable income does not pass the band, the part of it above the
// band, which is nothing (the taxable income less the band is then negative, and a negative
// amount taxed is no £0.00).
QString HigherBandWords(const ExactDecimal& taxableIncome, const ExactDecimal& lowTaxBand) {
  return taxableIncome < lowTaxBand ? QStringLiteral("taxable income above lower tax band")
                                    : QStringLiteral("taxable income - lower tax band");
}

// The calculation box at its base height, or taller where the lines reach `lastRow`.
void CalcboxReaching(PictureBox& box, int16_t height, int16_t lastRow) {
  box.setHeightPx(std::max<int>(height, lastRow + 30));
  SizeCalcbox();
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
               // A count of months or years cannot be negative: -3 months made the total repaid
               // and the credit price negative.
               {"Months", &P::Months, 24, integer, Value, Magnitude()},
           }},
          {tools,
           {},
           {
               {"Principal", &P::Principal, 15000, money, Money},
               {"Rate %", &P::Rate, 4.5, decimal, Value, AtMost(100)},
               {"Years", &P::Years, 8, integer, Value, Magnitude()},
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
  // The signs before the amounts the penny may round: gross monthly, normal wage, the two overtimes,
  // net monthly.
  QString grossSign, normalSign, stdSign, highSign, netSign;
  // The gross monthly income as the net's working takes it: the amount where the penny leaves it
  // exact, else the division it is worked from ("17500 ÷ 12").
  QString grossOperand;
};

// The wages page's calculations page.
void PersonalFinance::drawWagesCalcPage(const WageSums& s) {
  beginCalcPage();
  // The monthly lines; a result too long for its row goes under it, moving what follows down.
  int16_t lastRow = 25;
  if (s.grossMonthly) {
    PrintFraction(10, 25, 8, QStringLiteral("Gross monthly income"), 9, FlagTrue, TypedValueText(Salary),
                  QStringLiteral("12"), Regular);
    lastRow = ResultAfterFraction(25, QString(), s.grossSign + MoneyText(*s.grossMonthly));
  }
  if (s.grossMonthly && s.netMonthly)
    lastRow =
        CalcLineWithinPage(10, static_cast<int16_t>(lastRow + 25),
                           QStringLiteral("Nett monthly income = ") + s.grossOperand + QStringLiteral(" - ") +
                               TypedValueText(Deductions) + s.netSign + MoneyText(*s.netMonthly));
  const auto ruleY = std::max<int16_t>(80, static_cast<int16_t>(lastRow + 20));
  DrawLine(0, 10, ruleY, 0, 400, 0, 9, QString());
  // The weekly lines, 25 apart; one carried on over further rows moves the lines after it down.
  lastRow = static_cast<int16_t>(ruleY - 5);
  const auto weeklyLine = [&lastRow](int16_t y, const QString& text) {
    lastRow = CalcLineWithinPage(10, std::max<int16_t>(y, static_cast<int16_t>(lastRow + 25)), text);
  };
  if (s.normalWage)
    weeklyLine(100, QStringLiteral("Normal weekly wage = ") + TypedValueText(BasicHours) + Times() +
                        TypedMoneyText(HourlyRate) + s.normalSign + MoneyText(*s.normalWage));
  if (s.stdPay)
    weeklyLine(125, QStringLiteral("Overtime pay at standard rate = ") + TypedValueText(StdOvertimeRate) +
                        Times() + s.stdHours + Times() + TypedMoneyText(HourlyRate) + s.stdSign +
                        PayText(*s.stdPay));
  if (s.highPay)
    weeklyLine(150, QStringLiteral("Overtime pay at higher rate = ") + TypedValueText(HighOvertimeRate) +
                        Times() + s.highHours + Times() + TypedMoneyText(HourlyRate) + s.highSign +
                        PayText(*s.highPay));
  if (s.totalWage)
    weeklyLine(175, QStringLiteral("Total wage for week = ") + ValueText(*s.normalWage) +
                        QStringLiteral(" + ") + ValueText(*s.stdPay) + QStringLiteral(" + ") +
                        ValueText(*s.highPay) + QStringLiteral(" = ") + MoneyText(*s.totalWage));
}

void PersonalFinance::WagesPage() {
  setPageCaption(QStringLiteral("Wages and Salaries."));
  Calcbox->setHeightPx(234);

  // Pay is in pence, as a payslip's: each line worked exactly (the month to twenty places), then
  // paid to the penny, "≈" where that rounds it; the total from the lines as written. The net
  // income is worked from the exact month, not the rounded one (99999.999 ÷ 12 - 99999.999 is
  // -91666.66575), and paid to the penny too.
  const Amount grossWorked =
      Derive<ExactDecimal>([&] { return Typed(Salary).DividedBy(ExactDecimal::Whole(12), 20); });
  const Amount grossMonthly = InPence(grossWorked);
  const Amount netWorked = DeriveFrom<ExactDecimal>(
      [&] { return MoneyWithinSingle(*grossWorked - Typed(Deductions)); }, grossWorked);
  const Amount netMonthly = InPence(netWorked);
  const Amount normalWorked = Derive<ExactDecimal>([&] { return Typed(BasicHours) * Typed(HourlyRate); });
  const Amount normalWage = InPence(normalWorked);
  // Overtime is paid on the hours as typed, as the basic hours are (7.126 was shown and paid as 7.13).
  const QString stdHours = TypedValueText(StdOvertimeHours), highHours = TypedValueText(HighOvertimeHours);
  const Amount stdWorked = Derive<ExactDecimal>(
      [&] { return Typed(ShownNumber(stdHours)) * Typed(StdOvertimeRate) * Typed(HourlyRate); });
  const Amount stdPay = InPence(stdWorked);
  const Amount highWorked = Derive<ExactDecimal>(
      [&] { return Typed(ShownNumber(highHours)) * Typed(HighOvertimeRate) * Typed(HourlyRate); });
  const Amount highPay = InPence(highWorked);
  const Amount totalWage = DeriveFrom<ExactDecimal>(
      [&] { return MoneyWithinSingle(*normalWage + *stdPay + *highPay); }, normalWage, stdPay, highPay);
  const QString x = MultiplySign();

  PrintText(50, 20, QStringLiteral("Annual Salary = ") + TypedMoneyText(Salary), 9, 8, Bold);
  if (grossMonthly) {
    PrintFraction(50, 50, 8, QStringLiteral("Gross monthly income"), 9, FlagTrue,
                  QStringLiteral("Annual Salary"), QStringLiteral("12"), Bold);
    PrintAmountLine(PenXAfter(10), 50, PenceSign(grossWorked) + MoneyText(*grossMonthly), 9, 8, Bold);
  }
  if (netMonthly)
    PrintAmountLine(50, 80,
                    QStringLiteral("Net monthly income = Gross monthly Income - deductions") +
                        PenceSign(netWorked) + MoneyText(*netMonthly),
                    9, 8, Bold);
  DrawDivider(110, 6);
  printHoursAndRates(BasicHours, HourlyRate, stdHours, StdOvertimeRate, highHours, HighOvertimeRate);
  // The lines of pay end at 580; long amounts set all three a size smaller, to start on the page.
  const QString normalLine = QStringLiteral("Normal weekly wage = basic Hours ") + x +
                             QStringLiteral(" normal hourly rate") + PenceSign(normalWorked) +
                             MoneyText(normalWage.value_or(ExactDecimal()));
  const QString stdLine = QStringLiteral("Overtime at std. rate = standard overtime rate ") + x +
                          QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate") +
                          PenceSign(stdWorked) + PayText(stdPay.value_or(ExactDecimal()));
  const QString highLine = QStringLiteral("Overtime at higher rate = higher overtime rate ") + x +
                           QStringLiteral(" hours ") + x + QStringLiteral(" normal hourly rate") +
                           PenceSign(highWorked) + PayText(highPay.value_or(ExactDecimal()));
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

  drawWagesCalcPage({grossMonthly, netMonthly, normalWage, stdPay, highPay, totalWage, stdHours, highHours,
                     PenceSign(grossWorked), PenceSign(normalWorked), PenceSign(stdWorked),
                     PenceSign(highWorked), PenceSign(netWorked),
                     grossMonthly && *grossMonthly == *grossWorked
                         ? ValueText(*grossMonthly)
                         : TypedValueText(Salary) + DividedBy() + QStringLiteral("12")});
}

void PersonalFinance::VatPage() {
  setPageCaption(QStringLiteral("VAT (Value Added Tax)."));
  Calcbox->setHeightPx(100);

  // The VAT is charged in pence; the total is the cost and the VAT as written, in pence too where
  // a cost typed with a third decimal gives it one (12.345 + 0.84 ≈ £13.19).
  const Amount vatWorked =
      Derive<ExactDecimal>([&] { return Typed(ProductCost).Shifted(-2) * Typed(VatRate); });
  const Amount vat = InPence(vatWorked);
  const Amount totalWorked =
      DeriveFrom<ExactDecimal>([&] { return MoneyWithinSingle(Typed(ProductCost) + *vat); }, vat);
  const Amount total = InPence(totalWorked);
  VatAmount = vat ? vat->ToDouble() : 0.0;
  TotalCost = total ? total->ToDouble() : 0.0;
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
  if (vat)
    PrintAmountLine(212, 220, QStringLiteral("VAT") + PenceSign(vatWorked) + MoneyText(*vat), 9, 8, Bold);
  if (total)
    PrintAmountLine(50, 260,
                    QStringLiteral("Total cost = Cost of product or service + VAT") + PenceSign(totalWorked) +
                        MoneyText(*total),
                    2, 8, Bold);
  DrawDivider(330, 11);

  beginCalcPage();
  int16_t lastRow = 25;
  if (vat) {
    PrintFraction(10, 25, 8, QStringLiteral("Amount of VAT to be added"), 9, FlagTrue,
                  TypedValueText(ProductCost), QStringLiteral("100"), Regular);
    lastRow =
        ResultAfterFraction(25, x + " " + TypedValueText(VatRate), PenceSign(vatWorked) + MoneyText(*vat));
  }
  if (total)
    lastRow = CalcLineWithinPage(10, std::max<int16_t>(60, static_cast<int16_t>(lastRow + 35)),
                                 QStringLiteral("Total cost = ") + TypedValueText(ProductCost) +
                                     QStringLiteral(" + ") + ValueText(*vat) + PenceSign(totalWorked) +
                                     MoneyText(*total));
  CalcboxReaching(*Calcbox, 100, lastRow);
}

void PersonalFinance::HirePurchasePage() {
  setPageCaption(QStringLiteral("Hire Purchase and Credit."));
  Calcbox->setHeightPx(167);

  // The deposit and the repayments are paid in pence; the credit price is their sum as written; the
  // saving is in pence too where a cash price typed with a third decimal gives it one.
  const Amount depositWorked =
      Derive<ExactDecimal>([&] { return Typed(CashPrice).Shifted(-2) * Typed(DepositPercent); });
  const Amount deposit = InPence(depositWorked);
  const Amount repaymentsWorked =
      Derive<ExactDecimal>([&] { return Typed(static_cast<double>(Months)) * Typed(Repayment); });
  const Amount repaymentTotal = InPence(repaymentsWorked);
  const Amount creditPrice = DeriveFrom<ExactDecimal>(
      [&] { return MoneyWithinSingle(*deposit + *repaymentTotal); }, deposit, repaymentTotal);
  const Amount savingWorked = DeriveFrom<ExactDecimal>(
      [&] { return MoneyWithinSingle(*creditPrice - Typed(CashPrice)); }, creditPrice);
  const Amount saving = InPence(savingWorked);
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
    PrintAmountLine(
        PenXAfter(10), 200,
        x + QStringLiteral(" percentage deposit") + PenceSign(depositWorked) + MoneyText(*deposit), 9, 10,
        Bold);
  }
  if (repaymentTotal)
    PrintAmountLine(50, 240,
                    QStringLiteral("Total of repayments = No. months ") + x + QStringLiteral(" repayment") +
                        PenceSign(repaymentsWorked) + MoneyText(*repaymentTotal),
                    2, 10, Bold);
  if (creditPrice)
    PrintAmountLine(
        50, 280, QStringLiteral("Credit price = deposit + total of repayments = ") + MoneyText(*creditPrice),
        12, 10, Bold);
  if (saving)
    PrintAmountLine(50, 320,
                    QStringLiteral("Saving for cash payment = credit price - cash price") +
                        PenceSign(savingWorked) + MoneyText(*saving),
                    1, 10, Bold);
  DrawDivider(360, 14);

  beginCalcPage();
  // The lines 25 apart; one carried on over further rows moves the lines after it down.
  int16_t lastRow = 25;
  const auto next = [&lastRow](int16_t y) {
    return std::max<int16_t>(y, static_cast<int16_t>(lastRow + 25));
  };
  if (deposit) {
    PrintFraction(10, 25, 8, QStringLiteral("Deposit"), 9, FlagTrue, TypedValueText(CashPrice),
                  QStringLiteral("100"), Regular);
    lastRow = ResultAfterFraction(25, x + " " + TypedValueText(DepositPercent),
                                  PenceSign(depositWorked) + MoneyText(*deposit));
  }
  if (repaymentTotal)
    lastRow = CalcLineWithinPage(10, next(50),
                                 QStringLiteral("Total of repayments = ") + TypedValueText(Months) + Times() +
                                     TypedValueText(Repayment) + PenceSign(repaymentsWorked) +
                                     MoneyText(*repaymentTotal));
  if (creditPrice)
    lastRow =
        CalcLineWithinPage(10, next(75),
                           QStringLiteral("Credit price = ") + ValueText(*deposit) + QStringLiteral(" + ") +
                               ValueText(*repaymentTotal) + QStringLiteral(" = ") + MoneyText(*creditPrice));
  if (saving) {
    const QString sum = QStringLiteral("Saving for cash payment = ") + ValueText(*creditPrice) +
                        QStringLiteral(" - ") + TypedValueText(CashPrice);
    lastRow = SumThenResult(next(100), sum, PenceSign(savingWorked) + MoneyText(*saving));
  }
  CalcboxReaching(*Calcbox, 167, lastRow);
}

void PersonalFinance::SimpleInterestPage() {
  setPageCaption(QStringLiteral("Simple Interest."));
  Calcbox->setHeightPx(100);

  // The years as the page shows them; a negative number of years reads back as negative.
  const QString years = ValueText(Years);
  // The interest is paid in pence; the end value is the principal and the interest as written, in
  // pence too where a principal typed with a third decimal gives it one.
  const Amount interestWorked = Derive<ExactDecimal>(
      [&] { return Typed(ShownNumber(years)) * Typed(Principal) * Typed(Rate).Shifted(-2); });
  const Amount interest = InPence(interestWorked);
  const Amount endWorked =
      DeriveFrom<ExactDecimal>([&] { return MoneyWithinSingle(*interest + Typed(Principal)); }, interest);
  const Amount endValue = InPence(endWorked);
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
    PrintAmountLine(PenXAfter(10), 180, PenceSign(interestWorked) + MoneyText(*interest), 12, 10, Bold);
  }
  if (endValue)
    PrintAmountLine(100, 240,
                    QStringLiteral("End of year ") + years +
                        QStringLiteral(". = principal + simple interest") + PenceSign(endWorked) +
                        MoneyText(*endValue),
                    5, 10, Bold);
  DrawDivider(295, 13);

  beginCalcPage();
  int16_t lastRow = 25;
  if (interest) {
    PrintFraction(10, 25, 8, QStringLiteral("Simple Interest"), 9, FlagTrue,
                  TypedValueText(Principal) + Times() + TypedValueText(Rate) + Times() + ValueText(Years),
                  QStringLiteral("100"), 0);
    lastRow = ResultAfterFraction(25, QString(), PenceSign(interestWorked) + MoneyText(*interest));
  }
  if (endValue)
    lastRow = CalcLineWithinPage(10, std::max<int16_t>(60, static_cast<int16_t>(lastRow + 35)),
                                 QStringLiteral("End of year ") + years + QStringLiteral(". = ") +
                                     TypedValueText(Principal) + QStringLiteral(" + ") +
                                     ValueText(*interest) + PenceSign(endWorked) + MoneyText(*endValue));
  CalcboxReaching(*Calcbox, 100, lastRow);
}

void PersonalFinance::CurrencyPage() {
  setPageCaption(QStringLiteral("Foreign Currency Conversion."));
  Calcbox->setHeightPx(100);

  // The product exactly, and where it holds more than cents, to the cent beside it.
  const Amount dollars =
      Derive<ExactDecimal>([&] { return MoneyWithinSingle(Typed(Sterling) * Typed(ExchangeRate)); });
  const QString dollarText =
      dollars ? QStringLiteral("$") + ValueText(*dollars) +
                    (dollars->Places() > 2 ? QStringLiteral(" ") + AboutEqualSign() + QStringLiteral(" $") +
                                                 dollars->Rounded(2).Digits(2)
                                           : QString())
              : QString();
  const QString x = MultiplySign();

  DrawDivider(25, 10);
  PrintText(50, 50, QStringLiteral("Currency in Sterling = ") + TypedMoneyText(Sterling), 3, 8, Bold);
  PrintText(50, 75, QStringLiteral("US dollar exchange rate ") + TypedValueText(ExchangeRate), 9, 8, Bold);
  DrawDivider(115, 10);
  if (dollars)
    PrintAmountLine(
        100, 150,
        QStringLiteral("US Dollars = Sterling ") + x + QStringLiteral(" exchange rate = ") + dollarText, 4,
        10, Bold);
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
    PrintFraction(50, 300, 8, QStringLiteral("Check from US dollars back to sterling"), 0, FlagTrue,
                  QStringLiteral("$") + ValueText(*dollars), TypedValueText(ExchangeRate), Regular);
    PrintAmountLine(PenXAfter(10), 300, QStringLiteral(" = ") + TypedMoneyText(Sterling), 0, 8, Regular);
  }

  beginCalcPage();
  if (dollars)
    CalcboxReaching(
        *Calcbox, 100,
        CalcLineWithinPage(10, 25,
                           QStringLiteral("US Dollars = ") + TypedValueText(Sterling) + Times() +
                               TypedValueText(ExchangeRate) + QStringLiteral(" = ") + dollarText));
}

// What the income tax page works out: it shows each on the page, then works it on the calculations page.
struct PersonalFinance::TaxSums {
  Amount annual, taxableIncome;
  std::optional<TaxBands> bands;
  Amount lowerTax, higherTax, totalTax;
  QString lowRate, highRate;                               // the two rates as the page shows them
  QString annualSign, lowerSign, higherSign, taxableSign;  // before the amounts the penny may round
};

// The income tax page's calculations page.
void PersonalFinance::drawIncomeTaxCalcPage(const TaxSums& s) {
  const QString x = MultiplySign();
  beginCalcPage();
  // A line carried on over further rows moves the lines after it down.
  int16_t lastRow = 25;
  if (s.annual)
    lastRow = CalcLineWithinPage(10, 25,
                                 QStringLiteral("Annual income = ") + TypedValueText(Income) + " " + x +
                                     QStringLiteral(" 12") + s.annualSign + MoneyText(*s.annual));
  const auto taxableY = std::max<int16_t>(50, static_cast<int16_t>(lastRow + 25));
  // An income within the allowance leaves nothing taxable, not a negative taxable income.
  // The sentence runs on to a second row where a long allowance would pass the page.
  if (s.taxableIncome && s.taxableIncome->Sign() < 0) {
    const QStringList rows = LinesWithinRoom(QStringLiteral("Taxable income = ") + MoneyText(ExactDecimal()) +
                                                 QStringLiteral(": ") + ValueText(*s.annual) +
                                                 QStringLiteral(" is within the allowance of ") +
                                                 TypedValueText(Allowances) + QStringLiteral("."),
                                             PageRight() - 10, 8, Regular);
    for (qsizetype i = 0; i < rows.size(); ++i)
      CalcLine(10, static_cast<int16_t>(taxableY + 12 * i), rows[i]);
    lastRow = static_cast<int16_t>(taxableY + 12 * (rows.size() - 1));
  } else if (s.taxableIncome) {
    lastRow = CalcLineWithinPage(10, taxableY,
                                 QStringLiteral("Taxable income = ") + ValueText(*s.annual) +
                                     QStringLiteral(" -  ") + TypedValueText(Allowances) + s.taxableSign +
                                     MoneyText(*s.taxableIncome));
  }
  // Each band's numerator is the amount it taxes; the higher band's is its formula where the
  // taxable income reaches beyond the band. A band's line too long for the page has its tax on
  // the row under it, the rows after it moved down, and the page grows to the last row.
  struct BandLine {
    int16_t y;
    QString prefix, numerator, rate, tax;
  };
  std::vector<BandLine> lines;
  if (s.lowerTax)
    lines.push_back({85, QStringLiteral("Tax @ ") + s.lowRate + QStringLiteral("%"),
                     ValueText(s.bands->lowerTaxed), x + " " + TypedValueText(LowTaxRate),
                     s.lowerSign + MoneyText(*s.lowerTax)});
  if (s.higherTax) {
    const Amount higherStretch =
        Derive<ExactDecimal>([&] { return MoneyWithinSingle(*s.taxableIncome - Typed(LowTaxBand)); });
    const QString higherTaxed =
        higherStretch && s.bands->higherTaxed == *higherStretch
            ? ValueText(*s.taxableIncome) + QStringLiteral(" - ") + TypedValueText(LowTaxBand)
            : ValueText(s.bands->higherTaxed);
    lines.push_back({120, QStringLiteral("Tax @ ") + s.highRate + QStringLiteral("%"), higherTaxed,
                     x + " " + TypedValueText(HighTaxRate), s.higherSign + MoneyText(*s.higherTax)});
  }
  auto down = static_cast<int16_t>(std::max(0, lastRow - 50));
  for (const BandLine& line : lines) {
    const auto y = static_cast<int16_t>(line.y + down);
    PrintFraction(10, y, 8, line.prefix, 9, FlagTrue, line.numerator, QStringLiteral("100"), Regular);
    lastRow = ResultAfterFraction(y, line.rate, line.tax);
    down = static_cast<int16_t>(down + lastRow - y);
  }
  if (s.totalTax)
    lastRow = CalcLineWithinPage(10, static_cast<int16_t>(150 + down),
                                 QStringLiteral("Tax payable per annum = ") + ValueText(*s.lowerTax) +
                                     QStringLiteral(" + ") + ValueText(*s.higherTax) + QStringLiteral(" = ") +
                                     MoneyText(*s.totalTax));
  CalcboxReaching(*Calcbox, 200, lastRow);
}

void PersonalFinance::IncomeTaxPage() {
  setPageCaption(QStringLiteral("Income Tax."));
  Calcbox->setHeightPx(200);

  // The annual income is in pence; the taxable income is it less the allowances as typed, in pence
  // too where allowances typed with a third decimal give it one; the bands tax it as written.
  const Amount annualWorked = Derive<ExactDecimal>([&] { return Typed(Income) * ExactDecimal::Whole(12); });
  const Amount annual = InPence(annualWorked);
  AnnualIncome = annual ? annual->ToDouble() : 0.0;
  const Amount taxableWorked =
      DeriveFrom<ExactDecimal>([&] { return MoneyWithinSingle(*annual - Typed(Allowances)); }, annual);
  const Amount taxableIncome = InPence(taxableWorked);
  // The allowances come off the income once; each band then taxes only the part of the taxable
  // income that falls in it, so that every pound of it is taxed once and no tax is negative.
  std::optional<TaxBands> bands;
  if (taxableIncome)
    bands = Derive<TaxBands>([&] { return SplitTaxableIncome(*taxableIncome, Typed(LowTaxBand)); });
  // Each band's tax is in pence; the tax payable is their sum as written.
  const Amount lowerWorked =
      DeriveFrom<ExactDecimal>([&] { return bands->lowerTaxed.Shifted(-2) * Typed(LowTaxRate); }, bands);
  const Amount lowerTax = InPence(lowerWorked);
  const Amount higherWorked =
      DeriveFrom<ExactDecimal>([&] { return bands->higherTaxed.Shifted(-2) * Typed(HighTaxRate); }, bands);
  const Amount higherTax = InPence(higherWorked);
  const Amount totalTax = DeriveFrom<ExactDecimal>([&] { return MoneyWithinSingle(*lowerTax + *higherTax); },
                                                   lowerTax, higherTax);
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
    PrintAmountLine(70, 190,
                    QStringLiteral("Annual income = monthly income ") + x + QStringLiteral(" 12") +
                        PenceSign(annualWorked) + MoneyText(*annual),
                    5, 8, Bold);
  if (taxableIncome)
    PrintAmountLine(70, 220,
                    taxableIncome->Sign() < 0
                        ? QStringLiteral("Taxable income = ") + MoneyText(0.0) +
                              QStringLiteral(": the annual income is within the personal allowance.")
                        : QStringLiteral("Taxable income = annual income - personal allowance") +
                              PenceSign(taxableWorked) + MoneyText(*taxableIncome),
                    1, 8, Bold);
  if (lowerTax) {
    // The whole band is taxed once the taxable income reaches it, else the taxable income.
    const QString lowerStretch = bands->lowerTaxed == Typed(LowTaxBand) ? QStringLiteral("lower tax band")
                                                                        : QStringLiteral("taxable income");
    PrintFraction(70, 250, 8, QStringLiteral("Tax @ ") + lowRate + QStringLiteral("%"), 12, FlagTrue,
                  lowerStretch, QStringLiteral("100"), Bold);
    PrintAmountLine(PenXAfter(10), 250,
                    x + QStringLiteral(" lower tax rate") + PenceSign(lowerWorked) + MoneyText(*lowerTax), 12,
                    8, Bold);
  }
  if (higherTax) {
    PrintFraction(70, 290, 8, QStringLiteral("Tax @ ") + highRate + QStringLiteral("%"), 2, FlagTrue,
                  HigherBandWords(*taxableIncome, Typed(LowTaxBand)), QStringLiteral("100"), Bold);
    PrintAmountLine(PenXAfter(10), 290,
                    x + QStringLiteral(" Higher tax rate") + PenceSign(higherWorked) + MoneyText(*higherTax),
                    2, 8, Bold);
  }
  if (totalTax)
    PrintAmountLine(70, 320,
                    QStringLiteral("Tax payable per annum = tax @ ") + lowRate +
                        QStringLiteral("% + tax @ ") + highRate + QStringLiteral("% = ") +
                        MoneyText(*totalTax),
                    0, 8, Bold);
  DrawDivider(360, 7);

  drawIncomeTaxCalcPage({annual, taxableIncome, bands, lowerTax, higherTax, totalTax, lowRate, highRate,
                         PenceSign(annualWorked), PenceSign(lowerWorked), PenceSign(higherWorked),
                         PenceSign(taxableWorked)});
}

}  // namespace zv
