#include "editors/AlgebraEditor.h"

#include "framework/InputPair.h"
#include "framework/NotesFile.h"
#include "framework/PageAccessible.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "platform/ColourNumber.h"

namespace zv {

namespace {

// The keypad's keys that edit rather than type.
constexpr int DeleteKey = 28, CutKey = 52, ClearKey = 53, PasteKey = 59, CopyKey = 60;

const char* const VariableNames[] = {"a", "b", "c", "d", "m", "n", "x", "y", "j", "k", "p", "q", "s", "t"};
const char* const SampleTexts[] = {"-4",    "6",    "-4",    "25", "0",   "5",   "10",
                                   "25.63", "19.3", "-56.2", "44", "-12", "250", "-42"};
const char* const SampleLines[] = {
    "3 * a + 2 * a",
    "R1 + R3 + R4 + R5 + R6 + R7 + R8",
    "a * (b + c)",
    "a * b + a * c",
    "(3 * a - 2 * b - 4) * (-a + 4 * b - 3)",
    "3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)",
    "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)",
    "-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"};
// The names the evaluation message gives the lines (lines 3 and 6 without the leading blank).
const char* const LineNames[] = {" No. 1", " No. 2", "No. 3",  " No. 4",
                                 " No. 5", "No. 6",  " No. 7", " No. 8"};

// The keypad: index, caption and place in its frame (twips; every key 375 high).
const std::vector<KeypadKey> Keys = {
    {0, "0", 240, 1200, 375},
    {1, "1", 720, 1200, 375},
    {2, "2", 1200, 1200, 375},
    {3, "3", 1680, 1200, 375},
    {4, "4", 2160, 1200, 375},
    {5, "5", 2640, 1200, 375},
    {6, "6", 3120, 1200, 375},
    {7, "7", 3600, 1200, 375},
    {8, "8", 4080, 1200, 375},
    {9, "9", 4560, 1200, 375},
    {10, "a", 5040, 1200, 375},
    {11, "b", 5520, 1200, 375},
    {12, "c", 6000, 1200, 375},
    {13, "d", 6480, 1200, 375},
    {14, "m", 6960, 1200, 375},
    {15, "n", 7440, 1200, 375},
    {16, "x", 240, 1680, 375},
    {21, "y", 720, 1680, 375},
    {22, "j", 1200, 1680, 375},
    {23, "k", 1680, 1680, 375},
    {24, "p", 2160, 1680, 375},
    {25, "q", 2640, 1680, 375},
    {26, "s", 3120, 1680, 375},
    {27, "t", 3600, 1680, 375},
    {19, "pi", 6000, 1680, 375},
    {20, "r", 6480, 1680, 375},
    {58, "E", 6960, 1680, 375},
    {42, "Sqr(", 240, 2160, 495},
    {44, ".", 840, 2160, 375},
    {45, " + ", 1320, 2160, 375},
    {46, " - ", 1800, 2160, 375},
    {47, " * ", 2280, 2160, 375},
    {48, " / ", 2760, 2160, 375},
    {49, " \\ ", 3240, 2160, 375},
    {50, "^", 3720, 2160, 375},
    {30, "(", 4200, 2160, 375},
    {31, ")", 4680, 2160, 375},
    {54, "Space", 5160, 2160, 855},
    {CopyKey, "Copy", 6120, 2160, 735},
    {CutKey, "Cut", 6960, 2160, 615},
    {PasteKey, "Paste", 7680, 2160, 615},
    {ClearKey, "Clear", 4920, 2640, 855},
    {DeleteKey, "< Delete", 5880, 2640, 855, "Delete one character left."},
};

}  // namespace

AlgebraEditor::AlgebraEditor()
    : PageWindow(QStringLiteral("AlgebraEditor"), QStringLiteral("Algebra Editor")) {
  ScriptControl1.setHost(&EditorScriptHost());
  ScriptControl1.setMathsRules(true);
  buildControls();
  fixSizeTwips(FixedWidth, FixedHeight);
}

AlgebraEditor::~AlgebraEditor() = default;

void AlgebraEditor::buildControls() {
  buildToolbar();
  // The notes page: Picture1 with Label12, hidden at load; the editor page is Frame. Both fill
  // the window under the toolbar.
  placeTwips(Picture1, 0, 420, 13000, 8100);
  // The page's picture takes its size too: fitted to the page later, the box went back to the
  // picture's first size, and the notes ran past its right edge, cut off.
  Picture1->setSizePx(twipsToPixels(13000), twipsToPixels(8100));
  Label12 = new QLabel(Picture1);
  Label12->setWordWrap(true);
  Label12->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  placeTwips(Label12, 240, 240, 12500, 7600);
  Frame = new QFrame(this);
  placeTwips(Frame, 0, 420, 13000, 8100);
  ReadLinesAloud(Frame, [this] { return workingLines(); });

  // The lines one under the other (360 high, so that neighbours do not overlap); the keypad,
  // the variables and the notes below them.
  for (int i = 0; i < 8; ++i) {
    auto* command = new QPushButton(Frame);
    placeTwips(command, 120, 60 + 360 * i, 2055, 360);
    Commands->bindButton(EditExpressionCommands[static_cast<std::size_t>(i)], *command);
    Command1.add(command);
    auto* box = new QLineEdit(Frame);
    placeTwips(box, 2280, 60 + 360 * i, 7935, 360);
    ExpressionTextBox.add(box);
    box->setAccessibleName(QStringLiteral("Expression %1").arg(i + 1));
    auto* result = new QLabel(Frame);
    placeTwips(result, 10320, 60 + 360 * i, 2600, 360);
    Label4.add(result);
  }
  colourLines();
  buildKeypad();
  ReFreshButton = new QPushButton(Frame);
  placeTwips(ReFreshButton, 7440, 3000, 855, 375);
  Commands->bindButton(CommandId::AlgebraEditorRefresh, *ReFreshButton);
  // Wide enough for "Sample Expressions".
  for (int e = 0; e < 3; ++e) {
    auto* button = new QPushButton(Frame);
    placeTwips(button, 120 + 2280 * e, 5940, 2160, 375);
    Commands->bindButton(ClearCommands[static_cast<std::size_t>(e)], *button);
    Clear.add(button);
  }
  // The fourteen variables in two columns of seven.
  std::vector<InputPairPlace> pairs;
  for (int i = 0; i < 14; ++i) {
    const int column = i / 7, top = 3060 + 420 * (i % 7);
    pairs.push_back({Frame, 8520 + 2160 * column, top, 375, 9000 + 2160 * column, top, 1560});
  }
  BuildInputPairs(
      SelectButton, InputLabel, pairs, [this](int index) { SelectButton_Click(index); },
      [this](int index) { InputLabel_Change(index); });
  auto* constants = new QLabel(QStringLiteral("Constants  pi = 3.142 : r = 57.30"), Frame);
  placeTwips(constants, 8520, 6060, 4300, 300);
  Label1 = new QLabel(Frame);
  placeTwips(Label1, 120, 6420, 6000, 300);
  Label8 = new QLabel(Frame);
  placeTwips(Label8, 6240, 6420, 6600, 300);
  Label9 = new QLabel(Frame);
  placeTwips(Label9, 120, 6720, 12700, 300);
  Label10 = new QLabel(Frame);
  placeTwips(Label10, 120, 7020, 12700, 300);
  Label7 = new QLabel(Frame);  // two lines
  placeTwips(Label7, 120, 7320, 12700, 600);

  ExpressionTextBox.setName(QStringLiteral("ExpressionTextBox"));
  Label4.setName(QStringLiteral("Label4"));
  Command1.setName(QStringLiteral("Command1"));
  Clear.setName(QStringLiteral("Clear"));
  nameControls({{Label12, "Label12"},
                {Frame, "Frame"},
                {ReFreshButton, "ReFreshButton"},
                {constants, "Label5"},
                {Label1, "Label1"},
                {Label7, "Label7"},
                {Label8, "Label8"},
                {Label9, "Label9"},
                {Label10, "Label10"}});
}

// The window's commands: its toolbar's, and its command buttons'.
void AlgebraEditor::buildToolbar() {
  using Id = CommandId;
  WindowCommands::Handlers handlers = {{Id::AlgebraEditorNotes, [this] { Notes_Click(); }},
                                       {Id::AlgebraEditorExpressions, [this] { EditExpressions_Click(); }},
                                       {Id::AlgebraEditorRefresh, [this] { EvaluateLines(); }},
                                       {Id::AlgebraEditorEnter, [this] { MoveTo_Click(); }}};
  // Edit Expression N edits line N - 1.
  for (std::size_t line = 0; line < EditExpressionCommands.size(); ++line)
    handlers[EditExpressionCommands[line]] = [this, line] { Command1_Click(static_cast<int>(line)); };
  handlers[Id::AlgebraClearExpressions] = [this] { ClearExpressions_Click(); };
  handlers[Id::AlgebraClearValues] = [this] { ClearValues_Click(); };
  handlers[Id::AlgebraClearAll] = [this] { ClearAll_Click(); };
  Commands = std::make_unique<WindowCommands>(*this, QStringLiteral("AlgebraEditor"), handlers);
  Toolbar1 =
      BuildWindowToolbar(this, 13000, *Commands, {Id::AlgebraEditorNotes, Id::AlgebraEditorExpressions});
}

// The edit box, "Enter" and the keys, in a frame under the lines.
void AlgebraEditor::buildKeypad() {
  auto* keypad = new QFrame(Frame);
  placeTwips(keypad, 0, 2760, 8400, 3120);
  TextInputBox = new QLineEdit(keypad);
  placeTwips(TextInputBox, 240, 240, 6000, 375);
  MoveTo = new QPushButton(keypad);
  placeTwips(MoveTo, 6360, 240, 855, 375);
  Commands->bindButton(CommandId::AlgebraEditorEnter, *MoveTo);
  Label6 = new QLabel(QStringLiteral("Select Expression to Edit."), keypad);
  Label6->setBuddy(TextInputBox);  // the edit box is named by what it edits
  placeTwips(Label6, 240, 720, 6000, 375);
  BuildKeypad(Digits, QStringLiteral("Digits"), keypad, Keys, [this](int index) { Digits_Click(index); });
  nameControls({{TextInputBox, "TextInputBox"}, {MoveTo, "MoveTo"}, {Label6, "Label6"}});
  // Return in the edit box does what "Enter" does (nothing while it is unavailable).
  connect(TextInputBox, &QLineEdit::returnPressed, MoveTo, &QPushButton::click);
}

void AlgebraEditor::Form_Load() {
  const QSize main = MainWindowSizeTwips();
  moveTwips((main.width() - widthTwips()) / 2, main.height() / 10);
  LockInputLabels();
  Commands->setAvailable(CommandId::AlgebraEditorEnter, false);
  Picture1->hide();
  TryExecute(
      ScriptControl1,
      QStringLiteral("Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8"));
  if (const std::optional<NotesBlock> notes = readNotes(objectName(), 0);
      notes && notes->paragraphs.size() == 5) {
    QLabel* labels[] = {Label1, Label8, Label9, Label10, Label7};
    for (int i = 0; i < 5; ++i) labels[i]->setText(notes->paragraphs[i]);
  }
  SetSampleExpressions();
  SetSampleValues();
  if (const std::optional<NotesBlock> page = readNotes(objectName(), 1))
    Label12->setText(page->paragraphs.join(ParagraphBreak));
  showWindow();
  CurrentForm = this;
  for (int i = 0; i < 14; ++i) SelectButton(i).setText(QString::fromLatin1(VariableNames[i]));
  RecalculateLines();
  ClearAll_Click();
  growWithFont();  // its texts all set
}

void AlgebraEditor::Form_Activate() {
  DisableToolbar();
  CentreInMainWindow(*this);
}

void AlgebraEditor::Form_QueryUnload(bool&) {
  expressionsCleared_ = false;
  valuesCleared_ = false;
  DisableToolbarIfLast();
}

void AlgebraEditor::SetSampleValues() {
  for (int i = 0; i < 14; ++i) ShowInLabel(InputLabel(i), QString::fromLatin1(SampleTexts[i]));
  for (int i = 0; i < 14; ++i)
    TryExecute(ScriptControl1, QString::fromLatin1(VariableNames[i]) + QStringLiteral(" = ") +
                                   QString::fromLatin1(SampleTexts[i]));
  TryExecute(ScriptControl1, QStringLiteral("pi = 3.142"));
  TryExecute(ScriptControl1, QStringLiteral("r = 57.3"));
}

void AlgebraEditor::SetSampleExpressions() {
  for (int i = 0; i < 8; ++i) ExpressionTextBox(i).setText(QString::fromLatin1(SampleLines[i]));
}

void AlgebraEditor::colourLines() {
  for (int i = 0; i < 8; ++i) {
    const bool chosen = i == editLine_;
    QPalette line = ExpressionTextBox(i).palette();
    line.setColor(QPalette::Text, ColourFromNumber(chosen ? 12 : 9));
    ExpressionTextBox(i).setPalette(line);
    QPalette result = Label4(i).palette();
    result.setColor(QPalette::WindowText, ColourFromNumber(chosen ? 12 : 2));
    Label4(i).setPalette(result);
  }
}

void AlgebraEditor::blankLines() {
  edit_.text.clear();
  TextInputBox->clear();
  for (int i = 0; i < 8; ++i) {
    ExpressionTextBox(i).clear();
    Label4(i).clear();
  }
  const int chosen = editLine_;
  editLine_ = -1;  // every line in its usual colours
  colourLines();
  editLine_ = chosen;
}

void AlgebraEditor::zeroValues() {
  for (int i = 0; i < 14; ++i) ShowInLabel(InputLabel(i), QStringLiteral("0"));
  for (const char* name : VariableNames)
    TryExecute(ScriptControl1, QString::fromLatin1(name) + QStringLiteral(" = 0"));
  for (int i = 1; i <= 8; ++i) TryExecute(ScriptControl1, QStringLiteral("R%1 = 0").arg(i));
}

void AlgebraEditor::RecalculateLines() {
  // The four passes are one action: one time limit, one message, one box per line's script.
  const EditorAction action(ScriptControl1);
  redraw(PageFrame{0, 1.0f}, [this] {
    // A line that uses another's result can fail in the early passes, before that result has
    // settled: only what still fails in the last pass is reported.
    for (int pass = 0; pass < 4; ++pass) EvaluateLines(pass == 3);
  });
  CurrentForm = this;
  LockInputLabels();
}

QStringList AlgebraEditor::workingLines() const {
  QStringList lines;
  QString used;
  std::vector<NamedValue> values;
  for (int i = 0; i < 14; ++i)
    values.push_back({QString::fromLatin1(VariableNames[i]), InputLabel(i).caption()});
  values.push_back({QStringLiteral("pi"), QStringLiteral("3.142")});
  values.push_back({QStringLiteral("r"), QStringLiteral("57.3")});
  for (int i = 0; i < 8; ++i) {
    // A line typed since it was worked has no result yet.
    const auto line = static_cast<std::size_t>(i);
    const bool worked = ExpressionTextBox(i).text() == workedLines_[line];
    lines += ExpressionWorking(QStringLiteral("Expression %1: ").arg(i + 1), ExpressionTextBox(i).text(),
                               worked ? Label4(i).text() : QString(), resultSigns_[line]);
    used += QLatin1Char(' ') + ExpressionTextBox(i).text();
    const QString result = Label4(i).text().trimmed();
    values.push_back({QStringLiteral("R%1").arg(i + 1), result.isEmpty() ? QStringLiteral("Empty") : result});
  }
  return lines + ValuesReadBy(used, values);
}

void AlgebraEditor::EvaluateLines(bool reportFailures) {
  EditorAction action(ScriptControl1);
  // The message names the line and says what is wrong with it.
  const auto report = [&action, reportFailures](const char* lineName, const std::exception& failure,
                                                const QString& expression) {
    if (!reportFailures) return;
    action.report(QStringLiteral("Please re-check your entry for Expression ") +
                      QString::fromLatin1(lineName) + QStringLiteral("\n") +
                      EvaluationFault(failure, expression),
                  QStringLiteral("Expression evaluation error."));
  };
  try {
    Execute(ScriptControl1, QStringLiteral("x = ") + EngineValueText(InputLabel(6).caption()));
  } catch (const std::exception& failure) {
    report(LineNames[0], failure, InputLabel(6).caption());
    return;
  }
  // Each line is worked on its own, so a failing line leaves no old result beside it and the
  // lines after it are still worked. Its result is stored as its R at once, so that a later line
  // that uses it reads this pass's result, not one from before; an earlier line, or the line
  // itself ("R3 + 5" counts up), reads the one of the pass before. A failing line's R is Null,
  // which carries into every later line that uses it, so those show no result either (and are
  // not reported: the failing line is); an empty line has no result and its R is Empty.
  resultSigns_.fill(QStringLiteral(" = "));
  for (int i = 0; i < 8; ++i) {
    action.setLine(i);
    workedLines_[static_cast<std::size_t>(i)] = ExpressionTextBox(i).text();
    if (ExpressionTextBox(i).text().trimmed().isEmpty()) {
      Label4(i).clear();
      storeResult(i, QStringLiteral("Empty"));
      continue;
    }
    try {
      const script::Value value = EvaluateResult(ScriptControl1, ExpressionTextBox(i).text());
      // Null comes from a line that failed: that line is the one reported.
      if (value.isNull()) {
        Label4(i).setText(QString::fromLatin1(NoResultText));
        storeResult(i, QStringLiteral("Null"));
        continue;
      }
      Label4(i).setText(StrText(value));
      resultSigns_[static_cast<std::size_t>(i)] = ResultSignOf(value, Label4(i).text());
      // The result as its label shows it, a power of ten in the engine's exponent form.
      storeResult(i, EngineValueText(Label4(i).text()));
    } catch (const std::exception& failure) {
      Label4(i).setText(QString::fromLatin1(NoResultText));
      storeResult(i, QStringLiteral("Null"));
      report(LineNames[i], failure, ExpressionTextBox(i).text());
      // The action's time is used up: no later line can be worked either.
      if (EditorAction::isTimeLimit(failure)) {
        for (int later = i + 1; later < 8; ++later) {
          Label4(later).setText(QString::fromLatin1(NoResultText));
          storeResult(later, QStringLiteral("Null"));
        }
        return;
      }
    }
  }
}

void AlgebraEditor::storeResult(int line, const QString& value) {
  // Outside the action's time, which a line that took too long has used up: an assignment of a
  // value is no working.
  try {
    ScriptControl1.executeStatement(
        QStringLiteral("R%1 = %2").arg(QString::number(line + 1), value).toStdString());
  } catch (const std::exception&) {
  }
}

void AlgebraEditor::SelectButton_Click(int index) {
  CurrentForm = this;
  InputType = QStringLiteral("Decimal No.");
  OpenInputFor(InputLabel(index), InputType, SelectButton(index).text(), PutAway::CalcNotesAndChart);
}

void AlgebraEditor::InputLabel_Change(int index) {
  if (InputLabelsLocked()) return;
  TellIfTypedValueHeld();
  TryExecute(ScriptControl1, QString::fromLatin1(VariableNames[index]) + QStringLiteral(" = ") +
                                 EngineValueText(InputLabel(index).caption()));
  RecalculateLines();
}

void AlgebraEditor::ClearExpressions_Click() {
  expressionsCleared_ = !expressionsCleared_;
  if (!expressionsCleared_) {
    SetSampleExpressions();
    Clear(0).setText(QStringLiteral("Clear Expressions"));
    RecalculateLines();
  } else {
    Clear(0).setText(QStringLiteral("Sample Expressions"));
    blankLines();
  }
}

void AlgebraEditor::ClearValues_Click() {
  valuesCleared_ = !valuesCleared_;
  if (!valuesCleared_) {
    SetSampleValues();
    RecalculateLines();
    Clear(1).setText(QStringLiteral("Clear Values"));
  } else {
    Clear(1).setText(QStringLiteral("Sample Values"));
    zeroValues();
    // The lines' results follow the values they now read.
    RecalculateLines();
  }
}

void AlgebraEditor::ClearAll_Click() {
  blankLines();
  zeroValues();
  expressionsCleared_ = valuesCleared_ = true;
  Clear(0).setText(QStringLiteral("Sample Expressions"));
  Clear(1).setText(QStringLiteral("Sample Values"));
}

void AlgebraEditor::Command1_Click(int line) {
  TextInputBox->clear();
  editLine_ = line;
  colourLines();
  TextInputBox->setText(ExpressionTextBox(line).text());
  edit_.text = ExpressionTextBox(line).text();
  Commands->setAvailable(CommandId::AlgebraEditorEnter, true);
  Label6->setText(Command1(line).text());
  // The keyboard goes on where the line is edited.
  TextInputBox->setFocus(Qt::OtherFocusReason);
}

void AlgebraEditor::Digits_Click(int index) {
  colourLines();
  Commands->setAvailable(CommandId::AlgebraEditorEnter, true);
  if (index == CutKey) {
    clipText_ = CutSelection(*TextInputBox);
    edit_.text = TextInputBox->text();
    return;
  }
  if (index == PasteKey) {
    InsertAtCursor(*TextInputBox, clipText_);
    edit_.text = TextInputBox->text();
    return;
  }
  if (index == CopyKey) {
    clipText_ = TextInputBox->selectedText();
    return;
  }
  if (index == DeleteKey)
    edit_.deleteLast();
  else if (index == ClearKey)
    edit_.clear();
  else
    edit_.append(Digits(index).text());
  Label6->setText(Command1(editLine_).text());
  TextInputBox->setText(edit_.text);
}

void AlgebraEditor::MoveTo_Click() {
  Label6->setText(QStringLiteral("Select Expression to Edit."));
  ExpressionTextBox(editLine_).setText(TextInputBox->text().trimmed());
  RecalculateLines();
  edit_.text.clear();
  TextInputBox->clear();
}

bool AlgebraEditor::ShowOwnNotes() {
  Commands->action(CommandId::AlgebraEditorNotes)->trigger();
  return true;
}

void AlgebraEditor::Notes_Click() {
  Picture1->show();
  Label12->show();
  Frame->hide();
}

void AlgebraEditor::EditExpressions_Click() {
  Picture1->hide();
  Label12->hide();
  Frame->show();
}

}  // namespace zv
