/*
 * Draws the outlines of a tube's end, a square pyramid and a cube from fixed offsets, through the
 * shared drawing primitives. The pyramid is traced with the pen: after a base edge is drawn by a
 * step, its end is read back from OutputBox and starts later edges, so the order of calls matters.
 * The cube needs no reading back, as its corners are computed from (x, y).
 */
#include "topics/mensuration/SolidDrawings.h"

#include <QString>

#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The pen position as a corner: x as it is, y back in logical units, both whole.
void penCorner(int16_t& x, int16_t& y) {
  // Without a picture, or where a coordinate cannot be derived, the caller's value stays as it
  // was.
  if (OutputBox == nullptr) return;
  if (const std::optional<int16_t> penX = Derive<int16_t>([] { return toInt16(OutputBox->currentX()); }))
    x = *penX;
  if (const std::optional<int16_t> penY =
          Derive<int16_t>([] { return toInt16(checkedDivWithinSingle(OutputBox->currentY(), ScaleY)); }))
    y = *penY;
}

void lineBy(double x, double y, double dx, double dy, int32_t colour) {
  DrawLine(0, x, y, 0, dx, dy, colour, QString());
}

void lineTo(double x, double y, double x2, double y2, int32_t colour) {
  DrawLine(0, x, y, -1, x2, y2, colour, QString());
}

}  // namespace

void DrawTubeEnd(int16_t x, int16_t y, int32_t colour) {
  DrawCircle(0, x, y, 80, colour, 0, 0, 0.3);
  DrawCircle(0, x, y, 60, colour, 0, 0, 0.3);
}

PyramidCorners DrawWirePyramid(int16_t apexX, int16_t apexY) {
  constexpr int32_t grey = 8;
  PyramidCorners c;
  lineBy(apexX, apexY, -66, 75, grey);
  penCorner(c.frontLeft, c.frontY);
  lineBy(c.frontLeft, c.frontY, 100, 0, grey);
  // Takes the pen's y where the row is already known from the left corner, so frontY and backY are
  // set once.
  int16_t y = 0;
  penCorner(c.frontRight, y);
  lineTo(c.frontRight, c.frontY, apexX, apexY, grey);
  // Restarts from the front-left corner, as the pen was last left at the apex.
  lineBy(c.frontLeft, c.frontY, 33, -20, grey);
  penCorner(c.backLeft, c.backY);
  lineBy(c.backLeft, c.backY, 100, 0, grey);
  penCorner(c.backRight, y);
  lineTo(c.backRight, c.backY, c.frontRight, c.frontY, grey);
  lineTo(apexX, apexY, c.backLeft, c.backY, grey);
  lineTo(apexX, apexY, c.backRight, c.backY, grey);
  return c;
}

void DrawWireCube(int16_t x, int16_t y) {
  constexpr int32_t black = 0;
  // The top face, then the bottom face 75 lower: back-left, back-right, front-right, front-left.
  for (const double top : {0.0, 75.0}) {
    const double fy = y + top;
    lineTo(x, fy, x + 100, fy, black);
    lineTo(x + 100, fy, x + 67, fy + 20, black);
    lineTo(x + 67, fy + 20, x - 33, fy + 20, black);
    lineTo(x - 33, fy + 20, x, fy, black);
    // The uprights are drawn once, in the first pass; the exact comparison holds because top comes
    // straight from the list. For (140, 90) they run from y 90 and 110 down to 165 and 185.
    if (top == 0.0) {
      lineBy(x, y, 0, 75, black);
      lineBy(x + 100, y, 0, 75, black);
      lineBy(x + 67, y + 20, 0, 75, black);
      lineBy(x - 33, y + 20, 0, 75, black);
    }
  }
}

}  // namespace zv
