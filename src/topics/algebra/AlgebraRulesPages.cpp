#include "topics/algebra/AlgebraRulesPages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

std::array<std::optional<double>, 13> RuleResults(double a, double b) {
  std::array<std::optional<double>, 13> r;
  r[3] = Derive([&] { return a * 0.5; });
  r[4] = Derive([&] { return a * b; });
  r[5] = Derive([&] { return std::pow(a, 4.0); });
  r[6] = Derive([&] { return std::pow(a, 2.0); });
  r[7] = Derive([&] { return 4 * a * a; });
  r[8] = Derive([&] { return 3 * a * b * b; });
  r[9] = Derive([&] { return std::pow(a, 0.25); });  // NaN for a negative a: no value
  r[10] = Derive([&] { return 2 * a; });
  r[11] = Derive([&] { return 3 * a * a; });
  r[12] = Derive([&] { return 5 * a * b; });
  return r;
}

namespace {

// One of the twelve rules: where it stands, its text and its working with the values put in.
struct Rule {
  int16_t x, y;
  QString expression;  // the main text, after any pieces drawn before it
  QString working;     // empty: none
};

// The twelve rules for the value texts of a and b and the rules' results.
std::array<Rule, AlgebraRulesPages::RuleCount> RulesFor(
    const QString& typedA, const QString& typedB, const std::array<std::optional<double>, 13>& results) {
  // A value in standard form is bracketed as a factor: "2 × (1 × 10²⁰)", not "2 × 1 × 10²⁰".
  const QString ta = PoweredText(typedA), tb = PoweredText(typedB);
  const QString x = Times(), sq = SquaredSign();
  const QString ab = ta + x + tb;
  const QString squared = ta + sq;
  // " = " and the rule's value (" ≈ " where its two decimals round it), or in words why it has
  // none: the fourth root of a negative a is no real number, and another rule's value past the
  // single range is too large to write.
  const auto equalsResult = [&](int k) {
    if (results[k]) return ResultSign(*results[k]) + ValueText(*results[k]);
    return k == 9 ? QStringLiteral(": a is negative, and a negative number has no real fourth root.")
                  : QStringLiteral(", too large to write.");
  };
  return {{
      {20, 20, QStringLiteral("a = 1") + x + QStringLiteral("a = 1a"), QStringLiteral(" = 1") + x + ta},
      {20, 40, QStringLiteral("-a = -1") + x + QStringLiteral("a = -1a"), QStringLiteral(" = -1") + x + ta},
      {20, 65, QStringLiteral("= a") + DividedBy() + QStringLiteral("2 = 0.5") + x + QStringLiteral("a"),
       QStringLiteral(" = 0.5") + x + ta + equalsResult(3)},
      {20, 90, QStringLiteral("ab = a") + x + QStringLiteral("b"),
       QStringLiteral(" = ") + ab + equalsResult(4)},
      {20, 110,
       QStringLiteral("= a") + x + QStringLiteral("a") + x + QStringLiteral("a") + x + QStringLiteral("a"),
       QStringLiteral(" = ") + ta + x + ta + x + ta + x + ta + equalsResult(5)},
      {20, 130, QStringLiteral("a") + sq + QStringLiteral(" = a") + x + QStringLiteral("a"),
       QStringLiteral(" = ") + ta + x + ta + equalsResult(6)},
      {20, 150,
       QStringLiteral("(2a)") + sq + QStringLiteral(" = 2a") + x + QStringLiteral("2a = 2") + x +
           QStringLiteral("2") + x + QStringLiteral("a") + x + QStringLiteral("a"),
       QStringLiteral(" = 2") + x + QStringLiteral("2") + x + ta + x + ta + equalsResult(7)},
      {20, 170,
       QStringLiteral("3ab") + sq + QStringLiteral(" = 3") + x + QStringLiteral("ab") + sq +
           QStringLiteral(" = ab") + sq + QStringLiteral(" + ab") + sq + QStringLiteral(" + ab") + sq +
           QStringLiteral(" = 3") + x + QStringLiteral("a") + x + QStringLiteral("b") + x +
           QStringLiteral("b"),
       QStringLiteral(" = 3") + x + ta + x + tb + x + tb + equalsResult(8)},
      {20, 195, QString(), equalsResult(9)},
      {10, 220, QStringLiteral("2a = 2") + x + QStringLiteral("a = a + a"),
       QStringLiteral(" = 2") + x + ta + QStringLiteral(" = ") + ta + QStringLiteral(" + ") + ta +
           equalsResult(10)},
      {10, 240,
       QStringLiteral("3a") + sq + QStringLiteral(" = 3") + x + QStringLiteral("a") + sq +
           QStringLiteral(" = 3") + x + QStringLiteral("a") + x + QStringLiteral("a = a") + sq +
           QStringLiteral(" + a") + sq + QStringLiteral(" + a") + sq,
       QStringLiteral("= ") + squared + QStringLiteral(" + ") + squared + QStringLiteral(" + ") + squared +
           equalsResult(11)},
      {10, 260,
       QStringLiteral("5ab = 5") + x + QStringLiteral("a") + x + QStringLiteral("b = ab + ab + ab + ab + ab"),
       QStringLiteral(" = ") + ab + QStringLiteral(" + ") + ab + QStringLiteral(" + ") + ab +
           QStringLiteral(" + ") + ab + QStringLiteral(" + ") + ab + equalsResult(12)},
  }};
}

// A rule's working from (x, y), a size smaller where that keeps it on the page; longer still, it
// goes on in rows under it from `rowsX` (each row measured from there).
void PrintWorkingWithinPage(int16_t x, int16_t rowsX, int16_t y, const QString& working) {
  const int16_t size = FittingSize(working, PageRight() - x, 8, 7);
  if (FitsOnRow(working, size, Regular, x)) {
    PrintText(x, y, working, 12, size, Regular);
    return;
  }
  const QStringList rows = CalcRowsWithinPage(std::max(x, rowsX), working);
  for (qsizetype i = 0; i < rows.size(); ++i)
    PrintText(i == 0 ? x : rowsX, static_cast<int16_t>(y + 11 * i), rows[i], 12, 8, Regular);
}

// Rule k: its number, its pieces and main text, and with `working` its working after it; `ta` is
// a as typed and `tNegative` -a (rule 2's value: "0" for a of 0, "7" for -7, not "-0" or "-(-7)").
void drawRule(int k, const Rule& rule, const QString& ta, const QString& tNegative, bool working) {
  PrintText(rule.x, rule.y, ValueText(k) + QStringLiteral(".)"), 9, 10, Bold);
  int16_t workingGap = 10;
  switch (k) {
    case 3:
      PrintFraction(PenXAfter(1), rule.y, 10, QString(), 5, 0, QStringLiteral("a"), QStringLiteral("2"),
                    Bold);
      break;
    case 5: {
      // The small 4 level with the top of the a is its power: read "a⁴", not "a4".
      const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
      PrintText(PenXAfter(10), rule.y, QStringLiteral("a"), 5, 10, Bold);
      PrintText(PenXAfter(1), rule.y, QStringLiteral("4"), 5, 8, Regular);
      if (OutputBox)
        MarkPiece(*OutputBox, from, QStringLiteral("a") + ShiftedText(QStringLiteral("4"), true));
      break;
    }
    case 9:
      // a to the power a quarter is the fourth root of a, the index over the root sign's stroke.
      PrintText(PenXAfter(10), 195, QStringLiteral("a"), 5, 10, Bold);
      PrintText(PenXAfter(1), 191, OneQuarterSign(), 5, 8, Regular);
      PrintText(PenXAfter(10), 195, QStringLiteral(" = "), 5, 8, Bold);
      PrintText(PenXAfter(5), 188, QStringLiteral("4"), 5, 8, Regular);
      PrintRoot(PenXAfter(-10), 195, 10, QString(), 5, 0, QStringLiteral("a"), Bold);
      workingGap = 15;
      break;
    default:
      break;
  }
  if (!rule.expression.isEmpty()) PrintText(PenXAfter(10), rule.y, rule.expression, 5, 10, Bold);
  if (!working) return;
  if (k == 12) {
    // Under its rule; its further rows clear of the definitions left of them.
    PrintWorkingWithinPage(270, 320, 275, rule.working);
    return;
  }
  const int16_t x = PenXAfter(workingGap);
  PrintWorkingWithinPage(x, x, rule.y, rule.working);
  if (k == 1) PrintText(PenXAfter(10), rule.y, QStringLiteral(" = ") + ta, 12, 8, Regular);
  if (k == 2) PrintText(PenXAfter(10), rule.y, QStringLiteral(" = ") + tNegative, 12, 8, Regular);
}

}  // namespace

SubTopicRow AlgebraRulesPages::RulesRow(InputField a, InputField b, const QString& editor, InputLimit limit) {
  const QString key = QStringLiteral("Decimal No.");
  return {ToolPrint | ToolCopy | ToolNotes | ToolCalculations,
          {QStringLiteral("Next Example"), editor},
          {{QStringLiteral("Variable a"), a, 1.3, key, LabelForm::Value, limit},
           {QStringLiteral("Variable b"), b, 2.8, key, LabelForm::Value, limit}}};
}

int16_t AlgebraRulesPages::NextRule(int32_t lastRuleShown) {
  return static_cast<int16_t>(lastRuleShown + 1 >= RuleCount ? 0 : lastRuleShown + 1);
}

void AlgebraRulesPages::AlgebraRulesPage(double a, double b, int32_t lastRuleShown, bool working) {
  setPageCaption(QStringLiteral("Algebra Rules."));
  PrintParagraph(20, 278, 12,
                 {QStringLiteral("Numbers are constants or fixed amounts."),
                  QStringLiteral("Letters or alpha characters represent variables."),
                  QStringLiteral("Substitution is replacing variables with values.")},
                 6, 8, Regular);
  const QString ta = TypedValueText(a), tb = TypedValueText(b);
  // -a is a with its sign turned, as exact as a: "-1.30" for a positive a, else its own text ("0",
  // "7"; 0 - a keeps -0 from a of 0).
  const QString tNegative = a > 0 ? QStringLiteral("-") + ta : TypedValueText(0.0 - a);
  // The values stand at 550, or further left where a long one would pass the page's edge.
  const QString va = QStringLiteral("Variable a = ") + ta, vb = QStringLiteral("Variable b = ") + tb;
  const double widest = std::max(SubSupWidth(va, 8, Bold), SubSupWidth(vb, 8, Bold));
  const auto valuesX = static_cast<int16_t>(std::min(550.0, PageRight() - widest));
  // Between the rules' rows, not on them: a row reads on as one line ("-a = -1 × 1.30 = -1.30
  // Variable b = 2.80").
  PrintText(valuesX, 10, va, 2, 8, Bold);
  PrintText(valuesX, 30, vb, 1, 8, Bold);

  const std::array<std::optional<double>, 13> results = RuleResults(a, b);
  const std::array<Rule, RuleCount> rules = RulesFor(ta, tb, results);

  // Each rule is read as one line, its working after it however many rows that takes, never with a
  // row of another rule or a note level with one of its rows (rule 8's "≈ 3 × 10³³" beside rule 9).
  for (int k = 1; k <= RuleCount && k - 1 <= lastRuleShown; ++k)
    DrawReadLine([&] { drawRule(k, rules[k - 1], ta, tNegative, working); });
}

}  // namespace zv
