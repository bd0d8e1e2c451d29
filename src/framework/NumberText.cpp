#include "framework/NumberText.h"

#include <cmath>

#include "platform/Charset.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

bool isWhole(float value) { return std::floor(value) == value; }

QString inBrackets(const QString& text) { return QStringLiteral("(-") + text + QLatin1Char(')'); }

}  // namespace

QString FormatValue(float value, int16_t /*raw*/) {
  if (!std::isfinite(value)) return NonFiniteText;
  const bool negative = value < 0.0f;  // a negative zero is not negative
  const float v = std::fabs(value);

  QString t = FormatPattern(v, QStringLiteral("0.00"));
  if (t.endsWith(QLatin1String(".00"))) t.chop(3);
  if (Val(t) < 0.1) {
    // Small values: three decimals, halves to even; the plain text drops trailing zeros.
    const double rounded = Round(static_cast<double>(v), 3);
    t = PlainText(rounded);
    // Rounding to three decimals left nothing: show the value itself.
    if (Val(t) < 0.0001) t = PlainText(v);
  }
  return negative ? inBrackets(t) : t;
}

void NumberText(float value, QString& text, int16_t twoDecimals) {
  if (!std::isfinite(value)) {
    text = NonFiniteText;
    return;
  }
  const bool negative = value < 0.0f;
  const float v = std::fabs(value);
  QString t;
  if (isWhole(v) || twoDecimals != 0)
    t = FormatValue(v);
  else
    t = FormatPattern(v, QStringLiteral("0.0#######"));
  text = negative ? inBrackets(t) : t;
}

void AngleText(float degrees, QString& text) {
  if (!std::isfinite(degrees)) {
    text = NonFiniteText;
    return;
  }
  // A whole angle keeps the blank that the signed text puts before a positive number.
  const QString number =
      isWhole(degrees) ? SignedText(degrees) : FormatPattern(degrees, QStringLiteral("0.00"));
  text = number + Chr1252(176);
}

QString AngleText(float degrees) {
  QString text;
  AngleText(degrees, text);
  return text;
}

void JNotationText(float value, QString& text, int16_t withJ) {
  if (withJ != -1 && withJ != 0) return;
  if (!std::isfinite(value)) {
    text = NonFiniteText;
    return;
  }
  const QString magnitude = FormatPattern(std::fabs(value), QStringLiteral("#.0#"));
  // Zero counts as positive, and so does a value too small to show ("+j.0", never "-j.0").
  const bool negative = value < 0.0f && magnitude != QLatin1String(".0");
  if (withJ == -1)
    text = (negative ? QStringLiteral("-j") : QStringLiteral("+j")) + magnitude;
  else
    text = negative ? inBrackets(magnitude) : magnitude;
}

QString JNotationText(float value, int16_t withJ) {
  QString text;
  JNotationText(value, text, withJ);
  return text;
}

void MoneyText(float amount, QString& text) {
  if (!std::isfinite(amount)) {
    text = NonFiniteText;
    return;
  }
  if (amount == 0.0f) {
    text.clear();
    return;
  }
  text = Chr1252(163) + FormatPattern(amount, QStringLiteral("#0.00"));
}

void ScientificText(float value, QString& text) {
  text = std::isfinite(value) ? FormatPattern(value, QStringLiteral("Scientific")) : NonFiniteText;
}

QString IntText(int32_t value) { return PlainText(value); }

QString NumberText(float value, int16_t twoDecimals) {
  QString text;
  NumberText(value, text, twoDecimals);
  return text;
}

QString ValueText(float value) { return NumberText(value, int16_t{1}); }

QString MoneyText(float amount) {
  QString text;
  MoneyText(amount, text);
  return text;
}

}  // namespace zv
