/*
 * Checks the functions that write a value together with its unit, comparing the finished text as
 * UTF-8. The scaled writers share one signature, so many tests are tables of a function pointer, a
 * value and the expected text, run through expectTexts. Later tests cover the forms that return
 * their text: typed values that keep their decimals, chains giving a result in two units, and the
 * choice between "=" and "≈". The hex field test depends on the global HexDigits, which its
 * fixture puts back to 0. The last tests cover values that have no ordinary text: infinities, NaN
 * and a scaled value too large for single precision.
 */
#include "framework/UnitText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "platform/StepFailure.h"

namespace zv {
namespace {

// Texts compared as UTF-8, so that a failure prints them readably.
std::string u8(const QString& text) { return text.toStdString(); }

using Formatter = void (*)(double, QString&);

// FrequencyText and TemperatureText take a third argument, so their addresses do not fit
// Formatter. These wrappers fix that argument, which lets both writers stand in the same tables as
// the others.
void Frequency(double v, QString& t) { FrequencyText(v, t, 0); }
// The flag is what selects the scale: -1 gives °C here, and 0 in the next wrapper gives °F. The
// value itself is not converted, as 20 stays 20 under either flag.
void Celsius(double v, QString& t) { TemperatureText(v, t, -1); }
void Fahrenheit(double v, QString& t) { TemperatureText(v, t, 0); }

// One row of a table. The name serves failure messages alone; the check itself uses the other
// three fields.
struct UnitCase {
  const char* name;
  Formatter format;
  double value;
  const char* expected;
};

// Each case's expected text; "old" in the text beforehand must be replaced, not appended to.
void expectTexts(const UnitCase* first, const UnitCase* last) {
  // EXPECT_EQ does not stop the loop, so a wrong row is reported with its name and value and the
  // rows after it still run.
  for (const UnitCase* c = first; c != last; ++c) {
    QString text = QStringLiteral("old");
    c->format(c->value, text);
    EXPECT_EQ(u8(text), std::string(c->expected)) << c->name << "(" << c->value << ")";
  }
}

// Takes the length from the array's type, so a table needs neither a count nor an end marker. It
// must be passed as the array itself, since a pointer to its first row would not match this
// overload.
template <std::size_t N>
void expectTexts(const UnitCase (&cases)[N]) {
  expectTexts(cases, cases + N);
}

// Zero reaches no band's lower limit, so the smallest unit the writer has is used: pF for
// capacitance, but µs for time and cm for length. Being whole, it is written without decimals.
TEST(ScaledUnitText, ZeroFallsIntoTheLowestBand) {
  const UnitCase cases[] = {
      {"Current", CurrentText, 0, "0µA"},
      {"AmpsPerVolt", AmpsPerVoltText, 0, "0µA/V"},
      {"AmpHour", AmpHourText, 0, "0µAh"},
      {"Voltage", VoltageText, 0, "0µV"},
      {"VoltAmp", VoltAmpText, 0, "0µVA"},
      {"Power", PowerText, 0, "0µW"},
      {"Energy", EnergyText, 0, "0µJ"},
      {"Flux", FluxText, 0, "0µWb"},
      {"Inductance", InductanceText, 0, "0µH"},
      {"Capacitance", CapacitanceText, 0, "0pF"},
      {"Resistance", ResistanceText, 0, "0R"},
      {"Frequency", Frequency, 0, "0Hz"},
      {"Bytes", BytesText, 0, "0bytes"},
      {"Time", TimeText, 0, "0µs"},
      {"Weight", WeightText, 0, "0g"},
      {"Force", ForceText, 0, "0N"},
      {"Area", AreaText, 0, "0cm²"},
      {"Length", LengthText, 0, "0cm"},
      {"Velocity", VelocityText, 0, "0cm/s"},
      {"Volume", VolumeText, 0, "0cm³"},
      {"Density", DensityText, 0, "0g/cm³"},
      {"Speed", SpeedText, 0, "0mph"},
      {"Miles", MilesText, 0, "0miles"},
  };
  expectTexts(cases);
}

// A scaled figure is written plain when it is whole and with two decimals otherwise: 4700 / 1000
// gives "4.70k", while 1000 / 1000 gives "1kHz". The band is chosen from the value before
// rounding, so 999 stays in the lower unit and 1000 moves up.
TEST(ScaledUnitText, BandsAndBoundaries) {
  // Step sizes differ between writers. Bytes go up by 1000, not 1024, so 2048 is "2.05Kbytes";
  // areas change at 10000 cm²; lengths change at 100 cm and again at 100000 cm. Time goes up by
  // 60, so 2500 s is 41.67 minutes and 12560 s is 3.49 hours. Capacitance has no unit above µF,
  // which is why 0.5 F becomes "500000µF".
  const UnitCase cases[] = {
      // Single-precision thresholds: a value entered as the power of ten is in the upper band.
      {"Current", CurrentText, 0.001, "1mA"},
      {"Current", CurrentText, 0.000999, "999µA"},
      {"Current", CurrentText, 1, "1A"},
      {"Current", CurrentText, 0.25, "250mA"},
      {"Current", CurrentText, 0.0000255, "25.50µA"},
      {"AmpsPerVolt", AmpsPerVoltText, 0.0025, "2.50mA/V"},
      {"AmpHour", AmpHourText, 2.5, "2.50Ah"},
      {"Voltage", VoltageText, 0.5, "500mV"},
      {"Voltage", VoltageText, 999, "999V"},
      {"Voltage", VoltageText, 1000, "1kV"},
      {"Voltage", VoltageText, 0.0001, "100µV"},
      // VoltAmpText puts exactly 0.001 in the smaller unit; PowerText does not.
      {"VoltAmp", VoltAmpText, 0.001, "1000µVA"},
      {"VoltAmp", VoltAmpText, 0.002, "2mVA"},
      {"VoltAmp", VoltAmpText, 1, "1VA"},
      {"VoltAmp", VoltAmpText, 1000, "1kVA"},
      {"VoltAmp", VoltAmpText, 2.5e6, "2.50MVA"},
      {"Power", PowerText, 0.001, "1mW"},
      {"Power", PowerText, 1500, "1.50kW"},
      {"Energy", EnergyText, 0.5, "500mJ"},
      {"Flux", FluxText, 0.0005, "500µWb"},
      {"Inductance", InductanceText, 0.047, "47mH"},
      {"Capacitance", CapacitanceText, 1e-6, "1µF"},
      {"Capacitance", CapacitanceText, 4.7e-6, "4.70µF"},
      {"Capacitance", CapacitanceText, 1e-8, "10nF"},
      {"Capacitance", CapacitanceText, 1e-9, "1nF"},
      {"Capacitance", CapacitanceText, 2.2e-11, "22pF"},
      {"Capacitance", CapacitanceText, 0.5, "500000µF"},
      {"Resistance", ResistanceText, 4700, "4.70k"},
      {"Resistance", ResistanceText, 999, "999R"},
      {"Resistance", ResistanceText, 2.2e6, "2.20M"},
      {"Resistance", ResistanceText, 1e9, "1G"},
      {"Resistance", ResistanceText, 1e12, "1T"},
      {"Frequency", Frequency, 1000, "1kHz"},
      {"Frequency", Frequency, 50, "50Hz"},
      {"Frequency", Frequency, 1.5e6, "1.50MHz"},
      {"Frequency", Frequency, 2.4e9, "2.40GHz"},
      {"Bytes", BytesText, 2048, "2.05Kbytes"},
      {"Bytes", BytesText, 1e6, "1Mbytes"},
      {"Bytes", BytesText, 999, "999bytes"},
      // TimeText puts exactly 1 second in milliseconds.
      {"Time", TimeText, 1, "1000ms"},
      {"Time", TimeText, 0.001, "1ms"},
      {"Time", TimeText, 1.5, "1.50s"},
      // A count of exactly 1 takes the unit's singular.
      {"Time", TimeText, 60, "1min"},
      {"Time", TimeText, 90, "1.50mins"},
      {"Time", TimeText, 3600, "1hour"},
      {"Time", TimeText, 7200, "2hours"},
      {"Time", TimeText, 12560, "3.49hours"},
      {"Time", TimeText, 2500, "41.67mins"},
      {"Weight", WeightText, 999, "999g"},
      {"Weight", WeightText, 2500, "2.50kg"},
      {"Force", ForceText, 1000, "1kN"},
      {"Area", AreaText, 10000, "1m²"},
      {"Area", AreaText, 9999, "9999cm²"},
      {"Area", AreaText, 25000, "2.50m²"},
      {"Length", LengthText, 100, "1m"},
      {"Length", LengthText, 99.5, "99.50cm"},
      {"Length", LengthText, 160, "1.60m"},
      {"Length", LengthText, 150000, "1.50km"},
      {"Length", LengthText, 5, "5cm"},
      {"Velocity", VelocityText, 250, "2.50m/s"},
      {"Velocity", VelocityText, 100000, "1km/s"},
      // No change of unit at any size.
      {"Volume", VolumeText, 2.5e6, "2500000cm³"},
      {"Density", DensityText, 7.85, "7.85g/cm³"},
      {"Speed", SpeedText, 0.05, "0.05mph"},
      {"Miles", MilesText, 26.2, "26.20miles"},
      // Beyond the largest unit the value stays in it.
      {"Frequency", Frequency, 5e12, "5000GHz"},
      {"Bytes", BytesText, 5e12, "5000Gbytes"},
      {"Resistance", ResistanceText, 2.2e15, "2200T"},
  };
  expectTexts(cases);
}

// Three treatments of a negative value, and which one applies depends on the writer. With a minus
// prefix or as a magnitude, the band comes from the size, so -2000 gives "-2kV" for a voltage but
// "2kW" for a power, where the sign is lost.
TEST(ScaledUnitText, SignRules) {
  // For the signed writers a negative value lies below every threshold and therefore stays in the
  // smallest unit: -250 cm is "(-250)cm", although 250 cm would be "2.50m". Negative zero compares
  // equal to zero, so it takes neither a minus nor brackets.
  const UnitCase cases[] = {
      // Minus prefix.
      {"Current", CurrentText, -0.002, "-2mA"},
      {"Voltage", VoltageText, -0.005, "-5mV"},
      {"Voltage", VoltageText, -2000, "-2kV"},
      {"VoltAmp", VoltAmpText, -0.001, "-1000µVA"},
      {"AmpHour", AmpHourText, -1, "-1Ah"},
      // Magnitude.
      {"Power", PowerText, -2000, "2kW"},
      {"Time", TimeText, -90, "1.50mins"},
      {"Energy", EnergyText, -0.5, "500mJ"},
      {"Flux", FluxText, -2, "2Wb"},
      {"Resistance", ResistanceText, -4700, "4.70k"},
      {"Weight", WeightText, -2000, "2kg"},
      // Signed: the smallest unit, in brackets.
      {"Inductance", InductanceText, -0.5, "(-500000)µH"},
      {"Capacitance", CapacitanceText, -1e-6, "(-1000000)pF"},
      {"Length", LengthText, -250, "(-250)cm"},
      {"Area", AreaText, -20000, "(-20000)cm²"},
      {"Velocity", VelocityText, -150, "(-150)cm/s"},
      {"Volume", VolumeText, -2.5, "(-2.50)cm³"},
      {"Speed", SpeedText, -30, "(-30)mph"},
      // A negative zero is not negative.
      {"Current", CurrentText, -0.0, "0µA"},
      {"Length", LengthText, -0.0, "0cm"},
  };
  expectTexts(cases);
}

// Past 15 digits a scaled measure is written as the single it comes from, never as the
// double's digits padded with zeros.
TEST(ScaledUnitText, MeasuresPastFifteenDigitsInExponentForm) {
  // The largest finite single-precision value, held as a double, so the rows below test the top of
  // the range a single can hold.
  const double single = 3.4028234663852886e38;
  // The digit count that matters is that of the scaled figure, not of the value passed in. 9.99e16
  // cm has seventeen digits, but divided by 100000 it is 999000000000 km, only twelve, and so is
  // written out in full. The largest single still has 34 digits in km and takes the exponent form.
  const UnitCase cases[] = {
      {"Length", LengthText, single, "3.402823 × 10³³km"},
      {"Length", LengthText, -single, "(-3.402823 × 10³⁸)cm"},  // signed: the smallest unit
      {"Area", AreaText, single, "3.402823 × 10³⁴m\u00B2"},
      {"Length", LengthText, 9.99e16, "999000000000km"},
  };
  expectTexts(cases);
}

// Temperatures never change unit. A whole value is written plain, another is rounded to two
// decimals (11.666 gives 11.67), and a negative one goes in brackets on both scales.
TEST(TemperatureText, WholeValuesPlainOthersTwoDecimals) {
  const UnitCase cases[] = {
      {"Celsius", Celsius, -5.5, "(-5.50)°C"},
      {"Fahrenheit", Fahrenheit, 20, "20°F"},
      {"Celsius", Celsius, -0.5, "(-0.50)°C"},
      {"Celsius", Celsius, 0.094, "0.09°C"},  // ValueText would give 0.094
      {"Celsius", Celsius, 11.666, "11.67°C"},
      {"Celsius", Celsius, -17.777, "(-17.78)°C"},
      {"Fahrenheit", Fahrenheit, 53, "53°F"},
      {"Fahrenheit", Fahrenheit, -40, "(-40)°F"},
      {"Celsius", Celsius, 0, "0°C"},
  };
  expectTexts(cases);
  // Called directly because the two wrappers pass only -1 and 0, which leaves a positive flag
  // untested.
  QString text;
  TemperatureText(20, text, 1);  // any non-zero flag is Celsius
  EXPECT_EQ(u8(text), "20°C");
}

// The digits are written as they stand, without a change of base: 17 stays "17", where a
// conversion to octal would give 21. A value that is not negative has a blank in the place of the
// minus sign, so the texts start one column apart from the digits.
TEST(OctalText, SignedTextAndSuffix) {
  const UnitCase cases[] = {
      {"Octal", OctalText, 17, " 17o"},
      {"Octal", OctalText, -8, "-8o"},
      {"Octal", OctalText, 2.5, " 2.5o"},
      {"Octal", OctalText, 0, " 0o"},
  };
  expectTexts(cases);
}

// The decimal digits of the number stand for the places of the byte. They are filled with zeros on
// the left and cut to the last eight characters, so 101 gives "00000101" and 123456789 loses its
// leading 1. A minus sign counts as one of the eight characters.
TEST(ByteFieldText, EightPlacesFromTheRight) {
  // The two largest values do not follow the cutting rule. 1111111112 ends in 11111112, yet it
  // gives eight ones, as does 2147483647, so a limit applies somewhere above 123456789.
  const struct {
    int32_t value;
    const char* expected;
  } cases[] = {
      {101, "00000101"},  {0, "00000000"},          {11111111, "11111111"},   {123456789, "23456789"},
      {-101, "0000-101"}, {1111111112, "11111111"}, {2147483647, "11111111"},
  };
  for (const auto& c : cases) {
    // The row number comes from the distance between addresses, which works because c is a
    // reference into the table. With a copy the subtraction would have no meaning.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    QString text = QStringLiteral("old");
    ByteFieldText(c.value, text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.value;
  }
}

class HexFieldTextTest : public ::testing::Test {
 protected:
  // HexDigits is global and outlives the test. TearDown also runs after a failed check, so a width
  // set here cannot carry over into another test.
  void TearDown() override { HexDigits = 0; }
};

// The results are those of putting two zeros before the capitalised digits and keeping the last
// HexDigits characters. "a" at width 2 gives "0A", but at width 4 only "00A", because the padding
// never exceeds two zeros. "12345" at width 4 loses its first digit, and a width of zero or less
// leaves just the suffix.
TEST_F(HexFieldTextTest, FieldWidthFromHexDigits) {
  const struct {
    int32_t width;
    const char* digits;
    const char* expected;
  } cases[] = {
      {2, "a", "0Ah"}, {4, "a", "00Ah"}, {4, "12345", "2345h"}, {2, "ff", "FFh"},
      {4, "", "00h"},  {0, "ff", "h"},   {0, "", "h"},          {-1, "ff", "h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    HexDigits = c.width;
    QString text = QStringLiteral("old");
    HexFieldText(QLatin1String(c.digits), text);
    EXPECT_EQ(u8(text), std::string(c.expected)) << c.digits << " width " << c.width;
  }
}

// HexText capitalises and adds its suffix even to an empty string, with no padding. ExponentText
// keeps at most the last fourteen characters: a shorter text passes unchanged, while the seventeen
// digits lose their first three. One string is reused throughout, so a call that appended would
// show up in the next check.
TEST(DigitTexts, HexAndExponent) {
  QString text;
  HexText(QStringLiteral("3f"), text);
  EXPECT_EQ(u8(text), u8(QStringLiteral("3Fh")));
  HexText(QString(), text);
  EXPECT_EQ(u8(text), u8(QStringLiteral("h")));
  ExponentText(QStringLiteral("1.5 × 10²⁰"), text);
  EXPECT_EQ(u8(text), u8(QStringLiteral("1.5 × 10²⁰")));
  ExponentText(QStringLiteral("12345678901234567"), text);
  EXPECT_EQ(u8(text), u8(QStringLiteral("45678901234567")));
}

TEST(UnitTexts, ResultFormsGiveTheSameTexts) {
  // The forms that return their text, as the mensuration pages join them into lines.
  EXPECT_EQ(u8(AreaText(31415.93)), "3.14m²");
  // Below 10000 cm² the area keeps its unit and is only rounded, whereas the value above is
  // divided by 10000 first.
  EXPECT_EQ(u8(AreaText(3421.194)), "3421.19cm²");
  EXPECT_EQ(u8(VolumeText(3048284.25)), "3048284.25cm³");
  EXPECT_EQ(u8(VolumeText(0)), "0cm³");
  EXPECT_EQ(u8(AngleText(96.92308)), "96.92°");
}

// A typed value keeps every decimal it was typed with, in the unit the rounded text picks; a
// change of unit moves the decimal point, where a division by 100 would land a double whose
// shortest digits are not the typed ones (99999.999 / 100 is 999.9999899999999).
TEST(TypedUnitTexts, WrittenAsTypedInTheUnitTheRoundedTextPicks) {
  // The texts are produced while the table is being built, so an exception from any writer ends
  // the test before a single row is compared. Two rules meet in these rows: up to two decimals the
  // rounded text stands, as in 12.5 giving "12.50cm", and beyond that the typed digits are kept
  // with the point moved, as in 1234.5 cm giving "12.345m". Minutes cannot be reached by moving
  // the point, so 90.125 s falls back to "1.50mins".
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"third decimal kept", TypedLengthText(12.345), "12.345cm"},
      {"small length", TypedLengthText(0.001), "0.001cm"},
      {"two decimals as the rounded text", TypedLengthText(12.5), "12.50cm"},
      {"whole length", TypedLengthText(28), "28cm"},
      {"metres moved, not divided", TypedLengthText(1234.5), "12.345m"},
      {"largest three-decimal length in metres", TypedLengthText(99999.999), "999.99999m"},
      {"metres whose quotient has a tail", TypedLengthText(100.7), "1.007m"},
      {"whole metres as the rounded text", TypedLengthText(250), "2.50m"},
      {"kilometres", TypedLengthText(123456.7), "1.234567km"},
      {"negative length in brackets", TypedLengthText(-12.345), "(-12.345)cm"},
      {"square metres", TypedAreaText(12345.6), "1.23456m²"},
      {"square centimetres", TypedAreaText(0.125), "0.125cm²"},
      {"volume", TypedVolumeText(99999.999), "99999.999cm³"},
      {"angle", TypedAngleText(12.345), "12.345°"},
      {"negative angle", TypedAngleText(-0.125), "-0.125°"},
      {"whole angle keeps its blank", TypedAngleText(45), " 45°"},
      {"angle with two decimals", TypedAngleText(45.5), "45.50°"},
      {"tiny angle already exact", TypedAngleText(1e-30), "1 × 10⁻³⁰°"},
      {"past fifteen digits as the rounded text", TypedLengthText(3.4e38), "3.4 × 10³³km"},
      {"past fifteen decimals as the rounded text", TypedLengthText(1e-38), "1 × 10⁻³⁸cm"},
      {"fifteen decimals kept", TypedLengthText(0.000000000000001), "0.000000000000001cm"},
      {"any scaled writer: kilograms", TypedUnitText(WeightText, 12345.678), "12.345678kg"},
      {"any scaled writer: microfarads", TypedUnitText(CapacitanceText, 0.000012345), "12.345µF"},
      {"microfarads typed, held in farads", TypedUnitText(CapacitanceText, 12.345 * 1e-6), "12.345µF"},
      {"picofarads typed, held in farads", TypedUnitText(CapacitanceText, 1e-5 * 1e-6), "10pF"},
      {"unscaled unit", TypedUnitText(DensityText, 12.345), "12.345g/cm³"},
      {"minutes are no power of ten: rounded", TypedUnitText(TimeText, 90.125), "1.50mins"},
      {"a writer that is not scaled writes as ever", TypedUnitText(MoneyText, 2.125), "£2.13"},
      {"not finite", TypedLengthText(std::numeric_limits<double>::infinity()), "Error"},
      {"exact result in centimetres", ExactLengthText(12.345 / 2), "6.1725cm"},
      {"exact result in both units", ExactLengthText(99999.999 / 2), "49999.9995cm = 499.999995m"},
      // Half or twice a typed fifteen-figure length holds a sixteenth digit, which was rounded off
      // ("5000000000km", "20000000000km"); a tail of working is still shed.
      {"half of fifteen figures", TypedLengthText(999999999999999.0 / 2), "4999999999.999995km"},
      {"twice fifteen figures", TypedLengthText(999999999999999.0 * 2), "19999999999.99998km"},
      {"half of fifteen decimals", TypedLengthText(99999999999.9999 / 2), "499999.9999999995km"},
      {"a tail of working is no sixteenth digit", TypedLengthText(0.57 * 100), "57cm"},
      {"exact half of fifteen figures in both units", ExactLengthText(999999999999999.0 / 2),
       "499999999999999.5cm = 4999999999.999995km"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(c.text), c.expected) << c.name;
}

// "=" only where the figure, taken back to the unit worked, is the worked value; a figure written
// in a larger unit is compared in that unit, not read as if it were the unit worked.
TEST(UnitResultSign, ComparesTheFigureInTheUnitItIsWrittenIn) {
  // These two strings must outlive the table, since its expected member is a reference to one of
  // them and not a copy.
  const QString equal = QStringLiteral(" = "), about = QStringLiteral(" ≈ ");
  // The written figure is scaled back before it is compared. 62.99 m is 6299 cm, not 6299.3, so
  // the sign is "≈"; 12.50 m is exactly 1250 cm, so it is "=". Brackets and powers of ten are read
  // too: 1.2 × 10⁴ km is 1.2e9 cm. Where the writer itself is passed, a sign it drops does not
  // count as a difference, so -2000 shown as "2kW" keeps "=".
  const struct {
    const char* name;
    QString sign;
    const QString& expected;
  } cases[] = {
      {"metres rounded", UnitResultSign(6299.3L, QStringLiteral("cm"), QStringLiteral("62.99m")), about},
      {"metres exact", UnitResultSign(1250.0L, QStringLiteral("cm"), QStringLiteral("12.50m")), equal},
      {"kilometres exact", UnitResultSign(123456.7L, QStringLiteral("cm"), QStringLiteral("1.234567km")),
       equal},
      {"metres to centimetres", UnitResultSign(0.125L, QStringLiteral("m"), QStringLiteral("12.50cm")),
       equal},
      {"centimetres rounded", UnitResultSign(15.0416L, QStringLiteral("cm"), QStringLiteral("15.04cm")),
       about},
      {"square metres", UnitResultSign(31415.93L, QStringLiteral("cm²"), QStringLiteral("3.14m²")), about},
      {"kilograms exact", UnitResultSign(1234.5L, QStringLiteral("g"), QStringLiteral("1.2345kg")), equal},
      {"kilograms rounded", UnitResultSign(1234.5L, QStringLiteral("g"), QStringLiteral("1.23kg")), about},
      {"degrees rounded", UnitResultSign(36.869898L, QStringLiteral("°"), QStringLiteral("36.87°")), about},
      {"whole degrees", UnitResultSign(45.0L, QStringLiteral("°"), QStringLiteral(" 45°")), equal},
      {"no unit", UnitResultSign(5.196152L, QString(), QStringLiteral("5.196")), about},
      {"negative in brackets", UnitResultSign(-250.0L, QStringLiteral("cm"), QStringLiteral("(-2.50)m")),
       equal},
      {"standard form", UnitResultSign(1.2e9L, QStringLiteral("cm"), QStringLiteral("1.2 × 10⁴km")), equal},
      {"writer: metres rounded", UnitResultSign(LengthText, 6299.3), about},
      {"writer: metres exact", UnitResultSign(LengthText, 1250), equal},
      {"writer: square metres exact", UnitResultSign(AreaText, 12500), equal},
      {"writer: sign dropped", UnitResultSign(PowerText, -2000), equal},
      {"writer: minus before the number", UnitResultSign(CurrentText, -0.002), equal},
      {"writer: microfarads", UnitResultSign(CapacitanceText, 12.5e-6), equal},
      {"writer: minutes rounded", UnitResultSign(TimeText, 100), about},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(c.sign), u8(c.expected)) << c.name;
  // A result worked in centimetres keeps "=" to its larger unit only where that is exact.
  EXPECT_EQ(u8(WorkedLengthText(123450)), "123450cm ≈ 1.23km");
  // 12.50 m taken back is exactly 1250 cm. The line above has "≈" because 1.2345 km was rounded to
  // 1.23.
  EXPECT_EQ(u8(WorkedLengthText(1250)), "1250cm = 12.50m");
  EXPECT_EQ(u8(WorkedAreaText(31415.93)), "31415.93cm² ≈ 3.14m²");
}

// A result no decimal states (a multiple of π) has "≈" before every figure in its chain, whatever
// digits the figures show; 0 alone is written with "=".
TEST(UnitTexts, AResultNoDecimalStatesIsRoundedThroughItsChain) {
  const double nearlyWhole = 1250.0000000000002;  // a double's width from 1250: reads back as "1250"
  // Establishes the premise: passed as a plain double, this value looks exact and gets "=". An
  // ASSERT is used because the rows below show the effect of the Irrational wrapper only if this
  // holds.
  ASSERT_EQ(u8(WorkedLengthText(nearlyWhole)), "1250cm = 12.50m");
  // Wrapping the value in Irrational carries what its digits cannot show, so "1250cm ≈ 12.50m" is
  // expected although the two figures agree. UnitResult starts with the sign, ready to follow a
  // name, while the Worked forms start with the centimetre figure and have no sign at all when
  // there is just one unit.
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"length chain", WorkedLengthText(Irrational{nearlyWhole}), "1250cm ≈ 12.50m"},
      {"length after its name", UnitResult(LengthText, Irrational{nearlyWhole}), " ≈ 12.50m"},
      {"area chain", WorkedAreaText(Irrational{5004807.362 * 5004807.362 * 3.14159265358979323846}),
       "78690916675666cm² ≈ 7869091667.57m²"},
      {"volume after its name", UnitResult(VolumeText, Irrational{4.0 / 3 * 3.14159265358979323846 * 27}),
       " ≈ 113.10cm³"},
      {"one unit alone", WorkedLengthText(Irrational{3.14159265358979323846}), "3.14cm"},
      {"zero", UnitResult(AreaText, Irrational{0}), " = 0cm²"},
      {"zero chain", WorkedAreaText(Irrational{0}), "0cm²"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(c.text), c.expected) << c.name;
}

TEST(UnitTexts, WorkedResultChainsEqualOnlyFiguresAsWritten) {
  // The figure in the larger unit follows the one written in centimetres in one chain of signs:
  // "=" only where it is that written figure, not merely the worked value to its own digits.
  const struct {
    // The centimetre figure in exponent form shows seven digits, while the larger unit can show up
    // to fifteen. 1.234567891e19 cm is exactly 123456789100000 km, but the written 1.234568 × 10¹⁹
    // is not, so the sign is "≈". 1.5e17 loses nothing in the short form, and both figures then
    // agree.
    QString text;
    const char* expected;
  } cases[] = {
      {WorkedAreaText(2 * 3.141592653589793 * 10 * 1.5e16), "9.424778 × 10¹⁷cm² ≈ 94247779607693.8m²"},
      {WorkedAreaText(2 * 3.141592653589793 * 10 * 1e15), "6.283185 × 10¹⁶cm² ≈ 6283185307179.59m²"},
      {WorkedAreaText(12500), "12500cm² = 1.25m²"},
      {WorkedAreaText(1.5e17), "1.5 × 10¹⁷cm² = 15000000000000m²"},
      {WorkedLengthText(1.234567891e19), "1.234568 × 10¹⁹cm ≈ 123456789100000km"},
      {WorkedLengthText(1.234567891e17), "1.234568 × 10¹⁷cm ≈ 1234567891000km"},
      {WorkedLengthText(1.5e19), "1.5 × 10¹⁹cm = 150000000000000km"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(c.text), c.expected);
}

TEST(UnitTexts, NonFiniteValuesShowTheFixedText) {
  // Some of these names, such as AreaText, also have a form that returns its text. The element
  // type Formatter picks the overload that writes into its second argument.
  const Formatter formatters[] = {
      CurrentText, AmpsPerVoltText, AmpHourText,     VoltageText,    VoltAmpText,  PowerText,  EnergyText,
      FluxText,    InductanceText,  CapacitanceText, ResistanceText, Frequency,    BytesText,  TimeText,
      WeightText,  ForceText,       AreaText,        LengthText,     VelocityText, VolumeText, DensityText,
      SpeedText,   MilesText,       Celsius,         Fahrenheit,     OctalText,
  };
  // Negative infinity must give the same fixed text, with no minus or brackets from the sign
  // rules. NaN is tested separately because it compares false with any threshold and would
  // otherwise drop through the band checks.
  for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    for (const Formatter f : formatters) {
      QString text = QStringLiteral("old");
      f(v, text);
      EXPECT_EQ(u8(text), u8(NonFiniteText)) << v;
    }
  }
}

TEST(UnitTexts, ScaledValueBeyondSinglePrecisionFailsTheStatement) {
  // 1e33 F is 1e39 µF, past the single range: the caller's statement fails, nothing is written.
  QString text = QStringLiteral("old");
  // Stays empty if nothing is thrown, so a missing exception shows as a failed comparison below
  // and not as a read of an unset value.
  std::optional<RunError> failure;
  try {
    // The largest unit for capacitance is µF, so the value is multiplied by a million, and the
    // limit of a single is about 3.4e38.
    CapacitanceText(1e33, text);
  } catch (const StepFailed& failed) {
    failure = failed.error();
  }
  EXPECT_EQ(failure, RunError::Overflow);
  // The old text survives, which shows that the writer assigns its result only after the scaling
  // has succeeded.
  EXPECT_EQ(u8(text), u8(QStringLiteral("old")));
  // The same limit on the negative side, where -1e33 H becomes -1e39 µH. Step reports the failure
  // as a false result, so no exception reaches the test here.
  EXPECT_FALSE(Step([&] { InductanceText(-1e33, text); }));
  EXPECT_EQ(u8(text), u8(QStringLiteral("old")));
}

}  // namespace
}  // namespace zv
