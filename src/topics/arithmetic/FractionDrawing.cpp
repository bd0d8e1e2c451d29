#include "topics/arithmetic/FractionDrawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr int16_t PieRadius = 20;
// A part narrower than this is no sector a pie can draw: its ends would meet, or its rest would
// run the whole way round.
constexpr double NarrowestSector = 1.0;  // degrees

// The disc in the fraction's colour with the rest as a sector over it, anticlockwise from
// `angle` degrees round to 0. A part narrower than a sector is a hairline along 0 degrees in its
// colour over a disc in the other's; an empty part is not drawn.
void drawPieParts(int16_t cx, int16_t y, double angle, int32_t fractionColour, int32_t restColour) {
  const double restSweep = 360.0 - angle;
  const bool noFraction = angle == 0, hairFraction = angle > 0 && angle < NarrowestSector;
  const bool noRest = restSweep <= 0, hairRest = restSweep > 0 && restSweep < NarrowestSector;
  DrawCircle(-2, cx, y, PieRadius, noFraction || hairFraction ? restColour : fractionColour, 0.0, 0.0, 1.0);
  if (hairFraction || hairRest)
    DrawVector(0, cx, y, PieRadius, 0.0f, hairFraction ? fractionColour : restColour, 0);
  else if (!noFraction && !noRest)
    DrawCircle(-4, cx, y, PieRadius, restColour, angle * RadiansPerDegree, 0.0001 * RadiansPerDegree, 1.0);
}

}  // namespace

void DrawFractionPie(int16_t x, int16_t y, int64_t numerator, int64_t denominator, int32_t fractionColour,
                     int32_t restColour) {
  if (denominator == 0) {
    // Nothing to show; the next item still finds the pen where the pie would have ended.
    if (OutputBox) OutputBox->setCurrentX(static_cast<double>(x + 40 + OriginX));
    return;
  }
  // Its texts are read as the one number the pie shows: "2 1/3", not "2" on a line of its own.
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  QString wholeText;
  int64_t n = numerator;
  const int64_t d = denominator;
  if (n > d) {
    // The whole part first; the pie moves right by the width of its text.
    const std::optional<int16_t> wholeX = Derive<int16_t>([&] { return x + 10; });
    const std::optional<int16_t> wholeY = Derive<int16_t>([&] { return y - 10; });
    if (!wholeX || !wholeY) return;
    const int64_t whole = n / d;
    n %= d;
    wholeText = SignedText(whole);
    PrintText(*wholeX, *wholeY, wholeText, 0, 10, Bold);
    const std::optional<int16_t> moved = Derive<int16_t>([] { return PenXAfter(-10); });
    if (!moved) return;
    x = *moved;
  }
  // The centre and the rows of the parts' texts; a pie that would leave the 16-bit range is
  // left out.
  const std::optional<int16_t> cx = Derive<int16_t>([&] { return x + 35; });
  const std::optional<int16_t> top = Derive<int16_t>([&] { return y - 12; });
  const std::optional<int16_t> bottom = Derive<int16_t>([&] { return y + 2; });
  if (!cx || !top || !bottom) return;
  const double angle = static_cast<double>(n) / static_cast<double>(d) * 360.0;
  // Spokes every 360 / d degrees rounded; none when neighbours would stand less than one unit
  // apart at the rim (from a denominator of 144), where they would only grey the pie over.
  const int32_t step = CLng(360.0 / static_cast<double>(d));
  const bool spokes = step >= 1 && static_cast<double>(step) * RadiansPerDegree * PieRadius >= 1.0;

  drawPieParts(*cx, y, angle, fractionColour, restColour);
  if (spokes) {
    for (int32_t a = 0; a <= 360; a += step) DrawVector(0, *cx, y, PieRadius, static_cast<double>(a), 8, 0);
  }
  // The fraction stands right of the rim, clear of the spokes: numerator and denominator
  // centred on a bar at least 12 units long and as long as the wider needs.
  const QString numeratorText = SignedText(n), denominatorText = SignedText(d);
  const auto barWidth = static_cast<int16_t>(std::max<int>(
      12, std::max(SubSupWidth(numeratorText, 8, Bold), SubSupWidth(denominatorText, 8, Bold)) + 2));
  const std::optional<int16_t> barX = Derive<int16_t>([&] { return *cx + PieRadius + 6; });
  const std::optional<int16_t> middle = Derive<int16_t>([&] { return *barX + barWidth / 2; });
  if (!barX || !middle) return;
  PrintTextCentred(*middle, *top, numeratorText, 12, 8, Bold);
  PrintTextCentred(*middle, *bottom, denominatorText, 12, 8, Bold);
  DrawBox(*barX, y, barWidth, 1, 12, BoxKind::Filled);
  const QString fraction =
      OneTerm(numeratorText.trimmed()) + QLatin1Char('/') + OneTerm(denominatorText.trimmed());
  if (OutputBox)
    MarkPiece(*OutputBox, from,
              wholeText.isEmpty() ? fraction : wholeText.trimmed() + QLatin1Char(' ') + fraction);
}

int64_t ShowOperandsAndLcm(const FractionOperands& f, const QString& op) {
  PrintFraction(200, 30, 10, QString(), 5, 0, ValueText(f.n1), ValueText(f.d1), Bold);
  PrintText(PenXAfter(10), 30, op, 5, 10, Bold);
  PrintFraction(PenXAfter(1), 30, 10, QString(), 5, 0, ValueText(f.n2), ValueText(f.d2), Bold);
  return std::lcm(f.d1, f.d2);
}

bool DifferenceIsNegative(const FractionOperands& f) {
  if (f.d1 == 0 || f.d2 == 0) return false;
  // Denominators made positive first.
  const int64_t s1 = f.d1 < 0 ? -1 : 1, s2 = f.d2 < 0 ? -1 : 1;
  return f.n2 * s2 * f.d1 * s1 > f.n1 * s1 * f.d2 * s2;
}

QString DifferenceText(const FractionOperands& f) {
  const int64_t s1 = f.d1 < 0 ? -1 : 1, s2 = f.d2 < 0 ? -1 : 1;
  const int64_t numerator = f.n1 * s1 * f.d2 * s2 - f.n2 * s2 * f.d1 * s1;
  const int64_t denominator = std::llabs(f.d1 * f.d2);
  const int64_t common = std::gcd(std::llabs(numerator), denominator);
  const QString sign = numerator < 0 ? QStringLiteral("-") : QString();
  const QString top = sign + ValueText(static_cast<long long>(std::llabs(numerator) / common));
  const int64_t bottom = denominator / common;
  return bottom == 1 ? top : top + QLatin1Char('/') + ValueText(static_cast<long long>(bottom));
}

CommonDenominator ShowCommonDenominator(int64_t lcm, FractionOperands& f, const QString& op,
                                        bool tellLearner) {
  if (f.d1 == 0 || f.d2 == 0 || lcm == 0) {
    ShowNoValue(QStringLiteral("A denominator"));
    return CommonDenominator::NoDenominator;
  }
  if (op == QLatin1String("-") && DifferenceIsNegative(f)) {
    // The difference exists: it is negative, and the page's pies and mixed number show only a
    // positive one.
    const QString difference =
        QStringLiteral("The difference is negative: ") + DifferenceText(f) + QLatin1Char('.');
    if (tellLearner) {
      MsgBox(QStringLiteral("The second fraction is larger than the first. ") + difference + ParagraphBreak +
                 QStringLiteral("This page works and draws only a positive difference."),
             MbOkOnly, NegativeDifferenceTitle);
    }
    // Under the example's block, where the result's rows would stand.
    PrintText(200, 100, difference, 6, 8, Bold);
    PrintText(200, 115, QStringLiteral("This page draws only a positive difference."), 6, 8, Bold);
    return CommonDenominator::NegativeResult;
  }
  const int64_t m1 = lcm / f.d1, m2 = lcm / f.d2;
  f.n1 *= m1;
  f.n2 *= m2;
  const QString lText = ValueText(lcm);
  PrintFraction(200, 70, 10, QString(), 9, 0, ValueText(f.n1), lText, Bold);
  PrintText(PenXAfter(5), 70, op, 9, 10, Bold);
  PrintFraction(PenXAfter(5), 70, 10, QString(), 9, 0, ValueText(f.n2), lText, Bold);
  // The multipliers' note stands left of the row; too wide for that room, it takes two lines.
  const QString first = QStringLiteral("n1 = n1 ") + MultiplySign() + QLatin1Char(' ') + PlainText(m1),
                second = QStringLiteral("n2 = n2 ") + MultiplySign() + QLatin1Char(' ') + PlainText(m2);
  const QString note = first + QStringLiteral(" : ") + second;
  if (FitsOnRow(note, 8, Regular, 20, 195)) {
    PrintText(20, 70, note, 1, 8, Regular);
  } else {
    // Its lines end close to the row: read apart from it ("n2 = n2 × 32766" is no factor of it).
    const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
    PrintParagraph(20, 58, 12, {first + QStringLiteral(" :"), second}, 1, 8, Regular);
    if (OutputBox) MarkReadApart(*OutputBox, from);
  }
  return CommonDenominator::Shown;
}

void ShowNoValue(const QString& divisor) {
  // On the result's row, below the examples' column: whole on the working's row it ran into them.
  PrintText(200, 115, DivisionByZeroWords(divisor) + '.', 6, 10, Bold);
}

void ShowResultFraction(int64_t value, int64_t denominator) {
  PrintFraction(200, 115, 10, QString(), 12, FlagTrue, ValueText(value), ValueText(denominator), Bold);
}

void ShowSimplifiedResult(int64_t numerator, int64_t denominator) {
  if (denominator == 0) return;
  // Whole only when the denominator divides the numerator.
  if (numerator % denominator == 0) {
    PrintText(200, 145, QStringLiteral("= ") + ValueText(numerator / denominator), 2, 10, Bold);
    return;
  }
  const int64_t whole = numerator / denominator;
  const int64_t rest = std::llabs(numerator - whole * denominator);
  const QString wholeText = whole == 0 ? QString() : ValueText(whole);
  const int64_t divisor = std::gcd(rest, denominator);
  const int64_t reducedRest = rest / divisor, reducedDenominator = denominator / divisor;
  // The mixed number before reducing and the divisor note, only when the divisor reduces it.
  if (divisor != 1) {
    PrintFraction(350, 120, 8, QStringLiteral(" = ") + wholeText, 6, 0, ValueText(rest),
                  ValueText(denominator), Regular);
    PrintParagraph(350, 145, 15,
                   {QStringLiteral("Numerator and Denominator both"),
                    QStringLiteral("divided by ") + ValueText(divisor)},
                   6, 8, Regular);
  }
  if (reducedRest != numerator || reducedDenominator != denominator) {
    PrintText(200, 155, QStringLiteral(" = ") + wholeText, 2, 10, Bold);
    PrintFraction(PenXAfter(-5), 155, 10, QString(), 2, 0, ValueText(reducedRest),
                  ValueText(reducedDenominator), Bold);
  }
}

}  // namespace zv
