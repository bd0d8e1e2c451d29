#pragma once
// A second text window laid out like the notes window; it does not fill its own label.
#include "framework/Theory.h"

namespace zv {

class SubText : public TextWindow {
  Q_OBJECT

 public:
  SubText();

  void Form_Activate() override;

  QLabel* SubTextLabel = nullptr;
};

}  // namespace zv
