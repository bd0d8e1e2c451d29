/*
 * A text window with one label: activating it makes 4 the shared CopySource, then lays the label's
 * text out.
 */
#include "framework/SubText.h"

#include "framework/SharedState.h"

namespace zv {

SubText::SubText() : TextWindow(QStringLiteral("SubText"), QStringLiteral("SubText")) {
  SubTextLabel = makeLabel();
  nameControls({{Picture1, "Picture1"}, {SubTextLabel, "SubTextLabel"}});
  setCopySource(4);
}

void SubText::Form_Activate() {
  CopySource = 4;
  layOutText(*SubTextLabel);
}

}  // namespace zv
