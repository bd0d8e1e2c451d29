#pragma once
// A number written in base 2, 8 or 16 taken apart by place weights, as the pages that turn
// binary, octal and hexadecimal numbers into decimal work it: each digit is worth its value
// times the base to the power of its place. Pure functions.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace zv {

// The value of a digit before the point: "A" to "F" are 10 to 15 in base 16; any other
// character its leading number (Val), so a character that is no digit is worth 0.
double IntegerDigitValue(QChar digit, int base);
// The value of a digit after the point: in base 2 "1" is 1 and anything else 0; in base 16 "A"
// to "F" are 10 to 15; otherwise a digit up to 7 (base 8) or 9 is its value, anything else 0.
double FractionDigitValue(QChar digit, int base);

// A number text split at its point into the digits the pages weigh.
struct WeighedNumber {
  QString integerDigits;   // "0" for a number that starts with its point
  QString fractionDigits;  // after the point; base 16 keeps three
  bool hasPoint = false;
  std::vector<double> integerTerms;   // digit x base^(place), from the units digit up
  std::vector<double> fractionTerms;  // digit x base^-place, from the first digit after the point
  double integerSum = 0;              // the integer terms added
  // The integer terms added in whole numbers, every digit kept (15 hexadecimal digits take 60
  // bits, past a double's 53); none where the sum passes 2^62.
  std::optional<long long> exactIntegerSum = 0;
  double fractionSum = 0;  // the fraction terms added
};
WeighedNumber WeighNumber(const QString& number, int base);

// A value in plain digits (SignedDigits) without a blank before it and with the 0 before the point
// of a magnitude below 1 ("0.625", "-0.5"), at 7 significant digits (SingleSignedDigits) where
// `single` is set.
QString PlainDigits(double value, bool single);

// A place's whole weight or term with every digit ("648518346341351424" for 9 x 16^14), as the
// plain text writes a whole number; a value that is not whole, or past 2^62, as PlainDigits.
QString WholeDigits(double value);

// The sums as the place-weight pages write them.
struct WeighedSums {
  QString integer;   // the integer part's sum, every digit kept where it is whole
  QString fraction;  // the fraction part's sum in plain digits ("0.625")
  QString joined;    // the fraction part as it follows the integer sum (".625"); empty for 0
};
// Base 2 writes its fraction sum at 7 significant digits.
WeighedSums SumTexts(const WeighedNumber& number, int base);

}  // namespace zv
