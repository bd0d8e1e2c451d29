#include "framework/ToolbarState.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>

#include "framework/CalcForm.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/TopicLayout.h"
#include "framework/WindowRegistration.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

std::array<bool, ToolbarButtonCount> buttonAvailable{};
std::array<QPointer<QAction>, ToolbarButtonCount> buttonActions;

int buttonIndex(int button) {
  if (button < 1 || button > ToolbarButtonCount) failStep(RunError::SubscriptOutOfRange);
  return button - 1;
}

}  // namespace

void OfferPageCommands(bool offered) {
  PrintAvailable = CopyAvailable = offered ? FlagTrue : FlagFalse;
  SetToolbarButtonAvailable(1, offered);
  SetToolbarButtonAvailable(2, offered);
}

void SetToolbarButtonAvailable(int button, bool available) {
  const int i = buttonIndex(button);
  buttonAvailable[i] = available;
  if (QAction* action = buttonActions[i]) action->setEnabled(available);
}

bool ToolbarButtonAvailable(int button) { return buttonAvailable[buttonIndex(button)]; }

void AttachToolbarButtons(const std::array<QAction*, ToolbarButtonCount>& actions) {
  for (int i = 0; i < ToolbarButtonCount; ++i) {
    buttonActions[i] = actions[i];
    if (actions[i]) actions[i]->setEnabled(buttonAvailable[i]);
  }
}

QString FormName(const FormWindow* window) {
  if (!window) return {};
  if (!window->objectName().isEmpty()) return window->objectName();
  QString name = QString::fromLatin1(window->metaObject()->className());
  const int colons = name.lastIndexOf(QLatin1String("::"));
  return colons < 0 ? name : name.mid(colons + 2);
}

void SaveToolbarState(int16_t slot) {
  if (OutputBox) OutputBox->setToolTipText(QString());
  int32_t mask = 0;
  if (PrintAvailable) mask += 1;
  if (CopyAvailable) mask += 2;
  if (TheoryAvailable) mask += 4;
  if (CalcAvailable) mask += 8;
  if (GraphAvailable) mask += 16;
  checkedAt(ToolbarFlags, slot) = mask;
}

void ApplyToolbarState(int16_t mask) {
  if (SavedWidth == 0) {
    SavedWidth = DefaultTopicWidth;
    SavedHeight = DefaultTopicHeight;
  }
  bool nonTopic = false;
  Step([&] { nonTopic = IsNonTopicForm(); });
  if (nonTopic) return;
  // A change of size lays the window out and redraws it (its Form_Resize) before going on.
  Step([] {
    if (FormWindow* form = CurrentForm.get()) form->setSizeTwips(SavedWidth, SavedHeight);
  });
  Step([] { LayoutTopicForm(CurrentTopic()); });

  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = GraphAvailable = FlagFalse;
  int m = mask;
  if (m > 31) m -= 32;
  if (m > 15) {
    GraphAvailable = FlagTrue;
    m -= 16;
  }
  if (m > 7) {
    CalcAvailable = FlagTrue;
    m -= 8;
  }
  if (m > 3) {
    TheoryAvailable = FlagTrue;
    m -= 4;
  }
  if (m > 1) {
    CopyAvailable = FlagTrue;
    m -= 2;
  }
  if (m > 0) PrintAvailable = FlagTrue;

  // The calculations and notes of the previous window do not stay open.
  WindowRegistry::instance().unload<CalcForm>();
  WindowRegistry::instance().unload<Theory>();

  SetToolbarButtonAvailable(1, PrintAvailable != 0);
  SetToolbarButtonAvailable(2, CopyAvailable != 0);
  SetToolbarButtonAvailable(3, TheoryAvailable != 0);
  SetToolbarButtonAvailable(4, CalcAvailable != 0);
  SetToolbarButtonAvailable(5, GraphAvailable != 0);
}

void DisableToolbar() {
  ScaleY = 1.0f;
  for (int button = 1; button <= ToolbarButtonCount; ++button) SetToolbarButtonAvailable(button, false);
}

int ExistingWindowCount() {
  const WindowRegistry& registry = WindowRegistry::instance();
  int count = registry.loadedCount();
  // The main window, unless it is itself one of the registered windows.
  if (QMdiArea* area = registry.mdiArea()) {
    auto* mainForm = qobject_cast<FormWindow*>(area->window());
    if (!mainForm || !registry.isLoaded(mainForm)) ++count;
  }
  return count;
}

void DisableToolbarIfLast() {
  if (ExistingWindowCount() > HelperWindowCount) return;
  for (int button = 1; button <= ToolbarButtonCount; ++button) SetToolbarButtonAvailable(button, false);
}

bool IsNonTopicForm() {
  if (RegisteredKind(FormName(CurrentForm.get())) != WindowKind::NotTopic) return false;
  DisableToolbarIfLast();
  return true;
}

}  // namespace zv
