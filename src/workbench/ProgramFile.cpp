#include "workbench/ProgramFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <array>

#include "platform/Charset.h"
#include "platform/Runtime.h"

namespace zv {

namespace {

const QChar Quote = QLatin1Char('"');

// The sample files, in list order: the shipped copy under resources/samples.
const QStringList& sampleFiles() {
  static const QStringList files = [] {
    QStringList names =
        QDir(QStringLiteral(":/samples")).entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name);
    for (QString& name : names) name.prepend(QStringLiteral(":/samples/"));
    return names;
  }();
  return files;
}

}  // namespace

QString ProgramFileFilter() { return QStringLiteral("TVN Text Files|*.TVN"); }

QByteArray ProgramFileBytes(const QString& program) {
  // A program the code page holds is written in it, as every program file is; one with a character
  // it has no code for (a page's ⁴ or ≈ pasted in) in UTF-8 after a byte order mark, which Open
  // reads back, rather than with a "?" in that character's place.
  const bool fits = FitsProgramFile(program);
  QByteArray bytes;
  bytes.reserve(program.size() + 7);
  if (!fits) bytes.append("\xEF\xBB\xBF");
  bytes.append('"');
  bytes.append(fits ? ToWindows1252(program) : program.toUtf8());
  bytes.append("\"\r\n");
  return bytes;
}

bool FitsProgramFile(const QString& program) { return FromWindows1252(ToWindows1252(program)) == program; }

QString StripWriteQuotes(QString text) {
  const int length = static_cast<int>(text.size());
  if (!text.isEmpty() && text.at(0) == Quote) text.remove(0, 1);
  // From the original last position backwards; after a removal that position lies past the end.
  for (int i = std::min(length, static_cast<int>(text.size())) - 1; i >= 0; --i) {
    if (text.at(i) == Quote) {
      text[i] = QLatin1Char(' ');
      break;
    }
  }
  return text;
}

// A file another editor saved in UTF-8, or Save As for a program the code page does not hold,
// keeps each character as the one character it is (a leading byte order mark dropped); any other
// file is read in the code page.
QString ReadProgramFile(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = FromWindows1252(bytes);
  return StripWriteQuotes(Trim(text));
}

QString SampleListEntry(int entry) {
  static const std::array<const char*, SampleCount + 1> entries = {
      "Sample Code.",       "Arrays.",      "Blank.",          "Calculations.", "Calling Functions.",
      "Character Strings.", "Counting.",    "Do Until Loops.", "Inequalities.", "Maths Functions.",
      "Operators.",         "Programming.", "Subroutines.",    "VBScript."};
  if (entry < 0 || entry > SampleCount) return QString();
  return QString::fromLatin1(entries[static_cast<std::size_t>(entry)]);
}

QString SampleProgram(int sample) {
  const QStringList& files = sampleFiles();
  if (sample < 1 || sample > files.size()) return QString();
  QFile file(files.at(sample - 1));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return FromWindows1252(file.readAll());
}

bool IsSampleProgram(const QString& text) {
  for (int i = 1; i <= SampleCount; ++i)
    if (QString::compare(text, SampleProgram(i), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace zv
