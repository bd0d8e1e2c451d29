/*
 * Draws five pages that show a law of arithmetic on three typed values, next to the same law
 * worked in numbers. WorkedExample picks the page. A page first derives its results as optional
 * values, so that a failed calculation is carried as "no result", and then prints its parts
 * through the shared helpers. The helpers pass on the pen: text printed after other text starts
 * where the last print ended, so the order of the prints sets the layout. The worked lines return
 * their right end, and exampleBox, called after them, uses it to choose a place for the example
 * column.
 */
#include "topics/powers_rules/Laws.h"

#include <algorithm>
#include <cstddef>

#include "framework/DrawMacro.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"
#include "topics/powers_rules/RuleWindow.h"

namespace zv {

namespace {

// A result stands this far after the text it completes.
constexpr double AnswerGap = 5;
// Any other text placed after the previous one.
constexpr double TextGap = 10;
// Where the worked lines start, and the example column beside the lower ones.
constexpr int16_t WorkingX = 200;
constexpr int16_t ColumnX = 450;

void lawLine(int16_t y, const QString& text, int32_t colour) { PrintText(20, y, text, colour, 10, Bold); }

}  // namespace

Laws::Laws() : RuleWindow(QStringLiteral("Laws"), QStringLiteral("LAWS"), Slot) {
  createInputs(4);
  createTriggers(3);
}

// The five sub-topics take the same three inputs, so one row is built and repeated. The rows hold
// pointers to the members, which ties each input to the field the pages read. The numbers 12, 3
// and 4 equal the members' initial values in the header and should change together with them.
const SubTopicTable& Laws::SubTopics() const {
  const QString integer = QStringLiteral("Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const SubTopicRow row = {tools,
                           {QStringLiteral("Equation Editor")},
                           {
                               {"Variable a", &Laws::VariableA, 12, integer},
                               {"Variable b", &Laws::VariableB, 3, integer},
                               {"Variable c", &Laws::VariableC, 4, integer},
                           }};
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Later calls build a new row but leave the table as it is. The five entries correspond
  // to cases 0 to 4 of WorkedExample.
  static const SubTopicTable table = {{row, row, row, row, row}};
  return table;
}

// The number is the position of the sub-topic's row in the table from SubTopics, so rows and cases
// must keep the same order. A number outside 0 to 4 draws nothing.
void Laws::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      AssociativeLawsPage();
      break;
    case 1:
      NonAssociativeLawsPage();
      break;
    case 2:
      CommutativeLawsPage();
      break;
    case 3:
      NonCommutativeLawsPage();
      break;
    case 4:
      DistributiveLawsPage();
      break;
    default:
      break;
  }
}

// --- Parts of a page ---

void Laws::explain(const QString& first, const QString& second) {
  // The second line is optional: the header gives it an empty default, and then nothing is printed
  // at y 25.
  PrintText(20, 15, first, 8, 8, Regular);
  if (!second.isEmpty()) PrintText(20, 25, second, 8, 8, Regular);
}

// The length of the log is taken before the paragraph is printed, so that the marking afterwards
// covers just the entries from that index on. Without an OutputBox the values are still printed
// and the marking is left out.
void Laws::showValues(int32_t colour) {
  // A list of its own, never read with a heading level with one of its rows.
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintParagraph(350, 20, 20,
                 {QStringLiteral("Variable a = ") + TypedValueText(VariableA),
                  QStringLiteral("Variable b = ") + TypedValueText(VariableB),
                  QStringLiteral("Variable c = ") + TypedValueText(VariableC)},
                 colour, 10, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

void Laws::sectionHeading(int16_t y, int16_t dividerY, const QString& heading, int32_t colour) {
  PrintText(20, y, heading, colour, 14, Bold);
  DrawDivider(dividerY, colour);
}

// Prints the working and then its answer, both at one size, and returns the x where the answer
// ends. The size is settled before anything is printed, from the combined width of the working,
// the gap and the answer. An empty result is passed on to AnswerText and AnswerWorking, so the
// line is printed in that case too.
int16_t Laws::workedLine(int16_t y, const QString& working, int32_t colour,
                         const std::optional<double>& result, int32_t resultColour, bool byZero) {
  const QString answer = AnswerText(result, QStringLiteral("?"), byZero);
  const QString text = AnswerWorking(working, result);
  // A line of long values is set smaller (to 6) to end within the page.
  const auto lineWidth = [&](int16_t points) {
    return SubSupWidth(text, points, Bold) + AnswerGap + SubSupWidth(answer, points, Bold);
  };
  const int16_t size = FittingSize(lineWidth, PageRight() - WorkingX, 10, 6);
  // The worked lines of a section are read in order, never with the next section's heading level
  // with the last ("Multiplication. 12 + 4 + 3 = 19").
  DrawReadLine([&] {
    PrintText(WorkingX, y, text, colour, size, Bold);
    // The answer starts from the pen that the working left, so no other print may come between the
    // two.
    PrintText(PenXAfter(AnswerGap), y, answer, resultColour, size, Bold);
  });
  // With no gap given, this is the right end of the answer itself, which the pages compare to find
  // their longest line.
  return PenXAfter();
}

void Laws::exampleBox(const QString& values, const QString& firstEntry, const QString& secondEntry,
                      int16_t workingEnd) {
  // The column is read whole, never run into the worked line level with one of its rows.
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  // A line that ends at 440 leaves exactly the gap of 10 before the column at 450, and the column
  // stays there. One that ends at 441 sends it to x 20, where it starts 12 lower.
  if (workingEnd + TextGap <= ColumnX) {
    ExampleColumn(ColumnX, 200, {values}, 240, {firstEntry, secondEntry});
  } else {
    // Worked lines that reach the column leave it the free corner under the lower law, closer
    // set so that it ends above the "<>" note.
    ExampleColumn(20, 212, {values}, 248, {firstEntry, secondEntry}, 18);
  }
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

// A law that fails is "not always equal": some values give both sides one result.
void Laws::notEqualNote() {
  PrintText(20, 297, QStringLiteral("<>"), 8, 10, Regular);
  PrintText(PenXAfter(TextGap), 300, QStringLiteral("means NOT always equal to."), 8, 7, Regular);
}

// Explains a pair that agrees although the page says the law fails. With a = 12, b = 3 and c = 0,
// both 12 - (3 - 0) and (12 - 3) - 0 give 9, and the note appears; with c = 4 they give 13 and 5,
// and it does not.
void Laws::equalForTheseValues(int16_t y, const std::optional<double>& first,
                               const std::optional<double>& second) {
  // Nothing is printed while the answers are hidden, since the note would give away that they
  // agree. Both results must exist before they are compared, and the comparison is exact, with no
  // tolerance.
  if (!AnswersShown() || !first || !second || *first != *second) return;
  PrintText(WorkingX, y, QStringLiteral("Equal for these values, not for all."), 8, 8, Regular);
}

// --- Pages ---

void Laws::AssociativeLawsPage() {
  setPageCaption(QStringLiteral("Associative Laws."));
  const double a = VariableA, b = VariableB, c = VariableC;
  // One bracketing is calculated and its result stands on both worked lines, so rounding cannot
  // make the two sides differ. For 12, 3 and 4 the sum is 19 and the product 144.
  const std::optional<double> sum = Derive([&] { return addSingle(addSingle(a, b), c); });
  const std::optional<double> product = Derive([&] { return multiplySingle(multiplySingle(a, b), c); });
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);

  explain(QStringLiteral("No matter where brackets are placed"),
          QStringLiteral("the result is always the same."));
  showValues(4);
  sectionHeading(62, 90, QStringLiteral("Addition."), 6);
  lawLine(95, QStringLiteral("a + (b + c) = (a + b) + c"), 5);
  workedLine(110, ta + " + (" + tb + " + " + tc + ") = ", 2, sum, 2);
  workedLine(150, "(" + ta + " + " + tb + ") + " + tc + " = ", 12, sum, 12);
  sectionHeading(162, 190, QStringLiteral("Multiplication."), 9);
  lawLine(195, QStringLiteral("a(bc) = (ab)c"), 6);
  // The ends of the multiplication lines are kept because these lines, at y 210 and 250, stand
  // beside the example column, which starts at y 200. The addition lines end above it, so their
  // ends are ignored.
  const int16_t first = workedLine(210, ta + Times() + "(" + tb + Times() + tc + ") = ", 1, product, 1);
  const int16_t second = workedLine(250, "(" + ta + Times() + tb + ")" + Times() + tc + " = ", 5, product, 5);
  exampleBox(QStringLiteral("a = 55 : b = 63 : c = 25"), QStringLiteral("a + (b + c)"),
             "(a" + Times() + "b)" + Times() + "c", std::max(first, second));
}

void Laws::NonAssociativeLawsPage() {
  setPageCaption(QStringLiteral("Non Associative Laws."));
  const double a = VariableA, b = VariableB, c = VariableC;
  // Here each bracketing needs its own calculation, as the two differ: 12 - (3 - 4) is 13, while
  // (12 - 3) - 4 is 5.
  const std::optional<double> difference1 = Derive([&] { return subtractSingle(a, subtractSingle(b, c)); });
  const std::optional<double> difference2 = Derive([&] { return subtractSingle(subtractSingle(a, b), c); });
  // The inner division runs first and its result becomes the divisor: 12 / (3 / 4) is 16. The
  // other bracketing gives (12 / 3) / 4 = 1.
  const std::optional<double> quotient1 =
      Derive([&] { return checkedDivWithinSingle(a, checkedDivWithinSingle(b, c)); });
  const std::optional<double> quotient2 =
      Derive([&] { return checkedDivWithinSingle(checkedDivWithinSingle(a, b), c); });
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);

  explain(QStringLiteral("The placing of brackets affects the result."),
          QStringLiteral("Variables inside the brackets are calculated first."));
  notEqualNote();
  showValues(4);
  sectionHeading(62, 90, QStringLiteral("Subtraction."), 6);
  lawLine(95, QStringLiteral("a - (b - c) <> (a - b) - c"), 5);
  workedLine(110, ta + " - (" + tb + " - " + tc + ") = ", 2, difference1, 2);
  workedLine(150, "(" + ta + " - " + tb + ") - " + tc + " = ", 12, difference2, 12);
  // The note goes at y 130, between the worked lines at 110 and 150.
  equalForTheseValues(130, difference1, difference2);
  sectionHeading(162, 190, QStringLiteral("Division."), 9);
  lawLine(195, "a" + DividedBy() + "(b" + DividedBy() + "c) <> (a" + DividedBy() + "b)" + DividedBy() + "c",
          6);
  // One flag serves both lines. With c = 0 each line divides by c; with b = 0 the first line gets
  // 0 / c = 0 and then divides a by that 0, and the second divides a by b at once.
  const bool byZero = b == 0 || c == 0;  // b / c, or the division by it or by b
  const int16_t first =
      workedLine(210, ta + DividedBy() + "(" + tb + DividedBy() + tc + ") = ", 1, quotient1, 1, byZero);
  const int16_t second =
      workedLine(250, "(" + ta + DividedBy() + tb + ")" + DividedBy() + tc + " = ", 5, quotient2, 5, byZero);
  equalForTheseValues(230, quotient1, quotient2);
  exampleBox(QStringLiteral("a = 5 : b = 8 : c = 9"), QStringLiteral("a - (b - c)"),
             QStringLiteral("(a / b) / c"), std::max(first, second));
}

void Laws::CommutativeLawsPage() {
  setPageCaption(QStringLiteral("Commutative Laws."));
  const double a = VariableA, b = VariableB, c = VariableC;
  // The order does not matter here, so one sum and one product serve the three worked lines of
  // their section, and the lines cannot disagree through rounding.
  const std::optional<double> sum = Derive([&] { return addSingle(addSingle(a, b), c); });
  const std::optional<double> product = Derive([&] { return multiplySingle(multiplySingle(a, b), c); });
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);
  // The order of the arguments is the order in which the values are written; the lambda does no
  // arithmetic. The text ends in " = " because the answer follows it.
  const auto added = [](const QString& x, const QString& y, const QString& z) {
    return x + " + " + y + " + " + z + " = ";
  };
  const auto multiplied = [](const QString& x, const QString& y, const QString& z) {
    return x + Times() + y + Times() + z + " = ";
  };

  explain(QStringLiteral("Numbers can be added or multiplied in any order."));
  showValues(5);
  lawLine(95, QStringLiteral("a + b + c = c + b + a = a + c + b"), 12);
  sectionHeading(62, 90, QStringLiteral("Addition."), 6);
  workedLine(120, added(ta, tb, tc), 2, sum, 9);
  workedLine(140, added(tc, tb, ta), 2, sum, 9);
  workedLine(160, added(ta, tc, tb), 2, sum, 9);
  sectionHeading(162, 190, QStringLiteral("Multiplication."), 3);
  lawLine(195,
          "a" + Times() + "b" + Times() + "c = c" + Times() + "b" + Times() + "a = a" + Times() + "c" +
              Times() + "b",
          4);
  // The three multiplication lines stand beside the example column, so the longest of them decides
  // where the column goes.
  const int16_t first = workedLine(220, multiplied(ta, tb, tc), 1, product, 12);
  const int16_t second = workedLine(240, multiplied(tc, tb, ta), 1, product, 12);
  const int16_t third = workedLine(260, multiplied(ta, tc, tb), 1, product, 12);
  exampleBox(QStringLiteral("a = 15 : b = 17 : c = 3"), QStringLiteral("c + a + b"),
             "a" + Times() + "c" + Times() + "b", std::max({first, second, third}));
}

void Laws::NonCommutativeLawsPage() {
  setPageCaption(QStringLiteral("Non Commutative Laws."));
  const double a = VariableA, b = VariableB, c = VariableC;
  // The second result reverses the operands rather than the brackets: 12 - 3 - 4 is 5 and 4 - 3 -
  // 12 is -11. Both run from left to right, like the text of their lines.
  const std::optional<double> difference1 = Derive([&] { return subtractSingle(subtractSingle(a, b), c); });
  const std::optional<double> difference2 = Derive([&] { return subtractSingle(subtractSingle(c, b), a); });
  const std::optional<double> quotient1 =
      Derive([&] { return checkedDivWithinSingle(checkedDivWithinSingle(a, b), c); });
  const std::optional<double> quotient2 =
      Derive([&] { return checkedDivWithinSingle(checkedDivWithinSingle(c, b), a); });
  const QString ta = TypedValueText(a), tb = TypedValueText(b), tc = TypedValueText(c);
  const auto subtracted = [](const QString& x, const QString& y, const QString& z) {
    return x + " - " + y + " - " + z + " = ";
  };
  const auto divided = [](const QString& x, const QString& y, const QString& z) {
    return x + DividedBy() + y + DividedBy() + z + " = ";
  };

  explain(QStringLiteral("Subtraction and Division must only be"),
          QStringLiteral("carried out in the stated order."));
  showValues(4);
  // The law names the order its second worked line takes.
  lawLine(95, QStringLiteral("a - b - c <> c - b - a"), 4);
  sectionHeading(62, 90, QStringLiteral("Subtraction."), 6);
  workedLine(110, subtracted(ta, tb, tc), 2, difference1, 9);
  workedLine(130, subtracted(tc, tb, ta), 2, difference2, 9);
  // The worked lines are just 20 apart on this page, so the note goes below the pair. Equal a and
  // c bring it up, since both lines then hold the same calculation.
  equalForTheseValues(146, difference1, difference2);
  sectionHeading(162, 190, QStringLiteral("Division."), 3);
  lawLine(195, "a" + DividedBy() + "b" + DividedBy() + "c <> c" + DividedBy() + "b" + DividedBy() + "a", 5);
  // The two lines divide by different values, so each has its own flag: b and c here, b and a on
  // the next line. With a = 0, b = 3 and c = 4 this line gives 0, while the reversed one divides
  // by 0.
  const int16_t first = workedLine(210, divided(ta, tb, tc), 1, quotient1, 12, b == 0 || c == 0);
  const int16_t second = workedLine(230, divided(tc, tb, ta), 1, quotient2, 12, b == 0 || a == 0);
  equalForTheseValues(250, quotient1, quotient2);
  notEqualNote();
  exampleBox(QStringLiteral("a = 9 : b = 23 : c = 16"), QStringLiteral("c - b - a"),
             QStringLiteral("a / c / b"), std::max(first, second));
}

void Laws::DistributiveLawsPage() {
  setPageCaption(QStringLiteral("Distributive Laws."));
  // The one result, computed whether or not it is shown.
  const std::optional<double> result =
      Derive([this] { return multiplySingle(addSingle(VariableB, VariableC), VariableA); });
  const QString ta = TypedValueText(VariableA), tb = TypedValueText(VariableB),
                tc = TypedValueText(VariableC);

  explain(QStringLiteral("Numbers inside the brackets are multiplied"),
          QStringLiteral("by the number outside the brackets."));
  showValues(9);
  sectionHeading(60, 90, QStringLiteral("Multiplication and Addition."), 6);
  lawLine(95, QStringLiteral("a(b + c) = ab + ac"), 12);
  lawLine(115, QStringLiteral("(b + c)a = ba + ca"), 1);
  // Each line ("... = ") ends in "?", or in its expanded form and the result; where that runs past
  // the page, it goes on from its "=" on a row of its own below, a size smaller at most until it
  // ends on the page. Returns where the line ends.
  const QString answer = AnswerText(result);
  // These lines start at x 100, further left than those of workedLine, because the expanded form
  // makes them longer. With 12, 3 and 4 the first reads 12 × (3 + 4) = 12 × 3 + 12 × 4 = 84 once
  // the answers are shown.
  const auto line = [&](int16_t y, const QString& text, const QString& expanded, int32_t colour) {
    const QString rest = AnswersShown() ? AnswerWorking(expanded, result) : QString();
    const auto restWidth = [&](int16_t points) {
      return SubSupWidth(rest, points, Bold) + AnswerGap + SubSupWidth(answer, points, Bold);
    };
    if (FitsOnRow(SubSupWidth(text, 10, Bold) + AnswerGap + restWidth(10), 100)) {
      PrintText(100, y, text, colour, 10, Bold);
      // With the answers hidden the rest is empty, and the answer then follows the text after a
      // single gap.
      if (!rest.isEmpty()) PrintText(PenXAfter(AnswerGap), y, rest, colour, 10, Bold);
      PrintText(PenXAfter(AnswerGap), y, answer, colour, 10, Bold);
      return PenXAfter();
    }
    // The text must end in exactly these three characters, as it does in both calls; any other
    // ending would lose part of the formula.
    PrintText(100, y, text.chopped(3), colour, 10, Bold);  // without its " = "
    const auto belowWidth = [&](int16_t points) {
      return SubSupWidth(QStringLiteral("= "), points, Bold) + restWidth(points);
    };
    const int16_t size = FittingSize(belowWidth, PageRight() - 100, 10, 7);
    // The lower rows fall at y 164 and 194: the first lies above the second line at 180, the
    // second above the example column at 200.
    const auto below = static_cast<int16_t>(y + 14);
    PrintText(100, below, "= " + rest, colour, size, Bold);
    PrintText(PenXAfter(AnswerGap), below, answer, colour, size, Bold);
    return PenXAfter();
  };
  const int16_t first = line(150, ta + Times() + "(" + tb + " + " + tc + ") = ",
                             ta + Times() + tb + " + " + ta + Times() + tc + " = ", 12);
  const int16_t second = line(180, "(" + tb + " + " + tc + ")" + Times() + ta + " = ",
                              tb + Times() + ta + " + " + tc + Times() + ta + " = ", 1);
  exampleBox(QStringLiteral("a = 75 : b = 18 : c = 92"), "a" + Times() + "(b + c)",
             "a" + Times() + "b + a" + Times() + "c", std::max(first, second));
}

}  // namespace zv
