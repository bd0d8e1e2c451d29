#include "topics/algebra/Algebra0.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/InputHooks.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/algebra/Algebra0Working.h"

namespace zv {

namespace {

// The lines of a random page: each piece after the first `gap` units after the one before, the
// note 20 units after the line and `noteDrop` units lower.
void drawWorkedLines(const std::vector<WorkedLine>& lines, int16_t x, int16_t noteDrop) {
  for (const WorkedLine& line : lines) {
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
      const LinePiece& piece = line.pieces[i];
      PrintText(i == 0 ? x : PenXAfter(piece.gap), line.y, piece.text, piece.colour, 10, Bold);
    }
    PrintText(PenXAfter(20), static_cast<int16_t>(line.y + noteDrop), line.note, 9, 8, Regular);
  }
}

// A note 20 units after what was drawn last, a step or two smaller where it would pass `right`;
// where it still would and the page keeps a place for such notes under its working (`under`, moved
// down a row for the next), there.
void noteAfter(int16_t y, const QString& note, int32_t colour, QPoint* under = nullptr,
               double right = PageRight()) {
  const int16_t x = PenXAfter(20);
  const int16_t size = FittingSize(note, right - x, 8, 6);
  if (under && !FitsOnRow(note, size, Regular, x, right)) {
    PrintText(static_cast<int16_t>(under->x()), static_cast<int16_t>(under->y()), note, colour, 7, Regular);
    under->ry() += 12;
    return;
  }
  PrintText(x, y, note, colour, size, Regular);
}

// How far a heading keeps clear of a row's end where both share a line.
constexpr double TextGapAfterRow = 10;

// The Multiplication heading at 500, or right of the first row's right side (ending at `rowEnd`)
// where long values reach it. Returns where the first row's note must end: left of a moved heading
// (or under the working), else at the page's edge.
double multiplicationHeading(double rowEnd) {
  const QString heading = QStringLiteral("Multiplication");
  const double x = std::clamp(rowEnd + TextGapAfterRow, 500.0, PageRight() - SubSupWidth(heading, 10, Bold));
  PrintText(static_cast<int16_t>(x), 15, heading, 2, 10, Bold, LineUnderline);
  return x > 500 ? x - TextGapAfterRow : PageRight();
}

// What 0 x a = r means, said in words: every a satisfies it when r is 0, none otherwise.
QString NoSolutionWords(bool rightSideZero) {
  return rightSideZero ? QStringLiteral("0 = 0: every value of a satisfies it.")
                       : QStringLiteral("No value of a satisfies it.");
}

// One line of an equation in `size`: the left side ending at `column`, the right side from
// column + 5, then the note 20 units further at noteY (see noteAfter). An empty text is left out.
void equationLine(int16_t column, int16_t y, const QString& left, const QString& right, int32_t colour,
                  const QString& note = {}, int16_t noteY = 0, int32_t noteColour = 9,
                  QPoint* under = nullptr, int16_t size = 10) {
  if (!left.isEmpty()) PrintTextRight(column, y, left, colour, size, Bold);
  if (!right.isEmpty()) PrintText(static_cast<int16_t>(column + 5), y, right, colour, size, Bold);
  if (!note.isEmpty()) noteAfter(noteY, note, noteColour, under);
}

// The column of an equation's sides: `column`, or further right where the widest left side
// would start left of x 10.
int16_t columnClearOf(int16_t column, const QStringList& lefts, int16_t size = 10) {
  int widest = 0;
  for (const QString& left : lefts) widest = std::max<int>(widest, SubSupWidth(left, size, Bold));
  return static_cast<int16_t>(std::max<int>(column, 10 + widest));
}

// The width of a size-10 bold fraction without a prefix.
int fractionWidth(const QString& numerator, const QString& denominator) {
  return FractionWidth(10, QString(), FlagFalse, numerator, denominator, FlagTrue);
}

// That fraction drawn so that it ends at `end`.
void fractionEndingAt(int end, int16_t y, int32_t colour, const QString& numerator,
                      const QString& denominator) {
  const int width = fractionWidth(numerator, denominator);
  PrintFractionEnd(end - width, y, 10, QString(), colour, false, numerator, denominator, true);
}

// A side of the balance: its name and fraction on one row from x to at most `right`; where long
// values make that too wide, the name stands above and the fraction, a step smaller at most until
// it fits, starts under it.
void expressionFraction(int16_t x, int right, const QString& name, int32_t colour, const QString& numerator,
                        const QString& denominator) {
  if (FitsOnRow(FractionWidth(10, name, 0, numerator, denominator, Bold), x, right)) {
    PrintFraction(x, 200, 10, name, colour, 0, numerator, denominator, Bold);
    return;
  }
  PrintText(x, 175, name, colour, 10, Bold);
  const auto fractionWidth = [&](int16_t points) {
    return FractionWidth(points, QString(), 0, numerator, denominator, Bold);
  };
  const int16_t size = FittingSize(fractionWidth, right - x, 10, 5);
  PrintFraction(x, 200, size, QString(), colour, 0, numerator, denominator, Bold);
}

// One side of the balance, for its result under its fraction.
struct BalanceSide {
  std::optional<double> value;  // none: divided by 0, or past the number range
  double divisor;
  double factor;         // the value before the bracket
  bool cancels;          // the factor above the line cancels the divisor
  double first, second;  // the values in the bracket
  int16_t x0, resultY, sumX;
  double right;
  int32_t colour;
  QString pair;  // the names that cancel ("N1 and N4")
};

// A side's result: "Result = " and its value, or, where the factor above cancels the divisor, the
// sum left in the bracket with the two notes, moved left (to x0 at most), then smaller, where it
// would pass `right`; a side divided by 0 says in words that it has no value.
void sideResult(const BalanceSide& side) {
  if (!side.value) {
    // A side past the number range is left out, as before.
    if (side.divisor == 0)
      PrintText(side.x0, side.resultY, QStringLiteral("Result: none, ") + ShortDivisionByZeroWords() + '.',
                side.colour, 10, Bold);
    return;
  }
  if (!side.cancels) {
    // Seven digits, but every whole digit from 1E+07 on, where the seven-digit text cuts them.
    const QString shown = std::fabs(*side.value) < 1e7 ? SingleText(*side.value) : ValueText(*side.value);
    // "=" only where the figure times the divisor is the product exactly: a double's digits held
    // 99999.999 × (99999.999 + 0) ÷ 1, 9999999800.000001, as the 9999999800 written.
    const std::optional<ExactDecimal> shownTimesDivisor = Derive<ExactDecimal>(
        [&] { return ExactDecimal::Of(ShownNumber(shown)) * ExactDecimal::Of(side.divisor); });
    const bool exact = shownTimesDivisor &&
                       *shownTimesDivisor == ExactDecimal::Of(side.factor) * (ExactDecimal::Of(side.first) +
                                                                              ExactDecimal::Of(side.second));
    PrintText(
        side.x0, side.resultY,
        (exact ? QStringLiteral("Result = ") : QStringLiteral("Result ") + AboutEqualSign() + ' ') + shown,
        side.colour, 10, Bold);
    return;
  }
  // The sum of the two values as typed, worked exactly and written with every digit it holds: its
  // seven-digit text wrote 999999999 + 999999999 as "2E+09", and a double's fifteen digits wrote
  // 999999999999999 + 999999999999999 as 2 × 10¹⁵. Too long for its side even in size 6, the
  // rounded figure after "≈".
  const ExactDecimal exactSum = ExactDecimal::Of(side.first) + ExactDecimal::Of(side.second);
  const QString terms = TypedValueText(side.first) + QStringLiteral(" + ") + TypedValueText(side.second);
  QString sum = terms + QStringLiteral(" = ") + StepText(exactSum);
  if (!FitsOnRow(sum, 6, Bold, side.x0, side.right)) {
    const QString rounded = ValueText(exactSum.ToDouble());
    sum = terms + ExactResultSign(exactSum, rounded) + rounded;
  }
  const auto sumAt = static_cast<int16_t>(std::max<int>(
      side.x0, std::min<int>(side.sumX, static_cast<int>(side.right) - SubSupWidth(sum, 10, Bold))));
  PrintText(sumAt, 250, sum, side.colour, FittingSize(sum, side.right - sumAt, 10, 6, Bold), Bold);
  PrintText(side.x0, 230, side.pair + QStringLiteral(" cancel above and below the line."), 2, 8, Regular);
  PrintText(side.x0, 268, QStringLiteral("Brackets no longer necessary."), 2, 8, Regular);
}

// One row of a worked equation: its sides, and the note beside it at noteY.
struct WorkingRow {
  int16_t y;
  QString left, right, note;
  int16_t noteY;
};

// Where the sides of a working meet (see equationLine), the size they are drawn in, and whether
// its values stand across the top of the page instead of down its left.
struct WorkingLayout {
  int16_t column;
  bool valuesAcrossTop;
  int16_t size;
};

// The values list down the left, six rows 20 apart from y 30, stands beside the rows from y 40
// to y 140 of the working.
constexpr int16_t ValuesTop = 30, ValuesGap = 20;
constexpr bool BesideValues(int16_t y) { return y > ValuesTop - 12 && y < ValuesTop + 5 * ValuesGap + 12; }

// The widest left and right sides of a working in a size, and the widest left side beside the
// values list.
struct SideWidths {
  int left = 0, right = 0, beside = 0;
};
SideWidths sideWidths(const std::vector<WorkingRow>& rows, int16_t size) {
  SideWidths widths;
  for (const WorkingRow& row : rows) {
    const int left = SubSupWidth(row.left, size, Bold);
    widths.left = std::max(widths.left, left);
    widths.right = std::max<int>(widths.right, SubSupWidth(row.right, size, Bold));
    if (BesideValues(row.y)) widths.beside = std::max(widths.beside, left);
  }
  return widths;
}

// The column 300 in size 10 with the values down the left, as the page is laid out; where a long
// value would meet a left side beside it or a side would not fit at 300, the values go across the
// top, the sides a step smaller at most until the widest of each fit side by side, and the column
// moves so that the widest left side starts at x 10 or further right, and to the left of 300 only
// as far as the widest right side needs to end on the page.
WorkingLayout workingLayout(const QStringList& values, const std::vector<WorkingRow>& rows) {
  constexpr int column = 300;
  int valuesWidth = 0;
  for (const QString& value : values) valuesWidth = std::max<int>(valuesWidth, SubSupWidth(value, 10, Bold));
  int16_t size = 10;
  SideWidths widths = sideWidths(rows, size);
  const double right = PageRight();
  if (20 + valuesWidth + 10 <= column - widths.beside && 10 + widths.left <= column &&
      FitsOnRow(widths.right, column + 5, right))
    return {column, false, size};
  const auto rowWidth = [&](int16_t points) {
    const SideWidths w = sideWidths(rows, points);
    return w.left + w.right;
  };
  size = FittingSize(rowWidth, right - 15, size, 7);
  widths = sideWidths(rows, size);
  const int room = static_cast<int>(right) - 5 - widths.right;
  return {static_cast<int16_t>(std::max(10 + widths.left, std::min(column, room))), true, size};
}

// The values down the left of the page, read as one list, not row by row with the working beside
// them.
void printValuesDown(const QStringList& values) {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  for (int i = 0; i < values.size(); ++i)
    PrintText(20, static_cast<int16_t>(ValuesTop + ValuesGap * i), values[i], 12, 10, Bold);
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

// The values in one row across the top of the page, 15 apart, a step smaller than down the left
// so that they stand clear of the first row of the working, and smaller again at most until the
// row fits.
void printValuesAcrossTop(const QStringList& values) {
  const auto rowWidth = [&values](int16_t size) {
    int width = 15 * static_cast<int>(values.size() - 1);
    for (const QString& value : values) width += SubSupWidth(value, size, Bold);
    return width;
  };
  const int16_t size = FittingSize(rowWidth, PageRight() - 20, 9, 6);
  for (int i = 0; i < values.size(); ++i)
    PrintText(i == 0 ? int16_t{20} : PenXAfter(15), 1, values[i], 12, size, Bold);
}

// A row of the working, its sides meeting at `column` as in equationLine, in `size`; a note too
// long for its row stands under the row's right side, in the gap before the next row.
void printWorkingRow(const WorkingRow& row, int16_t column, int16_t size) {
  if (!row.left.isEmpty()) PrintTextRight(column, row.y, row.left, 6, size, Bold);
  if (!row.right.isEmpty()) PrintText(static_cast<int16_t>(column + 5), row.y, row.right, 6, size, Bold);
  if (row.note.isEmpty()) return;
  const int noteWidth = SubSupWidth(row.note, 7, Regular);
  QPoint under(std::min<int>(column + 5, static_cast<int>(PageRight()) - noteWidth), row.y + 13);
  noteAfter(row.noteY, row.note, 9, &under);
}

// A note 20 units after what was drawn last at `y`, its parts on one line where it fits; else
// each part on a line of its own from 5 units higher, a step or two smaller at most where the
// longest would pass the page, and a part that passes it even then broken between its words.
// A note's parts in lines within `room`, each part from a line of its own, at the size that fits
// their widest (8 down to 6); none where a line would still be wider than the room (a long
// number) or the lines run past the three rows the note has.
std::optional<std::pair<QStringList, int16_t>> noteLines(const QStringList& parts, double room) {
  const int16_t size = FittingSize(parts, room, 8, 6);
  QStringList lines;
  for (const QString& part : parts) lines << LinesWithinRoom(part, room, size, Regular);
  for (const QString& line : lines)
    if (!FitsOnRow(line, size, Regular, 0, room)) return std::nullopt;
  if (lines.size() > 3) return std::nullopt;
  return std::make_pair(lines, size);
}

// A note 20 after the pen, on one row or in lines down from y - 5. `leftRoom` (from x 10) is
// free left of what the row holds: where the lines cannot stand beside it, they stand there
// (long coefficients ran a one-word-a-line note off the page and over the answer under it).
void noteInLines(int16_t y, const QStringList& parts, int32_t colour, double leftRoom = 0) {
  int16_t x = PenXAfter(20);
  const QString whole = parts.join(QLatin1Char(' '));
  if (FitsOnRow(whole, 8, Regular, x)) {
    PrintText(x, y, whole, colour, 8, Regular);
    return;
  }
  std::optional<std::pair<QStringList, int16_t>> fit = noteLines(parts, PageRight() - x);
  if (!fit && leftRoom > 0 && (fit = noteLines(parts, leftRoom))) x = 10;
  if (!fit) {  // the lines beside it, as near the room as they go
    const int16_t size = FittingSize(parts, PageRight() - x, 8, 6);
    QStringList lines;
    for (const QString& part : parts) lines << LinesWithinRoom(part, PageRight() - x, size, Regular);
    fit = std::make_pair(lines, size);
  }
  const auto& [lines, size] = *fit;
  for (int i = 0; i < lines.size(); ++i)
    PrintText(x, static_cast<int16_t>(y - 5 + 11 * i), lines[i], colour, size, Regular);
}

// The rows of the more complex equation's working from its first line and right side, each step
// written exactly (StepText); none where a step lies past the single range.
std::vector<WorkingRow> complexWorkingRows(const ComplexEquation& e, const QString& first,
                                           const QString& rightSide, const QString& n1, const QString& n6) {
  if (!(e.fromBracket && e.constant && e.leftA && e.rightConst && e.coefficient)) return {};
  const QString b = StepText(*e.fromBracket), k = StepText(*e.constant), l = StepText(*e.leftA),
                r = StepText(*e.rightConst), f = StepText(*e.coefficient);
  const QString x = Times(), is = QStringLiteral(" = "), xa = x + QStringLiteral("a");
  return {
      {15, first, rightSide, {}, 0},
      {40, n1 + xa + QStringLiteral(" + ") + b + xa + QStringLiteral(" + ") + k + is, rightSide,
       QStringLiteral("Multiply out the brackets."), 43},
      {65, l + xa + QStringLiteral(" + ") + k + is, rightSide,
       QStringLiteral("Add L.H.S. coefficients for a."), 68},
      {90, l + xa + QStringLiteral(" + ") + k + QStringLiteral(" - ") + k + is,
       rightSide + QStringLiteral(" - ") + k,
       QStringLiteral("Subtract ") + k + QStringLiteral(" from each side."), 92},
      {115, l + xa + is, r + QStringLiteral(" + ") + n6 + xa,
       QStringLiteral("Cancel ") + k + QStringLiteral(" from each side."), 118},
      {140, l + xa + QStringLiteral(" - ") + n6 + xa + is,
       r + QStringLiteral(" + ") + n6 + xa + QStringLiteral(" - ") + n6 + xa,
       QStringLiteral("Subtract ") + n6 + xa + QStringLiteral(" from each side."), 143},
      {165, f + xa + is, r, QStringLiteral("Cancel ") + n6 + xa + QStringLiteral(" from each side."), 168},
  };
}

// Whether the working fits the page as workingLayout lays it out: its rows side by side in their
// size, and the division's two fractions (size 10) either side of the column. Exact figures of
// thirty digits (999999999999999 squared) do not.
bool complexWorkingFits(const QStringList& values, const std::vector<WorkingRow>& rows,
                        const ComplexEquation& e) {
  const WorkingLayout layout = workingLayout(values, rows);
  const SideWidths widths = sideWidths(rows, layout.size);
  if (!FitsOnRow(widths.left + widths.right, 0, PageRight() - 15)) return false;
  if (e.coefficient->Sign() == 0) return true;
  const QString r = StepText(*e.rightConst), f = StepText(*e.coefficient);
  return FitsOnRow(fractionWidth(f + Times() + QStringLiteral("a"), f), 0, layout.column - 20) &&
         FitsOnRow(fractionWidth(r, f), layout.column - 10);
}

}  // namespace

Algebra0::Algebra0() : AlgebraRulesPages(QStringLiteral("Algebra0"), QStringLiteral("ALGEBRA 0"), Slot) {
  createInputs(8);
  createTriggers(3);
  // Eight narrower pairs, clear of the buttons at the right of the panel.
  for (int i = 0; i < 8; ++i) {
    const int left = twipsToPixels(120 + 1100 * i), width = twipsToPixels(1050);
    QPushButton& button = SelectButton(static_cast<int16_t>(i));
    button.setGeometry(left, button.y(), width, button.height());
    CaptionLabel& label = InputLabel(static_cast<int16_t>(i));
    label.setGeometry(left, label.y(), width, label.height());
  }
}

const SubTopicTable& Algebra0::SubTopics() const {
  using A = Algebra0;
  const QString decimal = QStringLiteral("Decimal No."), integer = QStringLiteral("Integer No."),
                length = QStringLiteral("Length.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QString editor = QStringLiteral("Algebra Editor");
  const QStringList editorOnly = {editor}, newValues = {QStringLiteral("New Values"), editor};
  const auto constants = [&](std::initializer_list<double> defaults, const QString& key) {
    InputField fields[] = {&A::N1, &A::N2, &A::N3, &A::N4, &A::N5, &A::N6, &A::N7, &A::N8};
    std::vector<InputRow> rows;
    int i = 0;
    for (double d : defaults) {
      rows.push_back({QStringLiteral("N") + ValueText(i + 1), fields[i], d, key});
      ++i;
    }
    return rows;
  };
  static const SubTopicTable table = {
      {
          {tools,
           editorOnly,
           {{"Width [a]", &A::WidthA, 100, length, LabelForm::Length},
            {"Height [b]", &A::HeightB, 75, length, LabelForm::Length}}},
          {tools, editorOnly, constants({5, 10, 4, 6, 5, 10, 4, 6}, decimal)},
          RulesRow(&A::a, &A::b, editor, NoLimit()),
          {tools, newValues, {}},
          {tools, editorOnly, constants({5, 10}, decimal)},
          {tools, editorOnly, constants({2, 30}, decimal)},
          {tools, newValues, {}},
          {tools, editorOnly, constants({16, 4, 3, 3, 23, 3}, integer)},
      },
      DefaultsScope::SubTopicOnly,
  };
  return table;
}

void Algebra0::Proc_1() {
  AlgebraRulesPages::Proc_1();
  // The working shown goes once the page has been drawn for the newly opened sub-topic.
  workingShown_ = false;
}

void Algebra0::results() {
  if (ShowWorking != FlagFalse) workingShown_ = true;
  AlgebraRulesPages::results();
}

void Algebra0::Trigger_Click(int16_t index) {
  const SubTopicRow* row = SubTopics().subTopic(SubTopic[Slot]);
  const QString caption = row ? row->triggers.value(index) : QString();
  if (caption == QLatin1String("Algebra Editor")) {
    ShowAlgebraEditor();
  } else if (caption == QLatin1String("Next Example")) {
    LastRuleShown = NextRule(LastRuleShown);
    workingShown_ = false;
    ShowWorking = FlagFalse;
    results();
  } else if (caption == QLatin1String("New Values")) {
    results();
  }
}

void Algebra0::WorkedExample(int32_t subTopic) {
  // Every page but the rules has an empty calculations page of its own height.
  if (subTopic != 2) Calcbox->setHeightPx(subTopic == 1 ? 167 : 148);
  switch (subTopic) {
    case 0:
      SimplestOfAlgebraPage();
      break;
    case 1:
      BalancingEquationPage();
      break;
    case 2:
      AlgebraRulesPage(a, b, LastRuleShown, workingShown_);
      return;
    case 3:
      OrderOfOperationsPage();
      break;
    case 4:
      SolvingAdditionSubtractionPage();
      break;
    case 5:
      SolvingMultiplicationDivisionPage();
      break;
    case 6:
      CombiningLikeTermsPage();
      break;
    case 7:
      ComplexEquationsPage();
      break;
    default:
      return;
  }
  beginCalcPage();
}

// --- Simplest of Algebra ---

void Algebra0::SimplestOfAlgebraPage() {
  setPageCaption(QStringLiteral("Simplest of Algebra."));
  const RectangleSums sums = RectangleOf(WidthA, HeightB);
  const QString x = Times(), fa = TypedValueText(WidthA), fb = TypedValueText(HeightB);
  // With no width and height at all there is no scale to draw the rectangle to, only a point: the
  // page says so in its place.
  if (!sums.drawn) PrintNoFigure(320, 80, QStringLiteral("rectangle"));
  if (sums.drawn) {
    const DrawnRectangle& r = *sums.drawn;
    DrawBox(250, 25, r.width, r.height, 12, BoxKind::Filled);
    DrawLine(12, 250, 25, 0, r.width, r.height, 2, BoxKind::Outline);
    // The width's label in the mark's gap, or right of a mark too short to hold it.
    const QString widthLabel = QStringLiteral("a = ") + TypedLengthText(WidthA);
    DrawWidthMark(250, 25 + static_cast<float>(r.height) + 10, r.halfWidthMark, 2,
                  MarkLabel{widthLabel, MarkAside::Right}, FlagTrue, FlagTrue);
    DrawHeightMark(250 + r.width + 10, 25 + r.height, r.height / 2 - 8, 2, 0,
                   MarkLabel{QStringLiteral("b = ") + TypedLengthText(HeightB), MarkAside::Right}, FlagTrue,
                   FlagTrue);
  }
  const QString plus = QStringLiteral(" + ");
  PrintText(20, 180, QStringLiteral("Perimeter (c)"), 2, 10, Bold, LineUnderline);
  PrintText(20, 205, QStringLiteral("c = a + b + a + b"), 2, 10, Bold);
  // A hint too long to stay clear of the area's column stands under the perimeter's working.
  QPoint under(20, 280);
  noteAfter(207, fa + plus + fb + plus + fa + plus + fb, 9, &under, 375);
  PrintText(20, 225, QStringLiteral("c = 2a + 2b"), 2, 10, Bold);
  noteAfter(227, QStringLiteral("2") + x + fa + QStringLiteral(" + 2") + x + fb, 9, &under, 375);
  PrintText(20, 245, QStringLiteral("c = 2(a + b)"), 2, 10, Bold);
  noteAfter(247, QStringLiteral("2") + x + QStringLiteral("(") + fa + plus + fb + QStringLiteral(")"), 9,
            &under, 375);
  if (sums.perimeter)
    PrintText(20, 265, QStringLiteral("c") + UnitResult(LengthText, *sums.perimeter), 2, 10, Bold);

  // The area's column is read whole after the perimeter's, whose hints reach close to it.
  const std::size_t areaFrom = OutputBox ? OutputBox->log().size() : 0;
  PrintText(380, 180, QStringLiteral("Area (d)"), 12, 10, Bold, LineUnderline);
  PrintText(380, 205, QStringLiteral("d = a") + x + QStringLiteral("b"), 12, 10, Bold);
  noteAfter(207, fa + x + fb, 9);
  PrintText(380, 225, QStringLiteral("d = ab "), 12, 10, Bold);
  // The area's sign from the product of the typed sides: a double holds 99999.999² (9999999800.000001)
  // as the 999999.98m² written.
  if (sums.area) {
    const QString area = AreaText(*sums.area);
    PrintText(380, 245,
              QStringLiteral("d") +
                  ExactAreaSign(ExactDecimal::Of(WidthA) * ExactDecimal::Of(HeightB), area) + area,
              12, 10, Bold);
  }
  if (OutputBox) MarkReadApart(*OutputBox, areaFrom);

  PrintText(20, 295,
            QStringLiteral("Note. 2a is the same as 2") + x + QStringLiteral("a   :   2(a + b) = 2") + x +
                QStringLiteral("(a + b)   :   ab = a") + x + QStringLiteral("b"),
            0, 8, Regular);
}

// --- Balancing an Equation ---

void Algebra0::DrawWeight(int16_t x, int16_t y, const QString& label) {
  const int16_t top = static_cast<int16_t>(y + 5);
  for (int i = 1; i <= 5; ++i) {
    const float linkY = static_cast<float>(top - 50 + 10 * i);
    DrawCircle(0, x, linkY, 5, 0, 0, 0, 1.5f);
    DrawLine(0, x, linkY, 0, 0, 7, 0, BoxKind::Line);
  }
  // The weight is 30 units wide, wider where its label needs room clear of the flared sides.
  const int16_t half = std::max<int16_t>(15, static_cast<int16_t>(SubSupWidth(label, 7, Regular) / 2 + 4));
  DrawBox(x - half, top + 5, 2 * half, 40, 8, BoxKind::Filled);
  for (int j = 1; j <= 15; ++j) {
    DrawLine(12, x - half, top + 5, 0, static_cast<float>(-j), 41, 8, BoxKind::Line);
    DrawLine(12, x + half, top + 5, 0, static_cast<float>(j), 41, 8, BoxKind::Line);
  }
  PrintTextCentred(x, static_cast<int16_t>(top + 25), label, 15, 7, Regular);
}

void Algebra0::BalancingEquationPage() {
  setPageCaption(QStringLiteral("Balancing an Equation."));
  const Balance balance = BalanceOf({N1, N2, N3, N4, N5, N6, N7, N8});
  // A side whose divisor is 0 has no value to weigh: then there is no beam and no weights.
  if (balance.left && balance.right) {
    // Each half of the beam ends where its weight hangs, 40 units lower.
    const auto hangWeight = [this](const QString& label) {
      if (!OutputBox) return;
      const std::optional<int16_t> x = Derive<int16_t>([] { return toInt16(OutputBox->currentX()); });
      const std::optional<int16_t> y =
          Derive<int16_t>([] { return toInt16(toInt16(OutputBox->currentY()) + 40.0); });
      if (x && y) DrawWeight(*x, *y, label);
    };
    DrawVector(16, 350, 47, 150, balance.tilt, 3, 0);
    hangWeight(ValueText(*balance.right));
    DrawVector(16, 350, 47, 150, static_cast<float>(balance.tilt + 180), 3, 0);
    hangWeight(ValueText(*balance.left));
  }
  DrawCircle(-2, 350, 47, 5, 12, 0, 0, 1.0f);

  const QString x = Times(), plus = QStringLiteral(" + ");
  PrintFraction(80, 295, 8, QString(), 9, 0, QStringLiteral("N1") + x + QStringLiteral("(N2 + N3)"),
                QStringLiteral("N4"), Regular);
  PrintFraction(430, 295, 8, QString(), 12, 0, QStringLiteral("N5") + x + QStringLiteral("(N6 + N7)"),
                QStringLiteral("N8"), Regular);

  // Each side is read whole, its result after its fraction, whichever side's result stands higher.
  const std::size_t left = OutputBox ? OutputBox->log().size() : 0;
  expressionFraction(50, 315, QStringLiteral("Expression 1."), 9,
                     TypedValueText(N1) + x + QStringLiteral("(") + TypedValueText(N2) + plus +
                         TypedValueText(N3) + QStringLiteral(")"),
                     TypedValueText(N4));
  sideResult({balance.left, N4, N1, N1 == N4, N2, N3, 50, 250, 135, 390, 9, QStringLiteral("N1 and N4")});
  if (OutputBox) MarkReadApart(*OutputBox, left);
  // Equal sides are written equal; else the heavier side is written greater. A side with no
  // value is neither.
  if (balance.left && balance.right)
    PrintText(320, 200,
              balance.tilt == 0  ? QStringLiteral("=")
              : balance.tilt > 0 ? QStringLiteral(">")
                                 : QStringLiteral("<"),
              0, 20, Bold);
  const std::size_t right = OutputBox ? OutputBox->log().size() : 0;
  expressionFraction(400, static_cast<int>(PageRight()), QStringLiteral("Expression 2."), 12,
                     TypedValueText(N5) + x + QStringLiteral("(") + TypedValueText(N6) + plus +
                         TypedValueText(N7) + QStringLiteral(")"),
                     TypedValueText(N8));
  sideResult(
      {balance.right, N8, N5, N5 == N8, N6, N7, 400, 240, 485, PageRight(), 12, QStringLiteral("N5 and N8")});
  if (OutputBox) MarkReadApart(*OutputBox, right);

  ExampleHeading(585, 65, QStringLiteral("Algebra Editor."));
  ExampleLine(585, 85, QStringLiteral("(a * (b + c)) / d "));
  ExampleLine(585, 105, QStringLiteral("(p * (q + s)) / t "));
}

// --- The random pages ---

void Algebra0::OrderOfOperationsPage() {
  setPageCaption(QStringLiteral("Order of Operations."));
  drawWorkedLines(OrderOfOperationsLines(DrawOperationOperands()), 50, 5);
  PrintText(430, 230, QStringLiteral("Parentheses ( ) or Brackets [ ]."), 6, 8, Regular);
  PrintText(430, 250, QStringLiteral("Exponents n^2 same as n") + SquaredSign(), 6, 8, Regular);
  PrintText(430, 270, QStringLiteral("Multiplication and Division from left to right."), 6, 8, Regular);
  PrintText(430, 290, QStringLiteral("Addition and Subtraction from left to right."), 6, 8, Regular);
}

void Algebra0::CombiningLikeTermsPage() {
  setPageCaption(QStringLiteral("Simplify an Expression by Combining Like Terms."));
  const std::vector<WorkedLine> lines = LikeTermsLines(DrawLikeTermsOperands());
  DrawDivider(10, 12);
  PrintText(400, 15, QStringLiteral("Add and Subtract Coefficients"), 12, 10, Bold, LineUnderline);
  drawWorkedLines({lines.begin(), lines.begin() + 3}, 100, 3);
  DrawDivider(165, 6);
  PrintText(400, 170, QStringLiteral("Add and Subtract Like Terms"), 6, 10, Bold, LineUnderline);
  drawWorkedLines({lines.begin() + 3, lines.end()}, 100, 3);
  PrintText(20, 295,
            QStringLiteral("Note a = 1") + Times() +
                QStringLiteral("a. : 0a = 0 : negative values are enclosed in brackets."),
            0, 8, Regular);
}

// --- Solving equations ---

namespace {

// A sum or difference of typed values has no more decimals than the longer of them: rounded to
// those, it is written exactly (12.345 - 2.125 is 10.22, -2.125 - 7.5 is -9.625, not "(-9.63)").
// Past fifteen whole digits there is no decimal to round, and a rounding to the double's fifteen
// digits would carry the largest single past the range.
double typedSumExactly(double value, int places) {
  return std::fabs(value) < 1e15 ? Round(value, places) : value;
}

}  // namespace

void Algebra0::SolvingAdditionSubtractionPage() {
  setPageCaption(QStringLiteral("Solving Addition and Subtraction Equations."));
  const QString n1 = TypedValueText(N1), n2 = TypedValueText(N2);
  const int places = std::max(TypedPlaces(N1), TypedPlaces(N2));
  const std::optional<double> difference = Derive([&] { return typedSumExactly(N1 - N2, places); });
  const std::optional<double> sum = Derive([&] { return typedSumExactly(N2 + N1, places); });
  const QString is = QStringLiteral(" = "), minus = QStringLiteral(" - "), plus = QStringLiteral(" + ");
  const QString addLeft = n1 + minus + n2 + is, subLeft = QStringLiteral("a - ") + n1 + plus + n1 + is;
  // "≈" where the figure written only rounds the value (its seven digits past fifteen).
  const QString differenceText = difference ? TypedValueText(*difference) : QString();
  const QString sumText = sum ? TypedValueText(*sum) : QString();
  const ExactDecimal typed1 = ExactDecimal::Of(N1), typed2 = ExactDecimal::Of(N2);
  const QString differenceSign = difference ? ExactResultSign(typed1 - typed2, differenceText) : is;
  const QString differenceLeft = differenceText + differenceSign;
  // Each row: y, its sides, its colour and its note.
  struct Row {
    int16_t y;
    QString left, right;
    int32_t colour;
    QString note;
  };
  std::vector<Row> rows = {
      {25, n1 + is, n2 + QStringLiteral(" + a"), 5,
       QStringLiteral("Subtract ") + n2 + QStringLiteral(" from each side.")},
      {50, addLeft, n2 + QStringLiteral(" + a - ") + n2, 5, QStringLiteral("Rearrange R.H. side.")},
      {75, addLeft, QStringLiteral(" a + ") + n2 + minus + n2, 5, QStringLiteral("Calculate each side.")},
      {200, QStringLiteral("a - ") + n1 + is, n2, 2,
       QStringLiteral("Add ") + n1 + QStringLiteral(" to each side.")},
      {225, subLeft, n2 + plus + n1, 2, QStringLiteral("Calculate each side.")},
      {250, QStringLiteral("a = "), n2 + plus + n1, 2, QStringLiteral("Add R.H.S.")},
  };
  if (difference) {
    rows.push_back(
        {100, differenceLeft, QStringLiteral(" a"), 5, QStringLiteral("Swap variable 'a' to L.H.S.")});
    rows.push_back({125, QStringLiteral("a") + differenceSign, differenceText, 5, QString()});
  }
  if (sum)
    rows.push_back(
        {275, QStringLiteral("a") + ExactResultSign(typed2 + typed1, sumText), sumText, 2, QString()});
  // The rows in size 10, smaller at most until the widest left side, right side and note fit the
  // page one after the other.
  const auto rowsWidth = [&](int16_t size) {
    int left = 0, rest = 0;
    for (const Row& row : rows) {
      left = std::max<int>(left, SubSupWidth(row.left, size, Bold));
      rest = std::max<int>(rest, 5 + SubSupWidth(row.right, size, Bold) +
                                     (row.note.isEmpty() ? 0 : 20 + SubSupWidth(row.note, 6, Regular)));
    }
    return std::max(195, 10 + left) + rest;
  };
  const int16_t size = FittingSize(rowsWidth, PageRight(), 10, 6);
  QStringList lefts;
  for (const Row& row : rows) lefts << row.left;
  const int16_t column = columnClearOf(195, lefts, size);
  // Moved right for long values, the last rows may reach the values: these then stand lower.
  const bool lower = column > 195;
  PrintText(500, lower ? 288 : 270, QStringLiteral("N1 = ") + n1, 12, 10, Bold);
  PrintText(500, lower ? 302 : 290, QStringLiteral("N2 = ") + n2, 12, 10, Bold);

  DrawDivider(10, 5);
  PrintText(500, 15, QStringLiteral("Addition"), 5, 10, Bold, LineUnderline);
  const auto rowAt = [&](const Row& row) {
    equationLine(column, row.y, row.left, row.right, row.colour, row.note, static_cast<int16_t>(row.y + 3), 9,
                 nullptr, size);
  };
  for (const Row& row : rows)
    if (row.y < 185) rowAt(row);
  PrintParagraph(350, 150, 15,
                 {QStringLiteral("Insert each line into the Algebra Editor and"),
                  QStringLiteral("modify the value for a. Check for TRUE or FALSE.")},
                 9, 8, Regular);

  DrawDivider(185, 2);
  // The heading is read with its rows, and the values beside the last rows after them: standing in
  // a column with the heading, they were read between it and its rows.
  DrawReadLine([] { PrintText(500, 190, QStringLiteral("Subtraction"), 2, 10, Bold, LineUnderline); });
  for (const Row& row : rows)
    if (row.y > 185) DrawReadLine([&] { rowAt(row); });
}

void Algebra0::SolvingMultiplicationDivisionPage() {
  setPageCaption(QStringLiteral("Solving Multiplication and Division Equations."));
  const QString n1 = TypedValueText(N1), n2 = TypedValueText(N2), x = Times(), is = QStringLiteral(" = ");
  // A zero N1 has no quotient: the answer's right side is left out.
  const std::optional<double> quotient = Derive([&] { return checkedDiv(N2, N1); });
  const std::optional<double> product = Derive([&] { return N2 * N1; });
  // The sides meet at 200, or further right where a long N1 would start a left side off the page.
  const QString timesN1 = MultiplySign() + QStringLiteral(" ") + n1;
  const int widestLeft =
      std::max<int>(fractionWidth(n1 + QStringLiteral("a"), n1),
                    SubSupWidth(timesN1, 10, Bold) + fractionWidth(QStringLiteral("a"), n1) + 5);
  const auto column = static_cast<int16_t>(std::max(200, 10 + widestLeft));
  constexpr int32_t note = 4;
  const QString v1 = QStringLiteral("N1 = ") + n1, v2 = QStringLiteral("N2 = ") + n2;
  const auto valuesX = static_cast<int16_t>(
      std::min(550.0, PageRight() - std::max(SubSupWidth(v1, 10, Bold), SubSupWidth(v2, 10, Bold))));
  // The values stand a little higher than the note at the foot, on lines of their own: level
  // with it, N2 would be read as the end of its sentence.
  PrintText(valuesX, 262, v1, 12, 10, Bold);
  PrintText(valuesX, 280, v2, 12, 10, Bold);

  DrawDivider(10, 2);
  const double firstNoteRight = multiplicationHeading(column + 5 + SubSupWidth(is + n2, 10, Bold));
  // Notes too long for their rows stand under each section's working.
  QPoint under(20, 105);
  if (N1 == 0) {
    // Neither side can be divided or multiplied out by 0: the page says what the equations mean.
    equationLine(column, 25, n1 + QStringLiteral("a"), is + n2, 2,
                 QStringLiteral("0a is 0 for every a, and ") + DivisionByZeroWords() + '.', 30, note, &under);
    equationLine(column, 60, QString(), NoSolutionWords(N2 == 0), 2);
    DrawDivider(165, 9);
    PrintText(500, 170, QStringLiteral("Division"), 9, 10, Bold, LineUnderline);
    fractionEndingAt(column, 190, 9, QStringLiteral("a"), n1);
    equationLine(column, 190, QString(), is + n2, 9);
    noteAfter(195, QStringLiteral("a ") + DivideSign() + QStringLiteral(" 0: ") + DivisionByZeroWords() + '.',
              note);
    equationLine(column, 225, QString(), NoSolutionWords(false), 9);
    PrintText(20, 295,
              QStringLiteral(
                  "Number rounding has been applied in all topics when comparing in the Algebra Editor."),
              0, 8, Regular);
    return;
  }
  equationLine(column, 25, n1 + QStringLiteral("a"), is + n2, 2);
  noteAfter(30, QStringLiteral("Divide each side by ") + n1, note, &under, firstNoteRight);
  fractionEndingAt(column, 60, 2, n1 + QStringLiteral("a"), n1);
  PrintFraction(column + 5, 60, 10, QString(), 2, FlagTrue, n2, n1, Bold);
  noteAfter(65, QStringLiteral("Cancel ") + n1 + QStringLiteral(" L.H.S. and divide R.H.S. by ") + n1, note,
            &under);
  // "≈" before an answer its decimals round (12.345 × 12.345 is 152.399025).
  equationLine(column, 90, QStringLiteral("a"),
               quotient ? ResultSign(*quotient) + ValueText(*quotient) : QString(), 2,
               QStringLiteral("Answer."), 90, note);

  DrawDivider(165, 9);
  under = QPoint(20, 264);
  PrintText(500, 170, QStringLiteral("Division"), 9, 10, Bold, LineUnderline);
  fractionEndingAt(column, 190, 9, QStringLiteral("a"), n1);
  equationLine(column, 190, QString(), is + n2, 9);
  noteAfter(195, QStringLiteral("Multiply each side by ") + n1, note, &under);
  int16_t timesWidth = Bold;
  PrintTextRight(column, 225, timesN1, 9, 10, timesWidth);
  const int width = fractionWidth(QStringLiteral("a"), n1);
  PrintFractionEnd(column - timesWidth - width - 5, 225, 10, QString(), 9, false, QStringLiteral("a"), n1,
                   true);
  // In size 10, smaller at most until it ends within the page.
  const QString timesRight = is + n2 + x + n1;
  equationLine(column, 225, QString(), timesRight, 9, {}, 0, 9, nullptr,
               FittingSize(timesRight, PageRight() - (column + 5), 10, 7, Bold));
  noteAfter(230, QStringLiteral("Cancel ") + n1 + QStringLiteral(" L.H.S. and multiply R.H.S. by ") + n1,
            note, &under);
  equationLine(column, 250, QStringLiteral("a"),
               product ? ResultSign(*product) + ValueText(*product) : QString(), 9, QStringLiteral("Answer."),
               250, note);

  PrintText(
      20, 295,
      QStringLiteral("Number rounding has been applied in all topics when comparing in the Algebra Editor."),
      0, 8, Regular);
}

void Algebra0::ComplexEquationsPage() {
  setPageCaption(QStringLiteral("Solving more Complex Equations."));
  const ComplexEquation e = SolveComplexEquation({N1, N2, N3, N4, N5, N6});
  const QString n1 = ValueText(N1), n2 = ValueText(N2), n3 = ValueText(N3), n4 = ValueText(N4),
                n5 = ValueText(N5), n6 = ValueText(N6);
  const QString x = Times();
  const QString xa = x + QStringLiteral("a"), rightSide = n5 + QStringLiteral(" + ") + n6 + xa;
  const QString first = n1 + xa + QStringLiteral(" + ") + n2 + x + QStringLiteral("(") + n3 + xa +
                        QStringLiteral(" + ") + n4 + QStringLiteral(") = ");
  QStringList values;
  for (const QString& n : {n1, n2, n3, n4, n5, n6})
    values << QStringLiteral("N%1 = ").arg(values.size() + 1) + n;
  // The steps need every derived value, each written exactly; past the single range, or where
  // their figures make the working too wide for the page, they are left out, and the equation
  // standing alone moves right where it would start off the page.
  const std::vector<WorkingRow> rows = complexWorkingRows(e, first, rightSide, n1, n6);
  const bool steps = !rows.empty() && complexWorkingFits(values, rows, e);
  if (!steps) {
    printValuesDown(values);
    // The equation in size 10, smaller at most until its two sides fit the page side by side.
    const int16_t size = FittingSize(
        [&](int16_t points) {
          return std::max(300, 10 + SubSupWidth(first, points, Bold)) + 5 +
                 SubSupWidth(rightSide, points, Bold);
        },
        PageRight(), 10, 5);
    equationLine(columnClearOf(300, {first}, size), 15, first, rightSide, 6, {}, 0, 9, nullptr, size);
  } else {
    const QString r = StepText(*e.rightConst), f = StepText(*e.coefficient);
    const WorkingLayout layout = workingLayout(values, rows);
    layout.valuesAcrossTop ? printValuesAcrossTop(values) : printValuesDown(values);
    for (const WorkingRow& row : rows) printWorkingRow(row, layout.column, layout.size);
    if (e.coefficient && e.coefficient->Sign() == 0) {
      // 0 x a = r: no side can be divided by 0; the words say which values of a satisfy it.
      equationLine(layout.column, 200, QString(), NoSolutionWords(e.rightConst && e.rightConst->Sign() == 0),
                   6);
      noteInLines(203,
                  {QStringLiteral("0 ") + x + QStringLiteral(" a is 0 for every a,"),
                   QStringLiteral("and ") + DivisionByZeroWords() + '.'},
                  9);
    } else {
      fractionEndingAt(layout.column - 20, 200, 6, f + xa, f);
      PrintFraction(layout.column - 10, 200, 10, QString(), 6, FlagTrue, r, f, Bold);
      // Left of the fractions, the note keeps 20 from the first.
      const double leftRoom = layout.column - 20 - fractionWidth(f + xa, f) - 20 - 10;
      noteInLines(203, {QStringLiteral("Divide each side by ") + f, QStringLiteral("and cancel L.H.S.")}, 9,
                  leftRoom);
      // The quotient with its 0 before the point, "≈" where its decimals only round it (11 ÷ 24).
      const QString answer = e.answer ? NumberText(*e.answer, 0) : QString();
      equationLine(layout.column, 235,
                   QStringLiteral(" a") + (e.answer ? ExactQuotientSign(*e.rightConst, *e.coefficient, answer)
                                                    : QStringLiteral(" = ")),
                   answer, 6, QStringLiteral("Best answer that will satisfy [a]."), 238);
    }
  }

  // With no a left (0 x a) there is not one value that satisfies it: every value or none, as said.
  const bool oneValue = !(steps && e.coefficient && e.coefficient->Sign() == 0);
  PrintParagraph(
      10, 250, 15,
      {QStringLiteral("Note ") + n1 + QStringLiteral("a is the same as ") + n1 + xa + QStringLiteral("."),
       QStringLiteral("Using the Algebra Editor insert the complete equation and test"),
       oneValue ? QStringLiteral("for TRUE or FALSE as only one value for [a] will satisfy both sides.")
                : QStringLiteral("for TRUE or FALSE with any value for [a]."),
       QStringLiteral("Number rounding may still not completely balance the equation.")},
      0, 8, Regular);
}

}  // namespace zv
