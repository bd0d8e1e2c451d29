#pragma once
// What a topic window needs of windows built elsewhere: the input window (open it for a value,
// read its typed text), the equation editor and the algebra editor. The owners install their
// implementations with SetWindowHooks (the functions are defined only here); until then opening
// does nothing and the typed text is the caption of CurrentInput.
#include <QString>
#include <cstdint>
#include <functional>

namespace zv {

// Shows the input window for a value of the given type key, without waiting for it.
void OpenInputForm(const QString& key, int16_t index);
// The text the user typed in the input window (its InputValue box).
QString InputValueText();
// Shows the equation editor and brings it to the front, passing it nothing.
void ShowEquationEditor();
// Shows the algebra editor and brings it to the front, passing it nothing.
void ShowAlgebraEditor();

struct WindowHooks {
  std::function<void(const QString& key, int16_t index)> openInputForm;
  std::function<QString()> inputValueText;
  std::function<void()> showEquationEditor;
  std::function<void()> showAlgebraEditor;
};
// Installs the implementations (an empty member keeps the stand-in); returns the previous set.
WindowHooks SetWindowHooks(WindowHooks hooks);

}  // namespace zv
