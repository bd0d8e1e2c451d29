/*
 * Feeds a generator its operands, switches drawing between its two pictures and gathers what it
 * produces in built_.
 */
#include "quiz/QuestionBuilder.h"

#include "framework/PageDrawing.h"
#include "platform/Picture.h"
#include "platform/Random.h"

namespace zv::quiz {

QuestionBuilder::QuestionBuilder(Picture& page, Picture& calc, OperandSource& operands, bool randomValues)
    : page_(page), calc_(calc), operands_(operands), randomValues_(randomValues) {}

Operand QuestionBuilder::operand(const QString& key, double nominal) {
  std::optional<double> chosen = operands_.next();
  // Chosen operands come first, then the nominal if random values are off; a value still empty
  // here leaves the draw to RandomiseOperand.
  if (!chosen && !randomValues_) chosen = nominal;
  return RandomiseOperand(key, nominal, chosen);
}

double QuestionBuilder::drawn(double low, double span) {
  if (const std::optional<double> chosen = operands_.next()) return *chosen;
  return low + span * static_cast<double>(Rnd());
}

QString QuestionBuilder::answerChoices(const QString& key, std::optional<double> answer,
                                       const QString& quantityName, const QString& complexText,
                                       const PossibleRange& possible) {
  // Counted before the test, so an answer that could not be worked still registers as a call.
  ++built_.answerChoicesCalls;
  if (!answer) return {};
  built_.choices = BuildAnswerChoices(key, *answer, quantityName, complexText, possible);
  return built_.choices->answerText;
}

// Does not clear, so a generator can return to a half-drawn page after onCalc(), as
// LowestCommonMultipleQuestion does.
void QuestionBuilder::onPage() { drawOn(page_, QuestionFrame); }

void QuestionBuilder::clearPage() {
  onPage();
  page_.cls();
}

void QuestionBuilder::onCalc() {
  drawOn(calc_, QuestionFrame);
  calc_.cls();
}

}  // namespace zv::quiz
