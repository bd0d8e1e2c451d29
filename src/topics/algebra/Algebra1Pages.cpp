/*
 * Draws a formula transposition page and four term-collecting pages from the typed variables, and
 * supplies the input rows that go with them. The formula page lays out its own steps and leaves
 * its calculations to drawFormulaCalculations, while the four terms pages fill a TermsPage with
 * texts and colours that drawTermsPage puts in place. Results are worked in ExactDecimal rather
 * than in doubles, so that the figures written agree with each other. A page draws its main part
 * first, then calls beginCalcPage and draws the calculations. Many positions come from PenXAfter,
 * which depends on the text printed just before, so the print calls cannot be reordered freely.
 */
#include "topics/algebra/Algebra1Pages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/CalcForm.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// A grey line of the lower example section: size 8, not bold, underlined for a heading.
void Grey(int16_t x, int16_t y, const QString& text, int16_t lineMode = LinePlain) {
  PrintText(x, y, text, 8, 8, Regular, lineMode);
}

// A formula step's number, "n).", at the left of its line at `top`.
void formulaStep(int n, int16_t top) {
  // The number is size 8 beside size 10 formulas, so it starts 2 lower than the line it belongs
  // to.
  PrintText(50, static_cast<int16_t>(top + 2), ValueText(n) + QStringLiteral(")."), 8, 8, Regular);
}

// The values in a row from x 275, a size smaller where long typed values would pass the page.
void valuesRow(int16_t y, const std::vector<std::pair<QString, int32_t>>& values) {
  // Total width of the row at a given size: the texts plus a gap of 20 between neighbours, so
  // three values add 40. The 20 must stay equal to the one given to PenXAfter below, or the fitted
  // size no longer matches what is drawn.
  const auto width = [&values](int16_t size) {
    double w = 20.0 * static_cast<double>(values.size() - 1);
    for (const auto& value : values) w += SubSupWidth(value.first, size, Regular);
    return w;
  };
  const int16_t size = FittingSize(width, PageRight() - 275, 8, 5);
  // The first value stands at the fixed x and the others follow the pen. The row must hold at
  // least one value, since front() is read without a check.
  PrintText(275, y, values.front().first, values.front().second, size, Regular);
  for (std::size_t i = 1; i < values.size(); ++i)
    PrintText(PenXAfter(20), y, values[i].first, values[i].second, size, Regular);
}

// The area a × b with every figure it holds: the double's text where that is the product itself
// (no more places than the two sides' together), else the product's digits (9 ×
// 0.123456789012345 is 1.111111101111105, which "1.11111110111111" only rounds).
QString AreaFigure(double sideA, double sideB) {
  const ExactDecimal exact = ExactDecimal::Of(sideA) * ExactDecimal::Of(sideB);
  // Rounding to the two sides' places together drops the double's binary noise without losing a
  // digit of the product: 2.345 × 7.125 has 3 + 3 = 6 places and gives 16.708125. The cap of 15
  // keeps the rounding within what a double can carry.
  const QString shown =
      TypedValueText(Round(sideA * sideB, std::min(TypedPlaces(sideA) + TypedPlaces(sideB), 15)));
  // The sign tells whether the rounded text is the exact product. With any sign other than " = "
  // the text is dropped and the digits of the exact product are written instead.
  return ExactResultSign(exact, shown) == QStringLiteral(" = ") ? shown : ValueText(exact);
}

}  // namespace

// The layout is kept for the life of the window; drawTermsPage reads the height from it and
// drawFormulaCalculations the choice of strokes.
Algebra1Pages::Algebra1Pages(const QString& name, int16_t slot, Algebra1Layout layout)
    : TopicWindow(name, QStringLiteral("ALGEBRA 1"), slot), layout_(layout) {
  createInputs(4);
  createTriggers(3);
}

// Each row joins the tools, the editor entry and the inputs of one page, and the inputs are just
// the variables that page reads: the subtraction page works on b alone, addition and subtraction
// on a alone. A page that starts to use another variable needs it added to its row here. The
// numbers 9 and 6 are the same as the initial values of the fields a and b.
std::vector<SubTopicRow> Algebra1Pages::FormulaAndTermsRows() {
  using A = Algebra1Pages;
  const QString decimal = QStringLiteral("Decimal No."), length = QStringLiteral("Length.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const InputRow variableA = {"Variable a", &A::a, 9, decimal}, variableB = {"Variable b", &A::b, 6, decimal};
  return {
      {tools,
       editor,
       {{"Side a", &A::a, 9, length, LabelForm::Length, AtMost(9)},
        {"Side b", &A::b, 6, length, LabelForm::Length, AtMost(9)}}},
      {tools, editor, {variableA, variableB}},
      {tools, editor, {variableB}},
      {tools, editor, {variableA}},
      {tools, editor, {variableA, variableB}},
  };
}

// --- Formula transformation ---

void Algebra1Pages::FormulaTransformationPage() {
  // Set before the two forms below, because they take their captions from caption().
  setPageCaption(QStringLiteral("Formula Transformation."));
  Form<CalcForm>().setCaption(caption());
  Form<Theory>().setCaption(caption());
  Calcbox->setHeightPx(300);
  // Both sides are at most 9cm, so the area is at most 81cm and the texts stay in centimetres: the
  // sides as typed and the area exact, so that c = a × b holds for the three figures written
  // (2.345 and 7.125 read "16.71cm²", "2.35cm" and "7.13cm").
  const double sideA = a, sideB = b;
  const QString x = MultiplySign(), cm = QStringLiteral("cm");
  const QString areaLine = QStringLiteral("Area c = ") + AreaFigure(sideA, sideB) + cm + SquaredSign();
  const QString sideALine = QStringLiteral("Side a = ") + TypedValueText(sideA) + cm;
  const QString sideBLine = QStringLiteral("Side b = ") + TypedValueText(sideB) + cm;

  PrintText(270, 25,
            QStringLiteral("Area of rectangle c = length side a ") + x + QStringLiteral(" length side b"), 0,
            8, Bold);
  PrintText(20, 5, QStringLiteral("Example 1. Transpose the formula to make c the subject."), 1, 8, Bold);
  // A side of 0 cannot be divided by: the steps that divide by it say so in words, as the
  // calculation page does, instead of a formula the figures do not hold for.
  if (sideB == 0) {
    // A line down, clear of the formula at the right of the first.
    formulaStep(1, 60);
    PrintText(100, 60, DivisionByZeroWords(QStringLiteral("b")) + QLatin1Char('.'), 12, 10, Bold);
  } else {
    // Steps 1 to 3 stand 30 apart, at y 30, 60 and 90, and the formulas below use the same three
    // heights.
    for (int step = 1; step <= 3; ++step) formulaStep(step, static_cast<int16_t>(30 * step));
    PrintFraction(100, 30, 10, QStringLiteral("a"), 12, FlagTrue, QStringLiteral("c"), QStringLiteral("b"),
                  Bold);
    // Steps 2 and 3 show the same equation, a × b = c/b × b, in different colours: first as
    // multiplied out, then as the line where b cancels. The text already ends with the equals
    // sign, so the fraction is given 0 where the one in step 1 is given FlagTrue.
    for (const auto& [y, colour] : {std::pair<int16_t, int32_t>{60, 9}, {90, 2}}) {
      PrintText(100, y, QStringLiteral("a ") + x + QStringLiteral(" b = "), colour, 10, Bold);
      PrintFraction(PenXAfter(), y, 10, QString(), colour, 0, QStringLiteral("c"), QStringLiteral("b"), Bold);
      PrintText(PenXAfter(10), y, x + QStringLiteral(" b"), colour, 10, Bold);
    }
    PrintText(275, 60, QStringLiteral("Multiply L.H.S. and R.H.S. by b."), 0, 8, Regular);
    PrintText(275, 90, QStringLiteral("Cancel variables b on R.H.S."), 0, 8, Regular);
  }
  formulaStep(4, 120);
  formulaStep(5, 150);
  PrintText(100, 120, QStringLiteral("a ") + x + QStringLiteral(" b = c"), 5, 10, Bold);
  PrintText(275, 120, QStringLiteral("Rewrite with the subject on the L.H.S."), 0, 8, Regular);
  PrintText(100, 150, QStringLiteral("c = a ") + x + QStringLiteral(" b"), 1, 10, Bold);
  // The value of the formula's subject comes first and in the formula's own colour, 1 for c here
  // and 4 for b in the second example; the other two values follow in colour 8.
  valuesRow(150, {{areaLine, 1}, {sideALine, 8}, {sideBLine, 8}});
  DrawDivider(170, 2);

  PrintText(20, 175, QStringLiteral("Example 2. Now to make b the subject."), 4, 8, Bold);
  formulaStep(1, 210);
  formulaStep(2, 240);
  PrintText(100, 210, QStringLiteral("a ") + x + QStringLiteral(" b = c"), 5, 10, Bold);
  PrintText(275, 210, QStringLiteral("From line 4. above."), 0, 8, Regular);
  // When a is 0 the words take the place of step 2, and step 3 is dropped together with its
  // number, since it divides by a too.
  if (sideA == 0) {
    PrintText(100, 240, DivisionByZeroWords(QStringLiteral("a")) + QLatin1Char('.'), 3, 10, Bold);
  } else {
    formulaStep(3, 270);
    // The left side (a × b)/a is drawn first, and the right side c/a is then placed 10 after its
    // end. Swapping the two calls would break the placing.
    PrintFraction(92, 240, 10, QString(), 3, 0, QStringLiteral("a ") + x + QStringLiteral(" b"),
                  QStringLiteral("a"), Bold);
    PrintFraction(PenXAfter(10), 240, 10, QString(), 3, FlagTrue, QStringLiteral("c"), QStringLiteral("a"),
                  Bold);
    PrintText(275, 240, QStringLiteral("Divide L.H.S. and R.H.S. by a and cancel."), 0, 8, Regular);
    PrintFraction(100, 270, 10, QStringLiteral("b"), 4, FlagTrue, QStringLiteral("c"), QStringLiteral("a"),
                  Bold);
  }
  // Drawn in both cases, because the three values are known even when b cannot be worked out from
  // them.
  valuesRow(270, {{sideBLine, 4}, {areaLine, 8}, {sideALine, 8}});

  // The main page has to be finished by this point, as what follows belongs to the calculations
  // page.
  beginCalcPage();
  drawFormulaCalculations(sideA, sideB);
}

// Repeats the steps of both examples with the figures in place of the letters. With a = 9 and b =
// 6 the first group starts from 9 = 54/6 and ends at 54 = 9 × 6, and the second goes from 9 × 6 =
// 54 to 6 = 54/9. A side of 0 removes only the lines that divide by it.
void Algebra1Pages::drawFormulaCalculations(double sideA, double sideB) {
  const QString x = MultiplySign();
  // The sides as typed and their product exact (no more places than the two sides' together), so
  // that every line holds for the figures it writes.
  const QString sa = TypedValueText(sideA), sb = TypedValueText(sideB), sc = AreaFigure(sideA, sideB);
  const QString product = sa + Times() + sb;
  // The widths of the factors that the strokes cancel.
  const int16_t widthB = SubSupWidth(sb, 8, Regular), widthA = SubSupWidth(sa, 8, Regular);
  // A side of 0 cannot be divided by: the steps that divide by it say so in words instead of
  // giving "0 over 0" a value.
  const auto noQuotient = [](int16_t y, const QString& step, const QString& side) {
    PrintText(10, y, step + DivisionByZeroWords(side) + '.', 9, 8, Regular);
  };
  // A stroke rising 10 over a cancelled factor; the factor's text grows with the zoom.
  const auto stroke = [](double left, int16_t y, int16_t width) {
    // The left edge is converted to a 16-bit coordinate, and if that gives no value the stroke is
    // left out while the rest of the page is still drawn.
    const std::optional<int16_t> x0 = Derive<int16_t>([&] { return toInt16(left - Zoom); });
    if (x0) DrawLineXY(*x0, y, width, 10, 12);
  };
  if (sideB == 0) {
    noQuotient(30, QStringLiteral("1).  "), QStringLiteral("b"));
  } else {
    PrintFraction(10, 30, 8, QStringLiteral("1).  ") + sa, 9, FlagTrue, sc, sb, Regular);
    PrintText(10, 60, QStringLiteral("2).  ") + product + QStringLiteral(" = "), 9, 8, Regular);
    PrintFraction(PenXAfter(), 60, 8, QString(), 9, 0, sc, sb, Regular);
    PrintText(PenXAfter(10), 60, x + QStringLiteral(" ") + sb, 9, 8, Regular);
    PrintText(10, 90, QStringLiteral("3).  ") + product + QStringLiteral(" = "), 9, 8, Regular);
    const int16_t x1 = PenXAfter();
    // Passed in as the text style and changed by PrintFraction to the x where the fraction ends.
    // It has to be a variable for that reason, and from here on it is a position and no longer a
    // style.
    int16_t x2 = Regular;
    PrintFraction(x1, 90, 8, QString(), 9, 0, sc, sb, x2);
    PrintText(static_cast<int16_t>(x2 + 10), 90, x + QStringLiteral(" ") + sb, 9, 8, Regular);
    if (layout_.cancelStrokes) {
      // Crosses out the b under the fraction line. The fraction runs from x1 to x2 and the
      // denominator is centred in it, so half of the spare width is added to x1, then 5 more. With
      // x1 = 100, x2 = 140 and a text 10 wide this gives 15 + 100 + 5 = 120, from which the stroke
      // takes off Zoom.
      stroke((x2 - x1 - widthB) / 2.0 + x1 + 5, 109, widthB);
      // Crosses out the b after the fraction. That text starts at x2 + 10 with the multiplication
      // sign, so 21 passes the sign and reaches the figure.
      stroke(x2 + 21, 102, widthB);
    }
  }
  PrintText(10, 120, QStringLiteral("4).  ") + product + QStringLiteral(" = ") + sc, 9, 8, Regular);
  PrintText(10, 150, QStringLiteral("5).  ") + sc + QStringLiteral(" = ") + product, 9, 8, Regular);
  DrawLine(0, 10, 180, 0, 390, 0, 12, QString());
  PrintText(10, 190, QStringLiteral("1).  ") + product + QStringLiteral(" = ") + sc, 9, 8, Regular);
  if (sideA == 0) {
    noQuotient(220, QStringLiteral("2).  "), QStringLiteral("a"));
    // Nothing further can be drawn for a = 0, because the third line divides by a as well.
    return;
  }
  PrintFraction(10, 220, 8, QStringLiteral("2).  "), 9, 0, product, sa, Regular);
  int16_t x3 = Regular;
  PrintFraction(PenXAfter(10), 220, 8, QString(), 9, FlagTrue, sc, sa, x3);
  if (layout_.cancelStrokes) {
    // The numerator is the product text, which begins with side a, so this stroke starts at the
    // numerator's left edge.
    stroke(32, 224, widthA);
    // The a in the denominator is centred under the wider product: for a product 30 wide and an a
    // 6 wide the stroke starts at 32 + 12 = 44, and 15 lower than the one above.
    stroke(32 + (SubSupWidth(product, 8, Regular) - widthA) / 2.0, 239, widthA);
  }
  PrintFraction(10, 250, 8, QStringLiteral("3).   ") + sb, 9, FlagTrue, sc, sa, Regular);
}

// --- Addition and subtraction of terms ---

void Algebra1Pages::drawTermsPage(const TermsPage& page) {
  // Lays out whichever terms page it is given: heading and expression, worked lines, the grey
  // example section, then the calculations. The height comes from the layout, unlike the fixed 300
  // of the formula page. Anything a caller wants to add to the main page must be drawn before this
  // call, since it moves on to the calculations page by itself.
  Calcbox->setHeightPx(layout_.termsCalcHeight);
  DrawDivider(40, page.ruleColour);
  DrawDivider(210, page.ruleColour);
  // A page shows only the variables it works with. The places are fixed, so b stays at y 250 even
  // when a is not shown.
  if (page.showA)
    PrintText(350, 220, QStringLiteral("Variable a = ") + TypedValueText(a), page.valueColour, 10, Bold);
  if (page.showB)
    PrintText(350, 250, QStringLiteral("Variable b = ") + TypedValueText(b), page.valueColour, 10, Bold);
  PrintText(50, 60, QStringLiteral("Example."), 8, 8, page.boldHeading ? Bold : Regular);
  PrintText(135, 60, page.expression, page.expressionColour, 10, Bold);
  int16_t y = 90;
  // The lines go down in steps of 30 from y 90, so a fourth one, the result, lands at 180 and
  // stays clear of the divider at 210.
  for (const WorkedLine& line : page.steps) {
    PrintText(120, y, line.text, line.colour, 10, Bold);
    // The comment is placed from the pen, so it must be printed straight after its own line. An
    // empty comment is skipped, which lets a page place that comment itself.
    if (!line.comment.isEmpty()) PrintText(PenXAfter(line.gap), y, line.comment, 8, 7, Regular);
    y = static_cast<int16_t>(y + 30);
  }
  Grey(50, 220, QStringLiteral("Example."), LineUnderline);
  Grey(50, 240, page.example);
  Grey(150, 220, QStringLiteral("Equation Editor."), LineUnderline);
  for (int i = 0; i < page.editor.size(); ++i) Grey(150, static_cast<int16_t>(240 + 15 * i), page.editor[i]);

  beginCalcPage();
  for (int i = 0; i < page.calculations.size(); ++i) {
    // A line of long values in smaller steps, to end within the page.
    const QString& line = page.calculations[i];
    // The size is chosen for each line separately, so one long line does not shrink the others.
    const int16_t size = FittingSize(line, PageRight() - 10, 8, 6);
    PrintText(10, static_cast<int16_t>(25 + 25 * i), line, 9, size, Regular);
  }
}

// Collects 8a + b + 4b into 8a + 5b. With a = 9 and b = 6 the result is 72 + 30 = 102.
void Algebra1Pages::AdditionPage() {
  setPageCaption(QStringLiteral("Algebra Addition."));
  const QString x = MultiplySign(), ta = TypedValueText(a), tb = TypedValueText(b);
  const std::optional<QString> r =
      ExactValueLine(QStringLiteral(" = "), ExactDecimal::Whole(8) * ExactDecimal::Of(a) +
                                                ExactDecimal::Whole(5) * ExactDecimal::Of(b));
  // The values are matched to the members of TermsPage by position. Neighbouring colours or flags
  // put in the wrong order would still compile, so check any change against the struct.
  TermsPage page{12,
                 1,
                 true,
                 true,
                 true,
                 QStringLiteral("8a + b + 4b"),
                 5,
                 {{QStringLiteral(" = (8 ") + x + QStringLiteral(" a) + (1 ") + x +
                       QStringLiteral(" b) + (4 ") + x + QStringLiteral(" b)"),
                   2, QStringLiteral("Insert brackets and multiplication signs."), 20},
                  {QStringLiteral("= (8 ") + x + QStringLiteral(" a) + (1 + 4)b"), 4,
                   QStringLiteral("group constants leaving variable b outside the brackets."), 10},
                  {QStringLiteral("= 8a + 5b"), 6, QString(), 0}},
                 QStringLiteral("a = 7 : b = 3"),
                 {QStringLiteral("(8 ") + x + QStringLiteral(" a) + (1 ") + x + QStringLiteral(" b) + (4 ") +
                      x + QStringLiteral(" b)"),
                  QStringLiteral("(8 ") + x + QStringLiteral(" a) + (1 + 4) ") + x + QStringLiteral(" b"),
                  QStringLiteral("8 ") + x + QStringLiteral(" a + 5 ") + x + QStringLiteral(" b")},
                 {QStringLiteral(" = (8 ") + x + QStringLiteral(" ") + ta + QStringLiteral(") + (1 ") + x +
                      QStringLiteral(" ") + tb + QStringLiteral(") + (4 ") + x + QStringLiteral(" ") + tb +
                      QStringLiteral(")"),
                  QStringLiteral(" = (8 ") + x + QStringLiteral(" ") + ta + QStringLiteral(") + (1 + 4) ") +
                      x + QStringLiteral(" ") + tb,
                  QStringLiteral(" = 8 ") + x + QStringLiteral(" ") + ta + QStringLiteral(" + 5 ") + x +
                      QStringLiteral(" ") + tb}};
  // Without a result the page still shows its three worked lines, and the result is missing from
  // both the steps and the calculations, so the two stay in agreement.
  if (r) {
    page.steps.push_back({*r, 9, QString(), 0});
    page.calculations.append(*r);
  }
  // The third comment stands at a fixed place, in two lines.
  PrintParagraph(220, 149, 11,
                 {QStringLiteral("Carry out calculation as mixed variables"),
                  QStringLiteral("cannot be simplified further.")},
                 8, 7, Regular);
  drawTermsPage(page);
}

// Collects 7b - 9b into -2b, an example with a negative coefficient. With b = 6 that is 42 - 54 =
// -12, the same as -2 × 6.
void Algebra1Pages::SubtractionPage() {
  setPageCaption(QStringLiteral("Algebra Subtraction."));
  const QString x = MultiplySign(), tb = TypedValueText(b);
  // The page works 7b - 9b, its calculations page -2b: the same number, worked exactly (a double's
  // fifteen digits wrote -2 × 999999999999999 as "= (-2 × 10¹⁵)", which only rounds it).
  const std::optional<QString> r =
      ExactValueLine(QStringLiteral(" = "), ExactDecimal::Whole(-2) * ExactDecimal::Of(b));
  // The flag for a is false because the expression holds b alone.
  TermsPage page{9,
                 5,
                 false,
                 true,
                 true,
                 QStringLiteral("7b - 9b"),
                 12,
                 {{QStringLiteral(" = (7 ") + x + QStringLiteral(" b) - (9 ") + x + QStringLiteral(" b)"), 2,
                   QStringLiteral("Insert brackets and multiplication signs."), 40},
                  {QStringLiteral("= (7 - 9)b"), 4,
                   QStringLiteral("group constants leaving variable b outside the brackets."), 40},
                  {QStringLiteral("= -2b"), 6,
                   QStringLiteral("subtracting the constants results in a negative value."), 40}},
                 QStringLiteral("b = 12"),
                 {QStringLiteral("(7 ") + x + QStringLiteral(" b) - (9 ") + x + QStringLiteral(" b)"),
                  QStringLiteral("(7 - 9) ") + x + QStringLiteral(" b"),
                  QStringLiteral("-2 ") + x + QStringLiteral(" b")},
                 {QStringLiteral(" = (7 ") + x + QStringLiteral(" ") + tb + QStringLiteral(") - (9 ") + x +
                      QStringLiteral(" ") + tb + QStringLiteral(")"),
                  QStringLiteral(" = (7 - 9) ") + x + QStringLiteral(" ") + tb,
                  QStringLiteral(" = -2 ") + x + QStringLiteral(" ") + tb}};
  // The result line carries its own comment, so the remark about sign rules appears only when
  // there is a result to explain.
  if (r) page.steps.push_back({*r, 9, QStringLiteral("apply sign rules to multiplication."), 40});
  if (r) page.calculations.append(*r);
  drawTermsPage(page);
}

// Collects 8a + 3a - 4a into 7a. With a = 9 the terms are 72 + 27 - 36 = 63, which is also 7 × 9.
void Algebra1Pages::AdditionSubtractionPage() {
  setPageCaption(QStringLiteral("Algebra Addition and Subtraction."));
  const QString x = MultiplySign(), ta = TypedValueText(a);
  const std::optional<QString> r =
      ExactValueLine(QStringLiteral(" = "), ExactDecimal::Whole(7) * ExactDecimal::Of(a));
  TermsPage page{
      5,
      6,
      true,
      false,
      true,
      QStringLiteral("8a + 3a - 4a"),
      2,
      {{QStringLiteral(" = (8 ") + x + QStringLiteral(" a) + (3 ") + x + QStringLiteral(" a) - (4 ") + x +
            QStringLiteral(" a)"),
        12, QStringLiteral("Insert brackets and multiplication signs."), 20},
       {QStringLiteral(" = (8 + 3 - 4)a"), 4,
        QStringLiteral("group constants leaving variable a outside the brackets."), 40},
       {QStringLiteral(" = 7a"), 2, QStringLiteral("calculate constant values and remove brackets."), 40}},
      QStringLiteral("a = 7 "),
      {QStringLiteral("(8 ") + x + QStringLiteral(" a) + (3 ") + x + QStringLiteral(" a) - (4 ") + x +
           QStringLiteral(" a)"),
       QStringLiteral("(8 + 3 - 4) ") + x + QStringLiteral(" a"),
       QStringLiteral("7 ") + x + QStringLiteral(" a")},
      {QStringLiteral(" = (8 ") + x + QStringLiteral(" ") + ta + QStringLiteral(") + (3 ") + x +
           QStringLiteral(" ") + ta + QStringLiteral(") - (4 ") + x + QStringLiteral(" ") + ta +
           QStringLiteral(")"),
       QStringLiteral(" = (8 + 3 - 4) ") + x + QStringLiteral(" ") + ta,
       QStringLiteral("= 7 ") + x + QStringLiteral(" ") + ta}};
  if (r) {
    page.steps.push_back({*r, 9, QStringLiteral("apply sign rules to multiplication."), 40});
    page.calculations.append(*r);
  }
  drawTermsPage(page);
}

// Collects 7a - 2b + 4a into 11a - 2b, bringing together two terms in a that stand apart. With a =
// 9 and b = 6 it gives 99 - 12 = 87.
void Algebra1Pages::SubtractionAdditionPage() {
  setPageCaption(QStringLiteral("Algebra Subtraction and Addition."));
  const QString x = MultiplySign(), ta = TypedValueText(a), tb = TypedValueText(b);
  // Worked from the collected form, so the coefficients 11 and 2 must be kept in step with the
  // expression and the texts below, which are written out by hand.
  const std::optional<QString> r =
      ExactValueLine(QStringLiteral(" = "), ExactDecimal::Whole(11) * ExactDecimal::Of(a) -
                                                ExactDecimal::Whole(2) * ExactDecimal::Of(b));
  TermsPage page{
      2,
      12,
      true,
      true,
      false,
      QStringLiteral("7a - 2b + 4a"),
      4,
      {{QStringLiteral(" = (7 ") + x + QStringLiteral(" a) - (2 ") + x + QStringLiteral(" b) + (4 ") + x +
            QStringLiteral(" a)"),
        2, QStringLiteral("Insert brackets and multiplication signs."), 20},
       {QStringLiteral("= (7 + 4)a - 2b"), 1,
        QStringLiteral("group constants leaving variable a outside the brackets."), 40},
       {QStringLiteral("= 11a - 2b"), 9, QStringLiteral("add constant values and remove brackets."), 40}},
      QStringLiteral("a = 7 : b = 2 "),
      {QStringLiteral("(7 ") + x + QStringLiteral(" a) - (2 ") + x + QStringLiteral(" b) + (4 ") + x +
           QStringLiteral(" a)"),
       QStringLiteral("(7 + 4) ") + x + QStringLiteral(" a - 2 ") + x + QStringLiteral(" b"),
       QStringLiteral("11 ") + x + QStringLiteral(" a - 2 ") + x + QStringLiteral(" b")},
      {QStringLiteral(" = (7 ") + x + QStringLiteral(" ") + ta + QStringLiteral(") - (2 ") + x +
           QStringLiteral(" ") + tb + QStringLiteral(") + (4 ") + x + QStringLiteral(" ") + ta +
           QStringLiteral(")"),
       QStringLiteral("= (7 + 4) ") + x + QStringLiteral(" ") + ta + QStringLiteral(" - 2 ") + x +
           QStringLiteral(" ") + tb,
       QStringLiteral("= 11 ") + x + QStringLiteral(" ") + ta + QStringLiteral(" - 2 ") + x +
           QStringLiteral(" ") + tb}};
  if (r) {
    page.steps.push_back(
        {*r, 5, QStringLiteral("apply sign rules to multiplication before subtracting."), 40});
    page.calculations.append(*r);
  }
  drawTermsPage(page);
}

}  // namespace zv
