#pragma once
// The digit-text work of the number-conversion pages: rounding to decimal places and to
// significant figures, the exponent marks of a typed text, and an ordinary number put into
// standard form.
#include <QString>
#include <cstdint>

namespace zv {

// The number of characters after the first "." of a text; 0 without a point.
int PlacesAfterPoint(const QString& text);

// The value rounded to `places` decimals (to tens, hundreds, ... for a negative count), judged
// on its decimal digits, a half away from zero: 2.675 to 2 places gives 2.68, 1.0005 to 3 gives
// 1.001, -2.675 to 2 gives -2.68. Fails the step past the single range.
double RoundToPlaces(double value, int places);

// A number corrected to significant figures: the range of values its last written figure
// stands for and the corrected digits, as the significant-figures page shows them.
struct FiguresCorrection {
  QString low;  // the range, in plain digits without the leading blank
  QString high;
  QString result;  // ".00123", "6842.6", "6800", "10"
  QString half;    // half a unit of the number's last written figure: ".5", ".00005"
};
// More figures than the number has show the number as written.
FiguresCorrection CorrectToFigures(double number, int figures);

// An ordinary number in standard form: the base (one figure before the point) as the text the
// division or multiplication by ten ends with, and the power of ten.
struct StandardForm {
  QString base;  // plain text ("1.2985", "4.625625")
  int index = 0;
};
// From the plain text of a number: divides by ten while the whole part is 10 or more, or
// multiplies by ten while it is 0 (for values between -1 and 1), through the plain text each
// time (whose 15 figures absorb the error of the division), at most 100 times.
StandardForm ToStandardForm(const QString& plainText);

}  // namespace zv
