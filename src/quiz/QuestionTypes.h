#pragma once
// The 29 question types of the quiz, their titles and their generators (contract in
// QuestionBuilder.h). A type is chosen in the contents tree: node 255 + type.
#include <QString>

#include "quiz/QuestionBuilder.h"

namespace zv::quiz {

using QuestionGenerator = void (*)(QuestionBuilder&);

struct QuestionType {
  const char* title;           // "Lowest Common Multiple."
  QuestionGenerator generate;  // null while the type is not built
};

constexpr int QuestionTypeCount = 29;

// Type `type` (0 to 28), or null for any other number.
const QuestionType* FindQuestionType(int type);

// The generators, one per type.
void LowestCommonMultipleQuestion(QuestionBuilder& q);  // 0
void SquareRootQuestion(QuestionBuilder& q);            // 1
void PythagoreanTheoremQuestion(QuestionBuilder& q);    // 2
void AngleUsingSineQuestion(QuestionBuilder& q);        // 3
void AdjacentUsingCosQuestion(QuestionBuilder& q);      // 4
void ParallelogramAreaQuestion(QuestionBuilder& q);     // 5
void TriangleAreaQuestion(QuestionBuilder& q);          // 6
void CylinderSurfaceAreaQuestion(QuestionBuilder& q);   // 7
void SphereSurfaceAreaQuestion(QuestionBuilder& q);     // 8 (the window's sub8)
void CylinderVolumeQuestion(QuestionBuilder& q);        // 9
void PyramidVolumeQuestion(QuestionBuilder& q);         // 10
void LengthPercentageQuestion(QuestionBuilder& q);      // 11
void PercentageChangeQuestion(QuestionBuilder& q);      // 12
void CompoundInterestQuestion(QuestionBuilder& q);      // 13
void ProportionalPartsQuestion(QuestionBuilder& q);     // 14

}  // namespace zv::quiz
