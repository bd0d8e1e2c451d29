/*
 * Holds which toolbar commands can be chosen and mirrors that to the attached command set. Five
 * shared flags describe a sub-topic's tools: SaveToolbarState packs them into a mask for a slot,
 * and ApplyToolbarState unpacks a mask and hands each flag to SetCommandAvailable. The flags and
 * the commandAvailable array are separate state, so writing a flag alone changes no button.
 */
#include "framework/ToolbarState.h"

#include <QAction>
#include <QMdiArea>
#include <algorithm>

#include "framework/CalcForm.h"
#include "framework/SharedState.h"
#include "framework/Theory.h"
#include "framework/TopicLayout.h"
#include "framework/WindowRegistration.h"
#include "platform/Picture.h"
#include "platform/StepFailure.h"

namespace zv {

namespace {

std::array<bool, ToolbarButtonCount> commandAvailable{};
WindowCommands* attachedCommands = nullptr;

// The position found is also the index into commandAvailable, so Graph gives 4. A command outside
// the seven fails here, before the array is touched.
std::size_t commandIndex(CommandId command) {
  const auto found = std::find(MainToolbarCommands.begin(), MainToolbarCommands.end(), command);
  if (found == MainToolbarCommands.end()) failStep(RunError::SubscriptOutOfRange);
  return static_cast<std::size_t>(found - MainToolbarCommands.begin());
}

}  // namespace

void SetCommandAvailable(CommandId command, bool available) {
  commandAvailable[commandIndex(command)] = available;
  if (attachedCommands) attachedCommands->setAvailable(command, available);
}

bool CommandAvailable(CommandId command) { return commandAvailable[commandIndex(command)]; }

// Replays the stored state into the new commands, so changes made while none were attached are not
// lost. Only the pointer is kept: pass null before the commands are destroyed, after which changes
// are just stored.
void AttachCommands(WindowCommands* commands) {
  attachedCommands = commands;
  if (!commands) return;
  for (std::size_t i = 0; i < MainToolbarCommands.size(); ++i)
    commands->setAvailable(MainToolbarCommands[i], commandAvailable[i]);
}

void OfferPageCommands(bool offered) {
  PrintAvailable = CopyAvailable = offered ? FlagTrue : FlagFalse;
  SetCommandAvailable(CommandId::Print, offered);
  SetCommandAvailable(CommandId::CopyPage, offered);
}

QString FormName(const FormWindow* window) {
  if (!window) return {};
  if (!window->objectName().isEmpty()) return window->objectName();
  QString name = QString::fromLatin1(window->metaObject()->className());
  // For "zv::CalcForm" the last "::" is at 2, so the name starts at 4 and is "CalcForm".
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
  // A width of zero counts as no saved size, and then both lengths take the defaults.
  if (SavedWidth == 0) {
    SavedWidth = DefaultTopicWidth;
    SavedHeight = DefaultTopicHeight;
  }
  bool nonTopic = false;
  // If the check itself fails, nonTopic stays false and the window is treated as a topic.
  Step([&] { nonTopic = IsNonTopicForm(); });
  if (nonTopic) return;
  // A change of size lays the window out and redraws it (its Form_Resize) before going on.
  Step([] {
    if (FormWindow* form = CurrentForm.get()) form->setSizeTwips(SavedWidth, SavedHeight);
  });
  Step([] { LayoutTopicForm(CurrentTopic()); });

  PrintAvailable = CopyAvailable = TheoryAvailable = CalcAvailable = GraphAvailable = FlagFalse;
  // Takes the highest bit off first. Mask 27 sets graph and leaves 11, sets calculations and
  // leaves 3, skips notes, sets copy and leaves 1, which sets print.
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

  SetCommandAvailable(CommandId::Print, PrintAvailable != 0);
  SetCommandAvailable(CommandId::CopyPage, CopyAvailable != 0);
  SetCommandAvailable(CommandId::Notes, TheoryAvailable != 0);
  SetCommandAvailable(CommandId::Calculations, CalcAvailable != 0);
  SetCommandAvailable(CommandId::Graph, GraphAvailable != 0);
}

void DisableToolbar() {
  ScaleY = 1.0f;
  for (const CommandId command : MainToolbarCommands) SetCommandAvailable(command, false);
}

int ExistingWindowCount() {
  const WindowRegistry& registry = WindowRegistry::instance();
  int count = registry.loadedCount();
  // The main window, unless it is itself one of the registered windows.
  if (QMdiArea* area = registry.mdiArea()) {
    // The cast gives null for a main window that is no FormWindow; it cannot be registered then,
    // so it is added to the count.
    auto* mainForm = qobject_cast<FormWindow*>(area->window());
    if (!mainForm || !registry.isLoaded(mainForm)) ++count;
  }
  return count;
}

void DisableToolbarIfLast() {
  if (ExistingWindowCount() > HelperWindowCount) return;
  for (const CommandId command : MainToolbarCommands) SetCommandAvailable(command, false);
}

bool IsNonTopicForm() {
  if (RegisteredKind(FormName(CurrentForm.get())) != WindowKind::NotTopic) return false;
  DisableToolbarIfLast();
  return true;
}

}  // namespace zv
