#include "topics/statistics/DataAnalysis.h"

// The pages of paired and timed data: correlation with its scatter diagram, the moving average
// and seasonality, the last two with a chart in the chart window.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageDrawing.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/Plotform.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"
#include "topics/statistics/StatisticsWorking.h"

namespace zv {

namespace {

// A value of the tables of data to two decimals, a nought before the point of one below 1 ("0.5",
// "-0.03", not ".5").
QString roundedText(double v) { return SingleText(Round(v, 2)); }

// A seasonal average, each to the same three decimals: the average of two two-decimal
// deviations exactly, of three or four to the nearest thousandth. A negative one as "(-x)".
QString seasonalAverageText(double v) {
  const QString digits = FormatPattern(std::fabs(v), QStringLiteral("0.000"));
  return v < 0 && digits != QLatin1String("0.000") ? QStringLiteral("(-") + digits + QLatin1Char(')')
                                                   : digits;
}

// The table of the first ten pairs with their squares, products and sums, and the totals of
// all the pairs under it.
void drawPairTable(const std::vector<double>& xs, const std::vector<double>& ys,
                   const CorrelationSums& sums) {
  struct Column {
    QString heading;
    int16_t headingX, right;
    int32_t colour;
  };
  const QString squared = SquaredSign();
  const std::array<Column, 7> columns = {
      {{QStringLiteral("X"), 100, 115, 1},
       {QStringLiteral("Y"), 160, 175, 2},
       {QStringLiteral("X") + squared, 220, 235, 3},
       {QStringLiteral("Y") + squared, 280, 295, 4},
       {QStringLiteral("X ") + MultiplySign() + QStringLiteral(" Y"), 335, 365, 5},
       {QStringLiteral("X + Y"), 400, 430, 0},
       {QStringLiteral("(X + Y)") + squared, 460, 493, 0}}};
  // The table is read row by row down to its totals, as one block: the scatter diagram drawn over
  // it was read between its rows and its totals.
  DrawReadLine(
      [&] {
        PrintText(3, 20, QStringLiteral("Variable Pair"), 12, 8, Bold);
        for (const Column& c : columns) PrintText(c.headingX, 20, c.heading, c.colour, 8, Bold);
      },
      true);
  const auto count = static_cast<int16_t>(xs.size());
  const int16_t shown = std::min<int16_t>(count, 10);
  for (int16_t i = 1; i <= shown; ++i)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(12 * i + 25);
      const double X = xs[static_cast<std::size_t>(i - 1)], Y = ys[static_cast<std::size_t>(i - 1)];
      PrintText(40, y, QString(QChar(64 + i)), 12, 8, Bold);
      const std::array<double, 7> row = {X, Y, X * X, Y * Y, X * Y, X + Y, (X + Y) * (X + Y)};
      for (std::size_t c = 0; c < 7; ++c)
        PrintTextRight(columns[c].right, y, roundedText(row[c]), columns[c].colour, 8, Regular);
    });
  int16_t i = static_cast<int16_t>(shown + 1);
  if (count > 10) {
    ++i;
    DrawReadLine([&] {
      PrintText(40, static_cast<int16_t>(12 * i + 15), QStringLiteral("more ..."), 12, 8, Regular);
    });
  }
  const std::array<double, 7> totals = {sums.sumX,  sums.sumY,      sums.sumX2,     sums.sumY2,
                                        sums.sumXY, sums.sumXplusY, sums.sumXplusY2};
  DrawReadLine([&] {
    DrawSigma(46, static_cast<int16_t>(12 * i + 37), 12);
    for (std::size_t c = 0; c < 7; ++c)
      PrintTextRight(columns[c].right, static_cast<int16_t>(12 * i + 35), ValueText(totals[c]),
                     columns[c].colour, 8, Regular);
  });
}

// The coefficient's formula, the check of the totals and what the symbols mean; rText is
// " = r", or nothing without a coefficient.
void drawCorrelationFormula(const QString& rText) {
  const QString times = Times();
  const QString squared = SquaredSign();
  OriginX = 0;
  PrintRootFraction(20, 250, 8, QStringLiteral("r"), 9, FlagTrue,
                    QStringLiteral("(N") + times + QStringLiteral("SUM(X") + times +
                        QStringLiteral("Y)) - (SUM(X)") + times + QStringLiteral("SUM(Y))"),
                    QStringLiteral("(N") + times + QStringLiteral("SUM(X") + squared +
                        QStringLiteral(") - (SUM(X))") + squared + QStringLiteral(")") + times +
                        QStringLiteral("(N") + times + QStringLiteral("SUM(Y") + squared +
                        QStringLiteral(") - (SUM(Y))") + squared + QStringLiteral(")"),
                    Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); })) CalcLine(*x, 250, rText);
  PrintText(20, 283, QStringLiteral("Check."), 0, 8, Regular);
  PrintText(33, 300,
            QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X") + squared + QStringLiteral(") + SUM(Y") +
                squared + QStringLiteral(") + 2") + times + QStringLiteral("SUM(X") + times +
                QStringLiteral("Y) = SUM((X + Y)") + squared + QStringLiteral(")"),
            0, 8, Regular);
  OriginX = 65;
  // The notes are read whole, apart from the formula and the check whose rows they stand beside.
  const std::size_t notes = OutputBox ? OutputBox->log().size() : 0;
  DrawSigma(385, 223, 6);
  PrintText(390, 220, QStringLiteral("Sum of values"), 6, 8, Regular);
  PrintParagraph(
      377, 235, 15,
      {QStringLiteral("N = No. pairs of observations"), QStringLiteral("r is the correlation coefficient"),
       QStringLiteral("r = 1 or -1: an exact linear relationship,"),
       QStringLiteral("r = 0: no linear relationship.")},
      6, 8, Regular);
  if (OutputBox) MarkReadApart(*OutputBox, notes);
}

// The calculations page: the formula with the totals of `count` pairs.
void drawCorrelationWorking(double count, const CorrelationSums& sums, const QString& rText) {
  const QString times = Times();
  const QString squared = SquaredSign();
  const QString n = ValueText(count);
  // Each total with the four decimals a sum of squares or products of two-decimal values holds,
  // so that the working holds for the figures it writes.
  const auto total = [](double sum) { return TypedValueText(Round(sum, 4)); };
  PrintRootFraction(10, 35, 8, QStringLiteral("r"), 9, FlagTrue,
                    QStringLiteral("(") + n + times + total(sums.sumXY) + QStringLiteral(") - ( ") +
                        total(sums.sumX) + times + total(sums.sumY) + QStringLiteral(") "),
                    QStringLiteral("((") + n + times + total(sums.sumX2) + QStringLiteral(") - ") +
                        total(sums.sumX) + squared + QStringLiteral(")") + times + QStringLiteral("((") + n +
                        times + total(sums.sumY2) + QStringLiteral(") - ") + total(sums.sumY) + squared +
                        QStringLiteral(")"),
                    Regular);
  // A result that would pass the page stands under the fraction.
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); })) {
    if (FitsOnRow(rText, 8, Regular, *x))
      CalcLine(*x, 35, rText);
    else
      CalcLine(30, 58, rText.trimmed());
  }
  CalcLine(10, 80,
           QStringLiteral("SUM(X + Y) = ") + total(sums.sumX) + QStringLiteral(" + ") + total(sums.sumY) +
               QStringLiteral(" = ") + ValueText(sums.sumX + sums.sumY));
  // Long totals of many pairs go on a second row.
  CalcLineWithinPage(10, 105,
                     QStringLiteral("SUM((X + Y)") + squared + QStringLiteral(") = ") + total(sums.sumX2) +
                         QStringLiteral(" + ") + total(sums.sumY2) + QStringLiteral(" + (2") + times +
                         total(sums.sumXY) + QStringLiteral(") = ") + total(sums.sumXplusY2));
}

// The quarterly table: its headings, then for each quarter its year (at the year's first), data,
// X, X x Y and X squared, with its trend and deviation where a trend was fitted, then the totals.
// Read row by row, each year with its first quarter (read by where they stand, the years fell
// after the rows).
void drawQuarterTable(const std::vector<double>& quarterly, const std::optional<TrendFit>& fit) {
  struct Column {
    QString heading;
    int16_t headingX;
    int32_t colour;
  };
  const std::array<Column, 8> columns = {
      {{QStringLiteral("Year"), 26, 9},
       {QStringLiteral("Qtr."), 91, 1},
       {QStringLiteral("Data 'Y'"), 143, 12},
       {QStringLiteral("Quarters 'X'"), 212, 5},
       {QStringLiteral("X ") + MultiplySign() + QStringLiteral(" Y"), 331, 4},
       {QStringLiteral("X") + SquaredSign(), 416, 2},
       {QStringLiteral("Trend 't'"), 494, 3},
       {QStringLiteral("Deviations 'Y - t'"), 559, 6}}};
  DrawReadLine(
      [&] {
        for (const Column& c : columns) PrintText(c.headingX, 5, c.heading, c.colour, 8, Bold);
      },
      true);
  const int count = static_cast<int>(quarterly.size());
  for (int i = 0; i < count; ++i) {
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(12 * i + 22);
      const double Y = quarterly[static_cast<std::size_t>(i)];
      if (i % 4 == 0) PrintText(26, y, QStringLiteral("200") + ValueText(i / 4), 9, 8, Regular);
      PrintText(97, y, ValueText(i % 4 + 1), 1, 8, Regular);
      PrintTextRight(175, y, roundedText(Y), 12, 8, Regular);
      PrintTextRight(260, y, ValueText(i), 5, 8, Regular);
      PrintTextRight(364, y, roundedText(i * Y), 4, 8, Regular);
      PrintTextRight(429, y, ValueText(i * i), 2, 8, Regular);
      if (!fit) return;
      PrintTextRight(533, y, roundedText(fit->trend[static_cast<std::size_t>(i)]), 3, 8, Regular);
      PrintTextRight(637, y, roundedText(fit->deviations[static_cast<std::size_t>(i)]), 6, 8, Regular);
    });
  }
  if (!fit) return;
  DrawReadLine([&] {
    const auto totalsY = static_cast<int16_t>(12 * count + 32);
    PrintTextRight(175, totalsY, roundedText(fit->sumY), 12, 8, Regular);
    PrintTextRight(260, totalsY, ValueText(fit->sumX), 5, 8, Regular);
    PrintTextRight(364, totalsY, roundedText(fit->sumXY), 4, 8, Regular);
    PrintTextRight(429, totalsY, ValueText(fit->sumX2), 2, 8, Regular);
    DrawSigma(91, static_cast<int16_t>(12 * count + 34), 0);
  });
}

// The signs before m and c: m as worked from the totals written, c from them and m as written;
// " ≈ " where the two decimals written only round them.
struct TrendSigns {
  QString m, c;
};
TrendSigns trendSigns(int count, const TrendFit& fit) {
  const long double n = count, x = fit.sumX, y = fit.sumY;
  const long double below = n * fit.sumX2 - x * x;
  const long double m = below == 0 ? fit.m : (n * fit.sumXY - x * y) / below;
  return {ResultSign(m, ValueText(fit.m)), ResultSign((y - fit.m * x) / n, ValueText(fit.c))};
}

// The forecast of one quarter of the year 2000 and the formulas of m and c.
void drawTrendFormula(int count, const TrendFit& fit, double quarter, double forecast) {
  const TrendSigns signs = trendSigns(count, fit);
  const QString times = Times();
  // The forecast stands on the row of the trend line's formula: a statement of its own, read apart.
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(420, 245,
            QStringLiteral("Year 2000, Qrt.") + ValueText(quarter + 1) + QStringLiteral(" = m") + times +
                QStringLiteral("x + c = ") + roundedText(forecast),
            3, 8, Regular);
  if (OutputBox) MarkReadApart(*OutputBox, from);
  PrintText(20, 265, QStringLiteral("where"), 0, 8, Regular);
  const QString squared = SquaredSign();
  PrintFraction(20, 290, 8, QStringLiteral("m"), 0, FlagTrue,
                QStringLiteral("(N") + times + QStringLiteral("SUM( X") + times +
                    QStringLiteral("Y)) - (SUM(X)") + times + QStringLiteral("SUM(Y))"),
                QStringLiteral("(N") + times + QStringLiteral("SUM(X") + squared +
                    QStringLiteral(") - (SUM(X))") + squared + QStringLiteral(")"),
                Regular);
  // "and" and the formula of c follow m's value, however long it is.
  int16_t andX = 345;
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); })) {
    PrintText(*x, 290, signs.m + ValueText(fit.m), 0, 8, Regular);
    andX = std::max<int16_t>(andX, PenXAfter(10));
  }
  PrintText(andX, 290, QStringLiteral("and"), 0, 8, Regular);
  PrintFraction(std::max<int16_t>(385, PenXAfter(15)), 290, 8, QStringLiteral("c = "), 0, 0,
                QStringLiteral("SUM(Y) - m") + times + QStringLiteral("SUM(X)"), QStringLiteral("N"),
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    PrintText(*x, 290, signs.c + ValueText(fit.c), 0, 8, Regular);
}

// The right edge of quarter q's column of deviations on the calculations page: the four columns
// stand within the page's width.
int16_t quarterColumnRight(int q) { return static_cast<int16_t>(80 * q + 90); }

// The calculations page: m and c worked from the totals, the forecast, and the deviations laid
// out by year with each quarter's average, the seasonal correction factor.
void drawSeasonalWorking(int count, const TrendFit& fit, double quarter, double forecast) {
  const QString times = Times();
  const QString squared = SquaredSign();
  const QString n = ValueText(count);
  const TrendSigns signs = trendSigns(count, fit);
  PrintFraction(10, 35, 8, QStringLiteral("m"), 9, FlagTrue,
                QStringLiteral("(") + n + times + ValueText(fit.sumXY) + QStringLiteral(" ) - ( ") +
                    ValueText(fit.sumX) + times + ValueText(fit.sumY) + QStringLiteral(" )"),
                QStringLiteral("(") + n + times + ValueText(fit.sumX2) + QStringLiteral(") - ") +
                    ValueText(fit.sumX) + squared,
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 35, signs.m + ValueText(fit.m));
  PrintFraction(10, 75, 8, QStringLiteral("c"), 9, FlagTrue,
                QStringLiteral(" ") + ValueText(fit.sumY) + QStringLiteral(" - (") + ValueText(fit.m) +
                    times + ValueText(fit.sumX) + QStringLiteral(")"),
                n, Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 75, signs.c + ValueText(fit.c));
  CalcLine(10, 100, QStringLiteral("Example."));
  CalcLine(10, 120,
           QStringLiteral("Year 2000, Qrt.") + ValueText(quarter + 1) + QStringLiteral(" = ") +
               ValueText(fit.m) + times + ValueText(quarter) + QStringLiteral(" + ") + ValueText(fit.c) +
               QStringLiteral(" = ") + roundedText(forecast));
  CalcLine(15, 148, QStringLiteral("Deviations 'Y - t' averaged by quarter are the correction factors."));
  // The table is read a row at a time, each year with its deviations and the averages with their
  // name: read where they stand, the years and the averages' name came after all the figures.
  DrawReadLine(
      [] {
        for (int q = 1; q <= 4; ++q)
          CalcLine(static_cast<int16_t>(quarterColumnRight(q) - 35), 165,
                   QStringLiteral("Qrt.") + ValueText(q));
      },
      true);
  for (int year = 0; 4 * year < count; ++year)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(15 * year + 180);
      CalcLine(15, y, QStringLiteral("200") + ValueText(year));
      for (int i = 4 * year; i < std::min(count, 4 * year + 4); ++i)
        PrintTextRight(quarterColumnRight(i % 4 + 1), y,
                       ValueText(fit.deviations[static_cast<std::size_t>(i)]), 9, 8, Regular);
    });
  const SeasonalFactors seasons = FactorsOfSeasons(fit.deviations);
  const int lastYear = seasons.yearRows - 1;
  DrawReadLine([&] {
    CalcLine(15, static_cast<int16_t>(15 * lastYear + 200), QStringLiteral("Qrt. Avg."));
    for (int q = 1; q <= 4; ++q)
      PrintTextRight(quarterColumnRight(q), static_cast<int16_t>(15 * lastYear + 200),
                     seasonalAverageText(seasons.factors[static_cast<std::size_t>(q - 1)]), 9, 8, Regular);
  });
  CalcLine(200, static_cast<int16_t>(15 * lastYear + 220), QStringLiteral("(seasonal correction factors)"));
}

}  // namespace

// --- Correlation and scatter diagram ---

void DataAnalysis::newPairs() {
  Randomize();
  for (int i = 1; i <= 24; ++i)
    ValuesX[static_cast<std::size_t>(i)] = Round(static_cast<float>(10 * Rnd() + i), 2);
  Randomize();
  for (int i = 1; i <= 24; ++i)
    ValuesY[static_cast<std::size_t>(i)] = Round(static_cast<float>(10 * Rnd() + i), 2);
}

void DataAnalysis::CorrelationPage() {
  Calcbox->setHeightPx(167);
  if (OutputBox) OutputBox->setToolTipText(QStringLiteral("To best see 'X,Y' relationships make N = 5 "));
  setTriggerCaption(0, QStringLiteral("New Values"));
  const auto count = static_cast<int16_t>(std::clamp(CInt(ValueCount), int16_t{0}, int16_t{24}));
  std::vector<double> xs, ys;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    xs.push_back(ValuesX[i]);
    ys.push_back(ValuesY[i]);
  }
  const CorrelationSums sums = Correlate(xs, ys);
  drawPairTable(xs, ys, sums);
  // The coefficient to two decimals, after "≈" where that rounds it.
  const QString rText = sums.r ? ResultSign(*sums.r) + ValueText(*sums.r) : QString();
  drawCorrelationFormula(rText);
  setTriggerCaption(1, ShowScatter ? QStringLiteral("Clear Scatter") : QStringLiteral("Show Scatter"));
  if (ShowScatter) drawScatter(count);

  beginCalcPage();
  drawCorrelationWorking(count, sums, rText);
}

void DataAnalysis::drawScatter(int16_t count) {
  constexpr int16_t left = 150, top = 80;
  DrawLine(0, left, top, 0, 350, 230, 11, BoxKind::FilledShadowed);
  DrawMacro(left + 30, top + 20, QStringLiteral("c0 d190, r300"));
  PrintText(left + 3, top + 110, QStringLiteral("Y"), 2, 8, Regular);
  PrintText(left + 170, top + 219, QStringLiteral("X"), 1, 8, Regular);
  for (int16_t k = 12; k >= 0; --k)
    PrintTextRight(left + 27, CInt((top + 205) - 16 * k), SignedText(3 * k), 8, 7, Regular);
  for (int16_t k = 0; k <= 12; ++k)
    PrintText(CInt(24 * k + (left + 30)), top + 210, SignedText(3 * k), 8, 7, Regular);
  // On the scales the labels give: 16 units for 3 of Y from the axis, 24 units for 3 of X.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
    DrawDot2(CInt(8 * ValuesX[i] + (left + 32)), CInt((top + 210) - 16 * ValuesY[i] / 3), 12);
}

// --- Moving average ---

namespace {

// The moving-average table: up to 24 weeks stand in one column of rows 12 apart; more in two
// columns side by side, their rows closer, so that every week shows on the page. A window's
// average stands in the row of the week at its centre (half a window, rounded down, before
// its end), beside that week.
struct MovingTable {
  int weeks = 0, points = 1, columns = 1, rows = 0;
  double step = 12;
  static constexpr int16_t columnWidth = 250;

  MovingTable(int weekCount, int pointCount) : weeks(weekCount), points(pointCount) {
    columns = weeks > 24 ? 2 : 1;
    rows = columns == 1 ? weeks : (weeks + 1) / 2;
    if (columns == 2) step = std::min(11.0, 279.0 / rows);
  }
  int columnOf(int row) const { return columns == 2 && row > rows ? 1 : 0; }
  int16_t offsetAt(int row) const { return static_cast<int16_t>(columnWidth * columnOf(row)); }
  int16_t yAt(int row) const { return CInt(step * (row - rows * columnOf(row)) + 20); }
  int averageRow(int windowEnd) const { return windowEnd - points / 2; }
};

// The table read a column at a time, under its headings, a week to a line: its data, the sum of
// the window it ends and the average of the window centred on it (read where they stand, the two
// columns ran row by row into each other and into the example beside them).
void drawMovingRows(const MovingTable& t, const std::vector<double>& weekly, const MovingWindows& windows) {
  for (int k = 0; k < t.columns; ++k) {
    const auto dx = static_cast<int16_t>(MovingTable::columnWidth * k);
    DrawReadLine(
        [&] {
          PrintText(dx + 50, 5, QStringLiteral("Week"), 9, 8, Bold);
          PrintText(dx + 115, 5, QStringLiteral("Data"), 1, 8, Bold);
          PrintText(dx + 180, 5, QStringLiteral("Sum"), 12, 8, Bold);
          PrintText(dx + 237, 5, QStringLiteral("Moving"), 2, 8, Bold);
          PrintText(dx + 237, 17, QStringLiteral("average"), 2, 8, Bold);
        },
        k == 0);
    for (int w = 1; w <= t.weeks; ++w) {
      if (t.columnOf(w) != k) continue;
      DrawReadLine([&] {
        const int16_t x = t.offsetAt(w), y = t.yAt(w);
        PrintTextRight(x + 70, y, ValueText(w), 9, 8, Regular);
        PrintTextRight(x + 140, y, roundedText(weekly[static_cast<std::size_t>(w)]), 1, 8, Regular);
        if (w >= t.points)
          PrintTextRight(x + 205, y, roundedText(windows.sums[static_cast<std::size_t>(w)]), 12, 8, Regular);
        // The window whose average stands on this week's row ends points / 2 weeks later.
        const int end = w + t.points / 2;
        if (end >= t.points && end <= t.weeks && t.averageRow(end) == w)
          PrintTextRight(x + 270, y, roundedText(windows.sums[static_cast<std::size_t>(end)] / t.points), 2,
                         8, Regular);
      });
    }
  }
}

// The first window of weeks: a brace to its average and a mark down to its sum, the mark
// carried on at the head of the second column where the window runs into it.
void drawFirstWindowMarks(const MovingTable& t, const MovingWindows& windows) {
  const int16_t top = CInt(t.step + 21);
  const QString windowLabel = ValueText(t.points) + QStringLiteral(" weeks");
  const int16_t firstSumX = t.offsetAt(t.points) + 160, firstSumY = t.yAt(t.points);
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  if (t.columnOf(t.points) == 0) {
    DrawBracketLabels(220, 34, CInt((firstSumY - 2 - 34 - 20) / 2.0), 2, QString(), QString(), QString(),
                      Regular);
    DrawHeightMark(160, static_cast<float>(firstSumY - 2),
                   static_cast<float>((firstSumY - 2 - top - 15) / 2.0), 12, 0, windowLabel, FlagTrue,
                   FlagFalse);
  } else {
    const int16_t columnEnd = CInt(t.step * (t.rows + 1) + 20);  // below the first column's last row
    DrawHeightMark(160, static_cast<float>(columnEnd - 2),
                   static_cast<float>((columnEnd - 2 - top - 15) / 2.0), 12, 0, windowLabel, FlagFalse,
                   FlagFalse);
    DrawLine(0, firstSumX, top, 0, 0, static_cast<float>(firstSumY - 2 - top), 12, QString());
    DrawWedgeUp(firstSumX, static_cast<int16_t>(firstSumY - 2), 12, 7);
  }
  // The sign stands just left of the first sum, however long the sum.
  const int16_t sumWidth = SubSupWidth(
      roundedText(windows.sums[static_cast<std::size_t>(std::min(t.points, t.weeks))]), 8, Regular);
  PrintTextRight(static_cast<int16_t>(t.offsetAt(t.points) + 205 - sumWidth - 3),
                 static_cast<int16_t>(firstSumY - 3), QStringLiteral("="), 12, 8, Bold);
  // The mark's label and its sign read as the label, by themselves after the table (read where
  // they stand, they fell between two of its rows, the sign as a sum of the row's data).
  if (OutputBox) {
    MarkPiece(*OutputBox, from, windowLabel);
    MarkReadApart(*OutputBox, from);
  }
}

// A value of a series, 0 for a week before the first (the window before the first has no sum).
double weekValue(const std::vector<double>& series, int week) {
  return week >= 0 && week < static_cast<int>(series.size()) ? series[static_cast<std::size_t>(week)] : 0.0;
}

// The worked sum of one week: from the window before it, or for the first window (the only one
// when there are as many points as weeks) from its own weeks. Beside two columns its lines are
// broken to the room left, each "=" starting the line it leads into.
void drawMovingExample(const MovingTable& t, const MovingWindows& windows, int example) {
  const bool firstWindow = example == t.points;
  const QString sumOf = QStringLiteral("Sum for week ") + ValueText(example),
                previousLine = firstWindow ? QStringLiteral("Data wk. 1")
                                           : QStringLiteral("Sum for wk.") + ValueText(example - 1),
                dataLine = firstWindow
                               ? QStringLiteral("+ ... + ")
                               : QStringLiteral("+ (Data wk. ") + ValueText(example) + QStringLiteral(" - "),
                leavingLine = firstWindow ? QStringLiteral("Data wk. ") + ValueText(example)
                                          : QStringLiteral("Data wk. ") + ValueText(example - t.points) +
                                                QStringLiteral(")"),
                resultLine = QStringLiteral(" = ") + ValueText(weekValue(windows.sums, example));
  if (t.columns == 1) {
    PrintText(280, 105, QStringLiteral("Example."), 6, 10, Bold, LineUnderline);
    PrintParagraph(280, 130, 15,
                   {sumOf + QStringLiteral(" = ") + previousLine, dataLine + leavingLine, resultLine}, 6, 8,
                   Regular);
  } else {
    PrintText(470, 105, QStringLiteral("Example."), 6, 10, Bold, LineUnderline);
    PrintParagraph(470, 130, 15,
                   {sumOf, QStringLiteral("= ") + previousLine, dataLine, leavingLine, resultLine}, 6, 8,
                   Regular);
  }
}

// The calculations page's line of the worked week: the sum before it plus the week coming in
// less the week leaving, or for the first window its weeks' data added up.
QString movingWorking(const std::vector<double>& weekly, const MovingWindows& windows, int example,
                      int points) {
  QString line = QStringLiteral("Sum for week ") + ValueText(example) + QStringLiteral(" = ");
  if (example == points) {
    for (int w = 1; w <= example; ++w)
      line += (w > 1 ? QStringLiteral(" + ") : QString()) + ValueText(weekValue(weekly, w));
  } else {
    line += ValueText(weekValue(windows.sums, example - 1)) + QStringLiteral(" + (") +
            ValueText(weekValue(weekly, example)) + QStringLiteral(" - ") +
            ValueText(weekValue(weekly, example - points)) + QStringLiteral(")");
  }
  return line + QStringLiteral(" = ") + ValueText(weekValue(windows.sums, example));
}

}  // namespace

void DataAnalysis::MovingAveragePage() {
  Calcbox->setHeightPx(148);
  if (OutputBox) OutputBox->setToolTipText(QString());
  setTriggerCaption(0, QStringLiteral("New Values"));
  // The weeks reach 60 when they are typed again after the points reached 50.
  const int weeks = std::clamp<int>(Derive<int16_t>([this] { return CInt(WeekCount); }).value_or(0), 0, 60);
  const int points = std::clamp<int>(Derive<int16_t>([this] { return CInt(PointCount); }).value_or(0), 1, 60);
  Randomize();
  // Each week's data is the two-decimal value the table shows, so that every sum and average
  // worked from it is true for the data the learner reads.
  std::vector<double> weekly(static_cast<std::size_t>(weeks) + 1);
  for (int w = 0; w <= weeks; ++w)
    weekly[static_cast<std::size_t>(w)] =
        Round(25 * nextRandom() + (weeks == 0 ? 0.0 : static_cast<double>(w) / weeks), 2);

  const MovingTable table(weeks, points);
  const MovingWindows windows = MoveWindows(weekly, points);
  drawMovingRows(table, weekly, windows);
  drawFirstWindowMarks(table, windows);
  OriginX = 100;
  // A week after the first window, which has a window before it to follow from; the first
  // window's own week when it is the only one.
  const int example = weeks > points ? CInt((weeks - points - 1) * nextRandom() + points + 1) : points;
  drawMovingExample(table, windows, example);

  beginCalcPage();
  CalcLineWithinPage(10, 25, movingWorking(weekly, windows, example, points));

  std::vector<std::vector<QVariant>> chartTable(static_cast<std::size_t>(weeks) + 1,
                                                std::vector<QVariant>(4));
  for (std::size_t r = 0; r < chartTable.size(); ++r) {
    chartTable[r][1] = SignedText(static_cast<int32_t>(r));
    chartTable[r][2] = weekly[r];
    chartTable[r][3] = windows.averageSeries[r];
  }
  // A label on every week of more than 16 does not fit the chart's width once the weeks have two
  // figures: the filler is told of at least 21 rows, which it labels every second row.
  const auto labelRows = static_cast<int16_t>(weeks > 16 ? std::max(weeks, 21) : weeks);
  fillChartWindow({{QStringLiteral("Weekly data"), 100, 1}, {QStringLiteral("Moving average"), 240, 2}},
                  chartTable, {0, 1, 2, 0}, QStringLiteral("Weeks"), labelRows);
}

void DataAnalysis::fillChartWindow(const std::vector<LegendWord>& legend,
                                   const std::vector<std::vector<QVariant>>& table,
                                   const std::vector<int16_t>& colours, const QString& xTitle,
                                   std::optional<int16_t> labelRows) {
  Plotform& chart = Form<Plotform>();
  chart.setCaption(caption());
  // The chart window becomes CurrentForm, where the chart filler looks for its chart; the page's
  // drawing state is put back afterwards.
  drawOnPage(chart, chart.Picture1->picture(), PageFrame{0, 1.0f}, [&] {
    OutputBox->cls();
    // The legend words keep their size whatever the zoom of the page.
    const float savedZoom = Zoom;
    Zoom = 0;
    for (const LegendWord& word : legend) PrintText(word.x, 2, word.text, word.colour, 8, Regular);
    Zoom = savedZoom;
    SetupChart(table, colours, labelRows.value_or(static_cast<int16_t>(table.size() - 1)), 3, xTitle,
               QStringLiteral("Data"), ChartCopy::KeepOnly);
  });
}

// --- Seasonality ---

void DataAnalysis::SeasonalityPage() {
  Calcbox->setHeightPx(300);
  const int count =
      std::clamp<int>(Derive<int16_t>([this] { return CInt(QuarterCount); }).value_or(0), 0, 25);
  // The running sequence, not re-seeded: quarter q of each year lies between 0 and q.
  std::vector<double> quarterly;
  for (int i = 0; i < count; ++i) quarterly.push_back(Round(nextRandom() * (i % 4 + 1), 2));
  const std::optional<TrendFit> fit = FitTrend(quarterly);
  drawQuarterTable(quarterly, fit);
  if (!fit) return;
  PrintText(220, 245, QStringLiteral("Trend line 't' = mx + c"), 3, 8, Regular);
  Randomize();
  double quarter = 0;
  for (int k = 2; k <= 4; ++k) quarter = Int(k * nextRandom());
  const double forecast = fit->m * quarter + fit->c;
  drawTrendFormula(count, *fit, quarter, forecast);

  beginCalcPage();
  drawSeasonalWorking(count, *fit, quarter, forecast);

  std::vector<std::vector<QVariant>> table(static_cast<std::size_t>(count), std::vector<QVariant>(4));
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r][1] = SignedText(static_cast<int32_t>(r % 4 + 1));
    table[r][2] = fit->deviations[r];
    table[r][3] = fit->trend[r];
  }
  fillChartWindow({{QStringLiteral("Trend line"), 50, 3}, {QStringLiteral("Deviations"), 250, 6}}, table,
                  {0, 6, 3, 0}, QStringLiteral("Quarters"));
}

}  // namespace zv
