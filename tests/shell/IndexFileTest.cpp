// Reading the search index item by item, whatever the file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "shell/IndexFile.h"

namespace {

// Byte strings go through the parser, and files through the reader built for the same index, and
// the items that come back are compared with those expected. The helper gathers the parser's items
// into a QStringList, which the cases can write out as plain lists. The tests go from separators
// and quotes to encoding, the item limit and awkward input, then to files on disk, where an
// unreadable file must differ from an empty one.
QStringList items(const QByteArray& bytes, int count = 253) {
  QStringList out;
  for (const QString& item : zv::ParseIndexItems(bytes, count)) out << item;
  return out;
}

TEST(IndexFile, ItemRules) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList want;
  };
  // CR LF counts as one line end and a final line end adds no item: the first case gives "c" then
  // "d" with nothing between or after. A blank line does give one, so "a,,b\n\nc" makes five
  // items, two of them empty.
  const Case cases[] = {
      {"quoted items keep commas", "\"a, b\",\"c\"\r\n\"d\"\r\n", {"a, b", "c", "d"}},
      {"unquoted items split at commas", "one,two\nthree", {"one", "two", "three"}},
      {"blanks before an item are skipped, after one dropped", "  x  ,\t y\r\n", {"x", "y"}},
      {"blanks inside quotes are kept", "\"  x  \"", {"  x  "}},
      {"text after a closing quote is dropped", "\"a\" junk,b", {"a", "b"}},
      {"empty items between separators", "a,,b\n\nc", {"a", "", "b", "", "c"}},
      {"CR alone ends a line", "a\rb", {"a", "b"}},
      {"unmatched quote runs to the end", "a,\"b,\nc", {"a", "b,\nc"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(items(c.bytes), c.want) << c.name;
}

TEST(IndexFile, ReadsWindows1252AndStopsAtTheCount) {
  EXPECT_EQ(items("\"30\xB0 and 60\xB0\",ax\xB2", 10),
            QStringList({QString::fromUtf8("30\u00B0 and 60\u00B0"), QString::fromUtf8("ax\u00B2")}));
  // The count is a limit: the third and fourth items are left unread without an error.
  EXPECT_EQ(items("a,b,c,d", 2), QStringList({"a", "b"}));
}

TEST(IndexFile, HostileBytesNeverFail) {
  QByteArray binary;
  // As 37 is odd, each run of 256 steps gives every byte value once, so the 4096 bytes hold each
  // value 16 times, the same on each run.
  for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 37) & 0xFF));
  const QStringList fromBinary = items(binary);
  EXPECT_LE(fromBinary.size(), 253);

  // A 10 MB line: read without failing, the item cut to its longest length.
  const QByteArray longLine = QByteArray(10 * 1024 * 1024, 'x') + "\nnext";
  const QStringList fromLong = items(longLine);
  // Two items, not more: the part cut from the long line is dropped, not carried into an item of
  // its own.
  ASSERT_EQ(fromLong.size(), 2);
  EXPECT_EQ(fromLong[0].size(), zv::IndexItemMaxLength);
  EXPECT_EQ(fromLong[1], QStringLiteral("next"));

  const QByteArray longQuoted = "\"" + QByteArray(10 * 1024 * 1024, 'q');
  ASSERT_EQ(items(longQuoted).size(), 1);
}

TEST(IndexFile, MissingFileIsNotAnEmptyIndex) {
  QTemporaryDir dir;
  EXPECT_FALSE(zv::ReadIndexFile(dir.filePath("absent.txt"), 253).has_value());
  EXPECT_FALSE(zv::ReadIndexFile(dir.path(), 253).has_value());  // a folder, not a file
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  // The optional equals an empty vector only when it holds one, so a failed read would not pass
  // here.
  EXPECT_EQ(zv::ReadIndexFile(empty.fileName(), 253), std::vector<QString>());
}

TEST(IndexFile, ShippedIndexHasAnItemForEveryNodeOfTheTree) {
  // The shipped file lies in the source tree's resources folder.
  const QString path = QStringLiteral(ZV_SOURCE_DIR "/resources/MathematicsIndex.txt");
  // The limit of 300 is above the 283 expected, so surplus items would show in the count. An
  // unreadable file becomes an empty list and stops at the size check, before shipped[97] is
  // reached.
  const std::vector<QString> shipped = zv::ReadIndexFile(path, 300).value_or(std::vector<QString>());
  ASSERT_EQ(shipped.size(), 283u);  // the topics', the quiz's header's and its question types'.
  for (const QString& item : shipped) EXPECT_FALSE(item.isEmpty());
  EXPECT_TRUE(shipped[97].contains(QChar(176)));  // topic 98 names its angles in degrees
}

}  // namespace
