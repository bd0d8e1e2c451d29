#pragma once
// Runs a program as the workbench's RUN does, with text streams in place of the panes and
// dialogs: the development runner scriptrun and the tests use it.
#include <deque>
#include <ostream>
#include <string>

namespace zv::script {

struct RunOptions {
  bool basic = false;               // convert from the BASIC dialect first
  std::deque<std::string> answers;  // InputBox answers in order; "" when used up
  int timeoutMs = 10000;
  // The program is a file's bytes (UTF-8 or Windows-1252, see Letters.h), and what it writes
  // goes out as UTF-8: a terminal shows an accented letter as the one character it is.
  bool fileText = false;
};

// Adds the program to a fresh engine with an object "Output" (Show writes one line to out,
// Clear does nothing) and runs Main when the program defines it. MsgBox texts go to err.
// On a script error writes "Error N: description (line L, column C)" to err and returns 1;
// returns 0 otherwise.
int runProgram(const std::string& program, RunOptions options, std::ostream& out, std::ostream& err);

}  // namespace zv::script
