/*
 * Keeps a short, newest-first list of program paths in the remembered settings. Every read filters
 * the stored list again, so damaged entries and repeats drop out. Both writers rebuild the list
 * from that filtered read, and do nothing when the settings file is not intact.
 */
#include "workbench/RecentPrograms.h"

#include <QFileInfo>
#include <QVariant>

#include "platform/Remembered.h"

namespace zv {

namespace {

const QString RecentKey = QStringLiteral("Workbench/RecentPrograms");
// Longer than any path the file system takes: a longer text is not a path this program wrote.
constexpr int MaxPathLength = 4096;

bool looksLikePath(const QString& path) {
  return !path.isEmpty() && path.size() <= MaxPathLength && QFileInfo(path).isAbsolute() &&
         !path.contains(QChar::Null);
}

QStringList readList() {
  QStringList paths;
  for (const QString& path : RememberedTexts(RecentKey).value_or(QStringList()))
    if (looksLikePath(path) && !paths.contains(path) && paths.size() < MaxRecentPrograms) paths << path;
  return paths;
}

}  // namespace

QStringList RecentPrograms() { return readList(); }

void RememberProgram(const QString& path) {
  if (!RememberedFileIntact() || !looksLikePath(path)) return;
  QStringList paths = readList();
  // Removing before prepending keeps a path from being listed twice: A, B, C, D with C remembered
  // becomes C, A, B, D, while a new E pushes D out.
  paths.removeAll(path);
  paths.prepend(path);
  Remember(RecentKey, paths.mid(0, MaxRecentPrograms));
  RememberFolderOf(LastFolder::Programs, path);
}

void ForgetProgram(const QString& path) {
  if (!RememberedFileIntact()) return;
  QStringList paths = readList();
  paths.removeAll(path);
  Remember(RecentKey, paths);
}

QString ProgramFolder() {
  if (!RememberedFileIntact()) return QString();
  return RememberedFolder(LastFolder::Programs).value_or(QString());
}

}  // namespace zv
