#pragma once
// The input pair of any window, topic window or not: a value button and the label it fills.
// The button opens the input window for its label (OpenInputFor); the value accepted there is
// written into the label, and that change is the one the label's change handler takes for a
// typed entry (its handler returns at once while InputLocked holds). Every other caption of
// such a label (a default, a held value, a value a page works with) is written under the lock
// (ShowInLabel, InputLabelsLock), and a window locks its labels again as it loads and when a
// redraw ends (LockInputLabels). The lock and the label being typed into (CurrentInput) belong
// to the framework: windows reach them only through this file.
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/CaptionLabel.h"

namespace zv {

// Makes `label` the one the input window writes into and calls `open`, which shows the input
// window (and puts the window's own helper windows away); captions written meanwhile are not
// typed entries. From then until the entry ends, a change of the label is the typed entry.
// A null label leaves the one before.
void OpenInputFor(CaptionLabel* label, const std::function<void()>& open);
// The same for a window that is not a topic window: the input window asks for a value of
// value-type key `key`, its frame captioned `frameCaption` (the button's caption or a prompt).
void OpenInputFor(CaptionLabel& label, const QString& key, const QString& frameCaption);

// Writes `text` into `label`; its change handler does not take it for a typed entry.
void ShowInLabel(CaptionLabel& label, const QString& text);

// While it lives, a caption written into any input label is not a typed entry; the lock is put
// back as it was when it ends.
class InputLabelsLock {
 public:
  InputLabelsLock();
  ~InputLabelsLock();
  InputLabelsLock(const InputLabelsLock&) = delete;
  InputLabelsLock& operator=(const InputLabelsLock&) = delete;

 private:
  int16_t before_;
};

// From here on a change of an input label is not a typed entry, until a button opens the input
// window again: a window locks its labels as it loads and when a redraw ends.
void LockInputLabels();

}  // namespace zv
