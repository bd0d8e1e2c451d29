#pragma once
// The program's command line, read before the application object exists, so that --help and
// --version answer without a display.
#include <optional>

namespace zv {

// Answers --help and --version on standard output, and an unknown option or argument on standard
// error (with the usage line), returning the exit status the program ends with; returns nothing
// when the program should start. The options every Qt program takes (-platform, -style, ...) are
// let through to the application object.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace zv
