#include "framework/PagePieces.h"

#include <QHash>
#include <algorithm>

#include "platform/Picture.h"

namespace zv {

namespace {

// A piece with the texts it covered when it was marked, to tell whether the log still holds them.
struct KeptPiece {
  PagePiece piece;
  std::vector<DrawCall> texts;
};

QHash<const Picture*, std::vector<KeptPiece>>& kept() {
  static QHash<const Picture*, std::vector<KeptPiece>> pieces;
  return pieces;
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

}  // namespace

void MarkPiece(Picture& picture, std::size_t from, const QString& text) {
  const std::vector<DrawCall>& log = picture.log();
  if (from >= log.size()) return;
  if (!kept().contains(&picture))
    QObject::connect(&picture, &QObject::destroyed, [key = &picture] { kept().remove(key); });
  std::vector<KeptPiece>& pieces = kept()[&picture];
  // What the page no longer shows, and what the new piece covers, is forgotten.
  pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                              [&](const KeptPiece& k) { return k.piece.to > from || !stillDrawn(k, log); }),
               pieces.end());
  pieces.push_back({{from, log.size(), text}, {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()}});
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
