// The binary-string procedures as tables of named cases.
#include "topics/binary/BinaryStrings.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/DrawState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "support/CaseName.h"
#include "support/OutputPageTest.h"

namespace {

// Checks fixed-width binary text, adding one, bit inversion, column addition, base conversion
// rules, digit grouping and the drawing of bits, each against results worked out beforehand. The
// first three run as parameterised suites, where a case's name labels the test instance and its
// other fields are inputs and expected text. The rest loop over local tables, with a trace naming
// the failing row. The string procedures are plain calls on text, while the drawing test inspects
// the text calls recorded on a picture, which has to be cleared between drawings.
struct BinaryTextCase {
  const char* name;
  QString text;
  int16_t bits;
  QString expected;
};

class BinaryTextTest : public ::testing::TestWithParam<BinaryTextCase> {};

TEST_P(BinaryTextTest, GivesTheField) {
  const BinaryTextCase& c = GetParam();
  EXPECT_EQ(zv::BinaryText(c.text, c.bits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, BinaryTextTest,
    ::testing::Values(
        BinaryTextCase{"Five", "5", 8, "00000101"}, BinaryTextCase{"SignDropped", "-5", 8, "00000101"},
        BinaryTextCase{"HighDigitsCut", "300", 8, "00101100"},
        BinaryTextCase{"HalfToEven", "12.5", 5, "01100"}, BinaryTextCase{"HalfToEvenUp", "3.5", 4, "0100"},
        BinaryTextCase{"NoLeadingNumber", "abc", 4, "0000"},
        BinaryTextCase{"LeadingNumberOnly", "6 apples", 4, "0110"}, BinaryTextCase{"Zero", "0", 5, "00000"},
        BinaryTextCase{"FullField", "31", 5, "11111"}, BinaryTextCase{"SixthDigitCut", "32", 5, "00000"},
        BinaryTextCase{"Largest32Bit", "2147483647", 32, QString(1, '0') + QString(31, '1')},
        BinaryTextCase{"Beyond32Bit", "2147483648", 8, "00000000"},
        BinaryTextCase{"BeyondDouble", "1E999", 4, "0000"}, BinaryTextCase{"WidthZero", "5", 0, ""},
        BinaryTextCase{"WidthNegative", "5", -3, ""}),
    zv::test::CaseName());

// Serves both the add-one and the inversion suites; expected is the text after the procedure has
// changed it in place.
struct DigitsCase {
  const char* name;
  QString digits;
  QString expected;
};

class AddBinaryStringsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(AddBinaryStringsTest, AddsOne) {
  // The procedure overwrites its argument, so it needs a copy; the parameter itself is const.
  QString digits = GetParam().digits;
  zv::AddBinaryStrings(digits);
  EXPECT_EQ(digits, GetParam().expected);
  // The second name is the same operation.
  QString again = GetParam().digits;
  // Starts from a fresh copy, because the first string already holds the incremented value.
  zv::AddBinaryStrings2(again);
  EXPECT_EQ(again, GetParam().expected);
}

// A carry out of the first digit lengthens the text: 11111111 (255) becomes the nine digits
// 100000000 (256). Otherwise the width stays, leading zeros included, and empty text stays empty
// instead of becoming 1.
INSTANTIATE_TEST_SUITE_P(Procedures, AddBinaryStringsTest,
                         ::testing::Values(DigitsCase{"LastDigitZero", "11011010", "11011011"},
                                           DigitsCase{"CarryRipples", "00100111", "00101000"},
                                           DigitsCase{"CarryOutWidens", "11111111", "100000000"},
                                           DigitsCase{"FourOnes", "1111", "10000"},
                                           DigitsCase{"KeepsWidth", "0111", "1000"},
                                           DigitsCase{"SingleOne", "1", "10"}, DigitsCase{"Empty", "", ""}),
                         zv::test::CaseName());

class InvertBitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(InvertBitsTest, ComplementsEveryCharacter) {
  QString digits = GetParam().digits;
  zv::InvertBits(digits);
  EXPECT_EQ(digits, GetParam().expected);
}

// A blank is turned into 1 just as a 0 is, so "1 0" gives 011.
INSTANTIATE_TEST_SUITE_P(Procedures, InvertBitsTest,
                         ::testing::Values(DigitsCase{"Byte", "00101011", "11010100"},
                                           DigitsCase{"BlankBecomesOne", "1 0", "011"},
                                           DigitsCase{"Empty", "", ""}),
                         zv::test::CaseName());

// The column table: every combination of the two digits and the carry.
TEST(BinaryColumns, AddColumnFollowsTheTable) {
  struct Row {
    char upper, lower;
    bool carryIn;
    char digit;
    bool carryOut;
  };
  // The digit is the parity of the three inputs and the carry is set when at least two of them are
  // 1: 1 + 1 + carry is 3, so digit 1 and carry 1.
  const Row rows[] = {{'0', '0', false, '0', false}, {'0', '0', true, '1', false},
                      {'0', '1', false, '1', false}, {'0', '1', true, '0', true},
                      {'1', '0', false, '1', false}, {'1', '0', true, '0', true},
                      {'1', '1', false, '0', true},  {'1', '1', true, '1', true}};
  for (const Row& r : rows) {
    // The extra parentheses keep the commas inside the braces from splitting the macro argument. A
    // trace reads like "01c", with a dash when no carry comes in.
    SCOPED_TRACE((std::string{r.upper, r.lower, r.carryIn ? 'c' : '-'}));
    const zv::ColumnSum sum = zv::AddColumn(QLatin1Char(r.upper), QLatin1Char(r.lower), r.carryIn);
    EXPECT_EQ(sum.digit, QLatin1Char(r.digit));
    EXPECT_EQ(sum.carry, r.carryOut);
  }
}

TEST(BinaryColumns, AddColumnsKeepsTheCarryUnderEachColumn) {
  struct Case {
    QString upper, lower, sum, carries;
    bool carryOut;
  };
  // Each carry is written under the column that produced it, not the one that receives it: 0001 +
  // 0001 has carries 0001. The sum keeps the padded width and the final carry is reported apart,
  // so 251 + 37 = 288 shows 00100000 (32) with carryOut true for the missing 256.
  const Case cases[] = {
      {"11111011", "00100101", "00100000", "11111111", true},          // 251 + 37
      {"11111011", "11011011", "11010110", "11111011", true},          // 251 + twos complement of 37
      {"11001", "01000", "00001", "11000", true},                      // 25 + 8
      {"0001", "0001", "0010", "0001", false},                         // 1 + 1
      {"1111101000", "1111101000", "1111010000", "1111101000", true},  // 1000 + 1000
      {"101", "1", "110", "001", false},                               // padded to equal length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.upper + "+" + c.lower).toStdString());
    const zv::ColumnAddition added = zv::AddColumns(c.upper, c.lower);
    EXPECT_EQ(added.sum, c.sum);
    EXPECT_EQ(added.carries, c.carries);
    EXPECT_EQ(added.carryOut, c.carryOut);
  }
}

TEST(BinaryRules, HalvingRule) {
  struct Case {
    double value;
    QString digits;
  };
  // Zero still gives one digit, and the sign is ignored. 1e10 takes 34 digits, more than a 32-bit
  // integer could hold.
  const Case cases[] = {{0, "0"},
                        {1, "1"},
                        {56, "111000"},
                        {87, "1010111"},
                        {45679, "1011001001101111"},
                        {99999, "11000011010011111"},
                        {-5, "101"},
                        {1e10, "1001010100000010111110010000000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(zv::HalvingDigits(c.value), c.digits);
  }
}

TEST(BinaryRules, DoublingRule) {
  struct Case {
    double value;
    int maxDigits;
    QString digits;
  };
  // Doubling 0.125 gives 0.25, 0.5, 1.0, whose whole parts spell 001; it ends once no fraction is
  // left, so 3.0 gives nothing. Digits past the limit are cut, not rounded: 0.1 x 4096 is 409.6,
  // and the twelve digits spell 409.
  const Case cases[] = {
      {0.125, 12, "001"}, {0.75, 12, "11"},  {0.1, 12, "000110011001"},  {0.5, 12, "1"},        {0.0, 12, ""},
      {3.0, 12, ""},      {0.479, 3, "011"}, {0.48, 12, "011110101110"}, {0.05, 9, "000011001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(zv::DoublingDigits(c.value, c.maxDigits), c.digits);
  }
  // Each step holds the fraction and its double.
  const std::vector<zv::DoublingStep> steps = zv::DoublingSteps(0.5, 12);
  // Stops the test here on a wrong size, since the next lines index the first step.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].fraction, 0.5);
  EXPECT_EQ(steps[0].doubled, 1.0);
}

// The expected bits are cut at sixteen places: 0.23 x 65536 is 15073.28, and 0011101011100001 is
// 15073.
TEST(BinaryRules, FractionBitsWorkFromTheShownValue) {
  struct Case {
    double value;
    QString bits;
  };
  // 0.233678 shows as 0.23; 0.999 as 1 (no point); 0.05 keeps three decimals.
  const Case cases[] = {{0.233678, "0011101011100001"}, {0.999, ""}, {0.05, "0000110011001100"}, {0.5, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(zv::FractionBits(c.value), c.bits);
  }
}

TEST(BinaryRules, HexDigitTableAndGroups) {
  const auto& table = zv::HexDigitTable();
  // Each entry is the hex digit followed directly by its four-bit pattern, so the first character
  // is the digit and the rest the bits.
  EXPECT_EQ(table[0], "00000");
  EXPECT_EQ(table[9], "91001");
  EXPECT_EQ(table[10], "A1010");
  EXPECT_EQ(table[15], "F1111");
  struct Case {
    QString bits;
    int size;
    // False pads with zeros on the left, as whole numbers need; true pads on the right, as
    // fractions need. A lone 1 in threes is thus 001 or 100, and the latter reads as 4, since one
    // half is 4/8.
    bool right;
    QString groups, digits;
  };
  const Case cases[] = {{"11001", 3, false, " 011 001", "31"},
                        {"11001", 4, false, " 0001 1001", "19"},
                        {"011110101001", 3, true, " 011 110 101 001", "3651"},
                        {"011110101001", 4, true, " 0111 1010 1001", "7A9"},
                        {"0", 3, false, " 000", "0"},
                        {"1", 3, true, " 100", "4"},
                        {"1", 4, true, " 1000", "8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits.toStdString());
    const zv::BitGroups g = zv::GroupBits(c.bits, c.size, c.right);
    EXPECT_EQ(g.groups, c.groups);
    EXPECT_EQ(g.digits, c.digits);
  }
}

class PrintBitsTest : public zv::test::OutputPageTest {
 protected:
  // Keeps the order of drawing, so a test can tell right-to-left drawing from left-to-right.
  std::vector<double> xs() const {
    std::vector<double> at;
    for (const zv::DrawCall& c : pic.calls(zv::DrawKind::Text)) at.push_back(c.x);
    return at;
  }
};

TEST_F(PrintBitsTest, DrawsFromTheLastDigitInNineUnitColumns) {
  // The last digit lands 8 units left of the given 300, at 292, and each earlier digit 9 further
  // left.
  zv::PrintBits(300, 50, "101", 6);
  EXPECT_EQ(xs(), (std::vector<double>{292, 283, 274}));
  const auto texts = pic.calls(zv::DrawKind::Text);
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_EQ(texts[1].text, "0");
  EXPECT_TRUE(texts[0].bold);
  EXPECT_EQ(texts[0].colour, zv::ColourFromNumber(6));
  // Clears the recorded calls, so the next check sees only the second drawing.
  pic.cls();
  // A shorter text shares the columns; a blank keeps its column and draws nothing.
  zv::PrintBits(300, 50, "1 0", 6);
  // The gap at 283 is the column of the blank.
  EXPECT_EQ(xs(), (std::vector<double>{292, 274}));
  pic.cls();
  zv::PrintBits(300, 50, "", 6);
  EXPECT_TRUE(xs().empty());
}

}  // namespace
