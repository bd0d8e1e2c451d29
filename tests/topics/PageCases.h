#pragma once
// One row of a topic window's page table and the one test body every window's page table runs:
// open the sub-topic, type the values, press the extra buttons, then read both pages. Beside it
// the bodies of a window's limit table and of its check of extreme values.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <string>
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

// The case's sub-topic of window W opened and its values typed (TypeOrEnter), its extra buttons
// pressed; the window, for the checks of where its pages put their texts.
template <typename W>
W& OpenTyped(const PageCase& c) {
  W& window = OpenTopic<W>(c.subTopic);
  MessageBoxRecorder boxes;
  for (const auto& [index, text] : c.typed) TypeOrEnter(window, index, text);
  for (const int16_t t : c.triggers) window.Trigger(t).click();
  return window;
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

// One typed value and what the limit of its input makes of it.
struct LimitCase {
  const char* name;
  int32_t subTopic;
  int16_t index;         // the value button
  QString typed;         // typed, or put in whole where the keys cannot type it
  QString label;         // the value label afterwards ("": not checked)
  bool told;             // one "Input range limited." box
  QString message = {};  // that box's text ("": not checked)
};

// Runs a limit case on window W, opening the sub-topic with `open`, and returns the window, for
// the checks of the value it holds.
template <typename W>
W& RunLimitCase(const LimitCase& c, W& (*open)(int32_t) = OpenTopic<W>) {
  W& window = open(c.subTopic);
  MessageBoxRecorder boxes;
  TypeOrEnter(window, c.index, c.typed);
  if (!c.label.isEmpty()) {
    EXPECT_EQ(window.InputLabel(c.index).caption(), c.label);
  }
  const std::vector<MessageBoxCall> calls = boxes.calls();
  EXPECT_EQ(calls.size(), c.told ? 1u : 0u);
  if (c.told && calls.size() == 1) {
    EXPECT_EQ(calls[0].title, "Input range limited.");
    if (!c.message.isEmpty()) {
      EXPECT_EQ(calls[0].text, c.message);
    }
  }
  EXPECT_TRUE(NoNumberFaults(window));
  return window;
}

// Sub-topics 0 to `subTopics` - 1 of window W, every shown value put in whole as 0, as either
// end of the single range and as a tiny fraction (values the keys cannot type): each page is
// drawn, and without a number fault.
template <typename W>
void CheckExtremeValues(int32_t subTopics) {
  for (int32_t sub = 0; sub < subTopics; ++sub) {
    for (const char* text : {"0", "3.4e38", "-3.4e38", "1e-30"}) {
      W& window = OpenTopic<W>(sub);
      SCOPED_TRACE(std::to_string(sub) + " " + text);
      MessageBoxRecorder boxes;
      for (int16_t i = 0;
           i < static_cast<int16_t>(window.SelectButton.size()) && !window.SelectButton(i).isHidden(); ++i)
        EnterValue(window, i, QString::fromLatin1(text));
      EXPECT_TRUE(NoNumberFaults(window));
      EXPECT_FALSE((PageTexts(window) + CalcTexts(window)).isEmpty());
    }
  }
}

}  // namespace zv::test
