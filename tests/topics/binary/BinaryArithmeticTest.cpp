// The BinaryArithmetic window driven as a learner drives it: a sub-topic chosen, values typed in
// the input window, the page read back from the picture's draw log.
#include "topics/binary/BinaryArithmetic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"

namespace {

using zv::BinaryArithmetic;
using zv::DrawCall;
using zv::DrawKind;
using zv::test::NoNumberFaults;
using zv::test::signs::kTimes;

class BinaryArithmeticTest : public zv::test::TopicWindowTest<BinaryArithmetic> {
 protected:
  // The single characters drawn on row y (page units) between x from and to, left to right.
  static QString digitsOnRow(BinaryArithmetic& w, double y, double from = 0, double to = 1000) {
    std::vector<DrawCall> row;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.text.size() == 1 && std::abs(c.y - y * 1.28) < 0.6 && c.x - 60 >= from && c.x - 60 <= to)
        row.push_back(c);
    std::sort(row.begin(), row.end(), [](const DrawCall& a, const DrawCall& b) { return a.x < b.x; });
    QString digits;
    for (const DrawCall& c : row) digits += c.text;
    return digits;
  }
};

TEST_F(BinaryArithmeticTest, ContentsNodesOpenTheSubTopicsWithTheirInputs) {
  struct Case {
    int node;
    QString caption;
    QStringList buttons;
  };
  const Case cases[] = {{247, "Sign and Magnitude.", {"Decimal No."}},
                        {248, "Ones Complement Numbers.", {"Decimal No."}},
                        {249, "Twos Complement Numbers.", {"Integer No."}},
                        {250, "Decimal to BCD.", {"Integer No."}},
                        {251, "Binary Addition.", {"Integer No. A", "Integer No. B"}},
                        {252, "Binary Subtraction.", {"Integer No. A", "Integer No. B"}},
                        {253, "Floating Point Binary Numbers.", {"Mantissa", "Exponent"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    zv::SubTopic[BinaryArithmetic::Slot] = c.node - 247;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("BinaryArithmetic"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    auto* w = dynamic_cast<BinaryArithmetic*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "BINARY ARITHMETIC:   " + c.caption);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(w->SelectButton(i).isHidden(), i >= c.buttons.size()) << i;
      if (i < c.buttons.size()) {
        EXPECT_EQ(w->SelectButton(i).text(), c.buttons[i]);
      }
    }
    EXPECT_EQ(zv::ToolbarFlags[BinaryArithmetic::Slot], 7);
    EXPECT_TRUE(calcTexts(*w).isEmpty());
    EXPECT_TRUE(NoNumberFaults(*w));
  }
}

TEST_F(BinaryArithmeticTest, DefaultPagesShowTheWorkedResults) {
  {
    BinaryArithmetic& w = open(1);
    EXPECT_TRUE(pageTexts(w).contains("Sign and Magnitude"));
    EXPECT_TRUE(pageTexts(w).contains("111000.001"));
    EXPECT_TRUE(pageTexts(w).contains("000111.110"));
    EXPECT_TRUE(pageTexts(w).contains("Fractional part = 0.001"));
  }
  {
    BinaryArithmetic& w = open(2);
    EXPECT_EQ(digitsOnRow(w, 90, 260), "101010111");   // sign and magnitude
    EXPECT_EQ(digitsOnRow(w, 110, 260), "110101000");  // ones complement
    EXPECT_EQ(digitsOnRow(w, 175, 260), "10101001");   // twos complement
    EXPECT_EQ(digitsOnRow(w, 255, 260), "110101001");  // with the sign bit restored
  }
  {
    BinaryArithmetic& w = open(3);
    EXPECT_TRUE(pageTexts(w).contains("Decimal Number = 45679"));
    EXPECT_TRUE(pageTexts(w).contains("Binary Equivalent = 1011001001101111"));
    EXPECT_TRUE(pageTexts(w).contains("BCD coded = 0100 0101 0110 0111 1001"));
  }
  {
    BinaryArithmetic& w = open(4);
    EXPECT_EQ(digitsOnRow(w, 170, 200, 300), "100100000");
    EXPECT_TRUE(pageTexts(w).contains("288"));
  }
  {
    BinaryArithmetic& w = open(5);
    EXPECT_EQ(digitsOnRow(w, 150, 200, 300), "11011011");
    EXPECT_EQ(digitsOnRow(w, 175, 200, 300), "111010110");
    EXPECT_EQ(digitsOnRow(w, 225, 200, 300), "11010110");
    // One blank between the words and figures of each line.
    for (const char* text :
         {"= 214", "Decimal Subtraction 251 - 37", "Binary. (251)", "2's Complement. (37)"})
      EXPECT_TRUE(pageTexts(w).contains(text)) << text;
    // The carry under the third column from the right is clear and drawn as nothing.
    EXPECT_EQ(digitsOnRow(w, 190, 200, 300), "1111111");
  }
  {
    BinaryArithmetic& w = open(6);
    EXPECT_TRUE(pageTexts(w).contains("Ordinary form = 233678000000"));
    EXPECT_TRUE(pageTexts(w).contains(", exponent = 12"));
    EXPECT_TRUE(pageTexts(w).contains("= 233678000000"));  // the check's result, without a second label
    // 233678000000 is 0.85 x 2 to the 38: past a six-bit exponent, so neither register holds it.
    EXPECT_EQ(digitsOnRow(w, 193, 100, 450), "");
    EXPECT_EQ(digitsOnRow(w, 293, 100, 450), "");
    EXPECT_EQ(pageTexts(w).filter("6-bit exponent (-32 to 31).").size(), 2);
  }
}

TEST_F(BinaryArithmeticTest, TypedValuesReworkThePage) {
  struct Case {
    const char* name;
    int subTopic;
    QStringList typed;
    QStringList shown;
  };
  const Case cases[] = {
      // The twelve bits written only begin a fraction that runs on: "..." says so.
      {"FractionNeverEnds", 0, {"0.1"}, {"Fractional part = 0.000110011001..."}},
      {"BelowOnePositive", 1, {"-0.75"}, {"Integer part = 0", "0.11", "1.00"}},
      {"TinyValueSplitFromItsDigits",
       0,
       {"0.000015"},
       {"Decimal Value = 0.000015", "Integer part = 0", "Fractional part = 0.000000000000..."}},
      // A value below 1 is written as typed, its 0 before the point ("-.5" before).
      {"BelowOneAsTyped", 0, {"-0.5"}, {"Decimal Value = -0.5", "0.1"}},
      {"OnesComplementBelowOneAsTyped", 1, {"-0.5"}, {"Decimal Number = -0.5", "0.1", "1.0"}},
      // The rows of a fraction that runs on only begin the number, as its fractional part does.
      {"EquivalentRunsOn",
       0,
       {"-127.999"},
       {"Fractional part = 0.111111111011...", "1111111.111111111011..."}},
      {"ComplementRunsOn", 1, {"-127.999"}, {"1111111.111111111011...", "0000000.000000000100..."}},
      // Every figure typed (a single's seven wrote 99999.999 as 100000 and split that).
      {"EightFiguresAsTyped",
       0,
       {"99999.999"},
       {"Decimal Value = 99999.999", "Integer part = 11000011010011111"}},
      {"PositiveInteger", 2, {"87"}, {"Integer Number = 87", "(Positive Integer Number)"}},
      // 0 is neither positive nor negative: "(Positive Decimal Number)" called it positive.
      {"ZeroSignAndMagnitude", 0, {"0"}, {"Decimal Value = 0", "(Zero)"}},
      {"ZeroOnesComplement", 1, {"0"}, {"Decimal Number = 0", "(Zero)"}},
      {"ZeroTwosComplement", 2, {"0"}, {"Integer Number = 0", "(Zero)"}},
      {"BcdOfTen", 3, {"10"}, {"Binary Equivalent = 1010", "(10's)", "(1's)", "BCD coded = 0001 0000"}},
      {"AdditionOrderKeptInCheck", 4, {"37", "251"}, {"Decimal Addition 251 + 37", "37", "+ 251"}},
      {"SubtractEqual", 5, {"37", "37"}, {"= 0"}},
      // Typed smaller first, the page works the larger less the smaller and says what was typed.
      {"SubtractLargerFromSmaller",
       5,
       {"5", "200"},
       {"Decimal Subtraction 200 - 5", "= 195",
        "The larger number is written first: 5 - 200 = -(200 - 5) = (-195)."}},
      {"NegativeMantissa", 6, {"-233.678", "9"}, {"Mantissa = -233.678", "= -233678000000"}},
      // Standard form has its mantissa from 1 to below 10, whatever mantissa was typed.
      {"StandardFormOfALargeMantissa",
       6,
       {"233.678", "9"},
       {"Standard form = 2.33678 " + kTimes + " 10", "11"}},
      {"StandardFormOfASmallMantissa", 6, {"-0.05", "3"}, {"Standard form = -5 " + kTimes + " 10", "1"}},
      // The ordinary form is written in its digits, not in exponent form.
      {"SmallOrdinaryForm", 6, {"2.5", "-7"}, {"Ordinary form = 0.00000025"}},
      {"SmallNegativeOrdinaryForm", 6, {"-1.234567", "-12"}, {"Ordinary form = -0.000000000001234567"}},
      {"MantissaBelowOne", 6, {"-0.375", "0"}, {"Mantissa = -0.375", "Ordinary form = -0.375", "= -0.375"}},
      // Every typed figure of the mantissa is kept: seven figures wrote 99.9999999999999 as 100, and
      // its ordinary form "= 100000000000".
      {"FifteenFigureMantissa",
       6,
       {"99.9999999999999", "9"},
       {"Mantissa = 99.9999999999999", "Standard form = 9.99999999999999 " + kTimes + " 10", "10",
        "Ordinary form = 99999999999.9999", "Decimal floating point mantissa = 0.999999999999999",
        "= 99999999999.9999"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryArithmetic& w = open(c.subTopic);
    for (int i = 0; i < c.typed.size(); ++i) type(w, static_cast<int16_t>(i), c.typed[i]);
    for (const QString& s : c.shown) EXPECT_TRUE(pageTexts(w).contains(s)) << s.toStdString();
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

// The registers hold the number in powers of 2: a sign bit and nine binary places of a mantissa
// below 1 (fractional twos complement), and the power of 2 as a six-bit twos complement. Each
// holds the number it says it holds (5.75 was stored as 0100101000 000001, which is 1.15625: the
// decimal exponent taken for a power of 2 and the decimal mantissa cut to two places).
TEST_F(BinaryArithmeticTest, FloatingPointRegistersHoldTheNumberInPowersOfTwo) {
  struct Case {
    const char* name;
    QString mantissa, exponent;
    QString first, normalised;  // mantissa then exponent digits ("": past the exponent's range)
    QString firstHeld, normalisedHeld;
  };
  const Case cases[] = {
      {"FiveAndThreeQuarters", "5.75", "0", "0101110000000011", "0101110000000011", "= 5.75", "= 5.75"},
      {"NegativeInTwosComplement", "-5.75", "0", "1010010000000011", "1010010000000011", "= -5.75",
       "= -5.75"},
      {"NineNeedsAFourthPower", "9", "0", "0100100000000100", "0100100000000100", "= 9", "= 9"},
      // Below 1 the point stays; normalising moves it right past the leading 0s (exponent -3).
      {"ATenthIsCutToNinePlaces", "0.1", "0", "0000110011000000", "0110011001111101", "= 0.099609375",
       "= 0.099853515625"},
      {"TinyHoldsNothingUntilNormalised", "0.05", "-3", "0000000000000000", "0110100011110010", "= 0",
       "= 4.99486923217773 × 10⁻⁵"},  // the program's exponent form, not the C library's "e-05"
      {"PastTheExponentsRange", "1", "-12", "0000000000000000", "", "= 0", ""},
      {"Zero", "0", "0", "0000000000000000", "0000000000000000", "= 0", "= 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryArithmetic& w = open(6);
    type(w, 0, c.mantissa);
    type(w, 1, c.exponent);
    EXPECT_EQ(digitsOnRow(w, 193, 100, 450), c.first);
    EXPECT_EQ(digitsOnRow(w, 293, 100, 450), c.normalised);
    const QStringList held = pageTexts(w).filter(QRegularExpression("^= "));
    EXPECT_TRUE(held.contains(c.firstHeld)) << held.join(" | ").toStdString();
    if (c.normalised.isEmpty())
      EXPECT_EQ(pageTexts(w).filter("6-bit exponent (-32 to 31).").size(), 1);
    else
      EXPECT_TRUE(held.contains(c.normalisedHeld)) << held.join(" | ").toStdString();
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Picture1->picture()));
  }
}

TEST_F(BinaryArithmeticTest, LimitsHoldTheValuesWithTheirMessages) {
  struct Case {
    const char* name;
    int subTopic;
    int16_t index;
    QString typed;
    bool enter;  // past the keys
    double expected;
    QString message;  // empty: no box
  };
  const Case cases[] = {
      {"NegativeKeepsSign", 2, 0, "-300", false, -255, "has been restricted to"},
      // A negative the keys refuse, put past them, is refused with the box's message, the value in
      // use kept (a BCD number was taken as its size without a word).
      {"BcdNegativeRefused", 3, 0, "-5", true, 45679, "cannot be negative"},
      {"BcdTooLarge", 3, 0, "123456", false, 99999, "has been restricted to"},
      {"ZeroRaisedToOne", 4, 0, "0", false, 1, "must be greater than"},
      {"AdditionToThousand", 4, 1, "1500", false, 1000, "has been restricted to"},
      {"AdditionNegativeRefused", 4, 0, "-5", true, 251, "cannot be negative"},
      {"SubtractionNegativeRefused", 5, 1, "-300", true, 37, "cannot be negative"},
      {"SubtractionByteField", 5, 0, "300", false, 255, "has been restricted to"},
      {"ExponentTwelve", 6, 1, "-20", false, -12, "has been restricted to"},
      {"HugeMantissa", 6, 0, "1E30", true, 9999999, "has been restricted to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryArithmetic& w = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    if (c.enter)
      zv::test::EnterValue(w, c.index, c.typed);
    else
      type(w, c.index, c.typed);
    double got = 0;
    switch (c.subTopic) {
      case 2:
        got = w.SignedInteger;
        break;
      case 3:
        got = w.BcdNumber;
        break;
      case 6:
        got = c.index ? w.ExponentValue : w.MantissaValue;
        break;
      default:
        got = c.index ? w.SecondNumber : w.FirstNumber;
    }
    EXPECT_EQ(got, c.expected);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_TRUE(boxes.calls()[0].text.contains(c.message)) << boxes.calls()[0].text.toStdString();
      EXPECT_EQ(w.InputLabel(c.index).caption(), zv::ValueText(c.expected));  // the value in use
    }
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

// The operands are whole numbers: a long decimal put past the keys is worked, labelled and checked
// as the whole number (a half to even) whose binary digits the page writes, and the
// complement's label with its value ends clear of the complement's digits.
TEST_F(BinaryArithmeticTest, DecimalOperandsAreWorkedAsTheirWholeNumbers) {
  struct Case {
    const char* name;
    int subTopic;
    QString first, second;
    QString firstLabel, secondLabel;
    QStringList shown;
    double resultRow;  // the row of the sum or difference
    QString result;
  };
  const Case cases[] = {
      {"SubtractionOfEqualLongDecimals",
       5,
       "98.7654321",
       "98.7654321",
       "99",
       "99",
       {"Decimal Subtraction 99 - 99", "Binary. (99)", "2's Complement. (99)", "= 0"},
       225,
       "00000000"},
      {"SubtractionHalfToEven",
       5,
       "200.5",
       "12.5",
       "200",
       "12",
       {"Decimal Subtraction 200 - 12", "= 188"},
       225,
       "10111100"},
      {"AdditionChecksTheWholeNumbers", 4, "98.7654321", "12.5", "99", "12", {"+ 12", "111"}, 170, "1101111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryArithmetic& w = open(c.subTopic);
    zv::test::EnterValue(w, 0, c.first);
    zv::test::EnterValue(w, 1, c.second);
    EXPECT_EQ(w.InputLabel(0).caption(), c.firstLabel);
    EXPECT_EQ(w.InputLabel(1).caption(), c.secondLabel);
    for (const QString& s : c.shown) EXPECT_TRUE(pageTexts(w).contains(s)) << s.toStdString();
    EXPECT_EQ(digitsOnRow(w, c.resultRow, 200, 300), c.result);
    EXPECT_TRUE(zv::test::NoTextContains(pageTexts(w), {"98.7", ".5"}));
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
    if (c.subTopic != 5) continue;
    // Each operand's label on the second block ends left of the first digit of its row.
    const std::vector<DrawCall> texts = w.Picture1->picture().calls(DrawKind::Text);
    for (const auto& [label, y] : {std::pair<QString, double>{"Binary.", 135}, {"2's Complement.", 150}}) {
      const QString& start = label;
      const auto text = std::find_if(texts.begin(), texts.end(),
                                     [&start](const DrawCall& t) { return t.text.startsWith(start); });
      ASSERT_NE(text, texts.end()) << label.toStdString();
      double firstDigit = 1e9;
      for (const DrawCall& t : texts)
        if (t.text.size() == 1 && std::abs(t.y - y * 1.28) < 0.6) firstDigit = std::min(firstDigit, t.x);
      EXPECT_LT(text->x2, firstDigit) << label.toStdString();
    }
  }
}

TEST_F(BinaryArithmeticTest, NotesFollowTheSubTopic) {
  BinaryArithmetic& w = open(0);
  w.TheoryButton();
  EXPECT_TRUE(zv::TheoryText1.startsWith(QStringLiteral("Decimal numbers use \u00B1 signs")));
  open(6).TheoryButton();
  EXPECT_TRUE(zv::TheoryText4.startsWith(QStringLiteral("Follow the process through")));
}

// Read aloud, each row of the twos complement names itself and then its bits (the names were read
// as a column before the bits), and the BCD table's rows are not read into the working beside them
// ("Binary Equivalent = 1011001001101111 1 0001").
TEST_F(BinaryArithmeticTest, RowsAreReadWithTheirNames) {
  const QStringList twos = zv::PageLines(open(2).Picture1->picture());
  EXPECT_TRUE(zv::test::InOrder(
      twos, {"Sign and Magnitude 1 01010111", "1's Complement 1 10101000", "Ignore sign bit 10101000",
             "Add 1 1", "2's Complement 10101001 Sum of above two rows.", "Restore sign bit 1 10101001",
             "2's Complement Number 1 10101001"}))
      << twos.join('\n').toStdString();
  const QStringList bcd = zv::PageLines(open(3).Picture1->picture());
  EXPECT_TRUE(zv::test::InOrder(bcd, {"Binary Equivalent = 1011001001101111"}))
      << bcd.join('\n').toStdString();
  EXPECT_TRUE(zv::test::InOrder(bcd, {"0 0000", "1 0001", "2 0010", "3 0011", "9 1001", "15 1111"}));
  // The mantissa's comma straight after it: 0.12345 was read "0.12345 , exponent".
  BinaryArithmetic& floating = open(6);
  type(floating, 0, "12.345");
  type(floating, 1, "0");
  const QStringList lines = zv::PageLines(floating.Picture1->picture());
  EXPECT_TRUE(zv::test::InOrder(lines, {"Decimal floating point mantissa = 0.12345, exponent = 2"}))
      << lines.join('\n').toStdString();
}

// Pages read as the program lays them out: the page probe's reading in a clean world.
class BinaryArithmeticReadingTest : public zv::test::WorldTest {};

// A short operand's digits stand far right of its name: they were read after both names.
TEST_F(BinaryArithmeticReadingTest, ShortOperandsAreReadWithTheirNames) {
  for (const auto& [node, digits] : {std::pair{"251", "0001"}, std::pair{"252", "00000001"}}) {
    SCOPED_TRACE(node);
    const QString row = QStringLiteral("Binary (1) ") + digits;
    const QStringList lines = zv::test::ProbeReading({"--node", node, "--type", "0=1", "--type", "1=1"});
    EXPECT_TRUE(zv::test::InOrder(lines, {row, row})) << lines.join('\n').toStdString();
  }
}

}  // namespace
