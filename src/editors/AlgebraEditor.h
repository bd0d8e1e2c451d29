#pragma once
// The algebra editor: eight expression lines evaluated by the window's script engine, each
// result shown beside its line and stored as R1 to R8 for the next pass; fourteen variables
// through the input window, the constants pi and r; samples and clearing toggles; a keypad that
// edits one line at a time with its own Cut, Copy and Paste; and a notes page.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <array>
#include <memory>

#include "editors/EditorScript.h"
#include "framework/Commands.h"
#include "framework/Keypad.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"

namespace zv {

class AlgebraEditor : public PageWindow {
  Q_OBJECT

 public:
  AlgebraEditor();
  ~AlgebraEditor() override;

  // The fixed inside size, in twips.
  static constexpr int FixedWidth = 13155;
  static constexpr int FixedHeight = 8520;

  void Form_Load() override;
  void Form_Activate() override;
  bool ShowOwnNotes() override;

  // The window's commands, one action each (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;
  // The line buttons "Edit Expression 1." to "8." and "Clear ...", in the order of their arrays.
  static constexpr std::array<CommandId, 8> EditExpressionCommands = {
      CommandId::AlgebraEditExpression1, CommandId::AlgebraEditExpression2, CommandId::AlgebraEditExpression3,
      CommandId::AlgebraEditExpression4, CommandId::AlgebraEditExpression5, CommandId::AlgebraEditExpression6,
      CommandId::AlgebraEditExpression7, CommandId::AlgebraEditExpression8};
  static constexpr std::array<CommandId, 3> ClearCommands = {
      CommandId::AlgebraClearExpressions, CommandId::AlgebraClearValues, CommandId::AlgebraClearAll};
  void Form_QueryUnload(bool& cancel) override;

  ControlArray<QLineEdit> ExpressionTextBox;
  ControlArray<QLabel> Label4;  // results
  ControlArray<QPushButton> Command1;
  QPushButton* ReFreshButton = nullptr;
  ControlArray<QPushButton> SelectButton;
  ControlArray<CaptionLabel> InputLabel;
  ControlArray<QPushButton> Clear;
  QLineEdit* TextInputBox = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* MoveTo = nullptr;
  Keypad Digits;
  QToolBar* Toolbar1 = nullptr;
  QFrame* Frame = nullptr;    // the editor page
  QLabel* Label12 = nullptr;  // the notes page's text, on Picture1
  QLabel* Label1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  script::ScriptControl ScriptControl1;

 private:
  void buildControls();
  void buildToolbar();
  void buildKeypad();
  void SetSampleValues();
  void SetSampleExpressions();
  void blankLines();
  void zeroValues();
  void RecalculateLines();
  // The working a reader is given on the editor's page: each line with its result, then the
  // values the lines read.
  QStringList workingLines() const;
  // One pass over the lines; a failing line is reported when `reportFailures` is set (the
  // passes before the last of a recalculation only settle the lines that refer to each other).
  void EvaluateLines(bool reportFailures = true);
  // Stores `value` (an engine value text) as the result R of line `line` (from 0).
  void storeResult(int line, const QString& value);
  void SelectButton_Click(int index);
  void InputLabel_Change(int index);
  // Clear Expressions and Clear Values each clear theirs or give the samples back; Clear All
  // clears both.
  void ClearExpressions_Click();
  void ClearValues_Click();
  void ClearAll_Click();
  void Command1_Click(int line);
  void Digits_Click(int index);
  void MoveTo_Click();
  // The toolbar: the notes page, and back to the expressions.
  void Notes_Click();
  void EditExpressions_Click();
  void colourLines();

  // The sign between each line and its result: " ≈ " where the figure only rounds the value.
  std::array<QString, 8> resultSigns_;
  // Each line's expression as last worked: its result is that expression's, whatever the box
  // holds since.
  std::array<QString, 8> workedLines_;
  int editLine_ = 0;
  KeypadLine edit_;
  QString clipText_;
  bool expressionsCleared_ = false;
  bool valuesCleared_ = false;
};

}  // namespace zv
