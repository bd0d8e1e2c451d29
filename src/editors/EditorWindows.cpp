#include "editors/EditorWindows.h"

#include "framework/InputHooks.h"
#include "framework/WindowRegistration.h"

namespace zv {

namespace {

// Shows the named window (creating it on first use) and brings it to the front.
void showInFront(const QString& name) {
  if (FormWindow* window = OpenWindow(name)) window->bringToFront();
}

}  // namespace

void InstallEquationEditor() {
  WindowHooks hooks = SetWindowHooks(WindowHooks{});
  hooks.showEquationEditor = [] { showInFront(QStringLiteral("EquationEditor")); };
  hooks.showAlgebraEditor = [] { showInFront(QStringLiteral("AlgebraEditor")); };
  SetWindowHooks(std::move(hooks));
}

}  // namespace zv
