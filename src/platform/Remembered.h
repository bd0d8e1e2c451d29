#pragma once
// What the program remembers between runs, in the learner's settings file (QSettings under the
// application's names, set by setUpApplication). A value that is missing, or that the file holds
// in another form (a damaged file), reads as none; where the file cannot be written (a read-only
// home) nothing is remembered and nothing is said.
#include <QRect>
#include <QString>
#include <QVariant>
#include <optional>

namespace zv {

std::optional<int> RememberedInt(const QString& key);
std::optional<bool> RememberedBool(const QString& key);
std::optional<QRect> RememberedRect(const QString& key);
void Remember(const QString& key, const QVariant& value);

}  // namespace zv
