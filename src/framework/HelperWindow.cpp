#include "framework/HelperWindow.h"

#include "framework/SharedState.h"

namespace zv {

HelperWindow::HelperWindow(const QString& name, QWidget* parent) : FormWindow(parent) { setObjectName(name); }

void HelperWindow::Form_Load() { ++HelperWindowCount; }

void HelperWindow::Form_Unload() { --HelperWindowCount; }

}  // namespace zv
