#pragma once
// What the mensuration windows' tests share: opening a sub-topic through its contents node and
// finding texts and shapes in a page's draw log.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "topics/TopicTestSupport.h"

namespace zv::test {

// The learner clicks contents node `node`; the dispatcher opens window W on its sub-topic.
template <typename W>
W& OpenNode(int node) {
  MathsTreeIndex& index = Form<MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(node));
  EXPECT_TRUE(CurrentForm.is(&Form<W>())) << node;
  return Form<W>();
}

// Fixture for the tests of window W, whose sub-topic n is contents node FirstNode + n: a sub-topic
// is opened through its node, and a page is read as its picture.
template <typename W, int FirstNode>
class MensurationWindowTest : public TopicWindowTest<W> {
 protected:
  static W& open(int subTopic) { return OpenNode<W>(FirstNode + subTopic); }
  static const Picture& page(W& w) { return w.Picture1->picture(); }
  static const Picture& calc(W& w) { return w.Calcbox->picture(); }
};

// The first text of the picture that contains `part`; a failure when there is none.
inline DrawCall TextWith(const Picture& picture, const QString& part) {
  for (const DrawCall& c : picture.calls(DrawKind::Text))
    if (c.text.contains(part)) return c;
  ADD_FAILURE() << "no text containing \"" << part.toStdString()
                << "\" in: " << picture.texts().join(QStringLiteral(" | ")).toStdString();
  return {};
}

inline bool HasTextWith(const Picture& picture, const QString& part) {
  for (const QString& t : picture.texts())
    if (t.contains(part)) return true;
  return false;
}

}  // namespace zv::test
