#include "editors/EditorWindows.h"

#include "framework/InputHooks.h"
#include "framework/WindowRegistration.h"

namespace zv {

void InstallEquationEditor() {
  WindowHooks hooks = SetWindowHooks(WindowHooks{});
  hooks.showEquationEditor = [] {
    if (FormWindow* window = OpenWindow(QStringLiteral("EquationEditor"))) window->bringToFront();
  };
  SetWindowHooks(std::move(hooks));
}

}  // namespace zv
