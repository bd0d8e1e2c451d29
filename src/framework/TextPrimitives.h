#pragma once
// Text primitives of the worked examples: plain, right-aligned, centred and marked texts,
// digits set in columns, one sub- or superscript in a line, stacked fractions and root signs.
//
// All draw on OutputBox. A logical point (x, y) is drawn at picture (x + OriginX,
// round(y * ScaleY)); fonts are "Verdana" (or "Arial") at size + round(Zoom) + 1 points,
// italic off; the font stays on OutputBox afterwards. Rounding is half to even.
//
// `bold` is the bold flag on entry (any non-zero value is bold); where it is taken by
// reference the primitive writes a result back into it (a width or an end x, as said per
// function), so a caller printing a row can pass the previous item's width as the next
// item's flag. Each by-reference form has a twin that takes a plain value for callers who do
// not want the result.
//
// None of these raises an error to its caller: a call whose coordinates or sizes leave the
// 16-bit range draws nothing and leaves `bold` as it was; with no OutputBox nothing happens.
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "platform/Charset.h"

namespace zv {

// The bold flag the pages pass (a value, so it also suits the by-reference forms).
enum : int16_t {
  Regular = 0,
  Bold = 1,
};

// " × " and " ÷ ": the signs with a blank either side, as formulas set them between terms.
inline QString Times() { return QLatin1Char(' ') + MultiplySign() + QLatin1Char(' '); }
inline QString DividedBy() { return QLatin1Char(' ') + DivideSign() + QLatin1Char(' '); }

// Line modes of PrintText, PrintTextCentred and PrintTextMarked.
enum : int16_t {
  LinePlain = 0,
  LineUnderline = 1,
  LineBar = 2,      // one bar in console colour `colour` (outside 0..15: black)
  LineTwoBars = 3,  // two bars (PrintTextMarked: nothing)
};

// Console colour n of the 16-colour table, 7 being light grey (192, 192, 192) rather than the
// button face; any number outside 0..15 gives black. Used for bars and arrowheads.
QColor ConsoleColour(int32_t n);

// The width PrintSubSup would hand back for `text`, measured without drawing (the font of
// OutputBox is set as PrintSubSup sets it). 0 without OutputBox.
int16_t SubSupWidth(const QString& text, int16_t size, int16_t bold);

// The trimmed text with its top-left at (x, y). Writes the drawn width into `bold`; leaves
// the pen's x at x + width (OriginX not added), its y one text line below the top, the pen
// colour black and underlining off.
void PrintText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold,
               int16_t lineMode = LinePlain);
inline void PrintText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t&& bold,
                      int16_t lineMode = LinePlain) {
  PrintText(x, y, text, colour, size, bold, lineMode);
}

// A line of working on the calculations page: colour 9, size 8, not bold.
inline void CalcLine(int16_t x, int16_t y, const QString& text) { PrintText(x, y, text, 9, 8, Regular); }

// A paragraph of explanation: each of `lines` printed by PrintText at x, the first at y and each
// next one `step` lower, all in one colour, size and weight. A line whose y leaves the 16-bit
// range is skipped like any PrintText.
void PrintParagraph(int16_t x, int16_t y, int16_t step, const QStringList& lines, int32_t colour,
                    int16_t size, int16_t bold);

// A text written downwards, one character under the other at size 8: the first at (x, y), each
// next one `step` lower (10 on the graph pages, 12 on the statistics charts). Each character
// starts from the weight `bold`. Returns the y below the last character, where the caller's
// next line goes.
int16_t PrintVerticalText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t bold,
                          int16_t step);

// Right edge at x. Writes the width into `bold`; the pen's x is left at x + OriginX.
void PrintTextRight(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold);
inline void PrintTextRight(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                           int16_t&& bold) {
  PrintTextRight(x, y, text, colour, size, bold);
}

// PrintTextRight in "Arial" (binary digit columns).
void PrintTextRightArial(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                         int16_t& bold);
inline void PrintTextRightArial(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                                int16_t&& bold) {
  PrintTextRightArial(x, y, text, colour, size, bold);
}

// Centred on x (the half width is not rounded). Returns nothing; the pen's x is left at
// x + OriginX.
void PrintTextCentred(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t bold,
                      int16_t lineMode = LinePlain);

// PrintText whose bar (line mode 2) runs from (X - 1, Y - 1) to (X - 1 + width, Y); line
// mode 3 draws no bar.
void PrintTextMarked(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold,
                     int16_t lineMode = LinePlain);
inline void PrintTextMarked(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                            int16_t&& bold, int16_t lineMode = LinePlain) {
  PrintTextMarked(x, y, text, colour, size, bold, lineMode);
}

// The characters of `text` from last to first, the last at x - size, each earlier one `size`
// further left, through PrintText. Writes the sum of (character width + 2) into `bold`
// (0 for an empty text). `unused` is accepted and ignored.
void PrintDigitsRightToLeft(int16_t x, int16_t y, const QString& text, int16_t colour, int16_t size,
                            int16_t& bold, int16_t unused = 0);
inline void PrintDigitsRightToLeft(int16_t x, int16_t y, const QString& text, int16_t colour, int16_t size,
                                   int16_t&& bold, int16_t unused = 0) {
  PrintDigitsRightToLeft(x, y, text, colour, size, bold, unused);
}

// One line in which the part marked "sub(...)" or "sup(...)" is set one point smaller and
// lowered or raised by 0.25 * size * ScaleY, a raised part one unit further right than the
// width before it, clear of its last letter. "sub(" is looked for first; only one marker is
// read; a marker without a closing ")" is printed literally. Writes the width of the whole
// text (all pieces measured at the normal size) into `bold`; leaves the pen's x at
// x + OriginX + width.
void PrintSubSup(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold);
inline void PrintSubSup(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                        int16_t&& bold) {
  PrintSubSup(x, y, text, colour, size, bold);
}

// The prefix (with " = " when withEquals is non-zero) through PrintSubSup, then numerator
// over a bar over denominator, k = round(size - Zoom / 2) units further right, the narrower
// centred on the wider. Writes the x where the fraction ends (logical, no OriginX) into
// `bold` and leaves the pen's x there.
void PrintFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                   int16_t withEquals, const QString& numerator, const QString& denominator, int16_t& bold);
inline void PrintFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                          int16_t withEquals, const QString& numerator, const QString& denominator,
                          int16_t&& bold) {
  PrintFraction(x, y, size, prefix, colour, withEquals, numerator, denominator, bold);
}

// How far right of its x PrintFraction would leave the pen for these texts, measured without
// drawing. 0 without OutputBox.
int16_t FractionWidth(int16_t size, const QString& prefix, int16_t withEquals, const QString& numerator,
                      const QString& denominator, int16_t bold);

// The prefix (and " = "), then the radicand 2 * size units further right under a root sign
// drawn by a draw macro; the pen is left at the end of the sign's bar. `bold` is only read.
void PrintRoot(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour, int16_t withEquals,
               const QString& radicand, int16_t bold);

// The prefix (and " = ") as plain text, then a root sign 1.8 text heights tall over the
// stacked fraction. Writes the prefix's width into `bold`.
void PrintRootPair(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                   int16_t withEquals, const QString& numerator, const QString& denominator, int16_t& bold);
inline void PrintRootPair(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                          int16_t withEquals, const QString& numerator, const QString& denominator,
                          int16_t&& bold) {
  PrintRootPair(x, y, size, prefix, colour, withEquals, numerator, denominator, bold);
}

// PrintRootPair with the parts set differently and a root sign of fixed height 18 whose bar
// is the fraction bar: the root of the denominator alone, read "a/\u221A(b)".
void PrintRootFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                       int16_t withEquals, const QString& numerator, const QString& denominator,
                       int16_t& bold);
inline void PrintRootFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                              int16_t withEquals, const QString& numerator, const QString& denominator,
                              int16_t&& bold) {
  PrintRootFraction(x, y, size, prefix, colour, withEquals, numerator, denominator, bold);
}

// PrintText with whole-number coordinates (a half to even) and a plain bold flag, handing back
// the drawn width as its result; a skipped call hands back the flag as PrintText leaves it
// (-1 bold, 0 regular).
int16_t PrintTextWidth(int x, int y, const QString& text, int32_t colour, int16_t size, bool bold,
                       int16_t lineMode = LinePlain);

// PrintFraction with whole-number coordinates and plain flags, handing back the x where it ends
// (a skipped call: -1 bold, 0 regular).
int16_t PrintFractionEnd(int x, int y, int16_t size, const QString& prefix, int32_t colour, bool withEquals,
                         const QString& numerator, const QString& denominator, bool bold);

// A ground of the picture's back colour where PrintText would put `text` with its top-left at
// (x, y), two units wider each side than the text and as tall as its line: a grid or figure
// drawn before it does not run through the label drawn on it. For a label another primitive
// prints (a dimension mark's), drawn just before it.
void DrawTextGround(double x, double y, const QString& text, int16_t size, int16_t bold);

// PrintText on its ground (DrawTextGround).
void PrintTextOnGround(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t bold);

// The pen's x on OutputBox moved by dx, to the nearest unit (a half to even): where the next
// item goes after the last text or fraction. Fails the statement when there is no OutputBox.
int16_t PenXAfter(double dx = 0.0);

}  // namespace zv
