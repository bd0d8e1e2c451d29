#include "quiz/QuestionCycle.h"

#include <cmath>

#include "framework/DrawState.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"
#include "quiz/QuestionTypes.h"

namespace zv::quiz {

CycleQuestion BuildQuestion(int type, Picture& page, Picture& calc, bool randomValues) {
  const float heldZoom = Zoom != 0 ? std::nearbyint(Zoom) : 0.0f;
  Zoom = 0;
  OriginX = 0;
  ScaleY = 1.28f;
  page.cls();
  calc.cls();
  OutputBox = &page;

  CycleQuestion question;
  const QuestionType* questionType = FindQuestionType(type);
  if (questionType && questionType->generate) {
    question.title = QStringLiteral(":   ") + QString::fromLatin1(questionType->title);
    OperandSource operands(ChosenOperands());
    QuestionBuilder builder(page, calc, operands, randomValues);
    // A statement that still fails ends the generator; the cycle goes on.
    Procedure([&] { questionType->generate(builder); });
    question.built = builder.built();
  }

  OutputBox = &calc;
  PrintText(15, RoundingNoteY, RoundingNote, 15, 7, Regular);
  Zoom = heldZoom;
  OriginX = 0;
  ScaleY = 1.28f;
  OutputBox = &page;
  return question;
}

}  // namespace zv::quiz
