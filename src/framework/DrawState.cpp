/*
 * Resets the shared drawing variables and clears OutputBox when its picture goes away.
 */
#include "framework/DrawState.h"

namespace zv {

void ResetDrawState() {
  OutputBox = nullptr;
  OriginX = 0;
  ScaleY = 1.0f;
  Zoom = 0.0f;
  HexDigits = 0;
}

void ForgetPicture(const Picture* picture) {
  if (OutputBox == picture) OutputBox = nullptr;
}

}  // namespace zv
