#include "platform/CaptionLabel.h"

namespace zv {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

void CaptionLabel::setCaption(const QString& caption) {
  setText(caption);
  emit captionChanged();  // direct connection: the handler runs before this returns
}

}  // namespace zv
