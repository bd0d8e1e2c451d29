#include "topics/arithmetic/Fractions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/arithmetic/FractionDrawing.h"

namespace zv {

namespace {

// The value as an input label and the operand texts show it.

// A decimal number as NumberText writes it, split into its whole part and the fraction of its
// digits after the point reduced by their greatest common divisor. The text may take exponent
// form: "1.234568 × 10¹⁵" is whole, "1.5 × 10⁻⁵" is 15 over 10 to the 6.
struct DecimalParts {
  QString text;        // the number as shown
  bool whole = true;   // no digits after the point
  bool worked = true;  // the fraction's parts fit 64 bits
  QString wholePart;   // the digits before the point
  int64_t wholeValue = 0;
  int64_t fraction = 0;  // the digits after the point as a number
  int64_t power = 1;     // 10 to the number of those digits
  int64_t divisor = 1;   // greatest common divisor of fraction and power
  int64_t reducedFraction() const { return fraction / divisor; }
  int64_t reducedPower() const { return power / divisor; }
};

DecimalParts SplitDecimal(double value) {
  DecimalParts parts;
  NumberText(value, parts.text, 0);
  // The text's digits and the power of ten they stand at: "12.5" is 125 at 10 to the -1.
  QString digits = parts.text;
  long long power = 0;
  const qsizetype e = PowerOfTenIn(digits, &power);
  if (e >= 0) digits.truncate(e);
  if (power < -400 || power > 400) failStep(RunError::TypeMismatch);
  int exponent = static_cast<int>(power);
  const int point = digits.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    exponent -= static_cast<int>(digits.size()) - point - 1;
    digits.remove(point, 1);
  }
  if (exponent >= 0) return parts;
  parts.whole = false;
  // Past 18 places the power of ten leaves 64 bits: no fraction is worked.
  parts.worked = -exponent <= 18;
  if (!parts.worked) return parts;
  bool digitsOk = false;
  const int64_t number = digits.toLongLong(&digitsOk);
  if (!digitsOk) failStep(RunError::TypeMismatch);
  for (int i = 0; i < -exponent; ++i) parts.power *= 10;
  parts.wholeValue = number / parts.power;
  parts.fraction = number % parts.power;
  parts.wholePart = PlainText(parts.wholeValue);
  parts.divisor = std::gcd(parts.fraction, parts.power);
  return parts;
}

// The multiplication's strip: whole units side by side from the dividers' left end, each d1
// boxes (the first n1 of them coloured), and over them the product n1/d1 of n2/d2 as a bar, both
// drawn true against the units. There are as many units as the larger of the first fraction and
// the product reaches (one for proper fractions), each 250 long where the dividers' length holds
// them all, else as long as lets the last end with the dividers. A zero denominator leaves out
// the strip (d1) or the bar (d2).
void drawProductStrip(int64_t n1, int64_t d1, int64_t n2, int64_t d2) {
  constexpr double left = DividerLeft, top = 190, height = 15, longest = 250;
  if (d1 <= 0) return;
  const double first = static_cast<double>(n1) / static_cast<double>(d1);
  const std::optional<double> product = Derive<double>([&] { return first * checkedDiv(n2, d2); });
  const double units = std::max({1.0, std::ceil(first), product ? std::ceil(*product) : 1.0});
  const double unit = std::min(longest, DividerLength / units);
  const double boxWidth = unit / static_cast<double>(d1);
  const double boxes = units * static_cast<double>(d1);
  const double coloured = std::clamp(static_cast<double>(n1), 0.0, boxes);
  // Boxes narrower than a page unit cannot be told apart: the coloured run and the rest are then
  // drawn as one box each, not as thousands of slivers.
  if (boxWidth < 1) {
    const double split = boxWidth * coloured;
    if (coloured > 0) DrawBox(left, top, split, height, 13, BoxKind::Filled);
    if (coloured < boxes) DrawBox(left + split, top, unit * units - split, height, 14, BoxKind::Filled);
    DrawBox(left, top, unit * units, height, 11, BoxKind::Outline);
  } else {
    for (int64_t a = 1; a <= static_cast<int64_t>(boxes); ++a) {
      const double at = left + boxWidth * static_cast<double>(a - 1);
      DrawBox(at, top, boxWidth, height, static_cast<double>(a) <= coloured ? 13 : 14, BoxKind::Filled);
      DrawBox(at, top, boxWidth, height, 11, BoxKind::Outline);
    }
  }
  if (product) DrawBox(left + 1, top + 1, unit * *product, height - 2, 2, BoxKind::Filled);
  // Past one unit each whole unit is outlined over the bar, where units are long enough to be
  // told apart.
  if (units > 1 && unit >= 2)
    for (int u = 0; u < static_cast<int>(units); ++u)
      DrawBox(left + unit * u, top, unit, height, 0, BoxKind::Outline);
}

}  // namespace

Fractions::Fractions() : TopicWindow(QStringLiteral("Fractions"), QStringLiteral("FRACTIONS"), Slot) {
  createInputs(4);
  createTriggers(3);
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

void Fractions::TakeInput(int32_t subTopic, int16_t index, double value) {
  const std::array<int16_t, 4> before = {Numerator1, Denominator1, Numerator2, Denominator2};
  TopicWindow::TakeInput(subTopic, index, value);
  // A value held at the largest whole number that then makes the difference negative cannot
  // be used: the entry is refused with the one message that says why, and the values stay.
  constexpr int kSubtraction = 3;
  const bool held = std::fabs(std::nearbyint(value)) > std::numeric_limits<int16_t>::max();
  if (subTopic != kSubtraction || !held ||
      !DifferenceIsNegative({Numerator1, Denominator1, Numerator2, Denominator2}))
    return;
  Numerator1 = before[0];
  Denominator1 = before[1];
  Numerator2 = before[2];
  Denominator2 = before[3];
  DropHeldValueReport();
  ShowInLabel(InputLabel(index), ValueText(before[static_cast<std::size_t>(index)]));
  MsgBox(QStringLiteral("With that value the second fraction would be larger than the first, so the "
                        "difference would be negative. This page works and draws only a positive "
                        "difference: the value is not taken."),
         MbOkOnly, NegativeDifferenceTitle);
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

namespace {

// In place of a quotient over 0, which has none.
QString divisionByZeroWords() { return QStringLiteral(" = none: ") + DivisionByZeroWords() + '.'; }

}  // namespace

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
  if (!d.worked) return;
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
            QStringLiteral("Check. ") + PlainText(simplified) + DividedBy() + PlainText(d.reducedPower()) +
                QStringLiteral(" = ") + d.text,
            8, 8, Regular);
  ExampleHeading(25, 210, QStringLiteral("Examples."));
  ExampleLine(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"));
  PrintParagraph(20, 275, 15,
                 {QStringLiteral("Proper Fraction: Numerator less than Denominator."),
                  QStringLiteral("Improper Fraction: Numerator equal to or greater than Denominator.")},
                 5, 8, Bold);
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
  if (!d.worked) return;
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
  PrintParagraph(20, 255, 15,
                 {QStringLiteral("Numbers with whole and fractional parts."),
                  QStringLiteral("Fractions are simplified by finding the Highest"),
                  QStringLiteral("Common Factor of the numerator and the denominator.")},
                 12, 8, Bold);
  PrintText(350, 180, QStringLiteral("See topic Highest Common Factor."), 8, 7, Regular);
  ExampleHeading(25, 210, QStringLiteral("Example."));
  ExampleLine(25, 230, QStringLiteral("Decimal Number = 4.625"));
}

void Fractions::FractionsToDecimalsPage() {
  setPageCaption(QStringLiteral("Fractions to Decimals."));
  const int16_t n = Numerator1, d = Denominator1;
  // A zero divisor leaves the quotient's row out.
  const std::optional<QString> quotient =
      Derive<QString>([&] { return SingleSignedText(checkedDivWithinSingle(n, d)); });
  DrawDivider(10, 10);
  DrawDivider(200, 10);
  DrawFractionPie(450, 50, n, d, 9, 7);
  PrintFraction(200, 50, 10, QString(), 9, 0, ValueText(n), ValueText(d), Bold);
  PrintText(200, 90, QStringLiteral("= ") + ValueText(n) + DividedBy() + ValueText(d), 12, 10, Bold);
  // Seven digits round a quotient such as 5/7: "≈" there, "=" for 2/5.
  if (quotient)
    PrintText(200, 120, ResultLine(QStringLiteral(" = "), static_cast<long double>(n) / d, *quotient), 2, 10,
              Bold);
  else if (d == 0)
    PrintText(200, 120, divisionByZeroWords(), 2, 10, Bold);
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
  // A fraction times 100 % (a whole) is its percentage: (2 ÷ 5) × 100% = 40%.
  const QString times100 = Times() + QStringLiteral("100%");
  // A zero divisor leaves the percentage's row out.
  const std::optional<double> percent =
      Derive([&] { return static_cast<double>(checkedDivWithinSingle(n, d)) * 100.0; });
  DrawDivider(10, 11);
  DrawDivider(200, 11);
  DrawFractionPie(450, 50, n, d, 2, 7);
  PrintFraction(200, 50, 10, QString(), 2, 0, ValueText(n), ValueText(d), Bold);
  PrintText(PenXAfter(10), 50, times100, 2, 10, Bold);
  PrintText(
      200, 100,
      QStringLiteral("=  (") + ValueText(n) + DividedBy() + ValueText(d) + QStringLiteral(")") + times100, 13,
      10, Bold);
  if (percent)
    PrintText(200, 140,
              ResultLine(QStringLiteral("= "), 100.0L * n / d, ValueText(*percent)) + QStringLiteral("%"), 4,
              10, Bold);
  else if (d == 0)
    PrintText(200, 140, divisionByZeroWords(), 4, 10, Bold);
  PrintFraction(20, 260, 10, QString(), 12, 0, QStringLiteral("n"), QStringLiteral("d"), Bold);
  PrintText(PenXAfter(10), 260, times100, 12, 10, Bold);
  PrintText(20, 290, QStringLiteral("Divide n by d and multiply by 100."), 12, 10, Bold);
  ExampleHeading(485, 220, QStringLiteral("Example."));
  PrintFraction(485, 240, 8, QString(), 8, 0, QStringLiteral("7"), QStringLiteral("8"), Regular);
  ExampleHeading(485, 260, QStringLiteral("Equation Editor."));
  ExampleLine(485, 275, QStringLiteral("1 / 4 or 5 / 64"));
}

// --- Arithmetic pages ---

int16_t Fractions::showValueLines(int16_t left, int16_t top, int32_t colour) {
  const char* names[] = {"n1 = ", "d1 = ", "n2 = ", "d2 = "};
  const int16_t values[] = {Numerator1, Denominator1, Numerator2, Denominator2};
  int widest = 0;
  for (int i = 0; i < 4; ++i) {
    const QString line = QLatin1String(names[i]) + ValueText(values[i]);
    PrintText(left, static_cast<int16_t>(top + 20 * i), line, colour, 10, Bold);
    widest = std::max<int>(widest, SubSupWidth(line, 10, Bold));
  }
  return static_cast<int16_t>(left + widest);
}

void Fractions::AdditionOfFractionsPage() {
  setPageCaption(QStringLiteral("Addition of Fractions."));
  drawSumOrDifference(false);
}

void Fractions::SubtractionOfFractionsPage() {
  setPageCaption(QStringLiteral("Subtraction of Fractions."));
  drawSumOrDifference(true);
}

int16_t Fractions::drawPieRow(const QString& op, std::optional<int64_t> result, int64_t lcm) {
  // A fraction over 0 is no number a pie can show: then there is no row.
  if (Denominator1 == 0 || Denominator2 == 0) return 0;
  DrawFractionPie(50, 230, Numerator1, Denominator1, 1, 7);
  PrintText(PenXAfter(25), 223, op, 0, 10, Bold);
  DrawFractionPie(PenXAfter(), 230, Numerator2, Denominator2, 1, 7);
  if (!result) return PenXAfter();
  PrintText(PenXAfter(25), 223, QStringLiteral("="), 0, 10, Bold);
  DrawFractionPie(PenXAfter(), 230, *result, lcm, 4, 7);
  return PenXAfter();
}

void Fractions::drawSumOrDifference(bool subtract) {
  const int32_t ruleColour = subtract ? 14 : 13;
  const int32_t valueColour = subtract ? 3 : 6;
  const int32_t formulaColour = subtract ? 5 : 1;
  const QString op = subtract ? QStringLiteral("-") : QStringLiteral("+");
  FractionOperands f{Numerator1, Denominator1, Numerator2, Denominator2};

  DrawDivider(10, ruleColour);
  DrawDivider(200, ruleColour);

  const int64_t lcm = ShowOperandsAndLcm(f, op);
  if (f.d1 != f.d2 && lcm != 0) {
    PrintText(20, 88,
              (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) + ValueText(f.d1) +
                  QStringLiteral(" and ") + ValueText(f.d2) + QStringLiteral("."),
              1, 8, Regular);
  }
  const CommonDenominator common = ShowCommonDenominator(lcm, f, op, learnerActing());
  if (common == CommonDenominator::NegativeResult) learnerTold();  // told once per entry
  std::optional<int64_t> result;
  if (common == CommonDenominator::Shown) {
    result = std::llabs(subtract ? f.n1 - f.n2 : f.n1 + f.n2);
    ShowResultFraction(*result, lcm);
    ShowSimplifiedResult(*result, lcm);
  }
  // The picture row is read as the one sum it draws, never with the values its end may come close to.
  int16_t rowEnd = 0;
  DrawReadLine([&] { rowEnd = drawPieRow(op, result, lcm); });
  // The values stand right of the picture row, however far its whole parts carry it.
  showValueLines(std::max<int16_t>(450, static_cast<int16_t>(rowEnd + 15)), 220, valueColour);

  PrintFraction(20, 270, 8, QString(), formulaColour, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 270, 8, QLatin1Char(' ') + op + QLatin1Char(' '), formulaColour, 0,
                QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintText(20, 295, QStringLiteral("n = numerator : d = denominator."), formulaColour, 8, Bold);
  PrintText(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7, Regular);
  PrintText(280, 300,
            subtract ? QStringLiteral("Note. To subtract fractions denominators must be the same.")
                     : QStringLiteral("Note. To add fractions denominators must be the same."),
            8, 7, Regular);

  // The examples are read whole, never with the working that long values carry up to them.
  const std::size_t examples = OutputBox ? OutputBox->log().size() : 0;
  if (subtract) {
    ExampleHeading(485, 20, QStringLiteral("Example."));
    PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("3"), QStringLiteral("5"), Regular);
    PrintFraction(PenXAfter(10), 40, 8, QStringLiteral("-"), 8, 0, QStringLiteral("1"), QStringLiteral("8"),
                  Regular);
    ExampleHeading(485, 65, QStringLiteral("Equation Editor."));
    ExampleLine(485, 85, QStringLiteral("(3 / 5) - (1 / 8)"));
    if (OutputBox) MarkReadApart(*OutputBox, examples);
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
  if (OutputBox) MarkReadApart(*OutputBox, examples);
}

void Fractions::MultiplicationOfFractionsPage() {
  setPageCaption(QStringLiteral("Multiplication of Fractions."));
  const int64_t n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
  DrawDivider(10, 4);
  DrawDivider(230, 4);
  // The key to the strip's colours stands right of the values, however long they are.
  const int16_t valuesEnd = showValueLines(450, 240, 4);
  const auto keyShift = static_cast<int16_t>(valuesEnd > 505 ? valuesEnd + 3 - 505 : 0);
  ShowOperandsAndLcm({n1, d1, n2, d2}, Times());
  // A fraction over 0 is no number: its product has none either (1/0 x 0/8 is not 0/0).
  if (d1 == 0 || d2 == 0) {
    ShowNoValue(QStringLiteral("A denominator"));
  } else {
    PrintFraction(200, 70, 10, QString(), 9, FlagTrue, ValueText(n1) + Times() + ValueText(n2),
                  ValueText(d1) + Times() + ValueText(d2), Bold);
    ShowResultFraction(std::llabs(n1 * n2), std::llabs(d1 * d2));
    ShowSimplifiedResult(n1 * n2, d1 * d2);
  }

  drawProductStrip(n1, d1, n2, d2);
  PrintText(28, 210, QStringLiteral("Graphical representation of multiplying fractions."), 0, 8, Regular);
  DrawBox(520 + keyShift, 240, 25, 13, 13, BoxKind::Filled);
  DrawBox(520 + keyShift, 260, 25, 13, 14, BoxKind::Filled);
  DrawBox(520 + keyShift, 290, 25, 13, 2, BoxKind::Filled);
  DrawBracketLabels(static_cast<int16_t>(505 + keyShift), 278, 8, 2, QString(), QString(), QString(),
                    Regular);
  PrintParagraph(120, 30, 40, {QStringLiteral("Step 1."), QStringLiteral("Step 2.")}, 0, 8, Regular);

  PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, Times(), 6, 0, QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                QStringLiteral("n1") + Times() + QStringLiteral("n2"),
                QStringLiteral("d1") + Times() + QStringLiteral("d2"), Bold);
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
  // A fraction with a zero denominator is no number, and dividing by a zero fraction is a
  // division by zero: either leaves out the inverted product, the result and the answer.
  const bool divisible = d1 != 0 && n2 != 0 && d2 != 0;
  std::optional<double> answer;
  if (divisible) answer = Derive([&] { return static_cast<double>(n1 * d2) / static_cast<double>(d1 * n2); });
  DrawDivider(10, 12);
  DrawDivider(230, 12);
  showValueLines(450, 240, 1);
  // The question the division answers is asked only where it has an answer: no part is counted
  // in a fraction over 0, nor a part of 0 in anything.
  int16_t fractionsEnd = 0, answerX = 0;  // where the fractions end and the answer goes
  if (divisible) {
    PrintText(325, 185, QStringLiteral("Explanation of fractions division."), 0, 8, Regular, LineUnderline);
    PrintFraction(325, 205, 8, QStringLiteral("How many"), 0, 0, ValueText(Numerator2),
                  ValueText(Denominator2), Regular);
    PrintFraction(PenXAfter(5), 205, 8, QStringLiteral(" parts are there in "), 0, 0, ValueText(Numerator1),
                  ValueText(Denominator1), Regular);
    fractionsEnd = PenXAfter();
    PrintText(PenXAfter(5), 205, QStringLiteral(" of a whole?"), 0, 8, Regular);
    answerX = PenXAfter(5);
  }

  ShowOperandsAndLcm({n1, d1, n2, d2}, DivideSign());
  if (divisible) {
    PrintFraction(200, 70, 10, QString(), 9, FlagTrue, ValueText(n1) + Times() + ValueText(d2),
                  ValueText(d1) + Times() + ValueText(n2), Bold);
    ShowResultFraction(std::llabs(n1 * d2), std::llabs(d1 * n2));
    ShowSimplifiedResult(n1 * d2, d1 * n2);
  } else if (d1 == 0 || d2 == 0) {
    ShowNoValue(QStringLiteral("A denominator"));
  } else {
    ShowNoValue(ValueText(n2) + QStringLiteral("/") + ValueText(d2));
  }
  // An answer with no room left on the question's line stands under its end, past the fractions
  // (a step or two smaller where it needs). Its two decimals only round most quotients: 14/15 is
  // "Ans. ≈ 0.93", 16/5 "Ans. 3.20".
  QString answerText;
  if (answer) {
    const QString written = ValueText(*answer);
    const bool rounded = ResultSign(static_cast<long double>(n1 * d2) / static_cast<long double>(d1 * n2),
                                    written) != QStringLiteral(" = ");
    answerText =
        QStringLiteral(" Ans. ") + (rounded ? AboutEqualSign() + QLatin1Char(' ') : QString()) + written;
  }
  if (answer && FitsOnRow(answerText, 8, Regular, answerX))
    PrintText(answerX, 205, answerText, 0, 8, Regular);
  else if (answer)
    PrintTextRight(static_cast<int16_t>(PageRight()), 217, answerText.trimmed(), 0,
                   FittingSize(answerText.trimmed(), PageRight() - fractionsEnd - 3, 8, 5), Regular);
  PrintParagraph(120, 30, 40, {QStringLiteral("Step 1."), QStringLiteral("Step 2.")}, 0, 8, Regular);

  PrintFraction(20, 260, 8, QString(), 6, 0, QStringLiteral("n1"), QStringLiteral("d1"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, DividedBy(), 6, 0, QStringLiteral("n2"), QStringLiteral("d2"), Bold);
  PrintFraction(PenXAfter(10), 260, 8, QString(), 6, FlagTrue,
                QStringLiteral("n1") + Times() + QStringLiteral("d2"),
                QStringLiteral("d1") + Times() + QStringLiteral("n2"), Bold);
  PrintText(20, 285, QStringLiteral("Invert n2, d2 and multiply."), 6, 8, Bold);

  ExampleHeading(485, 20, QStringLiteral("Example."));
  PrintFraction(485, 40, 8, QString(), 8, 0, QStringLiteral("25"), QStringLiteral("12"), Regular);
  PrintFraction(PenXAfter(10), 40, 8, DivideSign(), 8, 0, QStringLiteral("1"), QStringLiteral("6"), Regular);
  ExampleHeading(485, 65, QStringLiteral("Equation Editor."));
  ExampleLine(485, 85, QStringLiteral("(25 / 12) ") + DivideSign() + QStringLiteral(" (1 / 6)"));
}

}  // namespace zv
