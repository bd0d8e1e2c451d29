#include "framework/PagePieces.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "framework/DrawState.h"
#include "platform/Picture.h"

namespace zv {

namespace {

// A piece with the texts it covered when it was marked, to tell whether the log still holds them.
struct KeptPiece {
  PagePiece piece;
  std::vector<DrawCall> texts;
  bool opensBlock = false;  // a line read in order that begins a block of its own
};

QHash<const Picture*, std::vector<KeptPiece>>& kept() {
  static QHash<const Picture*, std::vector<KeptPiece>> pieces;
  return pieces;
}

// The runs marked to be read apart, kept as pieces without a text.
QHash<const Picture*, std::vector<KeptPiece>>& keptApart() {
  static QHash<const Picture*, std::vector<KeptPiece>> runs;
  return runs;
}

// The lines marked to be read in order, kept as pieces without a text.
QHash<const Picture*, std::vector<KeptPiece>>& keptLines() {
  static QHash<const Picture*, std::vector<KeptPiece>> lines;
  return lines;
}

bool sameText(const DrawCall& a, const DrawCall& b) {
  return a.kind == b.kind && a.text == b.text && a.px == b.px && a.py == b.py && a.px2 == b.px2 &&
         a.py2 == b.py2;
}

bool stillDrawn(const KeptPiece& kept, const std::vector<DrawCall>& log) {
  if (kept.piece.to > log.size()) return false;
  return std::equal(kept.texts.begin(), kept.texts.end(),
                    log.begin() + static_cast<std::ptrdiff_t>(kept.piece.from),
                    log.begin() + static_cast<std::ptrdiff_t>(kept.piece.to), sameText);
}

// Keeps the run of `picture`'s log from `from` to its end in `store`, forgetting the runs that
// the page no longer shows and those the new one covers.
void keepRun(QHash<const Picture*, std::vector<KeptPiece>>& store, Picture& picture, std::size_t from,
             const QString& text, bool opensBlock = false) {
  const std::vector<DrawCall>& log = picture.log();
  if (from >= log.size()) return;
  if (!store.contains(&picture))
    QObject::connect(&picture, &QObject::destroyed, [&store, key = &picture] { store.remove(key); });
  std::vector<KeptPiece>& runs = store[&picture];
  runs.erase(std::remove_if(runs.begin(), runs.end(),
                            [&](const KeptPiece& k) { return k.piece.to > from || !stillDrawn(k, log); }),
             runs.end());
  runs.push_back(
      {{from, log.size(), text}, {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()}, opensBlock});
}

// Whether the text is one bracket from its first character to its last: "(-2.5)", not "(a)+(b)".
bool wholeInBrackets(const QString& t) {
  if (t.size() < 2 || t.front() != QLatin1Char('(') || t.back() != QLatin1Char(')')) return false;
  int depth = 0;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t.at(i) == QLatin1Char('(')) ++depth;
    if (t.at(i) == QLatin1Char(')') && --depth == 0) return i == t.size() - 1;
  }
  return false;
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

}  // namespace

QString OneTerm(const QString& part) {
  const QString t = trimBlanks(part);
  if (wholeInBrackets(t)) return t;  // "(-2.5)" as a value writes it
  static const QString signs = QStringLiteral("*/=:\u00D7\u00F7");
  for (qsizetype i = 1; i < t.size(); ++i) {
    const QChar c = t.at(i);
    const bool plusOrMinus = c == QLatin1Char('+') || c == QLatin1Char('-');
    if (c == QLatin1Char(' ') || signs.contains(c) ||
        (plusOrMinus && t.at(i - 1).toUpper() != QLatin1Char('E')))
      return QLatin1Char('(') + t + QLatin1Char(')');
  }
  return t;
}

QString OneDenominator(const QString& part) {
  const QString t = OneTerm(part);
  static const QRegularExpression product(QStringLiteral("^\\d+(\\.\\d+)?\\p{L}"));
  static const QRegularExpression exponentForm(QStringLiteral("^\\d+(\\.\\d+)?[Ee][-+]?\\d+$"));
  if (!product.match(t).hasMatch() || exponentForm.match(t).hasMatch()) return t;
  return QLatin1Char('(') + t + QLatin1Char(')');
}

QString ShiftedText(const QString& part, bool raised) {
  static const QString plain = QString::fromUtf16(ShiftablePlain);
  static const QString up = QString::fromUtf16(RaisedForms);
  static const QString down = QString::fromUtf16(LoweredForms);
  QString out;
  for (const QChar c : part) {
    const qsizetype at = plain.indexOf(c);
    if (at < 0) return (raised ? QLatin1Char('^') : QLatin1Char('_')) + OneTerm(part);
    out += (raised ? up : down).at(at);
  }
  return out;
}

void MarkPiece(Picture& picture, std::size_t from, const QString& text) {
  keepRun(kept(), picture, from, text);
}

void MarkReadApart(Picture& picture, std::size_t from) { keepRun(keptApart(), picture, from, QString()); }

void MarkReadLine(Picture& picture, std::size_t from, bool opensBlock) {
  keepRun(keptLines(), picture, from, QString(), opensBlock);
}

void DrawReadLine(const std::function<void()>& draw, bool opensBlock) {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  draw();
  if (OutputBox) MarkReadLine(*OutputBox, from, opensBlock);
}

std::vector<ReadLine> ReadLinesOf(const Picture& picture) {
  std::vector<ReadLine> out;
  const auto at = keptLines().constFind(&picture);
  if (at == keptLines().constEnd()) return out;
  const std::vector<DrawCall>& log = picture.log();
  int block = 0;
  for (const KeptPiece& k : at.value()) {
    if (!stillDrawn(k, log)) continue;
    // A text drawn between two lines parts their blocks.
    if (!out.empty() &&
        (k.opensBlock || std::any_of(log.begin() + static_cast<std::ptrdiff_t>(out.back().to),
                                     log.begin() + static_cast<std::ptrdiff_t>(k.piece.from),
                                     [](const DrawCall& c) { return c.kind == DrawKind::Text; })))
      ++block;
    out.push_back({k.piece.from, k.piece.to, block});
  }
  return out;
}

std::vector<std::pair<std::size_t, std::size_t>> ReadApartRuns(const Picture& picture) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  const auto at = keptApart().constFind(&picture);
  if (at == keptApart().constEnd()) return out;
  for (const KeptPiece& k : at.value())
    if (stillDrawn(k, picture.log())) out.emplace_back(k.piece.from, k.piece.to);
  return out;
}

std::vector<PagePiece> PiecesOf(const Picture& picture) {
  std::vector<PagePiece> out;
  const auto at = kept().constFind(&picture);
  if (at == kept().constEnd()) return out;
  for (const KeptPiece& k : at.value())
    if (stillDrawn(k, picture.log())) out.push_back(k.piece);
  return out;
}

}  // namespace zv
