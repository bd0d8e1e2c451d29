/*
 * Builds a topic window's controls and runs its page from set-up through drawing to typed input.
 * Proc_1 restores defaults, sets up the sub-topic from its table row, stores and applies the
 * toolbar mask and ends in results, which draws the page. A resize or a typed value goes to
 * results without a new set-up, so the stored values persist. CurrentForm, OutputBox and the
 * availability flags are shared with other code, so they have to refer to this window before the
 * shared helpers use them.
 */
#include "framework/TopicWindow.h"

#include "framework/InputLimits.h"
#include "framework/ValueTypeKeys.h"

#include <QGuiApplication>
#include <cmath>
#include <optional>

#include "framework/CalcForm.h"
#include "framework/FontGrowth.h"
#include "framework/InputHooks.h"
#include "framework/InputPair.h"
#include "framework/InputPanelFit.h"
#include "framework/PageAccessible.h"
#include "framework/PageDrawing.h"
#include "framework/PageReading.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextEntry.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "platform/ChartControl.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowFonts.h"

namespace zv {

namespace {

// Design layout, twips.
constexpr int ClientWidth = 10785, ClientHeight = 7560;
constexpr int PageLeft = 120, PageTop = 120, PageWidth = 10575, PageHeight = 6135;
// The page ends at 120 + 6135 = 6255, which leaves 105 twips above the panel; the panel's foot at
// 7455 lies within the client height of 7560.
constexpr int PanelTop = 6360, PanelHeight = 1095;
constexpr int CalcWidth = 6255, CalcHeight = 5190;
constexpr int ControlWidth = 1455, ControlHeight = 375;
constexpr int InputLefts[] = {120, 1560, 3000, 4440};
// Triggers are placed from the right, 1440 twips apart. The last, at 6120, clears the fourth
// input, which ends at 4440 + 1455 = 5895.
constexpr int TriggerLefts[] = {9000, 7560, 6120};

}  // namespace

QFont TopicWindow::controlFont() { return Arial(9); }

// Counts nested set-ups and redraws of one window; the outermost clears ShowWorking for the
// windows that show their working in place.
class TopicWindow::RedrawScope {
 public:
  // Proc_1 holds one scope and the results it calls opens another, so the depth goes 1, 2, 1, 0
  // and ShowWorking is cleared only after the last drawing.
  explicit RedrawScope(TopicWindow& window) : window_(window) { ++window_.redrawDepth_; }
  ~RedrawScope() {
    if (--window_.redrawDepth_ == 0 && window_.ShowsWorkingInPlace()) ShowWorking = FlagFalse;
  }
  // A copy would lower the depth a second time for a single increment.
  RedrawScope(const RedrawScope&) = delete;
  RedrawScope& operator=(const RedrawScope&) = delete;

 private:
  TopicWindow& window_;
};

// Marks Proc_1 and a typed value as the learner's action. A caption written while one runs
// (SetUpSubTopic, a held value's label) is part of it and leaves the mark as it is.
class TopicWindow::LearnerAction {
 public:
  explicit LearnerAction(TopicWindow& window) : window_(window) {
    // A label change raised inside Proc_1 takes the depth from 1 to 2 and back, so learnerActing_
    // stays true until Proc_1 itself ends.
    if (window_.actionDepth_++ == 0) window_.learnerActing_ = true;
  }
  ~LearnerAction() {
    if (--window_.actionDepth_ == 0) window_.learnerActing_ = false;
  }
  LearnerAction(const LearnerAction&) = delete;
  LearnerAction& operator=(const LearnerAction&) = delete;

 private:
  TopicWindow& window_;
};

// Creates the page, calculation box and two panels. Inputs, triggers and chart come from the
// create methods, which use Picture1 or Panel3D1 as parent and so can run only after this.
TopicWindow::TopicWindow(const QString& name, const QString& caption, int16_t slot, QWidget* parent)
    : FormWindow(parent), TopicSlot(slot), slot_(slot) {
  // FormName and FillTheoryFromNotes are given this name to identify the window, so changing it
  // also changes which registration and notes are looked up.
  setObjectName(name);
  setCaption(caption);
  resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));

  const QRect page = twipsRect(PageLeft, PageTop, PageWidth, PageHeight);
  Picture1 = new PictureBox(this, page.size());
  Picture1->move(page.topLeft());
  connect(Picture1, &PictureBox::clicked, this, [this] { Picture1_Click(); });
  connect(Picture1, &PictureBox::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF position) {
            Picture1_MouseDown(button, shift, static_cast<float>(position.x()),
                               static_cast<float>(position.y()));
          });
  connect(Picture1, &PictureBox::dragDrop, this, [this](QWidget* source, QPointF position) {
    Picture1_DragDrop(source, static_cast<float>(position.x()), static_cast<float>(position.y()));
  });

  const QRect calc = twipsRect(0, 0, CalcWidth, CalcHeight);
  Calcbox = new PictureBox(this, calc.size());
  Calcbox->move(calc.topLeft());
  // Hidden, but its picture is still drawn on by beginCalcPage and read aloud for the chart.
  Calcbox->hide();

  const QRect panel = twipsRect(PageLeft, PanelTop, PageWidth, PanelHeight);
  Panel3D1 = new QFrame(this);
  Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel3D1->setGeometry(panel);

  SSPanel1 = new QLabel(this);
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1->setAlignment(Qt::AlignCenter);
  SSPanel1->setWordWrap(true);
  // QRect::right() is the last pixel inside the rectangle, so + 1 reaches the first one outside it
  // and 10 is the gap.
  SSPanel1->setGeometry(panel.right() + 1 + 10, panel.top(), twipsToPixels(CaptionPanelWidthTwips),
                        panel.height());

  // The names the controls are reached by (a chart is named where it is created).
  nameControls(
      {{Picture1, "Picture1"}, {Calcbox, "Calcbox"}, {Panel3D1, "Panel3D1"}, {SSPanel1, "SSPanel1"}});
  Trigger.setName(QStringLiteral("Trigger"));
  // The desktop's font size changed: the window in use is laid out and drawn again for it, another
  // as it is next activated.
  RefitOnFontChange(*this, [this, points = ControlPoints(controlFont().pointSizeF())]() mutable {
    // The lambda keeps the last size in points, so a notice that leaves the size unchanged causes
    // no redraw.
    const double now = ControlPoints(controlFont().pointSizeF());
    if (now == points) return;
    points = now;
    if (CurrentForm.peek() == this) Form_Resize();
  });
}

TopicWindow::~TopicWindow() = default;

// Read from the shared array at each call, so a new value in this window's entry counts from the
// next set-up or redraw.
int32_t TopicWindow::currentSubTopic() const { return checkedAt(SubTopic, TopicSlot); }

void TopicWindow::createInputs(int count) {
  // Each button above its label, in the input panel.
  std::vector<InputPairPlace> places;
  for (int i = 0; i < count; ++i) {
    // The table covers inputs 0 to 3; later ones go on at the same spacing, so input 4 starts at
    // 120 + 5760 = 5880.
    const int left = i < 4 ? InputLefts[i] : InputLefts[0] + 1440 * i;
    places.push_back({Panel3D1, left, 120, ControlWidth, left, 600, ControlWidth});
  }
  // Remembers where the new pairs begin, so that the loop below styles only those added by this
  // call.
  const std::size_t first = SelectButton.size();
  BuildInputPairs(
      SelectButton, InputLabel, places,
      [this](int index) { SelectButton_Click(static_cast<int16_t>(index)); },
      [this](int index) {
        LearnerAction action(*this);
        InputLabel_Change(static_cast<int16_t>(index));
      },
      ControlHeight);
  for (std::size_t i = first; i < SelectButton.size(); ++i) {
    SetControlFont(SelectButton(i), controlFont());
    CaptionLabel& label = InputLabel(i);
    SetControlFont(label, controlFont());
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
}

void TopicWindow::createTriggers(int count) {
  // Three is the limit because TriggerLefts has three places and ShowTriggers handles indexes 0 to
  // 2.
  for (int i = 0; i < count && i < 3; ++i) {
    auto* button = new QPushButton(Panel3D1);
    button->setGeometry(twipsRect(TriggerLefts[i], 600, ControlWidth, ControlHeight));
    SetControlFont(*button, controlFont());
    const auto index = static_cast<int16_t>(i);
    connect(button, &QPushButton::clicked, this, [this, index] { Trigger_Click(index); });
    Trigger.add(button);
  }
}

void TopicWindow::createChart() {
  // As a child of Picture1 the chart lies on the page and moves with it. It takes the page's size
  // once, here, and does not follow later changes by itself.
  MSChart1 = new ChartControl(Picture1);
  MSChart1->setObjectName(QStringLiteral("MSChart1"));
  // The chart reads what it shows, then the equation with its values as the calculation page
  // works it.
  ReadLinesAloud(MSChart1, [this] { return ChartLines(*MSChart1) + PageLines(Calcbox->picture()); });
  MSChart1->resize(Picture1->size());
  MSChart1->hide();
}

// --- Public operations ---

void TopicWindow::Proc_1() {
  LearnerAction action(*this);
  RedrawScope scope(*this);
  showWindow();
  CurrentForm = this;
  // From here on a failing statement is skipped.
  Step([this] { SetDefaults(); });
  // SaveToolbarState clears the tooltip of OutputBox, so this has to be the window's own page by
  // then.
  OutputBox = &Picture1->picture();
  // slot_ keeps the constructor's slot; putting it back makes currentSubTopic and the toolbar mask
  // use this window's entries.
  TopicSlot = slot_;
  // Leaves the tools in the shared flags. The next step packs them and the one after reads the
  // mask back, so the three must stay in this order.
  Step([this] { SetUpSubTopic(currentSubTopic()); });
  Step([this] { SaveToolbarState(TopicSlot); });
  // Sets the window's size: a change runs Form_Resize (layout and redraw) before going on.
  Step([this] { ApplyToolbarState(static_cast<int16_t>(checkedAt(ToolbarFlags, TopicSlot))); });
  // Needs the LastInputIndex left by SetUpSubTopic and resets it to 0. With four pairs and two
  // inputs it is 1: all four are hidden, then pairs 0 and 1 are shown.
  if (!SelectButton.empty()) Step([this] { ShowInputs(*this, static_cast<int16_t>(SelectButton.size())); });
  results();
}

// Draws the sub-topic from the values already stored, so a changed input has to be stored before
// the call.
void TopicWindow::results() {
  RedrawScope scope(*this);
  if (ClearsCalcboxFirst()) {
    OutputBox = &Calcbox->picture();
    Step([] { OutputBox->cls(); });
  }
  // Output goes back to the page, as clearing the calculation box above may have redirected it.
  OutputBox = &Picture1->picture();
  Step([] { OutputBox->cls(); });
  // Stays 0 when the sub-topic has no row or the lookup fails.
  int16_t origin = 0;
  Step([&] {
    if (const SubTopicRow* row = SubTopics().subTopic(currentSubTopic())) origin = row->origin;
  });
  // Captions that the page writes while drawing are never taken as typed entries.
  LockInputLabels();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);

  {
    // A new example takes new random values; the example shown drawn again takes the same ones.
    std::optional<RandomRecording> recording;
    std::optional<RandomReplay> replay;
    // Replaying needs a tape. The first drawing therefore records even when sameExampleDepth_ is
    // above zero.
    const bool newExample = sameExampleDepth_ == 0 || !exampleDrawn_;
    if (newExample)
      recording.emplace(exampleTape_);
    else
      replay.emplace(exampleTape_);
    exampleDrawn_ = true;
    // Saved and put back so that a nested call to results leaves the outer drawing's value as it
    // was.
    const bool outer = drawingNewExample_;
    drawingNewExample_ = newExample;
    redrawPage(Picture1->picture(), PageFrame{origin, DefaultScaleY()},
               [this] { WorkedExample(currentSubTopic()); });
    drawingNewExample_ = outer;
  }

  CurrentForm = this;
  QGuiApplication::restoreOverrideCursor();
  // The caption is read after drawing, so a heading set through setPageCaption while the page was
  // drawn is the one shown.
  if (!Panel3D1->isHidden()) {
    SSPanel1->setText(caption());
    SSPanel1->show();
    // The captions and values shown now, each whole at a larger desktop font.
    FitTopicToFont(*this);
  } else {
    SSPanel1->hide();
  }
  // InputLabel_Change returns at once while the labels are locked, so they are left locked
  // whatever the drawing did.
  LockInputLabels();
}

void TopicWindow::TheoryButton() {
  CurrentForm = this;
  Step([this] { Form<Theory>().setCaption(caption()); });
  // Emptied first, so that a sub-topic without notes or a failing FillTheory does not show the
  // texts of the previous one.
  TheoryText1.clear();
  TheoryText2.clear();
  TheoryText3.clear();
  TheoryText4.clear();
  Step([this] { FillTheory(currentSubTopic()); });
}

void TopicWindow::FillTheory(int32_t subTopic) { FillTheoryFromNotes(objectName(), subTopic); }

// --- Handlers ---

void TopicWindow::Form_Load() {
  // Taken before Proc_1 can change the caption. setPageCaption builds on this title, so a new
  // heading replaces the last one instead of being added to it.
  TopicTitle = caption();
  // Set-up writes the input labels, and the lock keeps InputLabel_Change from taking those
  // captions as entries.
  LockInputLabels();
  // Proc_1 restores the table's defaults afterwards, so a default wins over a start value for the
  // same member.
  Step([this] { StartValues(); });
  Proc_1();
}

void TopicWindow::Form_Activate() {
  NumberMode = 0;
  CurrentForm = this;
  // Applies the stored mask without running set-up, so typed values survive a switch between
  // windows.
  Step([this] { ApplyToolbarState(static_cast<int16_t>(checkedAt(ToolbarFlags, TopicSlot))); });
  FitTopicToFont(*this);
}

void TopicWindow::Form_Resize() {
  CurrentForm = this;
  // Layout sets the page's size, scale and magnification, which the drawing below relies on.
  Step([this] { LayoutTopicForm(*this); });
  // Has to live until results returns, so that the redrawn page repeats its random values instead
  // of showing a new example.
  SameExample example(*this);
  results();
}

void TopicWindow::Form_QueryUnload(bool& cancel) {
  cancel = false;
  DisableToolbarIfLast();
}

void TopicWindow::Picture1_Click() {
  // Each window is hidden in a step of its own, so a failure with the notes does not keep the
  // calculations open.
  Step([] { Form<Theory>().hideWindow(); });
  Step([] { Form<CalcForm>().hideWindow(); });
}

void TopicWindow::SelectButton_Click(int16_t index) {
  CurrentForm = this;
  OutputBox = &Picture1->picture();
  CaptionLabel* label = nullptr;
  // An index without a label fails inside the step and leaves label null, which is what
  // OpenInputFor then receives.
  Step([&] { label = &InputLabel(index); });
  OpenInputFor(label, PutAway::CalcAndNotes, [&] {
    QString key;
    Step([&] {
      key = InputTypeFor(currentSubTopic(), index);
      if (!key.isEmpty() && SubTopics().keys == KeyPassing::ThroughInputType) InputType = key;
    });
    // Without a key of its own the input opens with whatever the shared InputType already holds.
    Step([&] { OpenInputForm(key.isEmpty() ? InputType : key, index); });
  });
}

void TopicWindow::InputLabel_Change(int16_t index) {
  if (InputLabelsLocked()) return;
  // From here on a failing statement is skipped.
  {
    // One "Input range limited." message at most for the typed value.
    HeldValueReport report;
    // Stays NaN when reading fails. TakeInput still runs, because a text input checks the typed
    // text itself and does not use this number.
    double value = std::nan("");
    // Cleared for each entry; TakeInput sets it when typed text is not accepted and the page is to
    // stay as it is.
    entryKeepsPage_ = false;
    Step([&] { value = ReadInputValue(InputValueText()); });
    Step([&] { TakeInput(currentSubTopic(), index, value); });
  }
  if (entryKeepsPage_) return;
  // Runs after a refused number too. No SameExample is opened here, so outside one the redraw
  // records new random values.
  results();
}

void TopicWindow::Trigger_Click(int16_t) { ShowEquationEditor(); }

// --- The sub-topic table ---

const SubTopicTable& TopicWindow::SubTopics() const {
  // Returned by reference, so the empty table has to outlive the call.
  static const SubTopicTable none;
  return none;
}

void TopicWindow::SetDefaults() { restoreDefaults(SubTopics()); }

void TopicWindow::restoreDefaults(const SubTopicTable& table) {
  const auto restore = [this](const SubTopicRow& row) {
    for (const InputRow& input : row.inputs) {
      if (input.value.holdsText())
        input.value.assignText(*this, QString::fromLatin1(input.defaultValue.text));
      else
        input.value.assign(*this, input.defaultValue.number);
    }
  };
  // If rows 1 and 2 share a member with defaults 5 and 8 and sub-topic 1 is current, this loop
  // leaves 8 and the final restore puts back 5.
  if (table.defaults == DefaultsScope::EverySubTopic)
    for (const SubTopicRow& row : table.subTopics) restore(row);
  // The current sub-topic's own defaults win over another row's default for a shared member.
  if (const SubTopicRow* row = table.subTopic(currentSubTopic())) restore(*row);
}

void TopicWindow::SetUpSubTopic(int32_t subTopic) {
  const SubTopicRow* row = SubTopics().subTopic(subTopic);
  // Without a row the flags, triggers, inputs and panel all stay as they were.
  if (row == nullptr) return;
  const auto flag = [row](ToolbarTool tool) { return (row->tools & tool) != 0 ? FlagTrue : FlagFalse; };
  PrintAvailable = flag(ToolPrint);
  CopyAvailable = flag(ToolCopy);
  TheoryAvailable = flag(ToolNotes);
  CalcAvailable = flag(ToolCalculations);
  GraphAvailable = flag(ToolGraph);
  if (!Trigger.empty()) {
    // A row with two trigger captions gives true, true, false, so the third button is disabled and
    // hidden.
    const auto shown = [row](int i) { return i < row->triggers.size(); };
    ShowTriggers(*this, shown(0), shown(1), shown(2));
    for (int16_t i = 0; i < row->triggers.size(); ++i) setTriggerCaption(i, row->triggers[i]);
  }
  for (int16_t i = 0; i < static_cast<int16_t>(row->inputs.size()); ++i) {
    const InputRow& input = row->inputs[static_cast<std::size_t>(i)];
    QString text;
    // If the value cannot be turned into text, the label is written empty and the remaining inputs
    // are still set up.
    Step([&] { text = input.labelText(*this); });
    setInputPair(i, input.caption, text);
  }
  LastInputIndex = static_cast<int16_t>(static_cast<int>(row->inputs.size()) - 1);  // -1: none
  const bool noPanel = row->panel == InputPanel::None;
  // isHidden reports the panel's own setting, whereas isVisible would also be false while the
  // window is not shown. LayoutTopicForm and results test the same setting to choose their layout.
  if (Panel3D1->isHidden() != noPanel) Panel3D1->setHidden(noPanel);
}

bool TopicWindow::takesWholeNumbers(int16_t index) const {
  const InputRow* input = SubTopics().input(currentSubTopic(), index);
  return input != nullptr && input->value.holdsWholeNumbers();
}

// An input without a row accepts negatives. One limited to its magnitude does not, as TakeInput
// would store -5 as 5.
bool TopicWindow::takesNegatives(int16_t index) const {
  const InputRow* input = SubTopics().input(currentSubTopic(), index);
  return input == nullptr || !input->limit.magnitude;
}

QString TopicWindow::InputTypeFor(int32_t subTopic, int16_t index) const {
  const InputRow* input = SubTopics().input(subTopic, index);
  return input ? input->key : QString();
}

// Stores a typed value in the member its table row names, then applies the row's limits. Without a
// row nothing changes.
void TopicWindow::TakeInput(int32_t subTopic, int16_t index, double value) {
  const InputRow* input = SubTopics().input(subTopic, index);
  if (input == nullptr) return;
  const InputLimit& limit = input->limit;
  // A bound taken from another member is read at the moment of limiting: if that member holds 12
  // and the offset is -1, the bound is 11.
  const auto clamp = [&] {
    for (const InputClamp& c : limit.clamps)
      input->value.limit(*this, c.boundOf ? c.boundOf->read(*this) + c.offset : c.bound.value_or(0.0),
                         c.mode);
  };
  if (input->value.holdsText()) {
    const TextEntry entry = CheckTypedText(input->key, InputValueText(), limit.magnitude);
    if (entry.text) {
      input->value.assignText(*this, *entry.text);
      clamp();
    }
    entryKeepsPage_ = !entry.text && entry.keepsPage;
    // Puts the value still held back in the label in place of what was typed.
    if (entry.showHeld) ShowInLabel(InputLabel(index), input->labelText(*this));
    return;
  }
  // Fixed bounds are tested before storing, so a refused value leaves the member untouched. A
  // clamp without a fixed bound is skipped here and applied only after storing.
  for (const InputClamp& c : limit.clamps)
    if (c.bound && RefusedOutside(value, *c.bound, c.mode, c.boundText, input->labelText(*this))) return;
  if (!input->value.store(*this, limit.magnitude ? std::fabs(value) : value, limit.keepOld)) return;
  clamp();
}

// --- Helpers ---

void TopicWindow::setPageCaption(const QString& heading) {
  setCaption(TopicTitle + QStringLiteral(":   ") + heading);
}

void TopicWindow::setInputPair(int16_t index, const QString& buttonCaption, const QString& valueText) {
  // Button and label are separate steps, so a failure on one does not stop the other from being
  // written.
  Step([&] { SelectButton(index).setText(buttonCaption); });
  Step([&] { InputLabel(index).setCaption(valueText); });
}

void TopicWindow::setTriggerCaption(int16_t index, const QString& caption) {
  Step([&] { Trigger(index).setText(caption); });
}

void TopicWindow::beginCalcPage() {
  drawOn(Calcbox->picture(), PageFrame{0, 1.0f});
  // Works on the window in CurrentForm and starts from the base height last set. With a base of
  // 200 the box is 449 by 200 pixels at zoom 0 and 641 by 400 when zoomed.
  SizeCalcbox();
}

// One overload for each member type, since a double reference cannot bind to an integer member.
bool TopicWindow::StoreInput(double& target, double value) { return StoreInputValue(target, value); }
bool TopicWindow::StoreInput(int16_t& target, double value) { return StoreInputValue(target, value); }
bool TopicWindow::StoreInput(int32_t& target, double value) { return StoreInputValue(target, value); }
bool TopicWindow::StoreInputOrKeep(double& target, double value) {
  return StoreInputValueOrKeep(target, value);
}
bool TopicWindow::StoreInputOrKeep(int16_t& target, double value) {
  return StoreInputValueOrKeep(target, value);
}
bool TopicWindow::StoreInputOrKeep(int32_t& target, double value) {
  return StoreInputValueOrKeep(target, value);
}

}  // namespace zv
