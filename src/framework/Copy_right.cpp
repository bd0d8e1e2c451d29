#include "framework/Copy_right.h"

#include <QCoreApplication>

#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"

namespace zv {

Copy_right::Copy_right() : HelperWindow(QStringLiteral("Copy_right")) {
  resize(twipsToPixels(9105), twipsToPixels(5700));
  Picture1 = new PictureBox(this, QSize(twipsToPixels(8865), twipsToPixels(4800)));
  Picture1->move(twipsToPixels(120), twipsToPixels(120));
  SSPanel1 = new QLabel(this);
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setGeometry(twipsToPixels(120), twipsToPixels(5040), twipsToPixels(8865), twipsToPixels(540));
  Timer1 = new QTimer(this);
  Timer1->setInterval(5000);
  connect(Timer1, &QTimer::timeout, this, &Copy_right::Timer1_Timer);
  nameControls({{Picture1, "Picture1"}, {SSPanel1, "SSPanel1"}, {Timer1, "Timer1"}});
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
