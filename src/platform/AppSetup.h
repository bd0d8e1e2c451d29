#pragma once

namespace zv {

// Process-wide set-up shared by the program, the tests and the tools:
// font substitutions (so text widths are the same on every machine).
// Call once, after the QApplication exists.
void setUpApplication();

// Call before the QApplication is made. On the offscreen platform (QT_QPA_PLATFORM), gives the
// process a private runtime folder when XDG_RUNTIME_DIR is unset, and drops the warnings that only
// that platform raises, so what reaches standard error is worth reading. Other runs are untouched.
void prepareRun();

// The same for runs that are always headless (the tests, the page probe, the benchmarks): makes the
// platform offscreen first.
void prepareHeadlessRun();

// True when the windows are drawn where nobody can see them or answer a box (the offscreen platform).
bool runsHeadless();

}  // namespace zv
