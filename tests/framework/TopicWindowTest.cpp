#include <gtest/gtest.h>

#include "platform/Dialogs.h"

#include <QMdiArea>

#include "SampleTopic.h"
#include "framework/CalcForm.h"
#include "framework/Theory.h"
#include "support/PostedEvents.h"

using namespace zv;
using zvtest::SampleSlot;
using zvtest::SampleTopic;

namespace {

class TopicWindowTest : public zvtest::FrameworkTest {};

class ContentsStandIn : public FormWindow {};
class SponsorStandIn : public FormWindow {};

TEST_F(TopicWindowTest, FirstOpeningSetsUpTwiceAndShowsTheChosenSubTopic) {
  SampleTopic& window = Form<SampleTopic>();
  // Loading runs Proc_1 on the previous entry (0); its size change redraws inside Proc_1.
  EXPECT_EQ(window.events, QStringList({"setup:0", "resize", "draw:0", "draw:0"}));
  EXPECT_EQ(window.TopicTitle, "SAMPLE");
  EXPECT_EQ(SavedWidth, 10875);
  EXPECT_EQ(SavedHeight, 8055);
  EXPECT_EQ(window.widthTwips(), pixelsToTwips(twipsToPixels(10875)));

  // The dispatcher writes the chosen entry and calls Proc_1 again: no size change this time.
  window.events.clear();
  SubTopic[SampleSlot] = 1;
  window.Proc_1();
  EXPECT_EQ(window.events, QStringList({"setup:1", "draw:1"}));

  EXPECT_TRUE(CurrentForm.is(&window));
  EXPECT_EQ(OutputBox, &window.Picture1->picture());
  EXPECT_EQ(window.caption(), "SAMPLE:   Second Page.");
  EXPECT_EQ(window.Picture1->picture().texts(), QStringList({"n = 3"}));
  EXPECT_EQ(window.Calcbox->picture().texts(), QStringList({"calc n = 3"}));
  EXPECT_EQ(ToolbarFlags[SampleSlot], 1 + 2 + 4 + 8);
  EXPECT_EQ(OriginX, 0);
  EXPECT_FLOAT_EQ(ScaleY, 1.28f);
  EXPECT_EQ(InputLocked, FlagTrue);
  // Pairs 0 and 1 shown, 2 and 3 hidden; the trigger of sub-topic 0 hidden again.
  EXPECT_FALSE(window.SelectButton(1).isHidden());
  EXPECT_FALSE(window.InputLabel(1).isHidden());
  EXPECT_TRUE(window.SelectButton(2).isHidden());
  EXPECT_TRUE(window.Trigger(0).isHidden());
  EXPECT_EQ(LastInputIndex, 0);
  // The caption panel carries the window's caption while the input panel shows.
  EXPECT_FALSE(window.SSPanel1->isHidden());
  EXPECT_EQ(window.SSPanel1->text(), window.caption());
}

TEST_F(TopicWindowTest, ChoosingASubTopicAgainRestoresTheDefaults) {
  SampleTopic& window = Form<SampleTopic>();
  window.SelectButton_Click(0);
  window.InputLabel(0).setCaption("7");
  ASSERT_FLOAT_EQ(window.ValueA, 7.0f);
  window.Proc_1();
  EXPECT_FLOAT_EQ(window.ValueA, 2.5f);
  EXPECT_EQ(window.InputLabel(0).caption(), "2.5");
  EXPECT_EQ(window.Picture1->picture().texts(), QStringList({"a = 2.5"}));
}

TEST_F(TopicWindowTest, OnlyTheCaptionWrittenThroughTheInputPathRedraws) {
  QStringList opened;
  SetWindowHooks(
      {[&](const QString& key, int16_t index) { opened << key + QString::number(index); }, {}, {}, {}});
  SampleTopic& window = Form<SampleTopic>();
  window.events.clear();

  // Code writes a caption: locked, nothing changes or redraws.
  window.InputLabel(0).setCaption("9");
  EXPECT_TRUE(window.events.isEmpty());
  EXPECT_FLOAT_EQ(window.ValueA, 2.5f);

  window.SelectButton_Click(0);
  EXPECT_EQ(opened, QStringList({"Positive Decimal No.0"}));
  EXPECT_EQ(InputType, "Positive Decimal No.");
  EXPECT_EQ(CurrentInput.data(), &window.InputLabel(0));
  EXPECT_EQ(InputLocked, FlagFalse);

  // The input window writes the accepted text: the leading number is taken and the page
  // redrawn once (the caption the page writes while drawing does not start a second one).
  window.InputLabel(0).setCaption("12.5 cm");
  EXPECT_FLOAT_EQ(window.ValueA, 12.5f);
  EXPECT_EQ(window.events, QStringList({"draw:0"}));
  EXPECT_EQ(window.Picture1->picture().texts(), QStringList({"a = 12.5"}));
  EXPECT_EQ(InputLocked, FlagTrue);

  // Locked again after the redraw: a later caption is ignored.
  window.InputLabel(0).setCaption("50");
  EXPECT_FLOAT_EQ(window.ValueA, 12.5f);
}

TEST_F(TopicWindowTest, TypedValuesAreConvertedToTheTargetsType) {
  struct Case {
    const char* typed;
    int16_t expectedN;
    bool toldOfRange;  // a value the 16-bit variable cannot hold is held at its limit, with a message
  };
  const Case cases[] = {
      {"2.5", 2, false}, {"3.5", 4, false},        {"-7.5", -8, false},    {"40000", 32767, true},
      {"abc", 0, false}, {"12 apples", 12, false}, {"1e999", 32767, true}, {"-1e999", -32768, true},
  };
  MessageBoxRecorder boxes;
  SampleTopic& window = Form<SampleTopic>();
  SubTopic[SampleSlot] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    boxes.clear();
    window.Proc_1();  // ValueN back to its default 3
    window.SelectButton_Click(1);
    window.InputLabel(1).setCaption(c.typed);
    EXPECT_EQ(window.ValueN, c.expectedN) << c.typed;
    EXPECT_EQ(boxes.calls().size(), c.toldOfRange ? 1u : 0u) << c.typed;
    EXPECT_EQ(window.Picture1->picture().texts(), QStringList({"n = " + PlainText(window.ValueN)}))
        << c.typed;
  }
  // A single-precision value beyond its range is held at the single's limit; the window's limit
  // then applies.
  window.SelectButton_Click(0);
  window.InputLabel(0).setCaption("1e300");
  EXPECT_FLOAT_EQ(window.ValueA, 100.0f);
  window.SelectButton_Click(0);
  window.InputLabel(0).setCaption("250");
  EXPECT_FLOAT_EQ(window.ValueA, 100.0f);
}

TEST_F(TopicWindowTest, AButtonTheSubTopicDoesNotUseKeepsThePendingTypeKey) {
  SampleTopic& window = Form<SampleTopic>();
  window.SelectButton_Click(0);
  window.SelectButton_Click(1);  // sub-topic 0 has no key for pair 1
  EXPECT_EQ(InputType, "Positive Decimal No.");
  EXPECT_EQ(CurrentInput.data(), &window.InputLabel(1));
  // An index the window does not have skips only the statements that need it.
  window.SelectButton_Click(9);
  EXPECT_EQ(InputLocked, FlagFalse);
}

TEST_F(TopicWindowTest, ShowWorkingHoldsUntilTheOutermostRedrawEnds) {
  SampleTopic& window = Form<SampleTopic>();
  window.workingInPlace = true;
  window.workingSeen.clear();
  window.events.clear();
  SavedWidth = 9000;  // the set-up changes the size, so a redraw runs inside Proc_1
  ShowWorking = FlagTrue;
  window.Proc_1();
  EXPECT_EQ(window.events, QStringList({"setup:0", "resize", "draw:0", "draw:0"}));
  EXPECT_EQ(window.workingSeen, QList<bool>({true, true}));
  EXPECT_EQ(ShowWorking, FlagFalse);
}

TEST_F(TopicWindowTest, NotesAndAnEmptyPageForASubTopicOutsideTheTable) {
  SampleTopic& window = Form<SampleTopic>();
  TheoryText2 = "stale";
  window.TheoryButton();
  EXPECT_EQ(TheoryText1, "First notes.");
  EXPECT_EQ(TheoryText2, "");
  EXPECT_EQ(TheoryText3, "Third notes.");
  ASSERT_NE(WindowRegistry::instance().find<Theory>(), nullptr);
  EXPECT_EQ(Form<Theory>().caption(), window.caption());
  EXPECT_FALSE(Form<Theory>().isShown());

  SubTopic[SampleSlot] = 99;
  window.Proc_1();
  window.TheoryButton();
  EXPECT_TRUE(window.Picture1->picture().texts().isEmpty());
  EXPECT_TRUE(TheoryText1.isEmpty() && TheoryText3.isEmpty());
  // No pair is used: all hidden.
  for (const auto* label : window.InputLabel) EXPECT_TRUE(label->isHidden());
}

TEST_F(TopicWindowTest, ClickingThePageHidesNotesAndCalculations) {
  SampleTopic& window = Form<SampleTopic>();
  Form<Theory>().showWindow();
  Form<CalcForm>().showWindow();
  window.Picture1_Click();
  EXPECT_FALSE(Form<Theory>().isShown());
  EXPECT_FALSE(Form<CalcForm>().isShown());

  Form<CalcForm>().showWindow();
  window.SelectButton_Click(0);
  EXPECT_FALSE(Form<CalcForm>().isShown());
}

TEST_F(TopicWindowTest, ActivationRestoresEachWindowsOwnButtons) {
  SampleTopic& first = Form<SampleTopic>();
  zvtest::OtherTopic& second = Form<zvtest::OtherTopic>();
  EXPECT_FALSE(CommandAvailable(zv::CommandId::Print));
  EXPECT_TRUE(CommandAvailable(zv::CommandId::Graph));
  first.Form_Activate();
  EXPECT_TRUE(CurrentForm.is(&first));
  EXPECT_TRUE(CommandAvailable(zv::CommandId::Print));
  EXPECT_FALSE(CommandAvailable(zv::CommandId::Graph));
  second.Form_Activate();
  EXPECT_FALSE(CommandAvailable(zv::CommandId::Print));
  EXPECT_TRUE(CommandAvailable(zv::CommandId::Graph));
}

TEST_F(TopicWindowTest, ClosingTheLastTopicWindowDisablesTheToolbarOnlyWhenNothingElseIsOpen) {
  // Start-up: the main window, the contents window and the sponsor window.
  QMdiArea mainArea;
  WindowRegistry::instance().setMdiArea(&mainArea);
  HelperWindowCount = 3;
  Form<ContentsStandIn>();
  Form<SponsorStandIn>();
  Form<Theory>();  // an auxiliary window counts itself
  EXPECT_EQ(HelperWindowCount, 4);

  Form<SampleTopic>().requestClose();
  EXPECT_EQ(WindowRegistry::instance().find<SampleTopic>(), nullptr);
  EXPECT_TRUE(CommandAvailable(zv::CommandId::Notes));

  // Once the contents window is closed, closing the last topic window disables all seven.
  WindowRegistry::instance().unload<ContentsStandIn>();
  Form<SampleTopic>().requestClose();
  for (const CommandId command : MainToolbarCommands) EXPECT_FALSE(CommandAvailable(command));
  resetWorld();
  WindowRegistry::instance().setMdiArea(nullptr);
}

TEST_F(TopicWindowTest, TriggerInTheStandardFormOpensTheEquationEditorWithoutRedrawing) {
  int shown = 0;
  SetWindowHooks({{}, {}, [&] { ++shown; }, {}});
  SampleTopic& window = Form<SampleTopic>();
  window.events.clear();
  window.Trigger(0).click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(window.events.isEmpty());
}

TEST_F(TopicWindowTest, AClosedCurrentWindowIsCreatedAfreshWhenUsed) {
  Form<SampleTopic>().SelectButton_Click(0);
  Form<SampleTopic>().InputLabel(0).setCaption("8");
  WindowRegistry::instance().unload<SampleTopic>();
  zv::test::RunPostedEvents();
  auto* fresh = dynamic_cast<SampleTopic*>(CurrentForm.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FLOAT_EQ(fresh->ValueA, 2.5f);
  EXPECT_EQ(fresh->events.first(), "setup:0");
}

}  // namespace
