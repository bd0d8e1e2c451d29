#include "framework/HelperWindow.h"

#include <QHideEvent>

#include "framework/SharedState.h"

namespace zv {

HelperWindow::HelperWindow(const QString& name, QWidget* parent) : FormWindow(parent) { setObjectName(name); }

void HelperWindow::Form_Load() { ++HelperWindowCount; }

void HelperWindow::Form_Unload() {
  releaseCopySource();
  --HelperWindowCount;
}

void HelperWindow::hideEvent(QHideEvent* event) {
  FormWindow::hideEvent(event);
  // Minimising the main window hides nothing the learner chose to close.
  if (!event->spontaneous()) releaseCopySource();
}

void HelperWindow::releaseCopySource() {
  if (copySource_ != 0 && CopySource == copySource_) CopySource = 0;
}

}  // namespace zv
