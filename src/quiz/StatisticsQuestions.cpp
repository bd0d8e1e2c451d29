// The standard deviation of twelve random values (type 28), with the seven steps that find it.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "quiz/QuestionTypes.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

namespace {

constexpr int ValueCount = 12;

// The summation sign, drawn by a draw macro in colour 13.
const QString SigmaMacro = QStringLiteral("c13 m-1,-2 l7 f5 g5 r7 m+1,-3");

// One step of the standard deviation: its number, its formula (a text, a fraction over N or the
// root of one), the summation sign and the mean's bar where it has them, and its word.
struct DeviationStep {
  enum class Form { Text, Fraction, Root };
  int16_t y;  // of the number
  Form form;
  int16_t formulaX, formulaY;
  QString formula;
  QString mean;  // what follows the formula on its line (step 2's mean)
  bool sigma;
  int16_t sigmaX, sigmaY;
  bool sigmaFirst;  // the sign before the formula, else after the mean's bar
  int16_t barY;     // the mean's bar over the last "A" of the mean or the formula; 0: none
  int16_t wordX;
  const char* word;
  QString spoken;  // the formula written on one line, as it is read: its sign and bar are strokes
};

// The mean's bar at y over the last "A" of the latest text showing `shown`, where the picture drew
// that letter in the font it drew the text in.
void DrawMeanBar(const QString& shown, int16_t y) {
  Picture* picture = OutputBox;
  if (picture == nullptr) return;
  const QString text = shown.trimmed();
  const std::vector<DrawCall> texts = picture->calls(DrawKind::Text);
  const auto drawn =
      std::find_if(texts.rbegin(), texts.rend(), [&](const DrawCall& call) { return call.text == text; });
  if (drawn == texts.rend()) return;
  picture->setFontName(drawn->fontName);
  picture->setFontSize(drawn->fontSize);
  picture->setFontBold(drawn->bold);
  picture->setFontItalic(drawn->italic);
  const double left = drawn->x - OriginX + picture->textWidth(text.left(text.lastIndexOf(QLatin1Char('A'))));
  const double width = picture->textWidth(QStringLiteral("A"));
  DrawLine(0, static_cast<float>(left + 1), y, 0, static_cast<float>(width - 2), 0, 13, QString());
}

void DrawDeviationStep(int number, const DeviationStep& step) {
  PrintText(5, step.y, QString::number(number) + QStringLiteral("."), 15, 8, Bold);
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  if (step.sigma && step.sigmaFirst) DrawMacro(step.sigmaX, step.sigmaY, SigmaMacro);
  switch (step.form) {
    case DeviationStep::Form::Text:
      PrintText(step.formulaX, step.formulaY, step.formula, 13, 10, Regular);
      break;
    case DeviationStep::Form::Fraction:
      PrintFraction(step.formulaX, step.formulaY, 10, QString(), 13, FlagFalse, step.formula,
                    QStringLiteral("N"), Regular);
      break;
    case DeviationStep::Form::Root:
      PrintRootPair(step.formulaX, step.formulaY, 10, QString(), 13, FlagFalse, step.formula,
                    QStringLiteral("N"), Regular);
      break;
  }
  if (!step.mean.isEmpty()) TextAt(AfterPen(10), step.y, step.mean, 13, 10);
  if (step.barY != 0) DrawMeanBar(step.mean.isEmpty() ? step.formula : step.mean, step.barY);
  if (step.sigma && !step.sigmaFirst) DrawMacro(step.sigmaX, step.sigmaY, SigmaMacro);
  if (OutputBox) MarkPiece(*OutputBox, from, step.spoken);
  PrintText(step.wordX, step.y, QString::fromLatin1(step.word), 8, 8, Regular);
}

// The seven steps, from the sum of the values to the standard deviation.
void DrawDeviationSteps() {
  using Form = DeviationStep::Form;
  const QString squared = QStringLiteral("(A - A) ") + SquaredSign();
  const QString sumOfSquares = QStringLiteral(" .  ") + squared;
  // The mean read as A with its bar, the sum as its sign, where the page draws them as strokes
  // (read as texts, the steps ran "(. A)/N = A" and "A - A").
  const QString mean = QStringLiteral("\u0100"), sigma = QStringLiteral("\u03A3");
  const QString deviation = QStringLiteral("(A - ") + mean + QStringLiteral(")") + SquaredSign();
  const QString variance = QStringLiteral("(") + sigma + deviation + QStringLiteral(")/N");
  const DeviationStep steps[] = {
      {12,
       Form::Text,
       35,
       12,
       QStringLiteral("A"),
       {},
       true,
       30,
       15,
       true,
       0,
       60,
       "Sum values.",
       sigma + QStringLiteral("A")},
      {37, Form::Fraction, 19, 37, QStringLiteral(". A"), QStringLiteral(" =  A"), true, 30, 33, false, 37,
       95, "Mean.", QStringLiteral("(") + sigma + QStringLiteral("A)/N = ") + mean},
      {60,
       Form::Text,
       22,
       60,
       QStringLiteral("A - A"),
       {},
       false,
       0,
       0,
       false,
       60,
       72,
       "Deviations.",
       QStringLiteral("A - ") + mean},
      {80, Form::Text, 22, 80, squared, {}, false, 0, 0, false, 80, 92, "Squared.", deviation},
      {105, Form::Text, 32, 105, squared, {}, true, 30, 110, true, 105, 102, "Total.", sigma + deviation},
      {135, Form::Fraction, 15, 135, sumOfSquares, {}, true, 29, 131, false, 128, 107, "Variance.", variance},
      {170,
       Form::Root,
       20,
       170,
       sumOfSquares,
       {},
       true,
       40,
       166,
       false,
       163,
       130,
       "Standard Deviation.",
       QStringLiteral("\u221A(") + variance + QStringLiteral(")")},
  };
  // The steps are read in order, one to a line, whatever stands beside them.
  int number = 0;
  for (const DeviationStep& step : steps)
    DrawReadLine([&] { DrawDeviationStep(++number, step); }, number == 0);
}

}  // namespace

void StandardDeviationQuestion(QuestionBuilder& q) {
  // Drawn here, unrounded, after one seeding from the clock.
  Randomize();
  std::array<double, ValueCount> data{};
  // Each value is worked as the page writes it, to two decimals: from the drawn digits the answer
  // marked right differs from the values' own in about one question of fifteen.
  for (double& value : data) value = ShownNumber(FormatPattern(q.drawn(1, 9), QStringLiteral("#0.00")));

  PrintText(210, 65, QStringLiteral("Random Data Values."), 12, 8, Regular);
  for (int i = 0; i < ValueCount; ++i)
    PrintText(static_cast<int16_t>(200 + 40 * (i / 3)), static_cast<int16_t>(12 * (i % 3 + 1) + 70),
              FormatPattern(data[static_cast<std::size_t>(i)], QStringLiteral("#0.00")), 12, 8, Regular);
  DrawDeviationSteps();
  q.questionText(QStringLiteral("Calculate the Standard Deviation of the twelve random data values."));

  // Each deviation is rounded to two decimals before it is squared; the variance divides by 12.
  const std::optional<double> sum = Worked([&] {
    double total = 0;
    for (const double value : data) total += value;
    return total;
  });
  const std::optional<double> total = WorkedFrom(
      [&] {
        const double mean = *sum / ValueCount;
        double squares = 0;
        for (const double value : data) {
          const double deviation = Val(FormatPattern(value - mean, QStringLiteral("#00.00")));
          squares += deviation * deviation;
        }
        return squares;
      },
      sum);
  const std::optional<double> deviation = WorkedFrom([&] { return std::sqrt(*total / ValueCount); }, total);

  q.onCalc();
  PrintText(10, 20, QStringLiteral("Standard Deviation."), 15, 8, Regular);
  if (total && deviation) {
    // The total of squares of two-decimal deviations has up to four decimals, all written: the
    // root of 34.07 / 12 is 1.68, of 34.0749 / 12 the 1.69 answered.
    PrintRootPair(10, 50, 8, QString(), 15, FlagFalse, FormatPattern(*total, QStringLiteral("#0.00##")),
                  ValueText(ValueCount), Regular);
    const QString deviationText = FormatPattern(*deviation, QStringLiteral("#0.00"));
    TextAt(AfterPen(10), 50, ResultSign(*deviation, deviationText) + deviationText, 15);
  }
  q.answerChoices(DecimalKey, deviation, QStringLiteral("Standard Deviation"));
}

}  // namespace zv::quiz
