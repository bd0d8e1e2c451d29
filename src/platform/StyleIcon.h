#pragma once
// The style's standard icons, made only when drawn: the style's own icon decodes every size of
// its images at once (and makes a disabled copy of each) while a window is being built. The
// icons here keep the same image files and sizes and read only the one picked for the size
// drawn, the same one the style's icon would pick, so each mode and size is drawn exactly as
// before.
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>

class QWidget;

namespace zv {

// The style the application would use (`base`, or the one the application picks when null),
// whose standard icons are made only when first used: the toolbar buttons' icons read from the
// image files as above, and the icons that toolbars, menu bars and child windows ask for as
// they are built (their extension buttons, the child windows' menu) from the base style the
// first time they are drawn or looked at. Every icon draws exactly as the base style's own.
class WhenDrawnIconStyle : public QProxyStyle {
 public:
  explicit WhenDrawnIconStyle(QStyle* base = nullptr);
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes WhenDrawnIconStyle, over the application's own style, the application's style. Call
// once, after the QApplication is made and before any widget.
void useIconsWhenDrawn();

// A command's icon: the desktop icon theme's icon of the standard name `themeName` (none when
// empty) where the theme has one, else the PNG image `ownFile`. Nothing is looked up or read
// until the icon is first drawn or asked for its sizes.
QIcon CommandIcon(const QString& themeName, const QString& ownFile);

}  // namespace zv
