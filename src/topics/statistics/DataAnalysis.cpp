#include "topics/statistics/DataAnalysis.h"

#include <array>
#include <cmath>

#include "framework/CalcForm.h"
#include "framework/InputPair.h"
#include "framework/NumberText.h"
#include "framework/Plotform.h"
#include "framework/SubTopicTable.h"
#include "framework/ToolbarState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/WindowRegistry.h"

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

}  // namespace

DataAnalysis::DataAnalysis()
    : TopicWindow(QStringLiteral("DataAnalysis"), QStringLiteral("DATA ANALYSIS"), Slot) {
  createInputs(3);
  createTriggers(3);
}

const SubTopicTable& DataAnalysis::SubTopics() const {
  using D = DataAnalysis;
  const QString integer = QStringLiteral("Positive Integer No."), wholeSigned = QStringLiteral("Integer No."),
                positiveDecimal = QStringLiteral("Positive Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr int16_t withGraph = tools | ToolGraph;
  // The dice: one to six, a value past either end held at it and told. A dice value past the
  // 16-bit range keeps the value it had.
  const InputLimit dice = Magnitude(Between(1, 6, LimitNotBelow));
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
           {"Max range", &D::RangeMax, 480, integer, LabelForm::Value,
            MagnitudeAtMost(999).then(AtLeastOf(&D::RangeMin))}},
          50},
      SubTopicRow{tools,
                  {"New Values"},
                  {{"Select Range", &D::RangeMax, 480, integer, LabelForm::Value, MagnitudeAtMost(999)}},
                  100},
      SubTopicRow{tools,
                  {"Random Values", "Rounded Values"},
                  // Whole numbers: the rounded-down formula's "+ 1" reaches the upper value only
                  // from a whole lower value (from 12.345 it gives 12, below the range). The lower
                  // value is never above the upper (40 to -10 wrote "Lower Value = 40" and
                  // "Upper Value = (-10)", and the rounded formula left -10 out).
                  {{"Lower Value", &D::LowerValue, -25, wholeSigned, LabelForm::Value,
                    AtMost(50).then(NotAboveOf(&D::UpperValue))},
                   {"Upper Value", &D::UpperValue, 50, wholeSigned, LabelForm::Value,
                    AtMost(50).then(NotBelowOf(&D::LowerValue))}},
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
  DiceValue = CInt(5 * nextRandom() + 1);
}

void DataAnalysis::SetUpSubTopic(int32_t subTopic) {
  WindowRegistry::instance().unload<Plotform>();
  Picture1->picture().setBackColor(ColourFromNumber(15));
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
  if (auto* chart = WindowRegistry::instance().find<Plotform>()) chart->hideWindow();
}

void DataAnalysis::TakeInput(int32_t subTopic, int16_t index, double value) {
  const bool dice = subTopic == MultiplicationLawTopic;
  TopicWindow::TakeInput(subTopic, index, value);
  if (dice) {
    // A new number of dice or value to throw starts the score again.
    DiceSuccesses = 0;
    DiceThrows = 0;
  } else if (subTopic == QuartilesTopic) {
    ValuesArranged = false;
    NewQuartileData = true;
  } else if (subTopic == SamplingTopic) {
    // The label writes the tolerance as the working does ("0.30" for a typed 0.3): one value, one text.
    if (const InputRow* input = SubTopics().input(subTopic, index))
      ShowInLabel(InputLabel(index), input->labelText(*this));
  }
}

void DataAnalysis::Trigger_Click(int16_t index) {
  Form<CalcForm>().hideWindow();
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

double DataAnalysis::nextRandom() { return static_cast<double>(Rnd()); }

}  // namespace zv
