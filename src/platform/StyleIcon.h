#pragma once
// The style's standard icons for toolbar buttons, read only when drawn: the style's own icon
// decodes every size of its images at once (and makes a disabled copy of each) while the
// window is being built. This icon keeps the same image files and sizes, and reads only the
// one picked for the size drawn, the same one the style's icon would pick, so each mode and
// size is drawn exactly as before.
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>

class QWidget;

namespace zv {

// The icon `widget`'s style gives for `which`. Where the style or an icon theme would draw it
// differently, or for an icon not listed here, it is the style's own icon.
QIcon standardIconWhenDrawn(const QWidget& widget, QStyle::StandardPixmap which);

// The style the application would use (`base`, or the one the application picks when null),
// whose standard icons are made only when first used: the toolbar buttons' icons as above, and
// the icons that toolbars, menu bars and child windows ask for as they are built (their
// extension buttons, the child windows' menu) from the base style the first time they are
// drawn or looked at. Every icon draws exactly as the base style's own.
class WhenDrawnIconStyle : public QProxyStyle {
 public:
  explicit WhenDrawnIconStyle(QStyle* base = nullptr);
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes WhenDrawnIconStyle, over the application's own style, the application's style. Call
// once, after the QApplication is made and before any widget.
void useIconsWhenDrawn();

}  // namespace zv
