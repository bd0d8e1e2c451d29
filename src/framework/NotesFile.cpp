/*
 * Fetches one keyed block of prose from a text compiled in as a resource. readNotes loads the file
 * as UTF-8 and hands the text to notesBlock, which goes through the lines once: blockMarker
 * recognises where blocks start, and paragraphText unescapes the lines of the wanted one. Nothing
 * is cached, so each readNotes call opens and splits the file again.
 */
#include "framework/NotesFile.h"

#include <QFile>

#include "framework/SharedState.h"

namespace zv {

namespace {

// A paragraph line with its "\n" and "\p" written out; any other backslash stays.
QString paragraphText(const QString& line) {
  QString text;
  text.reserve(line.size());
  for (int i = 0; i < line.size(); ++i) {
    // The null QChar past the end matches neither letter, so a backslash that ends the line is
    // kept.
    const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
    if (line[i] == QLatin1Char('\\') && next == QLatin1Char('n')) {
      text += QLatin1Char('\n');
      ++i;
    } else if (line[i] == QLatin1Char('\\') && next == QLatin1Char('p')) {
      text += ParagraphBreak;
      ++i;
    } else {
      text += line[i];
    }
  }
  return text;
}

// The key of a block marker "[n]" or "[n] HEADING" (and its heading); false for another line.
bool blockMarker(const QString& line, int& key, QString& heading) {
  if (!line.startsWith(QLatin1Char('['))) return false;
  const int close = line.indexOf(QLatin1Char(']'));
  if (close < 0) return false;
  bool ok = false;
  // For "[12] ABC" close is 3 and mid(1, 2) is "12"; "[see below]" fails toInt and so counts as a
  // paragraph.
  key = line.mid(1, close - 1).toInt(&ok);
  heading = line.mid(close + 1).trimmed();
  return ok;
}

}  // namespace

std::optional<NotesBlock> notesBlock(const QString& fileText, int key) {
  std::optional<NotesBlock> block;
  for (QString line : fileText.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    int lineKey = 0;
    QString heading;
    if (blockMarker(line, lineKey, heading)) {
      // A marker of any key ends the block, so of two blocks with one key the first is returned.
      if (block) break;
      if (lineKey == key) block = NotesBlock{heading, {}};
    } else if (block) {
      block->paragraphs.append(paragraphText(line));
    }
  }
  return block;
}

std::optional<NotesBlock> readNotes(const QString& name, int key) {
  QFile file(QStringLiteral(":/notes/") + name + QStringLiteral(".txt"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return notesBlock(QString::fromUtf8(file.readAll()), key);
}

}  // namespace zv
