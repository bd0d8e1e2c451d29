#include "framework/NumberText.h"

#include <cmath>

#include "platform/Charset.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

bool isWhole(float value) { return std::floor(value) == value; }

QString inBrackets(const QString& text) { return QStringLiteral("(-") + text + QLatin1Char(')'); }

// Both precisions share one rule; the plainest texts show seven digits, as a single's text does.
template <typename Real>
QString valueTextOf(Real value) {
  if (!std::isfinite(value)) return NonFiniteText;
  const bool negative = value < 0;  // a negative zero is not negative
  const Real v = std::fabs(value);

  QString t = FormatPattern(v, QStringLiteral("0.00"));
  if (t.endsWith(QLatin1String(".00"))) t.chop(3);
  if (Val(t) < 0.1) {
    // Small values: three decimals, halves to even; the plain text drops trailing zeros.
    const double rounded = Round(static_cast<double>(v), 3);
    t = PlainText(rounded);
    // Rounding to three decimals left nothing: show the value itself.
    if (Val(t) < 0.0001) t = PlainText(static_cast<float>(v));
  }
  return negative ? inBrackets(t) : t;
}

}  // namespace

QString ValueText(float value) { return valueTextOf(value); }

QString ValueText(double value) { return valueTextOf(value); }

QString ValueText(long long value) {
  return value < 0 ? inBrackets(PlainTextOfInteger(-value)) : PlainTextOfInteger(value);
}

QString DirectedText(float value) { return (value > 0 ? QStringLiteral("+") : QString()) + ValueText(value); }

QString NumberText(float value, int16_t twoDecimals) {
  if (!std::isfinite(value)) return NonFiniteText;
  const bool negative = value < 0.0f;
  const float v = std::fabs(value);
  const QString t =
      isWhole(v) || twoDecimals != 0 ? ValueText(v) : FormatPattern(v, QStringLiteral("0.0#######"));
  return negative ? inBrackets(t) : t;
}

void NumberText(float value, QString& text, int16_t twoDecimals) { text = NumberText(value, twoDecimals); }

QString AngleText(float degrees) {
  if (!std::isfinite(degrees)) return NonFiniteText;
  // A whole angle keeps the blank that the signed text puts before a positive number.
  const QString number =
      isWhole(degrees) ? SignedText(degrees) : FormatPattern(degrees, QStringLiteral("0.00"));
  return number + DegreeSign();
}

void AngleText(float degrees, QString& text) { text = AngleText(degrees); }

QString JNotationText(float value, int16_t withJ) {
  if (withJ != -1 && withJ != 0) return QString();
  if (!std::isfinite(value)) return NonFiniteText;
  const QString magnitude = FormatPattern(std::fabs(value), QStringLiteral("#.0#"));
  // Zero counts as positive, and so does a value too small to show ("+j.0", never "-j.0").
  const bool negative = value < 0.0f && magnitude != QLatin1String(".0");
  if (withJ == -1) return (negative ? QStringLiteral("-j") : QStringLiteral("+j")) + magnitude;
  return negative ? inBrackets(magnitude) : magnitude;
}

void JNotationText(float value, QString& text, int16_t withJ) {
  // Any other flag leaves the text as it was.
  if (withJ == -1 || withJ == 0) text = JNotationText(value, withJ);
}

QString MoneyText(float amount) {
  if (!std::isfinite(amount)) return NonFiniteText;
  if (amount == 0.0f) return QString();
  return PoundSign() + FormatPattern(amount, QStringLiteral("#0.00"));
}

void MoneyText(float amount, QString& text) { text = MoneyText(amount); }

void ScientificText(float value, QString& text) {
  text = std::isfinite(value) ? FormatPattern(value, QStringLiteral("Scientific")) : NonFiniteText;
}

QString WithoutExponent(const QString& numberText) {
  const qsizetype e = numberText.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
  if (e < 0) return numberText;
  bool ok = false;
  const int exponent = numberText.mid(e + 1).toInt(&ok);
  if (!ok || exponent < -400 || exponent > 400) return numberText;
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

QString SignedDigits(float value) { return WithoutExponent(SignedText(value)); }
QString SignedDigits(double value) { return WithoutExponent(SignedText(value)); }

QString IntText(int32_t value) { return PlainText(value); }

}  // namespace zv
