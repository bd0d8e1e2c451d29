#include "topics/arithmetic/Percentages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/arithmetic/MoneySums.h"

namespace zv {

Percentages::Percentages() : TopicWindow(QStringLiteral("Percentages"), QStringLiteral("PERCENTAGES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Percentages::SubTopics() const {
  using P = Percentages;
  const QString decimal = QStringLiteral("Positive Decimal No."),
                integer = QStringLiteral("Positive Integer No."), length = QStringLiteral("Length.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  constexpr LabelForm Value = LabelForm::Value, Length = LabelForm::Length;
  // The three money pages: the opening amount, the rate and the whole years. An item cannot lose
  // more than its whole value: a depreciation is at most 100 %.
  const auto money = [&](const char* start, const char* rate, double largestRate = LargestRate) {
    return SubTopicRow{
        tools | ToolCalculations,
        editor,
        {
            {QLatin1String(start) + PoundSign(), &P::StartValue, 1000, decimal, Value,
             MagnitudeAtMost(LargestPrincipal)},
            {QLatin1String(rate), &P::RatePercent, 5.5, decimal, Value, MagnitudeAtMost(largestRate)},
            {"Period years", &P::Years, 5, integer, Value, MagnitudeAtMost(8)},
        },
        20};
  };
  static const SubTopicTable table = {{
      {tools,
       editor,
       {{"Decimal Value", &P::ConvertValue, 14.0625, decimal, LabelForm::Decimals, MagnitudeAtMost(250)}},
       60},
      {tools, editor, {{"Percentage", &P::ConvertValue, 14.0625, decimal, Value, MagnitudeAtMost(100)}}, 60},
      {tools,
       editor,
       {
           {"Measure 1.", &P::Measure1, 12.56, length, Length, Magnitude()},
           {"Measure 2.", &P::Measure2, 13, length, Length, Magnitude()},
       }},
      {tools,
       editor,
       {
           {"Amount", &P::Amount, 24.69, decimal, Value, Magnitude()},
           // The change keeps its sign, and its box takes a minus: a decrease is a negative change.
           {"Change %", &P::ChangePercent, 16.5, QStringLiteral("Decimal No."), LabelForm::Percent,
            AtMost(100)},
       }},
      {tools,
       editor,
       {
           {"Actual Value", &P::ActualValue, 13.59, length, Length, Magnitude()},
           {"Correct Value", &P::CorrectValue, 13.5, length, Length, Magnitude()},
       }},
      money("Principal ", "Interest %"),
      money("Initial Cost ", "Appreciation %"),
      money("Initial Cost ", "Depreciation %", 100),
      {tools | ToolCalculations,
       editor,
       {
           {"Monitor", &P::MonitorFactor, 0.8, decimal, Value, MagnitudeAtMost(1)},
           {"Base Unit", &P::BaseUnitFactor, 0.95, decimal, Value, MagnitudeAtMost(1)},
           {"Keyboard", &P::KeyboardFactor, 0.75, decimal, Value, MagnitudeAtMost(1)},
           {"Printer", &P::PrinterFactor, 0.89, decimal, Value, MagnitudeAtMost(1)},
       }},
  }};
  return table;
}

void Percentages::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      DecimalToPercentagePage();
      break;
    case 1:
      PercentageToDecimalPage();
      break;
    case 2:
      MeasurementPercentagePage();
      break;
    case 3:
      PercentageChangePage();
      break;
    case 4:
      PercentageErrorPage();
      break;
    case 5:
      CompoundInterestPage();
      break;
    case 6:
      AppreciationPage();
      break;
    case 7:
      DepreciationPage();
      break;
    case 8:
      ProductOfPercentagesPage();
      break;
    default:
      break;
  }
}

// --- Conversions, change and error ---

namespace {

// A typed value times 10^shift in the signed text the conversions write (" 1406.25", " .140625"):
// its seven digits where they state it exactly, else every digit it was typed with, the point
// moved (12.3456789 % is " .123456789", not the seven digits' " .1234568").
QString shiftedSignedText(double typed, int shift) {
  const QString seven = SingleSignedText(ShiftedDecimal(typed, shift));
  const ExactDecimal exact = ExactDecimal::Of(typed).Shifted(shift);
  return ExactResultSign(exact, seven) == QStringLiteral(" = ") ? seven : OrdinaryFormText(typed, shift);
}

// A typed value as an operand: up to eight decimals as NumberText writes it ("0.5", "14.0625"),
// with more every decimal it was typed with.
QString typedOperandText(double typed) {
  return TypedPlaces(typed) > 8 ? TypedValueText(typed) : NumberText(typed, FlagFalse);
}

// A typed value as an operand after the blank a signed text puts before a number that is not
// negative (" 0.375", "-2.5"): the signed text itself wrote 0.375 as ".375" and 0.0000001 as
// "1 × 10⁻⁷".
QString typedSignedText(double typed) {
  return (typed < 0 ? QString() : QStringLiteral(" ")) + typedOperandText(typed);
}

// The change a percentage makes to an amount as "(x ÷ 100) × a = c" writes it from its figures: c
// with every decimal it has where NumberText's eight round it (12.345678 % of 12.345 is
// 1.5240739491, not 1.52407395), "≈" before it only where one too long for its digits is rounded;
// `exact` the change as written, which the new amount adds.
struct ChangeFigure {
  QString text, size, sign;
  std::optional<ExactDecimal> exact;
};

ChangeFigure changeFigure(double change, const QString& xText, const QString& aText) {
  ChangeFigure f{NumberText(change, FlagFalse), NumberText(std::fabs(change), FlagFalse),
                 QStringLiteral(" = "), std::nullopt};
  const std::optional<ExactDecimal> worked = Derive<ExactDecimal>([&] {
    return (ExactDecimal::Of(ShownNumber(xText)) * ExactDecimal::Of(ShownNumber(aText))).Shifted(-2);
  });
  if (!worked) return f;
  if (ExactResultSign(*worked, f.text) == QStringLiteral(" = ")) {
    f.exact = worked;
  } else if (worked->Digits().size() <= 21) {
    f.text = ValueText(*worked);
    f.size = ValueText(worked->Sign() < 0 ? -*worked : *worked);
    f.exact = worked;
  } else {
    f.sign = QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
  }
  return f;
}

}  // namespace

void Percentages::DecimalToPercentagePage() {
  setPageCaption(QStringLiteral("Decimal to Percentage."));
  const double d = ConvertValue;
  // The whole part (0 when it does not fit) and the fractional part, as percentages.
  const int16_t w = Derive<int16_t>([&] { return std::floor(d); }).value_or(0);
  const QString wholeText = SignedText(static_cast<int32_t>(w) * 100) + QStringLiteral("%");
  // Both with every digit typed: 249.999999 is 24999.9999 %, not the seven digits' 25000 %.
  const QString fractionText = Derive<QString>([&] {
                                 const ExactDecimal fraction = ExactDecimal::Of(d) - ExactDecimal::Whole(w);
                                 return shiftedSignedText(fraction.ToDouble(), 2) + QStringLiteral("%");
                               }).value_or(QString());
  const std::optional<QString> percentText = Derive<QString>([&] { return shiftedSignedText(d, 2); });
  const double fx = (d - static_cast<double>(w)) * 400.0;
  const std::optional<int16_t> fractionX = Derive<int16_t>([&] { return fx + 25.0; });

  // Times 100 % (a whole), so that the product is the percentage: 0.35 × 100% = 35%.
  PrintTextWidth(200, 10, typedOperandText(d) + Times() + QStringLiteral("100%"), 5, 10, Bold);
  PrintTextWidth(22, 135, QStringLiteral("0"), 12, 8, Regular);
  PrintTextWidth(420, 135, QStringLiteral("100%"), 12, 8, Regular);
  DrawBox(22, 152, 420, 20, 8, BoxKind::Filled);
  DrawBox(20, 150, 420, 20, 12, BoxKind::Filled);
  if (w != 0)
    PrintTextWidth(150, 50,
                   QStringLiteral("Made up from ") + wholeText + QStringLiteral(" + ") + fractionText, 6, 8,
                   Bold);
  if (percentText)
    PrintTextWidth(200, 30, QStringLiteral("= ") + *percentText + QStringLiteral("%"), 1, 10, Bold);
  PrintTextWidth(20, 188, QStringLiteral("Fractional part."), 9, 8, Regular);
  if (fractionX) PrintTextWidth(*fractionX, 175, fractionText, 9, 8, Regular);
  DrawLine(2, fx + 20.0, 175, 0, 0, 10, 9, BoxKind::Line);
  DrawBox(20, 150, fx, 20, 9, BoxKind::Filled);
  if (w == 0) return;

  DrawBox(22, 92, 420, 20, 8, BoxKind::Filled);
  DrawBox(20, 90, 420, 20, 14, BoxKind::Filled);
  PrintTextWidth(20, 75, QStringLiteral("Whole number part. = ") + wholeText, 4, 8, Regular);
  const double step = 420.0 / w;
  double x = 20;
  for (int i = 0; i < w; ++i) {
    DrawLine(0, x, 90, 0, 0, 20, 4, BoxKind::Line);
    x = static_cast<double>(x + step);
  }
  DrawBox(20, 90, 420, 20, 4, BoxKind::Outline);
  PrintTextWidth(20, 260, QStringLiteral("To convert multiply decimal No. by 100."), 5, 8, Bold);
  ExampleColumn(455, 230, {QStringLiteral("Decimal (a) = 1.475")}, 275,
                {QStringLiteral("% = a ") + MultiplySign() + QStringLiteral(" 100")});
}

void Percentages::PercentageToDecimalPage() {
  setPageCaption(QStringLiteral("Percentage To Decimal."));
  const double p = ConvertValue;
  // The percentage as typed, after the blank of a signed text (0.375 % was written ".375%" and
  // 0.000001 % "1 × 10⁻⁶%"), and its decimal with every digit typed (12.3456789 % was "12.34568%").
  const QString percentText = typedSignedText(p), decimalText = shiftedSignedText(p, -2);
  const double px = p * 4.2;
  const std::optional<int16_t> decimalX = Derive<int16_t>([&] { return px + 25.0; });

  PrintTextWidth(25, 135, QStringLiteral("0"), 2, 8, Regular);
  PrintTextWidth(425, 135, QStringLiteral("1.0"), 2, 8, Regular);
  DrawBox(22, 152, 420, 20, 8, BoxKind::Filled);
  DrawBox(20, 150, 420, 20, 2, BoxKind::Filled);
  PrintTextWidth(200, 20, QStringLiteral("Percentage = ") + percentText + QStringLiteral("%"), 9, 10, Bold);
  PrintTextWidth(200, 40, QStringLiteral("= ") + percentText + DividedBy() + QStringLiteral("100"), 6, 10,
                 Bold);
  PrintTextWidth(200, 60, QStringLiteral("= ") + decimalText, 12, 10, Bold);
  if (decimalX) PrintTextWidth(*decimalX, 175, decimalText, 12, 8, Regular);
  DrawLine(2, px + 20.0, 170, 0, 0, 15, 12, BoxKind::Line);
  DrawBox(20, 150, px, 20, 12, BoxKind::Filled);
  PrintTextWidth(20, 260, QStringLiteral("To convert, divide percentage figure by 100."), 6, 8, Bold);
  ExampleColumn(455, 230, {QStringLiteral("Percentage (y) = 25")}, 275, {QStringLiteral("% = y / 100")});
}

namespace {

// The ratio's row, going on from the division above it, and what it means: "≈" and "about" where
// the figure rounds the quotient of the typed measurements (12.56 ÷ 13 × 100 is 96.6153...; a
// double cannot tell 12.56 ÷ 999999999999999 × 100 from the 1.256 × 10⁻¹² written); the sentence
// 50 after the figure, or under it where a long figure would take it past the page.
void printRatioRow(double m1, double m2, double ratio) {
  const QString ratioText = ValueText(ratio);
  const QString sign = ExactQuotientSign(ExactDecimal::Of(m1).Shifted(2), ExactDecimal::Of(m2), ratioText);
  const bool rounded = sign.trimmed() != QStringLiteral("=");
  const int width = PrintTextWidth(150, 150, sign.mid(1) + ratioText + QStringLiteral("%"), 2, 10, Bold);
  const QString means = QStringLiteral("Means measure 1. is ") +
                        (rounded ? QStringLiteral("about ") : QString()) + ratioText +
                        QStringLiteral("% of measure 2.");
  if (FitsOnRow(means, 8, Regular, 150 + width + 50))
    PrintTextWidth(150 + width + 50, 150, means, 2, 8, Regular);
  else
    PrintTextWidth(150, 166, means, 2, 8, Regular);
}

// The sign and the figure of the measurements' difference: every decimal it holds, as the
// percentage after it is worked from it (13 - 12.345 = 0.655, not 0.65); past sixteen digits in
// standard form, after "≈" where that rounds it.
std::pair<QString, QString> differenceFigure(const ExactDecimal& difference) {
  const QString nearest = TypedValueText(difference.ToDouble());
  const QString nearestSign = ExactResultSign(difference, nearest);
  if (nearestSign != QStringLiteral(" = ") && std::fabs(difference.ToDouble()) < 1e16)
    return {QStringLiteral(" = "), ValueText(difference)};
  return {nearestSign, nearest};
}

}  // namespace

void Percentages::MeasurementPercentagePage() {
  setPageCaption(QStringLiteral("Measurement 1 as a Percentage of Measurement 2"));
  const double m1 = Measure1, m2 = Measure2;
  // A ratio times 100 % is its percentage; the editor's example multiplies by 100.
  const QString times100 = Times() + QStringLiteral("100"), timesPercent = times100 + QLatin1Char('%');
  // No ratio exists for a second measurement of 0, and no change for a first one of 0.
  const std::optional<double> ratio =
      Derive([&] { return static_cast<double>(checkedDivWithinSingle(m1, m2)) * 100.0; });
  const bool increase = m1 <= m2;
  const int32_t colour = increase ? 5 : 6;
  // The difference of two typed measurements, exactly: a double's is a digit out at fifteen
  // figures (12.56 - 0.123456789012345 is 12.436543210987655, not the double's ...656).
  const ExactDecimal difference =
      increase ? ExactDecimal::Of(m2) - ExactDecimal::Of(m1) : ExactDecimal::Of(m1) - ExactDecimal::Of(m2);
  const std::optional<double> change =
      Derive([&] { return static_cast<double>(checkedDivWithinSingle(difference.ToDouble(), m1)) * 100.0; });

  DrawDivider(50, 6);
  DrawDivider(235, 6);
  PrintTextWidth(150, 10, QStringLiteral("Measurement 1. = ") + TypedLengthText(m1), 1, 10, Bold);
  PrintTextWidth(150, 30, QStringLiteral("Measurement 2. = ") + TypedLengthText(m2), 9, 10, Bold);
  int end = PrintFractionEnd(50, 70, 10, QStringLiteral("Expressed as a fraction "), 4, true,
                             TypedLengthText(m1), TypedLengthText(m2), Bold);
  PrintTextWidth(end + 10, 70, timesPercent, 4, 10, Bold);
  // The measurements with every digit typed, as the fraction above writes them; a divisor in
  // standard form in brackets, since "12.56 ÷ 1 × 10⁻⁷" divides by 1 alone.
  PrintTextWidth(150, 110,
                 QStringLiteral("=  (") + typedSignedText(m1) + DividedBy() + QLatin1Char(' ') +
                     PoweredText(typedOperandText(m2)) + QStringLiteral(")") + timesPercent,
                 12, 10, Bold);
  if (ratio) {
    printRatioRow(m1, m2, *ratio);
  } else if (m2 == 0) {
    PrintTextWidth(150, 150,
                   QStringLiteral("None: ") + DivisionByZeroWords(QStringLiteral("measurement 2")) + '.', 2,
                   10, Bold);
  }

  PrintTextWidth(20, 188,
                 increase ? QStringLiteral("To find % increase, subtract the first")
                          : QStringLiteral("To find % decrease, subtract the second"),
                 colour, 7, Regular);
  PrintTextWidth(20, 200,
                 increase ? QStringLiteral("measurement from the second to find the")
                          : QStringLiteral("measurement from the first to find the"),
                 colour, 7, Regular);
  PrintTextWidth(20, 212, QStringLiteral("difference. Make this the numerator."), colour, 7, Regular);
  const double first = increase ? m2 : m1, second = increase ? m1 : m2;
  const auto [differenceSign, differenceText] = differenceFigure(difference);
  PrintTextWidth(300, 188,
                 QStringLiteral("Difference = ") + TypedValueText(first) + QStringLiteral(" - ") +
                     TypedValueText(second) + differenceSign + differenceText,
                 colour, 8, Regular);
  end = PrintFractionEnd(
      300, 210, 8, increase ? QStringLiteral("Percentage increase") : QStringLiteral("Percentage decrease"),
      colour, true, differenceText, TypedValueText(m1), Regular);
  if (change) {
    const QString changeText = ValueText(*change);
    PrintTextWidth(end + 10, 210,
                   MultiplySign() + QStringLiteral(" 100%") +
                       ExactQuotientSign(difference.Shifted(2), ExactDecimal::Of(m1), changeText) +
                       changeText + QStringLiteral("%"),
                   colour, 8, Regular);
  } else if (m1 == 0)
    PrintTextWidth(end + 10, 210, QStringLiteral(": none, ") + ShortDivisionByZeroWords() + '.', colour, 8,
                   Regular);

  end = PrintFractionEnd(20, 260, 10, QString(), 4, false, QStringLiteral("n"), QStringLiteral("d"), Bold);
  PrintTextWidth(end + 10, 260, timesPercent, 4, 10, Bold);
  // The rule and the example work measurement 1 over measurement 2, as the page does (they once
  // put the smaller over the larger, which the page does not do for 155 and 55).
  PrintTextWidth(20, 285, QStringLiteral("Make numerator (R1) measurement 1."), 4, 8, Bold);
  PrintTextWidth(20, 300, QStringLiteral("Denominator (R2) measurement 2 and multiply by 100."), 4, 8, Bold);
  ExampleColumn(505, 240, {QStringLiteral("a = 155 : b = 55")}, 279, {QStringLiteral("(a / b)") + times100});
}

void Percentages::PercentageChangePage() {
  setPageCaption(QStringLiteral("Percentage Change."));
  const double a = Amount, x = ChangePercent;
  const double c = (x / 100.0) * a;
  // The amount and the percentage as typed, every digit, since the working multiplies those: after
  // the signed text's blank where its seven digits are all the amount has (or past fifteen digits,
  // those seven).
  const QString aText = std::fabs(a) >= 1e15            ? SingleSignedText(a)
                        : Val(SingleSignedText(a)) == a ? typedSignedText(a)
                                                        : TypedValueText(a);
  const QString xText = typedOperandText(x);
  const ChangeFigure change = changeFigure(c, xText, aText);
  // The new amount: the sum of the two terms as written, with every figure it has (4477.41237 +
  // 447.741237 is 4925.153607, not the single's 4925.154); an overflow leaves its line out.
  const std::optional<QString> total = Derive<QString>([&] {
    checkedWithinSingle(c + a);
    const ExactDecimal sum = ExactDecimal::Of(ShownNumber(aText)) +
                             (change.exact ? *change.exact : ExactDecimal::Of(ShownNumber(change.text)));
    // With the blank a signed text puts before a number that is not negative.
    return (sum.Sign() < 0 ? QString() : QStringLiteral(" ")) + ValueText(sum);
  });

  DrawDivider(60, 11);
  DrawDivider(220, 11);
  PrintTextWidth(150, 15, QStringLiteral("Amount. = ") + aText.trimmed(), 2, 10, Bold);
  PrintTextWidth(150, 35, QStringLiteral("Percentage Change. = ") + xText + QStringLiteral("%"), 5, 10, Bold);
  int end = PrintFractionEnd(50, 80, 10, QStringLiteral("Expressed as a fraction"), 6, true, xText,
                             QStringLiteral("100"), Bold);
  PrintTextWidth(end + 10, 80, Times() + aText, 6, 10, Bold);
  const QString working = QStringLiteral("=  (") + xText + DividedBy() + QStringLiteral("100) ") +
                          MultiplySign() + QLatin1Char(' ') + aText + change.sign + change.text;
  // An increase is added to the amount, a decrease subtracted from it.
  const QString changeSum = (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + change.size;
  const QString newAmount =
      total ? change.sign.mid(1) + aText + changeSum + QStringLiteral(" = ") + *total : QString();
  // The two lines a step smaller together where a change's every decimal would take one past the page.
  const int16_t size = FittingSize(QStringList{working, newAmount}, PageRight() - 150, 10, 7, Bold);
  PrintTextWidth(150, 120, working, 1, size, Bold);
  if (total) PrintTextWidth(150, 160, newAmount, 12, size, Bold);
  end = PrintFractionEnd(20, 260, 10, QString(), 6, false, QStringLiteral("Percentage change"),
                         QStringLiteral("100"), Bold);
  PrintTextWidth(end + 10, 260, Times() + QStringLiteral("Amount "), 6, 10, Bold);
  PrintTextWidth(20, 290, QStringLiteral("Increases are added, decreases subtracted "), 8, 8, Bold);
  PrintTextWidth(20, 302, QStringLiteral("from original amount."), 8, 8, Bold);
  ExampleColumn(505, 240, {QStringLiteral("a = 230 : x = 52%")}, 279,
                {QStringLiteral("a + (x / 100) ") + MultiplySign() + QStringLiteral(" a")});
}

void Percentages::PercentageErrorPage() {
  setPageCaption(QStringLiteral("Percentage Error."));
  const double a = ActualValue, b = CorrectValue;
  // A ratio times 100 % is its percentage; the editor's example multiplies by 100.
  const QString times100 = Times() + QStringLiteral("100"), timesPercent = times100 + QLatin1Char('%');
  // A correct value of 0 has no percentage error: its line is left out.
  const std::optional<double> error =
      Derive([&] { return static_cast<double>(checkedDivWithinSingle(a - b, b)) * 100.0; });

  DrawDivider(60, 13);
  DrawDivider(220, 13);
  PrintTextWidth(150, 15, QStringLiteral("Actual Measurement. = ") + TypedLengthText(a), 1, 10, Bold);
  PrintTextWidth(150, 35, QStringLiteral("Correct Measurement. = ") + TypedLengthText(b), 5, 10, Bold);
  int end = PrintFractionEnd(50, 90, 10, QStringLiteral("Expressed as a fraction"), 9, true,
                             TypedLengthText(a) + QStringLiteral(" - ") + TypedLengthText(b),
                             TypedLengthText(b), Bold);
  PrintTextWidth(end + 10, 90, timesPercent, 9, 10, Bold);
  // The figure is signed by the typed measurements' exact quotient: a double cannot tell
  // (13.59 - 99.9999999999999) ÷ 99.9999999999999 × 100 (-86.40999999999998...) from -86.41.
  if (error) {
    const QString errorText = NumberText(*error, FlagFalse);
    PrintTextWidth(150, 130,
                   QStringLiteral("Error.") +
                       ExactQuotientSign((ExactDecimal::Of(a) - ExactDecimal::Of(b)).Shifted(2),
                                         ExactDecimal::Of(b), errorText) +
                       errorText + QStringLiteral("%"),
                   12, 10, Bold);
  } else if (b == 0)
    PrintParagraph(150, 130, 15,
                   LinesWithinRoom(QStringLiteral("None: ") +
                                       DivisionByZeroWords(QStringLiteral("the correct measurement")) + '.',
                                   PageRight() - 150, 10, Bold),
                   12, 10, Bold);
  end = PrintFractionEnd(20, 260, 8, QString(), 9, false,
                         QStringLiteral("Actual Measurement - Correct Measurement."),
                         QStringLiteral("Correct Measurement."), Bold);
  PrintTextWidth(end + 10, 260, timesPercent, 9, 8, Bold);
  PrintTextWidth(
      20, 295,
      QStringLiteral("Margin of error allowed usually ") + PlusMinusSign() + QStringLiteral(" percentage."),
      8, 8, Bold);
  ExampleColumn(505, 240, {QStringLiteral("a = 10.35cm : b = 10.26cm")}, 279,
                {QStringLiteral("((a - b) / b)") + times100});
}

// --- Interest, appreciation and depreciation ---

namespace {

// Where a text of the current page may end, in whole units.
int RightEdge() { return static_cast<int>(PageRight()); }

// The "=" between a year's label and its change, "≈" where the penny rounded the change.
QString yearSign(const MoneyYear& year) {
  return QStringLiteral(".  ") + (year.rounded ? AboutEqualSign() : QStringLiteral("=")) +
         QStringLiteral("  ");
}

// The formula's factor (100 + r) / 100 (or 100 - r) to the power of the whole years, exactly.
ExactDecimal PowerOf(const ExactDecimal& rate, bool add, int years) {
  const ExactDecimal hundred = ExactDecimal::Whole(100);
  const ExactDecimal factor = (add ? hundred + rate : hundred - rate).Shifted(-2);
  ExactDecimal power = ExactDecimal::Whole(1);
  for (int k = 0; k < years; ++k) power = power * factor;
  return power;
}

// The dividing rule and the header row of the three money pages.
void MoneyHeader(int ruleY, const char* rule, const std::array<QString, 3>& texts,
                 const std::array<int32_t, 3>& colours, int gap) {
  DrawMacro(10, static_cast<double>(ruleY), QString::fromLatin1(rule));
  // Long values set the texts closer, then a step smaller, to end within the page.
  const int room = RightEdge() - 20;
  const auto widths = [&](int16_t size) {
    int w = 0;
    for (const QString& t : texts) w += SubSupWidth(t, size, Bold);
    return w;
  };
  const int16_t size = FittingSize(widths, room - 20, 10, 8);
  const int spacing = std::clamp((room - widths(size)) / 2, 10, gap);
  int x = 20;
  for (int i = 0; i < 3; ++i) x += PrintTextWidth(x, 30, texts[i], colours[i], size, Bold) + spacing;
}

// The calculation page of the appreciation and depreciation pages: the value after n years.
void drawValueFormula(double p, double r, double years, const ExactDecimal& value, const QString& sign,
                      bool appreciation) {
  const int x0 = 10 + PrintTextWidth(10, 30,
                                     QStringLiteral("Value after n years  =    ") + TypedValueText(p) +
                                         QLatin1Char(' ') + MultiplySign(),
                                     9, 8, Regular);
  DrawCircle(0, static_cast<double>(x0 + 95), 40, 85, 9, 162 * RadiansPerDegree, 198 * RadiansPerDegree, 1.0);
  const int x1 = PrintFractionEnd(
      x0 + 10, 30, 8, QString(), 9, false,
      (appreciation ? QStringLiteral("100 + ") : QStringLiteral("100 - ")) + TypedValueText(r),
      QStringLiteral("100"), Regular);
  PrintTextWidth(x1 + 15, 15, ValueText(years), 9, 8, Regular);
  DrawCircle(0, static_cast<double>(x1 - 70), 40, 80, 9, 342 * RadiansPerDegree, 18 * RadiansPerDegree, 1.0);
  // A result that would run past the page stands under the line, ending at the page's edge.
  const QString result = sign + MoneyText(value);
  const int width = SubSupWidth(result, 8, Regular);
  const bool wraps = !FitsOnRow(width, x1 + 20, RightEdge());
  PrintTextWidth(wraps ? RightEdge() - width : x1 + 20, wraps ? 75 : 30, result, 9, 8, Regular);
}

// Under the calculation page's formula, where its one-step value and the year-by-year table's end
// value differ (1p, as 1250 at 12.5% over 4 years gives £2002.26 and £2002.25): why they do.
void explainPennyDifference(const ExactDecimal& formula, const ExactDecimal& tableClosing) {
  if (formula == tableClosing) return;
  PrintParagraph(
      10, 100, 15,
      {QStringLiteral("Worked in one step. The page rounds each year's amount to the penny,"),
       QStringLiteral("so its year-by-year value is ") + MoneyText(tableClosing) + QStringLiteral(".")},
      9, 8, Regular);
}

// The compound interest table: each year's principal and interest, the end value, and where the
// formula's one step differs from the table's years by pennies, a line under it saying by how much
// and why (the rows of eight years close up to leave it room above the rule).
void printInterestYears(const MoneyTable& table, const std::optional<ExactDecimal>& formula, double n) {
  const auto principal = [](int year, const ExactDecimal& opening) {
    return QStringLiteral("Principal year.") + SignedText(year) + QStringLiteral(".  ") + MoneyText(opening);
  };
  // The interest column stands clear of the longest principal.
  int column = 250;
  for (std::size_t i = 0; i < table.years.size(); ++i)
    column = std::max(
        column, 40 + SubSupWidth(principal(static_cast<int>(i) + 1, table.years[i].opening), 8, Regular));
  const bool differs = table.complete && formula && *formula != table.closing;
  const int step = differs && table.years.size() >= 8 ? 18 : 20;
  int y = 60;
  int k = 1;
  for (const MoneyYear& year : table.years) {
    PrintTextWidth(30, y, principal(k, year.opening), 9, 8, Regular);
    if (year.change)
      PrintTextWidth(
          column, y,
          QStringLiteral("interest year.") + SignedText(k) + yearSign(year) + MoneyText(*year.change), 4, 8,
          Regular);
    y += step;
    ++k;
  }
  if (table.complete)
    PrintTextWidth(80, y + 5,
                   QStringLiteral("Principal plus interest end year ") + SignedText(n) +
                       QStringLiteral(".     ") + MoneyText(table.closing),
                   1, 8, Regular);
  if (differs)
    PrintTextWidth(80, y + 22,
                   QStringLiteral("The formula below gives ") + MoneyText(*formula) +
                       QStringLiteral(": the table rounds each year's interest to the penny."),
                   0, 8, Regular);
}

}  // namespace

void Percentages::CompoundInterestPage() {
  setPageCaption(QStringLiteral("Compound Interest."));
  Calcbox->setHeightPx(148);
  const double p = StartValue, r = RatePercent, n = Years;
  // Whole years up to n.
  const int years = n >= 1.0 ? static_cast<int>(std::min(n, 16777216.0)) : 0;
  const MoneyTable table = YearByYear(p, r, years, false);
  // The calculation page's formula, worked from the typed values as it states them, to the penny.
  const std::optional<ExactDecimal> formulaWorked =
      Derive<ExactDecimal>([&] { return ExactDecimal::Of(p) * PowerOf(ExactDecimal::Of(r), true, years); });
  const std::optional<ExactDecimal> formula =
      DeriveFrom<ExactDecimal>([&] { return Pence(*formulaWorked); }, formulaWorked);

  MoneyHeader(250, "w3 c6 r640",
              {QStringLiteral("Principal. = ") + TypedMoneyText(p),
               QStringLiteral("Interest. = ") + TypedValueText(r) + QStringLiteral("%"),
               QStringLiteral("Period = ") + TypedValueText(n) +
                   CountNoun(TypedValueText(n), QStringLiteral(" year"), QStringLiteral(" years"))},
              {5, 12, 2}, 40);
  printInterestYears(table, formula, n);

  int x =
      15 + PrintTextWidth(15, 285, QStringLiteral("Principal after n years = Principal ") + MultiplySign(), 0,
                          10, Bold);
  x += 5 + PrintTextWidth(x + 5, 282, QStringLiteral(" [ "), 0, 16, Regular);
  x = PrintFractionEnd(x + 5, 285, 10, QStringLiteral(" 1 + "), 0, false, QStringLiteral("interest"),
                       QStringLiteral("100"), Bold);
  x += 5 + PrintTextWidth(x + 5, 282, QStringLiteral("]"), 0, 16, Regular);
  PrintTextWidth(x + 5, 275, QStringLiteral("n years"), 0, 8, Bold);
  ExampleHeading(550, 120, QStringLiteral("Example."));
  ExampleLine(550, 140, QStringLiteral("Principal (a) ") + PoundSign() + QStringLiteral("125"));
  ExampleLine(550, 155, QStringLiteral("Interest (b) 24.5%"));
  ExampleLine(550, 170, QStringLiteral("No Years (c) 7"));
  ExampleHeading(20, 260, QStringLiteral("Equation Editor."));
  ExampleLine(120, 260, QStringLiteral("a ") + MultiplySign() + QStringLiteral(" (1 + (b/100)) ^c"));

  beginCalcPage();
  if (!table.complete || !formula) return;
  x = PrintFractionEnd(10, 30, 8,
                       QStringLiteral("Principal after n years  =    ") + TypedValueText(p) + Times() +
                           QStringLiteral("[  1 + "),
                       9, false, TypedValueText(r), QStringLiteral("100"), Regular);
  x += 5 + PrintTextWidth(x + 5, 30, QStringLiteral("]"), 9, 8, Regular);
  x += 5 + PrintTextWidth(x + 5, 22, TypedValueText(n), 9, 7, Regular);
  // A result that would run past the page stands under the line, ending at the page's edge.
  const QString result = PenceSign(formulaWorked) + MoneyText(*formula);
  const int width = SubSupWidth(result, 8, Regular);
  const bool wraps = !FitsOnRow(width, x + 5, RightEdge());
  PrintTextWidth(wraps ? RightEdge() - width : x + 5, wraps ? 75 : 30, result, 9, 8, Regular);
  explainPennyDifference(*formula, table.closing);
}

void Percentages::AppreciationPage() {
  setPageCaption(QStringLiteral("Appreciation."));
  drawValueChange(true);
}

void Percentages::DepreciationPage() {
  setPageCaption(QStringLiteral("Depreciation."));
  drawValueChange(false);
}

namespace {

// The value year by year from the table and, when every year could be worked, the total change
// as the difference of the two amounts written.
void printValueYears(const MoneyTable& table, double p, int16_t n, const QString& word, bool appreciation) {
  // The total is the difference of the two amounts as written: the sum of the years' changes.
  const ExactDecimal total = appreciation ? table.change : -table.change;
  const auto yearValue = [&](int16_t year, const ExactDecimal& opening) {
    return QStringLiteral("Value year.") + SignedText(year) + QStringLiteral(".") + QString(10, QChar(' ')) +
           MoneyText(opening);
  };
  // The changes' column stands clear of the longest value.
  int column = 270;
  for (const MoneyYear& year : table.years)
    column = std::max(column, 40 + SubSupWidth(yearValue(9, year.opening), 8, Regular));
  const QString end =
      QStringLiteral("Value end of year ") + SignedText(n) + QStringLiteral(".  ") + MoneyText(table.closing);
  const QString initial = QStringLiteral("Initial cost of ") + TypedMoneyText(p);
  const QString sum =
      QStringLiteral("Total ") + word + QStringLiteral(" = ") +
      (appreciation ? end + QStringLiteral(" - ") + initial : initial + QStringLiteral(" - ") + end);
  // Money in pence: a start typed with a third decimal leaves one in the difference (£12.345 -
  // £8.69), which the total rounds, "≈" then.
  const QString result = PenceSign(total) + MoneyText(total.Rounded(2));
  // A result that would run past the page goes on the next line, its "=" under the first.
  const bool wraps = !FitsOnRow(sum + result, 8, Regular, 30, RightEdge());
  // The years' rows 20 apart, closer where so many of them would bring the total's second line onto
  // the header's rule under the table (y 240).
  const int rows = std::max<int>(1, static_cast<int>(table.years.size()));
  const int step = wraps ? std::min(20, (224 - 20 - 60) / rows) : 20;
  int y = 60;
  int16_t k = 1;
  for (const MoneyYear& year : table.years) {
    PrintTextWidth(30, y, yearValue(k, year.opening), appreciation ? 12 : 9, 8, Regular);
    if (year.change)
      PrintTextWidth(
          column, y,
          word + QStringLiteral(" year.") + SignedText(k) + yearSign(year) + MoneyText(*year.change),
          appreciation ? 5 : 12, 8, Regular);
    y += step;
    ++k;
  }
  if (!table.complete) return;
  const int32_t colour = appreciation ? 9 : 2;
  if (!wraps) {
    PrintTextWidth(30, y + 5, sum + result, colour, 8, Regular);
  } else {
    PrintTextWidth(30, y + 5, sum, colour, 8, Regular);
    PrintTextWidth(30 + SubSupWidth(QStringLiteral("Total ") + word, 8, Regular), y + 20, result, colour, 8,
                   Regular);
  }
}

// How the value is worked year by year, over four years.
void printValueChangeExample(const QString& word, bool appreciation) {
  const QString sign = appreciation ? QStringLiteral(" + % ") : QStringLiteral(" - % ");
  PrintTextWidth(20, 245, QStringLiteral("Example over four years."), 0, 8, Regular, LineUnderline);
  PrintTextWidth(220, 245, QStringLiteral("Value year 1 = Initial cost") + sign + word, 0, 8, Regular);
  for (int i = 2; i <= 4; ++i)
    PrintTextWidth(220, 230 + 15 * i,
                   QStringLiteral("Value year %1 = Value year %2").arg(i).arg(i - 1) + sign + word, 0, 8,
                   Regular);
  PrintTextWidth(220, 305,
                 appreciation ? QStringLiteral("Total Appreciation = Value year 4 - Initial cost.")
                              : QStringLiteral("Total Depreciation = Initial cost - Value year 4."),
                 0, 8, Regular);
}

}  // namespace

void Percentages::drawValueChange(bool appreciation) {
  Calcbox->setHeightPx(148);
  const double p = StartValue, r = RatePercent;
  const QString word = appreciation ? QStringLiteral("Appreciation") : QStringLiteral("Depreciation");
  // Years rounded to a whole number (none when it does not fit).
  const int16_t n = Derive<int16_t>([&] { return Years; }).value_or(0);
  const MoneyTable table = YearByYear(p, r, n, !appreciation);
  // The calculation page's formula, worked from the typed values as it states them, to the penny.
  const std::optional<ExactDecimal> formulaWorked = Derive<ExactDecimal>(
      [&] { return ExactDecimal::Of(p) * PowerOf(ExactDecimal::Of(r), appreciation, n); });
  const std::optional<ExactDecimal> formula =
      DeriveFrom<ExactDecimal>([&] { return Pence(*formulaWorked); }, formulaWorked);

  MoneyHeader(240, appreciation ? "w3 c3 r640" : "w3 c11 r640",
              {QStringLiteral("Initial cost. = ") + TypedMoneyText(p),
               word + QStringLiteral(". = ") + TypedValueText(r) + QStringLiteral("%"),
               QStringLiteral("Period = ") + TypedValueText(Years) +
                   CountNoun(TypedValueText(Years), QStringLiteral(" year"), QStringLiteral(" years"))},
              appreciation ? std::array<int32_t, 3>{1, 2, 4} : std::array<int32_t, 3>{5, 4, 1}, 30);
  printValueYears(table, p, n, word, appreciation);
  printValueChangeExample(word, appreciation);

  beginCalcPage();
  if (table.complete && formula) {
    drawValueFormula(p, r, Years, *formula, PenceSign(formulaWorked), appreciation);
    explainPennyDifference(*formula, table.closing);
  }
}

// --- Product of percentages ---

namespace {

// The four units of the computer, left to right: monitor, base unit, keyboard and printer.
void drawComputerUnits() {
  // Monitor.
  DrawBox(20, 20, 120, 75, 7, BoxKind::Filled);
  DrawBox(20, 20, 120, 75, 0, BoxKind::Outline);
  DrawBox(25, 25, 110, 65, 3, BoxKind::Filled);
  DrawLine(0, 26, 25, 0, 109, 0, 0, BoxKind::Line);
  DrawLine(0, 25, 26, 0, 0, 64, 0, BoxKind::Line);
  DrawLine(0, 25, 90, 0, 110, 0, 15, BoxKind::Line);
  DrawLine(0, 135, 25, 0, 0, 65, 15, BoxKind::Line);
  // Base unit.
  DrawBox(160, 60, 120, 35, 7, BoxKind::Filled);
  DrawBox(160, 60, 120, 35, 0, BoxKind::Outline);
  DrawBox(240, 65, 28, 3, 0, BoxKind::Filled);
  DrawBox(235, 75, 38, 4, 0, BoxKind::Filled);
  DrawDot2(180, 70, 10);
  DrawDot2(180, 80, 12);
  // Keyboard.
  DrawBox(310, 60, 120, 38, 7, BoxKind::Filled);
  DrawBox(310, 60, 120, 38, 1, BoxKind::Outline);
  for (int x = 317; x <= 427; x += 8) DrawLine(0, static_cast<double>(x), 65, 0, 0, 27, 1, BoxKind::Line);
  for (int y = 65; y <= 95; y += 9) DrawLine(0, 317, static_cast<double>(y), 0, 105, 0, 1, BoxKind::Line);
  DrawBox(390, 62, 6, 33, 7, BoxKind::Filled);
  // Printer.
  DrawBox(470, 40, 60, 30, 8, BoxKind::Outline);
  DrawBox(450, 70, 100, 30, 7, BoxKind::Filled);
  DrawBox(450, 70, 100, 30, 8, BoxKind::Outline);
  DrawLine(0, 455, 85, 0, 90, 0, 9, BoxKind::Line);
  DrawLine(0, 455, 88, 0, 90, 0, 9, BoxKind::Line);
}

// Under each unit its factor as typed and its availability, the factor as a percentage with every
// digit typed (0.12345678 is 12.345678 %, which seven digits wrote as 12.34568 %).
void printUnitFactors(double m, double b, double k, double p) {
  struct Unit {
    int16_t centre;
    int32_t colour;
    const char* name;
    double factor;
  };
  const Unit units[] = {{80, 3, "Monitor = ", m},
                        {220, 12, "Base unit = ", b},
                        {370, 1, "Keyboard = ", k},
                        {500, 9, "Printer = ", p}};
  QStringList factors, availabilities;
  for (const Unit& unit : units) {
    factors << QString::fromLatin1(unit.name) + TypedValueText(unit.factor);
    availabilities << QStringLiteral("availability ") + OrdinaryFormText(unit.factor, 2).trimmed() +
                          QStringLiteral("%");
  }
  // Long factors a step smaller, each label within the 130 between the closest two centres.
  const int16_t size = FittingSize(factors + availabilities, 120, 8, 6, Regular);
  for (int i = 0; i < 4; ++i) {
    PrintTextCentred(units[i].centre, 105, factors[i], units[i].colour, size, Regular);
    PrintTextCentred(units[i].centre, 118, availabilities[i], units[i].colour, size, Regular);
  }
}

}  // namespace

void Percentages::ProductOfPercentagesPage() {
  setPageCaption(QStringLiteral("Product of Percentages."));
  Calcbox->setHeightPx(148);
  const double m = MonitorFactor, b = BaseUnitFactor, k = KeyboardFactor, p = PrinterFactor;
  const double f = m * b * k * p;
  // Both pages write the factor with every decimal the typed factors give it: the percentage
  // is worked from it (0.51 x 100 is not 50.73).
  const int places = std::min(TypedPlaces(m) + TypedPlaces(b) + TypedPlaces(k) + TypedPlaces(p), 15);
  // A factor or percentage its decimals would round to 0 is not 0: it keeps its digits in standard
  // form (four factors of 0.000001 make 1 × 10⁻²⁴, not "≈ 0"; 0.00004 is 0.004 %, not "≈ 0%").
  const double workedFactor = Derive([&] { return Round(f, places); }).value_or(f);
  const QString workedFactorText = workedFactor == 0 && f != 0 ? ValueText(f) : TypedValueText(workedFactor);
  const double percent = Derive([&] { return Round(static_cast<double>(f * 100.0), 2); }).value_or(0.0);
  const QString percentText = ValueText(percent == 0 ? f * 100.0 : percent);
  // "≈" before a figure that rounds the factor or its percentage, worked exactly from the typed
  // factors (0.123 × 0.456 × 0.789 × 0.321 is 0.014205351672: 1.4205351672 %, written 1.42 %).
  const std::optional<ExactDecimal> exact = Derive<ExactDecimal>(
      [&] { return ExactDecimal::Of(m) * ExactDecimal::Of(b) * ExactDecimal::Of(k) * ExactDecimal::Of(p); });
  const QString factorSign = exact ? ExactResultSign(*exact, workedFactorText) : QStringLiteral(" = ");
  const QString percentLine =
      Times() + QStringLiteral("100%") +
      (exact ? ExactResultSign(exact->Shifted(2), percentText) : QStringLiteral(" = ")) + percentText +
      QStringLiteral("%");

  drawComputerUnits();

  printUnitFactors(m, b, k, p);

  // The factor in all its digits can be long: past the Example column it stands on a row of its own.
  const int16_t exampleLeft = 595;
  const QString factorFormula = QStringLiteral("Reliability factor f =  Monitor") + Times() +
                                QStringLiteral("Base unit") + Times() + QStringLiteral("Keyboard") + Times() +
                                QStringLiteral("Printer");
  const QString factorWorked = factorSign + workedFactorText;
  if (FitsOnRow(factorFormula + factorWorked, 8, Bold, 20, exampleLeft - 10)) {
    PrintTextWidth(20, 140, factorFormula + factorWorked, 5, 8, Bold);
  } else {
    PrintTextWidth(20, 140, factorFormula, 5, 8, Bold);
    PrintTextWidth(150, 154, factorWorked.mid(1), 5, 8, Bold);
  }
  PrintTextWidth(20, 170, QStringLiteral("% of time operational = f") + percentLine, 4, 8, Bold);
  PrintFractionEnd(20, 200, 8, QStringLiteral("f of single unit"), 2, true,
                   QStringLiteral("average time between failures"),
                   QStringLiteral("average time between failures + average time not working"), Bold);
  PrintTextWidth(20, 245, QStringLiteral("Expressed in reliability engineering terms."), 6, 8, Bold);
  const int end = PrintFractionEnd(20, 270, 8, QStringLiteral("% of time operational"), 6, true,
                                   QStringLiteral("MTBF"), QStringLiteral("MTBF + MTTR"), Bold);
  PrintTextWidth(end + 10, 270, MultiplySign() + QStringLiteral(" 100%"), 6, 8, Bold);
  PrintTextWidth(350, 260, QStringLiteral("Mean time between failures (MTBF)"), 6, 8, Regular);
  PrintTextWidth(350, 275, QStringLiteral("Mean time to repair (MTTR)"), 6, 8, Regular);
  PrintTextWidth(140, 305, QStringLiteral("f = 1 = totally reliable    :   f = 0 = complete failure"), 0, 8,
                 Regular);
  ExampleHeading(exampleLeft, 140, QStringLiteral("Example."));
  ExampleLine(595, 155, QStringLiteral("Monitor 0.95"));
  ExampleLine(595, 170, QStringLiteral("Base Unit 0.97"));
  ExampleLine(595, 185, QStringLiteral("Keyboard 0.99"));
  ExampleLine(595, 200, QStringLiteral("Printer 0.93"));

  beginCalcPage();
  const int16_t factorY = CalcLineWithinPage(10, 25,
                                             QStringLiteral("Reliability factor f = ") + TypedValueText(m) +
                                                 Times() + TypedValueText(b) + Times() + TypedValueText(k) +
                                                 Times() + TypedValueText(p) + factorSign + workedFactorText);
  CalcLineWithinPage(10, static_cast<int16_t>(factorY + 25),
                     QStringLiteral("% of time operational = ") + workedFactorText + percentLine);
}

}  // namespace zv
