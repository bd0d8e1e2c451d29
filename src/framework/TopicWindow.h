#pragma once
// The base of every topic window. It carries the controls the framework reaches by name and
// the whole set-up / redraw / input / notes sequence. A concrete window supplies its slot and
// title, its values, its sub-topic table (SubTopicTable.h: per sub-topic the toolbar tools,
// the extra buttons' captions and the input pairs), its pages through WorkedExample and its
// notes; any special store of a typed value overrides TakeInput.
//
// How a page is written: compute, then draw. The values the page shows are computed first; a
// value that can fail (a division, an overflow) is computed through Derive (StepFailure.h),
// and the lines that use it are left out when it fails. Then the page calls the drawing and
// text primitives plainly: they skip a failing statement themselves, so they are never wrapped
// in Step. Texts use the page vocabulary: ValueText and MoneyText for numbers, Bold/Regular,
// the signs of Charset.h, ExampleColumn for the grey example column, BoxKind for boxes.
//
// A window's members are discarded when it closes (reopening starts from the defaults).
// Values that a window must keep across closing belong in state outside the window object
// (a namespace-level variable of the window's own file).
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

#include "framework/InputPair.h"
#include "framework/PictureBox.h"
#include "platform/CaptionLabel.h"
#include "platform/FormWindow.h"
#include "platform/Random.h"

namespace zv {

class ChartControl;
struct SubTopicTable;

class TopicWindow : public FormWindow {
  Q_OBJECT

 public:
  // name: the window's name (its notes file, what it is registered under); caption: its title
  // in capitals, which becomes TopicTitle; slot: its constant TopicSlot.
  TopicWindow(const QString& name, const QString& caption, int16_t slot, QWidget* parent = nullptr);
  ~TopicWindow() override;

  // Public operations, called by name.
  virtual void Proc_1();
  virtual void results();
  virtual void TheoryButton();

  // While it lives, the window's page is drawn again as the example shown, not as a new one: a
  // layout, a scale step, a print or a copy redraws within one (Form_Resize, the toolbar).
  class SameExample {
   public:
    explicit SameExample(TopicWindow& window) : window_(window) { ++window_.sameExampleDepth_; }
    ~SameExample() { --window_.sameExampleDepth_; }
    SameExample(const SameExample&) = delete;
    SameExample& operator=(const SameExample&) = delete;

   private:
    TopicWindow& window_;
  };

  // Standard handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(bool& cancel) override;
  // Its page is laid out for the size code gave it and shown magnified to fill its window.
  bool showsLayoutMagnified() const override { return true; }
  virtual void Picture1_Click();
  // A press on the page, at (x, y) in the picture's scale units. Does nothing by default.
  virtual void Picture1_MouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, float /*x*/,
                                  float /*y*/) {}
  // A control dropped on the page, at (x, y) in the picture's scale units. Does nothing by default.
  virtual void Picture1_DragDrop(QWidget* /*source*/, float /*x*/, float /*y*/) {}
  virtual void SelectButton_Click(int16_t index);
  virtual void InputLabel_Change(int16_t index);
  // Standard form: shows the equation editor; windows with other actions override it.
  virtual void Trigger_Click(int16_t index);

  // Controls reached by name. The arrays are empty and MSChart1 null where a window has none.
  PictureBox* Picture1 = nullptr;
  PictureBox* Calcbox = nullptr;
  QFrame* Panel3D1 = nullptr;
  QLabel* SSPanel1 = nullptr;
  ControlArray<QPushButton> SelectButton;
  ControlArray<CaptionLabel> InputLabel;
  ControlArray<QPushButton> Trigger;
  ChartControl* MSChart1 = nullptr;

  int16_t TopicSlot;
  QString TopicTitle;

  // SubTopic(TopicSlot); fails (error 9) for a slot outside 0 to 137.
  int32_t currentSubTopic() const;
  // Whether input pair index of the current sub-topic stores whole numbers (an integer member
  // of the table), so that the input window shows a typed 9.5 as the 10 it becomes.
  bool takesWholeNumbers(int16_t index) const;
  // Whether input pair index of the current sub-topic can be negative (its limit does not hold it
  // to a magnitude); the input window refuses a negative value with its message where it cannot.
  bool takesNegatives(int16_t index) const;
  // The sub-topic table the window works from now (its inputs, defaults and limits).
  const SubTopicTable& subTopicTable() const { return SubTopics(); }

 protected:
  // --- What a concrete window supplies ---
  // Its sub-topic table (a static table of the window's file). Empty by default.
  virtual const SubTopicTable& SubTopics() const;
  // Start values set once when the window loads.
  virtual void StartValues() {}
  // Per-call defaults: every Proc_1 restores them, discarding typed values. By default the
  // table's defaults, of every sub-topic or of the current one as the table says; where rows
  // share a member, the current sub-topic's default is the one kept.
  virtual void SetDefaults();
  // What SetDefaults does, for a given table: a window whose table changes with its state
  // restores the values of each of its forms.
  void restoreDefaults(const SubTopicTable& table);
  // The five availability flags, the extra buttons and their captions, the input pairs'
  // captions, LastInputIndex and whether the input panel shows, for the sub-topic. By default
  // from the table; a sub-topic beyond the table is left as it is.
  virtual void SetUpSubTopic(int32_t subTopic);
  // Draws the sub-topic's page (and calculation page), OriginX being the table's origin of the
  // sub-topic (0 beyond the table). A value without a page draws nothing.
  virtual void WorkedExample(int32_t subTopic) {}
  // Assigns TheoryText1..4 for the sub-topic (they are emptied before). By default they are the
  // paragraphs of the sub-topic's block in the window's notes file (framework/NotesFile.h); a
  // window without a notes file has no notes.
  virtual void FillTheory(int32_t subTopic);
  // The value-type key of input pair index in the sub-topic; empty keeps InputType as it was.
  // By default the table's key.
  virtual QString InputTypeFor(int32_t subTopic, int16_t index) const;
  // Takes a typed value (the leading number of the input text; NaN when it cannot be read)
  // into the example value of pair index, then applies its limits. By default the table's
  // value, magnitude and clamps; a text member takes the typed text by its key's check
  // (TextEntry.h).
  virtual void TakeInput(int32_t subTopic, int16_t index, double value);
  // ScaleY that results sets around the worked example.
  virtual float DefaultScaleY() const { return 1.28f; }
  // Whether results clears the calculation page before the page.
  virtual bool ClearsCalcboxFirst() const { return true; }
  // Rule windows show their working in place: ShowWorking is cleared once the outermost
  // set-up or redraw that it was set for has finished.
  virtual bool ShowsWorkingInPlace() const { return false; }

  // --- Building the window ---
  // The font of the input panel's controls (value buttons and labels, extra buttons, a slider's
  // label) as designed, which they follow a larger desktop font above; on the page it is fixed.
  static QFont controlFont();
  // Input pairs in the input panel (piece layout: buttons at top 120, labels at top 600).
  void createInputs(int count);
  // Up to three extra buttons in the input panel.
  void createTriggers(int count);
  // A chart inside the page, hidden.
  void createChart();

  // --- Helpers for set-up and worked examples ---
  // Caption := TopicTitle ":   " heading.
  void setPageCaption(const QString& heading);
  // Captions of SelectButton(index) and InputLabel(index) (written while the labels are locked).
  // A page or TakeInput that shows a value in an input label (the value in use after a typed
  // value was changed, or one the page works with) calls ShowInLabel(InputLabel(i), text) of
  // InputPair.h, as every window does.
  void setInputPair(int16_t index, const QString& buttonCaption, const QString& valueText);
  // The caption of extra button Trigger(index), where a page writes it (a toggle's next state).
  void setTriggerCaption(int16_t index, const QString& caption);
  // Starts the calculation page: OutputBox := Calcbox, OriginX := 0, SizeCalcbox, ScaleY := 1.
  // Set the page's base height first with Calcbox->setHeightPx().
  void beginCalcPage();
  // Stores a typed value: every digit of it (within the single range), or a whole number (a
  // half to even).
  // A value beyond the variable's range is held at its limit, the learner is told and the
  // label rewritten to the value in use; NaN leaves the target unchanged. Returns whether stored.
  static bool StoreInput(double& target, double value);
  static bool StoreInput(int16_t& target, double value);
  static bool StoreInput(int32_t& target, double value);
  // The keep-old form: a value beyond the variable's range is not stored; the variable keeps
  // its value and the label shows it again. Returns whether stored.
  static bool StoreInputOrKeep(double& target, double value);
  static bool StoreInputOrKeep(int16_t& target, double value);
  static bool StoreInputOrKeep(int32_t& target, double value);
  // Whether the learner's own action (a sub-topic opened, a value typed) is being carried out
  // rather than a repaint, print or copy: a page's message box is shown only then.
  bool learnerActing() const { return learnerActing_; }
  // Keeps the rest of the action silent: a message told once per entry.
  void learnerTold() { learnerActing_ = false; }
  // Whether the page being drawn is a new example (a sub-topic opened, a value typed, an extra
  // button pressed) rather than the example shown drawn again (SameExample), its random values
  // taken from the same tape: a page that also moves its own state on when drawn (a throw
  // counted, a step taken) does so only in a new example.
  bool drawingNewExample() const { return drawingNewExample_; }

 private:
  class RedrawScope;
  class LearnerAction;
  const int16_t slot_;
  int redrawDepth_ = 0;
  int actionDepth_ = 0;
  bool learnerActing_ = false;
  // The example drawn last takes its random values again from its tape whenever the page is drawn
  // again as the same example.
  int sameExampleDepth_ = 0;
  bool exampleDrawn_ = false;
  bool drawingNewExample_ = false;
  RandomTape exampleTape_;
  // The typed entry was refused and the page stays as drawn (TextEntry::keepsPage).
  bool entryKeepsPage_ = false;
};

}  // namespace zv
