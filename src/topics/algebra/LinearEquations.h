#pragma once
// The linear equations window: four simple equations in x worked with two typed whole numbers
// (n1x = Result, x + n1 = Result, x - n1 = Result, x / n1 = Result), and three equations whose
// numbers are drawn at random from 1 to 9 at every drawing.
#include <QString>
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"

namespace zv {

// The four numbers of a random equation, n1 to n4, each 1 to 9.
struct LinearRandomValues {
  int16_t n1 = 1, n2 = 1, n3 = 1, n4 = 1;
};

// Mixes the clock into the generator, then draws four numbers in turn, each Int(Rnd x 9) + 1.
LinearRandomValues DrawRandomValues();

// The answer text of a simple equation (sub-topics 0 to 3) for n1 and Result: n1x = Result
// divides (nothing for n1 = 0); the others add, subtract or multiply, the answer whole however
// far past 16 bits it goes.
std::optional<QString> SimpleAnswerText(int32_t subTopic, int16_t n1, int16_t result);

// n1x + n2 = n3x - n4: the coefficient n1 - n3, the sum -n2 - n4 as "-7" and as "(-7)", and x
// (its text and its value). Nothing when the coefficient is not positive: the page draws again.
struct Equation5Working {
  QString coefficient, sum, bracketedSum, answer;
  double x = 0;
};
std::optional<Equation5Working> SolveEquation5(const LinearRandomValues& v);

// n1x - x / n2 = n3 with x = n4: n3 as its two-decimal text, P = n3 (as shown) x n2, Q = n1 x n2
// and Q - 1. Nothing when n1 = n2 = 1, where the equation reads 0x = 0 and holds for every x:
// the page draws again.
struct Equation6Working {
  QString n3, p, q, qLessOne;
  int16_t x = 0;
};
std::optional<Equation6Working> SolveEquation6(const LinearRandomValues& v);

// x / n1 = n2 / n3: the multiplier M is the lowest common multiple of n1 and n3, the number the
// page names, A = M / n1, B = M x n2 / n3, and x = B / A (its text and its value).
struct Equation7Working {
  QString multiplier, a, b, answer;
  double x = 0;
};
Equation7Working SolveEquation7(const LinearRandomValues& v);

class LinearEquations : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 72;

  LinearEquations();

  // The n1 and Result of sub-topics 0 to 3; every Proc_1 restores them.
  int16_t N1 = 5;
  int16_t Result = 2;

  void Trigger_Click(int16_t index) override;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void LinearEquation1Page();
  void LinearEquation2Page();
  void LinearEquation3Page();
  void LinearEquation4Page();
  void LinearEquation5Page();
  void LinearEquation6Page();
  void LinearEquation7Page();
  // "If  n1 = ...  and the  Result = ...  determine value of x" at the top of sub-topics 0 to 3.
  void PrintEquationHeader(QString& n1Text, QString& resultText);

  // The two pages that move n1 across by the opposite operation (x + n1 and x - n1): one layout,
  // their texts and colours as data.
  struct MoveAcrossPage {
    int32_t subTopic;
    QString sign, opposite;  // " + " and " - ", or the other way round
    int32_t ruleColour, equationColour, stepColour, answerColour;
    QString notePrefix, noteSuffix;  // around n1
    QString footer;
    QString remark;
    int32_t remarkColour;
    QString example, expression;
  };
  void drawMoveAcrossPage(const MoveAcrossPage& page);
};

}  // namespace zv
