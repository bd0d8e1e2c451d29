#pragma once
// What the geometry pages share while they draw circles, arcs and radii: an arc given in degrees
// (one that would start on the direction 0 starts at one degree, since DrawCircle reads a start
// of 0 as the whole circle), a filled disc, and the tip of a line drawn by DrawVector read back
// in logical units.
#include <cstdint>

namespace zv {

// A point of the page in logical units.
struct PagePoint {
  int16_t x = 0;
  int16_t y = 0;
};

// An arc about (x, y) of `radius` from `fromDegrees` anticlockwise to `toDegrees` in DrawCircle
// style `style` (0 plain, 2 dotted, above 10 that pen width less 10). withRadii adds the radii to
// both ends (DrawCircle's negative angles). A start of 0 degrees becomes one degree; an arc whose
// ends are equal, or that would end within that first degree, is not drawn.
void DrawArcDegrees(float style, float x, float y, float radius, int32_t colour, double fromDegrees,
                    double toDegrees, bool withRadii = false);

// A whole circle about (x, y) filled in `fillColour` and outlined in `outlineColour` through the
// picture's fill state, which is left transparent.
void DrawFilledCircle(float x, float y, float radius, int32_t outlineColour, int32_t fillColour);

// DrawVector from (x, y) and the tip it reaches, read back from the pen in logical units (with
// an arrowhead the pen's y is scaled back once, as DrawVector leaves it). A tip that cannot be
// read (no page, a coordinate outside 16 bits) is the start point.
PagePoint DrawVectorTo(int16_t style, int16_t x, int16_t y, int16_t length, double angleDegrees,
                       int32_t colour, bool arrow = false);
inline PagePoint DrawVectorTo(int16_t style, PagePoint from, int16_t length, double angleDegrees,
                              int32_t colour, bool arrow = false) {
  return DrawVectorTo(style, from.x, from.y, length, angleDegrees, colour, arrow);
}

// Where DrawVector from (x, y) would end, without drawing it.
PagePoint VectorTip(int16_t x, int16_t y, int16_t length, double angleDegrees);

// A value made a whole page unit (a half to even), or `fallback` outside the 16-bit range.
int16_t WholeUnit(double value, int16_t fallback = 0);

}  // namespace zv
