#include "topics/powers_rules/PowersIndices.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// base to the power index in double precision; fails past the double range or for 0 to a
// negative power.
double Power(double base, int index) { return checkedResult(std::pow(static_cast<double>(base), index)); }

// The sign and text of a power of the typed base to a whole index of 0 or more: the power worked
// exactly from the base as typed, written to the digits of the double nearest it, and "=" only
// where those digits are all of it. Worked in doubles, 99999.999 to the 9 was written
// 9.99999910000003 × 10⁴⁴, where it is 9.9999991000000360 × 10⁴⁴.
QString ExactPowerText(double base, int index, QString* sign) {
  const ExactDecimal factor = ExactDecimal::Of(base);
  ExactDecimal power = ExactDecimal::Whole(1);
  for (int k = 0; k < index; ++k) power = power * factor;
  const QString text = SignedText(checkedResult(power.ToDouble()));
  *sign = ExactResultSign(power, text);
  return text;
}

// A power that may be missing: the statement using it fails without it.
double Need(const std::optional<double>& value) {
  if (!value) failStep(RunError::Overflow);
  return *value;
}

struct FractionTexts {
  QString numerator, denominator;
};

// The product of `count` factors `base` after `lead` in lines of at most `room` units at `size`,
// each carried on after its "×"; the lines after the first start with `indent`.
QStringList ProductLines(const QString& lead, const QString& indent, const QString& base, int count,
                         double room, int16_t size) {
  const QString times = Times();
  QStringList lines{lead + base};
  for (int i = 1; i < count; ++i) {
    if (!FitsOnRow(lines.back() + times + base, size, Bold, 0, room)) {
      lines.back() += times;
      lines << indent + base;
    } else {
      lines.back() += times + base;
    }
  }
  return lines;
}

// A product carried on over lines: the lines, their size and how far apart they stand.
struct CarriedProduct {
  QStringList lines;
  int16_t size = 8;
  int16_t gap = 12;
};

// The product carried on in lines of at most `room` units, at the largest size from 8 down to 6
// whose lines, one and a half sizes apart, have the last at most `depth` below the first (6 where
// none has).
CarriedProduct CarryProduct(const QString& lead, const QString& indent, const QString& base, int count,
                            double room, double depth) {
  CarriedProduct carried;
  for (int16_t size = 8; size >= 6; --size) {
    carried = {ProductLines(lead, indent, base, count, room, size), size, static_cast<int16_t>(size * 3 / 2)};
    if (carried.gap * (carried.lines.size() - 1) <= depth) break;
  }
  return carried;
}

// " = " and the expansion of `count` factors `base` at (x, y): at size 10 where it fits the page;
// else carried on after a "×" (CarryProduct) with its last line at most at y `lastY`. Returns the
// y of the last line.
int16_t PrintExpansion(int16_t x, int16_t y, const QString& base, int count, int32_t colour, int16_t lastY) {
  const QString whole = QStringLiteral(" = ") + ProductText(base, count);
  const double room = PageRight() - x;
  if (FitsOnRow(whole, 10, Bold, x)) {
    PrintText(x, y, whole, colour, 10, Bold);
    return y;
  }
  const CarriedProduct carried =
      CarryProduct(QStringLiteral(" = "), QStringLiteral("   "), base, count, room, lastY - y);
  int16_t lineY = y;
  for (qsizetype i = 0; i < carried.lines.size(); ++i) {
    if (i > 0) lineY = static_cast<int16_t>(lineY + carried.gap);
    PrintText(x, lineY, carried.lines[i], colour, carried.size, Bold);
  }
  return lineY;
}

// " = 1" over the expansion at (x, y): at size 10 where it fits the page, else a size or two
// smaller; where even that is too wide, the expansion carried on after a "×" under the bar
// (CarryProduct, its last line at most at y `lastY`), the bar as long as its first, longest line.
// Returns the y of the expansion's last line.
int16_t PrintReciprocalExpansion(int16_t x, int16_t y, const QString& base, int count, int32_t colour,
                                 int16_t lastY) {
  const QString product = ProductText(base, count), one = QStringLiteral("1");
  const auto fractionWidth = [&](int16_t points) {
    return FractionWidth(points, QString(), FlagTrue, one, product, Bold);
  };
  const double room = PageRight() - x;
  const int16_t size = FittingSize(fractionWidth, room, 10, 6, SizeStep{2});
  if (FitsOnRow(fractionWidth(size), x)) {
    PrintFraction(x, y, size, QString(), colour, FlagTrue, one, product, Bold);
    return static_cast<int16_t>(y + FractionWidth(size, QString(), 0, QString(), QString(), Bold));
  }
  // What the fraction takes besides its parts at a size: how far right of x its bar starts (" = "
  // and the gap before it) and how far below y its denominator stands.
  const auto barStart = [](int16_t points) {
    return FractionWidth(points, QString(), FlagTrue, QString(), QString(), Bold);
  };
  const auto drop = [](int16_t points) {
    return FractionWidth(points, QString(), 0, QString(), QString(), Bold);
  };
  const CarriedProduct carried =
      CarryProduct(QString(), QString(), base, count, room - barStart(8), lastY - y - drop(8));
  const int16_t start = barStart(carried.size), below = drop(carried.size);
  PrintFraction(x, y, carried.size, QString(), colour, FlagTrue, one, carried.lines.front().trimmed(), Bold);
  for (qsizetype i = 1; i < carried.lines.size(); ++i)
    PrintText(static_cast<int16_t>(x + start), static_cast<int16_t>(y + below + carried.gap * i),
              carried.lines[i].trimmed(), colour, carried.size, Bold);
  return static_cast<int16_t>(y + below + carried.gap * (carried.lines.size() - 1));
}

// The three numbers n1, n2 and n3 across the top, each a base with its raised index two sizes
// smaller: at size 10, 100 apart where they fit, closer (to 10 apart, from x 20 at the least)
// where long values would pass the page's edge, and smaller where even that is too wide.
void PrintNumbers(const QString& base, const QString (&indices)[3], const int32_t (&colours)[3]) {
  QString names[3];
  for (int k = 0; k < 3; ++k) names[k] = QStringLiteral("n%1 = ").arg(k + 1) + base;
  const auto rowWidth = [&](int16_t size) {
    double total = 0;
    for (int k = 0; k < 3; ++k)
      total += SubSupWidth(names[k], size, Bold) + 1 +
               SubSupWidth(indices[k], static_cast<int16_t>(size - 2), Bold);
    return total;
  };
  const int16_t size =
      FittingSize([&](int16_t points) { return rowWidth(points) + 2 * 10; }, PageRight() - 20, 10, 6);
  const double total = rowWidth(size);
  const double gap = std::clamp((PageRight() - 75 - total) / 2, 10.0, 100.0);
  const double start = std::clamp(PageRight() - total - 2 * gap, 20.0, 75.0);
  for (int k = 0; k < 3; ++k) {
    const int16_t x = k == 0 ? static_cast<int16_t>(start) : PenXAfter(gap);
    PrintText(x, 20, names[k], colours[k], size, Bold);
    PrintText(PenXAfter(1), 18, indices[k], colours[k], static_cast<int16_t>(size - 2), Bold);
  }
}

// "Original form." and the three powers joined by `op`: at (350, 80) where they fit beside the
// sum of indices, which ends at `sumEnd`; else from x 30 on the row under that sum.
void PrintOriginalForm(int16_t sumEnd, const QString& base, const QString (&indices)[3], const QString& op) {
  const QString label = QStringLiteral("Original form."), joined = op + QLatin1Char(' ') + base;
  double width = SubSupWidth(label, 8, Regular) + 10 + SubSupWidth(base, 10, Bold) +
                 2 * (5 + SubSupWidth(joined, 10, Bold));
  for (const QString& index : indices) width += 1 + SubSupWidth(index, 8, Regular);
  const bool beside = sumEnd + 10 <= 350 && FitsOnRow(width, 350);
  const int16_t x = beside ? 350 : 30, y = beside ? 80 : 97;
  PrintText(x, y, label, 8, 8, Regular);
  PrintText(PenXAfter(10), y, base, 8, 10, Bold);
  for (int k = 0; k < 3; ++k) {
    if (k > 0) PrintText(PenXAfter(5), y, joined, 8, 10, Bold);
    PrintText(PenXAfter(1), static_cast<int16_t>(y - 2), indices[k], 8, 8, Regular);
  }
}

}  // namespace

QString ProductText(const QString& t, int n) {
  QStringList factors;
  for (int i = 0; i < std::max(n, 1); ++i) factors << t;
  return factors.join(Times());
}

// The places where the multiplying and dividing pages differ.
struct PowersIndices::IndexMarks {
  QString heading;
  int32_t divider;
  int32_t head[3];
  bool dividing;
  QString sumHeading;
  int32_t sumColour;
  int32_t powerColour;
  int16_t raise;
  int32_t expansionColour;
  int32_t valueColour;
  int32_t noteColour;
  QString rule;
  int32_t symbolColour;
  QString example;
  QString expression;
};

PowersIndices::PowersIndices()
    : TopicWindow(QStringLiteral("PowersIndices"), QStringLiteral("POWERS AND INDICES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

namespace {

// The table, its sub-topic 4 pairs editing the bases or the indices.
const SubTopicTable& indexTable(bool editBases) {
  using P = PowersIndices;
  // A base can be negative: (-7) to the 4 is 2401, the cube root of -8 is -2.
  const QString decimal = QStringLiteral("Decimal No."), integer = QStringLiteral("Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  // A value beyond its variable's range keeps the old value; indices are held within -9..9.
  const InputLimit base = KeepOld(NoLimit()), index = KeepOldAtMost(9), anyBase = KeepOld(NoLimit());
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const SubTopicRow threeIndices = {tools,
                                    editor,
                                    {
                                        {"Base Number", &P::BaseNumber, 7, decimal, LabelForm::Value, base},
                                        {"Index i1", &P::Index1, 4, integer, LabelForm::Value, index},
                                        {"Index i2", &P::Index2, 2, integer, LabelForm::Value, index},
                                        {"Index i3", &P::Index3, 5, integer, LabelForm::Value, index},
                                    }};
  const auto table = [&](bool bases) {
    const SubTopicRow baseRow = {tools,
                                 {editor[0], QStringLiteral("Index Values")},
                                 {
                                     {"Base n1", &P::BaseN1, 3, decimal, LabelForm::Value, anyBase},
                                     {"Base n2", &P::BaseN2, 5, decimal, LabelForm::Value, anyBase},
                                     {"Base n3", &P::BaseN3, 8, decimal, LabelForm::Value, anyBase},
                                     {"Base n4", &P::BaseN4, 6, decimal, LabelForm::Value, anyBase},
                                 }};
    const SubTopicRow indexRow = {tools,
                                  {editor[0], QStringLiteral("Base Values")},
                                  {
                                      {"Index i1", &P::Index1, 4, integer, LabelForm::Value, index},
                                      {"Index i2", &P::Index2, 2, integer, LabelForm::Value, index},
                                      {"Index i3", &P::Index3, 5, integer, LabelForm::Value, index},
                                      {"Index i4", &P::Index4, -3, integer, LabelForm::Value, index},
                                  }};
    const SubTopicRow& fourNumbers = bases ? baseRow : indexRow;
    return SubTopicTable{{
        {tools,
         editor,
         {
             {"Base Number", &P::BaseNumber, 7, decimal, LabelForm::Value, base},
             {"Index", &P::Index1, 4, integer, LabelForm::Value, index},
         }},
        {tools,
         editor,
         {
             {"Base", &P::BaseNumber, 7, decimal, LabelForm::Value, base},
             {"Index 1/i", &P::Index1, 4, QStringLiteral("Positive Integer No."), LabelForm::Value, index},
         }},
        threeIndices,
        threeIndices,
        fourNumbers,
    }};
  };
  static const SubTopicTable indices = table(false), bases = table(true);
  return editBases ? bases : indices;
}

}  // namespace

const SubTopicTable& PowersIndices::SubTopics() const { return indexTable(EditBases != FlagFalse); }

void PowersIndices::SetDefaults() {
  // Both forms of the table, so that the pairs not on show are restored too.
  restoreDefaults(indexTable(false));
  restoreDefaults(indexTable(true));
}

void PowersIndices::Trigger_Click(int16_t index) {
  if (index == 0) {
    TopicWindow::Trigger_Click(index);
  } else if (index == 1) {
    EditBases = EditBases ? FlagFalse : FlagTrue;
    Proc_1();
  }
}

void PowersIndices::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      PowersOfNumberPage();
      break;
    case 1:
      FractionalIndicesPage();
      break;
    case 2:
      MultiplyingIndicesPage();
      break;
    case 3:
      DividingIndicesPage();
      break;
    case 4:
      IndexNumberProductsPage();
      break;
    default:
      break;
  }
}

QString PowersIndices::showBase() {
  const QString b = TypedValueText(BaseNumber);
  ShowInLabel(InputLabel(0), b);
  return b;
}

// Where the powers of a number page's example column starts.
constexpr int16_t ExampleLeft = 470;

void PowersIndices::PowersOfNumberPage() {
  setPageCaption(QStringLiteral("Powers of a Number"));
  // A base in standard form is bracketed where it is raised or repeated: "(1 × 10¹⁵)²", never
  // "1 × 10¹⁵" with a raised 2 read as 10¹⁵².
  const QString typed = showBase(), b = PoweredText(typed);
  const QString i = ValueText(Index1);
  const int n = std::abs(static_cast<int>(Index1));
  const std::optional<double> power = Derive<double>([&] { return Power(BaseNumber, n); });
  const std::optional<double> reciprocal =
      Derive<double>([&] { return checkedDiv(1.0, Power(BaseNumber, n)); });

  DrawDivider(60, 7);
  DrawDivider(240, 7);
  PrintText(320, 20, QStringLiteral("Base number = ") + typed, 12, 10, Bold);
  PrintText(100, 70, QStringLiteral("n = ") + b, 12, 10, Bold);
  const int16_t raised = PenXAfter();
  PrintText(320, 40, QStringLiteral("Index = ") + i, 9, 10, Bold);
  PrintText(raised, 66, i, 9, 8, Bold);
  if (Index1 < 0) {
    // 1 over 0 has no value: zero to a negative power (or a power too small for a double) shows
    // no fraction, as it shows no decimal. An expansion carried on over lines moves the rows after
    // it down; the simplified fraction is set smaller where it would reach the example column.
    int16_t below = 0;
    if (BaseNumber != 0) {
      const int16_t onOneLine =
          static_cast<int16_t>(100 + FractionWidth(10, QString(), 0, QString(), QString(), Bold));
      below = std::max<int16_t>(
          0, static_cast<int16_t>(PrintReciprocalExpansion(100, 100, b, n, 2, 150) - onOneLine));
    }
    // "≈" where the denominator's digits round the power (12.345 to the 4th is 23225.46282095...).
    QString sign;
    const std::optional<QString> exactDenominator =
        Derive<QString>([&] { return ExactPowerText(BaseNumber, n, &sign); });
    if (power && *power != 0 && exactDenominator) {
      const QString& denominator = *exactDenominator;
      const QString caption = QStringLiteral("As a simplified fraction.") + sign, one = QStringLiteral("1");
      const auto width = [&](int16_t points) {
        return FractionWidth(points, caption, FlagFalse, one, denominator, Bold);
      };
      PrintFraction(100, static_cast<int16_t>(140 + below), FittingSize(width, ExampleLeft - 5 - 100, 10, 6),
                    caption, 5, FlagFalse, one, denominator, Bold);
    }
    if (reciprocal)
      PrintText(100, static_cast<int16_t>(180 + below),
                ResultLine(QStringLiteral("Decimal = "), *reciprocal, SignedText(*reciprocal)), 1, 10, Bold);
    if (BaseNumber == 0)
      PrintText(100, 100,
                QStringLiteral(" = 1 ") + DivideSign() + QStringLiteral(" 0: ") + DivisionByZeroWords() + '.',
                2, 10, Bold);
  } else if (Index1 == 0) {
    PrintText(100, 100, QStringLiteral(" = 1"), 2, 10, Bold);
  } else {
    // An expansion carried on over several lines has the power below its last.
    const int16_t last = PrintExpansion(100, 100, b, n, 2, 222);
    QString sign;
    if (const auto text = Derive<QString>([&] { return ExactPowerText(BaseNumber, n, &sign); });
        power && text)
      PrintText(100, std::max<int16_t>(130, static_cast<int16_t>(last + 18)), sign + *text, 1, 8, Bold);
  }

  PrintParagraph(20, 260, 15,
                 {QStringLiteral("The index of (n) is the number of times (n) is multiplied together."),
                  QStringLiteral("(n) to the power of 2 is (n) squared."),
                  QStringLiteral("(n) to the power of 3 is (n) cubed.")},
                 2, 8, Bold);
  ExampleColumn(ExampleLeft, 160, {QStringLiteral("base b = 55 : index x = -5 ")}, 200,
                {QStringLiteral("b^x")});
}

void PowersIndices::FractionalIndicesPage() {
  setPageCaption(QStringLiteral("Fractional Indices."));
  const QString typed = showBase(), b = PoweredText(typed);
  const QString k = ValueText(static_cast<double>(std::abs(static_cast<int>(Index1))));
  // The root of the degree the page writes, |Index1| (a negative index once gave the reciprocal of
  // that root: 8 and -3 wrote the cube root of 8 "= 0.5"). The root of degree 0 has no value: its
  // line is left out.
  // An odd root of a negative number is negative (the cube root of -8 is -2); an even one has no
  // real value, said in words.
  const int degree = std::abs(static_cast<int>(Index1));
  const bool noRealRoot = BaseNumber < 0 && degree % 2 == 0;
  std::optional<double> root;
  if (!noRealRoot) {
    root = Derive([&] {
      const double size = std::pow(std::fabs(static_cast<double>(BaseNumber)), checkedDiv(1.0, degree));
      return checkedResult(BaseNumber < 0 ? -size : size);
    });
  }

  DrawDivider(60, 12);
  DrawDivider(210, 12);
  PrintText(320, 20, QStringLiteral("Base number = ") + typed, 2, 10, Bold);
  PrintText(320, 40, QStringLiteral("Index = ") + k, 5, 10, Bold);
  PrintText(150, 90, QStringLiteral("N = ") + b, 2, 10, Bold);
  PrintFraction(PenXAfter(-5), 83, 8, QString(), 5, 0, QStringLiteral("1"), k, Bold);
  PrintRoot(150, 130, 10, QString(), 4, FlagTrue, typed, Bold);
  PrintText(160, 121, k, 4, 8, Bold);
  // Seven digits of a root that does not end there: "≈ 1.626577" for the fourth root of 7.
  if (root) {
    const double value = *root;
    PrintText(150, 170, ResultSign(value, SingleText(value)) + SingleText(value), 5, 10, Bold);
  }
  if (Index1 == 0)
    PrintText(150, 170,
              QStringLiteral(" = none: the index is 1 ") + DivideSign() + QStringLiteral(" 0, and ") +
                  DivisionByZeroWords() + '.',
              5, 10, Bold);
  else if (noRealRoot)
    PrintText(150, 170, QStringLiteral(" = none: an even root of a negative number is not a real number."), 5,
              10, Bold);

  PrintText(20, 225, QStringLiteral("Fractional index = root of number N."), 3, 8, Bold);
  PrintText(20, 260, QStringLiteral("Square root.   N"), 0, 10, Regular);
  PrintFraction(PenXAfter(-5), 255, 6, QString(), 0, 0, QStringLiteral("1"), QStringLiteral("2"), Regular);
  PrintRoot(PenXAfter(10), 260, 10, QString(), 0, FlagTrue, QStringLiteral("N"), Regular);
  PrintText(20, 295, QStringLiteral("Cube root.      N"), 0, 10, Regular);
  const int16_t c = PenXAfter();
  PrintFraction(static_cast<int16_t>(c - 5), 289, 6, QString(), 0, 0, QStringLiteral("1"),
                QStringLiteral("3"), Regular);
  PrintText(static_cast<int16_t>(c + 20), 286, QStringLiteral("3"), 0, 8, Regular);
  PrintRoot(static_cast<int16_t>(c + 10), 295, 10, QString(), 0, FlagTrue, QStringLiteral("N"), Regular);
  ExampleColumn(420, 230, {QStringLiteral("base b = 8 : index x = 3")}, 270, {QStringLiteral("b^(1 / x)")});
}

void PowersIndices::MultiplyingIndicesPage() {
  static const IndexMarks marks = {QStringLiteral("Multiplying Numbers with Indices."),
                                   3,
                                   {12, 9, 2},
                                   false,
                                   QStringLiteral("Sum of Indices = "),
                                   1,
                                   5,
                                   0,
                                   2,
                                   4,
                                   6,
                                   QStringLiteral("Simply add the indices."),
                                   12,
                                   QStringLiteral("base b = 8 : i1 x = 3 : i2 y = -5"),
                                   QStringLiteral("b^(x + y)")};
  drawIndexRule(marks);
}

void PowersIndices::DividingIndicesPage() {
  static const IndexMarks marks = {QStringLiteral("Dividing Numbers with Indices."),
                                   7,
                                   {2, 4, 5},
                                   true,
                                   QStringLiteral("Sum of Indices  = "),
                                   12,
                                   9,
                                   2,
                                   1,
                                   6,
                                   4,
                                   QStringLiteral("Subtract the indices."),
                                   9,
                                   QStringLiteral("base b = 5 : i1 x = 2 : i2 y = 3"),
                                   QStringLiteral("b^(x - y)")};
  drawIndexRule(marks);
}

void PowersIndices::drawIndexRule(const IndexMarks& m) {
  setPageCaption(m.heading);
  const QString b = PoweredText(showBase());
  const QString t1 = ValueText(Index1), t2 = ValueText(Index2), t3 = ValueText(Index3);
  const QString op = m.dividing ? DivideSign() : MultiplySign();
  const QString join = m.dividing ? QStringLiteral(" - ") : QStringLiteral(" + ");
  const int sum = m.dividing ? Index1 - Index2 - Index3 : Index1 + Index2 + Index3;
  const std::optional<double> value = Derive<double>([&] { return Power(BaseNumber, sum); });

  DrawDivider(60, m.divider);
  DrawDivider(230, m.divider);
  const QString t[] = {t1, t2, t3};
  PrintNumbers(b, t, m.head);
  PrintText(30, 80, m.sumHeading + b, m.sumColour, 10, Bold);
  PrintText(PenXAfter(2), 75, t1 + join + t2 + join + t3, m.sumColour, 8, Bold);
  PrintOriginalForm(PenXAfter(), b, t, op);

  // A base of 0 takes no sum of indices where a power in it is 1 ÷ 0 (0 to a negative index) or a
  // divisor is 0 (0 to an index other than 0): 0¹ × 0⁻¹ × 0⁰ and 0² ÷ 0¹ ÷ 0¹ have no value,
  // though 0⁰ is 1. A sum below 0 says so itself, under its expansion.
  const bool zeroDivides =
      BaseNumber == 0 && sum >= 0 &&
      (Index1 < 0 || (m.dividing ? Index2 != 0 || Index3 != 0 : Index2 < 0 || Index3 < 0));
  if (zeroDivides)
    PrintText(150, 120, QStringLiteral(" = none: ") + DivisionByZeroWords(QStringLiteral("the base")) + '.',
              m.valueColour, 10, Bold);
  else
    printIndexedPower(m, b, sum, value);

  PrintParagraph(20, 250, 20, {QStringLiteral("Number n = base : index = 'to the power of'"), m.rule},
                 m.noteColour, 8, Bold);
  PrintText(20, 305, QStringLiteral("Zero index = n to the power of zero which equals 1."), m.noteColour, 8,
            Bold);
  PrintText(20, 290, QStringLiteral("n"), m.noteColour, 8, Bold);
  // The indices a size smaller than their base, as raised indices are set and read: at its size
  // "n" and "i1" read as the one word "ni1".
  const QString symbols[] = {QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3")};
  for (int k = 0; k < 3; ++k) {
    PrintText(PenXAfter(1), 288, symbols[k], m.symbolColour, 7, Regular);
    PrintText(PenXAfter(5), 290, k < 2 ? op + QStringLiteral(" n") : QStringLiteral("= n"), m.noteColour, 8,
              Bold);
  }
  PrintText(PenXAfter(1), 288,
            QStringLiteral("i1") + join + QStringLiteral("i2") + join + QStringLiteral("i3"), m.symbolColour,
            7, Regular);
  ExampleColumn(470, 240, {m.example}, 280, {m.expression});
}

void PowersIndices::printIndexedPower(const IndexMarks& m, const QString& b, int sum,
                                      const std::optional<double>& value) {
  PrintText(150, 120, QStringLiteral(" = ") + b, m.powerColour, 10, Bold);
  PrintText(PenXAfter(m.raise), 115, ValueText(static_cast<double>(sum)), m.powerColour, 8, Bold);
  // Multiplying always shows the value; dividing only for a positive combined index. It goes
  // below an expansion carried on over several lines, which ends above the divider at 230 (and
  // leaves the value room there).
  // A power too small for a double (it comes out 0 from a base that is not 0) has no value shown.
  const bool showValue = value && (*value != 0 || BaseNumber == 0) && (!m.dividing || sum > 0);
  const int16_t lastY = showValue ? 196 : 216;
  int16_t lastLine = 160;
  if (sum < 0)
    lastLine = PrintReciprocalExpansion(150, 160, b, -sum, m.expansionColour, lastY);
  else if (sum == 0)
    PrintText(150, 160, QStringLiteral(" = 1"), m.expansionColour, 10, Bold);
  else
    lastLine = PrintExpansion(150, 160, b, sum, m.expansionColour, lastY);
  if (showValue) {
    QString sign = ResultSign(std::pow(static_cast<long double>(BaseNumber), sum), SignedText(*value));
    QString text = SignedText(*value);
    if (sum > 0)
      if (const auto exact = Derive<QString>([&] { return ExactPowerText(BaseNumber, sum, &sign); }))
        text = *exact;
    PrintText(150, std::max<int16_t>(200, static_cast<int16_t>(lastLine + 18)), sign + text, m.valueColour,
              10, Bold);
  } else if (BaseNumber == 0 && sum < 0) {
    PrintText(150, 200,
              QStringLiteral(" = 1 ") + DivideSign() + QStringLiteral(" 0: ") + DivisionByZeroWords() + '.',
              m.valueColour, 10, Bold);
  }
}

// Where the first evaluation row of the standard form page stands.
constexpr int16_t EvaluationTop = 120;

namespace {

// n1 to n4 down the left, each a base with its raised index, in its colour.
void printFourNumbers(const QString (&bases)[4], const QString (&indices)[4], const int32_t (&colours)[4]) {
  for (int k = 0; k < 4; ++k) {
    const auto y = static_cast<int16_t>(10 + 30 * k);
    PrintText(25, y, QStringLiteral("n%1").arg(k + 1), colours[k], 10, Bold);
    PrintText(PenXAfter(10), y, QStringLiteral(" = ") + bases[k], colours[k], 10, Bold);
    PrintText(PenXAfter(1), static_cast<int16_t>(y - 2), indices[k], colours[k], 8, Bold);
  }
}

// The texts drawn from log entry `from` on as one fraction read "(a × b)/(c ÷ d)", each a power
// written with its index raised: a bar the page draws under a numerator set from its left end is
// no fraction the reading finds itself, and its two rows were read as two lines.
void markPowersFraction(std::size_t from, const QString (&bases)[4], const QString (&indices)[4]) {
  if (!OutputBox) return;
  QString power[4];
  for (int k = 0; k < 4; ++k) power[k] = bases[k] + ShiftedText(indices[k], true);
  MarkPiece(
      *OutputBox, from,
      OneTerm(power[0] + Times() + power[1]) + QLatin1Char('/') + OneTerm(power[2] + DividedBy() + power[3]));
}

// n1 x n2 over n3 / n4 from x0 (the over line from 200), each power in its number's colour.
void printProductOverQuotient(int16_t x0, const QString (&bases)[4], const QString (&indices)[4]) {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(x0, 40, bases[0], 12, 10, Bold);
  PrintText(PenXAfter(1), 38, indices[0], 12, 8, Bold);
  PrintText(PenXAfter(10), 40, MultiplySign(), 0, 10, Bold);
  PrintText(PenXAfter(10), 40, bases[1], 9, 10, Bold);
  PrintText(PenXAfter(1), 38, indices[1], 9, 8, Bold);
  const int16_t numeratorEnd = PenXAfter();
  PrintText(200, 60, bases[2], 6, 10, Bold);
  PrintText(PenXAfter(1), 58, indices[2], 6, 8, Bold);
  PrintText(PenXAfter(10), 60, DivideSign(), 0, 10, Bold);
  PrintText(PenXAfter(10), 60, bases[3], 2, 10, Bold);
  PrintText(PenXAfter(1), 58, indices[3], 2, 8, Bold);
  const int16_t barEnd = std::max(numeratorEnd, PenXAfter());
  DrawLine(0, 200, 58, 0, static_cast<double>(barEnd - 200), 0, 0, BoxKind::Line);
  markPowersFraction(from, bases, indices);
}

// Why the quotient has no value, where a 0 stands under a division (empty where none does).
QString zeroDivisorReason(const double (&bases)[4], const int16_t (&indices)[4],
                          const std::optional<double> (&powers)[4]) {
  for (int k = 0; k < 4; ++k)
    if (bases[k] == 0 && indices[k] < 0)
      return QStringLiteral("n%1 is 0 to a negative power, 1 ").arg(k + 1) + DivideSign() +
             QStringLiteral(" 0");
  if (powers[3] && *powers[3] == 0) return QStringLiteral("n4 to its power is 0");
  if (powers[2] && *powers[2] == 0) return QStringLiteral("n3 ") + DivideSign() + QStringLiteral(" n4 is 0");
  return {};
}

// The rule under the divider: n1 to i1 times n2 to i2 over n3 to i3 divided by n4 to i4.
void printIndexProductRule() {
  // The numerator of the rule follows the zoom; the bar and the denominator stay.
  const int16_t top = toInt16(2.0 * Zoom + 270), raisedTop = toInt16(2.0 * Zoom + 265);
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  PrintText(50, top, QStringLiteral("n1"), 0, 10, Bold);
  PrintText(PenXAfter(1), raisedTop, QStringLiteral("i1"), 0, 8, Bold);
  PrintText(PenXAfter(5), top, MultiplySign() + QStringLiteral(" n2"), 0, 10, Bold);
  PrintText(PenXAfter(1), raisedTop, QStringLiteral("i2"), 0, 8, Bold);
  DrawLine(0, 50, 290, 0, 70, 0, 0, BoxKind::Line);
  PrintText(50, 295, QStringLiteral("n3"), 0, 10, Bold);
  PrintText(PenXAfter(1), 292, QStringLiteral("i3"), 0, 8, Bold);
  PrintText(PenXAfter(5), 295, DivideSign() + QStringLiteral(" n4"), 0, 10, Bold);
  PrintText(PenXAfter(1), 292, QStringLiteral("i4"), 0, 8, Bold);
  const QString names[] = {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                           QStringLiteral("n4")};
  const QString symbols[] = {QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"),
                             QStringLiteral("i4")};
  markPowersFraction(from, names, symbols);
}

}  // namespace

void PowersIndices::IndexNumberProductsPage() {
  setPageCaption(QStringLiteral("Multiplying and Dividing Standard Form or Index (SI) Numbers."));
  const double bases[] = {BaseN1, BaseN2, BaseN3, BaseN4};
  const int16_t indices[] = {Index1, Index2, Index3, Index4};
  const int32_t colours[] = {12, 9, 6, 2};
  QString a[4], t[4];
  std::optional<double> p[4];
  for (int k = 0; k < 4; ++k) {
    a[k] = PoweredText(TypedValueText(bases[k]));  // as the learner typed it, bracketed in standard form
    t[k] = ValueText(indices[k]);
    p[k] = Derive<double>([&] { return Power(bases[k], indices[k]); });
  }
  // Each evaluation row is one step: a power it cannot compute leaves the whole row out. A power
  // or product that is not whole is written with the digits the next row works with, so that the
  // next row follows from the figures written (6 to the -3 to 7 digits, 0.00462963, made 32768
  // over it 7077887.4, not the 7077888 written).
  // A row opens with "=" only where each figure in it is the value it stands for, and with "≈"
  // where one rounds it (6 to the -3 written 0.00462962962962963, 123.45 to the 4 written
  // 232254628.21).
  QString rowSign[2] = {QStringLiteral(" = "), QStringLiteral(" = ")};
  const auto written = [&](double value, int row) {
    const double v = checkedWithinSingle(value);
    const QString text = v == std::floor(v) || std::fabs(v) >= 1e7 ? ValueText(v) : PlainText(v);
    const QString sign = ResultSign(v, text);
    if (sign != QLatin1String(" = ")) rowSign[row] = sign;
    return text;
  };
  const std::optional<FractionTexts> powers = Derive<FractionTexts>([&] {
    const auto shown = [&](int k) { return written(Need(p[k]), 0); };
    // A divisor in standard form is bracketed: "÷ 1.00000003 × 10⁻¹⁵" reads as a division by
    // 1.00000003 and then a multiplication by 10⁻¹⁵.
    return FractionTexts{shown(0) + Times() + shown(1), shown(2) + DividedBy() + PoweredText(shown(3))};
  });
  const std::optional<FractionTexts> products = Derive<FractionTexts>([&] {
    return FractionTexts{written(Need(p[0]) * Need(p[1]), 1), written(checkedDiv(Need(p[2]), Need(p[3])), 1)};
  });
  const std::optional<double> result =
      Derive([&] { return checkedDiv(Need(p[0]) * Need(p[1]), checkedDiv(Need(p[2]), Need(p[3]))); });

  DrawDivider(240, 1);
  printFourNumbers(a, t, colours);
  printProductOverQuotient(Index3 < 0 && Index4 < 0 && Index1 >= 0 ? 210 : 200, a, t);

  // The evaluation starts below n4's row, so that n4's value does not read on into it.
  constexpr int16_t below = EvaluationTop - 100;
  if (powers)
    PrintFraction(180, 100 + below, 10, rowSign[0], 4, FlagFalse, powers->numerator, powers->denominator,
                  Bold);
  if (products)
    PrintFraction(180, 145 + below, 10, rowSign[1], 1, FlagFalse, products->numerator, products->denominator,
                  Bold);
  if (result) PrintText(180, 190 + below, ResultSign(*result) + ValueText(*result), 8, 10, Bold);
  // Where a 0 stands under a division the figures stop: the page says why in words.
  if (!result) {
    const QString zero = zeroDivisorReason(bases, indices, p);
    if (!zero.isEmpty())
      PrintText(180,
                static_cast<int16_t>((products ? 190
                                      : powers ? 145
                                               : 100) +
                                     below),
                zero + QStringLiteral(": ") + DivisionByZeroWords() + '.', 8, 10, Bold);
  }

  PrintText(20, 245, QStringLiteral("First calculate the value of each base to the power of the index."), 3,
            8, Bold);
  printIndexProductRule();
}

}  // namespace zv
