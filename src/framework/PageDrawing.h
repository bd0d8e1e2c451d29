#pragma once
// Drawing on a window's page outside a redraw: after an entry or a click, a window redraws
// only the part of its page that changed, in the page's own origin and scale, instead of
// running its whole redraw.
#include <cstdint>
#include <functional>

namespace zv {

class FormWindow;
class Picture;

// The origin and vertical scale a page is drawn in (OriginX, ScaleY of DrawState.h).
struct PageFrame {
  int16_t originX = 0;
  float scaleY = 1.0f;
};

// Makes `window` the current window, then runs `draw` on `page` in `frame` as a procedure (a
// failing statement ends it, DrawState.h's rules). Afterwards every piece of drawing state it
// may have changed is as it was: OutputBox, OriginX, ScaleY and the page's pen (current
// position, colours, width, style, fill, draw mode and font).
void drawOnPage(FormWindow& window, Picture& page, PageFrame frame, const std::function<void()>& draw);

}  // namespace zv
