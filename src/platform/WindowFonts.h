#pragma once
// The fonts the windows set their controls in: a family at a point size, bold or not.
#include <QFont>
#include <QString>

namespace zv {

QFont WindowFont(const QString& family, double points, bool bold = false);
inline QFont Arial(double points, bool bold = false) {
  return WindowFont(QStringLiteral("Arial"), points, bold);
}
inline QFont Verdana(double points, bool bold = false) {
  return WindowFont(QStringLiteral("Verdana"), points, bold);
}

}  // namespace zv
