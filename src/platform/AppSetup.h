#pragma once

namespace zv {

// The program's reverse-DNS id: its desktop entry, icon and metainfo are named after it.
inline constexpr const char* kApplicationId = "org.zalvetta.Zalvetta";

// Process-wide set-up shared by the program, the tests and the tools: the application's name,
// organisation and version (which QSettings and the command line read), and font substitutions
// (so text widths are the same on every machine). In a headless run the settings go to Qt's test
// location, never the learner's own. Call once, after the QApplication exists.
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
