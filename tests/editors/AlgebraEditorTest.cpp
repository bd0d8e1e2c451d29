// The algebra editor driven as the learner drives it: samples, passes, R1 to R8, the message,
// the keypad's line editing with Cut, Copy and Paste, and the notes page.
#include <QKeyEvent>

#include "editors/AlgebraEditor.h"
#include "editors/CountingClock.h"
#include "editors/EditorLayout.h"
#include "framework/PageAccessible.h"
#include "framework/SharedState.h"
#include "pagefit/PageReadingRule.h"
#include "platform/Clipboard.h"
#include "support/CaseName.h"
#include "support/WindowTestSupport.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::AlgebraEditor;

class AlgebraEditorTest : public zv::test::WindowTest<AlgebraEditor> {
 protected:
  static QString result(int line) { return controlText(QStringLiteral("Label4(%1)").arg(line)); }
  static void keys(std::initializer_list<int> indexes) {
    for (int k : indexes) click(QStringLiteral("Digits(%1)").arg(k));
  }
};

TEST_F(AlgebraEditorTest, OpensClearedAndTheSamplesGiveTheWorkedFactorisation) {
  show();
  EXPECT_EQ(controlText("ExpressionTextBox(0)"), "");
  EXPECT_EQ(controlText("InputLabel(0)"), "0");
  EXPECT_EQ(result(0), "");  // an empty line has no result
  EXPECT_EQ(controlText("Clear(0)"), "Sample Expressions");
  EXPECT_EQ(controlText("Clear(1)"), "Sample Values");
  click("Clear(1)");
  click("Clear(0)");
  EXPECT_EQ(controlText("Clear(0)"), "Clear Expressions");
  EXPECT_EQ(controlText("Clear(1)"), "Clear Values");
  EXPECT_EQ(result(0), "-20");
  EXPECT_EQ(result(2), "-8");
  EXPECT_EQ(result(3), "-8");
  for (int line = 4; line < 8; ++line) EXPECT_EQ(result(line), "-700") << line;
  EXPECT_EQ(result(1), "-2836");
  EXPECT_EQ(controlText("Label10"),
            "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c = TRUE "
            "or FALSE");
}

TEST_F(AlgebraEditorTest, ASyntaxErrorNamesItsLine) {
  show();
  click("Clear(1)");
  click("Clear(0)");
  messageBoxes();
  setText("ExpressionTextBox(5)", "3 * (a");
  click("ReFreshButton");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Please re-check your entry for Expression No. 6\nA closing bracket is missing.");
  EXPECT_EQ(messageBoxes().calls()[0].title, "Expression evaluation error.");
  setText("ExpressionTextBox(4)", "1 +");
  click("ReFreshButton");
  EXPECT_EQ(messageBoxes().calls().back().text.toStdString(),
            "Please re-check your entry for Expression  No. 5\nA term is missing, after a sign or within "
            "brackets.");
}

// A failing line shows no result instead of its last one; the lines after it are still worked,
// and a line that uses its result has none either.
TEST_F(AlgebraEditorTest, AFailingLineShowsNoResultAndTheOtherLinesAreWorked) {
  show();
  click("Clear(1)");
  click("Clear(0)");
  ASSERT_EQ(result(1), "-2836");
  messageBoxes();
  setText("ExpressionTextBox(2)", "Sqr(a)");  // a = -4
  setText("ExpressionTextBox(3)", "a * 10");
  click("ReFreshButton");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Please re-check your entry for Expression No. 3\nIt takes the square root of a negative number, "
            "which has no value.");
  EXPECT_EQ(result(2), "No result");
  EXPECT_EQ(result(3), "-40");
  EXPECT_EQ(result(4), "-700");
  click("ReFreshButton");  // line 2 adds R3, which has no value now
  EXPECT_EQ(result(1), "No result");
  setText("ExpressionTextBox(2)", "a");
  click("ReFreshButton");
  click("ReFreshButton");
  EXPECT_EQ(result(2), "-4");
  EXPECT_EQ(result(1), QString::number(-20 - 4 - 40 - 700 * 4));
  // An emptied line has no result.
  setText("ExpressionTextBox(3)", "");
  click("ReFreshButton");
  EXPECT_EQ(result(3), "");
}

// A line's result reaches the lines after it in the same pass, whatever form its label writes it
// in: a result written as a power of ten was never stored (R1 = 1 × 10⁻⁵ is no statement), and a
// line that failed left its R as it was for the rest of the pass, so "R1 * 2" went on showing 6.
TEST_F(AlgebraEditorTest, ALaterLineReadsTheResultOfThisPass) {
  show();
  messageBoxes();  // the failing line's message
  setText("ExpressionTextBox(1)", "R1 * 2");
  const struct {
    const char* line1;
    const char* shown1;
    const char* shown2;
  } cases[] = {
      {"1E-5", " 1 × 10⁻⁵", " 2 × 10⁻⁵"},
      {"-2^70", "-1.18059162071741 × 10²¹", "-2.36118324143482 × 10²¹"},
      {"10^40", " 1 × 10⁴⁰", " 2 × 10⁴⁰"},
      {"1 / 0", "No result", "No result"},
      {"1.5", " 1.5", " 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line1);
    setText("ExpressionTextBox(0)", "3");
    click("ReFreshButton");
    ASSERT_EQ(result(1), " 6");
    setText("ExpressionTextBox(0)", c.line1);
    click("ReFreshButton");  // one pass
    EXPECT_EQ(result(0), QString::fromUtf8(c.shown1));
    EXPECT_EQ(result(1), QString::fromUtf8(c.shown2));
  }
}

// The samples are worked with mathematics' precedence: -a^2 is -(a^2).
TEST_F(AlgebraEditorTest, ASignBeforeAPowerAppliesToThePower) {
  show();
  click("Clear(1)");  // a = -4
  setText("ExpressionTextBox(0)", "-a^2");
  setText("ExpressionTextBox(1)", "(-a)^2 + 2^3^2");
  click("ReFreshButton");
  EXPECT_EQ(result(0), "-16");
  EXPECT_EQ(result(1), " 528");
}

// A comparison holds as the window writes its sides: 0.1 + 0.2 is written .3, so it equals 0.3.
TEST_F(AlgebraEditorTest, AComparisonTakesTheValuesAsWritten) {
  show();
  setText("ExpressionTextBox(0)", "0.1 + 0.2");
  setText("ExpressionTextBox(1)", "0.1 + 0.2 = 0.3");
  setText("ExpressionTextBox(2)", "0.1 + 0.2 > 0.3");
  setText("ExpressionTextBox(3)", "1 / 3 < 0.33333");
  click("ReFreshButton");
  EXPECT_EQ(result(0), " .3");
  EXPECT_EQ(result(1), "True");
  EXPECT_EQ(result(2), "False");
  EXPECT_EQ(result(3), "False");
}

TEST_F(AlgebraEditorTest, ALineReferringToItsOwnResultCountsOnePassBehind) {
  show();
  setText("ExpressionTextBox(0)", "R8");
  setText("ExpressionTextBox(7)", "R8 + 5");
  click("ReFreshButton");
  EXPECT_EQ(result(7), " 5");
  EXPECT_EQ(result(0), " 0");
  click("ReFreshButton");
  EXPECT_EQ(result(7), " 10");
  EXPECT_EQ(result(0), " 5");
  setText("ExpressionTextBox(2)", "1 + 2 = 2 + 1");
  click("ReFreshButton");
  EXPECT_EQ(result(2), "True");
}

// Past the action's time limit the lines not worked show no result, and their R has none either:
// line 1, one pass behind line 8, showed line 8's result of two passes before.
TEST_F(AlgebraEditorTest, LinesPastTheTimeLimitLeaveNoResultInTheirR) {
  AlgebraEditor& w = show();
  zv::test::CountingClock clock;
  setText("ExpressionTextBox(0)", "R8");
  for (int line = 1; line < 8; ++line) setText(QStringLiteral("ExpressionTextBox(%1)").arg(line), "7");
  w.ScriptControl1.setTimeout(3600000);
  click("ReFreshButton");
  clock.reset();
  click("ReFreshButton");
  const long long whole = clock.count();
  ASSERT_EQ(result(0), " 7");
  messageBoxes();
  // Half the pass: line 1 is worked, line 8 is not.
  w.ScriptControl1.setTimeout(static_cast<int>(whole / 2));
  click("ReFreshButton");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(result(0), " 7");
  EXPECT_EQ(result(7), "No result");
  w.ScriptControl1.setTimeout(3600000);
  click("ReFreshButton");
  EXPECT_EQ(result(0), "No result");
  EXPECT_EQ(result(7), " 7");
}

TEST_F(AlgebraEditorTest, KeypadEditsTheChosenLineWithCutCopyAndPaste) {
  show();
  click("Command1(2)");
  EXPECT_EQ(controlText("Label6"), "Edit Expression 3.");
  keys({1, 58, 45, 3});
  EXPECT_EQ(controlText("TextInputBox"), "1E+3");
  keys({45});
  EXPECT_EQ(controlText("TextInputBox"), "1E+3 + ");
  keys({53, 28});
  EXPECT_EQ(controlText("TextInputBox"), "");
  setText("TextInputBox", "abcdef");
  keys({59});  // nothing cut or copied yet
  EXPECT_EQ(controlText("TextInputBox"), "abcdef");
  select("TextInputBox", 2, 2);
  keys({52});
  EXPECT_EQ(controlText("TextInputBox"), "abef");
  EXPECT_EQ(zv::ClipboardText(), "cd");
  select("TextInputBox", 2, 0);
  keys({59});
  EXPECT_EQ(controlText("TextInputBox"), "abcdef");
  select("TextInputBox", 0, 1);
  keys({60});  // Copy changes nothing
  EXPECT_EQ(controlText("TextInputBox"), "abcdef");
  setText("TextInputBox", "  6 * 7  ");
  click("MoveTo");
  EXPECT_EQ(controlText("ExpressionTextBox(2)"), "6 * 7");
  EXPECT_EQ(result(2), " 42");
  EXPECT_EQ(controlText("Label6"), "Select Expression to Edit.");
}

TEST_F(AlgebraEditorTest, AfterChoosingALineTheKeyboardTypesIntoTheEditBoxAndReturnEnters) {
  AlgebraEditor& w = show();
  click("Command1(2)");
  // The keys go where the window's focus is, as the keyboard sends them.
  QWidget* keyboard = w.focusWidget();
  ASSERT_EQ(keyboard, w.TextInputBox);
  for (QChar c : QStringLiteral("6 * 7")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(keyboard, &press);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(keyboard, &enter);
  EXPECT_EQ(controlText("ExpressionTextBox(2)"), "6 * 7");
  EXPECT_EQ(result(2), " 42");
  EXPECT_EQ(controlText("Label6"), "Select Expression to Edit.");
}

TEST_F(AlgebraEditorTest, AFailingLineGivesOneMessageForOneActionAndTheNextClickWorks) {
  show();
  messageBoxes();
  setText("ExpressionTextBox(2)", "a / 0");
  typeInto("SelectButton(0)", "2");  // an entry evaluates four passes
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Please re-check your entry for Expression No. 3\nIt divides by 0, which has no value.");
  click("Clear(0)");  // "Sample Expressions"
  EXPECT_EQ(controlText("ExpressionTextBox(2)"), "a * (b + c)");
  EXPECT_EQ(result(0), " 10");
  EXPECT_EQ(messageBoxes().calls().size(), 1u);
}

TEST_F(AlgebraEditorTest, ALinesScriptShowsOneBoxForOneAction) {
  show();
  messageBoxes();
  click("Command1(4)");
  setText("TextInputBox", "MsgBox(\"Line five\") + 1");
  click("MoveTo");  // four passes
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text, "Line five");
  EXPECT_EQ(result(4), " 2");
  click("ReFreshButton");  // the next action shows it again
  EXPECT_EQ(messageBoxes().calls().size(), 2u);
}

TEST_F(AlgebraEditorTest, EveryControlIsReadableOnBothPages) {
  AlgebraEditor& w = show();  // the buttons offer "Sample Expressions" and "Sample Values"
  EXPECT_TRUE(zv::test::ControlsReadable(w));
  click("Clear(1)");
  click("Clear(0)");
  EXPECT_TRUE(zv::test::ControlsReadable(w));
  click("Toolbar1(1)");
  EXPECT_TRUE(zv::test::ControlsReadable(w));
}

// The editor's page gives a reader the working as mathematics: each line with its result, then
// the values the lines read, at the samples and with a line of a power and a fraction of decimal
// values typed; no line of it is false working or reads back as other figures (PageReadingRule.h).
TEST_F(AlgebraEditorTest, ThePageReadsTheWorkingAsMathematics) {
  AlgebraEditor& w = show();
  EXPECT_TRUE(zv::WrittenPageLines(w.Frame).isEmpty());
  const auto expectReads = [&](const QStringList& inOrder, const char* spoken) {
    const QStringList written = zv::WrittenPageLines(w.Frame);
    const QStringList heard = zv::SpokenPageLines(w.Frame);
    EXPECT_TRUE(zv::test::InOrder(written, inOrder)) << written.join('|').toStdString();
    EXPECT_TRUE(heard.contains(QString::fromUtf8(spoken))) << heard.join('|').toStdString();
    const QStringList findings = zv::test::SpokenOrFalseFindings(written, heard);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  };
  click("Clear(1)");
  click("Clear(0)");
  expectReads(
      {"Expression 2: R1 + R3 + R4 + R5 + R6 + R7 + R8 = -2836", "Expression 3: a * (b + c) = -8", "a = -4",
       "b = 6", "R1 = -20"},
      "Expression 7: (-3 * a to the power 2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b to the power 2 + 6 "
      "* b) + (4 * a - 16 * b + 12) = -700");
  setText("ExpressionTextBox(7)", "1.5^2 + 3/4");
  click("ReFreshButton");
  expectReads({"Expression 8: 1.5^2 + 3/4 = 3"}, "Expression 8: 1.5 to the power 2 + 3 over 4 = 3");
  // A figure that only rounds the value is read after "≈".
  setText("ExpressionTextBox(7)", "2/3");
  click("ReFreshButton");
  expectReads({"Expression 8: 2/3 ≈ .666666666666667"}, "Expression 8: 2 over 3 ≈ .666666666666667");
  // A line typed since it was worked has no result yet: it was read "2/5 ≈ .666666666666667".
  setText("ExpressionTextBox(7)", "2/5");
  EXPECT_TRUE(zv::WrittenPageLines(w.Frame).contains("Expression 8: 2/5"));
  click("ReFreshButton");
  expectReads({"Expression 8: 2/5 = .4"}, "Expression 8: 2 over 5 = .4");
}

// A value typed past what a value holds is held at the end of the single range and told, as a
// topic's box tells it; it was worked held without a word.
TEST_F(AlgebraEditorTest, AValuePastTheSingleRangeIsToldHeld) {
  show();
  setText("ExpressionTextBox(0)", "x / 2");
  messageBoxes().clear();
  typeInto("SelectButton(6)", "999999999999999" + QString(30, QLatin1Char('0')));
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "Your input value is out of range and has been restricted to 3.402823 × 10³⁸");
  EXPECT_EQ(controlText("InputLabel(6)"), "3.402823 × 10³⁸");
  EXPECT_EQ(result(0), " 1.7014115 × 10³⁸");
}

TEST_F(AlgebraEditorTest, VariablesAndTheNotesPage) {
  zv::ParagraphBreak = "\n\n";
  AlgebraEditor& w = show();
  setText("ExpressionTextBox(0)", "a * 2");
  typeInto("SelectButton(0)", "-3");
  EXPECT_EQ(controlText("InputLabel(0)"), "(-3)");
  EXPECT_EQ(result(0), "-6");
  click("Toolbar1(1)");
  EXPECT_TRUE(w.Label12->isVisible());
  EXPECT_FALSE(w.Frame->isVisible());
  EXPECT_TRUE(w.Label12->text().startsWith("The Algebra Editor is designed"));
  EXPECT_TRUE(w.Label12->text().contains("radians and degrees. \n\nNormal"));
  click("Toolbar1(2)");
  EXPECT_TRUE(w.Frame->isVisible());
}

TEST_F(AlgebraEditorTest, KeepsItsSize) {
  EXPECT_TRUE(zv::test::SizeKept(show(), zv::AlgebraEditor::FixedWidth, zv::AlgebraEditor::FixedHeight));
}

}  // namespace
