// The working of the Algebra0 pages and of the rules page as plain functions: tables of named
// cases for the random pages' lines, the balance, the complex equation, the rectangle and the
// rules' values.
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/NumberText.h"
#include "framework/UnitText.h"
#include "platform/Runtime.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "support/WindowTestSupport.h"
#include "topics/algebra/Algebra0Working.h"
#include "topics/algebra/AlgebraRulesPages.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

// The trimmed texts of the lines' pieces in `colour`, line by line.
QStringList PiecesIn(const std::vector<WorkedLine>& lines, int32_t colour) {
  // The result is flat: pieces keep the order of the lines and of the pieces within a line, but a
  // line with no piece in the colour leaves no gap. A match on the list therefore doesn't show
  // which line a text came from.
  QStringList out;
  for (const WorkedLine& line : lines)
    for (const LinePiece& piece : line.pieces)
      if (piece.colour == colour) out << piece.text.trimmed();
  return out;
}

// --- Order of operations ---

struct OperationsCase {
  const char* name;
  // In brace order the values are first addend, second addend, divisor, base of the power, leading
  // factor and exponent. The first addend is used again as the factor after the quotient, so {2,
  // 3, 5, 2, 4, 3} stands for 4(2 + 3) / 5 × 2 + (2^3 + 6) - 7. The 6 and the 7 are fixed.
  OperationOperands operands;
  QStringList highlighted;  // the parts worked next, line by line
  QString answer;
};

class OrderOfOperations : public ::testing::TestWithParam<OperationsCase> {};

TEST_P(OrderOfOperations, HighlightsEachStepAndEndsWithTheAnswer) {
  const OperationsCase& c = GetParam();
  const std::vector<WorkedLine> lines = OrderOfOperationsLines(c.operands);
  // Eight worked lines and the answer. This has to be an ASSERT, because back() below is undefined
  // on an empty vector.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(PiecesIn(lines, 12), c.highlighted);
  // The answer stands alone in its line and outside colour 12, since the highlighted list ends
  // with the last subtraction. Its text is compared untrimmed.
  ASSERT_EQ(lines.back().pieces.size(), 1u);
  EXPECT_EQ(lines.back().pieces[0].text, c.answer);
  EXPECT_EQ(lines.back().note, "Answer.");
}

// The first case runs 2 + 3 = 5, 2^3 = 8, 8 + 6 = 14, 4 × 5 = 20, 20 / 5 = 4, 4 × 2 = 8, 8 + 14 =
// 22, 22 - 7 = 15. The power and its bracket are worked before the leading factor is multiplied
// in, and the division comes before the multiplication to its right.
INSTANTIATE_TEST_SUITE_P(
    Algebra0, OrderOfOperations,
    ::testing::Values(
        OperationsCase{"Example",
                       {2, 3, 5, 2, 4, 3},
                       {"(2 + 3)", "2^3", "(8 + 6)", "4" + kSpacedTimes + "5", "20 / 5",
                        "4" + kSpacedTimes + "2", "8 + 14", "22 - 7"},
                       "15"},
        // A quotient and the rows after it show the digits they are worked with (at most eight
        // decimals): written 5.71, 40 / 7 made "5.71 × 7" give 40. Where the eight only begin
        // the value, "..." says it runs on: "0.66666667 × 1" is not 2 / 3, and the eight are
        // its first, cut, not rounded (0.66666667... does not begin 2 / 3).
        OperationsCase{"FractionalQuotient",
                       {1, 1, 3, 1, 1, 1},
                       {"(1 + 1)", "1^1", "(1 + 6)", "1" + kSpacedTimes + "2", "2 / 3",
                        "0.66666666..." + kSpacedTimes + "1", "0.66666666... + 7", "7.66666666... - 7"},
                       "0.66666666..."},
        OperationsCase{"SixteenSixths",
                       {2, 2, 6, 1, 4, 1},
                       {"(2 + 2)", "1^1", "(1 + 6)", "4" + kSpacedTimes + "4", "16 / 6",
                        "2.66666666..." + kSpacedTimes + "2", "5.33333333... + 7", "12.33333333... - 7"},
                       "5.33333333..."},
        OperationsCase{"RecurringQuotientTimesItsDivisor",
                       {7, 3, 7, 4, 4, 3},
                       {"(7 + 3)", "4^3", "(64 + 6)", "4" + kSpacedTimes + "10", "40 / 7",
                        "5.71428571..." + kSpacedTimes + "7", "40 + 70", "110 - 7"},
                       "103"},
        OperationsCase{"EndingQuotient",
                       {1, 6, 8, 2, 1, 2},
                       {"(1 + 6)", "2^2", "(4 + 6)", "1" + kSpacedTimes + "7", "7 / 8",
                        "0.875" + kSpacedTimes + "1", "0.875 + 10", "10.875 - 7"},
                       "3.875"},
        OperationsCase{"LargestPower",
                       {1, 1, 1, 8, 1, 4},
                       {"(1 + 1)", "8^4", "(4096 + 6)", "1" + kSpacedTimes + "2", "2 / 1",
                        "2" + kSpacedTimes + "1", "2 + 4102", "4104 - 7"},
                       "4097"}),
    test::CaseName());

// The pieces are joined without trimming, so this also pins the spaces between them, which
// PiecesIn drops.
TEST(OrderOfOperationsLines, ShowTheWholeExpressionOnTheFirstLine) {
  const std::vector<WorkedLine> lines = OrderOfOperationsLines({2, 3, 5, 2, 4, 3});
  QString first;
  for (const LinePiece& p : lines.front().pieces) first += p.text;
  EXPECT_EQ(first, "4(2 + 3) / 5" + kSpacedTimes + "2 + (2^3 + 6) - 7");
}

// The operands of one seed and clock are the same every time, and always in their ranges.
class RandomOperands : public test::WorldTest {};

// Each pass seeds first and then draws the operations before the like terms. The order must be the
// same in both passes, or the same seed would hand its numbers to different operands.
TEST_F(RandomOperands, RepeatForOneSeedAndStayInRange) {
  seedRandom(5);
  const OperationOperands first = DrawOperationOperands();
  const LikeTermsOperands firstTerms = DrawLikeTermsOperands();
  seedRandom(5);
  const OperationOperands again = DrawOperationOperands();
  // The operands are compared through the uncoloured pieces of their worked lines, not field by
  // field.
  EXPECT_EQ(PiecesIn(OrderOfOperationsLines(first), 0), PiecesIn(OrderOfOperationsLines(again), 0));
  EXPECT_EQ(DrawLikeTermsOperands(), firstTerms);
  // The draws carry on from the seeded sequence, so the 200 rounds see the same values on every
  // run and a failure can be repeated.
  for (int i = 0; i < 200; ++i) {
    const OperationOperands r = DrawOperationOperands();
    for (int16_t v : {r.r1, r.r2, r.r3, r.r4, r.r5}) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 8);
    }
    EXPECT_GE(r.exponent, 1);
    EXPECT_LE(r.exponent, 4);
    for (int16_t v : DrawLikeTermsOperands()) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 8);
    }
  }
}

// --- Combining like terms ---

struct LikeTermsCase {
  const char* name;
  // The first two values are the coefficients of the first expression. The other five are the a, b
  // and constant terms of the second, then the a term and the constant taken away from it. The
  // lone a and b count as 1.
  LikeTermsOperands v;
  QStringList lines;
};

class CombiningLikeTerms : public ::testing::TestWithParam<LikeTermsCase> {};

TEST_P(CombiningLikeTerms, SimplifyBothExpressions) {
  const LikeTermsCase& c = GetParam();
  const std::vector<WorkedLine> lines = LikeTermsLines(c.v);
  QStringList texts;
  // Only the first piece of each line is compared as text. at() throws on a line without pieces,
  // where [] would be undefined.
  for (const WorkedLine& line : lines) texts << line.pieces.at(0).text;
  EXPECT_EQ(texts, c.lines);
  // The colours are checked by count alone, over all the lines together: three pieces in 12 and
  // three in 6.
  EXPECT_EQ(PiecesIn(lines, 12).size(), 3);
  EXPECT_EQ(PiecesIn(lines, 6).size(), 3);
}

// In the first case 5 + 3 - 1 = 7, then 6 - 4 = 2, 2 + 1 = 3 and 7 - 3 = 4. The other two fix the
// edge forms: a negative result goes in brackets, as 2 - 5 gives (-3)a, and a term that cancels
// stays as 0a or 0.
INSTANTIATE_TEST_SUITE_P(
    Algebra0, CombiningLikeTerms,
    ::testing::Values(LikeTermsCase{"Example",
                                    {5, 3, 6, 2, 7, 4, 3},
                                    {"5a + 3a - a", "(5 + 3 - 1)a", "7a", "6a + 2b + 7 - 4a + b - 3",
                                     "(6a - 4a) + (2b + 1b) + (7 - 3)", "2a + 3b + 4"}},
                      LikeTermsCase{"NegativeInBrackets",
                                    {1, 1, 2, 2, 2, 5, 6},
                                    {"1a + 1a - a", "(1 + 1 - 1)a", "1a", "2a + 2b + 2 - 5a + b - 6",
                                     "(2a - 5a) + (2b + 1b) + (2 - 6)", "(-3)a + 3b + (-4)"}},
                      LikeTermsCase{"NoTermInA",
                                    {8, 8, 4, 1, 3, 4, 3},
                                    {"8a + 8a - a", "(8 + 8 - 1)a", "15a", "4a + 1b + 3 - 4a + b - 3",
                                     "(4a - 4a) + (1b + 1b) + (3 - 3)", "0a + 2b + 0"}}),
    test::CaseName());

// --- The balance ---

struct BalanceCase {
  const char* name;
  // Four values for each side, left first. A side is worked as first × (second + third) / fourth,
  // so {5, 10, 4, 6} gives 5 × 14 / 6 = 11.66667.
  std::array<double, 8> n;
  const char* left;   // the seven-digit plain text of Expression 1; "" for none
  const char* right;  // of Expression 2
  // Positive when the left side is heavier, negative when the right is, and 0 when they are equal
  // or when a side has no value.
  int16_t tilt;
};

class Balancing : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(Balancing, WeighsBothSides) {
  const BalanceCase& c = GetParam();
  const Balance b = BalanceOf(c.n);
  // A null QString compares equal to "", so an empty text in the table stands for a side without a
  // value.
  EXPECT_EQ(b.left ? SingleText(*b.left) : QString(), c.left);
  EXPECT_EQ(b.right ? SingleText(*b.right) : QString(), c.right);
  EXPECT_EQ(b.tilt, c.tilt);
}

// The last case works out as 1e30 × 1e30 / 1e-30 = 1e90. A double holds that, but it is past the
// single range of about 3.4e38, so the side counts as having no value.
INSTANTIATE_TEST_SUITE_P(
    Algebra0, Balancing,
    ::testing::Values(BalanceCase{"Defaults", {5, 10, 4, 6, 5, 10, 4, 6}, "11.66667", "11.66667", 0},
                      BalanceCase{"LeftHeavier", {7, 10, 4, 7, 5, 10, 4, 6}, "14", "11.66667", 5},
                      BalanceCase{"RightHeavier", {5, 10, 4, 6, 6, 10, 4, 6}, "11.66667", "14", -5},
                      BalanceCase{
                          "EqualByOtherValues", {10, 10, 4, 12, 5, 10, 4, 6}, "11.66667", "11.66667", 0},
                      // Equal sides whose doubles differ in their last bits balance.
                      BalanceCase{"EqualInDecimals", {0.1, 0.2, 0.1, 1, 0.3, 0.1, 0, 1}, "0.03", "0.03", 0},
                      BalanceCase{"LeftDivisorZero", {5, 10, 4, 0, 5, 10, 4, 6}, "", "11.66667", 0},
                      BalanceCase{"NothingOverNothing", {0, 10, 4, 0, 5, 10, 4, 0}, "", "", 0},
                      BalanceCase{"BeyondSingle", {1e30, 1e30, 0, 1e-30, 5, 10, 4, 6}, "", "11.66667", 0}),
    test::CaseName());

// --- The more complex equation ---

struct ComplexCase {
  const char* name;
  // The six values read as 16A + 4(3A + 3) = 23 + 3A in the first case. The steps are 4 × 3 = 12
  // for the bracket's A, 4 × 3 = 12 for its constant, 16 + 12 = 28, 23 - 12 = 11 and 28 - 3 = 25,
  // and the answer is 11 / 25.
  std::array<double, 6> n;
  std::array<const char*, 5> steps;  // B, K, L, R, F as the page shows them
  const char* answer;                // the seven-digit signed text of A; "" for none
};

class ComplexEquations : public ::testing::TestWithParam<ComplexCase> {};

TEST_P(ComplexEquations, SolveStepByStep) {
  const ComplexCase& c = GetParam();
  const ComplexEquation e = SolveComplexEquation(c.n);
  // The order must match the steps of the table, since the two are compared by index.
  const std::optional<ExactDecimal> steps[] = {e.fromBracket, e.constant, e.leftA, e.rightConst,
                                               e.coefficient};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The steps must exist even where the equation has no answer, as in ZeroCoefficient, where 3 -
    // 3 leaves nothing to divide by.
    ASSERT_TRUE(steps[i]);
    EXPECT_EQ(StepText(*steps[i]), c.steps[i]);
  }
  EXPECT_EQ(e.answer ? SingleSignedText(*e.answer) : QString(), c.answer);
}

// Two text forms appear here. A step puts a negative value in brackets, while the answer has a
// sign place, blank for a positive value, and no zero before the point. The long products keep
// every digit in the steps, but their quotient differs from -1 only far beyond seven digits and so
// shows as "-1".
INSTANTIATE_TEST_SUITE_P(
    Algebra0, ComplexEquations,
    ::testing::Values(
        ComplexCase{"Defaults", {16, 4, 3, 3, 23, 3}, {"12", "12", "28", "11", "25"}, " .44"},
        ComplexCase{"OtherConstants", {16, 4, 3, 2, 23, 5}, {"12", "8", "28", "15", "23"}, " .6521739"},
        ComplexCase{"WholeAnswer", {16, 4, 3, 3, 37, 3}, {"12", "12", "28", "25", "25"}, " 1"},
        ComplexCase{"NegativeAnswer", {1, 1, 1, 2, 1, 0}, {"1", "2", "2", "(-1)", "2"}, "-.5"},
        ComplexCase{"NoBracket", {16, 0, 3, 3, 23, 3}, {"0", "0", "16", "23", "13"}, " 1.769231"},
        ComplexCase{"ZeroCoefficient", {3, 0, 3, 3, 23, 3}, {"0", "0", "3", "23", "0"}, ""},
        // Products past a double's fifteen digits keep every digit: 3 × 999999999999999 is
        // 2999999999999997, not 3 × 10¹⁵; and 12345678901 × 12345678901 has 21 digits.
        ComplexCase{"SixteenDigitProducts",
                    {16, 3, 999999999999999, 999999999999999, 23, 3},
                    {"2999999999999997", "2999999999999997", "3000000000000013", "(-2999999999999974)",
                     "3000000000000010"},
                    "-1"},
        ComplexCase{"TwentyOneDigitProducts",
                    {1, 12345678901, 12345678901, 12345678901, 0, 2},
                    {"152415787526596567801", "152415787526596567801", "152415787526596567802",
                     "(-152415787526596567801)", "152415787526596567800"},
                    "-1"}),
    test::CaseName());

// --- The rectangle ---

TEST(Rectangle, SumsInTheirUnitsAndTheDrawnSize) {
  // The sides are in centimetres: 2 × (100 + 75) = 350cm is shown as 3.50m, while 7500cm² stays in
  // its small unit. The wider rectangle below has 15000cm², which is shown as 1.50m².
  const RectangleSums defaults = RectangleOf(100, 75);
  ASSERT_TRUE(defaults.perimeter && defaults.area && defaults.drawn);
  EXPECT_EQ(LengthText(*defaults.perimeter), "3.50m");
  EXPECT_EQ(AreaText(*defaults.area), QStringLiteral("7500cm\u00B2"));
  // The drawn width and the drawn height over 0.75 share a fixed total of 250. The square below
  // splits it evenly: 125 + 93.75 / 0.75 = 250.
  EXPECT_DOUBLE_EQ(defaults.drawn->width + defaults.drawn->height / 0.75, 250.0);
  // Sharing 250 as 100 to 75 gives a width of about 142.86, and the mark is the whole part of its
  // half, 71.43.
  EXPECT_EQ(defaults.drawn->halfWidthMark, 71);

  const RectangleSums wide = RectangleOf(200, 75);
  EXPECT_EQ(LengthText(*wide.perimeter), "5.50m");
  EXPECT_EQ(AreaText(*wide.area), QStringLiteral("1.50m\u00B2"));

  // A square in the values is a flatter rectangle on the page.
  const RectangleSums square = RectangleOf(60, 60);
  EXPECT_DOUBLE_EQ(square.drawn->width, 125.0);
  EXPECT_DOUBLE_EQ(square.drawn->height, 93.75);

  // Sides that cancel add up to 0, which leaves no proportion to draw by, yet the perimeter is
  // still a value.
  const RectangleSums none = RectangleOf(50, -50);
  EXPECT_FALSE(none.drawn);
  EXPECT_EQ(LengthText(*none.perimeter), "0cm");

  const RectangleSums huge = RectangleOf(1e30, 1e30);
  EXPECT_FALSE(huge.area);  // beyond the single range
  EXPECT_TRUE(huge.perimeter);
}

// --- The rules' values ---

TEST(RuleResults, WorkEachRuleOutForAAndB) {
  // The results are indexed by rule number, and rules 1 and 2 have no value.
  const auto r = RuleResults(1.3, 2.8);
  EXPECT_FALSE(r[1]);
  EXPECT_FALSE(r[2]);
  // Starts at rule 3, hence the k - 3 below. With a = 1.3 and b = 2.8, rule 3 gives a / 2 = 0.65,
  // rule 4 gives a × b = 3.64 and rule 5 gives a to the fourth, 2.8561, shown as 2.86.
  const char* expected[] = {"0.65", "3.64", "2.86", "1.69", "6.76", "30.58", "1.07", "2.60", "5.07", "18.20"};
  for (int k = 3; k <= 12; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(r[k]);
    EXPECT_EQ(ValueText(*r[k]), expected[k - 3]);
  }
  EXPECT_EQ(ValueText(*RuleResults(6, 2.8)[9]), "1.57");
  // A small value keeps a third decimal, where two would have lost part of 0.05 / 2.
  EXPECT_EQ(ValueText(*RuleResults(0.05, 2.8)[3]), "0.025");
  // No real fourth root of a negative a; a fourth power past the single range.
  EXPECT_FALSE(RuleResults(-1.3, 2.8)[9]);
  EXPECT_FALSE(RuleResults(1e30, 2.8)[5]);
  // One rule going out of range leaves the others alone: half of 1e30 still fits a single.
  EXPECT_TRUE(RuleResults(1e30, 2.8)[3]);
}

}  // namespace
