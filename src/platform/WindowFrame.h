#pragma once
// The frame a window manager puts around a window outside the main window.
#include <QSize>
#include <functional>

class QWidget;

namespace zv {

// The frame around a window outside the main window: its frame's size less its own (empty
// where no window manager frames it, or before it has).
QSize FrameAround(const QWidget& window);

// Before a window's first showing its frame is not known, and its place is computed with a
// stand-in: `place` runs again once the window manager has framed the window shown (its first
// exposure), where the frame is then not the one it had when this was called.
void PlaceAgainOnceFramed(QWidget& window, std::function<void()> place);

}  // namespace zv
