#include "topics/powers_rules/Roots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QRegularExpression>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Half a unit of the last digit a number text writes ("2.54": 0.005, "3.402823 × 10³⁸": 5 × 10³¹).
long double HalfUnitOf(const QString& text) {
  long long power = 0;
  const qsizetype at = PowerOfTenIn(text, &power);
  static const QRegularExpression number(QStringLiteral("(?:\\.(\\d+))?\\)?$"));
  const QRegularExpressionMatch m = number.match(at < 0 ? text : text.left(at));
  return 0.5L * std::pow(10.0L, static_cast<int>(power) - static_cast<int>(m.captured(1).size()));
}

// The root the check multiplies by itself (degree times): at eight decimals (1.59 x 1.59 is
// 2.5281, not 2.54), or where their power misses the number as written, with the fewest more
// digits that give it back (1.844674 × 10¹⁹ squared is 3.402822 × 10³⁸, not 3.402823 × 10³⁸), up to the
// root's fifteen.
QString CheckedRootText(double root, const QString& number, int degree = 2) {
  const long double target = ShownNumber(number), halfUnit = HalfUnitOf(number);
  QStringList candidates = {NumberText(root, FlagFalse)};
  for (int places = 9; places <= 15; ++places) candidates << TypedValueText(Round(root, places));
  for (int digits = 7; digits <= 15; ++digits) candidates << SignificantText(root, digits);
  for (const QString& text : candidates) {
    const long double shown = Val(text);
    if (std::fabs(std::pow(shown, static_cast<long double>(degree)) - target) <= halfUnit) return text;
  }
  return candidates.back();
}

// The product under the calculation's root and the sign before it: as the double writes it where
// that is exact (1 × 10²⁷), else its digits where they are few enough for the row
// (999999970000000.299999999), else the double's standard form after "≈".
std::pair<QString, QString> productFigure(const ExactDecimal& product) {
  const double shown = product.ToDouble();
  if (ExactDecimal::Of(shown) == product) return {QStringLiteral(" = "), TypedValueText(shown)};
  if (product.Digits().size() <= 30) return {QStringLiteral(" = "), ValueText(product)};
  return {QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' '), TypedValueText(shown)};
}

// The sign between a root's figure raised to `degree` and the number it is the root of: " = " only
// where the figure as written gives the number back exactly, worked in decimals (9999.99995 squared
// is 99999999.0000000025, which a double rounds to 99999999).
QString PowerSign(const QString& root, int degree, const ExactDecimal& number) {
  const ExactDecimal figure = ExactDecimal::Of(Val(root));
  ExactDecimal power = figure;
  for (int k = 1; k < degree; ++k) power = power * figure;
  return power == number ? QStringLiteral(" = ") : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
}

}  // namespace

Roots::Roots() : TopicWindow(QStringLiteral("Roots"), QStringLiteral("ROOTS"), Slot) {
  createInputs(4);
  createTriggers(3);
}

const SubTopicTable& Roots::SubTopics() const {
  using R = Roots;
  const QString decimal = QStringLiteral("Positive Decimal No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  static const SubTopicTable table = {{
      {tools | ToolCalculations, editor, {{"Number", &R::RootNumber, 2.54, decimal}}},
      {tools | ToolCalculations,
       editor,
       {
           {"Value a", &R::FactorA, 5, decimal},
           {"Value b", &R::FactorB, 2.3, decimal},
           {"Value c", &R::FactorC, 9.4, decimal},
       }},
      {tools, editor, {{"Number", &R::RootNumber, 2.54, QStringLiteral("Cubed."), LabelForm::Unit}}},
  }};
  return table;
}

void Roots::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      SquareRootsPage();
      break;
    case 1:
      SquareRootOfProductPage();
      break;
    case 2:
      CubeRootsPage();
      break;
    default:
      break;
  }
}

void Roots::SquareRootsPage() {
  setPageCaption(QStringLiteral("Square Roots."));
  Calcbox->setHeightPx(148);
  const QString s = TypedValueText(RootNumber);
  const std::optional<double> root = Derive([&] { return std::sqrt(static_cast<double>(RootNumber)); });

  DrawDivider(50, 6);
  DrawDivider(220, 6);
  PrintText(120, 70, QStringLiteral("Number ...  ") + s, 2, 10, Bold);
  // The root says what it is, set left of its "=" so that the "=" keeps its place: read after
  // "Number ...  2.54", a bare "= \u221A2.54" equated the number with its root.
  const int named =
      SubSupWidth(QStringLiteral("Square root ="), 10, Bold) - SubSupWidth(QStringLiteral("="), 10, Bold);
  PrintRoot(static_cast<int16_t>(120 - named), 110, 10, QStringLiteral("Square root"), 5, FlagTrue, s, Bold);
  // "≈" where the seven digits written round the root.
  if (root)
    PrintText(
        120, 160,
        QStringLiteral("Square root") + ResultSign(*root, SingleSignedText(*root)) + SingleSignedText(*root),
        12, 10, Bold);
  PrintRoot(20, 275, 10, QStringLiteral("N"), 9, FlagTrue, QStringLiteral("n"), Bold);
  PrintText(PenXAfter(10), 275, QStringLiteral("when N") + SquaredSign() + QStringLiteral(" = n"), 9, 10,
            Bold);
  ExampleHeading(425, 240, QStringLiteral("Example."));
  // √27 is 5.19615...: the example's three decimals round it.
  PrintRoot(425, 260, 8, QStringLiteral("5.196 ") + AboutEqualSign() + QLatin1Char(' '), 8, FlagFalse,
            QStringLiteral("27"), Regular);
  ExampleHeading(425, 285, QStringLiteral("Equation Editor."));
  ExampleLine(425, 305, QStringLiteral("Sqr(27)"));

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("Check."));
  if (root) {
    // The root's figure squared gives the number back exactly, or only rounds to it.
    const QString f = CheckedRootText(*root, s);
    CalcLine(10, 50, f + Times() + f + PowerSign(f, 2, ExactDecimal::Of(RootNumber)) + s);
  }
}

void Roots::SquareRootOfProductPage() {
  setPageCaption(QStringLiteral("Square Root of a Product."));
  Calcbox->setHeightPx(148);
  const QString fa = TypedValueText(FactorA), fb = TypedValueText(FactorB), fc = TypedValueText(FactorC);
  const QString product = fa + Times() + fb + Times() + fc;
  // The product worked exactly from the typed factors and written with every decimal they give it
  // (99999.999 cubed is 999999970000000.299999999, past a double's digits), so that the root stands
  // for the figure written under it; its root in double precision.
  const std::optional<ExactDecimal> p = Derive<ExactDecimal>([&] {
    checkedResult(static_cast<double>(FactorA) * FactorB * FactorC);
    return ExactDecimal::Of(FactorA) * ExactDecimal::Of(FactorB) * ExactDecimal::Of(FactorC);
  });
  const std::optional<double> r =
      Derive([&] { return std::sqrt(checkedResult(static_cast<double>(FactorA) * FactorB * FactorC)); });
  const QString m = Times();

  DrawDivider(50, 3);
  DrawDivider(220, 3);
  // The values 100 apart from x 100; closer, then from further left, where long values would
  // pass the page.
  const QString values[] = {QStringLiteral("a = ") + fa, QStringLiteral("b = ") + fb,
                            QStringLiteral("c = ") + fc};
  int valuesWidth = 0;
  for (const QString& value : values) valuesWidth += SubSupWidth(value, 10, Bold);
  const double gap = std::clamp((PageRight() - 100 - valuesWidth) / 2, 20.0, 100.0);
  const auto valuesX = static_cast<int16_t>(std::clamp(PageRight() - valuesWidth - 2 * gap, 20.0, 100.0));
  PrintText(valuesX, 30, values[0], 9, 10, Bold);
  PrintText(PenXAfter(gap), 30, values[1], 2, 10, Bold);
  PrintText(PenXAfter(gap), 30, values[2], 12, 10, Bold);
  // The row of roots starts left of 120 (to 20), then steps down a size (to 6), to end on the page.
  const auto rowWidth = [&](int16_t size) {
    return 30 + 8 * size + SubSupWidth(product, size, Bold) + SubSupWidth(fa, size, Bold) +
           SubSupWidth(fb, size, Bold) + SubSupWidth(fc, size, Bold) +
           SubSupWidth(QStringLiteral("="), size, Bold) + 2 * SubSupWidth(QStringLiteral("x"), size, Bold) +
           40;
  };
  const int16_t size = FittingSize(rowWidth, PageRight() - 20, 10, 6);
  const auto rowX = static_cast<int16_t>(std::clamp<double>(PageRight() - rowWidth(size), 20, 120));
  PrintRoot(rowX, 115, size, QString(), 5, 0, product, Bold);
  PrintRoot(PenXAfter(10), 115, size, QString(), 4, FlagTrue, fa, Bold);
  PrintRoot(PenXAfter(10), 115, size, m, 2, 0, fb, Bold);
  PrintRoot(PenXAfter(10), 115, size, m, 12, 0, fc, Bold);
  // "=" only where the root's figure squared is the product (99999999 cubed has no whole root).
  const auto rootText = [&](double root) {
    return (p ? PowerSign(ValueText(root), 2, *p) : ResultSign(root)) + ValueText(root);
  };
  if (r) PrintText(150, 145, rootText(*r), 1, 10, Bold);
  PrintRoot(
      20, 275, 10, QString(), 6, 0,
      QStringLiteral(" a ") + MultiplySign() + QStringLiteral(" b ") + MultiplySign() + QStringLiteral(" c"),
      Bold);
  PrintRoot(PenXAfter(10), 275, 10, QString(), 6, FlagTrue, QStringLiteral("a"), Bold);
  PrintRoot(PenXAfter(10), 275, 10, m, 6, 0, QStringLiteral("b"), Bold);
  PrintRoot(PenXAfter(10), 275, 10, m, 6, 0, QStringLiteral("c"), Bold);
  ExampleColumn(425, 240, {QStringLiteral("a = 25 : b = 12 : c = 56")}, 285,
                {QStringLiteral("Sqr(a)") + m + QStringLiteral("Sqr(b)") + m + QStringLiteral("Sqr(c)")});

  beginCalcPage();
  PrintRoot(10, 25, 8, QString(), 9, 0, product, Regular);
  // The row the product's root stands on: this one, or where it would pass the page, the next.
  int16_t row = 25;
  if (p) {
    const auto [sign, figure] = productFigure(*p);
    auto x = PenXAfter(5);
    if (!FitsOnRow(sign + QStringLiteral("  ") + figure + QStringLiteral("  "), 8, Regular, x)) {
      x = 10;
      row = 55;
    }
    const bool exact = sign == QStringLiteral(" = ");
    PrintRoot(x, row, 8, exact ? QString() : sign, 9, exact ? FlagTrue : FlagFalse, figure, Regular);
  }
  if (r) {
    // A long product leaves its root no room on the row: it goes on below.
    const QString root = rootText(*r);
    if (FitsOnRow(root, 8, Regular, PenXAfter(10)))
      CalcLine(PenXAfter(10), row, root);
    else
      CalcLine(10, static_cast<int16_t>(row + 30), root);
  }
}

void Roots::CubeRootsPage() {
  setPageCaption(QStringLiteral("Cube Roots."));
  const QString fN = TypedValueText(RootNumber);
  const QString volume = TypedVolumeText(RootNumber);
  ShowInLabel(InputLabel(0), volume);
  const std::optional<double> r = Derive([&] { return std::cbrt(RootNumber); });
  // Whether the root is a decimal: a figure whose cube is the number. Any other root is only
  // rounded by its length, even where the double reads back the same (999999999999999cm\u00B3 has
  // a side of 999.9999999999997m, which a double's "1000m" does not state).
  bool decimalRoot = false;

  PrintText(280, 15, QStringLiteral("Cube number = ") + fN + QStringLiteral("cm") + CubedSign(), 9, 10, Bold);
  // The working says what it works out, "Side" set left of its "=" so that the roots stand one
  // under the other: read after "Side \u2248 2.31cm", a bare "= \u221B12.345" would equate the two.
  const int sideWidth =
      SubSupWidth(QStringLiteral("Side ="), 10, Bold) - SubSupWidth(QStringLiteral("="), 10, Bold);
  PrintRoot(static_cast<int16_t>(300 - sideWidth), 110, 10, QStringLiteral("Side"), 2, FlagTrue, fN, Bold);
  PrintText(311, 102, QStringLiteral("3"), 2, 8, Bold);
  if (r) {
    // The root with the digits whose cube gives back the number (1.36 cubed is 2.515, not 2.54).
    const QString fr = CheckedRootText(*r, fN, 3), product = fr + Times() + fr + Times() + fr;
    // A product of long roots in smaller steps, to end within the page.
    const int16_t size = FittingSize(product, PageRight() - 335, 10, 6, Bold);
    // "≈" where the root's figure cubed only rounds to the number (2.31116187 cubed is
    // 12.3449999...), "=" where it gives it back (3 × 3 × 3).
    const QString sign = PowerSign(fr, 3, ExactDecimal::Of(RootNumber));
    const bool exact = sign == QStringLiteral(" = ");
    decimalRoot = exact;
    PrintRoot(300, 160, size, exact ? QString() : sign, 6, exact ? FlagTrue : FlagFalse, product, Bold);
    // The index over the root's tick, which a smaller root sets lower.
    PrintText(311, static_cast<int16_t>(162 - size), QStringLiteral("3"), 6, 8, Bold);
  }
  const QString side = r ? LengthText(*r) : QString();
  // A cube of no volume has sides of 0: a point, which the page says, where it drew a whole cube
  // marked "0cm".
  if (RootNumber == 0)
    PrintNoFigure(150, 75, QStringLiteral("cube"));
  else
    drawCube(side);
  // "≈" where the length written rounds the root.
  if (r)
    PrintText(280, 35,
              QStringLiteral("Side") +
                  (decimalRoot ? UnitResult(LengthText, *r) : UnitResult(LengthText, Irrational{*r})),
              12, 10, Bold);

  ExampleHeading(120, 210, QStringLiteral("Example."));
  PrintRoot(120, 240, 8, QString(), 8, FlagTrue, QStringLiteral("64"), Regular);
  PrintText(129, 232, QStringLiteral("3"), 8, 8, Regular);
  PrintRoot(
      120, 270, 8, QString(), 8, FlagTrue,
      QStringLiteral("4 ") + MultiplySign() + QStringLiteral(" 4 ") + MultiplySign() + QStringLiteral(" 4"),
      Regular);
  PrintText(130, 262, QStringLiteral("3"), 8, 7, Regular);
  ExampleLine(120, 295, QStringLiteral(" = 4"));
  ExampleHeading(535, 265, QStringLiteral("Equation Editor."));
  ExampleLine(535, 285, QStringLiteral("64 ^(1 / 3)"));
}

void Roots::drawCube(const QString& side) {
  // Side 100, front face's top-left at (100, 70), receding edges a third of the side; vertical
  // lengths divided by ScaleY so that the primitives scale them back to true lengths.
  constexpr double L = 100.0, D = L / 3.0;
  const double height = L / ScaleY, rise = -D / ScaleY;
  // The cube and its marks move right, whole, where the height's label would start past the
  // page's left edge.
  const int16_t width = side.isEmpty() ? 0 : SubSupWidth(side, 8, Regular);
  const auto shift = static_cast<int16_t>(std::max(0, width - 91));
  OriginX = static_cast<int16_t>(OriginX + shift);
  DrawLine(0, 100, 70, 0, L, height, 0, BoxKind::Outline);
  DrawLine(0, 100, 70, 0, D, rise, 0, BoxKind::Line);
  DrawLine(-2, 0, 0, 0, L, 0, 0, BoxKind::Line);
  DrawLine(-2, 0, 0, 0, 0, height, 0, BoxKind::Line);
  DrawLine(0, 200, 70, 0, D, rise, 0, BoxKind::Line);
  DrawLine(0, 200, 70 + height, 0, D, rise, 0, BoxKind::Line);
  if (side.isEmpty()) {
    OriginX = static_cast<int16_t>(OriginX - shift);
    return;
  }

  // The depth's label ends short of its arrows; the height's mark stands far enough left of the
  // front face that its label, centred on it, clears the face.
  PrintTextRight(112, 42, side, 12, 8, Regular);
  DrawHeightMark(static_cast<float>(95 - width / 2.0), 154, 40 / ScaleY, 12, -1, side, FlagTrue, FlagTrue);
  DrawWidthMark(138, 30, 45, 12, MarkLabel{side, MarkAside::Above}, FlagTrue, FlagTrue);
  DrawVector(0, 92, 68, 20, 45, 12, 0);
  DrawWedge(92, 68, 15, 12, 7);
  DrawVector(0, 116, 43, 15, 44, 12, 0);
  // The wedge at the pen, where the pen lies within the 16-bit range.
  const std::optional<int16_t> penX = Derive<int16_t>([] { return toInt16(OutputBox->currentX()); });
  const std::optional<int16_t> penY = Derive<int16_t>([] { return toInt16(OutputBox->currentY()); });
  if (penX && penY) DrawWedge(*penX, *penY, 205, 12, 7);
  OriginX = static_cast<int16_t>(OriginX - shift);
}

}  // namespace zv
