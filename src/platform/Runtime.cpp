/*
 * Converts between numbers and text and rounds numbers, working on decimal digits instead of
 * binary fractions. For output, to_chars supplies the digits of a Decimal, the rounding functions
 * edit them, and numberText, formatDigits or formatScientific lays them out. Val goes the other
 * way: it gathers digits and a scale into a string for from_chars, and it also accepts the
 * power-of-ten form that TimesTenToThe writes. Numbers that are not finite and malformed patterns
 * are reported through failStep.
 */
#include "platform/Runtime.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/StepFailure.h"

namespace zv {

namespace {

// A finite number as decimal digits: value = d0.d1d2... x 10^exponent.
// Zero is the digits "0" with exponent 0. Digits carry no trailing zeros.
struct Decimal {
  // The exponent is the place of the first digit: 1234.5 is "12345" with exponent 3, and 0.05 is
  // "5" with exponent -2.
  std::string digits = "0";
  int exponent = 0;
  bool negative = false;

  bool isZero() const { return digits == "0"; }
};

// Cutting zeros at the end needs no change of exponent, because that belongs to the first digit:
// "1200" with exponent 3 becomes "12", still 1200. Digits that are all zeros become the one form
// isZero() knows.
void stripTrailingZeros(Decimal& d) {
  const auto last = d.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    d.digits = "0";
    d.exponent = 0;
  } else {
    d.digits.erase(last + 1);
  }
}

// Parses the output of std::to_chars in scientific form ("-1.2345e+06").
Decimal fromScientific(const char* first, const char* last) {
  Decimal d;
  d.digits.clear();
  const char* p = first;
  if (p != last && *p == '-') {
    d.negative = true;
    ++p;
  }
  // The point is skipped along with anything else that is no digit, so "1.2345e+06" leaves "12345"
  // and exponent 6.
  for (; p != last && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  if (p != last) {
    ++p;  // 'e'
    // from_chars takes a minus sign but no plus sign, so the plus must be stepped over first.
    if (p != last && *p == '+') ++p;
    std::from_chars(p, last, d.exponent);
  }
  if (d.digits.empty()) d.digits = "0";
  stripTrailingZeros(d);
  return d;
}

void requireFinite(double value) {
  if (!std::isfinite(value)) failStep(RunError::Overflow);
}

// The double's 15 significant digits.
Decimal decimalOf(double value) {
  requireFinite(value);
  char buf[64];
  // Precision 14 counts the digits after the point, which makes 15 with the one before it. The sum
  // 0.1 + 0.2 thus comes out as "3" with exponent -1, without its binary tail.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  Decimal d = fromScientific(buf, r.ptr);
  // Negative zero would otherwise print as "-0".
  if (d.isZero()) d.negative = false;
  return d;
}

// The single's shortest text that reads back as the same single, at most 7 digits.
Decimal decimalOf(float value) {
  requireFinite(value);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  Decimal d = fromScientific(buf, r.ptr);
  // The shortest form of a single can need up to 9 digits; such a value is converted again with 6
  // places after the point, 7 digits in all.
  if (d.digits.size() > 7) {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    d = fromScientific(buf, r.ptr);
  }
  if (d.isZero()) d.negative = false;
  return d;
}

enum class Halves { AwayFromZero, ToEven };

// Keeps the digits down to the place 10^-decimals.
void roundAtDecimals(Decimal& d, int decimals, Halves halves) {
  if (d.isZero()) return;
  // How many leading digits stay: 12.345 has exponent 1, so 2 decimals keep 4 digits, "1234", and
  // the "5" decides the rounding. A negative `decimals` rounds to tens, hundreds and so on.
  const long long kept = static_cast<long long>(d.exponent) + decimals + 1;
  if (kept >= static_cast<long long>(d.digits.size())) return;
  // The first digit lies at least two places below the last kept one, so the value is under half a
  // unit: 0.04 in whole units is 0.
  if (kept < 0) {
    d.digits = "0";
    d.exponent = 0;
    return;
  }
  const auto n = static_cast<std::size_t>(kept);
  const char next = d.digits[n];
  bool up = next > '5';
  if (next == '5') {
    // A 5 is a true half only if nothing but zeros follows. With ToEven 2.5 gives 2 and 3.5 gives
    // 4, but 2.51 gives 3.
    const bool exactHalf = d.digits.find_first_not_of('0', n + 1) == std::string::npos;
    if (halves == Halves::AwayFromZero || !exactHalf) {
      up = true;
    } else {
      // With no digit kept, the one before the half counts as 0, which is even, so 0.5 goes to 0
      // under ToEven.
      const char previous = n == 0 ? '0' : d.digits[n - 1];
      up = (previous - '0') % 2 == 1;
    }
  }
  d.digits.erase(n);
  if (up) {
    std::size_t i = d.digits.size();
    // Carries through nines: 9.99 to one decimal keeps "99", which turns to "00", gets a "1" in
    // front and a higher exponent, and ends as 10.
    while (i > 0 && d.digits[i - 1] == '9') {
      d.digits[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
    if (n == 0) d.exponent = -decimals;  // 0.5 rounded to whole units became 1
  }
  // Happens when the first digit itself is rounded away downwards; stripTrailingZeros then resets
  // the exponent too.
  if (d.digits.empty()) d.digits = "0";
  stripTrailingZeros(d);
}

void roundToSignificant(Decimal& d, int significant) {
  // The last place to keep moves with the size of the number: 7 digits of 12345678, exponent 7,
  // mean -1 decimals, which gives 12345680.
  roundAtDecimals(d, significant - 1 - d.exponent, Halves::AwayFromZero);
}

// The digits before the point, without leading zeros ("" for a magnitude below 1).
std::string wholeDigits(const Decimal& d) {
  if (d.isZero() || d.exponent < 0) return {};
  std::string s = d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1);
  // Puts back the zeros that a Decimal does not store: "12" with exponent 3 becomes "1200".
  s.append(static_cast<std::size_t>(d.exponent) + 1 - s.size(), '0');
  return s;
}

// The first `count` digits after the point.
std::string fractionDigits(const Decimal& d, int count) {
  std::string s;
  if (count <= 0) return s;
  s.reserve(static_cast<std::size_t>(count));
  for (int place = 1; place <= count; ++place) {
    // Index of the digit at this place. It is negative for zeros right after the point: 0.05 has
    // exponent -2, so place 1 gives -1 and a '0', and place 2 gives 0 and the '5'.
    const long long i = static_cast<long long>(d.exponent) + place;
    const bool present = !d.isZero() && i >= 0 && i < static_cast<long long>(d.digits.size());
    s.push_back(present ? d.digits[static_cast<std::size_t>(i)] : '0');
  }
  return s;
}

QString fromLatin1(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The superscript digits 0-9.
constexpr char16_t kSuperscripts[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
constexpr char16_t kSuperscriptMinus = u'\u207B';

// Searches the table because the code points of the superscripts are not consecutive.
int superscriptDigit(QChar c) {
  for (int k = 0; k < 10; ++k)
    if (c.unicode() == kSuperscripts[k]) return k;
  return -1;
}

// The plain text; `signedForm` gives the signed text instead.
QString numberText(const Decimal& d, int exponentFrom, bool signedForm) {
  std::string s;
  if (d.negative)
    s = "-";
  else if (signedForm)
    s = " ";
  // With a limit of 7, 1234567 stays plain while 12345678, cut to 7 digits, becomes 1.234568 times
  // ten to the 7th. At the small end 0.0001 is still plain and 0.00001 is not.
  if (d.exponent < -4 || d.exponent >= exponentFrom) {
    s.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      s.push_back('.');
      s.append(d.digits, 1, std::string::npos);
    }
    return fromLatin1(s) + TimesTenToThe(d.exponent);
  }
  std::string whole = wholeDigits(d);
  // Only the plain form puts a 0 before the point: a half is "0.5" there, but " .5" in the signed
  // form. Zero itself keeps its digit in both.
  if (whole.empty() && !signedForm) whole = "0";
  if (whole.empty() && d.isZero()) whole = "0";
  s += whole;
  // Digits left over after the whole part: "12345" with exponent 1 has 3. For 1200 the result is
  // negative, and no point is written.
  const int decimals = static_cast<int>(d.digits.size()) - 1 - d.exponent;
  if (!d.isZero() && decimals > 0) {
    s.push_back('.');
    s += fractionDigits(d, decimals);
  }
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

constexpr int kSingleExponentFrom = 7;
constexpr int kDoubleExponentFrom = 15;

// For "0.0##" this holds minWhole 1, minDecimals 1, maxDecimals 3 and point true.
struct DigitPattern {
  int minWhole = 0;     // "0" places before the point
  int minDecimals = 0;  // "0" places after the point
  int maxDecimals = 0;  // all places after the point
  bool point = false;
};

bool isScientific(const QString& pattern) {
  return pattern.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0;
}

// A '#' before the point is accepted but not counted, since the whole digits are written in full
// anyway. After the point the zeros must come before the '#' signs, so "0.#0" fails, as does an
// empty pattern.
DigitPattern parseDigitPattern(const QString& pattern) {
  DigitPattern p;
  qsizetype i = 0;
  const qsizetype n = pattern.size();
  for (; i < n && pattern[i] != QLatin1Char('.'); ++i) {
    if (pattern[i] == QLatin1Char('0'))
      ++p.minWhole;
    else if (pattern[i] != QLatin1Char('#'))
      failStep(RunError::InvalidCall);
  }
  if (i < n) {
    p.point = true;
    ++i;
    for (; i < n && pattern[i] == QLatin1Char('0'); ++i) ++p.minDecimals;
    p.maxDecimals = p.minDecimals;
    for (; i < n && pattern[i] == QLatin1Char('#'); ++i) ++p.maxDecimals;
    if (i < n) failStep(RunError::InvalidCall);
  }
  if (n == 0) failStep(RunError::InvalidCall);
  return p;
}

QString formatDigits(Decimal d, const DigitPattern& p) {
  // Rounding comes first because it can add a whole digit or leave zero, and both the padding and
  // the sign below depend on that: -0.04 in "0.0" gives "0.0" without a minus.
  roundAtDecimals(d, p.maxDecimals, Halves::AwayFromZero);
  std::string whole = wholeDigits(d);
  if (static_cast<int>(whole.size()) < p.minWhole)
    whole.insert(0, static_cast<std::size_t>(p.minWhole) - whole.size(), '0');
  std::string fraction = fractionDigits(d, p.maxDecimals);
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();
  std::string s = d.negative && !d.isZero() ? "-" : "";
  s += whole;
  // The point follows the pattern, not the digits: 3 in "0.##" gives "3.".
  if (p.point) s += "." + fraction;
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString formatScientific(Decimal d) {
  roundToSignificant(d, 3);
  std::string s = d.negative && !d.isZero() ? "-" : "";
  s.push_back(d.digits[0]);
  s.push_back('.');
  // Fills up to two decimals, as the Decimal has lost its zeros at the end: 1200 shows 1.20.
  for (std::size_t i = 1; i <= 2; ++i) s.push_back(i < d.digits.size() ? d.digits[i] : '0');
  return fromLatin1(s) + TimesTenToThe(d.isZero() ? 0 : d.exponent);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString TimesTenToThe(int exponent) {
  QString s = QStringLiteral(" \u00D7 10");
  if (exponent < 0) s += QChar(kSuperscriptMinus);
  // Widened before the sign is turned, since the lowest int has no positive counterpart in an int.
  for (const QChar digit : QString::number(exponent < 0 ? -static_cast<long long>(exponent) : exponent))
    s += QChar(kSuperscripts[digit.unicode() - '0']);
  return s;
}

// Returns the number of characters read, or 0 if the form is not at `at`; in that case *exponent
// is left alone.
qsizetype ReadTimesTenToThe(const QString& text, qsizetype at, long long* exponent) {
  static const QString times = QStringLiteral(" \u00D7 10");
  if (text.mid(at, times.size()) != times) return 0;
  qsizetype j = at + times.size();
  const bool negative = j < text.size() && text[j].unicode() == kSuperscriptMinus;
  if (negative) ++j;
  long long value = 0;
  const qsizetype first = j;
  for (; j < text.size() && superscriptDigit(text[j]) >= 0; ++j)
    if (value < 1000000) value = value * 10 + superscriptDigit(text[j]);
  if (j == first) return 0;
  *exponent = negative ? -value : value;
  return j - at;
}

qsizetype PowerOfTenIn(const QString& text, long long* exponent) {
  // The form begins with the space before the multiplication sign, hence at - 1.
  for (qsizetype at = text.indexOf(QChar(0xD7)); at > 0; at = text.indexOf(QChar(0xD7), at + 1))
    if (ReadTimesTenToThe(text, at - 1, exponent) > 0) return at - 1;
  return -1;
}

// Reads the number at the start of the text and ignores what follows, so "12abc" gives 12 and a
// text without a number gives 0.
double Val(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // value = 0.<digits> x 10^scale, digits without leading zeros. Enough digits are kept
  // to round correctly; the place value still counts every whole digit.
  constexpr std::size_t kMaxDigits = 800;
  // "120.5" gives digits "1205" and scale 3. "0.0123" gives "123" and scale -1, because each zero
  // between the point and the first other digit lowers the scale.
  std::string digits;
  long long scale = 0;
  for (; i < n && isDigit(text[i]); ++i) {
    if (digits.empty() && text[i] == QLatin1Char('0')) continue;
    if (digits.size() < kMaxDigits) digits.push_back(static_cast<char>(text[i].unicode()));
    ++scale;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    for (++i; i < n && isDigit(text[i]); ++i) {
      if (digits.empty() && text[i] == QLatin1Char('0')) {
        --scale;
        continue;
      }
      if (digits.size() < kMaxDigits) digits.push_back(static_cast<char>(text[i].unicode()));
    }
  }
  // Returning before the exponent is read keeps "0E999" a zero instead of an overflow.
  if (digits.empty()) return 0.0;  // no number, or zero
  if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    qsizetype j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
      expNegative = text[j] == QLatin1Char('-');
      ++j;
    }
    long long exponent = 0;
    // Digits past the cap are read but not added, so a very long exponent cannot overflow and is
    // still far outside the limits below.
    for (; j < n && isDigit(text[j]); ++j)
      if (exponent < 1000000) exponent = exponent * 10 + (text[j].unicode() - '0');
    scale += expNegative ? -exponent : exponent;
  } else if (long long exponent = 0; ReadTimesTenToThe(text, i, &exponent) > 0) {
    scale += exponent;
  }
  // The first digit is not 0, so a scale above 400 means at least 10^400, beyond any double; below
  // -400 the value is smaller than the least double above zero.
  if (scale > 400) failStep(RunError::Overflow);
  if (scale < -400) return 0.0;
  const std::string s = "0." + digits + "e" + std::to_string(scale);
  double value = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars reports too large and too small with the same code; the sign of the scale tells
  // them apart.
  if (r.ec == std::errc::result_out_of_range) {
    if (scale > 0) failStep(RunError::Overflow);
    return 0.0;
  }
  if (!std::isfinite(value)) failStep(RunError::Overflow);
  return negative ? -value : value;
}

QString PlainText(float value) { return numberText(decimalOf(value), kSingleExponentFrom, false); }
QString PlainText(double value) { return numberText(decimalOf(value), kDoubleExponentFrom, false); }
QString SignedText(float value) { return numberText(decimalOf(value), kSingleExponentFrom, true); }
QString SignedText(double value) { return numberText(decimalOf(value), kDoubleExponentFrom, true); }

namespace {

// Rounds the decimal digits without converting to float, so values outside a single's range, such
// as 1e40, still get their text.
Decimal sevenDigitsOf(double value) {
  Decimal d = decimalOf(value);
  roundToSignificant(d, 7);
  if (d.isZero()) d.negative = false;
  return d;
}

}  // namespace

QString SingleText(double value) { return numberText(sevenDigitsOf(value), kSingleExponentFrom, false); }
QString SingleSignedText(double value) { return numberText(sevenDigitsOf(value), kSingleExponentFrom, true); }

QString PlainTextOfInteger(long long value) { return QString::number(value); }
QString PlainTextOfInteger(unsigned long long value) { return QString::number(value); }
QString SignedTextOfInteger(long long value) {
  // A space stands where the minus would be, as in SignedText.
  return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}
QString SignedTextOfInteger(unsigned long long value) { return QLatin1Char(' ') + QString::number(value); }

QString FormatPattern(double value, const QString& pattern) {
  if (isScientific(pattern)) return formatScientific(decimalOf(value));
  return formatDigits(decimalOf(value), parseDigitPattern(pattern));
}

QString FormatPattern(float value, const QString& pattern) {
  // Up to 3 decimals the rounding sees the single's real value: 2.675 is held as about 2.67499995,
  // so "0.00" gives 2.67.
  const double exact = static_cast<double>(value);
  if (isScientific(pattern)) return formatScientific(decimalOf(exact));
  const DigitPattern p = parseDigitPattern(pattern);
  // Longer patterns would show the binary noise of a single past its 7th digit.
  return formatDigits(p.maxDecimals > 3 ? decimalOf(value) : decimalOf(exact), p);
}

int16_t CInt(double value) { return checkedNarrow<int16_t>(value); }
int32_t CLng(double value) { return checkedNarrow<int32_t>(value); }

double Int(double value) { return checkedResult(std::floor(checkedResult(value))); }
// Cuts toward zero, where Int goes down: -2.5 gives -2 here and -3 there.
double Fix(double value) { return checkedResult(std::trunc(checkedResult(value))); }

double Round(double value, int digits) {
  if (digits < 0) failStep(RunError::InvalidCall);
  // Comes before the early return below, so a value that is not finite fails for any number of
  // digits.
  Decimal d = decimalOf(value);
  if (digits > 15) return value;
  // Halves are judged on the decimal digits: 2.675 to 2 places becomes 2.68 and 2.665 becomes
  // 2.66, whatever their binary forms.
  roundAtDecimals(d, digits, Halves::ToEven);
  if (d.isZero()) return 0.0;
  // The digits are written as a whole number, so the exponent drops by their count less one: "268"
  // with exponent 0 becomes "268e-2".
  std::string s = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  double result = 0.0;
  std::from_chars(s.data(), s.data() + s.size(), result);
  return d.negative ? -result : result;
}

// Removes just the space character, so tabs stay; a text of spaces alone ends with start equal to
// end and gives an empty one.
QString Trim(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
  while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(start, end - start);
}

}  // namespace zv
