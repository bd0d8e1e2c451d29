#pragma once
// A hidden window whose picture holds a chart's image while a page is printed.
#include "framework/HelperWindow.h"
#include "framework/PictureBox.h"

namespace zv {

class Printing : public HelperWindow {
  Q_OBJECT

 public:
  Printing();

  PictureBox* Picture1 = nullptr;
};

}  // namespace zv
