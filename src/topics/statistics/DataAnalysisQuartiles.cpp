#include "topics/statistics/DataAnalysis.h"

// The quartiles page, and the cumulative frequency with its box plot.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/statistics/StatisticsWorking.h"

namespace zv {

// --- Quartiles ---

void DataAnalysis::QuartilesPage() {
  const QStringList method = {QStringLiteral("1. Determine range of statistical values."),
                              QStringLiteral("2. Arrange data into descending order."),
                              QStringLiteral("3. Divide the values into four groups of 12 values."),
                              QStringLiteral("4. Each quartile lies midway between two groups.")};
  PrintParagraph(-20, 255, 15, method, 6, 8, Bold);
  if (RangeMin > RangeMax) {
    const double formerMin = RangeMin;
    RangeMin = RangeMax;
    RangeMax = CInt(formerMin);
    ShowInLabel(InputLabel(0), SingleText(RangeMin));
    ShowInLabel(InputLabel(1), SingleText(RangeMax));
  }
  const QString range = QStringLiteral("Random data values. Range ") + SingleText(RangeMin) +
                        QStringLiteral(" to ") + SingleText(RangeMax) + QStringLiteral(".");
  // Each table of values is read under its heading, column by column, top to bottom.
  DrawReadLine([&] { PrintText(20, 10, range, 9, 8, Bold); }, true);
  if (NewQuartileData) {
    Randomize();
    for (QuartileIndex = 0; QuartileIndex < 48; ++QuartileIndex)
      DataValues[static_cast<std::size_t>(QuartileIndex)] =
          CInt(Int((RangeMax - RangeMin) * nextRandom()) + RangeMin);
  }
  drawQuartileValues(100, 4);
  // Descending, in place; equal values stay where they are.
  for (QuartileIndex = 0; QuartileIndex < 48; ++QuartileIndex)
    for (int j = QuartileIndex + 1; j < 48; ++j)
      if (DataValues[static_cast<std::size_t>(j)] > DataValues[static_cast<std::size_t>(QuartileIndex)])
        std::swap(DataValues[static_cast<std::size_t>(j)],
                  DataValues[static_cast<std::size_t>(QuartileIndex)]);
  DrawReadLine([] { PrintText(360, 200, QStringLiteral("Data sorted into descending order."), 4, 8, Bold); },
               true);
  drawQuartileValues(400, 6);
  QuartileIndex = 0;

  // The next page comes with the learner's press; drawn again, the page shown stays.
  if (drawingNewExample()) {
    ArrangedShown = ValuesArranged;
    ValuesArranged = !ValuesArranged;
  }
  const bool quartileStep = ArrangedShown;
  setTriggerCaption(0, quartileStep ? QStringLiteral("Random values") : QStringLiteral("Arrange values"));
  SetCommandAvailable(CommandId::Calculations, quartileStep);
  if (!quartileStep) return;
  Calcbox->setHeightPx(235);
  OutputBox->cls();
  drawQuartileStep();
  PrintParagraph(20, 255, 15, method, 6, 8, Bold);

  beginCalcPage();
  static const std::array<const char*, 4> groups = {"Upper quarter ", "Upper middle quarter ",
                                                    "Lower middle quarter ", "Lower quarter "};
  for (std::size_t g = 0; g < 4; ++g)
    PrintText(10, static_cast<int16_t>(25 * (g + 1)),
              QString::fromLatin1(groups[g]) + ValueText(DataValues[12 * g]) + QStringLiteral(" to ") +
                  ValueText(DataValues[12 * g + 11]),
              static_cast<int32_t>(g + 1), 8, Regular);
  // Each quartile midway between the last value of one group and the first of the next.
  static const std::array<const char*, 3> names = {"Upper quartile Q3 = (", "Median Q2 = (",
                                                   "Lower quartile Q1 = ("};
  for (std::size_t k = 0; k < 3; ++k) {
    const int16_t above = DataValues[12 * k + 11], below = DataValues[12 * k + 12];
    CalcLine(10, static_cast<int16_t>(130 + 25 * k),
             QString::fromLatin1(names[k]) + ValueText(above) + QStringLiteral(" + ") + ValueText(below) +
                 QStringLiteral(") ") + DivideSign() + QStringLiteral(" 2 = ") + quartileText(k + 1));
  }
  CalcLine(10, 205,
           QStringLiteral("Inter-quartile range = Q3 - Q1 = ") + quartileText(1) + QStringLiteral(" - ") +
               quartileText(3) + QStringLiteral(" = ") + NumberText(quartile(1) - quartile(3), 0));
}

double DataAnalysis::quartile(std::size_t k) const {
  return (DataValues[12 * k - 1] + DataValues[12 * k]) / 2.0;
}

QString DataAnalysis::quartileText(std::size_t k) const { return NumberText(quartile(k), 0); }

void DataAnalysis::drawQuartileValues(int16_t firstColumnX, int32_t colour) {
  for (std::size_t i = 0; i < 48; ++i)
    DrawReadLine([&] {
      PrintTextRight(static_cast<int16_t>(firstColumnX + 50 * (i / 16)),
                     static_cast<int16_t>(30 + 10 * (i % 16)), ValueText(DataValues[i]), colour, 8, Regular);
    });
}

void DataAnalysis::drawQuartileStep() {
  PrintText(160, 10,
            QStringLiteral("Random data values. Range ") + SingleText(RangeMin) + QStringLiteral(" to ") +
                SingleText(RangeMax) + QStringLiteral("."),
            9, 10, Bold);
  DrawLine(0, 15, 200, 0, 560, 0, 0, BoxKind::Line);
  struct Group {
    const char* label;
    int16_t labelX, firstX;
    float dividerX;
  };
  static const std::array<Group, 4> groups = {{{"Upper quarter.", 45, 19, 158.6f},
                                               {"Upper middle quarter.", 178, 165, 304.2f},
                                               {"Lower middle quarter.", 324, 311, 449.8f},
                                               {"Lower quarter.", 481, 455, 595.4f}}};
  // The dividers stop at the axis, clear of the groups' names under it.
  for (const Group& group : groups) DrawLine(4, group.dividerX, 30, 0, 0, 170, 11, BoxKind::Line);
  // Read from the largest value to the smallest: each group's name, then its values top to bottom.
  DrawReadLine([] { PrintText(5, 50, QStringLiteral("Largest value."), 12, 8, Regular); }, true);
  for (std::size_t g = 0; g < 4; ++g) {
    DrawReadLine([&] {
      PrintText(groups[g].labelX, 205, QString::fromLatin1(groups[g].label), static_cast<int32_t>(g + 1), 8,
                Regular);
    });
    // The group a staircase of its 12 values with stems down to the axis.
    for (int k = 0; k < 12; ++k)
      DrawReadLine([&] {
        const auto x = static_cast<int16_t>(groups[g].firstX + 10 * k);
        PrintText(x, static_cast<int16_t>(71 + 10 * k),
                  ValueText(DataValues[12 * g + static_cast<std::size_t>(k)]), static_cast<int32_t>(g + 1), 8,
                  Regular);
        DrawLine(0, x, static_cast<float>(83 + 10 * k), -1, x, 197, 7, BoxKind::Line);
      });
  }
  DrawReadLine([] { PrintText(492, 50, QStringLiteral("Smallest value."), 12, 8, Regular); });
  // The quartiles under the three dividers between the groups, below the groups' names.
  static const std::array<const char*, 3> quartiles = {"Q3 = ", "Q2 = ", "Q1 = "};
  for (std::size_t k = 0; k < 3; ++k)
    PrintTextCentred(static_cast<int16_t>(CInt(groups[k].dividerX)), 222,
                     QString::fromLatin1(quartiles[k]) + quartileText(k + 1), 6, 8, Bold);
}

// --- Cumulative frequency and box plot ---

void DataAnalysis::CumulativeFrequencyPage() {
  Calcbox->setHeightPx(200);
  setTriggerCaption(0, QStringLiteral("New Values"));
  // A grey grid of further random values behind the page; the columns the polygon's panel
  // stands over are left out (its panel and shadow span x 90 to 393 here). Drawn, and read, after
  // the page's own texts: read where it stands, it came before them.
  constexpr int16_t panelLeft = 90, panelRight = 393, widestValue = 25;
  const auto gridOrigin = OriginX;  // the polygon moves the origin
  std::vector<int16_t> gridColumns;
  std::vector<std::vector<QString>> grid;  // by column, top to bottom
  for (int16_t x = -20; x <= 540; x = static_cast<int16_t>(x + 40)) {
    const bool underPanel = x >= panelLeft && x - widestValue <= panelRight;
    std::vector<QString> column;
    for (LoopIndex = 10; LoopIndex <= 200; LoopIndex = static_cast<int16_t>(LoopIndex + 10)) {
      Randomize();
      column.push_back(ValueText(CInt(RangeMax * nextRandom())));
    }
    if (underPanel) continue;
    gridColumns.push_back(x);
    grid.push_back(std::move(column));
  }
  // The values are whole numbers, RangeMax x r rounded: a range typed with a fraction past the
  // keys (98.7654321) gives values up to the whole number it rounds to (99), which the page
  // states, classes and scales its axis to, rather than the typed range that its values pass.
  const int16_t range = std::max(CInt(RangeMax), int16_t{0});
  // What the values are is read before the box plot of them (its lines follow on from this one).
  DrawReadLine(
      [&] {
        PrintText(120, 230, QStringLiteral("Total of 1000 random values between 0 and ") + ValueText(range),
                  9, 8, Regular);
      },
      true);
  std::vector<int16_t> values;
  for (int i = 1; i <= 1000; ++i) values.push_back(CInt(RangeMax * nextRandom()));
  std::sort(values.begin(), values.end());
  std::copy(values.begin(), values.end(), DataValues.begin() + 1);

  // Every value lies in one class, and the bell the counts are shaped into shares out exactly
  // the thousand values the page states.
  constexpr int32_t valueCount = 1000;
  const ClassBounds classes = ClassesOfRange(range);
  const std::vector<int32_t> shaped = ShapeIntoBell(CountInClasses(values, classes), valueCount);
  ClassLower.fill(0);
  ClassUpper.fill(0);
  Frequencies.fill(0);
  CumulativeFrequency.fill(0);
  int32_t total = 0;
  for (std::size_t j = 0; j < shaped.size(); ++j) {
    ClassLower[j + 1] = classes.lower[j];
    ClassUpper[j + 1] = classes.upper[j];
    Frequencies[j + 1] = static_cast<int16_t>(shaped[j]);
    total += shaped[j];
    CumulativeFrequency[j + 1] = static_cast<int16_t>(total);
  }
  // The box plot of the values the polygon draws: read off it, its quartiles stand where the
  // polygon reaches a quarter, a half and three quarters of the values.
  drawBoxPlot(BoxPlotOfClasses(classes, shaped));
  drawCumulativePolygon(classes, range);
  const auto polygonOrigin = OriginX;
  OriginX = gridOrigin;
  for (std::size_t row = 0; !grid.empty() && row < grid.front().size(); ++row)
    DrawReadLine([&] {
      for (std::size_t c = 0; c < grid.size(); ++c)
        PrintTextRight(gridColumns[c], static_cast<int16_t>(10 * row + 10), grid[c][row], 8, 8, Regular);
    });
  OriginX = polygonOrigin;
  drawClassTable(shaped.size());
}

void DataAnalysis::drawBoxPlot(const std::array<int16_t, 5>& values) {
  // Lowest, lower quartile, median, upper quartile, highest; the median stands at MedianX. Five
  // values adding up to 0 collapse onto the median line, which a quartile's label keeps
  // MedianClear off.
  constexpr float MedianX = 230;
  constexpr double MedianClear = 2;
  const std::array<int16_t, 5> at = BoxPlotPositions(values).value_or(std::array<int16_t, 5>{});
  const auto text = [&values](std::size_t i, const char* word) {
    return QString::fromLatin1(word) + QLatin1Char(' ') + ValueText(values[i]);
  };
  const auto width = [](const QString& label) { return static_cast<double>(SubSupWidth(label, 7, Regular)); };
  const QString lowest = text(0, "Lowest value"), lower = text(1, "Lower Quartile"),
                median = text(2, "Median"), upper = text(3, "Upper Quartile"),
                highest = text(4, "Highest value");
  // Many equal values give the five a large scale: the plot shrinks about the median's line as
  // far as its ends need to keep their labels on the page, an end's label centred under its
  // tick or a quartile's label beside it.
  const double leftRoom = MedianX - (5 - OriginX) - std::max(width(lowest) / 2, width(lower) + 2),
               rightRoom = PageRight() - MedianX - std::max(width(highest) / 2, width(upper) + 2);
  const double shrink = std::min(ShrinkToFit(leftRoom, at[2] - at[0]), ShrinkToFit(rightRoom, at[4] - at[2]));
  const auto X = [&](std::size_t i) { return static_cast<float>(MedianX + shrink * (at[i] - at[2])); };
  const auto length = [&](std::size_t from, std::size_t to) { return X(to) - X(from); };
  const double medianLeft = MedianX - width(median) / 2, medianRight = MedianX + width(median) / 2;
  enum class Side { Left, Right };
  // An end's label centred under its tick, kept on its side of the median's label.
  const auto endLabel = [&](float x, const QString& words, Side side) {
    const double w = width(words);
    const double from =
        side == Side::Left ? std::min(x - w / 2, medianLeft - 6 - w) : std::max(x - w / 2, medianRight + 6);
    DrawReadLine([&] { PrintText(static_cast<int16_t>(std::floor(from)), 303, words, 8, 7, Regular); });
  };
  // A quartile's label centred under its side of the box, kept off the median's line and off
  // the end's tick, which reaches down past it: between the two where it fits, else beyond the tick.
  const auto quartileLabel = [&](float x, float tick, const QString& words, Side side) {
    const double w = width(words);
    const double leftOfMedian = MedianX - MedianClear, rightOfMedian = MedianX + MedianClear;
    double from =
        side == Side::Left ? std::min(x - w / 2, leftOfMedian - w) : std::max(x - w / 2, rightOfMedian);
    if (from < tick + 2 && from + w > tick - 2) {
      if (side == Side::Left)
        from = tick + 2 + w <= leftOfMedian ? tick + 2 : tick - 2 - w;
      else
        from = tick - 2 - w >= rightOfMedian ? tick - 2 - w : tick + 2;
    }
    DrawReadLine([&] { PrintText(static_cast<int16_t>(std::floor(from)), 293, words, 8, 7, Regular); });
  };
  // Its labels are read from the lowest value to the highest, under the plot's name.
  DrawReadLine([] { PrintText(-50, 235, QStringLiteral("Box Plot diagram"), 2, 8, Regular, LineUnderline); });
  DrawLine(0, X(1), 270, 0, length(1, 0), 0, 2, BoxKind::Line);
  DrawLine(0, X(0), 260, 0, 0, 40, 8, BoxKind::Line);
  endLabel(X(0), lowest, Side::Left);
  DrawLine(0, X(1), 250, 0, length(1, 3), 40, 2, BoxKind::Outline);
  quartileLabel(X(1), X(0), lower, Side::Left);
  DrawLine(2, MedianX, 300, 0, 0, -55, 8, BoxKind::Line);
  DrawReadLine([&] { PrintText(static_cast<int16_t>(std::floor(medianLeft)), 303, median, 8, 7, Regular); });
  DrawLine(0, X(3), 270, 0, length(3, 4), 0, 2, BoxKind::Line);
  quartileLabel(X(3), X(4), upper, Side::Right);
  DrawLine(0, X(4), 260, 0, 0, 40, 8, BoxKind::Line);
  endLabel(X(4), highest, Side::Right);
}

void DataAnalysis::drawClassTable(std::size_t classCount) {
  beginCalcPage();
  PrintText(10, 25, QStringLiteral("Class Interval."), 1, 8, Regular);
  PrintText(140, 25, QStringLiteral("Frequency."), 9, 8, Regular);
  PrintText(240, 25, QStringLiteral("Cumulative Frequency."), 2, 8, Regular);
  for (std::size_t i = 1; i <= classCount; ++i) {
    const auto y = static_cast<int16_t>(12 * i + 35);
    const QString f = ValueText(Frequencies[i]);
    PrintTextRight(65, y, ValueText(ClassLower[i]) + QStringLiteral(" to "), 1, 8, Regular);
    PrintTextRight(110, y, ValueText(ClassUpper[i]), 1, 8, Regular);
    PrintTextRight(180, y, f, 9, 8, Regular);
    PrintTextRight(270, y, f + QStringLiteral(" + "), 4, 8, Regular);
    PrintTextRight(315, y, ValueText(CumulativeFrequency[i - 1]), 4, 8, Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      PrintText(*x, y, QStringLiteral(" = "), 4, 8, Regular);
    PrintTextRight(375, y, ValueText(CumulativeFrequency[i]), 2, 8, Regular);
  }
}

void DataAnalysis::drawCumulativePolygon(const ClassBounds& classes, int16_t range) {
  OriginX = 65;
  DrawBox(128, 7, 300, 210, 8, BoxKind::Filled);
  DrawLine(0, 125, 5, 0, 300, 210, static_cast<int32_t>(0x8000000F), BoxKind::Filled);
  DrawLine(0, 200, 195, -1, 400, 195, 0, BoxKind::Line);
  DrawLine(0, 200, 195, -1, 200, 25, 0, BoxKind::Line);
  // Read as a teacher reads a chart: its title, the upright scale's name and its labels from
  // the top down, then the base's labels and their name.
  constexpr float axisTop = 40;
  const std::size_t count = classes.upper.size();
  const int16_t total = count == 0 ? 0 : CumulativeFrequency[count];
  DrawReadLine([] { PrintText(137, 10, QStringLiteral("Cumulative Frequency Polygon."), 4, 8, Regular); });
  // The axis title stands left of the axis, within the panel.
  DrawReadLine([] { PrintText(127, 100, QStringLiteral("Cumulative"), 2, 8, Regular); });
  DrawReadLine([] { PrintText(127, 115, QStringLiteral("Frequency."), 2, 8, Regular); });
  if (total != 0)
    DrawReadLine(
        [&] { PrintTextRight(197, static_cast<int16_t>(axisTop - 5), ValueText(total), 2, 8, Regular); });
  DrawReadLine([] { PrintText(188, 193, QStringLiteral("0"), 2, 8, Regular); });
  DrawReadLine([&] {
    PrintText(202, 197, QStringLiteral("0"), 1, 8, Regular);
    PrintText(380, 197, ValueText(range), 1, 8, Regular);
  });
  DrawReadLine([] { PrintText(250, 200, QStringLiteral("Statistical Values"), 1, 8, Regular); });
  if (total == 0) return;
  // Each class's cumulative frequency stands over its upper bound on the axis of values, the
  // last (the total the axis is labelled with) at the axis's top.
  const double vy = (195 - axisTop) / total;
  const auto pointX = [&](std::size_t j) {
    return static_cast<float>(range == 0 ? 200 : 200 + 200.0 * classes.upper[j - 1] / range);
  };
  const auto height = [&](std::size_t j) { return static_cast<float>(195 - CumulativeFrequency[j] * vy); };
  DrawLine(0, 200, 195, -1, pointX(1), height(1), 13, BoxKind::Line);
  for (std::size_t j = 2; j <= count; ++j) DrawLine(-3, 0, 0, 0, pointX(j), height(j), 12, BoxKind::Line);
  for (std::size_t j = 1; j <= count; ++j) DrawDot3(CInt(pointX(j)), CInt(height(j)), 12);
}

}  // namespace zv
