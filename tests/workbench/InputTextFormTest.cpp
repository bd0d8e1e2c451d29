// The program-line keyboard: what each key appends, "Lower Case", Delete, OK and Cancel, and
// closing when the learner clicks into the workbench.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "framework/SharedState.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"
#include "workbench/InputTextForm.h"
#include "workbench/Programming.h"

namespace {

using zv::InputTextForm;
using zv::Programming;
using zv::WindowRegistry;

// Drives the program-line keyboard by control name, the way a learner clicks it, and checks the
// line it builds and what reaches the workbench's program. Each test first opens the workbench and
// then the keyboard through a statement button, so the keyboard always starts from a known program
// and an empty line. Keys are addressed by their index in Digits, and their text gathers in
// InputValue until OK, Cancel, Escape or a loss of activation ends the entry. Whether the keyboard
// is still open is read from the window registry, which the workbench and the keyboard share.
class InputTextFormTest : public zv::test::WindowTest<Programming> {
 protected:
  // The workbench with `program`, and the keyboard opened by the INPUT button.
  InputTextForm& keyboard(const QString& program = QStringLiteral("START\r\nFINISH")) {
    show();
    EXPECT_TRUE(setText("Program", program));
    EXPECT_TRUE(click("StateMents(0)"));
    InputTextForm* form = WindowRegistry::instance().find<InputTextForm>();
    EXPECT_NE(form, nullptr);
    // A statement button can open the keyboard with text already in the line, so it is emptied
    // here for tests to compare exact contents.
    EXPECT_TRUE(setText("InputTextForm.InputValue", ""));
    return *form;
  }
  // Presses the keys in the order given and stops at the first click that fails, so a false result
  // means the later keys were not pressed.
  static bool keys(std::initializer_list<int> indices) {
    for (int i : indices)
      if (!click(QStringLiteral("InputTextForm.Digits(%1)").arg(i))) return false;
    return true;
  }
  static bool keyboardLoaded() { return WindowRegistry::instance().find<InputTextForm>() != nullptr; }
};

struct KeyCase {
  const char* name;
  int index;
  // Caption and appended text are kept apart because they can differ: key 39 shows "," but appends
  // ", ", which turns "ab" into "ab, ".
  const char* caption;
  const char* appends;
};

class Key : public InputTextFormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Key, AppendsItsTextAtTheEndOfTheLine) {
  InputTextForm& form = keyboard();
  EXPECT_TRUE(setText("InputTextForm.InputValue", "ab"));
  EXPECT_TRUE(select("InputTextForm.InputValue", 0, 0));  // the caret is not used
  EXPECT_EQ(controlText(QStringLiteral("InputTextForm.Digits(%1)").arg(GetParam().index)),
            GetParam().caption);
  EXPECT_TRUE(keys({GetParam().index}));
  EXPECT_EQ(form.InputValue->text(), QStringLiteral("ab") + QString::fromLatin1(GetParam().appends));
}

// The letters are sampled at the ends of their two runs, 10 to 15 for A to F and 19 to 38 for G to
// Z. Index 18 between them is Delete, which appends nothing and has its own test.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, Key,
    ::testing::Values(
        KeyCase{"Digit0", 0, "0", "0"}, KeyCase{"Digit9", 9, "9", "9"}, KeyCase{"LetterA", 10, "A", "A"},
        KeyCase{"LetterF", 15, "F", "F"}, KeyCase{"Point", 16, ".", "."}, KeyCase{"Minus", 17, "-", "-"},
        KeyCase{"LetterG", 19, "G", "G"}, KeyCase{"LetterZ", 38, "Z", "Z"}, KeyCase{"Comma", 39, ",", ", "},
        KeyCase{"Space", 40, "Space", " "}, KeyCase{"Greater", 41, ">", ">"}, KeyCase{"Less", 42, "<", "<"},
        KeyCase{"Open", 43, "(", "("}, KeyCase{"Equals", 44, "=", " = "}, KeyCase{"Plus", 45, "+", " + "},
        KeyCase{"Ampersand", 46, "&&", " & "}, KeyCase{"Times", 47, "*", " * "},
        KeyCase{"Divide", 48, "/", " / "}, KeyCase{"Quote", 49, "\"", "\""}, KeyCase{"Close", 50, ")", ")"}),
    zv::test::CaseName());

TEST_F(InputTextFormTest, LowerCaseTurnsLettersDownAndLeavesTheRest) {
  InputTextForm& form = keyboard();
  EXPECT_TRUE(click("InputTextForm.Check1"));
  EXPECT_TRUE(keys({10, 40, 44, 46, 25}));  // A, Space, =, &, M
  // The operators bring their own blanks: "a", " ", " = ", " & " and "m" join up with two blanks
  // before "=" and two before "&".
  EXPECT_EQ(form.InputValue->text(), "a  =  & m");
}

TEST_F(InputTextFormTest, DeleteTakesTheLastCharacterAndLeavesAnEmptyLineEmpty) {
  InputTextForm& form = keyboard();
  // Delete comes first while the line is still empty, the case with no character to take.
  EXPECT_TRUE(keys({18}));
  EXPECT_EQ(form.InputValue->text(), "");
  EXPECT_TRUE(keys({1, 2, 18}));
  EXPECT_EQ(form.InputValue->text(), "1");
  EXPECT_EQ(controlText("InputTextForm.Digits(18)"), "Delete");
}

TEST_F(InputTextFormTest, TheKeysLieInThreeRowsWithoutOverlapping) {
  InputTextForm& form = keyboard();
  // An ASSERT, because the loops below index up to 50.
  ASSERT_EQ(form.Digits.size(), 51u);
  for (int i = 0; i < 51; ++i) {
    // Starting at i + 1 tests each pair once and never a key against itself.
    for (int j = i + 1; j < 51; ++j) {
      SCOPED_TRACE(testing::Message() << i << " and " << j);
      EXPECT_FALSE(form.Digits(i).geometry().intersects(form.Digits(j).geometry()));
    }
    EXPECT_TRUE(form.Input_Value_Box->rect().contains(form.Digits(i).geometry())) << i;
  }
  EXPECT_GT(form.Digits(18).width(), 2 * form.Digits(0).width());  // Delete
  EXPECT_GT(form.Digits(40).width(), 3 * form.Digits(0).width());  // Space
  EXPECT_EQ(form.caption(), "Program line entry.");
}

TEST_F(InputTextFormTest, CancelAndAnEmptyOkCloseWithoutChangingTheProgram) {
  // The workbench is shown before the count is read, so that the baseline includes it and only the
  // keyboard's opening and closing can shift the number.
  show();
  const int32_t helpers = zv::HelperWindowCount;
  keyboard();
  // Gives Cancel something to discard; the second opening leaves the line empty for OK.
  EXPECT_TRUE(keys({1}));
  EXPECT_TRUE(click("InputTextForm.Cancel"));
  EXPECT_FALSE(keyboardLoaded());
  keyboard();
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_FALSE(keyboardLoaded());
  EXPECT_EQ(WindowRegistry::instance().find<Programming>()->Program->text(), "START\r\nFINISH");
  EXPECT_EQ(zv::HelperWindowCount, helpers);
}

// The keyboard opens with the keyboard focus, so that Escape and typed keys reach it at once.
// Only a display without a window manager shows the fault (nothing there activates a new
// window): the test runs on one under an X server of its own (scripts/check-on-display.sh).
TEST_F(InputTextFormTest, TheKeyboardOpensWithTheKeyboardFocus) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "the platform activates every window it shows";
  InputTextForm& form = keyboard();
  // Activation arrives through the event loop, so this keeps processing events until the form is
  // active or five seconds have passed.
  const bool active = QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; }, 5000);
  EXPECT_TRUE(active);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->window(), &form);
}

// Escape in the keyboard is its Cancel.
TEST_F(InputTextFormTest, EscapeClosesWithoutChangingTheProgram) {
  InputTextForm& form = keyboard();
  EXPECT_TRUE(keys({1}));
  // The key press needs an active keyboard window; where the request is not granted, the test is
  // skipped rather than failed.
  form.activateWindow();
  QCoreApplication::processEvents();
  if (!form.isActiveWindow()) GTEST_SKIP() << "the platform does not activate windows";
  QTest::keyClick(form.InputValue, Qt::Key_Escape);
  zv::test::RunPostedEvents();
  EXPECT_FALSE(keyboardLoaded());
  EXPECT_EQ(WindowRegistry::instance().find<Programming>()->Program->text(), "START\r\nFINISH");
}

TEST_F(InputTextFormTest, ClickingIntoTheWorkbenchClosesTheKeyboardAndInsertsNothing) {
  InputTextForm& form = keyboard();
  EXPECT_TRUE(keys({1}));
  form.activateWindow();
  QCoreApplication::processEvents();
  if (!form.isActiveWindow()) GTEST_SKIP() << "the platform does not activate windows";
  Programming& w = *WindowRegistry::instance().find<Programming>();
  // Activating the workbench takes activation from the keyboard with "1" still in its line and
  // neither OK nor Cancel clicked.
  w.frame()->activateWindow();
  QCoreApplication::processEvents();
  zv::test::RunPostedEvents();
  EXPECT_FALSE(keyboardLoaded());
  EXPECT_EQ(w.Program->text(), "START\r\nFINISH");
}

TEST_F(InputTextFormTest, ALineAcceptedAfterTheWorkbenchHasGoneIsDropped) {
  keyboard();
  EXPECT_TRUE(keys({1}));
  WindowRegistry::instance().unload(WindowRegistry::instance().find<Programming>());
  zv::test::RunPostedEvents();
  // The keyboard must outlive its workbench, or the OK below would have nothing to click.
  ASSERT_TRUE(keyboardLoaded());
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_FALSE(keyboardLoaded());
}

}  // namespace
