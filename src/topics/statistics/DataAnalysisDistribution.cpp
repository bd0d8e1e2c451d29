#include "topics/statistics/DataAnalysis.h"

// The distribution pages: the normal curve of the standard deviation and of sampling, and the
// continuous even distribution.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/statistics/StatisticsWorking.h"

namespace zv {

namespace {

// The normal curve's standard deviation in its steps of 3 units across the page.
constexpr int16_t CurveSigmaSteps = 14;

// The normal curve of the standard-deviation and sampling pages: heights 1 to 50 (element 0
// stays 0), mean 50 and sigma 14.
std::array<double, 51> NormalCurveHeights() {
  constexpr double mean = 50, sigma = CurveSigmaSteps;
  std::array<double, 51> heights{};
  for (int k = 1; k <= 50; ++k)
    heights[static_cast<std::size_t>(k)] =
        3500 / std::sqrt(2 * Pi * sigma * sigma) * std::exp(-((k - mean) * (k - mean)) / (2 * sigma * sigma));
  return heights;
}

// One standard-deviation span: a tick, a dimension line labelled "±" label "σ"
// 2 x halfLength + 2 long, and a closing tick.
void DrawSigmaSpan(int16_t x, int16_t y, int16_t halfLength, int32_t colour, const QString& label) {
  DrawLine(0, x, y - 15, 0, 0, 20, 0, BoxKind::Line);
  DrawWidthMark(x, y, halfLength, colour, PlusMinusSign() + label + SigmaLetter(), -1, -1);
  // The closing tick stands where the mark's line ended.
  if (const auto end = Derive<int16_t>([] { return PenXAfter(); }))
    DrawLine(0, *end, y - 15, 0, 0, 20, 0, BoxKind::Line);
}

// The curve's peak and its standard deviation across the page.
constexpr int16_t CurvePeakX = 378, CurveSigmaWidth = 3 * CurveSigmaSteps;

// The spans of one, two and three standard deviations about the curve's peak, each as wide as
// the deviations it names, the first at height y.
void drawSigmaSpans(int16_t y) {
  const std::array<int32_t, 3> colours = {9, 6, 3};
  for (int16_t n = 1; n <= 3; ++n)
    DrawSigmaSpan(static_cast<int16_t>(CurvePeakX - n * CurveSigmaWidth),
                  static_cast<int16_t>(y + 15 * (n - 1)), static_cast<int16_t>(n * CurveSigmaWidth - 1),
                  colours[static_cast<std::size_t>(n - 1)], QString::number(n));
}

// The standard-deviation page's curve, in two mirrored halves meeting at its peak.
void drawNormalCurve() {
  const std::array<double, 51> heights = NormalCurveHeights();
  for (const int16_t side : {int16_t{1}, int16_t{-1}}) {
    const float base = side > 0 ? 228.0f : 528.0f;
    double previousK = 0, previousH = 0;
    for (int k = 1; k <= 50; ++k) {
      const double h = heights[static_cast<std::size_t>(k)];
      DrawLine(0, static_cast<float>(base + side * 3 * previousK), static_cast<float>(previousH + 150), -1,
               static_cast<float>(base + side * 3 * k), static_cast<float>(150 - h), 12, BoxKind::Line);
      previousK = k;
      previousH = -h;
    }
  }
}

// The curve's formula and the symbols it uses.
void drawNormalFormula() {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(235, 240, QStringLiteral("Y = "), 12, 8, Regular);
  if (const auto barX = Derive<int16_t>([] { return PenXAfter(5); }))
    DrawLine(0, *barX, 248, 0, 70, 0, 12, BoxKind::Line);
  PrintText(288, 232, QStringLiteral("1"), 12, 8, Regular);
  PrintText(263, 255,
            QStringLiteral("2 ") + MultiplySign() + QStringLiteral(" pi ") + MultiplySign() +
                QStringLiteral(" ") + SigmaLetter() + SquaredSign(),
            12, 8, Regular);
  DrawMacro(252, 270, QStringLiteral("c12 f3 m4,-22 r69"));
  PrintText(335, 235, QStringLiteral("e "), 12, 9, Regular);
  if (const auto exponentX = Derive<int16_t>([] { return PenXAfter(-5); }))
    PrintFraction(*exponentX, 238, 8, QString(), 12, 0, QStringLiteral("-(X - M)") + SquaredSign(),
                  QStringLiteral("2") + SigmaLetter() + SquaredSign(), Regular);
  // Set over a bar, under a root sign and raised, the formula reads as one line.
  if (OutputBox)
    MarkPiece(*OutputBox, from,
              QStringLiteral("Y = 1/\u221A(2 ") + MultiplySign() + QStringLiteral(" pi ") + MultiplySign() +
                  QLatin1Char(' ') + SigmaLetter() + SquaredSign() + QStringLiteral(") e^(-(X - M)") +
                  SquaredSign() + QStringLiteral("/(2") + SigmaLetter() + SquaredSign() +
                  QStringLiteral("))"));
  PrintText(335, 260, QStringLiteral("Formula to derive the normal distribution curve."), 0, 7, Regular);
  PrintText(312, 278, QStringLiteral("Other Symbols used"), 8, 7, Regular, LineUnderline);
  PrintText(312, 290, SigmaLetter() + QStringLiteral(" (sigma) standard deviation."), 8, 7, Regular);
  PrintText(312, 300, QStringLiteral("N number of values  :  M mean : SUM sum of values."), 8, 7, Regular);
}

// The method: a formula and an explanation for each of its seven steps.
void drawDeviationMethod() {
  const QString sumSquares = QStringLiteral("SUM(X - M)") + SquaredSign();
  const auto explain = [](int16_t y, const char* text) {
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      PrintText(*x, y, QString::fromLatin1(text), 8, 8, Regular);
  };
  const auto number = [](int16_t y, const char* text) {
    PrintText(5, y, QString::fromLatin1(text), 0, 8, Bold);
  };
  number(12, "1.");
  PrintText(25, 12, QStringLiteral("SUM(X)"), 5, 8, Regular);
  explain(12, "Sum values.");
  number(42, "2.");
  PrintFraction(15, 42, 8, QString(), 5, 0, QStringLiteral("SUM(X)"), QStringLiteral("N"), Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    PrintText(*x, 42, QStringLiteral(" = M"), 5, 8, Regular);
  explain(42, "Mean.");
  number(70, "3.");
  PrintText(25, 70, QStringLiteral("X - M"), 5, 8, Regular);
  explain(70, "Deviations.");
  number(95, "4.");
  PrintText(25, 95, QStringLiteral("(X - M)") + SquaredSign(), 5, 8, Regular);
  explain(95, "Squared.");
  number(125, "5.");
  PrintText(25, 125, sumSquares, 5, 8, Regular);
  explain(125, "Total.");
  number(165, "6.");
  PrintFraction(15, 165, 8, QString(), 5, 0, sumSquares, QStringLiteral("N"), Regular);
  explain(165, "Variance.");
  number(220, "7.");
  PrintRootPair(20, 220, 8, QString(), 5, 0, sumSquares, QStringLiteral("N"), Regular);
  PrintText(120, 220, QStringLiteral("Standard Deviation."), 8, 8, Regular);
}

// The calculations page: the seven steps worked on the random data, read step by step (the
// steps stand in three columns and two rows, each step's lines together).
void drawDeviationWorking(const std::vector<double>& data, const DeviationWorking& w) {
  const auto heading = [](int16_t x, int16_t y, const QString& text) {
    DrawReadLine([&] { PrintText(x, y, text, 9, 8, Bold); });
  };
  const auto line = [](int16_t x, int16_t y, const QString& text) {
    DrawReadLine([&] { CalcLine(x, y, text); });
  };
  const auto two = [](double v) { return SingleText(Round(v, 2)); };
  DrawReadLine([] { PrintText(20, 15, QStringLiteral("1. Total Values"), 9, 8, Bold); }, true);
  for (std::size_t i = 0; i < data.size(); ++i)
    line(50, static_cast<int16_t>(12 * (i + 1) + 20), two(data[i]));
  line(10, 190, QStringLiteral("Total = ") + two(w.total));
  heading(20, 220, QStringLiteral("2. Find mean"));
  DrawReadLine([&] {
    PrintFraction(10, 250, 8, QStringLiteral("Mean"), 9, FlagTrue, two(w.total), QStringLiteral("12"),
                  Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 250, ResultSign(static_cast<long double>(w.total) / 12, two(w.mean)) + two(w.mean));
  });
  heading(170, 15, QStringLiteral("3. Deviations"));
  for (std::size_t i = 0; i < data.size(); ++i)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(12 * (i + 1) + 20);
      const double d = w.deviations[i];
      CalcLine(150, y, two(data[i]));
      CalcLine(185, y, QStringLiteral(" - "));
      CalcLine(205, y, SingleText(w.mean));
      CalcLine(240, y, QStringLiteral(" = "));
      PrintTextRight(291, y, (d >= 0 ? QStringLiteral("+") : QString()) + SingleText(d), 9, 8, Regular);
    });
  // A deviation of two decimals squared has four: written with them, the column adds up to the
  // total under it (to the total's two decimals); at two, twelve rounded squares could add up to
  // 0.04 more than it.
  const auto four = [](double v) { return SingleText(Round(v, 4)); };
  heading(320, 15, QStringLiteral("4. Deviations") + SquaredSign());
  for (std::size_t i = 0; i < data.size(); ++i)
    DrawReadLine([&] {
      PrintTextRight(370, static_cast<int16_t>(12 * (i + 1) + 20), four(w.squares[i]), 9, 8, Regular);
    });
  heading(320, 190, QStringLiteral("5. Totaled"));
  // The squares' sum to the total's two decimals: "≈" where their four decimals make more.
  line(320, 210,
       QStringLiteral("Total") + ResultSign(w.sumOfSquares, two(w.sumOfSquares)) + two(w.sumOfSquares));
  heading(200, 213, QStringLiteral("6. Variance"));
  // The variance and its root as worked from the total written over 12: "≈" where the figure
  // written only rounds them.
  const long double variance = static_cast<long double>(Round(w.sumOfSquares, 2)) / 12;
  DrawReadLine([&] {
    PrintFraction(200, 240, 8, QString(), 9, 0, two(w.sumOfSquares), QStringLiteral("12"), Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 240, ResultSign(variance, two(w.variance)) + two(w.variance));
  });
  heading(200, 270, QStringLiteral("7. Standard Deviation"));
  DrawReadLine([&] {
    PrintRootPair(200, 300, 8, QString(), 9, 0, two(w.sumOfSquares), QStringLiteral("12"), Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 300, ResultSign(std::sqrt(variance), two(w.deviation)) + two(w.deviation));
  });
}

// The sales of the first ten shops, and "more ..." when there are more.
void drawShopSales(const std::vector<double>& sales) {
  PrintText(10, 5, QStringLiteral("Sales at each shop."), 0, 8, Bold);
  const int count = static_cast<int>(sales.size());
  const int listed = std::min(count, 10);
  for (int k = 1; k <= listed; ++k) {
    const auto y = static_cast<int16_t>(12 * k + 10);
    // "Shop No." and the number read as words apart: the tenth, closer, was read "Shop No.10".
    const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
    PrintText(0, y, QStringLiteral("Shop No."), 4, 8, Regular);
    PrintTextRight(70, y, ValueText(k), 4, 8, Regular);
    if (OutputBox) MarkPiece(*OutputBox, from, QStringLiteral("Shop No. ") + ValueText(k));
    // The sales right-aligned a space clear of "Sold": two digits at 123 touched it ("Sold11").
    PrintText(80, y, QStringLiteral("Sold"), 1, 8, Regular);
    PrintTextRight(128, y, ValueText(sales[static_cast<std::size_t>(k - 1)]), 1, 8, Regular);
  }
  if (count > 10) PrintText(10, 142, QStringLiteral("more ..."), 4, 8, Regular);
}

// The sampling page's curve: the area under it in strokes every 3 units, blue within the
// score's reach of the middle (P standard deviations), green beyond; without a score all of it
// is blue. Step j's stroke stands 51 - j steps from the middle.
void drawSampleArea(std::optional<double> score) {
  const std::array<double, 51> heights = NormalCurveHeights();
  const auto threshold = static_cast<float>(score ? 51 - CurveSigmaSteps * *score : 0);
  const auto width = static_cast<int16_t>(CInt(14 + Zoom / 2.0));
  for (const int16_t side : {int16_t{1}, int16_t{-1}}) {
    const float base = side > 0 ? 228.0f : 528.0f;
    float previousX = base, previousH = 0;
    for (int j = 1; j <= 51; ++j) {
      const auto h = static_cast<float>(-heights[static_cast<std::size_t>(j - 1)]);
      const int32_t colour = threshold > static_cast<float>(j) ? 2 : 9;
      const auto x = static_cast<float>(base + side * 3 * j);
      DrawLine(0, previousX, previousH + 150, -1, x, h + 150, colour, BoxKind::Line);
      DrawLine(width, previousX, previousH + 150, -1, previousX, 150, colour, BoxKind::Line);
      previousX = x;
      previousH = h;
    }
  }
}

// The sample's figures and the formulas of its standard deviation and standard score; the
// micro sign stands for the mean of all shops.
void drawSamplingFormula(const QString& tolerance, double shops, const std::optional<SpreadOfValues>& spread,
                         const QString& percent) {
  PrintText(10, 170, QStringLiteral("No shops sampled = ") + ValueText(shops), 4, 8, Regular);
  PrintText(10, 185, QStringLiteral("tolerance = ") + tolerance + QStringLiteral(" item(s)"), 6, 8, Regular);
  // The mean of 24 whole sales is a 24th: "≈" where its two decimals round it.
  PrintText(10, 200,
            QStringLiteral("average sales") + (spread ? ResultSign(spread->mean) : QStringLiteral(" = ")) +
                (spread ? ValueText(spread->mean) : QString()) + QStringLiteral(" ") + PlusMinusSign() +
                Trim(tolerance),
            2, 8, Regular);
  // The sum's sign is a letter of the radicand, so that the formula reads and copies whole.
  PrintRootPair(415, 285, 10, QString(), 12, 0,
                QStringLiteral(" \u03A3 (X - ") + MicroSign() + QStringLiteral(")") + SquaredSign(),
                QStringLiteral("N"), Regular);
  PrintText(310, 278, QStringLiteral("Standard Deviation"), 12, 7, Regular);
  PrintText(352, 290, QStringLiteral("of sample = "), 12, 7, Regular);
  PrintText(510, 225, QStringLiteral("X = sold at individual shop"), 0, 7, Regular);
  PrintText(510, 240, MicroSign() + QStringLiteral(" = average sales all shops"), 0, 7, Regular);
  PrintText(510, 255, QStringLiteral("N = No. shops sampled"), 0, 7, Regular);
  PrintFraction(15, 275, 8, QStringLiteral("P"), 9, FlagTrue,
                QStringLiteral("tolerance ") + MultiplySign() + QStringLiteral(" \u221AN"),
                QStringLiteral("Standard Deviation"), Regular);
  PrintText(10, 300, QStringLiteral("Probability (fractional area under curve) = ") + percent, 9, 8, Regular);
}

}  // namespace

// --- Standard deviation and the normal curve ---

void DataAnalysis::StandardDeviationPage() {
  Calcbox->setHeightPx(334);
  drawSigmaSpans(150);
  PrintText(300, 30, QStringLiteral("Normal Distribution Curve"), 12, 8, Bold);
  PrintText(330, 60, QStringLiteral("Y"), 12, 8, Regular);
  PrintText(350, 200, QStringLiteral("Values of  X"), 0, 8, Regular);
  drawNormalCurve();

  Randomize();
  std::vector<double> data;
  for (int i = 1; i <= 12; ++i) data.push_back(Round(9 * nextRandom() + 1, 0));
  // The values are read in the order they were drawn and are worked in, column by column.
  DrawReadLine(
      [] { PrintText(40, 265, QStringLiteral("Random Data Values."), 8, 8, Regular, LineUnderline); }, true);
  for (std::size_t i = 0; i < data.size(); ++i)
    DrawReadLine([&] {
      PrintTextRight(static_cast<int16_t>(40 * (i / 3 + 1)), static_cast<int16_t>(10 * (i % 3 + 1) + 270),
                     SingleText(Round(data[i], 2)), 8, 8, Regular);
    });
  drawNormalFormula();
  drawDeviationMethod();

  const auto w = WorkDeviations(data);
  if (!w) return;
  beginCalcPage();
  drawDeviationWorking(data, *w);
}

// --- Sampling ---

void DataAnalysis::SamplingPage() {
  Calcbox->setHeightPx(167);
  setTriggerCaption(0, QStringLiteral("New Values"));
  Randomize();
  // The shops sampled, a whole number however the count was entered: the working divides by it.
  const int count = std::clamp<int>(Derive<int16_t>([this] { return CInt(ValueCount); }).value_or(0), 0, 24);
  std::vector<double> sales;
  Sales.fill(0);
  for (int k = 1; k <= count; ++k) {
    Sales[static_cast<std::size_t>(k)] = CInt(10 * nextRandom() + 1);
    sales.push_back(Sales[static_cast<std::size_t>(k)]);
  }

  drawShopSales(sales);
  // Equal sales have no spread and so no score: the page then finds no table row, as for a
  // score past the table, rather than reading a score of 0 as no chance at all.
  const std::optional<SpreadOfValues> spread = SpreadOf(sales);
  // P is worked from the deviation as the working writes it (two decimals), so that its line
  // holds for the figures it writes and the table is read at that P.
  const QString deviationText = spread ? ValueText(spread->deviation) : QString();
  const std::optional<double> score =
      spread ? StandardScore(Tolerance, count, ShownNumber(deviationText)) : std::optional<double>();
  const TailLookup tail = score ? LookUpTail(*score) : TailLookup{};
  const QString scoreText = score ? ValueText(*score) : QString();
  const QString percent = score ? ValueText(tail.percent) + QStringLiteral("%")
                                : QStringLiteral("none found: P cannot be worked");

  drawSigmaSpans(175);
  PrintText(300, 30, QStringLiteral("Normal Distribution Curve"), 9, 8, Bold);
  drawSampleArea(score);
  const QString tolerance = TypedValueText(Tolerance);
  drawSamplingFormula(tolerance, count, spread, percent);

  beginCalcPage();
  if (spread) {
    // The sum of squares of deviations from a mean in 24ths: "≈" where its two decimals round it.
    const QString squares = ValueText(spread->sumOfSquares);
    PrintRootPair(10, 30, 8, QStringLiteral("Standard Deviation") + ResultSign(spread->sumOfSquares), 9,
                  FlagFalse, squares, ValueText(count), Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 30, ResultSign(spread->deviation) + ValueText(spread->deviation));
    // P over the deviation written above: "P ≈" where that figure only rounds the deviation.
    if (score) {
      const bool deviationRounded = ResultSign(spread->deviation).contains(AboutEqualSign());
      PrintFraction(
          10, 65, 8,
          deviationRounded ? QStringLiteral("P ") + AboutEqualSign() + QStringLiteral(" ")
                           : QStringLiteral("P"),
          9, deviationRounded ? FlagFalse : FlagTrue,
          tolerance + QStringLiteral(" ") + MultiplySign() + QStringLiteral(" \u221A") + ValueText(count),
          deviationText, Regular);
      // The score is written to two decimals: "=" only where the quotient is that exactly.
      if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
        CalcLine(*x, 65,
                 ResultSign(static_cast<long double>(Tolerance) * std::sqrt(static_cast<long double>(count)) /
                                ShownNumber(deviationText),
                            scoreText) +
                     scoreText);
    } else {
      // Tolerance x √N over a deviation of 0 is no number.
      CalcLine(10, 65,
               QStringLiteral("P cannot be worked: every shop sold the same, so the deviation is 0."));
    }
  }
  if (score)
    CalcLine(10, 95,
             // The table's area at the P written, with all its digits, so that 2 x area x 100 is the
             // percentage shown.
             QStringLiteral("Using table data for 'P' = 2 ") + MultiplySign() + QStringLiteral(" ") +
                 PlainText(tail.area) + QStringLiteral(" ") + MultiplySign() + QStringLiteral(" 100 = ") +
                 ValueText(tail.area * 2 * 100));
  CalcLine(10, 125, QStringLiteral("Probability of sample same as population. = ") + percent);
}

// --- Continuous even distribution ---

void DataAnalysis::newEvenFractions() {
  Randomize();
  for (LoopIndex = 1; LoopIndex <= 20; ++LoopIndex)
    EvenFractions[static_cast<std::size_t>(LoopIndex)] = nextRandom();
}

void DataAnalysis::EvenDistributionPage() {
  Calcbox->setHeightPx(347);
  if (OutputBox)
    OutputBox->setToolTipText(QStringLiteral("Click 'Calculations Toolbar' button for each method."));
  // The marker stands beside the formula the calculations page works; the dots plot the other.
  DrawDot3(-30, ShowRounded ? 297 : 282, 3);
  setTriggerCaption(1, ShowRounded ? QStringLiteral("Actual Values") : QStringLiteral("Rounded Values"));
  // Above the chart's top label: a value typed with many decimals runs past the scale's left edge.
  PrintText(-70, 33, QStringLiteral("Lower Value = ") + TypedValueText(LowerValue), 1, 8, Bold);
  PrintText(-70, 15, QStringLiteral("Upper Value = ") + TypedValueText(UpperValue), 4, 8, Bold);
  PrintText(-20, 275,
            QStringLiteral("(upper value - lower value) ") + MultiplySign() +
                QStringLiteral(" RND + lower value = n"),
            12, 8, Bold);
  PrintText(-20, 290,
            QStringLiteral("(upper value + 1 - lower value) ") + MultiplySign() +
                QStringLiteral(" RND + lower value = n"),
            9, 8, Bold);
  PrintText(0, 303, QStringLiteral("Includes both end points for rounded down values."), 8, 6, Regular);
  // The chart is read its title, the scale's name, the scale from the top down, then the samples
  // along the base and their name (the scale's name was read on the row of its 0).
  DrawReadLine([] { PrintText(380, 20, QStringLiteral("20 Random Data Values"), 12, 8, Bold); }, true);
  DrawReadLine([] { PrintText(60, 150, QStringLiteral("n"), 0, 8, Regular); });
  for (int16_t k = 1; k <= 21; ++k)
    DrawReadLine([&] {
      PrintTextRight(100, static_cast<int16_t>(10 * k + 40), ValueText(55 - 5 * k), 0, 6, Regular);
      DrawLine(0, 100, static_cast<float>(10 * k + 45), 0, 330, 0, 7, BoxKind::Line);
    });
  // Each fraction at the two decimals its row writes, for its dot and its row alike: cut, not
  // rounded, so that it stays below 1 (0.997 rounded is 1, whose value lies past the range).
  const auto fraction = [this](std::size_t i) { return std::floor(EvenFractions[i] * 100 + 1e-6) / 100; };
  const std::size_t base = OutputBox ? OutputBox->log().size() : 0;
  for (std::size_t i = 1; i <= 20; ++i) {
    const double r = fraction(i);
    const auto x = static_cast<int16_t>(15 * i + 100);
    PrintText(static_cast<int16_t>(15 * i + 97), 258, ValueText(i), 0, 6, Regular);
    if (ShowRounded) {
      if (const auto y =
              Derive<int16_t>([&] { return CInt(155 - 2 * EvenActualValue(LowerValue, UpperValue, r)); }))
        DrawDot3(x, *y, 9);
    } else if (const auto y = Derive<int16_t>(
                   [&] { return CInt(155 - 2 * EvenWholeValue(LowerValue, UpperValue, r)); })) {
      DrawDot3(x, *y, 12);
    }
  }
  if (OutputBox) MarkReadLine(*OutputBox, base);
  // The sample numbers and their title stand under the chart, clear of its lines and dots.
  DrawReadLine([] { PrintText(420, 258, QStringLiteral("Values"), 0, 8, Regular); });

  beginCalcPage();
  const QString lower = TypedValueText(LowerValue);
  const QString start = QStringLiteral("(") + TypedValueText(UpperValue) +
                        (ShowRounded ? QStringLiteral(" + 1 - ") : QStringLiteral(" - ")) + lower +
                        QStringLiteral(") ") + MultiplySign() + QStringLiteral(" ");
  // Every row's " = " in one column after the longest sum, and so every result in one column
  // after it: a shorter fraction ("0.5" beside "0.53") leaves its row on the other rows' grid.
  // A rounded-down value is the sum's Int(), the whole number at or below it: "= -12" after the
  // sum alone would claim -11.03 is -12.
  const auto sumOf = [&](std::size_t i) {
    const QString sum = start + SingleText(fraction(i)) + QStringLiteral(" + ") + lower;
    return ShowRounded ? QStringLiteral("Int(") + sum + QStringLiteral(")") : sum;
  };
  int equalsX = 0;
  for (std::size_t i = 1; i <= 20; ++i)
    equalsX = std::max(equalsX, 10 + SubSupWidth(sumOf(i), 8, Regular) + 10);
  for (std::size_t i = 1; i <= 20; ++i) {
    const double r = fraction(i);
    const auto y = static_cast<int16_t>(15 * i + 5);
    // The actual value rounded once to the nearest whole number: rounded to two decimals first,
    // 38.5028 would read 38.50 and then 38.
    const double actual = EvenActualValue(LowerValue, UpperValue, r);
    const double worked = ShowRounded ? EvenWholeValue(LowerValue, UpperValue, r) : CInt(actual);
    CalcLine(10, y, sumOf(i));
    // The Int() sum is its whole number; the actual sum only rounds to it where it is not whole.
    CalcLine(static_cast<int16_t>(equalsX), y,
             ShowRounded ? QStringLiteral(" = ") : ResultSign(actual, SignedWholeText(worked)));
    if (const auto x = Derive<int16_t>([this] { return PenXAfter(ShowRounded ? 40 : 60); }))
      PrintTextRight(*x, y, SignedWholeText(worked), 9, 8, Regular);
  }
}

}  // namespace zv
