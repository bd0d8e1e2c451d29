#pragma once
// What the workbench remembers from one start to the next, in the application's settings: the
// program files opened or saved last, newest first, and the folder its file dialogs start in.
// Settings that cannot be read (a damaged or unreadable file) give nothing and are left alone.
#include <QString>
#include <QStringList>

namespace zv {

constexpr int MaxRecentPrograms = 4;

// The files, newest first: absolute paths, at most MaxRecentPrograms, whether they still exist or not.
QStringList RecentPrograms();
// Puts `path` first in the list and makes its folder the one the dialogs start in (a file
// read or saved: called once it has been).
void RememberProgram(const QString& path);
// Takes `path` out of the list (a file that could not be read).
void ForgetProgram(const QString& path);
// The folder of the file opened or saved last, "" when none is remembered (platform/Remembered.h).
QString ProgramFolder();

}  // namespace zv
