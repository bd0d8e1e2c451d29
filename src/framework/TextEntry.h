#pragma once
// Text-valued input pairs: what a QString member of the sub-topic table (SubTopicTable.h) takes
// from the text typed in the input window. The check is the pair's value-type key's:
//   "Hexadecimal."  the typed text trimmed and in capitals; one longer than fifteen characters,
//                   or with more than three digits after the point, is cut to them with the
//                   "Input range limited." message; an empty text is refused.
//   "Exponent No."  a text without an exponent (no E, no written power of ten) is refused with
//                   "Number input in Ordinary Form.", whatever its size. One that is one number as
//                   a whole is then held within 1e-11 to 1e11 (with the "Input range limited."
//                   message; the held value is taken in standard form, 1e11 as the message writes
//                   it, "1.00 × 10¹¹"); then it must hold one capital E, with digits on both sides
//                   ("1.5E" and "E5" are no number), or the learner is told "Error. Exponent number
//                   format incorrect."; a refused text leaves the page without drawing it again.
//   any other key   the plain text of the typed number (its magnitude where the pair's limit
//                   says so); a text that does not read as a number is refused. The pair's
//                   limit then holds the number the text shows, as for a number member.
#include <QString>
#include <optional>

namespace zv {

struct TextEntry {
  // What the member takes; none: the typed text is refused and the member keeps its text.
  std::optional<QString> text;
  // The value label is rewritten to show the text in use (it differs from what was typed).
  bool showHeld = false;
  // A refused text leaves the page as it is drawn (it is not drawn again).
  bool keepsPage = false;
};

TextEntry CheckTypedText(const QString& key, const QString& typed, bool magnitude);

}  // namespace zv
