// The question generators of types 0 to 14, built on their own pictures from chosen operands:
// the page and worked-solution texts, the answers and the question text each type writes.
#include <gtest/gtest.h>

#include <set>

#include "framework/DrawState.h"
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
                      "Find the lowest common number into which both 12 and 18 divides equally."},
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
                      {"30.25", "= 5.50 × 5.50 = 30.25"},
                      "5.50",
                      "Select 'Square Root'",
                      "Find the number when multiplied by itself equals 30.25."},
        GeneratorCase{
            "PythagoreanTheorem",
            2,
            {25, 35},
            {"opposite = 25cm", "adjacent = 35cm", "opposite", "adjacent", "hypotenuse", "c =", "a² + b²",
             "c = hypotenuse : a = opposite : b = adjacent."},
            {"43.01² = 35² + 25²", "1850 = 1225 + 625", "43.01 =", "1850"},
            "43.01cm",
            "Select 'Hypotenuse'",
            "For a right angle triangle where the adjacent is 35cm and the opposite is 25cm. Calculate "
            "the length of the hypotenuse."},
        GeneratorCase{
            "AngleUsingSine",
            3,
            {25, 50},
            {"opposite = 25cm", "hypotenuse = 50cm", "ø", "Sin ø =", "opposite", "hypotenuse",
             "Angle ø = Sin", "-1", "(", "opposite", "hypotenuse", ")"},
            {"Sin ø =", "25", "50", "= 0.50", "From trigonometric tables or using calculator.",
             "angle ø = Sin", "-1", "(0.50)", "=  30°"},
            " 30°",
            "Select 'Angle ø'",
            "Given the values of hypotenuse = 50cm and  opposite = 25cm for two sides of a right angle "
            "triangle. Calculate the angle ø."},
        GeneratorCase{
            "AdjacentUsingCos",
            4,
            {100, 45},
            {"hypotenuse = 100cm", "Angle =  45°", "adjacent = Cos ø × hypotenuse."},
            {"Cos (45) × 100 = 70.71cm"},
            "70.71cm",
            "Select 'Adjacent'",
            "Given that the angle ø for a right angle triangle is  45° and the length of the hypotenuse "
            "is 100cm. Calculate the length of the adjacent side using the Cos scientific function."},
        GeneratorCase{"AdjacentInMetres",
                      4,
                      {140, 22.5},
                      {"hypotenuse = 140cm", "Angle = 22.50°"},
                      {"Cos (22.50) × 140 = 1.29m"},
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
            "A parallogram has a base length of 100cm and a vertical height of 50cm. Two of the sides "
            "have a slant angle of  45°. Calculate the parallelogram area."},
        GeneratorCase{"ParallelogramAreaInSquareMetres",
                      5,
                      {45, 149, 74},
                      {},
                      {"Area = 149 × 74 = 1.10m²"},
                      "1.10m²",
                      "Select 'Area'",
                      ""},
        GeneratorCase{
            "TriangleArea",
            6,
            {45, 100, 50},
            {"base = 100cm", "side = 50cm", "angle ø =  45°", "ø", "height = Sin(ø) × side",
             "Area =", "base × height", "2"},
            {"height = Sin(45) × 50 = 35.36cm", "Area =", "100 × 35.36", "2", "= 1767.77cm²"},
            "1767.77cm²",
            "Select 'Triangle Area'",
            "Calculate the area occupied by a triangle with the following dimensions. Length of one side "
            "= 50cm. base = 100cm and an angle ø of  45°."},
        GeneratorCase{"CylinderSurfaceArea",
                      7,
                      {25, 20},
                      {"radius = 20cm", "length = 25cm", "Radius", "Circumference", "length",
                       "End area = pi × R²", "Curved surface = circumference × length",
                       "Total surface area = Curved surface + end surface × 2"},
                      {"End = 3.14 × 20² = 1256.64cm²", "Curved = 2 × 3.14 × 20 × 25 = 3141.59cm²",
                       "Total surface = 3141.59 + 1256.64 × 2 = 5654.87cm²"},
                      "5654.87cm²",
                      "Select 'Surface Area.'",
                      "Find the total surface area of a cylinder with a radius of 20cm and length of 25cm."},
        GeneratorCase{
            "SphereSurfaceArea",
            8,
            {50},
            {"Sphere diameter = 50cm", "Sphere radius = 25cm", "Radius.", "d", "Surface Area =  4 × pi × r²"},
            {"Surface Area =  4 × 3.142 × 25² = 7853.98cm²"},
            "7853.98cm²",
            "Select 'Surface Area'",
            "Calculate the surface area of a sphere with a diameter of 50cm."},
        GeneratorCase{"SphereSurfaceInSquareMetres",
                      8,
                      {150},
                      {"Sphere diameter = 1.50m", "Sphere radius = 75cm"},
                      {},
                      "7.07m²",
                      "Select 'Surface Area'",
                      ""},
        GeneratorCase{"CylinderVolume",
                      9,
                      {25, 20},
                      {"radius = 20cm", "length = 25cm", "Radius", "Length", "End area =  pi  × R²",
                       "Volume = End Area × length"},
                      {"End Area = 3.14 × 20² = 1256.64cm²", "Volume = 1256.64 × 25 = 31415.93cm³"},
                      "31415.93cm³",
                      "Select 'Volume'",
                      "A cylinder has a radius of 20cm and a length of 25cm. Calculate its volume."},
        GeneratorCase{
            "PyramidVolume",
            10,
            {25, 20},
            {"base = 20cm", "vertical height = 25cm", "base", "vertical height", "Volume =", "1", "3",
             "× base area × vertical height"},
            {"Volume =", "1", "3", "× 400 × 25 = 3333.33cm³"},
            "3333.33cm³",
            "Select 'Volume'",
            "A pyramid has a base which measures 20cm × 20cm and a vertical height of 25cm. Calculate the "
            "volume ocupied by the object."},
        GeneratorCase{
            "LengthPercentage",
            11,
            {66, 88},
            {"length L1. = 66cm", "length L2. = 88cm", "L1", "L2", "× 100"},
            {"Expressed as a fraction  =", "66", "88", "× 100", "= 75%"},
            "75%",
            "Select 'Percentage'",
            "To find the difference between two lengths where L1 = 66cm and L2 = 88cm, one is expressed "
            "as a percentage of the other. Calculate this percentage difference."},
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
            {"As a fraction =", "10", "100", "× 250", "= 25", "= 250.00 + 25 = 275"},
            "2.75m",
            "Select 'New length.'",
            "An object has an original length of 250cm. Under tension the dimension increases by 10%. "
            "Calculate the new length."},
        GeneratorCase{"PercentageChangeWithAHalf",
                      12,
                      {250, 5},
                      {},
                      {"= 250.00 + 12.50 = 262.5"},
                      "2.63m",
                      "Select 'New length.'",
                      ""},
        GeneratorCase{
            "CompoundInterest",
            13,
            {1000, 5, 3},
            {"Principal. = £1000", "Interest. = 5%", "Period = 3 years", "interest", "100", "n years"},
            {"5", "100", "3", "= £1157.63"},
            "£1157.63",
            "Select 'Final value'",
            "If £1000 is invested for 3 years at an interest rate of 5%. What is the value of the "
            "principle plus interest at the end of this period?"},
        GeneratorCase{
            "ProportionalParts",
            14,
            {500, 5, 8, 4},
            {"Quantity. = 500", "A. = 5 parts", "B. = 8 parts", "C. = 4 parts", "5 parts", "8 parts",
             "4 parts", "A =", "Quantity", "Total parts", "× A", "B =", "× B", "C =", "× C"},
            {"a.)", "500", "17", "× 5 = 147.06", "b.)", "× 8 = 235.29", "c.)", "× 4 = 117.65",
             "Quantity = 147.06 + 235.29 + 117.65 = 500"},
            "117.65",
            "Select 'Amount given to C'",
            "A quantity is shared out in the following ratio. A = 5 : B = 8 : C = 4. How much does C "
            "recieve."}),
    zv::test::CaseName());

class GeneratorsTest : public zv::test::QuestionTest {};

TEST_F(GeneratorsTest, EveryTypeBuildsFourDifferentAnswersFromItsOwnOperands) {
  for (int type = 0; type <= 14; ++type) {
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

TEST_F(GeneratorsTest, TheSameSeedBuildsTheSameQuestion) {
  for (int type = 0; type <= 14; ++type) {
    SCOPED_TRACE(type);
    zv::SeedRandomForTests(21);
    const QString first = build(type).questionText;
    const QStringList firstPage = pageTexts();
    zv::SeedRandomForTests(21);
    EXPECT_EQ(build(type).questionText, first);
    EXPECT_EQ(pageTexts(), firstPage);
  }
}

TEST_F(GeneratorsTest, OperandsOfZeroLeaveOutWhatCannotBeWorked) {
  for (int type = 0; type <= 14; ++type) {
    SCOPED_TRACE(type);
    const zv::quiz::BuiltQuestion& built = build(type, {0, 0, 0, 0});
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

TEST_F(GeneratorsTest, PythagorasDrawsItsTriangleWithTheRightAngleAtTheBottomRight) {
  build(2, {25, 35});
  const std::vector<DrawCall> lines = page.calls(DrawKind::Line);
  ASSERT_GE(lines.size(), 3u);
  // 250 units hold the opposite and the hypotenuse: k = 250 / (25 + 43.01).
  const double k = 250 / (25 + std::sqrt(1850.0));
  EXPECT_NEAR(lines[0].x, 130, 1e-3);
  EXPECT_NEAR(lines[0].x2 - lines[0].x, 35 * k, 1e-3);
  EXPECT_NEAR(lines[1].y - lines[1].y2, 25 * k * 1.28, 1e-3);
  EXPECT_EQ(lines[2].x2, 130);  // the hypotenuse ends at the angle
  const DrawCall label = zv::test::TextCall(page, "adjacent");
  EXPECT_EQ(label.colour, zv::ColourFromNumber(10));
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
  for (int type = 0; type <= 14; ++type)
    EXPECT_NE(zv::quiz::FindQuestionType(type)->generate, nullptr) << type;
  EXPECT_EQ(zv::quiz::FindQuestionType(15)->generate, nullptr);
  EXPECT_EQ(zv::quiz::FindQuestionType(-1), nullptr);
  EXPECT_EQ(zv::quiz::FindQuestionType(29), nullptr);
}

}  // namespace
