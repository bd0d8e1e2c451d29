// The product of two fractions (type 15), asked for as a decimal: the worked solution shows the
// product fraction, its mixed number in lowest terms where that differs from it, and its decimal.
#include <QString>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// a/b, the separator and c/d in bold, on the question page.
void DrawFractionPair(double a, double b, double c, double d, const QString& separator) {
  FractionAt(100, 60, 10, QString(), 13, false, ValueText(a), ValueText(b), true);
  TextAt(AfterPen(10), 60, separator, 13, 10, true);
  FractionAt(AfterPen(1), 60, 10, QString(), 13, false, ValueText(c), ValueText(d), true);
}

// The quotient num / den as a mixed number in lowest terms, when that reads differently from
// num over den, and as a decimal, then as the answers write it (`answer`) where that rounds it.
// Draws nothing when the quotient cannot be worked.
void ShowDecimalEquivalent(double num, double den, const QString& answer) {
  const std::optional<double> q = Worked([&] { return checkedDiv(num, den); });
  if (!q) return;
  // The operands are whole, so the whole part and the remainder are worked in whole numbers.
  const std::optional<double> whole = Worked([&] { return Int(*q); });
  const std::optional<int64_t> remainder =
      Derive<int64_t>([&] { return static_cast<int64_t>(toInt32(std::fabs(num - den * Int(*q)))); });
  const std::optional<int64_t> denominator =
      Derive<int64_t>([&] { return static_cast<int64_t>(toInt32(den)); });
  if (whole && remainder && denominator && *denominator != 0) {
    const int64_t k = std::gcd(*remainder, *denominator);
    const int64_t r = *remainder / k, dd = *denominator / k;
    // A proper fraction already in lowest terms gets no mixed-number line.
    if (!(static_cast<double>(r) == num && static_cast<double>(dd) == den)) {
      if (r == 0) {
        // A whole quotient is its whole number alone: "= 1", not "= 1 0/1".
        PrintText(20, 95, QStringLiteral(" = ") + PlainText(*whole), 15, 8, Regular);
      } else if (*whole == 0) {
        // A proper fraction has no whole part to write: it follows the equals sign alone.
        FractionAt(20, 95, 8, QString(), 15, true, PlainText(r), PlainText(dd));
      } else {
        PrintText(20, 95, QStringLiteral(" = ") + PlainText(*whole), 15, 8, Regular);
        FractionAt(AfterPen(-5), 95, 8, QString(), 15, false, PlainText(r), PlainText(dd));
      }
    }
  }
  // The quotient in its own digits, then the answer offered where its places round it
  // ("= 0.46875 ≈ 0.47"), so that the working ends on the answer.
  const QString digits = SingleText(*q);
  QString line = QStringLiteral("Decimal equivalent") + ResultSign(*q, digits) + digits;
  if (!answer.isEmpty() && ShownNumber(answer) != ShownNumber(digits))
    line += ResultSign(*q, answer) + answer;
  PrintText(10, 125, line, 15, 8, Regular);
}

}  // namespace

void FractionProductQuestion(QuestionBuilder& q) {
  const Operand a = q.operand(IntegerKey, 3);
  const Operand b = q.operand(IntegerKey, 4);
  const Operand c = q.operand(IntegerKey, 5);
  const Operand d = q.operand(IntegerKey, 8);
  const double num = a.value * c.value, den = b.value * d.value;

  Draw3dLine(30, 14, 2);
  Draw3dLine(160, 14, 2);
  q.questionText(QStringLiteral("You are required to calculate the resultant decimal equivalent value of ") +
                 a.text.trimmed() + QStringLiteral("/") + b.text.trimmed() +
                 QStringLiteral(" multiplied by ") + c.text.trimmed() + QStringLiteral("/") +
                 d.text.trimmed() + QStringLiteral("."));
  DrawFractionPair(a.value, b.value, c.value, d.value, Times());

  q.onCalc();
  // A fraction over 0 is no number, and neither is its product: the working says so in words.
  if (den == 0) {
    PrintText(10, 30, DivisionByZeroWords(QStringLiteral("A denominator")) + QLatin1Char('.'), 15, 8,
              Regular);
  } else {
    PrintFraction(20, 30, 8, QString(), 15, FlagTrue, ValueText(a.value) + Times() + ValueText(c.value),
                  ValueText(b.value) + Times() + ValueText(d.value), Regular);
    PrintFraction(20, 65, 8, QString(), 15, FlagTrue, ValueText(std::fabs(num)), ValueText(std::fabs(den)),
                  Regular);
  }
  const QString answer = q.answerChoices(NoneRoundKey, Worked([&] { return checkedDiv(num, den); }),
                                         QStringLiteral("Decimal No."));
  ShowDecimalEquivalent(num, den, answer);

  q.onPage();
  // The general rule, whatever the operands, below the pair and above the lower rule (y 160).
  FractionAt(20, 110, 8, QString(), 10, false, QStringLiteral("n1"), QStringLiteral("d1"), true);
  FractionAt(AfterPen(10), 110, 8, Times(), 10, false, QStringLiteral("n2"), QStringLiteral("d2"), true);
  FractionAt(AfterPen(10), 110, 8, QString(), 10, true, QStringLiteral("n1") + Times() + QStringLiteral("n2"),
             QStringLiteral("d1") + Times() + QStringLiteral("d2"), true);
  PrintText(20, 140, QStringLiteral("n = numerator : d = denominator."), 10, 8, Bold);
}

}  // namespace zv::quiz
