/*
 * Builds button and label pairs and keeps the flag that separates typed captions from written
 * ones. Setting InputLocked does not stop a label's change callback from running; the callback
 * itself has to test InputLabelsLocked. OpenInputFor clears the flag as its last step, whereas the
 * scoped guard puts back what it found.
 */
#include "framework/InputPair.h"

#include "framework/CalcForm.h"
#include "framework/InputForm.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "platform/FormWindow.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

void PutHelperWindowsAway(PutAway putAway) {
  if (putAway == PutAway::Nothing) return;
  const WindowRegistry& windows = WindowRegistry::instance();
  if (auto* calc = windows.find<CalcForm>()) calc->hideWindow();
  if (putAway == PutAway::CalcNotesAndChart)
    if (auto* chart = windows.find<Plotform>()) chart->hideWindow();
  if (auto* notes = windows.find<Theory>(); notes && notes->isShown()) notes->bringToFront();
}

}  // namespace

void BuildInputPairs(ControlArray<QPushButton>& buttons, ControlArray<CaptionLabel>& labels,
                     const std::vector<InputPairPlace>& places, const std::function<void(int)>& click,
                     const std::function<void(int)>& change, int height) {
  buttons.setName(QStringLiteral("SelectButton"));
  labels.setName(QStringLiteral("InputLabel"));
  for (const InputPairPlace& place : places) {
    // Taken before the button is added, so numbering continues on a further call: with three
    // buttons present the next pair gets 3. Both arrays must start equally long for a button and
    // its label to share an index.
    const int index = static_cast<int>(buttons.size());
    auto* button = new QPushButton(place.parent);
    if (place.caption) button->setText(QString::fromLatin1(place.caption));
    placeTwips(button, place.buttonLeft, place.buttonTop, place.buttonWidth, height);
    // The callback is captured by copy because the connection outlives this call's reference
    // parameters.
    QObject::connect(button, &QPushButton::clicked, button, [click, index] { click(index); });
    buttons.add(button);
    auto* label = new CaptionLabel(place.parent);
    placeTwips(label, place.labelLeft, place.labelTop, place.labelWidth, height);
    QObject::connect(label, &CaptionLabel::captionChanged, label, [change, index] { change(index); });
    labels.add(label);
  }
}

void OpenInputFor(CaptionLabel* label, PutAway putAway, const std::function<void()>& open) {
  InputLocked = FlagTrue;
  if (label) CurrentInput = label;
  PutHelperWindowsAway(putAway);
  open();
  // Cleared outright, not restored, since labels are usually locked before a click and the entry
  // must get through.
  InputLocked = FlagFalse;
}

void OpenInputFor(CaptionLabel& label, const QString& key, const QString& frameCaption, PutAway putAway) {
  OpenInputFor(&label, putAway, [&] { OpenInputWindow(key, frameCaption); });
}

bool InputLabelsLocked() { return InputLocked != FlagFalse; }

void ShowInLabel(CaptionLabel& label, const QString& text) {
  const InputLabelsLock lock;
  label.setCaption(text);
}

InputLabelsLock::InputLabelsLock() : before_(InputLocked) { InputLocked = FlagTrue; }

// Nested guards stay locked until the outermost ends. A LockInputLabels call inside a guard that
// began unlocked is undone here.
InputLabelsLock::~InputLabelsLock() { InputLocked = before_; }

void LockInputLabels() { InputLocked = FlagTrue; }

}  // namespace zv
