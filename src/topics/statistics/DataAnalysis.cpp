#include "topics/statistics/DataAnalysis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/CalcForm.h"
#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageDrawing.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"
#include "topics/statistics/StatisticsWorking.h"

namespace zv {

namespace {

enum SubTopicIndex : int32_t {
  FrequencyTopic = 0,
  StandardDeviationTopic = 1,
  PieChartTopic = 2,
  ProbabilityTreeTopic = 3,
  AdditionLawTopic = 4,
  MultiplicationLawTopic = 5,
  QuartilesTopic = 6,
  CumulativeFrequencyTopic = 7,
  EvenDistributionTopic = 8,
  SamplingTopic = 9,
  CorrelationTopic = 10,
  MovingAverageTopic = 11,
  SeasonalityTopic = 12,
};

// The end of the window caption for each sub-topic.
const std::array<const char*, 13> Titles = {
    "Frequency Distribution.",
    "Standard Deviation.",
    "Pie Chart.",
    "Probability Tree.",
    "Probability Addition Law.",
    "Probability Multiplication Law.",
    "Quartiles.",
    "Cumulative Frequency, Box Plot.",
    "Continuous Even Distribution.",
    "Sampling Theory.",
    "Correlation Analysis.",
    "Moving Average.",
    "Seasonality.",
};

// What opening a sub-topic does beyond its row of the sub-topic table: the values it sets
// and whether it presses the first extra button once (a new data set or chart).
struct Opening {
  int16_t stage = 0;  // Stage on opening; 0 leaves it at its default
  bool newScore = false;
  bool newFractions = false;
  bool pressFirst = false;
};
const std::array<Opening, 13> Openings = {{
    {1, false, false, true},   // frequency distribution: the mean, and a new data set
    {},                        // standard deviation
    {0, false, false, true},   // pie chart: a new chart
    {3, false, false, false},  // probability tree: three coins
    {},                        // addition law
    {0, true, false, false},   // multiplication law: no throws yet
    {},                        // quartiles
    {},                        // cumulative frequency
    {0, false, true, false},   // even distribution: new raw fractions
    {},                        // sampling
    {},                        // correlation
    {},                        // moving average
    {},                        // seasonality
}};

// The vertical scale of the page, which the pointer game draws with between redraws too.
constexpr float PageScaleY = 1.28f;

// The ring of the addition-law game: ball k's position and the pointer angle that picks it.
struct RingPlace {
  int16_t x, y, angle;
};
const std::array<RingPlace, 9> Ring = {{
    {0, 0, -1},
    {135, 125, 180},
    {365, 125, 0},
    {250, 35, 90},
    {250, 215, 270},
    {165, 190, 225},
    {165, 60, 135},
    {335, 190, 315},
    {335, 60, 45},
}};
// The ring's centre as the pointer game draws it (the page lies 65 units right).
constexpr int16_t PointerCentreX = 315, PointerCentreY = 125, PointerRadius = 92;

// The ball the pointer stops on at `angle`; 0 for an angle that picks none.
int16_t BallAtAngle(int16_t angle) {
  for (int16_t k = 1; k <= 8; ++k)
    if (Ring[static_cast<std::size_t>(k)].angle == angle) return k;
  return 0;
}

// The left ends of the dice of a throw of 2 to 6 (a single die stands at 50).
constexpr std::array<int16_t, 6> DiceX = {25, 100, 175, 250, 323, 396};

// The next random number as the pages use it, uniform in [0, 1).
double NextRandom() { return static_cast<double>(Rnd()); }

QString DegreesText(double degrees) { return ValueText(Int(degrees)) + DegreeSign(); }

// A typed number of dice or dice value as it is taken: no dice, or a value that rounds to
// none, is taken as one before the limits apply.
double DiceEntry(int16_t index, double typed) {
  const double size = std::fabs(typed);
  const bool none = index == 0 ? size == 0 : std::nearbyint(size) < 1;
  return none ? 1.0 : typed;
}

}  // namespace

DataAnalysis::DataAnalysis()
    : TopicWindow(QStringLiteral("DataAnalysis"), QStringLiteral("DATA ANALYSIS"), Slot) {
  createInputs(3);
  createTriggers(3);
}

const SubTopicTable& DataAnalysis::SubTopics() const {
  using D = DataAnalysis;
  const QString integer = QStringLiteral("Positive Integer No."), decimal = QStringLiteral("Decimal No."),
                positiveDecimal = QStringLiteral("Positive Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr int16_t withGraph = tools | ToolGraph;
  // The dice: the magnitude, at most 6 (none is taken as one, DiceEntry). A dice value past the
  // 16-bit range keeps the value it had.
  const InputLimit dice = MagnitudeAtMost(6);
  static const SubTopicTable table = {{
      SubTopicRow{tools, {"Random Values", "Calculate Median"}, {}, 60},
      SubTopicRow{tools, {"Random Values"}, {}, 60},
      SubTopicRow{tools, {"Random Values"}, {}, 75},
      SubTopicRow{tools, {"Toss Coins", "One Coin"}, {}, 65},
      SubTopicRow{tools, {"Pointer", "New Balls"}, {}, 65},
      SubTopicRow{tools,
                  {"Throw Dice", "Reset Score"},
                  {{"No. Dice 1-6", &D::DiceCount, 2, integer, LabelForm::Value, dice},
                   {"Dice Value", &D::DiceValue, 1, integer, LabelForm::Value, KeepOld(dice)}},
                  100},
      SubTopicRow{
          tools,
          {"Arrange Values"},
          {{"Min range", &D::RangeMin, 25, integer, LabelForm::Value, Magnitude(AtMostOf(&D::RangeMax))},
           {"Max range", &D::RangeMax, 480, integer, LabelForm::Value, MagnitudeAtMost(999)}},
          50},
      SubTopicRow{tools,
                  {"New Values"},
                  {{"Select Range", &D::RangeMax, 480, integer, LabelForm::Value, MagnitudeAtMost(999)}},
                  100},
      SubTopicRow{tools,
                  {"Random Values", "Rounded Values"},
                  {{"Lower Value", &D::LowerValue, -25, decimal, LabelForm::Value, AtMost(50)},
                   {"Upper Value", &D::UpperValue, 50, decimal, LabelForm::Value, AtMost(50)}},
                  100},
      SubTopicRow{tools,
                  {"New Values"},
                  {{"No. Values", &D::ValueCount, 24, integer, LabelForm::Value, Between(5, 24)},
                   {"Tolerance", &D::Tolerance, 0.8, positiveDecimal, LabelForm::Value, Between(0.3, 1)}},
                  30},
      SubTopicRow{tools,
                  {"New Values", "Show Scatter"},
                  {{"No. Values", &D::ValueCount, 5, integer, LabelForm::Value, Between(5, 24)}},
                  65},
      SubTopicRow{withGraph,
                  {"New Values"},
                  {{"Weeks", &D::WeekCount, 20, integer, LabelForm::Value,
                    AtMost(50).then(AtLeastOf(&D::PointCount, 10))},
                   {"No points", &D::PointCount, 5, integer, LabelForm::Value,
                    AtMostOf(&D::WeekCount).then(AtLeast(5))}},
                  20},
      SubTopicRow{withGraph,
                  {"Random Values"},
                  {{"No. Quarters", &D::QuarterCount, 12, integer, LabelForm::Value, Between(4, 16)}},
                  0},
  }};
  return table;
}

// --- Opening and the window's events ---

void DataAnalysis::StartValues() { newPairs(); }

void DataAnalysis::SetDefaults() {
  TopicWindow::SetDefaults();
  ValuesArranged = false;
  Stage = 0;
  ShowScatter = false;
  // 1 to 6, the two ends half as likely as the others.
  DiceValue = CInt(5 * NextRandom() + 1);
}

void DataAnalysis::SetUpSubTopic(int32_t subTopic) {
  Step([] { WindowRegistry::instance().unload<Plotform>(); });
  Step([this] { Picture1->picture().setBackColor(ColourFromNumber(15)); });
  NewQuartileData = true;
  TopicWindow::SetUpSubTopic(subTopic);
  openSubTopic(subTopic);
}

void DataAnalysis::openSubTopic(int32_t subTopic) {
  if (subTopic < 0 || subTopic >= static_cast<int32_t>(Openings.size())) return;
  const Opening& o = Openings[static_cast<std::size_t>(subTopic)];
  if (o.stage != 0) Stage = o.stage;
  if (o.newScore) {
    DiceSuccesses = 0;
    DiceThrows = 0;
  }
  if (o.newFractions) newEvenFractions();
  if (o.pressFirst) Trigger_Click(0);
}

void DataAnalysis::Picture1_Click() {
  TopicWindow::Picture1_Click();
  if (auto* chart = WindowRegistry::instance().find<Plotform>()) Step([chart] { chart->hideWindow(); });
}

void DataAnalysis::TakeInput(int32_t subTopic, int16_t index, double value) {
  const bool dice = subTopic == MultiplicationLawTopic;
  const double taken = dice ? DiceEntry(index, value) : value;
  TopicWindow::TakeInput(subTopic, index, taken);
  // The label shows the one die or the one taken for none (or for a text that is no number).
  if (dice && taken != value) showInLabel(index, ValueText(index == 0 ? DiceCount : DiceValue));
  if (dice) {
    // A new number of dice or value to throw starts the score again.
    DiceSuccesses = 0;
    DiceThrows = 0;
  } else if (subTopic == QuartilesTopic) {
    ValuesArranged = false;
    NewQuartileData = true;
  }
}

void DataAnalysis::Trigger_Click(int16_t index) {
  Step([] { Form<CalcForm>().hideWindow(); });
  const bool first = index == 0;
  switch (currentSubTopic()) {
    case FrequencyTopic:
      if (first)
        newDataSet();
      else
        advanceStage();
      break;
    case ProbabilityTreeTopic:
      if (!first) advanceStage();
      break;
    case AdditionLawTopic:
      if (first) {
        spinPointer();
        return;
      }
      newGame();
      break;
    case MultiplicationLawTopic:
      if (!first) {
        ResetScore = true;
        DiceSuccesses = 0;
      }
      break;
    case QuartilesTopic:
      if (!first) return;
      NewQuartileData = !NewQuartileData;
      break;
    case EvenDistributionTopic:
      if (first)
        newEvenFractions();
      else
        ShowRounded = !ShowRounded;
      break;
    case CorrelationTopic:
      if (first)
        newPairs();
      else
        ShowScatter = !ShowScatter;
      break;
    default:
      // The other pages draw new random data themselves on every redraw.
      break;
  }
  results();
}

void DataAnalysis::advanceStage() {
  if (Stage > 2) Stage = 0;
  ++Stage;
}

void DataAnalysis::newDataSet() {
  Randomize();
  std::vector<int16_t> values;
  for (int i = 1; i <= 100; ++i) {
    // 0 to 9, the two ends half as likely as the others.
    DataValues[static_cast<std::size_t>(i)] = CInt(9 * NextRandom());
    values.push_back(DataValues[static_cast<std::size_t>(i)]);
  }
  const std::array<int16_t, 10> counts = CountFrequencies(values);
  std::copy(counts.begin(), counts.end(), Frequencies.begin());
}

void DataAnalysis::newPairs() {
  Randomize();
  for (int i = 1; i <= 24; ++i)
    ValuesX[static_cast<std::size_t>(i)] = Round(static_cast<float>(10 * Rnd() + i), 2);
  Randomize();
  for (int i = 1; i <= 24; ++i)
    ValuesY[static_cast<std::size_t>(i)] = Round(static_cast<float>(10 * Rnd() + i), 2);
}

void DataAnalysis::newEvenFractions() {
  Randomize();
  for (LoopIndex = 1; LoopIndex <= 20; ++LoopIndex)
    EvenFractions[static_cast<std::size_t>(LoopIndex)] = NextRandom();
}

// --- The pointer game ---

void DataAnalysis::spinPointer() {
  if (SpinCount >= 8) {
    // The game is over: only "New Balls" is offered again.
    ShowTriggers(*this, true, true, false);
    return;
  }
  ++SpinCount;
  // The spin draws onto the page between redraws, in the page's origin and scale, whatever
  // another window's redraw has left.
  drawOnPage(*this, Picture1->picture(), PageFrame{0, PageScaleY}, [this] {
    DrawCircle(-2, PointerCentreX, PointerCentreY, PointerRadius, 15, 0, 0, 1);
    PointerSegment = BallAtAngle(PointerAngle);
    if (PointerSegment == 0) return;
    DrawVector(12, PointerCentreX, PointerCentreY, CInt(PointerRadius - Zoom), PointerAngle, 6, FlagTrue);
    const bool hit = BallColour[static_cast<std::size_t>(PointerSegment)] == 1;
    if (hit) ++PointerScore;
    PrintText(20, static_cast<int16_t>(13 * SpinCount + 15),
              hit ? QStringLiteral("Hit.") : QStringLiteral("Miss."), hit ? 4 : 1, 8, Regular);
    Randomize();
    PointerAngle = static_cast<int16_t>(45 * Int(8 * NextRandom()));
    DrawBox(370, 225, 250, 25, 15, BoxKind::Filled);
    const QString score = ValueText(PointerScore);
    PrintFraction(380, 230, 8, QStringLiteral("Actual Score"), 9, FlagTrue, score, QStringLiteral("8"), Bold);
    if (const auto reduced = LowestTerms(PointerScore, 8))
      PrintFraction(PenXAfter(10), 230, 8, QString(), 9, FlagTrue, ValueText(reduced->numerator),
                    ValueText(reduced->denominator), Bold);
    PrintText(PenXAfter(10), 230, QStringLiteral(" = ") + PlainText(PointerScore / 8.0), 9, 8, Bold);
  });
}

void DataAnalysis::newGame() {
  SpinCount = 0;
  PointerScore = 0;
  PointerAngle = 0;
  PointerSegment = 0;
  ShowTriggers(*this, true, false, false);
}

// --- Pages ---

void DataAnalysis::WorkedExample(int32_t subTopic) {
  if (subTopic < 0 || subTopic >= static_cast<int32_t>(Titles.size())) return;
  setPageCaption(QString::fromLatin1(Titles[static_cast<std::size_t>(subTopic)]));
  switch (subTopic) {
    case FrequencyTopic:
      FrequencyDistributionPage();
      break;
    case PieChartTopic:
      PieChartPage();
      break;
    case ProbabilityTreeTopic:
      ProbabilityTreePage();
      break;
    case AdditionLawTopic:
      AdditionLawPage();
      break;
    case MultiplicationLawTopic:
      MultiplicationLawPage();
      break;
    default:
      // Standard deviation, quartiles, cumulative frequency, even distribution, sampling,
      // correlation, moving average and seasonality have no page yet.
      break;
  }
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
  PrintText(25, 220, QStringLiteral("Frequency  (f)"), 10, 8, Bold);
  PrintText(330, 20, QStringLiteral("Random Data Values 0 - 9"), 12, 8, Bold);
  PrintText(185, 100, QStringLiteral("Frequency (f)"), 0, 8, Regular);
  PrintText(370, 170, QStringLiteral("Values (x)"), 0, 8, Regular);
  for (int16_t i = 1; i <= 11; ++i) {
    PrintTextRight(270, static_cast<int16_t>(10 * i + 40), ValueText(22 - 2 * i), 0, 6, Regular);
    DrawLine(0, 280, 10 * i + 45, 0, 250, 0, 7, BoxKind::Line);
  }
  for (int16_t v = 0; v <= 9; ++v) {
    const int16_t f = counts[static_cast<std::size_t>(v)];
    PrintText(static_cast<int16_t>(20 * v + 305), 160, ValueText(v), 0, 6, Regular);
    DrawLine(0, 20 * v + 300, 155, 0, 15, -5.0f * f, 12, BoxKind::Filled);
    PrintTextRight(static_cast<int16_t>(30 * v + 130), 205, ValueText(v), 14, 8, Bold);
    PrintTextRight(static_cast<int16_t>(30 * v + 130), 220, ValueText(f), 10, 8, Bold);
  }
  PrintFraction(420, 250, 8, QStringLiteral("Mean"), 0, FlagTrue, ValueText(s.sumXF), ValueText(s.sumF),
                Regular);
  PrintText(PenXAfter(10), 250, QStringLiteral(" = ") + SingleText(s.mean), 0, 8, Regular);
  std::sort(DataValues.begin() + 1, DataValues.begin() + 101);
  PrintText(420, 275, QStringLiteral("Median = ") + ValueText(s.medianEstimate), 0, 8, Regular);
  PrintText(420, 300, QStringLiteral("Mode = ") + ValueText(s.mode), 0, 8, Regular);
  const QString times = QStringLiteral(" ") + MultiplySign();
  PrintFraction(-20, 250, 8, QStringLiteral("Mean "), 6, FlagTrue,
                QStringLiteral("Sum (x1 ") + times + QStringLiteral(" f1) + (x2 ") + times +
                    QStringLiteral(" f2) + ... etc."),
                QStringLiteral("Sum  f1 + f2 + ... etc."), Bold);
  PrintParagraph(-20, 275, 25,
                 {QStringLiteral("Median = Middle value of a set."),
                  QStringLiteral("Mode = Most frequently occurring number.")},
                 6, 8, Bold);

  beginCalcPage();
  if (Stage == 1) drawMeanWorking(s.sumX, s.sumF, s.sumXF, s.mean);
  if (Stage == 2) drawMedianWorking(s.mode, s.mean, s.medianEstimate);
  if (Stage == 3) drawModeWorking(s.mode);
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

void DataAnalysis::drawMedianWorking(int16_t mode, double mean, double medianEstimate) {
  const auto at = [this](int i) { return DataValues[static_cast<std::size_t>(i)]; };
  CalcLine(10, 5, QStringLiteral("Median (data is symmetrical about mean)."));
  CalcLine(260, 15, QStringLiteral("Sorted Data."));
  for (int16_t c = 0; c <= 9; ++c)
    for (int16_t k = 0; k <= 9; ++k)
      CalcLine(static_cast<int16_t>(201 + 20 * c), static_cast<int16_t>(32 + 12 * k),
               ValueText(at(10 * c + k + 1)));
  DrawBox(280, 140, 10, 12, 12, BoxKind::Outline);
  DrawBox(300, 32, 10, 12, 12, BoxKind::Outline);
  const QString a = ValueText(at(50)), b = ValueText(at(51));
  CalcLine(10, 30, QStringLiteral("Middle values.") + a + QStringLiteral(" and ") + b);
  const QString middle = PlainText((at(50) + at(51)) / 2.0);
  PrintFraction(10, 60, 8, QStringLiteral("Average"), 9, FlagTrue, a + QStringLiteral(" + ") + b,
                QStringLiteral("2"), Regular);
  CalcLine(PenXAfter(10), 60, QStringLiteral(" = ") + middle);
  CalcLine(10, 85, QStringLiteral("Median = ") + middle);
  CalcLine(10, 160, QStringLiteral("or when some skew shows in the distribution."));
  PrintFraction(10, 190, 8, QStringLiteral("Median"), 9, FlagTrue,
                QStringLiteral("Mode + (2 ") + MultiplySign() + QStringLiteral(" Mean)"), QStringLiteral("3"),
                Regular);
  PrintFraction(10, 220, 8, QString(), 9, FlagTrue,
                ValueText(mode) + QStringLiteral(" + (2 ") + MultiplySign() + QStringLiteral(" ") +
                    SingleText(mean) + QStringLiteral(")"),
                QStringLiteral("3"), Regular);
  CalcLine(PenXAfter(10), 220, QStringLiteral("= ") + ValueText(medianEstimate));
}

void DataAnalysis::drawModeWorking(int16_t mode) {
  CalcLine(10, 15, QStringLiteral("Mode."));
  CalcLine(10, 35, QStringLiteral("Value  Frequency."));
  for (int16_t v = 0; v <= 9; ++v) {
    const auto row = static_cast<int16_t>(12 * (v + 1) + 52);
    PrintTextRight(30, row, ValueText(v), 9, 8, Regular);
    PrintTextRight(85, row, ValueText(Frequencies[static_cast<std::size_t>(v)]), 9, 8, Regular);
  }
  CalcLine(120, 190, QStringLiteral("Mode = ") + ValueText(mode));
}

void DataAnalysis::PieChartPage() {
  Calcbox->setHeightPx(267);
  setTriggerCaption(0, QStringLiteral("Random Values"));
  Randomize();
  std::vector<int16_t> values;
  int32_t total = 0;
  for (int i = 1; i <= 10; ++i) {
    // 1 to 100, all equally likely.
    values.push_back(static_cast<int16_t>(Int(100 * NextRandom() + 1)));
    total += values.back();
  }
  const std::vector<PieSlice> slices = PieSlices(values);
  const std::optional<double> factor = SliceFactor(total);
  if (!factor) return;

  PrintText(-20, 205, QStringLiteral("Total values = ") + ValueText(total), 1, 8, Bold);
  PrintText(120, 205, QStringLiteral("Slice factor = ") + ValueText(*factor), 4, 8, Bold);
  PrintText(130, 30, QStringLiteral("Random values 1 to 100."), 5, 8, Bold);
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const PieSlice& s = slices[i];
    const auto colour = static_cast<int32_t>(i + 1);
    // A white line from the centre at the middle of the slice; its label stands at its tip.
    DrawVector(0, 450, 120, 140, static_cast<float>(s.start + s.angle / 2), 15, 0);
    const Picture& page = *OutputBox;
    const auto x = Derive<int16_t>([&] { return toInt16(page.currentX() - OriginX); });
    const auto y = Derive<int16_t>([&] { return toInt16(page.currentY()); });
    if (x && y) PrintTextCentred(*x, *y, DegreesText(s.angle), 0, 8, Regular);
    DrawCircle(-4, 450, 120, 120, colour, static_cast<float>(s.arcStart) * 0.017453292f,
               static_cast<float>(s.end) * 0.017453292f, 1);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto colour = static_cast<int32_t>(i + 1);
    const auto y = static_cast<int16_t>(15 * colour);
    DrawBox(10, y, 10, 7, colour, BoxKind::Filled);
    PrintText(35, y, ValueText(values[i]), colour, 8, Regular);
    PrintText(60, y, AngleLetter() + QStringLiteral(" = ") + DegreesText(slices[i].angle), colour, 8,
              Regular);
  }
  PrintFraction(20, 260, 8, QStringLiteral("Slice factor"), 2, FlagTrue, QStringLiteral("360") + DegreeSign(),
                QStringLiteral("Total of all values"), Bold);
  PrintText(20, 285,
            QStringLiteral("Individual slice angle ") + AngleLetter() + QStringLiteral(" = slice value ") +
                MultiplySign() + QStringLiteral(" slice factor"),
            2, 8, Bold);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Slice factor"), 9, FlagTrue, QStringLiteral("360") + DegreeSign(),
                ValueText(total), Regular);
  CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + ValueText(*factor));
  CalcLine(50, 50, QStringLiteral("Individual slice angles "));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto row = static_cast<int16_t>(13 * (i + 1) + 60);
    PrintTextRight(70, row, ValueText(values[i]), 9, 8, Regular);
    CalcLine(80, row, MultiplySign() + QStringLiteral("   ") + ValueText(*factor) + QStringLiteral(" = "));
    PrintTextRight(185, row, DegreesText(slices[i].angle), 9, 8, Regular);
  }
}

void DataAnalysis::ProbabilityTreePage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(0, QStringLiteral("Toss Coins"));
  setTriggerCaption(1, Stage == 1   ? QStringLiteral("Two Coins")
                       : Stage == 2 ? QStringLiteral("Three Coins")
                                    : QStringLiteral("One Coin"));
  struct Outcomes {
    const char* heading;
    int16_t headingX, headingY, listX;
    std::vector<std::pair<const char*, int16_t>> rows;
  };
  static const std::array<Outcomes, 3> outcomes = {{
      {"Combinations = 2", 240, 30, 260, {{"H", 48}, {"T", 128}}},
      {"Combinations = 4", 330, 10, 340, {{"H H", 28}, {"H T", 70}, {"T H", 108}, {"T T", 151}}},
      {"Combinations = 8",
       440,
       1,
       420,
       {{"H H H", 18},
        {"H H T", 38},
        {"H T H", 58},
        {"H T T", 78},
        {"T H H", 98},
        {"T H T", 118},
        {"T T H", 138},
        {"T T T", 158}}},
  }};
  if (Stage >= 1 && Stage <= 3) {
    const Outcomes& o = outcomes[static_cast<std::size_t>(Stage - 1)];
    PrintText(o.headingX, o.headingY, QString::fromLatin1(o.heading), 12, 8, Regular);
    for (const auto& [text, y] : o.rows) PrintText(o.listX, y, QString::fromLatin1(text), 12, 8, Regular);
  }
  drawTreeLevels();

  PrintParagraph(-20, 240, 15,
                 {QStringLiteral("The probability of tossing one, two or three"),
                  QStringLiteral("heads is 0.5, 0.25 and 0.125.")},
                 4, 8, Bold);
  PrintFraction(-20, 275, 8, QStringLiteral("One Head, with three coins"), 4, FlagTrue, QStringLiteral("1"),
                QStringLiteral("8"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 275, 8, QStringLiteral("+"), 4, 0, QStringLiteral("1"), QStringLiteral("8"),
                  Bold);
  PrintFraction(PenXAfter(10), 275, 8, QString(), 4, FlagTrue, QStringLiteral("3"), QStringLiteral("8"),
                Bold);
  PrintFraction(-20, 295, 8, QStringLiteral("Three Heads"), 4, FlagTrue, QStringLiteral("1"),
                QStringLiteral("2"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 295, 8, Times(), 4, 0, QStringLiteral("1"), QStringLiteral("2"), Bold);
  PrintFraction(PenXAfter(10), 295, 8, QString(), 4, FlagTrue, QStringLiteral("1"), QStringLiteral("8"),
                Bold);

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("One Head, with three coins = .125 + .125 + .125 = .375"));
  CalcLine(10, 50, QStringLiteral("Two Heads, with three coins = .25 + .25 = .5"));
  CalcLine(10, 75,
           QStringLiteral("Three Heads, with three coins = .5 ") + MultiplySign() + QStringLiteral(" .5 ") +
               MultiplySign() + QStringLiteral(" .5 = .125"));
}

void DataAnalysis::drawTreeLevels() {
  struct Level {
    int16_t coinY;
    const char* label;
    int16_t labelY;
    int16_t forkX;
    std::vector<std::pair<int16_t, int16_t>> forks;  // y and spread
    int16_t chanceX, chanceY;
    const char* chance;
  };
  static const std::array<Level, 3> levels = {{
      {40, "1st Coin.", 30, 148, {{95, 40}}, 180, 30, "2"},
      {95, "2nd Coin.", 85, 233, {{55, 20}, {135, 20}}, 263, 10, "4"},
      {150, "3rd Coin.", 140, 320, {{35, 10}, {75, 10}, {115, 10}, {155, 10}}, 350, 1, "8"},
  }};
  for (int16_t k = 1; k <= 3 && Stage >= k; ++k) {
    const Level& l = levels[static_cast<std::size_t>(k - 1)];
    int16_t outcome = 0;
    TossCoin(100, l.coinY, outcome);
    PrintText(20, l.labelY, QString::fromLatin1(l.label), 2, 8, Bold);
    for (const auto& [y, spread] : l.forks) DrawTreeBranch(l.forkX, y, spread);
    PrintText(l.chanceX, l.chanceY, QStringLiteral("1"), 8, 8, Regular);
    DrawLine(0, l.chanceX - 2, l.chanceY + 13, 0, 10, 0, 8, BoxKind::Line);
    PrintText(l.chanceX, static_cast<int16_t>(l.chanceY + 15), QString::fromLatin1(l.chance), 8, 8, Regular);
  }
}

void DataAnalysis::AdditionLawPage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(1, QStringLiteral("New Balls"));
  setTriggerCaption(0, QStringLiteral("Pointer"));
  RedBallCount = 0;
  // Deal until at least one ball is red.
  while (RedBallCount == 0) {
    Randomize();
    BallColour.fill(0);
    for (int16_t k = 1; k <= 8; ++k) {
      const int16_t code = CInt(Int(3 * NextRandom()) + 1);
      int32_t colour = 1;
      if (code == 2) {
        colour = 12;
        ++RedBallCount;
        BallColour[static_cast<std::size_t>(k)] = 1;
      } else if (code == 3) {
        colour = 10;
      }
      const RingPlace& place = Ring[static_cast<std::size_t>(k)];
      DrawBall(place.x, place.y, colour);
      Randomize();
    }
    if (RedBallCount == 0) OutputBox->cls();
  }

  const QString red = ValueText(RedBallCount);
  const QString chance = PlainText(RedBallCount / 8.0);
  PrintFraction(40, 15, 8, QStringLiteral("Probability."), 12, 0, red, QStringLiteral("8"), Bold);
  if (const auto reduced = LowestTerms(RedBallCount, 8))
    PrintFraction(PenXAfter(10), 15, 8, QString(), 12, FlagTrue, ValueText(reduced->numerator),
                  ValueText(reduced->denominator), Bold);
  PrintText(PenXAfter(5), 15, QStringLiteral(" = ") + chance, 12, 8, Bold);

  PrintText(-20, 250, QStringLiteral("Probability increases with the number of opportunities"), 5, 8, Bold);
  PrintFraction(-20, 270, 8, QStringLiteral("Probability of selecting a red ball"), 5, FlagTrue,
                QStringLiteral("1"), QStringLiteral("8"), Bold);
  for (int i = 0; i < 2; ++i)
    PrintFraction(PenXAfter(10), 270, 8, QStringLiteral(" + "), 5, 0, QStringLiteral("1"),
                  QStringLiteral("8"), Bold);
  PrintText(PenXAfter(10), 270, QStringLiteral("... N(red balls)"), 5, 8, Bold);
  PrintParagraph(320, 288, 12,
                 {QStringLiteral("Note the score and average over a number of tries."),
                  QStringLiteral("Example uses random coloured ball selection.")},
                 0, 7, Regular);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Probability of selecting a red ball"), 9, FlagTrue,
                QStringLiteral("1"), QStringLiteral("8"), Regular);
  for (LoopIndex = 1; LoopIndex < RedBallCount; ++LoopIndex)
    PrintFraction(PenXAfter(10), 25, 8, QStringLiteral(" + "), 9, 0, QStringLiteral("1"), QStringLiteral("8"),
                  Regular);
  PrintFraction(PenXAfter(10), 25, 8, QString(), 9, FlagTrue, red, QStringLiteral("8"), Regular);
  CalcLine(PenXAfter(10), 25, QStringLiteral(" = ") + chance);
}

void DataAnalysis::MultiplicationLawPage() {
  Calcbox->setHeightPx(148);
  setTriggerCaption(0, QStringLiteral("Throw Dice"));
  setTriggerCaption(1, QStringLiteral("Reset Score"));
  PrintText(50, 140,
            QStringLiteral("Calculate the probability of ") + SingleText(DiceCount) + QStringLiteral(", ") +
                ValueText(DiceValue) + QStringLiteral("'s. or any other single number."),
            4, 8, Bold);
  DrawBox(-10, 50, 480, 80, 10, BoxKind::FilledShadowed);
  DrawBox(-10, 50, 480, 80, 2, BoxKind::Outline);
  if (ResetScore) {
    DiceThrows = 0;
  } else if (const auto throws = Derive<int16_t>([this] { return toInt16(DiceThrows + 1.0); })) {
    DiceThrows = *throws;
    if (throwDice()) {
      if (const auto hits = Derive<int16_t>([this] { return toInt16(DiceSuccesses + 1.0); }))
        DiceSuccesses = *hits;
    }
  }
  ResetScore = false;

  PrintText(100, 20, QStringLiteral("Throws = ") + ValueText(DiceThrows), 1, 10, Bold);
  PrintText(250, 20, QStringLiteral("Success = ") + ValueText(DiceSuccesses), 1, 10, Bold);
  PrintFraction(300, 180, 10, QStringLiteral("Actual"), 2, FlagTrue,
                QStringLiteral("Success ") + ValueText(DiceSuccesses),
                QStringLiteral("Throws ") + ValueText(DiceThrows), Bold);
  const double ratio = DiceThrows == 0 ? 0.0 : static_cast<double>(DiceSuccesses) / DiceThrows;
  const QString ratioText = DiceCount < 5 ? SingleText(ratio) : SingleText(Round(ratio, 4));
  PrintText(PenXAfter(10), 180, QStringLiteral(" = ") + ratioText, 2, 10, Bold);

  PrintParagraph(-60, 245, 15,
                 {QStringLiteral("Probability of any number on a single dice throw is 1 ") + DivideSign() +
                      QStringLiteral(" 6"),
                  QStringLiteral("Of the same selected number on all six dice = ")},
                 3, 8, Bold);
  PrintFraction(-60, 280, 8, QString(), 3, 0, QStringLiteral("1"), QStringLiteral("6"), Bold);
  for (LoopIndex = 1; LoopIndex <= 5; ++LoopIndex)
    PrintFraction(PenXAfter(10), 280, 8, Times(), 3, 0, QStringLiteral("1"), QStringLiteral("6"), Bold);
  PrintFraction(PenXAfter(10), 280, 8, QString(), 3, FlagTrue, QStringLiteral("1"), QStringLiteral("46656"),
                Bold);
  PrintText(PenXAfter(10), 280, QStringLiteral(" = 2.14337E-05"), 3, 8, Bold);
  PrintText(130, 303, QStringLiteral("Probability range.  0 can never occur to 1 certainty."), 12, 8,
            Regular);

  beginCalcPage();
  int16_t x = -20;
  double product = 1;
  const int16_t count = Derive<int16_t>([this] { return CInt(DiceCount); }).value_or(0);
  for (LoopIndex = 1; LoopIndex <= count; ++LoopIndex) {
    x = static_cast<int16_t>(x + 30);
    PrintFraction(x, 25, 8, QString(), 9, 0, QStringLiteral("1"), QStringLiteral("6"), Regular);
    if (LoopIndex < DiceCount) CalcLine(static_cast<int16_t>(x + 20), 25, Times());
    product *= 6;
  }
  PrintFraction(PenXAfter(7), 25, 8, QString(), 9, FlagTrue, QStringLiteral("1"), PlainText(product),
                Regular);
}

bool DataAnalysis::throwDice() {
  Randomize();
  // Only a whole number of dice from 1 to 6 is thrown.
  if (DiceCount != std::floor(DiceCount) || DiceCount < 1 || DiceCount > 6) return false;
  const auto count = static_cast<int16_t>(DiceCount);
  bool allMatch = true;
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t face = CInt(Int(6 * NextRandom()) + 1);
    int16_t x = count == 1 ? int16_t{50} : DiceX[static_cast<std::size_t>(i - 1)];
    DrawDie(x, 90, face);
    allMatch = allMatch && face == DiceValue;
  }
  return allMatch;
}

// --- The objects of the probability pages ---

void DataAnalysis::DrawBall(int16_t x, int16_t y, int32_t colour) {
  DrawCircle(-2, x, y, 20, colour, 0, 0, 1);
  // Four highlights bowed across the right half of the ball.
  struct Highlight {
    int16_t left, radius, start, end;
  };
  static const std::array<Highlight, 4> highlights = {
      {{20, 35, 330, 30}, {32, 45, 335, 25}, {44, 55, 340, 20}, {56, 70, 345, 15}}};
  for (const Highlight& h : highlights)
    DrawCircle(0, x - h.left, y, h.radius, 15, static_cast<float>(h.start * RadiansPerDegree),
               static_cast<float>(h.end * RadiansPerDegree), 1);
}

void DataAnalysis::TossCoin(int16_t x, int16_t y, int16_t& outcome) {
  DrawCircle(-3, x + 2, y, 20, 8, 0, 0, 1);
  DrawCircle(-3, x, y, 20, 14, 0, 0, 1);
  Randomize();
  outcome = static_cast<int16_t>(Int(2 * NextRandom()));
  const bool head = outcome == 1;
  PrintTextCentred(x, static_cast<int16_t>(y - 8), head ? QStringLiteral("H") : QStringLiteral("T"),
                   head ? 1 : 4, 10, Bold);
}

void DataAnalysis::DrawTreeBranch(int16_t x, int16_t y, int16_t spread) {
  DrawLine(0, x, y, 0, 70, -spread, 1, BoxKind::Line);
  DrawLine(0, x, y, 0, 70, spread, 4, BoxKind::Line);
  DrawCircle(-3, x + 75, y - spread, 10, 14, 0, 0, 1);
  DrawCircle(-3, x + 75, y + spread, 10, 14, 0, 0, 1);
  if (OutputBox) OutputBox->setFillStyle(kFillTransparent);
  PrintTextCentred(static_cast<int16_t>(x + 76), static_cast<int16_t>(y - spread - 7), QStringLiteral("H"), 1,
                   8, Bold);
  PrintTextCentred(static_cast<int16_t>(x + 76), static_cast<int16_t>(y + spread - 6), QStringLiteral("T"), 4,
                   8, Bold);
  const double third = spread / 3.0;
  if (const auto lower = Derive<int16_t>([&] { return CInt((y + spread) - third); }))
    PrintText(static_cast<int16_t>(x + 45), *lower, OneHalfSign(), 8, 8, Regular);
  if (const auto upper = Derive<int16_t>([&] { return CInt((y - spread) + third); }))
    PrintText(static_cast<int16_t>(x + 45), *upper, OneHalfSign(), 8, 8, Regular);
}

void DataAnalysis::DrawDie(int16_t& x, int16_t y, int16_t face) {
  x = static_cast<int16_t>(x + 15);
  const float X = x, Y = y;
  // The body: rounded corners of unscaled radius joined by boxes scaled in height, so that
  // body and outline close up at the page's scale.
  for (const auto& [dx, dy] :
       std::array<std::pair<float, float>, 4>{{{-20, -20}, {30, -20}, {-20, 20}, {30, 20}}})
    DrawCircle(-2, X + dx, Y + dy, 11, 11, 0, 0, 1);
  DrawLine(0, X - 20, Y - 29, 0, 50, 58, 11, BoxKind::Filled);
  DrawLine(0, X - 30, Y - 20, 0, 10, 40, 11, BoxKind::Filled);
  DrawLine(0, X + 40, Y - 20, 0, -10, 40, 11, BoxKind::Filled);
  const auto pi = static_cast<float>(Pi);
  const float oneDegree = pi / 180;
  DrawCircle(0, X - 20, Y - 20, 11, 0, pi / 2, pi, 1);
  DrawCircle(0, X + 30, Y - 20, 11, 0, oneDegree, pi / 2, 1);
  DrawCircle(0, X - 20, Y + 20, 11, 0, pi, 3 * pi / 2, 1);
  DrawCircle(0, X + 30, Y + 20, 11, 0, 3 * pi / 2, oneDegree, 1);
  DrawLine(0, X - 20, Y - 29, 0, 50, 0, 0, BoxKind::Line);
  DrawLine(0, X - 20, Y + 29, 0, 50, 0, 0, BoxKind::Line);
  DrawLine(0, X - 31, Y - 20, 0, 0, 41, 0, BoxKind::Line);
  DrawLine(0, X + 41, Y - 20, 0, 0, 41, 0, BoxKind::Line);
  x = static_cast<int16_t>(x + 4);
  const float P = x;
  using Pip = std::pair<float, float>;
  static const std::array<std::vector<Pip>, 7> pips = {{
      {},
      {{0, 0}},
      {{-18, 0}, {18, 0}},
      {{-18, -11}, {0, 0}, {18, 11}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}, {0, 0}},
      {{-18, -11}, {18, -11}, {-18, 11}, {18, 11}, {-18, 0}, {18, 0}},
  }};
  if (face >= 1 && face <= 6)
    for (const auto& [dx, dy] : pips[static_cast<std::size_t>(face)])
      DrawCircle(-2, P + dx, Y + dy, 4, 12, 0, 0, 1);
  if (OutputBox) {
    OutputBox->setForeColor(ColourFromNumber(0));
    OutputBox->setFillStyle(kFillTransparent);
  }
}

}  // namespace zv
