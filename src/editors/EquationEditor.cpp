#include "editors/EquationEditor.h"

#include <cmath>
#include <limits>

#include "framework/InputForm.h"
#include "framework/InputPair.h"
#include "framework/Keypad.h"
#include "framework/NotesFile.h"
#include "framework/NumberText.h"
#include "framework/PageAccessible.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The keypad's keys that edit rather than type.
constexpr int DeleteKey = 52, ClearKey = 53;

// The keypad: index, caption, place in the frame (twips; every key 375 high) and tool tip.
const std::vector<KeypadKey> Keys = {
    {0, "0", 240, 840, 375, "Numeric 0"},
    {1, "1", 720, 840, 375, "Numeric 1"},
    {2, "2", 1200, 840, 375, "Numeric 2"},
    {3, "3", 1680, 840, 375, "Numeric 3"},
    {4, "4", 2160, 840, 375, "Numeric 4"},
    {5, "5", 2640, 840, 375, "Numeric 5"},
    {6, "6", 3120, 840, 375, "Numeric 6"},
    {7, "7", 3600, 840, 375, "Numeric 7"},
    {8, "8", 4080, 840, 375, "Numeric 8"},
    {9, "9", 4560, 840, 375, "Numeric 9"},
    {10, "a", 5040, 840, 375, "Variable a"},
    {11, "b", 5520, 840, 375, "Variable b"},
    {12, "c", 6000, 840, 375, "Variable c"},
    {13, "d", 6480, 840, 375, "variable d"},
    {15, "x", 240, 1320, 375, "Variable x"},
    {16, "y", 720, 1320, 375, "Variable y"},
    {58, "E", 1200, 1320, 375, "To write expression in Exponent form."},
    {32, "Abs(", 1680, 1320, 495, "The absolute value of a number."},
    {33, "Atn(", 2280, 1320, 495, "Inverse trigonometric function of Tan."},
    {34, "Cos(", 2880, 1320, 495, "Ratio of two sides of a right triangle."},
    {35, "Exp(", 3480, 1320, 495, "Complements the action of Log."},
    {36, "Fix(", 4080, 1320, 495, "Removes the fractional part of number."},
    {37, "Int(", 4680, 1320, 495, "Removes the fractional part of number."},
    {38, "Log(", 5280, 1320, 495, "See Graph Editor for format."},
    {51, "Mod", 5880, 1320, 495, "Divide two numbers and return only the remainder"},
    {39, "Rnd(", 6480, 1320, 495, "Returns a value less than 1 but greater than or equal to zero."},
    {40, "Sgn(", 240, 1800, 495, "Returns value of the Sgn function."},
    {41, "Sin(", 840, 1800, 495, "Ratio of two sides of a right triangle"},
    {42, "Sqr(", 1440, 1800, 495, "Square root of a number."},
    {43, "Tan(", 2040, 1800, 495, "Ratio of two sides of a right triangle."},
    {44, ".", 2640, 1800, 375, "Decimal point."},
    {45, " + ", 3120, 1800, 375, "Addition sign."},
    {46, " - ", 3600, 1800, 375, "Subtraction sign."},
    {47, " * ", 4080, 1800, 375, "Multiplication sign."},
    {48, " / ", 4560, 1800, 375, "Divides two numbers and returns a floating-point result."},
    {49, " \\ ", 5040, 1800, 375, "Divides two numbers and returns an integer result"},
    {50, "^ ", 5520, 1800, 375, "Raise a number to the power of an exponent"},
    {30, "(", 6000, 1800, 375, "Open brackets"},
    {31, ")", 6480, 1800, 375, "Close brackets"},
    {59, " = ", 1200, 2280, 375, "Equals sign."},
    {54, "Space", 1680, 2280, 855, "Insert Space"},
    {ClearKey, "Clear", 2640, 2280, 855, "Clear equation."},
    {DeleteKey, "<Delete", 3600, 2280, 1215, "Delete one character left."},
};

const char* const VariableNames[] = {"a", "b", "c", "d", "x", "y"};
// The statement prefix of each value label; upper-case A to D assign a to d.
const char* const VariablePrefixes[] = {"A = ", "B = ", "C = ", "D = ", "x = ", "y = "};

}  // namespace

EquationEditor::EquationEditor()
    : PageWindow(QStringLiteral("EquationEditor"), QStringLiteral("Equation Editor")) {
  ScriptControl1.setHost(&EditorScriptHost());
  ScriptControl1.setMathsRules(true);
  placeTwips(Picture1, 0, 0, FixedWidth, FixedHeight);
  Picture1->lower();
  ReadLinesAloud(Picture1, [this] { return workingLines(); });

  EquationTextBox = new QLineEdit(this);
  EquationTextBox->setAccessibleName(QStringLiteral("Equation"));
  placeTwips(EquationTextBox, 120, 120, 8760, 375);
  Frame = new QFrame(this);
  Frame->setFrameShape(QFrame::Panel);
  // The keypad's places count from the frame's top, which lies under the expression box.
  placeTwips(Frame, 120, 0, 7080, 2775);
  Frame->lower();
  Picture1->lower();
  buildKeypad();

  Panel3D1 = new QFrame(this);
  Panel3D1->setFrameShape(QFrame::Panel);
  placeTwips(Panel3D1, 7320, 600, 1560, 3420);
  Label2 = new QLabel(QStringLiteral("Variables"), Panel3D1);
  placeTwips(Label2, 120, 120, 1320, 300);
  // The six value pairs, one under the other, each button left of its label.
  std::vector<InputPairPlace> pairs;
  for (int i = 0; i < 6; ++i) pairs.push_back({Panel3D1, 120, 480 + 480 * i, 375, 600, 480 + 480 * i, 840});
  BuildInputPairs(
      SelectButton, InputLabel, pairs, [this](int index) { SelectButton_Click(index); },
      [this](int index) { InputLabel_Change(index); });

  Label3 = new QLabel(QStringLiteral("Result."), this);
  placeTwips(Label3, 120, 3540, 1000, 375);
  Label4 = new QLabel(this);
  placeTwips(Label4, 1200, 3540, 3800, 375);
  Commands = std::make_unique<WindowCommands>(
      *this, QStringLiteral("EquationEditor"),
      WindowCommands::Handlers{{CommandId::EquationEnter, [this] { Enter_Click(); }},
                               {CommandId::EquationRounding, [this] { Rounding_Click(); }}});
  Enter = new QPushButton(this);
  placeTwips(Enter, 5160, 3540, 975, 375);
  Commands->bindButton(CommandId::EquationEnter, *Enter);
  Rounding = new QPushButton(this);
  placeTwips(Rounding, 6240, 3540, 975, 375);
  Commands->bindButton(CommandId::EquationRounding, *Rounding);
  Label1 = new QLabel(this);
  placeTwips(Label1, 120, 4140, 8760, 375);
  Label5 = new QLabel(this);
  placeTwips(Label5, 120, 4560, 8760, 375);
  fixSizeTwips(FixedWidth, FixedHeight);

  nameControls({{EquationTextBox, "EquationTextBox"},
                {Label4, "Label4"},
                {Label3, "Label3"},
                {Enter, "Enter"},
                {Rounding, "Rounding"},
                {Label2, "Label2"},
                {Label1, "Label1"},
                {Label5, "Label5"},
                {Frame, "Frame"},
                {Panel3D1, "Panel3D1"}});

  connect(EquationTextBox, &QLineEdit::textChanged, this,
          [this](const QString& text) { equation_.text = text; });
  // Return in the expression box does what "Enter" does.
  connect(EquationTextBox, &QLineEdit::returnPressed, Enter, &QPushButton::click);
}

EquationEditor::~EquationEditor() = default;

void EquationEditor::buildKeypad() {
  BuildKeypad(Digits, QStringLiteral("Digits"), Frame, Keys, [this](int index) { Digits_Click(index); });
}

void EquationEditor::Form_Load() {
  const QSize main = MainWindowSizeTwips();
  // Centred across the main window, a fifth of its height down.
  moveTwips(main.width() / 2 - FixedWidth / 2, main.height() / 5);
  LockInputLabels();
  TryExecute(ScriptControl1, QStringLiteral("Public a, b, c, d, y, x"));
  // The two notes under the result: block 0 of the window's notes file.
  if (const std::optional<NotesBlock> notes = readNotes(objectName(), 0)) {
    Label1->setText(notes->paragraphs.value(0));
    Label5->setText(notes->paragraphs.value(1));
  }
  showWindow();
  for (int i = 0; i < 6; ++i) SelectButton(i).setText(QString::fromLatin1(VariableNames[i]));
  results();
  growWithFont();  // its texts all set
}

void EquationEditor::results() {
  // Nothing is drawn, but an entry ends in the window's one redraw all the same: the evaluation
  // runs as its procedure, and afterwards OutputBox is this window's page at ScaleY 1, whichever
  // window drew last.
  redraw(PageFrame{0, 1.0f}, [this] { EvaluateEquation(); });
  LockInputLabels();
}

void EquationEditor::EvaluateEquation() {
  // An empty entry has no value to show (the engine would read it as 0).
  workedNumber_.reset();
  workedExpression_ = EquationTextBox->text();
  if (EquationTextBox->text().trimmed().isEmpty()) {
    Label4->clear();
    workedText_.clear();
    ResultShown = false;
    return;
  }
  try {
    const script::Value value = EvaluateResult(ScriptControl1, EquationTextBox->text());
    Label4->setText(StrText(value));
    workedText_ = Label4->text();
    if (IsEngineNumber(value)) workedNumber_ = value.toDouble();
    ResultShown = true;
  } catch (const std::exception& failure) {
    Label4->setText(QString::fromLatin1(NoResultText));
    workedText_ = Label4->text();
    ResultShown = false;
    MsgBox(QStringLiteral("Please re-check your entry\n") + EvaluationFault(failure, EquationTextBox->text()),
           MbOkOnly, QStringLiteral("Equation evaluation error."));
  }
}

QStringList EquationEditor::workingLines() const {
  const QString expression = EquationTextBox->text();
  std::vector<NamedValue> values;
  for (int i = 0; i < 6; ++i)
    values.push_back({QString::fromLatin1(VariableNames[i]), InputLabel(i).caption()});
  // An expression typed since it was worked has no result yet; a number rounded by "Rounding"
  // follows " ≈ "; a truth is read as the engine gave it.
  if (expression != workedExpression_)
    return ExpressionWorking(QString(), expression, QString()) + ValuesReadBy(expression, values);
  const QStringList working =
      workedNumber_
          ? ExpressionWorking(QString(), expression, Label4->text(),
                              ResultSign(*workedNumber_, Label4->text()))
          : ExpressionWorking(QString(), expression, Label4->text().isEmpty() ? QString() : workedText_);
  return working + ValuesReadBy(expression, values);
}

void EquationEditor::Enter_Click() {
  equation_.exponentPending = false;
  results();
}

void EquationEditor::Rounding_Click() {
  // The shown number, rounded and written as a single's text; a result beyond the single range
  // stays as it is, and so does a label with no result.
  if (!ResultShown) return;
  const double shown = Val(Label4->text());
  if (!(std::fabs(shown) <= std::numeric_limits<float>::max())) return;
  Label4->setText(SingleSignedText(Round(shown, 2)));
}

void EquationEditor::SelectButton_Click(int index) {
  OpenInputFor(InputLabel(index), QStringLiteral("Decimal No."), SelectButton(index).text());
}

void EquationEditor::InputLabel_Change(int index) {
  if (InputLabelsLocked()) return;
  TellIfTypedValueHeld();
  TryExecute(ScriptControl1,
             QString::fromLatin1(VariablePrefixes[index]) + EngineValueText(InputLabel(index).caption()));
  results();
}

void EquationEditor::Digits_Click(int index) {
  if (index == DeleteKey)
    equation_.deleteLast();
  else if (index == ClearKey) {
    equation_.clear();
    EquationTextBox->clear();
    Label4->clear();
    workedNumber_.reset();
    workedText_.clear();
    ResultShown = false;
  } else
    equation_.append(Digits(index).text());
  // The box shows the text without leading blanks and copies it back.
  QString shown = equation_.text;
  while (shown.startsWith(QLatin1Char(' '))) shown.remove(0, 1);
  EquationTextBox->setText(shown);
  equation_.text = shown;
}

}  // namespace zv
