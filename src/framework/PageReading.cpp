#include "framework/PageReading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "framework/PagePieces.h"
#include "platform/Picture.h"

namespace zv {

namespace {

// A text or a piece of mathematics, with its box in page pixels.
struct Item {
  QString text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double height() const { return bottom - top; }
};

// Two texts of a row further apart than this (page pixels) are parted by a blank; a text printed
// on after another starts where it ends, give or take the rounding of its pixel.
constexpr double TextGap = 2.5;

// Texts further apart across the page than this (page pixels) stand in different blocks.
constexpr double ColumnGap = 30;

// The texts of the picture's log, a piece's texts as one item: as wide as its texts and one line tall about
// their middle (a fraction's bar, a column of digits' row).
std::vector<Item> items(const Picture& picture) {
  const std::vector<DrawCall>& log = picture.log();
  // Each text's piece, by its place in the log (none: -1).
  std::vector<int> pieceOf(log.size(), -1);
  const std::vector<PagePiece> pieces = PiecesOf(picture);
  for (std::size_t p = 0; p < pieces.size(); ++p)
    for (std::size_t i = pieces[p].from; i < pieces[p].to && i < log.size(); ++i)
      pieceOf[i] = static_cast<int>(p);
  std::vector<Item> out;
  std::map<int, std::size_t> pieceItem;
  std::map<int, double> pieceLine;  // the smallest height of a piece's texts
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawCall& call = log[i];
    if (call.kind != DrawKind::Text) continue;
    const int piece = pieceOf[i];
    if (piece < 0) {
      if (!call.text.trimmed().isEmpty()) out.push_back({call.text, call.px, call.py, call.px2, call.py2});
      continue;
    }
    const auto [at, added] = pieceItem.try_emplace(piece, out.size());
    if (added) {
      out.push_back({pieces[static_cast<std::size_t>(piece)].text, call.px, call.py, call.px2, call.py2});
      pieceLine[piece] = call.py2 - call.py;
      continue;
    }
    Item& item = out[at->second];
    item.left = std::min(item.left, call.px);
    item.right = std::max(item.right, call.px2);
    item.top = std::min(item.top, call.py);
    item.bottom = std::max(item.bottom, call.py2);
    pieceLine[piece] = std::min(pieceLine[piece], call.py2 - call.py);
  }
  for (const auto& [piece, index] : pieceItem) {
    Item& item = out[index];
    const double middle = (item.top + item.bottom) / 2, half = pieceLine[piece] / 2;
    item.top = middle - half;
    item.bottom = middle + half;
  }
  out.erase(std::remove_if(out.begin(), out.end(), [](const Item& i) { return i.text.trimmed().isEmpty(); }),
            out.end());
  return out;
}

// Two boxes overlap down the page by half the lower one's height or more.
bool sameLine(double top1, double bottom1, double top2, double bottom2) {
  const double overlap = std::min(bottom1, bottom2) - std::max(top1, top2);
  const double lower = std::min(bottom1 - top1, bottom2 - top2);
  return overlap > 0 && overlap >= lower / 2;
}

using Row = std::vector<const Item*>;

bool sameRow(const Row& row, const Item& text) {
  return std::any_of(row.begin(), row.end(), [&](const Item* other) {
    return sameLine(other->top, other->bottom, text.top, text.bottom);
  });
}

// A block's rows: top to bottom, each the texts whose heights overlap.
std::vector<Row> rowsOf(std::vector<const Item*> texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const Item* a, const Item* b) { return a->top < b->top; });
  std::vector<Row> rows;
  for (const Item* text : texts) {
    if (rows.empty() || !sameRow(rows.back(), *text)) rows.emplace_back();
    rows.back().push_back(text);
  }
  return rows;
}

QString rowText(Row row) {
  std::stable_sort(row.begin(), row.end(), [](const Item* a, const Item* b) { return a->left < b->left; });
  QString line;
  double end = 0;
  for (const Item* text : row) {
    if (!line.isEmpty() && std::fabs(text->left - end) > TextGap) line += QLatin1Char(' ');
    line += text->text;
    end = text->right;
  }
  return line.trimmed();
}

// Two texts stand together: near across the page and down it (within the smaller's height).
bool near(const Item& a, const Item& b) {
  const double across = std::max(a.left, b.left) - std::min(a.right, b.right);
  const double down = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
  return across <= ColumnGap && down <= std::min(a.height(), b.height());
}

// The items gathered into blocks of texts that stand together.
std::vector<std::vector<const Item*>> blocks(const std::vector<Item>& texts) {
  std::vector<std::size_t> parent(texts.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  const auto root = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (near(texts[i], texts[j])) parent[root(i)] = root(j);
  std::map<std::size_t, std::vector<const Item*>> byRoot;
  for (std::size_t i = 0; i < texts.size(); ++i) byRoot[root(i)].push_back(&texts[i]);
  std::vector<std::vector<const Item*>> out;
  for (auto& [r, block] : byRoot) out.push_back(std::move(block));

  // Blocks whose rows pair off, each with one of the other's, are one block read row by row.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < out.size() && !merged; ++i) {
      const std::vector<Row> rows = rowsOf(out[i]);
      for (std::size_t j = i + 1; j < out.size() && !merged; ++j) {
        const std::vector<Row> others = rowsOf(out[j]);
        std::vector<const Item*> both = out[i];
        both.insert(both.end(), out[j].begin(), out[j].end());
        const std::size_t paired = rowsOf(both).size();
        if (others.size() != rows.size() || paired != rows.size()) continue;
        out[i].insert(out[i].end(), out[j].begin(), out[j].end());
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  const auto topLeft = [](const std::vector<const Item*>& block) {
    const Item* first = *std::min_element(block.begin(), block.end(), [](const Item* a, const Item* b) {
      return a->top < b->top || (a->top == b->top && a->left < b->left);
    });
    return std::make_pair(first->top, first->left);
  };
  std::stable_sort(out.begin(), out.end(),
                   [&](const auto& a, const auto& b) { return topLeft(a) < topLeft(b); });
  return out;
}

bool isSuperscript(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x00B9 || u == 0x00B2 || u == 0x00B3 || (u >= 0x2070 && u <= 0x207F);
}

bool isSubscript(QChar c) { return c.unicode() >= 0x2080 && c.unicode() <= 0x208E; }

// A raised or lowered character as it stands on the line.
QChar onTheLine(QChar c) {
  static const QString raised = QString::fromUtf16(RaisedForms);
  static const QString lowered = QString::fromUtf16(LoweredForms);
  static const QString plain = QString::fromUtf16(ShiftablePlain);
  if (c.unicode() == 0x207F) return QLatin1Char('n');
  qsizetype at = raised.indexOf(c);
  if (at < 0) at = lowered.indexOf(c);
  return at < 0 ? c : plain.at(at);
}

}  // namespace

QStringList PageLines(const Picture& picture) {
  const std::vector<Item> texts = items(picture);
  QStringList lines;
  for (const auto& block : blocks(texts))
    for (const Row& row : rowsOf(block)) lines.append(rowText(row));
  return lines;
}

QString PageTextInReadingOrder(const Picture& picture) {
  QString out;
  for (const QString& line : PageLines(picture)) out += line + QLatin1Char('\n');
  return out;
}

QString SpokenMaths(const QString& line) {
  QString out;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    if (isSuperscript(c) || isSubscript(c)) {
      const bool raised = isSuperscript(c);
      QString run;
      for (; i < line.size() && (raised ? isSuperscript(line.at(i)) : isSubscript(line.at(i))); ++i)
        run += line.at(i);
      --i;
      if (!raised) {
        out += QStringLiteral(" sub ");
      } else if (run == QStringLiteral("\u00B2")) {
        out += QStringLiteral(" squared ");
        continue;
      } else if (run == QStringLiteral("\u00B3")) {
        out += QStringLiteral(" cubed ");
        continue;
      } else {
        out += QStringLiteral(" to the power ");
      }
      for (const QChar r : run) out += onTheLine(r);
      out += QLatin1Char(' ');
      continue;
    }
    switch (c.unicode()) {
      case 0x221A:
        out += QStringLiteral(" square root of ");
        break;
      case 0x221B:
        out += QStringLiteral(" cube root of ");
        break;
      case u'/':
        out += QStringLiteral(" over ");
        break;
      case 0x00F7:
        out += QStringLiteral(" divided by ");
        break;
      case 0x00D7:
        out += QStringLiteral(" times ");
        break;
      case u'^':
        out += QStringLiteral(" to the power ");
        break;
      default:
        out += c;
    }
  }
  return out.simplified();
}

}  // namespace zv
