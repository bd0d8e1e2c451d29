#pragma once
// Whether a drawn page fits: read from the picture's draw log, in the picture's pixels.
//
// The rules, one finding each:
//   - A text's ink is the tight box of its glyphs in the font it was drawn with (the real font,
//     as the picture measured it), at the place it was drawn; against figures, the tight box of
//     each of its words (runs without blanks), so that a bracket drawn in a text's blanks is
//     clear. A text of blanks has no ink and is not checked; neither is a text a later fill in
//     the back colour covers whole (erased).
//   - Outside: a text's ink reaches past the box that shows the picture (the page, or the part
//     of the solution picture its frame shows) by more than half a pixel.
//   - Off the page: a figure's line (a line, a box's edge, the outline of a circle, ellipse or arc,
//     a dot) reaches past that box by more than OffPageReach pixels.
//   - Overprint: the inks of two texts overlap by more than one pixel both across and down.
//     The same text drawn twice at the same place is one text.
//   - Under a figure: more than TouchLength pixels of a figure run within a text's words' inks,
//     each shrunk by one pixel each side, unless a fill drawn between the figure and the text
//     holds the word whole (the ground hides the figure's lines there). The figures are the
//     lines, the edges of boxes, the outlines of circles, ellipses and arcs, the radii of pies,
//     and the dots of pset. A label that stands beside its line (touching it at the line's end)
//     or whose corner a line grazes has less of the line within it and is fine; a line that
//     runs through a text is not.
//   - Covered: a fill (a filled box, or a closed figure with a fill style) drawn after a text
//     covers part of a word's ink shrunk by one pixel. A fill drawn before a text is the
//     ground the text stands on.
//   - Whole circle for an arc: an arc asked for between two angles is drawn as a whole circle,
//     or nearly (a sweep past 359 degrees: a mark of a small angle whose ends crossed), where the
//     page marks an angle.
//   - Open sum: a text ends in "=" and nothing (no text, no figure) stands after it on its row
//     within RowReach pixels: the result is missing.
//   - Gap in a column: texts at one left edge stand on a grid of rows but for a row missing
//     between two of them, where another column of the same grid has that row.
//   - Unlabelled mark: a dimension mark (a level or upright line with a wedge head at each end
//     facing the other, drawn whole or as two segments with a gap) has no text within
//     MarkLabelReach pixels of it: its label is missing or stands away from it.
//   - Exponent form: a number written with a calculator's "E" ("2.143347E-05"), not a × 10ⁿ.
//   - Leftover: a number in standard form from LeftoverAbove to LeftoverBelow that is a small
//     whole multiple of a power of two to all its printed digits ("-4.440892E-16"): what
//     rounding leaves of a result that is 0.
//   - Hard to read: a text's colour against its ground (the last solid fill drawn before it that
//     holds its ink, else the page's back colour) is below 4.5:1.
//   - Money total: a line of money working "... = a + b - c = £t" (every term a number written
//     out in digits, or words ending in an amount "£a") whose total is not the sum of its terms as
//     written, to the total's last digit: a payslip's total is the sum of its lines.
//   - False working: a row of working ("a × b = c", a fraction "a over b = c", "... = £t", powers,
//     roots) that no values rounding to its written figures make true, or whose last "=" is
//     followed by a sign alone: its result is missing (WrittenWorking.h).
//
// Across a page and its calculation page (FrequencyTotalFindings):
//   - Frequencies off their total: a table of frequencies (the whole numbers in a column under a
//     "Frequency." heading, or two or more in the row of a "Frequency (f)" label) does not add up
//     to the total the page states for them ("Total of N ..." values, or the denominator of the
//     "Mean =" fraction, the sum of the frequencies by its definition).
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "pagefit/WrittenWorking.h"
#include "platform/ColourNumber.h"
#include "platform/Picture.h"

namespace zv::test {

// How much of a figure may run within a text's (shrunk) ink: the line that ends at its label.
constexpr double TouchLength = 3.0;

// The ink of a text on its picture, in pixels, word by word (a word: a run without blanks); none
// for a text of blanks.
inline std::vector<QRectF> WordInks(const DrawCall& text) {
  using Key = std::tuple<QString, double, bool, bool, bool, QString>;
  static std::map<Key, std::vector<QRectF>> measured;  // from the text's top-left corner
  const Key key{text.fontName, text.fontSize, text.bold, text.italic, text.underline, text.text};
  auto at = measured.find(key);
  if (at == measured.end()) {
    static const QImage resolution(1, 1, QImage::Format_RGB32);  // a picture's resolution
    QFont font(text.fontName);
    font.setPointSizeF(text.fontSize);
    font.setBold(text.bold);
    font.setItalic(text.italic);
    const QFontMetricsF metrics(font, &resolution);
    static const QRegularExpression word(QStringLiteral("\\S+"));
    std::vector<QRectF> words;
    double lineTop = 0;
    for (const QString& line : text.text.split(QLatin1Char('\n'))) {
      for (auto m = word.globalMatch(line); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        const double left = metrics.horizontalAdvance(line.left(w.capturedStart()));
        words.push_back(metrics.tightBoundingRect(w.captured()).translated(left, lineTop + metrics.ascent()));
      }
      lineTop += metrics.lineSpacing();
    }
    at = measured.emplace(key, words).first;
  }
  std::vector<QRectF> inks = at->second;
  for (QRectF& ink : inks) ink.translate(text.px, text.py);
  return inks;
}

// How far right of a row's "=" its result may start.
constexpr double RowReach = 60.0;

// The ink of a text as one box; empty for a text of blanks.
inline QRectF InkBox(const DrawCall& text) {
  QRectF box;
  for (const QRectF& w : WordInks(text)) box |= w;
  return box;
}

// How long the part of a segment within a box is.
inline double LengthWithin(const QLineF& segment, const QRectF& box) {
  double t0 = 0, t1 = 1;
  const double dx = segment.dx(), dy = segment.dy();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {segment.x1() - box.left(), box.right() - segment.x1(), segment.y1() - box.top(),
                       box.bottom() - segment.y1()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return 0;
  }
  return (t1 - t0) * segment.length();
}

// A figure of the log: the lines it draws and the area it fills, in pixels.
struct Figure {
  std::size_t at = 0;  // its place in the log
  std::vector<QPolygonF> strokes;
  QPainterPath fill;    // empty: it fills nothing
  bool erases = false;  // a fill in the picture's back colour
  QColor ground;        // a solid fill's colour: the ground of a text drawn on it later
  QString name;
};

// The outline of a circle, ellipse, arc or pie as the picture draws it: radius on the x scale,
// aspect the vertical radius over the horizontal one, angles anticlockwise from 3 o'clock, a
// negative angle drawing the radius to it.
inline Figure RoundFigure(const DrawCall& c, double pixelsPerUnitX) {
  Figure f;
  const double r = c.radius * std::fabs(pixelsPerUnitX);
  const double rx = c.aspect > 1 ? r / c.aspect : r, ry = c.aspect > 1 ? r : r * c.aspect;
  const QPointF centre(c.px, c.py);
  const double a0 = std::fabs(c.start), a1 = std::fabs(c.end);
  const bool whole = a0 == a1;
  double sweep = whole ? 2 * M_PI : a1 - a0;
  if (sweep < 0) sweep += 2 * M_PI;
  const auto rim = [&](double angle) {
    return centre + QPointF(rx * std::cos(angle), -ry * std::sin(angle));
  };
  const int steps = std::clamp(static_cast<int>(std::max(rx, ry) * sweep / 3), 8, 720);
  QPolygonF outline;
  for (int i = 0; i <= steps; ++i) outline << rim(a0 + sweep * i / steps);
  const bool pie = c.kind == DrawKind::Pie || (c.start < 0 && c.end < 0);
  if (c.kind == DrawKind::Pie || c.start < 0) outline.prepend(centre);
  if (c.kind == DrawKind::Pie || c.end < 0) outline << centre;
  f.strokes.push_back(outline);
  if ((whole || pie) && c.fillStyle != kFillTransparent) {
    QPainterPath area;
    area.addPolygon(outline);
    area.closeSubpath();
    f.fill = area;
  }
  return f;
}

// The figures a log draws, in its order.
inline std::vector<Figure> Figures(const Picture& picture) {
  const double perUnitX = picture.pixelSize().width() / picture.scaleWidth();
  std::vector<Figure> figures;
  const auto& log = picture.log();
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawCall& c = log[i];
    Figure f;
    const QPointF a(c.px, c.py), b(c.px2, c.py2);
    switch (c.kind) {
      case DrawKind::Line:
        f.strokes.push_back(QPolygonF({a, b}));
        f.name = QStringLiteral("line");
        break;
      case DrawKind::Box:
      case DrawKind::FilledBox: {
        const QRectF box = QRectF(a, b).normalized();
        f.strokes.push_back(QPolygonF(box) << box.topLeft());
        if (c.kind == DrawKind::FilledBox || c.fillStyle != kFillTransparent) f.fill.addRect(box);
        f.name = QStringLiteral("box");
        break;
      }
      case DrawKind::Circle:
      case DrawKind::Ellipse:
      case DrawKind::Arc:
      case DrawKind::Pie:
        f = RoundFigure(c, perUnitX);
        f.name = c.kind == DrawKind::Arc ? QStringLiteral("arc") : QStringLiteral("circle");
        break;
      case DrawKind::Point: {
        const double half = c.width / 2.0;
        f.strokes.push_back(QPolygonF({a - QPointF(half, 0), a + QPointF(half, 0)}));
        f.name = QStringLiteral("dot");
        break;
      }
      default:
        continue;
    }
    f.at = i;
    // A figure in the back colour, or drawn with no pen, draws no line to see.
    if (c.colour == picture.backColor() || c.drawMode == kNop || c.style == kTransparentLine)
      f.strokes.clear();
    const QColor fill = c.kind == DrawKind::FilledBox ? c.colour : c.fillColour;
    const bool solid = !f.fill.isEmpty() && (c.kind == DrawKind::FilledBox || c.fillStyle == kFillSolid);
    f.erases = solid && fill == picture.backColor();
    if (solid && c.drawMode == kCopyPen) f.ground = fill;
    figures.push_back(std::move(f));
  }
  return figures;
}

// Where a figure stands, for a finding.
inline QString Where(const QRectF& r) {
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(r.left(), 0, 'f', 0)
      .arg(r.top(), 0, 'f', 0)
      .arg(r.right(), 0, 'f', 0)
      .arg(r.bottom(), 0, 'f', 0);
}

// Whether the pies of `picture` about the centre and radius of `pie` other than it cover the sweep
// from `from` to `to` radians (anticlockwise, to above from): the rest of a pie chart whose one
// wedge runs past 359 degrees.
inline bool OtherWedgesCover(const Picture& picture, const DrawCall& pie, double from, double to) {
  std::vector<std::pair<double, double>> spans;
  for (const DrawCall& c : picture.log()) {
    if (&c == &pie || c.kind != DrawKind::Pie || c.px != pie.px || c.py != pie.py || c.radius != pie.radius)
      continue;
    const double s = std::fabs(c.start);
    double e = std::fabs(c.end);
    if (e <= s) e += 2 * M_PI;
    for (const double turn : {-2 * M_PI, 0.0, 2 * M_PI}) spans.emplace_back(s + turn, e + turn);
  }
  std::sort(spans.begin(), spans.end());
  constexpr double Slack = 1e-4;  // the first wedge's edge at 0.001 degrees
  double reached = from;
  for (const auto& [s, e] : spans)
    if (s <= reached + Slack) reached = std::max(reached, e);
  return reached >= to - Slack;
}

// Arcs drawn whole: an arc or pie whose ends were given apart from 0 and met (drawn as a whole
// circle), or whose sweep runs past 359 degrees; a pie chart's wedge past 359 degrees whose other
// wedges fill the rest is its share.
inline QStringList WholeArcFindings(const Picture& picture) {
  QStringList findings;
  for (const DrawCall& c : picture.log()) {
    if (c.kind != DrawKind::Circle && c.kind != DrawKind::Ellipse && c.kind != DrawKind::Arc &&
        c.kind != DrawKind::Pie)
      continue;
    const double a0 = std::fabs(c.start), a1 = std::fabs(c.end);
    double sweep = a1 - a0;
    if (sweep <= 0) sweep += 2 * M_PI;
    const bool asked = c.start != 0 || c.end != 0;
    const bool share =
        c.kind == DrawKind::Pie && a1 != a0 && OtherWedgesCover(picture, c, a0 + sweep, a0 + 2 * M_PI);
    if (asked && sweep > 359 * M_PI / 180 && !share)
      findings << QStringLiteral("an arc from %1 to %2 degrees at (%3,%4) is drawn as a whole circle")
                      .arg(c.start * 180 / M_PI, 0, 'f', 2)
                      .arg(c.end * 180 / M_PI, 0, 'f', 2)
                      .arg(c.px, 0, 'f', 0)
                      .arg(c.py, 0, 'f', 0);
  }
  return findings;
}

// Where a figure draws, as one box (its lines and its fill).
inline QRectF FigureBox(const Figure& f) {
  QRectF box = f.fill.boundingRect();
  for (const QPolygonF& stroke : f.strokes) box |= stroke.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
  return box;
}

// How far past the shown box a figure's line may reach: a frame drawn on the picture's edge.
constexpr double OffPageReach = 1.5;

// Figures whose lines reach past `shown`; figureBoxes: where each of `figures` draws.
inline QStringList OffPageFindings(const std::vector<Figure>& figures, const std::vector<QRectF>& figureBoxes,
                                   const QRectF& shown) {
  QStringList findings;
  const QRectF within = shown.adjusted(-OffPageReach, -OffPageReach, OffPageReach, OffPageReach);
  const auto inside = [&](const QPointF& p) {
    return p.x() >= within.left() && p.x() <= within.right() && p.y() >= within.top() &&
           p.y() <= within.bottom();
  };
  for (std::size_t i = 0; i < figures.size(); ++i) {
    bool past = false;
    for (const QPolygonF& stroke : figures[i].strokes)
      past = past || !std::all_of(stroke.begin(), stroke.end(), inside);
    if (past)
      findings << QStringLiteral("the %1 at %2 reaches past %3")
                      .arg(figures[i].name, Where(figureBoxes[i]), Where(shown));
  }
  return findings;
}

// Rows ending in "=": the last word of each text that ends in "=", and whether a text or a figure
// (figureBoxes: where each of `figures` draws) stands after it on its row.
inline QStringList OpenSumFindings(const std::vector<const DrawCall*>& texts,
                                   const std::vector<Figure>& figures,
                                   const std::vector<QRectF>& figureBoxes) {
  QStringList findings;
  for (const DrawCall* t : texts) {
    if (t->text.contains(QLatin1Char('\n')) || !t->text.trimmed().endsWith(QLatin1Char('='))) continue;
    const QRectF eq = WordInks(*t).back();
    const QRectF after(eq.right() - 1, eq.center().y() - eq.height(), RowReach, 2 * eq.height());
    const auto stands = [&](const QRectF& r) { return r.intersects(after) && r.right() > eq.right(); };
    const bool text = std::any_of(texts.begin(), texts.end(),
                                  [&](const DrawCall* o) { return o != t && stands(InkBox(*o)); });
    bool figure = false;
    for (std::size_t i = 0; i < figures.size() && !figure; ++i)
      figure = !figures[i].strokes.empty() && stands(figureBoxes[i]);
    if (!text && !figure)
      findings << QLatin1Char('"') + t->text + QStringLiteral("\" at ") + Where(eq) +
                      QStringLiteral(" ends its row with nothing after it");
  }
  return findings;
}

// Columns with a gap: a column (texts at one left edge) whose rows stand on a grid of one step
// (the least between two of its rows) but for a row missing between two of them, where another
// column of at least four rows on the same grid has that row and both of its neighbours. A written
// sum's digits, whose carries stand off the grid, are no table; a row whose text stands across the
// column (a number set to its right edge, a sign out to the left) fills it.
inline QStringList ColumnGapFindings(const std::vector<const DrawCall*>& texts) {
  std::map<long, std::vector<long>> columns;  // left edge -> tops, in pixels
  for (const DrawCall* t : texts)
    if (!t->text.contains(QLatin1Char('\n'))) columns[std::lround(t->px)].push_back(std::lround(t->py));
  for (auto& [x, tops] : columns) {
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  }
  const auto has = [](const std::vector<long>& tops, long y) {
    return std::any_of(tops.begin(), tops.end(), [&](long t) { return std::abs(t - y) <= 1; });
  };
  const auto onGrid = [](const std::vector<long>& tops, long first, long step) {
    return std::all_of(tops.begin(), tops.end(), [&](long t) {
      const long off = ((t - first) % step + step) % step;
      return off <= 1 || off >= step - 1;
    });
  };
  // Whether a text of row y stands across the column at x (its texts' advance, from 2 px before x).
  const auto filled = [&](long x, long y) {
    double right = static_cast<double>(x);
    for (const DrawCall* t : texts)
      if (std::lround(t->px) == x) right = std::max(right, t->px2);
    return std::any_of(texts.begin(), texts.end(), [&](const DrawCall* t) {
      return std::abs(std::lround(t->py) - y) <= 1 && t->px <= right && t->px2 >= x - 2;
    });
  };
  // The text a column holds on a row, quoted, to name the rows round a gap.
  const auto textAt = [&](long x, long y) {
    const auto at = std::find_if(texts.begin(), texts.end(), [&](const DrawCall* t) {
      return std::lround(t->px) == x && std::lround(t->py) == y;
    });
    return QLatin1Char('"') + (at == texts.end() ? QString() : (*at)->text) + QLatin1Char('"');
  };
  QStringList findings;
  for (const auto& [x, tops] : columns) {
    if (tops.size() < 3) continue;
    long step = tops[1] - tops[0];
    for (std::size_t i = 1; i + 1 < tops.size(); ++i) step = std::min(step, tops[i + 1] - tops[i]);
    if (step < 5 || !onGrid(tops, tops[0], step)) continue;
    for (std::size_t i = 0; i + 1 < tops.size(); ++i) {
      const long above = tops[i], below = tops[i + 1], missing = above + step;
      if (below - above < 2 * step - 1 || filled(x, missing)) continue;
      for (const auto& [ox, other] : columns) {
        if (ox == x || other.size() < 4 || !onGrid(other, tops[0], step) || !has(other, above) ||
            !has(other, below) || !has(other, missing))
          continue;
        findings << QStringLiteral(
                        "the column at x %1 has no text at y %2, between its rows at y %3 (%4) and %5 (%6), "
                        "where the column at x %7 has one")
                        .arg(x)
                        .arg(missing)
                        .arg(above)
                        .arg(textAt(x, above))
                        .arg(below)
                        .arg(textAt(x, below))
                        .arg(ox);
        break;
      }
    }
  }
  return findings;
}

// How far from a dimension mark its label's ink may stand: the farthest a mark sets its label
// beside it (8 clear of a height mark, its ink 9 off), and a margin of 3.
constexpr double MarkLabelReach = 12.0;

// A wedge head of a dimension mark: a filled sector of 30 to 50 degrees whose middle points along
// an axis, its point at `tip`; `facing` in quarter turns anticlockwise from the right (0..3).
struct MarkHead {
  QPointF tip;
  int facing;
  QColor colour;
};

inline std::vector<MarkHead> MarkHeads(const Picture& picture) {
  std::vector<MarkHead> heads;
  for (const DrawCall& c : picture.log()) {
    if (c.kind != DrawKind::Pie || c.fillStyle == kFillTransparent) continue;
    const double a0 = std::fabs(c.start);
    double sweep = std::fabs(c.end) - a0;
    if (sweep < 0) sweep += 2 * M_PI;
    const double middle = (a0 + sweep / 2) * 180 / M_PI, quarter = std::round(middle / 90);
    if (sweep < 30 * M_PI / 180 || sweep > 50 * M_PI / 180 || std::fabs(middle - 90 * quarter) > 3) continue;
    heads.push_back({QPointF(c.px, c.py), static_cast<int>(quarter) % 4, c.colour});
  }
  return heads;
}

// Whether lines of `colour` run along `span` (level or upright) from end to end but for at most
// one gap: a dimension mark's segments.
inline bool SegmentsAlong(const Picture& picture, const QLineF& span, const QColor& colour) {
  const bool upright = span.dx() == 0;
  const double from = upright ? span.y1() : span.x1(), to = upright ? span.y2() : span.x2();
  std::vector<std::pair<double, double>> pieces;
  for (const DrawCall& c : picture.log()) {
    const double across = upright ? c.px - span.x1() : c.py - span.y1();
    const double skew = upright ? c.px2 - c.px : c.py2 - c.py;
    if (c.kind != DrawKind::Line || c.colour != colour || std::fabs(across) > 1.5 || std::fabs(skew) > 0.5)
      continue;
    const double a = upright ? c.py : c.px, b = upright ? c.py2 : c.px2;
    if (std::max(a, b) >= from && std::min(a, b) <= to) pieces.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(pieces.begin(), pieces.end());
  double reached = from + 2;
  int gaps = 0;
  for (const auto& [a, b] : pieces) {
    if (a > reached + 1) ++gaps;
    reached = std::max(reached, b);
  }
  return !pieces.empty() && pieces.front().first <= from + 2 && reached >= to - 2 && gaps <= 1;
}

// The dimension marks of a log: a head facing right (or down) and the nearest head facing it on
// its row (or column), with the mark's segments between them. Each as the line from tip to tip.
inline std::vector<QLineF> DimensionMarks(const Picture& picture) {
  const std::vector<MarkHead> heads = MarkHeads(picture);
  std::vector<QLineF> marks;
  for (const MarkHead& h : heads) {
    if (h.facing != 0 && h.facing != 3) continue;
    const bool upright = h.facing == 3;
    const MarkHead* facing = nullptr;
    for (const MarkHead& o : heads) {
      const double along = upright ? o.tip.y() - h.tip.y() : o.tip.x() - h.tip.x();
      const double across = upright ? o.tip.x() - h.tip.x() : o.tip.y() - h.tip.y();
      const bool nearer =
          facing == nullptr || along < (upright ? facing->tip.y() - h.tip.y() : facing->tip.x() - h.tip.x());
      if (o.facing == (upright ? 1 : 2) && o.colour == h.colour && std::fabs(across) <= 1 && along > 0 &&
          nearer)
        facing = &o;
    }
    if (facing == nullptr) continue;
    const QLineF span = upright ? QLineF(h.tip, QPointF(h.tip.x(), facing->tip.y()))
                                : QLineF(h.tip, QPointF(facing->tip.x(), h.tip.y()));
    if (SegmentsAlong(picture, span, h.colour)) marks.push_back(span);
  }
  return marks;
}

// How far apart two boxes stand (0 where they meet).
inline double BoxDistance(const QRectF& a, const QRectF& b) {
  const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
  const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
  return std::hypot(dx, dy);
}

// Dimension marks with no text in their gap nor within MarkLabelReach beside them.
inline QStringList MarkLabelFindings(const Picture& picture, const std::vector<const DrawCall*>& texts) {
  QStringList findings;
  for (const QLineF& mark : DimensionMarks(picture)) {
    const QRectF along = QRectF(mark.p1(), mark.p2()).normalized();
    const DrawCall* nearest = nullptr;
    double distance = 0;
    for (const DrawCall* t : texts)
      if (const double d = BoxDistance(InkBox(*t), along); nearest == nullptr || d < distance) {
        nearest = t;
        distance = d;
      }
    if (nearest != nullptr && distance <= MarkLabelReach) continue;
    QString finding = QStringLiteral("the %1 mark at %2 has no label within %3 px")
                          .arg(mark.dx() == 0 ? QStringLiteral("height") : QStringLiteral("width"))
                          .arg(Where(along))
                          .arg(MarkLabelReach);
    if (nearest != nullptr)
      finding += QStringLiteral(": the nearest text, \"%1\", stands %2 px from it")
                     .arg(nearest->text)
                     .arg(distance, 0, 'f', 0);
    findings << finding;
  }
  return findings;
}

// The magnitudes a rounding leftover of 0 has: a few units of the last bit of a value a page
// works with (2^-52 of it), far below that value, and above what dividing by the largest value
// a box takes (about 2^128) leaves.
constexpr double LeftoverBelow = 1E-12, LeftoverAbove = 7.888609052210118E-31;  // 2^-100

// Whether `number`, a number text in exponent form, is a rounding leftover of 0: from
// LeftoverAbove to LeftoverBelow, printed to six or more significant digits, and within half a
// unit of its last digit of k * 2^m for a whole k of at most 7 bits. Two values that should
// cancel leave a few units of the last bit of their magnitude, a power of two times a small
// whole number; a small number typed in decimal is no such multiple (1E-16 is 115.29 * 2^-60),
// and one typed to six digits is one only by chance.
inline bool RoundingLeftover(const QString& number) {
  static const QRegularExpression form(QStringLiteral("^[-+]?(\\d+)(?:\\.(\\d+))?[Ee]([-+]?\\d+)$"));
  const QRegularExpressionMatch m = form.match(number);
  const double v = std::fabs(number.toDouble());
  if (!m.hasMatch() || v <= LeftoverAbove || v >= LeftoverBelow) return false;
  QString digits = m.captured(1) + m.captured(2);
  while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
  if (digits.size() < 6) return false;
  const double halfUnit = 0.5 * std::pow(10.0, m.captured(3).toInt() - m.captured(2).size());
  const double step = std::ldexp(1.0, std::ilogb(v) - 6);  // v is k * step, 64 <= k <= 128
  return std::fabs(v - std::round(v / step) * step) <= 1.01 * halfUnit;
}

// A text with each power of ten written as the pages write it (" × 10⁻¹⁶") turned to "E-16", for
// the rule below to read.
inline QString ExponentLetterForm(QString text) {
  long long power = 0;
  for (qsizetype at = zv::PowerOfTenIn(text, &power); at >= 0; at = zv::PowerOfTenIn(text, &power))
    text.replace(at, zv::ReadTimesTenToThe(text, at, &power), QStringLiteral("E") + QString::number(power));
  return text;
}

// Number texts in exponent form that are rounding leftovers of 0, where the page's result is 0.
inline QStringList LeftoverFindings(const std::vector<const DrawCall*>& texts) {
  static const QRegularExpression number(
      QStringLiteral("(?<![\\w.])[-+]?\\d+(?:\\.\\d+)?[Ee][-+]?\\d+(?![\\w.])"));
  QStringList findings;
  for (const DrawCall* t : texts)
    for (auto m = number.globalMatch(ExponentLetterForm(t->text)); m.hasNext();)
      if (const QString n = m.next().captured(); RoundingLeftover(n))
        findings << QLatin1Char('"') + t->text + QStringLiteral("\" at ") + Where(InkBox(*t)) +
                        QStringLiteral(" shows ") + n + QStringLiteral(", what rounding leaves of 0");
  return findings;
}

// --- Money totals ---

// A number as a page writes it in a sum ("1458.33", ".05", "(-230.67)", "£5.90"), exactly: its
// digits as a whole number and how many of them are decimals. None for any other text (a word,
// a product, an exponent form, whose seven figures no sum can be checked against).
__extension__ typedef __int128 WrittenDigits;
struct WrittenAmount {
  WrittenDigits digits = 0;
  int decimals = 0;
};
inline std::optional<WrittenAmount> ReadWrittenAmount(QString text) {
  text = text.trimmed();
  if (text.startsWith(QChar(0xA3))) text.remove(0, 1);
  bool negative = false;
  if (text.startsWith(QStringLiteral("(-")) && text.endsWith(QLatin1Char(')'))) {
    negative = true;
    text = text.mid(2, text.size() - 3);
  } else if (text.startsWith(QLatin1Char('-'))) {
    negative = true;
    text.remove(0, 1);
  }
  static const QRegularExpression plain(QStringLiteral("^(\\d*)(?:\\.(\\d+))?$"));
  const QRegularExpressionMatch m = plain.match(text);
  // At most twenty figures, eight of them decimals: a sum of them is exact in 128 bits.
  if (!m.hasMatch() || text.isEmpty() || text == QStringLiteral(".") || text.size() > 21 ||
      m.captured(2).size() > 8)
    return std::nullopt;
  WrittenAmount a;
  for (const QChar c : m.captured(1) + m.captured(2)) a.digits = a.digits * 10 + c.digitValue();
  a.decimals = static_cast<int>(m.captured(2).size());
  if (negative) a.digits = -a.digits;
  return a;
}

// `a` written to `decimals` decimals (at least its own).
inline WrittenDigits ScaledAmount(const WrittenAmount& a, int decimals) {
  WrittenDigits v = a.digits;
  for (int i = a.decimals; i < decimals; ++i) v *= 10;
  return v;
}

// A term of a money sum: a number written out, or words naming an amount that ends the term
// ("Initial cost of £1000").
inline std::optional<WrittenAmount> ReadMoneyTerm(const QString& term) {
  if (std::optional<WrittenAmount> number = ReadWrittenAmount(term)) return number;
  const qsizetype pound = term.lastIndexOf(QChar(0xA3));
  return pound > 0 ? ReadWrittenAmount(term.mid(pound)) : std::nullopt;
}

// Money working whose total is not the sum of its written terms: a text's last "= £t" after a
// "=" and terms joined by " + " and " - " alone. The sum of the terms, rounded to the total's
// decimals (a half either way), must be the total; terms in pence sum to it exactly.
inline QStringList MoneyTotalFindings(const std::vector<const DrawCall*>& texts) {
  static const QRegularExpression working(QStringLiteral("=\\s*([^=]+?)\\s*=\\s*\\x{00A3}(\\S+)\\s*$"));
  static const QRegularExpression sign(QStringLiteral("\\s+([+-])\\s+"));
  QStringList findings;
  for (const DrawCall* t : texts) {
    const QRegularExpressionMatch m = working.match(t->text);
    if (!m.hasMatch()) continue;
    const std::optional<WrittenAmount> total = ReadWrittenAmount(m.captured(2));
    if (!total) continue;
    // The terms, each with the sign before it.
    const QString sum = m.captured(1);
    std::vector<std::pair<int, std::optional<WrittenAmount>>> terms;
    qsizetype from = 0;
    int termSign = 1;
    for (auto at = sign.globalMatch(sum); at.hasNext();) {
      const QRegularExpressionMatch next = at.next();
      terms.emplace_back(termSign, ReadMoneyTerm(sum.mid(from, next.capturedStart() - from)));
      termSign = next.captured(1) == QStringLiteral("-") ? -1 : 1;
      from = next.capturedEnd();
    }
    terms.emplace_back(termSign, ReadMoneyTerm(sum.mid(from)));
    if (terms.size() < 2 ||
        std::any_of(terms.begin(), terms.end(), [](const auto& term) { return !term.second; }))
      continue;
    int decimals = total->decimals;
    for (const auto& term : terms) decimals = std::max(decimals, term.second->decimals);
    WrittenDigits off = -ScaledAmount(*total, decimals);
    for (const auto& [direction, term] : terms) off += direction * ScaledAmount(*term, decimals);
    if (off < 0) off = -off;
    WrittenDigits unit = 1;  // of the total's last digit
    for (int i = total->decimals; i < decimals; ++i) unit *= 10;
    if (2 * off <= unit) continue;
    findings << QLatin1Char('"') + t->text + QStringLiteral("\" at ") + Where(InkBox(*t)) +
                    QStringLiteral(" gives a total that is not the sum of its terms as written");
  }
  return findings;
}

// A text that does not read on its ground: the last solid fill drawn before it that lies under
// most of its ink (as the eye takes a label on a box whose line reaches past the box's edge),
// else the page's back colour. A text in its ground's own colour is an erasure.
inline QStringList ContrastFindings(const DrawCall& text, std::size_t at, const QRectF& ink,
                                    const std::vector<const Figure*>& fills, const QColor& back) {
  QColor ground = back;
  QPainterPath inkPath;
  inkPath.addRect(ink);
  const auto areaOf = [](const QRectF& r) { return r.width() * r.height(); };
  for (const Figure* f : fills)
    if (f->at < at && f->ground.isValid() &&
        (f->fill.contains(ink) || 2 * areaOf(f->fill.intersected(inkPath).boundingRect()) > areaOf(ink)))
      ground = f->ground;
  const QColor drawn = text.drawnColour.isValid() ? text.drawnColour : text.colour;
  const double ratio = ContrastRatio(drawn, ground);
  if (drawn.rgb() == ground.rgb() || ratio >= ReadableContrast) return {};
  return {QLatin1Char('"') + text.text + QStringLiteral("\" drawn in ") + drawn.name() +
          QStringLiteral(" on ") + ground.name() + QStringLiteral(" reads at ") +
          QString::number(ratio, 'f', 2) + QStringLiteral(":1")};
}

// What breaks the rules on `picture` shown in `shown` (pixels), one line a finding.
inline QStringList FitFindings(const Picture& picture, const QRectF& shown) {
  struct Ink {
    const DrawCall* call;
    std::size_t at;
    QRectF box;
  };
  const std::vector<Figure> figures = Figures(picture);
  std::vector<const Figure*> fills;
  for (const Figure& f : figures)
    if (!f.fill.isEmpty()) fills.push_back(&f);
  std::vector<Ink> inks;
  const auto& log = picture.log();
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawCall& c = log[i];
    if (c.kind != DrawKind::Text) continue;
    const QRectF box = InkBox(c);
    if (box.isEmpty()) continue;
    const bool erased = std::any_of(figures.begin(), figures.end(), [&](const Figure& f) {
      return f.at > i && f.erases && f.fill.contains(box);
    });
    const bool again = std::any_of(inks.begin(), inks.end(), [&](const Ink& k) {
      return k.call->text == c.text && k.call->px == c.px && k.call->py == c.py;
    });
    if (!erased && !again) inks.push_back({&c, i, box});
  }
  const auto name = [](const DrawCall& c) { return QLatin1Char('"') + c.text + QLatin1Char('"'); };
  std::vector<QRectF> boxes;
  for (const Figure& f : figures) boxes.push_back(FigureBox(f));
  QStringList findings;
  const QRectF page = shown.adjusted(-0.5, -0.5, 0.5, 0.5);
  findings << OffPageFindings(figures, boxes, shown);
  for (std::size_t k = 0; k < inks.size(); ++k) {
    const Ink& ink = inks[k];
    if (!page.contains(ink.box))
      findings << name(*ink.call) + QStringLiteral(" at ") + Where(ink.box) +
                      QStringLiteral(" reaches past ") + Where(shown);
    for (std::size_t j = k + 1; j < inks.size(); ++j) {
      const QRectF both = ink.box & inks[j].box;
      if (both.width() > 1 && both.height() > 1)
        findings << name(*ink.call) + QStringLiteral(" and ") + name(*inks[j].call) +
                        QStringLiteral(" overprint at ") + Where(both);
    }
    findings << ContrastFindings(*ink.call, ink.at, ink.box, fills, picture.backColor());
    std::vector<QRectF> inner;
    for (const QRectF& w : WordInks(*ink.call))
      if (const QRectF shrunk = w.adjusted(1, 1, -1, -1); !shrunk.isEmpty()) inner.push_back(shrunk);
    for (std::size_t fi = 0; fi < figures.size(); ++fi) {
      const Figure& f = figures[fi];
      if (!boxes[fi].intersects(ink.box)) continue;  // nowhere near the text
      double within = 0;
      bool covered = false;
      for (const QRectF& w : inner) {
        // A fill drawn after the figure and before the text, holding the word whole, is the
        // word's ground: the figure's lines are hidden under it.
        const bool grounded = std::any_of(fills.begin(), fills.end(), [&](const Figure* g) {
          return g->at > f.at && g->at < ink.at && g->fill.contains(w);
        });
        if (!grounded)
          for (const QPolygonF& stroke : f.strokes)
            for (int p = 0; p + 1 < stroke.size(); ++p)
              within += LengthWithin(QLineF(stroke[p], stroke[p + 1]), w);
        covered = covered || (f.at > ink.at && !f.fill.isEmpty() && f.fill.intersects(w));
      }
      if (within > TouchLength)
        findings << name(*ink.call) + QStringLiteral(" at ") + Where(ink.box) +
                        QStringLiteral(" lies under a ") + f.name + QStringLiteral(" (") +
                        QString::number(within, 'f', 0) + QStringLiteral(" px of it)");
      else if (covered)
        findings << name(*ink.call) + QStringLiteral(" at ") + Where(ink.box) +
                        QStringLiteral(" is covered by a filled ") + f.name;
    }
  }
  std::vector<const DrawCall*> texts;
  for (const Ink& ink : inks) texts.push_back(ink.call);
  findings << WholeArcFindings(picture) << OpenSumFindings(texts, figures, boxes) << ColumnGapFindings(texts)
           << MarkLabelFindings(picture, texts) << LeftoverFindings(texts);
  findings << MoneyTotalFindings(texts) << WorkingFindings(picture, texts) << ENotationFindings(texts);
  return findings;
}

// The whole picture breaks none of the rules; else the findings, one a line.
inline ::testing::AssertionResult Fits(const Picture& picture) {
  const QStringList findings = FitFindings(picture, QRectF(QPointF(0, 0), QSizeF(picture.pixelSize())));
  if (findings.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << findings.join(QLatin1Char('\n')).toStdString();
}

// --- Frequencies against their stated total ---

// A whole number alone in a text (" 12", "1000"), or none.
inline std::optional<long long> WholeNumberText(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{1,15})\\s*$"));
  const QRegularExpressionMatch m = whole.match(text);
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).toLongLong();
}

// The whole numbers of a column under `heading`: the texts below it whose ink lies across the
// heading's, row after row, until a row falls more than half a row again past the one before.
inline std::vector<long long> ColumnUnder(const std::vector<const DrawCall*>& texts,
                                          const DrawCall& heading) {
  const QRectF head = InkBox(heading);
  std::vector<std::pair<QRectF, long long>> below;
  for (const DrawCall* t : texts)
    if (const auto n = WholeNumberText(t->text)) {
      const QRectF ink = InkBox(*t);
      if (ink.top() > head.bottom() && ink.left() < head.right() && ink.right() > head.left())
        below.emplace_back(ink, *n);
    }
  std::sort(below.begin(), below.end(),
            [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
  std::vector<long long> column;
  double lastTop = head.top(), step = 0;
  for (const auto& [ink, n] : below) {
    const double gap = ink.top() - lastTop;
    if (step > 0 && gap > 1.5 * step) break;
    if (column.empty() && gap > 3 * head.height()) break;
    if (!column.empty()) step = step > 0 ? step : gap;
    column.push_back(n);
    lastTop = ink.top();
  }
  return column;
}

// The whole numbers in the row of `label`, right of it.
inline std::vector<long long> RowBeside(const std::vector<const DrawCall*>& texts, const DrawCall& label) {
  const QRectF at = InkBox(label);
  std::vector<std::pair<double, long long>> row;
  for (const DrawCall* t : texts)
    if (const auto n = WholeNumberText(t->text)) {
      const QRectF ink = InkBox(*t);
      if (ink.left() > at.right() && std::fabs(ink.center().y() - at.center().y()) < at.height() / 2)
        row.emplace_back(ink.left(), *n);
    }
  std::sort(row.begin(), row.end());
  std::vector<long long> numbers;
  for (const auto& [x, n] : row) numbers.push_back(n);
  return numbers;
}

// The totals a page states for its frequencies: "Total of N ..." values, and the denominator of
// a "Mean =" fraction (the two whole numbers drawn within four texts after its name: the sum of x
// times f over the sum of f).
inline std::vector<std::pair<QString, long long>> StatedTotals(const std::vector<const DrawCall*>& texts) {
  static const QRegularExpression totalOf(QStringLiteral("^Total of (\\d+) "));
  static const QRegularExpression mean(QStringLiteral("^\\s*(Arithmetic )?Mean\\s*=?\\s*$"));
  std::vector<std::pair<QString, long long>> totals;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i]->text;
    if (const QRegularExpressionMatch m = totalOf.match(text); m.hasMatch())
      totals.emplace_back(text, m.captured(1).toLongLong());
    if (!mean.match(text).hasMatch()) continue;
    std::vector<long long> parts;
    for (std::size_t j = i + 1; j < std::min(texts.size(), i + 5) && parts.size() < 2; ++j)
      if (const auto n = WholeNumberText(texts[j]->text)) parts.push_back(*n);
    if (parts.size() == 2)
      totals.emplace_back(QStringLiteral("the \"Mean\" fraction's denominator"), parts[1]);
  }
  return totals;
}

// Each table of frequencies on a page or its calculation page that does not add up to a total
// the two state for them, one line a table and total.
inline QStringList FrequencyTotalFindings(const Picture& page, const Picture& calc) {
  std::vector<const DrawCall*> texts[2];
  const Picture* pictures[2] = {&page, &calc};
  for (int p = 0; p < 2; ++p)
    for (const DrawCall& c : pictures[p]->log())
      if (c.kind == DrawKind::Text) texts[p].push_back(&c);
  std::vector<std::pair<QString, long long>> totals;
  for (const auto& t : texts)
    for (const auto& stated : StatedTotals(t)) totals.push_back(stated);
  static const QRegularExpression columnHeading(QStringLiteral("^\\s*Frequency\\.\\s*$"));
  static const QRegularExpression rowLabel(QStringLiteral("^\\s*Frequency\\s*\\(f\\)\\s*$"));
  QStringList findings;
  for (int p = 0; p < 2; ++p)
    for (const DrawCall* t : texts[p]) {
      std::vector<long long> frequencies;
      if (columnHeading.match(t->text).hasMatch()) frequencies = ColumnUnder(texts[p], *t);
      // A row of one number is an axis's title beside its scale, not a table.
      if (rowLabel.match(t->text).hasMatch()) frequencies = RowBeside(texts[p], *t);
      if (frequencies.empty() || (frequencies.size() < 2 && !columnHeading.match(t->text).hasMatch()))
        continue;
      long long sum = 0;
      for (const long long f : frequencies) sum += f;
      for (const auto& [what, total] : totals)
        if (sum != total)
          findings << QStringLiteral("the frequencies under \"%1\" at %2 add up to %3, not %4 (%5)")
                          .arg(t->text, Where(InkBox(*t)))
                          .arg(sum)
                          .arg(total)
                          .arg(what);
    }
  return findings;
}

}  // namespace zv::test
