#include "quiz/QuestionBuilder.h"

#include "framework/DrawState.h"
#include "platform/Picture.h"

namespace zv::quiz {

QuestionBuilder::QuestionBuilder(Picture& page, Picture& calc, OperandSource& operands, bool randomValues)
    : page_(page), calc_(calc), operands_(operands), randomValues_(randomValues) {}

Operand QuestionBuilder::operand(const QString& key, double nominal) {
  std::optional<double> chosen = operands_.next();
  if (!chosen && !randomValues_) chosen = nominal;
  return RandomiseOperand(key, nominal, chosen);
}

QString QuestionBuilder::answerChoices(const QString& key, std::optional<double> answer,
                                       const QString& quantityName, const QString& complexText) {
  ++built_.answerChoicesCalls;
  if (!answer) return {};
  built_.choices = BuildAnswerChoices(key, *answer, quantityName, complexText);
  return built_.choices->answerText;
}

void QuestionBuilder::onPage() { OutputBox = &page_; }

void QuestionBuilder::clearPage() {
  onPage();
  page_.cls();
}

void QuestionBuilder::onCalc() {
  OutputBox = &calc_;
  calc_.cls();
}

}  // namespace zv::quiz
