#include "framework/SubText.h"

#include "framework/SharedState.h"

namespace zv {

SubText::SubText() : TextWindow(QStringLiteral("SubText"), QStringLiteral("SubText")) {
  SubTextLabel = makeLabel();
  setCopySource(4);
}

void SubText::Form_Activate() {
  CopySource = 4;
  layOutText(*SubTextLabel);
}

}  // namespace zv
