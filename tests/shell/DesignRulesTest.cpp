// The rules DESIGN.md states over the source that a reader can check by its spelling: no window
// spells an element's name, no page holds a Step, words a division by 0 or tests a text's fit
// itself.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <string>

#include "support/SourceFiles.h"

namespace {

// Each file of `folders` in which `pattern` is found, with what it found. (Qt's expressions: the
// standard library's took seconds a search in the sanitized unoptimised tests.)
std::string filesSpelling(const QString& pattern, const std::vector<std::string>& folders) {
  const QRegularExpression expression(pattern);
  std::string found;
  for (const auto& [name, text] : zvtest::SourceFiles(folders)) {
    const QRegularExpressionMatch match = expression.match(QString::fromStdString(text));
    if (match.hasMatch()) found += name + ": " + match.captured().toStdString() + "\n";
  }
  return found;
}

const std::vector<std::string> WindowFolders = {"editors", "workbench", "quiz", "shell", "topics", "trainer"};

TEST(DesignRules, NoWindowSpellsAnElementName) {
  // A control array names its elements ("Values(2)"); a window never builds such a name itself.
  const std::string found = filesSpelling(QStringLiteral(R"re(\w\(%1\)")re"), WindowFolders);
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, NoPageHoldsAStep) {
  // Every primitive skips its own failing statement; what cannot fail is called plainly.
  const std::string found = filesSpelling(QStringLiteral(R"(\bStep\s*\()"), {"topics"});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, NoPageWordsADivisionByZero) {
  // Every page says a quotient over 0 has no value in one wording, DivisionByZeroWords. Division's
  // page keeps the message it has always shown for a divisor of 0.
  const std::string found = filesSpelling(
      QStringLiteral(
          R"re((?i)"[^"\n]*\b(?:division|divided|divide|dividing)\s+by\s+(?:0|zero)\b(?! has resulted in an error\.")[^"\n]*")re"),
      {"topics", "quiz"});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, NoPageTestsItsOwnFit) {
  // Whether a text ends within its row (else it goes to the next, or smaller) is FitsOnRow.
  const std::string found = filesSpelling(
      QStringLiteral(
          R"re([<>]=?\s*PageRight\s*\(\)|PageRight\s*\(\)\s*[<>]|Width\s*\([^;{}]*\)\s*(?:<=|>)\s*[\w(])re"),
      {"topics", "quiz"});
  EXPECT_TRUE(found.empty()) << found;
}

// The finder itself finds what it looks for.
TEST(DesignRules, TheFinderFindsASpelling) {
  EXPECT_NE(filesSpelling(QStringLiteral(R"(\bSetCommandAvailable\s*\()"), {"topics"}), "");
}

}  // namespace
