#pragma once
// Every command a learner can give from a menu, a toolbar or a command button, declared once in
// one table: its id, the window it belongs to, its object name, its caption with its mnemonic,
// the menu it stands in, its tool tip, its keys (the platform's standard key where Qt has one,
// and the keys the program has always answered), its icon and the id whose availability it
// shares. A window makes one action per row of its own (`WindowCommands`) and gives each its
// handler; the same action stands on its toolbar and in its menu, so both are available or not
// together. Code finds a command by its id, never by its place on a toolbar or its caption.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace zv {

enum class CommandId {
  // The main window's toolbar, in the order of its buttons, and the Page menu.
  Print,
  CopyPage,
  Notes,
  Calculations,
  Graph,
  ScaleDown,
  ScaleUp,
  SavePageAs,
  // The main window's menus.
  EquationEditor,
  GraphEditor,
  StatsEditor,
  AlgebraEditor,
  Workbench,
  Contents,
  CascadeWindows,
  CloseWindow,
  Exit,
  About,
  HelpSelectingTopics,
  HelpWindowList,
  HelpChangingValues,
  HelpOutputResults,
  HelpToolboxCalculations,
  HelpClosingWindows,
  HelpPrinting,
  HelpDisplaySettings,
  HelpOverseasUsers,
  HelpDisclaimer,
  Acknowledgement,
  Back,
  Forward,
  HelpForWindow,
  CloseNotes,
  // The editors' toolbars.
  GraphEditorNotes,
  GraphEditorGraphs,
  StatsEditorNotes,
  StatsEditorGraphs,
  AlgebraEditorNotes,
  AlgebraEditorExpressions,
  // The editors' command buttons.
  EquationEnter,
  EquationRounding,
  GraphEditorRefresh,
  GraphEditorExamples,
  GraphEditorClearEquations,
  GraphEditorClearValues,
  GraphEditorMoveTo,
  AlgebraEditExpression1,
  AlgebraEditExpression2,
  AlgebraEditExpression3,
  AlgebraEditExpression4,
  AlgebraEditExpression5,
  AlgebraEditExpression6,
  AlgebraEditExpression7,
  AlgebraEditExpression8,
  AlgebraEditorRefresh,
  AlgebraClearExpressions,
  AlgebraClearValues,
  AlgebraClearAll,
  AlgebraEditorEnter,
  // The quiz's command button.
  QuizNewValues,
  // The workbench: its toolbar (Open and Save As also in its File menu), RUN and STOP, and
  // Escape out of its notes.
  OpenProgram,
  SaveProgramAs,
  PrintProgram,
  PrintRun,
  CutText,
  CopyText,
  PasteText,
  ShowProgram,
  WorkbenchNotes,
  RunProgram,
  StopProgram,
  LeaveNotes,
  // The workbench's File menu: the programs opened or saved last, and the line standing in their
  // place while there is none.
  RecentProgram1,
  RecentProgram2,
  RecentProgram3,
  RecentProgram4,
  NoRecentPrograms,
  // The workbench's line keyboard: Cancel, its button and Escape.
  CancelLine,
  // The sponsor window's toolbar.
  SponsorBack,
  SponsorForward,
  SponsorPage,
};

// One row of the table. Texts are UTF-8 literals; "" where a row has none. The table names each
// field a row sets (Commands.cpp); the others keep these defaults.
struct CommandRow {
  CommandId id = CommandId::Print;
  const char* window = "";      // the window whose command it is ("MDIForm1")
  const char* objectName = "";  // the action's object name, by which tests and the probe reach it
  const char* caption = "";     // with its "&" mnemonic
  const char* menu = "";        // the menu of the window's menu bar it stands in
  const char* tip = "";         // the tool tip; without one a toolbar button shows its caption
  QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;  // UnknownKey where Qt has none for it
  const char* keys = "";       // further keys, "; " between them, which every platform keeps
  const char* themeName = "";  // the icon theme's name of its picture
  const char* iconFile = "";   // resources/icons/<file>.png, where the theme has no such picture
  int element = -1;            // its element index in the window's control array, -1 for none
  CommandId availableWith = CommandId::Print;  // the command whose availability it shares (itself for most)
};

// The whole table, every window's rows.
const std::vector<CommandRow>& CommandTable();
// The row of `id` (every id has one).
const CommandRow& CommandRowOf(CommandId id);
// The rows of window `window`, in the table's order.
std::vector<const CommandRow*> CommandRowsOf(const QString& window);
// The keys of a row: its own keys, then the platform's first key for its standard key where that
// is not among them. The first is the one its tool tip and its menu name.
QList<QKeySequence> CommandKeys(const CommandRow& row);

// The actions of one window's commands, made from its rows of the table. Each row's action
// calls the handler the window gives for its id; availability is set by id, and a row sharing
// another's availability follows it.
class WindowCommands {
 public:
  using Handlers = std::map<CommandId, std::function<void()>>;

  // One action, owned by `owner`, for each of `window`'s rows that has a handler in `handlers`.
  WindowCommands(QWidget& owner, const QString& window, const Handlers& handlers);

  // The action of `id`, or null where this window has none.
  QAction* action(CommandId id) const;
  bool hasHandler(CommandId id) const { return handlers_.count(id) != 0; }
  // The window's rows in table order, with or without an action.
  const std::vector<const CommandRow*>& rows() const { return rows_; }

  void setAvailable(CommandId id, bool available);
  bool available(CommandId id) const;

  // Adds the actions of `ids` to `toolbar` in that order; on a toolbar that shows captions alone
  // a button shows its caption's mnemonic, which presses it.
  void addToToolbar(QToolBar& toolbar, const std::vector<CommandId>& ids) const;
  // Adds the actions of `ids` to `menu` in that order.
  void addToMenu(QMenu& menu, const std::vector<CommandId>& ids) const;
  // Makes `button` the control of `id`'s command: it takes the row's caption, tip and object
  // name, a click triggers the action, and it is available exactly when the action is.
  void bindButton(CommandId id, QAbstractButton& button) const;

 private:
  QWidget& owner_;
  std::vector<const CommandRow*> rows_;
  Handlers handlers_;
  std::map<CommandId, QAction*> actions_;
};

// A window's own toolbar "Toolbar1" across its top, `width` twips wide and 420 high, holding the
// actions of `ids` in that order: the editors' toolbars of "Notes" and the way back to their page.
QToolBar* BuildWindowToolbar(QWidget* window, int width, const WindowCommands& commands,
                             const std::vector<CommandId>& ids);

}  // namespace zv
