/*
 * Works out the figures of written arithmetic and hands them back as plain values. The column
 * functions pad their digit texts with zeros to one length, so that an index means the same column
 * in each row, and walk from the units leftwards. Multiplication and division go from the leading
 * digit instead. Nothing is kept between calls, so their order does not matter.
 */
#include "topics/numbers/NumberWorking.h"

#include <algorithm>
#include <cmath>

#include "framework/ExactDecimal.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

int digitAt(const QString& text, int index) {
  const QChar c = text.at(index);
  return c.isDigit() ? c.digitValue() : 0;
}

QString padded(const QString& text, int length) {
  return text.trimmed().rightJustified(length, QLatin1Char('0'));
}

}  // namespace

QString AdditionCarries(const QStringList& numbers) {
  int length = 0;
  for (const QString& n : numbers) length = std::max(length, static_cast<int>(n.trimmed().size()));
  QStringList rows;
  for (const QString& n : numbers) rows << padded(n, length);
  QString carries = QStringLiteral("0");
  int carry = 0;
  for (int k = length - 1; k >= 0; --k) {
    int sum = carry;
    for (const QString& row : rows) sum += digitAt(row, k);
    carry = sum > 9 ? sum / 10 : 0;
    // The carry out of the leftmost column is not written; the total shows it.
    carries.prepend(QString::number(k == 0 ? 0 : carry));
  }
  return carries;
}

std::vector<BorrowMark> SubtractionBorrows(const QString& upper, const QString& lower,
                                           const QString& difference) {
  const int length = static_cast<int>(std::max(upper.trimmed().size(), lower.trimmed().size()));
  const QString p1 = padded(upper, length), p2 = padded(lower, length), p3 = padded(difference, length);
  // Columns left of the difference's digits: a leading digit that lent all it had, unmarked.
  const int unwritten = length - static_cast<int>(difference.trimmed().size());
  std::vector<BorrowMark> marks;
  for (int k = length - 1; k >= 0; --k) {
    // Adding the difference's digit back to the lower one gives what the upper digit stood for,
    // and a mismatch with the written digit shows a borrow. In 2700 - 132 the units give 8 + 2 =
    // 10 against 0.
    const int shown = digitAt(p3, k) + digitAt(p2, k);
    // In 1000 - 1 = 999 the leading 1 comes out as 0 in the one unwritten column, so it gets no
    // mark.
    if (shown != digitAt(p1, k) && (shown != 0 || k >= unwritten)) marks.push_back({shown, length - 1 - k});
  }
  return marks;
}

std::vector<MultiplicationRow> LongMultiplicationRows(int32_t multiplicand, int32_t multiplier) {
  // A negative multiplier is taken as 0, which still gives one row.
  const QString digits = QString::number(std::max(multiplier, 0));
  const int n = static_cast<int>(digits.size());
  std::vector<MultiplicationRow> rows;
  for (int i = 0; i < n; ++i) {
    int32_t place = digits.at(i).digitValue();
    for (int z = 0; z < n - 1 - i; ++z) place *= 10;
    rows.push_back({multiplicand * place, place, n - 1 - i});
  }
  return rows;
}

std::vector<DivisionStep> LongDivisionSteps(int32_t dividend, int32_t divisor) {
  std::vector<DivisionStep> steps;
  if (divisor <= 0 || dividend < 0) return steps;
  const QString digits = QString::number(dividend);
  const int n = static_cast<int>(digits.size());
  int used = n;
  int64_t partial = dividend;
  int64_t lead = 0;
  for (int i = 0; i < n; ++i) {
    lead = lead * 10 + digits.at(i).digitValue();
    // For 175 / 17 the leading 17 is passed over and the first step is 175 = 10 r 5, so a first
    // quotient can have two digits. Without a match the whole dividend stays the first partial.
    if (lead > divisor) {  // a ratio above 1, strictly
      used = i + 1;
      partial = lead;
      break;
    }
  }
  int64_t p = partial;
  for (int next = used;; ++next) {
    const int64_t q = p / divisor;
    const int64_t r = p - q * divisor;
    steps.push_back({static_cast<int32_t>(p), static_cast<int32_t>(q), static_cast<int32_t>(r)});
    if (next >= n) break;
    // The remainder is below the divisor, so the quotients after the first are single digits.
    p = r * 10 + digits.at(next).digitValue();
  }
  return steps;
}

double ConvertTemperature(double degrees, bool celsius) {
  const double d = degrees;
  return static_cast<double>(celsius ? d * (9.0 / 5.0) + 32.0 : (d - 32.0) * (5.0 / 9.0));
}

DecimalDigits SplitDecimalDigits(double value) {
  if (!std::isfinite(value)) return {SignedText(value), 0};
  // The digits typed, every one of them: 12.3456789 is 123456789 and 7 places, not the 1234568
  // of its seven-digit text, and 0.000001 is 1 and 6 places, not an exponent form.
  const ExactDecimal typed = ExactDecimal::Of(value);
  const QString digits = typed.Shifted(typed.Places()).Digits();
  return {value < 0 ? digits : QLatin1Char(' ') + digits, typed.Places()};
}

}  // namespace zv
