/*
 * Maps a question number to its title and generator through one constant table. BuildQuestion
 * looks the type up here and runs the generator only if the entry has one.
 */
#include "quiz/QuestionTypes.h"

#include <array>

namespace zv::quiz {

namespace {

// The position in the list is the type number, so entries must not be reordered: Proportional
// Parts is the fifteenth and therefore type 14. From type 15 on the generator is null, and
// BuildQuestion then leaves the title empty too.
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
    {"Multiplication of Fractions.", nullptr},
    {"Sector Area.", nullptr},
    {"Distributive Laws.", nullptr},
    {"Algebra Addition.", nullptr},
    {"Algebra Subtraction & Addition.", nullptr},
    {"Algebra Multiplication and Division.", nullptr},
    {"Multiplying and Dividing Standard Form or Index (SI) Numbers.", nullptr},
    {"Removing Brackets.", nullptr},
    {"Factorising.", nullptr},
    {"Solving Linear Equation.", nullptr},
    {"Gradient.", nullptr},
    {"Sine Curve.", nullptr},
    {"Degrees to Radians.", nullptr},
    {"Standard Deviation.", nullptr},
}};

}  // namespace

const QuestionType* FindQuestionType(int type) {
  // Checked while the number is still signed, since -1 cast to size_t would become a huge index.
  // 28 is the last type found; 29 gives null.
  if (type < 0 || type >= QuestionTypeCount) return nullptr;
  return &kTypes[static_cast<std::size_t>(type)];
}

}  // namespace zv::quiz
