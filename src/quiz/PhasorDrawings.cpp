/*
 * Draws phasors, polar forms, complex axes and toleranced dimensions from straight lines, small
 * shapes and text on the current output picture. Picture y grows downwards, so an upward offset is
 * passed as a negative one. Apart from the axes, the functions place later pieces from where the
 * pen came to rest, so the order of the drawing calls is part of the layout.
 */
#include "quiz/PhasorDrawings.h"

#include <cmath>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/TextPrimitives.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "quiz/QuizPage.h"

namespace zv::quiz {

void DrawPhasorWithProjections(int16_t x, int16_t y, double scale, double magnitude, double angle,
                               const QString& label, int32_t colour) {
  // A phasor too long to draw is left out.
  const std::optional<double> hw = Worked([&] { return std::sin(Radians(90 - angle)) * magnitude * scale; });
  // Taking 90 - angle swaps the two functions: hw is the horizontal part and vw the vertical.
  // Magnitude 100 at 30 degrees and scale 1 gives about 86.6 across and 50 up, so the tip is at (x
  // + 86.6, y - 50).
  const std::optional<double> vw = Worked([&] { return std::cos(Radians(90 - angle)) * magnitude * scale; });
  if (!hw || !vw) return;
  const double h = *hw, v = *vw;
  DrawLine(0, x, y, 0, static_cast<float>(h), static_cast<float>(-v), colour, QString());
  DrawLine(2, static_cast<float>(x + h), y, 0, 0, static_cast<float>(-v), 7, QString());
  // The label beside the tip, as the picture holds the pen after the dotted line.
  TextAt(AfterPen(10), PenY() - 5.0, label, colour);
  DrawLine(2, x, static_cast<float>(y - v), 0, static_cast<float>(h), 0, 7, QString());
}

void PrintPolarForm(int16_t x, int16_t y, const QString& magnitude, double angle, int32_t colour,
                    int16_t& bold) {
  // The flag is kept because PrintText overwrites `bold` with a width before the angle is written.
  const int16_t boldFlag = bold;
  // A magnitude or angle beyond the range its text is written in leaves that text out.
  const std::optional<QString> magnitudeText =
      Derive<QString>([&] { return FormatPattern(Val(magnitude), QStringLiteral("#.0#")); });
  const std::optional<QString> angleText = Derive<QString>(
      [&] { return AngleText(checkedWithinSingle(Val(FormatPattern(angle, QStringLiteral("#.0#"))))); });
  if (magnitudeText) PrintText(x, y, QStringLiteral("Polar form = ") + *magnitudeText, colour, 8, bold);
  const double cx = PenX();
  DrawLine(0, static_cast<float>(cx + 5), static_cast<float>(y - 2), 0, -5, 15, colour, QString());
  // Both strokes meet at (cx, y + 13). This one leaves the pen at cx + 35, so AfterPen(-25) starts
  // the angle at cx + 10, just inside the sign.
  DrawLine(0, static_cast<float>(cx), static_cast<float>(y + 13), 0, 35, 0, colour, QString());
  if (angleText) TextAt(AfterPen(-25), y, *angleText, colour, 8, boldFlag != 0);
}

void DrawComplexAxes() {
  DrawLine(0, 75, 100, 0, 250, 0, 0, QString());
  DrawLine(0, 200, 20, 0, 0, 160, 0, QString());
  PrintText(200, 5, QStringLiteral("+j"), 15, 8, Regular);
  PrintText(200, 180, QStringLiteral("-j"), 15, 8, Regular);
  PrintText(65, 90, QStringLiteral("-r"), 15, 8, Regular);
  PrintText(330, 90, QStringLiteral("+r"), 15, 8, Regular);
}

void DrawToleranceDimension(int16_t x, int16_t y, int16_t length, int32_t colour, double tolerance) {
  DrawLine(0, x, static_cast<float>(y - 15), 0, 0, 20, 0, QString());
  DrawWedgeRight(x, y, colour, 6);
  DrawLine(0, x, y, 0, length, 0, colour, QString());
  // Without a tolerance text the circle and the rest follow straight after the first line.
  if (const std::optional<QString> text = Derive<QString>([&] { return PlainText(tolerance); }))
    TextAt(AfterPen(3), y - 5, PlusMinusSign() + *text, colour);
  DrawCircle(0, PenX() + 3, y, 2, colour, 0, 0, 0.0f);
  DrawLine(0, PenX(), static_cast<float>(y - 2), 0, 14, -1, colour, QString());
  DrawLine(0, PenX() + 2, y, 0, static_cast<float>(length - 2), 0, colour, QString());
  // A pen position that yields no 16-bit coordinate drops this arrowhead, but the closing tick is
  // still drawn.
  if (const std::optional<int16_t> end = Coordinate(PenX())) DrawWedgeLeft(*end, y, colour, 6);
  DrawLine(0, PenX(), static_cast<float>(y - 15), 0, 0, 20, 0, QString());
}

}  // namespace zv::quiz
