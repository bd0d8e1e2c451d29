#pragma once
// Unit texts: a quantity as its number followed directly by its unit ("4.70k", "2.50m²").
//
// Each writes its text into `text`, replacing what it held. Numbers are written by
// ValueText unless stated. A value that is not finite gives NonFiniteText alone.
// Scaled texts pick a metric prefix by comparing the value with the powers of ten, so 0.001 A
// gives "1mA" and 1e-6 F gives "1µF". A scaled value beyond the single range
// fails with RunError::Overflow, for the caller's Step() to handle.
#include <QString>

#include <cstdint>

#include "framework/NumberText.h"

namespace zv {

// Sign shown as a "-" prefix: -0.002 A gives "-2mA".
void CurrentText(double amperes, QString& text);      // µA, mA, A
void AmpsPerVoltText(double value, QString& text);    // µA/V, mA/V, A/V
void AmpHourText(double value, QString& text);        // µAh, mAh, Ah
void VoltageText(double volts, QString& text);        // µV, mV, V, kV
void VoltAmpText(double voltAmperes, QString& text);  // µVA (up to 0.001 included), mVA, VA, kVA, MVA

// Sign dropped: -2000 W gives "2kW".
void PowerText(double watts, QString& text);                       // µW, mW, W, kW
void EnergyText(double joules, QString& text);                     // µJ, mJ, J
void FluxText(double webers, QString& text);                       // µWb, mWb, Wb
void ResistanceText(double ohms, QString& text);                   // R, k, M, G, T
void FrequencyText(double hertz, QString& text, int16_t raw = 0);  // Hz, kHz, MHz, GHz; raw changes nothing
void BytesText(double bytes, QString& text);    // bytes, Kbytes, Mbytes, Gbytes (powers of 1000)
void TimeText(double seconds, QString& text);   // µs, ms (up to 1 s included), s, mins, hours
void WeightText(double grams, QString& text);   // g, kg
void ForceText(double newtons, QString& text);  // N, kN

// Signed: a negative value falls into the smallest unit and shows as "(-x)".
void InductanceText(double henries, QString& text);       // µH, mH, H
void CapacitanceText(double farads, QString& text);       // pF, nF, µF
void AreaText(double squareCm, QString& text);            // cm², m²
void LengthText(double cm, QString& text);                // cm, m, km
void VelocityText(double cmPerSecond, QString& text);     // cm/s, m/s, km/s
void VolumeText(double cubicCm, QString& text);           // cm³
void DensityText(double gramsPerCubicCm, QString& text);  // g/cm³
void SpeedText(double mph, QString& text);                // mph
void MilesText(double miles, QString& text);              // miles

// Degrees Celsius when `celsius` is non-zero, else Fahrenheit; a non-whole value always with
// two decimals: -5.5 gives "(-5.50)°C", 20 gives "20°F".
void TemperatureText(double degrees, QString& text, int16_t celsius);
// A temperature the learner typed: TemperatureText, or with every decimal it was typed with
// ("12.345°C").
QString TypedTemperatureText(double degrees, int16_t celsius);

// Digit fields.
void OctalText(double value, QString& text);         // signed text and "o": " 17o", "-8o"
void ByteFieldText(int32_t value, QString& text);    // last 8 of "000000000" & digits: "00000101"
void HexText(const QString& digits, QString& text);  // capitals and "h": "3Fh"
void HexFieldText(const QString& digits,
                  QString& text);  // HexDigits places, at most two zeros added, and "h"
void ExponentText(const QString& number, QString& text);  // the last 14 characters

// The same texts as results, for pages that build a line from several of them.
QString LengthText(double cm);
QString AreaText(double squareCm);
QString VolumeText(double cubicCm);
QString CurrentText(double amperes);
QString VoltageText(double volts);
QString ResistanceText(double ohms);
QString FrequencyText(double hertz);
QString InductanceText(double henries);
QString CapacitanceText(double farads);

// A value the learner typed, in the unit `write` picks for it and with every decimal it was typed
// with, as TypedValueText writes it: a change of unit by a power of ten moves the decimal point
// rather than dividing, so LengthText's 1234.5cm is "12.345m" and 12.345cm stays "12.345cm"; by
// another factor (TimeText's minutes), or typed with more than fifteen decimals (1E-38), the number
// is the rounded text's. Writers that are not
// scaled (MoneyText, TemperatureText) write as they always do.
QString TypedUnitText(void (*write)(double, QString&), double value);
QString TypedLengthText(double cm);
QString TypedAreaText(double squareCm);
QString TypedVolumeText(double cubicCm);

// A calculation line's result worked from lengths in centimetres: in the unit its operands are
// in ("1220.35cm", "9999800001cm²"), and where LengthText or AreaText writes it in a larger
// unit, that after it ("1220.35cm = 12.20m"), so that every figure of the line is in the unit it
// states. The sign between the two is "=" only where the larger figure is the worked value and the
// figure written before it ("9.424778 × 10¹⁷cm² ≈ 94247779607693.8m²").
QString WorkedLengthText(double cm);
QString WorkedAreaText(double squareCm);
// The same for a result that no decimal states (a multiple of π): every sign in the chain " ≈ ",
// as neither figure is the worked value ("78690916675666cm² ≈ 7869091667.57m²").
QString WorkedLengthText(Irrational cm);
QString WorkedAreaText(Irrational squareCm);
// The same for a result worked exactly from typed lengths (half a typed diameter), with every
// decimal it holds, in both units: "6.1725cm", "49999.9995cm = 499.999995m"; past fifteen whole
// centimetres, which a × 10ⁿ only rounds, the larger unit's alone ("19999999999.99998km").
QString ExactLengthText(double cm);

// The sign between a value worked in `unit` and its figure written with a unit after it: " = "
// where the figure, taken back to `unit`, is the worked value, " ≈ " where it only rounds to it
// ("6299.3" cm written "62.99m", "36.8699" written "36.87°"; 1250 cm written "12.50m" takes "=").
// A unit that is not one of the scaled texts' (a degree sign) is compared as the same unit.
QString UnitResultSign(long double worked, const QString& unit, const QString& written);
// The same before the text `write` writes for the value ("Resultant line" + UnitResultSign(LengthText,
// 6299.3) + "62.99m").
QString UnitResultSign(void (*write)(double, QString&), double value);
// That sign and the text a blank after it: " ≈ 62.99m" for 6299.3cm, " = 12.50m" for 1250cm,
// " = 45°" for 45 degrees (not the angle's own " 45°" after the sign's blank).
QString UnitResult(void (*write)(double, QString&), double value);
// The same for a result that no decimal states (a multiple of π): " ≈ " before its figure, " = "
// before the figure of 0.
QString UnitResult(void (*write)(double, QString&), Irrational value);

// The noun after a count as written: its singular after exactly 1 ("1 part", "1 year", and the
// unit texts' "1hour", "1min", "1mile"), else its plural ("0 parts", "1.50 years").
QString CountNoun(const QString& count, const QString& singular, const QString& plural);

}  // namespace zv
