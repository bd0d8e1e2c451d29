#pragma once

#include "framework/Commands.h"

namespace zv {

// Carries out one of the main window's toolbar commands (print, copy, notes, calculations,
// graph, scale down, scale up) on the current topic window. Every command first refreshes the
// calculations' caption and the window's notes and ends storing its size; another command does
// only that.
void ToolbarCommand(CommandId command);

class FormWindow;

// True when Scale Up can take a step on `form`: it takes no more than three quarters of the
// main window's height.
bool ScaleUpFits(const FormWindow& form);
// Where the current window's commands include scaling, makes Scale Up available exactly when it
// can take a step, so that it is never refused in silence.
void RefreshScaleUp();

}  // namespace zv
