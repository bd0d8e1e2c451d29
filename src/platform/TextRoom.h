#pragma once
// The room a control has for its text and the room that text needs in the control's font, in
// pixels: whether the control shows its whole text ("Search", not "Sear"), or a box its whole line.
#include <QSize>
#include <QString>

class QWidget;

namespace zv {

struct TextRoom {
  QString text;  // empty: the control shows no text (or is no label, button or frame)
  QSize needed;
  QSize room;
  bool fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

// A label's text within its frame (a label that wraps needs the height of its lines at its
// width); a push button's, check box's or option button's within its style's contents part; a
// tool button's as wide as it asks; a frame's title from where its style puts it to its right
// edge; a line box's line as tall as its style asks; a combo box's longest item with its arrow
// and frame across the whole box (the needed height of a title and of a combo box, and the
// needed width of a wrapping label and of a line, are 0).
TextRoom TextRoomOf(const QWidget& control);

}  // namespace zv
