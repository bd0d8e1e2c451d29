#pragma once
// The phasor and the circuit symbols that the complex-number pages draw: an arrowed phasor
// with its dotted projections onto the axes, horizontal and vertical resistors, horizontal
// and vertical capacitors (polarised from 1 µF) and a horizontal inductor.
//
// All draw on OutputBox in logical units (OriginX added, y and vertical lengths scaled by
// ScaleY, as the primitives do). Each symbol is anchored at the end of its first lead; leads
// are black, the body, name and value are in the given colour, texts at size 7, not bold. A
// value of exactly 0 shows the symbol's name without a value text. The resistors and the vertical
// capacitor show a value the learner typed, with every decimal typed ("12.345R"); the horizontal
// capacitor and the inductor a value worked out, rounded.
#include <QString>
#include <cstdint>

namespace zv {

// A phasor of length × scale units from (x, y) at `angle` degrees anticlockwise from the +r
// axis, its vertical part divided by ScaleY so that the angle is true on the page, with an
// arrowhead at the tip (turned by 180 degrees for a negative length), dotted grey projections
// to both axes, "(real)" beside the real-axis end and "(imaginary)" beside the j-axis end,
// both at size 8 (a label already in brackets, "(-2.6)", is not bracketed again).
void DrawPhasor(int16_t x, int16_t y, double scale, double length, double angle, const QString& realLabel,
                const QString& imaginaryLabel, int32_t colour);

// Horizontal capacitor from (x, y), 51 units long. Below 1 µF both plates are filled; from
// 1 µF one plate is hollow with "+" beside it: the left one when `polarity` is non-zero,
// otherwise the right one. Colour 0 draws the plates grey.
void DrawCapacitorAcross(int16_t x, int16_t y, const QString& label, int32_t colour, double farads,
                         int16_t polarity);

// Horizontal inductor from (x, y): three half turns bulging upward, 76 units long. A label
// whose leading number is 0 (an empty or non-numeric one too) is blanked, in the caller's
// variable as well, so the name is "L" alone.
void DrawInductor(int16_t x, int16_t y, QString& label, int32_t colour, double henries);

// Horizontal resistor from (x, y), 70 units long. Colour 0 or 8 fills the body in colour 7.
void DrawResistor(int16_t x, int16_t y, const QString& label, int32_t colour, double ohms);

// Vertical capacitor down from (x, y), 56 units long; polarised (upper plate hollow, "+")
// from 1 µF.
void DrawCapacitor(int16_t x, int16_t y, const QString& label, int32_t colour, double farads);

// Vertical resistor down from (x, y), 56 units long. Colour 0 or 8 fills the body in colour 7.
void DrawResistorUpright(int16_t x, int16_t y, const QString& label, int32_t colour, double ohms);

}  // namespace zv
