/*
 * Checks how a topic window is laid out for its client size and zoom, and how the toolbar's
 * availability flags are packed, unpacked and applied. Most tests take the current window from the
 * fixture's topic(), set shared state such as Zoom or LastInputIndex, call a free function, then
 * read back geometry or command flags. That shared state is an input to the functions, so it has
 * to be set before the call.
 */
#include <gtest/gtest.h>

#include "SampleTopic.h"
#include "framework/CalcForm.h"
#include "framework/Theory.h"
#include "platform/StepFailure.h"

using namespace zv;
using zvtest::SampleTopic;

namespace {

class LayoutTest : public zvtest::FrameworkTest {
 protected:
  // A loaded topic window with the given client size, current.
  SampleTopic& topic(int clientWidth = 719, int clientHeight = 504) {
    SampleTopic& window = Form<SampleTopic>();
    window.resize(clientWidth, clientHeight);
    // SizeCalcbox and ApplyToolbarState take no window argument, so the window has to be made
    // current before they run.
    CurrentForm = &window;
    return window;
  }
};

TEST_F(LayoutTest, PageAndPanelsWithTheInputPanelAtZoom0And2) {
  struct Case {
    float zoom;
    double scaleHeight;
  };
  // The pixel size stays the same at every zoom here while the scale height grows by 4 per zoom
  // step: 405 at 0, 405 + 2 * 4 = 413 at 2, 417 at 3.
  for (const Case& c : {Case{0, 405}, Case{2, 413}, Case{3, 417}}) {
    SampleTopic& window = topic();
    Zoom = c.zoom;
    LayoutTopicForm(window);
    EXPECT_EQ(window.Picture1->size(), QSize(704, 404)) << c.zoom;
    EXPECT_EQ(window.Picture1->picture().pixelSize(), QSize(704, 404));
    EXPECT_DOUBLE_EQ(window.Picture1->scaleWidth(), 701);
    EXPECT_DOUBLE_EQ(window.Picture1->scaleHeight(), c.scaleHeight) << c.zoom;
    EXPECT_EQ(window.Panel3D1->y(), 424);
    // The caption panel would have no width: it keeps its own, beyond the panel's right edge.
    EXPECT_EQ(window.SSPanel1->y(), 424);
    EXPECT_EQ(window.SSPanel1->x(), window.Panel3D1->x() + 705 + 10);
    EXPECT_EQ(window.SSPanel1->width(), 81);
  }
  // A wider window brings the caption panel into view with the remaining width.
  SampleTopic& wide = topic(900, 504);
  LayoutTopicForm(wide);
  // The remainder is 172 pixels here. At the default width of 719 the same sum gives -9, which is
  // why the loop above sees the panel's own 81.
  EXPECT_EQ(wide.SSPanel1->width(), 900 - 23 - 705);
  EXPECT_TRUE(CommandAvailable(zv::CommandId::ScaleDown));
  EXPECT_TRUE(CommandAvailable(zv::CommandId::ScaleUp));
}

TEST_F(LayoutTest, WithoutTheInputPanelThePageTakesTheHeight) {
  SampleTopic& window = topic();
  window.Panel3D1->hide();
  Zoom = 2;
  LayoutTopicForm(window);
  // Hiding the input panel gives the page 80 more pixels than the 404 it has beside the panel, but
  // at zoom 2 the scale height only goes from 413 to 420.
  EXPECT_EQ(window.Picture1->size(), QSize(704, 484));
  EXPECT_DOUBLE_EQ(window.Picture1->scaleHeight(), 420);
  // results hides the caption panel then.
  window.results();
  EXPECT_TRUE(window.SSPanel1->isHidden());
}

TEST_F(LayoutTest, SizeCalcboxForTheZoom) {
  struct Case {
    float zoom;
    int base;
    QSize pixels;
    double scaleWidth, scaleHeight;
  };
  // Zoom 2 doubles the height from 148 to 296 and widens the box from 449 to 641, yet the scale
  // stays 417 by 148, so drawing coordinates mean the same at both zooms.
  const Case cases[] = {
      {0, 148, {449, 148}, 417, 148},
      {2, 148, {641, 296}, 417, 148},
      {0, 334, {449, 334}, 417, 334},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    SampleTopic& window = topic();
    Zoom = c.zoom;
    window.Calcbox->setHeightPx(c.base);
    SizeCalcbox();
    EXPECT_EQ(window.Calcbox->size(), c.pixels) << c.zoom << " " << c.base;
    EXPECT_DOUBLE_EQ(window.Calcbox->scaleWidth(), c.scaleWidth);
    EXPECT_DOUBLE_EQ(window.Calcbox->scaleHeight(), c.scaleHeight);
  }
  // A page that sets no base height does not make the picture grow at every zoomed redraw.
  SampleTopic& window = topic();
  Zoom = 2;
  window.Calcbox->setHeightPx(148);
  SizeCalcbox();
  // The second call finds the height already at 296 and must not take it as a new base, or it
  // would double again to 592.
  SizeCalcbox();
  EXPECT_EQ(window.Calcbox->height(), 296);
}

TEST_F(LayoutTest, AvailabilityMasks) {
  struct Case {
    // Bits 1, 2, 4, 8 and 16 stand for the first five buttons in order, so 24 = 8 + 16 gives the
    // fourth and fifth. The last two buttons are available whatever the mask.
    int16_t mask;
    bool available[7];
  };
  const Case cases[] = {
      {7, {true, true, true, false, false, true, true}},
      {37, {true, false, true, false, false, true, true}},  // 32 + 5 decodes like 5
      {31, {true, true, true, true, true, true, true}},
      {24, {false, false, false, true, true, true, true}},
      {0, {false, false, false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - &cases[0]));
    topic();
    // Disabling first keeps a button left available by the case before from passing this one.
    DisableToolbar();
    ApplyToolbarState(c.mask);
    for (std::size_t button = 0; button < MainToolbarCommands.size(); ++button)
      EXPECT_EQ(CommandAvailable(MainToolbarCommands[button]), c.available[button])
          << c.mask << " button " << button + 1;
    EXPECT_EQ(PrintAvailable != 0, c.available[0]);
    EXPECT_EQ(GraphAvailable != 0, c.available[4]);
  }
}

TEST_F(LayoutTest, ApplyingTheStateSizesTheWindowAndClosesNotesAndCalculations) {
  SampleTopic& window = topic();
  Form<Theory>();
  Form<CalcForm>();
  SavedWidth = 0;
  ApplyToolbarState(7);
  // The saved size is in twips, 15 to the pixel: 10875 / 15 = 725 and 8055 / 15 = 537, the window
  // size expected below.
  EXPECT_EQ(SavedWidth, 10875);
  EXPECT_EQ(SavedHeight, 8055);
  EXPECT_EQ(window.size(), QSize(725, 537));
  EXPECT_EQ(WindowRegistry::instance().find<Theory>(), nullptr);
  EXPECT_EQ(WindowRegistry::instance().find<CalcForm>(), nullptr);
}

TEST_F(LayoutTest, SavingPacksTheFlagsAndClearsThePageTooltip) {
  SampleTopic& window = topic();
  // Saving clears the tooltip of the picture that OutputBox points at, so the pointer is set
  // first.
  OutputBox = &window.Picture1->picture();
  OutputBox->setToolTipText("old page");
  PrintAvailable = FlagTrue;
  CopyAvailable = TheoryAvailable = FlagFalse;
  CalcAvailable = 1;  // any non-zero value counts
  GraphAvailable = FlagTrue;
  SaveToolbarState(137);
  // The mask is 25; the two false flags leave bits 2 and 4 unset. ApplyToolbarState reads the same
  // bits back.
  EXPECT_EQ(ToolbarFlags[137], 1 + 8 + 16);
  EXPECT_EQ(OutputBox->toolTipText(), "");
  // 137 is the last index accepted; one past it and a negative one both throw.
  EXPECT_THROW(SaveToolbarState(138), StepFailed);
  EXPECT_THROW(SaveToolbarState(-1), StepFailed);
}

TEST_F(LayoutTest, ShowInputsShowsPairsUpToTheLastIndex) {
  SampleTopic& window = topic();
  for (int16_t last : {-1, 1, 3}) {
    // Set anew on each pass because ShowInputs resets it to 0. With -1 all four pairs stay hidden,
    // with 1 the pairs 0 and 1 show.
    LastInputIndex = last;
    ShowInputs(window, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(window.SelectButton(i).isHidden(), i > last) << last << " " << i;
      EXPECT_EQ(window.InputLabel(i).isHidden(), i > last) << last << " " << i;
    }
    EXPECT_EQ(LastInputIndex, 0);
  }
}

TEST_F(LayoutTest, ShowTriggersEnablesAndShowsByFlag) {
  SampleTopic& window = topic();
  ShowTriggers(window, true, false, true);
  EXPECT_TRUE(window.Trigger(0).isEnabled() && !window.Trigger(0).isHidden());
  EXPECT_TRUE(!window.Trigger(1).isEnabled() && window.Trigger(1).isHidden());
  EXPECT_TRUE(window.Trigger(2).isEnabled() && !window.Trigger(2).isHidden());
  // Showing the inputs always ends with LastInputIndex 0.
  LastInputIndex = 2;
  ShowInputs(window, 4);
  EXPECT_EQ(LastInputIndex, 0);
}

TEST_F(LayoutTest, NonTopicWindowsDisableTheToolbarWhenAlone) {
  topic();
  HelperWindowCount = 3;
  SetCommandAvailable(zv::CommandId::Print, true);
  EXPECT_FALSE(IsNonTopicForm());
  EXPECT_TRUE(CommandAvailable(zv::CommandId::Print));

  RegisterWindow<zvtest::NamedWindow>(QStringLiteral("GraphEditor"));
  CurrentForm = &Form<zvtest::NamedWindow>();  // "GraphEditor"
  // This query also acts: for a non-topic window it turns off the Print command enabled above, as
  // long as the open windows do not outnumber HelperWindowCount.
  EXPECT_TRUE(IsNonTopicForm());
  EXPECT_FALSE(CommandAvailable(zv::CommandId::Print));  // two windows, no more than HelperWindowCount 3

  // Toolbar state (and so layout) leaves a non-topic window alone.
  SetCommandAvailable(zv::CommandId::ScaleDown, false);
  // For a topic window the layout would make ScaleDown available, so its staying false shows that
  // no layout ran.
  ApplyToolbarState(15);
  EXPECT_FALSE(CommandAvailable(zv::CommandId::ScaleDown));
  ScaleY = 1.28f;
  DisableToolbar();
  EXPECT_FLOAT_EQ(ScaleY, 1.0f);
}

TEST_F(LayoutTest, SponsorWindowSitsBeyondTheTopLeftCorner) {
  FormWindow* sponsor = &Form<zvtest::NamedWindow>();
  SetSponsorWindowProvider([&] { return sponsor; });
  FitSponsorWindow();
  const QSize main = MainWindowSizeTwips();
  EXPECT_EQ(sponsor->pos(), QPoint(twipsToPixels(-60), twipsToPixels(-60)));
  EXPECT_EQ(sponsor->size(), QSize(twipsToPixels(main.width() - 100), twipsToPixels(main.height() - 1200)));
  // The lambda holds the local variable sponsor by reference, so the provider is replaced before
  // the test returns and that variable is gone.
  SetSponsorWindowProvider({});
}

}  // namespace
