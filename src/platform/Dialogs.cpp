#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ChartPrintModule.h"

namespace zv {

namespace {
MessageBoxResponder& messageResponder() {
  static MessageBoxResponder responder;
  return responder;
}
FileDialogResponder& fileResponder() {
  static FileDialogResponder responder;
  return responder;
}
PrintDialogResponder& printResponder() {
  static PrintDialogResponder responder;
  return responder;
}
InputDialogResponder& inputResponder() {
  static InputDialogResponder responder;
  return responder;
}
QPointer<QWidget>& owner() {
  static QPointer<QWidget> window;
  return window;
}

// The window a dialog stands in front of: the caller's window, else the dialogs' owner.
QWidget* parentFor(QWidget* caller) { return caller ? caller->window() : dialogOwner(); }

// Where no window manager hands the keyboard on, it stays with a modal box that has closed and
// every key goes nowhere: the window the box stood in front of takes it back.
class KeyboardBackTo {
 public:
  explicit KeyboardBackTo(QWidget* behind) : behind_(behind) {}
  ~KeyboardBackTo() {
    if (behind_ && !QApplication::activeModalWidget()) behind_->window()->activateWindow();
  }
  KeyboardBackTo(const KeyboardBackTo&) = delete;
  KeyboardBackTo& operator=(const KeyboardBackTo&) = delete;

 private:
  QPointer<QWidget> behind_;
};

int defaultAnswer(int style) {
  switch (style & 7) {
    case MbAbortRetryIgnore:
      return MbResultAbort;
    case MbYesNoCancel:
    case MbYesNo:
      return MbResultYes;
    case MbRetryCancel:
      return MbResultRetry;
    default:
      return MbResultOk;
  }
}

struct Choice {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<Choice> buttonChoices(int style) {
  switch (style & 7) {
    case MbOkCancel:
      return {{QMessageBox::Ok, MbResultOk}, {QMessageBox::Cancel, MbResultCancel}};
    case MbAbortRetryIgnore:
      return {{QMessageBox::Abort, MbResultAbort},
              {QMessageBox::Retry, MbResultRetry},
              {QMessageBox::Ignore, MbResultIgnore}};
    case MbYesNoCancel:
      return {{QMessageBox::Yes, MbResultYes},
              {QMessageBox::No, MbResultNo},
              {QMessageBox::Cancel, MbResultCancel}};
    case MbYesNo:
      return {{QMessageBox::Yes, MbResultYes}, {QMessageBox::No, MbResultNo}};
    case MbRetryCancel:
      return {{QMessageBox::Retry, MbResultRetry}, {QMessageBox::Cancel, MbResultCancel}};
    default:
      return {{QMessageBox::Ok, MbResultOk}};
  }
}

// What closing a box gives a caller that does not ask for MbResultClosed, as the real box's
// escape button: Cancel, else No, else Abort, else the only button.
int closingAnswer(int style) {
  const std::vector<Choice> choices = buttonChoices(style);
  for (const int escape : {MbResultCancel, MbResultNo, MbResultAbort})
    for (const Choice& c : choices)
      if (c.result == escape) return c.result;
  return choices.front().result;
}

// Notes whether a box is closed by Escape or its title bar rather than by a button.
class CloseWatch : public QObject {
 public:
  bool closed = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
      closed = true;
    // A dialog closes itself after a button too; only the window system's close is the learner's.
    if (event->type() == QEvent::Close && event->spontaneous()) closed = true;
    return QObject::eventFilter(watched, event);
  }
};

QMessageBox::Icon messageIcon(int style) {
  switch (style & 0x70) {
    case MbCritical:
      return QMessageBox::Critical;
    case MbQuestion:
      return QMessageBox::Question;
    case MbExclamation:
      return QMessageBox::Warning;
    case MbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The window manager cuts a title wider than the box's title bar: the box is made wide enough for
// its title in a bold face, with room for the bar's icon and buttons.
void fitTitle(QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int showRealMessageBox(const MessageBoxCall& call, bool reportClose, QWidget* parent) {
  const KeyboardBackTo back(parentFor(parent));
  QMessageBox box(parentFor(parent));
  CloseWatch watch;
  box.installEventFilter(&watch);
  box.setWindowTitle(call.title);
  box.setText(call.text);
  box.setIcon(messageIcon(call.style));
  const std::vector<Choice> choices = buttonChoices(call.style);
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  box.setStandardButtons(buttons);
  fitTitle(box);
  const int pressed = box.exec();
  if (watch.closed && reportClose) return MbResultClosed;
  for (const Choice& c : choices)
    if (pressed == c.button) return c.result;
  return MbResultClosed;
}

int askMessageBox(const QString& text, int style, const QString& title, bool reportClose, QWidget* parent) {
  MessageBoxCall call{text, style, title.isEmpty() ? QApplication::applicationName() : title};
  const int answer =
      messageResponder() ? messageResponder()(call) : showRealMessageBox(call, reportClose, parent);
  return answer == MbResultClosed && !reportClose ? closingAnswer(style) : answer;
}

// Brings the box forward with the keys, once the window system has done what it is doing.
void bringBoxForward(QDialog& box) {
  QTimer::singleShot(0, &box, [box = QPointer<QDialog>(&box)] {
    if (!box || !box->isVisible()) return;
    // A window manager minimises a dialog with the window it belongs to: both come back.
    if (QWidget* behind = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        behind && behind->isMinimized())
      behind->setWindowState(behind->windowState() & ~Qt::WindowMinimized);
    if (box->isMinimized()) box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->raise();
    box->activateWindow();
  });
}

// While a box waits: the learner's input reaches the box alone, as a modal box's would, but
// for the owner's Stop button, and a close of the window behind it ends the box with
// `closeCode`. A click held from another window, another window of the program becoming active
// (its title bar clicked, Alt+Tab, a restore) and a minimise of the box bring the box forward
// again with the keys, so that nothing done to the box hides the program.
class BoxHold : public QObject {
 public:
  BoxHold(QDialog& box, QAbstractButton* stop, int closeCode)
      : box_(box), stop_(stop), closeCode_(closeCode) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched == behind() && box_.isVisible()) box_.done(closeCode_);
    if (event->type() == QEvent::WindowActivate && isWindow(watched) && !insideBox(watched) &&
        box_.isVisible())
      bringBoxForward(box_);
    if (event->type() == QEvent::WindowStateChange && watched == &box_ && box_.isMinimized())
      bringBoxForward(box_);
    if (!isInput(event->type()) || insideBox(watched) || onStop(watched, event)) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress) {
      box_.raise();
      box_.activateWindow();
    }
    return true;
  }

 private:
  QWidget* behind() const { return box_.parentWidget() ? box_.parentWidget()->window() : nullptr; }
  static bool isWindow(QObject* watched) {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
  }
  // The box, or a menu it opened (its typing box's own menu), which takes the input as the box does.
  bool insideBox(QObject* watched) const {
    if (auto* widget = qobject_cast<QWidget*>(watched)) return openedFromBox(widget);
    const QWidget* popup = QApplication::activePopupWidget();
    return watched == static_cast<QObject*>(box_.windowHandle()) ||
           (popup && watched == static_cast<QObject*>(popup->windowHandle()) && openedFromBox(popup));
  }
  bool openedFromBox(const QWidget* widget) const {
    for (; widget; widget = widget->window()->parentWidget())
      if (widget->window() == &box_) return true;
    return false;
  }
  // A mouse event for the owner's Stop button: sent to the button, or to its window where the
  // button is the widget under the pointer.
  bool onStop(QObject* watched, QEvent* event) const {
    if (!stop_ || !isMouse(event->type())) return false;
    const QWidget* target = qobject_cast<QWidget*>(watched);
    if (!target && watched == static_cast<QObject*>(stop_->window()->windowHandle()))
      target = stop_->window()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    return target && (target == stop_ || stop_->isAncestorOf(target));
  }
  static bool isMouse(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
  }
  static bool isInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return true;
      default:
        return false;
    }
  }
  QDialog& box_;
  QPointer<QAbstractButton> stop_;
  int closeCode_;
};

// The keys go back to the window a box belonged to, to its child that had them last (else its
// first that takes them): without a window manager nothing would take them once the box is gone.
void giveKeysBack(QWidget* owner) {
  if (!owner) return;
  const auto takesKeys = [](const QWidget* w) {
    return w && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
  };
  QWidget* keys = owner->focusWidget();
  for (QWidget* next = owner->nextInFocusChain(); !takesKeys(keys) && owner->isAncestorOf(next);
       next = next->nextInFocusChain())
    keys = next;
  owner->window()->activateWindow();
  (takesKeys(keys) ? keys : owner)->setFocus(Qt::ActiveWindowFocusReason);
}

// Runs `box`, a dialog of its owner's window, until it is done, holding the learner's input
// from every other window as a modal box would, while the window behind it still takes its own
// close button: a modal box would block that close, so the learner could not close the program
// while the box waits. Closing the window behind, or a click on the owner's Stop, ends the box
// with `stopCode`; whoever owns the box answers that close.
int execBesideWindowBehind(QDialog& box, QAbstractButton* stop, int stopCode) {
  BoxHold hold(box, stop, stopCode);
  qApp->installEventFilter(&hold);
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, [&loop](int result) { loop.exit(result); });
  if (stop)
    QObject::connect(stop, &QAbstractButton::clicked, &loop, [&box, stopCode] { box.done(stopCode); });
  box.setWindowModality(Qt::NonModal);
  box.show();
  box.raise();
  box.activateWindow();
  const int result = loop.exec();
  qApp->removeEventFilter(&hold);
  giveKeysBack(box.parentWidget());
  return result;
}

// A box's Stop button, which ends the running program that asked.
QPushButton* namedStop(QDialog& box) {
  auto* stop = new QPushButton(QStringLiteral("Stop"), &box);
  stop->setObjectName(QStringLiteral("Stop"));
  stop->setToolTip(QStringLiteral("Stops the running program."));
  stop->setAutoDefault(false);  // Enter in the box is never Stop
  return stop;
}

// A running program's box: a dialog of its own size with a title and a close button alone,
// which the learner can neither resize nor maximise over the program, at least as wide as its
// title in the title bar's bold face (with room for the bar's icon and button). Its last row
// holds Stop at the left, set well apart from the program's own buttons on the right, so that
// it is not pressed for one of them.
void layOutProgramBox(QDialog& box, QVBoxLayout& layout, QPushButton& stop, QDialogButtonBox& buttons) {
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* row = new QHBoxLayout;
  row->addWidget(&stop);
  row->addSpacing(2 * stop.fontMetrics().height());
  row->addStretch(1);
  row->addWidget(&buttons);
  layout.addLayout(row);
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  layout.addSpacerItem(new QSpacerItem(metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height(), 0,
                                       QSizePolicy::Fixed, QSizePolicy::Minimum));
  layout.setSizeConstraint(QLayout::SetFixedSize);
}

// An input dialog whose third button, Stop, ends what asked (done with StopCode); OK gives the
// text, and Cancel, Escape or closing the box give "". Closing the window behind it is its Stop.
InputDialogAnswer showStoppableInputDialog(const InputDialogCall& call, const BoxOwner& owner) {
  constexpr int StopCode = 2;
  QDialog dialog(owner.window);
  dialog.setWindowTitle(call.title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(call.prompt, &dialog);
  auto* edit = new QLineEdit(call.defaultText, &dialog);
  prompt->setBuddy(edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QPushButton* stop = namedStop(dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(stop, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(StopCode); });
  layout->addWidget(prompt);
  layout->addWidget(edit);
  layOutProgramBox(dialog, *layout, *stop, *buttons);
  edit->selectAll();
  edit->setFocus();
  const int result = execBesideWindowBehind(dialog, owner.stop, StopCode);
  if (result == StopCode) return InputDialogAnswer::Stop();
  return result == QDialog::Accepted ? edit->text() : QString();
}

// A message box with the program's buttons and Stop, which Escape and the title bar press too.
int showStoppableMessageBox(const MessageBoxCall& call, const BoxOwner& owner) {
  constexpr int StopCode = -1;     // no code a button of the box gives
  constexpr int FirstChoice = 10;  // the program's button i ends the box with FirstChoice + i
  QDialog box(owner.window);
  box.setWindowTitle(call.title);
  auto* layout = new QVBoxLayout(&box);
  auto* message = new QHBoxLayout;
  if (const QMessageBox::Icon icon = messageIcon(call.style); icon != QMessageBox::NoIcon) {
    const QStyle::StandardPixmap pixmap = icon == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
                                          : icon == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                          : icon == QMessageBox::Warning  ? QStyle::SP_MessageBoxWarning
                                                                          : QStyle::SP_MessageBoxInformation;
    auto* picture = new QLabel(&box);
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    picture->setPixmap(box.style()->standardIcon(pixmap, nullptr, &box).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    message->addWidget(picture);
  }
  // The program's text as it stands, never read as markup.
  auto* text = new QLabel(call.text, &box);
  text->setTextFormat(Qt::PlainText);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message->addWidget(text, 1);
  layout->addLayout(message);
  const std::vector<Choice> choices = buttonChoices(call.style);
  auto* buttons = new QDialogButtonBox(&box);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    QPushButton* button =
        buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(choices[i].button));
    const int code = FirstChoice + static_cast<int>(i);
    QObject::connect(button, &QPushButton::clicked, &box, [&box, code] { box.done(code); });
    // The first button is the default, as in the program's own box.
    if (i == 0) button->setDefault(true);
  }
  QPushButton* stop = namedStop(box);
  QObject::connect(stop, &QPushButton::clicked, &box, [&box] { box.done(StopCode); });
  layOutProgramBox(box, *layout, *stop, *buttons);
  const int result = execBesideWindowBehind(box, owner.stop, StopCode);
  const int chosen = result - FirstChoice;
  if (chosen >= 0 && chosen < static_cast<int>(choices.size()))
    return choices[static_cast<std::size_t>(chosen)].result;
  return MbResultStop;  // Stop, Escape, the title bar or the window behind closing
}

// The folder nearest `path` that is there: the path itself, else the closest folder above it,
// else the file system's root.
QString nearestFolder(const QString& path) {
  if (!QDir::isAbsolutePath(path)) return QDir::rootPath();
  QString folder = QDir::cleanPath(path);
  while (!QFileInfo(folder).isDir()) {
    const QString up = QFileInfo(folder).path();
    if (up == folder) return QDir::rootPath();
    folder = up;
  }
  return folder;
}

// The folder a file dialog starts in: the caller's while it is there (and, for a save, can be
// written in), else the learner's documents folder, else their home or the nearest folder above
// a home that is gone; never a folder that is not there, which the dialog would offer as a
// file's name. With no home at all (HOME unset, where Qt reports the root) the working folder.
QString startFolder(const FileDialogCall& call) {
  const auto fits = [&call](const QString& folder) {
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && (!call.save || info.isWritable());
  };
  if (fits(call.folder)) return call.folder;
  if (qEnvironmentVariableIsEmpty("HOME")) return QDir::currentPath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents != QDir::homePath() && fits(documents)) return documents;
  const QString home = nearestFolder(QDir::homePath());
  return fits(home) || !fits(QDir::currentPath()) ? home : QDir::currentPath();
}

QString askForFile(FileDialogCall call, QWidget* parent) {
  call.folder = startFolder(call);
  if (fileResponder()) return fileResponder()(call);
  const KeyboardBackTo back(parentFor(parent));
  QFileDialog dialog(parentFor(parent), call.title, call.folder, QtFileFilter(call.filter));
  dialog.setAcceptMode(call.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(call.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!call.defaultExtension.isEmpty()) dialog.setDefaultSuffix(call.defaultExtension);
  if (!call.name.isEmpty()) dialog.selectFile(call.name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}
}  // namespace

void setDialogOwner(QWidget* window) { owner() = window; }

QWidget* dialogOwner() { return owner(); }

int MsgBox(const QString& text, int style, const QString& title) {
  return askMessageBox(text, style, title, false, nullptr);
}

int MsgBox(QWidget* parent, const QString& text, int style, const QString& title) {
  return askMessageBox(text, style, title, false, parent);
}

int MsgBoxOrClose(const QString& text, int style, const QString& title) {
  return askMessageBox(text, style, title, true, nullptr);
}

int MsgBoxOrStop(const BoxOwner& owner, const QString& text, int style, const QString& title) {
  const MessageBoxCall call{text, style, title.isEmpty() ? QApplication::applicationName() : title, true};
  if (!messageResponder()) return showStoppableMessageBox(call, owner);
  const int answer = messageResponder()(call);
  return answer == MbResultClosed ? MbResultStop : answer;
}

void setMessageBoxResponder(MessageBoxResponder responder) { messageResponder() = std::move(responder); }

MessageBoxResponder messageBoxResponder() { return messageResponder(); }

MessageBoxRecorder::MessageBoxRecorder() : previous_(messageResponder()) {
  setMessageBoxResponder([this](const MessageBoxCall& call) {
    calls_.push_back(call);
    if (answers_.empty()) return defaultAnswer(call.style);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { setMessageBoxResponder(std::move(previous_)); }

QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultExtension, const QString& folder) {
  return askForFile({false, title, filter, defaultExtension, folder, QString()}, parent);
}

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultExtension, const QString& folder, const QString& name) {
  return askForFile({true, title, filter, defaultExtension, folder, name}, parent);
}

void setFileDialogResponder(FileDialogResponder responder) { fileResponder() = std::move(responder); }

FileDialogResponder fileDialogResponder() { return fileResponder(); }

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return out.join(QStringLiteral(";;"));
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
  if (printResponder()) return printResponder()(printer);
  const ChartPrintModule* module = chartPrintModule();
  const KeyboardBackTo back(parentFor(parent));
  return module && module->execPrintDialog(printer, parentFor(parent));
}

void setPrintDialogResponder(PrintDialogResponder responder) { printResponder() = std::move(responder); }

PrintDialogResponder printDialogResponder() { return printResponder(); }

QString InputDialog(const QString& prompt, const QString& title, const QString& defaultText) {
  return InputDialog(nullptr, prompt, title, defaultText);
}

QString InputDialog(QWidget* parent, const QString& prompt, const QString& title,
                    const QString& defaultText) {
  const InputDialogCall call{prompt, title.isEmpty() ? QApplication::applicationName() : title, defaultText};
  if (inputResponder()) return inputResponder()(call).text;  // a Stop this box does not offer is Cancel
  bool accepted = false;
  const KeyboardBackTo back(parentFor(parent));
  const QString text = QInputDialog::getText(parentFor(parent), call.title, call.prompt, QLineEdit::Normal,
                                             call.defaultText, &accepted);
  return accepted ? text : QString();
}

InputDialogAnswer InputDialogOrStop(const BoxOwner& owner, const QString& prompt, const QString& title,
                                    const QString& defaultText) {
  const InputDialogCall call{prompt, title.isEmpty() ? QApplication::applicationName() : title, defaultText,
                             true};
  if (inputResponder()) return inputResponder()(call);
  return showStoppableInputDialog(call, owner);
}

void setInputDialogResponder(InputDialogResponder responder) { inputResponder() = std::move(responder); }

InputDialogResponder inputDialogResponder() { return inputResponder(); }

}  // namespace zv
