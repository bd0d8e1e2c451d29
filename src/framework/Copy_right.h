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
  // At start-up the learner's first key closes the splash and goes on to the window it stood
  // over, which takes the keys that follow as well: none is lost on the picture.
  void passKeysOn();

  PictureBox* Picture1 = nullptr;
  QLabel* SSPanel1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drawSplash();
  bool passKeysOn_ = false;
};

}  // namespace zv
