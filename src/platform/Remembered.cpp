/*
 * Reads and writes single entries of the application's QSettings, through a new QSettings object
 * at each access. The readers look at the stored type before they convert, so a missing entry and
 * one of the wrong form both come back as nullopt. The folder functions use the same read and
 * write paths, with one key for each LastFolder value.
 */
#include "platform/Remembered.h"

#include <QFileInfo>
#include <QSettings>

namespace zv {

namespace {

QVariant read(const QString& key) { return QSettings().value(key); }

QString folderKey(LastFolder which) {
  switch (which) {
    case LastFolder::Programs:
      return QStringLiteral("Workbench/ProgramFolder");
    case LastFolder::SavedPages:
      return QStringLiteral("Page/SaveFolder");
  }
  return QString();
}

// Longer than any path the file system takes: a longer text is not a path this program wrote.
constexpr int MaxPathLength = 4096;

}  // namespace

std::optional<int> RememberedInt(const QString& key) {
  const QVariant value = read(key);
  // A number is written as its digits; a rectangle or a list read as a number is a damaged file.
  if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int) return std::nullopt;
  // A text such as "12x" leaves ok false and so reads as none, not as 0.
  bool ok = false;
  const int number = value.toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<bool> RememberedBool(const QString& key) {
  const QVariant value = read(key);
  // An entry can come back as a real bool or, from a text-based settings file, as a string; then
  // just these two spellings count.
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

std::optional<QRect> RememberedRect(const QString& key) {
  const QVariant value = read(key);
  if (value.typeId() != QMetaType::QRect) return std::nullopt;
  return value.toRect();
}

std::optional<QStringList> RememberedTexts(const QString& key) {
  if (!RememberedFileIntact()) return std::nullopt;
  const QVariant value = read(key);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList();
  // The INI form of QSettings keeps a list of one like a plain text, so a lone string stands for
  // that list.
  if (value.typeId() == QMetaType::QString) return QStringList{value.toString()};
  return std::nullopt;
}

void Remember(const QString& key, const QVariant& value) { QSettings().setValue(key, value); }

bool RememberedFileIntact() { return QSettings().status() == QSettings::NoError; }

std::optional<QString> RememberedFolder(LastFolder which) {
  const QVariant value = read(folderKey(which));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString folder = value.toString();
  if (folder.isEmpty() || folder.size() > MaxPathLength || folder.contains(QChar::Null) ||
      !QFileInfo(folder).isAbsolute())
    return std::nullopt;
  return folder;
}

void RememberFolderOf(LastFolder which, const QString& file) {
  if (file.isEmpty()) return;
  // For "/a/b.txt" this stores "/a"; a relative name is resolved against the current directory,
  // which keeps the entry absolute as RememberedFolder demands.
  Remember(folderKey(which), QFileInfo(file).absolutePath());
}

}  // namespace zv
