#include "framework/PageFit.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

double PageRight() { return OutputBox != nullptr ? OutputBox->scaleWidth() - OriginX - 10 : 690; }

double FitScale(double span, double a, double b, double c) {
  const double total = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (total == 0.0) return 0.0;
  return checkedWithinSingle(span / total);
}

double CappedFitScale(double fit, double span, double length) {
  // A length that fits at `fit` leaves it, however tiny: its own scale may pass the single range.
  if (length == 0.0 || std::fabs(length) * fit <= span) return fit;
  return std::min(fit, FitScale(span, length, 0.0));
}

double ShrinkToFit(double room, double length) {
  return length > 0 ? std::clamp(room / length, 0.0, 1.0) : 1.0;
}

int16_t CalcLineWithinPage(int16_t x, int16_t y, const QString& text, int16_t step) {
  // The terms, each but the first from the blank before its sign.
  static const QRegularExpression breaks(QStringLiteral("(?= [=+] )"));
  const QStringList terms = text.split(breaks);
  QString row = terms.front();
  for (qsizetype i = 1; i < terms.size(); ++i) {
    if (x + SubSupWidth(row + terms[i], 8, Regular) <= PageRight()) {
      row += terms[i];
      continue;
    }
    CalcLine(x, y, row);
    y = static_cast<int16_t>(y + step);
    row = terms[i].mid(1);
  }
  CalcLine(x, y, row);
  return y;
}

}  // namespace zv
