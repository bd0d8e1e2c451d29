// The older AlgebraRules window: the rules page on its own, its count of rules kept in its entry
// of SubTopic across unloading, typed values taken as their magnitude, the working for one
// drawing only.
#include <gtest/gtest.h>

#include "framework/InputHooks.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "framework/ToolbarState.h"
#include "platform/ColourNumber.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "support/PostedEvents.h"
#include "topics/PageCases.h"
#include "topics/TopicTestSupport.h"
#include "topics/algebra/AlgebraRules.h"

using namespace zv;

// Texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class AlgebraRulesTest : public test::TopicWindowTest<AlgebraRules> {
 protected:
  // The window as loading it shows it, whatever its count of rules.
  static AlgebraRules& load() { return Form<AlgebraRules>(); }
  static QStringList textsIn(const AlgebraRules& w, int32_t colour) {
    QStringList out;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Text))
      if (c.colour == ColourFromNumber(colour)) out << c.text;
    return out;
  }
  static int rulesShown(const AlgebraRules& w) { return static_cast<int>(textsIn(w, 9).size()); }
  static QStringList working(const AlgebraRules& w) { return textsIn(w, 12); }
};

TEST_F(AlgebraRulesTest, FirstLoadShowsTheFirstRule) {
  AlgebraRules& w = load();
  EXPECT_EQ(w.caption(), "ALGEBRA:   Algebra Rules.");
  EXPECT_EQ(rulesShown(w), 1);
  EXPECT_TRUE(pageTexts(w).contains("Variable a = 1.30"));
  EXPECT_TRUE(pageTexts(w).contains("Variable b = 2.80"));
  test::ExpectInputPairs(w, {"Variable a", "Variable b"}, {"1.30", "2.80"}, {"Decimal No.", "Decimal No."});
  EXPECT_EQ(w.Trigger(0).text(), "Next Example");
  EXPECT_EQ(w.Trigger(1).text(), "Equation Editor");
  EXPECT_TRUE(w.Trigger(2).isHidden());
  EXPECT_EQ(ToolbarFlags[AlgebraRules::Slot], ToolPrint | ToolCopy | ToolNotes | ToolCalculations);
  w.TheoryButton();
  EXPECT_TRUE(TheoryText4.endsWith("The numeral 5 is the coefficient."));
}

// A variable's minus key is told and the whole value refused, the old one kept (the minus was
// dropped, the label keeping "(-6)" beside "a = 6"); a value the box takes is then taken.
TEST_F(AlgebraRulesTest, ANegativeValueIsToldAndTheWorkingShowsOnce) {
  AlgebraRules& w = load();
  const QString before = w.InputLabel(0).caption();
  {
    zv::MessageBoxRecorder boxes;
    type(w, 0, "-6");
    EXPECT_EQ(boxes.calls().size(), 2u);  // the key, then the value
  }
  EXPECT_EQ(w.InputLabel(0).caption(), before);
  type(w, 0, "6");
  EXPECT_TRUE(pageTexts(w).contains("Variable a = 6"));
  EXPECT_EQ(w.InputLabel(0).caption(), "6");
  for (int click = 1; click <= 11; ++click) w.Trigger(0).click();
  EXPECT_EQ(rulesShown(w), 12);
  ToolbarCommand(zv::CommandId::Calculations);
  EXPECT_EQ(ShowWorking, FlagFalse);
  EXPECT_EQ(working(w).size(), 14);
  EXPECT_TRUE(working(w).contains("≈ 1.57"));  // 6 to the power a quarter is 1.565...
  // The next drawing of any kind shows the rules without it.
  w.Form_Resize();
  EXPECT_TRUE(working(w).isEmpty());
  EXPECT_EQ(rulesShown(w), 12);
  // A typed value and "Next Example" leave a print without the empty calculations page until
  // the window is activated again.
  w.Trigger(0).click();
  EXPECT_EQ(CalcAvailable, FlagFalse);
  w.Form_Activate();
  EXPECT_EQ(CalcAvailable, FlagTrue);
}

// A value typed past the single range is held there and written as its label writes it.
TEST_F(AlgebraRulesTest, AValueHeldAtTheSingleRangeReadsAsItsLabelWritesIt) {
  AlgebraRules& w = load();
  MessageBoxRecorder boxes;
  type(w, 0, QStringLiteral("1") + QString(39, QChar('0')));
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(w.InputLabel(0).caption(), "3.402823 × 10³⁸");
  EXPECT_TRUE(pageTexts(w).contains("Variable a = 3.402823 × 10³⁸"));
  EXPECT_TRUE(test::NoTextContains(pageTexts(w), {"340282"}));
}

TEST_F(AlgebraRulesTest, TheCountOfRulesOutlivesTheWindow) {
  AlgebraRules& w = load();
  type(w, 1, "7");
  for (int click = 1; click <= 4; ++click) w.Trigger(0).click();
  EXPECT_EQ(rulesShown(w), 5);
  WindowRegistry::instance().unload(&w);
  zv::test::RunPostedEvents();
  AlgebraRules& again = load();
  EXPECT_EQ(rulesShown(again), 5);
  EXPECT_TRUE(pageTexts(again).contains("Variable b = 2.80"));
  // Proc_1 keeps the values and the count.
  type(again, 0, "6");
  again.Proc_1();
  EXPECT_TRUE(pageTexts(again).contains("Variable a = 6"));
  EXPECT_EQ(rulesShown(again), 5);
  // Twelve clicks come round to the same count.
  for (int click = 1; click <= 12; ++click) again.Trigger(0).click();
  EXPECT_EQ(rulesShown(again), 5);
  again.TheoryButton();
  EXPECT_FALSE(TheoryText1.isEmpty());
}

TEST_F(AlgebraRulesTest, TheSecondButtonOpensTheEquationEditor) {
  int shown = 0;
  WindowHooks hooks = SetWindowHooks({});
  hooks.showEquationEditor = [&shown] { ++shown; };
  SetWindowHooks(hooks);
  load().Trigger(1).click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SubTopic[AlgebraRules::Slot], 0);
}

}  // namespace
