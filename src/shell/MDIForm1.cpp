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
#include "framework/Keypad.h"
#include "framework/NotesFile.h"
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

// The Notes command of a window's own toolbar (the editors', the workbench's), if it has one.
QAction* OwnNotesCommand(const QWidget* window) {
  if (!window) return nullptr;
  for (QAction* action : window->findChildren<QAction*>()) {
    if (!action->objectName().startsWith(QLatin1String("Toolbar1("))) continue;
    if (QString(action->text()).remove(QLatin1Char('&')) == QLatin1String("Notes") ||
        action->toolTip() == QLatin1String("Notes"))
      return action;
  }
  return nullptr;
}

// The help item of "Additional Information" that tells how to choose a topic.
constexpr int16_t ContentsHelpItem = 2;

// The help item of a window that keeps no notes of their own (the main window's notes file).
int16_t OwnHelpItem(const QString& window) {
  if (window == QLatin1String("EquationEditor")) return 20;
  if (window == QLatin1String(QuizWindowName)) return 21;
  return ContentsHelpItem;
}

}  // namespace

QString EditorWindowName(int16_t index) {
  switch (index) {
    case 0:
      return QStringLiteral("EquationEditor");
    case 2:
      return QStringLiteral("GraphEditor");
    case 4:
      return QStringLiteral("StatsEditor");
    case 6:
      return QStringLiteral("AlgebraEditor");
    case 10:
      return QStringLiteral("Programming");
    default:
      return {};
  }
}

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
  AttachToolbarButtons({});
  if (dialogOwner() == this) setDialogOwner(nullptr);
  if (WindowRegistry::instance().mdiArea() == MdiArea) {
    // The child windows live in this window's area: the registry must not outlive them.
    WindowRegistry::instance().unloadAll();
    WindowRegistry::instance().setMdiArea(nullptr);
  }
}

// --- Menus ---

// The toolbar's commands, each one action on the toolbar and in its menu ("Page", "View").
void MDIForm1::buildCommands() {
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  // The buttons show their pictures alone, whatever the desktop prefers; the captions are the
  // menus'.
  Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const std::vector<ToolbarButton> buttons =
      ToolbarButtonsOf({ToolbarButtonSpecs.begin(), ToolbarButtonSpecs.end()});
  const std::vector<QAction*> actions =
      BuildToolbar(*Toolbar1, QStringLiteral("Toolbar1"), buttons,
                   [this](int button) { Toolbar1_ButtonClick(static_cast<int16_t>(button)); });
  std::copy(actions.begin(), actions.end(), ToolbarButtons.begin());
  AttachToolbarButtons(ToolbarButtons);
  const std::vector<QMenu*> menus = AddToMenus(*menuBar(), buttons, actions);
  PageMenu = menus.at(0);
  ViewMenu = menus.at(1);
  // The page in front saved as a file; a page that cannot be printed cannot be saved either.
  QAction* print = actions.at(0);
  SavePageAsItem = new QAction(QStringLiteral("&Save Page As\u2026"), this);
  SavePageAsItem->setObjectName(QStringLiteral("SavePageAs"));
  SavePageAsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  SavePageAsItem->setEnabled(print->isEnabled());
  PageMenu->insertAction(actions.at(1), SavePageAsItem);
  connect(print, &QAction::changed, SavePageAsItem,
          [this, print] { SavePageAsItem->setEnabled(print->isEnabled()); });
  connect(SavePageAsItem, &QAction::triggered, this, [this] { SavePageAs(this); });
}

void MDIForm1::buildMenus() {
  buildEditorsMenu();
  ContentsMenu = menuBar()->addAction(QStringLiteral("&Contents"));
  connect(ContentsMenu, &QAction::triggered, this, [this] { ContentsMenu_Click(); });
  buildWindowMenu();
  SearchBack = menuBar()->addAction(QStringLiteral("&<"));
  SearchBack->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  connect(SearchBack, &QAction::triggered, this, [this] { SearchBack_Click(); });
  // Named as the help names them; their mnemonics, "<" and ">", take no other command's letter.
  SearchForward = menuBar()->addAction(QStringLiteral("&>"));
  SearchForward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  connect(SearchForward, &QAction::triggered, this, [this] { SearchForward_Click(); });
  buildHelpMenu();

  // Escape closes the notes or the About window in front; elsewhere it is the window's own key.
  CloseNotes = new QAction(this);
  CloseNotes->setShortcut(QKeySequence(Qt::Key_Escape));
  CloseNotes->setEnabled(false);
  addAction(CloseNotes);
  connect(CloseNotes, &QAction::triggered, this, [this] { CloseActiveWindow(); });
  connect(MdiArea, &QMdiArea::subWindowActivated, this, [this] { followActiveWindow(); });
}

void MDIForm1::buildHelpMenu() {
  HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  HelpForWindow = HelpMenu->addAction(QStringLiteral("&Help for this window"));
  HelpForWindow->setShortcut(QKeySequence(Qt::Key_F1));
  connect(HelpForWindow, &QAction::triggered, this, [this] { HelpForThisWindow(); });
  // The general help, the same items as under Window.
  HelpMenu->addSeparator();
  for (QAction* item : InfoMenu->actions()) HelpMenu->addAction(item);
  HelpMenu->addSeparator();
  HelpMenu->addAction(CasWindows.value(11));
  HelpMenu->addAction(CasWindows.value(4));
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
  const QMdiSubWindow* sub = MdiArea->activeSubWindow();
  const QWidget* window = sub ? sub->widget() : nullptr;
  CloseNotes->setEnabled(qobject_cast<const Theory*>(window) || qobject_cast<const Copy_right*>(window));
}

void MDIForm1::buildEditorsMenu() {
  EditorsMenu = menuBar()->addMenu(QStringLiteral("&Editors and Programming"));
  const struct {
    int16_t index;
    const char* caption;
  } items[] = {{0, "&Equation Editor"},   {1, "-"}, {2, "&Graph Editor"},   {3, "-"},
               {4, "&Statistics Editor"}, {5, "-"}, {6, "&Algebra Editor"}, {7, "-"},
               {10, "&BASIC Programming"}};
  for (const auto& item : items) {
    QAction* action = nullptr;
    if (QLatin1String(item.caption) == QLatin1String("-")) {
      action = EditorsMenu->addSeparator();
    } else {
      action = EditorsMenu->addAction(QString::fromLatin1(item.caption));
      const int16_t index = item.index;
      connect(action, &QAction::triggered, this, [this, index] { editor_Click(index); });
    }
    editor.insert(item.index, action);
  }
}

void MDIForm1::buildWindowMenu() {
  WinMenu = menuBar()->addMenu(QStringLiteral("&Window"));
  auto addItem = [this](QMenu* menu, QMap<int16_t, QAction*>& array, int16_t index, const QString& caption,
                        void (MDIForm1::*handler)(int16_t)) {
    QAction* action = nullptr;
    if (caption == QLatin1String("-")) {
      action = menu->addSeparator();
    } else {
      action = menu->addAction(caption);
      connect(action, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
    }
    array.insert(index, action);
  };
  addItem(WinMenu, CasWindows, 2, QStringLiteral("&Cascade Windows"), &MDIForm1::CasWindows_Click);
  // Ctrl+F4 and Ctrl+W: those the child windows' own Close does not take already (which keys
  // it takes depends on the platform; a key taken twice would do nothing).
  CloseWindow = WinMenu->addAction(QStringLiteral("C&lose Window"));
  const QList<QKeySequence> ownKeys = QKeySequence::keyBindings(QKeySequence::Close);
  QList<QKeySequence> closeKeys;
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)})
    if (!ownKeys.contains(key)) closeKeys << key;
  CloseWindow->setShortcuts(closeKeys);
  if (closeKeys.isEmpty()) CloseWindow->setText(CloseWindow->text() + QStringLiteral("\tCtrl+F4"));
  connect(CloseWindow, &QAction::triggered, this, [this] { CloseActiveWindow(); });
  ExitProgram = WinMenu->addAction(QStringLiteral("E&xit"));
  ExitProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(ExitProgram, &QAction::triggered, this, &QWidget::close);
  addItem(WinMenu, CasWindows, 3, QStringLiteral("-"), &MDIForm1::CasWindows_Click);
  addItem(WinMenu, CasWindows, 4, QStringLiteral("&About Zalvetta"), &MDIForm1::CasWindows_Click);
  addItem(WinMenu, CasWindows, 5, QStringLiteral("-"), &MDIForm1::CasWindows_Click);

  InfoMenu = WinMenu->addMenu(QStringLiteral("Additional &Information"));
  CasWindows.insert(9, InfoMenu->menuAction());
  const struct {
    int16_t index;
    const char* caption;
  } info[] = {{2, "&Selecting Topics"}, {3, "&Open Window List"},     {4, "&Changing Values"},
              {5, "Output &Results"},   {6, "&Toolbox Calculations"}, {7, "C&losing Windows"},
              {8, "&Printing"},         {11, "&Display Settings"},    {12, "O&verseas Users"},
              {13, "D&isclaimer"}};
  for (const auto& item : info)
    addItem(InfoMenu, InfoSubMenu, item.index, QString::fromLatin1(item.caption),
            &MDIForm1::InfoSubMenu_Click);

  addItem(WinMenu, CasWindows, 10, QStringLiteral("-"), &MDIForm1::CasWindows_Click);
  addItem(WinMenu, CasWindows, 11, QStringLiteral("Ac&knowledgement"), &MDIForm1::CasWindows_Click);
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
    connect(this, &MDIForm1::toolbarButtonClicked, this, [](int16_t button) { ToolbarCommand(button); });
    commandsConnected_ = true;
  }

  LoadContentsList(ProgramTitle);
  ParagraphBreak = QStringLiteral("\n\n");
  HelperWindowCount = 3;
  for (int16_t button = 1; button <= 7; ++button) SetToolbarButtonAvailable(button, false);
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

void MDIForm1::Toolbar1_ButtonClick(int16_t button) {
  // An unavailable button never runs its command.
  if (button < 1 || button > 7 || !ToolbarButtonAvailable(button)) return;
  emit toolbarButtonClicked(button);
}

void MDIForm1::editor_Click(int16_t index) {
  NumberMode = 0;
  const QString name = EditorWindowName(index);
  if (!name.isEmpty()) {
    Step([&] {
      if (FormWindow* window = OpenWindow(name)) window->bringToFront();
    });
  }
  Step([] { FitSponsorWindow(); });
}

void MDIForm1::ContentsMenu_Click() {
  Step([] {
    MathsTreeIndex& contents = Form<MathsTreeIndex>();
    contents.showWindow();
    contents.bringToFront();
    // A contents window opened afresh carries the same caption as at start-up.
    contents.setCaption(QStringLiteral("Contents : ") + ProgramTitle);
  });
  CascadeWindows();
  Step([] { FitSponsorWindow(); });
}

void MDIForm1::CasWindows_Click(int16_t index) {
  switch (index) {
    case 2:
      CascadeWindows();
      break;
    case 4:
      Step([] {
        Copy_right& about = Form<Copy_right>();
        about.showWindow();
        CentreInMainWindow(about);
        about.bringToFront();
        // Opened from the menu it stays until the learner closes it, and names the version.
        about.Timer1->stop();
        about.SSPanel1->setText(QStringLiteral("Version %1").arg(QCoreApplication::applicationVersion()));
      });
      break;
    case 11: {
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
      break;
    }
    default:
      break;
  }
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
  const QMdiSubWindow* sub = MdiArea->activeSubWindow();
  const QWidget* active = sub ? sub->widget() : nullptr;
  // A topic window, or its notes, calculations or chart in front of it: the topic's notes.
  const bool topicInFront =
      dynamic_cast<const TopicWindow*>(active) ||
      (dynamic_cast<const HelperWindow*>(active) && dynamic_cast<const TopicWindow*>(CurrentForm.peek()));
  if (topicInFront && ToolbarButtonAvailable(3)) {
    Toolbar1_ButtonClick(3);
    return;
  }
  if (QAction* notes = OwnNotesCommand(active)) {
    notes->trigger();
    return;
  }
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
