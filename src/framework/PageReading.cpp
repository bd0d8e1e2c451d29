#include "framework/PageReading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>

#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "platform/ChartControl.h"
#include "platform/Picture.h"

namespace zv {

namespace {

// A text or a piece of mathematics, with its box in page pixels and the size of its letters (a
// piece: its largest text's).
struct Item {
  QString text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double fontSize = 0;
  bool piece = false;
  // Where its highest text starts (a fraction's numerator, above the line the item stands on).
  double inkTop = 0;
  // A word set a letter a line down the page (an axis's title): read on a line of its own.
  bool upright = false;
  // The filled box it stands on (its place in the log; none: -1): a panel a chart is drawn on.
  int ground = -1;
  // The run of texts the page marked to be read apart that it belongs to (none: -1); a block of
  // lines marked to be read in order is such a run.
  int apart = -1;
  // The line marked to be read in order that it belongs to, by the order marked (none: -1).
  int line = -1;
  // The box of the figure the text stands on or beside, a name of it (none: an empty box).
  QRectF figure = QRectF();
  double height() const { return bottom - top; }
  double width() const { return right - left; }
};

// Two texts of a row further apart than this (page pixels) are parted by a blank; a text printed
// on after another starts where it ends, give or take the rounding of its pixel.
constexpr double TextGap = 2.5;

// Texts further apart across the page than this (page pixels) stand in different blocks.
constexpr double ColumnGap = 30;

// A gap down a block at least this wide (page pixels) parts a paragraph from a column beside it.
constexpr double ParagraphGap = 12;

// A bar a fraction stands on: a level line, or a filled box no more than BarThickness pixels
// tall, at least as long as a digit. A thin line of dashes or dots (a figure's guide: a phasor's
// projection, a parallelogram's side) or one not drawn at all is no bar, whatever stands about it.
constexpr double BarThickness = 2.5;

bool isBar(const DrawCall& call) {
  const double length = std::fabs(call.px2 - call.px);
  if (length < 4) return false;
  const bool patterned = call.style >= kDash && call.style <= kDashDotDot && call.width <= 1;
  if (call.kind == DrawKind::Line)
    return !patterned && call.style != kTransparentLine && std::fabs(call.py2 - call.py) <= 0.5;
  return call.kind == DrawKind::FilledBox && std::fabs(call.py2 - call.py) <= BarThickness;
}

bool holdsFigure(const Item* text);

// A piece of mathematics written "a/b" (a stacked fraction), not a root of one.
bool isFractionPiece(const Item& i) {
  return i.piece && !i.text.startsWith(QChar(0x221A)) && i.text.contains(QLatin1Char('/'));
}

// Stacked fractions a page set as texts of their own over a bar of its own (not through the
// fraction primitive, whose pieces are marked): one text just above a bar and one just below it,
// each within the bar's ends, and the bar no longer than the wider needs with a margin, so that
// a table's rule between a heading and a row is not read as one. The pair is read as one item
// "a/b" standing about the bar.
void joinStackedFractions(const std::vector<DrawCall>& log, std::vector<Item>& items) {
  std::vector<bool> gone(items.size(), false);
  std::vector<Item> made;
  for (const DrawCall& call : log) {
    if (!isBar(call)) continue;
    const double left = std::min(call.px, call.px2), right = std::max(call.px, call.px2);
    const double bar = (call.py + call.py2) / 2;
    const auto within = [&](const Item& i) { return i.left >= left - 3 && i.right <= right + 3; };
    std::vector<std::size_t> above, below;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Item& i = items[k];
      if (gone[k] || i.piece || !within(i)) continue;
      if (i.bottom <= bar + 3 && i.bottom >= bar - i.height() * 0.75) above.push_back(k);
      if (i.top >= bar - 3 && i.top <= bar + i.height() * 0.75) below.push_back(k);
    }
    if (above.size() != 1 || below.size() != 1 || above[0] == below[0]) continue;
    const Item& top = items[above[0]];
    const Item& foot = items[below[0]];
    if (top.line != foot.line) continue;  // parts of two lines read in order
    const double wider = std::max(top.width(), foot.width());
    if (right - left > wider + 2 * std::max(top.height(), foot.height())) continue;
    // A figure at the foot of a column of figures set to one right edge, the rule under it over
    // the column's total, is a sum, not a fraction ("9" over "45" under 0 to 8).
    const bool column = std::any_of(items.begin(), items.end(), [&](const Item& i) {
      return &i != &top && std::fabs(i.right - top.right) <= 1 && i.bottom <= top.top + 1 &&
             i.bottom >= top.top - top.height() && holdsFigure(&i) && holdsFigure(&top);
    });
    if (column) continue;
    gone[above[0]] = gone[below[0]] = true;
    const double half = std::min(top.height(), foot.height()) / 2;
    made.push_back({OneTerm(top.text) + QLatin1Char('/') + OneDenominator(foot.text),
                    std::min(left, top.left), bar - half, std::max(right, top.right), bar + half,
                    std::max(top.fontSize, foot.fontSize), true, top.inkTop});
    made.back().apart = top.apart;
    made.back().line = top.line;
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  kept.insert(kept.end(), made.begin(), made.end());
  items = std::move(kept);
}

// An index set past a bracket starts no further from it than this (page pixels).
constexpr double IndexGap = 12;

// Smaller texts set at another's end, starting above its top (a raised index: "7" then a small
// "4" higher) or ending below its foot (a lowered one), are written on with it in raised or
// lowered characters ("7\u2074"), as the page means them. A small stacked fraction raised at a
// text's end (set a little back over it) is its fractional index: "N^(1/3)".
void joinShiftedParts(std::vector<Item>& items) {
  std::vector<bool> gone(items.size(), false);
  // A power of a bracketed whole stands a little clear of its closing bracket ("[1 + 5.5/100] ³").
  const auto closesBracket = [](const Item& i) {
    const QString t = i.text.trimmed();
    return t.endsWith(QLatin1Char(']')) || t.endsWith(QLatin1Char(')'));
  };
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
      Item& shifted = items[k];
      const bool fraction = isFractionPiece(shifted);
      if (gone[k] || (shifted.piece && !fraction) || shifted.fontSize <= 0) continue;
      for (std::size_t b = 0; b < items.size(); ++b) {
        Item& base = items[b];
        if (b == k || gone[b] || shifted.fontSize >= base.fontSize || shifted.line != base.line) continue;
        const double back = fraction ? base.height() / 2 : 1, ahead = fraction              ? 5
                                                                      : closesBracket(base) ? IndexGap
                                                                                            : 3;
        if (shifted.left < base.right - back || shifted.left > base.right + ahead) continue;
        const bool raised = shifted.top < base.top - 1 && shifted.bottom > base.top;
        const bool lowered = shifted.bottom > base.bottom + 1 && shifted.top < base.bottom;
        if (raised == lowered || (fraction && !raised)) continue;
        base.text += fraction ? QStringLiteral("^(") + shifted.text + QLatin1Char(')')
                              : ShiftedText(shifted.text.trimmed(), raised);
        base.right = shifted.right;
        gone[k] = joined = true;
        break;
      }
    }
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  items = std::move(kept);
}

// A root's index a page sets itself (a number or a letter over the root sign's tick: ahead of the
// radicand, its foot above the radicand's middle) belongs to the root: "\u221B64" for a 3,
// "\u221C7" for a 4, "\u2075\u221A7" for another; an index 2 is the square root's own. Read before
// raised parts are joined, so that the index is not taken for a power of the text before the root.
void joinRootIndices(std::vector<Item>& items) {
  static const QRegularExpression indexText(QStringLiteral("^([0-9]+|n)$"));
  std::vector<bool> gone(items.size(), false);
  for (Item& root : items) {
    if (!root.piece || !root.text.startsWith(QChar(0x221A))) continue;
    const double line = root.height(), middle = (root.top + root.bottom) / 2;
    std::optional<std::size_t> best;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Item& index = items[k];
      if (gone[k] || index.piece || !indexText.match(index.text.trimmed()).hasMatch()) continue;
      if (index.right > root.left + 1 || index.right < root.left - 3 * line) continue;
      if (index.bottom > middle + 1 || index.bottom < root.top - line || index.height() > 1.2 * line)
        continue;
      if (!best || index.right > items[*best].right) best = k;
    }
    if (!best) continue;
    gone[*best] = true;
    const QString n = items[*best].text.trimmed();
    const QString radicand = root.text.mid(1);
    if (n == QLatin1String("3"))
      root.text = QChar(0x221B) + radicand;
    else if (n == QLatin1String("4"))
      root.text = QChar(0x221C) + radicand;
    else if (n != QLatin1String("2"))
      root.text = (n == QLatin1String("n") ? QString(QChar(0x207F)) : ShiftedText(n, true)) + root.text;
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  items = std::move(kept);
}

// A bracket a page draws as an arc: a short arc of a circle about its leftmost point (an opening
// bracket) or its rightmost (a closing one), its box in page pixels.
struct ArcBracket {
  bool opening = false;
  double left = 0, top = 0, right = 0, bottom = 0, middle = 0;
};

std::optional<ArcBracket> arcBracket(const DrawCall& call) {
  if (call.kind != DrawKind::Arc || call.start < 0 || call.end < 0 || call.pixelRadius <= 0)
    return std::nullopt;
  constexpr double pi = 3.14159265358979323846;
  // The span counterclockwise from start to end, and the direction of its middle.
  const double span = call.end >= call.start ? call.end - call.start : call.end + 2 * pi - call.start;
  if (span <= 0 || span > pi / 2) return std::nullopt;
  const double middle = std::remainder(call.start + span / 2, 2 * pi);
  const bool opening = std::fabs(std::fabs(middle) - pi) < pi / 12;
  if (!opening && std::fabs(middle) >= pi / 12) return std::nullopt;
  const double r = call.pixelRadius, half = r * std::sin(span / 2) * std::fabs(call.aspect);
  const double depth = r * (1 - std::cos(span / 2));  // how far the arc bows
  const double x = opening ? call.px - r : call.px + r;
  return ArcBracket{opening, opening ? x : x - depth, call.py - half, opening ? x + depth : x, call.py + half,
                    call.py};
}

// The pairs of bracket arcs a page draws: each closing arc with the opening arc of the same height
// nearest to its left.
std::vector<std::pair<ArcBracket, ArcBracket>> bracketPairs(const std::vector<DrawCall>& log) {
  std::vector<ArcBracket> opening, closing;
  for (const DrawCall& call : log)
    if (const std::optional<ArcBracket> b = arcBracket(call)) (b->opening ? opening : closing).push_back(*b);
  std::vector<std::pair<ArcBracket, ArcBracket>> pairs;
  for (const ArcBracket& close : closing) {
    const ArcBracket* open = nullptr;
    for (const ArcBracket& o : opening)
      if (o.right < close.left && std::fabs(o.middle - close.middle) <= (close.bottom - close.top) / 4 &&
          (open == nullptr || o.left > open->left))
        open = &o;
    if (open != nullptr) pairs.emplace_back(*open, close);
  }
  return pairs;
}

// A raised index a page sets at the end of a bracket it draws as two arcs ("(100 + 5)/100" between
// them, a "3" high past the closing one) is written with the bracket's content as its base:
// "((100 + 5)/100)\u00B3", read "to the power 3", never on a line of its own.
void joinBracketPowers(const std::vector<DrawCall>& log, std::vector<Item>& items) {
  std::vector<bool> gone(items.size(), false);
  for (const auto& [opened, close] : bracketPairs(log)) {
    const ArcBracket* open = &opened;
    std::vector<std::size_t> inside;
    double contentTop = close.bottom;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Item& i = items[k];
      if (gone[k] || i.left < open->left - 1 || i.right > close.right + 1) continue;
      if (i.bottom <= open->top || i.top >= open->bottom) continue;
      inside.push_back(k);
      contentTop = std::min(contentTop, i.inkTop);
    }
    if (inside.empty()) continue;
    // The index: a text starting just past the bracket, higher than what the bracket holds, not
    // above the bracket's top.
    std::optional<std::size_t> index;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const Item& i = items[k];
      if (gone[k] || i.piece || i.left < close.right - 1 || i.left > close.right + IndexGap) continue;
      if (i.top < contentTop - 1 && i.bottom > close.top && i.bottom < close.middle) index = k;
    }
    if (!index) continue;
    std::sort(inside.begin(), inside.end(),
              [&](std::size_t a, std::size_t b) { return items[a].left < items[b].left; });
    Item joined = items[inside.front()];
    QString content;
    double end = 0;
    for (const std::size_t k : inside) {
      const Item& i = items[k];
      if (!content.isEmpty() && std::fabs(i.left - end) > TextGap) content += QLatin1Char(' ');
      content += i.text.trimmed();
      end = i.right;
      joined.top = std::min(joined.top, i.top);
      joined.bottom = std::max(joined.bottom, i.bottom);
      joined.inkTop = std::min(joined.inkTop, i.inkTop);
      joined.fontSize = std::max(joined.fontSize, i.fontSize);
      gone[k] = true;
    }
    const Item& power = items[*index];
    joined.text = QLatin1Char('(') + content + QLatin1Char(')') + ShiftedText(power.text.trimmed(), true);
    joined.left = open->left;
    joined.right = power.right;
    joined.inkTop = std::min(joined.inkTop, power.top);
    joined.piece = true;
    gone[*index] = true;
    items.push_back(std::move(joined));
    gone.push_back(false);
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  items = std::move(kept);
}

// A summation sign a page draws in strokes: six lines, each from the end of the one before, a
// level top drawn leftwards, down to a point on the right and back to the left, a level foot
// drawn rightwards. Read as "\u03A3" where it stands, in the run or the line marked with its strokes
// (`apartOf`, `lineOf` by place in the log); strokes within a piece (`pieceOf`) are read in its text.
void addSummationSigns(const std::vector<DrawCall>& log, const std::vector<int>& apartOf,
                       const std::vector<int>& lineOf, const std::vector<int>& pieceOf,
                       std::vector<Item>& items) {
  const auto level = [](const DrawCall& c) { return std::fabs(c.py2 - c.py) <= 0.5; };
  for (std::size_t k = 0; k + 6 <= log.size(); ++k) {
    const DrawCall* s[6];
    bool chained = true;
    for (std::size_t j = 0; j < 6 && chained; ++j) {
      s[j] = &log[k + j];
      chained = s[j]->kind == DrawKind::Line && (j == 0 || (std::fabs(s[j]->px - s[j - 1]->px2) <= 0.5 &&
                                                            std::fabs(s[j]->py - s[j - 1]->py2) <= 0.5));
    }
    if (!chained || pieceOf[k] >= 0 || !level(*s[1]) || !level(*s[4]) || s[1]->px2 >= s[1]->px ||
        s[4]->px2 <= s[4]->px)
      continue;
    if (s[2]->px2 <= s[2]->px || s[2]->py2 <= s[2]->py || s[3]->px2 >= s[3]->px || s[3]->py2 <= s[3]->py)
      continue;
    double left = s[0]->px, right = left, top = s[0]->py, bottom = top;
    for (const DrawCall* c : s) {
      left = std::min({left, c->px, c->px2});
      right = std::max({right, c->px, c->px2});
      top = std::min({top, c->py, c->py2});
      bottom = std::max({bottom, c->py, c->py2});
    }
    items.push_back({QStringLiteral("\u03A3"), left, top, right, bottom, 0, false, top});
    items.back().apart = apartOf[k];
    items.back().line = lineOf[k];
    k += 5;
  }
}

// A piece's item one line tall about its middle, or, where its texts spell a word set one letter
// under another, upright and as tall as they are.
void settlePieceItems(const std::map<int, std::size_t>& pieceItem, const std::map<int, double>& pieceLine,
                      std::map<int, QString>& pieceLetters, std::vector<Item>& out) {
  for (const auto& [piece, index] : pieceItem) {
    Item& item = out[index];
    const double line = pieceLine.at(piece);
    // Letters set one under another keep their height: the word stands beside all of them. A
    // narrow stacked fraction ("1" over "8") is as tall, but it is no word its texts spell.
    item.upright =
        item.height() > 2.5 * line && item.width() < 2 * line &&
        QString(item.text).remove(QLatin1Char(' ')) == pieceLetters[piece].remove(QLatin1Char(' '));
    if (item.upright) continue;
    const double middle = (item.top + item.bottom) / 2, half = line / 2;
    item.top = middle - half;
    item.bottom = middle + half;
  }
}

// Which texts of the log are painted over: a filled box drawn after a text in the pen as it is
// covers it whole, give or take a pixel at its edges (a score boxed out and written again in its
// place). Such a text is not seen on the page, and is not read; one the box covers only in part
// still shows, and is read.
std::vector<bool> paintedOver(const std::vector<DrawCall>& log) {
  std::vector<bool> over(log.size(), false);
  std::vector<QRectF> later;  // the filled boxes drawn after the call at hand
  for (std::size_t k = log.size(); k-- > 0;) {
    const DrawCall& call = log[k];
    if (call.kind == DrawKind::FilledBox && call.drawMode == kCopyPen) {
      later.push_back(QRectF(QPointF(call.px, call.py), QPointF(call.px2, call.py2)).normalized());
    } else if (call.kind == DrawKind::Text) {
      constexpr double edge = 2;
      const QRectF text = QRectF(QPointF(call.px, call.py), QPointF(call.px2, call.py2))
                              .normalized()
                              .adjusted(edge, edge, -edge, -edge);
      over[k] =
          std::any_of(later.begin(), later.end(), [&](const QRectF& box) { return box.contains(text); });
    }
  }
  return over;
}

// The texts of the picture's log, a piece's texts as one item: as wide as its texts and one line tall about
// their middle (a fraction's bar, a column of digits' row).
std::vector<Item> items(const Picture& picture, const QString& notice) {
  const std::vector<DrawCall>& log = picture.log();
  // Each text's piece, by its place in the log (none: -1).
  std::vector<int> pieceOf(log.size(), -1);
  const std::vector<PagePiece> pieces = PiecesOf(picture);
  for (std::size_t p = 0; p < pieces.size(); ++p)
    for (std::size_t i = pieces[p].from; i < pieces[p].to && i < log.size(); ++i)
      pieceOf[i] = static_cast<int>(p);
  // The last filled box drawn before a text that holds its middle.
  const auto groundOf = [&](std::size_t at) {
    const DrawCall& text = log[at];
    const QPointF middle((text.px + text.px2) / 2, (text.py + text.py2) / 2);
    for (std::size_t k = at; k-- > 0;)
      if (log[k].kind == DrawKind::FilledBox &&
          QRectF(QPointF(log[k].px, log[k].py), QPointF(log[k].px2, log[k].py2))
              .normalized()
              .contains(middle))
        return static_cast<int>(k);
    return -1;
  };
  std::vector<int> apartOf(log.size(), -1);
  const std::vector<std::pair<std::size_t, std::size_t>> runs = ReadApartRuns(picture);
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (std::size_t i = runs[r].first; i < runs[r].second && i < log.size(); ++i)
      apartOf[i] = static_cast<int>(r);
  std::vector<int> lineOf(log.size(), -1);
  const std::vector<ReadLine> lines = ReadLinesOf(picture);
  for (std::size_t l = 0; l < lines.size(); ++l)
    for (std::size_t i = lines[l].from; i < lines[l].to && i < log.size(); ++i) {
      lineOf[i] = static_cast<int>(l);
      apartOf[i] = static_cast<int>(runs.size()) + lines[l].block;
    }
  std::vector<Item> out;
  std::map<int, std::size_t> pieceItem;
  std::map<int, double> pieceLine;      // the smallest height of a piece's texts
  std::map<int, QString> pieceLetters;  // a piece's texts run together, as drawn
  const QSizeF page = picture.pixelSize();
  const std::vector<bool> hidden = paintedOver(log);
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawCall& call = log[i];
    if (call.kind != DrawKind::Text || !OnThePage(call, page) || hidden[i]) continue;
    const int piece = pieceOf[i];
    if (piece < 0) {
      if (!call.text.trimmed().isEmpty() && (notice.isEmpty() || call.text != notice))
        out.push_back({call.text, call.px, call.py, call.px2, call.py2, call.fontSize, false, call.py, false,
                       groundOf(i), apartOf[i], lineOf[i]});
      continue;
    }
    pieceLetters[piece] += call.text.simplified();
    const auto [at, added] = pieceItem.try_emplace(piece, out.size());
    if (added) {
      out.push_back({pieces[static_cast<std::size_t>(piece)].text, call.px, call.py, call.px2, call.py2,
                     call.fontSize, true, call.py, false, groundOf(i), apartOf[i], lineOf[i]});
      pieceLine[piece] = call.py2 - call.py;
      continue;
    }
    Item& item = out[at->second];
    item.left = std::min(item.left, call.px);
    item.right = std::max(item.right, call.px2);
    item.top = std::min(item.top, call.py);
    item.inkTop = item.top;
    item.bottom = std::max(item.bottom, call.py2);
    item.fontSize = std::max(item.fontSize, call.fontSize);
    pieceLine[piece] = std::min(pieceLine[piece], call.py2 - call.py);
  }
  settlePieceItems(pieceItem, pieceLine, pieceLetters, out);
  out.erase(std::remove_if(out.begin(), out.end(), [](const Item& i) { return i.text.trimmed().isEmpty(); }),
            out.end());
  joinStackedFractions(log, out);
  joinBracketPowers(log, out);
  joinRootIndices(out);
  joinShiftedParts(out);
  addSummationSigns(log, apartOf, lineOf, pieceOf, out);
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

// A fraction written on one line ("a/b") after a division or a function ("\u00F7", "tan\u207B\u00B9")
// is written in brackets: "4/2 \u00F7 (18/4)", "tan\u207B\u00B9 (4/2.70)", as the page sets it over its
// bar, not "(4/2 \u00F7 18)/4".
QString afterItsOperator(const QString& line, const Item& text) {
  static const QRegularExpression operatorAtEnd(
      QStringLiteral("(\u00F7|/|\u207B\u00B9|\\b[Ss]in|\\b[Cc]os|\\b[Tt]an|\u221A)\\s*$"));
  if (!isFractionPiece(text) || !operatorAtEnd.match(line).hasMatch()) return text.text;
  return QLatin1Char('(') + text.text + QLatin1Char(')');
}

QString rowText(Row row) {
  std::stable_sort(row.begin(), row.end(), [](const Item* a, const Item* b) { return a->left < b->left; });
  QString line;
  double end = 0;
  for (const Item* text : row) {
    // A bracket a page sets clear of what it holds (round a stacked fraction) holds it all the same:
    // "Sin\u207B\u00B9(opposite/hypotenuse)", never "( opposite/hypotenuse )".
    const bool opened = line.endsWith(QLatin1Char('(')), closing = text->text.startsWith(QLatin1Char(')'));
    const bool bracketed = opened != closing;  // "( )" round a figure drawn keeps its blank
    if (!line.isEmpty() && !bracketed && std::fabs(text->left - end) > TextGap) line += QLatin1Char(' ');
    line += afterItsOperator(line, *text);
    end = text->right;
  }
  return line.trimmed();
}

bool isSign(const Item* text) {
  const QString t = text->text.trimmed();
  return t == QStringLiteral("=") || t == QStringLiteral("<") || t == QStringLiteral(">");
}

// A sign of working standing as a text of its own: "=", "<", ">", "\u00D7", "\u00F7", "+", "-".
bool isOperator(const Item* text) {
  static const QStringList operators = {
      QStringLiteral("="),      QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\u00D7"),
      QStringLiteral("\u00F7"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("\u2212")};
  return operators.contains(text->text.trimmed());
}

// A block of one sign of working alone (a "\u00D7" or "=" between two matrices).
bool isLoneOperator(const std::vector<const Item*>& block) {
  return block.size() == 1 && isOperator(block.front());
}

// A block the page marked to be read apart, whole.
bool readApart(const std::vector<const Item*>& block) { return !block.empty() && block.front()->apart >= 0; }

bool holdsFigure(const Item* text) {
  return std::any_of(text->text.begin(), text->text.end(), [](QChar c) { return c.isDigit(); });
}

// Four or more texts with figures, of one size along one line, evenly spaced (their starts, ends
// or middles a step apart: the labels of an axis, the cells of a long row), are one text read left
// to right, so that no other text standing near one of them parts the line.
void joinEvenRuns(std::vector<Item>& items) {
  std::vector<bool> gone(items.size(), false);
  std::vector<Item> made;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (gone[i]) continue;
    if (!holdsFigure(&items[i])) continue;
    // Every text along the line: one standing between two parts them.
    std::vector<std::size_t> line;
    for (std::size_t k = 0; k < items.size(); ++k)
      if (!gone[k] && sameLine(items[i].top, items[i].bottom, items[k].top, items[k].bottom))
        line.push_back(k);
    if (line.size() < 4) continue;
    std::sort(line.begin(), line.end(),
              [&](std::size_t a, std::size_t b) { return items[a].left < items[b].left; });
    const auto even = [&](std::size_t a, std::size_t b, std::size_t c) {
      const Item &x = items[a], &y = items[b], &z = items[c];
      if (!holdsFigure(&x) || !holdsFigure(&y) || !holdsFigure(&z)) return false;
      // Lines the page marked to be read in order are read as marked.
      if (x.line >= 0 || y.line >= 0 || z.line >= 0) return false;
      if (std::fabs(x.fontSize - y.fontSize) >= 0.5 || std::fabs(y.fontSize - z.fontSize) >= 0.5)
        return false;
      if (y.left - x.right <= TextGap || z.left - y.right <= TextGap) return false;
      // A step apart within a pixel and a half, or a twentieth of the step where a page rounds
      // each label's place (the middles of a chart's bars); middles are compared doubled, and so
      // within twice as much.
      const auto same = [](double p, double q, double doubled) {
        return std::fabs(p - q) <= doubled * std::max(1.5, std::fabs(p) / 20);
      };
      return same(y.left - x.left, z.left - y.left, 1) || same(y.right - x.right, z.right - y.right, 1) ||
             same(y.left + y.right - x.left - x.right, z.left + z.right - y.left - y.right, 2);
    };
    for (std::size_t from = 0; from + 2 < line.size();) {
      std::size_t to = from + 2;  // the run is line[from..to]
      if (!even(line[from], line[from + 1], line[to])) {
        ++from;
        continue;
      }
      while (to + 1 < line.size() && even(line[to - 1], line[to], line[to + 1])) ++to;
      if (to - from < 3) {
        ++from;
        continue;
      }
      Item run = items[line[from]];
      for (std::size_t k = from; k <= to; ++k) {
        const Item& part = items[line[k]];
        if (k > from) run.text += QLatin1Char(' ') + part.text;
        run.right = part.right;
        run.top = std::min(run.top, part.top);
        run.bottom = std::max(run.bottom, part.bottom);
        run.inkTop = std::min(run.inkTop, part.inkTop);
        gone[line[k]] = true;
      }
      made.push_back(std::move(run));
      from = to + 1;
    }
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  kept.insert(kept.end(), made.begin(), made.end());
  items = std::move(kept);
}

// Two texts stand together: near across the page and down it (within the smaller's height).
bool near(const Item& a, const Item& b) {
  const double across = std::max(a.left, b.left) - std::min(a.right, b.right);
  const double down = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
  return across <= ColumnGap && down <= std::min(a.height(), b.height());
}

// A block of an upright word alone, which pairs with no other block's rows.
bool isUpright(const std::vector<const Item*>& block) { return block.size() == 1 && block.front()->upright; }

// Two or more rows of sentences (four words or more): a paragraph.
bool isParagraph(const std::vector<Row>& rows) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  int sentences = 0;
  for (const Row& row : rows) {
    int words = 0;
    for (const Item* text : row)
      for (auto it = word.globalMatch(text->text); it.hasNext(); it.next()) ++words;
    if (words >= 4) ++sentences;
  }
  return sentences >= 2;
}

using Block = std::vector<const Item*>;

// Three or more rows, each but the first (a heading) one figure, a sign beside it or not.
bool isFigureColumn(const std::vector<Row>& rows) {
  static const QRegularExpression figure(QStringLiteral("^[-+]?\\d+([.,]\\d+)?$"));
  return rows.size() >= 3 && std::all_of(rows.begin() + 1, rows.end(), [](const Row& row) {
           const auto figures = std::count_if(row.begin(), row.end(), [](const Item* text) {
             return figure.match(text->text.trimmed()).hasMatch();
           });
           const auto signs = std::count_if(row.begin(), row.end(), isSign);
           return figures == 1 && static_cast<std::size_t>(figures + signs) == row.size();
         });
}

struct Extent {
  double left, top, right, bottom, inkTop, line;  // line: the height of its first text
};

Extent extentOf(const std::vector<Block>& blocks) {
  constexpr double far = std::numeric_limits<double>::infinity();
  Extent e{far, far, -far, -far, far, 0};
  for (const Block& block : blocks)
    for (const Item* text : block) {
      e.left = std::min(e.left, text->left);
      e.right = std::max(e.right, text->right);
      e.bottom = std::max(e.bottom, text->bottom);
      if (text->top < e.top) e.line = text->height();
      e.top = std::min(e.top, text->top);
      e.inkTop = std::min(e.inkTop, text->inkTop);
    }
  return e;
}

// The box of the figure a block's texts name, every one of them a name of it (a figure's labels);
// an empty box for another block.
QRectF figureNamed(const Block& block) {
  QRectF area;
  for (const Item* text : block) {
    if (text->figure.isNull()) return QRectF();
    area = area.isNull() ? text->figure : area.united(text->figure);
  }
  return area;
}

// Headings without figures standing just above a block whose rows hold figures: a table's
// headings, read with it.
bool headsTable(const Block& heading, const Block& table) {
  if (std::any_of(heading.begin(), heading.end(), holdsFigure)) return false;
  const std::vector<Row> rows = rowsOf(table);
  if (std::count_if(rows.begin(), rows.end(),
                    [](const Row& row) { return std::any_of(row.begin(), row.end(), holdsFigure); }) < 2)
    return false;
  // Its first row of figures (the table may hold headings of its own beside these).
  double figures = std::numeric_limits<double>::infinity();
  for (const Item* text : table)
    if (holdsFigure(text)) figures = std::min(figures, text->top);
  const Extent h = extentOf({heading}), t = extentOf({table});
  const Item* last = *std::max_element(heading.begin(), heading.end(),
                                       [](const Item* a, const Item* b) { return a->bottom < b->bottom; });
  return figures >= h.bottom && figures - h.bottom <= 2 * last->height() &&
         std::min(h.right, t.right) > std::max(h.left, t.left);
}

// The blocks parted where nothing stands across a gap (along the page: a gap of at least
// `columnGap` between columns; down it: a gap of two lines of the block below or more between
// bands, not the space between the lines of working beside a column), in the order of `low`.
std::vector<std::vector<Block>> partedAt(std::vector<Block> blocks, bool across,
                                         double columnGap = ColumnGap) {
  std::vector<std::pair<Extent, Block>> placed;
  for (Block& block : blocks) placed.emplace_back(extentOf({block}), std::move(block));
  const auto low = [&](const Extent& e) { return across ? e.left : e.top; };
  const auto high = [&](const Extent& e) { return across ? e.right : e.bottom; };
  std::stable_sort(placed.begin(), placed.end(),
                   [&](const auto& a, const auto& b) { return low(a.first) < low(b.first); });
  std::vector<std::vector<Block>> parts;
  double reach = -std::numeric_limits<double>::infinity();
  for (auto& [extent, block] : placed) {
    const double gap = low(extent) - reach;
    if (parts.empty() || (across ? gap >= columnGap : gap >= 2 * extent.line)) parts.emplace_back();
    reach = std::max(reach, high(extent));
    parts.back().push_back(std::move(block));
  }
  return parts;
}

// Of parts in order from the left, the one read first: the leftmost of those that start within
// half a line of the highest.
std::size_t firstRead(const std::vector<Extent>& parts) {
  std::size_t highest = 0;
  for (std::size_t k = 1; k < parts.size(); ++k)
    if (parts[k].inkTop < parts[highest].inkTop) highest = k;
  std::size_t next = 0;
  while (parts[next].inkTop > parts[highest].inkTop + parts[highest].line / 2) ++next;
  return next;
}

std::vector<Block> inReadingOrder(std::vector<Block> blocks);

// Reads the part `next` of `parts` into `out` and takes it out of them. Read beside other parts
// holding a figure's names, its blocks that start more than a line below the figure and those
// parts, set apart under its others (a formula under the figure, below the values beside it), are
// read after the figure's names: those parts are read next, then these blocks.
void readPart(std::vector<std::vector<Block>>& parts, std::size_t next, std::vector<Block>& out) {
  const Extent whole = extentOf(parts[next]);
  double foot = -std::numeric_limits<double>::infinity();
  std::vector<std::size_t> read = {next};  // the parts read, in order
  for (std::size_t k = 0; k < parts.size(); ++k)
    for (const Block& block : parts[k]) {
      const QRectF figure = figureNamed(block);
      const Extent names = extentOf({block});
      if (k == next || figure.isNull() || names.top >= whole.bottom || names.bottom <= whole.top) continue;
      foot = std::max({foot, extentOf(parts[k]).bottom, figure.bottom()});
      if (read.back() != k) read.push_back(k);
    }
  std::vector<Block> upper, lower;
  for (Block& block : parts[next]) {
    const Extent e = extentOf({block});
    (e.top > foot + e.line ? lower : upper).push_back(block);
  }
  // The gap over the blocks below: two lines or more, and more than twice any between the blocks
  // above (not the next step of a list set down the part).
  std::vector<Extent> above;
  for (const Block& block : upper) above.push_back(extentOf({block}));
  std::sort(above.begin(), above.end(), [](const Extent& a, const Extent& b) { return a.top < b.top; });
  double widest = 0, reach = above.empty() ? 0 : above.front().bottom;
  for (std::size_t k = 1; k < above.size(); ++k) {
    widest = std::max(widest, above[k].top - reach);
    reach = std::max(reach, above[k].bottom);
  }
  const double gap = lower.empty() || upper.empty() ? 0 : extentOf(lower).top - extentOf(upper).bottom;
  if (gap < 2 * extentOf(lower).line || gap <= 2 * widest)
    read.resize(1);
  else
    parts[next] = std::move(upper);
  for (Block& block : inReadingOrder(std::move(parts[next]))) out.push_back(std::move(block));
  if (read.size() > 1) {
    std::vector<Block> names;
    for (std::size_t k = 1; k < read.size(); ++k)
      for (Block& block : parts[read[k]]) names.push_back(std::move(block));
    for (Block& block : inReadingOrder(std::move(names))) out.push_back(std::move(block));
    for (Block& block : inReadingOrder(std::move(lower))) out.push_back(std::move(block));
  }
  std::sort(read.begin(), read.end());
  for (auto k = read.rbegin(); k != read.rend(); ++k)
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(*k));
}

// The blocks of one part of the page in the order a person reads them. Columns side by side, each
// whole: left to right, but a column that starts half a line or more higher than those left of it
// first (a column of examples beside working that starts lower). Bands down the part top to
// bottom, and what stands neither side by side nor in bands likewise, the highest first but the
// leftmost of those within half a line of it.
std::vector<Block> inReadingOrder(std::vector<Block> blocks) {
  if (blocks.size() <= 1) return blocks;
  std::vector<Block> out;
  const auto readEach = [&](std::vector<std::vector<Block>> parts) {
    while (!parts.empty()) {
      std::vector<Extent> extents;
      for (const std::vector<Block>& part : parts) extents.push_back(extentOf(part));
      // A sign of working alone is read where it stands, between the parts either side of it.
      const bool sign = parts.front().size() == 1 && isLoneOperator(parts.front().front());
      std::size_t next = sign ? 0 : firstRead(extents);
      // A figure's names the page marked to be read apart (words without figures: "d", "Radius.")
      // are read in their place from the left, after what stands left of them beside them, not
      // first for a name set higher.
      const Block& first = parts[next].front();
      if (!sign && parts[next].size() == 1 && readApart(first) && first.front()->line < 0 &&
          std::none_of(first.begin(), first.end(), holdsFigure))
        for (std::size_t k = 0; k < next; ++k)
          if (extents[k].top < extents[next].bottom && extents[k].bottom > extents[next].top) {
            next = k;
            break;
          }
      // A list the page marked to be read apart (its values) beside what is read next, to its left,
      // is read first.
      for (std::size_t k = 0; k < parts.size(); ++k)
        if (parts[k].size() == 1 && readApart(parts[k].front()) && extents[k].left < extents[next].left &&
            extents[k].top < extents[next].bottom && extents[k].bottom > extents[next].top) {
          next = k;
          break;
        }
      readPart(parts, next, out);
    }
  };
  std::vector<std::vector<Block>> columns = partedAt(blocks, true);
  if (columns.size() > 1) {
    readEach(std::move(columns));
    return out;
  }
  std::vector<std::vector<Block>> bands = partedAt(std::move(blocks), false);
  if (bands.size() > 1) {
    for (std::vector<Block>& band : bands)
      for (Block& block : inReadingOrder(std::move(band))) out.push_back(std::move(block));
    return out;
  }
  // Columns side by side over the top of the part, each of two blocks or more, with what stands
  // under them reaching across both: the columns first, each whole, then what is under them (the
  // steps of a working beside a figure's labels, a formula under both).
  std::vector<Block> byTop = std::move(bands.front());
  std::stable_sort(byTop.begin(), byTop.end(),
                   [](const Block& a, const Block& b) { return extentOf({a}).top < extentOf({b}).top; });
  for (std::size_t n = byTop.size() - 1; n >= 4; --n) {
    const std::vector<Block> upper(byTop.begin(), byTop.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<std::vector<Block>> sides = partedAt(upper, true);
    if (sides.size() < 2 || std::any_of(sides.begin(), sides.end(),
                                        [](const std::vector<Block>& side) { return side.size() < 2; }))
      continue;
    for (Block& block : inReadingOrder(upper)) out.push_back(std::move(block));
    for (Block& block :
         inReadingOrder(std::vector<Block>(byTop.begin() + static_cast<std::ptrdiff_t>(n), byTop.end())))
      out.push_back(std::move(block));
    return out;
  }
  std::vector<std::vector<Block>> rest;
  for (Block& block : byTop) rest.push_back({std::move(block)});
  std::stable_sort(rest.begin(), rest.end(),
                   [](const auto& a, const auto& b) { return extentOf(a).left < extentOf(b).left; });
  readEach(std::move(rest));
  return out;
}

// Whether the log's entries `at` - 2 to `at` draw a root's sign: a short hook down to the right, a
// stroke rising from its end, and a level bar drawn on to the right from the top of that.
bool isRootSign(const std::vector<DrawCall>& log, std::size_t at) {
  if (at < 2) return false;
  const DrawCall &hook = log[at - 2], &rise = log[at - 1], &bar = log[at];
  const auto joined = [](const DrawCall& a, const DrawCall& b) {
    return a.kind == DrawKind::Line && b.kind == DrawKind::Line && std::fabs(a.px2 - b.px) <= 0.5 &&
           std::fabs(a.py2 - b.py) <= 0.5;
  };
  return joined(hook, rise) && joined(rise, bar) && hook.px2 > hook.px && hook.py2 > hook.py &&
         rise.px2 > rise.px && rise.py2 < rise.py && bar.px2 > bar.px && std::fabs(bar.py2 - bar.py) <= 0.5;
}

// Whether the log's entry `at` is a rule across a page `width` pixels wide: a level line at least
// half as long, but not a root's bar over a long radicand.
bool isPageRule(const std::vector<DrawCall>& log, std::size_t at, double width) {
  const DrawCall& call = log[at];
  return call.kind == DrawKind::Line && std::fabs(call.py2 - call.py) <= 0.5 &&
         std::fabs(call.px2 - call.px) >= width / 2 && !isRootSign(log, at);
}

// The heights of the rules drawn across the page: the sections a page parts its working into, read
// one after the other, whatever stands beside a section's texts in the next.
std::vector<double> pageRules(const Picture& picture) {
  std::vector<double> rules;
  const std::vector<DrawCall>& log = picture.log();
  for (std::size_t at = 0; at < log.size(); ++at)
    if (isPageRule(log, at, picture.pixelSize().width())) rules.push_back(log[at].py);
  std::sort(rules.begin(), rules.end());
  return rules;
}

// The box a stroke the page draws stands in, in page pixels: a line's or an outline's corners, an
// ellipse's box, the points along an arc (and a pie's centre).
QRectF strokeBox(const DrawCall& call) {
  if (call.kind == DrawKind::Line || call.kind == DrawKind::Box)
    return QRectF(QPointF(call.px, call.py), QPointF(call.px2, call.py2)).normalized();
  const double ratio = std::fabs(call.aspect);
  const double rx = ratio > 1 ? call.pixelRadius / ratio : call.pixelRadius;
  const double ry = ratio > 1 ? call.pixelRadius : call.pixelRadius * ratio;
  if (call.kind == DrawKind::Circle || call.kind == DrawKind::Ellipse)
    return QRectF(call.px - rx, call.py - ry, 2 * rx, 2 * ry);
  constexpr double twoPi = 6.28318530717958647692;
  const double from = std::fabs(call.start);
  double sweep = std::fabs(call.end) - from;
  if (sweep < 0) sweep += twoPi;
  constexpr double far = std::numeric_limits<double>::infinity();
  double left = far, top = far, right = -far, bottom = -far;
  const auto take = [&](double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  if (call.kind == DrawKind::Pie) take(call.px, call.py);  // a pie holds its centre
  constexpr int steps = 32;
  for (int k = 0; k <= steps; ++k) {
    const double angle = from + sweep * k / steps;
    take(call.px + rx * std::cos(angle), call.py - ry * std::sin(angle));
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The box holding both (QRectF's own union drops a box of no size).
QRectF bothBoxes(const QRectF& a, const QRectF& b) {
  return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Strokes further apart than this (page pixels) belong to different figures.
constexpr double StrokeGap = 2;

// The figures a page draws: the boxes of its strokes that touch one another (lines, outlines,
// circles and arcs; not a rule across the page, nor a stroke of a piece of mathematics or a root's
// sign), each at least ColumnGap wide and tall, so that a short mark is none.
std::vector<QRectF> figureAreas(const Picture& picture) {
  const std::vector<DrawCall>& log = picture.log();
  std::vector<bool> ofMathematics(log.size(), false);
  for (const PagePiece& piece : PiecesOf(picture))
    for (std::size_t i = piece.from; i < piece.to && i < log.size(); ++i) ofMathematics[i] = true;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (isRootSign(log, i)) ofMathematics[i - 2] = ofMathematics[i - 1] = ofMathematics[i] = true;
  const double width = picture.pixelSize().width();
  std::vector<QRectF> areas;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawCall& call = log[i];
    const bool stroke = call.kind == DrawKind::Line || call.kind == DrawKind::Box ||
                        call.kind == DrawKind::Circle || call.kind == DrawKind::Ellipse ||
                        call.kind == DrawKind::Arc || call.kind == DrawKind::Pie;
    if (!stroke || ofMathematics[i] || call.style == kTransparentLine || isPageRule(log, i, width)) continue;
    areas.push_back(strokeBox(call));
  }
  // Boxes that touch are one figure's, until no two touch.
  const auto touch = [](const QRectF& a, const QRectF& b) {
    return a.left() - StrokeGap <= b.right() && b.left() - StrokeGap <= a.right() &&
           a.top() - StrokeGap <= b.bottom() && b.top() - StrokeGap <= a.bottom();
  };
  for (bool merged = true; merged;) {
    merged = false;
    std::vector<QRectF> joined;
    for (const QRectF& area : areas) {
      QRectF whole = area;
      for (auto it = joined.begin(); it != joined.end();)
        if (touch(whole, *it)) {
          whole = bothBoxes(whole, *it);
          it = joined.erase(it);
          merged = true;
        } else {
          ++it;
        }
      joined.push_back(whole);
    }
    areas = std::move(joined);
  }
  areas.erase(std::remove_if(areas.begin(), areas.end(),
                             [](const QRectF& a) { return a.width() < ColumnGap || a.height() < ColumnGap; }),
              areas.end());
  return areas;
}

// Marks each text that stands on a figure or beside it (within its own height of its box) as a name of that
// figure, where the figure reaches past the text by two of its lines or more across the page or
// down it: a figure the text's own size (a frame about it) is none it names.
void nameFigures(const std::vector<QRectF>& figures, std::vector<Item>& items) {
  for (Item& text : items)
    for (const QRectF& area : figures) {
      const double h = text.height();
      const QRectF box(QPointF(text.left, text.top), QPointF(text.right, text.bottom));
      if (box.left() > area.right() + h || box.right() < area.left() - h || box.top() > area.bottom() + h ||
          box.bottom() < area.top() - h)
        continue;
      if (area.width() < box.width() + 2 * h && area.height() < box.height() + 2 * h) continue;
      text.figure = area;
      break;
    }
}

// The blocks in reading order: section by section between the page's rules (a block in the
// section its first line stands in), each section as inReadingOrder reads it.
std::vector<Block> inReadingOrder(std::vector<Block> blocks, const std::vector<double>& rules) {
  std::vector<Block> out;
  std::vector<std::vector<Block>> sections(rules.size() + 1);
  for (Block& block : blocks) {
    const double top = extentOf({block}).top;
    const auto section = std::upper_bound(rules.begin(), rules.end(), top) - rules.begin();
    sections[static_cast<std::size_t>(section)].push_back(std::move(block));
  }
  for (std::vector<Block>& section : sections)
    for (Block& block : inReadingOrder(std::move(section))) out.push_back(std::move(block));
  return out;
}

// Whether a figure the page draws crosses `gap`: a line, but a solid upright one that runs from
// `ruleTop` to `ruleBottom` or further (a table's rule between its columns, not a dotted guide); a box's
// edge, where the box stands wholly across the gap (a figure, not a table's frame or a cell's).
bool strokeCrosses(const std::vector<DrawCall>& log, const QRectF& gap, double ruleTop, double ruleBottom) {
  const auto crosses = [&](QPointF a, QPointF b) {
    if (gap.contains(a) || gap.contains(b)) return true;
    const QLineF segment(a, b);
    const QPointF corners[] = {gap.topLeft(), gap.topRight(), gap.bottomRight(), gap.bottomLeft()};
    for (int k = 0; k < 4; ++k)
      if (segment.intersects(QLineF(corners[k], corners[(k + 1) % 4]), nullptr) ==
          QLineF::BoundedIntersection)
        return true;
    return false;
  };
  for (const DrawCall& call : log) {
    const QPointF a(call.px, call.py), b(call.px2, call.py2);
    const bool rule = call.style == kSolid && std::fabs(a.x() - b.x()) <= 0.5 &&
                      std::min(a.y(), b.y()) <= ruleTop && std::max(a.y(), b.y()) >= ruleBottom;
    if (call.kind == DrawKind::Line && !rule && crosses(a, b)) return true;
    const bool across = std::min(a.x(), b.x()) >= gap.left() && std::max(a.x(), b.x()) <= gap.right();
    if (call.kind == DrawKind::Box && across &&
        (crosses(a, QPointF(b.x(), a.y())) || crosses(QPointF(b.x(), a.y()), b) ||
         crosses(b, QPointF(a.x(), b.y())) || crosses(QPointF(a.x(), b.y()), a)))
      return true;
  }
  return false;
}

// How far a stroke stands from a text to be a figure between texts, not the text's own mark (a
// fraction's bar a little longer than its figures), in page pixels.
constexpr double FigureMargin = 1;

// Two blocks far apart whose rows pair off, one of them a few rows (a label), are a figure's
// labels, not a table's columns, where a stroke of the figure stands between them on a row they
// share (a label beside a cube and a
// formula right of it; a span's label inside its arrows and the working left of it): each is read
// by itself, never one's label with the other's value.
bool figureBetween(const Block& a, const Block& b, const std::vector<DrawCall>& log) {
  // A label is a few rows; two long columns either side of a figure are one table's halves.
  const std::size_t fewer = std::min(rowsOf(a).size(), rowsOf(b).size());
  if (fewer > 3) return false;
  // Columns may stand either side of a rule that runs down all of both.
  const Extent both = extentOf({a, b});
  Block all = a;
  all.insert(all.end(), b.begin(), b.end());
  for (const Row& row : rowsOf(all)) {
    Row ofA, ofB;
    for (const Item* text : row) (std::find(a.begin(), a.end(), text) != a.end() ? ofA : ofB).push_back(text);
    if (ofA.empty() || ofB.empty()) continue;
    const Extent ea = extentOf({ofA}), eb = extentOf({ofB});
    const Row& first = ea.right < eb.left ? ofA : ofB;
    const double from = std::min(ea.right, eb.right), to = std::max(ea.left, eb.left);
    const double top = std::max(ea.top, eb.top), bottom = std::min(ea.bottom, eb.bottom);
    // Working that goes on past a figure ("2/5 +", a picture of it, "1/8 =") is one line.
    const Item* last = *std::max_element(first.begin(), first.end(),
                                         [](const Item* x, const Item* y) { return x->right < y->right; });
    const QString end = last->text.trimmed();
    if (!end.isEmpty() && QStringLiteral("+-=\u2212\u00D7\u00F7").contains(end.back())) continue;
    if (bottom > top && to - from > ColumnGap &&
        strokeCrosses(log, QRectF(from + FigureMargin, top, to - from - 2 * FigureMargin, bottom - top),
                      both.top, both.bottom))
      return true;
  }
  return false;
}

// Whether, along a row two blocks share, one's text ends in a figure and the other's stacked
// fraction is next after it ("n2 = n2 \u00D7 1", far to its right "7/3 + 2/3"): read on one line
// they would make a mixed number ("1 7/3") the page never wrote.
bool falseMixedNumber(const Block& a, const Block& b) {
  // A number of its own at the text's end ("\u00D7 1", not the "4" of a name "N4").
  static const QRegularExpression endsInNumber(QStringLiteral("(^|[^\\w.])\\d+(\\.\\d+)?$"));
  Block all = a;
  all.insert(all.end(), b.begin(), b.end());
  for (Row row : rowsOf(all)) {
    std::stable_sort(row.begin(), row.end(), [](const Item* x, const Item* y) { return x->left < y->left; });
    for (std::size_t k = 1; k < row.size(); ++k) {
      const bool apart = (std::find(a.begin(), a.end(), row[k - 1]) != a.end()) !=
                         (std::find(a.begin(), a.end(), row[k]) != a.end());
      if (apart && !row[k - 1]->piece && endsInNumber.match(row[k - 1]->text.trimmed()).hasMatch() &&
          isFractionPiece(*row[k]))
        return true;
    }
  }
  return false;
}

// Whether two blocks stand on one ground: texts on a panel (a chart's) and texts off it are no
// one table's, however their rows line up.
bool sameGround(const Block& a, const Block& b) {
  return std::any_of(a.begin(), a.end(), [&](const Item* x) {
    return std::any_of(b.begin(), b.end(), [&](const Item* y) { return x->ground == y->ground; });
  });
}

// Whether a sign of working alone stands across the page between two blocks, level with both (the
// "=" between two matrices): they are the two sides of working, not one table's columns.
bool signBetween(const Block& a, const Block& b, const std::vector<Block>& blocks) {
  const Extent ea = extentOf({a}), eb = extentOf({b});
  const Extent& left = ea.left < eb.left ? ea : eb;
  const Extent& right = ea.left < eb.left ? eb : ea;
  return std::any_of(blocks.begin(), blocks.end(), [&](const Block& block) {
    if (!isLoneOperator(block)) return false;
    const Item& sign = *block.front();
    return sign.left >= left.right && sign.right <= right.left && sign.bottom > std::max(ea.top, eb.top) &&
           sign.top < std::min(ea.bottom, eb.bottom);
  });
}

// The boxes a page draws a pair of bracket arcs of one height around (a matrix's): the opening
// bracket's left to the closing one's right, as high as the brackets.
std::vector<QRectF> bracketedAreas(const std::vector<DrawCall>& log) {
  std::vector<QRectF> areas;
  for (const auto& [open, close] : bracketPairs(log))
    areas.emplace_back(QPointF(open.left - 1, std::min(open.top, close.top)),
                       QPointF(close.right + 1, std::max(open.bottom, close.bottom)));
  return areas;
}

// The texts of `texts` gathered into groups that stand together (near one another, or within one
// pair of brackets of `bracketed` around two lines or more: a matrix's rows), upright words apart.
std::vector<Block> nearGroups(const Block& texts, const std::vector<QRectF>& bracketed = {}) {
  std::vector<std::size_t> parent(texts.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  const auto root = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  const auto within = [](const QRectF& area, const Item& text) {
    return text.left >= area.left() && text.right <= area.right() && text.top >= area.top() &&
           text.bottom <= area.bottom();
  };
  // The bracketed areas holding texts on two lines or more (a matrix's rows): their texts are one
  // group, and none of them stands with a text outside (a sign set between two matrices).
  std::vector<QRectF> matrices;
  for (const QRectF& area : bracketed) {
    Block inside;
    for (const Item* text : texts)
      if (within(area, *text)) inside.push_back(text);
    if (rowsOf(inside).size() >= 2) matrices.push_back(area);
  }
  const auto matrixOf = [&](const Item& text) -> int {
    for (std::size_t m = 0; m < matrices.size(); ++m)
      if (within(matrices[m], text)) return static_cast<int>(m);
    return -1;
  };
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Item &a = *texts[i], &b = *texts[j];
      if (a.apart >= 0 || b.apart >= 0) {
        // A run the page marked is one group, apart from every other text.
        if (a.apart == b.apart) parent[root(i)] = root(j);
      } else if (matrixOf(a) >= 0 || matrixOf(b) >= 0) {
        if (matrixOf(a) == matrixOf(b)) parent[root(i)] = root(j);
      } else if (!a.upright && !b.upright && a.ground == b.ground && near(a, b)) {
        parent[root(i)] = root(j);
      }
    }
  std::map<std::size_t, Block> byRoot;
  for (std::size_t i = 0; i < texts.size(); ++i) byRoot[root(i)].push_back(texts[i]);
  std::vector<Block> groups;
  for (auto& [r, group] : byRoot) groups.push_back(std::move(group));
  return groups;
}

// A block parted where a gap runs down all of it, the rows either side each stand on lines of
// their own and one side is words alone (a heading of two lines set between a table's rows): each
// side is read whole, never one's lines between the other's.
std::vector<Block> interleavedApart(const Block& block) {
  std::vector<Block> single;
  for (const Item* text : block) single.push_back({text});
  const std::vector<std::vector<Block>> sides = partedAt(std::move(single), true, 2 * TextGap);
  for (std::size_t k = 1; k < sides.size(); ++k) {
    Block left, right;
    for (std::size_t s = 0; s < sides.size(); ++s)
      for (const Block& b : sides[s]) (s < k ? left : right).push_back(b.front());
    const std::size_t leftRows = rowsOf(left).size(), rightRows = rowsOf(right).size();
    // One side a heading of words alone: two sides of working are read as they stand, by height.
    const bool heading = std::none_of(left.begin(), left.end(), holdsFigure) ||
                         std::none_of(right.begin(), right.end(), holdsFigure);
    if (!heading || leftRows < 2 || rightRows < 2 || rowsOf(block).size() != leftRows + rightRows) continue;
    // Each side's texts that stand together without the other's.
    std::vector<Block> parts;
    for (const Block* side : {&left, &right})
      for (const Block& group : nearGroups(*side))
        for (Block& part : interleavedApart(group)) parts.push_back(std::move(part));
    return parts;
  }
  return {block};
}

// The items gathered into blocks of texts that stand together.
std::vector<std::vector<const Item*>> blocks(const std::vector<Item>& texts, const std::vector<double>& rules,
                                             const std::vector<DrawCall>& log) {
  Block all;
  for (const Item& text : texts) all.push_back(&text);
  std::vector<std::vector<const Item*>> out;
  // A paragraph beside another column, however near, is read whole: a block is parted where a
  // gap of a few letters runs down all of it and one side is a paragraph.
  for (Block& block : nearGroups(all, bracketedAreas(log))) {
    if (readApart(block)) {
      out.push_back(std::move(block));
      continue;
    }
    std::vector<Block> single;
    for (const Item* text : block) single.push_back({text});
    std::vector<std::vector<Block>> sides = partedAt(std::move(single), true, ParagraphGap);
    const bool beside = sides.size() > 1 && std::any_of(sides.begin(), sides.end(), [](const auto& side) {
                          Block joined;
                          for (const Block& b : side) joined.push_back(b.front());
                          return isParagraph(rowsOf(joined));
                        });
    if (!beside) {
      for (Block& part : interleavedApart(block)) out.push_back(std::move(part));
      continue;
    }
    for (const auto& side : sides) {
      Block joined;
      for (const Block& b : side) joined.push_back(b.front());
      out.push_back(std::move(joined));
    }
  }

  // Blocks whose rows pair off, each with one of the other's, are one block read row by row, and
  // so are a table's headings and its rows; but a paragraph beside another block is read whole.
  for (bool merged = true; merged;) {
    merged = false;
    // A sign standing alone, far from the texts of its line, is read where it stands, between the
    // blocks either side (a "=" between two matrices), never with a far text of its row.
    const auto loneSign = isLoneOperator;
    // A heading over a table of its own ("Matrix B" over its rows) is read with that table, never
    // as a row of another's.
    const auto headsAnother = [&](std::size_t k) {
      for (std::size_t m = 0; m < out.size(); ++m)
        if (m != k && headsTable(out[k], out[m])) return true;
      return false;
    };
    for (std::size_t i = 0; i < out.size() && !merged; ++i) {
      const std::vector<Row> rows = rowsOf(out[i]);
      if (isParagraph(rows) || isUpright(out[i]) || loneSign(out[i]) || readApart(out[i])) continue;
      for (std::size_t j = i + 1; j < out.size() && !merged; ++j) {
        const std::vector<Row> others = rowsOf(out[j]);
        if (isParagraph(others) || isUpright(out[j]) || loneSign(out[j]) || readApart(out[j])) continue;
        std::vector<const Item*> both = out[i];
        both.insert(both.end(), out[j].begin(), out[j].end());
        // A column of figures under its heading pairs with a block of more rows where each of its
        // rows lines up with one of the other's (a table's first column, its other cells parted
        // by a mark between them).
        const std::size_t paired = rowsOf(both).size();
        const std::size_t more = std::max(rows.size(), others.size());
        const bool even = rows.size() == others.size();
        const bool heads = headsTable(out[i], out[j]) || headsTable(out[j], out[i]);
        if (!heads &&
            (paired != more || (!even && !isFigureColumn(rows.size() < others.size() ? rows : others))))
          continue;
        if (!heads && (figureBetween(out[i], out[j], log) || falseMixedNumber(out[i], out[j]) ||
                       !sameGround(out[i], out[j]) || signBetween(out[i], out[j], out) || headsAnother(i) ||
                       headsAnother(j)))
          continue;
        out[i].insert(out[i].end(), out[j].begin(), out[j].end());
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return inReadingOrder(std::move(out), rules);
}

bool isSuperscript(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x00B9 || u == 0x00B2 || u == 0x00B3 || (u >= 0x2070 && u <= 0x207F);
}

// The ending of an ordinal written in figures: "st" for 1, 21; "nd" for 2; "rd" for 3; "th" for
// 11 to 13, every other number, and n.
QString OrdinalEnding(const QString& n) {
  const int last = n.right(1).toInt(), tens = n.size() > 1 ? n.at(n.size() - 2).digitValue() : 0;
  if (tens == 1 || last < 1 || last > 3 || !n.back().isDigit()) return QStringLiteral("th");
  return last == 1 ? QStringLiteral("st") : last == 2 ? QStringLiteral("nd") : QStringLiteral("rd");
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

// A table's column heading, over as many rows as it takes.
struct Heading {
  QString text;
  double left, right;
  const Item* first;  // its first row's text
};

// The headings of a table (a first row of two or more words without figures, with the rows of
// words under it that stand under its headings), where the rows under them hold figures; none for
// another block.
std::vector<Heading> tableHeadings(const std::vector<Row>& rows) {
  const auto hasFigure = holdsFigure;
  if (rows.size() < 3 || rows.front().size() < 2 ||
      std::any_of(rows.front().begin(), rows.front().end(), hasFigure))
    return {};
  std::vector<Heading> headings;
  for (const Item* text : rows.front())
    headings.push_back({text->text.trimmed(), text->left, text->right, text});
  std::sort(headings.begin(), headings.end(),
            [](const Heading& a, const Heading& b) { return a.left < b.left; });
  std::size_t r = 1;
  for (; r < rows.size() && std::none_of(rows[r].begin(), rows[r].end(), hasFigure); ++r)
    for (const Item* text : rows[r]) {
      const auto over = std::find_if(headings.begin(), headings.end(), [&](const Heading& h) {
        return std::min(h.right, text->right) > std::max(h.left, text->left);
      });
      if (over == headings.end()) return {};
      over->text += QLatin1Char(' ') + text->text.trimmed();
    }
  return r < rows.size() ? headings : std::vector<Heading>{};
}

// The heading a text of a table stands most under, else the nearest.
const Heading& columnOf(const Item* text, const std::vector<Heading>& headings) {
  const Heading* column = &headings.front();
  double best = -std::numeric_limits<double>::infinity();
  for (const Heading& h : headings) {
    const double overlap = std::min(h.right, text->right) - std::max(h.left, text->left);
    if (overlap > best) {
      best = overlap;
      column = &h;
    }
  }
  return *column;
}

// A row of a table: as it stands, but where a sign stands alone between cells of two columns (a
// mark beside the table's column, not a sum of its row), each cell after the heading of its
// column, the sign before the cell it leads to ("Week 5, Data 7.71, Sum = 63.2"), so that the row
// is no false sum. A sign between two texts of one column is that cell's own sum ("33 + 0 = 33").
QString tableRowText(Row row, const std::vector<Heading>& headings) {
  if (std::none_of(row.begin(), row.end(), isSign) || row.size() < 3) return rowText(row);
  std::stable_sort(row.begin(), row.end(), [](const Item* a, const Item* b) { return a->left < b->left; });
  bool betweenColumns = false;
  for (std::size_t k = 1; k + 1 < row.size(); ++k)
    if (isSign(row[k]) && !isSign(row[k - 1]) && !isSign(row[k + 1]) &&
        &columnOf(row[k - 1], headings) != &columnOf(row[k + 1], headings))
      betweenColumns = true;
  if (!betweenColumns) return rowText(row);
  QStringList cells;
  QString sign;
  for (const Item* text : row) {
    if (isSign(text)) {
      sign = text->text.trimmed();
      continue;
    }
    if (std::any_of(headings.begin(), headings.end(), [&](const Heading& h) { return h.first == text; }))
      return rowText(row);
    cells << columnOf(text, headings).text + QLatin1Char(' ') +
                 (sign.isEmpty() ? QString() : sign + QLatin1Char(' ')) + text->text.trimmed();
    sign.clear();
  }
  return cells.join(QStringLiteral(", "));
}

}  // namespace

bool OnThePage(const DrawCall& text, const QSizeF& size) {
  return text.px2 > 0 && text.py2 > 0 && text.px < size.width() && text.py < size.height();
}

QStringList PageLines(const Picture& picture, const QString& notice) {
  std::vector<Item> texts = items(picture, notice);
  joinEvenRuns(texts);
  nameFigures(figureAreas(picture), texts);
  QStringList lines;
  const std::vector<DrawCall>& log = picture.log();
  if (!notice.isEmpty() && std::any_of(log.begin(), log.end(), [&](const DrawCall& call) {
        return call.kind == DrawKind::Text && call.text == notice;
      }))
    lines.append(notice);
  for (const auto& block : blocks(texts, pageRules(picture), picture.log())) {
    if (block.front()->line >= 0) {
      // Lines marked to be read in order: in the order marked, each left to right.
      std::map<int, Row> marked;
      for (const Item* text : block) marked[text->line].push_back(text);
      for (const auto& [line, row] : marked) lines.append(rowText(row));
      continue;
    }
    const std::vector<Row> rows = rowsOf(block);
    const std::vector<Heading> headings = tableHeadings(rows);
    for (const Row& row : rows) lines.append(headings.empty() ? rowText(row) : tableRowText(row, headings));
  }
  return lines;
}

QString PageTextInReadingOrder(const Picture& picture, const QString& notice) {
  QString out;
  for (const QString& line : PageLines(picture, notice)) out += line + QLatin1Char('\n');
  return out;
}

QStringList ChartLines(const ChartControl& chart) {
  // A value as the axis shows it: a minus sign before it, not brackets round it.
  const auto figure = [](double v) { return v < 0 ? QLatin1Char('-') + ValueText(-v) : ValueText(v); };
  // The same after its "=", "≈" where the figure only rounds the value (8.89 for 8.888...).
  const auto afterEquals = [&](double v) { return ResultSign(std::fabs(v)) + figure(v); };
  QStringList lines;
  for (int axis = 0; axis <= 1; ++axis)
    if (const QString title = chart.axisTitle(axis).simplified(); !title.isEmpty()) lines << title;
  const int rows = chart.rowCount();
  if (rows == 0) return lines;
  // Each row's x: its label read as a number (none: its place).
  std::vector<double> x(static_cast<std::size_t>(rows));
  bool numbered = true;
  for (int r = 1; r <= rows; ++r) {
    bool ok = false;
    x[static_cast<std::size_t>(r - 1)] = chart.rowLabel(r).trimmed().toDouble(&ok);
    numbered = numbered && ok;
  }
  const auto xText = [&](int r) {
    const QString label = chart.rowLabel(r).trimmed();
    return label.isEmpty() ? QString::number(r) : label;
  };
  lines << QStringLiteral("x from %1 to %2").arg(xText(1), xText(rows));
  std::vector<int> series;
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
  for (int c = 1; c <= chart.columnCount(); ++c) {
    bool any = false;
    for (int r = 1; r <= rows; ++r) {
      const double v = chart.value(r, c);
      if (!std::isfinite(v)) continue;
      any = true;
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    if (any) series.push_back(c);
  }
  if (series.empty()) return lines;
  lines << QStringLiteral("y from %1 to %2").arg(figure(lowest), figure(highest));
  for (const int c : series) {
    const QString name = series.size() > 1 ? QStringLiteral("Line %1: ").arg(c) : QString();
    int low = 0, high = 0;
    QStringList crossings;
    for (int r = 1; r <= rows; ++r) {
      const double v = chart.value(r, c);
      if (!std::isfinite(v)) continue;
      if (low == 0 || v < chart.value(low, c)) low = r;
      if (high == 0 || v > chart.value(high, c)) high = r;
      if (numbered && x[static_cast<std::size_t>(r - 1)] == 0)
        lines << name + QStringLiteral("at x = 0, y") + afterEquals(v);
      if (v == 0) {
        crossings << QStringLiteral("at x = ") + xText(r);
      } else if (numbered && r < rows) {
        // Between two rows of opposite signs a straight line (its rows either side in line with
        // these two) meets y = 0 where it runs straight to; a curve somewhere between the rows.
        const double next = chart.value(r + 1, c);
        if (std::isfinite(next) && next != 0 && (v < 0) != (next < 0)) {
          const double x0 = x[static_cast<std::size_t>(r - 1)], x1 = x[static_cast<std::size_t>(r)];
          const auto inLine = [&](int other) {
            if (other < 1 || other > rows || !std::isfinite(chart.value(other, c))) return false;
            const double xo = x[static_cast<std::size_t>(other - 1)], yo = chart.value(other, c);
            const double expected = v + (next - v) * (xo - x0) / (x1 - x0);
            return std::fabs(yo - expected) <= 1e-9 * std::max({1.0, std::fabs(yo), std::fabs(expected)});
          };
          if (inLine(r - 1) && inLine(r + 2))
            crossings << QStringLiteral("at x") + afterEquals(x0 + (x1 - x0) * v / (v - next));
          else
            crossings << QStringLiteral("between x = %1 and x = %2").arg(xText(r), xText(r + 1));
        }
      }
    }
    for (const QString& at : crossings) lines << name + QStringLiteral("y = 0 ") + at;
    lines << name + QStringLiteral("lowest y%1 at x = %2").arg(afterEquals(chart.value(low, c)), xText(low));
    lines << name +
                 QStringLiteral("highest y%1 at x = %2").arg(afterEquals(chart.value(high, c)), xText(high));
  }
  return lines;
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
      if (raised && i < line.size() && line.at(i).unicode() == 0x221A) {
        // An index before a root sign is the root's: "⁵√7" is the fifth root of 7.
        QString n;
        for (const QChar r : run) n += onTheLine(r);
        out += QLatin1Char(' ') + n + OrdinalEnding(n) + QStringLiteral(" root of ");
        continue;
      }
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
      case 0x221C:
        out += QStringLiteral(" fourth root of ");
        break;
      case u'/':
        out += QStringLiteral(" over ");
        break;
      case 0x03A3:
        out += QStringLiteral(" sum ");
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
