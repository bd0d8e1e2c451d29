#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "platform/StyleIcon.h"

namespace {

// `icon` draws every size, mode and state exactly as `expected`.
void expectDrawnAlike(const QIcon& icon, const QIcon& expected) {
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    for (int side : {8, 16, 20, 24, 32, 48, 128, 200}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", size " << side);
      const QSize size(side, side);
      EXPECT_EQ(icon.actualSize(size, mode), expected.actualSize(size, mode));
      EXPECT_EQ(icon.actualSize(size, mode, QIcon::On), expected.actualSize(size, mode, QIcon::On));
      EXPECT_EQ(icon.availableSizes(mode), expected.availableSizes(mode));
      EXPECT_EQ(icon.availableSizes(mode, QIcon::On), expected.availableSizes(mode, QIcon::On));
      EXPECT_EQ(icon.pixmap(size, mode, QIcon::On).toImage(),
                expected.pixmap(size, mode, QIcon::On).toImage());
      EXPECT_EQ(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
    }
  }
  EXPECT_EQ(icon.isNull(), expected.isNull());
}

// The toolbar buttons' icons, read from the image files when drawn, draw every size and mode
// exactly as the base style's own icon.
TEST(StyleIconTest, DrawsAsTheStylesOwnIcon) {
  auto style = std::make_unique<zv::WhenDrawnIconStyle>();
  const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogSaveButton,
                                          QStyle::SP_FileDialogContentsView,
                                          QStyle::SP_FileDialogInfoView,
                                          QStyle::SP_FileDialogDetailedView,
                                          QStyle::SP_DesktopIcon,
                                          QStyle::SP_ArrowDown,
                                          QStyle::SP_ArrowUp,
                                          QStyle::SP_ArrowBack,
                                          QStyle::SP_ArrowForward,
                                          QStyle::SP_DirHomeIcon,
                                          QStyle::SP_TitleBarMenuButton,
                                          QStyle::SP_TrashIcon /* not listed: the style's own */};
  for (QStyle::StandardPixmap which : icons) {
    SCOPED_TRACE(testing::Message() << "icon " << which);
    const QIcon icon = style->standardIcon(which);
    expectDrawnAlike(icon, style->baseStyle()->standardIcon(which));
    EXPECT_FALSE(icon.isNull());
  }
}

// The application style's icons, asked as toolbars, menu bars and child windows ask while they
// are built, draw exactly as the base style's own; so do those it passes straight on.
TEST(StyleIconTest, StyleGivesTheBaseStylesIcons) {
  auto style = std::make_unique<zv::WhenDrawnIconStyle>();
  QWidget widget;
  QStyleOption plain;
  plain.initFrom(&widget);
  const QStyle::StandardPixmap icons[] = {QStyle::SP_TitleBarMenuButton,
                                          QStyle::SP_TitleBarMinButton,
                                          QStyle::SP_TitleBarMaxButton,
                                          QStyle::SP_TitleBarCloseButton,
                                          QStyle::SP_TitleBarNormalButton,
                                          QStyle::SP_ToolBarHorizontalExtensionButton,
                                          QStyle::SP_ToolBarVerticalExtensionButton,
                                          QStyle::SP_ArrowBack,
                                          QStyle::SP_DirHomeIcon,
                                          QStyle::SP_TrashIcon};
  QStyle* base = style->baseStyle();
  for (QStyle::StandardPixmap which : icons) {
    SCOPED_TRACE(testing::Message() << "icon " << which);
    {
      SCOPED_TRACE("no option, no widget");
      expectDrawnAlike(style->standardIcon(which), base->standardIcon(which));
    }
    {
      SCOPED_TRACE("for a widget");
      expectDrawnAlike(style->standardIcon(which, nullptr, &widget),
                       base->standardIcon(which, nullptr, &widget));
    }
    {
      SCOPED_TRACE("with a plain option");
      expectDrawnAlike(style->standardIcon(which, &plain), base->standardIcon(which, &plain));
    }
  }
  // An icon kept for later, used once its widget is gone.
  auto gone = std::make_unique<QWidget>();
  const QIcon icon = style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, gone.get());
  gone.reset();
  expectDrawnAlike(icon, base->standardIcon(QStyle::SP_TitleBarCloseButton));
}

// A command's icon comes from the desktop's icon theme where the theme has its standard name,
// else from our own file; neither is looked up nor read before the icon is drawn.
TEST(StyleIconTest, CommandIconTakesTheThemesIconElseOurOwnWhenDrawn) {
  QTemporaryDir dir;
  const auto square = [](QColor colour) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
  };
  // A theme with a printer icon only.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("test-theme/24x24/actions")));
  QFile index(dir.filePath(QStringLiteral("test-theme/index.theme")));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=test-theme\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\n");
  index.close();
  ASSERT_TRUE(
      square(Qt::red).save(dir.filePath(QStringLiteral("test-theme/24x24/actions/document-print.png"))));
  const QString own = dir.filePath(QStringLiteral("own.png"));

  const QStringList paths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  const QIcon print = zv::CommandIcon(QStringLiteral("document-print"), own);
  const QIcon notes = zv::CommandIcon(QString(), own);
  const QIcon copy = zv::CommandIcon(QStringLiteral("edit-copy"), own);
  const QIcon unthemed = zv::CommandIcon(QStringLiteral("document-print"), own);
  // Our own file is written only now, after the icons were made: they read it when drawn.
  ASSERT_TRUE(square(Qt::blue).save(own));
  QIcon::setThemeSearchPaths({dir.path()});
  QIcon::setThemeName(QStringLiteral("test-theme"));
  const QSize size(24, 24);
  EXPECT_EQ(print.pixmap(size).toImage().pixelColor(12, 12), QColor(Qt::red));
  EXPECT_EQ(notes.pixmap(size).toImage().pixelColor(12, 12), QColor(Qt::blue));
  EXPECT_EQ(copy.pixmap(size).toImage().pixelColor(12, 12), QColor(Qt::blue));  // not in the theme
  QIcon::setThemeName(QString());
  EXPECT_EQ(unthemed.pixmap(size).toImage().pixelColor(12, 12), QColor(Qt::blue));  // no theme at all
  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(theme);
}

}  // namespace
