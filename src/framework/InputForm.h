#pragma once
// The input window: the one window in which the user types a new value for a topic. Its
// value-type key (shown in Heading) decides the keypad, the keyboard filter, the multiplier
// buttons and the unit text (ValueTypeKeys.h). Accepting writes the unit text into
// CurrentInput, whose change handler reads InputValue's text while this window is loaded.
// Every entry ends by unloading the window; the next one starts from a fresh window. The topic
// windows reach it through the hooks InstallInputWindow (below) puts in InputHooks.h.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "framework/HelperWindow.h"
#include "framework/Keypad.h"
#include "framework/ValueTypeKeys.h"
#include "platform/CaptionLabel.h"

class QMenu;

namespace zv {

class FontGrowth;
class InputForm;

// The typing box: typed characters go to InputForm::InputValue_KeyPress; pasted, dropped and
// composed text passes the same key filter, a pasted or dropped text whole or not at all.
class InputBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputBox(InputForm& form, QWidget* parent = nullptr);

  // Inserts text at the caret (replacing a selection) when every character passes the key filter;
  // otherwise inserts nothing and tells the learner why, as for a refused key.
  void insertFiltered(const QString& pasted);
  // The box's context menu, whose Paste passes the key filter. The caller owns it.
  QMenu* createFilteredContextMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void pasteFiltered();
  InputForm& form_;
};

class InputForm : public HelperWindow {
  Q_OBJECT

 public:
  InputForm();

  bool isMdiChild() const override { return false; }

  // Controls, named as the window names them.
  QGroupBox* Input_Value_Box = nullptr;
  QLabel* Message = nullptr;
  CaptionLabel* Heading = nullptr;
  Keypad Digits;
  QLabel* Label1 = nullptr;
  InputBox* InputValue = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* OutputValue = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* OK = nullptr;
  // MultOption(1) to MultOption(3); another index fails (error 9).
  QPushButton& MultOption(int index) const;

  // Window state.
  QString FormattedValue;
  double EntryValue = 0.0;
  double BaseValue = 0.0;

  // Sets the window up for an entry: frame caption, empty boxes, the key, keypad and focus.
  // wholeNumbers: the value goes into a whole-number variable, which takes no decimal (9.5 is
  // refused with the box's message, not rounded). negatives: the quantity can be negative; where
  // it cannot (or the key types no minus sign) a minus sign and a negative value are refused with
  // the box's message, never dropped.
  void Open(const QString& key, const QString& frameCaption, bool wholeNumbers = false,
            bool negatives = true);

  // Handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void Form_Deactivate();
  void Heading_Change();
  void Digits_Click(int16_t index);
  // A typed character: Enter accepts, others are filtered and applied to the box. KeyAscii
  // comes back as the character that entered (a capital where the key says so), or 0.
  void InputValue_KeyPress(int16_t& KeyAscii);
  void MultOption_Click(int16_t index);
  void EnableMultipliers(int16_t on);
  void AcceptInput();
  void OK_Click() { AcceptInput(); }
  void Cancel_Click();

  // The key of the pending entry (Heading's caption) and its table row.
  QString key() const { return Heading->caption(); }
  const ValueTypeKey& keyRow() const;
  // Whether the entry can be negative (its key types a minus sign and its quantity can be), and
  // whether a minus sign can be typed (for a negative, or for an exponent's sign).
  bool takesNegatives() const;
  bool takesMinusSign() const;

  // Called by the typing box after any edit it made (paste, drop, cut, undo, Delete key).
  void textEditedByUser();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void setUpKeypad();
  void refreshShownValue();
  void focusInput();
  void endEntry();
  void setInputText(const QString& text);
  // The formatted value's text of an entry, as the value will be stored.
  bool formatEntry(const QString& typed, double entry, QString& shown) const;
  // Puts a refused key into the box (see refusedKeys_).
  void keepRefusedKey(QChar typed);
  // Whether the accepted text is refused whole (a decimal for a whole number, a negative for a
  // quantity that cannot be one, a refused key still in the box, a text that is not one number);
  // the learner is told why.
  bool refusedWhole(const QString& typed, double value);

  std::array<QPushButton*, 3> multOption_{};
  bool wholeNumbers_ = false;
  bool negatives_ = true;
  bool wasActive_ = false;
  bool busy_ = false;     // inside AcceptInput: its message boxes do not abandon the entry
  bool closing_ = false;  // unloading: deactivation no longer counts
  // A decimal point was typed for a whole-number value in this entry: a decimal is refused on OK.
  bool pointTypedForWholeNumber_ = false;
  // The keys typed in this entry that the box cannot take (a minus sign for a value that cannot
  // be negative, a 2 for a binary number): told at once and kept in the box, where the value is
  // refused whole on OK while one of them stays.
  QString refusedKeys_;
  // Grows the window with a large desktop font.
  FontGrowth* growth_ = nullptr;
};

// Shows the input window for value button `index` of CurrentForm and the value-type key:
// the frame takes the button's caption, the heading the key, the boxes start empty and the
// typing box has the focus. Returns at once; the entry belongs to the window.
// (The topic windows reach it through OpenInputForm of InputHooks.h once
// InstallInputWindow has run.)
void OpenInputWindow(const QString& key, int16_t index);
// The same for a window that is not a topic (the editors): the frame takes `frameCaption`.
void OpenInputWindow(const QString& key, const QString& frameCaption);

// Makes OpenInputForm and InputValueText of InputHooks.h use the input window.
void InstallInputWindow();

// The key of the entry being accepted: the input window's heading, or InputType when the
// window is not loaded (reading it never creates the window).
QString PendingInputKey();

}  // namespace zv
