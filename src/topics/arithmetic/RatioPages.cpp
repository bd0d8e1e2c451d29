#include "topics/arithmetic/RatioPages.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// A count of parts with its noun: "1 part", "12 parts".
QString partsText(const QString& count) {
  return count + CountNoun(count, QStringLiteral(" part"), QStringLiteral(" parts"));
}

// The total of three parts with all its digits where digits can write it (ValueText's fifteen
// figures wrote 999999999999999 + 12 + 5 as 1 × 10¹⁵), past them in standard form.
QString totalPartsText(double a, double b, double c, double total) {
  return std::fabs(total) < 1e16 ? ValueText(ExactDecimal::Of(a) + ExactDecimal::Of(b) + ExactDecimal::Of(c))
                                 : ValueText(total);
}

// The bar of the ratio page: 620 units long whatever the sum, centred on 350, divided into
// the three parts.
struct RatioBar {
  int16_t left;
  double segA, segB, segC;
  int16_t halfA, halfB, halfC;  // half lengths of the parts' width marks
};

// The shares of a quantity divided in the ratio.
struct Shares {
  double a, b, c;
};

// Where the share bars stand: on y 190 from x 245, side by side 5 apart; the top of a label on its
// bar's foot; the explanation under them, at y 240.
constexpr double BarsBase = 190, BarsLeft = 245, BarsGap = 5, FootLabelTop = 175, BelowBars = 240;
constexpr int32_t BarColours[] = {12, 2, 5};

// The three share bars as drawn: their width, left ends and heights (all 0 where none is drawn).
struct ShareBars {
  int16_t width;
  std::array<double, 3> lefts, heights;
  bool drawn;
};

// Labels wider than their bars, in their bars' colours, under the bars' foot: each as near under
// its own bar as is clear of the bars, the labels before it and the page's texts, left of `right`
// and above the explanation (a second row under the first where two would meet).
void placeWideBarLabels(const std::vector<std::pair<std::size_t, QString>>& wide, const ShareBars& bars,
                        double right) {
  // The placer reads the bars' outlines; a label keeps off their filled insides too.
  LabelPlacer labels(QRectF(0, 0, right, BelowBars));
  for (std::size_t i = 0; bars.drawn && i < 3; ++i) {
    // The bar with its shadow, 2 units right and down.
    labels.avoid(QRectF(bars.lefts[i], BarsBase - bars.heights[i], bars.width + 2, bars.heights[i] + 2));
  }
  for (const auto& [i, label] : wide) {
    // Under the bar's middle, or as near it as the label's whole width (and the placer's gap of 2
    // each side) stays within the room.
    const QSizeF size = LabelSize(label);
    const double half = size.width() / 2 + 2;
    const double under = std::clamp(bars.lefts[i] + bars.width / 2.0, half, std::max(half, right - half));
    labels.place({under, BarsBase + 2}, 270, size.height() / 2 + 4, label, BarColours[i]);
  }
}

// Three bars, each at least 50 units wide and wide enough for the widest label where the room
// before `right` allows, rising by the shares scaled by heightScale (none without it). A label
// stands on its bar's foot where the bar holds it; else on the white page in the bar's own
// colour: above a bar too short for it, or under the bars where it is wider than its bar.
void drawShareBars(const std::array<QString, 3>& labels, const std::optional<Shares>& shares,
                   std::optional<double> heightScale, double right) {
  ShareBars bars{50, {}, {}, heightScale.has_value()};
  for (const QString& label : labels)
    bars.width = std::max<int16_t>(bars.width, static_cast<int16_t>(SubSupWidth(label, 8, Regular) + 10));
  bars.width = std::min<int16_t>(bars.width, static_cast<int16_t>((right - BarsLeft - 2 * BarsGap) / 3));
  if (heightScale)
    bars.heights = {shares->a * *heightScale, shares->b * *heightScale, shares->c * *heightScale};
  std::vector<std::pair<std::size_t, QString>> wide;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto left = static_cast<int16_t>(BarsLeft + static_cast<double>(i) * (bars.width + BarsGap));
    bars.lefts[i] = left;
    if (bars.drawn)
      DrawBox(left, BarsBase, bars.width, -bars.heights[i], BarColours[i], BoxKind::FilledShadowed);
    // 5 in from the bar's left, or centred where the bar is narrower than that asks.
    const LabelFit fit =
        LabelInsideOrBeside(labels[i], {static_cast<double>(left), static_cast<double>(bars.width), 5});
    if (!fit.inside) {
      wide.emplace_back(i, labels[i]);
      continue;
    }
    const bool onBar = bars.drawn && bars.heights[i] >= BarsBase - FootLabelTop + 2;
    const double labelY = onBar ? FootLabelTop : std::min(FootLabelTop, FootLabelTop + 1 - bars.heights[i]);
    PrintText(static_cast<int16_t>(fit.at), static_cast<int16_t>(std::lround(labelY)), labels[i],
              onBar ? 11 : BarColours[i], 8, Regular);
  }
  placeWideBarLabels(wide, bars, right);
}

}  // namespace

RatioPages::RatioPages(const QString& name, int16_t slot, RatioLayout layout)
    : TopicWindow(name, QStringLiteral("RATIO"), slot), layout_(layout) {}

SubTopicTable RatioPages::RatioTable(InputField a, InputField b, InputField c, InputField quantity) {
  const QString key = QStringLiteral("Positive Integer No.");
  const auto row = [&](const char* caption, InputField value, double defaultValue) {
    return InputRow{QString::fromLatin1(caption), value, defaultValue, key, LabelForm::Value, Magnitude()};
  };
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList triggers = {QStringLiteral("Equation Editor")};
  return {{
      {tools, triggers, {row("Value a", a, 25), row("Value b", b, 12), row("Value c", c, 5)}},
      {tools,
       triggers,
       {row("Quantity", quantity, 500), row("Value a", a, 25), row("Value b", b, 12), row("Value c", c, 5)}},
  }};
}

void RatioPages::DrawRatioPage(int32_t subTopic, double a, double b, double c, double quantity) {
  if (subTopic == 0) RatioPage(a, b, c);
  if (subTopic == 1) ProportionalDivisionPage(quantity, a, b, c);
}

namespace {

// The bar of parts a, b and c adding up to sum, when it can be divided.
std::optional<RatioBar> ratioBar(double a, double b, double c, double sum) {
  return Derive<RatioBar>([&] {
    const double scale = checkedDivWithinSingle(620.0, std::fabs(sum));
    const double segA = scale * a, segB = scale * b, segC = scale * c;
    return RatioBar{toInt16((700.0 - static_cast<double>(segA + segB + segC)) / 2.0),
                    segA,
                    segB,
                    segC,
                    toInt16(segA / 2.0 - 1.0),
                    toInt16(segB / 2.0 - 1.0),
                    toInt16(segC / 2.0 - 1.0)};
  });
}

// The bar in its three parts, the whole's width mark under it and each part's above it.
void drawRatioBar(const RatioBar& r, const QString& total, const QString& ta, const QString& tb,
                  const QString& tc) {
  DrawBox(r.left, 100, r.segA, 30, 12, BoxKind::FilledShadowed);
  DrawBox(r.left + r.segA, 100, r.segB, 30, 13, BoxKind::FilledShadowed);
  DrawBox(r.left + r.segA + r.segB, 100, r.segC, 30, 2, BoxKind::FilledShadowed);
  // The whole as the line above writes it: seven digits wrote 299999997 parts as 3 × 10⁸.
  DrawWidthMark(r.left, 147, 310, 0, partsText(total), FlagTrue, FlagTrue);
  // A part's mark holds its label in its gap; too short for it, the middle part has it below and
  // the outer parts above, so that two short neighbours' labels never meet.
  const auto partMark = [](double left, int16_t half, int32_t colour, const QString& label, MarkAside aside) {
    DrawWidthMark(static_cast<float>(left), 80, half, colour, MarkLabel{label, aside}, FlagTrue, FlagTrue);
  };
  partMark(r.left, r.halfA, 12, partsText(ta), MarkAside::Above);
  partMark(r.left + r.segA, r.halfB, 13, partsText(tb), MarkAside::Below);
  partMark(r.left + r.segA + r.segB, r.halfC, 2, partsText(tc), MarkAside::Above);
}

// "Ratio a : b : c" right of the parts' lines, however long their values; with no room there
// before the example column, under them.
void printRatio(const QString& ta, const QString& tb, const QString& tc) {
  int16_t partsRight = 0;
  for (const QString& t : {ta, tb, tc})
    partsRight = std::max<int16_t>(partsRight, SubSupWidth(QStringLiteral("Part a. = ") + t, 10, Bold));
  const QString ratio =
      QStringLiteral("Ratio  ") + ta + QStringLiteral(" : ") + tb + QStringLiteral(" : ") + tc;
  const auto ratioX = std::max<int16_t>(200, static_cast<int16_t>(40 + partsRight + 15));
  if (FitsOnRow(ratio, 10, Bold, ratioX, 510))
    PrintText(ratioX, 180, ratio, 1, 10, Bold);
  else
    PrintText(40, 240, ratio, 1, 10, Bold);
}

// The rule: the parts over the whole add up to 1.
void printPartsOfTheWholeRule() {
  PrintText(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), 6, 10, Bold);
  const QString whole = QStringLiteral("a + b + c");
  PrintFraction(20, 285, 10, QString(), 6, 0, QStringLiteral("a"), whole, Bold);
  PrintText(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, Bold);
  PrintFraction(PenXAfter(10), 285, 10, QString(), 6, 0, QStringLiteral("b"), whole, Bold);
  PrintText(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, Bold);
  PrintFraction(PenXAfter(10), 285, 10, QString(), 6, 0, QStringLiteral("c"), whole, Bold);
}

}  // namespace

void RatioPages::RatioPage(double a, double b, double c) {
  setPageCaption(QStringLiteral("Ratio."));
  Calcbox->setHeightPx(layout_.ratioCalcHeight);
  const QString ta = ValueText(a), tb = ValueText(b), tc = ValueText(c);
  // The whole; a sum beyond the single range is no number to show.
  const std::optional<double> sum = Derive([&] { return static_cast<double>(a) + b + c; });
  // With no parts at all the bar cannot be divided.
  std::optional<RatioBar> bar;
  if (sum) bar = ratioBar(a, b, c, *sum);

  PrintText(40, 180, QStringLiteral("Part a. = ") + ta, 12, 10, Bold);
  PrintText(40, 200, QStringLiteral("Part b. = ") + tb, 13, 10, Bold);
  PrintText(40, 220, QStringLiteral("Part c. = ") + tc, 2, 10, Bold);
  const QString total = sum ? totalPartsText(a, b, c, *sum) : QString();
  if (sum) PrintText(250, 15, QStringLiteral("a + b + c = ") + partsText(total), 8, 10, Bold);
  if (bar) drawRatioBar(*bar, total, ta, tb, tc);
  printRatio(ta, tb, tc);
  printPartsOfTheWholeRule();
  ExampleColumn(520, 190, {QStringLiteral("a = 55 : b = 63 : c = 25")}, 230,
                {QStringLiteral("d = a + b + c"), QStringLiteral("whole = a/d + b/d + c/d")});

  // Parts that add up to 0 leave no whole to divide: said in words on both pages.
  const QString noWhole = QStringLiteral("The parts add up to 0: ") + DivisionByZeroWords() + '.';
  if (sum && *sum == 0.0) PrintText(250, 100, noWhole, 6, 10, Bold);

  beginCalcPage();
  if (sum && *sum == 0.0) CalcLine(10, 20, noWhole);
  // The parts only add up to the whole when there is one.
  if (!sum || *sum == 0.0) return;
  PrintFraction(10, 20, 8, QString(), 9, 0, ta, total, Regular);
  CalcLine(PenXAfter(5), 20, QStringLiteral("+"));
  PrintFraction(PenXAfter(1), 20, 8, QString(), 9, 0, tb, total, Regular);
  CalcLine(PenXAfter(5), 20, QStringLiteral("+"));
  PrintFraction(PenXAfter(1), 20, 8, QString(), 9, 0, tc, total, Regular);
  CalcLine(PenXAfter(5), 20, QStringLiteral(" = 1"));
}

namespace {

// The calculations page's share of each part, the quantity over the total of parts times the
// part, and the shares' total.
void printSharesWorking(double quantity, double totalParts, const std::array<double, 3>& parts,
                        const Shares& shares, const QString& ta, const QString& tb, const QString& tc) {
  const auto [a, b, c] = parts;
  const QString x = MultiplySign();
  // The shares are worked over the exact total of parts, written as the ratio page writes it.
  const ExactDecimal exactParts = ExactDecimal::Of(a) + ExactDecimal::Of(b) + ExactDecimal::Of(c);
  const QString q = ValueText(quantity), tp = totalPartsText(a, b, c, totalParts);
  const QString tA = ValueText(shares.a), tB = ValueText(shares.b), tC = ValueText(shares.c);
  struct Row {
    int16_t y;
    const char* prefix;
    QString part, share;
    double worked, count;
  };
  const Row rows[] = {
      {20, "a.)", ta, tA, shares.a, a}, {50, "b.)", tb, tB, shares.b, b}, {80, "c.)", tc, tC, shares.c, c}};
  // "≈" before a share its two decimals round (500 ÷ 42 × 12 is 142.857...), told exactly: the
  // figure times the total of parts is the quantity times the part or it is not (99999999 ÷
  // 199999999 × 99999999 is 49999999.2500000037..., which a double's digits take for 49999999.25).
  const auto sign = [&](const Row& row) {
    return Derive<QString>([&] {
             const bool equal = ExactDecimal::Of(ShownNumber(row.share)) * exactParts ==
                                ExactDecimal::Of(quantity) * ExactDecimal::Of(row.count);
             return equal ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
           })
        .value_or(ResultSign(row.worked, row.share));
  };
  for (const Row& row : rows) {
    PrintFraction(10, row.y, 8, QString::fromLatin1(row.prefix), 9, 0, q, tp, Regular);
    CalcLine(PenXAfter(10), row.y,
             QStringLiteral(" ") + x + QStringLiteral(" ") + row.part + sign(row) + row.share);
  }
  // The shares as written add up to the quantity, or the line gives what they add up to, exactly
  // (500 + 6 × 10⁻¹² + 2.5 × 10⁻¹² is 500.0000000000085, which fifteen digits write as
  // 500.000000000009), and says that they are rounded.
  const ExactDecimal writtenSum = ExactDecimal::Of(ShownNumber(tA)) + ExactDecimal::Of(ShownNumber(tB)) +
                                  ExactDecimal::Of(ShownNumber(tC));
  const bool addsUp = writtenSum == ExactDecimal::Of(ShownNumber(q));
  const QString nearest = TypedValueText(writtenSum.ToDouble());
  const QString sumText =
      ExactResultSign(writtenSum, nearest) == QStringLiteral(" = ") ? nearest : ValueText(writtenSum);
  CalcLineWithinPage(10, 110,
                     QStringLiteral("Total Quantity = ") + tA + QStringLiteral(" + ") + tB +
                         QStringLiteral(" + ") + tC + QStringLiteral(" = ") +
                         (addsUp ? q
                                 : sumText + QStringLiteral(" ") + AboutEqualSign() + QStringLiteral(" ") +
                                       q + QStringLiteral(" (the shares are rounded)")));
}

}  // namespace

void RatioPages::ProportionalDivisionPage(double quantity, double a, double b, double c) {
  setPageCaption(QStringLiteral("Proportional Parts Quantity Division."));
  Calcbox->setHeightPx(167);
  const QString tq = ValueText(quantity), ta = ValueText(a), tb = ValueText(b), tc = ValueText(c);
  const QString x = MultiplySign();
  // The shares exist only for a total of parts that is a number and not 0.
  const std::optional<double> totalParts = Derive([&] { return static_cast<double>(a) + b + c; });
  std::optional<Shares> shares;
  if (totalParts)
    shares = Derive<Shares>([&] {
      const double perPart = checkedDiv(quantity, *totalParts);
      return Shares{checkedWithinSingle(perPart * a), checkedWithinSingle(perPart * b),
                    checkedWithinSingle(perPart * c)};
    });
  // The bars rise 200 units in all, the tallest at most to 10 units below the page's top; with
  // nothing to share they cannot be sized.
  std::optional<double> heightScale;
  if (shares)
    heightScale = Derive([&] {
      const double tallest = std::max({std::fabs(shares->a), std::fabs(shares->b), std::fabs(shares->c)});
      return CappedFitScale(
          checkedDivWithinSingle(200.0, std::fabs(shares->a) + std::fabs(shares->b) + std::fabs(shares->c)),
          BarsBase - 10, tallest);
    });

  const QStringList example = {QStringLiteral("x = 125 : a = 6 : b = 12 : c = 8")};
  const QStringList editor = {QStringLiteral("d = a + b + c"), QStringLiteral("y = x/d"),
                              QStringLiteral("total = y ") + x + QStringLiteral(" a + y ") + x +
                                  QStringLiteral(" b + y ") + x + QStringLiteral(" c")};
  // The example column keeps its place where its longest line ends within the page.
  int widest = 0;
  for (const QString& line : example + editor) widest = std::max<int>(widest, SubSupWidth(line, 8, Regular));
  const auto exampleX =
      static_cast<int16_t>(std::min<double>(layout_.divisionExampleX, PageRight() - widest));

  // The values shrink together to end before the bars (a value in standard form is wide).
  const QStringList values = {QStringLiteral("Quantity. = ") + tq, QStringLiteral("a. = ") + partsText(ta),
                              QStringLiteral("b. = ") + partsText(tb),
                              QStringLiteral("c. = ") + partsText(tc)};
  const int16_t valueSize = FittingSize(values, BarsLeft - BarsGap - 30, 10, 7, Bold);
  const int32_t valueColours[] = {9, 12, 2, 5};
  for (int16_t i = 0; i < 4; ++i)
    PrintText(30, static_cast<int16_t>(25 + 20 * i), values[i], valueColours[i], valueSize, Bold);
  drawShareBars({partsText(ta), partsText(tb), partsText(tc)}, shares, heightScale, exampleX - 10);
  PrintParagraph(20, 240, 20,
                 {QStringLiteral("To divide a quantity into given ratios."),
                  QStringLiteral("Total number of parts = a + b + c")},
                 4, 8, Bold);
  const QString top = QStringLiteral("Quantity"), bottom = QStringLiteral("Total parts");
  PrintFraction(20, 290, 8, QStringLiteral("a"), 4, FlagTrue, top, bottom, Bold);
  PrintText(PenXAfter(10), 290, QStringLiteral(" ") + x + QStringLiteral(" a"), 4, 8, Bold);
  PrintFraction(PenXAfter(20), 290, 8, QStringLiteral("b"), 4, FlagTrue, top, bottom, Bold);
  PrintText(PenXAfter(8), 290, QStringLiteral(" ") + x + QStringLiteral(" b"), 4, 8, Bold);
  PrintFraction(PenXAfter(20), 290, 8, QStringLiteral("c"), 4, FlagTrue, top, bottom, Bold);
  PrintText(PenXAfter(10), 290, QStringLiteral(" ") + x + QStringLiteral(" c"), 4, 10, Bold);
  ExampleColumn(exampleX, 110, example, 150, editor);

  // No parts in all: the quantity cannot be shared, a division by 0; said in words on both pages.
  const bool noParts = totalParts && *totalParts == 0.0;
  const QString noShare = DivisionByZeroWords(QStringLiteral("Total parts")) + '.';
  if (noParts) PrintParagraph(30, 120, 15, LinesWithinRoom(noShare, exampleX - 40, 10, Bold), 6, 10, Bold);

  beginCalcPage();
  if (noParts) CalcLine(10, 20, noShare);
  if (!shares) return;
  printSharesWorking(quantity, *totalParts, {a, b, c}, *shares, ta, tb, tc);
}

}  // namespace zv
