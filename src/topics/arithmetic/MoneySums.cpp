#include "topics/arithmetic/MoneySums.h"

#include <algorithm>
#include <cmath>

#include "platform/StepFailure.h"

namespace zv {

float CurrencyRound(float value) {
  const double scaled = static_cast<double>(value) * 10000.0;
  // The count of ten-thousandths must be a signed 64-bit integer.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775807.0) failStep(RunError::Overflow);
  return checkedSingle(std::nearbyint(scaled) / 10000.0);
}

MoneyTable YearByYear(float start, float rate, int years, bool roundOpening, bool subtract) {
  MoneyTable table;
  table.closing = start;
  table.complete = Procedure([&] {
    for (int k = 1; k <= years; ++k) {
      const float opening = roundOpening ? CurrencyRound(table.closing) : table.closing;
      table.years.push_back({opening, std::nullopt});
      const float change = CurrencyRound((rate / 100.0f) * opening);
      table.years.back().change = change;
      table.closing = checkedSingle(subtract ? static_cast<double>(opening) - change
                                             : static_cast<double>(opening) + change);
    }
  });
  return table;
}

TaxBands SplitTaxableIncome(float taxableIncome, float allowances, float lowTaxBand) {
  TaxBands bands;
  const float lowerWidth = checkedSingle(static_cast<double>(lowTaxBand) - allowances);
  bands.lowerTaxed = std::max(0.0f, std::min(taxableIncome, lowerWidth));
  bands.higherTaxed = std::max(0.0f, checkedSingle(static_cast<double>(taxableIncome) - lowTaxBand));
  return bands;
}

}  // namespace zv
