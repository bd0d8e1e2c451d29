/*
 * Draws the figures of the number pages: a bracketed 3 x 3 grid, a ruled sales table, a two-scale
 * thermometer and flowchart symbols picked by a text key. Each function turns a reference point,
 * or fixed page coordinates for the thermometer, into calls on the shared drawing primitives.
 * Order matters within a figure: a symbol's pale ground goes down before its outline and text, or
 * it would cover them. The table also uses the output log's length to mark its own entries, and
 * the symbols share the pen colour, which is put back to 0 at the end.
 */
#include "topics/numbers/NumberSystemsDrawing.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"

namespace zv {

double Radians(double degrees) { return degrees * RadiansPerDegree; }

int32_t FlowchartBackground() { return PackedColour(QColor(254, 243, 171)); }

void DrawMatrix(int16_t x, int16_t y, const Matrix3& entries, int32_t colour) {
  DrawCircle(0, x + 50, y, 70, colour, Radians(150), Radians(210), 0.0);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const int16_t value = entries[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      // A value without a minus sign starts 5 further right, the room a sign takes, so that digits
      // stay roughly in line down a column.
      const int shift = value < 0 ? 0 : 5;
      PrintTextWidth(x + 5 + 30 * j + shift, y - 23 + 16 * i, PlainText(value), colour, 10, true);
    }
  }
  // The arc runs from 330 degrees through 0 to 30, the right-hand bracket, as 150 to 210 gives the
  // left one.
  DrawCircle(0, x + 35, y, 70, colour, Radians(330), Radians(30), 0.0);
}

void DrawSalesTable(int16_t x, int16_t y, const Matrix3& sales, const QString& title) {
  // Read whole, row by row, never row for row with the table beside it.
  const std::size_t table = OutputBox ? OutputBox->log().size() : 0;
  DrawBox(x, y, 175, 80, 0, BoxKind::Outline);
  DrawLine(0, x, y + 20, 0, 175, 0, 0, BoxKind::Line);
  const auto top = static_cast<int16_t>(y + 5);
  PrintTextCentred(static_cast<int16_t>(x + 82), top, QStringLiteral("Mon"), 4, 8, Bold);
  PrintTextCentred(static_cast<int16_t>(x + 117), top, QStringLiteral("Tues"), 4, 8, Bold);
  PrintTextCentred(static_cast<int16_t>(x + 155), top, QStringLiteral("Wed"), 4, 8, Bold);
  PrintText(static_cast<int16_t>(x + 10), top, title, 1, 8, Bold);
  for (int r = 1; r <= 3; ++r) {
    DrawLine(0, x + 30 + 35 * r, y, 0, 0, 80, 0, BoxKind::Line);
    const auto rowY = static_cast<int16_t>(y + 5 + 20 * r);
    PrintText(static_cast<int16_t>(x + 30), rowY, QString(QChar(64 + r)), 1, 8, Bold);
    for (int c = 1; c <= 3; ++c) {
      // Rows and columns count from 1 for the positions and the letters (64 + 1 is "A"), so the
      // array index takes one off each.
      const int16_t value = sales[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      PrintTextRight(static_cast<int16_t>(x + 50 + 36 * c), rowY, PlainText(value), 0, 8, Bold);
    }
  }
  // The mark runs from the log length noted before the first line of the table, so it has to come
  // after the last cell is drawn.
  if (OutputBox) MarkReadApart(*OutputBox, table);
}

void DrawThermometer(double celsius) {
  constexpr double top = 25, foot = 275;
  // Freezing to boiling in steps of 10; a temperature below freezing takes the scale down to the
  // next multiple of 20 under it, in steps of 20 (of 50 below -100), and never below absolute
  // zero, which is then the foot's own mark.
  constexpr double absoluteZero = -273.15;
  // For -30 the step is 20 and the lowest mark floor(-1.5) * 20 = -40; for -260 the step is 50 and
  // -300 is raised to -273.15.
  const int step = celsius >= 0 ? 10 : celsius >= -100 ? 20 : 50;
  const double lowest = celsius >= 0 ? 0 : std::max(std::floor(celsius / step) * step, absoluteZero);
  std::vector<double> marks;
  for (int mark = 100; mark >= lowest; mark -= step) marks.push_back(mark);
  // Steps of 50 down from 100 stop at -250 and miss -273.15, so the foot gets its own mark; a
  // lowest value that is a multiple of the step is already in the list.
  if (marks.back() > lowest) marks.push_back(lowest);
  const double perDegree = (foot - top) / (100 - lowest);
  // Page y grows downwards: 100 degrees falls at y 25 and the lowest mark at y 275. With a foot of
  // 0 a degree takes 2.5 units, so 40 degrees stands at y 175.
  const auto level = [&](double degrees) { return top + (100 - degrees) * perDegree; };
  const QString degree = DegreeSign();
  const auto fahrenheit = [&](double mark) {
    return PlainText(mark * 9 / 5 + 32) + degree + QStringLiteral("F");
  };
  DrawLine(0, 582, static_cast<float>(top), 0, 0, static_cast<float>(foot + 10 - top), 0, BoxKind::Line);
  // The Fahrenheit labels end at 635, or further right where a long one would reach the marks.
  int16_t fahrenheitRight = 635;
  // The widest label settles the shared right edge before any is drawn, so the labels line up and
  // none starts left of 599, clear of the marks that end at 595.
  for (const double mark : marks)
    fahrenheitRight = std::max<int16_t>(
        fahrenheitRight, static_cast<int16_t>(599 + SubSupWidth(fahrenheit(mark), 8, Regular)));
  for (const double mark : marks) {
    const double y = level(mark);
    DrawLine(0, 570, static_cast<float>(y), 0, 25, 0, 0, BoxKind::Line);
    const auto labelY = static_cast<int16_t>(std::nearbyint(y - 5));
    PrintTextRight(563, labelY, PlainText(mark) + degree + QStringLiteral("C"), 5, 8, Regular);
    PrintTextRight(fahrenheitRight, labelY, fahrenheit(mark), 6, 8, Regular);
  }
  // Above 100 the column stops at the top mark, as the scale has no room beyond it.
  DrawLine(15, 582, static_cast<float>(level(std::min(celsius, 100.0))), -1, 582, static_cast<float>(foot),
           12, BoxKind::Line);
}

void DrawFlowchartSymbol(int16_t x, int16_t y, const QString& kind, const QString& text1,
                         const QString& text2, int32_t colour) {
  const int32_t pale = FlowchartBackground();
  const QString pen = QStringLiteral("c") + IntText(colour);
  const auto centred = [&](int cx, int cy, const QString& text, int16_t size) {
    PrintTextCentred(static_cast<int16_t>(cx), static_cast<int16_t>(cy), text, colour, size, Regular);
  };
  if (kind == QLatin1String("InputOutput")) {
    // The pale ground under the two lines of text, within the parallelogram's sides.
    DrawBox(x - 25, y, 50, 30, pale, BoxKind::Filled);
    // The strokes must add up to nothing to close the outline: -40 - 15 + 80 + 15 - 40 = 0 across
    // and 30 - 30 = 0 down.
    DrawMacro(x + 5, y, pen + QStringLiteral("l40 m-15,30 r80 m15,-30 l40"));
    centred(x, y + 3, text1, 8);
    centred(x, y + 15, text2, 8);
    centred(x + 65, y + 10, QStringLiteral("Input"), 7);
  } else if (kind == QLatin1String("ComputerProcess")) {
    DrawBox(x - 50, y, 100, 40, pale, BoxKind::Filled);
    DrawBox(x - 50, y, 100, 40, colour, BoxKind::Outline);
    centred(x, y + 7, text1, 8);
    centred(x, y + 21, text2, 8);
    centred(x - 45, y - 10, QStringLiteral("Process"), 7);
  } else if (kind == QLatin1String("Decision")) {
    // The box is wider than the diamond at its corners; it goes unseen because it has the
    // flowchart background's own colour.
    DrawBox(x - 40, y, 80, 43, pale, BoxKind::Filled);
    DrawMacro(x, y, pen + QStringLiteral("m-38,22 m38,22 m38,-22 m-38,-22"));
    centred(x, y + 9, text1, 8);
    centred(x, y + 20, text2, 8);
    centred(x, y + 45, QStringLiteral("Decision"), 7);
  } else if (kind == QLatin1String("visual display")) {
    // Here y is the middle of the symbol, with edges at y - 20 and y + 20, while the other kinds
    // hang down from y.
    DrawBox(x - 40, y - 17, 80, 43, pale, BoxKind::Filled);
    const double large = 50.0 + Zoom * 0.5, small = 25.0 + Zoom * 0.5;
    DrawCircle(0, x + 10, y + 12, large, colour, Radians(90), Radians(160), 0.8);
    DrawCircle(0, x + 10, y - 12, large, colour, Radians(203), Radians(270), 0.8);
    DrawCircle(0, x + 20, y, small, colour, Radians(270), Radians(90), 2.5);
    DrawLine(0, x + 10, y - 20, 0, 13, 0, colour, BoxKind::Line);
    DrawLine(0, x + 10, y + 20, 0, 13, 0, colour, BoxKind::Line);
    centred(x + 62, y + 15, QStringLiteral("Output"), 7);
    centred(x, y - 12, QStringLiteral("Temp."), 8);
    // The value shrinks a size at a time (to 6) to stay within the screen's curves, which leave
    // about 30 either side of x - 3 at its line: one still wide at 6 stands at that middle.
    const int16_t size = FittingSize(text1, 52, 8, 6);
    // Size 6 alone does not show that the text is wide, so its width is tested again, against 46,
    // before the centre moves to x - 3.
    centred(size == 6 && !FitsOnRow(text1, size, Regular, 0, 46) ? x - 3 : x, y + 1, text1, size);
  }
  // The outline macros set the pen to the symbol's colour; this keeps it from carrying over into
  // later drawing.
  SetPenColor(0);
}

}  // namespace zv
