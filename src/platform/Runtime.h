#pragma once
// The runtime's number conversions: text to number, number to text, pattern formatting,
// and the conversions to whole numbers.
//
// Single-precision values (float) show at most 7 significant digits, double-precision values
// at most 15. Failures (a value outside a type's range, an unknown pattern) go through
// failStep() in StepFailure.h, so callers wrap them in Step() or Procedure().
#include <QString>

#include <cstdint>
#include <type_traits>

namespace zv {

// The leading number of a text: after any blanks, an optional sign, digits, an optional "."
// and digits, an optional exponent: "E" or "e", an optional sign and digits, as a learner types
// it, or " × 10ⁿ" as the number texts below write it. Reading stops at
// the first character that cannot continue the number; a text without a leading number
// reads as 0. A number beyond the double range fails with RunError::Overflow; one too
// small to hold reads as 0.
double Val(const QString& text);

// A power of ten as the number texts write it after their digits, never as a calculator's "E":
// " × 10" and the exponent in superscript digits (" × 10⁻⁵", " × 10¹⁶", " × 10⁰").
QString TimesTenToThe(int exponent);
// The length of such a power of ten at `at` in `text`, its exponent in `exponent`; 0 where none
// stands there.
qsizetype ReadTimesTenToThe(const QString& text, qsizetype at, long long* exponent);
// Where the first such power of ten in `text` begins, its exponent in `exponent`; -1 where there
// is none.
qsizetype PowerOfTenIn(const QString& text, long long* exponent);

// Plain text: the number's digits with "-" before a negative value, "0" before the point of
// a magnitude below 1 ("0.25"), no trailing zeros. A float keeps at most 7 significant
// digits (the shortest text that reads back as the same single), a double at most 15.
// Standard form ("1 × 10⁻⁵", "1.5 × 10²⁰", "-1.234568 × 10⁷") below 10⁻⁴ and from 10⁷ (float)
// or 10¹⁵ (double) upward. A negative zero shows as 0. A non-finite value fails with
// RunError::Overflow.
QString PlainText(float value);
QString PlainText(double value);

// Signed text: the plain text with a blank before a value that is not negative and without
// the zero before the point of a magnitude below 1 (" .5", "-.25", " 3", " 1 × 10⁻⁵").
QString SignedText(float value);
QString SignedText(double value);

// The plain and signed texts in the form a single shows, for a value held as a double: the
// double's 15 significant digits rounded to 7 (a half away from zero), standard form from
// 10⁷ upward ("0.3333333", "16.91153", "-1.234568 × 10⁷", " .000015" stays " 1.5 × 10⁻⁵").
QString SingleText(double value);
QString SingleSignedText(double value);

// Whole numbers: all their digits, never an exponent.
QString PlainTextOfInteger(long long value);
QString PlainTextOfInteger(unsigned long long value);
QString SignedTextOfInteger(long long value);
QString SignedTextOfInteger(unsigned long long value);

template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
QString PlainText(T value) {
  if constexpr (std::is_signed_v<T>)
    return PlainTextOfInteger(static_cast<long long>(value));
  else
    return PlainTextOfInteger(static_cast<unsigned long long>(value));
}
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
QString SignedText(T value) {
  if constexpr (std::is_signed_v<T>)
    return SignedTextOfInteger(static_cast<long long>(value));
  else
    return SignedTextOfInteger(static_cast<unsigned long long>(value));
}

// Formats a number by a pattern. Supported patterns:
//  - digit patterns "[#...][0...][.[0...][#...]]": "0" is a digit always shown, "#" a digit
//    shown only when needed ("0.00", "#0.00", "#00.00", "0.0#######", "#.0#", "0", "0.000",
//    "0000"); the value is rounded to the pattern's last decimal, a half away from zero;
//  - "Scientific": one digit, the point, two decimals and the power of ten ("1.23 × 10⁴",
//    "0.00 × 10⁰").
// A negative value is preceded by "-", unless the text shows nothing but zeros ("0.00" for
// -0.001). The double overload works from the value's 15 significant digits, so 1.005 gives
// "1.01". The float overload rounds the single's exact value for patterns of up to three
// decimals (3048284.25f gives "3048284.25", 4417.8647f gives "4417.86"), and works from its
// text of at most 7 significant digits for longer patterns (63.2f with "0.0#######" gives
// "63.2"). Another pattern fails with RunError::InvalidCall; a non-finite value with
// RunError::Overflow.
QString FormatPattern(double value, const QString& pattern);
QString FormatPattern(float value, const QString& pattern);
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
QString FormatPattern(T value, const QString& pattern) {
  return FormatPattern(static_cast<double>(value), pattern);
}

// Conversions to whole numbers: round to nearest, a half to the even neighbour (2.5 gives 2,
// 3.5 gives 4); a result outside the type fails with RunError::Overflow.
int16_t CInt(double value);
int32_t CLng(double value);

// Int, Fix and Round fail with RunError::Overflow on a non-finite value.
// The largest whole number not above the value (Int(-2.5) is -3).
double Int(double value);
// The whole part, towards zero (Fix(-2.5) is -2).
double Fix(double value);
// The value rounded to `digits` decimals (0 to 15), a half to the even neighbour, judged on
// the value's 15 significant digits: Round(2.5) is 2, Round(0.125, 2) is 0.12, Round(2.675, 2)
// is 2.68. Negative digits fail with RunError::InvalidCall.
double Round(double value, int digits = 0);

// The text without the blanks at either end; only the space counts as a blank (tabs and line
// breaks stay).
QString Trim(const QString& text);

}  // namespace zv
