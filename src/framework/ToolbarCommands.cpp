#include "framework/ToolbarCommands.h"

#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <optional>

#include "framework/CalcForm.h"
#include "framework/CopyToClipboard.h"
#include "framework/Plotform.h"
#include "framework/PrintTopic.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/TopicWindow.h"
#include "platform/FormWindow.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

// The windows that show their calculations in place of "?" on their own page.
bool isRuleWindow(const QString& name) {
  static const QStringList rules = {QStringLiteral("Simplifying"), QStringLiteral("AlgebraRules"),
                                    QStringLiteral("Laws"), QStringLiteral("MathematicalRules"),
                                    QStringLiteral("Algebra0")};
  return rules.contains(name, Qt::CaseSensitive);
}

FormWindow& currentWindow() {
  FormWindow* form = CurrentForm.get();
  if (!form) failStep(RunError::InvalidCall);
  return *form;
}

// Each change of size runs the window's Form_Resize (layout and redraw) at once.
void setWidth(int width) {
  FormWindow& form = currentWindow();
  form.setSizeTwips(width, form.heightTwips());
}
void setHeight(int height) {
  FormWindow& form = currentWindow();
  form.setSizeTwips(form.widthTwips(), height);
}

// The example shown, drawn again at the window's present size and step.
void redraw() {
  TopicWindow& topic = CurrentTopic();
  const TopicWindow::SameExample example(topic);
  topic.results();
}

// The size the other topic windows take when they are next set up or activated: the one code gave
// this window, never a frame the learner dragged, which belongs to this window alone.
void storeSize() {
  Step([] { SavedWidth = toInt16(currentWindow().givenSizeTwips().width()); });
  Step([] { SavedHeight = toInt16(currentWindow().givenSizeTwips().height()); });
}

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A topic's copy carries the notice; the redraw after it takes it off the screen.
void copyPage() {
  if (dynamic_cast<TopicWindow*>(CurrentForm.get())) {
    Step([] {
      int16_t bold = FlagFalse;
      PrintText(620, 1, CopyNotice(), 0, 7, bold, LinePlain);
    });
  }
  Step(CopyToClipboard);
}

// Print and copy lay a topic window out at its default size with zoom 0, so that the output does
// not depend on how the learner scaled it, then give the window back the size and zoom it had:
// its layout the size code gave it, its frame as the learner left it (dragged or maximised);
// each redraw keeps the example. The print dialog comes after that,
// over the window as the learner left it. Any other window (the graph editor) is output as it
// stands.
void printOrCopy(bool print) {
  WaitCursor wait;
  if (!dynamic_cast<TopicWindow*>(CurrentForm.get())) {
    if (print)
      PrintTopic();
    else
      copyPage();
    return;
  }
  const float remembered = std::nearbyint(Zoom);
  std::optional<FormWindow::KeptSize> kept;
  Step([&] { kept = currentWindow().keptSize(); });
  Step([] { setWidth(DefaultTopicWidth); });
  Zoom = 0;
  Step([] { setHeight(DefaultTopicHeight); });
  Step(redraw);
  PrintPage page;
  bool laidOut = false;
  if (print)
    laidOut = Procedure([&] { page = LayOutTopicPage(); });
  else
    copyPage();
  Zoom = remembered;
  if (kept) Step([&] { currentWindow().restoreSize(*kept); });
  Step(redraw);  // also removes the copy notice from the screen
  if (print) PrintLaidOutPage(laidOut ? &page : nullptr);
}

void showCalculations() {
  const QString name = FormName(CurrentForm.get());
  if (isRuleWindow(name)) {
    // The rule window redraws with its working in place and clears ShowWorking itself.
    ShowWorking = FlagTrue;
    if (name == QLatin1String("Algebra0"))
      Step(redraw);
    else
      Step([] { CurrentTopic().Proc_1(); });
    Step([] { Form<Theory>().bringToFront(); });
  } else {
    ShowWorking = FlagFalse;
    Step([] { Form<Theory>().bringToFront(); });
    Step([] { Form<CalcForm>().showWindow(); });
  }
}

void scaleDown() {
  if (IsNonTopicForm()) return;
  setWidth(DefaultTopicWidth);
  Zoom = 0;
  setHeight(DefaultTopicHeight);
  SavedWidth = toInt16(currentWindow().widthTwips());
  SavedHeight = toInt16(currentWindow().heightTwips());
  PictureBox& calc = *CurrentTopic().Calcbox;
  calc.setHeightPx(346);
  calc.setScale(417, 346);
  redraw();
}

// Returns whether the window was scaled.
bool scaleUp() {
  FormWindow& form = currentWindow();
  if (!ScaleUpFits(form)) return false;
  setWidth(toInt32(checkedSingle(form.widthTwips() * 1.2f)));
  setHeight(toInt32(checkedSingle(currentWindow().heightTwips() * 1.18f)));
  Zoom = checkedSingle(Zoom + 1.0);
  if (Zoom == 1) Zoom = 2;
  currentWindow().moveTwips(0, 0);
  redraw();
  return true;
}

}  // namespace

bool ScaleUpFits(const FormWindow& form) {
  return 0.75f * static_cast<float>(MainWindowSizeTwips().height()) >= static_cast<float>(form.heightTwips());
}

void RefreshScaleUp() {
  if (!CommandAvailable(CommandId::ScaleDown)) return;
  const FormWindow* form = CurrentForm.peek();
  SetCommandAvailable(CommandId::ScaleUp, form && ScaleUpFits(*form));
}

void ToolbarCommand(CommandId command) {
  // Every command first refreshes the calculations' caption and the notes of the current window.
  Step([] { Form<CalcForm>().setCaption(currentWindow().caption()); });
  Step([] { CurrentTopic().TheoryButton(); });

  switch (command) {
    case CommandId::Print:
    case CommandId::CopyPage:
      printOrCopy(command == CommandId::Print);
      break;
    case CommandId::Notes:
      Step([] { Form<Theory>().bringToFront(); });
      Step([] { Form<CalcForm>().bringToFront(); });
      Step([] { Form<Theory>().showWindow(); });
      break;
    case CommandId::Calculations:
      showCalculations();
      break;
    case CommandId::Graph:
      Step([] { Form<Theory>().bringToFront(); });
      Step([] { Form<CalcForm>().bringToFront(); });
      Step([] {
        // Shown already behind the topic, the chart comes in front again.
        Plotform& chart = Form<Plotform>();
        chart.showWindow();
        chart.bringToFront();
      });
      break;
    case CommandId::ScaleDown:
      // The first failure ends the command; Scale Down stores the size itself.
      Procedure(scaleDown);
      return;
    case CommandId::ScaleUp: {
      bool scaled = false;
      Procedure([&] { scaled = scaleUp(); });
      if (!scaled) return;  // refused or stopped part-way: the saved size stays
      break;
    }
    default:
      break;
  }
  storeSize();
}

}  // namespace zv
