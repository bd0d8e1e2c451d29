#pragma once
// What a printed PDF holds, read as a reader of it would: its text (pdftotext), its images with
// their resolution (pdfimages -list) and its title (pdfinfo), through the system's PDF tools.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace zv::test {

// The standard output of a PDF tool run on `path`; fails the test when the tool cannot run.
inline QString PdfToolOutput(const QString& tool, QStringList arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " did not run: " << process.errorString().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& path) {
  return PdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline QString PdfTitle(const QString& path) {
  for (const QString& line : PdfToolOutput(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
  return {};
}

// Each image's horizontal and vertical resolution, pixels to the inch.
struct PdfImage {
  int xPpi = 0;
  int yPpi = 0;
};
inline std::vector<PdfImage> PdfImages(const QString& path) {
  std::vector<PdfImage> images;
  const QStringList lines =
      PdfToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
  // Two heading lines; then page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
  for (int i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
    if (fields.size() < 14) continue;
    images.push_back({fields[12].toInt(), fields[13].toInt()});
  }
  return images;
}

}  // namespace zv::test
