#include "framework/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Whole as its 15 significant digits show it: 10.1 - 10 worked to a percentage (0.99999999999999645)
// is the whole 1 it is in decimals.
bool isWhole(double value) {
  const QString digits = PlainText(value);
  return !digits.contains(QLatin1Char('.')) && !digits.contains(QChar(0x207B));  // no "× 10⁻"
}

// A value that is not zero keeps showing as not zero: where its fixed-decimal text reads as 0,
// it is written at 7 significant digits, in exponent form ("1E-09").
QString notShownAsZero(double value, const QString& text) {
  return value != 0.0 && Val(text) == 0.0 ? SingleText(value) : text;
}

QString inBrackets(const QString& text) { return QStringLiteral("(-") + text + QLatin1Char(')'); }

// Past fifteen whole digits, as the double's 15 significant digits state the magnitude: a
// fixed-decimal text would only pad those digits with zeros (1E+20 as 21 digits, a single's
// 3.402823E+38 as 39), so such a value is written at the 7 digits of a single, in exponent form.
bool pastFifteenDigits(double magnitude) { return Val(PlainText(magnitude)) >= 1e15; }

}  // namespace

QString ValueText(double value) {
  if (!std::isfinite(value)) return NonFiniteText;
  const bool negative = value < 0.0;  // a negative zero is not negative
  const double v = std::fabs(value);
  if (pastFifteenDigits(v)) return negative ? inBrackets(SingleText(v)) : SingleText(v);

  // Two decimals where the double's fifteen significant digits reach them: with fourteen whole
  // digits one, with fifteen none, since a further digit is only the double's noise (√10²⁷ is
  // 31622776601683.793…, which two decimals of the double wrote "…683.80").
  const QString pattern = v >= 1e14   ? QStringLiteral("0")
                          : v >= 1e13 ? QStringLiteral("0.0")
                                      : QStringLiteral("0.00");
  QString t = FormatPattern(v, pattern);
  if (t.endsWith(QLatin1String(".00"))) t.chop(3);
  if (pattern.size() == 3 && t.endsWith(QLatin1String(".0"))) t.chop(2);
  if (Val(t) < 0.1) {
    // Small values: three decimals, halves to even; the plain text drops trailing zeros.
    const double rounded = Round(v, 3);
    t = PlainText(rounded);
    // Rounding to three decimals left nothing: show the value itself.
    if (Val(t) < 0.0001) t = SingleText(v);
  }
  return negative ? inBrackets(t) : t;
}

int TypedPlaces(double value) {
  if (!std::isfinite(value)) return 0;
  // The shortest digits that read back as the double are the decimal it was typed as.
  const QString digits = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
}

double ShiftedDecimal(double value, int shift) {
  if (!std::isfinite(value) || value == 0.0 || shift == 0) return value;
  const QString shortest = QString::number(value, 'e', QLocale::FloatingPointShortest);
  const qsizetype e = shortest.indexOf(QLatin1Char('e'));
  const long long exponent = shortest.mid(e + 1).toLongLong() + shift;
  return (shortest.left(e) + QLatin1Char('e') + QString::number(exponent)).toDouble();
}

QString TypedValueText(double value) {
  if (!std::isfinite(value)) return NonFiniteText;
  const double v = std::fabs(value);
  if (pastFifteenDigits(v)) return ValueText(value);
  // ValueText where it reads back as the value (not 12345678901234.6 for a typed 12345678901234.56).
  if (TypedPlaces(v) <= 2 && Val(FormatPattern(v, QStringLiteral("0.00"))) == v) return ValueText(value);
  const QString digits = QString::number(v, 'f', QLocale::FloatingPointShortest);
  return value < 0.0 ? inBrackets(digits) : digits;
}

QString ValueText(long long value) {
  return value < 0 ? inBrackets(PlainTextOfInteger(-value)) : PlainTextOfInteger(value);
}

QString TwoDecimalsText(double value) {
  return std::fabs(value) >= 1e15 ? SingleText(value) : FormatPattern(value, QStringLiteral("0.00"));
}

QString DirectedText(double value) {
  return (value > 0 ? QStringLiteral("+") : QString()) + ValueText(value);
}

QString NumberText(double value, int16_t twoDecimals) {
  if (!std::isfinite(value)) return NonFiniteText;
  const bool negative = value < 0.0;
  const double v = std::fabs(value);
  const QString t = isWhole(v) || twoDecimals != 0 || pastFifteenDigits(v)
                        ? ValueText(v)
                        : notShownAsZero(v, FormatPattern(v, QStringLiteral("0.0#######")));
  return negative ? inBrackets(t) : t;
}

void NumberText(double value, QString& text, int16_t twoDecimals) { text = NumberText(value, twoDecimals); }

std::optional<QString> ValueLine(const QString& prefix, const std::optional<double>& value) {
  if (!value) return std::nullopt;
  return ResultLine(prefix, *value, ValueText(*value));
}

QString ResultLine(const QString& prefix, long double worked, const QString& written) {
  qsizetype end = prefix.size();
  while (end > 0 && prefix[end - 1] == QLatin1Char(' ')) --end;
  if (end == 0 || prefix[end - 1] != QLatin1Char('=')) return prefix + written;
  if (ResultSign(worked, written) == QLatin1String(" = ")) return prefix + written;
  QString line = prefix;
  line[end - 1] = AboutEqualSign()[0];
  return line + written;
}

double WholePartAsShown(double value) { return Int(Val(PlainText(value))); }

double ShownNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.startsWith(QStringLiteral("(-")) && t.endsWith(QLatin1Char(')')))
    return checkedWithinSingle(-Val(t.mid(2, t.size() - 3)));
  return checkedWithinSingle(Val(t));
}

namespace {

// The significant digits a figure writes, from its first digit that is not 0 to its last digit
// before any power of ten: "0.0125" 3, "2.50" 3, "79792266297612000" 17, "1.5 × 10²⁰" 2.
int WrittenDigits(const QString& figure) {
  long long exponent = 0;
  const qsizetype power = PowerOfTenIn(figure, &exponent);
  const QString mantissa = power < 0 ? figure : figure.left(power);
  int digits = 0;
  for (const QChar c : mantissa) {
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
      ++digits;
    else if (c == QLatin1Char('0') && digits > 0)
      ++digits;
  }
  return digits;
}

// A value's fifteen significant digits, the decimal its double stands for ("0.3" for 0.1 × 3).
QString fifteenDigits(double value) { return QString::number(value, 'g', 15); }

}  // namespace

QString ResultSign(long double worked, const QString& written) {
  QString figure = written.trimmed();
  // More digits than the double's fifteen: those past them are not known, however they compare.
  const int digits = WrittenDigits(figure);
  if (digits > 15) return QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
  long double sign = 1;
  if (figure.startsWith(QStringLiteral("(-")) && figure.endsWith(QLatin1Char(')'))) {
    figure = figure.mid(2, figure.size() - 3);
    sign = -1;
  }
  const long double shown = sign * static_cast<long double>(Val(figure));
  // Working in doubles leaves a result a few units of its last place off the decimal it is; a
  // figure of all fifteen digits is closer than that to what it rounds (".714285714285714" for
  // 5/7), so it is the value only where it reads back as the very double. A few units are nine at
  // most (2 × 10⁻¹⁵ of it): 125663702373.68 for 125663702373.6806 is 4.5 × 10⁻¹⁵ off, a rounding.
  // A shorter figure is the value only where it is also the decimal the double's fifteen digits
  // state: 9999999999.99999 (a typed 999999999999999 cm in km) is within those few units of the
  // 10000000000 written, yet its fifteenth digit is no working error.
  bool exact = digits == 15 ? static_cast<double>(shown) == static_cast<double>(worked)
                            : std::fabs(shown - worked) <= 2e-15L * std::fabs(worked) &&
                                  fifteenDigits(static_cast<double>(shown)) ==
                                      fifteenDigits(static_cast<double>(worked));
  // Past 2⁵³ a double no longer holds every whole number: a whole result worked in long double is
  // the figure only where it is that very number (7²⁰ is 79792266297612001, written 7.9792266297612
  // × 10¹⁶).
  if (std::fabs(worked) >= 9007199254740992.0L && worked == std::floor(worked) && shown == std::floor(shown))
    exact = shown == worked;
  return exact ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

QString ResultSign(double value) { return ResultSign(value, ValueText(value)); }

QString ResultSign(Irrational worked, const QString& written) {
  if (worked.value == 0) return ResultSign(0.0L, written);
  return QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

QString ResultSign(Irrational worked) { return ResultSign(worked, ValueText(worked.value)); }

QString AngleText(double degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText;
  // A whole angle keeps the blank that the signed text puts before a positive number.
  const QString number = isWhole(degrees)
                             ? SingleSignedText(degrees)
                             : notShownAsZero(degrees, FormatPattern(degrees, QStringLiteral("0.00")));
  return number + DegreeSign();
}

void AngleText(double degrees, QString& text) { text = AngleText(degrees); }

QString TypedAngleText(double degrees) {
  // Typed with more decimals than a double's fifteen digits fill, the exponent form ("1E-30°").
  const int places = TypedPlaces(degrees);
  if (!std::isfinite(degrees) || places <= 2 || places > 15) return AngleText(degrees);
  return QString::number(degrees, 'f', QLocale::FloatingPointShortest) + DegreeSign();
}

QString JNotationText(double value, int16_t withJ) {
  if (withJ != -1 && withJ != 0) return QString();
  if (!std::isfinite(value)) return NonFiniteText;
  const QString magnitude = FormatPattern(std::fabs(value), QStringLiteral("#.0#"));
  // Zero counts as positive, and so does a value too small to show ("+j.0", never "-j.0").
  const bool negative = value < 0.0 && magnitude != QLatin1String(".0");
  if (withJ == -1) return (negative ? QStringLiteral("-j") : QStringLiteral("+j")) + magnitude;
  return negative ? inBrackets(magnitude) : magnitude;
}

void JNotationText(double value, QString& text, int16_t withJ) {
  // Any other flag leaves the text as it was.
  if (withJ == -1 || withJ == 0) text = JNotationText(value, withJ);
}

QString MoneyText(double amount) {
  if (!std::isfinite(amount)) return NonFiniteText;
  if (pastFifteenDigits(std::fabs(amount))) return PoundSign() + SingleText(amount);
  return PoundSign() + FormatPattern(amount, QStringLiteral("#0.00"));
}

void MoneyText(double amount, QString& text) { text = MoneyText(amount); }

QString TypedMoneyText(double amount) {
  if (!std::isfinite(amount) || pastFifteenDigits(std::fabs(amount))) return MoneyText(amount);
  if (TypedPlaces(amount) <= 2 && Val(FormatPattern(amount, QStringLiteral("#0.00"))) == amount)
    return MoneyText(amount);
  return PoundSign() + (amount < 0 ? QStringLiteral("-") : QString()) + TypedValueText(std::fabs(amount));
}

void ScientificText(double value, QString& text) {
  text = std::isfinite(value) ? FormatPattern(value, QStringLiteral("Scientific")) : NonFiniteText;
}

QString WithoutExponent(const QString& numberText) {
  // A power of ten as the texts write it (" × 10⁻⁵"), or a typed "E".
  long long exponent = 0;
  qsizetype e = PowerOfTenIn(numberText, &exponent);
  if (e < 0) {
    e = numberText.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e < 0) return numberText;
    bool ok = false;
    exponent = numberText.mid(e + 1).toInt(&ok);
    if (!ok) return numberText;
  }
  if (exponent < -400 || exponent > 400) return numberText;
  // The blanks and signs in front stay as they are; the point moves through the digits.
  qsizetype start = 0;
  while (start < e && QStringLiteral(" +-").contains(numberText[start])) ++start;
  const QString prefix = numberText.left(start);
  const QString mantissa = numberText.mid(start, e - start);
  const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
  const QString digits = QString(mantissa).remove(QLatin1Char('.'));
  const qsizetype at = (point < 0 ? mantissa.size() : point) + exponent;
  if (at <= 0) return prefix + QLatin1Char('.') + QString(-at, QLatin1Char('0')) + digits;
  if (at >= digits.size()) return prefix + digits + QString(at - digits.size(), QLatin1Char('0'));
  return prefix + digits.left(at) + QLatin1Char('.') + digits.mid(at);
}

QString SignedDigits(double value) { return WithoutExponent(SignedText(value)); }
QString SingleSignedDigits(double value) { return WithoutExponent(SingleSignedText(value)); }

QString OrdinaryFormText(double value, int shift) {
  if (!std::isfinite(value) || value == 0) return SignedText(value);
  const QString shortest = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
  const qsizetype e = shortest.indexOf(QLatin1Char('e'));
  const long long exponent = shortest.mid(e + 1).toLongLong() + shift;
  if (exponent < -400 || exponent > 400) return SignedText(value * std::pow(10.0, shift));
  const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
  return WithoutExponent(sign + shortest.left(e) + QLatin1Char('E') + QString::number(exponent));
}

QString SignificantText(double value, int digits) {
  if (!std::isfinite(value)) return NonFiniteText;
  const QString e = QString::number(value, 'E', std::clamp(digits, 1, 17) - 1);
  const qsizetype at = e.indexOf(QLatin1Char('E'));
  QString mantissa = e.left(at);
  if (mantissa.contains(QLatin1Char('.'))) {
    while (mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
  }
  // A value from 1 to 10 is its digits as they stand: "2.66898047745058", never "... × 10⁰".
  const int exponent = e.mid(at + 1).toInt();
  return exponent == 0 ? mantissa : mantissa + TimesTenToThe(exponent);
}

QString PoweredText(const QString& valueText) {
  long long power = 0;
  if (PowerOfTenIn(valueText, &power) < 0 || valueText.startsWith(QLatin1Char('('))) return valueText;
  return QLatin1Char('(') + valueText + QLatin1Char(')');
}

QString IntText(int32_t value) { return PlainText(value); }

QString ShortDivisionByZeroWords() { return QStringLiteral("a division by 0"); }

QString DivisionByZeroWords(const QString& divisor) {
  const QString words = ShortDivisionByZeroWords() + QStringLiteral(" has no value");
  return divisor.isEmpty() ? words : divisor + QStringLiteral(" is 0, and ") + words;
}

}  // namespace zv
