#pragma once

#include <cstdint>

namespace zv {

// Carries out the main window's toolbar button `button` (1 to 7: print, copy,
// notes, calculations, graph, scale down, scale up) on the current topic window.
void ToolbarCommand(int16_t button);

}  // namespace zv
