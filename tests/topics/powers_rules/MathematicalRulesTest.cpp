// The rules window through its pages, as a learner uses it: every answer is a placeholder until
// the Calculations command redraws the page, and any later redraw hides the answers again.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/powers_rules/MathematicalRules.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

// The page is expected to carry this same tip with the answers hidden and with them shown, so the
// tip says nothing about which state the page is in.
const QString kTip = QStringLiteral("Click Calculations tool bar button for result.");

// The fixture shared by the window tests below. Marker lines are read from the picture's log of
// draw calls, so the tests check what was drawn rather than the window's own fields.
class MathematicalRulesTest : public test::TopicWindowTest<MathematicalRules> {
 protected:
  // The x of every vertical line on the page.
  static QList<double> verticalLines(MathematicalRules& w) {
    // The x values keep their drawing order, so a list compared with this one must name v1's
    // marker before v2's.
    QList<double> xs;
    // A line counts as vertical when its two x values match exactly. The y test leaves out a line
    // of no length.
    for (const DrawCall& c : w.Picture1->picture().log())
      if (c.kind == DrawKind::Line && c.x == c.x2 && c.y != c.y2) xs << c.x;
    return xs;
  }
};

// --- Every sub-topic: set-up, placeholders, then the answers for one redraw ---

struct RulesCase {
  // Names the test through CaseName and identifies the case in failure messages through PrintTo.
  const char* name;
  int subTopic;
  const char* heading;
  QStringList buttons;
  QStringList labels;
  // Only some of the page's texts are listed, here and in shown. On the sign rules page, for
  // example, "Example." also follows the answers but is missing from shown.
  QStringList hidden;  // in drawing order, on opening
  QStringList shown;   // in drawing order, after the command
};
// GoogleTest finds this overload by the argument's type, so it must stay in the same namespace as
// RulesCase. Without it a failure would print the case in a generic form instead of by name.
void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface. Deriving from TestWithParam as well would bring in a second Test base.
class RulesPages : public MathematicalRulesTest, public ::testing::WithParamInterface<RulesCase> {};

// Runs one page through three draws: on opening, by the command, and by a plain redraw. The first
// and the last must read the same.
TEST_P(RulesPages, ShowPlaceholdersUntilTheCalculationsCommand) {
  const RulesCase& c = GetParam();
  MathematicalRules& w = open(c.subTopic);
  EXPECT_EQ(w.caption(), QStringLiteral("MATHEMATICAL RULES:   ") + c.heading);
  EXPECT_EQ(ToolbarFlags[MathematicalRules::Slot], ToolPrint | ToolCopy | ToolNotes | ToolCalculations);
  test::ExpectInputPairs(w, c.buttons, c.labels);
  EXPECT_EQ(w.Trigger(0).text(), "Equation Editor");
  // The second trigger stays hidden on every sub-topic listed in the cases.
  EXPECT_TRUE(w.Trigger(1).isHidden());

  EXPECT_EQ(w.Picture1->picture().toolTipText(), kTip);
  EXPECT_TRUE(test::InOrder(pageTexts(w), c.hidden));
  // No answer may be on the page early. A text that belongs to both states is let through, such as
  // "25 × (-30) =". The quotient's line is not in both: it ends in "=" while hidden and in "≈"
  // once the rounded answer shows, so the "≈" form must be absent here.
  for (const QString& answer : c.shown)
    EXPECT_TRUE(c.hidden.contains(answer) || !pageTexts(w).contains(answer)) << answer.toStdString();

  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(test::InOrder(pageTexts(w), c.shown));
  EXPECT_EQ(w.Picture1->picture().toolTipText(), kTip);
  // The flag is already down when the command returns, so the answers belong to that one draw and
  // the next redraw cannot show them.
  EXPECT_EQ(ShowWorking, FlagFalse);
  EXPECT_TRUE(test::NoNumberFaults(w));

  w.results();  // any later redraw
  EXPECT_TRUE(test::InOrder(pageTexts(w), c.hidden));
  EXPECT_EQ(w.Picture1->picture().toolTipText(), kTip);
}

// The labels are the values a newly loaded window starts with. 25 ÷ (-30) is -0.8333…, shown to
// two decimals as (-0.83) after "≈", while 1 ÷ (-256.35) is given to seven figures as
// (-0.003900917). The inequality statements are no answers: they stand on the page before the
// command too, and what the command adds there is the number line with its labels.
INSTANTIATE_TEST_SUITE_P(
    MathematicalRules, RulesPages,
    ::testing::Values(
        RulesCase{"SignRules",
                  0,
                  "Sign Rules.",
                  {"Number a", "Number b"},
                  {"25", "(-30)"},
                  {"Number a = 25", "Number b = (-30)", "25" + kSpacedTimes + "(-30) =", "?",
                   "25" + kSpacedDivide + "(-30) =", "?", "Multiplying          Dividing",
                   "(+a)" + kSpacedTimes + "(+b)   and  (+a)" + kSpacedDivide + "(+b)   result positive",
                   "Example.", "a = (-55) : b = (-63)"},
                  {"25" + kSpacedTimes + "(-30) =", "(-750)", "25" + kSpacedDivide + "(-30) ≈", "(-0.83)"}},
        RulesCase{"AdditionIdentity",
                  1,
                  "Identity Law for Addition.",
                  {"Real Number"},
                  {"86.20"},
                  {"Real number x = 86.20", "86.20 + 0", "= x", "0 + 86.20", "= x",
                   "An identity leaves any number unchanged", "when combined with it.", "Identity = 0",
                   "Numbers = 45.63, 12.96, (-4.5)"},
                  {"86.20 + 0", "= 86.20", "0 + 86.20", "= 86.20"}},
        RulesCase{"MultiplicationIdentity",
                  2,
                  "Identity Multiplication Law.",
                  {"Real Number"},
                  {"(-256.35)"},
                  {"Real number n = (-256.35)", "(-256.35)" + kSpacedTimes + "1", "= n",
                   "1" + kSpacedTimes + "(-256.35)", "= n"},
                  {"(-256.35)" + kSpacedTimes + "1", "= (-256.35)", "1" + kSpacedTimes + "(-256.35)",
                   "= (-256.35)"}},
        RulesCase{"AdditiveInverse",
                  3,
                  "Inverse Addition.",
                  {"Value x"},
                  {"86.20"},
                  // x is the value, not an identity (0 is), and (-x) its inverse.
                  {"Value x = 86.20", "86.20 + (-86.20)", "= ?", "(-86.20) + 86.20", "= ?",
                   "The value x will be cancelled when", "added to its inverse (-x).", "x + (-x) = 0"},
                  {"86.20 + (-86.20)", "= 0", "(-86.20) + 86.20", "= 0"}},
        RulesCase{"MultiplicativeInverse",
                  4,
                  "Inverse Multiplication.",
                  {"Value n"},
                  {"(-256.35)"},
                  {"Value n = (-256.35)", "(-256.35) \u00D7", "1", "(-256.35)", "= ?",
                   "The multiplicative inverse of (n) is", "= 1", "Numbers = 0.0025, 16.6, 82"},
                  {"= 1", "Reciprocal of n = 1 ÷ (-256.35) ≈ (-0.003900917)",
                   "(-256.35)" + kSpacedTimes + "(-0.003900917) ≈ 1"}},
        RulesCase{"Inequalities",
                  5,
                  "Inequalities.",
                  {"Number v1", "Number v2"},
                  {"25", "(-30)"},
                  {"Value v1 = 25", "Value v2 = (-30)", "25 > (-30) is TRUE", "25 < (-30) is FALSE",
                   "25 >= (-30) is TRUE", "25 <= (-30) is FALSE",
                   "Where one value is greater or less than another value.",
                   "v1 <= v2  v1 less than or equal to v2.", "v1 = (-55) : v2 = (-63)"},
                  {"25 <= (-30) is FALSE", "More Negative.", "More Positive.", "Number Line.", "(-100)", "0",
                   "100", "v1 = 25", "v2 = (-30)"}}),
    test::CaseName());

// --- The answer gate ---

TEST_F(MathematicalRulesTest, AnAnswerStandsTenUnitsAfterItsLine) {
  MathematicalRules& w = open(0);
  // With the default values 25 and (-30), the two answers are the product -750 and the quotient
  // -0.83.
  ToolbarCommand(zv::CommandId::Calculations);
  for (const char* answer : {"(-750)", "(-0.83)"}) {
    SCOPED_TRACE(answer);
    const QStringList all = pageTexts(w);
    // An answer is drawn straight after its worked line, so the entry before it is that line. The
    // index must be above 0: -1 would mean the answer is missing, and 0 would leave no line before
    // it.
    const int at = all.indexOf(answer);
    ASSERT_GT(at, 0);
    const DrawCall* line = findText(w, all[at - 1]);
    const DrawCall* shown = findText(w, answer);
    // Ends the test before a null pointer is read below.
    ASSERT_TRUE(line && shown);
    // The end of the line is rounded to a whole unit first and the gap of 10 added afterwards, so
    // the expected x is exact even when the text width is a fraction.
    EXPECT_EQ(shown->x, std::nearbyint(line->x + line->textWidth) + 10);
    EXPECT_EQ(shown->y, line->y);
  }
}

TEST_F(MathematicalRulesTest, EveryLaterRedrawHidesTheAnswersAgain) {
  struct Case {
    const char* name;
    // Takes the open window, though the cases that go through open() or a toolbar command leave
    // the argument unused.
    std::function<void(MathematicalRules&)> redraw;
  };
  QTemporaryDir dir;
  // Sends the print case to a file in the temporary folder. That the file exists is checked after
  // the loop.
  setPrinterPdfOutput(dir.filePath(QStringLiteral("rules.pdf")));
  const Case cases[] = {
      {"resize", [](MathematicalRules& w) { w.setSizeTwips(w.widthTwips() + 600, w.heightTwips()); }},
      {"new value", [](MathematicalRules& w) { type(w, 0, QStringLiteral("25")); }},
      {"sub-topic chosen again", [](MathematicalRules&) { open(0); }},
      {"print", [](MathematicalRules&) { ToolbarCommand(zv::CommandId::Print); }},
      {"copy", [](MathematicalRules&) { ToolbarCommand(zv::CommandId::CopyPage); }},
      {"scale up", [](MathematicalRules&) { ToolbarCommand(zv::CommandId::ScaleUp); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the sign rules page with its answers showing, so the cases do not
    // depend on what the one before left on the page.
    MathematicalRules& w = open(0);
    ToolbarCommand(zv::CommandId::Calculations);
    // Without answers on the page to begin with, the checks that they are gone would prove
    // nothing.
    ASSERT_TRUE(pageTexts(w).contains("(-750)"));
    // Every text drawn meanwhile, on the printed or copied page too.
    QStringList seen;
    // The final log cannot tell what was drawn for the printer or the clipboard, so the newest
    // draw call is noted at each change of the picture. The log may be empty at such a moment, and
    // back() must not be called on an empty log.
    const auto connection = QObject::connect(&w.Picture1->picture(), &Picture::changed, [&] {
      const auto& log = w.Picture1->picture().log();
      if (!log.empty() && log.back().kind == DrawKind::Text) seen << log.back().text;
    });
    c.redraw(w);
    // The lambda holds references to this pass's local variables, so it has to be disconnected
    // before they go out of scope.
    QObject::disconnect(connection);
    // Shows that a redraw took place at all. If nothing had been drawn, the two checks that follow
    // would pass for no reason.
    EXPECT_TRUE(seen.contains("?"));
    EXPECT_FALSE(seen.contains("(-750)"));
    EXPECT_FALSE(seen.contains("(-0.83)"));
    // One placeholder for the product and one for the quotient.
    EXPECT_EQ(pageTexts(w).count("?"), 2);
    EXPECT_EQ(w.Picture1->picture().toolTipText(), kTip);
    ToolbarCommand(zv::CommandId::ScaleDown);  // back to the default size and zoom
  }
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("rules.pdf"))));
  // Drops the path, since the temporary folder is deleted when the test ends.
  setPrinterPdfOutput(QString());
}

TEST_F(MathematicalRulesTest, TheAnswersSurviveAResizeInsideTheCommandsOwnSetUp) {
  MathematicalRules& w = open(0);
  // A size other than the saved one: the command's set-up restores it, which redraws inside it.
  w.setSizeTwips(w.widthTwips() - 900, w.heightTwips() - 600);
  ToolbarCommand(zv::CommandId::Calculations);
  // The width is back at its default, which shows that the command did resize the window and so
  // went through the inner redraw.
  EXPECT_EQ(w.widthTwips(), DefaultTopicWidth);
  // The inner redraw must not use up the command's one showing of the answers. They have to be
  // there when the command is finished, with the flag down again all the same.
  EXPECT_TRUE(pageTexts(w).contains("(-750)"));
  EXPECT_TRUE(pageTexts(w).contains("(-0.83)"));
  EXPECT_EQ(ShowWorking, FlagFalse);
}

// --- Values ---

TEST_F(MathematicalRulesTest, ValuesAreSharedBetweenSubTopicsAndKeptWhileTheWindowLives) {
  // Collects the message boxes raised during the test. The list must still be empty after 150 is
  // typed, as this sub-topic sets no limit.
  MessageBoxRecorder boxes;
  MathematicalRules& w = open(0);
  type(w, 0, QStringLiteral("150"));  // "Number a": no limit
  EXPECT_DOUBLE_EQ(w.NumberA, 150);
  // The limit of 100 on the inequality page applies to values typed there. A value carried over
  // from another sub-topic is kept as it is, so 150 arrives unchanged.
  open(5);
  EXPECT_EQ(w.InputLabel(0).caption(), "150");
  EXPECT_TRUE(pageTexts(w).contains("Value v1 = 150"));
  EXPECT_TRUE(pageTexts(w).contains("150 > (-30) is TRUE"));
  ToolbarCommand(zv::CommandId::Calculations);
  // A marker stands at 328 + 3 × value: 150 gives 778 and -30 gives 238. A marker past the end of
  // the number line is still drawn.
  EXPECT_EQ(verticalLines(w), QList<double>({778, 238}));  // beyond the line's end at 650
  EXPECT_TRUE(boxes.calls().empty());

  // Typed as v2 and read back as "Number b", since the two pages share the value. -63.5 is written
  // there with two decimals, as (-63.50).
  type(w, 1, QStringLiteral("-63.5"));
  open(0);
  EXPECT_TRUE(pageTexts(w).contains("Number b = (-63.50)"));
  // The addition identity and the additive inverse share their x in the same way.
  open(1);
  type(w, 0, QStringLiteral("7.25"));
  open(3);
  EXPECT_TRUE(pageTexts(w).contains("Value x = 7.25"));
}

// A value times its reciprocal is 1: the reciprocal is written to seven figures, so that the product
// of the figures written is 1 where the reciprocal is exact and within a millionth of 1 where it is
// rounded ((-256.35) × (-0.004) wrote 1.0254).
TEST_F(MathematicalRulesTest, NTimesItsReciprocalIsOne) {
  struct Case {
    const char* typed;
    QString reciprocal, product;
  };
  // Both lines of a case carry the same sign: "=" where the reciprocal is exact, "≈" where it was
  // rounded. 1 ÷ 4 is exactly 0.25, and 4 × 0.25 = 1. 1 ÷ 3 is cut to 0.3333333, and three times
  // that is 0.9999999, so "≈ 1". 12.345 × 0.08100446 is about 1.00000006, again "≈ 1".
  const Case cases[] = {
      {"4", "Reciprocal of n = 1 ÷ 4 = 0.25", "4" + kSpacedTimes + "0.25 = 1"},
      {"3", "Reciprocal of n = 1 ÷ 3 ≈ 0.3333333", "3" + kSpacedTimes + "0.3333333 ≈ 1"},
      {"12.345", "Reciprocal of n = 1 ÷ 12.345 ≈ 0.08100446", "12.345" + kSpacedTimes + "0.08100446 ≈ 1"},
      {"0.0025", "Reciprocal of n = 1 ÷ 0.0025 = 400", "0.0025" + kSpacedTimes + "400 = 1"},
      {"-0.125", "Reciprocal of n = 1 ÷ (-0.125) = (-8)", "(-0.125)" + kSpacedTimes + "(-8) = 1"},
      // The largest value and its reciprocal in standard form, each in brackets as a factor.
      {"-340282300000000000000000000000000000000",
       "Reciprocal of n = 1 ÷ (-3.402823 × 10³⁸) ≈ (-2.938736 × 10⁻³⁹)",
       "(-3.402823 × 10³⁸)" + kSpacedTimes + "(-2.938736 × 10⁻³⁹) ≈ 1"},
      {"100000000000000000000", "Reciprocal of n = 1 ÷ (1 × 10²⁰) = 1 × 10⁻²⁰",
       "(1 × 10²⁰)" + kSpacedTimes + "(1 × 10⁻²⁰) = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MathematicalRules& w = open(4);
    type(w, 0, QString::fromLatin1(c.typed));
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(test::InOrder(pageTexts(w), {c.reciprocal, c.product}))
        << pageTexts(w).join('|').toStdString();
  }
}

// A value of three decimals and its inverse both as typed: 12.345 + (-12.35) is not 0.
TEST_F(MathematicalRulesTest, TheInverseIsWrittenAsTheValueWasTyped) {
  MathematicalRules& w = open(3);
  // The command is not given here, because the value and its inverse are part of the worked lines
  // and show while the answers are still hidden.
  type(w, 0, QStringLiteral("12.345"));
  EXPECT_TRUE(test::InOrder(pageTexts(w), {"Value x = 12.345", "12.345 + (-12.345)", "(-12.345) + 12.345"}));
  // Searches the whole page for the two-decimal form, which the ordered check above would not
  // notice in another text.
  for (const QString& t : pageTexts(w)) EXPECT_FALSE(t.contains("12.35")) << t.toStdString();
}

TEST_F(MathematicalRulesTest, InequalityValuesAreHeldTo100WithTheRangeMessage) {
  struct Case {
    const char* name;
    int16_t index;
    const char* typed;
    // A pointer to the member that the input fills, so one loop can check both NumberA and
    // NumberB.
    double MathematicalRules::*value;
    double stored;
    const char* label;
  };
  // The limits are inclusive: 100 is taken without a message, while 150 becomes 100 and -250
  // becomes -100. A value inside them, such as -99.5, is stored as typed.
  const Case cases[] = {
      {"v1 above", 0, "150", &MathematicalRules::NumberA, 100, "100"},
      {"v2 below", 1, "-250", &MathematicalRules::NumberB, -100, "(-100)"},
      {"v1 at the limit", 0, "100", &MathematicalRules::NumberA, 100, ""},
      {"v2 inside", 1, "-99.5", &MathematicalRules::NumberB, -99.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MathematicalRules& w = open(5);
    // Made anew for each case and after the page is open, so it counts only the boxes raised by
    // the typing.
    MessageBoxRecorder boxes;
    type(w, c.index, QString::fromLatin1(c.typed));
    // The input type belongs to the page, not to the text typed: a whole number such as 150 is
    // also a "Decimal No." here, while the sign rules page reports "Integer No." below.
    EXPECT_EQ(InputType, "Decimal No.");
    EXPECT_DOUBLE_EQ(w.*c.value, c.stored);
    // A case with a label expects exactly one message, and the label must end that message and
    // also appear beside the input. A case without a label expects no message.
    if (*c.label) {
      // Must hold before the first call is read by its index.
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text,
                QStringLiteral("Your input value is out of range and has been restricted to ") + c.label);
      EXPECT_EQ(w.InputLabel(c.index).caption(), c.label);
    } else {
      EXPECT_TRUE(boxes.calls().empty());
    }
  }
  // The same -250 that is cut to -100 on the inequality page is kept whole on the sign rules page,
  // although both fill NumberB.
  type(open(0), 1, QStringLiteral("-250"));  // "Number b": no limit
  EXPECT_EQ(InputType, "Integer No.");
  EXPECT_DOUBLE_EQ(Form<MathematicalRules>().NumberB, -250);
}

// An identity leaves the number as it is: the answer is the number as typed, never rounded
// (-12.345 + 0 read -12.35).
TEST_F(MathematicalRulesTest, IdentityAnswersAreTheNumberAsTyped) {
  struct Case {
    const char* name;
    int subTopic;
    QStringList shown;
  };
  const Case cases[] = {
      {"Addition", 1, {"(-12.345) + 0", "= (-12.345)", "0 + (-12.345)", "= (-12.345)"}},
      {"Multiplication",
       2,
       {"(-12.345)" + kSpacedTimes + "1", "= (-12.345)", "1" + kSpacedTimes + "(-12.345)", "= (-12.345)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MathematicalRules& w = open(c.subTopic);
    type(w, 0, QStringLiteral("-12.345"));
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(test::InOrder(pageTexts(w), c.shown));
    // The ordered check passes whatever else is on the page, so this one looks for the rounded
    // value in every text.
    EXPECT_TRUE(test::NoTextContains(pageTexts(w), {"12.35"}));
  }
}

// --- Inequalities ---

struct InequalityCase {
  const char* name;
  double v1, v2;
  // The full list in its exact order. For unequal values the true strict comparison comes first,
  // then the false one, and the "or equal" pair follows in the same order.
  QStringList statements;
};
void PrintTo(const InequalityCase& c, std::ostream* os) { *os << c.name; }

// Calls the function that builds the statements directly. No window is opened, so the plain
// parameterised base is enough.
class InequalityStatementsTest : public ::testing::TestWithParam<InequalityCase> {};

TEST_P(InequalityStatementsTest, ComparesTheStoredValues) {
  EXPECT_EQ(InequalityStatements(GetParam().v1, GetParam().v2), GetParam().statements);
}

// Equal values start with ">" like the greater case, with both strict statements false and both
// others true. At two decimals 25.001 and 25.004 would both read 25.00, and "25.00 < 25.00 is
// TRUE" would be wrong as written, so the extra decimals have to show. 12.504 and 12.501 test the
// same for ">".
INSTANTIATE_TEST_SUITE_P(
    MathematicalRules, InequalityStatementsTest,
    ::testing::Values(InequalityCase{"Greater",
                                     25,
                                     -30,
                                     {"25 > (-30) is TRUE", "25 < (-30) is FALSE", "25 >= (-30) is TRUE",
                                      "25 <= (-30) is FALSE"}},
                      InequalityCase{"Less",
                                     -63,
                                     -55,
                                     {"(-63) < (-55) is TRUE", "(-63) > (-55) is FALSE",
                                      "(-63) <= (-55) is TRUE", "(-63) >= (-55) is FALSE"}},
                      InequalityCase{"Equal",
                                     7.5,
                                     7.5,
                                     {"7.50 > 7.50 is FALSE", "7.50 < 7.50 is FALSE", "7.50 >= 7.50 is TRUE",
                                      "7.50 <= 7.50 is TRUE"}},
                      // Values that differ past the second decimal are written as typed, so
                      // that each statement is true as it reads.
                      InequalityCase{"DifferBeyondTheSecondDecimal",
                                     25.001,
                                     25.004,
                                     {"25.001 < 25.004 is TRUE", "25.001 > 25.004 is FALSE",
                                      "25.001 <= 25.004 is TRUE", "25.001 >= 25.004 is FALSE"}},
                      InequalityCase{"GreaterByAThousandth",
                                     12.504,
                                     12.501,
                                     {"12.504 > 12.501 is TRUE", "12.504 < 12.501 is FALSE",
                                      "12.504 >= 12.501 is TRUE", "12.504 <= 12.501 is FALSE"}}),
    test::CaseName());

TEST_F(MathematicalRulesTest, TheNumberLineShowsOnlyWithTheAnswers) {
  MathematicalRules& w = open(5);
  // On this page vertical lines come only from the markers, so an empty list means that no marker
  // is drawn.
  EXPECT_TRUE(verticalLines(w).isEmpty());
  EXPECT_EQ(findText(w, "Number Line."), nullptr);

  ToolbarCommand(zv::CommandId::Calculations);
  // By the scale of 3 units to 1 from 328, v1 = 25 stands at 403 and v2 = -30 at 238.
  EXPECT_EQ(verticalLines(w), QList<double>({403, 238}));
  const DrawCall* v1 = findText(w, "v1 = 25");
  const DrawCall* v2 = findText(w, "v2 = (-30)");
  ASSERT_TRUE(v1 && v2);
  // Each label starts 23 units left of its marker: 403 - 23 = 380 and 238 - 23 = 215.
  EXPECT_EQ(v1->x, 380);
  EXPECT_EQ(v2->x, 215);
  const DrawCall* label = findText(w, "(-100)");
  ASSERT_NE(label, nullptr);
  // The end labels start 3 units left of their points: -100 lies at 28 and 100 at 628.
  EXPECT_EQ(label->x, 25);
  ASSERT_NE(findText(w, "100"), nullptr);
  EXPECT_EQ(findText(w, "100")->x, 625);

  // Typing redraws the page without the answers, so the markers go, while the statements stay and
  // follow the new value. With v1 now equal to v2, ">=" is true.
  type(w, 0, QStringLiteral("-30"));  // a new value: the line goes again
  EXPECT_TRUE(verticalLines(w).isEmpty());
  EXPECT_TRUE(pageTexts(w).contains("(-30) >= (-30) is TRUE"));
}

TEST_F(MathematicalRulesTest, AValueBeyondTheCoordinatesGetsNoMarker) {
  MathematicalRules& w = open(0);
  // Entered on the sign rules page because the inequality page would hold it to 100.
  test::EnterValue(w, 0, QStringLiteral("1e30"));
  open(5);
  ToolbarCommand(zv::CommandId::Calculations);
  // Only v2's marker is left. Leaving out v1's must not stop the drawing, so v2's label is looked
  // for as well.
  EXPECT_EQ(verticalLines(w), QList<double>({238}));
  EXPECT_TRUE(pageTexts(w).contains("v2 = (-30)"));
  EXPECT_TRUE(test::NoNumberFaults(w));
}

// --- What cannot be computed ---

// A division by 0 is said in words, not as a number or "Error".
TEST_F(MathematicalRulesTest, AZeroDivisorShowsNoNumber) {
  const QString byZero = QStringLiteral("none: a division by 0 has no value.");
  MathematicalRules& w = open(0);
  // Only the quotient is lost when b is 0. The product 25 × 0 is still the plain number 0.
  type(w, 1, QStringLiteral("0"));
  // The page must also cope with the zero while its answers are hidden, before any result is asked
  // for.
  EXPECT_EQ(pageTexts(w).count("?"), 2);
  EXPECT_TRUE(test::NoNumberFaults(w));
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(test::InOrder(
      pageTexts(w), {"25" + kSpacedTimes + "0 =", "0", "25" + kSpacedDivide + "0 =", byZero, "Example."}));

  open(4);
  // n = 0 has no reciprocal, so the line that would give it is replaced by a sentence and no
  // product with it is written.
  type(w, 0, QStringLiteral("0"));
  EXPECT_TRUE(pageTexts(w).contains("= ?"));
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(w).contains("= " + byZero));
  for (const QString& t : pageTexts(w)) EXPECT_FALSE(t.startsWith("Reciprocal")) << t.toStdString();
  EXPECT_TRUE(pageTexts(w).contains("0 has no reciprocal: a division by 0 has no value."));
  EXPECT_FALSE(pageTexts(w).contains("0" + kSpacedTimes + NonFiniteText + " = 1"));
  EXPECT_TRUE(pageTexts(w).contains("Numbers = 0.0025, 16.6, 82"));  // the page is drawn to its end
}

TEST_F(MathematicalRulesTest, AProductPastTheSingleRangeShowsNoNumber) {
  MathematicalRules& w = open(0);
  // 1e30 × 1e30 is 1e60, past the single range's limit of about 3.4e38, while 1e30 ÷ 1e30 is
  // simply 1. One result failing must not take the other with it.
  test::EnterValue(w, 0, QStringLiteral("1e30"));
  test::EnterValue(w, 1, QStringLiteral("1e30"));
  EXPECT_TRUE(test::NoNumberFaults(w));
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(w).contains(NonFiniteText));  // the product
  EXPECT_TRUE(pageTexts(w).contains("1"));            // the quotient
}

// --- Notes ---

TEST_F(MathematicalRulesTest, NotesFollowTheSubTopic) {
  // The number of note texts each sub-topic fills, in order of sub-topic.
  const int paragraphs[] = {4, 2, 1, 1, 2, 4};
  for (int sub = 0; sub < 6; ++sub) {
    SCOPED_TRACE(sub);
    open(sub).TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    // The texts past the count must be empty. The four are shared by all sub-topics, so going from
    // the first, with 4, to the second, with 2, would otherwise leave old paragraphs behind.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[sub]) << i;
  }
  // Opened again because the loop ended on the last sub-topic and the texts hold its notes.
  open(0).TheoryButton();
  EXPECT_TRUE(TheoryText4.endsWith("5" + kSpacedTimes + "(-6) = (-30)."));
  open(5).TheoryButton();
  EXPECT_TRUE(TheoryText4.contains(QStringLiteral("between 0 and \u00B11. Clicking")));
}

// A value typed with every decimal of the smallest a box takes keeps the identity and inverse
// pages on the page, their answers shown: "(-0.000…012) + 0.000…012 = 0" put its "= 0" at x 1097
// on a page 701 wide.
TEST_F(MathematicalRulesTest, ALongTypedValueKeepsTheLinesAndAnswersOnThePage) {
  const QString tiny = QStringLiteral("0.000000000000000000000000000000000000012");
  // These are the two identity pages and the two inverse pages. Both signs are tried, since a
  // negative value is written in brackets and makes the lines longer still.
  for (const int32_t sub : {1, 2, 3, 4})
    for (const QString& value : {tiny, "-" + tiny}) {
      SCOPED_TRACE(std::to_string(sub) + " " + value.toStdString());
      MathematicalRules& w = open(sub);
      type(w, 0, value);
      ToolbarCommand(zv::CommandId::Calculations);
      EXPECT_TRUE(test::Fits(w.Picture1->picture()));
    }
}

// The number line's labels: v2's stands clear of v1's marker, which rises through its row (at 0
// and -3 it struck "v2 = (-3)" through), and a long label near 100 ends on the page.
TEST_F(MathematicalRulesTest, TheNumberLinesLabelsStandClearOfTheMarkersAndOnThePage) {
  // At 0 and -3 the markers stand at 328 and 319, so a v2 label starting its usual 23 units to the
  // left, at 296, would run across v1's marker. At -7 and -3 v1's marker, at 307, is in the way
  // again, this time from the left of v2's. 98.7654321 lies near x 624, where a long label could
  // leave the page on the right, and -100 lies at 28, close to the left edge.
  const struct {
    const char* name;
    QString v1, v2;
  } cases[] = {
      {"V2JustBelowV1", "0", "-3"},
      {"V2JustAboveV1", "-7", "-3"},
      {"BothLongNearAHundred", "98.7654321", "98.7654321"},
      {"BothAtMinusAHundred", "-100", "-100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MathematicalRules& w = open(5);
    type(w, 0, c.v1);
    type(w, 1, c.v2);
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(test::Fits(w.Picture1->picture()));
  }
}

}  // namespace
