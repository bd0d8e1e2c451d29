#include "framework/InputPair.h"

#include "framework/InputForm.h"
#include "framework/SharedState.h"

namespace zv {

void OpenInputFor(CaptionLabel* label, const std::function<void()>& open) {
  InputLocked = FlagTrue;
  if (label) CurrentInput = label;
  open();
  InputLocked = FlagFalse;
}

void OpenInputFor(CaptionLabel& label, const QString& key, const QString& frameCaption) {
  OpenInputFor(&label, [&] { OpenInputWindow(key, frameCaption); });
}

void ShowInLabel(CaptionLabel& label, const QString& text) {
  const InputLabelsLock lock;
  label.setCaption(text);
}

InputLabelsLock::InputLabelsLock() : before_(InputLocked) { InputLocked = FlagTrue; }

InputLabelsLock::~InputLabelsLock() { InputLocked = before_; }

void LockInputLabels() { InputLocked = FlagTrue; }

}  // namespace zv
