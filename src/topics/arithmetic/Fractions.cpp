#include "topics/arithmetic/Fractions.h"

#include <cstdlib>
#include <numeric>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/TopicLayout.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/arithmetic/FractionDrawing.h"

namespace zv {

namespace {

// The value as an input label and the operand texts show it.

// A decimal number split at its point, as NumberText writes it, and the fraction of its
// digits after the point reduced by their greatest common divisor.
struct DecimalParts {
  QString text;       // the number as shown
  bool whole = true;  // no decimal point
  QString wholePart;  // the digits before the point
  int64_t wholeValue = 0;
  int64_t fraction = 0;  // the digits after the point as a number
  int64_t power = 1;     // 10 to the number of those digits
  int64_t divisor = 1;   // greatest common divisor of fraction and power
  int64_t reducedFraction() const { return fraction / divisor; }
  int64_t reducedPower() const { return power / divisor; }
};

DecimalParts SplitDecimal(float value) {
  DecimalParts parts;
  NumberText(value, parts.text, 0);
  const int point = parts.text.indexOf(QLatin1Char('.'));
  if (point < 0) return parts;
  parts.whole = false;
  parts.wholePart = parts.text.left(point);
  const QString digits = parts.text.mid(point + 1);
  bool wholeOk = false, digitsOk = false;
  parts.wholeValue = parts.wholePart.toLongLong(&wholeOk);
  parts.fraction = digits.toLongLong(&digitsOk);
  if (!wholeOk || !digitsOk || digits.size() > 15) failStep(RunError::TypeMismatch);
  for (int i = 0; i < digits.size(); ++i) parts.power *= 10;
  parts.divisor = std::gcd(parts.fraction, parts.power);
  return parts;
}

// An underlined grey heading of the examples block.
void ExampleHeading(int16_t x, int16_t y, const QString& heading, int16_t size) {
  Step([&] { PrintText(x, y, heading, 8, size, Regular, LineUnderline); });
}

}  // namespace

Fractions::Fractions() : TopicWindow(QStringLiteral("Fractions"), QStringLiteral("FRACTIONS"), Slot) {
  createInputs(4);
  createTriggers(3);
}

void Fractions::Proc_1() {
  tellLearner_ = true;
  TopicWindow::Proc_1();
  tellLearner_ = false;
}

void Fractions::InputLabel_Change(int16_t index) {
  tellLearner_ = true;
  TopicWindow::InputLabel_Change(index);
  tellLearner_ = false;
}

void Fractions::SetDefaults() {
  Numerator1 = 2;
  Denominator1 = 5;
  Numerator2 = 1;
  Denominator2 = 8;
  DecimalValue = 1.25f;
}

void Fractions::SetUpSubTopic(int32_t subTopic) {
  TheoryAvailable = PrintAvailable = CopyAvailable = FlagTrue;
  CalcAvailable = GraphAvailable = FlagFalse;
  ShowTriggers(*this, true, false, false);
  Step([this] { Trigger(0).setText(QStringLiteral("Equation Editor")); });
  switch (subTopic) {
    case 0:
    case 1:
      setInputPair(0, QStringLiteral("Decimal No."), NumberText(DecimalValue, 0));
      LastInputIndex = 0;
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      setInputPair(0, QStringLiteral("n1"), NumberText(Numerator1, -1));
      setInputPair(1, QStringLiteral("d1"), NumberText(Denominator1, -1));
      setInputPair(2, QStringLiteral("n2"), NumberText(Numerator2, -1));
      setInputPair(3, QStringLiteral("d2"), NumberText(Denominator2, -1));
      LastInputIndex = 3;
      break;
    case 6:
    case 7:
      setInputPair(0, QStringLiteral("n"), NumberText(Numerator1, -1));
      setInputPair(1, QStringLiteral("d"), NumberText(Denominator1, -1));
      LastInputIndex = 1;
      break;
    default:
      break;
  }
}

QString Fractions::InputTypeFor(int32_t subTopic, int16_t index) const {
  if ((subTopic == 0 || subTopic == 1) && index == 0) return QStringLiteral("Positive Decimal No.");
  if ((subTopic == 6 || subTopic == 7) && (index == 0 || index == 1))
    return QStringLiteral("Positive Integer No.");
  if (subTopic >= 2 && subTopic <= 5 && index >= 0 && index <= 3)
    return QStringLiteral("Positive Integer No.");
  return {};
}

void Fractions::TakeInput(int32_t subTopic, int16_t index, double value) {
  if (subTopic == 0 || subTopic == 1) {
    if (index == 0) StoreInput(DecimalValue, value);
    return;
  }
  const int16_t lastIndex = (subTopic >= 2 && subTopic <= 5) ? 3 : (subTopic == 6 || subTopic == 7) ? 1 : -1;
  if (index < 0 || index > lastIndex) return;
  int16_t* const targets[] = {&Numerator1, &Denominator1, &Numerator2, &Denominator2};
  StoreInput(*targets[index], value);
}

void Fractions::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      DrawProperAndImproperFractions();
      break;
    case 1:
      DrawMixedNumbers();
      break;
    case 2:
      DrawAdditionOfFractions();
      break;
    case 3:
      DrawSubtractionOfFractions();
      break;
    case 4:
      DrawMultiplicationOfFractions();
      break;
    case 5:
      DrawDivisionOfFractions();
      break;
    case 6:
      DrawFractionsToDecimals();
      break;
    case 7:
      DrawFractionsToPercentages();
      break;
    default:
      break;
  }
}

// --- Conversion pages ---

void Fractions::DrawProperAndImproperFractions() {
  setPageCaption(QStringLiteral("Proper and Improper Fractions."));
  Step([] { DrawDivider(10, 9); });
  Step([] { DrawDivider(200, 9); });
  DecimalParts d;
  if (!Step([&] { d = SplitDecimal(DecimalValue); })) return;
  Step([&] { PrintText(80, 30, QStringLiteral("Decimal Number = ") + d.text, 2, 10, Bold); });
  if (d.whole) {
    Step([&] { PrintText(80, 150, d.text + QStringLiteral(" is a Whole Number"), 2, 10, Bold); });
    return;
  }
  const bool proper = d.wholeValue == 0;
  const int64_t improper = d.fraction + d.power * d.wholeValue;
  const int64_t simplified =
      proper ? d.reducedFraction() : d.wholeValue * d.reducedPower() + d.reducedFraction();
  if (proper) {
    Step([&] {
      PrintFraction(80, 60, 10, QStringLiteral("Expressed as a Proper Fraction"), 1, FlagTrue,
                    PlainText(d.fraction), PlainText(d.power), Bold);
    });
  } else {
    Step([&] {
      PrintFraction(80, 60, 10, QStringLiteral("Expressed as an Improper Fraction"), 1, 0,
                    PlainText(improper), PlainText(d.power), Bold);
    });
  }
  if (d.divisor > 1) {
    const QString how = proper
                            ? QStringLiteral("To simplify fraction Numerator and Denominator are divided by ")
                            : QStringLiteral("To simplify fraction Numerator and Denominator divided by ");
    Step([&] { PrintText(80, 90, how + PlainText(d.divisor), 8, 8, Regular); });
    Step([&] {
      PrintFraction(80, 120, 10,
                    proper ? QStringLiteral("As a simplified Proper Fraction")
                           : QStringLiteral("As a simplified Improper Fraction"),
                    12, proper ? FlagTrue : 0, PlainText(simplified), PlainText(d.reducedPower()), Bold);
    });
  }
  Step([&] {
    PrintText(150, 180,
              QStringLiteral("Check. ") + PlainText(simplified) + QLatin1Char(' ') + DivideSign() +
                  QLatin1Char(' ') + PlainText(d.reducedPower()) + QStringLiteral(" = ") + d.text,
              8, 8, Regular);
  });
  ExampleHeading(25, 210, QStringLiteral("Examples."), 8);
  Step([] { PrintText(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"), 8, 8, Regular); });
  Step([] {
    PrintText(20, 275, QStringLiteral("Proper Fraction: Numerator less than Denominator."), 5, 8, Bold);
  });
  Step([] {
    PrintText(20, 290, QStringLiteral("Improper Fraction: Numerator greater than Denominator."), 5, 8, Bold);
  });
}

void Fractions::DrawMixedNumbers() {
  setPageCaption(QStringLiteral("Mixed Numbers."));
  Step([] { DrawDivider(10, 3); });
  Step([] { DrawDivider(200, 3); });
  DecimalParts d;
  if (!Step([&] { d = SplitDecimal(DecimalValue); })) return;
  Step([&] { PrintText(80, 30, QStringLiteral("Decimal Number = ") + d.text, 2, 10, Bold); });
  if (d.whole) {
    Step([&] { PrintText(80, 100, d.text + QStringLiteral(" is a Whole Number"), 12, 10, Bold); });
    return;
  }
  if (d.wholeValue == 0) {
    Step([&] {
      PrintText(120, 120, d.text + QStringLiteral(" will not produce a Mixed Number."), 6, 10, Bold);
    });
  } else {
    Step([&] {
      PrintText(80, 60, QStringLiteral("Expressed as a Mixed Number   ") + d.wholePart, 1, 10, Bold);
    });
    Step([&] {
      PrintFraction(PenXAfter(-4), 60, 10, QString(), 1, 0, PlainText(d.fraction), PlainText(d.power), Bold);
    });
    if (d.divisor > 1) {
      Step([&] {
        PrintText(100, 100,
                  QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") +
                      PlainText(d.divisor),
                  8, 8, Regular);
      });
      Step([&] {
        PrintText(80, 130, QStringLiteral("As a simplified Mixed Number   ") + d.wholePart, 9, 10, Bold);
      });
      Step([&] {
        PrintFraction(PenXAfter(-4), 130, 10, QString(), 9, 0, PlainText(d.reducedFraction()),
                      PlainText(d.reducedPower()), Bold);
      });
    }
  }
  Step([] { PrintText(20, 255, QStringLiteral("Numbers with whole and fractional parts."), 12, 8, Bold); });
  Step([] {
    PrintText(20, 270, QStringLiteral("Fractions are simplified by finding the Lowest"), 12, 8, Bold);
  });
  Step([] {
    PrintText(20, 285, QStringLiteral("Common Multiple for the numerator and the denominator."), 12, 8, Bold);
  });
  Step([] { PrintText(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7, Regular); });
  ExampleHeading(25, 210, QStringLiteral("Example."), 8);
  Step([] { PrintText(25, 230, QStringLiteral("Decimal Number = 4.625"), 8, 8, Regular); });
}

void Fractions::DrawFractionsToDecimals() {
  setPageCaption(QStringLiteral("Fractions to Decimals."));
  const int16_t n = Numerator1, d = Denominator1;
  Step([] { DrawDivider(10, 10); });
  Step([] { DrawDivider(200, 10); });
  DrawFractionPie(450, 50, n, d, 9, 7);
  Step([&] { PrintFraction(200, 50, 10, QString(), 9, 0, NumberText(n, -1), NumberText(d, -1), Bold); });
  Step([&] {
    PrintText(200, 90,
              QStringLiteral("= ") + FormatValue(n) + QLatin1Char(' ') + DivideSign() + QLatin1Char(' ') +
                  FormatValue(d),
              12, 10, Bold);
  });
  // A zero divisor leaves the quotient out.
  QString quotient;
  Step([&] { quotient = SignedText(checkedDivSingle(n, d)); });
  Step([&] { PrintText(200, 120, QStringLiteral(" = ") + quotient, 2, 10, Bold); });
  Step([] { PrintFraction(20, 260, 10, QString(), 5, 0, QStringLiteral("n"), QStringLiteral("d"), Bold); });
  Step([] { PrintText(20, 290, QStringLiteral("Divide the denominator into the numerator."), 5, 10, Bold); });
  ExampleHeading(485, 220, QStringLiteral("Examples."), 8);
  Step([] {
    PrintFraction(485, 240, 8, QString(), 8, 0, QStringLiteral("13"), QStringLiteral("15"), Regular);
  });
  Step([] {
    PrintFraction(505, 240, 8, QStringLiteral(",    "), 8, 0, QStringLiteral("34"), QStringLiteral("10"),
                  Regular);
  });
  ExampleHeading(485, 260, QStringLiteral("Equation Editor."), 8);
  Step([] { PrintText(485, 275, QStringLiteral("1 / 12 or 24 / 6"), 8, 8, Regular); });
}

void Fractions::DrawFractionsToPercentages() {
  setPageCaption(QStringLiteral("Fractions to Percentages."));
  const int16_t n = Numerator1, d = Denominator1;
  const QString times100 = QLatin1Char(' ') + MultiplySign() + QStringLiteral(" 100");
  Step([] { DrawDivider(10, 11); });
  Step([] { DrawDivider(200, 11); });
  DrawFractionPie(450, 50, n, d, 2, 7);
  Step([&] { PrintFraction(200, 50, 10, QString(), 2, 0, NumberText(n, -1), NumberText(d, -1), Bold); });
  Step([&] { PrintText(PenXAfter(10), 50, times100, 2, 10, Bold); });
  Step([&] {
    PrintText(200, 100,
              QStringLiteral("=  (") + FormatValue(n) + QLatin1Char(' ') + DivideSign() + QLatin1Char(' ') +
                  FormatValue(d) + QStringLiteral(") ") + MultiplySign() + QStringLiteral(" 100"),
              13, 10, Bold);
  });
  // A zero divisor leaves the percentage out.
  QString percent;
  Step([&] { percent = FormatValue(checkedSingle(static_cast<double>(checkedDivSingle(n, d)) * 100.0)); });
  Step([&] { PrintText(200, 140, QStringLiteral("= ") + percent + QStringLiteral("%"), 4, 10, Bold); });
  Step([] { PrintFraction(20, 260, 10, QString(), 12, 0, QStringLiteral("n"), QStringLiteral("d"), Bold); });
  Step([&] { PrintText(PenXAfter(10), 260, times100, 12, 10, Bold); });
  Step([] { PrintText(20, 290, QStringLiteral("Divide n by d and multiply by 100."), 12, 10, Bold); });
  ExampleHeading(485, 220, QStringLiteral("Example."), 8);
  Step(
      [] { PrintFraction(485, 240, 8, QString(), 8, 0, QStringLiteral("7"), QStringLiteral("8"), Regular); });
  ExampleHeading(485, 260, QStringLiteral("Equation Editor."), 8);
  Step([] { PrintText(485, 275, QStringLiteral("1 / 4 or 5 / 64"), 8, 8, Regular); });
}

// --- Arithmetic pages ---

void Fractions::ShowValueLines(int16_t top, int32_t colour) {
  const char* names[] = {"n1 = ", "d1 = ", "n2 = ", "d2 = "};
  const int16_t values[] = {Numerator1, Denominator1, Numerator2, Denominator2};
  for (int i = 0; i < 4; ++i) {
    Step([&] {
      PrintText(450, toInt16(top + 20 * i), QLatin1String(names[i]) + NumberText(values[i], -1), colour, 10,
                Bold);
    });
  }
}

void Fractions::DrawAdditionOfFractions() {
  setPageCaption(QStringLiteral("Addition of Fractions."));
  DrawSumOrDifference(false);
}

void Fractions::DrawSubtractionOfFractions() {
  setPageCaption(QStringLiteral("Subtraction of Fractions."));
  DrawSumOrDifference(true);
}

void Fractions::DrawSumOrDifference(bool subtract) {
  const int32_t ruleColour = subtract ? 14 : 13;
  const int32_t valueColour = subtract ? 3 : 6;
  const int32_t formulaColour = subtract ? 5 : 1;
  const QString op = subtract ? QStringLiteral("-") : QStringLiteral("+");
  FractionOperands f{Numerator1, Denominator1, Numerator2, Denominator2};

  Step([&] { DrawDivider(10, ruleColour); });
  Step([&] { DrawDivider(200, ruleColour); });
  ShowValueLines(220, valueColour);

  DrawFractionPie(50, 230, Numerator1, Denominator1, 1, 7);
  Step([&] { PrintText(PenXAfter(25), 223, op, 0, 10, Bold); });
  Step([&] { DrawFractionPie(PenXAfter(), 230, Numerator2, Denominator2, 1, 7); });
  Step([&] { PrintText(PenXAfter(25), 223, QStringLiteral("="), 0, 10, Bold); });
  int16_t resultPieX = 0;
  Step([&] { resultPieX = PenXAfter(); });

  const int64_t lcm = ShowOperandsAndLcm(f, op);
  if (f.d1 != f.d2) {
    Step([&] {
      PrintText(20, 88,
                (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) +
                    NumberText(f.d1, -1) + QStringLiteral(" and ") + NumberText(f.d2, -1) +
                    QStringLiteral("."),
                1, 8, Regular);
    });
  }
  const CommonDenominator common = ShowCommonDenominator(lcm, f, op, tellLearner_);
  if (common == CommonDenominator::NegativeResult) tellLearner_ = false;  // told once per entry
  if (common == CommonDenominator::Shown) {
    const int64_t result = std::llabs(subtract ? f.n1 - f.n2 : f.n1 + f.n2);
    ShowResultFraction(result, lcm);
    ShowSimplifiedResult(result, lcm);
    Step([&] { DrawFractionPie(resultPieX, 230, toInt16(result), toInt16(lcm), 4, 7); });
  }

  Step([&] {
    PrintFraction(20, 270, 8, QString(), formulaColour, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  });
  Step([&] {
    PrintFraction(PenXAfter(10), 270, 8, QLatin1Char(' ') + op + QLatin1Char(' '), formulaColour, 0,
                  QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  });
  Step([&] {
    PrintText(20, 295, QStringLiteral("n = numerator : d = denominator."), formulaColour, 8, Bold);
  });
  Step([] { PrintText(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7, Regular); });
  Step([&] {
    PrintText(280, 300,
              subtract ? QStringLiteral("Note. To subtract fractions denominators must be the same.")
                       : QStringLiteral("Note. To add fractions denominators must be the same."),
              8, 7, Regular);
  });

  if (subtract) {
    ExampleHeading(485, 20, QStringLiteral("Example."), 8);
    Step([] {
      PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("3"), QStringLiteral("5"), Regular);
    });
    Step([] {
      PrintFraction(PenXAfter(10), 40, 8, QStringLiteral("-"), 8, 0, QStringLiteral("1"), QStringLiteral("8"),
                    Regular);
    });
    ExampleHeading(485, 65, QStringLiteral("Equation Editor."), 8);
    Step([] { PrintText(485, 85, QStringLiteral("(3 / 5) - (1 / 8)"), 8, 8, Regular); });
    return;
  }
  ExampleHeading(405, 20, QStringLiteral("Examples."), 7);
  Step([] { PrintFraction(405, 40, 7, QString(), 8, 0, QStringLiteral("7"), QStringLiteral("8"), Regular); });
  struct Term {
    int gap;
    const char* prefix;
    const char* numerator;
    const char* denominator;
  };
  const Term terms[] = {
      {10, "+", "1", "4"}, {15, ":   ", "23", "5"}, {10, "+", "5", "16"}, {10, "+", "2", "32"}};
  for (const Term& t : terms) {
    Step([&] {
      PrintFraction(PenXAfter(t.gap), 40, 7, QLatin1String(t.prefix), 8, 0, QLatin1String(t.numerator),
                    QLatin1String(t.denominator), Regular);
    });
  }
  ExampleHeading(405, 65, QStringLiteral("Equation Editor."), 7);
  Step([] {
    PrintText(405, 85, QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"), 8, 7, Regular);
  });
}

void Fractions::DrawMultiplicationOfFractions() {
  setPageCaption(QStringLiteral("Multiplication of Fractions."));
  const int64_t n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
  const QString times = QLatin1Char(' ') + MultiplySign() + QLatin1Char(' ');
  Step([] { DrawDivider(10, 4); });
  Step([] { DrawDivider(230, 4); });
  ShowValueLines(240, 4);
  ShowOperandsAndLcm({n1, d1, n2, d2}, times);
  Step([&] {
    PrintFraction(200, 70, 10, QString(), 9, FlagTrue, FormatValue(n1) + times + FormatValue(n2),
                  FormatValue(d1) + times + FormatValue(d2), Bold);
  });
  ShowResultFraction(std::llabs(n1 * n2), std::llabs(d1 * d2));
  ShowSimplifiedResult(n1 * n2, d1 * d2);

  // The first fraction as d1 boxes, n1 of them coloured; the product as a bar over them.
  Step([&] {
    const double width = checkedDiv(250.0, static_cast<double>(d1));
    double offset = 0;
    for (int64_t a = 1; a <= d1; ++a) {
      const auto left = static_cast<float>(30.0 + offset);
      DrawLine(0, left, 190, 0, static_cast<float>(width), 15, a <= n1 ? 13 : 14, QStringLiteral("BF"));
      DrawLine(0, left, 190, 0, static_cast<float>(width), 15, 11, QStringLiteral("B"));
      offset += width;
    }
  });
  Step([&] {
    const double width = checkedDiv(250.0, static_cast<double>(d1)) *
                         checkedDiv(static_cast<double>(n2), static_cast<double>(d2));
    DrawLine(0, 31, 191, 0, checkedSingle(width), 13, 2, QStringLiteral("BF"));
  });
  Step([] {
    PrintText(28, 210, QStringLiteral("Graphical representation of multiplying fractions."), 0, 8, Regular);
  });
  Step([] { DrawLine(0, 520, 240, 0, 25, 13, 13, QStringLiteral("BF")); });
  Step([] { DrawLine(0, 520, 260, 0, 25, 13, 14, QStringLiteral("BF")); });
  Step([] { DrawLine(0, 520, 290, 0, 25, 13, 2, QStringLiteral("BF")); });
  Step([] { DrawBracketLabels(505, 278, 8, 2, QString(), QString(), QString(), Regular); });
  Step([] { PrintText(120, 30, QStringLiteral("Step 1."), 0, 8, Regular); });
  Step([] { PrintText(120, 70, QStringLiteral("Step 2."), 0, 8, Regular); });

  Step([] { PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold); });
  Step([&] {
    PrintFraction(PenXAfter(10), 260, 8, times, 6, 0, QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  });
  Step([&] {
    PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                  QStringLiteral("n1") + times + QStringLiteral("n2"),
                  QStringLiteral("d1") + times + QStringLiteral("d2"), Bold);
  });
  Step([] { PrintText(20, 295, QStringLiteral("n = numerator : d = denominator."), 6, 8, Bold); });

  ExampleHeading(485, 20, QStringLiteral("Example."), 8);
  Step(
      [] { PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("9"), QStringLiteral("15"), Regular); });
  Step([] {
    PrintFraction(PenXAfter(10), 40, 8, MultiplySign(), 8, 0, QStringLiteral("8"), QStringLiteral("2"),
                  Regular);
  });
  ExampleHeading(485, 65, QStringLiteral("Equation Editor."), 8);
  Step([] {
    PrintText(485, 85, QStringLiteral("(9 / 15) ") + MultiplySign() + QStringLiteral(" (8 / 2)"), 8, 8,
              Regular);
  });
}

void Fractions::DrawDivisionOfFractions() {
  setPageCaption(QStringLiteral("Division of Fractions."));
  const int64_t n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
  const QString times = QLatin1Char(' ') + MultiplySign() + QLatin1Char(' ');
  Step([] { DrawDivider(10, 12); });
  Step([] { DrawDivider(230, 12); });
  ShowValueLines(240, 1);
  Step([] {
    PrintText(325, 185, QStringLiteral("Explanation of fractions division."), 0, 8, Regular, LineUnderline);
  });
  Step([&] {
    PrintFraction(325, 205, 8, QStringLiteral("How many"), 0, 0, NumberText(Numerator2, -1),
                  NumberText(Denominator2, -1), Regular);
  });
  Step([&] {
    PrintFraction(PenXAfter(5), 205, 8, QStringLiteral(" parts are there in "), 0, 0,
                  NumberText(Numerator1, -1), NumberText(Denominator1, -1), Regular);
  });
  Step([] { PrintText(PenXAfter(5), 205, QStringLiteral(" of a whole?"), 0, 8, Regular); });
  int16_t answerX = 0;
  Step([&] { answerX = PenXAfter(); });

  ShowOperandsAndLcm({n1, d1, n2, d2}, DivideSign());
  Step([&] {
    PrintFraction(200, 70, 10, QString(), 9, FlagTrue, FormatValue(n1) + times + FormatValue(d2),
                  FormatValue(d1) + times + FormatValue(n2), Bold);
  });
  ShowResultFraction(std::llabs(n1 * d2), std::llabs(d1 * n2));
  ShowSimplifiedResult(n1 * d2, d1 * n2);
  // A zero divisor leaves the answer out.
  Step([&] {
    const float answer =
        checkedSingle(checkedDiv(static_cast<double>(n1 * d2), static_cast<double>(d1 * n2)));
    PrintText(toInt16(answerX + 5), 205, QStringLiteral(" Ans. ") + FormatValue(answer), 0, 8, Regular);
  });
  Step([] { PrintText(120, 30, QStringLiteral("Step 1."), 0, 8, Regular); });
  Step([] { PrintText(120, 70, QStringLiteral("Step 2."), 0, 8, Regular); });

  Step([] { PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold); });
  Step([&] {
    PrintFraction(PenXAfter(10), 260, 8, QLatin1Char(' ') + DivideSign() + QLatin1Char(' '), 6, 0,
                  QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  });
  Step([&] {
    PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                  QStringLiteral("n1") + times + QStringLiteral("d2"),
                  QStringLiteral("d1") + times + QStringLiteral("n2"), Bold);
  });
  Step([] { PrintText(20, 285, QStringLiteral("Invert n2, d2 and multiply."), 6, 8, Bold); });

  ExampleHeading(485, 20, QStringLiteral("Example."), 8);
  Step([] {
    PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("25"), QStringLiteral("12"), Regular);
  });
  Step([] {
    PrintFraction(PenXAfter(10), 40, 8, DivideSign(), 8, 0, QStringLiteral("1"), QStringLiteral("6"),
                  Regular);
  });
  ExampleHeading(485, 65, QStringLiteral("Equation Editor."), 8);
  Step([] {
    PrintText(485, 85, QStringLiteral("(25 / 12) ") + DivideSign() + QStringLiteral(" (1 / 6)"), 8, 8,
              Regular);
  });
}

}  // namespace zv
