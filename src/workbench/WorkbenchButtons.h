#pragma once
// The workbench's statement and function buttons with what
// each shows, explains and inserts, and the code templates and procedure blocks they build.
#include <QString>
#include <cstdint>
#include <vector>

namespace zv {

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
