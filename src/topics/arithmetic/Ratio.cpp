#include "topics/arithmetic/Ratio.h"

#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The code page 1252 multiply sign (the same code point in Unicode).
const QString kTimes = QString(QChar(0x00D7));

// A value that may carry decimals, shown with two.
QString N(float value) { return NumberText(value, FlagTrue); }

}  // namespace

Ratio::Ratio() : TopicWindow(QStringLiteral("Ratio"), QStringLiteral("RATIO"), Slot) { createInputs(4); }

void Ratio::SetDefaults() {
  ValueA = 25;
  ValueB = 12;
  ValueC = 5;
  QuantityX = 500;
}

void Ratio::SetUpSubTopic(int32_t subTopic) {
  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = FlagTrue;
  GraphAvailable = FlagFalse;
  if (subTopic == 0) {
    setInputPair(0, QStringLiteral("Value a"), N(ValueA));
    setInputPair(1, QStringLiteral("Value b"), N(ValueB));
    setInputPair(2, QStringLiteral("Value c"), N(ValueC));
    LastInputIndex = 2;
  } else if (subTopic == 1) {
    setInputPair(0, QStringLiteral("Quantity"), N(QuantityX));
    setInputPair(1, QStringLiteral("Value a"), N(ValueA));
    setInputPair(2, QStringLiteral("Value b"), N(ValueB));
    setInputPair(3, QStringLiteral("Value c"), N(ValueC));
    LastInputIndex = 3;
  }
}

QString Ratio::InputTypeFor(int32_t subTopic, int16_t) const {
  if (subTopic == 0 || subTopic == 1) return QStringLiteral("Positive Integer No.");
  return {};
}

void Ratio::TakeInput(int32_t subTopic, int16_t index, double value) {
  float* target = nullptr;
  if (subTopic == 0) {
    float* values[] = {&ValueA, &ValueB, &ValueC};
    if (index >= 0 && index < 3) target = values[index];
  } else if (subTopic == 1) {
    float* values[] = {&QuantityX, &ValueA, &ValueB, &ValueC};
    if (index >= 0 && index < 4) target = values[index];
  }
  if (target) StoreInput(*target, std::fabs(value));
}

void Ratio::WorkedExample(int32_t subTopic) {
  if (subTopic == 0) RatioOfParts();
  if (subTopic == 1) ProportionalDivision();
}

void Ratio::RatioOfParts() {
  setPageCaption(QStringLiteral("Ratio."));
  Calcbox->setHeightPx(148);
  const float a = ValueA, b = ValueB, c = ValueC;
  Step([&] { PrintTextWidth(40, 180, QStringLiteral("Part a. = ") + N(a), 12, 10, true); });
  Step([&] { PrintTextWidth(40, 200, QStringLiteral("Part b. = ") + N(b), 13, 10, true); });
  Step([&] { PrintTextWidth(40, 220, QStringLiteral("Part c. = ") + N(c), 2, 10, true); });
  // A total beyond the single range is no number to show: what depends on it is left out.
  float d = 0;
  const bool total = Step([&] { d = checkedSingle(a + b + c); });  // a single sum; fails past the range
  if (total)
    Step([&] {
      PrintTextWidth(250, 15, QStringLiteral("a + b + c = ") + FormatValue(d) + QStringLiteral(" parts"), 8,
                     10, true);
    });

  // The bar and its marks need a whole to divide; a total of 0 leaves them out.
  if (total)
    Step([&] {
      const float k = checkedDivSingle(620.0f, std::fabs(d));
      const float wa = k * a, wb = k * b, wc = k * c;
      const int16_t left = toInt16((700.0f - (wa + wb + wc)) / 2.0f);
      DrawLine(0, left, 100, 0, wa, 30, 12, QStringLiteral("BFS"));
      DrawLine(0, left + wa, 100, 0, wb, 30, 13, QStringLiteral("BFS"));
      DrawLine(0, left + wa + wb, 100, 0, wc, 30, 2, QStringLiteral("BFS"));
      DrawWidthMark(left, 147, 310, 0, SignedText(d) + QStringLiteral(" parts"), FlagTrue, FlagTrue);
      const struct {
        float x, width, value;
        int32_t colour;
      } segments[] = {
          {static_cast<float>(left), wa, a, 12}, {left + wa, wb, b, 13}, {left + wa + wb, wc, c, 2}};
      for (const auto& s : segments)
        Step([&] {
          DrawWidthMark(s.x, 80, toInt16(s.width / 2.0f - 1.0f), s.colour,
                        N(s.value) + QStringLiteral(" parts"), FlagTrue, FlagTrue);
        });
    });

  Step([&] {
    PrintTextWidth(
        200, 180,
        QStringLiteral("Ratio  ") + N(a) + QStringLiteral(" : ") + N(b) + QStringLiteral(" : ") + N(c), 1, 10,
        true);
  });
  Step([&] {
    PrintTextWidth(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), 6, 10, true);
  });
  Step([&] {
    const QString whole = QStringLiteral("a + b + c");
    PrintFractionEnd(20, 285, 10, QString(), 6, false, QStringLiteral("a"), whole, true);
    PrintTextWidth(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, true);
    PrintFractionEnd(PenXAfter(10), 285, 10, QString(), 6, false, QStringLiteral("b"), whole, true);
    PrintTextWidth(PenXAfter(15), 285, QStringLiteral("+"), 6, 10, true);
    PrintFractionEnd(PenXAfter(10), 285, 10, QString(), 6, false, QStringLiteral("c"), whole, true);
  });
  Step([&] { PrintTextWidth(520, 190, QStringLiteral("Example."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(520, 210, QStringLiteral("a = 55 : b = 63 : c = 25"), 8, 8, false); });
  Step([&] { PrintTextWidth(520, 230, QStringLiteral("Equation Editor."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(520, 250, QStringLiteral("d = a + b + c"), 8, 8, false); });
  Step([&] { PrintTextWidth(520, 270, QStringLiteral("whole = a/d + b/d + c/d"), 8, 8, false); });

  beginCalcPage();
  // The parts only add up to the whole when there is one.
  if (!total || d == 0.0f) return;
  Step([&] {
    const QString whole = FormatValue(d);
    PrintFractionEnd(10, 20, 8, QString(), 9, false, N(a), whole, false);
    PrintTextWidth(PenXAfter(5), 20, QStringLiteral("+"), 9, 8, false);
    PrintFractionEnd(PenXAfter(1), 20, 8, QString(), 9, false, N(b), whole, false);
    PrintTextWidth(PenXAfter(5), 20, QStringLiteral("+"), 9, 8, false);
    PrintFractionEnd(PenXAfter(1), 20, 8, QString(), 9, false, N(c), whole, false);
    PrintTextWidth(PenXAfter(5), 20, QStringLiteral(" = 1"), 9, 8, false);
  });
}

void Ratio::ProportionalDivision() {
  setPageCaption(QStringLiteral("Proportional Parts Quantity Division."));
  Calcbox->setHeightPx(167);
  const float x = QuantityX, a = ValueA, b = ValueB, c = ValueC;
  Step([&] { PrintTextWidth(30, 25, QStringLiteral("Quantity. = ") + N(x), 9, 10, true); });
  Step([&] {
    PrintTextWidth(30, 45, QStringLiteral("a. = ") + N(a) + QStringLiteral(" parts"), 12, 10, true);
  });
  Step([&] {
    PrintTextWidth(30, 65, QStringLiteral("b. = ") + N(b) + QStringLiteral(" parts"), 2, 10, true);
  });
  Step([&] {
    PrintTextWidth(30, 85, QStringLiteral("c. = ") + N(c) + QStringLiteral(" parts"), 5, 10, true);
  });

  // The shares exist only for a non-zero total; without them their bars and lines are left out.
  float d = 0, pa = 0, pb = 0, pc = 0;
  const bool shared = Step([&] {
    d = checkedSingle(a + b + c);  // single-precision sum; fails past the range
    const float each = checkedDivSingle(x, d);
    pa = checkedSingle(static_cast<double>(each) * a);
    pb = checkedSingle(static_cast<double>(each) * b);
    pc = checkedSingle(static_cast<double>(each) * c);
  });
  if (shared)
    Step([&] {
      const float h = checkedDivSingle(200.0f, std::fabs(pa) + std::fabs(pb) + std::fabs(pc));
      DrawLine(0, 245, 190, 0, 50, -(pa * h), 12, QStringLiteral("BFS"));
      DrawLine(0, 300, 190, 0, 50, -(pb * h), 2, QStringLiteral("BFS"));
      DrawLine(0, 355, 190, 0, 50, -(pc * h), 5, QStringLiteral("BFS"));
    });
  Step([&] { PrintTextWidth(250, 175, N(a) + QStringLiteral(" parts"), 11, 8, false); });
  Step([&] { PrintTextWidth(305, 175, N(b) + QStringLiteral(" parts"), 11, 8, false); });
  Step([&] { PrintTextWidth(360, 175, N(c) + QStringLiteral(" parts"), 11, 8, false); });
  Step([&] {
    PrintTextWidth(20, 240, QStringLiteral("To divide a quantity into given ratios."), 4, 8, true);
  });
  Step([&] { PrintTextWidth(20, 260, QStringLiteral("Total number of parts = a + b + c"), 4, 8, true); });
  Step([&] {
    const QString top = QStringLiteral("Quantity"), bottom = QStringLiteral("Total parts");
    int end = PrintFractionEnd(20, 290, 8, QStringLiteral("a"), 4, true, top, bottom, true);
    PrintTextWidth(end + 10, 290, QStringLiteral(" ") + kTimes + QStringLiteral(" a"), 4, 8, true);
    end = PrintFractionEnd(PenXAfter(20), 290, 8, QStringLiteral("b"), 4, true, top, bottom, true);
    PrintTextWidth(end + 8, 290, QStringLiteral(" ") + kTimes + QStringLiteral(" b"), 4, 8, true);
    end = PrintFractionEnd(PenXAfter(20), 290, 8, QStringLiteral("c"), 4, true, top, bottom, true);
    PrintTextWidth(end + 10, 290, QStringLiteral(" ") + kTimes + QStringLiteral(" c"), 4, 10, true);
  });
  Step([&] { PrintTextWidth(520, 110, QStringLiteral("Example."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(520, 130, QStringLiteral("x = 125 : a = 6 : b = 12 : c = 8"), 8, 8, false); });
  Step([&] { PrintTextWidth(520, 150, QStringLiteral("Equation Editor."), 8, 8, false, LineUnderline); });
  Step([&] { PrintTextWidth(520, 170, QStringLiteral("d = a + b + c"), 8, 8, false); });
  Step([&] { PrintTextWidth(520, 190, QStringLiteral("y = x/d"), 8, 8, false); });
  Step([&] {
    PrintTextWidth(520, 210,
                   QStringLiteral("total = y ") + kTimes + QStringLiteral(" a + y ") + kTimes +
                       QStringLiteral(" b + y ") + kTimes + QStringLiteral(" c"),
                   8, 8, false);
  });

  beginCalcPage();
  if (!shared) return;
  const struct {
    int y;
    const char* prefix;
    float part, share;
  } rows[] = {{20, "a.)", a, pa}, {50, "b.)", b, pb}, {80, "c.)", c, pc}};
  for (const auto& row : rows)
    Step([&] {
      const int end = PrintFractionEnd(10, row.y, 8, QString::fromLatin1(row.prefix), 9, false,
                                       FormatValue(x), N(d), false);
      PrintTextWidth(end + 10, row.y,
                     QStringLiteral(" ") + kTimes + QStringLiteral(" ") + N(row.part) +
                         QStringLiteral(" = ") + N(row.share),
                     9, 8, false);
    });
  Step([&] {
    PrintTextWidth(10, 110,
                   QStringLiteral("Total Quantity = ") + N(pa) + QStringLiteral(" + ") + N(pb) +
                       QStringLiteral(" + ") + N(pc) + QStringLiteral(" = ") + N(x),
                   9, 8, false);
  });
}

}  // namespace zv
