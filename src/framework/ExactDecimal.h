#pragma once
// An exact decimal number, for sums of money worked to the penny at any size: a double holds
// fifteen or sixteen exact digits, so £999999700000002.99 (a week's overtime at 99999.999 hours,
// rate and pay) is a penny or more out in it. Values come from typed doubles as their shortest
// digits read (the decimal the learner typed), are added, multiplied and divided exactly, and
// rounded only where a page says so; their texts are written digit by digit, never through the
// C library's locale.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

class ExactDecimal {
 public:
  ExactDecimal() = default;  // 0

  // The decimal a typed value stands for: the shortest digits that read back as the double
  // (17.125 for 17.125, 0.1 for 0.1, 34 followed by 37 zeros for 3.4E+38). Fails (StepFailed) on
  // a value that is not finite.
  static ExactDecimal Of(double typed);
  static ExactDecimal Whole(long long value);

  ExactDecimal operator+(const ExactDecimal& other) const;
  ExactDecimal operator-(const ExactDecimal& other) const;
  ExactDecimal operator*(const ExactDecimal& other) const;
  ExactDecimal operator-() const;
  bool operator==(const ExactDecimal& other) const;
  bool operator!=(const ExactDecimal& other) const { return !(*this == other); }
  bool operator<(const ExactDecimal& other) const;

  // The value times 10^shift, exactly: the percentage 5.5 shifted by -2 is 0.055.
  ExactDecimal Shifted(int shift) const;
  // Rounded to `places` decimals, a half away from zero, as money is rounded to the penny.
  ExactDecimal Rounded(int places) const;
  // This divided by `divisor`, rounded to `places` decimals, a half away from zero. Fails
  // (StepFailed) on a divisor of 0.
  ExactDecimal DividedBy(const ExactDecimal& divisor, int places) const;

  int Sign() const;
  // The decimals it holds, without trailing zeros.
  int Places() const { return places_; }
  // The nearest double (read back through Qt's C-locale reading, never the C library's).
  double ToDouble() const;
  // The plain digits, "-" before a negative value, with every decimal held and at least
  // `minPlaces`: "2000009939999800.60" for minPlaces 2, "0.055".
  QString Digits(int minPlaces = 0) const;

 private:
  bool negative_ = false;
  std::vector<uint8_t> digits_;  // least significant first, no leading zeros; empty for 0
  int places_ = 0;               // of the digits, after the point; no trailing zero among them
  void normalise();
};

// A sum of money in pounds with every decimal it holds and at least the pence: "£12.50",
// "£-5.00", "£2000009939999800.60", "£1227.655".
QString MoneyText(const ExactDecimal& amount);
// A sum of money as an operand of a line of working, as ValueText writes a value: a whole amount
// without decimals, any other with every decimal it holds and at least two ("217.50",
// "9999999800", "(-5.25)").
QString ValueText(const ExactDecimal& amount);
// The sign between a working and the figure written for its exact value: " = " only where the
// figure ("9999999800", "(-2.5)", "1.15792 × 10⁷⁷") reads back as that very decimal, " ≈ "
// where it only rounds it. A double's fifteen digits cannot tell 99999.999² (9999999800.000001)
// from the 9999999800 written; the exact value can.
QString ExactResultSign(const ExactDecimal& exact, const QString& figure);
// The same for a quotient: " = " only where the figure times the divisor is the dividend exactly
// (2.31/7.00000000000001 is not the 0.33 written, 7.5/3 is the 2.50).
QString ExactQuotientSign(const ExactDecimal& dividend, const ExactDecimal& divisor, const QString& figure);
// The sign before an area's figure written by AreaText ("784cm²", "999999.98m²",
// "1.524158 × 10¹⁶cm²"), its exact value in square centimetres: " = " only where the figure is
// that area in the unit it is written in. A double cannot tell 99999.999² (9999999800.000001)
// from the 9999999800 written.
QString ExactAreaSign(const ExactDecimal& squareCm, const QString& figure);
// A line that ends in an exact value: `prefix` and the value's ValueText (the nearest double's),
// its "=" (" = ", "= ") turned to "≈" where that figure only rounds the value (ExactResultSign);
// nothing for a value past the single range, which ValueLine leaves out too. A product of typed
// values needs it: 2 × 99999.999 × (-99999.999) is -19999999600.000004, which a double holds as
// the -19999999600 written.
std::optional<QString> ExactValueLine(const QString& prefix, const ExactDecimal& exact);

}  // namespace zv
