#pragma once
// The value-type keys of the input window ("Decimal No.", "Resistance.", ...): for each key
// the keypad buttons that can be pressed, the characters the keyboard accepts, the three
// multiplier buttons and the unit text that shows the value. Pure data and logic: the window
// (InputForm.h) and the range clamp (InputLimits.h) read it, and tests use it without a window.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zv {

// Keypad buttons Digits(0) to Digits(38): "0".."9", "A".."F", ".", "-", "Delete", "G".."Z".
constexpr int KeypadButtonCount = 39;
constexpr int KeypadPoint = 16;
constexpr int KeypadMinus = 17;
constexpr int KeypadDelete = 18;
constexpr int KeypadLetterE = 14;
QString KeypadCaption(int index);

// How a key shows its value.
enum class UnitRule : uint8_t {
  Number,         // NumberText, two-decimals flag 0
  IntegerNumber,  // NumberText, two-decimals flag -1
  Bytes,
  Length,
  Area,
  Volume,
  Force,
  Money,
  Angle,          // while typing: held within -360 to 360
  PositiveAngle,  // while typing: held at 360 at most
  TemperatureC,
  TemperatureF,
  ByteField,       // of the value rounded to a 32-bit integer
  ExponentDigits,  // ExponentText of the typed text
  Octal,
  HexDigitsText,   // HexText of the typed text
  HexFieldDigits,  // HexFieldText of the typed text
  Scientific,      // of the whole typed text read as a number
  TypedText,       // the typed text itself
  Resistance,
  Voltage,
  Current,
  AmpsPerVolt,
  AmpHour,
  Capacitance,  // typed in microfarads, shown from farads
  Inductance,
  Frequency,
  Power,
  Time,
  Flux,
  Energy,
  VoltAmp,
  Weight,
  Velocity,
  Density,
  Speed,
  Miles,
};

// What the key does with the three multiplier buttons.
enum class MultiplierLayout : uint8_t {
  Three,               // all three shown with the key's captions
  ThirdHidden,         // first two shown; MultOption(3) hidden, its caption left as it was
  HiddenKeepCaptions,  // all hidden, captions left as they were
  HiddenClearCaptions  // all hidden, captions set to ""
};

struct ValueTypeKey {
  QString name;             // the key, with its full stop: "Resistance."
  uint64_t keypad = 0;      // bit i set: Digits(i) can be pressed (besides "Delete")
  QString keyboard;         // characters typed keys may enter, besides backspace
  bool capitalise = false;  // accepted lower-case letters enter as capitals
  MultiplierLayout layout = MultiplierLayout::HiddenClearCaptions;
  std::array<QString, 3> captions;  // MultOption(1) to (3)
  std::array<double, 3> factors{{1.0, 1.0, 1.0}};
  bool scalesEntry = false;  // buttons 2 and 3 scale the shown value, not the typed one
  UnitRule unit = UnitRule::Number;
  QString note;  // text for the window's Message label
};

// The 41 keys, in the order of the table.
const std::vector<ValueTypeKey>& AllValueTypeKeys();
// The key of that name, or null for a name the table does not hold.
const ValueTypeKey* FindValueTypeKey(const QString& name);
// What the window uses for a name the table does not hold: the "Decimal No." keypad and
// keyboard, NumberText, and no multiplier buttons.
const ValueTypeKey& FallbackValueTypeKey();

// The keyboard filter: the character as it enters the box (a capital where the key says so),
// or a null QChar when refused. Backspace (8) passes for every key.
QChar FilterTypedCharacter(const ValueTypeKey& key, QChar typed);
// The same filter over a text, its refused characters dropped: a text the keys can type comes back
// whole. (The input window takes a pasted text whole or refuses it, InputForm.h.)
QString FilterPastedText(const ValueTypeKey& key, const QString& text);

// Whether a typed text reads as one number under the key, whose leading number the topic takes:
// a second decimal point or a minus sign inside the number would leave digits unread ("1.2.3" read
// as 1.2, "3-2" as 3). A minus sign may stand after leading blanks (the keypad's " 12") or as an
// exponent's sign; a key whose value is its text ("Alpha Numeric.") takes any shape.
// A decimal number holds fifteen significant figures, from its first digit that is not 0 to its
// last that is not 0 (before any exponent): a sixteenth would be rounded away without a word
// (12.3456789012345678 held as 12.3456789012346), so such a text is PastFifteenFigures. The digits
// of the binary, octal and hexadecimal keys are not decimal figures and are not counted.
enum class TypedShape : uint8_t { OneNumber, SecondPoint, MinusInside, PastFifteenFigures };
// Whether the key's digits are those of a decimal number (not binary, octal or hexadecimal digits,
// nor a text taken as typed).
bool TakesDecimalDigits(const ValueTypeKey& key);
// The significant figures of a typed decimal number, counted as above.
int TypedFigures(const QString& text);
TypedShape ShapeOfTyped(const ValueTypeKey& key, const QString& text);

// The leading number of a typed text, as the topics read it (Val), never infinite: a number
// beyond the double range is held at the largest double of its sign.
double ReadInputValue(const QString& text);
// The whole text (blanks around it allowed) read as one number; false when it is not one
// ("1.5E", "-", "").
bool ReadWholeNumber(const QString& text, double& value);
// A value held within the single range, keeping every digit of the double (NaN as 0).
double HeldSingle(double value);

// The unit text of an entry while it is typed (FormattedValue): `entry` is the leading number
// of `typed`. Angles are held within their bounds, capacitance is typed in microfarads.
// Returns false where the rule leaves the shown text as it was ("Exponent No." with a text
// that does not read as a number, or a formatter failure).
bool EntryUnitText(const ValueTypeKey& key, const QString& typed, double entry, QString& text);
// The unit text of a value held by a topic (capacitance in farads), as the range clamp writes
// it into the value label. A key outside the table uses NumberText. May fail (StepFailed)
// where a formatter does.
QString ValueUnitText(const QString& keyName, double value);
// The unit text of a text held by a topic (binary or hexadecimal digits): the key's rule of the
// text and its leading number. May fail (StepFailed) where a formatter does.
QString TextUnitText(const QString& keyName, const QString& text);

}  // namespace zv
