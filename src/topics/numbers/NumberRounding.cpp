#include "topics/numbers/NumberRounding.h"

#include <cmath>

#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

int PlacesAfterPoint(const QString& text) {
  const int point = text.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(text.size()) - point - 1;
}

double RoundToPlaces(double value, int places) {
  if (places < 0) {
    // To tens, hundreds, ...: the whole number of those units, rounded.
    const double unit = checkedWithinSingle(std::pow(10.0, -places));
    return checkedWithinSingle(RoundToPlaces(value / unit, 0) * unit);
  }
  // The fixed-decimal text rounds the decimal digits themselves, a half away from zero.
  const QString pattern =
      places == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, QLatin1Char('0'));
  return checkedWithinSingle(Val(FormatPattern(value, pattern)));
}

FiguresCorrection CorrectToFigures(double number, int figures) {
  if (number < 0) {
    // Worked on the magnitude; the range turns round.
    const FiguresCorrection m = CorrectToFigures(-number, figures);
    const QString minus = QStringLiteral("-");
    return {minus + m.high, minus + m.low, m.result == QStringLiteral("0") ? m.result : minus + m.result};
  }
  FiguresCorrection out;
  const QString s0 = SignedDigits(number);
  const bool whole = std::floor(number) == number;
  const int w = static_cast<int>(s0.size()) - 1;
  const QString s = SignedDigits(Val(s0)).trimmed();
  const int length = static_cast<int>(s.size());
  const int point = s.indexOf(QLatin1Char('.'));
  const QString intPart = point >= 0 ? s.left(point) : QString();
  const QString fracPart = point >= 0 ? s.mid(point + 1) : s;
  const int a = static_cast<int>(intPart.size()), b = static_cast<int>(fracPart.size());
  const QString digits = intPart + fracPart;

  // The values the last written figure stands for.
  const double d = std::pow(10.0, point >= 0 ? b : 0);
  out.low = SignedDigits(checkedWithinSingle((Val(digits) - 0.5) / d)).trimmed();
  out.high = SignedDigits(checkedWithinSingle((Val(digits) + 0.5) / d)).trimmed();

  // Leading zeros of a number below 1 are not counted.
  int first = 0;
  while (first < digits.size() && digits.at(first) == QLatin1Char('0')) ++first;
  const int places = std::abs(figures) + first;
  if (places >= digits.size()) {
    out.result = s;  // no figure to drop
    return out;
  }
  const double r = RoundToPlaces(Val(QStringLiteral(".") + digits), places);
  if (r >= 1.0) {
    // The rounding carried out of the leading figure: 9.96 gives 10, .996 gives 1.
    out.result = QStringLiteral("1") + QString(whole ? w : a, QLatin1Char('0'));
    return out;
  }
  QString rounded = SignedDigits(r).trimmed().mid(1);  // the digits after the point
  if (rounded.size() < length) rounded += QString(length - rounded.size(), QLatin1Char('0'));
  QString result = rounded.left(a);
  const QString tail = rounded.right(b + 1);
  result += point >= 0 ? QStringLiteral(".") + tail : tail;
  while (result.endsWith(QLatin1Char('0'))) result.chop(1);
  if (result.endsWith(QLatin1Char('.'))) result.chop(1);
  if (whole && result.size() < w) result += QString(w - result.size(), QLatin1Char('0'));
  out.result = result;
  return out;
}

StandardForm ToStandardForm(const QString& plainText) {
  StandardForm out;
  QString t = plainText;
  int k = 0;
  if (Val(t) > 1) {
    while (std::floor(Val(t)) >= 10 && k < 100) {
      t = PlainText(Val(t) / 10);
      ++k;
    }
  } else if (Val(t) > -1) {
    while (std::floor(Val(t)) == 0 && k < 100) {
      t = PlainText(Val(t) * 10);
      ++k;
    }
    k = -k;
  }
  out.base = t;
  out.index = k;
  return out;
}

}  // namespace zv
