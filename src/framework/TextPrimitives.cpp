/*
 * Draws the pages' texts, fractions and roots on OutputBox, turning logical positions into picture
 * ones with OriginX and ScaleY. The simple primitives set the font, measure, draw, and then leave
 * the pen black at a known x; fractions and roots are built from them, with lines and macros
 * added. Many take the weight in `bold` and hand a measurement back through the same variable, so
 * a caller that draws several parts needs a fresh copy of the flag for each. Composite pieces note
 * the log's length before their parts and then call MarkPiece, which gives those parts one reading
 * text.
 */
#include "framework/TextPrimitives.h"

#include <algorithm>
#include <cstdint>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

const QString kVerdana = QStringLiteral("Verdana");
const QString kArial = QStringLiteral("Arial");
const QString kEquals = QStringLiteral(" = ");
const QString RootSign = QStringLiteral("\u221A");

// Blanks only, as the pages' texts are trimmed (tabs and line ends stay).
QString trimBlanks(const QString& text) {
  // For a text of blanks alone, first runs up to last, the second loop has nothing left to do and
  // the result is empty.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

// The zoom enters font sizes as a whole number: size 8 at zoom 2 is drawn at 8 + 2 + 1 = 11
// points.
int16_t wholeZoom() { return toInt16(Zoom); }

// Font size size + Zoom + 1 (+ delta), failing outside 16 bits.
int16_t fontPoints(int16_t size, int delta = 1) { return toInt16(int32_t{size} + wholeZoom() + delta); }

// Italic is cleared each time, but the underline is not touched here; restTextPen clears that
// after a text is drawn.
void setFont(Picture& p, const QString& name, int16_t points, int16_t bold) {
  p.setFontName(name);
  p.setFontSize(points);
  p.setFontBold(bold != 0);
  p.setFontItalic(false);
}

// The picture y of a logical y: y * ScaleY in single precision, rounded.
int16_t pictureY(int16_t y) { return toInt16(static_cast<float>(y) * ScaleY); }

// x is shifted by the page's origin and not scaled, while y is scaled and not shifted.
int16_t pictureX(int16_t x) { return toInt16(int32_t{x} + OriginX); }

// The width is that of the font now on the picture, so setFont has to come first.
int16_t roundedWidth(const Picture& p, const QString& text) { return toInt16(p.textWidth(text)); }

// Text with its top-left at (x, y); the pen ends one text line below, as the page's output did.
void printAt(Picture& p, double x, double y, const QString& text) {
  p.setCurrentX(static_cast<float>(x));
  p.setCurrentY(static_cast<float>(y));
  p.printLine(text);
}

// Any non-zero flag adds the sign. The trailing blank is trimmed again by the primitives that
// print the prefix.
QString withEquals(const QString& prefix, int16_t equals) { return equals != 0 ? prefix + kEquals : prefix; }

// Runs a primitive's body on OutputBox: nothing without one, and a failing step skips the rest.
template <typename Body>
void onOutputBox(Body&& body) {
  Picture* p = OutputBox;
  if (p != nullptr) Step([&] { body(*p); });
}

// The opening a placed text shares: the trimmed text, its picture point and its width in the
// font it is drawn in (now set on the picture). Fails before anything is drawn when a
// coordinate or the font size leaves 16 bits.
struct PlacedText {
  QString text;
  int16_t X = 0, Y = 0, width = 0;
};

PlacedText placeText(Picture& p, int16_t x, int16_t y, const QString& text, const QString& fontName,
                     int16_t size, int16_t bold) {
  PlacedText t;
  t.text = trimBlanks(text);
  t.X = pictureX(x);
  t.Y = pictureY(y);
  // The font must be on the picture before the width is taken, or the text would be measured in
  // whatever font the last piece left.
  setFont(p, fontName, fontPoints(size), bold);
  t.width = roundedWidth(p, t.text);
  return t;
}

// The pen as every text primitive leaves it: black, not underlined.
void restTextPen(Picture& p) {
  p.setForeColor(ColourFromNumber(0));
  p.setFontUnderline(false);
}

// The underline or bars of line modes 1 to 3 for a text from `left` of `width` at picture y Y.
void drawLineMode(Picture& p, double left, int16_t Y, int16_t width, int16_t lineMode, const QColor& bar) {
  // Call this after the font is set and before the text is printed: the underline is a font
  // property and affects what is printed afterwards. Y is the top of the text, so the bars lie
  // along its upper edge, not under it. A mode other than these three draws nothing.
  if (lineMode == LineUnderline) {
    p.setFontUnderline(true);
  } else if (lineMode == LineBar) {
    p.filledBox(left, Y, left + width - 2, Y + 1, bar);
  } else if (lineMode == LineTwoBars) {
    p.filledBox(left, Y - 2, left + width - 2, Y - 1, bar);
    p.filledBox(left, Y + 1, left + width - 2, Y + 2, bar);
  }
}

// The log's length, where a piece's texts start.
std::size_t logMark(const Picture& p) { return p.log().size(); }

// A numerator and denominator stacked over a bar as long as the wider, the narrower centred.
struct StackedParts {
  int16_t length = 0, numOffset = 0, denOffset = 0;
};

StackedParts stackParts(const Picture& p, const QString& numerator, const QString& denominator) {
  const int16_t wn = roundedWidth(p, numerator);
  const int16_t wd = roundedWidth(p, denominator);
  StackedParts parts;
  parts.length = wn > wd ? wn : wd;
  // Widths 40 over 24 give length 40, numOffset 0 and denOffset (40 - 24) / 2 = 8. Equal widths
  // take the other branch, where both offsets are 0.
  parts.numOffset = wn > wd ? 0 : toInt16((wd - wn) / 2.0);
  parts.denOffset = wn > wd ? toInt16((wn - wd) / 2.0) : 0;
  return parts;
}

// A text split at its one sub/sup marker. "sub(" is looked for first; a marker without a
// closing ")" leaves the whole text in `before`, printed as it stands.
struct SubSupParts {
  QString before, part, after;
  int shift = 0;  // +1 lowered (sub), -1 raised (sup), 0 no marker
};

// "xsub(1)+2" gives before "x", part "1", after "+2" and shift 1. The part ends at the first ")",
// so it cannot hold a bracket of its own, and a second marker stays in `after` as plain text.
SubSupParts splitSubSup(const QString& text) {
  SubSupParts parts;
  parts.before = text;
  qsizetype marker = text.indexOf(QLatin1String("sub("));
  bool down = true;
  if (marker < 0) {
    marker = text.indexOf(QLatin1String("sup("));
    down = false;
  }
  if (marker < 0) return parts;
  const qsizetype close = text.indexOf(QLatin1Char(')'), marker + 4);
  if (close < 0) return parts;
  parts.before = text.left(marker);
  parts.part = text.mid(marker + 4, close - marker - 4);
  parts.after = text.mid(close + 1);
  parts.shift = down ? 1 : -1;
  return parts;
}

// The three pieces measured at the normal size (the marked part is drawn smaller).
int16_t measureSubSup(Picture& p, const SubSupParts& parts, int16_t size, int16_t bold) {
  // The normal font stays on the picture afterwards, and DrawTextGround relies on that for its
  // text height.
  setFont(p, kVerdana, fontPoints(size), bold);
  // The widths are added as doubles and converted once, so rounding does not build up over the
  // three pieces.
  return toInt16(static_cast<double>(p.textWidth(parts.part)) + p.textWidth(parts.before) +
                 p.textWidth(parts.after));
}

// The two shapes PrintText's family shares: which bar a line mode draws.
enum class BarShape { Text, Marked };

void printTextImpl(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold,
                   int16_t lineMode, BarShape shape) {
  onOutputBox([&](Picture& p) {
    const PlacedText t = placeText(p, x, y, text, kVerdana, size, bold);
    // Worked out before `bold` changes or anything is drawn, so an end outside 16 bits leaves the
    // caller's flag as it was.
    const int16_t endX = toInt16(int32_t{x} + t.width);
    // From here `bold` no longer holds the weight but the drawn width, which the caller uses to
    // place what follows.
    bold = t.width;

    p.setForeColor(ColourFromNumber(colour));
    // The text takes its colour number as it is, but a bar is limited to 0 to 15: with a number
    // outside them the bar is black.
    const QColor bar = ConsoleColour(colour);
    if (shape == BarShape::Text)
      drawLineMode(p, t.X, t.Y, t.width, lineMode, bar);
    else if (lineMode == LineUnderline)
      p.setFontUnderline(true);
    else if (lineMode == LineBar)
      p.filledBox(t.X - 1, t.Y - 1, t.X - 1 + t.width, t.Y, bar);
    printAt(p, t.X, t.Y, t.text);
    // Printing moved the pen to the next line; x is put at the text's end, where PenXAfter can
    // read it.
    p.setCurrentX(endX);
    restTextPen(p);
  });
}

void printTextRightImpl(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                        int16_t& bold, const QString& fontName) {
  onOutputBox([&](Picture& p) {
    const PlacedText t = placeText(p, x, y, text, fontName, size, bold);
    // x is the right edge: with X 200 and a width of 60 the text starts at 140. The pen is put
    // back on that edge afterwards, not at the left.
    const int16_t left = toInt16(int32_t{t.X} - t.width);
    bold = t.width;
    p.setForeColor(ColourFromNumber(colour));
    printAt(p, left, t.Y, t.text);
    p.setCurrentX(t.X);
    p.setForeColor(ColourFromNumber(0));
  });
}

}  // namespace

QColor ConsoleColour(int32_t n) {
  if (n < 0 || n > 15) return QColor(0, 0, 0);
  if (n == 7) return QColor(192, 192, 192);
  return ColourFromNumber(n);
}

// Gives 0 when there is no output surface or the measuring fails. The marked part is counted at
// the normal size, so the result matches the width PrintSubSup hands back.
int16_t SubSupWidth(const QString& text, int16_t size, int16_t bold) {
  int16_t width = 0;
  onOutputBox([&](Picture& p) { width = measureSubSup(p, splitSubSup(trimBlanks(text)), size, bold); });
  return width;
}

// `bold` goes in as the weight, non-zero for bold, and comes out as the text's width. Passing the
// same variable to a second call would therefore print that text bold whenever the first had any
// width. Without an output surface it keeps the flag.
void PrintText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold,
               int16_t lineMode) {
  printTextImpl(x, y, text, colour, size, bold, lineMode, BarShape::Text);
}

// Differs from PrintText in its bar, which is as wide as the text and set one unit up and to the
// left. LineTwoBars draws no bar here.
void PrintTextMarked(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold,
                     int16_t lineMode) {
  printTextImpl(x, y, text, colour, size, bold, lineMode, BarShape::Marked);
}

void PrintParagraph(int16_t x, int16_t y, int16_t step, const QStringList& lines, int32_t colour,
                    int16_t size, int16_t bold) {
  // Kept as an int so that adding the step cannot wrap at 16 bits: from y 32760 with step 10 the
  // second line falls at 32770 and is skipped instead of appearing at the top.
  int line = y;
  for (const QString& text : lines) {
    // Each line starts from the paragraph's weight (PrintText hands the drawn width back).
    int16_t weight = bold;
    if (line >= -32768 && line <= 32767) PrintText(x, static_cast<int16_t>(line), text, colour, size, weight);
    line += step;
  }
}

int16_t PrintVerticalText(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t bold,
                          int16_t step) {
  QStringList characters;
  for (const QChar c : text) characters.append(QString(c));
  Picture* page = OutputBox;
  // The mark is taken before the characters are printed, so that the piece covers them all.
  const std::size_t from = page ? logMark(*page) : 0;
  PrintParagraph(x, y, step, characters, colour, 8, bold);
  // One word, though set a character a line.
  if (page) MarkPiece(*page, from, text);
  // The y for whatever comes below: three characters from y 50 with step 12 give 86, and an empty
  // text gives y itself.
  const int below = y + step * static_cast<int>(characters.size());
  return static_cast<int16_t>(std::clamp(below, -32768, 32767));
}

void PrintTextRight(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold) {
  printTextRightImpl(x, y, text, colour, size, bold, kVerdana);
}

void PrintTextRightArial(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                         int16_t& bold) {
  printTextRightImpl(x, y, text, colour, size, bold, kArial);
}

void PrintTextCentred(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t bold,
                      int16_t lineMode) {
  onOutputBox([&](Picture& p) {
    const PlacedText t = placeText(p, x, y, text, kVerdana, size, bold);
    // The left edge keeps its half unit: a width of 41 centred on 100 starts at 79.5. `bold` is
    // passed by value here, so the caller gets no width back.
    const double left = t.X - t.width / 2.0;
    p.setForeColor(ColourFromNumber(colour));
    drawLineMode(p, left, t.Y, t.width, lineMode, ConsoleColour(colour));
    printAt(p, left, t.Y, t.text);
    p.setCurrentX(t.X);
    restTextPen(p);
  });
}

// Each digit has a column `size` wide, counted leftwards from x: "123" at x 200 with size 10 puts
// 3 at 190, 2 at 180 and 1 at 170. `bold` returns the sum of the digit widths plus 2 for each, not
// the span of the columns.
void PrintDigitsRightToLeft(int16_t x, int16_t y, const QString& text, int16_t colour, int16_t size,
                            int16_t& bold, int16_t /*unused*/) {
  const int16_t flag = bold;
  int32_t total = 0;
  const qsizetype n = text.size();
  Picture* page = OutputBox;
  const std::size_t from = page ? logMark(*page) : 0;
  for (qsizetype i = n - 1; i >= 0; --i) {
    // PrintText overwrites its weight with a width, so each digit starts again from the saved
    // flag.
    int16_t width = flag;
    const bool placed = Step([&] {
      const int16_t at = toInt16(int32_t{x} - static_cast<int32_t>(n - i) * size);
      PrintText(at, y, QString(text.at(i)), colour, size, width, LinePlain);
    });
    // A digit whose column falls outside 16 bits is left out of the total, and the loop goes on
    // with the next.
    if (placed) total += width + 2;
  }
  // The digits stand in their columns: they read as one number.
  if (page) MarkPiece(*page, from, trimBlanks(text));
  // The conversion has its own Step: a total outside 16 bits leaves `bold` as it came in.
  Step([&] { bold = toInt16(total); });
}

void PrintSubSup(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size, int16_t& bold) {
  onOutputBox([&](Picture& p) {
    const SubSupParts parts = splitSubSup(trimBlanks(text));
    const int16_t X = pictureX(x);
    const int16_t Y = pictureY(y);
    const int16_t normal = fontPoints(size);
    const int16_t small = fontPoints(size, 0);
    // Every conversion up to endX can fail, so they stand before the first print and a failure
    // there leaves no half-drawn text.
    const int16_t width = measureSubSup(p, parts, size, bold);
    const int16_t endX = toInt16(int32_t{X} + width);

    p.setForeColor(ColourFromNumber(colour));
    setFont(p, kVerdana, normal, bold);
    const std::size_t from = logMark(p);
    printAt(p, X, Y, parts.before);
    // A raised part stands one unit clear of the letters before it, whose ink reaches their
    // advance at its height (the s of "Cos" against the minus of "-1").
    const int16_t w1 = toInt16(roundedWidth(p, parts.before) + (parts.shift < 0 ? 1 : 0));
    p.setFontSize(small);
    // A quarter of the size, scaled: size 12 at ScaleY 1 moves the part 3 units, down for sub and
    // up for sup, since y grows downwards.
    const double shift = size * 0.25 * ScaleY * parts.shift;
    printAt(p, X + w1, Y + shift, parts.part);
    // Must be measured before the size goes back to normal, so that the last piece follows
    // directly on the smaller part.
    const double w2 = p.textWidth(parts.part);
    p.setFontSize(normal);
    printAt(p, X + w1 + w2, Y, parts.after);
    if (parts.shift != 0)
      MarkPiece(p, from, parts.before + ShiftedText(parts.part, parts.shift < 0) + parts.after);

    bold = width;
    p.setCurrentX(endX);
    p.setForeColor(ColourFromNumber(0));
  });
}

// On return `bold` holds the x where the fraction ends, not a width as PrintText gives; the next
// piece can start from it directly.
void PrintFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour, int16_t withEq,
                   const QString& numerator, const QString& denominator, int16_t& bold) {
  onOutputBox([&](Picture& p) {
    const int16_t flag = bold;
    setFont(p, kVerdana, fontPoints(size), flag);
    // Where the parts go, checked before anything is drawn.
    const StackedParts stack = stackParts(p, numerator, denominator);
    const int16_t k = toInt16(size - wholeZoom() / 2.0);
    // PrintText multiplies y by ScaleY, so dividing by it here keeps the lift at 2k picture units
    // at any scale. With y 100, size 10, zoom 2 and ScaleY 1, k is 9 and the lift 18: the
    // numerator stands at 89, the bar at 108 and the denominator at 109.
    const float lift = checkedDivSingle(static_cast<float>(2 * k), ScaleY);
    const int16_t numY = toInt16(static_cast<float>(int32_t{y} + k - 2) - lift);
    const int16_t denY = toInt16(int32_t{y} + k);

    // wp enters as the weight and leaves as the prefix's width, from which the bar's start is
    // worked out.
    int16_t wp = flag;
    PrintSubSup(x, y, withEquals(prefix, withEq), colour, size, wp);
    const int16_t xs = toInt16(int32_t{x} + k + wp);
    const int16_t end = toInt16(int32_t{xs} + stack.length);
    DrawLine(0, xs, static_cast<float>(y + k - 1), 0, stack.length, 0, colour, QString());
    // Taken after the prefix is printed, so the piece covers the numerator and denominator and the
    // prefix stays separate.
    const std::size_t from = logMark(p);
    int16_t w = flag;
    PrintText(toInt16(int32_t{xs} + stack.numOffset), numY, numerator, colour, size, w, LinePlain);
    w = flag;
    PrintText(toInt16(int32_t{xs} + stack.denOffset), denY, denominator, colour, size, w, LinePlain);
    MarkPiece(p, from, OneTerm(numerator) + QLatin1Char('/') + OneDenominator(denominator));
    p.setCurrentX(end);
    bold = end;
  });
}

// The same sum as PrintFraction uses, gap k, prefix and the wider part, so a fraction printed at x
// ends at x plus this width. It gives 0 without an output surface.
int16_t FractionWidth(int16_t size, const QString& prefix, int16_t withEq, const QString& numerator,
                      const QString& denominator, int16_t bold) {
  int16_t width = 0;
  onOutputBox([&](Picture& p) {
    const int16_t wp = measureSubSup(p, splitSubSup(trimBlanks(withEquals(prefix, withEq))), size, bold);
    setFont(p, kVerdana, fontPoints(size), bold);
    const int16_t k = toInt16(size - wholeZoom() / 2.0);
    width = toInt16(int32_t{k} + wp + stackParts(p, numerator, denominator).length);
  });
  return width;
}

void PrintRoot(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour, int16_t withEq,
               const QString& radicand, int16_t bold) {
  onOutputBox([&](Picture& p) {
    setFont(p, kVerdana, fontPoints(size), bold);
    const int16_t yc = toInt16(y + size / 2.0);
    const int16_t yt = toInt16(yc - size / 2.0);
    int16_t wp = bold;
    PrintSubSup(x, yt, withEquals(prefix, withEq), colour, size, wp);
    const std::size_t from = logMark(p);
    // A new copy of the weight, as wp now holds the prefix's width.
    int16_t w = bold;
    PrintText(toInt16(int32_t{x} + wp + 2 * size), yt, radicand, colour, size, w, LinePlain);
    MarkPiece(p, from, RootSign + OneTerm(radicand));
    // The sign's bar is the radicand's width plus the size. For size 10, colour 0 and a radicand
    // 60 wide the macro reads "c0f5 m+5,-25r70". The width is right because PrintText has left the
    // radicand's font on the picture.
    const int16_t R = toInt16(static_cast<double>(p.textWidth(radicand)) + size);
    const QString macro = QStringLiteral("c") + IntText(colour) + QStringLiteral("f5 m+5,-") +
                          IntText(toInt16(2.5 * size)) + QStringLiteral("r") + IntText(R);
    DrawMacro(static_cast<float>(x + wp + size / 4.0), static_cast<float>(yc + size), macro);
  });
}

namespace {

// The two root-over-fraction layouts differ in where the parts and the sign go.
enum class RootLayout { Pair, Fraction };

void printRootOverFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                           int16_t withEq, const QString& numerator, const QString& denominator,
                           int16_t& bold, RootLayout layout) {
  onOutputBox([&](Picture& p) {
    const int16_t flag = bold;
    setFont(p, kVerdana, fontPoints(size), flag);
    const StackedParts stack = stackParts(p, numerator, denominator);
    // The text height h sets the layout's spacing. With y 100 and h 18 the middle yc is 109: the
    // pair puts its parts at 93 and 110, the fraction layout at 91 and 115.
    const int16_t h = toInt16(p.textHeight(prefix));
    const int16_t yc = toInt16(y + h / 2.0);
    const bool pair = layout == RootLayout::Pair;
    const int16_t numY = toInt16(pair ? yc - h + 2 : yc - h);
    const int16_t denY = pair ? toInt16(int32_t{yc} + 1) : toInt16(yc + h / 3.0);

    int16_t wp = flag;
    PrintText(x, toInt16(yc - h / 2.0), withEquals(prefix, withEq), colour, size, wp, LinePlain);
    // The caller gets the prefix's width, not the end of the fraction, and gets it even if a later
    // step fails.
    bold = wp;
    // One text height is left free after the prefix, as room for the root sign.
    const int16_t left = toInt16(int32_t{x} + wp + h);
    const std::size_t from = logMark(p);
    int16_t w = flag;
    PrintText(toInt16(int32_t{left} + stack.numOffset), numY, numerator, colour, size, w, LinePlain);
    w = flag;
    PrintText(toInt16(int32_t{left} + stack.denOffset), denY, denominator, colour, size, w, LinePlain);
    // The pair's root stands over the whole fraction; the fraction layout's over its denominator
    // alone, its bar the fraction's: "a/\u221A(b)".
    MarkPiece(p, from,
              pair ? RootSign + QLatin1Char('(') + OneTerm(numerator) + QLatin1Char('/') +
                         OneTerm(denominator) + QLatin1Char(')')
                   : OneTerm(numerator) + QLatin1Char('/') + RootSign + OneTerm(denominator));
    DrawLine(0, left, yc, 0, stack.length, 0, colour, QString());
    if (pair) {
      // The pair's sign grows with the text, 1.8 times h (36 for h 20), because it spans both
      // parts, and its bar runs 5 past the wider one.
      const QString macro = QStringLiteral("c") + IntText(colour) + QStringLiteral("f5 m+5,-") +
                            IntText(toInt16(1.8 * h)) + QStringLiteral("r") +
                            IntText(int32_t{stack.length} + 5);
      DrawMacro(static_cast<float>(x + wp), static_cast<float>(yc + h / 2.0), macro);
    } else {
      // This sign covers the denominator alone, so it starts lower, at yc + h, rises a fixed 18
      // and is as long as the fraction's bar.
      const QString macro =
          QStringLiteral("c") + IntText(colour) + QStringLiteral(" f5 m+5,-18 r") + IntText(stack.length);
      DrawMacro(static_cast<float>(x + wp + h / 3.0), static_cast<float>(yc + h), macro);
    }
  });
}

}  // namespace

void PrintRootPair(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour, int16_t withEq,
                   const QString& numerator, const QString& denominator, int16_t& bold) {
  printRootOverFraction(x, y, size, prefix, colour, withEq, numerator, denominator, bold, RootLayout::Pair);
}

void PrintRootFraction(int16_t x, int16_t y, int16_t size, const QString& prefix, int32_t colour,
                       int16_t withEq, const QString& numerator, const QString& denominator, int16_t& bold) {
  printRootOverFraction(x, y, size, prefix, colour, withEq, numerator, denominator, bold,
                        RootLayout::Fraction);
}

// PrintText for callers with int coordinates and a bool weight. If nothing could be drawn, the
// result is the weight flag itself, -1 or 0, and not a width.
int16_t PrintTextWidth(int x, int y, const QString& text, int32_t colour, int16_t size, bool bold,
                       int16_t lineMode) {
  int16_t width = bold ? FlagTrue : FlagFalse;
  Step([&] { PrintText(toInt16(x), toInt16(y), text, colour, size, width, lineMode); });
  return width;
}

// Returns the x where the fraction ends, as PrintFraction leaves it, or the weight flag when a
// step fails before that.
int16_t PrintFractionEnd(int x, int y, int16_t size, const QString& prefix, int32_t colour, bool withEquals,
                         const QString& numerator, const QString& denominator, bool bold) {
  int16_t end = bold ? FlagTrue : FlagFalse;
  Step([&] {
    PrintFraction(toInt16(x), toInt16(y), size, prefix, colour, withEquals ? FlagTrue : FlagFalse, numerator,
                  denominator, end);
  });
  return end;
}

void DrawTextGround(double x, double y, const QString& text, int16_t size, int16_t bold) {
  Picture* box = OutputBox;
  if (box == nullptr) return;
  const int16_t width = SubSupWidth(text, size, bold);  // leaves the text's font on the picture
  // The height is measured in picture units; dividing by ScaleY makes it logical, as y is. The box
  // starts 2 left of the text and is 4 wider, which leaves a margin of 2 on both sides.
  const float height = box->textHeight(text) / ScaleY;
  DrawBox(static_cast<float>(x - 2), static_cast<float>(y), static_cast<float>(width) + 4, height,
          PackedColour(box->backColor()), BoxKind::Filled);
}

void PrintTextOnGround(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t size,
                       int16_t bold) {
  // The ground comes first, as it is a filled box and would cover the text.
  DrawTextGround(x, y, text, size, bold);
  PrintText(x, y, text, colour, size, bold);
}

// Without an output surface this fails where the print functions return quietly, so it belongs
// inside a Step.
int16_t PenXAfter(double dx) {
  if (!OutputBox) failStep(RunError::InvalidCall);
  return toInt16(static_cast<double>(OutputBox->currentX()) + dx);
}

}  // namespace zv
