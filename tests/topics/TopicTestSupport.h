#pragma once
// What every topic window's tests start from, and how they act as the learner does:
// open a sub-topic, type a value into the real input window, read the pages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/SharedState.h"
#include "framework/TopicWindow.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"

namespace zv::test {

// No windows loaded, no registrations, shared state at its start values.
inline void ResetTopicWorld() {
  WindowRegistry::instance().unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ForgetTopicWindows();
  MathsTreeIndex::ForgetIndex();
  nav::Reset();
  ResetSharedState();
  SetWindowHooks({});
}

// Fixture: a clean world with the real input window installed, cleaned again afterwards.
class TopicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTopicWorld();
    InstallInputWindow();
  }
  void TearDown() override { ResetTopicWorld(); }
};

// The learner chooses sub-topic `subTopic` of window W.
template <typename W>
W& OpenTopic(int32_t subTopic) {
  SubTopic[W::Slot] = subTopic;
  W& window = Form<W>();
  window.Proc_1();
  return window;
}

// Clicks value button `index`, types `text` key by key into the input window (through its key
// filter) and presses OK.
inline void TypeValue(TopicWindow& window, int16_t index, const QString& text) {
  window.SelectButton_Click(index);
  InputForm* form = WindowRegistry::instance().find<InputForm>();
  ASSERT_NE(form, nullptr);
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form->InputValue, &press);
  }
  form->AcceptInput();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QStringList PageTexts(TopicWindow& window) { return window.Picture1->picture().texts(); }
inline QStringList CalcTexts(TopicWindow& window) { return window.Calcbox->picture().texts(); }

}  // namespace zv::test
