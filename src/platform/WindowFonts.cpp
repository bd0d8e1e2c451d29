#include "platform/WindowFonts.h"

namespace zv {

QFont WindowFont(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace zv
