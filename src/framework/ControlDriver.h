#pragma once
// Drives any named control of the program's windows as the learner's mouse and keyboard do.
// The page probe's control options and the tests' WindowTest verbs both go through it, so a
// test and a probe run reach a control the same way.
//
// A control is found by its object name (nameControls, FormWindow.h): "Check1"; "NAME(I)" for
// element I of a control array ("SelectButton(2)", "Toolbar1(1)"); "WINDOW.NAME" for a control
// of another loaded window ("InputForm.OK"; WINDOW is the window's name, or "MDIForm1" for the
// main window). A plain name is looked for in the driver's window first, then in the main
// window, whose toolbar acts on the current window.
//
// Every action returns an empty string when it was carried out, or else one line saying which
// window, control, item or value was not found or not accepted.
#include <QString>
#include <vector>

class QObject;
class QWidget;

namespace zv {

class FormWindow;

// One control showing text, as --controls prints it.
struct ControlLine {
  QString name;
  QString text;
};

class ControlDriver {
 public:
  // window: the window plain names belong to (null: only "WINDOW.NAME" and the main window).
  explicit ControlDriver(FormWindow* window);

  // Clicks a button, label, cell, picture, check box or toolbar button as a mouse click does (a
  // disabled control takes no click; a hidden one is an error).
  QString click(const QString& name);
  // Picks item `item` (from 0) of a list or combo box as a click on it does.
  QString choose(const QString& name, int item);
  // Clicks the control, then types `text` key by key into the input window it opened (through
  // the window's key filter; a CR or LF presses Enter) and presses OK.
  QString typeInto(const QString& name, const QString& text);
  // Replaces the text of a text box as typing would: its change handler runs.
  QString setText(const QString& name, const QString& text);
  // Selects `length` characters from `start` (from 0) of a text box; length 0 puts the caret there.
  QString select(const QString& name, int start, int length);
  // Moves a slider or scroll bar to `value` as a drag of its pointer does: one change when the
  // value changes.
  QString slide(const QString& name, int value);
  // Clicks the up or the down half of an up-down control.
  QString spin(const QString& name, bool up);
  // Drags the control and drops it on the window's Picture1 at (x, y) in Picture1's units.
  QString drop(const QString& name, double x, double y);

  // The text a control shows; `error` set (and "" returned) for an unknown control or one that
  // shows no text.
  QString text(const QString& name, QString* error = nullptr) const;
  // Each visible named control of the window that shows text, in control order.
  std::vector<ControlLine> lines() const;

  // The control of that name, or null with `error` set.
  QObject* find(const QString& name, QString* error) const;

 private:
  FormWindow* window_;
};

// Types `text` key by key into the open input window (through its key filter; a CR or LF
// presses Enter), then presses OK unless Enter already accepted the entry. "" when done.
QString TypeIntoInputWindow(const QString& text);

// The text a control of one of the kinds that show text shows; false for other controls.
bool ControlShowsText(const QObject* control, QString* text);

// The loaded window of that name (FormName), or the main window for its own name; null if none.
QWidget* FindWindowByName(const QString& name);

}  // namespace zv
