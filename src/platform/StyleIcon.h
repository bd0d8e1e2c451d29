#pragma once
// The style's standard icons for toolbar buttons, read only when drawn: the style's own icon
// decodes every size of its images at once (and makes a disabled copy of each) while the
// window is being built. This icon keeps the same image files and sizes, and reads only the
// one picked for the size drawn, the same one the style's icon would pick, so each mode and
// size is drawn exactly as before.
#include <QIcon>
#include <QStyle>

class QWidget;

namespace zv {

// The icon `widget`'s style gives for `which`. Where the style or an icon theme would draw it
// differently, or for an icon not listed here, it is the style's own icon.
QIcon standardIconWhenDrawn(const QWidget& widget, QStyle::StandardPixmap which);

}  // namespace zv
