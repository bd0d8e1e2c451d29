// The laws window through its pages: every result is "?" until the Calculations command redraws
// the page, each result 5 units after its worked line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/TopicTestSupport.h"
#include "topics/powers_rules/Laws.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

using Pairs = std::vector<std::pair<QString, QString>>;  // a text and the one drawn after it

class LawsTest : public test::TopicWindowTest<Laws> {
 protected:
  // Each text is followed, on its line and 5 units after its end, by the text paired with it;
  // a text that is drawn more than once is checked at every place.
  static void expectFollowed(Laws& w, const Pairs& pairs) {
    const auto& log = w.Picture1->picture().log();
    QList<const DrawCall*> drawn;
    for (const DrawCall& c : log)
      if (c.kind == DrawKind::Text) drawn << &c;
    for (const auto& [text, next] : pairs) {
      SCOPED_TRACE(text.toStdString() + " / " + next.toStdString());
      int found = 0;
      for (int i = 0; i + 1 < drawn.size(); ++i) {
        if (drawn[i]->text != text) continue;
        ++found;
        EXPECT_EQ(drawn[i + 1]->text, next);
        EXPECT_EQ(drawn[i + 1]->x, std::nearbyint(drawn[i]->x + drawn[i]->textWidth) + 5);
        EXPECT_EQ(drawn[i + 1]->y, drawn[i]->y);
      }
      EXPECT_GT(found, 0);
    }
  }
};

// --- Every page: placeholders, then the answers for one redraw ---

struct LawsCase {
  const char* name;
  int subTopic;
  const char* heading;
  QStringList fixed;  // texts of the page in drawing order, shown either way
  Pairs hidden;       // on opening
  Pairs shown;        // after the command
};
void PrintTo(const LawsCase& c, std::ostream* os) { *os << c.name; }

class LawsPages : public LawsTest, public ::testing::WithParamInterface<LawsCase> {};

TEST_P(LawsPages, ShowTheResultsOnlyAfterTheCalculationsCommand) {
  const LawsCase& c = GetParam();
  Laws& w = open(c.subTopic);
  EXPECT_EQ(w.caption(), QStringLiteral("LAWS:   ") + c.heading);
  EXPECT_EQ(ToolbarFlags[Laws::Slot], ToolPrint | ToolCopy | ToolNotes | ToolCalculations);
  test::ExpectInputPairs(w, {"Variable a", "Variable b", "Variable c"}, {"12", "3", "4"});
  EXPECT_EQ(w.Trigger(0).text(), "Equation Editor");
  EXPECT_EQ(w.Picture1->picture().toolTipText(), "");

  EXPECT_TRUE(test::InOrder(pageTexts(w), c.fixed));
  expectFollowed(w, c.hidden);

  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(test::InOrder(pageTexts(w), c.fixed));
  expectFollowed(w, c.shown);
  EXPECT_FALSE(pageTexts(w).contains("?"));
  EXPECT_EQ(ShowWorking, FlagFalse);
  EXPECT_TRUE(test::NoNumberFaults(w));

  w.setSizeTwips(w.widthTwips() + 600, w.heightTwips());  // a resize hides them again
  expectFollowed(w, c.hidden);
}

Pairs hiddenAfter(const QStringList& lines) {
  Pairs pairs;
  for (const QString& line : lines) pairs.emplace_back(line, QStringLiteral("?"));
  return pairs;
}

const QString kAssociative[] = {
    "12 + (3 + 4) =", "(12 + 3) + 4 =", "12" + kSpacedTimes + "(3" + kSpacedTimes + "4) =",
    "(12" + kSpacedTimes + "3)" + kSpacedTimes + "4 ="};
const QString kNonAssociative[] = {
    "12 - (3 - 4) =", "(12 - 3) - 4 =", "12" + kSpacedDivide + "(3" + kSpacedDivide + "4) =",
    "(12" + kSpacedDivide + "3)" + kSpacedDivide + "4 ="};
const QString kCommutative[] = {"12 + 3 + 4 =",
                                "4 + 3 + 12 =",
                                "12 + 4 + 3 =",
                                "12" + kSpacedTimes + "3" + kSpacedTimes + "4 =",
                                "4" + kSpacedTimes + "3" + kSpacedTimes + "12 =",
                                "12" + kSpacedTimes + "4" + kSpacedTimes + "3 ="};
const QString kNonCommutative[] = {
    "12 - 3 - 4 =", "4 - 3 - 12 =", "12" + kSpacedDivide + "3" + kSpacedDivide + "4 =",
    "4" + kSpacedDivide + "3" + kSpacedDivide + "12 ="};
const QString kDistributive[] = {"12" + kSpacedTimes + "(3 + 4) =", "(3 + 4)" + kSpacedTimes + "12 =",
                                 "12" + kSpacedTimes + "3 + 12" + kSpacedTimes + "4 =",
                                 "3" + kSpacedTimes + "12 + 4" + kSpacedTimes + "12 ="};

INSTANTIATE_TEST_SUITE_P(
    Laws, LawsPages,
    ::testing::Values(
        LawsCase{"Associative",
                 0,
                 "Associative Laws.",
                 {"No matter where brackets are placed", "the result is always the same.", "Variable a = 12",
                  "Variable b = 3", "Variable c = 4", "Addition.", "a + (b + c) = (a + b) + c",
                  "Multiplication.", "a(bc) = (ab)c", "Example.", "a = 55 : b = 63 : c = 25",
                  "Equation Editor.", "a + (b + c)", "(a" + kSpacedTimes + "b)" + kSpacedTimes + "c"},
                 hiddenAfter({kAssociative[0], kAssociative[1], kAssociative[2], kAssociative[3]}),
                 {{kAssociative[0], "19"},
                  {kAssociative[1], "19"},
                  {kAssociative[2], "144"},
                  {kAssociative[3], "144"}}},
        LawsCase{
            "NonAssociative",
            1,
            "Non Associative Laws.",
            {"The placing of brackets affects the result.", "<>", "means NOT always equal to.",
             "Subtraction.", "a - (b - c) <> (a - b) - c", "Division.",
             "a" + kSpacedDivide + "(b" + kSpacedDivide + "c) <> (a" + kSpacedDivide + "b)" + kSpacedDivide +
                 "c",
             "a = 5 : b = 8 : c = 9", "(a / b) / c"},
            hiddenAfter({kNonAssociative[0], kNonAssociative[1], kNonAssociative[2], kNonAssociative[3]}),
            {{kNonAssociative[0], "13"},
             {kNonAssociative[1], "5"},
             {kNonAssociative[2], "16"},
             {kNonAssociative[3], "1"}}},
        LawsCase{"Commutative",
                 2,
                 "Commutative Laws.",
                 {"Numbers can be added or multiplied in any order.", "a + b + c = c + b + a = a + c + b",
                  "Addition.", "Multiplication.",
                  "a" + kSpacedTimes + "b" + kSpacedTimes + "c = c" + kSpacedTimes + "b" + kSpacedTimes +
                      "a = a" + kSpacedTimes + "c" + kSpacedTimes + "b",
                  "a = 15 : b = 17 : c = 3", "c + a + b"},
                 hiddenAfter({kCommutative[0], kCommutative[1], kCommutative[2], kCommutative[3],
                              kCommutative[4], kCommutative[5]}),
                 {{kCommutative[0], "19"},
                  {kCommutative[1], "19"},
                  {kCommutative[2], "19"},
                  {kCommutative[3], "144"},
                  {kCommutative[4], "144"},
                  {kCommutative[5], "144"}}},
        LawsCase{
            "NonCommutative",
            3,
            "Non Commutative Laws.",
            {"Subtraction and Division must only be", "carried out in the stated order.",
             "a - b - c <> c - b - a", "Subtraction.", "Division.",
             "a" + kSpacedDivide + "b" + kSpacedDivide + "c <> c" + kSpacedDivide + "b" + kSpacedDivide + "a",
             "<>", "means NOT always equal to.", "a = 9 : b = 23 : c = 16", "a / c / b"},
            hiddenAfter({kNonCommutative[0], kNonCommutative[1], kNonCommutative[2], kNonCommutative[3]}),
            {{kNonCommutative[0], "5"},
             {kNonCommutative[1], "(-11)"},
             {kNonCommutative[2], "1"},
             // 4 ÷ 3 ÷ 12 is 1/9: its two decimals stand after "≈" once shown, "=" while hidden.
             {kNonCommutative[3].chopped(1) + "≈", "0.11"}}},
        LawsCase{
            "Distributive",
            4,
            "Distributive Laws.",
            {"Numbers inside the brackets are multiplied", "Variable a = 12", "Multiplication and Addition.",
             "a(b + c) = ab + ac", "(b + c)a = ba + ca", "a = 75 : b = 18 : c = 92",
             "a" + kSpacedTimes + "(b + c)", "a" + kSpacedTimes + "b + a" + kSpacedTimes + "c"},
            hiddenAfter({kDistributive[0], kDistributive[1]}),
            {{kDistributive[0], kDistributive[2]},
             {kDistributive[2], "84"},
             {kDistributive[1], kDistributive[3]},
             {kDistributive[3], "84"}}}),
    test::CaseName());

TEST_F(LawsTest, TheDistributivePageHasOneSection) {
  Laws& w = open(4);
  int dividers = 0, headings = 0;
  for (const DrawCall& c : w.Picture1->picture().log()) {
    if (c.kind == DrawKind::Line && c.width == 3) ++dividers;
    if (c.kind == DrawKind::Text && c.fontSize > 14) ++headings;
  }
  EXPECT_EQ(headings, 1);
  EXPECT_GT(dividers, 0);
  Laws& associative = open(0);
  int twoSections = 0;
  for (const DrawCall& c : associative.Picture1->picture().log())
    if (c.kind == DrawKind::Text && c.fontSize > 14) ++twoSections;
  EXPECT_EQ(twoSections, 2);
}

// --- Values ---

TEST_F(LawsTest, TypedValuesServeEveryPageUntilTheWindowCloses) {
  MessageBoxRecorder boxes;
  Laws& w = open(0);
  type(w, 0, QStringLiteral("5"));
  EXPECT_EQ(InputType, "Integer No.");
  type(w, 2, QStringLiteral("-1000"));
  EXPECT_DOUBLE_EQ(w.VariableA, 5);
  EXPECT_DOUBLE_EQ(w.VariableC, -1000);  // no limit
  EXPECT_TRUE(boxes.calls().empty());
  for (int sub = 0; sub < 5; ++sub) {
    SCOPED_TRACE(sub);
    open(sub);
    EXPECT_EQ(w.InputLabel(0).caption(), "5");
    EXPECT_EQ(w.InputLabel(2).caption(), "(-1000)");
    EXPECT_TRUE(pageTexts(w).contains("Variable a = 5"));
  }
  // The distributive page works with the typed values too.
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(w).contains("5" + kSpacedTimes + "(3 + (-1000)) ="));
  EXPECT_TRUE(pageTexts(w).contains("(-4985)"));

  WindowRegistry::instance().unload(&w);
  zv::test::RunPostedEvents();
  EXPECT_EQ(open(0).InputLabel(0).caption(), "12");  // loading again starts from the defaults
}

// --- What the page claims ---

// "<>" means not always equal: where the values typed give both sides one result, the page says
// so under the pair, once the results show. It wrote "<> means NOT equal to." beside 9 and 9.
TEST_F(LawsTest, EqualResultsOfALawThatFailsAreSaidToBeEqualForTheseValues) {
  const QString kEqual = QStringLiteral("Equal for these values, not for all.");
  struct Case {
    const char* name;
    int subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList after;  // the worked line each note follows, in drawing order
  };
  const Case cases[] = {
      {"Defaults, non associative", 1, {}, {}},
      {"Defaults, non commutative", 3, {}, {}},
      // 12 - (3 - 0) = 9 = (12 - 3) - 0; the divisions by 0 have no value.
      {"c zero, non associative", 1, {{2, "0"}}, {"(12 - 3) - 0 ="}},
      // 12 / (3 / 1) = 4 = (12 / 3) / 1.
      {"c one, non associative", 1, {{2, "1"}}, {"(12" + kSpacedDivide + "3)" + kSpacedDivide + "1 ="}},
      // 5 - 5 - 5 twice, and 5 / 5 / 5 twice.
      {"All five, non commutative",
       3,
       {{0, "5"}, {1, "5"}, {2, "5"}},
       {"5 - 5 - 5 =", "5" + kSpacedDivide + "5" + kSpacedDivide + "5 ="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laws& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    EXPECT_FALSE(pageTexts(w).contains(kEqual));  // the results are not shown yet
    ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(pageTexts(w).contains("means NOT always equal to."));
    EXPECT_FALSE(pageTexts(w).contains("means NOT equal to."));
    // Each note is drawn after its pair's second line and that line's result, under them.
    const QStringList texts = pageTexts(w);
    EXPECT_EQ(texts.count(kEqual), c.after.size());
    QStringList expected;
    for (const QString& line : c.after) expected << line << kEqual;
    EXPECT_TRUE(test::InOrder(texts, expected)) << texts.join(" | ").toStdString();
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
  }
}

// --- What cannot be computed ---

// A division by 0 is said in words, not as a number or "Error".
TEST_F(LawsTest, AZeroDivisorShowsNoNumberAndThePageGoesOn) {
  const QString kByZero = QStringLiteral("none: a division by 0 has no value.");
  struct Case {
    const char* name;
    int subTopic;
    int16_t index;
    Pairs shown;
  };
  const Case cases[] = {
      {"c zero, associative division",
       1,
       2,
       {{"12" + kSpacedDivide + "(3" + kSpacedDivide + "0) =", kByZero},
        {"(12" + kSpacedDivide + "3)" + kSpacedDivide + "0 =", kByZero},
        {"12 - (3 - 0) =", "9"}}},
      {"b zero: b / c is 0",
       1,
       1,
       {{"12" + kSpacedDivide + "(0" + kSpacedDivide + "4) =", kByZero},
        {"(12" + kSpacedDivide + "0)" + kSpacedDivide + "4 =", kByZero}}},
      {"a zero, commutative division",
       3,
       0,
       {{"0" + kSpacedDivide + "3" + kSpacedDivide + "4 =", "0"},
        {"4" + kSpacedDivide + "3" + kSpacedDivide + "0 =", kByZero}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laws& w = open(c.subTopic);
    type(w, c.index, QStringLiteral("0"));
    EXPECT_TRUE(test::NoNumberFaults(w));
    EXPECT_EQ(pageTexts(w).count("?"), 4);
    ToolbarCommand(zv::CommandId::Calculations);
    expectFollowed(w, c.shown);
    EXPECT_EQ(pageTexts(w).last(), c.subTopic == 1 ? "(a / b) / c" : "a / c / b");  // drawn to its end
    type(w, c.index, QString::number(c.index == 0 ? 12 : c.index == 1 ? 3 : 4));
  }
}

TEST_F(LawsTest, AResultPastTheSingleRangeShowsNoNumber) {
  Laws& w = open(2);
  test::EnterValue(w, 0, QStringLiteral("1e30"));
  test::EnterValue(w, 1, QStringLiteral("1e30"));
  EXPECT_TRUE(test::NoNumberFaults(w));
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_EQ(pageTexts(w).count(NonFiniteText), 3);  // the products; the sums are fine
  for (const QString& t : pageTexts(w)) {
    EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive)) << t.toStdString();
  }
}

// Values at the single range's ends: every worked line ends on the page and the example column
// stands clear of them, with the results hidden and shown.
TEST_F(LawsTest, LongValuesKeepEveryPageClearOfTheExampleColumn) {
  const char* const values[][3] = {{"3.402823e38", "-3.402823e38", "3.402823e38"},
                                   {"-3.402823e38", "-3.402823e38", "-3.402823e38"}};
  for (const auto& typed : values) {
    for (int sub = 0; sub < 4; ++sub) {
      SCOPED_TRACE(std::string(typed[0]) + " " + typed[1] + " page " + std::to_string(sub));
      Laws& w = open(sub);
      for (int16_t i = 0; i < 3; ++i) test::EnterValue(w, i, QString::fromLatin1(typed[i]));
      EXPECT_TRUE(test::Fits(w.Picture1->picture()));
      ToolbarCommand(zv::CommandId::Calculations);
      EXPECT_TRUE(test::Fits(w.Picture1->picture()));
    }
  }
}

// Read aloud, a worked line is never run into a heading, a value or the example column level with
// it, and a heading is never run into a value: "Multiplication." stands at the height of the last
// sum, the values beside the first heading, and the example column moves beside the worked lines
// when they reach it. The worked lines of a section are read in order before the next heading.
TEST_F(LawsTest, WorkedLinesAreReadOnLinesOfTheirOwn) {
  struct Case {
    const char* name;
    int subTopic;
    std::vector<std::pair<int16_t, QString>> typed;
    QStringList lines;  // each read on a line of its own, in this order
  };
  const QString x = kSpacedTimes, d = kSpacedDivide;
  const Case cases[] = {
      {"associative", 0, {}, {"(12 + 3) + 4 = 19", "Multiplication.", "a(bc) = (ab)c"}},
      {"commutative",
       2,
       {},
       {"12 + 4 + 3 = 19", "Multiplication.",
        "a" + x + "b" + x + "c = c" + x + "b" + x + "a = a" + x + "c" + x + "b"}},
      {"distributive", 4, {}, {"Variable c = 4", "Multiplication and Addition.", "a(b + c) = ab + ac"}},
      {"example column beside the working",
       1,
       {{2, "0"}},
       {"Example.", "7" + d + "(5" + d + "0) = none: a division by 0 has no value."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laws& w = open(c.subTopic);
    type(w, 0, c.subTopic == 1 ? QStringLiteral("7") : QStringLiteral("12"));
    type(w, 1, c.subTopic == 1 ? QStringLiteral("5") : QStringLiteral("3"));
    for (const auto& [input, value] : c.typed) type(w, input, value);
    ToolbarCommand(zv::CommandId::Calculations);
    const QStringList lines = PageLines(w.Picture1->picture());
    EXPECT_TRUE(test::InOrder(lines, c.lines)) << lines.join('\n').toStdString();
    type(w, 0, QStringLiteral("12"));
    type(w, 1, QStringLiteral("3"));
    type(w, 2, QStringLiteral("4"));
  }
}

// --- Notes ---

TEST_F(LawsTest, NotesFollowTheSubTopic) {
  const int paragraphs[] = {4, 3, 3, 4, 4};
  for (int sub = 0; sub < 5; ++sub) {
    SCOPED_TRACE(sub);
    open(sub).TheoryButton();
    const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[sub]) << i;
  }
  EXPECT_EQ(TheoryText1, "Applying the distributive law is to expand the equation.");
}

// Shown for its working, the distributive law's line of long values goes on from its "=" on a
// row below and ends on the page (at eight-digit values its expanded sum and result ran past it).
TEST_F(LawsTest, TheDistributiveWorkingOfLongValuesEndsOnThePage) {
  Laws& w = open(4);
  for (int16_t index : {0, 1, 2}) type(w, index, QStringLiteral("99999999"));
  ToolbarCommand(zv::CommandId::Calculations);
  const QString product = "99999999" + kSpacedTimes + "99999999";
  EXPECT_TRUE(test::InOrder(pageTexts(w), {"99999999" + kSpacedTimes + "(99999999 + 99999999)",
                                           "= " + product + " + " + product + " ≈", "2 × 10¹⁶"}))
      << pageTexts(w).join('|').toStdString();
  EXPECT_TRUE(test::Fits(w.Picture1->picture()));
  // Short values keep the line whole on its row.
  type(w, 0, QStringLiteral("12"));
  type(w, 1, QStringLiteral("3"));
  type(w, 2, QStringLiteral("4"));
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(test::InOrder(pageTexts(w), {"12" + kSpacedTimes + "(3 + 4) =",
                                           "12" + kSpacedTimes + "3 + 12" + kSpacedTimes + "4 =", "84"}));
  EXPECT_TRUE(test::Fits(w.Picture1->picture()));
}

}  // namespace
