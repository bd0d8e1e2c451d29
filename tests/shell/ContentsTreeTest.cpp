// The contents tree: 283 nodes in their order, with their keys, captions and open state.
#include <QTreeWidget>

#include "ShellFixture.h"
#include "support/PostedEvents.h"

namespace zvtest {
namespace {

// Looks nodes up by their 1-based number and turns each one back into its number with NodeIndex,
// so a caption on the wrong node and a wrong stored number both show.
TEST_F(ShellTest, TreeHoldsEveryNodeWithItsCaption) {
  struct Row {
    int n;
    const char* caption;
  };
  // A sample across every group, with the trailing periods and the code-page characters.
  const Row rows[] = {
      {1, "Mathematics"},
      {2, "Number Systems"},
      {3, "Addition"},
      {14, "Temperature Conversion Application."},
      {16, "Matrices Multiplication"},
      {21, "Standard Form or Index (SI) To Ordinary Form"},
      {31, "Density."},
      {36, "Time."},
      {54, "Find Length of Opposite side using Tan"},
      {68, "Measurement 1 as a % of Measurement 2"},
      {75, "Ratios"},
      {98, "Draw Fixed Angles of 30\u00B0 and 60\u00B0"},
      {99, "Draw Fixed Angles of 90\u00B0 and 45\u00B0"},
      {114, "Area"},
      {140, "Algebra 0."},
      {141, "Simplest of Algebra."},
      {175, "Multiplying and Dividing Standard Form or Index (SI) Numbers"},
      {182, "Factorising 3."},
      {184, "Simple Linear Equation. 1."},
      {190, "Solving Linear Equation. 7."},
      {196, "Quadratic Graph: y = ax\u00B2"},
      {197, "Quadratic Graph: y = ax\u00B2 + bx + c"},
      {201, "Distance / Time Graph"},
      {218, "VAT (Value Added Tax)"},
      {253, "Floating Point Binary Numbers"},
      {254, "Self Assessment Questions"},
      {255, "Lowest Common Multiple"},
      {266, "L1 as a percentage of L2"},
      {283, "Standard Deviation"},
  };
  zv::MathsTreeIndex& index = contents();
  // An assertion, so the test ends here on a short tree rather than going on to dereference absent
  // nodes.
  ASSERT_EQ(index.NodeCount(), 283);
  EXPECT_EQ(index.TreeView1->topLevelItemCount(), 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    ASSERT_NE(index.Node(row.n), nullptr);
    // The captions above hold non-ASCII characters that take two bytes in UTF-8; read as Latin-1,
    // each would become two characters and the comparison would fail.
    EXPECT_EQ(index.Node(row.n)->text(0), QString::fromUtf8(row.caption));
    EXPECT_EQ(zv::MathsTreeIndex::NodeIndex(index.Node(row.n)), row.n);
  }
  // 0 and 284 lie just outside the valid numbers 1 to 283, and both must give null.
  EXPECT_EQ(index.Node(0), nullptr);
  EXPECT_EQ(index.Node(284), nullptr);
  // The degree sign and superscript two are the code page's characters 176 and 178.
  EXPECT_EQ(index.Node(98)->text(0).count(QChar(176)), 2);
  EXPECT_EQ(index.Node(197)->text(0).count(QChar(178)), 1);
}

// Walks the root's children group by group, checking each header against the group table, then
// counts keys over the whole tree so that no other node can carry one.
TEST_F(ShellTest, HeadersAreExactlyTheKeyedNodesAndHoldTheirTopics) {
  zv::MathsTreeIndex& index = contents();
  QTreeWidgetItem* root = index.Node(1);
  EXPECT_EQ(zv::MathsTreeIndex::NodeKey(root), QStringLiteral("Mathematics"));
  EXPECT_TRUE(root->isExpanded());
  ASSERT_EQ(root->childCount(), 33);
  int topics = 0;
  for (int g = 1; g <= zv::GroupCount; ++g) {
    SCOPED_TRACE(g);
    const zv::TopicGroup& group = zv::TopicGroupAt(g);
    // Groups count from 1, the tree's children from 0.
    QTreeWidgetItem* header = root->child(g - 1);
    EXPECT_EQ(zv::MathsTreeIndex::NodeIndex(header), group.header);
    EXPECT_EQ(zv::MathsTreeIndex::NodeKey(header), QString::fromLatin1(group.key));
    EXPECT_EQ(header->text(0), QString::fromLatin1(group.caption));
    EXPECT_FALSE(header->isExpanded());
    // A group ends just before the next header; the last group has none after it and ends with the
    // tree. Group 1 has header 2 and the next header is 17, so it holds nodes 3 to 16, 14
    // children; the last has header 254 and holds 283 - 254 = 29.
    const int last = g < zv::GroupCount ? zv::TopicGroupAt(g + 1).header - 1 : 283;
    ASSERT_EQ(header->childCount(), last - group.header);
    for (int i = 0; i < header->childCount(); ++i) {
      EXPECT_EQ(zv::MathsTreeIndex::NodeIndex(header->child(i)), group.header + 1 + i);
      EXPECT_TRUE(zv::MathsTreeIndex::NodeKey(header->child(i)).isEmpty());
    }
    topics += header->childCount();
  }
  // With the root and the 33 headers this accounts for every node: 249 + 34 = 283.
  EXPECT_EQ(topics, 220 + 29);
  int keyed = 0;
  for (int n = 1; n <= 283; ++n) keyed += zv::MathsTreeIndex::NodeKey(index.Node(n)).isEmpty() ? 0 : 1;
  EXPECT_EQ(keyed, 34);
}

TEST_F(ShellTest, ReloadingRebuildsTheSameTree) {
  contents();
  zv::WindowRegistry::instance().unload<zv::MathsTreeIndex>();
  // Whatever the unload has posted is handled before the window is asked for again.
  zv::test::RunPostedEvents();
  zv::MathsTreeIndex& again = contents();
  ASSERT_EQ(again.NodeCount(), 283);
  EXPECT_EQ(again.Node(197)->text(0), QString::fromUtf8("Quadratic Graph: y = ax\u00B2 + bx + c"));
  // A group's first topic is its header plus 1 and its last is the next header minus 1: 2 + 1 = 3
  // and 254 - 1 = 253. Entries 0 and 34 lie outside the groups 1 to 33 and must still be 0 after
  // the second build.
  EXPECT_EQ(again.GroupFirst[1], 3);
  EXPECT_EQ(again.GroupLast[32], 253);
  EXPECT_EQ(again.GroupHeader[33], 254);
  EXPECT_EQ(again.GroupHeader[0], 0);
  EXPECT_EQ(again.GroupHeader[34], 0);
}

}  // namespace
}  // namespace zvtest
