// The simplifying window: removing brackets and factorising, the working column that the
// Calculations command adds for one redraw, and values kept across sub-topics.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <cstddef>
#include <vector>

#include "framework/DrawState.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/Simplifying.h"

namespace {

using zv::CaptionLabel;
using zv::Simplifying;

// "×" for "*" in an expected text.
QString t(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char('*'), QStringLiteral("\u00D7"));
}

class SimplifyingTest : public zv::test::TopicWindowTest<Simplifying> {};

TEST_F(SimplifyingTest, EachPageWorksItsDefaultsAndShowsItsWorkingForOneRedraw) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QStringList buttons, labels;
    QString result;
    QStringList working;
  };
  const Case cases[] = {
      {"brackets 1",
       0,
       {"Variable a", "Variable c"},
       {"5", "3"},
       "= 350",
       {t("= 8 * 5 * (5 + 3) + 5 * 3 * (5 - 3)"), t("= 8 * 5 * 5 + 8 * 5 * 3 + 5 * 3 * 5 - 5 * 3 * 3"),
        t("= 8 * 5 * 5 + 13 * 3 * 5 - 5 * 3 * 3")}},
      {"brackets 2",
       1,
       {"Variable a", "Variable b"},
       {"5", "7"},
       "= (-138)",
       {t("= 7 * 7 * (5 - 7) - 4 * 5 * (7 - 5)")}},
      {"brackets 3",
       2,
       {"Variable c"},
       {"3"},
       "= 120",
       {t("= (3 * 3 + 3) * (4 * 3 - 2)"), t("= 12 * 3 * 3 + 6 * 3 - 6")}},
      {"factorising 1",
       3,
       {"Variable a", "Variable b"},
       {"5", "7"},
       "= (-10)",
       {t("= (5 * 5) - (5 * 7)"), t("= 5 * (5 - 7)")}},
      {"factorising 2",
       4,
       {"Variable a", "Variable b"},
       {"5", "7"},
       "= 78",
       {t("= 3 * 5 + 9 * 7"), t("= 3 * (5 + 3 * 7)"), "3 is a factor of both 3 and 9."}},
      {"factorising 3",
       5,
       {"Variable a", "Variable b", "Variable c"},
       {"5", "7", "3"},
       "= 14",
       {t("= 2 * 5 + 4 * 7 - 8 * 3"), "2 is a factor of 2, 4 and 8."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simplifying& w = open(c.subTopic);
    zv::test::ExpectInputPairs(w, c.buttons, c.labels, QStringList(c.buttons.size(), "Decimal No."));
    EXPECT_EQ(zv::ToolbarFlags[Simplifying::Slot], 15);
    EXPECT_TRUE(pageTexts(w).contains(c.result));
    for (const QString& line : c.working) EXPECT_FALSE(pageTexts(w).contains(line)) << line.toStdString();

    zv::ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(zv::test::InOrder(pageTexts(w), c.working));
    EXPECT_TRUE(pageTexts(w).contains(c.result));
    EXPECT_EQ(zv::ShowWorking, zv::FlagFalse);
    EXPECT_TRUE(zv::test::NoNumberFaults(w));

    w.results();  // the next redraw
    for (const QString& line : c.working) EXPECT_FALSE(pageTexts(w).contains(line)) << line.toStdString();
  }
}

TEST_F(SimplifyingTest, ValuesAreKeptAcrossSubTopicsAndShowInBrackets) {
  Simplifying& w = open(0);
  type(w, 0, "2");
  type(w, 1, "8");
  EXPECT_TRUE(pageTexts(w).contains("= (-80)"));
  Simplifying& other = open(3);
  EXPECT_TRUE(pageTexts(other).contains("a = 2"));
  EXPECT_EQ(other.InputLabel(0).caption(), "2");

  Simplifying& page5 = open(5);
  type(page5, 0, "23");
  type(page5, 1, "31");
  type(page5, 2, "-19");
  EXPECT_TRUE(pageTexts(page5).contains("= 322"));
  zv::ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(page5).contains(t("= 2 * 23 + 4 * 31 - 8 * (-19)")));

  Simplifying& page2 = open(2);
  type(page2, 0, "-1");
  EXPECT_TRUE(pageTexts(page2).contains("= 0"));
  zv::ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_TRUE(pageTexts(page2).contains(t("= (3 * (-1) + 3) * (4 * (-1) - 2)")));
}

// A result is "=" only where its figure is the exact result: a double's digits held
// 8a² + 13ca - 5c² at a = 99999.999, c = -99999.999 (-99999998000.00001) as the -99999998000
// written with "=".
TEST_F(SimplifyingTest, AResultOfLongValuesIsEqualOnlyToItsExactFigure) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<const char*> values;
    const char* result;
  };
  const Case cases[] = {
      {"brackets 1 rounds", 0, {"99999.999", "-99999.999"}, "≈ (-99999998000)"},
      {"brackets 2 rounds", 1, {"99999.999", "-99999.999"}, "≈ (-59999998800)"},
      {"brackets 3 rounds", 2, {"99999.999"}, "≈ 120000597593.99"},
      {"brackets 1 exact", 0, {"99999.5", "-99999.5"}, "= (-99999000002.50)"},
      {"factorising exact", 3, {"99999.999", "-99999.999"}, "= 999999.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simplifying& w = open(c.subTopic);
    for (std::size_t i = 0; i < c.values.size(); ++i) type(w, static_cast<int16_t>(i), c.values[i]);
    EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8(c.result))) << pageTexts(w).join(" | ").toStdString();
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

// A value typed past the single range is held there and written as its label writes it.
TEST_F(SimplifyingTest, AValueHeldAtTheSingleRangeReadsAsItsLabelWritesIt) {
  Simplifying& w = open(0);
  zv::MessageBoxRecorder boxes;
  type(w, 0, QStringLiteral("1") + QString(39, QChar('0')));
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(w.InputLabel(0).caption(), "3.402823 × 10³⁸");
  EXPECT_TRUE(pageTexts(w).contains("a = 3.402823 × 10³⁸"));
  Simplifying& other = open(3);  // the label written afresh from the value held
  EXPECT_EQ(other.InputLabel(0).caption(), "3.402823 × 10³⁸");
  EXPECT_TRUE(pageTexts(other).contains("a = 3.402823 × 10³⁸"));
  EXPECT_TRUE(zv::test::NoNumberFaults(other));
}

// A value past fifteen digits reads in exponent form in its label and on the heading, whole, and
// each next value of the heading stands clear of it on the page.
TEST_F(SimplifyingTest, LongValuesReadInExponentFormAndTheHeadingMakesRoom) {
  const QString pastSingle = QStringLiteral("1") + QString(39, QChar('0')),
                twentyOne = QStringLiteral("1") + QString(20, QChar('0'));
  struct Case {
    const char* name;
    int32_t subTopic;
    QString typed;
    QString shown;
    QStringList heading;  // the values after a, in order
  };
  const Case cases[] = {
      {"factorising 1, single range", 3, pastSingle, "3.402823 × 10³⁸", {"b = 7"}},
      {"factorising 1, twenty digits", 3, twentyOne, "1 × 10²⁰", {"b = 7"}},
      {"factorising 3, negative", 5, "-" + twentyOne, "(-1 × 10²⁰)", {"b = 7", "c = 3"}},
      {"brackets 1", 0, pastSingle, "3.402823 × 10³⁸", {"c = 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simplifying& w = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    type(w, 0, c.typed);
    const CaptionLabel& label = w.InputLabel(0);
    EXPECT_EQ(label.caption(), c.shown);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.caption()), label.contentsRect().width());
    zv::DrawCall before = textCall(w, "a = " + c.shown);
    for (const QString& next : c.heading) {
      const zv::DrawCall after = textCall(w, next);
      EXPECT_TRUE(zv::test::TextsApart(before, after, 10));
      EXPECT_GT(after.x, before.x);
      before = after;
    }
    EXPECT_LE(zv::test::TextBox(before).right(), w.Picture1->scaleWidth());
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

// The third brackets page's example and editor entry, side by side, are each read under their
// heading: read row by row, "c = 6 (3 × c + 3) × (4 × c - 2)" said c was that product.
TEST_F(SimplifyingTest, TheExampleAndTheEditorEntryAreReadEachUnderItsHeading) {
  const QStringList lines = zv::PageLines(open(2).Picture1->picture());
  EXPECT_TRUE(
      zv::test::InOrder(lines, {"Example.", "c = 6", "Equation Editor.", t("(3 * c + 3) * (4 * c - 2)")}));
}

TEST_F(SimplifyingTest, BracketRulesStandFromTheirOwnPlace) {
  Simplifying& w = open(1);
  const zv::DrawCall heading = textCall(w, "Rules for removing brackets.");
  EXPECT_DOUBLE_EQ(heading.x, 280);
  EXPECT_TRUE(heading.bold && heading.underline);
  EXPECT_DOUBLE_EQ(textCall(w, "a + (b + c) = a + b + c").x, 540);
  Simplifying& page3 = open(2);
  EXPECT_EQ(findText(page3, "Rules for removing brackets."), nullptr);
}

// Long values keep the values' row across the top within the page, a size smaller: on the
// brackets pages "c = (-0.000…012)", every decimal of the smallest a box takes, ran past the edge.
TEST_F(SimplifyingTest, LongValuesKeepTheValuesRowWithinThePage) {
  const QString tiny = QStringLiteral("-0.000000000000000000000000000000000000012");
  const zv::test::PageCase cases[] = {
      {"Factorising3AllMostNegative", 5, {{0, "-3.402823e+38"}, {1, "-3.402823e+38"}, {2, "-3.402823e+38"}}},
      {"Brackets1Smallest", 0, {{0, tiny}, {1, tiny}}},
      {"Brackets2Smallest", 1, {{0, tiny}, {1, tiny}}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Simplifying& w = zv::test::OpenTyped<Simplifying>(c);
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Picture1->picture()));
  }
}

// Shown for its working, each page's worked lines end on the page: a line of long values goes
// on, from a sign, in a row below ("= 8 × 0.0123456789 × 0.0123456789 + … - 5 × 3 × 3" ran past
// it, and at the largest values by 400 units).
TEST_F(SimplifyingTest, TheWorkingOfLongValuesEndsOnThePage) {
  const zv::test::PageCase cases[] = {
      {"Brackets1LongDecimal", 0, {{0, "0.0123456789"}}},
      {"Brackets2LongDecimals", 1, {{0, "1234.56789"}, {1, "0.0123456789"}}},
      {"Brackets3Largest", 2, {{2, "3.402823e+38"}}},
      {"Brackets1Largest", 0, {{0, "-3.402823e+38"}, {2, "-3.402823e+38"}}},
      {"Factorising3AllMostNegative", 5, {{0, "-3.402823e+38"}, {1, "-3.402823e+38"}, {2, "-3.402823e+38"}}},
  };
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Simplifying& w = zv::test::OpenTyped<Simplifying>(c);
    zv::ToolbarCommand(zv::CommandId::Calculations);
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}
}  // namespace
