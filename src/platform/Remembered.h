#pragma once
// What the program remembers between runs, in the learner's settings file (QSettings under the
// application's names, set by setUpApplication). A value that is missing, or that the file holds
// in another form (a damaged file), reads as none; where the file cannot be written (a read-only
// home) nothing is remembered and nothing is said.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace zv {

std::optional<int> RememberedInt(const QString& key);
std::optional<bool> RememberedBool(const QString& key);
std::optional<QRect> RememberedRect(const QString& key);
// A list of texts (one text reads as a list of one), none where the file cannot be read.
std::optional<QStringList> RememberedTexts(const QString& key);
void Remember(const QString& key, const QVariant& value);
// Whether the settings file reads without fault: a damaged or unreadable file is left as it is by
// what would rewrite a value read from it (a list kept in it).
bool RememberedFileIntact();

// The folders the file dialogs start in: the workbench's programs' and saved pages'.
enum class LastFolder { Programs, SavedPages };
// The folder last used, or none where the entry is missing or damaged (not a text, not an
// absolute path, longer than any path).
std::optional<QString> RememberedFolder(LastFolder which);
// Remembers the folder of `file`, a file just read or written: called once the file has been
// read or saved, never before, so that a failed save leaves the folder as it was.
void RememberFolderOf(LastFolder which, const QString& file);

}  // namespace zv
