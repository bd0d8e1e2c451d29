#pragma once
// The BASIC workbench: a program pane, a run pane and RUN, which converts the program from the
// small BASIC dialect and runs it on a fresh script engine, its output going to the run pane
// through the "Output" object. A toolbar opens, saves and prints programs, cuts, copies and
// pastes within the program pane and switches to the notes; a list offers the sample
// programs; statement and function buttons insert code, some through the line keyboard
// (InputTextForm), whose accepted line arrives through the InputLabel mailbox. A running
// program hands the window its events every few hundredths of a second, so that STOP ends it;
// the program's own boxes stand in front of the window and end it with their Stop as well.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <memory>

#include "framework/Commands.h"
#include "framework/Keypad.h"
#include "framework/PageWindow.h"
#include "platform/CaptionLabel.h"
#include "script/ScriptControl.h"
#include "workbench/ProgramClass.h"
#include "workbench/ProgramPane.h"
#include "workbench/RecentPrograms.h"

class QAction;
class QMenu;
class QToolButton;
class QPagedPaintDevice;

namespace zv {

class InputTextForm;

class Programming : public PageWindow {
  Q_OBJECT

 public:
  Programming();
  ~Programming() override;

  // The fixed inside size, in twips: with its title bar it fits the area of a 1024 x 768 screen
  // under a window manager's title bar, the main window's menus and toolbar.
  static constexpr int FixedWidth = 14235;
  static constexpr int FixedHeight = 9705;
  // The pane's text when the window opens.
  static QString DesignText();

  // Controls, named as the window names them.
  ProgramPane* Program = nullptr;
  ProgramPane* RunProg = nullptr;
  ProgramPane* ConvertProg = nullptr;  // hidden: the converted script text
  QLabel* Label1 = nullptr;            // the notes view
  // The window's commands, one action each (framework/Commands.h).
  std::unique_ptr<WindowCommands> Commands;
  // The toolbar's commands in the order of its buttons.
  static inline const std::vector<CommandId> ToolbarCommands = {
      CommandId::OpenProgram, CommandId::SaveProgramAs, CommandId::PrintProgram,
      CommandId::PrintRun,    CommandId::CutText,       CommandId::CopyText,
      CommandId::PasteText,   CommandId::ShowProgram,   CommandId::WorkbenchNotes};
  // The File menu's programs opened or saved last, newest first.
  static constexpr std::array<CommandId, MaxRecentPrograms> RecentCommands = {
      CommandId::RecentProgram1, CommandId::RecentProgram2, CommandId::RecentProgram3,
      CommandId::RecentProgram4};
  QAction* LeaveNotes = nullptr;  // Escape while the notes show: back to the panes
  QPushButton* RunButton = nullptr;
  QPushButton* StopButton = nullptr;  // takes a click only while a program runs
  QLabel* SSPanel1 = nullptr;
  QLabel* SSPanel2 = nullptr;
  QToolBar* Toolbar1 = nullptr;
  QComboBox* Combo1 = nullptr;
  // The window's File menu, on a button of the top row: Open, Save As and the files opened or
  // saved last.
  QToolButton* FileButton = nullptr;
  QMenu* FileMenu = nullptr;
  Keypad StateMents;
  ControlArray<QPushButton> Functions;
  CaptionLabel* InputLabel = nullptr;  // hidden mailbox of the line keyboard

  // Window state.
  int16_t LastStatement = 0;
  QString ClipText;
  QString LoadedProgram;
  QString ProgramFile;  // the file the pane's program was last opened from or saved to

  // Handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool& cancel) override;
  void RunButton_Click();
  void StopButton_Click();
  bool ShowOwnNotes() override;
  void Combo1_Click();
  void StateMents_Click(int16_t index);
  void Functions_Click(int16_t index);
  void InputLabel_Change();

  // Prints the program pane (Source 0) or the run pane (any other) on `device`; false when
  // painting fails (the caller abandons the document and tells the learner).
  bool PrintCode(int16_t Source, QPagedPaintDevice& device);

  // The engine RUN uses (fresh for every run).
  script::ScriptControl& engine() { return *engine_; }

 private:
  void buildControls();
  // The pieces buildControls puts together, in this order.
  void buildPanes();
  void buildNotes();
  void buildToolbarAndTitles();
  void buildRunButtons();
  void buildButtons();
  void FillWorkbenchNotes();
  void showPanes(bool panes);
  void OpenProgram();
  void OpenRecentProgram(const QString& path);
  // Reads the program file at `path` into the pane; false (the learner told) when it cannot.
  bool LoadProgram(const QString& path);
  void buildCommands();
  void buildFileMenu();
  void FillFileMenu();
  // The programs the File menu listed when it last opened, newest first.
  QStringList recentListed_;
  bool SaveProgramAs();
  // Asks whether to save the pane's program before it is replaced or closed (the box's title
  // says which); false when the learner cancels, or answers Yes and the program was not saved.
  enum class SaveAsked { Replacing, Closing };
  bool AskToSave(SaveAsked why = SaveAsked::Replacing);
  void PrintCopies(int16_t Source);
  void CutSelection();
  void CopySelection();
  void InsertAtCursor(const QString& text);
  // The line keyboard, loaded if it was not, with its accepted lines coming to InputLabel.
  InputTextForm& lineKeyboard();
  void OpenLineKeyboard();
  void reportRunError();
  // What a run that reached the time limit is told: how long it ran, why a run takes that long
  // and what to do, and the row it was stopped in.
  QString timeLimitMessage(int row) const;
  void showStopped();
  // While a program runs only Stop and the panes take the learner's input.
  void showRunning(bool running);
  // Once a run has ended, keys left on the disabled STOP go back to `before` (the control that
  // had them when the run began: RUN when it was clicked), or to RUN.
  void keysBackAfterRun(QWidget* before);

  std::unique_ptr<script::ScriptControl> engine_;
  std::unique_ptr<script::ScriptHost> host_;
  std::unique_ptr<ProgramClass> OutputObject;
  bool running_ = false;
};

}  // namespace zv
