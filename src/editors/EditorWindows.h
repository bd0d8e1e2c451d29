#pragma once
// How the rest of the program reaches the editors: the topics' "Equation Editor" buttons open
// EquationEditor through the showEquationEditor hook of InputHooks.h, and Algebra0's "Algebra
// Editor" buttons open AlgebraEditor through its showAlgebraEditor hook.
namespace zv {

// Adds the showEquationEditor and showAlgebraEditor hooks to the hooks in use (the others stay
// as they are). The start-up installs both with this one call.
void InstallEquationEditor();

}  // namespace zv
