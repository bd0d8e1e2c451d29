#pragma once

#include <cstdint>

namespace zv {

// Carries out the main window's toolbar button `button` (1 to 7: print, copy,
// notes, calculations, graph, scale down, scale up) on the current topic window.
void ToolbarCommand(int16_t button);

class FormWindow;

// True when Scale Up can take a step on `form`: it takes no more than three quarters of the
// main window's height.
bool ScaleUpFits(const FormWindow& form);
// Where the current window's commands include scaling, makes Scale Up available exactly when it
// can take a step, so that it is never refused in silence.
void RefreshScaleUp();

}  // namespace zv
