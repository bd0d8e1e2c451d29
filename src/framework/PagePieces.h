#pragma once
// Pieces of mathematics a text primitive sets over several texts of a picture (a stacked fraction,
// a root's radicand, a raised power, digits set in columns), each with the piece written on one
// line ("2/5", "\u221A27", "x\u00B2", "2700"), so that the page can be read as it is meant.
// A piece names the texts of the picture's log it covers; it holds for as long as the log holds
// those very texts at those places, and is forgotten once the page is drawn afresh.
#include <QString>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zv {

class Picture;

struct PagePiece {
  std::size_t from = 0, to = 0;  // the log entries it covers, `to` past the last
  QString text;
};

// Marks the texts `picture` logged from entry `from` on as one piece read as `text`.
void MarkPiece(Picture& picture, std::size_t from, const QString& text);

// The pieces of the picture's present log, in the order they were drawn.
std::vector<PagePiece> PiecesOf(const Picture& picture);

// Marks the texts `picture` logged from entry `from` on as one block of their own, read whole
// where it stands and never with texts beside it (a list of the page's values beside its working,
// an example under its heading beside another).
void MarkReadApart(Picture& picture, std::size_t from);

// The runs of the picture's present log marked to be read apart, as [from, to) entries.
std::vector<std::pair<std::size_t, std::size_t>> ReadApartRuns(const Picture& picture);

// Marks the texts `picture` logged from entry `from` on as one line, where the places of the
// page's texts do not tell the order a person reads them in (a tree read branch by branch, each
// branch's chance then its outcome; columns of figures set as a staircase). Lines marked with no
// other text drawn between them are one block, read line after line in the order they were
// marked, where the block stands and never with texts beside it; a line's texts are read left to
// right. A line marked `opensBlock` begins a block of its own (a table drawn just after another).
void MarkReadLine(Picture& picture, std::size_t from, bool opensBlock = false);

// Runs `draw` and marks the texts it drew on OutputBox as one line read in order (MarkReadLine).
void DrawReadLine(const std::function<void()>& draw, bool opensBlock = false);

struct ReadLine {
  std::size_t from = 0, to = 0;  // the log entries it covers, `to` past the last
  int block = 0;                 // the lines of one block share it
};

// The lines of the picture's present log marked to be read in order, in the order marked.
std::vector<ReadLine> ReadLinesOf(const Picture& picture);

// A part of a fraction or a root written on one line: in brackets where it holds more than one
// term ("(a + b)/c"); a number in exponent form ("1.5E-05") is one term.
QString OneTerm(const QString& part);

// A fraction's denominator written on one line: as OneTerm, and in brackets where it is a product
// written without a sign, a number then letters ("3ab/(4c)", "C/(2\u03C0)"); "3ab/4c" would read
// as 3ab/4 times c. A number in exponent form ("1.5E-05") is one number.
QString OneDenominator(const QString& part);

// A raised or lowered part written on one line: in raised or lowered characters where it has
// them all ("x\u00B2", "V\u2081"), else after "^" or "_" ("x^(n + 1)").
QString ShiftedText(const QString& part, bool raised);

// The characters a power or an index can be written with in raised or lowered characters, and
// those characters, each at the same place as the one it stands for.
inline constexpr char16_t ShiftablePlain[] = u"0123456789+-=()";
inline constexpr char16_t RaisedForms[] =
    u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B\u207C\u207D\u207E";
inline constexpr char16_t LoweredForms[] =
    u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u208A\u208B\u208C\u208D\u208E";

}  // namespace zv
