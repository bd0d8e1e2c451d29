#pragma once
// A file's whole contents as bytes: the shipped samples, the fuzz corpus and the benchmark
// programs the tests read (found through ZV_SOURCE_DIR). Empty where the file cannot be read.
#include <fstream>
#include <sstream>
#include <string>

namespace zvtest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zvtest
