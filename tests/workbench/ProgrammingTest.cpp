// The BASIC workbench driven as the learner drives it: RUN and its output and errors, program
// files and the save question, the sample list, printing, cut, copy and paste, and the
// statement and function buttons with the line keyboard.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <random>
#include <vector>

#include "framework/SharedState.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "script/Value.h"
#include "support/CaseName.h"
#include "support/CommaLocale.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"
#include "workbench/InputTextForm.h"
#include "workbench/ProgramFile.h"
#include "workbench/Programming.h"

namespace {

using zv::InputTextForm;
using zv::Programming;
using zv::WindowRegistry;

const QString CrLf = QStringLiteral("\r\n");

class ProgrammingTest : public zv::test::WindowTest<Programming> {
 protected:
  // The settings and the home folder are the test's own, so that what one test's workbench
  // remembers reaches no other.
  void SetUp() override {
    WindowTest::SetUp();
    messageBoxes();  // every message box is recorded, and one not answered is OK
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    previousHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_.path()));
  }
  void TearDown() override {
    zv::setPrinterPdfOutput(QString());
    zv::setPrintDialogResponder({});
    WindowTest::TearDown();
    qputenv("HOME", previousHome_);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

  // The window with `program` in its pane, as typed.
  Programming& withProgram(const QString& program) {
    Programming& w = show();
    EXPECT_TRUE(setText("Program", program));
    return w;
  }
  // Runs `program`; the run pane's text.
  QString run(const QString& program) {
    Programming& w = withProgram(program);
    EXPECT_TRUE(click("RunButton"));
    return w.RunProg->text();
  }
  static bool loaded() { return WindowRegistry::instance().find<Programming>() != nullptr; }
  QString path(const QString& name) { return dir_.filePath(name); }
  static QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QTemporaryDir settingsDir_;
  QTemporaryDir home_;
  QByteArray previousHome_;
};

// --- RUN, the output object and errors ---

TEST_F(ProgrammingTest, ShowStartsANewLineEachTimeAndClearEmptiesThePane) {
  EXPECT_EQ(run("START\r\nPRINT 1\r\nPRINT 2\r\nFINISH"), "\r\n1\r\n2");
  EXPECT_EQ(run("START\r\nPRINT 1\r\nClear\r\nOutput.Show \"a\" & 2\r\nFINISH"), "\r\na2");
  // A message with line breaks of its own shows them.
  EXPECT_EQ(run("START\r\nPRINT \"a\" & vbCrLf & \"b\"\r\nFINISH"), "\r\na\r\nb");
  EXPECT_TRUE(messageBoxes().calls().empty());
}

TEST_F(ProgrammingTest, ShowAppendsWithoutRewritingTheLinesAlreadyShown) {
  Programming& w = withProgram("START\r\nFOR i = 1 TO 3\r\nPRINT i\r\nNEXT\r\nFINISH");
  int rewrites = 0;
  QObject::connect(w.RunProg->document(), &QTextDocument::contentsChange,
                   [&](int from, int removed, int) { rewrites += from == 0 && removed > 0 ? 1 : 0; });
  EXPECT_TRUE(click("RunButton"));
  EXPECT_EQ(w.RunProg->text(), "\r\n1\r\n2\r\n3");
  EXPECT_LE(rewrites, 1);  // emptying the pane at the start of the run, nothing after
}

// The pane's last line lies inside the part of the pane in view.
bool lastLineInView(const zv::ProgramPane& pane) {
  QTextCursor end(pane.document());
  end.movePosition(QTextCursor::End);
  return pane.viewport()->rect().contains(pane.cursorRect(end));
}

TEST_F(ProgrammingTest, TheRunPaneFollowsTheOutputToItsLastLine) {
  Programming& w = withProgram(
      "START\r\nFOR i = 1 TO 200\r\nPRINT \"line \" & i\r\nNEXT\r\nx = InputBox(\"n\")\r\nFINISH");
  bool lastShownAtTheBox = false;
  zv::setInputDialogResponder([&](const zv::InputDialogCall&) {
    lastShownAtTheBox = w.RunProg->text().endsWith("line 200") && lastLineInView(*w.RunProg);
    return zv::InputDialogAnswer::Stop();
  });
  EXPECT_TRUE(click("RunButton"));
  EXPECT_TRUE(lastShownAtTheBox);
  EXPECT_TRUE(w.RunProg->text().endsWith("line 200\r\nProgram stopped."));
  EXPECT_TRUE(lastLineInView(*w.RunProg));
}

struct RunErrorCase {
  const char* name;
  QString program;
  QString pattern;  // the message, as a regular expression
};

const QString kNoFinish = QStringLiteral(
    "The program has no FINISH line to end what START begins\\. End the program with FINISH\\.");

class RunError : public ProgrammingTest, public ::testing::WithParamInterface<RunErrorCase> {};

TEST_P(RunError, IsReportedWithItsRowAndAColumnOnlyWhenThePaneHoldsBrackets) {
  run(GetParam().program);
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  const zv::MessageBoxCall& box = messageBoxes().calls()[0];
  EXPECT_EQ(box.title, "Error in program");
  EXPECT_EQ(box.style, zv::MbOkOnly);
  EXPECT_TRUE(QRegularExpression("^" + GetParam().pattern + "$").match(box.text).hasMatch())
      << box.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, RunError,
    ::testing::Values(
        RunErrorCase{"DesignText", Programming::DesignText(), ".+\r\nIn Row 1"},
        RunErrorCase{"RowSeven",
                     "REM a\r\nSTART\r\nx = 1\r\ny = 0\r\nREM b\r\nREM c\r\nPRINT x / y\r\nFINISH",
                     "Division by zero\r\nIn Row 7"},
        RunErrorCase{"RowSevenWithBrackets",
                     "REM a()\r\nSTART\r\nx = 1\r\ny = 0\r\nREM b\r\nREM c\r\nPRINT x / y\r\nFINISH",
                     "Division by zero\r\nIn Row 7, column [0-9]+"},
        // A name declared twice, and a Const after THEN that the line above assigns to.
        RunErrorCase{"ConstThenDim", "CONST TAX = 5\r\nDIM TAX(3)\r\nSTART\r\nPRINT TAX\r\nFINISH",
                     "Name redefined\r\nIn Row 2"},
        RunErrorCase{"ConstAfterThen",
                     "TAX = 2\r\nIF TRUE THEN CONST TAX = 1\r\nSTART\r\nPRINT TAX\r\nFINISH",
                     "Illegal assignment\r\nIn Row 1"},
        RunErrorCase{"ConstOfExpression", "CONST RATE = 2 * 3.14159\r\nSTART\r\nPRINT RATE\r\nFINISH",
                     "Expected literal constant\r\nIn Row 1"},
        // A START that no FINISH ends is told what is missing, at the program's last row.
        RunErrorCase{"StartWithoutFinish", "START\r\nPRINT 2 + 3", kNoFinish + "\r\nIn Row 2"},
        RunErrorCase{"StartWithoutFinishOnOneLine", "start: print 2 + 3", kNoFinish + "\r\nIn Row 1"},
        // A FINISH above START is a fault of its own row; a script's own Main keeps the engine's words.
        RunErrorCase{"FinishBeforeStart", "REM a\r\nFINISH\r\nSTART\r\nPRINT 1",
                     "Expected statement\r\nIn Row 2"},
        RunErrorCase{"ScriptMainWithoutEnd", "Sub Main()\r\nShow 1",
                     "Expected 'End'\r\nIn Row 2, column [0-9]+"}),
    zv::test::CaseName());

TEST_F(ProgrammingTest, EveryRunStartsOnAFreshEngine) {
  // A variable the program never sets has no value left from the last program.
  EXPECT_EQ(run("START\r\nsecret = 5\r\nPRINT secret\r\nFINISH"), "\r\n5");
  EXPECT_EQ(run("START\r\nPRINT \"[\" & secret & \"]\"\r\nFINISH"), "\r\n[]");
  // A program without START runs its own lines, never the last program's Main.
  EXPECT_EQ(run("START\r\nPRINT 7\r\nFINISH"), "\r\n7");
  messageBoxes().clear();
  EXPECT_EQ(run("PRINT 8"), "\r\n8");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].title, "Error in program");
  // The output object is there again after the reset.
  EXPECT_EQ(run("START\r\nOutput.Show 9\r\nFINISH"), "\r\n9");
}

// A program without START has no Main to run: its own lines run, and the box says what is
// missing instead of a fault in a row that has none, and never that nothing ran (it said "so
// there is nothing to run" under the run pane's 2).
TEST_F(ProgrammingTest, AProgramWithoutStartIsToldWhatIsMissing) {
  EXPECT_EQ(run("x = 1\r\nPRINT x + 1"), "\r\n2");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  const zv::MessageBoxCall& box = messageBoxes().calls()[0];
  EXPECT_EQ(box.title, "Error in program");
  EXPECT_EQ(box.text.toStdString(),
            "The program has no START line. Begin the program with START and end it with FINISH.");
}

TEST_F(ProgrammingTest, ASubWrittenAboveTheLinesThatSetAVariableSeesIt) {
  EXPECT_EQ(run("SUB ShowTotal\r\nPRINT \"in P: \" & total\r\nEND SUB\r\ntotal = 5\r\nSTART\r\n"
                "CALL ShowTotal\r\nFINISH"),
            "\r\nin P: 5");
  EXPECT_TRUE(messageBoxes().calls().empty());
}

TEST_F(ProgrammingTest, InputGoesThroughTheInputDialogAndTheScriptKeepsTheTextTyped) {
  answerInput("80");
  answerInput("20");
  EXPECT_EQ(run(zv::SampleProgram(3)), "\r\nPercentage saved =  25% ");
  ASSERT_EQ(inputCalls.size(), 2u);
  EXPECT_EQ(inputCalls[0].prompt, "Amount");
  EXPECT_EQ(inputCalls[1].prompt, "Discount");
}

TEST_F(ProgrammingTest, TypedFractionsAddUpInACommaLocale) {
  // A learner whose region writes "3,5" types the language's numbers with a point all the same.
  zv::test::CommaLocale comma;
  ZV_NEED_COMMA_LOCALE(comma);
  answerInput("1.5");
  answerInput("2.25");
  EXPECT_EQ(run("START\r\nINPUT First Number, A\r\nINPUT Second Number, B\r\nLET S = A + B\r\nPRINT S\r\n"
                "PRINT CDbl(\"3.5\") & \" \" & 0.5\r\nFINISH"),
            "\r\n3.75\r\n3.5 0.5");
}

TEST_F(ProgrammingTest, ADialogAnsweredAfterTheTimeLimitDoesNotTimeTheProgramOut) {
  Programming& w = withProgram("START\r\nINPUT Age, A\r\nPRINT A\r\nFINISH");
  // The dialog takes two hours of the limit's clock, the limit is one hour: the time spent in the
  // dialog is not the program's, on a machine of any speed.
  static std::atomic<long long> leapedMs{0};
  zv::script::setRunClock(
      [] { return std::chrono::steady_clock::now() + std::chrono::milliseconds(leapedMs.load()); });
  w.engine().setTimeout(3600000);
  zv::setInputDialogResponder([](const zv::InputDialogCall&) {
    leapedMs += std::chrono::milliseconds(std::chrono::hours(2)).count();
    return QStringLiteral("5");
  });
  EXPECT_TRUE(click("RunButton"));
  zv::script::setRunClock(nullptr);
  EXPECT_EQ(w.RunProg->text(), "\r\n5");
  EXPECT_TRUE(messageBoxes().calls().empty());
}

// A clock for the time limit that is two hours late from its third read on: a run reads it as it
// starts, so an endless loop meets the limit at its second look, however fast the machine.
std::atomic<int> g_limitClockReads{0};
std::chrono::steady_clock::time_point lateFromTheThirdRead() {
  const auto late = ++g_limitClockReads >= 3 ? std::chrono::hours(2) : std::chrono::hours(0);
  return std::chrono::steady_clock::now() + late;
}

// The time limit's message says how long the program ran, that it was stopped, why a run takes
// that long and what to do, and the row it was in; what it showed stays in the run pane.
TEST_F(ProgrammingTest, AProgramStoppedAtTheTimeLimitIsToldHowLongItRanAndWhatToDo) {
  Programming& w = withProgram("START\r\nPRINT 1\r\nJ = 0\r\nDO\r\nJ = J + 2\r\nLOOP UNTIL J = 25\r\nFINISH");
  g_limitClockReads = 0;
  zv::script::setRunClock(lateFromTheThirdRead);
  EXPECT_TRUE(click("RunButton"));
  zv::script::setRunClock(nullptr);
  EXPECT_EQ(w.RunProg->text(), "\r\n1");
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  const zv::MessageBoxCall& box = messageBoxes().calls()[0];
  EXPECT_EQ(box.title, "Error in program");
  EXPECT_TRUE(
      QRegularExpression("^The program ran for 10 seconds, the longest a run may take, and was stopped "
                         "\\(the time its boxes wait for an answer does not count\\)\\. A loop that "
                         "never meets the condition that ends it runs for ever: check how each loop "
                         "ends, then run the program again\\.\r\nIt was stopped in Row [456]\\.$")
          .match(box.text)
          .hasMatch())
      << box.text.toStdString();
  EXPECT_TRUE(w.RunButton->isEnabled());
}

// --- Stopping a program ---

TEST_F(ProgrammingTest, ClosingAProgramsBoxEndsAnEndlessRunAndTheWindowThenClosesKeepingTheProgram) {
  const QString program = "START\r\nDO\r\nMsgBox \"again\"\r\nLOOP\r\nFINISH";
  Programming& w = withProgram(program);
  std::vector<zv::MessageBoxCall> boxes;
  zv::setMessageBoxResponder([&](const zv::MessageBoxCall& call) {
    boxes.push_back(call);
    if (call.title == "Close BASIC Programming?") return int(zv::MbResultYes);
    if (boxes.size() > 1) w.engine().requestStop();  // a run that went on is ended all the same
    return int(zv::MbResultClosed);                  // Escape, or the box's title bar
  });
  EXPECT_TRUE(click("RunButton"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "again");
  EXPECT_TRUE(boxes[0].offersStop);
  EXPECT_EQ(w.RunProg->text(), "Program stopped.");  // no empty line before it
  EXPECT_EQ(w.Program->text(), program);
  EXPECT_TRUE(w.RunButton->isEnabled());
  // The window closes as usual: the learner keeps the program by saving it.
  answerFile(path("kept.tvn"));
  w.requestClose();
  EXPECT_FALSE(loaded());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Do you want to save your existing program?");
  EXPECT_FALSE(boxes[1].offersStop);
  EXPECT_EQ(fileBytes(path("kept.tvn")), zv::ProgramFileBytes(program));
}

struct InputStopCase {
  const char* name;
  std::vector<zv::InputDialogAnswer> answers;  // to the program's boxes, the last one Stop
  QString runPane;
};

class InputBoxStop : public ProgrammingTest, public ::testing::WithParamInterface<InputStopCase> {};

TEST_P(InputBoxStop, EndsAProgramThatAsksForeverAtTheBoxWhereStopIsChosen) {
  const InputStopCase& c = GetParam();
  const QString program = "START\r\nDo: x = InputBox(\"n\"): Show \"[\" & x & \"]\": Loop\r\nFINISH";
  Programming& w = withProgram(program);
  for (const zv::InputDialogAnswer& answer : c.answers) answerInput(answer);
  EXPECT_TRUE(click("RunButton"));
  // No box after Stop (an unanswered one fails the test), and every box offers Stop.
  EXPECT_EQ(inputCalls.size(), c.answers.size());
  for (const zv::InputDialogCall& call : inputCalls) EXPECT_TRUE(call.offersStop);
  EXPECT_EQ(w.RunProg->text(), c.runPane);
  EXPECT_EQ(w.Program->text(), program);
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_TRUE(w.RunButton->isEnabled());
  EXPECT_FALSE(w.StopButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, InputBoxStop,
    ::testing::Values(InputStopCase{"AtTheFirstBox", {zv::InputDialogAnswer::Stop()}, "Program stopped."},
                      // Cancel (as Escape and closing the box) gives the program "".
                      InputStopCase{"AfterCancelAndAnAnswer",
                                    {QString(), QStringLiteral("7"), zv::InputDialogAnswer::Stop()},
                                    "\r\n[]\r\n[7]\r\nProgram stopped."}),
    zv::test::CaseName());

TEST_F(ProgrammingTest, StopEndsARunningProgramAndRunWorksAgain) {
  Programming& w = withProgram("START\r\nPRINT 1\r\nDO\r\nLOOP\r\nFINISH");
  w.engine().setTimeout(0);  // no time limit: STOP alone ends the loop
  EXPECT_FALSE(w.StopButton->isEnabled());
  bool onlyStopWhileRunning = false;
  QTimer::singleShot(100, &w, [&] {
    onlyStopWhileRunning = w.StopButton->isEnabled() && !w.RunButton->isEnabled() &&
                           !w.Toolbar1->isEnabled() && !w.Combo1->isEnabled();
    EXPECT_TRUE(click("StopButton"));
  });
  // Stopped, not timed out: the run pane says so and no error box came.
  EXPECT_TRUE(click("RunButton"));
  EXPECT_TRUE(onlyStopWhileRunning);
  EXPECT_EQ(w.RunProg->text(), "\r\n1\r\nProgram stopped.");
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_FALSE(w.StopButton->isEnabled());
  EXPECT_TRUE(w.Toolbar1->isEnabled());
  EXPECT_EQ(run("START\r\nPRINT 2\r\nFINISH"), "\r\n2");
}

TEST_F(ProgrammingTest, ClosingTheWindowWhileAProgramRunsStopsItAndThenAsksAboutTheProgram) {
  const QString program = "START\r\nDO\r\nLOOP\r\nFINISH";
  Programming& w = withProgram(program);
  w.engine().setTimeout(0);                        // no time limit: the close alone ends the loop
  messageBoxes().queueAnswer(zv::MbResultCancel);  // to the save question: the window stays
  QTimer::singleShot(100, &w, [&] { w.requestClose(); });
  EXPECT_TRUE(click("RunButton"));
  EXPECT_EQ(w.RunProg->text(), "Program stopped.");  // no empty line before it
  EXPECT_TRUE(messageBoxes().calls().empty());
  QCoreApplication::processEvents();  // the close goes on once the run has ended
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].title, "Close BASIC Programming?");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(w.Program->text(), program);
}

TEST_F(ProgrammingTest, DateAndTimeComeFromTheClock) {
  fixClock(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30)));
  EXPECT_EQ(
      run("START\r\nPRINT Year(Date) & \"/\" & Hour(Time) & \"/\" & Day(Now) & \"/\" & Timer\r\nFINISH"),
      "\r\n2024/13/29/49530");
}

TEST_F(ProgrammingTest, TheWindowKeepsItsSizeAndOpensOnThePanesWithTheNotes) {
  Programming& w = show();
  EXPECT_EQ(w.widthTwips(), Programming::FixedWidth);
  w.setSizeTwips(9000, 6000);
  EXPECT_EQ(w.widthTwips(), Programming::FixedWidth);
  EXPECT_EQ(w.heightTwips(), Programming::FixedHeight);
  EXPECT_EQ(w.caption(), "BASIC Programming.");
  EXPECT_EQ(w.Program->text(), "Programming Pane.\r\n");
  EXPECT_EQ(w.RunProg->text(), "Run Pane.\r\n");
  EXPECT_EQ(controlText("Combo1"), "Sample Code.");
  EXPECT_EQ(w.Combo1->count(), 14);
  EXPECT_EQ(zv::CurrentForm.peek(), &w);
  EXPECT_TRUE(zv::TheoryText1.startsWith("This topic has been developed"));
  EXPECT_TRUE(zv::TheoryText2.startsWith("Behind this user interface is Zalvetta's own script engine"));
  EXPECT_FALSE(zv::TheoryText2.contains("http"));
  EXPECT_TRUE(zv::TheoryText4.startsWith("For those who already understand programming."));
  EXPECT_TRUE(w.Label1->text().contains("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN."));
  EXPECT_FALSE(w.Label1->isVisible());
  EXPECT_TRUE(click("Toolbar1(9)"));
  EXPECT_TRUE(w.Label1->isVisible());
  EXPECT_FALSE(w.Program->isVisible());
  EXPECT_TRUE(click("Toolbar1(8)"));
  EXPECT_TRUE(w.Program->isVisible());
  EXPECT_TRUE(w.RunProg->isVisible());
}

// --- Files and the save question ---

TEST_F(ProgrammingTest, SaveWritesTheQuotedProgramAndOpenShowsItWithABlankBeforeItsEnd) {
  Programming& w = withProgram("PRINT 1");
  answerFile(path("one.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  EXPECT_EQ(fileBytes(path("one.tvn")), QByteArray("\x22PRINT 1\x22\x0D\x0A"));
  ASSERT_EQ(fileCalls.size(), 1u);
  EXPECT_TRUE(fileCalls[0].save);
  EXPECT_EQ(fileCalls[0].filter, "TVN Text Files|*.TVN");
  EXPECT_TRUE(messageBoxes().calls().empty());

  EXPECT_TRUE(setText("Program", Programming::DesignText()));  // nothing to ask about
  answerFile(path("one.tvn"));
  EXPECT_TRUE(click("Toolbar1(1)"));
  EXPECT_EQ(w.Program->text(), "PRINT 1 \r\n");
  EXPECT_EQ(w.LoadedProgram, "PRINT 1 \r\n");
  // The program as opened closes without a question.
  w.requestClose();
  EXPECT_FALSE(loaded());
  EXPECT_TRUE(messageBoxes().calls().empty());
}

TEST_F(ProgrammingTest, ASaveThatCannotBeWrittenSaysSoAndLeavesAnyOldFileAlone) {
  withProgram("PRINT 2");
  answerFile(dir_.filePath("missing/two.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_TRUE(messageBoxes().calls()[0].text.contains("could not be saved"));
}

// A page's text pasted in, with characters the code page has no code for (2⁴, ≈, π, 10⁻⁵), is saved
// in UTF-8 after a byte order mark and opens again as it was written (it was refused, not saved); a
// program the code page holds is still written in it.
TEST_F(ProgrammingTest, AProgramWithCharactersOutsideTheCodePageOpensAsWritten) {
  const QString page =
      QStringLiteral("REM 2\u2074 = 16, \u03C0 \u2248 3.14\r\nPRINT \"3.5 \u00D7 10\u207B\u2075\"");
  Programming& w = withProgram(page);
  answerFile(path("page.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  EXPECT_TRUE(messageBoxes().calls().empty());
  EXPECT_TRUE(fileBytes(path("page.tvn")).startsWith("\xEF\xBB\xBF\""));

  EXPECT_TRUE(setText("Program", Programming::DesignText()));
  answerFile(path("page.tvn"));
  EXPECT_TRUE(click("Toolbar1(1)"));
  EXPECT_EQ(w.Program->text(), page + QStringLiteral(" \r\n"));
  EXPECT_TRUE(messageBoxes().calls().empty());
}

struct CloseCase {
  const char* name;
  QString program;
  std::vector<int> answers;  // to the save question
  QString saveTo;            // the save dialog's answer ("" cancels); unused without Yes
  bool asked;
  bool closes;
};

class CloseQuestion : public ProgrammingTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, KeepsTheProgramUnlessItIsSavedOrGivenUp) {
  const CloseCase& c = GetParam();
  Programming& w = withProgram(c.program);
  for (int answer : c.answers) messageBoxes().queueAnswer(answer);
  const bool yes = !c.answers.empty() && c.answers[0] == zv::MbResultYes;
  if (yes)
    answerFile(c.saveTo == "ok" ? path("saved.tvn") : c.saveTo == "bad" ? path("no/such/dir.tvn") : "");
  w.requestClose();
  zv::test::RunPostedEvents();
  const auto& calls = messageBoxes().calls();
  EXPECT_EQ(!calls.empty() && calls[0].title == "Close BASIC Programming?", c.asked);
  if (c.asked) {
    EXPECT_EQ(calls[0].text, "Do you want to save your existing program?");
    EXPECT_EQ(calls[0].style, zv::MbYesNoCancel);
  }
  EXPECT_EQ(loaded(), !c.closes);
  if (!c.closes) {
    EXPECT_EQ(w.Program->text(), c.program);
  }
  if (c.saveTo == "ok") {
    EXPECT_EQ(fileBytes(path("saved.tvn")), zv::ProgramFileBytes(c.program));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Workbench, CloseQuestion,
    ::testing::Values(
        CloseCase{"DesignText", Programming::DesignText(), {}, "", false, true},
        CloseCase{"Sample", zv::SampleProgram(5), {}, "", false, true},
        CloseCase{"SampleInOtherCase", zv::SampleProgram(5).toUpper(), {}, "", false, true},
        // A program that mentions the design text's word is still the learner's.
        CloseCase{"MentionsPaneCancel", "PRINT \"Pane\"", {zv::MbResultCancel}, "", true, false},
        CloseCase{"MentionsPaneNo", "PRINT \"Pane\"", {zv::MbResultNo}, "", true, true},
        CloseCase{"YesSaved", "PRINT 3", {zv::MbResultYes}, "ok", true, true},
        CloseCase{"YesSaveCancelled", "PRINT 3", {zv::MbResultYes}, "", true, false},
        CloseCase{"YesSaveFailed", "PRINT 3", {zv::MbResultYes, zv::MbResultOk}, "bad", true, false}),
    zv::test::CaseName());

TEST_F(ProgrammingTest, CancelStopsOpenAndTheSampleChoiceAndTheProgramStays) {
  Programming& w = withProgram("PRINT 4");
  messageBoxes().queueAnswer(zv::MbResultCancel);
  EXPECT_TRUE(click("Toolbar1(1)"));  // no file dialog follows: an unexpected one fails the test
  messageBoxes().queueAnswer(zv::MbResultCancel);
  EXPECT_TRUE(choose("Combo1", 6));
  // Yes, then a cancelled save: the program stays too.
  messageBoxes().queueAnswer(zv::MbResultYes);
  answerFile("");
  EXPECT_TRUE(choose("Combo1", 6));
  EXPECT_EQ(w.Program->text(), "PRINT 4");
  EXPECT_EQ(messageBoxes().calls().size(), 3u);

  // No: the sample replaces the program.
  messageBoxes().queueAnswer(zv::MbResultNo);
  EXPECT_TRUE(choose("Combo1", 6));
  EXPECT_EQ(w.Program->text(), zv::SampleProgram(6));
  // A sample replaces a sample without a question, the heading changes nothing.
  messageBoxes().clear();
  EXPECT_TRUE(choose("Combo1", 2));
  EXPECT_EQ(w.Program->text(), zv::SampleProgram(2));
  EXPECT_TRUE(choose("Combo1", 0));
  EXPECT_EQ(w.Program->text(), zv::SampleProgram(2));
  EXPECT_TRUE(messageBoxes().calls().empty());
}

TEST_F(ProgrammingTest, OpeningAFileTooLargeForAProgramIsRefused) {
  Programming& w = show();
  QFile big(path("big.tvn"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(QByteArray(zv::MaxProgramFileBytes + 1, 'x'));
  big.close();
  answerFile(path("big.tvn"));
  EXPECT_TRUE(click("Toolbar1(1)"));
  EXPECT_EQ(w.Program->text(), Programming::DesignText());
  EXPECT_EQ(messageBoxes().calls().size(), 1u);
}

TEST_F(ProgrammingTest, AProgramSavedOpensAgainAndOneTooLargeForAProgramFileIsNotSaved) {
  // The longest program whose file Open takes, in lines as a learner's.
  const qint64 longest = zv::MaxProgramFileBytes - 4;  // the two quotes and the final CR LF
  QString fits;
  while (fits.size() + 64 <= longest) fits += "REM " + QString(58, QLatin1Char('x')) + CrLf;
  fits += "REM " + QString(longest - fits.size() - 4, QLatin1Char('y'));
  ASSERT_EQ(zv::ProgramFileBytes(fits).size(), zv::MaxProgramFileBytes);

  Programming& w = withProgram(fits + "z");
  answerFile(path("big.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  EXPECT_FALSE(QFile::exists(path("big.tvn")));
  ASSERT_EQ(messageBoxes().calls().size(), 1u);
  EXPECT_EQ(messageBoxes().calls()[0].text,
            "The program is too large for a program file, so it was not saved.");

  EXPECT_TRUE(setText("Program", fits));
  answerFile(path("big.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  EXPECT_EQ(fileBytes(path("big.tvn")).size(), zv::MaxProgramFileBytes);
  EXPECT_TRUE(setText("Program", Programming::DesignText()));
  answerFile(path("big.tvn"));
  EXPECT_TRUE(click("Toolbar1(1)"));
  EXPECT_EQ(w.Program->text(), fits + " \r\n");
  EXPECT_EQ(messageBoxes().calls().size(), 1u);
}

// --- Printing ---

TEST_F(ProgrammingTest, PrintingWritesTheDocumentNamedAsTheWindowAndLeavesTheClipboardAlone) {
  Programming& w = withProgram("REM A title\r\nSTART\r\nPRINT 1\r\nFINISH");
  zv::ClipboardSetText(QStringLiteral("keep me"));
  const QString pdf = path("program.pdf");
  zv::setPrinterPdfOutput(pdf);
  int dialogs = 0;
  QString document;
  zv::setPrintDialogResponder([&](QPrinter& printer) {
    document = printer.docName();
    return ++dialogs == 1;  // OK, then Cancel
  });
  EXPECT_TRUE(click("Toolbar1(3)"));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(document.toStdString(), w.caption().toStdString());  // the PDF's title
  EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
  EXPECT_EQ(zv::ClipboardText(), "keep me");
  QFile::remove(pdf);
  EXPECT_TRUE(click("Toolbar1(4)"));  // cancelled: nothing printed
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(messageBoxes().calls().empty());
}

// --- Cut, copy and paste ---

TEST_F(ProgrammingTest, PasteInsertsTheLastTextCutOrCopiedHereNeverTheSystemClipboards) {
  Programming& w = withProgram("ABC\r\nDEF");
  zv::ClipboardSetText(QStringLiteral("elsewhere"));
  EXPECT_TRUE(click("Toolbar1(7)"));  // nothing cut or copied yet
  EXPECT_EQ(w.Program->text(), "ABC\r\nDEF");
  EXPECT_TRUE(select("Program", 2, 3));  // "C", the line break, "D"
  EXPECT_TRUE(click("Toolbar1(5)"));
  EXPECT_EQ(w.Program->text(), "ABEF");
  EXPECT_EQ(w.ClipText, "C\r\nD");
  EXPECT_EQ(zv::ClipboardText(), "C\r\nD");
  zv::ClipboardSetText(QStringLiteral("elsewhere"));
  EXPECT_TRUE(select("Program", 4, 0));
  EXPECT_TRUE(click("Toolbar1(7)"));
  EXPECT_EQ(w.Program->text(), "ABEFC\r\nD");
  EXPECT_TRUE(select("Program", 0, 2));
  EXPECT_TRUE(click("Toolbar1(6)"));
  EXPECT_EQ(w.Program->text(), "ABEFC\r\nD");
  EXPECT_EQ(w.ClipText, "AB");
}

// Cut or Copy with nothing selected (the notes in view or not) has nothing to put on the
// clipboard and leaves what the learner copied elsewhere where it was.
TEST_F(ProgrammingTest, CutOrCopyWithNothingSelectedLeavesTheClipboardAlone) {
  Programming& w = withProgram("ABC");
  for (const char* command : {"Toolbar1(5)", "Toolbar1(6)"}) {
    SCOPED_TRACE(command);
    zv::ClipboardSetText(QStringLiteral("elsewhere"));
    EXPECT_TRUE(select("Program", 1, 0));
    EXPECT_TRUE(click(command));
    EXPECT_EQ(zv::ClipboardText(), "elsewhere");
    EXPECT_EQ(w.Program->text(), "ABC");
  }
  EXPECT_TRUE(click("Toolbar1(9)"));  // the notes in view, nothing selected behind them
  EXPECT_TRUE(click("Toolbar1(5)"));
  EXPECT_EQ(zv::ClipboardText(), "elsewhere");
}

// --- Statement and function buttons ---

TEST_F(ProgrammingTest, ATemplateGoesInAtTheCaretWithItsBreakAndTheCaretAfterIt) {
  Programming& w = withProgram("");
  EXPECT_TRUE(click("StateMents(9)"));
  const QString forNext = "FOR    =   TO\r\n\r\nAdd your code here ...\r\n\r\nNEXT\r\n";
  EXPECT_EQ(w.Program->text(), forNext);
  EXPECT_EQ(w.Program->caret(), w.Program->toPlainText().size());
  // Clicked again, it goes in again.
  EXPECT_TRUE(click("StateMents(9)"));
  EXPECT_EQ(w.Program->text(), forNext + forNext);
  // The keyboard was loaded for it, but not shown.
  InputTextForm* keyboard = WindowRegistry::instance().find<InputTextForm>();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_FALSE(keyboard->isShown());
  EXPECT_EQ(keyboard->Input_Value_Box->title(), "FOR/NEXT");
  EXPECT_EQ(keyboard->Message->text(), "EXAMPLE : ");
}

TEST_F(ProgrammingTest, ASubFromTheKeyboardGoesToTheEndWhereverTheCaretStands) {
  Programming& w = withProgram("START\r\nFINISH");
  EXPECT_TRUE(select("Program", 3, 0));
  EXPECT_TRUE(click("StateMents(5)"));
  InputTextForm* keyboard = WindowRegistry::instance().find<InputTextForm>();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(keyboard->isShown());
  EXPECT_EQ(keyboard->InputValue->text(), "SUB ");
  EXPECT_EQ(keyboard->Input_Value_Box->title(), "SUB");
  EXPECT_EQ(keyboard->Message->text(), "EXAMPLE : SUB procedure name.");
  EXPECT_TRUE(keyboard->Label1->text().startsWith("Note: Line formatting"));
  EXPECT_TRUE(setText("InputTextForm.InputValue", "SUB MySub  "));
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_EQ(w.Program->text(),
            "START\r\nFINISH\r\n\r\nSUB MySub\r\n\r\n     Add your code here....\r\n\r\nEND SUB");
  EXPECT_EQ(WindowRegistry::instance().find<InputTextForm>(), nullptr);
}

TEST_F(ProgrammingTest, AKeyboardLineGoesInAtTheCaretWithoutLineBreaks) {
  Programming& w = withProgram("START\r\nFINISH");
  EXPECT_TRUE(select("Program", 2, 0));
  EXPECT_TRUE(click("StateMents(0)"));
  EXPECT_TRUE(setText("InputTextForm.InputValue", "INPUT Age, A"));
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_EQ(w.Program->text(), "STINPUT Age, AART\r\nFINISH");
  // The same line accepted again goes in again.
  EXPECT_TRUE(click("StateMents(0)"));
  EXPECT_TRUE(setText("InputTextForm.InputValue", "INPUT Age, A"));
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_EQ(w.Program->text(), "STINPUT Age, AINPUT Age, AART\r\nFINISH");
  // OK on an empty line changes nothing.
  EXPECT_TRUE(click("StateMents(20)"));
  EXPECT_TRUE(setText("InputTextForm.InputValue", ""));
  EXPECT_TRUE(click("InputTextForm.OK"));
  EXPECT_EQ(w.Program->text(), "STINPUT Age, AINPUT Age, AART\r\nFINISH");
}

TEST_F(ProgrammingTest, FunctionButtonsInsertBeforeTheSelectionWhichStays) {
  Programming& w = withProgram("X = ");
  EXPECT_TRUE(select("Program", 4, 0));
  EXPECT_TRUE(click("Functions(0)"));
  EXPECT_EQ(w.Program->text(), "X = ABS(  )");
  EXPECT_EQ(w.Program->caret(), 11);
  EXPECT_TRUE(select("Program", 0, 1));
  EXPECT_TRUE(click("Functions(21)"));
  EXPECT_EQ(w.Program->text(), "\"X = ABS(  )");
  EXPECT_TRUE(click("Functions(18)"));
  EXPECT_EQ(w.Program->text(), "\" &X = ABS(  )");
  EXPECT_EQ(controlText("Functions(18)"), "&&");  // shown as "&"
}

}  // namespace

// --- What the workbench remembers ---

namespace {

// The entries of the File menu's list of programs, as the learner sees them when it opens.
QStringList recentEntries(Programming& w) {
  w.FileMenu->popup(QPoint(0, 0));
  QStringList entries;
  for (const QAction* entry : w.FileMenu->actions().mid(3))  // after Open, Save As and a line
    entries << entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (off)"));
  w.FileMenu->hide();
  return entries;
}

// Chooses entry `k` of the File menu's list of programs.
void chooseRecent(Programming& w, int k) {
  w.FileMenu->popup(QPoint(0, 0));
  QAction* entry = w.FileMenu->actions().value(3 + k);
  ASSERT_NE(entry, nullptr);
  w.FileMenu->hide();
  entry->trigger();
}

TEST_F(ProgrammingTest, FilesOpenedOrSavedAreListedNewestFirstAndTheDialogsStartInTheLastFolder) {
  Programming& w = withProgram("PRINT 1");
  EXPECT_EQ(recentEntries(w), QStringList{"No recent programs (off)"});
  QTemporaryDir other;
  const QString a = path("a.TVN");
  const QString b = other.filePath("b&c.TVN");
  answerFile(a);
  EXPECT_TRUE(click("Toolbar1(2)"));
  answerFile(b);
  EXPECT_TRUE(click("Toolbar1(2)"));
  answerFile("");
  EXPECT_TRUE(click("Toolbar1(1)"));
  ASSERT_EQ(fileCalls.size(), 3u);
  EXPECT_EQ(fileCalls[0].folder, home_.path());  // nothing remembered: the home folder
  EXPECT_EQ(fileCalls[1].folder, dir_.path());
  EXPECT_EQ(fileCalls[2].folder, other.path());
  EXPECT_EQ(recentEntries(w), (QStringList{"&1 b&&c.TVN", "&2 a.TVN"}));

  // A second start lists them still; choosing one opens it and puts it first.
  messageBoxes().queueAnswer(zv::MbResultNo);  // the program in the pane is not kept
  w.requestClose();
  ASSERT_FALSE(loaded());
  Programming& again = withProgram("PRINT 2");
  messageBoxes().queueAnswer(zv::MbResultNo);
  chooseRecent(again, 1);
  EXPECT_EQ(again.Program->text(), "PRINT 1 \r\n");
  EXPECT_EQ(recentEntries(again), (QStringList{"&1 a.TVN", "&2 b&&c.TVN"}));

  // A file that has gone is said so and leaves the list; the list keeps the newest four.
  ASSERT_TRUE(QFile::remove(b));
  chooseRecent(again, 1);
  EXPECT_TRUE(messageBoxes().calls().back().text.contains("could not be read"));
  EXPECT_EQ(recentEntries(again), QStringList{"&1 a.TVN"});
  for (const char* name : {"c.TVN", "d.TVN", "e.TVN", "f.TVN", "g.TVN"}) {
    answerFile(path(QString::fromLatin1(name)));
    EXPECT_TRUE(click("Toolbar1(2)"));
  }
  EXPECT_EQ(recentEntries(again), (QStringList{"&1 g.TVN", "&2 f.TVN", "&3 e.TVN", "&4 d.TVN"}));
}

// With the home folder gone, the file dialogs start in the nearest folder above it that is
// there: never in the working folder with the lost folder's name offered as the file's.
TEST_F(ProgrammingTest, WithTheHomeFolderGoneTheDialogsStartInTheNearestFolderThatIsThere) {
  qputenv("HOME", QFile::encodeName(home_.filePath(QStringLiteral("gone/deeper"))));
  withProgram("PRINT 1");
  answerFile("");
  EXPECT_TRUE(click("Toolbar1(2)"));
  messageBoxes().queueAnswer(zv::MbResultNo);  // the program in the pane is not kept
  answerFile("");
  EXPECT_TRUE(click("Toolbar1(1)"));
  ASSERT_EQ(fileCalls.size(), 2u);
  for (const zv::FileDialogCall& call : fileCalls) EXPECT_EQ(call.folder, home_.path());
}

// With no home folder at all, Save As starts in the working folder, which the learner can write
// in, never the root; and it offers a name: the file the program came from, else a plain one.
TEST_F(ProgrammingTest, SaveAsWithoutAHomeStartsInTheWorkingFolderWithANameOffered) {
  const QString previousFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  qunsetenv("HOME");
  withProgram("PRINT 1");
  answerFile("");
  EXPECT_TRUE(click("Toolbar1(2)"));
  answerFile(path("mine.tvn"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  answerFile("");
  EXPECT_TRUE(click("Toolbar1(2)"));
  QDir::setCurrent(previousFolder);
  ASSERT_EQ(fileCalls.size(), 3u);
  EXPECT_EQ(QFileInfo(fileCalls[0].folder).canonicalFilePath(), QFileInfo(dir_.path()).canonicalFilePath());
  EXPECT_EQ(fileCalls[0].name, "program.TVN");
  EXPECT_EQ(fileCalls[2].name, "mine.tvn");
}

struct DamageCase {
  const char* name;
  bool folderInstead;  // the settings file is a folder, which cannot be read as one; else random bytes
};

class DamagedSettings : public ProgrammingTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSettings, StartAsFreshWithoutAWord) {
  const QString file = settingsDir_.filePath(QCoreApplication::organizationName() + QStringLiteral("/") +
                                             QCoreApplication::applicationName() + QStringLiteral(".conf"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  if (GetParam().folderInstead) {
    ASSERT_TRUE(QDir().mkpath(file));
  } else {
    std::mt19937 random(75);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>(random() & 0xFF));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  static QStringList said;
  said.clear();
  // What the program says on its error output (the offscreen platform's notes on what it cannot
  // do aside).
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QStringLiteral("This plugin does not support"))) said << text;
      });
  Programming& w = withProgram("PRINT 3");
  EXPECT_EQ(recentEntries(w), QStringList{"No recent programs (off)"});
  answerFile(path("three.TVN"));
  EXPECT_TRUE(click("Toolbar1(2)"));
  qInstallMessageHandler(previous);
  ASSERT_EQ(fileCalls.size(), 1u);
  EXPECT_EQ(fileCalls[0].folder, home_.path());
  EXPECT_TRUE(QFile::exists(path("three.TVN")));  // the save itself is not hindered
  EXPECT_EQ(said.join('\n').toStdString(), "");
  for (const zv::MessageBoxCall& call : messageBoxes().calls()) ADD_FAILURE() << call.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Workbench, DamagedSettings,
                         ::testing::Values(DamageCase{"RandomBytes", false}, DamageCase{"Folder", true}),
                         zv::test::CaseName());

}  // namespace
