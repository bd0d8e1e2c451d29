#include "workbench/RecentPrograms.h"

#include <QFileInfo>
#include <QSettings>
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

QStringList readList(const QSettings& settings) {
  QStringList paths;
  for (const QString& path : settings.value(RecentKey).toStringList())
    if (looksLikePath(path) && !paths.contains(path) && paths.size() < MaxRecentPrograms) paths << path;
  return paths;
}

}  // namespace

QStringList RecentPrograms() {
  const QSettings settings;
  return settings.status() == QSettings::NoError ? readList(settings) : QStringList();
}

void RememberProgram(const QString& path) {
  QSettings settings;
  if (settings.status() != QSettings::NoError || !looksLikePath(path)) return;
  QStringList paths = readList(settings);
  paths.removeAll(path);
  paths.prepend(path);
  settings.setValue(RecentKey, paths.mid(0, MaxRecentPrograms));
  RememberFolderOf(LastFolder::Programs, path);
}

void ForgetProgram(const QString& path) {
  QSettings settings;
  if (settings.status() != QSettings::NoError) return;
  QStringList paths = readList(settings);
  paths.removeAll(path);
  settings.setValue(RecentKey, paths);
}

QString ProgramFolder() {
  if (QSettings().status() != QSettings::NoError) return QString();
  return RememberedFolder(LastFolder::Programs).value_or(QString());
}

}  // namespace zv
