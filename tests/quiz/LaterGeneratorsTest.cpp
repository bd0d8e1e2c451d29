// The question generators of types 15 to 28, built on their own pictures from chosen operands:
// the page and worked-solution texts, the answers and the question text each type writes, the
// figures they draw, and the drawings the quiz keeps for questions it does not ask yet.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "quiz/PhasorDrawings.h"
#include "quiz/QuizPage.h"
#include "quiz/QuizTestSupport.h"
#include "support/CaseName.h"

namespace {

using zv::DrawCall;
using zv::DrawKind;
using zv::test::InOrder;
using zv::test::NoNumberFaults;

struct GeneratorCase {
  const char* name;
  int type;
  std::vector<double> operands;
  QStringList page;  // texts on the question page, in this order
  QStringList calc;  // texts of the worked solution, in this order
  QString answer;
  QString select;    // the answers' frame caption
  QString question;  // checked when not empty
};

class LaterGeneratorTest : public zv::test::QuestionTest,
                           public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(LaterGeneratorTest, WritesTheQuestionItsAnswersAndTheWorkedSolution) {
  const GeneratorCase& c = GetParam();
  const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
  EXPECT_TRUE(InOrder(pageTexts(), c.page)) << pageTexts().join(" | ").toStdString();
  EXPECT_TRUE(InOrder(calcTexts(), c.calc)) << calcTexts().join(" | ").toStdString();
  EXPECT_EQ(built.answerChoicesCalls, 1);
  ASSERT_TRUE(built.choices);
  EXPECT_EQ(built.choices->answerText, c.answer);
  EXPECT_EQ(built.choices->frameCaption, c.select);
  if (!c.question.isEmpty()) {
    EXPECT_EQ(built.questionText, c.question);
  }
  EXPECT_TRUE(NoNumberFaults(pageTexts()));
  EXPECT_TRUE(NoNumberFaults(calcTexts()));
}

INSTANTIATE_TEST_SUITE_P(
    Types, LaterGeneratorTest,
    ::testing::Values(
        GeneratorCase{
            "FractionProductInLowestTerms",
            15,
            {3, 4, 5, 8},
            {"3", "4", "×", "5", "8", "n1", "d1", "×", "n2", "d2", "=", "n1 × n2", "d1 × d2",
             "n = numerator : d = denominator."},
            {"=", "3 × 5", "4 × 8", "=", "15", "32", "Decimal equivalent = 0.47"},
            " .46875",
            "Select 'Decimal No.'",
            "You are required to calculate the resultant decimal equivalent value of 3/4 multiplied "
            "by 5/8."},
        GeneratorCase{"FractionProductBelowOneReduced",
                      15,
                      {4, 4, 6, 8},
                      {},
                      {"24", "32", "= 0", "3", "4", "Decimal equivalent = 0.75"},
                      " .75",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"FractionProductAsAMixedNumber",
                      15,
                      {4, 2, 7, 4},
                      {},
                      {"28", "8", "= 3", "1", "2", "Decimal equivalent = 3.50"},
                      " 3.5",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"FractionProductWhole",
                      15,
                      {4, 2, 4, 8},
                      {},
                      {"16", "16", "= 1", "0", "1", "Decimal equivalent = 1"},
                      " 1",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"SectorArea",
                      16,
                      {72.53, 40, 102},
                      {"Radius.72.53cm", "Minor sector angle.62°", "Sector Area =", "Minor sector ø", "360",
                       "× pi × r²"},
                      {"Sector Area =", "62", "360", "× 3.14 × 72.53² = 2846.26cm²"},
                      "2846.26cm²",
                      "Select 'Sector Area'",
                      "Calculate the area of the minor sector when the radius of the circle is 72.53cm."},
        GeneratorCase{"SectorEndCutTo359",
                      16,
                      {60, 300, 400},
                      {"Radius.60cm", "Minor sector angle.59°"},
                      {"× 3.14 × 60² = 1853.54cm²"},
                      "1853.54cm²",
                      "Select 'Sector Area'",
                      ""},
        GeneratorCase{
            "DistributiveLaw",
            17,
            {25, 50, 75},
            {"Variable a = 25", "Variable b = 50", "Variable c = 75", "Multiplication and Addition.",
             "a(b + c) = ab + ac", "(b + c)a = ba + ca", "Numbers inside the brackets are multiplied",
             "by the number outside the brackets."},
            {"25 × (50 + 75 )", "= 25 × 50 + 25 × 75", "= 3125", "(50 + 75) × 25", "= 50 × 25 + 75 × 25",
             "= 3125"},
            "3125",
            "Select 'Decimal No.'",
            "Find the result of the given formula by applying the following values to variables a, b and c.\n"
            "a = 25 : b = 50 : c = 75."},
        GeneratorCase{
            "AlgebraAddition",
            18,
            {25, 50},
            {"Variable a = 25", "Variable b = 50", "8a + b + 4b"},
            {"= (8 × a) + (1 × b) + (4 × b)", "= (8 × a) + (1 + 4)b", "= 8a + 5b",
             "= (8 × 25 ) + (1 × 50) + (4 × 50)", "= (8 × 25 ) + (1 + 4) × 50", "= 8 × 25 + 5 × 50", "= 450"},
            "450",
            "Select 'Result'",
            "Simplify the formula shown and apply the following values to variables a and b to find "
            "the result.\na = 25 : b = 50."},
        GeneratorCase{
            "AlgebraSubtraction",
            19,
            {12, 14},
            {"Variable a = 12", "Variable b = 14", "7a - 2b + 4a"},
            {"= (7 × a) - (2 × b) + (4 × a)", "= (7 + 4)a - 2b", "= 11a - 2b",
             "= (7 × 12 ) - (2 × 14) + (4 × 12)", "= (7 + 4) × 12 - 2 × 14", "= 11 × 12 - 2 × 14", "= 104"},
            "104",
            "Select 'Result'",
            "Simplify the formula and insert the values a = 12 and b = 14 to find the result."},
        GeneratorCase{
            "AlgebraMultiplication",
            20,
            {25, 50, 100},
            {"Variable a = 25", "Variable b = 50", "Variable c = 100", "3ab", "4c", "×", "6a²c", "5ab"},
            {"=", "3 × a × b", "4 × c", "×",       "6 × a × a × c", "5 × a × b", "=", "3 × a",  "4",
             "×", "6 × a",     "5",     "=",       "18 × a × a",    "20",        "=", "9 × a²", "10",
             "=", "9 × 25²",   "10",    "= 562.50"},
            "562.50",
            "Select 'Result'",
            "Simplify the formula and insert the values a = 25, b = 50 and c = 100 to find the result."},
        GeneratorCase{"AlgebraMultiplicationKeepsTwoDecimalsInTheLastLine",
                      20,
                      {20, 50, 100},
                      {},
                      {"9 × 20²", "= 360.00"},
                      "360",
                      "Select 'Result'",
                      ""},
        GeneratorCase{
            "StandardForm",
            21,
            {10, 5, 10, 5, 10, 5, 10, 5},
            {"n1", "= 10", "5", "n2", "= 10", "5", "n3", "= 10", "5", "n4", "= 10",
             "5",  "10",   "5", "×",  "10",   "5", "10", "5",    "÷", "10", "5"},
            {"=", "100000 × 100000", "100000 ÷ 100000", "=", "10000000000", "1", "= 10000000000"},
            "10000000000",
            "Select 'Result'",
            "From the given base numbers and index values calculate the result. Where n1 = 10 index = "
            "5, n2 = 10 index = 5, n3 = 10 index = 5 and  n4 = 10 index = 5."},
        GeneratorCase{
            "RemovingBrackets",
            22,
            {25, 12},
            {"a = 25", "c = 12", "8a(a + c) + 5c(a - c)"},
            {"= 8ac + 8a² + 5ca - 5c²", "= 13ca + 8a² - 5c²", "= 13 × 12 × 25 + 8 × 25 × 25 - 5 × 12 × 12",
             "= 8180"},
            "8180",
            "Select 'Result'",
            "First simplify the  formula by multiplying out the brackets and insert 25 for variable a "
            "and 12 for variable c."},
        GeneratorCase{
            "Factorising",
            23,
            {25, 7, 4},
            {"a = 25", "b = 7", "c = 4", "2a + 4b - 8c"},
            {"= 2 × 25 + 4 × 7 - 8 × 4", "= 2(a + 2b - 4c)", "= 2 × (25 + 2 × 7 - 4 × 4)", "= 46"},
            "46",
            "Select 'Result'",
            "Expand the formula with the use of brackets and insert values 25, 7 and 4 respectively "
            "for variables a, b and c."},
        GeneratorCase{"FactorisingBelowZero", 23, {12, 3, 5}, {}, {"= (-4)"}, "(-4)", "Select 'Result'", ""},
        GeneratorCase{"LinearEquation",
                      24,
                      {2, 3, 1},
                      {"2x  -", "x", "3", "= 1.67"},
                      {"3 × (2x -", "x", "3", ") = 1.67 × 3", "6x -", "3x", "3", "= 5", "6x - x = 5x = 5",
                       "x =", "5", "5", "= 1"},
                      "1",
                      "Select 'Result'",
                      "The resulting value of the given formula is 1.67. Find the value of x."},
        GeneratorCase{
            "LinearEquationNominal",
            24,
            {5, 7, 3},
            {},
            {") = 14.57 × 7", "35x -", "7x", "7", "= 102", "35x - x = 34x = 102", "x =", "102", "34", "= 3"},
            "3",
            "Select 'Result'",
            ""},
        GeneratorCase{
            "Gradient",
            25,
            {100, 50},
            {"distance AB = 1m", "distance BC = 50cm", "A", "B", "C", "ø", "Gradient =", "distance BC",
             "distance AB"},
            {"Gradient =", "50", "100", "= 0.50"},
            "0.50",
            "Select 'Gradient'",
            "The gradient of a slope is measurement of the incline when the level reached is 50cm over "
            "a distance of 1m. Calculate the gradient."},
        GeneratorCase{
            "SineCurve",
            26,
            {25, 45},
            {"x", "+y", "-y", "0°", "90°", "180°", "270°", "360°", "Peak amplitude = 25cm", "angle ø =  45°",
             "Instantaneous value of y = sin(ø) × peak amplitude."},
            {"= Sin(45) × 25", "= 0.71 × 25", "= 17.68cm"},
            "17.68",
            "Select 'Value @  45° '",
            "Calculate the instantaneous value on the sine waveform at  45° when the peak amplitude is "
            "25cm."},
        GeneratorCase{
            "DegreesToRadians",
            27,
            {180},
            {"0 or 360°", "90°", "180°", "270°", "Degrees =  180°", "Radians  =", "Degrees", "57.3"},
            {"Radians  =", "180", "57.3", "= 3.14"},
            "3.14",
            "Select 'Radians'",
            "Phase angles are frequently measured in radians. Calculate the equivalent  180° angle in "
            "radians."},
        GeneratorCase{"StandardDeviation",
                      28,
                      {4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6},
                      {"Random Data Values.",
                       "4.00",
                       "6.00",
                       "1.",
                       "A",
                       "Sum values.",
                       "2.",
                       ". A",
                       "N",
                       "=  A",
                       "Mean.",
                       "3.",
                       "A - A",
                       "Deviations.",
                       "4.",
                       "(A - A) ²",
                       "Squared.",
                       "5.",
                       "(A - A) ²",
                       "Total.",
                       "6.",
                       ".  (A - A) ²",
                       "N",
                       "Variance.",
                       "7.",
                       ".  (A - A) ²",
                       "N",
                       "Standard Deviation."},
                      {"Standard Deviation.", "12.00", "12", "= 1.00"},
                      "1",
                      "Select 'Standard Deviation'",
                      "Calculate the Standard Deviation of the twelve random data values."}),
    zv::test::CaseName());

class LaterGeneratorsTest : public zv::test::QuestionTest {
 protected:
  static bool allTheSame(const std::array<QString, 4>& captions, const QString& text) {
    for (const QString& caption : captions)
      if (caption != text) return false;
    return true;
  }
};

TEST_F(LaterGeneratorsTest, AnAnswerOfZeroGradesEveryButtonShowingItCorrect) {
  const struct {
    const char* name;
    int type;
    std::vector<double> operands;
  } cases[] = {{"Factorising", 23, {12, 4, 5}}, {"TwelveEqualValues", 28, std::vector<double>(12, 5.0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
    ASSERT_TRUE(built.choices);
    EXPECT_TRUE(allTheSame(built.choices->captions, "0"));
    for (const int16_t grade : built.choices->grades) EXPECT_EQ(grade, zv::quiz::GradeCorrect);
  }
  EXPECT_TRUE(InOrder(calcTexts(), {"0.00", "12", "= 0.00"}));
}

TEST_F(LaterGeneratorsTest, StandardFormShowsTheNumberRuleFromTheSmallestToTheLargestAnswer) {
  const struct {
    const char* name;
    std::vector<double> operands;
    double answer;
  } cases[] = {{"Largest", {15, 7, 15, 7, 5, 2, 15, 7}, std::pow(15.0, 21) / 25},
               {"Smallest", {5, 2, 5, 2, 15, 7, 5, 2}, 625.0 * 25 / std::pow(15.0, 7)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zv::quiz::BuiltQuestion& built = build(21, c.operands);
    ASSERT_TRUE(built.choices);
    EXPECT_EQ(built.choices->answerText, zv::ValueText(c.answer));
    EXPECT_NEAR(zv::Val(built.choices->answerText) / c.answer, 1.0, 1e-6);
    EXPECT_TRUE(calcTexts().contains("= " + built.choices->answerText));
    for (const QString& caption : built.choices->captions) {
      EXPECT_FALSE(caption.isEmpty());
      EXPECT_GT(zv::Val(caption), 0.0) << caption.toStdString();
    }
    EXPECT_TRUE(NoNumberFaults(pageTexts()));
    EXPECT_TRUE(NoNumberFaults(calcTexts()));
  }
}

TEST_F(LaterGeneratorsTest, StandardFormBarSpansTheLongerLine) {
  build(21, {10, 5, 10, 5, 12.25, 7, 10.5, 6});
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);  // two rules and the bar
  const DrawCall& bar = lines[2];
  EXPECT_EQ(bar.x, 100);
  EXPECT_NEAR(bar.y, 98 * 1.28, 1e-3);
  // The denominator's texts are longer; the bar ends where its last index ends.
  const DrawCall lastIndex = page.calls(DrawKind::Text).back();
  EXPECT_EQ(lastIndex.text, "6");
  EXPECT_GT(bar.x2, zv::test::TextCall(page, "12.25").x + 30);
  EXPECT_NEAR(bar.x2, std::nearbyint(lastIndex.x + lastIndex.textWidth), 1.0);
}

TEST_F(LaterGeneratorsTest, TheFractionRuleStandsBelowThePageAsItsCoordinatesSay) {
  build(15, {3, 4, 5, 8});
  const DrawCall rule = zv::test::TextCall(page, "n = numerator : d = denominator.");
  EXPECT_EQ(rule.x, 20);
  EXPECT_NEAR(rule.y, 295 * 1.28, 1.0);
  EXPECT_TRUE(rule.bold);
  EXPECT_EQ(rule.colour, zv::ColourFromNumber(10));
  EXPECT_FALSE(calcTexts().contains("= 0"));  // 15/32 gets no mixed-number line
}

TEST_F(LaterGeneratorsTest, TheSectorIsADiscWithARedPieAndTheFillIsResetAfterwards) {
  build(16, {72.53, 40, 102});
  const std::vector<DrawCall> discs = page.calls(DrawKind::Circle);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_NEAR(discs[0].radius, 72.53, 1e-4);
  EXPECT_EQ(discs[0].fillStyle, zv::kFillSolid);
  EXPECT_EQ(discs[0].fillColour, zv::ColourFromNumber(10));
  const std::vector<DrawCall> pies = page.calls(DrawKind::Pie);
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_NEAR(pies[0].start, 40 * M_PI / 180, 1e-5);
  EXPECT_NEAR(pies[0].end, 102 * M_PI / 180, 1e-5);
  EXPECT_EQ(pies[0].colour, zv::ColourFromNumber(12));
  EXPECT_EQ(page.fillStyle(), zv::kFillTransparent);
}

TEST_F(LaterGeneratorsTest, ASectorBelowTenDegreesIsDrawnAgain) {
  const zv::quiz::BuiltQuestion& built = build(16, {60, 100, 105});
  EXPECT_FALSE(pageTexts().contains("Minor sector angle.5°"));
  EXPECT_FALSE(built.questionText.isEmpty());
  const QString angleLine = pageTexts().filter("Minor sector angle.").value(0);
  EXPECT_GE(zv::Val(angleLine.mid(QStringLiteral("Minor sector angle.").size())), 10.0);
  EXPECT_EQ(built.answerChoicesCalls, 1);
}

TEST_F(LaterGeneratorsTest, TheSineCurveIsOneCycleAndItsMarkerMeetsIt) {
  build(26, {25, 45});
  std::vector<DrawCall> curve, marker;
  for (const DrawCall& line : page.calls(DrawKind::Line)) {
    if (line.colour == zv::ColourFromNumber(12)) curve.push_back(line);
    if (line.colour == zv::ColourFromNumber(10)) marker.push_back(line);
  }
  ASSERT_EQ(curve.size(), 90u);
  EXPECT_EQ(curve.front().x, 80);
  EXPECT_NEAR(curve.back().x2, 260, 1e-4);
  EXPECT_NEAR(curve.back().y2, 100 * 1.28, 1e-3);
  ASSERT_EQ(marker.size(), 2u);
  // k = 100 / (25 + 17.68): the value stands 41.4 units above the axis at x 102.5.
  const double v = std::sin(M_PI / 4) * 25, k = 100 / (25 + v);
  EXPECT_NEAR(marker[0].x, 102.5, 1e-4);
  EXPECT_NEAR(marker[0].y - marker[0].y2, v * k * 1.28, 1e-3);
  EXPECT_NEAR(marker[1].x2, 80, 1e-3);
}

TEST_F(LaterGeneratorsTest, TheRadiansDiscIsHatchedAndItsSectorSolid) {
  build(27, {90});
  const std::vector<DrawCall> discs = page.calls(DrawKind::Circle);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].fillStyle, zv::kFillDiagonalCross);
  EXPECT_EQ(discs[0].fillColour, zv::ColourFromNumber(14));
  const std::vector<DrawCall> sectors = page.calls(DrawKind::Pie);
  ASSERT_EQ(sectors.size(), 1u);
  EXPECT_NEAR(sectors[0].end, -M_PI / 2, 1e-5);
  EXPECT_EQ(sectors[0].fillStyle, zv::kFillSolid);
  EXPECT_EQ(page.fillStyle(), zv::kFillTransparent);
}

TEST_F(LaterGeneratorsTest, TwelveRandomValuesBetweenOneAndTen) {
  for (const int seed : {3, 8, 21}) {
    SCOPED_TRACE(seed);
    zv::SeedRandomForTests(static_cast<uint64_t>(seed));
    const zv::quiz::BuiltQuestion& built = build(28);
    QStringList values;
    for (const DrawCall& text : page.calls(DrawKind::Text))
      if (text.x >= 200 && text.y > 70 * 1.28) values << text.text;
    ASSERT_EQ(values.size(), 12);
    for (const QString& value : values) {
      EXPECT_GE(zv::Val(value), 1.0);
      EXPECT_LE(zv::Val(value), 10.0);
    }
    ASSERT_TRUE(built.choices);
    EXPECT_LE(zv::Val(built.choices->answerText), 4.5);
  }
}

class QuizDrawingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zv::ResetDrawState();
    zv::OutputBox = &page;
    zv::ScaleY = 1.28f;
  }
  void TearDown() override { zv::ResetDrawState(); }
  zv::Picture page{QSize(385, 273)};
};

TEST_F(QuizDrawingsTest, APhasorWithItsDottedProjections) {
  zv::quiz::DrawPhasorWithProjections(100, 150, 2, 30, 30, "V", 12);
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  const double h = std::cos(M_PI / 6) * 60, v = std::sin(M_PI / 6) * 60;
  EXPECT_NEAR(lines[0].x2 - lines[0].x, h, 1e-3);
  EXPECT_NEAR(lines[0].y - lines[0].y2, v * 1.28, 1e-3);
  EXPECT_EQ(lines[0].colour, zv::ColourFromNumber(12));
  EXPECT_NEAR(lines[1].x, 100 + h, 1e-3);  // down from the tip to the axis
  EXPECT_EQ(lines[1].colour, zv::ColourFromNumber(7));
  EXPECT_NEAR(lines[2].y, (150 - v) * 1.28, 1e-3);  // across from the y axis
  EXPECT_NEAR(lines[2].x2, 100 + h, 1e-3);
  EXPECT_EQ(page.texts(), QStringList{"V"});
}

TEST_F(QuizDrawingsTest, PolarFormWithItsAngleSign) {
  int16_t bold = 0;
  zv::quiz::PrintPolarForm(20, 40, "12.345", 36.871, 15, bold);
  EXPECT_EQ(page.texts(), (QStringList{"Polar form = 12.35", "36.87°"}));
  EXPECT_GT(bold, 0);  // the drawn width
  const DrawCall first = zv::test::TextCall(page, "Polar form = 12.35");
  const DrawCall angle = zv::test::TextCall(page, "36.87°");
  EXPECT_NEAR(angle.x, first.x + first.textWidth + 10, 1.0);
  EXPECT_FALSE(angle.bold);
  EXPECT_EQ(page.calls(DrawKind::Line).size(), 2u);
}

TEST_F(QuizDrawingsTest, ComplexAxesAndTheirLabels) {
  zv::quiz::DrawComplexAxes();
  EXPECT_EQ(page.texts(), (QStringList{"+j", "-j", "-r", "+r"}));
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x, 75);
  EXPECT_EQ(lines[0].x2, 325);
  EXPECT_NEAR(lines[1].y2 - lines[1].y, 160 * 1.28, 1e-3);
}

TEST_F(QuizDrawingsTest, AToleranceDimensionBetweenTwoTicks) {
  zv::quiz::DrawToleranceDimension(50, 100, 80, 14, 0.5);
  EXPECT_EQ(page.texts(), QStringList{"±0.5"});
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front().x, 50);  // the first tick
  EXPECT_EQ(lines.front().colour, zv::ColourFromNumber(0));
  EXPECT_EQ(lines.back().colour, zv::ColourFromNumber(0));  // the second tick
  EXPECT_GT(lines.back().x, 50 + 80 + 14);
  EXPECT_EQ(page.calls(DrawKind::Circle).size(), 1u);
}

TEST(ComplexPartText, IsTheJNotationOfAPart) {
  EXPECT_EQ(zv::JNotationText(-2, 0), "(-2.0)");
  EXPECT_EQ(zv::JNotationText(0.25f, -1), "+j.25");
}

}  // namespace
