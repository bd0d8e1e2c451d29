/*
 * Clears both pages, runs the generator for the type inside redrawPage, and returns its title and
 * results.
 */
#include "quiz/QuestionCycle.h"

#include "framework/PageDrawing.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"
#include "quiz/QuestionTypes.h"

namespace zv::quiz {

CycleQuestion BuildQuestion(int type, Picture& page, Picture& calc, bool randomValues) {
  page.cls();
  calc.cls();
  CycleQuestion question;
  redrawPage(
      page, QuestionFrame,
      [&] {
        const QuestionType* questionType = FindQuestionType(type);
        if (questionType && questionType->generate) {
          question.title = QStringLiteral(":   ") + QString::fromLatin1(questionType->title);
          OperandSource operands(ChosenOperands());
          QuestionBuilder builder(page, calc, operands, randomValues);
          // A statement that still fails ends the generator; the cycle goes on.
          Procedure([&] { questionType->generate(builder); });
          // The builder ends with this block, so its results are copied out, including whatever
          // was set before a generator failed.
          question.built = builder.built();
        }
        // The generator may leave output on either picture, so the worked-solution page is
        // selected again, without clearing it, before the note.
        drawOn(calc, QuestionFrame);
        PrintText(15, RoundingNoteY, RoundingNote, 15, 7, Regular);
      },
      RedrawZoom::AtZero);
  return question;
}

}  // namespace zv::quiz
