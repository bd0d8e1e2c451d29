#pragma once
// A running program's real boxes as the learner meets them: finding the one showing, stopping it,
// clicking through a window as the window system delivers a click, and two programs that ask
// in a box for ever.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace zvtest {

// A running program's box (its input box or message box), when the real one is showing.
inline QDialog* shownProgramBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QDialog*>(top);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

// The box's own Stop, or Escape on a box without one.
inline void stopTheBox(QDialog& box) {
  if (auto* stop = box.findChild<QPushButton*>(QStringLiteral("Stop"))) {
    stop->click();
    return;
  }
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &escape);
}

// A click on `target` as the window system delivers it: to the top-level window under it.
inline void clickThroughItsWindow(QWidget& target) {
  QWindow* window = target.window()->windowHandle();
  const QPointF inside = target.mapTo(target.window(), target.rect().center());
  const QPointF global = target.mapToGlobal(target.rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(window, &press);
  QCoreApplication::sendEvent(window, &release);
}

// Runs `each` on every program box as it shows, until the run ends.
inline void onEveryBox(QObject& context, std::function<void(QDialog&)> each) {
  auto* watch = new QTimer(&context);
  QObject::connect(watch, &QTimer::timeout, watch, [each] {
    if (QDialog* box = shownProgramBox()) each(*box);
  });
  watch->start(20);
}

inline const QString InputBoxLoop =
    QStringLiteral("START\r\nDo: x = InputBox(\"n\"): Show x: Loop\r\nFINISH");
inline const QString MsgBoxLoop = QStringLiteral("START\r\nDo: MsgBox \"hi\": Loop\r\nFINISH");

}  // namespace zvtest
