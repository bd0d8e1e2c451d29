#include "workbench/Programming.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "framework/NotesFile.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TopicLayout.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Runtime.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"
#include "script/BasicConverter.h"
#include "script/ScriptError.h"
#include "workbench/InputTextForm.h"
#include "workbench/ProgramFile.h"
#include "workbench/ProgramPrint.h"
#include "workbench/RecentPrograms.h"
#include "workbench/WorkbenchButtons.h"

namespace zv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString PrintProblem = QStringLiteral("There was a problem printing to your printer.");
// How often a running program lets the window take the learner's clicks, in milliseconds.
constexpr int RunPollInterval = 50;

// A 3-D title panel: a sunken frame around a centred caption.
QLabel* titlePanel(const QString& caption, QWidget* parent) {
  auto* panel = new QLabel(caption, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setWordWrap(true);
  SetControlFont(*panel, Arial(9, true));
  return panel;
}

bool sameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Answers a program's InputBox and MsgBox through the platform's dialogs, and its Date, Time,
// Now and Timer from the platform's clock. The boxes are the workbench's own, in front of it
// whichever window was active; their Stop, the window's STOP and closing the main window stop
// the program, and while it runs the window's events are processed, so that STOP takes the
// learner's click.
class WorkbenchHost : public script::ScriptHost {
 public:
  WorkbenchHost(script::ScriptControl& engine, Programming& window) : engine_(engine), window_(window) {}
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    const InputDialogAnswer answer =
        InputDialogOrStop(owner(), ScriptText(prompt), ScriptText(title), ScriptText(defaultText));
    if (answer.stop) engine_.requestStop();  // the run ends as the box closes
    return EngineText(answer.text);
  }
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    const int answer = MsgBoxOrStop(owner(), ScriptText(prompt), buttons, ScriptText(title));
    if (answer != MbResultStop) return answer;
    engine_.requestStop();
    return MbResultCancel;  // never read: the run ends as the box closes
  }
  void poll() override { QCoreApplication::processEvents(); }
  bool localTime(script::LocalTime& now) override {
    const QDateTime clock = Now();
    now = {clock.date().year(),   clock.date().month(),  clock.date().day(), clock.time().hour(),
           clock.time().minute(), clock.time().second(), clock.time().msec()};
    return true;
  }

 private:
  BoxOwner owner() const { return {&window_, window_.StopButton}; }

  script::ScriptControl& engine_;
  Programming& window_;
};

}  // namespace

QString Programming::DesignText() { return QStringLiteral("Programming Pane.") + CrLf; }

Programming::Programming()
    : PageWindow(QStringLiteral("Programming"), QStringLiteral("BASIC Programming.")),
      engine_(std::make_unique<script::ScriptControl>()),
      host_(std::make_unique<WorkbenchHost>(*engine_, *this)) {
  buildControls();
  fixSizeTwips(FixedWidth, FixedHeight);
  OutputObject = std::make_unique<ProgramClass>(*RunProg);
  engine_->setHost(host_.get());
  engine_->setPollInterval(RunPollInterval);
}

Programming::~Programming() {
  // The output object and the host go before the engine that knows them.
  engine_.reset();
}

void Programming::buildControls() {
  SetControlFont(*this, Arial(8));
  Picture1->hide();  // the workbench draws no page
  buildCommands();
  buildPanes();
  buildNotes();
  buildToolbarAndTitles();
  buildRunButtons();

  InputLabel = new CaptionLabel(this);
  InputLabel->hide();
  connect(InputLabel, &CaptionLabel::captionChanged, this, [this] { InputLabel_Change(); });

  buildButtons();

  nameControls({{Program, "Program"},
                {RunProg, "RunProg"},
                {ConvertProg, "ConvertProg"},
                {Label1, "Label1"},
                {RunButton, "RunButton"},
                {StopButton, "StopButton"},
                {SSPanel1, "SSPanel1"},
                {SSPanel2, "SSPanel2"},
                {Toolbar1, "Toolbar1"},
                {Combo1, "Combo1"},
                {FileButton, "FileButton"},
                {FileMenu, "FileMenu"},
                {InputLabel, "InputLabel"}});
}

void Programming::buildPanes() {
  Program = new ProgramPane(this);
  placeTwips(Program, 1560, 480, 10695, 5295);
  Program->setText(DesignText());
  RunProg = new ProgramPane(this);
  placeTwips(RunProg, 1560, 5880, 10695, 3705);
  RunProg->setText(QStringLiteral("Run Pane.") + CrLf);
  ConvertProg = new ProgramPane(this);
  ConvertProg->hide();
  for (ProgramPane* pane : {Program, RunProg})
    SetControlFont(*pane, WindowFont(QStringLiteral("Courier New"), 10));
  Program->setAccessibleName(QStringLiteral("Program"));
  RunProg->setAccessibleName(QStringLiteral("Run Pane"));
}

void Programming::buildNotes() {
  Label1 = new QLabel(QStringLiteral("Notes."), this);
  placeTwips(Label1, 1560, 480, 10695, 9105);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetControlFont(*Label1, Arial(10));
  Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label1->setMargin(8);
  // While the notes show they hold the keys, which reach neither pane; Escape goes back to them.
  Label1->setFocusPolicy(Qt::StrongFocus);
  LeaveNotes = Commands->action(CommandId::LeaveNotes);
  LeaveNotes->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  LeaveNotes->setEnabled(false);
  addAction(LeaveNotes);
}

void Programming::buildToolbarAndTitles() {
  Toolbar1 = new QToolBar(this);
  placeTwips(Toolbar1, 120, 0, 7200, 435);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Commands->addToToolbar(*Toolbar1, ToolbarCommands);
  buildFileMenu();

  Combo1 = new QComboBox(this);
  placeTwips(Combo1, 7440, 60, 2295, 315);
  connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

  SSPanel2 = titlePanel(QStringLiteral("BASIC Programming."), this);
  placeTwips(SSPanel2, 9840, 60, 2415, 315);
  SSPanel1 = titlePanel(QStringLiteral("Apply the powerful features of VBScript to your project."), this);
  placeTwips(SSPanel1, 120, 8745, 1335, 840);
  SetControlFont(*SSPanel1, Arial(8));
}

void Programming::buildRunButtons() {
  // RUN and STOP share the place of one button, STOP on the right.
  RunButton = new QPushButton(this);
  placeTwips(RunButton, 120, 480, 645, 495);
  SetControlFont(*RunButton, Arial(10, true));
  Commands->bindButton(CommandId::RunProgram, *RunButton);
  StopButton = new QPushButton(this);
  placeTwips(StopButton, 810, 480, 645, 495);
  SetControlFont(*StopButton, Arial(10, true));
  Commands->setAvailable(CommandId::StopProgram, false);
  Commands->bindButton(CommandId::StopProgram, *StopButton);
}

void Programming::buildButtons() {
  // The statement buttons down the left, under RUN; the function buttons in two columns on the right.
  std::vector<KeypadKey> statements;
  for (const StatementButton& s : StatementButtons())
    statements.push_back(
        {s.index, s.caption, 120, 1080 + 450 * static_cast<int>(statements.size()), 1335, s.tip});
  // The program pane keeps its caret.
  BuildKeypad(StateMents, QStringLiteral("StateMents"), this, statements,
              [this](int index) { StateMents_Click(static_cast<int16_t>(index)); }, {405, false});
  const std::vector<FunctionButton>& functions = FunctionButtons();
  for (std::size_t i = 0; i < functions.size(); ++i) {
    auto* button = new QPushButton(QString::fromLatin1(functions[i].caption), this);
    const int column = static_cast<int>(i) / 18;
    placeTwips(button, 12330 + 840 * column, 480 + 510 * (static_cast<int>(i) % 18), 780, 435);
    button->setToolTip(functions[i].tip);
    button->setFocusPolicy(Qt::NoFocus);
    const auto index = static_cast<int16_t>(i);
    connect(button, &QPushButton::clicked, this, [this, index] { Functions_Click(index); });
    Functions.add(button);
  }
  Functions.setName(QStringLiteral("Functions"));
}

void Programming::Form_Load() {
  // Every RUN starts on a fresh engine and adds the output object again (RunButton_Click).
  engine_->addObject("Output", OutputObject.get(), true);
  showPanes(true);
  FillWorkbenchNotes();
  Combo1->clear();
  for (int i = 0; i <= SampleCount; ++i) Combo1->addItem(SampleListEntry(i));
  Combo1->setCurrentIndex(0);
  growWithFont();  // its own fonts grow with the desktop's font resolution
}

void Programming::Form_Activate() {
  PageWindow::Form_Activate();
  CurrentForm = this;
  CentreInMainWindow(*this);
}

void Programming::Form_QueryUnload(bool& cancel) {
  // A running program is stopped first; the close is then asked again as usual, its question
  // about the program included.
  if (running_) {
    putOffClose();
    engine_->requestStop();
    cancel = true;
    return;
  }
  if (!sameText(Program->text(), LoadedProgram) && !AskToSave(SaveAsked::Closing)) cancel = true;
}

void Programming::FillWorkbenchNotes() {
  CurrentForm = this;
  fillNotes(0);
  const std::optional<NotesBlock> notes = readNotes(objectName(), 0);
  if (notes) Label1->setText(notes->paragraphs.join(QStringLiteral("\n\n")));
}

void Programming::showPanes(bool panes) {
  const bool fromNotes = Label1->isVisibleTo(this);
  Label1->setVisible(!panes);
  // A pane out of sight takes no key, whichever widget had them.
  for (ProgramPane* pane : {Program, RunProg}) {
    pane->setEnabled(panes);
    pane->setVisible(panes);
  }
  LeaveNotes->setEnabled(!panes);
  if (!panes)
    Label1->setFocus(Qt::OtherFocusReason);
  else if (fromNotes)
    Program->setFocus(Qt::OtherFocusReason);  // the caret where it was
}

// --- Running ---

void Programming::RunButton_Click() {
  if (running_) return;  // a program waiting in its own dialog is still running
  const QPointer<QWidget> keys = focusWidget();
  showPanes(true);  // its output in view
  showRunning(true);
  RunProg->clear();
  ConvertProg->setText(ScriptText(script::convertProgram(EngineText(Program->text()))));
  // A fresh engine for every run: no variable or procedure of an earlier program is left.
  engine_->reset();
  engine_->addObject("Output", OutputObject.get(), true);
  try {
    engine_->addCode(EngineText(ConvertProg->text()));
    // Without START (or Sub Main()) there is no procedure to run: say so, not the engine's
    // "not defined" with a row that holds no fault. The lines outside any procedure have run by
    // now (their output is in the run pane), so the box never says that nothing ran.
    if (engine_->hasProcedure("Main"))
      engine_->run("Main");
    else
      MsgBox(this,
             QStringLiteral("The program has no START line. Begin the program with START and end it "
                            "with FINISH."),
             MbOkOnly, QStringLiteral("Error in program"));
  } catch (const script::ScriptException&) {
    if (engine_->error().number == script::err::Stopped)
      showStopped();
    else
      reportRunError();
  } catch (const std::exception& e) {
    // A failure the engine's error does not describe.
    MsgBox(this, QStringLiteral("ERROR # 0") + CrLf + QString::fromLocal8Bit(e.what()), MbOkOnly);
  }
  showRunning(false);
  keysBackAfterRun(keys);
  if (closePutOff()) QTimer::singleShot(0, this, [this] { askPutOffCloseAgain(); });
}

void Programming::StopButton_Click() {
  if (running_) engine_->requestStop();
}

void Programming::showRunning(bool running) {
  running_ = running;
  Commands->setAvailable(CommandId::StopProgram, running);
  Commands->setAvailable(CommandId::RunProgram, !running);
  for (QWidget* command : std::initializer_list<QWidget*>{Toolbar1, FileButton, Combo1})
    command->setEnabled(!running);
}

void Programming::keysBackAfterRun(QWidget* before) {
  // RUN, disabled as the run began, handed the keys on to STOP. Where STOP still held them as the
  // run ended (a box of the program had the keys meanwhile), the main window gave them back to
  // the disabled STOP and so to the workbench's frame, and no key reached a control.
  QWidget* last = focusWidget();
  if (last && last->isEnabled()) return;
  // Never taken from another window the learner went to meanwhile.
  if (const QMdiSubWindow* frame = subWindow();
      frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() != frame)
    return;
  const bool back =
      before && before->isEnabled() && before->isVisible() && before->focusPolicy() != Qt::NoFocus;
  (back ? before : RunButton)->setFocus(Qt::OtherFocusReason);
}

void Programming::showStopped() {
  // On a line of its own below what the program showed, or the pane's first line.
  const QString stopped = QStringLiteral("Program stopped.");
  if (RunProg->document()->isEmpty())
    RunProg->setText(stopped);
  else
    RunProg->appendLine(stopped);
}

QString Programming::timeLimitMessage(int row) const {
  // The limit as the engine holds it; the time a box of the program waits for the learner does
  // not count towards it, and a loop whose end never comes is what usually reaches it.
  const double seconds = engine_->timeout() / 1000.0;
  return QStringLiteral(
             "The program ran for %1 %2, the longest a run may take, and was stopped (the time "
             "its boxes wait for an answer does not count). A loop that never meets the "
             "condition that ends it runs for ever: check how each loop ends, then run the "
             "program again.")
             .arg(ValueText(seconds), seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds")) +
         CrLf + QStringLiteral("It was stopped in Row ") + QString::number(row) + QLatin1Char('.');
}

void Programming::reportRunError() {
  const script::ScriptErrorInfo& error = engine_->error();
  const QString description = ScriptText(error.description);
  if (error.number == 0) {
    MsgBox(this, QStringLiteral("ERROR # 0") + CrLf + description, MbOkOnly);
    return;
  }
  // A START that no FINISH ends leaves the engine waiting for an end past the last row: say
  // what is missing, at the program's last row.
  if (error.number == script::err::ExpectedEnd && script::startLeftOpen(EngineText(Program->text()))) {
    const int lastRow = static_cast<int>(Program->text().count(CrLf)) + 1;
    MsgBox(this,
           QStringLiteral("The program has no FINISH line to end what START begins. End the program with "
                          "FINISH.") +
               CrLf + QStringLiteral("In Row ") + QString::number(std::min(error.line, lastRow)),
           MbOkOnly, QStringLiteral("Error in program"));
    return;
  }
  if (error.number == script::err::TimedOut) {
    MsgBox(this, timeLimitMessage(error.line), MbOkOnly, QStringLiteral("Error in program"));
    return;
  }
  QString message = description + CrLf + QStringLiteral("In Row ") + QString::number(error.line);
  if (Program->text().contains(QLatin1String("()")))
    message += QStringLiteral(", column ") + QString::number(error.column);
  MsgBox(this, message, MbOkOnly, QStringLiteral("Error in program"));
}

// --- Toolbar ---

void Programming::buildCommands() {
  using Id = CommandId;
  WindowCommands::Handlers handlers = {
      {Id::OpenProgram, [this] { OpenProgram(); }},
      {Id::SaveProgramAs, [this] { SaveProgramAs(); }},
      {Id::PrintProgram, [this] { PrintCopies(0); }},
      {Id::PrintRun, [this] { PrintCopies(1); }},
      {Id::CutText,
       [this] {
         showPanes(true);  // the program changes only in view
         CutSelection();
       }},
      {Id::CopyText, [this] { CopySelection(); }},
      {Id::PasteText,
       [this] {
         showPanes(true);
         InsertAtCursor(ClipText);
       }},
      {Id::ShowProgram, [this] { showPanes(true); }},
      {Id::WorkbenchNotes, [this] { showPanes(false); }},
      {Id::RunProgram, [this] { RunButton_Click(); }},
      {Id::StopProgram, [this] { StopButton_Click(); }},
      {Id::LeaveNotes, [this] { showPanes(true); }},
      {Id::NoRecentPrograms, [] {}},  // never available
  };
  // Each program of the File menu opens the file it was listed for as the menu opened.
  for (std::size_t k = 0; k < RecentCommands.size(); ++k)
    handlers[RecentCommands[k]] = [this, k] { OpenRecentProgram(recentListed_.value(static_cast<int>(k))); };
  Commands = std::make_unique<WindowCommands>(*this, QStringLiteral("Programming"), handlers);
  Commands->setAvailable(Id::NoRecentPrograms, false);
}

bool Programming::ShowOwnNotes() {
  Commands->action(CommandId::WorkbenchNotes)->trigger();
  return true;
}

bool Programming::AskToSave(SaveAsked why) {
  const QString text = Program->text();
  // Nothing of the learner's would be lost: the untouched design text, or a sample.
  if (text == DesignText() || IsSampleProgram(text)) return true;
  const QString title = why == SaveAsked::Closing ? QStringLiteral("Close BASIC Programming?")
                                                  : QStringLiteral("New Program or Change?");
  const int answer =
      MsgBox(this, QStringLiteral("Do you want to save your existing program?"), MbYesNoCancel, title);
  if (answer == MbResultCancel) return false;
  if (answer == MbResultYes) return SaveProgramAs();
  return true;
}

void Programming::buildFileMenu() {
  FileMenu = new QMenu(QStringLiteral("File"), this);
  FileMenu->setToolTipsVisible(true);
  connect(FileMenu, &QMenu::aboutToShow, this, [this] { FillFileMenu(); });
  FileButton = new QToolButton(this);
  placeTwips(FileButton, 12330, 60, 1620, 315);
  FileButton->setText(QStringLiteral("&File"));
  FileButton->setToolTip(QStringLiteral("Open, save, and the programs opened or saved lately."));
  FileButton->setPopupMode(QToolButton::InstantPopup);
  FileButton->setMenu(FileMenu);
}

void Programming::FillFileMenu() {
  FileMenu->clear();
  Commands->addToMenu(*FileMenu, {CommandId::OpenProgram, CommandId::SaveProgramAs});
  FileMenu->addSeparator();
  const QStringList paths = RecentPrograms();
  recentListed_ = paths;
  for (std::size_t k = 0; k < RecentCommands.size() && k < static_cast<std::size_t>(paths.size()); ++k) {
    const QString& path = paths[static_cast<int>(k)];
    QString name = QFileInfo(path).fileName();
    QAction* entry = Commands->action(RecentCommands[k]);
    entry->setText(
        QStringLiteral("&%1 %2").arg(k + 1).arg(name.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    entry->setToolTip(path);  // the file it opens
    FileMenu->addAction(entry);
  }
  if (paths.isEmpty()) Commands->addToMenu(*FileMenu, {CommandId::NoRecentPrograms});
}

void Programming::OpenProgram() {
  showPanes(true);
  if (!sameText(Program->text(), LoadedProgram) && !AskToSave()) return;
  const QString path =
      GetOpenFileName(this, QStringLiteral("Open"), ProgramFileFilter(), QString(), ProgramFolder());
  if (!path.isEmpty()) LoadProgram(path);
}

void Programming::OpenRecentProgram(const QString& path) {
  showPanes(true);
  if (!sameText(Program->text(), LoadedProgram) && !AskToSave()) return;
  if (!LoadProgram(path)) ForgetProgram(path);
}

bool Programming::LoadProgram(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    MsgBox(this, QStringLiteral("The program file could not be read."), MbOkOnly);
    return false;
  }
  if (file.size() > MaxProgramFileBytes) {
    MsgBox(this, QStringLiteral("The file is too large to be a program file."), MbOkOnly);
    return false;
  }
  LoadedProgram = ReadProgramFile(file.readAll());
  Program->setText(LoadedProgram);
  ProgramFile = path;
  RememberProgram(path);
  return true;
}

bool Programming::SaveProgramAs() {
  // The name offered is the file the program came from or went to last, else a plain one.
  const QString name =
      ProgramFile.isEmpty() ? QStringLiteral("program.TVN") : QFileInfo(ProgramFile).fileName();
  const QString path = GetSaveFileName(this, QStringLiteral("Save As"), ProgramFileFilter(),
                                       QStringLiteral("TVN"), ProgramFolder(), name);
  if (path.isEmpty()) return false;
  const QByteArray bytes = ProgramFileBytes(Program->text());
  if (bytes.size() > MaxProgramFileBytes) {
    MsgBox(this, QStringLiteral("The program is too large for a program file, so it was not saved."),
           MbOkOnly);
    return false;
  }
  // Written whole or not at all: a failed save leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    MsgBox(this, QStringLiteral("The program could not be saved, so it is still unsaved."), MbOkOnly);
    return false;
  }
  ProgramFile = path;
  RememberProgram(path);
  return true;
}

void Programming::Combo1_Click() {
  const int entry = Combo1->currentIndex();
  if (entry <= 0) return;
  showPanes(true);
  if (!AskToSave()) return;
  Program->setText(SampleProgram(entry));
}

// With nothing selected (or the notes in view) Cut and Copy leave the clipboard as it was:
// emptying it would lose what the learner copied elsewhere.
void Programming::CutSelection() {
  const QString selected = Program->selectedText();
  if (selected.isEmpty()) return;
  ClipText = selected;
  ClipboardSetText(ClipText);
  Program->removeSelection();
}

void Programming::CopySelection() {
  const QString selected = Program->selectedText();
  if (selected.isEmpty()) return;
  ClipText = selected;
  ClipboardSetText(ClipText);
}

void Programming::InsertAtCursor(const QString& text) { Program->insertAtCursor(text); }

// --- Printing ---

void Programming::PrintCopies(int16_t Source) {
  // The copies chosen in the dialog are made by the printer; the document is named as the window.
  const PrintResult result =
      PrintWithDialog([&](QPagedPaintDevice& device) { return PrintCode(Source, device); }, caption());
  if (result == PrintResult::Failed) MsgBox(this, PrintProblem, MbOkOnly);
}

bool Programming::PrintCode(int16_t Source, QPagedPaintDevice& device) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool runPane = Source != 0;
  const std::vector<PrintPage> pages =
      LayOutProgramPrint(caption(), runPane ? RunProg->text() : Program->text(), runPane, Now());
  const bool printed = PaintPages(pages, device);
  QGuiApplication::restoreOverrideCursor();
  return printed;
}

// --- Statement and function buttons ---

InputTextForm& Programming::lineKeyboard() {
  InputTextForm& keyboard = Form<InputTextForm>();
  keyboard.setLineMailbox(*InputLabel);
  return keyboard;
}

void Programming::OpenLineKeyboard() {
  InputTextForm& keyboard = lineKeyboard();
  // Beside the workbench, clear of RUN and STOP, which the learner needs while a program runs.
  const QRect runAndStop(RunButton->mapToGlobal(QPoint(0, 0)),
                         StopButton->mapToGlobal(QPoint(StopButton->width(), StopButton->height())));
  keyboard.showBeside(*frame(), runAndStop);
  keyboard.InputValue->clear();
  keyboard.InputValue->setFocus();
}

void Programming::StateMents_Click(int16_t index) {
  const StatementButton* row = FindStatementButton(index);
  if (!row) return;
  showPanes(true);  // the line goes into the program in view
  LastStatement = index;
  if (row->isTemplate) InputLabel->setCaption(row->keyword);
  InputTextForm& keyboard = lineKeyboard();
  keyboard.Input_Value_Box->setTitle(row->keyword);
  keyboard.setExample(row->example);
  // A template loads the keyboard without showing it; the next keyboard button shows it.
  if (row->isTemplate) return;
  // Its texts are set before it shows, so that it opens at the size they need.
  keyboard.Label1->setText(KeyboardNote());
  OpenLineKeyboard();
  keyboard.InputValue->setText(row->keyword + QLatin1Char(' '));
  keyboard.InputValue->end(false);
}

void Programming::Functions_Click(int16_t index) {
  const std::vector<FunctionButton>& rows = FunctionButtons();
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  showPanes(true);
  InsertAtCursor(rows[static_cast<std::size_t>(index)].inserts);
}

void Programming::InputLabel_Change() {
  const QString line = Trim(InputLabel->caption());
  const QString block = StatementTemplate(LastStatement);
  if (!block.isEmpty())
    InsertAtCursor(block);
  else if (LastStatement == SubButton || LastStatement == FunctionBlockButton)
    Program->setText(Program->text() + ProcedureBlock(LastStatement, line));
  else
    InsertAtCursor(line);
}

}  // namespace zv
