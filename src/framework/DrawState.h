#pragma once
// The part of the shared state that the drawing, text and number primitives read: the output
// picture, the drawing origin, scale and zoom, the flag values and the hex field width. It
// needs no widgets; SharedState.h includes it with the rest of the module state.
#include <cstdint>

namespace zv {

class Picture;

constexpr int16_t FlagTrue = -1;
constexpr int16_t FlagFalse = 0;

// Output surface, origin and scale.
inline Picture* OutputBox = nullptr;
inline int16_t OriginX = 0;
inline float ScaleY = 1.0f;
inline float Zoom = 0.0f;

// Places of a hex field text (HexFieldText).
inline int32_t HexDigits = 0;

// Puts these variables back to their start values (ResetSharedState does it too).
void ResetDrawState();

// A picture that is going away: the output surface must not keep pointing at it.
void ForgetPicture(const Picture* picture);

}  // namespace zv
