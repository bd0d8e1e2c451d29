#pragma once
// Notes and help prose are data: each window's texts live in one file, resources/notes/<window
// name>.txt, compiled in as ":/notes/<window name>.txt". The file's format, line by line:
//   # ...            a comment; empty lines are skipped as well
//   [n]              starts the block of key n (a topic window's sub-topic)
//   [n] HEADING      the same with a heading (the main window's help item and its caption)
//   any other line   one paragraph of the current block, in order (a topic window's
//                    TheoryText1 to TheoryText4), taken as it stands, trailing blanks included
// Every paragraph is one line, so that a sentence seen on screen can be found with grep. Inside
// a paragraph "\n" is a line break and "\p" the paragraph break of the moment (ParagraphBreak).
#include <QString>
#include <QStringList>
#include <optional>

namespace zv {

struct NotesBlock {
  QString heading;
  QStringList paragraphs;
};

// Block `key` of a notes file's text; nullopt when the text has no such block.
std::optional<NotesBlock> notesBlock(const QString& fileText, int key);

// Block `key` of the notes file of window `name`; nullopt when there is no such file or block.
std::optional<NotesBlock> readNotes(const QString& name, int key);

}  // namespace zv
