#pragma once
// The number texts of the worked examples: computed results, numbers with more decimals,
// angles, sums of money, exponent form and whole numbers spliced into other texts.
//
// All are pure functions of their arguments. Decimal point ".", no thousands separator.
// Values are held as doubles and the formats apply to the double: fixed decimals round its
// 15 significant digits (a half away from zero). A value that is not zero never shows as a
// zero: where a format would write it as "0" or "0.0" it shows in standard form ("1 × 10⁻⁹").
// A value that is not finite (a division by zero or an overflow upstream) shows as
// NonFiniteText, never as "inf" or "nan".
#include <QString>

#include <cstdint>
#include <optional>
#include <type_traits>

namespace zv {

// What every number and unit text shows for a value that is not finite.
inline const QString NonFiniteText = QStringLiteral("Error");

// The words every page writes where a quotient's divisor is 0, without a full stop: "a division by
// 0 has no value", or with the divisor named "<divisor> is 0, and a division by 0 has no value".
QString DivisionByZeroWords(const QString& divisor = QString());
// Their short form, "a division by 0", where a page has room for no more (": none, a division by 0.").
QString ShortDivisionByZeroWords();

// The number text of the pages and input labels, for a computed result or a value: two
// decimals, one with fourteen whole digits and none with fifteen (the double's fifteen
// significant digits end there); a whole number without decimals ("2", "100"); below about 0.095
// at most three decimals, a half to even ("0.094", "0.062", "0.002" for 0.0015); where those
// leave nothing (below 0.0005, and 0.0005 itself) the value's text at 7 significant digits
// ("0.0005", "1 × 10⁻⁹"); a value past fifteen whole digits at 7 significant digits in standard
// form ("1 × 10¹⁵", "3.402823 × 10³⁸"), since more digits than the double's fifteen would only be
// padding; a negative value as "(-x)".
QString ValueText(double value);
// A value the learner typed, written as typed wherever it is an operand: ValueText where that
// shows it exactly ("17.50", "4", "(-2.5)"), else with every decimal it holds, its shortest
// digits that read back as it ("17.125", "4.0625", "0.0015"); past fifteen whole digits as
// ValueText writes it.
QString TypedValueText(double value);
// The decimal places a value was typed with: those of its shortest digits that read back as it.
int TypedPlaces(double value);
// A typed value times 10^shift as the decimal it was typed as with its point moved: the double
// nearest 12.345 for 1234.5 and shift -2, where a division by 100 may land a double away.
double ShiftedDecimal(double value, int shift);
// A whole number of any integer type, with all its digits, as ValueText shows a whole number:
// "640", "(-22)".
QString ValueText(long long value);
template <typename Int, std::enable_if_t<std::is_integral_v<Int>, int> = 0>
QString ValueText(Int value) {
  return ValueText(static_cast<long long>(value));
}

// A coordinate or working value with two decimals as they fall: "2.50", "-3.00", "0.00" for
// 0.001; past fifteen whole digits, where the decimals would only pad its digits off the page,
// at 7 significant digits in standard form ("3.402823 × 10³⁸").
QString TwoDecimalsText(double value);

// A directed number: ValueText with "+" before a value above 0 ("+2.5", "(-3)", "0").
QString DirectedText(double value);

// A value that may carry more decimals: a whole value, or any value when twoDecimals is
// non-zero, by ValueText; otherwise one to eight decimals ("2.5", "0.125"), and a value too
// small for eight in standard form ("1 × 10⁻⁹"), one past fifteen whole digits as ValueText writes
// it ("3.402823 × 10³⁸"). A negative value as "(-x)".
void NumberText(double value, QString& text, int16_t twoDecimals);
// The same text as the result, for pages that build a line from several numbers.
QString NumberText(double value, int16_t twoDecimals);

// A line that ends in a computed value: `prefix` and the value's ValueText, or nothing when the
// page has no value (a division by zero or a result past the single range left out). A prefix
// ending in "=" has it turned to "≈" where the text only rounds the value (ResultLine).
std::optional<QString> ValueLine(const QString& prefix, const std::optional<double>& value);
// A label or working that ends in "=" ("Square root = ", "45656 ÷ 17 =") and the figure written
// for its worked value, the "=" turned to "≈" where the figure only rounds it (ResultSign). A
// prefix that does not end in "=" is kept as it is.
QString ResultLine(const QString& prefix, long double worked, const QString& written);

// The number a value text stands for, read back as a page computes with it: "7.13" is 7.13 and a
// bracketed negative "(-2)" is -2 (a plain reading of "(-2)" would give 0). Fails (StepFailed)
// where the runtime's reading of the text does, and past the single range.
double ShownNumber(const QString& text);

// The largest whole number not above the value as its 15 significant digits state it: a value
// worked from typed decimals that is whole in decimals counts as that whole number, not as the
// one below its double (0.57 x 100 is 57, not the 56.99... the double holds; 32.05 - 2.05 is 30).
// Fails (StepFailed) on a value that is not finite.
double WholePartAsShown(double value);

// The sign between working and the figure written for its result: " = " where the figure is the
// worked value itself (to the double's precision), " ≈ " where it only rounds to it ("42.5 ÷ 12.3
// ≈ 3.46", "7.5 ÷ 3 = 2.50"). The figure is read as the number texts write it: "(-2.5)",
// "1.15792 × 10⁷⁷". A figure with more than fifteen significant digits claims more than a double
// knows of the value ("79792266297612000" for 7²⁰): it takes " ≈ ".
QString ResultSign(long double worked, const QString& written);
// The same before ValueText(value).
QString ResultSign(double value);

// A worked result that no decimal states, whatever digits its figure shows: a multiple of π (a
// circle's area, an arc's length). A figure of its double can read back as that very double, or
// fall within a few units of its last place, and still only round the result.
struct Irrational {
  double value;
};
// The sign before a figure of such a result: " ≈ ", and " = " only before the figure of 0, the
// one such product a figure states (π × 0² is 0).
QString ResultSign(Irrational worked, const QString& written);
// The same before ValueText(worked.value).
QString ResultSign(Irrational worked);

// An angle in degrees: a whole angle as its signed text (" 45°", "-30°"), any other with two
// decimals ("45.50°", "-12.25°"); an angle too small for two decimals in exponent form.
void AngleText(double degrees, QString& text);
QString AngleText(double degrees);
// An angle the learner typed, written as typed: AngleText where that shows it exactly (" 45°",
// "45.50°"), else with every decimal it holds ("12.345°", "-0.125°"); one typed with more than
// fifteen decimals as AngleText writes it ("1 × 10⁻³⁰°").
QString TypedAngleText(double degrees);

// One part of a complex number in j notation, its magnitude by the pattern "#.0#" (".67",
// "45.0", "6.2"). withJ -1, the imaginary part: "+j5.4", "-j2.5", "+j.0"; withJ 0, the real
// part: "6.2", "(-2.6)", ".0". A value that shows as 0 takes the positive form. Any other withJ
// leaves `text` as it was.
void JNotationText(double value, QString& text, int16_t withJ);
QString JNotationText(double value, int16_t withJ);

// A sum of money in pounds: "£12.50", "£-5.00", "£0.00"; past fifteen whole digits the pound sign
// and the 7-digit standard form ("£3 × 10³⁷").
void MoneyText(double amount, QString& text);
QString MoneyText(double amount);

// A sum of money the learner typed: MoneyText, or with every decimal it was typed with ("£5.905",
// "£-0.125"), so that a line worked from it holds as written.
QString TypedMoneyText(double amount);

// Standard form with two decimals: "1.23 × 10³", "0.00 × 10⁰".
void ScientificText(double value, QString& text);

// A number text in exponent form written out in plain digits, keeping the blank or sign in
// front as it is: " 1.5E-05" gives " .000015", "-1.234568E+07" gives "-12345680",
// "1.111111E+07" gives "11111110". A text without an exponent is returned as it is.
QString WithoutExponent(const QString& numberText);
// The signed text (platform SignedText) of the number in plain digits: " .000015", "-12345680".
QString SignedDigits(double value);
// The same from the 7-digit signed text (SingleSignedText): "-12345680" for -12345678.9.
QString SingleSignedDigits(double value);
// A result in ordinary form: the value times 10^shift in plain digits, from the value's shortest
// decimal digits that read back as it (the typed decimal, not the double's binary tail), the
// point moved `shift` places, with the signed text's blank or "-" in front: " .00002123456" for
// 2.123456 and shift -5, "-650000" for -6.5E5. Past 400 places either way, the signed text.
QString OrdinaryFormText(double value, int shift = 0);

// A value at `digits` significant digits in standard form, for a figure that needs more digits
// than the texts above give it: "1.844674 × 10¹⁹", "-2.5 × 10⁻⁷"; from 1 to 10 its plain digits.
QString SignificantText(double value, int digits);

// A value text raised to a power: in brackets where it is in standard form, so that its square
// reads "(2.4 × 10³⁸)²", not 10 to the 382.
QString PoweredText(const QString& valueText);

// A whole number's digits, "-" before a negative one, no blank: "640", "-22".
QString IntText(int32_t value);

}  // namespace zv
