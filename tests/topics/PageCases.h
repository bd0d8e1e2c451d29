#pragma once
// One row of a topic window's page table and the one test body every window's page table runs:
// open the sub-topic, type the values, press the extra buttons, then read both pages.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/ValueTypeKeys.h"
#include "platform/Dialogs.h"
#include "topics/TopicTestSupport.h"

namespace zv::test {

struct PageCase {
  const char* name;
  int32_t subTopic;
  std::vector<std::pair<int16_t, QString>> typed;  // value button and the text typed for it
  QStringList page = {};                           // texts on the page, in this order
  QStringList calc = {};                           // texts on the calculation page, in this order
  QStringList absent = {};                         // no text of either page contains any of these
  std::vector<int16_t> triggers = {};              // extra buttons pressed after typing
};

// Types `text` for value button `index` as the learner does; a text the button's keys cannot
// type ("-3", "1e30") is put in whole past the key filter.
inline void TypeOrEnter(TopicWindow& window, int16_t index, const QString& text) {
  const ValueTypeKey* key = FindValueTypeKey(ButtonKey(window, index));
  if (key != nullptr && FilterPastedText(*key, text) == text)
    TypeValue(window, index, text);
  else
    EnterValue(window, index, text);
}

// No text of `texts` contains any of `parts`.
inline ::testing::AssertionResult NoTextContains(const QStringList& texts, const QStringList& parts) {
  for (const QString& t : texts)
    for (const QString& p : parts)
      if (!p.isEmpty() && t.contains(p))
        return ::testing::AssertionFailure()
               << "\"" << t.toStdString() << "\" contains \"" << p.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

// Runs a case on window W; returns the message boxes the page or its limits showed.
template <typename W>
std::vector<MessageBoxCall> RunPageCase(const PageCase& c) {
  W& window = OpenTopic<W>(c.subTopic);
  MessageBoxRecorder boxes;
  for (const auto& [index, text] : c.typed) TypeOrEnter(window, index, text);
  for (const int16_t t : c.triggers) window.Trigger(t).click();
  const QStringList page = PageTexts(window), calc = CalcTexts(window);
  EXPECT_TRUE(InOrder(page, c.page));
  EXPECT_TRUE(InOrder(calc, c.calc));
  EXPECT_TRUE(NoTextContains(page + calc, c.absent));
  EXPECT_TRUE(NoNumberFaults(window));
  return boxes.calls();
}

}  // namespace zv::test
