/*
 * Measures texts and lengths against the room there is, then picks a scale, a size or the places
 * to break a line. The size rules share one loop that steps down until a measure fits, and the
 * label rule builds on it. The right edge follows OutputBox and OriginX as they stand, so a page's
 * frame must be set before rows are measured against it.
 */
#include "framework/PageFit.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "framework/DrawState.h"
#include "framework/LabelPlacer.h"
#include "framework/PagePieces.h"
#include "framework/TextPrimitives.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

double PageRight() { return OutputBox != nullptr ? OutputBox->scaleWidth() - OriginX - 10 : 690; }

bool FitsOnRow(double width, double from, double right) { return from + width <= right; }

bool FitsOnRow(const QString& text, int16_t size, int16_t bold, double from, double right) {
  return FitsOnRow(SubSupWidth(text, size, bold), from, right);
}

double FitScale(double span, double a, double b, double c) {
  // Magnitudes, so that a negative length takes up room too: lengths 3, -4 and 5 in a span of 300
  // give a scale of 25.
  const double total = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (total == 0.0) return 0.0;
  return checkedWithinSingle(span / total);
}

double CappedFitScale(double fit, double span, double length) {
  // A length that fits at `fit` leaves it, however tiny: its own scale may pass the single range.
  if (length == 0.0 || std::fabs(length) * fit <= span) return fit;
  // With fit 25, span 300 and length 20 the line would take 500, so the scale drops to 300 / 20 =
  // 15.
  return std::min(fit, FitScale(span, length, 0.0));
}

double ShrinkToFit(double room, double length) {
  return length > 0 ? std::clamp(room / length, 0.0, 1.0) : 1.0;
}

int16_t FittingSize(const std::function<double(int16_t)>& width, double room, int16_t largest,
                    int16_t smallest, SizeStep step) {
  int16_t size = largest;
  // `smallest` is returned without being measured, so a caller that must know whether it fits
  // measures again. The max keeps a step from passing it: with a smallest of 8, 12 less 5 gives 8,
  // not 7.
  while (size > smallest && width(size) > room)
    size = static_cast<int16_t>(std::max(size - step.points, int{smallest}));
  return size;
}

int16_t FittingSize(const QString& text, double room, int16_t largest, int16_t smallest, int16_t bold) {
  return FittingSize([&](int16_t size) { return SubSupWidth(text, size, bold); }, room, largest, smallest);
}

int16_t FittingSize(const QStringList& texts, double room, int16_t largest, int16_t smallest, int16_t bold) {
  const auto widest = [&](int16_t size) {
    int width = 0;
    for (const QString& text : texts) width = std::max<int>(width, SubSupWidth(text, size, bold));
    return width;
  };
  return FittingSize(widest, room, largest, smallest);
}

LabelFit LabelInsideOrBeside(const QString& text, const ShapeRoom& shape, int16_t largest, int16_t smallest,
                             int16_t bold) {
  const auto extent = [&](int16_t size) {
    return shape.upright ? LabelSize(text, size, bold).height() : SubSupWidth(text, size, bold);
  };
  const double inside = shape.length - 2 * LabelInsideMargin;
  const int16_t size = FittingSize(extent, inside, largest, smallest);
  const double label = extent(size);
  if (label > inside) return {largest, false, shape.from};
  // In a length of 40 with inset 5, a label 20 long stands 5 in; one 32 long leaves only 4 each
  // side and stands in the middle.
  return {size, true, shape.from + std::min(shape.inset, (shape.length - label) / 2)};
}

void PrintNoFigure(double x, double y, const QString& figure) {
  // A sentence of its own: read by rows it ran on into a text level with it ("... no trapezium to
  // draw. base (x) = 56cm").
  const std::size_t from = DrawLogSize();
  PrintTextCentred(static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y)),
                   QStringLiteral("With lengths of 0 there is no %1 to draw.").arg(figure), 0, 8, Bold);
  if (OutputBox != nullptr) MarkReadApart(*OutputBox, from);
}

namespace {

// The "10" and first superscript of a number written a × 10ⁿ, which a line is never broken in.
QString PowerOfTen() {
  return QStringLiteral("10[\\x{2070}\\x{00B9}\\x{00B2}\\x{00B3}\\x{2074}-\\x{2079}\\x{207B}]");
}

}  // namespace

QStringList CalcRowsWithinPage(int16_t x, const QString& text) {
  // The terms, each but the first from the blank before its sign; a number's " × 10ⁿ" stays whole.
  static const QRegularExpression breaks(QStringLiteral("(?= [=+\\x{00D7}\\x{2248}] )(?! \\x{00D7} ") +
                                         PowerOfTen() + QLatin1Char(')'));
  // The pattern takes up no characters, so a term keeps its blank and sign: "a = b + c" gives "a",
  // " = b" and " + c". The blank is dropped only where a term opens a row.
  const QStringList terms = text.split(breaks);
  QStringList rows{terms.front()};
  for (qsizetype i = 1; i < terms.size(); ++i) {
    if (FitsOnRow(rows.back() + terms[i], 8, Regular, x))
      rows.back() += terms[i];
    else
      rows << terms[i].mid(1);
  }
  return rows;
}

QStringList LinesWithinRoom(const QString& text, double room, int16_t size, int16_t bold) {
  // The words, a number a × 10ⁿ being one.
  static const QRegularExpression blanks(
      QStringLiteral(" (?!\\x{00D7} %1)(?!%1)|(?<!\\x{00D7}) (?=%1)").arg(PowerOfTen()));
  // Neither blank in "3 × 10⁴" is a break, but the one in "about 10⁴" is. Runs of blanks count as
  // one, and an empty text gives no lines.
  QStringList lines;
  for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && SubSupWidth(lines.back() + QLatin1Char(' ') + word, size, bold) <= room)
      lines.back() += QLatin1Char(' ') + word;
    else
      lines << word;
  }
  return lines;
}

int16_t CalcLineWithinPage(int16_t x, int16_t y, const QString& text, int16_t step) {
  const QStringList rows = CalcRowsWithinPage(x, text);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Stepping before a row rather than after it leaves y on the last one drawn: three rows from
    // 100 at step 15 end at 130, which is returned.
    if (i > 0) y = static_cast<int16_t>(y + step);
    CalcLine(x, y, rows[i]);
  }
  return y;
}

}  // namespace zv
