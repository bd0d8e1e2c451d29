#include "framework/Commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "platform/CaptionLabel.h"
#include "platform/FormWindow.h"
#include "platform/StyleIcon.h"

namespace zv {

namespace {

using Id = CommandId;
using SK = QKeySequence;

constexpr SK::StandardKey NoKey = SK::UnknownKey;

// One row a line: id, window, object name, caption, menu, tip, standard key, own keys, icon
// theme name, icon file, element index, shared availability.
const std::vector<CommandRow> Rows = {
    // The main window's toolbar: buttons 1 to 7, each also in the Page or the View menu.
    {Id::Print, "MDIForm1", "Toolbar1(1)", "&Print", "&Page", "Print.", SK::Print, "Ctrl+P", "document-print",
     "print", -1, Id::Print},
    {Id::CopyPage, "MDIForm1", "Toolbar1(2)", "&Copy Page", "&Page", "Copy graphics or text to clipboard.",
     SK::Copy, "Ctrl+C", "edit-copy", "copy", -1, Id::CopyPage},
    {Id::Notes, "MDIForm1", "Toolbar1(3)", "&Notes", "&Page", "Topic notes.", NoKey, "", "", "notes", -1,
     Id::Notes},
    {Id::Calculations, "MDIForm1", "Toolbar1(4)", "C&alculations", "&Page", "Show calculations.", NoKey, "",
     "accessories-calculator", "calculations", -1, Id::Calculations},
    {Id::Graph, "MDIForm1", "Toolbar1(5)", "&Graph", "&Page", "Show graph.", NoKey, "", "", "chart", -1,
     Id::Graph},
    {Id::ScaleDown, "MDIForm1", "Toolbar1(6)", "Scale &Down", "&View", "Scale Down", SK::ZoomOut, "Ctrl+-",
     "zoom-out", "scale-down", -1, Id::ScaleDown},
    {Id::ScaleUp, "MDIForm1", "Toolbar1(7)", "Scale &Up", "&View", "Scale Up", SK::ZoomIn,
     "Ctrl++; Ctrl+=", "zoom-in", "scale-up", -1, Id::ScaleUp},
    // The page in front saved as a file: a page that cannot be printed cannot be saved either.
    {Id::SavePageAs, "MDIForm1", "SavePageAs", "&Save Page As\u2026", "&Page", "", SK::SaveAs, "Ctrl+Shift+S",
     "", "", -1, Id::Print},
    // The Editors menu, elements of the control array `editor`.
    {Id::EquationEditor, "MDIForm1", "editor(0)", "&Equation Editor", "&Editors and Programming", "", NoKey,
     "", "", "", 0, Id::EquationEditor},
    {Id::GraphEditor, "MDIForm1", "editor(2)", "&Graph Editor", "&Editors and Programming", "", NoKey, "", "",
     "", 2, Id::GraphEditor},
    {Id::StatsEditor, "MDIForm1", "editor(4)", "&Statistics Editor", "&Editors and Programming", "", NoKey,
     "", "", "", 4, Id::StatsEditor},
    {Id::AlgebraEditor, "MDIForm1", "editor(6)", "&Algebra Editor", "&Editors and Programming", "", NoKey, "",
     "", "", 6, Id::AlgebraEditor},
    {Id::Workbench, "MDIForm1", "editor(10)", "&BASIC Programming", "&Editors and Programming", "", NoKey, "",
     "", "", 10, Id::Workbench},
    {Id::Contents, "MDIForm1", "ContentsMenu", "&Contents", "", "", NoKey, "", "", "", -1, Id::Contents},
    // The Window menu, elements of `CasWindows` where they have an index.
    {Id::CascadeWindows, "MDIForm1", "CasWindows(2)", "&Cascade Windows", "&Window", "", NoKey, "", "", "", 2,
     Id::CascadeWindows},
    {Id::CloseWindow, "MDIForm1", "CloseWindow", "C&lose Window", "&Window", "", SK::Close, "Ctrl+F4; Ctrl+W",
     "", "", -1, Id::CloseWindow},
    {Id::Exit, "MDIForm1", "ExitProgram", "E&xit", "&Window", "", SK::Quit, "Ctrl+Q", "", "", -1, Id::Exit},
    {Id::About, "MDIForm1", "CasWindows(4)", "&About Zalvetta", "&Window", "", NoKey, "", "", "", 4,
     Id::About},
    // Window > Additional Information, elements of `InfoSubMenu`.
    {Id::HelpSelectingTopics, "MDIForm1", "InfoSubMenu(2)", "&Selecting Topics", "Additional &Information",
     "", NoKey, "", "", "", 2, Id::HelpSelectingTopics},
    {Id::HelpWindowList, "MDIForm1", "InfoSubMenu(3)", "&Open Window List", "Additional &Information", "",
     NoKey, "", "", "", 3, Id::HelpWindowList},
    {Id::HelpChangingValues, "MDIForm1", "InfoSubMenu(4)", "&Changing Values", "Additional &Information", "",
     NoKey, "", "", "", 4, Id::HelpChangingValues},
    {Id::HelpOutputResults, "MDIForm1", "InfoSubMenu(5)", "Output &Results", "Additional &Information", "",
     NoKey, "", "", "", 5, Id::HelpOutputResults},
    {Id::HelpToolboxCalculations, "MDIForm1", "InfoSubMenu(6)", "&Toolbox Calculations",
     "Additional &Information", "", NoKey, "", "", "", 6, Id::HelpToolboxCalculations},
    {Id::HelpClosingWindows, "MDIForm1", "InfoSubMenu(7)", "C&losing Windows", "Additional &Information", "",
     NoKey, "", "", "", 7, Id::HelpClosingWindows},
    {Id::HelpPrinting, "MDIForm1", "InfoSubMenu(8)", "&Printing", "Additional &Information", "", NoKey, "",
     "", "", 8, Id::HelpPrinting},
    {Id::HelpDisplaySettings, "MDIForm1", "InfoSubMenu(11)", "&Display Settings", "Additional &Information",
     "", NoKey, "", "", "", 11, Id::HelpDisplaySettings},
    {Id::HelpOverseasUsers, "MDIForm1", "InfoSubMenu(12)", "O&verseas Users", "Additional &Information", "",
     NoKey, "", "", "", 12, Id::HelpOverseasUsers},
    {Id::HelpDisclaimer, "MDIForm1", "InfoSubMenu(13)", "D&isclaimer", "Additional &Information", "", NoKey,
     "", "", "", 13, Id::HelpDisclaimer},
    {Id::Acknowledgement, "MDIForm1", "CasWindows(11)", "Ac&knowledgement", "&Window", "", NoKey, "", "", "",
     11, Id::Acknowledgement},
    // Back and Forward on the menu bar, named as the help names them; their mnemonics, "<" and
    // ">", take no other command's letter.
    {Id::Back, "MDIForm1", "SearchBack", "&<", "", "", SK::Back, "Alt+Left", "", "", -1, Id::Back},
    {Id::Forward, "MDIForm1", "SearchForward", "&>", "", "", SK::Forward, "Alt+Right", "", "", -1,
     Id::Forward},
    {Id::HelpForWindow, "MDIForm1", "HelpForWindow", "&Help for this window", "&Help", "", SK::HelpContents,
     "F1", "", "", -1, Id::HelpForWindow},
    // Escape closes the notes or the About window in front; elsewhere it is the window's own key.
    {Id::CloseNotes, "MDIForm1", "CloseNotes", "", "", "", SK::Cancel, "Escape", "", "", -1, Id::CloseNotes},
    // The editors' own toolbars: their notes, and the way back to their page.
    {Id::GraphEditorNotes, "GraphEditor", "Toolbar1(1)", "Notes", "", "", NoKey, "", "", "", -1,
     Id::GraphEditorNotes},
    {Id::GraphEditorGraphs, "GraphEditor", "Toolbar1(2)", "Graphs", "", "", NoKey, "", "", "", -1,
     Id::GraphEditorGraphs},
    {Id::StatsEditorNotes, "StatsEditor", "Toolbar1(1)", "Notes", "", "", NoKey, "", "", "", -1,
     Id::StatsEditorNotes},
    {Id::StatsEditorGraphs, "StatsEditor", "Toolbar1(2)", "Graphs", "", "", NoKey, "", "", "", -1,
     Id::StatsEditorGraphs},
    {Id::AlgebraEditorNotes, "AlgebraEditor", "Toolbar1(1)", "Notes", "", "", NoKey, "", "", "", -1,
     Id::AlgebraEditorNotes},
    {Id::AlgebraEditorExpressions, "AlgebraEditor", "Toolbar1(2)", "Edit Expressions", "", "", NoKey, "", "",
     "", -1, Id::AlgebraEditorExpressions},
    // The editors' command buttons, elements of their control arrays where they have an index.
    {Id::EquationEnter, "EquationEditor", "Enter", "Enter", "", "", NoKey, "", "", "", -1, Id::EquationEnter},
    {Id::EquationRounding, "EquationEditor", "Rounding", "Rounding", "", "", NoKey, "", "", "", -1,
     Id::EquationRounding},
    {Id::GraphEditorRefresh, "GraphEditor", "ReFreshButton", "y =", "", "", NoKey, "", "", "", -1,
     Id::GraphEditorRefresh},
    {Id::GraphEditorExamples, "GraphEditor", "Examples", "Edit", "", "", NoKey, "", "", "", -1,
     Id::GraphEditorExamples},
    {Id::GraphEditorClearEquations, "GraphEditor", "Clear(0)", "Clear Equations", "", "", NoKey, "", "", "",
     0, Id::GraphEditorClearEquations},
    {Id::GraphEditorClearValues, "GraphEditor", "Clear(1)", "Clear Values", "", "", NoKey, "", "", "", 1,
     Id::GraphEditorClearValues},
    {Id::GraphEditorMoveTo, "GraphEditor", "MoveTo", "Move to Equ. 1.", "", "", NoKey, "", "", "", -1,
     Id::GraphEditorMoveTo},
    {Id::AlgebraEditExpression1, "AlgebraEditor", "Command1(0)", "Edit Expression 1.", "", "", NoKey, "", "",
     "", 0, Id::AlgebraEditExpression1},
    {Id::AlgebraEditExpression2, "AlgebraEditor", "Command1(1)", "Edit Expression 2.", "", "", NoKey, "", "",
     "", 1, Id::AlgebraEditExpression2},
    {Id::AlgebraEditExpression3, "AlgebraEditor", "Command1(2)", "Edit Expression 3.", "", "", NoKey, "", "",
     "", 2, Id::AlgebraEditExpression3},
    {Id::AlgebraEditExpression4, "AlgebraEditor", "Command1(3)", "Edit Expression 4.", "", "", NoKey, "", "",
     "", 3, Id::AlgebraEditExpression4},
    {Id::AlgebraEditExpression5, "AlgebraEditor", "Command1(4)", "Edit Expression 5.", "", "", NoKey, "", "",
     "", 4, Id::AlgebraEditExpression5},
    {Id::AlgebraEditExpression6, "AlgebraEditor", "Command1(5)", "Edit Expression 6.", "", "", NoKey, "", "",
     "", 5, Id::AlgebraEditExpression6},
    {Id::AlgebraEditExpression7, "AlgebraEditor", "Command1(6)", "Edit Expression 7.", "", "", NoKey, "", "",
     "", 6, Id::AlgebraEditExpression7},
    {Id::AlgebraEditExpression8, "AlgebraEditor", "Command1(7)", "Edit Expression 8.", "", "", NoKey, "", "",
     "", 7, Id::AlgebraEditExpression8},
    {Id::AlgebraEditorRefresh, "AlgebraEditor", "ReFreshButton", "=", "", "", NoKey, "", "", "", -1,
     Id::AlgebraEditorRefresh},
    {Id::AlgebraClearExpressions, "AlgebraEditor", "Clear(0)", "Clear Expressions", "", "", NoKey, "", "", "",
     0, Id::AlgebraClearExpressions},
    {Id::AlgebraClearValues, "AlgebraEditor", "Clear(1)", "Clear Values", "", "", NoKey, "", "", "", 1,
     Id::AlgebraClearValues},
    {Id::AlgebraClearAll, "AlgebraEditor", "Clear(2)", "Clear All", "", "", NoKey, "", "", "", 2,
     Id::AlgebraClearAll},
    {Id::AlgebraEditorEnter, "AlgebraEditor", "MoveTo", "Enter", "", "", NoKey, "", "", "", -1,
     Id::AlgebraEditorEnter},
    // The quiz's next question.
    {Id::QuizNewValues, "AssessmentMaths", "NewVals", "New Values.", "", "", NoKey, "", "", "", -1,
     Id::QuizNewValues},
    // The workbench. Its toolbar shows captions alone, whose mnemonics take no letter of the main
    // window's menu bar (P, V, E, C, W, S, H), which is in reach while the workbench is in front:
    // a letter taken twice would give neither command.
    {Id::OpenProgram, "Programming", "Toolbar1(1)", "&Open…", "File", "Open", SK::Open, "Ctrl+O", "", "", -1,
     Id::OpenProgram},
    {Id::SaveProgramAs, "Programming", "Toolbar1(2)", "Save &As…", "File", "Save As", SK::Save, "Ctrl+S", "",
     "", -1, Id::SaveProgramAs},
    {Id::PrintProgram, "Programming", "Toolbar1(3)", "Print Pro&gram", "", "Print Program", SK::Print,
     "Ctrl+P", "", "", -1, Id::PrintProgram},
    {Id::PrintRun, "Programming", "Toolbar1(4)", "Print &Run", "", "Print Run", NoKey, "", "", "", -1,
     Id::PrintRun},
    {Id::CutText, "Programming", "Toolbar1(5)", "C&ut", "", "Cut", SK::Cut, "Ctrl+X", "", "", -1,
     Id::CutText},
    {Id::CopyText, "Programming", "Toolbar1(6)", "Cop&y", "", "Copy", SK::Copy, "Ctrl+C", "", "", -1,
     Id::CopyText},
    {Id::PasteText, "Programming", "Toolbar1(7)", "Pas&te", "", "Paste", SK::Paste, "Ctrl+V", "", "", -1,
     Id::PasteText},
    {Id::ShowProgram, "Programming", "Toolbar1(8)", "Progra&m", "", "Program", NoKey, "", "", "", -1,
     Id::ShowProgram},
    {Id::WorkbenchNotes, "Programming", "Toolbar1(9)", "&Notes", "", "Notes", NoKey, "", "", "", -1,
     Id::WorkbenchNotes},
    {Id::RunProgram, "Programming", "RunButton", "RUN", "", "Executes the program.", NoKey, "", "", "", -1,
     Id::RunProgram},
    {Id::StopProgram, "Programming", "StopButton", "STOP", "", "Stops the running program.", NoKey, "", "",
     "", -1, Id::StopProgram},
    // While the notes show they hold the keys; Escape goes back to the panes.
    {Id::LeaveNotes, "Programming", "LeaveNotes", "", "", "", SK::Cancel, "Escape", "", "", -1,
     Id::LeaveNotes},
    // The sponsor window's pictured buttons. Its Back and Forward take no keys: the platform's
    // (Alt+Left, Alt+Right) are the main window's Back and Forward through the topics.
    {Id::SponsorBack, "SponsorWebSite", "Toolbar1(1)", "", "", "Back", NoKey, "", "", "", -1,
     Id::SponsorBack},
    {Id::SponsorForward, "SponsorWebSite", "Toolbar1(2)", "", "", "Forward", NoKey, "", "", "", -1,
     Id::SponsorForward},
    {Id::SponsorPage, "SponsorWebSite", "Toolbar1(3)", "", "", "Directory", NoKey, "", "", "", -1,
     Id::SponsorPage},
};

}  // namespace

const std::vector<CommandRow>& CommandTable() { return Rows; }

const CommandRow& CommandRowOf(CommandId id) {
  const auto row = std::find_if(Rows.begin(), Rows.end(), [id](const CommandRow& r) { return r.id == id; });
  Q_ASSERT(row != Rows.end());
  return *row;
}

std::vector<const CommandRow*> CommandRowsOf(const QString& window) {
  std::vector<const CommandRow*> rows;
  for (const CommandRow& row : Rows)
    if (window == QLatin1String(row.window)) rows.push_back(&row);
  return rows;
}

QList<QKeySequence> CommandKeys(const CommandRow& row) {
  // The program's own keys first: its tips and menus name the key the learner has always used.
  QList<QKeySequence> keys;
  for (const QKeySequence& key : QKeySequence::listFromString(QString::fromUtf8(row.keys)))
    if (!key.isEmpty() && !keys.contains(key)) keys << key;
  // The platform's first key for the standard key, not its others: some platforms add keys a
  // learner types for other ends (Backspace is Back, Shift+Backspace Forward where Windows' keys
  // are the scheme), which would step through the topics while a window shows notes.
  if (row.standardKey != QKeySequence::UnknownKey) {
    const QList<QKeySequence> standard = QKeySequence::keyBindings(row.standardKey);
    if (!standard.isEmpty() && !standard.first().isEmpty() && !keys.contains(standard.first()))
      keys << standard.first();
  }
  return keys;
}

WindowCommands::WindowCommands(QWidget& owner, const QString& window, const Handlers& handlers)
    : owner_(owner), rows_(CommandRowsOf(window)), handlers_(handlers) {
  for (const CommandRow* row : rows_) {
    const auto handler = handlers_.find(row->id);
    if (handler == handlers_.end()) continue;
    auto* action = new QAction(QString::fromUtf8(row->caption), &owner_);
    action->setObjectName(QString::fromUtf8(row->objectName));
    if (*row->iconFile)
      action->setIcon(CommandIcon(QString::fromUtf8(row->themeName),
                                  QStringLiteral(":/icons/%1.png").arg(QLatin1String(row->iconFile))));
    const QList<QKeySequence> keys = CommandKeys(*row);
    action->setShortcuts(keys);
    QString tip = QString::fromUtf8(row->tip);
    if (!keys.isEmpty()) {
      if (tip.isEmpty()) tip = QString::fromUtf8(row->caption).remove(QLatin1Char('&'));
      tip += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    }
    if (!tip.isEmpty()) action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &owner_, handler->second);
    actions_[row->id] = action;
  }
}

QAction* WindowCommands::action(CommandId id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void WindowCommands::setAvailable(CommandId id, bool available) {
  for (const CommandRow* row : rows_)
    if (row->availableWith == id)
      if (QAction* shared = action(row->id)) shared->setEnabled(available);
}

bool WindowCommands::available(CommandId id) const {
  const QAction* found = action(id);
  return found && found->isEnabled();
}

void WindowCommands::addToToolbar(QToolBar& toolbar, const std::vector<CommandId>& ids) const {
  for (const CommandId id : ids) {
    QAction* command = action(id);
    if (!command) continue;
    // The button keeps the caption's mnemonic, which a text made from the caption would drop; the
    // ellipsis of a command that asks for more is the menu's.
    if (toolbar.toolButtonStyle() == Qt::ToolButtonTextOnly) {
      QString text = command->text();
      if (text.endsWith(QChar(0x2026))) text.chop(1);
      command->setIconText(text);
    }
    toolbar.addAction(command);
    // A button that shows its picture alone is named by its tip for a screen reader.
    QWidget* shown = toolbar.widgetForAction(command);
    if (shown && command->text().isEmpty()) shown->setAccessibleName(QString::fromUtf8(CommandRowOf(id).tip));
  }
}

void WindowCommands::addToMenu(QMenu& menu, const std::vector<CommandId>& ids) const {
  for (const CommandId id : ids)
    if (QAction* command = action(id)) menu.addAction(command);
}

void WindowCommands::bindButton(CommandId id, QAbstractButton& button) const {
  QAction* command = action(id);
  if (!command) return;
  const CommandRow& row = CommandRowOf(id);
  // The button is the command's control: the action itself stands nowhere and keeps no name.
  command->setObjectName(QString());
  button.setObjectName(QString::fromUtf8(row.objectName));
  button.setText(QString::fromUtf8(row.caption));
  if (*row.tip) button.setToolTip(QString::fromUtf8(row.tip));
  button.setEnabled(command->isEnabled());
  QObject::connect(&button, &QAbstractButton::clicked, command, &QAction::trigger);
  QObject::connect(command, &QAction::changed, &button,
                   [&button, command] { button.setEnabled(command->isEnabled()); });
}

QToolBar* BuildWindowToolbar(QWidget* window, int width, const WindowCommands& commands,
                             const std::vector<CommandId>& ids) {
  auto* toolbar = new QToolBar(window);
  placeTwips(toolbar, 0, 0, width, 420);
  commands.addToToolbar(*toolbar, ids);
  nameControls({{toolbar, "Toolbar1"}});
  return toolbar;
}

}  // namespace zv
