#include "framework/PageReading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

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
  double height() const { return bottom - top; }
  double width() const { return right - left; }
};

// Two texts of a row further apart than this (page pixels) are parted by a blank; a text printed
// on after another starts where it ends, give or take the rounding of its pixel.
constexpr double TextGap = 2.5;

// Texts further apart across the page than this (page pixels) stand in different blocks.
constexpr double ColumnGap = 30;

// A bar a fraction stands on: a level line, or a filled box no more than BarThickness pixels
// tall, at least as long as a digit.
constexpr double BarThickness = 2.5;

bool isBar(const DrawCall& call) {
  const double length = std::fabs(call.px2 - call.px);
  if (length < 4) return false;
  if (call.kind == DrawKind::Line) return std::fabs(call.py2 - call.py) <= 0.5;
  return call.kind == DrawKind::FilledBox && std::fabs(call.py2 - call.py) <= BarThickness;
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
    const double wider = std::max(top.width(), foot.width());
    if (right - left > wider + 2 * std::max(top.height(), foot.height())) continue;
    gone[above[0]] = gone[below[0]] = true;
    const double half = std::min(top.height(), foot.height()) / 2;
    made.push_back({OneTerm(top.text) + QLatin1Char('/') + OneTerm(foot.text), std::min(left, top.left),
                    bar - half, std::max(right, top.right), bar + half, std::max(top.fontSize, foot.fontSize),
                    true});
  }
  std::vector<Item> kept;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (!gone[k]) kept.push_back(std::move(items[k]));
  kept.insert(kept.end(), made.begin(), made.end());
  items = std::move(kept);
}

// Smaller texts set at another's end, starting above its top (a raised index: "7" then a small
// "4" higher) or ending below its foot (a lowered one), are written on with it in raised or
// lowered characters ("7\u2074"), as the page means them.
void joinShiftedParts(std::vector<Item>& items) {
  std::vector<bool> gone(items.size(), false);
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
      Item& shifted = items[k];
      if (gone[k] || shifted.piece || shifted.fontSize <= 0) continue;
      for (std::size_t b = 0; b < items.size(); ++b) {
        Item& base = items[b];
        if (b == k || gone[b] || shifted.fontSize >= base.fontSize) continue;
        if (shifted.left < base.right - 1 || shifted.left > base.right + 3) continue;
        const bool raised = shifted.top < base.top - 1 && shifted.bottom > base.top;
        const bool lowered = shifted.bottom > base.bottom + 1 && shifted.top < base.bottom;
        if (raised == lowered) continue;
        base.text += ShiftedText(shifted.text.trimmed(), raised);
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
      if (!call.text.trimmed().isEmpty())
        out.push_back({call.text, call.px, call.py, call.px2, call.py2, call.fontSize, false});
      continue;
    }
    const auto [at, added] = pieceItem.try_emplace(piece, out.size());
    if (added) {
      out.push_back({pieces[static_cast<std::size_t>(piece)].text, call.px, call.py, call.px2, call.py2,
                     call.fontSize, true});
      pieceLine[piece] = call.py2 - call.py;
      continue;
    }
    Item& item = out[at->second];
    item.left = std::min(item.left, call.px);
    item.right = std::max(item.right, call.px2);
    item.top = std::min(item.top, call.py);
    item.bottom = std::max(item.bottom, call.py2);
    item.fontSize = std::max(item.fontSize, call.fontSize);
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
  joinStackedFractions(log, out);
  joinShiftedParts(out);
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

QStringList ChartLines(const ChartControl& chart) {
  // A value as the axis shows it: a minus sign before it, not brackets round it.
  const auto figure = [](double v) { return v < 0 ? QLatin1Char('-') + ValueText(-v) : ValueText(v); };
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
        lines << name + QStringLiteral("at x = 0, y = ") + figure(v);
      if (v == 0) {
        crossings << xText(r);
      } else if (numbered && r < rows) {
        // Between two rows of opposite signs the line meets y = 0 where it runs straight to.
        const double next = chart.value(r + 1, c);
        if (std::isfinite(next) && next != 0 && (v < 0) != (next < 0)) {
          const double x0 = x[static_cast<std::size_t>(r - 1)], x1 = x[static_cast<std::size_t>(r)];
          crossings << figure(x0 + (x1 - x0) * v / (v - next));
        }
      }
    }
    for (const QString& at : crossings) lines << name + QStringLiteral("y = 0 at x = ") + at;
    lines << name + QStringLiteral("lowest y = %1 at x = %2").arg(figure(chart.value(low, c)), xText(low));
    lines << name + QStringLiteral("highest y = %1 at x = %2").arg(figure(chart.value(high, c)), xText(high));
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
