/*
 * Points the drawing primitives, which go by OutputBox, OriginX and ScaleY, at a page for the
 * length of one draw. A whole redraw leaves that state resting on the page; a partial drawing
 * gives back the values it found and lets a SavedPen do the same for the pen. Both run the draw
 * through Procedure, so the lines that restore the state still run after a failing statement.
 */
#include "framework/PageDrawing.h"

#include <cmath>

#include "framework/SharedState.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// A picture's pen, saved and put back.
class SavedPen {
 public:
  explicit SavedPen(Picture& page)
      : page_(page),
        x_(page.currentX()),
        y_(page.currentY()),
        fore_(page.foreColor()),
        fill_(page.fillColor()),
        width_(page.drawWidth()),
        style_(page.drawStyle()),
        fillStyle_(page.fillStyle()),
        mode_(page.drawMode()),
        fontName_(page.fontName()),
        fontSize_(page.fontSize()),
        bold_(page.fontBold()),
        italic_(page.fontItalic()),
        underline_(page.fontUnderline()) {}
  ~SavedPen() {
    page_.setCurrentX(x_);
    page_.setCurrentY(y_);
    page_.setForeColor(fore_);
    page_.setFillColor(fill_);
    page_.setDrawWidth(width_);
    // The saved values were valid settings of this picture: restoring them cannot fail.
    Step([this] {
      page_.setDrawStyle(style_);
      page_.setFillStyle(fillStyle_);
      page_.setDrawMode(mode_);
      page_.setFontName(fontName_);
      page_.setFontSize(fontSize_);
    });
    page_.setFontBold(bold_);
    page_.setFontItalic(italic_);
    page_.setFontUnderline(underline_);
  }
  SavedPen(const SavedPen&) = delete;
  SavedPen& operator=(const SavedPen&) = delete;

 private:
  Picture& page_;
  float x_, y_;
  QColor fore_, fill_;
  int width_, style_, fillStyle_, mode_;
  QString fontName_;
  double fontSize_;
  bool bold_, italic_, underline_;
};

}  // namespace

bool redrawPage(Picture& page, PageFrame frame, const std::function<void()>& draw, RedrawZoom zoom) {
  // Taken before Zoom is cleared, and rounded to a whole number: a zoom of 1.8 held at 0 comes
  // back as 2.
  const float heldZoom = Zoom != 0 ? std::nearbyint(Zoom) : 0.0f;
  if (zoom == RedrawZoom::AtZero) Zoom = 0;
  drawOn(page, frame);
  const bool completed = Procedure(draw);
  if (zoom == RedrawZoom::AtZero) Zoom = heldZoom;
  // The draw may have moved on to another picture through drawOn, so the page is named again here,
  // with the origin back at 0.
  drawOn(page, PageFrame{0, frame.scaleY});
  return completed;
}

void drawOn(Picture& picture, PageFrame frame) {
  OutputBox = &picture;
  OriginX = frame.originX;
  ScaleY = frame.scaleY;
}

void drawOnPage(FormWindow& window, Picture& page, PageFrame frame, const std::function<void()>& draw) {
  // Not among the values given back below: `window` stays the current window after the draw.
  CurrentForm = &window;
  Picture* const outputBox = OutputBox;
  const int16_t originX = OriginX;
  const float scaleY = ScaleY;
  {
    SavedPen pen(page);
    OutputBox = &page;
    OriginX = frame.originX;
    ScaleY = frame.scaleY;
    Procedure(draw);
  }
  OutputBox = outputBox;
  OriginX = originX;
  ScaleY = scaleY;
}

}  // namespace zv
