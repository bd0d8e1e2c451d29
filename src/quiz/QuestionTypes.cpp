#include "quiz/QuestionTypes.h"

#include <array>

namespace zv::quiz {

namespace {

const std::array<QuestionType, QuestionTypeCount> kTypes = {{
    {"Lowest Common Multiple.", LowestCommonMultipleQuestion},
    {"Square Roots.", SquareRootQuestion},
    {"Pythagorean Theorem.", PythagoreanTheoremQuestion},
    {"Angle using Sine.", AngleUsingSineQuestion},
    {"Find Adjacent using Cos.", AdjacentUsingCosQuestion},
    {"Parallelogram Area.", ParallelogramAreaQuestion},
    {"Triangle Area.", TriangleAreaQuestion},
    {"Cylinder Surface Area.", CylinderSurfaceAreaQuestion},
    {"Sphere Surface Area.", SphereSurfaceAreaQuestion},
    {"Cylinder Volume.", CylinderVolumeQuestion},
    {"Pyramid Volume.", PyramidVolumeQuestion},
    {"L1 as a Percentage of L2", LengthPercentageQuestion},
    {"Percentage Change.", PercentageChangeQuestion},
    {"Compound Interest.", CompoundInterestQuestion},
    {"Proportional Parts Quantity Division.", ProportionalPartsQuestion},
    {"Multiplication of Fractions.", FractionProductQuestion},
    {"Sector Area.", SectorAreaQuestion},
    {"Distributive Laws.", DistributiveLawQuestion},
    {"Algebra Addition.", AlgebraAdditionQuestion},
    {"Algebra Subtraction & Addition.", AlgebraSubtractionQuestion},
    {"Algebra Multiplication and Division.", AlgebraMultiplicationQuestion},
    {"Multiplying and Dividing Standard Form or Index (SI) Numbers.", StandardFormQuestion},
    {"Removing Brackets.", RemovingBracketsQuestion},
    {"Factorising.", FactorisingQuestion},
    {"Solving Linear Equation.", LinearEquationQuestion},
    {"Gradient.", GradientQuestion},
    {"Sine Curve.", SineCurveQuestion},
    {"Degrees to Radians.", DegreesToRadiansQuestion},
    {"Standard Deviation.", StandardDeviationQuestion},
}};

}  // namespace

const QuestionType* FindQuestionType(int type) {
  if (type < 0 || type >= QuestionTypeCount) return nullptr;
  return &kTypes[static_cast<std::size_t>(type)];
}

}  // namespace zv::quiz
