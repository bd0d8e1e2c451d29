#include "topics/statistics/DataAnalysis.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/CalcForm.h"
#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageDrawing.h"
#include "framework/Plotform.h"
#include "framework/SetupChart.h"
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

// The Greek small sigma of the standard-deviation pages, and the micro sign that stands for
// the mean of all shops.
QString SigmaLetter() { return QString(QChar(0x03C3)); }
QString MeanLetter() { return QString(Chr1252(181)); }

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
    case StandardDeviationTopic:
      StandardDeviationPage();
      break;
    case QuartilesTopic:
      QuartilesPage();
      break;
    case CumulativeFrequencyTopic:
      CumulativeFrequencyPage();
      break;
    case SamplingTopic:
      SamplingPage();
      break;
    case EvenDistributionTopic:
      EvenDistributionPage();
      break;
    case CorrelationTopic:
      CorrelationPage();
      break;
    case MovingAverageTopic:
      MovingAveragePage();
      break;
    case SeasonalityTopic:
      SeasonalityPage();
      break;
    default:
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
    DrawCircle(-4, 450, 120, 120, colour, static_cast<float>(s.arcStart * RadiansPerDegree),
               static_cast<float>(s.end * RadiansPerDegree), 1);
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
    // The bar stays where it is; the 1 stands on it and the count hangs under it, by the
    // height the figures measure at the zoom in use.
    SubSupWidth(QStringLiteral("1"), 8, Regular);
    const double figure = OutputBox ? OutputBox->textHeight() / ScaleY : 13.0;
    const auto barY = static_cast<int16_t>(l.chanceY + 13);
    PrintText(l.chanceX, static_cast<int16_t>(std::floor(barY - figure - 1)), QStringLiteral("1"), 8, 8,
              Regular);
    DrawLine(0, l.chanceX - 2, barY, 0, 10, 0, 8, BoxKind::Line);
    PrintText(l.chanceX, static_cast<int16_t>(barY + 2), QString::fromLatin1(l.chance), 8, 8, Regular);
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
  // One chance in 6^6, written as the number it is (2.143347E-05).
  PrintText(PenXAfter(10), 280, QStringLiteral(" = ") + SingleText(1.0 / 46656.0), 3, 8, Bold);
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

// --- Standard deviation and the normal curve ---

std::array<double, 51> DataAnalysis::NormalCurveHeights() {
  constexpr double mean = 50, sigma = 14;
  std::array<double, 51> heights{};
  for (int k = 1; k <= 50; ++k)
    heights[static_cast<std::size_t>(k)] =
        3500 / std::sqrt(2 * Pi * sigma * sigma) * std::exp(-((k - mean) * (k - mean)) / (2 * sigma * sigma));
  return heights;
}

void DataAnalysis::DrawSigmaSpan(int16_t x, int16_t y, int16_t halfLength, int32_t colour,
                                 const QString& label) {
  DrawLine(0, x, y - 15, 0, 0, 20, 0, BoxKind::Line);
  DrawWidthMark(x, y, halfLength, colour, PlusMinusSign() + label + SigmaLetter(), -1, -1);
  // The closing tick stands where the mark's line ended.
  if (const auto end = Derive<int16_t>([] { return PenXAfter(); }))
    DrawLine(0, *end, y - 15, 0, 0, 20, 0, BoxKind::Line);
}

void DataAnalysis::StandardDeviationPage() {
  Calcbox->setHeightPx(334);
  DrawSigmaSpan(340, 150, 36, 9, QStringLiteral("1"));
  DrawSigmaSpan(302, 165, 74, 6, QStringLiteral("2"));
  DrawSigmaSpan(258, 180, 120, 3, QStringLiteral("3"));
  PrintText(300, 30, QStringLiteral("Normal Distribution Curve"), 12, 8, Bold);
  PrintText(330, 60, QStringLiteral("Y"), 12, 8, Regular);
  PrintText(350, 200, QStringLiteral("Values of  X"), 0, 8, Regular);

  // The curve in two mirrored halves meeting at its peak.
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

  Randomize();
  std::vector<double> data;
  for (int i = 1; i <= 12; ++i) data.push_back(Round(9 * NextRandom() + 1, 0));
  PrintText(40, 265, QStringLiteral("Random Data Values."), 8, 8, Regular, LineUnderline);
  for (std::size_t i = 0; i < data.size(); ++i)
    PrintTextRight(static_cast<int16_t>(40 * (i / 3 + 1)), static_cast<int16_t>(10 * (i % 3 + 1) + 270),
                   SingleText(Round(data[i], 2)), 8, 8, Regular);

  // The curve's formula.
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
  PrintText(335, 260, QStringLiteral("Formula to derive the normal distribution curve."), 0, 7, Regular);
  PrintText(312, 278, QStringLiteral("Other Symbols used"), 8, 7, Regular, LineUnderline);
  PrintText(312, 290, SigmaLetter() + QStringLiteral(" (sigma) standard deviation."), 8, 7, Regular);
  PrintText(312, 300, QStringLiteral("N number of values  :  M mean : SUM sum of values."), 8, 7, Regular);

  // The method, a formula and an explanation for each step.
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
    PrintText(*x, 42, QStringLiteral(" =  M"), 5, 8, Regular);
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

  const auto w = WorkDeviations(data);
  if (!w) return;
  beginCalcPage();
  const auto heading = [](int16_t x, int16_t y, const QString& text) { PrintText(x, y, text, 9, 8, Bold); };
  const auto two = [](double v) { return SingleText(Round(v, 2)); };
  heading(20, 15, QStringLiteral("1. Total Values"));
  for (std::size_t i = 0; i < data.size(); ++i)
    CalcLine(50, static_cast<int16_t>(12 * (i + 1) + 20), two(data[i]));
  CalcLine(10, 190, QStringLiteral("Total = ") + two(w->total));
  heading(20, 220, QStringLiteral("2. Find mean"));
  PrintFraction(10, 250, 8, QStringLiteral("Mean"), 9, FlagTrue, two(w->total), QStringLiteral("12"),
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 250, QStringLiteral(" = ") + two(w->mean));
  heading(170, 15, QStringLiteral("3. Deviations"));
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto y = static_cast<int16_t>(12 * (i + 1) + 20);
    const double d = w->deviations[i];
    CalcLine(150, y, two(data[i]));
    CalcLine(185, y, QStringLiteral(" - "));
    CalcLine(205, y, SingleText(w->mean));
    CalcLine(240, y, QStringLiteral(" = "));
    PrintTextRight(291, y, (d >= 0 ? QStringLiteral("+") : QString()) + SingleText(d), 9, 8, Regular);
  }
  heading(320, 15, QStringLiteral("4. Deviations") + SquaredSign());
  for (std::size_t i = 0; i < data.size(); ++i)
    PrintTextRight(370, static_cast<int16_t>(12 * (i + 1) + 20), two(w->squares[i]), 9, 8, Regular);
  heading(320, 190, QStringLiteral("5. Totaled"));
  CalcLine(320, 210, QStringLiteral("Total = ") + two(w->sumOfSquares));
  heading(200, 213, QStringLiteral("6. Variance"));
  PrintFraction(200, 240, 8, QString(), 9, 0, two(w->sumOfSquares), QStringLiteral("12"), Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 240, QStringLiteral(" = ") + two(w->variance));
  heading(200, 270, QStringLiteral("7. Standard Deviation"));
  PrintRootPair(200, 300, 8, QString(), 9, 0, two(w->sumOfSquares), QStringLiteral("12"), Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 300, QStringLiteral(" = ") + two(w->deviation));
}

// --- Quartiles ---

void DataAnalysis::QuartilesPage() {
  const QStringList method = {QStringLiteral("1. Determine range of statistical values."),
                              QStringLiteral("2. Arrange data into descending order."),
                              QStringLiteral("3. Divide range of values into four equal parts."),
                              QStringLiteral("4. Position quartile divisions from lower number end.")};
  PrintParagraph(-20, 255, 15, method, 6, 8, Bold);
  if (RangeMin > RangeMax) {
    const double formerMin = RangeMin;
    RangeMin = RangeMax;
    RangeMax = CInt(formerMin);
    showInLabel(0, SingleText(RangeMin));
    showInLabel(1, SingleText(RangeMax));
  }
  const QString range = QStringLiteral("Random data values. Range ") + SingleText(RangeMin) +
                        QStringLiteral(" to ") + SingleText(RangeMax) + QStringLiteral(".");
  PrintText(20, 10, range, 9, 8, Bold);
  if (NewQuartileData) {
    Randomize();
    for (QuartileIndex = 0; QuartileIndex < 48; ++QuartileIndex)
      DataValues[static_cast<std::size_t>(QuartileIndex)] =
          CInt(Int((RangeMax - RangeMin) * NextRandom()) + RangeMin);
  }
  drawQuartileValues(100, 4);
  // Descending, in place; equal values stay where they are.
  for (QuartileIndex = 0; QuartileIndex < 48; ++QuartileIndex)
    for (int j = QuartileIndex + 1; j < 48; ++j)
      if (DataValues[static_cast<std::size_t>(j)] > DataValues[static_cast<std::size_t>(QuartileIndex)])
        std::swap(DataValues[static_cast<std::size_t>(j)],
                  DataValues[static_cast<std::size_t>(QuartileIndex)]);
  PrintText(360, 200, QStringLiteral("Data sorted into descending order."), 4, 8, Bold);
  drawQuartileValues(400, 6);
  QuartileIndex = 0;

  const bool quartileStep = ValuesArranged;
  ValuesArranged = !quartileStep;
  setTriggerCaption(0, quartileStep ? QStringLiteral("Random values") : QStringLiteral("Arrange values"));
  Step([quartileStep] { SetToolbarButtonAvailable(4, quartileStep); });
  if (!quartileStep) return;
  Calcbox->setHeightPx(148);
  OutputBox->cls();
  drawQuartileStep();
  PrintParagraph(20, 255, 15, method, 6, 8, Bold);

  beginCalcPage();
  static const std::array<const char*, 4> ranges = {
      "Upper inter-quartile range ", "Upper middle inter-quartile range ",
      "Lower middle inter-quartile range ", "Lower inter-quartile range "};
  for (std::size_t g = 0; g < 4; ++g)
    PrintText(10, static_cast<int16_t>(25 * (g + 1)),
              QString::fromLatin1(ranges[g]) + ValueText(DataValues[12 * g]) + QStringLiteral(" to ") +
                  ValueText(DataValues[12 * g + 11]),
              static_cast<int32_t>(g + 1), 8, Regular);
}

void DataAnalysis::drawQuartileValues(int16_t firstColumnX, int32_t colour) {
  for (std::size_t i = 0; i < 48; ++i)
    PrintTextRight(static_cast<int16_t>(firstColumnX + 50 * (i / 16)),
                   static_cast<int16_t>(30 + 10 * (i % 16)), ValueText(DataValues[i]), colour, 8, Regular);
}

void DataAnalysis::drawQuartileStep() {
  PrintText(160, 10,
            QStringLiteral("Random data values. Range ") + SingleText(RangeMin) + QStringLiteral(" to ") +
                SingleText(RangeMax) + QStringLiteral("."),
            9, 10, Bold);
  DrawLine(0, 15, 200, 0, 560, 0, 0, BoxKind::Line);
  PrintText(5, 50, QStringLiteral("Largest value."), 12, 8, Regular);
  PrintText(492, 50, QStringLiteral("Smallest value."), 12, 8, Regular);
  struct Group {
    const char* label;
    int16_t labelX, firstX;
    float dividerX;
  };
  static const std::array<Group, 4> groups = {{{"Upper quartile.", 45, 19, 158.6f},
                                               {"Upper middle quartile.", 178, 165, 304.2f},
                                               {"Lower middle quartile.", 324, 311, 449.8f},
                                               {"Lower quartile.", 481, 455, 595.4f}}};
  for (std::size_t g = 0; g < 4; ++g)
    PrintText(groups[g].labelX, 205, QString::fromLatin1(groups[g].label), static_cast<int32_t>(g + 1), 8,
              Regular);
  for (const Group& group : groups) DrawLine(4, group.dividerX, 30, 0, 0, 200, 11, BoxKind::Line);
  // Each group a staircase of its 12 values with stems down to the axis.
  for (std::size_t g = 0; g < 4; ++g)
    for (int k = 0; k < 12; ++k) {
      const auto x = static_cast<int16_t>(groups[g].firstX + 10 * k);
      PrintText(x, static_cast<int16_t>(71 + 10 * k),
                ValueText(DataValues[12 * g + static_cast<std::size_t>(k)]), static_cast<int32_t>(g + 1), 8,
                Regular);
      DrawLine(0, x, static_cast<float>(83 + 10 * k), -1, x, 197, 7, BoxKind::Line);
    }
}

// --- Cumulative frequency and box plot ---

void DataAnalysis::CumulativeFrequencyPage() {
  Calcbox->setHeightPx(200);
  setTriggerCaption(0, QStringLiteral("New Values"));
  // A grey grid of further random values behind the page.
  for (int16_t x = -20; x <= 540; x = static_cast<int16_t>(x + 40))
    for (LoopIndex = 10; LoopIndex <= 200; LoopIndex = static_cast<int16_t>(LoopIndex + 10)) {
      Randomize();
      PrintTextRight(x, LoopIndex, ValueText(CInt(RangeMax * NextRandom())), 8, 8, Regular);
    }
  PrintText(120, 230, QStringLiteral("Total of 1000 random values between 0 and ") + SingleText(RangeMax), 9,
            8, Regular);
  std::vector<int16_t> values;
  for (int i = 1; i <= 1000; ++i) values.push_back(CInt(RangeMax * NextRandom()));
  std::sort(values.begin(), values.end());
  std::copy(values.begin(), values.end(), DataValues.begin() + 1);
  drawBoxPlot({values[0], values[249], values[499], values[749], values[999]});

  const ClassBounds classes = ClassesOfRange(RangeMax);
  const std::array<int32_t, 10> shaped = ShapeIntoBell(CountInClasses(values, classes));
  for (std::size_t j = 0; j < 10; ++j) {
    ClassLower[j + 1] = classes.lower[j];
    ClassUpper[j + 1] = classes.upper[j];
    Frequencies[j + 1] = static_cast<int16_t>(shaped[j]);
  }
  double total = 0;
  for (const int32_t f : shaped) total += f;
  drawClassTable(shaped);
  drawCumulativePolygon(total);
}

void DataAnalysis::drawBoxPlot(const std::array<int16_t, 5>& values) {
  // Lowest, lower quartile, median, upper quartile, highest; the median stands at x 230. Five
  // values adding up to 0 collapse onto the median line.
  const std::array<int16_t, 5> at = BoxPlotPositions(values).value_or(std::array<int16_t, 5>{});
  const auto X = [&at](std::size_t i) { return static_cast<float>(230 + at[i] - at[2]); };
  const auto label = [](float x, int16_t y, const char* word, int16_t value) {
    PrintTextCentred(static_cast<int16_t>(x), y, QString::fromLatin1(word) + ValueText(value), 8, 7, Regular);
  };
  PrintText(-50, 235, QStringLiteral("Box Plot diagram"), 2, 8, Regular, LineUnderline);
  DrawLine(0, X(1), 270, 0, static_cast<float>(at[0] - at[1]), 0, 2, BoxKind::Line);
  DrawLine(0, X(0), 260, 0, 0, 40, 8, BoxKind::Line);
  label(X(0), 303, "Lowest value", values[0]);
  DrawLine(0, X(1), 250, 0, static_cast<float>(at[3] - at[1]), 40, 2, BoxKind::Outline);
  label(X(1), 293, "Lower Quartile", values[1]);
  DrawLine(2, 230, 300, 0, 0, -55, 8, BoxKind::Line);
  label(230, 303, "Median", values[2]);
  DrawLine(0, X(3), 270, 0, static_cast<float>(at[4] - at[3]), 0, 2, BoxKind::Line);
  label(X(3), 293, "Upper Quartile", values[3]);
  DrawLine(0, X(4), 260, 0, 0, 40, 8, BoxKind::Line);
  label(X(4), 303, "Highest value", values[4]);
}

void DataAnalysis::drawClassTable(const std::array<int32_t, 10>& frequencies) {
  beginCalcPage();
  PrintText(10, 25, QStringLiteral("Class Interval."), 1, 8, Regular);
  PrintText(140, 25, QStringLiteral("Frequency."), 9, 8, Regular);
  PrintText(240, 25, QStringLiteral("Cumulative Frequency."), 2, 8, Regular);
  double running = 0;
  for (std::size_t i = 1; i <= 10; ++i) {
    const auto y = static_cast<int16_t>(12 * i + 35);
    const QString f = ValueText(frequencies[i - 1]);
    PrintTextRight(65, y, ValueText(ClassLower[i]) + QStringLiteral("  to "), 1, 8, Regular);
    PrintTextRight(110, y, ValueText(ClassUpper[i]), 1, 8, Regular);
    PrintTextRight(180, y, f, 9, 8, Regular);
    PrintTextRight(270, y, f + QStringLiteral(" + "), 4, 8, Regular);
    PrintTextRight(315, y, SingleText(running), 4, 8, Regular);
    running += frequencies[i - 1];
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      PrintText(*x, y, QStringLiteral(" = "), 4, 8, Regular);
    CumulativeFrequency[i] = CInt(running);
    PrintTextRight(375, y, SingleText(running), 2, 8, Regular);
  }
}

void DataAnalysis::drawCumulativePolygon(double total) {
  OutputBox = &Picture1->picture();
  OriginX = 65;
  ScaleY = static_cast<float>(PageScaleY);
  DrawBox(128, 7, 300, 210, 8, BoxKind::Filled);
  DrawLine(0, 125, 5, 0, 300, 210, static_cast<int32_t>(0x8000000F), BoxKind::Filled);
  DrawLine(0, 200, 195, -1, 400, 195, 0, BoxKind::Line);
  DrawLine(0, 200, 195, -1, 200, 25, 0, BoxKind::Line);
  PrintText(137, 10, QStringLiteral("Cumulative Frequency Polygon."), 4, 8, Regular);
  PrintText(250, 200, QStringLiteral("Statistical Values"), 1, 8, Regular);
  PrintText(135, 100, QStringLiteral("Cumulative"), 2, 8, Regular);
  PrintText(135, 115, QStringLiteral("Frequency."), 2, 8, Regular);
  PrintText(202, 197, QStringLiteral("0"), 1, 8, Regular);
  PrintText(380, 197, SingleText(RangeMax), 1, 8, Regular);
  PrintText(188, 193, QStringLiteral("0"), 2, 8, Regular);
  PrintText(175, 37, QStringLiteral("999"), 2, 8, Regular);
  // A range or a total of 0 leaves the polygon without points.
  if (RangeMax == 0 || total == 0) return;
  const double vy = 180 / total;
  const auto height = [&](std::size_t j) { return static_cast<float>(195 - CumulativeFrequency[j] * vy); };
  DrawLine(0, 200, 195, -1, 200, height(1), 13, BoxKind::Line);
  for (std::size_t j = 1; j <= 10; ++j)
    DrawLine(-3, 0, 0, 0, static_cast<float>(181 + 20 * j), height(j), 12, BoxKind::Line);
  for (std::size_t j = 1; j <= 10; ++j) DrawDot3(static_cast<int16_t>(181 + 20 * j), CInt(height(j)), 12);
}

// --- Sampling ---

void DataAnalysis::SamplingPage() {
  Calcbox->setHeightPx(167);
  setTriggerCaption(0, QStringLiteral("New Values"));
  Randomize();
  const int count = Derive<int16_t>([this] { return CInt(ValueCount); }).value_or(0);
  std::vector<double> sales;
  Sales.fill(0);
  for (int k = 1; k <= count && k <= 24; ++k) {
    Sales[static_cast<std::size_t>(k)] = CInt(10 * NextRandom() + 1);
    sales.push_back(Sales[static_cast<std::size_t>(k)]);
  }

  PrintText(10, 5, QStringLiteral("Sales at each shop."), 0, 8, Bold);
  const int listed = std::min(count, 10);
  for (int k = 1; k <= listed; ++k) {
    const auto y = static_cast<int16_t>(12 * k + 10);
    PrintText(0, y, QStringLiteral("Shop No."), 4, 8, Regular);
    PrintTextRight(70, y, ValueText(k), 4, 8, Regular);
    PrintText(80, y, QStringLiteral("Sold"), 1, 8, Regular);
    PrintTextRight(123, y, ValueText(sales[static_cast<std::size_t>(k - 1)]), 1, 8, Regular);
  }
  if (count > 10) PrintText(10, 142, QStringLiteral("more ..."), 4, 8, Regular);

  // Equal sales have no spread and so no score: the page then finds no table row, as for a
  // score past the table, rather than reading a score of 0 as no chance at all.
  const std::optional<SpreadOfValues> spread = SpreadOf(sales);
  const std::optional<double> score =
      spread ? StandardScore(Tolerance, ValueCount, spread->deviation) : std::optional<double>();
  const TailLookup tail = score ? LookUpTail(*score) : TailLookup{};
  const QString scoreText = score ? ValueText(*score) : QString();
  const QString percent = tail.row ? ValueText(tail.percent) + QStringLiteral("%") : QString();

  DrawSigmaSpan(340, 175, 36, 9, QStringLiteral("1"));
  DrawSigmaSpan(302, 190, 74, 6, QStringLiteral("2"));
  DrawSigmaSpan(258, 205, 120, 3, QStringLiteral("3"));
  PrintText(300, 30, QStringLiteral("Normal Distribution Curve"), 9, 8, Bold);

  // The area under the curve in strokes every 3 units: blue within the score's reach of the
  // middle, green beyond; without a score all of it is blue.
  const std::array<double, 51> heights = NormalCurveHeights();
  const double position = score ? 10 * *score : 31;
  const auto threshold = static_cast<float>(50 - (50.0 / 30) * position);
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

  const QString tolerance = ValueText(Tolerance);
  PrintText(10, 170, QStringLiteral("No shops sampled = ") + ValueText(ValueCount), 4, 8, Regular);
  PrintText(10, 185, QStringLiteral("tolerance = ") + tolerance + QStringLiteral(" item(s)"), 6, 8, Regular);
  PrintText(10, 200,
            QStringLiteral("average sales = ") + (spread ? ValueText(spread->mean) : QString()) +
                QStringLiteral(" ") + PlusMinusSign() + Trim(tolerance),
            2, 8, Regular);
  PrintRootPair(415, 285, 10, QString(), 12, 0,
                QStringLiteral(" .  (X - ") + MeanLetter() + QStringLiteral(")") + SquaredSign(),
                QStringLiteral("N"), Regular);
  DrawSigma(438, 281, 12);
  PrintText(310, 278, QStringLiteral("Standard Deviation"), 12, 7, Regular);
  PrintText(352, 290, QStringLiteral("of sample = "), 12, 7, Regular);
  PrintText(510, 225, QStringLiteral("X = sold at individual shop"), 0, 7, Regular);
  PrintText(510, 240, MeanLetter() + QStringLiteral(" = average sales all shops"), 0, 7, Regular);
  PrintText(510, 255, QStringLiteral("N = No. shops sampled"), 0, 7, Regular);
  PrintFraction(15, 275, 8, QStringLiteral("P"), 9, FlagTrue,
                QStringLiteral("tolerance ") + MultiplySign() + QStringLiteral("     N"),
                QStringLiteral("Standard Deviation"), Regular);
  if (const auto rootX = Derive<int16_t>([] { return PenXAfter(-30 + Zoom); }))
    DrawMacro(*rootX, 275, QStringLiteral("c9 m3,3 m5,-8 r10"));
  PrintText(10, 300, QStringLiteral("Probability (fractional area under curve) = ") + percent, 9, 8, Regular);

  beginCalcPage();
  if (spread) {
    PrintRootPair(10, 30, 8, QStringLiteral("Standard Deviation"), 9, FlagTrue,
                  ValueText(spread->sumOfSquares), ValueText(ValueCount), Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 30, QStringLiteral(" = ") + ValueText(spread->deviation));
    PrintFraction(10, 65, 8, QStringLiteral("P"), 9, FlagTrue,
                  tolerance + QStringLiteral(" ") + MultiplySign() + QStringLiteral(" ") +
                      ValueText(std::sqrt(ValueCount)),
                  ValueText(spread->deviation), Regular);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
      CalcLine(*x, 65, QStringLiteral(" = ") + scoreText);
  }
  CalcLine(10, 95,
           // The table's area with all its digits, so that 2 × area × 100 is the percentage shown.
           QStringLiteral("Using table data for 'P' = 2 ") + MultiplySign() + QStringLiteral(" ") +
               PlainText(0.5 - tail.tail) + QStringLiteral(" ") + MultiplySign() + QStringLiteral(" 100 = ") +
               ValueText((0.5 - tail.tail) * 2 * 100));
  CalcLine(10, 125, QStringLiteral("Probability of sample same as population. = ") + percent);
}

// --- Continuous even distribution ---

void DataAnalysis::EvenDistributionPage() {
  Calcbox->setHeightPx(347);
  if (OutputBox)
    OutputBox->setToolTipText(QStringLiteral("Click 'Calculations Toolbar' button for each method."));
  // The marker stands beside the formula the calculations page works; the dots plot the other.
  DrawDot3(-30, ShowRounded ? 297 : 282, 3);
  setTriggerCaption(1, ShowRounded ? QStringLiteral("Actual Values") : QStringLiteral("Rounded Values"));
  PrintText(-70, 60, QStringLiteral("Lower Value = ") + NumberText(LowerValue, FlagTrue), 1, 8, Bold);
  PrintText(-70, 40, QStringLiteral("Upper Value = ") + NumberText(UpperValue, FlagTrue), 4, 8, Bold);
  PrintText(-20, 275,
            QStringLiteral("(upper value - lower value) ") + MultiplySign() +
                QStringLiteral(" RND + lower value = n"),
            12, 8, Bold);
  PrintText(-20, 290,
            QStringLiteral("(upper value + 1 - lower value) ") + MultiplySign() +
                QStringLiteral(" RND + lower value = n"),
            9, 8, Bold);
  PrintText(0, 303, QStringLiteral("Includes both end points for rounded down values."), 8, 6, Regular);
  PrintText(380, 20, QStringLiteral("20 Random Data Values"), 12, 8, Bold);
  PrintText(60, 150, QStringLiteral("n"), 0, 8, Regular);
  PrintText(420, 170, QStringLiteral("Values"), 0, 8, Regular);
  for (int16_t k = 1; k <= 21; ++k) {
    PrintTextRight(100, static_cast<int16_t>(10 * k + 40), ValueText(55 - 5 * k), 0, 6, Regular);
    DrawLine(0, 100, static_cast<float>(10 * k + 45), 0, 330, 0, 7, BoxKind::Line);
  }
  for (std::size_t i = 1; i <= 20; ++i) {
    const double r = EvenFractions[i];
    const auto x = static_cast<int16_t>(15 * i + 100);
    PrintText(static_cast<int16_t>(15 * i + 97), 160, ValueText(i), 0, 6, Regular);
    if (ShowRounded) {
      if (const auto y =
              Derive<int16_t>([&] { return CInt(155 - 2 * EvenActualValue(LowerValue, UpperValue, r)); }))
        DrawDot3(x, *y, 9);
    } else if (const auto y = Derive<int16_t>(
                   [&] { return CInt(155 - 2 * EvenWholeValue(LowerValue, UpperValue, r)); })) {
      DrawDot3(x, *y, 12);
    }
  }

  beginCalcPage();
  const QString lower = ValueText(LowerValue);
  const QString start = QStringLiteral("(") + ValueText(UpperValue) +
                        (ShowRounded ? QStringLiteral(" + 1 - ") : QStringLiteral(" - ")) + lower +
                        QStringLiteral(" ) ") + MultiplySign() + QStringLiteral(" ");
  for (std::size_t i = 1; i <= 20; ++i) {
    const double r = EvenFractions[i];
    const auto y = static_cast<int16_t>(15 * i + 5);
    const double worked = ShowRounded ? EvenWholeValue(LowerValue, UpperValue, r)
                                      : CInt(Round(EvenActualValue(LowerValue, UpperValue, r), 2));
    CalcLine(10, y, start + SingleText(Round(r, 2)) + QStringLiteral(" + ") + lower);
    if (const auto x = Derive<int16_t>([] { return PenXAfter(10); })) CalcLine(*x, y, QStringLiteral(" = "));
    if (const auto x = Derive<int16_t>([this] { return PenXAfter(ShowRounded ? 40 : 60); }))
      PrintTextRight(*x, y, SignedWholeText(worked), 9, 8, Regular);
  }
}

// --- Correlation and scatter diagram ---

void DataAnalysis::CorrelationPage() {
  Calcbox->setHeightPx(167);
  if (OutputBox) OutputBox->setToolTipText(QStringLiteral("To best see 'X,Y' relationships make N = 5 "));
  setTriggerCaption(0, QStringLiteral("New Values"));
  struct Column {
    const char* heading;
    int16_t headingX, right;
    int32_t colour;
  };
  static const std::array<Column, 7> columns = {{{"X", 100, 115, 1},
                                                 {"Y", 160, 175, 2},
                                                 {"X\xB2", 220, 235, 3},
                                                 {"Y\xB2", 280, 295, 4},
                                                 {"X \xD7 Y", 335, 365, 5},
                                                 {"X + Y", 400, 430, 0},
                                                 {"(X + Y)\xB2", 460, 493, 0}}};
  PrintText(3, 20, QStringLiteral("Variable Pair"), 12, 8, Bold);
  for (const Column& c : columns)
    PrintText(c.headingX, 20, QString::fromLatin1(c.heading), c.colour, 8, Bold);
  const auto count = static_cast<int16_t>(std::clamp(CInt(ValueCount), int16_t{0}, int16_t{24}));
  std::vector<double> xs, ys;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    xs.push_back(ValuesX[i]);
    ys.push_back(ValuesY[i]);
  }
  const CorrelationSums sums = Correlate(xs, ys);
  const int16_t shown = std::min<int16_t>(count, 10);
  for (int16_t i = 1; i <= shown; ++i) {
    const auto y = static_cast<int16_t>(12 * i + 25);
    const double X = xs[static_cast<std::size_t>(i - 1)], Y = ys[static_cast<std::size_t>(i - 1)];
    PrintText(40, y, QString(QChar(64 + i)), 12, 8, Bold);
    const std::array<double, 7> row = {X, Y, X * X, Y * Y, X * Y, X + Y, (X + Y) * (X + Y)};
    for (std::size_t c = 0; c < 7; ++c)
      PrintTextRight(columns[c].right, y, SingleSignedText(Round(row[c], 2)), columns[c].colour, 8, Regular);
  }
  int16_t i = static_cast<int16_t>(shown + 1);
  if (count > 10) {
    ++i;
    PrintText(40, static_cast<int16_t>(12 * i + 15), QStringLiteral("more ..."), 12, 8, Regular);
  }
  DrawSigma(46, static_cast<int16_t>(12 * i + 37), 12);
  const std::array<double, 7> totals = {sums.sumX,  sums.sumY,      sums.sumX2,     sums.sumY2,
                                        sums.sumXY, sums.sumXplusY, sums.sumXplusY2};
  for (std::size_t c = 0; c < 7; ++c)
    PrintTextRight(columns[c].right, static_cast<int16_t>(12 * i + 35), ValueText(totals[c]),
                   columns[c].colour, 8, Regular);

  const QString times = Times();
  const QString squared = SquaredSign();
  const QString rText = sums.r ? QStringLiteral(" = ") + ValueText(*sums.r) : QString();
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
            QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X)") + squared +
                QStringLiteral(" + SUM(Y)") + squared + QStringLiteral(" + 2") + times +
                QStringLiteral("SUM(X") + times + QStringLiteral("Y) = SUM(X + Y)") + squared,
            0, 8, Regular);
  OriginX = 65;
  DrawSigma(385, 223, 6);
  PrintText(390, 220, QStringLiteral("Sum of values"), 6, 8, Regular);
  PrintParagraph(
      377, 235, 15,
      {QStringLiteral("N = No. pairs of observations"), QStringLiteral("r is the correlation coefficient"),
       QStringLiteral("when r = 1 there is a linear relationship,"),
       QStringLiteral("and where r = 0 the values are random.")},
      6, 8, Regular);
  setTriggerCaption(1, ShowScatter ? QStringLiteral("Clear Scatter") : QStringLiteral("Show Scatter"));
  if (ShowScatter) drawScatter(count);

  beginCalcPage();
  const QString n = ValueText(ValueCount);
  PrintRootFraction(10, 35, 8, QStringLiteral("r"), 9, FlagTrue,
                    QStringLiteral("(") + n + times + ValueText(sums.sumXY) + QStringLiteral(") - ( ") +
                        ValueText(sums.sumX) + times + ValueText(sums.sumY) + QStringLiteral(") "),
                    QStringLiteral("((") + n + times + ValueText(sums.sumX2) + QStringLiteral(") - ") +
                        ValueText(sums.sumX) + QStringLiteral(" ") + squared + QStringLiteral(")") + times +
                        QStringLiteral("((") + n + times + ValueText(sums.sumY2) + QStringLiteral(") - ") +
                        ValueText(sums.sumY) + squared + QStringLiteral(")"),
                    Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); })) CalcLine(*x, 35, rText);
  CalcLine(10, 80,
           QStringLiteral("SUM X + Y = ") + ValueText(sums.sumX) + QStringLiteral(" + ") +
               ValueText(sums.sumY) + QStringLiteral(" = ") + ValueText(sums.sumX + sums.sumY));
  CalcLine(10, 105,
           QStringLiteral("SUM (X + Y)") + squared + QStringLiteral(" = ") + ValueText(sums.sumX2) +
               QStringLiteral(" + ") + ValueText(sums.sumY2) + QStringLiteral(" + (2") + times +
               ValueText(sums.sumXY) + QStringLiteral(") = ") + ValueText(sums.sumXplusY2));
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
  // Five units a unit of Y, while the scale labels stand 16 units apart for steps of 3.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
    DrawDot2(CInt(8 * ValuesX[i] + (left + 32)), CInt((top + 205) - 5 * ValuesY[i]), 12);
}

// --- Moving average ---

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
        Round(25 * NextRandom() + (weeks == 0 ? 0.0 : static_cast<double>(w) / weeks), 2);
  const auto rounded = [](double v) { return SingleSignedText(Round(v, 2)); };

  PrintText(50, 5, QStringLiteral("Week"), 9, 8, Bold);
  PrintText(115, 5, QStringLiteral("Data"), 1, 8, Bold);
  PrintText(180, 5, QStringLiteral("Sum"), 12, 8, Bold);
  PrintText(237, 5, QStringLiteral("Moving"), 2, 8, Bold);
  PrintText(237, 17, QStringLiteral("average"), 2, 8, Bold);
  for (int w = 1; w <= weeks; ++w) {
    const auto y = static_cast<int16_t>(12 * w + 20);
    PrintTextRight(70, y, ValueText(w), 9, 8, Regular);
    PrintTextRight(140, y, rounded(weekly[static_cast<std::size_t>(w)]), 1, 8, Regular);
  }
  const MovingWindows windows = MoveWindows(weekly, points);
  const double half = points / 2.0;
  for (int w = points; w <= weeks; ++w) {
    const double total = windows.sums[static_cast<std::size_t>(w)];
    PrintTextRight(205, static_cast<int16_t>(12 * w + 20), rounded(total), 12, 8, Regular);
    PrintTextRight(270, CInt(12 * (w - half) + 20), rounded(total / points), 2, 8, Regular);
  }
  DrawBracketLabels(220, 34, CInt(6 * points - 18), 2, QString(), QString(), QString(), Regular);
  DrawHeightMark(160, static_cast<float>(12 * points + 18), static_cast<float>(6 * points - 15), 12, 0,
                 ValueText(points) + QStringLiteral(" weeks"), FlagTrue, FlagFalse);
  PrintText(157, CInt(12 * points + 17), QStringLiteral(" = "), 12, 8, Bold);

  OriginX = 100;
  PrintText(280, 105, QStringLiteral("Example."), 6, 10, Bold, LineUnderline);
  const int example = CInt((weeks - points) * NextRandom() + points);
  const auto at = [&](const std::vector<double>& series, int week) {
    return week >= 0 && week < static_cast<int>(series.size()) ? series[static_cast<std::size_t>(week)] : 0.0;
  };
  PrintText(280, 130,
            QStringLiteral("Sum for week ") + ValueText(example) + QStringLiteral(" = Sum for wk.") +
                ValueText(example - 1),
            6, 8, Regular);
  PrintText(280, 145,
            QStringLiteral("+ (Data wk. ") + ValueText(example) + QStringLiteral(" - Data wk. ") +
                ValueText(example - points) + QStringLiteral(")"),
            6, 8, Regular);
  PrintText(280, 160, QStringLiteral(" = ") + ValueText(at(windows.sums, example)), 6, 8, Regular);

  beginCalcPage();
  // The window before the first has no sum: it shows as 0.
  CalcLine(10, 25,
           QStringLiteral("Sum for week ") + ValueText(example) + QStringLiteral(" = ") +
               ValueText(at(windows.sums, example - 1)) + QStringLiteral(" + (") +
               ValueText(at(weekly, example)) + QStringLiteral(" - ") +
               ValueText(at(weekly, example - points)) + QStringLiteral(") = ") +
               ValueText(at(windows.sums, example)));

  std::vector<std::vector<QVariant>> table(static_cast<std::size_t>(weeks) + 1, std::vector<QVariant>(4));
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r][1] = SignedText(static_cast<int32_t>(r));
    table[r][2] = weekly[r];
    table[r][3] = windows.averageSeries[r];
  }
  // A label on every week of more than 16 does not fit the chart's width once the weeks have two
  // figures: the filler is told of at least 21 rows, which it labels every second row.
  const auto labelRows = static_cast<int16_t>(weeks > 16 ? std::max(weeks, 21) : weeks);
  fillChartWindow({{QStringLiteral("Weekly data"), 100, 1}, {QStringLiteral("Moving average"), 240, 2}},
                  table, {0, 1, 2, 0}, QStringLiteral("Weeks"), labelRows);
}

void DataAnalysis::fillChartWindow(const std::vector<LegendWord>& legend,
                                   const std::vector<std::vector<QVariant>>& table,
                                   const std::vector<int16_t>& colours, const QString& xTitle,
                                   std::optional<int16_t> labelRows) {
  Plotform& chart = Form<Plotform>();
  OutputBox = &chart.Picture1->picture();
  ScaleY = 1.0f;
  OriginX = 0;
  chart.setCaption(caption());
  OutputBox->cls();
  // The legend words keep their size whatever the zoom of the page.
  const float savedZoom = Zoom;
  Zoom = 0;
  for (const LegendWord& word : legend) PrintText(word.x, 2, word.text, word.colour, 8, Regular);
  Zoom = savedZoom;
  CurrentForm = &chart;
  Step([&] {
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
  for (int i = 0; i < count; ++i) quarterly.push_back(Round(NextRandom() * (i % 4 + 1), 2));
  const auto rounded = [](double v) { return SingleSignedText(Round(v, 2)); };
  struct Column {
    const char* heading;
    int16_t headingX;
    int32_t colour;
  };
  static const std::array<Column, 8> columns = {{{"Year", 26, 9},
                                                 {"Qtr.", 91, 1},
                                                 {"Data 'Y'", 143, 12},
                                                 {"Quarters 'X'", 212, 5},
                                                 {"X \xD7 Y", 331, 4},
                                                 {"X\xB2", 416, 2},
                                                 {"Trend 't'", 494, 3},
                                                 {"Deviations 'Y - t'", 559, 6}}};
  for (const Column& c : columns) PrintText(c.headingX, 5, QString::fromLatin1(c.heading), c.colour, 8, Bold);
  for (int i = 0; i < count; ++i) {
    const auto y = static_cast<int16_t>(12 * i + 22);
    const double Y = quarterly[static_cast<std::size_t>(i)];
    if (i % 4 == 0) PrintText(26, y, QStringLiteral("200") + ValueText(i / 4), 9, 8, Regular);
    PrintText(97, y, ValueText(i % 4 + 1), 1, 8, Regular);
    PrintTextRight(175, y, rounded(Y), 12, 8, Regular);
    PrintTextRight(260, y, ValueText(i), 5, 8, Regular);
    PrintTextRight(364, y, rounded(i * Y), 4, 8, Regular);
    PrintTextRight(429, y, ValueText(i * i), 2, 8, Regular);
  }
  const std::optional<TrendFit> fit = FitTrend(quarterly);
  if (!fit) return;
  const auto totalsY = static_cast<int16_t>(12 * count + 32);
  PrintTextRight(175, totalsY, rounded(fit->sumY), 12, 8, Regular);
  PrintTextRight(260, totalsY, ValueText(fit->sumX), 5, 8, Regular);
  PrintTextRight(364, totalsY, rounded(fit->sumXY), 4, 8, Regular);
  PrintTextRight(429, totalsY, ValueText(fit->sumX2), 2, 8, Regular);
  DrawSigma(91, static_cast<int16_t>(12 * count + 34), 0);
  for (int i = 0; i < count; ++i) {
    const auto y = static_cast<int16_t>(12 * i + 22);
    PrintTextRight(533, y, rounded(fit->trend[static_cast<std::size_t>(i)]), 3, 8, Regular);
    PrintTextRight(637, y, rounded(fit->deviations[static_cast<std::size_t>(i)]), 6, 8, Regular);
  }
  PrintText(220, 245, QStringLiteral("Trend line 't' = mx + c"), 3, 8, Regular);
  Randomize();
  double quarter = 0;
  for (int k = 2; k <= 4; ++k) quarter = Int(k * NextRandom());
  const double forecast = fit->m * quarter + fit->c;
  const QString times = Times();
  PrintText(420, 245,
            QStringLiteral("Year 2000, Qrt.") + ValueText(quarter + 1) + QStringLiteral(" = m") + times +
                QStringLiteral("x + c = ") + rounded(forecast),
            3, 8, Regular);
  PrintText(20, 265, QStringLiteral("where"), 0, 8, Regular);
  const QString squared = SquaredSign();
  PrintFraction(20, 290, 8, QStringLiteral("m"), 0, FlagTrue,
                QStringLiteral("(N") + times + QStringLiteral("SUM( X") + times +
                    QStringLiteral("Y)) - (SUM(X)") + times + QStringLiteral("SUM(Y))"),
                QStringLiteral("(N") + times + QStringLiteral("SUM(X") + squared +
                    QStringLiteral(") - (SUM(X))") + squared + QStringLiteral(")"),
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    PrintText(*x, 290, QStringLiteral(" = ") + ValueText(fit->m), 0, 8, Regular);
  PrintText(345, 290, QStringLiteral("and"), 0, 8, Regular);
  PrintFraction(385, 290, 8, QStringLiteral("c = "), 0, 0,
                QStringLiteral("SUM(Y) - m") + times + QStringLiteral("SUM(X)"), QStringLiteral("N"),
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    PrintText(*x, 290, QStringLiteral(" = ") + ValueText(fit->c), 0, 8, Regular);

  beginCalcPage();
  const QString n = ValueText(count);
  PrintFraction(10, 35, 8, QStringLiteral("m"), 9, FlagTrue,
                QStringLiteral("(") + n + times + ValueText(fit->sumXY) + QStringLiteral(" ) - ( ") +
                    ValueText(fit->sumX) + times + ValueText(fit->sumY) + QStringLiteral(" )"),
                QStringLiteral("(") + n + times + ValueText(fit->sumX2) + QStringLiteral(") - ") +
                    ValueText(fit->sumX) + squared,
                Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 35, QStringLiteral(" = ") + ValueText(fit->m));
  PrintFraction(10, 75, 8, QStringLiteral("c"), 9, FlagTrue,
                QStringLiteral(" ") + ValueText(fit->sumY) + QStringLiteral(" - (") + ValueText(fit->m) +
                    times + ValueText(fit->sumX) + QStringLiteral(")"),
                n, Regular);
  if (const auto x = Derive<int16_t>([] { return PenXAfter(10); }))
    CalcLine(*x, 75, QStringLiteral(" = ") + ValueText(fit->c));
  CalcLine(10, 100, QStringLiteral("Example."));
  CalcLine(10, 120,
           QStringLiteral("Year 2000, Qrt.") + ValueText(quarter + 1) + QStringLiteral(" = ") +
               ValueText(fit->m) + times + ValueText(quarter) + QStringLiteral(" + ") + ValueText(fit->c) +
               QStringLiteral(" = ") + rounded(forecast));
  CalcLine(95, 148, QStringLiteral("Deviations 'Y - t' are the quarterly correction factors."));
  for (int q = 1; q <= 4; ++q)
    CalcLine(static_cast<int16_t>(100 * q + 35), 165, QStringLiteral("Qrt.") + ValueText(q));
  for (int i = 0; i < count; ++i) {
    const int year = i / 4, q = i % 4 + 1;
    const auto y = static_cast<int16_t>(15 * year + 180);
    if (q == 1) CalcLine(15, y, QStringLiteral("200") + ValueText(year));
    PrintTextRight(static_cast<int16_t>(100 * q + 70), y,
                   ValueText(fit->deviations[static_cast<std::size_t>(i)]), 9, 8, Regular);
  }
  const SeasonalFactors seasons = FactorsOfSeasons(fit->deviations);
  const int lastYear = seasons.yearRows - 1;
  CalcLine(15, static_cast<int16_t>(15 * lastYear + 200), QStringLiteral("Qrt. Avg."));
  CalcLine(200, static_cast<int16_t>(15 * lastYear + 220), QStringLiteral("(seasonal correction factors)"));
  for (int q = 1; q <= 4; ++q)
    PrintTextRight(static_cast<int16_t>(100 * q + 70), static_cast<int16_t>(15 * lastYear + 200),
                   ValueText(seasons.factors[static_cast<std::size_t>(q - 1)]), 9, 8, Regular);

  std::vector<std::vector<QVariant>> table(static_cast<std::size_t>(count), std::vector<QVariant>(4));
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r][1] = SignedText(static_cast<int32_t>(r % 4 + 1));
    table[r][2] = fit->deviations[r];
    table[r][3] = fit->trend[r];
  }
  fillChartWindow({{QStringLiteral("Trend line"), 50, 3}, {QStringLiteral("Deviations"), 250, 6}}, table,
                  {0, 6, 3, 0}, QStringLiteral("Quarters"));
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
