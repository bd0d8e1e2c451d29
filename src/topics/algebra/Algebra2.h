#pragma once
// The second algebra window: multiplying and dividing algebraic terms. Each page rewrites a
// fixed expression in a, b and c step by step to a compact form and evaluates it for the
// current values; the calculations page repeats the steps with the values put in.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class Algebra2 : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 68;

  Algebra2();

  // The letters' values; every Proc_1 restores them.
  double a = 2;
  double b = 4;
  double c = 6;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void MultiplicationPage();
  void DivisionPage();
  void MultiplicationDivisionPage();
  void FurtherDivisionPage();

  // What the four pages share around their worked lines: the calculations page's height, the
  // rules, the value lines, the "Example." heading and the lower example section.
  struct ExampleFrame {
    int16_t calcHeight;
    int16_t rule1, rule2;
    int32_t ruleColour;
    int16_t valueX, valueY;
    int32_t valueColour;
    bool showC;
    int16_t headingX, headingY;
    int16_t lowerY;  // the lower "Example." heading; the example values 20 below it
    QString example;
    int16_t editorX, editorY;  // "Equation Editor."; its lines from 20 below it, 15 apart
    QStringList editorLines;
  };
  void drawExampleFrame(const ExampleFrame& frame);
};

}  // namespace zv
