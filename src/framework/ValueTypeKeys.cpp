/*
 * Builds the fixed table of value-type keys once and turns entries into unit text by the rule each
 * key carries. Typed or pasted characters are checked against a key's keyboard string, and the
 * resulting text can be tested for shape and read as a number held within the double range.
 * EntryUnitText, ValueUnitText and TextUnitText then all end in unitText, which tries the
 * MeasureRules list first and handles the remaining rules in a switch. They differ in what they
 * prepare: only the entry path bounds angles, converts microfarads and catches formatter failures.
 * The tables are the only shared state and nothing changes them after they are built.
 */
#include "framework/ValueTypeKeys.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "framework/NumberText.h"
#include "framework/UnitText.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The one is widened to 64 bits before the shift because button indices run to 38, past the width
// of a 32-bit integer.
constexpr uint64_t bit(int i) { return uint64_t{1} << i; }
constexpr uint64_t kDigits = 0x3FF;              // "0" to "9"
constexpr uint64_t kHexLetters = 0x3FULL << 10;  // "A" to "F"
constexpr uint64_t kPoint = bit(KeypadPoint);
constexpr uint64_t kMinus = bit(KeypadMinus);
// One less than bit 39 sets bits 0 to 38, so the mask follows KeypadButtonCount if buttons are
// added, up to 63 of them.
constexpr uint64_t kAllButtons = bit(KeypadButtonCount) - 1;

const QString kDigitsPointMinus = QStringLiteral("0123456789.-");
const QString kDigitsPoint = QStringLiteral("0123456789.");
const QString kDigitsOnly = QStringLiteral("0123456789");

// Layout, captions and factors keep the struct's defaults, so a key made by this alone has its
// multiplier buttons hidden and cleared. The helpers below take such a key by value, add a layout
// and return it.
ValueTypeKey key(const QString& name, uint64_t keypad, const QString& keyboard, UnitRule unit) {
  ValueTypeKey k;
  k.name = name;
  k.keypad = keypad;
  k.keyboard = keyboard;
  k.unit = unit;
  return k;
}

// Each caption is paired with the factor at the same index, so a caption and its factor must be
// changed together.
ValueTypeKey withButtons(ValueTypeKey k, const QString& a, double fa, const QString& b, double fb,
                         const QString& c, double fc) {
  k.layout = MultiplierLayout::Three;
  k.captions = {a, b, c};
  k.factors = {fa, fb, fc};
  return k;
}

// "Name × 1", "Name × 10", "Name × 100".
ValueTypeKey withTimes(ValueTypeKey k, const QString& stem) {
  const QString times = QStringLiteral(" \u00D7 ");
  return withButtons(std::move(k), stem + times + QStringLiteral("1"), 1, stem + times + QStringLiteral("10"),
                     10, stem + times + QStringLiteral("100"), 100);
}

// The third slot gets an empty caption and the neutral factor 1, as its button is hidden and the
// layout leaves the caption on the window alone.
ValueTypeKey withTwo(ValueTypeKey k, const QString& a, double fa, const QString& b, double fb) {
  k.layout = MultiplierLayout::ThirdHidden;
  k.captions = {a, b, QString()};
  k.factors = {fa, fb, 1.0};
  return k;
}

// Only the layout changes: the key's own captions stay empty, and this layout tells the window not
// to copy them over what it shows.
ValueTypeKey keepHidden(ValueTypeKey k) {
  k.layout = MultiplierLayout::HiddenKeepCaptions;
  return k;
}

// Keypad bits and keyboard characters are given separately for each key, so a change to what a key
// accepts usually has to be made in both. Names must stay unique, since the lookup returns the
// first match; several keys may share one UnitRule, as "Volume." and "Cubed." do.
std::vector<ValueTypeKey> buildTable() {
  const QString micro = QStringLiteral("\u00B5");
  const uint64_t number = kDigits | kPoint | kMinus;
  const uint64_t positive = kDigits | kPoint;
  const QString posDec = QStringLiteral("Positive Decimal No.");
  std::vector<ValueTypeKey> t;
  t.push_back(withTimes(key(QStringLiteral("Decimal No."), number, kDigitsPointMinus, UnitRule::Number),
                        QStringLiteral("Decimal No.")));
  t.push_back(withTimes(key(posDec, positive, kDigitsPoint, UnitRule::Number), posDec));
  t.push_back(withTimes(key(QStringLiteral("Integer No."), kDigits | kMinus, QStringLiteral("0123456789-"),
                            UnitRule::IntegerNumber),
                        QStringLiteral("Integer No.")));
  t.push_back(
      withTimes(key(QStringLiteral("Positive Integer No."), kDigits, kDigitsOnly, UnitRule::IntegerNumber),
                QStringLiteral("Positive Integer No.")));
  t.push_back(withTimes(key(QStringLiteral("Bytes."), kDigits, kDigitsOnly, UnitRule::Bytes),
                        QStringLiteral("Bytes.")));
  t.push_back(withTimes(key(QStringLiteral("Length."), positive, kDigitsPoint, UnitRule::Length), posDec));
  t.push_back(withTimes(key(QStringLiteral("Area."), positive, kDigitsPoint, UnitRule::Area), posDec));
  t.push_back(withTimes(key(QStringLiteral("Volume."), positive, kDigitsPoint, UnitRule::Volume), posDec));
  t.push_back(withTimes(key(QStringLiteral("Cubed."), positive, kDigitsPoint, UnitRule::Volume), posDec));
  t.push_back(withTimes(key(QStringLiteral("Newton."), positive, kDigitsPoint, UnitRule::Force), posDec));
  t.push_back(withTimes(key(QStringLiteral("Money."), positive, kDigitsPoint, UnitRule::Money),
                        QStringLiteral("Currency")));
  t.push_back(key(QStringLiteral("Angle."), number, kDigitsPointMinus, UnitRule::Angle));
  t.push_back(key(QStringLiteral("Positive Angle."), positive, kDigitsPoint, UnitRule::PositiveAngle));
  t.push_back(key(QStringLiteral("Temperature C."), number, kDigitsPointMinus, UnitRule::TemperatureC));
  t.push_back(key(QStringLiteral("Temperature F."), number, kDigitsPointMinus, UnitRule::TemperatureF));
  // Bits 0 and 1 are the buttons "0" and "1"; in the same way 0xFF below stands for "0" to "7".
  t.push_back(key(QStringLiteral("Binary No."), 0x3, QStringLiteral("01"), UnitRule::ByteField));
  t.push_back(
      key(QStringLiteral("Mixed Binary No."), 0x3 | kPoint, QStringLiteral("01."), UnitRule::ExponentDigits));
  t.push_back(key(QStringLiteral("Octal."), 0xFF | kPoint, QStringLiteral("01234567."), UnitRule::Octal));
  // The keyboard string lists capitals only, so capitalise must be set for a typed "a" to be
  // accepted; without it the filter would refuse the letter.
  ValueTypeKey hex = key(QStringLiteral("Hexadecimal."), kDigits | kHexLetters | kPoint,
                         QStringLiteral("0123456789ABCDEF."), UnitRule::HexDigitsText);
  hex.capitalise = true;
  t.push_back(hex);
  ValueTypeKey hexField = key(QStringLiteral("HEX."), kDigits | kHexLetters,
                              QStringLiteral("0123456789ABCDEF"), UnitRule::HexFieldDigits);
  hexField.capitalise = true;
  t.push_back(hexField);
  // The "E" button is added to the number buttons for the exponent. "+" has no keypad button, so
  // it appears only in the keyboard string.
  ValueTypeKey exponent = key(QStringLiteral("Exponent No."), number | bit(KeypadLetterE),
                              QStringLiteral("0123456789.-+E"), UnitRule::Scientific);
  exponent.capitalise = true;  // only "e" can pass the filter as a lower-case letter
  t.push_back(exponent);
  t.push_back(key(QStringLiteral("Alpha Numeric."), kAllButtons, kDigitsPointMinus, UnitRule::TypedText));
  t.push_back(withButtons(key(QStringLiteral("Resistance."), positive, kDigitsPoint, UnitRule::Resistance),
                          QStringLiteral("Ohms"), 1, QStringLiteral("kOhms"), 1e3, QStringLiteral("Mohms"),
                          1e6));
  const auto volts = [&](ValueTypeKey k) {
    return withButtons(std::move(k), QStringLiteral("Volts"), 1, QStringLiteral("mVolts"), 1e-3,
                       micro + QStringLiteral("Volts"), 1e-6);
  };
  t.push_back(volts(key(QStringLiteral("Voltage."), number, kDigitsPointMinus, UnitRule::Voltage)));
  t.push_back(volts(key(QStringLiteral("Positive Voltage."), positive, kDigitsPoint, UnitRule::Voltage)));
  t.push_back(withButtons(key(QStringLiteral("Current."), number, kDigitsPointMinus, UnitRule::Current),
                          QStringLiteral("Amps"), 1, QStringLiteral("mA"), 1e-3, micro + QStringLiteral("A"),
                          1e-6));
  t.push_back(withButtons(key(QStringLiteral("Amps/Volt."), number, kDigitsPointMinus, UnitRule::AmpsPerVolt),
                          QStringLiteral("Amps/Volt"), 1, QStringLiteral("mA/Volt"), 1e-3,
                          micro + QStringLiteral("A/Volt"), 1e-6));
  t.push_back(withButtons(key(QStringLiteral("Amp Hours."), number, kDigitsPointMinus, UnitRule::AmpHour),
                          QStringLiteral("Ah"), 1, QStringLiteral("mAh"), 1e-3, micro + QStringLiteral("Ah"),
                          1e-6));
  // Factors are relative to the typed unit, microfarads, not to farads: 470 nF is 470 × 1e-3 =
  // 0.47 µF. EntryUnitText applies the further 1e-6, so putting farad factors here would scale the
  // value twice.
  t.push_back(withButtons(key(QStringLiteral("Capacitance."), positive, kDigitsPoint, UnitRule::Capacitance),
                          micro + QStringLiteral("F"), 1, QStringLiteral("nF"), 1e-3, QStringLiteral("pF"),
                          1e-6));
  t.push_back(withButtons(key(QStringLiteral("Inductance."), positive, kDigitsPoint, UnitRule::Inductance),
                          QStringLiteral("H"), 1, QStringLiteral("mH"), 1e-3, micro + QStringLiteral("H"),
                          1e-6));
  t.push_back(withButtons(key(QStringLiteral("Frequency."), positive, kDigitsPoint, UnitRule::Frequency),
                          QStringLiteral("Hz"), 1, QStringLiteral("kHz"), 1e3, QStringLiteral("MHz"), 1e6));
  t.push_back(withButtons(key(QStringLiteral("Power."), positive, kDigitsPoint, UnitRule::Power),
                          QStringLiteral("Watt"), 1, QStringLiteral("mWatt"), 1e-3,
                          micro + QStringLiteral("Watt"), 1e-6));
  ValueTypeKey time =
      withButtons(key(QStringLiteral("Time."), positive, kDigitsPoint, UnitRule::Time), QStringLiteral("sec"),
                  1, QStringLiteral("msec"), 1e-3, micro + QStringLiteral("sec"), 1e-6);
  time.note = QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds.");
  t.push_back(time);
  t.push_back(withButtons(key(QStringLiteral("Flux."), positive, kDigitsPoint, UnitRule::Flux),
                          QStringLiteral("Wb"), 1, QStringLiteral("mWb"), 1e-3, micro + QStringLiteral("Wb"),
                          1e-6));
  ValueTypeKey joules =
      withButtons(key(QStringLiteral("Joules."), positive, kDigitsPoint, UnitRule::Energy),
                  QStringLiteral("Decimal No. \u00D7 1"), 1, QStringLiteral("Decimal No. \u00D7 .1"), 0.1,
                  QStringLiteral("Decimal No. \u00D7 .01"), 0.01);
  joules.scalesEntry = true;
  t.push_back(joules);
  t.push_back(withButtons(key(QStringLiteral("Voltampere."), positive, kDigitsPoint, UnitRule::VoltAmp),
                          QStringLiteral("VA"), 1, QStringLiteral("kVA"), 1e3, QStringLiteral("MVA"), 1e6));
  t.push_back(withTwo(key(QStringLiteral("Weight."), positive, kDigitsPoint, UnitRule::Weight),
                      QStringLiteral("grams"), 1, QStringLiteral("kgrams"), 1e3));
  // The base unit is cm/s, which VelocityText expects, so one m/s counts as 100.
  t.push_back(withTwo(key(QStringLiteral("Velocity."), positive, kDigitsPoint, UnitRule::Velocity),
                      QStringLiteral("cm/s"), 1, QStringLiteral("m/s"), 100));
  t.push_back(keepHidden(key(QStringLiteral("Density."), positive, kDigitsPoint, UnitRule::Density)));
  t.push_back(keepHidden(key(QStringLiteral("Speed."), positive, kDigitsPoint, UnitRule::Speed)));
  t.push_back(keepHidden(key(QStringLiteral("Distance."), positive, kDigitsPoint, UnitRule::Miles)));
  return t;
}

// Rounds first and then compares, so 2147483646.7 also lands on the upper limit. The limits are
// needed because converting a double outside the int32_t range is undefined, and ReadInputValue
// can return values as large as DBL_MAX. Halves go to the even neighbour in the default rounding
// mode: 2.5 gives 2, 3.5 gives 4.
int32_t heldInt32(double value) {
  const double r = std::nearbyint(value);
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

// The rules whose text is the value (held single) in its unit, written by one writer each.
struct MeasureRule {
  UnitRule rule;
  void (*write)(double value, QString& text);
};
// The type of `write` selects the two-argument overload of names such as LengthText, which also
// has one returning a QString. FrequencyText needs a lambda because its default third argument is
// not part of its function type. The lambdas must stay without captures to convert to a plain
// function pointer.
const MeasureRule MeasureRules[] = {
    {UnitRule::Bytes, BytesText},
    {UnitRule::Length, LengthText},
    {UnitRule::Area, AreaText},
    {UnitRule::Volume, VolumeText},
    {UnitRule::Force, ForceText},
    {UnitRule::Money, [](double v, QString& text) { text = TypedMoneyText(v); }},
    {UnitRule::Angle, [](double v, QString& text) { text = TypedAngleText(v); }},
    {UnitRule::PositiveAngle, [](double v, QString& text) { text = TypedAngleText(v); }},
    {UnitRule::Frequency, [](double v, QString& text) { FrequencyText(v, text, 0); }},
    {UnitRule::Octal, OctalText},
    {UnitRule::Scientific, ScientificText},
    {UnitRule::Resistance, ResistanceText},
    {UnitRule::Voltage, VoltageText},
    {UnitRule::Current, CurrentText},
    {UnitRule::AmpsPerVolt, AmpsPerVoltText},
    {UnitRule::AmpHour, AmpHourText},
    {UnitRule::Capacitance, CapacitanceText},
    {UnitRule::Inductance, InductanceText},
    {UnitRule::Power, PowerText},
    {UnitRule::Time, TimeText},
    {UnitRule::Flux, FluxText},
    {UnitRule::Energy, EnergyText},
    {UnitRule::VoltAmp, VoltAmpText},
    {UnitRule::Weight, WeightText},
    {UnitRule::Velocity, VelocityText},
    {UnitRule::Density, DensityText},
    {UnitRule::Speed, SpeedText},
    {UnitRule::Miles, MilesText},
};

// The unit text of a value by a rule; `digits` is the text the digit-field rules show. A value in
// a label was typed: a measure shows it with every decimal it was typed with.
QString unitText(UnitRule rule, double value, const QString& digits) {
  // The clamp keeps a huge entry from reaching the writers, which fail beyond the single range,
  // and turns NaN into 0.
  const double v = HeldSingle(value);
  // A rule found here never reaches the switch. A new UnitRule needs either a row in MeasureRules
  // or a case below, otherwise its text comes out empty.
  for (const MeasureRule& measure : MeasureRules)
    if (measure.rule == rule) return TypedUnitText(measure.write, v);
  QString text;
  switch (rule) {
    case UnitRule::Number: {
      NumberText(v, text, 0);
      // A value typed with more decimals than the eight written keeps them all: cut, 1.2345678901
      // was taken as 1.23456789 without a word.
      const QString shown = text;
      // The written text is read back and compared with the value; only a difference brings in the
      // longer text. The comparison and the rewrite run inside Step, so if either fails the
      // shorter text is put back and the entry still shows.
      if (!Step([&] {
            if (ShownNumber(shown) != v) text = TypedValueText(v);
          }))
        text = shown;
      break;
    }
    case UnitRule::IntegerNumber:
      NumberText(v, text, -1);
      break;
    case UnitRule::TemperatureC:
      // The second argument is the Celsius flag: any non-zero value selects °C, and the 0 below
      // selects °F.
      text = TypedTemperatureText(v, -1);
      break;
    case UnitRule::TemperatureF:
      text = TypedTemperatureText(v, 0);
      break;
    case UnitRule::ByteField:
      // Takes the unclamped value because heldInt32 applies its own, tighter limits. The binary
      // digits are read as a decimal number, so "101" arrives as one hundred and one and is padded
      // to "00000101".
      ByteFieldText(heldInt32(value), text);
      break;
    case UnitRule::ExponentDigits:
      ExponentText(digits, text);
      break;
    case UnitRule::HexDigitsText:
      HexText(digits, text);
      break;
    case UnitRule::HexFieldDigits:
      HexFieldText(digits, text);
      break;
    case UnitRule::TypedText:
      text = digits;
      break;
    default:  // a measure rule, written above
      break;
  }
  return text;
}

}  // namespace

// The ranges follow the button order, with the three special buttons between "F" and "G": index 19
// gives "G" and 38 gives "Z". An index outside 0 to 38 gives an empty string.
QString KeypadCaption(int index) {
  if (index >= 0 && index <= 9) return QString(QChar(u'0' + index));
  if (index >= 10 && index <= 15) return QString(QChar(u'A' + (index - 10)));
  if (index == KeypadPoint) return QStringLiteral(".");
  if (index == KeypadMinus) return QStringLiteral("-");
  if (index == KeypadDelete) return QStringLiteral("Delete");
  if (index >= 19 && index < KeypadButtonCount) return QString(QChar(u'G' + (index - 19)));
  return QString();
}

// Built on the first call and kept for the rest of the run, so pointers from FindValueTypeKey stay
// valid. The builder reads the constant strings at the top, so the first call must come after this
// file's globals are initialised.
const std::vector<ValueTypeKey>& AllValueTypeKeys() {
  static const std::vector<ValueTypeKey> table = buildTable();
  return table;
}

// The match is exact, including case and the full stop: "Resistance" without its stop gives null.
const ValueTypeKey* FindValueTypeKey(const QString& name) {
  for (const ValueTypeKey& k : AllValueTypeKeys())
    if (k.name == name) return &k;
  return nullptr;
}

const ValueTypeKey& FallbackValueTypeKey() {
  static const ValueTypeKey fallback =
      key(QString(), kDigits | kPoint | kMinus, kDigitsPointMinus, UnitRule::Number);
  return fallback;
}

// Capitalising comes before the keyboard test because the strings hold capitals only: "f" under
// "Hexadecimal." becomes "F" and passes, while "g" becomes "G" and is refused.
QChar FilterTypedCharacter(const ValueTypeKey& k, QChar typed) {
  if (typed == QChar(8)) return typed;
  QChar c = typed;
  if (k.capitalise && c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
  if (c.isNull() || !k.keyboard.contains(c)) return QChar();
  return c;
}

// For example, "0x1f" under "Hexadecimal." comes out as "01F": the "x" is dropped and the "f"
// raised.
QString FilterPastedText(const ValueTypeKey& k, const QString& text) {
  QString out;
  for (QChar c : text) {
    if (c == QChar(8)) continue;  // only a typed backspace deletes
    const QChar kept = FilterTypedCharacter(k, c);
    if (!kept.isNull()) out.append(kept);
  }
  return out;
}

// Rules not listed count as decimal, so a new rule for digits of another base must be added here
// or ShapeOfTyped will apply the fifteen-figure limit to it.
bool TakesDecimalDigits(const ValueTypeKey& k) {
  switch (k.unit) {
    case UnitRule::ByteField:
    case UnitRule::ExponentDigits:
    case UnitRule::Octal:
    case UnitRule::HexDigitsText:
    case UnitRule::HexFieldDigits:
    case UnitRule::TypedText:
      return false;
    default:
      return true;
  }
}

// Checks run in a fixed order and the first problem found is returned, so "1-2.3.4" gives
// SecondPoint although it also has a minus inside. In "--5" the first minus is leading, but the
// second has a character before it that is neither blank nor "E", which gives MinusInside.
TypedShape ShapeOfTyped(const ValueTypeKey& k, const QString& text) {
  if (k.unit == UnitRule::TypedText) return TypedShape::OneNumber;
  if (text.count(QLatin1Char('.')) > 1) return TypedShape::SecondPoint;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('-')) continue;
    const bool leading = text.left(i).trimmed().isEmpty();
    const bool exponentSign = i > 0 && (text[i - 1] == QLatin1Char('E') || text[i - 1] == QLatin1Char('e'));
    if (!leading && !exponentSign) return TypedShape::MinusInside;
  }
  if (TakesDecimalDigits(k) && TypedFigures(text) > 15) return TypedShape::PastFifteenFigures;
  return TypedShape::OneNumber;
}

// Zeros after the first figure are held back in zerosAfter and counted only when a later non-zero
// digit shows they lie inside the number. "1002.50" counts 1, then two held zeros and the 2 to
// make 4, then 5 figures; the last zero is never added. "0.0012" gives 2. Points, signs and blanks
// are passed over.
int TypedFigures(const QString& text) {
  int figures = 0, zerosAfter = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('E') || c == QLatin1Char('e')) break;
    if (c == QLatin1Char('0')) {
      if (figures > 0) ++zerosAfter;
    } else if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
      figures += zerosAfter + 1;
      zerosAfter = 0;
    }
  }
  return figures;
}

// A failed Val is taken to mean overflow, so "-1E999" gives -DBL_MAX. The sign is looked for after
// trimming because blanks may stand before it.
double ReadInputValue(const QString& text) {
  double value = 0.0;
  if (Step([&] { value = Val(text); })) return value;
  // Beyond the double range: held at the largest value of the number's sign.
  const QString trimmed = text.trimmed();
  const bool negative = trimmed.startsWith(QLatin1Char('-'));
  return negative ? -DBL_MAX : DBL_MAX;
}

// Digits are required on at least one side of the point, and after any "E": "5.", ".5" and "1e3"
// pass, "." and "1.5E" do not. On false, `value` is left untouched.
bool ReadWholeNumber(const QString& text, double& value) {
  static const QRegularExpression number(
      QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
  if (!number.match(text).hasMatch()) return false;
  value = ReadInputValue(text);
  return true;
}

// NaN is tested first because std::clamp would hand it back unchanged. The value is bounded but
// never narrowed to float, so 0.1 keeps its double precision while 1e39 becomes FLT_MAX.
double HeldSingle(double value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
}

bool EntryUnitText(const ValueTypeKey& k, const QString& typed, double entry, QString& text) {
  double value = entry;
  switch (k.unit) {
    case UnitRule::Angle:
      value = std::clamp(entry, -360.0, 360.0);
      break;
    case UnitRule::PositiveAngle:
      // No lower bound is applied, unlike the signed angle above; the key's keypad and keyboard
      // offer no minus sign.
      value = std::min(entry, 360.0);
      break;
    case UnitRule::Capacitance:
      // UnitRule::Capacitance is written from farads, so an entry of 4.7 is passed on as 4.7e-6.
      value = entry * 1e-6;
      break;
    case UnitRule::Scientific:
      // `entry` holds just the leading number, which would show a half-typed "1.5E" as 1.5. The
      // whole text is read instead, and until it is complete the caller's text stays as it was.
      if (!ReadWholeNumber(typed, value)) return false;
      break;
    default:
      break;
  }
  // The assignment happens only after unitText has returned, so a failure inside it leaves `text`
  // unchanged and gives false.
  return Step([&] { text = unitText(k.unit, value, typed); });
}

// The digit-field rules get the held value's plain digits in place of typed text. Angle bounds and
// the microfarad factor are not applied here, so a capacitance must already be in farads.
QString ValueUnitText(const QString& keyName, double value) {
  const ValueTypeKey* k = FindValueTypeKey(keyName);
  const UnitRule rule = k ? k->unit : UnitRule::Number;
  return unitText(rule, value, PlainText(HeldSingle(value)));
}

// The text itself is passed along with its number, because reading hexadecimal digits as a decimal
// number would lose the letters: "3f" under "Hexadecimal." gives "3Fh". There is no Step around
// the call, so a formatter failure reaches the caller.
QString TextUnitText(const QString& keyName, const QString& text) {
  const ValueTypeKey* k = FindValueTypeKey(keyName);
  return unitText(k ? k->unit : UnitRule::Number, ReadInputValue(text), text);
}

}  // namespace zv
