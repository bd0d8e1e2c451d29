#pragma once
// The working of the number-systems pages as plain functions: column carries and borrows,
// the rows of a long multiplication, the steps of a long division, an arithmetic sequence,
// temperature conversion and the digits of a decimal number. No drawing happens here.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace zv {

// The carry text of a column addition of whole-number digit texts: one character more than the
// longest text; character j (1-based, 2 to L) is the carry out of column j, the first and the
// last are "0" (the carry out of the leftmost column is shown by the total itself).
// "56", "125", "1000" give "00010".
QString AdditionCarries(const QStringList& numbers);

// A column of a subtraction that took part in a borrow: the value its upper digit stands for
// after the borrows, and how many columns lie to its right.
struct BorrowMark {
  int value = 0;
  int columnsRight = 0;
  bool operator==(const BorrowMark& o) const { return value == o.value && columnsRight == o.columnsRight; }
};

// The marked columns of upper - lower = difference (digit texts, upper not below lower), from
// the units column leftwards. 2700 - 132 = 2568 gives 10, 9, 6 (0, 1 and 2 columns right).
std::vector<BorrowMark> SubtractionBorrows(const QString& upper, const QString& lower,
                                           const QString& difference);

// One row of a long multiplication: the multiplicand times one digit of the multiplier with its
// place value.
struct MultiplicationRow {
  int32_t partial = 0;     // multiplicand x placeValue
  int32_t placeValue = 0;  // the digit followed by its zeros
  int zeros = 0;           // places to the right of the digit
};

// The rows for each digit of the multiplier (whole, not negative), leftmost digit first.
// 2527 x 1234 gives 2527000, 505400, 75810, 10108.
std::vector<MultiplicationRow> LongMultiplicationRows(int32_t multiplicand, int32_t multiplier);

// One step of a long division: a partial dividend, its quotient digit(s) and remainder.
struct DivisionStep {
  int32_t partial = 0;
  int32_t quotient = 0;
  int32_t remainder = 0;
  bool operator==(const DivisionStep& o) const {
    return partial == o.partial && quotient == o.quotient && remainder == o.remainder;
  }
};

// The digit-by-digit working of dividend / divisor (whole numbers, divisor not 0). The first
// partial dividend is the shortest leading part of the dividend's digits whose ratio to the
// divisor exceeds 1; a dividend not above the divisor is its own first partial dividend. Each
// later step brings down the next digit. An empty list for a divisor of 0 or a negative number.
// 45656 / 17 gives 45 = 2 r 11, 116 = 6 r 14, 145 = 8 r 9, 96 = 5 r 11.
std::vector<DivisionStep> LongDivisionSteps(int32_t dividend, int32_t divisor);

// A temperature in the other unit: Celsius to Fahrenheit when `celsius`, else Fahrenheit to
// Celsius, worked in double precision.
double ConvertTemperature(double degrees, bool celsius);

// A decimal number as typed (its shortest digits), with the point removed, a blank or "-" in
// front as a signed text has: 63.2 gives " 632" and 1 place, .25 gives " 25" and 2 places,
// 12.3456789 gives " 123456789" and 7 places, 7 gives " 7" and 0 places.
struct DecimalDigits {
  QString digits;
  int places = 0;
  bool hasPoint() const { return places > 0; }
};
DecimalDigits SplitDecimalDigits(double value);

}  // namespace zv
