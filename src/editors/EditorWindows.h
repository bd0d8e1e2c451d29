#pragma once
// How the rest of the program reaches the editors: the topics' "Equation Editor" buttons open
// EquationEditor through the showEquationEditor hook of InputHooks.h.
namespace zv {

// Adds the showEquationEditor hook to the hooks in use (the others stay as they are).
void InstallEquationEditor();

}  // namespace zv
