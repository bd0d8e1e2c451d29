#pragma once
// The range clamp that a topic applies to the value it has just read, and storing a value read
// from the input window. (Opening the input window is in InputForm.h.)
#include <QString>
#include <cstdint>

namespace zv {

// Clamp modes of LimitInputValue.
constexpr int16_t LimitAtMost = -1;          // |value| <= limit; also 1
constexpr int16_t LimitAtLeast = 0;          // |value| >= limit, keeping the sign
constexpr int16_t LimitAtLeastPositive = 2;  // |value| >= limit, else the limit itself
constexpr int16_t LimitNotBelow = 3;         // value >= limit, else the limit itself (a negative too)
constexpr int16_t LimitSilentNegative = 4;   // value >= limit, no message
constexpr int16_t LimitSilentAtMost = 5;     // value <= limit, no message
constexpr int16_t LimitNotAbove = 6;         // value <= limit, else the limit itself (a negative limit too)
// |value| < limit, else refused (RefusedOutside): an open end that no value inside the domain is
// held at (a base in standard form below 10 takes 9.95; 9.9 would change it).
constexpr int16_t LimitBelow = 7;
// |value| >= limit, else refused (RefusedOutside): a lower end that no value outside the domain is
// held at (a base in standard form of 0.5 has no standard form; 1 would change it).
constexpr int16_t LimitAtLeastElseRefused = 8;
// |value| <= limit, else refused (RefusedOutside): an end whose digits no label writes exactly (a
// full turn, 2π radians), named in the message by its words.
constexpr int16_t LimitAtMostElseRefused = 9;

// The range clamp: when the value lies outside the range that the mode and limit allow, it
// becomes the bound, InputLocked is set, the user is told in a message box titled
// "Input range limited." (not in the silent modes 4 and 5), and then CurrentInput shows the bound in the unit
// text of the pending key. A value within range changes nothing. Other modes change nothing.
// An integer variable takes the bound rounded (a half to even); a text variable its plain
// text. A NaN value counts as out of range and becomes the limit.
void LimitInputValue(double& value, double limit, int16_t mode);
void LimitInputValue(int16_t& value, double limit, int16_t mode);
void LimitInputValue(int32_t& value, double limit, int16_t mode);
void LimitInputValue(QString& value, double limit, int16_t mode);

// Stores a value read from the input window (ReadInputValue) into the topic's variable.
// A double holds a value declared single: every digit of the typed value, within the single
// range. A value beyond what the variable can hold (40000 for a 16-bit integer, 1e39 for a double)
// is held at the variable's largest value of its sign, and the user is told and the label
// rewritten exactly as LimitInputValue does, so that the label shows the value in use.
// Integers are rounded, a half to even. Returns false (and stores nothing) only for NaN.
bool StoreInputValue(double& target, double value);
bool StoreInputValue(int16_t& target, double value);
bool StoreInputValue(int32_t& target, double value);
// A 32-bit or double variable that takes a whole number beyond single precision's exact range
// (123456789) has its label rewritten with all its digits, since the input window wrote the
// single-precision text; the messages above show such a number with all its digits too.

// The keep-old form: a value beyond what the variable can hold is not stored; the variable
// keeps its old value, the user is told under "Input range limited." the end the value lies
// past, and the label is rewritten (InputLocked set) to show the kept value.
// Integers are rounded, a half to even. Returns whether the value was stored (false for NaN
// and for a value kept out).
bool StoreInputValueOrKeep(double& target, double value);
bool StoreInputValueOrKeep(int16_t& target, double value);
bool StoreInputValueOrKeep(int32_t& target, double value);

// A typed end of a range x1 to x2 (`what`: "range", "class") that would put its ends out of order
// (x1 above x2) is refused, not swapped or held: the learner is told which end to type first, and
// the value label shows `keptText`, the value kept. `lower`: the typed value is x1. Returns
// whether the value was refused; x1 equal to x2 is taken. `otherTypable` false: the other end
// cannot be typed there, and the message says only what is wrong.
bool RefusedOutOfOrder(double typed, double other, bool lower, const QString& what, const QString& keptText,
                       bool otherTypable = true);

// The refusing modes (LimitBelow, LimitAtLeastElseRefused, LimitAtMostElseRefused): a typed value
// outside the domain they leave is refused, not held: the learner is told the end it lies past
// (`boundText`, or the bound's unit text where that is empty), and the value label shows
// `keptText`, the value kept. Returns whether the value was refused; another mode refuses
// nothing. LimitInputValue leaves these modes alone.
bool RefusedOutside(double typed, double bound, int16_t mode, const QString& boundText,
                    const QString& keptText);

// Refuses the value just typed for the reason `message`, told under "Input range limited." (any
// message a held value was waiting to give is dropped): the value label shows `keptText`, the
// value kept. The refusals above end here; a window with a rule of its own refuses through it.
void RefuseTypedValue(const QString& message, const QString& keptText);

// While one lives, StoreInputValue holds a value without telling the user at once; the message
// comes when the last one ends, unless LimitInputValue told the user about the same entry
// meanwhile. So a typed value clamped twice (to the single range, then to the topic's limit)
// gives one message, the last.
// Drops the message a value held in the current entry is waiting to give: the topic refused
// the entry instead and says so itself.
void DropHeldValueReport();

class HeldValueReport {
 public:
  HeldValueReport();
  ~HeldValueReport();
  HeldValueReport(const HeldValueReport&) = delete;
  HeldValueReport& operator=(const HeldValueReport&) = delete;
};

}  // namespace zv
