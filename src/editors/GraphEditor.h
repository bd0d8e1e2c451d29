#pragma once
// The graph editor: three expressions of x evaluated by the window's script engine at a single
// x (shown beside each expression) and at every point of the range x1 to x2 (one series of the
// chart MSChart1 each), nineteen values through the input window, eight sample equations, a
// statistic line per series, two clear toggles, and a keypad that builds an expression by
// mouse clicks. The keypad's state, the toggles and DummyTrig1 outlive the window (the next
// opening finds them as they were); everything else is set afresh when it loads.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "editors/EditorScript.h"
#include "framework/Commands.h"
#include "framework/Keypad.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"
#include "platform/ChartControl.h"

namespace zv {

// What the graph editor keeps between openings.
struct GraphEditorState {
  KeypadLine edit;           // EditText and ExponentPending
  int16_t editEquation = 0;  // the expression the keypad loads from and moves to
  QString clipText;          // what "Cut" last removed
  bool equationsCleared = false;
  bool valuesCleared = false;
  int16_t dummyTrig1 = 0;  // 0 while the chart is the page the editor's buttons chose
};
GraphEditorState& GraphEditorKeptState();
// Back to the first opening's state (tests).
void ResetGraphEditorState();

class GraphEditor : public PageWindow {
  Q_OBJECT
  // Read by the copy command: 0 copies the chart, anything else the page.
  Q_PROPERTY(int DummyTrig1 READ dummyTrig1 WRITE setDummyTrig1)

 public:
  GraphEditor();
  ~GraphEditor() override;

  // The fixed inside size, in twips.
  static constexpr int FixedWidth = 14235;
  static constexpr int FixedHeight = 11025;

  void Form_Load() override;
  void Form_Activate() override;
  bool ShowOwnNotes() override;

  // The window's commands, one action each (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;
  // "Clear Equations" and "Clear Values", in the order of their array.
  static constexpr std::array<CommandId, 2> ClearCommands = {CommandId::GraphEditorClearEquations,
                                                             CommandId::GraphEditorClearValues};
  void Form_QueryUnload(bool& cancel) override;

  int dummyTrig1() const { return GraphEditorKeptState().dummyTrig1; }
  void setDummyTrig1(int value) { GraphEditorKeptState().dummyTrig1 = static_cast<int16_t>(value); }

  ControlArray<QLineEdit> EquationTextBox;
  ControlArray<QLabel> Label1;
  ControlArray<QLabel> Label4;
  ControlArray<QPushButton> SelectButton;
  ControlArray<CaptionLabel> InputLabel;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QPushButton* ReFreshButton = nullptr;
  ControlArray<QPushButton> Clear;
  QPushButton* Examples = nullptr;
  QToolBar* Toolbar1 = nullptr;
  ChartControl* MSChart1 = nullptr;
  QLabel* Label9 = nullptr;  // the notes, shown where the chart and the keypad are hidden
  QFrame* Frame = nullptr;   // the keypad
  Keypad Digits;
  QPushButton* MoveTo = nullptr;
  QLineEdit* TextInputBox = nullptr;
  QLabel* Label6 = nullptr;
  script::ScriptControl ScriptControl1;

  // The range bounds x1 and x2, clamped to -1000..1000 on entry.
  int32_t RangeX1 = -100;
  int32_t RangeX2 = 100;
  int16_t StatisticFlag = 0;

 private:
  void buildControls();
  void buildToolbar();
  void buildPage();
  void buildNotes();
  void buildKeypad();
  void SetUpGraphEditor();
  void offerPrintAndCopy();
  void SetDefaultEquations();
  void SetDefaultValues();
  void FillNotesText();
  void RedrawGraphs();
  void EvaluateExpressions();
  // What the chart gives a reader: its titles, each expression plotted with its value at the
  // single x and the values it reads, then the ranges and key points of its lines (ChartLines).
  QStringList chartReading() const;
  void sweep(EditorAction& action, int series, int factor, double divisor);
  // The expression's value at x; none where it has none. Throws at the action's time limit.
  std::optional<double> valueAt(double x, const QString& expression);
  // Whether the expression, of opposite signs at the two points, jumps across a pole between
  // them rather than crossing zero.
  bool poleBetween(double x0, double y0, double x1, double y1, const QString& expression);
  // Whether the function has a pole between two grid points where it keeps its sign (1/(x - 0.5)²):
  // its size rises inside the step above both ends' and grows without end as the search closes in,
  // or it has no value there.
  bool poleWithin(double x0, double y0, double x1, double y1, const QString& expression);
  // The evaluation message naming expressionName_ and saying what is wrong (`fault`), once per
  // action.
  void reportFailure(EditorAction& action, const QString& fault);
  void SelectButton_Click(int index);
  void InputLabel_Change(int index);
  void Combo1_Click(int item);
  void Combo2_Click(int item);
  // Each clears the equations or the values, or gives the defaults back.
  void ClearEquations_Click();
  void ClearValues_Click();
  void Examples_Click();
  void ReFreshButton_Click();
  // The toolbar: the notes, and back to the graphs.
  void Notes_Click();
  void Graphs_Click();
  void ShowChartOrKeypad();
  void Digits_Click(int index);
  void MoveTo_Click();
  void showEditText();

  QString expressionName_;
  // What each line's message said at the single x, so that a redraw that changes neither the
  // line nor x (a statistic, the range) does not say it again.
  std::array<QString, 3> singleXFaults_;
  // Each line's expression as last worked: the values beside the lines and the chart are its,
  // whatever the boxes hold since.
  std::array<QString, 3> workedEquations_;
};

}  // namespace zv
