#include "topics/statistics/DataAnalysis.h"

// The frequency distribution with its three averages, and the pie chart.

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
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

// A slice's angle to the nearest degree (a half up), as it is worked from its value.
QString DegreesText(double degrees) { return ValueText(Int(degrees + 0.5)) + DegreeSign(); }

// A slice's label at the tip of its line from the pie's centre (450, 120), the pie drawn: centred
// under the tip where it is clear of the texts on the page (the labels placed before it among
// them), else moved on outwards along the line to the first clear place on the page, else at the
// nearest clear place round the tip, clear of the pie's outline. `placer` holds the page's part
// for the labels and reads no line drawn.
void printSliceLabel(const LabelPlacer& placer, QPointF tip, const QString& text) {
  const QSizeF size = LabelSize(text, 8, Regular);
  const QPointF centre(450, 120);
  const QPointF along =
      (tip - centre) / std::max(1.0, std::hypot(tip.x() - centre.x(), tip.y() - centre.y()));
  const QRectF box(tip.x() - size.width() / 2, tip.y(), size.width(), size.height());
  if (const std::optional<QRectF> at = placer.clearAlong(box, along * 10.0)) {
    PrintTextCentred(CInt(at->center().x()), CInt(at->top()), text, 0, 8, Regular);
    return;
  }
  LabelPlacer round = placer;
  round.addLines(ArcLines(centre, 120, 0, 0, ScaleY));
  round.place(tip, DirectionTo(centre, tip), size.height(), text, 0, 8, Regular);
}

}  // namespace

void DataAnalysis::newDataSet() {
  Randomize();
  std::vector<int16_t> values;
  for (int i = 1; i <= 100; ++i) {
    // 0 to 9, the two ends half as likely as the others.
    DataValues[static_cast<std::size_t>(i)] = CInt(9 * nextRandom());
    values.push_back(DataValues[static_cast<std::size_t>(i)]);
  }
  const std::array<int16_t, 10> counts = CountFrequencies(values);
  std::copy(counts.begin(), counts.end(), Frequencies.begin());
}

void DataAnalysis::FrequencyDistributionPage() {
  Calcbox->setHeightPx(250);
  if (OutputBox)
    OutputBox->setToolTipText(QStringLiteral("Click 'Calculations Toolbar' button for each method."));
  setTriggerCaption(0, QStringLiteral("Random Values"));
  setTriggerCaption(1, Stage == 1   ? QStringLiteral("Calculate Median")
                       : Stage == 2 ? QStringLiteral("Calculate Mode")
                                    : QStringLiteral("Calculate Mean"));
  std::array<int16_t, 10> counts{};
  std::copy(Frequencies.begin(), Frequencies.begin() + 10, counts.begin());
  const FrequencySummary s = SummariseFrequencies(counts);

  for (int16_t k = 1; k <= 3; ++k) DrawDot2(-30, static_cast<int16_t>(230 + 25 * k), Stage == k ? 4 : 15);
  DrawBox(10, 203, 440, 30, 3, BoxKind::Filled);
  DrawBox(10, 203, 440, 30, 11, BoxKind::Outline);
  PrintText(25, 205, QStringLiteral("Values (x)"), 14, 8, Bold);
  PrintText(25, 220, QStringLiteral("Frequency (f)"), 10, 8, Bold);
  // The chart is read as a teacher reads it: its title, the scale under its name from the top
  // down, then the values along the base and their name (the scale's name was read on the row of
  // its 10).
  DrawReadLine([] { PrintText(330, 20, QStringLiteral("Random Data Values 0 - 9"), 12, 8, Bold); }, true);
  // The scale's title ends clear of its numbers.
  DrawReadLine([] { PrintTextRight(250, 100, QStringLiteral("Frequency (f)"), 0, 8, Regular); });
  for (int16_t i = 1; i <= 11; ++i)
    DrawReadLine([&] {
      PrintTextRight(270, static_cast<int16_t>(10 * i + 40), ValueText(22 - 2 * i), 0, 6, Regular);
      DrawLine(0, 280, 10 * i + 45, 0, 250, 0, 7, BoxKind::Line);
    });
  DrawReadLine([&] {
    for (int16_t v = 0; v <= 9; ++v) {
      PrintText(static_cast<int16_t>(20 * v + 305), 160, ValueText(v), 0, 6, Regular);
      DrawLine(0, 20 * v + 300, 155, 0, 15, -5.0f * counts[static_cast<std::size_t>(v)], 12, BoxKind::Filled);
    }
  });
  DrawReadLine([] { PrintText(370, 170, QStringLiteral("Values (x)"), 0, 8, Regular); });
  // The table's columns start clear of its row titles.
  for (int16_t v = 0; v <= 9; ++v) {
    PrintTextRight(static_cast<int16_t>(30 * v + 145), 205, ValueText(v), 14, 8, Bold);
    PrintTextRight(static_cast<int16_t>(30 * v + 145), 220, ValueText(counts[static_cast<std::size_t>(v)]),
                   10, 8, Bold);
  }
  // Each average is read as its definition, then its value: the two stand on one row, and read
  // as one line they ran the formula into "Mean = 434/100".
  const QString times = QStringLiteral(" ") + MultiplySign();
  DrawReadLine(
      [&] {
        PrintFraction(-20, 250, 8, QStringLiteral("Mean"), 6, FlagTrue,
                      QStringLiteral("Sum (x1") + times + QStringLiteral(" f1) + (x2") + times +
                          QStringLiteral(" f2) + ... etc."),
                      QStringLiteral("Sum f1 + f2 + ... etc."), Bold);
      },
      true);
  DrawReadLine([&] {
    PrintFraction(420, 250, 8, QStringLiteral("Mean"), 0, FlagTrue, ValueText(s.sumXF), ValueText(s.sumF),
                  Regular);
    PrintText(PenXAfter(10), 250, QStringLiteral(" = ") + SingleText(s.mean), 0, 8, Regular);
  });
  DrawReadLine([] { PrintText(-20, 275, QStringLiteral("Median = Middle value of a set."), 6, 8, Bold); });
  // The median is the middle of the hundred sorted values, as the page defines it (it wrote the
  // estimate from the mean and the mode, which the working gives only as an estimate).
  std::sort(DataValues.begin() + 1, DataValues.begin() + 101);
  DrawReadLine([&] {
    PrintText(420, 275, QStringLiteral("Median = ") + PlainText((DataValues[50] + DataValues[51]) / 2.0), 0,
              8, Regular);
  });
  DrawReadLine(
      [] { PrintText(-20, 300, QStringLiteral("Mode = Most frequently occurring number."), 6, 8, Bold); });
  // Values that share the highest frequency are all modes.
  DrawReadLine([&] { PrintText(420, 300, QStringLiteral("Mode = ") + ModesText(s.modes), 0, 8, Regular); });

  beginCalcPage();
  if (Stage == 1) drawMeanWorking(s.sumX, s.sumF, s.sumXF, s.mean);
  if (Stage == 2) drawMedianWorking(s);
  if (Stage == 3) drawModeWorking(s.modes);
}

void DataAnalysis::drawMeanWorking(int32_t sumX, int32_t sumF, int32_t sumXF, double mean) {
  CalcLine(10, 15, QStringLiteral("Arithmetic Mean."));
  CalcLine(10, 32,
           QStringLiteral("Values x        Frequency         Values ") + MultiplySign() +
               QStringLiteral(" Frequency"));
  for (int16_t v = 0; v <= 9; ++v) {
    const int16_t f = Frequencies[static_cast<std::size_t>(v)];
    const auto row = static_cast<int16_t>(12 * v + 52);
    PrintTextRight(40, row, ValueText(v), 9, 8, Regular);
    PrintTextRight(122, row, ValueText(f), 9, 8, Regular);
    PrintTextRight(228, row, ValueText(v * f), 9, 8, Regular);
  }
  const std::array<std::pair<int16_t, int32_t>, 3> totals = {{{40, sumX}, {122, sumF}, {228, sumXF}}};
  for (const auto& [x, total] : totals) {
    int16_t width = Regular;
    PrintTextRight(x, 175, ValueText(total), 9, 8, width);
    DrawLine(0, x - width, 175, 0, width, 0, 9, BoxKind::Line);
  }
  PrintFraction(20, 205, 8, QStringLiteral("Arithmetic Mean"), 9, FlagTrue, ValueText(sumXF), ValueText(sumF),
                Regular);
  PrintText(PenXAfter(10), 205, QStringLiteral(" = ") + SingleText(mean), 9, 8, Regular);
}

void DataAnalysis::drawMedianWorking(const FrequencySummary& summary) {
  const auto at = [this](int i) { return DataValues[static_cast<std::size_t>(i)]; };
  CalcLine(10, 5, QStringLiteral("Median: the middle of the sorted data."));
  // The sorted data is read whole, apart from the working beside it: its first row was read on
  // one line with the middle values.
  const std::size_t gridFrom = OutputBox ? OutputBox->log().size() : 0;
  CalcLine(260, 15, QStringLiteral("Sorted Data."));
  for (int16_t c = 0; c <= 9; ++c)
    for (int16_t k = 0; k <= 9; ++k)
      CalcLine(static_cast<int16_t>(201 + 20 * c), static_cast<int16_t>(32 + 12 * k),
               ValueText(at(10 * c + k + 1)));
  if (OutputBox) MarkReadApart(*OutputBox, gridFrom);
  DrawBox(280, 140, 10, 12, 12, BoxKind::Outline);
  DrawBox(300, 32, 10, 12, 12, BoxKind::Outline);
  const QString a = ValueText(at(50)), b = ValueText(at(51));
  CalcLine(10, 30, QStringLiteral("Middle values: ") + a + QStringLiteral(" and ") + b);
  const QString middle = PlainText((at(50) + at(51)) / 2.0);
  PrintFraction(10, 60, 8, QStringLiteral("Average"), 9, FlagTrue, a + QStringLiteral(" + ") + b,
                QStringLiteral("2"), Regular);
  CalcLine(PenXAfter(10), 60, QStringLiteral(" = ") + middle);
  CalcLine(10, 85, QStringLiteral("Median = ") + middle);
  CalcLine(10, 160, QStringLiteral("Estimated from a moderately skewed distribution:"));
  PrintFraction(10, 190, 8, QStringLiteral("Median"), 9, FlagTrue,
                QStringLiteral("Mode + (2 ") + MultiplySign() + QStringLiteral(" Mean)"), QStringLiteral("3"),
                Regular);
  // The estimate stands on one mode: data with several has none to put in.
  if (summary.modes.size() > 1) {
    CalcLine(10, 220,
             QStringLiteral("No estimate: the data has more than one mode (") + ModesText(summary.modes) +
                 QStringLiteral(")."));
    return;
  }
  PrintFraction(10, 220, 8, QString(), 9, FlagTrue,
                ValueText(summary.mode) + QStringLiteral(" + (2 ") + MultiplySign() + QStringLiteral(" ") +
                    SingleText(summary.mean) + QStringLiteral(")"),
                QStringLiteral("3"), Regular);
  // The estimate worked from the mean as written: "≈" where its two decimals only round it.
  const QString estimate = ValueText(summary.medianEstimate);
  const long double worked = (summary.mode + 2.0L * summary.mean) / 3;
  CalcLine(PenXAfter(10), 220, ResultSign(worked, estimate).mid(1) + estimate);
}

void DataAnalysis::drawModeWorking(const std::vector<int16_t>& modes) {
  CalcLine(10, 15, QStringLiteral("Mode."));
  CalcLine(10, 35, QStringLiteral("Value  Frequency."));
  for (int16_t v = 0; v <= 9; ++v) {
    const auto row = static_cast<int16_t>(12 * (v + 1) + 52);
    PrintTextRight(30, row, ValueText(v), 9, 8, Regular);
    PrintTextRight(85, row, ValueText(Frequencies[static_cast<std::size_t>(v)]), 9, 8, Regular);
  }
  CalcLine(120, 190, QStringLiteral("Mode = ") + ModesText(modes));
}

void DataAnalysis::PieChartPage() {
  Calcbox->setHeightPx(267);
  setTriggerCaption(0, QStringLiteral("Random Values"));
  Randomize();
  std::vector<int16_t> values;
  int32_t total = 0;
  for (int i = 1; i <= 10; ++i) {
    // 1 to 100, all equally likely.
    values.push_back(static_cast<int16_t>(Int(100 * nextRandom() + 1)));
    total += values.back();
  }
  const std::vector<PieSlice> slices = PieSlices(values);
  const std::optional<double> factor = SliceFactor(total);
  if (!factor) return;

  PrintText(-20, 205, QStringLiteral("Total values = ") + ValueText(total), 1, 8, Bold);
  PrintText(120, 205, QStringLiteral("Slice factor") + ResultSign(*factor) + ValueText(*factor), 4, 8, Bold);
  // The legend's heading, above its first line: level with its second it was read as its end.
  PrintText(130, 0, QStringLiteral("Random values 1 to 100."), 5, 8, Bold);
  std::vector<std::pair<QPointF, QString>> labels;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const PieSlice& s = slices[i];
    const auto colour = static_cast<int32_t>(i + 1);
    // A white line from the centre at the middle of the slice; its label stands at its tip.
    DrawVector(0, 450, 120, 140, static_cast<float>(s.start + s.angle / 2), 15, 0);
    const Picture& page = *OutputBox;
    const auto x = Derive<int16_t>([&] { return toInt16(page.currentX() - OriginX); });
    const auto y = Derive<int16_t>([&] { return toInt16(page.currentY()); });
    if (x && y) labels.emplace_back(QPointF(*x, *y), DegreesText(s.angle));
    DrawCircle(-4, 450, 120, 120, colour, static_cast<float>(s.arcStart * RadiansPerDegree),
               static_cast<float>(s.end * RadiansPerDegree), 1);
  }
  // The labels on the page, above the slice factor's fraction.
  const LabelPlacer placer(QRectF(-OriginX, 0, PageRight() + OriginX, 250), 2.0, DrawLogSize());
  // Read slice by slice, as the legend lists them, not as they stand round the pie.
  bool first = true;
  for (const auto& label : labels) {
    DrawReadLine([&] { printSliceLabel(placer, label.first, label.second); }, first);
    first = false;
  }
  // Each legend line in black beside a box of its slice's colour: the light colours (the
  // seventh slice's light grey) cannot be read as text on the white page.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto colour = static_cast<int32_t>(i + 1);
    const auto y = static_cast<int16_t>(15 * colour);
    DrawBox(10, y, 10, 7, colour, BoxKind::Filled);
    // The value right-aligned short of the angle's letter, so that "100" keeps apart from it.
    PrintTextRight(54, y, ValueText(values[i]), 0, 8, Regular);
    // A slice's angle to the whole degree: "≈" where that rounds it.
    const QString angle = DegreesText(slices[i].angle);
    PrintText(60, y, AngleLetter() + ResultSign(slices[i].angle, angle) + angle, 0, 8, Regular);
  }
  PrintFraction(20, 260, 8, QStringLiteral("Slice factor"), 2, FlagTrue, QStringLiteral("360") + DegreeSign(),
                QStringLiteral("Total of all values"), Bold);
  PrintText(20, 285,
            QStringLiteral("Individual slice angle ") + AngleLetter() + QStringLiteral(" = slice value ") +
                MultiplySign() + QStringLiteral(" slice factor"),
            2, 8, Bold);
  PieChartWorking(values, total, *factor);
}

void DataAnalysis::PieChartWorking(const std::vector<int16_t>& values, int32_t total, double factor) {
  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Slice factor"), 9, FlagTrue, QStringLiteral("360") + DegreeSign(),
                ValueText(total), Regular);
  CalcLine(PenXAfter(10), 25, ResultSign(factor) + ValueText(factor));
  CalcLine(50, 50, QStringLiteral("Individual slice angles "));
  // Each row multiplies by the factor as it writes it, to four decimals: at two, 76 x 0.73 would
  // be written 56 degrees where it makes 55.48.
  const double rowFactor = Round(factor, 4);
  double writtenSum = 0;
  bool rounded = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto row = static_cast<int16_t>(13 * (i + 1) + 60);
    const double worked = values[i] * rowFactor;
    const QString angle = DegreesText(worked);
    const QString sign = ResultSign(worked, angle);
    rounded = rounded || sign != QStringLiteral(" = ");
    writtenSum += Int(worked + 0.5);
    PrintTextRight(70, row, ValueText(values[i]), 9, 8, Regular);
    CalcLine(80, row, MultiplySign() + QStringLiteral(" ") + TypedValueText(rowFactor) + sign);
    PrintTextRight(185, row, angle, 9, 8, Regular);
  }
  // Rounded angles need not add to the 360° the slices make: said where they are summed.
  if (rounded) {
    CalcLine(10, 215, QStringLiteral("The angles are rounded to the whole degree:"));
    CalcLine(
        10, 230,
        QStringLiteral("they add to ") + ValueText(writtenSum) + DegreeSign() +
            (writtenSum == 360 ? QStringLiteral(".")
                               : QStringLiteral(", the slices to 360") + DegreeSign() + QStringLiteral(".")));
  }
}

}  // namespace zv
