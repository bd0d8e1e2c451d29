#pragma once
// What the three editors share around their script engines: the text an engine value shows as
// (StrText), the host that answers a script's dialogs and its Rnd and Randomize from the
// platform, and the keypad's edit line.
#include <QString>

#include "script/ScriptControl.h"

class QLineEdit;

namespace zv {

// The signed text of an engine value, as a result label shows it: " 2", "-.5", " 1E-05",
// "True" or "False", " 0" for Empty. A text that is a number shows as that number; any other
// value (a text that is no number, Null, an array, an object, an overflow) fails with
// StepFailed, as an engine error does.
QString StrText(const script::Value& value);

// Answers InputBox and MsgBox through the platform's dialogs, and Rnd and Randomize from the
// platform's one generator, so that a seeded run gives the same numbers.
class PlatformScriptHost : public script::ScriptHost {
 public:
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
  bool rnd(double argument, float& value) override;
  bool randomize() override;
};
// The host every editor's engine uses.
PlatformScriptHost& EditorScriptHost();

// Runs one statement; false (and nothing else) when the engine refuses it.
bool TryExecute(script::ScriptControl& engine, const QString& statement);
// The value of an expression; throws (script::ScriptException) when the engine refuses it.
script::Value Evaluate(script::ScriptControl& engine, const QString& expression);

// The keypad's line: the text being built and whether "E" waits for its sign.
struct KeypadLine {
  QString text;
  bool exponentPending = false;

  // Appends a key's caption: after "E" a " + " or " - " appends its sign alone; "E" sets the
  // flag; "Space" appends one blank; any other caption is appended as it stands.
  void append(const QString& caption);
  // Removes the last character (an empty text stays empty).
  void deleteLast();
  void clear();
};

// Cuts the selection of an edit line: returns the cut text (empty when nothing is selected),
// which also goes to the clipboard.
QString CutSelection(QLineEdit& box);
// Inserts text at the caret of an edit line (a selection is not replaced); the caret ends
// behind the inserted text.
void InsertAtCursor(QLineEdit& box, const QString& text);

// The main window's notes block 0 of an editor, paragraph `index` ("" when missing).
QString EditorNote(const QString& window, int index);

}  // namespace zv
