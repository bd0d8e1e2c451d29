// The first algebra windows: Algebra1Maths (like and unlike terms, changing the signs, formula
// transformation, addition and subtraction of terms) and the older Algebra1 that repeats five of
// its pages.
#include <gtest/gtest.h>

#include "framework/CalcForm.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "support/TestSigns.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/Algebra1.h"
#include "topics/algebra/Algebra1Maths.h"

namespace {

using zv::Algebra1;
using zv::Algebra1Maths;

using namespace zv::test::signs;

// "×" for "*" in an expected text.
QString t(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('*'), kTimes); }

class Algebra1MathsTest : public zv::test::TopicWindowTest<Algebra1Maths> {};

TEST_F(Algebra1MathsTest, EachSubTopicShowsItsInputsAndDefaults) {
  struct Case {
    int32_t subTopic;
    QString page;
    QStringList buttons, labels;
  };
  const Case cases[] = {
      {0, "Combining of Like Terms.", {"Variable a"}, {"9"}},
      {1,
       "Combining of Unlike Terms.",
       {"Variable a", "Variable b", "Variable c", "Variable d"},
       {"9", "6", "2", "3"}},
      {2,
       "Changing the Signs.",
       {"Variable a", "Variable b", "Variable c", "Variable d"},
       {"9", "6", "2", "3"}},
      {3, "Formula Transformation.", {"Side a", "Side b"}, {"9cm", "6cm"}},
      {4, "Algebra Addition.", {"Variable a", "Variable b"}, {"9", "6"}},
      {5, "Algebra Subtraction.", {"Variable b"}, {"6"}},
      {6, "Algebra Addition and Subtraction.", {"Variable a"}, {"9"}},
      {7, "Algebra Subtraction and Addition.", {"Variable a", "Variable b"}, {"9", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    Algebra1Maths& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), "ALGEBRA 1:   " + c.page);
    const QString key = c.subTopic == 3 ? "Length." : "Decimal No.";
    zv::test::ExpectInputPairs(w, c.buttons, c.labels, QStringList(c.buttons.size(), key));
    EXPECT_EQ(zv::ToolbarFlags[Algebra1Maths::Slot], 15);
    EXPECT_EQ(w.Trigger(0).text(), "Equation Editor");
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_FALSE(calcTexts(w).isEmpty());
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(Algebra1MathsTest, TermsPagesWorkTheirDefaults) {
  Algebra1Maths& like = open(0);
  EXPECT_TRUE(pageTexts(like).contains("Result when a is '9' = 90"));
  EXPECT_TRUE(pageTexts(like).contains("Complete addition sum 30a + (-20a) = 10a"));
  // The negative group's sum is bracketed as the rows after it write it.
  EXPECT_TRUE(
      zv::test::InOrder(calcTexts(like), {"(-8) + (-5) + (-4) + (-1) + (-2) = (-20)", t("30 * 9 = 270"),
                                          t("(-20) * 9 = (-180)"), "270 + (-180) = 90"}));

  Algebra1Maths& unlike = open(1);
  EXPECT_TRUE(
      zv::test::InOrder(pageTexts(unlike), {"(-3a) + 7a + (-2a) = 2a = 18", "(-5b) + (-7b) = (-12b) = (-72)",
                                            "9c + 4c + (-5c) + 2c + 5c = 15c = 30", "4d + 8d = 12d = 36"}));
  EXPECT_TRUE(zv::test::InOrder(
      calcTexts(unlike), {t("2 * 9 = 18"), t("(-12) * 6 = (-72)"), t("15 * 2 = 30"), t("12 * 3 = 36")}));

  Algebra1Maths& signs = open(2);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(signs), {"a + (b - c + d) = 16", "a + b - c + d = 16",
                                                   "a - (b + c - d) = 4", "a - b - c + d = 4"}));
  EXPECT_TRUE(zv::test::InOrder(calcTexts(signs), {"9 + (6 - 2 + 3) = 16", "9 + 6 - 2 + 3 = 16",
                                                   "9 - (6 + 2 - 3) = 4", "9 - 6 - 2 + 3 = 4"}));
  // The bracket rules from (320, 250), their second column from 550.
  const zv::DrawCall heading = textCall(signs, "Rules for removing brackets.");
  EXPECT_DOUBLE_EQ(heading.x, 320);
  EXPECT_TRUE(heading.bold && heading.underline);
  EXPECT_DOUBLE_EQ(textCall(signs, "a - (b - c) = a - b + c").x, 550);
  // The editor's pair is the same expression with and without its brackets (the second once read
  // a - b + c - d, which is 8 at the defaults, not 4).
  EXPECT_TRUE(pageTexts(signs).contains("a - (b + c - d)   a - b - c + d"));
}

TEST_F(Algebra1MathsTest, TypedValuesShowInBracketsAndTheirResults) {
  Algebra1Maths& like = open(0);
  type(like, 0, "-2");
  EXPECT_TRUE(calcTexts(like).contains("(-60) + 40 = (-20)"));
  type(like, 0, "7.3");
  EXPECT_TRUE(pageTexts(like).contains("Result when a is '7.30' = 73"));
  EXPECT_TRUE(calcTexts(like).contains("219 + (-146) = 73"));
  // The second group's sum in the digits of the line above it, not cut to seven ("(-2E+10)").
  type(like, 0, "999999999");
  EXPECT_TRUE(calcTexts(like).contains("29999999970 + (-19999999980) = 9999999990"));

  Algebra1Maths& signs = open(2);
  for (auto [index, value] : {std::pair<int16_t, const char*>{0, "5"}, {1, "-2"}, {2, "-7"}, {3, "3"}})
    type(signs, index, value);
  EXPECT_TRUE(calcTexts(signs).contains("5 - ((-2) + (-7) - 3) = 17"));
  EXPECT_TRUE(pageTexts(signs).contains("a + b - c + d = 13"));

  // Opening any sub-topic restores every default.
  Algebra1Maths& again = open(1);
  EXPECT_DOUBLE_EQ(again.a, 9);
  EXPECT_DOUBLE_EQ(again.b, 6);
}

// A variable typed with a third decimal is written as typed where it is worked: "30 × 1.13 =
// 33.75" and "1.13 + 6.13 - 2 + 3 = 8.25" were false.
TEST_F(Algebra1MathsTest, VariablesAreWorkedAsTyped) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<std::pair<int16_t, const char*>> typed;
    QStringList calculations;
  };
  const Case cases[] = {
      {"like terms", 0, {{0, "1.125"}}, {t("30 * 1.125 = 33.75"), t("(-20) * 1.125 = (-22.50)")}},
      {"unlike terms", 1, {{0, "1.125"}, {3, "0.375"}}, {t("2 * 1.125 = 2.25"), t("12 * 0.375 = 4.50")}},
      {"changing the signs", 2, {{0, "1.125"}, {1, "6.125"}}, {"1.125 + 6.125 - 2 + 3 = 8.25"}},
      // "8 × 1.13 + 5 × 2.13" and "1.13 × 2.50 = 2.8125" held for no figure they wrote.
      {"formula transformation", 3, {{0, "1.125"}, {1, "2.5"}}, {t("4).  1.125 * 2.50 = 2.8125")}},
      {"addition", 4, {{0, "1.125"}, {1, "2.125"}}, {t("= 8 * 1.125 + 5 * 2.125"), "≈ 19.63"}},
      {"subtraction", 5, {{0, "2.125"}}, {t("= -2 * 2.125"), "= (-4.25)"}},
      {"addition and subtraction", 6, {{0, "1.125"}}, {t("= 7 * 1.125"), "≈ 7.88"}},
      {"subtraction and addition",
       7,
       {{0, "1.125"}, {1, "2.125"}},
       {t("= 11 * 1.125 - 2 * 2.125"), "≈ 8.13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra1Maths& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    for (const QString& line : c.calculations)
      EXPECT_TRUE(calcTexts(w).contains(line)) << calcTexts(w).join(" | ").toStdString();
    const zv::Picture& calc = w.Calcbox->picture();
    EXPECT_EQ(zv::test::FitFindings(calc, QRectF(QPointF(0, 0), QSizeF(calc.pixelSize())))
                  .filter(QStringLiteral("the working")),
              QStringList());
  }
}

TEST_F(Algebra1MathsTest, AdditionAndSubtractionPagesEndInTheirResults) {
  struct Case {
    const char* name;
    int32_t subTopic;
    QString result;
    QStringList calculations;
  };
  const Case cases[] = {
      {"addition",
       4,
       "= 102",
       {t(" = (8 * 9) + (1 * 6) + (4 * 6)"), t(" = (8 * 9) + (1 + 4) * 6"), t(" = 8 * 9 + 5 * 6"), "= 102"}},
      {"subtraction",
       5,
       "= (-12)",
       {t(" = (7 * 6) - (9 * 6)"), t(" = (7 - 9) * 6"), t(" = -2 * 6"), "= (-12)"}},
      {"addition and subtraction",
       6,
       "= 63",
       {t(" = (8 * 9) + (3 * 9) - (4 * 9)"), t(" = (8 + 3 - 4) * 9"), t("= 7 * 9"), "= 63"}},
      {"subtraction and addition",
       7,
       "= 87",
       {t(" = (7 * 9) - (2 * 6) + (4 * 9)"), t("= (7 + 4) * 9 - 2 * 6"), t("= 11 * 9 - 2 * 6"), "= 87"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra1Maths& w = open(c.subTopic);
    EXPECT_EQ(textCall(w, c.result).y, 230);  // y 180 at ScaleY 1.28
    QStringList trimmed;
    for (const QString& line : c.calculations) trimmed << line.trimmed();
    EXPECT_EQ(calcTexts(w), trimmed);
    EXPECT_EQ(w.Calcbox->picture().scaleHeight(), 134);
  }
  // Sub-topic 5's only input is b; sub-topic 6 uses a alone.
  Algebra1Maths& subtraction = open(5);
  type(subtraction, 0, "0.25");
  EXPECT_TRUE(pageTexts(subtraction).contains("= (-0.50)"));
  EXPECT_TRUE(pageTexts(subtraction).contains("Variable b = 0.25"));
  Algebra1Maths& addition = open(4);
  type(addition, 0, "-3");
  EXPECT_TRUE(pageTexts(addition).contains("= 6"));
  EXPECT_TRUE(calcTexts(addition).contains(t("= (8 * (-3)) + (1 * 6) + (4 * 6)")));
}

// A result past a double's fifteen digits is worked exactly, and its figure in standard form only
// rounds it: 2 × 999999999999999 is 1999999999999998, which stood after "=" as 2 × 10¹⁵.
TEST_F(Algebra1MathsTest, ResultsPastFifteenDigitsStandAfterAboutEqual) {
  const char* v = "999999999999999";
  const struct {
    const char* name;
    int32_t subTopic;
    std::vector<std::pair<int16_t, const char*>> typed;
    QStringList lines;  // on the page or its calculations
  } cases[] = {
      {"unlike terms", 1, {{0, v}}, {t("2 * 999999999999999 ≈ 2 * 10¹⁵")}},
      {"changing the signs",
       2,
       {{0, v}, {1, "-999999999999999"}, {2, v}, {3, v}},
       {t("a - (b + c - d) ≈ 2 * 10¹⁵"), t("+ 999999999999999 - 999999999999999) ≈ 2 * 10¹⁵")}},
      {"addition", 4, {{0, v}, {1, "-999999999999999"}}, {t("≈ 3 * 10¹⁵")}},
      {"subtraction", 5, {{0, v}}, {t("≈ (-2 * 10¹⁵)")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra1Maths& w = open(c.subTopic);
    for (const auto& [index, text] : c.typed) type(w, index, text);
    const QStringList shown = pageTexts(w) + calcTexts(w);
    for (const QString& line : c.lines) EXPECT_TRUE(shown.contains(line)) << shown.join(" | ").toStdString();
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

TEST_F(Algebra1MathsTest, AResultBeyondSinglePrecisionIsLeftOut) {
  Algebra1Maths& w = open(4);
  zv::test::EnterValue(w, 0, "1e38");
  EXPECT_TRUE(pageTexts(w).contains("= 8a + 5b"));
  for (const zv::DrawCall& call : w.Picture1->picture().calls(zv::DrawKind::Text))
    EXPECT_NE(call.y, 230) << call.text.toStdString();  // no result line
  EXPECT_EQ(calcTexts(w).size(), 3);
  EXPECT_TRUE(zv::test::NoNumberFaults(w));
}

TEST_F(Algebra1MathsTest, FormulaTransformationPageAndItsLimit) {
  Algebra1Maths& w = open(3);
  EXPECT_TRUE(zv::test::InOrder(pageTexts(w),
                                {QString::fromUtf8("Area c = 54cm\u00B2"), "Side a = 9cm", "Side b = 6cm"}));
  // The sides' abbreviations end in their full stop.
  EXPECT_TRUE(zv::test::InOrder(
      pageTexts(w), {"Multiply L.H.S. and R.H.S. by b.", "Divide L.H.S. and R.H.S. by a and cancel."}));
  EXPECT_EQ(zv::Form<zv::CalcForm>().caption(), w.caption());
  EXPECT_EQ(w.Calcbox->picture().scaleHeight(), 300);
  EXPECT_TRUE(
      zv::test::InOrder(calcTexts(w), {t("4).  9 * 6 = 54"), t("5).  54 = 9 * 6"), t("1).  9 * 6 = 54")}));
  // The counters restart for the second example.
  EXPECT_EQ(pageTexts(w).filter(QRegularExpression("^[1-5]\\)\\.$")),
            QStringList({"1).", "2).", "3).", "4).", "5).", "1).", "2).", "3)."}));
  // Four cancel strokes in colour 12 on the calculations page.
  int strokes = 0;
  for (const zv::DrawCall& call : w.Calcbox->picture().calls(zv::DrawKind::Line))
    if (call.colour == zv::ConsoleColour(12) && call.y != call.y2) ++strokes;
  EXPECT_EQ(strokes, 4);

  {
    zv::MessageBoxRecorder boxes;
    type(w, 0, "25");
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
    EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to 9cm");
  }
  EXPECT_EQ(w.InputLabel(0).caption(), "9cm");
  EXPECT_TRUE(pageTexts(w).contains("Side a = 9cm"));
  {
    zv::MessageBoxRecorder boxes;
    type(w, 1, "2.5");
    type(w, 0, "9");
    EXPECT_TRUE(boxes.calls().empty());
  }
  EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8("Area c = 22.50cm\u00B2")));
  // Sides with a third decimal as typed and their area exact: "16.71cm²", "2.35cm" and "7.13cm"
  // were no product of one another.
  type(w, 0, "2.345");
  type(w, 1, "7.125");
  EXPECT_TRUE(zv::test::InOrder(pageTexts(w), {QString::fromUtf8("Area c = 16.708125cm\u00B2"),
                                               "Side a = 2.345cm", "Side b = 7.125cm"}));
  // Fifteen figures: the area with every digit, on both pages; the double's fifteen
  // ("1.11111110111111") only rounded 9 × 0.123456789012345.
  const struct {
    const char *a, *b, *area;
  } fifteen[] = {
      {"9", "0.123456789012345", "1.111111101111105"},
      {"0.123456789012345", "0.123456789012345", "0.015241578753238669120562399025"},
      {"8.99999999999999", "1.00000000000001", "9.0000000000000799999999999999"},
  };
  for (const auto& c : fifteen) {
    SCOPED_TRACE(c.b);
    type(w, 0, c.a);
    type(w, 1, c.b);
    EXPECT_TRUE(pageTexts(w).contains(QStringLiteral("Area c = ") + c.area + QString::fromUtf8("cm\u00B2")));
    EXPECT_TRUE(
        calcTexts(w).contains(QStringLiteral("4).  ") + c.a + " " + kTimes + " " + c.b + " = " + c.area))
        << calcTexts(w).join('|').toStdString();
    EXPECT_TRUE(zv::test::NoNumberFaults(w));
  }
}

// A side of 0 is never divided by: "9 = 0 over 0" gave a division by 0 a value, and the page's
// "b = c/a" held for no figures. The steps that divide say so in words on both pages; the
// product's lines stay.
TEST_F(Algebra1MathsTest, FormulaTransformationNeverDividesByAZeroSide) {
  const QString byZero = QStringLiteral(" is 0, and a division by 0 has no value.");
  const QRegularExpression step("^[1-5]\\)\\.$");
  Algebra1Maths& w = open(3);
  type(w, 1, "0");
  EXPECT_TRUE(zv::test::InOrder(pageTexts(w),
                                {"b" + byZero, "a \u00D7 b = c", "Example 2. Now to make b the subject.",
                                 "Divide L.H.S. and R.H.S. by a and cancel."}));
  EXPECT_FALSE(pageTexts(w).contains("Multiply L.H.S. and R.H.S. by b."));
  EXPECT_EQ(pageTexts(w).filter(step), QStringList({"1).", "4).", "5).", "1).", "2).", "3)."}));
  EXPECT_TRUE(zv::test::InOrder(calcTexts(w), {"1).  b" + byZero, t("4).  9 * 0 = 0"), t("5).  0 = 9 * 0"),
                                               t("1).  9 * 0 = 0"), "3).   0 ="}));
  EXPECT_TRUE(calcTexts(w).filter(QRegularExpression("^[23]\\)\\.  9")).isEmpty());
  type(w, 1, "6");
  type(w, 0, "0");
  EXPECT_TRUE(zv::test::InOrder(calcTexts(w),
                                {"1).  0 =", t("4).  0 * 6 = 0"), t("1).  0 * 6 = 0"), "2).  a" + byZero}));
  EXPECT_FALSE(calcTexts(w).contains("3).   6 ="));
  EXPECT_TRUE(zv::test::InOrder(pageTexts(w), {"Multiply L.H.S. and R.H.S. by b.", "a" + byZero}));
  EXPECT_FALSE(pageTexts(w).contains("Divide L.H.S. and R.H.S. by a and cancel."));
  EXPECT_EQ(pageTexts(w).filter(step), QStringList({"1).", "2).", "3).", "4).", "5).", "1).", "2)."}));
  EXPECT_TRUE(zv::test::NoNumberFaults(w));
}

TEST_F(Algebra1MathsTest, LikeTermsGroupsStandApart) {
  Algebra1Maths& w = open(0);
  const zv::DrawCall positive = textCall(w, "Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a");
  const zv::DrawCall negative = textCall(w, "and -8a, -5a, -4a, -1a, -2a");
  EXPECT_TRUE(zv::test::TextsApart(positive, negative, 5));
  EXPECT_EQ(negative.y, positive.y);
  EXPECT_LE(zv::test::TextBox(negative).right(), w.Picture1->scaleWidth());
}

TEST_F(Algebra1MathsTest, SignNotesStandClearOfTheLongestWorkedLine) {
  Algebra1Maths& w = open(2);
  zv::test::EnterValue(w, 0, "-3.402823E+38");
  // -3.402823 × 10³⁸ + 2.8 - 6 + 3 is no figure of seven digits: after "≈".
  const zv::DrawCall longest = textCall(w, "a + (b - c + d) ≈ (-3.402823 × 10³⁸)");
  for (const char* note : {"+ sign in front of bracket.", "Removing brackets has no effect on answer.",
                           "- sign in front of bracket.", "Removing brackets, change the signs between."}) {
    SCOPED_TRACE(note);
    const zv::DrawCall n = textCall(w, note);
    EXPECT_GT(n.x, zv::test::TextBox(longest).right());
    EXPECT_LE(zv::test::TextBox(n).right(), w.Picture1->scaleWidth());
  }
}

// Read aloud, the rules for removing brackets are read column by column: the explanation whole,
// then the four rules, never a line of one run into the rule level with it.
TEST_F(Algebra1MathsTest, TheBracketRulesAreReadColumnByColumn) {
  Algebra1Maths& w = open(2);
  const QStringList lines = zv::PageLines(w.Picture1->picture());
  EXPECT_TRUE(zv::test::InOrder(
      lines,
      {"Rules for removing brackets.", "A minus sign in front of an open",
       "bracket reverses the signs between", "the brackets when they are removed.", "a + (b + c) = a + b + c",
       "a + (b - c) = a + b - c", "a - (b + c) = a - b - c", "a - (b - c) = a - b + c"}))
      << lines.join('\n').toStdString();
}

// The working of Changing the Signs carries a row too long for its page on from a " + " or " = ",
// the rows after it moved down and the page grown by the rows carried: no row reaches past the
// page or onto another, and the rows read as the four lines of working. A line whose result is
// beyond single precision is left out and keeps its place.
TEST_F(Algebra1MathsTest, ChangingSignsCarriesLongWorkingOnWithinItsPage) {
  struct Case {
    const char* name;
    QString value;  // typed for every variable; empty: the defaults
    QStringList lines;
    std::vector<double> rowsY;
    double height;
  };
  const QString v = "(-1.234568 × 10³⁷)", m = "(-3.402823 × 10³⁸)";
  const Case cases[] = {
      {"Defaults",
       "",
       {"9 + (6 - 2 + 3) = 16", "9 + 6 - 2 + 3 = 16", "9 - (6 + 2 - 3) = 4", "9 - 6 - 2 + 3 = 4"},
       {20, 45, 70, 95},
       134},
      {"EveryLineCarried",
       "-1.234568 × 10³⁷",
       {v + " + (" + v + " - " + v + " + " + v + ") = (-2.469136 × 10³⁷)",
        v + " + " + v + " - " + v + " + " + v + " = (-2.469136 × 10³⁷)",
        v + " - (" + v + " + " + v + " - " + v + ") = 0", v + " - " + v + " - " + v + " + " + v + " = 0"},
       {20, 35, 60, 75, 100, 115, 140, 155},
       194},
      {"MostNegativeLeavesTheFirstTwoOut",
       "-3.402823 × 10³⁸",
       {m + " - (" + m + " + " + m + " - " + m + ") = 0", m + " - " + m + " - " + m + " + " + m + " = 0"},
       {70, 85, 110, 125},
       164},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Algebra1Maths& w = open(2);
    if (!c.value.isEmpty())
      for (int16_t index = 0; index < 4; ++index) zv::test::EnterValue(w, index, c.value);
    const zv::Picture& calc = w.Calcbox->picture();
    const std::vector<zv::DrawCall> rows = calc.calls(zv::DrawKind::Text);
    std::vector<double> rowsY;
    for (const zv::DrawCall& row : rows) rowsY.push_back(row.y);
    EXPECT_EQ(rowsY, c.rowsY);
    EXPECT_EQ(calc.scaleHeight(), c.height);
    EXPECT_EQ(calcTexts(w).join(' '), c.lines.join(' '));
    EXPECT_TRUE(zv::test::TextsWithinWidth(calc));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_TRUE(zv::test::TextsApart(rows[i], rows[i + 1]));
    EXPECT_LE(zv::test::TextBox(rows.back()).bottom(), calc.scaleHeight());
  }
}

class Algebra1Test : public zv::test::TopicWindowTest<Algebra1> {};

TEST_F(Algebra1Test, ShowsTheFormulaAndTermsPagesWithoutStrokesAndWithTallerCalculations) {
  Algebra1& w = open(0);
  EXPECT_EQ(w.caption(), "ALGEBRA 1:   Formula Transformation.");
  zv::test::ExpectInputPairs(w, {"Side a", "Side b"}, {"9cm", "6cm"}, {"Length.", "Length."});
  EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8("Area c = 54cm\u00B2")));
  for (const zv::DrawCall& call : w.Calcbox->picture().calls(zv::DrawKind::Line))
    EXPECT_EQ(call.y, call.y2);  // the rule only, no strokes
  {
    zv::MessageBoxRecorder boxes;
    type(w, 1, "12");
    EXPECT_EQ(boxes.calls().size(), 1u);
  }
  EXPECT_EQ(w.InputLabel(1).caption(), "9cm");

  const QString results[] = {"= 102", "= (-12)", "= 63", "= 87"};
  for (int32_t subTopic = 1; subTopic <= 4; ++subTopic) {
    SCOPED_TRACE(subTopic);
    Algebra1& terms = open(subTopic);
    EXPECT_TRUE(pageTexts(terms).contains(results[subTopic - 1]));
    EXPECT_EQ(terms.Calcbox->picture().scaleHeight(), 148);
  }
  zv::test::ExpectInputPairs(w, {"Variable a", "Variable b"}, {"9", "6"});
}

}  // namespace

// The like terms page reads as English: its notes as they should be, never their misspellings.
TEST_F(Algebra1MathsTest, LikeTermsNotesAreSpelledRight) {
  struct Case {
    const char* name;
    QString right, wrong;
  };
  const Case cases[] = {
      {"NegativeGroup", "and -8a, -5a, -4a, -1a, -2a", "-8a -5a"},
      {"Remark", "Further simplification is possible i.e. -1a is normally written as -a.", "Futher"},
  };
  Algebra1Maths& w = open(0);
  const QString page = pageTexts(w).join(QLatin1Char('\n'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(pageTexts(w).contains(c.right));
    EXPECT_FALSE(page.contains(c.wrong));
  }
}
