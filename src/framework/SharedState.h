#pragma once
// The module state that every window works through: the current window, the output picture,
// the drawing origin and scale, the toolbar state, the sub-topic tables, the notes paragraphs
// and the input flags. Flags are 16-bit integers holding -1 (true) or 0 (false).
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/CaptionLabel.h"
#include "platform/WindowRegistry.h"

namespace zv {

class Picture;

constexpr int16_t FlagTrue = -1;
constexpr int16_t FlagFalse = 0;
constexpr int SlotCount = 138;

// Current window and output surface.
inline WindowRef CurrentForm;
inline Picture* OutputBox = nullptr;
inline int16_t OriginX = 0;
inline float ScaleY = 1.0f;
inline float Zoom = 0.0f;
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

// Trainer and statistics scratch values.
inline int32_t HexDigits = 0;
inline int32_t TableIndex = 0;

// Puts every variable back to its start value (for tests that run pages one after another).
void ResetSharedState();

// A picture that is going away: the output surface must not keep pointing at it.
void ForgetPicture(const Picture* picture);

}  // namespace zv
