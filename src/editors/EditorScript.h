#pragma once
// What the three editors share around their script engines: the text an engine value shows as
// (StrText), the host that answers a script's dialogs and its Rnd and Randomize from the
// platform, and the keypad's edit line.
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

#include "script/ScriptControl.h"

class QLineEdit;

namespace zv {

// The signed text of an engine value, as a result label shows it: " 2", "-.5", " 1E-05",
// "True" or "False", " 0" for Empty. A text that is a number shows as that number; any other
// value (a text that is no number, Null, an array, an object, an overflow) fails with
// StepFailed, as an engine error does.
QString StrText(const script::Value& value);

// What a result label shows when its expression could not be worked (an engine error, or a
// value with no number text): the former result would read as this expression's.
inline const char* const NoResultText = "No result";

// What is wrong with an expression the engine could not work (or whose value has no number
// text), as a sentence the learner reads under the editor's message: "It divides by 0, which has
// no value.", a missing "*" between two terms, a syntax error, and so on.
QString EvaluationFault(const std::exception& failure, const QString& expression);

// Whether the engine's failure comes from how the expression is written, a function it calls that
// does not exist, a call with the wrong number of arguments or a variable called as a function,
// not from the values it is given: such an expression fails at every x.
bool FailsAtEveryValue(const std::exception& failure, const QString& expression);

// A variable's or a result's label as the engine reads a number: a value the label writes as a
// power of ten ("1.5 × 10⁻¹⁰", "(-2 × 10⁻⁹)", " 1 × 10⁴⁰") in the engine's exponent form, so that
// it is not read as 0 or refused; any other label as it is.
QString EngineValueText(const QString& caption);
// A number as the engine reads it back: its shortest digits, in the engine's exponent form where
// it has one ("1e-05", not the "1 × 10⁻⁵" a label writes, which the engine cannot read).
QString EngineNumberText(double value);

// A value just typed into a variable's box past what a value holds (the single range, as in
// the topics' boxes): the input window wrote it held at the range's end, and the learner is told
// so, as a topic's box tells it ("Your input value is out of range and has been restricted to
// 3.402823 × 10³⁸"); a 9.99999999999999 × 10⁴⁴ typed was worked as 3.402823 × 10³⁸ without a word.
// Call from the label's change handler, before reading its caption.
void TellIfTypedValueHeld();

// The values `expressions` read, one line each ("a = -4"), in the order of `values` (each a name
// and the value its label shows; none where the label shows nothing); the engine's names ignore
// case, and "k" in "k(5)" or "Sqr" is not "k" or "s".
struct NamedValue {
  QString name, shown;
};
QStringList ValuesReadBy(const QString& expressions, const std::vector<NamedValue>& values);

// An expression and the result its label shows as lines a reader is given, each after `name`:
// "2^3 + 1/4 = 8.25" where the result is a number (`sign` between them: " ≈ " where the figure
// only rounds the value, ResultSignOf), "1 + 2 = 5 [False]" where it is a truth, else the
// expression and then "No result"; none for an empty expression.
QStringList ExpressionWorking(const QString& name, const QString& expression, const QString& result,
                              const QString& sign = QStringLiteral(" = "));

// The sign between an expression and `shown`, the figure written for its engine value `value`:
// " = " where the figure is the value itself, " ≈ " where it only rounds it (1/3 ≈
// .333333333333333, 2^70 ≈ 1.18059162071741 × 10²¹; ResultSign of NumberText.h); " = " for a
// value that is no number (a truth, a text).
QString ResultSignOf(const script::Value& value, const QString& shown);
// Whether an engine value is a number (an integer, a long, a single or a double): not a truth,
// a text or Empty.
bool IsEngineNumber(const script::Value& value);

// Answers InputBox and MsgBox through the platform's dialogs, and Rnd and Randomize from the
// platform's one generator, so that a seeded run gives the same numbers. Within an EditorAction
// a line's first box is shown and its later ones get the same answer without showing.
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

// One learner action of an editor (a click, an entry) with every evaluation it makes. Its
// evaluations share one time limit, the engine's as the action begins (each runs with what is
// left of it, none once it is used up); a line's script shows at most one message box and one
// input box, later calls getting the first one's answer; and the editor shows at most one
// message of its own. An action begun while another runs joins it.
class EditorAction {
 public:
  explicit EditorAction(const script::ScriptControl& engine);
  ~EditorAction();
  EditorAction(const EditorAction&) = delete;
  EditorAction& operator=(const EditorAction&) = delete;

  // The line whose script the following evaluations run (its dialogs are answered per line).
  void setLine(int line);
  // Whether a box of the current line was closed or cancelled: its sweep ends there.
  bool lineCancelled() const;
  // Shows the editor's message box unless the action has shown one already.
  void report(const QString& text, const QString& title);
  // Whether a failure is the end of the action's time (or a stop), which no later evaluation of
  // the action can get past.
  static bool isTimeLimit(const std::exception& failure);

  struct State;

 private:
  std::unique_ptr<State> owned_;  // empty when the action joined another
  State* state_;
};

// Runs one statement within the running action's time (the engine's own limit outside one);
// throws (script::ScriptException) when the engine refuses it.
void Execute(script::ScriptControl& engine, const QString& statement);
// Runs one statement; false (and nothing else) when the engine refuses it.
bool TryExecute(script::ScriptControl& engine, const QString& statement);
// The value of an expression, within the running action's time; throws
// (script::ScriptException) when the engine refuses it.
script::Value Evaluate(script::ScriptControl& engine, const QString& expression);
// The value of an expression whose result a label writes: as Evaluate, and a result of 0 where
// a step of the working came out nearer 0 than the engine's numbers reach (Exp(-800), 1E-400), or
// one below the numbers that keep every digit where a step lost digits (Exp(-740), 1E-320), fails
// too, as it need not be the value (EvaluationFault says so); so does a comparison where such a
// step came out (Exp(-800) = 0), as it need not be the truth.
script::Value EvaluateResult(script::ScriptControl& engine, const QString& expression);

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

}  // namespace zv
