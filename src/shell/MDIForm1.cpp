#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "editors/EditorWindows.h"
#include "framework/CalcForm.h"
#include "framework/Copy_right.h"
#include "framework/HelperWindow.h"
#include "framework/InputForm.h"
#include "framework/InputLimits.h"
#include "framework/NotesFile.h"
#include "framework/PageWindow.h"
#include "framework/Plotform.h"
#include "framework/SavePage.h"
#include "framework/SharedState.h"
#include "framework/SubText.h"
#include "framework/Theory.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "platform/AppSetup.h"
#include "platform/CaptionLabel.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"
#include "shell/MainWindowMemory.h"
#include "shell/MathsTreeIndex.h"
#include "shell/SponsorWebSite.h"
#include "shell/TopicGroups.h"

namespace zv {

namespace {

// The window manager maximises the main window, and sizes it to its frame, after start-up has
// shown the splash. A maximised window cannot be resized by the learner, who restores or
// minimises it first: while it stays maximised, the splash counting its time stays for it.
bool KeepsStartUpSplash(const QWidget& main) {
  const Copy_right* splash = WindowRegistry::instance().find<Copy_right>();
  return splash && splash->Timer1->isActive() && main.isMaximized();
}

// The Editors menu's commands and the windows they open.
struct EditorCommand {
  CommandId command;
  const char* window;
};
constexpr EditorCommand EditorCommands[] = {{CommandId::EquationEditor, "EquationEditor"},
                                            {CommandId::GraphEditor, "GraphEditor"},
                                            {CommandId::StatsEditor, "StatsEditor"},
                                            {CommandId::AlgebraEditor, "AlgebraEditor"},
                                            {CommandId::Workbench, "Programming"}};
// The help items of "Additional Information", in menu order.
constexpr CommandId HelpCommands[] = {
    CommandId::HelpSelectingTopics, CommandId::HelpWindowList,          CommandId::HelpChangingValues,
    CommandId::HelpOutputResults,   CommandId::HelpToolboxCalculations, CommandId::HelpClosingWindows,
    CommandId::HelpPrinting,        CommandId::HelpDisplaySettings,     CommandId::HelpOverseasUsers,
    CommandId::HelpDisclaimer};

// The help item of "Additional Information" that tells how to choose a topic.
constexpr int16_t ContentsHelpItem = 2;

// The help item of a window that keeps no notes of their own (the main window's notes file).
int16_t OwnHelpItem(const QString& window) {
  if (window == QLatin1String("EquationEditor")) return 20;
  if (window == QLatin1String(QuizWindowName)) return 21;
  return ContentsHelpItem;
}

}  // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  MdiArea = new QMdiArea(this);
  // A window reaching past the area (a large editor on a small screen) is scrolled to.
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(MdiArea);
  MdiArea->viewport()->installEventFilter(this);
  WindowRegistry::instance().setMdiArea(MdiArea);
  setDialogOwner(this);  // every dialog that names no window stands in front of this one

  buildCommands();
  buildMenus();

  // The names tests and the page probe reach the controls by (the toolbar's buttons are named as
  // they are built, counting from 1).
  setObjectName(QStringLiteral("MDIForm1"));
  nameControls({{MdiArea, "MdiArea"}, {Toolbar1, "Toolbar1"}});
}

MDIForm1::~MDIForm1() {
  AttachCommands(nullptr);
  if (dialogOwner() == this) setDialogOwner(nullptr);
  if (WindowRegistry::instance().mdiArea() == MdiArea) {
    // The child windows live in this window's area: the registry must not outlive them.
    WindowRegistry::instance().unloadAll();
    WindowRegistry::instance().setMdiArea(nullptr);
  }
}

// --- Menus ---

// Every command of the window, one action each, made from the window's rows of the command
// table; the toolbar's stand on the toolbar and in the Page and View menus alike.
void MDIForm1::buildCommands() {
  using Id = CommandId;
  WindowCommands::Handlers handlers;
  for (const CommandId command : MainToolbarCommands)
    handlers[command] = [this, command] { ToolbarButton_Click(command); };
  handlers[Id::SavePageAs] = [this] { SavePageAs(this); };
  for (const EditorCommand& editor : EditorCommands)
    handlers[editor.command] = [this, window = editor.window] { OpenEditor(QString::fromLatin1(window)); };
  // A help item is the block of the main window's notes its element index numbers.
  for (const CommandId command : HelpCommands) {
    const int16_t block = static_cast<int16_t>(CommandRowOf(command).element);
    handlers[command] = [this, block] { InfoSubMenu_Click(block); };
  }
  handlers[Id::Contents] = [this] { ContentsMenu_Click(); };
  handlers[Id::CascadeWindows] = [this] { CascadeWindows(); };
  handlers[Id::About] = [this] { ShowAbout(); };
  handlers[Id::Acknowledgement] = [this] { ShowAcknowledgement(); };
  handlers[Id::CloseWindow] = [this] { CloseActiveWindow(); };
  handlers[Id::Exit] = [this] { close(); };
  handlers[Id::Back] = [this] { SearchBack_Click(); };
  handlers[Id::Forward] = [this] { SearchForward_Click(); };
  handlers[Id::HelpForWindow] = [this] { HelpForThisWindow(); };
  handlers[Id::CloseNotes] = [this] { CloseActiveWindow(); };
  Commands = std::make_unique<WindowCommands>(*this, QStringLiteral("MDIForm1"), handlers);
  buildToolbar();
}

void MDIForm1::buildToolbar() {
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  // The buttons show their pictures alone, whatever the desktop prefers; the captions are the
  // menus'.
  Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const std::vector<CommandId> buttons(MainToolbarCommands.begin(), MainToolbarCommands.end());
  Commands->addToToolbar(*Toolbar1, buttons);
  for (std::size_t b = 0; b < MainToolbarCommands.size(); ++b)
    ToolbarButtons[b] = Commands->action(MainToolbarCommands[b]);
  AttachCommands(Commands.get());
  using Id = CommandId;
  PageMenu = menuBar()->addMenu(QString::fromUtf8(CommandRowOf(Id::Print).menu));
  Commands->addToMenu(*PageMenu,
                      {Id::Print, Id::SavePageAs, Id::CopyPage, Id::Notes, Id::Calculations, Id::Graph});
  ViewMenu = menuBar()->addMenu(QString::fromUtf8(CommandRowOf(Id::ScaleDown).menu));
  Commands->addToMenu(*ViewMenu, {Id::ScaleDown, Id::ScaleUp});
  SavePageAsItem = Commands->action(Id::SavePageAs);
}

void MDIForm1::buildMenus() {
  buildEditorsMenu();
  ContentsMenu = Commands->action(CommandId::Contents);
  menuBar()->addAction(ContentsMenu);
  buildWindowMenu();
  SearchBack = Commands->action(CommandId::Back);
  SearchForward = Commands->action(CommandId::Forward);
  menuBar()->addAction(SearchBack);
  menuBar()->addAction(SearchForward);
  buildHelpMenu();

  // Escape belongs to the notes and the About window only while one of them is in front.
  CloseNotes = Commands->action(CommandId::CloseNotes);
  CloseNotes->setEnabled(false);
  addAction(CloseNotes);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [this] { followActiveWindow(); });
}

void MDIForm1::buildHelpMenu() {
  HelpForWindow = Commands->action(CommandId::HelpForWindow);
  HelpMenu = menuBar()->addMenu(QString::fromUtf8(CommandRowOf(CommandId::HelpForWindow).menu));
  HelpMenu->addAction(HelpForWindow);
  // The general help, the same items as under Window.
  HelpMenu->addSeparator();
  for (QAction* item : InfoMenu->actions()) HelpMenu->addAction(item);
  HelpMenu->addSeparator();
  HelpMenu->addAction(Commands->action(CommandId::Acknowledgement));
  HelpMenu->addAction(Commands->action(CommandId::About));
}

// The sponsors' page begins below the contents window wherever that covers the page's top, and
// follows it as it moves, changes size, closes or comes back.
void MDIForm1::keepSponsorTextClear() {
  auto* sponsor = WindowRegistry::instance().find<SponsorWebSite>();
  if (!sponsor || !sponsor->subWindow()) return;
  sponsor->subWindow()->installEventFilter(this);
  QRect cover;
  auto* contents = WindowRegistry::instance().find<MathsTreeIndex>();
  if (contents && contents->subWindow()) {
    contents->subWindow()->installEventFilter(this);
    if (contents->subWindow()->isVisible()) cover = contents->subWindow()->geometry();
  }
  sponsor->KeepTextClearOf(cover);
}

// Escape is the notes' and the About window's only while one of them is in front.
void MDIForm1::followActiveWindow() {
  keepSponsorTextClear();
  const QWidget* window = FormWindow::framedBy(MdiArea->activeSubWindow());
  CloseNotes->setEnabled(qobject_cast<const Theory*>(window) || qobject_cast<const Copy_right*>(window));
}

namespace {

// A menu's items in order, each a command or a separator, filling the menu's control array by
// element index (a separator holds its index too).
struct MenuItem {
  int16_t separator;  // the separator's element index, or -1 for the command
  CommandId command;
};

void fillMenu(QMenu& menu, const WindowCommands& commands, const std::vector<MenuItem>& items,
              QMap<int16_t, QAction*>& array) {
  for (const MenuItem& item : items) {
    if (item.separator >= 0) {
      array.insert(item.separator, menu.addSeparator());
      continue;
    }
    QAction* action = commands.action(item.command);
    menu.addAction(action);
    array.insert(static_cast<int16_t>(CommandRowOf(item.command).element), action);
  }
}

constexpr int16_t CommandItem = -1;

}  // namespace

void MDIForm1::buildEditorsMenu() {
  using Id = CommandId;
  EditorsMenu = menuBar()->addMenu(QString::fromUtf8(CommandRowOf(Id::EquationEditor).menu));
  fillMenu(*EditorsMenu, *Commands,
           {{CommandItem, Id::EquationEditor},
            {1, {}},
            {CommandItem, Id::GraphEditor},
            {3, {}},
            {CommandItem, Id::StatsEditor},
            {5, {}},
            {CommandItem, Id::AlgebraEditor},
            {7, {}},
            {CommandItem, Id::Workbench}},
           editor);
}

void MDIForm1::buildWindowMenu() {
  using Id = CommandId;
  WinMenu = menuBar()->addMenu(QString::fromUtf8(CommandRowOf(Id::CascadeWindows).menu));
  fillMenu(*WinMenu, *Commands, {{CommandItem, Id::CascadeWindows}}, CasWindows);
  // Ctrl+F4 and Ctrl+W: those the child windows' own Close does not take already (which keys
  // it takes depends on the platform; a key taken twice would do nothing).
  CloseWindow = Commands->action(Id::CloseWindow);
  const QList<QKeySequence> ownKeys = QKeySequence::keyBindings(QKeySequence::Close);
  QList<QKeySequence> closeKeys;
  for (const QKeySequence& key : CloseWindow->shortcuts())
    if (!ownKeys.contains(key)) closeKeys << key;
  CloseWindow->setShortcuts(closeKeys);
  if (closeKeys.isEmpty()) CloseWindow->setText(CloseWindow->text() + QStringLiteral("\tCtrl+F4"));
  WinMenu->addAction(CloseWindow);
  ExitProgram = Commands->action(Id::Exit);
  WinMenu->addAction(ExitProgram);
  fillMenu(*WinMenu, *Commands, {{3, {}}, {CommandItem, Id::About}, {5, {}}}, CasWindows);

  InfoMenu = WinMenu->addMenu(QString::fromUtf8(CommandRowOf(Id::HelpSelectingTopics).menu));
  CasWindows.insert(9, InfoMenu->menuAction());
  std::vector<MenuItem> info;
  for (const CommandId command : HelpCommands) info.push_back({CommandItem, command});
  fillMenu(*InfoMenu, *Commands, info, InfoSubMenu);

  fillMenu(*WinMenu, *Commands, {{10, {}}, {CommandItem, Id::Acknowledgement}}, CasWindows);
  connect(WinMenu, &QMenu::aboutToShow, this, [this] { fillWindowList(); });
}

// The list of open child windows that follows the Window menu's own items.
void MDIForm1::fillWindowList() {
  for (QAction* action : windowList_) {
    WinMenu->removeAction(action);
    action->deleteLater();
  }
  windowList_.clear();
  const QList<QMdiSubWindow*> windows = MdiArea->subWindowList(QMdiArea::CreationOrder);
  int number = 0;
  for (QMdiSubWindow* sub : windows) {
    if (!sub->isVisible()) continue;
    if (number == 0) windowList_ << WinMenu->addSeparator();
    ++number;
    QAction* action = WinMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle()));
    action->setCheckable(true);
    action->setChecked(sub == MdiArea->activeSubWindow());
    const QPointer<QMdiSubWindow> target = sub;
    connect(action, &QAction::triggered, this, [this, target] {
      if (target) MdiArea->setActiveSubWindow(target);
    });
    windowList_ << action;
  }
}

namespace {

// The width of the area's view once the windows stand at `places`: a window reaching below
// the view brings the area's vertical scroll bar, which covers the view's right edge.
int CascadeViewWidth(const QMdiArea& area, const QList<QMdiSubWindow*>& windows,
                     const QList<QPoint>& places) {
  const QSize view = area.viewport()->size();
  if (area.verticalScrollBar()->isVisible()) return view.width();
  for (int i = 0; i < windows.size(); ++i)
    if (places[i].y() + windows[i]->height() > view.height())
      return view.width() - area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
  return view.width();
}

}  // namespace

// The child windows in view, in their stacking order, each moved one title bar down and right
// of the one below it and raised in turn, so that the order stays as it was. Every window keeps
// its size (the area's own cascade would size each from its size hint, and ours have none); a
// maximised window is restored first. The cascade starts again at the top left when a window's
// title bar would leave the area, and a window too wide to step right stays as far right as
// keeps its close button in view.
void MDIForm1::CascadeWindows() {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::StackingOrder))
    if (sub->isVisible() && !sub->isMinimized()) windows << sub;
  if (windows.isEmpty()) return;
  QMdiSubWindow* active = MdiArea->activeSubWindow();
  QStyleOptionTitleBar option;
  option.initFrom(windows.first());
  const int step =
      std::max(1, windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, windows.first()));
  const QSize area = MdiArea->viewport()->size();
  QList<QPoint> places;
  QPoint place(0, 0);
  for (QMdiSubWindow* sub : windows) {
    if (sub->isMaximized()) sub->showNormal();
    if (place.y() + step > area.height() || place.x() + step > area.width()) place = QPoint(0, 0);
    places << place;
    place += QPoint(step, step);
  }
  const int viewWidth = CascadeViewWidth(*MdiArea, windows, places);
  for (int i = 0; i < windows.size(); ++i) {
    const int left = std::min(places[i].x(), std::max(0, viewWidth - windows[i]->width()));
    windows[i]->move(left, places[i].y());
    windows[i]->raise();
  }
  if (active && windows.contains(active)) MdiArea->setActiveSubWindow(active);
}

// --- Start-up and shutdown ---

bool MDIForm1::MDIForm_Load() {
  ProgramTitle = QStringLiteral("Zalvetta");
  ScaleY = 1.0f;
  if (!CheckPrevInstance()) return false;
  setWindowTitle(ProgramTitle);

  // What the windows reach through the framework: the topic windows built so far, the sponsor
  // window's placement, the input window behind the value buttons, the toolbar commands.
  RegisterWindows();
  InstallSponsorWindow();
  InstallInputWindow();
  InstallEquationEditor();
  if (!commandsConnected_) {
    connect(this, &MDIForm1::toolbarButtonClicked, this, [](CommandId command) { ToolbarCommand(command); });
    commandsConnected_ = true;
  }

  LoadContentsList(ProgramTitle);
  ParagraphBreak = QStringLiteral("\n\n");
  HelperWindowCount = 3;
  for (const CommandId command : MainToolbarCommands) SetCommandAvailable(command, false);
  showOnScreen();
  // The topic windows open at the step left last time, where it fits this main window or the
  // screen (a main window made smaller since scrolls to the rest, as it did then).
  if (OpenMaximised) {
    QSize room = MainWindowSizeTwips();
    if (const QScreen* screen = this->screen())
      room = room.expandedTo(QSize(pixelsToTwips(screen->availableGeometry().width()),
                                   pixelsToTwips(screen->availableGeometry().height())));
    RestoreScaleStep(room);
  }
  showStartWindows();
  // Where no window manager gives the new window the keyboard, its keys (the menus' among them)
  // would wait for a click.
  activateWindow();
  return true;
}

void MDIForm1::showOnScreen() {
  if (!OpenMaximised) {
    show();
    return;
  }
  const std::optional<MainWindowPlace> place = RememberedPlace();
  if (!place || place->maximised) {
    // Where a restore takes it: at a first start the screen less the frame, its title bar in view.
    if (place)
      setGeometry(place->normal);
    else if (const QScreen* screen = this->screen())
      setGeometry(FitOnScreen(screen->availableGeometry(), FrameAllowance, screen->availableGeometry()));
    showMaximized();
    // Where no window manager frames and maximises it, it takes the whole screen once shown.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    return;
  }
  setGeometry(place->normal);
  show();
}

void MDIForm1::showStartWindows() {
  Step([] {
    SponsorWebSite& sponsor = Form<SponsorWebSite>();
    sponsor.showWindow();
    sponsor.bringToFront();
  });
  // The sponsors' page fills the area behind the contents window, which stays in view. The
  // contents window is made the active one: the area raises the active window again when
  // another window opens.
  Step([] { FitSponsorWindow(); });
  Step([] { Form<MathsTreeIndex>().bringToFront(); });
  keepSponsorTextClear();
  Step([] {
    Copy_right& splash = Form<Copy_right>();
    splash.showWindow();
    CentreInMainWindow(splash);
    splash.bringToFront();
    splash.passKeysOn();
  });
}

bool MDIForm1::CheckPrevInstance() {
  if (!CheckForOtherCopy) return true;
  if (!instance_) instance_ = std::make_unique<SingleInstance>(displayLockName(), LockFolder);
  if (instance_->acquired()) {
    // In front means the program has the active window: the main window, or a dialog it shows.
    instance_->answerLaterStarts([this] { BringToFront(); },
                                 [this] { return !isMinimized() && HoldsTheKeyboard(); });
    return true;
  }
  QString text = QStringLiteral("Your program is already running");
  switch (instance_->bringRunningCopyForward()) {
    case SingleInstance::Answer::InFront:
      return false;
    case SingleInstance::Answer::Refused:
      break;
    case SingleInstance::Answer::NoAnswer:
      // The running copy hangs or cannot be reached: say so plainly, without waiting longer.
      text = QStringLiteral("Zalvetta is already running on this display but does not answer.");
      break;
  }
  // Headless, or with the box answered by a caller: say it on standard error, so a copy nobody
  // watches ends instead of waiting on a box nobody can see.
  const bool answered = static_cast<bool>(messageBoxResponder());
  const bool headless = runsHeadless();
  if (answered || headless) std::fprintf(stderr, "%s\n", qPrintable(text));
  // Titled with the program's name, as its other boxes are: the learner typed nothing invalid.
  if (answered || !headless) MsgBox(text, MbOkOnly);
  return false;
}

void MDIForm1::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // A dialog the learner has open (a print dialog, a message) comes forward above it, with the keys.
  if (QWidget* dialog = OpenDialog()) {
    dialog->raise();
    dialog->activateWindow();
  }
}

namespace {
// Whether `window` is `owner` or stands for it: a dialog or box whose parents lead to it.
bool BelongsTo(const QWidget* window, const QWidget* owner) {
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (w == owner) return true;
  return false;
}
}  // namespace

QWidget* MDIForm1::OpenDialog() const {
  QWidgetList open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isModal() && BelongsTo(w, this)) open.append(w);
  // A dialog opened from another names it as its parent: the one in front is the one no other
  // open dialog stands for.
  for (QWidget* w : open)
    if (std::none_of(open.begin(), open.end(), [w](const QWidget* v) { return v != w && BelongsTo(v, w); }))
      return w;
  return nullptr;
}

bool MDIForm1::HoldsTheKeyboard() const {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [this](const QWidget* w) {
    return w->isVisible() && w->isActiveWindow() && BelongsTo(w, this);
  });
}

void MDIForm1::MDIForm_Resize() {
  WindowRegistry& registry = WindowRegistry::instance();
  // An entry in progress is abandoned.
  registry.unload<InputForm>();
  if (!KeepsStartUpSplash(*this)) registry.unload<Copy_right>();
  registry.unload<Theory>();
  registry.unload<CalcForm>();
  Step([] { Form<Plotform>().hideWindow(); });
  registry.unload<SubText>();
}

void MDIForm1::MDIForm_Click() {
  WindowRegistry& registry = WindowRegistry::instance();
  registry.unload<Copy_right>();
  registry.unload<Theory>();
  registry.unload<CalcForm>();
  Step([] { Form<Plotform>().hideWindow(); });
  registry.unload<SubText>();
}

void MDIForm1::MDIForm_QueryUnload() {
  WindowRegistry& registry = WindowRegistry::instance();
  registry.unload<CalcForm>();
  registry.unload<Copy_right>();
  registry.unload<SubText>();
  registry.unload<Plotform>();
  registry.unload<InputForm>();
  registry.unload<Theory>();
}

void MDIForm1::MDIForm_Unload() {
  unloaded_ = true;
  WindowRegistry::instance().unloadAll();
  QCoreApplication::quit();
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (unloaded_) return;
  MDIForm_Resize();
  // Scale Up's room is the main window's height.
  RefreshScaleUp();
}

void MDIForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimising and restoring keep the size but count as resizing.
  if (event->type() == QEvent::WindowStateChange && !unloaded_) MDIForm_Resize();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  MDIForm_QueryUnload();
  // Then every child window is asked before any is unloaded. One that refuses (a changed
  // program whose question is cancelled) keeps the main window open; one that puts the close
  // off (a running program stops first, then asks about the program) has the main window's
  // close asked again once it has closed.
  WindowRegistry& registry = WindowRegistry::instance();
  for (FormWindow* window : registry.loaded()) {
    bool cancel = false;
    if (registry.isLoaded(window)) window->Form_QueryUnload(cancel);
    if (!cancel) continue;
    if (window->closePutOff()) {
      connect(
          window, &FormWindow::putOffCloseAnswered, this,
          [this](bool unloaded) {
            if (unloaded) close();
          },
          Qt::SingleShotConnection);
    }
    event->ignore();
    return;
  }
  if (OpenMaximised) {
    RememberPlace(*this);
    RememberScaleStep();
  }
  MDIForm_Unload();
  event->accept();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  if (QWindow* window = windowHandle(); watched == window && event->type() == QEvent::Expose) {
    window->removeEventFilter(this);
    const QScreen* screen = this->screen();
    if (screen && isMaximized() && window->frameMargins().isNull() &&
        geometry() != screen->availableGeometry())
      setGeometry(screen->availableGeometry());
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == MdiArea->viewport() && event->type() == QEvent::MouseButtonPress) MDIForm_Click();
  // The contents or the sponsor window moved, changed size, closed or came back.
  const QEvent::Type type = event->type();
  if (watched != MdiArea->viewport() &&
      (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide))
    keepSponsorTextClear();
  return QMainWindow::eventFilter(watched, event);
}

// --- Menu handlers ---

void MDIForm1::carryOut(CommandId command) {
  if (QAction* action = Commands->action(command)) action->trigger();
}

void MDIForm1::ToolbarButton_Click(CommandId command) {
  // An unavailable button never runs its command.
  if (!CommandAvailable(command)) return;
  emit toolbarButtonClicked(command);
}

void MDIForm1::OpenEditor(const QString& name) {
  NumberMode = 0;
  Step([&] {
    if (FormWindow* window = OpenWindow(name)) window->bringToFront();
  });
  Step([] { FitSponsorWindow(); });
}

void MDIForm1::ContentsMenu_Click() {
  Step([] {
    // A contents window made afresh (after it was closed), or loaded but never shown since (Back
    // and Forward load it unseen), stands where it stood at start-up, the area's top left: placed
    // by the area it stood in the area's far corner. One shown before stays where the learner
    // left it.
    const MathsTreeIndex* loaded = WindowRegistry::instance().find<MathsTreeIndex>();
    const bool afresh = loaded == nullptr || loaded->subWindow() == nullptr;
    MathsTreeIndex& contents = Form<MathsTreeIndex>();
    contents.showWindow();
    if (afresh) contents.moveTwips(0, 0);
    contents.bringToFront();
    // A contents window opened afresh carries the same caption as at start-up.
    contents.setCaption(QStringLiteral("Contents : ") + ProgramTitle);
  });
  // No cascade: the contents window, and every window behind it, stays where the learner left it.
  Step([] { FitSponsorWindow(); });
}

void MDIForm1::ShowAbout() {
  Step([] {
    Copy_right& about = Form<Copy_right>();
    about.showWindow();
    CentreInMainWindow(about);
    about.bringToFront();
    // Opened from the menu it stays until the learner closes it, and names the version.
    about.Timer1->stop();
    about.SSPanel1->setText(QStringLiteral("Version %1").arg(QCoreApplication::applicationVersion()));
  });
}

void MDIForm1::ShowAcknowledgement() {
  Step([] { Form<Theory>().setCaption(QStringLiteral("Acknowledgement.")); });
  TheoryText1 = QStringLiteral(
      "Our thanks go to the teacher who helped and guided the development of this program from its first "
      "pages, and whose classroom experience shaped the way every topic is presented.");
  TheoryText2 = QStringLiteral("The Zalvetta author.");
  TheoryText3.clear();
  TheoryText4.clear();
  Step([] {
    Theory& notes = Form<Theory>();
    notes.showWindow();
    notes.bringToFront();
    notes.Form_Activate();
  });
}

void MDIForm1::InfoSubMenu_Click(int16_t index) {
  TheoryText1.clear();
  TheoryText2.clear();
  TheoryText3.clear();
  TheoryText4.clear();
  HelpText help;
  if (HelpTextFor(index, help)) {
    Step([&] { Form<Theory>().setCaption(help.heading); });
    TheoryText1 = help.paragraphs[0];
    TheoryText2 = help.paragraphs[1];
    TheoryText3 = help.paragraphs[2];
    TheoryText4 = help.paragraphs[3];
  }
  Step([] {
    Theory& notes = Form<Theory>();
    notes.showWindow();
    notes.bringToFront();
    // The notes are rebuilt even when the window was already the active one.
    notes.Form_Activate();
  });
}

void MDIForm1::HelpForThisWindow() {
  QWidget* active = FormWindow::framedBy(MdiArea->activeSubWindow());
  // A topic window, or its notes, calculations or chart in front of it: the topic's notes.
  const bool topicInFront =
      dynamic_cast<const TopicWindow*>(active) ||
      (dynamic_cast<const HelperWindow*>(active) && dynamic_cast<const TopicWindow*>(CurrentForm.peek()));
  if (topicInFront && CommandAvailable(CommandId::Notes)) {
    ToolbarButton_Click(CommandId::Notes);
    return;
  }
  // A window with notes of its own (an editor's, the workbench's) shows them.
  if (auto* window = qobject_cast<PageWindow*>(active); window && window->ShowOwnNotes()) return;
  // A window without notes of its own: its help among the main window's, else how to choose a topic.
  InfoSubMenu_Click(OwnHelpItem(FormName(qobject_cast<const FormWindow*>(active))));
}

void MDIForm1::CloseActiveWindow() {
  if (QMdiSubWindow* sub = MdiArea->activeSubWindow()) sub->close();
}

// --- Back and Forward ---

namespace {

// One Forward: the next number of the range that opens a window, wrapping round to the
// start. Returns false when no number of the range opens anything.
bool StepForward() {
  MathsTreeIndex* contents = nullptr;
  Step([&] { contents = &Form<MathsTreeIndex>(); });
  if (!contents) return false;
  for (int step = 0; step < MaxNavigationSteps; ++step) {
    int16_t blankNode = FlagFalse;
    Step([] {
      const int range = nav::TopicRangeIndex;
      nav::CurrentTopic = toInt16(nav::CurrentTopic + 1.0);
      if (nav::CurrentTopic < checkedAt(nav::TopicRangeFirst, range) ||
          nav::CurrentTopic > checkedAt(nav::TopicRangeLast, range))
        nav::CurrentTopic = checkedAt(nav::TopicRangeFirst, range);
    });
    Step([&] { contents->Contents(nav::CurrentTopic, blankNode, FlagTrue); });
    if (blankNode == FlagFalse) return true;
  }
  return false;
}

void SetUpCurrentTopic(bool toCorner) {
  Step([toCorner] {
    FormWindow* current = CurrentForm.peek();
    if (!current) return;
    if (toCorner) current->moveTwips(0, 0);
    current->bringToFront();
    // The keyboard goes with it: left in the contents list the learner last used, it would make
    // the contents window the active one again when the main window is next activated (after
    // the input window or a message box closes), with its greyed toolbar.
    current->setFocus(Qt::OtherFocusReason);
    CallProc1(current);
  });
  Step([] { FitSponsorWindow(); });
}

// Closes the window of the group that Back has just left, unless it holds the learner's work.
void CloseLeftWindow() {
  Step([] {
    FormWindow* current = CurrentForm.peek();
    if (IsDisposableTopicWindow(current)) current->requestClose();
  });
}

}  // namespace

void MDIForm1::SearchForward_Click() {
  if (StepForward()) SetUpCurrentTopic(false);
}

void MDIForm1::SearchBack_Click() {
  MathsTreeIndex* contents = nullptr;
  Step([&] { contents = &Form<MathsTreeIndex>(); });
  if (!contents) return;
  for (int step = 0; step < MaxNavigationSteps; ++step) {
    bool below = false;
    Step([&] {
      nav::CurrentTopic = toInt16(nav::CurrentTopic - 1.0);
      below = nav::CurrentTopic < checkedAt(nav::TopicRangeFirst, nav::TopicRangeIndex);
    });
    // Below the first topic: Forward moves on from there to the first topic and sets it up.
    if (below) {
      if (!StepForward()) return;
      SetUpCurrentTopic(false);
    }
    int16_t blankNode = FlagFalse;
    Step([&] { contents->Contents(nav::CurrentTopic, blankNode, FlagTrue); });
    if (blankNode == FlagFalse) {
      SetUpCurrentTopic(true);
      return;
    }
    // The root or a group header: the group's window is left behind.
    CloseLeftWindow();
  }
}

}  // namespace zv

namespace zv {

bool HelpTextFor(int16_t index, HelpText& text) {
  text = HelpText();
  const std::optional<NotesBlock> help = readNotes(QStringLiteral("MDIForm1"), index);
  if (!help) return false;
  text.heading = help->heading;
  for (int i = 0; i < 4 && i < help->paragraphs.size(); ++i) text.paragraphs[i] = help->paragraphs[i];
  return true;
}

}  // namespace zv
