// The question generators built on their own pictures from chosen operands: the page and
// worked-solution texts, the answers and the question text each type writes, and what every type
// keeps to.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "pagefit/PageFit.h"
#include "pagefit/WrittenWorking.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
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
  QString select;  // the answers' frame caption
  QString question;
};

class GeneratorTest : public zv::test::QuestionTest, public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(GeneratorTest, WritesTheQuestionItsAnswersAndTheWorkedSolution) {
  const GeneratorCase& c = GetParam();
  const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
  EXPECT_TRUE(InOrder(pageTexts(), c.page));
  EXPECT_TRUE(InOrder(calcTexts(), c.calc));
  EXPECT_EQ(built.answerChoicesCalls, 1);
  ASSERT_TRUE(built.choices);
  EXPECT_EQ(built.choices->answerText, c.answer);
  EXPECT_EQ(built.choices->frameCaption, c.select);
  if (!c.question.isEmpty()) {
    EXPECT_EQ(built.questionText, c.question);
  }
  EXPECT_TRUE(NoNumberFaults(pageTexts()));
  EXPECT_TRUE(NoNumberFaults(calcTexts()));
  // Every row of the worked solution holds for the figures it writes.
  const std::vector<DrawCall> calls = calc.calls(DrawKind::Text);
  std::vector<const DrawCall*> texts;
  for (const DrawCall& call : calls) texts.push_back(&call);
  const QStringList falseRows = zv::test::WorkingFindings(calc, texts);
  EXPECT_TRUE(falseRows.isEmpty()) << falseRows.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Types, GeneratorTest,
    ::testing::Values(
        GeneratorCase{"LowestCommonMultiple",
                      0,
                      {12, 18},
                      {"n1 = 12", "n2 = 18"},
                      {"Check.", "36", "12", "= 3", "Check.", "36", "18", "= 2"},
                      "36",
                      "Select 'LCM'",
                      "Find the lowest common number into which both 12 and 18 divide equally."},
        GeneratorCase{"LowestCommonMultipleOfEqualNumbers",
                      0,
                      {15, 15},
                      {"n1 = 15", "n2 = 15"},
                      {"= 1"},
                      "15",
                      "Select 'LCM'",
                      ""},
        GeneratorCase{"SquareRoot",
                      1,
                      {30.25},
                      {"Number ....30.25", "=", "30.25", "N =", "n", "when N² = n"},
                      {"30.25", "= 5.5", "5.5 × 5.5 = 30.25"},
                      "5.50",
                      "Select 'Square Root'",
                      "Find the number when multiplied by itself equals 30.25."},
        // The check squares the root to the digits it uses: "4.44 × 4.44 = 19.67" was 19.7136; the
        // root is rounded, so it only about equals the root ("= 4.43508737" before) and its square
        // the number; and the row stands apart from the root's, not reading on as "√19.67 =
        // 4.43508737 × 4.43508737".
        GeneratorCase{"SquareRootOfANonSquare",
                      1,
                      {19.67},
                      {},
                      {"19.67", "≈ 4.43508737", "4.43508737 × 4.43508737 ≈ 19.67"},
                      "4.44",
                      "Select 'Square Root'",
                      ""},
        GeneratorCase{
            "PythagoreanTheorem",
            2,
            {25, 35},
            {"opposite = 25cm", "adjacent = 35cm", "opposite", "adjacent", "hypotenuse", "c =", "a² + b²",
             "c = hypotenuse : a = opposite : b = adjacent."},
            {"c² = 35² + 25²", "1850 = 1225 + 625", "1850", "≈ 43.01"},
            "43.01cm",
            "Select 'Hypotenuse'",
            "For a right angle triangle where the adjacent is 35cm and the opposite is 25cm. Calculate "
            "the length of the hypotenuse."},
        // Squares of two decimals written whole: to two they would add to 1404.23. The root of the
        // sum, then its two decimals after "≈" ("37.47 = √1404.2393" before).
        GeneratorCase{"PythagoreanSquaresAddUpAsWritten",
                      2,
                      {13.07, 35.12},
                      {},
                      {"c² = 35.12² + 13.07²", "1404.2393 = 1233.4144 + 170.8249", "1404.2393", "≈ 37.47"},
                      "37.47cm",
                      "Select 'Hypotenuse'",
                      ""},
        GeneratorCase{
            "AngleUsingSine",
            3,
            {25, 50},
            {"opposite = 25cm", "hypotenuse = 50cm", "ø", "Sin ø =", "opposite", "hypotenuse",
             "Angle ø = Sin", "-1", "(", "opposite", "hypotenuse", ")"},
            {"Sin ø =", "25", "50", "= 0.5", "From trigonometric tables or using calculator.",
             "angle ø = Sin", "-1", "(0.5)", "=  30.00°"},
            " 30.00°",
            "Select 'Angle ø'",
            "Given the values of hypotenuse = 50cm and opposite = 25cm for two sides of a right angle "
            "triangle. Calculate the angle ø."},
        // The ratio to the digits the angle is worked from: "Sin⁻¹(0.53) = 32.32°" is 32.01°; the
        // angle's two decimals round it (32.3176°).
        GeneratorCase{"AngleFromARatioOfFourDecimals",
                      3,
                      {26.73, 50},
                      {},
                      {"= 0.5346", "angle ø = Sin", "-1", "(0.5346)", "≈ 32.32°"},
                      "32.32°",
                      "Select 'Angle ø'",
                      ""},
        GeneratorCase{
            "AdjacentUsingCos",
            4,
            {100, 45},
            {"hypotenuse = 100cm", "Angle =  45°", "adjacent = Cos ø × hypotenuse."},
            {"Cos (45\u00B0) × 100 ≈ 70.71cm"},
            "70.71cm",
            "Select 'Adjacent'",
            "Given that the angle ø for a right angle triangle is  45° and the length of the hypotenuse "
            "is 100cm. Calculate the length of the adjacent side using the Cos scientific function."},
        GeneratorCase{"AdjacentInMetres",
                      4,
                      {140, 22.5},
                      {"hypotenuse = 140cm", "Angle = 22.50°"},
                      {"Cos (22.50\u00B0) × 140 ≈ 129.34cm", "≈ 1.29m"},
                      "1.29m",
                      "Select 'Adjacent'",
                      ""},
        GeneratorCase{
            "ParallelogramArea",
            5,
            {45, 100, 50},
            {"base = 100cm", "height = 50cm", "base", "height", "Area = base × height"},
            {"Area = 100 × 50 = 5000cm²"},
            "5000cm²",
            "Select 'Area'",
            "A parallelogram has a base length of 100cm and a vertical height of 50cm. Two of the sides "
            "have a slant angle of  45°. Calculate the parallelogram area."},
        GeneratorCase{"ParallelogramAreaInSquareMetres",
                      5,
                      {45, 149, 74},
                      {},
                      {"Area = 149 × 74 = 11026cm²", "≈ 1.10m²"},
                      "1.10m²",
                      "Select 'Area'",
                      ""},
        GeneratorCase{
            "TriangleArea",
            6,
            {45, 100, 50},
            {"base = 100cm", "side = 50cm", "angle ø =  45°", "ø", "height = Sin(ø) × side",
             "Area =", "base × height", "2"},
            {"height = Sin(45\u00B0) × 50 ≈ 35.36cm", "Area ≈", "100 × 35.35533906", "2", "≈ 1767.77cm²"},
            "1767.77cm²",
            "Select 'Triangle Area'",
            "Calculate the area occupied by a triangle with the following dimensions. Length of one side "
            "= 50cm. base = 100cm and an angle ø of  45°."},
        GeneratorCase{"CylinderSurfaceArea",
                      7,
                      {25, 20},
                      {"radius = 20cm", "length = 25cm", "Radius", "Circumference", "length",
                       "End area = π × R²", "Curved surface = circumference × length",
                       "Total surface area = Curved surface + end surface × 2"},
                      {"End = π × 20² ≈ 1256.64cm²", "Curved = 2 × π × 20 × 25 ≈ 3141.59cm²",
                       // Too long for the solution's width: the result on a line of its own.
                       "Total surface = 2π × 20 × 25 + 2π × 20²", "≈ 5654.87cm²"},
                      "5654.87cm²",
                      "Select 'Surface Area.'",
                      "Find the total surface area of a cylinder with a radius of 20cm and length of 25cm."},
        // Past 10000cm² the total is worked in cm², as its parts are, then given in m².
        GeneratorCase{"CylinderSurfaceInSquareMetres",
                      7,
                      {37, 29},
                      {},
                      {"Total surface = 2π × 29 × 37 + 2π × 29²", "≈ 12026.02cm² ≈ 1.20m²"},
                      "1.20m²",
                      "Select 'Surface Area.'",
                      ""},
        // A long cylinder's curved surface in cm² then m², as its total ("2 × 3.14 × 2.50 × 99999 =
        // 157.08m²" stated centimetres worked as square metres).
        GeneratorCase{"LongCylinderSurfaceInSquareMetres",
                      7,
                      {99999, 2.5},
                      {},
                      {"Curved = 2 × π × 2.50 × 99999", "≈ 1570780.62cm² ≈ 157.08m²",
                       "Total surface = 2π × 2.50 × 99999 + 2π × 2.50²", "≈ 1570819.89cm² ≈ 157.08m²"},
                      "157.08m²",
                      "Select 'Surface Area.'",
                      ""},
        GeneratorCase{
            "SphereSurfaceArea",
            8,
            {50},
            {"Sphere diameter = 50cm", "Sphere radius = 25cm", "Radius.", "d", "Surface Area = 4 × π × r²"},
            {"Surface Area = 4 × π × 25² ≈ 7853.98cm²"},
            "7853.98cm²",
            "Select 'Surface Area'",
            "Calculate the surface area of a sphere with a diameter of 50cm."},
        GeneratorCase{"SphereSurfaceInSquareMetres",
                      8,
                      {150},
                      {"Sphere diameter = 1.50m", "Sphere radius = 75cm"},
                      {"Surface Area = 4 × π × 75² ≈ 70685.83cm²", "≈ 7.07m²"},
                      "7.07m²",
                      "Select 'Surface Area'",
                      ""},
        GeneratorCase{"CylinderVolume",
                      9,
                      {25, 20},
                      {"radius = 20cm", "length = 25cm", "Radius", "Length", "End area = π × R²",
                       "Volume = End Area × length"},
                      {"End Area = π × 20² ≈ 1256.64cm²", "Volume = π × 20² × 25 ≈ 31415.93cm³"},
                      "31415.93cm³",
                      "Select 'Volume'",
                      "A cylinder has a radius of 20cm and a length of 25cm. Calculate its volume."},
        // An end of 10000cm² or more is worked in cm², as the radius is written, then given in m².
        GeneratorCase{
            "CylinderVolumeEndInSquareMetres",
            9,
            {25, 60},
            {},
            {"End Area = π × 60² ≈ 11309.73cm²", "≈ 1.13m²", "Volume = π × 60² × 25 ≈ 282743.34cm³"},
            "282743.34cm³",
            "Select 'Volume'",
            ""},
        GeneratorCase{
            "PyramidVolume",
            10,
            {25, 20},
            {"base = 20cm", "vertical height = 25cm", "base", "vertical height", "Volume =", "1", "3",
             "× base area × vertical height"},
            {"Volume =", "1", "3", "× 400 × 25 ≈ 3333.33cm³"},
            "3333.33cm³",
            "Select 'Volume'",
            "A pyramid has a base which measures 20cm × 20cm and a vertical height of 25cm. Calculate the "
            "volume occupied by the object."},
        GeneratorCase{
            "LengthPercentage",
            11,
            {66, 88},
            {"length L1. = 66cm", "length L2. = 88cm", "L1", "L2", "× 100"},
            {"Expressed as a fraction  =", "66", "88", "× 100", "= 75.00%"},
            "75.00%",
            "Select 'Percentage'",
            "To compare two lengths where L1 = 66cm and L2 = 88cm, one is expressed as a percentage of the "
            "other. Calculate L1 as a percentage of L2."},
        GeneratorCase{"EqualLengthsAreAHundredPercent",
                      11,
                      {88, 88},
                      {},
                      {"= 100%"},
                      "100%",
                      "Select 'Percentage'",
                      ""},
        GeneratorCase{
            "PercentageChange",
            12,
            {250, 10},
            {"Original length = 250cm", "Percentage change = 10%", "Percentage change", "100",
             "× Original length"},
            {"As a fraction =", "10", "100", "× 250cm", "= 25cm", "New length = 250cm + 25cm = 275cm",
             "= 2.75m"},
            "2.75m",
            "Select 'New length.'",
            "An object has an original length of 250cm. Under tension the dimension increases by 10%. "
            "Calculate the new length."},
        GeneratorCase{"PercentageChangeWithAHalf",
                      12,
                      {250, 5},
                      {},
                      {"New length = 250cm + 12.50cm = 262.50cm", "\u2248 2.63m"},
                      "2.63m",
                      "Select 'New length.'",
                      ""},
        GeneratorCase{
            "CompoundInterest",
            13,
            {1000, 5, 3},
            {"Principal. = £1000", "Interest. = 5%", "Period = 3 years", "interest", "100", "n years"},
            {"5", "100", "3", "≈ £1157.63"},
            "£1157.63",
            "Select 'Final value'",
            "If £1000 is invested for 3 years at an interest rate of 5%. What is the value of the "
            "principal plus interest at the end of this period?"},
        GeneratorCase{
            "ProportionalParts",
            14,
            {500, 5, 8, 4},
            {"Quantity. = 500", "A. = 5 parts", "B. = 8 parts", "C. = 4 parts", "5 parts", "8 parts",
             "4 parts", "A =", "Quantity", "Total parts", "× A", "B =", "× B", "C =", "× C"},
            {"a.)", "500", "17", "× 5 ≈ 147.06", "b.)", "× 8 ≈ 235.29", "c.)", "× 4 ≈ 117.65",
             "Quantity = 147.06 + 235.29 + 117.65 = 500"},
            "117.65",
            "Select 'Amount given to C'",
            "A quantity is shared out in the following ratio. A = 5 : B = 8 : C = 4. How much does C "
            "receive?"},
        // Shares in ninths add to a hundredth over the quantity as written.
        GeneratorCase{"ProportionalPartsRoundedShares",
                      14,
                      {250, 2, 5, 2},
                      {},
                      {"× 2 ≈ 55.56", "× 5 ≈ 138.89", "× 2 ≈ 55.56",
                       "Shares = 55.56 + 138.89 + 55.56 = 250.01", "Quantity = 250: each share is rounded."},
                      "55.56",
                      "Select 'Amount given to C'",
                      ""}),
    zv::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    LaterTypes, GeneratorTest,
    ::testing::Values(
        GeneratorCase{
            "FractionProductInLowestTerms",
            15,
            {3, 4, 5, 8},
            {"3", "4", "×", "5", "8", "n1", "d1", "×", "n2", "d2", "=", "n1 × n2", "d1 × d2",
             "n = numerator : d = denominator."},
            // The quotient in its digits, then as the answers write it.
            {"=", "3 × 5", "4 × 8", "=", "15", "32", "Decimal equivalent = 0.46875 ≈ 0.47"},
            "0.47",
            "Select 'Decimal No.'",
            "You are required to calculate the resultant decimal equivalent value of 3/4 multiplied "
            "by 5/8."},
        GeneratorCase{"FractionProductBelowOneReduced",
                      15,
                      {4, 4, 6, 8},
                      {},
                      {"24", "32", "=", "3", "4", "Decimal equivalent = 0.75"},
                      "0.75",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"FractionProductAsAMixedNumber",
                      15,
                      {4, 2, 7, 4},
                      {},
                      {"28", "8", "= 3", "1", "2", "Decimal equivalent = 3.5"},
                      "3.50",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"FractionProductWhole",
                      15,
                      {4, 2, 4, 8},
                      {},
                      {"16", "16", "= 1", "Decimal equivalent = 1"},
                      // Written as the wrong answers are ("1.10", "0.75", "1.50"): a bare "1" stood out.
                      "1.00",
                      "Select 'Decimal No.'",
                      ""},
        GeneratorCase{"SectorArea",
                      16,
                      {72.53, 40, 102},
                      {"Radius.72.53cm", "Minor sector angle.62°", "Sector Area =", "Minor sector ø", "360",
                       "× π × r²"},
                      {"Sector Area =", "62", "360", "× π × 72.53² ≈ 2846.26cm²"},
                      "2846.26cm²",
                      "Select 'Sector Area'",
                      "Calculate the area of the minor sector when the radius of the circle is 72.53cm."},
        // A radius drawn past two decimals is worked as the question states it.
        GeneratorCase{"SectorRadiusAsStated",
                      16,
                      {72.5349, 40, 102},
                      {"Radius.72.53cm"},
                      {"× π × 72.53² ≈ 2846.26cm²"},
                      "2846.26cm²",
                      "Select 'Sector Area'",
                      "Calculate the area of the minor sector when the radius of the circle is 72.53cm."},
        // Past 10000cm² the area is worked in cm², as the radius is written, then given in m².
        GeneratorCase{"SectorAreaInSquareMetres",
                      16,
                      {88, 0, 160},
                      {"Radius.88cm", "Minor sector angle.160°"},
                      {"Sector Area =", "160", "360", "× π × 88² ≈ 10812.66cm²", "≈ 1.08m²"},
                      "1.08m²",
                      "Select 'Sector Area'",
                      ""},
        GeneratorCase{"SectorEndCutTo359",
                      16,
                      {60, 300, 400},
                      {"Radius.60cm", "Minor sector angle.59°"},
                      {"× π × 60² ≈ 1853.54cm²"},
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
            {"25 × (50 + 75)", "= 25 × 50 + 25 × 75", "= 3125.00", "(50 + 75) × 25", "= 50 × 25 + 75 × 25",
             "= 3125.00"},
            "3125.00",
            "Select 'Decimal No.'",
            "Find the result of the given formula by applying the following values to variables a, b and c.\n"
            "a = 25 : b = 50 : c = 75."},
        GeneratorCase{
            "AlgebraAddition",
            18,
            {25, 50},
            {"Variable a = 25", "Variable b = 50", "8a + b + 4b"},
            {"= (8 × a) + (1 × b) + (4 × b)", "= (8 × a) + (1 + 4)b", "= 8a + 5b",
             "= (8 × 25) + (1 × 50) + (4 × 50)", "= (8 × 25) + (1 + 4) × 50", "= 8 × 25 + 5 × 50", "= 450"},
            "450.00",
            "Select 'Result'",
            "Simplify the formula shown and apply the following values to variables a and b to find "
            "the result.\na = 25 : b = 50."},
        GeneratorCase{
            "AlgebraSubtraction",
            19,
            {12, 14},
            {"Variable a = 12", "Variable b = 14", "7a - 2b + 4a"},
            {"= (7 × a) - (2 × b) + (4 × a)", "= (7 + 4)a - 2b", "= 11a - 2b",
             "= (7 × 12) - (2 × 14) + (4 × 12)", "= (7 + 4) × 12 - 2 × 14", "= 11 × 12 - 2 × 14", "= 104"},
            "104.00",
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
            {5, 5, 5, 5, 5, 5, 5, 5},
            {"n1", "= 5 × 10", "5", "n2",      "= 5 × 10", "5",       "n3", "= 5 × 10", "5",
             "n4", "= 5 × 10", "5", "(5 × 10", "5",        ")",       "×",  "(5 × 10",  "5",
             ")",  "(5 × 10",  "5", ")",       "÷",        "(5 × 10", "5",  ")"},
            {"= 2.5 × 10¹¹"},
            "2.5 × 10¹¹",
            "Select 'Result'",
            "Calculate (n1 × n2) / (n3 ÷ n4) and give the result in standard form, where n1 = 5 × 10⁵, "
            "n2 = 5 × 10⁵, n3 = 5 × 10⁵ and n4 = 5 × 10⁵."},
        GeneratorCase{
            "RemovingBrackets",
            22,
            {25, 12},
            {"a = 25", "c = 12", "8a(a + c) + 5c(a - c)"},
            {"= 8ac + 8a² + 5ca - 5c²", "= 13ca + 8a² - 5c²", "= 13 × 12 × 25 + 8 × 25 × 25 - 5 × 12 × 12",
             "= 8180"},
            "8180",
            "Select 'Result'",
            "First simplify the formula by multiplying out the brackets and insert 25 for variable a "
            "and 12 for variable c."},
        GeneratorCase{
            "Factorising",
            23,
            {25, 7, 4},
            {"a = 25", "b = 7", "c = 4", "2a + 4b - 8c"},
            {"= 2 × 25 + 4 × 7 - 8 × 4", "= 2(a + 2b - 4c)", "= 2 × (25 + 2 × 7 - 4 × 4)", "= 46.00"},
            "46.00",
            "Select 'Result'",
            "Factorise the formula with the use of brackets and insert values 25, 7 and 4 respectively "
            "for variables a, b and c."},
        GeneratorCase{
            "FactorisingBelowZero", 23, {12, 3, 5}, {}, {"= (-4.00)"}, "(-4.00)", "Select 'Result'", ""},
        GeneratorCase{"LinearEquation",
                      24,
                      {2, 3, 1},
                      {"2x  -", "x", "3", "= 1.67"},
                      {"3 × (2x -", "x", "3", ") = 1.67 × 3", "6x -", "3x", "3", "= 5.01",
                       "6x - x = 5x = 5.01", "x =", "5.01", "5", "≈ 1"},
                      "1.00",
                      "Select 'Result'",
                      "The resulting value of the given formula is 1.67. Find the value of x."},
        GeneratorCase{"LinearEquationNominal",
                      24,
                      {5, 7, 3},
                      {},
                      {") = 14.57 × 7", "35x -", "7x", "7", "= 101.99", "35x - x = 34x = 101.99",
                       "x =", "101.99", "34", "≈ 3"},
                      "3.00",
                      "Select 'Result'",
                      ""},
        GeneratorCase{
            "Gradient",
            25,
            {100, 50},
            {"distance AB = 1m", "distance BC = 50cm", "A", "B", "C", "ø", "Gradient =", "distance BC",
             "distance AB"},
            // Both distances in the unit they are divided in: the question's "1m" was worked as "100".
            {"Gradient =", "50cm", "100cm", "= 0.50"},
            "0.50",
            "Select 'Gradient'",
            "The gradient of a slope is a measurement of the incline when the level reached is 50cm over "
            "a distance of 1m. Calculate the gradient."},
        GeneratorCase{
            "SineCurve",
            26,
            {25, 45},
            {"x", "+y", "-y", "0°", "90°", "180°", "270°", "360°", "Peak amplitude = 25cm", "angle ø =  45°",
             "Instantaneous value of y = sin(ø) × peak amplitude."},
            {"= Sin(45\u00B0) × 25", "≈ 0.70710678 × 25", "≈ 17.68cm"},
            "17.68cm",
            "Select 'Value @  45° '",
            "Calculate the instantaneous value on the sine waveform at  45° when the peak amplitude is "
            "25cm."},
        GeneratorCase{
            "DegreesToRadians",
            27,
            {180},
            {"0 or 360°", "90°", "180°", "270°", "Degrees =  180°", "Radians  =", "Degrees × π", "180"},
            {"Radians  =", "180 × π", "180", "≈ 3.14"},
            "3.14",
            "Select 'Radians'",
            "Phase angles are frequently measured in radians. Calculate the equivalent  180° angle in "
            "radians."},
        // 90.82 × π / 180 is 1.5851: over 57.3 it would be 1.5850, marked 1.58.
        GeneratorCase{"DegreesToRadiansWithPi",
                      27,
                      {90.82},
                      {},
                      {"Radians  =", "90.82 × π", "180", "≈ 1.59"},
                      "1.59",
                      "Select 'Radians'",
                      ""},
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
                      "1.00",
                      "Select 'Standard Deviation'",
                      "Calculate the Standard Deviation of the twelve random data values."},
        // Worked from the values as written (8.91, not the 8.908 drawn): 89.0703 and 2.72 from the
        // drawn digits.
        GeneratorCase{"StandardDeviationOfTheValuesWritten",
                      28,
                      {8.908, 1.341, 8.377, 9.66, 6.133, 2.546, 8.81, 9.766, 7.338, 5.58, 4.402, 4.122},
                      {"8.91", "1.34", "8.38"},
                      {"89.2637", "12", "≈ 2.73"},
                      "2.73",
                      "Select 'Standard Deviation'",
                      ""},
        // The total written with its four decimals: 34.07 / 12 has the root 1.68.
        GeneratorCase{"StandardDeviationTotalWrittenWhole",
                      28,
                      {4.29, 7.83, 6.25, 3.39, 4.61, 8.72, 6.29, 8.08, 4.97, 5.64, 5.27, 3.49},
                      {},
                      {"34.0749", "12", "≈ 1.69"},
                      "1.69",
                      "Select 'Standard Deviation'",
                      ""}),
    zv::test::CaseName());

// A result that its figures only round is written after "≈" (each was written after "="), and a
// value halved is written with every decimal it has.
INSTANTIATE_TEST_SUITE_P(
    RoundedResults, GeneratorTest,
    ::testing::Values(GeneratorCase{"ParallelogramAreaRounded",
                                    5,
                                    {45, 67.78, 59.69},
                                    {},
                                    {"Area = 67.78 × 59.69 ≈ 4045.79cm²"},
                                    "4045.79cm²",
                                    "Select 'Area'",
                                    ""},
                      GeneratorCase{"SphereOfAnOddDiameter",
                                    8,
                                    {38.37},
                                    {"Sphere diameter = 38.37cm", "Sphere radius = 19.185cm"},
                                    {"Surface Area = 4 × π × 19.185² ≈ 4625.23cm²"},
                                    "4625.23cm²",
                                    "Select 'Surface Area'",
                                    ""},
                      GeneratorCase{"LengthPercentageRounded",
                                    11,
                                    {74.57, 106.43},
                                    {},
                                    {"74.57", "106.43", "× 100", "≈ 70.06%"},
                                    "70.06%",
                                    "Select 'Percentage'",
                                    ""},
                      GeneratorCase{"PercentageChangeRounded",
                                    12,
                                    {233.49, 10.73},
                                    {},
                                    {"× 233.49cm", "≈ 25.05cm", "New length = 233.49cm + 25.05cm = 258.54cm",
                                     "≈ 2.59m"},
                                    "2.59m",
                                    "Select 'New length.'",
                                    ""},
                      GeneratorCase{"FractionProductRecurring",
                                    15,
                                    {3, 2, 5, 11},
                                    {},
                                    {"15", "22", "Decimal equivalent ≈ 0.6818182 ≈ 0.68"},
                                    "0.68",
                                    "Select 'Decimal No.'",
                                    ""},
                      GeneratorCase{"DistributiveLawRounded",
                                    17,
                                    {24.27, 71.25, 104.28},
                                    {},
                                    {"= 24.27 × 71.25 + 24.27 × 104.28", "≈ 4260.11"},
                                    "4260.11",
                                    "Select 'Decimal No.'",
                                    ""},
                      GeneratorCase{"AlgebraMultiplicationRounded",
                                    20,
                                    {24.27, 71.25, 139.04},
                                    {},
                                    {"9 × 24.27²", "10", "≈ 530.13"},
                                    "530.13",
                                    "Select 'Result'",
                                    ""},
                      GeneratorCase{"GradientRounded",
                                    25,
                                    {93.39, 53.67},
                                    {},
                                    {"Gradient =", "53.67cm", "93.39cm", "≈ 0.57"},
                                    "0.57",
                                    "Select 'Gradient'",
                                    ""}),
    zv::test::CaseName());

class GeneratorsTest : public zv::test::QuestionTest {};

TEST_F(GeneratorsTest, EveryTypeBuildsFourDifferentAnswersFromItsOwnOperands) {
  for (int type = 0; type < zv::quiz::QuestionTypeCount; ++type) {
    SCOPED_TRACE(type);
    const zv::quiz::BuiltQuestion& built = build(type);
    EXPECT_EQ(built.answerChoicesCalls, 1);
    ASSERT_TRUE(built.choices);
    const auto& captions = built.choices->captions;
    EXPECT_EQ(std::set<QString>(captions.begin(), captions.end()).size(), 4u);
    EXPECT_FALSE(built.questionText.isEmpty());
    EXPECT_TRUE(NoNumberFaults(pageTexts()));
    EXPECT_TRUE(NoNumberFaults(calcTexts()));
    EXPECT_FALSE(calcTexts().isEmpty());
  }
}

// The formulas beside the figures write π as the working does, never as the word "pi".
TEST_F(GeneratorsTest, EveryTypeWritesPiAsItsSign) {
  const QRegularExpression piWord(QStringLiteral("\\bpi\\b"), QRegularExpression::CaseInsensitiveOption);
  for (int type = 0; type < zv::quiz::QuestionTypeCount; ++type) {
    SCOPED_TRACE(type);
    build(type);
    for (const QString& text : pageTexts() + calcTexts())
      EXPECT_FALSE(text.contains(piWord)) << text.toStdString();
  }
}

// A whole product of fractions is its whole number alone ("= 1", not "= 1 0/1").
// A product with a denominator of 0 has no value: the working says so, and writes no fraction over 0
// ("= (2 × 1)/(0 × 8)", "= 2/0" before).
TEST_F(GeneratorsTest, AFractionProductOverZeroIsSaidToHaveNoValue) {
  for (const std::vector<double>& operands :
       {std::vector<double>{2, 0, 1, 8}, std::vector<double>{3, 4, 5, 0}}) {
    SCOPED_TRACE(operands[1]);
    const zv::quiz::BuiltQuestion& built = build(15, operands);
    EXPECT_FALSE(built.choices);
    EXPECT_EQ(calcTexts(),
              QStringList{QStringLiteral("A denominator is 0, and a division by 0 has no value.")});
    EXPECT_TRUE(zv::test::Fits(calc));
  }
}

TEST_F(GeneratorsTest, AWholeFractionProductHasNoZeroFraction) {
  build(15, {4, 2, 4, 8});
  EXPECT_TRUE(calcTexts().contains(QStringLiteral("= 1")));
  EXPECT_FALSE(calcTexts().contains(QStringLiteral("0")));
}

TEST_F(GeneratorsTest, TheSameSeedBuildsTheSameQuestion) {
  for (int type = 0; type < zv::quiz::QuestionTypeCount; ++type) {
    SCOPED_TRACE(type);
    seedRandom(21);
    const QString first = build(type).questionText;
    const QStringList firstPage = pageTexts();
    seedRandom(21);
    EXPECT_EQ(build(type).questionText, first);
    EXPECT_EQ(pageTexts(), firstPage);
  }
}

TEST_F(GeneratorsTest, OperandsOfZeroLeaveOutWhatCannotBeWorked) {
  for (int type = 0; type < zv::quiz::QuestionTypeCount; ++type) {
    SCOPED_TRACE(type);
    const zv::quiz::BuiltQuestion& built = build(type, std::vector<double>(12, 0.0));
    EXPECT_EQ(built.answerChoicesCalls, 1);
    EXPECT_TRUE(NoNumberFaults(pageTexts()));
    EXPECT_TRUE(NoNumberFaults(calcTexts()));
  }
}

TEST_F(GeneratorsTest, ARejectedSetIsDrawnAgainAndOnlyTheAcceptedOneShows) {
  // Type 3 needs the opposite below the hypotenuse, type 11 L1 not above L2, type 13 more than a year.
  const struct {
    int type;
    std::vector<double> operands;
    QString rejectedLine, rejectedInQuestion;
  } cases[] = {{3, {40, 30}, "opposite = 40cm", "hypotenuse = 30cm"},
               {11, {120, 88}, "length L1. = 120cm", "L1 = 120cm"},
               {13, {1000, 5, 1}, "Period = 1 years", "for 1 years"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
    EXPECT_FALSE(pageTexts().contains(c.rejectedLine));
    EXPECT_FALSE(built.questionText.contains(c.rejectedInQuestion));
    EXPECT_EQ(built.answerChoicesCalls, 1);
    ASSERT_TRUE(built.choices);
  }
}

// Every answer offered could be the one asked for: an angle beside the right angle is under 90°,
// an adjacent side shorter than its hypotenuse, the hypotenuse longer than either other side, a
// value on a sine wave no further from 0 than its peak, a length no longer than another at most
// 100 % of it, a length after an increase longer than before, a sum after interest more than the
// principal, a minor sector less than half its disc, a common multiple no smaller than either
// number, a triangle no more than half the product of two sides. Before: 70.44° offered 105.66°,
// an adjacent under a 1.21m hypotenuse 1.34m, a hypotenuse of 31.86cm beside a side of 28.05cm
// 15.93cm, 88cm as a percentage of 120cm 110.00%, 141.07cm after an increase 0.75m, £724.70 after
// interest £606.29, 151° of a 69.41cm radius 9522.69cm², the lowest common multiple of 15 and 30
// 15 and 22, a triangle with sides of 115.54cm and 35.58cm 2692.17cm².
TEST_F(GeneratorsTest, EveryAnswerOfABoundQuestionIsAPossibleOne) {
  const struct {
    int type;
    std::vector<double> operands;
    double above, below;  // in the unit the answers are written in
  } cases[] = {{2, {15.11, 28.05}, 28.05, 1e9}, {2, {25, 35}, 35, 1e9},
               {3, {28.91, 30.67}, 0, 90},      {4, {120.92, 27.62}, 0, 1.2092},
               {4, {60.44, 5}, 0, 60.44},       {26, {13.23, 67}, -13.23, 13.23},
               {26, {20, 250}, -20, 20},        {11, {88, 120}, 0, 100},
               {11, {95, 100}, 0, 100},         {12, {141.07, 6.92}, 1.4107, 1e9},
               {12, {250, 10}, 2.5, 1e9},       {13, {724.70, 3.71, 3}, 724.70, 1e9},
               {13, {1000, 5, 2}, 1000, 1e9},   {16, {69.41, 0, 151}, 0, 7567.70},
               {16, {40, 0, 170}, 0, 2513.27},  {0, {15, 30}, 29, 1e9},
               {0, {42, 14}, 41, 1e9},          {6, {60.83, 115.54, 35.58}, 0, 2055.4566},
               {6, {80, 50, 40}, 0, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.operands[0] << " " << c.operands[1]);
    // A build at each of these seeds: enough of them draw every sign of the wrong answers.
    for (int seed = 0; seed < 40; ++seed) {
      seedRandom(seed);
      const zv::quiz::BuiltQuestion& built = build(c.type, c.operands);
      ASSERT_TRUE(built.choices);
      for (const QString& caption : built.choices->captions) {
        const double shown = zv::ShownNumber(QString(caption).remove(zv::PoundSign()));
        EXPECT_GT(shown, c.above) << caption.toStdString();
        EXPECT_LT(shown, c.below) << caption.toStdString();
      }
    }
  }
}

TEST_F(GeneratorsTest, PythagorasDrawsItsTriangleWithTheRightAngleAtTheBottomRight) {
  build(2, {25, 35});
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  // 250 units hold the opposite and the hypotenuse: k = 250 / (25 + 43.01).
  const double k = 250 / (25 + std::sqrt(1850.0));
  EXPECT_NEAR(lines[0].x, 130, 1e-3);
  EXPECT_NEAR(lines[0].x2 - lines[0].x, 35 * k, 1e-3);
  // Both sides at one scale on the picture: the opposite is not stretched by ScaleY.
  EXPECT_NEAR(lines[1].y - lines[1].y2, 25 * k, 1e-3);
  EXPECT_EQ(lines[2].x2, 130);  // the hypotenuse ends at the angle
  const DrawCall label = zv::test::TextCall(page, "adjacent");
  EXPECT_EQ(label.colour, zv::ColourFromNumber(10));
}

// The picture's units are square, and ScaleY stretches every y: a figure's rise is divided by it,
// so that the figure shows its values at one scale (stretched, the parallelogram's 45 degree
// slant rose at 52 degrees, the cylinder stood 1.28 times its length and the pyramid's apex 1.28
// times its height above its front edge).
TEST_F(GeneratorsTest, FiguresAreDrawnToOneScaleOnThePicture) {
  const auto across = [](const DrawCall& line) { return std::fabs(line.x2 - line.x); };
  const auto up = [](const DrawCall& line) { return std::fabs(line.y2 - line.y); };
  const struct {
    const char* name;
    int type;
    std::vector<double> operands;
    std::size_t riseLine, runLine;  // the lines whose height and width are compared
    double ratio;
  } cases[] = {{"RightTriangleOppositeToAdjacent", 3, {30, 50}, 1, 0, 30.0 / 40},
               {"ParallelogramHeightToBase", 5, {45, 100, 50}, 5, 0, 0.5},
               {"ParallelogramSlantAt45Degrees", 5, {45, 100, 50}, 1, 1, 1.0},
               {"CylinderLengthToDiameter", 9, {25, 20}, 0, 1, 25.0 / 40},
               {"PyramidHeightToBase", 10, {25, 20}, 0, 1, 25.0 / 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.type, c.operands);
    const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
    ASSERT_GT(lines.size(), std::max(c.riseLine, c.runLine));
    // The cylinder's sides are upright: its run is the distance between them.
    const double run = c.type == 9 ? std::fabs(lines[c.runLine].x - lines[0].x) : across(lines[c.runLine]);
    EXPECT_NEAR(up(lines[c.riseLine]) / run, c.ratio, 0.01);
  }
}

// The pyramid's height mark spans the height drawn, from the apex's level to its front edge's
// (it was 0.91 of the height and 15 units more, which stood above the apex), its label clear of
// the figure.
// A cylinder's length mark spans the length drawn, from the bottom face's centre to the top's (it
// ran 15 units past the top of the surface question's cylinder and 5 past the volume question's).
TEST_F(GeneratorsTest, TheCylindersLengthMarkSpansItsLength) {
  const struct {
    int type;
    std::vector<double> operands;  // length, radius
    int markColour;
  } cases[] = {{7, {29.18, 11.57}, 10}, {7, {12.5, 30}, 10}, {9, {29.18, 11.57}, 14}, {9, {12.5, 30}, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.operands[0]);
    build(c.type, c.operands);
    // The faces' centres: the lowest and the highest centre of an ellipse or arc.
    double bottom = -HUGE_VAL, top = HUGE_VAL;
    for (const DrawKind kind : {DrawKind::Ellipse, DrawKind::Arc})
      for (const DrawCall& face : page.calls(kind)) {
        bottom = std::max(bottom, face.y);
        top = std::min(top, face.y);
      }
    double markTop = HUGE_VAL, markFoot = -HUGE_VAL;
    for (const DrawCall& line : page.calls(DrawKind::Line))
      if (line.x == line.x2 && line.colour == zv::ColourFromNumber(c.markColour)) {
        markTop = std::min({markTop, line.y, line.y2});
        markFoot = std::max({markFoot, line.y, line.y2});
      }
    EXPECT_NEAR(markFoot, bottom, 0.5);
    EXPECT_NEAR(markTop, top, 0.5);
  }
}

// The parallelogram's base mark spans the base drawn, from its left corner to its right (it ended
// 19 units short of a 202 unit base).
TEST_F(GeneratorsTest, TheParallelogramsBaseMarkSpansItsBase) {
  for (const std::vector<double>& operands :
       {std::vector<double>{60.83, 115.54, 35.58}, std::vector<double>{45, 100, 50},
        std::vector<double>{30, 40, 90}}) {
    SCOPED_TRACE(operands[1]);
    build(5, operands);
    const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    const DrawCall base = lines[0];  // drawn first, from the left corner along the bottom
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (const DrawCall& line : lines)
      if (line.y == line.y2 && line.y > base.y && line.colour == zv::ColourFromNumber(14)) {
        left = std::min({left, line.x, line.x2});
        right = std::max({right, line.x, line.x2});
      }
    EXPECT_NEAR(left, base.x, 1);
    EXPECT_NEAR(right, base.x2, 1);
  }
}

TEST_F(GeneratorsTest, ThePyramidsHeightMarkSpansItsHeight) {
  for (const std::vector<double>& operands :
       {std::vector<double>{25, 20}, std::vector<double>{12.78, 28.75}, std::vector<double>{14.62, 26.62}}) {
    SCOPED_TRACE(operands[1]);
    build(10, operands);
    const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
    ASSERT_FALSE(lines.empty());
    const double apex = lines[0].y, front = lines[0].y2;  // the first edge runs from the apex down
    double top = HUGE_VAL, foot = -HUGE_VAL;
    for (const DrawCall& line : lines)
      if (line.x == line.x2 && line.colour == zv::ColourFromNumber(12)) {
        top = std::min({top, line.y, line.y2});
        foot = std::max({foot, line.y, line.y2});
      }
    EXPECT_NEAR(top, apex, 0.5);
    EXPECT_NEAR(foot, front, 0.5);
    // Its label stands right of every edge of the pyramid (over a flat one's right corner before)
    // and inside the picture.
    double right = -HUGE_VAL;
    for (const DrawCall& line : lines)
      if (line.colour == zv::ColourFromNumber(15)) right = std::max({right, line.x, line.x2});
    const DrawCall label = zv::test::TextCall(page, "vertical height");
    EXPECT_GT(label.x, right);
    EXPECT_LT(label.x2, page.scaleWidth());
  }
}

TEST_F(GeneratorsTest, RulesAndDataLinesOfTheLowestCommonMultiple) {
  build(0, {12, 18});
  const std::vector<DrawCall> rules = page.calls(DrawKind::Line);
  ASSERT_EQ(rules.size(), 2u);
  for (const DrawCall& rule : rules) {
    EXPECT_EQ(rule.x, 30);
    EXPECT_EQ(rule.x2, 340);
    EXPECT_EQ(rule.width, 2);
  }
  EXPECT_NEAR(rules[0].y, 40 * 1.28, 1e-4);
  EXPECT_NEAR(rules[1].y, 160 * 1.28, 1e-4);
  const DrawCall n1 = zv::test::TextCall(page, "n1 = 12");
  EXPECT_EQ(n1.x, 110);
  EXPECT_TRUE(n1.bold);
  EXPECT_EQ(n1.colour, zv::ColourFromNumber(12));
}

TEST_F(GeneratorsTest, TheProportionalBarsStandTwoHundredHighTogether) {
  build(14, {500, 5, 8, 4});
  double total = 0;
  for (const DrawCall& bar : page.calls(DrawKind::FilledBox)) total += std::fabs(bar.y2 - bar.y);
  EXPECT_NEAR(total, 200 * 1.28, 0.01);
}

TEST(QuestionTypesTest, TitlesAndWhichTypesAreBuilt) {
  ASSERT_NE(zv::quiz::FindQuestionType(0), nullptr);
  EXPECT_STREQ(zv::quiz::FindQuestionType(0)->title, "Lowest Common Multiple.");
  EXPECT_STREQ(zv::quiz::FindQuestionType(11)->title, "L1 as a Percentage of L2");
  EXPECT_STREQ(zv::quiz::FindQuestionType(28)->title, "Standard Deviation.");
  for (int type = 0; type < zv::quiz::QuestionTypeCount; ++type)
    EXPECT_NE(zv::quiz::FindQuestionType(type)->generate, nullptr) << type;
  EXPECT_EQ(zv::quiz::FindQuestionType(-1), nullptr);
  EXPECT_EQ(zv::quiz::FindQuestionType(29), nullptr);
}

// A worked solution whose result reaches metres has the figure in metres on the row below the
// working in centimetres, after "≈" where it rounds it, both rows at the working's left and within
// the solution's picture.
TEST_F(GeneratorsTest, TheMetresRowStandsBelowTheCentimetresRowWithinThePicture) {
  const struct {
    int type;
    std::vector<double> operands;
    QString metres;
  } cases[] = {{4, {140, 22.5}, "≈ 1.29m"}, {5, {45, 149, 74}, "≈ 1.10m²"}, {8, {150}, "≈ 7.07m²"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    build(c.type, c.operands);
    const DrawCall metres = zv::test::TextCall(calc, c.metres);
    const std::vector<DrawCall> texts = calc.calls(DrawKind::Text);
    const DrawCall* centimetres = nullptr;
    for (const DrawCall& t : texts)
      if (t.text.endsWith(QStringLiteral("cm")) || t.text.endsWith(QStringLiteral("cm\u00B2")))
        centimetres = &t;
    ASSERT_NE(centimetres, nullptr);
    EXPECT_EQ(metres.x, centimetres->x);
    EXPECT_GE(metres.y, centimetres->y2);
    for (const DrawCall* t : {&metres, centimetres}) {
      EXPECT_GE(t->px, 0);
      EXPECT_LE(t->px2, calc.pixelSize().width());
      EXPECT_LE(t->py2, calc.pixelSize().height());
    }
  }
}

// The figures whose labels sit closest to other texts and lines, over many seeds: the slant and
// base marks, the angle's letter by its sides, the pyramid's base mark above the formula, the
// slope's letter above its run. No label covers another text or runs under a line.
TEST_F(GeneratorsTest, LabelsOfTheFiguresStandClearOverManySeeds) {
  for (const int type : {2, 3, 4, 5, 6, 9, 10, 25}) {
    for (uint64_t seed = 1; seed <= 130; ++seed) {
      SCOPED_TRACE(testing::Message() << "type " << type << " seed " << seed);
      seedRandom(seed);
      build(type);
      EXPECT_TRUE(zv::test::Fits(page));
    }
  }
}

}  // namespace
