#pragma once
// The angles and parallels window: angle names, vertically opposite angles, and the alternate,
// corresponding and supplementary angles at a line crossing two parallels, for one angle set
// with a slider. It has no typed values and no extra buttons; every move of the slider redraws.
#include <QLabel>
#include <QSlider>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class AnglesParallel : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 120;

  AnglesParallel();

  // The angle in whole degrees, and the line under it that says its range.
  QSlider* Slider1 = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void AngleNamesPage();
  void VerticallyOppositeAnglesPage();
  void AlternateAnglesPage();
  void CorrespondingAnglesPage();
  void SupplementaryAnglesPage();

  // The three pages on two parallels differ in data only; see the source.
  struct ParallelPage;
  void drawParallels(const ParallelPage& page);
  int angle() const { return Slider1->value(); }
};

}  // namespace zv
