// The linear equations window: the simple equations worked with n1 and Result, the 16-bit
// limits of both, and the random equations with their redraws.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <numeric>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "support/TestSigns.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/LinearEquations.h"

namespace {

using zv::LinearEquations;
using zv::LinearRandomValues;

using namespace zv::test::signs;

// The world's clock stands still, so a seed alone fixes the numbers each drawing takes.
class LinearEquationsTest : public zv::test::TopicWindowTest<LinearEquations> {
 protected:
  // The first seed from 1 whose first drawing of four numbers has `property`.
  template <typename P>
  static uint64_t seedWhoseFirstDrawing(P property) {
    for (uint64_t seed = 1; seed < 100000; ++seed) {
      seedRandom(seed);
      if (property(zv::DrawRandomValues())) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
  }
  // The number a page line "label" + number shows, e.g. "n1 = 7".
  static int shown(LinearEquations& w, const QString& label) {
    for (const QString& t : pageTexts(w))
      if (t.startsWith(label)) return t.mid(label.size()).toInt();
    ADD_FAILURE() << "no line " << label.toStdString();
    return 0;
  }
  // Texts that give x a value: "x = " followed by something.
  static QStringList answerLines(LinearEquations& w) {
    return pageTexts(w).filter(QRegularExpression(QStringLiteral("^x [=\u2248] .")));
  }
  // The answer line for x = num / den written as `answer`: "=" where the figure times den gives
  // num back, "≈" where it only rounds the quotient.
  static QString answerLine(const QString& answer, double num, double den) {
    const bool exact = std::fabs(zv::ShownNumber(answer) * den - num) < 1e-9;
    return (exact ? QStringLiteral("x = ") : QStringLiteral("x \u2248 ")) + answer;
  }
};

TEST_F(LinearEquationsTest, SimpleEquationsShowTheirInputsAndEndInTheirAnswers) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString caption, answer;
  };
  const Case cases[] = {
      {"divide", 0, "LINEAR EQUATIONS:   Simple Linear Equation. n1x", "x = 0.40"},
      {"subtract", 1, "LINEAR EQUATIONS:   Simple Linear Equation. x + n1", "x = (-3)"},
      {"add", 2, "LINEAR EQUATIONS:   Simple Linear Equation. x - n1", "x = 7"},
      {"multiply", 3, QStringLiteral("LINEAR EQUATIONS:   Simple Linear Equation. x \u00F7 n1"), "x = 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearEquations& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), c.caption);
    zv::test::ExpectInputPairs(w, {"Number n1", "Result"}, {"5", "2"}, {"Integer No.", "Integer No."});
    EXPECT_EQ(zv::ToolbarFlags[LinearEquations::Slot], zv::ToolPrint | zv::ToolCopy | zv::ToolNotes);
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_TRUE(
        zv::test::InOrder(pageTexts(w), {"If", "n1 = 5", "and the", "Result = 2", "determine value of x"}));
    EXPECT_EQ(answerLines(w), QStringList{c.answer});
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(LinearEquationsTest, TheRuleUnderXMinusN1SaysN1IsAddedToTheResult) {
  LinearEquations& w = open(2);
  EXPECT_TRUE(pageTexts(w).contains("x is equal to n1 added to the result."));
  EXPECT_FALSE(pageTexts(w).join('|').contains("subtracted"));
}

// The rules under the first and the fourth equations name x's part as the equation does.
TEST_F(LinearEquationsTest, TheRulesUnderTheSimpleEquationsReadAsEnglish) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString rule, wrong;
  };
  const Case cases[] = {
      {"n1x", 0, "x is the only unknown variable.", "x is only"},
      {"x plus n1", 1, "There is only one unknown variable.", "unknown variable|"},
      {"x over n1", 3, "Same as n1" + kSpacedTimes + "Result.", "Same as n" + kSpacedTimes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearEquations& w = open(c.subTopic);
    EXPECT_TRUE(pageTexts(w).contains(c.rule));
    EXPECT_FALSE((pageTexts(w).join(QLatin1Char('|')) + '|').contains(c.wrong));
  }
}

// Each equation is written with one blank either side of its signs ("5x  = 2" had two).
TEST_F(LinearEquationsTest, EquationsHaveOneBlankBesideEachSign) {
  const std::pair<int32_t, QStringList> cases[] = {
      {0, {"5x = 2"}},
      {1, {"x + 5 = 2"}},
      {2, {"x - 5 = 2", "Equation 3. x - n1 = Result"}},
      {5, {"Equation 6.   n1x - (x \u00F7 n2) = n3"}},
  };
  for (const auto& [subTopic, texts] : cases) {
    SCOPED_TRACE(subTopic);
    LinearEquations& w = open(subTopic);
    for (const QString& text : texts) EXPECT_TRUE(pageTexts(w).contains(text)) << text.toStdString();
    for (const QString& text : pageTexts(w))
      for (const char* doubled : {"  =", "x  -", "-  ("})
        EXPECT_FALSE(text.contains(doubled)) << text.toStdString();
  }
  // The sides' abbreviations end in their full stop.
  const QString moves = pageTexts(open(4)).join(QLatin1Char('|'));
  EXPECT_TRUE(moves.contains("x to L.H.S., change sign.")) << moves.toStdString();
  EXPECT_TRUE(moves.contains(" to R.H.S., change sign."));
}

// Read aloud, the seventh equation's working comes whole to its answer, then its check under
// the heading: "3x = 4 Divide 4 by 3 Check." read the heading into the working's row.
TEST_F(LinearEquationsTest, TheCheckIsReadAfterTheAnswer) {
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(draw);
    const QStringList lines = zv::PageLines(open(6).Picture1->picture());
    const auto check = lines.indexOf(QStringLiteral("Check."));
    ASSERT_GE(check, 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[check - 1].contains(QRegularExpression(QStringLiteral("^x (=|≈) [(0-9]"))))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[check + 1].startsWith(QStringLiteral("x/")));
  }
}

// Dividing each side of n1x = Result is a statement of its own, n1x/n1 = Result/n1: a row begun
// with "=" goes on from the row above it and read Result = n1x/n1.
TEST_F(LinearEquationsTest, EachSideDividedIsAStatementOfItsOwn) {
  LinearEquations& w = open(0);
  const QStringList lines = zv::PageLines(w.Picture1->picture());
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^5x/5 = 2/5 "))).size(), 1)
      << lines.join(QLatin1Char('\n')).toStdString();
  for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QLatin1Char('='))) << line.toStdString();
}

TEST_F(LinearEquationsTest, WorkedLinesFollowTheTypedValuesInBrackets) {
  LinearEquations& w = open(2);
  type(w, 0, "-4");
  EXPECT_TRUE(pageTexts(w).contains("x - (-4) = 2"));
  EXPECT_EQ(answerLines(w), QStringList{"x = (-2)"});
  // Every opening restores the defaults.
  w.Proc_1();
  EXPECT_EQ(w.N1, 5);
  EXPECT_EQ(w.InputLabel(0).caption(), "5");

  LinearEquations& d = open(0);
  type(d, 0, "3");
  type(d, 1, "10");
  EXPECT_EQ(answerLines(d), QStringList{"x ≈ 3.33"});  // 10 ÷ 3
  type(d, 0, "4");
  EXPECT_EQ(answerLines(d), QStringList{"x = 2.50"});
}

// An n1 of 0 divides by 0 on the two pages that divide or multiply by it: the page says in words
// what the equation means, never "divide each side by 0" and never an x (x / 0 = 2 gave "x = 0").
TEST_F(LinearEquationsTest, AZeroN1IsSaidInWordsAndGivesNoX) {
  struct Case {
    const char* name;
    int32_t subTopic;
    const char* result;
    QStringList words;
  };
  const QString divide = QStringLiteral("x \u00F7 0: a division by 0 has no value,");
  const Case cases[] = {
      {"n1x = 2",
       0,
       "2",
       {"0x is 0 for every x, and a division by 0 has no value.", "0 is not 2: no value of x satisfies it."}},
      {"n1x = 0",
       0,
       "0",
       {"0x is 0 for every x, and a division by 0 has no value.",
        "0 = 0: every value of x satisfies the equation."}},
      {"x over n1 = 2", 3, "2", {divide, "so no value of x satisfies the equation."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearEquations& w = open(c.subTopic);
    {
      zv::MessageBoxRecorder boxes;  // accepted without a message
      type(w, 0, "0");
      EXPECT_TRUE(boxes.calls().empty());
    }
    type(w, 1, c.result);
    EXPECT_TRUE(answerLines(w).isEmpty());
    EXPECT_TRUE(zv::test::InOrder(pageTexts(w), c.words));
    const QString page = pageTexts(w).join('|').toLower();
    EXPECT_FALSE(page.contains("each side by 0")) << page.toStdString();
    EXPECT_FALSE(page.contains("cancel 0s"));
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(LinearEquationsTest, AValueBeyondSixteenBitsKeepsTheOldValueAndItsLabel) {
  LinearEquations& w = open(0);
  zv::MessageBoxRecorder boxes;  // each told (they were kept silently)
  type(w, 0, "100000");
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(w.N1, 5);
  EXPECT_EQ(w.InputLabel(0).caption(), "5");
  EXPECT_TRUE(pageTexts(w).contains("n1 = 5"));
  type(w, 1, "-40000");
  EXPECT_EQ(boxes.calls().size(), 2u);
  EXPECT_EQ(w.Result, 2);
  EXPECT_EQ(w.InputLabel(1).caption(), "2");
}

TEST_F(LinearEquationsTest, AnAnswerBeyondSixteenBitsIsShownWhole) {
  struct Case {
    const char* name;
    int32_t subTopic;
    const char *n1, *result, *answer;
  };
  const Case cases[] = {
      {"subtract", 1, "-32768", "2", "x = 32770"},
      {"add", 2, "32767", "2", "x = 32769"},
      {"multiply", 3, "300", "200", "x = 60000"},
      {"multiply most negative", 3, "-32768", "-32768", "x = 1073741824"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearEquations& w = open(c.subTopic);
    type(w, 0, c.n1);
    type(w, 1, c.result);
    EXPECT_EQ(answerLines(w), QStringList{c.answer});
    EXPECT_FALSE(pageTexts(w).contains("x ="));
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(LinearEquationsTest, RandomEquationsAreWorkedFromTheirNumbers) {
  const LinearRandomValues example5{7, 2, 3, 5}, example6{3, 4, 1, 2}, twoDecimals6{2, 3, 1, 1},
      example7{4, 3, 6, 1}, square7{9, 1, 9, 1};

  const auto five = zv::SolveEquation5(example5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->coefficient, "4");
  EXPECT_EQ(five->sum, "-7");
  EXPECT_EQ(five->bracketedSum, "(-7)");
  EXPECT_EQ(five->answer, "(-1.75)");
  EXPECT_EQ(zv::SolveEquation5({4, 1, 1, 1})->answer, "(-0.67)");
  EXPECT_FALSE(zv::SolveEquation5({3, 1, 3, 1}));
  EXPECT_FALSE(zv::SolveEquation5({2, 1, 5, 1}));

  const auto six = zv::SolveEquation6(example6);
  ASSERT_TRUE(six);
  EXPECT_EQ(six->n3, "5.50");
  EXPECT_EQ(six->p, "22");
  EXPECT_EQ(six->q, "12");
  EXPECT_EQ(six->qLessOne, "11");
  EXPECT_EQ(six->x, 2);
  const auto decimals = zv::SolveEquation6(twoDecimals6);
  ASSERT_TRUE(decimals);
  EXPECT_EQ(decimals->n3, "1.67");
  EXPECT_EQ(decimals->p, "5.01");  // from the text 1.67, not from 5 / 3
  EXPECT_EQ(decimals->qLessOne, "5");
  EXPECT_FALSE(zv::SolveEquation6({1, 1, 4, 6}));  // 0x = 0 holds for every x

  const zv::Equation7Working seven = zv::SolveEquation7(example7);
  // The page says it multiplies by the lowest common multiple of n1 and n3: 12, not their product.
  EXPECT_EQ(seven.multiplier, "12");
  EXPECT_EQ(seven.a, "3");
  EXPECT_EQ(seven.b, "6");
  EXPECT_EQ(seven.answer, "2");
  EXPECT_EQ(zv::SolveEquation7(square7).multiplier, "9");
  EXPECT_EQ(zv::SolveEquation7({8, 1, 4, 1}).multiplier, "8");
  EXPECT_EQ(zv::SolveEquation7({9, 1, 6, 1}).multiplier, "18");
}

TEST_F(LinearEquationsTest, AFirstDrawingWithN1NotAboveN3IsDrawnAgain) {
  LinearEquations& w = open(4);
  EXPECT_TRUE(w.SelectButton(0).isHidden());
  EXPECT_FALSE(w.Trigger(1).isHidden());
  EXPECT_EQ(w.Trigger(1).text(), "New Values");
  const uint64_t seed = seedWhoseFirstDrawing([](const LinearRandomValues& v) { return v.n1 <= v.n3; });
  seedRandom(seed);
  w.Trigger_Click(1);  // New Values
  const int n1 = shown(w, "n1 = "), n2 = shown(w, "n2 = "), n3 = shown(w, "n3 = "), n4 = shown(w, "n4 = ");
  EXPECT_GT(n1, n3);
  const auto working = zv::SolveEquation5({static_cast<int16_t>(n1), static_cast<int16_t>(n2),
                                           static_cast<int16_t>(n3), static_cast<int16_t>(n4)});
  ASSERT_TRUE(working);
  EXPECT_TRUE(pageTexts(w).contains(working->coefficient + "x = " + working->bracketedSum));
  EXPECT_EQ(answerLines(w), QStringList{answerLine(working->answer, -n2 - n4, n1 - n3)});
  // Drawn 60 units right; the rules are not.
  EXPECT_DOUBLE_EQ(textCall(w, QStringLiteral("n1 = %1").arg(n1)).x, 470);
}

TEST_F(LinearEquationsTest, NumbersThatSolveForEveryXAreDrawnAgain) {
  LinearEquations& w = open(5);
  const uint64_t seed =
      seedWhoseFirstDrawing([](const LinearRandomValues& v) { return v.n1 == 1 && v.n2 == 1; });
  seedRandom(seed);
  w.results();
  EXPECT_FALSE(shown(w, "n1 = ") == 1 && shown(w, "n2 = ") == 1);
  EXPECT_TRUE(zv::test::NoNumberFaults(w));
}

TEST_F(LinearEquationsTest, EveryRandomDrawingHoldsForTheNumbersItShows) {
  for (int32_t subTopic : {4, 5, 6}) {
    SCOPED_TRACE(subTopic);
    LinearEquations& w = open(subTopic);
    for (int pass = 0; pass < 20; ++pass) {
      w.Trigger_Click(1);
      const LinearRandomValues v{static_cast<int16_t>(shown(w, "n1 = ")),
                                 static_cast<int16_t>(shown(w, "n2 = ")),
                                 subTopic == 5 ? int16_t{1} : static_cast<int16_t>(shown(w, "n3 = ")),
                                 subTopic == 4 ? static_cast<int16_t>(shown(w, "n4 = ")) : int16_t{1}};
      if (subTopic == 4) {
        EXPECT_EQ(answerLines(w),
                  QStringList{answerLine(zv::SolveEquation5(v)->answer, -v.n2 - v.n4, v.n1 - v.n3)});
      }
      if (subTopic == 5) {
        // x = P / (Q - 1) from P as the page writes it: "=" only where that quotient is the x
        // written (n3 at two decimals leaves 441.04 / 63, not 7).
        const QRegularExpression sum(QStringLiteral("^\\d+x - x = (\\d+)x = (.+)$"));
        const QStringList sums = pageTexts(w).filter(sum);
        ASSERT_EQ(sums.size(), 1);
        const auto m = sum.match(sums.front());
        const QStringList answers =
            pageTexts(w).filter(QRegularExpression(QStringLiteral("^[=\u2248] \\d+$")));
        ASSERT_FALSE(answers.empty());  // n3's and P's own lines may end so too; x's comes last
        const QString x = answers.back().mid(2);
        EXPECT_EQ(answers.back(),
                  answerLine(x, zv::ShownNumber(m.captured(2)), m.captured(1).toDouble()).mid(2));
      }
      if (subTopic == 6) {
        const QString answer = zv::SolveEquation7(v).answer;
        EXPECT_EQ(answerLines(w), QStringList{answerLine(answer, v.n1 * v.n2, v.n3)});
        // The check below ends in the same sign and figure.
        EXPECT_TRUE(pageTexts(w).contains(answerLine(answer, v.n1 * v.n2, v.n3).mid(2)));
        // The multiplier the working uses is the one its note names.
        EXPECT_TRUE(
            pageTexts(w).contains(QStringLiteral("Multiply by LCM of %1 and %2").arg(v.n1).arg(v.n3)));
        EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("%1x").arg(std::lcm(v.n1, v.n3))));
      }
      EXPECT_TRUE(zv::test::NoNumberFaults(w));
    }
  }
}

}  // namespace
