#pragma once
// The program's source files, read whole, for the tests that check a rule DESIGN.md states over
// all of them (a spelling no window uses, a lookup no code makes).
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/ReadFile.h"

namespace zvtest {

// The .cpp and .h files under the `folders` of src (all of src where none is named), each as its
// path from the source folder ("src/shell/MDIForm1.cpp") and its text.
inline std::vector<std::pair<std::string, std::string>> SourceFiles(
    const std::vector<std::string>& folders = {}) {
  std::vector<std::pair<std::string, std::string>> files;
  const std::filesystem::path src = std::filesystem::path(ZV_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string name = std::filesystem::relative(entry.path(), ZV_SOURCE_DIR).generic_string();
    const bool inFolder =
        folders.empty() || std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
          return name.rfind("src/" + f + "/", 0) == 0;
        });
    if (inFolder) files.emplace_back(name, ReadFile(entry.path().string()));
  }
  return files;
}

}  // namespace zvtest
