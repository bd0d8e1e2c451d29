/*
 * Draws six worked algebra pages for the typed values a, b and c: three multiply out brackets,
 * three take out a common factor. WorkedExample picks a page by sub-topic number, and the page
 * hands its texts, colours and exact result to drawBracketsPage or drawFactorisingPage; the third
 * bracket page draws itself. The lines are templates completed by filled, with the number versions
 * printed by workingLine when AnswersShown allows. Results are worked from the members, not from
 * the printed lines, so a changed formula must be changed in both. The headings rely on the pen
 * left by the text just printed, so print order matters.
 */
#include "topics/algebra/Simplifying.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"
#include "topics/algebra/BracketRules.h"

namespace zv {

namespace {

// A typed value as the decimal it reads, and a whole number, for results worked exactly.
ExactDecimal Exact(double typed) { return ExactDecimal::Of(typed); }
// The constant factors go in as ExactDecimal too, so a product such as Whole(13) * Exact(c) never
// passes through a double.
ExactDecimal Whole(long long n) { return ExactDecimal::Whole(n); }

// The result line: " = " and the result, "≈" where its figure only rounds the exact result (a
// double's digits lose the last decimals of 99999.999 squared), held to the single range; a
// result beyond it leaves the line out.
std::optional<QString> ResultLine(const ExactDecimal& result) {
  // The optional may be empty, so callers test it before they print.
  return ExactValueLine(QStringLiteral(" = "), result);
}

// Where the next value of the heading stands: at its place, or past the value before it where
// that one's text reaches further (a value written in exponent form).
int16_t nextHeadingX(int16_t place) { return std::max<int16_t>(place, PenXAfter(20)); }

// The size, from 10 down at most to 5, at which the values across the top (at 150, 250 and 350,
// each at least 20 after the one before) end on the page.
int16_t headingSize(const QStringList& values) {
  return FittingSize(
      [&](int16_t points) {
        // The measuring mirrors nextHeadingX: if the first value is 120 wide it ends at 270, so
        // the second starts at 290 instead of 250. A change to the places or the gap of 20 has to
        // be made here and in the printing alike.
        int end = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
          const auto place = static_cast<int>(150 + 100 * i);
          end = (i == 0 ? place : std::max(place, end + 20)) + SubSupWidth(values[i], points, Bold);
        }
        return static_cast<double>(end);
      },
      PageRight(), 10, 5);
}

}  // namespace

Simplifying::Simplifying() : RuleWindow(QStringLiteral("Simplifying"), QStringLiteral("SIMPLIFYING"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Simplifying::SubTopics() const {
  using S = Simplifying;
  const QString decimal = QStringLiteral("Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  // The numbers 5, 7 and 3 equal the initial values of a, b and c in the class, so keep the two in
  // step.
  const InputRow va = {"Variable a", &S::a, 5, decimal}, vb = {"Variable b", &S::b, 7, decimal},
                 vc = {"Variable c", &S::c, 3, decimal};
  // Row order is the sub-topic number that WorkedExample switches on, and a row lists just the
  // values its page uses. The table is built on the first call and shared by later ones; that
  // works for any window because it holds pointers to members, not addresses inside one object.
  static const SubTopicTable table = {{
      {tools, editor, {va, vc}},
      {tools, editor, {va, vb}},
      {tools, editor, {vc}},
      {tools, editor, {va, vb}},
      {tools, editor, {va, vb}},
      {tools, editor, {va, vb, vc}},
  }};
  return table;
}

void Simplifying::WorkedExample(int32_t subTopic) {
  // The cases follow the row order of the table in SubTopics; a number outside 0 to 5 draws
  // nothing.
  switch (subTopic) {
    case 0:
      RemovingBrackets1Page();
      break;
    case 1:
      RemovingBrackets2Page();
      break;
    case 2:
      RemovingBrackets3Page();
      break;
    case 3:
      Factorising1Page();
      break;
    case 4:
      Factorising2Page();
      break;
    case 5:
      Factorising3Page();
      break;
    default:
      break;
  }
}

QString Simplifying::filled(const QString& text) const {
  // Only letters in braces are replaced, so "8a^2" keeps its a while "8 * {a} * {a}" with a = 5
  // becomes "8 × 5 × 5". The values go in before the signs are exchanged, so the last two
  // replacements also run over the inserted value texts.
  QString t = text;
  t.replace(QStringLiteral("{a}"), TypedValueText(a));
  t.replace(QStringLiteral("{b}"), TypedValueText(b));
  t.replace(QStringLiteral("{c}"), TypedValueText(c));
  t.replace(QLatin1Char('*'), MultiplySign());
  t.replace(QStringLiteral("^2"), SquaredSign());
  return t;
}

int16_t Simplifying::workingLine(int16_t x, int16_t y, const char* text, int32_t colour) const {
  constexpr int16_t WorkingRowStep = 11;
  // The template is filled before it is split, because the length of the typed values decides
  // where the rows break.
  const QStringList rows = CalcRowsWithinPage(x, filled(QLatin1String(text)));
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // The first row stays at the y passed in: three rows from 100 stand at 100, 111 and 122, and
    // 122 is returned so that the caller can place text below them.
    if (i > 0) y = static_cast<int16_t>(y + WorkingRowStep);
    PrintText(x, y, rows[i], colour, 8, Regular);
  }
  return y;
}

// --- Removing brackets ---

void Simplifying::drawBracketsPage(const BracketsPage& page) {
  const std::optional<QString> result = ResultLine(page.result);
  DrawDivider(50, page.dividerColour);
  DrawDivider(230, page.dividerColour);
  // The two values a size smaller where long ones would run the second past the page's edge.
  const QString ha = filled(QStringLiteral("a = {a}")),
                hb = filled(QStringLiteral("%1 = {%1}").arg(QLatin1Char(page.secondLetter)));
  // Both values are measured together and share one size, so a long second value shrinks the first
  // as well.
  const int16_t size = headingSize({ha, hb});
  PrintText(150, 15, ha, page.headingColour, size, Bold);
  // nextHeadingX reads the pen left by the first value, so nothing may be printed between these
  // two calls.
  PrintText(nextHeadingX(250), 15, hb, page.headingColour, size, Bold);
  PrintText(20, 70, filled(QLatin1String(page.expression)), 4, 8, Bold);
  PrintText(20, 100, filled(QLatin1String(page.steps[0])), 1, 8, Bold);
  PrintText(20, 130, filled(QLatin1String(page.steps[1])), 2, 8, Bold);
  // With no result, row 160 stays empty and the rest of the page is still drawn. The working lines
  // stand at 70, 100 and 130, beside the expression and the two steps, so this row has none.
  if (result) PrintText(20, 160, *result, page.resultColour, 8, Bold);
  // The working beside each line, for the one redraw the Calculations command asks for.
  if (AnswersShown())
    for (int i = 0; i < 3; ++i) workingLine(180, static_cast<int16_t>(70 + 30 * i), page.working[i], 0);
  PrintParagraph(20, 245, 15,
                 {QStringLiteral("Following the rules for indices and distributive law."),
                  QStringLiteral("Multiply out the brackets.")},
                 0, 8, Regular);
  DrawBracketRules(280, 540, 160);
  ExampleColumn(490, 235, {QLatin1String(page.example)}, 275, {filled(QLatin1String(page.editor))});
}

void Simplifying::RemovingBrackets1Page() {
  setPageCaption(QStringLiteral("Removing Brackets 8a(a + c) + 5c(a - c)"));
  // The values are matched to the fields of BracketsPage by position, so a new or moved field
  // there shifts them all. The result uses the collected form, where 8ac + 5ca = 13ca: for a = 5
  // and c = 3 it is 195 + 200 - 45 = 350, the same as 8 × 5 × 8 + 5 × 3 × 2.
  drawBracketsPage(
      {12,
       5,
       6,
       'c',
       "8a(a + c) + 5c(a - c)",
       {"= 8a^2 + 8ac + 5ca - 5c^2", "= 8a^2 + 13ca - 5c^2"},
       {"= 8 * {a} * ({a} + {c}) + 5 * {c} * ({a} - {c})",
        "= 8 * {a} * {a} + 8 * {a} * {c} + 5 * {c} * {a} - 5 * {c} * {c}",
        "= 8 * {a} * {a} + 13 * {c} * {a} - 5 * {c} * {c}"},
       Whole(13) * Exact(c) * Exact(a) + Whole(8) * Exact(a) * Exact(a) - Whole(5) * Exact(c) * Exact(c),
       "a = 2 : c = 8",
       "8 * a * (a + c) + 5 * c * (a - c)"});
}

void Simplifying::RemovingBrackets2Page() {
  setPageCaption(QStringLiteral("Removing Brackets 7b(a - b) - 4a(b - a)"));
  // The second bracket is where signs turn: -4a times -a gives +4a^2, and 7ba - 4ab leaves 3ab.
  // The result is worked from the bracketed form: for a = 5 and b = 7 it is -98 - 40 = -138, which
  // the last step also gives as 105 - 343 + 100.
  drawBracketsPage({1,
                    9,
                    0,
                    'b',
                    "7b(a - b) - 4a(b - a)",
                    {"= 7ba - 7b^2 - 4ab + 4a^2", "= 3ab - 7b^2 + 4a^2"},
                    {"= 7 * {b} * ({a} - {b}) - 4 * {a} * ({b} - {a})",
                     "= 7 * {b} * {a} - 7 * {b} * {b} - 4 * {a} * {b} + 4 * {a} * {a}",
                     "= 3 * {a} * {b} - 7 * {b} * {b} + 4 * {a} * {a}"},
                    Whole(7) * Exact(b) * (Exact(a) - Exact(b)) - Whole(4) * Exact(a) * (Exact(b) - Exact(a)),
                    "a = 8 : b = 2",
                    "7 * b * (a - b) - 4 * a * (b - a)"});
}

void Simplifying::RemovingBrackets3Page() {
  // This caption goes through filled because it contains a "*" to be shown as the multiplication
  // sign.
  setPageCaption(filled(QStringLiteral("Removing Brackets (3c + 3) * (4c - 2)")));
  const std::optional<QString> result =
      ResultLine((Exact(c) * Whole(3) + Whole(3)) * (Exact(c) * Whole(4) - Whole(2)));
  DrawDivider(50, 5);
  DrawDivider(255, 5);
  // A lone value has no neighbour to clear, so it is printed at a fixed size 10 without
  // headingSize.
  PrintText(150, 15, filled(QStringLiteral("c = {c}")), 9, 10, Bold);
  // Each line and, for the one redraw that shows the working, its twin with the value put in.
  struct Line {
    int16_t y;
    int32_t colour;
    const char* text;
    int16_t twinX, twinY;
    const char* twin;
  };
  // For c = 3 the lines all come to 120: 12 × 10 in the brackets, and 108 + 18 - 6 in the last.
  // The second twin stands at 120, below its line at 100, because that line is long and would meet
  // a twin starting at 180 on the same row.
  const Line lines[] = {
      {70, 4, "(3c + 3) * (4c - 2)", 230, 70, "= (3 * {c} + 3) * (4 * {c} - 2)"},
      {100, 1, "= (3c * 4c) - (3c * 2) + (4c * 3) - (3 * 2)", 180, 120,
       "= (3 * {c} * 4 * {c}) - (3 * {c} * 2) + (4 * {c} * 3) - (3 * 2)"},
      {145, 2, "= 12c^2 - (3c * 2) + (4c * 3) - 6", 245, 145,
       "= 12 * {c} * {c} - (3 * {c} * 2) + (4 * {c} * 3) - 6"},
      {175, 5, "= 12c^2 - 6c + 12c - 6", 245, 175, "= 12 * {c} * {c} - 6 * {c} + 12 * {c} - 6"},
      {200, 12, "= 12c^2 + 6c - 6", 245, 200, "= 12 * {c} * {c} + 6 * {c} - 6"},
  };
  for (const Line& line : lines) {
    PrintText(20, line.y, filled(QLatin1String(line.text)), line.colour, 8, Bold);
    if (AnswersShown()) workingLine(line.twinX, line.twinY, line.twin, 0);
  }
  if (result) PrintText(20, 230, *result, 6, 8, Bold);
  PrintParagraph(20, 265, 15,
                 {QStringLiteral("Following the rules for indices and distributive law."),
                  QStringLiteral("Multiply out the brackets.")},
                 0, 8, Regular);
  PrintText(250, 240, QStringLiteral("See previous topic 'rules for removing brackets'."), 0, 8, Regular);
  // The example and the editor's entry stand side by side, each read whole under its heading: read
  // row by row, "c = 6 (3 × c + 3) × (4 × c - 2)" said c was that product.
  const std::size_t exampleFrom = OutputBox ? OutputBox->log().size() : 0;
  // exampleFrom is the log's length before this block, so it is the index of the first piece the
  // block adds.
  ExampleHeading(430, 275, QStringLiteral("Example."));
  ExampleLine(430, 295, QStringLiteral("c = 6"));
  // The mark is given only a starting index, so it is set before the editor's block adds its own
  // pieces to the log.
  if (OutputBox) MarkReadApart(*OutputBox, exampleFrom);
  const std::size_t editorFrom = OutputBox ? OutputBox->log().size() : 0;
  ExampleHeading(530, 275, QStringLiteral("Equation Editor."));
  ExampleLine(530, 295, filled(QStringLiteral("(3 * c + 3) * (4 * c - 2)")));
  if (OutputBox) MarkReadApart(*OutputBox, editorFrom);
}

// --- Factorising ---

void Simplifying::drawFactorisingPage(const FactorisingPage& page) {
  const std::optional<QString> result = ResultLine(page.result);
  // Read once, so that both working lines and the note appear or stay away together.
  const bool working = AnswersShown();
  DrawDivider(50, page.dividerColour);
  DrawDivider(230, page.dividerColour);
  const QString ha = filled(QStringLiteral("a = {a}")), hb = filled(QStringLiteral("b = {b}")),
                hc = page.showC ? filled(QStringLiteral("c = {c}")) : QString();
  // c is measured only when it is shown; an empty text would still claim the place at 350 and
  // could shrink a and b for nothing.
  const int16_t size = headingSize(page.showC ? QStringList{ha, hb, hc} : QStringList{ha, hb});
  PrintText(150, page.headingY, ha, page.headingColour, size, Bold);
  PrintText(nextHeadingX(250), page.headingY, hb, page.headingColour, size, Bold);
  // The row is fixed at 15, so a page that shows c needs a headingY of 15 for the three values to
  // line up.
  if (page.showC) PrintText(nextHeadingX(350), 15, hc, page.headingColour, size, Bold);
  PrintText(150, 70, filled(QLatin1String(page.expression)), page.expressionColour, 10, Bold);
  if (working) workingLine(page.workingX, 70, page.working[0], page.workingColour);
  PrintText(150, 100, filled(QLatin1String(page.factorised)), page.factorisedColour, 10, Bold);
  if (working) {
    // The note hangs from the last row of the working: at 115 when the working takes one row, at
    // 126 when it wraps to two.
    const int16_t last = workingLine(page.workingX, 100, page.working[1], page.workingColour);
    // The note is null on the 5a - 5b page.
    if (page.note)
      PrintText(page.workingX, static_cast<int16_t>(last + 15), QLatin1String(page.note), page.noteColour, 8,
                Regular);
  }
  if (result) PrintText(150, 130, *result, page.resultColour, 10, Bold);
  PrintText(20, 245, QStringLiteral("Factorising is the opposite of removing brackets."), 0, 8, Regular);
  ExampleColumn(490, 235, {QLatin1String(page.example)}, 275, {filled(QLatin1String(page.editor))});
}

void Simplifying::Factorising1Page() {
  setPageCaption(QStringLiteral("Factorising 5a - 5b"));
  // The fields are filled by position, as in FactorisingPage; with a null note, the 0 after it is
  // a note colour that goes unused. For a = 5 and b = 7 the result is 25 - 35 = -10, which equals
  // 5 × (5 - 7).
  drawFactorisingPage({11,
                       6,
                       10,
                       false,
                       "5a - 5b",
                       2,
                       "= 5 * (a - b)",
                       5,
                       270,
                       4,
                       {"= (5 * {a}) - (5 * {b})", "= 5 * ({a} - {b})"},
                       nullptr,
                       0,
                       12,
                       Exact(a) * Whole(5) - Exact(b) * Whole(5),
                       "a = 3 : b = 2",
                       "5 * a - 5 * b"});
}

void Simplifying::Factorising2Page() {
  setPageCaption(QStringLiteral("Factorising 3a + 9b"));
  // For a = 5 and b = 7 the result is 15 + 63 = 78, and the factorised line gives the same as 3 ×
  // (5 + 21).
  drawFactorisingPage({9,
                       4,
                       15,
                       false,
                       "3a + 9b",
                       1,
                       "= 3(a + 3b)",
                       6,
                       250,
                       0,
                       {"= 3 * {a} + 9 * {b}", "= 3 * ({a} + 3 * {b})"},
                       "3 is a factor of both 3 and 9.",
                       12,
                       9,
                       Exact(a) * Whole(3) + Exact(b) * Whole(9),
                       "a = 7 : b = 3",
                       "3 * a + 9 * b"});
}

void Simplifying::Factorising3Page() {
  setPageCaption(QStringLiteral("Factorising 2a + 4b - 8c"));
  // For a = 5, b = 7 and c = 3 the result is 10 + 28 - 24 = 14, or 2 × (5 + 14 - 12). In the
  // printed example c is negative, so its term adds: 46 + 124 + 152 = 322.
  drawFactorisingPage({7,
                       1,
                       15,
                       true,
                       "2a + 4b - 8c",
                       12,
                       "= 2(a + 2b - 4c)",
                       12,
                       300,
                       0,
                       {"= 2 * {a} + 4 * {b} - 8 * {c}", "= 2 * ({a} + 2 * {b} - 4 * {c})"},
                       "2 is a factor of 2, 4 and 8.",
                       5,
                       9,
                       Exact(a) * Whole(2) + Exact(b) * Whole(4) - Exact(c) * Whole(8),
                       "a = 23 : b = 31 : c = -19",
                       "2 * a + 4 * b - 8 * c"});
}

}  // namespace zv
