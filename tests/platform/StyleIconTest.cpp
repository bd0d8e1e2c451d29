#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/StyleIcon.h"

namespace {

// The icon read when drawn draws every size and mode exactly as the style's own icon.
TEST(StyleIconTest, DrawsAsTheStylesOwnIcon) {
  QWidget widget;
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
                                          QStyle::SP_TrashIcon /* not listed: the style's own */};
  for (QStyle::StandardPixmap which : icons) {
    const QIcon expected = widget.style()->standardIcon(which);
    const QIcon icon = zv::standardIconWhenDrawn(widget, which);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      for (int side : {8, 16, 20, 24, 32, 48, 128, 200}) {
        SCOPED_TRACE(testing::Message() << "icon " << which << ", mode " << mode << ", size " << side);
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
    EXPECT_FALSE(icon.isNull());
  }
}

}  // namespace
