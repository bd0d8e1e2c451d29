#pragma once
// Modal dialogs go through these functions, so that tests can answer them instead of a person.
// A test installs a responder; with none installed the real Qt dialog is shown.
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QPrinter;
class QWidget;

namespace zv {

// Button sets and icons of a message box, as the pages pass them (sum of one of each).
enum MsgBoxStyle : int {
  MbOkOnly = 0,
  MbOkCancel = 1,
  MbAbortRetryIgnore = 2,
  MbYesNoCancel = 3,
  MbYesNo = 4,
  MbRetryCancel = 5,
  MbCritical = 16,
  MbQuestion = 32,
  MbExclamation = 48,
  MbInformation = 64,
};

// The button the user chose.
enum MsgBoxResult : int {
  // The box closed with Escape or its title bar, not by a button. Only MsgBoxOrClose returns
  // it; MsgBox gives closing the answer the box's Cancel button would (else its only button).
  MbResultClosed = 0,
  MbResultOk = 1,
  MbResultCancel = 2,
  MbResultAbort = 3,
  MbResultRetry = 4,
  MbResultIgnore = 5,
  MbResultYes = 6,
  MbResultNo = 7,
  // The Stop of a running program's box (MsgBoxOrStop): its Stop button, Escape or its title bar.
  MbResultStop = 8,
};

// The window a running program's box belongs to: the box is its dialog, standing in front of
// it whichever window was active, and closing that window ends the box as its Stop does.
// `stop`, the window's own button that ends the program, still takes the learner's click while
// the box waits, and ends the box as well.
struct BoxOwner {
  QWidget* window = nullptr;
  QAbstractButton* stop = nullptr;
};

struct MessageBoxCall {
  QString text;
  int style = MbOkOnly;
  QString title;            // the title shown: the application's title when the caller gave none
  bool offersStop = false;  // the box has a Stop button (MsgBoxOrStop)
};

// The window the dialogs stand in front of when their caller names none: the main window, which
// names itself when it is created. Null without one (tests of a lone window): then a dialog whose
// caller names no window has no parent. Never the window that happens to be active, as nothing
// is active right after another box closes.
void setDialogOwner(QWidget* window);
QWidget* dialogOwner();

// Shows a message box and returns the chosen button. An empty title shows the application's title.
int MsgBox(const QString& text, int style = MbOkOnly, const QString& title = QString());
// The same, the box of `parent`'s window (the dialogs' owner when null).
int MsgBox(QWidget* parent, const QString& text, int style = MbOkOnly, const QString& title = QString());
// The same, for a caller that tells closing the box from its buttons: Escape or the title bar
// gives MbResultClosed.
int MsgBoxOrClose(const QString& text, int style = MbOkOnly, const QString& title = QString());
// A running program's message box: its buttons and a Stop button that ends the program, the box
// of `owner` (BoxOwner). Stop, Escape, its title bar and closing the owner's window give
// MbResultStop; so does a responder's MbResultClosed.
int MsgBoxOrStop(const BoxOwner& owner, const QString& text, int style = MbOkOnly,
                 const QString& title = QString());

using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;
void setMessageBoxResponder(MessageBoxResponder responder);  // empty: real dialogs again
MessageBoxResponder messageBoxResponder();

// Records every message box while alive and answers each from a queue (then OK, or Yes/Retry
// for button sets without OK); MbResultClosed in the queue answers as closing the box. Restores the responder
// it replaced when destroyed.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void queueAnswer(int result) { answers_.push_back(result); }
  const std::vector<MessageBoxCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<MessageBoxCall> calls_;
  std::deque<int> answers_;
  MessageBoxResponder previous_;
};

// File dialogs: filters written as "Text Files|*.TXT|All|*.*". Return "" when cancelled. The
// dialog starts in `folder`, or in the home folder when none is given or it is gone.
struct FileDialogCall {
  bool save = false;
  QString title;
  QString filter;
  QString defaultExtension;
  QString folder;  // the folder the dialog starts in
  QString name;    // a save dialog's suggested file name, none when empty
};
QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultExtension = QString(), const QString& folder = QString());
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultExtension = QString(), const QString& folder = QString(),
                        const QString& name = QString());
using FileDialogResponder = std::function<QString(const FileDialogCall&)>;
void setFileDialogResponder(FileDialogResponder responder);
FileDialogResponder fileDialogResponder();

// Converts a filter written as "Name|*.EXT|..." to Qt's "Name (*.EXT);;...".
QString QtFileFilter(const QString& filter);

// The print dialog, of `parent`'s window (the dialogs' owner when null): returns true when the
// user chose to print.
using PrintDialogResponder = std::function<bool(QPrinter&)>;
bool ShowPrintDialog(QPrinter& printer, QWidget* parent = nullptr);
void setPrintDialogResponder(PrintDialogResponder responder);
PrintDialogResponder printDialogResponder();

// The input dialog: a prompt, a title (the application's title when empty) and a box that
// starts with the default text. Returns the text typed, or "" when the user cancels.
struct InputDialogCall {
  QString prompt;
  QString title;
  QString defaultText;
  bool offersStop = false;  // the box has a Stop button (InputDialogOrStop)
};
// What the user answered: the text typed ("" for Cancel, Escape or closing the box), or Stop.
struct InputDialogAnswer {
  InputDialogAnswer(QString typed = QString()) : text(std::move(typed)) {}  // NOLINT: a text is typed
  static InputDialogAnswer Stop() {
    InputDialogAnswer answer;
    answer.stop = true;
    return answer;
  }
  QString text;
  bool stop = false;
};
QString InputDialog(const QString& prompt, const QString& title = QString(),
                    const QString& defaultText = QString());
// The same, the box of `parent`'s window (the dialogs' owner when null).
QString InputDialog(QWidget* parent, const QString& prompt, const QString& title = QString(),
                    const QString& defaultText = QString());
// The same box with a Stop button beside OK and Cancel, for a running program that the user
// may end from the box: the box of `owner` (BoxOwner), where closing the owner's window is Stop.
InputDialogAnswer InputDialogOrStop(const BoxOwner& owner, const QString& prompt,
                                    const QString& title = QString(), const QString& defaultText = QString());
using InputDialogResponder = std::function<InputDialogAnswer(const InputDialogCall&)>;
void setInputDialogResponder(InputDialogResponder responder);  // empty: the real dialog again
InputDialogResponder inputDialogResponder();

}  // namespace zv
