#pragma once
// The programs of script_vs_python/ beside this file, read as text.
#include <fstream>
#include <sstream>
#include <string>

namespace zvbench {

// Found through the source folder the build names: __FILE__ is relative under a compiler cache.
inline std::string workloadDir() { return ZV_SOURCE_DIR "/bench/script_vs_python/"; }

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zvbench
