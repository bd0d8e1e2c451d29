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
