/*
 * Turns numbers into texts of binary digits and works on such texts digit by digit. Whole numbers
 * go through repeated halving and fractions through repeated doubling; the fixed-width form and
 * the lookup table both build on the halving. Addition ripples a carry from the rightmost column,
 * and grouping matches slices of bits against the table. The only state kept between calls is that
 * table, built on first use and constant afterwards.
 */
#include "topics/binary/BinaryStrings.h"

#include <cmath>

#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

bool isOne(QChar c) { return c == QLatin1Char('1'); }

}  // namespace

QString BinaryText(const QString& text, int16_t bits) {
  // Needed because right() with a negative count returns the whole text instead of an empty one.
  if (bits <= 0) return QString();
  // A text past the double range counts as 0.
  const double value = Derive<double>([&] { return std::fabs(Val(text)); }).value_or(0.0);
  // Beyond the 32-bit range the conversion fails and the value counts as 0.
  const double whole = value < 2147483647.5 ? std::nearbyint(value) : 0.0;
  // Padding leaves a longer text whole, so right() then drops the high digits: 300 in 8 bits goes
  // from 100101100 to 00101100.
  return HalvingDigits(whole).rightJustified(bits, QLatin1Char('0')).right(bits);
}

void InvertBits(QString& digits) {
  for (QChar& c : digits) c = isOne(c) ? QLatin1Char('0') : QLatin1Char('1');
}

void AddBinaryStrings(QString& digits) {
  if (digits.isEmpty()) return;
  // With no 1 at the end there is no carry, so the other characters stay untouched.
  if (!isOne(digits.back())) {
    digits.back() = QLatin1Char('1');
    return;
  }
  QString one(digits.size(), QLatin1Char('0'));
  one.back() = QLatin1Char('1');
  const ColumnAddition added = AddColumns(digits, one);
  digits = added.carryOut ? QLatin1Char('1') + added.sum : added.sum;
}

ColumnSum AddColumn(QChar upper, QChar lower, bool carryIn) {
  const int total = (isOne(upper) ? 1 : 0) + (isOne(lower) ? 1 : 0) + (carryIn ? 1 : 0);
  return {total % 2 == 1 ? QLatin1Char('1') : QLatin1Char('0'), total >= 2};
}

ColumnAddition AddColumns(QString upper, QString lower) {
  const qsizetype n = std::max(upper.size(), lower.size());
  upper = upper.rightJustified(n, QLatin1Char('0'));
  lower = lower.rightJustified(n, QLatin1Char('0'));
  ColumnAddition result;
  result.sum = QString(n, QLatin1Char('0'));
  result.carries = QString(n, QLatin1Char('0'));
  bool carry = false;
  // For 011 + 001 the sum is 100 and the carries 011, with no carry out.
  for (qsizetype i = n - 1; i >= 0; --i) {
    const ColumnSum column = AddColumn(upper[i], lower[i], carry);
    result.sum[i] = column.digit;
    carry = column.carry;
    result.carries[i] = carry ? QLatin1Char('1') : QLatin1Char('0');
  }
  result.carryOut = carry;
  return result;
}

QString HalvingDigits(double value) {
  double w = std::fabs(checkedResult(value));
  QString digits;
  // The test comes last so that 0 still yields one digit.
  do {
    // Remainders arrive lowest digit first, hence the prepend: 6, 3, 1 give 0, 1, 1, read as 110.
    digits.prepend(std::fmod(std::nearbyint(w), 2.0) != 0.0 ? QLatin1Char('1') : QLatin1Char('0'));
    w = std::floor(w / 2.0);
  } while (w >= 1.0);
  return digits;
}

std::vector<DoublingStep> DoublingSteps(double value, int maxDigits) {
  double f = checkedWithinSingle(value);
  std::vector<DoublingStep> steps;
  for (int i = 0; i < maxDigits; ++i) {
    // Also drops the whole 1 left by the previous doubling: 0.625 gives 1.25, 0.5, 1.0, so 101.
    f -= std::floor(f);
    const double doubled = 2.0 * f;
    if (doubled == 0.0) break;
    steps.push_back({f, doubled, doubled >= 1.0 ? QLatin1Char('1') : QLatin1Char('0')});
    f = doubled;
  }
  return steps;
}

QString DoublingDigits(double value, int maxDigits) {
  QString digits;
  for (const DoublingStep& step : DoublingSteps(value, maxDigits)) digits += step.digit;
  return digits;
}

QString FractionBits(double value) {
  const QString shown = ValueText(value);
  const qsizetype point = shown.indexOf(QLatin1Char('.'));
  if (point < 0) return QString();
  // The slice keeps the point, so the digits after it are read as a fraction.
  return DoublingDigits(static_cast<double>(Val(shown.mid(point))), 16);
}

const std::array<QString, 16>& HexDigitTable() {
  static const std::array<QString, 16> table = [] {
    std::array<QString, 16> entries;
    for (int i = 0; i < 16; ++i)
      entries[static_cast<std::size_t>(i)] =
          QString::number(i, 16).toUpper() + BinaryText(QString::number(i), 4);
    return entries;
  }();
  return table;
}

BitGroups GroupBits(const QString& bits, int groupSize, bool padRight) {
  BitGroups result;
  if (groupSize <= 0) return result;
  QString rest = bits.trimmed();
  // The outer remainder makes the padding 0 for whole groups: in threes, 5 bits need 1 zero and 6
  // need none.
  const qsizetype pad = (groupSize - rest.size() % groupSize) % groupSize;
  const QString zeros(pad, QLatin1Char('0'));
  rest = padRight ? rest + zeros : zeros + rest;
  while (!rest.isEmpty()) {
    const QString group = rest.right(groupSize);
    rest.chop(groupSize);
    result.groups.prepend(QLatin1Char(' ') + group);
    for (const QString& entry : HexDigitTable()) {
      // In threes, entries 8 apart share their last bits; the lower comes first, so 111 gives 7
      // and not F. A group matching no entry adds no digit.
      if (entry.right(groupSize) == group) {
        result.digits.prepend(entry.front());
        break;
      }
    }
  }
  return result;
}

void PrintBits(int16_t x, int16_t y, const QString& digits, int32_t colour) {
  const qsizetype n = digits.size();
  for (qsizetype k = 0; k < n; ++k) {
    const double column = static_cast<double>(x) - 8.0 - 9.0 * static_cast<double>(k);
    // Later digits lie further left still, and the cast to int16_t needs a value within its range.
    if (column < -32768.0) break;
    PrintText(static_cast<int16_t>(column), y, QString(digits[n - 1 - k]), colour, 8, Bold);
  }
}

}  // namespace zv
