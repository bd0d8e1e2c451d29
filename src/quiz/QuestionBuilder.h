#pragma once
// What a question generator works with, and the contract every generator keeps.
//
// A generator is a plain function `void(QuestionBuilder& q)`, one per question type (see
// QuestionTypes.h). It runs with OutputBox on the cleared question page, OriginX 0, ScaleY 1.28
// and Zoom 0, and:
//   1. draws each operand with q.operand(key, nominal), always in the same order (a generator
//      that must reject a set, as type 3 rejects an opposite not below the hypotenuse, calls
//      q.clearPage() and draws the whole set again);
//   2. draws the question page: the operand texts, a diagram and the governing formula;
//   3. calls q.answerChoices(key, answer, quantityName) exactly once, which writes the four
//      answers and hands back the true answer's text for the worked solution;
//   4. sets the question text with q.questionText(...);
//   5. calls q.onCalc() (OutputBox on the cleared worked-solution page) and draws the worked
//      solution, which ends above y 195 (the window writes its note there).
// The order of 2 to 5 is each type's own. A value worked from the operands goes through Worked()
// (QuizPage.h), and the lines that use a value it could not work are left out. The generator
// touches nothing but the two pictures and the builder; it leaves OutputBox on either picture.
#include <QString>
#include <optional>

#include "framework/PageDrawing.h"
#include "quiz/AnswerChoices.h"
#include "quiz/QuizOperands.h"

namespace zv {
class Picture;
}

namespace zv::quiz {

// The origin and scale of both pictures of a question.
constexpr PageFrame QuestionFrame{0, 1.28f};

// What a generator built besides its two pictures.
struct BuiltQuestion {
  QString questionText;
  std::optional<AnswerChoices> choices;  // none when the answer could not be worked
  int answerChoicesCalls = 0;
};

class QuestionBuilder {
 public:
  // Operands come from `operands`, then the random draw; with randomValues false the nominal
  // values are taken as they are.
  QuestionBuilder(Picture& page, Picture& calc, OperandSource& operands, bool randomValues = true);

  Picture& page() { return page_; }
  Picture& calc() { return calc_; }

  // The next operand (RandomiseOperand).
  Operand operand(const QString& key, double nominal);
  // A value a generator draws itself, unrounded (types 16 and 28): the next chosen operand as it
  // is, else low + span * Rnd. The caller seeds the generator (Randomize) as its type does.
  double drawn(double low, double span);

  // The four answers (BuildAnswerChoices, drawn at random, every one within `possible`); returns
  // the true answer's text. An answer that could not be worked builds no answers and returns an
  // empty text.
  QString answerChoices(const QString& key, std::optional<double> answer, const QString& quantityName,
                        const QString& complexText = {}, const PossibleRange& possible = {});

  void questionText(const QString& text) { built_.questionText = text; }

  // OutputBox on the question page; clearPage() also clears it, for a set drawn again.
  void onPage();
  void clearPage();
  // OutputBox on the worked-solution page, cleared.
  void onCalc();

  const BuiltQuestion& built() const { return built_; }

 private:
  Picture& page_;
  Picture& calc_;
  OperandSource& operands_;
  bool randomValues_;
  BuiltQuestion built_;
};

}  // namespace zv::quiz
