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

// A row of the table: its id, window and object name, then each field it has by name; a field
// left out is empty (no caption, menu, tip, key or icon), no element index, and the row's
// availability its own.
class Row {
 public:
  Row(CommandId id, const char* window, const char* objectName) {
    row_.id = id;
    row_.window = window;
    row_.objectName = objectName;
    row_.availableWith = id;
  }
  Row& caption(const char* text) { return set(row_.caption, text); }
  Row& menu(const char* text) { return set(row_.menu, text); }
  Row& tip(const char* text) { return set(row_.tip, text); }
  Row& standardKey(QKeySequence::StandardKey key) { return set(row_.standardKey, key); }
  Row& keys(const char* text) { return set(row_.keys, text); }
  Row& icon(const char* themeName, const char* iconFile) {
    row_.themeName = themeName;
    return set(row_.iconFile, iconFile);
  }
  Row& element(int index) { return set(row_.element, index); }
  Row& availableWith(CommandId id) { return set(row_.availableWith, id); }
  operator CommandRow() const { return row_; }  // NOLINT(google-explicit-constructor): the table's rows

 private:
  template <class T, class V>
  Row& set(T& field, V value) {
    field = value;
    return *this;
  }
  CommandRow row_;
};

const std::vector<CommandRow> Rows = {
    // The main window's toolbar: buttons 1 to 7, each also in the Page or the View menu.
    Row(Id::Print, "MDIForm1", "Toolbar1(1)")
        .caption("&Print")
        .menu("&Page")
        .tip("Print.")
        .standardKey(SK::Print)
        .keys("Ctrl+P")
        .icon("document-print", "print"),
    Row(Id::CopyPage, "MDIForm1", "Toolbar1(2)")
        .caption("&Copy Page")
        .menu("&Page")
        .tip("Copy graphics or text to clipboard.")
        .standardKey(SK::Copy)
        .keys("Ctrl+C")
        .icon("edit-copy", "copy"),
    Row(Id::Notes, "MDIForm1", "Toolbar1(3)")
        .caption("&Notes")
        .menu("&Page")
        .tip("Topic notes.")
        .icon("", "notes"),
    Row(Id::Calculations, "MDIForm1", "Toolbar1(4)")
        .caption("C&alculations")
        .menu("&Page")
        .tip("Show calculations.")
        .icon("accessories-calculator", "calculations"),
    Row(Id::Graph, "MDIForm1", "Toolbar1(5)")
        .caption("&Graph")
        .menu("&Page")
        .tip("Show graph.")
        .icon("", "chart"),
    Row(Id::ScaleDown, "MDIForm1", "Toolbar1(6)")
        .caption("Scale &Down")
        .menu("&View")
        .tip("Scale Down")
        .standardKey(SK::ZoomOut)
        .keys("Ctrl+-")
        .icon("zoom-out", "scale-down"),
    Row(Id::ScaleUp, "MDIForm1", "Toolbar1(7)")
        .caption("Scale &Up")
        .menu("&View")
        .tip("Scale Up")
        .standardKey(SK::ZoomIn)
        .keys("Ctrl++; Ctrl+=")
        .icon("zoom-in", "scale-up"),
    // The page in front saved as a file: a page that cannot be printed cannot be saved either.
    Row(Id::SavePageAs, "MDIForm1", "SavePageAs")
        .caption("&Save Page As\u2026")
        .menu("&Page")
        .standardKey(SK::SaveAs)
        .keys("Ctrl+Shift+S")
        .availableWith(Id::Print),
    // The Editors menu, elements of the control array `editor`.
    Row(Id::EquationEditor, "MDIForm1", "editor(0)")
        .caption("&Equation Editor")
        .menu("&Editors and Programming")
        .element(0),
    Row(Id::GraphEditor, "MDIForm1", "editor(2)")
        .caption("&Graph Editor")
        .menu("&Editors and Programming")
        .element(2),
    Row(Id::StatsEditor, "MDIForm1", "editor(4)")
        .caption("&Statistics Editor")
        .menu("&Editors and Programming")
        .element(4),
    Row(Id::AlgebraEditor, "MDIForm1", "editor(6)")
        .caption("&Algebra Editor")
        .menu("&Editors and Programming")
        .element(6),
    Row(Id::Workbench, "MDIForm1", "editor(10)")
        .caption("&BASIC Programming")
        .menu("&Editors and Programming")
        .element(10),
    Row(Id::Contents, "MDIForm1", "ContentsMenu").caption("&Contents"),
    // The Window menu, elements of `CasWindows` where they have an index.
    Row(Id::CascadeWindows, "MDIForm1", "CasWindows(2)")
        .caption("&Cascade Windows")
        .menu("&Window")
        .element(2),
    Row(Id::CloseWindow, "MDIForm1", "CloseWindow")
        .caption("C&lose Window")
        .menu("&Window")
        .standardKey(SK::Close)
        .keys("Ctrl+F4; Ctrl+W"),
    Row(Id::Exit, "MDIForm1", "ExitProgram")
        .caption("E&xit")
        .menu("&Window")
        .standardKey(SK::Quit)
        .keys("Ctrl+Q"),
    Row(Id::About, "MDIForm1", "CasWindows(4)").caption("&About Zalvetta").menu("&Window").element(4),
    // Window > Additional Information, elements of `InfoSubMenu`.
    Row(Id::HelpSelectingTopics, "MDIForm1", "InfoSubMenu(2)")
        .caption("&Selecting Topics")
        .menu("Additional &Information")
        .element(2),
    Row(Id::HelpWindowList, "MDIForm1", "InfoSubMenu(3)")
        .caption("&Open Window List")
        .menu("Additional &Information")
        .element(3),
    Row(Id::HelpChangingValues, "MDIForm1", "InfoSubMenu(4)")
        .caption("&Changing Values")
        .menu("Additional &Information")
        .element(4),
    Row(Id::HelpOutputResults, "MDIForm1", "InfoSubMenu(5)")
        .caption("Output &Results")
        .menu("Additional &Information")
        .element(5),
    Row(Id::HelpToolboxCalculations, "MDIForm1", "InfoSubMenu(6)")
        .caption("&Toolbox Calculations")
        .menu("Additional &Information")
        .element(6),
    Row(Id::HelpClosingWindows, "MDIForm1", "InfoSubMenu(7)")
        .caption("C&losing Windows")
        .menu("Additional &Information")
        .element(7),
    Row(Id::HelpPrinting, "MDIForm1", "InfoSubMenu(8)")
        .caption("&Printing")
        .menu("Additional &Information")
        .element(8),
    Row(Id::HelpDisplaySettings, "MDIForm1", "InfoSubMenu(11)")
        .caption("&Display Settings")
        .menu("Additional &Information")
        .element(11),
    Row(Id::HelpOverseasUsers, "MDIForm1", "InfoSubMenu(12)")
        .caption("O&verseas Users")
        .menu("Additional &Information")
        .element(12),
    Row(Id::HelpDisclaimer, "MDIForm1", "InfoSubMenu(13)")
        .caption("D&isclaimer")
        .menu("Additional &Information")
        .element(13),
    Row(Id::Acknowledgement, "MDIForm1", "CasWindows(11)")
        .caption("Ac&knowledgement")
        .menu("&Window")
        .element(11),
    // Back and Forward on the menu bar, named as the help names them; their mnemonics, "<" and
    // ">", take no other command's letter.
    Row(Id::Back, "MDIForm1", "SearchBack").caption("&<").standardKey(SK::Back).keys("Alt+Left"),
    Row(Id::Forward, "MDIForm1", "SearchForward").caption("&>").standardKey(SK::Forward).keys("Alt+Right"),
    Row(Id::HelpForWindow, "MDIForm1", "HelpForWindow")
        .caption("&Help for this window")
        .menu("&Help")
        .standardKey(SK::HelpContents)
        .keys("F1"),
    // Escape closes the notes or the About window in front; elsewhere it is the window's own key.
    Row(Id::CloseNotes, "MDIForm1", "CloseNotes").standardKey(SK::Cancel).keys("Escape"),
    // The editors' own toolbars: their notes, and the way back to their page.
    Row(Id::GraphEditorNotes, "GraphEditor", "Toolbar1(1)").caption("Notes"),
    Row(Id::GraphEditorGraphs, "GraphEditor", "Toolbar1(2)").caption("Graphs"),
    Row(Id::StatsEditorNotes, "StatsEditor", "Toolbar1(1)").caption("Notes"),
    Row(Id::StatsEditorGraphs, "StatsEditor", "Toolbar1(2)").caption("Graphs"),
    Row(Id::AlgebraEditorNotes, "AlgebraEditor", "Toolbar1(1)").caption("Notes"),
    Row(Id::AlgebraEditorExpressions, "AlgebraEditor", "Toolbar1(2)").caption("Edit Expressions"),
    // The editors' command buttons, elements of their control arrays where they have an index.
    Row(Id::EquationEnter, "EquationEditor", "Enter").caption("Enter"),
    Row(Id::EquationRounding, "EquationEditor", "Rounding").caption("Rounding"),
    Row(Id::GraphEditorRefresh, "GraphEditor", "ReFreshButton").caption("y ="),
    Row(Id::GraphEditorExamples, "GraphEditor", "Examples").caption("Edit"),
    Row(Id::GraphEditorClearEquations, "GraphEditor", "Clear(0)").caption("Clear Equations").element(0),
    Row(Id::GraphEditorClearValues, "GraphEditor", "Clear(1)").caption("Clear Values").element(1),
    Row(Id::GraphEditorMoveTo, "GraphEditor", "MoveTo").caption("Move to Equ. 1."),
    Row(Id::AlgebraEditExpression1, "AlgebraEditor", "Command1(0)").caption("Edit Expression 1.").element(0),
    Row(Id::AlgebraEditExpression2, "AlgebraEditor", "Command1(1)").caption("Edit Expression 2.").element(1),
    Row(Id::AlgebraEditExpression3, "AlgebraEditor", "Command1(2)").caption("Edit Expression 3.").element(2),
    Row(Id::AlgebraEditExpression4, "AlgebraEditor", "Command1(3)").caption("Edit Expression 4.").element(3),
    Row(Id::AlgebraEditExpression5, "AlgebraEditor", "Command1(4)").caption("Edit Expression 5.").element(4),
    Row(Id::AlgebraEditExpression6, "AlgebraEditor", "Command1(5)").caption("Edit Expression 6.").element(5),
    Row(Id::AlgebraEditExpression7, "AlgebraEditor", "Command1(6)").caption("Edit Expression 7.").element(6),
    Row(Id::AlgebraEditExpression8, "AlgebraEditor", "Command1(7)").caption("Edit Expression 8.").element(7),
    Row(Id::AlgebraEditorRefresh, "AlgebraEditor", "ReFreshButton").caption("="),
    Row(Id::AlgebraClearExpressions, "AlgebraEditor", "Clear(0)").caption("Clear Expressions").element(0),
    Row(Id::AlgebraClearValues, "AlgebraEditor", "Clear(1)").caption("Clear Values").element(1),
    Row(Id::AlgebraClearAll, "AlgebraEditor", "Clear(2)").caption("Clear All").element(2),
    Row(Id::AlgebraEditorEnter, "AlgebraEditor", "MoveTo").caption("Enter"),
    // The quiz's next question.
    Row(Id::QuizNewValues, "AssessmentMaths", "NewVals").caption("New Values."),
    // The workbench. Its toolbar shows captions alone, whose mnemonics take no letter of the main
    // window's menu bar (P, V, E, C, W, S, H), which is in reach while the workbench is in front:
    // a letter taken twice would give neither command.
    Row(Id::OpenProgram, "Programming", "Toolbar1(1)")
        .caption("&Open…")
        .menu("File")
        .tip("Open")
        .standardKey(SK::Open)
        .keys("Ctrl+O"),
    Row(Id::SaveProgramAs, "Programming", "Toolbar1(2)")
        .caption("Save &As…")
        .menu("File")
        .tip("Save As")
        .standardKey(SK::Save)
        .keys("Ctrl+S"),
    Row(Id::PrintProgram, "Programming", "Toolbar1(3)")
        .caption("Print Pro&gram")
        .tip("Print Program")
        .standardKey(SK::Print)
        .keys("Ctrl+P"),
    Row(Id::PrintRun, "Programming", "Toolbar1(4)").caption("Print &Run").tip("Print Run"),
    Row(Id::CutText, "Programming", "Toolbar1(5)")
        .caption("C&ut")
        .tip("Cut")
        .standardKey(SK::Cut)
        .keys("Ctrl+X"),
    Row(Id::CopyText, "Programming", "Toolbar1(6)")
        .caption("Cop&y")
        .tip("Copy")
        .standardKey(SK::Copy)
        .keys("Ctrl+C"),
    Row(Id::PasteText, "Programming", "Toolbar1(7)")
        .caption("Pas&te")
        .tip("Paste")
        .standardKey(SK::Paste)
        .keys("Ctrl+V"),
    Row(Id::ShowProgram, "Programming", "Toolbar1(8)").caption("Progra&m").tip("Program"),
    Row(Id::WorkbenchNotes, "Programming", "Toolbar1(9)").caption("&Notes").tip("Notes"),
    Row(Id::RunProgram, "Programming", "RunButton").caption("RUN").tip("Executes the program."),
    Row(Id::StopProgram, "Programming", "StopButton").caption("STOP").tip("Stops the running program."),
    // While the notes show they hold the keys; Escape goes back to the panes.
    Row(Id::LeaveNotes, "Programming", "LeaveNotes").standardKey(SK::Cancel).keys("Escape"),
    // The workbench's File menu lists the programs opened or saved last, each captioned with
    // its file's name as the menu opens; while there is none, a line that says so, never available.
    Row(Id::RecentProgram1, "Programming", "RecentProgram(0)").menu("File").element(0),
    Row(Id::RecentProgram2, "Programming", "RecentProgram(1)").menu("File").element(1),
    Row(Id::RecentProgram3, "Programming", "RecentProgram(2)").menu("File").element(2),
    Row(Id::RecentProgram4, "Programming", "RecentProgram(3)").menu("File").element(3),
    Row(Id::NoRecentPrograms, "Programming", "NoRecentPrograms").caption("No recent programs").menu("File"),
    // The line keyboard's Cancel: its button, and Escape as in any box.
    Row(Id::CancelLine, "InputTextForm", "Cancel").caption("Cancel").standardKey(SK::Cancel).keys("Escape"),
    // The sponsor window's pictured buttons. Its Back and Forward take no keys: the platform's
    // (Alt+Left, Alt+Right) are the main window's Back and Forward through the topics.
    Row(Id::SponsorBack, "SponsorWebSite", "Toolbar1(1)").tip("Back"),
    Row(Id::SponsorForward, "SponsorWebSite", "Toolbar1(2)").tip("Forward"),
    Row(Id::SponsorPage, "SponsorWebSite", "Toolbar1(3)").tip("Directory"),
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
