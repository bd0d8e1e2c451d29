// A topic window's size on screen in the real main window: scaled while maximised, it comes back
// at the size of its new step with its page laid out for it, neither cut nor short; given a size
// larger than the main window's area, it takes the area and shows its page smaller, its inputs in
// view, and maximised its page is never smaller than that.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <functional>
#include <string>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "shell/MathsTreeIndex.h"
#include "topics/arithmetic/Fractions.h"

namespace {

using zv::Fractions;
using zvtest::ProperAndImproperFractionsNode;

using zv::CommandId;

std::string text(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class WindowGeometryTest : public zvtest::StartedMainWindowTest {
 protected:
  Fractions& openFractions() {
    zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(ProperAndImproperFractionsNode));
    QCoreApplication::processEvents();
    Fractions* window = zv::WindowRegistry::instance().find<Fractions>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  static void settle() { QCoreApplication::processEvents(); }
  // The page and its inputs lie whole within the window, the page at its laid-out size.
  static void expectLaidOutForItsSize(Fractions& window) {
    EXPECT_EQ(window.Picture1->magnification(), 1);
    EXPECT_TRUE(window.rect().contains(window.Picture1->geometry()))
        << text(window.Picture1->geometry()) << " in " << text(window.rect());
    EXPECT_TRUE(window.rect().contains(window.Panel3D1->geometry()))
        << text(window.Panel3D1->geometry()) << " in " << text(window.rect());
  }
};

// Scale Up or Down while maximised, then restored: the window takes the size the step gives, as
// though it had been scaled in its place, and its page is laid out for it.
TEST_F(WindowGeometryTest, ScaledWhileMaximisedTheRestoredWindowHasItsStepsSize) {
  Fractions& window = openFractions();
  QMdiSubWindow& frame = *window.subWindow();
  const QSize normal = frame.size();
  const QSize normalPage = window.Picture1->picture().pixelSize();
  zv::ToolbarCommand(CommandId::ScaleUp);
  const QSize scaledUp = frame.size();
  const QSize scaledUpPage = window.Picture1->picture().pixelSize();
  zv::ToolbarCommand(CommandId::ScaleDown);
  ASSERT_EQ(frame.size(), normal);
  ASSERT_NE(scaledUp, normal);

  const struct {
    const char* name;
    CommandId command;
    QSize frame, page;
  } cases[] = {
      {"scaled up", CommandId::ScaleUp, scaledUp, scaledUpPage},
      {"scaled down", CommandId::ScaleDown, normal, normalPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame.showMaximized();
    settle();
    zv::ToolbarCommand(c.command);
    settle();
    frame.showNormal();
    settle();
    EXPECT_EQ(frame.size(), c.frame);
    EXPECT_EQ(window.Picture1->picture().pixelSize(), c.page);
    expectLaidOutForItsSize(window);
    // The frame dragged back to that size changes nothing.
    frame.resize(c.frame);
    settle();
    expectLaidOutForItsSize(window);
  }
}

// The main window at a desktop scale of 2 on a 1920x1080 screen: 960x540 to the program.
class SmallMainWindowTest : public WindowGeometryTest {
 protected:
  QSize mainSize() const override { return {960, 540}; }
};

TEST_F(SmallMainWindowTest, ATopicWindowLargerThanTheAreaTakesTheAreaAndShowsItsInputs) {
  Fractions& window = openFractions();
  QMdiArea& area = *main_->MdiArea;
  QMdiSubWindow& frame = *window.subWindow();
  settle();
  EXPECT_TRUE(area.viewport()->rect().contains(frame.geometry()))
      << text(frame.geometry()) << " in " << text(area.viewport()->rect());
  EXPECT_FALSE(area.verticalScrollBar()->isVisible());
  EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
  // The page is laid out at the window's first size and shown smaller, whole, inputs below it.
  const double normal = window.Picture1->magnification();
  EXPECT_LT(normal, 1);
  EXPECT_EQ(window.widthTwips(), zv::DefaultTopicWidth);
  for (QWidget* control :
       {static_cast<QWidget*>(window.Picture1), static_cast<QWidget*>(&window.SelectButton(0)),
        static_cast<QWidget*>(&window.InputLabel(0))}) {
    const QRect inArea(control->mapTo(area.viewport(), QPoint()), control->size());
    EXPECT_TRUE(area.viewport()->rect().contains(inArea))
        << control->objectName().toStdString() << " " << text(inArea);
  }
  // Maximised, the page is not smaller than in its window; restored, it is as it was.
  frame.showMaximized();
  settle();
  EXPECT_GE(window.Picture1->magnification(), normal);
  frame.showNormal();
  settle();
  EXPECT_EQ(window.Picture1->magnification(), normal);
  EXPECT_TRUE(area.viewport()->rect().contains(frame.geometry())) << text(frame.geometry());
}

// Fitted to the area, the window shows its page smaller, a band left beside it: the caption
// panel stands there, whole within the window, from the page's top to its foot, so that neither
// the caption nor a grey band is all the learner sees right of the page; maximised, the page is
// larger and the caption panel again fills the band beside it.
TEST_F(SmallMainWindowTest, AFittedTopicWindowShowsItsCaptionPanelBesideItsPage) {
  Fractions& window = openFractions();
  QMdiSubWindow& frame = *window.subWindow();
  settle();
  ASSERT_LT(window.Picture1->magnification(), 1);  // fitted
  const struct {
    const char* name;
    std::function<void()> show;
  } states[] = {{"fitted", [] {}}, {"maximised", [&frame] { frame.showMaximized(); }}, {"restored", [&frame] {
                                                                                          frame.showNormal();
                                                                                        }}};
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    state.show();
    settle();
    const QRect page = window.Picture1->geometry();
    const QRect caption = window.SSPanel1->geometry();
    EXPECT_TRUE(window.SSPanel1->isVisible());
    EXPECT_EQ(window.SSPanel1->text(), window.caption());
    EXPECT_TRUE(window.rect().contains(caption)) << text(caption) << " in " << text(window.rect());
    EXPECT_GT(caption.left(), page.right()) << text(caption) << " beside " << text(page);
    EXPECT_LE(caption.left() - page.right(), 11) << text(caption) << " beside " << text(page);
    EXPECT_LE(window.width() - caption.right(), 11) << text(caption) << " in " << text(window.rect());
    EXPECT_EQ(caption.top(), page.top());
    EXPECT_EQ(caption.bottom(), page.bottom());
  }
}

}  // namespace
