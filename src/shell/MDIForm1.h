#pragma once
// The main window: the area that holds every child window, the menu bar (editors, contents,
// window list and help texts, Back and Forward) and the toolbar of seven buttons
// (1 print, 2 copy, 3 notes, 4 calculations, 5 graph, 6 Scale Down, 7 Scale Up).
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Commands.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace zv {

class SingleInstance;

// The program's title: the main window's caption and the tail of the contents window's.
inline QString ProgramTitle;

// Back and Forward never take more steps than there are numbers in their range.
constexpr int MaxNavigationSteps = 253;

class MDIForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // Start-up: shared state, the single-copy check, the contents window, the main window, the
  // sponsor window behind and the splash window in front. Returns false when another copy is
  // running: the learner has been told and the program must end without showing anything.
  bool MDIForm_Load();
  // True when no other copy runs; otherwise asks the running copy to bring its window forward,
  // tells the learner where it cannot, and returns false.
  bool CheckPrevInstance();
  // A later start of the program asks for this: the window comes forward, restored if minimised.
  void BringToFront();
  // The modal dialog the learner has open over this window or one of its own (a print dialog, a
  // message), the last one opened; null when none is.
  QWidget* OpenDialog() const;
  // True when this window or a window of its own (an open dialog, a box) has the keyboard.
  bool HoldsTheKeyboard() const;
  // Where the single-copy lock lives (empty: the user's runtime folder); tests use their own.
  QString LockFolder;
  // Tools that run beside a running program (the page probe) skip the single-copy check.
  bool CheckForOtherCopy = true;
  // Start-up shows the main window as the learner left it (its size, place and state, and the
  // scale step), else maximised on the available screen, as a desktop program holding child
  // windows opens; closing it remembers them. Tools and tests that set a size of their own keep
  // it, and neither read nor write what is remembered.
  bool OpenMaximised = true;

  void MDIForm_Resize();
  void MDIForm_Click();
  void MDIForm_QueryUnload();
  void MDIForm_Unload();

  // Gives the command as its menu item, button or key does: nothing where it is unavailable.
  void carryOut(CommandId command);

  // Menus. Editors > the editor or the workbench named `name`.
  void OpenEditor(const QString& name);
  void ContentsMenu_Click();
  // Window > "About Zalvetta" and "Acknowledgement".
  void ShowAbout();
  void ShowAcknowledgement();
  // Window > Additional Information: the help item of block `index` of the main window's notes.
  void InfoSubMenu_Click(int16_t index);
  void SearchBack_Click();
  void SearchForward_Click();
  // Window > "Cascade Windows": the windows in view in a cascade, each
  // keeping its size.
  void CascadeWindows();

  // One of the toolbar's commands, given where it is available.
  void ToolbarButton_Click(CommandId command);

  // Help > "Help for this window" (F1): the notes of the topic in front, or the window's own
  // notes (the editors', the workbench's), or else how to choose a topic.
  void HelpForThisWindow();
  // Window > "Close Window" (Ctrl+F4): closes the window in front as its own close button does.
  void CloseActiveWindow();

  QToolBar* Toolbar1 = nullptr;
  QMdiArea* MdiArea = nullptr;
  // The window's commands, one action each (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;
  // The toolbar's actions in the order of its buttons.
  std::array<QAction*, 7> ToolbarButtons{};

  // The toolbar's commands in the menus their specs name ("Page", "View").
  QMenu* PageMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  // "Save Page As…" (Ctrl+Shift+S) after Print in the Page menu, available when Print is.
  QAction* SavePageAsItem = nullptr;
  // Menu items by element index (separators included).
  QMenu* EditorsMenu = nullptr;
  QAction* ContentsMenu = nullptr;
  QMenu* WinMenu = nullptr;
  QMenu* InfoMenu = nullptr;  // "Additional Information", CasWindows(9)
  QAction* SearchBack = nullptr;
  QAction* SearchForward = nullptr;
  QMap<int16_t, QAction*> editor;
  QMap<int16_t, QAction*> CasWindows;
  QMap<int16_t, QAction*> InfoSubMenu;
  QMenu* HelpMenu = nullptr;
  QAction* HelpForWindow = nullptr;  // F1
  QAction* CloseWindow = nullptr;    // Ctrl+F4
  QAction* ExitProgram = nullptr;    // Ctrl+Q
  QAction* CloseNotes = nullptr;     // Escape, where the notes or the About window is in front

 signals:
  // Raised for every click on an available button, with its command.
  void toolbarButtonClicked(zv::CommandId command);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildEditorsMenu();
  void buildCommands();
  void buildToolbar();
  void buildWindowMenu();
  void buildHelpMenu();
  void followActiveWindow();
  void keepSponsorTextClear();
  void fillWindowList();
  void showOnScreen();
  void showStartWindows();

  std::unique_ptr<SingleInstance> instance_;
  QList<QAction*> windowList_;
  bool unloaded_ = false;
  bool commandsConnected_ = false;
};

// The heading and the four paragraphs of help item `index` of "Additional Information", read
// from the main window's notes file (resources/notes/MDIForm1.txt); false for an index without
// an entry.
struct HelpText {
  QString heading;
  std::array<QString, 4> paragraphs;
};
bool HelpTextFor(int16_t index, HelpText& text);

}  // namespace zv
