#include "framework/InputLimits.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "framework/InputForm.h"
#include "framework/SharedState.h"
#include "framework/ValueTypeKeys.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

const QString kLimitTitle = QStringLiteral("Input range limited.");

// `shown`: the value the clamp moved the typed value to.
QString messagePrefix(int16_t mode, double shown) {
  switch (mode) {
    case 3:
      return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    case 6:
      return QStringLiteral("Your input value is out of range and must be less than or equal to ");
    case 0:
      // The bound itself is allowed, so the message says so; a negative value, held at -limit,
      // has to lie at or below it.
      if (shown < 0)
        return QStringLiteral("Your input value is out of range and must be less than or equal to ");
      return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    case 2:
      return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    default:
      return QStringLiteral("Your input value is out of range and has been restricted to ");
  }
}

// Tests the value against the limit by the mode and, when it lies outside, moves it to the
// bound. Returns whether it lay outside.
bool clampByMode(double& v, double limit, int16_t mode) {
  const bool known =
      mode == -1 || mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 4 || mode == 5 || mode == 6;
  if (!known) return false;
  if (std::isnan(v)) {
    v = limit;
    return true;
  }
  const double size = std::fabs(v);
  switch (mode) {
    case -1:
    case 1:
      if (size <= std::fabs(limit)) return false;
      if (v > 0 && v > limit)
        v = limit;
      else if (v < 0 && v < -limit)
        v = -limit;
      return true;
    case 0:
      if (size >= std::fabs(limit)) return false;
      if ((v > 0 && v < limit) || v == 0)
        v = limit;
      else if (v < 0 && v > -limit)
        v = -limit;
      return true;
    case 2:
      if (size >= std::fabs(limit)) return false;
      if (v < limit) v = limit;
      return true;
    case 3:
      if (v >= limit) return false;
      v = limit;
      return true;
    case 5:
    case 6:
      if (v <= limit) return false;
      v = limit;
      return true;
    default:  // 4
      if (v >= limit) return false;
      if (v < 0 && v < -limit) v = -limit;
      return true;
  }
}

// A held value whose message waits for the end of the entry (see HeldValueReport).
int reportScopes = 0;
std::optional<double> pendingHeld;
bool pendingExact = false;

// Whole numbers from here on lose digits in single precision.
constexpr double kSingleExactLimit = 16777216.0;
// From here on a digit text would show more digits than any variable holds.
constexpr double kLongestDigits = 1e15;

// A whole number that a 32-bit or double variable holds beyond single precision's exact range:
// the number keys show it with all its digits, as the variable holds it.
bool showsAllDigits(double value) {
  if (!(std::fabs(value) >= kSingleExactLimit && std::fabs(value) < 1e15) || value != std::floor(value))
    return false;
  const ValueTypeKey* key = FindValueTypeKey(PendingInputKey());
  return key == nullptr || key->unit == UnitRule::Number || key->unit == UnitRule::IntegerNumber;
}

// The text of the value in use, in the unit text of the pending key. `exact`: the variable holds
// whole numbers beyond single precision (32-bit integers and doubles).
QString heldText(double value, bool exact) {
  if (exact && showsAllDigits(value)) {
    const QString digits = PlainTextOfInteger(static_cast<long long>(std::fabs(value)));
    return value < 0 ? QStringLiteral("(-") + digits + QStringLiteral(")") : digits;
  }
  QString text;
  if (!Step([&] { text = ValueUnitText(PendingInputKey(), value); })) text = PlainText(value);
  // A value at the far end of a variable's range (a single's 3.402823 × 10³⁸) is written as the
  // number texts write it, not as the 39 digits of a unit text.
  long long power = 0;
  if (std::fabs(value) >= kLongestDigits && PowerOfTenIn(text, &power) < 0) text = SingleText(value);
  return text;
}

// Tells the user (except in the silent modes) and then shows the value in use in the value label.
void reportLimited(double shown, int16_t mode, bool exact) {
  // This message covers a value held earlier in the same entry.
  pendingHeld.reset();
  const QString text = heldText(shown, exact);
  if (mode != LimitSilentNegative && mode != LimitSilentAtMost)
    MsgBox(messagePrefix(mode, shown) + text, MbOkOnly, kLimitTitle);
  if (CurrentInput) CurrentInput->setCaption(text);
}

template <typename T>
constexpr bool kHoldsWholeDigits = std::is_same_v<T, int32_t> || std::is_same_v<T, double>;

template <typename T, typename Write>
void limitValue(T& value, double current, double limit, int16_t mode, Write write) {
  double v = current;
  if (!clampByMode(v, limit, mode)) return;
  InputLocked = FlagTrue;
  write(value, v);
  reportLimited(static_cast<double>(value), mode, kHoldsWholeDigits<T>);
}

// What a variable of type T holds: integers take a value rounded (a half to even), and each
// type holds the values between its bounds.
template <typename T>
double roundedFor(double value) {
  return std::is_integral_v<T> ? std::nearbyint(value) : value;
}
// The largest value a variable of type T holds: a double holds a value declared single, within
// the single range.
template <typename T>
constexpr double largestOf() {
  if constexpr (std::is_same_v<T, double>)
    return static_cast<double>(std::numeric_limits<float>::max());
  else
    return static_cast<double>(std::numeric_limits<T>::max());
}
template <typename T>
constexpr double lowestOf() {
  if constexpr (std::is_same_v<T, double>)
    return -largestOf<T>();
  else
    return static_cast<double>(std::numeric_limits<T>::lowest());
}
template <typename T>
bool outsideOf(double value) {
  return value < lowestOf<T>() || value > largestOf<T>();
}

// Holds a value within what the target holds; reports and stores the held value when it was
// outside.
template <typename T>
bool storeHeld(T& target, double typed) {
  const double value = roundedFor<T>(typed);
  if (std::isnan(value)) return false;
  if (outsideOf<T>(value)) {
    target = static_cast<T>(value > 0 ? largestOf<T>() : lowestOf<T>());
    InputLocked = FlagTrue;
    if (reportScopes > 0) {
      pendingHeld = static_cast<double>(target);
      pendingExact = kHoldsWholeDigits<T>;
    } else {
      reportLimited(static_cast<double>(target), LimitAtMost, kHoldsWholeDigits<T>);
    }
    return true;
  }
  target = static_cast<T>(value);
  // The input window wrote the single-precision text; the label shows the value in use.
  if (kHoldsWholeDigits<T> && showsAllDigits(static_cast<double>(target)) && CurrentInput) {
    InputLocked = FlagTrue;
    CurrentInput->setCaption(heldText(static_cast<double>(target), true));
  }
  return true;
}

// Stores a value within what the target holds; outside it the target keeps its value, the user
// is told the end it lies past, and the label shows the kept value again.
template <typename T>
bool storeOrKeep(T& target, double typed) {
  const double value = roundedFor<T>(typed);
  if (std::isnan(value)) return false;
  if (outsideOf<T>(value)) {
    InputLocked = FlagTrue;
    pendingHeld.reset();
    const bool above = value > 0;
    MsgBox((above ? messagePrefix(LimitNotAbove, 0) : messagePrefix(LimitNotBelow, 0)) +
               heldText(above ? largestOf<T>() : lowestOf<T>(), kHoldsWholeDigits<T>),
           MbOkOnly, kLimitTitle);
    const QString text = heldText(static_cast<double>(target), false);
    if (CurrentInput) CurrentInput->setCaption(text);
    return false;
  }
  target = static_cast<T>(value);
  return true;
}

}  // namespace

void DropHeldValueReport() { pendingHeld.reset(); }

HeldValueReport::HeldValueReport() { ++reportScopes; }

HeldValueReport::~HeldValueReport() {
  if (--reportScopes > 0 || !pendingHeld) return;
  const double shown = *pendingHeld;
  Step([&] { reportLimited(shown, LimitAtMost, pendingExact); });
}

void LimitInputValue(double& value, double limit, int16_t mode) {
  limitValue(value, value, limit, mode, [](double& out, double v) { out = HeldSingle(v); });
}

void LimitInputValue(int16_t& value, double limit, int16_t mode) {
  limitValue(value, value, limit, mode, [](int16_t& out, double v) { out = toInt16(v); });
}

void LimitInputValue(int32_t& value, double limit, int16_t mode) {
  limitValue(value, value, limit, mode, [](int32_t& out, double v) { out = toInt32(v); });
}

void LimitInputValue(QString& value, double limit, int16_t mode) {
  double v = ReadInputValue(value);
  if (!clampByMode(v, limit, mode)) return;
  InputLocked = FlagTrue;
  value = PlainText(v);
  reportLimited(v, mode, false);
}

bool RefusedOutOfOrder(double typed, double other, bool lower, const QString& what, const QString& keptText,
                       bool otherTypable) {
  if (lower ? !(typed > other) : !(typed < other)) return false;
  const QString bound = PlainText(other);
  QString text = lower ? QStringLiteral("x1 cannot be more than x2 (%1): the %2 runs from x1 up to x2.")
                       : QStringLiteral("x2 cannot be less than x1 (%1): the %2 runs from x1 up to x2.");
  if (otherTypable)
    text += lower ? QStringLiteral(" To move it above %1, type x2 first.")
                  : QStringLiteral(" To move it below %1, type x1 first.");
  RefuseTypedValue(text.arg(bound, what), keptText);
  return true;
}

bool RefusedOutside(double typed, double bound, int16_t mode, const QString& boundText,
                    const QString& keptText) {
  const double size = std::fabs(typed);
  QString end;
  if (mode == LimitBelow && !(size < bound))
    end = QStringLiteral("less than ");
  else if (mode == LimitAtLeastElseRefused && !(size >= bound))
    end = QStringLiteral("greater than or equal to ");
  else if (mode == LimitAtMostElseRefused && !(size <= bound))
    end = QStringLiteral("less than or equal to ");
  else
    return false;
  const QString bounds = boundText.isEmpty() ? heldText(bound, false).trimmed() : boundText;
  RefuseTypedValue(QStringLiteral("Your input value is out of range and must be ") + end + bounds +
                       (bound > 0 && boundText.isEmpty() ? QStringLiteral(" in size.") : QStringLiteral(".")),
                   keptText);
  return true;
}

void RefuseTypedValue(const QString& message, const QString& keptText) {
  pendingHeld.reset();
  MsgBox(message, MbOkOnly, kLimitTitle);
  InputLocked = FlagTrue;
  if (CurrentInput) CurrentInput->setCaption(keptText);
}

bool StoreInputValue(double& target, double value) { return storeHeld(target, value); }
bool StoreInputValue(int16_t& target, double value) { return storeHeld(target, value); }
bool StoreInputValue(int32_t& target, double value) { return storeHeld(target, value); }

bool StoreInputValueOrKeep(double& target, double value) { return storeOrKeep(target, value); }
bool StoreInputValueOrKeep(int16_t& target, double value) { return storeOrKeep(target, value); }
bool StoreInputValueOrKeep(int32_t& target, double value) { return storeOrKeep(target, value); }

}  // namespace zv
