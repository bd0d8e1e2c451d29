#pragma once
// The expression editor: one expression built on a keypad or typed, six variables a, b, c, d,
// x and y given through the input window, and the result of the window's script engine
// written as the runtime's signed text (" 2", "-.5", "True"). "Rounding" rounds the shown
// result to two decimals. Nothing is drawn on its page; a reader is given the working on it.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

#include "editors/EditorScript.h"
#include "framework/Commands.h"
#include "framework/Keypad.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"

namespace zv {

class EquationEditor : public PageWindow {
  Q_OBJECT

 public:
  EquationEditor();
  ~EquationEditor() override;

  // The fixed inside size, in twips (the page fills it).
  static constexpr int FixedWidth = 9000;
  static constexpr int FixedHeight = 5280;

  void Form_Load() override;
  // Evaluates the expression and shows the result.
  void results();

  QLineEdit* EquationTextBox = nullptr;
  QLabel* Label4 = nullptr;  // the result
  QLabel* Label3 = nullptr;
  QPushButton* Enter = nullptr;
  // The window's commands, Enter and Rounding (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;
  QPushButton* Rounding = nullptr;
  ControlArray<QPushButton> SelectButton;
  ControlArray<CaptionLabel> InputLabel;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  Keypad Digits;  // the keypad; indexes 14, 17 to 29 and 55 to 57 do not exist
  QFrame* Frame = nullptr;
  QFrame* Panel3D1 = nullptr;
  script::ScriptControl ScriptControl1;

 private:
  void buildKeypad();
  void EvaluateEquation();
  // The working a reader is given on the page: the expression with its result, then the values
  // it reads.
  QStringList workingLines() const;
  void Enter_Click();
  void Rounding_Click();
  void SelectButton_Click(int index);
  void InputLabel_Change(int index);
  void Digits_Click(int index);

  KeypadLine equation_;      // EquationText and ExponentPending
  bool ResultShown = false;  // Label4 holds a number, not "No result" or nothing
  // The number the engine gave for the shown result (none for a truth, a text or no result), and
  // the result's text as the engine gave it: "Rounding" writes a truth as 0, which it is not.
  std::optional<long double> workedNumber_;
  QString workedText_;
  // The expression as last worked: the result shown is its, whatever the box holds since.
  QString workedExpression_;
};

}  // namespace zv
