#pragma once
// Pen colours, lines, boxes, circles, dots and wedges drawn on OutputBox.
//
// All take logical coordinates: picture x = x + OriginX, picture y = y * ScaleY; vertical
// lengths are multiplied by ScaleY, horizontal lengths and radii are not. None of them raises
// an error to its caller: a call whose picture coordinates leave the 16-bit range is skipped,
// and nothing is drawn while OutputBox is null.
//
// Pen at rest: solid pattern, width 1, fill transparent, pen colour black.
#include <QString>
#include <cstdint>

#include "framework/Degrees.h"

namespace zv {

// Sets the pen colour of OutputBox from a colour number (0..15 console colours, 7 the
// button face, anything else a packed or system colour).
void SetPenColor(const int32_t& colour);

// Line, box outline ("B"), filled box ("BF"), box outline on a black shadow ("BS") or filled
// box on a black shadow ("BFS").
//   style: 0..4 pen pattern at width 1; 11 and above a solid pen of width style - 10;
//          -2 (end mode 0): a line from the pen position by (dx, dy);
//          -3 (end mode 0): a line from the pen position to (dx + OriginX, dy);
//          -1 (end mode 0): from the pen position moved by (x, y) by (dx, dy); with "B"/"BF"
//          a box between those points in the colour number taken as a packed colour.
//          The continuation styles -1, -2, -3 leave the pen colour set (no reset).
//   endMode: -1 makes (dx, dy) an absolute second point; any other value a relative one.
// Afterwards the pen rests (except the continuation styles); the pen position is the end of
// the line or the second corner of the box.
void DrawLine(int16_t style, float x, float y, int16_t endMode, float dx, float dy, int32_t colour,
              const QString& options);

// What DrawLine draws, named: the options texts "", "B", "BF", "BS" and "BFS".
enum class BoxKind { Line, Outline, Filled, OutlineShadowed, FilledShadowed };
void DrawLine(int16_t style, float x, float y, int16_t endMode, float dx, float dy, int32_t colour,
              BoxKind kind);
// A box of that kind from (x, y), width across and height down (style 0, relative corner).
void DrawBox(float x, float y, float width, float height, int32_t colour, BoxKind kind);

// A solid line of width 1 from (x, y) by dx across and dy upward.
void DrawLineXY(const int16_t& x, const int16_t& y, const int16_t& dx, const int16_t& dy,
                const int32_t& colour);

// Circle, ellipse, arc, disc or sector centred at (x, y); radius not scaled; angles in radians
// counter-clockwise from 3 o'clock; aspect = vertical / horizontal radius, 0 taken as 1 and
// written back. Styles:
//   0..10  that pen pattern (width 1): the arc from start to end when start is not 0,
//          otherwise the whole figure (filled by the picture's fill state); then the pen rests
//          except for its width;
//   > 10   as 0 with pen width style - 10 (rounded half to even), left set afterwards;
//   -1     the arc whose centre is the pen position moved by (x, y * ScaleY) (no OriginX);
//   -2     disc filled in the colour;           -3  the same disc with a black outline;
//   -4     sector from start to end filled in the colour (both radii drawn);
//   -5     the arc in the colour, then the same arc in black;
//   -6, -8 as -1 with pen width 2 (width 1 afterwards);
//   -7     the sector of -4 with a black outline;  -9 the arc in black.
// Negative styles leave the pen colour set and the fill transparent. Pen position: the centre.
void DrawCircle(float style, float x, float y, float radius, int32_t colour, const float& start,
                const float& end, float& aspect);
// The same with an aspect that is a value, not a caller's variable (nothing is written back).
void DrawCircle(float style, float x, float y, float radius, int32_t colour, const float& start,
                const float& end, float&& aspect);

// One point in the colour number at picture position (x, y): neither OriginX nor ScaleY is
// applied. The pen's position moves there, so the next item can start from it.
void PlotPoint(float x, float y, int32_t colour);
// Moves the pen's x on OutputBox to x (picture units, no OriginX), where the next item starts.
void SetPenX(float x);

// Filled discs (DrawCircle style -2) of radius 2 and 3 centred at (x, y).
void DrawDot2(const int16_t& x, int16_t y, const int32_t& colour);
void DrawDot3(int16_t x, int16_t y, const int32_t& colour);

// Filled sectors (DrawCircle style -4) whose tip is (x, y); the body lies in the named
// direction. DrawWedge spans angle to angle + 45 degrees.
void DrawWedge(int16_t x, int16_t y, const float& angleDegrees, const int32_t& colour, const int16_t& radius);
void DrawWedgeDown(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius);   // 250..290 degrees
void DrawWedgeUp(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius);     // 70..110 degrees
void DrawWedgeRight(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius);  // 340..20 degrees
void DrawWedgeLeft(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius);   // 160..200 degrees

}  // namespace zv
