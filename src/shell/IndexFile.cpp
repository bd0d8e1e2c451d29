/*
 * Splits the index text into items in one forward pass over its bytes, decoding each item once it
 * is cut out, until enough are found or the text ends.
 */
#include "shell/IndexFile.h"

#include <QFile>
#include <algorithm>

#include "platform/Charset.h"

namespace zv {

namespace {

class ItemReader {
 public:
  explicit ItemReader(const QByteArray& bytes) : bytes_(bytes) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }

  // The next item; call only when not at the end.
  QString next() {
    skipBlanks();
    QByteArray item;
    // The blanks may have run to the end, where peek() has no byte: "a, " gives "a", then an empty
    // item.
    if (!atEnd() && peek() == '"') {
      ++pos_;
      // An unclosed quote takes the rest of the text, line breaks included.
      const qsizetype close = bytes_.indexOf('"', pos_);
      const qsizetype end = close < 0 ? bytes_.size() : close;
      item = bytes_.mid(pos_, std::min<qsizetype>(end - pos_, IndexItemMaxLength));
      pos_ = close < 0 ? end : close + 1;
      // Whatever follows the closing quote up to the separator is not part of the item.
      while (!atEnd() && peek() != ',' && !isLineBreak(peek())) ++pos_;
      skipSeparator();
    } else {
      const qsizetype start = pos_;
      while (!atEnd() && peek() != ',' && !isLineBreak(peek())) ++pos_;
      // pos_ is already past the whole item, so the excess never becomes another item.
      item = bytes_.mid(start, std::min<qsizetype>(pos_ - start, IndexItemMaxLength));
      while (!item.isEmpty() && isBlank(item.back())) item.chop(1);
      skipSeparator();
    }
    return FromWindows1252(item);
  }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t'; }
  static bool isLineBreak(char c) { return c == '\r' || c == '\n'; }
  char peek() const { return bytes_.at(pos_); }

  void skipBlanks() {
    while (!atEnd() && isBlank(peek())) ++pos_;
  }

  // One comma, or one line break (CR LF counted as one).
  void skipSeparator() {
    // A separator ends an item: "a,b," gives two items, "a,,b" three.
    if (atEnd()) return;
    const char c = peek();
    ++pos_;
    if (c == '\r' && !atEnd() && peek() == '\n') ++pos_;
  }

  // Not a copy: the bytes must outlive the reader.
  const QByteArray& bytes_;
  qsizetype pos_ = 0;
};

}  // namespace

std::vector<QString> ParseIndexItems(const QByteArray& bytes, int count) {
  std::vector<QString> items;
  // Each next() consumes at least one byte, so the loop ends; a count of zero or less gives no
  // items.
  ItemReader reader(bytes);
  while (static_cast<int>(items.size()) < count && !reader.atEnd()) items.push_back(reader.next());
  return items;
}

std::optional<std::vector<QString>> ReadIndexFile(const QString& path, int count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(IndexFileMaxBytes);
  return ParseIndexItems(bytes, count);
}

}  // namespace zv
