#pragma once
// The data-analysis window: frequency distributions and averages, standard deviation, pie
// charts, probability with coins, a pointer game and dice, quartiles, cumulative frequency,
// evenly distributed random values, sampling, correlation, moving averages and seasonal
// variation. Almost every sub-topic works on random data that the window makes itself; the
// extra buttons deal new values, toss, throw or spin, and the worked example follows.
// DataAnalysis.cpp holds the sub-topic table and the events; the pages lie in one source a
// family of sub-topics: DataAnalysisFrequency (frequency, pie chart), DataAnalysisProbability,
// DataAnalysisDistribution (standard deviation, sampling, even distribution),
// DataAnalysisQuartiles (quartiles, cumulative frequency) and DataAnalysisTrends (correlation,
// moving average, seasonality).
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/TopicWindow.h"

namespace zv {

struct ClassBounds;
struct FrequencySummary;

class DataAnalysis : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 78;

  DataAnalysis();

  // A click on the page also hides the chart window, where it exists.
  void Picture1_Click() override;
  void Trigger_Click(int16_t index) override;

  // --- The window's values (all start at zero; Proc_1 restores the defaults) ---
  // Sub-topic 0: the average the calculations page works (1 mean, 2 median, 3 mode);
  // sub-topic 3: the number of coins.
  int16_t Stage = 0;
  // A loop counter of the window's own, with no meaning between procedures.
  int16_t LoopIndex = 0;
  // Sub-topic 0: the data set (elements 1 to 100) and how often each value 0 to 9 occurs.
  std::array<int16_t, 1001> DataValues{};
  std::array<int16_t, 11> Frequencies{};
  // Sub-topic 5: the number of dice, the number to throw, throws and successes so far, and
  // whether the next throw shows the score reset instead, and whether the page shows a throw.
  double DiceCount = 0;
  int16_t DiceValue = 0;
  int16_t DiceThrows = 0;
  int16_t DiceSuccesses = 0;
  bool ResetScore = false;
  bool DiceShown = false;
  // Sub-topic 4: which of balls 1 to 8 are red, and how many. The pointer game (angle of the
  // next spin, the ball last pointed at, hits and spins of the present game) outlives Proc_1:
  // only "New Balls" starts a new game.
  std::array<int16_t, 9> BallColour{};
  int16_t RedBallCount = 0;
  int16_t PointerAngle = 0;
  int16_t PointerSegment = 0;
  int16_t PointerScore = 0;
  int16_t SpinCount = 0;
  // Sub-topic 6: the range of the random values, which of its two pages comes next and which
  // one shows, and whether the next example makes a new data set. RangeMax is also sub-topic
  // 7's range.
  double RangeMin = 0;
  double RangeMax = 0;
  bool ValuesArranged = false;
  bool ArrangedShown = false;
  bool NewQuartileData = false;
  // Sub-topic 6: the running index into DataValues, 0 between redraws.
  int16_t QuartileIndex = 0;
  // Sub-topic 7: class bounds and cumulative frequencies of classes 1 to 10 (to the range + 1
  // below a range of 9).
  std::array<int16_t, 11> ClassUpper{};
  std::array<int16_t, 11> ClassLower{};
  std::array<int16_t, 11> CumulativeFrequency{};
  // Sub-topic 8: the range, the raw random fractions (elements 1 to 20) and which form shows.
  int16_t LowerValue = 0;
  int16_t UpperValue = 0;
  std::array<double, 21> EvenFractions{};
  bool ShowRounded = false;
  // Sub-topics 9 and 10: the number of values; sub-topic 9: the tolerance.
  double ValueCount = 0;
  double Tolerance = 0;
  // Sub-topic 9: the sales of shops 1 to ValueCount of the last drawing.
  std::array<int16_t, 25> Sales{};
  // Sub-topic 10: the pairs (ValuesX(i), ValuesY(i)), i = 1 to 24, and whether the scatter
  // diagram shows.
  std::array<double, 25> ValuesX{};
  std::array<double, 25> ValuesY{};
  bool ShowScatter = false;
  // Sub-topic 11: weeks and points; sub-topic 12: quarters.
  double WeekCount = 0;
  double PointCount = 0;
  double QuarterCount = 0;

 protected:
  const SubTopicTable& SubTopics() const override;
  void StartValues() override;
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  // What opening a sub-topic sets beyond its row of the table.
  void openSubTopic(int32_t subTopic);
  // Stage runs 1, 2, 3, 1, ...
  void advanceStage();
  // Sub-topic 0's 100 random values 0 to 9 and their frequencies.
  void newDataSet();
  // New pairs for the correlation page.
  void newPairs();
  // New raw fractions for the even-distribution page.
  void newEvenFractions();
  // The next random number as the pages use it, uniform in [0, 1).
  static double nextRandom();
  // One spin of the pointer game, drawn straight onto the page; "New Balls".
  void spinPointer();
  void newGame();

  void FrequencyDistributionPage();
  void PieChartPage();
  // The calculation page's slice factor and each slice's angle.
  void PieChartWorking(const std::vector<int16_t>& values, int32_t total, double factor);
  void ProbabilityTreePage();
  void AdditionLawPage();
  void MultiplicationLawPage();
  // The calculations pages of the frequency distribution, one for each average.
  void drawMeanWorking(int32_t sumX, int32_t sumF, int32_t sumXF, double mean);
  void drawMedianWorking(const FrequencySummary& summary);
  void drawModeWorking(const std::vector<int16_t>& modes);
  // The coin tree's levels, one for each coin.
  void drawTreeLevels();
  // The dice of one throw; whether every face showed DiceValue.
  bool throwDice();

  void StandardDeviationPage();
  void QuartilesPage();
  void CumulativeFrequencyPage();
  void SamplingPage();
  void EvenDistributionPage();
  void CorrelationPage();
  void drawScatter(int16_t count);
  void MovingAveragePage();
  void SeasonalityPage();
  // Makes the chart window's legend words (drawn at zoom 0) and fills its chart, with the chart
  // window as CurrentForm; `results` sets CurrentForm back.
  struct LegendWord {
    QString text;
    int16_t x;
    int32_t colour;
  };
  // The chart filler spaces the category labels by `labelRows`, the table's rows but one
  // unless the page asks for wider spacing.
  void fillChartWindow(const std::vector<LegendWord>& legend, const std::vector<std::vector<QVariant>>& table,
                       const std::vector<int16_t>& colours, const QString& xTitle,
                       std::optional<int16_t> labelRows = std::nullopt);
  // The data step and the quartile step of the quartiles page.
  void drawQuartileValues(int16_t firstColumnX, int32_t colour);
  void drawQuartileStep();
  // Quartile k of the 48 values sorted in descending order (1 the upper, 2 the median, 3 the
  // lower): midway between the last value of group k and the first of the next.
  double quartile(std::size_t k) const;
  QString quartileText(std::size_t k) const;
  void drawBoxPlot(const std::array<int16_t, 5>& values);
  // The classes and the cumulative frequency polygon of the cumulative-frequency page.
  void drawClassTable(std::size_t classCount);
  // The polygon over the classes of the whole values 0 to `range`.
  void drawCumulativePolygon(const ClassBounds& classes, int16_t range);

  // The objects of the probability pages.
  void DrawBall(int16_t x, int16_t y, int32_t colour);
  void TossCoin(int16_t x, int16_t y, int16_t& outcome);
  void DrawTreeBranch(int16_t x, int16_t y, int16_t spread);
  // Draws the die 15 units right of x and moves x 19 units right.
  void DrawDie(int16_t& x, int16_t y, int16_t face);
};

}  // namespace zv
