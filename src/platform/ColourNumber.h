#pragma once
// Colour numbers: the signed 32-bit values every drawing call takes for a colour.
//
//   0 .. 15            the 16 console colours (7 is drawn in a light desktop's button-face colour)
//   other values >= 0  a packed colour: red + 256 * green + 65536 * blue (the top byte is ignored)
//   top bit set        a desktop system colour, 0x80000000 | index (15 is the button face)
#include <QColor>
#include <cstdint>

namespace zv {

// The colour a colour number stands for on a page. System colours (and 7) are a light desktop's,
// the same whatever palette the desktop has: a page draws the same colours on every desktop.
QColor ColourFromNumber(int32_t n);

// The light desktop's system colour with the given index (0x80000000 | index as a colour
// number). Unknown indices give the button-face colour.
QColor SystemColour(int32_t index);

// The contrast a text needs against what it stands on (WCAG AA for body text).
constexpr double ReadableContrast = 4.5;

// WCAG relative luminance (0 black to 1 white) and the contrast ratio of two colours (1 to 21).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour drawn on `ground`: `text` itself where it reads (contrast 4.5:1 or more) or is
// the ground's own colour (an erasure), else the same hue a shade darker (lighter on a dark
// ground) at a time until it reads.
QColor ReadableOn(const QColor& text, const QColor& ground);

// The packed number of a colour: red + 256 * green + 65536 * blue.
int32_t PackedColour(const QColor& colour);

}  // namespace zv
