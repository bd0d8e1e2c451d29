// The NumberTypes window driven as a learner drives it, and the factor work its pages share.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/numbers/NumberFactors.h"
#include "topics/numbers/NumberTypes.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::NumberTypes;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

// Tests reach the window through helpers of the base fixture: open shows a sub-topic by its index
// and returns the window, type enters text in an input box by its index, and pageTexts and
// textCall read back what was drawn. The reference from open goes on being used after later open
// calls, so the tests count on one window serving every sub-topic of a test.
class NumberTypesTest : public zv::test::TopicWindowTest<NumberTypes> {};

// --- Setting up ---

TEST_F(NumberTypesTest, EachSubTopicShowsItsValuesAndToolbar) {
  // One row is one sub-topic: the caption's ending, the captions of its input buttons, and the
  // values that stand beside them before anything is typed.
  struct Case {
    int subTopic;
    QString page;
    QStringList buttons;
    QStringList labels;
  };
  // Other tests lean on these defaults: a box they leave alone keeps its value from here, so
  // typing only 0 as the numerator gives 0/7, and typing only 720 as N1 pairs it with 36.
  const Case cases[] = {
      {0, "Rational and Irrational Numbers.", {"Numerator", "Denominator"}, {"5", "7"}},
      {1, "Factors of N.", {"Value N"}, {"64"}},
      {2, "Prime Numbers.", {"Value N"}, {"64"}},
      {3, "Prime Factors.", {"Value N"}, {"64"}},
      {4, "Lowest Common Multiple.", {"Value N1", "Value N2"}, {"30", "36"}},
      {5, "Highest Common Factor.", {"Value N1", "Value N2"}, {"16", "24"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    NumberTypes& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "NUMBER TYPES:   " + c.page);
    EXPECT_TRUE(window.Trigger.empty());
    EXPECT_EQ(zv::ToolbarFlags[NumberTypes::Slot], 7);
    // The hint list is built to the length of the button list, so a sub-topic with two inputs
    // expects the same hint twice.
    zv::test::ExpectInputPairs(window, c.buttons, c.labels,
                               QStringList(c.buttons.size(), QStringLiteral("Positive Integer No.")));
    // A freshly opened page has no calculation texts yet, whichever sub-topic it is.
    EXPECT_TRUE(calcTexts(window).isEmpty());
  }
}

TEST_F(NumberTypesTest, ContentsNodesOpenTheSubTopics) {
  zv::RegisterWindows();
  // Six consecutive contents nodes stand for the six sub-topics, so node 24 gives sub-topic 0 and
  // node 29 gives sub-topic 5.
  for (int node = 24; node <= 29; ++node) {
    SCOPED_TRACE(node);
    // The sub-topic is put in the window's shared slot before the window is opened by name, as
    // OpenWindow itself is given nothing that says which page is wanted.
    zv::SubTopic[NumberTypes::Slot] = node - 24;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("NumberTypes"));
    // An assertion rather than an expectation, because the pointer is used on the lines that
    // follow.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    EXPECT_TRUE(window->caption().startsWith(QStringLiteral("NUMBER TYPES:   ")));
  }
}

TEST_F(NumberTypesTest, NotesOfEachSubTopic) {
  // Each entry is how many of the four shared theory texts the sub-topic fills, counted from the
  // first. The seventh entry is for index 6, one past the last page, where all four must be empty.
  const int paragraphs[] = {4, 4, 3, 3, 4, 4, 0};
  const QString* texts[] = {&zv::TheoryText1, &zv::TheoryText2, &zv::TheoryText3, &zv::TheoryText4};
  // The texts are global and outlive each pass, so the order matters: sub-topic 2 fills three
  // after sub-topic 1 filled four, and index 6 fills none after four. Both hold only if the button
  // also clears what the notes before it left.
  for (int subTopic = 0; subTopic < 7; ++subTopic) {
    SCOPED_TRACE(subTopic);
    open(subTopic).TheoryButton();
    // Filled texts come first and empty ones after, with no gap. With 3 paragraphs, texts 0 to 2
    // must have words and text 3 must be empty.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i]->isEmpty(), i >= paragraphs[subTopic]) << i;
  }
  // The loop ended on index 6 with the texts empty, so the notes of sub-topic 5 have to be loaded
  // again before their ending can be read.
  open(5).TheoryButton();
  EXPECT_TRUE(zv::TheoryText3.endsWith(QStringLiteral("of 12 and 18. ")));  // its closing blank
}

// --- Pages ---

using zv::test::PageCase;

// Joins the window helpers with a PageCase parameter, so each row below runs as a test of its own
// on a fresh fixture.
class NumberTypesPages : public NumberTypesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(NumberTypesPages, ShowTheWorkedExample) { zv::test::RunPageCase<NumberTypes>(GetParam()); }

// Used with the divisor added at the end, which must be the greatest common one: 2 for 6/8, 1001
// for 2002/3003, and 7 for 0/7, which becomes 0/1.
const QString kSimplify = QStringLiteral("To simplify fraction, Numerator and Denominator are divided by ");
// This sentence and the next stand in for the factor list when N is 0, on each of the three pages
// that take a single N.
const QString kZeroFactors = QStringLiteral("Every whole number but 0 divides 0 exactly:");
const QString kNoEnd = QStringLiteral("0 has no end of factors.");

// A row holds its name, the sub-topic, the typed values as box index and text, the texts the page
// must show, and last those it must not. The last list catches near misses: 143 divides both 2002
// and 3003, but leaves 14/21, while 1001 gives 2/3. Likewise "5," is barred for 30, as the last
// prime takes no comma. Combinations run from the largest prime down and take each prime as often
// as the number needing it most: 120 = 5 × 3 × 2 × 2 × 2 and 58 = 29 × 2 give 29 × 5 × 3 × 2 × 2 ×
// 2 = 3480.
INSTANTIATE_TEST_SUITE_P(
    NumberTypes, NumberTypesPages,
    ::testing::Values(
        PageCase{"FiveSevenths",
                 0,
                 {},
                 {"Fraction input  =", "5", "7", "Divide numerator by denominator to convert to decimal.",
                  "≈ .714285714285714", "Look for recurring decimal places.", "e.g. 714285 in", "5", "7",
                  "Rational numbers can be expressed as a vulgar fraction.",
                  // A decimal that ends (0.75) does not recur and is rational all the same.
                  "Irrational numbers are decimals that neither end nor recur.", "Example.",
                  "Numerator = 1 , Denominator = 6"},
                 {},
                 // The recurring block is found in 5/7's decimal; it does not equal 5/7.
                 {"To simplify", "non-recurring", "in  ="}},
        PageCase{"SixEighths",
                 0,
                 {{0, "6"}, {1, "8"}},
                 {kSimplify + "2", "Expressed as a simplified fraction", "3", "4", "= .75"},
                 {},
                 {}},
        PageCase{"TrueGreatestCommonDivisor",
                 0,
                 {{0, "2002"}, {1, "3003"}},
                 {kSimplify + "1001", "Expressed as a simplified fraction", "2", "3", "≈ .666666666666667"},
                 {},
                 {kSimplify + "143"}},
        PageCase{"ZeroNumerator", 0, {{0, "0"}}, {kSimplify + "7", "0", "1", "= 0"}, {}, {}},
        PageCase{"ZeroDenominatorHasNoValue",
                 0,
                 {{1, "0"}},
                 {"Fraction input  =", "5", "0", "= none: a division by 0 has no value."},
                 {},
                 {"divided by", "= ."}},
        PageCase{"FactorsOf64",
                 1,
                 {},
                 {"N = 64", "1", "is a factor of", "64", "2", "4", "8", "16", "32", "64", "is a factor of",
                  "64", "2   is a Prime Number", "4 = 2 " + kTimes + " 2",
                  "16 = 2 " + kTimes + " 2 " + kTimes + " 2 " + kTimes + " 2", "19   is a Prime Number",
                  "20 = 2 " + kTimes + " 2 " + kTimes + " 5", "Examples.", "Integer Numbers = 456, 123, 5"},
                 {},
                 {}},
        PageCase{"64IsNotPrime",
                 2,
                 {},
                 {"N = 64", "Number 64 has 7 factors.", "64   Is not a Prime Number."},
                 {},
                 {}},
        PageCase{
            "997IsPrime", 2, {{0, "997"}}, {"Number 997 has 2 factors.", "997   Is a Prime Number."}, {}, {}},
        PageCase{
            "OneIsNotPrime", 2, {{0, "1"}}, {"Number 1 has 1 factor.", "1   Is not a Prime Number."}, {}, {}},
        // Every whole number but 0 divides 0: the pages say so, never "0 has 0 factors" nor a
        // blank list; a number below 0 is said to be outside the lists.
        PageCase{"ZeroHasNoEndOfFactors",
                 2,
                 {{0, "0"}},
                 {kZeroFactors, kNoEnd, "0   Is not a Prime Number."},
                 {},
                 {"is a factor of", "has 0 factors"}},
        PageCase{"FactorsOfZero", 1, {{0, "0"}}, {"N = 0", kZeroFactors, kNoEnd}, {}, {"is a factor of"}},
        // Every prime divides 0: said under "Prime Factors", which stood over an empty list.
        PageCase{"PrimeFactorsOfZero",
                 3,
                 {{0, "0"}},
                 {"N = 0", kZeroFactors, kNoEnd, "Prime Factors",
                  "Every prime divides 0, and no product of primes is 0."},
                 {},
                 {"is a factor of"}},
        // Factors are of whole numbers from 1: N's box takes no negative, and says so.
        PageCase{"ANegativeNumberIsRefused", 1, {{0, "-12"}}, {"N = 64", "is a factor of"}, {}, {"(-12)"}},
        PageCase{"PrimeFactorsOf840",
                 3,
                 {{0, "840"}},
                 {"N = 840", "Prime Factors", "2,", "3,", "5,", "7"},
                 {},
                 {}},
        PageCase{"PrimeFactorsOf64",
                 3,
                 {},
                 {"Prime Factors", "2", "A prime factor is a factor that is also a prime number."},
                 {},
                 {"3,"}},
        // The list ended in a comma ("5,").
        PageCase{"PrimeFactorsOf30", 3, {{0, "30"}}, {"Prime Factors", "2,", "3,", "5"}, {}, {"5,"}},
        // 1 has none: said in words, not an empty list.
        PageCase{"PrimeFactorsOfOne",
                 3,
                 {{0, "1"}},
                 {"Prime Factors", "None: 1 has no prime factors."},
                 {},
                 {"1,"}},
        PageCase{"LowestCommonMultipleOf30And36",
                 4,
                 {},
                 {"N1 = 30",
                  "Prime factors of 30",
                  "2",
                  "3",
                  "5",
                  "Combination of prime factors to equal 30",
                  "5 " + kTimes,
                  "3 " + kTimes,
                  "2",
                  "= 30",
                  "N2 = 36",
                  "Prime factors of 36",
                  "2",
                  "3",
                  "3 " + kTimes,
                  "3 " + kTimes,
                  "2 " + kTimes,
                  "2",
                  "= 36",
                  "Smallest combination which includes all above factors.",
                  "5 " + kTimes,
                  "3 " + kTimes,
                  "3 " + kTimes,
                  "2 " + kTimes,
                  "2",
                  "= 180",
                  "Check.",
                  "180",
                  "30",
                  "= 6",
                  "Check.",
                  "180",
                  "36",
                  "= 5",
                  "Lowest Common Multiple = 180",
                  "The lowest common number into which",
                  "both N1 and N2 divide equally.",
                  "Examples.",
                  "N1 = 34 : N2 = 45"},
                 {},
                 {}},
        // 0 and 1 are no product of primes: no combination is written to equal them, and the
        // multiple 1 of 1 and 1 stands alone with no "=" before it.
        PageCase{"LowestCommonMultipleOfOneAndOne",
                 4,
                 {{0, "1"}, {1, "1"}},
                 {"Prime factors of 1", "None: 1 has no prime factors.", "Prime factors of 1",
                  "None: 1 has no prime factors.", "Smallest combination which includes all above factors.",
                  "1", "Lowest Common Multiple = 1"},
                 {},
                 {"to equal 1"}},
        PageCase{"NoCombinationOfPrimesEqualsZero",
                 4,
                 {{0, "0"}, {1, "6"}},
                 {"Prime factors of 0", "Every prime divides 0, and no product of primes is 0.",
                  "Combination of prime factors to equal 6", "3 " + kTimes, "2", "= 6"},
                 {},
                 {"to equal 0"}},
        PageCase{"LowestCommonMultipleOf21And39",
                 4,
                 {{0, "21"}, {1, "39"}},
                 {"= 13", "= 7", "Lowest Common Multiple = 273"},
                 {},
                 {}},
        PageCase{"LowestCommonMultipleOf34And45",
                 4,
                 {{0, "34"}, {1, "45"}},
                 {"= 45", "= 34", "Lowest Common Multiple = 1530"},
                 {},
                 {}},
        PageCase{"LowestCommonMultipleOfTwoLargePrimes",
                 4,
                 {{0, "997"}, {1, "991"}},
                 {"997 " + kTimes, "991", "= 988027", "Check.", "988027", "997", "= 991", "Check.", "988027",
                  "991", "= 997", "Lowest Common Multiple = 988027"},
                 {},
                 {}},
        PageCase{
            "CombinationReadsEveryFactor",
            4,
            {{0, "120"}, {1, "58"}},
            {"Smallest combination which includes all above factors.", "29 " + kTimes, "5 " + kTimes,
             "3 " + kTimes, "2 " + kTimes, "2 " + kTimes, "2", "= 3480", "Lowest Common Multiple = 3480"},
            {},
            {}},
        PageCase{"NoBlockForMoreThan24Factors",
                 4,
                 {{0, "720"}},
                 {"N1 = 720", "N2 = 36", "Prime factors of 36", "Lowest Common Multiple = 720"},
                 {},
                 {"Prime factors of 720"}},
        PageCase{
            "SevenAndSeven", 4, {{0, "7"}, {1, "7"}}, {"= 1", "= 1", "Lowest Common Multiple = 7"}, {}, {}},
        PageCase{"HighestCommonFactorOf16And24",
                 5,
                 {},
                 {"N1 = 16",
                  "N2 = 24",
                  "Factors of 16",
                  "1",
                  "2",
                  "4",
                  "8",
                  "16",
                  "Factors of 24",
                  "1",
                  "2",
                  "3",
                  "4",
                  "6",
                  "8",
                  "12",
                  "24",
                  "Common Factors of 16 and 24",
                  "1",
                  "2",
                  "4",
                  "8",
                  "Highest Common Factor of 16 and 24 is 8",
                  "Example.",
                  "N1 = 100 : N2 = 56"},
                 {},
                 {}},
        PageCase{"HighestCommonFactorOf100And56",
                 5,
                 {{0, "100"}, {1, "56"}},
                 {"Common Factors of 100 and 56", "1", "2", "4", "Highest Common Factor of 100 and 56 is 4"},
                 {},
                 {}},
        PageCase{"HighestCommonFactorOf13And7",
                 5,
                 {{0, "13"}, {1, "7"}},
                 {"Highest Common Factor of 13 and 7 is 1"},
                 {},
                 {}},
        // Every factor of 24 divides 0: the common factors are those of 24, on their own row.
        PageCase{"HighestCommonFactorWithZero",
                 5,
                 {{0, "0"}},
                 {"Factors of 0",
                  "Every whole number from 1.",
                  "Factors of 24",
                  "1",
                  "2",
                  "3",
                  "4",
                  "6",
                  "8",
                  "12",
                  "24",
                  "Common Factors of 0 and 24",
                  "1",
                  "2",
                  "3",
                  "4",
                  "6",
                  "8",
                  "12",
                  "24",
                  "Highest Common Factor of 0 and 24 is 24"},
                 {},
                 {}},
        // Every whole number divides 0: the page showed three empty lists and no word.
        PageCase{"NoHighestCommonFactorOfTwoZeros",
                 5,
                 {{0, "0"}, {1, "0"}},
                 {"Factors of 0", "Every whole number from 1.", "Factors of 0", "Every whole number from 1.",
                  "Common Factors of 0 and 0", "Every whole number from 1.",
                  "Highest Common Factor of 0 and 0: none, as every whole number divides 0."},
                 {},
                 {"Highest Common Factor of 0 and 0 is"}}),
    zv::test::CaseName());

// --- Typed values ---

TEST_F(NumberTypesTest, ValueTooBigForNKeepsTheOldValue) {
  // Two limits are at work on N. A value above 32767 is refused and the old one stays, while one
  // between 1001 and 32767 is brought down to 1000. Each tells the learner in one message box.
  NumberTypes& window = open(2);
  {
    // This recorder lives only in the inner block, so the one made further down starts its own
    // count from zero.
    zv::MessageBoxRecorder told;
    type(window, 0, QStringLiteral("40000"));  // beyond 16 bits: N kept, and the learner told
    // The count is asserted because the next line reads the first entry, which would not be there
    // if no box had been shown.
    ASSERT_EQ(told.calls().size(), 1u);
    EXPECT_EQ(told.calls()[0].text,
              "Your input value is out of range and must be less than or equal to 32767");
  }
  // The refusal must leave the value, its label and the drawn page agreeing on 64. The page still
  // counts seven factors: 1, 2, 4, 8, 16, 32 and 64.
  EXPECT_EQ(window.ValueN, 64);
  EXPECT_EQ(window.InputLabel(0).caption(), "64");
  EXPECT_TRUE(InOrder(pageTexts(window), {"Number 64 has 7 factors.", "64   Is not a Prime Number."}));
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("1500"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  // 1500 is within 16 bits but over the page's own limit, so it is replaced by the limit and not
  // by the earlier 64.
  EXPECT_EQ(window.ValueN, 1000);
  EXPECT_EQ(window.InputLabel(0).caption(), "1000");
}

// The two pages with a pair of values share ValueN1 and ValueN2, so whatever one page leaves there
// would show on the other unless opening a sub-topic loads its own pair.
TEST_F(NumberTypesTest, SubTopicsRestoreTheirOwnDefaults) {
  NumberTypes& window = open(4);
  type(window, 0, QStringLiteral("21"));
  open(5);
  // The 21 typed on the multiple page must not carry over to this one.
  EXPECT_EQ(window.ValueN1, 16);
  EXPECT_EQ(window.ValueN2, 24);
  open(4);
  // Coming back gives 30 again and not 21: typed values are dropped when another sub-topic is
  // opened, not kept for a return.
  EXPECT_EQ(window.ValueN1, 30);
  EXPECT_EQ(window.ValueN2, 36);
  zv::MessageBoxRecorder boxes;
  // One above the limit in each case, and the limits differ by sub-topic: 1000 on the multiple
  // page and 100 on the factor page. 1001 becomes 1000 and, further down, 101 becomes 100.
  type(window, 1, QStringLiteral("1001"));
  EXPECT_EQ(window.ValueN2, 1000);
  open(5);
  type(window, 0, QStringLiteral("101"));
  EXPECT_EQ(window.ValueN1, 100);
  // One box for each of the two values that were cut down. Opening sub-topic 5 between them adds
  // none.
  EXPECT_EQ(boxes.calls().size(), 2u);
}

TEST_F(NumberTypesTest, ZeroHasNoCommonMultipleAndIsToldOnce) {
  NumberTypes& window = open(4);
  // Kept alive to the end of the test, so that the count after the repaint still includes the box
  // shown when 0 was typed.
  zv::MessageBoxRecorder boxes;
  type(window, 0, QStringLiteral("0"));
  ASSERT_EQ(boxes.calls().size(), 1u);
  // Nothing overflowed: the message says why there is no multiple.
  EXPECT_EQ(boxes.calls()[0].title, "No Lowest Common Multiple.");
  EXPECT_EQ(boxes.calls()[0].text, "Lowest Common Multiple: none, as the only multiple of 0 is 0.");
  EXPECT_EQ(boxes.calls()[0].style, zv::MbOkOnly | zv::MbInformation);
  // Taken before the repaint so that the page can be compared text by text afterwards.
  const QStringList shown = pageTexts(window);
  EXPECT_TRUE(InOrder(shown, {"N1 = 0", "Prime factors of 0", "N2 = 36", "Prime factors of 36",
                              "Lowest Common Multiple: none, as the only multiple of 0 is 0."}));
  // The check divides the multiple by each number, so it has no place on a page without a
  // multiple, and 0 must not be offered as one.
  EXPECT_FALSE(shown.contains("Check."));
  EXPECT_FALSE(shown.contains("Lowest Common Multiple = 0"));
  window.Form_Resize();  // a repaint draws the same page silently
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(pageTexts(window), shown);
}

// --- Layout ---

TEST_F(NumberTypesTest, FactorLinesAndCombinationsArePlaced) {
  NumberTypes& window = open(1);  // OriginX 50, ScaleY 1.28
  // Copied out of the picture, in drawing order, so the first and last matching entries are the
  // lines for the factors 1 and 64.
  const std::vector<DrawCall> lines = window.Picture1->picture().calls(DrawKind::Text);
  std::vector<DrawCall> factorOf;
  for (const DrawCall& c : lines)
    if (c.text == "is a factor of") factorOf.push_back(c);
  // Must hold before front and back are read, since both need a list that is not empty.
  ASSERT_EQ(factorOf.size(), 7u);
  EXPECT_DOUBLE_EQ(factorOf.front().x, 140);
  // Heights are given in the page's own units times ScaleY. The seven lines run from 40 to 112,
  // six steps of 12 units, which on the picture is from 51.2 to 143.36.
  EXPECT_NEAR(factorOf.front().y, 40 * 1.28, 0.5);
  EXPECT_NEAR(factorOf.back().y, 112 * 1.28, 0.5);
  // The factor is set by its right edge, x2, and not its left, so factors of different lengths
  // line up on their last digit.
  EXPECT_NEAR(textCall(window, "1").x2, 100, 0.5);  // right edge at 50 + OriginX

  open(4);
  // Each combination's last prime has no multiplication sign after it, nothing is painted over
  // it, and the total follows it clear of it.
  const std::vector<DrawCall> calls = window.Picture1->picture().log();
  for (const DrawCall& c : calls) EXPECT_NE(c.kind, DrawKind::FilledBox);
  // All three combinations end in 2, since primes are written from the largest down: 5 × 3 × 2, 3
  // × 3 × 2 × 2 and 5 × 3 × 3 × 2 × 2. That is why one expected text serves for every total.
  for (const char* total : {"= 30", "= 36", "= 180"}) {
    SCOPED_TRACE(total);
    // The whole text is compared, so "N1 = 30" is not taken for the total "= 30".
    const auto at =
        std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) { return c.text == total; });
    ASSERT_NE(at, calls.end());
    // Relies on drawing order: the total must be drawn straight after the last prime of its own
    // combination. Anything drawn between the two would be picked up here instead.
    const DrawCall& last = *(at - 1);
    EXPECT_EQ(last.text, "2");
    EXPECT_NEAR(last.y, at->y, 0.5);
    // The total has to begin to the right of where the last prime ends, so the two never overlap.
    EXPECT_GT(at->x, last.x2);
  }
  const DrawCall total = textCall(window, "= 180");
  EXPECT_NEAR(total.y, 160 * 1.28, 0.5);

  open(5);  // ScaleY 1.0
  // With a vertical scale of 1 the page's units and the picture's are the same, so 60 stands
  // without a factor.
  EXPECT_NEAR(textCall(window, "Factors of 16").y, 60, 0.5);
  EXPECT_TRUE(textCall(window, "Factors of 16").underline);
}

TEST_F(NumberTypesTest, EveryFactorListStaysOnThePageClearOfItsTexts) {
  // Numbers with many factors (240, 360, 480, 504, 600, 720, 840 have 20 or more) have their
  // lists go on in further columns rather than over the texts under them and off the foot of the
  // page: on Factors of N, on Prime Numbers with its count and verdict under the list, and on
  // Prime Factors with the prime factors right of it.
  for (int subTopic = 1; subTopic <= 3; ++subTopic) {
    // Opened once for each sub-topic. The 1001 values are then typed into the same window, so each
    // page is drawn after another one and anything left over from a longer list would upset the
    // counts below.
    NumberTypes& window = open(subTopic);
    for (int n = 0; n <= 1000; ++n) {
      SCOPED_TRACE(std::to_string(subTopic) + " N = " + std::to_string(n));
      type(window, 0, QString::number(n));
      // Assertions are used all through this loop, so the test stops at the first number that goes
      // wrong instead of reporting up to thousands of them.
      ASSERT_TRUE(zv::test::Fits(window.Picture1->picture()));
      // The shared factor function gives the expected number of lines. It returns an empty list
      // for 0, which matches a page that shows words and no factor lines.
      const std::size_t factors = zv::FactorsOf(n).size();
      ASSERT_EQ(static_cast<std::size_t>(pageTexts(window).count("is a factor of")), factors);
      if (subTopic != 2 || n == 0) continue;  // 0 has words in place of a count
      // The count and the verdict stand under every factor line.
      double lowest = 0;
      // Heights grow down the page, so the largest y is the lowest line. The list may run over
      // several columns, so the last line drawn need not be the lowest one.
      for (const DrawCall& c : window.Picture1->picture().log())
        if (c.text == "is a factor of") lowest = std::max(lowest, c.y);
      // The noun follows the count: 1 gives "Number 1 has 1 factor." and 64 gives "Number 64 has 7
      // factors."
      const QString count =
          QStringLiteral("Number %1 has %2 %3.").arg(n).arg(factors).arg(factors == 1 ? "factor" : "factors");
      // A prime has exactly two factors, 1 and itself. This settles 1 as well, which has a single
      // factor and so is not prime.
      const QString verdict =
          QString::number(n) + (factors == 2 ? "   Is a Prime Number." : "   Is not a Prime Number.");
      // Strictly below, as equal heights would put the count on the same row as a factor line.
      ASSERT_GT(textCall(window, count).y, lowest);
      ASSERT_GT(textCall(window, verdict).y, textCall(window, count).y);
    }
  }
}

// A page's example line, on the row of its heading, is read as two words apart: the prime
// factors page's read "Example.Integer Number = 788".
TEST_F(NumberTypesTest, TheExampleIsReadApartFromItsHeading) {
  const struct {
    const char* name;
    int32_t subTopic;
    QString line;
  } cases[] = {
      {"FactorsOfN", 1, "Examples. Integer Numbers = 456, 123, 5"},
      {"PrimeFactors", 3, "Example. Integer Number = 788"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NumberTypes& window = open(c.subTopic);
    // PageLines gives the page as it is read, with texts of one row joined into a line, where
    // pageTexts gives the texts one by one. Only the joined form shows whether heading and example
    // are kept apart.
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    EXPECT_TRUE(lines.contains(c.line)) << lines.join(QLatin1Char('\n')).toStdString();
  }
}

// The prime factors beside the factor list are read whole after it, as one list: read by rows,
// they ran on from the factor lines level with them ("25 is a factor of 1000 2,5").
TEST_F(NumberTypesTest, ThePrimeFactorsAreReadApartFromTheFactorList) {
  NumberTypes& window = open(3);
  // 1000 has sixteen factors but only the primes 2 and 5, so the short prime list stands beside a
  // long factor list, and a reading by rows would mix them.
  type(window, 0, "1000");
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  // The last factor line must be read before the heading, and both primes must come on one line
  // after it.
  EXPECT_TRUE(InOrder(lines, {"1000 is a factor of 1000", "Prime Factors", "2, 5"}))
      << lines.join(" | ").toStdString();
  // Looks at the same thing from the other side: no factor line may have a prime joined to its
  // end.
  for (const QString& line : lines.filter(QStringLiteral("is a factor of")))
    EXPECT_TRUE(line.endsWith(QStringLiteral("of 1000"))) << line.toStdString();
}

// The highest common factor's two values, side by side, are read as two lines: read as one they
// made a chain ("N1 = 16 N2 = 24").
TEST_F(NumberTypesTest, TheCommonFactorValuesAreReadApart) {
  NumberTypes& window = open(5);
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  // Both values must come as lines of their own, N1 first, ahead of the first factor list.
  EXPECT_TRUE(InOrder(lines, {"N1 = 16", "N2 = 24", "Factors of 16"})) << lines.join(" | ").toStdString();
}

// The lowest common multiple is read as it is worked: each number before its prime factors, the
// smallest combination before the checks, and each check a line of its own. N1 was read after
// both blocks, and 1000 and 999's first check ran on into the combination level with it
// ("Check. 999000/1000 = 999 37 × 5 ...").
TEST_F(NumberTypesTest, TheLowestCommonMultipleIsReadInTheOrderItIsWorked) {
  // The expected lines are a selection in order, not the whole page: the first row leaves out the
  // combination line of 36, and the second those of 1000 and 999.
  const struct {
    const char* name;
    QString n1, n2;
    QStringList lines;
  } cases[] = {
      {"Default",
       "30",
       "36",
       {"N1 = 30", "Prime factors of 30", "2 3 5", "Combination of prime factors to equal 30",
        "5 " + kTimes + " 3 " + kTimes + " 2 = 30", "N2 = 36", "Prime factors of 36", "2 3",
        "Combination of prime factors to equal 36", "Smallest combination which includes all above factors.",
        "Check. 180/30 = 6", "Check. 180/36 = 5", "Lowest Common Multiple = 180"}},
      {"LongCombination",
       "1000",
       "999",
       {"N1 = 1000", "Prime factors of 1000", "N2 = 999", "Prime factors of 999",
        "Smallest combination which includes all above factors.",
        "37 " + kTimes + " 5 " + kTimes + " 5 " + kTimes + " 5 " + kTimes + " 3 " + kTimes + " 3 " + kTimes +
            " 3 " + kTimes + " 2 " + kTimes + " 2 " + kTimes + " 2 = 999000",
        "Check. 999000/1000 = 999", "Check. 999000/999 = 1000", "Lowest Common Multiple = 999000"}},
  };
  // 1000 = 2 × 2 × 2 × 5 × 5 × 5 and 999 = 3 × 3 × 3 × 37 share no prime, so their multiple is the
  // full product 999000 with ten primes, a long line that comes near the checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NumberTypes& window = open(4);
    zv::test::EnterValue(window, 0, c.n1);
    // The page is drawn with the new N1 and the default N2 until this second value is in, so the
    // lines are read only after both.
    zv::test::EnterValue(window, 1, c.n2);
    EXPECT_TRUE(InOrder(zv::PageLines(window.Picture1->picture()), c.lines));
  }
}

TEST_F(NumberTypesTest, ExtremeValuesNeverShowFaults) {
  // Several of these values bring up message boxes, which are recorded here. Their number is not
  // checked, as only the drawn page matters to this test.
  zv::MessageBoxRecorder boxes;
  for (int subTopic = 0; subTopic < 6; ++subTopic) {
    // The values stand at the edges: 0 and 1, which have no product of primes, 1000 as the largest
    // N kept, 32767 as the largest not refused outright, and 99999 beyond it.
    for (const char* value : {"0", "1", "1000", "32767", "99999"}) {
      SCOPED_TRACE(std::to_string(subTopic) + " " + value);
      // Reopened for every value, so that each starts from the sub-topic's defaults. After a
      // refused 99999 the page is therefore the default one.
      NumberTypes& window = open(subTopic);
      type(window, 0, QString::fromLatin1(value));
      // Sub-topics 1 to 3 have a single input box. The others have two, and giving both the same
      // extreme covers pairs such as 0 over 0.
      if (subTopic == 0 || subTopic >= 4) type(window, 1, QString::fromLatin1(value));
      EXPECT_TRUE(NoNumberFaults(window));
    }
  }
}

// --- The factor work ---

struct FactorCase {
  const char* name;
  int64_t n;
  // In rising order, with 1 and n itself included. For n of 1 or more an empty list means it was
  // left out of the row.
  std::vector<int64_t> factors;
  // For 0 and 1, which have no prime factor, the function hands back the number itself.
  int64_t smallestPrime;
  // Each prime once and in rising order, so 36 gives 2 and 3. Empty for 0 and 1.
  std::vector<int64_t> primes;
  // Each prime as often as it divides n, from the largest down, so that the product is n again: 3,
  // 3, 2, 2 for 36. Empty for 0 and 1, which the pages explain in words.
  std::vector<int64_t> combination;
};

class FactorWork : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorWork, FactorsPrimesAndCombination) {
  const FactorCase& c = GetParam();
  if (!c.factors.empty() || c.n < 1) {  // an empty list in a row of a larger number is not checked
    EXPECT_EQ(zv::FactorsOf(c.n), c.factors);
  }
  EXPECT_EQ(zv::SmallestPrimeFactor(c.n), c.smallestPrime);
  // The primes are picked out of the number's factor list, and the result is then handed to
  // PrimeCombination, so a wrong prime list would show in both of the last two checks.
  const std::vector<int64_t> primes = zv::DistinctPrimes(zv::FactorList(c.n));
  EXPECT_EQ(primes, c.primes);
  EXPECT_EQ(zv::PrimeCombination(c.n, primes), c.combination);
}

// In 3480 the prime 29 is the thirteenth factor, after 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20 and 24,
// so a search that stops after twelve would miss it. 988027 = 991 × 997 has no small prime at all,
// and 49 must give its one prime twice in the combination.
INSTANTIATE_TEST_SUITE_P(
    NumberTypes, FactorWork,
    ::testing::Values(
        FactorCase{"Zero", 0, {}, 0, {}, {}}, FactorCase{"One", 1, {1}, 1, {}, {}},
        FactorCase{"Two", 2, {1, 2}, 2, {2}, {2}},
        FactorCase{"Thirty", 30, {1, 2, 3, 5, 6, 10, 15, 30}, 2, {2, 3, 5}, {5, 3, 2}},
        FactorCase{"ThirtySix", 36, {1, 2, 3, 4, 6, 9, 12, 18, 36}, 2, {2, 3}, {3, 3, 2, 2}},
        FactorCase{"Square", 49, {1, 7, 49}, 7, {7}, {7, 7}},
        FactorCase{"PrimeFactorBeyondTheTwelfthFactor", 3480, {}, 2, {2, 3, 5, 29}, {29, 5, 3, 2, 2, 2}},
        FactorCase{"TwoLargePrimes", 988027, {1, 991, 997, 988027}, 991, {991, 997}, {997, 991}}),
    zv::test::CaseName());

}  // namespace
