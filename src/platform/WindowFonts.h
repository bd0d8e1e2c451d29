#pragma once
// The fonts the windows set their controls in: a family at a point size, bold or not, as
// designed; and a control set in such a font, which follows the desktop's font where a learner
// has made that larger than usual.
#include <QFont>
#include <QString>

class QWidget;

namespace zv {

QFont WindowFont(const QString& family, double points, bool bold = false);
inline QFont Arial(double points, bool bold = false) {
  return WindowFont(QStringLiteral("Arial"), points, bold);
}
inline QFont Verdana(double points, bool bold = false) {
  return WindowFont(QStringLiteral("Verdana"), points, bold);
}

// The desktop's font size, in points, up to which the controls keep their designed sizes.
constexpr double UsualDesktopPoints = 10;

// Whether the desktop's font is larger than usual: the controls then follow it.
bool DesktopFontLarger();

// The point size a control designed at `designPoints` is shown at: as designed at a usual
// desktop font, and at the desktop's size where that is larger than usual and than the design.
double ControlPoints(double designPoints);

// Sets `control` in `designed` at ControlPoints of its size, and again whenever the desktop's
// font changes.
void SetControlFont(QWidget& control, const QFont& designed);

}  // namespace zv
