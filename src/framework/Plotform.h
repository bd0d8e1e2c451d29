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

  ChartControl* MSChart1 = nullptr;
  PictureBox* Picture1 = nullptr;  // under the chart
  PictureBox* Picture2 = nullptr;  // the window's background picture
};

}  // namespace zv
