/*
 * Turns a RunError into a thrown StepFailed, whose what() is the error's fixed text.
 */
#include "platform/StepFailure.h"

namespace zv {

namespace {
const char* describe(RunError error) {
  switch (error) {
    case RunError::InvalidCall:
      return "Invalid procedure call or argument";
    case RunError::Overflow:
      return "Overflow";
    case RunError::SubscriptOutOfRange:
      return "Subscript out of range";
    case RunError::DivisionByZero:
      return "Division by zero";
    case RunError::TypeMismatch:
      return "Type mismatch";
  }
  // Reached only by a number cast to RunError that no case lists; what() still gets a text.
  return "Run-time error";
}
}  // namespace

StepFailed::StepFailed(RunError error) : std::runtime_error(describe(error)), error_(error) {}

void failStep(RunError error) { throw StepFailed(error); }

}  // namespace zv
