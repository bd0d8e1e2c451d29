#include "editors/GraphEditor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "framework/ExactDecimal.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/InputPair.h"
#include "framework/NotesFile.h"
#include "framework/NumberText.h"
#include "framework/PageAccessible.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The keys of KeyCaptions (by index) that edit rather than type, and the first of the three that
// pick the equation edited.
constexpr int CutKey = 52, ClearKey = 53, FirstEquationKey = 55, PasteKey = 59;

const char* const ButtonCaptions[] = {"a",    "b",    "c",    "d",    "m",    "n",    "x",
                                      "x1",   "x2",   "k(0)", "k(1)", "k(2)", "k(3)", "k(4)",
                                      "k(5)", "k(6)", "q(0)", "q(1)", "q(2)"};
// The statement a value label's change sends (none for x1 and x2, which the window holds).
const char* const ValueStatements[] = {
    "A = ",    "B = ",    "C = ",    "D = ",    "m = ",    "n = ",    "x = ",
    "",        "",        "k(0) = ", "k(1) = ", "k(2) = ", "k(3) = ", "k(4) = ",
    "k(5) = ", "k(6) = ", "q(0) = ", "q(1) = ", "q(2) = "};
const char* const DefaultCaptions[] = {"-4", "6",  "-4", "25", "2",  "5",  "10",   "-100", "100", "5",
                                       "7",  "23", "14", "9",  "32", "18", "-5.3", "2",    "8"};
const char* const DefaultStatements[] = {"a = -4",    "b = 6",       "c = -4",     "d = 25",   "m = 2",
                                         "n = 5",     "x = 10",      "pi = 3.142", "r = 57.3", "k(0) = 5",
                                         "k(1) = 7",  "k(2) = 23",   "k(3) = 14",  "k(4) = 9", "k(5) = 32",
                                         "k(6) = 18", "q(0) = -5.3", "q(1) = 2",   "q(2) = 8"};
const char* const ZeroStatements[] = {"A = 0",    "B = 0",    "C = 0",    "D = 0",    "m = 0",    "n = 0",
                                      "x = 0",    "k(0) = 0", "k(1) = 0", "k(2) = 0", "k(3) = 0", "k(4) = 0",
                                      "k(5) = 0", "k(6) = 0", "q(0) = 0", "q(1) = 0", "q(2) = 0"};
// The keypad's captions, in rows of ten.
const std::vector<const char*> KeyCaptions = {
    "0",    "1",    "2",    "3",     "4",     "5",       "6",       "7",       "8",    "9",
    "a",    "b",    "c",    "d",     "m",     "n",       "x",       "g",       "h",    "pi",
    "r",    "k(0)", "k(1)", "k(2)",  "k(3)",  "k(4)",    "k(5)",    "q(0)",    "q(1)", "q(2)",
    "(",    ")",    "Abs(", "Atn(",  "Cos(",  "Exp(",    "Fix(",    "Int(",    "Log(", "Rnd(",
    "Sgn(", "Sin(", "Sqr(", "Tan(",  ".",     " + ",     " - ",     " * ",     " / ",  " \\ ",
    "^ ",   "Mod",  "Cut",  "Clear", "Space", "Edit 1.", "Edit 2.", "Edit 3.", "E",    "Paste"};
const char* const StatisticItems[] = {
    "Statistics. (None.)", "Minimum.", "Maximum.", "Mean.", "Std Dev.", "Trend."};
const int16_t StatisticFlags[] = {0, 1, 2, 4, 8, 16};

struct Sample {
  const char* equations[3];
};
const Sample Samples[] = {
    {{nullptr, nullptr, nullptr}},
    {{"-a * x^2", "a", "x"}},
    {{"a * x^2 + b * x + c", "a", "x"}},
    {{"x * a^-5", "x", "a"}},
    {{"m * x + c", "m", "c"}},
    {{"Sin(x / r)", "", ""}},
    {{"a * x^n", "a", "x^n"}},
    {{"x^2 - 3 * x + c", "x", "c"}},
    // Shifted by 45 degrees: the shift is in degrees, like x, before r turns them to radians.
    {{"Sin(x / r)", "Sin((x + 45) / r)", "Sin((x - 45) / r)"}},
};

// A value label's caption as its signed number: "(-5.3)" counts as -5.3; a caption that is no
// number fails.
double CaptionNumber(QString caption) {
  caption = EngineValueText(caption).trimmed();
  if (caption.startsWith(QLatin1Char('(')) && caption.endsWith(QLatin1Char(')')))
    caption = caption.mid(1, caption.size() - 2);
  bool ok = false;
  const double value = caption.toDouble(&ok);
  if (!ok) failStep(RunError::TypeMismatch);
  return value;
}

// An engine value as a number for the chart and "Format y": a comparison counts -1 or 0, a
// text that is a number as that number; anything else fails.
double EngineNumber(const script::Value& value) {
  const double number = Val(StrText(value) == QLatin1String("True") ? QStringLiteral("-1") : StrText(value));
  if (!std::isfinite(number)) failStep(RunError::Overflow);
  return number;
}

QString StripLeadingBlanks(QString text) {
  while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
  return text;
}

}  // namespace

GraphEditorState& GraphEditorKeptState() {
  static GraphEditorState state;
  return state;
}

void ResetGraphEditorState() { GraphEditorKeptState() = GraphEditorState(); }

GraphEditor::GraphEditor() : PageWindow(QStringLiteral("GraphEditor"), QStringLiteral("Graph Editor")) {
  ScriptControl1.setHost(&EditorScriptHost());
  ScriptControl1.setMathsRules(true);
  buildControls();
  buildKeypad();
  fixSizeTwips(FixedWidth, FixedHeight);
}

GraphEditor::~GraphEditor() = default;

void GraphEditor::buildControls() {
  buildToolbar();
  for (int e = 0; e < 3; ++e) {
    auto* caption = new QLabel(QStringLiteral("Equation No. %1.").arg(e + 1), this);
    placeTwips(caption, 120, 540 + 420 * e, 1500, 375);
    Label1.add(caption);
    auto* box = new QLineEdit(this);
    placeTwips(box, 1680, 540 + 420 * e, 8000, 375);
    EquationTextBox.add(box);
    caption->setBuddy(box);  // the box is named by its caption
    auto* value = new QLabel(this);
    placeTwips(value, 9800, 540 + 420 * e, 4200, 375);
    Label4.add(value);
  }
  ReFreshButton = new QPushButton(this);
  placeTwips(ReFreshButton, 120, 1860, 855, 375);
  Commands->bindButton(CommandId::GraphEditorRefresh, *ReFreshButton);
  Examples = new QPushButton(this);
  placeTwips(Examples, 1080, 1860, 855, 375);
  Commands->bindButton(CommandId::GraphEditorExamples, *Examples);
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(this);
    placeTwips(button, 2040 + 1590 * i, 1860, 1530, 375);
    Commands->bindButton(ClearCommands[static_cast<std::size_t>(i)], *button);
    Clear.add(button);
  }
  Check1 = new QCheckBox(QStringLiteral("Range x/10"), this);
  placeTwips(Check1, 5220, 1860, 1500, 375);
  Combo1 = new QComboBox(this);
  placeTwips(Combo1, 6840, 1860, 2400, 375);
  buildPage();

  auto* values = new QGroupBox(QStringLiteral("Variables"), this);
  placeTwips(values, 9880, 2340, 1560, 4920);
  auto* arrays = new QGroupBox(QStringLiteral("SUM array g = k() : h = q()"), this);
  placeTwips(arrays, 11500, 2340, 2675, 5400);
  auto* label3 = new QLabel(QStringLiteral("Array Values"), arrays);
  placeTwips(label3, 120, 240, 1700, 240);
  // The nine variables in their panel, the ten array values in theirs (wider buttons).
  std::vector<InputPairPlace> pairs;
  for (int i = 0; i < 19; ++i) {
    const bool variable = i < 9;
    const int top = 480 + 480 * (variable ? i : i - 9);
    pairs.push_back({variable ? static_cast<QWidget*>(values) : arrays, 120, top, variable ? 375 : 555,
                     variable ? 540 : 780, top, variable ? 960 : 1100, ButtonCaptions[i]});
  }
  BuildInputPairs(
      SelectButton, InputLabel, pairs, [this](int index) { SelectButton_Click(index); },
      [this](int index) { InputLabel_Change(index); });
  buildNotes();

  EquationTextBox.setName(QStringLiteral("EquationTextBox"));
  Label1.setName(QStringLiteral("Label1"));
  Label4.setName(QStringLiteral("Label4"));
  Clear.setName(QStringLiteral("Clear"));
  nameControls({{Check1, "Check1"},
                {Combo1, "Combo1"},
                {ReFreshButton, "ReFreshButton"},
                {Examples, "Examples"},
                {values, "Panel3D1"},
                {arrays, "SSPanel1"},
                {label3, "Label3"}});

  // A change of "Range x/10", by the learner or by a sample, evaluates again.
  connect(Check1, &QCheckBox::toggled, this, [this] { RedrawGraphs(); });
  connect(Combo1, &QComboBox::activated, this, [this](int item) { Combo1_Click(item); });
}

// The toolbar: "Notes", "Graphs", "Format y" and the sample equations.
void GraphEditor::buildToolbar() {
  using Id = CommandId;
  WindowCommands::Handlers handlers = {{Id::GraphEditorNotes, [this] { Notes_Click(); }},
                                       {Id::GraphEditorGraphs, [this] { Graphs_Click(); }},
                                       {Id::GraphEditorRefresh, [this] { ReFreshButton_Click(); }},
                                       {Id::GraphEditorExamples, [this] { Examples_Click(); }},
                                       {Id::GraphEditorMoveTo, [this] { MoveTo_Click(); }}};
  handlers[Id::GraphEditorClearEquations] = [this] { ClearEquations_Click(); };
  handlers[Id::GraphEditorClearValues] = [this] { ClearValues_Click(); };
  Commands = std::make_unique<WindowCommands>(*this, QStringLiteral("GraphEditor"), handlers);
  Toolbar1 = BuildWindowToolbar(this, 14100, *Commands, {Id::GraphEditorNotes, Id::GraphEditorGraphs});
  Check2 = new QCheckBox(QStringLiteral("Format y"), Toolbar1);
  Toolbar1->addWidget(Check2);
  Combo2 = new QComboBox(Toolbar1);
  Toolbar1->addWidget(Combo2);
  nameControls({{Check2, "Check2"}, {Combo2, "Combo2"}});
  connect(Check2, &QCheckBox::toggled, this, [this] { EvaluateExpressions(); });
  connect(Combo2, &QComboBox::activated, this, [this](int item) { Combo2_Click(item); });
}

// The page with what covers it in turn: the notes, the chart and the keypad's frame. The page
// leaves the panels at its right the width of the arrays' title.
void GraphEditor::buildPage() {
  placeTwips(Picture1, 120, 2340, 9700, 8000);
  Label9 = new QLabel(Picture1);
  Label9->setWordWrap(true);
  Label9->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  placeTwips(Label9, 0, 0, 9700, 8000);
  MSChart1 = new ChartControl(Picture1);
  MSChart1->setColumnCount(3);
  MSChart1->setChartType(ChartControl::Line2d);
  MSChart1->setFunctionGraph(true);
  ReadLinesAloud(MSChart1, [this] { return chartReading(); });
  placeTwips(MSChart1, 0, 0, 9700, 8000);
  Frame = new QFrame(Picture1);
  placeTwips(Frame, 0, 0, 9700, 8000);
  nameControls({{MSChart1, "MSChart1"}, {Label9, "Label9"}, {Frame, "Frame"}});
}

// The constants and the notes under the panels.
void GraphEditor::buildNotes() {
  auto* constants = new QGroupBox(QStringLiteral("Constants"), this);
  placeTwips(constants, 9880, 7800, 4295, 700);
  auto* label5 = new QLabel(QStringLiteral("pi = 3.142 : r = 57.30"), constants);
  placeTwips(label5, 120, 300, 3600, 300);
  auto* label7 =
      new QLabel(QStringLiteral("Include all numeric operators within the equation i.e. a * b."), this);
  label7->setWordWrap(true);
  placeTwips(label7, 9880, 8600, 4295, 600);
  auto* label8 = new QLabel(QStringLiteral("Use x1 and x2 for horizontal shift."), this);
  placeTwips(label8, 9880, 9300, 4295, 400);
  nameControls({{constants, "SSPanel2"}, {label5, "Label5"}, {label7, "Label7"}, {label8, "Label8"}});
}

void GraphEditor::buildKeypad() {
  TextInputBox = new QLineEdit(Frame);
  placeTwips(TextInputBox, 240, 240, 7000, 375);
  MoveTo = new QPushButton(Frame);
  placeTwips(MoveTo, 7440, 240, 1800, 375);
  Commands->bindButton(CommandId::GraphEditorMoveTo, *MoveTo);
  Label6 = new QLabel(QStringLiteral("Select Equation to Edit."), Frame);
  Label6->setBuddy(TextInputBox);  // the edit box is named by what it edits
  placeTwips(Label6, 240, 720, 7000, 375);
  BuildKeypad(Digits, QStringLiteral("Digits"), Frame, GridKeys(KeyCaptions, {10, 240, 1200, 930, 480, 855}),
              [this](int index) { Digits_Click(index); });
  nameControls({{TextInputBox, "TextInputBox"}, {MoveTo, "MoveTo"}, {Label6, "Label6"}});
}

void GraphEditor::Form_Load() {
  LockInputLabels();
  Frame->hide();
  // The notes show only where neither the chart nor the keypad covers them (toolbar "Notes").
  Label9->hide();
  Commands->setAvailable(CommandId::GraphEditorMoveTo, false);
  StatisticFlag = 0;
  RangeX1 = -100;
  RangeX2 = 100;
  TryExecute(ScriptControl1, QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
  SetDefaultEquations();
  SetDefaultValues();
  for (const char* item : StatisticItems) Combo1->addItem(QString::fromLatin1(item));
  Combo2->addItems(
      {QStringLiteral("Sample Equations."), QStringLiteral("y = -ax^2"), QStringLiteral("y = ax^2 + bx + c"),
       QStringLiteral("y = xa^-5"), QStringLiteral("y = mx + c"), QStringLiteral("y = Sin(x / r)"),
       QStringLiteral("y = ax^n"), QStringLiteral("y = x^2 - 3x + c"),
       QStringLiteral("y = Sin(x / r) ") + PlusMinusSign() + QStringLiteral("45") + DegreeSign()});
  // The keypad shows the line kept from an earlier opening.
  showEditText();
  SetUpGraphEditor();
  growWithFont();  // its texts all set
}

void GraphEditor::SetUpGraphEditor() {
  showWindow();
  CurrentForm = this;
  TheoryAvailable = CalcAvailable = GraphAvailable = FlagFalse;
  offerPrintAndCopy();
  ShowInLabel(InputLabel(7), ValueText(RangeX1));
  ShowInLabel(InputLabel(8), ValueText(RangeX2));
  RedrawGraphs();
  FillNotesText();
}

void GraphEditor::Form_Activate() {
  DisableToolbar();
  offerPrintAndCopy();
  CurrentForm = this;
}

// Closing, the editor takes back the page commands it offered: a window activated in its place
// offers its own (a topic its Print and Copy), while the start-up windows offer none.
void GraphEditor::Form_QueryUnload(bool&) {
  if (!CurrentForm.is(this)) return;
  OfferPageCommands(false);
}

// The graphs print, copy and save while the chart is the page (shown, or under the notes); the
// keypad's page has nothing drawn to output.
void GraphEditor::offerPrintAndCopy() {
  const bool graphs = GraphEditorKeptState().dummyTrig1 == 0;
  OfferPageCommands(graphs);
}

void GraphEditor::SetDefaultEquations() {
  EquationTextBox(0).setText(QStringLiteral("k(5) * (x * q(2))"));
  EquationTextBox(1).setText(
      QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6"));
  EquationTextBox(2).setText(QStringLiteral("-a * x^2 + b * x + c"));
}

void GraphEditor::SetDefaultValues() {
  for (int i = 0; i < 19; ++i) ShowInLabel(InputLabel(i), QString::fromLatin1(DefaultCaptions[i]));
  for (const char* statement : DefaultStatements) TryExecute(ScriptControl1, QString::fromLatin1(statement));
}

void GraphEditor::FillNotesText() {
  // The notes file holds the text's lines that are not empty; lines 11 and 13 are empty and a
  // further line feed stands before the last.
  const std::optional<NotesBlock> block = readNotes(objectName(), 0);
  if (!block || block->paragraphs.size() != 16) return;
  const QStringList& p = block->paragraphs;
  const QString crlf = QStringLiteral("\r\n");
  Label9->setText(p.mid(0, 10).join(crlf) + crlf + crlf + p[10] + crlf + crlf + p.mid(11, 4).join(crlf) +
                  crlf + QLatin1Char('\n') + p[15]);
}

void GraphEditor::RedrawGraphs() {
  redraw(PageFrame{0, 1.0f}, [this] { EvaluateExpressions(); });
  CurrentForm = this;
  LockInputLabels();
}

namespace {

QString twoDecimalResult(double y) {
  // Two decimals, as Format y asks, after "=" only where they are the value itself, else after
  // "≈" (10/3 is about 3.33, 0.00000001 about 0.00); past fifteen whole digits the decimals would only
  // pad digits the value does not hold, so it is written in standard form.
  const QString shown = std::fabs(y) < 1e15 ? FormatPattern(y, QStringLiteral("0.00")) : ValueText(y);
  return ResultSign(y, shown) + shown;
}

}  // namespace

void GraphEditor::EvaluateExpressions() {
  // One click is one action: its evaluations, the single x's and the sweep's, share one time
  // limit, and it shows one message.
  EditorAction action(ScriptControl1);
  const int factor = Check1->isChecked() ? 10 : 1;
  const double divisor = Check1->isChecked() ? 100 : 1;
  // The values every expression reads: a failure here ends the evaluation with the message.
  expressionName_.clear();
  try {
    Execute(ScriptControl1, QStringLiteral("x = ") + EngineValueText(InputLabel(6).caption()));
    // Each sum is the typed decimals' exact sum (-102.99999 + 103 is 0.00001, not a double's
    // 1.00000000003174 × 10⁻⁵), in the engine's exponent form: its text "1 × 10⁻⁵" was refused as
    // a syntax error, and g kept its former value.
    ExactDecimal g, h;
    for (int i = 9; i <= 15; ++i) g = g + ExactDecimal::Of(CaptionNumber(InputLabel(i).caption()));
    Execute(ScriptControl1, QStringLiteral("g = ") + EngineNumberText(g.ToDouble()));
    for (int i = 16; i <= 18; ++i) h = h + ExactDecimal::Of(CaptionNumber(InputLabel(i).caption()));
    Execute(ScriptControl1, QStringLiteral("h = ") + EngineNumberText(h.ToDouble()));
  } catch (const std::exception& failure) {
    reportFailure(action, EvaluationFault(failure, InputLabel(6).caption()));
    return;
  }
  // The single x: an expression that fails there shows no result (not its former one), an empty
  // one none at all; the others are worked and every line is plotted.
  std::array<QString, 3> faults;
  for (int e = 0; e < 3; ++e) {
    action.setLine(e);
    workedEquations_[static_cast<std::size_t>(e)] = EquationTextBox(e).text();
    if (EquationTextBox(e).text().trimmed().isEmpty()) {
      Label4(e).clear();
      continue;
    }
    try {
      const script::Value y = EvaluateResult(ScriptControl1, EquationTextBox(e).text());
      // "≈" before a figure that only rounds the value (1/3 ≈ .333333333333333).
      Label4(e).setText(Check2->isChecked() ? twoDecimalResult(EngineNumber(y))
                                            : ResultSignOf(y, StrText(y)) + StrText(y));
    } catch (const std::exception& failure) {
      Label4(e).setText(QStringLiteral(" = ") + QString::fromLatin1(NoResultText));
      // Said once for the line at this x, or once for the line where it fails at every x (as
      // written, for a name that does not exist or a variable called as a function): then the
      // chart has nothing of it to show.
      expressionName_ = QStringLiteral(" No. %1").arg(e + 1);
      const bool everyX = FailsAtEveryValue(failure, EquationTextBox(e).text());
      faults[e] =
          EquationTextBox(e).text() + QLatin1Char('\n') +
          (everyX ? QString()
                  : QStringLiteral("At x = ") + InputLabel(6).caption().trimmed() + QStringLiteral(": ")) +
          EvaluationFault(failure, EquationTextBox(e).text()) +
          (everyX ? QStringLiteral(" It cannot be worked at any x, so the chart does not show it.")
                  : QStringLiteral(" The chart shows it where it has a value."));
      if (faults[e] != singleXFaults_[e]) reportFailure(action, faults[e].section(QLatin1Char('\n'), 1));
      if (EditorAction::isTimeLimit(failure)) {
        singleXFaults_ = faults;
        return;
      }
    }
  }
  singleXFaults_ = faults;

  // The range, both ends included: a failing statement is skipped, a failing point left empty.
  MSChart1->setAxisTitle(0, QStringLiteral("Range x = x1 to x2"));
  const long long rows = RangeX2 < RangeX1 ? 0 : (static_cast<long long>(RangeX2) - RangeX1) * factor + 1;
  // Every cell starts empty, so that a point this expression cannot give shows nothing.
  MSChart1->setRowCount(0);
  MSChart1->setRowCount(static_cast<int>(std::clamp<long long>(rows, 0, 32767)));
  const int count = MSChart1->rowCount();
  const int step = count > 10 ? static_cast<int>(Round((count - 1) / 10.0)) : 1;
  MSChart1->setCategoryScale({false, step, step, true});
  for (int series = 1; series <= 3; ++series) sweep(action, series, factor, divisor);
  MSChart1->editCopy();
}

QStringList GraphEditor::chartReading() const {
  QStringList lines = ChartLines(*MSChart1);
  // The chart's titles come first, then the expressions; each named as its line of the chart
  // where more than one is plotted.
  int titles = 0;
  for (int axis = 0; axis <= 1; ++axis) titles += MSChart1->axisTitle(axis).simplified().isEmpty() ? 0 : 1;
  // The expressions as worked: one typed since without "y =" is neither plotted nor valued yet.
  std::vector<int> plotted;
  for (int e = 0; e < 3; ++e)
    if (!workedEquations_[static_cast<std::size_t>(e)].trimmed().isEmpty()) plotted.push_back(e);
  QStringList expressions;
  QString used;
  for (const int e : plotted) {
    const QString name = plotted.size() > 1 ? QStringLiteral("Line %1: ").arg(e + 1) : QString();
    const QString expression = workedEquations_[static_cast<std::size_t>(e)].simplified();
    expressions << name + QStringLiteral("y = ") + expression;
    // The value beside the expression (" =  2560", " ≈ 3.33" where Format y rounds it, or that it
    // has none there).
    QString result = Label4(e).text().trimmed();
    const bool rounded = result.startsWith(AboutEqualSign());
    if (rounded || result.startsWith(QLatin1Char('='))) result = result.mid(1).trimmed();
    if (!result.isEmpty())
      expressions << name + QStringLiteral("at x = ") + InputLabel(6).caption().trimmed() +
                         (result == QLatin1String(NoResultText)
                              ? QStringLiteral(", no result")
                              : (rounded ? QStringLiteral(", y ") + AboutEqualSign() + QLatin1Char(' ')
                                         : QStringLiteral(", y = ")) +
                                    result);
    used += QLatin1Char(' ') + expression;
  }
  // The values the expressions read, as the panels show them, and the constants.
  std::vector<NamedValue> values;
  for (int i = 0; i < 19; ++i)
    if (i != 6) values.push_back({QString::fromLatin1(ButtonCaptions[i]), InputLabel(i).caption()});
  values.push_back({QStringLiteral("pi"), QStringLiteral("3.142")});
  values.push_back({QStringLiteral("r"), QStringLiteral("57.3")});
  expressions += ValuesReadBy(used, values);
  for (qsizetype k = 0; k < expressions.size(); ++k) lines.insert(titles + k, expressions[k]);
  return lines;
}

void GraphEditor::reportFailure(EditorAction& action, const QString& fault) {
  action.report(QStringLiteral("Please re-check your entry for Expression") + expressionName_ +
                    QStringLiteral("\n") + fault,
                QStringLiteral("Expression evaluation error."));
}

std::optional<double> GraphEditor::valueAt(double x, const QString& expression) {
  try {
    Execute(ScriptControl1, QStringLiteral("x = ") + EngineNumberText(x));
    // A point whose value came out too near 0 for its digits has none: plotted, its figure was
    // read with digits it does not hold (1E-320 * x as 9.999889 × 10⁻³¹⁹ at x = 100).
    return EngineNumber(EvaluateResult(ScriptControl1, expression));
  } catch (const std::exception& failure) {
    if (EditorAction::isTimeLimit(failure)) throw;
    return std::nullopt;
  }
}

bool GraphEditor::poleBetween(double x0, double y0, double x1, double y1, const QString& expression) {
  // Halving towards the change of sign: a continuous curve's values shrink towards its root,
  // while beside a pole they grow past both ends' (or the function has no value there).
  double a = x0, fa = y0, b = x1, fb = y1;
  for (int halving = 0; halving < 12; ++halving) {
    const double m = (a + b) / 2;
    const std::optional<double> fm = valueAt(m, expression);
    if (!fm) return true;
    if (*fm == 0) return false;
    if ((*fm < 0) == (fa < 0)) {
      a = m;
      fa = *fm;
    } else {
      b = m;
      fb = *fm;
    }
  }
  return std::min(std::fabs(fa), std::fabs(fb)) > std::max(std::fabs(y0), std::fabs(y1));
}

bool GraphEditor::poleWithin(double x0, double y0, double x1, double y1, const QString& expression) {
  const double ends = std::max(std::fabs(y0), std::fabs(y1));
  // Three looks inside the step: where none rises above both ends the curve is taken as drawn.
  double peakAt = x0, peak = ends;
  for (const double t : {0.25, 0.5, 0.75}) {
    const double m = x0 + t * (x1 - x0);
    const std::optional<double> fm = valueAt(m, expression);
    if (!fm) return true;
    if (std::fabs(*fm) > peak) {
      peak = std::fabs(*fm);
      peakAt = m;
    }
  }
  if (peakAt == x0) return false;
  // Closing in on the highest point: a smooth hump levels off near its ends' size, a pole does not.
  const double quarter = (x1 - x0) / 4;
  double a = std::max(x0, peakAt - quarter), b = std::min(x1, peakAt + quarter);
  for (int step = 0; step < 60; ++step) {
    const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
    const std::optional<double> f1 = valueAt(m1, expression), f2 = valueAt(m2, expression);
    if (!f1 || !f2) return true;
    peak = std::max({peak, std::fabs(*f1), std::fabs(*f2)});
    if (std::fabs(*f1) < std::fabs(*f2))
      a = m1;
    else
      b = m2;
  }
  return peak > 1e6 * std::max(ends, 1.0);
}

void GraphEditor::sweep(EditorAction& action, int series, int factor, double divisor) {
  static const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  static const int styles[] = {ChartControl::PenDotted, ChartControl::PenDashDot, ChartControl::PenDashed};
  MSChart1->setColumn(series);
  const QString expression = EquationTextBox(series - 1).text();
  action.setLine(series - 1);
  // The sweep ends at the action's time limit (with the message naming the line) or at a box
  // of the line's script that was closed; the row labels are written all the same.
  bool ended = action.lineCancelled() || expression.trimmed().isEmpty();
  std::optional<double> before;  // the previous row's value
  double xBefore = 0;
  const long long first = static_cast<long long>(RangeX1) * factor;
  for (int row = 1; row <= MSChart1->rowCount(); ++row) {
    MSChart1->setRow(row);
    const double x = static_cast<double>(first + row - 1) / divisor;
    const QString xText = SignedText(x);
    if (!ended) {
      try {
        const std::optional<double> y = valueAt(x, expression);
        if (y) {
          MSChart1->setDataValue(*y);
          // A change of sign across a pole is a jump, not a line.
          const bool signChanges = before && (*before < 0) != (*y < 0) && *before != 0 && *y != 0;
          if (before && (signChanges ? poleBetween(xBefore, *before, x, *y, expression)
                                     : poleWithin(xBefore, *before, x, *y, expression))) {
            MSChart1->setRow(row - 1);
            MSChart1->breakAfterRow();
            MSChart1->setRow(row);
          }
        }
        before = y;
        xBefore = x;
      } catch (const std::exception& failure) {
        // Past the time limit the rest of the line stays empty.
        expressionName_ = QStringLiteral(" No. %1").arg(series);
        reportFailure(action, EvaluationFault(failure, expression));
        ended = true;
      }
      ended = ended || action.lineCancelled();
    }
    if (series == 1) MSChart1->setRowLabel(xText);
  }
  const int s = series - 1;
  MSChart1->setStatisticColour(series, colours[s]);
  MSChart1->setStatisticFlags(series, StatisticFlag);
  if (StatisticFlag != 0) MSChart1->setStatisticStyle(series, StatisticFlag, styles[s]);
}

void GraphEditor::SelectButton_Click(int index) {
  CurrentForm = this;
  InputType = index == 7 || index == 8 ? QStringLiteral("Integer No.") : QStringLiteral("Decimal No.");
  OpenInputFor(InputLabel(index), InputType, SelectButton(index).text(), PutAway::CalcNotesAndChart);
}

void GraphEditor::InputLabel_Change(int index) {
  if (InputLabelsLocked()) return;
  if (index == 7 || index == 8) {
    int32_t& bound = index == 7 ? RangeX1 : RangeX2;
    // One message for the entry, naming the window's own limit: a value past 32 bits is held
    // and then clamped to 1000 within the same report. An end that would reverse the range is
    // refused: the chart would be empty, and a swap would draw a range the learner did not type.
    HeldValueReport report;
    int32_t typed = bound;
    StoreInputValue(typed, Val(InputValueText()));
    LimitInputValue(typed, 1000, LimitAtMost);
    if (RefusedOutOfOrder(typed, index == 7 ? RangeX2 : RangeX1, index == 7, QStringLiteral("range"),
                          ValueText(bound)))
      return;
    bound = typed;
  } else {
    TellIfTypedValueHeld();
    TryExecute(ScriptControl1,
               QString::fromLatin1(ValueStatements[index]) + EngineValueText(InputLabel(index).caption()));
  }
  RedrawGraphs();
}

void GraphEditor::Combo1_Click(int item) {
  if (item >= 0 && item < 6) StatisticFlag = StatisticFlags[item];
  RedrawGraphs();
}

void GraphEditor::Combo2_Click(int item) {
  // Unticking "Range x/10" evaluates too: both evaluations are this one action.
  const EditorAction action(ScriptControl1);
  RangeX1 = -100;
  RangeX2 = 100;
  ShowInLabel(InputLabel(6), QStringLiteral("10"));
  ShowInLabel(InputLabel(7), QStringLiteral("-100"));
  ShowInLabel(InputLabel(8), QStringLiteral("100"));
  if (item > 0 && item < 9) {
    for (int e = 0; e < 3; ++e) EquationTextBox(e).setText(QString::fromLatin1(Samples[item].equations[e]));
  }
  if (item == 5 || item == 8) {
    ShowInLabel(InputLabel(6), item == 5 ? QStringLiteral("90") : QStringLiteral("1"));
    ShowInLabel(InputLabel(7), item == 5 ? QStringLiteral("0") : QStringLiteral("-360"));
    ShowInLabel(InputLabel(8), QStringLiteral("360"));
    Check1->setChecked(false);
    RangeX1 = item == 5 ? 0 : -360;
    RangeX2 = 360;
  }
  RedrawGraphs();
}

void GraphEditor::ClearEquations_Click() {
  GraphEditorState& state = GraphEditorKeptState();
  state.equationsCleared = !state.equationsCleared;
  if (state.equationsCleared) {
    Clear(0).setText(QStringLiteral("Default Equat."));
    state.edit.text.clear();
    for (int e = 0; e < 3; ++e) EquationTextBox(e).clear();
  } else {
    SetDefaultEquations();
    Clear(0).setText(QStringLiteral("Clear Equations"));
  }
}

void GraphEditor::ClearValues_Click() {
  GraphEditorState& state = GraphEditorKeptState();
  state.valuesCleared = !state.valuesCleared;
  if (state.valuesCleared) {
    Clear(1).setText(QStringLiteral("Default Values"));
    for (int i = 0; i < 19; ++i) ShowInLabel(InputLabel(i), QStringLiteral("0"));
    for (const char* statement : ZeroStatements) TryExecute(ScriptControl1, QString::fromLatin1(statement));
  } else {
    SetDefaultValues();
    Clear(1).setText(QStringLiteral("Clear Values"));
  }
}

void GraphEditor::ShowChartOrKeypad() {
  const bool keypad = GraphEditorKeptState().dummyTrig1 != 0;
  MSChart1->setVisible(!keypad);
  Frame->setVisible(keypad);
  Label9->hide();
  Examples->setText(keypad ? QStringLiteral("Graphs") : QStringLiteral("Edit"));
  offerPrintAndCopy();
}

void GraphEditor::Examples_Click() {
  int16_t& flag = GraphEditorKeptState().dummyTrig1;
  flag = flag == 0 ? -1 : 0;
  ShowChartOrKeypad();
}

void GraphEditor::ReFreshButton_Click() {
  GraphEditorKeptState().dummyTrig1 = 0;
  ShowChartOrKeypad();
  RedrawGraphs();
}

bool GraphEditor::ShowOwnNotes() {
  Commands->action(CommandId::GraphEditorNotes)->trigger();
  return true;
}

void GraphEditor::Notes_Click() {
  Label9->show();
  Frame->hide();
  MSChart1->hide();
}

void GraphEditor::Graphs_Click() {
  Label9->hide();
  Frame->hide();
  MSChart1->show();
  GraphEditorKeptState().dummyTrig1 = 0;
  offerPrintAndCopy();
}

void GraphEditor::Digits_Click(int index) {
  GraphEditorState& state = GraphEditorKeptState();
  Commands->setAvailable(CommandId::GraphEditorMoveTo, true);
  if (index == CutKey) {
    state.clipText = CutSelection(*TextInputBox);
    state.edit.text = TextInputBox->text();
    return;
  }
  if (index == PasteKey) {
    InsertAtCursor(*TextInputBox, state.clipText);
    state.edit.text = TextInputBox->text();
    return;
  }
  if (index == ClearKey) {
    state.edit.clear();
  } else if (index >= FirstEquationKey && index < FirstEquationKey + 3) {
    state.editEquation = static_cast<int16_t>(index - FirstEquationKey);
    state.edit.text = EquationTextBox(state.editEquation).text();
    MoveTo->setText(QStringLiteral("Move to Equ. %1.").arg(state.editEquation + 1));
  } else {
    state.edit.append(Digits(index).text());
  }
  Label6->setText(Label1(state.editEquation).text());
  showEditText();
}

void GraphEditor::showEditText() {
  TextInputBox->setText(StripLeadingBlanks(GraphEditorKeptState().edit.text));
}

void GraphEditor::MoveTo_Click() {
  GraphEditorState& state = GraphEditorKeptState();
  Label6->setText(QStringLiteral("Select Graph Expression to Edit."));
  EquationTextBox(state.editEquation).setText(state.edit.text.trimmed());
  state.edit.text.clear();
}

}  // namespace zv
