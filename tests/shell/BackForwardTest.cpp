// Back and Forward of the main window: they step through the topics of the contents tree in
// tree order, across group headers, and wrap round as the learner would expect.
#include "ShellFixture.h"
#include "shell/MDIForm1.h"
#include "support/PostedEvents.h"

namespace zvtest {
namespace {

QString windowOf(int g) { return QString::fromLatin1(zv::TopicGroupAt(g).window); }
int16_t slotOf(int g) { return zv::TopicGroupAt(g).slot; }

class BackForwardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    main_ = std::make_unique<zv::MDIForm1>();
    contents();  // the contents window sets the range 1 to 253
  }
  void TearDown() override {
    main_.reset();
    ShellTest::TearDown();
  }
  // Opens topic n as a click in the tree does.
  void choose(int n) {
    zv::MathsTreeIndex& index = contents();
    index.TreeView1_NodeClick(index.Node(n));
    ASSERT_EQ(zv::nav::CurrentTopic, n);
  }
  static bool loaded(const QString& name) {
    for (zv::FormWindow* window : zv::WindowRegistry::instance().loaded())
      if (window->objectName() == name) return true;
    return false;
  }
  std::unique_ptr<zv::MDIForm1> main_;
};

TEST_F(BackForwardTest, StepsAcrossGroupHeadersAndWrapRound) {
  const int header2 = zv::TopicGroupAt(2).header;  // 17
  ASSERT_EQ(header2, 17);
  struct Case {
    const char* name;
    int from;  // 0: nothing chosen yet
    bool forward;
    int to;
    int group;      // the group whose window ends current
    bool leftOpen;  // the window of the group left stays open
  };
  const Case cases[] = {
      {"forward skips header 17", 16, true, 18, 2, true},
      {"back skips header 17 and closes group 2", 18, false, 16, 1, false},
      {"forward from 253 wraps to 3", 253, true, 3, 1, true},
      {"back from 3 ends on 3", 3, false, 3, 1, true},
      {"forward within a group", 5, true, 6, 1, true},
      {"back within a group", 6, false, 5, 1, true},
      {"forward from a question type wraps to 3", 260, true, 3, 1, true},
      {"back from question 255 ends on 253", 255, false, 253, 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetWorld();
    registerFakes(std::make_integer_sequence<int, zv::GroupCount>{});
    contents();
    if (c.from == 255 || c.from == 260) {
      // The quiz is not built: the number is chosen as the search list would leave it.
      zv::nav::CurrentTopic = static_cast<int16_t>(c.from);
    } else {
      choose(c.from);
    }
    const QString left = zv::CurrentForm.peek() ? zv::CurrentForm.peek()->objectName() : QString();
    proc1Calls().clear();
    if (c.forward)
      main_->SearchForward_Click();
    else
      main_->SearchBack_Click();
    EXPECT_EQ(zv::nav::CurrentTopic, c.to);
    EXPECT_EQ(currentName(), windowOf(c.group));
    const int first = zv::TopicGroupAt(c.group).header + 1;
    EXPECT_EQ(zv::SubTopic[static_cast<std::size_t>(slotOf(c.group))], c.to - first);
    ASSERT_FALSE(proc1Calls().empty());
    EXPECT_EQ(proc1Calls().back().window, windowOf(c.group));
    EXPECT_EQ(proc1Calls().back().subTopic, c.to - first);
    if (!left.isEmpty() && left != windowOf(c.group)) {
      EXPECT_EQ(loaded(left), c.leftOpen);
    }
  }
}

TEST_F(BackForwardTest, BackFromTheFirstTopicReopensItWithItsDefaults) {
  choose(3);
  zv::FormWindow* before = zv::CurrentForm.peek();
  ASSERT_NE(before, nullptr);
  const int loadsBefore = loadCount();
  main_->SearchBack_Click();
  zv::test::RunPostedEvents();
  EXPECT_EQ(zv::nav::CurrentTopic, 3);
  EXPECT_EQ(currentName(), windowOf(1));
  EXPECT_EQ(loadCount(), loadsBefore + 1);  // closed on the way down, loaded afresh
  ASSERT_NE(zv::CurrentForm.peek(), nullptr);
  EXPECT_EQ(zv::CurrentForm.peek()->leftTwips(), 0);
  EXPECT_EQ(zv::CurrentForm.peek()->topTwips(), 0);
}

TEST_F(BackForwardTest, NothingChosenYetOpensTheFirstTopicBothWays) {
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    resetWorld();
    registerFakes(std::make_integer_sequence<int, zv::GroupCount>{});
    contents();
    if (forward)
      main_->SearchForward_Click();
    else
      main_->SearchBack_Click();
    EXPECT_EQ(zv::nav::CurrentTopic, 3);
    EXPECT_EQ(currentName(), windowOf(1));
  }
}

TEST_F(BackForwardTest, UnbuiltGroupsAreSkippedAndNoWindowAtAllEndsTheSearch) {
  // Only group 3 is built: Forward from group 1 lands on its first topic.
  zv::ForgetWindows();
  registerFake<3>();
  zv::nav::CurrentTopic = 5;
  main_->SearchForward_Click();
  EXPECT_EQ(zv::nav::CurrentTopic, zv::TopicGroupAt(3).header + 1);
  EXPECT_EQ(currentName(), windowOf(3));
  main_->SearchBack_Click();  // nothing below group 3 opens: it wraps round to group 3 again
  EXPECT_EQ(currentName(), windowOf(3));

  // Nothing built: both end without opening anything.
  zv::ForgetWindows();
  zv::WindowRegistry::instance().unloadAll();
  zv::CurrentForm = zv::WindowRef();
  main_->SearchForward_Click();
  main_->SearchBack_Click();
  EXPECT_EQ(zv::CurrentForm.peek(), nullptr);
}

TEST_F(BackForwardTest, BackNeverClosesAnEditorWhenCrossingAHeader) {
  choose(18);
  FakeEditor& workbench = zv::Form<FakeEditor>();
  zv::CurrentForm = &workbench;
  zv::nav::CurrentTopic = 18;
  main_->SearchBack_Click();  // crosses header 17 with the workbench current
  EXPECT_TRUE(zv::WindowRegistry::instance().isLoaded(&workbench));
  EXPECT_EQ(zv::nav::CurrentTopic, 16);
  EXPECT_EQ(currentName(), windowOf(1));
}

}  // namespace
}  // namespace zvtest
