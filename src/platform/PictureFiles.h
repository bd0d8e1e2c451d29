#pragma once
// A drawing written to a file as a document or a picture: PDF and SVG keep shapes as vectors and
// texts as text; the SVG writer lives in the chart and print module (ChartPrintModule.h).
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace zv {

// Writes what `paint` draws on a page `size` pixels big (96 to the inch) as a one-page PDF titled
// `title`. False when the file could not be written.
bool WritePdfFile(const QString& path, const QString& title, const QSize& size,
                  const std::function<void(QPainter&)>& paint);
// The same as an SVG picture.
bool WriteSvgFile(const QString& path, const QString& title, const QSize& size,
                  const std::function<void(QPainter&)>& paint);

}  // namespace zv
