#pragma once
// The money sums of the percentages and personal-finance pages as plain functions, worked
// exactly in decimals: an amount paid in pence, a year-by-year table of interest or change, and
// taxable income split between two tax bands.
#include <QString>

#include <optional>
#include <vector>

#include "framework/ExactDecimal.h"

namespace zv {

// An amount as a page holds it: exact, and within the single range that every amount a page
// works lies in. Fails (StepFailed) past it.
ExactDecimal MoneyWithinSingle(const ExactDecimal& amount);

// An amount paid in pence: rounded to the penny, a half away from zero, so that a line of pay is
// the amount its text says and a sum of such lines is the sum of their texts, at any size. Fails
// (StepFailed) past the single range.
ExactDecimal Pence(const ExactDecimal& amount);
// The sign before an amount paid in pence: " = " where the penny takes nothing off `worked`, the
// amount worked exactly, " ≈ " where Pence rounds it (17500 ÷ 12 ≈ £1458.33); " = " without one.
QString PenceSign(const std::optional<ExactDecimal>& worked);

// One year of a money table: its opening amount and its interest or change (none when that
// could not be worked, which ends the table).
struct MoneyYear {
  ExactDecimal opening;
  std::optional<ExactDecimal> change;
  bool rounded = false;  // the penny rounded the change
};

struct MoneyTable {
  std::vector<MoneyYear> years;
  ExactDecimal closing;   // the amount at the end of the last year computed
  ExactDecimal change;    // the closing amount less the start: the sum of the years' changes
  bool complete = false;  // every year computed
};

// `years` years from `start` at `rate` percent a year, in pence as a statement's rows are: each
// year's change is rounded to the penny and added to (or taken from) the year's amount as
// written, and the next year starts from that sum, rounded to the penny where the start was typed
// with a third decimal (£12.345 + £0.84 is £13.19), never below 0. A year whose amounts leave the
// single range ends the table, so that no row shows a stale value.
MoneyTable YearByYear(double start, double rate, int years, bool subtract);

// The tax of the two bands: each band taxes only the part of the taxable income (the income
// left after the allowances) that lies in it, the lower from 0 up to the band, the higher above
// the band, so that every pound of it is taxed once and no tax is negative.
struct TaxBands {
  ExactDecimal lowerTaxed;   // income taxed at the lower rate
  ExactDecimal higherTaxed;  // income taxed at the higher rate
};
// Fails (StepFailed) where a difference leaves the single range.
TaxBands SplitTaxableIncome(const ExactDecimal& taxableIncome, const ExactDecimal& lowTaxBand);

}  // namespace zv
