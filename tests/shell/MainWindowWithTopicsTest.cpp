// The real main window with the real topic windows, as a learner meets them: the cascade of the
// Window menu, copying after the notes window has gone, the input lock after the
// main window closed an entry, and printing on a machine without a default printer.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <optional>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "framework/Copy_right.h"
#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/SponsorWebSite.h"
#include "topics/arithmetic/Fractions.h"

namespace {

using zv::Form;
using zv::Fractions;
using zv::WindowRegistry;
using zvtest::AdditionOfFractionsNode;

class MainWindowWithTopicsTest : public zvtest::StartedMainWindowTest {
 protected:
  // The learner picks "Addition of Fractions" in the contents tree.
  Fractions& openAddition() {
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(AdditionOfFractionsNode));
    Fractions* window = WindowRegistry::instance().find<Fractions>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // A click on the topic page: the press reaches the page, and the click makes its window the
  // active one.
  void clickPage(Fractions& window) {
    QWidget* page = window.Picture1;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(50, 50), page->mapToGlobal(QPointF(50, 50)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(page, &event);
    }
    main_->MdiArea->setActiveSubWindow(window.subWindow());
  }
  QList<QMdiSubWindow*> inView() const {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : main_->MdiArea->subWindowList(QMdiArea::StackingOrder))
      if (sub->isVisible()) shown << sub;
    return shown;
  }
};

TEST_F(MainWindowWithTopicsTest, EveryContentsCaptionShowsWholeAtTheDefaultSize) {
  // "Multiplying and Dividing Standard Form or Index (SI) Numbers" and every other caption fit
  // their rows in the tree as the started program shows it.
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  QTreeWidget* tree = index.TreeView1;
  ASSERT_TRUE(tree->isVisible());
  tree->expandAll();
  tree->doItemsLayout();
  const QFontMetrics metrics(tree->font());
  // The delegate keeps this margin each side of a caption, and elides one wider than the rest.
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  for (int n = 1; n <= index.NodeCount(); ++n) {
    QTreeWidgetItem* node = index.Node(n);
    if (node == nullptr) continue;
    SCOPED_TRACE(node->text(0).toStdString());
    const QRect row = tree->visualItemRect(node);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_LE(metrics.horizontalAdvance(node->text(0)) + 2 * margin, row.width());
    EXPECT_LE(row.right(), tree->viewport()->width());
  }
  EXPECT_LE(index.frame()->geometry().right(), main_->width());
}

TEST_F(MainWindowWithTopicsTest, CascadeMovesTheWindowsAndKeepsTheirSizes) {
  struct Menu {
    const char* name;
    std::function<void()> cascade;
    bool contentsOnTop;  // the menu brings the contents window to the front first
  };
  // (The Contents menu cascades nothing: it brings the contents window back where it was.)
  const Menu menus[] = {
      {"Window > Cascade Windows", [this] { main_->CasWindows.value(2)->trigger(); }, false},
  };
  for (const auto& [name, cascade, contentsOnTop] : menus) {
    SCOPED_TRACE(name);
    Fractions& window = openAddition();
    Form<zv::Copy_right>().showWindow();  // the splash cascades with the others
    const QSize pageBefore = window.Picture1->size();
    std::map<QMdiSubWindow*, QRect> before;
    for (QMdiSubWindow* sub : inView()) before[sub] = sub->geometry();
    ASSERT_GE(before.size(), 4u);  // sponsor, contents, topic, splash

    cascade();

    const QList<QMdiSubWindow*> after = inView();
    ASSERT_EQ(after.size(), static_cast<int>(before.size()));
    for (QMdiSubWindow* sub : after) {
      SCOPED_TRACE(sub->windowTitle().toStdString());
      EXPECT_EQ(sub->size(), before[sub].size());
    }
    // The topic page keeps its layout, and the stacking stays as the menu left it.
    EXPECT_EQ(window.Picture1->size(), pageBefore);
    EXPECT_GT(window.Picture1->width(), 400);
    const int topic = after.indexOf(window.subWindow());
    const int contents = after.indexOf(Form<zv::MathsTreeIndex>().subWindow());
    EXPECT_EQ(contents > topic, contentsOnTop);
    // The windows the cascade placed stand one step apart, each title bar below the last.
    QList<QPoint> corners;
    for (QMdiSubWindow* sub : after)
      if (sub != Form<zv::SponsorWebSite>().subWindow()) corners << sub->pos();
    for (int i = 1; i < corners.size(); ++i) EXPECT_GT(corners[i].y(), corners[i - 1].y()) << i;
  }
}

TEST_F(MainWindowWithTopicsTest, CopyAfterTheNotesWindowHasGoneCopiesThePage) {
  Fractions& window = openAddition();
  zv::ClipboardSetText(QStringLiteral("the learner's own text"));
  main_->carryOut(zv::CommandId::Notes);  // notes
  ASSERT_NE(WindowRegistry::instance().find<zv::Theory>(), nullptr);
  ASSERT_EQ(zv::CopySource, 2);

  clickPage(window);  // the notes window goes
  EXPECT_EQ(WindowRegistry::instance().find<zv::Theory>(), nullptr);
  EXPECT_EQ(zv::CopySource, 0);

  main_->carryOut(zv::CommandId::CopyPage);  // copy
  // The page's texts as copied (its notice among them), not the notes.
  const QStringList pageTexts = window.Picture1->picture().texts();
  EXPECT_TRUE(zv::ClipboardText().contains(QStringLiteral("\u00A9 Zalvetta")));
  EXPECT_TRUE(zv::ClipboardText().contains(pageTexts.first()));
  const QImage copied = zv::ClipboardImage();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), window.Picture1->picture().image().size());
  const zv::Theory* notes = WindowRegistry::instance().find<zv::Theory>();
  EXPECT_TRUE(notes == nullptr || !notes->isShown());  // no empty notes window brought up

  // Hidden rather than closed, the notes window gives the copy back to the page too.
  main_->carryOut(zv::CommandId::Notes);
  ASSERT_EQ(zv::CopySource, 2);
  window.Picture1_Click();
  EXPECT_EQ(zv::CopySource, 0);
}

TEST_F(MainWindowWithTopicsTest, TheCopyNoticeStandsWholeOnTheCopiedPage) {
  Fractions& window = openAddition();
  // What the page held at the moment it went to the clipboard.
  std::optional<zv::DrawCall> notice;
  double pageWidth = 0;
  const QMetaObject::Connection watch =
      QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [&] {
        const zv::Picture& page = window.Picture1->picture();
        pageWidth = page.scaleWidth();
        for (const zv::DrawCall& call : page.calls(zv::DrawKind::Text))
          if (call.text.contains(QChar(0xA9))) notice = call;
      });
  main_->carryOut(zv::CommandId::CopyPage);
  QObject::disconnect(watch);
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->x, 620);
  EXPECT_TRUE(notice->text.contains(QStringLiteral("Zalvetta")));
  EXPECT_LE(notice->x + notice->textWidth, pageWidth) << notice->text.toStdString();
  EXPECT_FALSE(window.Picture1->picture().texts().join(' ').contains(QChar(0xA9)));  // gone from the screen
}

TEST_F(MainWindowWithTopicsTest, AnEntryClosedByTheMainWindowLeavesTheInputLocked) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"resize", [this] { main_->resize(main_->width() - 40, main_->height() - 30); }},
      {"minimise", [this] { main_->showMinimized(); }},
  };
  for (const auto& [name, closeEntry] : ways) {
    SCOPED_TRACE(name);
    Fractions& window = openAddition();
    window.SelectButton(0).click();  // n1: the input window opens, the label listens
    ASSERT_NE(WindowRegistry::instance().find<zv::InputForm>(), nullptr);
    ASSERT_EQ(zv::InputLocked, zv::FlagFalse);
    const QStringList page = zv::test::PageTexts(window);

    closeEntry();
    EXPECT_EQ(WindowRegistry::instance().find<zv::InputForm>(), nullptr);
    EXPECT_EQ(zv::InputLocked, zv::FlagTrue);

    // A caption written by code is not a typed value: nothing is read and nothing redrawn.
    zv::MessageBoxRecorder boxes;
    window.InputLabel(0).setCaption(QStringLiteral("7"));
    EXPECT_EQ(window.Numerator1, 2);
    EXPECT_EQ(zv::test::PageTexts(window), page);
    EXPECT_TRUE(boxes.calls().empty());
    main_->showNormal();
  }
}

// Without a default printer the print command opens the print dialog, where the learner picks a
// printer or a PDF file; Cancel there prints nothing and says nothing.
TEST_F(MainWindowWithTopicsTest, WithoutADefaultPrinterPrintingAsksInThePrintDialog) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("addition.pdf"));
  zv::setNoDefaultPrinter(true);
  openAddition();
  const struct {
    const char* name;
    bool accept;
  } answers[] = {{"cancel", false}, {"print to a file", true}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    int asked = 0;
    zv::setPrintDialogResponder([&](QPrinter& printer) {
      ++asked;
      if (answer.accept) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
      }
      return answer.accept;
    });
    zv::MessageBoxRecorder boxes;
    main_->carryOut(zv::CommandId::Print);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(QFile::exists(pdf), answer.accept);
  }
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  zv::setPrintDialogResponder([](QPrinter&) { return false; });
  zv::setNoDefaultPrinter(false);
}

void pressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// Enter on a contents node or on a search result opens it, as a click does.
TEST_F(MainWindowWithTopicsTest, EnterOnANodeOrASearchResultOpensIt) {
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    zv::WindowRegistry::instance().unload(WindowRegistry::instance().find<Fractions>());
    index.TreeView1->setCurrentItem(index.Node(AdditionOfFractionsNode));
    pressKey(index.TreeView1, key);
    Fractions* window = WindowRegistry::instance().find<Fractions>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(zv::CurrentForm.is(window));
    EXPECT_EQ(zv::SubTopic[Fractions::Slot], 2);
    EXPECT_TRUE(window->caption().endsWith(QStringLiteral("Addition of Fractions.")));
  }

  zv::WindowRegistry::instance().unload(WindowRegistry::instance().find<Fractions>());
  zv::MathsTreeIndex::IndexText[82] = QStringLiteral("Subtraction of Fractions - Fractions");
  index.Text1->setText(QStringLiteral("Subtraction of Fractions"));
  ASSERT_GE(index.List1->count(), 1);
  index.List1->setFocus();
  index.List1->setCurrentRow(0);
  pressKey(index.List1, Qt::Key_Return);
  Fractions* window = WindowRegistry::instance().find<Fractions>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(zv::CurrentForm.is(window));
  EXPECT_EQ(zv::SubTopic[Fractions::Slot], 3);
  zv::MathsTreeIndex::ForgetIndex();
}

// Escape in the input window is Cancel: the entry ends, nothing is stored, the label listens no
// more; from the typing box and from a key of its keypad alike.
TEST_F(MainWindowWithTopicsTest, EscapeInTheInputWindowIsCancel) {
  Fractions& window = openAddition();
  for (const char* from : {"typing box", "keypad"}) {
    SCOPED_TRACE(from);
    window.SelectButton(0).click();
    zv::InputForm* form = WindowRegistry::instance().find<zv::InputForm>();
    ASSERT_NE(form, nullptr);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(form->InputValue, &digit);
    ASSERT_EQ(form->InputValue->text(), "7");
    QWidget* target = QString::fromLatin1(from) == "keypad" ? static_cast<QWidget*>(&form->Digits(1))
                                                            : static_cast<QWidget*>(form->InputValue);
    pressKey(target, Qt::Key_Escape);
    EXPECT_EQ(WindowRegistry::instance().find<zv::InputForm>(), nullptr);
    EXPECT_EQ(window.Numerator1, 2);
    EXPECT_EQ(window.InputLabel(0).caption(), "2");
    EXPECT_EQ(zv::InputLocked, zv::FlagTrue);
  }
}

// Back or Forward after a typed value in a topic opened from the search list: the window they
// show is the active one, and the toolbar is its own.
TEST_F(MainWindowWithTopicsTest, BackAndForwardLeaveTheShownWindowActiveWithItsToolbar) {
  main_->show();
  main_->activateWindow();
  zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
  zv::MathsTreeIndex::IndexText[82] = QStringLiteral("Subtraction of Fractions - Fractions");
  const struct {
    const char* name;
    std::function<void()> step;
  } steps[] = {{"back", [this] { main_->SearchBack_Click(); }},
               {"forward", [this] { main_->SearchForward_Click(); }}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    index.Text1->setText(QStringLiteral("Subtraction of Fractions"));
    ASSERT_GE(index.List1->count(), 1);
    // The learner clicks the result: the list has the keyboard.
    index.List1->setFocus();
    index.List1->setCurrentRow(0);
    index.List1_Click();
    Fractions* window = WindowRegistry::instance().find<Fractions>();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    window->SelectButton(0).click();
    zv::InputForm* form = WindowRegistry::instance().find<zv::InputForm>();
    ASSERT_NE(form, nullptr);
    form->activateWindow();
    QCoreApplication::processEvents();
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QCoreApplication::sendEvent(form->InputValue, &digit);
    pressKey(form->InputValue, Qt::Key_Return);
    QCoreApplication::processEvents();

    step.step();
    QCoreApplication::processEvents();
    zv::FormWindow* shown = zv::CurrentForm.peek();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(main_->MdiArea->activeSubWindow(), shown->subWindow())
        << "active: "
        << (main_->MdiArea->activeSubWindow()
                ? main_->MdiArea->activeSubWindow()->widget()->objectName().toStdString()
                : std::string("none"));
    // The keyboard is in the shown window, so that activating the main window again (as the
    // desktop does when the input window has closed) keeps that window active.
    QWidget* focus = main_->focusWidget();
    EXPECT_TRUE(focus && (focus == shown || shown->isAncestorOf(focus)))
        << (focus ? focus->metaObject()->className() : "no focus");
    const int16_t flags = zv::ToolbarFlags[static_cast<std::size_t>(window->TopicSlot)];
    EXPECT_TRUE(main_->ToolbarButtons[0]->isEnabled());                  // print
    EXPECT_EQ(main_->ToolbarButtons[2]->isEnabled(), (flags & 4) != 0);  // notes
  }
  zv::MathsTreeIndex::ForgetIndex();
}

}  // namespace

namespace {

// The first screen at the common small screens: the sponsors' page's guide sentence stands whole
// beside the contents window, never behind it.
class FirstScreenTest : public zvtest::StartedMainWindowTest, public ::testing::WithParamInterface<QSize> {
 protected:
  QSize mainSize() const override { return GetParam(); }
};

TEST_P(FirstScreenTest, TheGuideSentenceIsWholeInView) {
  QCoreApplication::processEvents();
  zv::SponsorWebSite& sponsor = Form<zv::SponsorWebSite>();
  QTextDocument* page = sponsor.WebBrowser1->document();
  const auto sentenceInPage = [&] {
    const QTextCursor found = page->find(QStringLiteral("follow the working step by step."));
    EXPECT_FALSE(found.isNull());
    return page->documentLayout()->blockBoundingRect(found.block()).toAlignedRect();
  };
  // The sentence whole in the page's view and clear of the contents window.
  const auto expectWholeBesideContents = [&](const char* when) {
    SCOPED_TRACE(when);
    const QRect inPage = sentenceInPage();
    const QPoint scrolled(sponsor.WebBrowser1->horizontalScrollBar()->value(),
                          sponsor.WebBrowser1->verticalScrollBar()->value());
    const QRect inView = inPage.translated(-scrolled);
    EXPECT_TRUE(sponsor.WebBrowser1->viewport()->rect().contains(inView));
    const QRect inArea(sponsor.WebBrowser1->viewport()->mapTo(main_->MdiArea->viewport(), inView.topLeft()),
                       inView.size());
    zv::MathsTreeIndex& contents = Form<zv::MathsTreeIndex>();
    ASSERT_TRUE(contents.subWindow()->isVisible());
    EXPECT_FALSE(inArea.intersects(contents.subWindow()->geometry()))
        << "sentence " << inArea.y() << ".." << inArea.bottom() << ", contents "
        << contents.subWindow()->geometry().x() << "," << contents.subWindow()->geometry().y() << " to "
        << contents.subWindow()->geometry().bottom();
  };
  expectWholeBesideContents("at start");
  const QRect atStart = sentenceInPage();
  // With the contents window closed the page takes its whole height again.
  zv::WindowRegistry::instance().unload(&Form<zv::MathsTreeIndex>());
  QCoreApplication::processEvents();
  EXPECT_LT(sentenceInPage().top(), atStart.top());
  // Opened again from the menu (the windows cascade), it still leaves the sentence in view.
  main_->ContentsMenu->trigger();
  QCoreApplication::processEvents();
  expectWholeBesideContents("opened again from the menu");
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreenTest, ::testing::Values(QSize(1024, 768), QSize(1366, 768)));

}  // namespace
