// Percentage questions: one length as a percentage of another (type 11), a length increased by a
// percentage (type 12), compound interest (type 13) and a quantity shared in proportional parts
// (type 14).
#include <QString>
#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

// How far past a text an opening bracket's content starts: the bracket stands 4 to 5 units past
// the text and bows 4 units.
constexpr double BracketRoom = 10;

// A bracket as an arc of a circle of radius 80 or more: the left arc opens a bracket, the right
// closes one.
void OpenBracket(double x, double y, float radius) {
  DrawCircle(0, static_cast<float>(x), static_cast<float>(y), radius, 15, ArcAngle(162), ArcAngle(198), 0.0f);
}
void CloseBracket(double x, double y, float radius) {
  DrawCircle(0, static_cast<float>(x), static_cast<float>(y), radius, 15, ArcAngle(342), ArcAngle(18), 0.0f);
}

}  // namespace

void LengthPercentageQuestion(QuestionBuilder& q) {
  Operand l1 = q.operand(LengthKey, 120);
  Operand l2 = q.operand(LengthKey, 88);
  while (l1.value > l2.value) {
    l1 = q.operand(LengthKey, 120);
    l2 = q.operand(LengthKey, 88);
  }

  Draw3dLine(50, 13, 2);
  Draw3dLine(160, 13, 2);
  PrintText(100, 70, QStringLiteral("length L1. = ") + l1.text, 14, 10, Bold);
  PrintText(100, 90, QStringLiteral("length L2. = ") + l2.text, 11, 10, Bold);
  const std::optional<double> percentage = Worked([&] { return checkedDiv(l1.value, l2.value) * 100; });
  // L1 is not above L2, so it is at most 100 % of it: no answer offered says more (an L1 of 89.92cm
  // beside an L2 of 96.83cm offered 102.15% and 139.30%), nor 100 % where L1 is the shorter.
  PossibleRange possible;
  if (l1.value > 0 && l1.value <= l2.value) possible = {0, 100};
  const QString answer =
      q.answerChoices(PercentageKey, percentage, QStringLiteral("Percentage"), {}, possible);
  const std::optional<double> end =
      FractionAt(20, 180, 8, QString(), 15, false, QStringLiteral("L1"), QStringLiteral("L2"));
  if (end) TextAt(*end + 10, 180, Times() + QStringLiteral("100"), 15);
  // L1 / L2 x 100 is L1 as a percentage of L2, not a difference between them.
  q.questionText(
      QStringLiteral("To compare two lengths where L1 = ") + l1.text + QStringLiteral(" and L2 = ") +
      l2.text +
      QStringLiteral(", one is expressed as a percentage of the other. Calculate L1 as a percentage "
                     "of L2."));

  q.onCalc();
  if (!percentage) return;
  const std::optional<double> calcEnd = FractionAt(10, 30, 8, QStringLiteral("Expressed as a fraction "), 15,
                                                   true, ValueText(l1.value), ValueText(l2.value));
  if (calcEnd) TextAt(*calcEnd + 10, 30, Times() + QStringLiteral("100"), 15);
  PrintText(10, 55, UnitResultSign(*percentage, QStringLiteral("%"), answer) + answer, 15, 8, Regular);
}

void PercentageChangeQuestion(QuestionBuilder& q) {
  const Operand length = q.operand(LengthKey, 250);
  const Operand percent = q.operand(DecimalKey, 10);
  const double l = length.value;

  Draw3dLine(40, 11, 2);
  Draw3dLine(150, 11, 2);
  PrintText(70, 55, QStringLiteral("Original length = ") + length.text, 10, 10, Bold);
  PrintText(70, 75, QStringLiteral("Percentage change = ") + percent.text + QStringLiteral("%"), 13, 10,
            Bold);
  const std::optional<double> end = FractionAt(20, 180, 8, QString(), 15, false,
                                               QStringLiteral("Percentage change"), QStringLiteral("100"));
  if (end) TextAt(*end + 10, 180, Times() + QStringLiteral("Original length"), 15);
  q.questionText(QStringLiteral("An object has an original length of ") + length.text +
                 QStringLiteral(". Under tension the dimension increases by ") + percent.text +
                 QStringLiteral("%. Calculate the new length."));

  q.onCalc();
  const std::optional<double> increase = Worked([&] { return percent.value / 100 * l; });
  const std::optional<double> newLength = WorkedFrom([&] { return l + *increase; }, increase);
  // The working writes its lengths in cm, as the question gives them, each to two decimals (the
  // original length has no more, so the sum holds as written), and ends on the answer's unit.
  // An increase leaves the length longer than it was: no answer offered is the original length or
  // less (141.07cm increased by 6.92% offered 0.75m and 1.13m).
  PossibleRange longer;
  if (l > 0 && percent.value > 0) longer.above = l;
  const QString answer = q.answerChoices(LengthKey, newLength, QStringLiteral("New length."), {}, longer);
  const std::optional<double> fractionEnd =
      FractionAt(10, 30, 8, QStringLiteral("As a fraction"), 15, true, percent.text, QStringLiteral("100"));
  if (fractionEnd) TextAt(*fractionEnd + 10, 30, Times() + length.text, 15);
  if (newLength) {
    const QString dText = ValueText(*increase) + QStringLiteral("cm");
    if (fractionEnd) TextAt(AfterPen(10), 30, ResultSign(*increase) + dText, 15);
    const QString inCm = ValueText(*newLength) + QStringLiteral("cm");
    PrintText(10, 70,
              QStringLiteral("New length = ") + length.text + QStringLiteral(" + ") + dText +
                  QStringLiteral(" = ") + inCm,
              15, 8, Regular);
    // The step to the unit the answers are in, on its own line: "≈" where its figure rounds the
    // centimetres (262.50cm is 2.625m, written 2.63m).
    if (answer != inCm)
      PrintText(10, 90, UnitResultSign(*newLength, QStringLiteral("cm"), answer).mid(1) + answer, 15, 8,
                Regular);
  }
}

void CompoundInterestQuestion(QuestionBuilder& q) {
  Operand principal = q.operand(DecimalKey, 1000);
  Operand rate = q.operand(DecimalKey, 5);
  Operand years = q.operand(IntegerKey, 3);
  while (years.value <= 1) {
    principal = q.operand(DecimalKey, 1000);
    rate = q.operand(DecimalKey, 5);
    years = q.operand(IntegerKey, 3);
  }

  Draw3dLine(40, 6, 2);
  Draw3dLine(140, 6, 2);
  PrintText(50, 55, QStringLiteral("Principal. = ") + PoundSign() + principal.text, 13, 10, Bold);
  PrintText(50, 85, QStringLiteral("Interest. = ") + rate.text + QStringLiteral("%"), 12, 10, Bold);
  PrintText(50, 110, QStringLiteral("Period = ") + years.text + QStringLiteral(" years"), 10, 10, Bold);
  const std::optional<double> final =
      Worked([&] { return principal.value * std::pow(1 + rate.value / 100, years.value); });
  // At a positive rate the sum grows: no answer offered is the principal or less (£724.70 at 3.71%
  // offered £606.29).
  PossibleRange grown;
  if (principal.value > 0 && rate.value > 0) grown.above = principal.value;
  const QString answer = q.answerChoices(CurrencyKey, final, QStringLiteral("Final value"), {}, grown);
  // The brackets stand by the measured texts: the opening one in the blanks after the "×", the
  // closing one just after the fraction, and the power "n years" after it.
  // The "1 + " is a text of its own, within the brackets, so that it is read inside them.
  const QString formulaLead = QStringLiteral("Principal after n years =   Principal ") + MultiplySign();
  TextAt(10, 165, formulaLead, 15);
  const std::optional<double> formulaEnd =
      FractionAt(10 + SubSupWidth(formulaLead, 8, Regular) + BracketRoom, 165, 8, QStringLiteral("1 + "), 15,
                 false, QStringLiteral("interest"), QStringLiteral("100"));
  // An arc of radius 80 from 162 to 198 degrees (or 342 to 18) stands 76 to 80 units from its centre.
  OpenBracket(10 + SubSupWidth(formulaLead, 8, Regular) + 84, 170, 80);
  if (formulaEnd) {
    CloseBracket(*formulaEnd - 75, 170, 80);
    TextAt(*formulaEnd + 8, 150, QStringLiteral("n years"), 15);
  }
  q.questionText(
      QStringLiteral("If ") + PoundSign() + principal.text + QStringLiteral(" is invested for ") +
      years.text + QStringLiteral(" years at an interest rate of ") + rate.text +
      QStringLiteral("%. What is the value of the principal plus interest at the end of this period?"));

  q.onCalc();
  if (!final) return;
  // The bracket opens just after the "×" of the prefix, whose width is measured without drawing.
  const QString lead =
      QStringLiteral("After n years  =    ") + principal.text + QStringLiteral(" ") + MultiplySign();
  const double leadWidth = SubSupWidth(lead, 8, Regular);
  TextAt(10, 30, lead, 15);
  const std::optional<double> end = FractionAt(10 + leadWidth + BracketRoom, 30, 8, QStringLiteral("1 + "),
                                               15, false, rate.text, QStringLiteral("100"));
  OpenBracket(100 + leadWidth, 40, 85);
  if (end) {
    TextAt(*end + 10, 15, years.text, 15);
    CloseBracket(*end - 70, 40, 80);
  }
  // The figure in pounds and pence: "≈" where it rounds the value worked.
  PrintText(10, 70, ResultSign(*final, QString(answer).remove(PoundSign())) + answer, 15, 8, Regular);
}

namespace {

// A = Quantity / Total parts × A, and the same for B and C, along one line: the gaps are narrow
// enough for the three to end within the picture. Each formula is read as a sentence of its own.
void printSharesRule() {
  std::optional<double> x = 6;
  for (const char* part : {"A", "B", "C"}) {
    const QString name = QString::fromLatin1(part);
    std::optional<double> end;
    DrawReadLine([&] {
      end = FractionAt(x, 185, 8, name, 15, true, QStringLiteral("Quantity"), QStringLiteral("Total parts"));
      if (end) TextAt(*end + 4, 185, Times() + name, 15);
    });
    if (!end) break;
    x = AfterPen(6);
  }
}

}  // namespace

void ProportionalPartsQuestion(QuestionBuilder& q) {
  const Operand quantity = q.operand(IntegerKey, 500);
  const Operand a = q.operand(IntegerKey, 5);
  const Operand b = q.operand(IntegerKey, 8);
  const Operand c = q.operand(IntegerKey, 4);
  const QString qText = quantity.text;
  const double total = a.value + b.value + c.value;

  PrintText(10, 25, QStringLiteral("Quantity. = ") + qText, 11, 8, Regular);
  PrintText(10, 45, QStringLiteral("A. = ") + a.text + QStringLiteral(" parts"), 12, 8, Regular);
  PrintText(10, 65, QStringLiteral("B. = ") + b.text + QStringLiteral(" parts"), 10, 8, Regular);
  PrintText(10, 85, QStringLiteral("C. = ") + c.text + QStringLiteral(" parts"), 13, 8, Regular);

  const QString totalText = ValueText(total);
  auto share = [&](const Operand& part) {
    return Worked([&] { return checkedDiv(quantity.value, total) * part.value; });
  };
  const std::optional<double> sa = share(a), sb = share(b), sc = share(c);
  auto text = [](std::optional<double> v) { return v ? ValueText(*v) : QString(); };
  const QString saText = text(sa), sbText = text(sb), scText = text(sc);
  q.answerChoices(DecimalKey, sc, QStringLiteral("Amount given to C"));

  // Three bars on the base line y 160 that stand 200 high together, each labelled in black.
  const std::optional<double> k = WorkedFrom(
      [&] { return checkedDiv(200, std::fabs(*sa) + std::fabs(*sb) + std::fabs(Val(scText))); }, sa, sb, sc);
  if (k) {
    const struct {
      double x;
      double share;
      int32_t colour;
      const QString& parts;
    } bars[] = {{145, *sa, 12, a.text}, {200, *sb, 10, b.text}, {255, *sc, 13, c.text}};
    for (const auto& bar : bars) {
      DrawLine(0, static_cast<float>(bar.x), 160, 0, 50, static_cast<float>(-bar.share * *k), bar.colour,
               QStringLiteral("BF"));
      // A label of two figures is a size smaller, to stay within its bar.
      TextAt(bar.x + (bar.parts.size() > 1 ? 3 : 5), 145, bar.parts + QStringLiteral(" parts"), 0,
             bar.parts.size() > 1 ? 7 : 8);
    }
  }
  printSharesRule();
  q.questionText(QStringLiteral("A quantity is shared out in the following ratio. A = ") + a.text +
                 QStringLiteral(" : B = ") + b.text + QStringLiteral(" : C = ") + c.text +
                 QStringLiteral(". How much does C receive?"));

  q.onCalc();
  if (!sa || !sb || !sc) return;
  const struct {
    int16_t y;
    const char* prefix;
    const QString& parts;
    double share;
    const QString& shareText;
  } lines[] = {
      {30, "a.)", a.text, *sa, saText}, {60, "b.)", b.text, *sb, sbText}, {90, "c.)", c.text, *sc, scText}};
  for (const auto& line : lines) {
    const std::optional<double> end = FractionAt(10, line.y, 8, QString::fromLatin1(line.prefix), 15, false,
                                                 ValueText(quantity.value), totalText);
    if (end)
      TextAt(*end + 10, line.y,
             Times() + line.parts + ResultSign(line.share, line.shareText) + line.shareText, 15);
  }
  const QString shares = saText + QStringLiteral(" + ") + sbText + QStringLiteral(" + ") + scText;
  // Shares rounded to two decimals can add to a hundredth more or less than the quantity (250 in
  // ninths: 55.56 + 138.89 + 55.56 = 250.01); their sum is then written as it is.
  const double sharesSum = Round(Val(saText) + Val(sbText) + Val(scText), 2);
  if (sharesSum == quantity.value) {
    PrintText(10, 120, QStringLiteral("Quantity = ") + shares + QStringLiteral(" = ") + qText, 15, 8,
              Regular);
  } else {
    PrintText(10, 120, QStringLiteral("Shares = ") + shares + QStringLiteral(" = ") + ValueText(sharesSum),
              15, 8, Regular);
    PrintText(10, 145, QStringLiteral("Quantity = ") + qText + QStringLiteral(": each share is rounded."), 15,
              8, Regular);
  }
}

}  // namespace zv::quiz
