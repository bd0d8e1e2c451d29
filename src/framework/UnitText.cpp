#include "framework/UnitText.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawState.h"
#include "framework/NumberText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

QString micro(const char* unit) { return Chr1252(181) + QLatin1String(unit); }
QString squared(const char* unit) { return QLatin1String(unit) + Chr1252(178); }

// The units that are plural nouns, as a count of exactly 1 takes them ("1hour", not "1hours").
QString singularOf(const QString& unit) {
  if (unit == QStringLiteral("hours")) return QStringLiteral("hour");
  if (unit == QStringLiteral("mins")) return QStringLiteral("min");
  if (unit == QStringLiteral("miles")) return QStringLiteral("mile");
  return unit;
}

// A number and its unit, the unit's singular after exactly 1.
QString withUnit(const QString& prefix, const QString& number, const QString& unit) {
  return prefix + number + CountNoun(number, singularOf(unit), unit);
}
QString cubed(const char* unit) { return QLatin1String(unit) + Chr1252(179); }

// What a scaled text does with a negative value.
enum class SignRule {
  Magnitude,    // drops the sign
  MinusPrefix,  // drops the sign and writes "-" before the number
  Signed,       // keeps it: the value lies below every threshold and shows as "(-x)"
};

enum class Test { Below, AtMost, AtLeast };
enum class Scale { Times, DividedBy };

// One test on the value after the sign step; when it holds, the shown value and unit
// become this band's. Tests run in order, a later one overriding an earlier one.
struct Band {
  Test test;
  double threshold;  // the power of ten, as near as a double holds it
  Scale scale;
  double factor;
  QString unit;
};

struct ScaledUnit {
  SignRule sign;
  QString baseUnit;
  std::vector<Band> bands;
  double baseFactor = 1.0;  // the shown value when no test holds is the value times this
};

bool holds(const Band& band, double m) {
  switch (band.test) {
    case Test::Below:
      return m < band.threshold;
    case Test::AtMost:
      return m <= band.threshold;
    case Test::AtLeast:
      return m >= band.threshold;
  }
  return false;
}

// The scaled value; past the single range it fails with Overflow.
double scaled(double m, Scale scale, double factor) {
  return checkedWithinSingle(scale == Scale::Times ? m * factor : m / factor);
}

// Set while TypedUnitText writes: the scaled texts then write their number as typed.
thread_local bool writingTyped = false;

// A typed value in a unit a power of ten larger or smaller: its decimal point moved, so that it
// keeps the digits it was typed with; none for another factor (60 seconds to the minute), whose
// quotient was never typed. The value is taken as its 15 significant digits state it, which a
// typed value fills at most: a value the input converted (microfarads typed, held in farads)
// sheds the binary tail of the conversion. Half or twice a typed value may hold a sixteenth digit
// (999999999999999 halved is 499999999999999.5), which is no tail: it is kept.
std::optional<double> scaledAsTyped(double m, Scale scale, double factor) {
  const auto typed = [](double v) { return Val(PlainText(v)) == v; };
  const double stated = typed(m) || typed(m * 2) || typed(m / 2) ? m : Val(PlainText(m));
  if (factor == 1.0) return stated;
  const int power = static_cast<int>(std::lround(std::log10(factor)));
  if (std::pow(10.0, power) != factor) return std::nullopt;
  return checkedWithinSingle(ShiftedDecimal(stated, scale == Scale::Times ? power : -power));
}

void writeScaled(const ScaledUnit& u, double value, QString& text) {
  if (!std::isfinite(value)) {
    text = NonFiniteText;
    return;
  }
  QString prefix;
  double m = value;
  if (u.sign != SignRule::Signed && m < 0.0) {
    m = -m;
    if (u.sign == SignRule::MinusPrefix) prefix = QStringLiteral("-");
  }
  const Band* chosen = nullptr;
  for (const Band& band : u.bands)
    if (holds(band, m)) chosen = &band;
  const Scale scale = chosen ? chosen->scale : Scale::Times;
  const double factor = chosen ? chosen->factor : u.baseFactor;
  const QString& unit = chosen ? chosen->unit : u.baseUnit;
  if (writingTyped) {
    // Typed with more decimals than a double's fifteen digits fill (1E-38), the exponent form
    // below states the value as exactly, in a width the page has.
    const std::optional<double> shown = scaledAsTyped(m, scale, factor);
    if (shown && TypedPlaces(*shown) <= 15) {
      text = withUnit(prefix, TypedValueText(*shown), unit);
      return;
    }
  }
  const double shown = factor != 1.0 ? scaled(m, scale, factor) : m;
  text = withUnit(prefix, ValueText(shown), unit);
}

// The common metric bands below the base unit: milli below 1, micro below 0.001.
ScaledUnit milliMicro(SignRule sign, const char* unit) {
  const QString base = QLatin1String(unit);
  return {sign,
          base,
          {{Test::Below, 1.0, Scale::Times, 1e3, QLatin1Char('m') + base},
           {Test::Below, 0.001, Scale::Times, 1e6, micro(unit)}}};
}

// A unit with multiples only: each entry is (threshold, unit), divided by the threshold's
// power of ten.
ScaledUnit multiples(SignRule sign, const QString& base,
                     std::initializer_list<std::pair<double, QString>> steps) {
  ScaledUnit u{sign, base, {}};
  for (const auto& [power, unit] : steps)
    u.bands.push_back({Test::AtLeast, power, Scale::DividedBy, power, unit});
  return u;
}

// ---- The units the scaled texts write

const ScaledUnit& currentUnit() {
  static const ScaledUnit u = milliMicro(SignRule::MinusPrefix, "A");
  return u;
}

const ScaledUnit& ampsPerVoltUnit() {
  static const ScaledUnit u = milliMicro(SignRule::MinusPrefix, "A/V");
  return u;
}

const ScaledUnit& ampHourUnit() {
  static const ScaledUnit u = milliMicro(SignRule::MinusPrefix, "Ah");
  return u;
}

const ScaledUnit& voltageUnit() {
  static const ScaledUnit u = [] {
    ScaledUnit v = milliMicro(SignRule::MinusPrefix, "V");
    v.bands.push_back({Test::AtLeast, 1000.0, Scale::DividedBy, 1e3, QStringLiteral("kV")});
    return v;
  }();
  return u;
}

const ScaledUnit& voltAmpUnit() {
  // The micro band includes 0.001 itself: 0.001 VA shows as "1000µVA".
  static const ScaledUnit u{SignRule::MinusPrefix,
                            QStringLiteral("VA"),
                            {{Test::AtLeast, 1000.0, Scale::DividedBy, 1e3, QStringLiteral("kVA")},
                             {Test::AtLeast, 1e6, Scale::DividedBy, 1e6, QStringLiteral("MVA")},
                             {Test::Below, 1.0, Scale::Times, 1e3, QStringLiteral("mVA")},
                             {Test::AtMost, 0.001, Scale::Times, 1e6, micro("VA")}}};
  return u;
}

const ScaledUnit& powerUnit() {
  static const ScaledUnit u = [] {
    ScaledUnit v = milliMicro(SignRule::Magnitude, "W");
    v.bands.push_back({Test::AtLeast, 1000.0, Scale::DividedBy, 1e3, QStringLiteral("kW")});
    return v;
  }();
  return u;
}

const ScaledUnit& energyUnit() {
  static const ScaledUnit u = milliMicro(SignRule::Magnitude, "J");
  return u;
}

const ScaledUnit& fluxUnit() {
  static const ScaledUnit u = milliMicro(SignRule::Magnitude, "Wb");
  return u;
}

const ScaledUnit& inductanceUnit() {
  static const ScaledUnit u = milliMicro(SignRule::Signed, "H");
  return u;
}

const ScaledUnit& capacitanceUnit() {
  // Farads are always shown in a sub-unit: from 1e-6 up as microfarads.
  static const ScaledUnit u{SignRule::Signed,
                            micro("F"),
                            {{Test::Below, 1e-6, Scale::Times, 1e9, QStringLiteral("nF")},
                             {Test::Below, 1e-9, Scale::Times, 1e12, QStringLiteral("pF")}},
                            1e6};
  return u;
}

const ScaledUnit& resistanceUnit() {
  static const ScaledUnit u = multiples(SignRule::Magnitude, QStringLiteral("R"),
                                        {{1e3, QStringLiteral("k")},
                                         {1e6, QStringLiteral("M")},
                                         {1e9, QStringLiteral("G")},
                                         {1e12, QStringLiteral("T")}});
  return u;
}

const ScaledUnit& frequencyUnit() {
  static const ScaledUnit u =
      multiples(SignRule::Magnitude, QStringLiteral("Hz"),
                {{1e3, QStringLiteral("kHz")}, {1e6, QStringLiteral("MHz")}, {1e9, QStringLiteral("GHz")}});
  return u;
}

const ScaledUnit& bytesUnit() {
  static const ScaledUnit u = multiples(
      SignRule::Magnitude, QStringLiteral("bytes"),
      {{1e3, QStringLiteral("Kbytes")}, {1e6, QStringLiteral("Mbytes")}, {1e9, QStringLiteral("Gbytes")}});
  return u;
}

const ScaledUnit& timeUnit() {
  // The milli band includes 1 s itself: 1 s shows as "1000ms".
  static const ScaledUnit u{SignRule::Magnitude,
                            QStringLiteral("s"),
                            {{Test::AtMost, 1.0, Scale::Times, 1e3, QStringLiteral("ms")},
                             {Test::Below, 0.001, Scale::Times, 1e6, micro("s")},
                             {Test::AtLeast, 60.0, Scale::DividedBy, 60.0, QStringLiteral("mins")},
                             {Test::AtLeast, 3600.0, Scale::DividedBy, 3600.0, QStringLiteral("hours")}}};
  return u;
}

const ScaledUnit& weightUnit() {
  static const ScaledUnit u =
      multiples(SignRule::Magnitude, QStringLiteral("g"), {{1e3, QStringLiteral("kg")}});
  return u;
}

const ScaledUnit& forceUnit() {
  static const ScaledUnit u =
      multiples(SignRule::Magnitude, QStringLiteral("N"), {{1e3, QStringLiteral("kN")}});
  return u;
}

const ScaledUnit& areaUnit() {
  static const ScaledUnit u = multiples(SignRule::Signed, squared("cm"), {{1e4, squared("m")}});
  return u;
}

const ScaledUnit& lengthUnit() {
  static const ScaledUnit u = multiples(SignRule::Signed, QStringLiteral("cm"),
                                        {{1e2, QStringLiteral("m")}, {1e5, QStringLiteral("km")}});
  return u;
}

const ScaledUnit& volumeUnit() {
  static const ScaledUnit u{SignRule::Signed, cubed("cm"), {}};
  return u;
}

const ScaledUnit& velocityUnit() {
  static const ScaledUnit u = multiples(SignRule::Signed, QStringLiteral("cm/s"),
                                        {{1e2, QStringLiteral("m/s")}, {1e5, QStringLiteral("km/s")}});
  return u;
}

const ScaledUnit& densityUnit() {
  static const ScaledUnit u{SignRule::Signed, cubed("g/cm"), {}};
  return u;
}

const ScaledUnit& speedUnit() {
  static const ScaledUnit u{SignRule::Signed, QStringLiteral("mph"), {}};
  return u;
}

const ScaledUnit& milesUnit() {
  static const ScaledUnit u{SignRule::Signed, QStringLiteral("miles"), {}};
  return u;
}

// Every scaled unit, for the sign before a figure written in one of them.
const std::vector<const ScaledUnit*>& everyUnit() {
  static const std::vector<const ScaledUnit*> all{
      &currentUnit(),    &ampsPerVoltUnit(), &ampHourUnit(), &voltageUnit(),    &voltAmpUnit(),
      &powerUnit(),      &energyUnit(),      &fluxUnit(),    &inductanceUnit(), &capacitanceUnit(),
      &resistanceUnit(), &frequencyUnit(),   &bytesUnit(),   &timeUnit(),       &weightUnit(),
      &forceUnit(),      &areaUnit(),        &lengthUnit(),  &volumeUnit(),     &velocityUnit(),
      &densityUnit(),    &speedUnit(),       &milesUnit()};
  return all;
}

// How much of `unit` one of the value the unit's writer takes makes: 0.01 for "m" of a length in
// centimetres, 1e6 for "µF" of farads; none where the unit is not one of `u`'s.
std::optional<long double> perValue(const ScaledUnit& u, const QString& unit) {
  if (unit == u.baseUnit || unit == singularOf(u.baseUnit)) return u.baseFactor;
  for (const Band& band : u.bands)
    if (band.unit == unit || singularOf(band.unit) == unit)
      return band.scale == Scale::Times ? static_cast<long double>(band.factor) : 1.0L / band.factor;
  return std::nullopt;
}

// Where a written figure's unit begins: at its first letter or degree sign ("62.99m", "36.87°",
// "(-5.50)°C", "1.2 × 10⁷cm"), past an exponent's "E" ("1E-09cm"); the text's end where it has none.
qsizetype unitStart(const QString& written) {
  for (qsizetype i = 0; i < written.size(); ++i) {
    const bool exponent = written[i] == QLatin1Char('E') && i + 1 < written.size() &&
                          (written[i + 1] == QLatin1Char('+') || written[i + 1] == QLatin1Char('-'));
    if (!exponent && (written[i].isLetter() || written[i] == DegreeSign().front())) return i;
  }
  return written.size();
}

}  // namespace

// ---- Electrical, time and size ---------------------------------------------------------

void CurrentText(double amperes, QString& text) { writeScaled(currentUnit(), amperes, text); }

void AmpsPerVoltText(double value, QString& text) { writeScaled(ampsPerVoltUnit(), value, text); }

void AmpHourText(double value, QString& text) { writeScaled(ampHourUnit(), value, text); }

void VoltageText(double volts, QString& text) { writeScaled(voltageUnit(), volts, text); }

void VoltAmpText(double voltAmperes, QString& text) { writeScaled(voltAmpUnit(), voltAmperes, text); }

void PowerText(double watts, QString& text) { writeScaled(powerUnit(), watts, text); }

void EnergyText(double joules, QString& text) { writeScaled(energyUnit(), joules, text); }

void FluxText(double webers, QString& text) { writeScaled(fluxUnit(), webers, text); }

void InductanceText(double henries, QString& text) { writeScaled(inductanceUnit(), henries, text); }

void CapacitanceText(double farads, QString& text) { writeScaled(capacitanceUnit(), farads, text); }

void ResistanceText(double ohms, QString& text) { writeScaled(resistanceUnit(), ohms, text); }

void FrequencyText(double hertz, QString& text, int16_t /*raw*/) {
  writeScaled(frequencyUnit(), hertz, text);
}

void BytesText(double bytes, QString& text) { writeScaled(bytesUnit(), bytes, text); }

void TimeText(double seconds, QString& text) { writeScaled(timeUnit(), seconds, text); }

void WeightText(double grams, QString& text) { writeScaled(weightUnit(), grams, text); }

void ForceText(double newtons, QString& text) { writeScaled(forceUnit(), newtons, text); }

// ---- Measurement -----------------------------------------------------------------------

void AreaText(double squareCm, QString& text) { writeScaled(areaUnit(), squareCm, text); }

void LengthText(double cm, QString& text) { writeScaled(lengthUnit(), cm, text); }

void VelocityText(double cmPerSecond, QString& text) { writeScaled(velocityUnit(), cmPerSecond, text); }

void VolumeText(double cubicCm, QString& text) { writeScaled(volumeUnit(), cubicCm, text); }

void DensityText(double gramsPerCubicCm, QString& text) { writeScaled(densityUnit(), gramsPerCubicCm, text); }

void SpeedText(double mph, QString& text) { writeScaled(speedUnit(), mph, text); }

void MilesText(double miles, QString& text) { writeScaled(milesUnit(), miles, text); }

// ---- Temperature -----------------------------------------------------------------------

void TemperatureText(double degrees, QString& text, int16_t celsius) {
  if (!std::isfinite(degrees)) {
    text = NonFiniteText;
    return;
  }
  const bool negative = degrees < 0.0;
  const double v = std::fabs(degrees);
  // Whole values without decimals; any other always with two, also below 0.1.
  QString number = std::floor(v) == v ? ValueText(v) : FormatPattern(v, QStringLiteral("0.00"));
  if (negative) number = QStringLiteral("(-") + number + QLatin1Char(')');
  text = number + DegreeSign() + (celsius != 0 ? QLatin1Char('C') : QLatin1Char('F'));
}

QString TypedTemperatureText(double degrees, int16_t celsius) {
  QString text;
  TemperatureText(degrees, text, celsius);
  if (!std::isfinite(degrees) || TypedPlaces(degrees) <= 2) return text;
  return TypedValueText(degrees) + DegreeSign() + (celsius != 0 ? QLatin1Char('C') : QLatin1Char('F'));
}

// ---- Digit fields ----------------------------------------------------------------------

void OctalText(double value, QString& text) {
  text = std::isfinite(value) ? SingleSignedText(value) + QLatin1Char('o') : NonFiniteText;
}

void ByteFieldText(int32_t value, QString& text) {
  constexpr int32_t largest = 1111111111;
  if (value > largest) value = largest;
  text = (QStringLiteral("000000000") + PlainText(value)).right(8);
}

void HexText(const QString& digits, QString& text) { text = digits.toUpper() + QLatin1Char('h'); }

void HexFieldText(const QString& digits, QString& text) {
  // The field is HexDigits places wide; a width below 0 is taken as 0.
  const qsizetype width = HexDigits > 0 ? HexDigits : 0;
  text = (QStringLiteral("00") + digits).right(width).toUpper() + QLatin1Char('h');
}

void ExponentText(const QString& number, QString& text) { text = number.right(14); }

namespace {

// A unit text as a result, from the form that writes it into a string.
QString textOf(void (*write)(double, QString&), double value) {
  QString text;
  write(value, text);
  return text;
}

// A worked result in `unit` (`inUnit`, its figure and unit) and, where it differs, the text `shown`
// in a larger unit after it. The line's chain of signs is one statement, so the sign between the
// two is "=" only where the larger figure is both the worked value and the figure written before
// it: "≈ 9.424778 × 10¹⁷cm²" is not 94247779607693.8m², so "≈" goes between them.
// A result that no decimal states (`irrational`) has no figure that is the worked value.
QString workedChain(double worked, const QString& unit, const QString& inUnit, const QString& shown,
                    bool irrational = false) {
  if (shown == inUnit) return shown;
  if (irrational && worked != 0)
    return inUnit + QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ') + shown;
  QString sign = UnitResultSign(worked, unit, shown);
  if (std::isfinite(worked) && sign == QLatin1String(" = ")) {
    // A negative result stays in `unit` (returned above), so the figure has no brackets to read.
    const long double written = Val(inUnit.left(inUnit.size() - unit.size()));
    sign = UnitResultSign(written, unit, shown);
  }
  return inUnit + sign + shown;
}

}  // namespace

QString LengthText(double cm) { return textOf(LengthText, cm); }
QString AreaText(double squareCm) { return textOf(AreaText, squareCm); }
QString VolumeText(double cubicCm) { return textOf(VolumeText, cubicCm); }
QString TypedUnitText(void (*write)(double, QString&), double value) {
  // The flag is cleared however the writer ends, a failure included.
  struct TypedScope {
    TypedScope() { writingTyped = true; }
    ~TypedScope() { writingTyped = false; }
  } scope;
  QString text;
  write(value, text);
  return text;
}
QString TypedLengthText(double cm) { return TypedUnitText(LengthText, cm); }
QString TypedAreaText(double squareCm) { return TypedUnitText(AreaText, squareCm); }
QString TypedVolumeText(double cubicCm) { return TypedUnitText(VolumeText, cubicCm); }
QString WorkedLengthText(double cm) {
  const QString inCm = std::isfinite(cm) ? ValueText(cm) + QStringLiteral("cm") : NonFiniteText;
  return workedChain(cm, QStringLiteral("cm"), inCm, LengthText(cm));
}
QString ExactLengthText(double cm) {
  const QString inCm = std::isfinite(cm) ? TypedValueText(cm) + QStringLiteral("cm") : NonFiniteText;
  const QString shown = TypedLengthText(cm);
  // Both figures write every decimal the length holds, the larger unit's with its point moved: it
  // is the length where its digits moved back read as the very double, sixteen of them included
  // ("499999999999999.5cm = 4999999999.999995km").
  const qsizetype start = unitStart(shown);
  if (const std::optional<long double> per = perValue(lengthUnit(), shown.mid(start));
      per && std::isfinite(cm) && shown != inCm) {
    const int power = static_cast<int>(std::lround(std::log10(static_cast<double>(*per))));
    // Past fifteen whole digits the centimetres are written a × 10ⁿ, which only rounds them
    // (2 × 10¹⁵ for 1999999999999998): the larger unit's figure, every digit in it, stands alone.
    if (ShiftedDecimal(Val(shown.left(start)), -power) == cm)
      return Val(TypedValueText(cm)) == cm ? inCm + QStringLiteral(" = ") + shown : shown;
  }
  return workedChain(cm, QStringLiteral("cm"), inCm, shown);
}
QString WorkedAreaText(double squareCm) {
  const QString inCm = std::isfinite(squareCm) ? ValueText(squareCm) + squared("cm") : NonFiniteText;
  return workedChain(squareCm, squared("cm"), inCm, AreaText(squareCm));
}

QString WorkedLengthText(Irrational cm) {
  const QString inCm = std::isfinite(cm.value) ? ValueText(cm.value) + QStringLiteral("cm") : NonFiniteText;
  return workedChain(cm.value, QStringLiteral("cm"), inCm, LengthText(cm.value), true);
}
QString WorkedAreaText(Irrational squareCm) {
  const double area = squareCm.value;
  const QString inCm = std::isfinite(area) ? ValueText(area) + squared("cm") : NonFiniteText;
  return workedChain(area, squared("cm"), inCm, AreaText(area), true);
}

QString UnitResultSign(long double worked, const QString& unit, const QString& written) {
  const qsizetype start = unitStart(written);
  const QString writtenUnit = written.mid(start).trimmed();
  long double inWritten = worked;
  if (writtenUnit != unit) {
    for (const ScaledUnit* u : everyUnit()) {
      const std::optional<long double> from = perValue(*u, unit), to = perValue(*u, writtenUnit);
      if (from && to) {
        inWritten = worked / *from * *to;
        break;
      }
    }
  }
  return ResultSign(inWritten, written.left(start));
}

QString UnitResultSign(void (*write)(double, QString&), double value) {
  QString text;
  write(value, text);
  const QString unit = text.mid(unitStart(text));
  for (const ScaledUnit* u : everyUnit()) {
    const std::optional<long double> per = perValue(*u, unit);
    if (!per) continue;
    // A writer that drops the sign writes the value's size.
    const long double size = u->sign == SignRule::Magnitude ? std::fabs(value) : value;
    return ResultSign(size * *per, text.left(text.size() - unit.size()));
  }
  return ResultSign(value, text.left(text.size() - unit.size()));
}

QString CountNoun(const QString& count, const QString& singular, const QString& plural) {
  return count.trimmed() == QStringLiteral("1") ? singular : plural;
}

QString UnitResult(void (*write)(double, QString&), double value) {
  QString text;
  write(value, text);
  const QString sign = UnitResultSign(write, value);
  // The figure stands a blank after its sign: a whole angle's own blank (" 45°") would make two.
  if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
  return sign + text;
}
QString UnitResult(void (*write)(double, QString&), Irrational value) {
  const QString result = UnitResult(write, value.value);
  if (value.value == 0) return result;
  // The figure after the sign's three characters, whichever sign its digits gave.
  return QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ') + result.mid(3);
}
QString CurrentText(double amperes) { return textOf(CurrentText, amperes); }
QString VoltageText(double volts) { return textOf(VoltageText, volts); }
QString ResistanceText(double ohms) { return textOf(ResistanceText, ohms); }
QString FrequencyText(double hertz) {
  return textOf([](double v, QString& t) { FrequencyText(v, t); }, hertz);  // the writer has a third argument
}
QString InductanceText(double henries) { return textOf(InductanceText, henries); }
QString CapacitanceText(double farads) { return textOf(CapacitanceText, farads); }

}  // namespace zv
