#pragma once
// The Windows code page 1252 (Western European), in which the program's characters are
// numbered and its text files are written.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace zv {

// The character of code 0 to 255. The five codes that the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, as Windows does.
// A code outside 0 to 255 fails with RunError::InvalidCall.
QChar Chr1252(int code);
// The multiplication and division signs the pages write (codes 215 and 247).
inline QString MultiplySign() { return QString(Chr1252(215)); }
inline QString DivideSign() { return QString(Chr1252(247)); }
// The plus-or-minus and pound signs (codes 177 and 163).
inline QString PlusMinusSign() { return QString(Chr1252(177)); }
inline QString PoundSign() { return QString(Chr1252(163)); }
// The degree sign, the superscript two and three, and the letter the pages mark an angle with
// (codes 176, 178, 179 and 248).
inline QString DegreeSign() { return QString(Chr1252(176)); }
inline QString SquaredSign() { return QString(Chr1252(178)); }
inline QString CubedSign() { return QString(Chr1252(179)); }
inline QString AngleLetter() { return QString(Chr1252(248)); }
// The vulgar fraction one quarter (code 188), the index of a fourth root.
inline QString OneQuarterSign() { return QString(Chr1252(188)); }
// The one-half sign (code 189).
inline QString OneHalfSign() { return QString(Chr1252(189)); }
// The micro sign (code 181).
inline QString MicroSign() { return QString(Chr1252(181)); }
// The Greek small letter sigma of a standard deviation (U+03C3); the code page has no code for
// it, so a file gets "?".
inline QString SigmaLetter() { return QString(QChar(0x03C3)); }
// Between a value and one it only rounds to ("9.99 ≈ 10"), where "=" would be false.
inline QString AboutEqualSign() { return QString(QChar(0x2248)); }

// Decodes text read from a file, byte by byte.
QString FromWindows1252(const QByteArray& bytes);

// Encodes text for a file; a character the code page lacks is written as "?".
QByteArray ToWindows1252(const QString& text);

}  // namespace zv
