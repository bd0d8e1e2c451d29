// A window that is no topic window, driven by name as the learner drives it: every verb of the
// WindowTest fixture on the test window's controls, the errors for names and values that are
// not there, the answered dialogs, and what the PageWindow base and the registration give.
#include <QCoreApplication>

#include "framework/ControlsWindow.h"
#include "framework/NotesFile.h"
#include "framework/PageDrawing.h"
#include "framework/SampleTopic.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "framework/WindowRegistration.h"
#include "platform/ColourNumber.h"
#include "platform/StepFailure.h"
#include "support/CaseName.h"
#include "support/WindowTestSupport.h"

namespace {

using zvtest::ControlsWindow;

// Runs a sample window through a driver that finds controls by name, and checks what reaches the
// window's handlers by the list of events that they write. Later tests go on to the kinds under
// which windows are registered, a page window's fixed size and notes, and drawing on a page. Much
// of the state is global, such as the output surface, origin, scale, zoom and current form, so
// tests set the values they rely on first. Those on drawing use odd values on purpose, to tell a
// restored value from a default one.
class PageWindowTest : public zv::test::WindowTest<ControlsWindow> {
 protected:
  // Empties the event list once the window is up, so that a test's expected list starts with its
  // own first action.
  ControlsWindow& window() {
    ControlsWindow& w = show();
    w.events.clear();
    return w;
  }
};

TEST_F(PageWindowTest, ClicksChoicesAndTextReachTheHandlersAsTheMouseAndKeysDo) {
  ControlsWindow& w = window();
  EXPECT_TRUE(click("Check1"));
  EXPECT_TRUE(w.Check1->isChecked());
  EXPECT_TRUE(choose("List1", 2));
  EXPECT_TRUE(choose("Combo1", 1));
  EXPECT_TRUE(setText("Text1", "a\tb"));
  // Takes a start and a length: from character 1, two characters, which are the tab and the b.
  EXPECT_TRUE(select("Text1", 1, 2));
  EXPECT_EQ(w.Text1->selectedText(), "\tb");
  EXPECT_EQ(w.events,
            QStringList({"Check1 1", "List1 Blue", "Combo1 Pie", "Text1 a\tb", "Text1 selected 1,2"}));
  // The label shows the latest event, so it also tells that the selection was the last thing to
  // reach a handler.
  EXPECT_EQ(controlText("Label1"), "Text1 selected 1,2");
  EXPECT_EQ(controlText("Combo1"), "Pie");
  EXPECT_EQ(controlText("List1"), "Blue");

  // A zero-length selection puts the caret there.
  EXPECT_TRUE(select("Text1", 3, 0));
  EXPECT_FALSE(w.Text1->hasSelectedText());
  EXPECT_EQ(w.Text1->cursorPosition(), 3);
}

TEST_F(PageWindowTest, SliderAndUpDownChangeOnceAsTheirPointerAndHalvesDo) {
  ControlsWindow& w = window();
  EXPECT_TRUE(slide("Slider1", 7));
  EXPECT_TRUE(slide("Slider1", 7));  // no move, no change
  w.Slider1->setTracking(false);     // a slider that reports on release changes once as well
  EXPECT_TRUE(slide("Slider1", 3));
  // One click gives two events in a fixed order, first the new value and then the direction. At
  // the lower end just the direction is left, which is why the expected list ends with "down"
  // twice.
  EXPECT_TRUE(spin("UpDown1", true));
  EXPECT_TRUE(spin("UpDown1", false));
  EXPECT_TRUE(spin("UpDown1", false));  // at Min: no change, the click is still raised
  EXPECT_EQ(w.events, QStringList({"Slider1 7", "Slider1 3", "UpDown1 1", "UpDown1 up", "UpDown1 0",
                                   "UpDown1 down", "UpDown1 down"}));
}

TEST_F(PageWindowTest, DroppedControlArrivesAtThePointInPicture1sUnits) {
  ControlsWindow& w = window();
  // Set to null so that the check at the end can tell a surface put back from one left on the
  // picture that was drawn on.
  zv::OutputBox = nullptr;
  EXPECT_TRUE(drop("Picture2", 30, 40));
  EXPECT_EQ(w.events, QStringList({"drop Picture2 30,40"}));
  // Keeps the last matching text in the picture's log; a null pointer after the loop means that
  // the drop handler drew nothing, and the test stops there.
  const zv::DrawCall* mark = nullptr;
  for (const zv::DrawCall& c : w.Picture1->picture().log())
    if (c.kind == zv::DrawKind::Text && c.text == "dropped") mark = &c;
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->x, 30);
  EXPECT_FLOAT_EQ(mark->y, 40);
  EXPECT_EQ(zv::OutputBox, nullptr);  // drawn outside a redraw: the output surface is put back
}

TEST_F(PageWindowTest, TypingIntoAControlGoesThroughTheInputWindow) {
  ControlsWindow& w = window();
  messageBoxes();
  // The letter is refused by the key filter with a word, and the value with it on OK (it was
  // taken as 2.5 without the letter).
  EXPECT_TRUE(typeInto("ValueButton", "2x.5"));
  EXPECT_TRUE(w.events.isEmpty());
  // One message for the refused letter and one for the refused value; the event list above stays
  // empty because no value was handed over.
  ASSERT_EQ(messageBoxes().calls().size(), 2u);
  EXPECT_EQ(messageBoxes().calls()[0].title, "Input range limited.");
  EXPECT_EQ(messageBoxes().calls()[1].title, "Input range limited.");
  // Clears the two messages so that the empty list checked below speaks for the second typing
  // alone.
  messageBoxes().clear();
  EXPECT_TRUE(typeInto("ValueButton", "2.5"));
  EXPECT_EQ(w.events, QStringList({"value 2.5"}));
  EXPECT_TRUE(messageBoxes().calls().empty());
  // The input window must be gone after OK, or the search further down could find this old one
  // instead of the one that the next click opens.
  EXPECT_EQ(zv::WindowRegistry::instance().find<zv::InputForm>(), nullptr);
  // The input window's own controls, by WINDOW.NAME.
  EXPECT_TRUE(click("ValueButton"));
  auto* form = zv::WindowRegistry::instance().find<zv::InputForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Digits(7).text(), "7");
  EXPECT_TRUE(click("InputForm.Digits(7)"));
  EXPECT_TRUE(click("InputForm.OK"));
  // Looks at the last event because "value 2.5" from the typing before is still in the list.
  EXPECT_EQ(w.events.last(), "value 7");
}

TEST_F(PageWindowTest, DialogsAreAnsweredThroughTheSeams) {
  ControlsWindow& w = window();
  // Answers are set before the click, since the dialogs ask for them while the click is still
  // being handled.
  answerInput("Bob");
  messageBoxes().queueAnswer(zv::MbResultNo);
  EXPECT_TRUE(click("RunButton"));
  answerInput("");  // Cancel
  EXPECT_TRUE(click("RunButton"));
  answerFile("/tmp/sums.txt");
  EXPECT_TRUE(click("OpenButton"));
  answerFile("");
  EXPECT_TRUE(click("OpenButton"));
  // One No was queued and two questions were asked: the first run uses it up, and the second, with
  // nothing queued, is answered yes.
  EXPECT_EQ(w.events,
            QStringList({"run Bob no", "run <cancelled> yes", "open /tmp/sums.txt", "open <cancelled>"}));
  ASSERT_EQ(inputCalls.size(), 2u);
  EXPECT_EQ(inputCalls[0].prompt, "Your name?");
  EXPECT_EQ(inputCalls[0].title, "Name");
  EXPECT_EQ(inputCalls[0].defaultText, "Ann");
  ASSERT_EQ(messageBoxes().calls().size(), 2u);
  EXPECT_EQ(messageBoxes().calls()[0].text, "Again?");
}

// One refused action and the exact line that it must give back. The action takes the driver as an
// argument, so the table can be built before any driver exists.
struct WrongCase {
  const char* name;
  std::function<QString(zv::ControlDriver&)> act;
  const char* error;
};

TEST_F(PageWindowTest, NamesItemsAndValuesThatAreNotThereAreRefusedWithOneLine) {
  ControlsWindow& w = window();
  // Items count from 0, so in a list of three the number 3 is the first one refused. The slider's
  // range includes both ends, 0 and 10, which makes 11 the nearest value outside it.
  const std::vector<WrongCase> cases = {
      {"UnknownControl", [](zv::ControlDriver& d) { return d.click("Nothing"); },
       "no control \"Nothing\" in ControlsWindow"},
      {"UnknownWindow", [](zv::ControlDriver& d) { return d.click("Nowhere.OK"); }, "no window \"Nowhere\""},
      {"ItemPastTheEnd", [](zv::ControlDriver& d) { return d.choose("List1", 3); },
       "no item 3 in \"List1\" (it has 3)"},
      {"NegativeItem", [](zv::ControlDriver& d) { return d.choose("Combo1", -1); },
       "no item -1 in \"Combo1\" (it has 2)"},
      {"ValueAboveTheSlider", [](zv::ControlDriver& d) { return d.slide("Slider1", 11); },
       "value 11 is outside \"Slider1\" (0 to 10)"},
      {"TextForASlider", [](zv::ControlDriver& d) { return d.setText("Slider1", "5"); },
       "control \"Slider1\" holds no text"},
      {"SelectionPastTheText", [](zv::ControlDriver& d) { return d.select("Text1", 0, 1); },
       "no characters 0 to 1 in \"Text1\" (it holds 0)"},
      {"SpinAList", [](zv::ControlDriver& d) { return d.spin("List1", true); },
       "control \"List1\" is no up-down control"},
      {"HiddenButton", [](zv::ControlDriver& d) { return d.click("HiddenButton"); },
       "control \"HiddenButton\" is hidden"},
      {"TypeIntoAButtonWithoutInput", [](zv::ControlDriver& d) { return d.typeInto("Check1", "1"); },
       "control \"Check1\" opened no input window"},
  };
  for (const WrongCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::ControlDriver d = driver();
    EXPECT_EQ(c.act(d), QString::fromUtf8(c.error));
  }
  // Reading a text returns the text itself, so the refusal comes through a pointer, beside an
  // empty result.
  QString error;
  EXPECT_EQ(driver().text("Slider1", &error), "");
  EXPECT_EQ(error, "control \"Slider1\" holds no text");
  // Nothing reached a handler but the check box's own click.
  EXPECT_EQ(w.events, QStringList({"Check1 1"}));
}

TEST_F(PageWindowTest, ControlLinesListTheVisibleControlsShowingTextInOrder) {
  ControlsWindow& w = window();
  // Hides a control that does show text, to prove that visibility counts. List1 and Text1 are
  // empty but still listed, while the slider and the up-down control, which hold no text, are not.
  w.Combo1->hide();
  QStringList lines;
  for (const zv::ControlLine& line : driver().lines()) lines << line.name + "=" + line.text;
  EXPECT_EQ(lines, QStringList({"List1=", "Text1=", "Check1=Keep open", "ValueButton=Value", "ValueLabel=",
                                "RunButton=Run", "OpenButton=Open", "PrintButton=Print", "Label1=Ready"}));
}

TEST_F(PageWindowTest, IsNoTopicWindowByItsRegistrationAndDisablesTheToolbar) {
  ControlsWindow& w = window();
  EXPECT_EQ(zv::RegisteredKind("ControlsWindow"), zv::WindowKind::NotTopic);
  // This form of registration takes the window's type and enters it as a topic; a name that was
  // never registered gives no kind at all, as the check on "Fractions" shows.
  zv::RegisterWindow<zvtest::SampleTopic>(QStringLiteral("SampleTopic"));
  EXPECT_EQ(zv::RegisteredKind("SampleTopic"), zv::WindowKind::Topic);
  EXPECT_EQ(zv::RegisteredKind("Fractions"), std::nullopt);

  // Switched on beforehand, so that finding it off afterwards is the work of the activation; the
  // scale is likewise moved away from 1 first.
  zv::SetCommandAvailable(zv::CommandId::Print, true);
  zv::ScaleY = 1.28f;
  w.Form_Activate();
  for (const zv::CommandId command : zv::MainToolbarCommands) EXPECT_FALSE(zv::CommandAvailable(command));
  EXPECT_FLOAT_EQ(zv::ScaleY, 1.0f);

  zv::CurrentForm = &w;
  EXPECT_TRUE(zv::IsNonTopicForm());
  // The same window under a name registered as a topic window counts as one.
  zv::RegisterWindow(QStringLiteral("ControlsWindow"), zv::WindowKind::Topic, [] { return nullptr; });
  EXPECT_FALSE(zv::IsNonTopicForm());
}

// Its name and its caption differ on purpose: the name picks the notes file, the caption appears
// on the notes window. It counts its resize calls and makes fillNotes callable from the test.
class CountingWindow : public zv::PageWindow {
 public:
  CountingWindow() : PageWindow(QStringLiteral("Fractions"), QStringLiteral("Counting")) {}
  void Form_Resize() override { ++resizes; }
  using PageWindow::fillNotes;
  int resizes = 0;
};

TEST_F(PageWindowTest, FixedSizeRunsNoResizeAndNotesComeFromTheWindowsNotesFile) {
  CountingWindow& w = zv::Form<CountingWindow>();
  // The size is fixed before the window is shown, so the resize that comes with showing falls
  // under it too.
  w.fixSizeTwips(6000, 4500);
  w.showWindow();
  // Lets waiting events be delivered first; without this a count of 0 could just mean that the
  // resize had not arrived yet.
  QCoreApplication::processEvents();
  EXPECT_EQ(w.resizes, 0);
  EXPECT_EQ(w.widthTwips(), 6000);
  EXPECT_EQ(w.heightTwips(), 4500);
  EXPECT_EQ(w.frame()->minimumSize(), w.frame()->maximumSize());

  // The notes of a window named "Fractions" are that notes file's blocks.
  const std::optional<zv::NotesBlock> block = zv::readNotes("Fractions", 1);
  // Both parts matter: the block must exist before it is looked into, and two paragraphs are read
  // by index below.
  ASSERT_TRUE(block && block->paragraphs.size() >= 2);
  // A leftover from an earlier topic. If the block has fewer than four paragraphs, filling must
  // empty this field rather than leave it.
  zv::TheoryText4 = "stale";
  w.fillNotes(1);
  EXPECT_EQ(zv::TheoryText1, block->paragraphs[0]);
  EXPECT_EQ(zv::TheoryText2, block->paragraphs[1]);
  EXPECT_EQ(zv::TheoryText4, block->paragraphs.size() > 3 ? block->paragraphs[3] : QString());
  EXPECT_EQ(zv::Form<zv::Theory>().caption(), "Counting");
}

TEST_F(PageWindowTest, DrawingOutsideARedrawPutsEveryPieceOfDrawingStateBack) {
  ControlsWindow& w = window();
  zv::Picture other;
  zv::Picture& page = w.Picture1->picture();
  zv::OutputBox = &other;
  // Values unlike both the defaults and those given to the drawing below, so a reset to defaults
  // cannot pass for a true return to the earlier state.
  zv::OriginX = 5;
  zv::ScaleY = 2.0f;
  page.setForeColor(Qt::red);
  page.setFontSize(12);
  page.setCurrentX(7);
  int16_t originSeen = 0;
  float scaleSeen = 0;
  // The frame of 30 and 1.28 holds just while the function runs; it is copied out from inside
  // because it is gone again afterwards.
  zv::drawOnPage(w, page, {30, 1.28f}, [&] {
    originSeen = zv::OriginX;
    scaleSeen = zv::ScaleY;
    zv::OutputBox->setForeColor(Qt::blue);
    zv::OutputBox->setFontSize(20);
    zv::OutputBox->setFontBold(true);
    zv::OutputBox->setDrawMode(zv::kNotXorPen);
    zv::OutputBox->printLine(QStringLiteral("partial"));
    zv::OutputBox->setDrawWidth(0);
    // Placed after the colour, font and pen changes, so that a failure in mid-drawing has
    // something to undo. The text before it stays on the page and the one after it is missing.
    zv::OutputBox->setDrawStyle(99);  // fails: the rest is left out
    zv::OutputBox->printLine(QStringLiteral("never"));
  });
  EXPECT_EQ(originSeen, 30);
  EXPECT_FLOAT_EQ(scaleSeen, 1.28f);
  EXPECT_EQ(page.texts(), QStringList({"main page", "partial"}));
  EXPECT_TRUE(zv::CurrentForm.is(&w));
  EXPECT_EQ(zv::OutputBox, &other);
  EXPECT_EQ(zv::OriginX, 5);
  EXPECT_FLOAT_EQ(zv::ScaleY, 2.0f);
  // The page's own settings return to what they were just before the call, such as red and size
  // 12, not to what a new picture would have.
  EXPECT_EQ(page.foreColor(), QColor(Qt::red));
  EXPECT_EQ(page.fontSize(), 12);
  EXPECT_FALSE(page.fontBold());
  EXPECT_EQ(page.drawMode(), zv::kCopyPen);
  EXPECT_EQ(page.drawWidth(), 1);
  EXPECT_FLOAT_EQ(page.currentX(), 7);
}

// A redraw, however its draw ended and on whichever picture, leaves OutputBox on the page in
// its resting frame, and a zoom held at 0 is given back.
TEST_F(PageWindowTest, ARedrawPutsTheRestingStateBackHoweverItsDrawEnded) {
  ControlsWindow& w = window();
  zv::Picture& page = w.Picture1->picture();
  // Pairs each way of ending with each zoom mode, and gives the zoom expected during the drawing
  // and after it. With AtZero the zoom is 0 meanwhile and 2 afterwards, not the 2.4 that was set
  // before.
  struct Case {
    const char* name;
    bool fails;
    zv::RedrawZoom zoom;
    float zoomSeen, zoomAfter;
  };
  const Case cases[] = {{"Completes", false, zv::RedrawZoom::AsSet, 2.4f, 2.4f},
                        {"Fails", true, zv::RedrawZoom::AsSet, 2.4f, 2.4f},
                        {"CompletesAtZoomZero", false, zv::RedrawZoom::AtZero, 0.0f, 2.0f},
                        {"FailsAtZoomZero", true, zv::RedrawZoom::AtZero, 0.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zv::Picture other;
    zv::OutputBox = nullptr;
    zv::OriginX = 5;
    zv::ScaleY = 2.0f;
    zv::Zoom = 2.4f;
    int16_t originSeen = 0;
    // Starts at -1 so that a drawing that never ran cannot be mistaken for one that saw a zoom of
    // 0.
    float scaleSeen = 0, zoomSeen = -1;
    const bool completed = zv::redrawPage(
        page, {30, 1.28f},
        [&] {
          originSeen = zv::OriginX;
          scaleSeen = zv::ScaleY;
          zoomSeen = zv::Zoom;
          EXPECT_EQ(zv::OutputBox, &page);
          // Moves the output to another picture in mid-drawing, with an origin and scale of its
          // own, and never moves it back. Both texts land there, and the redraw has to find its
          // way back to the page by itself.
          zv::drawOn(other, {7, 3.0f});
          zv::OutputBox->printLine(QStringLiteral("calculation"));
          // Leaves the drawing at once, so "end" is not printed; the redraw catches the failure
          // and reports it as a false result.
          if (c.fails) zv::failStep(zv::RunError::Overflow);
          zv::OutputBox->printLine(QStringLiteral("end"));
        },
        c.zoom);
    EXPECT_EQ(completed, !c.fails);
    EXPECT_EQ(originSeen, 30);
    EXPECT_FLOAT_EQ(scaleSeen, 1.28f);
    EXPECT_FLOAT_EQ(zoomSeen, c.zoomSeen);
    EXPECT_EQ(other.texts(), c.fails ? QStringList{"calculation"} : QStringList({"calculation", "end"}));
    EXPECT_EQ(zv::OutputBox, &page);
    // Unlike drawing outside a redraw, this does not bring back the earlier 5 and 2.0: the origin
    // goes to 0, and the scale stays at the 1.28 that the redraw was given.
    EXPECT_EQ(zv::OriginX, 0);
    EXPECT_FLOAT_EQ(zv::ScaleY, 1.28f);
    EXPECT_FLOAT_EQ(zv::Zoom, c.zoomAfter);
  }
}

}  // namespace
