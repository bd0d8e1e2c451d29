/*
 * Forwards each request to the callback held for it in one file-wide set, so callers need no
 * knowledge of the windows behind it.
 */
#include "framework/InputHooks.h"

#include "framework/SharedState.h"

namespace zv {

namespace {
WindowHooks installed;
}

void OpenInputForm(const QString& key, int16_t index) {
  if (installed.openInputForm) installed.openInputForm(key, index);
}

QString InputValueText() {
  if (installed.inputValueText) return installed.inputValueText();
  return CurrentInput ? CurrentInput->caption() : QString();
}

void ShowEquationEditor() {
  if (installed.showEquationEditor) installed.showEquationEditor();
}

void ShowAlgebraEditor() {
  if (installed.showAlgebraEditor) installed.showAlgebraEditor();
}

WindowHooks SetWindowHooks(WindowHooks hooks) {
  // The whole set is swapped, so changing one hook means editing the returned set and installing
  // it again.
  WindowHooks previous = installed;
  installed = std::move(hooks);
  return previous;
}

}  // namespace zv
