#pragma once
// Whether a page reads as it shows: the lines copy writes and a screen reader is given (PageLines,
// SpokenMaths) against the page's drawing.
//
// The rules, one finding each:
//   - Lost, doubled or never drawn: the letters and figures of the texts the page draws (a piece
//     of mathematics as its piece reads) are, counted one by one, those of its lines: nothing the
//     page shows is missing from them, no figure is read twice (a table's heading may be read
//     again before its cells), nothing is read that it does not show.
//   - Spoken apart: a line as the reader speaks it, read back as symbols ("2 over 5" as 2/5, "7 to
//     the power 4" as 7^4, "x squared" as x²), does not give the line's figures and signs in the
//     line's order; or the reader has another number of lines than copy writes.
//   - False line: a line is false working for the figures it writes (WrittenWorking.h), a raised
//     index read as a power.
// A chart control draws no texts of its own to count: its reading holds its titles and names each
// line it draws where it draws more than one, besides the last two rules.
#include <QChar>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <map>
#include <vector>

#include "framework/PagePieces.h"
#include "framework/PageReading.h"
#include "pagefit/WrittenWorking.h"
#include "platform/ChartControl.h"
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
    // A root of index 3 or 4 writes its index in its sign.
    if (c.unicode() == 0x221B || c.unicode() == 0x221C) ++counts[c.unicode() == 0x221B ? u'3' : u'4'];
    const QChar p = PlainForm(c);
    if (p.isLetterOrNumber() && p.unicode() != 0x03A3) ++counts[p.unicode()];
  }
}

// The figures and the signs of working of a line in order, raised and lowered ones as they stand
// on the line.
inline QString FiguresAndSignsOf(const QString& line) {
  static const QString signs = QStringLiteral("+-=/<>\u00D7\u00F7\u221A\u221B\u221C\u2212");
  QString out;
  for (const QChar c : line) {
    const QChar p = PlainForm(c);
    if (p.isDigit() || signs.contains(p)) out += p;
  }
  return out;
}

// A line with its mathematics in words read back as symbols ("2 over 5" as 2/5, "square root of"
// as \u221A); a line written in symbols stays as it is.
inline QString ReadBack(QString spoken) {
  static const std::pair<QRegularExpression, QString> words[] = {
      {QRegularExpression(QStringLiteral(" squared\\b")), QStringLiteral("\u00B2")},
      {QRegularExpression(QStringLiteral(" cubed\\b")), QStringLiteral("\u00B3")},
      {QRegularExpression(QStringLiteral(" to the power ")), QStringLiteral("^")},
      {QRegularExpression(QStringLiteral("\\bsquare root of ")), QStringLiteral("\u221A")},
      {QRegularExpression(QStringLiteral("\\bcube root of ")), QStringLiteral("\u221B")},
      {QRegularExpression(QStringLiteral("\\bfourth root of ")), QStringLiteral("\u221C")},
      {QRegularExpression(QStringLiteral("\\b(\\d+|n)(st|nd|rd|th) root of ")), QStringLiteral("\\1\u221A")},
      {QRegularExpression(QStringLiteral("\\bover\\b")), QStringLiteral("/")},
      {QRegularExpression(QStringLiteral("\\btimes\\b")), QStringLiteral("\u00D7")},
      {QRegularExpression(QStringLiteral("\\bdivided by\\b")), QStringLiteral("\u00F7")},
  };
  for (const auto& [word, symbol] : words) spoken.replace(word, symbol);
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

// What is wrong with the lines a reader is given (`spoken`) against those copy writes: another
// number of lines, a line that reads back as other figures, a line of false working.
inline QStringList SpokenOrFalseFindings(const QStringList& written, const QStringList& spoken) {
  QStringList found;
  if (spoken.size() != written.size())
    found
        << QStringLiteral("spoken apart: %1 lines spoken, %2 written").arg(spoken.size()).arg(written.size());
  for (qsizetype k = 0; k < written.size() && k < spoken.size(); ++k) {
    // Words of the page's own ("divided by", "over") read back on both sides alike.
    if (FiguresAndSignsOf(ReadBack(spoken[k])) != FiguresAndSignsOf(ReadBack(written[k])))
      found << QStringLiteral("spoken apart: \"%1\" as \"%2\"").arg(written[k], spoken[k]);
  }
  for (const QString& line : written)
    if (const std::optional<QString> why = FalseWorking(WithPowers(line)))
      found << QStringLiteral("false line: \"%1\": %2").arg(line, *why);
  return found;
}

// What is wrong with the reading of a chart control: a title it shows not read, a line it draws
// (a series with values) not named where it draws more than one, and SpokenOrFalseFindings.
inline QStringList ChartReadingFindings(const ChartControl& chart, const QStringList& written,
                                        const QStringList& spoken) {
  QStringList found;
  for (int axis = 0; axis <= 1; ++axis)
    if (const QString title = chart.axisTitle(axis).simplified();
        !title.isEmpty() && !written.contains(title))
      found << QStringLiteral("lost: the title \"%1\"").arg(title);
  std::vector<int> drawn;
  for (int c = 1; c <= chart.columnCount(); ++c)
    for (int r = 1; r <= chart.rowCount(); ++r)
      if (std::isfinite(chart.value(r, c))) {
        drawn.push_back(c);
        break;
      }
  if (drawn.size() > 1)
    for (const int c : drawn)
      if (written.filter(QRegularExpression(QStringLiteral("^Line %1: lowest y [=\u2248] ").arg(c)))
              .isEmpty())
        found << QStringLiteral("lost: line %1 of the chart").arg(c);
  return found + SpokenOrFalseFindings(written, spoken);
}

// What is wrong with the reading of `picture`: its lines as copy writes them (`written`) and as a
// screen reader is given them (`spoken`).
inline QStringList ReadingFindings(const Picture& picture, const QStringList& written,
                                   const QStringList& spoken) {
  QStringList found;
  // What the page draws: each text outside a piece, and each piece as it reads.
  std::map<char16_t, int> drawn, read;
  const std::vector<DrawCall>& log = picture.log();
  std::vector<bool> inPiece(log.size(), false);
  for (const PagePiece& piece : PiecesOf(picture)) {
    for (std::size_t i = piece.from; i < piece.to && i < log.size(); ++i) inPiece[i] = true;
    CountLettersAndFigures(piece.text, drawn);
  }
  // A text wholly past the page's edge is not shown.
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].kind == DrawKind::Text && !inPiece[i] && OnThePage(log[i], QSizeF(picture.pixelSize())))
      CountLettersAndFigures(log[i].text, drawn);
  for (const QString& line : written) CountLettersAndFigures(line, read);
  // A letter may be read more often than drawn: a table's heading is read again before each cell
  // of its column where a mark stands between the cells.
  for (const auto& [c, n] : drawn)
    if (read[c] < n || (read[c] > n && !QChar(c).isLetter()))
      found << QStringLiteral("%1: \"%2\" drawn %3 times, read %4")
                   .arg(read[c] < n ? QStringLiteral("lost") : QStringLiteral("doubled"))
                   .arg(QChar(c))
                   .arg(n)
                   .arg(read[c]);
  for (const auto& [c, n] : read)
    if (n > 0 && drawn.count(c) == 0)
      found << QStringLiteral("never drawn: \"%1\" read %2 times").arg(QChar(c)).arg(n);
  return found + SpokenOrFalseFindings(written, spoken);
}

// ReadingFindings for the lines PageLines and SpokenMaths give the picture.
inline QStringList ReadingFindings(const Picture& picture) {
  const QStringList written = PageLines(picture);
  QStringList spoken;
  for (const QString& line : written) spoken << SpokenMaths(line);
  return ReadingFindings(picture, written, spoken);
}

}  // namespace zv::test
