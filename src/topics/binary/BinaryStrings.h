#pragma once
// Binary digit texts: numbers held as texts of "0" and "1", most significant digit first, as
// the binary-number windows and the instruction-set trainer show them. Everything here but
// PrintBits is a pure function; PrintBits draws on OutputBox.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zv {

// The binary field of the leading number of `text`, `bits` digits wide: its magnitude rounded
// to a whole number (a half to even), cut to its low `bits` digits or padded with leading
// zeros. A text without a leading number, or a magnitude beyond the 32-bit range, gives zeros;
// a width of 0 or less the empty text. Never fails.
QString BinaryText(const QString& text, int16_t bits);

// Replaces every "1" by "0" and every other character (a blank too) by "1".
void InvertBits(QString& digits);

// Adds binary one; a carry out of the leftmost digit makes the text one digit longer
// (1111 gives 10000). An empty text stays empty.
void AddBinaryStrings(QString& digits);
// The same operation under the second name its callers use.
inline void AddBinaryStrings2(QString& digits) { AddBinaryStrings(digits); }

// One column of a binary addition: the sum digit and the carry into the next column to the
// left. Any digit other than "1" counts as 0.
struct ColumnSum {
  QChar digit;
  bool carry = false;
};
ColumnSum AddColumn(QChar upper, QChar lower, bool carryIn);

// Column addition of two digit texts of equal length, from the rightmost column leftwards with
// the carry clear at first. `sum` holds the column sums in column order (no carry digit in
// front); `carries` holds, under each column, "1" when the carry is set after that column and
// "0" otherwise. Texts of unequal length are first padded with leading zeros to the longer.
struct ColumnAddition {
  QString sum;
  QString carries;
  bool carryOut = false;  // the carry after the leftmost column
};
ColumnAddition AddColumns(QString upper, QString lower);

// Halving rule: the binary digits of a whole number, most significant first. Each digit is the
// value rounded (a half to even) mod 2, the value then halved and rounded down, while it is 1
// or more; 0 gives "0". A negative value counts by its magnitude; a non-finite one fails.
QString HalvingDigits(double value);

// Doubling rule: one step of turning a fraction into binary digits.
struct DoublingStep {
  double fraction = 0;  // the fraction part doubled in this step
  double doubled = 0;   // twice it
  QChar digit;          // "1" when doubled is 1 or more
};
// At most `maxDigits` steps on the fraction part of `value`, in double precision;
// stops before a step whose doubled fraction is 0. A non-finite value fails.
std::vector<DoublingStep> DoublingSteps(double value, int maxDigits);
// The digits of those steps.
QString DoublingDigits(double value, int maxDigits);

// The binary digits (at most 16) of the fraction of `value` as ValueText shows it: empty
// when that text has no point (0.233678 shows as 0.23 and gives 0011101011100001).
QString FractionBits(double value);

// The text with its blanks taken out (a signed text without its leading blank).
inline QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

// Entry i: the hexadecimal digit of i followed by its four binary digits ("A1010").
const std::array<QString, 16>& HexDigitTable();

// Bits cut into groups of `groupSize` (3 for octal, 4 for hexadecimal) after padding with "0"
// to whole groups, on the left for an integer part and on the right for a fraction. `groups`
// lists them left to right, each after one blank (" 011 001"); `digits` holds each group's
// digit from HexDigitTable ("31").
struct BitGroups {
  QString groups;
  QString digits;
};
BitGroups GroupBits(const QString& bits, int groupSize, bool padRight);

// Draws the digits right-aligned in 9-unit columns: the last digit at x - 8, each earlier one 9
// further left, by PrintText in size 8 bold. A blank keeps its column and draws nothing.
void PrintBits(int16_t x, int16_t y, const QString& digits, int32_t colour);

}  // namespace zv
