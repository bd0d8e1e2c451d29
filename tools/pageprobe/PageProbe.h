#pragma once
// The page probe: starts the real windows headless, acts as a learner would and prints what
// the chosen page shows. A development and test tool; the pageprobe program is a thin main
// around RunPageProbe.
//
//   pageprobe (--node N | --window NAME [--subtopic K]) [--type I=TEXT]... [--trigger K]...
//             [--toolbar K]... [--zoom Z] [--seed S] [--page main|calc] [--png FILE]
//
// --node, --window, --subtopic, --type, --trigger, --toolbar and --zoom act in the order
// given; --seed, --page and --png are settings that hold for the whole run.
//
// Output, one item a line, tab-separated (tabs and line breaks inside texts are written as
// \t and \n, a backslash as \\):
//   caption  TEXT
//   label    I  TEXT                          each visible input label
//   msgbox   TITLE  TEXT                      each message box, answered with its default button
//   text     X  Y  COLOUR  SIZE  BOLD  TEXT   each text drawn on the page since it was cleared
//   line     X1 Y1 X2 Y2 COLOUR WIDTH         (box, filledbox the same)
//   circle   X  Y  RADIUS  COLOUR  WIDTH  START  END  ASPECT   (ellipse, arc, pie the same)
//   point    X  Y  COLOUR  WIDTH
// Coordinates in the page's units, colours as packed numbers (red + 256 green + 65536 blue),
// BOLD 1 or 0. A node or window that opens nothing prints "none".
//
// Exit codes: 0 done (also "none"), 1 an action could not be carried out (the reason on err),
// 2 bad options (a usage line on err).
#include <QStringList>

class QTextStream;

namespace zv {

extern const char* const PageProbeUsage;

int RunPageProbe(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace zv
