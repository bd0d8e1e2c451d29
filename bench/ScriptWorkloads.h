#pragma once
// The programs of script_vs_python/ beside this file, read as text.
#include <fstream>
#include <sstream>
#include <string>

namespace zvbench {

inline std::string workloadDir() {
  std::string f = __FILE__;
  return f.substr(0, f.find_last_of('/')) + "/script_vs_python/";
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zvbench
