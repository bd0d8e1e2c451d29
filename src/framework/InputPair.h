#pragma once
// The input pair of any window, topic window or not: a value button and the label it fills.
// The pairs are built by BuildInputPairs, as a keypad's keys are built by BuildKeypad. The
// button opens the input window for its label (OpenInputFor); the value accepted there is
// written into the label, and that change is the one the label's change handler takes for a
// typed entry (its handler returns at once while InputLabelsLocked()). Every other caption of
// such a label (a default, a held value, a value a page works with) is written under the lock
// (ShowInLabel, InputLabelsLock), and a window locks its labels again as it loads and when a
// redraw ends (LockInputLabels). The lock and the label being typed into (CurrentInput) belong
// to the framework: windows reach them only through this file.
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/CaptionLabel.h"

namespace zv {

// Where one input pair stands, in twips in its parent: the button and the label side by side
// (the editors) or one above the other (a topic window's input panel).
struct InputPairPlace {
  QWidget* parent;
  int buttonLeft, buttonTop, buttonWidth;
  int labelLeft, labelTop, labelWidth;
  const char* caption = nullptr;  // the button's; nullptr: none yet (written as the window loads)
};

// Creates one pair a place, each button before its label, as the next elements of `buttons` and
// `labels`, named "SelectButton(I)" and "InputLabel(I)"; a click on button I calls click(I) and
// a change of label I's caption change(I). Buttons and labels are `height` twips high.
void BuildInputPairs(ControlArray<QPushButton>& buttons, ControlArray<CaptionLabel>& labels,
                     const std::vector<InputPairPlace>& places, const std::function<void(int)>& click,
                     const std::function<void(int)>& change, int height = 375);

// The helper windows a value button puts away as the input window opens, so that none covers
// it: none (the expression editor); the calculations window hidden and the notes brought to the
// front where they are shown (a topic window, the statistics editor); the same and the chart
// window hidden (the editors that work beside it). A helper window that is not loaded is left
// so: none is created only to be hidden.
enum class PutAway { Nothing, CalcAndNotes, CalcNotesAndChart };

// Makes `label` the one the input window writes into, puts the helper windows away and calls
// `open`, which shows the input window. Captions written meanwhile are not typed entries. From
// then until the entry ends, a change of the label is the typed entry. A null label leaves the
// one before.
void OpenInputFor(CaptionLabel* label, PutAway putAway, const std::function<void()>& open);
// The same for a window that is not a topic window: the input window asks for a value of
// value-type key `key`, its frame captioned `frameCaption` (the button's caption or a prompt).
void OpenInputFor(CaptionLabel& label, const QString& key, const QString& frameCaption,
                  PutAway putAway = PutAway::Nothing);

// Whether the labels are locked: a change handler returns at once while they are, the caption
// being one that code wrote and no typed entry.
bool InputLabelsLocked();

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
