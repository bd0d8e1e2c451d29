// Every command by keyboard through the real main window: its keys, its menus and their
// mnemonics, the Help menu, and the input window's decimal comma.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <set>

#include "ContentsNodes.h"
#include "MainWindowFixture.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "framework/Copy_right.h"
#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "quiz/AssessmentMaths.h"
#include "shell/MDIForm1.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "topics/arithmetic/Fractions.h"
#include "topics/arithmetic/Ratio.h"
#include "topics/arithmetic/RatioMaths.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/statistics/DataAnalysis.h"

namespace {

using zv::Form;
using zv::Fractions;
using zv::WindowRegistry;
using zvtest::AdditionOfFractionsNode;
using zvtest::StraightLineGraphNode;

class KeyboardTest : public zvtest::StartedMainWindowTest {
 protected:
  void SetUp() override {
    StartedMainWindowTest::SetUp();
    WindowRegistry::instance().unload<zv::Copy_right>();  // the splash
    main_->activateWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    zv::setPrintDialogResponder([](QPrinter&) { return false; });
    zv::setNoDefaultPrinter(false);
    StartedMainWindowTest::TearDown();
  }

  // "Addition of Fractions" chosen in the contents tree, at its first size, in front and with
  // the keyboard, nothing else open in front of it.
  Fractions& addition() {
    WindowRegistry::instance().unload<zv::Theory>();
    zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
    index.TreeView1_NodeClick(index.Node(AdditionOfFractionsNode));
    auto* window = WindowRegistry::instance().find<Fractions>();
    EXPECT_NE(window, nullptr);
    if (zv::Zoom != 0) main_->carryOut(zv::CommandId::ScaleDown);
    activate(*window);
    return *window;
  }
  // The input window of the first numerator, opened and in front (null where it did not open).
  zv::InputForm* numeratorInputInFront(Fractions& window) {
    window.SelectButton_Click(0);
    auto* form = WindowRegistry::instance().find<zv::InputForm>();
    if (form) form->activateWindow();
    QCoreApplication::processEvents();
    return form;
  }
  void activate(zv::FormWindow& window) {
    main_->MdiArea->setActiveSubWindow(window.subWindow());
    window.setFocus();
    QCoreApplication::processEvents();
  }
  // The key as the learner presses it, wherever the keyboard is in the main window.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : main_.get(), static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
  }
  static bool loaded(const QString& name) {
    for (zv::FormWindow* window : WindowRegistry::instance().loaded())
      if (window->objectName() == name) return true;
    return false;
  }
  static bool notesShown() {
    const zv::Theory* notes = WindowRegistry::instance().find<zv::Theory>();
    return notes && notes->isShown();
  }
};

// Each key does its command on the topic in front.
TEST_F(KeyboardTest, EachKeyDoesItsCommand) {
  ASSERT_EQ(QApplication::activeWindow(), main_.get());
  int printDialogs = 0;
  zv::setNoDefaultPrinter(true);
  zv::setPrintDialogResponder([&](QPrinter&) {
    ++printDialogs;
    return false;
  });
  // The topic's own notes, as its Notes command shows them.
  addition();
  main_->carryOut(zv::CommandId::Notes);
  const QString topicNotes = zv::TheoryText1;
  ASSERT_FALSE(topicNotes.isEmpty());

  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> before;
    std::function<bool()> done;
  } keys[] = {
      {"print", Qt::Key_P, Qt::ControlModifier, {}, [&] { return printDialogs == 1; }},
      {"copy the page", Qt::Key_C, Qt::ControlModifier, [] { zv::ClipboardClear(); },
       [] { return !zv::ClipboardImage().isNull(); }},
      {"scale up", Qt::Key_Plus, Qt::ControlModifier, {}, [] { return zv::Zoom == 2; }},
      {"scale up unshifted", Qt::Key_Equal, Qt::ControlModifier, {}, [] { return zv::Zoom == 2; }},
      {"scale down", Qt::Key_Minus, Qt::ControlModifier, [this] { main_->carryOut(zv::CommandId::ScaleUp); },
       [] { return zv::Zoom == 0; }},
      {"help", Qt::Key_F1, Qt::NoModifier, {}, [&] { return notesShown() && zv::TheoryText1 == topicNotes; }},
      {"next topic",
       Qt::Key_Right,
       Qt::AltModifier,
       {},
       [] { return zv::nav::CurrentTopic == AdditionOfFractionsNode + 1; }},
      {"previous topic",
       Qt::Key_Left,
       Qt::AltModifier,
       {},
       [] { return zv::nav::CurrentTopic == AdditionOfFractionsNode - 1; }},
      {"close", Qt::Key_F4, Qt::ControlModifier, {}, [] { return !loaded("Fractions"); }},
      {"close as Ctrl+W does", Qt::Key_W, Qt::ControlModifier, {}, [] { return !loaded("Fractions"); }},
      {"close the notes", Qt::Key_Escape, Qt::NoModifier,
       [this] {
         main_->carryOut(zv::CommandId::Notes);
         activate(Form<zv::Theory>());
       },
       [] { return !notesShown(); }},
      {"exit", Qt::Key_Q, Qt::ControlModifier, {}, [this] { return !main_->isVisible(); }},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    addition();
    if (key.before) key.before();
    press(key.key, key.modifiers);
    EXPECT_TRUE(key.done());
  }
}

// After the input window, and after a box, the keys go on in the main window: where no window
// manager hands the keyboard on, they went nowhere until a click.
TEST_F(KeyboardTest, AfterTheInputWindowOrABoxTheKeysGoOnInTheMainWindow) {
  Fractions& window = addition();
  zv::InputForm* form = numeratorInputInFront(window);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(QApplication::activeWindow(), form);
  QTest::keyClick(form->InputValue, Qt::Key_3);
  QTest::keyClick(form->InputValue, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Numerator1, 3);
  EXPECT_EQ(QApplication::activeWindow(), main_.get());

  // A box (the real one), answered from the keyboard.
  const zv::MessageBoxResponder held = zv::messageBoxResponder();
  zv::setMessageBoxResponder({});
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
  });
  zv::MsgBox(QStringLiteral("Ready?"), zv::MbOkOnly, QStringLiteral("A box"));
  zv::setMessageBoxResponder(held);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::activeWindow(), main_.get());
}

// A key the input window refuses is told by a box of the input window's own, which a window
// manager keeps in front of it and which hands the keyboard back to it when closed: a box of the
// main window raised the main window over the input window and left it hidden behind.
TEST_F(KeyboardTest, ABoxForARefusedKeyIsTheInputWindowsOwn) {
  Fractions& window = addition();
  zv::InputForm* form = numeratorInputInFront(window);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(QApplication::activeWindow(), form);

  const zv::MessageBoxResponder held = zv::messageBoxResponder();
  zv::setMessageBoxResponder({});
  bool shown = false, transientForForm = false;
  QWidget* parent = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    shown = true;
    parent = box->parentWidget();
    transientForForm = box->windowHandle()->transientParent() == form->windowHandle();
    QTest::keyClick(box, Qt::Key_Return);
  });
  QTest::keyClick(form->InputValue, Qt::Key_A);  // a letter is not among a number's keys
  zv::setMessageBoxResponder(held);
  ASSERT_TRUE(shown);
  EXPECT_EQ(parent, form);
  EXPECT_TRUE(transientForForm);
}

// Escape belongs to the notes and the About window alone: on a topic it closes nothing.
TEST_F(KeyboardTest, EscapeOnATopicClosesNothing) {
  Fractions& window = addition();
  press(Qt::Key_Escape);
  EXPECT_TRUE(loaded("Fractions"));
  EXPECT_TRUE(window.isShown());

  main_->CasWindows.value(4)->trigger();  // About
  activate(Form<zv::Copy_right>());
  press(Qt::Key_Escape);
  EXPECT_EQ(WindowRegistry::instance().find<zv::Copy_right>(), nullptr);
}

// Where a text has a selection, Ctrl+C copies that text, as it always has.
TEST_F(KeyboardTest, CtrlCInATextWithASelectionCopiesTheText) {
  addition();
  main_->carryOut(zv::CommandId::EquationEditor);  // the Equation Editor, with its typing line
  auto* editor = WindowRegistry::instance().find<zv::EquationEditor>();
  ASSERT_NE(editor, nullptr);
  QLineEdit* line = editor->EquationTextBox;
  activate(*editor);
  line->setFocus();
  line->setText(QStringLiteral("2*(3+4)"));
  line->setSelection(2, 5);
  zv::ClipboardClear();
  press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(zv::ClipboardText(), QStringLiteral("(3+4)"));
}

// On a graph's chart page and in the graph editor, Print, Copy Page and Save Page As are keys as on
// any page (in the editor after its Refresh button; in an expression box Ctrl+C is the text's).
TEST_F(KeyboardTest, TheGraphsPrintCopyAndSaveByKey) {
  int printDialogs = 0;
  zv::setNoDefaultPrinter(true);
  zv::setPrintDialogResponder([&](QPrinter&) {
    ++printDialogs;
    return false;
  });
  int saveDialogs = 0;
  zv::setFileDialogResponder([&](const zv::FileDialogCall&) {
    ++saveDialogs;
    return QString();
  });
  const auto restoreDialog = qScopeGuard([] { zv::setFileDialogResponder({}); });
  const struct {
    const char* name;
    std::function<void()> open;
  } windows[] = {
      {"straight line chart",
       [this] {
         addition();
         zv::MathsTreeIndex& index = Form<zv::MathsTreeIndex>();
         index.TreeView1_NodeClick(index.Node(StraightLineGraphNode));
         activate(*zv::CurrentForm.get());
       }},
      {"graph editor",
       [this] {
         main_->carryOut(zv::CommandId::GraphEditor);
         auto* editor = WindowRegistry::instance().find<zv::GraphEditor>();
         ASSERT_NE(editor, nullptr);
         activate(*editor);
         editor->ReFreshButton->setFocus();
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    window.open();
    const int printed = printDialogs, saved = saveDialogs;
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs, printed + 1);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saveDialogs, saved + 1);
    zv::ClipboardClear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(zv::ClipboardImage().isNull());
  }
}

// The toolbar's commands stand in the Page and View menus as the very same actions, named
// with their keys in their tooltips; every menu and item has its mnemonic, one to a menu.
TEST_F(KeyboardTest, EveryCommandIsInAMenuWithAMnemonic) {
  const QList<QAction*> page = main_->PageMenu->actions();
  const QList<QAction*> view = main_->ViewMenu->actions();
  EXPECT_EQ(main_->PageMenu->title(), QStringLiteral("&Page"));
  EXPECT_EQ(main_->ViewMenu->title(), QStringLiteral("&View"));
  for (int b = 0; b < 7; ++b) EXPECT_TRUE((b < 5 ? page : view).contains(main_->ToolbarButtons[b])) << b;
  const struct {
    int button;
    const char* tip;
  } tips[] = {{1, "Print. (Ctrl+P)"},
              {2, "Copy graphics or text to clipboard. (Ctrl+C)"},
              {3, "Topic notes."},
              {6, "Scale Down (Ctrl+-)"},
              {7, "Scale Up (Ctrl++)"}};
  for (const auto& tip : tips)
    EXPECT_EQ(main_->ToolbarButtons[tip.button - 1]->toolTip(), QString::fromLatin1(tip.tip));

  // The mnemonic of each caption: the character after its one "&".
  const auto mnemonic = [](const QString& caption) -> QChar {
    const int at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size() || caption.indexOf(QLatin1Char('&'), at + 1) >= 0) return {};
    return caption.at(at + 1).toLower();
  };
  std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& items,
                                                                          const QString& where) {
    std::set<QChar> taken;
    for (QAction* item : items) {
      if (item->isSeparator()) continue;
      const QChar key = mnemonic(item->text());
      EXPECT_FALSE(key.isNull()) << where.toStdString() << ": " << item->text().toStdString();
      EXPECT_TRUE(taken.insert(key).second) << where.toStdString() << ": " << item->text().toStdString();
      if (item->menu()) check(item->menu()->actions(), item->text());
    }
  };
  check(main_->menuBar()->actions(), QStringLiteral("menu bar"));
  // The window list's items are numbered, "&1 ...", after the Window menu's own items.
  emit main_->WinMenu->aboutToShow();
  check(main_->WinMenu->actions(), QStringLiteral("Window with its list"));
}

// Scale Up where no step fits the main window is unavailable on the toolbar and in the menu
// alike, and its keys do nothing; a taller main window gives it back.
TEST_F(KeyboardTest, ScaleUpIsUnavailableWhereNoStepFits) {
  Fractions& window = addition();
  QAction* scaleUp = main_->ToolbarButtons[6];
  ASSERT_TRUE(main_->ViewMenu->actions().contains(scaleUp));
  EXPECT_TRUE(scaleUp->isEnabled());
  main_->resize(1024, zv::twipsToPixels(window.heightTwips()));  // the topic takes all its height
  QCoreApplication::processEvents();
  EXPECT_FALSE(zv::ScaleUpFits(window));
  EXPECT_FALSE(scaleUp->isEnabled());
  press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(zv::Zoom, 0);
  EXPECT_TRUE(main_->ToolbarButtons[5]->isEnabled());  // Scale Down still acts

  main_->resize(1024, 768);
  QCoreApplication::processEvents();
  EXPECT_TRUE(scaleUp->isEnabled());
  // Stepped up until the window is too tall for another step: then it is unavailable.
  for (int step = 0; step < 10 && scaleUp->isEnabled(); ++step) press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(zv::Zoom, 0);
  EXPECT_FALSE(scaleUp->isEnabled());
  EXPECT_FALSE(zv::ScaleUpFits(window));
}

// F1 is help for the window in front: a topic's notes, a window's own notes, or else how to
// choose a topic. The Help menu holds it, the general help and About with the version.
TEST_F(KeyboardTest, HelpForTheWindowInFront) {
  const QList<QAction*> help = main_->HelpMenu->actions();
  EXPECT_EQ(help.first(), main_->HelpForWindow);
  EXPECT_EQ(main_->HelpForWindow->text(), QStringLiteral("&Help for this window"));
  for (QAction* item : main_->InfoSubMenu) EXPECT_TRUE(help.contains(item)) << item->text().toStdString();
  EXPECT_TRUE(help.contains(main_->CasWindows.value(4)));

  // The contents window: how to choose a topic.
  activate(Form<zv::MathsTreeIndex>());
  press(Qt::Key_F1);
  EXPECT_TRUE(notesShown());
  EXPECT_EQ(Form<zv::Theory>().caption(), QStringLiteral("SELECTING TOPICS"));

  // The graph editor, showing its graphs: its own notes.
  main_->carryOut(zv::CommandId::GraphEditor);
  auto* graphs = WindowRegistry::instance().find<zv::GraphEditor>();
  ASSERT_NE(graphs, nullptr);
  QAction* showGraphs = graphs->findChild<QAction*>(QStringLiteral("Toolbar1(2)"));
  ASSERT_NE(showGraphs, nullptr);
  showGraphs->trigger();
  ASSERT_TRUE(graphs->Label9->isHidden());
  activate(*graphs);
  press(Qt::Key_F1);
  EXPECT_FALSE(graphs->Label9->isHidden());

  // The equation editor and the quiz, which keep no notes of their own: their help, never how
  // to choose a topic.
  zv::MathsTreeIndex& contents = Form<zv::MathsTreeIndex>();
  const struct {
    const char* name;
    std::function<zv::FormWindow*()> open;
    const char* heading;
  } own[] = {
      {"equation editor",
       [this] {
         main_->carryOut(zv::CommandId::EquationEditor);
         return WindowRegistry::instance().find<zv::EquationEditor>();
       },
       "EQUATION EDITOR"},
      {"quiz",
       [&contents] {
         contents.TreeView1_NodeClick(contents.Node(255));
         return WindowRegistry::instance().find<zv::AssessmentMaths>();
       },
       "SELF ASSESSMENT QUESTIONS"},
  };
  for (const auto& window : own) {
    SCOPED_TRACE(window.name);
    WindowRegistry::instance().unload<zv::Theory>();
    zv::FormWindow* opened = window.open();
    ASSERT_NE(opened, nullptr);
    activate(*opened);
    press(Qt::Key_F1);
    EXPECT_TRUE(notesShown());
    EXPECT_EQ(Form<zv::Theory>().caption(), QString::fromLatin1(window.heading));
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
  }

  // About, from the Help menu: the version the application carries.
  WindowRegistry::instance().unload<zv::Copy_right>();
  main_->CasWindows.value(4)->trigger();
  zv::Copy_right& about = Form<zv::Copy_right>();
  EXPECT_EQ(about.SSPanel1->text(), QStringLiteral("Version ") + QCoreApplication::applicationVersion());
  // The version's panel whole inside the window, under its title bar.
  QCoreApplication::processEvents();
  EXPECT_TRUE(about.rect().contains(about.SSPanel1->geometry()));
  EXPECT_EQ(about.size(), about.subWindow()->contentsRect().size());
  EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}

// Back and Forward are "<" and ">", as the help names them, each its own mnemonic: Alt+S, which
// Forward took, no longer steps away from the topic and its typed values.
TEST_F(KeyboardTest, BackAndForwardAreNamedAsTheHelpNamesThem) {
  EXPECT_EQ(main_->SearchBack->text(), QStringLiteral("&<"));
  EXPECT_EQ(main_->SearchForward->text(), QStringLiteral("&>"));
  zv::HelpText help;
  ASSERT_TRUE(zv::HelpTextFor(2, help));
  EXPECT_TRUE(help.paragraphs[1].contains(QStringLiteral("< and >")));

  addition();
  const int16_t topic = zv::nav::CurrentTopic;
  press(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(zv::nav::CurrentTopic, topic);
  press(Qt::Key_Greater, Qt::AltModifier);
  EXPECT_GT(zv::nav::CurrentTopic, topic);
  press(Qt::Key_Less, Qt::AltModifier);
  EXPECT_EQ(zv::nav::CurrentTopic, topic);
}

// In a locale that writes a decimal comma, the input window's comma key types the point; in
// one that does not, the comma is refused as any key the value does not take.
TEST_F(KeyboardTest, TheCommaKeyIsTheDecimalPointWhereTheLocaleWritesOne) {
  const QLocale held;
  const struct {
    const char* name;
    QLocale locale;
    double value;
  } locales[] = {{"German", QLocale(QLocale::German, QLocale::Germany), 2.75},
                 {"French", QLocale(QLocale::French, QLocale::France), 2.75},
                 {"English", QLocale(QLocale::English, QLocale::UnitedKingdom), 275},
                 {"C", QLocale::c(), 275}};
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.name);
    QLocale::setDefault(locale.locale);
    auto& window = zv::test::OpenTopic<zv::NumberSystems>(5);  // "Value x", a decimal number
    const double before = window.ValueX;
    const bool commaIsThePoint = locale.value != 275;
    zv::MessageBoxRecorder boxes;
    zv::test::TypeValue(window, 0, QStringLiteral("2,75"));
    // Where the comma is no decimal point, the key is told and the value refused, the old one kept.
    EXPECT_DOUBLE_EQ(window.ValueX, commaIsThePoint ? locale.value : before);
    EXPECT_EQ(boxes.calls().size(), commaIsThePoint ? 0u : 2u);
  }
  QLocale::setDefault(held);
}

// A decimal typed for a value that takes whole numbers is refused when accepted, as a limit is
// told, and the value stays as it was: with its point dropped, 12.5 was taken as 125 and 0.5 shops
// as 5. In a locale that writes a decimal comma, the comma likewise.
TEST_F(KeyboardTest, ADecimalTypedForAWholeNumberIsRefusedAndTheValueKept) {
  const QLocale held;
  const struct {
    const char* name;
    std::function<zv::TopicWindow&()> open;
    int16_t index;
    QString typed;
    QLocale locale;
  } cases[] = {
      {"Ratio", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::Ratio>(0); }, 0, "12.5",
       QLocale::c()},
      // The Ratio page the contents tree opens (node 76).
      {"RatioOfTheContents", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::RatioMaths>(0); }, 0,
       "12.5", QLocale::c()},
      {"ProportionalParts", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::RatioMaths>(1); }, 1,
       "1.125", QLocale::c()},
      {"AdditionOfFractions", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::Fractions>(2); }, 1,
       "1.5", QLocale::c()},
      {"SamplingTheory", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::DataAnalysis>(9); }, 0,
       "0.5", QLocale::c()},
      {"RatioWithADecimalComma", []() -> zv::TopicWindow& { return zv::test::OpenTopic<zv::Ratio>(0); }, 0,
       "12,5", QLocale(QLocale::German, QLocale::Germany)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLocale::setDefault(c.locale);
    zv::TopicWindow& window = c.open();
    const QString label = window.InputLabel(c.index).caption();
    const QStringList page = window.Picture1->picture().texts();
    zv::MessageBoxRecorder boxes;
    zv::test::TypeValue(window, c.index, c.typed);
    EXPECT_EQ(window.InputLabel(c.index).caption(), label);
    EXPECT_EQ(window.Picture1->picture().texts(), page);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    EXPECT_EQ(boxes.calls()[0].text,
              "This value is a whole number: a number with a decimal point cannot be taken.");
    // The whole number is taken.
    zv::test::TypeValue(window, c.index, "7");
    EXPECT_EQ(window.InputLabel(c.index).caption(), "7");
  }
  QLocale::setDefault(held);
}

}  // namespace
