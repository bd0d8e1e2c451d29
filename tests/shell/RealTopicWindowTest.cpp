// A real topic window behind a group: opened by a node click, set up on the chosen sub-topic
// through its own Proc_1.
#include "ShellFixture.h"
#include "framework/SampleTopic.h"

namespace zvtest {
namespace {

class FractionsStandIn : public SampleTopic {
 public:
  FractionsStandIn() : SampleTopic(QStringLiteral("Fractions"), 62) {}
};

TEST_F(ShellTest, NodeClickSetsUpARealTopicWindowOnItsSubTopic) {
  zv::ForgetWindows();
  // Registered without a Proc_1 call of its own: the topic window's is found by name.
  zv::RegisterWindow(QStringLiteral("Fractions"), zv::WindowKind::Topic,
                     [] { return static_cast<zv::FormWindow*>(&zv::Form<FractionsStandIn>()); }, {});
  zv::MathsTreeIndex& index = contents();
  index.TreeView1_NodeClick(index.Node(80));  // "Mixed Numbers", sub-topic 1
  auto* window = zv::WindowRegistry::instance().find<FractionsStandIn>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(zv::CurrentForm.is(window));
  EXPECT_EQ(zv::SubTopic[62], 1);
  ASSERT_FALSE(window->events.isEmpty());
  EXPECT_EQ(window->events.first(), QStringLiteral("setup:0"));  // its load, before the choice
  EXPECT_EQ(window->events.back(), QStringLiteral("draw:1"));
  EXPECT_EQ(window->caption(), QStringLiteral("SAMPLE:   Second Page."));
  EXPECT_TRUE(zv::IsDisposableTopicWindow(window));

  // The quiz is not built: nothing replaces the topic window.
  int16_t flag = zv::FlagFalse;
  index.Contents(256, flag, zv::FlagTrue);
  EXPECT_EQ(flag, zv::FlagTrue);
  EXPECT_TRUE(zv::WindowRegistry::instance().isLoaded(window));
}

}  // namespace
}  // namespace zvtest
