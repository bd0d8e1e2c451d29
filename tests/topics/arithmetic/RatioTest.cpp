/*
 * Checks the Ratio window through what it draws and writes. A test opens a sub-topic, types values
 * into its numbered inputs, then reads the page texts, the working in Calcbox and the bars in the
 * drawing log. Inputs keep their values from one step to the next within a test, so the order of
 * the typing calls matters. Sub-topic 0 splits a whole into parts a, b and c, and sub-topic 1
 * shares a quantity in that proportion.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QCoreApplication>
#include <QEvent>
#include <cmath>

#include "framework/InputForm.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/Ratio.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

class RatioTest : public test::TopicWindowTest<Ratio> {
 protected:
  // The shadowed boxes of the bars (the coloured box of each "BFS" pair), in drawing order.
  static std::vector<DrawCall> bars(Ratio& w) {
    // The calls are copied out of the log, so a result is a snapshot: call this again after typing
    // to see the new bars.
    std::vector<DrawCall> out;
    for (const DrawCall& c : w.Picture1->picture().log())
      if (c.kind == DrawKind::FilledBox && c.colour != QColor(Qt::black)) out.push_back(c);
    return out;
  }
};

TEST_F(RatioTest, SetUpOfBothSubTopics) {
  Ratio& w = open(0);
  EXPECT_EQ(w.caption(), "RATIO:   Ratio.");
  EXPECT_EQ(ToolbarFlags[Ratio::Slot], 15);
  EXPECT_TRUE(w.Trigger.empty());
  EXPECT_EQ(w.SelectButton(2).text(), "Value c");
  EXPECT_EQ(w.InputLabel(0).caption(), "25");
  // Three values need three buttons here. On the division page the quantity takes index 0 and
  // moves a, b and c up to 1, 2 and 3, so the fourth button shows.
  EXPECT_TRUE(w.SelectButton(3).isHidden());
  w.SelectButton_Click(1);
  EXPECT_EQ(InputType, "Positive Integer No.");

  Ratio& q = open(1);
  EXPECT_EQ(q.caption(), "RATIO:   Proportional Parts Quantity Division.");
  EXPECT_EQ(q.SelectButton(0).text(), "Quantity");
  EXPECT_EQ(q.InputLabel(0).caption(), "500");
  EXPECT_EQ(q.SelectButton(3).text(), "Value c");
  EXPECT_FALSE(q.SelectButton(3).isHidden());
}

TEST_F(RatioTest, EveryPageFitsAtItsDefaults) {
  // The division page's example column ("x = 125 : a = 6 : b = 12 : c = 8") ends within the page.
  for (int subTopic = 0; subTopic <= 2; ++subTopic) {
    // Names the sub-topic in a failure message, which the loop would otherwise hide.
    SCOPED_TRACE(subTopic);
    Ratio& w = open(subTopic);
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
    EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
  }
  EXPECT_TRUE(test::InOrder(pageTexts(open(1)),
                            {"Example.", "x = 125 : a = 6 : b = 12 : c = 8", "Equation Editor."}));
}

TEST_F(RatioTest, RatioOfPartsDefaults) {
  Ratio& w = open(0);
  const QStringList texts = pageTexts(w);
  // A list's contains matches whole entries, so "42 parts" is not met by "a + b + c = 42 parts".
  for (const char* t : {"Part a. = 25", "Part b. = 12", "Part c. = 5", "a + b + c = 42 parts", "42 parts",
                        "25 parts", "12 parts", "5 parts", "Ratio  25 : 12 : 5", "whole = a/d + b/d + c/d"})
    EXPECT_TRUE(texts.contains(t)) << t;
  const std::vector<DrawCall> b = bars(w);
  // Stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(b.size(), 3u);
  EXPECT_DOUBLE_EQ(b[0].x, 40);
  // The bars run from x = 40 to 660, so the whole is 620 wide and part a takes 620 × 25 / 42 =
  // 369.05.
  EXPECT_NEAR(b[0].x2, 40 + 369.05, 0.01);
  EXPECT_NEAR(b[1].x2 - b[1].x, 177.14, 0.01);
  EXPECT_NEAR(b[2].x2, 660, 0.01);
  // Numerator and denominator are separate texts: 25/42 + 12/42 + 5/42 = 1.
  EXPECT_EQ(calcTexts(w), QStringList({"25", "42", "+", "12", "42", "+", "5", "42", "= 1"}));
}

TEST_F(RatioTest, AnyNonZeroTotalSpansTheSameBarAndAZeroTotalLeavesItOut) {
  Ratio& w = open(0);
  type(w, 0, "0");
  // Part c keeps its default 5, so the total is 8 and the bars still end at 660.
  type(w, 1, "3");
  EXPECT_DOUBLE_EQ(w.ValueB, 3);
  std::vector<DrawCall> b = bars(w);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_DOUBLE_EQ(b[0].x, 40);
  EXPECT_DOUBLE_EQ(b[0].x2, 40);  // a part of 0 has no width
  EXPECT_NEAR(b[2].x2, 660, 0.01);

  type(w, 1, "0");
  type(w, 2, "0");
  b = bars(w);
  EXPECT_TRUE(b.empty());
  const QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("a + b + c = 0 parts"));
  EXPECT_TRUE(texts.contains("Ratio  0 : 0 : 0"));
  EXPECT_TRUE(texts.contains("To find ratio between individual parts. a : b : c"));
  // No whole to divide: said in words on both pages, not left blank.
  const QString noWhole = "The parts add up to 0: a division by 0 has no value.";
  EXPECT_TRUE(texts.contains(noWhole));
  EXPECT_EQ(calcTexts(w), QStringList{noWhole});
  EXPECT_TRUE(test::NoNumberFaults(w));
}

TEST_F(RatioTest, ProportionalDivisionSharesTheQuantity) {
  Ratio& w = open(1);
  QStringList texts = pageTexts(w);
  for (const char* t : {"Quantity. = 500", "a. = 25 parts", "b. = 12 parts", "c. = 5 parts", "25 parts"})
    EXPECT_TRUE(texts.contains(t)) << t;
  EXPECT_EQ(calcTexts(w).last(), "Total Quantity = 297.62 + 142.86 + 59.52 = 500");
  EXPECT_TRUE(calcTexts(w).contains(kTimes + " 25 ≈ 297.62"));  // 500 ÷ 42 × 25 is 297.619...
  std::vector<DrawCall> b = bars(w);
  ASSERT_EQ(b.size(), 3u);
  // Heights are drawn at a scale of 1.28. All shares together are 200 units high whatever the
  // quantity, so a gets 200 × 25 / 42 = 119.05.
  EXPECT_NEAR(std::abs(b[0].y2 - b[0].y) / 1.28, 119.05, 0.01);

  type(w, 0, "10");
  type(w, 1, "1");
  type(w, 2, "1");
  type(w, 3, "2");
  EXPECT_EQ(calcTexts(w).last(), "Total Quantity = 2.50 + 2.50 + 5 = 10");
  // Shares that as written add up to another total say so (they were written = 3.402823 × 10³⁸).
  zv::test::TypeOrEnter(w, 0, "3.402823e38");
  // With parts 1 : 1 : 1 each share is written as 1.134274 × 10³⁸, and three of these add up to
  // 3.402822, not 3.402823.
  type(w, 3, "1");
  // The line is long enough to go on over further rows from its "+" and "=", never from inside
  // a value's "× 10³⁸".
  const QStringList calc = calcTexts(w);
  // indexOf with an expression must match the whole entry, hence the closing ".*". It gives -1
  // when no entry fits.
  const qsizetype total = calc.indexOf(QRegularExpression(QStringLiteral("Total Quantity.*")));
  ASSERT_GE(total, 0) << calc.join(" | ").toStdString();
  EXPECT_EQ(calc.mid(total).join(' ').toStdString(),
            "Total Quantity = 1.134274 × 10³⁸ + 1.134274 × 10³⁸ + 1.134274 × 10³⁸ = 3.402822 × 10³⁸ "
            "≈ 3.402823 × 10³⁸ (the shares are rounded)");
  type(w, 0, "10");
  type(w, 3, "2");
  b = bars(w);
  ASSERT_EQ(b.size(), 3u);
  // Parts 1 : 1 : 2 of 200 units give 50, 50 and 100.
  const double heights[] = {50, 50, 100};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(std::abs(b[i].y2 - b[i].y) / 1.28, heights[i], 0.01);
    // The larger y is the same for each bar, so they share one base line.
    EXPECT_NEAR(std::max(b[i].y, b[i].y2), 190 * 1.28, 0.01);
  }
}

TEST_F(RatioTest, ZeroTotalLeavesOutTheSharesButKeepsTheTexts) {
  Ratio& w = open(1);
  // Starts at 1 because input 0 is the quantity, which stays at 500.
  for (int16_t i = 1; i <= 3; ++i) type(w, i, "0");
  EXPECT_TRUE(bars(w).empty());
  // No parts to share among: said in words on both pages, not left blank.
  const QString noShare = "Total parts is 0, and a division by 0 has no value.";
  EXPECT_TRUE(pageTexts(w).join(' ').contains(noShare));  // in lines left of the example column
  EXPECT_EQ(calcTexts(w), QStringList{noShare});
  EXPECT_TRUE(pageTexts(w).contains("Quantity. = 500"));
  EXPECT_TRUE(pageTexts(w).contains("Total number of parts = a + b + c"));
  EXPECT_TRUE(test::NoNumberFaults(w));
  // A quantity of 0 shares nothing: no bars, the working still adds up.
  type(w, 1, "4");
  type(w, 0, "0");
  EXPECT_TRUE(bars(w).empty());
  EXPECT_EQ(calcTexts(w).last(), "Total Quantity = 0 + 0 + 0 = 0");
}

TEST_F(RatioTest, TotalBeyondTheSingleRangeShowsNoBrokenNumber) {
  for (int sub : {0, 1}) {
    SCOPED_TRACE(sub);
    Ratio& w = open(sub);
    const int16_t first = sub == 0 ? 0 : 1;
    // Each 3e38 fits a single, whose limit is about 3.4e38, but the sum of 9e38 does not.
    for (int16_t i = first; i < first + 3; ++i)
      test::EnterValue(w, i, "3e38");  // more than the keys can type
    EXPECT_TRUE(test::NoNumberFaults(w));
    EXPECT_TRUE(bars(w).empty());
    // Unlike a total of 0, this case writes no sentence in the working.
    EXPECT_TRUE(calcTexts(w).isEmpty());
  }
}

TEST_F(RatioTest, NotesAndDefaultsReturnOnSetUp) {
  Ratio& w = open(0);
  w.TheoryButton();
  EXPECT_TRUE(TheoryText2.startsWith("To convert numbers expressed as a ratio"));
  EXPECT_TRUE(TheoryText3.endsWith("20 " + kDivide + " 4 = 5mA. Therefore, 5mA " + kTimes +
                                   " 5 = 25mA in the other branch. Total current = 20mA + 25mA = 45mA."));
  EXPECT_FALSE(TheoryText4.isEmpty());
  type(w, 0, "7");
  EXPECT_TRUE(pageTexts(w).contains("Part a. = 7"));
  open(1).TheoryButton();
  EXPECT_TRUE(TheoryText2.startsWith("To complete this second part"));
  EXPECT_TRUE(TheoryText4.isEmpty());
  // Read through the reference from the first open, which must still be valid: the second open has
  // put the typed 7 back to 25.
  EXPECT_DOUBLE_EQ(w.ValueA, 25);
}

}  // namespace
