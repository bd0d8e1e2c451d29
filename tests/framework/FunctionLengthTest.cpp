// No function in src runs past 80 lines, but the one DESIGN.md names. A function is found as the
// page's reader would find it: a brace that opens at the outer level after a head ending in ")"
// (and its qualifiers or a constructor's initialisers), not after if, for, while, switch or catch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ReadFile.h"

namespace {

constexpr int LongestFunction = 80;

// DESIGN.md's function allowed past the limit, for its reason there.
const char* const Allowed[] = {"buildTable("};

struct LongFunction {
  std::string where;  // file:line
  std::string head;
  int lines;
};

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A line without its comment and with its string and character literals emptied.
std::string codeOf(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '"' || c == '\'') {
      out += c;
      for (++i; i < line.size() && line[i] != c; ++i)
        if (line[i] == '\\') ++i;
      out += c;
      continue;
    }
    out += c;
  }
  return out;
}

std::vector<LongFunction> longFunctionsIn(const std::filesystem::path& file, const std::string& name) {
  static const std::regex head(R"(\)\s*(const)?\s*(noexcept)?\s*(override)?\s*(->\s*[\w:<>]+)?\s*(:.*)?$)");
  static const std::regex control(R"(\b(if|for|while|switch|catch)\s*\()");
  static const std::regex type(R"(^\s*(namespace|class|struct|enum)\b)");
  std::vector<std::string> lines;
  std::istringstream in(zvtest::ReadFile(file.string()));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<LongFunction> found;
  int depth = 0, startDepth = 0;
  long start = -1;
  std::string startHead;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string code = codeOf(lines[n]);
    for (const char c : code) {
      if (c == '{') {
        if (start < 0) {
          const std::string before = code.substr(0, code.find('{'));
          std::string previous;
          for (std::size_t k = n >= 4 ? n - 4 : 0; k < n; ++k) previous += trimmed(lines[k]);
          std::string joined = trimmed(previous + before);
          if (joined.size() > 300) joined = joined.substr(joined.size() - 300);
          if (std::regex_search(joined, head) && !std::regex_search(before, control) &&
              !std::regex_search(before, type)) {
            start = static_cast<long>(n);
            startDepth = depth;
            startHead = joined;
          }
        }
        ++depth;
      } else if (c == '}') {
        --depth;
        if (start >= 0 && depth == startDepth) {
          const int length = static_cast<int>(n - start + 1);
          if (length > LongestFunction)
            found.push_back({name + ":" + std::to_string(start + 1), startHead, length});
          start = -1;
        }
      }
    }
  }
  return found;
}

template <std::size_t N>
bool named(const std::string& head, const char* const (&names)[N]) {
  for (const char* n : names)
    if (head.find(n) != std::string::npos) return true;
  return false;
}

TEST(FunctionLength, NoFunctionInSrcRunsPastEightyLines) {
  const std::filesystem::path src = std::filesystem::path(ZV_SOURCE_DIR) / "src";
  ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
  std::vector<LongFunction> offenders;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    const std::string name = std::filesystem::relative(entry.path(), ZV_SOURCE_DIR).generic_string();
    for (const LongFunction& f : longFunctionsIn(entry.path(), name))
      if (!named(f.head, Allowed)) offenders.push_back(f);
  }
  EXPECT_GT(files, 100);
  std::string list;
  for (const LongFunction& f : offenders)
    list += f.where + " (" + std::to_string(f.lines) +
            " lines): " + f.head.substr(f.head.size() > 70 ? f.head.size() - 70 : 0) + "\n";
  EXPECT_TRUE(offenders.empty()) << list;
}

// The finder itself: it counts a long function and passes a long if, a long class and a function
// with a brace in a string or a comment.
TEST(FunctionLength, FinderCountsFunctionsOnly) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zv_function_length_probe.cpp";
  std::string text = "namespace zv {\nstruct Wide {\n";
  for (int i = 0; i < 90; ++i) text += "  int f" + std::to_string(i) + ";\n";
  text += "};\nint Long(int a) {\n  const char* s = \"}\";  // }\n";
  for (int i = 0; i < 85; ++i) text += "  a += " + std::to_string(i) + ";\n";
  text += "  if (a) {\n";
  for (int i = 0; i < 85; ++i) text += "    a -= 1;\n";
  text += "  }\n  return a;\n}\nint Short() { return 1; }\n}  // namespace zv\n";
  {
    std::ofstream out(file);
    out << text;
  }
  const std::vector<LongFunction> found = longFunctionsIn(file, "probe.cpp");
  std::filesystem::remove(file);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].where, "probe.cpp:94");
  EXPECT_EQ(found[0].lines, 176);
  EXPECT_NE(found[0].head.find("Long(int a)"), std::string::npos);
}

}  // namespace
