#include "topics/waves_complex/WaveformMaths.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

constexpr double kTwoPi = 2.0 * Pi;

// a / b, or `otherwise` when it cannot be formed.
double quotientOr(double a, double b, double otherwise) {
  return Derive([&] { return checkedDiv(a, b); }).value_or(otherwise);
}

// A sum that a double cannot tell from 0 beside the terms it came from is 0: A cos 120° + A/2
// leaves about 6E-17 of a term.
double cleanSum(double sum, double sizeOfTerms) {
  return std::fabs(sum) <= sizeOfTerms * 8.0 * DBL_EPSILON ? 0.0 : sum;
}

}  // namespace

CurveValues CurveAt(CurveKind kind, double peakAmplitude, double phaseAngle) {
  CurveValues c;
  if (kind == CurveKind::Tangent) {
    c.trig = TanDegrees(phaseAngle);
    c.value = 10.0 * c.trig;
    c.drawnPeak = 10;
    c.drawnValue = c.value;
    c.scale = 1;
    return c;
  }
  c.trig = kind == CurveKind::Sine ? SinDegrees(phaseAngle) : CosDegrees(phaseAngle);
  c.value = peakAmplitude * c.trig;
  const double span = kind == CurveKind::Sine ? 150.0 : 100.0;
  c.scale = quotientOr(span, static_cast<double>(std::fabs(peakAmplitude)) + std::fabs(c.value), 0.0);
  c.drawnPeak = peakAmplitude * c.scale;
  c.drawnValue = c.value * c.scale;
  return c;
}

CombinedSines CombineSines(double amplitudeA, double amplitudeB, double phaseDifference) {
  CombinedSines c;
  c.scale = quotientOr(80.0, static_cast<double>(std::fabs(amplitudeA)) + std::fabs(amplitudeB), 0.0);
  c.drawnA = amplitudeA * c.scale;
  c.drawnB = amplitudeB * c.scale;
  c.drawnJ = SinDegrees(phaseDifference) * c.drawnA;
  c.drawnI =
      cleanSum(CosDegrees(phaseDifference) * c.drawnA + c.drawnB, std::fabs(c.drawnA) + std::fabs(c.drawnB));
  c.drawnResultant = std::sqrt(c.drawnJ * c.drawnJ + c.drawnI * c.drawnI);
  c.angle = QuadrantAngle(c.drawnI, c.drawnJ);
  // The resultant leads B by its angle, and B lags A by phi: it lags A by phi less its angle, drawn
  // half as many units along the axis (at its angle from A, it was not the sum of the two curves).
  c.shift = (phaseDifference - c.angle) / 2.0;
  if (c.scale != 0.0) {
    c.a = quotientOr(c.drawnJ, c.scale, 0.0);
    c.b = quotientOr(c.drawnI, c.scale, 0.0);
    // Past the number range the resultant has no figure: infinity, which the page says in words.
    c.amplitude = quotientOr(c.drawnResultant, c.scale, std::numeric_limits<double>::infinity());
  }
  return c;
}

double QuadrantAngle(double real, double imaginary) {
  if (real == 0.0) return imaginary > 0 ? 90.0 : imaginary < 0 ? -90.0 : 0.0;
  double angle = std::atan(imaginary / real) / RadiansPerDegree;
  if (real < 0) angle += imaginary >= 0 ? 180.0 : -180.0;
  return angle;
}

double Modulus(double real, double imaginary) {
  return Derive([&] {
           return std::sqrt(static_cast<double>(real) * real + static_cast<double>(imaginary) * imaginary);
         })
      .value_or(0.0);
}

RCSeries SolveRCSeries(double volts, double ohms, double farads, double hertz) {
  RCSeries s;
  s.reactance = quotientOr(1.0, static_cast<double>(kTwoPi * hertz) * farads, 0.0);
  s.impedance = Modulus(ohms, s.reactance);
  s.current = quotientOr(volts, s.impedance, 0.0);
  s.resistorVoltage = Derive([&] { return static_cast<double>(s.current) * ohms; }).value_or(0.0);
  s.capacitorVoltage = Derive([&] { return static_cast<double>(s.reactance) * s.current; }).value_or(0.0);
  s.phase = Derive([&] { return std::atan(checkedDiv(s.reactance, ohms)) / RadiansPerDegree; }).value_or(0.0);
  return s;
}

ImpedanceCircuit SolveImpedance(double volts, double hertz, double real, double imaginary) {
  ImpedanceCircuit c;
  c.reactance = std::fabs(imaginary);
  c.capacitance = quotientOr(1.0, static_cast<double>(kTwoPi * hertz) * c.reactance, 0.0);
  c.inductance = quotientOr(c.reactance, static_cast<double>(kTwoPi * hertz), 0.0);
  c.impedance = Modulus(real, c.reactance);
  c.current = quotientOr(volts, c.impedance, 0.0);
  c.phase = QuadrantAngle(real, imaginary);
  return c;
}

QString WorkedDigitsText(double value) {
  if (value == 0 || !std::isfinite(value)) return TypedValueText(value);
  const int places = 9 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // Past nine whole digits ten digits leave under two decimals, which the text would pad with a
  // false 0 ("213797690.10" for 213797690.078): there the value to its two decimals.
  if (places < 2) return ValueText(value);
  if (places <= 15) return TypedValueText(Round(value, places));
  // Below a millionth ten digits start past the fifteenth decimal, where plain digits would run
  // on with the double's whole binary tail: its ten digits in standard form instead.
  const QString digits = SignificantText(std::fabs(value), 10);
  return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

}  // namespace zv
