// Every label, button and list item of every window a learner opens shows its whole text in the
// font it is drawn in, at the desktop's default font and at a large one, which every control then
// takes: the main window, each topic
// window at each of its sub-topics, the input window, the notes, calculations and chart, the
// editors, the workbench with its line keyboard and its program's boxes, the quiz, the trainer,
// the About window and the message boxes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "ProgramBoxes.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/StatsEditor.h"
#include "framework/FontGrowth.h"
#include "framework/InputForm.h"
#include "framework/PageWindow.h"
#include "framework/PictureBox.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/TopicWindow.h"
#include "framework/WindowRegistration.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/TextRoom.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "trainer/Instr_1.h"
#include "workbench/InputTextForm.h"
#include "workbench/Programming.h"

namespace {

using zv::Form;
using zv::FormWindow;
using zv::WindowRegistry;
using zvtest::AdditionOfFractionsNode;
using zvtest::FirstQuizNode;
using zvtest::MovingAverageNode;

// The text of each item of `view` that is cut: wider than the list (past its edge, or shortened
// with "..."), or, in a list that wraps its items, taller than its row.
QStringList cutItems(const QAbstractItemView& view) {
  QStringList found;
  const QAbstractItemModel* model = view.model();
  const int viewport = view.viewport()->width();
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  const QFontMetrics metrics(view.font());
  std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex index = model->index(row, 0, parent);
      const QString text = index.data().toString();
      const QRect place = view.visualRect(index);
      bool cut = place.right() >= viewport;
      if (view.property("wordWrap").toBool() && !place.isEmpty())
        cut = cut ||
              metrics.boundingRect(QRect(0, 0, place.width() - 2 * margin, 10000), Qt::TextWordWrap, text)
                      .height() > place.height();
      else if (!place.isEmpty())
        cut = cut || metrics.horizontalAdvance(text) + 2 * margin > place.width();
      if (cut && !text.isEmpty()) found << text;
      visit(index);
    }
  };
  visit(QModelIndex());
  return found;
}

// The text of a label, button, frame title or box wider or taller than the room it is shown in
// ("Sear" for "Search"), said with its need and room; empty where it shows whole.
QString cutText(const QWidget& control, const QString& where) {
  const zv::TextRoom shown = zv::TextRoomOf(control);
  if (shown.text.isEmpty() || shown.fits()) return {};
  return QStringLiteral("%1: \"%2\" (%3) needs %4x%5, has %6x%7")
      .arg(where, shown.text, control.objectName())
      .arg(shown.needed.width())
      .arg(shown.needed.height())
      .arg(shown.room.width())
      .arg(shown.room.height());
}

// Every label, button, frame title and list item shown in `window` whose text is wider or taller
// than the room it is shown in ("Sear" for "Search").
QStringList cutTexts(QWidget& window, const QString& where) {
  QStringList found;
  QList<QWidget*> controls = window.findChildren<QWidget*>();
  controls.prepend(&window);
  for (QWidget* w : controls) {
    // Shown, and not wholly outside its window (a topic's caption panel past a narrow window).
    if (!w->isVisibleTo(&window) || w->size().isEmpty() ||
        !window.rect().intersects(QRect(w->mapTo(&window, QPoint()), w->size())))
      continue;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
      for (const QString& item : cutItems(*view))
        found << QStringLiteral("%1: item \"%2\" of %3").arg(where, item, w->objectName());
    if (const QString cut = cutText(*w, where); !cut.isEmpty()) found << cut;
  }
  return found;
}

// Whether `control` is placed on a page, drawn at the page's own scale (a graph's ruler labels).
bool onPage(const QWidget& control) {
  for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const zv::PictureBox*>(up)) return true;
  return false;
}

// At a desktop font larger than usual, every control shown in `window` in a smaller font than the
// desktop's (none is designed larger than such a font).
// Controls placed on a page are left out: they belong to its drawing.
QStringList smallFonts(QWidget& window, const QString& where) {
  QStringList found;
  const double desktop = QApplication::font().pointSizeF();
  if (desktop <= zv::UsualDesktopPoints) return found;
  QList<QWidget*> controls = window.findChildren<QWidget*>();
  controls.prepend(&window);
  for (QWidget* w : controls)
    if (w->isVisibleTo(&window) && !onPage(*w) && w->font().pointSizeF() < desktop)
      found << QStringLiteral("%1: %2 (%3) in %4 pt")
                   .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(w->font().pointSizeF());
  return found;
}

// At a desktop font larger than usual, every control shown in `window` (not on its page) that
// reaches past the window, and the window where it reaches past the main window's area: a panel
// grown for the font stays in its window, and the window on the screen.
QStringList pastTheirWindow(FormWindow& window, const QString& where) {
  QStringList found;
  if (QApplication::font().pointSizeF() <= zv::UsualDesktopPoints) return found;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (w->isVisibleTo(&window) && !onPage(*w) &&
        !window.rect().contains(QRect(w->mapTo(&window, QPoint()), w->size())))
      found << QStringLiteral("%1: %2 (%3) at %4,%5 %6x%7 past the window's %8x%9")
                   .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(w->mapTo(&window, QPoint()).x())
                   .arg(w->mapTo(&window, QPoint()).y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(window.width())
                   .arg(window.height());
  const QMdiSubWindow* frame = window.subWindow();
  if (frame && frame->mdiArea() && !frame->mdiArea()->viewport()->rect().contains(frame->geometry()))
    found << QStringLiteral("%1: the window at %2,%3 %4x%5 past the main window's area of %6x%7")
                 .arg(where)
                 .arg(frame->x())
                 .arg(frame->y())
                 .arg(frame->width())
                 .arg(frame->height())
                 .arg(frame->mdiArea()->viewport()->width())
                 .arg(frame->mdiArea()->viewport()->height());
  return found;
}

// The window's scroll bars, if it shows any.
QScrollBar* shownBar(const QWidget& window, Qt::Orientation along) {
  for (QScrollBar* bar : window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
    if (bar->orientation() == along && bar->isVisibleTo(&window)) return bar;
  return nullptr;
}

// How wide the window's controls are laid out: its width, and what its scroll bar scrolls to.
int laidOutWidth(const QWidget& window) {
  const QScrollBar* across = shownBar(window, Qt::Horizontal);
  return window.width() + (across ? across->maximum() : 0);
}

void expectNoneCut(const QStringList& cut) {
  EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

struct DesktopFont {
  const char* name;
  double points;  // 0: the desktop's default
};

// The main window and its windows started under a desktop font of desktopPoints() (0: the
// desktop's default).
template <class Param>
class DesktopFontTest : public zvtest::StartedMainWindowTest, public ::testing::WithParamInterface<Param> {
 protected:
  virtual double desktopPoints() const = 0;
  void SetUp() override {
    if (desktopPoints() > 0) {
      QFont font = QApplication::font();
      font.setPointSizeF(desktopPoints());
      QApplication::setFont(font);
    }
    StartedMainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    StartedMainWindowTest::TearDown();
    QApplication::setFont(previous_);
  }
  QFont previous_ = QApplication::font();
};

class LabelFitTest : public DesktopFontTest<DesktopFont> {
 protected:
  double desktopPoints() const override { return GetParam().points; }
  // A node of the contents tree clicked: the window it opened.
  static FormWindow* openNode(int node) {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(node));
    QCoreApplication::processEvents();
    return zv::CurrentForm.peek();
  }
  static FormWindow* loaded(const char* name) {
    for (FormWindow* window : WindowRegistry::instance().loaded())
      if (zv::FormName(window) == QLatin1String(name)) return window;
    return nullptr;
  }
};

// Every label and button of the main window shows its whole text ("Search", not "Sear").
TEST_P(LabelFitTest, EveryLabelAndButtonShowsItsWholeText) {
  expectNoneCut(cutTexts(*main_, QStringLiteral("main window")) +
                smallFonts(*main_, QStringLiteral("main window")));
}

// The contents window's search results show whole, however long ("Pythagorean Theorem - Tria"
// was all a large font showed of one), in the tree's and the list's font.
TEST_P(LabelFitTest, SearchResultsShowWhole) {
  zv::MathsTreeIndex& contents = Form<zv::MathsTreeIndex>();
  for (const char* search : {"Pythag", "Standard Form", "quiz"}) {
    SCOPED_TRACE(search);
    contents.Text1->setText(QString::fromLatin1(search));
    QCoreApplication::processEvents();
    ASSERT_GT(contents.List1->count(), 0);
    expectNoneCut(cutTexts(contents, QStringLiteral("contents")) +
                  smallFonts(contents, QStringLiteral("contents")));
  }
}

// Each window opened as the learner opens it: from the menus, the toolbar or a button.
TEST_P(LabelFitTest, EveryWindowOpenedShowsItsLabelsWhole) {
  zv::MessageBoxRecorder boxes;
  const struct {
    const char* name;
    std::function<QWidget*()> open;
  } windows[] = {
      {"Equation Editor",
       [this] { return (main_->carryOut(zv::CommandId::EquationEditor), loaded("EquationEditor")); }},
      {"Graph Editor",
       [this] { return (main_->carryOut(zv::CommandId::GraphEditor), loaded("GraphEditor")); }},
      {"Statistics Editor",
       [this] { return (main_->carryOut(zv::CommandId::StatsEditor), loaded("StatsEditor")); }},
      {"Algebra Editor",
       [this] { return (main_->carryOut(zv::CommandId::AlgebraEditor), loaded("AlgebraEditor")); }},
      {"workbench", [this] { return (main_->carryOut(zv::CommandId::Workbench), loaded("Programming")); }},
      {"line keyboard",
       [this] {
         main_->carryOut(zv::CommandId::Workbench);
         Form<zv::Programming>().StateMents(0).click();  // INPUT
         return static_cast<QWidget*>(WindowRegistry::instance().find<zv::InputTextForm>());
       }},
      {"input window",
       [this] {
         main_->carryOut(zv::CommandId::EquationEditor);
         Form<zv::EquationEditor>().SelectButton(0).click();
         return static_cast<QWidget*>(WindowRegistry::instance().find<zv::InputForm>());
       }},
      {"About", [this] { return (main_->carryOut(zv::CommandId::About), loaded("Copy_right")); }},
      {"Acknowledgement",
       [this] { return (main_->carryOut(zv::CommandId::Acknowledgement), loaded("Theory")); }},
      {"notes",
       [this] {
         openNode(AdditionOfFractionsNode);
         main_->carryOut(zv::CommandId::Notes);
         return loaded("Theory");
       }},
      {"calculations",
       [this] {
         openNode(MovingAverageNode);
         main_->carryOut(zv::CommandId::Calculations);
         return loaded("CalcForm");
       }},
      {"chart",
       [this] {
         openNode(MovingAverageNode);
         main_->carryOut(zv::CommandId::Graph);
         return loaded("Plotform");
       }},
      {"trainer", [] { return static_cast<QWidget*>(zv::OpenWindow(QStringLiteral("Instr_1"))); }},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    QWidget* opened = window.open();
    QCoreApplication::processEvents();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->isVisible());
    const QString where = QString::fromLatin1(window.name);
    QStringList found = cutTexts(*opened, where) + smallFonts(*opened, where);
    if (auto* topic = dynamic_cast<zv::TopicWindow*>(opened)) found << pastTheirWindow(*topic, where);
    expectNoneCut(found);
    for (FormWindow* shown : WindowRegistry::instance().loaded())
      if (shown->isMdiChild() && shown != &Form<zv::MathsTreeIndex>() &&
          zv::FormName(shown) != "SponsorWebSite")
        WindowRegistry::instance().unload(shown);
    zv::test::RunPostedEvents();
  }
}

// Every node of the contents tree opened in turn: its topic window (its input captions, select
// buttons and extra buttons as that sub-topic sets them) or quiz, and the input window of each
// value it asks for.
TEST_P(LabelFitTest, EveryTopicAndItsInputWindowShowLabelsWhole) {
  zv::MessageBoxRecorder boxes;
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  QStringList found;
  for (int node = 1; node < index.NodeCount(); ++node) {
    if (!index.Node(node)) continue;
    FormWindow* window = openNode(node);
    if (!window || !window->isVisible()) continue;
    const QString where = QStringLiteral("node %1 (%2)").arg(node).arg(window->caption());
    found << cutTexts(*window, where) << smallFonts(*window, where);
    auto* topic = dynamic_cast<zv::TopicWindow*>(window);
    if (!topic) continue;
    found << pastTheirWindow(*topic, where);
    for (std::size_t i = 0; i < topic->SelectButton.size(); ++i) {
      QPushButton& select = topic->SelectButton(i);
      if (!select.isVisibleTo(topic)) continue;
      select.click();
      QCoreApplication::processEvents();
      if (auto* input = WindowRegistry::instance().find<zv::InputForm>(); input && input->isVisible()) {
        found << cutTexts(*input, where + QStringLiteral(" input ") + select.text())
              << smallFonts(*input, where + QStringLiteral(" input ") + select.text());
        input->Cancel_Click();
      }
    }
  }
  found.removeDuplicates();
  expectNoneCut(found);
}

// The trainer at every instruction and every row of its op-code table (each row shows its own
// register buttons), and the input window each of its value buttons opens.
TEST_P(LabelFitTest, TheTrainerAndItsInputWindowShowLabelsWhole) {
  zv::MessageBoxRecorder boxes;
  auto* trainer = dynamic_cast<zv::Instr_1*>(zv::OpenWindow(QStringLiteral("Instr_1")));
  ASSERT_NE(trainer, nullptr);
  QStringList found;
  QStringList asked;
  for (int32_t instruction = 0; instruction < 12; ++instruction) {
    zv::SubTopic[zv::Instr_1::Slot] = instruction;
    trainer->Proc_1();
    for (int row = 1; row <= 8; ++row) {
      trainer->Picture1_MouseDown(Qt::LeftButton, Qt::NoModifier, 100,
                                  static_cast<float>((211.5 + 10 * row) * 1.28));
      QCoreApplication::processEvents();
      const QString where = QStringLiteral("%1, row %2").arg(trainer->caption()).arg(row);
      found << cutTexts(*trainer, where) << smallFonts(*trainer, where) << pastTheirWindow(*trainer, where);
      for (std::size_t i = 0; i < trainer->SelectButton.size(); ++i) {
        QPushButton& select = trainer->SelectButton(i);
        if (!select.isVisibleTo(trainer) || asked.contains(select.text())) continue;
        asked << select.text();
        select.click();
        QCoreApplication::processEvents();
        auto* input = WindowRegistry::instance().find<zv::InputForm>();
        ASSERT_TRUE(input && input->isVisible()) << select.text().toStdString();
        found << cutTexts(*input, where + QStringLiteral(" input ") + select.text())
              << smallFonts(*input, where + QStringLiteral(" input ") + select.text());
        input->Cancel_Click();
      }
    }
  }
  EXPECT_GE(asked.size(), 5);
  found.removeDuplicates();
  expectNoneCut(found);
}

// The desktop's font changes while a topic window is in use, and changes back: its input panel
// follows the font each time, whole and within the window, and at the first font again stands
// exactly as it stood, its page as large.
TEST_P(LabelFitTest, ATopicWindowFollowsTheFontThereAndBack) {
  FormWindow* window = openNode(AdditionOfFractionsNode);
  auto* topic = dynamic_cast<zv::TopicWindow*>(window);
  ASSERT_NE(topic, nullptr);
  std::map<QWidget*, QRect> places;
  places[topic->Panel3D1] = topic->Panel3D1->geometry();
  for (QWidget* control : topic->Panel3D1->findChildren<QWidget*>()) places[control] = control->geometry();
  const QSize page = topic->Picture1->size();
  const bool captionShown = topic->SSPanel1->isVisible();

  QFont other = previous_;
  if (GetParam().points == 0) other.setPointSizeF(16);
  const QFont first = QApplication::font();
  for (const QFont& font : {other, first}) {
    QApplication::setFont(font);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QString where = QStringLiteral("Addition of Fractions at %1 pt").arg(font.pointSizeF());
    expectNoneCut(cutTexts(*topic, where) + smallFonts(*topic, where) + pastTheirWindow(*topic, where));
  }
  for (const auto& [control, place] : places)
    EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
  EXPECT_EQ(topic->Picture1->size(), page);
  EXPECT_EQ(topic->SSPanel1->isVisible(), captionShown);
}

// The desktop's font changes while the contents window and the editors are open: each fits the
// new font, its page drawn as before and the same size in its own pixels; back at
// the default font, an editor has its designed size again.
TEST_P(LabelFitTest, WindowsFitTheFontAgainWhenItChanges) {
  const struct {
    const char* name;
    zv::CommandId command;
    QSize designed;  // twips
  } editors[] = {
      {"EquationEditor",
       zv::CommandId::EquationEditor,
       {zv::EquationEditor::FixedWidth, zv::EquationEditor::FixedHeight}},
      {"GraphEditor",
       zv::CommandId::GraphEditor,
       {zv::GraphEditor::FixedWidth, zv::GraphEditor::FixedHeight}},
      {"StatsEditor",
       zv::CommandId::StatsEditor,
       {zv::StatsEditor::FixedWidth, zv::StatsEditor::FixedHeight}},
      {"AlgebraEditor",
       zv::CommandId::AlgebraEditor,
       {zv::AlgebraEditor::FixedWidth, zv::AlgebraEditor::FixedHeight}},
  };
  struct Page {
    QSize pixels;
    std::vector<zv::DrawCall> log;
  };
  std::map<std::string, Page> pages;
  for (const auto& editor : editors) {
    main_->carryOut(editor.command);
    auto* window = dynamic_cast<zv::PageWindow*>(loaded(editor.name));
    ASSERT_NE(window, nullptr) << editor.name;
    pages[editor.name] = {window->Picture1->picture().pixelSize(), window->Picture1->picture().log()};
  }
  QFont changed = previous_;
  if (GetParam().points == 0) changed.setPointSizeF(16);
  QApplication::setFont(changed);
  // The change reaches the windows as events, and each fits itself once all its controls have it.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();

  expectNoneCut(cutTexts(Form<zv::MathsTreeIndex>(), QStringLiteral("contents")) +
                smallFonts(Form<zv::MathsTreeIndex>(), QStringLiteral("contents")));
  for (const auto& editor : editors) {
    SCOPED_TRACE(editor.name);
    auto* window = dynamic_cast<zv::PageWindow*>(loaded(editor.name));
    ASSERT_NE(window, nullptr);
    expectNoneCut(cutTexts(*window, QString::fromLatin1(editor.name)) +
                  smallFonts(*window, QString::fromLatin1(editor.name)));
    const zv::Picture& page = window->Picture1->picture();
    const Page& before = pages[editor.name];
    EXPECT_EQ(page.pixelSize(), before.pixels);
    ASSERT_EQ(page.log().size(), before.log.size());
    for (std::size_t i = 0; i < before.log.size(); ++i) {
      EXPECT_EQ(page.log()[i].text, before.log[i].text);
      EXPECT_EQ(QPointF(page.log()[i].px, page.log()[i].py), QPointF(before.log[i].px, before.log[i].py));
      EXPECT_EQ(page.log()[i].fontSize, before.log[i].fontSize);
    }
    if (GetParam().points > 0) {
      EXPECT_EQ(window->size(), QSize(zv::twipsToPixels(editor.designed.width()),
                                      zv::twipsToPixels(editor.designed.height())));
    }
  }
}

// A desktop that draws every font larger (a higher font resolution) grows the fonts the
// workbench and the quiz set their controls in too: each window grows with them, its texts whole.
TEST_P(LabelFitTest, AWindowGrowsWithItsOwnFonts) {
  const struct {
    const char* name;
    std::function<FormWindow*()> open;
  } windows[] = {
      {"workbench", [this] { return (main_->carryOut(zv::CommandId::Workbench), loaded("Programming")); }},
      {"quiz", [] { return openNode(FirstQuizNode); }},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    FormWindow* opened = window.open();
    ASSERT_NE(opened, nullptr);
    const int designed = laidOutWidth(*opened);
    QList<QWidget*> controls = opened->findChildren<QWidget*>();
    controls.prepend(opened);
    for (QWidget* control : controls) {
      if (control != opened && !control->testAttribute(Qt::WA_SetFont)) continue;
      QFont larger = control->font();
      larger.setPointSizeF(larger.pointSizeF() * 16 / 9);
      control->setFont(larger);
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    expectNoneCut(cutTexts(*opened, QString::fromLatin1(window.name)));
    // Wider, or, as wide as the screen shows, scrolling across further.
    EXPECT_GT(laidOutWidth(*opened), designed);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, LabelFitTest,
                         ::testing::Values(DesktopFont{"Default", 0}, DesktopFont{"Large", 16}),
                         zv::test::CaseName());

// A window laid out once grows until a combo box shows its longest item whole, as it does for a
// label or a button: a box laid out narrower than its items, beside a label that fits.
TEST(FontGrowthTest, AComboBoxShowsItsLongestItemWhole) {
  FormWindow window;
  auto* combo = new QComboBox(&window);
  zv::placeTwips(combo, 120, 120, 900, 375);
  combo->addItems({QStringLiteral("Bar"), QStringLiteral("Cumulative frequency polygon")});
  auto* label = new QLabel(QStringLiteral("Chart"), &window);
  zv::placeTwips(label, 120, 600, 900, 375);
  window.fixSizeTwips(1200, 1200);
  const QSize designed = window.size();
  zv::TextRoom room = zv::TextRoomOf(*combo);
  ASSERT_FALSE(room.fits()) << "the fixture's box is laid out too wide";

  auto* growth = new zv::FontGrowth(window);
  growth->fit();
  room = zv::TextRoomOf(*combo);
  EXPECT_TRUE(room.fits()) << room.needed.width() << " needed, " << room.room.width() << " had";
  EXPECT_GT(window.width(), designed.width());
}

struct ScreenSize {
  const char* name;
  QSize size;
};

// The main window at a learner's screen size, the desktop's font at 16 pt.
class LargeFontOnScreenTest : public DesktopFontTest<ScreenSize> {
 protected:
  double desktopPoints() const override { return 16; }
  QSize mainSize() const override { return GetParam().size; }
};

std::string text(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window's frame lies wholly within what the main window's area shows; a window outside
// the area (where it opens is the shell's) is no larger than the main window, which stands for
// the learner's screen here, nor than the screen's available area.
void expectInView(FormWindow& window, const QWidget& main) {
  const QMdiSubWindow* frame = window.subWindow();
  if (frame && frame->mdiArea()) {
    EXPECT_TRUE(frame->mdiArea()->viewport()->rect().contains(frame->geometry()))
        << text(frame->geometry()) << " in the area's view " << text(frame->mdiArea()->viewport()->rect());
  } else {
    const QSize room = main.frameGeometry().size().boundedTo(window.screen()->availableGeometry().size());
    EXPECT_TRUE(room.expandedTo(window.frameGeometry().size()) == room)
        << text(window.frameGeometry()) << " in " << room.width() << "x" << room.height();
  }
}

// Every control the window shows with a text cut, wherever it lies (scrolled out of view too),
// every bar hiding buttons it has no room for, and every control that its scroll bars cannot
// bring into view.
QStringList cutOrOutOfReach(FormWindow& window, const QString& where) {
  QStringList found;
  const QScrollBar* across = shownBar(window, Qt::Horizontal);
  const QScrollBar* down = shownBar(window, Qt::Vertical);
  const QSize view(down ? down->x() : window.width(), across ? across->y() : window.height());
  const QRect reach(across ? -across->value() : 0, down ? -down->value() : 0,
                    view.width() + (across ? across->maximum() : 0),
                    view.height() + (down ? down->maximum() : 0));
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->size().isEmpty() || qobject_cast<QScrollBar*>(w)) continue;
    if (const QString cut = cutText(*w, where); !cut.isEmpty()) found << cut;
    // A bar too narrow for its buttons hides the rest behind its extension button.
    if (w->objectName() == QLatin1String("qt_toolbar_ext_button"))
      found << QStringLiteral("%1: %2's buttons past its end").arg(where, w->parentWidget()->objectName());
    const QRect place(w->mapTo(&window, QPoint()), w->size());
    if (!onPage(*w) && !w->objectName().startsWith(QLatin1String("qt_")) && !reach.contains(place))
      found << QStringLiteral("%1: %2 (%3) at %4 out of reach %5")
                   .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                        QString::fromStdString(text(place)), QString::fromStdString(text(reach)));
  }
  return found;
}

// The pairs of controls side by side in one holder that overlap.
std::vector<std::pair<QWidget*, QWidget*>> overlapping(FormWindow& window) {
  std::vector<std::pair<QWidget*, QWidget*>> pairs;
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (w->isVisibleTo(&window) && !w->size().isEmpty() && !qobject_cast<QScrollBar*>(w) && !onPage(*w))
      controls << w;
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j)
      if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
          controls[i]->geometry().intersects(controls[j]->geometry()))
        pairs.emplace_back(controls[i], controls[j]);
  return pairs;
}

// At a 16 pt desktop font each window a learner opens from the menus lies wholly in view at a
// 1024 x 768 and a 1280 x 1024 screen, every text it shows whole and every control within reach
// of its scroll bars; no two controls overlap that did not as laid out (the font set back).
TEST_P(LargeFontOnScreenTest, EachWindowFitsTheScreenItsTextsWhole) {
  zv::MessageBoxRecorder boxes;
  const auto loaded = [](const char* name) -> FormWindow* {
    for (FormWindow* window : WindowRegistry::instance().loaded())
      if (zv::FormName(window) == QLatin1String(name)) return window;
    return nullptr;
  };
  const struct {
    const char* name;
    std::function<FormWindow*()> open;
  } windows[] = {
      {"Equation Editor",
       [&] { return (main_->carryOut(zv::CommandId::EquationEditor), loaded("EquationEditor")); }},
      {"Graph Editor", [&] { return (main_->carryOut(zv::CommandId::GraphEditor), loaded("GraphEditor")); }},
      {"Statistics Editor",
       [&] { return (main_->carryOut(zv::CommandId::StatsEditor), loaded("StatsEditor")); }},
      {"Algebra Editor",
       [&] { return (main_->carryOut(zv::CommandId::AlgebraEditor), loaded("AlgebraEditor")); }},
      {"workbench", [&] { return (main_->carryOut(zv::CommandId::Workbench), loaded("Programming")); }},
      {"line keyboard",
       [&] {
         main_->carryOut(zv::CommandId::Workbench);
         Form<zv::Programming>().StateMents(0).click();  // INPUT
         return static_cast<FormWindow*>(WindowRegistry::instance().find<zv::InputTextForm>());
       }},
      {"input window",
       [&] {
         main_->carryOut(zv::CommandId::EquationEditor);
         Form<zv::EquationEditor>().SelectButton(0).click();
         return static_cast<FormWindow*>(WindowRegistry::instance().find<zv::InputForm>());
       }},
      {"quiz",
       [] {
         zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
         index.TreeView1_NodeClick(index.Node(FirstQuizNode));
         return zv::CurrentForm.peek();
       }},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    FormWindow* opened = window.open();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->isVisible());
    expectInView(*opened, *main_);
    expectNoneCut(cutOrOutOfReach(*opened, QString::fromLatin1(window.name)));

    const auto overlaps = overlapping(*opened);
    QApplication::setFont(previous_);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (const auto& [one, other] : overlaps)
      EXPECT_TRUE(one->geometry().intersects(other->geometry()))
          << one->objectName().toStdString() << " over " << other->objectName().toStdString();
    QFont large = previous_;
    large.setPointSizeF(16);
    QApplication::setFont(large);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (FormWindow* shown : WindowRegistry::instance().loaded())
      if (shown->isMdiChild() && shown != &Form<zv::MathsTreeIndex>() &&
          zv::FormName(shown) != "SponsorWebSite")
        WindowRegistry::instance().unload(shown);
    zv::test::RunPostedEvents();
  }
}

// The workbench at a 16 pt desktop font opens scrolled to its top-left corner, its RUN button in
// view, though its program pane takes the keyboard as it opens; a control out of view that the
// keyboard moves to is scrolled into view whole.
TEST_P(LargeFontOnScreenTest, AControlTakingTheKeyboardIsScrolledIntoView) {
  main_->carryOut(zv::CommandId::Workbench);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  auto* workbench = WindowRegistry::instance().find<zv::Programming>();
  ASSERT_NE(workbench, nullptr);
  const QScrollBar* across = shownBar(*workbench, Qt::Horizontal);
  const QScrollBar* down = shownBar(*workbench, Qt::Vertical);
  const QRect view(0, 0, down ? down->x() : workbench->width(), across ? across->y() : workbench->height());
  const auto inView = [&](const QWidget& control) {
    return view.contains(QRect(control.mapTo(workbench, QPoint()), control.size()));
  };
  EXPECT_TRUE(inView(*workbench->RunButton));
  QWidget* outOfView = nullptr;
  for (QWidget* control : workbench->findChildren<QWidget*>())
    if (control->isVisibleTo(workbench) && (control->focusPolicy() & Qt::TabFocus) &&
        control->width() < view.width() && control->height() < view.height() && !inView(*control))
      outOfView = control;
  if (!outOfView) GTEST_SKIP() << "every control is in view at this size";
  outOfView->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_TRUE(inView(*outOfView)) << outOfView->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, LargeFontOnScreenTest,
                         ::testing::Values(ScreenSize{"Size1024x768", QSize(1024, 768)},
                                           ScreenSize{"Size1280x1024", QSize(1280, 1024)}),
                         zv::test::CaseName());

// A box that needs more width than laid out widens alone: the frame holding it widens with it,
// a label right of the frame moves along, and what lies below and left of its end, and the
// window's height, stay as laid out (growing the whole layout by the box's need grew them all).
TEST(FontGrowthTest, AControlWidensAloneWhatLiesBesideItMovingAlong) {
  FormWindow window;
  auto* frame = new QGroupBox(QStringLiteral("Chart"), &window);
  zv::placeTwips(frame, 120, 120, 1500, 900);
  auto* combo = new QComboBox(frame);
  zv::placeTwips(combo, 120, 300, 900, 375);
  combo->addItems({QStringLiteral("Bar"), QStringLiteral("Cumulative frequency polygon")});
  auto* beside = new QLabel(QStringLiteral("Values"), &window);
  zv::placeTwips(beside, 1800, 300, 900, 375);
  auto* below = new QLabel(QStringLiteral("Below"), &window);
  zv::placeTwips(below, 120, 1100, 900, 300);
  window.fixSizeTwips(3000, 1500);
  const QSize designed = window.size();
  const QRect belowAsLaidOut = below->geometry();
  ASSERT_FALSE(zv::TextRoomOf(*combo).fits()) << "the fixture's box is laid out too wide";

  auto* growth = new zv::FontGrowth(window);
  growth->fit();
  EXPECT_TRUE(zv::TextRoomOf(*combo).fits());
  EXPECT_LE(combo->geometry().right(), frame->contentsRect().right());
  EXPECT_GT(beside->x(), frame->geometry().right());
  EXPECT_EQ(below->geometry(), belowAsLaidOut);
  EXPECT_EQ(window.height(), designed.height());
  EXPECT_GT(window.width(), designed.width());
}

// The program's message boxes and a running program's boxes, with the real boxes showing.
class BoxLabelFitTest : public zvtest::RealBoxesTest<LabelFitTest> {};

TEST_P(BoxLabelFitTest, EveryBoxShowsItsLabelsWhole) {
  QStringList found;
  // A message box of the program's own (a typed value held at its limit).
  QTimer::singleShot(0, main_.get(), [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
        found << cutTexts(*box, QStringLiteral("message box"));
        box->accept();
      }
  });
  zv::MsgBox(main_.get(), QStringLiteral("Input range limited."), zv::MbOkOnly);
  // A running program's input box and message box.
  main_->carryOut(zv::CommandId::Workbench);
  auto* workbench = WindowRegistry::instance().find<zv::Programming>();
  ASSERT_NE(workbench, nullptr);
  workbench->engine().setTimeout(60000);
  for (const QString& program :
       {zvtest::InputBoxLoop, QStringLiteral("START\r\nDo: MsgBox \"hi\", 3: Loop\r\nFINISH")}) {
    workbench->Program->setText(program);
    int seen = 0;
    zvtest::onEveryBox(*workbench, [&](QDialog& box) {
      if (seen++ == 0) found << cutTexts(box, box.windowTitle());
      if (box.isVisible()) zvtest::stopTheBox(box);
    });
    workbench->RunButton->click();
    EXPECT_GT(seen, 0);
  }
  expectNoneCut(found);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoxLabelFitTest,
                         ::testing::Values(DesktopFont{"Default", 0}, DesktopFont{"Large", 16}),
                         zv::test::CaseName());

}  // namespace
