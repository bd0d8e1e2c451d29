/*
 * Turns error numbers into the exceptions that report a failed script operation. The raise
 * functions take the text from one table, unless the caller brings its own, and throw a
 * ScriptException; raiseAt adds the position. The constructor also counts limit errors per thread,
 * so such a failure stays on record even when a handler swallows the exception.
 */
#include "script/ScriptError.h"

#include <unordered_map>

namespace zv::script {

std::string errorDescription(int number) {
  // Built on the first call, which the language makes thread-safe, and only read after that. A
  // number missing here can still be raised, but carries the fallback text.
  static const std::unordered_map<int, const char*> texts = {
      {err::InvalidCall, "Invalid procedure call or argument"},
      {err::Overflow, "Overflow"},
      {err::OutOfMemory, "Out of memory"},
      {err::SubscriptOutOfRange, "Subscript out of range"},
      {err::ArrayFixed, "This array is fixed or temporarily locked"},
      {err::DivisionByZero, "Division by zero"},
      {err::TypeMismatch, "Type mismatch"},
      {err::OutOfStringSpace, "Out of string space"},
      {err::OutOfStackSpace, "Out of stack space"},
      {err::ProcNotDefined, "Sub or Function not defined"},
      {err::Internal, "Internal error"},
      {err::ForNotInitialized, "For loop not initialized"},
      {err::UnsupportedType, "Variable uses an Automation type not supported in VBScript"},
      {err::InvalidUseOfNull, "Invalid use of Null"},
      {err::ObjectRequired, "Object required"},
      {err::CannotCreateObject, "ActiveX component can't create object"},
      {err::NoSuchMember, "Object doesn't support this property or method"},
      {err::WrongArguments, "Wrong number of arguments or invalid property assignment"},
      {err::NotACollection, "Object not a collection"},
      {err::VariableUndefined, "Variable is undefined"},
      {err::IllegalAssignment, "Illegal assignment"},
      {err::Syntax, "Syntax error"},
      {err::ExpectedColon, "Expected ':'"},
      {err::ExpectedOpenParen, "Expected '('"},
      {err::ExpectedCloseParen, "Expected ')'"},
      {err::ExpectedIdentifier, "Expected identifier"},
      {err::ExpectedEquals, "Expected '='"},
      {err::ExpectedIf, "Expected 'If'"},
      {err::ExpectedTo, "Expected 'To'"},
      {err::ExpectedEnd, "Expected 'End'"},
      {err::ExpectedFunction, "Expected 'Function'"},
      {err::ExpectedSub, "Expected 'Sub'"},
      {err::ExpectedThen, "Expected 'Then'"},
      {err::ExpectedWend, "Expected 'Wend'"},
      {err::ExpectedLoop, "Expected 'Loop'"},
      {err::ExpectedNext, "Expected 'Next'"},
      {err::ExpectedCase, "Expected 'Case'"},
      {err::ExpectedSelect, "Expected 'Select'"},
      {err::ExpectedExpression, "Expected expression"},
      {err::ExpectedStatement, "Expected statement"},
      {err::ExpectedEndOfStatement, "Expected end of statement"},
      {err::InvalidCharacter, "Invalid character"},
      {err::UnterminatedString, "Unterminated string constant"},
      {err::InvalidExit, "Invalid 'exit' statement"},
      {err::NameRedefined, "Name redefined"},
      {err::ParenthesesInSubCall, "Cannot use parentheses when calling a Sub"},
      {err::ExpectedLiteralConstant, "Expected literal constant"},
      {err::TimedOut, "Script timed out"},
      {err::Stopped, "Script stopped"},
      {err::ProgramTooLong, "Program text too long"},
  };
  auto it = texts.find(number);
  return it != texts.end() ? it->second : "Unknown runtime error";
}

namespace {
// Goes up only, and separately for each thread, so it needs no lock; take it before and after a
// run on the same thread and compare.
thread_local unsigned long t_limitErrors = 0;
}  // namespace

// A new limit number must be added here too, or its exceptions go uncounted.
bool isLimitError(int number) {
  return number == err::OutOfMemory || number == err::OutOfStringSpace || number == err::OutOfStackSpace ||
         number == err::TimedOut || number == err::Stopped || number == err::ProgramTooLong;
}

unsigned long limitErrorsMade() { return t_limitErrors; }

// The base class copies the description first, so it can be moved into info afterwards. Later
// changes to info do not reach what().
ScriptException::ScriptException(int number, std::string description) : std::runtime_error(description) {
  info.number = number;
  info.description = std::move(description);
  // Counted when made, not when thrown: copying the exception adds nothing. Number 28 adds one,
  // number 11 none.
  if (isLimitError(number)) ++t_limitErrors;
}

void raise(int number) { throw ScriptException(number, errorDescription(number)); }

void raise(int number, const std::string& description) { throw ScriptException(number, description); }

void raiseAt(int number, int line, int column) {
  // A named object, because the position must be filled in before the throw; raise leaves line and
  // column at 0 and located false.
  ScriptException e(number, errorDescription(number));
  e.info.line = line;
  e.info.column = column;
  e.located = true;
  throw e;
}

}  // namespace zv::script
