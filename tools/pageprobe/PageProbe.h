#pragma once
// The page probe: starts the real windows headless, acts as a learner would and prints what
// the chosen page shows. A development and test tool; the pageprobe program is a thin main
// around RunPageProbe.
//
//   pageprobe [--operands V,V,...] (--node N | --window NAME [--subtopic K]) [actions]...
//             [--controls] [--reading] [--pdf FILE] [--seed S] [--page main|calc|chart] [--png FILE]
//
// The actions run in the order given:
//   --subtopic K          opens sub-topic K of the topic window
//   --type I=TEXT         clicks SelectButton I, types TEXT into the input window, presses OK
//   --type NAME=TEXT      the same through control NAME
//   --trigger K           clicks Trigger K;   --toolbar K   clicks toolbar button K (1 to 7)
//   --zoom Z              sets Zoom and redraws
//   --click NAME          clicks a button, label, cell, picture, check box or toolbar button
//   --choose NAME=K       picks item K (from 0) of a list or combo box
//   --text NAME=TEXT      replaces a text box's text as typing would (\r \n \t \\ in TEXT
//                         stand for CR, LF, tab, backslash)
//   --select NAME=S,L     selects L characters from S (from 0) of a text box (L 0: the caret)
//   --slide NAME=V        moves a slider or scroll bar to V as a drag of its pointer does
//   --spin NAME=up|down   clicks the up or the down half of an up-down control
//   --drop NAME=X,Y       drops control NAME on the window's Picture1 at (X, Y) in its units
//   --reply OK|Yes|No|Cancel   answers the next message box (the others: their default)
//   --inputbox TEXT       answers the next input dialog (the others: their default text)
//   --file PATH           answers the next file dialog ("" cancels; unanswered ones cancel)
//   --close WINDOW        closes WINDOW as its close button does
//   --operands V,V,...    every quiz question built from then on takes these operand values
//                         in the order its generator draws them, then random ones ("" none);
//                         it may also come before --node
// Control names are those of ControlDriver.h ("Check1", "SelectButton(2)", "InputForm.OK"; the
// main toolbar's buttons are "Toolbar1(1)" to "Toolbar1(7)"). --seed, --page, --png, --pdf
// (every print goes to FILE, the print dialog answered OK), --controls and --reading are settings that
// hold for the whole run.
//
// Output, one item a line, tab-separated (tabs and line breaks inside texts are written as
// \t and \n, a backslash as \\):
//   caption  TEXT
//   control  NAME  TEXT                       each visible named control showing text, in
//                                             control order: always for a window that is not
//                                             a topic window, with --controls for one that is
//   grade    K  G                             the quiz: the grade of answer button K (0
//                                             correct to 3 wrong; -1 no answer), after the
//                                             control lines
//   label    I  TEXT                          each visible input label
//   msgbox   TITLE  TEXT                      each message box
//   inputbox TITLE  PROMPT                    each input dialog
//   text     X  Y  COLOUR  SIZE  BOLD  TEXT   each text drawn on the page since it was cleared
//   line     X1 Y1 X2 Y2 COLOUR WIDTH         (box, filledbox the same)
//   circle   X  Y  RADIUS  COLOUR  WIDTH  START  END  ASPECT   (ellipse, arc, pie the same)
//   point    X  Y  COLOUR  WIDTH
//   read     TEXT                             with --reading, each line of the page as Copy
//                                             writes it, in reading order, after the drawing
// --page chart prints the window's chart MSChart1 instead of a page:
//   chart    ROWS  LABEL-STEP  X-TITLE
//   series   S  STATISTIC-FLAGS              each series
//   row      R  LABEL  VALUE...              each row, a value per series (empty: never written)
// The page is Picture1 (--page calc: Calcbox) of the window, where it has one. Coordinates in
// the page's units, colours as packed numbers (red + 256 green + 65536 blue), BOLD 1 or 0. A
// node or window that opens nothing prints "none".
//
// Exit codes: 0 done (also "none"), 1 an action could not be carried out (the reason on err),
// 2 bad options (a usage line on err), or an unknown window, control, item or value in a
// control action (one line on err naming it).
#include <QStringList>

class QTextStream;

namespace zv {

// The usage line a bad option prints.
QString PageProbeUsage();

int RunPageProbe(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace zv
