/*
 * Works a window's controls by object name, as a learner would with mouse and keyboard, and reads
 * back the text they show. Each operation resolves its name through the same lookup, tests the
 * control's kind with qobject_cast, and then acts through Qt calls, signals or events. Operations
 * return an empty string on success and a message otherwise; the lookups that return a value
 * report through an optional pointer instead. Typing an entry takes two stages: a click opens the
 * input window, then the keys go to that window's box.
 */
#include "framework/ControlDriver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

#include "framework/InputForm.h"
#include "framework/PictureBox.h"
#include "framework/ToolbarState.h"
#include "platform/FormWindow.h"
#include "platform/UpDown.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

// Null while the registry has no area; callers must allow for it.
QWidget* mainWindow() {
  QMdiArea* area = WindowRegistry::instance().mdiArea();
  return area ? area->window() : nullptr;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A FormWindow goes by FormName, any other widget by its object name; null gives an empty string.
QString windowName(const QWidget* window) {
  if (const auto* form = qobject_cast<const FormWindow*>(window)) return FormName(form);
  return window ? window->objectName() : QString();
}

// The named control among `root`'s descendants (widgets, actions, timers). The windows inside
// the main window's area are no controls of the main window.
QObject* findIn(QWidget* root, const QString& name) {
  // Qt's findChild takes a null name to match any object, so an empty name is refused before it
  // can return an arbitrary control.
  if (!root || name.isEmpty()) return nullptr;
  if (root != mainWindow()) return root->findChild<QObject*>(name);
  // A single findChild on the main window could not leave out a subtree, so its children are
  // searched one at a time and the area, a direct child, is passed over.
  for (QObject* child : root->children()) {
    if (qobject_cast<QMdiArea*>(child)) continue;
    if (child->objectName() == name) return child;
    if (QObject* found = child->findChild<QObject*>(name)) return found;
  }
  return nullptr;
}

// Visibility is judged relative to the control's own window, so a control does not count as hidden
// merely because that window is not on screen.
bool hidden(const QWidget* control) { return !control->isVisibleTo(control->window()); }

// Qt's key codes for printable ASCII are the upper-case character codes: 'a' becomes 0x41, Key_A.
// Other characters give Key_unknown, and the event's text still carries them.
Qt::Key keyFor(QChar c) {
  const ushort u = c.toUpper().unicode();
  if (u >= 0x20 && u < 0x7f) return static_cast<Qt::Key>(u);
  return Qt::Key_unknown;
}

// Types text into the input window's box key by key, as a keyboard would.
void typeKeys(InputForm& form, const QString& text) {
  for (QChar c : text) {
    if (!WindowRegistry::instance().isLoaded(&form)) return;  // Enter accepted the entry
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      // Either line-end character becomes Return, so "\r\n" presses it twice if the window is
      // still loaded after the first.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QCoreApplication::sendEvent(form.InputValue, &press);
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, keyFor(c), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form.InputValue, &press);
    QKeyEvent release(QEvent::KeyRelease, keyFor(c), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form.InputValue, &release);
  }
}

// A left click at the middle of the control, as the mouse gives it.
void mouseClick(QWidget* control) {
  const QPointF at(control->width() / 2.0, control->height() / 2.0);
  const QPointF global = control->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &press);
  // Qt reports the buttons held after the event, so the press lists the left button and the
  // release lists none.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &release);
}

QString noText(const QString& name) { return QStringLiteral("control %1 holds no text").arg(quoted(name)); }

}  // namespace

// False means the kind of control is not one of these; a control with empty text, or a list with
// no current item, still gives true. Pass a null `text` to ask only whether the control shows
// text.
bool ControlShowsText(const QObject* control, QString* text) {
  QString shown;
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    shown = button->text();
  else if (const auto* label = qobject_cast<const QLabel*>(control))
    shown = label->text();
  else if (const auto* line = qobject_cast<const QLineEdit*>(control))
    shown = line->text();
  else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
    shown = plain->toPlainText();
  else if (const auto* rich = qobject_cast<const QTextEdit*>(control))
    shown = rich->toPlainText();
  else if (const auto* combo = qobject_cast<const QComboBox*>(control))
    shown = combo->currentText();
  else if (const auto* list = qobject_cast<const QListWidget*>(control))
    shown = list->currentItem() ? list->currentItem()->text() : QString();
  else if (const auto* group = qobject_cast<const QGroupBox*>(control))
    shown = group->title();
  else
    return false;
  if (text) *text = shown;
  return true;
}

// Loaded windows are tried before the main window, and the first match wins.
QWidget* FindWindowByName(const QString& name) {
  for (FormWindow* window : WindowRegistry::instance().loaded())
    if (FormName(window) == name) return window;
  QWidget* main = mainWindow();
  if (main && main->objectName() == name) return main;
  return nullptr;
}

ControlDriver::ControlDriver(FormWindow* window) : window_(window) {}

// A name splits at its first dot: "CalcForm.CalcPicture" searches CalcForm alone, with no
// fallback. A name without a dot, or with one only at its start, is looked for in the driver's
// window and then in the main window. `error` may be null and is written only on failure.
QObject* ControlDriver::find(const QString& name, QString* error) const {
  const int dot = name.indexOf(QLatin1Char('.'));
  QObject* found = nullptr;
  if (dot > 0) {
    const QString windowPart = name.left(dot);
    QWidget* window = FindWindowByName(windowPart);
    if (!window) {
      if (error) *error = QStringLiteral("no window %1").arg(quoted(windowPart));
      return nullptr;
    }
    found = findIn(window, name.mid(dot + 1));
    if (!found && error)
      *error = QStringLiteral("no control %1 in %2").arg(quoted(name.mid(dot + 1)), windowPart);
    return found;
  }
  found = findIn(window_, name);
  if (!found) found = findIn(mainWindow(), name);
  if (!found && error) {
    const QString where = window_ ? windowName(window_) : QStringLiteral("the main window");
    *error = QStringLiteral("no control %1 in %2").arg(quoted(name), where);
  }
  return found;
}

QString ControlDriver::click(const QString& name) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  if (auto* action = qobject_cast<QAction*>(control)) {
    if (action->isEnabled()) action->trigger();
    return {};
  }
  auto* widget = qobject_cast<QWidget*>(control);
  if (!widget) return QStringLiteral("control %1 takes no click").arg(quoted(name));
  if (hidden(widget)) return QStringLiteral("control %1 is hidden").arg(quoted(name));
  // A disabled control swallows the click and reports no error, as it would under a real mouse; a
  // hidden one is an error because a learner could not reach it.
  if (!widget->isEnabled()) return {};
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->click();
  else
    mouseClick(widget);
  return {};
}

// Items count from 0, so a list of 3 accepts 0 to 2.
QString ControlDriver::choose(const QString& name, int item) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  const auto noItem = [&](int count) {
    return QStringLiteral("no item %1 in %2 (it has %3)").arg(item).arg(quoted(name)).arg(count);
  };
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (item < 0 || item >= combo->count()) return noItem(combo->count());
    combo->setCurrentIndex(item);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted here
    // for handlers that listen to it, even when the item was already current.
    emit combo->activated(item);
    return {};
  }
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    if (item < 0 || item >= list->count()) return noItem(list->count());
    list->setCurrentRow(item);
    // Setting the row emits no itemClicked, so the click is announced by hand.
    emit list->itemClicked(list->item(item));
    return {};
  }
  return QStringLiteral("control %1 is no list").arg(quoted(name));
}

QString TypeIntoInputWindow(const QString& text) {
  InputForm* form = WindowRegistry::instance().find<InputForm>();
  if (!form) return QStringLiteral("no input window is open");
  typeKeys(*form, text);
  // If a Return in the text has already unloaded the window, there is no OK left to press.
  if (WindowRegistry::instance().isLoaded(form)) form->OK->click();
  return {};
}

// The click must return with the input window loaded. A disabled control passes the click without
// an error, so the check for the window is what reports it.
QString ControlDriver::typeInto(const QString& name, const QString& text) {
  if (QString error = click(name); !error.isEmpty()) return error;
  if (!WindowRegistry::instance().find<InputForm>())
    return QStringLiteral("control %1 opened no input window").arg(quoted(name));
  return TypeIntoInputWindow(text);
}

// Replaces the whole text directly, without key events and without the hidden and enabled checks a
// click makes.
QString ControlDriver::setText(const QString& name, const QString& text) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  if (auto* line = qobject_cast<QLineEdit*>(control))
    line->setText(text);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
    plain->setPlainText(text);
  else if (auto* rich = qobject_cast<QTextEdit*>(control))
    rich->setPlainText(text);
  else
    return noText(name);
  return {};
}

// `start` counts characters from 0 and the range may end exactly at the text's end: in "hello",
// start 2 with length 3 is accepted (5 of 5), length 4 is refused. Length 0 just places the
// cursor.
QString ControlDriver::select(const QString& name, int start, int length) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  const auto outside = [&](int size) {
    return QStringLiteral("no characters %1 to %2 in %3 (it holds %4)")
        .arg(start)
        .arg(start + length)
        .arg(quoted(name))
        .arg(size);
  };
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    const int size = static_cast<int>(line->text().size());
    if (start < 0 || length < 0 || start + length > size) return outside(size);
    if (length == 0)
      line->setCursorPosition(start);
    else
      line->setSelection(start, length);
    return {};
  }
  QTextCursor cursor;
  int size = 0;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    cursor = plain->textCursor();
    size = static_cast<int>(plain->toPlainText().size());
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    cursor = rich->textCursor();
    size = static_cast<int>(rich->toPlainText().size());
  } else {
    return noText(name);
  }
  if (start < 0 || length < 0 || start + length > size) return outside(size);
  cursor.setPosition(start);
  // KeepAnchor leaves the anchor at `start` while the cursor moves on, which makes the selection.
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  // textCursor() returned a copy, so the selection shows only once it is handed back to the
  // editor.
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
    plain->setTextCursor(cursor);
  else
    qobject_cast<QTextEdit*>(control)->setTextCursor(cursor);
  return {};
}

QString ControlDriver::slide(const QString& name, int value) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  auto* slider = qobject_cast<QAbstractSlider*>(control);
  if (!slider) return QStringLiteral("control %1 is no slider").arg(quoted(name));
  // Qt would clamp a value beyond the limits without a word, so it is reported here instead.
  if (value < slider->minimum() || value > slider->maximum())
    return QStringLiteral("value %1 is outside %2 (%3 to %4)")
        .arg(value)
        .arg(quoted(name))
        .arg(slider->minimum())
        .arg(slider->maximum());
  if (value == slider->value()) return {};
  // Pressed, moved, released: one change of value, whether or not the slider tracks its pointer.
  slider->setSliderDown(true);
  // A tracking slider takes the value at this step; one that does not track keeps its old value
  // until the release below.
  slider->setSliderPosition(value);
  slider->setSliderDown(false);
  return {};
}

// Each call makes one step, up or down.
QString ControlDriver::spin(const QString& name, bool up) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  if (auto* upDown = qobject_cast<UpDown*>(control)) {
    if (up)
      upDown->clickUp();
    else
      upDown->clickDown();
    return {};
  }
  if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(control)) {
    if (up)
      spinBox->stepUp();
    else
      spinBox->stepDown();
    return {};
  }
  return QStringLiteral("control %1 is no up-down control").arg(quoted(name));
}

QString ControlDriver::drop(const QString& name, double x, double y) {
  QString error;
  QObject* control = find(name, &error);
  if (!control) return error;
  auto* source = qobject_cast<QWidget*>(control);
  if (!source) return QStringLiteral("control %1 cannot be dragged").arg(quoted(name));
  // The drop lands on the driver's own window even if the control was found in the main window;
  // only a driver without a window uses the control's.
  QWidget* window = window_ ? window_ : source->window();
  auto* target = window->findChild<PictureBox*>(QStringLiteral("Picture1"));
  if (!target) return QStringLiteral("no control \"Picture1\" in %1").arg(windowName(window));
  target->dropControl(source, QPointF(x, y));
  return {};
}

// Unlike the lookup, this writes `error` on success too, as an empty string, which tells a control
// with empty text from a failed read.
QString ControlDriver::text(const QString& name, QString* error) const {
  QString problem;
  QObject* control = find(name, &problem);
  QString shown;
  if (control && !ControlShowsText(control, &shown)) problem = noText(name);
  if (error) *error = problem;
  return problem.isEmpty() ? shown : QString();
}

std::vector<ControlLine> ControlDriver::lines() const {
  std::vector<ControlLine> out;
  if (!window_) return out;
  // Depth first, each parent before its children, in the order the controls were created.
  const std::function<void(QObject*)> visit = [&](QObject* parent) {
    for (QObject* child : parent->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // Skipping a hidden widget skips everything inside it as well; a child that is a window of
      // its own is left out too.
      if (!widget || widget->isWindow() || !widget->isVisibleTo(window_)) continue;
      QString shown;
      if (!widget->objectName().isEmpty() && ControlShowsText(widget, &shown))
        out.push_back({widget->objectName(), shown});
      // Reached for unnamed and textless widgets too, so a named label inside a plain container is
      // still listed.
      visit(widget);
    }
  };
  visit(window_);
  return out;
}

}  // namespace zv
