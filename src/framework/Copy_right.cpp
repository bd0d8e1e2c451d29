#include "framework/Copy_right.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

#include "platform/Dialogs.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"

namespace zv {

Copy_right::Copy_right() : HelperWindow(QStringLiteral("Copy_right")) {
  // Its inside, under the title bar: the version's panel lies along its foot.
  fixSizeTwips(9105, 5700);
  Picture1 = new PictureBox(this, QSize(twipsToPixels(8865), twipsToPixels(4800)));
  Picture1->move(twipsToPixels(120), twipsToPixels(120));
  SSPanel1 = new QLabel(this);
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setGeometry(twipsToPixels(120), twipsToPixels(5040), twipsToPixels(8865), twipsToPixels(540));
  Timer1 = new QTimer(this);
  Timer1->setInterval(5000);
  connect(Timer1, &QTimer::timeout, this, &Copy_right::Timer1_Timer);
  nameControls({{Picture1, "Picture1"}, {SSPanel1, "SSPanel1"}, {Timer1, "Timer1"}});
  // Its caption, which a screen reader names it by, is the menu entry that shows it.
  setCaption(QStringLiteral("About Zalvetta"));
  setAccessibleName(caption());
  drawSplash();
}

void Copy_right::Form_Load() {
  Timer1->start();
  HelperWindow::Form_Load();
}

void Copy_right::Timer1_Timer() {
  Timer1->stop();
  WindowRegistry::instance().unload(this);
}

void Copy_right::passKeysOn() {
  passKeysOn_ = true;
  // The keys reach the splash's frame, or the splash itself, whichever holds the focus.
  frame()->installEventFilter(this);
  installEventFilter(this);
}

bool Copy_right::eventFilter(QObject* watched, QEvent* event) {
  if (!passKeysOn_ || event->type() != QEvent::KeyPress || (watched != this && watched != frame()))
    return HelperWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  passKeysOn_ = false;
  // Closed, the splash gives the keys back to the window the learner had before it.
  Timer1->stop();
  WindowRegistry::instance().unload(this);
  QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                  key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
  // The main window holds every window of the program: its focus child is where the keys belong.
  QWidget* main = dialogOwner();
  if (QWidget* focus = main ? main->focusWidget() : nullptr;
      focus && focus != frame() && !isAncestorOf(focus))
    QCoreApplication::sendEvent(focus, &again);
  return true;
}

void Copy_right::drawSplash() {
  Picture& picture = Picture1->picture();
  Step([&] {
    picture.setBackColor(QColor(0, 0, 128));
    picture.setForeColor(Qt::white);
    picture.setFontName(QStringLiteral("Verdana"));
    picture.setFontSize(28);
    picture.setFontBold(true);
    picture.setCurrentX(40);
    picture.setCurrentY(120);
    picture.printLine(QStringLiteral("Zalvetta"));
    picture.setFontSize(12);
    picture.setFontBold(false);
    picture.setCurrentX(40);
    picture.printLine(QStringLiteral("Mathematics tutor"));
    picture.setCurrentX(40);
    picture.printLine(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
    picture.setCurrentX(40);
    picture.printLine(QStringLiteral("Free software under the GNU GPL, version 3 or later"));
  });
}

}  // namespace zv
