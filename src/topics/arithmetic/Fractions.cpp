#include "topics/arithmetic/Fractions.h"

#include <cstdlib>
#include <numeric>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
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

const SubTopicTable& Fractions::SubTopics() const {
  using F = Fractions;
  const QString decimal = QStringLiteral("Positive Decimal No."),
                integer = QStringLiteral("Positive Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const SubTopicRow decimalRow = {
      tools, editor, {{"Decimal No.", &F::DecimalValue, 1.25, decimal, LabelForm::Decimals}}};
  const SubTopicRow twoFractions = {tools,
                                    editor,
                                    {
                                        {"n1", &F::Numerator1, 2, integer},
                                        {"d1", &F::Denominator1, 5, integer},
                                        {"n2", &F::Numerator2, 1, integer},
                                        {"d2", &F::Denominator2, 8, integer},
                                    }};
  const SubTopicRow oneFraction = {tools,
                                   editor,
                                   {
                                       {"n", &F::Numerator1, 2, integer},
                                       {"d", &F::Denominator1, 5, integer},
                                   }};
  static const SubTopicTable table = {{decimalRow, decimalRow, twoFractions, twoFractions, twoFractions,
                                       twoFractions, oneFraction, oneFraction}};
  return table;
}

void Fractions::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      ProperAndImproperFractionsPage();
      break;
    case 1:
      MixedNumbersPage();
      break;
    case 2:
      AdditionOfFractionsPage();
      break;
    case 3:
      SubtractionOfFractionsPage();
      break;
    case 4:
      MultiplicationOfFractionsPage();
      break;
    case 5:
      DivisionOfFractionsPage();
      break;
    case 6:
      FractionsToDecimalsPage();
      break;
    case 7:
      FractionsToPercentagesPage();
      break;
    default:
      break;
  }
}

// --- Conversion pages ---

void Fractions::ProperAndImproperFractionsPage() {
  setPageCaption(QStringLiteral("Proper and Improper Fractions."));
  const std::optional<DecimalParts> parts =
      Derive<DecimalParts>([this] { return SplitDecimal(DecimalValue); });
  DrawDivider(10, 9);
  DrawDivider(200, 9);
  if (!parts) return;
  const DecimalParts& d = *parts;
  PrintText(80, 30, QStringLiteral("Decimal Number = ") + d.text, 2, 10, Bold);
  if (d.whole) {
    PrintText(80, 150, d.text + QStringLiteral(" is a Whole Number"), 2, 10, Bold);
    return;
  }
  const bool proper = d.wholeValue == 0;
  const int64_t improper = d.fraction + d.power * d.wholeValue;
  const int64_t simplified =
      proper ? d.reducedFraction() : d.wholeValue * d.reducedPower() + d.reducedFraction();
  if (proper) {
    PrintFraction(80, 60, 10, QStringLiteral("Expressed as a Proper Fraction"), 1, FlagTrue,
                  PlainText(d.fraction), PlainText(d.power), Bold);
  } else {
    PrintFraction(80, 60, 10, QStringLiteral("Expressed as an Improper Fraction"), 1, 0, PlainText(improper),
                  PlainText(d.power), Bold);
  }
  if (d.divisor > 1) {
    const QString how = proper
                            ? QStringLiteral("To simplify fraction Numerator and Denominator are divided by ")
                            : QStringLiteral("To simplify fraction Numerator and Denominator divided by ");
    PrintText(80, 90, how + PlainText(d.divisor), 8, 8, Regular);
    PrintFraction(80, 120, 10,
                  proper ? QStringLiteral("As a simplified Proper Fraction")
                         : QStringLiteral("As a simplified Improper Fraction"),
                  12, proper ? FlagTrue : 0, PlainText(simplified), PlainText(d.reducedPower()), Bold);
  }
  PrintText(150, 180,
            QStringLiteral("Check. ") + PlainText(simplified) + QLatin1Char(' ') + DivideSign() +
                QLatin1Char(' ') + PlainText(d.reducedPower()) + QStringLiteral(" = ") + d.text,
            8, 8, Regular);
  ExampleHeading(25, 210, QStringLiteral("Examples."));
  ExampleLine(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"));
  PrintText(20, 275, QStringLiteral("Proper Fraction: Numerator less than Denominator."), 5, 8, Bold);
  PrintText(20, 290, QStringLiteral("Improper Fraction: Numerator greater than Denominator."), 5, 8, Bold);
}

void Fractions::MixedNumbersPage() {
  setPageCaption(QStringLiteral("Mixed Numbers."));
  const std::optional<DecimalParts> parts =
      Derive<DecimalParts>([this] { return SplitDecimal(DecimalValue); });
  DrawDivider(10, 3);
  DrawDivider(200, 3);
  if (!parts) return;
  const DecimalParts& d = *parts;
  PrintText(80, 30, QStringLiteral("Decimal Number = ") + d.text, 2, 10, Bold);
  if (d.whole) {
    PrintText(80, 100, d.text + QStringLiteral(" is a Whole Number"), 12, 10, Bold);
    return;
  }
  if (d.wholeValue == 0) {
    PrintText(120, 120, d.text + QStringLiteral(" will not produce a Mixed Number."), 6, 10, Bold);
  } else {
    PrintText(80, 60, QStringLiteral("Expressed as a Mixed Number   ") + d.wholePart, 1, 10, Bold);
    PrintFraction(PenXAfter(-4), 60, 10, QString(), 1, 0, PlainText(d.fraction), PlainText(d.power), Bold);
    if (d.divisor > 1) {
      PrintText(100, 100,
                QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") +
                    PlainText(d.divisor),
                8, 8, Regular);
      PrintText(80, 130, QStringLiteral("As a simplified Mixed Number   ") + d.wholePart, 9, 10, Bold);
      PrintFraction(PenXAfter(-4), 130, 10, QString(), 9, 0, PlainText(d.reducedFraction()),
                    PlainText(d.reducedPower()), Bold);
    }
  }
  PrintText(20, 255, QStringLiteral("Numbers with whole and fractional parts."), 12, 8, Bold);
  PrintText(20, 270, QStringLiteral("Fractions are simplified by finding the Lowest"), 12, 8, Bold);
  PrintText(20, 285, QStringLiteral("Common Multiple for the numerator and the denominator."), 12, 8, Bold);
  PrintText(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7, Regular);
  ExampleHeading(25, 210, QStringLiteral("Example."));
  ExampleLine(25, 230, QStringLiteral("Decimal Number = 4.625"));
}

void Fractions::FractionsToDecimalsPage() {
  setPageCaption(QStringLiteral("Fractions to Decimals."));
  const int16_t n = Numerator1, d = Denominator1;
  // A zero divisor leaves the quotient out.
  const QString quotient =
      Derive<QString>([&] { return SignedText(checkedDivSingle(n, d)); }).value_or(QString());
  DrawDivider(10, 10);
  DrawDivider(200, 10);
  DrawFractionPie(450, 50, n, d, 9, 7);
  PrintFraction(200, 50, 10, QString(), 9, 0, ValueText(n), ValueText(d), Bold);
  PrintText(200, 90,
            QStringLiteral("= ") + FormatValue(n) + QLatin1Char(' ') + DivideSign() + QLatin1Char(' ') +
                FormatValue(d),
            12, 10, Bold);
  PrintText(200, 120, QStringLiteral(" = ") + quotient, 2, 10, Bold);
  PrintFraction(20, 260, 10, QString(), 5, 0, QStringLiteral("n"), QStringLiteral("d"), Bold);
  PrintText(20, 290, QStringLiteral("Divide the denominator into the numerator."), 5, 10, Bold);
  ExampleHeading(485, 220, QStringLiteral("Examples."));
  PrintFraction(485, 240, 8, QString(), 8, 0, QStringLiteral("13"), QStringLiteral("15"), Regular);
  PrintFraction(505, 240, 8, QStringLiteral(",    "), 8, 0, QStringLiteral("34"), QStringLiteral("10"),
                Regular);
  ExampleHeading(485, 260, QStringLiteral("Equation Editor."));
  ExampleLine(485, 275, QStringLiteral("1 / 12 or 24 / 6"));
}

void Fractions::FractionsToPercentagesPage() {
  setPageCaption(QStringLiteral("Fractions to Percentages."));
  const int16_t n = Numerator1, d = Denominator1;
  const QString times100 = QLatin1Char(' ') + MultiplySign() + QStringLiteral(" 100");
  // A zero divisor leaves the percentage out.
  const std::optional<float> percent =
      Derive([&] { return static_cast<double>(checkedDivSingle(n, d)) * 100.0; });
  DrawDivider(10, 11);
  DrawDivider(200, 11);
  DrawFractionPie(450, 50, n, d, 2, 7);
  PrintFraction(200, 50, 10, QString(), 2, 0, ValueText(n), ValueText(d), Bold);
  PrintText(PenXAfter(10), 50, times100, 2, 10, Bold);
  PrintText(200, 100,
            QStringLiteral("=  (") + FormatValue(n) + QLatin1Char(' ') + DivideSign() + QLatin1Char(' ') +
                FormatValue(d) + QStringLiteral(") ") + MultiplySign() + QStringLiteral(" 100"),
            13, 10, Bold);
  PrintText(200, 140,
            QStringLiteral("= ") + (percent ? FormatValue(*percent) : QString()) + QStringLiteral("%"), 4, 10,
            Bold);
  PrintFraction(20, 260, 10, QString(), 12, 0, QStringLiteral("n"), QStringLiteral("d"), Bold);
  PrintText(PenXAfter(10), 260, times100, 12, 10, Bold);
  PrintText(20, 290, QStringLiteral("Divide n by d and multiply by 100."), 12, 10, Bold);
  ExampleHeading(485, 220, QStringLiteral("Example."));
  PrintFraction(485, 240, 8, QString(), 8, 0, QStringLiteral("7"), QStringLiteral("8"), Regular);
  ExampleHeading(485, 260, QStringLiteral("Equation Editor."));
  ExampleLine(485, 275, QStringLiteral("1 / 4 or 5 / 64"));
}

// --- Arithmetic pages ---

void Fractions::showValueLines(int16_t top, int32_t colour) {
  const char* names[] = {"n1 = ", "d1 = ", "n2 = ", "d2 = "};
  const int16_t values[] = {Numerator1, Denominator1, Numerator2, Denominator2};
  for (int i = 0; i < 4; ++i) {
    PrintText(450, static_cast<int16_t>(top + 20 * i), QLatin1String(names[i]) + ValueText(values[i]), colour,
              10, Bold);
  }
}

void Fractions::AdditionOfFractionsPage() {
  setPageCaption(QStringLiteral("Addition of Fractions."));
  drawSumOrDifference(false);
}

void Fractions::SubtractionOfFractionsPage() {
  setPageCaption(QStringLiteral("Subtraction of Fractions."));
  drawSumOrDifference(true);
}

void Fractions::drawSumOrDifference(bool subtract) {
  const int32_t ruleColour = subtract ? 14 : 13;
  const int32_t valueColour = subtract ? 3 : 6;
  const int32_t formulaColour = subtract ? 5 : 1;
  const QString op = subtract ? QStringLiteral("-") : QStringLiteral("+");
  FractionOperands f{Numerator1, Denominator1, Numerator2, Denominator2};

  DrawDivider(10, ruleColour);
  DrawDivider(200, ruleColour);
  showValueLines(220, valueColour);

  DrawFractionPie(50, 230, Numerator1, Denominator1, 1, 7);
  PrintText(PenXAfter(25), 223, op, 0, 10, Bold);
  DrawFractionPie(PenXAfter(), 230, Numerator2, Denominator2, 1, 7);
  PrintText(PenXAfter(25), 223, QStringLiteral("="), 0, 10, Bold);
  const int16_t resultPieX = PenXAfter();

  const int64_t lcm = ShowOperandsAndLcm(f, op);
  if (f.d1 != f.d2) {
    PrintText(20, 88,
              (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) + ValueText(f.d1) +
                  QStringLiteral(" and ") + ValueText(f.d2) + QStringLiteral("."),
              1, 8, Regular);
  }
  const CommonDenominator common = ShowCommonDenominator(lcm, f, op, tellLearner_);
  if (common == CommonDenominator::NegativeResult) tellLearner_ = false;  // told once per entry
  if (common == CommonDenominator::Shown) {
    const int64_t result = std::llabs(subtract ? f.n1 - f.n2 : f.n1 + f.n2);
    ShowResultFraction(result, lcm);
    ShowSimplifiedResult(result, lcm);
    // The result pie only for a fraction whose parts fit the pie's 16-bit parts.
    const std::optional<int16_t> pieNumerator = Derive<int16_t>([&] { return result; });
    const std::optional<int16_t> pieDenominator = Derive<int16_t>([&] { return lcm; });
    if (pieNumerator && pieDenominator)
      DrawFractionPie(resultPieX, 230, *pieNumerator, *pieDenominator, 4, 7);
  }

  PrintFraction(20, 270, 8, QString(), formulaColour, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 270, 8, QLatin1Char(' ') + op + QLatin1Char(' '), formulaColour, 0,
                QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintText(20, 295, QStringLiteral("n = numerator : d = denominator."), formulaColour, 8, Bold);
  PrintText(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7, Regular);
  PrintText(280, 300,
            subtract ? QStringLiteral("Note. To subtract fractions denominators must be the same.")
                     : QStringLiteral("Note. To add fractions denominators must be the same."),
            8, 7, Regular);

  if (subtract) {
    ExampleHeading(485, 20, QStringLiteral("Example."));
    PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("3"), QStringLiteral("5"), Regular);
    PrintFraction(PenXAfter(10), 40, 8, QStringLiteral("-"), 8, 0, QStringLiteral("1"), QStringLiteral("8"),
                  Regular);
    ExampleHeading(485, 65, QStringLiteral("Equation Editor."));
    ExampleLine(485, 85, QStringLiteral("(3 / 5) - (1 / 8)"));
    return;
  }
  PrintText(405, 20, QStringLiteral("Examples."), 8, 7, Regular, LineUnderline);
  PrintFraction(405, 40, 7, QString(), 8, 0, QStringLiteral("7"), QStringLiteral("8"), Regular);
  struct Term {
    int gap;
    const char* prefix;
    const char* numerator;
    const char* denominator;
  };
  const Term terms[] = {
      {10, "+", "1", "4"}, {15, ":   ", "23", "5"}, {10, "+", "5", "16"}, {10, "+", "2", "32"}};
  for (const Term& t : terms) {
    PrintFraction(PenXAfter(t.gap), 40, 7, QLatin1String(t.prefix), 8, 0, QLatin1String(t.numerator),
                  QLatin1String(t.denominator), Regular);
  }
  PrintText(405, 65, QStringLiteral("Equation Editor."), 8, 7, Regular, LineUnderline);
  PrintText(405, 85, QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"), 8, 7, Regular);
}

void Fractions::MultiplicationOfFractionsPage() {
  setPageCaption(QStringLiteral("Multiplication of Fractions."));
  const int64_t n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
  const QString times = QLatin1Char(' ') + MultiplySign() + QLatin1Char(' ');
  // The first fraction as d1 boxes and the product as a bar over them; a zero denominator
  // leaves them out.
  const std::optional<double> boxWidth = Derive<double>([&] { return checkedDiv(250.0, d1); });
  const std::optional<float> barWidth = Derive([&] { return checkedDiv(250.0, d1) * checkedDiv(n2, d2); });
  DrawDivider(10, 4);
  DrawDivider(230, 4);
  showValueLines(240, 4);
  ShowOperandsAndLcm({n1, d1, n2, d2}, times);
  PrintFraction(200, 70, 10, QString(), 9, FlagTrue, FormatValue(n1) + times + FormatValue(n2),
                FormatValue(d1) + times + FormatValue(d2), Bold);
  ShowResultFraction(std::llabs(n1 * n2), std::llabs(d1 * d2));
  ShowSimplifiedResult(n1 * n2, d1 * d2);

  // n1 of the boxes coloured.
  if (boxWidth) {
    const auto width = static_cast<float>(*boxWidth);
    double offset = 0;
    for (int64_t a = 1; a <= d1; ++a) {
      const auto left = static_cast<float>(30.0 + offset);
      DrawBox(left, 190, width, 15, a <= n1 ? 13 : 14, BoxKind::Filled);
      DrawBox(left, 190, width, 15, 11, BoxKind::Outline);
      offset += *boxWidth;
    }
  }
  if (barWidth) DrawBox(31, 191, *barWidth, 13, 2, BoxKind::Filled);
  PrintText(28, 210, QStringLiteral("Graphical representation of multiplying fractions."), 0, 8, Regular);
  DrawBox(520, 240, 25, 13, 13, BoxKind::Filled);
  DrawBox(520, 260, 25, 13, 14, BoxKind::Filled);
  DrawBox(520, 290, 25, 13, 2, BoxKind::Filled);
  DrawBracketLabels(505, 278, 8, 2, QString(), QString(), QString(), Regular);
  PrintText(120, 30, QStringLiteral("Step 1."), 0, 8, Regular);
  PrintText(120, 70, QStringLiteral("Step 2."), 0, 8, Regular);

  PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, times, 6, 0, QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                QStringLiteral("n1") + times + QStringLiteral("n2"),
                QStringLiteral("d1") + times + QStringLiteral("d2"), Bold);
  PrintText(20, 295, QStringLiteral("n = numerator : d = denominator."), 6, 8, Bold);

  ExampleHeading(485, 20, QStringLiteral("Example."));
  PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("9"), QStringLiteral("15"), Regular);
  PrintFraction(PenXAfter(10), 40, 8, MultiplySign(), 8, 0, QStringLiteral("8"), QStringLiteral("2"),
                Regular);
  ExampleHeading(485, 65, QStringLiteral("Equation Editor."));
  ExampleLine(485, 85, QStringLiteral("(9 / 15) ") + MultiplySign() + QStringLiteral(" (8 / 2)"));
}

void Fractions::DivisionOfFractionsPage() {
  setPageCaption(QStringLiteral("Division of Fractions."));
  const int64_t n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
  const QString times = QLatin1Char(' ') + MultiplySign() + QLatin1Char(' ');
  // A zero divisor leaves the answer out.
  const std::optional<float> answer =
      Derive([&] { return checkedDiv(static_cast<double>(n1 * d2), static_cast<double>(d1 * n2)); });
  DrawDivider(10, 12);
  DrawDivider(230, 12);
  showValueLines(240, 1);
  PrintText(325, 185, QStringLiteral("Explanation of fractions division."), 0, 8, Regular, LineUnderline);
  PrintFraction(325, 205, 8, QStringLiteral("How many"), 0, 0, ValueText(Numerator2), ValueText(Denominator2),
                Regular);
  PrintFraction(PenXAfter(5), 205, 8, QStringLiteral(" parts are there in "), 0, 0, ValueText(Numerator1),
                ValueText(Denominator1), Regular);
  PrintText(PenXAfter(5), 205, QStringLiteral(" of a whole?"), 0, 8, Regular);
  const int16_t answerX = PenXAfter(5);  // where the answer goes

  ShowOperandsAndLcm({n1, d1, n2, d2}, DivideSign());
  PrintFraction(200, 70, 10, QString(), 9, FlagTrue, FormatValue(n1) + times + FormatValue(d2),
                FormatValue(d1) + times + FormatValue(n2), Bold);
  ShowResultFraction(std::llabs(n1 * d2), std::llabs(d1 * n2));
  ShowSimplifiedResult(n1 * d2, d1 * n2);
  if (answer) PrintText(answerX, 205, QStringLiteral(" Ans. ") + FormatValue(*answer), 0, 8, Regular);
  PrintText(120, 30, QStringLiteral("Step 1."), 0, 8, Regular);
  PrintText(120, 70, QStringLiteral("Step 2."), 0, 8, Regular);

  PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, QLatin1Char(' ') + DivideSign() + QLatin1Char(' '), 6, 0,
                QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                QStringLiteral("n1") + times + QStringLiteral("d2"),
                QStringLiteral("d1") + times + QStringLiteral("n2"), Bold);
  PrintText(20, 285, QStringLiteral("Invert n2, d2 and multiply."), 6, 8, Bold);

  ExampleHeading(485, 20, QStringLiteral("Example."));
  PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("25"), QStringLiteral("12"), Regular);
  PrintFraction(PenXAfter(10), 40, 8, DivideSign(), 8, 0, QStringLiteral("1"), QStringLiteral("6"), Regular);
  ExampleHeading(485, 65, QStringLiteral("Equation Editor."));
  ExampleLine(485, 85, QStringLiteral("(25 / 12) ") + DivideSign() + QStringLiteral(" (1 / 6)"));
}

// --- Notes ---

void Fractions::FillTheory(int32_t subTopic) {
  const QString times = QString(Chr1252(215));
  switch (subTopic) {
    case 0:
      TheoryText1 = QStringLiteral(
          "A written fraction, a numerator (the top number) over a denominator (the bottom number) with a "
          "dividing "
          "line between them, makes a part of a whole easy to picture. There are two types: a proper "
          "fraction is "
          "worth less than one unit, its numerator being less than its denominator; an improper fraction is "
          "worth "
          "more than one, its numerator being the larger.");
      TheoryText2 = QStringLiteral(
          "The numerator says how many parts you have and the denominator how many parts make the whole: 3/4 "
          "means "
          "the whole is cut into four parts, you hold three and one quarter is elsewhere. A fraction is a "
          "division, "
          "and must be turned into its decimal equivalent before it can be used in a calculation.");
      TheoryText3 = QStringLiteral(
          "An improper fraction can be written as a mixed number, a whole number and a fractional part; a "
          "proper "
          "fraction has no whole part. To write a decimal as a fraction, remove the decimal point and put "
          "below the "
          "dividing line a 1 followed by one zero for each digit that was after the point.");
      TheoryText4 = QStringLiteral(
          "To simplify, find the lowest common multiple of both numbers (see the Lowest Common Multiple "
          "topic). A "
          "numerator equal to its denominator simplifies to 1. A fraction whose numerator and denominator "
          "cannot "
          "both be divided by a number of at least two cannot be simplified any further.");
      break;
    case 1:
      TheoryText1 = QStringLiteral(
          "A mixed number comprises both a whole or integer part and a decimal or fractional part.");
      TheoryText2 = QStringLiteral(
          "To simplify, leave the whole-number part as it is and find the lowest common multiple of the "
          "numerator "
          "(above the line) and the denominator (below the line).");
      TheoryText3 = QStringLiteral(
          "An alternative is to repeatedly divide the two values by, say two or five or ten etc, and check "
          "for a zero "
          "remainder. See the topic on number division.");
      TheoryText4 = QStringLiteral(
          "When adding and subtracting mixed numbers, do the whole and the fraction part separately. For "
          "multiplying "
          "and dividing mixed numbers must be changed to improper fractions.");
      break;
    case 2:
      TheoryText1 = QStringLiteral(
          "Fractions are typed in two parts, first the numerator (the upper number) and then the denominator "
          "(the "
          "lower number). To add fractions their denominators must first be made the same.");
      TheoryText2 =
          QStringLiteral(
              "Find the lowest common denominator (LCM) of d1 and d2. A start will be to multiply d1 ") +
          times +
          QStringLiteral(
              " d2, then try to make the product smaller by dividing above and below the line by the same "
              "number. Multiply the numerator of each fraction being added by the same number as its "
              "denominator so that its value stays the same.");
      TheoryText3 = QStringLiteral(
          "A resulting improper fraction becomes a mixed number by dividing the numerator by the denominator "
          "and "
          "noting the remainder. Drawing each fraction as a pie chart helps to picture the addition of the "
          "parts.");
      TheoryText4 = QStringLiteral(
          "Fractions can be added in any order. To add more than two, type the result into n1 and d1 "
          "(minding any "
          "whole numbers) and the next fraction into n2 and d2, as many times as you like.");
      break;
    case 3:
      TheoryText1 = QStringLiteral(
          "As for addition the denominators of fractions to be subtracted must be adjusted to the same "
          "value.");
      TheoryText2 = QStringLiteral(
          "One way is to take the product of the two denominators and cross-multiply the numerators, as the "
          "diagram "
          "shows, so that the relationship between the two fractions is kept.");
      TheoryText3 = QStringLiteral(
          "Cancelling down (simplifying) makes the calculation easier to follow and gives the answer in its "
          "lowest "
          "terms. Whatever is done below the line must also be done above it.");
      break;
    case 4:
      TheoryText1 = QStringLiteral(
          "Write the product as in Step 2, with one division line across both fractions, multiply the "
          "numbers above "
          "the line and those below it, and simplify. Simplifying ends when no number divides both the "
          "numerator "
          "and the denominator exactly.");
      TheoryText2 = QStringLiteral(
          "We've shown the multiplication process graphically to clarify the process. An example can perhaps "
          "explain "
          "its application.");
      TheoryText3 =
          QStringLiteral("Two people win ") + QString(Chr1252(163)) +
          QStringLiteral(
              "1000, to be shared equally. Each shares their half equally among their own children: one "
              "has two children, the other three. The cheques for the five children must be written when "
              "the prize is collected.");
      TheoryText4 =
          QStringLiteral("Each child's share is a half multiplied by a half for the first parent (1/2 ") +
          times + QStringLiteral(" 1/2 = 1/4) and by a third for the second (1/2 ") + times +
          QStringLiteral(" 1/3 = 1/6): three children get 1/6 and two get a quarter each of the ") +
          QString(Chr1252(163)) + QStringLiteral("1000, and three sixths and two quarters add up to one.");
      break;
    case 5:
      TheoryText1 = QStringLiteral("Dividing fractions is the inverse of multiplying.");
      TheoryText2 = QStringLiteral(
          "To divide, write the fractions as for multiplication, turn the second fraction upside down (its "
          "reciprocal) and change the division sign into a multiplication sign.");
      TheoryText3 = QStringLiteral(
          "Re-draw the equation as in Step 2: it is now a multiplication, with the numerator and denominator "
          "of the "
          "divisor exchanged.");
      TheoryText4 = QStringLiteral("Multiply and simplify as necessary.");
      break;
    case 6:
      TheoryText1 = QStringLiteral("Simply divide the fraction numerator by the denominator.");
      TheoryText2 = QStringLiteral("This will produce your decimal equivalent.");
      TheoryText3 = QStringLiteral(
          "An improper fraction with a numerator which is larger than the denominator will automatically "
          "generate "
          "the whole number part.");
      break;
    case 7:
      TheoryText1 = QStringLiteral("Percentages are fractions or ratios expressed another way.");
      TheoryText2 = QStringLiteral("For example 25% is a quarter or 1/4, which is 25/100 simplified.");
      TheoryText3 = QStringLiteral(
          "However, percentages are based on 100 parts and so it is necessary to find the decimal equivalent "
          "of the "
          "fraction and then multiply by 100.");
      break;
    default:
      break;
  }
}

}  // namespace zv
