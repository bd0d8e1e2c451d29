#include "shell/MDIForm1.h"

#include <QAction>
#include <QMdiArea>
#include <QStyle>
#include <QToolBar>

#include "framework/ToolbarState.h"
#include "platform/WindowRegistry.h"

namespace zv {

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  MdiArea = new QMdiArea(this);
  setCentralWidget(MdiArea);
  WindowRegistry::instance().setMdiArea(MdiArea);

  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  struct ButtonSpec {
    const char* tip;
    QStyle::StandardPixmap icon;
  };
  const ButtonSpec specs[7] = {
      {"Print.", QStyle::SP_DialogSaveButton},
      {"Copy graphics or text to clipboard.", QStyle::SP_FileDialogContentsView},
      {"Topic notes.", QStyle::SP_FileDialogInfoView},
      {"Show calculations.", QStyle::SP_FileDialogDetailedView},
      {"Show graph.", QStyle::SP_DesktopIcon},
      {"Scale Down", QStyle::SP_ArrowDown},
      {"Scale Up", QStyle::SP_ArrowUp},
  };
  for (int i = 0; i < 7; ++i) {
    QAction* action = Toolbar1->addAction(style()->standardIcon(specs[i].icon), QString());
    action->setToolTip(QString::fromLatin1(specs[i].tip));
    const auto button = static_cast<int16_t>(i + 1);
    connect(action, &QAction::triggered, this, [this, button] { Toolbar1_ButtonClick(button); });
    ToolbarButtons[static_cast<std::size_t>(i)] = action;
  }
  AttachToolbarButtons(ToolbarButtons);
}

MDIForm1::~MDIForm1() {
  AttachToolbarButtons({});
  if (WindowRegistry::instance().mdiArea() == MdiArea) WindowRegistry::instance().setMdiArea(nullptr);
}

void MDIForm1::Toolbar1_ButtonClick(int16_t button) {
  // An unavailable button never runs its command.
  if (button < 1 || button > 7 || !ToolbarButtonAvailable(button)) return;
  emit toolbarButtonClicked(button);
}

}  // namespace zv
