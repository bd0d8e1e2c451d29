#pragma once
// A run-time failure of one statement, and the checked operations that raise it.
//
// The pages keep going past a failing statement (a division by zero, a conversion that
// overflows, an index out of range): that statement is skipped, or the rest of the procedure
// is abandoned. Write the risky operation with a checked helper below, and wrap the statement
// in Step() (skip it) or the whole procedure in Procedure() (abandon the rest). A page computes
// a value that can fail through Derive() and leaves out what uses it when it fails. No page
// can then show "inf" or "nan", and no conversion is undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace zv {

// Error numbers as the script language gives them (Err.Number, src/script/ScriptError.h).
enum class RunError : int {
  InvalidCall = 5,
  Overflow = 6,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
};

class StepFailed : public std::runtime_error {
 public:
  explicit StepFailed(RunError error);
  RunError error() const { return error_; }

 private:
  RunError error_;
};

[[noreturn]] void failStep(RunError error);

// A finite result, or an overflow failure for an infinite or undefined one.
inline double checkedResult(double value) {
  if (!std::isfinite(value)) failStep(RunError::Overflow);
  return value;
}

// Single-precision result: a value past the float range fails as an overflow.
inline float checkedSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    failStep(RunError::Overflow);
  return static_cast<float>(value);
}

// A value the pages declare single, held as a double: it keeps every digit of the double and
// fails past the single range as a single did.
inline double checkedWithinSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    failStep(RunError::Overflow);
  return value;
}

// a / b, failing on a zero divisor and on a non-finite quotient.
inline double checkedDiv(double a, double b) {
  if (b == 0.0) failStep(RunError::DivisionByZero);
  return checkedResult(a / b);
}
inline double checkedDivWithinSingle(double a, double b) {
  if (b == 0.0) failStep(RunError::DivisionByZero);
  return checkedWithinSingle(a / b);
}
inline float checkedDivSingle(float a, float b) {
  if (b == 0.0f) failStep(RunError::DivisionByZero);
  return checkedSingle(static_cast<double>(a) / static_cast<double>(b));
}

// Conversion to an integer type: round half to even, fail outside the type's range.
template <typename Int>
Int checkedNarrow(double value) {
  if (!std::isfinite(value)) failStep(RunError::Overflow);
  const double r = std::nearbyint(value);  // default rounding mode: halves to even
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    failStep(RunError::Overflow);
  return static_cast<Int>(r);
}
inline int16_t toInt16(double value) { return checkedNarrow<int16_t>(value); }
inline int32_t toInt32(double value) { return checkedNarrow<int32_t>(value); }

// Element i of an array-like container, failing outside its bounds.
template <typename Container>
auto checkedAt(Container& c, long long index) -> decltype(c[0]) {
  if (index < 0 || static_cast<unsigned long long>(index) >= static_cast<unsigned long long>(std::size(c)))
    failStep(RunError::SubscriptOutOfRange);
  return c[static_cast<std::size_t>(index)];
}

// Runs one statement; a failure skips it. Returns whether it completed.
template <typename F>
bool Step(F&& statement) {
  try {
    statement();
    return true;
  } catch (const StepFailed&) {
    return false;
  }
}

// Runs a procedure body; the first failure abandons the rest. Returns whether it completed.
template <typename F>
bool Procedure(F&& body) {
  return Step(static_cast<F&&>(body));
}

// The kind of a value the pages declare single: Derive<Single> holds it as a double that fails
// past the single range (checkedWithinSingle).
struct Single {};
template <typename T>
struct HeldAs {
  using type = T;
};
template <>
struct HeldAs<Single> {
  using type = double;
};
template <typename T>
using HeldType = typename HeldAs<T>::type;

// A computed value stored as T the way an assignment stores it: single precision, a Single and
// integers fail past their range, a double when it is not finite; any other type as it is.
template <typename T, typename V>
HeldType<T> checkedAs(V&& value) {
  if constexpr (std::is_same_v<T, Single>)
    return checkedWithinSingle(static_cast<double>(value));
  else if constexpr (std::is_same_v<T, float>)
    return checkedSingle(static_cast<double>(value));
  else if constexpr (std::is_same_v<T, double>)
    return checkedResult(static_cast<double>(value));
  else if constexpr (std::is_integral_v<T>)
    return checkedNarrow<T>(static_cast<double>(value));
  else
    return T(static_cast<V&&>(value));
}

// A value a page computes that can fail: compute()'s result stored as T (unless said, a
// Single: a double within the single range), or nothing when the computation or the store
// fails. The page leaves out the lines that use a value it has not got.
template <typename T = Single, typename F>
std::optional<HeldType<T>> Derive(F&& compute) {
  std::optional<HeldType<T>> value;
  Step([&] { value = checkedAs<T>(compute()); });
  return value;
}

// A value derived from others that a page may not have: nothing when one of them is missing,
// else Derive(compute).
template <typename T = Single, typename F, typename... Inputs>
std::optional<HeldType<T>> DeriveFrom(F&& compute, const std::optional<Inputs>&... inputs) {
  if (!(inputs.has_value() && ...)) return std::nullopt;
  return Derive<T>(static_cast<F&&>(compute));
}

}  // namespace zv
