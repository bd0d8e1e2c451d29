/*
 * Draws the algebra pages on like terms, unlike terms and changing signs, and hands the remaining
 * sub-topics to the page methods it inherits. SubTopics gives the rows that bind the input fields
 * to a, b, c and d, and WorkedExample turns a row's position into the page that reads those
 * fields. Each page drawn here sets its caption and the calculations page's height, prints the
 * main page, then calls beginCalcPage before writing any calculation rows. Figures come from exact
 * decimals, and one set of results feeds both the main page and the working, so the two agree. A
 * figure that has no text leaves out its line without stopping the page.
 */
#include "topics/algebra/Algebra1Maths.h"

#include <algorithm>
#include <optional>

#include <QStringList>

#include "framework/DrawMacro.h"
#include "framework/ExactDecimal.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/algebra/BracketRules.h"

namespace zv {

namespace {

// A grey line of the example column: size 8, not bold, underlined for a heading.
void Grey(int16_t x, int16_t y, const QString& text, int16_t lineMode = LinePlain) {
  PrintText(x, y, text, 8, 8, Regular, lineMode);
}

// A result held to the single range; one beyond it leaves its line out.
std::optional<double> Result(double value) {
  return Derive([&] { return value; });
}

// The row positions are chosen by the callers, so an empty text leaves a gap at its height and the
// lines below it stay where they are.
void PrintIf(int16_t x, int16_t y, const std::optional<QString>& text, int32_t colour, int16_t size,
             int16_t bold) {
  if (text) PrintText(x, y, *text, colour, size, bold);
}

void CalcLineIf(int16_t x, int16_t y, const std::optional<QString>& text) {
  if (text) CalcLine(x, y, *text);
}

}  // namespace

Algebra1Maths::Algebra1Maths() : Algebra1Pages(QStringLiteral("Algebra1Maths"), Slot, {134, true}) {}

const SubTopicTable& Algebra1Maths::SubTopics() const {
  using A = Algebra1Maths;
  const QString decimal = QStringLiteral("Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  // One row serves both the unlike terms and the changing signs pages, since both read all four
  // variables. A change made here reaches the inputs of both.
  const SubTopicRow fourVariables = {tools,
                                     editor,
                                     {{"Variable a", &A::a, 9, decimal},
                                      {"Variable b", &A::b, 6, decimal},
                                      {"Variable c", &A::c, 2, decimal},
                                      {"Variable d", &A::d, 3, decimal}}};
  // Built once, on the first call, and then shared; the rows hold pointers to members, not to the
  // fields of one window. The three rows of this class come first and the shared rows are
  // appended, so shared row 0 becomes sub-topic 3. Inserting a row ahead of them shifts every
  // later case in WorkedExample.
  static const SubTopicTable table = [&] {
    SubTopicTable t;
    t.subTopics = {{tools, editor, {{"Variable a", &A::a, 9, decimal}}}, fourVariables, fourVariables};
    for (const SubTopicRow& row : FormulaAndTermsRows()) t.subTopics.push_back(row);
    return t;
  }();
  return table;
}

// Cases 0 to 2 are the pages of this class, and 3 to 7 are the appended shared rows 0 to 4. An
// index outside the table draws nothing.
void Algebra1Maths::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      LikeTermsPage();
      break;
    case 1:
      UnlikeTermsPage();
      break;
    case 2:
      ChangingSignsPage();
      break;
    case 3:
      FormulaTransformationPage();
      break;
    case 4:
      AdditionPage();
      break;
    case 5:
      SubtractionPage();
      break;
    case 6:
      AdditionSubtractionPage();
      break;
    case 7:
      SubtractionAdditionPage();
      break;
    default:
      break;
  }
}

// The coefficients are fixed text and only the value of a varies. The positive ones add up to 30
// and the negative ones to -20, which leaves 10a: with a = 9 the page shows 90 and the working
// shows 270, -180 and their sum. The same coefficients are written out in the question, the
// groups, the editor lines and the working, so a change to one must be carried through all of them
// and through the factors 30, -20 and 10.
void Algebra1Maths::LikeTermsPage() {
  setPageCaption(QStringLiteral("Combining of Like Terms."));
  Calcbox->setHeightPx(167);
  const QString ta = TypedValueText(a), x = MultiplySign();
  // These doubles serve only the last calculation row, which is written when all three lie in
  // range. 30a is the largest in size, so it is the first to drop out; the other lines take their
  // figures from the exact value of a.
  const std::optional<double> total = Result(10 * a), positive = Result(30 * a), negative = Result(-20 * a);

  PrintText(20, 10, QStringLiteral("Find the sum of the following."), 12, 8, Bold);
  // PenXAfter places this list after the text printed just before it, so nothing else may be
  // printed between the two calls.
  PrintText(PenXAfter(10), 10, QStringLiteral("6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a"), 8, 8,
            Bold);
  PrintText(20, 70, QStringLiteral("Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a"), 9, 10, Bold);
  // The negative group follows the positive one, at 350 or past its measured end.
  PrintText(std::max<int16_t>(350, PenXAfter(10)), 70, QStringLiteral("and -8a, -5a, -4a, -1a, -2a"), 6, 10,
            Bold);
  PrintText(20, 100, QStringLiteral("Sum each group 30a, -20a"), 2, 10, Bold);
  PrintText(20, 130, QStringLiteral("Complete addition sum 30a + (-20a) = 10a"), 5, 10, Bold);
  // The lines' values worked exactly from a: a double's fifteen digits wrote 10 × 999999999999999
  // as "= 1 × 10¹⁶", which only rounds it.
  const ExactDecimal ea = ExactDecimal::Of(a);
  PrintIf(20, 160,
          ExactValueLine(QStringLiteral("Result when a is '") + ta + QStringLiteral("' = "),
                         ExactDecimal::Whole(10) * ea),
          3, 10, Bold);
  DrawDivider(40, 12);
  DrawDivider(190, 12);
  PrintText(350, 200, QStringLiteral("Variable a = ") + ta, 1, 10, Bold);
  Grey(50, 200, QStringLiteral("Examples."), LineUnderline);
  Grey(50, 220, QStringLiteral("a = 2 : a = 7.3 : a = -3.5"));
  Grey(50, 240, QStringLiteral("Equation Editor."), LineUnderline);
  // Writes a group in the form for the equation editor, so 6 and 3 become 6 times a plus 3 times
  // a. The parts are always joined by a plus sign, which is why the negative coefficients are
  // passed in with their brackets.
  const auto terms = [&x](std::initializer_list<const char*> coefficients) {
    QStringList parts;
    for (const char* k : coefficients)
      parts << QLatin1String(k) + QStringLiteral(" ") + x + QStringLiteral(" a");
    return parts.join(QStringLiteral(" + "));
  };
  Grey(50, 260, terms({"6", "3", "4", "7", "3", "2", "5"}));
  Grey(50, 280, terms({"(-8)", "(-5)", "(-4)", "(-1)", "(-2)"}));
  PrintText(200, 305,
            QStringLiteral("Further simplification is possible i.e. -1a is normally written as -a."), 0, 8,
            Regular);

  beginCalcPage();
  CalcLine(10, 20, QStringLiteral("6 + 3 + 4 + 7 + 3 + 2 + 5 = 30"));
  CalcLine(10, 45, QStringLiteral("(-8) + (-5) + (-4) + (-1) + (-2) = (-20)"));
  // The factor in the text and the one in the product are separate and must match. If this row is
  // left out, the next one keeps its height of 95.
  CalcLineIf(10, 70,
             ExactValueLine(QStringLiteral("30 ") + x + QStringLiteral(" ") + ta + QStringLiteral(" = "),
                            ExactDecimal::Whole(30) * ea));
  CalcLineIf(10, 95,
             ExactValueLine(QStringLiteral("(-20) ") + x + QStringLiteral(" ") + ta + QStringLiteral(" = "),
                            ExactDecimal::Whole(-20) * ea));
  // The second group's sum as the line above writes it: its seven-digit text wrote -19999999980
  // as "-2E+10".
  if (positive && negative && total)
    CalcLine(10, 120,
             ValueText(*positive) + QStringLiteral(" + ") + ValueText(*negative) + QStringLiteral(" = ") +
                 ValueText(*total));
}

// Index i stands for the same variable in every array of this method, in the order a, b, c, d, so
// the arrays must be reordered together. The groups reduce to 2a, -12b, 15c and 12d; with a = 9, b
// = 6, c = 2 and d = 3 their values are 18, -72, 30 and 36. The four are not added into one
// figure, because unlike terms stay separate in the simplified expression.
void Algebra1Maths::UnlikeTermsPage() {
  setPageCaption(QStringLiteral("Combining of Unlike Terms."));
  Calcbox->setHeightPx(134);
  const QString x = MultiplySign();
  const QString values[] = {TypedValueText(a), TypedValueText(b), TypedValueText(c), TypedValueText(d)};
  // Each worked exactly from its typed value: a double's fifteen digits wrote 2 × 999999999999999
  // as "= 2 × 10¹⁵", which only rounds it.
  const ExactDecimal results[] = {
      ExactDecimal::Whole(2) * ExactDecimal::Of(a), ExactDecimal::Whole(-12) * ExactDecimal::Of(b),
      ExactDecimal::Whole(15) * ExactDecimal::Of(c), ExactDecimal::Whole(12) * ExactDecimal::Of(d)};

  PrintText(50, 10, QStringLiteral("Find the sum of the following."), 12, 8, Bold);
  PrintText(PenXAfter(20), 10, QStringLiteral("9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c"), 8, 8,
            Bold);
  const char* groups[] = {"(-3a) + 7a + (-2a) = 2a = ", "(-5b) + (-7b) = (-12b) = ",
                          "9c + 4c + (-5c) + 2c + 5c = 15c = ", "4d + 8d = 12d = "};
  // The rows fall at 70, 90, 110 and 130 in colours 1 to 4. The reduced coefficient written in
  // each group must equal the factor used for its result.
  for (int i = 0; i < 4; ++i)
    PrintIf(50, static_cast<int16_t>(70 + 20 * i), ExactValueLine(QLatin1String(groups[i]), results[i]),
            i + 1, 10, Bold);
  PrintText(50, 150, QStringLiteral("2a + (-12b) + 15c + 12d"), 9, 10, Bold);
  DrawDivider(40, 11);
  DrawDivider(190, 11);
  const char* letters[] = {"a", "b", "c", "d"};
  const char* examples[] = {"a = 5", "b = -12", "c = -4.5", "d = 3.2"};
  const QString editor[] = {
      QStringLiteral("(-3) ") + x + QStringLiteral(" a + 7 ") + x + QStringLiteral(" a + (-2) ") + x +
          QStringLiteral(" a"),
      QStringLiteral("(-5) ") + x + QStringLiteral(" b + (-7) ") + x + QStringLiteral(" b"),
      QStringLiteral("9 ") + x + QStringLiteral(" c + 4 ") + x + QStringLiteral(" c + (-5) ") + x +
          QStringLiteral(" c + 2 ") + x + QStringLiteral(" c + 5 ") + x + QStringLiteral(" c"),
      QStringLiteral("4 ") + x + QStringLiteral(" d + 8 ") + x + QStringLiteral(" d")};
  Grey(20, 200, QStringLiteral("Examples."), LineUnderline);
  Grey(150, 200, QStringLiteral("Equation Editor."), LineUnderline);
  QStringList variableLines;
  for (int i = 0; i < 4; ++i)
    variableLines << QStringLiteral("Variable ") + QLatin1String(letters[i]) + QStringLiteral(" = ") +
                         values[i];
  // One size for the four rows, small enough for the widest to end on the page.
  const int16_t variableSize = FittingSize(variableLines, PageRight() - 450, 10, 6, Bold);
  for (int i = 0; i < 4; ++i) {
    const auto y = static_cast<int16_t>(220 + 20 * i);
    PrintText(450, y, variableLines[i], 1, variableSize, Bold);
    Grey(20, y, QLatin1String(examples[i]));
    Grey(150, y, editor[i]);
  }

  beginCalcPage();
  const char* coefficients[] = {"2 ", "(-12) ", "15 ", "12 "};
  // Repeats the results of the main page with the typed values put in, at heights 20, 45, 70 and
  // 95.
  for (int i = 0; i < 4; ++i)
    CalcLineIf(10, static_cast<int16_t>(20 + 25 * i),
               ExactValueLine(QLatin1String(coefficients[i]) + x + QStringLiteral(" ") + values[i] +
                                  QStringLiteral(" = "),
                              results[i]));
}

// Shows two pairs of expressions, one with a bracket and one with it removed, whose figures must
// match. With a = 9, b = 6, c = 2 and d = 3 the plus pair gives 9 + (6 - 2 + 3) = 16 and 9 + 6 - 2
// + 3 = 16, and the minus pair gives 9 - (6 + 2 - 3) = 4 and 9 - 6 - 2 + 3 = 4.
void Algebra1Maths::ChangingSignsPage() {
  setPageCaption(QStringLiteral("Changing the Signs."));
  Calcbox->setHeightPx(134);
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c),
                td = TypedValueText(d);
  // Each worked from left to right as written.
  // Each worked exactly from the typed values: a double's fifteen digits wrote 1999999999999998 as
  // "= 2 × 10¹⁵", which only rounds it.
  const ExactDecimal ea = ExactDecimal::Of(a), eb = ExactDecimal::Of(b), ec = ExactDecimal::Of(c),
                     ed = ExactDecimal::Of(d);
  // All four are worked separately instead of copying one result to its partner. Exact decimals
  // matter here, since doubles added in a different order can round differently and make a pair
  // disagree.
  const ExactDecimal s1 = (eb - ec + ed) + ea, s2 = ea + eb - ec + ed, s3 = ea - (eb + ec - ed),
                     s4 = ea - eb - ec + ed;
  DrawBracketRules(320, 550, 250);
  const std::optional<QString> lines[] = {ExactValueLine(QStringLiteral("a + (b - c + d) = "), s1),
                                          ExactValueLine(QStringLiteral("a + b - c + d = "), s2),
                                          ExactValueLine(QStringLiteral("a - (b + c - d) = "), s3),
                                          ExactValueLine(QStringLiteral("a - b - c + d = "), s4)};
  // The notes stand in one column at 250, or clear of the longest worked line.
  int16_t notes = 250;
  for (const std::optional<QString>& line : lines)
    if (line) notes = std::max<int16_t>(notes, static_cast<int16_t>(65 + SubSupWidth(*line, 10, Bold)));
  PrintIf(50, 50, lines[0], 1, 10, Bold);
  PrintIf(50, 75, lines[1], 4, 10, Bold);
  PrintText(notes, 52, QStringLiteral("+ sign in front of bracket."), 0, 8, Regular);
  PrintText(notes, 65, QStringLiteral("Removing brackets has no effect on answer."), 0, 8, Regular);
  DrawDivider(40, 7);
  DrawDivider(110, 7);
  DrawDivider(190, 7);
  PrintIf(50, 130, lines[2], 5, 10, Bold);
  PrintIf(50, 155, lines[3], 9, 10, Bold);
  PrintText(notes, 132, QStringLiteral("- sign in front of bracket."), 0, 8, Regular);
  PrintText(notes, 145, QStringLiteral("Removing brackets, change the signs between."), 0, 8, Regular);
  PrintText(50, 220, QStringLiteral("Variable a = ") + ta, 2, 10, Bold);
  PrintText(50, 240, QStringLiteral("Variable b = ") + tb, 2, 10, Bold);
  PrintText(50, 260, QStringLiteral("Variable c = ") + tc, 2, 10, Bold);
  PrintText(50, 280, QStringLiteral("Variable d = ") + td, 2, 10, Bold);
  Grey(20, 3, QStringLiteral("Examples."), LineUnderline);
  Grey(20, 17, QStringLiteral("a = 5 : b = -2 : c = -7 : d = 3"));
  Grey(350, 3, QStringLiteral("Equation Editor."), LineUnderline);
  Grey(350, 17, QStringLiteral("a - (b + c - d)   a - b - c + d"));

  beginCalcPage();
  const QString plus = QStringLiteral(" + "), minus = QStringLiteral(" - "), equals = QStringLiteral(" = ");
  // Same order and same results as the lines on the main page, with the typed values in place of
  // the letters.
  const std::optional<QString> working[] = {
      ExactValueLine(ta + QStringLiteral(" + (") + tb + minus + tc + plus + td + QStringLiteral(") = "), s1),
      ExactValueLine(ta + plus + tb + minus + tc + plus + td + equals, s2),
      ExactValueLine(ta + QStringLiteral(" - (") + tb + plus + tc + minus + td + QStringLiteral(") = "), s3),
      ExactValueLine(ta + minus + tb + minus + tc + plus + td + equals, s4)};
  // A row too long for the page is carried on from a " + " or " = ", the rows after it moved down
  // with it; the page grows by the rows carried on.
  qsizetype carried = 0;
  // A line that fits counts as one row and adds nothing. The left edge of 10 must be the one used
  // when the rows are drawn, or the count and the drawing would break lines differently.
  for (const std::optional<QString>& line : working)
    if (line) carried += CalcRowsWithinPage(10, *line).size() - 1;
  // The first height was set before the rows could be counted, so it is replaced here, ahead of
  // any drawing. Two carried rows, for example, give 134 + 30 = 164.
  if (carried > 0) {
    Calcbox->setHeightPx(static_cast<int>(134 + 15 * carried));
    SizeCalcbox();
  }
  // A line left out keeps its row.
  int16_t y = 20;
  // The height returned by one line is the start for the next, 25 further down. With nothing
  // carried on, the lines stand at 20, 45, 70 and 95.
  for (const std::optional<QString>& line : working)
    y = static_cast<int16_t>((line ? CalcLineWithinPage(10, y, *line) : y) + 25);
}

}  // namespace zv
