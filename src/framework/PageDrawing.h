#pragma once
// A window's page is drawn in one of two ways. A redraw (redrawPage) draws the whole page: every
// window's redraw goes through it, a topic window's worked example, a PageWindow's redraw and the
// quiz's question alike. A drawing outside a redraw (drawOnPage) changes only the part of the
// page that changed after an entry or a click, in the page's own origin and scale.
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

// Whether a redraw draws at the toolbar's zoom or at zoom 0 (a page laid out for one size: the
// quiz's questions, the statistics editor's charts).
enum class RedrawZoom { AsSet, AtZero };

// A whole redraw of `page`: sets up OutputBox := page, OriginX and ScaleY := frame (and Zoom := 0
// for RedrawZoom::AtZero), runs `draw` as a procedure (a failing statement ends it), then puts
// the resting state back however the draw ended: OutputBox the page, OriginX 0, ScaleY
// frame.scaleY, and a zoom held at 0 given back as a whole number. Clearing the page and its pen
// are the caller's. Returns whether the draw completed.
bool redrawPage(Picture& page, PageFrame frame, const std::function<void()>& draw,
                RedrawZoom zoom = RedrawZoom::AsSet);

// Within a redraw, sends what the primitives draw next to `picture` in `frame`: a window's
// calculations page, the quiz's worked solution or its question page again.
void drawOn(Picture& picture, PageFrame frame);

// Makes `window` the current window, then runs `draw` on `page` in `frame` as a procedure (a
// failing statement ends it, DrawState.h's rules). Afterwards every piece of drawing state it
// may have changed is as it was: OutputBox, OriginX, ScaleY and the page's pen (current
// position, colours, width, style, fill, draw mode and font).
void drawOnPage(FormWindow& window, Picture& page, PageFrame frame, const std::function<void()>& draw);

}  // namespace zv
