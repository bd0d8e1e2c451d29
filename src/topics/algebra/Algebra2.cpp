#include "topics/algebra/Algebra2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include <QStringList>

#include "framework/DrawMacro.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/PictureBox.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// A typed value as the decimal it reads, and a whole number, for products worked exactly: a
// double's digits lose the last decimals of 99999.999 squared.
ExactDecimal Exact(double typed) { return ExactDecimal::Of(typed); }
ExactDecimal Whole(long long n) { return ExactDecimal::Whole(n); }

// A comment beside a worked line: size 8, grey, not bold.
void Comment(int16_t x, int16_t y, const QString& text) { PrintText(x, y, text, 8, 8, Regular); }

// A fraction, the division sign 10 after it and a second fraction 1 after the sign.
void DivisionLine(int16_t x, int16_t y, int16_t size, int32_t colour, int16_t bold, const QString& numerator1,
                  const QString& denominator1, const QString& numerator2, const QString& denominator2,
                  int16_t withEquals = FlagTrue) {
  PrintFraction(x, y, size, QString(), colour, withEquals, numerator1, denominator1, bold);
  PrintText(PenXAfter(10), y, DivideSign(), colour, size, bold);
  PrintFraction(PenXAfter(1), y, size, QString(), colour, 0, numerator2, denominator2, bold);
}

// Said in place of a result where the expression's divisor is 0: the cancelling that the
// working shows divides by it, so there is no value to give. With no divisor named, the short
// form that fits at the end of a row of fractions.
QString NoValueLine(const QString& divisor = {}) {
  if (divisor.isEmpty()) return QStringLiteral(" = none, ") + ShortDivisionByZeroWords() + '.';
  return QStringLiteral(" = none: ") + DivisionByZeroWords(divisor) + '.';
}

// One line of the further division's calculations: " = " n1 / d1 ÷ n2 / d2.
struct CalcDivision {
  QString numerator1, denominator1, numerator2, denominator2;
};

// How wide the line is drawn whole.
int DivisionWidth(const CalcDivision& d) {
  // The sign and the second fraction take the weight the first hands on: bold.
  return FractionWidth(8, QString(), FlagTrue, d.numerator1, d.denominator1, Regular) + 10 +
         SubSupWidth(DivideSign(), 8, Bold) + 1 +
         FractionWidth(8, QString(), 0, d.numerator2, d.denominator2, Bold);
}

// Whether the line runs past the calculations page's right edge when drawn whole at x 10.
bool DivisionWraps(const CalcDivision& d) { return !FitsOnRow(DivisionWidth(d), 10); }

// Where the "÷" of a wrapped line stands: at 30, or under the first fraction where the second
// would not fit after it even at the smallest size.
int16_t WrappedSignX(const CalcDivision& d) {
  const double signWidth = SubSupWidth(DivideSign(), 8, Bold) + 1;
  return FitsOnRow(FractionWidth(5, QString(), 0, d.numerator2, d.denominator2, Bold), 30 + signWidth) ? 30
                                                                                                       : 10;
}

// The size from 8 down, at most to 5, at which a fraction of the calculations page fits from x to
// the page's right edge: a fraction is scaled whole, never broken.
int16_t CalcFractionSize(int x, const QString& prefix, int16_t withEquals, const QString& numerator,
                         const QString& denominator, int16_t bold) {
  const auto width = [&](int16_t points) {
    return FractionWidth(points, prefix, withEquals, numerator, denominator, bold);
  };
  return FittingSize(width, PageRight() - x, 8, 5);
}

// The line at y, whole, or where it is too long its second fraction on the next line with the
// division sign before it, each fraction a step or more smaller where it would still pass the
// page; returns the y of the line's last row.
int16_t CalcDivisionLine(int16_t y, const CalcDivision& d) {
  if (!DivisionWraps(d)) {
    DivisionLine(10, y, 8, 9, Regular, d.numerator1, d.denominator1, d.numerator2, d.denominator2);
    return y;
  }
  // The weight passes from part to part as in a whole line.
  int16_t bold = Regular;
  PrintFraction(10, y, CalcFractionSize(10, QString(), FlagTrue, d.numerator1, d.denominator1, Regular),
                QString(), 9, FlagTrue, d.numerator1, d.denominator1, bold);
  const auto next = static_cast<int16_t>(y + 35);
  PrintText(WrappedSignX(d), next, DivideSign(), 9, 8, bold);
  const int16_t x = PenXAfter(1);
  const int16_t size = CalcFractionSize(x, QString(), 0, d.numerator2, d.denominator2, Bold);
  PrintFraction(x, next, size, QString(), 9, 0, d.numerator2, d.denominator2, bold);
  return next;
}

// Where the line CalcDivisionLine draws ends.
double DivisionLineEnd(const CalcDivision& d) {
  if (!DivisionWraps(d)) return 10 + DivisionWidth(d);
  const auto x = static_cast<int>(WrappedSignX(d) + SubSupWidth(DivideSign(), 8, Bold) + 1);
  return x + FractionWidth(CalcFractionSize(x, QString(), 0, d.numerator2, d.denominator2, Bold), QString(),
                           0, d.numerator2, d.denominator2, Bold);
}

// One fraction of a row: a prefix, " = " before it or not, the fraction and its colour.
struct FractionPart {
  QString prefix;
  int16_t withEquals;
  QString numerator, denominator;
  int32_t colour;
};

// A row of fractions: the first at x, each further one 10 after the previous one's end.
void FractionRow(int16_t x0, int16_t y, int16_t size, int16_t bold,
                 std::initializer_list<FractionPart> parts) {
  bool first = true;
  for (const FractionPart& p : parts) {
    PrintFraction(first ? x0 : PenXAfter(10), y, size, p.prefix, p.colour, p.withEquals, p.numerator,
                  p.denominator, bold);
    first = false;
  }
}

// A row of the calculations page from x 10 at y: a part that would run past the page starts a
// row of its own, 35 lower at x 30. Returns the y of the last row; draws only when `draw` is set.
int16_t WrappedCalcRow(int16_t y, const std::vector<FractionPart>& parts, bool draw) {
  // The weight passes from part to part, as in FractionRow.
  int16_t bold = Regular;
  int x = 10;
  bool first = true;
  for (const FractionPart& p : parts) {
    int16_t width = FractionWidth(8, p.prefix, p.withEquals, p.numerator, p.denominator, bold);
    if (!first && !FitsOnRow(width, x)) {
      y = static_cast<int16_t>(y + 35);
      x = 30;
    }
    // A part too wide for the page even on a row of its own is drawn smaller.
    const int16_t size = CalcFractionSize(x, p.prefix, p.withEquals, p.numerator, p.denominator, bold);
    width = FractionWidth(size, p.prefix, p.withEquals, p.numerator, p.denominator, bold);
    if (draw) {
      PrintFraction(static_cast<int16_t>(x), y, size, p.prefix, p.colour, p.withEquals, p.numerator,
                    p.denominator, bold);
    } else {
      bold = static_cast<int16_t>(x + width);
    }
    x += width + 10;
    first = false;
  }
  return y;
}

// The multiplication and division working on the calculations page: its rows of fractions 35
// apart, the page grown by each row a long value wraps, and the result after the last. Where a
// divisor is 0 the first row has no value and nothing cancels from it: only that row stands, and
// `noValue` on a row of its own under it (the rows after it equalled it to (9 × 2²)/10, 3.6).
void MultiplicationDivisionWorking(PictureBox& calcbox, std::vector<std::vector<FractionPart>> rows,
                                   const std::optional<QString>& result, const QString& noValue) {
  if (!noValue.isEmpty()) rows.resize(1);
  int16_t y = 25;
  for (const auto& parts : rows) y = static_cast<int16_t>(WrappedCalcRow(y, parts, false) + 35);
  if (y > 130) {
    calcbox.setHeightPx(148 + y - 130);
    SizeCalcbox();
  }
  y = 25;
  for (const auto& parts : rows) y = static_cast<int16_t>(WrappedCalcRow(y, parts, true) + 35);
  if (!noValue.isEmpty())
    CalcLineWithinPage(10, y, noValue);
  else if (result)
    CalcLine(PenXAfter(10), static_cast<int16_t>(y - 35), *result);
}

}  // namespace

Algebra2::Algebra2() : TopicWindow(QStringLiteral("Algebra2"), QStringLiteral("ALGEBRA 2"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Algebra2::SubTopics() const {
  using A = Algebra2;
  const QString decimal = QStringLiteral("Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const InputRow va = {"Variable a", &A::a, 2, decimal}, vb = {"Variable b", &A::b, 4, decimal},
                 vc = {"Variable c", &A::c, 6, decimal};
  const SubTopicRow threeLetters = {tools, editor, {va, vb, vc}};
  static const SubTopicTable table = {
      {threeLetters, threeLetters, threeLetters, {tools, editor, {va, vb}}},
      DefaultsScope::EverySubTopic,
      KeyPassing::Directly,
  };
  return table;
}

void Algebra2::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      MultiplicationPage();
      break;
    case 1:
      DivisionPage();
      break;
    case 2:
      MultiplicationDivisionPage();
      break;
    case 3:
      FurtherDivisionPage();
      break;
    default:
      break;
  }
}

void Algebra2::drawExampleFrame(const ExampleFrame& frame) {
  Calcbox->setHeightPx(frame.calcHeight);
  DrawDivider(frame.rule1, frame.ruleColour);
  DrawDivider(frame.rule2, frame.ruleColour);
  QStringList variableLines = {QStringLiteral("Variable a = ") + TypedValueText(a),
                               QStringLiteral("Variable b = ") + TypedValueText(b)};
  if (frame.showC) variableLines << QStringLiteral("Variable c = ") + TypedValueText(c);
  // One size for the rows, small enough for the widest to end on the page.
  const int16_t variableSize = FittingSize(variableLines, PageRight() - frame.valueX, 10, 6, Bold);
  // The variables, the example and what the editor takes stand side by side, their rows level:
  // each is read whole under its own heading, not row by row across the three.
  const auto readApart = [](std::size_t from) {
    if (OutputBox) MarkReadApart(*OutputBox, from);
  };
  const auto logEnd = [] { return OutputBox ? OutputBox->log().size() : std::size_t{0}; };
  std::size_t from = logEnd();
  for (int i = 0; i < variableLines.size(); ++i)
    PrintText(frame.valueX, static_cast<int16_t>(frame.valueY + 20 * i), variableLines[i], frame.valueColour,
              variableSize, Bold);
  readApart(from);
  PrintText(frame.headingX, frame.headingY, QStringLiteral("Example."), 8, 8, Bold, LineUnderline);
  from = logEnd();
  PrintText(20, frame.lowerY, QStringLiteral("Example."), 8, 8, Regular, LineUnderline);
  PrintText(20, static_cast<int16_t>(frame.lowerY + 20), frame.example, 8, 8, Regular);
  readApart(from);
  from = logEnd();
  PrintText(frame.editorX, frame.editorY, QStringLiteral("Equation Editor."), 8, 8, Regular, LineUnderline);
  for (int i = 0; i < frame.editorLines.size(); ++i)
    PrintText(frame.editorX, static_cast<int16_t>(frame.editorY + 20 + 15 * i), frame.editorLines[i], 8, 8,
              Regular);
  readApart(from);
}

void Algebra2::MultiplicationPage() {
  setPageCaption(QStringLiteral("Algebra Multiplication."));
  const QString x = MultiplySign(), t = Times(), ta = TypedValueText(a), tb = TypedValueText(b),
                tc = TypedValueText(c);
  const std::optional<QString> result =
      ExactValueLine(QStringLiteral(" = "), Whole(-64) * Exact(a) * Exact(b) * Exact(c));
  drawExampleFrame({148,
                    40,
                    210,
                    9,
                    400,
                    220,
                    6,
                    true,
                    30,
                    60,
                    220,
                    QStringLiteral("a = 3 : b = 5 : c = 8"),
                    150,
                    220,
                    {QStringLiteral("(8 ") + x + QStringLiteral(" a) ") + x + QStringLiteral(" (4 ") + x +
                         QStringLiteral(" b) ") + x + QStringLiteral(" (-2 ") + x + QStringLiteral(" c)"),
                     QStringLiteral("-(8 ") + x + QStringLiteral(" 4 ") + x + QStringLiteral(" 2) ") + x +
                         QStringLiteral(" a ") + x + QStringLiteral(" b ") + x + QStringLiteral(" c"),
                     QStringLiteral("-64 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b ") + x +
                         QStringLiteral(" c")}});
  PrintText(120, 60, QStringLiteral("8a ") + x + QStringLiteral(" 4b ") + x + QStringLiteral(" (-2c)"), 5, 10,
            Bold);
  PrintText(100, 90,
            QStringLiteral(" = (8 ") + x + QStringLiteral(" a) ") + x + QStringLiteral(" (4 ") + x +
                QStringLiteral(" b) ") + x + QStringLiteral(" (-2 ") + x + QStringLiteral(" c)"),
            12, 10, Bold);
  PrintText(100, 120,
            QStringLiteral(" = -(8 ") + x + QStringLiteral(" 4 ") + x + QStringLiteral(" 2) ") + x +
                QStringLiteral(" a ") + x + QStringLiteral(" b ") + x + QStringLiteral(" c"),
            4, 10, Bold);
  PrintText(100, 150,
            QStringLiteral(" = -64 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b ") + x +
                QStringLiteral(" c"),
            2, 10, Bold);
  if (result) PrintText(100, 180, *result, 9, 10, Bold);
  Comment(350, 90, QStringLiteral("Expand equation."));
  Comment(350, 120, QStringLiteral("Group constants and align variables."));
  Comment(350, 150, QStringLiteral("Multiply constants."));

  beginCalcPage();
  // A row too long for the page is carried on from a " × ", the rows after it moved down with it.
  int16_t y = CalcLineWithinPage(10, 25,
                                 QStringLiteral(" = (8") + t + ta + QStringLiteral(")") + t +
                                     QStringLiteral("(4") + t + tb + QStringLiteral(")") + t +
                                     QStringLiteral("(-2") + t + tc + QStringLiteral(")"));
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral(" = -(8 ") + x + QStringLiteral(" 4 ") + x + QStringLiteral(" 2)") +
                             t + ta + t + tb + t + tc);
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                         QStringLiteral(" = -64") + t + ta + t + tb + t + tc);
  if (result) CalcLine(10, static_cast<int16_t>(y + 25), *result);
}

void Algebra2::DivisionPage() {
  setPageCaption(QStringLiteral("Algebra Division."));
  const QString x = MultiplySign(), t = Times(), sq = SquaredSign();
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);
  // a, b or c of 0 makes the divisor abc zero: the page says so in place of 2ab.
  const bool zeroDivisor = a * b * c == 0;
  const std::optional<QString> result =
      zeroDivisor ? NoValueLine(QStringLiteral("abc"))
                  : ExactValueLine(QStringLiteral(" = "), Whole(2) * Exact(a) * Exact(b));
  // The calculations page works with a and b as their texts show them: 2.345 enters as 2.35,
  // and a bracketed negative "(-4)" as -4.
  const std::optional<ExactDecimal> shownProduct =
      Derive<ExactDecimal>([&] { return Whole(2) * Exact(ShownNumber(ta)) * Exact(ShownNumber(tb)); });
  const std::optional<QString> shownResult =
      shownProduct ? ExactValueLine(QStringLiteral("= "), *shownProduct) : std::nullopt;
  drawExampleFrame({148,
                    40,
                    240,
                    3,
                    400,
                    250,
                    5,
                    true,
                    30,
                    50,
                    250,
                    QStringLiteral("a = 9 : b = 5 : c = 7"),
                    150,
                    250,
                    {QStringLiteral("(2 ") + x + QStringLiteral(" a^2 ") + x + QStringLiteral(" b^2 ") + x +
                         QStringLiteral(" c) / (a ") + x + QStringLiteral(" b ") + x + QStringLiteral(" c)"),
                     QStringLiteral("(2 ") + x + QStringLiteral(" (a ") + x + QStringLiteral(" a) ") + x +
                         QStringLiteral(" (b ") + x + QStringLiteral(" b) ") + x +
                         QStringLiteral(" c) / (a ") + x + QStringLiteral(" b ") + x + QStringLiteral(" c)"),
                     QStringLiteral("2 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b")}});
  PrintFraction(130, 60, 10, QString(), 6, 0,
                QStringLiteral("2a") + sq + QStringLiteral("b") + sq + QStringLiteral("c"),
                QStringLiteral("abc"), Bold);
  PrintFraction(120, 100, 10, QString(), 12, FlagTrue,
                QStringLiteral("2(a ") + x + QStringLiteral(" a) ") + x + QStringLiteral(" (b ") + x +
                    QStringLiteral(" b) ") + x + QStringLiteral(" c"),
                QStringLiteral("a ") + x + QStringLiteral(" b ") + x + QStringLiteral(" c"), Bold);
  Comment(200, 130, QStringLiteral("a, b and c cancelled above and below division line."));
  PrintText(120, 150, QStringLiteral(" = 2 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b"), 4, 10,
            Bold);
  PrintText(120, 180, QStringLiteral(" = 2ab"), 2, 10, Bold);
  if (result) PrintText(120, 210, *result, 9, 10, Bold);
  Comment(400, 100, QStringLiteral("Expand equation."));
  Comment(400, 150, QStringLiteral("c cancels completely."));
  Comment(400, 180, QStringLiteral("More compact expression."));

  beginCalcPage();
  const QString numerator = QStringLiteral("2 ") + x + QStringLiteral(" (") + ta + t + ta +
                            QStringLiteral(")") + t + QStringLiteral("(") + tb + t + tb +
                            QStringLiteral(")") + t + tc;
  const QString denominator = ta + t + tb + t + tc;
  // The fraction, smaller at most to 5; where even that passes the page, the division is written
  // out on rows as other long lines of working are.
  const int16_t size = CalcFractionSize(10, QString(), FlagTrue, numerator, denominator, Regular);
  int16_t y = 25;
  if (FitsOnRow(FractionWidth(size, QString(), FlagTrue, numerator, denominator, Regular), 10)) {
    PrintFraction(10, y, size, QString(), 9, FlagTrue, numerator, denominator, Regular);
  } else {
    y = CalcLineWithinPage(10, y, " = (" + numerator + ")" + DividedBy() + "(" + denominator + ")");
  }
  if (zeroDivisor) {
    CalcLine(10, static_cast<int16_t>(y + 25), NoValueLine(denominator));
    return;
  }
  y = CalcLineWithinPage(10, static_cast<int16_t>(y + 25), QStringLiteral(" = 2") + t + ta + t + tb);
  if (shownResult) CalcLine(10, static_cast<int16_t>(y + 25), *shownResult);
}

void Algebra2::MultiplicationDivisionPage() {
  setPageCaption(QStringLiteral("Algebra Multiplication and Division."));
  const QString x = MultiplySign(), t = Times(), sq = SquaredSign();
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);
  // a, b or c of 0 makes a divisor (4c or 5ab) zero: the page says so in place of a value.
  const bool zeroDivisor = a * b * c == 0;
  const std::optional<QString> result =
      zeroDivisor ? NoValueLine()
                  : ExactValueLine(QStringLiteral("= "), (Exact(a) * Exact(a) * Whole(9)).Shifted(-1));
  drawExampleFrame(
      {148,
       30,
       210,
       13,
       400,
       220,
       12,
       true,
       20,
       50,
       230,
       QStringLiteral("a = 3 : b = 4 : c = 5"),
       20,
       270,
       {QStringLiteral("((3 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b) / (4 ") + x +
        QStringLiteral(" c)) ") + x + QStringLiteral(" ((6 ") + x + QStringLiteral(" a^2 ") + x +
        QStringLiteral(" c) / (5 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b))")}});
  const int16_t none = 0;
  FractionRow(100, 50, 10, Bold,
              {{QString(), none, QStringLiteral("3ab"), QStringLiteral("4c"), 4},
               {t, none, QStringLiteral("6a") + sq + QStringLiteral("c"), QStringLiteral("5ab"), 4}});
  FractionRow(
      100, 90, 10, Bold,
      {{QString(), FlagTrue, QStringLiteral("3 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b"),
        QStringLiteral("4 ") + x + QStringLiteral(" c"), 2},
       {t, none,
        QStringLiteral("6 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" a ") + x +
            QStringLiteral(" c"),
        QStringLiteral("5 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b"), 2}});
  FractionRow(100, 130, 10, Bold,
              {{QString(), FlagTrue, QStringLiteral("3 ") + x + QStringLiteral(" a"), QStringLiteral("4"), 9},
               {t, none, QStringLiteral("6 ") + x + QStringLiteral(" a"), QStringLiteral("5"), 9}});
  FractionRow(
      100, 175, 10, Bold,
      {{QString(), FlagTrue, QStringLiteral("18 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" a"),
        QStringLiteral("20"), 6},
       {QString(), FlagTrue, QStringLiteral("9 ") + x + QStringLiteral(" a") + sq, QStringLiteral("10"), 5}});
  const int16_t rowEnd = PenXAfter();
  if (result) PrintText(PenXAfter(10), 175, *result, 1, 10, Bold);
  // The comments stand in one column at 390, or past the result where a long one reaches there;
  // the words that say there is no value take the last comment's place.
  const int16_t comments =
      std::max<int16_t>(390, static_cast<int16_t>((zeroDivisor ? rowEnd : PenXAfter()) + 15));
  Comment(comments, 90, QStringLiteral("Equation expanded, more readable."));
  Comment(comments, 130, QStringLiteral("b and c cancel completely."));
  if (!zeroDivisor) Comment(comments, 175, QStringLiteral("Rewritten and simplified."));

  beginCalcPage();
  const std::vector<std::vector<FractionPart>> rows = {
      {{QString(), FlagTrue, QStringLiteral("3") + t + ta + t + tb, QStringLiteral("4") + t + tc, 9},
       {t, none, QStringLiteral("6") + t + ta + t + ta + t + tc, QStringLiteral("5") + t + ta + t + tb, 9}},
      {{QString(), FlagTrue, QStringLiteral("3") + t + ta, QStringLiteral("4"), 9},
       {t, none, QStringLiteral("6") + t + ta, QStringLiteral("5"), 9},
       {QString(), FlagTrue, QStringLiteral("18") + t + ta + t + ta, QStringLiteral("20"), 9}},
      {{QString(), FlagTrue, QStringLiteral("9") + t + ta + sq, QStringLiteral("10"), 9}}};
  // The divisor that is 0 named: 4c, or else 5ab.
  const QString zeroDivisorText =
      c == 0 ? QStringLiteral("4") + t + tc : QStringLiteral("5") + t + ta + t + tb;
  MultiplicationDivisionWorking(*Calcbox, rows, result,
                                zeroDivisor ? NoValueLine(zeroDivisorText) : QString());
}

namespace {

// The division worked down the page, step by step to 4 / 2 divided by 9ab / 4; returns where the
// expanded line, the widest, ends.
int16_t printFurtherDivisionSteps() {
  const QString x = MultiplySign(), sq = SquaredSign();
  DivisionLine(130, 60, 10, 6, Bold, QStringLiteral("4a") + sq + QStringLiteral("b"), QStringLiteral("2ab"),
               QStringLiteral("9(ab)") + sq, QStringLiteral("4b"), 0);
  DivisionLine(120, 100, 10, 2, Bold,
               QStringLiteral("4 ") + x + QStringLiteral(" (a ") + x + QStringLiteral(" a) ") + x +
                   QStringLiteral(" b"),
               QStringLiteral("2 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b"),
               QStringLiteral("9 ") + x + QStringLiteral(" ((a ") + x + QStringLiteral(" b) ") + x +
                   QStringLiteral(" (a ") + x + QStringLiteral(" b))"),
               QStringLiteral("4 ") + x + QStringLiteral(" b"));
  const int16_t expandedEnd = PenXAfter();
  DivisionLine(120, 130, 10, 12, Bold, QStringLiteral("4 ") + x + QStringLiteral(" a"), QStringLiteral("2"),
               QStringLiteral("9 ") + x + QStringLiteral(" (a ") + x + QStringLiteral(" b) ") + x +
                   QStringLiteral(" a"),
               QStringLiteral("4"));
  DivisionLine(
      120, 170, 10, 6, Bold, QStringLiteral("4 ") + x + QStringLiteral(" a"), QStringLiteral("2"),
      QStringLiteral("9 ") + x + QStringLiteral(" a") + sq + QStringLiteral(" ") + x + QStringLiteral(" b"),
      QStringLiteral("4"));
  DivisionLine(120, 210, 10, 1, Bold, QStringLiteral("4"), QStringLiteral("2"),
               QStringLiteral("9 ") + x + QStringLiteral(" a ") + x + QStringLiteral(" b"),
               QStringLiteral("4"));
  return expandedEnd;
}

// The calculations page's lines of the division, with a and b as typed.
std::array<CalcDivision, 4> furtherDivisionWorking(const QString& ta, const QString& tb) {
  const QString t = Times(), sq = SquaredSign();
  return {{{QStringLiteral("4") + t + QStringLiteral("(") + ta + t + ta + QStringLiteral(")") + t + tb,
            QStringLiteral("2") + t + ta + t + tb,
            QStringLiteral("9") + t + QStringLiteral("((") + ta + t + tb + QStringLiteral(")") + t +
                QStringLiteral("(") + ta + t + tb + QStringLiteral("))"),
            QStringLiteral("4") + t + tb},
           {QStringLiteral("4") + t + ta, QStringLiteral("2"),
            QStringLiteral("9") + t + QStringLiteral("(") + ta + t + tb + QStringLiteral(")") + t + ta,
            QStringLiteral("4")},
           {QStringLiteral("4") + t + ta, QStringLiteral("2"), QStringLiteral("9") + t + ta + sq + t + tb,
            QStringLiteral("4")},
           {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("9") + t + ta + t + tb,
            QStringLiteral("4")}}};
}

}  // namespace

void Algebra2::FurtherDivisionPage() {
  setPageCaption(QStringLiteral("Further Algebra Division."));
  const QString x = MultiplySign();
  const QString ta = TypedValueText(a), tb = TypedValueText(b);
  // a or b of 0 makes the divisor 9ab / 4 zero: no result on either page.
  const bool zeroDivisor = a * b == 0;
  const std::optional<QString> result =
      zeroDivisor ? NoValueLine()
                  : ValueLine(QStringLiteral(" = "),
                              Derive([this] { return checkedDiv(4.0 / 2.0, checkedResult(9 * a * b / 4)); }));
  drawExampleFrame(
      {167,
       40,
       240,
       14,
       440,
       250,
       4,
       false,
       50,
       60,
       250,
       QStringLiteral("a = 8 : b = 2"),
       120,
       280,
       {QStringLiteral("((4 ") + x + QStringLiteral(" a^2 ") + x + QStringLiteral(" b) / (2 ") + x +
        QStringLiteral(" a ") + x + QStringLiteral(" b)) / ((9 ") + x + QStringLiteral(" (a ") + x +
        QStringLiteral(" b)^2) / (4 ") + x + QStringLiteral(" b))")}});
  const int16_t expandedEnd = printFurtherDivisionSteps();
  if (result) PrintText(PenXAfter(10), 210, *result, 5, 10, Bold);
  Comment(350, 48, QStringLiteral("Equation could be written above and"));
  Comment(350, 60, QStringLiteral("below a line in place of division sign."));
  // The comments stand in one column at 420, or past the widest line, the expanded one.
  const int16_t comments = std::max<int16_t>(420, static_cast<int16_t>(expandedEnd + 15));
  Comment(comments, 110, QStringLiteral("Expand equation."));
  Comment(comments, 130, QStringLiteral("Simplify by cancelling."));
  Comment(comments, 170, QStringLiteral("Square a, remove brackets."));
  Comment(comments, 210, QStringLiteral("Cancel a across ") + DivideSign() + QStringLiteral(" sign."));

  beginCalcPage();
  const std::array<CalcDivision, 4> lines = furtherDivisionWorking(ta, tb);
  // Each line that wraps takes one row more: the page grows by it.
  const auto wrapped = std::count_if(std::begin(lines), std::end(lines), DivisionWraps);
  // The result follows the last line where it fits there, else it takes a row of its own at 30.
  const bool resultOwnRow = result && !FitsOnRow(*result, 8, Regular, DivisionLineEnd(lines.back()) + 10);
  const auto rows = wrapped + (resultOwnRow ? 1 : 0);
  if (rows > 0) {
    Calcbox->setHeightPx(static_cast<int>(167 + 35 * rows));
    SizeCalcbox();
  }
  int16_t y = 25;
  for (const CalcDivision& line : lines) y = static_cast<int16_t>(CalcDivisionLine(y, line) + 35);
  if (resultOwnRow)
    CalcLine(30, y, *result);
  else if (result)
    CalcLine(PenXAfter(10), static_cast<int16_t>(y - 35), *result);
}

}  // namespace zv
