#pragma once
// The topic window for the laws of arithmetic on three values a, b and c: the associative and
// commutative laws of addition and multiplication, their failure for subtraction and division,
// and the distributive law. Its answers show only in the redraw that the Calculations command
// asks for.
#include <cstdint>
#include <optional>

#include "topics/powers_rules/RuleWindow.h"

namespace zv {

class Laws : public RuleWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 65;

  Laws();

  // The three values, set when the window loads and used by every page.
  double VariableA = 12;
  double VariableB = 3;
  double VariableC = 4;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void AssociativeLawsPage();
  void NonAssociativeLawsPage();
  void CommutativeLawsPage();
  void NonCommutativeLawsPage();
  void DistributiveLawsPage();

  // The parts the pages share: the explanation lines, the three values in the page's colour,
  // a section heading with its divider, a worked line at x 200 followed by its result (it
  // returns where the line ends), the example column and the "<>" note.
  void explain(const QString& first, const QString& second = QString());
  void showValues(int32_t colour);
  void sectionHeading(int16_t y, int16_t dividerY, const QString& heading, int32_t colour);
  // `byZero`: one of the line's divisors is 0.
  int16_t workedLine(int16_t y, const QString& working, int32_t colour, const std::optional<double>& result,
                     int32_t resultColour, bool byZero = false);
  // `workingEnd`: the furthest right the worked lines beside the column reach.
  void exampleBox(const QString& values, const QString& firstEntry, const QString& secondEntry,
                  int16_t workingEnd);
  void notEqualNote();
  // Under a pair of worked lines whose shown results are equal: that these values make them so.
  void equalForTheseValues(int16_t y, const std::optional<double>& first,
                           const std::optional<double>& second);
};

}  // namespace zv
