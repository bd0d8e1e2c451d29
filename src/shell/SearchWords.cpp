/*
 * Turns one search text into several, so that a learner's everyday word finds the formal topic
 * name. The table maps each word to its names, all lower case. SearchTexts applies it to the typed
 * text, and SearchFinds then tests an index item against the resulting list, so the list can be
 * built once and used for many items.
 */
#include "shell/SearchWords.h"

#include <QFile>

namespace zv {

namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// Where `word` stands in `text` as a whole word (its edges that are letters or digits not joined
// to others), or -1.
int wholeWordAt(const QString& text, const QString& word) {
  for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
    const int end = at + static_cast<int>(word.size());
    // An edge counts as clear at the end of the text, beside a character that is no letter or
    // digit, or when the word's own edge is none: sin is found in "sin rule" but not in "using".
    const bool startClear = at == 0 || !isWordCharacter(word.front()) || !isWordCharacter(text[at - 1]);
    const bool endClear = end == text.size() || !isWordCharacter(word.back()) || !isWordCharacter(text[end]);
    if (startClear && endClear) return at;
  }
  return -1;
}

void addOnce(QStringList& texts, const QString& text) {
  if (!texts.contains(text)) texts << text;
}

}  // namespace

SearchWordTable ParseSearchWords(const QString& text) {
  SearchWordTable table;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    const int colon = static_cast<int>(trimmed.indexOf(QLatin1Char(':')));
    // Dropping a colon at position 0 keeps empty words out of the table; wholeWordAt needs at
    // least one character for front() and back().
    if (trimmed.startsWith(QLatin1Char('#')) || colon <= 0) continue;
    QStringList& names = table[trimmed.left(colon).trimmed().toLower()];
    for (const QString& name : trimmed.mid(colon + 1).split(QLatin1Char(';')))
      if (!name.trimmed().isEmpty()) names << name.trimmed().toLower();
  }
  return table;
}

const SearchWordTable& LearnersSearchWords() {
  static const SearchWordTable table = [] {
    QFile file(QStringLiteral(":/search/SearchWords.txt"));
    return file.open(QIODevice::ReadOnly) ? ParseSearchWords(QString::fromUtf8(file.readAll()))
                                          : SearchWordTable();
  }();
  return table;
}

QStringList SearchTexts(const QString& text, const SearchWordTable& words) {
  QStringList texts{text};
  const QString lower = text.trimmed().toLower();
  // "ratios" is also searched as "ratio"; the length test keeps three-letter words such as "gas"
  // whole.
  if (lower.size() >= 4 && lower.endsWith(QLatin1Char('s'))) addOnce(texts, lower.chopped(1));
  for (const auto& [word, names] : words) {
    const int at = wholeWordAt(lower, word);
    const bool started = lower.size() >= 3 && word.startsWith(lower);
    for (const QString& name : names) {
      // Each name is put into a fresh copy of the text, because the position found holds only for
      // the original.
      if (at >= 0) addOnce(texts, QString(lower).replace(at, static_cast<int>(word.size()), name));
      if (started) addOnce(texts, name);
    }
  }
  return texts;
}

bool SearchFinds(const QString& item, const QStringList& texts) {
  if (item.isEmpty()) return false;
  for (const QString& text : texts)
    if (item.contains(text, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace zv
