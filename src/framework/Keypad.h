#pragma once
// A keypad: push buttons of one control array ("Digits(I)"), each with its caption, place and
// tool tip, a click passing the key's index to the window. The editors' keypads and the input
// window's are built by BuildKeypad from a table of keys (or a grid of captions). A toolbar's
// buttons ("Toolbar1(B)") are built the same way by BuildToolbar.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QToolBar>
#include <functional>
#include <vector>

#include "platform/CaptionLabel.h"

class QMenu;
class QMenuBar;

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

// One command of a toolbar: its caption (with its "&" mnemonic where it also stands in a menu),
// picture and tool tip, each of which may be left empty (without a tip of its own the button
// shows its caption as its tip); the keys that give it, the first named in its tip and menu; and
// the menu of the window's menu bar it also stands in ("&Page"), none when empty. One command is
// one action, so the menu item and the button are available or not together.
struct ToolbarButton {
  QString caption;
  QIcon icon = QIcon();
  QString tip = QString();
  QList<QKeySequence> keys = {};
  QString menu = QString();
};

// A toolbar command as a window declares it in its table of commands: its caption with its
// mnemonic, the menu of the window's menu bar it also stands in ("" for none), its tooltip, its
// keys (several separated by "; ", the first named in the tooltip and the menu), the standard
// icon-theme name of its command (empty where the naming standard has none) and its own icon,
// resources/icons/<file>.png, used where the desktop's theme has no such icon ("" for a button
// that shows its caption).
struct ToolbarButtonSpec {
  const char* caption;
  const char* menu;
  const char* tip;
  const char* keys;
  const char* themeName;
  const char* file;
};

// The button a row of such a table declares.
ToolbarButton ToolbarButtonOf(const ToolbarButtonSpec& spec);
std::vector<ToolbarButton> ToolbarButtonsOf(const std::vector<ToolbarButtonSpec>& specs);

// Adds the buttons to `toolbar` in order as actions named "NAME(1)", "NAME(2)", ... (a toolbar's
// buttons count from 1); a click on button B, or one of its keys, calls press(B). On a toolbar
// that shows captions alone a button shows its caption's mnemonic, which presses it. Returns the
// actions in order.
std::vector<QAction*> BuildToolbar(QToolBar& toolbar, const QString& name,
                                   const std::vector<ToolbarButton>& buttons,
                                   const std::function<void(int)>& press);

// Puts the actions BuildToolbar made from `buttons` into the menus their rows name, making each
// menu on `bar` where it is first named. Returns the menus in that order.
std::vector<QMenu*> AddToMenus(QMenuBar& bar, const std::vector<ToolbarButton>& buttons,
                               const std::vector<QAction*>& actions);

// A window's own toolbar "Toolbar1" across its top, `width` twips wide and 420 high, with the
// buttons "Toolbar1(1)", ...: the editors' toolbars of "Notes" and the way back to their page.
QToolBar* BuildWindowToolbar(QWidget* window, int width, const std::vector<ToolbarButton>& buttons,
                             const std::function<void(int)>& press);

}  // namespace zv
