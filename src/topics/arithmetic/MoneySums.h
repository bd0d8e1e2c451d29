#pragma once
// The money sums of the percentages and personal-finance pages as plain functions: money
// rounded to four decimals, a year-by-year table of interest or change, and taxable income
// split between two tax bands.
#include <optional>
#include <vector>

namespace zv {

// Money amounts rounded to four decimals of their decimal digits (a half to even), held as
// doubles within the single range.
// A value whose count of ten-thousandths leaves the signed 64-bit range fails with
// RunError::Overflow instead of converting undefinedly.
double CurrencyRound(double value);

// A sum or difference of money amounts, held to the four decimals money is worked to: what a
// double's working leaves past them never shows (1000 less depreciations that take it all is 0,
// not -2.7E-15). Unlike CurrencyRound it counts any amount within the single range, and fails
// (StepFailed) past it.
double MoneySum(double value);

// An amount paid in pence: rounded to the penny as its money text shows it (its decimal digits,
// a half away from zero), so that a line of pay is the amount its text says and a sum of such
// lines is the sum of their texts. An amount past fifteen figures, whose text shows seven, is
// kept as it is. Fails (StepFailed) past the single range.
double Pence(double amount);

// One year of a money table: its opening amount and its interest or change (none when that
// could not be rounded, which ends the table).
struct MoneyYear {
  double opening = 0;
  std::optional<double> change;
};

struct MoneyTable {
  std::vector<MoneyYear> years;
  double closing = 0;     // the amount at the end of the last year computed
  double change = 0;      // the closing amount less the start: the sum of the years' changes
  bool complete = false;  // every year computed
};

// `years` years from `start` at `rate` percent a year, in pence as a statement's rows are: each
// year's change is rounded to the penny and added to (or taken from) the year's amount as
// written, and the next year starts from that sum. The amounts keep the decimals of the typed
// start (at least two), so that every row is the sum of the row and the change before it. A year
// whose amounts leave the single range ends the table, so that no row shows a stale value.
MoneyTable YearByYear(double start, double rate, int years, bool subtract);

// The tax of the two bands: each band taxes only the part of the taxable income (the income
// left after the allowances) that lies in it, the lower from 0 up to the band, the higher above
// the band, so that every pound of it is taxed once and no tax is negative. The part above the
// band is a MoneySum.
struct TaxBands {
  double lowerTaxed = 0;   // income taxed at the lower rate
  double higherTaxed = 0;  // income taxed at the higher rate
};
// Fails (StepFailed) where a difference leaves the single range.
TaxBands SplitTaxableIncome(double taxableIncome, double lowTaxBand);

}  // namespace zv
