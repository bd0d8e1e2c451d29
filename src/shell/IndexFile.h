#pragma once
// Reads the contents window's search index: a Windows-1252 text file of items separated by
// commas or line breaks, an item in double quotes keeping its commas and losing its quotes,
// blanks before an item skipped. The file is outside input: whatever it holds, reading ends
// without failing.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zv {

// Longest item kept; anything beyond it in one item is dropped.
constexpr int IndexItemMaxLength = 4096;
// Largest part of the file that is read.
constexpr qint64 IndexFileMaxBytes = 16 * 1024 * 1024;

// The first `count` items of the text (fewer when it ends sooner).
std::vector<QString> ParseIndexItems(const QByteArray& bytes, int count);

// The first `count` items of the file; nothing at all (not even an empty list) when it is missing
// or cannot be read.
std::optional<std::vector<QString>> ReadIndexFile(const QString& path, int count);

}  // namespace zv
