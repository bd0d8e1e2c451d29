#include "workbench/ProgramFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>

#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "script/Letters.h"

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
  QByteArray bytes;
  bytes.reserve(program.size() + 4);
  bytes.append('"');
  bytes.append(ToWindows1252(program));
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

// A file another editor saved in UTF-8 keeps each accented letter as the one character it is.
QString ReadProgramFile(const QByteArray& bytes) {
  const std::string text = script::engineTextFromFile(bytes.toStdString());
  return StripWriteQuotes(
      Trim(FromWindows1252(QByteArray(text.data(), static_cast<qsizetype>(text.size())))));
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
