// The dispatcher: every node of the tree opens its group's window on the right sub-topic, or
// the quiz on a question type, or nothing.
#include <QTreeWidget>

#include "ShellFixture.h"
#include "framework/ToolbarState.h"
#include "quiz/QuestionTypes.h"

namespace zvtest {
namespace {

using zv::FlagFalse;
using zv::FlagTrue;

struct Expected {
  bool blank = true;
  QString window;
  int16_t slot = 0;
  int32_t subTopic = 0;
};

// What node n should open, worked out from the group boundaries alone.
Expected expectedFor(int n) {
  Expected e;
  for (int g = 1; g <= 32; ++g) {
    const int first = zv::TopicGroupAt(g).header + 1;
    const int last = zv::TopicGroupAt(g + 1).header - 1;
    if (n >= first && n <= last)
      return {false, QString::fromLatin1(zv::TopicGroupAt(g).window), zv::TopicGroupAt(g).slot, n - first};
  }
  if (n >= 255 && n <= 283) return {false, QStringLiteral("AssessmentMaths"), 136, n - 255};
  return e;
}

TEST_F(ShellTest, EveryNodeClickOpensItsWindowOnItsSubTopic) {
  zv::MathsTreeIndex& index = contents();
  ASSERT_EQ(index.NodeCount(), 283);
  int blanks = 0;
  for (int n = 1; n <= 283; ++n) {
    SCOPED_TRACE(n);
    const Expected want = expectedFor(n);
    const QString before = currentName();
    const std::size_t callsBefore = proc1Calls().size();
    index.TreeView1_NodeClick(index.Node(n));
    EXPECT_EQ(zv::nav::CurrentTopic, n);
    if (want.blank) {
      ++blanks;
      EXPECT_EQ(currentName(), before);
      EXPECT_EQ(proc1Calls().size(), callsBefore);  // a header click sets nothing up
      continue;
    }
    EXPECT_EQ(currentName(), want.window);
    EXPECT_EQ(zv::SubTopic[static_cast<std::size_t>(want.slot)], want.subTopic);
    ASSERT_GT(proc1Calls().size(), callsBefore);
    // What the learner sees is the last set-up, on the chosen sub-topic.
    EXPECT_EQ(proc1Calls().back().window, want.window);
    EXPECT_EQ(proc1Calls().back().subTopic, want.subTopic);
    zv::FormWindow* current = zv::CurrentForm.peek();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isShown());
    if (want.window != QLatin1String("AssessmentMaths")) {
      EXPECT_EQ(current->leftTwips(), 0);
      EXPECT_EQ(current->topTwips(), 0);
    }
  }
  EXPECT_EQ(blanks, 34);  // the root and the 33 headers
}

TEST_F(ShellTest, BlankFlagOnlyForRootHeadersAndNumbersOutsideTheTree) {
  zv::MathsTreeIndex& index = contents();
  for (int n : {-5, 0, 1, 2, 16, 17, 253, 254, 255, 283, 284, 32767}) {
    SCOPED_TRACE(n);
    const bool blank = expectedFor(n).blank;
    int16_t flag = FlagFalse;
    index.Contents(static_cast<int16_t>(n), flag, FlagTrue);
    EXPECT_EQ(flag, blank ? FlagTrue : FlagFalse);
    EXPECT_EQ(zv::nav::CurrentTopic, n);
  }
  // Header numbers listed one by one, each blank.
  for (int g = 1; g <= zv::GroupCount; ++g) {
    int16_t flag = FlagFalse;
    index.Contents(zv::TopicGroupAt(g).header, flag, FlagTrue);
    EXPECT_EQ(flag, FlagTrue) << "header of group " << g;
  }
}

TEST_F(ShellTest, HeaderLeavesTheWindowShownSoFarAndMovesItHome) {
  zv::MathsTreeIndex& index = contents();
  int16_t flag = FlagFalse;
  index.Contents(16, flag, FlagTrue);
  zv::FormWindow* numberSystems = zv::CurrentForm.peek();
  ASSERT_NE(numberSystems, nullptr);
  EXPECT_EQ(zv::SubTopic[51], 13);
  numberSystems->moveTwips(1500, 1500);
  index.Contents(17, flag, FlagTrue);
  EXPECT_EQ(flag, FlagTrue);
  EXPECT_EQ(zv::CurrentForm.peek(), numberSystems);
  EXPECT_EQ(numberSystems->leftTwips(), 0);
  EXPECT_EQ(numberSystems->topTwips(), 0);
  // The quiz header closes nothing.
  index.Contents(254, flag, FlagTrue);
  EXPECT_TRUE(zv::WindowRegistry::instance().isLoaded(numberSystems));
}

TEST_F(ShellTest, ShowValZeroChangesNothing) {
  zv::MathsTreeIndex& index = contents();
  int16_t flag = FlagFalse;
  index.Contents(80, flag, FlagTrue);
  zv::NumberMode = 3;
  const zv::FormWindow* before = zv::CurrentForm.peek();
  for (int n : {0, 1, 3, 200, 255}) {
    int16_t untouched = 7;
    index.Contents(static_cast<int16_t>(n), untouched, 0);
    EXPECT_EQ(untouched, 7);
  }
  EXPECT_EQ(zv::nav::CurrentTopic, 80);
  EXPECT_EQ(zv::NumberMode, 3);
  EXPECT_EQ(zv::SubTopic[62], 1);
  EXPECT_EQ(zv::CurrentForm.peek(), before);
}

TEST_F(ShellTest, FirstOpeningSetsUpOnTheOldSubTopicThenTheCallerOnTheNewOne) {
  zv::MathsTreeIndex& index = contents();
  index.TreeView1_NodeClick(index.Node(85));  // Fractions, sub-topic 6
  ASSERT_EQ(proc1Calls().size(), 2u);
  EXPECT_EQ(proc1Calls()[0].subTopic, 0);
  EXPECT_EQ(proc1Calls()[1].subTopic, 6);
  // Opened again, the window is not created anew.
  index.TreeView1_NodeClick(index.Node(79));
  EXPECT_EQ(loadCount(), 1);
  EXPECT_EQ(proc1Calls().back().subTopic, 0);
}

TEST_F(ShellTest, QuizReplacesTopicWindowsAndItselfButNeverAnEditor) {
  zv::MathsTreeIndex& index = contents();
  index.TreeView1_NodeClick(index.Node(3));
  zv::FormWindow* topic = zv::CurrentForm.peek();
  index.TreeView1_NodeClick(index.Node(255));
  EXPECT_FALSE(zv::WindowRegistry::instance().isLoaded(topic));
  EXPECT_EQ(currentName(), QStringLiteral("AssessmentMaths"));
  EXPECT_EQ(zv::SubTopic[136], 0);
  // Set up three times on a first opening: its load, the dispatcher, the node click.
  EXPECT_EQ(proc1Calls().size(), 2u + 3u);

  zv::FormWindow* quiz = zv::CurrentForm.peek();
  const int loads = loadCount();
  index.TreeView1_NodeClick(index.Node(283));
  EXPECT_EQ(loadCount(), loads + 1);  // unloaded and created anew
  EXPECT_NE(zv::CurrentForm.peek(), quiz);
  EXPECT_EQ(zv::SubTopic[136], 28);

  // The learner's work in an editor is not thrown away.
  FakeEditor& editor = zv::Form<FakeEditor>();
  zv::CurrentForm = &editor;
  index.TreeView1_NodeClick(index.Node(260));
  EXPECT_TRUE(zv::WindowRegistry::instance().isLoaded(&editor));
  EXPECT_EQ(currentName(), QStringLiteral("AssessmentMaths"));
  EXPECT_EQ(zv::SubTopic[136], 5);
}

// The quiz's nodes follow from its question types: one node a type after the last topic and the
// quiz's header, ending the tree; the number past them opens nothing.
TEST_F(ShellTest, QuizNodesAreOneATypeToTheTreesEnd) {
  zv::MathsTreeIndex& index = contents();
  int16_t flag = FlagFalse;
  index.Contents(3, flag, FlagTrue);
  const int first = zv::nav::TopicRangeLast[0] + 2, count = zv::quiz::QuestionTypeCount;
  EXPECT_EQ(first + count - 1, zv::ContentsNodeCount);
  for (const int type : {0, count / 2, count - 1}) {
    SCOPED_TRACE(type);
    flag = FlagFalse;
    index.Contents(static_cast<int16_t>(first + type), flag, FlagTrue);
    EXPECT_EQ(flag, FlagFalse);
    EXPECT_EQ(currentName(), QStringLiteral("AssessmentMaths"));
    EXPECT_EQ(zv::SubTopic[zv::QuizSlot], type);
  }
  flag = FlagFalse;
  index.Contents(static_cast<int16_t>(first + count), flag, FlagTrue);
  EXPECT_EQ(flag, FlagTrue);
}

TEST_F(ShellTest, GroupWhoseWindowIsNotBuiltOpensNothing) {
  zv::ForgetWindows();
  registerFake<11>();  // only Fractions exists
  zv::MathsTreeIndex& index = contents();
  int16_t flag = FlagFalse;
  index.Contents(82, flag, FlagTrue);
  EXPECT_EQ(flag, FlagFalse);
  EXPECT_EQ(currentName(), QStringLiteral("Fractions"));
  for (int n : {3, 66, 255}) {
    flag = FlagFalse;
    index.Contents(static_cast<int16_t>(n), flag, FlagTrue);
    EXPECT_EQ(flag, FlagTrue) << n;
    EXPECT_EQ(currentName(), QStringLiteral("Fractions")) << n;
  }
  EXPECT_TRUE(zv::WindowRegistry::instance().isLoaded(zv::CurrentForm.peek()));
}

TEST_F(ShellTest, ContentsLoadsTheWindowWithoutShowingIt) {
  int16_t flag = FlagFalse;
  contents().Contents(3, flag, FlagTrue);
  EXPECT_FALSE(contents().isShown());
  EXPECT_EQ(zv::nav::TopicRangeFirst[0], 1);
  EXPECT_EQ(zv::nav::TopicRangeLast[0], 253);
  EXPECT_EQ(currentName(), QStringLiteral("NumberSystems"));
}

}  // namespace
}  // namespace zvtest
