// The second algebra window: the four pages of multiplying and dividing terms, their results on
// the page and on the calculations page, and the values the learner may type.
#include <gtest/gtest.h>

#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/Algebra2.h"

namespace {

using zv::Algebra2;

class Algebra2Test : public zv::test::TopicWindowTest<Algebra2> {
 protected:
  // The result texts ("= ..." ending a page) on the page and on the calculations page.
  static bool showsResult(Algebra2& w, const QString& result) {
    return pageTexts(w).contains(result) && calcTexts(w).contains(result);
  }
};

TEST_F(Algebra2Test, EachPageShowsItsResultOnBothPages) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString page, result;
    int calcHeight;
  };
  const Case cases[] = {
      {"multiplication", 0, "Algebra Multiplication.", "= (-3072)", 148},
      {"division", 1, "Algebra Division.", "= 16", 148},
      {"multiplication and division", 2, "Algebra Multiplication and Division.", "= 3.60", 148},
      {"further division", 3, "Further Algebra Division.", "≈ 0.11", 167},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra2& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), "ALGEBRA 2:   " + c.page);
    EXPECT_EQ(zv::ToolbarFlags[Algebra2::Slot], 15);
    if (c.subTopic < 3)
      zv::test::ExpectInputPairs(w, {"Variable a", "Variable b", "Variable c"}, {"2", "4", "6"},
                                 {"Decimal No.", "Decimal No.", "Decimal No."});
    else
      zv::test::ExpectInputPairs(w, {"Variable a", "Variable b"}, {"2", "4"}, {"Decimal No.", "Decimal No."});
    EXPECT_TRUE(showsResult(w, c.result));
    EXPECT_EQ(w.Calcbox->picture().scaleHeight(), c.calcHeight);
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(Algebra2Test, DivisionWorksItsCalculationsFromTheShownValues) {
  Algebra2& w = open(1);
  type(w, 0, "2.345");
  EXPECT_TRUE(pageTexts(w).contains("= 18.76"));
  EXPECT_TRUE(calcTexts(w).contains("= 18.76"));  // from the 2.345 written as typed
  // A bracketed negative reads back as the negative it shows.
  type(w, 0, "3");
  type(w, 1, "-4");
  EXPECT_TRUE(showsResult(w, "= (-24)"));
  // Every opening restores 2, 4 and 6.
  Algebra2& again = open(0);
  EXPECT_DOUBLE_EQ(again.a, 2);
  EXPECT_DOUBLE_EQ(again.b, 4);
}

TEST_F(Algebra2Test, TypedValuesEnterTheTemplatesAndResults) {
  Algebra2& w = open(0);
  type(w, 0, "-1");
  EXPECT_TRUE(showsResult(w, "= 1536"));
  type(w, 2, "-3");
  EXPECT_TRUE(
      calcTexts(w).contains(QStringLiteral("= (8 \u00D7 (-1)) \u00D7 (4 \u00D7 4) \u00D7 (-2 \u00D7 (-3))")));

  // Third decimals as typed: "-64 × 1.13 × 2.13 × 3.13 = (-478.13)" held for no figure it wrote;
  // the product, -478.125, is rounded.
  Algebra2& thirds = open(0);
  type(thirds, 0, "1.125");
  type(thirds, 1, "2.125");
  type(thirds, 2, "3.125");
  EXPECT_TRUE(
      zv::test::InOrder(calcTexts(thirds), {"= -64 \u00D7 1.125 \u00D7 2.125 \u00D7 3.125", "≈ (-478.13)"}));
  EXPECT_TRUE(pageTexts(thirds).contains("Variable a = 1.125"));

  Algebra2& squared = open(2);
  type(squared, 0, "-3");
  EXPECT_TRUE(showsResult(squared, "= 8.10"));
  EXPECT_TRUE(calcTexts(squared).contains(QStringLiteral("9 \u00D7 (-3)\u00B2")));

  Algebra2& further = open(3);
  type(further, 0, "10");
  type(further, 1, "10");
  EXPECT_TRUE(showsResult(further, "≈ 0.009"));  // 2 ÷ 225
}

// A product of typed values is "=" only where its figure is the exact product: a double's digits
// held 2 × 99999.999 × (-99999.999), -19999999600.000004, as the -19999999600 written with "=".
TEST_F(Algebra2Test, AProductOfLongValuesIsEqualOnlyToItsExactFigure) {
  struct Case {
    const char* name;
    int32_t subTopic;
    const char *a, *b, *result;
  };
  const Case cases[] = {
      {"division rounds", 1, "99999.999", "-99999.999", "≈ (-19999999600)"},
      {"division exact", 1, "99999.5", "-99999.5", "= (-19999800000.50)"},
      {"squared rounds", 2, "99999.999", "1", "≈ 8999999820"},
      {"squared exact", 2, "99999", "1", "= 8999820000.90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra2& w = open(c.subTopic);
    type(w, 0, c.a);
    type(w, 1, c.b);
    EXPECT_TRUE(showsResult(w, QString::fromUtf8(c.result))) << pageTexts(w).join(" | ").toStdString();
  }
}

// A letter of 0 puts 0 under the division: no value, and the page says so on both pages in place
// of the result (Algebra Division at 0, 0, 0 wrote 0 / 0 "= 0"; the other two were blank).
TEST_F(Algebra2Test, AZeroDivisorIsSaidInWordsInPlaceOfTheResult) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<int16_t> zeros;
    QString words, oldResult;
  };
  const QString none = QStringLiteral("= none: %1 is 0, and a division by 0 has no value.");
  const Case cases[] = {
      {"division at 0, 0, 0", 1, {0, 1, 2}, none.arg("abc"), "= 0"},
      {"division with c 0", 1, {2}, none.arg("abc"), "= 16"},
      {"multiplication and division with b 0", 2, {1}, "= none, a division by 0.", "= 3.60"},
      {"further division with a 0", 3, {0}, "= none, a division by 0.", "= 0.11"},
      {"further division with b 0", 3, {1}, "= none, a division by 0.", "= 0.11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra2& w = open(c.subTopic);
    for (int16_t index : c.zeros) type(w, index, "0");
    EXPECT_TRUE(pageTexts(w).contains(c.words));
    EXPECT_FALSE(pageTexts(w).contains(c.oldResult));
    EXPECT_FALSE(calcTexts(w).contains(c.oldResult));
    EXPECT_FALSE(calcTexts(w).filter(QStringLiteral("= none")).isEmpty());
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Picture1->picture()));
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
  }
}

// A divisor of 0 leaves the first row of the multiplication and division working without a value,
// and nothing cancels from it: the working stops there and names the divisor that is 0. It went
// on "= (3 × 2)/4 × (6 × 2)/5 = … = (9 × 2²)/10 = none", rows of 3.6 set equal to no value.
TEST_F(Algebra2Test, MultiplicationDivisionWorkingStopsAtADivisorOfZero) {
  const QString x = QStringLiteral(" \u00D7 ");
  const QString none = QStringLiteral("= none: %1 is 0, and a division by 0 has no value.");
  struct Case {
    const char* name;
    int16_t zero;
    QString words;
  };
  const Case cases[] = {
      {"b 0", 1, none.arg("5" + x + "2" + x + "0")},
      {"c 0", 2, none.arg("4" + x + "0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra2& w = open(2);
    type(w, c.zero, "0");
    const QStringList calc = calcTexts(w);
    EXPECT_TRUE(calc.contains(c.words)) << calc.join('|').toStdString();
    // Neither (3 × a)/4 nor (18 × a × a)/20 is written.
    EXPECT_FALSE(calc.contains("3" + x + "2"));
    EXPECT_FALSE(calc.contains("20"));
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
  }
}

TEST_F(Algebra2Test, FurtherDivisionCommentsStandClearOfTheWorking) {
  Algebra2& w = open(3);
  const zv::Picture& page = w.Picture1->picture();
  const QString comments[] = {"Expand equation.", "Simplify by cancelling.", "Square a, remove brackets.",
                              "Cancel a across \u00F7 sign."};
  for (const QString& comment : comments) {
    SCOPED_TRACE(comment.toStdString());
    const zv::DrawCall said = textCall(w, comment);
    EXPECT_EQ(said.x, zv::test::TextBox(textCall(w, "Expand equation.")).left());  // one column
    for (const zv::DrawCall& c : page.calls(zv::DrawKind::Text)) {
      if (c.text != comment) {
        EXPECT_TRUE(zv::test::TextsApart(said, c, 4));
      }
    }
    for (const zv::DrawCall& bar : page.calls(zv::DrawKind::Line))
      EXPECT_TRUE(zv::test::LineMissesText(bar, said, 4));
  }
}

// The comments of multiplication and division stand in one column clear of the working, and on
// the page, however long the result: at a = -40000 "= 1440000000" overprinted "Rewritten and
// simplified.".
TEST_F(Algebra2Test, MultiplicationDivisionCommentsStandClearOfTheResult) {
  const QString comments[] = {"Equation expanded, more readable.", "b and c cancel completely.",
                              "Rewritten and simplified."};
  for (const QString& a :
       {QStringLiteral("2"), QStringLiteral("-40000"), QStringLiteral("1") + QString(19, QLatin1Char('0'))}) {
    SCOPED_TRACE(a.toStdString());
    Algebra2& w = open(2);
    type(w, 0, a);
    const zv::Picture& page = w.Picture1->picture();
    for (const QString& comment : comments) {
      SCOPED_TRACE(comment.toStdString());
      const zv::DrawCall said = textCall(w, comment);
      EXPECT_EQ(said.x, textCall(w, comments[0]).x);  // one column
      EXPECT_LE(zv::test::InkBox(said).right(), page.pixelSize().width());
      for (const zv::DrawCall& c : page.calls(zv::DrawKind::Text)) {
        if (c.text != comment) {
          EXPECT_TRUE(zv::test::TextsApart(said, c, 4));
        }
      }
    }
  }
}

// a and b at the largest a box takes: each line of the calculations ends on its page.
TEST_F(Algebra2Test, FurtherDivisionOfTheLargestValuesStaysOnTheCalculationsPage) {
  Algebra2& w = open(3);
  {
    zv::MessageBoxRecorder heldAtTheLargest;
    for (int16_t index : {0, 1}) type(w, index, QStringLiteral("1") + QString(39, QLatin1Char('0')));
  }
  EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
}

// Every value at its end: each page's working stays within the calculation page, a row carried
// on from a " × " (multiplication), a fraction too wide for the page drawn whole and smaller (the
// divisions).
TEST_F(Algebra2Test, TheWorkingStaysWithinItsPageWithEveryValueAtAnEnd) {
  for (const int32_t subTopic : {0, 1, 2, 3})
    for (const QString& value : {QStringLiteral("3.402823e+38"), QStringLiteral("-3.402823e+38")}) {
      SCOPED_TRACE(std::to_string(subTopic) + " " + value.toStdString());
      zv::test::PageCase c{"AllAtAnEnd", subTopic, {{0, value}, {1, value}}};
      if (subTopic != 3) c.typed.push_back({2, value});
      Algebra2& w = zv::test::OpenTyped<Algebra2>(c);
      EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
    }
}
}  // namespace

// The division page names the cancelled variables as a list: "a, b and c".
TEST_F(Algebra2Test, DivisionNamesTheCancelledVariablesAsAList) {
  Algebra2& w = open(1);
  EXPECT_TRUE(pageTexts(w).contains("a, b and c cancelled above and below division line."));
  EXPECT_FALSE(pageTexts(w).join(QLatin1Char('\n')).contains("a,b"));
}

// The editor entries are spaced as typed, one blank either side of each sign ("c)  /" and "/(5").
TEST_F(Algebra2Test, EditorEntriesHaveOneBlankBesideEachSign) {
  const QString x = QStringLiteral(" \u00D7 ");
  Algebra2& division = open(1);
  EXPECT_TRUE(pageTexts(division).contains("(2" + x + "(a" + x + "a)" + x + "(b" + x + "b)" + x + "c) / (a" +
                                           x + "b" + x + "c)"))
      << pageTexts(division).join('|').toStdString();
  Algebra2& both = open(2);
  EXPECT_TRUE(pageTexts(both).contains("((3" + x + "a" + x + "b) / (4" + x + "c))" + x + "((6" + x + "a^2" +
                                       x + "c) / (5" + x + "a" + x + "b))"))
      << pageTexts(both).join('|').toStdString();
}
