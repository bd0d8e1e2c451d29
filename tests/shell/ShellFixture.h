#pragma once
// Stand-in windows for the shell's tests: one per group window, each recording the sub-topic
// every Proc_1 sees, and an editor that navigation must never close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <utility>
#include <vector>

#include "framework/SharedState.h"
#include "platform/FormWindow.h"
#include "platform/WindowRegistry.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "topics/TopicTestSupport.h"

namespace zvtest {

struct Proc1Call {
  QString window;
  int32_t subTopic;
};

inline std::vector<Proc1Call>& proc1Calls() {
  static std::vector<Proc1Call> calls;
  return calls;
}

inline int& loadCount() {
  static int count = 0;
  return count;
}

// The window of group G (1 to 33). Like a real topic window, its load already sets it up once.
template <int G>
class FakeGroupWindow : public zv::FormWindow {
 public:
  FakeGroupWindow() { setObjectName(QString::fromLatin1(zv::TopicGroupAt(G).window)); }
  void Form_Load() override {
    ++loadCount();
    Proc_1();
  }
  void Proc_1() {
    proc1Calls().push_back({objectName(), zv::SubTopic[static_cast<std::size_t>(zv::TopicGroupAt(G).slot)]});
  }
};

class FakeEditor : public zv::FormWindow {
 public:
  FakeEditor() { setObjectName(QStringLiteral("Programming")); }
};

template <int G>
void registerFake() {
  zv::RegisterWindow<FakeGroupWindow<G>>(QString::fromLatin1(zv::TopicGroupAt(G).window),
                                         zv::WindowKind::Topic);
}

template <int... G>
void registerFakes(std::integer_sequence<int, G...>) {
  (registerFake<G + 1>(), ...);
}

// Every group window registered, nothing loaded, shared state at its start.
class ShellTest : public zv::test::TopicWorldTest {
 protected:
  void SetUp() override {
    TopicWorldTest::SetUp();
    registerFakes(std::make_integer_sequence<int, zv::GroupCount>{});
  }
  void TearDown() override {
    TopicWorldTest::TearDown();
    zv::MathsTreeIndex::SetIndexFolder(QString());
  }
  void resetWorld() override {
    TopicWorldTest::resetWorld();
    proc1Calls().clear();
    loadCount() = 0;
  }
  static zv::MathsTreeIndex& contents() { return zv::Form<zv::MathsTreeIndex>(); }
  static QString currentName();
};

inline QString ShellTest::currentName() {
  zv::FormWindow* current = zv::CurrentForm.peek();
  return current ? current->objectName() : QString();
}

}  // namespace zvtest
