#pragma once
// The workbench's commands: its toolbar's, and its statement and function buttons with what
// each shows, explains and inserts, and the code templates and procedure blocks they build.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/Keypad.h"

namespace zv {

// The toolbar, buttons 1 to 9. Their mnemonics take no letter of the main window's menu bar
// (P, V, E, C, W, S, H), which is in reach while the workbench is in front: a letter taken twice
// would give neither command.
inline constexpr std::array<ToolbarButtonSpec, 9> WorkbenchToolbarSpecs = {{
    {"&Open", "", "Open", "Ctrl+O", "", ""},
    {"Save &As", "", "Save As", "Ctrl+S", "", ""},
    {"Print Pro&gram", "", "Print Program", "Ctrl+P", "", ""},
    {"Print &Run", "", "Print Run", "", "", ""},
    {"C&ut", "", "Cut", "Ctrl+X", "", ""},
    {"Cop&y", "", "Copy", "Ctrl+C", "", ""},
    {"Pas&te", "", "Paste", "Ctrl+V", "", ""},
    {"Progra&m", "", "Program", "", "", ""},
    {"&Notes", "", "Notes", "", "", ""},
}};

// A statement button opens the line keyboard prefilled with its keyword, or (a template)
// inserts a ready-made block at the caret.
struct StatementButton {
  int16_t index;
  const char* caption;
  const char* tip;
  QString keyword;  // the keyboard's frame caption and preset
  QString example;  // what follows "EXAMPLE : " on the keyboard ("" for templates)
  bool isTemplate;
};
// The statement buttons in index order (indices 0 to 7, 9, 11, 12, 14, 16 to 20).
const std::vector<StatementButton>& StatementButtons();
// The row of button `index`, or null for an index without a button.
const StatementButton* FindStatementButton(int16_t index);

struct FunctionButton {
  const char* caption;
  QString tip;
  QString inserts;
};
// The 36 function buttons, index 0 to 35.
const std::vector<FunctionButton>& FunctionButtons();

// The code template of a template button (3, 9, 11 or 14), CR LF line breaks; "" for others.
QString StatementTemplate(int16_t index);
// The keyboard's note on line formatting, shown for every keyboard button.
QString KeyboardNote();
// The block the SUB (5) and FUNCTION (7) buttons append to the program for `line`.
QString ProcedureBlock(int16_t index, const QString& line);

// Button indices the window's handlers test.
constexpr int16_t SubButton = 5;
constexpr int16_t FunctionBlockButton = 7;

}  // namespace zv
