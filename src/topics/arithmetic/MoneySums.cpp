/*
 * Works money sums in exact decimals: amounts are rounded to pence and range-checked, then carried
 * through a year-by-year table or split at a tax band.
 */
#include "topics/arithmetic/MoneySums.h"

#include <algorithm>

#include "platform/Charset.h"
#include "platform/StepFailure.h"

namespace zv {

ExactDecimal MoneyWithinSingle(const ExactDecimal& amount) {
  // The double serves only for the range check; the exact amount is what goes back.
  checkedWithinSingle(amount.ToDouble());
  return amount;
}

ExactDecimal Pence(const ExactDecimal& amount) { return MoneyWithinSingle(amount.Rounded(2)); }

QString PenceSign(const std::optional<ExactDecimal>& worked) {
  // With no worked amount the sign stays a plain equals.
  if (!worked || worked->Rounded(2) == *worked) return QStringLiteral(" = ");
  return QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

MoneyTable YearByYear(double start, double rate, int years, bool subtract) {
  MoneyTable table;
  table.complete = Procedure([&] {
    const ExactDecimal first = MoneyWithinSingle(ExactDecimal::Of(start));
    const ExactDecimal perPound = ExactDecimal::Of(rate).Shifted(-2);
    table.closing = first;
    for (int k = 1; k <= years; ++k) {
      const ExactDecimal opening = table.closing;
      // The row goes in before its change is worked, so a step that fails there leaves the opening
      // with an empty change.
      table.years.push_back({opening, std::nullopt});
      const ExactDecimal worked = perPound * opening;
      const ExactDecimal change = Pence(worked);
      table.years.back().change = change;
      table.years.back().rounded = change != worked;
      // The year's amount is money too: to the penny, where a start typed with a third decimal
      // would carry it into every row; a value never falls below nothing.
      const ExactDecimal closing = Pence(subtract ? opening - change : opening + change);
      table.closing = closing.Sign() < 0 ? ExactDecimal() : closing;
    }
    // Taken from the balances, not by adding the rows: 100 less 150% closes at 0, giving -100
    // though the row's change is 150.
    table.change = MoneyWithinSingle(table.closing - first);
  });
  return table;
}

TaxBands SplitTaxableIncome(const ExactDecimal& taxableIncome, const ExactDecimal& lowTaxBand) {
  const ExactDecimal zero;
  TaxBands bands;
  bands.lowerTaxed = std::max(zero, std::min(taxableIncome, lowTaxBand));
  // Income of 300 under a band of 500 gives -200, held at 0.
  bands.higherTaxed = std::max(zero, MoneyWithinSingle(taxableIncome - lowTaxBand));
  return bands;
}

}  // namespace zv
