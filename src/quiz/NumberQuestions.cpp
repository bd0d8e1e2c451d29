// Number questions: the lowest common multiple of two whole numbers (type 0) and the square root
// of a decimal number (type 1).
#include <QString>
#include <cmath>
#include <numeric>

#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

void LowestCommonMultipleQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(IntegerKey, 15);
  const Operand b = q.operand(IntegerKey, 30);

  Draw3dLine(40, 11, 2);
  Draw3dLine(160, 11, 2);
  PrintText(110, 55, QStringLiteral("n1 = ") + a.text, 12, 10, Bold);
  PrintText(110, 85, QStringLiteral("n2 = ") + b.text, 10, 10, Bold);

  const std::optional<double> lcm = Worked([&] {
    return static_cast<double>(
        std::lcm(static_cast<int64_t>(toInt32(a.value)), static_cast<int64_t>(toInt32(b.value))));
  });
  q.onCalc();
  if (lcm) {
    const QString l = ValueText(*lcm);
    const struct {
      int16_t y;
      const Operand& n;
    } checks[] = {{30, a}, {60, b}};
    for (const auto& check : checks) {
      const std::optional<double> quotient = Worked([&] { return checkedDiv(*lcm, check.n.value); });
      const std::optional<double> end =
          FractionAt(20, check.y, 8, QStringLiteral("Check."), 15, false, l, check.n.text);
      if (end && quotient) TextAt(*end + 10, check.y, QStringLiteral("= ") + ValueText(*quotient), 15);
    }
  }
  q.onPage();
  // A common multiple is no smaller than either number: no answer offered is below the larger
  // (15 and 30 offered 15 and 22).
  PossibleRange possible;
  if (a.value > 0 && b.value > 0) possible.above = std::fmax(a.value, b.value) - 1;
  q.answerChoices(IntegerKey, lcm, QStringLiteral("LCM"), {}, possible);
  q.questionText(QStringLiteral("Find the lowest common number into which both ") + a.text +
                 QStringLiteral(" and ") + b.text + QStringLiteral(" divide equally."));
}

void SquareRootQuestion(QuestionBuilder& q) {
  const Operand x = q.operand(DecimalKey, 25.63);

  Draw3dLine(40, 14, 2);
  Draw3dLine(160, 14, 2);
  PrintText(120, 70, QStringLiteral("Number ....") + x.text, 10, 10, Bold);
  const std::optional<double> root = Worked([&] { return std::sqrt(x.value); });
  PrintRoot(120, 110, 10, QString(), 13, FlagTrue, x.text, Bold);
  q.answerChoices(DecimalKey, root, QStringLiteral("Square Root"));
  PrintRoot(20, 175, 8, QStringLiteral("N"), 15, FlagTrue, QStringLiteral("n"), Regular);
  TextAt(AfterPen(10), 175, QStringLiteral("when N") + SquaredSign() + QStringLiteral(" = n"), 15);
  q.questionText(QStringLiteral("Find the number when multiplied by itself equals ") + x.text +
                 QStringLiteral("."));

  q.onCalc();
  PrintRoot(10, 25, 8, QString(), 15, FlagFalse, x.text, Regular);
  // The root to eight decimals, and its square beside the number: only about equal, since the
  // root is rounded (4.44 x 4.44 is 19.71, not 19.67).
  if (root) {
    const QString rootText = NumberText(*root, FlagFalse);
    TextAt(AfterPen(10), 25, ResultSign(*root, rootText).mid(1) + rootText, 15);
    const double square = Val(rootText) * Val(rootText), number = Val(x.text);
    const QString equals =
        std::fabs(square - number) <= 1e-12 * std::fabs(number) ? QStringLiteral("=") : AboutEqualSign();
    PrintText(10, 60, rootText + Times() + rootText + QLatin1Char(' ') + equals + QLatin1Char(' ') + x.text,
              15, 8, Regular);
  }
}

}  // namespace zv::quiz
