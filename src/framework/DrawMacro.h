#pragma once
// The draw-macro language and the fixed drawings built on it.
//
// A macro is a text of commands, case-insensitive, each a letter followed by its number:
//   c n  pen colour (colour number)      w n  pen width       s n  scale of later steps
//   u d l r  up, down, left, right by n  e f g  up-right, down-right, down-left by n
//   m p,q    by (p, q), a positive q going down
// Steps are n * scale units across and n * scale * ScaleY up or down. The prefix "b" moves
// without drawing, "n" draws without moving; a blank ends both.
#include <QString>
#include <cstdint>

namespace zv {

// Runs a macro from the logical point (x, y). Afterwards the pen's y is the final logical y,
// its x the end of the last line drawn, and the pen rests (solid, width 1, black).
void DrawMacro(float x, float y, QString commands);

// A rule of width 3 from picture x DividerLeft to DividerLeft + DividerLength (30 to 670) at
// logical y, whatever OriginX is.
constexpr int16_t DividerLeft = 30, DividerLength = 640;
void DrawDivider(const int16_t& y, const int32_t& colour);

// A small summation-sign mark at (x, y); DrawSigma is the same procedure.
void DrawPointer(const int16_t& x, const int16_t& y, const int32_t& colour);
void DrawSigma(const int16_t& x, const int16_t& y, const int32_t& colour);

// A closing brace from (x, y), its straight stretches n long, with three size-8 labels.
void DrawBracketLabels(const int16_t& x, const int16_t& y, const int16_t& n, const int32_t& colour,
                       const QString& label1, const QString& label2, const QString& label3,
                       const int16_t& bold);

// A formula triangle with its apex at (x, y), three quantities and the unknown one
// (0 top, 1 left, 2 right) on a light-yellow disc behind its letter.
void DrawFormulaTriangle(const int16_t& x, const int16_t& y, const QString& top, const QString& left,
                         const QString& right, const int16_t& topColour, const int16_t& leftColour,
                         const int16_t& rightColour, const int16_t& unknown);

}  // namespace zv
