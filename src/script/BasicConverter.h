#pragma once
// Converts a program in the workbench's small BASIC dialect into script text.
//
// Only five words are rewritten, each by plain text surgery on one statement: START and FINISH
// become the Main procedure's first and last lines, INPUT an assignment from InputBox, PRINT
// a call of Show, LET a plain assignment. A word counts in capitals anywhere in the statement,
// or in any case as its first word; the statements of a line are its pieces between colons.
// Every other statement passes unchanged, so line r of the result is line r of the trimmed
// program. A text containing "Main()" is script already and comes back unchanged.
#include <string>

namespace zv::script {

std::string convertProgram(const std::string& program);
// Whether a program in the dialect has a START that no FINISH after it ends.
bool startLeftOpen(const std::string& program);

// The three line rewrites (exposed for tests).
std::string convertInputLine(const std::string& line);
std::string convertPrintLine(const std::string& line);
std::string convertLetLine(const std::string& line);

}  // namespace zv::script
