#pragma once
// The wire drawings of the symmetry pages: a tube's end, a square pyramid and a cube in
// oblique view. They draw on OutputBox with OriginX and ScaleY applied.
#include <cstdint>

namespace zv {

// Two whole ellipses of aspect 0.3 centred at (x, y), radii 80 and 60, solid, in the colour.
void DrawTubeEnd(int16_t x, int16_t y, int32_t colour);

// The eight grey edges of a square pyramid standing on its base with its apex at
// (apexX, apexY); hands back the base corners as the pen found them after the edge ending
// there (x as is, y divided by ScaleY, both whole): front-left (apexX - 66, apexY + 75),
// front-right (apexX + 34, apexY + 75), back-left (apexX - 33, apexY + 55), back-right
// (apexX + 67, apexY + 55) when OriginX is 0.
struct PyramidCorners {
  int16_t frontLeft = 0, frontRight = 0, backLeft = 0, backRight = 0;
  int16_t frontY = 0, backY = 0;
};
PyramidCorners DrawWirePyramid(int16_t apexX, int16_t apexY);

// The twelve black edges of a cube of side 100 (75 high on the page) in oblique view, (x, y)
// its top back-left corner; hidden edges are drawn like the others.
void DrawWireCube(int16_t x, int16_t y);

}  // namespace zv
