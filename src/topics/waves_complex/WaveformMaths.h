#pragma once
// What the waveform and complex-number pages compute, apart from any window: the scaled
// curves of a sine, cosine or tangent, two sine curves combined, the angle of a number in
// rectangular form, and the values of the two series circuits. All in double precision, angles
// in degrees (their sines and cosines reduced in degrees, so that 90° gives exactly 0 and 1).
#include <QString>

#include <cstdint>

namespace zv {

enum class CurveKind { Sine, Cosine, Tangent };

// One curve at a phase angle: V the value in cm, s the drawing scale, a the drawn peak, v the
// drawn value. A sine or cosine whose peak and value are both 0 keeps the scale 0 (a flat curve).
struct CurveValues {
  double trig = 0;  // sin, cos or tan of the phase angle
  double value = 0;
  double scale = 0;
  double drawnPeak = 0;
  double drawnValue = 0;
};
CurveValues CurveAt(CurveKind kind, double peakAmplitude, double phaseAngle);

// Curve A of amplitude A and curve B of amplitude B lagging it by phi degrees, drawn together
// with a scale s = 80 / (|A| + |B|) (0 when both are 0).
struct CombinedSines {
  double scale = 0;
  double drawnA = 0, drawnB = 0;  // As, Bs
  double drawnJ = 0, drawnI = 0;  // the two components in drawing units
  double drawnResultant = 0;      // R
  double shift = 0;               // its shift along the axis: (phi - its angle) / 2, as it lags A
  double a = 0, b = 0;            // the components in cm: A sin(phi), A cos(phi) + B
  double amplitude = 0;           // the resultant amplitude in cm; infinity past the number range
  double angle = 0;               // the resultant angle, by which it leads B
};
CombinedSines CombineSines(double amplitudeA, double amplitudeB, double phaseDifference);

// The angle in degrees of r + jj, from -180 to 180: tan⁻¹(j / r), moved by 180 degrees into
// the left half-plane. On the j axis (r = 0) it is 90 above 0, -90 below and 0 at the origin.
double QuadrantAngle(double real, double imaginary);

// The modulus of r + jj, √(r² + j²) worked in double precision; 0 where it cannot be held.
double Modulus(double real, double imaginary);

// A resistor R and a capacitor C in series across V at F hertz. A reactance that cannot be
// formed (C or F of 0) is 0; a phase angle that cannot be formed (R of 0) is 0.
struct RCSeries {
  double reactance = 0;  // Xc
  double impedance = 0;  // Z
  double current = 0;    // I
  double resistorVoltage = 0, capacitorVoltage = 0;
  double phase = 0;  // φ in degrees; the applied voltage lies at -φ
};
RCSeries SolveRCSeries(double volts, double ohms, double farads, double hertz);

// The series circuit that an impedance r + jj stands for at V volts and F hertz: the
// reactance |j| as a capacitor (j below 0) or an inductor.
struct ImpedanceCircuit {
  double reactance = 0;    // X = |j|
  double capacitance = 0;  // C in farads
  double inductance = 0;   // L in henries
  double impedance = 0;    // Z
  double current = 0;      // I
  double phase = 0;        // φ in degrees
};
ImpedanceCircuit SolveImpedance(double volts, double hertz, double real, double imaginary);

// A figure a later line of the working is worked from, to ten significant digits: enough for every
// figure the page writes from it (a sine's two decimals would not give the amplitude), few enough
// to fit the page; a value past nine whole digits to its two decimals, one below a millionth in
// standard form ("1.745329252 × 10⁻⁸"). 0 and a value that is not finite as TypedValueText writes
// them.
QString WorkedDigitsText(double value);

}  // namespace zv
