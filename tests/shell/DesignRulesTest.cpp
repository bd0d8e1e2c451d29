// The rules DESIGN.md states over the source that a reader can check by its spelling: no window
// spells an element's name, no page holds a Step.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/SourceFiles.h"

namespace {

// Each file of `folders` in which `pattern` is found, with what it found.
std::string filesSpelling(const std::regex& pattern, const std::vector<std::string>& folders) {
  std::string found;
  for (const auto& [name, text] : zvtest::SourceFiles(folders)) {
    std::smatch match;
    if (std::regex_search(text, match, pattern)) found += name + ": " + match.str() + "\n";
  }
  return found;
}

const std::vector<std::string> WindowFolders = {"editors", "workbench", "quiz", "shell", "topics", "trainer"};

TEST(DesignRules, NoWindowSpellsAnElementName) {
  // A control array names its elements ("Values(2)"); a window never builds such a name itself.
  const std::string found = filesSpelling(std::regex(R"re(\w\(%1\)")re"), WindowFolders);
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, NoPageHoldsAStep) {
  // Every primitive skips its own failing statement; what cannot fail is called plainly.
  const std::string found = filesSpelling(std::regex(R"(\bStep\s*\()"), {"topics"});
  EXPECT_TRUE(found.empty()) << found;
}

// The finder itself finds what it looks for.
TEST(DesignRules, TheFinderFindsASpelling) {
  EXPECT_NE(filesSpelling(std::regex(R"(\bSetCommandAvailable\s*\()"), {"topics"}), "");
}

}  // namespace
