#include "editors/EquationEditor.h"

#include <cmath>
#include <limits>

#include "framework/InputPair.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

struct KeyDef {
  int index;
  const char* caption;
  const char* tip;
  int left, top, width;
};

// The keypad: index, caption, tool tip and place in the frame (twips; every key 375 high).
const KeyDef Keys[] = {
    {0, "0", "Numeric 0", 240, 840, 375},
    {1, "1", "Numeric 1", 720, 840, 375},
    {2, "2", "Numeric 2", 1200, 840, 375},
    {3, "3", "Numeric 3", 1680, 840, 375},
    {4, "4", "Numeric 4", 2160, 840, 375},
    {5, "5", "Numeric 5", 2640, 840, 375},
    {6, "6", "Numeric 6", 3120, 840, 375},
    {7, "7", "Numeric 7", 3600, 840, 375},
    {8, "8", "Numeric 8", 4080, 840, 375},
    {9, "9", "Numeric 9", 4560, 840, 375},
    {10, "a", "Variable a", 5040, 840, 375},
    {11, "b", "Variable b", 5520, 840, 375},
    {12, "c", "Variable c", 6000, 840, 375},
    {13, "d", "variable d", 6480, 840, 375},
    {15, "x", "Variable x", 240, 1320, 375},
    {16, "y", "Variable y", 720, 1320, 375},
    {58, "E", "To write expression in Exponent form.", 1200, 1320, 375},
    {32, "Abs(", "The absolute value of a number.", 1680, 1320, 495},
    {33, "Atn(", "Inverse trigonometric function of Tan.", 2280, 1320, 495},
    {34, "Cos(", "Ratio of two sides of a right triangle.", 2880, 1320, 495},
    {35, "Exp(", "Complements the action of Log.", 3480, 1320, 495},
    {36, "Fix(", "Removes the fractional part of number.", 4080, 1320, 495},
    {37, "Int(", "Removes the fractional part of number.", 4680, 1320, 495},
    {38, "Log(", "See Graph Editor for format.", 5280, 1320, 495},
    {51, "Mod", "Divide two numbers and return only the remainder", 5880, 1320, 495},
    {39, "Rnd(", "Returns a value less than 1 but greater than or equal to zero.", 6480, 1320, 495},
    {40, "Sgn(", "Returns value of the Sgn function.", 240, 1800, 495},
    {41, "Sin(", "Ratio of two sides of a right triangle", 840, 1800, 495},
    {42, "Sqr(", "Square root of a number.", 1440, 1800, 495},
    {43, "Tan(", "Ratio of two sides of a right triangle.", 2040, 1800, 495},
    {44, ".", "Decimal point.", 2640, 1800, 375},
    {45, " + ", "Addition sign.", 3120, 1800, 375},
    {46, " - ", "Subtraction sign.", 3600, 1800, 375},
    {47, " * ", "Multiplication sign.", 4080, 1800, 375},
    {48, " / ", "Divides two numbers and returns a floating-point result.", 4560, 1800, 375},
    {49, " \\ ", "Divides two numbers and returns an integer result", 5040, 1800, 375},
    {50, "^ ", "Raise a number to the power of an exponent", 5520, 1800, 375},
    {30, "(", "Open brackets", 6000, 1800, 375},
    {31, ")", "Close brackets", 6480, 1800, 375},
    {59, " = ", "Equals sign.", 1200, 2280, 375},
    {54, "Space", "Insert Space", 1680, 2280, 855},
    {53, "Clear", "Clear equation.", 2640, 2280, 855},
    {52, "<Delete", "Delete one character left.", 3600, 2280, 1215},
};

const char* const VariableNames[] = {"a", "b", "c", "d", "x", "y"};
// The statement prefix of each value label; upper-case A to D assign a to d.
const char* const VariablePrefixes[] = {"A = ", "B = ", "C = ", "D = ", "x = ", "y = "};

}  // namespace

EquationEditor::EquationEditor()
    : PageWindow(QStringLiteral("EquationEditor"), QStringLiteral("Equation Editor")) {
  ScriptControl1.setHost(&EditorScriptHost());
  placeTwips(Picture1, 0, 0, FixedWidth, FixedHeight);
  Picture1->lower();

  EquationTextBox = new QLineEdit(this);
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
  for (int i = 0; i < 6; ++i) {
    auto* button = new QPushButton(Panel3D1);
    placeTwips(button, 120, 480 + 480 * i, 375, 375);
    SelectButton.add(button);
    auto* label = new CaptionLabel(Panel3D1);
    placeTwips(label, 600, 480 + 480 * i, 840, 375);
    InputLabel.add(label);
    connect(button, &QPushButton::clicked, this, [this, i] { SelectButton_Click(i); });
    connect(label, &CaptionLabel::captionChanged, this, [this, i] { InputLabel_Change(i); });
  }
  SelectButton.setName(QStringLiteral("SelectButton"));
  InputLabel.setName(QStringLiteral("InputLabel"));

  Label3 = new QLabel(QStringLiteral("Result."), this);
  placeTwips(Label3, 120, 3540, 1000, 375);
  Label4 = new QLabel(this);
  placeTwips(Label4, 1200, 3540, 3800, 375);
  Enter = new QPushButton(QStringLiteral("Enter"), this);
  placeTwips(Enter, 5160, 3540, 975, 375);
  Rounding = new QPushButton(QStringLiteral("Rounding"), this);
  placeTwips(Rounding, 6240, 3540, 975, 375);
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
  connect(Enter, &QPushButton::clicked, this, [this] { Enter_Click(); });
  // Return in the expression box does what "Enter" does.
  connect(EquationTextBox, &QLineEdit::returnPressed, Enter, &QPushButton::click);
  connect(Rounding, &QPushButton::clicked, this, [this] { Rounding_Click(); });
}

EquationEditor::~EquationEditor() = default;

void EquationEditor::buildKeypad() {
  for (const KeyDef& key : Keys) {
    auto* button = new QPushButton(QString::fromLatin1(key.caption), Frame);
    button->setToolTip(QString::fromLatin1(key.tip));
    placeTwips(button, key.left, key.top, key.width, 375);
    button->setObjectName(QStringLiteral("Digits(%1)").arg(key.index));
    const int index = key.index;
    connect(button, &QPushButton::clicked, this, [this, index] { Digits_Click(index); });
    Digits[key.index] = button;
  }
}

void EquationEditor::Form_Load() {
  const QSize main = MainWindowSizeTwips();
  moveTwips(main.width() / 2 - 4500, main.height() / 5);
  LockInputLabels();
  TryExecute(ScriptControl1, QStringLiteral("Public a, b, c, d, y, x"));
  Label1->setText(EditorNote(objectName(), 0));
  Label5->setText(EditorNote(objectName(), 1));
  showWindow();
  for (int i = 0; i < 6; ++i) SelectButton(i).setText(QString::fromLatin1(VariableNames[i]));
  results();
}

void EquationEditor::results() {
  redraw(PageFrame{0, 1.0f}, [this] { EvaluateEquation(); });
  LockInputLabels();
}

void EquationEditor::EvaluateEquation() {
  try {
    Label4->setText(StrText(Evaluate(ScriptControl1, EquationTextBox->text())));
  } catch (const std::exception&) {
    MsgBox(QStringLiteral("Please re-check your entry"), MbOkOnly,
           QStringLiteral("Equation evaluation error."));
  }
}

void EquationEditor::Enter_Click() {
  equation_.exponentPending = false;
  results();
}

void EquationEditor::Rounding_Click() {
  // The shown number, rounded and written as a single's text; a result beyond the single range
  // stays as it is.
  const double shown = Val(Label4->text());
  if (!(std::fabs(shown) <= std::numeric_limits<float>::max())) return;
  Label4->setText(SingleSignedText(Round(shown, 2)));
}

void EquationEditor::SelectButton_Click(int index) {
  OutputBox = &Picture1->picture();
  OpenInputFor(InputLabel(index), QStringLiteral("Decimal No."), SelectButton(index).text());
}

void EquationEditor::InputLabel_Change(int index) {
  if (InputLocked) return;
  TryExecute(ScriptControl1, QString::fromLatin1(VariablePrefixes[index]) + InputLabel(index).caption());
  results();
}

void EquationEditor::Digits_Click(int index) {
  if (index == 52)
    equation_.deleteLast();
  else if (index == 53) {
    equation_.clear();
    EquationTextBox->clear();
    Label4->clear();
  } else
    equation_.append(Digits.at(index)->text());
  // The box shows the text without leading blanks and copies it back.
  QString shown = equation_.text;
  while (shown.startsWith(QLatin1Char(' '))) shown.remove(0, 1);
  EquationTextBox->setText(shown);
  equation_.text = shown;
}

}  // namespace zv
