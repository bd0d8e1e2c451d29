/*
 * Splits a number's text at its point, weighs each kept digit by a power of the base, and turns
 * the resulting sums into text. WeighNumber comes first and fills the terms and sums that SumTexts
 * then writes. The integer part is summed twice, as a double and as a 64-bit integer while that
 * stays exact, and SumTexts prefers the integer.
 */
#include "topics/binary/BaseDigits.h"

#include <cmath>

#include "framework/NumberText.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

// Capitals only: a lower-case "a" is no hex letter here and counts 0 after the point.
bool isHexLetter(QChar c, int base) { return base == 16 && c >= QLatin1Char('A') && c <= QLatin1Char('F'); }

// Whole numbers up to this are added and written in 64-bit integers.
constexpr double WholeLimit = 4611686018427387904.0;  // 2^62

// Infinity and NaN fail the comparison too, so a value that passes can be cast to long long.
bool wholeWithinLimit(double value) { return std::fabs(value) < WholeLimit && std::floor(value) == value; }

}  // namespace

double IntegerDigitValue(QChar digit, int base) {
  if (isHexLetter(digit, base)) return digit.unicode() - u'A' + 10;
  return Val(QString(digit));
}

double FractionDigitValue(QChar digit, int base) {
  if (base == 2) return digit == QLatin1Char('1') ? 1 : 0;
  if (isHexLetter(digit, base)) return digit.unicode() - u'A' + 10;
  const int highest = base == 8 ? 7 : 9;
  if (digit >= QLatin1Char('0') && digit.unicode() <= u'0' + highest) return digit.unicode() - u'0';
  return 0;
}

WeighedNumber WeighNumber(const QString& number, int base) {
  WeighedNumber w;
  const qsizetype point = number.indexOf(QLatin1Char('.'));
  w.hasPoint = point >= 0;
  w.integerDigits = w.hasPoint ? number.left(point) : number;
  if (w.integerDigits.isEmpty() && w.hasPoint) w.integerDigits = QStringLiteral("0");
  if (w.hasPoint) w.fractionDigits = number.mid(point + 1);
  // Cut before the digits are counted, so terms and sum cover just the digits kept.
  if (base == 16) w.fractionDigits = w.fractionDigits.left(3);
  const auto m = static_cast<int>(w.integerDigits.size());
  const auto q = static_cast<int>(w.fractionDigits.size());
  // Runs from the units digit leftwards: "1101" in base 2 gives the terms 1, 0, 4, 8 and the sum
  // 13.
  for (int k = 1; k <= m; ++k) {
    const double v = IntegerDigitValue(w.integerDigits[m - k], base) * std::pow(base, k - 1);
    w.integerTerms.push_back(v);
    w.integerSum += v;
    // Once emptied, the exact sum stays empty, as this test reads it first.
    if (w.exactIntegerSum && wholeWithinLimit(v) && wholeWithinLimit(w.integerSum))
      *w.exactIntegerSum += static_cast<long long>(v);
    else
      w.exactIntegerSum.reset();
  }
  for (int j = 1; j <= q; ++j) {
    const double v = FractionDigitValue(w.fractionDigits[j - 1], base) * std::pow(base, -j);
    w.fractionTerms.push_back(v);
    w.fractionSum += v;
  }
  return w;
}

QString PlainDigits(double value, bool single) {
  QString text = (single ? SingleSignedDigits(value) : SignedDigits(value)).trimmed();
  // The signed text leaves out the 0 before the point of a magnitude below 1.
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  // ".625" has its point at 0 and "-.5" at 1 after the sign; "1.5" is left alone.
  if (point == 0 || (point == 1 && text[0] == QLatin1Char('-'))) text.insert(point, QLatin1Char('0'));
  return text;
}

QString WholeDigits(double value) {
  if (!wholeWithinLimit(value)) return PlainDigits(value, false);
  return PlainText(static_cast<long long>(value));
}

WeighedSums SumTexts(const WeighedNumber& number, int base) {
  WeighedSums t;
  t.integer = number.exactIntegerSum ? PlainText(*number.exactIntegerSum) : SingleText(number.integerSum);
  t.fraction = PlainDigits(number.fractionSum, base == 2);
  // After the integer sum the fraction's digits complete it ("13" and ".625"): no 0 before the point.
  t.joined = number.fractionSum == 0 ? QString() : t.fraction.mid(t.fraction.indexOf(QLatin1Char('.')));
  return t;
}

}  // namespace zv
