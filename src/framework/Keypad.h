#pragma once
// A keypad: push buttons of one control array ("Digits(I)"), each with its caption, place and
// tool tip, a click passing the key's index to the window. The editors' keypads and the input
// window's are built by BuildKeypad from a table of keys (or a grid of captions). Toolbars are
// built from the table of commands (framework/Commands.h).
#include <QPushButton>
#include <QString>
#include <functional>
#include <vector>

#include "platform/CaptionLabel.h"

namespace zv {

struct KeypadKey {
  int index;             // the key's element of the keypad's control array
  const char* caption;   // nullptr: none yet (a window that writes its captions when it loads)
  int left, top, width;  // twips, in the keypad's parent
  const char* tip = nullptr;
};

// What every key of one keypad shares.
struct KeypadStyle {
  int height = 375;        // twips
  bool takesFocus = true;  // false: the line being typed keeps the focus
};

// Keys 0, 1, ... in rows of `columns` from (left, top), `stepX` and `stepY` apart, each `width`
// wide: key k takes caption k.
struct KeyGrid {
  int columns, left, top, stepX, stepY, width;
};
std::vector<KeypadKey> GridKeys(const std::vector<const char*>& captions, const KeyGrid& grid);

// A keypad's keys by index; a keypad may leave indexes out.
using Keypad = SparseControlArray<QPushButton>;

// Creates the keys on `parent` in the table's order, names them "NAME(I)" and makes a click on
// key I call press(I).
void BuildKeypad(Keypad& keys, const QString& name, QWidget* parent, const std::vector<KeypadKey>& table,
                 const std::function<void(int)>& press, const KeypadStyle& style = {});

}  // namespace zv
