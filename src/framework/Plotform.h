#pragma once
// The chart window: a chart and the pictures that the statistics pages draw beside it.
#include "framework/HelperWindow.h"
#include "framework/PictureBox.h"
#include "platform/ChartControl.h"

namespace zv {

class Plotform : public HelperWindow {
  Q_OBJECT

 public:
  Plotform();

  void Form_Load() override;
  void Form_Activate() override;
  // Its close button puts the chart away, hidden, as the topic windows do: the chart command
  // shows it again filled with the chart of the sub-topic, which is drawn only with its page.
  void Form_QueryUnload(bool& cancel) override;

  ChartControl* MSChart1 = nullptr;
  PictureBox* Picture1 = nullptr;  // under the chart
  PictureBox* Picture2 = nullptr;  // the window's background picture
};

}  // namespace zv
