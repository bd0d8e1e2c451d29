#pragma once

namespace zv {

// Process-wide set-up shared by the program, the tests and the tools:
// font substitutions (so text widths are the same on every machine).
// Call once, after the QApplication exists.
void setUpApplication();

}  // namespace zv
