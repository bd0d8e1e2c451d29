#include "topics/numbers/NumberRounding.h"

#include <algorithm>
#include <cmath>

#include "framework/ExactDecimal.h"
#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// An exact decimal as the pages write plain digits, with no 0 before the point (".5", "-.05").
QString PageDigits(const ExactDecimal& value) {
  QString text = value.Digits();
  if (text.startsWith(QStringLiteral("0."))) text.remove(0, 1);
  if (text.startsWith(QStringLiteral("-0."))) text.remove(1, 1);
  return text;
}

}  // namespace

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
    return {minus + m.high, minus + m.low, m.result == QStringLiteral("0") ? m.result : minus + m.result,
            m.half};
  }
  FiguresCorrection out;
  const QString s0 = SignedDigits(number);
  const QString s = SignedDigits(Val(s0)).trimmed();
  const int length = static_cast<int>(s.size());
  const int point = s.indexOf(QLatin1Char('.'));
  const QString intPart = point >= 0 ? s.left(point) : QString();
  const QString fracPart = point >= 0 ? s.mid(point + 1) : s;
  const int a = static_cast<int>(intPart.size()), b = static_cast<int>(fracPart.size());
  const QString digits = intPart + fracPart;

  // The values the last written figure stands for: half a unit of it either side, worked on the
  // decimal digits (in doubles the half of 1234567890.12345's last figure was lost in rounding).
  checkedWithinSingle(number);
  const ExactDecimal written = ExactDecimal::Of(Val(s)),
                     half = ExactDecimal::Whole(5).Shifted(-(point >= 0 ? b : 0) - 1);
  out.low = PageDigits(written - half);
  out.high = PageDigits(written + half);
  out.half = PageDigits(half);

  // Leading zeros of a number below 1 are not counted.
  int first = 0;
  while (first < digits.size() && digits.at(first) == QLatin1Char('0')) ++first;
  const int places = std::abs(figures) + first;
  if (places >= digits.size()) {
    // No figure to drop: the figures asked for are written, zeros after the point (7 to 2
    // figures is 7.0, to 20 figures 7.0000000000000000000); 0 has no significant figure to write.
    out.result = s;
    const int missing = places - static_cast<int>(digits.size());
    if (Val(s) == 0 || missing <= 0) return out;
    if (point < 0) out.result += QLatin1Char('.');
    out.result += QString(missing, QLatin1Char('0'));
    return out;
  }
  // The kept figures rounded a half up on the decimal digits; a carry out of the first
  // figure (9.96, 999) adds a whole figure.
  QString kept = digits.left(places);
  int wholeFigures = point >= 0 ? a : length;
  if (digits.at(places) >= QLatin1Char('5')) {
    int i = places - 1;
    while (i >= 0 && kept.at(i) == QLatin1Char('9')) kept[i--] = QLatin1Char('0');
    if (i >= 0) {
      kept[i] = QChar(kept.at(i).unicode() + 1);
    } else {
      kept.prepend(QLatin1Char('1'));
      ++wholeFigures;
    }
  }
  // A carry into a leading zero or a new figure leaves one figure too many, a 0 at the end: it
  // goes where it stands after the point (9.996 is 10.0 to 3 figures), and a zero that is one of
  // the figures stays (1.2045 is 1.20, .0996 is .10 to 2).
  int lead = 0;
  while (lead < kept.size() && kept.at(lead) == QLatin1Char('0')) ++lead;
  if (kept.size() - lead > std::abs(figures) && kept.size() > wholeFigures) kept.chop(1);
  QString result = kept.left(wholeFigures);
  if (kept.size() < wholeFigures) result += QString(wholeFigures - kept.size(), QLatin1Char('0'));
  if (kept.size() > wholeFigures) result += QStringLiteral(".") + kept.mid(wholeFigures);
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
