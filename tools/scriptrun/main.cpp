// scriptrun: runs a script file on the engine, as the workbench's RUN does.
//
//   scriptrun [--basic] [--answer TEXT]... [--timeout-ms N] FILE
//
// --basic converts the file from the BASIC dialect first. The object "Output" prints each
// Show to standard output; InputBox takes the next --answer (then ""); MsgBox prints its
// text to standard error. Main runs when the program defines it. An error is printed as
// "Error N: description (line L, column C)" on standard error, and the exit code is 1.
// The file may be in UTF-8 or in the workbench's Windows-1252; what it writes comes out in UTF-8.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "script/ScriptRunner.h"

namespace {
int usage() {
  std::cerr << "usage: scriptrun [--basic] [--answer TEXT]... [--timeout-ms N] FILE\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  zv::script::RunOptions options;
  options.fileText = true;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--basic") {
      options.basic = true;
    } else if (arg == "--answer" && i + 1 < argc) {
      options.answers.emplace_back(argv[++i]);
    } else if (arg == "--timeout-ms" && i + 1 < argc) {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (!end || *end || v < 0 || v > 86400000L) return usage();
      options.timeoutMs = static_cast<int>(v);
    } else if (file.empty() && !arg.empty() && arg[0] != '-') {
      file = arg;
    } else {
      return usage();
    }
  }
  if (file.empty()) return usage();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "scriptrun: cannot read " << file << '\n';
    return 2;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return zv::script::runProgram(buffer.str(), std::move(options), std::cout, std::cerr);
}
