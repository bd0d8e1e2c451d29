#pragma once
// The module state that every window works through: the current window, the drawing state
// (DrawState.h), the toolbar state, the sub-topic tables, the notes paragraphs
// and the input flags. Flags are 16-bit integers holding -1 (true) or 0 (false).
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "framework/DrawState.h"
#include "platform/CaptionLabel.h"
#include "platform/WindowRegistry.h"

namespace zv {

constexpr int SlotCount = 138;

// Current window; the output surface, origin, scale and zoom are in DrawState.h.
inline WindowRef CurrentForm;
inline int16_t SavedWidth = 0;
inline int16_t SavedHeight = 0;

// Toolbar state.
inline int16_t PrintAvailable = FlagFalse;
inline int16_t CopyAvailable = FlagFalse;
inline int16_t TheoryAvailable = FlagFalse;
inline int16_t CalcAvailable = FlagFalse;
inline int16_t GraphAvailable = FlagFalse;
inline std::array<int32_t, SlotCount> ToolbarFlags{};
inline int16_t ShowWorking = FlagFalse;
inline int16_t HelperWindowCount = 0;

// Sub-topics and notes.
inline std::array<int32_t, SlotCount> SubTopic{};
inline QString TheoryText1, TheoryText2, TheoryText3, TheoryText4;
inline QString ParagraphBreak;
inline int32_t CopySource = 0;

// Input.
inline QPointer<CaptionLabel> CurrentInput;
inline QString InputType;
inline int16_t InputLocked = FlagFalse;
inline int16_t LastInputIndex = 0;
inline int16_t NumberMode = 0;

// Trainer and statistics scratch values (HexDigits is in DrawState.h).
inline int32_t TableIndex = 0;

// Puts every variable back to its start value (for tests that run pages one after another).
void ResetSharedState();

}  // namespace zv
