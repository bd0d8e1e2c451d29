#pragma once
// What every topic window's tests start from, and how they act as the learner does:
// open a sub-topic, type a value into the real input window, read the pages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStringList>

#include "framework/Degrees.h"
#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "framework/TopicWindow.h"
#include "platform/Picture.h"
#include "platform/WindowRegistry.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/PostedEvents.h"
#include "support/WindowTestSupport.h"

namespace zv::test {

// No windows loaded, no registrations, no contents index, shared state at its start values.
inline void ResetTopicWorld() {
  ResetWindowWorld();
  MathsTreeIndex::ForgetIndex();
  nav::Reset();
}

// WorldTest's world with the topic world cleared as well: no contents index, no history.
class TopicWorldTest : public WorldTest {
 protected:
  void resetWorld() override { ResetTopicWorld(); }
};

// Fixture: the topic world with the real input window installed. The main, contents and sponsor
// windows count as open, as after the program's start-up.
class TopicTest : public TopicWorldTest {
 protected:
  void SetUp() override {
    TopicWorldTest::SetUp();
    InstallInputWindow();
    HelperWindowCount = 3;
  }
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
  EXPECT_EQ(form->InputValue->text(), "");  // the entry starts empty
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(form->InputValue, &press);
  }
  form->AcceptInput();
  zv::test::RunPostedEvents();
}

// Clicks value button `index`, puts the whole of `text` into the input window past its key filter
// and presses OK: for values the keys cannot type ("1e30"), to reach the limits behind the filter.
inline void EnterValue(TopicWindow& window, int16_t index, const QString& text) {
  window.SelectButton_Click(index);
  InputForm* form = WindowRegistry::instance().find<InputForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->InputValue->text(), "");
  form->InputValue->setText(text);
  form->AcceptInput();
  zv::test::RunPostedEvents();
}

// The value-type key that value button `index` opens the input window with (the entry is
// cancelled again).
inline QString ButtonKey(TopicWindow& window, int16_t index) {
  window.SelectButton(index).click();
  InputForm* form = WindowRegistry::instance().find<InputForm>();
  if (form == nullptr) {
    ADD_FAILURE() << "no input window";
    return {};
  }
  const QString key = form->key();
  form->Cancel->click();
  zv::test::RunPostedEvents();
  return key;
}

// `expected` appear in `actual` in this order (other texts may lie between).
inline ::testing::AssertionResult InOrder(const QStringList& actual, const QStringList& expected) {
  int from = 0;
  for (const QString& e : expected) {
    const int at = actual.indexOf(e, from);
    if (at < 0)
      return ::testing::AssertionFailure() << "\"" << e.toStdString() << "\" missing after position " << from
                                           << " in: " << actual.join(QStringLiteral(" | ")).toStdString();
    from = at + 1;
  }
  return ::testing::AssertionSuccess();
}

inline QStringList PageTexts(TopicWindow& window) { return window.Picture1->picture().texts(); }

inline QStringList CalcTexts(TopicWindow& window) { return window.Calcbox->picture().texts(); }

// The first text call showing `text` on `picture`; fails the test when there is none.
inline DrawCall TextCall(const Picture& picture, const QString& text) {
  for (const DrawCall& c : picture.calls(DrawKind::Text))
    if (c.text == text) return c;
  ADD_FAILURE() << "no text \"" << text.toStdString() << "\"";
  return {};
}

// The text call showing `text` for the `nth` time (from 0) on `picture`, or null.
inline const DrawCall* FindText(const Picture& picture, const QString& text, int nth = 0) {
  for (const DrawCall& c : picture.log())
    if (c.kind == DrawKind::Text && c.text == text && nth-- == 0) return &c;
  return nullptr;
}

// How far an arc turns anticlockwise from its start to its end, 0 to a whole turn (0 where its ends
// meet).
inline double ArcSweep(const DrawCall& arc) {
  const double sweep = arc.end - arc.start;
  return sweep < 0 ? sweep + 2 * Pi : sweep;
}

// No text shows a number that could not be computed: "inf" or "nan" (any case), or the
// framework's NonFiniteText ("Error").
inline ::testing::AssertionResult NoNumberFaults(const QStringList& texts) {
  // Whole words only, so that a sentence about "infinity" is not taken for a number.
  static const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  for (const QString& t : texts)
    if (t.contains(nonFinite) || t.contains(NonFiniteText))
      return ::testing::AssertionFailure() << "page shows \"" << t.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

// The input pairs the learner sees: value buttons 0 to 3 shown for the captions given and hidden
// after them, each label's text, and (unless `keys` is empty) the value-type key each button opens
// the input window with.
inline void ExpectInputPairs(TopicWindow& window, const QStringList& buttons, const QStringList& labels,
                             const QStringList& keys = {}) {
  for (int i = 0; i < static_cast<int>(window.SelectButton.size()); ++i) {
    SCOPED_TRACE(i);
    const auto index = static_cast<int16_t>(i);
    EXPECT_EQ(window.SelectButton(index).isHidden(), i >= buttons.size());
    if (i >= buttons.size()) continue;
    EXPECT_EQ(window.SelectButton(index).text(), buttons[i]);
    EXPECT_EQ(window.InputLabel(index).caption(), labels[i]);
    if (keys.isEmpty()) continue;
    window.SelectButton(index).click();
    auto* form = WindowRegistry::instance().find<InputForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->key(), keys[i]);
    form->Cancel->click();
    zv::test::RunPostedEvents();
  }
}

// The same for both pictures of a window, the page and the calculations page.
inline ::testing::AssertionResult NoNumberFaults(TopicWindow& window) {
  return NoNumberFaults(PageTexts(window) + CalcTexts(window));
}

// Fixture for the tests of topic window W: WindowTest's verbs in the topic world, and the
// learner's actions on W's pages.
template <typename W>
class TopicWindowTest : public WindowTest<W, TopicWorldTest> {
 protected:
  static W& open(int32_t subTopic) { return OpenTopic<W>(subTopic); }
  static void type(TopicWindow& window, int16_t index, const QString& text) {
    TypeValue(window, index, text);
  }
  static QStringList pageTexts(TopicWindow& window) { return PageTexts(window); }
  static QStringList calcTexts(TopicWindow& window) { return CalcTexts(window); }
  // On the page: the first text call showing `text`, failing the test when there is none; the
  // `nth` such call, or null.
  static DrawCall textCall(const TopicWindow& window, const QString& text) {
    return TextCall(window.Picture1->picture(), text);
  }
  static const DrawCall* findText(const TopicWindow& window, const QString& text, int nth = 0) {
    return FindText(window.Picture1->picture(), text, nth);
  }
};

}  // namespace zv::test
