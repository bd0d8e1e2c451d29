#pragma once
// The workbench's printout: the program listing or the run pane's text under a header of the
// maker line, the window's caption, and the date and time, in Arial 10 on as many pages as the
// text needs. From the first line containing "REM" on, lines are printed at size 9, and such a
// line is wrapped at the last blank before position 100.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "framework/PrintTopic.h"

namespace zv {

// Where the printout's lines go, in twips from the top-left of the printable area.
constexpr int ProgramPrintLeft = 1000;
constexpr int ProgramPrintBodyTop = 2100;
// A line that would end below this starts the next page, at ProgramPrintPageTop; the bottom
// suits both A4 and Letter paper within the printers' margins.
constexpr int ProgramPrintBottom = 14000;
constexpr int ProgramPrintPageTop = 1000;
// The height of a printed line of this size: the printer's position moves down by it.
int PrintLineHeight(double points);

// Lays out the printout of `text`: the program pane's (runPane false: trimmed) or the run
// pane's (runPane true: trimmed, CR LF appended), split at every CR LF.
std::vector<PrintPage> LayOutProgramPrint(const QString& caption, const QString& text, bool runPane,
                                          const QDateTime& when);

}  // namespace zv
