#pragma once
// What the question pages share while they draw: values worked in double precision and written
// in the single-precision texts, texts at computed positions, the pen read back, the rules of the
// question page and the figures more than one question draws.
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

#include "framework/DrawState.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv::quiz {

// Pi and degrees in radians, in double precision.
constexpr double PiValue = 3.14159265358979323846;
inline double Radians(double degrees) { return degrees * (PiValue / 180.0); }
// An angle in degrees as DrawCircle takes its start and end.
inline float ArcAngle(double degrees) { return static_cast<float>(Radians(degrees)); }

// A value worked from the operands: nothing when it cannot be computed (a division by zero, a
// root of a negative) or lies beyond the single range its texts are written in. A page leaves out
// the lines that use a value it has not got.
template <typename F>
std::optional<double> Worked(F&& compute) {
  return Derive<double>([&] {
    const double value = compute();
    return checkedWithinSingle(value);
  });
}

// Worked(compute) from values a page may not have: nothing when one of them is missing.
template <typename F, typename... Inputs>
std::optional<double> WorkedFrom(F&& compute, const std::optional<Inputs>&... inputs) {
  if (!(inputs.has_value() && ...)) return std::nullopt;
  return Worked(static_cast<F&&>(compute));
}

// A length in centimetres as LengthText shows it, read back in centimetres: 116.71 shows as
// "1.17m" and is 117, so that an answer is worked from the distance the learner reads. A length
// whose text cannot be read back stays as it is.
double LengthAsShown(double cm);

// A position or length on the page as a 16-bit whole number (a half to even); nothing when it is
// missing or leaves the 16-bit range, and the lines that use it are left out.
std::optional<int16_t> Coordinate(std::optional<double> value);

// The pen of OutputBox (0 without one), in picture units.
float PenX();
float PenY();

// Text (PrintText) with its top-left at the nearest whole units (a half to even) to (x, y);
// left out when a position is missing or leaves the 16-bit range. Returns the drawn width.
int16_t TextAt(std::optional<double> x, std::optional<double> y, const QString& text, int32_t colour,
               int16_t size = 8, bool bold = false);

// Where a result worked in centimetres (WorkedLengthText, WorkedAreaText) goes on in its larger unit:
// at the blank before the sign, "=" or, where the larger unit's figure rounds it, "≈"; -1 for none.
qsizetype SecondUnitCut(const QString& worked);

// A solution's working line at (10, y) whose result `value` was worked in centimetres and written
// `worked` (WorkedLengthText, WorkedAreaText): the working, " = " or, where the figure in cm only
// rounds the value, " ≈ ", and the figure in cm; the figure in the answer's larger unit, where it
// has one, follows on the next row, so the line stays within the solution's box.
void WorkedLine(int16_t y, const QString& working, double value, const QString& worked);

// A fraction (PrintFraction) at whole units; returns where it ends (the pen's x), or nothing when
// it was left out.
std::optional<double> FractionAt(std::optional<double> x, double y, int16_t size, const QString& prefix,
                                 int32_t colour, bool withEquals, const QString& numerator,
                                 const QString& denominator, bool bold = false);

// The pen's x moved by dx: where the next piece of a line starts.
inline double AfterPen(double dx) { return static_cast<double>(PenX()) + dx; }

// The fill of the closed figures DrawCircle draws next: solid in a colour, or none.
void FillSolid(int32_t colour);
void FillNone();

// A rule across the question page at height y: from x 30 to 340, `width` pixels broad.
void Draw3dLine(int16_t y, int32_t colour, int16_t width);

// A name above the middle of the line from (x1, y1) up to the right to (x2, y2): the bottom right
// corner of its box 4 units off the line, square to it, so the line keeps clear of it at every
// slope.
void TextAboveSlope(double x1, double y1, double x2, double y2, const QString& text, int32_t colour);

// The scale k at most `k` at which a right-angled triangle with its angle at (x0, y0) and its
// opposite side `opposite` up at the right end of its adjacent side `adjacent`, both drawn at k
// on the picture, keeps its top below the texts already written that reach right of that side.
double ScaleClearOfValues(double x0, double y0, double opposite, double adjacent, double k);

// A right-angled triangle whose angle θ lies at (150, 150): the adjacent side along the base,
// the opposite side up at its right end, the hypotenuse back to the angle, their names, and the
// angle's mark and arc in `colour`. Both sides are drawn to one scale on the picture: 250 units
// of the page hold the two short sides, the opposite side at most 132 and the adjacent at most
// 170, so that its names keep within the page, and a steep one stands below the values written
// above it.
void DrawRightTriangle(double opposite, double adjacent, int32_t colour);

// A small sketch of one cycle of a wave with its axes at (x, y): mode 1 sine, 2 negative sine,
// 3 cosine, 4 negative cosine (any other draws the axes alone). The curve starts offset / 2 + 1
// units right of x and spans 90 units in 90 steps of 4 degrees; the cosine modes draw the first
// step, from the axis to the curve, in white.
// Kept for the quiz window (AssessmentMaths); no question draws a sketch yet.
void DrawWaveSketch(int16_t x, int16_t y, double amplitude, double offset, int mode, int32_t colour);

}  // namespace zv::quiz
