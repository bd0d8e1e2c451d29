// The search box and list over the index file, and the window's fixed size.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <vector>

#include "ShellFixture.h"
#include "framework/ToolbarState.h"
#include "shell/IndexFile.h"
#include "shell/SearchWords.h"

namespace zvtest {
namespace {

class ContentsSearch : public ShellTest {
 protected:
  void writeIndex(const QByteArray& bytes) {
    QFile file(dir.filePath(QStringLiteral("MathematicsIndex.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  zv::MathsTreeIndex& load() {
    zv::MathsTreeIndex::SetIndexFolder(dir.path());
    return contents();
  }
  static QStringList listed(const zv::MathsTreeIndex& index) {
    QStringList out;
    for (int i = 0; i < index.List1->count(); ++i)
      out << QStringLiteral("%1:%2")
                 .arg(index.List1->item(i)->data(Qt::UserRole).toInt())
                 .arg(index.List1->item(i)->text());
    return out;
  }
  QTemporaryDir dir;
};

// Eleven items: the root, header 2, nine topics of group 1; more lines follow for item 12 on.
const QByteArray SmallIndex =
    "\"Mathematics\"\r\n\"Number Systems\"\r\n\"Addition of whole numbers\"\r\n\"Subtraction\"\r\n"
    "\"Multiplication\"\r\n\"FRACTION division\"\r\n\"\"\r\n\"Further Addition, carrying\"\r\n"
    "\"further subtraction\"\r\n\"Improper fractions\"\r\n\"fraction area\"\r\n";

TEST_F(ContentsSearch, ListsMatchingItemsInAlphabeticalOrderWithTheirNumbers) {
  writeIndex(SmallIndex);
  zv::MathsTreeIndex& index = load();
  EXPECT_EQ(index.List1->count(), 0);
  index.Text1->setText(QStringLiteral("fraction"));
  EXPECT_EQ(listed(index), QStringList({"11:fraction area", "6:FRACTION division", "10:Improper fractions"}));
  index.Text1->setText(QStringLiteral("AREA"));
  EXPECT_EQ(listed(index), QStringList({"11:fraction area"}));
  // Blanks count: no splitting into words.
  index.Text1->setText(QStringLiteral("n a"));
  EXPECT_EQ(listed(index), QStringList({"11:fraction area"}));
  // An empty text lists every non-empty item; item 7 is empty and never listed.
  index.Text1->clear();
  EXPECT_EQ(index.List1->count(), 10);
  EXPECT_TRUE(index.List1->findItems(QString(), Qt::MatchExactly).isEmpty());
  index.Text1->setText(QStringLiteral("a text longer than every item in the file"));
  EXPECT_EQ(index.List1->count(), 0);
  EXPECT_EQ(index.List1->currentItem(), nullptr);
}

// A missing index: the search list says so, at once and whatever is typed, in an entry that
// opens nothing.
TEST_F(ContentsSearch, MissingFileIsNamedInTheListAndIsNotTriedAgain) {
  zv::MathsTreeIndex& index = load();
  EXPECT_EQ(index.NodeCount(), 283);
  const QString note = QStringLiteral("The search index could not be read:\n") +
                       dir.filePath(QStringLiteral("MathematicsIndex.txt"));
  EXPECT_EQ(listed(index), QStringList({"0:" + note}));
  for (const char* text : {"", "a", "Fractions"}) {
    index.Text1->setText(QString::fromLatin1(text));
    EXPECT_EQ(listed(index), QStringList({"0:" + note})) << text;
  }
  EXPECT_EQ(index.List1->item(0)->flags(), Qt::NoItemFlags);
  EXPECT_TRUE(zv::MathsTreeIndex::IndexLoaded);
  // The file appearing later in the run changes nothing: it was read at most once.
  writeIndex(SmallIndex);
  zv::WindowRegistry::instance().unload<zv::MathsTreeIndex>();
  zv::MathsTreeIndex& again = contents();
  again.Text1->setText(QStringLiteral("a"));
  EXPECT_EQ(listed(again), QStringList({"0:" + note}));
}

// The file holds an item for each node of the tree: the topics', then the quiz's header's and
// its question types' (254 to 283); anything after the last node is never read.
TEST_F(ContentsSearch, ItemsBeyondTheLastNodeAreNeverRead) {
  QByteArray many;
  for (int i = 1; i <= 300; ++i) many += "\"item " + QByteArray::number(i) + "\",";
  writeIndex(many);
  zv::MathsTreeIndex& index = load();
  index.Text1->setText(QStringLiteral("item"));
  EXPECT_EQ(index.List1->count(), 283);
  EXPECT_TRUE(zv::MathsTreeIndex::IndexText[284].isEmpty());
  index.Text1->setText(QStringLiteral("item 284"));
  EXPECT_EQ(index.List1->count(), 0);
}

// The words a learner tries for the quiz and for statistics find them in the shipped index, and
// a quiz entry opens its question type.
TEST_F(ContentsSearch, TheQuizAndTheStatisticsAreFoundByTheirWords) {
  QFile shipped(QStringLiteral(ZV_SOURCE_DIR "/resources/MathematicsIndex.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeIndex(shipped.readAll());
  zv::MathsTreeIndex& index = load();
  const struct {
    const char* words;
    int first, last;  // every node from first to last is listed
  } searches[] = {{"quiz", 254, 283},
                  {"questions", 254, 283},
                  {"self assessment", 254, 283},
                  {"Statistics", 223, 236}};  // the Data Analysis group
  for (const auto& search : searches) {
    SCOPED_TRACE(search.words);
    index.Text1->setText(QString::fromLatin1(search.words));
    std::set<int> nodes;
    for (int i = 0; i < index.List1->count(); ++i)
      nodes.insert(index.List1->item(i)->data(Qt::UserRole).toInt());
    for (int n = search.first; n <= search.last; ++n) EXPECT_EQ(nodes.count(n), 1u) << n;
  }
  index.Text1->setText(QStringLiteral("Lowest Common Multiple - Self"));
  ASSERT_EQ(index.List1->count(), 1);
  index.List1->setCurrentRow(0);
  index.List1_Click();
  EXPECT_EQ(zv::nav::CurrentTopic, 255);
  EXPECT_EQ(currentName(), QStringLiteral("AssessmentMaths"));
}

// A topic is found by the words learners call it by, not only by its own name.
TEST_F(ContentsSearch, ATopicIsFoundByTheWordsLearnersUse) {
  QFile shipped(QStringLiteral(ZV_SOURCE_DIR "/resources/MathematicsIndex.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeIndex(shipped.readAll());
  zv::MathsTreeIndex& index = load();
  const struct {
    const char* typed;
    std::vector<int> nodes;  // each of them listed
  } searches[] = {
      {"pythagoras", {48, 257}},
      {"Pythagoras theorem", {48}},
      {"sohcahtoa", {49, 50, 51, 52}},
      {"SOHCAH", {49, 50, 51}},  // the start of the word, as it is typed
      {"trigonometry", {47, 49, 50, 51}},
      {"mean", {224, 225}},
      {"average", {224, 235}},
      {"median", {224, 230}},
      {"percent", {65, 69, 70}},
      {"percent change", {69, 267}},
      {"hcf", {29}},
      {"lcm", {28, 255}},
      {"factorise", {180, 181, 182}},
      {"bodmas", {144}},
      {"triangles", {56, 117}},
      {"scientific notation", {21, 22}},
      {"y=mx+c", {195}},
  };
  for (const auto& search : searches) {
    SCOPED_TRACE(search.typed);
    index.Text1->setText(QString::fromLatin1(search.typed));
    std::set<int> nodes;
    for (int i = 0; i < index.List1->count(); ++i)
      nodes.insert(index.List1->item(i)->data(Qt::UserRole).toInt());
    for (const int n : search.nodes) EXPECT_EQ(nodes.count(n), 1u) << n;
  }
}

// Every name a learner's word stands for is found in the shipped index: a name misspelt or gone
// from the index would find nothing.
TEST_F(ContentsSearch, EveryNameALearnersWordStandsForIsInTheIndex) {
  QFile shipped(QStringLiteral(ZV_SOURCE_DIR "/resources/MathematicsIndex.txt"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const std::vector<QString> items = zv::ParseIndexItems(shipped.readAll(), 283);
  const zv::SearchWordTable& words = zv::LearnersSearchWords();
  ASSERT_GT(words.size(), 50u);
  for (const auto& [word, names] : words) {
    SCOPED_TRACE(word.toStdString());
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
      const bool found = std::any_of(items.begin(), items.end(), [&](const QString& item) {
        return item.contains(name, Qt::CaseInsensitive);
      });
      EXPECT_TRUE(found) << name.toStdString();
    }
  }
}

TEST_F(ContentsSearch, ClickingAnEntryOpensItsTopic) {
  writeIndex(SmallIndex);
  zv::MathsTreeIndex& index = load();
  index.Text1->setText(QStringLiteral("fraction"));
  index.List1->setCurrentRow(1);  // "FRACTION division", topic 6
  index.List1_Click();
  EXPECT_EQ(zv::nav::CurrentTopic, 6);
  EXPECT_EQ(currentName(), QStringLiteral("NumberSystems"));
  EXPECT_EQ(proc1Calls().back().subTopic, 3);

  // A header's entry opens nothing new but sets the window shown so far up again.
  index.Text1->setText(QStringLiteral("Number Systems"));
  const std::size_t calls = proc1Calls().size();
  index.List1->setCurrentRow(0);
  index.List1_Click();
  EXPECT_EQ(zv::nav::CurrentTopic, 2);
  EXPECT_EQ(currentName(), QStringLiteral("NumberSystems"));
  EXPECT_EQ(proc1Calls().size(), calls + 1);

  // No selected entry: the number stays, and the dispatch runs on it.
  index.List1->clearSelection();
  index.List1->setCurrentRow(-1);
  index.List1_Click();
  EXPECT_EQ(zv::nav::CurrentTopic, 2);
}

TEST_F(ShellTest, WindowSnapsBackToItsSizeWithoutRecursing) {
  zv::MathsTreeIndex& index = contents();
  index.showWindow();
  index.Form_Activate();
  EXPECT_EQ(index.widthTwips(), index.ContentsWidthTwips());
  EXPECT_EQ(index.heightTwips(), zv::ContentsWindowHeight);
  index.frame()->resize(900, 700);  // as a user dragging the frame would
  EXPECT_EQ(index.widthTwips(), index.ContentsWidthTwips());
  EXPECT_EQ(index.heightTwips(), zv::ContentsWindowHeight);
  // A size the window cannot take must not start an endless round of resizing.
  index.frame()->setMinimumSize(700, 400);
  index.frame()->resize(800, 500);
  index.Form_Resize();
  EXPECT_GE(index.frame()->width(), 700);
}

TEST_F(ShellTest, ActivatingTheContentsWindowDisablesTheToolbar) {
  for (const zv::CommandId command : zv::MainToolbarCommands) zv::SetCommandAvailable(command, true);
  zv::nav::TopicRangeIndex = 4;
  contents().Form_Activate();
  for (const zv::CommandId command : zv::MainToolbarCommands) EXPECT_FALSE(zv::CommandAvailable(command));
  EXPECT_EQ(zv::nav::TopicRangeIndex, 0);
}

TEST_F(ShellTest, LoadContentsListShowsTheWindowWithItsCaption) {
  zv::LoadContentsList(QStringLiteral("Zalvetta"));
  EXPECT_TRUE(contents().isShown());
  EXPECT_EQ(contents().caption(), QStringLiteral("Contents : Zalvetta"));
}

}  // namespace
}  // namespace zvtest
