#pragma once
// The block of bracket rules that the changing-signs and removing-brackets pages print: a heading
// and three lines of explanation in one column, the four rules a ± (b ± c) in the next.
#include <cstdint>

namespace zv {

// Colour 0, size 8; the heading bold and underlined at (textX, top), the other lines 15 apart;
// the rules from (rulesX, top). No frame.
void DrawBracketRules(int16_t textX, int16_t rulesX, int16_t top);

}  // namespace zv
