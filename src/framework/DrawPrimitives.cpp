/*
 * DrawLine and DrawCircle do nearly all the drawing here: boxes, dots and wedges reach them with
 * fixed styles, while PlotPoint and SetPenX touch the picture directly. Both turn logical
 * coordinates into picture ones, set colour and width on OutputBox, then choose a figure by style
 * number. Picture calls run inside Step or Procedure so that a failure does not skip the pen
 * resets that follow. The picture carries the pen position from call to call, so the styles that
 * start at the pen depend on what was drawn before them.
 */
#include "framework/DrawPrimitives.h"

#include <QColor>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "framework/DrawState.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Fixed wedge angles in radians (single precision, as the angles are stored).
constexpr float kWedgeDown0 = 4.363323f, kWedgeDown1 = 5.061455f;
// Each fixed sector is 40 degrees wide, 20 either side of its axis: 1.2217305 is 70 degrees and
// 1.9198622 is 110, about 90, which is straight up.
constexpr float kWedgeUp0 = 1.2217305f, kWedgeUp1 = 1.9198622f;
// The start is greater than the end because this sector crosses angle 0, running from 340 degrees
// on to 20.
constexpr float kWedgeRight0 = 5.934119f, kWedgeRight1 = 0.34906584f;
constexpr float kWedgeLeft0 = 2.7925267f, kWedgeLeft1 = 3.4906585f;

// Picture coordinates must stay inside the 16-bit range the surface works in.
bool fits16(std::initializer_list<float> values) {
  for (float v : values)
    if (!(v >= -32768.0f && v <= 32767.0f)) return false;  // NaN fails too
  return true;
}

void restPen(Picture& box) {
  box.setDrawStyle(kSolid);
  box.setDrawWidth(1);
  box.setFillStyle(kFillTransparent);
  box.setForeColor(Qt::black);
}

// A colour number taken as a packed value even from 0 to 15 (no console table).
QColor packedOrSystem(int32_t n) {
  // Red is the low byte of a packed colour, so 12 gives a red of 12 with no green or blue;
  // ColourFromNumber would take it as console colour 12.
  if (n >= 0 && n <= 15) return QColor(n, 0, 0);
  return ColourFromNumber(n);
}

// x, y and dy arrive as picture values, already shifted by OriginX or multiplied by ScaleY. dx
// arrives as the caller gave it, because OriginX belongs to it only when it is an absolute
// position and not a length.
void drawLineBody(Picture& box, int16_t style, float x, float y, int16_t endMode, float dx, float dy,
                  int32_t colour, const QString& options, bool& rest) {
  // Continuation styles draw from the pen position and keep the pen as set.
  if (endMode == 0 && style == -3) {
    // Cleared before the range check, so a continuation that is skipped still leaves the pen
    // colour as set.
    rest = false;
    if (!fits16({box.currentX(), box.currentY(), dx + OriginX, dy})) return;
    box.lineTo(dx + OriginX, dy);
    return;
  }
  if (endMode == 0 && style == -2) {
    rest = false;
    const float ex = box.currentX() + dx;
    const float ey = box.currentY() + dy;
    if (!fits16({box.currentX(), box.currentY(), ex, ey})) return;
    box.lineTo(ex, ey);
    return;
  }
  if (endMode == 0 && style == -1) {
    rest = false;
    const float x1 = box.currentX() + x;
    const float y1 = box.currentY() + y;
    const float x2 = x1 + dx;
    const float y2 = y1 + dy;
    if (!fits16({x1, y1, x2, y2})) return;
    if (options.isEmpty())
      box.line(x1, y1, x2, y2);
    else if (options == QLatin1String("B"))
      box.box(x1, y1, x2, y2, packedOrSystem(colour));
    else if (options == QLatin1String("BF"))
      box.filledBox(x1, y1, x2, y2, packedOrSystem(colour));
    return;
  }

  // With OriginX 50, a caller's x of 10 and dx of 100, x is 60 here: the end is 150 when absolute
  // and 160 when relative.
  const bool absolute = endMode == -1;
  const float px = absolute ? dx + OriginX : x + dx;
  const float py = absolute ? dy : y + dy;
  const bool shadowed = options == QLatin1String("BS") || options == QLatin1String("BFS");
  // The shadow lies 2 units right and down, so its corners are checked too before anything is
  // drawn. A box ending at 32766 passes without a shadow but is skipped with one, as 32768 is out
  // of range.
  if (!fits16({x, y, px, py}) || (shadowed && !fits16({x + 2, y + 2, px + 2, py + 2}))) return;

  // A pattern the surface lacks fails the call: nothing is drawn.
  if (options.isEmpty()) {
    box.setDrawStyle(style);
    box.line(x, y, px, py);
  } else if (options == QLatin1String("B")) {
    box.setDrawStyle(style);
    box.box(x, y, px, py);
  } else if (options == QLatin1String("BF")) {
    box.filledBox(x, y, px, py);
  } else if (shadowed && !absolute) {
    // The shadow goes down first so that the box covers it and leaves just the offset edge
    // showing. With an absolute second point the shadowed kinds match no branch and draw nothing.
    box.filledBox(x + 2, y + 2, px + 2, py + 2, QColor(Qt::black));
    if (options == QLatin1String("BS")) {
      box.setDrawStyle(style);
      box.box(x, y, px, py);
    } else {
      box.filledBox(x, y, px, py);
    }
  }
  // Any other options text draws nothing.
}

// One circle figure about (cx, cy); the angles are used as given.
void figure(Picture& box, float cx, float cy, float radius, std::optional<QColor> colour, float start,
            float end, float aspect) {
  if (!fits16({cx, cy})) return;
  box.circle(cx, cy, radius, colour, start, end, aspect);
}

void filledFigure(Picture& box, float cx, float cy, float radius, float start, float end, float aspect,
                  bool pie) {
  // The fill takes the pen colour, so SetPenColor must have run first. The fill is made
  // transparent again after the Step, or later outlines and circles would come out filled.
  box.setFillColor(box.foreColor());
  box.setFillStyle(kFillSolid);
  Step([&] {
    if (!fits16({cx, cy})) return;
    if (pie)
      box.pie(cx, cy, radius, std::nullopt, start, end, aspect);
    else
      box.circle(cx, cy, radius, std::nullopt, 0, 0, aspect);
  });
  box.setFillStyle(kFillTransparent);
}

void drawCircleImpl(float style, float x, float y, float radius, int32_t colour, float start, float end,
                    float& aspect) {
  Picture* box = OutputBox;
  if (box == nullptr) return;
  const float cx = x + OriginX;
  const float cy = y * ScaleY;
  // Written back even if the figure is then skipped for its range, but not while OutputBox is
  // null, since that returns earlier.
  if (aspect == 0.0f) aspect = 1.0f;
  const float asp = aspect;
  Step([&] { SetPenColor(colour); });
  if (style > 10) {
    // The width is rounded half to even: style 12.5 gives 2.5 and so width 2, style 13.5 gives 3.5
    // and so width 4.
    Step([&] { box->setDrawWidth(checkedNarrow<int16_t>(static_cast<double>(style) - 10.0)); });
    style = 0;
  } else {
    box->setDrawWidth(1);
  }
  const QColor black(Qt::black);
  // The arc of -1, -6 and -8: centre relative to the pen position, x without OriginX.
  auto relativeArc = [&](int width) {
    if (width != 1) box->setDrawWidth(width);
    Step([&] {
      figure(*box, box->currentX() + x, box->currentY() + y * ScaleY, radius, {}, start, end, asp);
    });
    if (width != 1) box->setDrawWidth(1);
  };

  if (style == -2.0f) {
    filledFigure(*box, cx, cy, radius, 0, 0, asp, false);
  } else if (style == -3.0f) {
    filledFigure(*box, cx, cy, radius, 0, 0, asp, false);
    // The fill is transparent again by now, so this adds just the outline, on top of the disc.
    Step([&] { figure(*box, cx, cy, radius, black, 0, 0, asp); });
  } else if (style == -4.0f) {
    filledFigure(*box, cx, cy, radius, start, end, asp, true);
  } else if (style == -7.0f) {
    filledFigure(*box, cx, cy, radius, start, end, asp, true);
    Step([&] {
      if (fits16({cx, cy})) box->pie(cx, cy, radius, black, start, end, asp);
    });
  } else if (style == -1.0f) {
    relativeArc(1);
  } else if (style == -6.0f || style == -8.0f) {
    relativeArc(2);
  } else if (style == -5.0f) {
    Step([&] { figure(*box, cx, cy, radius, {}, start, end, asp); });
    Step([&] { figure(*box, cx, cy, radius, black, start, end, asp); });
  } else if (style == -9.0f) {
    Step([&] { figure(*box, cx, cy, radius, black, start, end, asp); });
  } else {
    Step([&] { box->setDrawStyle(checkedNarrow<int16_t>(style)); });
    // This branch alone tests start. An arc that begins exactly at 0 needs one of the styles that
    // pass the angles on as given, such as -5 or -9.
    if (start != 0.0f)
      Step([&] { figure(*box, cx, cy, radius, {}, start, end, asp); });
    else
      Step([&] { figure(*box, cx, cy, radius, {}, 0, 0, asp); });
    // The width is not put back here; DrawLine and DrawCircle each set their own on entry.
    box->setDrawStyle(kSolid);
    box->setFillStyle(kFillTransparent);
    box->setForeColor(black);
  }
}

void drawFixedWedge(int16_t x, int16_t y, int32_t colour, int16_t radius, float start, float end) {
  DrawCircle(-4, x, y, radius, colour, start, end, 1.0f);
}

}  // namespace

void SetPenColor(const int32_t& colour) {
  if (OutputBox == nullptr) return;
  OutputBox->setForeColor(ColourFromNumber(colour));
}

void DrawLine(int16_t style, float x, float y, int16_t endMode, float dx, float dy, int32_t colour,
              const QString& options) {
  Picture* box = OutputBox;
  if (box == nullptr) return;
  // The continuation styles choose no pattern of their own, so they draw with this solid one; the
  // others replace it in drawLineBody.
  box->setDrawStyle(kSolid);
  SetPenColor(colour);
  const float sx = x + OriginX;
  const float sy = y * ScaleY;
  const float sdy = dy * ScaleY;
  if (style > 10) {
    box->setDrawWidth(style - 10);
    style = 0;
  } else {
    box->setDrawWidth(1);
  }
  // Filled in by reference from inside the Procedure, so its value holds even if the drawing fails
  // part way. It stays true unless a continuation style was recognised.
  bool rest = true;
  // A failing picture call (a pattern the surface lacks) draws nothing; the pen still rests.
  Procedure([&] { drawLineBody(*box, style, sx, sy, endMode, dx, sdy, colour, options, rest); });
  if (rest) restPen(*box);
}

void DrawLine(int16_t style, float x, float y, int16_t endMode, float dx, float dy, int32_t colour,
              BoxKind kind) {
  // Indexed by the value of BoxKind, so the texts must keep the order of its enumerators, and a
  // new kind needs its text at the same place.
  static const QString options[] = {QString(), QStringLiteral("B"), QStringLiteral("BF"),
                                    QStringLiteral("BS"), QStringLiteral("BFS")};
  DrawLine(style, x, y, endMode, dx, dy, colour, options[static_cast<int>(kind)]);
}

void DrawBox(float x, float y, float width, float height, int32_t colour, BoxKind kind) {
  DrawLine(0, x, y, 0, width, height, colour, kind);
}

// Picture y grows downward, so dy is negated: with ScaleY 1, a dy of 20 ends 20 units above y.
void DrawLineXY(const int16_t& x, const int16_t& y, const int16_t& dx, const int16_t& dy,
                const int32_t& colour) {
  DrawLine(0, x, y, 0, dx, -static_cast<float>(dy), colour, QString());
}

void DrawCircle(float style, float x, float y, float radius, int32_t colour, const float& start,
                const float& end, float& aspect) {
  drawCircleImpl(style, x, y, radius, colour, start, end, aspect);
}

// Literals such as the 1.0f of the dots and wedges bind here, and the copy takes the write-back of
// a zero aspect. A plain float variable binds to the other overload and is itself changed.
void DrawCircle(float style, float x, float y, float radius, int32_t colour, const float& start,
                const float& end, float&& aspect) {
  float value = aspect;
  drawCircleImpl(style, x, y, radius, colour, start, end, value);
}

void PlotPoint(float x, float y, int32_t colour) {
  if (OutputBox == nullptr || !fits16({x, y})) return;
  Step([&] { OutputBox->pset(x, y, ColourFromNumber(colour)); });
}

void SetPenX(float x) {
  if (OutputBox != nullptr && fits16({x})) OutputBox->setCurrentX(x);
}

void DrawDot2(const int16_t& x, int16_t y, const int32_t& colour) {
  DrawCircle(-2, x, y, 2, colour, 0, 0, 1.0f);
}

void DrawDot3(int16_t x, int16_t y, const int32_t& colour) { DrawCircle(-2, x, y, 3, colour, 0, 0, 1.0f); }

// An angle of 90 gives the sector from 90 to 135 degrees, so the angle names its first edge and
// not its middle.
void DrawWedge(int16_t x, int16_t y, const float& angleDegrees, const int32_t& colour,
               const int16_t& radius) {
  const float start = angleDegrees * RadiansPerDegree;
  const float end = (angleDegrees + 45.0f) * RadiansPerDegree;
  DrawCircle(-4, x, y, radius, colour, start, end, 1.0f);
}

void DrawWedgeDown(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius) {
  drawFixedWedge(x, y, colour, radius, kWedgeDown0, kWedgeDown1);
}

void DrawWedgeUp(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius) {
  drawFixedWedge(x, y, colour, radius, kWedgeUp0, kWedgeUp1);
}

void DrawWedgeRight(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius) {
  drawFixedWedge(x, y, colour, radius, kWedgeRight0, kWedgeRight1);
}

void DrawWedgeLeft(int16_t x, int16_t y, const int32_t& colour, const int16_t& radius) {
  drawFixedWedge(x, y, colour, radius, kWedgeLeft0, kWedgeLeft1);
}

}  // namespace zv
