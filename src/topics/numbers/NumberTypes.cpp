#include "topics/numbers/NumberTypes.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/ExampleColumn.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/numbers/NumberFactors.h"

namespace zv {

namespace {

// A list of this many factors is the most a prime-factor block holds; a number with more
// (720, 840, 900 and 960 within the limit) gets no block.
constexpr std::size_t kBlockFactors = 24;

// The room between two columns of factor lines, and from one row to the next.
constexpr int kFactorColumnGap = 20;
constexpr int kFactorRowStep = 12;

// The whole number a page works with; nothing for a value with a fraction.
std::optional<int64_t> wholeValue(double value) {
  if (!std::isfinite(value) || std::floor(value) != value || std::fabs(value) > 1e9) return std::nullopt;
  return static_cast<int64_t>(value);
}

// A number of the "Factors of N." table written as its prime factors, smallest first
// ("2 × 2 × 3"); empty for a prime.
QString decomposition(int64_t i) {
  QStringList primes;
  for (int64_t rest = i; rest > 1;) {
    const int64_t p = SmallestPrimeFactor(rest);
    primes << QString::number(p);
    rest /= p;
  }
  if (primes.size() < 2) return {};
  return primes.join(Times());
}

// `x`, or right of every text already on the page in the rows from `top` to `bottom` that
// reaches past it: where a block of those rows starts clear of them (the prime pages' example
// and prime factors right of a long factor list, its count and its verdict).
int16_t clearOfTexts(int x, double top, double bottom) {
  double clear = x;
  for (const QRectF& text : DrawnTextBoxes())
    if (text.bottom() > top && text.top() < bottom && text.right() > x)
      clear = std::max(clear, text.right() + kFactorColumnGap);
  return static_cast<int16_t>(std::ceil(clear));
}

}  // namespace

NumberTypes::NumberTypes()
    : TopicWindow(QStringLiteral("NumberTypes"), QStringLiteral("NUMBER TYPES"), Slot) {
  createInputs(4);
}

const SubTopicTable& NumberTypes::SubTopics() const {
  using T = NumberTypes;
  const QString integer = QStringLiteral("Positive Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const SubTopicRow valueN = {
      tools, {}, {{"Value N", &T::ValueN, 64, integer, LabelForm::Value, KeepOld(AtMost(1000))}}};
  const auto twoValues = [&](double n1, double n2, double limit) {
    return SubTopicRow{tools,
                       {},
                       {{"Value N1", &T::ValueN1, n1, integer, LabelForm::Value, AtMost(limit)},
                        {"Value N2", &T::ValueN2, n2, integer, LabelForm::Value, AtMost(limit)}}};
  };
  static const SubTopicTable table = {{
      {tools,
       {},
       {{"Numerator", &T::Numerator, 5, integer, LabelForm::Value, KeepOld(NoLimit())},
        {"Denominator", &T::Denominator, 7, integer, LabelForm::Value, KeepOld(NoLimit())}}},
      // The factor list is drawn 50 units right.
      {valueN.tools, valueN.triggers, valueN.inputs, 50},
      valueN,
      valueN,
      twoValues(30, 36, 1000),
      twoValues(16, 24, 100),
  }};
  return table;
}

void NumberTypes::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      RationalAndIrrationalNumbersPage();
      break;
    case 1:
      FactorsOfNPage();
      break;
    case 2:
      PrimeNumbersPage();
      break;
    case 3:
      PrimeFactorsPage();
      break;
    case 4:
      LowestCommonMultiplePage();
      break;
    case 5:
      ScaleY = 1.0;
      HighestCommonFactorPage();
      break;
    default:
      break;
  }
}

// --- Rational and irrational numbers ---

void NumberTypes::RationalAndIrrationalNumbersPage() {
  setPageCaption(QStringLiteral("Rational and Irrational Numbers."));
  // The greatest common divisor simplifies the fraction; a zero denominator has no value.
  const int common = std::gcd(static_cast<int>(Numerator), static_cast<int>(Denominator));
  const bool hasValue = Denominator != 0;
  const std::optional<QString> decimal =
      hasValue ? Derive<QString>([&] { return SignedText(checkedDiv(Numerator, Denominator)).trimmed(); })
               : std::nullopt;

  PrintFraction(100, 25, 10, QStringLiteral("Fraction input "), 12, FlagTrue, ValueText(Numerator),
                ValueText(Denominator), Bold);
  if (hasValue && common > 1) {
    PrintText(
        100, 50,
        QStringLiteral("To simplify fraction, Numerator and Denominator are divided by ") + ValueText(common),
        8, 8, Regular);
    PrintFraction(100, 75, 10, QStringLiteral("Expressed as a simplified fraction "), 2, 0,
                  ValueText(Numerator / common), ValueText(Denominator / common), Bold);
  }
  PrintText(100, 100, QStringLiteral("Divide numerator by denominator to convert to decimal."), 8, 8,
            Regular);
  // Fifteen digits of a recurring decimal round it: "≈ .714285714285714" for 5/7, "= .25" for 1/4.
  if (decimal)
    PrintText(100, 120,
              ResultLine(QStringLiteral("= "), static_cast<long double>(Numerator) / Denominator, *decimal),
              8, 8, Bold);
  if (!hasValue) PrintText(100, 120, QStringLiteral("= none: ") + DivisionByZeroWords() + '.', 8, 8, Bold);
  PrintText(100, 140, QStringLiteral("Look for recurring decimal places."), 8, 8, Regular);
  // 5/7 = 0.714285 714285 ...: the block that recurs is all six digits. No "=": the block is
  // found in the fraction's decimal, it does not equal the fraction.
  PrintFraction(PenXAfter(10), 140, 8, QStringLiteral("e.g. 714285 in "), 8, FlagFalse, QStringLiteral("5"),
                QStringLiteral("7"), Regular);

  PrintParagraph(20, 245, 15,
                 {QStringLiteral("Rational numbers can be expressed as a vulgar fraction."),
                  QStringLiteral("Irrational numbers are decimals that neither end nor recur."),
                  QStringLiteral("(Note. recurring decimals are limited to fifteen"),
                  QStringLiteral("decimal places.)")},
                 3, 8, Bold);
  ExampleHeading(450, 200, QStringLiteral("Example."));
  ExampleLine(450, 220, QStringLiteral("Numerator = 1 , Denominator = 6"));
}

// --- Factors, prime numbers and prime factors ---

namespace {

// The factors are listed for whole numbers from 1; for 0 and below the pages say why in words.
QStringList NoFactorListWords(int64_t n) {
  if (n == 0)
    return {QStringLiteral("Every whole number but 0 divides 0 exactly:"),
            QStringLiteral("0 has no end of factors.")};
  return {QStringLiteral("Factors are listed for whole numbers from 1;"),
          ValueText(n) + QStringLiteral(" is below 1.")};
}

// Why 0 and 1 have no list of prime factors, said in words: 1 has none, and every prime
// divides 0 while no product of primes is 0.
QString NoPrimeFactorsWords(int64_t n) {
  return n == 1 ? QStringLiteral("None: 1 has no prime factors.")
                : QStringLiteral("Every prime divides 0, and no product of primes is 0.");
}

}  // namespace

int NumberTypes::factorLines(int64_t n, int16_t right, int16_t textX, int16_t valueX, int32_t factorColour,
                             int32_t textColour, int32_t valueColour, FactorRoom room) {
  const std::vector<int64_t> factors = FactorsOf(n);
  const QString value = ValueText(n);
  // Rows that would reach the texts under the list go on in further columns side by side, all
  // moved left as far as they must to stay clear of the texts to their right.
  const auto perColumn = static_cast<std::size_t>(std::max(1, (room.bottom - 40) / kFactorRowStep));
  const std::size_t columns = (factors.size() + perColumn - 1) / perColumn;
  int step = 0, shift = 0;
  if (columns > 1) {
    const int left = right - (factors.empty() ? 0 : SubSupWidth(ValueText(factors.back()), 8, Bold));
    step = valueX + SubSupWidth(value, 8, Bold) - left + kFactorColumnGap;
    const int end = left + static_cast<int>(columns) * step - kFactorColumnGap;
    shift = std::max(std::min(0, room.right - kFactorColumnGap - end), -OriginX - left);
  }
  int y = 40;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const int dx = shift + step * static_cast<int>(i / perColumn);
    const auto at = static_cast<int16_t>(40 + kFactorRowStep * static_cast<int>(i % perColumn));
    PrintTextRight(static_cast<int16_t>(right + dx), at, ValueText(factors[i]), factorColour, 8, Bold);
    PrintText(static_cast<int16_t>(textX + dx), at, QStringLiteral("is a factor of"), textColour, 8, Bold);
    PrintText(static_cast<int16_t>(valueX + dx), at, value, valueColour, 8, Bold);
    y = std::max(y, at + kFactorRowStep);
  }
  return y;
}

void NumberTypes::FactorsOfNPage() {
  setPageCaption(QStringLiteral("Factors of N."));
  PrintText(150, 10, QStringLiteral("N = ") + ValueText(ValueN), 2, 8, Bold);
  // The list stays above the explanation at y 260 and left of the table at x 390.
  factorLines(ValueN, 50, 90, 200, 12, 9, 2, {260, 390});
  if (ValueN < 1) PrintParagraph(20, 40, 15, NoFactorListWords(ValueN), 2, 8, Bold);
  for (int i = 2; i <= 20; ++i) {
    const auto y = static_cast<int16_t>(15 * i - 15);
    const QString parts = decomposition(i);
    if (parts.isEmpty())
      PrintText(390, y, QString::number(i) + QStringLiteral("   is a Prime Number"), 8, 8, Regular);
    else
      PrintText(390, y, QString::number(i) + QStringLiteral(" = ") + parts, 1, 8, Regular);
  }
  PrintParagraph(20, 260, 15,
                 {QStringLiteral("All the numbers which divide exactly into N"),
                  QStringLiteral("without leaving a remainder or decimal part.")},
                 4, 8, Bold);
  ExampleHeading(25, 295, QStringLiteral("Examples."));
  ExampleLine(95, 295, QStringLiteral("Integer Numbers = 456, 123, 5"));
}

void NumberTypes::PrimeNumbersPage() {
  setPageCaption(QStringLiteral("Prime Numbers."));
  const QString nt = ValueText(ValueN);
  const std::size_t count = FactorsOf(ValueN).size();
  PrintText(150, 10, QStringLiteral("N = ") + nt, 1, 8, Bold);
  // The count 10 and the verdict 30 under the list's lowest row, the verdict's row clear of the
  // closing line at y 295: the rows above y 253 and the rest in further columns.
  constexpr int16_t closingY = 295;
  const int y = factorLines(ValueN, 80, 110, 210, 4, 5, 1,
                            {closingY - 30 - kFactorRowStep, static_cast<int>(PageRight())});
  if (ValueN < 1)
    PrintParagraph(20, 40, 15, NoFactorListWords(ValueN), 12, 8, Bold);
  else
    PrintText(220, static_cast<int16_t>(y + 10),
              QStringLiteral("Number ") + ValueText(ValueN) + QStringLiteral(" has ") +
                  ValueText(static_cast<int64_t>(count)) +
                  (count == 1 ? QStringLiteral(" factor.") : QStringLiteral(" factors.")),
              12, 8, Bold);
  PrintText(220, static_cast<int16_t>(y + 30),
            nt + (count == 2 ? QStringLiteral("   Is a Prime Number.")
                             : QStringLiteral("   Is not a Prime Number.")),
            5, 8, Bold);
  PrintText(20, closingY, QStringLiteral("A number having only two factors 1 and itself."), 9, 8, Bold);
  const QString example = QStringLiteral("Prime numbers 2, 3, 5, 7, 11, 13, 17, ...");
  const int16_t exampleX = clearOfTexts(325, 210, 230 + LabelSize(example).height());
  ExampleHeading(exampleX, 210, QStringLiteral("Example."));
  ExampleLine(exampleX, 230, example);
}

void NumberTypes::PrimeFactorsPage() {
  setPageCaption(QStringLiteral("Prime Factors."));
  PrintText(150, 10, QStringLiteral("N = ") + ValueText(ValueN), 5, 8, Bold);
  // The rows above the example at y 295, the rest in further columns.
  constexpr int16_t exampleY = 295;
  factorLines(ValueN, 50, 90, 200, 1, 2, 5, {exampleY - 2, static_cast<int>(PageRight())});
  if (ValueN < 1) PrintParagraph(20, 40, 15, NoFactorListWords(ValueN), 2, 8, Bold);
  const int16_t primesX = clearOfTexts(250, 100, 120 + LabelSize(QStringLiteral("2"), 8, Bold).height());
  // The prime factors are read whole by themselves: read by rows, they ran on from the factor
  // lines left of them ("25 is a factor of 1000 2, 5").
  const std::size_t primesBlock = OutputBox ? OutputBox->log().size() : 0;
  PrintText(primesX, 100, QStringLiteral("Prime Factors"), 12, 8, Bold);
  SetPenX(primesX);
  // The primes parted by commas, the last without one; read as one list ("2, 5", not "2,5").
  const std::vector<int64_t> primes = DistinctPrimes(FactorList(ValueN));
  const std::size_t primesList = OutputBox ? OutputBox->log().size() : 0;
  QStringList primeTexts;
  for (std::size_t i = 0; i < primes.size(); ++i) {
    primeTexts << ValueText(primes[i]);
    PrintText(PenXAfter(1), 120,
              ValueText(primes[i]) + (i + 1 < primes.size() ? QStringLiteral(", ") : QString()), 12, 8, Bold);
  }
  if (OutputBox && !primes.empty()) MarkPiece(*OutputBox, primesList, primeTexts.join(QStringLiteral(", ")));
  // 1's only factor is 1, which is not prime, and 0 has every prime as a factor: the list would
  // stand empty.
  if (ValueN == 0 || ValueN == 1) PrintText(primesX, 120, NoPrimeFactorsWords(ValueN), 12, 8, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, primesBlock);
  PrintParagraph(330, 265, 15,
                 {QStringLiteral("A prime factor is a factor that is also a prime number."),
                  QStringLiteral("First find the factors and then test for those which"),
                  QStringLiteral("comprise only two factors, 1 and the number itself.")},
                 12, 8, Bold);
  ExampleHeading(25, exampleY, QStringLiteral("Example."));
  ExampleLine(95, exampleY, QStringLiteral("Integer Number = 788"));
}

// --- Lowest common multiple and highest common factor ---

void NumberTypes::drawCombination(int64_t value, const std::vector<int64_t>& primes, int16_t y,
                                  int32_t colour) {
  const std::vector<int64_t> combination = PrimeCombination(value, primes);
  for (std::size_t i = 0; i < combination.size(); ++i) {
    const bool last = i + 1 == combination.size();
    PrintText(PenXAfter(5), y, ValueText(combination[i]) + (last ? QString() : Times()), colour, 8, Bold);
  }
  // No prime to combine (1): the value alone, with nothing for an "=" to follow.
  PrintText(PenXAfter(5), y, (combination.empty() ? QString() : QStringLiteral("= ")) + ValueText(value),
            colour, 8, Bold);
}

// Each line of the block is marked to be read in order (DrawReadLine), after the number's own line
// left of it and before the next number's.
void NumberTypes::PrimeFactorBlock(int64_t value, int16_t y, int32_t colour) {
  const std::vector<int64_t> list = FactorList(value);
  if (list.size() > kBlockFactors) return;
  const std::vector<int64_t> primes = DistinctPrimes(list);
  DrawReadLine([&] {
    PrintText(200, static_cast<int16_t>(y + 4), QStringLiteral("Prime factors of ") + ValueText(value),
              colour, 8, Bold);
  });
  // 0 and 1 are no product of primes: said in words, with no combination to equal them.
  if (value < 2) {
    DrawReadLine(
        [&] { PrintText(200, static_cast<int16_t>(y + 20), NoPrimeFactorsWords(value), colour, 8, Bold); });
    return;
  }
  // A point in the page colour puts the pen at x 200.
  PlotPoint(200, static_cast<double>(y + 4) * ScaleY, 15);
  DrawReadLine([&] {
    for (int64_t p : primes)
      PrintText(PenXAfter(5), static_cast<int16_t>(y + 20), ValueText(p), colour, 8, Bold);
  });
  DrawReadLine([&] {
    PrintText(200, static_cast<int16_t>(y + 35),
              QStringLiteral("Combination of prime factors to equal ") + ValueText(value), colour, 8, Bold);
  });
  PlotPoint(200, static_cast<double>(y + 35) * ScaleY, 15);
  DrawReadLine([&] { drawCombination(value, primes, static_cast<int16_t>(y + 50), colour); });
}

void NumberTypes::tellNoCommonMultiple(const QString& why) {
  if (!learnerActing()) return;
  MsgBox(why, MbOkOnly | MbInformation, QStringLiteral("No Lowest Common Multiple."));
}

void NumberTypes::LowestCommonMultiplePage() {
  setPageCaption(QStringLiteral("Lowest Common Multiple."));
  const std::optional<int64_t> n1 = wholeValue(ValueN1), n2 = wholeValue(ValueN2);
  // The true lowest common multiple; none when a number is 0.
  std::optional<int64_t> lcm;
  if (n1 && n2 && *n1 > 0 && *n2 > 0) lcm = *n1 / std::gcd(*n1, *n2) * *n2;

  // The working is read line by line as it is worked: each number before its prime factors (they
  // stand in a column of their own right of it), the smallest combination before the checks, and a
  // check never run on into the combination level with it ("Check. 999000/1000 = 999 37 × 5 ...").
  DrawReadLine([&] { PrintText(110, 30, QStringLiteral("N1 = ") + ValueText(ValueN1), 12, 8, Bold); });
  if (n1) PrimeFactorBlock(*n1, 10, 12);
  DrawReadLine([&] { PrintText(110, 90, QStringLiteral("N2 = ") + ValueText(ValueN2), 2, 8, Bold); });
  if (n2) PrimeFactorBlock(*n2, 70, 2);
  if (!n1 || !n2) return;  // a fraction has no common multiple to search for
  if (!lcm) {
    // The message and the page say why, the page where the multiple would stand.
    const QString why =
        QStringLiteral("Lowest Common Multiple: ") +
        (*n1 == 0 || *n2 == 0 ? QStringLiteral("none, as the only multiple of 0 is 0.")
                              : QStringLiteral("none: it is found for whole numbers from 1."));
    tellNoCommonMultiple(why);
    DrawReadLine([&] { PrintText(150, 250, why, 9, 8, Bold); });
    return;
  }
  PlotPoint(200, (120 + 4) * ScaleY, 15);
  const std::vector<int64_t> primes = DistinctPrimes(FactorList(*lcm));
  DrawReadLine([] {
    PrintText(200, 142, QStringLiteral("Smallest combination which includes all above factors."), 1, 8, Bold);
  });
  PlotPoint(200, (120 + 55) * ScaleY, 15);
  DrawReadLine([&] { drawCombination(*lcm, primes, 160, 1); });
  const auto check = [&](int64_t n, int16_t y) {
    DrawReadLine([&] {
      PrintFraction(20, y, 8, QStringLiteral("Check."), 0, 0, ValueText(*lcm), ValueText(n), Bold);
      PrintText(PenXAfter(10), y, QStringLiteral(" = ") + ValueText(*lcm / n), 0, 8, Bold);
    });
  };
  check(*n1, 160);
  check(*n2, 200);
  DrawReadLine([&] {
    PrintText(150, 250, QStringLiteral("Lowest Common Multiple = ") + ValueText(*lcm), 9, 8, Bold);
  });
  PrintParagraph(20, 275, 15,
                 {QStringLiteral("The lowest common number into which"),
                  QStringLiteral("both N1 and N2 divide equally.")},
                 6, 8, Bold);
  ExampleHeading(525, 210, QStringLiteral("Examples."));
  ExampleLine(525, 230, QStringLiteral("N1 = 21 : N2 = 39"));
  ExampleLine(525, 245, QStringLiteral("N1 = 34 : N2 = 45"));
}

void NumberTypes::HighestCommonFactorPage() {
  setPageCaption(QStringLiteral("Highest Common Factor."));
  const QString t1 = ValueText(ValueN1), t2 = ValueText(ValueN2);
  const auto n1 = static_cast<int64_t>(std::nearbyint(ValueN1)),
             n2 = static_cast<int64_t>(std::nearbyint(ValueN2));
  // Every whole number from 1 divides 0: a row of 0's factors says so, having no end to list.
  const QString everyNumber = QStringLiteral("Every whole number from 1.");
  const auto factorRow = [&](const std::vector<int64_t>& factors, int16_t y, int32_t colour, bool all) {
    if (all) PrintText(30, y, everyNumber, colour, 8, Bold);
    int x = 30;
    for (int64_t f : factors) {
      PrintTextRight(static_cast<int16_t>(x + 50), y, ValueText(f), colour, 8, Bold);
      x += 30;
    }
  };
  const std::vector<int64_t> f1 = FactorsOf(n1), f2 = FactorsOf(n2);
  std::vector<int64_t> common;
  for (int64_t f : f1)
    if (n2 > 0 && n2 % f == 0) common.push_back(f);
  // Every factor of n divides 0: the common factors of 0 and n are n's own.
  if (n1 == 0) common = f2;
  if (n2 == 0) common = f1;
  // HCF(0, n) is n; two zeros have none.
  const int64_t hcf = std::gcd(n1, n2);

  // The two values, side by side on one row, are read as two lines: read as one they made a chain
  // ("N1 = 16 N2 = 24").
  DrawReadLine([&] { PrintText(150, 10, QStringLiteral("N1 = ") + t1, 2, 8, Bold); });
  DrawReadLine([&] { PrintText(250, 10, QStringLiteral("N2 = ") + t2, 5, 8, Bold); });
  PrintText(50, 60, QStringLiteral("Factors of ") + t1, 9, 8, Bold, LineUnderline);
  factorRow(f1, 90, 9, n1 == 0);
  PrintText(50, 120, QStringLiteral("Factors of ") + t2, 5, 8, Bold, LineUnderline);
  factorRow(f2, 150, 5, n2 == 0);
  PrintText(50, 180, QStringLiteral("Common Factors of ") + t1 + QStringLiteral(" and ") + t2, 12, 8, Bold,
            LineUnderline);
  factorRow(common, 210, 12, n1 == 0 && n2 == 0);
  const QString hcfOf = QStringLiteral("Highest Common Factor of ") + t1 + QStringLiteral(" and ") + t2;
  if (hcf > 0) PrintText(100, 250, hcfOf + QStringLiteral(" is ") + ValueText(hcf), 1, 8, Bold);
  if (n1 == 0 && n2 == 0)
    PrintText(100, 250, hcfOf + QStringLiteral(": none, as every whole number divides 0."), 1, 8, Bold);
  ExampleHeading(25, 300, QStringLiteral("Example."));
  ExampleLine(25, 320, QStringLiteral("N1 = 100 : N2 = 56"));
}

}  // namespace zv
