#include "topics/waves_complex/CurvesAngleConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <QStringList>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// Every diagram of the window is drawn this far right of its logical x.
constexpr int16_t kPageOrigin = 50;
constexpr int16_t kCalcHeight = 148, kCombiningCalcHeight = 200;
// A radian is 180/π degrees, about 57.3: the pages work with π itself.
constexpr double kDegreesPerRadian = 180.0 / Pi;
constexpr int32_t kAxisColour = 8, kLabelColour = 9;

// A whole number of units for a curve point, a half to even; 0 where it cannot be held.
double curvePoint(double value) {
  return Derive([&] { return toInt16(value); }).value_or(0.0);
}

// A calculation's result on row y, 10 units after what was just drawn there (the page's pen);
// where it would run past the page's right edge, on a line of its own under the row. Gives the
// next row's y.
int16_t printResultAfterPen(int16_t y, const QString& result) {
  if (FitsOnRow(result, 8, Regular, PenXAfter(10))) {
    CalcLine(PenXAfter(10), y, result);
    return static_cast<int16_t>(y + 25);
  }
  CalcLine(30, static_cast<int16_t>(y + 20), result.trimmed());
  return static_cast<int16_t>(y + 45);
}

// A calculation's row at (10, y) ending in its result; a result that would run past the page's
// right edge on a line of its own under the row (and a working that would itself, carried on
// over rows from a " + "). Gives the next row's y.
int16_t printCalcRow(int16_t y, const QString& working, const QString& result) {
  if (FitsOnRow(working + result, 8, Regular, 10)) {
    CalcLine(10, y, working + result);
    return static_cast<int16_t>(y + 25);
  }
  y = CalcLineWithinPage(10, y, working);
  CalcLine(30, static_cast<int16_t>(y + 20), result.trimmed());
  return static_cast<int16_t>(y + 45);
}

// Whether the sine, cosine or tangent of a typed angle is a decimal: a sine or cosine only where
// it is 0, ½ or 1 (either sign), at a multiple of 30 degrees (sin 30°, not sin 60°), which the
// ratio then is exactly; a tangent at a multiple of 45, 0 or 1 (its double just short of 1 at 45).
// Any other is irrational, and so is a length it multiplies (but 0): its figures only round it,
// even where the double matches them (the cosine of 0.000000000000001° is held as 1).
bool ratioIsDecimal(CurveKind kind, double degrees) {
  if (kind == CurveKind::Tangent) return std::fmod(degrees, 45.0) == 0;
  if (std::fmod(degrees, 30.0) != 0) return false;
  return SineIsDecimal(kind == CurveKind::Sine ? degrees : 90.0 - degrees);
}

struct CurveText {
  QString caption;
  int16_t column;
  int32_t curveColour;
  QString trigName;  // the function named in the working
  QStringList explanation;
};

CurveText curveText(CurveKind kind) {
  switch (kind) {
    case CurveKind::Sine:
      return {QStringLiteral("Sine Curve."),
              350,
              12,
              QStringLiteral("Sin"),
              {QStringLiteral("The sine curve is made up of instantaneous values "),
               QStringLiteral("measured through 360") + DegreeSign() + QStringLiteral(" on the x axis."),
               QStringLiteral("Instantaneous values of y = Sin(") + AngleLetter() + QStringLiteral(") ") +
                   MultiplySign() + QStringLiteral(" peak amplitude.")}};
    case CurveKind::Cosine:
      return {
          QStringLiteral("Cosine Curve."),
          400,
          1,
          QStringLiteral("Cos"),
          {QStringLiteral("Throughout the curve instantaneous values of amplitude "),
           QStringLiteral("can be measured from 0 to 360") + DegreeSign() + QStringLiteral(" on the x axis."),
           QStringLiteral("Instantaneous values of y = Cos(") + AngleLetter() + QStringLiteral(") ") +
               MultiplySign() + QStringLiteral(" peak amplitude.")}};
    case CurveKind::Tangent:
      break;
  }
  return {QStringLiteral("Tangent Curve."),
          400,
          12,
          QStringLiteral("Tan"),
          {QStringLiteral("The Tan curve is drawn through 360") + DegreeSign() +
               QStringLiteral(" on the x axis."),
           QStringLiteral("Instantaneous values of y = tan(") + AngleLetter() + QStringLiteral(") ") +
               MultiplySign() + QStringLiteral(" Y scale."),
           QStringLiteral("90") + DegreeSign() + QStringLiteral(" and 270") + DegreeSign() +
               QStringLiteral(" are not allowed as the curve "),
           QStringLiteral("peaks at infinity. Y scale is only a relative value.")}};
}

}  // namespace

CurvesAngleConversion::CurvesAngleConversion()
    : TopicWindow(QStringLiteral("CurvesAngleConversion"), QStringLiteral("CURVES AND ANGLE CONVERSION"),
                  Slot) {
  createInputs(4);
}

const SubTopicTable& CurvesAngleConversion::SubTopics() const {
  using W = CurvesAngleConversion;
  const QString length = QStringLiteral("Length."), angle = QStringLiteral("Positive Angle.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const SubTopicRow curve = {
      tools,
      {},
      {
          {"Peak Amplitude", &W::PeakAmplitude, 75, length, LabelForm::Length, Magnitude()},
          {"Phase angle", &W::PhaseAngle, 45, angle, LabelForm::Unit, Magnitude()},
      },
      kPageOrigin};
  const SubTopicRow combined = {
      tools,
      {},
      {
          {"Sine Curve A", &W::AmplitudeA, 5, length, LabelForm::Length, Magnitude()},
          {"Sine Curve B", &W::AmplitudeB, 10, length, LabelForm::Length, Magnitude()},
          {"angle A, B", &W::PhaseDifference, 45, angle, LabelForm::Unit, MagnitudeAtMost(90)},
      },
      kPageOrigin};
  const SubTopicRow tangent = {
      tools,
      {},
      {{"Phase angle", &W::PhaseAngle, 45, angle, LabelForm::Unit, MagnitudeAtMost(80)}},
      kPageOrigin};
  const SubTopicRow degrees = {
      tools,
      {},
      {{QStringLiteral("angle ") + AngleLetter(), &W::Degrees, 45, angle, LabelForm::Unit, AtMost(360)}},
      kPageOrigin};
  // Radians up to a full turn, 2π, as the degrees go up to 360: 6.2831853 is taken as typed; past
  // 2π the value is refused (held at 2π, its label would show digits the message could not).
  const SubTopicRow radians = {tools,
                               {},
                               {{AngleLetter() + QStringLiteral(" in Radians"), &W::Radians, 2.3,
                                 QStringLiteral("Positive Decimal No."), LabelForm::Value,
                                 AtMostElseRefused(2 * Pi, QStringLiteral("2\u03C0, a full turn"))}},
                               kPageOrigin};
  static const SubTopicTable table = {{curve, combined, curve, tangent, degrees, radians}};
  return table;
}

void CurvesAngleConversion::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      SineCurvePage();
      break;
    case 1:
      CombiningSineCurvesPage();
      break;
    case 2:
      CosineCurvePage();
      break;
    case 3:
      TangentCurvePage();
      break;
    case 4:
      DegreesToRadiansPage();
      break;
    case 5:
      RadiansToDegreesPage();
      break;
    default:
      break;
  }
}

// --- Sine, cosine and tangent ---

void CurvesAngleConversion::SineCurvePage() { drawCurvePage(CurveKind::Sine); }
void CurvesAngleConversion::CosineCurvePage() { drawCurvePage(CurveKind::Cosine); }
void CurvesAngleConversion::TangentCurvePage() { drawCurvePage(CurveKind::Tangent); }

namespace {

// The axes of a curve page, their quarter lines and the degree labels; the tangent's y axis is longer.
void drawCurveAxes(bool tangent) {
  const int16_t quarter = tangent ? 2 : 3;
  DrawLine(0, 100, 140, 0, 225, 0, kAxisColour, QString());
  if (tangent) {
    DrawLine(0, 100, 250, 0, 0, -230, kAxisColour, QString());
    PrintParagraph(105, 25, 213, {QStringLiteral("+y"), QStringLiteral("-y")}, kAxisColour, 8, Regular);
  } else {
    DrawLine(0, 100, 215, 0, 0, -150, kAxisColour, QString());
    // Left of the axis: the value marked on the curve runs right of it to the axis at any height.
    // "+y" just above the axis's top, off the rows of the value lines (read with them, it made
    // "+y angle ø = 45°").
    PrintTextRight(97, 50, QStringLiteral("+y"), kAxisColour, 8, Regular);
    PrintTextRight(97, 205, QStringLiteral("-y"), kAxisColour, 8, Regular);
  }
  DrawLine(quarter, 145, 140, 0, 0, -75, kAxisColour, QString());
  DrawLine(quarter, 190, 65, 0, 0, 150, kAxisColour, QString());
  DrawLine(quarter, tangent ? 234 : 235, 140, 0, 0, 75, kAxisColour, QString());
  DrawLine(quarter, 280, 140, 0, 0, 75, kAxisColour, QString());
  // Each label on the side of its quarter line the curves leave free where they cross the
  // axis: 90 below and left, 180 below and right, 270 above, left of the cosine's rise and
  // right of the tangent's jump, 360 above and right, clear of a value marked at 360. Set either
  // side of the axis, they are read as one line along it, then the axis's name at its end.
  DrawReadLine(
      [&] {
        PrintText(102, 140, QStringLiteral("0") + DegreeSign(), kLabelColour, 8, Regular);
        PrintTextRight(143, 140, QStringLiteral("90") + DegreeSign(), kLabelColour, 8, Regular);
        PrintText(192, 140, QStringLiteral("180") + DegreeSign(), kLabelColour, 8, Regular);
        if (tangent)
          PrintText(237, 128, QStringLiteral("270") + DegreeSign(), kLabelColour, 8, Regular);
        else
          PrintTextRight(233, 128, QStringLiteral("270") + DegreeSign(), kLabelColour, 8, Regular);
        PrintText(283, 128, QStringLiteral("360") + DegreeSign(), kLabelColour, 8, Regular);
        PrintText(330, 133, QStringLiteral("x"), kAxisColour, 8, Regular);
      },
      true);
}

// The working of a curve's value: the angle and the peak as typed, and the sine, cosine or tangent
// to the digits the amplitude is worked from: "0.21 × 12.35 = 2.64" held for none of its figures.
void drawCurveCalc(CurveKind kind, const QString& trigName, double phase, double peak, const CurveValues& c) {
  const QString factor = kind == CurveKind::Tangent ? QStringLiteral("10") : TypedValueText(peak);
  CalcLine(10, 15,
           QStringLiteral(" = ") + trigName + QStringLiteral("(") + TypedValueText(phase) +
               QStringLiteral(")") + Times() + factor);
  // "≈" where the ratio's digits or the result's two decimals round what they stand for, and
  // before every figure of an irrational ratio and its amplitude.
  const bool decimal = ratioIsDecimal(kind, phase);
  const QString ratio = WorkedDigitsText(c.trig);
  CalcLine(10, 40,
           (decimal ? ResultSign(c.trig, ratio) : ResultSign(Irrational{c.trig}, ratio)) + ratio + Times() +
               factor);
  const QString value = kind == CurveKind::Sine ? ValueText(c.value) + QStringLiteral("cm")
                        : decimal               ? WorkedLengthText(c.value)
                                                : WorkedLengthText(Irrational{c.value});
  CalcLine(10, 65, (decimal ? ResultSign(c.value) : ResultSign(Irrational{c.value})) + value);
}

}  // namespace

void CurvesAngleConversion::drawCurvePage(CurveKind kind) {
  const CurveText t = curveText(kind);
  const bool tangent = kind == CurveKind::Tangent;
  setPageCaption(t.caption);
  Calcbox->setHeightPx(kCalcHeight);
  const double phase = PhaseAngle, peak = PeakAmplitude;
  CurveValues c = CurveAt(kind, peak, phase);
  // The curve keeps within 100 units of the axis, clear of the page's top and its notes.
  if (std::fabs(c.drawnPeak) > 100) {
    const double fit = 100 / std::fabs(c.drawnPeak);
    c.drawnPeak *= fit;
    c.drawnValue *= fit;
  }
  const QString angleText = TypedAngleText(phase).trimmed();

  drawCurveAxes(tangent);

  // The value lines, moved left together as far as the longest needs to end inside the page.
  const QString lines[] = {
      tangent ? QStringLiteral("Y Scale = 10") : QStringLiteral("Peak amplitude = ") + TypedLengthText(peak),
      QStringLiteral("angle ") + AngleLetter() + QStringLiteral(" = ") + angleText,
      QStringLiteral("Amplitude at ") + angleText +
          (ratioIsDecimal(kind, phase) ? UnitResult(LengthText, c.value)
                                       : UnitResult(LengthText, Irrational{c.value}))};
  int16_t widest = 0;
  for (const QString& line : lines) widest = std::max(widest, SubSupWidth(line, 8, Bold));
  const auto column = static_cast<int16_t>(std::min<double>(t.column, PageRight() - widest));
  PrintText(column, 30, lines[0], 12, 8, Bold);
  PrintText(column, tangent ? 50 : 60, lines[1], 5, 8, Bold);
  PrintText(column, tangent ? 70 : 90, lines[2], 2, 8, Bold);

  // One cycle in 4-degree steps; the cosine's first segment, from the origin up to its peak,
  // is drawn white and the y axis drawn again over it.
  double lastX = 100, lastY = 140;
  for (int i = 1; i <= 90; ++i) {
    const double degrees = 4.0 * static_cast<double>(i);
    const double trig = kind == CurveKind::Sine     ? SinDegrees(degrees)
                        : kind == CurveKind::Cosine ? CosDegrees(degrees)
                                                    : TanDegrees(degrees);
    const double x = 100.0 + 2.0 * static_cast<double>(i), y = 140.0 - c.drawnPeak * trig;
    const int32_t colour = kind == CurveKind::Cosine && i == 1 ? 15 : t.curveColour;
    // The tangent has no value at 90 and 270 degrees: its curve breaks there, where a segment
    // from 88 to 92 degrees joined +28.6 to -28.6 across the axis as if it were 0 at 90.
    const bool acrossAsymptote = tangent && (i == 23 || i == 68);
    if (!acrossAsymptote) DrawLine(0, lastX, lastY, -1, x, y, colour, QString());
    lastX = x;
    lastY = y;
  }
  if (kind == CurveKind::Cosine) DrawLine(0, 100, 215, 0, 0, -150, kAxisColour, QString());
  // The tangent's jumps at 90 and 270 degrees run far below the diagram: blanked there.
  if (tangent) DrawBox(100, 280, 150, 75, 15, BoxKind::Filled);

  // The instantaneous value marked on the curve.
  const double markX = 100.0 + phase / 2.0;
  DrawLine(2, markX, 140, 0, 0, -c.drawnValue, 2, QString());
  DrawLine(2, markX, 140.0 - c.drawnValue, 0, -phase / 2.0, 0, 2, QString());

  for (int i = 0; i < t.explanation.size(); ++i) {
    if (tangent)
      PrintText(300, static_cast<int16_t>(255 + 15 * i), t.explanation[i], 5, 7, Bold);
    else
      PrintText(-20, static_cast<int16_t>(265 + 15 * i), t.explanation[i],
                kind == CurveKind::Cosine ? 3 : (i < 2 ? 6 : 2), 8, Bold);
  }

  beginCalcPage();
  drawCurveCalc(kind, t.trigName, phase, peak, c);
}

// --- Two sine curves combined ---

namespace {

// Which of the combined curves' figures are irrational, only rounded by every figure written for
// them: a and b where A multiplies an irrational sine or cosine of the angle, the resultant,
// √(A² + B² + 2AB cos φ), where that cosine is irrational and neither A nor B is 0, and its angle in
// degrees but where it is 0 (A or φ 0), φ itself (B 0) or half of it (A and B equal).
struct CombinedIrrational {
  bool a, b, amplitude, angle;
};
CombinedIrrational combinedIrrational(double a, double b, double phi) {
  const bool sine = !ratioIsDecimal(CurveKind::Sine, phi), cosine = !ratioIsDecimal(CurveKind::Cosine, phi);
  return {a != 0 && sine, a != 0 && cosine, a != 0 && b != 0 && cosine,
          a != 0 && b != 0 && phi != 0 && a != b};
}

// The resultant amplitude as the pages write it: past the largest number a page writes (about
// 3.4E+38), in words rather than as a figure it cannot hold. `worked`: in cm and in the unit shown.
QString ResultantText(double amplitude, bool worked, bool irrational) {
  if (!(std::fabs(amplitude) <= std::numeric_limits<float>::max()))
    return QStringLiteral("too large to write");
  if (!worked) return LengthText(amplitude);
  return irrational ? WorkedLengthText(Irrational{amplitude}) : WorkedLengthText(amplitude);
}

// The sign and ResultantText: "≈" where its figure rounds the amplitude, and before every figure
// of an irrational one.
QString ResultantResult(double amplitude, bool worked, bool irrational) {
  const QString text = ResultantText(amplitude, worked, irrational);
  if (!(std::fabs(amplitude) <= std::numeric_limits<float>::max())) return QStringLiteral(" = ") + text;
  if (irrational) return ResultSign(Irrational{amplitude}, text) + text;
  return (worked ? ResultSign(amplitude) : UnitResultSign(LengthText, amplitude)) + text;
}

// The resultant's angle after its sign: "≈" before every figure of an irrational one.
QString resultantAngle(double degrees, bool irrational) {
  return irrational ? UnitResult(AngleText, Irrational{degrees}) : UnitResult(AngleText, degrees);
}

// The main page's line of the resultant amplitude.
QString resultantLine(double a, double b, double phi, const CombinedSines& c) {
  return QStringLiteral("Resultant Amplitude") +
         ResultantResult(c.amplitude, false, combinedIrrational(a, b, phi).amplitude);
}

// The working of the combined curves, each result that would run off the page on a line of its own.
void drawCombiningCalc(double a, double b, double phi, const CombinedSines& c, const QString& anglePrefix) {
  // Two decimals of the amplitudes would give neither the resultant nor its angle.
  const QString at = WorkedDigitsText(c.a), bt = WorkedDigitsText(c.b);
  const CombinedIrrational irrational = combinedIrrational(a, b, phi);
  int16_t y = printCalcRow(15,
                           QStringLiteral("Instantaneous Amplitude a = Sin(") + TypedValueText(phi) +
                               QStringLiteral(")") + Times() + TypedValueText(a),
                           (irrational.a ? ResultSign(Irrational{c.a}, at) : ResultSign(c.a, at)) + at);
  y = printCalcRow(y,
                   QStringLiteral("Instantaneous Amplitude b = (Cos(") + TypedValueText(phi) +
                       QStringLiteral(")") + Times() + TypedValueText(a) + QStringLiteral(" ) + ") +
                       TypedValueText(b),
                   (irrational.b ? ResultSign(Irrational{c.b}, bt) : ResultSign(c.b, bt)) + bt);
  PrintRoot(10, y, 8, QStringLiteral("Resultant Amplitude"), 9, FlagTrue,
            PoweredText(at) + SquaredSign() + QStringLiteral(" + ") + PoweredText(bt) + SquaredSign(),
            Regular);
  y = printResultAfterPen(y, ResultantResult(c.amplitude, true, irrational.amplitude));
  // b is 0 where the curves cancel or A stands at 90 degrees to no B: tan⁻¹(a / b) has no value.
  if (c.b == 0 && c.a == 0) {
    CalcLine(10, y,
             QStringLiteral("Resultant angle: none: a and b are 0, and ") + DivisionByZeroWords() + '.');
  } else if (c.b == 0) {
    CalcLine(10, y,
             QStringLiteral("Resultant angle =") + AngleText(c.angle) + QStringLiteral(": ") +
                 DivisionByZeroWords(QStringLiteral("b")) + '.');
  } else {
    PrintFraction(10, y, 8, anglePrefix, 9, 0, at, bt, Regular);
    CalcLine(PenXAfter(5), y, QStringLiteral(")") + resultantAngle(c.angle, irrational.angle));
  }
}

}  // namespace

void CurvesAngleConversion::CombiningSineCurvesPage() {
  setPageCaption(QStringLiteral("Combining Sine Curves."));
  // The taller calculation page holds the results that take a line of their own.
  Calcbox->setHeightPx(kCombiningCalcHeight);
  const double a = AmplitudeA, b = AmplitudeB, phi = PhaseDifference;
  const CombinedSines c = CombineSines(a, b, phi);

  DrawLine(0, 50, 130, 0, 225, 0, kAxisColour, QString());
  DrawLine(3, 50, 130, 0, 0, -75, kAxisColour, QString());
  DrawLine(3, 95, 130, 0, 0, -75, kAxisColour, QString());
  DrawLine(3, 140, 55, 0, 0, 150, kAxisColour, QString());
  DrawLine(3, 185, 130, 0, 0, 75, kAxisColour, QString());
  DrawLine(3, 230, 130, 0, 0, 75, kAxisColour, QString());
  // The curves stand above the axis from 0 to 180 degrees and below it from 180 to 360, each
  // shifted right by at most 45 units: 90 and 180 below and left of their lines, 270 above and
  // right of its line. Set either side of the axis, the labels are read as one line along it.
  DrawReadLine(
      [] {
        PrintText(45, 130, QStringLiteral("0") + DegreeSign(), kLabelColour, 8, Regular);
        PrintTextRight(93, 130, QStringLiteral("90") + DegreeSign(), kLabelColour, 8, Regular);
        PrintTextRight(138, 130, QStringLiteral("180") + DegreeSign(), kLabelColour, 8, Regular);
        PrintText(187, 118, QStringLiteral("270") + DegreeSign(), kLabelColour, 8, Regular);
        PrintText(220, 118, QStringLiteral("360") + DegreeSign(), kLabelColour, 8, Regular);
      },
      true);

  // Where a and b are both 0 the curves cancel: there is no angle, as the working says.
  const QStringList lines = {
      QStringLiteral("Sine Curve A. Amplitude = ") + TypedLengthText(a),
      QStringLiteral("Sine Curve B. Amplitude = ") + TypedLengthText(b),
      QStringLiteral("Angle between A and B = ") + TypedAngleText(phi).trimmed(), resultantLine(a, b, phi, c),
      c.a == 0 && c.b == 0 ? QStringLiteral("Resultant angle: none, as a and b are 0.")
                           : QStringLiteral("Resultant angle.") +
                                 resultantAngle(c.angle, combinedIrrational(a, b, phi).angle)};
  // One size for the five rows, small enough for the widest to end on the page.
  const int16_t size = FittingSize(lines, PageRight() - 350, 8, 6, Bold);
  const int32_t colours[] = {12, 5, 3, 2, 9};
  for (int i = 0; i < lines.size(); ++i)
    PrintText(350, static_cast<int16_t>(20 + 20 * i), lines[i], colours[i], size, Bold);

  // The three curves in whole units; B starts phi degrees later, the resultant phi less its angle later.
  double lastA = 0, lastB = 0, lastR = 0;
  for (int i = 1; i <= 90; ++i) {
    const double s = SinDegrees(-4.0 * static_cast<double>(i));
    const double pointA = curvePoint(c.drawnA * s), pointB = curvePoint(c.drawnB * s),
                 pointR = curvePoint(c.drawnResultant * s);
    const double x0 = 50.0 + 2.0 * static_cast<double>(i - 1), x1 = x0 + 2.0;
    DrawLine(0, x0, 130 + lastA, -1, x1, 130 + pointA, 12, QString());
    DrawLine(0, x0 + phi / 2.0, 130 + lastB, -1, x1 + phi / 2.0, 130 + pointB, 5, QString());
    DrawLine(0, x0 + c.shift, 130 + lastR, -1, x1 + c.shift, 130 + pointR, 2, QString());
    lastA = pointA;
    lastB = pointB;
    lastR = pointR;
  }

  PrintText(350, 165,
            QStringLiteral("Instantaneous Amplitude a = Sin(") + AngleLetter() + QStringLiteral(")") +
                Times() + QStringLiteral("A"),
            12, 8, Regular);
  PrintText(350, 185,
            QStringLiteral("Instantaneous Amplitude b = (Cos(") + AngleLetter() + QStringLiteral(")") +
                Times() + QStringLiteral("A) + B"),
            5, 8, Regular);
  PrintRoot(350, 205, 8, QStringLiteral("Resultant Amplitude"), 2, FlagTrue,
            QStringLiteral("a") + SquaredSign() + QStringLiteral(" + b") + SquaredSign(), Regular);
  const QString anglePrefix = QStringLiteral("Resultant angle = tansup(-1) (");
  PrintFraction(350, 225, 8, anglePrefix, 9, 0, QStringLiteral("a"), QStringLiteral("b"), Regular);
  PrintText(PenXAfter(5), 225, QStringLiteral(")"), 9, 8, Regular);
  PrintParagraph(
      -20, 275, 13,
      {QStringLiteral(
           "Values extending above the zero line are positive (+) and those below are negative (-)"),
       QStringLiteral("Amplitude is measured from 0 to peak (+) or peak (-)."),
       QStringLiteral("Positive and negative values will cancel producing the resultant and its difference "
                      "angle.")},
      8, 8, Regular);

  beginCalcPage();
  drawCombiningCalc(a, b, phi, c, anglePrefix);
}

// --- Degrees and radians ---

void CurvesAngleConversion::DegreesToRadiansPage() { drawConversionPage(true); }
void CurvesAngleConversion::RadiansToDegreesPage() { drawConversionPage(false); }

void CurvesAngleConversion::drawConversionPage(bool toRadians) {
  setPageCaption(toRadians ? QStringLiteral("Degrees to Radians.") : QStringLiteral("Radians to Degrees."));
  Calcbox->setHeightPx(kCalcHeight);
  if (toRadians)
    Radians = static_cast<double>(Degrees / kDegreesPerRadian);
  else
    Degrees = Derive([&] { return Radians * kDegreesPerRadian; }).value_or(0.0);
  // The value typed is written as typed, the one worked from it rounded. A multiple of π (or of
  // 1/π) is no decimal but for 0: its figure only rounds it, however many digits match
  // (57.2957795130823° is 0.9999999999999996 radians, not 1).
  const Irrational worked{toRadians ? Radians : Degrees};
  const QString degreesLine =
      QStringLiteral("Degrees") +
      (toRadians ? QStringLiteral(" = ") + TypedAngleText(Degrees).trimmed() : UnitResult(AngleText, worked));
  const QString radiansLine =
      QStringLiteral("Radians") +
      (toRadians ? ResultSign(worked) + ValueText(Radians) : QStringLiteral(" = ") + TypedValueText(Radians));
  const int32_t colour = toRadians ? 12 : 1;

  // The circle hatched, its diameters and quarter labels.
  if (OutputBox != nullptr) {
    OutputBox->setFillColor(ColourFromNumber(toRadians ? 14 : 13));
    OutputBox->setFillStyle(toRadians ? kFillDiagonalCross : kFillUpwardDiagonal);
  }
  DrawCircle(0, 250, 150, 100, 0, 0, 0, 0.0);
  DrawLine(0, 145, 150, -1, 355, 150, 0, QString());
  DrawLine(0, 250, 68, -1, 250, 232, 0, QString());
  PrintText(360, 140, QStringLiteral("0 or 360") + DegreeSign(), 0, 8, Regular);
  PrintText(245, 55, QStringLiteral("90") + DegreeSign(), 0, 8, Regular);
  PrintText(120, 140, QStringLiteral("180") + DegreeSign(), 0, 8, Regular);
  PrintText(240, 235, QStringLiteral("270") + DegreeSign(), 0, 8, Regular);

  // The two values above the circle's 90° label: on its row they were read as one line with it,
  // "90° Degrees = 45°".
  PrintText(400, 10, toRadians ? degreesLine : radiansLine, colour, 10, Bold);
  PrintText(400, 35, toRadians ? radiansLine : degreesLine, 6, 10, Bold);

  // The angle as a filled sector anticlockwise from 0 degrees; an angle of 0 has none.
  const double end = -(Degrees * RadiansPerDegree);
  if (end != 0.0) {
    if (OutputBox != nullptr) {
      OutputBox->setFillColor(ColourFromNumber(colour));
      OutputBox->setFillStyle(kFillSolid);
    }
    DrawCircle(0, 250, 150, 100, colour, -0.00001, end, 1.0);
  }
  DrawLine(0, 250, 150, 0, 100, 0, 0, QString());
  if (OutputBox != nullptr) OutputBox->setFillStyle(kFillTransparent);

  const QString pi = QStringLiteral("\u03C0"),
                about = QStringLiteral(" ") + AboutEqualSign() + QStringLiteral(" ");
  if (toRadians)
    PrintFraction(0, 250, 8, QStringLiteral("Radians "), 12, FlagTrue,
                  QStringLiteral("Degrees") + Times() + pi, QStringLiteral("180"), Bold);
  else
    PrintFraction(0, 250, 8, QStringLiteral("Degrees = Radians") + Times(), 1, FlagFalse,
                  QStringLiteral("180"), pi, Bold);
  PrintParagraph(
      0, 280, 20,
      {QStringLiteral("1 radian = 180/") + pi + DegreeSign() + about + QStringLiteral("57.3") + DegreeSign(),
       QStringLiteral("2") + Times() + pi + QStringLiteral(" radians = 360") + DegreeSign() +
           QStringLiteral(", and 2") + Times() + pi + about + QStringLiteral("6.28")},
      6, 8, Bold);

  beginCalcPage();
  if (toRadians) {
    PrintFraction(10, 25, 8, QStringLiteral("Radians "), 9, FlagTrue, TypedValueText(Degrees) + Times() + pi,
                  QStringLiteral("180"), Regular);
    CalcLine(PenXAfter(10), 25, ResultSign(worked).mid(1) + ValueText(Radians));
  } else {
    PrintFraction(10, 25, 8, QStringLiteral("Degrees = ") + TypedValueText(Radians) + Times(), 9, FlagFalse,
                  QStringLiteral("180"), pi, Regular);
    CalcLine(PenXAfter(10), 25, UnitResult(AngleText, worked).mid(1));
  }
}

}  // namespace zv
