#pragma once
// Drawing a fraction as a pie, and the steps that the fraction arithmetic pages share: the
// operand row, both fractions over their lowest common denominator, the result row and the
// result as a whole or mixed number in its lowest terms.
//
// All draw on OutputBox in page units (OriginX and ScaleY applied by the primitives). The
// arithmetic is exact in 64-bit integers; a zero denominator skips the steps that divide by it.
#include <QString>

#include <cstdint>

namespace zv {

// A pie of radius 20 centred 35 right of x: the fraction's sector in fractionColour, the rest in
// restColour (a part narrower than a degree as a hairline along 0 degrees in its colour), spokes
// between the parts and the fraction written right of the rim. An improper fraction writes its
// whole part first and moves the pie right by the width of that text. The pen is left at the
// right end of the fraction bar. A denominator of 0 draws nothing (the pen
// still moves on 40 units, as far as a pie's centre + 5); a denominator whose spokes would
// stand less than one unit apart at the rim (144 and more) draws no spokes.
void DrawFractionPie(int16_t x, int16_t y, int64_t numerator, int64_t denominator, int32_t fractionColour,
                     int32_t restColour);

// Two fractions being combined; the numerators are rewritten over the common denominator.
struct FractionOperands {
  int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
};

// The operand row at y 30 (n1/d1 op n2/d2 in magenta). Returns the lowest common multiple of
// the denominators (0 when one of them is 0).
int64_t ShowOperandsAndLcm(const FractionOperands& f, const QString& op);
// n2/d2 > n1/d1, compared exactly: subtracting gives a negative result, which the pages do not
// work. False when a denominator is 0.
bool DifferenceIsNegative(const FractionOperands& f);

// n1/d1 - n2/d2 in lowest terms ("-11/40", "-1"); the denominators are not 0.
QString DifferenceText(const FractionOperands& f);

// The title of what the subtraction page tells the learner of a difference below 0.
inline const QString NegativeDifferenceTitle = QStringLiteral("Negative difference.");

enum class CommonDenominator {
  Shown,           // both fractions rewritten over the common denominator
  NegativeResult,  // subtraction of a larger fraction: the negative difference said in words
  NoDenominator,   // a zero denominator: said in words (ShowNoValue)
};

// Row 70: both fractions over `lcm`, with the multipliers of the numerators; with a zero
// denominator, the words that say there is no value (ShowNoValue). For op "-" a
// second fraction larger than the first has the negative difference said in words instead, after
// telling the learner in a message box when `tellLearner` is set. The numerators of `f` are scaled only
// when the row is shown.
CommonDenominator ShowCommonDenominator(int64_t lcm, FractionOperands& f, const QString& op,
                                        bool tellLearner);

// Row 115, in place of the result: the words that say the `divisor` is 0 and the quotient has no
// value (DivisionByZeroWords).
void ShowNoValue(const QString& divisor);

// Row 115: " = " and value over denominator.
void ShowResultFraction(int64_t value, int64_t denominator);

// Rows 120 to 155: "= w" for a whole result; otherwise the whole and fractional parts, the
// greatest common divisor that reduces the fraction, and the reduced (mixed) result.
void ShowSimplifiedResult(int64_t numerator, int64_t denominator);

}  // namespace zv
