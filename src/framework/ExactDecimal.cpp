/*
 * Does decimal arithmetic without rounding error and uses it to decide whether a printed figure is
 * exactly equal to a result or only about equal. A number is a sign, a run of decimal digits and a
 * count of decimal places, so 2.5 is the digits 25 with one place. The helpers work on bare digit
 * runs; the operators align the places, call them, settle the sign and finish with normalise. The
 * sign functions at the end read a figure back into an ExactDecimal and compare it with the exact
 * value.
 */
#include "framework/ExactDecimal.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "framework/NumberText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

using DigitRun = std::vector<uint8_t>;  // least significant first

// The most significant digit is at the back, so leading zeros are popped there. Zero becomes the
// empty run, which the other helpers rely on.
void trimLeading(DigitRun& d) {
  while (!d.empty() && d.back() == 0) d.pop_back();
}

// The magnitude times 10^k (k >= 0).
DigitRun timesTenTo(const DigitRun& d, int k) {
  // Zero must stay empty here, or its added zeros would make it look longer than a real number. A
  // k of 0 or less changes nothing, which DividedBy uses to scale just one of its two operands.
  if (d.empty() || k <= 0) return d;
  DigitRun out(static_cast<std::size_t>(k), 0);
  out.insert(out.end(), d.begin(), d.end());
  return out;
}

// Length decides first, so both runs must be free of leading zeros.
int compareMagnitudes(const DigitRun& a, const DigitRun& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

DigitRun addMagnitudes(const DigitRun& a, const DigitRun& b) {
  DigitRun out;
  int carry = 0;
  // The carry keeps the loop going past the longer run: 95 + 7 gives 2 carry 1, then 0 carry 1,
  // then 1, which is 102.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    const int sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
    out.push_back(static_cast<uint8_t>(sum % 10));
    carry = sum / 10;
  }
  trimLeading(out);
  return out;
}

// a - b where a is not below b.
DigitRun subtractMagnitudes(const DigitRun& a, const DigitRun& b) {
  DigitRun out;
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int d = a[i] - (i < b.size() ? b[i] : 0) - borrow;
    borrow = d < 0 ? 1 : 0;
    out.push_back(static_cast<uint8_t>(d + 10 * borrow));
  }
  trimLeading(out);
  return out;
}

DigitRun multiplyMagnitudes(const DigitRun& a, const DigitRun& b) {
  if (a.empty() || b.empty()) return {};
  // Column sums are gathered first and carried afterwards. For 12 * 34 they are 8, 10, 3 and 0
  // from the lowest up, which carry to 408.
  std::vector<int> sums(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) sums[i + j] += a[i] * b[j];
  DigitRun out;
  int carry = 0;
  for (const int s : sums) {
    const int v = s + carry;
    out.push_back(static_cast<uint8_t>(v % 10));
    carry = v / 10;
  }
  while (carry != 0) {
    out.push_back(static_cast<uint8_t>(carry % 10));
    carry /= 10;
  }
  trimLeading(out);
  return out;
}

// Long division: the quotient, and the remainder left in `remainder`.
DigitRun divideMagnitudes(const DigitRun& a, const DigitRun& b, DigitRun& remainder) {
  DigitRun quotient(a.size(), 0);
  remainder.clear();
  for (std::size_t i = a.size(); i-- > 0;) {
    // Putting the next digit at the front multiplies the remainder by ten and adds the digit. It
    // is trimmed because a zero remainder followed by a zero digit must be empty again for the
    // comparison.
    remainder.insert(remainder.begin(), a[i]);
    trimLeading(remainder);
    uint8_t q = 0;
    // The remainder was below b before the new digit came in, so this runs at most nine times and
    // q is one digit. An empty b would never end the loop; DividedBy refuses it beforehand. For
    // 100 / 8 the digits are 0, 1, 2 and the remainder is 4.
    while (compareMagnitudes(remainder, b) >= 0) {
      remainder = subtractMagnitudes(remainder, b);
      ++q;
    }
    quotient[i] = q;
  }
  trimLeading(quotient);
  return quotient;
}

}  // namespace

// Gives each value a single form, which operator== depends on. Low zeros go only while they are
// decimal places: 2.50 becomes 25 with one place, but 200 keeps its zeros. Zero loses its sign and
// places, so there is no negative zero.
void ExactDecimal::normalise() {
  trimLeading(digits_);
  std::size_t zeros = 0;
  while (zeros < digits_.size() && static_cast<int>(zeros) < places_ && digits_[zeros] == 0) ++zeros;
  digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(zeros));
  places_ -= static_cast<int>(zeros);
  if (digits_.empty()) {
    negative_ = false;
    places_ = 0;
  }
}

// Takes the shortest decimal that reads back as the same double, so 0.1 becomes exactly one tenth
// and not its binary neighbour. For 17.125 the mantissa has 4 decimals and the exponent is 1,
// which leaves 3 places on the digits 17125. For 1e+20 the places come to -20, and twenty zeros
// are added instead.
ExactDecimal ExactDecimal::Of(double typed) {
  if (!std::isfinite(typed)) failStep(RunError::Overflow);
  // "1.7125e+01": the shortest digits, then the power of ten of the first.
  const QString text = QString::number(std::fabs(typed), 'e', QLocale::FloatingPointShortest);
  const qsizetype e = text.indexOf(QLatin1Char('e'));
  const QString mantissa = text.left(e);
  ExactDecimal out;
  for (qsizetype i = mantissa.size(); i-- > 0;)
    if (mantissa[i].isDigit()) out.digits_.push_back(static_cast<uint8_t>(mantissa[i].digitValue()));
  const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
  const int fraction = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
  out.places_ = fraction - text.mid(e + 1).toInt();
  if (out.places_ < 0) {
    out.digits_ = timesTenTo(out.digits_, -out.places_);
    out.places_ = 0;
  }
  out.negative_ = typed < 0;
  out.normalise();
  return out;
}

ExactDecimal ExactDecimal::Whole(long long value) {
  ExactDecimal out;
  out.negative_ = value < 0;
  // Negated as unsigned, because the lowest long long has no positive counterpart and negating it
  // directly would overflow.
  unsigned long long m = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  for (; m != 0; m /= 10) out.digits_.push_back(static_cast<uint8_t>(m % 10));
  out.normalise();
  return out;
}

// Both sides are brought to the larger number of places: 1.5 + 0.25 adds 150 and 25 to give 175
// with 2 places. With unlike signs the smaller magnitude is taken from the larger, whose sign is
// kept: 2.5 + -4 is 40 - 25 = 15, so -1.5.
ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
  const int places = std::max(places_, other.places_);
  const DigitRun a = timesTenTo(digits_, places - places_),
                 b = timesTenTo(other.digits_, places - other.places_);
  ExactDecimal out;
  out.places_ = places;
  if (negative_ == other.negative_) {
    out.digits_ = addMagnitudes(a, b);
    out.negative_ = negative_;
  } else if (compareMagnitudes(a, b) >= 0) {
    out.digits_ = subtractMagnitudes(a, b);
    out.negative_ = negative_;
  } else {
    out.digits_ = subtractMagnitudes(b, a);
    out.negative_ = other.negative_;
  }
  out.normalise();
  return out;
}

ExactDecimal ExactDecimal::operator-() const {
  ExactDecimal out = *this;
  out.negative_ = !negative_;
  out.normalise();
  return out;
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const { return *this + (-other); }

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
  ExactDecimal out;
  out.digits_ = multiplyMagnitudes(digits_, other.digits_);
  // Places add up: 0.5 * 0.2 is 10 with 2 places, which normalise shortens to 0.1.
  out.places_ = places_ + other.places_;
  out.negative_ = negative_ != other.negative_;
  out.normalise();
  return out;
}

bool ExactDecimal::operator==(const ExactDecimal& other) const {
  return negative_ == other.negative_ && places_ == other.places_ && digits_ == other.digits_;
}

bool ExactDecimal::operator<(const ExactDecimal& other) const { return (*this - other).Sign() < 0; }

// Multiplies by ten to the power of shift by moving the point: 12500 shifted by -4 gets 4 places
// and is 1.25. Negative places are turned into zeros, so 1.5 shifted by 3 is 1500.
ExactDecimal ExactDecimal::Shifted(int shift) const {
  ExactDecimal out = *this;
  out.places_ -= shift;
  if (out.places_ < 0) {
    out.digits_ = timesTenTo(out.digits_, -out.places_);
    out.places_ = 0;
  }
  out.normalise();
  return out;
}

ExactDecimal ExactDecimal::Rounded(int places) const {
  if (places_ <= places) return *this;
  // Rounding 2.345 to 2 places drops one digit, a 5, so 234 goes up to 235 and gives 2.35. If more
  // digits are dropped than exist, the first one dropped is an unstored zero: 0.004 to 1 place
  // gives 0.
  const auto drop = static_cast<std::size_t>(places_ - places);
  ExactDecimal out = *this;
  // A half away from zero: the first digit dropped decides.
  const bool up = drop <= digits_.size() && digits_[drop - 1] >= 5;
  out.digits_.erase(out.digits_.begin(),
                    out.digits_.begin() + static_cast<std::ptrdiff_t>(std::min(drop, digits_.size())));
  if (up) out.digits_ = addMagnitudes(out.digits_, DigitRun{1});
  out.places_ = places;
  out.normalise();
  return out;
}

ExactDecimal ExactDecimal::DividedBy(const ExactDecimal& divisor, int places) const {
  if (divisor.digits_.empty()) failStep(RunError::DivisionByZero);
  // (a / 10^pa) / (b / 10^pb) * 10^places = a * 10^(places + pb - pa) / b, in whole numbers.
  const int shift = places + divisor.places_ - places_;
  // One of the two calls leaves its run alone, since shift and -shift cannot both be positive. For
  // 1 / 8 to 2 places, shift is 2 and 100 / 8 gives 12 remainder 4; twice 4 reaches 8, so the
  // result is 0.13.
  const DigitRun a = timesTenTo(digits_, shift), b = timesTenTo(divisor.digits_, -shift);
  DigitRun remainder;
  ExactDecimal out;
  out.digits_ = divideMagnitudes(a, b, remainder);
  // A half away from zero: twice the remainder reaches the divisor.
  if (compareMagnitudes(addMagnitudes(remainder, remainder), b) >= 0)
    out.digits_ = addMagnitudes(out.digits_, DigitRun{1});
  out.places_ = places;
  out.negative_ = negative_ != divisor.negative_;
  out.normalise();
  return out;
}

int ExactDecimal::Sign() const { return digits_.empty() ? 0 : (negative_ ? -1 : 1); }

double ExactDecimal::ToDouble() const { return Digits().toDouble(); }

// minPlaces pads with zeros but never rounds: 2.5 with 2 gives 2.50, and 1.234 stays 1.234. For
// 0.05 the only stored digit is 5, so the fraction is filled on the left to 05 and the whole part
// becomes 0.
QString ExactDecimal::Digits(int minPlaces) const {
  const int places = std::max(places_, minPlaces);
  const std::vector<uint8_t> d = timesTenTo(digits_, places - places_);
  QString whole, fraction;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const QChar c(static_cast<char16_t>(u'0' + d[i]));
    if (static_cast<int>(i) < places)
      fraction.prepend(c);
    else
      whole.prepend(c);
  }
  fraction = fraction.rightJustified(places, QLatin1Char('0'));
  if (whole.isEmpty()) whole = QStringLiteral("0");
  return (negative_ ? QStringLiteral("-") : QString()) + whole +
         (places > 0 ? QLatin1Char('.') + fraction : QString());
}

// Round the amount first if just two places are wanted, as further ones are printed. The minus of
// a negative amount comes after the pound sign.
QString MoneyText(const ExactDecimal& amount) { return PoundSign() + amount.Digits(2); }

// A whole amount has no decimals and any other at least two: 7 gives 7, and -2.5 gives (-2.50).
QString ValueText(const ExactDecimal& amount) {
  const QString digits = (amount.Sign() < 0 ? -amount : amount).Digits(amount.Places() == 0 ? 0 : 2);
  return amount.Sign() < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

namespace {

// The exact decimal a figure written by the number texts stands for ("(-2.5)", "1.15792 × 10⁷⁷"),
// nothing where it reads as no finite number.
std::optional<ExactDecimal> FigureValue(const QString& figure) {
  QString number = figure.trimmed();
  bool negative = false;
  if (number.startsWith(QStringLiteral("(-")) && number.endsWith(QLatin1Char(')'))) {
    // Drops the two opening characters and the closing bracket: (-2.5) has 6 characters, so 3 are
    // taken from the third on, giving 2.5.
    number = number.mid(2, number.size() - 3);
    negative = true;
  }
  const double shown = Val(number);
  if (!std::isfinite(shown)) return std::nullopt;
  return negative ? -ExactDecimal::Of(shown) : ExactDecimal::Of(shown);
}

// ExactValueLine compares against the equals text with its blanks, so the two must change
// together.
QString EqualOrAbout(bool equal) {
  return equal ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

}  // namespace

// A figure that reads as no finite number counts as about equal.
QString ExactResultSign(const ExactDecimal& exact, const QString& figure) {
  const std::optional<ExactDecimal> shown = FigureValue(figure);
  return EqualOrAbout(shown && *shown == exact);
}

QString ExactQuotientSign(const ExactDecimal& dividend, const ExactDecimal& divisor, const QString& figure) {
  const std::optional<ExactDecimal> shown = FigureValue(figure);
  // Multiplies back instead of dividing, because a quotient such as 1 / 3 has no finite decimal.
  // For 1 / 4, 0.25 * 4 is exactly 1 and so equal; for 1 / 3, 0.33 * 3 is 0.99 and so about equal.
  return EqualOrAbout(shown && *shown * divisor == dividend);
}

QString ExactAreaSign(const ExactDecimal& squareCm, const QString& figure) {
  // A figure in square centimetres also ends in the text for square metres, hence the second test.
  const bool metres = figure.endsWith(QStringLiteral("m") + SquaredSign()) &&
                      !figure.endsWith(QStringLiteral("cm") + SquaredSign());
  // Removes two characters for metres and three otherwise, without checking, so the figure must
  // end in one of the two units. A square metre is 10000 square centimetres, which is the shift of
  // -4 below.
  const QString number = figure.left(figure.size() - 3 + (metres ? 1 : 0));
  return ExactResultSign(metres ? squareCm.Shifted(-4) : squareCm, number);
}

std::optional<QString> ExactValueLine(const QString& prefix, const ExactDecimal& exact) {
  const std::optional<double> value = Derive([&] { return exact.ToDouble(); });
  if (!value) return std::nullopt;
  const QString figure = ValueText(*value);
  QString line = prefix;
  // The last equals sign is the one next to the figure; earlier ones in the prefix stay as they
  // are. It changes when the figure differs from the exact value, say 0.13 for 0.125, and a prefix
  // without one is left alone.
  const qsizetype sign = line.lastIndexOf(QLatin1Char('='));
  if (sign >= 0 && ExactResultSign(exact, figure) != QLatin1String(" = ")) line[sign] = AboutEqualSign()[0];
  return line + figure;
}

}  // namespace zv
