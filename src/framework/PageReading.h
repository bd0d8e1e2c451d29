#pragma once
// A page's texts as lines a person reads: what Copy puts beside the page's image and what a screen
// reader is given. A piece of mathematics a primitive set over several texts (a stacked fraction,
// a root's radicand, a raised power, digits set in columns) is one text written on one line
// ("2/5", "\u221A27", "x\u00B2", "2700"); so is a fraction a page sets itself (a text centred over
// a short bar of its own and one under it), an index it sets itself (a smaller text at another's
// end, higher or lower) and an index it sets past a bracket it draws as two arcs, written with the
// bracket ("((100 + 5)/100)\u00B3"). Texts that stand together (near one another across and down
// the page) form a block; a block's lines come whole, top to bottom, its texts left to right, so
// that two columns side by side are not interleaved. Blocks whose rows all line up with one another
// (the cells of a table, a note far across its row) are read as one, row by row. Texts on or
// beside a figure the page draws are its names: a column beside them is read as far down as the
// figure stands, then the names, then what the column holds under the figure (a formula).
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace zv {

class ChartControl;
class Picture;
struct DrawCall;

// The lines, in reading order, of the texts a page drew (its log and its pieces, PagePieces.h); a line's
// texts are parted by a blank where they stand apart. A `notice` drawn over the page (the copy's)
// is read first, on a line of its own, and takes no part in the reading of the rest.
QStringList PageLines(const Picture& picture, const QString& notice = QString());

// Whether a text the page drew stands, at least in part, on a page of `size` pixels: one wholly
// past an edge is not shown, and is not read.
bool OnThePage(const DrawCall& text, const QSizeF& size);

// PageLines, each line ended by a line feed.
QString PageTextInReadingOrder(const Picture& picture, const QString& notice = QString());

// What a chart shows, as lines a person reads: its titles; the range of its x axis (its rows'
// labels) and of its values; for each line of values (named "Line n" where there are more) its
// value at x = 0, where it meets y = 0 (a curve: between which two rows), and its lowest and
// highest values. None for an empty chart.
QStringList ChartLines(const ChartControl& chart);

// A line of working as it is spoken: "2/5" as "2 over 5", "\u221A27" as "square root of 27",
// "x\u00B2" as "x squared", "\u00F7" as "divided by", "\u00D7" as "times", "\u03A3" as "sum".
QString SpokenMaths(const QString& line);

}  // namespace zv
