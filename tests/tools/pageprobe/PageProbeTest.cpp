// The page probe: options act as a learner would, and the page is printed item by item.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <set>

#include "editors/GraphEditor.h"
#include "framework/ControlsWindow.h"
#include "framework/SampleTopic.h"
#include "framework/ToolbarState.h"
#include "pageprobe/PageProbe.h"
#include "quiz/AssessmentMaths.h"
#include "shell/ShellFixture.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "trainer/Instr_1.h"

namespace zvtest {
namespace {

// What a run leaves to be checked: its exit code, its output cut into lines and its error text
// whole. An output line is a row of tab-separated fields with its kind first, such as caption,
// label or text, and the helpers below pick lines by that first field.
struct ProbeRun {
  int code = 0;
  // Blank lines are dropped and the printed order is kept, so tests may rely on positions: index 0
  // is the caption when a window is printed.
  QStringList lines;
  QString err;
};

// Opens windows by name in the test's own process instead of starting the program. Runs within a
// test therefore share registrations and process-wide state, and a test that makes several runs
// also checks that an earlier one does not leak into a later one.
class PageProbeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    zv::RegisterWindow<SampleTopic>(QStringLiteral("SampleTopic"));
    zv::RegisterWindow<ControlsWindow>(QStringLiteral("ControlsWindow"));
    zv::RegisterWindow<zv::Instr_1>(QStringLiteral("Instr_1"));
    zv::RegisterWindow<zv::GraphEditor>(QStringLiteral("GraphEditor"));
  }
  // Undoes the toolbar and the window hooks before the base fixture is torn down, the reverse of
  // the set-up order. The empty braces install a set of hooks with nothing in it, so the next test
  // does not inherit this one's.
  void TearDown() override {
    zv::DisableToolbar();
    zv::SetWindowHooks({});
    ShellTest::TearDown();
  }
  // Runs the probe on string streams and gathers the result. The arguments go in as a command line
  // would give them, without the program's name.
  static ProbeRun probe(const QStringList& arguments) {
    QString out, err;
    // A text stream over a string appends straight to that string, so out and err can be read
    // below without a flush while the streams still exist.
    QTextStream outStream(&out), errStream(&err);
    ProbeRun run;
    run.code = zv::RunPageProbe(arguments, outStream, errStream);
    // Events the run posted are handled here, before the result goes back, so that they do not
    // fire in the middle of the next run of the same test.
    zv::test::RunPostedEvents();
    // Splitting at line ends alone keeps trailing tabs: a control with no text still reads as its
    // name followed by an empty field, and tests compare it in that form.
    run.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = err;
    return run;
  }
  // Keeps the lines of one kind in printed order. The tab is part of the match, so a longer kind
  // that merely begins with the same letters is not picked up.
  static QStringList only(const QStringList& lines, const QString& kind) {
    QStringList picked;
    for (const QString& line : lines)
      if (line.startsWith(kind + QLatin1Char('\t'))) picked << line;
    return picked;
  }
};

TEST_F(PageProbeTest, PrintsCaptionLabelsAndTheChosenPageInDrawingOrder) {
  ProbeRun run = probe({"--window", "SampleTopic", "--subtopic", "1"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  ASSERT_GE(run.lines.size(), 4);
  EXPECT_EQ(run.lines[0], QStringLiteral("caption\tSAMPLE:   Second Page."));
  // The whole list is compared, so an extra label, a missing one or a changed order fails as well
  // as a wrong default.
  EXPECT_EQ(only(run.lines, "label"), QStringList({"label\t0\t2.5", "label\t1\t3"}));
  const QStringList texts = only(run.lines, "text");
  ASSERT_EQ(texts.size(), 1);
  const QStringList fields = texts[0].split(QLatin1Char('\t'));
  // Asserted, not expected, because the fields are indexed next: kind, x, y, three fields this
  // test leaves alone, then the text at index 6.
  ASSERT_EQ(fields.size(), 7);
  EXPECT_EQ(fields[1], QStringLiteral("0"));  // x, y of the first line of the page
  EXPECT_EQ(fields[2], QStringLiteral("0"));
  EXPECT_EQ(fields[6], QStringLiteral("n = 3"));

  run = probe({"--window", "SampleTopic", "--subtopic", "1", "--page", "calc"});
  ASSERT_EQ(run.code, 0);
  // A single text line shows that the calc page replaces the main page in the output and is not
  // added to it.
  ASSERT_EQ(only(run.lines, "text").size(), 1);
  EXPECT_TRUE(only(run.lines, "text")[0].endsWith(QStringLiteral("\tcalc n = 3")));
}

// Follows a typed value three ways: refused, accepted and held at a limit. The part before the
// equals sign is the number of the button the value is typed through, so 0=4.5 changes a and
// 1=99999 changes n.
TEST_F(PageProbeTest, TypedKeysPassTheInputWindowsFilterAndMessageBoxesArePrinted) {
  // A letter is refused by the key filter, as on a keyboard, and the value with it on OK; the value
  // typed without it is taken.
  ProbeRun run = probe({"--window", "SampleTopic", "--type", "0=4x.5"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  // Merely skipping the x would turn 4x.5 into 4.5 and this ending would match, so the check rules
  // out a filter that quietly repairs the value.
  EXPECT_FALSE(only(run.lines, "text").last().endsWith(QStringLiteral("\ta = 4.5")));
  EXPECT_EQ(only(run.lines, "msgbox").size(), 2);
  run = probe({"--window", "SampleTopic", "--type", "0=4.5"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\ta = 4.5")));

  // Beyond what a 16-bit value holds: held at its limit, and the learner is told.
  run = probe({"--window", "SampleTopic", "--subtopic", "1", "--type", "1=99999"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const QStringList boxes = only(run.lines, "msgbox");
  ASSERT_EQ(boxes.size(), 1);
  // 99999 is above 32767, the largest signed 16-bit value, so n stays at 32767 and does not wrap
  // round to some other number.
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\tn = 32767")));

  // Options act in order: the later sub-topic starts from the defaults again.
  run = probe({"--window", "SampleTopic", "--type", "0=7", "--subtopic", "0"});
  // The 7 typed first is gone: opening sub-topic 0 afterwards puts a back to its default of 2.5.
  EXPECT_TRUE(only(run.lines, "text").last().endsWith(QStringLiteral("\ta = 2.5")));
}

// A node or name that opens no window is a valid request with an empty answer: exit code 0 and the
// single line none, unlike the bad options of the next test, which exit with 2.
TEST_F(PageProbeTest, WhatOpensNothingPrintsNone) {
  for (const QStringList& arguments :
       {QStringList{"--node", "2"}, QStringList{"--node", "1"}, QStringList{"--node", "284"},
        QStringList{"--window", "NoSuchWindow"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProbeRun run = probe(arguments);
    EXPECT_EQ(run.code, 0);
    // Comparing the full list also proves that no caption or other line is printed beside it.
    EXPECT_EQ(run.lines, QStringList({"none"}));
  }
}

// Rows cover missing, malformed, conflicting and misplaced options. Order counts: --type ahead of
// --window is refused, and so is --trigger ahead of --node, though --operands may come first. 1e39
// is a well-formed number, but lies beyond the largest float, about 3.4e38.
TEST_F(PageProbeTest, BadOptionsExitTwoWithTheUsageLine) {
  const QStringList cases[] = {
      {},
      {"--node", "x"},
      {"--node", "3", "--window", "SampleTopic"},
      {"--window", "SampleTopic", "--toolbar", "8"},
      {"--window", "SampleTopic", "--page", "side"},
      {"--window", "SampleTopic", "--type", "0"},
      {"--node", "3", "--subtopic", "1"},
      {"--window", "SampleTopic", "--colour", "red"},
      {"--window"},
      {"--type", "0=1", "--window", "SampleTopic"},
      {"--window", "SampleTopic", "--zoom", "big"},
      {"--node", "255", "--operands", "25,x"},
      {"--node", "255", "--operands", "1e39"},
      {"--operands", "25", "--trigger", "1", "--node", "255"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProbeRun run = probe(arguments);
    EXPECT_EQ(run.code, 2);
    // Standard output must stay empty, so that a caller reading it cannot take a refused command
    // line for a page.
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage: pageprobe (--node N | --window NAME")));
  }
}

// Every option the usage line names is one the parser reads (a value of the wrong form is
// reported as such, never as an unknown option).
TEST_F(PageProbeTest, EveryOptionOfTheUsageLineIsRead) {
  // A set, so an option the usage text names more than once is run once.
  std::set<QString> options;
  QRegularExpressionMatchIterator found =
      QRegularExpression(QStringLiteral("--[a-z]+")).globalMatch(zv::PageProbeUsage());
  while (found.hasNext()) options.insert(found.next().captured());
  // Guards the loop below: had the pattern found nothing, the loop would have no rounds and the
  // test would pass without checking anything.
  EXPECT_TRUE(options.count(QStringLiteral("--close")));
  for (const QString& option : options) {
    SCOPED_TRACE(option.toStdString());
    // The value x suits few options, so many of these runs fail. The exit code is left unchecked
    // for that reason; what matters is which error is reported.
    const ProbeRun run = probe({option, QStringLiteral("x")});
    EXPECT_FALSE(run.err.contains(QStringLiteral("unknown option ") + option)) << run.err.toStdString();
  }
}

TEST_F(PageProbeTest, WritesThePageImage) {
  // The directory and the image in it are deleted when this object goes out of scope, also when an
  // assertion ends the test early.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("page.png"));
  const ProbeRun run = probe({"--window", "SampleTopic", "--png", file});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  // Loading the file back proves more than its existence: an image that is missing or cannot be
  // decoded comes out null.
  QImage image(file);
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 100);
}

// A row of the table below. Options act in order and handlers write to the same label, so the
// label tells of the last option that set off a handler.
struct ControlCase {
  const char* name;
  QStringList arguments;  // after --window ControlsWindow
  QString label;          // what Label1 shows afterwards: the last handler's event
};

TEST_F(PageProbeTest, ControlOptionsDriveAWindowThatIsNoTopicWindow) {
  // Some rows depend on their order: Text1 must hold abc before characters 1 to 2 can be selected,
  // and Check1 must be ticked before the window refuses to close. The escapes row uses raw
  // strings, so its backslashes are literal and the label is expected in the same escaped form as
  // the input.
  const ControlCase cases[] = {
      {"Click", {"--click", "Check1"}, "Check1 1"},
      {"Choose", {"--choose", "List1=1"}, "List1 Green"},
      {"TypeThroughAControl", {"--type", "ValueButton=2.5"}, "value 2.5"},
      {"TextWithEscapes", {"--text", R"(Text1=a\tb\\)"}, R"(Text1 a\tb\\)"},
      {"Select", {"--text", "Text1=abc", "--select", "Text1=1,2"}, "Text1 selected 1,2"},
      {"Slide", {"--slide", "Slider1=7"}, "Slider1 7"},
      {"SpinUp", {"--spin", "UpDown1=up"}, "UpDown1 up"},
      {"SpinDown", {"--spin", "UpDown1=up", "--spin", "UpDown1=down"}, "UpDown1 down"},
      {"Drop", {"--drop", "Picture2=30,40"}, "drop Picture2 30,40"},
      {"InputBoxAndReply", {"--inputbox", "Bob", "--reply", "No", "--click", "RunButton"}, "run Bob no"},
      {"UnansweredDialogsTakeTheirDefaults", {"--click", "RunButton"}, "run Ann yes"},
      {"File", {"--file", "/tmp/sums.txt", "--click", "OpenButton"}, "open /tmp/sums.txt"},
      {"UnansweredFileDialogCancels", {"--click", "OpenButton"}, "open <cancelled>"},
      {"CloseRefusedByTheWindow", {"--click", "Check1", "--close", "ControlsWindow"}, "close refused"},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is opened anew for each row, so a tick or a text from one row does not reach the
    // next.
    const ProbeRun run = probe(QStringList{"--window", "ControlsWindow"} + c.arguments);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_FALSE(run.lines.isEmpty());
    EXPECT_EQ(run.lines[0], "caption\tControls");
    // On a string list, contains matches whole entries, not parts of them: the label must equal
    // the expected text exactly.
    EXPECT_TRUE(only(run.lines, "control").contains("control\tLabel1\t" + c.label))
        << run.lines.join('\n').toStdString();
  }
}

TEST_F(PageProbeTest, AWindowThatIsNoTopicWindowPrintsItsControlsDialogsAndPages) {
  // The drop comes after the click, so Label1 ends with the drop's message and not with the one
  // RunButton writes. No --reply is given, yet the message box is still printed.
  ProbeRun run = probe({"--window", "ControlsWindow", "--inputbox", "Bob", "--click", "RunButton", "--drop",
                        "Picture2=30,40"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  // Control lines in control order, the hidden button left out; then the dialogs; then the page.
  EXPECT_EQ(only(run.lines, "control"),
            QStringList({"control\tList1\t", "control\tCombo1\tBar", "control\tText1\t",
                         "control\tCheck1\tKeep open", "control\tValueButton\tValue", "control\tValueLabel\t",
                         "control\tRunButton\tRun", "control\tOpenButton\tOpen",
                         "control\tPrintButton\tPrint", "control\tLabel1\tdrop Picture2 30,40"}));
  EXPECT_EQ(only(run.lines, "inputbox"), QStringList({"inputbox\tName\tYour name?"}));
  EXPECT_EQ(only(run.lines, "msgbox"), QStringList({"msgbox\tZalvetta\tAgain?"}));
  const QStringList texts = only(run.lines, "text");
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].endsWith("\tmain page"));
  // The text drawn by the drop handler stands at x 30, y 40, the very point passed to --drop, so
  // the coordinates arrive unchanged.
  EXPECT_TRUE(texts[1].startsWith("text\t30\t40\t"));
  EXPECT_TRUE(texts[1].endsWith("\tdropped"));

  run = probe({"--window", "ControlsWindow", "--page", "chart"});
  // Exit code 1 is a third outcome: the options are well formed and the window opens, but it has
  // no page of the kind asked for.
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.err.contains("no chart"));

  run = probe({"--window", "ControlsWindow", "--page", "calc"});
  ASSERT_EQ(only(run.lines, "text").size(), 1);
  EXPECT_TRUE(only(run.lines, "text")[0].endsWith("\tcalc page"));

  // Closed as its close button closes it: nothing is left to print.
  run = probe({"--window", "ControlsWindow", "--close", "ControlsWindow"});
  EXPECT_EQ(run.code, 0);
  // Here nothing was ticked, so the window does close. The CloseRefusedByTheWindow row above is
  // the counterpart, where it stays and is printed.
  EXPECT_EQ(run.lines, QStringList({"none"}));

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
  // The --pdf file is named ahead of the click that prints, as options act in order.
  run = probe({"--window", "ControlsWindow", "--pdf", pdf, "--click", "PrintButton"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_TRUE(only(run.lines, "control").contains("control\tLabel1\tprinted"));
  // A file that does not exist has size 0 too, so this one check covers both a missing and an
  // empty document.
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// Exit code 2 has two forms. A well-formed option that names something absent or out of range
// gives one line saying what was wrong; a value of the wrong shape gives the usage line, as any
// other bad option does.
TEST_F(PageProbeTest, UnknownControlsItemsAndValuesEndTheRunWithOneLineAndExitTwo) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString error;
  };
  // The numbers sit just past the limits: List1 has items 0 to 2, so 3 is the first one missing;
  // Slider1 ends at 10, so 11 is refused; Text1 starts empty, so even one character cannot be
  // selected.
  const Case cases[] = {
      {"UnknownControl", {"--click", "Nothing"}, "--click: no control \"Nothing\" in ControlsWindow"},
      {"UnknownWindow", {"--click", "Nowhere.OK"}, "--click: no window \"Nowhere\""},
      {"ItemPastTheEnd", {"--choose", "List1=3"}, "--choose: no item 3 in \"List1\" (it has 3)"},
      {"ValueOutsideTheSlider",
       {"--slide", "Slider1=11"},
       "--slide: value 11 is outside \"Slider1\" (0 to 10)"},
      {"TextForAControlHoldingNone", {"--text", "Slider1=5"}, "--text: control \"Slider1\" holds no text"},
      {"SelectionPastTheText",
       {"--select", "Text1=0,1"},
       "--select: no characters 0 to 1 in \"Text1\" (it holds 0)"},
      {"SpinAList", {"--spin", "List1=up"}, "--spin: control \"List1\" is no up-down control"},
      {"DropAnUnknownControl", {"--drop", "Nothing=1,2"}, "--drop: no control \"Nothing\" in ControlsWindow"},
      {"CloseAnUnknownWindow", {"--close", "Nowhere"}, "--close: no window \"Nowhere\""},
      {"TypeThroughAnUnknownControl",
       {"--type", "Nothing=1"},
       "--type: no control \"Nothing\" in ControlsWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProbeRun run = probe(QStringList{"--window", "ControlsWindow"} + c.arguments);
    EXPECT_EQ(run.code, 2);
    // Although the window itself is a valid one, no caption appears: a run that fails in a later
    // option prints nothing of the page.
    EXPECT_TRUE(run.lines.isEmpty());
    // An exact comparison, prefix and line end included, so a usage line added to the message
    // would fail here.
    EXPECT_EQ(run.err, "pageprobe: " + c.error + "\n");
  }
  // A malformed value is a bad option: the usage line.
  for (const QStringList& arguments :
       {QStringList{"--choose", "List1"}, QStringList{"--spin", "UpDown1=left"},
        QStringList{"--drop", "Picture2=1"}, QStringList{"--reply", "Maybe"},
        QStringList{"--select", "Text1=1"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProbeRun run = probe(QStringList{"--window", "ControlsWindow"} + arguments);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage: pageprobe")));
  }
}

// The same page, reached by the numbered options and by the controls' names.
TEST_F(PageProbeTest, ControlsByNameDoWhatTheLearnersClicksDo) {
  // Two command lines that must lead to the same output, one using button numbers and the other
  // control names.
  struct Case {
    const char* name;
    QStringList byNumber;
    QStringList byName;
  };
  // A number in brackets picks one control of an array, and a name before a dot picks a window
  // other than the one under test. The keypad row spells out what 3=1 stands for: click
  // SelectButton(3), press digit 1 on InputForm, then its OK.
  const Case cases[] = {
      {"TrainerTypedRegister",
       {"--window", "Instr_1", "--subtopic", "2", "--type", "1=7F"},
       {"--window", "Instr_1", "--subtopic", "2", "--type", "SelectButton(1)=7F"}},
      {"TrainerKeypadClicks",
       {"--window", "Instr_1", "--type", "3=1"},
       {"--window", "Instr_1", "--click", "SelectButton(3)", "--click", "InputForm.Digits(1)", "--click",
        "InputForm.OK"}},
      {"TrainerRunsItsInstruction",
       {"--window", "Instr_1", "--type", "4=2A", "--trigger", "0"},
       {"--window", "Instr_1", "--type", "SelectButton(4)=2A", "--click", "Trigger(0)"}},
      {"ToolbarButton",
       {"--window", "SampleTopic", "--toolbar", "7"},
       {"--window", "SampleTopic", "--click", "Toolbar1(7)"}},
      {"ToolbarButtonOfTheMainWindow",
       {"--window", "SampleTopic", "--subtopic", "1", "--toolbar", "6"},
       {"--window", "SampleTopic", "--subtopic", "1", "--click", "MDIForm1.Toolbar1(6)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProbeRun expected = probe(c.byNumber);
    const ProbeRun actual = probe(c.byName);
    ASSERT_EQ(expected.code, 0) << expected.err.toStdString();
    ASSERT_EQ(actual.code, 0) << actual.err.toStdString();
    // Two runs that both opened nothing would agree as well, so the expected run must have drawn
    // some text before the comparison counts.
    EXPECT_GT(only(expected.lines, "text").size(), 0);
    // Covers the complete output in order, including the caption and any message boxes, not just
    // the text that was changed.
    EXPECT_EQ(actual.lines, expected.lines);
  }
}

// Control lines are printed unasked for a window such as ControlsWindow, but a topic window prints
// them only when --controls is given.
TEST_F(PageProbeTest, ControlsOptionListsATopicWindowsControls) {
  ProbeRun run = probe({"--window", "Instr_1"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_TRUE(only(run.lines, "control").isEmpty());  // a topic window's output is as it was

  run = probe({"--window", "Instr_1", "--controls"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const QStringList controls = only(run.lines, "control");
  // With no control lines, value(0) is an empty string, which is not found among the non-empty
  // lines; the result is then -1 and the check fails without an index out of range.
  EXPECT_EQ(run.lines.indexOf(controls.value(0)), 1);  // right after the caption
  for (const char* line : {"control\tSelectButton(0)\taddr", "control\tSelectButton(3)\tSelect Addr.",
                           "control\tSelectButton(4)\tAddr. Contents", "control\tTrigger(0)\tLDA",
                           "control\tSSPanel1\tINSTRUCTION SET 1:   LDA Load the Accumulator."})
    EXPECT_TRUE(controls.contains(QString::fromUtf8(line))) << line << "\n"
                                                            << controls.join('\n').toStdString();
}

// The quiz: its answers' grades after the control lines, answers and "New Values." by name, and
// the operands chosen for every question built from then on.
class QuizProbeTest : public PageProbeTest {
 protected:
  // Adds the quiz window to those the base fixture registers, under the name held in
  // QuizWindowName.
  void SetUp() override {
    PageProbeTest::SetUp();
    zv::RegisterWindow<zv::AssessmentMaths>(QString::fromLatin1(zv::QuizWindowName));
  }
  // The answer button graded `grade` in a run's grade lines.
  static QString buttonGraded(const ProbeRun& run, int grade) {
    // A grade line holds the kind, the answer's number and its grade. The first line with the
    // wanted grade supplies the number: answer 2 gives SSOption1(2), a name that --click and
    // control() both accept.
    for (const QString& line : only(run.lines, "grade")) {
      const QStringList fields = line.split('\t');
      if (fields.value(2) == QString::number(grade))
        return QStringLiteral("SSOption1(%1)").arg(fields.value(1));
    }
    // Records the failure without leaving the function, since a fatal assertion cannot be used
    // where a value is returned. The caller goes on with an empty name.
    ADD_FAILURE() << "no button graded " << grade;
    return {};
  }
  // The text of the named control, with any further tabs kept. The name must match in full, so
  // SSOption1(1) does not find SSOption1(10).
  static QString control(const ProbeRun& run, const QString& name) {
    for (const QString& line : only(run.lines, "control"))
      if (line.section('\t', 1, 1) == name) return line.section('\t', 2);
    // A control that was not printed gives a null string, which compares equal to an empty one.
    return {};
  }
};

TEST_F(QuizProbeTest, AQuestionItsGradesAndAnAnswerClicked) {
  // The fixed seed makes separate runs build the same question. Without it, a button picked from
  // the first run's grades could carry another grade in the next.
  const QStringList node = {"--node", "255", "--seed", "3"};
  const ProbeRun run = probe(node);
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  EXPECT_EQ(run.lines[0], "caption\tSelf Assessment Questions :   Lowest Common Multiple.");
  EXPECT_EQ(control(run, "SSFrame1"), "Select 'LCM'");
  // Duplicates collapse in the set, so a size of four means that the four answers all differ.
  std::set<QString> answers;
  for (int k = 0; k < 4; ++k) answers.insert(control(run, QStringLiteral("SSOption1(%1)").arg(k)));
  EXPECT_EQ(answers.size(), 4u);
  // A text that is no whole number converts to 0, so this also rejects answers that are missing or
  // not numeric.
  for (const QString& a : answers) EXPECT_GT(a.toInt(), 0) << a.toStdString();
  const QStringList grades = only(run.lines, "grade");
  ASSERT_EQ(grades.size(), 4);
  EXPECT_TRUE(grades[0].startsWith("grade\t0\t"));
  // The grade lines follow the control lines.
  EXPECT_GT(run.lines.indexOf(grades[0]), run.lines.indexOf(only(run.lines, "control").last()));

  // Grade 0 marks the right answer, while the answer graded 3 is taken below as a wrong one.
  const ProbeRun correct = probe(node + QStringList{"--click", buttonGraded(run, 0), "--page", "calc"});
  ASSERT_EQ(correct.code, 0) << correct.err.toStdString();
  EXPECT_EQ(control(correct, "Label2"), "Correct.");
  EXPECT_EQ(only(correct.lines, "text").filter("\tCheck.").size(), 2);
  const ProbeRun wrong = probe(node + QStringList{"--click", buttonGraded(run, 3)});
  EXPECT_EQ(control(wrong, "Label2"), "Wrong.");

  // Answers first and asks for new values afterwards, so there is a verdict in Label2 to be
  // cleared as well as a question in Label1 to be replaced.
  const ProbeRun again = probe(node + QStringList{"--click", buttonGraded(run, 0), "--click", "NewVals"});
  ASSERT_EQ(again.code, 0) << again.err.toStdString();
  EXPECT_EQ(control(again, "Label2"), "");
  EXPECT_NE(control(again, "Label1"), control(run, "Label1"));
}

TEST_F(QuizProbeTest, ChosenOperandsHoldForEveryQuestionBuiltAfterThem) {
  // With --operands ahead of --node, the very first question is already built from 25 and 35.
  const ProbeRun before = probe({"--operands", "25,35", "--node", "257"});
  ASSERT_EQ(before.code, 0) << before.err.toStdString();
  EXPECT_EQ(
      control(before, "Label1"),
      "For a right angle triangle where the adjacent is 35cm and the opposite is 25cm. Calculate the length "
      "of the hypotenuse.");
  // Now the operands follow --node, when the first question has already been built. The click on
  // NewVals is needed to build one that uses them.
  const ProbeRun after =
      probe({"--node", "257", "--operands", "25,35", "--click", "NewVals", "--page", "calc"});
  ASSERT_EQ(after.code, 0) << after.err.toStdString();
  // The opposite is 25 and the adjacent 35, so the squares are 625 and 1225, their sum is 1850 and
  // its root 43.0116, shown as 43.01cm.
  EXPECT_EQ(control(after, buttonGraded(after, 0)), "43.01cm");
  EXPECT_EQ(only(after.lines, "text").filter("\t1850 = 1225 + 625").size(), 1);
  // A later run draws its operands at random again.
  const ProbeRun later = probe({"--node", "257", "--seed", "3"});
  EXPECT_NE(control(later, "Label1"), control(before, "Label1"));
}

TEST_F(QuizProbeTest, TwelveDrawnValuesTheirStepsAndTheWorkedDeviation) {
  const QStringList node = {"--node", "283", "--seed", "3"};
  const ProbeRun run = probe(node);
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  const QStringList texts = only(run.lines, "text");
  // The table's values stand right of x 200, below the heading.
  int values = 0;
  // Field 1 is the x position. Lines left of 200 are the steps and are skipped, as is the heading,
  // which is told apart by its wording.
  for (const QString& line : texts) {
    const QStringList fields = line.split('\t');
    if (fields.value(1).toInt() < 200 || fields.last() == "Random Data Values.") continue;
    ++values;
    // Drawn values lie from 1 up to but not including 10. Text that is no number converts to 0 and
    // fails the lower bound.
    EXPECT_GE(fields.last().toDouble(), 1.0);
    EXPECT_LT(fields.last().toDouble(), 10.0);
  }
  EXPECT_EQ(values, 12);
  // The leading tab ties each word to the start of a field, and a count of one catches a step that
  // is missing as well as one drawn twice.
  for (const char* word : {"Sum values.", "Mean.", "Deviations.", "Squared.", "Total.", "Variance."})
    EXPECT_EQ(texts.filter(QStringLiteral("\t") + word).size(), 1) << word;

  const ProbeRun marked = probe(node + QStringList{"--click", buttonGraded(run, 0), "--page", "calc"});
  ASSERT_EQ(marked.code, 0) << marked.err.toStdString();
  EXPECT_EQ(control(marked, "Label2"), "Correct.");
  // The root of 51.7566 / 12 is 2.0768...: its two decimals after "≈".
  EXPECT_EQ(only(marked.lines, "text").filter("\t\u2248 " + control(marked, buttonGraded(marked, 0))).size(),
            1);

  // Chosen values stand for the drawn ones: six 4s and six 6s deviate by 1.
  const ProbeRun chosen = probe({"--operands", "4,4,4,4,4,4,6,6,6,6,6,6", "--node", "283", "--page", "calc"});
  // The sum is 60 and the mean 5, so twelve squared deviations of 1 total 12. Divided by 12 that
  // is 1, whose root is 1.00.
  EXPECT_EQ(only(chosen.lines, "text").filter("\t= 1.00").size(), 1);
}

// The program itself: headless on its own, and the same exit codes.
TEST(PageProbeProgram, RunsHeadlessWithItsExitCodes) {
  // Looked up relative to the test executable, so the result does not depend on the directory the
  // tests are started from.
  const QString program =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tools/pageprobe"));
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "pageprobe not built";
  // The first line is that of standard output. It is empty for the bad option, as nothing is
  // printed there when the options are refused.
  struct Case {
    QStringList arguments;
    int code;
    QString firstLine;
  };
  // The quiz is reached through the program's own registrations, as the contents tree opens it.
  const Case cases[] = {{{"--node", "17"}, 0, "none"},
                        {{"--seed"}, 2, ""},
                        {{"--node", "255", "--seed", "3"},
                         0,
                         "caption\tSelf Assessment Questions :   Lowest Common Multiple."}};
  for (const Case& c : cases) {
    QProcess process;
    // Keeps the rest of the environment, which the program may need to start, and takes out one
    // variable. If it were inherited from the test run, the program's own setting would not be put
    // to the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // it sets it itself
    process.setProcessEnvironment(env);
    process.start(program, c.arguments);
    // Also false when the program could not be started. The limit is 60000 milliseconds, so a hung
    // program fails the test instead of blocking it.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), c.code);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0),
              c.firstLine)
        << c.arguments.join(' ').toStdString();
  }
}

TEST_F(PageProbeTest, ChartPagePrintsTheGraphEditorsRowsAndSeries) {
  // The options build the chart step by step: the formula, then the end of the range, then the
  // choice in Combo1, and the chart page is printed from what they leave.
  const ProbeRun run = probe({"--window", "GraphEditor", "--text", "EquationTextBox(0)=Sqr(x)", "--type",
                              "SelectButton(8)=-95", "--choose", "Combo1=3", "--page", "chart"});
  ASSERT_EQ(run.code, 0) << run.err.toStdString();
  // x1 = -100 to x2 = -95, both ends plotted: six rows.
  EXPECT_EQ(only(run.lines, "chart"), QStringList({"chart\t6\t1\tRange x = x1 to x2"}));
  EXPECT_EQ(only(run.lines, "series"), QStringList({"series\t1\t4", "series\t2\t4", "series\t3\t4"}));
  const QStringList rows = only(run.lines, "row");
  // Must hold before the first and last rows are indexed below.
  ASSERT_EQ(rows.size(), 6);
  EXPECT_TRUE(rows[0].startsWith("row\t1\t-100\t\t"));  // Sqr(-100): never written
  // The two tabs in a row enclose an empty value: -95 is still negative and has no real root, so
  // the row keeps its x and shows no y.
  EXPECT_TRUE(rows[5].startsWith("row\t6\t-95\t\t"));
}

}  // namespace
}  // namespace zvtest
