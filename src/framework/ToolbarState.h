#pragma once
// Which of the main toolbar's seven buttons the user can choose: 1 print, 2 copy, 3 notes,
// 4 calculations, 5 graph, 6 Scale Down, 7 Scale Up. A topic window declares the first five
// per sub-topic as a mask (1 print, 2 copy, 4 notes, 8 calculations, 16 graph) kept per slot
// in ToolbarFlags and re-applied whenever the window becomes active.
#include <QString>
#include <array>
#include <cstdint>

#include "framework/Commands.h"

namespace zv {

class FormWindow;

// The bits of a toolbar mask, named.
enum ToolbarTool : int16_t {
  ToolPrint = 1,
  ToolCopy = 2,
  ToolNotes = 4,
  ToolCalculations = 8,
  ToolGraph = 16,
};

constexpr int ToolbarButtonCount = 7;
constexpr int DefaultTopicWidth = 10875;  // twips
constexpr int DefaultTopicHeight = 8055;  // twips

// The toolbar's commands in the order of its buttons: button B is MainToolbarCommands[B - 1].
inline constexpr std::array<CommandId, ToolbarButtonCount> MainToolbarCommands = {
    CommandId::Print, CommandId::CopyPage,  CommandId::Notes,  CommandId::Calculations,
    CommandId::Graph, CommandId::ScaleDown, CommandId::ScaleUp};

// Availability of the toolbar's commands. The state is kept here, so it holds with or without a
// main window; the main window attaches its commands, which then follow it (a command sharing
// one's availability, Save Page As with Print, included). Another command fails with error 9.
void SetCommandAvailable(CommandId command, bool available);
bool CommandAvailable(CommandId command);
void AttachCommands(WindowCommands* commands);
// A window that is no topic offers or takes back Print and Copy Page for the page it shows (the
// flags and the buttons both; Save Page As follows Print).
void OfferPageCommands(bool offered);

// The name by which the framework tells windows apart: the object name, or else the class
// name without its namespace.
QString FormName(const FormWindow* window);

// Packs the five availability flags into ToolbarFlags(slot) and clears the tooltip of
// OutputBox. A slot outside 0 to 137 fails (error 9).
void SaveToolbarState(int16_t slot);
// Gives the current topic window the saved size, lays it out, decodes the mask into the five
// flags, closes CalcForm and Theory and sets buttons 1 to 5. Failing statements are skipped.
void ApplyToolbarState(int16_t mask);
// ScaleY := 1.0 and all seven buttons unavailable (non-topic windows on activation).
void DisableToolbar();
// All seven buttons unavailable when no more windows exist than HelperWindowCount.
void DisableToolbarIfLast();
// True (after DisableToolbarIfLast) when CurrentForm is registered as a window that is not a
// topic window (WindowRegistration.h).
bool IsNonTopicForm();
// The number of windows that exist: the loaded windows and the main window.
int ExistingWindowCount();

}  // namespace zv
