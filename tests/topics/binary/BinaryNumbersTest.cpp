// The BinaryNumbers window driven as a learner drives it: a sub-topic chosen, a value typed in
// the input window, the page and calculations page read back from the draw log.
#include "topics/binary/BinaryNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "framework/PageReading.h"
#include "framework/SharedState.h"

#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "shell/TopicGroups.h"
#include "topics/PageCases.h"
#include "topics/ProbeReading.h"
#include "topics/TopicTestSupport.h"
#include "topics/binary/BaseDigits.h"

namespace {

using zv::BinaryNumbers;
using zv::test::NoNumberFaults;
using zv::test::NoTextContains;

class BinaryNumbersTest : public zv::test::TopicWindowTest<BinaryNumbers> {};

TEST_F(BinaryNumbersTest, ContentsNodesOpenTheSubTopicsWithTheirInputAndToolbar) {
  struct Case {
    QString caption, button, label;
    int16_t flags;
  };
  const Case cases[] = {{"Simple Decimal To Binary.", "Integer <= 255", "125", 7},
                        {"Simple Binary to Decimal.", "Binary Value", "11011011", 7},
                        {"Decimal To Binary.", "Decimal No.", "25.479", 7},
                        {"Binary to Decimal.", "Binary No.", "1101.101", 15},
                        {"Decimal to Octal.", "Decimal No.", "25.479", 7},
                        {"Octal to Decimal.", "Octal No.", " 127.521o", 15},
                        {"Decimal to Hexadecimal.", "Decimal No.", "25.479", 7},
                        {"Hexadecimal to Decimal.", "Hex No.", "AA23.16h", 15}};
  for (int node = 238; node <= 245; ++node) {
    const Case& c = cases[node - 238];
    SCOPED_TRACE(node);
    zv::SubTopic[BinaryNumbers::Slot] = node - 238;
    zv::FormWindow* window = zv::OpenWindow(QStringLiteral("BinaryNumbers"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zv::CallProc1(window));
    auto* w = dynamic_cast<BinaryNumbers*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), "BINARY NUMBERS:   " + c.caption);
    EXPECT_EQ(w->SelectButton(0).text(), c.button);
    EXPECT_EQ(w->InputLabel(0).caption(), c.label);
    EXPECT_FALSE(w->SelectButton(0).isHidden());
    EXPECT_TRUE(w->SelectButton(1).isHidden());
    EXPECT_EQ(zv::ToolbarFlags[BinaryNumbers::Slot], c.flags);
    EXPECT_EQ(calcTexts(*w).isEmpty(), c.flags == 7);
    EXPECT_TRUE(NoNumberFaults(*w));
  }
}

TEST_F(BinaryNumbersTest, DefaultPagesShowTheWorkedResults) {
  struct Case {
    const char* name;
    int subTopic;
    QStringList page, calcPage;
  };
  const Case cases[] = {
      {"DecimalToByte", 0, {"Binary Equivalent = 01111101"}, {}},
      {"ByteToDecimal", 1, {"= 219", "Decimal Equivalent = 219"}, {}},
      // 0.479's bits (as typed, not the 0.48 it rounds to) run on past the twelve the page has room
      // for; the hexadecimal page converts the same number (7A9 is 0111 1010 1001).
      {"DecimalToBinary",
       2,
       {"Decimal Number = 25.479", "Binary Equivalent = 11001", ".011110101001..."},
       {}},
      // A fraction's sum completes the whole number's line ("13" and ".625" read "13.625"); each
      // figure standing alone has its 0 before the point.
      {"BinaryToDecimal",
       3,
       {"Decimal Equivalent = 13", ".625", "Added = 13", "Added = 0.625", "0.5", "0.125"},
       {"Decimal = 13.625", "Fractional part = 0.625", "0.5 +", "0.125"}},
      {"DecimalToOctal", 4, {"Octal Equivalent = 31.3651..."}, {}},
      {"OctalToDecimal",
       5,
       {"Decimal Equivalent = 87", ".658203125", "Added = 87", "Added = 0.658203125", "0.03125"},
       {"Decimal = 87.658203125", "0.015625", "0.001953125"}},
      {"DecimalToHexadecimal", 6, {"Hexadecimal Equivalent = 19.7A9..."}, {}},
      {"HexadecimalToDecimal",
       7,
       {"43555", ".0859375", "2560", "40960", "Added = 43555", "Added = 0.0859375", "0.0625"},
       {"Decimal = 43555.0859375", "0.00390625"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    for (const QString& s : c.page) EXPECT_TRUE(pageTexts(w).contains(s)) << s.toStdString();
    for (const QString& s : c.calcPage) EXPECT_TRUE(calcTexts(w).contains(s)) << s.toStdString();
    EXPECT_TRUE(NoNumberFaults(w));
    // One blank after "=" and before a figure.
    EXPECT_TRUE(NoTextContains(pageTexts(w) + calcTexts(w), {"=  ", "  1", "  0"}));
  }
}

TEST_F(BinaryNumbersTest, TypedValuesReworkThePage) {
  struct Case {
    const char* name;
    int subTopic;
    QString typed;
    QStringList page;
  };
  const Case cases[] = {
      {"Zero", 0, "0", {"Binary Equivalent = 00000000"}},
      {"ShortByte", 1, "101", {"Binary Number = 00000101", "Decimal Equivalent = 5"}},
      {"HalfOnly", 2, "0.5", {"Binary Equivalent = 0", ".1"}},
      {"WholeNumberNoPoint", 4, "25", {"Octal Equivalent = 31"}},
      {"HalfInHex", 6, "0.5", {"Hexadecimal Equivalent = 0.8"}},
      // The equivalent of a fraction whose bits run on is only begun by its digits.
      {"EighthInOctalEnds", 4, "2.125", {"Octal Equivalent = 2.1"}},
      {"TenthInOctalRunsOn", 4, "2.1", {"Octal Equivalent = 2.06..."}},
      // Every decimal typed is converted: cut to eight, 12.3456789012 was worked as 12.3456789,
      // and 0.000000001, written 1 × 10⁻⁹, had the equivalent 0.
      {"OctalOfEveryDecimalTyped", 4, "12.3456789012", {"Decimal Number = 12.3456789012"}},
      {"TinyDecimalInOctal",
       4,
       "0.000000001",
       {"Decimal Number = 0.000000001", "Octal Equivalent = 0.0000000001..."}},
      {"TinyDecimalInHex", 6, "0.000000001", {"Hexadecimal Equivalent = 0.00000004..."}},
      {"SevenDigitsTaken", 3, "1111.111", {"Binary Number = 1111.111", "Added = 0.875"}},
      {"TinyBinaryFromDigits", 3, ".00001", {"Binary Number = .00001", "Added = 0.03125"}},
      {"OctalBelowOne", 5, ".5", {"Octal Number = .5", ".625"}},
      {"LowerCaseLetterCountsZero", 7, "A.1", {"10", ".0625"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    type(w, 0, c.typed);
    for (const QString& s : c.page) EXPECT_TRUE(pageTexts(w).contains(s)) << s.toStdString();
    EXPECT_TRUE(NoNumberFaults(w));
  }
}

TEST_F(BinaryNumbersTest, LimitsAndCuts) {
  {
    BinaryNumbers& w = open(0);
    zv::MessageBoxRecorder boxes;
    type(w, 0, "300");
    EXPECT_EQ(w.IntegerValue, 255);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    // Past the keys a fraction is cut to the whole part.
    zv::test::EnterValue(w, 0, "12.9");
    EXPECT_EQ(w.IntegerValue, 12);
    EXPECT_TRUE(pageTexts(w).contains("Decimal Number = 12"));
  }
  {
    BinaryNumbers& w = open(1);
    zv::MessageBoxRecorder boxes;
    type(w, 0, "111111111");
    EXPECT_EQ(w.ByteDigits, "11111111");
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(pageTexts(w).contains("Decimal Equivalent = 255"));
  }
  {
    BinaryNumbers& w = open(3);
    zv::MessageBoxRecorder boxes;
    type(w, 0, "11111111");
    EXPECT_EQ(w.MixedBinaryValue, 1111111.0);
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(pageTexts(w).contains("Decimal Equivalent = 127"));
  }
  {
    // Eight digits: worked as seven, binary 11111.111 gave 31.75 (it is 31.875) and octal
    // 7.7777777 read 7.777778, an 8 among its digits. Refused, the value before it kept.
    struct Case {
      const char* name;
      int subTopic;
      QString typed, label, page;
      double BinaryNumbers::*value;
      double kept;
      QString worked;
    };
    const Case cases[] = {
        {"Binary", 3, "11111.111", "1101.101", "Binary Number = 1101.101", &BinaryNumbers::MixedBinaryValue,
         1101.101, "11111.11"},
        {"Octal", 5, "7.7777777", " 127.521o", "Octal Number = 127.521", &BinaryNumbers::OctalValue, 127.521,
         "7.777778"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      BinaryNumbers& w = open(c.subTopic);
      zv::MessageBoxRecorder boxes;
      type(w, 0, c.typed);
      EXPECT_EQ(w.*c.value, c.kept);
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(w.InputLabel(0).caption(), c.label);
      EXPECT_TRUE(pageTexts(w).contains(c.page));
      EXPECT_TRUE(NoTextContains(pageTexts(w), {c.worked}));
    }
  }
  {
    BinaryNumbers& w = open(5);
    zv::MessageBoxRecorder boxes;
    // Past 1000000 the value is held there and told (it was held silently).
    type(w, 0, "2000000");
    EXPECT_EQ(w.OctalValue, 1000000.0);
    EXPECT_EQ(w.InputLabel(0).caption(), " 1000000o");
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to  1000000o");
    type(w, 0, "1000000");
    EXPECT_EQ(w.OctalValue, 1000000.0);
    EXPECT_EQ(boxes.calls().size(), 1u);
    // Forty digits, past a single's range: held at the same limit, told once, and the label and
    // the page show the value in use, not 3.402823E+38.
    type(w, 0, QString(40, QLatin1Char('7')));
    EXPECT_EQ(w.OctalValue, 1000000.0);
    EXPECT_EQ(w.InputLabel(0).caption(), " 1000000o");
    EXPECT_EQ(boxes.calls().size(), 2u);
    EXPECT_TRUE(pageTexts(w).contains("Octal Number = 1000000"));
    EXPECT_TRUE(NoTextContains(pageTexts(w), {"E+38"}));
  }
  {
    // The page works every character typed, up to fifteen and three after the point; past them
    // the learner is told what is kept, and the box shows it.
    BinaryNumbers& w = open(7);
    zv::MessageBoxRecorder boxes;
    const auto decimalLine = [&w] {
      for (const QString& t : calcTexts(w))
        if (t.startsWith("Decimal = ")) return t;
      return QString();
    };
    type(w, 0, "12345.6");
    EXPECT_EQ(w.HexNumber, "12345.6");
    EXPECT_EQ(w.InputLabel(0).caption(), "12345.6h");
    EXPECT_EQ(decimalLine(), "Decimal = 74565.375");
    EXPECT_TRUE(boxes.calls().empty());
    struct Cut {
      const char* typed;
      const char* kept;
      const char* decimal;
    };
    for (const Cut& c : {Cut{"1.23456789ABCDE", "1.234", "Decimal = 1.1376953125"},
                         Cut{"1234567.89ABCDEF", "1234567.89A", "Decimal = 19088743.53759765625"}}) {
      SCOPED_TRACE(c.typed);
      zv::MessageBoxRecorder cut;
      type(w, 0, c.typed);
      EXPECT_EQ(w.HexNumber, c.kept);
      EXPECT_EQ(w.InputLabel(0).caption(), QString(c.kept) + "h");
      ASSERT_EQ(cut.calls().size(), 1u);
      EXPECT_EQ(cut.calls()[0].title, "Input range limited.");
      EXPECT_TRUE(cut.calls()[0].text.endsWith(QString(c.kept) + "h"));
      EXPECT_EQ(decimalLine(), c.decimal);
    }
    EXPECT_TRUE(NoNumberFaults(w));
  }
  // Choosing the sub-topic again restores the defaults.
  EXPECT_EQ(open(7).HexNumber, "AA23.16");
}

// A long decimal's fraction lines (up to 27 bits in seven groups of four) stand beside the rows
// of the hexadecimal table: each ends clear of the table, the digits are those of the fraction's
// leading bits (worked by exact arithmetic), and at the default the lines keep their size.
TEST_F(BinaryNumbersTest, DecimalToHexadecimalFractionLinesClearTheTable) {
  struct Case {
    const char* typed;
    const char* equivalent;
    const char* string;  // the "Hexadecimal string" line
  };
  const Case cases[] = {
      {"25.479", "Hexadecimal Equivalent = 19.7A9...", "Hexadecimal string = 0001 1001.0111 1010 1001..."},
      {"98.7654321", "Hexadecimal Equivalent = 62.C3F35B...",
       "Hexadecimal string = 0110 0010.1100 0011 1111 0011 0101 1011..."},
      // The last group is the fraction's own bits where they run on: 0.12345678 is 0.1F9ADD1...,
      // and a group padded with 0s wrote its last digit 0.
      {"999.12345678", "Hexadecimal Equivalent = 3E7.1F9ADD1...",
       "Hexadecimal string = 0011 1110 0111.0001 1111 1001 1010 1101 1101 0001..."},
      {"0.01234568", "Hexadecimal Equivalent = 0.0329162...",
       "Hexadecimal string = 0000.0000 0011 0010 1001 0001 0110 0010..."},
      // 0.1 is 0.1999... in hexadecimal: six bits padded to eight wrote 0.18...
      {"0.1", "Hexadecimal Equivalent = 0.19...", "Hexadecimal string = 0000.0001 1001..."},
      {"25.47", "Hexadecimal Equivalent = 19.785...", "Hexadecimal string = 0001 1001.0111 1000 0101..."},
  };
  BinaryNumbers& w = open(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(w, 0, c.typed);
    EXPECT_TRUE(pageTexts(w).contains(c.equivalent)) << pageTexts(w).join('|').toStdString();
    EXPECT_TRUE(pageTexts(w).contains(c.string));
    const zv::Picture& page = w.Picture1->picture();
    EXPECT_TRUE(zv::test::Fits(page));
    // The table's texts start at x 445 (the page's x, OriginX 60 on); the working's lines left
    // of it end 10 units before it.
    std::vector<zv::DrawCall> table, working;
    for (const zv::DrawCall& t : page.calls(zv::DrawKind::Text))
      (t.x - 60 >= 440 ? table : working).push_back(t);
    ASSERT_FALSE(table.empty());
    const double tableLeft =
        std::min_element(table.begin(), table.end(), [](const zv::DrawCall& a, const zv::DrawCall& b) {
          return a.x < b.x;
        })->x;
    for (const zv::DrawCall& t : working)
      if (t.y < 200 * 1.28) {
        EXPECT_LE(std::max(t.x, t.x2), tableLeft - 10) << t.text.toStdString();
      }
  }
  // At the default every line of the working is drawn at one size.
  type(w, 0, "25.479");
  const zv::DrawCall integer = textCall(w, "Integer Binary = 11001");
  for (const QString& line : {QStringLiteral("Fractional Binary = 0.011110101001..."),
                              QStringLiteral("Hexadecimal string = 0001 1001.0111 1010 1001...")})
    EXPECT_EQ(textCall(w, line).fontSize, integer.fontSize) << line.toStdString();
}

// A fraction whose bits run on past those written ends each of its lines in "...": the figures
// only begin it (0.479 in octal is 0.36517...); one that ends there (0.5 is 0.4) does not. Each
// fraction line has its point, as the hexadecimal page's do ("Fractional Binary = 1" for 0.5).
TEST_F(BinaryNumbersTest, FractionLinesSayWhereTheirDigitsRunOn) {
  struct Case {
    const char* typed;
    QStringList lines;
  };
  const Case cases[] = {
      {"25.479",
       {"Fractional Binary = 0.011110101001...", "Fractional Oct Groups = 0.011 110 101 001...",
        "Octal (fractional part) = 0.3651...", "Octal string = 011 001.011 110 101 001..."}},
      {"25.5",
       {"Fractional Binary = 0.1", "Fractional Oct Groups = 0.100", "Octal (fractional part) = 0.4",
        "Octal Equivalent = 31.4"}},
  };
  BinaryNumbers& w = open(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(w, 0, c.typed);
    for (const QString& line : c.lines)
      EXPECT_TRUE(pageTexts(w).filter(line).size() == 1) << pageTexts(w).join('|').toStdString();
  }
  EXPECT_TRUE(pageTexts(w).filter("...").isEmpty());
  BinaryNumbers& hex = open(6);
  EXPECT_TRUE(pageTexts(hex).contains("Hexadecimal (fractional part) = 0.7A9..."));
}

// Read aloud, each doubling is one line with the binary digit it gives (the digits were read as a
// column after all the doublings), and the number comes before the divisions that take it apart.
TEST_F(BinaryNumbersTest, EachRowIsReadWithItsDigit) {
  const QStringList simple = zv::PageLines(open(0).Picture1->picture());
  EXPECT_TRUE(
      zv::test::InOrder(simple, {"Decimal Number = 125", "125/2 = 62 Remainder 1", "62/2 = 31 Remainder 0",
                                 "1/2 = 0 Remainder 1", "Binary Equivalent = 01111101"}))
      << simple.join('\n').toStdString();
  const QStringList fraction = zv::PageLines(open(2).Picture1->picture());
  EXPECT_TRUE(
      zv::test::InOrder(fraction, {"Decimal Number = 25.479", "25 \u00F7 2 = 12 Remainder 1",
                                   "0.479 \u00D7 2 = 0.958 Binary 0", "0.958 \u00D7 2 = 1.916 Binary 1",
                                   "0.992 \u00D7 2 = 1.984 Binary 1", "Fractional Part = 0.011110101001..."}))
      << fraction.join('\n').toStdString();
}

// A page is read as it is worked: the number first, then each place's row with its digit (the
// lowest and the highest named), then the sums; the calculations a row of the table at a time, a
// power as a power. Read where they stood, the number came among the rows, a fraction's digits
// apart from their terms, 2³ as "23", a long sum on into the table of digits ("... 9 9") and a
// whole hexadecimal number with a point after it.
TEST_F(BinaryNumbersTest, PlacesAreReadRowByRowAfterTheNumber) {
  struct Case {
    const char* name;
    int subTopic;
    QString typed;
    QStringList page, calc;
  };
  const QString x = " \u00D7 ";
  const Case cases[] = {
      {"Byte",
       1,
       "",
       {"Binary Number = 11011011", "LSB 1 1" + x + "1   = 1", "1 1" + x + "2   = 2",
        "MSB 1 1" + x + "128   = 128", "Decimal Equivalent = 219"},
       {}},
      {"DecimalFraction",
       2,
       "",
       {"Decimal Number = 25.479", "Binary Equivalent = 11001.011110101001..."},
       {}},
      {"Binary",
       3,
       "",
       {"Binary Number = 1101.101", "1 1", "1 8", "Added = 13", "(.)", "1 0.5", "0 0", "1 0.125",
        "Added = 0.625", "Decimal Equivalent = 13.625"},
       {"n = 3 2 1 0 (.) -1 -2 -3", "Binary position Weighting = 2^n",
        "2\u00B3 2\u00B2 2\u00B9 2\u2070 2\u207B\u00B9 2\u207B\u00B2 2\u207B\u00B3",
        "8 4 2 1 (.) 0.5 0.25 0.125", "1 1 0 1 (.) 1 0 1", "8 + 4 + 0 + 1 + (.) 0.5 + 0 + 0.125",
        "Decimal = 13.625"}},
      {"Octal",
       5,
       "",
       {"Octal Number = 127.521", "1 64", "2 16", "7 7", "Added = 87", "(.)", "5 0.625",
        "Decimal Equivalent = 87.658203125"},
       {"n 8^n Weighting Input Weighted Octal Nos.", "2 8\u00B2 64 1 64 +",
        "-3 8\u207B\u00B3 0.001953125 1 0.001953125"}},
      {"Hexadecimal",
       7,
       "",
       {"Hexadecimal Number = AA23.16", "A 40960", "3 3", "Added = 43555", "(.)", "1 0.0625", "6 0.0234375",
        "Added = 0.0859375", "Decimal Equivalent = 43555.0859375"},
       {"16\u00B3 16\u00B2 16\u00B9 16\u2070 16\u207B\u00B9 16\u207B\u00B2",
        "40960 + 2560 + 32 + 3 + (.) 0.0625 + 0.0234375"}},
      {"LongWholeHexadecimal",
       7,
       "FFFFFFFFFFFFFFF",
       {"Hexadecimal Number = FFFFFFFFFFFFFFF", "Added = 1152921504606846975",
        "Decimal Equivalent = 1152921504606846975"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    if (!c.typed.isEmpty()) type(w, 0, c.typed);
    const QStringList page = zv::PageLines(w.Picture1->picture());
    EXPECT_EQ(page.value(0), c.page.first());
    EXPECT_TRUE(zv::test::InOrder(page, c.page)) << page.join('\n').toStdString();
    const QStringList calc = zv::PageLines(w.Calcbox->picture());
    EXPECT_TRUE(zv::test::InOrder(calc, c.calc)) << calc.join('\n').toStdString();
  }
}

// Pages read as the program lays them out: the page probe's reading in a clean world.
class BinaryNumbersReadingTest : public zv::test::WorldTest {};

// The octal table beside the working is read apart from it, and the last halving of the decimal
// to binary page apart from the note beside it: a long line ran on into the table's row
// ("Integer Binary = 1111100111 2 2 010") and the last halving into its note ("1 ÷ 2 = 0
// Remainder 1 (Read bottom to top)").
TEST_F(BinaryNumbersReadingTest, TablesAndNotesAreReadApartFromTheWorking) {
  const QStringList octal = zv::test::ProbeReading({"--node", "242", "--type", "0=999.123456789012"});
  EXPECT_TRUE(zv::test::InOrder(octal, {"2 2 010", "Decimal Number = 999.123456789012",
                                        "Integer Binary = 1111100111", "Octal (Integer part) = 1747"}))
      << octal.join('\n').toStdString();
  const QStringList binary = zv::test::ProbeReading({"--node", "240"});
  EXPECT_TRUE(zv::test::InOrder(
      binary, {"1 \u00F7 2 = 0 Remainder 1", "Integer part = 11001", "(Read bottom to top)"}))
      << binary.join('\n').toStdString();
}

// The weighted terms of the calculation page are a sum: a " +" after each but the last.
TEST_F(BinaryNumbersTest, TheLastWeightedTermEndsTheSum) {
  struct Case {
    const char* name;
    int subTopic;
    const char* typed;
    QString last;
  };
  const Case cases[] = {
      {"BinaryFraction", 3, "1101.101", "0.125"},
      {"BinaryWhole", 3, "1101", "1"},
      {"HexadecimalFraction", 7, "AA23.16", "0.0234375"},
      {"HexadecimalWhole", 7, "AA23", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    type(w, 0, c.typed);
    const QStringList calc = calcTexts(w);
    EXPECT_TRUE(calc.contains(c.last)) << calc.join('|').toStdString();
    EXPECT_FALSE(calc.contains(c.last + " +")) << calc.join('|').toStdString();
  }
}

// The integer and fractional results and how each is read stand off the rows of working, which
// read as one line each: a chain read whole once found "3 ÷ 2 = 1 Remainder 1 Integer part = 11001"
// and "0.50 × 2 = 1.00 Binary 1 Fractional Part = 0.1".
TEST_F(BinaryNumbersTest, DecimalToBinaryNotesStandOffItsRowsOfWorking) {
  const zv::test::WholeChainsRead chains;
  BinaryNumbers& w = open(2);
  for (const char* typed : {"25.479", "2", "0.5", "1000", "999.999"}) {
    SCOPED_TRACE(typed);
    type(w, 0, QString::fromLatin1(typed));
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
  }
}

}  // namespace

// A place's weight on the calculation page keeps every whole digit: 8 to the 6th is 262144, not
// the first five digits of it.
TEST_F(BinaryNumbersTest, AWholePlaceWeightKeepsEveryDigit) {
  struct Case {
    const char* name;
    int subTopic;
    QString typed, weight;
  };
  const Case cases[] = {
      {"OctalSixthPlace", 5, "1000000", "262144"},
      {"HexadecimalFifthPlace", 7, "100000", "1048576"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    type(w, 0, c.typed);
    EXPECT_TRUE(calcTexts(w).contains(c.weight)) << calcTexts(w).join('|').toStdString();
  }
}

// A fractional place's weight is written with the digits of the term it makes: 16 to the -2nd
// is 0.00390625 beside the term 0.00244140625 of A x 16^-3, not its first five characters.
TEST_F(BinaryNumbersTest, AFractionalHexadecimalWeightKeepsEveryDigit) {
  BinaryNumbers& w = open(7);
  type(w, 0, "AA23.16A");
  for (const int place : {1, 2, 3}) {
    const QString weight = zv::PlainDigits(std::pow(16.0, -place), false).trimmed();
    EXPECT_TRUE(calcTexts(w).contains(weight)) << weight.toStdString();
  }
  EXPECT_FALSE(calcTexts(w).contains(".0039"));
}

// The octal and binary calculation pages write a fraction's weights and terms with every digit,
// as the hexadecimal page does, so that the terms written add to the fractional part written
// (7.7777 octal wrote 0.875 + 0.109 + 0.014 + 0.002 beside a fractional part of 0.999755859375).
TEST_F(BinaryNumbersTest, FractionalWeightsAndTermsKeepEveryDigit) {
  struct Case {
    const char* name;
    int subTopic;
    QString typed;
    QStringList shown, rounded;
  };
  const Case cases[] = {
      {"Octal",
       5,
       "7.7777",
       {".125", ".015625", ".001953125", ".000244140625", ".875 +", ".109375 +", ".013671875 +",
        ".001708984375", "Fractional part = 0.999755859375"},
       {".0156", ".002", "0.109 +", "0.014 +", "0.002 +"}},
      {"Binary",
       3,
       "1.111111",
       {".5", ".25", ".125", ".0625", ".03125", ".015625", "Fractional part = 0.984375"},
       {".01562", ".0156 +"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryNumbers& w = open(c.subTopic);
    type(w, 0, c.typed);
    const QStringList calc = calcTexts(w);
    for (const QString& text : c.shown)
      EXPECT_TRUE(calc.join('|').contains(text)) << text.toStdString() << "\n"
                                                 << calc.join('|').toStdString();
    for (const QString& text : c.rounded) EXPECT_FALSE(calc.contains(text)) << text.toStdString();
    EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
  }
}

// Every hexadecimal number the input takes, 1 to 15 digits with and without a point, stands on
// both pages clear of itself, every weight and sum with all its digits.
TEST_F(BinaryNumbersTest, EveryHexadecimalLengthFitsWithExactWeights) {
  BinaryNumbers& w = open(7);
  for (int digits = 1; digits <= 15; ++digits) {
    for (const QString& typed : {QStringLiteral("9") + QString(digits - 1, QLatin1Char('F')),
                                 (QString(digits, QLatin1Char('A')) + ".F1C").left(15)}) {
      SCOPED_TRACE(typed.toStdString());
      type(w, 0, typed);
      EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
      EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
      EXPECT_TRUE(NoNumberFaults(w));
    }
  }
  type(w, 0, "9FFFFFFFFFFFFFF");
  EXPECT_TRUE(pageTexts(w).contains("648518346341351424"));  // 9 x 16^14
  EXPECT_TRUE(pageTexts(w).contains("720575940379279359"));
  EXPECT_TRUE(calcTexts(w).contains("72057594037927936"));  // 16^14
  EXPECT_TRUE(calcTexts(w).contains("648518346341351424 +"));
  EXPECT_TRUE(calcTexts(w).contains("Decimal = 720575940379279359"));
  EXPECT_TRUE(NoTextContains(pageTexts(w) + calcTexts(w), {"E+"}));
}
