#pragma once
// The calculations window: shows the image of the current topic window's calculation page.
#include <QLabel>

#include "framework/HelperWindow.h"

namespace zv {

class CalcForm : public HelperWindow {
  Q_OBJECT

 public:
  CalcForm();

  void Form_Activate() override;

  QLabel* CalcPicture = nullptr;
};

}  // namespace zv
