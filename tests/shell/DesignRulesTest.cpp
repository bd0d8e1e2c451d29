// The rules DESIGN.md states over the source that a reader can check by its spelling: no window
// spells an element's name, no page holds a Step, what the program remembers goes through
// Remembered.h, every action comes from the command table, the input pairs' lock is the
// framework's, text and numbers never follow the C library's locale, the engine holds no Qt,
// no page words a division by 0 or tests a text's fit itself.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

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

// Each spelling of `pattern` in the files of `folders` but `allowed` (a file's path, or a spelling
// the rule allows there: "path: spelling"), one a line.
std::string spellingsBut(const QString& pattern, const std::vector<std::string>& folders,
                         const std::vector<std::string>& allowed) {
  const QRegularExpression expression(pattern);
  std::string found;
  for (const auto& [name, text] : zvtest::SourceFiles(folders)) {
    if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
    QRegularExpressionMatchIterator matches = expression.globalMatch(QString::fromStdString(text));
    while (matches.hasNext()) {
      const std::string spelling = name + ": " + matches.next().captured().toStdString();
      if (std::find(allowed.begin(), allowed.end(), spelling) == allowed.end()) found += spelling + "\n";
    }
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

TEST(DesignRules, EverySettingGoesThroughRemembered) {
  // The learner's settings file is read and written in one place, with one rule for a damaged file.
  const std::string found =
      spellingsBut(QStringLiteral(R"(#include\s*<QSettings>|\bQSettings\s*(\(|\{|::|\w))"), {},
                   {"src/platform/Remembered.cpp", "src/platform/Remembered.h"});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, EveryActionComesFromTheCommandTable) {
  // A menu item, toolbar button or key of a window's own is made from its row of the table. The
  // Window menu's list of open windows names windows, not commands.
  const std::string found =
      spellingsBut(QStringLiteral(R"(\bnew\s+QAction\b|addAction\s*\(\s*(QString|QLatin1String|tr\s*\(|"))"),
                   {}, {"src/framework/Commands.cpp", "src/shell/MDIForm1.cpp: addAction(QString"});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, TheInputPairsLockIsTheFrameworks) {
  // No window reads or writes the lock or the label the input window writes into, and no topic
  // window takes a label's change itself.
  std::string found = spellingsBut(QStringLiteral(R"(\b(InputLocked|CurrentInput)\b)"), WindowFolders, {});
  found += spellingsBut(QStringLiteral(R"(\bInputLabel_Change\b)"), {"topics"}, {});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, AWindowThatIsNoTopicNeverSetsTheFrameItDrawsIn) {
  // Its pages are drawn through redraw(PageFrame, ...), which sets and gives back the frame.
  const std::string found = spellingsBut(QStringLiteral(R"(\b(OutputBox|OriginX|ScaleY)\s*=[^=])"),
                                         {"editors", "workbench", "quiz"}, {});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, TextAndNumbersNeverFollowTheCLibrarysLocale) {
  const std::string found = spellingsBut(
      QStringLiteral(
          R"(\b(strtod|strtof|strtold|atof|stod|stof|stold)\s*\(|printf\s*\([^;]*%[-+ #0-9.]*[fgeEG])"),
      {}, {});
  EXPECT_TRUE(found.empty()) << found;
}

TEST(DesignRules, TheScriptEngineHoldsNoQt) {
  // zv_script links nothing but the C++ library.
  const std::string found = spellingsBut(QStringLiteral(R"(#include\s*<Q)"), {"script"}, {});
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
  const QString action = QStringLiteral(R"(\bnew\s+QAction\b)");
  EXPECT_NE(spellingsBut(action, {"framework"}, {}), "");
  EXPECT_EQ(spellingsBut(action, {"framework"}, {"src/framework/Commands.cpp"}), "");
}

}  // namespace
