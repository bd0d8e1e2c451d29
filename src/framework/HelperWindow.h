#pragma once
// An auxiliary window (notes, calculations, chart, printing, sub-text, splash): it counts in
// HelperWindowCount while it is loaded, so that DisableToolbarIfLast can tell when no topic
// window is left.
#include "platform/FormWindow.h"

namespace zv {

class HelperWindow : public FormWindow {
  Q_OBJECT

 public:
  explicit HelperWindow(const QString& name, QWidget* parent = nullptr);

  void Form_Load() override;
  void Form_Unload() override;
};

}  // namespace zv
