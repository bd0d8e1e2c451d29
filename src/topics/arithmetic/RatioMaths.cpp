/*
 * Draws two worked pages about a ratio a : b : c: one shows the parts as fractions of their sum,
 * the other divides a quantity in that ratio. SetUpSubTopic labels the input boxes, TakeInput
 * writes an entry back to the matching member, and WorkedExample picks the page that reads those
 * members. Both pages work from the same a, b and c, so a new part value affects either one. Each
 * page draws its diagram and explanation first, then calls beginCalcPage and writes the same sum
 * as numeric working. Arithmetic that can overflow or divide by zero runs inside Step, so the text
 * around it is still printed.
 */
#include "topics/arithmetic/RatioMaths.h"

#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/TopicLayout.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

const QString kPositiveInteger = QStringLiteral("Positive Integer No.");

// A value as the pages write it: two decimals, whole numbers without.
QString Shown(float value) { return NumberText(value, FlagTrue); }

}  // namespace

// Four inputs are needed because the division page takes Quantity as well as the three parts; the
// ratio page uses only the first three.
RatioMaths::RatioMaths() : TopicWindow(QStringLiteral("RatioMaths"), QStringLiteral("RATIO"), Slot) {
  createInputs(4);
  createTriggers(3);
}

// These defaults add up to 42 parts, so the division page opens with 500 / 42, about 11.9 for each
// part.
void RatioMaths::SetDefaults() {
  a = 25;
  b = 12;
  c = 5;
  Quantity = 500;
}

// The order of the setInputPair calls fixes which box holds which member, and TakeInput relies on
// the same order. LastInputIndex is the index of the last box filled, so it has to change with the
// number of pairs.
void RatioMaths::SetUpSubTopic(int32_t subTopic) {
  // Set ahead of the switch, so these flags and the button caption apply whatever the sub-topic.
  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = FlagTrue;
  GraphAvailable = FlagFalse;
  ShowTriggers(*this, true, false, false);
  Step([this] { Trigger(0).setText(QStringLiteral("Equation Editor")); });
  switch (subTopic) {
    case 0:
      setInputPair(0, QStringLiteral("Value a"), Shown(a));
      setInputPair(1, QStringLiteral("Value b"), Shown(b));
      setInputPair(2, QStringLiteral("Value c"), Shown(c));
      LastInputIndex = 2;
      break;
    case 1:
      // Quantity takes box 0 here, which moves a, b and c one box along from their places on the
      // ratio page.
      setInputPair(0, QStringLiteral("Quantity"), Shown(Quantity));
      setInputPair(1, QStringLiteral("Value a"), Shown(a));
      setInputPair(2, QStringLiteral("Value b"), Shown(b));
      setInputPair(3, QStringLiteral("Value c"), Shown(c));
      LastInputIndex = 3;
      break;
    default:
      break;
  }
}

// The arguments are ignored: every box of either sub-topic has the same input type.
QString RatioMaths::InputTypeFor(int32_t, int16_t) const { return kPositiveInteger; }

// Finds the member behind a box and stores the entry without its sign, so -25 is kept as 25. An
// index or sub-topic with no matching box changes nothing.
void RatioMaths::TakeInput(int32_t subTopic, int16_t index, double value) {
  float* target = nullptr;
  if (subTopic == 0) {
    float* const values[] = {&a, &b, &c};
    if (index >= 0 && index < 3) target = values[index];
  } else if (subTopic == 1) {
    // Must list the members in the order of the boxes set up for sub-topic 1: index 1 is a here,
    // but b in sub-topic 0.
    float* const values[] = {&Quantity, &a, &b, &c};
    if (index >= 0 && index < 4) target = values[index];
  }
  if (target == nullptr) return;
  StoreInput(*target, value);
  *target = std::fabs(*target);
}

// A sub-topic other than 0 or 1 draws nothing.
void RatioMaths::WorkedExample(int32_t subTopic) {
  if (subTopic == 0)
    RatioPage();
  else if (subTopic == 1)
    ProportionalDivisionPage();
}

void RatioMaths::RatioPage() {
  setPageCaption(QStringLiteral("Ratio."));
  Calcbox->setHeightPx(134);
  const QString ta = Shown(a), tb = Shown(b), tc = Shown(c);

  // The numbers 12, 13 and 2 stand for a, b and c again in the bar segments and width marks below,
  // so change them together.
  PrintText(40, 180, QStringLiteral("Part a. = ") + ta, 12, 10, 1);
  PrintText(40, 200, QStringLiteral("Part b. = ") + tb, 13, 10, 1);
  PrintText(40, 220, QStringLiteral("Part c. = ") + tc, 2, 10, 1);

  // A sum beyond the single range is skipped and leaves 0, as a failing statement does.
  float sum = 0;
  // The parts are added as doubles and narrowed once at the end, so only the final total has to
  // fit a single.
  Step([&] { sum = checkedSingle(static_cast<double>(a) + b + c); });
  PrintText(250, 15, QStringLiteral("a + b + c = ") + FormatValue(sum) + QStringLiteral(" parts"), 8, 10, 1);

  // The bar is 620 units long whatever the sum; with no parts at all it cannot be divided,
  // so the bar and its marks are left out.
  Step([&] {
    // With 25 : 12 : 5 the scale is 620 / 42, about 14.76 units a part, giving segments of about
    // 369, 177 and 74.
    const float barScale = checkedDivSingle(620.0f, std::fabs(sum));
    const float segA = barScale * a, segB = barScale * b, segC = barScale * c;
    // Centres the bar in a width of 700: a 620 unit bar starts at (700 - 620) / 2 = 40.
    const int16_t barLeft = toInt16((700.0 - static_cast<double>(segA + segB + segC)) / 2.0);

    DrawLine(0, barLeft, 100, 0, segA, 30, 12, QStringLiteral("BFS"));
    DrawLine(0, barLeft + segA, 100, 0, segB, 30, 13, QStringLiteral("BFS"));
    DrawLine(0, barLeft + segA + segB, 100, 0, segC, 30, 2, QStringLiteral("BFS"));

    // The mark for the whole bar is given half its length, so 310 must follow any change to 620.
    // The segment marks likewise get half a segment less 1, about 183.5 for a segment of 369.
    DrawWidthMark(barLeft, 147, 310, 0, SignedText(sum) + QStringLiteral(" parts"), FlagTrue, FlagTrue);
    DrawWidthMark(barLeft, 80, toInt16(segA / 2.0 - 1.0), 12, ta + QStringLiteral(" parts"), FlagTrue,
                  FlagTrue);
    DrawWidthMark(barLeft + segA, 80, toInt16(segB / 2.0 - 1.0), 13, tb + QStringLiteral(" parts"), FlagTrue,
                  FlagTrue);
    DrawWidthMark(barLeft + segA + segB, 80, toInt16(segC / 2.0 - 1.0), 2, tc + QStringLiteral(" parts"),
                  FlagTrue, FlagTrue);
  });

  PrintText(200, 180,
            QStringLiteral("Ratio  ") + ta + QStringLiteral(" : ") + tb + QStringLiteral(" : ") + tc, 1, 10,
            1);
  PrintText(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), 6, 10, 1);

  const QString whole = QStringLiteral("a + b + c");
  // Only the first fraction has a fixed x. The later pieces take theirs from PenXAfter, so they
  // must be printed from left to right in this order.
  PrintFraction(20, 285, 10, QString(), 6, 0, QStringLiteral("a"), whole, 1);
  PrintText(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, 1);
  PrintFraction(PenXAfter(10), 285, 10, QString(), 6, 0, QStringLiteral("b"), whole, 1);
  PrintText(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, 1);
  PrintFraction(PenXAfter(10), 285, 10, QString(), 6, 0, QStringLiteral("c"), whole, 1);

  PrintText(520, 190, QStringLiteral("Example."), 8, 8, 0, LineUnderline);
  PrintText(520, 210, QStringLiteral("a = 55 : b = 63 : c = 25"), 8, 8, 0);
  PrintText(520, 230, QStringLiteral("Equation Editor."), 8, 8, 0, LineUnderline);
  PrintText(520, 250, QStringLiteral("d = a + b + c"), 8, 8, 0);
  PrintText(520, 270, QStringLiteral("whole = a/d + b/d + c/d"), 8, 8, 0);

  // The main page has to be finished before this call; what follows is the numeric working, with
  // its own positions starting near the top left.
  beginCalcPage();
  // The total goes through FormatValue, as in the line above the bar, while the parts keep the
  // Shown form. The defaults give 25/42 + 12/42 + 5/42 = 1.
  const QString total = FormatValue(sum);
  PrintFraction(10, 20, 8, QString(), 9, 0, ta, total, 0);
  PrintText(PenXAfter(5), 20, QStringLiteral("+"), 9, 8, 0);
  PrintFraction(PenXAfter(1), 20, 8, QString(), 9, 0, tb, total, 0);
  PrintText(PenXAfter(5), 20, QStringLiteral("+"), 9, 8, 0);
  PrintFraction(PenXAfter(1), 20, 8, QString(), 9, 0, tc, total, 0);
  PrintText(PenXAfter(5), 20, QStringLiteral(" = 1"), 9, 8, 0);
}

// Works out the value of one part, multiplies it by each part to get the shares, then uses the
// shares for both the bars and the working.
void RatioMaths::ProportionalDivisionPage() {
  setPageCaption(QStringLiteral("Proportional Parts Quantity Division."));
  Calcbox->setHeightPx(167);
  const QString tq = Shown(Quantity), ta = Shown(a), tb = Shown(b), tc = Shown(c);

  PrintText(30, 25, QStringLiteral("Quantity. = ") + tq, 9, 10, 1);
  PrintText(30, 45, QStringLiteral("a. = ") + ta + QStringLiteral(" parts"), 12, 10, 1);
  PrintText(30, 65, QStringLiteral("b. = ") + tb + QStringLiteral(" parts"), 2, 10, 1);
  PrintText(30, 85, QStringLiteral("c. = ") + tc + QStringLiteral(" parts"), 5, 10, 1);

  float totalParts = 0;
  Step([&] { totalParts = checkedSingle(static_cast<double>(a) + b + c); });
  // With no parts the shares cannot be formed and stay 0.
  float shareA = 0, shareB = 0, shareC = 0;
  Step([&] {
    // Kept as a double so each share is rounded to a single only once. For 500 in 25 : 12 : 5 one
    // part is about 11.905, and the shares are about 297.62, 142.86 and 59.52. The division comes
    // first, so if it fails none of the shares is assigned.
    const double perPart = checkedDiv(Quantity, totalParts);
    shareA = checkedSingle(perPart * a);
    shareB = checkedSingle(perPart * b);
    shareC = checkedSingle(perPart * c);
  });
  // Formatted after the step, so shares that could not be formed are printed as zero. The bars
  // below use the unrounded values.
  const QString tA = Shown(shareA), tB = Shown(shareB), tC = Shown(shareC);

  // The bars always rise 200 units in all; with nothing to share they cannot be sized and
  // are left out.
  Step([&] {
    // Default shares total 500, so the scale is 200 / 500 = 0.4 and the bars are about 119, 57 and
    // 24 units high.
    const float heightScale =
        checkedDivSingle(200.0f, std::fabs(shareA) + std::fabs(shareB) + std::fabs(shareC));
    const float barA = shareA * heightScale, barB = shareB * heightScale, barC = shareC * heightScale;
    // The heights are negated because y grows downwards: the bars stand on y = 190 and rise from
    // it. Their left edges are 55 apart for a width of 50, which leaves a gap of 5.
    DrawLine(0, 245, 190, 0, 50, -barA, 12, QStringLiteral("BFS"));
    DrawLine(0, 300, 190, 0, 50, -barB, 2, QStringLiteral("BFS"));
    DrawLine(0, 355, 190, 0, 50, -barC, 5, QStringLiteral("BFS"));
  });

  // Each label starts 5 units inside its bar, so these x values depend on 245, 300 and 355 above.
  PrintText(250, 175, ta + QStringLiteral(" parts"), 11, 8, 0);
  PrintText(305, 175, tb + QStringLiteral(" parts"), 11, 8, 0);
  PrintText(360, 175, tc + QStringLiteral(" parts"), 11, 8, 0);

  PrintText(20, 240, QStringLiteral("To divide a quantity into given ratios."), 4, 8, 1);
  PrintText(20, 260, QStringLiteral("Total number of parts = a + b + c"), 4, 8, 1);

  const QString quantity = QStringLiteral("Quantity"), parts = QStringLiteral("Total parts");
  PrintFraction(20, 290, 8, QStringLiteral("a"), 4, FlagTrue, quantity, parts, 1);
  PrintText(PenXAfter(10), 290, QStringLiteral(" ") + MultiplySign() + QStringLiteral(" a"), 4, 8, 1);
  PrintFraction(PenXAfter(20), 290, 8, QStringLiteral("b"), 4, FlagTrue, quantity, parts, 1);
  PrintText(PenXAfter(8), 290, QStringLiteral(" ") + MultiplySign() + QStringLiteral(" b"), 4, 8, 1);
  PrintFraction(PenXAfter(20), 290, 8, QStringLiteral("c"), 4, FlagTrue, quantity, parts, 1);
  PrintText(PenXAfter(10), 290, QStringLiteral(" ") + MultiplySign() + QStringLiteral(" c"), 4, 10, 1);

  PrintText(500, 110, QStringLiteral("Example."), 8, 8, 0, LineUnderline);
  PrintText(500, 130, QStringLiteral("x = 125 : a = 6 : b = 12 : c = 8"), 8, 8, 0);
  PrintText(500, 150, QStringLiteral("Equation Editor."), 8, 8, 0, LineUnderline);
  PrintText(500, 170, QStringLiteral("d = a + b + c"), 8, 8, 0);
  PrintText(500, 190, QStringLiteral("y = x/d"), 8, 8, 0);
  PrintText(500, 210,
            QStringLiteral("total = y ") + MultiplySign() + QStringLiteral(" a + y ") + MultiplySign() +
                QStringLiteral(" b + y ") + MultiplySign() + QStringLiteral(" c"),
            8, 8, 0);

  beginCalcPage();
  const QString q = FormatValue(Quantity), tp = Shown(totalParts);
  struct Row {
    int16_t y;
    const char* prefix;
    QString part, share;
  };
  // One row for each part, 30 units apart, so the three workings share one layout. The first reads
  // a.) 500/42 times 25 = 297.62 with the defaults.
  const Row rows[] = {{20, "a.)", ta, tA}, {50, "b.)", tb, tB}, {80, "c.)", tc, tC}};
  for (const Row& row : rows) {
    PrintFraction(10, row.y, 8, QString::fromLatin1(row.prefix), 9, 0, q, tp, 0);
    PrintText(PenXAfter(10), row.y,
              QStringLiteral(" ") + MultiplySign() + QStringLiteral(" ") + row.part + QStringLiteral(" = ") +
                  row.share,
              9, 8, 0);
  }
  // The right-hand side is Quantity itself, not a sum of the printed shares, so rounding does not
  // alter it: 100 in 1 : 1 : 1 shows three shares of 33.33 and a total of 100.
  PrintText(10, 110,
            QStringLiteral("Total Quantity = ") + tA + QStringLiteral(" + ") + tB + QStringLiteral(" + ") +
                tC + QStringLiteral(" = ") + tq,
            9, 8, 0);
}

// Replaces all three theory texts for sub-topics 0 and 1; another index leaves them as they were.
void RatioMaths::FillTheory(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      TheoryText1 = QStringLiteral(
          "A ratio measures the relationship between the fractional parts of a whole: it is a way of "
          "comparing "
          "quantities. If every ingredient of a cake is doubled, the ingredients stay in the same ratio and "
          "the cake "
          "can be expected to weigh twice as much.");
      TheoryText2 = QStringLiteral(
          "To read a ratio, add its numbers together and write each number as a fraction of that total. The "
          "fractions always add up to one, the whole.");
      TheoryText3 = QStringLiteral(
          "A ratio can often be made clearer by cancelling. In 15 : 25 : 35 each number is divisible by 5, "
          "so it "
          "becomes 3 : 5 : 7, and the relationship between the parts is unchanged.");
      break;
    case 1:
      TheoryText1 = QStringLiteral(
          "A problem: 125 items are to be shared between three people in the ratio 5 : 8 : 10. Can they be "
          "shared "
          "evenly, or must some items be broken up? How much does each person receive, and how many are left "
          "over "
          "if the items cannot be split?");
      // The one item left over comes from 125 / 23: the shares are about 27.17, 43.48 and 54.35,
      // and 27 + 43 + 54 = 124. Changing the numbers in the problem means changing this answer
      // too.
      TheoryText2 = QStringLiteral(
          "For the second part, add together the whole numbers of the three shares and subtract that sum "
          "from the "
          "number of items. Here one item is left over.");
      TheoryText3 = QStringLiteral(
          "To calculate, write the quantity as a fraction of the total number of parts and multiply it by "
          "each "
          "number of the ratio. Here the decimals cannot be avoided, which shows how exact the calculation "
          "is.");
      break;
    default:
      break;
  }
}

}  // namespace zv
