#pragma once
// An auxiliary window (notes, calculations, chart, printing, sub-text, splash): it counts in
// HelperWindowCount while it is loaded, so that DisableToolbarIfLast can tell when no topic
// window is left.
#include <cstdint>

#include "platform/FormWindow.h"

namespace zv {

class HelperWindow : public FormWindow {
  Q_OBJECT

 public:
  explicit HelperWindow(const QString& name, QWidget* parent = nullptr);

  void Form_Load() override;
  void Form_Unload() override;

 protected:
  // The CopySource value this window selects when it becomes active (0: none). When the window
  // is closed or hidden while it is still the copy source, the copy goes back to the page.
  void setCopySource(int32_t source) { copySource_ = source; }
  void hideEvent(QHideEvent* event) override;

 private:
  void releaseCopySource();
  int32_t copySource_ = 0;
};

}  // namespace zv
