// Every control of every window within the learner's reach, in the real main window with the
// real registrations: the main window opens on the whole screen, its area scrolls to a window
// that reaches past it, a window that fixes its size fixes its inside, a window opens where it
// fits, closing a window gives the activation back to the window used before it, and the chart
// command brings the chart in front.
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "framework/InputForm.h"
#include "framework/Plotform.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/SponsorWebSite.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"

namespace {

using zv::Form;
using zv::FormWindow;
using zv::WindowRegistry;
using zvtest::AdditionOfFractionsNode;
using zvtest::FirstQuizNode;
using zvtest::MovingAverageNode;

std::string text(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QString nameOf(const QMdiSubWindow* sub) { return sub ? zv::FormName(FormWindow::framedBy(sub)) : "none"; }

// The part of the window's inside its frame shows: the whole inside, or, where the area has
// not the room for it, the view that scrolls over it.
QWidget& shownPart(FormWindow& window) {
  auto* scroller = qobject_cast<QScrollArea*>(window.subWindow()->widget());
  return scroller ? *scroller->viewport() : static_cast<QWidget&>(window);
}
// Where the area has the room for the window and its frame, the frame shows the whole inside,
// with no scroll bar.
void expectWholeWhereItFits(FormWindow& window) {
  const QSize whole = window.size().grownBy(window.subWindow()->contentsMargins());
  const QSize room = window.subWindow()->mdiArea()->viewport()->size();
  if (whole.width() <= room.width() && whole.height() <= room.height()) {
    EXPECT_EQ(shownPart(window).size(), window.size());
  }
}
// Whether the frame shows every part of the inside, or scrolls to it.
bool reachesTheWholeInside(FormWindow& window) {
  auto* scroller = qobject_cast<QScrollArea*>(window.subWindow()->widget());
  if (!scroller) return true;
  const QSize shown = scroller->viewport()->size();
  return shown.width() + scroller->horizontalScrollBar()->maximum() >= window.width() &&
         shown.height() + scroller->verticalScrollBar()->maximum() >= window.height();
}

// An editor's window name and its item of the Editors menu.
struct EditorItem {
  const char* name;
  zv::CommandId command;
};

struct MainSize {
  const char* name;
  QSize size;
};

// The main window at one of the sizes a learner's screen gives it, after its start-up.
class WindowReachTest : public zvtest::StartedMainWindowTest, public ::testing::WithParamInterface<MainSize> {
 protected:
  void SetUp() override {
    StartedMainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    main_->activateWindow();
    QCoreApplication::processEvents();
  }
  QSize mainSize() const override { return GetParam().size; }
  QMdiArea& area() const { return *main_->MdiArea; }
  // The window opened as the Editors menu opens an editor: shown, created first if need be,
  // brought to the front, and the sponsor window put back behind.
  static FormWindow* open(const QString& name) {
    FormWindow* window = zv::OpenWindow(name);
    if (!window) return nullptr;
    zv::CurrentForm = window;
    window->bringToFront();
    zv::FitSponsorWindow();
    QCoreApplication::processEvents();
    return window;
  }
  static FormWindow* loadedWindow(const QString& name) {
    for (FormWindow* window : WindowRegistry::instance().loaded())
      if (zv::FormName(window) == name) return window;
    return nullptr;
  }
  // The editor a learner opens from the Editors menu, as loaded; null if none was.
  FormWindow* openFromEditorsMenu(const EditorItem& editor) const {
    main_->carryOut(editor.command);
    QCoreApplication::processEvents();
    return loadedWindow(QString::fromLatin1(editor.name));
  }
  // A node of the contents tree clicked.
  static FormWindow* openNode(int node) {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    return zv::CurrentForm.peek();
  }
  // What scrolling the area can bring into view, in its viewport's coordinates.
  QRect reachable() const {
    const QScrollBar* h = area().horizontalScrollBar();
    const QScrollBar* v = area().verticalScrollBar();
    const bool across = area().horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool down = area().verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    return area().viewport()->rect().adjusted(
        across ? h->minimum() - h->value() : 0, down ? v->minimum() - v->value() : 0,
        across ? h->maximum() - h->value() : 0, down ? v->maximum() - v->value() : 0);
  }
  // Controls laid out on purpose past their window's inside at its opening size: a topic
  // window's caption panel, beyond the right edge until the window is made wider, and the
  // chart window's chart and the picture under it, as wide as the window less 100 twips
  // (a pixel or two more than its inside).
  static bool placedPastTheInside(const FormWindow& window, const QString& control) {
    if (control == QLatin1String("SSPanel1"))
      return zv::RegisteredKind(zv::FormName(&window)) == zv::WindowKind::Topic;
    return zv::FormName(&window) == QLatin1String("Plotform") &&
           (control == QLatin1String("MSChart1") || control == QLatin1String("Picture1"));
  }
  // The part of the window's inside shown lies within its frame, and each control it shows lies
  // within the inside and within what the area shows or scrolls to, or what the window's own
  // scrolling reaches.
  void expectWithinReach(FormWindow& window) const {
    QMdiSubWindow* frame = window.subWindow();
    ASSERT_NE(frame, nullptr);
    const QWidget& part = shownPart(window);
    const QRect shown(part.mapTo(frame, QPoint()), part.size());
    EXPECT_TRUE(frame->contentsRect().contains(shown))
        << "inside " << text(shown) << " frame " << text(frame->contentsRect());
    const QRect reach = reachable();
    const bool scrolled = part.size() != window.size();
    EXPECT_TRUE(reachesTheWholeInside(window));
    if (scrolled) {
      const QRect partInArea(part.mapTo(area().viewport(), QPoint()), part.size());
      EXPECT_TRUE(reach.contains(partInArea)) << text(partInArea) << " out of reach " << text(reach);
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisibleTo(&window) ||
          control->size().isEmpty() || placedPastTheInside(window, name))
        continue;
      const QRect inWindow(control->mapTo(&window, QPoint()), control->size());
      const QRect inArea(control->mapTo(area().viewport(), QPoint()), control->size());
      EXPECT_TRUE(window.rect().contains(inWindow))
          << name.toStdString() << " " << text(inWindow) << " outside the inside " << text(window.rect());
      if (!scrolled) {
        EXPECT_TRUE(reach.contains(inArea))
            << name.toStdString() << " " << text(inArea) << " out of reach " << text(reach);
      }
    }
  }
  // The frame lies whole within what the area shows.
  void expectInView(const FormWindow& window) const {
    const QRect place = window.subWindow()->geometry();
    EXPECT_TRUE(area().viewport()->rect().contains(place))
        << text(place) << " in the view " << text(area().viewport()->rect());
  }
  QMdiSubWindow* active() const { return area().activeSubWindow(); }
};

// Every window the shell registers, topic windows and the others, opened in turn: each control
// it shows can be reached.
TEST_P(WindowReachTest, EveryControlOfEveryRegisteredWindowIsWithinReach) {
  const QStringList names = zv::RegisteredWindowNames();
  ASSERT_GT(names.size(), 40);
  zv::MessageBoxRecorder boxes;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    FormWindow* window = open(name);
    ASSERT_NE(window, nullptr);
    expectWithinReach(*window);
    WindowRegistry::instance().unload(window);
    zv::test::RunPostedEvents();
  }
}

// At start-up nothing reaches past the area, so it shows no scroll bar; the editors that do (at
// 1024 x 768) are scrolled to, their far corner and their near one alike.
TEST_P(WindowReachTest, TheAreaScrollsToAWindowThatReachesPastIt) {
  const QScrollBar& across = *area().horizontalScrollBar();
  const QScrollBar& down = *area().verticalScrollBar();
  EXPECT_EQ(across.maximum(), across.minimum());
  EXPECT_EQ(down.maximum(), down.minimum());
  const EditorItem editors[] = {{"Programming", zv::CommandId::Workbench},
                                {"GraphEditor", zv::CommandId::GraphEditor},
                                {"StatsEditor", zv::CommandId::StatsEditor}};
  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.name);
    FormWindow* window = openFromEditorsMenu(editor);
    ASSERT_NE(window, nullptr);
    const QRect view = area().viewport()->rect();
    for (bool farEnd : {true, false}) {
      area().horizontalScrollBar()->setValue(farEnd ? across.maximum() : across.minimum());
      area().verticalScrollBar()->setValue(farEnd ? down.maximum() : down.minimum());
      const QRect place = window->subWindow()->geometry();
      if (farEnd) {
        EXPECT_LE(place.right(), view.right()) << text(place);
        EXPECT_LE(place.bottom(), view.bottom()) << text(place);
      } else {
        EXPECT_GE(place.left(), 0) << text(place);
        EXPECT_GE(place.top(), 0) << text(place);
      }
    }
    window->requestClose();
  }
}

// The quiz opened from the contents tree beside a topic window lies whole in view, and so does
// a window that places itself lower and further right than the area reaches.
TEST_P(WindowReachTest, AWindowOpensWhereItFitsInTheArea) {
  openNode(AdditionOfFractionsNode);
  FormWindow* quiz = openNode(FirstQuizNode + 5);
  ASSERT_NE(quiz, nullptr);
  ASSERT_EQ(zv::FormName(quiz), "AssessmentMaths");
  expectInView(*quiz);

  FormWindow* editor = open(QStringLiteral("EquationEditor"));
  ASSERT_NE(editor, nullptr);
  const QSize view = area().viewport()->size();
  editor->moveTwips(zv::pixelsToTwips(view.width() - 100), zv::pixelsToTwips(view.height() - 100));
  expectInView(*editor);
}

// The Contents menu brings the contents window back where the learner left it, however often,
// in front and active, and moves no window behind it.
TEST_P(WindowReachTest, TheContentsMenuBringsTheContentsWindowBackWhereItWas) {
  FormWindow* topic = openNode(AdditionOfFractionsNode);
  ASSERT_NE(topic, nullptr);
  zv::MathsTreeIndex& contents = Form<zv::MathsTreeIndex>();
  const QPoint dragged(40, 30);
  contents.subWindow()->move(dragged);
  topic->bringToFront();
  QCoreApplication::processEvents();
  const QPoint topicPlace = topic->subWindow()->pos();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    main_->ContentsMenu_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(contents.subWindow()->pos(), dragged);
    EXPECT_EQ(active(), contents.subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_EQ(topic->subWindow()->pos(), topicPlace);
    topic->bringToFront();  // the learner goes back to the topic
    QCoreApplication::processEvents();
  }
}

// A contents window closed and then loaded unseen by Back (or Forward) is shown by the Contents
// menu where it stood at start-up, the area's top left, as one made afresh by the menu itself:
// placed by the area instead, it stood in the area's far corner, half over the topic.
TEST_P(WindowReachTest, TheContentsMenuShowsAContentsWindowLoadedUnseenAtTheTopLeft) {
  openNode(AdditionOfFractionsNode);
  WindowRegistry::instance().unload<zv::MathsTreeIndex>();
  main_->SearchBack_Click();
  QCoreApplication::processEvents();
  ASSERT_NE(WindowRegistry::instance().find<zv::MathsTreeIndex>(), nullptr);  // loaded, not shown
  main_->ContentsMenu_Click();
  QCoreApplication::processEvents();
  zv::MathsTreeIndex& contents = Form<zv::MathsTreeIndex>();
  ASSERT_TRUE(contents.isShown());
  EXPECT_EQ(contents.subWindow()->pos(), QPoint(0, 0)) << text(contents.subWindow()->geometry());
  EXPECT_EQ(active(), contents.subWindow()) << "active: " << nameOf(active()).toStdString();
}

// Opened over a topic, the quiz takes the top left corner as a topic window does, and the
// expression editor stands centred across the area a fifth of the way down, where it places
// itself: neither in the area's far corner, and both wholly in view.
TEST_P(WindowReachTest, TheQuizAndTheExpressionEditorOpenWhereALearnerLooks) {
  openNode(AdditionOfFractionsNode);
  FormWindow* quiz = openNode(FirstQuizNode + 5);
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->subWindow()->pos(), QPoint(0, 0));
  expectInView(*quiz);

  FormWindow* editor = openFromEditorsMenu({"EquationEditor", zv::CommandId::EquationEditor});
  ASSERT_NE(editor, nullptr);
  expectInView(*editor);
  const QRect place = editor->subWindow()->geometry();
  const QRect view = area().viewport()->rect();
  EXPECT_LE(std::abs(place.center().x() - view.center().x()), view.width() / 10) << text(place);
  EXPECT_LE(place.top(), view.height() / 4) << text(place);
}

// A quiz entry of the search list, clicked as a learner clicks it, opens the quiz as the active
// window holding the keyboard (F1 then gives the quiz's help, not the contents window's): the
// first time, and with a quiz already open.
TEST_P(WindowReachTest, AQuizOpenedFromTheSearchListIsTheActiveWindow) {
  zv::MathsTreeIndex::SetIndexFolder(QStringLiteral(ZV_SOURCE_DIR "/resources"));
  zv::MathsTreeIndex::ForgetIndex();
  WindowRegistry::instance().unload<zv::MathsTreeIndex>();
  main_->ContentsMenu_Click();
  QCoreApplication::processEvents();
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  for (const char* entry : {"Gradient - Self", "Lowest Common Multiple - Self"}) {
    SCOPED_TRACE(entry);
    index.Text1->setFocus();
    index.Text1->setText(QString::fromLatin1(entry));
    ASSERT_EQ(index.List1->count(), 1);
    const QRect row = index.List1->visualItemRect(index.List1->item(0));
    QTest::mouseClick(index.List1->viewport(), Qt::LeftButton, {}, row.center());
    QCoreApplication::processEvents();
    FormWindow* quiz = loadedWindow(QStringLiteral("AssessmentMaths"));
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(active(), quiz->subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_TRUE(quiz->isAncestorOf(QApplication::focusWidget()));
  }
  zv::MathsTreeIndex::SetIndexFolder(QString());
  zv::MathsTreeIndex::ForgetIndex();
}

// An editor opened from the Editors menu lies within the area where it fits, across and down,
// its close button clear of the scroll bar its height brings; taller than the area, it opens at
// the area's top and the area scrolls to its foot.
TEST_P(WindowReachTest, AnEditorOpensWithinTheAreaClearOfItsScrollBar) {
  const EditorItem editors[] = {{"GraphEditor", zv::CommandId::GraphEditor},
                                {"Programming", zv::CommandId::Workbench},
                                {"StatsEditor", zv::CommandId::StatsEditor},
                                {"AlgebraEditor", zv::CommandId::AlgebraEditor}};
  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.name);
    FormWindow* window = openFromEditorsMenu(editor);
    ASSERT_NE(window, nullptr);
    const QRect place = window->subWindow()->geometry();
    const QRect view = area().viewport()->rect();
    EXPECT_GE(place.left(), 0) << text(place);
    EXPECT_GE(place.top(), 0) << text(place);
    if (place.width() <= view.width()) {
      EXPECT_LE(place.right(), view.right()) << text(place) << text(view);
    }
    if (place.height() <= view.height()) {
      EXPECT_LE(place.bottom(), view.bottom()) << text(place) << text(view);
    }
    window->requestClose();
    QCoreApplication::processEvents();
  }
}

// After a window closes, the window the learner used last before it becomes the active one,
// with its own toolbar: an editor, the workbench or the contents window closed over a topic
// gives the topic back, never the contents window or the sponsors' page.
TEST_P(WindowReachTest, ClosingAWindowActivatesTheOneUsedBeforeIt) {
  const struct {
    const char* name;
    std::function<FormWindow*()> openOver;
  } closings[] = {
      {"graph editor", [] { return open(QStringLiteral("GraphEditor")); }},
      {"workbench", [] { return open(QStringLiteral("Programming")); }},
      {"contents window",
       [this] {
         main_->ContentsMenu_Click();
         return static_cast<FormWindow*>(&Form<zv::MathsTreeIndex>());
       }},
  };
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.name);
    FormWindow* topic = openNode(AdditionOfFractionsNode);
    ASSERT_NE(topic, nullptr);
    FormWindow* over = closing.openOver();
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(active(), over->subWindow());
    ASSERT_FALSE(main_->ToolbarButtons[2]->isEnabled());  // notes: none of these windows has them

    over->subWindow()->close();  // its close button
    QCoreApplication::processEvents();
    EXPECT_EQ(active(), topic->subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_EQ(area().subWindowList(QMdiArea::StackingOrder).constLast(), topic->subWindow());
    EXPECT_TRUE(zv::CurrentForm.is(topic));
    EXPECT_TRUE(main_->ToolbarButtons[0]->isEnabled());  // print and notes, as the topic offers them
    EXPECT_TRUE(main_->ToolbarButtons[2]->isEnabled());
  }
}

// The chart command brings the chart in front of the topic that covered it.
TEST_P(WindowReachTest, TheChartCommandBringsTheChartInFront) {
  FormWindow* topic = openNode(MovingAverageNode);
  ASSERT_NE(topic, nullptr);
  ASSERT_EQ(zv::FormName(topic), "DataAnalysis");
  ASSERT_TRUE(zv::CommandAvailable(zv::CommandId::Graph));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    main_->carryOut(zv::CommandId::Graph);
    QCoreApplication::processEvents();
    zv::Plotform* chart = WindowRegistry::instance().find<zv::Plotform>();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isShown());
    EXPECT_EQ(active(), chart->subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_EQ(area().subWindowList(QMdiArea::StackingOrder).constLast(), chart->subWindow());
    topic->bringToFront();  // the learner clicks the topic: it covers the chart
    QCoreApplication::processEvents();
    ASSERT_EQ(active(), topic->subWindow());
  }
}

// With the chart showing, an editor's close button closes the editor: the chart, activated in
// its place, keeps its topic's caption, and the Window menu names each window once.
TEST_P(WindowReachTest, AnEditorClosesOverTheChartWhichKeepsItsCaption) {
  FormWindow* topic = openNode(MovingAverageNode);
  ASSERT_NE(topic, nullptr);
  main_->carryOut(zv::CommandId::Graph);
  QCoreApplication::processEvents();
  zv::Plotform* chart = WindowRegistry::instance().find<zv::Plotform>();
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->caption(), topic->caption());
  for (const EditorItem& editor : {EditorItem{"GraphEditor", zv::CommandId::GraphEditor},
                                   EditorItem{"AlgebraEditor", zv::CommandId::AlgebraEditor}}) {
    SCOPED_TRACE(editor.name);
    FormWindow* window = openFromEditorsMenu(editor);
    ASSERT_NE(window, nullptr);
    const QString editorCaption = window->caption();
    window->subWindow()->close();  // its close button
    QCoreApplication::processEvents();
    zv::test::RunPostedEvents();
    EXPECT_EQ(loadedWindow(QString::fromLatin1(editor.name)), nullptr);
    EXPECT_EQ(active(), chart->subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_EQ(chart->caption(), topic->caption());
    emit main_->WinMenu->aboutToShow();
    QStringList listed;
    for (const QAction* item : main_->WinMenu->actions())
      if (item->isCheckable()) listed << item->text().section(QLatin1Char(' '), 1);
    int inView = 0;
    for (const QMdiSubWindow* sub : area().subWindowList()) inView += sub->isVisible() ? 1 : 0;
    EXPECT_EQ(listed.size(), inView) << listed.join(", ").toStdString();
    EXPECT_FALSE(listed.contains(editorCaption)) << listed.join(", ").toStdString();
  }
}

// Cascade Windows cascades the windows in view, each with its close button in the area's
// view, the wide editors opened last included.
TEST_P(WindowReachTest, ACascadeKeepsEveryCloseButtonInView) {
  openNode(MovingAverageNode);
  main_->carryOut(zv::CommandId::Graph);
  for (const EditorItem& editor : {EditorItem{"AlgebraEditor", zv::CommandId::AlgebraEditor},
                                   EditorItem{"StatsEditor", zv::CommandId::StatsEditor},
                                   EditorItem{"GraphEditor", zv::CommandId::GraphEditor}})
    ASSERT_NE(openFromEditorsMenu(editor), nullptr) << editor.name;
  main_->ContentsMenu_Click();
  main_->carryOut(zv::CommandId::CascadeWindows);
  QCoreApplication::processEvents();
  const QRect view = area().viewport()->rect();
  for (QMdiSubWindow* sub : area().subWindowList(QMdiArea::StackingOrder)) {
    if (!sub->isVisible() || sub->width() > view.width()) continue;
    SCOPED_TRACE(nameOf(sub).toStdString());
    const int title = sub->height() - sub->widget()->height();
    const QRect closeCorner(sub->geometry().topRight() - QPoint(title, 0), QSize(title, title));
    EXPECT_TRUE(view.contains(closeCorner)) << text(closeCorner) << " in the view " << text(view);
  }
}

// Each editor, the workbench and the quiz open wholly in the area's view, their title bars
// counted, under a window manager's title bar too; a window larger than the area is framed at
// the area's size and scrolls to every part of its inside.
TEST_P(WindowReachTest, EachEditorTheWorkbenchAndTheQuizOpenWhollyInView) {
  const EditorItem editors[] = {{"EquationEditor", zv::CommandId::EquationEditor},
                                {"GraphEditor", zv::CommandId::GraphEditor},
                                {"StatsEditor", zv::CommandId::StatsEditor},
                                {"AlgebraEditor", zv::CommandId::AlgebraEditor},
                                {"Programming", zv::CommandId::Workbench}};
  std::vector<FormWindow*> opened;
  for (const EditorItem& editor : editors) opened.push_back(openFromEditorsMenu(editor));
  opened.push_back(openNode(FirstQuizNode + 5));
  for (FormWindow* window : opened) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(zv::FormName(window).toStdString());
    expectInView(*window);
    EXPECT_TRUE(reachesTheWholeInside(*window));
    expectWholeWhereItFits(*window);
  }
}

// The input window opens wholly inside the area and clear of the left half of the page, where
// the page writes its heading and steps.
TEST_P(WindowReachTest, TheInputWindowOpensClearOfThePageHeadingAndSteps) {
  auto* topic = dynamic_cast<zv::TopicWindow*>(openNode(MovingAverageNode));
  ASSERT_NE(topic, nullptr);
  topic->SelectButton(0).click();
  QCoreApplication::processEvents();
  auto* input = WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(input->isVisible());
  const QRect place = input->frameGeometry();
  QWidget* page = topic->Picture1;
  const QRect steps(page->mapToGlobal(QPoint(0, 0)), QSize(page->width() / 2, page->height()));
  EXPECT_FALSE(place.intersects(steps)) << text(place) << " over " << text(steps);
  const QRect view(area().viewport()->mapToGlobal(QPoint(0, 0)), area().viewport()->size());
  EXPECT_TRUE(view.contains(place)) << text(place) << " in " << text(view);
  input->Cancel_Click();
}

// However the learner put the chart away, the chart command shows it again restored and in
// front, filled with the sub-topic's chart and its legend.
TEST_P(WindowReachTest, TheChartCommandShowsTheFilledChartHoweverItWasPutAway) {
  const struct {
    const char* name;
    std::function<void(zv::Plotform&)> putAway;
  } ways[] = {
      {"closed by its close button", [](zv::Plotform& chart) { chart.subWindow()->close(); }},
      {"minimised", [](zv::Plotform& chart) { chart.subWindow()->showMinimized(); }},
      {"covered by the topic", [](zv::Plotform&) { zv::CurrentForm.peek()->bringToFront(); }},
  };
  FormWindow* topic = openNode(MovingAverageNode);
  ASSERT_NE(topic, nullptr);
  ASSERT_EQ(zv::FormName(topic), "DataAnalysis");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    main_->carryOut(zv::CommandId::Graph);
    QCoreApplication::processEvents();
    zv::Plotform* shown = WindowRegistry::instance().find<zv::Plotform>();
    ASSERT_NE(shown, nullptr);
    way.putAway(*shown);
    QCoreApplication::processEvents();
    zv::test::RunPostedEvents();

    main_->carryOut(zv::CommandId::Graph);
    QCoreApplication::processEvents();
    zv::Plotform* chart = WindowRegistry::instance().find<zv::Plotform>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isShown());
    EXPECT_FALSE(chart->subWindow()->isMinimized());
    EXPECT_EQ(active(), chart->subWindow()) << "active: " << nameOf(active()).toStdString();
    EXPECT_EQ(area().subWindowList(QMdiArea::StackingOrder).constLast(), chart->subWindow());
    EXPECT_EQ(chart->MSChart1->columnCount(), 2);  // the weekly data and the moving average
    EXPECT_GT(chart->MSChart1->rowCount(), 1);
    EXPECT_EQ(chart->MSChart1->axisTitle(0), QStringLiteral("Weeks"));
    EXPECT_TRUE(chart->Picture1->picture().texts().contains(QStringLiteral("Weekly data")));
  }
}

// A window that fixes its size fixes its inside; its frame adds the title bar and borders, so
// nothing inside is cut off: the frame shows the whole inside where the area has the room, and
// scrolls to every part of it where it has not. The quiz shows its fourth answer and "New
// Values." whole.
TEST_P(WindowReachTest, AFixedWindowKeepsItsWholeInside) {
  const struct {
    const char* name;
    int width, height;  // twips
  } fixed[] = {{"AssessmentMaths", 11400, 6195}, {"EquationEditor", 9000, 5280},
               {"GraphEditor", 14235, 11025},    {"StatsEditor", 14910, 10665},
               {"AlgebraEditor", 13155, 8520},   {"Programming", 14235, 9705}};
  for (const auto& window : fixed) {
    SCOPED_TRACE(window.name);
    FormWindow* shown = open(QString::fromLatin1(window.name));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), QSize(zv::twipsToPixels(window.width), zv::twipsToPixels(window.height)));
    const QWidget& part = shownPart(*shown);
    const QRect inFrame(part.mapTo(shown->subWindow(), QPoint()), part.size());
    EXPECT_TRUE(shown->subWindow()->contentsRect().contains(inFrame)) << text(inFrame);
    EXPECT_TRUE(reachesTheWholeInside(*shown));
    EXPECT_GT(shown->subWindow()->height(), part.height());  // the title bar
  }
  FormWindow* quiz = loadedWindow(QStringLiteral("AssessmentMaths"));
  ASSERT_NE(quiz, nullptr);
  for (const char* name : {"SSOption1(3)", "NewVals"}) {
    SCOPED_TRACE(name);
    auto* control = quiz->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(quiz->rect().contains(QRect(control->mapTo(quiz, QPoint()), control->size())));
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, WindowReachTest,
                         ::testing::Values(MainSize{"Size1024x768", QSize(1024, 768)},
                                           MainSize{"Size1280x1024", QSize(1280, 1024)},
                                           // 1024 x 768 less a window manager's title bar
                                           MainSize{"Size1024x749", QSize(1024, 749)}),
                         zv::test::CaseName());

// The input window opened from a topic over the main window maximised as the program starts it
// lies wholly within the area and on the screen, in the area's bottom right corner, its own frame
// counted once the window manager has framed it: a window manager may leave a maximised window's
// borders off, so the main window's frame is no measure of the input window's.
class MaximisedMainWindowTest : public zvtest::StartedMainWindowTest {
 protected:
  bool openMaximised() const override { return true; }
};

TEST_F(MaximisedMainWindowTest, TheInputWindowLiesWhollyInTheAreaItsFrameIncluded) {
  const QRect screen = main_->screen()->availableGeometry();
  ASSERT_TRUE(QTest::qWaitFor([this, screen] { return main_->frameGeometry() == screen; }, 3000))
      << text(main_->frameGeometry()) << " on " << text(screen);
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(AdditionOfFractionsNode));
  QCoreApplication::processEvents();
  auto* topic = dynamic_cast<zv::TopicWindow*>(zv::CurrentForm.peek());
  ASSERT_NE(topic, nullptr);
  QTest::mouseClick(&topic->SelectButton(0), Qt::LeftButton);
  auto* input = WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(input));
  const QRect view(main_->MdiArea->viewport()->mapToGlobal(QPoint(0, 0)), main_->MdiArea->viewport()->size());
  const bool inCorner =
      QTest::qWaitFor([&] { return input->frameGeometry().bottomRight() == view.bottomRight(); }, 3000);
  const QRect place = input->frameGeometry();
  EXPECT_TRUE(inCorner) << text(place) << " in " << text(view);
  EXPECT_TRUE(view.contains(place)) << text(place) << " in " << text(view);
  EXPECT_TRUE(screen.contains(place)) << text(place) << " on " << text(screen);
  input->Cancel_Click();
}

// Each editor, the workbench and the quiz, opened over the main window maximised as the program
// starts it, lie wholly within the area and on the screen, their frames counted, and reach
// every part of their inside: a window larger than the area scrolls within a frame of the
// area's size. (Run on displays of two sizes under a window manager, whose title bar makes the
// area smaller than the screen's.)
TEST_F(MaximisedMainWindowTest, EachEditorTheWorkbenchAndTheQuizLieWhollyInTheArea) {
  const QRect screen = main_->screen()->availableGeometry();
  ASSERT_TRUE(QTest::qWaitFor([this, screen] { return main_->frameGeometry() == screen; }, 3000))
      << text(main_->frameGeometry()) << " on " << text(screen);
  const struct {
    const char* name;
    std::function<void()> open;
  } windows[] = {
      {"EquationEditor", [this] { main_->carryOut(zv::CommandId::EquationEditor); }},
      {"GraphEditor", [this] { main_->carryOut(zv::CommandId::GraphEditor); }},
      {"StatsEditor", [this] { main_->carryOut(zv::CommandId::StatsEditor); }},
      {"AlgebraEditor", [this] { main_->carryOut(zv::CommandId::AlgebraEditor); }},
      {"Programming", [this] { main_->carryOut(zv::CommandId::Workbench); }},
      {"AssessmentMaths",
       [] {
         zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
         index.TreeView1_NodeClick(index.Node(FirstQuizNode + 5));
       }},
  };
  const QRect view(main_->MdiArea->viewport()->mapToGlobal(QPoint(0, 0)), main_->MdiArea->viewport()->size());
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    window.open();
    QCoreApplication::processEvents();
    FormWindow* shown = nullptr;
    for (FormWindow* loaded : WindowRegistry::instance().loaded())
      if (zv::FormName(loaded) == QLatin1String(window.name)) shown = loaded;
    ASSERT_NE(shown, nullptr);
    const QMdiSubWindow* frame = shown->subWindow();
    ASSERT_NE(frame, nullptr);
    const QRect place(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    EXPECT_TRUE(view.contains(place)) << text(place) << " in " << text(view);
    EXPECT_TRUE(screen.contains(place)) << text(place) << " on " << text(screen);
    EXPECT_TRUE(reachesTheWholeInside(*shown));
    expectWholeWhereItFits(*shown);
  }
}

// The program opens its main window maximised on the whole available screen.
class MainWindowOnScreen : public zv::test::TopicWorldTest {};

TEST_F(MainWindowOnScreen, StartUpShowsTheMainWindowMaximisedOnTheScreen) {
  QTemporaryDir lockDir;
  {
    zv::MDIForm1 main;
    main.LockFolder = lockDir.path();
    main.resize(1024, 768);
    ASSERT_TRUE(main.MDIForm_Load());
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isMaximized());
    ASSERT_NE(main.screen(), nullptr);
    EXPECT_EQ(main.frameGeometry().size(), main.screen()->availableGeometry().size());
  }
}

}  // namespace
