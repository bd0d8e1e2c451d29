#pragma once
// The number texts of the worked examples: computed results, numbers with more decimals,
// angles, sums of money, exponent form and whole numbers spliced into other texts.
//
// All are pure functions of their arguments. Decimal point ".", no thousands separator.
// A value that is not finite (a division by zero or an overflow upstream) shows as
// NonFiniteText, never as "inf" or "nan".
#include <QString>

#include <cstdint>
#include <type_traits>

namespace zv {

// What every number and unit text shows for a value that is not finite.
inline const QString NonFiniteText = QStringLiteral("Error");

// The number text of the pages and input labels, for a computed result or a value: two
// decimals; a whole number without decimals ("2", "100"); from 0.0005 to below about 0.095 at
// most three decimals ("0.094", "0.062"); below that the plain text of the value; a negative
// value as "(-x)".
QString ValueText(float value);
// The same rule for a value held in double precision (a value typed or worked from typed values).
QString ValueText(double value);
// A whole number of any integer type, with all its digits, as ValueText shows a whole number:
// "640", "(-22)".
QString ValueText(long long value);
template <typename Int, std::enable_if_t<std::is_integral_v<Int>, int> = 0>
QString ValueText(Int value) {
  return ValueText(static_cast<long long>(value));
}

// A directed number: ValueText with "+" before a value above 0 ("+2.5", "(-3)", "0").
QString DirectedText(float value);

// A value that may carry more decimals: a whole value, or any value when twoDecimals is
// non-zero, by ValueText; otherwise one to eight decimals ("2.5", "0.125"). A negative
// value as "(-x)".
void NumberText(float value, QString& text, int16_t twoDecimals);
// The same text as the result, for pages that build a line from several numbers.
QString NumberText(float value, int16_t twoDecimals);

// An angle in degrees: a whole angle as its signed text (" 45°", "-30°"), any other with two
// decimals ("45.50°", "-12.25°").
void AngleText(float degrees, QString& text);
QString AngleText(float degrees);

// One part of a complex number in j notation, its magnitude by the pattern "#.0#" (".67",
// "45.0", "6.2"). withJ -1, the imaginary part: "+j5.4", "-j2.5", "+j.0"; withJ 0, the real
// part: "6.2", "(-2.6)", ".0". A value that shows as 0 takes the positive form. Any other withJ
// leaves `text` as it was.
void JNotationText(float value, QString& text, int16_t withJ);
QString JNotationText(float value, int16_t withJ);

// A sum of money in pounds: "£12.50", "£-5.00"; exactly 0 gives the empty text.
void MoneyText(float amount, QString& text);
QString MoneyText(float amount);

// Exponent form with two decimals: "1.23E+03", "0.00E+00".
void ScientificText(float value, QString& text);

// A number text in exponent form written out in plain digits, keeping the blank or sign in
// front as it is: " 1.5E-05" gives " .000015", "-1.234568E+07" gives "-12345680",
// "1.111111E+07" gives "11111110". A text without an exponent is returned as it is.
QString WithoutExponent(const QString& numberText);
// The signed text (platform SignedText) of the number in plain digits: " .000015", "-12345680".
QString SignedDigits(float value);
QString SignedDigits(double value);

// A whole number's digits, "-" before a negative one, no blank: "640", "-22".
QString IntText(int32_t value);

}  // namespace zv
