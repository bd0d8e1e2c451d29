/*
 * Checks that the main window's seven toolbar buttons follow an availability state held outside
 * the window. The test changes that state through free functions, then reads the buttons and
 * records the commands the window signals.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "shell/MDIForm1.h"

using namespace zv;

namespace {

TEST(MDIForm1Toolbar, SevenButtonsFollowTheAvailabilityState) {
  // The state is shared by the whole process, so a command left available earlier would break the
  // disabled checks below.
  DisableToolbar();
  {
    // The inner scope destroys the window before the closing checks, which expect the registry to
    // have dropped its MDI area.
    MDIForm1 main;
    EXPECT_EQ(WindowRegistry::instance().mdiArea(), main.MdiArea);
    ASSERT_EQ(main.Toolbar1->actions().size(), 7);
    // The tooltips name the keys; the captions are the menus' (the buttons show pictures alone).
    const QStringList tips = {"Print. (Ctrl+P)",  "Copy graphics or text to clipboard. (Ctrl+C)",
                              "Topic notes.",     "Show calculations.",
                              "Show graph.",      "Scale Down (Ctrl+-)",
                              "Scale Up (Ctrl++)"};
    EXPECT_EQ(main.Toolbar1->toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(main.ToolbarButtons[i]->toolTip(), tips[i]);
      EXPECT_EQ(main.ToolbarButtons[i]->text(),
                QString::fromUtf8(CommandRowOf(MainToolbarCommands[i]).caption));
      EXPECT_FALSE(main.ToolbarButtons[i]->isEnabled());
    }

    QList<CommandId> clicked;
    QObject::connect(&main, &MDIForm1::toolbarButtonClicked, [&](CommandId command) { clicked << command; });
    main.ToolbarButtons[0]->trigger();  // unavailable: no command
    SetCommandAvailable(zv::CommandId::Print, true);
    SetCommandAvailable(zv::CommandId::ScaleUp, true);
    EXPECT_TRUE(main.ToolbarButtons[0]->isEnabled());
    EXPECT_TRUE(main.ToolbarButtons[6]->isEnabled());
    main.ToolbarButtons[0]->trigger();
    // carryOut obeys the same availability as the buttons: Calculations signals nothing, while
    // ScaleUp signals without its button being triggered.
    main.carryOut(zv::CommandId::Calculations);  // unavailable
    main.carryOut(zv::CommandId::ScaleUp);
    // Four attempts leave two entries, in order: the first Print trigger and Calculations were
    // unavailable.
    EXPECT_EQ(clicked, QList<CommandId>({CommandId::Print, CommandId::ScaleUp}));

    DisableToolbar();
    for (QAction* action : main.ToolbarButtons) EXPECT_FALSE(action->isEnabled());
  }
  // The state outlives the main window.
  EXPECT_EQ(WindowRegistry::instance().mdiArea(), nullptr);
  SetCommandAvailable(zv::CommandId::CopyPage, true);
  EXPECT_TRUE(CommandAvailable(zv::CommandId::CopyPage));
  // Clears CopyPage again so that it doesn't carry over into later tests.
  DisableToolbar();
}

}  // namespace
