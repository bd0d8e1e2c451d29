#pragma once
// Errors of the script engine: the language's numbers and texts, with a location.
#include <stdexcept>
#include <string>

namespace zv::script {

namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int ArrayFixed = 10;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStringSpace = 14;
constexpr int OutOfStackSpace = 28;
constexpr int ProcNotDefined = 35;
constexpr int Internal = 51;
constexpr int ForNotInitialized = 92;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int CannotCreateObject = 429;
constexpr int NoSuchMember = 438;
constexpr int WrongArguments = 450;
constexpr int NotACollection = 451;
constexpr int VariableUndefined = 500;
constexpr int UnsupportedType = 458;
constexpr int IllegalAssignment = 501;
// Compile errors.
constexpr int Syntax = 1002;
constexpr int ExpectedColon = 1003;
constexpr int ExpectedOpenParen = 1005;
constexpr int ExpectedCloseParen = 1006;
constexpr int ExpectedIdentifier = 1010;
constexpr int ExpectedEquals = 1011;
constexpr int ExpectedIf = 1012;
constexpr int ExpectedTo = 1013;
constexpr int ExpectedEnd = 1014;
constexpr int ExpectedFunction = 1015;
constexpr int ExpectedSub = 1016;
constexpr int ExpectedThen = 1017;
constexpr int ExpectedWend = 1018;
constexpr int ExpectedLoop = 1019;
constexpr int ExpectedNext = 1020;
constexpr int ExpectedCase = 1021;
constexpr int ExpectedSelect = 1022;
constexpr int ExpectedExpression = 1023;
constexpr int ExpectedStatement = 1024;
constexpr int ExpectedEndOfStatement = 1025;
constexpr int InvalidCharacter = 1032;
constexpr int UnterminatedString = 1033;
constexpr int InvalidExit = 1039;
constexpr int NameRedefined = 1041;
constexpr int ParenthesesInSubCall = 1044;
constexpr int ExpectedLiteralConstant = 1045;
// The engine's own: the time limit and a stop request end a run and cannot be trapped.
constexpr int TimedOut = 1090;
constexpr int Stopped = 1091;
constexpr int ProgramTooLong = 1092;
}  // namespace err

// The language's text for an error number ("Unknown runtime error" for others).
std::string errorDescription(int number);

struct ScriptErrorInfo {
  int number = 0;
  std::string description;
  int line = 0;    // 1-based line in the added text; 0 when not known
  int column = 0;  // 1-based column; 0 when not known
  // What Err.Raise was given; an empty source reads as the language's run-time error source.
  std::string source;
  std::string helpFile;
  int helpContext = 0;
};

class ScriptException : public std::runtime_error {
 public:
  ScriptException(int number, std::string description);
  ScriptErrorInfo info;
  bool located = false;  // line and column are set
  bool fatal = false;    // time limit or stop: On Error Resume Next does not catch it
};

// Whether an error number is one of the engine's limits (memory, text length, stack, time,
// program size, a stop): where a run meets one depends on how it is built and on the machine.
bool isLimitError(int number);
// How many exceptions of limit errors this thread has made, trapped or not: tools that
// compare runs set aside those that met a limit.
unsigned long limitErrorsMade();

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const std::string& description);
// A compile error at a position.
[[noreturn]] void raiseAt(int number, int line, int column);

}  // namespace zv::script
