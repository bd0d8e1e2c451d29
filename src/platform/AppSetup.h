#pragma once
#include <QIcon>
#include <QLocale>
#include <QString>

class QTranslator;

namespace zv {

// The program's reverse-DNS id: its desktop entry, icon and metainfo are named after it.
inline constexpr const char* kApplicationId = "org.zalvetta.Zalvetta";

// The program's licence, as --version prints it.
inline constexpr const char* kLicenceNotice =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";

// The application's name, organisation, version and desktop id, which the command line, QSettings
// and the window system read. Needs no application object: the command line is read before one
// exists.
void setApplicationIdentity();

// Process-wide set-up shared by the program, the tests and the tools: the application's name,
// organisation and version (setApplicationIdentity), the program's icon on every window, and font
// substitutions (so text widths are the same on every machine). In a headless run the settings go to Qt's
// test location, never the learner's own. Call once, after the QApplication exists.
void setUpApplication();

// Installs Qt's own catalogue (qtbase_<language> from Qt's translations folder) for the first of
// `locale`'s languages that has one, so Qt's dialogs and standard buttons speak the learner's
// language; the program's own texts stay English. The system locale's languages follow LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG. Returns the installed translator (owned by the application),
// or nullptr where no catalogue fits. Call once, after the QApplication exists.
QTranslator* installQtTranslations(const QLocale& locale = QLocale::system());

// Call before the QApplication is made. On the offscreen platform (QT_QPA_PLATFORM), drops the
// warnings that only that platform raises, so what reaches standard error is worth reading. Other
// runs are untouched.
void prepareRun();

// The same for runs that are always headless (the tests, the page probe, the benchmarks): makes the
// platform offscreen first.
void prepareHeadlessRun();

// True when the windows are drawn where nobody can see them or answer a box (the offscreen platform).
bool runsHeadless();

// Before the QApplication is made: the display the windows would open on is missing (the X or
// Wayland platform with neither DISPLAY nor WAYLAND_DISPLAY set, and no platform chosen by an
// option or QT_QPA_PLATFORM), where Qt would abort.
bool noDisplayToOpen(int argc, char** argv);

// Before the QApplication is made, where no option or QT_QPA_PLATFORM chose the window system:
// on a Wayland display (WAYLAND_DISPLAY set, or a Wayland session) the program starts as a Wayland
// client, falling back to X where DISPLAY is set too; Qt alone would pick X and abort without
// it. Without Qt's Wayland platform installed, X is used where there is an X display.
void chooseWindowSystem(int argc, char** argv);

// Lives while the QApplication is made: a display that cannot be opened ends the program with one
// line on standard error and exit status 1, where Qt would print its reasons and abort. What Qt
// says meanwhile is held, and passed on once the display is open.
class DisplayOpening {
 public:
  DisplayOpening();
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;
};

// The program's icon, drawn at every size it is installed in.
QIcon programIcon();

// The paths of the program's own files: in the folder they are installed in (found relative to
// the program), else beside the program, where the build makes them. Where the file is in neither,
// the installed path, for a message to name.
QString moduleFilePath(const QString& file);
QString dataFilePath(const QString& file);

}  // namespace zv
