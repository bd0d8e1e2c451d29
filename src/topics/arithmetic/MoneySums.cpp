#include "topics/arithmetic/MoneySums.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

double CurrencyRound(double value) {
  const double scaled = static_cast<double>(value) * 10000.0;
  // The count of ten-thousandths must be a signed 64-bit integer.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775807.0) failStep(RunError::Overflow);
  // Judged on the decimal digits, so that an amount typed or worked to a half rounds as written.
  return checkedWithinSingle(Round(value, 4));
}

double MoneySum(double value) { return checkedWithinSingle(Round(value, 4)); }

double Pence(double amount) {
  checkedWithinSingle(amount);
  if (std::fabs(amount) >= 1e15) return amount;
  return Val(FormatPattern(amount, QStringLiteral("0.00")));
}

MoneyTable YearByYear(double start, double rate, int years, bool subtract) {
  // The decimals of the start as typed, at least the pence.
  const int places = std::clamp(TypedPlaces(start), 2, 10);
  MoneyTable table;
  table.closing = start;
  table.complete = Procedure([&] {
    for (int k = 1; k <= years; ++k) {
      const double opening = table.closing;
      table.years.push_back({opening, std::nullopt});
      const double change = Pence(rate / 100.0 * opening);
      table.years.back().change = change;
      table.closing = checkedWithinSingle(Round(subtract ? opening - change : opening + change, places));
    }
    table.change = checkedWithinSingle(Round(table.closing - start, places));
  });
  return table;
}

TaxBands SplitTaxableIncome(double taxableIncome, double lowTaxBand) {
  TaxBands bands;
  bands.lowerTaxed = std::max(0.0, std::min(taxableIncome, lowTaxBand));
  bands.higherTaxed = std::max(0.0, MoneySum(taxableIncome - lowTaxBand));
  return bands;
}

}  // namespace zv
