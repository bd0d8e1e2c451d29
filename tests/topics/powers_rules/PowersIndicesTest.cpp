// The powers and indices window driven as a learner drives it: a sub-topic chosen, values
// typed in the input window, the pages read back from the picture's draw log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTreeWidget>

#include "framework/DrawState.h"
#include "framework/InputForm.h"
#include "framework/NumberText.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/WindowRegistry.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/CaseName.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/powers_rules/PowersIndices.h"
#include "topics/powers_rules/PowersPageChecks.h"

namespace {

using zv::PowersIndices;
using zv::test::InOrder;
using zv::test::NoneContains;
using zv::test::NoneStartsWith;
using zv::test::NoNumberFaults;

using namespace zv::test::signs;

class PowersIndicesTest : public zv::test::TopicWindowTest<PowersIndices> {
 protected:
  void SetUp() override {
    TopicWindowTest::SetUp();
    PowersIndices::EditBases = zv::FlagFalse;
  }
  void TearDown() override {
    TopicWindowTest::TearDown();
    PowersIndices::EditBases = zv::FlagFalse;
  }
  static QStringList labels(PowersIndices& window) {
    QStringList shown;
    for (int i = 0; i < 4; ++i)
      if (!window.InputLabel(i).isHidden()) shown << window.InputLabel(i).caption();
    return shown;
  }
  static QStringList buttons(PowersIndices& window) {
    QStringList shown;
    for (int i = 0; i < 4; ++i)
      if (!window.SelectButton(i).isHidden()) shown << window.SelectButton(i).text();
    return shown;
  }
};

// --- Setting up ---

TEST_F(PowersIndicesTest, EachSubTopicShowsItsPairsTriggersAndToolbar) {
  struct Case {
    int subTopic;
    QString heading;
    QStringList buttons, labels, keys;
  };
  const QString dec = "Decimal No.", integer = "Integer No.";
  const Case cases[] = {
      {0, "Powers of a Number", {"Base Number", "Index"}, {"7", "4"}, {dec, integer}},
      {1, "Fractional Indices.", {"Base", "Index 1/i"}, {"7", "4"}, {dec, "Positive Integer No."}},
      {2,
       "Multiplying Numbers with Indices.",
       {"Base Number", "Index i1", "Index i2", "Index i3"},
       {"7", "4", "2", "5"},
       {dec, integer, integer, integer}},
      {3,
       "Dividing Numbers with Indices.",
       {"Base Number", "Index i1", "Index i2", "Index i3"},
       {"7", "4", "2", "5"},
       {dec, integer, integer, integer}},
      {4,
       "Multiplying and Dividing Standard Form or Index (SI) Numbers.",
       {"Index i1", "Index i2", "Index i3", "Index i4"},
       {"4", "2", "5", "(-3)"},
       {integer, integer, integer, integer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    PowersIndices& window = open(c.subTopic);
    EXPECT_EQ(window.caption(), "POWERS AND INDICES:   " + c.heading);
    EXPECT_EQ(buttons(window), c.buttons);
    EXPECT_EQ(labels(window), c.labels);
    for (int i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(zv::test::ButtonKey(window, static_cast<int16_t>(i)), c.keys[i]) << i;
    }
    EXPECT_EQ(zv::ToolbarFlags[PowersIndices::Slot], 7);  // print, copy, notes
    EXPECT_EQ(window.Trigger(0).text(), "Equation Editor");
    EXPECT_FALSE(window.Trigger(0).isHidden());
    EXPECT_EQ(window.Trigger(1).isHidden(), c.subTopic != 4);
    EXPECT_TRUE(window.Trigger(2).isHidden());
    EXPECT_TRUE(calcTexts(window).isEmpty());
    window.TheoryButton();
    EXPECT_FALSE(zv::TheoryText1.isEmpty());
  }
}

TEST_F(PowersIndicesTest, ContentsNodesOpenTheFiveSubTopics) {
  zv::RegisterWindows();
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  const char* const pages[] = {"Powers of a Number", "Fractional Indices.",
                               "Multiplying Numbers with Indices.", "Dividing Numbers with Indices.",
                               "Multiplying and Dividing Standard Form or Index (SI) Numbers."};
  for (int node = 171; node <= 175; ++node) {
    SCOPED_TRACE(node);
    // The learner clicks the node in the contents tree.
    QTreeWidgetItem* item = index.Node(node);
    ASSERT_NE(item, nullptr);
    emit index.TreeView1->itemClicked(item, 0);
    auto* window = zv::WindowRegistry::instance().find<PowersIndices>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(zv::SubTopic[PowersIndices::Slot], node - 171);
    EXPECT_EQ(window->caption(), QStringLiteral("POWERS AND INDICES:   ") + pages[node - 171]);
  }
}

// --- Pages ---

using zv::test::PageCase;

class PowersPages : public PowersIndicesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PowersPages, ShowTheWorkedExample) {
  // Here `absent` lists what no text of the page starts with.
  zv::test::PageCase c = GetParam();
  const QStringList startsAbsent = c.absent;
  c.absent.clear();
  zv::test::RunPageCase<PowersIndices>(c);
  EXPECT_TRUE(NoneStartsWith(pageTexts(zv::Form<PowersIndices>()), startsAbsent));
}

const QString kSeven11 = "= 7" + kSpacedTimes + "7" + kSpacedTimes + "7" + kSpacedTimes + "7" + kSpacedTimes +
                         "7" + kSpacedTimes + "7" + kSpacedTimes + "7" + kSpacedTimes + "7" + kSpacedTimes +
                         "7" + kSpacedTimes + "7" + kSpacedTimes + "7";

INSTANTIATE_TEST_SUITE_P(
    PowersIndices, PowersPages,
    ::testing::Values(
        PageCase{"PowersDefaults",
                 0,
                 {},
                 {"Base number = 7", "n = 7", "Index = 4", "4",
                  "= 7" + kSpacedTimes + "7" + kSpacedTimes + "7" + kSpacedTimes + "7", "=  2401",
                  "The index of (n) is the number of times (n) is multiplied together.",
                  "(n) to the power of 2 is (n) squared.", "(n) to the power of 3 is (n) cubed.", "Example.",
                  "b^x"},
                 {},
                 {"to power of"}},
        PageCase{"PowersNegativeIndex",
                 0,
                 {{1, "-2"}},
                 {"Index = (-2)", "(-2)", "=", "1", "7" + kSpacedTimes + "7",
                  "As a simplified fraction. =", "1", "49", "Decimal ≈  .0204081632653061"},
                 {},
                 {}},
        // A reciprocal that ends keeps "=" (1/343 and 1/49 are rounded at fifteen digits).
        PageCase{"PowersNegativeIndexExact",
                 0,
                 {{0, "2"}, {1, "-3"}},
                 {"As a simplified fraction. =", "Decimal =  .125"},
                 {},
                 {}},
        // A denominator its digits round stands after "\u2248" (12.345 to the 4th is 23225.46282095...).
        PageCase{"PowersRoundedDenominator",
                 0,
                 {{0, "12.345"}, {1, "-4"}},
                 {"As a simplified fraction. \u2248", "23225.4628209506"},
                 {},
                 {}},
        PageCase{"FractionalExactRoot", 1, {{0, "8"}, {1, "3"}}, {"N = 8", "= 2"}, {}, {"\u2248"}},
        PageCase{"PowersIndexZero", 0, {{1, "0"}}, {"Index = 0", "= 1"}, {}, {"=  "}},
        PageCase{"PowersIndexOne", 0, {{1, "1"}}, {"= 7", "=  7"}, {}, {"= 7" + kSpacedTimes}},
        PageCase{"PowersDecimalBase",
                 0,
                 {{0, "2.5"}, {1, "3"}},
                 {"n = 2.50", "= 2.50" + kSpacedTimes + "2.50" + kSpacedTimes + "2.50", "=  15.625"},
                 {},
                 {}},
        // 1 over 0 to the fourth has no value: neither fraction nor the decimal is drawn.
        PageCase{"PowersZeroBaseNegativeIndex",
                 0,
                 {{0, "0"}, {1, "-4"}},
                 {"Index = (-4)", "= 1 \u00F7 0: a division by 0 has no value.",
                  "The index of (n) is the number of times (n) is multiplied together."},
                 {},
                 {"0" + kSpacedTimes, "As a simplified fraction.", "Decimal"}},
        // A power too small for a double is 0: the product stands, 1 over 0 does not.
        PageCase{"PowersTinyBaseNegativeIndex",
                 0,
                 {{0, "1E-40"}, {1, "-9"}},
                 {"Index = (-9)", "="},
                 {},
                 {"As a simplified fraction.", "Decimal"}},
        PageCase{"FractionalDefaults",
                 1,
                 {},
                 {"Base number = 7", "Index = 4", "N = 7", "1", "4", "7", "4", "≈ 1.626577",
                  "Fractional index = root of number N.", "Square root.   N", "Cube root.      N", "3",
                  "b^(1 / x)"},
                 {},
                 {}},
        // The root of degree 0 has no value: no "= 0" line, and the words that say why.
        PageCase{"FractionalIndexZero",
                 1,
                 {{1, "0"}},
                 {"Index = 0", "N = 7", "1", "0",
                  "= none: the index is 1 \u00F7 0, and a division by 0 has no value."},
                 {},
                 {"= 0"}},
        // The degree written is |index|, and so is the root worked (8 and -3 wrote "= 0.5").
        // The root's index is a whole number from 1: a negative one is refused (it was taken as its
        // size without a word), the root of the index in use worked.
        PageCase{"FractionalNegativeIndex",
                 1,
                 {{0, "8"}, {1, "-3"}},
                 {"Base number = 8", "Index = 4", "N = 8", "1", "4", "8", "4", "≈ 1.681793"},
                 {},
                 {"0.5"}},
        PageCase{"MultiplyingDefaults",
                 2,
                 {},
                 {"n1 = 7",
                  "4",
                  "n2 = 7",
                  "2",
                  "n3 = 7",
                  "5",
                  "Sum of Indices = 7",
                  "4 + 2 + 5",
                  "Original form.",
                  "7",
                  "4",
                  "\u00D7 7",
                  "2",
                  "\u00D7 7",
                  "5",
                  "= 7",
                  "11",
                  kSeven11,
                  "=  1977326743",
                  "Simply add the indices.",
                  "b^(x + y)"},
                 {},
                 {}},
        PageCase{
            "MultiplyingToZero", 2, {{1, "2"}, {2, "-3"}, {3, "1"}}, {"2 + (-3) + 1", "= 1", "=  1"}, {}, {}},
        PageCase{"MultiplyingToNegative",
                 2,
                 {{1, "1"}, {2, "-2"}, {3, "-1"}},
                 {"1 + (-2) + (-1)", "(-2)", "=", "1", "7" + kSpacedTimes + "7", "≈  .0204081632653061"},
                 {},
                 {}},
        PageCase{"DividingDefaults",
                 3,
                 {},
                 {"Sum of Indices  = 7", "4 - 2 - 5", "\u00F7 7", "= 7", "(-3)", "=", "1",
                  "7" + kSpacedTimes + "7" + kSpacedTimes + "7", "Subtract the indices.", "i1 - i2 - i3",
                  "b^(x - y)"},
                 {},
                 {"=  "}},
        PageCase{"DividingToZero", 3, {{1, "5"}, {2, "2"}, {3, "3"}}, {"= 1"}, {}, {"=  "}},
        // A base of 0 with a power that is 1 ÷ 0, or a divisor of 0, takes no sum of indices:
        // 0¹ × 0⁻¹ × 0⁰ and 0² ÷ 0¹ ÷ 0¹ were worked as 0⁰ = 1.
        PageCase{"MultiplyingZeroBaseByOneOverZero",
                 2,
                 {{0, "0"}, {1, "1"}, {2, "-1"}, {3, "0"}},
                 {"1 + (-1) + 0", "= none: the base is 0, and a division by 0 has no value."},
                 {},
                 {"= 0", "= 1", "=  "}},
        PageCase{"DividingZeroBaseByZero",
                 3,
                 {{0, "0"}, {1, "2"}, {2, "1"}, {3, "1"}},
                 {"2 - 1 - 1", "= none: the base is 0, and a division by 0 has no value."},
                 {},
                 {"= 0", "= 1", "=  "}},
        PageCase{"DividingZeroBaseByOne",
                 3,
                 {{0, "0"}, {1, "2"}, {2, "0"}, {3, "0"}},
                 {"= 0", "2"},
                 {},
                 {"= none"}},
        PageCase{"DividingLargest",
                 3,
                 {{1, "9"}, {2, "-9"}, {3, "-9"}},
                 {"27", "≈  6.57123623635343 × 10²²"},
                 {},
                 {}},
        PageCase{
            "ProductsDefaults",
            4,
            {},
            {"n1",  "= 3",  "4",       "n2",
             "= 5", "2",    "n3",      "= 8",
             "5",   "n4",   "= 6",     "(-3)",
             "3",   "4",    "\u00D7",  "5",
             "2",   "8",    "5",       "\u00F7",
             "6",   "(-3)", "≈",       "81" + kSpacedTimes + "25",
             "=",   "2025", "7077888", "First calculate the value of each base to the power of the index.",
             "n1",  "i1"},
            {},
            {"Example."}}),
    zv::test::CaseName());

TEST_F(PowersIndicesTest, ProductsLeaveOutEachRowThatCannotBeComputed) {
  PowersIndices& window = open(4);
  // 0 squared over 6 to the -3: the second row's denominator is 0 and the last row is left out.
  window.BaseN3 = 0;
  window.Index3 = 2;
  window.results();
  EXPECT_TRUE(
      InOrder(pageTexts(window), {"81" + kSpacedTimes + "25", "0 \u00F7 0.00462962962962963", "2025", "0",
                                  "First calculate the value of each base to the power of the index."}));
  for (const zv::DrawCall& call : window.Picture1->picture().calls(zv::DrawKind::Text))
    EXPECT_FALSE(call.text.startsWith(" = ")) << call.text.toStdString();  // the last row
  // In its place, why: the quotient below the line is 0.
  EXPECT_TRUE(pageTexts(window).contains("n3 \u00F7 n4 is 0: a division by 0 has no value."));
  EXPECT_TRUE(NoNumberFaults(window));

  // 0 to the -3 is 1 over 0: no row can be worked, and the page says why in place of them all.
  window.BaseN3 = 3;
  window.BaseN1 = 0;
  window.Index1 = -3;
  window.results();
  EXPECT_TRUE(
      pageTexts(window).contains("n1 is 0 to a negative power, 1 \u00F7 0: a division by 0 has no value."));
  EXPECT_TRUE(pageTexts(window).filter(kSpacedTimes).isEmpty());
  EXPECT_TRUE(NoNumberFaults(window));
}

// An expansion too long for the page is set smaller, and carried on over lines where even that
// is too long (under the bar of 1 over it, too): every factor is written, every text stays on the
// page, and the lines end above the value's row or, where there is none, above the divider at
// y 230.
TEST_F(PowersIndicesTest, LongExpansionsStayOnThePage) {
  struct Case {
    const char* name;
    int subTopic;
    const char* base;  // typed; the factor counted
    int16_t i1, i2, i3;
    int factors;
    double above;  // the y the expansion's lines end above
  };
  const Case cases[] = {
      {"MultiplyingTo27", 2, "7", 9, 9, 9, 27, 200},
      {"DividingTo27", 3, "7", 9, -9, -9, 27, 200},
      {"DividingToMinus27", 3, "7", -9, 9, 9, 27, 230},  // 1 over the expansion
      // The largest base: its value is past the single range and has no row.
      {"LargestBaseTo27", 2, "340282300000000000000000000000000000000", 9, 9, 9, 27, 230},
      {"LargestBaseToMinus9", 3, "340282300000000000000000000000000000000", 0, 9, 0, 9, 230},
      {"LargestBaseToMinus27", 3, "340282300000000000000000000000000000000", -9, 9, 9, 27, 230},
      // Its value is too small for a double (it would read "= 0"): no row either.
      {"LargestNegativeBaseMultiplyingToMinus27", 2, "-340282300000000000000000000000000000000", -9, -9, -9,
       27, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(c.subTopic);
    zv::test::EnterValue(window, 0, c.base);
    window.Index1 = c.i1;
    window.Index2 = c.i2;
    window.Index3 = c.i3;
    window.results();
    const zv::Picture& picture = window.Picture1->picture();
    EXPECT_TRUE(zv::test::Fits(picture));
    // The expansion's rows lie from y 160 (1.28 to the unit) to above the value's row or the divider.
    const QString factor = zv::ValueText(window.BaseNumber);
    int factors = 0;
    for (const zv::DrawCall& call : picture.calls(zv::DrawKind::Text))
      if (call.y >= 150 * 1.28 && call.y < c.above * 1.28) {
        factors += static_cast<int>(call.text.count(factor));
        EXPECT_LE(zv::test::TextBox(call).bottom(), c.above * 1.28) << call.text.toStdString();
      }
    EXPECT_EQ(factors, c.factors);
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// Powers of a Number with a long base to a large index, either sign: every factor written, the
// rows after an expansion carried on over lines moved down, nothing off the page or on the
// example column.
TEST_F(PowersIndicesTest, APowerOfALongBaseStaysOnItsPage) {
  struct Case {
    const char* name;
    const char* base;
    const char* index;
  };
  const Case cases[] = {{"ToMinus9", "1234.56789", "-9"},
                        {"To9", "1234.56789", "9"},
                        {"LargestToMinus9", "340282300000000000000000000000000000000", "-9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(0);
    zv::test::EnterValue(window, 0, c.base);
    zv::test::EnterValue(window, 1, c.index);
    const zv::Picture& picture = window.Picture1->picture();
    EXPECT_TRUE(zv::test::Fits(picture));
    // Each factor as the expansion writes it, bracketed where it is in standard form.
    const QString factor = zv::PoweredText(zv::TypedValueText(window.BaseNumber));
    int factors = 0;
    // The factors' rows: a "×" between factors, not the one inside a factor in standard form.
    for (const zv::DrawCall& call : picture.calls(zv::DrawKind::Text))
      if (QString(call.text).remove(factor).contains(zv::test::signs::kSpacedTimes) ||
          call.text.trimmed() == factor)
        factors += static_cast<int>(call.text.count(factor));
    EXPECT_EQ(factors, 9);
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

// --- Typed values ---

// An index is a whole number within -9 to 9: a value past 9 is held at it, a decimal or a value
// past the variable is refused, each with the box's message (a decimal was rounded, a half to
// even, and 40000 kept the old index, without a word).
TEST_F(PowersIndicesTest, TypedIndicesAreWholeAndHeldWithinNine) {
  const QString whole = "This value is a whole number: a number with a decimal point cannot be taken.";
  struct Case {
    const char* name;
    QString typed;
    int16_t stored;
    QString label;  // empty: not checked
    QString message;
  };
  const Case cases[] = {
      {"Twelve", "12", 9, "9", "Your input value is out of range and has been restricted to 9"},
      {"MinusFifteen", "-15", -9, "(-9)", "Your input value is out of range and has been restricted to (-9)"},
      // A point cannot be typed for an index; pasted past the key filter, the value is refused.
      {"HalfDown", "2.5", 2, "2", whole},
      {"HalfUp", "3.5", 2, "2", whole},
      {"Beyond16Bits", "40000", 2, "2",
       "Your input value is out of range and must be less than or equal to 32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(2);
    zv::MessageBoxRecorder boxes;
    zv::test::EnterValue(window, 2, c.typed);
    EXPECT_EQ(window.Index2, c.stored);
    if (!c.label.isEmpty()) {
      EXPECT_EQ(window.InputLabel(2).caption(), c.label);
    }
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    EXPECT_EQ(boxes.calls()[0].text, c.message);
    EXPECT_TRUE(pageTexts(window).contains(c.stored < 0 ? "(-9)" : QString::number(c.stored)));
  }
}

// A base is taken with its sign and worked right: (-7) to the 4 is 2401, the cube root of -8 is -2,
// and an even root of a negative number is said to have no real value (the minus was dropped:
// -7 worked 7 to the 4, and -8 with the index 3 the cube root of 8).
// A power is worked exactly from the base as typed and written to fifteen digits that are its own:
// worked in doubles, 99999.999⁹ (9.99999910000003599... × 10⁴⁴) was written 9.99999910000003 × 10⁴⁴.
TEST_F(PowersIndicesTest, APowerIsWrittenToItsOwnFifteenDigits) {
  struct Case {
    const char* name;
    int subTopic;
    const char* base;
    std::vector<int> indices;
    const char* text;
  };
  const Case cases[] = {
      {"PowerOfANumber", 0, "99999.999", {9}, "≈  9.99999910000004 × 10⁴⁴"},
      {"ExactPower", 0, "1.125", {3}, "=  1.423828125"},
      {"ReciprocalsDenominator", 0, "99999.999", {-9}, "9.99999910000004 × 10⁴⁴"},
      {"MultiplyingIndices", 2, "99999.999", {3, 3, 3}, "≈  9.99999910000004 × 10⁴⁴"},
      {"DividingIndices", 3, "99999.999", {9, -1, 1}, "≈  9.99999910000004 × 10⁴⁴"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(c.subTopic);
    type(window, 0, c.base);
    for (std::size_t k = 0; k < c.indices.size(); ++k)
      type(window, static_cast<int16_t>(k + 1), QString::number(c.indices[k]));
    EXPECT_TRUE(pageTexts(window).contains(QString::fromUtf8(c.text)))
        << pageTexts(window).join(" | ").toStdString();
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(PowersIndicesTest, ANegativeBaseIsWorkedWithItsSign) {
  struct Case {
    const char* name;
    int subTopic;
    const char* base;
    const char* index;
    QString shown;  // on the page
  };
  const Case cases[] = {
      {"PowerOfMinusSeven", 0, "-7", "4", "=  2401"},
      {"PowerOfMinusThree", 0, "-3", "3", "= -27"},
      {"CubeRootOfMinusEight", 1, "-8", "3", "= -2"},
      {"SquareRootOfMinusEight", 1, "-8", "2",
       "= none: an even root of a negative number is not a real number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    type(window, 0, QString::fromLatin1(c.base));
    type(window, 1, QString::fromLatin1(c.index));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(window.BaseNumber, QString::fromLatin1(c.base).toDouble());
    EXPECT_TRUE(pageTexts(window).contains(c.shown)) << pageTexts(window).join(" | ").toStdString();
  }
}

TEST_F(PowersIndicesTest, TheSecondTriggerSwitchesSubTopicFourBetweenIndicesAndBases) {
  PowersIndices& window = open(4);
  EXPECT_EQ(window.Trigger(1).text(), "Base Values");
  type(window, 0, QStringLiteral("7"));
  EXPECT_EQ(window.Index1, 7);

  window.Trigger(1).click();
  EXPECT_EQ(PowersIndices::EditBases, zv::FlagTrue);
  EXPECT_EQ(window.Trigger(1).text(), "Index Values");
  EXPECT_EQ(buttons(window), QStringList({"Base n1", "Base n2", "Base n3", "Base n4"}));
  EXPECT_EQ(labels(window), QStringList({"3", "5", "8", "6"}));
  EXPECT_EQ(window.Index1, 4);  // the switch restores the defaults

  // A base is stored as typed.
  type(window, 0, QStringLiteral("2.5"));
  EXPECT_EQ(window.BaseN1, 2.5);
  type(window, 1, QStringLiteral("2.5"));
  EXPECT_TRUE(InOrder(pageTexts(window), {"= 2.50", "= 2.50", "2.50", "4"}));

  // The choice outlives closing the window and opening it again.
  zv::WindowRegistry::instance().unload<PowersIndices>();
  zv::test::RunPostedEvents();
  PowersIndices& reopened = open(4);
  EXPECT_EQ(buttons(reopened), QStringList({"Base n1", "Base n2", "Base n3", "Base n4"}));
  EXPECT_EQ(labels(reopened), QStringList({"3", "5", "8", "6"}));
  EXPECT_EQ(reopened.Trigger(1).text(), "Index Values");

  // A zero base to a negative power leaves out all three evaluation rows.
  type(reopened, 3, QStringLiteral("0"));
  EXPECT_EQ(reopened.BaseN4, 0.0);
  const QStringList shown = pageTexts(reopened);
  EXPECT_TRUE(InOrder(
      shown, {"n4", "= 0", "(-3)", "First calculate the value of each base to the power of the index."}));
  EXPECT_TRUE(NoneContains(shown, {"81", "2025"}));
  EXPECT_TRUE(NoNumberFaults(reopened));

  reopened.Trigger(1).click();
  EXPECT_EQ(buttons(reopened), QStringList({"Index i1", "Index i2", "Index i3", "Index i4"}));
  EXPECT_EQ(reopened.Trigger(1).text(), "Base Values");
}

// Half a unit in the last place a number text writes: 0.5 for "7077888", 0.0005 for "2.125",
// 5E-12 for "2.867972E-05".
static double halfLastPlace(const QString& text) {
  // A figure in standard form: its last place is the mantissa's, times its power of ten.
  long long power = 0;
  const qsizetype e = zv::PowerOfTenIn(text, &power);
  const QString mantissa = (e < 0 ? text : text.left(e)).trimmed();
  const auto exponent = static_cast<int>(e < 0 ? 0 : power);
  const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
  const auto decimals = static_cast<int>(point < 0 ? 0 : mantissa.size() - point - 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// The standard form page as the learner types its bases: each base written as typed, and each
// evaluation row following from the figures written in the row above, to the last digit of its
// result (6 to the -3 written as 0.005 made 32768 divided by it read 7077888; written as
// 0.00462963 it made 7077887.4, still written 7077888).
TEST_F(PowersIndicesTest, EachStandardFormRowFollowsFromTheFiguresWrittenAbove) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, const char*>> bases;
    const char* denominator;
  };
  const Case cases[] = {
      {"Defaults", {}, "32768 \u00F7 0.00462962962962963"},
      {"TypedDecimals", {{1, "2.125"}, {2, "1.25"}}, "3.0517578125 \u00F7 0.00462962962962963"},
      {"SmallPowers", {{0, "0.5"}, {3, "7"}}, "32768 \u00F7 0.00291545189504373"},
      {"LongBases",
       {{0, "0.123456789"}, {1, "0.123456789"}, {2, "0.123456789"}, {3, "0.123456789"}},
       "2.86797186029972 × 10⁻⁵ \u00F7 531.44101450834"}};
  // A figure may be in standard form, its "× 10ⁿ" part of it (and no figure of its own).
  static const QRegularExpression twoFigures(QStringLiteral(
      "^([^\\s\u00D7\u00F7]+(?: \u00D7 10[\u2070\u00B9\u00B2\u00B3\u2074-\u207B]+)?) [\u00D7\u00F7] "
      "((?!10[\u2070\u00B9\u00B2\u00B3\u2074-\u207B]+$)[^\\s\u00D7\u00F7]+(?: \u00D7 "
      "10[\u2070\u00B9\u00B2\u00B3\u2074-\u207B]+)?)$"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(4);
    if (PowersIndices::EditBases == zv::FlagFalse) window.Trigger(1).click();  // to the bases
    for (const auto& [button, typed] : c.bases) {
      type(window, button, QString::fromUtf8(typed));
      EXPECT_TRUE(pageTexts(window).contains(QStringLiteral("= ") +
                                             zv::TypedValueText(QString::fromUtf8(typed).toDouble())));
    }
    const QStringList shown = pageTexts(window);
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.denominator)));
    const zv::Picture& page = window.Picture1->picture();
    const QStringList clash =
        zv::test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize())))
            .filter(QRegularExpression(QStringLiteral("overprint|reaches past|lies under")));
    EXPECT_TRUE(clash.isEmpty()) << clash.join(QLatin1Char('\n')).toStdString();
    // The powers row's numerator and denominator, each two figures, then the products row's two.
    QStringList rows;
    for (const QString& text : shown)
      if (twoFigures.match(text).hasMatch() && text.front().isDigit()) rows << text;
    ASSERT_EQ(rows.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    const qsizetype products = shown.indexOf(rows[1]) + 2;  // after "=": the numerator, the denominator
    ASSERT_LT(products + 1, shown.size());
    for (int k = 0; k < 2; ++k) {
      const QRegularExpressionMatch figures = twoFigures.match(rows[k]);
      const double a = zv::ShownNumber(figures.captured(1)), b = zv::ShownNumber(figures.captured(2));
      const double worked = k == 0 ? a * b : a / b;
      const double written = zv::ShownNumber(shown[products + k]);
      EXPECT_NEAR(worked, written, halfLastPlace(shown[products + k]))
          << rows[k].toStdString() << " gives " << shown[products + k].toStdString();
    }
  }
}

// Each evaluation row opens with "=" where every figure in it is the value it stands for and with
// "≈" where one is rounded: the products row wrote "= 14893745087.87" for 1.5⁹ × 9⁹, whose value
// is 14893745087.865234375.
TEST_F(PowersIndicesTest, EachStandardFormRowIsEqualOnlyWhereItsFiguresAreExact) {
  struct Case {
    const char* name;
    double n1, n2, n3, n4;
    int16_t i1, i2, i3, i4;
    const char *powersSign, *powers, *productsSign, *product, *quotient;
  };
  const Case cases[] = {
      {"Defaults", 3, 5, 8, 6, 4, 2, 5, -3, "≈", "32768 ÷ 0.00462962962962963", "=", "2025", "7077888"},
      {"WholePowersRoundedQuotient", 3, 5, 8, 6, 9, 9, 9, 9, "=", "134217728 ÷ 10077696", "≈", "38443359375",
       "13.3182949753594"},
      {"ProductPastTenMillion", 1.5, 9, 8, 2, 9, 9, 1, 1, "=", "8 ÷ 2", "≈", "14893745087.87", "4"},
      {"RoundedPowerPastTenMillion", 123.45, 5, 8, 2, 4, 2, 1, 1, "≈", "8 ÷ 2", "≈", "5806365705.24", "4"},
      {"ExactDecimals", 2.5, 5, 8, 0.5, 2, 2, 1, 1, "=", "8 ÷ 0.5", "=", "156.25", "16"},
      // A divisor in standard form is bracketed: "÷ 1.00000003 × 10⁻¹⁵" divided by 1.00000003 only.
      {"DivisorInStandardForm", 99999.999, 99999.999, 0.001, 99999.999, 4, 2, 5, -3, "≈",
       "1 × 10⁻¹⁵ ÷ (1.00000003 × 10⁻¹⁵)", "≈", "9.999999 × 10²⁹", "0.99999997"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(4);
    window.BaseN1 = c.n1;
    window.BaseN2 = c.n2;
    window.BaseN3 = c.n3;
    window.BaseN4 = c.n4;
    window.Index1 = c.i1;
    window.Index2 = c.i2;
    window.Index3 = c.i3;
    window.Index4 = c.i4;
    window.results();
    const QStringList shown = pageTexts(window);
    const qsizetype powers = shown.indexOf(QString::fromUtf8(c.powers));
    ASSERT_GE(powers, 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[powers - 2], QString::fromUtf8(c.powersSign));
    EXPECT_EQ(shown.mid(powers + 1, 3),
              QStringList({QString::fromUtf8(c.productsSign), c.product, c.quotient}))
        << shown.join(" | ").toStdString();
    EXPECT_TRUE(NoNumberFaults(window));
  }
}

TEST_F(PowersIndicesTest, TheFractionOfPowersStartsFurtherRightForNegativeDenominatorIndices) {
  struct Case {
    const char* name;
    int16_t i1, i2, i3, i4;
    double x;
  };
  const Case cases[] = {{"Defaults", 4, 2, 5, -3, 200},
                        {"BothNegative", 1, 2, -1, -1, 210},
                        {"FirstNegative", -1, 2, -1, -1, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& window = open(4);
    window.Index1 = c.i1;
    window.Index2 = c.i2;
    window.Index3 = c.i3;
    window.Index4 = c.i4;
    window.results();
    // The numerator's base at y 40 (51 on the picture).
    bool found = false;
    for (const zv::DrawCall& call : window.Picture1->picture().calls(zv::DrawKind::Text))
      if (call.text == "3" && call.y == 51) {
        EXPECT_EQ(call.x, c.x);
        found = true;
      }
    EXPECT_TRUE(found);
  }
}

// The powers set over a bar, and the rule under the divider, are each read as one fraction: their
// two rows were read as two lines, the "over" lost.
TEST_F(PowersIndicesTest, ThePowersOverTheBarAreReadAsAFraction) {
  PowersIndices& window = open(4);
  const QString defaults =
      "(3\u2074 " + kTimes + " 5\u00B2)/(8\u2075 " + kDivide + " 6\u207D\u207B\u00B3\u207E)";
  const QString rule = "(n1^i1 " + kTimes + " n2^i2)/(n3^i3 " + kDivide + " n4^i4)";
  for (const QString& fraction : {defaults, rule}) {
    SCOPED_TRACE(fraction.toStdString());
    const QStringList lines = zv::PageLines(window.Picture1->picture());
    EXPECT_TRUE(lines.contains(fraction)) << lines.join(QLatin1Char('\n')).toStdString();
  }
  // Typed bases, a negative among them, are read as typed within the fraction.
  window.Trigger_Click(1);
  zv::test::EnterValue(window, 0, QStringLiteral("12.345"));
  zv::test::EnterValue(window, 3, QStringLiteral("-4"));
  const QStringList lines = zv::PageLines(window.Picture1->picture());
  const QString typed =
      "(12.345\u2074 " + kTimes + " 5\u00B2)/(8\u2075 " + kDivide + " (-4)\u207D\u207B\u00B3\u207E)";
  EXPECT_TRUE(lines.contains(typed)) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PowersIndicesTest, TheRuleNumeratorFollowsTheZoom) {
  PowersIndices& window = open(4);
  const auto yOf = [&](const QString& text) { return textCall(window, text).y; };
  EXPECT_EQ(yOf("n1"), 13);  // the first given number, at y 10
  double ruleTop = 0, ruleBottom = 0;
  for (const zv::DrawCall& call : window.Picture1->picture().calls(zv::DrawKind::Text)) {
    if (call.text == "n1" && call.x == 50) ruleTop = call.y;
    if (call.text == "n3" && call.x == 50) ruleBottom = call.y;
  }
  EXPECT_EQ(ruleTop, 346);     // 270 x 1.28
  EXPECT_EQ(ruleBottom, 378);  // 295 x 1.28
  zv::Zoom = 2;
  window.results();
  for (const zv::DrawCall& call : window.Picture1->picture().calls(zv::DrawKind::Text)) {
    if (call.text == "n1" && call.x == 50) ruleTop = call.y;
    if (call.text == "n3" && call.x == 50) ruleBottom = call.y;
  }
  zv::Zoom = 0;
  EXPECT_EQ(ruleTop, 351);  // 274 x 1.28
  EXPECT_EQ(ruleBottom, 378);
}

TEST(ProductText, RepeatsTheTextWithTheMultiplicationSign) {
  struct Case {
    const char* name;
    int n;
    QString expected;
  };
  const Case cases[] = {
      {"Zero", 0, "7"}, {"One", 1, "7"}, {"Three", 3, "7" + kSpacedTimes + "7" + kSpacedTimes + "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zv::ProductText("7", c.n), c.expected);
  }
}

// A long base to the ninth power: its expansion is carried on over lines within the page, the
// power written under the last of them.
TEST_F(PowersIndicesTest, ALongExpansionStaysWithinThePage) {
  for (const QString& base : {QStringLiteral("98.7654321"), QStringLiteral("3.402823e+38")}) {
    SCOPED_TRACE(base.toStdString());
    PowersIndices& w = zv::test::OpenTyped<PowersIndices>({"NinthPower", 0, {{0, base}, {1, "9"}}});
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Picture1->picture()));
  }
}
// The standard form page's evaluation rows start below n4's row, and with every index at either
// end of its range, each alone or all at once, no text of the page runs into another or off it.
TEST_F(PowersIndicesTest, TheStandardFormRowsStayApartAtTheIndicesLimits) {
  std::vector<zv::test::PageCase> cases = {{"AllLargest", 4, {{0, "9"}, {1, "9"}, {2, "9"}, {3, "9"}}},
                                           {"AllSmallest", 4, {{0, "-9"}, {1, "-9"}, {2, "-9"}, {3, "-9"}}},
                                           {"AllZero", 4, {{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}}}};
  for (int16_t index = 0; index < 4; ++index)
    for (const char* value : {"9", "-9"}) cases.push_back({"OneAtAnEnd", 4, {{index, value}}});
  for (const zv::test::PageCase& c : cases) {
    SCOPED_TRACE(c.name + (" " + c.typed.front().second).toStdString() + " at " +
                 std::to_string(c.typed.front().first));
    PowersIndices& w = zv::test::OpenTyped<PowersIndices>(c);
    const zv::Picture& page = w.Picture1->picture();
    const QStringList clash =
        zv::test::FitFindings(page, QRectF(QPointF(0, 0), QSizeF(page.pixelSize())))
            .filter(QRegularExpression(QStringLiteral("overprint|reaches past|lies under")));
    EXPECT_TRUE(clash.isEmpty()) << clash.join(QLatin1Char('\n')).toStdString();
    // The ink of n4's row ends above that of every text drawn below it, the evaluation rows.
    const zv::DrawCall n4 = textCall(w, QStringLiteral("n4"));
    const double n4Foot = zv::test::InkBox(n4).bottom();
    for (const zv::DrawCall& t : page.calls(zv::DrawKind::Text))
      if (t.py > n4.py + 1 && t.py < n4.py + 150 && !t.text.trimmed().isEmpty()) {
        EXPECT_GE(zv::test::InkBox(t).top(), n4Foot) << t.text.toStdString();
      }
  }
}
}  // namespace

// The rule under the multiplying and dividing pages is read with its indices raised: read flat,
// "ni1 - i2 - i3" was n times i1, less i2 and i3.
// The three numbers across the top are read with their indices raised, whatever the base's
// width: 12.345's second index was set too far past it and read "n2 = 12.345 3".
TEST_F(PowersIndicesTest, TheThreeNumbersAreReadWithTheirIndicesRaised) {
  const struct {
    const char* name;
    QString base;
    QString row;
  } cases[] = {
      {"Default", "7", "n1 = 7\u00B2 n2 = 7\u00B3 n3 = 7\u2074"},
      {"ThreeDecimals", "12.345", "n1 = 12.345\u00B2 n2 = 12.345\u00B3 n3 = 12.345\u2074"},
      {"Negative", "-12.345", "n1 = (-12.345)\u00B2 n2 = (-12.345)\u00B3 n3 = (-12.345)\u2074"},
  };
  for (int32_t subTopic : {2, 3}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(subTopic));
      PowersIndices& w = open(subTopic);
      zv::test::EnterValue(w, 0, c.base);
      zv::test::EnterValue(w, 1, QStringLiteral("2"));
      zv::test::EnterValue(w, 2, QStringLiteral("3"));
      zv::test::EnterValue(w, 3, QStringLiteral("4"));
      const QStringList lines = zv::PageLines(w.Picture1->picture());
      EXPECT_TRUE(lines.contains(c.row)) << lines.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// A base in standard form is bracketed wherever it is raised or repeated: "1 × 10¹⁵" with a
// raised 2 was read, and seen, as 10¹⁵².
TEST_F(PowersIndicesTest, ABaseInStandardFormIsBracketedWhereItIsRaised) {
  const QString base = QStringLiteral("(1 ") + kTimes + QStringLiteral(" 10\u00B9\u2075)");
  const struct {
    const char* name;
    int32_t subTopic;
    QStringList lines;
  } cases[] = {
      {"Power",
       0,
       {"Base number = 1 " + kTimes + " 10\u00B9\u2075", "n = " + base + "\u00B2",
        "= " + base + kSpacedTimes + base}},
      {"Root", 1, {"N = " + base + "^(1/2)", "= \u221A" + base}},
      {"Multiplying",
       2,
       {"Original form. " + base + "\u00B2" + kSpacedTimes + base + "\u00B2" + kSpacedTimes + base + "\u2075",
        "= " + base + "\u2079"}},
      {"Dividing", 3, {"= " + base + "\u207D\u207B\u2075\u207E"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& w = open(c.subTopic);
    zv::test::EnterValue(w, 0, QStringLiteral("1000000000000000"));
    zv::test::EnterValue(w, 1, QStringLiteral("2"));
    EXPECT_TRUE(InOrder(zv::PageLines(w.Picture1->picture()), c.lines));
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
  }
  PowersIndices& w = open(4);
  w.Trigger_Click(1);
  zv::test::EnterValue(w, 0, QStringLiteral("1000000000000000"));
  EXPECT_TRUE(InOrder(zv::PageLines(w.Picture1->picture()), {"n1 = " + base + "\u2074"}));
}

TEST_F(PowersIndicesTest, TheIndexRuleIsReadWithItsIndicesRaised) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString rule;
  };
  const Case cases[] = {
      {"Multiplying", 2, "n^i1" + kSpacedTimes + "n^i2" + kSpacedTimes + "n^i3 = n^(i1 + i2 + i3)"},
      {"Dividing", 3, "n^i1" + kSpacedDivide + "n^i2" + kSpacedDivide + "n^i3 = n^(i1 - i2 - i3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowersIndices& w = open(c.subTopic);
    const QStringList lines = zv::PageLines(w.Picture1->picture());
    EXPECT_TRUE(lines.contains(c.rule)) << lines.join(QLatin1Char('\n')).toStdString();
  }
}
