#pragma once
// The workbench's program files and sample programs.
//
// A program file (extension TVN) holds one program as a single quoted item: a double quote,
// the program text in the Windows-1252 code page with its CR LF line breaks and its inner
// double quotes as they stand, a double quote, CR LF. A program with a character the code page
// has no code for (⁴, ≈) is written in UTF-8 after a byte order mark instead, so that it opens
// again as it was written. Reading trims the blanks at both ends,
// drops the leading quote and turns the last quote into a blank, so a reopened program ends
// with a blank and CR LF.
#include <QByteArray>
#include <QString>

namespace zv {

// The file dialogs' filter.
QString ProgramFileFilter();

// The bytes of the file that holds `program`.
QByteArray ProgramFileBytes(const QString& program);
// Whether every character of `program` has a code in Windows-1252 (a file in the code page).
bool FitsProgramFile(const QString& program);

// Undoes the quoting of a program file: a leading double quote is removed, and the last double
// quote at or before the text's original last position becomes a blank.
QString StripWriteQuotes(QString text);
// The program a file's bytes hold, as Open puts it into the pane: UTF-8 where the bytes are
// well-formed UTF-8 (a byte order mark dropped), else Windows-1252.
QString ReadProgramFile(const QByteArray& bytes);
// Program files larger than this are refused by Open and never written by Save As, so that a
// saved program always opens again: no program the workbench runs is that long (the engine
// takes a text of at most as many characters).
constexpr qint64 MaxProgramFileBytes = 1 << 20;

// The sample list: entry 0 is the heading "Sample Code.", entries 1 to SampleCount the
// samples' names ("Arrays.", ...).
constexpr int SampleCount = 13;
QString SampleListEntry(int entry);
// The text of sample 1 to SampleCount, exactly as shipped (CR LF line breaks, trailing
// blanks kept); "" for another number.
QString SampleProgram(int sample);
// Whether `text` equals one of the samples, ignoring case.
bool IsSampleProgram(const QString& text);

}  // namespace zv
