#include "topics/numbers/NumberSystems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/numbers/NumberSystemsDrawing.h"
#include "topics/numbers/NumberWorking.h"

namespace zv {

namespace {

enum SubTopicNumber : int32_t {
  AdditionTopic = 0,
  SubtractionTopic = 1,
  MultiplicationTopic = 2,
  DivisionTopic = 3,
  PlaceValueTopic = 4,
  FurtherAdditionTopic = 5,
  FurtherSubtractionTopic = 6,
  FurtherMultiplicationTopic = 7,
  FurtherDivisionTopic = 8,
  DirectedNumbersTopic = 9,
  SequenceTopic = 10,
  TemperatureTopic = 11,
  MatrixAdditionTopic = 12,
  MatrixMultiplicationTopic = 13,
};

const QString kDividingByZero = QStringLiteral("Dividing by zero has resulted in an error.");

// A page coordinate computed from a value the limits keep small, to the nearest unit (a half to
// even).
int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// A whole number from 0 to 8, uniform.
int16_t RandomEntry() { return static_cast<int16_t>(std::floor(Rnd() * 9.0)); }

// Reseeds the generator and fills the matrix with random entries.
template <typename Rows>
void randomMatrix(Rows& rows) {
  Randomize();
  for (auto& row : rows)
    for (auto& entry : row) entry = RandomEntry();
}

// a op b for the four signs of a and b, as the signed multiplication and division list them:
// the operands and the result, which is `result` for like signs and its negation otherwise.
struct SignCase {
  QString first, second, result;
};

// The operands as typed, every decimal they hold; the result to eight decimals.
// A typed operand as typed: past the eight decimals NumberText writes, its own digits.
QString operandText(double v) { return TypedPlaces(v) > 8 ? TypedValueText(v) : NumberText(v, FlagFalse); }

std::array<SignCase, 4> signCases(double a, double b, double result) {
  const auto n = operandText;
  const QString like = NumberText(result, FlagFalse), unlike = NumberText(-result, FlagFalse);
  return {{{n(a), n(b), like}, {n(-a), n(-b), like}, {n(a), n(-b), unlike}, {n(-a), n(b), unlike}}};
}

// The sign between a sum or difference of two written figures and the figure written for it:
// " = " where that figure is exactly what the written ones make, " ≈ " where it only rounds it (a
// figure past fifteen digits: 10¹⁸ + 0.01 is written 1 × 10¹⁸).
QString writtenSumSign(const QString& first, const QString& second, bool subtract, const QString& result) {
  const std::optional<ExactDecimal> worked = Derive<ExactDecimal>([&] {
    const ExactDecimal a = ExactDecimal::Of(ShownNumber(first)), b = ExactDecimal::Of(ShownNumber(second));
    return subtract ? a - b : a + b;
  });
  return worked ? ExactResultSign(*worked, result) : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

// A bar's signed length: |factor x value|, negated for a negative value.
double BarLength(double factor, double value) {
  const double length = std::fabs(factor * value);
  return value < 0 ? -length : length;
}

}  // namespace

NumberSystems::NumberSystems()
    : TopicWindow(QStringLiteral("NumberSystems"), QStringLiteral("NUMBER SYSTEMS"), Slot) {
  createInputs(4);
  createTriggers(3);
}

namespace {

// The table, its temperature pair in degrees Celsius or Fahrenheit.
const SubTopicTable& numberTable(bool celsius) {
  using N = NumberSystems;
  const QString integer = QStringLiteral("Positive Integer No."), decimal = QStringLiteral("Decimal No."),
                positive = QStringLiteral("Positive Decimal No.");
  constexpr int16_t page = ToolPrint | ToolCopy | ToolNotes;
  constexpr int16_t withCalc = page | ToolCalculations;
  const QString editor = QStringLiteral("Equation Editor");
  // The second trigger of sub-topics 9 and 11 and the matrices' trigger are captioned by the page.
  const SubTopicRow further = {
      page, {editor}, {{"Value x", &N::ValueX, 23.6, decimal}, {"Value y", &N::ValueY, 13.5, decimal}}};
  const SubTopicRow signedProduct = {
      page,
      {editor},
      {{"Value a", &N::ValueA, 63.2, positive, LabelForm::Decimals, AtMost(100)},
       {"Value b", &N::ValueB, 51.723, positive, LabelForm::Decimals, AtMost(100)}}};
  const SubTopicRow matrices = {withCalc, {QStringLiteral("Next Set?")}, {}};
  const auto table = [&](bool inCelsius) {
    // From absolute zero to boiling; past either end the value is held and told.
    const InputRow temperature = inCelsius
                                     ? InputRow{QStringLiteral("Temp. ") + DegreeSign() + QLatin1Char('C'),
                                                &N::Temperature,
                                                53,
                                                QStringLiteral("Temperature C."),
                                                LabelForm::Unit,
                                                Within(-273.15, 100)}
                                     : InputRow{QStringLiteral("Temp. ") + DegreeSign() + QLatin1Char('F'),
                                                &N::Temperature,
                                                53,
                                                QStringLiteral("Temperature F."),
                                                LabelForm::Unit,
                                                Within(-459.67, 212)};
    return SubTopicTable{
        {
            {withCalc,
             {editor},
             {{"Value a", &N::ValueA, 1234567, integer, LabelForm::Value, AtMost(9999999)},
              {"Value b", &N::ValueB, 654321, integer, LabelForm::Value, AtMost(9999999)},
              {"Value c", &N::ValueC, 100, integer, LabelForm::Value, AtMost(9999999)}}},
            // Subtraction: a is held at b or more and b at a or less.
            {withCalc,
             {editor},
             {{"Value a", &N::ValueA, 2700, integer, LabelForm::Value,
               AtMost(9999999).then(AtLeastOf(&N::ValueB))},
              {"Value b", &N::ValueB, 132, integer, LabelForm::Value, AtMostOf(&N::ValueA)}}},
            {withCalc,
             {editor},
             {{"Value a", &N::ValueA, 2527, integer, LabelForm::Value, AtMost(9999)},
              {"Value b", &N::ValueB, 1234, integer, LabelForm::Value, AtMost(9999)}}},
            {withCalc,
             {editor},
             {{"Value a", &N::ValueA, 17, integer, LabelForm::Value, AtMost(99)},
              {"Value b", &N::Dividend, 45656, integer, LabelForm::Value, AtMost(999999999)}}},
            {page, {QStringLiteral("Count")}, {}, 70},
            further,
            {further.tools, further.triggers, further.inputs, 85},
            signedProduct,
            signedProduct,
            {page,
             {editor, QString()},
             {{"Value x", &N::ValueA, 63.2, decimal, LabelForm::Value, AtMost(100)},
              {"Value y", &N::ValueB, 51.723, decimal, LabelForm::Value, AtMost(100)}},
             100},
            // A count beyond the 16-bit field keeps the count in use; 2 to 8 terms.
            {page,
             {},
             {{"First Term", &N::FirstTerm, -7, decimal, LabelForm::Value, AtMost(100)},
              {"Difference", &N::CommonDifference, 3, decimal, LabelForm::Value, AtMost(99)},
              {"No. Terms", &N::TermCount, 5, integer, LabelForm::Value,
               KeepOld(Between(2, 8, LimitAtLeastPositive))}}},
            {page, {editor, QString()}, {temperature}},
            matrices,
            matrices,
        },
        DefaultsScope::SubTopicOnly};
  };
  static const SubTopicTable fahrenheit = table(false), inCelsius = table(true);
  return celsius ? inCelsius : fahrenheit;
}

}  // namespace

const SubTopicTable& NumberSystems::SubTopics() const { return numberTable(CelsiusMode); }

void NumberSystems::SetDefaults() {
  TopicWindow::SetDefaults();
  if (currentSubTopic() == PlaceValueTopic) CountView = 0;
}

void NumberSystems::Trigger_Click(int16_t index) {
  switch (currentSubTopic()) {
    case PlaceValueTopic:
      if (index == 0) CountView = static_cast<int16_t>(CountView >= 3 ? 0 : CountView + 1);
      break;
    case DirectedNumbersTopic:
      if (index == 0) ShowEquationEditor();
      if (index == 1) AddMode = !AddMode;
      break;
    case TemperatureTopic:
      if (index == 0) ShowEquationEditor();
      if (index == 1) {
        CelsiusMode = !CelsiusMode;
        Proc_1();
      }
      break;
    case SequenceTopic:
    case MatrixAdditionTopic:
    case MatrixMultiplicationTopic:
      break;
    default:
      if (index == 0) ShowEquationEditor();
      break;
  }
  results();
}

void NumberSystems::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case AdditionTopic:
      AdditionPage();
      break;
    case SubtractionTopic:
      SubtractionPage();
      break;
    case MultiplicationTopic:
      MultiplicationPage();
      break;
    case DivisionTopic:
      DivisionPage();
      break;
    case PlaceValueTopic:
      UnitsTensHundredsPage();
      break;
    case FurtherAdditionTopic:
      FurtherAdditionPage();
      break;
    case FurtherSubtractionTopic:
      FurtherSubtractionPage();
      break;
    case FurtherMultiplicationTopic:
      FurtherMultiplicationPage();
      break;
    case FurtherDivisionTopic:
      FurtherDivisionPage();
      break;
    case DirectedNumbersTopic:
      DirectedNumbersPage();
      break;
    case SequenceTopic:
      NextNumberInASequencePage();
      break;
    case TemperatureTopic:
      TemperatureConversionPage();
      break;
    case MatrixAdditionTopic:
      MatricesAdditionPage();
      break;
    case MatrixMultiplicationTopic:
      MatricesMultiplicationPage();
      break;
    default:
      break;
  }
}

// --- Column arithmetic ---

void NumberSystems::AdditionPage() {
  setPageCaption(QStringLiteral("Addition."));
  Calcbox->setHeightPx(148);
  const int32_t a = Derive<int32_t>([&] { return ValueA; }).value_or(0);
  const int32_t b = Derive<int32_t>([&] { return ValueB; }).value_or(0);
  const int32_t c = Derive<int32_t>([&] { return ValueC; }).value_or(0);
  const QStringList t = {PlainText(a), PlainText(b), PlainText(c)};
  const QString total = SignedText(static_cast<int64_t>(a) + b + c);
  const int16_t colours[] = {2, 9, 12};

  int16_t widest = 0;
  for (int i = 0; i < 3; ++i) {
    int16_t width = Bold;
    PrintDigitsRightToLeft(250, static_cast<int16_t>(50 + 12 * (i + 1)), t[i], colours[i], 10, width);
    if (width > widest) widest = width;
  }
  PrintTextWidth(240 - widest, 86, QStringLiteral(" +"), 0, 10, true);
  PrintText(450, 20, QStringLiteral("Value a = ") + t[0], 2, 10, Bold);
  PrintText(450, 40, QStringLiteral("Value b = ") + t[1], 9, 10, Bold);
  PrintText(450, 60, QStringLiteral("Value c = ") + t[2], 12, 10, Bold);
  DrawLine(0, 250, 102, 0, -widest, 0, 0, BoxKind::Line);
  PrintDigitsRightToLeft(250, 102, total, 1, 10, Bold);
  DrawLine(0, 250, 120, 0, -widest, 0, 0, BoxKind::Line);

  // The carries, under the answer: each 10 units left of the column it came from.
  const QString carries = AdditionCarries(t);
  int16_t x = 250;
  for (int i = static_cast<int>(carries.size()) - 1; i >= 0; --i) {
    x = static_cast<int16_t>(x - 10);
    if (carries.at(i) != QLatin1Char('0')) PrintText(x, 119, QString(carries.at(i)), 0, 10, Bold);
  }

  // The place-value table.
  // The table is read whole, its headings (two of them on two rows) as one line from the left: read
  // by rows, the Tens and Units were read after the digits under them.
  const std::size_t table = OutputBox ? OutputBox->log().size() : 0;
  PrintText(40, 192, QStringLiteral("Place Value."), 6, 9, Bold, LineUnderline);
  const std::size_t headingsFrom = OutputBox ? OutputBox->log().size() : 0;
  const char* headings[] = {"Units", "Tens", "Hundreds", "Thousands", "Ten", "Hundred", "Millions"};
  for (int j = 0; j < 7; ++j)
    PrintTextCentred(static_cast<int16_t>(620 - 90 * j), 212, QLatin1String(headings[j]), 6, 7, Bold);
  PrintTextCentred(260, 222, QStringLiteral("Thousands"), 6, 7, Bold);
  PrintTextCentred(170, 222, QStringLiteral("Thousands"), 6, 7, Bold);
  if (OutputBox)
    MarkPiece(*OutputBox, headingsFrom,
              QStringLiteral("Millions, Hundred Thousands, Ten Thousands, Thousands, Hundreds, Tens, Units"));
  for (int x0 = 35; x0 <= 665; x0 += 90) DrawLine(0, x0, 210, 0, 0, 90, 0, BoxKind::Line);
  for (int y0 : {210, 240, 260, 280, 300}) DrawLine(0, 35, y0, 0, 630, 0, 0, BoxKind::Line);
  for (int i = 0; i < 3; ++i) {
    const int n = static_cast<int>(t[i].size());
    for (int j = 1; j <= n; ++j)
      PrintTextCentred(static_cast<int16_t>(710 - 90 * j), static_cast<int16_t>(222 + 20 * (i + 1)),
                       QString(t[i].at(n - j)), colours[i], 10, Bold);
  }
  if (OutputBox) MarkReadApart(*OutputBox, table);

  ExampleHeading(505, 110, QStringLiteral("Examples."));
  ExampleLine(505, 130, QStringLiteral("a = 56 : b = 125 : c = 1000"));
  ExampleLine(505, 145, QStringLiteral("a = 1 : b = 263 : c = 9999999"));
  ExampleHeading(505, 165, QStringLiteral("Equation Editor."));
  ExampleLine(505, 180, QStringLiteral("a + b + c"));

  beginCalcPage();
  CalcLine(10, 25,
           t[0] + QStringLiteral(" + ") + t[1] + QStringLiteral(" + ") + t[2] + QStringLiteral(" = ") +
               total.trimmed());
}

void NumberSystems::SubtractionPage() {
  setPageCaption(QStringLiteral("Subtraction."));
  Calcbox->setHeightPx(148);
  const int32_t a = Derive<int32_t>([&] { return ValueA; }).value_or(0);
  const int32_t b = Derive<int32_t>([&] { return ValueB; }).value_or(0);
  const QString t1 = PlainText(a), t2 = PlainText(b);
  const QString difference = SignedText(static_cast<int64_t>(a) - b);

  int16_t widest = 0;
  const QString rows[] = {t1, t2};
  const int16_t colours[] = {5, 6};
  for (int i = 0; i < 2; ++i) {
    int16_t width = Bold;
    PrintDigitsRightToLeft(380, static_cast<int16_t>(45 + 24 * (i + 1)), rows[i], colours[i], 18, width);
    if (width > widest) widest = static_cast<int16_t>(width + 5);
  }
  PrintTextWidth(365 - widest, 93, QStringLiteral("-"), 0, 18, true);
  DrawLine(0, 380, 117, 0, -widest, 0, 0, BoxKind::Line);
  PrintDigitsRightToLeft(380, 115, difference, 9, 18, Bold);
  DrawLine(0, 380, 138, 0, -widest, 0, 0, BoxKind::Line);

  // Each column that took part in a borrow: the value its upper digit stands for, above the
  // digit, which is struck through.
  for (const BorrowMark& mark : SubtractionBorrows(t1, t2, difference)) {
    const int m = mark.columnsRight;
    PrintTextCentred(static_cast<int16_t>(370 - 19 * m), 60, SignedText(mark.value), 12, 7, Bold);
    DrawLineXY(static_cast<int16_t>(362 - 18 * m), 85, 15, 10, 12);
  }

  ExampleHeading(20, 220, QStringLiteral("Typical applications."));
  ExampleLine(20, 240, QStringLiteral("From 1235426 subtract 251835"));
  ExampleLine(20, 260, QStringLiteral("Subtract 1215 from 5427"));
  ExampleLine(20, 280, QStringLiteral("What is the difference between 1254 and 279?"));
  ExampleHeading(525, 10, QStringLiteral("Examples."));
  ExampleLine(525, 30, QStringLiteral("a = 2256 : b = 39"));
  ExampleLine(525, 45, QStringLiteral("a = 9999999 : b = 1"));
  ExampleHeading(525, 65, QStringLiteral("Equation Editor."));
  ExampleLine(525, 80, QStringLiteral("a - b"));

  beginCalcPage();
  CalcLine(10, 25, t1 + QStringLiteral(" - ") + t2 + QStringLiteral(" = ") + difference.trimmed());
}

void NumberSystems::MultiplicationPage() {
  setPageCaption(QStringLiteral("Multiplication."));
  Calcbox->setHeightPx(148);
  const int32_t a = Derive<int32_t>([&] { return ValueA; }).value_or(0);
  const int32_t b = Derive<int32_t>([&] { return ValueB; }).value_or(0);
  const QString t1 = PlainText(a), t2 = PlainText(b);
  const std::vector<MultiplicationRow> rows = LongMultiplicationRows(a, b);
  const int n = static_cast<int>(rows.size());
  int64_t sum = 0;
  for (const MultiplicationRow& row : rows) sum += row.partial;
  // The rules span the product, and the sign stands clear of the longer operand when the product
  // is the shorter (a zero).
  const int rule = 15 * std::max<int>(static_cast<int>(SignedText(static_cast<int64_t>(a) * b).size()),
                                      static_cast<int>(std::max(t1.size(), t2.size())) + 2);
  const QString times = MultiplySign();

  // The working is read row by row, each row with its note beside it: read by their places, the
  // notes were read before the rows they tell of.
  DrawReadLine([&] { PrintDigitsRightToLeft(280, 70, t1, 9, 18, Bold); });
  DrawReadLine([&] {
    PrintDigitsRightToLeft(280, 90, t2, 12, 18, Bold);
    PrintTextWidth(265 - rule, 90, times, 0, 18, true);
  });
  DrawLine(0, 280, 117, 0, static_cast<double>(-rule), 0, 0, BoxKind::Line);
  for (int i = 1; i <= n; ++i) {
    const MultiplicationRow& row = rows[static_cast<std::size_t>(i - 1)];
    DrawReadLine([&] {
      PrintDigitsRightToLeft(280, static_cast<int16_t>(95 + 20 * i), SignedText(row.partial),
                             static_cast<int16_t>(i), 18, Bold);
      PrintText(370, static_cast<int16_t>(103 + 20 * i),
                QStringLiteral("[") + SignedText(row.partial) + QStringLiteral(" = ") + t1 +
                    QLatin1Char(' ') + times + SignedText(row.placeValue) +
                    QStringLiteral(" ] No. zeros r.h.s ") + SignedText(row.zeros),
                8, 8, Regular);
    });
  }
  const int i = n + 1;
  DrawLine(0, 280, static_cast<double>(20 * i + 98), 0, static_cast<double>(-rule), 0, 0, BoxKind::Line);
  DrawReadLine([&] {
    PrintDigitsRightToLeft(280, static_cast<int16_t>(20 * i + 95), SignedText(sum), 9, 18, Bold);
    PrintText(370, static_cast<int16_t>(20 * i + 103),
              QStringLiteral("[Sum of") + SignedText(n) + QLatin1Char(' ') +
                  CountNoun(PlainText(n), QStringLiteral("row"), QStringLiteral("rows")) +
                  QStringLiteral(" above.]"),
              8, 8, Regular);
  });
  DrawLine(0, 280, static_cast<double>(20 * i + 118), 0, static_cast<double>(-rule), 0, 0, BoxKind::Line);

  ExampleHeading(525, 10, QStringLiteral("Examples."));
  ExampleLine(525, 30, QStringLiteral("a = 5160 : b = 12"));
  ExampleLine(525, 45, QStringLiteral("a = 115 : b = 9999"));
  ExampleHeading(525, 65, QStringLiteral("Equation Editor."));
  ExampleLine(525, 80, QStringLiteral("a ") + times + QStringLiteral(" b"));

  beginCalcPage();
  CalcLine(10, 25, t1 + Times() + t2 + QStringLiteral(" = ") + PlainText(sum));
}

namespace {

// The division page's examples and its Equation Editor form, below the working.
void drawDivisionExamples() {
  ExampleHeading(325, 265, QStringLiteral("Examples."));
  ExampleLine(325, 280, QStringLiteral("a = 16 : b = 128536"));
  ExampleLine(325, 295, QStringLiteral("a = 2 : b = 88888"));
  ExampleHeading(450, 265, QStringLiteral("Equation Editor."));
  ExampleLine(450, 280, QStringLiteral("b / a"));
}

// The summary in the corner, quotient and remainder at once. The answer is read as a line of its
// own: read by their places, the answer over the bracket's rule and the dividend under it made the
// fraction "2685/45656".
void printDivisionSummary(int32_t dividend, int32_t d) {
  const QString divisorText = PlainText(d), dividendText = PlainText(dividend);
  PrintText(480, 23, dividendText, 2, 10, Bold);
  if (d > 0) {
    const std::size_t answer = OutputBox ? OutputBox->log().size() : 0;
    PrintTextWidth(480 + 5 * static_cast<int>(divisorText.size()), 2, PlainText(dividend / d), 1, 10, true);
    PrintTextWidth(PenXAfter(5), 4, QStringLiteral("remainder ") + PlainText(dividend % d), 1, 8, true);
    if (OutputBox) MarkReadLine(*OutputBox, answer, true);
  }
  DrawLine(0, 475, 23, 0, static_cast<double>(10 * SignedText(dividend).size()), 0, 0, BoxKind::Line);
  DrawLine(0, 475, 23, 0, 0, 25, 0, BoxKind::Line);
  PrintTextRight(470, 23, divisorText, 9, 10, Bold);
}

// A step's working: the x of its line, how far the line drops, the text it leads to.
struct DivisionWorking {
  int lineX, drop;
  QString text;
};

// The working row from x on, digit by digit, x left after it: each step's digits brought down with
// the remainder carried on from them, small and raised, and its quotient digit above. The row is
// read as what it shows ("45 remainder 11, 6 remainder 14"): read by their places, the raised
// remainders made the working powers ("45¹¹6¹⁴").
std::vector<DivisionWorking> drawDivisionRow(const std::vector<DivisionStep>& steps,
                                             const QString& dividendText, const QString& divisorText,
                                             int16_t& x) {
  const int firstDigits = steps.empty() ? 0 : static_cast<int>(PlainText(steps.front().partial).size());
  int drop = firstDigits + 20;
  std::vector<DivisionWorking> working;
  std::vector<int16_t> quotientRight;
  QStringList read;
  const std::size_t row = OutputBox ? OutputBox->log().size() : 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const DivisionStep& step = steps[k];
    const QString brought =
        k == 0 ? SignedText(step.partial) : QString(dividendText.at(firstDigits + static_cast<int>(k) - 1));
    PrintText(x, 60, brought, 6, 18, Bold);
    quotientRight.push_back(PenXAfter());
    PrintText(quotientRight.back(), 55, PlainText(step.remainder), 12, 8, Bold);
    x = PenXAfter();
    read << brought.trimmed() + QStringLiteral(" remainder ") + PlainText(step.remainder);
    if (k > 0) drop += 20;
    working.push_back({x - 3, drop,
                       SignedText(step.partial) + DividedBy() + divisorText + QStringLiteral(" = ") +
                           PlainText(step.quotient) + QStringLiteral(" remainder ") +
                           PlainText(step.remainder)});
  }
  if (OutputBox && !steps.empty()) MarkPiece(*OutputBox, row, read.join(QStringLiteral(", ")));
  for (std::size_t k = 0; k < steps.size(); ++k)
    PrintTextRight(quotientRight[k], 30, PlainText(steps[k].quotient), 1, 18, Bold);
  return working;
}

}  // namespace

void NumberSystems::DivisionPage() {
  setPageCaption(QStringLiteral("Division."));
  Calcbox->setHeightPx(148);
  const QString divide = DivideSign();
  ExampleHeading(40, 220, QStringLiteral("Typical applications."));
  ExampleLine(40, 240, QStringLiteral("8235426 divided by 12"));
  ExampleLine(40, 260, QStringLiteral("440 ") + divide + QStringLiteral(" 88"));
  ExampleLine(40, 280, QStringLiteral("How many times will 11 go into 8546279?"));

  const int32_t d = Derive<int32_t>([&] { return ValueA; }).value_or(0);
  const int32_t dividend = Dividend;
  const QString divisorText = PlainText(d), dividendText = PlainText(dividend);
  const std::vector<DivisionStep> steps = LongDivisionSteps(dividend, d);

  printDivisionSummary(dividend, d);

  // The working, digit by digit.
  int16_t x = 120;
  DrawLine(0, 115, 55, 0, 0, 35, 0, BoxKind::Line);
  PrintTextRight(110, 60, divisorText, 9, 18, Bold);
  if (steps.empty()) {
    PrintText(x, 60, dividendText, 6, 18, Bold);
    x = PenXAfter();
    PrintText(140, 150, kDividingByZero, 0, 10, Bold);
  }
  const std::vector<DivisionWorking> working = drawDivisionRow(steps, dividendText, divisorText, x);
  // Each step's line drops from its column and leads right to its working, which stands right of
  // the last column (so that no later step's line runs through it) and within the page.
  const double pageRight = PageRight();
  for (const DivisionWorking& w : working) {
    const double fitted = std::min<double>(w.lineX + w.drop + 5, pageRight - SubSupWidth(w.text, 8, Regular));
    const int textX = std::max(working.back().lineX + 5, nearest(fitted));
    DrawLine(2, w.lineX, 70, 0, 0, static_cast<double>(w.drop), 7, BoxKind::Line);
    DrawLine(2, w.lineX, static_cast<double>(70 + w.drop), 0, static_cast<double>(textX - 5 - w.lineX), 0, 7,
             BoxKind::Line);
    PrintTextWidth(textX, nearest(70 + w.drop - 8.0 / ScaleY), w.text, 0, 8, false);
  }
  DrawLine(0, x, 55, -1, 115, 55, 0, BoxKind::Line);
  drawDivisionExamples();

  beginCalcPage();
  const QString division = dividendText + DividedBy() + divisorText;
  if (const std::optional<double> quotient = Derive([&] { return checkedDiv(dividend, d); }))
    CalcLine(10, 25, ResultLine(division + QStringLiteral(" = "), *quotient, ValueText(*quotient)));
  else if (d == 0)
    CalcLine(10, 25, division + QStringLiteral(": ") + DivisionByZeroWords() + QLatin1Char('.'));
}

// --- Place value and counting ---

void NumberSystems::UnitsTensHundredsPage() {
  setPageCaption(QStringLiteral("Units, Tens, Hundreds etc."));
  switch (CountView) {
    case 1:
      decimalPartsView();
      break;
    case 2:
      countingView(false);
      break;
    case 3:
      countingView(true);
      break;
    default:
      placeValueView();
      break;
  }
  PrintText(20, 245, QStringLiteral("Units,    Tens,    Hundreds, .....Millions"), 1, 8, Bold);
  PrintText(20, 260, QStringLiteral("Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n"), 4, 8, Bold);
  PrintText(20, 275, QStringLiteral("Positive Integers 1,  2,  3,  4,  ......n"), 9, 8, Bold);
  PrintText(20, 290, QStringLiteral("Negative Integers -1,  -2,  -3,  -4,  ......-n"), 12, 8, Bold);
}

void NumberSystems::placeValueView() {
  DrawBox(30, 5, 460, 200, 7, BoxKind::FilledShadowed);
  PrintText(200, 10, QStringLiteral("n = 1 to 10"), 1, 10, Bold);
  struct Column {
    int32_t colour;
    int multiple;
    const char* heading;
    int16_t headingX, valueX;
    QString formula;
    int16_t formulaX;
  };
  const QString times = MultiplySign();
  const Column columns[] = {
      {1, 1, "Units.", 70, 90, QStringLiteral("n"), 80},
      {2, 10, "Tens.", 160, 185, QStringLiteral("n ") + times + QStringLiteral(" 10"), 165},
      {3, 100, "Hundreds.", 250, 280, QStringLiteral("n ") + times + QStringLiteral(" 100"), 255},
      {4, 1000, "Thousands.", 350, 390, QStringLiteral("n ") + times + QStringLiteral(" 1000"), 355},
  };
  // The table is read whole, row by row: headings, the ten rows, the formulas.
  const std::size_t table = OutputBox ? OutputBox->log().size() : 0;
  for (const Column& c : columns) {
    PrintText(c.headingX, 30, QLatin1String(c.heading), c.colour, 8, Bold);
    for (int n = 1; n <= 10; ++n)
      PrintTextRight(c.valueX, static_cast<int16_t>(40 + 10 * n), PlainText(n * c.multiple), c.colour, 8,
                     Bold);
    PrintText(c.formulaX, 160, c.formula, c.colour, 8, Bold);
  }
  if (OutputBox) MarkReadApart(*OutputBox, table);
  setTriggerCaption(0, QStringLiteral("Decimal Parts"));
}

void NumberSystems::decimalPartsView() {
  DrawBox(-20, 5, 592, 200, 11, BoxKind::FilledShadowed);
  setPageCaption(QStringLiteral("Decimal Parts."));
  PrintText(200, 10, QStringLiteral("n = 1 to 10"), 4, 10, Bold);
  struct Column {
    int32_t colour;
    int divisor;
    const char* heading;
    int16_t headingX, valueX;
  };
  // The headings stand clear of one another, so that they are not read as one run of words.
  const Column columns[] = {
      {12, 10, "Decimal Parts (tenths)", 10, 50},
      {9, 100, "Decimal Parts (hundredths)", 170, 225},
      {2, 1000, "Decimal Parts (thousandths)", 362, 400},
  };
  for (const Column& c : columns) {
    PrintText(c.headingX, 30, QLatin1String(c.heading), c.colour, 8, Bold);
    // Written without a zero before the point: .1 ... .9, 1.
    for (int n = 1; n <= 10; ++n)
      PrintText(c.valueX, static_cast<int16_t>(40 + 10 * n),
                SignedText(static_cast<double>(n) / static_cast<double>(c.divisor)), c.colour, 8, Bold);
    PrintFraction(c.valueX, 160, 8, QString(), c.colour, FlagTrue, QStringLiteral("n"), PlainText(c.divisor),
                  Bold);
  }
  setTriggerCaption(0, QStringLiteral("Positive Integer"));
}

void NumberSystems::countingView(bool down) {
  setPageCaption(down ? QStringLiteral("Counting in Negative Integers.")
                      : QStringLiteral("Counting in Positive Integers."));
  Randomize();
  const auto step = static_cast<int16_t>(std::floor(Rnd() * 9.0) + 1);
  const int32_t colour = down ? 12 : 9;
  if (down)
    PrintText(140, 50, QStringLiteral("Integer Count value = (-") + PlainText(step) + QStringLiteral(")"), 5,
              10, Bold);
  else
    PrintText(140, 50, QStringLiteral("Integer count value = ") + PlainText(step), 2, 10, Bold);
  PrintText(20, 90, QStringLiteral("0"), colour, 10, Bold);
  int x = 30;
  double count = 0;
  for (int i = 0; i < 8; ++i) {
    count = down ? count - step : count + step;
    const QString text = down ? ValueText(count) : SingleText(count);
    x += PrintTextWidth(x, 90, QStringLiteral(", ") + text, colour, 10, true);
  }
  setTriggerCaption(0, down ? QStringLiteral("Units, Tens etc") : QStringLiteral("Neg. Integer"));
}

// --- Signed numbers ---

namespace {

// A check's line at (x, y), moved left as far as it needs to end inside the page.
void printCheckLine(int16_t x, int16_t y, const QString& line) {
  const auto left = static_cast<int16_t>(std::min<double>(x, PageRight() - SubSupWidth(line, 8, Regular)));
  PrintText(left, y, line, 1, 8, Regular);
}

}  // namespace

void NumberSystems::FurtherAdditionPage() {
  setPageCaption(QStringLiteral("Further Addition."));
  const double x = ValueX, y = ValueY;
  const std::optional<double> sum = Derive([&] { return static_cast<double>(x) + y; });
  // Typed values as typed; their sum exact, as it holds no more decimals than they do (the
  // double's binary tail past those dropped).
  const int places = std::max(TypedPlaces(x), TypedPlaces(y));
  const QString tx = TypedValueText(x), ty = TypedValueText(y);
  // Both values 0: no scale, and every bar has length 0.
  const double k = Derive([&] {
                     return checkedDiv(80.0, std::fabs(static_cast<double>(x)) + std::fabs(y));
                   }).value_or(0.0);

  PrintText(50, 10, QStringLiteral("Value x = ") + tx, 9, 10, Bold);
  PrintText(50, 30, QStringLiteral("Value y = ") + ty, 12, 10, Bold);
  PrintText(50, 50, QStringLiteral("Sum = ") + tx + QStringLiteral(" + ") + ty, 2, 10, Bold);
  if (sum) {
    const QString written = TypedValueText(Round(*sum, places));
    PrintText(50, 70, writtenSumSign(tx, ty, false, written).mid(1) + written, 2, 10, Bold);
  }
  DrawLine(0, 275, 175, 0, 200, 0, 8, BoxKind::Line);

  struct Bar {
    std::optional<double> value;
    int left;
    int32_t colour;
    const char* label;
    int labelX;
  };
  const Bar bars[] = {{x, 300, 9, "x", 315}, {y, 350, 12, "y", 365}, {sum, 400, 2, "x + y", 406}};
  for (const Bar& bar : bars) {
    if (!bar.value) continue;
    const double h = BarLength(k, *bar.value);
    DrawLine(0, static_cast<double>(bar.left), 175, -1, static_cast<double>(bar.left + 40), 175 - h,
             bar.colour, BoxKind::Filled);
    // A bar too short to hold its label up the page has it above (below, for a negative bar) in
    // its colour.
    const QString label = QLatin1String(bar.label);
    const ShapeRoom upright{175 - std::fmax(h, 0.0), std::fabs(h), LabelCentred, true};
    if (LabelInsideOrBeside(label, upright, 8, 8, Bold).inside)
      PrintTextWidth(bar.labelX, nearest(165 - h / 2), label, 15, 8, true);
    else
      PrintTextWidth(bar.labelX, nearest(h >= 0 ? 163 - h : 177 - h), label, bar.colour, 8, true);
  }

  DrawLine(0, 275, 75, 0, 0, 200, 0, BoxKind::Line);
  DrawWedgeDown(275, 75, 0, 7);
  DrawWedgeUp(275, 275, 0, 7);
  PrintParagraph(260, 85, 170, {QStringLiteral("+"), QStringLiteral("-")}, 0, 10, Regular);

  PrintText(20, 250, QStringLiteral("Rules for Addition."), 6, 8, Bold, LineUnderline);
  PrintParagraph(20, 265, 15,
                 {QStringLiteral("x + y = n"), QStringLiteral("(-x) + (-y) = -n"),
                  QStringLiteral("(-x) + y same as (-x) - (-y)")},
                 6, 8, Bold);
  PrintParagraph(400, 282, 13,
                 {QStringLiteral("To add more than two values select: "),
                  QStringLiteral("Toolbox, Adding Positive and Negative Values.")},
                 0, 8, Regular);
  ExampleHeading(25, 110, QStringLiteral("Examples."));
  ExampleLine(25, 130, QStringLiteral("5.25 + 5.25"));
  ExampleLine(25, 145, QStringLiteral("5.25 + (-5.25)"));
  ExampleHeading(25, 160, QStringLiteral("Equation Editor."));
  ExampleLine(25, 175, QStringLiteral("x + y"));
  PrintText(25, 188, QStringLiteral("apply your own values to x and y"), 8, 7, Regular);
}

namespace {

// A bar of Further Subtraction: its value (none: no bar), its top, colour, label and label's row.
struct SubtractionBar {
  std::optional<double> value;
  int top;
  int32_t colour;
  QString label;
  int labelY;
};

// The bars' labels, at scale k: a label stands from its bar's end; a bar ending left of zero has it
// ending there instead, clear of the lines that drop from bars ending at the same place. A label
// another bar's line (dropping 60 from its top) would cross on its row goes to the other side of
// its end.
void printSubtractionBarLabels(const SubtractionBar (&bars)[3], double k) {
  const auto crossed = [&](const SubtractionBar& bar, double from, double to) {
    return std::any_of(std::begin(bars), std::end(bars), [&](const SubtractionBar& other) {
      if (&other == &bar || !other.value || other.top > bar.labelY + 10 || other.top + 60 < bar.labelY)
        return false;
      const double at = 195 + BarLength(k, *other.value);
      return at > from && at < to;
    });
  };
  for (const SubtractionBar& bar : bars) {
    if (!bar.value) continue;
    const int end = nearest(195 + BarLength(k, *bar.value));
    const int width = SubSupWidth(bar.label, 8, Bold);
    const bool left = *bar.value < 0;
    if (left != crossed(bar, left ? end - 3 - width : end, left ? end - 3 : end + width))
      PrintTextRight(static_cast<int16_t>(end - 3), static_cast<int16_t>(bar.labelY), bar.label, bar.colour,
                     8, Bold);
    else
      PrintTextWidth(end, bar.labelY, bar.label, bar.colour, 8, true);
  }
}

}  // namespace

void NumberSystems::FurtherSubtractionPage() {
  setPageCaption(QStringLiteral("Further Subtraction."));
  const double x = ValueX, y = ValueY;
  const std::optional<double> difference = Derive([&] { return static_cast<double>(x) - y; });
  // Typed values as typed; their difference exact, so that the check adds up as written.
  const QString tx = TypedValueText(x), ty = TypedValueText(y);
  const QString td =
      difference ? TypedValueText(Round(*difference, std::max(TypedPlaces(x), TypedPlaces(y)))) : QString();
  const double k = difference ? Derive([&] {
                                  return checkedDiv(220.0, std::fabs(static_cast<double>(x)) + std::fabs(y) +
                                                               std::fabs(*difference));
                                }).value_or(0.0)
                              : 0.0;

  DrawLine(2, 195, 70, 0, 0, 40, 8, BoxKind::Line);
  DrawLine(0, 50, 110, 0, 300, 0, 8, BoxKind::Line);
  PrintText(30, 115, QStringLiteral("-n"), 8, 8, Regular);
  PrintText(192, 115, QStringLiteral("0"), 8, 8, Regular);
  PrintText(352, 115, QStringLiteral("+n"), 8, 8, Regular);

  // The four lines at one size, the largest at which the longest fits the page.
  const QString sumLine = QStringLiteral("Sum = ") + tx + QStringLiteral(" - ") + ty;
  const int16_t size = FittingSize(sumLine, PageRight() - 300, 10, 7, Bold);
  PrintText(300, 210, QStringLiteral("Value x = ") + tx, 5, size, Bold);
  PrintText(300, 230, QStringLiteral("Value y = ") + ty, 12, size, Bold);
  PrintText(300, 250, sumLine, 9, size, Bold);
  if (difference) {
    PrintText(300, 270, writtenSumSign(tx, ty, true, td).mid(1) + td, 9, size, Bold);
    printCheckLine(350, 295,
                   QStringLiteral("Check   ") + td + QStringLiteral(" + ") + ty +
                       writtenSumSign(td, ty, false, tx) + tx);
  }

  const SubtractionBar bars[] = {{x, 70, 5, tx, 128}, {y, 80, 12, ty, 140}, {difference, 90, 9, td, 152}};
  // A bar's line drops 60 to its label; near the zero mark it breaks between the axis and the
  // foot of the mark's "0".
  for (const SubtractionBar& bar : bars) {
    if (!bar.value) continue;
    const double end = 195 + BarLength(k, *bar.value);
    if (std::fabs(end - 196) < 10) {
      DrawLine(2, end, static_cast<double>(bar.top), 0, 0, 110.0 - bar.top, 7, BoxKind::Line);
      DrawLine(2, end, 126, 0, 0, bar.top + 60.0 - 126, 7, BoxKind::Line);
    } else {
      DrawLine(2, end, static_cast<double>(bar.top), 0, 0, 60, 7, BoxKind::Line);
    }
  }
  for (const SubtractionBar& bar : bars) {
    if (!bar.value) continue;
    DrawBox(195, static_cast<double>(bar.top), BarLength(k, *bar.value), 10, bar.colour, BoxKind::Filled);
  }
  printSubtractionBarLabels(bars, k);

  PrintText(-70, 250, QStringLiteral("Rules for Subtraction."), 3, 8, Bold, LineUnderline);
  PrintParagraph(-70, 265, 15,
                 {QStringLiteral("x - (-y) = n"), QStringLiteral("(-x) - y = -n"),
                  QStringLiteral("(-x) - (-y) same as (-x) + y")},
                 3, 8, Bold);
  PrintParagraph(-60, 5, 13,
                 {QStringLiteral("To subtract more values select: Toolbox,"),
                  QStringLiteral("Subtracting Positive and Negative Values.")},
                 0, 8, Regular);
  ExampleHeading(-25, 180, QStringLiteral("Examples."));
  ExampleLine(-25, 200, QStringLiteral("18.75 - 18.75"));
  ExampleLine(-25, 215, QStringLiteral("18.75 - (-18.75)"));
}

void NumberSystems::FurtherMultiplicationPage() {
  setPageCaption(QStringLiteral("Further Multiplication."));
  const double a = ValueA, b = ValueB;
  const QString times = MultiplySign();
  const auto n = [](double v) { return NumberText(v, FlagFalse); };
  const std::optional<double> product = Derive([&] { return static_cast<double>(a) * b; });
  // The product of the typed decimals, exact: "=" only before its very figure (99.9999999999999 x
  // 0.00000000000001 is 9.99999999999999 x 10^-13, within a double's rounding of the 1 x 10^-12
  // written).
  const ExactDecimal exactProduct = ExactDecimal::Of(a) * ExactDecimal::Of(b);

  // The check by decimal places, when both numbers are written with a point.
  const DecimalDigits da = SplitDecimalDigits(a), db = SplitDecimalDigits(b);
  if (da.hasPoint() && db.hasPoint()) {
    // The digits without the blank their signed text keeps for a sign, so that one blank stands
    // after "=" and "Multiply".
    const QString ia = da.digits.trimmed(), ib = db.digits.trimmed();
    const auto placesText = [](int places) {
      return SignedText(places) + QStringLiteral(", ") +
             CountNoun(PlainText(places), QStringLiteral("decimal place"), QStringLiteral("decimal places")) +
             QStringLiteral(") ");
    };
    const QStringList places = {
        QStringLiteral("a = ") + ia + QStringLiteral("    (") + placesText(da.places),
        QStringLiteral("b = ") + ib + QStringLiteral("    (") + placesText(db.places)};
    // The sign by the exact product of the digits: a double holds sixteen digits of it at most.
    const std::optional<double> whole = Derive([&] { return Val(ia) * Val(ib); });
    const ExactDecimal exactWhole =
        ExactDecimal::Of(a).Shifted(da.places) * ExactDecimal::Of(b).Shifted(db.places);
    const QString multiply = whole ? QStringLiteral("Multiply ") + ia + Times() + ib +
                                         ExactResultSign(exactWhole, ValueText(*whole)) + ValueText(*whole)
                                   : QString();
    const QString point = product ? QStringLiteral("Insert decimal point") +
                                        ExactResultSign(exactProduct, n(*product)) + n(*product)
                                  : QString();
    // The check's lines at one size, the largest at which the longest fits the page.
    const int16_t size = FittingSize(QStringList(places) << multiply << point, PageRight() - 430, 8, 6);
    PrintText(430, 220, QStringLiteral("Check."), 0, 8, Regular, LineUnderline);
    PrintParagraph(430, 235, 15, places, 0, size, Regular);
    if (whole) PrintText(430, 265, multiply, 0, size, Regular);
    if (product) PrintText(430, 280, point, 0, size, Regular);
  }
  // The values and the four rows are read in that order: read by their places, each value stood
  // among the rows level with it.
  DrawReadLine([&] { PrintText(20, 50, QStringLiteral("Value a. = ") + operandText(a), 12, 10, Bold); });
  DrawReadLine([&] { PrintText(20, 75, QStringLiteral("Value b. = ") + operandText(b), 1, 10, Bold); });

  if (product) {
    const int32_t colours[] = {9, 2, 5, 3};
    const std::array<SignCase, 4> cases = signCases(a, b, *product);
    // Past eight decimals the product is rounded: "≈" on every row.
    const QString sign = ExactResultSign(exactProduct, cases[0].result);
    for (int i = 0; i < 4; ++i) {
      const SignCase& c = cases[static_cast<std::size_t>(i)];
      DrawReadLine([&] {
        PrintText(200, static_cast<int16_t>(20 + 40 * i), c.first + Times() + c.second + sign + c.result,
                  colours[i], 10, Bold);
      });
    }
  }

  PrintText(20, 220, QStringLiteral("Rules for Multiplication."), 4, 8, Bold, LineUnderline);
  PrintParagraph(20, 235, 15,
                 {QStringLiteral("+a ") + times + QStringLiteral(" +b  =  +c"),
                  QStringLiteral(" (-a) ") + times + QStringLiteral("  (-b)  =  +c"),
                  QStringLiteral("+a ") + times + QStringLiteral("  (-b)  =  (-c)"),
                  QStringLiteral(" (-a) ") + times + QStringLiteral(" +b  =  (-c)"),
                  QStringLiteral("Like signs answer (+). Unlike signs answer (-).")},
                 4, 8, Bold);
  ExampleHeading(25, 170, QStringLiteral("Example."));
  ExampleLine(25, 190, QStringLiteral("75.375 ") + times + QStringLiteral(" 8.75189"));
}

namespace {

// The sign between a / b and the figure written for it: " = " only where the figure times b is a
// exactly (a figure a double's rounding away, 1.0 for 99.9999999999999 / 100, takes " ≈ ").
QString quotientSign(const QString& figure, double a, double b) {
  return ExactQuotientSign(ExactDecimal::Of(a), ExactDecimal::Of(b), figure);
}

// The simplified method, where b is written with a point: a and b both multiplied by 10 to b's
// places, so that the divisor is whole.
void printSimplifiedDivision(double a, double b, const DecimalDigits& db) {
  const auto n = [](double v) { return NumberText(v, FlagFalse); };
  const double power = std::pow(10.0, db.places);
  // The typed decimals with their points moved, every digit kept: 99.9999999999999 x 10 is
  // 999.999999999999, which eight decimals wrote as 1000.
  const std::optional<double> a2 = Derive([&] { return ShiftedDecimal(a, db.places); });
  const std::optional<double> b2 = Derive([&] { return ShiftedDecimal(b, db.places); });
  PrintText(420, 220, QStringLiteral("Simplified method."), 0, 8, Regular, LineUnderline);
  if (a2 && b2) {
    const QString numerator = SignedText(*a2), denominator = SignedText(*b2);
    PrintFraction(420, 245, 8, QStringLiteral("Ans c"), 0, FlagTrue, numerator, denominator, Regular);
    if (const std::optional<double> q = Derive([&] { return checkedDivWithinSingle(*a2, *b2); }))
      PrintTextWidth(PenXAfter(10), 245, quotientSign(n(*q), Val(numerator), Val(denominator)) + n(*q), 0, 8,
                     false);
  }
  PrintSubSup(420, 265, QStringLiteral("Numerator and denominator multiplied"), 0, 8, Regular);
  PrintSubSup(420, 280,
              QStringLiteral("by 10sup(") + PlainText(db.places) + QStringLiteral(") or ") +
                  SignedText(static_cast<int64_t>(power)),
              0, 8, Regular);
}

// The size, from 8 down to 6, at which the longest of the four sign rows fits the page from x 140.
int16_t signRowsSize(const std::array<SignCase, 4>& cases, const QString& orText) {
  const QString divide = DivideSign();
  const auto rowWidth = [&](int16_t size) {
    int widest = 0;
    for (const SignCase& c : cases)
      widest =
          std::max<int>(widest, SubSupWidth(c.first + QLatin1Char(' ') + divide, size, Bold) + 5 +
                                    SubSupWidth(c.second + QStringLiteral(" = ") + c.result, size, Bold) +
                                    10 + FractionWidth(size, orText, FlagFalse, c.first, c.second, Bold) +
                                    10 + SubSupWidth(QStringLiteral("= ") + c.result, size, Bold));
    return widest;
  };
  return FittingSize(rowWidth, PageRight() - 140, 8, 6);
}

// The answer of the division a / b as the first sign row writes it (c), its check, and the whole
// times b goes into a with what is left over.
void printAnswerAndCheck(const SignCase& c, double quotient, double a, double b) {
  // The check multiplies the answer as written, so it gives back the dividend only where the
  // answer is exact: 1.71428571 x 7 is 11.99999997. The product is worked exactly and written as
  // its nearest double's digits, "≈" before a figure that rounds it (1 x 10⁻³⁰ is not 0).
  const double shown = ShownNumber(c.result);
  const std::optional<ExactDecimal> exact =
      Derive<ExactDecimal>([&] { return ExactDecimal::Of(shown) * ExactDecimal::Of(b); });
  const QString product = TypedValueText(exact ? exact->ToDouble() : shown * b);
  const QString sign =
      exact ? ExactResultSign(*exact, product) : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
  const QString check = QStringLiteral("Check   ") + c.result + Times() + c.second + sign + product;
  // At its smallest size a long check starts further left, to end within the page.
  const int16_t checkSize = FittingSize(check, PageRight() - 450, 8, 6);
  const auto checkX =
      static_cast<int16_t>(std::min<double>(450, PageRight() - SubSupWidth(check, checkSize, Regular)));
  DrawReadLine([&] {
    PrintText(20, 120, QStringLiteral("Answer c") + quotientSign(c.result, a, b) + c.result, 2, 8, Bold);
    PrintText(checkX, 120, check, 5, checkSize, Regular);
  });
  // Whole times and what is left over, a - whole x b, exact to the places typed: 63.2 less 51.723
  // leaves 11.477, not the 11.48 of two decimals.
  const double whole = WholePartAsShown(std::fabs(quotient));
  const double rest = Round(std::fabs(a) - whole * std::fabs(b), std::max(TypedPlaces(a), TypedPlaces(b)));
  const QString rather = QStringLiteral("Put another way, ") + c.second +
                         QStringLiteral(" can be divided into ") + c.first + QStringLiteral("   '") +
                         SingleSignedText(whole) + QStringLiteral("'   times leaving a remainder of   '") +
                         TypedValueText(rest) + QStringLiteral("'.");
  // A long remainder's line at a smaller size (to 6), to end within the page.
  DrawReadLine([&] { PrintText(55, 170, rather, 0, FittingSize(rather, PageRight() - 55, 8, 6), Regular); });
}

}  // namespace

void NumberSystems::FurtherDivisionPage() {
  setPageCaption(QStringLiteral("Further Division."));
  const double a = ValueA, b = ValueB;
  const QString divide = DivideSign();

  const DecimalDigits db = SplitDecimalDigits(b);
  // The simplified method where the power of 10 to b's places, and a and b times it, are held
  // whole within fifteen digits (b = 0.000001 gives 63200000/1; b = 10⁻³⁰ none).
  const double power = std::pow(10.0, db.places);
  if (db.hasPoint() && std::max({power, std::fabs(a) * power, std::fabs(b) * power}) < 1e15)
    printSimplifiedDivision(a, b, db);
  // The values, the four rows and the answer are read in that order, one line after another: read
  // by their places, each value and the answer stood among the rows level with them.
  DrawReadLine([&] { PrintText(20, 40, QStringLiteral("Value a = ") + operandText(a), 5, 8, Bold); });
  DrawReadLine([&] { PrintText(20, 80, QStringLiteral("Value b = ") + operandText(b), 12, 8, Bold); });
  const std::optional<double> quotient = Derive([&] { return checkedDivWithinSingle(a, b); });
  if (!quotient) {
    // Only a divisor of 0 divides by zero: a quotient past the page's range (63.2 ÷ 10⁻³⁹) is said
    // as it is.
    PrintText(140, 150, b == 0 ? kDividingByZero : QStringLiteral("Answer c: too large to work."), 0, 10,
              Bold);
    return;
  }

  const std::array<SignCase, 4> cases = signCases(a, b, *quotient);
  // Past eight decimals the quotient is rounded: "≈" on every row (63.2 ÷ 51.723 ≈ 1.22189355).
  const QString sign = quotientSign(cases[0].result, a, b);
  // The four rows at one size, the largest at which the longest fits the page; the check likewise.
  const QString orText = QStringLiteral("....or....");
  const int16_t size = signRowsSize(cases, orText);
  for (int i = 0; i < 4; ++i) {
    const SignCase& c = cases[static_cast<std::size_t>(i)];
    const auto y = static_cast<int16_t>(20 + 40 * i);
    const int32_t colour = i + 1;
    DrawReadLine([&] {
      PrintText(140, y, c.first + QLatin1Char(' ') + divide, colour, size, Bold);
      PrintTextWidth(PenXAfter(5), y, c.second + sign + c.result, colour, size, true);
      PrintFractionEnd(PenXAfter(10), y, size, orText, colour, false, c.first, c.second, true);
      PrintTextWidth(PenXAfter(10), y, sign.mid(1) + c.result, colour, size, true);
    });
  }
  printAnswerAndCheck(cases[0], *quotient, a, b);

  PrintText(20, 220, QStringLiteral("Rules for Division."), 8, 8, Bold, LineUnderline);
  PrintParagraph(20, 235, 15,
                 {QStringLiteral("+a ") + divide + QStringLiteral(" +b  =  +c"),
                  QStringLiteral("(-a) ") + divide + QStringLiteral(" (-b)  =  +c"),
                  QStringLiteral("+a ") + divide + QStringLiteral(" (-b)  =  (-c)"),
                  QStringLiteral("(-a) ") + divide + QStringLiteral(" +b  =  (-c)"),
                  QStringLiteral("Like signs answer (+). Unlike signs answer (-).")},
                 8, 8, Bold);
}

void NumberSystems::DirectedNumbersPage() {
  setPageCaption(QStringLiteral("Directed Numbers."));
  const double x = ValueA, y = ValueB;
  // The values as typed, and the answer worked in exact decimals: 12.345 - 51.72 is -39.375. Its
  // figure is the nearest double's, "≈" before one that only rounds it: 99.9999999999999 -
  // (-0.000000000000001) is 99.999999999999901, written 99.9999999999999.
  const auto directed = [](double v) {
    return (v > 0 ? QStringLiteral("+") : QString()) + TypedValueText(v);
  };
  const QString sx = directed(x), sy = directed(y);
  const ExactDecimal ex = ExactDecimal::Of(x), ey = ExactDecimal::Of(y);
  const ExactDecimal exact = AddMode ? ex + ey : ex - ey;
  const double r = exact.ToDouble();
  const QString sr = directed(r), answerSign = ExactResultSign(exact, TypedValueText(r));

  DrawLine(2, 195, 110, 0, 0, 40, 0, BoxKind::Outline);
  DrawLine(0, 50, 150, 0, 300, 0, 0, BoxKind::Line);
  PrintText(195, 155, QStringLiteral("0"), 0, 8, Bold);
  PrintText(40, 155, QStringLiteral("-n"), 0, 8, Bold);
  PrintText(350, 155, QStringLiteral("+n"), 0, 8, Bold);
  PrintText(400, 40, QStringLiteral("x = ") + sx, 4, 8, Bold);
  PrintText(400, 60, QStringLiteral("y = ") + sy, 12, 8, Bold);
  PrintText(450, 150, AddMode ? QStringLiteral("Addition") : QStringLiteral("Subtraction"), 6, 10, Bold,
            LineUnderline);
  setTriggerCaption(1, AddMode ? QStringLiteral("Subtract") : QStringLiteral("Add"));
  // The key stands from x 250: a sum too long for the room left of it puts its result on a second
  // row, both rows at the largest size from 7 down to 5 that keeps them clear of the key.
  const QString sum =
      QStringLiteral("Answer = ") + sx + (AddMode ? QStringLiteral(" + ") : QStringLiteral(" - ")) + sy;
  const QString result = answerSign.mid(1) + sr;
  const double keyRoom = 250;
  if (FitsOnRow(sum + QLatin1Char(' ') + result, 7, Bold, 0, keyRoom)) {
    PrintText(0, 200, sum + QLatin1Char(' ') + result, 9, 7, Bold);
  } else {
    const int16_t size = FittingSize(QStringList{sum, result}, keyRoom, 7, 5, Bold);
    PrintText(0, 200, sum, 9, size, Bold);
    PrintText(0, 209, result, 9, size, Bold);
  }
  PrintText(400, 80, QStringLiteral("Answer") + answerSign + TypedValueText(r), 9, 8, Bold);

  // Bars to scale; x = y = 0 has no scale and draws none.
  if (const std::optional<double> k =
          Derive([&] { return checkedDiv(120.0, std::fabs(static_cast<double>(x)) + std::fabs(y)); })) {
    const double bx = x * *k, by = y * *k;
    const double br = AddMode ? bx + by : bx - by;
    DrawBox(195, 110, bx, 10, 4, BoxKind::Filled);
    DrawBox(195, 120, by, 10, 12, BoxKind::Filled);
    DrawBox(195, 130, br, 10, 9, BoxKind::Filled);
  }
  DrawBox(250, 168, 10, 10, 4, BoxKind::Filled);
  DrawBox(250, 183, 10, 10, 12, BoxKind::Filled);
  DrawBox(250, 198, 10, 10, 9, BoxKind::Filled);
  PrintText(280, 168, QStringLiteral("x"), 4, 8, Regular);
  PrintText(280, 183, QStringLiteral("y"), 12, 8, Regular);
  PrintText(280, 198, QStringLiteral("Answer"), 9, 8, Regular);

  DrawLine(0, -20, 287, 0, 520, 0, 0, BoxKind::Line);
  PrintText(-20, 290, QStringLiteral("More Negative."), 8, 8, Regular);
  PrintText(420, 290, QStringLiteral("More Positive."), 8, 8, Regular);
  PrintText(320, 302, QStringLiteral("Number Line."), 8, 8, Bold, LineUnderline);
  // A value v stands at 2.5v + 228 across the line, its mark and each label's middle alike: a
  // label started there put (-60) 6 units of value left of its place.
  for (int t = 0; t <= 10; ++t)
    PrintTextCentred(static_cast<int16_t>(-22 + 50 * t), 275, ValueText(static_cast<double>(-100 + 20 * t)),
                     8, 8, Regular);
  PrintTextWidth(nearest(2.5 * x + 230), 220, QStringLiteral("x = ") + sx, 1, 8, true);
  DrawLine(0, 2.5 * x + 228, 235, 0, 0, 40, 1, BoxKind::Line);
  PrintTextWidth(nearest(2.5 * y + 230), 240, QStringLiteral("y = ") + sy, 4, 8, true);
  DrawLine(0, 2.5 * y + 228, 255, 0, 0, 20, 4, BoxKind::Line);

  PrintText(-25, 30, QStringLiteral("Number Rules."), 6, 8, Bold, LineUnderline);
  PrintParagraph(-25, 45, 13,
                 {QStringLiteral("x + (+y) = x + y"), QStringLiteral("x - (+y) = x - y"),
                  QStringLiteral("x + (-y) = x - y"), QStringLiteral("x - (-y) = x + y")},
                 6, 8, Bold);
  ExampleHeading(225, 10, QStringLiteral("Examples."));
  ExampleLine(225, 30, QStringLiteral("25 + 15"));
  ExampleLine(225, 45, QStringLiteral("18 - (-18)"));
}

// --- Sequences and conversion ---

namespace {

// The sequence page's two lists of examples, each read whole by itself: read by rows, the two
// ran on into one another ("A.  3, 6, 9, 12, 15 ... Square    1, 4, 9, 16, 25, ...").
void drawSequenceExamples() {
  std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(20, 235, QStringLiteral("Arithmetic Sequences."), 0, 8, Bold, LineUnderline);
  PrintText(20, 250, QStringLiteral("A.  3, 6, 9, 12, 15 ..."), 12, 8, Bold);
  PrintText(20, 265, QStringLiteral("B.  9, 5, 1, (-3),(-7) ..."), 2, 8, Bold);
  PrintText(20, 280, QStringLiteral("C.  (-5), (-10), (-15), (-20), (-25) ..."), 9, 8, Bold);
  PrintText(20, 295, QStringLiteral("D.  0.5, 0.7, 0.9, 1.1, 1.3 ..."), 5, 8, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, from);
  from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(420, 235, QStringLiteral("Known sequences of numbers."), 6, 8, Bold, LineUnderline);
  PrintParagraph(
      420, 250, 15,
      {QStringLiteral("Square    1, 4, 9, 16, 25, ..."), QStringLiteral("Cube      1, 8, 27, 64, 125,  ..."),
       QStringLiteral("Triangle  1, 3, 6, 10, 15 ..."),
       QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ...")},
      6, 8, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

}  // namespace

void NumberSystems::NextNumberInASequencePage() {
  setCaption(QStringLiteral("Finding Next Number in a Sequence."));
  // The values from x 500, further left where the longest would pass the page's right edge.
  const QStringList values = {QStringLiteral("First Term = ") + TypedValueText(FirstTerm),
                              QStringLiteral("Common Difference = ") + TypedValueText(CommonDifference),
                              QStringLiteral("No. of Terms = ") + ValueText(TermCount)};
  int valuesWidth = 0;
  for (const QString& value : values) valuesWidth = std::max<int>(valuesWidth, SubSupWidth(value, 8, Bold));
  const auto valuesX = static_cast<int16_t>(std::min(500, nearest(PageRight() - valuesWidth)));
  PrintText(valuesX, 20, values[0], 6, 8, Bold);
  PrintText(valuesX, 40, values[1], 9, 8, Bold);
  PrintText(valuesX, 60, values[2], 3, 8, Bold);
  PrintText(20, 20, QStringLiteral("Arithmetic Sequence or Progression."), 1, 10, Bold, LineUnderline);

  const int count = TermCount;
  // The terms and the sum of them all worked in exact decimals, each written as its nearest double
  // (a first term 12.345 is not the 12.35 of two decimals); a sum under a term and the sum of the
  // terms take "=" only where their figures are exact (-99.9999999999999 + 0.000000000000001 is
  // -99.999999999999899, written -99.9999999999999).
  const ExactDecimal first = ExactDecimal::Of(FirstTerm), difference = ExactDecimal::Of(CommonDifference);
  QStringList terms;
  ExactDecimal sum;
  for (int i = 0; i <= count; ++i) {
    const ExactDecimal term = first + ExactDecimal::Whole(i) * difference;
    terms << TypedValueText(term.ToDouble());
    if (i < count) sum = sum + term;
  }
  const QString differenceText = TypedValueText(CommonDifference);
  // The terms stand 80 apart from x 90, closer where the row and its "..." would pass the page's
  // right edge; terms too wide for that step shrink a size at a time (to 6). Each sum under its
  // term ends within the page.
  const double pageRight = PageRight();
  const QString ellipsis = QStringLiteral("...");
  const int places = std::max(count, 1);
  const double step = std::min(80.0, (pageRight - 90 - SubSupWidth(ellipsis, 12, Regular)) / places);
  const auto widest = [&](int16_t size) {
    int w = 0;
    for (int i = 0; i < count; ++i) w = std::max<int>(w, SubSupWidth(terms.at(i), size, Regular));
    return w;
  };
  const int16_t size = FittingSize(widest, step - 6, 12, 6);
  for (int i = 1; i <= count; ++i) {
    const QString& term = terms.at(i - 1);
    const int x = nearest(90 + step * (i - 1));
    PrintTextWidth(x, 90, term, 12, size, false);
    if (i != count) {
      const QString line = term + QStringLiteral(" + ") + differenceText +
                           writtenSumSign(term, differenceText, false, terms.at(i)) + terms.at(i);
      PrintTextWidth(std::min(x, nearest(pageRight - SubSupWidth(line, 7, Regular))), 120 + 11 * i, line, 8,
                     7, false);
    }
  }
  PrintTextWidth(nearest(90 + step * std::max(count, 0)), 90, ellipsis, 12, size, false);
  const QString sumText = TypedValueText(sum.ToDouble());
  PrintText(100, 200, QStringLiteral("Sum of the terms") + ExactResultSign(sum, sumText) + sumText, 2, 12,
            Regular);
  drawSequenceExamples();
}

namespace {

// The conversion's formula beside the display at (x, 265); where its result would reach `right`
// (the display or the chart's edge) the result goes on the next line, its "=" under the
// formula's, and the two lines are read as one, apart from the display's "Output" beside them.
void PrintConversionFormula(int16_t x, const QString& lead, const QString& over, const QString& under,
                            const QString& rest, int32_t colour, double right) {
  const std::size_t formula = OutputBox ? OutputBox->log().size() : 0;
  PrintFraction(x, 265, 7, lead, colour, 0, over, under, Bold);
  const int16_t restX = PenXAfter(10);
  if (FitsOnRow(rest, 7, Bold, restX, right)) {
    PrintTextWidth(restX, 265, rest, colour, 7, true);
    return;
  }
  const int16_t equalsX = SubSupWidth(lead.left(lead.indexOf(QLatin1Char('=')) + 1), 7, Bold) -
                          SubSupWidth(QStringLiteral("="), 7, Bold);
  // Under the formula's "=", or ending at `right` where that is further right: a long result
  // (-459.67 degrees F) would otherwise run into the display symbol's "Output" beside it.
  const double wrappedX = std::max<double>(x + equalsX, right - SubSupWidth(rest, 7, Bold));
  PrintTextWidth(static_cast<int16_t>(wrappedX), 290, rest, colour, 7, true);
  if (OutputBox) MarkReadApart(*OutputBox, formula);
}

// The sign between a conversion of the typed temperature and the figure written for it, worked in
// exact decimals: " = " only where the figure is the converted value itself (99.9999999999999°C is
// 211.99999999999982°F, within a double's rounding of the 212.00 written).
QString conversionSign(double typed, bool fromCelsius, const QString& figure) {
  const std::optional<bool> exact = Derive<bool>([&] {
    const ExactDecimal t = ExactDecimal::Of(typed), shown = ExactDecimal::Of(ShownNumber(figure));
    // °F = °C × 1.8 + 32; °C = (°F - 32) × 5 / 9, so the figure times 9 is (°F - 32) times 5.
    return fromCelsius
               ? shown == t * ExactDecimal::Of(1.8) + ExactDecimal::Whole(32)
               : shown * ExactDecimal::Whole(9) == (t - ExactDecimal::Whole(32)) * ExactDecimal::Whole(5);
  });
  return exact.value_or(false) ? QStringLiteral(" = ")
                               : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

}  // namespace

void NumberSystems::TemperatureConversionPage() {
  setPageCaption(QStringLiteral("Temperature Conversion Application."));
  Calcbox->setHeightPx(134);
  const bool celsius = CelsiusMode;
  const double result = ConvertTemperature(Temperature, celsius);
  QString resultText;
  TemperatureText(result, resultText, celsius ? FlagFalse : FlagTrue);
  const int32_t noColour = celsius ? 8 : 9, yesColour = celsius ? 9 : 8;
  const QString degree = DegreeSign(), times = MultiplySign(), divide = DivideSign();
  setTriggerCaption(1, QStringLiteral("Temp. ") + degree + (celsius ? "F" : "C"));

  DrawBox(10, 15, 470, 295, FlowchartBackground(), BoxKind::Filled);
  DrawBox(10, 15, 470, 295, 0, BoxKind::Outline);
  // The flow lines, each between two symbols: input to decision, the decision's corners out to
  // the two columns of processes and down them, and the foot of each column to the display.
  const auto flow = [](double x1, double y1, double x2, double y2) {
    DrawLine(0, static_cast<float>(x1), static_cast<float>(y1), -1, static_cast<float>(x2),
             static_cast<float>(y2), 8, BoxKind::Line);
  };
  flow(240, 50, 240, 55);
  for (const int side : {-1, 1}) {
    const double column = 240 + 150 * side;
    flow(240 + 38 * side, 77, column, 77);
    flow(column, 77, column, 110);
    flow(column, 150, column, 160);
    flow(column, 200, column, 210);
    flow(column - 50 * side, 230, 240, 230);
  }
  flow(240, 230, 240, 243);

  const auto process = [](int16_t x, int16_t y, const QString& what, const QString& by) {
    DrawFlowchartSymbol(x, y, QStringLiteral("ComputerProcess"), what, by, 4);
  };
  DrawFlowchartSymbol(240, 20, QStringLiteral("InputOutput"), QStringLiteral("Input"),
                      QStringLiteral("Temp."), 2);
  DrawFlowchartSymbol(240, 55, QStringLiteral("Decision"), QStringLiteral("Input "),
                      degree + QStringLiteral("C"), 12);
  PrintText(180, 65, QStringLiteral("NO"), 12, 8, Regular);
  PrintText(283, 65, QStringLiteral("YES"), 12, 8, Regular);
  DrawWedgeRight(160, 77, noColour, 8);
  DrawWedgeLeft(320, 77, yesColour, 8);
  process(90, 110, QStringLiteral("Subtract"), QStringLiteral("- 32"));
  process(90, 160, QStringLiteral("Multiply"), times + QStringLiteral(" 5"));
  process(90, 210, QStringLiteral("Divide"), divide + QStringLiteral(" 9"));
  process(390, 110, QStringLiteral("Multiply"), times + QStringLiteral(" 9"));
  process(390, 160, QStringLiteral("Divide"), divide + QStringLiteral(" 5"));
  process(390, 210, QStringLiteral("Add"), QStringLiteral("+ 32"));
  DrawWedgeLeft(200, 230, noColour, 8);
  DrawWedgeRight(280, 230, yesColour, 8);
  DrawWedgeUp(240, 245, 9, 8);
  DrawFlowchartSymbol(240, 270, QStringLiteral("visual display"), resultText, QString(), 1);
  for (int16_t y : {110, 160, 210}) {
    DrawWedgeUp(90, y, noColour, 8);
    DrawWedgeUp(390, y, yesColour, 8);
  }

  DrawThermometer(celsius ? Temperature : result);

  // "≈" before a result its two decimals round (12°F is -11.11...°C); the figure without its unit.
  const QString sign = conversionSign(Temperature, celsius, resultText.chopped(2));
  if (celsius)
    PrintConversionFormula(280, degree + QStringLiteral("F = ") + degree + QStringLiteral("C ") + times,
                           QStringLiteral("9"), QStringLiteral("5"),
                           QStringLiteral("+ 32") + sign + resultText, 6, 470);
  else
    // The 32 comes off before the product: without the brackets the line would read F - 160/9.
    PrintConversionFormula(25, degree + QStringLiteral("C = (") + degree + QStringLiteral("F - 32) ") + times,
                           QStringLiteral("5"), QStringLiteral("9"), sign + resultText, 5, 195);
  beginCalcPage();
}

// --- Matrices ---

void NumberSystems::MatricesAdditionPage() {
  setPageCaption(QStringLiteral("Matrices Addition."));
  Calcbox->setHeightPx(148);
  PrintText(130, 5, QStringLiteral("Sales figures for two shops over three days."), 0, 8, Bold,
            LineUnderline);
  PrintText(490, 5, QStringLiteral("Totals for both shops."), 0, 8, Bold, LineUnderline);
  setTriggerCaption(0, QStringLiteral("Next Set?"));
  PrintText(165, 130, QStringLiteral("Matrix A"), 12, 10, Bold);
  PrintText(310, 130, QStringLiteral("Matrix B"), 9, 10, Bold);
  PrintText(460, 130, QStringLiteral("Matrix Total C"), 4, 10, Bold);

  Matrix3 a{}, b{}, c{};
  randomMatrix(a);
  DrawMatrix(150, 195, a, 12);
  PrintText(265, 188, QStringLiteral("+"), 0, 10, Bold);
  // The generator's state takes part in seeding, so B does not repeat A.
  randomMatrix(b);
  DrawMatrix(300, 195, b, 9);
  PrintText(415, 188, QStringLiteral(" = "), 0, 10, Bold);
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t col = 0; col < 3; ++col) c[r][col] = static_cast<int16_t>(a[r][col] + b[r][col]);
  DrawMatrix(455, 195, c, 4);

  DrawSalesTable(60, 30, a, QStringLiteral("Shop 1."));
  PrintText(242, 68, QStringLiteral("+"), 0, 10, Bold);
  DrawSalesTable(260, 30, b, QStringLiteral("Shop 2."));
  PrintText(442, 68, QStringLiteral("="), 0, 10, Bold);
  DrawSalesTable(460, 30, c, QStringLiteral("Total"));

  PrintParagraph(20, 243, 13,
                 {QStringLiteral("Matrices with the same number of rows and"),
                  QStringLiteral("columns can be added row for row and column"),
                  QStringLiteral("for column. Unless otherwise stated."),
                  QStringLiteral("Add each row and column position for matrix A"),
                  QStringLiteral("to matrix B to obtain matrix C")},
                 2, 8, Bold);

  beginCalcPage();
  const auto sum = [&](std::size_t i) {
    return ValueText(a[i][i]) + QStringLiteral(" + ") + ValueText(b[i][i]) + QStringLiteral(" = ") +
           ValueText(c[i][i]);
  };
  CalcLine(10, 15, QStringLiteral("For example, adding:"));
  CalcLine(10, 40, QStringLiteral("Top left matrix positions.  ") + sum(0));
  CalcLine(10, 65, QStringLiteral("Middle matrix positions.    ") + sum(1));
  CalcLine(10, 90, QStringLiteral("Lower right matrix positions.    ") + sum(2));
}

namespace {

// The formula of each element of the product, row i and column j, in a table read whole, row by
// row, after the rows' heading beside it.
void printElementFormulas() {
  const QString times = MultiplySign();
  DrawBox(70, 120, 585, 70, 0, BoxKind::Outline);
  DrawLine(0, 262, 120, 0, 0, 70, 0, BoxKind::Line);
  DrawLine(0, 455, 120, 0, 0, 70, 0, BoxKind::Line);
  const int columnX[] = {75, 270, 465};
  // Its rows stand further apart than they are tall: marked, they are read together.
  const std::size_t table = OutputBox ? OutputBox->log().size() : 0;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const QString row = QString::number(i), column = QString::number(j);
      PrintTextWidth(columnX[j - 1], 110 + 20 * i,
                     QStringLiteral("a(") + row + QStringLiteral(", 1) ") + times + QStringLiteral(" b(1, ") +
                         column + QStringLiteral(") + a(") + row + QStringLiteral(", 2) ") + times +
                         QStringLiteral(" b(2, ") + column + QStringLiteral(")"),
                     0, 6, false);
    }
  }
  if (OutputBox) MarkReadApart(*OutputBox, table);
}

}  // namespace

void NumberSystems::MatricesMultiplicationPage() {
  setPageCaption(QStringLiteral("Matrices Multiplication."));
  Calcbox->setHeightPx(148);
  setTriggerCaption(0, QStringLiteral("Next Set?"));
  PrintText(450, 55, QStringLiteral("Matrix identifiers (rows, columns)"), 9, 8, Regular);
  // The rows' heading, two lines set between the table's rows, is read whole.
  const std::size_t rowsHeading = OutputBox ? OutputBox->log().size() : 0;
  PrintText(10, 140, QStringLiteral("Resultant"), 0, 8, Regular, LineUnderline);
  PrintText(10, 155, QStringLiteral("Rows"), 0, 8, Regular, LineUnderline);
  if (OutputBox) MarkReadApart(*OutputBox, rowsHeading);
  PrintText(300, 100, QStringLiteral("Resultant Columns"), 0, 8, Regular, LineUnderline);

  printElementFormulas();

  double a[3][2] = {}, b[2][3] = {};
  randomMatrix(a);
  for (int i = 0; i < 3; ++i)
    PrintText(40, static_cast<int16_t>(37 + 16 * i),
              ValueText(a[i][0]) + QLatin1Char(' ') + ValueText(a[i][1]), 1, 7, Regular);
  DrawCircle(0, 100, 60, 70, 1, Radians(150), Radians(210), 0.0);
  DrawCircle(0, 5, 60, 70, 1, Radians(330), Radians(30), 0.0);
  PrintText(30, 15, QStringLiteral("Matrix A"), 1, 7, Regular);
  PrintText(95, 50, Times(), 0, 10, Bold);

  randomMatrix(b);
  for (int i = 0; i < 2; ++i)
    PrintText(
        130, static_cast<int16_t>(43 + 20 * i),
        ValueText(b[i][0]) + QLatin1Char(' ') + ValueText(b[i][1]) + QLatin1Char(' ') + ValueText(b[i][2]),
        12, 7, Regular);
  DrawCircle(0, 190, 60, 70, 12, Radians(160), Radians(200), 0.0);
  DrawCircle(0, 100, 60, 70, 12, Radians(340), Radians(20), 0.0);
  PrintText(130, 15, QStringLiteral("Matrix B"), 12, 7, Regular);
  PrintText(195, 50, QStringLiteral(" = "), 0, 10, Bold);

  const auto product = [&](int i, int j) { return a[i][0] * b[0][j] + a[i][1] * b[1][j]; };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      PrintText(static_cast<int16_t>(250 + 50 * j), static_cast<int16_t>(37 + 16 * i),
                ValueText(product(i, j)), 2, 6, Regular);
  DrawCircle(0, 290, 58, 60, 2, Radians(150), Radians(210), 0.0);
  DrawCircle(0, 320, 58, 60, 2, Radians(330), Radians(30), 0.0);
  PrintTextWidth(260 + nearest(2.0 * Zoom), 15, QStringLiteral("Resultant Matrix "), 2, 7, false);

  PrintParagraph(
      20, 260, 15,
      {QStringLiteral(
           "A and B can be multiplied as the number of columns in A equals the number of rows in B."),
       QStringLiteral("The multiplication of matrices is not commutative."),
       QStringLiteral("The result can be determined by following the layout rows and columns in the table.")},
      6, 8, Bold);

  beginCalcPage();
  DrawCircle(0, 70, 48, 60, 9, Radians(150), Radians(210), 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      CalcLine(static_cast<int16_t>(40 + 100 * j), static_cast<int16_t>(27 + 16 * i),
               ValueText(a[i][0]) + Times() + ValueText(b[0][j]) + QStringLiteral(" + ") +
                   ValueText(a[i][1]) + Times() + ValueText(b[1][j]));
  DrawCircle(0, 270, 48, 60, 9, Radians(330), Radians(30), 0.0);
  CalcLine(40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."));
}

}  // namespace zv
