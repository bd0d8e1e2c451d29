#include "topics/arithmetic/Percentages.h"

#include <algorithm>
#include <cmath>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/TopicLayout.h"
#include "framework/UnitText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Code page 1252 signs (the same code points in Unicode).
const QString kTimes = QString(QChar(0x00D7));
const QString kDivide = QString(QChar(0x00F7));
const QString kPlusMinus = QString(QChar(0x00B1));
const QString kPound = QString(QChar(0x00A3));

QString Num(float value, bool twoDecimals) { return NumberText(value, twoDecimals ? FlagTrue : FlagFalse); }

void Box(float x, float y, float width, float height, int32_t colour, const char* options) {
  DrawLine(0, x, y, 0, width, height, colour, QString::fromLatin1(options));
}

// The four lines of the small example column.
void ExampleColumn(int x, const int (&ys)[4], const QString& line2, const QString& line4) {
  Step([&] { PrintTextWidth(x, ys[0], QStringLiteral("Example."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(x, ys[1], line2, 8, 8, false); });
  Step([&] { PrintTextWidth(x, ys[2], QStringLiteral("Equation Editor."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(x, ys[3], line4, 8, 8, false); });
}

// How much a money amount can grow in one year at the rate (depreciation beyond 200% grows
// the magnitude of a negative value).
double YearFactor(int32_t subTopic, double rate) {
  return subTopic == 7 ? std::fabs(1.0 - rate / 100.0) : 1.0 + std::fabs(rate) / 100.0;
}

}  // namespace

float CurrencyRound(float value) {
  const double scaled = static_cast<double>(value) * 10000.0;
  // The count of ten-thousandths must be a signed 64-bit integer.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775807.0) failStep(RunError::Overflow);
  return checkedSingle(std::nearbyint(scaled) / 10000.0);
}

Percentages::Percentages() : TopicWindow(QStringLiteral("Percentages"), QStringLiteral("PERCENTAGES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

void Percentages::SetDefaults() {
  ConvertValue = 14.0625f;
  Measure1 = 12.56f;
  Measure2 = 13.0f;
  Amount = 24.69f;
  ChangePercent = 16.5f;
  ActualValue = 13.59f;
  CorrectValue = 13.5f;
  StartValue = 1000.0f;
  RatePercent = 5.5f;
  Years = 5.0f;
  MonitorFactor = 0.8f;
  BaseUnitFactor = 0.95f;
  KeyboardFactor = 0.75f;
  PrinterFactor = 0.89f;
}

void Percentages::SetUpSubTopic(int32_t subTopic) {
  TheoryAvailable = PrintAvailable = CopyAvailable = CalcAvailable = FlagTrue;
  GraphAvailable = FlagFalse;
  ShowTriggers(*this, true, false, false);
  Step([this] { Trigger(0).setText(QStringLiteral("Equation Editor")); });
  CalcAvailable = (subTopic >= 5 && subTopic <= 8) ? FlagTrue : FlagFalse;

  const QString years = QStringLiteral("Period years");
  switch (subTopic) {
    case 0:
      setInputPair(0, QStringLiteral("Decimal Value"), Num(ConvertValue, false));
      LastInputIndex = 0;
      break;
    case 1:
      setInputPair(0, QStringLiteral("Percentage"), Num(ConvertValue, true));
      LastInputIndex = 0;
      break;
    case 2:
      setInputPair(0, QStringLiteral("Measure 1."), LengthText(Measure1));
      setInputPair(1, QStringLiteral("Measure 2."), LengthText(Measure2));
      LastInputIndex = 1;
      break;
    case 3:
      setInputPair(0, QStringLiteral("Amount"), Num(Amount, true));
      setInputPair(1, QStringLiteral("Change %"), Num(ChangePercent, true) + QStringLiteral("%"));
      LastInputIndex = 1;
      break;
    case 4:
      setInputPair(0, QStringLiteral("Actual Value"), LengthText(ActualValue));
      setInputPair(1, QStringLiteral("Correct Value"), LengthText(CorrectValue));
      LastInputIndex = 1;
      break;
    case 5:
    case 6:
    case 7: {
      static const char* const starts[] = {"Principal ", "Initial Cost ", "Initial Cost "};
      static const char* const rates[] = {"Interest %", "Appreciation %", "Depreciation %"};
      setInputPair(0, QString::fromLatin1(starts[subTopic - 5]) + kPound, Num(StartValue, true));
      setInputPair(1, QString::fromLatin1(rates[subTopic - 5]), Num(RatePercent, true));
      setInputPair(2, years, Num(Years, true));
      LastInputIndex = 2;
      break;
    }
    case 8:
      setInputPair(0, QStringLiteral("Monitor"), Num(MonitorFactor, true));
      setInputPair(1, QStringLiteral("Base Unit"), Num(BaseUnitFactor, true));
      setInputPair(2, QStringLiteral("Keyboard"), Num(KeyboardFactor, true));
      setInputPair(3, QStringLiteral("Printer"), Num(PrinterFactor, true));
      LastInputIndex = 3;
      break;
    default:
      break;
  }
}

QString Percentages::InputTypeFor(int32_t subTopic, int16_t index) const {
  if (subTopic == 2 || subTopic == 4) return QStringLiteral("Length.");
  if (subTopic >= 5 && subTopic <= 7 && index == 2) return QStringLiteral("Positive Integer No.");
  return QStringLiteral("Positive Decimal No.");
}

void Percentages::TakeInput(int32_t subTopic, int16_t index, double value) {
  float* target = nullptr;
  double limit = 0;  // 0: no limit
  switch (subTopic) {
    case 0:
      if (index == 0) {
        target = &ConvertValue;
        limit = 250;
      }
      break;
    case 1:
      if (index == 0) {
        target = &ConvertValue;
        limit = 100;
      }
      break;
    case 2:
      if (index == 0) target = &Measure1;
      if (index == 1) target = &Measure2;
      break;
    case 3:
      if (index == 0) target = &Amount;
      if (index == 1) {
        // The change keeps its sign: a decrease is a negative change.
        if (StoreInput(ChangePercent, value)) LimitInputValue(ChangePercent, 100, LimitAtMost);
        return;
      }
      break;
    case 4:
      if (index == 0) target = &ActualValue;
      if (index == 1) target = &CorrectValue;
      break;
    case 5:
    case 6:
    case 7:
      if (index == 0) target = &StartValue;
      if (index == 1) target = &RatePercent;
      if (index == 2) {
        target = &Years;
        limit = 8;
      }
      break;
    case 8: {
      float* factors[] = {&MonitorFactor, &BaseUnitFactor, &KeyboardFactor, &PrinterFactor};
      if (index >= 0 && index < 4) {
        target = factors[index];
        limit = 1;
      }
      break;
    }
    default:
      break;
  }
  if (!target || !StoreInput(*target, std::fabs(value))) return;
  if (limit > 0) LimitInputValue(*target, limit, LimitAtMost);
  if (subTopic >= 5 && subTopic <= 7 && index < 2) LimitMoneyGrowth(subTopic, index);
}

void Percentages::LimitMoneyGrowth(int32_t subTopic, int16_t index) {
  const double growth = std::pow(std::max(1.0, YearFactor(subTopic, RatePercent)), 8.0);
  const double budget = MoneyLimit / 2.0;  // a year's amount can be up to twice its opening
  if (index == 0) {
    LimitInputValue(StartValue, budget / growth, LimitAtMost);
    return;
  }
  if (StartValue <= 0) return;
  const double root = std::pow(budget / StartValue, 1.0 / 8.0);
  const double maxRate = subTopic == 7 ? 100.0 * (1.0 + root) : 100.0 * (root - 1.0);
  if (maxRate >= 0) LimitInputValue(RatePercent, maxRate, LimitAtMost);
}

void Percentages::WorkedExample(int32_t subTopic) {
  static const int16_t origins[] = {60, 60, 0, 0, 0, 20, 20, 20, 0};
  if (subTopic < 0 || subTopic > 8) return;
  OriginX = origins[subTopic];
  switch (subTopic) {
    case 0:
      DrawDecimalToPercentage();
      break;
    case 1:
      DrawPercentageToDecimal();
      break;
    case 2:
      DrawMeasurementRatio();
      break;
    case 3:
      DrawPercentageChange();
      break;
    case 4:
      DrawPercentageError();
      break;
    case 5:
      DrawCompoundInterest();
      break;
    case 6:
      DrawAppreciation();
      break;
    case 7:
      DrawDepreciation();
      break;
    case 8:
      DrawProductOfPercentages();
      break;
    default:
      break;
  }
}

// --- Conversions, change and error ---

void Percentages::DrawDecimalToPercentage() {
  setPageCaption(QStringLiteral("Decimal to Percentage."));
  const float d = ConvertValue;
  int16_t w = 0;
  QString wholeText, fractionText;
  float fx = 0;
  Step([&] { w = toInt16(std::floor(d)); });
  Step([&] { wholeText = SignedText(static_cast<int32_t>(w) * 100) + QStringLiteral("%"); });
  Step([&] {
    const float part = (d - static_cast<float>(w)) * 100.0f;
    fractionText = SignedText(part) + QStringLiteral("%");
  });
  fx = (d - static_cast<float>(w)) * 400.0f;

  Step([&] {
    PrintTextWidth(200, 10, Num(d, false) + QStringLiteral(" ") + kTimes + QStringLiteral(" 100"), 5, 10,
                   true);
  });
  Step([&] { PrintTextWidth(22, 135, QStringLiteral("0"), 12, 8, false); });
  Step([&] { PrintTextWidth(420, 135, QStringLiteral("100%"), 12, 8, false); });
  Box(22, 152, 420, 20, 8, "BF");
  Box(20, 150, 420, 20, 12, "BF");
  if (w != 0)
    Step([&] {
      PrintTextWidth(150, 50,
                     QStringLiteral("Made up from ") + wholeText + QStringLiteral(" + ") + fractionText, 6, 8,
                     true);
    });
  Step([&] {
    PrintTextWidth(200, 30, QStringLiteral("= ") + SignedText(d * 100.0f) + QStringLiteral("%"), 1, 10, true);
  });
  Step([&] { PrintTextWidth(20, 188, QStringLiteral("Fractional part."), 9, 8, false); });
  Step([&] { PrintTextWidth(toInt16(fx + 25.0f), 175, fractionText, 9, 8, false); });
  DrawLine(2, fx + 20.0f, 175, 0, 0, 10, 9, QString());
  Box(20, 150, fx, 20, 9, "BF");
  if (w == 0) return;

  Box(22, 92, 420, 20, 8, "BF");
  Box(20, 90, 420, 20, 14, "BF");
  Step([&] { PrintTextWidth(20, 75, QStringLiteral("Whole number part. = ") + wholeText, 4, 8, false); });
  const double step = 420.0 / w;
  float x = 20;
  for (int i = 0; i < w; ++i) {
    DrawLine(0, x, 90, 0, 0, 20, 4, QString());
    x = static_cast<float>(x + step);
  }
  Box(20, 90, 420, 20, 4, "B");
  Step([&] {
    PrintTextWidth(20, 260, QStringLiteral("To convert multiply decimal No. by 100."), 5, 8, true);
  });
  ExampleColumn(455, {230, 250, 275, 295}, QStringLiteral("Decimal (a) = 1.475"),
                QStringLiteral("% = a ") + kTimes + QStringLiteral(" 100"));
}

void Percentages::DrawPercentageToDecimal() {
  setPageCaption(QStringLiteral("Percentage To Decimal."));
  const float p = ConvertValue;
  const QString decimalText = SignedText(p / 100.0f);
  const float px = p * 4.2f;

  Step([&] { PrintTextWidth(25, 135, QStringLiteral("0"), 2, 8, false); });
  Step([&] { PrintTextWidth(425, 135, QStringLiteral("1.0"), 2, 8, false); });
  Box(22, 152, 420, 20, 8, "BF");
  Box(20, 150, 420, 20, 2, "BF");
  Step([&] {
    PrintTextWidth(200, 20, QStringLiteral("Percentage = ") + SignedText(p) + QStringLiteral("%"), 9, 10,
                   true);
  });
  Step([&] {
    PrintTextWidth(
        200, 40,
        QStringLiteral("= ") + SignedText(p) + QStringLiteral(" ") + kDivide + QStringLiteral(" 100"), 6, 10,
        true);
  });
  Step([&] { PrintTextWidth(200, 60, QStringLiteral("= ") + decimalText, 12, 10, true); });
  Step([&] { PrintTextWidth(toInt16(px + 25.0f), 175, decimalText, 12, 8, false); });
  DrawLine(2, px + 20.0f, 170, 0, 0, 15, 12, QString());
  Box(20, 150, px, 20, 12, "BF");
  Step([&] {
    PrintTextWidth(20, 260, QStringLiteral("To convert, divide percentage figure by 100."), 6, 8, true);
  });
  ExampleColumn(455, {230, 250, 275, 295}, QStringLiteral("Percentage (y) = 25"),
                QStringLiteral("% = y / 100"));
}

void Percentages::DrawMeasurementRatio() {
  setPageCaption(QStringLiteral("Measurement 1 as a Percentage of Measurement 2"));
  const float m1 = Measure1, m2 = Measure2;

  DrawDivider(50, 6);
  DrawDivider(235, 6);
  Step([&] { PrintTextWidth(150, 10, QStringLiteral("Measurement 1. = ") + LengthText(m1), 1, 10, true); });
  Step([&] { PrintTextWidth(150, 30, QStringLiteral("Measurement 2. = ") + LengthText(m2), 9, 10, true); });
  Step([&] {
    const int end = PrintFractionEnd(50, 70, 10, QStringLiteral("Expressed as a fraction "), 4, true,
                                     LengthText(m1), LengthText(m2), true);
    PrintTextWidth(end + 10, 70, QStringLiteral(" ") + kTimes + QStringLiteral(" 100"), 4, 10, true);
  });
  Step([&] {
    PrintTextWidth(150, 110,
                   QStringLiteral("=  (") + SignedText(m1) + QStringLiteral(" ") + kDivide +
                       QStringLiteral(" ") + SignedText(m2) + QStringLiteral(") ") + kTimes +
                       QStringLiteral(" 100"),
                   12, 10, true);
  });
  // No ratio exists for a second measurement of 0: both texts are left out.
  Step([&] {
    const float r = checkedSingle(static_cast<double>(checkedDivSingle(m1, m2)) * 100.0);
    const QString ratio = FormatValue(r);
    const int width = PrintTextWidth(150, 150, ratio + QStringLiteral("%"), 2, 10, true);
    PrintTextWidth(150 + width + 50, 150,
                   QStringLiteral("Means measure 1. is ") + ratio + QStringLiteral("% of measure 2."), 2, 8,
                   false);
  });

  const bool increase = m1 <= m2;
  const int32_t colour = increase ? 5 : 6;
  const float difference = increase ? m2 - m1 : m1 - m2;
  const QString lines[3] = {
      increase ? QStringLiteral("To find % increase, subtract the first")
               : QStringLiteral("To find % decrease, subtract the second"),
      QStringLiteral("measurement from the second to find the"),
      QStringLiteral("difference. Make this the numerator."),
  };
  const QString line2 = increase ? lines[1] : QStringLiteral("measurement from the first to find the");
  Step([&] { PrintTextWidth(20, 188, lines[0], colour, 7, false); });
  Step([&] { PrintTextWidth(20, 200, line2, colour, 7, false); });
  Step([&] { PrintTextWidth(20, 212, lines[2], colour, 7, false); });
  Step([&] {
    const float first = increase ? m2 : m1, second = increase ? m1 : m2;
    PrintTextWidth(300, 188,
                   QStringLiteral("Difference = ") + FormatValue(first) + QStringLiteral(" - ") +
                       FormatValue(second) + QStringLiteral(" = ") + FormatValue(difference),
                   colour, 8, false);
  });
  int fractionEnd = 0;
  const bool fractionDrawn = Step([&] {
    fractionEnd = PrintFractionEnd(
        300, 210, 8, increase ? QStringLiteral("Percentage increase") : QStringLiteral("Percentage decrease"),
        colour, true, FormatValue(difference), FormatValue(m1), false);
  });
  // Measurement 1 is the base: with m1 = 0 the closing percentage is left out.
  if (fractionDrawn)
    Step([&] {
      const float percent = checkedSingle(static_cast<double>(checkedDivSingle(difference, m1)) * 100.0);
      PrintTextWidth(fractionEnd + 10, 210,
                     kTimes + QStringLiteral(" 100 = ") + FormatValue(percent) + QStringLiteral("%"), colour,
                     8, false);
    });

  Step([&] {
    const int end =
        PrintFractionEnd(20, 260, 10, QString(), 4, false, QStringLiteral("n"), QStringLiteral("d"), true);
    PrintTextWidth(end + 10, 260, QStringLiteral(" ") + kTimes + QStringLiteral(" 100"), 4, 10, true);
  });
  Step([&] { PrintTextWidth(20, 285, QStringLiteral("Make numerator (R1) smaller value."), 4, 8, true); });
  Step([&] {
    PrintTextWidth(20, 300, QStringLiteral("Denominator (R2) larger value and multiply by 100."), 4, 8, true);
  });
  ExampleColumn(505, {240, 260, 279, 299}, QStringLiteral("a = 155 : b = 55"),
                QStringLiteral("(b / a) ") + kTimes + QStringLiteral(" 100"));
}

void Percentages::DrawPercentageChange() {
  setPageCaption(QStringLiteral("Percentage Change."));
  const float a = Amount, x = ChangePercent;
  const float c = (x / 100.0f) * a;
  const float t = c + a;

  DrawDivider(60, 11);
  DrawDivider(220, 11);
  Step([&] { PrintTextWidth(150, 15, QStringLiteral("Amount. = ") + Num(a, false), 2, 10, true); });
  Step([&] {
    PrintTextWidth(150, 35, QStringLiteral("Percentage Change. = ") + Num(x, false) + QStringLiteral("%"), 5,
                   10, true);
  });
  Step([&] {
    const int end = PrintFractionEnd(50, 80, 10, QStringLiteral("Expressed as a fraction"), 6, true,
                                     Num(x, false), QStringLiteral("100"), true);
    PrintTextWidth(end + 10, 80, QStringLiteral(" ") + kTimes + QStringLiteral(" ") + SignedText(a), 6, 10,
                   true);
  });
  Step([&] {
    PrintTextWidth(150, 120,
                   QStringLiteral("=  (") + Num(x, false) + QStringLiteral(" ") + kDivide +
                       QStringLiteral(" 100) ") + kTimes + QStringLiteral(" ") + SignedText(a) +
                       QStringLiteral(" = ") + Num(c, false),
                   1, 10, true);
  });
  Step([&] {
    PrintTextWidth(150, 160,
                   QStringLiteral("= ") + SignedText(a) + QStringLiteral(" + ") + Num(c, false) +
                       QStringLiteral(" = ") + SignedText(t),
                   12, 10, true);
  });
  Step([&] {
    const int end = PrintFractionEnd(20, 260, 10, QString(), 6, false, QStringLiteral("Percentage change"),
                                     QStringLiteral("100"), true);
    PrintTextWidth(end + 10, 260, QStringLiteral(" ") + kTimes + QStringLiteral(" Amount "), 6, 10, true);
  });
  Step([&] {
    PrintTextWidth(20, 290, QStringLiteral("Increases are added, decreases subtracted "), 8, 8, true);
  });
  Step([&] { PrintTextWidth(20, 302, QStringLiteral("from original amount."), 8, 8, true); });
  ExampleColumn(505, {240, 260, 279, 299}, QStringLiteral("a = 230 : x = 52%"),
                QStringLiteral("a + (x / 100) ") + kTimes + QStringLiteral(" a"));
}

void Percentages::DrawPercentageError() {
  setPageCaption(QStringLiteral("Percentage Error."));
  const float a = ActualValue, b = CorrectValue;

  DrawDivider(60, 13);
  DrawDivider(220, 13);
  Step([&] {
    PrintTextWidth(150, 15, QStringLiteral("Actual Measurement. = ") + LengthText(a), 1, 10, true);
  });
  Step([&] {
    PrintTextWidth(150, 35, QStringLiteral("Correct Measurement. = ") + LengthText(b), 5, 10, true);
  });
  Step([&] {
    const int end =
        PrintFractionEnd(50, 90, 10, QStringLiteral("Expressed as a fraction"), 9, true,
                         LengthText(a) + QStringLiteral(" - ") + LengthText(b), LengthText(b), true);
    PrintTextWidth(end + 10, 90, QStringLiteral(" ") + kTimes + QStringLiteral(" 100"), 9, 10, true);
  });
  // A correct value of 0 has no percentage error: the line is left out.
  Step([&] {
    const float e = checkedSingle(static_cast<double>(checkedDivSingle(a - b, b)) * 100.0);
    PrintTextWidth(150, 130, QStringLiteral("Error. = ") + Num(e, false) + QStringLiteral("%"), 12, 10, true);
  });
  Step([&] {
    const int end = PrintFractionEnd(20, 260, 8, QString(), 9, false,
                                     QStringLiteral("Actual Measurement - Correct Measurement."),
                                     QStringLiteral("Correct Measurement."), true);
    PrintTextWidth(end + 10, 260, QStringLiteral(" ") + kTimes + QStringLiteral(" 100"), 9, 8, true);
  });
  Step([&] {
    PrintTextWidth(
        20, 295,
        QStringLiteral("Margin of error allowed usually ") + kPlusMinus + QStringLiteral(" percentage."), 8,
        8, true);
  });
  ExampleColumn(505, {240, 260, 279, 299}, QStringLiteral("a = 10.35cm : b = 10.26cm"),
                QStringLiteral("((a - b) / b) ") + kTimes + QStringLiteral(" 100"));
}

// --- Interest, appreciation and depreciation ---

namespace {

// The dividing rule and the header row of the three money pages.
void MoneyHeader(int ruleY, const char* rule, const QString (&texts)[3], const int32_t (&colours)[3],
                 int gap) {
  DrawMacro(10, static_cast<float>(ruleY), QString::fromLatin1(rule));
  int x = 20;
  for (int i = 0; i < 3; ++i) {
    if (!Step([&] { x += PrintTextWidth(x, 30, texts[i], colours[i], 10, true) + gap; })) break;
  }
}

}  // namespace

void Percentages::DrawCompoundInterest() {
  setPageCaption(QStringLiteral("Compound Interest."));
  Calcbox->setHeightPx(148);
  const float p = StartValue, r = RatePercent, n = Years;
  MoneyHeader(250, "w3 c6 r640",
              {QStringLiteral("Principal. = ") + kPound + Num(p, true),
               QStringLiteral("Interest. = ") + Num(r, true) + QStringLiteral("%"),
               QStringLiteral("Period = ") + Num(n, true) + QStringLiteral(" years")},
              {5, 12, 2}, 40);

  float balance = p;
  float y = 60;
  // A year whose amounts cannot be rounded ends the table, so no row shows a stale value.
  bool complete = Procedure([&] {
    for (float k = 1; k <= n; k += 1) {
      const float opening = CurrencyRound(balance);
      Step([&] {
        PrintTextWidth(30, toInt16(y),
                       QStringLiteral("Principal year.") + SignedText(k) + QStringLiteral(".  ") + kPound +
                           FormatValue(opening),
                       9, 8, false);
      });
      const float interest = CurrencyRound((r / 100.0f) * opening);
      Step([&] {
        PrintTextWidth(250, toInt16(y),
                       QStringLiteral("interest year.") + SignedText(k) + QStringLiteral(".  =  ") + kPound +
                           FormatValue(interest),
                       4, 8, false);
      });
      balance = checkedSingle(static_cast<double>(opening) + interest);
      y += 20;
    }
  });
  if (complete)
    Step([&] {
      PrintTextWidth(80, toInt16(y + 5),
                     QStringLiteral("Principal plus interest end year ") + SignedText(n) +
                         QStringLiteral(".     ") + kPound + FormatValue(balance),
                     1, 8, false);
    });

  Step([&] {
    int x = 15 + PrintTextWidth(15, 285, QStringLiteral("Principal after n years = Principal ") + kTimes, 0,
                                10, true);
    x += 5 + PrintTextWidth(x + 5, 282, QStringLiteral(" [ "), 0, 16, false);
    x = PrintFractionEnd(x + 5, 285, 10, QStringLiteral(" 1 + "), 0, false, QStringLiteral("interest"),
                         QStringLiteral("100"), true);
    x += 5 + PrintTextWidth(x + 5, 282, QStringLiteral("]"), 0, 16, false);
    PrintTextWidth(x + 5, 275, QStringLiteral("n years"), 0, 8, true);
  });
  Step([&] { PrintTextWidth(550, 120, QStringLiteral("Example."), 8, 8, false, LineUnderline); });
  Step([&] {
    PrintTextWidth(550, 140, QStringLiteral("Principle (a) ") + kPound + QStringLiteral("125"), 8, 8, false);
  });
  Step([&] { PrintTextWidth(550, 155, QStringLiteral("Interest (b) 24.5%"), 8, 8, false); });
  Step([&] { PrintTextWidth(550, 170, QStringLiteral("No Years (c) 7"), 8, 8, false); });
  Step([&] { PrintTextWidth(20, 260, QStringLiteral("Equation Editor."), 8, 8, false, LineUnderline); });
  Step([&] {
    PrintTextWidth(120, 260, QStringLiteral("a ") + kTimes + QStringLiteral(" (1 + (b/100)) ^c"), 8, 8,
                   false);
  });

  beginCalcPage();
  if (!complete) return;
  Step([&] {
    int x = PrintFractionEnd(10, 30, 8,
                             QStringLiteral("Principal after n years  =    ") + Num(p, true) +
                                 QStringLiteral(" ") + kTimes + QStringLiteral(" [  1 + "),
                             9, false, Num(r, true), QStringLiteral("100"), false);
    x += 5 + PrintTextWidth(x + 5, 30, QStringLiteral("]"), 9, 8, false);
    x += 5 + PrintTextWidth(x + 5, 22, Num(n, true), 9, 7, false);
    PrintTextWidth(x + 5, 30, QStringLiteral(" = ") + kPound + FormatValue(balance), 9, 8, false);
  });
}

void Percentages::DrawAppreciation() {
  setPageCaption(QStringLiteral("Appreciation."));
  DrawValueChange(true);
}

void Percentages::DrawDepreciation() {
  setPageCaption(QStringLiteral("Depreciation."));
  DrawValueChange(false);
}

void Percentages::DrawValueChange(bool appreciation) {
  Calcbox->setHeightPx(148);
  const float p = StartValue, r = RatePercent;
  const QString word = appreciation ? QStringLiteral("Appreciation") : QStringLiteral("Depreciation");
  const QString pText = Num(p, true).trimmed();
  if (appreciation)
    MoneyHeader(240, "w3 c3 r640",
                {QStringLiteral("Initial cost. = ") + kPound + Num(p, true),
                 QStringLiteral("Appreciation. = ") + Num(r, true) + QStringLiteral("%"),
                 QStringLiteral("Period = ") + Num(Years, true) + QStringLiteral(" years")},
                {1, 2, 4}, 30);
  else
    MoneyHeader(240, "w3 c11 r640",
                {QStringLiteral("Initial cost. = ") + kPound + Num(p, true),
                 QStringLiteral("Depreciation. = ") + Num(r, true) + QStringLiteral("%"),
                 QStringLiteral("Period = ") + Num(Years, true) + QStringLiteral(" years")},
                {5, 4, 1}, 30);

  int16_t n = 0;
  Step([&] { n = toInt16(Years); });
  float value = p;
  int16_t y = 60;
  // A year whose amounts cannot be rounded ends the table, so no row shows a stale value.
  const bool complete = Procedure([&] {
    for (int16_t k = 1; k <= n; ++k) {
      const float opening = appreciation ? CurrencyRound(value) : value;
      Step([&] {
        PrintTextWidth(30, y,
                       QStringLiteral("Value year.") + SignedText(k) + QStringLiteral(".") +
                           QString(10, QChar(' ')) + kPound + FormatValue(opening),
                       appreciation ? 12 : 9, 8, false);
      });
      const float amount = CurrencyRound((r / 100.0f) * opening);
      Step([&] {
        PrintTextWidth(270, y,
                       word + QStringLiteral(" year.") + SignedText(k) + QStringLiteral(".  =  ") + kPound +
                           FormatValue(amount),
                       appreciation ? 5 : 12, 8, false);
      });
      value = checkedSingle(appreciation ? static_cast<double>(opening) + amount
                                         : static_cast<double>(opening) - amount);
      y = toInt16(y + 20);
    }
  });
  if (complete)
    Step([&] {
      if (appreciation) {
        const float total = checkedSingle(static_cast<double>(value) - p);
        PrintTextWidth(30, y + 5,
                       QStringLiteral("Total Appreciation = Value end of year ") + SignedText(n) +
                           QStringLiteral(".  ") + kPound + FormatValue(value) +
                           QStringLiteral(" - Initial cost of ") + kPound + pText + QStringLiteral(" = ") +
                           kPound + FormatValue(total),
                       9, 8, false);
      } else {
        const float total = checkedSingle(static_cast<double>(p) - value);
        PrintTextWidth(30, y + 5,
                       QStringLiteral("Total Depreciation = Initial cost of ") + kPound + pText +
                           QStringLiteral(" - Value end of year ") + SignedText(n) + QStringLiteral(".  ") +
                           kPound + FormatValue(value) + QStringLiteral(" = ") + kPound + FormatValue(total),
                       2, 8, false);
      }
    });

  const QString sign = appreciation ? QStringLiteral(" + % ") : QStringLiteral(" - % ");
  Step([&] {
    PrintTextWidth(20, 245, QStringLiteral("Example over four years."), 0, 8, false, LineUnderline);
  });
  Step([&] {
    PrintTextWidth(220, 245, QStringLiteral("Value year 1 = Initial cost") + sign + word, 0, 8, false);
  });
  for (int i = 2; i <= 4; ++i)
    Step([&] {
      PrintTextWidth(220, 230 + 15 * i,
                     QStringLiteral("Value year %1 = Value year %2").arg(i).arg(i - 1) + sign + word, 0, 8,
                     false);
    });
  Step([&] {
    PrintTextWidth(220, 305,
                   appreciation ? QStringLiteral("Total Appreciation = Value year 4 - Initial cost.")
                                : QStringLiteral("Total Depreciation = Initial cost - Value year 4."),
                   0, 8, false);
  });

  beginCalcPage();
  if (!complete) return;
  int x0 = 0, x1 = 0;
  Step([&] {
    x0 = 10 + PrintTextWidth(
                  10, 30,
                  QStringLiteral("Value after n years  =    ") + Num(p, true) + QStringLiteral(" ") + kTimes,
                  9, 8, false);
  });
  const float radians = static_cast<float>(3.14159265358979 / 180.0);
  DrawCircle(0, static_cast<float>(x0 + 95), 40, 85, 9, 162 * radians, 198 * radians, 1.0f);
  Step([&] {
    x1 = PrintFractionEnd(x0 + 10, 30, 8, QString(), 9, false,
                          (appreciation ? QStringLiteral("100 + ") : QStringLiteral("100 - ")) + Num(r, true),
                          QStringLiteral("100"), false);
  });
  Step([&] { PrintTextWidth(x1 + 15, 15, Num(Years, true), 9, 8, false); });
  DrawCircle(0, static_cast<float>(x1 - 70), 40, 80, 9, 342 * radians, 18 * radians, 1.0f);
  Step(
      [&] { PrintTextWidth(x1 + 20, 30, QStringLiteral(" = ") + kPound + FormatValue(value), 9, 8, false); });
}

// --- Product of percentages ---

void Percentages::DrawProductOfPercentages() {
  setPageCaption(QStringLiteral("Product of Percentages."));
  Calcbox->setHeightPx(148);
  const float m = MonitorFactor, b = BaseUnitFactor, k = KeyboardFactor, p = PrinterFactor;
  const float f = m * b * k * p;
  const QString factorText = Num(f, true);
  float q = 0;
  Step([&] { q = checkedSingle(Round(static_cast<double>(f * 100.0f), 2)); });
  const QString percentText = Num(q, true);

  // Monitor.
  Box(20, 20, 120, 75, 7, "BF");
  Box(20, 20, 120, 75, 0, "B");
  Box(25, 25, 110, 65, 3, "BF");
  DrawLine(0, 26, 25, 0, 109, 0, 0, QString());
  DrawLine(0, 25, 26, 0, 0, 64, 0, QString());
  DrawLine(0, 25, 90, 0, 110, 0, 15, QString());
  DrawLine(0, 135, 25, 0, 0, 65, 15, QString());
  // Base unit.
  Box(160, 60, 120, 35, 7, "BF");
  Box(160, 60, 120, 35, 0, "B");
  Box(240, 65, 28, 3, 0, "BF");
  Box(235, 75, 38, 4, 0, "BF");
  DrawDot2(180, 70, 10);
  DrawDot2(180, 80, 12);
  // Keyboard.
  Box(310, 60, 120, 38, 7, "BF");
  Box(310, 60, 120, 38, 1, "B");
  for (int x = 317; x <= 427; x += 8) DrawLine(0, static_cast<float>(x), 65, 0, 0, 27, 1, QString());
  for (int y = 65; y <= 95; y += 9) DrawLine(0, 317, static_cast<float>(y), 0, 105, 0, 1, QString());
  Box(390, 62, 6, 33, 7, "BF");
  // Printer.
  Box(470, 40, 60, 30, 8, "B");
  Box(450, 70, 100, 30, 7, "BF");
  Box(450, 70, 100, 30, 8, "B");
  DrawLine(0, 455, 85, 0, 90, 0, 9, QString());
  DrawLine(0, 455, 88, 0, 90, 0, 9, QString());

  struct Unit {
    int16_t centre;
    int32_t colour;
    const char* name;
    float factor;
  };
  const Unit units[] = {{80, 3, "Monitor = ", m},
                        {220, 12, "Base unit = ", b},
                        {370, 1, "Keyboard = ", k},
                        {500, 9, "Printer = ", p}};
  for (const Unit& unit : units) {
    Step([&] {
      PrintTextCentred(unit.centre, 105, QString::fromLatin1(unit.name) + Num(unit.factor, true), unit.colour,
                       8, 0);
    });
    Step([&] {
      const float availability = unit.factor * 100.0f;
      PrintTextCentred(unit.centre, 118,
                       QStringLiteral("availability ") + PlainText(availability) + QStringLiteral("%"),
                       unit.colour, 8, 0);
    });
  }

  Step([&] {
    PrintTextWidth(20, 140,
                   QStringLiteral("Reliability factor f =  Monitor ") + kTimes +
                       QStringLiteral(" Base unit ") + kTimes + QStringLiteral(" Keyboard ") + kTimes +
                       QStringLiteral(" Printer = ") + factorText,
                   5, 8, true);
  });
  Step([&] {
    PrintTextWidth(20, 170,
                   QStringLiteral("% of time operational = f ") + kTimes + QStringLiteral(" 100 = ") +
                       percentText + QStringLiteral("%"),
                   4, 8, true);
  });
  Step([&] {
    PrintFractionEnd(20, 200, 8, QStringLiteral("f of single unit"), 2, true,
                     QStringLiteral("average time between failures"),
                     QStringLiteral("average time between failures + average time not working"), true);
  });
  Step([&] {
    PrintTextWidth(20, 245, QStringLiteral("Expressed in reliability engineering terms."), 6, 8, true);
  });
  Step([&] {
    const int end = PrintFractionEnd(20, 270, 8, QStringLiteral("% of time operational"), 6, true,
                                     QStringLiteral("MTBF"), QStringLiteral("MTBF + MTTR"), true);
    PrintTextWidth(end + 10, 270, kTimes + QStringLiteral(" 100"), 6, 8, true);
  });
  Step([&] { PrintTextWidth(350, 260, QStringLiteral("Mean time between failures (MTBF)"), 6, 8, false); });
  Step([&] { PrintTextWidth(350, 275, QStringLiteral("Mean time to repair (MTTR)"), 6, 8, false); });
  Step([&] {
    PrintTextWidth(140, 305, QStringLiteral("f = 1 = totally reliable    :   f = 0 = complete failure"), 0, 8,
                   false);
  });
  Step([&] { PrintTextWidth(595, 140, QStringLiteral("Example."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(595, 155, QStringLiteral("Monitor 0.95"), 8, 8, false); });
  Step([&] { PrintTextWidth(595, 170, QStringLiteral("Base Unit 0.97"), 8, 8, false); });
  Step([&] { PrintTextWidth(595, 185, QStringLiteral("Keyboard 0.99"), 8, 8, false); });
  Step([&] { PrintTextWidth(595, 200, QStringLiteral("Printer 0.93"), 8, 8, false); });

  beginCalcPage();
  Step([&] {
    PrintTextWidth(10, 25,
                   QStringLiteral("Reliability factor f = ") + Num(m, true) + QStringLiteral(" ") + kTimes +
                       QStringLiteral(" ") + Num(b, true) + QStringLiteral(" ") + kTimes +
                       QStringLiteral(" ") + Num(k, true) + QStringLiteral(" ") + kTimes +
                       QStringLiteral(" ") + Num(p, true) + QStringLiteral(" = ") + factorText,
                   9, 8, false);
  });
  Step([&] {
    PrintTextWidth(10, 50,
                   QStringLiteral("% of time operational = ") + factorText + QStringLiteral(" ") + kTimes +
                       QStringLiteral(" 100 = ") + percentText + QStringLiteral("%"),
                   9, 8, false);
  });
}

}  // namespace zv
