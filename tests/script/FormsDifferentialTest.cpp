// The fast forms' differential check (FormsDifferential.h) over the programs at hand: the fuzz
// corpus, the workbench's samples and the benchmark programs (shrunk, see shrunk()). Each must give the same
// record with the fast forms as with the general forms alone; the conformance tables run it on their rows
// too.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FormsDifferential.h"
#include "support/ReadFile.h"

namespace {

std::string sourceDir() { return ZV_SOURCE_DIR "/"; }

// The files of a folder whose names end with `suffix`, sorted.
std::vector<std::string> filesIn(const std::string& dir, const std::string& suffix) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name[0] != '.' && name.size() >= suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(dir + name);
    }
    closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The program with each whole-number literal of 1000 or more cut to a hundredth, so that its
// loops run a hundredth as long: with the general forms alone some take quadratic time (a text
// built by appending).
std::string shrunk(const std::string& code) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto inName = [&](char c) {
    return isDigit(c) || std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  };
  std::string out;
  for (std::size_t i = 0; i < code.size();) {
    if (!isDigit(code[i]) || (i > 0 && inName(code[i - 1]))) {
      out += code[i++];
      continue;
    }
    std::size_t j = i;
    while (j < code.size() && isDigit(code[j])) ++j;
    const std::string number = code.substr(i, j - i);
    const bool real = j < code.size() && (code[j] == '.' || code[j] == 'E' || code[j] == 'e');
    out +=
        !real && number.size() >= 4 && number.size() <= 9 ? std::to_string(std::stol(number) / 100) : number;
    i = j;
  }
  return out;
}

// Each file as an input of the check: the corpus's as they are (their first byte chooses the
// mode), the others behind the byte of their mode. The corpus's inputs are the fuzzer's: one that
// runs long (a copy of a million nested arrays) is cut short and set aside, as the fuzzer cuts it.
void expectSameForms(const std::vector<std::string>& files, char mode, bool asIs,
                     std::string (*adapt)(const std::string&) = nullptr) {
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    const std::string text = adapt ? adapt(zvtest::ReadFile(file)) : zvtest::ReadFile(file);
    const std::string input = asIs ? text : std::string(1, mode) + text;
    const auto c = zv::script::differential::compareForms(input, asIs ? 500 : 20000);
    EXPECT_TRUE(c.same()) << file << '\n' << zv::script::differential::difference(c);
    if (!asIs) {
      EXPECT_FALSE(c.setAside()) << file << " met a limit:\n" << c.fast.record.substr(0, 2000);
    }
  }
}

TEST(FormsDifferential, FuzzCorpus) { expectSameForms(filesIn(sourceDir() + "fuzz/corpus/", ""), 0, true); }

// A record shows a bounded part of an array however its elements nest: a tree of 65,536 leaves
// is cut short after 4096 elements, not described in full.
TEST(FormsDifferential, RecordShowsABoundedPartOfANestedArray) {
  zv::script::ScriptControl engine;
  engine.addCode("a = Array(1, 2): For i = 1 To 15: a = Array(a, a): Next");
  const std::string shown = zv::script::differential::describe(engine.eval("a"));
  EXPECT_LE(std::count(shown.begin(), shown.end(), ';'), 4096);
  EXPECT_LT(shown.size(), 100000u);
}

TEST(FormsDifferential, WorkbenchSamples) {
  expectSameForms(filesIn(sourceDir() + "resources/samples/", ".bas"), 3, false);
}

TEST(FormsDifferential, BenchmarkPrograms) {
  expectSameForms(filesIn(sourceDir() + "bench/script_vs_python/", ".vbs"), 0, false, shrunk);
}

}  // namespace
