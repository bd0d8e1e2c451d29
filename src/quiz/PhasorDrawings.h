#pragma once
// Drawings of phasors, complex numbers and toleranced dimensions that the quiz window
// (AssessmentMaths) keeps for questions it does not ask yet: no question draws them so far. They draw on
// OutputBox like every primitive. (A part of a complex number in j notation is JNotationText of
// framework/NumberText.h.)
#include <QString>
#include <cstdint>

namespace zv::quiz {

// A phasor of `magnitude` (times `scale`) at `angle` degrees from (x, y) in `colour`, its
// horizontal and vertical projections dotted in colour 7, and `label` beside its tip.
void DrawPhasorWithProjections(int16_t x, int16_t y, double scale, double magnitude, double angle,
                               const QString& label, int32_t colour);

// "Polar form = " and the magnitude by the pattern "#.0#" at (x, y), size 8, then an angle sign
// and the angle (by "#.0#", as AngleText writes it) standing on its base line. `bold` is the bold
// flag and receives the drawn width of the first text, as PrintText hands it back.
void PrintPolarForm(int16_t x, int16_t y, const QString& magnitude, double angle, int32_t colour,
                    int16_t& bold);

// The axes of a complex plane crossing at (200, 100), labelled "+j", "-j", "-r" and "+r".
void DrawComplexAxes();

// A dimension line `length` long from (x, y) between two ticks, with "±" and the tolerance, a
// small circle and a kink in the middle, and arrowheads at both ends.
void DrawToleranceDimension(int16_t x, int16_t y, int16_t length, int32_t colour, double tolerance);

}  // namespace zv::quiz
