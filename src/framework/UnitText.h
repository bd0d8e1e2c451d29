#pragma once
// Unit texts: a quantity as its number followed directly by its unit ("4.70k", "2.50m²").
//
// Each writes its text into `text`, replacing what it held. Numbers are written by
// ValueText unless stated. A value that is not finite gives NonFiniteText alone.
// Scaled texts pick a metric prefix by comparing the value with single-precision thresholds,
// so 0.001 A gives "1mA" and 1e-6 F gives "1µF". A scaled value beyond the single range
// fails with RunError::Overflow, for the caller's Step() to handle.
#include <QString>

#include <cstdint>

namespace zv {

// Sign shown as a "-" prefix: -0.002 A gives "-2mA".
void CurrentText(float amperes, QString& text);      // µA, mA, A
void AmpsPerVoltText(float value, QString& text);    // µA/V, mA/V, A/V
void AmpHourText(float value, QString& text);        // µAh, mAh, Ah
void VoltageText(float volts, QString& text);        // µV, mV, V, kV
void VoltAmpText(float voltAmperes, QString& text);  // µVA (up to 0.001 included), mVA, VA, kVA, MVA

// Sign dropped: -2000 W gives "2kW".
void PowerText(float watts, QString& text);                       // µW, mW, W, kW
void EnergyText(float joules, QString& text);                     // µJ, mJ, J
void FluxText(float webers, QString& text);                       // µWb, mWb, Wb
void ResistanceText(float ohms, QString& text);                   // R, k, M, G, T
void FrequencyText(float hertz, QString& text, int16_t raw = 0);  // Hz, kHz, MHz, GHz; raw changes nothing
void BytesText(float bytes, QString& text);    // bytes, Kbytes, Mbytes, Gbytes (powers of 1000)
void TimeText(float seconds, QString& text);   // µs, ms (up to 1 s included), s, mins, hours
void WeightText(float grams, QString& text);   // g, kg
void ForceText(float newtons, QString& text);  // N, kN

// Signed: a negative value falls into the smallest unit and shows as "(-x)".
void InductanceText(float henries, QString& text);       // µH, mH, H
void CapacitanceText(float farads, QString& text);       // pF, nF, µF
void AreaText(float squareCm, QString& text);            // cm², m²
void LengthText(float cm, QString& text);                // cm, m, km
void VelocityText(float cmPerSecond, QString& text);     // cm/s, m/s, km/s
void VolumeText(float cubicCm, QString& text);           // cm³
void DensityText(float gramsPerCubicCm, QString& text);  // g/cm³
void SpeedText(float mph, QString& text);                // mph
void MilesText(float miles, QString& text);              // miles

// Degrees Celsius when `celsius` is non-zero, else Fahrenheit; a non-whole value always with
// two decimals: -5.5 gives "(-5.50)°C", 20 gives "20°F".
void TemperatureText(float degrees, QString& text, int16_t celsius);

// Digit fields.
void OctalText(float value, QString& text);          // signed text and "o": " 17o", "-8o"
void ByteFieldText(int32_t value, QString& text);    // last 8 of "000000000" & digits: "00000101"
void HexText(const QString& digits, QString& text);  // capitals and "h": "3Fh"
void HexFieldText(const QString& digits,
                  QString& text);  // HexDigits places, at most two zeros added, and "h"
void ExponentText(const QString& number, QString& text);  // the last 14 characters

// The same texts as results, for pages that build a line from several of them.
QString LengthText(float cm);
QString AreaText(float squareCm);
QString VolumeText(float cubicCm);
QString CurrentText(float amperes);
QString VoltageText(float volts);
QString ResistanceText(float ohms);
QString FrequencyText(float hertz);
QString InductanceText(float henries);
QString CapacitanceText(float farads);

}  // namespace zv
