#include "platform/WindowFonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace zv {

namespace {

const char* const DesignedFontProperty = "zvDesignedFont";

double desktopPoints() {
  const QFont desktop = QApplication::font();
  // A desktop font given in pixels has no point size of its own.
  return desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
}

void applyDesignedFont(QWidget& control, QFont font) {
  font.setPointSizeF(ControlPoints(font.pointSizeF()));
  control.setFont(font);
}

// The controls set in a designed font take the desktop's new size as soon as it changes (before
// their windows hear of the change and fit themselves to it).
class DesktopFontWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) {
      for (QWidget* control : QApplication::allWidgets()) {
        const QVariant designed = control->property(DesignedFontProperty);
        if (designed.isValid()) applyDesignedFont(*control, designed.value<QFont>());
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

void followDesktopFont() {
  static bool following = false;
  if (following || !qApp) return;
  following = true;
  qApp->installEventFilter(new DesktopFontWatch(qApp));
}

}  // namespace

QFont WindowFont(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

bool DesktopFontLarger() { return desktopPoints() > UsualDesktopPoints; }

double ControlPoints(double designPoints) {
  return DesktopFontLarger() ? std::max(designPoints, desktopPoints()) : designPoints;
}

void SetControlFont(QWidget& control, const QFont& designed) {
  followDesktopFont();
  control.setProperty(DesignedFontProperty, QVariant::fromValue(designed));
  applyDesignedFont(control, designed);
}

}  // namespace zv
