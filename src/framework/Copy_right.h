#pragma once
// The splash window: shown at start-up and from the About entry; its timer closes it.
#include <QLabel>
#include <QTimer>

#include "framework/HelperWindow.h"
#include "framework/PictureBox.h"

namespace zv {

class Copy_right : public HelperWindow {
  Q_OBJECT

 public:
  Copy_right();

  void Form_Load() override;
  void Timer1_Timer();

  PictureBox* Picture1 = nullptr;
  QLabel* SSPanel1 = nullptr;
  QTimer* Timer1 = nullptr;

 private:
  void drawSplash();
};

}  // namespace zv
