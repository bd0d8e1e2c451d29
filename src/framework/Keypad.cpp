/*
 * Turns a table of keys, written out or computed from a grid, into push buttons whose clicks all
 * reach one callback.
 */
#include "framework/Keypad.h"

#include "platform/FormWindow.h"

namespace zv {

// Fills row by row: with 3 columns, key 4 lands in column 1 of row 1, counting from 0. `columns`
// must not be 0, as it divides.
std::vector<KeypadKey> GridKeys(const std::vector<const char*>& captions, const KeyGrid& grid) {
  std::vector<KeypadKey> keys;
  keys.reserve(captions.size());
  for (int k = 0; k < static_cast<int>(captions.size()); ++k)
    keys.push_back({k, captions[static_cast<std::size_t>(k)], grid.left + grid.stepX * (k % grid.columns),
                    grid.top + grid.stepY * (k / grid.columns), grid.width});
  return keys;
}

void BuildKeypad(Keypad& keys, const QString& name, QWidget* parent, const std::vector<KeypadKey>& table,
                 const std::function<void(int)>& press, const KeypadStyle& style) {
  keys.setName(name);
  for (const KeypadKey& key : table) {
    auto* button = new QPushButton(parent);
    if (key.caption) button->setText(QString::fromLatin1(key.caption));
    if (key.tip) button->setToolTip(QString::fromLatin1(key.tip));
    placeTwips(button, key.left, key.top, key.width, style.height);
    if (!style.takesFocus) button->setFocusPolicy(Qt::NoFocus);
    const int index = key.index;
    // Captures copies, since a click comes after this call's locals are gone; `parent` as context
    // ends the connection when it is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, [press, index] { press(index); });
    keys.put(index, button);
  }
}

}  // namespace zv
