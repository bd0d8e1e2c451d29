#pragma once
// Whether a page reads as it shows: the lines copy writes and a screen reader is given
// (PageLines, SpokenMaths) against the page's drawing.
//
// The rules, one finding each:
//   - Lost or doubled: the letters and figures of the texts the page draws (a piece of
//     mathematics as its piece reads) are, counted one by one, those of its lines: nothing the page
//     shows is missing from them, nothing is read twice.
//   - Spoken apart: a line as spoken, read back as symbols ("2 over 5" as 2/5, "7 to the power 4"
//     as 7^4, "x squared" as x²), does not give the line's figures in the line's order.
//   - False line: a line is false working for the figures it writes (WrittenWorking.h), a raised
//     index read as a power.
#include <QChar>
#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "framework/PagePieces.h"
#include "framework/PageReading.h"
#include "pagefit/WrittenWorking.h"
#include "platform/Picture.h"

namespace zv::test {

// A raised or lowered character as it stands on the line; any other as it is.
inline QChar PlainForm(QChar c) {
  static const QString raised = QString::fromUtf16(RaisedForms);
  static const QString lowered = QString::fromUtf16(LoweredForms);
  static const QString plain = QString::fromUtf16(ShiftablePlain);
  qsizetype at = raised.indexOf(c);
  if (at < 0) at = lowered.indexOf(c);
  return at < 0 ? c : plain.at(at);
}

// The letters and figures of `text`, each as it stands on the line, counted. A summation sign
// the page draws in strokes is read but not drawn as a text, and is not counted.
inline void CountLettersAndFigures(const QString& text, std::map<char16_t, int>& counts) {
  for (const QChar c : text) {
    const QChar p = PlainForm(c);
    if (p.isLetterOrNumber() && p.unicode() != 0x03A3) ++counts[p.unicode()];
  }
}

// The figures of a line in order, raised and lowered ones as plain digits.
inline QString FiguresOf(const QString& line) {
  QString out;
  for (const QChar c : line)
    if (PlainForm(c).isDigit()) out += PlainForm(c);
  return out;
}

// A spoken line read back as symbols.
inline QString ReadBack(QString spoken) {
  spoken.replace(QStringLiteral(" squared"), QStringLiteral("\u00B2"));
  spoken.replace(QStringLiteral(" cubed"), QStringLiteral("\u00B3"));
  spoken.replace(QStringLiteral(" to the power "), QStringLiteral("^"));
  spoken.replace(QStringLiteral(" over "), QStringLiteral("/"));
  spoken.replace(QStringLiteral("square root of "), QStringLiteral("\u221A"));
  spoken.replace(QStringLiteral("cube root of "), QStringLiteral("\u221B"));
  spoken.replace(QStringLiteral(" times "), QStringLiteral(" \u00D7 "));
  spoken.replace(QStringLiteral(" divided by "), QStringLiteral(" \u00F7 "));
  return spoken;
}

// A line with each raised run written as a power, "^(run)", as the working rule reads one.
inline QString WithPowers(const QString& line) {
  static const QString raised = QString::fromUtf16(RaisedForms);
  QString out;
  for (qsizetype i = 0; i < line.size();) {
    // ² and ³ the working rule reads as they are.
    const QChar c = line.at(i);
    if (!raised.contains(c) || c == QChar(0x00B2) || c == QChar(0x00B3)) {
      out += c;
      ++i;
      continue;
    }
    QString run;
    for (; i < line.size() && raised.contains(line.at(i)); ++i) run += PlainForm(line.at(i));
    out += QStringLiteral("^(") + run + QLatin1Char(')');
  }
  return out;
}

inline QStringList ReadingFindings(const Picture& picture) {
  QStringList found;
  const QStringList lines = PageLines(picture);
  // What the page draws: each text outside a piece, and each piece as it reads.
  std::map<char16_t, int> drawn, read;
  const std::vector<DrawCall>& log = picture.log();
  std::vector<bool> inPiece(log.size(), false);
  for (const PagePiece& piece : PiecesOf(picture)) {
    for (std::size_t i = piece.from; i < piece.to && i < log.size(); ++i) inPiece[i] = true;
    CountLettersAndFigures(piece.text, drawn);
  }
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].kind == DrawKind::Text && !inPiece[i]) CountLettersAndFigures(log[i].text, drawn);
  for (const QString& line : lines) CountLettersAndFigures(line, read);
  for (const auto& [c, n] : drawn)
    if (read[c] != n)
      found << QStringLiteral("lost or doubled: \"%1\" drawn %2 times, read %3")
                   .arg(QChar(c))
                   .arg(n)
                   .arg(read[c]);
  for (const auto& [c, n] : read)
    if (drawn.count(c) == 0)
      found << QStringLiteral("lost or doubled: \"%1\" read, never drawn").arg(QChar(c));
  for (const QString& line : lines) {
    const QString back = ReadBack(SpokenMaths(line));
    if (FiguresOf(back) != FiguresOf(line))
      found << QStringLiteral("spoken apart: \"%1\" as \"%2\"").arg(line, back);
    if (const std::optional<QString> why = FalseWorking(WithPowers(line)))
      found << QStringLiteral("false line: \"%1\": %2").arg(line, *why);
  }
  return found;
}

}  // namespace zv::test
