#pragma once
// The words learners search the contents by, beside the topics' own names: "pythagoras" for the
// Pythagorean theorem, "sohcahtoa" for the sine, cosine and tangent. The table is data
// (resources/search/SearchWords.txt, compiled in as ":/search/SearchWords.txt"): a line
// "learner's word: name; name", lower case, "#" starting a note.
#include <QString>
#include <QStringList>
#include <map>

namespace zv {

// Each learner's word with the names it stands for.
using SearchWordTable = std::map<QString, QStringList>;

SearchWordTable ParseSearchWords(const QString& text);
// The table compiled in, read once.
const SearchWordTable& LearnersSearchWords();

// The texts a search text is looked for as, the text itself first: with a learner's word found in
// it as a whole word replaced by each of its names, or, where the text is the start of a
// learner's word (three letters at least), those names themselves; a plural's "s" dropped.
QStringList SearchTexts(const QString& text, const SearchWordTable& words);
// Whether an index item is found by the search text (case-blind): the item holds one of its
// SearchTexts. An empty item is never found.
bool SearchFinds(const QString& item, const QStringList& texts);

}  // namespace zv
